// What the in-place patches cost on game files that claim more than they hold. Every case runs in a child, where
// its bytes read and written and its memory are measured; its messages and the files it leaves are checked. A file
// is refused with the road's own message, or worked on at the cost of a valid file of its size; a refused file is
// left as it was, its holes still holes.
//   - Files-And-Lines: a StructureDirectory that claims more entries than a file holds structures
//     (ovl::OvlStrukturverzeichnisHoechstens) is refused at its size, in words that say so, before any entry is
//     read.
//   - The reflection removal: a version 4 or 5 header that claims as many blocks as its file can hold size words
//     for is passed over at the cost of its first sizes alone.
//   - The collision patch: a message its scenery items earn is shown once, and past a few messages one box counts
//     the rest; its pair's name directories are taken through ovl::OvlNamenHoechstens.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PatchTesthilfe.h"
#include "ovl/OvlGrenzen.h"
#include "support/Laufkosten.h"
#include "support/Lesemessung.h"
#include "support/PatchOvlTestdatei.h"
#include "support/Speichermessung.h"
#include "tools/PatchFilesAndLines.h"
#include "tools/PatchKollision.h"
#include "tools/PatchMeldungen.h"
#include "tools/PatchReflexionen.h"
#include "tools/ToolsOvl.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::Le32;
using testhilfe::PatchOvlDatei;
using Namen = std::vector<std::string>;

constexpr std::uint64_t KiB = 1024;
constexpr std::uint64_t MiB = KiB * KiB;

// What opening a file of `groesse` bytes reads: one of up to 64 MiB is read whole, a larger one as the walk goes.
std::uint64_t Oeffnen(std::uint64_t groesse) { return groesse <= 64 * MiB ? groesse : 0; }

// What a run may cost.
struct Schranken {
  std::uint64_t gelesen;
  std::uint64_t geschrieben;
  std::uint64_t speicher;  // bytes
};

// Runs `arbeit` in a child and checks that it gave the right result within `schranken`.
void Messen(const std::function<bool()>& arbeit, const Schranken& schranken) {
  const std::optional<testhilfe::Laufkosten> lauf = testhilfe::MitLaufkosten({}, [&] { return long{arbeit()}; });
  ASSERT_TRUE(lauf.has_value());
  EXPECT_EQ(lauf->Ergebnis, 1);
  EXPECT_LE(lauf->Gelesen, schranken.gelesen);
  EXPECT_LE(lauf->Geschrieben, schranken.geschrieben);
  EXPECT_LT(static_cast<std::uint64_t>(lauf->SpeicherKiB), schranken.speicher / KiB);
}

// ---------------------------------------------------------------------------------------------------------
// Files-And-Lines: the StructureDirectory
// ---------------------------------------------------------------------------------------------------------

struct Verzeichnisfall {
  const char* name;
  std::uint32_t version;
  std::uint32_t eintraege;  // the directory's claim, a hole of entries of kind 0
};

// A file of `version` with a string table, a name directory, a StructureDirectory of `eintraege` entries left as a
// hole, one relocation and a Files-And-Lines appendix.
PatchOvlDatei MitVerzeichnisloch(std::uint32_t version, std::uint32_t eintraege) {
  PatchOvlDatei d;
  d.HeaderOVLVersion = version;
  d.Bloecke[0] = {std::string("Tree:sid\0", 9)};
  d.Bloecke[2] = {version == 1 ? testhilfe::Namenseintrag(0, 0) : testhilfe::Namenseintrag(0, 0) + Le32(0), ""};
  d.Lochblock = PatchOvlDatei::Loch{2, 1, 20 * eintraege};
  d.Relocations = {4};
  d.Nachspann = testhilfe::FilesAndLinesAnhang();
  return d;
}

TEST(PatchKosten, FilesAndLinesLiestKeinVerzeichnisGroesserAlsEineDateiStrukturenHaelt) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  const std::uint32_t grenze = ovl::OvlStrukturverzeichnisHoechstens;
  const std::uint32_t loch500 = (500 * MiB) / 20;  // 500 MiB of entries
  const std::vector<Verzeichnisfall> faelle = {
      {"version 1, directory at its bound", 1, grenze},
      {"version 1, one entry past it", 1, grenze + 1},
      {"version 1, a hole of 500 MiB", 1, loch500},
      {"version 4, directory at its bound", 4, grenze},
      {"version 4, one entry past it", 4, grenze + 1},
      {"version 4, a hole of 500 MiB", 4, loch500},
  };
  for (const Verzeichnisfall& f : faelle) {
    SCOPED_TRACE(f.name);
    patchtest::Spielordner s;
    const fs::path pfad = s.spiel / "Rides" / "Ride.common.ovl";
    fs::create_directories(pfad.parent_path());
    const PatchOvlDatei d = MitVerzeichnisloch(f.version, f.eintraege);
    d.LochSchreiben(pfad);
    const std::uint64_t groesse = fs::file_size(pfad);
    // E: the file less its appendix.
    const std::uint64_t ende = groesse - testhilfe::FilesAndLinesAnhang().size();
    const testhilfe::Dateistand vorher(pfad);
    const bool innerhalb = ovl::OvlStrukturverzeichnisHoechstens.Haelt(f.eintraege);
    const std::string anzeige = s.Anzeige("Rides/Ride.common.ovl");
    // The file holds the directory: it claims more structures than the game's tools write, in one message of its
    // own.
    const Namen verweigert = {"Info: StructureDirectory of file '" + anzeige +
                              "' claims more structures than the game's tools write (at most 55000)." +
                              tools::NachsatzFilesAndLines};
    Messen(
        [&] {
          const std::uint64_t geschnitten = tools::FilesAndLinesSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad);
          return geschnitten == (innerhalb ? 1u : 0u) && s.ui.Nachrichten() == (innerhalb ? Namen{} : verweigert);
        },
        // Within the bound the directory is read entry by entry; past it nothing of it is read. The cut writes no
        // byte.
        {Oeffnen(groesse) + (innerhalb ? 20ull * f.eintraege : 0) + MiB, 64 * KiB, 16 * MiB});
    if (innerhalb) {
      EXPECT_EQ(fs::file_size(pfad), ende);
      EXPECT_EQ(testhilfe::Dateistand(pfad).anfang, vorher.anfang);
    } else {
      EXPECT_TRUE(vorher == testhilfe::Dateistand(pfad));
    }
    EXPECT_EQ(testhilfe::Dateibestand(s.spiel).size(), 1u);
  }
}

// ---------------------------------------------------------------------------------------------------------
// The reflection removal: block sizes of a version 4 or 5 header
// ---------------------------------------------------------------------------------------------------------

const std::string Nichts = "No suitable .ovl files which include reflections found in 'C:\\Temp\\'. Done nothing.";
const std::string Entfernt = "Checked 1 .ovl files in 'C:\\Temp\\'.\r\nRemoved 1 reflections successfully.";

struct Groessenfall {
  const char* name;
  std::uint32_t version;
  std::uint64_t groessen;  // the bytes of size words file type 8 claims, a hole
  bool reflexion;          // the string table holds a name the tool replaces
};

// A common file of version 4 or 5 (with HeaderUnknown5 = 1) whose string table is its one block of file type 0 and
// whose file type 8 claims groessen / 4 empty blocks, their size words a hole; SetByteCount, HeaderUnknown4Count and
// the relocation count 0 behind them.
void MitGroessenloch(const fs::path& pfad, std::uint32_t version, std::uint64_t groessen, const std::string& tabelle) {
  std::string vorher = "FGRK" + Le32(2) + Le32(version) + Le32(0);
  if (version == 5) vorher += Le32(1) + Le32(3) + "abc";
  vorher += Le32(0) + Le32(0) + Le32(0);  // references, reserved word, loaders
  for (int typ = 0; typ < 8; ++typ) {
    vorher += Le32(typ == 0 ? 1 : 0) + Le32(0);
    if (version == 5) vorher += Le32(0);  // BlockcountExtra
    if (typ == 0) vorher += Le32(static_cast<std::uint32_t>(tabelle.size()));
  }
  vorher += Le32(static_cast<std::uint32_t>(groessen / 4)) + Le32(0);
  if (version == 5) vorher += Le32(0);
  std::string nachher = Le32(0) + Le32(0) + tabelle + Le32(0);
  if (version == 4) nachher += Le32(0);
  testhilfe::DateiMitLochSchreiben(pfad, vorher, groessen, nachher);
}

TEST(PatchKosten, ReflexionenHaeltVonDenBlockgroessenNurDieErste) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  const std::uint64_t gross = 495 * MiB;
  const std::vector<Groessenfall> faelle = {
      {"version 4, 495 MiB of size words", 4, gross, false},
      {"version 5, 495 MiB of size words", 5, gross, false},
      // A name is replaced: the file is read whole and written back whole, as a valid file of its size is.
      {"version 4, 16 MiB of size words and a reflection", 4, 16 * MiB, true},
      {"version 5, 16 MiB of size words and a reflection", 5, 16 * MiB, true},
  };
  for (const Groessenfall& f : faelle) {
    SCOPED_TRACE(f.name);
    patchtest::Arbeitsordner a;
    const fs::path pfad = a.temp / "A.common.ovl";
    const std::string tabelle =
        std::string("Tree:sid\0", 9) + (f.reflexion ? std::string("SIAlphaText:txs\0", 16) : std::string());
    MitGroessenloch(pfad, f.version, f.groessen, tabelle);
    const std::uint64_t groesse = fs::file_size(pfad);
    const testhilfe::Dateistand vorher(pfad);
    Messen(
        [&] {
          tools::RemoveReflectionsButtonClick(a.form5, a.form1);
          return a.ui.Nachrichten() == Namen{f.reflexion ? Entfernt : Nichts};
        },
        f.reflexion ? Schranken{Oeffnen(groesse) + groesse + MiB, groesse + MiB, 3 * groesse + 16 * MiB}
                       : Schranken{Oeffnen(groesse) + MiB, 64 * KiB, 16 * MiB});
    if (f.reflexion) {
      // The name replaced in place, the file as long as it was.
      EXPECT_EQ(fs::file_size(pfad), groesse);
      const std::uint64_t stelle = groesse - tabelle.size() - (f.version == 4 ? 8 : 4);
      EXPECT_EQ(testhilfe::DateiLesenBinaer(pfad).substr(stelle, tabelle.size()),
                std::string("Tree:sid\0SIAlpha:txs\0\0\0\0\0", 25));
    } else {
      EXPECT_TRUE(vorher == testhilfe::Dateistand(pfad));
    }
  }
}

// ---------------------------------------------------------------------------------------------------------
// The collision patch: messages per scenery item, the name directories' bound
// ---------------------------------------------------------------------------------------------------------

// A SceneryItem: first word, footprint, square area, the rest 0.
std::string Sid(std::uint32_t erstes, std::uint32_t x, std::uint32_t y, std::uint32_t bereich = 0) {
  std::string b = Le32(erstes) + Le32(0) + Le32(0) + Le32(0) + Le32(x) + Le32(y) + Le32(bereich);
  b.resize(52, '\0');
  return b;
}

// The string table of the pairs below: "Tree:sid" at pair address 0, too short a block for a SceneryItem at 0.
const std::string Tabelle("Tree:sid\0", 9);

// A data block of 260 bytes at pair address `basis`, its structures at 0 (valid, its footprint 2 x 1), 52 (first
// word not 0), 104 (a footprint of 0 squares), 156 (a square area reaching past the block) and 240 (a structure
// reaching past the block); their addresses.
std::string Datenblock(std::uint32_t basis) {
  std::string b = Sid(0, 2, 1) + Sid(7, 1, 1) + Sid(0, 0, 1) + Sid(0, 1, 1, basis + 250);
  b.resize(260, '\0');
  return b;
}
std::vector<std::uint32_t> Strukturen(std::uint32_t basis) {
  return {basis, basis + 52, basis + 104, basis + 156, basis + 240};
}

struct Kollisionsfall {
  const char* name;
  std::uint32_t loch;    // entries of the common name directory, a hole naming "Tree:sid" at 0; 0: the rounds below
  std::uint32_t runden;  // rounds of entries naming each structure of both data blocks once
  bool nichtGeoeffnet;   // the pair is refused as one that cannot be opened
  Namen nachrichten;     // else the messages
  std::uint64_t aenderungen;

  // The entries the patch walks: none of a pair it refuses.
  std::uint64_t Eintraege() const { return nichtGeoeffnet ? 0 : loch != 0 ? loch : 10ull * runden; }
};

TEST(PatchKosten, KollisionZeigtJedeMeldungEinmalUndLiestNamenNurInnerhalbDerGrenze) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  const auto meldung = [](const std::string& vorher, const char* datei, const std::string& nachher) {
    return vorher + datei + nachher + tools::NachsatzEinstellungen;
  };
  const std::string erstes = "Error: First value in :SID-structure of file '", erstesEnde = "' is not 0.";
  const std::string quadrate = "Error: SquaresX or SquaresY in file '", quadrateEnde = "' is 0.";
  const std::string bereich = "Error: KachelblockadeBereich of :SID-structure in file '";
  const std::string block = "Error: :SID-structure in file '", blockEnde = "' reaches past its block.";
  const std::uint32_t grenze = ovl::OvlNamenHoechstens;
  const std::string ausBlock = meldung(block, "Style.common.ovl", blockEnde);
  const std::vector<Kollisionsfall> faelle = {
      {"one entry", 1, 0, false, {ausBlock}, 0},
      {"name directories at their bound, every entry one item", grenze, 0, false, {ausBlock}, 0},
      {"name directories one entry past it", grenze + 1, 0, true, {}, 0},
      {"name directories of two million entries", 2000000, 0, true, {}, 0},
      // Eight messages of four kinds, each earned by 5000 items: each shown once, as no kind earns more than a few;
      // the valid items are patched.
      {"eight messages, 5000 items each",
       0,
       grenze / 10,
       false,
       {meldung(erstes, "Style.common.ovl", erstesEnde), meldung(quadrate, "Style.common.ovl", quadrateEnde),
        meldung(bereich, "Style.common.ovl", blockEnde), ausBlock, meldung(erstes, "Style.unique.ovl", erstesEnde),
        meldung(quadrate, "Style.unique.ovl", quadrateEnde), meldung(bereich, "Style.unique.ovl", blockEnde),
        meldung(block, "Style.unique.ovl", blockEnde)},
       2},
  };
  for (const Kollisionsfall& f : faelle) {
    SCOPED_TRACE(f.name);
    patchtest::Spielordner s;
    const fs::path pfade[2] = {s.spiel / "Objects" / "Style.common.ovl", s.spiel / "Objects" / "Style.unique.ovl"};
    fs::create_directories(pfade[0].parent_path());
    PatchOvlDatei common, unique;
    common.Loader = {{"RCT3", "SceneryItem", 1, "sid"}};
    common.Bloecke[0] = {Tabelle};
    if (f.loch != 0) {
      common.Bloecke[2] = {""};
      common.Lochblock = PatchOvlDatei::Loch{2, 0, 12 * f.loch};
      unique.Bloecke[1] = {Sid(0, 2, 1)};
    } else {
      const auto c0 = static_cast<std::uint32_t>(Tabelle.size() + 12 * 10 * f.runden), u0 = c0 + 260;
      std::string namen;
      for (std::uint32_t r = 0; r < f.runden; ++r)
        for (const std::uint32_t basis : {c0, u0})
          for (const std::uint32_t daten : Strukturen(basis)) namen += testhilfe::Namenseintrag(0, daten);
      common.Bloecke[2] = {namen};
      common.Bloecke[4] = {Datenblock(c0)};
      unique.Bloecke[4] = {Datenblock(u0)};
    }
    common.LochSchreiben(pfade[0]);
    unique.LochSchreiben(pfade[1]);
    const std::uint64_t paar = fs::file_size(pfade[0]) + fs::file_size(pfade[1]);
    const testhilfe::Dateistand vorher[2] = {testhilfe::Dateistand(pfade[0]), testhilfe::Dateistand(pfade[1])};
    const auto bestand = testhilfe::Dateibestand(s.dir.pfad());
    const Namen nachrichten =
        f.nichtGeoeffnet ? Namen{"Info: Cannot open file '" + s.Anzeige("Objects/Style") + "'."} : f.nachrichten;
    // Header walks and pair copy read each file whole, the patch reads the help file's lists and both files once more;
    // it writes the help file and the files it changed. Each entry walked makes a few short texts (a message and
    // its key), which the address sanitizer keeps a while.
    const std::uint64_t texte = testhilfe::MitAdresssanitizer ? 2 * KiB * f.Eintraege() : 0;
    Messen(
        [&] {
          const std::uint64_t n = tools::CollisionAndTrashSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad,
                                                               tools::ModusKollision);
          return n == f.aenderungen && s.ui.Nachrichten() == nachrichten;
        },
        {6 * paar + MiB, 2 * paar + 64 * KiB, 3 * paar + 16 * MiB + texte});
    // No file is left behind beside the pair (its copies, the help file).
    EXPECT_EQ(testhilfe::Dateibestand(s.dir.pfad()), bestand);
    if (f.aenderungen == 0) {
      EXPECT_TRUE(vorher[0] == testhilfe::Dateistand(pfade[0]));
      EXPECT_TRUE(vorher[1] == testhilfe::Dateistand(pfade[1]));
      continue;
    }
    // Each file's valid item got a footprint of one square; nothing else changed.
    for (int t = 0; t < 2; ++t) {
      const std::string bytes = testhilfe::DateiLesenBinaer(pfade[t]);
      const PatchOvlDatei& d = t == 0 ? common : unique;
      const std::size_t stelle = d.BlockPosition(4, 0);
      std::string erwartet = d.Bytes();
      erwartet.replace(stelle, 52, Sid(0, 1, 1));
      EXPECT_TRUE(bytes == erwartet) << t;
    }
  }
}

}  // namespace
