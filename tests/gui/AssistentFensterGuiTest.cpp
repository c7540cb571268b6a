// The assistant window drawn by the real Qt front end (offscreen): its size, tool bar and eight pages in both
// languages, a list move, the key filter of a number box, a multi-select list and a save.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "GuiAnwendung.h"
#include "assistant/GUIfuerBahnen.h"
#include "coaster/BahnDatei.h"
#include "gui/FormAnsicht.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace {

// Each test calls Erzeugen with a language before drawing a window. form4 is made from form1, bahn
// and zahlen, so form1 has to exist first.
class AssistentFensterGuiTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the Qt application declared first outlives every
  // form and dialog.
  testhilfe::GuiAnwendung qtAnwendung;  // first, so that it goes last

  void Erzeugen(std::int32_t englisch) {
    // The callback sets the language and a game path on the options when the form is made.
    form1 = std::make_unique<shell::TForm1>(ui, [englisch](shell::TForm1& f) {
      f.Daten.Optionen.SpracheEnglisch = englisch;
      f.Daten.Optionen.RCT3Pfad = "C:\\Spiel";
    });
    // Saving goes to the real QBV ride writer for bahn, so TheSaveButtonWritesTheRide finds a real
    // file on disk.
    form1->Bahn.Schreiben = [this] { return coaster::QBVBahnDatenSchreibenAuslagerung(*form1, bahn); };
    form4 = std::make_unique<assistant::TForm4>(*form1, bahn, zahlen);
  }

  testhilfe::TempVerzeichnis start;
  // start must be declared before wechsel, which reads its path. Making it the current folder puts
  // relative files such as the saved ride inside it.
  testhilfe::OrdnerWechsel wechsel{start.pfad()};
  testhilfe::TempVerzeichnis prefix;
  // WINEPREFIX points at a fresh temporary folder for the test's lifetime. prefix is declared
  // first because its text is read here.
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
  testhilfe::ScriptedUi ui;
  coaster::BahnDaten bahn;
  plattform::Zahlenformat zahlen;
  std::unique_ptr<shell::TForm1> form1;
  std::unique_ptr<assistant::TForm4> form4;
};

// The key press is sent straight to the widget, without needing focus, so the widget's key filter
// sees it as a typed character.
void Tippen(QWidget* ziel, Qt::Key taste, const QString& text) {
  QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
  QApplication::sendEvent(ziel, &druck);
}

TEST_F(AssistentFensterGuiTest, OpensWithToolBarAndEightPagesInBothLanguages) {
  const char* const deutsch[] = {"Bahneigenschaften", "Streckentyp + Sektionen", "Allgemeine Einstellungen",
                                 "Erweiterte Einstellungen", "AddOn", "Statistikwerte", "Tower Rides", "Über"};
  const char* const englisch[] = {"Ride properties", "Tracks + Sections", "General settings", "Advanced settings",
                                  "AddOn", "Statistics", "Tower Rides", "About"};
  // Each language gets a new form pair and a new dialog, and the dialog is destroyed at the end of
  // each pass.
  for (const std::int32_t sprache : {0, 1}) {
    SCOPED_TRACE(sprache);
    Erzeugen(sprache);
    gui::FormDialog dialog(*form4);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Velmontaris Assistent");
    EXPECT_EQ(dialog.size(), QSize(748, 523));
    auto* tabs = dialog.findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(sprache ? englisch[i] : deutsch[i]));
    auto* oeffnen = dialog.findChild<QToolButton*>("ToolButton2");
    ASSERT_NE(oeffnen, nullptr);
    EXPECT_EQ(oeffnen->text(), QString::fromUtf8(sprache ? "Open Ride" : "Bahn öffnen"));
    EXPECT_FALSE(oeffnen->icon().isNull());
    EXPECT_EQ(oeffnen->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    auto* kosten = dialog.findChild<QLineEdit*>("txtKostenBasis");
    ASSERT_NE(kosten, nullptr);
    // The same cost value is shown with a dot in English and a comma in German.
    EXPECT_EQ(kosten->text(), sprache ? "49.600" : "49,600");
    auto* beschriftung = dialog.findChild<QLabel*>("txtKostenBasisLabel");
    ASSERT_NE(beschriftung, nullptr);
    EXPECT_EQ(beschriftung->text(), sprache ? "Running cost base" : "Betriebskosten Basis");
    auto* kategorie = dialog.findChild<QComboBox*>("lstKategorie");
    ASSERT_NE(kategorie, nullptr);
    EXPECT_EQ(kategorie->count(), 10);
    // There are ten categories, and the fourth is selected at the start.
    EXPECT_EQ(kategorie->currentIndex(), 3);
    auto* memo = dialog.findChild<QPlainTextEdit*>("Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->toPlainText().startsWith("Velmontaris Assistent v0.2\n"));
    auto* startarten = dialog.findChild<QListWidget*>("lstBahnStartArt");
    ASSERT_NE(startarten, nullptr);
    ASSERT_EQ(startarten->count(), 16);
    // Of the 16 start modes, item 11 starts checked and item 1 does not.
    EXPECT_EQ(startarten->item(11)->checkState(), Qt::Checked);
    EXPECT_EQ(startarten->item(1)->checkState(), Qt::Unchecked);
    // The cost box sits inside GroupBox2, not directly on its page.
    EXPECT_EQ(kosten->parentWidget()->objectName(), "GroupBox2");
    // A tab the user picks becomes the model's page.
    tabs->setCurrentIndex(5);
    // Index 5 is the sixth tab, which is TabSheet6 in the model.
    EXPECT_EQ(form4->PageControl1.ActivePage(), &form4->TabSheet6);
  }
  // No message was shown in either language.
  EXPECT_TRUE(ui.Nachrichten().empty());
}

TEST_F(AssistentFensterGuiTest, ListEventsKeysAndChecksReachTheModel) {
  Erzeugen(0);
  // A move between the car lists: the double click selects the item under the mouse, then moves it.
  gui::FormDialog dialog(*form4);
  dialog.show();
  auto* verfuegbar = dialog.findChild<QListWidget*>("txtWagentypen");
  auto* gewaehlt = dialog.findChild<QListWidget*>("lstSelWagen");
  ASSERT_NE(verfuegbar, nullptr);
  ASSERT_NE(gewaehlt, nullptr);
  const auto treffer = verfuegbar->findItems("Alpine", Qt::MatchExactly);
  ASSERT_EQ(treffer.size(), 1);
  // The signal is emitted directly, without a real mouse. The model's list and the Qt list must
  // both show the change.
  emit verfuegbar->itemDoubleClicked(treffer[0]);
  // The chosen list starts with 6PeepWoodenRC, and the moved car is added at its end.
  EXPECT_EQ(form4->lstSelWagen.Items, (std::vector<std::string>{"6PeepWoodenRC", "Alpine"}));
  ASSERT_EQ(gewaehlt->count(), 2);
  EXPECT_EQ(gewaehlt->item(1)->text(), "Alpine");
  EXPECT_TRUE(verfuegbar->findItems("Alpine", Qt::MatchExactly).isEmpty());
  QMouseEvent rechts(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::NoButton,
                     Qt::NoModifier);
  // Releasing the left button over the chosen cars does nothing, the right one gives them all back.
  QMouseEvent links(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(gewaehlt->viewport(), &links);
  EXPECT_EQ(gewaehlt->count(), 2);
  QApplication::sendEvent(gewaehlt->viewport(), &rechts);
  EXPECT_TRUE(form4->lstSelWagen.Items.empty());
  EXPECT_EQ(gewaehlt->count(), 0);
  // 158 entries after giving everything back shows that both chosen cars, including the default
  // one, returned to the available list.
  EXPECT_EQ(verfuegbar->count(), 158);
  EXPECT_EQ(verfuegbar->findItems("Alpine", Qt::MatchExactly).size(), 1);

  // A selection the user changes in the chosen sections selects the same cost, and the other way round.
  auto* sektionen = dialog.findChild<QListWidget*>("lstSelSektionen");
  auto* kostenliste = dialog.findChild<QListWidget*>("lstStreckensektionskosten");
  ASSERT_NE(sektionen, nullptr);
  ASSERT_NE(kostenliste, nullptr);
  // Setting the current row stands in for the user's selection, and the matching cost row follows
  // in both the model and the widget.
  sektionen->setCurrentRow(1);
  EXPECT_EQ(form4->lstStreckensektionskosten.ItemIndex, 1);
  EXPECT_EQ(kostenliste->currentRow(), 1);
  kostenliste->setCurrentRow(0);
  EXPECT_EQ(form4->lstSelSektionen.ItemIndex, 0);
  EXPECT_EQ(sektionen->currentRow(), 0);

  // Keys through the number filter: a letter is dropped, '-' goes in front.
  auto* kosten = dialog.findChild<QLineEdit*>("txtKostenBasis");
  ASSERT_NE(kosten, nullptr);
  // Position 6 is the end of "49,600".
  kosten->setCursorPosition(6);
  Tippen(kosten, Qt::Key_A, "a");
  EXPECT_EQ(kosten->text(), "49,600");
  Tippen(kosten, Qt::Key_Minus, "-");
  // The minus goes in front even though the cursor was at the end, and the cursor lands right
  // after it, at position 1.
  EXPECT_EQ(form4->txtKostenBasis.Text, "-49,600");
  EXPECT_EQ(kosten->text(), "-49,600");
  EXPECT_EQ(kosten->cursorPosition(), 1);
  // A comma typed after the minus leaves the text as it was.
  Tippen(kosten, Qt::Key_Comma, ",");
  EXPECT_EQ(kosten->text(), "-49,600");

  // A click in the multi-select station list makes its item current and selected beside the default.
  auto* stationen = dialog.findChild<QListWidget*>("lstStationstyp");
  ASSERT_NE(stationen, nullptr);
  EXPECT_EQ(stationen->selectionMode(), QAbstractItemView::MultiSelection);
  emit stationen->itemClicked(stationen->item(3));
  EXPECT_EQ(form4->lstStationstyp.ItemIndex, 3);
  // SelCount is 2: item 3, which was just clicked, and item 12, which the list selects from the
  // start.
  EXPECT_EQ(form4->lstStationstyp.SelCount(), 2);
  EXPECT_TRUE(stationen->item(3)->isSelected());
  EXPECT_TRUE(stationen->item(12)->isSelected());

  // Toggling a start mode's check box reaches the model.
  auto* startarten = dialog.findChild<QListWidget*>("lstBahnStartArt");
  // The check is set on the Qt item, and the model's Checked reads it back.
  startarten->item(4)->setCheckState(Qt::Checked);
  EXPECT_TRUE(form4->lstBahnStartArt.Checked(4));

  // The add-on box switches the option.
  auto* addOn = dialog.findChild<QWidget*>("chkAddOn");
  ASSERT_NE(addOn, nullptr);
  // The click goes to the model's check box, and the option AddOns becomes 1.
  form4->chkAddOn.Click();
  EXPECT_EQ(form1->Daten.Optionen.AddOns, 1);
}

TEST_F(AssistentFensterGuiTest, TheSaveButtonWritesTheRide) {
  // English form. Saving asks for a name, the scripted answer is Gui, and the file lands in the
  // start folder, which is the current folder.
  Erzeugen(1);
  gui::FormDialog dialog(*form4);
  dialog.show();
  auto* speichern = dialog.findChild<QToolButton*>("ToolButton3");
  ASSERT_NE(speichern, nullptr);
  ui.ErwarteEingabe("Gui");
  speichern->click();
  EXPECT_TRUE(std::filesystem::exists(start.pfad() / "QBV_BahnDaten_Gui.txt"));
  EXPECT_EQ(bahn.BahnName, "Mein QBV");
  // SkriptLeer confirms the name question was asked and answered.
  EXPECT_TRUE(ui.SkriptLeer());
}

}  // namespace
