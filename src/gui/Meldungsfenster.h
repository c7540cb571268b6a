#pragma once
// The platform's message boxes: the information box, Yes/No and OK/Cancel. The text keeps its own line breaks;
// a line longer than a readable measure (about 70 characters of the box's font) is wrapped at blanks only (a
// path or a word with "/" or "-" stays whole), except that a line the text breaks itself a little beyond it stays
// whole, and a shorter text makes the box as wide as its longest line. A box is never narrower than its title and
// the frame's buttons beside it, up to the screen's width. The buttons speak the program's language.
#include <QDialog>
#include <QFont>
#include <QString>

class QCloseEvent;
class QKeyEvent;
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

  // The measure: how many average characters of the box's font a wrapped line holds at most. A line of the
  // text's own of up to ZeichenGanz characters is never wrapped; the box widens to it.
  static constexpr int Zeichen = 70;
  static constexpr int ZeichenGanz = 80;
  // The width of `zeichen` average characters of the font, in pixels.
  static int Mass(const QFont& schrift, int zeichen = Zeichen);

  // The least width of a box that shows `titel` in its title bar, in pixels: the title in the box's font, bold as
  // window managers commonly draw titles, and the frame's buttons beside it (TitelKnoepfe, each about as wide as
  // the title bar is high, two lines of the font); at most the widest box the screen holds.
  static constexpr int TitelKnoepfe = 4;  // the window menu, minimise, maximise and close
  static int Titelbreite(const QWidget& fenster, const QString& titel);

  // The platform's critical message box, for a failure's text, shown modally; at least as wide as its title.
  static void Fehler(QWidget* besitzer, const QString& titel, const QString& text);

 protected:
  // A Yes/No box has no answer for Escape or the close box: it ends only by one of its two buttons. The other
  // boxes take Escape and closing as their last button (OK, or Cancel).
  void keyPressEvent(QKeyEvent* taste) override;
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  bool nurKnoepfe_ = false;
};

}  // namespace gui
