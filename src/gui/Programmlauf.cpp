#include "gui/Programmlauf.h"

#include <QApplication>
#include <exception>

#include "gui/FormAnsicht.h"
#include "gui/Meldungsfenster.h"
#include "platform/Dateien.h"
#include "platform/Ui.h"
#include "shell/Optionen.h"

namespace gui {

void ProgrammAusfuehren(const std::function<void()>& programm) {
  // The start folder is the current folder at start-up, as the main window takes it.
  const bool englisch = shell::OptionsdateiSprache(plattform::AktuellerOrdner()) == 1;
  try {
    programm();
  } catch (const std::exception& fehler) {
    Meldungsfenster::Fehler(nullptr, QApplication::applicationName(), Text(plattform::AusnahmeText(fehler, englisch)));
  }
}

}  // namespace gui
