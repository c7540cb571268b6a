#pragma once
// The platform's message boxes: the information box, Yes/No and OK/Cancel. The text keeps its own line breaks
// and is not wrapped again; the box is as wide as its longest line, and only a line wider than the screen allows
// is wrapped. The buttons speak the program's language.
#include <QDialog>
#include <QString>

class QLabel;

namespace gui {

class Meldungsfenster : public QDialog {
  Q_OBJECT
 public:
  enum class Knoepfe { Ok, JaNein, OkAbbrechen };

  Meldungsfenster(QWidget* besitzer, const QString& titel, const QString& text, Knoepfe knoepfe, bool englisch);

  // Shows the box modally; true for OK or Yes, false for No, Cancel and closing the box.
  static bool Zeigen(QWidget* besitzer, const QString& titel, const QString& text, Knoepfe knoepfe, bool englisch);

  // The text as the box shows it: CR LF and a lone CR become line breaks.
  static QString Zeilen(const QString& text);
};

}  // namespace gui
