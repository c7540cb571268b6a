// Velmontaris: makes custom rides for RollerCoaster Tycoon 3 from text data files.
#include <QApplication>

#include "app/Anwendung.h"
#include "gui/FormAnsicht.h"
#include "gui/QtUi.h"

int main(int argc, char** argv) {
  QApplication anwendung(argc, argv);
  QApplication::setApplicationName(app::Anwendung::Titel);
  gui::QtUi ui;
  app::Anwendung velmontaris(ui);
  gui::HauptFenster fenster(velmontaris.Form1());
  ui.SetzeBesitzer(&fenster);
  fenster.show();
  return QApplication::exec();
}
