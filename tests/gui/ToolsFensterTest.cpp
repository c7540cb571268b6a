// The tools window drawn by the real Qt front end (offscreen): opened from the main window's "Tools" button
// through the Qt user interface, with its captions, colours and states; clicks reach the model's handlers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "GuiAnwendung.h"
#include "gui/FormAnsicht.h"
#include "gui/QtUi.h"
#include "shell/Main.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "tools/Tools.h"

namespace {

class ToolsFensterTest : public ::testing::Test {
 protected:
  // The start folder is made current and WINEPREFIX is set to the second temporary folder while
  // the fixture lives, so each test starts from empty folders.
  testhilfe::GuiAnwendung qtAnwendung;  // first, so that it goes last

  testhilfe::TempVerzeichnis start;
  testhilfe::OrdnerWechsel wechsel{start.pfad()};
  testhilfe::TempVerzeichnis prefix;
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
};

// Returns the named push button's caption, or "<missing name>" when no such child exists, so a
// failed comparison names the button instead of dereferencing null.
QString Button(QWidget& fenster, const char* name) {
  auto* button = fenster.findChild<QPushButton*>(name);
  return button ? button->text() : QString("<missing %1>").arg(name);
}

TEST_F(ToolsFensterTest, ToolsButtonOpensTheWindowWithItsCaptionsAndCloseEndsIt) {
  gui::QtUi ui;
  // The second argument adjusts the form's data at construction; here
  // Daten.Optionen.OptionenFehlerhaft is set to 0.
  shell::TForm1 form1(ui, [](shell::TForm1& f) { f.Daten.Optionen.OptionenFehlerhaft = 0; });
  tools::TForm5 form5(form1);
  // Linked before ToolsButtonClick so the click has this tools form to show.
  form1.Form5 = &form5;

  bool gesehen = false;
  // ToolsButtonClick does not return while the dialog is shown modally, so the checks run from a
  // zero-delay timer that fires inside the dialog's event loop and finds it as the active modal
  // widget.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    // A failed ASSERT here leaves only the lambda; gesehen then stays false and the check after
    // ToolsButtonClick reports it.
    ASSERT_NE(dialog, nullptr);
    gesehen = true;
    EXPECT_EQ(dialog->windowTitle(), "Tools");
    EXPECT_EQ(dialog->size(), QSize(657, 449));

    EXPECT_EQ(Button(*dialog, "ListStructureButton"), "List scenery used in Structure.dat file");
    EXPECT_EQ(Button(*dialog, "FilesAndLinesButton"), "Remove Files-And-Lines from all .ovl files");
    EXPECT_EQ(Button(*dialog, "RemoveReflectionsButton"), "Remove reflections from all .ovl files in C:\\Temp");
    EXPECT_EQ(Button(*dialog, "FormatCButton"), "Format C:\\ to gain much space for custom contents");
    EXPECT_EQ(Button(*dialog, "RenameXX01BlendButton"), "Rename 'XX01' .blend");
    EXPECT_EQ(Button(*dialog, "CreateSuggestionsButton"), "Create QBV_Bahn/SchienenDaten");
    EXPECT_EQ(Button(*dialog, "RecoverModelButton"), "Recover lost MODXML data from Model.ovl");
    EXPECT_EQ(Button(*dialog, "PointlessButton"), "Pointless Button");
    EXPECT_EQ(Button(*dialog, "CloseButton"), "Close");

    auto* polygon = dialog->findChild<QPushButton*>("CheckPolygonButton");
    ASSERT_NE(polygon, nullptr);
    // The polygon button exists but is disabled.
    EXPECT_FALSE(polygon->isEnabled());

    auto* verschiedene = dialog->findChild<QGroupBox*>("GroupBoxVariousTools");
    ASSERT_NE(verschiedene, nullptr);
    EXPECT_EQ(verschiedene->title(), " Various tools ");
    EXPECT_TRUE(verschiedene->font().bold());
    // The group box is bold, but its button keeps a normal font, as the next check shows.
    EXPECT_EQ(dialog->findChild<QPushButton*>("ListStructureButton")->parentWidget(), verschiedene);
    EXPECT_FALSE(dialog->findChild<QPushButton*>("ListStructureButton")->font().bold());
    EXPECT_EQ(dialog->findChild<QGroupBox*>("GroupBoxAdvertisment")->title(), " Advertisment ");

    auto* warnung = dialog->findChild<QLabel*>("Label1Warning");
    ASSERT_NE(warnung, nullptr);
    EXPECT_TRUE(warnung->text().startsWith("Warning: Reverse-engineering, modification and distribution"));
    // The warning is pure red; the info label below must not be.
    EXPECT_EQ(warnung->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    auto* info = dialog->findChild<QLabel*>("Label31Info");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->text(), "Info: Working folder for all files is \"C:\\Temp\\\".");
    EXPECT_NE(info->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit32RenameXX01Blend")->text(), "KV01");
    EXPECT_EQ(dialog->findChild<QLineEdit*>("Edit35RenameXX01Scenery")->text(), "KV01");

    // The pointless button does nothing; Close reaches the model and ends the modal showing.
    dialog->findChild<QPushButton*>("PointlessButton")->click();
    // ModalResult stays 0 after the pointless click and becomes 1 after Close.
    EXPECT_EQ(form5.ModalResult, 0);
    dialog->findChild<QPushButton*>("CloseButton")->click();
    EXPECT_EQ(form5.ModalResult, 1);
    // Should the click not have closed it, close it so that the test ends.
    QTimer::singleShot(0, [] {
      if (QWidget* offen = QApplication::activeModalWidget()) offen->close();
    });
  });
  // Shows the tools window modally; it returns once the dialog is closed by Close or by the
  // fallback timer.
  form1.ToolsButtonClick();
  EXPECT_TRUE(gesehen);
  // The result set by Close is still there after the modal showing ends.
  EXPECT_EQ(form5.ModalResult, 1);
}

TEST_F(ToolsFensterTest, FormatCClickReachesItsHandler) {
  testhilfe::ScriptedUi ui;
  // Two yes/no questions are expected, answered no then yes; SkriptLeer at the end shows both were
  // asked.
  ui.ErwarteJaNein(false).ErwarteJaNein(true);
  shell::TForm1 form1(ui, [](shell::TForm1& f) { f.Daten.Optionen.OptionenFehlerhaft = 0; });
  tools::TForm5 form5(form1);
  // The widgets are built for form5 but never shown, so click() calls the handler directly without
  // an event loop.
  gui::FormDialog dialog(form5);
  auto* format = dialog.findChild<QPushButton*>("FormatCButton");
  ASSERT_NE(format, nullptr);
  format->click();
  // The handler shows exactly one message besides the two questions.
  EXPECT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_TRUE(ui.SkriptLeer());
}

}  // namespace
