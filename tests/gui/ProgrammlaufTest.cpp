// A failure that escapes the start-up is shown in the language of the options file: it is read before anything
// starts, since the application object and its options are gone when the box is shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <new>
#include <string>

#include "GuiAnwendung.h"
#include "app/Anwendung.h"
#include "gui/Programmlauf.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace {

const char* const EnglischeOptionen =
    "'English'\r\n'C:\\Programme\\Atari\\RollerCoaster Tycoon 3'\r\n'AddOns 0'\r\n'Ueberschreiben 0'\r\n"
    "'HiddenSettings 0'\r\n'AlphanumSort 0'\r\n";

TEST(ProgrammlaufTest, AFailureOfTheStartUpSpeaksTheLanguageOfTheOptionsFile) {
  testhilfe::GuiAnwendung qtAnwendung;
  struct Fall {
    const char* name;
    std::string optionen;  // empty: no options file
    const char* text;  // UTF-8
  };
  std::string deutsch = EnglischeOptionen;
  deutsch.replace(1, 7, "Deutsch");
  const Fall faelle[] = {
      {"English", EnglischeOptionen, "Out of memory."},
      {"German", deutsch, "Nicht genügend Arbeitsspeicher."},
      {"no options file", "", "Nicht genügend Arbeitsspeicher."},
      // A file the options reader refuses as a whole names no language.
      {"too large", EnglischeOptionen + std::string(500, ' '), "Nicht genügend Arbeitsspeicher."},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    testhilfe::TempVerzeichnis start;
    testhilfe::OrdnerWechsel wechsel{start.pfad()};
    testhilfe::TempVerzeichnis prefix;
    testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
    if (!fall.optionen.empty()) start.Datei("Velmontaris_Options.txt", fall.optionen);
    QString titel;
    std::string text;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      titel = box->windowTitle();
      text = box->text().toStdString();
      box->close();
    });
    // The start-up fails once the application object has read the options.
    gui::ProgrammAusfuehren([] {
      testhilfe::ScriptedUi ui;
      app::Anwendung velmontaris(ui);
      throw std::bad_alloc();
    });
    EXPECT_EQ(titel, QApplication::applicationName());
    EXPECT_EQ(text, fall.text);
  }
}

}  // namespace
