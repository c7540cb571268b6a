// Collision and trash-can patch: the words written in the SceneryItem structures and their square records of
// hand-built Style pairs of every header version, the counts, the skipped pairs and structures, the messages,
// the checks that keep writes inside their blocks, the help file's end and the buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PatchTesthilfe.h"
#include "ovl/OvlLeser.h"
#include "support/AlsBenutzer.h"
#include "support/PatchOvlTestdatei.h"
#include "support/Speichermessung.h"
#include "tools/PatchKollision.h"
#include "tools/ToolsOvl.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::Le32;
using testhilfe::PatchOvlDatei;
using Namen = std::vector<std::string>;

const std::string Nachsatz = "\r\nSettings cannot be modified.";

struct Sid {
  std::uint32_t erstes = 0, x = 1, y = 1, bereich = 0, w40 = 0, w44 = 0, w48 = 0;
  std::string Bytes() const {
    return Le32(erstes) + Le32(0xA4) + Le32(0xA8) + Le32(0xAC) + Le32(x) + Le32(y) + Le32(bereich) + Le32(0xBC) +
           Le32(0xC0) + Le32(0xC4) + Le32(w40) + Le32(w44) + Le32(w48);
  }
};

std::string Quadrat(std::uint32_t flags, std::uint32_t w4, std::uint32_t w8, std::uint32_t w12, std::uint32_t w16) {
  return Le32(flags) + Le32(w4) + Le32(w8) + Le32(w12) + Le32(w16);
}

// String table: "Tree:sid" at 0, "Bench:sid" at 9, "Bench:anr" at 19, "Lamp:sid" at 29, "Other:anr" at 38.
const std::string Stringtabelle = std::string("Tree:sid\0Bench:sid\0Bench:anr\0Lamp:sid\0Other:anr\0", 48);

// A Style pair: the common file holds the string table and the name directory, the unique file the data block
// with the structures. `datenblock` gets the pair address of the data block's first byte.
struct StylePaar {
  std::uint32_t version = 1;
  bool loader = true;
  std::string strings = Stringtabelle;
  // Further entries behind the five, each naming the text at `weitererName` (one a test adds to `strings`) with
  // Tree's data.
  std::uint32_t weitere = 0;
  std::uint32_t weitererName = 0;

  std::uint32_t Eintragsgroesse() const { return version == 1 ? 12 : 16; }
  std::uint32_t Datenadresse() const {
    return static_cast<std::uint32_t>(strings.size()) + (5 + weitere) * Eintragsgroesse();
  }

  PatchOvlDatei Common() const {
    PatchOvlDatei d;
    d.HeaderOVLVersion = version;
    if (loader) d.Loader = {{"RCT3", "SceneryItem", 1, "sid"}};
    d.Loader.push_back({"FGDK", "Text", 2, "txt"});
    if (!strings.empty()) d.Bloecke[0] = {strings};
    const std::uint32_t D = Datenadresse();
    const std::uint32_t namen[5][2] = {{0, D + 0}, {9, D + 96}, {19, D + 96}, {29, D + 148}, {38, D + 0}};
    std::string verzeichnis;
    auto eintrag = [&](std::uint32_t name, std::uint32_t daten) {
      verzeichnis += Le32(name) + Le32(daten) + Le32(1);
      if (version != 1) verzeichnis += Le32(0xEE);
    };
    for (const auto& n : namen) eintrag(n[0], n[1]);
    for (std::uint32_t i = 0; i < weitere; ++i) eintrag(weitererName, D + 0);
    d.Bloecke[2] = {verzeichnis};
    d.Relocations = {4};
    return d;
  }
  PatchOvlDatei Unique(const std::string& daten) const {
    PatchOvlDatei d;
    d.HeaderOVLVersion = version;
    d.Bloecke[1] = {daten};
    d.Nachspann = std::string(20, '\x01');
    return d;
  }
};

// The data block: Tree (2 x 1 squares, area at 52, a word at 92 addressed by its first square), Bench at 96
// (protected by "Bench:anr"), Lamp at 148 (1 x 1, area at 200).
struct Daten {
  Sid tree, bench, lamp;
  std::string treeQuadrate, lampQuadrat;
  std::uint32_t wort92 = 0x77;
  std::string Bytes() const {
    return tree.Bytes() + treeQuadrate + Le32(wort92) + bench.Bytes() + lamp.Bytes() + lampQuadrat;
  }
};

Daten Ausgang(std::uint32_t D) {
  Daten d;
  d.tree = {0, 2, 1, D + 52, 5, 0, 0};
  d.bench = {0, 3, 1, 0, 0, 0, 0};
  d.lamp = {0, 1, 1, D + 200, 0, 0, 0};
  d.treeQuadrate = Quadrat(4, 1, 2, D + 92, 3) + Quadrat(8, 0, 0, 0, 0);
  d.lampQuadrat = Quadrat(5, 0, 5, 0, 0);
  return d;
}

// The data block after the collision patch: Tree's footprint and first square, Lamp's square; Bench, an animated
// ride's, as it was.
Daten NachKollision(std::uint32_t D) {
  Daten nachher = Ausgang(D);
  nachher.tree = {0, 1, 1, D + 52, 0, 0, 0};
  nachher.treeQuadrate = Quadrat(4, 0, 0, D + 92, 0) + Quadrat(8, 0, 0, 0, 0);
  nachher.wort92 = 0;
  nachher.lampQuadrat = Quadrat(5, 0, 0, 0, 0);
  return nachher;
}

void PaarSchreiben(const patchtest::Spielordner& s, const std::string& basis, const StylePaar& p, const Daten& d) {
  s.Schreiben(basis + ".common.ovl", p.Common().Bytes());
  s.Schreiben(basis + ".unique.ovl", p.Unique(d.Bytes()).Bytes());
}

std::uint64_t Lauf(patchtest::Spielordner& s, int modus) {
  return tools::CollisionAndTrashSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad, modus);
}

TEST(KollisionUndMuelleimer, KollisionSchreibtGenauDieGeplantenWorteInJederVersion) {
  for (const std::uint32_t version : {1u, 4u, 5u}) {
    patchtest::Spielordner s;
    StylePaar p;
    p.version = version;
    const std::uint32_t D = p.Datenadresse();
    PaarSchreiben(s, "Objects/Style", p, Ausgang(D));

    // Tree: footprint (1) and its first square (1); Bench is an animated ride's; Lamp: only its square (1).
    EXPECT_EQ(Lauf(s, tools::ModusKollision), 3u) << version;
    const Daten nachher = NachKollision(D);
    EXPECT_EQ(testhilfe::AlsHex(s.Lesen("Objects/Style.unique.ovl")),
              testhilfe::AlsHex(p.Unique(nachher.Bytes()).Bytes()))
        << version;
    EXPECT_EQ(s.Lesen("Objects/Style.common.ovl"), p.Common().Bytes()) << version;
    // Once more: nothing left to change.
    EXPECT_EQ(Lauf(s, tools::ModusKollision), 0u) << version;
    EXPECT_EQ(s.Lesen("Objects/Style.unique.ovl"), p.Unique(nachher.Bytes()).Bytes()) << version;
    EXPECT_TRUE(s.ui.Nachrichten().empty()) << version;
    // The help file is gone and the empty temp folder removed at the end of the folder.
    EXPECT_FALSE(fs::exists(s.dir.pfad() / "Temp")) << version;
  }
}

TEST(KollisionUndMuelleimer, MuelleimerSetztZweiBitsWoBitNullFrei) {
  patchtest::Spielordner s;
  StylePaar p;
  const std::uint32_t D = p.Datenadresse();
  PaarSchreiben(s, "Style", p, Ausgang(D));
  // Tree's squares 4 -> 7 and 8 -> 11; Lamp's 5 stays; no footprint changes in this mode.
  EXPECT_EQ(Lauf(s, tools::ModusMuelleimer), 2u);
  Daten nachher = Ausgang(D);
  nachher.treeQuadrate = Quadrat(7, 1, 2, D + 92, 3) + Quadrat(11, 0, 0, 0, 0);
  EXPECT_EQ(testhilfe::AlsHex(s.Lesen("Style.unique.ovl")), testhilfe::AlsHex(p.Unique(nachher.Bytes()).Bytes()));
  EXPECT_EQ(Lauf(s, tools::ModusMuelleimer), 0u);
  EXPECT_TRUE(s.ui.Nachrichten().empty());
}

TEST(KollisionUndMuelleimer, WelchePaareBearbeitetWerden) {
  patchtest::Spielordner s;
  StylePaar p;
  const std::uint32_t D = p.Datenadresse();
  const std::string vorher = p.Unique(Ausgang(D).Bytes()).Bytes();
  PaarSchreiben(s, "A/MyStyle", p, Ausgang(D));
  PaarSchreiben(s, "Bvanilla/Style", p, Ausgang(D));
  PaarSchreiben(s, "CVanilla/Style", p, Ausgang(D));
  PaarSchreiben(s, "D/Styles", p, Ausgang(D));        // ends in "Styles.common.ovl": not a Style pair
  PaarSchreiben(s, "E.x/Style", p, Ausgang(D));       // a folder with a dot is never visited
  s.Schreiben("F/mySTYLE.Common.OVL", p.Common().Bytes());
  s.Schreiben("F/mySTYLE.unique.ovl", vorher);
  StylePaar ohneLoader = p;
  ohneLoader.loader = false;
  PaarSchreiben(s, "G/Style", ohneLoader, Ausgang(D));

  EXPECT_EQ(Lauf(s, tools::ModusKollision), 9u);
  for (const char* geaendert : {"A/MyStyle.unique.ovl", "Bvanilla/Style.unique.ovl", "F/mySTYLE.unique.ovl"})
    EXPECT_NE(s.Lesen(geaendert), vorher) << geaendert;
  for (const char* gleich : {"CVanilla/Style.unique.ovl", "D/Styles.unique.ovl", "E.x/Style.unique.ovl",
                             "G/Style.unique.ovl"})
    EXPECT_EQ(s.Lesen(gleich), vorher) << gleich;
  EXPECT_TRUE(s.ui.Nachrichten().empty());
}

TEST(KollisionUndMuelleimer, StrukturfehlerMeldenUndLassenDieAnderenStrukturenNichtAus) {
  patchtest::Spielordner s;
  StylePaar p;
  const std::uint32_t D = p.Datenadresse();
  Daten d = Ausgang(D);
  d.tree.erstes = 1;
  d.lamp.y = 0;
  d.bench = d.lamp;  // Bench stays protected by "Bench:anr" and shows no message
  PaarSchreiben(s, "Style", p, d);
  EXPECT_EQ(Lauf(s, tools::ModusKollision), 0u);
  EXPECT_EQ(s.Lesen("Style.unique.ovl"), p.Unique(d.Bytes()).Bytes());
  EXPECT_EQ(s.ui.Nachrichten(),
            (Namen{"Error: First value in :SID-structure of file 'Style.unique.ovl' is not 0." + Nachsatz,
                   "Error: SquaresX or SquaresY in file 'Style.unique.ovl' is 0." + Nachsatz}));
}

TEST(KollisionUndMuelleimer, KopfpruefungenUndFehlendeDateienLassenDasPaarUnberuehrt) {
  struct Fall {
    const char* name;
    int datei;  // 0 common, 1 unique changed
    std::uint32_t version, headerVersion;
    std::string magie;
    std::string text;  // after the designation
  };
  const std::vector<Fall> faelle = {
      {"unique version", 1, 2, 0, "FGRK", "' is neither 1, 4 nor 5." + Nachsatz},
      {"common magic", 0, 1, 0, "FGRX", "'." + Nachsatz},
      {"unique header version", 1, 1, 2, "FGRK", "' is not 0." + Nachsatz},
  };
  const Namen vorne = {"Info: HeaderOVLVersion of file '", "Info: No 'FGRK' in file header '",
                       "Info: HeaderVersion of file '"};
  for (std::size_t i = 0; i < faelle.size(); ++i) {
    const Fall& f = faelle[i];
    patchtest::Spielordner s;
    StylePaar p;
    const Daten d = Ausgang(p.Datenadresse());
    PatchOvlDatei dateien[2] = {p.Common(), p.Unique(d.Bytes())};
    dateien[f.datei].HeaderOVLVersion = f.version;
    dateien[f.datei].HeaderVersion = f.headerVersion;
    dateien[f.datei].Magie = f.magie;
    s.Schreiben("Sub/Style.common.ovl", dateien[0].Bytes());
    s.Schreiben("Sub/Style.unique.ovl", dateien[1].Bytes());
    EXPECT_EQ(Lauf(s, tools::ModusKollision), 0u) << f.name;
    EXPECT_EQ(s.Lesen("Sub/Style.unique.ovl"), dateien[1].Bytes()) << f.name;
    EXPECT_EQ(s.ui.Nachrichten(), Namen{vorne[i] + s.Anzeige("Sub") + "\\Style" + f.text}) << f.name;
  }
  {
    patchtest::Spielordner s;
    s.Schreiben("Sub/ParkStyle.common.ovl", StylePaar{}.Common().Bytes());
    EXPECT_EQ(Lauf(s, tools::ModusMuelleimer), 0u);
    EXPECT_EQ(s.ui.Nachrichten(), Namen{"Info: Cannot open file '" + s.Anzeige("Sub") + "\\Style'."});
  }
}

TEST(KollisionUndMuelleimer, PaarOhneDeklarationenStopptSeinenOrdner) {
  patchtest::Spielordner s;
  StylePaar p;
  const std::uint32_t D = p.Datenadresse();
  const std::string vorher = p.Unique(Ausgang(D).Bytes()).Bytes();
  PaarSchreiben(s, "A/AStyle", p, Ausgang(D));
  StylePaar leer = p;
  leer.strings.clear();
  s.Schreiben("A/BStyle.common.ovl", leer.Common().Bytes());
  s.Schreiben("A/BStyle.unique.ovl", vorher);
  PaarSchreiben(s, "A/CStyle", p, Ausgang(D));
  PaarSchreiben(s, "A/Sub/Style", p, Ausgang(D));
  PaarSchreiben(s, "Z/Style", p, Ausgang(D));

  // A ends with 0 (AStyle stays changed but uncounted); Z counts its 3 changes.
  EXPECT_EQ(Lauf(s, tools::ModusKollision), 3u);
  EXPECT_NE(s.Lesen("A/AStyle.unique.ovl"), vorher);
  EXPECT_EQ(s.Lesen("A/CStyle.unique.ovl"), vorher);
  EXPECT_EQ(s.Lesen("A/Sub/Style.unique.ovl"), vorher);
  EXPECT_NE(s.Lesen("Z/Style.unique.ovl"), vorher);
  EXPECT_EQ(s.ui.Nachrichten(), Namen{"Error! '" + s.Anzeige("A") +
                                      "\\Style' includes no declarations. Probably an empty file?" + Nachsatz});
}

TEST(KollisionUndMuelleimer, SchreibtNieAusserhalbDesBlocksDerQuadrate) {
  // The square area would reach past the data block: the structure is left whole, with a message.
  {
    patchtest::Spielordner s;
    StylePaar p;
    const std::uint32_t D = p.Datenadresse();
    Daten d = Ausgang(D);
    d.lamp.x = 2;  // two squares of 20 bytes from 200, but the block ends at 220
    PaarSchreiben(s, "Style", p, d);
    EXPECT_EQ(Lauf(s, tools::ModusKollision), 2u);
    Daten nachher = d;
    nachher.tree = {0, 1, 1, D + 52, 0, 0, 0};
    nachher.treeQuadrate = Quadrat(4, 0, 0, D + 92, 0) + Quadrat(8, 0, 0, 0, 0);
    nachher.wort92 = 0;
    EXPECT_EQ(testhilfe::AlsHex(s.Lesen("Style.unique.ovl")), testhilfe::AlsHex(p.Unique(nachher.Bytes()).Bytes()));
    EXPECT_EQ(s.ui.Nachrichten(), Namen{"Error: KachelblockadeBereich of :SID-structure in file 'Style.unique.ovl' "
                                        "reaches past its block." + Nachsatz});
  }
  // A structure whose 52 bytes would reach past its block (Lamp moved to 196 of a 220-byte block).
  {
    patchtest::Spielordner s;
    StylePaar p;
    const std::uint32_t D = p.Datenadresse();
    Daten d = Ausgang(D);
    d.lampQuadrat.clear();
    d.lamp = {0, 3, 3, 0, 1, 1, 1};
    d.bench = {};
    const std::string daten = d.Bytes() + std::string(20, '\0');  // 220 bytes, Lamp's words end past them
    PatchOvlDatei common = p.Common();
    common.Bloecke[2][0].replace(3 * p.Eintragsgroesse() + 4, 4, Le32(D + 196));
    s.Schreiben("Style.common.ovl", common.Bytes());
    s.Schreiben("Style.unique.ovl", p.Unique(daten.substr(0, 220)).Bytes());
    Lauf(s, tools::ModusKollision);
    ASSERT_FALSE(s.ui.Nachrichten().empty());
    EXPECT_EQ(s.ui.Nachrichten().back(),
              "Error: :SID-structure in file 'Style.unique.ovl' reaches past its block." + Nachsatz);
    Daten nachher = d;
    nachher.tree = {0, 1, 1, D + 52, 0, 0, 0};
    nachher.treeQuadrate = Quadrat(4, 0, 0, D + 92, 0) + Quadrat(8, 0, 0, 0, 0);
    nachher.wort92 = 0;
    EXPECT_EQ(s.Lesen("Style.unique.ovl"), p.Unique((nachher.Bytes() + std::string(20, '\0')).substr(0, 220)).Bytes());
  }
  // A square's offset-12 word outside the block: the square is cleared, the addressed word is not written.
  {
    patchtest::Spielordner s;
    StylePaar p;
    const std::uint32_t D = p.Datenadresse();
    Daten d = Ausgang(D);
    d.treeQuadrate = Quadrat(4, 1, 2, 40, 3) + Quadrat(8, 0, 0, 0, 0);  // 40 lies in the string table
    PaarSchreiben(s, "Style", p, d);
    EXPECT_EQ(Lauf(s, tools::ModusKollision), 3u);
    Daten nachher = d;
    nachher.tree = {0, 1, 1, D + 52, 0, 0, 0};
    nachher.treeQuadrate = Quadrat(4, 0, 0, 40, 0) + Quadrat(8, 0, 0, 0, 0);
    nachher.lampQuadrat = Quadrat(5, 0, 0, 0, 0);
    EXPECT_EQ(testhilfe::AlsHex(s.Lesen("Style.unique.ovl")), testhilfe::AlsHex(p.Unique(nachher.Bytes()).Bytes()));
    EXPECT_EQ(s.Lesen("Style.common.ovl"), p.Common().Bytes());
    EXPECT_TRUE(s.ui.Nachrichten().empty());
  }
}

TEST(KollisionUndMuelleimer, KnoepfeFragenPruefenUndMeldenDieSumme) {
  struct Knopf {
    void (*klick)(tools::TForm5&, shell::TForm1&);
    const char* frage;
    const char* summe;
  };
  const Knopf knoepfe[] = {
      {tools::DeactivateCollisionButtonClick,
       "Deactivation of the collision settings will modify all your RCT3 scenery files and takes several minutes. "
       "Are you sure?",
       "Total collision settings deactivated: 3\r\nFiles patched: 1, files that could not be patched: 0."},
      {tools::ImproveTrashCanButtonClick,
       "Improvement of the trash can settings will modify all your CSO files and takes several minutes. Are you "
       "sure?",
       "Total trash can settings improved: 2\r\nFiles patched: 1, files that could not be patched: 0."},
  };
  for (const Knopf& k : knoepfe) {
    patchtest::Spielordner s;
    StylePaar p;
    PaarSchreiben(s, "Style", p, Ausgang(p.Datenadresse()));
    const std::string vorher = s.Lesen("Style.unique.ovl");
    s.ui.ErwarteJaNein(false);
    k.klick(s.form5, s.form1);
    EXPECT_EQ(s.Lesen("Style.unique.ovl"), vorher);
    s.form1.Daten.Optionen.RCT3Pfad.clear();
    s.ui.ErwarteJaNein(true);
    k.klick(s.form5, s.form1);
    s.form1.Daten.Optionen.RCT3Pfad = s.spiel.string();
    s.ui.ErwarteJaNein(true);
    k.klick(s.form5, s.form1);
    EXPECT_NE(s.Lesen("Style.unique.ovl"), vorher);
    EXPECT_EQ(s.ui.Nachrichten(), (Namen{"Error! RCT3 directory not found.\r\nMaybe the RCT3.exe-application path "
                                         "in the options is wrong?",
                                         k.summe}));
    ASSERT_FALSE(s.ui.Protokoll().empty());
    EXPECT_EQ(s.ui.Protokoll()[0].text, k.frage);
    EXPECT_EQ(s.ui.Protokoll()[0].titel, "Warning");
  }
}

}  // namespace

namespace {

TEST(KollisionUndMuelleimer, LinksAusDemSpielordnerHinausWerdenNieBearbeitet) {
  patchtest::Spielordner s;
  StylePaar p;
  const std::uint32_t D = p.Datenadresse();
  const std::string vorher = p.Unique(Ausgang(D).Bytes()).Bytes();
  testhilfe::TempVerzeichnis draussen;
  draussen.Datei("Set/Style.common.ovl", p.Common().Bytes());
  draussen.Datei("Set/Style.unique.ovl", vorher);
  draussen.Datei("Einzeln.unique.ovl", vorher);
  // A whole folder linked in from elsewhere, and a pair whose unique file is a link to a file elsewhere.
  fs::create_directory_symlink(draussen.pfad() / "Set", s.spiel / "Fremd");
  s.Schreiben("A/Style.common.ovl", p.Common().Bytes());
  fs::create_symlink(draussen.pfad() / "Einzeln.unique.ovl", s.spiel / "A" / "Style.unique.ovl");

  EXPECT_EQ(Lauf(s, tools::ModusKollision), 0u);
  EXPECT_EQ(testhilfe::DateiLesenBinaer(draussen.pfad() / "Set" / "Style.unique.ovl"), vorher);
  EXPECT_EQ(testhilfe::DateiLesenBinaer(draussen.pfad() / "Einzeln.unique.ovl"), vorher);
  EXPECT_EQ(s.ui.Nachrichten(), Namen{"Info: Cannot open file '" + s.Anzeige("A/Style") + "'."});
}

// A file of a pair larger than any the game holds (a hole of 3 GiB behind the unique file's contents) is reported
// as a file that cannot be opened: it is neither copied into the help file nor read, and stays as it is.
TEST(KollisionUndMuelleimer, EineDateiGroesserAlsJedeDesSpielsWirdNichtGelesen) {
  patchtest::Spielordner s;
  StylePaar p;
  PaarSchreiben(s, "Objects/Style", p, Ausgang(p.Datenadresse()));
  const std::uintmax_t gross = std::uintmax_t{3} << 30;
  fs::resize_file(s.spiel / "Objects" / "Style.unique.ovl", gross);
  EXPECT_EQ(Lauf(s, tools::ModusKollision), 0u);
  EXPECT_EQ(s.ui.Nachrichten(), Namen{"Info: Cannot open file '" + s.Anzeige("Objects/Style") + "'."});
  EXPECT_EQ(fs::file_size(s.spiel / "Objects" / "Style.unique.ovl"), gross);
}

// Writes the version-1 file `datei` with its block `nr` of file type `typ` (an empty block in `datei`) claiming
// `groesse` bytes that the written file leaves as a hole: the bytes behind the block follow the hole.
void MitLochblockSchreiben(const fs::path& pfad, const PatchOvlDatei& datei, int typ, std::size_t nr,
                           std::uint32_t groesse) {
  const std::string bytes = datei.Bytes();
  const std::size_t block = datei.BlockPosition(typ, nr);
  testhilfe::DateiSchreibenBinaer(pfad, bytes.substr(0, block - 4) + Le32(groesse));
  fs::resize_file(pfad, block + std::uintmax_t{groesse});
  std::ofstream(pfad, std::ios::binary | std::ios::app) << bytes.substr(block);
}

// A pair whose common file claims a string table beyond the bound of the tools' string texts, or whose blocks
// together claim more than the bound of a pair address space, is reported as a file that cannot be opened and left
// as it is, before any of its blocks is copied or its files are read.
TEST(KollisionUndMuelleimer, EinPaarUeberDenGrenzenWirdNichtGelesenUndBleibtUnveraendert) {
  const StylePaar p;
  const std::uint32_t D = p.Datenadresse();
  const PatchOvlDatei common = p.Common();
  const PatchOvlDatei unique = p.Unique(Ausgang(D).Bytes());
  const std::uint64_t gehalten = p.strings.size() + common.Bloecke[2][0].size() + unique.Bloecke[1][0].size();
  const std::uint32_t haelfte = static_cast<std::uint32_t>(ovl::PaaradressraumHoechstgroesse / 2);
  struct Fall {
    const char* name;
    std::uint32_t tabelle;  // claimed by the common file's string table (0: the real one)
    std::uint32_t commonLoch, uniqueLoch;  // claimed by one more block at the end of each file
  };
  const std::vector<Fall> faelle = {
      {"a string table one byte over its bound", ovl::OvlStringtabelleHoechstgroesse + 1, 0, 0},
      {"a unique block of 1 GiB", 0, 0, 1u << 30},
      {"one byte over together", 0, haelfte,
       static_cast<std::uint32_t>(ovl::PaaradressraumHoechstgroesse + 1 - gehalten - haelfte)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    patchtest::Spielordner s;
    const fs::path pfade[2] = {s.spiel / "Objects" / "Style.common.ovl", s.spiel / "Objects" / "Style.unique.ovl"};
    fs::create_directories(s.spiel / "Objects");
    PatchOvlDatei c = common, u = unique;
    if (f.tabelle != 0) {
      c.Bloecke[0] = {""};
      MitLochblockSchreiben(pfade[0], c, 0, 0, f.tabelle);
    } else {
      c.Bloecke[8].emplace_back();
      MitLochblockSchreiben(pfade[0], c, 8, 0, f.commonLoch);
    }
    u.Bloecke[8].emplace_back();
    MitLochblockSchreiben(pfade[1], u, 8, 0, f.uniqueLoch);
    std::uint64_t groesse[2], belegt[2];
    for (int t = 0; t < 2; ++t) {
      groesse[t] = fs::file_size(pfade[t]);
      belegt[t] = testhilfe::BelegteBytes(pfade[t]);
    }
    const auto lauf = testhilfe::MitSpeichermessung([&] {
      return long{Lauf(s, tools::ModusKollision) == 0 &&
                  s.ui.Nachrichten() == Namen{"Info: Cannot open file '" + s.Anzeige("Objects") + "\\Style'."}};
    });
    ASSERT_TRUE(lauf);
    EXPECT_EQ(lauf->Ergebnis, 1);
    // A file of up to 64 MiB is read whole for its header walk, a larger one as it goes.
    EXPECT_LT(lauf->ZuwachsKiB, 64 * 1024);
    for (int t = 0; t < 2; ++t) {
      EXPECT_EQ(fs::file_size(pfade[t]), groesse[t]);
      EXPECT_EQ(testhilfe::BelegteBytes(pfade[t]), belegt[t]);  // never written back, the hole still a hole
    }
    EXPECT_FALSE(fs::exists(s.dir.pfad() / "Temp"));
  }
}

// Many scenery items named by one text: at the length a structure name may have, the pair is patched as without
// them; one of 1 MiB is no name, and the pair is reported as a file that cannot be opened and left as it is, before
// any name is hashed or copied.
TEST(KollisionUndMuelleimer, EinNameLaengerAlsEinStrukturnameLaesstDasPaarUnveraendert) {
  for (const std::uint32_t laenge : {std::uint32_t{ovl::OvlStrukturnameHoechstlaenge}, 1u << 20}) {
    SCOPED_TRACE(laenge);
    patchtest::Spielordner s;
    StylePaar p;
    p.weitererName = static_cast<std::uint32_t>(p.strings.size());
    p.strings += std::string(laenge - 4, 'x') + ":sid" + '\0';
    p.weitere = 256;
    const std::uint32_t D = p.Datenadresse();
    PaarSchreiben(s, "Objects/Style", p, Ausgang(D));
    const std::string common = s.Lesen("Objects/Style.common.ovl");
    const std::string unique = s.Lesen("Objects/Style.unique.ovl");
    if (laenge == ovl::OvlStrukturnameHoechstlaenge) {
      EXPECT_EQ(Lauf(s, tools::ModusKollision), 3u);
      EXPECT_TRUE(s.ui.Nachrichten().empty());
      EXPECT_EQ(s.Lesen("Objects/Style.unique.ovl"), p.Unique(NachKollision(D).Bytes()).Bytes());
      continue;
    }
    EXPECT_EQ(Lauf(s, tools::ModusKollision), 0u);
    EXPECT_EQ(s.ui.Nachrichten(), Namen{"Info: Cannot open file '" + s.Anzeige("Objects/Style") + "'."});
    EXPECT_EQ(s.Lesen("Objects/Style.common.ovl"), common);
    EXPECT_EQ(s.Lesen("Objects/Style.unique.ovl"), unique);
  }
}

}  // namespace

namespace {

// Each file of a pair is written back whole or not at all; every file that could not be written is named, its
// changes are not counted, and the button's total says how many files were patched and how many were not.
using testhilfe::AlsGewoehnlicherBenutzer;

// Two Style pairs in one folder each; the second one's unique file is read-only.
TEST(KollisionUndMuelleimer, SchreibgeschuetzteDateiBleibtGanzUndWirdGemeldet) {
  patchtest::Spielordner s;
  StylePaar p;
  const std::uint32_t D = p.Datenadresse();
  PaarSchreiben(s, "A/Style", p, Ausgang(D));
  PaarSchreiben(s, "B/Style", p, Ausgang(D));
  const std::string vorher = s.Lesen("B/Style.unique.ovl");
  fs::permissions(s.dir.pfad(), fs::perms::all);
  for (const char* ordner : {"RCT3", "RCT3/A", "RCT3/B"}) fs::permissions(s.dir.pfad() / ordner, fs::perms::all);
  for (const char* datei : {"A/Style.common.ovl", "A/Style.unique.ovl", "B/Style.common.ovl"})
    fs::permissions(s.spiel / datei, fs::perms::all);
  fs::permissions(s.spiel / "B/Style.unique.ovl",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  const bool wieErwartet = AlsGewoehnlicherBenutzer([&] {
    s.ui.ErwarteJaNein(true);
    tools::DeactivateCollisionButtonClick(s.form5, s.form1);
    const Namen erwartet{"Error: Cannot write file '" + s.Anzeige("B/Style.unique.ovl") + "'." + Nachsatz,
                         "Total collision settings deactivated: 3\r\nFiles patched: 1, files that could not be "
                         "patched: 1."};
    const bool gut = s.ui.Nachrichten() == erwartet && s.Lesen("B/Style.unique.ovl") == vorher &&
                     s.Lesen("A/Style.unique.ovl") != vorher;
    if (!gut)
      for (const std::string& m : s.ui.Nachrichten()) std::fprintf(stderr, "message: %s\n", m.c_str());
    return gut;
  });
  EXPECT_TRUE(wieErwartet);
  EXPECT_EQ(s.Lesen("B/Style.unique.ovl"), vorher);
  EXPECT_EQ(fs::status(s.spiel / "B/Style.unique.ovl").permissions() & fs::perms::owner_write, fs::perms::none);
}

// A write cut short by the file-size limit: the structure must not end up with SquaresX = 1 but its old SquaresY
// (collision mode, limit inside Tree's footprint), nor with the first square's flags changed and the second's not
// (trash-can mode, limit inside Tree's second square).
TEST(KollisionUndMuelleimer, AbgebrochenesSchreibenLaesstKeineHalbGepatchteStruktur) {
  for (const auto& [modus, versatz] : {std::pair{tools::ModusKollision, 18u}, std::pair{tools::ModusMuelleimer, 74u}}) {
    patchtest::Spielordner s;
    StylePaar p;
    const std::uint32_t D = p.Datenadresse();
    // A long reference in the unique file's header puts its structures beyond the help file's size, so the
    // limit lets the help file be written.
    PatchOvlDatei unique = p.Unique(Ausgang(D).Bytes());
    unique.Referenzen = {std::string(600, 'r')};
    s.Schreiben("Style.common.ovl", p.Common().Bytes());
    const std::string vorher = unique.Bytes();
    s.Schreiben("Style.unique.ovl", vorher);
    const std::size_t grenze = unique.BlockPosition(1, 0, versatz);
    tools::Patchzaehler zaehler;
    std::uint64_t summe = 0;
    {
      patchtest::Dateigroessengrenze g(grenze);
      summe = tools::CollisionAndTrashSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad, modus, &zaehler);
    }
    EXPECT_EQ(summe, 0u) << modus;
    EXPECT_EQ(zaehler.Gepatcht, 0u) << modus;
    EXPECT_EQ(zaehler.NichtGepatcht, 1u) << modus;
    EXPECT_EQ(testhilfe::AlsHex(s.Lesen("Style.unique.ovl")), testhilfe::AlsHex(vorher)) << modus;
    EXPECT_EQ(s.ui.Nachrichten(),
              Namen{"Error: Cannot write file '" + s.Anzeige("Style.unique.ovl") + "'." + Nachsatz})
        << modus;
    // Nothing was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(s.spiel), fs::directory_iterator()), 2) << modus;
  }
}

// The help file cannot be made (a file stands where the temp folder should be): the pair is not touched and the
// user is told why.
TEST(KollisionUndMuelleimer, HilfsdateiNichtSchreibbarWirdGemeldet) {
  patchtest::Spielordner s;
  StylePaar p;
  PaarSchreiben(s, "Style", p, Ausgang(p.Datenadresse()));
  const std::string vorher = s.Lesen("Style.unique.ovl");
  testhilfe::DateiSchreibenBinaer(s.dir.pfad() / "Temp", "no folder");
  EXPECT_EQ(Lauf(s, tools::ModusKollision), 0u);
  EXPECT_EQ(s.Lesen("Style.unique.ovl"), vorher);
  EXPECT_EQ(s.ui.Nachrichten(), Namen{"Error: Cannot write the help file '" +
                                      tools::HilfsdateiPfad(s.form1.Daten.Optionen.TempOrdner) + "'." + Nachsatz});
}

// A pair whose two files have different header layouts, patched end to end: the name directory of the common
// file, the structures in the unique file, each mapped through its own file's layout.
TEST(KollisionUndMuelleimer, PaarMitGemischtenVersionenWirdGanzGepatcht) {
  for (const auto& [common, unique] : {std::pair{1u, 4u}, std::pair{5u, 1u}}) {
    patchtest::Spielordner s;
    StylePaar c;
    c.version = common;
    StylePaar u;
    u.version = unique;
    // Pair addresses follow the common file's name directory, whatever layout the unique file has.
    const std::uint32_t D = c.Datenadresse();
    s.Schreiben("Style.common.ovl", c.Common().Bytes());
    s.Schreiben("Style.unique.ovl", u.Unique(Ausgang(D).Bytes()).Bytes());

    EXPECT_EQ(Lauf(s, tools::ModusKollision), 3u) << common << "/" << unique;
    Daten nachher = Ausgang(D);
    nachher.tree = {0, 1, 1, D + 52, 0, 0, 0};
    nachher.treeQuadrate = Quadrat(4, 0, 0, D + 92, 0) + Quadrat(8, 0, 0, 0, 0);
    nachher.wort92 = 0;
    nachher.lampQuadrat = Quadrat(5, 0, 0, 0, 0);
    EXPECT_EQ(testhilfe::AlsHex(s.Lesen("Style.unique.ovl")), testhilfe::AlsHex(u.Unique(nachher.Bytes()).Bytes()))
        << common << "/" << unique;
    EXPECT_EQ(s.Lesen("Style.common.ovl"), c.Common().Bytes());
    EXPECT_TRUE(s.ui.Nachrichten().empty());
  }
}

}  // namespace

namespace {

// A structure in the common file whose squares lie in the unique file: when the unique file cannot be written,
// the common file is not changed either, so the structure is never left with a new footprint and old squares.
TEST(KollisionUndMuelleimer, StrukturUndQuadrateInZweiDateienAllesOderNichts) {
  patchtest::Spielordner s;
  const std::string strings("Tree:sid\0", 9);
  const std::uint32_t sid = 9, verzeichnis = sid + 52, quadrate = verzeichnis + 12;
  PatchOvlDatei common;
  common.Loader = {{"RCT3", "SceneryItem", 1, "sid"}};
  common.Bloecke[0] = {strings};
  common.Bloecke[1] = {Sid{0, 2, 1, quadrate, 5, 0, 0}.Bytes()};
  common.Bloecke[2] = {Le32(0) + Le32(sid) + Le32(1)};
  PatchOvlDatei unique;
  unique.Bloecke[1] = {Quadrat(4, 1, 2, 0, 3) + Quadrat(8, 0, 0, 0, 0)};
  s.Schreiben("Style.common.ovl", common.Bytes());
  s.Schreiben("Style.unique.ovl", unique.Bytes());
  fs::permissions(s.dir.pfad(), fs::perms::all);
  fs::permissions(s.spiel, fs::perms::all);
  fs::permissions(s.spiel / "Style.common.ovl", fs::perms::all);
  fs::permissions(s.spiel / "Style.unique.ovl", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  const bool wieErwartet = AlsGewoehnlicherBenutzer([&] {
    tools::Patchzaehler zaehler;
    const std::uint64_t summe =
        tools::CollisionAndTrashSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad, tools::ModusKollision, &zaehler);
    return summe == 0 && zaehler.Gepatcht == 0 && zaehler.NichtGepatcht == 2 &&
           s.ui.Nachrichten() == Namen{"Error: Cannot write file '" + s.Anzeige("Style.unique.ovl") + "'." + Nachsatz};
  });
  EXPECT_TRUE(wieErwartet);
  EXPECT_EQ(s.Lesen("Style.common.ovl"), common.Bytes());
  EXPECT_EQ(s.Lesen("Style.unique.ovl"), unique.Bytes());
  EXPECT_EQ(std::distance(fs::directory_iterator(s.spiel), fs::directory_iterator()), 2);

  // Writable again: both files change in one run, and the common file keeps its permissions.
  fs::permissions(s.spiel / "Style.unique.ovl", fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(s.spiel / "Style.common.ovl", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(tools::CollisionAndTrashSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad, tools::ModusKollision), 2u);
  common.Bloecke[1] = {Sid{0, 1, 1, quadrate, 0, 0, 0}.Bytes()};
  unique.Bloecke[1] = {Quadrat(4, 0, 0, 0, 0) + Quadrat(8, 0, 0, 0, 0)};
  EXPECT_EQ(testhilfe::AlsHex(s.Lesen("Style.common.ovl")), testhilfe::AlsHex(common.Bytes()));
  EXPECT_EQ(testhilfe::AlsHex(s.Lesen("Style.unique.ovl")), testhilfe::AlsHex(unique.Bytes()));
  EXPECT_EQ(fs::status(s.spiel / "Style.common.ovl").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
