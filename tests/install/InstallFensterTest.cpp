// The install/uninstall window: captions, the list in its four modes, the folder browser, opening and closing.
#include <gtest/gtest.h>

#include <algorithm>

#include "InstallTesthilfe.h"
#include "install/Install.h"

namespace {

using installtest::fs::path;
using Liste = std::vector<std::string>;

// Fixture whose window is also registered in form1->Form3; the reopening test relies on this,
// since it opens the window only through form1's InstallDeinstallButtonClick.
class InstallFensterTest : public installtest::InstallUmgebung {
 protected:
  // FormActivate is not called here. A test that needs a filled list calls it itself or opens the
  // window modally through the main window.
  void Fenster(std::int32_t englisch = 0) {
    Starten(englisch);
    form3 = std::make_unique<install::TForm3>(*form1);
    form1->Form3 = form3.get();
  }
  // Selects the item with this text (fails the test when it is not listed).
  void Waehlen(const std::string& text) {
    const auto& items = form3->ListBox.Items;
    const auto it = std::find(items.begin(), items.end(), text);
    // A fatal assertion in this helper returns only from the helper, so the test goes on after a
    // missing item.
    ASSERT_NE(it, items.end()) << text;
    form3->ListBox.Auswaehlen(static_cast<int>(it - items.begin()));
  }
  std::unique_ptr<install::TForm3> form3;
};

TEST_F(InstallFensterTest, CaptionsInBothLanguages) {
  struct Beschriftung {
    const char* name;
    const char* deutsch;
    const char* englisch;
  };
  const Beschriftung beschriftungen[] = {
      {"InstallOrdnerTab", "Install QBV-Ordner", "Install QBV-Folder"},
      {"DeinstallBahnTab", "Deinstall QBV-Bahn", "Uninstall QBV-Ride"},
      {"DeinstallSchienenTab", "Deinstall QBV-Schienen", "Uninstall QBV-Track"},
      {"DeinstallWagenTab", "Deinstall QBV-Wagen", "Uninstall QBV-Car"},
      {"Label1", "Bitte QBV-Ordner wählen:", "Please choose a folder:"},
      {"Label2", "In RCT3 vorhandene QBV-Bahnen:", "Existing QBV-Rides in RCT3:"},
      {"Label3", "In RCT3 vorhandene QBV-Schienen:", "Existing QBV-Tracks in RCT3:"},
      {"Label4", "In RCT3 vorhandene QBV-Wagen:", "Existing QBV-Cars in RCT3:"},
      {"OrdnerInstallButton", "QBV-Ordner installieren", "Install QBV-Folder"},
      {"BahnDeinstallButton", "QBV-Bahn deinstallieren", "Uninstall QBV-Ride"},
      {"SchienenDeinstallButton", "QBV-Schienen deinstallieren", "Uninstall QBV-Track"},
      {"WagenDeinstallButton", "QBV-Wagen deinstallieren", "Uninstall QBV-Car"},
      {"CloseButton", "Close", "Close"},
  };
  // Fenster rebuilds form1 and form3 on each pass, so the English pass starts from a fresh window.
  // The layout checks after the loop therefore see the English window.
  for (const std::int32_t englisch : {0, 1}) {
    SCOPED_TRACE(englisch);
    Fenster(englisch);
    EXPECT_EQ(form3->Caption, englisch ? "Install/Uninstall QBVs" : "QBVs installieren/deinstallieren");
    for (const Beschriftung& b : beschriftungen) {
      const plattform::Steuerelement* element = form3->Finden(b.name);
      // A missing control ends the whole test here, not just the pass.
      ASSERT_NE(element, nullptr) << b.name;
      EXPECT_EQ(element->Caption, englisch ? b.englisch : b.deutsch) << b.name;
    }
  }
  // The controls of a tab lie on it; the list and Close belong to the window.
  EXPECT_EQ(form3->Label3.Parent, &form3->DeinstallSchienenTab);
  EXPECT_EQ(form3->OrdnerInstallButton.Parent, &form3->InstallOrdnerTab);
  // A null parent means the list is not on any tab page; the four tabs share this one list.
  EXPECT_EQ(form3->ListBox.Parent, nullptr);
  EXPECT_EQ(form3->TabSheetKomplett.Seiten().size(), 4u);
  EXPECT_TRUE(form3->Label1.Fett);
  EXPECT_EQ(form3->ClientWidth, 417);
  EXPECT_EQ(form3->ClientHeight, 465);
}

TEST_F(InstallFensterTest, EachOpeningShowsTheStartFolderOnTheInstallTab) {
  // Velmontaris_Options.txt contains a "." and is not listed, while README has none and is. After
  // the level-up entry, the expected list follows the order QBV_Fertig, README, Unterordner.
  Datei(start.pfad() / "Unterordner" / "Tief" / "x.ovl");
  Datei(start.pfad() / "README");
  Datei(start.pfad() / "Velmontaris_Options.txt");
  installtest::fs::create_directories(start.pfad() / "QBV_Fertig");
  Fenster();
  // The lambda runs while the window is shown modally by the click below, so every check inside it
  // sees the open window.
  ui.ErwarteModal([&](plattform::Form&) {
    EXPECT_EQ(form3->TabSheetKomplett.ActivePage(), &form3->InstallOrdnerTab);
    // The folder path always ends in a backslash.
    EXPECT_EQ(form3->InstallOrdnerPfad, form1->Daten.Optionen.StartVerzeichnis + "\\");
    EXPECT_EQ(form3->ListBox.Items, (Liste{".. <DIRECTORY LEVEL UP>", "QBV_Fertig", "README", "Unterordner"}));
    // Into a folder that holds a sub-folder, then to the ride tab.
    Waehlen("Unterordner");
    form3->ListBox.DblClick();
    EXPECT_EQ(form3->InstallOrdnerPfad, form1->Daten.Optionen.StartVerzeichnis + "\\Unterordner\\");
    // Making the game folders lets the ride tab fill without an error message; the end of the test
    // expects none.
    SpielordnerAnlegen();
    form3->TabSheetKomplett.Wechseln(&form3->DeinstallBahnTab);
    form3->CloseButton.Click();
  });
  form1->InstallDeinstallButton.Enabled = true;
  form1->InstallDeinstallButtonClick();
  // Pressing CloseButton gives ModalResult 1.
  EXPECT_EQ(form3->ModalResult, 1);

  // This lambda neither switches tabs nor closes the window, so the checks below show what a fresh
  // opening restores.
  ui.ErwarteModal([&](plattform::Form&) {
    EXPECT_EQ(form3->TabSheetKomplett.ActivePage(), &form3->InstallOrdnerTab);
    EXPECT_EQ(form3->InstallOrdnerPfad, form1->Daten.Optionen.StartVerzeichnis + "\\");
    EXPECT_EQ(form3->ListBox.Items.size(), 4u);
    // No selection from the first opening remains.
    EXPECT_EQ(form3->ListBox.ItemIndex, -1);
  });
  form1->InstallDeinstallButtonClick();
  EXPECT_EQ(form3->ModalResult, 1);  // closing the window by its frame also gives OK
  EXPECT_TRUE(ui.Nachrichten().empty());
}

TEST_F(InstallFensterTest, TheUninstallTabsListTheirKindOnly) {
  SpielordnerAnlegen();
  const path tracks = Spiel() / "tracks" / "TrackedRides";
  // Only "QBV_Bahn" fits the ride tab. "qbv_lower" shows that case matters, "QBV_Old.bak" and
  // "TrackQBV_Y.2" are left out for their ".", and "Anderes" fits no prefix.
  for (const char* name : {"QBV_Old.bak", "qbv_lower", "TrackQBV_X", "QBV_Bahn", "TrackQBV_Y.2", "Anderes"}) {
    installtest::fs::create_directories(tracks / name);
  }
  Datei(tracks / "QBV_DateiOhnePunkt");  // a file without "." is listed like a folder
  installtest::fs::create_directories(Spiel() / "Cars" / "TrackedRideCars" / "QBV_Wagen");
  installtest::fs::create_directories(Spiel() / "Cars" / "TrackedRideCars" / "TrackQBV_Z");
  Fenster();
  // FormActivate fills the list before the first tab switch.
  form3->FormActivate();
  form3->TabSheetKomplett.Wechseln(&form3->DeinstallBahnTab);
  EXPECT_EQ(form3->ListBox.Items, (Liste{"QBV_Bahn", "QBV_DateiOhnePunkt"}));
  form3->TabSheetKomplett.Wechseln(&form3->DeinstallSchienenTab);
  EXPECT_EQ(form3->ListBox.Items, (Liste{"TrackQBV_X"}));
  form3->TabSheetKomplett.Wechseln(&form3->DeinstallWagenTab);
  EXPECT_EQ(form3->ListBox.Items, (Liste{"QBV_Wagen"}));
  EXPECT_TRUE(ui.Nachrichten().empty());
}

TEST_F(InstallFensterTest, AFolderThatCannotBeReadKeepsThePreviousList) {
  // The car folder is left out so that the car tab cannot be read.
  SpielordnerAnlegen(/*tracks=*/true, /*cars=*/false);
  installtest::fs::create_directories(Spiel() / "tracks" / "TrackedRides" / "QBV_Bahn");
  Fenster(1);
  form3->FormActivate();
  form3->TabSheetKomplett.Wechseln(&form3->DeinstallBahnTab);
  form3->TabSheetKomplett.Wechseln(&form3->DeinstallWagenTab);
  // The failed refill left the ride tab's entries in place.
  EXPECT_EQ(form3->ListBox.Items, (Liste{"QBV_Bahn"}));
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0],
            "Error 729! Folder not found inside the RCT3 directory.\r\nMaybe the RCT3.exe-application path in the "
            "options is wrong?");

  form3->InstallOrdnerPfad = (start.pfad() / "fehlt").string() + "\\";
  // Mode 1 is the install tab's folder listing, as in the level-up test.
  form3->ListenboxAktualisieren(1);
  EXPECT_EQ(form3->ListBox.Items, (Liste{"QBV_Bahn"}));
  ASSERT_EQ(ui.Nachrichten().size(), 2u);
  EXPECT_EQ(ui.Nachrichten()[1], "Error 730! Directory not found. Please contact Orvane.");
}

TEST_F(InstallFensterTest, LevelUpStopsAtTheRootOfADriveOrOfTheFileSystem) {
  // drive_c/A/B lets the Windows paths "C:\A\B\" and "C:\A\" below be listed.
  installtest::fs::create_directories(prefix.pfad() / "drive_c" / "A" / "B");
  Fenster();
  struct Fall {
    const char* von;
    const char* nach;
  };
  const std::string nativ = start.text();  // a native folder: "/" separates its components
  // Going up from a drive root "C:\" or from the root "/\" stays where it is; deeper folders lose
  // their last component.
  const Fall faelle[] = {
      {"C:\\A\\B\\", "C:\\A\\"},
      {"C:\\A\\", "C:\\"},
      {"C:\\", "C:\\"},
      {"/\\", "/\\"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.von);
    form3->InstallOrdnerPfad = fall.von;
    form3->ListenboxAktualisieren(1);
    Waehlen(install::TForm3::VerzeichnisHoch);
    form3->ListBox.DblClick();
    EXPECT_EQ(form3->InstallOrdnerPfad, fall.nach);
    // Even at a root, the refilled list begins with the level-up entry.
    EXPECT_EQ(form3->ListBox.Items.front(), install::TForm3::VerzeichnisHoch);
  }
  form3->InstallOrdnerPfad = nativ + "\\";
  form3->ListenboxAktualisieren(1);
  Waehlen(install::TForm3::VerzeichnisHoch);
  form3->ListBox.DblClick();
  // A native path goes up to its parent with a trailing "/" instead of "\".
  EXPECT_EQ(form3->InstallOrdnerPfad, start.pfad().parent_path().string() + "/");
  EXPECT_NE(std::find(form3->ListBox.Items.begin(), form3->ListBox.Items.end(), start.pfad().filename().string()),
            form3->ListBox.Items.end());
  EXPECT_TRUE(ui.Nachrichten().empty());
}

TEST_F(InstallFensterTest, ADoubleClickEntersOnlyAFolderWithSubFolders) {
  Datei(start.pfad() / "QBV_Test" / "QBV_Test.common.ovl");
  Datei(start.pfad() / "QBV_Test" / "QBV_Test.unique.ovl");
  Datei(start.pfad() / "README");
  Datei(start.pfad() / "Sammlung" / "QBV_Eins" / "QBV_Eins.common.ovl");
  Fenster();
  form3->FormActivate();
  const std::string anfang = form3->InstallOrdnerPfad;

  // QBV_Test holds only files, so a double click refills the list and clears the selection but
  // stays in the folder.
  Waehlen("QBV_Test");  // a prepared folder: selected, not entered
  form3->ListBox.DblClick();
  EXPECT_EQ(form3->InstallOrdnerPfad, anfang);
  EXPECT_EQ(form3->ListBox.ItemIndex, -1);  // the list was refilled

  Waehlen("README");
  form3->ListBox.DblClick();
  EXPECT_EQ(form3->InstallOrdnerPfad, anfang);
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0], "Fehler 730! Das Directory wurde nicht gefunden. Bitte Orvane kontaktieren.");
  // README sits at index 2: level-up at 0, QBV_Test at 1, README at 2.
  EXPECT_EQ(form3->ListBox.ItemIndex, 2);  // no refill after the message

  Waehlen("Sammlung");
  form3->ListBox.DblClick();
  // Sammlung holds the folder QBV_Eins, so it is entered.
  EXPECT_EQ(form3->InstallOrdnerPfad, anfang + "Sammlung\\");
  EXPECT_EQ(form3->ListBox.Items, (Liste{".. <DIRECTORY LEVEL UP>", "QBV_Eins"}));

  // Without a selection, and on an uninstall tab, a double click does nothing.
  form3->ListBox.Auswaehlen(-1);
  form3->ListBox.DblClick();
  EXPECT_EQ(form3->InstallOrdnerPfad, anfang + "Sammlung\\");
  SpielordnerAnlegen();
  // The sub-folder "Unter" would make QBV_Bahn enterable on the install tab; on the ride tab the
  // path must not change.
  installtest::fs::create_directories(Spiel() / "tracks" / "TrackedRides" / "QBV_Bahn" / "Unter");
  form3->TabSheetKomplett.Wechseln(&form3->DeinstallBahnTab);
  Waehlen("QBV_Bahn");
  form3->ListBox.DblClick();
  EXPECT_EQ(form3->InstallOrdnerPfad, anfang + "Sammlung\\");
  EXPECT_EQ(form3->ListBox.Items, (Liste{"QBV_Bahn"}));
  // The only message is still the one from README.
  EXPECT_EQ(ui.Nachrichten().size(), 1u);
}

}  // namespace
