// Removing installed rides, track types and car sets from a temporary game folder.
#include <gtest/gtest.h>

#include <algorithm>

#include "InstallTesthilfe.h"
#include "install/Install.h"
#include "support/Lesemessung.h"
#include "support/OvlTestpaar.h"

namespace {

using installtest::fs::path;
using Liste = std::vector<std::string>;
using Namen = std::set<std::string>;

// Each test gets a fresh game folder; Fenster then starts the main form and opens the uninstall
// window on top of it.
class DeinstallationTest : public installtest::InstallUmgebung {
 protected:
  void SetUp() override { SpielordnerAnlegen(); }
  // englisch 0 gives the German messages, 1 the English ones, as the expected texts in the tests
  // show.
  void Fenster(std::int32_t englisch = 0) {
    Starten(englisch);
    form3 = std::make_unique<install::TForm3>(*form1);
    // Activates the window before any tab is switched or button clicked.
    form3->FormActivate();
  }
  // Shows the tab (which refills the list) and selects the item.
  void Waehlen(plattform::TabSheet& tab, const std::string& name) {
    form3->TabSheetKomplett.Wechseln(&tab);
    const auto& items = form3->ListBox.Items;
    const auto it = std::find(items.begin(), items.end(), name);
    // A failed ASSERT leaves only this helper; the calling test goes on and its later checks fail.
    ASSERT_NE(it, items.end()) << name;
    form3->ListBox.Auswaehlen(static_cast<int>(it - items.begin()));
  }
  void Dateien(const path& ordner, const Namen& namen) const {
    for (const std::string& name : namen) Datei(ordner / name);
  }
  // Builds a common file with one Texture reference, one TrackSection loader tagged "tks" and a
  // string table holding "name:tks\0" per section followed by "TrackQBV_T:trt\0"; for {"A", "B"}
  // the table is "A:tks\0B:tks\0TrackQBV_T:trt\0". version lets a test write a header that is not
  // OVL version 1.
  static std::string TrackCommon(const std::vector<std::string>& sektionen, std::uint32_t version = 1) {
    testhilfe::OvlTestdatei datei;
    datei.HeaderOVLVersion = version;
    datei.Referenzen = {"Texture"};
    datei.Loader = {{"FGDK", "TrackSection", 1, "tks"}};
    std::string tabelle;
    for (const std::string& s : sektionen) tabelle += s + ":tks" + '\0';
    tabelle += std::string("TrackQBV_T:trt") + '\0';
    datei.Bloecke[0] = {tabelle};
    return datei.Bytes();
  }
  path Tracks() const { return Spiel() / "tracks" / "TrackedRides"; }
  path Cars() const { return Spiel() / "Cars" / "TrackedRideCars"; }
  std::unique_ptr<install::TForm3> form3;
};

// A ride folder holding only its two ovl files goes without any question or message, and the
// refilled list keeps the other folder.
TEST_F(DeinstallationTest, ARideFolderHoldingOnlyItsPairIsRemovedSilently) {
  Dateien(Tracks() / "QBV_Weg", {"QBV_Weg.common.ovl", "QBV_Weg.unique.ovl"});
  // An empty ride folder still shows up in the list.
  installtest::fs::create_directories(Tracks() / "QBV_Bleibt");
  Fenster();
  Waehlen(form3->DeinstallBahnTab, "QBV_Weg");
  form3->BahnDeinstallButton.Click();
  EXPECT_FALSE(installtest::fs::exists(Tracks() / "QBV_Weg"));
  EXPECT_EQ(form3->ListBox.Items, (Liste{"QBV_Bleibt"}));
  EXPECT_TRUE(ui.Protokoll().empty());
}

// Car sets also remove their Texture and CustomLogo files while rides keep their Texture file;
// each kind reports the leftover folder with its own 735 wording and the folder stays listed.
TEST_F(DeinstallationTest, WhatTheKindDoesNotInstallKeepsTheFolderWithTheKindsWordingOf735) {
  Dateien(Cars() / "QBV_Wagen", {"QBV_Wagen.common.ovl", "QBV_Wagen.unique.ovl", "Texture.common.ovl",
                                 "CustomLogo.unique.ovl", "Notiz.txt"});
  Dateien(Tracks() / "QBV_Bahn", {"QBV_Bahn.common.ovl", "QBV_Bahn.unique.ovl", "Texture.common.ovl"});
  Fenster();
  Waehlen(form3->DeinstallWagenTab, "QBV_Wagen");
  form3->WagenDeinstallButton.Click();
  // The car folder keeps only the file that is not of the set.
  EXPECT_EQ(Inhalt(Cars() / "QBV_Wagen"), (Namen{"Notiz.txt"}));
  EXPECT_EQ(form3->ListBox.Items, (Liste{"QBV_Wagen"}));

  Waehlen(form3->DeinstallBahnTab, "QBV_Bahn");
  form3->BahnDeinstallButton.Click();
  // The ride's own pair is gone, so only the Texture file keeps the folder alive.
  EXPECT_EQ(Inhalt(Tracks() / "QBV_Bahn"), (Namen{"Texture.common.ovl"}));  // rides never install texture pairs
  EXPECT_EQ(form3->ListBox.Items, (Liste{"QBV_Bahn"}));
  EXPECT_EQ(ui.Nachrichten(),
            (std::vector<std::string>{"Fehler 735! Der Ordner kann nicht gelöscht werden, da er entweder QBV-fremde "
                                      "Dateien beinhaltet oder gerade benutzt wird.",
                                      "Fehler 735! Der Ordner kann nicht gelöscht werden, da er entweder QBV-fremde "
                                      "Dateien beinhaltet, Überbleibsel des QBV-Designs besitzt oder gerade benutzt "
                                      "wird."}));
}

// The sections come from the string table of the installed common file; "C.1" shows that a dot in
// a name is kept, and both Texture files go with the folder.
TEST_F(DeinstallationTest, ATrackTypeDeletesItsSectionsItsPairAndItsTextures) {
  const path t = Tracks() / "TrackQBV_T";
  testhilfe::DateiSchreibenBinaer(t / "TrackQBV_T.common.ovl", TrackCommon({"A", "B", "C.1"}));
  Dateien(t, {"TrackQBV_T.unique.ovl", "A_data.common.ovl", "A_data.unique.ovl", "B_data.common.ovl",
              "B_data.unique.ovl", "C.1_data.common.ovl", "C.1_data.unique.ovl", "Texture.common.ovl",
              "Textures.unique.ovl"});
  // TrackQBV_U names only section A and has no unique file; CustomLogo and D_data are not its
  // files and stay, which keeps the folder and gives the English 735.
  testhilfe::DateiSchreibenBinaer(Tracks() / "TrackQBV_U" / "TrackQBV_U.common.ovl", TrackCommon({"A"}));
  Dateien(Tracks() / "TrackQBV_U", {"A_data.common.ovl", "CustomLogo.common.ovl", "D_data.common.ovl"});
  Fenster(1);
  Waehlen(form3->DeinstallSchienenTab, "TrackQBV_T");
  form3->SchienenDeinstallButton.Click();
  EXPECT_FALSE(installtest::fs::exists(t));
  // After the removal the list is refilled and holds only TrackQBV_U.
  EXPECT_EQ(form3->ListBox.Items, (Liste{"TrackQBV_U"}));
  EXPECT_TRUE(ui.Protokoll().empty());

  Waehlen(form3->DeinstallSchienenTab, "TrackQBV_U");
  form3->SchienenDeinstallButton.Click();
  EXPECT_EQ(Inhalt(Tracks() / "TrackQBV_U"), (Namen{"CustomLogo.common.ovl", "D_data.common.ovl"}));
  EXPECT_EQ(ui.Nachrichten(), (std::vector<std::string>{"Error 735! The folder cannot be deleted because it either "
                                                        "includes non-QBV files or is currently in use."}));
}

// A missing common file gives 736 and a version-2 file gives 737; in both cases no file is deleted
// and the list is not refilled.
TEST_F(DeinstallationTest, ATrackTypeWhoseFileCannotBeReadKeepsEverything) {
  Dateien(Tracks() / "TrackQBV_Ohne", {"TrackQBV_Ohne.unique.ovl", "A_data.common.ovl"});
  testhilfe::DateiSchreibenBinaer(Tracks() / "TrackQBV_V2" / "TrackQBV_V2.common.ovl", TrackCommon({"A"}, 2));
  Dateien(Tracks() / "TrackQBV_V2", {"TrackQBV_V2.unique.ovl", "A_data.common.ovl"});
  Fenster();
  for (const char* name : {"TrackQBV_Ohne", "TrackQBV_V2"}) {
    Waehlen(form3->DeinstallSchienenTab, name);
    form3->ListBox.Items.push_back("Marke");  // shows whether the list was refilled
    form3->SchienenDeinstallButton.Click();
    EXPECT_EQ(form3->ListBox.Items.back(), "Marke");
  }
  EXPECT_EQ(Inhalt(Tracks() / "TrackQBV_Ohne"), (Namen{"TrackQBV_Ohne.unique.ovl", "A_data.common.ovl"}));
  EXPECT_EQ(Inhalt(Tracks() / "TrackQBV_V2"),
            (Namen{"TrackQBV_V2.common.ovl", "TrackQBV_V2.unique.ovl", "A_data.common.ovl"}));
  EXPECT_EQ(ui.Nachrichten(),
            (std::vector<std::string>{
                "Fehler 736! TrackQBV_Ohne.common.ovl Datei konnte nicht geöffnet werden, um die zu löschenden Dateien "
                "zu ermitteln.",
                "Fehler 737! Die Datei TrackQBV_V2.common.ovl, welche zum Ermitteln der zu löschenden Dateien geöffnet "
                "wurde, ist keine OVL-Version-1 Datei."}));
}

// A track type whose string table the file cuts short would leave the sections behind the cut in the game folder:
// it is refused with 737 and nothing is deleted. One whose file ends exactly with its table is removed.
TEST_F(DeinstallationTest, AStringTableCutShortDeletesNothing) {
  const std::string common = TrackCommon({"S0", "S1"});
  // The length 7 is needed because the literal holds a NUL, where construction from a plain char
  // pointer would stop; s1Ende points just past that NUL.
  const std::size_t s1Ende = common.find(std::string("S1:tks\0", 7)) + 7;
  struct Fall {
    const char* name;
    std::size_t abgeschnitten;  // bytes cut off the end of "S1:tks" (0: the whole file)
  };
  // Cutting 1 byte leaves "S1:tks" without its terminator, cutting 5 leaves only "S1"; 0 writes
  // the whole file, whose table ends with "TrackQBV_T:trt\0".
  const Fall faelle[] = {{"TrackQBV_Fuenf", 5}, {"TrackQBV_Eins", 1}, {"TrackQBV_Ganz", 0}};
  for (const Fall& fall : faelle) {
    const std::string n = fall.name;
    testhilfe::DateiSchreibenBinaer(Tracks() / n / (n + ".common.ovl"),
                                    fall.abgeschnitten == 0 ? common : common.substr(0, s1Ende - fall.abgeschnitten));
    Dateien(Tracks() / n, {n + ".unique.ovl", "S0_data.common.ovl", "S0_data.unique.ovl", "S1_data.common.ovl",
                           "S1_data.unique.ovl"});
  }
  Fenster(1);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const std::string n = fall.name;
    Waehlen(form3->DeinstallSchienenTab, n);
    form3->SchienenDeinstallButton.Click();
    // Only the whole file is removed; each cut file keeps all six files and gives English 737.
    if (fall.abgeschnitten == 0) {
      EXPECT_FALSE(installtest::fs::exists(Tracks() / n));
    } else {
      EXPECT_EQ(Inhalt(Tracks() / n), (Namen{n + ".common.ovl", n + ".unique.ovl", "S0_data.common.ovl",
                                             "S0_data.unique.ovl", "S1_data.common.ovl", "S1_data.unique.ovl"}));
      EXPECT_EQ(ui.Nachrichten().back(), "Error 737! The file " + n + ".common.ovl which is needed to determine "
                                         "which files have to be deleted is no OVL-Version-1.");
    }
  }
  // Two refusals and one silent removal make two messages.
  EXPECT_EQ(ui.Nachrichten().size(), 2u);
}

// A track type whose file names more sections than the list holds is refused: nothing is deleted and the list is
// not refilled. One with 5000 is removed as before.
TEST_F(DeinstallationTest, MoreThan5000SectionsDeleteNothing) {
  std::vector<std::string> sektionen;
  // Names S0 to S5000 make 5001 sections; pop_back below leaves 5000 for the second folder.
  for (int i = 0; i < 5001; ++i) sektionen.push_back("S" + std::to_string(i));
  const path gross = Tracks() / "TrackQBV_Gross";
  testhilfe::DateiSchreibenBinaer(gross / "TrackQBV_Gross.common.ovl", TrackCommon(sektionen));
  Dateien(gross, {"TrackQBV_Gross.unique.ovl", "S0_data.common.ovl", "S5000_data.unique.ovl"});
  sektionen.pop_back();
  const path voll = Tracks() / "TrackQBV_Voll";
  testhilfe::DateiSchreibenBinaer(voll / "TrackQBV_Voll.common.ovl", TrackCommon(sektionen));
  Dateien(voll, {"TrackQBV_Voll.unique.ovl", "S0_data.common.ovl", "S4999_data.unique.ovl"});
  Fenster(1);
  Waehlen(form3->DeinstallSchienenTab, "TrackQBV_Gross");
  form3->ListBox.Items.push_back("Marke");
  form3->SchienenDeinstallButton.Click();
  // The refused click leaves the list unrefilled, so the marker is still last.
  EXPECT_EQ(form3->ListBox.Items.back(), "Marke");
  EXPECT_EQ(Inhalt(gross), (Namen{"TrackQBV_Gross.common.ovl", "TrackQBV_Gross.unique.ovl", "S0_data.common.ovl",
                                  "S5000_data.unique.ovl"}));
  EXPECT_EQ(ui.Nachrichten(), (std::vector<std::string>{"Error 743! The file TrackQBV_Gross.common.ovl names more "
                                                        "than 5000 TrackSections. Nothing has been deleted."}));

  Waehlen(form3->DeinstallSchienenTab, "TrackQBV_Voll");
  form3->SchienenDeinstallButton.Click();
  // Exactly 5000 sections are accepted and the folder is removed.
  EXPECT_FALSE(installtest::fs::exists(voll));
  // The removal refills the list, dropping the marker and TrackQBV_Voll.
  EXPECT_EQ(form3->ListBox.Items, (Liste{"TrackQBV_Gross"}));
  EXPECT_EQ(ui.Nachrichten().size(), 1u);
}

// A track type whose common file claims a reference or loader count of 0xFFFFFFFF over a hole of 16 or 256 MiB is
// refused at once with 737: the hole is not read, nothing is deleted and the list is not refilled.
TEST_F(DeinstallationTest, ACountTheFileCannotHoldDeletesNothing) {
  // The test depends on GeleseneBytes reporting how many bytes were read; this runs before
  // anything else.
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  const auto& faelle = installtest::FeindlicheKopflisten;
  for (const auto& fall : faelle) {
    // Each case writes a header whose reference or loader count is 0xFFFFFFFF, followed by a hole
    // of the case's size.
    installtest::KopfMitLoch(Tracks() / fall.name / (fall.name + ".common.ovl"), fall.kopfliste, 0xFFFFFFFF,
                             fall.groesse);
    Dateien(Tracks() / fall.name, {fall.name + ".unique.ovl", "A_data.common.ovl", "Texture.common.ovl"});
  }
  Fenster(1);
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Waehlen(form3->DeinstallSchienenTab, fall.name);
    form3->ListBox.Items.push_back("Marke");  // shows whether the list was refilled
    // The read count before the click is the base for measuring what the click reads.
    const std::optional<std::uint64_t> vorher = testhilfe::GeleseneBytes();
    ASSERT_TRUE(vorher.has_value());
    form3->SchienenDeinstallButton.Click();
    // Less than 1 MiB is read during the click, far below the 16 or 256 MiB hole, so the count is
    // refused before any list is read.
    EXPECT_LT(*testhilfe::GeleseneBytes() - *vorher, std::uint64_t{1} << 20);
    EXPECT_EQ(form3->ListBox.Items.back(), "Marke");
    EXPECT_EQ(Inhalt(Tracks() / fall.name), (Namen{fall.name + ".common.ovl", fall.name + ".unique.ovl",
                                                   "A_data.common.ovl", "Texture.common.ovl"}));
    EXPECT_EQ(ui.Nachrichten().back(), "Error 737! The file " + fall.name + ".common.ovl which is needed to determine "
                                       "which files have to be deleted is no OVL-Version-1.");
  }
  // Each case adds one 737 message.
  EXPECT_EQ(ui.Nachrichten().size(), 4u);
}

// A track type whose common file holds a reference list or loader table longer than any builder writes is refused
// with 737 in words that say so, in German and English: nothing is deleted and the list is not refilled. At the
// bound it is removed.
TEST_F(DeinstallationTest, AHeaderListLongerThanAnyBuilderWritesIsRefusedInWordsOfItsOwn) {
  // All folders are written before the first window opens, since that window lists them.
  for (const installtest::KopflistenFall& fall : installtest::KopflistenFaelle) {
    testhilfe::DateiSchreibenBinaer(Tracks() / fall.name / (fall.name + ".common.ovl"),
                                    installtest::KopflistenCommon(fall));
    Dateien(Tracks() / fall.name, {fall.name + ".unique.ovl", "A_data.common.ovl", "A_data.unique.ovl"});
  }
  for (const installtest::KopflistenFall& fall : installtest::KopflistenFaelle) {
    SCOPED_TRACE(fall.name);
    const std::string& n = fall.name;
    // ui lives across the windows, so the message count is taken before each case and compared
    // after it.
    const std::size_t vorher = ui.Nachrichten().size();
    // A new window per case, in that case's language.
    Fenster(fall.englisch);
    Waehlen(form3->DeinstallSchienenTab, n);
    form3->ListBox.Items.push_back("Marke");  // shows whether the list was refilled
    form3->SchienenDeinstallButton.Click();
    // Cases at the bound are removed without any message, and the marker check is skipped because
    // the list is refilled.
    if (fall.Angenommen()) {
      EXPECT_FALSE(installtest::fs::exists(Tracks() / n));
      EXPECT_EQ(ui.Nachrichten().size(), vorher);
      continue;
    }
    EXPECT_EQ(form3->ListBox.Items.back(), "Marke");
    EXPECT_EQ(Inhalt(Tracks() / n), (Namen{n + ".common.ovl", n + ".unique.ovl", "A_data.common.ovl",
                                           "A_data.unique.ovl"}));
    ASSERT_EQ(ui.Nachrichten().size(), vorher + 1);
    EXPECT_EQ(ui.Nachrichten().back(),
              fall.englisch == 1
                  ? "Error 737! The file " + n + ".common.ovl which is needed to determine which files have to be "
                    "deleted claims a reference list or loader table longer than the game's tools write (at most 64 "
                    "entries). Nothing has been deleted."
                  : "Fehler 737! Die Datei " + n + ".common.ovl, welche zum Ermitteln der zu löschenden Dateien "
                    "geöffnet wurde, gibt eine längere Referenzliste oder Loadertabelle an, als die Werkzeuge des "
                    "Spiels schreiben (höchstens 64 Einträge). Es wurde nichts gelöscht.");
  }
}

// With no item selected, each of the three buttons leaves the files alone and asks and shows
// nothing.
TEST_F(DeinstallationTest, NothingSelectedDoesNothing) {
  Dateien(Tracks() / "QBV_Bahn", {"QBV_Bahn.common.ovl"});
  Fenster();
  // The tab is shown, which refills the list, but no item is selected.
  form3->TabSheetKomplett.Wechseln(&form3->DeinstallBahnTab);
  form3->BahnDeinstallButton.Click();
  form3->SchienenDeinstallButton.Click();
  form3->WagenDeinstallButton.Click();
  EXPECT_EQ(Inhalt(Tracks() / "QBV_Bahn"), (Namen{"QBV_Bahn.common.ovl"}));
  EXPECT_TRUE(ui.Protokoll().empty());
}

// The object folder is a link to a folder elsewhere: deleting "in" it would delete there. Nothing is deleted.
TEST_F(DeinstallationTest, AnObjectFolderThatIsALinkIsLeftAlone) {
  testhilfe::TempVerzeichnis woanders;
  Dateien(woanders.pfad(), {"QBV_Link.common.ovl", "QBV_Link.unique.ovl"});
  // The ride folder itself is a directory link to the other temporary folder.
  installtest::fs::create_directory_symlink(woanders.pfad(), Tracks() / "QBV_Link");
  // A file link inside a real object folder is removed as a link; what it points to stays.
  Datei(woanders.pfad() / "Ziel.ovl", "bleibt");
  installtest::fs::create_directories(Tracks() / "QBV_Echt");
  // The real folder's common file is a file link pointing outside the game folder.
  installtest::fs::create_symlink(woanders.pfad() / "Ziel.ovl", Tracks() / "QBV_Echt" / "QBV_Echt.common.ovl");
  Fenster(1);
  Waehlen(form3->DeinstallBahnTab, "QBV_Link");
  form3->BahnDeinstallButton.Click();
  // Nothing in the linked folder was deleted, and the link is kept too.
  EXPECT_EQ(Inhalt(woanders.pfad()), (Namen{"QBV_Link.common.ovl", "QBV_Link.unique.ovl", "Ziel.ovl"}));
  EXPECT_TRUE(installtest::fs::is_symlink(Tracks() / "QBV_Link"));
  EXPECT_EQ(ui.Nachrichten(), (std::vector<std::string>{"Error 728! QBV_Link is no QBV-folder inside the RCT3 "
                                                        "directory (invalid name or link). Nothing has been deleted."}));

  Waehlen(form3->DeinstallBahnTab, "QBV_Echt");
  form3->BahnDeinstallButton.Click();
  // The real folder goes, its file link removed as a link.
  EXPECT_FALSE(installtest::fs::exists(Tracks() / "QBV_Echt"));
  // The link's target keeps its content.
  EXPECT_EQ(Lesen(woanders.pfad() / "Ziel.ovl"), "bleibt");
  EXPECT_EQ(ui.Nachrichten().size(), 1u);
}

// Names that could lead the deletion out of the object's folder, or to an object of another kind, delete nothing.
TEST_F(DeinstallationTest, NamesThatCouldLeadElsewhereDeleteNothing) {
  // A section name read from the installed file that climbs out of the folder.
  testhilfe::DateiSchreibenBinaer(Tracks() / "TrackQBV_Boese" / "TrackQBV_Boese.common.ovl",
                                  TrackCommon({"Gut", "..\\..\\Opfer"}));
  // From TrackQBV_Boese, "..\\..\\Opfer" leads to the tracks folder, where Opfer_data.common.ovl
  // is placed so a climbing deletion would hit it.
  Dateien(Tracks() / "TrackQBV_Boese", {"Gut_data.common.ovl", "TrackQBV_Boese.unique.ovl"});
  Dateien(Spiel() / "tracks", {"Opfer_data.common.ovl"});
  Fenster();
  Waehlen(form3->DeinstallSchienenTab, "TrackQBV_Boese");
  form3->SchienenDeinstallButton.Click();
  // Even Gut_data stays: the bad name is found before anything is deleted.
  EXPECT_EQ(Inhalt(Tracks() / "TrackQBV_Boese"),
            (Namen{"TrackQBV_Boese.common.ovl", "TrackQBV_Boese.unique.ovl", "Gut_data.common.ovl"}));
  EXPECT_TRUE(installtest::fs::exists(Spiel() / "tracks" / "Opfer_data.common.ovl"));
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0],
            "Fehler 734! Die Datei TrackQBV_Boese.common.ovl nennt einen ungültigen TrackSection-Namen "
            "(..\\..\\Opfer). Es wurde nichts gelöscht.");

  // Items a list may hold that are no object of the tab's kind: a list kept from another tab after a folder
  // could not be read, or a name with a separator in it.
  Dateien(Tracks() / "TrackQBV_T", {"TrackQBV_T.common.ovl"});
  Dateien(Tracks() / "QBV_a", {"b.common.ovl", "b.unique.ovl"});
  struct Fall {
    plattform::Button& knopf;
    const char* name;
  };
  // A track type on the ride button, an empty name, names with a backslash or slash, "..", a ride
  // folder on the track-type button, and a name with a dot each give German 728.
  const Fall faelle[] = {
      {form3->BahnDeinstallButton, "TrackQBV_T"}, {form3->WagenDeinstallButton, ""},
      {form3->BahnDeinstallButton, "QBV_a\\b"},   {form3->BahnDeinstallButton, "QBV_a/b"},
      {form3->WagenDeinstallButton, ".."},        {form3->SchienenDeinstallButton, "QBV_a"},
      {form3->BahnDeinstallButton, "QBV_x.y"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // The list is set directly to hold the case's name, the way a list kept from another tab
    // could.
    form3->ListBox.Items = {fall.name};
    form3->ListBox.Auswaehlen(0);
    const std::size_t vorher = ui.Nachrichten().size();
    fall.knopf.Click();
    ASSERT_EQ(ui.Nachrichten().size(), vorher + 1);
    EXPECT_EQ(ui.Nachrichten().back(), "Fehler 728! " + std::string(fall.name) +
                                           " ist kein QBV-Ordner im RCT3-Verzeichnis (ungültiger Name oder "
                                           "Verknüpfung). Es wurde nichts gelöscht.");
  }
  EXPECT_EQ(Inhalt(Tracks() / "TrackQBV_T"), (Namen{"TrackQBV_T.common.ovl"}));
  EXPECT_EQ(Inhalt(Tracks() / "QBV_a"), (Namen{"b.common.ovl", "b.unique.ovl"}));
  // No folder under TrackedRides was deleted by any case.
  EXPECT_EQ(Inhalt(Tracks()), (Namen{"TrackQBV_Boese", "TrackQBV_T", "QBV_a"}));
}

// Section names without a separator name files inside the object's folder: they are deleted like any other.
TEST_F(DeinstallationTest, SectionNamesWithoutASeparatorAreDeleted) {
  const path f = Tracks() / "TrackQBV_T";
  // "Kurve..links", ".." and "" have no separator, so their files ".._data" and "_data" lie inside
  // the folder and are deleted like any other.
  testhilfe::DateiSchreibenBinaer(f / "TrackQBV_T.common.ovl", TrackCommon({"Kurve..links", "..", ""}));
  Dateien(f, {"TrackQBV_T.unique.ovl", "Kurve..links_data.common.ovl", "Kurve..links_data.unique.ovl",
              ".._data.common.ovl", ".._data.unique.ovl", "_data.common.ovl", "_data.unique.ovl"});
  Fenster();
  Waehlen(form3->DeinstallSchienenTab, "TrackQBV_T");
  form3->SchienenDeinstallButton.Click();
  EXPECT_FALSE(installtest::fs::exists(f));
  // The only track-type folder is gone, so the refilled list is empty.
  EXPECT_TRUE(form3->ListBox.Items.empty());
  EXPECT_TRUE(ui.Nachrichten().empty());
}

// A parent folder of the game that is a link leads the deletion elsewhere: nothing is deleted.
TEST_F(DeinstallationTest, ALinkAmongTheGameParentFoldersDeletesNothing) {
  testhilfe::TempVerzeichnis woanders;
  Dateien(woanders.pfad() / "QBV_Fremd", {"QBV_Fremd.common.ovl", "QBV_Fremd.unique.ovl"});
  installtest::fs::remove_all(Cars());
  // The car folder of the game is replaced by a link to the other temporary folder, so the set
  // lies outside the game folder.
  installtest::fs::create_directory_symlink(woanders.pfad(), Cars());
  Fenster(1);
  Waehlen(form3->DeinstallWagenTab, "QBV_Fremd");
  form3->WagenDeinstallButton.Click();
  // Both files of the set stay, and English 728 is the only message.
  EXPECT_EQ(Inhalt(woanders.pfad() / "QBV_Fremd"), (Namen{"QBV_Fremd.common.ovl", "QBV_Fremd.unique.ovl"}));
  EXPECT_EQ(ui.Nachrichten(), (std::vector<std::string>{"Error 728! QBV_Fremd is no QBV-folder inside the RCT3 "
                                                        "directory (invalid name or link). Nothing has been deleted."}));
}

}  // namespace
