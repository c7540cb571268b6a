/*
 * Tests the platform file layer, which takes Windows-style path texts (backslash separators, names
 * matched ignoring case) and reports Windows error codes, against real files in a fresh temporary
 * folder. Each test builds its fixture through TempVerzeichnis and calls the functions with texts
 * made by T. It then checks the effect on disk through native paths made by P, read back by Inhalt
 * and Namen, which do not go through the code under test. Dateigrenze lowers the file size limit
 * for a scope so that writes fail partway; this lets the tests show that replacing writes keep the
 * old target and leave no temporary file behind. Further tests cover links, FIFOs, devices,
 * permissions under an ordinary user, leftover temporary files of ended processes, and the
 * buffered BinaerDatei with its modes, seeking and moves.
 */
#include "platform/Dateien.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Pfade.h"
#include "support/AlsBenutzer.h"
#include "support/Speichermessung.h"
#include "support/TempVerzeichnis.h"

namespace {

namespace fs = std::filesystem;
using namespace plattform;

// Reads the whole file in binary mode, so NUL and 0xFF bytes come back unchanged. If the file
// cannot be opened, the stream has no open buffer and the result is an empty string.
std::string Inhalt(const fs::path& p) {
  std::ifstream ein(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

// Sorted by byte value, so a test can compare against a fixed vector, and any leftover temporary
// file shows up as an extra name. Capitals sort before small letters here: "C.txt" (0x43) comes
// before "b.txt" (0x62).
std::vector<std::string> Namen(const fs::path& ordner) {
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

// Files may grow to `grenze` bytes only, so writes beyond fail (EFBIG) even for root.
class Dateigrenze {
 public:
  // SIGXFSZ is ignored first; otherwise the signal would end the test process on the first write
  // past the limit, and the write could not fail with EFBIG. Only the soft limit changes, and the
  // old pair is kept so that the destructor can put it back.
  explicit Dateigrenze(rlim_t grenze) {
    vorherSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &vorher_);
    rlimit neu = vorher_;
    neu.rlim_cur = grenze;
    setrlimit(RLIMIT_FSIZE, &neu);
  }
  // The limit is restored before the old signal disposition. SIGXFSZ therefore goes back to its
  // former handling only once files may grow again.
  ~Dateigrenze() {
    setrlimit(RLIMIT_FSIZE, &vorher_);
    std::signal(SIGXFSZ, vorherSignal_);
  }

 private:
  // Soft and hard file size limits as they were before the constructor ran.
  rlimit vorher_{};
  // Disposition of SIGXFSZ as std::signal returned it, restored in the destructor.
  void (*vorherSignal_)(int);
};

// The program builds its paths by appending "\name" to a folder text, also to native folders.
class DateienTest : public ::testing::Test {
 protected:
  // For "a\\b" this gives the folder text, a backslash, then "a\\b": the same backslash form the
  // program passes to the functions under test. P gives the native path of the same entry, with
  // '/' as separator, for checking the result on disk.
  std::string T(const std::string& relativ) const { return ordner_.text() + "\\" + relativ; }
  fs::path P(const std::string& relativ) const { return ordner_.pfad() / relativ; }

  // Datei(name, content) also creates missing parent folders: "voll/x.txt" below is written
  // without "voll" being made first.
  testhilfe::TempVerzeichnis ordner_;
};

// Any existing entry, folder or file, counts as existing. A missing parent, or a file standing
// where a parent should be, gives ERROR_PATH_NOT_FOUND. In that case nothing is created along the
// way, as the last check shows.
TEST_F(DateienTest, OrdnerAnlegen) {
  EXPECT_EQ(OrdnerAnlegen(T("Neu")), ERROR_SUCCESS);
  EXPECT_TRUE(fs::is_directory(P("Neu")));
  EXPECT_EQ(OrdnerAnlegen(T("Neu")), ERROR_ALREADY_EXISTS);
  EXPECT_EQ(OrdnerAnlegen(T("NEU\\")), ERROR_ALREADY_EXISTS);  // found ignoring case, trailing separator
  ordner_.Datei("datei.txt", "x");
  EXPECT_EQ(OrdnerAnlegen(T("datei.txt")), ERROR_ALREADY_EXISTS);
  EXPECT_EQ(OrdnerAnlegen(T("Fehlt\\Neu")), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(OrdnerAnlegen(T("datei.txt\\Neu")), ERROR_PATH_NOT_FOUND);
  EXPECT_FALSE(fs::exists(P("Fehlt")));
}

// A missing last component gives ERROR_FILE_NOT_FOUND, a missing parent ERROR_PATH_NOT_FOUND. A
// file gives ERROR_DIRECTORY and stays where it is.
TEST_F(DateienTest, OrdnerEntfernenNurWennLeer) {
  fs::create_directories(P("leer"));
  ordner_.Datei("voll/x.txt", "x");
  EXPECT_EQ(OrdnerEntfernen(T("LEER")), ERROR_SUCCESS);
  EXPECT_FALSE(fs::exists(P("leer")));
  EXPECT_EQ(OrdnerEntfernen(T("voll")), ERROR_DIR_NOT_EMPTY);
  EXPECT_TRUE(fs::exists(P("voll/x.txt")));
  EXPECT_EQ(OrdnerEntfernen(T("leer")), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(OrdnerEntfernen(T("fehlt\\leer")), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(OrdnerEntfernen(T("voll\\x.txt")), ERROR_DIRECTORY);
  EXPECT_TRUE(fs::exists(P("voll/x.txt")));
}

// The bytes 0x00, 0x01 and 0xFF are copied unchanged. Without overwriting, an existing target is
// refused even when matched only ignoring case. With overwriting, "ALT.BIN" writes into the
// existing "alt.bin", and the listing shows that no second entry in capitals appears.
TEST_F(DateienTest, KopierenMitUndOhneUeberschreiben) {
  ordner_.Datei("quelle.bin", std::string("\0\x01\xFF", 3));
  EXPECT_EQ(DateiKopieren(T("Quelle.bin"), T("ziel.bin"), false), ERROR_SUCCESS);
  EXPECT_EQ(Inhalt(P("ziel.bin")), std::string("\0\x01\xFF", 3));
  EXPECT_EQ(Inhalt(P("quelle.bin")), std::string("\0\x01\xFF", 3));

  ordner_.Datei("alt.bin", "alt");
  EXPECT_EQ(DateiKopieren(T("quelle.bin"), T("alt.bin"), false), ERROR_FILE_EXISTS);
  EXPECT_EQ(DateiKopieren(T("quelle.bin"), T("ALT.BIN"), false), ERROR_FILE_EXISTS);
  EXPECT_EQ(Inhalt(P("alt.bin")), "alt");
  EXPECT_EQ(DateiKopieren(T("quelle.bin"), T("ALT.BIN"), true), ERROR_SUCCESS);
  EXPECT_EQ(Inhalt(P("alt.bin")), std::string("\0\x01\xFF", 3));
  EXPECT_EQ(Namen(ordner_.pfad()), (std::vector<std::string>{"alt.bin", "quelle.bin", "ziel.bin"}));
}

// Each failing copy must leave source, target and folder as they were, which is checked once after
// the loop.
TEST_F(DateienTest, KopierenFehlschlaege) {
  ordner_.Datei("quelle.txt", "q");
  ordner_.Datei("ziel.txt", "z");
  fs::create_directories(P("ordner"));
  struct Fall {
    std::string quelle, ziel;
    bool ueberschreiben;
    Fehlercode erwartet;
  };
  // A folder as target gives ERROR_ACCESS_DENIED with overwriting and ERROR_FILE_EXISTS without
  // it. A file copied onto itself (same name, any case) is refused either way, so the source is
  // never opened for writing.
  const Fall faelle[] = {
      {"fehlt.txt", "neu.txt", true, ERROR_FILE_NOT_FOUND},
      {"fehlt\\q.txt", "neu.txt", true, ERROR_PATH_NOT_FOUND},
      {"quelle.txt", "fehlt\\neu.txt", true, ERROR_PATH_NOT_FOUND},
      {"quelle.txt", "ordner", true, ERROR_ACCESS_DENIED},
      {"quelle.txt", "ordner", false, ERROR_FILE_EXISTS},
      {"ordner", "neu.txt", true, ERROR_ACCESS_DENIED},
      {"quelle.txt", "quelle.txt", false, ERROR_FILE_EXISTS},
      {"quelle.txt", "QUELLE.TXT", true, ERROR_SHARING_VIOLATION},  // never empties the source
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(DateiKopieren(T(f.quelle), T(f.ziel), f.ueberschreiben), f.erwartet) << f.quelle << " -> " << f.ziel;
  }
  EXPECT_EQ(Inhalt(P("quelle.txt")), "q");
  EXPECT_EQ(Namen(ordner_.pfad()), (std::vector<std::string>{"ordner", "quelle.txt", "ziel.txt"}));
  EXPECT_TRUE(fs::is_empty(P("ordner")));
}

// Removing the owner's write bit is what these tests treat as the read-only attribute. The copy is
// refused and the old content stays.
TEST_F(DateienTest, KopierenLaesstSchreibgeschuetztesZielStehen) {
  ordner_.Datei("quelle.txt", "neu");
  ordner_.Datei("ziel.txt", "alt");
  fs::permissions(P("ziel.txt"), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(DateiKopieren(T("quelle.txt"), T("ziel.txt"), true), ERROR_ACCESS_DENIED);
  EXPECT_EQ(Inhalt(P("ziel.txt")), "alt");
}

// The source has 100000 bytes but files may grow to only 1000, so the copy fails partway. The
// target still reads "alt" and the folder holds no extra name, so the partial copy must not have
// been written into the target itself.
TEST_F(DateienTest, KopierenUeberschreibtNichtHalb) {
  ordner_.Datei("gross.bin", std::string(100000, 'g'));
  ordner_.Datei("ziel.bin", "alt");
  {
    Dateigrenze grenze(1000);
    EXPECT_NE(DateiKopieren(T("gross.bin"), T("ziel.bin"), true), ERROR_SUCCESS);
  }
  EXPECT_EQ(Inhalt(P("ziel.bin")), "alt");
  EXPECT_EQ(Namen(ordner_.pfad()), (std::vector<std::string>{"gross.bin", "ziel.bin"}));
}

// An existing target is never replaced, not even one that matches only ignoring case. Both files
// keep their content.
TEST_F(DateienTest, UmbenennenErsetztNie) {
  ordner_.Datei("a.txt", "a");
  ordner_.Datei("b.txt", "b");
  EXPECT_EQ(DateiUmbenennen(T("a.txt"), T("B.TXT")), ERROR_ALREADY_EXISTS);
  EXPECT_EQ(Inhalt(P("a.txt")), "a");
  EXPECT_EQ(Inhalt(P("b.txt")), "b");
  EXPECT_EQ(DateiUmbenennen(T("A.TXT"), T("c.txt")), ERROR_SUCCESS);
  EXPECT_EQ(Inhalt(P("c.txt")), "a");
  EXPECT_FALSE(fs::exists(P("a.txt")));
  EXPECT_EQ(DateiUmbenennen(T("a.txt"), T("d.txt")), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(DateiUmbenennen(T("fehlt\\a.txt"), T("d.txt")), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(DateiUmbenennen(T("c.txt"), T("fehlt\\d.txt")), ERROR_PATH_NOT_FOUND);
  // Only the case changes: allowed, as on Windows.
  EXPECT_EQ(DateiUmbenennen(T("c.txt"), T("C.txt")), ERROR_SUCCESS);
  // Byte order puts "C.txt" before "b.txt". The listing shows the new spelling, so the entry
  // itself was renamed and was not just found under its old name.
  EXPECT_EQ(Namen(ordner_.pfad()), (std::vector<std::string>{"C.txt", "b.txt"}));
  // Folders move too.
  ordner_.Datei("alt/x.txt", "x");
  EXPECT_EQ(DateiUmbenennen(T("alt"), T("neu")), ERROR_SUCCESS);
  EXPECT_EQ(Inhalt(P("neu/x.txt")), "x");
}

// DateiErsetzen moves the source over a target found ignoring case. The stored name "ziel.txt"
// stays, and the source is gone afterwards.
TEST_F(DateienTest, ErsetzenLoeschenKuerzen) {
  ordner_.Datei("temp.txt", "neu");
  ordner_.Datei("ziel.txt", "alt");
  EXPECT_EQ(DateiErsetzen(T("temp.txt"), T("Ziel.txt")), ERROR_SUCCESS);
  EXPECT_EQ(Inhalt(P("ziel.txt")), "neu");
  EXPECT_FALSE(fs::exists(P("temp.txt")));
  EXPECT_EQ(DateiErsetzen(T("temp.txt"), T("ziel.txt")), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(DateiErsetzen(T("ziel.txt"), T("fehlt\\ziel.txt")), ERROR_PATH_NOT_FOUND);

  ordner_.Datei("lang.bin", "0123456789");
  // Cutting to 4 keeps the first four bytes: "0123456789" becomes "0123".
  EXPECT_EQ(DateiKuerzen(T("lang.bin"), 4), ERROR_SUCCESS);
  EXPECT_EQ(Inhalt(P("lang.bin")), "0123");
  EXPECT_EQ(DateiKuerzen(T("fehlt.bin"), 4), ERROR_FILE_NOT_FOUND);

  EXPECT_EQ(DateiLoeschen(T("LANG.bin")), ERROR_SUCCESS);
  EXPECT_FALSE(fs::exists(P("lang.bin")));
  EXPECT_EQ(DateiLoeschen(T("lang.bin")), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(DateiLoeschen(T("fehlt\\lang.bin")), ERROR_PATH_NOT_FOUND);
  fs::create_directories(P("ordner"));
  // DateiLoeschen never removes a folder; it reports ERROR_ACCESS_DENIED and the folder stays.
  EXPECT_EQ(DateiLoeschen(T("ordner")), ERROR_ACCESS_DENIED);
  EXPECT_TRUE(fs::exists(P("ordner")));
}

// DateiExistiert is false for a folder and OrdnerExistiert is false for a file. Both match names
// ignoring case.
TEST_F(DateienTest, ExistenzVonDateiUndOrdner) {
  ordner_.Datei("Sub/Datei.txt", "");
  EXPECT_TRUE(DateiExistiert(T("sub\\datei.TXT")));
  EXPECT_FALSE(DateiExistiert(T("sub")));
  EXPECT_TRUE(OrdnerExistiert(T("SUB")));
  EXPECT_FALSE(OrdnerExistiert(T("sub\\datei.txt")));
  EXPECT_FALSE(DateiExistiert(T("fehlt.txt")));
  EXPECT_FALSE(OrdnerExistiert(T("fehlt")));
}

// Below a folder the user chose (itself reached through a link), each existing component must be a real folder;
// the first missing one ends the look, names are matched ignoring case, and "\" and "/" both separate. "." and
// ".." lead to the base or above it wherever they stand (also below a missing folder), and a text that names no
// folder at all is the base itself: none of them is a folder below.
TEST_F(DateienTest, OrdnerDarunterEchtUndVerknuepfungen) {
  // "woanders" lies outside the base and is the target of Link. Haengend points to a folder that
  // does not exist, and Weg is a link to Basis that is then used as a base itself.
  testhilfe::TempVerzeichnis woanders;
  fs::create_directories(P("Basis/Echt/Tiefer"));
  ordner_.Datei("Basis/Datei", "");
  fs::create_directory_symlink(woanders.pfad(), P("Basis/Link"));
  fs::create_directory_symlink(P("Basis/fehlt"), P("Basis/Haengend"));
  fs::create_directory_symlink(P("Basis"), P("Weg"));
  struct Fall {
    const char* unterpfad;
    bool echt;
  };
  // Each row gives a text below the base and whether it must count as a real folder below. Rows
  // that name the base, climb out of it, or pass through a link, a dangling link or a file must
  // all be false.
  const Fall faelle[] = {
      {"", false},
      {"\\", false},
      {"/\\/", false},
      {".", false},
      {"..", false},
      {"Echt\\.", false},
      {"Echt/..", false},
      {"..\\Basis\\Echt", false},
      {"Neu\\..\\..", false},
      {"Echt\\", true},
      {"\\Echt//Tiefer", true},
      {"...", true},  // a name of three dots is a name like any other
      {"Echt", true},
      {"echt\\TIEFER", true},
      {"Echt/Tiefer/Neu\\Noch", true},
      {"Neu\\Link", true},  // the first missing component ends the look: the rest will be made
      {"Link", false},
      {"LINK", false},
      {"Link\\Neu", false},
      {"Haengend", false},
      {"Datei", false},
      {"Echt\\..\\Link", false},
  };
  // Four spellings of one base: plain, with a trailing backslash, through the link Weg, and with
  // forward slashes. Every row must give the same result for each of them.
  for (const std::string& basis : {T("Basis"), T("Basis") + "\\", T("Weg"), ordner_.text() + "/Weg/"}) {
    for (const Fall& f : faelle) {
      EXPECT_EQ(OrdnerDarunterEcht(basis, f.unterpfad), f.echt) << basis << " | " << f.unterpfad;
    }
  }
  // A link counts even when it dangles or is spelled in another case. A real folder, a file and a
  // missing name are no links.
  EXPECT_TRUE(IstVerknuepfung(T("basis\\link")));
  EXPECT_TRUE(IstVerknuepfung(T("Basis\\Haengend")));
  EXPECT_TRUE(IstVerknuepfung(T("Weg")));
  EXPECT_FALSE(IstVerknuepfung(T("Basis\\Echt")));
  EXPECT_FALSE(IstVerknuepfung(T("Basis\\Datei")));
  EXPECT_FALSE(IstVerknuepfung(T("Basis\\fehlt")));
}

TEST_F(DateienTest, AuflistenPunkteZuerstDannNachNamen) {
  ordner_.Datei("b.txt", "bb");
  ordner_.Datei("A.txt", "a");
  ordner_.Datei("_x", "");
  // The name is stored as the UTF-8 bytes C3 A4 but listed as the code page byte E4, as the
  // expected list shows.
  ordner_.Datei("\xC3\xA4.txt", "1234");  // "ä.txt"
  fs::create_directories(P("c"));
  // Listing "." lists the temporary folder itself: "." and ".." come first, then the rest in the
  // order compared through upper-case names. Folders report size 0.
  const std::vector<Ordnereintrag> liste = OrdnerAuflisten(T("."));
  struct Erwartet {
    std::string name;
    bool istOrdner;
    std::uint64_t groesse;
  };
  // Windows' order compares upper-case names: '_' (0x5F) comes after the letters, 0xC4 after '_'.
  const std::vector<Erwartet> erwartet = {
      {".", true, 0}, {"..", true, 0}, {"A.txt", false, 1}, {"b.txt", false, 2},
      {"c", true, 0}, {"_x", false, 0}, {"\xE4.txt", false, 4},
  };
  ASSERT_EQ(liste.size(), erwartet.size());
  for (std::size_t i = 0; i < liste.size(); ++i) {
    EXPECT_EQ(liste[i].name, erwartet[i].name) << i;
    EXPECT_EQ(liste[i].istOrdner, erwartet[i].istOrdner) << i;
    EXPECT_EQ(liste[i].groesse, erwartet[i].groesse) << i;
  }
  // A missing folder and a file both give an empty list, while an empty folder gives two entries,
  // "." and "..".
  EXPECT_TRUE(OrdnerAuflisten(T("fehlt")).empty());
  EXPECT_TRUE(OrdnerAuflisten(T("b.txt")).empty());
  fs::create_directories(P("leer"));
  EXPECT_EQ(OrdnerAuflisten(T("leer")).size(), 2u);
}

// All 256 byte values go through a write and a read. Rewriting with "kurz" shortens the file
// rather than keeping the old tail.
TEST_F(DateienTest, GanzeDateiLesenUndSchreiben) {
  std::string alle;
  for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));
  EXPECT_EQ(DateiSchreiben(T("alle.bin"), alle), ERROR_SUCCESS);
  EXPECT_EQ(DateiLesen(T("ALLE.BIN")), std::optional<std::string>(alle));
  EXPECT_EQ(DateiSchreiben(T("alle.bin"), "kurz"), ERROR_SUCCESS);
  EXPECT_EQ(DateiLesen(T("alle.bin")), std::optional<std::string>("kurz"));
  EXPECT_EQ(DateiSchreiben(T("leer.bin"), ""), ERROR_SUCCESS);
  // An empty file reads as an empty string that is present, which differs from the nullopt
  // returned for a missing file or a folder.
  EXPECT_EQ(DateiLesen(T("leer.bin")), std::optional<std::string>(""));

  EXPECT_FALSE(DateiLesen(T("fehlt.bin")).has_value());
  fs::create_directories(P("ordner"));
  EXPECT_FALSE(DateiLesen(T("ordner")).has_value());
  EXPECT_EQ(DateiSchreiben(T("ordner"), "x"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DateiSchreiben(T("fehlt\\x.bin"), "x"), ERROR_PATH_NOT_FOUND);
}

// The bound includes its own value: a 10-byte file is read with bound 10 and refused with bound 9.
TEST_F(DateienTest, GanzLesenMitGrenze) {
  ordner_.Datei("Zehn.bin", "0123456789");
  std::string inhalt = "vorher";
  EXPECT_EQ(DateiGanzLesen(T("zehn.bin"), 10, inhalt), GanzLesenErgebnis::Gelesen);  // found by its case
  EXPECT_EQ(inhalt, "0123456789");
  EXPECT_EQ(DateiGanzLesen(T("Zehn.bin"), 9, inhalt), GanzLesenErgebnis::ZuGross);
  // On ZuGross the output is cleared rather than left holding the previous content.
  EXPECT_TRUE(inhalt.empty());
  EXPECT_EQ(DateiGanzLesen(T("fehlt.bin"), 10, inhalt), GanzLesenErgebnis::Fehler);
  fs::create_directories(P("ordner"));
  EXPECT_EQ(DateiGanzLesen(T("ordner"), 10, inhalt), GanzLesenErgebnis::Fehler);
}

// A file is read to the size it tells when it is opened. One that tells 0 but delivers bytes (a file the kernel
// makes up as it is read, some without end) is refused at once like a device, however high the bound: nothing is
// allocated for it. An empty file is read as empty.
TEST_F(DateienTest, GanzLesenWeistDateiOhneGroesseMitInhaltAb) {
  ordner_.Datei("leer.bin", "");
  std::string inhalt = "vorher";
  EXPECT_EQ(DateiGanzLesen(T("leer.bin"), 10, inhalt), GanzLesenErgebnis::Gelesen);
  EXPECT_TRUE(inhalt.empty());
  // Both kernel files report size 0 but deliver bytes when read. A system without them skips the
  // case.
  for (const char* kernel : {"/proc/self/pagemap", "/proc/self/status"}) {
    if (!fs::exists(kernel)) continue;
    fs::remove(P("kernel.txt"));
    fs::create_symlink(kernel, P("kernel.txt"));
    // One bound is small and one is 1 GiB. With the large bound, a reader that grew its buffer
    // until reaching the bound would allocate a lot; the measured growth must stay under 4 MiB.
    for (const std::uint64_t grenze : {std::uint64_t{10}, std::uint64_t{1} << 30}) {
      SCOPED_TRACE(std::string(kernel) + " " + std::to_string(grenze));
      // The lambda's result comes back as Ergebnis and the growth in KiB as ZuwachsKiB. An empty
      // measurement result stops the test at the ASSERT below.
      const auto lauf = testhilfe::MitSpeichermessung([&] {
        Bytepuffer bytes;
        return static_cast<long>(DateiGanzLesen(T("kernel.txt"), grenze, bytes, 0));
      });
      ASSERT_TRUE(lauf);
      EXPECT_EQ(lauf->Ergebnis, static_cast<long>(GanzLesenErgebnis::Fehler));
      EXPECT_LT(lauf->ZuwachsKiB, 4 * 1024);
      inhalt = "vorher";
      // The text overload must refuse the file too, and clear the old content it was given.
      EXPECT_EQ(DateiGanzLesen(T("kernel.txt"), grenze, inhalt), GanzLesenErgebnis::Fehler);
      EXPECT_TRUE(inhalt.empty());
    }
  }
}

// Files written together replace their targets only when all are complete; a read-only target or a write that
// fails leaves every target as it was and no temporary file behind; a replaced file keeps its permissions.
TEST_F(DateienTest, GemeinsamErsetzenGanzOderGarNicht) {
  ordner_.Datei("a.bin", "alt-a");
  ordner_.Datei("b.bin", "alt-b");
  // Mode 0640 is set so the test can check that the replaced file keeps it.
  fs::permissions(P("a.bin"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const std::string neuA = "neu-a", neuB(5000, 'b');
  // The index is preset to 99, so the checks below can see whether the call set it.
  std::size_t fehler = 99;
  // "A.BIN" reaches a.bin, and c.bin does not exist yet, so one call both replaces and creates
  // files.
  ASSERT_EQ(DateienGemeinsamErsetzen({{T("A.BIN"), &neuA}, {T("b.bin"), &neuB}, {T("c.bin"), &neuA}}, fehler),
            ERROR_SUCCESS);
  EXPECT_EQ(Inhalt(P("a.bin")), "neu-a");
  EXPECT_EQ(Inhalt(P("b.bin")), neuB);
  EXPECT_EQ(Inhalt(P("c.bin")), "neu-a");
  EXPECT_EQ(fs::status(P("a.bin")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  fs::permissions(P("b.bin"), fs::perms::owner_read);
  const std::string anders = "anders";
  // Because b.bin is read-only, nothing is replaced: the index is 1, pointing at b.bin, and a.bin,
  // which comes first in the list, keeps "neu-a".
  EXPECT_EQ(DateienGemeinsamErsetzen({{T("a.bin"), &anders}, {T("b.bin"), &anders}}, fehler), ERROR_ACCESS_DENIED);
  EXPECT_EQ(fehler, 1u);
  EXPECT_EQ(Inhalt(P("a.bin")), "neu-a");
  fs::permissions(P("b.bin"), fs::perms::owner_read | fs::perms::owner_write);

  {
    // "anders" fits in 1000 bytes but neuB has 5000, so a.bin, listed second, fails.
    const Dateigrenze grenze(1000);  // the second file cannot be written whole
    EXPECT_NE(DateienGemeinsamErsetzen({{T("c.bin"), &anders}, {T("a.bin"), &neuB}}, fehler), ERROR_SUCCESS);
  }
  // The failing entry is again index 1, and c.bin, though writable, keeps its old content.
  EXPECT_EQ(fehler, 1u);
  EXPECT_EQ(Inhalt(P("a.bin")), "neu-a");
  EXPECT_EQ(Inhalt(P("c.bin")), "neu-a");
  // The folder holds no name from the failed attempts.
  EXPECT_EQ(Namen(ordner_.pfad()), (std::vector<std::string>{"a.bin", "b.bin", "c.bin"}));
}

// A write that fails late (a buffered write at closing) is reported; the old file stays. Writes replace the
// entry at their name, so this is tried with a size limit, never on a device of the system.
TEST_F(DateienTest, SpaeterSchreibfehler) {
  ordner_.Datei("voll.bin", "alt");
  {
    // With a limit of 4 bytes, the 7-byte "zu lang" fails. DateiSchreiben reports this as
    // ERROR_WRITE_FAULT.
    Dateigrenze grenze(4);
    EXPECT_EQ(DateiSchreiben(T("voll.bin"), "zu lang"), ERROR_WRITE_FAULT);
    BinaerDatei datei;
    ASSERT_TRUE(datei.Oeffnen(T("neu.bin"), BinaerDatei::Modus::Schreiben));
    EXPECT_TRUE(datei.Schreiben("gepuffert"));  // still in the buffer
    // The 9 buffered bytes meet the limit only when flushed at closing. That is where the failure
    // shows, and the file is closed anyway.
    EXPECT_FALSE(datei.Schliessen());
    EXPECT_TRUE(datei.Fehler());
    EXPECT_FALSE(datei.IstOffen());
  }
  EXPECT_EQ(Inhalt(P("voll.bin")), "alt");
}

// A folder that anyone may read and none may write. Root ignores permissions, so under root the writes are made
// as an ordinary user, whom they bind.
TEST_F(DateienTest, ZugriffVerweigert) {
  fs::create_directories(P("gesperrt"));
  // Others get read and search rights on the temporary folder so the ordinary user can reach
  // "gesperrt", whose mode is 0555.
  fs::permissions(ordner_.pfad(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  fs::permissions(P("gesperrt"), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // The lambda runs as an ordinary user and returns its bool, and all three calls must report
  // ERROR_ACCESS_DENIED. The codes are printed on a mismatch because only the bool comes back out.
  const bool verweigert = testhilfe::AlsGewoehnlicherBenutzer([this] {
    const Fehlercode anlegen = OrdnerAnlegen(T("gesperrt\\neu"));
    const Fehlercode schreiben = DateiSchreiben(T("gesperrt\\x.txt"), "x");
    const Fehlercode sicher = DateiSicherSchreiben(T("gesperrt\\x.txt"), "x");
    const bool gut =
        anlegen == ERROR_ACCESS_DENIED && schreiben == ERROR_ACCESS_DENIED && sicher == ERROR_ACCESS_DENIED;
    if (!gut) {
      std::fprintf(stderr, "OrdnerAnlegen %ld, DateiSchreiben %ld, DateiSicherSchreiben %ld (expected %ld)\n",
                   static_cast<long>(anlegen), static_cast<long>(schreiben), static_cast<long>(sicher),
                   static_cast<long>(ERROR_ACCESS_DENIED));
    }
    return gut;
  });
  EXPECT_TRUE(verweigert);
  // Nothing was created in the locked folder, not even a temporary file.
  EXPECT_EQ(Namen(P("gesperrt")), std::vector<std::string>{});
}

TEST_F(DateienTest, SicherSchreibenErsetztGanzOderGarNicht) {
  EXPECT_EQ(DateiSicherSchreiben(T("daten.txt"), "erste"), ERROR_SUCCESS);
  EXPECT_EQ(Inhalt(P("daten.txt")), "erste");
  // The target is found ignoring case and keeps its stored name "daten.txt". No temporary file
  // stays in the folder.
  EXPECT_EQ(DateiSicherSchreiben(T("DATEN.txt"), "zweite Fassung"), ERROR_SUCCESS);
  EXPECT_EQ(Inhalt(P("daten.txt")), "zweite Fassung");
  EXPECT_EQ(Namen(ordner_.pfad()), std::vector<std::string>{"daten.txt"});

  {
    Dateigrenze grenze(100);
    // Writing 5000 bytes under a limit of 100 fails, and the previous text stays in place.
    EXPECT_NE(DateiSicherSchreiben(T("daten.txt"), std::string(5000, 'x')), ERROR_SUCCESS);
  }
  EXPECT_EQ(Inhalt(P("daten.txt")), "zweite Fassung");
  EXPECT_EQ(Namen(ordner_.pfad()), std::vector<std::string>{"daten.txt"});

  fs::create_directories(P("ordner"));
  EXPECT_EQ(DateiSicherSchreiben(T("ordner"), "x"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DateiSicherSchreiben(T("fehlt\\x.txt"), "x"), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(Namen(ordner_.pfad()), (std::vector<std::string>{"daten.txt", "ordner"}));
  EXPECT_TRUE(fs::is_empty(P("ordner")));
}

// A file written in pieces replaces its target only when Abschliessen completes it; given up, or cut short by a
// failed write, it leaves the target and no temporary file behind.
TEST_F(DateienTest, ErsatzdateiErsetztErstWennFertig) {
  ordner_.Datei("text.txt", "alt");
  fs::permissions(P("text.txt"), fs::perms::owner_all);
  // The file's mode 0700 is checked again after the replacement.
  const std::string gross(200000, 'g');  // larger than the buffer, so it reaches the file at once
  {
    Ersatzdatei datei;
    ASSERT_EQ(datei.Oeffnen(T("TEXT.txt")), ERROR_SUCCESS);
    EXPECT_TRUE(datei.Schreiben("erstes "));
    EXPECT_TRUE(datei.Schreiben(gross));
    EXPECT_TRUE(datei.Schreiben(" letztes"));
    // 200000 bytes have already gone to a file, yet the target still reads "alt" until
    // Abschliessen.
    EXPECT_EQ(Inhalt(P("text.txt")), "alt");
    EXPECT_EQ(datei.Abschliessen(), ERROR_SUCCESS);
  }
  EXPECT_EQ(Inhalt(P("text.txt")), "erstes " + gross + " letztes");
  EXPECT_EQ(fs::status(P("text.txt")).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(Namen(ordner_.pfad()), std::vector<std::string>{"text.txt"});

  {
    // This one is destroyed without Abschliessen: the target stays and its temporary file is gone,
    // which is checked after the next block.
    Ersatzdatei aufgegeben;
    ASSERT_EQ(aufgegeben.Oeffnen(T("text.txt")), ERROR_SUCCESS);
    EXPECT_TRUE(aufgegeben.Schreiben(gross));
  }
  {
    Dateigrenze grenze(100);
    Ersatzdatei zuLang;
    ASSERT_EQ(zuLang.Oeffnen(T("text.txt")), ERROR_SUCCESS);
    // The write's result is left unchecked. The test requires only that Abschliessen fails,
    // whichever call first meets the limit.
    zuLang.Schreiben(gross);
    EXPECT_NE(zuLang.Abschliessen(), ERROR_SUCCESS);
  }
  EXPECT_EQ(Inhalt(P("text.txt")), "erstes " + gross + " letztes");
  EXPECT_EQ(Namen(ordner_.pfad()), std::vector<std::string>{"text.txt"});

  // A link at the name is replaced, not written through.
  ordner_.Datei("ziel.txt", "ziel");
  fs::create_symlink(P("ziel.txt"), P("verweis.txt"));
  // verweis.txt is a link to ziel.txt. After the replacement it is a regular file of its own, and
  // ziel.txt still reads "ziel".
  Ersatzdatei ueberVerweis;
  ASSERT_EQ(ueberVerweis.Oeffnen(T("verweis.txt")), ERROR_SUCCESS);
  ueberVerweis.Schreiben("neu");
  EXPECT_EQ(ueberVerweis.Abschliessen(), ERROR_SUCCESS);
  EXPECT_FALSE(fs::is_symlink(P("verweis.txt")));
  EXPECT_EQ(Inhalt(P("verweis.txt")), "neu");
  EXPECT_EQ(Inhalt(P("ziel.txt")), "ziel");

  fs::create_directories(P("ordner"));
  ordner_.Datei("rein.txt", "bleibt");
  fs::permissions(P("rein.txt"), fs::perms::owner_read);
  // After each failed Oeffnen the object stays unopened, so Schreiben returns false and
  // Abschliessen fails. Nothing is created in "ordner".
  Ersatzdatei nichts;
  EXPECT_EQ(nichts.Oeffnen(T("ordner")), ERROR_ACCESS_DENIED);
  EXPECT_EQ(nichts.Oeffnen(T("rein.txt")), ERROR_ACCESS_DENIED);
  EXPECT_EQ(nichts.Oeffnen(T("fehlt\\x.txt")), ERROR_PATH_NOT_FOUND);
  EXPECT_FALSE(nichts.Schreiben("x"));
  EXPECT_NE(nichts.Abschliessen(), ERROR_SUCCESS);
  EXPECT_EQ(Inhalt(P("rein.txt")), "bleibt");
  EXPECT_TRUE(fs::is_empty(P("ordner")));
  EXPECT_EQ(Namen(ordner_.pfad()),
            (std::vector<std::string>{"ordner", "rein.txt", "text.txt", "verweis.txt", "ziel.txt"}));
}

TEST_F(DateienTest, SicherSchreibenBehaeltRechte) {
  ordner_.Datei("skript.sh", "alt");
  fs::permissions(P("skript.sh"), fs::perms::owner_all);
  EXPECT_EQ(DateiSicherSchreiben(T("skript.sh"), "neu"), ERROR_SUCCESS);
  EXPECT_EQ(fs::status(P("skript.sh")).permissions() & fs::perms::all, fs::perms::owner_all);
}

// A link at the target's name is replaced by the new file; the file it points at stays as it was.
TEST_F(DateienTest, SchreibenErsetztVerknuepfungStattHindurchzuschreiben) {
  struct Fall {
    const char* name;
    // Returns true when the write through that path succeeded.
    std::function<bool(const std::string&)> schreiben;
  };
  const std::vector<Fall> faelle = {
      {"SicherSchreiben", [](const std::string& z) { return DateiSicherSchreiben(z, "neu") == ERROR_SUCCESS; }},
      {"Schreiben", [](const std::string& z) { return DateiSchreiben(z, "neu") == ERROR_SUCCESS; }},
      {"Kopieren", [this](const std::string& z) { return DateiKopieren(T("quelle.txt"), z, true) == ERROR_SUCCESS; }},
      {"BinaerDatei",
       [](const std::string& z) {
         BinaerDatei d;
         return d.Oeffnen(z, BinaerDatei::Modus::Schreiben) && d.Schreiben(std::string("neu")) && d.Schliessen();
       }},
  };
  ordner_.Datei("quelle.txt", "neu");
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // The outside folder and the link are reset on every pass, so each way of writing starts from
    // a link to "geheim.txt".
    fs::remove_all(P("aussen"));
    fs::remove(P("link.txt"));
    ordner_.Datei("aussen/geheim.txt", "geheim");
    fs::create_symlink(P("aussen/geheim.txt"), P("link.txt"));
    EXPECT_TRUE(fall.schreiben(T("link.txt")));
    EXPECT_FALSE(fs::is_symlink(P("link.txt")));
    EXPECT_EQ(Inhalt(P("link.txt")), "neu");
    EXPECT_EQ(Inhalt(P("aussen/geheim.txt")), "geheim");
  }
  // A dangling link is replaced too, and nothing appears where it pointed.
  fs::remove(P("link.txt"));
  fs::create_symlink(P("aussen/neu.txt"), P("link.txt"));
  // Writing through the dangling link replaces the link itself. Nothing appears at
  // "aussen/neu.txt", where it pointed.
  EXPECT_EQ(DateiSchreiben(T("link.txt"), "x"), ERROR_SUCCESS);
  EXPECT_FALSE(fs::exists(P("aussen/neu.txt")));
  // Without overwriting, a link occupies the name.
  fs::remove(P("link.txt"));
  fs::create_symlink(P("aussen/geheim.txt"), P("link.txt"));
  // Without overwriting, the link counts as an existing target, and its target file keeps its
  // content.
  EXPECT_EQ(DateiKopieren(T("quelle.txt"), T("link.txt"), false), ERROR_FILE_EXISTS);
  EXPECT_EQ(Inhalt(P("aussen/geheim.txt")), "geheim");
}

// A FIFO never blocks a read or a copy, and a device is no file to copy; writing over a FIFO replaces it.
TEST_F(DateienTest, KeinBlockierenUndNurRegulaereDateien) {
  // "null.ovl" links to a device and "fifolink.ovl" to the FIFO. A read that followed either one
  // could block or yield no file.
  ASSERT_EQ(::mkfifo(P("fifo").c_str(), 0666), 0);
  fs::create_symlink("/dev/null", P("null.ovl"));
  fs::create_symlink(P("fifo"), P("fifolink.ovl"));
  // For the FIFO and for each link: reading gives nullopt, opening for reading fails, and copying
  // gives ERROR_ACCESS_DENIED without creating "kopie.ovl".
  for (const char* name : {"fifo", "null.ovl", "fifolink.ovl"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(DateiLesen(T(name)), std::nullopt);
    BinaerDatei d;
    EXPECT_FALSE(d.Oeffnen(T(name), BinaerDatei::Modus::Lesen));
    EXPECT_EQ(DateiKopieren(T(name), T("kopie.ovl"), true), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(fs::exists(P("kopie.ovl")));
  }
  // DateiExistiert is false for the device link, while EintragExistiert is true for any existing
  // entry, the FIFO included.
  EXPECT_FALSE(DateiExistiert(T("null.ovl")));
  EXPECT_TRUE(EintragExistiert(T("null.ovl")));
  EXPECT_TRUE(EintragExistiert(T("fifo")));
  EXPECT_FALSE(EintragExistiert(T("fehlt.ovl")));

  // Writing over the FIFO replaces it with a regular file holding the data.
  EXPECT_EQ(DateiSchreiben(T("fifo"), "daten"), ERROR_SUCCESS);
  EXPECT_TRUE(fs::is_regular_file(P("fifo")));
  EXPECT_EQ(Inhalt(P("fifo")), "daten");
}

// Files written in place (patches, truncation) are never reached through a link.
TEST_F(DateienTest, InPlatzAendernFolgtKeinerVerknuepfung) {
  ordner_.Datei("aussen.txt", "0123456789");
  fs::create_symlink(P("aussen.txt"), P("link.txt"));
  // Cutting and in-place opens through the link are refused, and the file it points at stays
  // "0123456789". Cutting the file by its own name still works.
  EXPECT_EQ(DateiKuerzen(T("link.txt"), 2), ERROR_ACCESS_DENIED);
  BinaerDatei d;
  EXPECT_FALSE(d.Oeffnen(T("link.txt"), BinaerDatei::Modus::LesenSchreiben));
  EXPECT_FALSE(d.Oeffnen(T("link.txt"), BinaerDatei::Modus::Anhaengen));
  EXPECT_EQ(Inhalt(P("aussen.txt")), "0123456789");
  EXPECT_EQ(DateiKuerzen(T("aussen.txt"), 2), ERROR_SUCCESS);
  EXPECT_EQ(Inhalt(P("aussen.txt")), "01");
}

// The read-only attribute holds for every write: the file stays as it was, with its mode.
TEST_F(DateienTest, SchreibgeschuetztBleibt) {
  // Mode 0440: owner and group may read, nobody may write.
  ordner_.Datei("rein.txt", "alt");
  fs::permissions(P("rein.txt"), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(DateiSicherSchreiben(T("rein.txt"), "neu"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DateiSchreiben(T("rein.txt"), "neu"), ERROR_ACCESS_DENIED);
  BinaerDatei d;
  EXPECT_FALSE(d.Oeffnen(T("rein.txt"), BinaerDatei::Modus::Schreiben));
  EXPECT_EQ(Inhalt(P("rein.txt")), "alt");
  EXPECT_EQ(fs::status(P("rein.txt")).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::group_read);
  // No temporary file stays after the refused writes.
  EXPECT_EQ(Namen(ordner_.pfad()), std::vector<std::string>{"rein.txt"});
}

// Temporary files that a killed write left behind go before the first write into their folder; those of a
// running process stay.
TEST_F(DateienTest, AlteTempdateienWerdenEntfernt) {
  // A child that exits at once is reaped, so its process id names a process that has ended.
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(kind, nullptr, 0), kind);
  // Names take the form "~vtmp<pid>-<n>.tmp". "tot" uses the ended child's pid, and "eigen" this
  // process's pid with counter 7; both are gone in the listing below. "lebt" uses pid 1, a process
  // that is running, and stays. The last two names do not fit the form and stay as well.
  const std::string tot = "~vtmp" + std::to_string(kind) + "-0.tmp";
  const std::string eigen = "~vtmp" + std::to_string(::getpid()) + "-7.tmp";
  const std::string lebt = "~vtmp1-0.tmp";
  for (const std::string& name : {tot, eigen, lebt, std::string("~vtmpx-0.tmp"), std::string("~vtmp5.tmp")})
    ordner_.Datei("ziel/" + name, "rest");
  EXPECT_EQ(DateiSicherSchreiben(T("ziel\\a.txt"), "neu"), ERROR_SUCCESS);
  EXPECT_EQ(Namen(P("ziel")), (std::vector<std::string>{"a.txt", "~vtmp1-0.tmp", "~vtmp5.tmp", "~vtmpx-0.tmp"}));
}

// The name "a.txt\0b" is read only up to its NUL, so the call reads a.txt.
TEST_F(DateienTest, TextEndetBeimErstenNul) {
  ordner_.Datei("a.txt", "a");
  EXPECT_EQ(DateiLesen(T(std::string("a.txt\0b", 7))), std::optional<std::string>("a"));
}

TEST_F(DateienTest, AktuellerOrdner) {
  // The path is made canonical because AktuellerOrdner reports the resolved folder, and the
  // temporary folder may be reached through a link. OrdnerWechsel makes basis the current folder,
  // as the first check expects.
  const fs::path basis = fs::canonical(ordner_.pfad());
  fs::create_directories(basis / "Sub");
  ordner_.Datei("datei.txt", "");
  testhilfe::OrdnerWechsel zurueck(basis);
  EXPECT_EQ(AktuellerOrdner(), PfadText(basis));
  // "\\sub\\" is found ignoring case, and the folder is reported under its stored name "Sub".
  EXPECT_EQ(AktuellenOrdnerSetzen(basis.string() + "\\sub\\"), ERROR_SUCCESS);
  EXPECT_EQ(AktuellerOrdner(), PfadText(basis / "Sub"));
  EXPECT_EQ(AktuellenOrdnerSetzen(".."), ERROR_SUCCESS);
  EXPECT_EQ(AktuellerOrdner(), PfadText(basis));
  // A missing last component gives ERROR_FILE_NOT_FOUND, a missing parent ERROR_PATH_NOT_FOUND and
  // a file ERROR_DIRECTORY. The last check shows that none of these failures moved the current
  // folder.
  EXPECT_EQ(AktuellenOrdnerSetzen("fehlt"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(AktuellenOrdnerSetzen("fehlt\\tiefer"), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(AktuellenOrdnerSetzen("datei.txt"), ERROR_DIRECTORY);
  EXPECT_EQ(AktuellerOrdner(), PfadText(basis));
}

// ---- BinaerDatei ----

static_assert(!std::is_copy_constructible_v<BinaerDatei>);
// A BinaerDatei owns its open file and buffer, so it cannot be copied, and moves may not throw.
static_assert(!std::is_copy_assignable_v<BinaerDatei>);
static_assert(std::is_nothrow_move_constructible_v<BinaerDatei>);
static_assert(std::is_nothrow_move_assignable_v<BinaerDatei>);

TEST_F(DateienTest, BinaerSchreibenSetzenLesen) {
  BinaerDatei datei;
  EXPECT_FALSE(datei.IstOffen());
  ASSERT_TRUE(datei.Oeffnen(T("daten.bin"), BinaerDatei::Modus::Schreiben));
  EXPECT_TRUE(datei.Schreiben("ABCDEFGH"));
  EXPECT_EQ(datei.Position(), 8u);
  EXPECT_EQ(datei.Groesse(), 8u);  // counts what is still buffered
  EXPECT_TRUE(datei.Setzen(2));
  EXPECT_TRUE(datei.Schreiben("cd"));
  EXPECT_TRUE(datei.Setzen(12));  // beyond the end: the gap reads as zeros once written
  EXPECT_TRUE(datei.Schreiben("Z"));
  EXPECT_EQ(datei.Groesse(), 13u);
  EXPECT_TRUE(datei.Schliessen());
  EXPECT_TRUE(datei.Schliessen());  // closing twice is harmless
  // Worked bytes: "ABCDEFGH", then "cd" over offsets 2 and 3, then "Z" at 12. That gives 13 bytes,
  // with zeros at offsets 8 to 11.
  EXPECT_EQ(Inhalt(P("daten.bin")), std::string("ABcdEFGH\0\0\0\0Z", 13));

  // Opening by "DATEN.BIN" reaches daten.bin; the same object is reused after closing.
  ASSERT_TRUE(datei.Oeffnen(T("DATEN.BIN"), BinaerDatei::Modus::Lesen));
  EXPECT_EQ(datei.Groesse(), 13u);
  char puffer[16] = {};
  EXPECT_TRUE(datei.Setzen(4));
  EXPECT_EQ(datei.Lesen(puffer, 4), 4u);
  EXPECT_EQ(std::string(puffer, 4), "EFGH");
  EXPECT_EQ(datei.Position(), 8u);
  // After position 8 only 13 - 8 = 5 bytes remain, so a read of 16 gives 5.
  EXPECT_EQ(datei.Lesen(puffer, 16), 5u);  // the end of the file is no failure
  EXPECT_EQ(datei.Lesen(puffer, 16), 0u);
  EXPECT_FALSE(datei.Fehler());
  EXPECT_TRUE(datei.Setzen(0));
  EXPECT_EQ(datei.Lesen(puffer, 2), 2u);
  EXPECT_EQ(std::string(puffer, 2), "AB");
  // A write to a file opened for reading fails, sets Fehler, and then makes Schliessen report
  // failure. The file stays as it was.
  EXPECT_FALSE(datei.Schreiben("x"));  // opened for reading only
  EXPECT_TRUE(datei.Fehler());
  EXPECT_FALSE(datei.Schliessen());
  EXPECT_EQ(Inhalt(P("daten.bin")), std::string("ABcdEFGH\0\0\0\0Z", 13));
}

TEST_F(DateienTest, BinaerLesenSchreibenImWechsel) {
  ordner_.Datei("patch.bin", "0123456789");
  BinaerDatei datei;
  ASSERT_TRUE(datei.Oeffnen(T("patch.bin"), BinaerDatei::Modus::LesenSchreiben));
  char puffer[4] = {};
  EXPECT_EQ(datei.Lesen(puffer, 3), 3u);
  // Worked: reading 3 gives "012" and leaves the position at 3, so "xy" replaces "34". The next
  // read gives "56", "Q" replaces "7", and the position ends at 8: "012xy56Q89".
  EXPECT_TRUE(datei.Schreiben("xy"));  // right after what was read
  EXPECT_EQ(datei.Lesen(puffer, 2), 2u);
  EXPECT_EQ(std::string(puffer, 2), "56");
  EXPECT_TRUE(datei.Schreiben("Q"));
  EXPECT_EQ(datei.Position(), 8u);
  EXPECT_TRUE(datei.Schliessen());
  EXPECT_FALSE(datei.Fehler());
  EXPECT_EQ(Inhalt(P("patch.bin")), "012xy56Q89");

  // LesenSchreiben does not create a missing file.
  EXPECT_FALSE(datei.Oeffnen(T("fehlt.bin"), BinaerDatei::Modus::LesenSchreiben));
  EXPECT_FALSE(fs::exists(P("fehlt.bin")));
}

TEST_F(DateienTest, BinaerAnhaengen) {
  ordner_.Datei("log.bin", "abc");
  BinaerDatei datei;
  ASSERT_TRUE(datei.Oeffnen(T("log.bin"), BinaerDatei::Modus::Anhaengen));
  // In Anhaengen mode the position starts at the file size, 3 for "abc".
  EXPECT_EQ(datei.Position(), 3u);
  EXPECT_TRUE(datei.Setzen(0));
  EXPECT_TRUE(datei.Schreiben("de"));  // appending always writes at the end
  EXPECT_TRUE(datei.Schliessen());
  EXPECT_EQ(Inhalt(P("log.bin")), "abcde");
  // Anhaengen creates a file that is missing.
  ASSERT_TRUE(datei.Oeffnen(T("neu.bin"), BinaerDatei::Modus::Anhaengen));
  EXPECT_TRUE(datei.Schreiben("n"));
  EXPECT_TRUE(datei.Schliessen());
  EXPECT_EQ(Inhalt(P("neu.bin")), "n");
}

TEST_F(DateienTest, BinaerOeffnenScheitert) {
  fs::create_directories(P("ordner"));
  BinaerDatei datei;
  EXPECT_FALSE(datei.Oeffnen(T("fehlt.bin"), BinaerDatei::Modus::Lesen));
  EXPECT_FALSE(datei.Oeffnen(T("ordner"), BinaerDatei::Modus::Lesen));
  EXPECT_FALSE(datei.Oeffnen(T("ordner"), BinaerDatei::Modus::Schreiben));
  EXPECT_FALSE(datei.Oeffnen(T("fehlt\\x.bin"), BinaerDatei::Modus::Schreiben));
  // After failed opens the object is closed, and every call then fails harmlessly: Lesen gives 0,
  // Schreiben and Setzen false, Groesse 0.
  EXPECT_FALSE(datei.IstOffen());
  char puffer[1];
  EXPECT_EQ(datei.Lesen(puffer, 1), 0u);
  EXPECT_FALSE(datei.Schreiben("x"));
  EXPECT_FALSE(datei.Setzen(0));
  EXPECT_EQ(datei.Groesse(), 0u);
}

TEST_F(DateienTest, BinaerVerschiebenUndSchliessenImDestruktor) {
  {
    BinaerDatei a;
    ASSERT_TRUE(a.Oeffnen(T("a.bin"), BinaerDatei::Modus::Schreiben));
    EXPECT_TRUE(a.Schreiben("eins"));
    // Moving the file leaves a closed. b continues the same a.bin, so "zwei" follows "eins".
    BinaerDatei b(std::move(a));
    EXPECT_FALSE(a.IstOffen());  // NOLINT(bugprone-use-after-move): the moved-from file is closed
    EXPECT_TRUE(b.IstOffen());
    EXPECT_TRUE(b.Schreiben("zwei"));
    BinaerDatei c;
    ASSERT_TRUE(c.Oeffnen(T("c.bin"), BinaerDatei::Modus::Schreiben));
    EXPECT_TRUE(c.Schreiben("drei"));
    c = std::move(b);  // closes c.bin first, with its buffer written
    EXPECT_EQ(Inhalt(P("c.bin")), "drei");
    // c now holds a.bin. Leaving the scope closes it, and the destructor writes the buffered "!".
    EXPECT_TRUE(c.Schreiben("!"));
  }
  EXPECT_EQ(Inhalt(P("a.bin")), "einszwei!");
}

TEST_F(DateienTest, BinaerSchreibfehlerWirdGemeldet) {
  BinaerDatei datei;
  ASSERT_TRUE(datei.Oeffnen(T("gross.bin"), BinaerDatei::Modus::Schreiben));
  {
    Dateigrenze grenze(1000);
    const std::string block(4096, 'b');
    bool alleOk = true;
    // Schreiben is called before the "&& alleOk", so every block is still written after a failure.
    // At least one of the 4 blocks of 4096 bytes exceeds the limit of 1000.
    for (int i = 0; i < 4; ++i) alleOk = datei.Schreiben(block) && alleOk;
    EXPECT_FALSE(alleOk);
    // The failure stays recorded and is reported again at closing.
    EXPECT_TRUE(datei.Fehler());
    EXPECT_FALSE(datei.Schliessen());
  }
}

}  // namespace
