// The message boxes of the Qt front end (offscreen): the text keeps its own lines, only a line wider than the
// screen is wrapped, the buttons speak the program's language, and a message shows its paths in one style.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "GuiAnwendung.h"
#include "gui/Meldungsfenster.h"
#include "gui/QtUi.h"
#include "support/TempVerzeichnis.h"

namespace {

using gui::Meldungsfenster;

class MeldungsfensterTest : public ::testing::Test {
 protected:
  testhilfe::GuiAnwendung qtAnwendung;
};

// The lines the label lays its text out in, at the label's own width.
int GezeigteZeilen(const QLabel& label) {
  const QFontMetrics masse(label.font());
  const int flags = Qt::AlignLeft | Qt::AlignTop | (label.wordWrap() ? Qt::TextWordWrap : 0);
  const QRect noetig = masse.boundingRect(QRect(0, 0, label.contentsRect().width(), 100000), flags, label.text());
  return (noetig.height() + masse.lineSpacing() / 2) / masse.lineSpacing();
}

const char* const Willkommen =
    "Willkommen bei Velmontaris!\r\nDieses Tool dient zur Erstellung von QuobvanMirtelzoxes für das Spiel\r\n"
    "RollercoasterTycoon3 von Atari/Frontier. Bitte zunächst den Optionsbildschirm\r\naufrufen, um für die "
    "Benutzung wichtige Daten festzulegen. Zur Bedienung\r\nvon Velmontaris bitte das Tutorial lesen.\r\n\r\n"
    "Hinweis:\r\nEs wird keine Verantwortung für vom Programm verursachte Schäden über-\r\nnommen. Die Benutzung "
    "erfolgt auf eigenes Risiko. Das Erstellen einer Sicher-\r\nheitskopie der RCT3-Daten wird empfohlen, auch "
    "wenn bisher keine Probleme\r\n bekannt sind, bei denen RCT3-Daten beschädigt wurden.";

TEST_F(MeldungsfensterTest, TheWelcomeTextKeepsItsElevenLines) {
  Meldungsfenster box(nullptr, "Velmontaris", QString::fromUtf8(Willkommen), Meldungsfenster::Knoepfe::Ok, false);
  box.show();
  auto* label = box.findChild<QLabel*>("Text");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text().count('\n'), 10);
  EXPECT_FALSE(label->text().contains('\r'));
  EXPECT_EQ(GezeigteZeilen(*label), 11);  // not one line more: no line is wrapped again, none is cut
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST_F(MeldungsfensterTest, OnlyALineWiderThanTheScreenIsWrapped) {
  QString lang;
  for (int i = 0; i < 400; ++i) lang += "Wort ";
  Meldungsfenster box(nullptr, "Velmontaris", "Kurz\r\n" + lang, Meldungsfenster::Knoepfe::Ok, false);
  box.show();
  auto* label = box.findChild<QLabel*>("Text");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->wordWrap());
  EXPECT_LE(box.width(), QGuiApplication::primaryScreen()->availableGeometry().width());
  EXPECT_GT(GezeigteZeilen(*label), 2);
}

TEST_F(MeldungsfensterTest, ButtonsSpeakTheProgramsLanguage) {
  struct Fall {
    Meldungsfenster::Knoepfe knoepfe;
    bool englisch;
    std::vector<QString> texte;
  };
  const Fall faelle[] = {
      {Meldungsfenster::Knoepfe::JaNein, false, {"Ja", "Nein"}},
      {Meldungsfenster::Knoepfe::JaNein, true, {"Yes", "No"}},
      {Meldungsfenster::Knoepfe::OkAbbrechen, false, {"OK", "Abbrechen"}},
      {Meldungsfenster::Knoepfe::OkAbbrechen, true, {"OK", "Cancel"}},
      {Meldungsfenster::Knoepfe::Ok, false, {"OK"}},
      {Meldungsfenster::Knoepfe::Ok, true, {"OK"}},
  };
  for (const Fall& f : faelle) {
    Meldungsfenster box(nullptr, "Titel", "Text", f.knoepfe, f.englisch);
    std::vector<QString> texte;
    for (const char* name : {"Ja", "Nein"}) {
      if (auto* knopf = box.findChild<QPushButton*>(name)) texte.push_back(knopf->text());
    }
    EXPECT_EQ(texte, f.texte) << f.englisch;
  }
}

// Clicks a button of the message box that opens next, and notes what the box showed.
struct Antwort {
  explicit Antwort(QString k) : knopf(std::move(k)) {}
  QString knopf;
  QString titel;
  QString text;
  std::vector<QString> knoepfe;

  void Einplanen() {
    QTimer::singleShot(0, [this] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      titel = box->windowTitle();
      if (auto* label = box->findChild<QLabel*>("Text")) text = label->text();
      QPushButton* gewaehlt = nullptr;
      for (QPushButton* k : box->findChildren<QPushButton*>()) {
        knoepfe.push_back(k->text());
        if (k->text() == knopf) gewaehlt = k;
      }
      ASSERT_NE(gewaehlt, nullptr) << knopf.toStdString();
      gewaehlt->click();
    });
  }
};

TEST_F(MeldungsfensterTest, QtUiAsksInTheLanguageOfTheMomentAndGivesTheAnswer) {
  gui::QtUi ui;
  bool englisch = false;
  ui.SetzeSprache([&englisch] { return englisch; });

  Antwort nein("Nein");
  nein.Einplanen();
  EXPECT_FALSE(ui.JaNein("Datei existiert bereits. Ueberschreiben?", "Warnung"));
  EXPECT_EQ(nein.titel, "Warnung");
  EXPECT_EQ(nein.knoepfe, (std::vector<QString>{"Ja", "Nein"}));

  englisch = true;  // the options window's OK switched the language: the next box follows at once
  Antwort yes("Yes");
  yes.Einplanen();
  EXPECT_TRUE(ui.JaNein("File exists. Overwrite?", "Warning"));
  EXPECT_EQ(yes.knoepfe, (std::vector<QString>{"Yes", "No"}));

  englisch = false;
  Antwort abbrechen("Abbrechen");
  abbrechen.Einplanen();
  EXPECT_FALSE(ui.OkAbbrechen("Weiter?", "Frage"));
  EXPECT_EQ(abbrechen.knoepfe, (std::vector<QString>{"OK", "Abbrechen"}));

  Antwort ok("OK");
  ok.Einplanen();
  EXPECT_TRUE(ui.OkAbbrechen("Weiter?", "Frage"));
}

TEST_F(MeldungsfensterTest, AMessageShowsItsPathsInOneStyleAndAsPlainText) {
  testhilfe::TempVerzeichnis prefix;
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
  gui::QtUi ui;
  Antwort ok("OK");
  ok.Einplanen();
  // The core's texts are Windows-1252.
  ui.Nachricht("Fehler 937! Die Arbeitsdatei /home/spieler/start\\Temp\\_TempOVLFile1.ovl <Datei> konnte nicht "
               "ge\xF6" "ffnet werden.");
  EXPECT_EQ(ok.titel, QApplication::applicationName());
  EXPECT_EQ(ok.text, QString::fromUtf8("Fehler 937! Die Arbeitsdatei /home/spieler/start/Temp/_TempOVLFile1.ovl "
                                       "<Datei> konnte nicht geöffnet werden."));
  EXPECT_EQ(ok.knoepfe, std::vector<QString>{"OK"});
}

}  // namespace
