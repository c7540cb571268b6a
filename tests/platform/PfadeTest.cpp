#include "platform/Pfade.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/Dateien.h"
#include "support/TempVerzeichnis.h"

namespace {

namespace fs = std::filesystem;
using plattform::NativerPfad;

// A Wine prefix of its own for each test, with the game folder in the case an installer might leave.
class PfadeTest : public ::testing::Test {
 protected:
  PfadeTest()
      : wurzel_(fs::canonical(prefix_.pfad())), umgebung_("WINEPREFIX", wurzel_.string()) {
    fs::create_directories(wurzel_ / "drive_c/programme/ATARI/RollerCoaster Tycoon 3/Tracks");
    fs::create_directories(wurzel_ / "dosdevices");
    prefix_.Datei("drive_c/Temp/x.txt", "x");
  }

  testhilfe::TempVerzeichnis prefix_;
  fs::path wurzel_;
  testhilfe::UmgebungSetzen umgebung_;
};

TEST_F(PfadeTest, PrefixAusUmgebungSonstHeimordner) {
  EXPECT_EQ(plattform::WinePrefix(), wurzel_);
  testhilfe::UmgebungSetzen leer("WINEPREFIX", "");
  testhilfe::UmgebungSetzen heim("HOME", "/home/spieler");
  EXPECT_EQ(plattform::WinePrefix(), fs::path("/home/spieler/.wine"));
}

TEST_F(PfadeTest, LaufwerkCUndGrossKleinschreibung) {
  const fs::path spiel = wurzel_ / "drive_c/programme/ATARI/RollerCoaster Tycoon 3";
  struct Fall {
    std::string text;
    fs::path erwartet;
  };
  const Fall faelle[] = {
      {"C:\\Programme\\Atari\\RollerCoaster Tycoon 3\\tracks", spiel / "Tracks"},
      {"c:\\PROGRAMME\\atari\\rollercoaster tycoon 3\\TRACKS", spiel / "Tracks"},
      {"C:\\Programme\\Atari\\RollerCoaster Tycoon 3\\tracks\\", spiel / "Tracks"},
      {"C:/Programme/Atari/RollerCoaster Tycoon 3", spiel},
      {"C:\\Temp\\\\x.txt", wurzel_ / "drive_c/Temp/x.txt"},  // doubled separator counts as one
      {"C:\\\\TEMP\\\\\\X.TXT", wurzel_ / "drive_c/Temp/x.txt"},
      {"C:\\Temp\\", wurzel_ / "drive_c/Temp"},
      {"C:\\", wurzel_ / "drive_c"},
      {"C:", wurzel_ / "drive_c"},
      {"C:\\Temp\\.\\..\\temp\\x.txt", wurzel_ / "drive_c/Temp/x.txt"},
      {"C:\\..\\..\\Temp", wurzel_ / "drive_c/Temp"},  // ".." stops at the drive
  };
  for (const Fall& f : faelle) EXPECT_EQ(NativerPfad(f.text), f.erwartet) << f.text;
}

TEST_F(PfadeTest, NeueKomponentenBleibenWieGeschrieben) {
  const fs::path spiel = wurzel_ / "drive_c/programme/ATARI/RollerCoaster Tycoon 3";
  EXPECT_EQ(NativerPfad("C:\\Programme\\Atari\\RollerCoaster Tycoon 3\\tracks\\TrackedRides\\Meine Bahn"),
            spiel / "Tracks/TrackedRides/Meine Bahn");
  // Once one component is missing, nothing below it can exist: the rest is kept as written, too.
  prefix_.Datei("drive_c/temp2/neu/x.txt", "");
  EXPECT_EQ(NativerPfad("C:\\Fehlt\\Neu\\X.TXT"), wurzel_ / "drive_c/Fehlt/Neu/X.TXT");
  EXPECT_EQ(NativerPfad("C:\\TEMP2\\Neu\\X.TXT"), wurzel_ / "drive_c/temp2/neu/x.txt");
}

TEST_F(PfadeTest, GenaueSchreibweiseGehtVor) {
  fs::create_directories(wurzel_ / "drive_c/Daten");
  fs::create_directories(wurzel_ / "drive_c/DATEN");
  EXPECT_EQ(NativerPfad("C:\\Daten"), wurzel_ / "drive_c/Daten");
  EXPECT_EQ(NativerPfad("C:\\DATEN"), wurzel_ / "drive_c/DATEN");
  // Several matches ignoring case: always the same one, whatever order the file system lists them in.
  EXPECT_EQ(NativerPfad("C:\\daten"), wurzel_ / "drive_c/DATEN");
}

// Below a folder found by its case, a name that exists as written is taken as written, even where another
// case of it exists too; a missing name below a found one stays as written.
TEST_F(PfadeTest, UnterEinemGefundenenOrdnerGehtDieGenaueSchreibweiseVor) {
  prefix_.Datei("drive_c/Spiel/datei.txt", "a");
  prefix_.Datei("drive_c/Spiel/DATEI.TXT", "b");
  EXPECT_EQ(NativerPfad("C:\\SPIEL\\datei.txt"), wurzel_ / "drive_c/Spiel/datei.txt");
  EXPECT_EQ(NativerPfad("C:\\SPIEL\\Datei.txt"), wurzel_ / "drive_c/Spiel/DATEI.TXT");
  EXPECT_EQ(NativerPfad("C:\\SPIEL\\neu\\x.txt"), wurzel_ / "drive_c/Spiel/neu/x.txt");
  EXPECT_EQ(NativerPfad("C:\\spiel\\..\\SPIEL\\.\\datei.txt"), wurzel_ / "drive_c/Spiel/datei.txt");
  // The path as written, with nothing looked up.
  EXPECT_EQ(plattform::LexikalischerPfad("C:\\SPIEL\\..\\x\\datei.txt"), wurzel_ / "drive_c/x/datei.txt");
}

TEST_F(PfadeTest, LaufwerkUeberDosdevices) {
  testhilfe::TempVerzeichnis laufwerkD;
  const fs::path d = fs::canonical(laufwerkD.pfad());
  laufwerkD.Datei("data/Bahn.ovl", "ovl");
  fs::create_directory_symlink(d, wurzel_ / "dosdevices/d:");
  EXPECT_EQ(NativerPfad("D:\\Data\\BAHN.ovl"), wurzel_ / "dosdevices/d:/data/Bahn.ovl");
  EXPECT_EQ(NativerPfad("d:\\data"), wurzel_ / "dosdevices/d:/data");
  EXPECT_EQ(plattform::DateiLesen("D:\\DATA\\bahn.OVL"), std::optional<std::string>("ovl"));

  // A dosdevices link for C: wins over drive_c.
  fs::create_directory_symlink(d, wurzel_ / "dosdevices/c:");
  EXPECT_EQ(NativerPfad("C:\\Data"), wurzel_ / "dosdevices/c:/data");
}

TEST_F(PfadeTest, UnbekanntesLaufwerkScheitertWieEinFehlendes) {
  EXPECT_EQ(NativerPfad("Q:\\Spiele\\x.txt"), wurzel_ / "dosdevices/q:/Spiele/x.txt");
  EXPECT_FALSE(plattform::DateiLesen("Q:\\Spiele\\x.txt").has_value());
  EXPECT_EQ(plattform::DateiSchreiben("Q:\\x.txt", "x"), plattform::ERROR_PATH_NOT_FOUND);
  // A prefix without drive_c and without links: C: fails the same way.
  fs::remove_all(wurzel_ / "drive_c");
  EXPECT_EQ(NativerPfad("C:\\Temp"), wurzel_ / "dosdevices/c:/Temp");
}

TEST_F(PfadeTest, NativeAbsolutePfadeMitRueckstrichen) {
  testhilfe::TempVerzeichnis ordner;
  const fs::path basis = fs::canonical(ordner.pfad());
  ordner.Datei("Sub/file.txt", "inhalt");
  const std::string text = basis.string();
  EXPECT_EQ(NativerPfad(text + "\\Sub\\file.txt"), basis / "Sub/file.txt");
  EXPECT_EQ(NativerPfad(text + "\\sub\\FILE.TXT"), basis / "Sub/file.txt");
  EXPECT_EQ(NativerPfad(text + "/sub//File.txt"), basis / "Sub/file.txt");
  EXPECT_EQ(NativerPfad(text + "\\Sub\\neu.txt"), basis / "Sub/neu.txt");
  EXPECT_EQ(NativerPfad("/"), fs::path("/"));
}

TEST_F(PfadeTest, RelativeTexteGegenDenAktuellenOrdner) {
  testhilfe::TempVerzeichnis ordner;
  const fs::path basis = fs::canonical(ordner.pfad());
  ordner.Datei("Sub/file.txt", "inhalt");
  testhilfe::OrdnerWechsel wechsel(basis / "Sub");
  EXPECT_EQ(NativerPfad("FILE.txt"), basis / "Sub/file.txt");
  EXPECT_EQ(NativerPfad("..\\sub\\file.txt"), basis / "Sub/file.txt");
  EXPECT_EQ(NativerPfad("Temp\\a.txt"), basis / "Sub/Temp/a.txt");
  EXPECT_EQ(NativerPfad(""), basis / "Sub");
}

TEST_F(PfadeTest, Windows1252NamenImDateisystemAlsUtf8) {
  prefix_.Datei("drive_c/\xC3\xA4rger/\xE2\x82\xAC" "uro.txt", "geld");  // "ärger/€uro.txt" in UTF-8
  // The texts are Windows-1252: 0xC4 is A with diaeresis, 0x80 the euro sign.
  const fs::path gefunden = NativerPfad("C:\\\xC4RGER\\\x80URO.TXT");
  EXPECT_EQ(gefunden, wurzel_ / "drive_c/\xC3\xA4rger/\xE2\x82\xAC" "uro.txt");
  EXPECT_EQ(plattform::PfadText(gefunden), wurzel_.string() + "/drive_c/\xE4rger/\x80uro.txt");
  EXPECT_EQ(NativerPfad("C:\\Gr\xFC\xDF" "e"), wurzel_ / "drive_c/Gr\xC3\xBC\xC3\x9F" "e");
  // A file-system name that Windows-1252 cannot hold shows as '?'.
  EXPECT_EQ(plattform::PfadText("/tmp/\xE4\xB8\xAD"), "/tmp/?");
}

// A message shows a path built from a native folder and Windows parts in one style: natively outside the Wine
// prefix, as a C: path inside its drive_c. Windows paths and slashes in the prose stay as they are.
TEST_F(PfadeTest, MeldungenZeigenPfadeInEinerSchreibweise) {
  const std::string c = wurzel_.string() + "/drive_c";
  struct Fall {
    std::string meldung, gezeigt;
  };
  const Fall faelle[] = {
      {"Fehler 937! Die Arbeitsdatei /home/x/start\\Temp\\_TempOVLFile1.ovl konnte nicht geschrieben werden.",
       "Fehler 937! Die Arbeitsdatei /home/x/start/Temp/_TempOVLFile1.ovl konnte nicht geschrieben werden."},
      // a folder name with blanks; the prose after the path keeps its own slash
      {"Datei /home/x/Meine Bahnen\\QBV_Test\\a b.ovl fehlt (Atari/Frontier).",
       "Datei /home/x/Meine Bahnen/QBV_Test/a b.ovl fehlt (Atari/Frontier)."},
      {"Error! '/home/x/y z\\Temp\\a.ovl' cannot be read.", "Error! '/home/x/y z/Temp/a.ovl' cannot be read."},
      {"/home/x\\a.ovl\r\nnach C:\\Spiel\\tracks\\b.ovl", "/home/x/a.ovl\r\nnach C:\\Spiel\\tracks\\b.ovl"},
      {"von /home/x\\a.ovl nach C:\\Spiel\\b.ovl", "von /home/x/a.ovl nach C:\\Spiel\\b.ovl"},
      {"QBV_Bahn/SchienenDaten, RCT3 / Wild, C:\\Temp\\", "QBV_Bahn/SchienenDaten, RCT3 / Wild, C:\\Temp\\"},
      {"Pfad: " + c + "/Bahnen\\QBV_Test\\x.ovl.", "Pfad: C:\\Bahnen\\QBV_Test\\x.ovl."},
      {c + "\\Temp", "C:\\Temp"},
      {c, "C:\\"},
      {c + "x/Temp\\a", c + "x/Temp/a"},  // next to drive_c, not in it
      {"", ""},
      {"/", "/"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(plattform::PfadeZurAnzeige(f.meldung), f.gezeigt) << f.meldung;
}

// Another process changes the folder: a child created with fork that only makes the system calls.
void AlsAndererProzess(const std::function<void()>& aenderung) {
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    aenderung();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
}

TEST_F(PfadeTest, AendernAndererProzesseZwischenZweiSuchenWerdenGesehen) {
  const fs::path ordner = wurzel_ / "drive_c/Temp";
  // Each round right after the look-up, so that some fall into the clock tick of the listing.
  for (int runde = 0; runde < 30; ++runde) {
    const std::string name = "neu" + std::to_string(runde) + ".txt";
    const std::string gross = "C:\\TEMP\\NEU" + std::to_string(runde) + ".TXT";
    ASSERT_EQ(NativerPfad(gross), ordner / ("NEU" + std::to_string(runde) + ".TXT"));
    const std::string ziel = (ordner / name).string();
    AlsAndererProzess([&] { ::close(::open(ziel.c_str(), O_WRONLY | O_CREAT, 0666)); });
    ASSERT_EQ(NativerPfad(gross), ordner / name) << runde;
  }
  // Renamed and removed by another process.
  const std::string alt = (ordner / "neu0.txt").string(), neu = (ordner / "Anders.txt").string();
  AlsAndererProzess([&] { ::rename(alt.c_str(), neu.c_str()); });
  EXPECT_EQ(NativerPfad("C:\\temp\\NEU0.TXT"), ordner / "NEU0.TXT");
  EXPECT_EQ(NativerPfad("C:\\temp\\anders.TXT"), ordner / "Anders.txt");
  AlsAndererProzess([&] { ::unlink(neu.c_str()); });
  EXPECT_EQ(NativerPfad("C:\\temp\\anders.TXT"), ordner / "anders.TXT");
  // A folder replaced by another of the same name.
  const std::string unter = (ordner / "Unter").string();
  ::mkdir(unter.c_str(), 0777);
  ::close(::open((unter + "/a.txt").c_str(), O_WRONLY | O_CREAT, 0666));
  EXPECT_EQ(NativerPfad("C:\\temp\\unter\\A.TXT"), ordner / "Unter/a.txt");
  AlsAndererProzess([&] {
    ::unlink((unter + "/a.txt").c_str());
    ::rmdir(unter.c_str());
    ::mkdir(unter.c_str(), 0777);
    ::close(::open((unter + "/B.txt").c_str(), O_WRONLY | O_CREAT, 0666));
  });
  EXPECT_EQ(NativerPfad("C:\\temp\\unter\\A.TXT"), ordner / "Unter/A.TXT");
  EXPECT_EQ(NativerPfad("C:\\temp\\unter\\b.TXT"), ordner / "Unter/B.txt");
}

TEST_F(PfadeTest, GenauePfadeUndEigeneAenderungenListenDenOrdnerNichtNeu) {
  const fs::path ordner = wurzel_ / "drive_c/Temp";
  // Existing exact paths never list.
  const std::uint64_t anfang = plattform::OrdnerlistungenBisher();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(NativerPfad("C:\\Temp\\x.txt"), ordner / "x.txt");
  EXPECT_EQ(plattform::OrdnerlistungenBisher(), anfang);

  // The program's own writes, renames and removals keep the index current without listing the folder for each
  // name that does not exist yet. Listings happen only while the folder was changed in the clock tick of the
  // last listing, which a loop of tiny writes can hit a few times, not once per name.
  constexpr int Anzahl = 400;
  for (int i = 0; i < Anzahl; ++i) {
    const std::string text = "C:\\TEMP\\Teil" + std::to_string(i) + ".TMP";
    // As a build does before each section: the folder exists already.
    ASSERT_EQ(plattform::OrdnerAnlegen("C:\\Temp"), plattform::ERROR_ALREADY_EXISTS);
    ASSERT_EQ(NativerPfad(text), ordner / ("Teil" + std::to_string(i) + ".TMP"));
    ASSERT_EQ(plattform::DateiSchreiben("C:\\Temp\\teil" + std::to_string(i) + ".tmp", "x"), plattform::ERROR_SUCCESS);
    ASSERT_EQ(NativerPfad(text), ordner / ("teil" + std::to_string(i) + ".tmp"));
    if (i % 2 == 0) {
      ASSERT_EQ(plattform::DateiUmbenennen(text, "C:\\Temp\\Fertig" + std::to_string(i) + ".dat"),
                plattform::ERROR_SUCCESS);
      ASSERT_EQ(NativerPfad(text), ordner / ("Teil" + std::to_string(i) + ".TMP"));
      ASSERT_EQ(NativerPfad("C:\\temp\\FERTIG" + std::to_string(i) + ".DAT"),
                ordner / ("Fertig" + std::to_string(i) + ".dat"));
    } else {
      ASSERT_EQ(plattform::DateiLoeschen(text), plattform::ERROR_SUCCESS);
      ASSERT_EQ(NativerPfad(text), ordner / ("Teil" + std::to_string(i) + ".TMP"));
    }
  }
  EXPECT_LT(plattform::OrdnerlistungenBisher() - anfang, static_cast<std::uint64_t>(Anzahl / 4));
  // A folder the program removes and makes again is listed again.
  ASSERT_EQ(plattform::OrdnerAnlegen("C:\\Temp\\Unter"), plattform::ERROR_SUCCESS);
  ASSERT_EQ(plattform::DateiSchreiben("C:\\Temp\\Unter\\Alt.txt", "a"), plattform::ERROR_SUCCESS);
  EXPECT_EQ(NativerPfad("C:\\temp\\unter\\alt.TXT"), ordner / "Unter/Alt.txt");
  ASSERT_EQ(plattform::DateiLoeschen("C:\\Temp\\Unter\\Alt.txt"), plattform::ERROR_SUCCESS);
  ASSERT_EQ(plattform::OrdnerEntfernen("C:\\Temp\\Unter"), plattform::ERROR_SUCCESS);
  ASSERT_EQ(plattform::OrdnerAnlegen("C:\\Temp\\Unter"), plattform::ERROR_SUCCESS);
  ::close(::open((ordner / "Unter/Neu.txt").c_str(), O_WRONLY | O_CREAT, 0666));
  EXPECT_EQ(NativerPfad("C:\\temp\\unter\\alt.TXT"), ordner / "Unter/alt.TXT");
  EXPECT_EQ(NativerPfad("C:\\temp\\unter\\NEU.TXT"), ordner / "Unter/Neu.txt");
  // A case-only rename is seen under its new name.
  ASSERT_EQ(plattform::DateiUmbenennen("C:\\Temp\\fertig0.dat", "C:\\Temp\\FERTIG0.DAT"), plattform::ERROR_SUCCESS);
  EXPECT_EQ(NativerPfad("C:\\temp\\Fertig0.Dat"), ordner / "FERTIG0.DAT");
}

TEST(Pfadteile, OrdnerUndDateiname) {
  struct Fall {
    std::string text, ordner, name;
  };
  const Fall faelle[] = {
      {"C:\\Temp\\x.txt", "C:\\Temp\\", "x.txt"},
      {"C:\\Temp\\", "C:\\Temp\\", ""},
      {"/tmp/a\\b.txt", "/tmp/a\\", "b.txt"},
      {"/tmp\\a/b.txt", "/tmp\\a/", "b.txt"},
      {"x.txt", "", "x.txt"},
      {"", "", ""},
      {"C:x.txt", "", "C:x.txt"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(plattform::OrdnerMitTrenner(f.text), f.ordner) << f.text;
    EXPECT_EQ(plattform::DateinameVon(f.text), f.name) << f.text;
  }
}

}  // namespace
