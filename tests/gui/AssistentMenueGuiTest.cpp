// The program's assistant with the real Qt user interface (offscreen): shown modally as its main-window button
// shows it, Button1 opens the track-type menu as a real popup with its submenus, choosing a track type fills
// the chosen sections, and the paste button reads the real clipboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "GuiAnwendung.h"
#include "app/Anwendung.h"
#include "assistant/GUIfuerBahnen.h"
#include "gui/QtUi.h"
#include "support/TempVerzeichnis.h"

namespace {

class AssistentMenueGuiTest : public ::testing::Test {
 protected:
  testhilfe::GuiAnwendung qtAnwendung;  // first, so that it goes last

  testhilfe::TempVerzeichnis start;
  testhilfe::OrdnerWechsel wechsel{start.pfad()};
  testhilfe::TempVerzeichnis prefix;
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
};

QStringList Eintraege(const QListWidget* liste) {
  QStringList texte;
  for (int i = 0; i < liste->count(); ++i) texte << liste->item(i)->text();
  return texte;
}

TEST_F(AssistentMenueGuiTest, Button1OpensTheTrackTypeMenuAndAChoiceFillsTheChosenList) {
  // Whatever goes wrong, no window may stay open and hold the test.
  bool aufgeraeumt = false;
  QTimer notbremse;
  notbremse.setSingleShot(true);
  QObject::connect(&notbremse, &QTimer::timeout, [&aufgeraeumt] {
    aufgeraeumt = true;
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  notbremse.start(20000);

  // An options file, so the start shows no welcome text.
  start.Datei("Velmontaris_Options.txt",
              "'Deutsch'\r\n'C:\\Programme\\Atari\\RollerCoaster Tycoon 3'\r\n'AddOns 0'\r\n'Ueberschreiben 0'\r\n"
              "'HiddenSettings 0'\r\n'AlphanumSort 0'\r\n");
  gui::QtUi ui;
  app::Anwendung velmontaris(ui);
  assistant::TForm4& form4 = velmontaris.Form4();

  int blaetter = 0, ohneText = 0, untermenues = 0;
  QStringList nachMenue, nachEinfuegen, nachBild;
  std::string zwischenablageOhneText = "unread";
  bool popupOffen = false;

  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* knopf = dialog->findChild<QPushButton*>("Button1");
    auto* einfuegen = dialog->findChild<QPushButton*>("btnInsertTrackSections");
    auto* gewaehlt = dialog->findChild<QListWidget*>("lstSelSektionen");
    auto* schliessen = dialog->findChild<QToolButton*>("ToolButton8");
    ASSERT_TRUE(knopf && einfuegen && gewaehlt && schliessen);
    EXPECT_EQ(knopf->text(), QString::fromUtf8("Track auswählen"));

    // While the menu is open: count its items, choose TrackBased16 and close it.
    QTimer::singleShot(0, [&] {
      auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menue, nullptr);
      popupOffen = menue->isVisible();
      EXPECT_EQ(menue->objectName(), "PopupMenu1");
      EXPECT_EQ(menue->actions().size(), 2);
      QAction* wahl = nullptr;
      for (QAction* aktion : menue->findChildren<QAction*>()) {
        if (aktion->menu() != nullptr) {
          if (aktion->menu() != menue) ++untermenues;
          continue;
        }
        if (aktion->text().isEmpty()) {
          ++ohneText;
        } else {
          ++blaetter;
        }
        if (aktion->objectName() == "TrackBased161") wahl = aktion;
      }
      ASSERT_NE(wahl, nullptr);
      EXPECT_EQ(wahl->text(), "TrackBased16");
      wahl->trigger();
      menue->close();
    });
    knopf->click();
    nachMenue = Eintraege(gewaehlt);

    QGuiApplication::clipboard()->setText("Medcurve Vertical");
    einfuegen->click();
    nachEinfuegen = Eintraege(gewaehlt);

    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(bild);
    einfuegen->click();
    nachBild = Eintraege(gewaehlt);
    zwischenablageOhneText = form4.Zwischenablagetext;

    schliessen->click();
  });
  ui.ModalZeigen(form4);
  notbremse.stop();

  EXPECT_FALSE(aufgeraeumt) << "a window stayed open";
  EXPECT_TRUE(popupOffen);
  EXPECT_EQ(untermenues, 12);  // two top items, ten submenus
  EXPECT_EQ(blaetter, 68);
  EXPECT_EQ(ohneText, 2);
  const QStringList standard{"stationmiddle", "straight"};
  const QStringList turm{"ElevatorBaseSec", "ElevatorMidSec", "ElevatorTopSec"};
  EXPECT_EQ(nachMenue, standard + turm);
  EXPECT_EQ(nachEinfuegen, standard + turm + QStringList({"Medcurve", "Vertical"}));
  EXPECT_EQ(nachBild, nachEinfuegen);
  EXPECT_EQ(zwischenablageOhneText, "");
  // Closing gave the window a new ride.
  EXPECT_EQ(form4.lstSelSektionen.Items, (std::vector<std::string>{"stationmiddle", "straight"}));
}

}  // namespace
