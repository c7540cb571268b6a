// Choosing sections by track type and from the clipboard, and editing the three list pairs: the moves, the
// cost list kept beside the chosen sections, the cost check, the limit of extra track types and the rules of
// the two start-mode check lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "assistant/Abschnittswahl.h"
#include "assistant/TrackListe.h"
#include "support/ScriptedUi.h"

namespace {

using assistant::Abschnittswahl;
using assistant::MenuPunkt;
using assistant::TrackListe;
using Namen = std::vector<std::string>;

// The window's seven list boxes, a scripted Ui and the logic on them.
struct Fenster {
  // The seven boxes go to Abschnittswahl in a fixed order: car lists, section lists, the cost
  // list, then the extra track type lists. The object keeps working on these boxes afterwards, so
  // tests fill Items after construction. A test that passes its own table makes
  // SelectTrackSection's indices refer to that table instead of the game's list.
  explicit Fenster(const Namen& trackListe = TrackListe::Spiel().Eintraege())
      : wahl({txtWagentypen, lstSelWagen, txtStreckensektionen, lstSelSektionen, lstStreckensektionskosten,
              lstZusatzTrackListe, SelZusatzTrackListe},
             ui, trackListe) {}

  // Members are built in declaration order, so every box and the Ui exist before wahl binds to
  // them. Keep wahl declared after them. Each box's name string is what Name() returns.
  plattform::ListBox txtWagentypen{"txtWagentypen"};
  plattform::ListBox lstSelWagen{"lstSelWagen"};
  plattform::ListBox txtStreckensektionen{"txtStreckensektionen"};
  plattform::ListBox lstSelSektionen{"lstSelSektionen"};
  plattform::ListBox lstStreckensektionskosten{"lstStreckensektionskosten"};
  plattform::ListBox lstZusatzTrackListe{"lstZusatzTrackListe"};
  plattform::ListBox SelZusatzTrackListe{"SelZusatzTrackListe"};
  testhilfe::ScriptedUi ui;
  // Declared last on purpose: its constructor takes references to the boxes and to ui above.
  Abschnittswahl wahl;
  // Passed by reference to the paste handler, which overwrites it with the clipboard text. An
  // empty clipboard leaves "" here.
  std::string zwischenablagetext;

  // The available section list as the window fills it at start: every distinct name, sorted.
  void AlleSektionenVerfuegbar() {
    // Cleared first so a second call gives the same list rather than a doubled one.
    txtStreckensektionen.Clear();
    for (const std::string& name : TrackListe::Spiel().VerschiedeneSektionen()) {
      // AlphabetischEinsortieren sorts without regard to letter case, so the list ends up
      // case-insensitively sorted.
      assistant::AlphabetischEinsortieren(txtStreckensektionen, name);
    }
  }
  // What the window does for a menu item: a leaf chooses its block, any other item nothing.
  void MenuWaehlen(const std::string& caption) {
    // The menu is built into a local vector, and Suchen returns a pointer into it. The pointer is
    // used only while that vector lives.
    const std::vector<MenuPunkt> menue = assistant::PopupMenu1Punkte();
    const MenuPunkt* punkt = Suchen(menue, caption);
    // ASSERT in a void function returns from this helper only. The calling test goes on but is
    // marked failed.
    ASSERT_NE(punkt, nullptr) << caption;
    // Suchen returns only items without a submenu, yet IstBlatt can still be false. The item
    // without caption in "Track 11-20" is such a case and chooses nothing.
    if (punkt->IstBlatt()) wahl.SelectTrackSection(punkt->First, punkt->End);
  }
  void Einfuegen(const std::string& clipboard) {
    // The clipboard answer is queued on the scripted Ui before the handler runs, because the
    // handler reads the clipboard through the Ui.
    ui.ErwarteZwischenablage(clipboard);
    wahl.btnInsertTrackSectionsClick(zwischenablagetext);
  }
  void KostenParallel() const {
    // Used after every step of the script test: the cost list must stay index-parallel to the
    // chosen sections.
    ASSERT_EQ(lstStreckensektionskosten.Items.size(), lstSelSektionen.Items.size());
  }

 private:
  // Depth-first search in menu order; the first leaf with that caption wins. Captions that only
  // name a submenu are never returned.
  static const MenuPunkt* Suchen(const std::vector<MenuPunkt>& punkte, const std::string& caption) {
    for (const MenuPunkt& punkt : punkte) {
      if (punkt.Untermenue.empty() && punkt.Caption == caption) return &punkt;
      if (const MenuPunkt* gefunden = Suchen(punkt.Untermenue, caption)) return gefunden;
    }
    return nullptr;
  }
};

// Every cost entry a bulk choice adds is "10". Pre-chosen entries in the table also get "10", so
// the whole expected cost list is anzahl copies of "10".
Namen Kosten(std::size_t anzahl) { return Namen(anzahl, "10"); }

// The available list minus one exact entry for each name of `weg`.
Namen Ohne(Namen liste, const Namen& weg) {
  // Removes the first exact, case-sensitive match for each name. Removing once per name models
  // doubled entries correctly. A missing name fails the test but the rest is still removed.
  for (const std::string& name : weg) {
    const auto it = std::find(liste.begin(), liste.end(), name);
    EXPECT_NE(it, liste.end()) << name << " was not available";
    if (it != liste.end()) liste.erase(it);
  }
  return liste;
}

// The expected result of choosing a block from the menu: the block's range of the game list, in
// order, with later repeats of a name dropped. Track6 holds a repeated name.
Namen BlockOhneDoppelte(const std::string& caption) {
  const TrackListe& liste = TrackListe::Spiel();
  for (const assistant::TrackBlock& block : liste.Bloecke()) {
    if (block.Name != caption) continue;
    Namen namen;
    for (const std::string& name : liste.Bereich(block.First, block.End)) {
      if (std::find(namen.begin(), namen.end(), name) == namen.end()) namen.push_back(name);
    }
    return namen;
  }
  ADD_FAILURE() << "no block " << caption;
  return {};
}

// --- the bulk choice: one table of the edge cases ------------------------------------------------------------

struct Fall {
  // Printed by SCOPED_TRACE, so a failing expectation names its case.
  const char* name;
  std::optional<Namen> verfuegbar;  // nullopt: every distinct section, sorted
  Namen schonGewaehlt;              // chosen before the action (each with the cost "10")
  // Runs on a fresh Fenster whose available, chosen and cost lists are already filled from the
  // fields above.
  std::function<void(Fenster&)> aktion;
  Namen gewaehltDanach;                          // the whole chosen list afterwards
  Namen weg;                                     // what left the available list
  std::optional<std::string> zwischenablagetext;  // for a paste: the text kept afterwards
};

TEST(Abschnittswahl, MenueUndEinfuegenRandfaelle) {
  // TrackBased16's block, in the order the chosen list receives it.
  const Namen elevator = {"ElevatorBaseSec", "ElevatorMidSec", "ElevatorTopSec"};
  const Namen track6 = BlockOhneDoppelte("Track6");
  // Each case starts with its own fresh window. The last two fields are the names taken out of the
  // available list, compared as an exact multiset removal, and the kept clipboard text.
  const Fall faelle[] = {
      {"TrackBased16 moves its three sections in order", std::nullopt, {},
       [](Fenster& f) { f.MenuWaehlen("TrackBased16"); }, elevator, elevator, std::nullopt},
      {"the same type twice moves nothing the second time", std::nullopt, {},
       [](Fenster& f) {
         // The second call finds none of the three left in the available list, so nothing more is
         // appended.
         f.MenuWaehlen("TrackBased16");
         f.MenuWaehlen("TrackBased16");
       },
       elevator, elevator, std::nullopt},
      {"a section already chosen is not added again", Namen{"ElevatorBaseSec", "ElevatorTopSec", "Straight"},
       {"ElevatorMidSec"}, [](Fenster& f) { f.MenuWaehlen("TrackBased16"); },
       {"ElevatorMidSec", "ElevatorBaseSec", "ElevatorTopSec"}, {"ElevatorBaseSec", "ElevatorTopSec"}, std::nullopt},
      {"Track6 moves its doubled section once", std::nullopt, {}, [](Fenster& f) { f.MenuWaehlen("Track6"); },
       track6, track6, std::nullopt},
      {"the last available entry moves, the block goes on after it", Namen{"Medcurve", "Photosection"}, {},
       [](Fenster& f) { f.MenuWaehlen("Track1"); }, {"Photosection", "Medcurve"}, {"Photosection", "Medcurve"},
       std::nullopt},
      {"a name only in other letter case moves nothing", Namen{"ElevatorBaseSec"}, {},
       [](Fenster& f) { f.Einfuegen("elevatorbasesec"); }, {}, {}, "elevatorbasesec"},
      {"single blanks: the parts in their order", std::nullopt, {},
       [](Fenster& f) { f.Einfuegen("Straight Medcurve Vertical"); }, {"Straight", "Medcurve", "Vertical"},
       {"Straight", "Medcurve", "Vertical"}, "Straight Medcurve Vertical"},
      {"only the available ones of the pasted names", Namen{"Medcurve", "Vertical"}, {},
       [](Fenster& f) { f.Einfuegen("Straight Medcurve Vertical"); }, {"Medcurve", "Vertical"},
       {"Medcurve", "Vertical"}, "Straight Medcurve Vertical"},
      {"a double blank gives an empty part that finds nothing", std::nullopt, {},
       [](Fenster& f) { f.Einfuegen("Straight  Medcurve"); }, {"Straight", "Medcurve"}, {"Straight", "Medcurve"},
       "Straight  Medcurve"},
      {"leading and trailing blanks", std::nullopt, {}, [](Fenster& f) { f.Einfuegen(" Straight "); },
       {"Straight"}, {"Straight"}, " Straight "},
      {"the last available entry pasted first, the parts after it still count", Namen{"Medcurve", "Vertical"}, {},
       [](Fenster& f) { f.Einfuegen("Vertical Medcurve"); }, {"Vertical", "Medcurve"}, {"Vertical", "Medcurve"},
       "Vertical Medcurve"},
      {"a line break stays inside its part", std::nullopt, {}, [](Fenster& f) { f.Einfuegen("Straight\r\nMedcurve"); },
       {}, {}, "Straight\r\nMedcurve"},
      {"one per line with a blank at the end still finds nothing", std::nullopt, {},
       [](Fenster& f) { f.Einfuegen("Straight\nMedcurve "); }, {}, {}, "Straight\nMedcurve "},
      {"a clipboard without text", std::nullopt, {},
       [](Fenster& f) {
         // Pre-set so the case shows that an empty clipboard overwrites the kept text with ""
         // instead of leaving "Straight".
         f.zwischenablagetext = "Straight";
         f.Einfuegen("");
       },
       {}, {}, ""},
      {"the item without caption in Track 11-20", std::nullopt, {}, [](Fenster& f) { f.MenuWaehlen(""); }, {}, {},
       std::nullopt},
  };

  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // A new window per case, so no case sees another's lists or queued Ui answers.
    Fenster f;
    f.ui.NachrichtenVerbieten();
    // With an explicit list the test controls exactly what is available, including the last-entry
    // cases.
    if (fall.verfuegbar) {
      f.txtStreckensektionen.Items = *fall.verfuegbar;
    } else {
      f.AlleSektionenVerfuegbar();
    }
    // Pre-chosen sections get matching "10" costs so the two lists start parallel.
    f.lstSelSektionen.Items = fall.schonGewaehlt;
    f.lstStreckensektionskosten.Items = Kosten(fall.schonGewaehlt.size());
    // Snapshot taken after filling, so Ohne can compute exactly what the action must remove.
    const Namen vorher = f.txtStreckensektionen.Items;

    fall.aktion(f);

    EXPECT_EQ(f.lstSelSektionen.Items, fall.gewaehltDanach);
    // The cost list must grow with the chosen list: one "10" per chosen section in total.
    EXPECT_EQ(f.lstStreckensektionskosten.Items, Kosten(fall.gewaehltDanach.size()));
    EXPECT_EQ(f.txtStreckensektionen.Items, Ohne(vorher, fall.weg));
    if (fall.zwischenablagetext) {
      EXPECT_EQ(f.zwischenablagetext, *fall.zwischenablagetext);
    }
    // Also proves the paste handler used the queued clipboard answer.
    EXPECT_TRUE(f.ui.SkriptLeer());
  }
}

TEST(Abschnittswahl, Track6EnthaeltDenDoppeltenNamenNurEinmal) {
  // The full sorted list holds that doubled name only once, so the block's second occurrence finds
  // nothing to move.
  Fenster f;
  f.AlleSektionenVerfuegbar();
  f.MenuWaehlen("Track6");
  EXPECT_EQ(std::count(f.lstSelSektionen.Items.begin(), f.lstSelSektionen.Items.end(), "Steepslope2medslopecablelift"),
            1);
  // The chosen list ends up with 105 entries, and the doubled name is no longer available.
  EXPECT_EQ(f.lstSelSektionen.Items.size(), 105u);
  EXPECT_EQ(std::count(f.txtStreckensektionen.Items.begin(), f.txtStreckensektionen.Items.end(),
                       "Steepslope2medslopecablelift"),
            0);
}

// Entries of exactly one text standing next to each other: the one that moves up into a taken entry's place is
// passed over in that name's pass, and found by a later pass of the same name.
TEST(Abschnittswahl, NachgerueckterEintragWirdImSelbenDurchgangUebergangen) {
  // A case: the available entries, the names table walked by SelectTrackSection, the expected
  // chosen list and what stays available.
  struct Doppelt {
    Namen verfuegbar;
    Namen namen;
    Namen gewaehlt;
    Namen bleibt;
  };
  // Example {"a","a","a"} with the name "a". Index 0 is taken and the list becomes ["a","a"]. The
  // scan goes on at index 1, so the entry that slid into index 0 is skipped, and index 1 is taken.
  // Result: chosen ["a","a"], left ["a"]. A second "a" in the names table picks up the skipped
  // one. "A" never matches "a".
  const Doppelt faelle[] = {
      {{"a", "a"}, {"a"}, {"a"}, {"a"}},
      {{"a", "a", "a"}, {"a"}, {"a", "a"}, {"a"}},
      {{"a", "a", "a"}, {"a", "a"}, {"a", "a", "a"}, {}},
      {{"a", "A", "a"}, {"a"}, {"a", "a"}, {"A"}},
      {{"a", "a", "A", "a"}, {"a"}, {"a", "a"}, {"a", "A"}},
      {{"a", "b", "a"}, {"a"}, {"a", "a"}, {"b"}},
      {{"a", "b", "a"}, {"b", "a"}, {"b", "a"}, {"a"}},
  };
  for (const Doppelt& fall : faelle) {
    Namen tabelle = fall.namen;
    // The table is copied into a local so the window's logic uses these names as its section
    // table.
    Fenster f(tabelle);
    f.txtStreckensektionen.Items = fall.verfuegbar;
    // The range 0..size spans the whole table; the next test shows the end index is exclusive.
    f.wahl.SelectTrackSection(0, static_cast<int>(tabelle.size()));
    EXPECT_EQ(f.lstSelSektionen.Items, fall.gewaehlt) << ::testing::PrintToString(fall.verfuegbar);
    EXPECT_EQ(f.txtStreckensektionen.Items, fall.bleibt) << ::testing::PrintToString(fall.verfuegbar);
    // Even with repeats, each taken entry adds exactly one "10" cost.
    EXPECT_EQ(f.lstStreckensektionskosten.Items, Kosten(fall.gewaehlt.size()));
  }
}

// The choice walked entry by entry, one pass per name, removing from the list as it goes: what the fast
// look-up must give in every case, also the selection that stays on its entry.
void SchrittweiseWaehlen(plattform::ListBox& verfuegbar, Namen& gewaehlt, Namen& kosten, const Namen& namen) {
  // The reference behaviour: names in table order, each scanning the available list from the
  // front. j is incremented after an erase, so the entry that moved into slot j is passed over in
  // this name's pass.
  for (const std::string& n : namen) {
    for (std::size_t j = 0; j < verfuegbar.Items.size(); ++j) {
      if (verfuegbar.Items[j] != n) continue;
      gewaehlt.push_back(n);
      kosten.push_back("10");
      verfuegbar.Items.erase(verfuegbar.Items.begin() + static_cast<std::ptrdiff_t>(j));
      const int k = static_cast<int>(j);
      // The selection follows its entry. A selected entry that is taken gives -1; a selection
      // behind it moves down one. For example, index 3 with slot 1 taken becomes 2.
      if (verfuegbar.ItemIndex == k) {
        verfuegbar.ItemIndex = -1;
      } else if (verfuegbar.ItemIndex > k) {
        --verfuegbar.ItemIndex;
      }
    }
  }
}

TEST(Abschnittswahl, GleichesErgebnisWieDerSchrittweiseDurchgang) {
  // A fixed seed makes every round reproducible, so a failure report names a round that can be
  // rerun.
  std::mt19937 zufall(20261214);
  // Drawing only indices 0..5 means "d" is never available. Upper and lower case and the empty
  // name exercise exact matching.
  const Namen alphabet = {"a", "A", "b", "B", "c", "", "d"};
  auto ziehen = [&](std::size_t hoechstens) {
    // Lists of 0..hoechstens names, so empty tables and empty available lists are covered too.
    Namen namen(std::uniform_int_distribution<std::size_t>(0, hoechstens)(zufall));
    for (std::string& name : namen) name = alphabet[std::uniform_int_distribution<std::size_t>(0, 5)(zufall)];
    return namen;
  };
  for (int runde = 0; runde < 3000; ++runde) {
    Namen tabelle = ziehen(8);
    tabelle.push_back("d");  // a name that is never available
    Fenster f(tabelle);
    f.txtStreckensektionen.Items = ziehen(24);
    // Any selection from none (-1) to the last entry. On an empty list the range is -1..-1, so it
    // is always -1.
    f.txtStreckensektionen.ItemIndex =
        std::uniform_int_distribution<int>(-1, static_cast<int>(f.txtStreckensektionen.Items.size()) - 1)(zufall);
    // A chosen "x" with cost "25" beforehand checks that the bulk choice appends and keeps earlier
    // entries and costs.
    f.lstSelSektionen.Items = {"x"};
    f.lstStreckensektionskosten.Items = {"25"};

    plattform::ListBox erwartet("erwartet");
    erwartet.Items = f.txtStreckensektionen.Items;
    erwartet.ItemIndex = f.txtStreckensektionen.ItemIndex;
    Namen gewaehlt = {"x"};
    Namen kosten = {"25"};
    SchrittweiseWaehlen(erwartet, gewaehlt, kosten, tabelle);

    // The same table, available list and selection as the reference walk. ASSERT stops at the
    // first differing round.
    f.wahl.SelectTrackSection(0, static_cast<int>(tabelle.size()));
    ASSERT_EQ(f.txtStreckensektionen.Items, erwartet.Items) << "round " << runde;
    ASSERT_EQ(f.txtStreckensektionen.ItemIndex, erwartet.ItemIndex) << "round " << runde;
    ASSERT_EQ(f.lstSelSektionen.Items, gewaehlt) << "round " << runde;
    ASSERT_EQ(f.lstStreckensektionskosten.Items, kosten) << "round " << runde;
  }
}

TEST(Abschnittswahl, BereichAusserhalbDerTabelleWaehltNurWasDarinLiegt) {
  Namen tabelle = {"a", "b"};
  Fenster f(tabelle);
  f.txtStreckensektionen.Items = {"a", "b", "c"};
  // With the table {"a","b"}: 1..99 is clipped to index 1 and chooses only "b". -5..0 and 2..1 are
  // empty ranges that choose nothing.
  f.wahl.SelectTrackSection(1, 99);
  f.wahl.SelectTrackSection(-5, 0);
  f.wahl.SelectTrackSection(2, 1);
  EXPECT_EQ(f.lstSelSektionen.Items, Namen{"b"});
  EXPECT_EQ(f.txtStreckensektionen.Items, (Namen{"a", "c"}));
}

TEST(TextAufteilen, TeileAnJedemTrenner) {
  // Every separator ends a part, but one separator at the very end adds no empty part: "a " gives
  // {"a"}, while "a  " gives {"a",""}. An empty text has no parts and a lone blank gives one empty
  // part. Only the given character splits, so line breaks and tabs stay inside a part.
  const std::vector<std::pair<std::string, Namen>> faelle = {
      {"a b", {"a", "b"}},
      {"a  b", {"a", "", "b"}},
      {" a", {"", "a"}},
      {"a ", {"a"}},
      {"a  ", {"a", ""}},
      {"", {}},
      {" ", {""}},
      {"a\r\nb c", {"a\r\nb", "c"}},
      {"a\tb", {"a\tb"}},
  };
  for (const auto& [text, teile] : faelle) {
    EXPECT_EQ(assistant::TextAufteilen(text, ' '), teile) << ::testing::PrintToString(text);
  }
  // Works for any separator character, such as the comma here.
  EXPECT_EQ(assistant::TextAufteilen("1,5,,2", ','), (Namen{"1", "5", "", "2"}));
}

// --- list editing --------------------------------------------------------------------------------------------

TEST(AlphabetischEinsortieren, OhneRuecksichtAufGrossKleinDieAuswahlBleibtBeimEintrag) {
  plattform::ListBox liste("liste");
  liste.Items = {"Alpine", "bobsled", "Delta"};
  // The selection is on "Delta" at index 2. Inserting "Corkscrew" before it moves the selection to
  // 3, so it stays on the same entry.
  liste.ItemIndex = 2;
  assistant::AlphabetischEinsortieren(liste, "Corkscrew");
  EXPECT_EQ(liste.Items, (Namen{"Alpine", "bobsled", "Corkscrew", "Delta"}));
  EXPECT_EQ(liste.ItemIndex, 3);
  // "BOBSLED" equals "bobsled" without case and lands after it: an entry is placed after its
  // case-insensitive equals.
  assistant::AlphabetischEinsortieren(liste, "BOBSLED");
  assistant::AlphabetischEinsortieren(liste, "aaa");
  assistant::AlphabetischEinsortieren(liste, "zulu");
  EXPECT_EQ(liste.Items, (Namen{"aaa", "Alpine", "bobsled", "BOBSLED", "Corkscrew", "Delta", "zulu"}));
  EXPECT_EQ(liste.Items[static_cast<std::size_t>(liste.ItemIndex)], "Delta");
  EXPECT_TRUE(assistant::AlphabetischVor("alpha", "Beta"));
  // Equal without regard to case, so neither comes before the other.
  EXPECT_FALSE(assistant::AlphabetischVor("Beta", "beta"));
  // A shorter text that is a prefix comes first, regardless of letter case.
  EXPECT_TRUE(assistant::AlphabetischVor("Track1", "track10"));
}

TEST(KostenGueltig, WieDieKostenfelderEsZulassen) {
  struct Fall {
    const char* text;
    char trenner;
    bool gueltig;
  };
  // The rules these cases pin down: an optional leading '-', then at least one digit, then at most
  // one separator. The separator must be the passed character and may end the text, as in "12,".
  // Blanks, a plus sign, an exponent, a second '-', an empty text or a lone separator are refused.
  const Fall faelle[] = {
      {"10", ',', true},     {"25", '.', true},      {"12,5", ',', true},   {"12.5", '.', true},
      {"12,", ',', true},    {"-3", ',', true},      {"-3,25", ',', true},  {"0", '.', true},
      {"12.5", ',', false},  {"12,5", '.', false},   {"", ',', false},      {"-", ',', false},
      {",5", ',', false},    {"-,5", ',', false},    {"1,2,3", ',', false}, {"3-5", ',', false},
      {"--3", ',', false},   {"+3", ',', false},     {" 3", ',', false},    {"3 ", ',', false},
      {"abc", ',', false},   {"1e3", '.', false},    {",", ',', false},     {"1,5x", ',', false},
  };
  for (const Fall& fall : faelle) {
    EXPECT_EQ(assistant::KostenGueltig(fall.text, fall.trenner), fall.gueltig)
        << "'" << fall.text << "' with '" << fall.trenner << "'";
  }
}

// A fixture with cars, sections and extra track types to choose from.
struct Listenfenster : Fenster {
  Listenfenster() {
    // Lists to move between. The twelve extra track types are two more than the allowed ten.
    txtWagentypen.Items = {"Alpine", "Bobsled", "Corkscrew"};
    txtStreckensektionen.Items = {"Medcurve", "Stationmiddle", "Straight", "Vertical"};
    lstZusatzTrackListe.Items = {"Track1", "Track10", "Track2", "Track3", "Track4", "Track5",
                                 "Track6", "Track7",  "Track8", "Track9", "TrackBased01", "TrackBased02"};
  }
  // Auswaehlen makes entry k current, as a click before a double-click does. The handler then
  // works on each list's current entry.
  void Doppelklick(plattform::ListBox& liste, int k, void (Abschnittswahl::*handler)()) {
    liste.Auswaehlen(k);
    (wahl.*handler)();
  }
};

TEST(Listenbearbeitung, WagenHinUndZurueck) {
  Listenfenster f;
  f.ui.NachrichtenVerbieten();
  f.lstSelWagen.Items = {"6PeepWoodenRC"};
  // "Alpine" is appended at the end of the chosen cars, and the available list loses its selection
  // (-1).
  f.Doppelklick(f.txtWagentypen, 0, &Abschnittswahl::txtWagentypenDblClick);
  EXPECT_EQ(f.txtWagentypen.Items, (Namen{"Bobsled", "Corkscrew"}));
  EXPECT_EQ(f.lstSelWagen.Items, (Namen{"6PeepWoodenRC", "Alpine"}));
  EXPECT_EQ(f.txtWagentypen.ItemIndex, -1);

  f.Doppelklick(f.txtWagentypen, 1, &Abschnittswahl::txtWagentypenDblClick);
  EXPECT_EQ(f.lstSelWagen.Items, (Namen{"6PeepWoodenRC", "Alpine", "Corkscrew"}));
  // Index 1 is "Alpine". It goes back into its sorted place, so the available cars become
  // "Alpine", "Bobsled".
  f.Doppelklick(f.lstSelWagen, 1, &Abschnittswahl::lstSelWagenDblClick);
  EXPECT_EQ(f.txtWagentypen.Items, (Namen{"Alpine", "Bobsled"}));
  EXPECT_EQ(f.lstSelWagen.Items, (Namen{"6PeepWoodenRC", "Corkscrew"}));

  // Right release gives all back into their sorted places; the left button does nothing.
  f.wahl.lstSelWagenMouseUp(false);
  EXPECT_EQ(f.lstSelWagen.Items.size(), 2u);
  // A right release returns every chosen car sorted. "6PeepWoodenRC" sorts before the letters.
  f.wahl.lstSelWagenMouseUp(true);
  EXPECT_EQ(f.txtWagentypen.Items, (Namen{"6PeepWoodenRC", "Alpine", "Bobsled", "Corkscrew"}));
  EXPECT_TRUE(f.lstSelWagen.Items.empty());
  EXPECT_EQ(f.lstSelWagen.ItemIndex, -1);
}

TEST(Listenbearbeitung, DoppelklickOhneAktuellenEintragAendertNichts) {
  Listenfenster f;
  f.ui.NachrichtenVerbieten();
  f.lstSelWagen.Items = {"X"};
  f.lstSelSektionen.Items = {"Straight"};
  f.lstStreckensektionskosten.Items = {"10"};
  f.SelZusatzTrackListe.Items = {"Track20"};
  // Lists were only filled, never selected, so no list has a current entry when every double-click
  // handler runs.
  const Namen wagen = f.txtWagentypen.Items, sektionen = f.txtStreckensektionen.Items,
              zusatz = f.lstZusatzTrackListe.Items;
  for (auto handler : {&Abschnittswahl::txtWagentypenDblClick, &Abschnittswahl::lstSelWagenDblClick,
                       &Abschnittswahl::txtStreckensektionenDblClick, &Abschnittswahl::lstSelSektionenDblClick,
                       &Abschnittswahl::lstStreckensektionskostenDblClick,
                       &Abschnittswahl::lstZusatzTrackListeDblClick, &Abschnittswahl::SelZusatzTrackListeDblClick}) {
    (f.wahl.*handler)();
  }
  // An empty list has no current entry either.
  Fenster leer;
  leer.ui.NachrichtenVerbieten();
  // Index 0 on an empty list points at nothing. Both handlers must leave the lists empty and ask
  // no cost.
  leer.txtStreckensektionen.ItemIndex = 0;
  leer.wahl.txtStreckensektionenDblClick();
  leer.lstStreckensektionskosten.ItemIndex = 0;
  leer.wahl.lstStreckensektionskostenDblClick();

  EXPECT_EQ(f.txtWagentypen.Items, wagen);
  EXPECT_EQ(f.lstSelWagen.Items, Namen{"X"});
  EXPECT_EQ(f.txtStreckensektionen.Items, sektionen);
  EXPECT_EQ(f.lstSelSektionen.Items, Namen{"Straight"});
  EXPECT_EQ(f.lstStreckensektionskosten.Items, Namen{"10"});
  EXPECT_EQ(f.lstZusatzTrackListe.Items, zusatz);
  EXPECT_EQ(f.SelZusatzTrackListe.Items, Namen{"Track20"});
  EXPECT_TRUE(leer.lstSelSektionen.Items.empty() && leer.lstStreckensektionskosten.Items.empty());
}

// Choose, edit, give up, clear: after every step the cost list has one cost per chosen section.
TEST(Listenbearbeitung, SektionenMitKostenSkript) {
  Listenfenster f;
  // Language 0 with ',' gives the German messages and ',' as the accepted decimal separator in the
  // cost check.
  f.wahl.SpracheSetzen(0, ',');
  auto schritt = [&](const char* was, const Namen& gewaehlt, const Namen& kosten) {
    SCOPED_TRACE(was);
    f.KostenParallel();
    EXPECT_EQ(f.lstSelSektionen.Items, gewaehlt);
    EXPECT_EQ(f.lstStreckensektionskosten.Items, kosten);
  };

  // Choose three by double-click: each is appended with the cost "10".
  f.Doppelklick(f.txtStreckensektionen, 2, &Abschnittswahl::txtStreckensektionenDblClick);  // Straight
  f.Doppelklick(f.txtStreckensektionen, 0, &Abschnittswahl::txtStreckensektionenDblClick);  // Medcurve
  f.Doppelklick(f.txtStreckensektionen, 1, &Abschnittswahl::txtStreckensektionenDblClick);  // Vertical
  schritt("three chosen", {"Straight", "Medcurve", "Vertical"}, {"10", "10", "10"});
  EXPECT_EQ(f.txtStreckensektionen.Items, Namen{"Stationmiddle"});

  // Clicking a chosen section selects its cost, clicking a cost selects its section.
  f.lstSelSektionen.Auswaehlen(2);
  f.wahl.lstSelSektionenClick();
  EXPECT_EQ(f.lstStreckensektionskosten.ItemIndex, 2);
  f.lstStreckensektionskosten.Auswaehlen(0);
  f.wahl.lstStreckensektionskostenClick();
  EXPECT_EQ(f.lstSelSektionen.ItemIndex, 0);

  // Edit the third cost: 25 is taken, letters and a lone '-' are refused with 751, Cancel keeps it.
  f.ui.ErwarteEingabe("25").ErwarteEingabe("abc").ErwarteEingabe("-").ErwarteEingabe(std::nullopt);
  f.Doppelklick(f.lstStreckensektionskosten, 2, &Abschnittswahl::lstStreckensektionskostenDblClick);
  schritt("third cost 25", {"Straight", "Medcurve", "Vertical"}, {"10", "10", "25"});
  f.Doppelklick(f.lstStreckensektionskosten, 2, &Abschnittswahl::lstStreckensektionskostenDblClick);
  f.Doppelklick(f.lstStreckensektionskosten, 2, &Abschnittswahl::lstStreckensektionskostenDblClick);
  f.Doppelklick(f.lstStreckensektionskosten, 2, &Abschnittswahl::lstStreckensektionskostenDblClick);
  schritt("refused and cancelled edits", {"Straight", "Medcurve", "Vertical"}, {"10", "10", "25"});
  // The first Ui record is the cost input dialog, with its title and prompt.
  const auto& protokoll = f.ui.Protokoll();
  ASSERT_FALSE(protokoll.empty());
  EXPECT_EQ(protokoll.front().titel, "Neuer Wert");
  EXPECT_EQ(protokoll.front().text, "Bitte geben Sie die Sektionskosten ein:");
  // Each refused value gives one German error 751 that quotes the input. Cancel gives no message.
  EXPECT_EQ(f.ui.Nachrichten(),
            (Namen{"Fehler 751! 'abc' ist kein gültiger Wert für die Sektionskosten. Erlaubt sind Ziffern, ein '-' "
                   "am Anfang und ein Dezimaltrennzeichen (z. B. 10 oder 12,5). Der bisherige Wert bleibt erhalten.",
                   "Fehler 751! '-' ist kein gültiger Wert für die Sektionskosten. Erlaubt sind Ziffern, ein '-' "
                   "am Anfang und ein Dezimaltrennzeichen (z. B. 10 oder 12,5). Der bisherige Wert bleibt erhalten."}));

  // Give up the second: its cost goes with it, the others keep theirs (also the edited one).
  f.ui.ErwarteEingabe("7,5");
  f.Doppelklick(f.lstStreckensektionskosten, 0, &Abschnittswahl::lstStreckensektionskostenDblClick);
  f.Doppelklick(f.lstSelSektionen, 1, &Abschnittswahl::lstSelSektionenDblClick);
  schritt("second given up", {"Straight", "Vertical"}, {"7,5", "25"});
  EXPECT_EQ(f.txtStreckensektionen.Items, (Namen{"Medcurve", "Stationmiddle"}));

  // Choose by track type after the manual choice: appended behind, with "10".
  f.txtStreckensektionen.Items.push_back("VerticalFreeFall");
  // The block's available names are appended after the manual choices, each with "10", in block
  // order.
  f.MenuWaehlen("Track1");
  schritt("Track1 chosen", {"Straight", "Vertical", "Medcurve", "VerticalFreeFall"}, {"7,5", "25", "10", "10"});

  // A left release does nothing; a right release gives everything back and empties both lists.
  f.wahl.lstSelSektionenMouseUp(false);
  schritt("left release", {"Straight", "Vertical", "Medcurve", "VerticalFreeFall"}, {"7,5", "25", "10", "10"});
  // Everything returns into its sorted place, and both the chosen list and its costs are emptied.
  f.wahl.lstSelSektionenMouseUp(true);
  schritt("right release", {}, {});
  EXPECT_EQ(f.txtStreckensektionen.Items,
            (Namen{"Medcurve", "Stationmiddle", "Straight", "Vertical", "VerticalFreeFall"}));
  EXPECT_EQ(f.lstStreckensektionskosten.ItemIndex, -1);
  // Every queued input answer was consumed.
  EXPECT_TRUE(f.ui.SkriptLeer());
}

TEST(Listenbearbeitung, KostenpruefungMitEnglischemTrenner) {
  Listenfenster f;
  // Language 1 with '.' means English messages, and only '.' counts as the decimal separator.
  f.wahl.SpracheSetzen(1, '.');
  f.lstSelSektionen.Items = {"Straight"};
  f.lstStreckensektionskosten.Items = {"10"};
  f.ui.ErwarteEingabe("12,5").ErwarteEingabe("12.5");
  // "12,5" is refused with the English error 751, and the cost stays "10".
  f.Doppelklick(f.lstStreckensektionskosten, 0, &Abschnittswahl::lstStreckensektionskostenDblClick);
  EXPECT_EQ(f.lstStreckensektionskosten.Items, Namen{"10"});
  f.Doppelklick(f.lstStreckensektionskosten, 0, &Abschnittswahl::lstStreckensektionskostenDblClick);
  EXPECT_EQ(f.lstStreckensektionskosten.Items, Namen{"12.5"});
  EXPECT_EQ(f.ui.Nachrichten(),
            Namen{"Error 751! '12,5' is no valid value for the section costs. Allowed are digits, a leading '-' and "
                  "one decimal separator (e.g. 10 or 12.5). The previous value is kept."});
}

TEST(Listenbearbeitung, HoechstensZehnZusatztypen) {
  // The limit and its message are checked for both languages.
  for (std::int32_t sprache : {0, 1}) {
    Listenfenster f;
    f.wahl.SpracheSetzen(sprache, sprache == 1 ? '.' : ',');
    // Index 0 each time takes the current first entry, so the first ten sorted types are chosen
    // without any message.
    for (int i = 0; i < 10; ++i) f.Doppelklick(f.lstZusatzTrackListe, 0, &Abschnittswahl::lstZusatzTrackListeDblClick);
    EXPECT_EQ(f.SelZusatzTrackListe.Items, (Namen{"Track1", "Track10", "Track2", "Track3", "Track4", "Track5",
                                                  "Track6", "Track7", "Track8", "Track9"}));
    EXPECT_TRUE(f.ui.Nachrichten().empty());

    // The eleventh is refused at the choice and stays available.
    f.Doppelklick(f.lstZusatzTrackListe, 1, &Abschnittswahl::lstZusatzTrackListeDblClick);
    EXPECT_EQ(f.SelZusatzTrackListe.Items.size(), 10u);
    EXPECT_EQ(f.lstZusatzTrackListe.Items, (Namen{"TrackBased01", "TrackBased02"}));
    EXPECT_EQ(f.lstZusatzTrackListe.ItemIndex, 1);
    EXPECT_EQ(f.ui.Nachrichten(),
              Namen{sprache == 1 ? "Error 752! At most 10 additional track types can be chosen. Please give back a "
                                   "chosen type first."
                                 : "Fehler 752! Es können höchstens 10 Zusatz-Streckentypen gewählt werden. Geben Sie "
                                   "zuerst einen gewählten Typ zurück."});

    // After one is given back (into its sorted place) the choice works again.
    f.Doppelklick(f.SelZusatzTrackListe, 1, &Abschnittswahl::SelZusatzTrackListeDblClick);
    EXPECT_EQ(f.lstZusatzTrackListe.Items, (Namen{"Track10", "TrackBased01", "TrackBased02"}));
    f.Doppelklick(f.lstZusatzTrackListe, 2, &Abschnittswahl::lstZusatzTrackListeDblClick);
    EXPECT_EQ(f.SelZusatzTrackListe.Items.back(), "TrackBased02");
    EXPECT_EQ(f.SelZusatzTrackListe.Items.size(), 10u);

    f.wahl.SelZusatzTrackListeMouseUp(false);
    EXPECT_EQ(f.SelZusatzTrackListe.Items.size(), 10u);
    f.wahl.SelZusatzTrackListeMouseUp(true);
    EXPECT_TRUE(f.SelZusatzTrackListe.Items.empty());
    EXPECT_EQ(f.lstZusatzTrackListe.Items.size(), 12u);
    // After the right release all twelve are available again and sorted case-insensitively.
    EXPECT_TRUE(std::is_sorted(f.lstZusatzTrackListe.Items.begin(), f.lstZusatzTrackListe.Items.end(),
                               assistant::AlphabetischVor));
  }
}

TEST(Listenbearbeitung, EigeneEinsortierfunktionDesFensters) {
  plattform::ListBox verfuegbar("v"), gewaehlt("g"), a("a"), b("b"), c("c"), d("d"), e("e");
  testhilfe::ScriptedUi ui;
  Namen aufrufe;
  // The fourth argument replaces the default sorted insert. This one logs each call and inserts at
  // the front.
  Abschnittswahl wahl({verfuegbar, gewaehlt, a, b, c, d, e}, ui, TrackListe::Spiel().Eintraege(),
                      [&](plattform::ListBox& liste, const std::string& eintrag) {
                        aufrufe.push_back(liste.Name() + ":" + eintrag);
                        liste.Items.insert(liste.Items.begin(), eintrag);
                      });
  gewaehlt.Items = {"X", "Y"};
  // Called once per chosen car, in order "X" then "Y", on the available car list. Inserting each
  // at the front gives "Y","X", which proves the window's function was used.
  wahl.AlleWagenZurueckgeben();
  EXPECT_EQ(aufrufe, (Namen{"v:X", "v:Y"}));
  EXPECT_EQ(verfuegbar.Items, (Namen{"Y", "X"}));
}

TEST(StartArtListen, PreStartNurEinHakenRechteTasteLoeschtAlle) {
  // 0 "kontinuierlicher Kreis", 1 "Abschuss" (positions as in the window's start-mode lists)
  std::vector<bool> preStart(16, false);
  preStart[0] = true;
  preStart[1] = true;  // the user's toggle checked "Abschuss"
  // Called after the user's toggle: only index k stays checked, so exactly one start mode remains.
  Abschnittswahl::lstPreStartClickCheck(preStart, 1);
  EXPECT_EQ(std::count(preStart.begin(), preStart.end(), true), 1);
  EXPECT_TRUE(preStart[1]);
  preStart[1] = false;  // the user's toggle unchecked it again
  // Even when the toggle unchecked it, the clicked mode is checked again, so the list never ends
  // up with none checked.
  Abschnittswahl::lstPreStartClickCheck(preStart, 1);
  EXPECT_TRUE(preStart[1]);
  EXPECT_EQ(std::count(preStart.begin(), preStart.end(), true), 1);

  // A left release changes nothing; a right release clears every check.
  Abschnittswahl::lstPreStartMouseUp(preStart, false);
  EXPECT_TRUE(preStart[1]);
  Abschnittswahl::lstPreStartMouseUp(preStart, true);
  EXPECT_EQ(std::count(preStart.begin(), preStart.end(), true), 0);

  // The offered start modes take any number of checks; only a right release clears them.
  std::array<char, 16> bahnStartArt{};
  // The offered start modes take any number of checks: two here, and a left release keeps both.
  bahnStartArt[0] = bahnStartArt[11] = 1;
  Abschnittswahl::lstBahnStartArtMouseUp(bahnStartArt, false);
  EXPECT_EQ(std::count(bahnStartArt.begin(), bahnStartArt.end(), 1), 2);
  Abschnittswahl::lstBahnStartArtMouseUp(bahnStartArt, true);
  EXPECT_EQ(std::count(bahnStartArt.begin(), bahnStartArt.end(), 0), 16);
}

}  // namespace
