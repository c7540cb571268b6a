// The install/uninstall window drawn by the real Qt front end (offscreen): its captions in both languages, its
// tabs with their controls, and a double click and a tab change reaching the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <memory>

#include "GuiAnwendung.h"
#include "gui/FormAnsicht.h"
#include "install/Install.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace {

class InstallFensterGuiTest : public ::testing::Test {
 protected:
  testhilfe::GuiAnwendung qtAnwendung;  // first, so that it goes last

  // Builds the main form with OptionenFehlerhaft cleared, the language given (0 German, 1 English)
  // and the game folder C:\Spiel; englisch is captured by value, so the callback does not depend
  // on the caller's variable.
  std::unique_ptr<shell::TForm1> Hauptfenster(std::int32_t englisch) {
    return std::make_unique<shell::TForm1>(ui, [englisch](shell::TForm1& f) {
      f.Daten.Optionen.OptionenFehlerhaft = 0;
      f.Daten.Optionen.SpracheEnglisch = englisch;
      f.Daten.Optionen.RCT3Pfad = "C:\\Spiel";
    });
  }

  testhilfe::TempVerzeichnis start;
  testhilfe::OrdnerWechsel wechsel{start.pfad()};
  testhilfe::TempVerzeichnis prefix;
  // Under Wine, C:\Spiel lies in drive_c/Spiel of this prefix folder.
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
  testhilfe::ScriptedUi ui;
};

TEST_F(InstallFensterGuiTest, OpensWithItsCaptionsInBothLanguages) {
  struct Erwartung {
    const char* deutsch;
    const char* englisch;
  };
  const Erwartung reiter[] = {{"Install QBV-Ordner", "Install QBV-Folder"},
                              {"Deinstall QBV-Bahn", "Uninstall QBV-Ride"},
                              {"Deinstall QBV-Schienen", "Uninstall QBV-Track"},
                              {"Deinstall QBV-Wagen", "Uninstall QBV-Car"}};
  // Each language gets its own main form, install form and dialog, all destroyed at the end of the
  // round.
  for (const std::int32_t englisch : {0, 1}) {
    SCOPED_TRACE(englisch);
    auto form1 = Hauptfenster(englisch);
    install::TForm3 form3(*form1);
    // FormActivate runs on the model before the dialog is made from it.
    form3.FormActivate();
    gui::FormDialog dialog(form3);
    dialog.show();

    EXPECT_EQ(dialog.windowTitle(), englisch ? "Install/Uninstall QBVs" : "QBVs installieren/deinstallieren");
    EXPECT_EQ(dialog.size(), QSize(417, 465));
    auto* tabs = dialog.findChild<QTabWidget*>("TabSheetKomplett");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(englisch ? reiter[i].englisch : reiter[i].deutsch));
    }
    EXPECT_EQ(tabs->currentIndex(), 0);
    // A control placed on a tab sheet lies on that tab's page.
    auto* label1 = dialog.findChild<QLabel*>("Label1");
    auto* deinstall = dialog.findChild<QPushButton*>("SchienenDeinstallButton");
    ASSERT_NE(label1, nullptr);
    ASSERT_NE(deinstall, nullptr);
    EXPECT_EQ(label1->text(), QString::fromUtf8(englisch ? "Please choose a folder:" : "Bitte QBV-Ordner wählen:"));
    EXPECT_TRUE(label1->font().bold());
    // Page 0 holds the folder controls and page 2 the track uninstall button.
    EXPECT_EQ(label1->parentWidget(), tabs->widget(0));
    EXPECT_EQ(deinstall->parentWidget(), tabs->widget(2));
    EXPECT_EQ(deinstall->text(), englisch ? "Uninstall QBV-Track" : "QBV-Schienen deinstallieren");
    EXPECT_EQ(dialog.findChild<QPushButton*>("CloseButton")->parentWidget(), &dialog);
    auto* liste = dialog.findChild<QListWidget*>("ListBox");
    ASSERT_NE(liste, nullptr);
    ASSERT_GE(liste->count(), 1);
    // The first entry of the folder list is the entry for the level above.
    EXPECT_EQ(liste->item(0)->text(), ".. <DIRECTORY LEVEL UP>");
  }
  // Neither language made the model show a message.
  EXPECT_TRUE(ui.Nachrichten().empty());
}

TEST_F(InstallFensterGuiTest, ADoubleClickAndATabChangeReachTheModel) {
  // Sammlung with its subfolder Unter lies in the start folder, where the folder list looks first.
  std::filesystem::create_directories(start.pfad() / "Sammlung" / "Unter");
  // The ride folder QBV_Bahn goes into the tracked rides folder of the game at C:\Spiel, inside
  // the Wine prefix.
  std::filesystem::create_directories(prefix.pfad() / "drive_c" / "Spiel" / "tracks" / "TrackedRides" / "QBV_Bahn");
  auto form1 = Hauptfenster(0);
  install::TForm3 form3(*form1);
  form3.FormActivate();
  gui::FormDialog dialog(form3);
  dialog.show();
  auto* liste = dialog.findChild<QListWidget*>("ListBox");
  auto* tabs = dialog.findChild<QTabWidget*>("TabSheetKomplett");
  ASSERT_NE(liste, nullptr);
  ASSERT_NE(tabs, nullptr);

  const QList<QListWidgetItem*> treffer = liste->findItems("Sammlung", Qt::MatchExactly);
  ASSERT_EQ(treffer.size(), 1);
  liste->setCurrentItem(treffer[0]);
  EXPECT_EQ(form3.ListBox.ItemIndex, liste->row(treffer[0]));  // the selection reaches the model
  // The signal is emitted directly rather than from a mouse double click.
  emit liste->itemDoubleClicked(treffer[0]);
  EXPECT_EQ(form3.InstallOrdnerPfad, form1->Daten.Optionen.StartVerzeichnis + "\\Sammlung\\");
  // After stepping into Sammlung the list holds the entry for the level above and the one
  // subfolder Unter.
  ASSERT_EQ(liste->count(), 2);  // the widget shows the refilled list
  EXPECT_EQ(liste->item(1)->text(), "Unter");

  // Page 1 is the ride uninstall page; its list is refilled with the ride folders of the game,
  // here only QBV_Bahn.
  tabs->setCurrentIndex(1);
  EXPECT_EQ(form3.TabSheetKomplett.ActivePage(), &form3.DeinstallBahnTab);
  ASSERT_EQ(liste->count(), 1);
  EXPECT_EQ(liste->item(0)->text(), "QBV_Bahn");

  // The model's own change of page (an activation) shows in the widget without a change event.
  form3.FormActivate();
  // AlleAktualisieren brings every view up to the state of its model.
  gui::FormAnsicht::AlleAktualisieren();
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(liste->item(0)->text(), ".. <DIRECTORY LEVEL UP>");

  dialog.findChild<QPushButton*>("CloseButton")->click();
  // The Close button ends the dialog with ModalResult 1.
  EXPECT_EQ(form3.ModalResult, 1);
  EXPECT_TRUE(ui.Nachrichten().empty());
}

}  // namespace
