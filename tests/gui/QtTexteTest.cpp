// Qt's own dialogs (the file dialog, the input box) speak the program's language as it is when they open: German
// through Qt's translations, which the set-up scripts install, English without them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "GuiAnwendung.h"
#include "gui/QtUi.h"
#include "support/TempVerzeichnis.h"

namespace {

class QtTexteTest : public ::testing::Test {
 protected:
  QtTexteTest() {
    // Qt's own file dialog, the one the program shows where the desktop offers none of its own.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    ui.SetzeSprache([this] { return englisch; });
  }
  ~QtTexteTest() override { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); }

  testhilfe::GuiAnwendung qtAnwendung;
  bool englisch = false;
  gui::QtUi ui;
};

// What the next modal dialog shows: its title, and the texts of its buttons and labels; the dialog is then
// cancelled.
struct Gezeigt {
  QString titel;
  QStringList knoepfe;
  QStringList labels;

  void Einplanen() {
    QTimer::singleShot(0, [this] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      titel = dialog->windowTitle();
      for (const QAbstractButton* knopf : dialog->findChildren<QAbstractButton*>()) {
        if (knopf->isVisible() && !knopf->text().isEmpty()) knoepfe << knopf->text().remove('&');
      }
      for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) labels << label->text().remove('&');
      }
      dialog->close();
    });
  }
};

std::string Lesen(const std::filesystem::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

TEST_F(QtTexteTest, TheFileDialogFollowsTheLanguageOfTheMomentItOpens) {
  testhilfe::TempVerzeichnis ordner;
  struct Fall {
    bool englisch;
    const char* titel;
    const char* abbrechen;
    const char* suchenIn;
    const char* fremd;  // the other language's Cancel must not show
  };
  const Fall faelle[] = {{false, "Öffnen", "Abbrechen", "Suchen in:", "Cancel"},
                         {true, "Open", "Cancel", "Look in:", "Abbrechen"},
                         {false, "Öffnen", "Abbrechen", "Suchen in:", "Cancel"}};
  for (const Fall& f : faelle) {
    englisch = f.englisch;  // the options window switched the language since the last dialog
    Gezeigt gezeigt;
    gezeigt.Einplanen();
    EXPECT_EQ(ui.OeffnenDialog("*.txt", ordner.text()), std::nullopt);
    EXPECT_EQ(gezeigt.titel, QString::fromUtf8(f.titel)) << f.englisch;
    EXPECT_TRUE(gezeigt.knoepfe.contains(f.abbrechen)) << gezeigt.knoepfe.join('|').toStdString();
    EXPECT_FALSE(gezeigt.knoepfe.contains(f.fremd)) << gezeigt.knoepfe.join('|').toStdString();
    EXPECT_TRUE(gezeigt.labels.contains(f.suchenIn)) << gezeigt.labels.join('|').toStdString();
  }
}

// The file dialog remembers the folder it showed: in the test program's own settings, not in the user's.
TEST_F(QtTexteTest, TheFileDialogKeepsItsStateOutOfTheUsersSettings) {
  testhilfe::TempVerzeichnis ordner;
  Gezeigt gezeigt;
  gezeigt.Einplanen();
  EXPECT_EQ(ui.OeffnenDialog("*.txt", ordner.text()), std::nullopt);
  const std::string name = ordner.pfad().filename().string();
  const testhilfe::GuiAnwendung::Ordner& einstellungen = testhilfe::GuiAnwendung::Einstellungen();
  EXPECT_NE(Lesen(einstellungen.tests / "QtProject.conf").find(name), std::string::npos);
  ASSERT_FALSE(einstellungen.benutzer.empty());
  EXPECT_EQ(Lesen(einstellungen.benutzer / "QtProject.conf").find(name), std::string::npos);
}

TEST_F(QtTexteTest, TheInputBoxsButtonsFollowTheLanguageOfTheMomentItOpens) {
  struct Fall {
    bool englisch;
    QStringList knoepfe;
  };
  const Fall faelle[] = {{false, {"OK", "Abbrechen"}}, {true, {"OK", "Cancel"}}, {false, {"OK", "Abbrechen"}}};
  for (const Fall& f : faelle) {
    englisch = f.englisch;
    Gezeigt gezeigt;
    gezeigt.Einplanen();
    EXPECT_EQ(ui.Eingabe("Titel", "Frage", "Vorgabe"), std::nullopt);
    EXPECT_EQ(gezeigt.titel, "Titel");
    QStringList knoepfe = gezeigt.knoepfe;
    knoepfe.sort();
    QStringList erwartet = f.knoepfe;
    erwartet.sort();
    EXPECT_EQ(knoepfe, erwartet) << f.englisch;
    EXPECT_TRUE(gezeigt.labels.contains("Frage"));
  }
}

}  // namespace
