#include "gui/Meldungsfenster.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QtMath>
#include <QVBoxLayout>
#include <algorithm>

namespace gui {

namespace {

constexpr int Rand = 12;

struct Knopftexte {
  const char* ja;
  const char* nein;  // nullptr: the box has one button
};

Knopftexte Texte(Meldungsfenster::Knoepfe knoepfe, bool englisch) {
  switch (knoepfe) {
    case Meldungsfenster::Knoepfe::JaNein:
      return englisch ? Knopftexte{"Yes", "No"} : Knopftexte{"Ja", "Nein"};
    case Meldungsfenster::Knoepfe::OkAbbrechen:
      return englisch ? Knopftexte{"OK", "Cancel"} : Knopftexte{"OK", "Abbrechen"};
    case Meldungsfenster::Knoepfe::Ok:
      break;
  }
  return {"OK", nullptr};
}

// The widest the text may ever be: the screen's width less the box's frame and margins.
int Hoechstbreite(const QWidget* besitzer) {
  const QScreen* bildschirm = besitzer != nullptr ? besitzer->screen() : QGuiApplication::primaryScreen();
  const int breite = bildschirm != nullptr ? bildschirm->availableGeometry().width() : 1024;
  return std::max(200, breite - 4 * Rand - 40);
}

// A text's width in whole pixels, rounded up: the label lays the text out in fractions of a pixel, and a line
// rounded down to its width would not fit it.
int Breite(const QFontMetricsF& masse, const QString& text) { return qCeil(masse.horizontalAdvance(text)); }

// The width of the widest word, so that a wrapped line never has to cut one (a long path stays whole).
int LaengstesWort(const QFontMetricsF& masse, const QString& text) {
  int breite = 0;
  for (const QString& wort : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
    breite = std::max(breite, Breite(masse, wort));
  }
  return breite;
}

// The text's own lines, each wrapped greedily at blanks to `breite`. Only a blank ends a wrapped line: the
// label's own wrapping would also break after "/" or "-" and so cut a path or a compound word in two. A word
// wider than `breite` keeps a line of its own.
QString AnBlankenUmbrechen(const QFontMetricsF& masse, const QString& zeilen, int breite) {
  const auto passt = [&](const QString& zeile) { return masse.horizontalAdvance(zeile) <= breite; };
  QStringList ergebnis;
  for (const QString& zeile : zeilen.split('\n')) {
    qsizetype anfang = 0;
    while (!passt(zeile.mid(anfang))) {
      qsizetype ende = -1;  // the blank that ends this line
      for (qsizetype blank = zeile.indexOf(' ', anfang + 1); blank >= 0; blank = zeile.indexOf(' ', blank + 1)) {
        const bool weiter = passt(zeile.mid(anfang, blank - anfang));
        if (weiter || ende < 0) ende = blank;
        if (!weiter) break;
      }
      if (ende < 0) break;  // no blank left: the rest stays one line
      ergebnis << zeile.mid(anfang, ende - anfang);
      anfang = ende + 1;
    }
    ergebnis << zeile.mid(anfang);
  }
  return ergebnis.join('\n');
}

}  // namespace

int Meldungsfenster::Mass(const QFont& schrift, int zeichen) {
  return qRound(zeichen * QFontMetricsF(schrift).averageCharWidth());
}

int Meldungsfenster::Titelbreite(const QWidget& fenster, const QString& titel) {
  QFont fett = fenster.font();
  fett.setBold(true);
  const int knoepfe = TitelKnoepfe * 2 * QFontMetrics(fenster.font()).lineSpacing();
  // The widest box: the widest text and the box's margins.
  const int hoechstens = Hoechstbreite(&fenster) + 4 * Rand;
  return std::min(hoechstens, QFontMetrics(fett).horizontalAdvance(titel) + knoepfe);
}

void Meldungsfenster::Fehler(QWidget* besitzer, const QString& titel, const QString& text) {
  QMessageBox box(QMessageBox::Critical, titel, text, QMessageBox::Ok, besitzer);
  box.setDefaultButton(QMessageBox::Ok);
  // The box sizes itself each time it lays itself out: to its layout's least width, or to its own smaller guess
  // of the title with the frame's buttons. Its row of buttons, as wide as the box, holds the title's width.
  auto* knoepfe = box.findChild<QDialogButtonBox*>();
  if (knoepfe != nullptr && box.layout() != nullptr) {
    const QMargins raender = box.layout()->contentsMargins();
    knoepfe->setMinimumWidth(Titelbreite(box, titel) - raender.left() - raender.right());
  }
  box.exec();
}

QString Meldungsfenster::Zeilen(const QString& text) {
  QString zeilen = text;
  zeilen.replace("\r\n", "\n");
  zeilen.replace('\r', '\n');
  return zeilen;
}

Meldungsfenster::Meldungsfenster(QWidget* besitzer, const QString& titel, const QString& text, Knoepfe knoepfe,
                                 bool englisch)
    : QDialog(besitzer), nurKnoepfe_(knoepfe == Knoepfe::JaNein) {
  setWindowTitle(titel);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  if (nurKnoepfe_) {
    // Without a close box: the question is answered by Yes or No only.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
  }

  auto* label = new QLabel(this);
  label->setObjectName("Text");
  label->setTextFormat(Qt::PlainText);  // a message may hold "<" and ">"; it is never markup
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const QString zeilen = Zeilen(text);
  label->setText(zeilen);
  const QFontMetricsF masse(label->font());
  int laengste = 0;
  for (const QString& zeile : zeilen.split('\n')) laengste = std::max(laengste, Breite(masse, zeile));
  // The text's width: the measure, or the longest of the text's own lines that is only a little longer (a text
  // broken by hand keeps its lines whole rather than leave a word or two alone on a line of their own).
  int breite = Mass(label->font());
  for (const QString& zeile : zeilen.split('\n')) {
    const int zeilenbreite = Breite(masse, zeile);
    if (zeilenbreite <= Mass(label->font(), ZeichenGanz)) breite = std::max(breite, zeilenbreite);
  }
  if (laengste > breite) {
    // Longer lines wrap at blanks; a word wider than the measure widens the box, up to the screen. The lines are
    // broken here to the label's width, so the label never breaks one again.
    const int labelbreite = std::min(Hoechstbreite(besitzer), std::max(breite, LaengstesWort(masse, zeilen)));
    label->setText(AnBlankenUmbrechen(masse, zeilen, labelbreite));
    label->setWordWrap(true);
    label->setFixedWidth(labelbreite);
  } else {
    label->setWordWrap(false);
  }

  auto* knopfzeile = new QHBoxLayout;
  knopfzeile->addStretch();
  const Knopftexte texte = Texte(knoepfe, englisch);
  auto* ja = new QPushButton(QString::fromLatin1(texte.ja), this);
  ja->setObjectName("Ja");
  ja->setDefault(true);
  connect(ja, &QPushButton::clicked, this, &QDialog::accept);
  knopfzeile->addWidget(ja);
  if (texte.nein != nullptr) {
    auto* nein = new QPushButton(QString::fromLatin1(texte.nein), this);
    nein->setObjectName("Nein");
    connect(nein, &QPushButton::clicked, this, &QDialog::reject);
    knopfzeile->addWidget(nein);
  }
  knopfzeile->addStretch();

  auto* aufbau = new QVBoxLayout(this);
  aufbau->setContentsMargins(2 * Rand, 2 * Rand, 2 * Rand, Rand);
  aufbau->setSpacing(2 * Rand);
  aufbau->addWidget(label);
  aufbau->addLayout(knopfzeile);
  // The title is not cut: the box is at least as wide as it and the frame's buttons; the text keeps its width.
  aufbau->addStrut(Titelbreite(*this, titel) - 4 * Rand);
  aufbau->setSizeConstraint(QLayout::SetFixedSize);
  ja->setFocus();
}

void Meldungsfenster::keyPressEvent(QKeyEvent* taste) {
  if (nurKnoepfe_ && taste->key() == Qt::Key_Escape && taste->modifiers() == Qt::NoModifier) return;
  QDialog::keyPressEvent(taste);
}

void Meldungsfenster::closeEvent(QCloseEvent* ereignis) {
  if (nurKnoepfe_) {
    ereignis->ignore();
    return;
  }
  QDialog::closeEvent(ereignis);
}

bool Meldungsfenster::Zeigen(QWidget* besitzer, const QString& titel, const QString& text, Knoepfe knoepfe,
                             bool englisch) {
  Meldungsfenster fenster(besitzer, titel, text, knoepfe, englisch);
  return fenster.exec() == QDialog::Accepted;
}

}  // namespace gui
