// Fitting texts into their controls on a small form of its own (offscreen): labels take their text's width, a
// caption shrinks only as far as it must, starts again from the form's size when it changes, every tab of a
// crowded page control shows whole, and no control lies on its group box's caption or frame line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <memory>

#include "GuiAnwendung.h"
#include "gui/Einpassen.h"
#include "gui/FormAnsicht.h"
#include "platform/Steuerelemente.h"

namespace {

class Testform : public plattform::Form {
 public:
  Testform() : plattform::Form("Testform") {
    ClientWidth = 400;
    ClientHeight = 200;
    FontName = "Arial Narrow";
    Anlegen(Frei, nullptr, 8, 8, 20, 15, "Ein Label mit Platz nach rechts");
    Anlegen(Eng, nullptr, 8, 40, 60, 15, "Label vor einem Knopf, es schrumpft");
    Anlegen(Nachbar, nullptr, 120, 36, 100, 25, "Nachbar");
    Anlegen(Kurz, nullptr, 8, 70, 100, 25, "OK");
    Anlegen(Lang, nullptr, 120, 70, 100, 25, "Ein viel zu langer Knopftext");
    Anlegen(Seiten, nullptr, 8, 100, 300, 90, "");
    for (plattform::TabSheet& seite : Blaetter) {
      Seiten.SeiteHinzufuegen(Anlegen(seite, &Seiten, 0, 0, 292, 60, "Reiter Nummer"));
    }
  }
  plattform::Label Frei{"Frei"};
  plattform::Label Eng{"Eng"};
  plattform::Button Nachbar{"Nachbar"};
  plattform::Button Kurz{"Kurz"};
  plattform::Button Lang{"Lang"};
  plattform::PageControl Seiten{"Seiten"};
  plattform::TabSheet Blaetter[4] = {plattform::TabSheet{"A"}, plattform::TabSheet{"B"}, plattform::TabSheet{"C"},
                                     plattform::TabSheet{"D"}};
};

class EinpassenTest : public ::testing::Test {
 protected:
  testhilfe::GuiAnwendung qtAnwendung;
};

int Breite(const QWidget& w, const QString& text) { return QFontMetrics(w.font()).horizontalAdvance(text); }

TEST_F(EinpassenTest, ALabelTakesItsTextsWidthAndShrinksOnlyBeforeANeighbour) {
  Testform form;
  gui::FormDialog dialog(form);
  dialog.show();
  auto* frei = dialog.findChild<QLabel*>("Frei");
  auto* eng = dialog.findChild<QLabel*>("Eng");
  auto* nachbar = dialog.findChild<QPushButton*>("Nachbar");
  ASSERT_TRUE(frei && eng && nachbar);

  // Wider than the form's 20 pixels, at the form's font: as wide as its text.
  EXPECT_EQ(QFontInfo(frei->font()).pixelSize(), 11);
  EXPECT_EQ(frei->width(), Breite(*frei, frei->text()));
  EXPECT_EQ(frei->pos(), QPoint(8, 8));
  // The long label would run into the button beside it: a smaller font, and it ends before the button.
  EXPECT_LT(QFontInfo(eng->font()).pixelSize(), 11);
  EXPECT_GE(eng->width(), Breite(*eng, eng->text()));
  EXPECT_LT(eng->geometry().right(), nachbar->geometry().left());
  // The model keeps the form's sizes.
  EXPECT_EQ(form.Frei.Width, 20);
  EXPECT_EQ(form.Eng.Width, 60);
}

TEST_F(EinpassenTest, ACaptionShrinksOnlyAsFarAsItMustAndGrowsBackWhenItChanges) {
  Testform form;
  gui::FormDialog dialog(form);
  dialog.show();
  auto* kurz = dialog.findChild<QPushButton*>("Kurz");
  auto* lang = dialog.findChild<QPushButton*>("Lang");
  ASSERT_TRUE(kurz && lang);
  EXPECT_EQ(QFontInfo(kurz->font()).pixelSize(), 11);
  const int klein = QFontInfo(lang->font()).pixelSize();
  EXPECT_LT(klein, 11);
  EXPECT_LE(Breite(*lang, lang->text()), lang->width() - 4);
  // One pixel more and it would not fit any more: the largest size that fits.
  QFont groesser = lang->font();
  groesser.setPixelSize(klein + 1);
  EXPECT_GT(QFontMetrics(groesser).horizontalAdvance(lang->text()), lang->width() - 12);
  EXPECT_EQ(lang->geometry(), QRect(120, 70, 100, 25));  // never resized, never moved

  form.Lang.Caption = "Kurz";
  gui::FormAnsicht::AlleAktualisieren();
  EXPECT_EQ(lang->text(), "Kurz");
  EXPECT_EQ(QFontInfo(lang->font()).pixelSize(), 11);
}

TEST_F(EinpassenTest, EveryTabOfACrowdedPageControlShowsWhole) {
  Testform form;
  gui::FormDialog dialog(form);
  dialog.show();
  auto* seiten = dialog.findChild<QTabWidget*>("Seiten");
  ASSERT_NE(seiten, nullptr);
  QTabBar* leiste = seiten->tabBar();
  ASSERT_EQ(leiste->count(), 4);
  EXPECT_FALSE(leiste->usesScrollButtons());
  EXPECT_EQ(leiste->elideMode(), Qt::ElideNone);
  for (int i = 0; i < leiste->count(); ++i) {
    const QRect tab = leiste->tabRect(i);
    EXPECT_LE(tab.right(), seiten->width()) << i;
    EXPECT_GE(tab.width(), Breite(*leiste, leiste->tabText(i))) << i;
  }
  // Four tabs at the form's size would be wider than the page control: the captions had to shrink.
  EXPECT_LT(QFontInfo(leiste->font()).pixelSize(), 11);
  // The controls on the pages keep the form's font.
  EXPECT_EQ(QFontInfo(seiten->widget(0)->font()).pixelSize(), 11);
}

// A group box as the forms place them: the first row of controls close under the top edge, where a style that
// draws the caption above the frame line has its line.
class Gruppenform : public plattform::Form {
 public:
  Gruppenform() : plattform::Form("Gruppenform") {
    ClientWidth = 400;
    ClientHeight = 200;
    FontName = "MS Sans Serif";
    Anlegen(Gruppe, nullptr, 8, 8, 380, 180, " Helper tools for QBV-Tracks ");
    Gruppe.Fett = true;
    Anlegen(Info, &Gruppe, 8, 16, 184, 15, "Info: Working folder for all files is \"C:\\Temp\\\".");
    Anlegen(Einheit, &Gruppe, 220, 16, 150, 22, "");
    Einheit.Add("SI (m/s)");
    Anlegen(Weiter, &Gruppe, 8, 80, 150, 25, "Weiter unten");
  }
  plattform::GroupBox Gruppe{"Gruppe"};
  plattform::Label Info{"Info"};
  plattform::ComboBox Einheit{"Einheit"};
  plattform::Button Weiter{"Weiter"};
};

// Where in the rectangle the group draws its caption or a frame line (anything but the fill of its inside).
bool AufRahmen(QGroupBox& gruppe, const QRect& rechteck) {
  QImage bild(gruppe.size(), QImage::Format_ARGB32);
  bild.fill(Qt::transparent);
  gruppe.render(&bild, QPoint(), QRegion(), QWidget::RenderFlags());
  const QRgb fuellung = bild.pixel(bild.width() / 2, bild.height() / 2);
  const QRect feld = rechteck.intersected(bild.rect());
  for (int y = feld.top(); y <= feld.bottom(); ++y) {
    for (int x = feld.left(); x <= feld.right(); ++x) {
      if (qAlpha(bild.pixel(x, y)) != 0 && bild.pixel(x, y) != fuellung) return true;
    }
  }
  return false;
}

TEST_F(EinpassenTest, AControlOnAGroupsCaptionOrFrameLineMovesJustBelowIt) {
  Gruppenform form;
  gui::FormDialog dialog(form);
  dialog.show();
  auto* gruppe = dialog.findChild<QGroupBox*>("Gruppe");
  auto* info = dialog.findChild<QLabel*>("Info");
  auto* einheit = dialog.findChild<QComboBox*>("Einheit");
  auto* weiter = dialog.findChild<QPushButton*>("Weiter");
  ASSERT_TRUE(gruppe && info && einheit && weiter);
  // At the form's places the two would lie on the line (else this form shows nothing).
  ASSERT_TRUE(AufRahmen(*gruppe, QRect(8, 16, info->width(), 15)) || AufRahmen(*gruppe, QRect(220, 16, 150, 22)));
  for (QWidget* w : {static_cast<QWidget*>(info), static_cast<QWidget*>(einheit)}) {
    const std::string name = w->objectName().toStdString();
    EXPECT_FALSE(AufRahmen(*gruppe, w->geometry())) << name;
    // Moved straight down, and no further than to just below the line.
    EXPECT_GT(w->y(), 16) << name;
    EXPECT_TRUE(AufRahmen(*gruppe, w->geometry().translated(0, -1))) << name;
  }
  EXPECT_EQ(info->x(), 8);
  EXPECT_EQ(einheit->geometry(), QRect(220, einheit->y(), 150, 22));
  // A control clear of the frame stays where the form puts it; the model keeps its places.
  EXPECT_EQ(weiter->geometry(), QRect(8, 80, 150, 25));
  EXPECT_EQ(form.Info.Top, 16);
  EXPECT_EQ(form.Einheit.Top, 16);

  // Without a caption the style draws less above the line: the controls follow it up again.
  form.Gruppe.Caption = "";
  gui::FormAnsicht::AlleAktualisieren();
  for (QWidget* w : {static_cast<QWidget*>(info), static_cast<QWidget*>(einheit)}) {
    EXPECT_FALSE(AufRahmen(*gruppe, w->geometry())) << w->objectName().toStdString();
    EXPECT_TRUE(w->y() == 16 || AufRahmen(*gruppe, w->geometry().translated(0, -1)))
        << w->objectName().toStdString();
  }
}

}  // namespace
