#include "gui/Meldungsfenster.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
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

// The width of the widest word, so that a wrapped line never has to cut one (a long path stays whole).
int LaengstesWort(const QFontMetrics& masse, const QString& text) {
  int breite = 0;
  for (const QString& wort : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
    breite = std::max(breite, masse.horizontalAdvance(wort));
  }
  return breite;
}

}  // namespace

int Meldungsfenster::Mass(const QFont& schrift, int zeichen) {
  return qRound(zeichen * QFontMetricsF(schrift).averageCharWidth());
}

QString Meldungsfenster::Zeilen(const QString& text) {
  QString zeilen = text;
  zeilen.replace("\r\n", "\n");
  zeilen.replace('\r', '\n');
  return zeilen;
}

Meldungsfenster::Meldungsfenster(QWidget* besitzer, const QString& titel, const QString& text, Knoepfe knoepfe,
                                 bool englisch)
    : QDialog(besitzer) {
  setWindowTitle(titel);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  auto* label = new QLabel(this);
  label->setObjectName("Text");
  label->setTextFormat(Qt::PlainText);  // a message may hold "<" and ">"; it is never markup
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const QString zeilen = Zeilen(text);
  label->setText(zeilen);
  const QFontMetrics masse(label->font());
  int laengste = 0;
  for (const QString& zeile : zeilen.split('\n')) laengste = std::max(laengste, masse.horizontalAdvance(zeile));
  // The text's width: the measure, or the longest of the text's own lines that is only a little longer (a text
  // broken by hand keeps its lines whole rather than leave a word or two alone on a line of their own).
  int breite = Mass(label->font());
  for (const QString& zeile : zeilen.split('\n')) {
    const int zeilenbreite = masse.horizontalAdvance(zeile);
    if (zeilenbreite <= Mass(label->font(), ZeichenGanz)) breite = std::max(breite, zeilenbreite);
  }
  if (laengste > breite) {
    // Longer lines wrap at word boundaries; a word wider than the measure widens the box, up to the screen.
    label->setWordWrap(true);
    label->setFixedWidth(std::min(Hoechstbreite(besitzer), std::max(breite, LaengstesWort(masse, zeilen))));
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
  aufbau->setSizeConstraint(QLayout::SetFixedSize);
  ja->setFocus();
}

bool Meldungsfenster::Zeigen(QWidget* besitzer, const QString& titel, const QString& text, Knoepfe knoepfe,
                             bool englisch) {
  Meldungsfenster fenster(besitzer, titel, text, knoepfe, englisch);
  return fenster.exec() == QDialog::Accepted;
}

}  // namespace gui
