// The windows under the keyboard, with real key events on the real widgets (offscreen): Escape presses the button
// a form marks as Cancel and does nothing without one, Return presses the focused button or the one marked
// Default, a key filter sees only typed characters, and every window has a minimise box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GuiAnwendung.h"
#include "assistant/GUIfuerBahnen.h"
#include "coaster/BahnDaten.h"
#include "gui/FormAnsicht.h"
#include "gui/QtUi.h"
#include "install/Install.h"
#include "shell/Main.h"
#include "shell/Optionen.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "tools/Tools.h"

namespace {

// The clipboard of these tests holds a text of the test's choice, and every read of it is counted.
class UiMitZwischenablage : public testhilfe::ScriptedUi {
 public:
  std::string Inhalt;
  int Gelesen = 0;
  std::string Zwischenablage() override {
    ++Gelesen;
    return Inhalt;
  }
};

// A key pressed and released on `ziel`, with the text the X11 platform gives the key (Tab "\t", Delete "\x7f",
// Ctrl+V "\x16", arrows and Home none), so that the widgets see what they see under a real display.
void Taste(QWidget* ziel, Qt::Key taste, const QString& text = {}, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QTest::sendKeyEvent(QTest::Click, ziel, taste, text, mod);
}

const QString kEscape = QString(QChar(0x1B));
const QString kReturn = QStringLiteral("\r");

// A small form with three buttons, a plain and a filtered edit box and a list; every press and every character
// the filter sees is recorded. The filter lets only digits and backspace through.
class Probeform : public plattform::Form {
 public:
  Probeform() : Form("Probeform") {
    ClientWidth = 260;
    ClientHeight = 200;
    Anlegen(Ok, nullptr, 8, 8, 75, 25, "OK");
    Anlegen(Abbrechen, nullptr, 90, 8, 75, 25, "Abbrechen");
    Anlegen(Anderer, nullptr, 172, 8, 75, 25, "Anderer");
    Anlegen(Eingabe, nullptr, 8, 40, 120, 22, "");
    Anlegen(Gefiltert, nullptr, 8, 70, 120, 22, "");
    Anlegen(Liste, nullptr, 8, 100, 120, 80, "");
    Liste.Items = {"a", "b"};
    for (plattform::Button* knopf : {&Ok, &Abbrechen, &Anderer}) {
      knopf->OnClick = [this, knopf] {
        Gedrueckt.push_back(knopf->Name());
        ModalResult = SchliesstMit;
      };
    }
    Gefiltert.OnKeyPress = [this](char& zeichen) {
      Gesehen.push_back(zeichen);
      if (zeichen != '\b' && (zeichen < '0' || zeichen > '9')) zeichen = '\0';
    };
  }

  plattform::Button Ok{"Ok"};
  plattform::Button Abbrechen{"Abbrechen"};
  plattform::Button Anderer{"Anderer"};
  plattform::Edit Eingabe{"Eingabe"};
  plattform::Edit Gefiltert{"Gefiltert"};
  plattform::ListBox Liste{"Liste"};

  int SchliesstMit = 0;  // the modal result a press sets
  std::vector<std::string> Gedrueckt;
  std::string Gesehen;
};

class TastaturGuiTest : public ::testing::Test {
 protected:
  testhilfe::GuiAnwendung qtAnwendung;  // first, so that it goes last

  void SetUp() override {
    form1 = std::make_unique<shell::TForm1>(ui, [](shell::TForm1& f) {
      f.Daten.Optionen.OptionenFehlerhaft = 0;
      f.Daten.Optionen.RCT3Pfad = "C:\\Spiel";
    });
  }

  template <class Fenster>
  static QWidget* Widget(Fenster& fenster, const char* name) {
    auto* widget = fenster.template findChild<QWidget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  testhilfe::TempVerzeichnis start;
  testhilfe::OrdnerWechsel wechsel{start.pfad()};
  testhilfe::TempVerzeichnis prefix;
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
  UiMitZwischenablage ui;
  coaster::BahnDaten bahn;
  plattform::Zahlenformat zahlen;
  std::unique_ptr<shell::TForm1> form1;
};

// Closes every open dialog when the check ends, also after a failed check, so that a modal display never waits.
struct DialogeSchliessen {
  ~DialogeSchliessen() {
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
      if (qobject_cast<QDialog*>(fenster) != nullptr && fenster->isVisible()) fenster->close();
    }
  }
};

// No form of the program marks a button as Cancel, so Escape does nothing in any of its windows, wherever the
// focus stands: it neither closes a window nor throws the user's input away (the assistant's close resets the
// ride, the options window's close reloads its controls).
TEST_F(TastaturGuiTest, EscapeDoesNothingInAnyWindowOfTheProgram) {
  {
    SCOPED_TRACE("main window");
    gui::HauptFenster fenster(*form1);
    fenster.show();
    for (const char* ziel : {"OptionenButton", "QBVBahnDatenLesenButton", "GroupBoxAllgemein"}) {
      Taste(Widget(fenster, ziel), Qt::Key_Escape, kEscape);
      EXPECT_TRUE(fenster.isVisible()) << ziel;
    }
    EXPECT_TRUE(ui.Protokoll().empty());  // no window opened, no file dialog shown
  }

  shell::TForm2 form2(*form1);
  install::TForm3 form3(*form1);
  assistant::TForm4 form4(*form1, bahn, zahlen);
  tools::TForm5 form5(*form1);
  struct Fall {
    const char* fenster;
    plattform::Form* form;
    std::vector<const char*> ziele;  // where the focus stands when Escape is pressed
    const char* eingabe;             // an edit box the user has typed into, or nullptr
  };
  const Fall faelle[] = {
      {"options", &form2, {"RCT3PfadEdit", "EnglischRadioButton", "OkayButton", "CancelButton"}, "RCT3PfadEdit"},
      {"install", &form3, {"ListBox", "TabSheetKomplett", "OrdnerInstallButton", "CloseButton"}, nullptr},
      {"assistant",
       &form4,
       {"txtBahnName", "txtMinRunden", "lstStreckentypen", "PageControl1", "btnInsertTrackSections", "ToolButton8"},
       "txtBahnName"},
      {"tools", &form5, {"Edit32RenameXX01Blend", "FormatCButton", "CloseButton"}, nullptr},
  };
  gui::QtUi anzeige;
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.fenster);
    bool geprueft = false;
    QTimer::singleShot(0, [&] {
      const DialogeSchliessen schliessen;
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      QLineEdit* eingabe = fall.eingabe ? dialog->findChild<QLineEdit*>(fall.eingabe) : nullptr;
      if (fall.eingabe != nullptr) {
        ASSERT_NE(eingabe, nullptr);
        eingabe->end(false);
        QTest::keyClicks(eingabe, "X");
      }
      const QString getippt = eingabe ? eingabe->text() : QString();
      for (const char* ziel : fall.ziele) {
        Taste(Widget(*dialog, ziel), Qt::Key_Escape, kEscape);
        EXPECT_TRUE(dialog->isVisible()) << ziel;
      }
      EXPECT_EQ(fall.form->ModalResult, 0);
      if (eingabe != nullptr) {
        EXPECT_TRUE(getippt.endsWith('X'));
        EXPECT_EQ(eingabe->text(), getippt);
      }
      geprueft = true;
    });
    anzeige.ModalZeigen(*fall.form);
    EXPECT_TRUE(geprueft);
  }
}

// A form that marks its buttons: Escape presses the Cancel button and Return the Default button from wherever the
// focus stands, also from a filtered edit box, whose filter then sees neither key; a focused button takes Return
// itself. A marked button that is disabled or hidden is not pressed. The same rule holds in a dialog and in the
// main window.
TEST_F(TastaturGuiTest, EscapeAndReturnPressTheMarkedButtonsInEveryKindOfWindow) {
  struct Fall {
    const char* ziel;
    Qt::Key taste;
    QString text;
    Qt::KeyboardModifiers mod;
    std::vector<std::string> gedrueckt;
  };
  const Fall faelle[] = {
      {"Eingabe", Qt::Key_Escape, kEscape, Qt::NoModifier, {"Abbrechen"}},
      {"Gefiltert", Qt::Key_Escape, kEscape, Qt::NoModifier, {"Abbrechen"}},
      {"Liste", Qt::Key_Escape, kEscape, Qt::NoModifier, {"Abbrechen"}},
      {"Anderer", Qt::Key_Escape, kEscape, Qt::NoModifier, {"Abbrechen"}},
      {"Eingabe", Qt::Key_Return, kReturn, Qt::NoModifier, {"Ok"}},
      {"Gefiltert", Qt::Key_Return, kReturn, Qt::NoModifier, {"Ok"}},
      {"Liste", Qt::Key_Enter, kReturn, Qt::KeypadModifier, {"Ok"}},
      {"Anderer", Qt::Key_Return, kReturn, Qt::NoModifier, {"Anderer"}},
      {"Abbrechen", Qt::Key_Return, kReturn, Qt::NoModifier, {"Abbrechen"}},
      {"Eingabe", Qt::Key_Return, kReturn, Qt::ControlModifier, {}},
  };
  auto pruefen = [&](Probeform& form, QWidget& fenster) {
    for (const Fall& fall : faelle) {
      SCOPED_TRACE(std::string(fall.ziel) + " " + QKeySequence(fall.taste).toString().toStdString());
      form.Gedrueckt.clear();
      form.Gesehen.clear();
      Taste(Widget(fenster, fall.ziel), fall.taste, fall.text, fall.mod);
      EXPECT_EQ(form.Gedrueckt, fall.gedrueckt);
      EXPECT_EQ(form.Gesehen, "");
      EXPECT_TRUE(fenster.isVisible());
    }
    // A disabled Cancel button and a hidden Default button are not pressed, and nothing else is.
    form.Abbrechen.Enabled = false;
    form.Ok.Visible = false;
    gui::FormAnsicht::AlleAktualisieren();
    form.Gedrueckt.clear();
    for (const char* ziel : {"Eingabe", "Liste"}) {
      Taste(Widget(fenster, ziel), Qt::Key_Escape, kEscape);
      Taste(Widget(fenster, ziel), Qt::Key_Return, kReturn);
    }
    EXPECT_TRUE(form.Gedrueckt.empty());
    EXPECT_TRUE(fenster.isVisible());
  };
  {
    SCOPED_TRACE("dialog");
    Probeform form;
    form.Ok.Default = true;
    form.Abbrechen.Cancel = true;
    gui::FormDialog dialog(form);
    dialog.show();
    pruefen(form, dialog);
  }
  {
    SCOPED_TRACE("main window");
    Probeform form;
    form.Ok.Default = true;
    form.Abbrechen.Cancel = true;
    gui::HauptFenster fenster(form);
    fenster.show();
    pruefen(form, fenster);
  }
  {
    SCOPED_TRACE("dialog closed by the Cancel button's handler");
    Probeform form;
    form.Abbrechen.Cancel = true;
    form.SchliesstMit = 2;
    gui::FormDialog dialog(form);
    dialog.show();
    Taste(Widget(dialog, "Eingabe"), Qt::Key_Escape, kEscape);
    EXPECT_EQ(form.Gedrueckt, std::vector<std::string>{"Abbrechen"});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 2);
  }
}

// Without marks no button is a default button: Return in a list or an edit box presses nothing, also after the
// user has pressed a button, and only a focused button takes Return.
TEST_F(TastaturGuiTest, WithoutMarksReturnPressesOnlyTheFocusedButton) {
  Probeform form;
  gui::FormDialog dialog(form);
  dialog.show();
  for (const char* ziel : {"Liste", "Eingabe"}) {
    Taste(Widget(dialog, ziel), Qt::Key_Return, kReturn);
    Taste(Widget(dialog, ziel), Qt::Key_Escape, kEscape);
  }
  EXPECT_TRUE(form.Gedrueckt.empty());
  Widget(dialog, "Anderer")->setFocus();
  Taste(Widget(dialog, "Anderer"), Qt::Key_Return, kReturn);
  EXPECT_EQ(form.Gedrueckt, std::vector<std::string>{"Anderer"});
  Widget(dialog, "Liste")->setFocus();
  Taste(Widget(dialog, "Liste"), Qt::Key_Return, kReturn);
  EXPECT_EQ(form.Gedrueckt, std::vector<std::string>{"Anderer"});
  EXPECT_TRUE(dialog.isVisible());
}

// A key filter sees the typed characters only, as the form library hands them over: printable characters,
// backspace, and Return, Escape and Ctrl with a letter as their control characters (in a form without Default
// and Cancel buttons). Tab, Delete, the arrows, Home and End, with or without Shift or Ctrl, and Alt keys are
// none.
TEST_F(TastaturGuiTest, AKeyFilterSeesOnlyTypedCharacters) {
  struct Fall {
    Qt::Key taste;
    QString text;  // as X11 gives it
    Qt::KeyboardModifiers mod;
    std::string gesehen;
  };
  const Fall faelle[] = {
      {Qt::Key_5, "5", Qt::NoModifier, "5"},
      {Qt::Key_5, "5", Qt::KeypadModifier, "5"},
      {Qt::Key_A, "a", Qt::NoModifier, "a"},
      {Qt::Key_A, "A", Qt::ShiftModifier, "A"},
      {Qt::Key_Space, " ", Qt::NoModifier, " "},
      {Qt::Key_Backspace, "\b", Qt::NoModifier, "\b"},
      {Qt::Key_Return, kReturn, Qt::NoModifier, "\r"},
      {Qt::Key_Escape, kEscape, Qt::NoModifier, "\x1b"},
      {Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier, "\x16"},
      {Qt::Key_C, QString(QChar(0x03)), Qt::ControlModifier, "\x03"},
      {Qt::Key_Tab, "\t", Qt::NoModifier, ""},
      {Qt::Key_Backtab, "\t", Qt::ShiftModifier, ""},
      {Qt::Key_Delete, QString(QChar(0x7F)), Qt::NoModifier, ""},
      {Qt::Key_Delete, QString(QChar(0x7F)), Qt::ShiftModifier, ""},
      {Qt::Key_Left, "", Qt::NoModifier, ""},
      {Qt::Key_Right, "", Qt::ShiftModifier, ""},
      {Qt::Key_Left, "", Qt::ControlModifier, ""},
      {Qt::Key_Home, "", Qt::NoModifier, ""},
      {Qt::Key_End, "", Qt::ShiftModifier, ""},
      {Qt::Key_A, "a", Qt::AltModifier, ""},
  };
  Probeform form;
  gui::FormDialog dialog(form);
  dialog.show();
  QWidget* gefiltert = Widget(dialog, "Gefiltert");
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(QKeySequence(QKeyCombination(fall.mod, fall.taste)).toString().toStdString());
    form.Gesehen.clear();
    Taste(gefiltert, fall.taste, fall.text, fall.mod);
    EXPECT_EQ(form.Gesehen, fall.gesehen);
  }
  EXPECT_TRUE(form.Gedrueckt.empty());
  EXPECT_TRUE(dialog.isVisible());
}

// In one of the assistant's number boxes Tab and Shift+Tab move the focus, Delete, Backspace, the arrows, Home,
// End and Shift selections edit as in any edit box, typed letters and Ctrl+V are refused and typed digits taken;
// the model follows every change.
TEST_F(TastaturGuiTest, TheAssistantsNumberBoxesEditAndNavigateAsAnyEditBox) {
  assistant::TForm4 form4(*form1, bahn, zahlen);
  form4.PageControl1.SetActivePage(&form4.TabSheet4);
  gui::FormDialog dialog(form4);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* box = dialog.findChild<QLineEdit*>("txtKostenBasis");
  ASSERT_NE(box, nullptr);
  box->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), box);
  ASSERT_EQ(box->text(), "49,600");

  auto pruefen = [&](const char* text, int caret) {
    EXPECT_EQ(box->text(), QString::fromLatin1(text));
    EXPECT_EQ(form4.txtKostenBasis.Text, text);
    EXPECT_EQ(box->cursorPosition(), caret);
  };
  Taste(box, Qt::Key_End);
  Taste(box, Qt::Key_Left);
  pruefen("49,600", 5);
  Taste(box, Qt::Key_Backspace, "\b");
  pruefen("49,60", 4);
  Taste(box, Qt::Key_Delete, QString(QChar(0x7F)));
  pruefen("49,6", 4);
  Taste(box, Qt::Key_Home);
  Taste(box, Qt::Key_Right, {}, Qt::ShiftModifier);
  Taste(box, Qt::Key_Right, {}, Qt::ShiftModifier);
  EXPECT_EQ(box->selectedText(), "49");
  Taste(box, Qt::Key_7, "7");
  pruefen("7,6", 1);
  Taste(box, Qt::Key_X, "x");
  Taste(box, Qt::Key_Space, " ");
  pruefen("7,6", 1);
  QGuiApplication::clipboard()->setText("123");
  Taste(box, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
  pruefen("7,6", 1);
  Taste(box, Qt::Key_Return, kReturn);
  pruefen("7,6", 1);

  // A refused character keeps the selection it was typed over.
  Taste(box, Qt::Key_End);
  Taste(box, Qt::Key_Left, {}, Qt::ShiftModifier);
  Taste(box, Qt::Key_X, "x");
  pruefen("7,6", 2);
  EXPECT_EQ(box->selectedText(), "6");
  Taste(box, Qt::Key_5, "5");
  pruefen("7,5", 3);

  Taste(box, Qt::Key_Tab, "\t");
  QWidget* naechstes = QApplication::focusWidget();
  EXPECT_NE(naechstes, box);
  EXPECT_NE(naechstes, nullptr);
  Taste(naechstes, Qt::Key_Backtab, "\t", Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), box);
  // Reached by Tab, the box has its whole text selected, and a typed digit replaces it.
  EXPECT_EQ(box->selectedText(), "7,5");
  Taste(box, Qt::Key_8, "8");
  pruefen("8", 1);
  EXPECT_TRUE(dialog.isVisible());
}

// Return in the track-type list pastes nothing: no button of the assistant is a default button. The paste button
// itself still pastes the clipboard's sections.
TEST_F(TastaturGuiTest, ReturnInTheTrackTypeListPastesNothing) {
  assistant::TForm4 form4(*form1, bahn, zahlen);
  form4.PageControl1.SetActivePage(&form4.TabSheet2);
  ASSERT_GE(form4.txtStreckensektionen.Items.size(), 2u);
  ui.Inhalt = form4.txtStreckensektionen.Items[0] + " " + form4.txtStreckensektionen.Items[1];
  const std::vector<std::string> gewaehlt = form4.lstSelSektionen.Items;
  gui::FormDialog dialog(form4);
  dialog.show();
  auto* typen = dialog.findChild<QListWidget*>("lstStreckentypen");
  ASSERT_NE(typen, nullptr);
  typen->setFocus();
  Taste(typen, Qt::Key_Return, kReturn);
  Taste(typen, Qt::Key_Enter, kReturn, Qt::KeypadModifier);
  EXPECT_EQ(ui.Gelesen, 0);
  EXPECT_EQ(form4.lstSelSektionen.Items, gewaehlt);
  EXPECT_TRUE(dialog.isVisible());

  auto* einfuegen = dialog.findChild<QPushButton*>("btnInsertTrackSections");
  ASSERT_NE(einfuegen, nullptr);
  EXPECT_FALSE(einfuegen->isDefault());
  EXPECT_FALSE(einfuegen->autoDefault());
  einfuegen->click();
  EXPECT_EQ(ui.Gelesen, 1);
  EXPECT_EQ(form4.lstSelSektionen.Items.size(), gewaehlt.size() + 2);
}

// Every window has a system menu, a close box and a minimise box, and no maximise box.
TEST_F(TastaturGuiTest, EveryWindowHasAMinimiseBoxAndNoMaximiseBox) {
  shell::TForm2 form2(*form1);
  install::TForm3 form3(*form1);
  assistant::TForm4 form4(*form1, bahn, zahlen);
  tools::TForm5 form5(*form1);
  auto pruefen = [](const QWidget& fenster) {
    const Qt::WindowFlags flags = fenster.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  };
  {
    SCOPED_TRACE("main window");
    gui::HauptFenster fenster(*form1);
    pruefen(fenster);
  }
  for (plattform::Form* form : std::initializer_list<plattform::Form*>{&form2, &form3, &form4, &form5}) {
    SCOPED_TRACE(form->Name());
    gui::FormDialog dialog(*form);
    pruefen(dialog);
    EXPECT_EQ(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
  }
}

}  // namespace
