// Installing prepared folders from the install tab: the kind test of a "QBV_" folder, the section list of a
// track type, and the copies with their messages. The .ovl files are written byte by byte by the test helper.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "InstallTesthilfe.h"
#include "install/Install.h"
#include "support/Lesemessung.h"
#include "support/OvlTestpaar.h"
#include "support/Schreibzaehler.h"

namespace {

using installtest::fs::path;
using testhilfe::OvlTestdatei;

// `groesse` bytes of filler with `typ` at `i` and `tag` at i + abstand.
std::string MitSignatur(std::size_t groesse, std::size_t i, const std::string& typ, std::size_t abstand,
                        const std::string& tag) {
  std::string bytes(groesse, 'x');
  bytes.replace(i, typ.size(), typ);
  bytes.replace(i + abstand, tag.size(), tag);
  return bytes;
}

TEST(OrdnerArtPruefung, LooksForTheRideAndThenTheCarSignatureInItsWindow) {
  using install::OrdnerArt;
  struct Fall {
    const char* beschreibung;
    std::string bytes;
    OrdnerArt erwartet;
  };
  const Fall faelle[] = {
      {"1024 bytes, last offset 998", MitSignatur(1024, 998, "TrackedRide", 17, "trr"), OrdnerArt::Bahn},
      {"1024 bytes, offset 999 is outside", MitSignatur(1024, 999, "TrackedRide", 17, "trr"), OrdnerArt::Keine},
      {"1025 bytes, last offset 999", MitSignatur(1025, 999, "TrackedRide", 17, "trr"), OrdnerArt::Bahn},
      {"long file, offset 1000 is outside", MitSignatur(5000, 1000, "TrackedRide", 17, "trr"), OrdnerArt::Keine},
      {"26 bytes, offset 0", MitSignatur(26, 0, "TrackedRide", 17, "trr"), OrdnerArt::Bahn},
      {"25 bytes are not searched", MitSignatur(25, 0, "TrackedRide", 14, "trr"), OrdnerArt::Keine},
      {"car", MitSignatur(200, 40, "RideTrain", 15, "rit"), OrdnerArt::Wagen},
      {"car at the last offset", MitSignatur(1024, 998, "RideTrain", 15, "rit"), OrdnerArt::Wagen},
      {"tag at the wrong distance", MitSignatur(200, 40, "TrackedRide", 16, "trr"), OrdnerArt::Keine},
      {"case matters", MitSignatur(200, 40, "TrackedRide", 17, "TRR"), OrdnerArt::Keine},
      {"the ride is looked for first", MitSignatur(300, 200, "TrackedRide", 17, "trr").replace(10, 9, "RideTrain")
                                           .replace(25, 3, "rit"), OrdnerArt::Bahn},
  };
  for (const Fall& fall : faelle) {
    EXPECT_EQ(install::OrdnerArtPruefung(fall.bytes, fall.bytes.size()), fall.erwartet) << fall.beschreibung;
  }
  // The ride's loader entry as a builder writes it.
  OvlTestdatei unique;
  unique.Referenzen = {"Ein Verweis"};
  unique.Loader = {{"FGDK", "Symbol", 0, "sym"}, {"FGDK", "TrackedRide", 1, "trr"}};
  const std::string bytes = unique.Bytes();
  EXPECT_EQ(install::OrdnerArtPruefung(bytes, bytes.size()), OrdnerArt::Bahn);
}

class TrackSectionListeTest : public ::testing::Test {
 protected:
  static OvlTestdatei Common(const std::string& tabelle) {
    OvlTestdatei datei;
    datei.Referenzen = {"Texture", "x"};
    datei.Loader = {{"FGDK", "TrackSection", 1, "tks"}, {"FGDK", "Spline", 1, "spl"}};
    datei.Bloecke[0] = {tabelle, std::string("Z:tks\0", 6)};  // the second block is no string table
    datei.Bloecke[2] = {std::string(12, '\0')};
    return datei;
  }
  install::TrackSectionListe Lesen(const std::string& bytes) {
    return install::TrackSectionListeLesen(testhilfe::DateiSchreibenBinaer(temp.pfad() / "T.common.ovl", bytes).string());
  }
  testhilfe::TempVerzeichnis temp;
};

TEST_F(TrackSectionListeTest, NamesEndingInTheSectionTagInTableOrder) {
  using E = install::TrackSectionListe::Ergebnis;
  const std::string tabelle = std::string("TrackQBV_X:trt\0Gerade:tks\0Kurve.L:tks\0Gerade:svd\0:tks\0x:TKS\0", 56);
  auto liste = Lesen(Common(tabelle).Bytes());
  EXPECT_EQ(liste.ergebnis, E::Gelesen);
  EXPECT_EQ(liste.namen, (std::vector<std::string>{"Gerade", "Kurve.L", ""}));

  liste = Lesen(Common(std::string()).Bytes());
  EXPECT_EQ(liste.ergebnis, E::Gelesen);
  EXPECT_TRUE(liste.namen.empty());

  // A file that ends exactly where its table ends holds the whole table.
  const std::string ganz = std::string("TrackQBV_X:trt\0Gerade:tks\0Kurve.L:tks\0", 38);
  const std::string voll = Common(ganz).Bytes();
  const std::size_t tabellenAnfang = voll.find("TrackQBV_X");
  liste = Lesen(voll.substr(0, tabellenAnfang + ganz.size()));
  EXPECT_EQ(liste.ergebnis, E::Gelesen);
  EXPECT_EQ(liste.namen, (std::vector<std::string>{"Gerade", "Kurve.L"}));

  // Cut inside the table (after a complete name, inside a name, one byte short), before the table's size, in the
  // loader table, in the version: no list, the names behind the cut would be left out.
  for (const std::size_t laenge : {tabellenAnfang + 26, tabellenAnfang + 30, tabellenAnfang + ganz.size() - 1,
                                   tabellenAnfang - 2, std::size_t{30}, std::size_t{10}}) {
    EXPECT_EQ(Lesen(voll.substr(0, laenge)).ergebnis, E::NichtVersion1) << laenge;
  }
  OvlTestdatei version2 = Common(tabelle);
  version2.HeaderOVLVersion = 2;
  EXPECT_EQ(Lesen(version2.Bytes()).ergebnis, E::NichtVersion1);
  EXPECT_EQ(install::TrackSectionListeLesen(temp.text() + "/fehlt.common.ovl").ergebnis, E::NichtGeoeffnet);
}

// The names "S0" .. "S<n-1>", each with the section tag and its 0.
std::string Sektionstabelle(std::size_t n) {
  std::string tabelle;
  for (std::size_t i = 0; i < n; ++i) tabelle += "S" + std::to_string(i) + ":tks" + '\0';
  return tabelle;
}

// The list holds 5000 names; a file that names one more is refused without a list, also when it names a
// million (the read ends at the 5001st name).
TEST_F(TrackSectionListeTest, AtMost5000Names) {
  using E = install::TrackSectionListe::Ergebnis;
  auto liste = Lesen(Common(Sektionstabelle(5000)).Bytes());
  EXPECT_EQ(liste.ergebnis, E::Gelesen);
  ASSERT_EQ(liste.namen.size(), 5000u);
  EXPECT_EQ(liste.namen.front(), "S0");
  EXPECT_EQ(liste.namen.back(), "S4999");
  for (const std::size_t n : {std::size_t{5001}, std::size_t{1000000}}) {
    liste = Lesen(Common(Sektionstabelle(n)).Bytes());
    EXPECT_EQ(liste.ergebnis, E::ZuVieleAbschnitte) << n;
    EXPECT_TRUE(liste.namen.empty()) << n;
  }
  // Strings without the tag do not count.
  liste = Lesen(Common(Sektionstabelle(5000) + std::string(20000, '\0') + "x:trt" + '\0').Bytes());
  EXPECT_EQ(liste.ergebnis, E::Gelesen);
  EXPECT_EQ(liste.namen.size(), 5000u);
}

// Strings are read in steps: a tag that straddles two steps is found, and of a string longer than any file name
// only its first 4096 bytes are kept (such a name names no file, cut or not). After 50000 strings, more than any
// builder writes, the walk ends as at the end of the table.
TEST_F(TrackSectionListeTest, LongStringsAndLongTables) {
  using E = install::TrackSectionListe::Ergebnis;
  const std::string lang = std::string(70000, 'L') + ":tks" + '\0';
  const std::string mitLang = Common("A:tks" + std::string(1, '\0') + lang + "B:tks" + '\0').Bytes();
  auto liste = Lesen(mitLang);
  EXPECT_EQ(liste.ergebnis, E::Gelesen);
  EXPECT_EQ(liste.namen, (std::vector<std::string>{"A", std::string(4096, 'L'), "B"}));
  // Just past the kept bytes, the tag is still no part of the name.
  liste = Lesen(Common(std::string(4094, 'M') + ":tks" + '\0').Bytes());
  EXPECT_EQ(liste.namen, (std::vector<std::string>{std::string(4094, 'M')}));

  // The tag's four bytes on both sides of the first step of 65536 bytes from the table's start.
  for (std::size_t davor = 1; davor <= 3; ++davor) {
    const std::string name(65536 - davor, 'K');
    liste = Lesen(Common(name + ":tks" + '\0' + "C:tks" + '\0').Bytes());
    EXPECT_EQ(liste.namen, (std::vector<std::string>{name.substr(0, 4096), "C"})) << davor;
  }
  // The same on both sides of the steps at 64 and 128 KiB from the file's start.
  const std::size_t tabellenAnfang = Common("#").Bytes().find('#');
  for (const std::size_t schritt : {std::size_t{65536}, std::size_t{131072}}) {
    for (std::size_t davor = 1; davor <= 3; ++davor) {
      const std::string name(schritt - davor - tabellenAnfang, 'J');
      liste = Lesen(Common(name + ":tks" + '\0' + "C:tks" + '\0').Bytes());
      EXPECT_EQ(liste.namen, (std::vector<std::string>{name.substr(0, 4096), "C"})) << schritt << " " << davor;
    }
  }
  const std::string leer = Common(std::string(49999, '\0') + "D:tks" + '\0' + "E:tks" + '\0').Bytes();
  liste = Lesen(leer);
  EXPECT_EQ(liste.ergebnis, E::Gelesen);
  EXPECT_EQ(liste.namen, (std::vector<std::string>{"D"}));
}

// A track type's common file is taken with up to 64 references and 64 loaders (the builders write none and three
// there, and no more than three and seven in any file): a longer list, which the file holds, is no builder's, and
// the file is refused for that bound, not as one of another version.
TEST_F(TrackSectionListeTest, ReferenceAndLoaderListsLongerThanAnyBuilderWritesAreRefusedForTheBound) {
  using E = install::TrackSectionListe::Ergebnis;
  for (const std::size_t n : {std::size_t{64}, std::size_t{65}}) {
    OvlTestdatei referenzen = Common(std::string("A:tks") + '\0');
    referenzen.Referenzen.assign(n, "Texture");
    OvlTestdatei loader = Common(std::string("A:tks") + '\0');
    loader.Loader.assign(n, {"FGDK", "TrackSection", 1, "tks"});
    for (const OvlTestdatei* datei : {&referenzen, &loader}) {
      const auto liste = Lesen(datei->Bytes());
      EXPECT_EQ(liste.ergebnis, n == 64 ? E::Gelesen : E::KopflisteZuLang) << n;
      EXPECT_EQ(liste.namen, n == 64 ? std::vector<std::string>{"A"} : std::vector<std::string>{}) << n;
    }
  }
}

// A reference or loader count of 0xFFFFFFFF cannot fit in a file of 16 or 256 MiB, here a hole behind the count:
// the file is refused as no version-1 file before the hole is read.
TEST_F(TrackSectionListeTest, ACountTheFileCannotHoldIsRefusedBeforeTheRestIsRead) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  using installtest::Kopfliste;
  for (const Kopfliste kopfliste : {Kopfliste::Referenzen, Kopfliste::Loader}) {
    for (const std::uintmax_t groesse : {std::uintmax_t{16} << 20, std::uintmax_t{256} << 20}) {
      SCOPED_TRACE(::testing::Message() << (kopfliste == Kopfliste::Loader ? "loaders, " : "references, ") << groesse);
      const path pfad = temp.pfad() / "Loch.common.ovl";
      installtest::KopfMitLoch(pfad, kopfliste, 0xFFFFFFFF, groesse);
      const std::optional<std::uint64_t> vorher = testhilfe::GeleseneBytes();
      ASSERT_TRUE(vorher.has_value());
      EXPECT_EQ(install::TrackSectionListeLesen(pfad.string()).ergebnis,
                install::TrackSectionListe::Ergebnis::NichtVersion1);
      EXPECT_LT(*testhilfe::GeleseneBytes() - *vorher, std::uint64_t{1} << 20);
    }
  }
}

using installtest::OrdnerInstallationTest;

const std::set<std::string> Texturen = {"Texture.common.ovl", "Texture.unique.ovl", "Textures.common.ovl",
                                        "Textures.unique.ovl", "CustomLogo.common.ovl", "CustomLogo.unique.ovl"};

TEST_F(OrdnerInstallationTest, ARideAndACarSetGoToTheirFoldersWithTheirFiles) {
  SpielordnerAnlegen();
  Vorbereitet("QBV_Test", "common der Bahn", Unique("TrackedRide", "trr"), Texturen);
  Vorbereitet("QBV_Wagen", "common des Wagens", Unique("RideTrain", "rit"), Texturen);
  Fenster();
  Installieren("QBV_Test");
  EXPECT_EQ(Inhalt(Tracks() / "QBV_Test"), (std::set<std::string>{"QBV_Test.common.ovl", "QBV_Test.unique.ovl"}));
  EXPECT_EQ(Lesen(Tracks() / "QBV_Test" / "QBV_Test.common.ovl"), "common der Bahn");
  Installieren("QBV_Wagen");
  std::set<std::string> wagen = Texturen;
  wagen.insert({"QBV_Wagen.common.ovl", "QBV_Wagen.unique.ovl"});
  EXPECT_EQ(Inhalt(Cars() / "QBV_Wagen"), wagen);
  EXPECT_EQ(ui.Nachrichten(),
            (std::vector<std::string>{"Alles okay! Die ausgewählte QBV-Bahn wurde erfolgreich in RCT3 installiert.",
                                      "Alles okay! Der ausgewählte QBV-Wagen wurde erfolgreich in RCT3 installiert."}));
  EXPECT_FALSE(installtest::fs::exists(Cars() / "QBV_Test"));
}

TEST_F(OrdnerInstallationTest, ATrackTypeCopiesItsSectionsThenItsPairThenItsTextures) {
  SpielordnerAnlegen();
  Vorbereitet("TrackQBV_T", TrackCommon({"Gerade", "Kurve"}), "unique",
              {"Gerade_data.common.ovl", "Gerade_data.unique.ovl", "Kurve_data.common.ovl", "Kurve_data.unique.ovl",
               "Texture.common.ovl", "Textures.unique.ovl", "CustomLogo.common.ovl", "Fremd_data.common.ovl"});
  Vorbereitet("TrackQBV_Leer", TrackCommon({}), "unique", {"Texture.unique.ovl"});
  Fenster(1);
  Installieren("TrackQBV_T");
  EXPECT_EQ(Inhalt(Tracks() / "TrackQBV_T"),
            (std::set<std::string>{"TrackQBV_T.common.ovl", "TrackQBV_T.unique.ovl", "Gerade_data.common.ovl",
                                   "Gerade_data.unique.ovl", "Kurve_data.common.ovl", "Kurve_data.unique.ovl",
                                   "Texture.common.ovl", "Textures.unique.ovl"}));
  Installieren("TrackQBV_Leer");
  EXPECT_EQ(Inhalt(Tracks() / "TrackQBV_Leer"),
            (std::set<std::string>{"TrackQBV_Leer.common.ovl", "TrackQBV_Leer.unique.ovl", "Texture.unique.ovl"}));
  EXPECT_EQ(ui.Nachrichten(),
            (std::vector<std::string>(2, "Everything okay! The QBV-Tracks have been installed successfully in RCT3.")));
}

// A track type whose string table the file cuts short would leave the names behind the cut out of the install:
// it is refused with 739 and nothing is copied. One whose file ends exactly with its table installs.
TEST_F(OrdnerInstallationTest, AStringTableCutShortInstallsNothing) {
  const std::string tabelle = std::string("TrackQBV_T:trt\0S0:tks\0S1:tks\0", 29);
  const std::string common = TrackCommon({"S0", "S1"});
  const std::size_t tabellenEnde = common.find(tabelle) + tabelle.size();
  const std::set<std::string> abschnitte = {"S0_data.common.ovl", "S0_data.unique.ovl", "S1_data.common.ovl",
                                            "S1_data.unique.ovl"};
  struct Fall {
    const char* name;
    std::size_t abgeschnitten;  // bytes cut off the table's end
    bool installiert;
  };
  const Fall faelle[] = {{"TrackQBV_Fuenf", 5, false}, {"TrackQBV_Eins", 1, false}, {"TrackQBV_Ganz", 0, true}};
  SpielordnerAnlegen();
  for (const Fall& fall : faelle) {
    Vorbereitet(fall.name, common.substr(0, tabellenEnde - fall.abgeschnitten), "unique", abschnitte);
  }
  Fenster(1);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Installieren(fall.name);
    if (fall.installiert) {
      std::set<std::string> erwartet = abschnitte;
      erwartet.insert({std::string(fall.name) + ".common.ovl", std::string(fall.name) + ".unique.ovl"});
      EXPECT_EQ(Inhalt(Tracks() / fall.name), erwartet);
      EXPECT_EQ(ui.Nachrichten().back(), "Everything okay! The QBV-Tracks have been installed successfully in RCT3.");
    } else {
      EXPECT_FALSE(installtest::fs::exists(Tracks() / fall.name));
      EXPECT_EQ(ui.Nachrichten().back(), "Error 739! The file " + std::string(fall.name) +
                                             ".common.ovl which is needed to determine which files have to be "
                                             "copied/installed is no OVL-Version-1.");
    }
  }
  EXPECT_EQ(ui.Nachrichten().size(), 3u);
}

// A track type that names more sections than its list holds is refused before anything is copied.
TEST_F(OrdnerInstallationTest, MoreThan5000SectionsInstallNothing) {
  SpielordnerAnlegen();
  std::vector<std::string> sektionen;
  for (int i = 0; i < 5001; ++i) sektionen.push_back("S" + std::to_string(i));
  Vorbereitet("TrackQBV_Gross", TrackCommon(sektionen), "unique", {"S0_data.common.ovl", "S0_data.unique.ovl"});
  sektionen.pop_back();
  Vorbereitet("TrackQBV_Voll", TrackCommon(sektionen), "unique");
  Fenster(0);
  Installieren("TrackQBV_Gross");
  EXPECT_FALSE(installtest::fs::exists(Tracks() / "TrackQBV_Gross"));
  EXPECT_EQ(ui.Nachrichten(), (std::vector<std::string>{"Fehler 744! Die Datei TrackQBV_Gross.common.ovl nennt mehr als "
                                                        "5000 TrackSections. Es wurde nichts installiert."}));
  // 5000 are read as before: the first section's missing file stops the copies.
  Installieren("TrackQBV_Voll");
  EXPECT_EQ(ui.Nachrichten().back(), "Fehler 741! S0_data.common.ovl konnte nicht kopiert/installiert werden.");
  EXPECT_TRUE(installtest::fs::is_directory(Tracks() / "TrackQBV_Voll"));
}

// A track type whose common file claims a reference or loader count of 0xFFFFFFFF over a hole of 16 or 256 MiB is
// refused at once with 739: the hole is not read and nothing is installed.
TEST_F(OrdnerInstallationTest, ACountTheFileCannotHoldInstallsNothing) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  const auto& faelle = installtest::FeindlicheKopflisten;
  SpielordnerAnlegen();
  for (const auto& fall : faelle) {
    Vorbereitet(fall.name, "", "unique", {"A_data.common.ovl", "A_data.unique.ovl", "Texture.common.ovl"});
    installtest::KopfMitLoch(start.pfad() / fall.name / (fall.name + ".common.ovl"), fall.kopfliste, 0xFFFFFFFF,
                             fall.groesse);
  }
  Fenster();
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const std::optional<std::uint64_t> vorher = testhilfe::GeleseneBytes();
    ASSERT_TRUE(vorher.has_value());
    Installieren(fall.name);
    EXPECT_LT(*testhilfe::GeleseneBytes() - *vorher, std::uint64_t{1} << 20);
    EXPECT_EQ(ui.Nachrichten().back(), "Fehler 739! Die Datei " + fall.name + ".common.ovl, welche zum Ermitteln der "
                                       "zu kopierenden/installierenden Dateien geöffnet wurde, ist keine OVL-Version-1 "
                                       "Datei.");
  }
  EXPECT_EQ(ui.Nachrichten().size(), 4u);
  EXPECT_TRUE(Inhalt(Tracks()).empty());
}

// A track type's common file whose reference list or loader table is longer than any builder writes, though the
// file holds it, is refused with 739 in words that say so, in German and English, and nothing is installed; at the
// bound the track type installs.
TEST_F(OrdnerInstallationTest, AHeaderListLongerThanAnyBuilderWritesIsRefusedInWordsOfItsOwn) {
  const std::string erfolg = "Everything okay! The QBV-Tracks have been installed successfully in RCT3.";
  SpielordnerAnlegen();
  for (const installtest::KopflistenFall& fall : installtest::KopflistenFaelle)
    Vorbereitet(fall.name, installtest::KopflistenCommon(fall), "unique", {"A_data.common.ovl", "A_data.unique.ovl"});
  for (const installtest::KopflistenFall& fall : installtest::KopflistenFaelle) {
    SCOPED_TRACE(fall.name);
    const std::string& n = fall.name;
    Fenster(fall.englisch);
    Installieren(n);
    EXPECT_EQ(ui.Nachrichten().back(),
              fall.Angenommen() ? erfolg
              : fall.englisch == 1
                  ? "Error 739! The file " + n + ".common.ovl which is needed to determine which files have to be "
                    "copied/installed claims a reference list or loader table longer than the game's tools write (at "
                    "most 64 entries). Nothing has been installed."
                  : "Fehler 739! Die Datei " + n + ".common.ovl, welche zum Ermitteln der zu "
                    "kopierenden/installierenden Dateien geöffnet wurde, gibt eine längere Referenzliste oder "
                    "Loadertabelle an, als die Werkzeuge des Spiels schreiben (höchstens 64 Einträge). Es wurde nichts "
                    "installiert.");
    EXPECT_EQ(installtest::fs::exists(Tracks() / n), fall.Angenommen());
  }
  EXPECT_EQ(ui.Nachrichten().size(), std::size(installtest::KopflistenFaelle));
}

TEST_F(OrdnerInstallationTest, AMissingSectionFileStopsBeforeTheTrackTypesOwnPair) {
  SpielordnerAnlegen();
  Vorbereitet("TrackQBV_T", TrackCommon({"A", "B", "C"}), "unique",
              {"A_data.common.ovl", "A_data.unique.ovl", "B_data.common.ovl", "C_data.common.ovl", "C_data.unique.ovl"});
  Fenster();
  Installieren("TrackQBV_T");
  EXPECT_EQ(Inhalt(Tracks() / "TrackQBV_T"),
            (std::set<std::string>{"A_data.common.ovl", "A_data.unique.ovl", "B_data.common.ovl"}));
  EXPECT_EQ(ui.Nachrichten(),
            (std::vector<std::string>{"Fehler 742! B_data.unique.ovl konnte nicht kopiert/installiert werden."}));
}

TEST_F(OrdnerInstallationTest, FoldersThatAreNoPreparedObjectGive731) {
  SpielordnerAnlegen();
  Vorbereitet("CFR_Test", "c", Unique("TrackedRide", "trr"));
  Vorbereitet("qbv_test", "c", Unique("TrackedRide", "trr"));
  Vorbereitet("QBV_OhneUnique", "c", "");
  Vorbereitet("QBV_Fremd", "c", Unique("Scenery", "sid"));
  // A name with a separator in it (possible here, not on Windows) would lead into another folder of the game.
  Vorbereitet("QBV_a\\b", "c", Unique("TrackedRide", "trr"));
  installtest::fs::create_directories(Tracks() / "QBV_a");
  Fenster(1);
  for (const char* name : {install::TForm3::VerzeichnisHoch, "CFR_Test", "qbv_test", "QBV_OhneUnique", "QBV_Fremd",
                           "QBV_a\\b"}) {
    SCOPED_TRACE(name);
    const std::size_t vorher = ui.Nachrichten().size();
    Installieren(name);
    ASSERT_EQ(ui.Nachrichten().size(), vorher + 1);
    EXPECT_EQ(ui.Nachrichten().back(), "Error 731! The chosen folder is no valid QBV-folder.");
  }
  EXPECT_EQ(Inhalt(Tracks()), (std::set<std::string>{"QBV_a"}));
  EXPECT_TRUE(Inhalt(Tracks() / "QBV_a").empty());
  EXPECT_TRUE(Inhalt(Cars()).empty());
}

TEST_F(OrdnerInstallationTest, StopsWithTheirMessagesAndNothingCopied) {
  struct Fall {
    const char* name;
    std::string common;
    std::string unique;
    const char* text;
  };
  OvlTestdatei version2;
  version2.HeaderOVLVersion = 2;
  const Fall faelle[] = {
      {"TrackQBV_OhneCommon", "", "u",
       "Fehler 738! TrackQBV_OhneCommon.common.ovl Datei konnte nicht geöffnet werden, um die zu "
       "kopierenden/installierenden Dateien zu ermitteln."},
      {"TrackQBV_V2", version2.Bytes(), "u",
       "Fehler 739! Die Datei TrackQBV_V2.common.ovl, welche zum Ermitteln der zu kopierenden/installierenden Dateien "
       "geöffnet wurde, ist keine OVL-Version-1 Datei."},
      {"QBV_OhneCommon", "", Unique("TrackedRide", "trr"),
       "Fehler 732! QBV_OhneCommon.common.ovl konnte nicht kopiert/installiert werden."},
      // A section name read from the file that would lead out of the object's folder: nothing is installed.
      {"TrackQBV_Boese", TrackCommon({"Gut", "..\\..\\..\\Boese"}), "u",
       "Fehler 740! Die Datei TrackQBV_Boese.common.ovl nennt einen ungültigen TrackSection-Namen "
       "(..\\..\\..\\Boese). Es wurde nichts installiert."},
      {"TrackQBV_Schraeg", TrackCommon({"a/b"}), "u",
       "Fehler 740! Die Datei TrackQBV_Schraeg.common.ovl nennt einen ungültigen TrackSection-Namen (a/b). Es wurde "
       "nichts installiert."},
  };
  SpielordnerAnlegen();
  for (const Fall& fall : faelle) Vorbereitet(fall.name, fall.common, fall.unique, {"Gut_data.common.ovl"});
  Fenster();
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const std::size_t vorher = ui.Nachrichten().size();
    Installieren(fall.name);
    ASSERT_EQ(ui.Nachrichten().size(), vorher + 1);
    EXPECT_EQ(ui.Nachrichten().back(), fall.text);
  }
  // Only the ride whose common file is missing got as far as its folder.
  EXPECT_EQ(Inhalt(Tracks()), (std::set<std::string>{"QBV_OhneCommon"}));
  EXPECT_TRUE(Inhalt(Tracks() / "QBV_OhneCommon").empty());
  EXPECT_EQ(Inhalt(Spiel()), (std::set<std::string>{"Cars", "Style", "tracks"}));
}

TEST_F(OrdnerInstallationTest, AnExistingTargetAsksAndAFolderThatCannotBeMadeGivesTheKindsMessage) {
  SpielordnerAnlegen(/*tracks=*/true, /*cars=*/false);
  Vorbereitet("QBV_Test", "neu", Unique("TrackedRide", "trr"));
  Vorbereitet("QBV_Wagen", "neu", Unique("RideTrain", "rit"));
  Datei(Tracks() / "QBV_Test" / "QBV_Test.common.ovl", "alt");
  Fenster();
  ui.ErwarteJaNein(false);
  Installieren("QBV_Test");
  EXPECT_EQ(Lesen(Tracks() / "QBV_Test" / "QBV_Test.common.ovl"), "alt");
  ASSERT_EQ(ui.Protokoll().size(), 1u);
  EXPECT_EQ(ui.Protokoll()[0].text, "Eine gleichnamige Bahn existiert bereits. Möchten Sie sie überschreiben?");
  EXPECT_EQ(ui.Protokoll()[0].titel, "Warnung");

  ui.ErwarteJaNein(true);
  Installieren("QBV_Test");
  EXPECT_EQ(Lesen(Tracks() / "QBV_Test" / "QBV_Test.common.ovl"), "neu");

  Installieren("QBV_Wagen");  // the game lacks "Cars\TrackedRideCars"
  EXPECT_EQ(ui.Nachrichten(),
            (std::vector<std::string>{
                "Alles okay! Die ausgewählte QBV-Bahn wurde erfolgreich in RCT3 installiert.",
                "Fehler 718! Wagen-Ordner konnte nicht erstellt werden (ErrorValue=3).\r\nIst möglicherweise der "
                "RCT3.exe-Programmpfad in den Optionen falsch angegeben?"}));
}

// A ride folder in the game that is a link to a folder elsewhere, and a link standing in place of a track
// type's section file: the prepared files must not be written through either.
TEST_F(OrdnerInstallationTest, LinksInTheGameFolderAreNotWrittenThrough) {
  testhilfe::TempVerzeichnis woanders;
  Datei(woanders.pfad() / "Fremd.ovl", "fremd");
  SpielordnerAnlegen();
  Vorbereitet("QBV_Test", "neu", Unique("TrackedRide", "trr"));
  Vorbereitet("TrackQBV_T", TrackCommon({"Gerade"}), "unique", {"Gerade_data.common.ovl", "Gerade_data.unique.ovl"});
  installtest::fs::create_directory_symlink(woanders.pfad(), Tracks() / "QBV_Test");
  installtest::fs::create_directories(Tracks() / "TrackQBV_T");
  installtest::fs::create_symlink(woanders.pfad() / "Fremd.ovl", Tracks() / "TrackQBV_T" / "Gerade_data.common.ovl");
  Fenster(/*englisch=*/1, /*ueberschreiben=*/1);
  Installieren("QBV_Test");
  Installieren("TrackQBV_T");
  EXPECT_EQ(Inhalt(woanders.pfad()), (std::set<std::string>{"Fremd.ovl"}));
  EXPECT_EQ(Lesen(woanders.pfad() / "Fremd.ovl"), "fremd");
  EXPECT_FALSE(installtest::fs::is_symlink(Tracks() / "TrackQBV_T" / "Gerade_data.common.ovl"));
  EXPECT_EQ(Lesen(Tracks() / "TrackQBV_T" / "Gerade_data.common.ovl"), "quelle Gerade_data.common.ovl");
  EXPECT_EQ(ui.Nachrichten(),
            (std::vector<std::string>{
                "Error 722! QBV_Test is no valid object folder inside the RCT3 directory (invalid name or link). "
                "Nothing has been installed.",
                "Everything okay! The QBV-Tracks have been installed successfully in RCT3."}));
}

// Section names without a separator stay inside the object's folder whatever else they hold, since "_data"
// always follows them: they are installed, not refused.
TEST_F(OrdnerInstallationTest, SectionNamesWithoutASeparatorAreInstalled) {
  SpielordnerAnlegen();
  Vorbereitet("TrackQBV_T", TrackCommon({"Kurve..links", "..", ""}), "unique",
              {"Kurve..links_data.common.ovl", "Kurve..links_data.unique.ovl", ".._data.common.ovl",
               ".._data.unique.ovl", "_data.common.ovl", "_data.unique.ovl"});
  Fenster();
  Installieren("TrackQBV_T");
  EXPECT_EQ(Inhalt(Tracks() / "TrackQBV_T"),
            (std::set<std::string>{"TrackQBV_T.common.ovl", "TrackQBV_T.unique.ovl", "Kurve..links_data.common.ovl",
                                   "Kurve..links_data.unique.ovl", ".._data.common.ovl", ".._data.unique.ovl",
                                   "_data.common.ovl", "_data.unique.ovl"}));
  EXPECT_EQ(Inhalt(Tracks()), (std::set<std::string>{"TrackQBV_T"}));
  EXPECT_EQ(ui.Nachrichten(),
            (std::vector<std::string>{"Alles okay! Die ausgewählten QBV-Schienen wurden erfolgreich in RCT3 installiert."}));
}

// Names equal but for case name one file of the game, as the file functions find files: a section the table names
// in two spellings (here also "\xC4"/"\xE4", the file's name in UTF-8 on the disk) is copied once, under its
// first spelling, and the rest of the install goes on as for any track type.
TEST_F(OrdnerInstallationTest, ASectionNamedInTwoSpellingsOfCaseIsCopiedOnce) {
  SpielordnerAnlegen();
  Vorbereitet("TrackQBV_T", TrackCommon({"Gerade", "Kurve_\xC4", "GERADE", "Ende", "kURVE_\xE4", "gerade"}), "unique",
              {"Gerade_data.common.ovl", "Gerade_data.unique.ovl", "Kurve_\xC3\x84_data.common.ovl",
               "Kurve_\xC3\x84_data.unique.ovl", "Ende_data.common.ovl", "Ende_data.unique.ovl", "Texture.common.ovl"});
  const path ziel = Tracks() / "TrackQBV_T";
  installtest::fs::create_directories(ziel);
  Fenster(/*englisch=*/0, /*ueberschreiben=*/1);
  testhilfe::Schreibzaehler angelegt(ziel);
  Installieren("TrackQBV_T");
  EXPECT_EQ(Inhalt(ziel), (std::set<std::string>{"Gerade_data.common.ovl", "Gerade_data.unique.ovl",
                                                 "Kurve_\xC3\x84_data.common.ovl", "Kurve_\xC3\x84_data.unique.ovl",
                                                 "Ende_data.common.ovl", "Ende_data.unique.ovl", "TrackQBV_T.common.ovl",
                                                 "TrackQBV_T.unique.ovl", "Texture.common.ovl"}));
  EXPECT_EQ(Lesen(ziel / "Gerade_data.unique.ovl"), "quelle Gerade_data.unique.ovl");
  EXPECT_EQ(ui.Nachrichten(),
            (std::vector<std::string>{"Alles okay! Die ausgewählten QBV-Schienen wurden erfolgreich in RCT3 installiert."}));
  // Each of the nine files was written once.
  const std::optional<std::size_t> anzahl = angelegt.Anzahl();
  if (!anzahl) GTEST_SKIP() << "the files made in the object's folder cannot be counted here";
  EXPECT_EQ(*anzahl, 9u);
}

// Names that lead to one file through links are copied once for each name, within the install's budget (eight times
// the bytes the folder's files hold, each once, and 1 MiB): a car set whose eight names lead to one file of 2 MiB is
// installed; a track type whose section pairs lead to one such file ten times is refused with 731, in words that say
// its copies would pass the budget, before its folder in the game is made; six times is installed.
TEST_F(OrdnerInstallationTest, NamesThatLeadToOneFileAreCopiedWithinTheInstallsBudget) {
  struct Fall {
    std::string name;
    std::size_t sektionen;  // a track type with so many sections, or a car set (0)
    bool installiert;
  };
  const Fall faelle[] = {{"QBV_Wagen", 0, true}, {"TrackQBV_Drei", 3, true}, {"TrackQBV_Fuenf", 5, false}};
  const std::string gross(std::size_t{2} << 20, 'g');
  SpielordnerAnlegen();
  for (const Fall& fall : faelle) {
    const path ordner = start.pfad() / fall.name;
    std::vector<std::string> sektionen;
    for (std::size_t i = 0; i < fall.sektionen; ++i) sektionen.push_back("S" + std::to_string(i));
    std::vector<std::string> namen;
    if (fall.sektionen == 0) {
      // The unique file holds the car set's signature; its common file and the six texture files lead to it.
      Vorbereitet(fall.name, "", Unique("RideTrain", "rit") + gross);
      namen = {fall.name + ".common.ovl"};
      namen.insert(namen.end(), Texturen.begin(), Texturen.end());
      for (const std::string& n : namen) installtest::fs::create_symlink(fall.name + ".unique.ovl", ordner / n);
    } else {
      Vorbereitet(fall.name, TrackCommon(sektionen), "unique");
      testhilfe::DateiSchreibenBinaer(ordner / "Gross.ovl", gross);
      for (const std::string& s : sektionen) {
        for (const char* endung : {"_data.common.ovl", "_data.unique.ovl"}) {
          installtest::fs::create_symlink("Gross.ovl", ordner / (s + endung));
        }
      }
    }
  }
  Fenster();
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Installieren(fall.name);
    const path ziel = (fall.sektionen == 0 ? Cars() : Tracks()) / fall.name;
    if (fall.installiert) {
      EXPECT_EQ(Inhalt(ziel).size(), fall.sektionen == 0 ? 8u : 2 * fall.sektionen + 2);
      EXPECT_EQ(ui.Nachrichten().back().substr(0, 11), "Alles okay!");
    } else {
      EXPECT_FALSE(installtest::fs::exists(ziel));
      EXPECT_EQ(ui.Nachrichten().back(),
                "Fehler 731! Die Kopien der Dateien des ausgewählten Ordners ergäben mehr, als eine Installation für "
                "den Inhalt des Ordners schreiben darf (das 8-Fache seiner Bytes und 1 MiB): viele seiner Namen "
                "führen zu denselben Dateien. Es wurde nichts installiert.");
    }
  }
  EXPECT_EQ(ui.Nachrichten().size(), 3u);
}

// A shared texture pair is optional, but one that lies in the prepared folder and does not arrive in the game
// leaves the object incomplete: no success message then. Missing texture pairs stay no fault.
TEST_F(OrdnerInstallationTest, ATextureThatIsThereButNotCopiedIsReportedInsteadOfSuccess) {
  SpielordnerAnlegen();
  Vorbereitet("QBV_Wagen", "common", Unique("RideTrain", "rit"), {"Texture.common.ovl", "CustomLogo.unique.ovl"});
  Vorbereitet("TrackQBV_T", TrackCommon({}), "unique", {"Textures.unique.ovl"});
  // A folder standing where the texture file should go: the copy cannot replace it.
  installtest::fs::create_directories(Cars() / "QBV_Wagen" / "CustomLogo.unique.ovl");
  installtest::fs::create_directories(Tracks() / "TrackQBV_T" / "Textures.unique.ovl");
  Fenster(/*englisch=*/0, /*ueberschreiben=*/1);
  Installieren("QBV_Wagen");
  EXPECT_EQ(Lesen(Cars() / "QBV_Wagen" / "Texture.common.ovl"), "quelle Texture.common.ovl");
  Installieren("TrackQBV_T");
  EXPECT_EQ(ui.Nachrichten(),
            (std::vector<std::string>{
                "Fehler 721! CustomLogo.unique.ovl konnte nicht kopiert/installiert werden. Das Objekt ist in RCT3 "
                "unvollständig.",
                "Fehler 721! Textures.unique.ovl konnte nicht kopiert/installiert werden. Das Objekt ist in RCT3 "
                "unvollständig."}));
}

// A FIFO in a prepared folder never freezes the install, and a texture that is a link to a device is reported,
// not passed over as missing.
TEST_F(OrdnerInstallationTest, AFifoOrDeviceInAPreparedFolderIsReportedWithoutBlocking) {
  SpielordnerAnlegen();
  Vorbereitet("QBV_Wagen", "common", Unique("RideTrain", "rit"));
  ASSERT_EQ(::mkfifo((start.pfad() / "QBV_Wagen" / "Texture.common.ovl").c_str(), 0666), 0);
  Vorbereitet("TrackQBV_T", TrackCommon({}), "unique");
  installtest::fs::create_symlink("/dev/zero", start.pfad() / "TrackQBV_T" / "Textures.unique.ovl");
  Fenster(/*englisch=*/1, /*ueberschreiben=*/1);
  Installieren("QBV_Wagen");
  Installieren("TrackQBV_T");
  EXPECT_FALSE(installtest::fs::exists(Cars() / "QBV_Wagen" / "Texture.common.ovl"));
  EXPECT_FALSE(installtest::fs::exists(Tracks() / "TrackQBV_T" / "Textures.unique.ovl"));
  EXPECT_EQ(ui.Nachrichten(),
            (std::vector<std::string>{
                "Error 721! Texture.common.ovl could not be copied/installed. The object in RCT3 is incomplete.",
                "Error 721! Textures.unique.ovl could not be copied/installed. The object in RCT3 is incomplete."}));
}

// A link among the game's parent folders leads the install elsewhere: refused with 722, nothing made there.
TEST_F(OrdnerInstallationTest, ALinkAmongTheGameParentFoldersRefusesTheInstall) {
  testhilfe::TempVerzeichnis woanders;
  SpielordnerAnlegen();
  installtest::fs::remove_all(Spiel() / "tracks" / "TrackedRides");
  installtest::fs::create_directory_symlink(woanders.pfad(), Spiel() / "tracks" / "TrackedRides");
  Vorbereitet("QBV_Test", "neu", Unique("TrackedRide", "trr"));
  Vorbereitet("TrackQBV_T", TrackCommon({}), "unique");
  Fenster(/*englisch=*/1, /*ueberschreiben=*/1);
  Installieren("QBV_Test");
  Installieren("TrackQBV_T");
  EXPECT_TRUE(Inhalt(woanders.pfad()).empty());
  EXPECT_EQ(ui.Nachrichten(),
            (std::vector<std::string>{
                "Error 722! QBV_Test is no valid object folder inside the RCT3 directory (invalid name or link). "
                "Nothing has been installed.",
                "Error 722! TrackQBV_T is no valid object folder inside the RCT3 directory (invalid name or link). "
                "Nothing has been installed."}));
}

}  // namespace
