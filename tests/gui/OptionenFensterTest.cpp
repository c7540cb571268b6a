// The options window drawn by the real Qt front end (offscreen): its captions in both languages, and OK from the
// widget reaching the model and closing the dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "GuiAnwendung.h"
#include "gui/FormAnsicht.h"
#include "shell/Optionen.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace {

// Each test gets a fresh temporary start folder for the options file and a second temporary folder
// set as WINEPREFIX; members are built in the order declared and destroyed in reverse.
class OptionenFensterTest : public ::testing::Test {
 protected:
  testhilfe::GuiAnwendung qtAnwendung;  // first, so that it goes last

  // Writes the options file with the given content into the start folder, which also serves as the
  // working folder.
  void OptionsDatei(const std::string& inhalt) { start.Datei("Velmontaris_Options.txt", inhalt); }
  // Reads the whole options file back byte for byte, binary so that the CRLF line ends stay as
  // written, to compare with what OK stored.
  std::string Geschrieben() const {
    std::ifstream ein(start.pfad() / "Velmontaris_Options.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
  }

  // `wechsel` uses `start.pfad()` and `wine` uses `prefix.text()`, so each must stay declared
  // after the folder it uses.
  testhilfe::TempVerzeichnis start;
  testhilfe::OrdnerWechsel wechsel{start.pfad()};
  testhilfe::TempVerzeichnis prefix;
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
  testhilfe::ScriptedUi ui;
};

// One control to check: its object name and its expected caption in German and in English.
struct Erwartung {
  const char* name;
  const char* deutsch;
  const char* englisch;
};

TEST_F(OptionenFensterTest, OpensWithItsCaptionsInBothLanguages) {
  const Erwartung knoepfe[] = {
      {"DeutschRadioButton", "Deutsch", "German"},
      {"EnglischRadioButton", "Englisch", "English"},
      {"ohneAddOnsRadioButton", "RCT3 ohne AddOns", "RCT3 without AddOns"},
      {"mitAddOnsRadioButton", "RCT3 mit AddOns", "RCT3 with AddOns"},
  };
  const Erwartung gruppen[] = {
      {"SpracheGroupBox", " Sprache ", " Language "},
      {"AddOnGroupBox", " AddOns ", " AddOns "},
      {"RCT3PfadGroupBox", " RCT3.exe-Programmpfad ", " RCT3.exe-application path "},
      {"ZusatzoptionenGroupBox", " Zusatzoptionen ", " Additional options "},
  };
  const Erwartung kaestchen[] = {
      {"UeberschreibenCheckBox", "Überschreiben ohne Warnung", "Overwrite without prompting"},
      {"HiddenSettingsCheckBox", "Anzeigen der Hidden Settings", "Show hidden settings"},
      {"AlphanumSortCheckBox", "TrackSections alphanumerisch sortieren", "Alphanumeric sort of TrackSections"},
  };
  // The same checks run once per language, each with a new options file and new forms, so the
  // language comes only from the file's first line.
  for (const bool englisch : {false, true}) {
    SCOPED_TRACE(englisch ? "English" : "Deutsch");
    // Six CRLF-ended lines: language, RCT3 path, then four switches; AddOns 1 and AlphanumSort 1
    // are what the checked with-AddOns button and the checked sort box below rely on.
    OptionsDatei(std::string(englisch ? "'English'" : "'Deutsch'") +
                 "\r\n'D:\\Spiele\\RCT3'\r\n'AddOns 1'\r\n'Ueberschreiben 0'\r\n'HiddenSettings 0'\r\n"
                 "'AlphanumSort 1'\r\n");
    // form1 reads its options through OptionenEinlesen, form2 is the options window built on
    // form1, and FormDialog is the Qt widget that draws form2.
    shell::TForm1 form1(ui, shell::OptionenEinlesen);
    shell::TForm2 form2(form1);
    gui::FormDialog dialog(form2);
    dialog.show();

    auto text = [englisch](const Erwartung& e) { return QString::fromUtf8(englisch ? e.englisch : e.deutsch); };
    EXPECT_EQ(dialog.windowTitle(), englisch ? "Options" : "Optionen");
    EXPECT_EQ(dialog.size(), QSize(329, 312));
    for (const Erwartung& e : knoepfe) {
      auto* radio = dialog.findChild<QRadioButton*>(e.name);
      ASSERT_NE(radio, nullptr) << e.name;
      EXPECT_EQ(radio->text(), text(e)) << e.name;
    }
    for (const Erwartung& e : gruppen) {
      auto* gruppe = dialog.findChild<QGroupBox*>(e.name);
      ASSERT_NE(gruppe, nullptr) << e.name;
      EXPECT_EQ(gruppe->title(), text(e)) << e.name;
    }
    for (const Erwartung& e : kaestchen) {
      auto* box = dialog.findChild<QCheckBox*>(e.name);
      ASSERT_NE(box, nullptr) << e.name;
      EXPECT_EQ(box->text(), text(e)) << e.name;
    }
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("HiddenSettingsCheckBox")->isEnabled());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("AlphanumSortCheckBox")->isChecked());
    EXPECT_EQ(dialog.findChild<QRadioButton*>("EnglischRadioButton")->isChecked(), englisch);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("mitAddOnsRadioButton")->isChecked());
    // The path is shown exactly as stored in the file, backslashes included.
    EXPECT_EQ(dialog.findChild<QLineEdit*>("RCT3PfadEdit")->text(), "D:\\Spiele\\RCT3");
    EXPECT_EQ(dialog.findChild<QPushButton*>("OkayButton")->text(), "OK");
    EXPECT_EQ(dialog.findChild<QPushButton*>("CancelButton")->text(), "Cancel");
  }
}

TEST_F(OptionenFensterTest, OkFromTheWidgetWritesTheFileAndClosesTheDialog) {
  ui.NachrichtenVerbieten();
  OptionsDatei(
      "'Deutsch'\r\n'C:\\Spiele'\r\n'AddOns 0'\r\n'Ueberschreiben 0'\r\n'HiddenSettings 0'\r\n'AlphanumSort 0'\r\n");
  shell::TForm1 form1(ui, shell::OptionenEinlesen);
  shell::TForm2 form2(form1);
  gui::FormDialog dialog(form2);
  dialog.show();

  auto* edit = dialog.findChild<QLineEdit*>("RCT3PfadEdit");
  ASSERT_NE(edit, nullptr);
  edit->clear();
  edit->insert("E:/RCT3/");  // typed by the user: reaches the model as an edit
  dialog.findChild<QCheckBox*>("UeberschreibenCheckBox")->click();
  dialog.findChild<QPushButton*>("OkayButton")->click();

  EXPECT_EQ(dialog.result(), shell::TForm2::mrOk);
  // The typed "E:/RCT3/" comes back as "E:\\RCT3": slashes turned into backslashes and the
  // trailing separator dropped, and this is also the form written to the file's second line.
  EXPECT_EQ(edit->text(), "E:\\RCT3");
  // Only the path and the Ueberschreiben switch, turned from 0 to 1 by the click, differ from what
  // was read; the other four lines are written back unchanged.
  EXPECT_EQ(Geschrieben(),
            "'Deutsch'\r\n'E:\\RCT3'\r\n'AddOns 0'\r\n'Ueberschreiben 1'\r\n'HiddenSettings 0'\r\n"
            "'AlphanumSort 0'\r\n");
  // OK updates form1's option data as well as the file.
  EXPECT_EQ(form1.Daten.Optionen.Ueberschreiben, 1);
}

// A refused OK keeps the dialog open with the user's entry; Cancel then closes it and the next showing starts from
// the stored folder.
TEST_F(OptionenFensterTest, RefusedOkKeepsTheDialogOpenAndCancelClosesIt) {
  const std::string datei =
      "'Deutsch'\r\n'C:\\Spiele'\r\n'AddOns 0'\r\n'Ueberschreiben 0'\r\n'HiddenSettings 0'\r\n'AlphanumSort 0'\r\n";
  OptionsDatei(datei);
  shell::TForm1 form1(ui, shell::OptionenEinlesen);
  shell::TForm2 form2(form1);
  gui::FormDialog dialog(form2);
  dialog.show();

  auto* edit = dialog.findChild<QLineEdit*>("RCT3PfadEdit");
  ASSERT_NE(edit, nullptr);
  edit->clear();
  // OK refuses this path with an apostrophe: the checks below expect exactly one message starting
  // with "Fehler 224!", the dialog still open, the typed entry kept and the file untouched.
  edit->insert("D:\\Kid's\\RCT3");
  dialog.findChild<QPushButton*>("OkayButton")->click();
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0].rfind("Fehler 224!", 0), 0u);
  EXPECT_EQ(edit->text(), "D:\\Kid's\\RCT3");
  EXPECT_EQ(Geschrieben(), datei);

  dialog.findChild<QPushButton*>("CancelButton")->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), shell::TForm2::mrCancel);
  // Cancel puts the stored folder back into the edit box, and the model's path stays at the value
  // from the file.
  EXPECT_EQ(edit->text(), "C:\\Spiele");
  EXPECT_EQ(form1.Daten.Optionen.RCT3Pfad, "C:\\Spiele");
}

}  // namespace
