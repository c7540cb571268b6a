// Every window of the program drawn offscreen, in German and in English: no caption or label text is wider than
// its place at the widget's own font, no label runs out of its parent or into a neighbour, every tab of a page
// control shows whole, and no control lies on its group box's caption or frame lines as the style draws them.
// The walk goes over the widgets, not over a list of names, so it covers every window and control kind the forms
// have. CTest runs these tests twice: with the installed fonts, and with a fontconfig that offers only DejaVu
// (VELMONTARIS_NUR_DEJAVU=1), where every form font falls back to a wider one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QImage>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GuiAnwendung.h"
#include "app/Anwendung.h"
#include "assistant/GUIfuerBahnen.h"
#include "gui/Einpassen.h"
#include "gui/FormAnsicht.h"
#include "install/Install.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "tools/Tools.h"

namespace {

bool NurDejaVu() {
  const char* wert = std::getenv("VELMONTARIS_NUR_DEJAVU");
  return wert != nullptr && std::string(wert) == "1";
}

class AnwendungsTest {
 protected:
  testhilfe::GuiAnwendung qtAnwendung;
};

// --- The fonts ---------------------------------------------------------------------------------------------

class SchriftenTest : public ::testing::Test, protected AnwendungsTest {};

TEST_F(SchriftenTest, FormFontsUseTheMetricCompatibleLiberationFonts) {
  struct Fall {
    const char* form;
    const char* liberation;
  };
  const Fall faelle[] = {{"Arial Narrow", "Liberation Sans Narrow"}, {"Arial", "Liberation Sans"},
                         {"MS Sans Serif", "Liberation Sans"},       {"Times New Roman", "Liberation Serif"},
                         {"Courier New", "Liberation Mono"}};
  for (const Fall& f : faelle) {
    const QFont schrift = gui::FormSchrift(f.form);
    EXPECT_EQ(schrift.pixelSize(), 11) << f.form;
    const QString gefunden = QFontInfo(schrift).family();
    if (NurDejaVu()) {
      // The second run must really lack the narrow fonts, or it would test nothing new.
      EXPECT_TRUE(gefunden.startsWith("DejaVu")) << f.form << " -> " << gefunden.toStdString();
    } else {
      EXPECT_EQ(gefunden, f.liberation) << f.form;
    }
  }
}

// --- The windows -------------------------------------------------------------------------------------------

QString Name(const QWidget& widget) {
  QString name = widget.objectName();
  for (const QWidget* w = widget.parentWidget(); w != nullptr && !w->isWindow(); w = w->parentWidget()) {
    if (!w->objectName().isEmpty()) name = w->objectName() + "/" + name;
  }
  return widget.window()->windowTitle() + ": " + name;
}

int Breite(const QFont& schrift, const QString& text) {
  int breite = 0;
  for (const QString& zeile : text.split('\n')) {
    breite = std::max(breite, QFontMetrics(schrift).horizontalAdvance(zeile));
  }
  return breite;
}

// Where the style draws the caption of a button, check box or radio button.
QRect Textrechteck(const QAbstractButton& knopf) {
  QStyleOptionButton option;
  option.initFrom(&knopf);
  option.text = knopf.text();
  QStyle::SubElement element = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&knopf)) element = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(&knopf)) element = QStyle::SE_RadioButtonContents;
  if (const auto* druck = qobject_cast<const QPushButton*>(&knopf); druck != nullptr && druck->autoDefault()) {
    option.features |= QStyleOptionButton::AutoDefaultButton;
  }
  return knopf.style()->subElementRect(element, &option, &knopf);
}

// The widgets of the same parent a label must not run into.
std::vector<const QWidget*> Nachbarn(const QWidget& widget) {
  std::vector<const QWidget*> nachbarn;
  if (widget.parentWidget() == nullptr) return nachbarn;
  for (const QObject* kind : widget.parentWidget()->children()) {
    const auto* w = qobject_cast<const QWidget*>(kind);
    if (w != nullptr && w != &widget && !w->isHidden() && !w->isWindow()) nachbarn.push_back(w);
  }
  return nachbarn;
}

// The group box as it draws itself (its caption, its frame lines and whatever fill the style gives the inside),
// without its children and without a background.
QImage GruppenBild(QGroupBox& gruppe) {
  QImage bild(gruppe.size(), QImage::Format_ARGB32);
  bild.fill(Qt::transparent);
  gruppe.render(&bild, QPoint(), QRegion(), QWidget::RenderFlags());
  return bild;
}

// The first pixel inside the rectangle where the group draws a line or its caption, or none. The inside's fill
// (the colour in the group's middle) is no line.
std::optional<QPoint> Strich(const QImage& bild, const QRect& rechteck) {
  const QRgb fuellung = bild.pixel(bild.width() / 2, bild.height() / 2);
  const QRect feld = rechteck.intersected(bild.rect());
  for (int y = feld.top(); y <= feld.bottom(); ++y) {
    for (int x = feld.left(); x <= feld.right(); ++x) {
      const QRgb punkt = bild.pixel(x, y);
      if (qAlpha(punkt) != 0 && punkt != fuellung) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

// Every text of the window that does not fit, one line each.
std::vector<std::string> Ueberstehend(QWidget& fenster) {
  std::vector<std::string> fehler;
  auto melden = [&](const QWidget& w, const QString& text, const QString& was) {
    fehler.push_back((Name(w) + " \"" + text + "\": " + was).toStdString());
  };
  for (QWidget* w : fenster.findChildren<QWidget*>()) {
    // A control the form hides, or one on a page that is not shown now (each page gets its turn, laid out).
    if (!w->isVisible()) continue;
    const QWidget* eltern = w->parentWidget();
    if (auto* label = qobject_cast<QLabel*>(w)) {
      const QString text = label->text();
      if (text.isEmpty()) continue;
      const QRect platz = label->contentsRect();
      if (label->wordWrap()) {
        const QRect noetig = QFontMetrics(label->font()).boundingRect(QRect(0, 0, platz.width(), 100000),
                                                                       Qt::TextWordWrap, text);
        if (noetig.height() > platz.height()) {
          melden(*w, text, QString("wraps to %1 px in %2 px").arg(noetig.height()).arg(platz.height()));
        }
      } else if (Breite(label->font(), text) > platz.width()) {
        melden(*w, text, QString("%1 px wide in %2 px").arg(Breite(label->font(), text)).arg(platz.width()));
      }
      if (eltern != nullptr && !eltern->rect().contains(label->geometry())) melden(*w, text, "runs out of its parent");
      for (const QWidget* nachbar : Nachbarn(*label)) {
        if (nachbar->geometry().intersects(label->geometry())) melden(*w, text, "runs into " + Name(*nachbar));
      }
    } else if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
      if (qobject_cast<QToolButton*>(w) != nullptr) {
        // A tool bar sizes its buttons itself; a tab bar shows arrows only when its tabs do not fit.
        if (qobject_cast<QTabBar*>(w->parentWidget()) != nullptr) melden(*w, "", "a tab bar scroll arrow is shown");
        continue;
      }
      const QString text = gui::GezeigterText(knopf->text());
      if (text.isEmpty()) continue;
      const QRect rechteck = Textrechteck(*knopf);
      if (Breite(knopf->font(), text) > rechteck.width() || rechteck.right() >= knopf->width()) {
        melden(*w, text, QString("%1 px wide in %2 px").arg(Breite(knopf->font(), text)).arg(rechteck.width()));
      }
      if (eltern != nullptr && !eltern->rect().contains(knopf->geometry())) melden(*w, text, "runs out of its parent");
    } else if (auto* gruppe = qobject_cast<QGroupBox*>(w)) {
      const QString text = gui::GezeigterText(gruppe->title());
      // The caption starts a few pixels into the frame and must end inside it.
      if (Breite(gruppe->font(), text) + 16 > gruppe->width()) melden(*w, text, "wider than the group box");
      // No control of the group lies on its caption or on one of its frame lines.
      const QImage bild = GruppenBild(*gruppe);
      for (const QObject* objekt : gruppe->children()) {
        const auto* kind = qobject_cast<const QWidget*>(objekt);
        if (kind == nullptr || kind->isHidden() || kind->isWindow()) continue;
        if (const std::optional<QPoint> punkt = Strich(bild, kind->geometry())) {
          melden(*kind, "", QString("lies on the caption or frame of group \"%1\" at %2,%3")
                                .arg(text)
                                .arg(punkt->x())
                                .arg(punkt->y()));
        }
      }
    } else if (auto* leiste = qobject_cast<QTabBar*>(w)) {
      const int rechtsErlaubt =
          std::min(leiste->width(), eltern != nullptr ? eltern->width() - leiste->x() : leiste->width());
      for (int i = 0; i < leiste->count(); ++i) {
        const QString text = gui::GezeigterText(leiste->tabText(i));
        const QRect tab = leiste->tabRect(i);
        if (tab.right() >= rechtsErlaubt) melden(*w, text, "tab lies beyond the page control's edge");
        if (tab.width() < Breite(leiste->font(), text) + 4) melden(*w, text, "tab narrower than its caption");
      }
    }
  }
  return fehler;
}

class FensterEinpassenTest : public ::testing::TestWithParam<bool>, protected AnwendungsTest {
 protected:
  FensterEinpassenTest() {
    start.Datei("Velmontaris_Options.txt",
                std::string(GetParam() ? "'English'" : "'Deutsch'") +
                    "\r\n'C:\\Spiel'\r\n'AddOns 0'\r\n'Ueberschreiben 0'\r\n'HiddenSettings 0'\r\n"
                    "'AlphanumSort 0'\r\n");
  }

  testhilfe::TempVerzeichnis start;
  testhilfe::OrdnerWechsel wechsel{start.pfad()};
  testhilfe::TempVerzeichnis prefix;
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
  testhilfe::ScriptedUi ui;
};

TEST_P(FensterEinpassenTest, EveryTextOfEveryWindowFitsItsWidget) {
  app::Anwendung anwendung(ui);
  ASSERT_EQ(anwendung.Form1().Daten.Optionen.SpracheEnglisch, GetParam() ? 1 : 0);
  std::set<std::string> fehler;  // each fault once, though the controls are looked at once per page
  auto pruefen = [&fehler](QWidget& fenster) {
    fenster.show();
    QApplication::processEvents();
    // Each page of a page control in turn, so that the controls of every tab are laid out and seen.
    std::vector<QTabWidget*> reiter;
    for (QTabWidget* r : fenster.findChildren<QTabWidget*>()) reiter.push_back(r);
    int seiten = 1;
    for (QTabWidget* r : reiter) seiten = std::max(seiten, r->count());
    for (int seite = 0; seite < seiten; ++seite) {
      for (QTabWidget* r : reiter) {
        if (seite < r->count()) r->setCurrentIndex(seite);
      }
      QApplication::processEvents();
      for (std::string& f : Ueberstehend(fenster)) fehler.insert(std::move(f));
    }
  };

  gui::HauptFenster haupt(anwendung.Form1());
  pruefen(haupt);
  plattform::Form* formen[] = {anwendung.Form2(), &anwendung.Form3(), &anwendung.Form4(), &anwendung.Form5()};
  for (plattform::Form* form : formen) {
    ASSERT_NE(form, nullptr);
    gui::FormDialog dialog(*form);
    pruefen(dialog);
  }
  std::string liste;
  for (const std::string& f : fehler) liste += "\n  " + f;
  EXPECT_TRUE(fehler.empty()) << fehler.size() << " texts do not fit:" << liste;
}

INSTANTIATE_TEST_SUITE_P(Sprachen, FensterEinpassenTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Englisch" : "Deutsch");
                         });

}  // namespace
