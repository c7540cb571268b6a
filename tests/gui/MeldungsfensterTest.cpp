// The message boxes of the Qt front end (offscreen): the text keeps its own lines, a line longer than the
// readable measure is wrapped at word boundaries, the buttons speak the program's language, and a message shows
// its paths in one style.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QTextOption>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "GuiAnwendung.h"
#include "app/Anwendung.h"
#include "cars/WagenModell.h"
#include "gui/FormAnsicht.h"
#include "gui/Meldungsfenster.h"
#include "gui/Programmlauf.h"
#include "gui/QtUi.h"
#include "shell/Meldungen.h"
#include "support/ScriptedUi.h"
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

// The lines Qt itself lays the label's text out in at the label's width; Qt's wrapping would also break after
// "/" or "-".
QStringList GelegteZeilen(const QLabel& label) {
  QStringList zeilen;
  QTextOption option;
  option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
  for (const QString& absatz : label.text().split('\n')) {
    QTextLayout layout(absatz, label.font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
      zeile.setLineWidth(label.contentsRect().width());
      zeilen << absatz.mid(zeile.textStart(), zeile.textLength()).trimmed();
    }
    layout.endLayout();
  }
  return zeilen;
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

TEST_F(MeldungsfensterTest, AVeryLongLineWrapsWithinTheScreen) {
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

// The lines of the text at the label's width, as word wrapping lays them out.
QStringList Zeilen(const QLabel& label) {
  QStringList zeilen;
  const QFontMetrics masse(label.font());
  const int breite = label.contentsRect().width();
  for (const QString& absatz : label.text().split('\n')) {
    // Greedy at word boundaries, the way a wrapping label breaks its lines.
    QString zeile;
    for (const QString& wort : absatz.split(' ', Qt::SkipEmptyParts)) {
      const QString laenger = zeile.isEmpty() ? wort : zeile + ' ' + wort;
      if (!zeile.isEmpty() && masse.horizontalAdvance(laenger) > breite) {
        zeilen << zeile;
        zeile = wort;
      } else {
        zeile = laenger;
      }
    }
    zeilen << zeile;
  }
  return zeilen;
}

TEST_F(MeldungsfensterTest, ALongMessageWrapsAtWordBoundariesWithinTheMeasure) {
  const std::string text193 =
      shell::MeldungText(cars::WagenModellMeldungen(), 193, 0);  // German: "Fehler 193! Das vom Importer ..."
  ASSERT_FALSE(text193.empty());
  QString meldung = gui::Text(text193).replace("<N>", "QBV_Wagen_Achterbahn");
  Meldungsfenster box(nullptr, "Velmontaris", meldung, Meldungsfenster::Knoepfe::Ok, false);
  box.show();
  auto* label = box.findChild<QLabel*>("Text");
  ASSERT_NE(label, nullptr);
  const QFontMetrics masse(label->font());
  const int mass = qRound(70 * QFontMetricsF(label->font()).averageCharWidth());
  ASSERT_GT(masse.horizontalAdvance(meldung), mass);  // one line of it would be wider than the measure
  EXPECT_TRUE(label->wordWrap());
  EXPECT_LE(label->width(), mass);
  EXPECT_GE(label->width(), mass * 9 / 10);  // the measure is used, not a narrow column
  EXPECT_LE(box.width(), label->width() + 4 * 12 + 2);
  // No word is cut: every word fits a line, so the lines break only between words, and all of them are shown.
  for (const QString& wort : meldung.split(' ', Qt::SkipEmptyParts)) {
    EXPECT_LE(masse.horizontalAdvance(wort), label->contentsRect().width());
  }
  const QStringList zeilen = Zeilen(*label);
  EXPECT_GE(zeilen.size(), 3);
  EXPECT_EQ(zeilen.join(' '), meldung);
  EXPECT_EQ(GezeigteZeilen(*label), zeilen.size());
  EXPECT_EQ(GelegteZeilen(*label), zeilen);  // Qt breaks no line of its own, after a hyphen or a slash
  EXPECT_GE(label->height(), zeilen.size() * masse.lineSpacing());
}

TEST_F(MeldungsfensterTest, WrappedTextKeepsItsOwnLineBreaksAndAShortTextItsWidth) {
  QString lang;
  for (int i = 0; i < 40; ++i) lang += "Wort ";
  lang = lang.trimmed();
  {
    Meldungsfenster box(nullptr, "Velmontaris", "Erste Zeile\r\n" + lang + "\r\nLetzte Zeile",
                        Meldungsfenster::Knoepfe::Ok, false);
    box.show();
    auto* label = box.findChild<QLabel*>("Text");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->wordWrap());
    const QStringList zeilen = Zeilen(*label);
    ASSERT_GE(zeilen.size(), 4);
    EXPECT_EQ(zeilen.first(), "Erste Zeile");  // its own line, though the measure has room for more
    EXPECT_EQ(zeilen.last(), "Letzte Zeile");
    EXPECT_EQ(GezeigteZeilen(*label), zeilen.size());
  }
  {
    // A line shorter than the measure is not wrapped: the box is as wide as its text.
    Meldungsfenster box(nullptr, "Velmontaris", "Datei gespeichert.", Meldungsfenster::Knoepfe::Ok, false);
    box.show();
    auto* label = box.findChild<QLabel*>("Text");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->wordWrap());
    EXPECT_LT(label->width(), Meldungsfenster::Mass(label->font()) / 2);
  }
}

TEST_F(MeldungsfensterTest, AWordWiderThanTheMeasureWidensTheBoxInsteadOfBeingCut) {
  const QString pfad = "/home/spieler/" + QString(60, 'x') + "/QBV_BahnDaten_S.txt";
  Meldungsfenster box(nullptr, "Velmontaris", "Fehler 101! Die Datei " + pfad + " konnte nicht geöffnet werden.",
                      Meldungsfenster::Knoepfe::Ok, false);
  box.show();
  auto* label = box.findChild<QLabel*>("Text");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->wordWrap());
  EXPECT_GE(label->contentsRect().width(), QFontMetrics(label->font()).horizontalAdvance(pfad));
  EXPECT_GT(label->width(), Meldungsfenster::Mass(label->font()));
  // The path is shown whole on a line, not broken after one of its slashes.
  EXPECT_TRUE(GelegteZeilen(*label).contains(pfad)) << GelegteZeilen(*label).join('|').toStdString();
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

// Escape and a close request: a Yes/No box stays open and waits for its buttons (Escape would otherwise answer
// No, and a No can mean "save and close"); OK/Cancel takes them as Cancel, the information box as its OK.
TEST_F(MeldungsfensterTest, EscapeAndClosingAnswerOnlyABoxWithACancelOrASingleButton) {
  struct Fall {
    Meldungsfenster::Knoepfe knoepfe;
    bool bleibtOffen;
  };
  for (const Fall& f :
       {Fall{Meldungsfenster::Knoepfe::JaNein, true}, Fall{Meldungsfenster::Knoepfe::OkAbbrechen, false},
        Fall{Meldungsfenster::Knoepfe::Ok, false}}) {
    for (const bool schliessen : {false, true}) {
      Meldungsfenster box(nullptr, "Titel", "Text", f.knoepfe, false);
      box.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
      if (schliessen) {
        box.close();
      } else {
        QTest::keyClick(&box, Qt::Key_Escape);
      }
      EXPECT_EQ(box.isVisible(), f.bleibtOffen) << static_cast<int>(f.knoepfe) << " " << schliessen;
      if (f.bleibtOffen) {
        EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
        box.findChild<QPushButton*>("Nein")->click();
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result(), QDialog::Rejected);
      }
    }
  }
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
  // The box breaks the long line at a blank.
  EXPECT_EQ(QString(ok.text).replace('\n', ' '),
            QString::fromUtf8("Fehler 937! Die Arbeitsdatei /home/spieler/start/Temp/_TempOVLFile1.ovl "
                              "<Datei> konnte nicht geöffnet werden."));
  EXPECT_EQ(ok.knoepfe, std::vector<QString>{"OK"});
}

// The width a box needs so that the window manager shows its title whole: the title in the box's font, bold as
// title bars are commonly drawn, and four buttons of the frame beside it (window menu, minimise, maximise, close),
// each as wide as a title bar of two lines of the font is high. At most the screen's width.
int TitelMitKnoepfen(const QWidget& box) {
  QFont fett = box.font();
  fett.setBold(true);
  const int noetig =
      QFontMetrics(fett).horizontalAdvance(box.windowTitle()) + 4 * 2 * QFontMetrics(box.font()).lineSpacing();
  return std::min(noetig, QGuiApplication::primaryScreen()->availableGeometry().width() - 40);
}

TEST_F(MeldungsfensterTest, ABoxIsWideEnoughForItsTitleAndTheFramesButtonsWithinTheScreen) {
  QString langerTitel;
  for (int i = 0; i < 60; ++i) langerTitel += "Titel ";
  struct Fall {
    QString titel;
    QString text;
    Meldungsfenster::Knoepfe knoepfe;
    bool englisch;
  };
  const Fall faelle[] = {
      // The assistant's install question: a short text under a long title.
      {QString::fromUtf8("Möchten Sie die Bahn in RCT3 installieren?"), "Installieren?",
       Meldungsfenster::Knoepfe::OkAbbrechen, false},
      {"Velmontaris", "Datei gespeichert.", Meldungsfenster::Knoepfe::Ok, false},
      {"Warning", "File exists. Overwrite?", Meldungsfenster::Knoepfe::JaNein, true},
      // A title wider than the screen: the box stops at the screen's edge, and the title is cut.
      {langerTitel.trimmed(), "Kurz", Meldungsfenster::Knoepfe::Ok, false},
  };
  const int bildschirm = QGuiApplication::primaryScreen()->availableGeometry().width();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.titel.toStdString());
    Meldungsfenster box(nullptr, f.titel, f.text, f.knoepfe, f.englisch);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QEvent neuLegen(QEvent::LayoutRequest);  // the box laid out again keeps its width
    QCoreApplication::sendEvent(&box, &neuLegen);
    EXPECT_GE(box.width(), TitelMitKnoepfen(box));
    EXPECT_LE(box.width(), bildschirm);
    // The text is shown whole as before: a short line keeps its one line, at the left.
    auto* label = box.findChild<QLabel*>("Text");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->wordWrap());
    EXPECT_EQ(label->text(), f.text);
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
  }
}

// The box of a failure that escapes the start-up (Qt's critical message box) is as wide as its title: in English
// its text is shorter than the title and the frame's buttons.
TEST_F(MeldungsfensterTest, TheStartUpFailureBoxIsWideEnoughForItsTitle) {
  testhilfe::TempVerzeichnis start;
  testhilfe::OrdnerWechsel wechsel{start.pfad()};
  testhilfe::TempVerzeichnis prefix;
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
  start.Datei("Velmontaris_Options.txt",
              "'English'\r\n'C:\\Programme\\Atari\\RollerCoaster Tycoon 3'\r\n'AddOns 0'\r\n"
              "'Ueberschreiben 0'\r\n'HiddenSettings 0'\r\n'AlphanumSort 0'\r\n");
  QString text;
  int breite = 0;
  int noetig = -1;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    if (auto* meldung = box->findChild<QLabel*>("qt_msgbox_label")) text = meldung->text();
    // The box as it stays: it sizes itself again each time it lays itself out, as it does once it is painted.
    QEvent neuLegen(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(box, &neuLegen);
    breite = box->width();
    noetig = TitelMitKnoepfen(*box);
    box->close();
  });
  gui::ProgrammAusfuehren([] {
    testhilfe::ScriptedUi ui;
    app::Anwendung velmontaris(ui);
    throw std::bad_alloc();
  });
  EXPECT_EQ(text, "Out of memory.");
  EXPECT_GE(breite, noetig);
}

}  // namespace
