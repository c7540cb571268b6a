// The focus as the form library gives it, on the real widgets (offscreen): a window opens with the focus on the
// first control of its Tab order; tool buttons never take the focus; a control the form marks without a tab
// stop is passed over by Tab and still takes the focus from a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "GuiAnwendung.h"
#include "assistant/GUIfuerBahnen.h"
#include "coaster/BahnDaten.h"
#include "gui/QtUi.h"
#include "shell/Main.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "tools/Tools.h"

namespace {

class FokusGuiTest : public ::testing::Test {
 protected:
  testhilfe::GuiAnwendung qtAnwendung;  // first, so that it goes last

  // Shows `form` as the main window's buttons show it and runs `pruefen` on the open, active dialog.
  void Zeigen(plattform::Form& form, const std::function<void(QWidget&)>& pruefen) {
    bool geprueft = false;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
      pruefen(*dialog);
      dialog->close();
      geprueft = true;
    });
    anzeige.ModalZeigen(form);
    EXPECT_TRUE(geprueft);
  }

  // The widgets Tab visits from the focus until it comes back, in order.
  static std::vector<QWidget*> Tabrunde() {
    std::vector<QWidget*> besucht;
    QWidget* anfang = QApplication::focusWidget();
    for (int i = 0; i < 500 && anfang != nullptr; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      if (QApplication::focusWidget() == anfang) break;
      besucht.push_back(QApplication::focusWidget());
    }
    return besucht;
  }

  testhilfe::TempVerzeichnis start;
  testhilfe::OrdnerWechsel wechsel{start.pfad()};
  testhilfe::TempVerzeichnis prefix;
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
  testhilfe::ScriptedUi ui;
  std::unique_ptr<shell::TForm1> form1 = std::make_unique<shell::TForm1>(
      ui, [](shell::TForm1& f) { f.Daten.Optionen.OptionenFehlerhaft = 0; });
  gui::QtUi anzeige;
};

// The assistant's tool buttons take no focus: it opens on the page control, the first control of its Tab order,
// and one Tab leads to "Name der Bahn". Neither Tab nor a click puts the focus on a tool button.
TEST_F(FokusGuiTest, TheAssistantOpensOnItsPagesNotOnAToolButton) {
  coaster::BahnDaten bahn;
  plattform::Zahlenformat zahlen;
  assistant::TForm4 form4(*form1, bahn, zahlen);
  Zeigen(form4, [](QWidget& dialog) {
    auto* seiten = dialog.findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(seiten, nullptr);
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    EXPECT_EQ(fokus, seiten->findChild<QTabBar*>()) << fokus->objectName().toStdString();

    QTest::keyClick(fokus, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.findChild<QLineEdit*>("txtBahnName"));

    for (QWidget* besucht : Tabrunde()) {
      EXPECT_EQ(qobject_cast<QToolButton*>(besucht), nullptr) << besucht->objectName().toStdString();
    }
    auto* neueBahn = dialog.findChild<QToolButton*>("ToolButton1");
    ASSERT_NE(neueBahn, nullptr);
    QWidget* vorher = QApplication::focusWidget();
    QTest::mouseClick(neueBahn, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), vorher);
  });
}

// The tools window's two prefix boxes have no tab stop: Tab goes round the window without them, and a click still
// puts the caret into a box.
TEST_F(FokusGuiTest, TabPassesOverTheToolsWindowsPrefixBoxes) {
  tools::TForm5 form5(*form1);
  Zeigen(form5, [](QWidget& dialog) {
    const std::vector<QWidget*> runde = Tabrunde();
    EXPECT_GT(runde.size(), 10U);
    for (const char* name : {"Edit32RenameXX01Blend", "Edit35RenameXX01Scenery"}) {
      auto* box = dialog.findChild<QLineEdit*>(name);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(std::count(runde.begin(), runde.end(), box), 0) << name;
      QTest::mouseClick(box, Qt::LeftButton);
      EXPECT_EQ(QApplication::focusWidget(), box) << name;
    }
  });
}

}  // namespace
