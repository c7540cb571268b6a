// Velmontaris: makes custom rides for RollerCoaster Tycoon 3 from text data files.
#include <QApplication>

#include "app/Anwendung.h"
#include "gui/FormAnsicht.h"
#include "gui/Programmlauf.h"
#include "gui/QtUi.h"

int main(int argc, char** argv) {
  QApplication anwendung(argc, argv);
  QApplication::setApplicationName(app::Anwendung::Titel);
  // An exception that escapes the start-up or the message loop is shown, and the program ends.
  gui::ProgrammAusfuehren([] {
    gui::QtUi ui;
    app::Anwendung velmontaris(ui);
    // The boxes and the default handler's box speak the language of the moment they are shown.
    const auto englisch = [&velmontaris] { return velmontaris.Form1().Daten.Optionen.SpracheEnglisch == 1; };
    ui.SetzeSprache(englisch);
    gui::FormAnsicht::SpracheSetzen(englisch);
    gui::HauptFenster fenster(velmontaris.Form1());
    ui.SetzeBesitzer(&fenster);
    fenster.show();
    QApplication::exec();
  });
  return 0;
}
