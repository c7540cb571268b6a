// The list editing through the window itself: its track-type menu, the paste button and the handlers of its
// list boxes and check lists, with the cost list kept beside the chosen sections, up to a save through the
// coaster writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "AssistentTesthilfe.h"
#include "assistant/TrackListe.h"

namespace {

using assistenttest::Assistent;
using Namen = std::vector<std::string>;
using plattform::Maustaste;

// The value of the line `schluessel` of a written data file ("" when the file has none).
std::string Zeilenwert(const std::string& datei, const std::string& schluessel) {
  std::istringstream zeilen(datei);
  std::string zeile;
  while (std::getline(zeilen, zeile)) {
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    if (zeile.rfind(schluessel + " ", 0) != 0) continue;
    const std::size_t wert = zeile.find_first_not_of(' ', schluessel.size());
    return wert == std::string::npos ? std::string() : zeile.substr(wert);
  }
  return {};
}

void Doppelklick(plattform::ListBox& liste, const std::string& eintrag) {
  const int k = liste.IndexOf(eintrag);
  ASSERT_GE(k, 0) << eintrag << " not in " << liste.Name();
  liste.Auswaehlen(k);
  liste.DblClick();
}

bool Sortiert(const Namen& liste, plattform::Sortierung sortierung) {
  for (std::size_t i = 1; i < liste.size(); ++i) {
    if (plattform::ItemVergleich(sortierung, liste[i - 1], liste[i]) > 0) return false;
  }
  return true;
}

// Counts the leaves of a menu (items without submenu and with a handler) and the items without either.
void Zaehlen(const plattform::MenuItem& item, int& blaetter, int& leer, Namen& namen) {
  for (const auto& unter : item.Items()) {
    if (unter->Count() > 0) {
      Zaehlen(*unter, blaetter, leer, namen);
    } else if (unter->OnClick) {
      ++blaetter;
      namen.push_back(unter->Name());
    } else {
      ++leer;
      EXPECT_TRUE(unter->Caption.empty()) << unter->Name();
    }
  }
}

TEST(AssistentListen, TheWindowsMenuHoldsEveryTrackTypeAndOpensCentredAtTheCursor) {
  Assistent a;
  assistant::TForm4& f = *a.form4;
  EXPECT_EQ(f.PopupMenu1.Name(), "PopupMenu1");
  EXPECT_EQ(f.PopupMenu1.Alignment, plattform::PopupAusrichtung::Mitte);
  ASSERT_EQ(f.PopupMenu1.Items.Count(), 2);
  EXPECT_EQ(f.PopupMenu1.Items.Items()[0]->Caption, "Track");
  EXPECT_EQ(f.PopupMenu1.Items.Items()[1]->Caption, "TrackBased");
  EXPECT_EQ(f.PopupMenu1.Items.Items()[0]->Count() + f.PopupMenu1.Items.Items()[1]->Count(), 10);
  int blaetter = 0, leer = 0;
  Namen namen;
  Zaehlen(f.PopupMenu1.Items, blaetter, leer, namen);
  EXPECT_EQ(blaetter, 68);
  EXPECT_EQ(leer, 2);
  ASSERT_NE(f.PopupMenu1.Items.Finden("N1"), nullptr);
  ASSERT_NE(f.PopupMenu1.Items.Finden("N2"), nullptr);
  // Every leaf chooses exactly its block: its distinct available names in the block's order, each with the
  // cost "10".
  std::vector<const assistant::MenuPunkt*> leaves;
  const std::vector<assistant::MenuPunkt> punkte = assistant::PopupMenu1Punkte();
  for (const assistant::MenuPunkt& oben : punkte) {
    for (const assistant::MenuPunkt& unter : oben.Untermenue) {
      for (const assistant::MenuPunkt& blatt : unter.Untermenue) {
        if (blatt.IstBlatt()) leaves.push_back(&blatt);
      }
    }
  }
  ASSERT_EQ(leaves.size(), 68U);
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    const assistant::MenuPunkt& blatt = *leaves[i];
    SCOPED_TRACE(blatt.Name);
    EXPECT_EQ(namen[i], blatt.Name);
    const assistant::TrackBlock& block = assistant::TrackListe::Spiel().Bloecke()[static_cast<std::size_t>(blatt.Block)];
    ASSERT_EQ(block.First, blatt.First);
    ASSERT_EQ(block.End, blatt.End);
    f.lstSelSektionen.MouseUp(Maustaste::Rechts);
    ASSERT_TRUE(f.lstSelSektionen.Items.empty());
    Namen erwartet;
    for (int k = block.First; k < block.End; ++k) {
      const std::string& name = f.TrackListe.Items[static_cast<std::size_t>(k)];
      if (f.txtStreckensektionen.IndexOf(name) < 0) continue;  // the default's other variant is chosen away
      if (std::find(erwartet.begin(), erwartet.end(), name) == erwartet.end()) erwartet.push_back(name);
    }
    ASSERT_FALSE(erwartet.empty());
    a.ui.ErwartePopup(blatt.Name);
    f.Button1.Click();
    EXPECT_EQ(f.lstSelSektionen.Items, erwartet);
    EXPECT_EQ(f.lstStreckensektionskosten.Items, Namen(erwartet.size(), "10"));
  }

  // The menu opens where the cursor stands; its items without caption and a closed menu choose nothing.
  a.ui.Mausposition = {321, 654};
  const Namen vorher = f.lstSelSektionen.Items;
  for (const char* punkt : {"N1", "N2", ""}) {
    a.ui.ErwartePopup(punkt);
    f.Button1.Click();
    EXPECT_EQ(f.lstSelSektionen.Items, vorher) << punkt;
  }
  ASSERT_FALSE(a.ui.Protokoll().empty());
  EXPECT_EQ(a.ui.Protokoll().back().text, "PopupMenu1");
  EXPECT_EQ(a.ui.Protokoll().back().titel, "321,654");
  EXPECT_TRUE(a.ui.SkriptLeer());
}

// Choose by menu, by double-click and from the clipboard, edit costs, give one up, save, then give up all: the
// cost list stays aligned with the chosen sections throughout and the save writes the chosen sections in order.
TEST(AssistentListen, SectionsScriptUpToTheSave) {
  Assistent a;
  assistant::TForm4& f = *a.form4;
  plattform::ListBox& verfuegbar = f.txtStreckensektionen;
  plattform::ListBox& gewaehlt = f.lstSelSektionen;
  plattform::ListBox& kosten = f.lstStreckensektionskosten;
  const auto parallel = [&] { ASSERT_EQ(kosten.Items.size(), gewaehlt.Items.size()); };
  const std::size_t alle = verfuegbar.Items.size() + gewaehlt.Items.size();

  a.ui.ErwartePopup("TrackBased161");
  f.Button1.Click();
  parallel();
  EXPECT_EQ(gewaehlt.Items,
            (Namen{"stationmiddle", "straight", "ElevatorBaseSec", "ElevatorMidSec", "ElevatorTopSec"}));
  for (const char* name : {"ElevatorBaseSec", "ElevatorMidSec", "ElevatorTopSec"}) EXPECT_EQ(verfuegbar.IndexOf(name), -1);
  // The same track type again moves nothing.
  a.ui.ErwartePopup("TrackBased161");
  f.Button1.Click();
  EXPECT_EQ(gewaehlt.Items.size(), 5U);

  Doppelklick(verfuegbar, "Medcurve");
  parallel();
  a.ui.ErwarteZwischenablage("Vertical Tilt elevatorbasesec");
  f.btnInsertTrackSections.Click();
  parallel();
  EXPECT_EQ(f.Zwischenablagetext, "Vertical Tilt elevatorbasesec");
  EXPECT_EQ(gewaehlt.Items, (Namen{"stationmiddle", "straight", "ElevatorBaseSec", "ElevatorMidSec", "ElevatorTopSec",
                                   "Medcurve", "Vertical", "Tilt"}));
  EXPECT_EQ(kosten.Items, Namen(8, "10"));
  EXPECT_EQ(verfuegbar.Items.size() + gewaehlt.Items.size(), alle);

  // Costs: 25 is taken, letters are refused with the cost message and the old value stays, Cancel keeps it.
  kosten.Auswaehlen(3);
  a.ui.ErwarteEingabe("25");
  kosten.DblClick();
  a.ui.ErwarteEingabe("abc");
  kosten.DblClick();
  a.ui.ErwarteEingabe(std::nullopt);
  kosten.DblClick();
  kosten.Auswaehlen(6);
  a.ui.ErwarteEingabe("7,5");
  kosten.DblClick();
  EXPECT_EQ(kosten.Items, (Namen{"10", "10", "10", "25", "10", "10", "7,5", "10"}));
  ASSERT_EQ(a.ui.Nachrichten().size(), 1U);
  EXPECT_EQ(a.ui.Nachrichten()[0].rfind("Fehler 751! 'abc' ", 0), 0U) << a.ui.Nachrichten()[0];

  // A click in one list of the pair selects the same position in the other.
  gewaehlt.Klicken(2);
  EXPECT_EQ(kosten.ItemIndex, 2);
  kosten.Klicken(0);
  EXPECT_EQ(gewaehlt.ItemIndex, 0);

  // Giving up the third section takes its cost with it; the edited costs stay with their sections.
  gewaehlt.Auswaehlen(2);
  gewaehlt.DblClick();
  parallel();
  EXPECT_EQ(gewaehlt.Items,
            (Namen{"stationmiddle", "straight", "ElevatorMidSec", "ElevatorTopSec", "Medcurve", "Vertical", "Tilt"}));
  EXPECT_EQ(kosten.Items, (Namen{"10", "10", "25", "10", "10", "7,5", "10"}));
  const int zurueck = verfuegbar.IndexOf("ElevatorBaseSec");
  ASSERT_GT(zurueck, 0);
  EXPECT_TRUE(Sortiert(verfuegbar.Items, plattform::Sortierung::OhneGrossKlein));

  // The save writes the chosen sections in the order chosen.
  a.ui.ErwarteEingabe("Liste");
  f.ToolButton3.Click();
  const std::string datei = a.Inhalt("QBV_BahnDaten_Liste.txt");
  ASSERT_FALSE(datei.empty());
  EXPECT_EQ(Zeilenwert(datei, "TrackSectionName"),
            "stationmiddle, straight, ElevatorMidSec, ElevatorTopSec, Medcurve, Vertical, Tilt");

  // Releasing the left button does nothing; the right one gives up every chosen section and its cost.
  gewaehlt.MouseUp(Maustaste::Links);
  EXPECT_EQ(gewaehlt.Items.size(), 7U);
  gewaehlt.MouseUp(Maustaste::Rechts);
  EXPECT_TRUE(gewaehlt.Items.empty());
  EXPECT_TRUE(kosten.Items.empty());
  EXPECT_EQ(verfuegbar.Items.size(), alle);
  EXPECT_TRUE(Sortiert(verfuegbar.Items, plattform::Sortierung::OhneGrossKlein));
  EXPECT_TRUE(a.ui.SkriptLeer());
}

TEST(AssistentListen, CarsExtraTypesAndStartModesThroughTheWindow) {
  Assistent a(1);
  assistant::TForm4& f = *a.form4;
  const Namen wagen = f.txtWagentypen.Items;
  Doppelklick(f.txtWagentypen, "Alpine");
  EXPECT_EQ(f.lstSelWagen.Items, (Namen{"6PeepWoodenRC", "Alpine"}));
  EXPECT_EQ(f.txtWagentypen.IndexOf("Alpine"), -1);
  Doppelklick(f.lstSelWagen, "Alpine");
  EXPECT_EQ(f.lstSelWagen.Items, Namen{"6PeepWoodenRC"});
  const int alpine = f.txtWagentypen.IndexOf("Alpine");
  ASSERT_GT(alpine, 0);
  EXPECT_LT(plattform::ItemVergleich(plattform::Sortierung::OhneGrossKlein,
                                     f.txtWagentypen.Items[static_cast<std::size_t>(alpine - 1)], "Alpine"),
            0);
  EXPECT_GT(plattform::ItemVergleich(plattform::Sortierung::OhneGrossKlein,
                                     f.txtWagentypen.Items[static_cast<std::size_t>(alpine + 1)], "Alpine"),
            0);
  f.lstSelWagen.MouseUp(Maustaste::Rechts);
  EXPECT_TRUE(f.lstSelWagen.Items.empty());
  EXPECT_EQ(f.txtWagentypen.Items.size(), 158U);

  // Extra track types: ten are taken, the eleventh is refused with its message; they return in text order.
  for (int i = 0; i < 10; ++i) {
    f.lstZusatzTrackListe.Auswaehlen(0);
    f.lstZusatzTrackListe.DblClick();
  }
  EXPECT_EQ(f.SelZusatzTrackListe.Items.size(), 10U);
  EXPECT_TRUE(a.ui.Nachrichten().empty());
  f.lstZusatzTrackListe.Auswaehlen(0);
  f.lstZusatzTrackListe.DblClick();
  EXPECT_EQ(f.SelZusatzTrackListe.Items.size(), 10U);
  ASSERT_EQ(a.ui.Nachrichten().size(), 1U);
  EXPECT_EQ(a.ui.Nachrichten()[0].rfind("Error 752! ", 0), 0U);
  Doppelklick(f.SelZusatzTrackListe, "Track10");
  EXPECT_EQ(f.lstZusatzTrackListe.Items[0], "Track10");
  f.SelZusatzTrackListe.MouseUp(Maustaste::Mitte);
  EXPECT_EQ(f.SelZusatzTrackListe.Items.size(), 9U);
  f.SelZusatzTrackListe.MouseUp(Maustaste::Rechts);
  EXPECT_TRUE(f.SelZusatzTrackListe.Items.empty());
  EXPECT_EQ(f.lstZusatzTrackListe.Items.size(), 75U);
  EXPECT_TRUE(Sortiert(f.lstZusatzTrackListe.Items, plattform::Sortierung::Text));

  // The preset start mode keeps exactly the toggled entry; a right release clears either list.
  f.lstPreStart.HakenKlicken(3);
  f.lstPreStart.HakenKlicken(3);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(f.lstPreStart.Checked(i), i == 3) << i;
  f.lstBahnStartArt.HakenKlicken(5);
  f.lstBahnStartArt.MouseUp(Maustaste::Links);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(f.lstBahnStartArt.Checked(i), i == 0 || i == 5 || i == 11) << i;
  f.lstPreStart.MouseUp(Maustaste::Rechts);
  f.lstBahnStartArt.MouseUp(Maustaste::Rechts);
  for (int i = 0; i < 16; ++i) {
    EXPECT_FALSE(f.lstPreStart.Checked(i)) << i;
    EXPECT_FALSE(f.lstBahnStartArt.Checked(i)) << i;
  }
  // Without a chosen car and start mode the save is refused by the input check.
  f.ToolButton3.Click();
  ASSERT_EQ(a.ui.Nachrichten().size(), 2U);
  EXPECT_EQ(a.ui.Nachrichten()[1].rfind("Es wurde ein Fehler festgestellt!", 0), 0U);
  // A new ride gives everything its start state back.
  f.ToolButton1.Click();
  EXPECT_TRUE(f.lstPreStart.Checked(0));
  EXPECT_EQ(f.txtWagentypen.Items, wagen);
  EXPECT_EQ(f.lstSelWagen.Items, Namen{"6PeepWoodenRC"});
  EXPECT_TRUE(a.ui.SkriptLeer());
}

}  // namespace
