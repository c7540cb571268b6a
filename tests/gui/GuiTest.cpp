/*
 * Checks the main window of the real Qt front end against its model: the window built from a
 * TForm1 shows the model's title, size and captions in German and in English, a click on a widget
 * reaches the model's handler, and a widget's enabled state follows the model's. A last test
 * starts the built program itself offscreen and checks that it keeps running.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <filesystem>

#include "gui/FormAnsicht.h"
#include "GuiAnwendung.h"
#include "shell/Main.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace {

class GuiTest : public ::testing::Test {
 protected:
  // Declared first, so that as a member it is destroyed after all the others.
  testhilfe::GuiAnwendung qtAnwendung;
  testhilfe::TempVerzeichnis start;
  // Members are built in declaration order, so start must stand above wechsel, which takes its
  // path.
  testhilfe::OrdnerWechsel wechsel{start.pfad()};
  testhilfe::ScriptedUi ui;
};

TEST_F(GuiTest, MainWindowShowsTheModelsCaptionsAndForwardsClicks) {
  shell::TForm1 form(ui, [](shell::TForm1& f) { f.Daten.Optionen.OptionenFehlerhaft = 0; });
  int lesen = 0;
  // Lesen is replaced by a lambda that counts its calls and returns 0, the result the checks below
  // treat as a cancelled read.
  form.Bahn.Lesen = [&] {
    ++lesen;
    return 0;
  };
  gui::HauptFenster fenster(form);
  fenster.show();

  EXPECT_EQ(fenster.windowTitle(), "Velmontaris Version 1.00");
  EXPECT_EQ(fenster.size(), QSize(713, 353));
  auto* neustart = fenster.findChild<QPushButton*>("NeustartButton");
  auto* lesenButton = fenster.findChild<QPushButton*>("QBVBahnDatenLesenButton");
  auto* gui = fenster.findChild<QPushButton*>("GUIfuerQBVBahnDatenButton");
  auto* bahnen = fenster.findChild<QGroupBox*>("GroupBoxBahnen");
  ASSERT_NE(neustart, nullptr);
  ASSERT_NE(lesenButton, nullptr);
  ASSERT_NE(gui, nullptr);
  ASSERT_NE(bahnen, nullptr);
  EXPECT_EQ(neustart->text(), "Neustart");
  EXPECT_EQ(gui->text(), QString::fromUtf8("GUI für QBV_BahnDaten"));
  // The title keeps the blanks around its word as the model gives them.
  EXPECT_EQ(bahnen->title(), " Bahnen ");
  EXPECT_EQ(lesenButton->parentWidget(), bahnen);
  EXPECT_FALSE(neustart->isEnabled());

  // A cancelled read enables Restart; the widget follows the model.
  lesenButton->click();
  EXPECT_EQ(lesen, 1);
  EXPECT_TRUE(form.NeustartButton.Enabled);
  EXPECT_TRUE(neustart->isEnabled());

  // A click on the Restart widget reaches the model's handler.
  neustart->click();
  EXPECT_FALSE(form.NeustartButton.Enabled);
  EXPECT_FALSE(neustart->isEnabled());
}

// The window is never shown: the captions are checked as the widgets get them at construction.
TEST_F(GuiTest, EnglishCaptionsReachTheWidgets) {
  shell::TForm1 form(ui, [](shell::TForm1& f) {
    f.Daten.Optionen.SpracheEnglisch = 1;
    f.EnglischeBeschriftungen();
  });
  gui::HauptFenster fenster(form);
  EXPECT_EQ(fenster.findChild<QPushButton*>("NeustartButton")->text(), "Restart");
  EXPECT_EQ(fenster.findChild<QPushButton*>("BahnOVLsErstellenButton")->text(), "Create Ride.ovls");
  EXPECT_EQ(fenster.findChild<QGroupBox*>("GroupBoxAllgemein")->title(), " General ");
}

TEST_F(GuiTest, TheProgramStartsOffscreen) {
  // The macro VELMONTARIS_PROGRAM gives the path of the program to start.
  const QString programm = QString::fromUtf8(VELMONTARIS_PROGRAM);
  ASSERT_TRUE(std::filesystem::exists(programm.toStdString())) << programm.toStdString();
  QProcess prozess;
  prozess.setWorkingDirectory(QString::fromStdString(start.text()));
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert("QT_QPA_PLATFORM", "offscreen");
  // The started program gets a WINEPREFIX inside the test's temporary start folder.
  umgebung.insert("WINEPREFIX", QString::fromStdString((start.pfad() / "prefix").string()));
  prozess.setProcessEnvironment(umgebung);
  prozess.start(programm, {});
  ASSERT_TRUE(prozess.waitForStarted(10000));
  // The program waits for the user; it must still be running, not have crashed or ended.
  EXPECT_FALSE(prozess.waitForFinished(3000)) << prozess.readAllStandardError().toStdString();
  EXPECT_EQ(prozess.state(), QProcess::Running);
  // The process is killed and awaited so that it does not outlive the test.
  prozess.kill();
  prozess.waitForFinished(5000);
}

}  // namespace
