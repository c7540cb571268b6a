#include "gui/Einpassen.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QList>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <algorithm>
#include <functional>

namespace gui {

namespace {

// The form library's default font height, and the smallest size a caption is shrunk to.
constexpr int Standardhoehe = 11;
constexpr int Kleinsthoehe = 6;
// Room a caption keeps on each side inside its place, so that it never touches a frame.
constexpr int Luft = 2;
const char* const Basisschrift = "velmontarisBasisschrift";

int Pixelhoehe(const QFont& schrift) {
  return schrift.pixelSize() > 0 ? schrift.pixelSize() : QFontInfo(schrift).pixelSize();
}

// The font with every property set on the widget itself, so that a smaller font of a parent (a group box whose
// caption had to shrink) never reaches its children.
QFont Eigenstaendig(const QFont& schrift, int pixel) {
  QFont ergebnis = schrift;
  ergebnis.setFamilies(schrift.families().isEmpty() ? QStringList{schrift.family()} : schrift.families());
  ergebnis.setPixelSize(pixel);
  ergebnis.setWeight(schrift.weight());
  ergebnis.setItalic(schrift.italic());
  return ergebnis;
}

QFont Basis(const QWidget& widget) {
  const QVariant gemerkt = widget.property(Basisschrift);
  return gemerkt.isValid() ? gemerkt.value<QFont>() : widget.font();
}

void SchriftSetzen(QWidget& widget, const QFont& schrift) {
  if (widget.font() != schrift) widget.setFont(schrift);
}

// The largest size from the base size down whose text passes `passt`; the smallest size when none does.
QFont Groesste(const QFont& basis, const std::function<bool(const QFont&)>& passt) {
  for (int pixel = Pixelhoehe(basis); pixel > Kleinsthoehe; --pixel) {
    QFont schrift = Eigenstaendig(basis, pixel);
    if (passt(schrift)) return schrift;
  }
  return Eigenstaendig(basis, Kleinsthoehe);
}

int Breite(const QFont& schrift, const QString& text) {
  // The widest line, for captions that hold a line break.
  int breite = 0;
  const QFontMetrics masse(schrift);
  for (const QString& zeile : text.split('\n')) breite = std::max(breite, masse.horizontalAdvance(zeile));
  return breite;
}

// Where the style draws a button's caption, for a given font.
QRect TextRechteck(const QAbstractButton& knopf, const QFont& schrift) {
  QStyleOptionButton option;
  option.initFrom(&knopf);
  option.fontMetrics = QFontMetrics(schrift);
  option.text = knopf.text();
  QStyle::SubElement element = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&knopf) != nullptr) {
    element = QStyle::SE_CheckBoxContents;
  } else if (qobject_cast<const QRadioButton*>(&knopf) != nullptr) {
    element = QStyle::SE_RadioButtonContents;
  } else if (const auto* druck = qobject_cast<const QPushButton*>(&knopf)) {
    if (druck->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (druck->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    if (druck->isFlat()) option.features |= QStyleOptionButton::Flat;
  }
  return knopf.style()->subElementRect(element, &option, &knopf);
}

int GruppenTitelPlatz(const QGroupBox& gruppe) {
  QStyleOptionGroupBox option;
  option.initFrom(&gruppe);
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  option.lineWidth = 1;
  option.text = gruppe.title();
  const QRect rahmen = gruppe.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &gruppe);
  const QRect titel = gruppe.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &gruppe);
  // The caption starts where the style puts it and may run up to the frame's right edge.
  return rahmen.right() - titel.left() - 2 * Luft;
}

int KnopfPlatz(const QAbstractButton& knopf, const QFont& schrift) {
  const int platz = TextRechteck(knopf, schrift).width();
  // A check box or radio button caption starts right after its indicator and may use the rest of the widget.
  return qobject_cast<const QPushButton*>(&knopf) != nullptr ? platz - 2 * Luft : platz - Luft;
}

void KnopfEinpassen(QAbstractButton& knopf) {
  const QString text = GezeigterText(knopf.text());
  SchriftSetzen(knopf, Groesste(Basis(knopf), [&](const QFont& schrift) {
    return Breite(schrift, text) <= KnopfPlatz(knopf, schrift);
  }));
}

void GruppeEinpassen(QGroupBox& gruppe) {
  const QString text = GezeigterText(gruppe.title());
  SchriftSetzen(gruppe, Groesste(Basis(gruppe), [&](const QFont& schrift) {
    return Breite(schrift, text) <= GruppenTitelPlatz(gruppe);
  }));
}

// How far down the group's caption and its top frame line reach, per column: the last row, in the upper half,
// where the group draws anything but the fill of its inside (-1 where it draws nothing there). Found by letting
// the style draw the group without its children, so that it holds for any style and font; the side lines
// (the columns drawn in the middle row) count as reaching nowhere. Kept on the group until its size, caption or
// font changes.
QList<int> Oberkanten(QGroupBox& gruppe) {
  static const char* const Schluessel = "velmontarisRahmenSchluessel";
  static const char* const Kanten = "velmontarisRahmenKanten";
  const QString schluessel = QString("%1x%2|%3|%4|%5%6")
                                 .arg(gruppe.width())
                                 .arg(gruppe.height())
                                 .arg(gruppe.title(), gruppe.font().key())
                                 .arg(gruppe.isFlat())
                                 .arg(gruppe.isCheckable());
  if (gruppe.property(Schluessel).toString() == schluessel) return gruppe.property(Kanten).value<QList<int>>();
  QList<int> kanten(std::max(0, gruppe.width()), -1);
  if (gruppe.width() > 0 && gruppe.height() > 0) {
    QImage bild(gruppe.size(), QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    gruppe.render(&bild, QPoint(), QRegion(), QWidget::RenderFlags());
    const QRgb fuellung = bild.pixel(bild.width() / 2, bild.height() / 2);
    auto gezeichnet = [&](int x, int y) {
      const QRgb punkt = bild.pixel(x, y);
      return qAlpha(punkt) != 0 && punkt != fuellung;
    };
    const int mitte = bild.height() / 2;
    for (int x = 0; x < bild.width(); ++x) {
      if (gezeichnet(x, mitte)) continue;
      for (int y = mitte - 1; y >= 0; --y) {
        if (gezeichnet(x, y)) {
          kanten[x] = y;
          break;
        }
      }
    }
  }
  gruppe.setProperty(Schluessel, schluessel);
  gruppe.setProperty(Kanten, QVariant::fromValue(kanten));
  return kanten;
}

// A control of a group box that would lie on the group's caption or top frame line moves down to just below
// them, keeping its size (the forms place controls for a style whose caption sits on the line).
void RahmenFreihalten(QWidget& kind, QGroupBox& gruppe) {
  const QList<int> kanten = Oberkanten(gruppe);
  int unterste = -1;
  const int rechts = std::min(kind.geometry().right(), static_cast<int>(kanten.size()) - 1);
  for (int x = std::max(0, kind.x()); x <= rechts; ++x) unterste = std::max(unterste, kanten[x]);
  if (kind.y() <= unterste) kind.move(kind.x(), unterste + 1);
}

// A wrapping label keeps the place the form gives it; its text must fit that place's height.
void UmbrechendesLabelEinpassen(QLabel& label) {
  const QString text = label.text();
  const QRect platz = label.contentsRect();
  SchriftSetzen(label, Groesste(Basis(label), [&](const QFont& schrift) {
    const QRect noetig = QFontMetrics(schrift).boundingRect(QRect(0, 0, platz.width(), 100000),
                                                            Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return noetig.width() <= platz.width() && noetig.height() <= platz.height();
  }));
}

// The room a label may grow into: from its left edge up to the nearest visible sibling to its right in the same
// rows, or the inner edge of its parent.
int LabelRaum(const QWidget& label, int hoehe) {
  const QWidget* eltern = label.parentWidget();
  if (eltern == nullptr) return label.width();
  const QRect zeilen(label.x(), label.y(), 1, hoehe);
  int rechts = eltern->contentsRect().right() + 1;
  if (const auto* gruppe = qobject_cast<const QGroupBox*>(eltern)) rechts = gruppe->width() - 2 * Luft;
  for (const QObject* kind : eltern->children()) {
    const auto* nachbar = qobject_cast<const QWidget*>(kind);
    if (nachbar == nullptr || nachbar == &label || nachbar->isHidden() || nachbar->isWindow()) continue;
    const QRect ort = nachbar->geometry();
    const bool gleicheZeilen = ort.top() < zeilen.bottom() + 1 && zeilen.top() < ort.bottom() + 1;
    if (gleicheZeilen && ort.left() > label.x()) rechts = std::min(rechts, ort.left() - Luft);
  }
  return rechts - label.x();
}

// A label is as wide as its text; where the text would run into a neighbour or out of its parent, it gets a
// smaller font.
void LabelEinpassen(QLabel& label) {
  if (label.wordWrap()) {
    UmbrechendesLabelEinpassen(label);
    return;
  }
  const QString text = label.text();
  const QMargins rand = label.contentsMargins();
  const int rahmen = rand.left() + rand.right() + 2 * label.frameWidth();
  const int modellhoehe = label.height();
  QFont schrift = Groesste(Basis(label), [&](const QFont& versuch) {
    const int hoehe = std::max(modellhoehe, QFontMetrics(versuch).height());
    return Breite(versuch, text) + rahmen <= LabelRaum(label, hoehe);
  });
  SchriftSetzen(label, schrift);
  const QFontMetrics masse(schrift);
  const int zeilen = static_cast<int>(text.count('\n')) + 1;
  label.resize(Breite(schrift, text) + rahmen, std::max(modellhoehe, masse.height() * zeilen));
}

// The width the tabs take side by side, as the tab bar sizes each tab from its caption and the style's spacing.
int TabsBreite(const QTabBar& leiste) {
  const QFontMetrics masse(leiste.font());
  int breite = 0;
  for (int i = 0; i < leiste.count(); ++i) {
    QStyleOptionTab option;
    option.initFrom(&leiste);
    option.fontMetrics = masse;
    option.shape = leiste.shape();
    option.text = leiste.tabText(i);
    const int raum = leiste.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, &leiste);
    const QSize inhalt(masse.size(Qt::TextShowMnemonic, option.text).width() + raum, masse.height());
    breite += leiste.style()->sizeFromContents(QStyle::CT_TabBarTab, &option, inhalt, &leiste).width();
  }
  return breite;
}

// Every tab's caption in full, side by side, without scroll arrows: the tab captions share one font size, the
// largest with which all tabs fit the page control's width.
void ReiterEinpassen(QTabWidget& reiter) {
  QTabBar& leiste = *reiter.tabBar();
  const QFont basis = Basis(leiste);
  const int platz = reiter.width() - 2 * Luft;
  QFont schrift = basis;
  for (int pixel = Pixelhoehe(basis); pixel >= Kleinsthoehe; --pixel) {
    schrift = Eigenstaendig(basis, pixel);
    SchriftSetzen(leiste, schrift);
    if (TabsBreite(leiste) <= platz) break;
  }
}

}  // namespace

void SchriftenZuordnen() {
  static const bool eingerichtet = [] {
    // Liberation Sans, Sans Narrow, Serif and Mono have the widths of the fonts the forms and dialogs name.
    struct Zuordnung {
      const char* windows;
      const char* liberation;
    };
    const Zuordnung zuordnungen[] = {
        {"Arial", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Helvetica", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"Verdana", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Times", "Liberation Serif"},
        {"MS Serif", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
    };
    for (const Zuordnung& z : zuordnungen) {
      QFont::removeSubstitutions(z.windows);
      QFont::insertSubstitution(z.windows, z.liberation);
    }
    return true;
  }();
  (void)eingerichtet;
}

QFont FormSchrift(const QString& familie) {
  SchriftenZuordnen();
  QFont schrift(familie);
  schrift.setPixelSize(Standardhoehe);
  return schrift;
}

QString GezeigterText(const QString& beschriftung) {
  QString text = beschriftung;
  return text.replace("&&", "&");
}

void EinpassenVorbereiten(QWidget& widget) {
  const QFont schrift = Eigenstaendig(widget.font(), Pixelhoehe(widget.font()));
  widget.setFont(schrift);
  widget.setProperty(Basisschrift, QVariant::fromValue(schrift));
  if (auto* reiter = qobject_cast<QTabWidget*>(&widget)) {
    QTabBar& leiste = *reiter->tabBar();
    leiste.setUsesScrollButtons(false);
    leiste.setElideMode(Qt::ElideNone);
    leiste.setExpanding(false);
    leiste.setFont(schrift);
    leiste.setProperty(Basisschrift, QVariant::fromValue(schrift));
  }
}

void Einpassen(QWidget& widget) {
  if (auto* label = qobject_cast<QLabel*>(&widget)) {
    LabelEinpassen(*label);
  } else if (qobject_cast<QPushButton*>(&widget) != nullptr || qobject_cast<QCheckBox*>(&widget) != nullptr ||
             qobject_cast<QRadioButton*>(&widget) != nullptr) {
    // (A tool bar sizes its own buttons to their captions.)
    KnopfEinpassen(*static_cast<QAbstractButton*>(&widget));
  } else if (auto* gruppe = qobject_cast<QGroupBox*>(&widget)) {
    GruppeEinpassen(*gruppe);
  } else if (auto* reiter = qobject_cast<QTabWidget*>(&widget)) {
    ReiterEinpassen(*reiter);
  }
  // Last, with the group's caption at its final size: clear of the group's caption and frame line.
  if (auto* gruppe = qobject_cast<QGroupBox*>(widget.parentWidget()); gruppe != nullptr && !widget.isHidden()) {
    GruppeEinpassen(*gruppe);
    RahmenFreihalten(widget, *gruppe);
  }
}

}  // namespace gui
