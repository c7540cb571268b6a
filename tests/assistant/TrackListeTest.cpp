// The section table of the track-type menu: built from the embedded file, its positions computed from it, and
// the popup menu's tree with every leaf on its block.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assistant/TrackListe.h"

namespace {

using assistant::MenuPunkt;
using assistant::TrackBlock;
using assistant::TrackListe;
using Namen = std::vector<std::string>;

// A block of the data file: the name from its "# " header line, and the section lines that follow
// it up to the next header.
struct Dateiblock {
  std::string name;
  Namen sektionen;
};

// The data file as it lies in the source tree, read line by line independently of the program's parser.
std::vector<Dateiblock> DateiLesen() {
  // The data file is found two folders above the fixtures folder, under src/assistant/data, so the
  // test reads the same file the program embeds.
  const std::filesystem::path pfad = std::filesystem::path(VELMONTARIS_FIXTURES).parent_path().parent_path() /
                                     "src" / "assistant" / "data" / "track-sections.txt";
  std::ifstream datei(pfad);
  // A missing file gives an empty result. The size assertion in the callers then stops the test.
  EXPECT_TRUE(datei) << pfad;
  std::vector<Dateiblock> bloecke;
  std::string zeile;
  while (std::getline(datei, zeile)) {
    // rfind at position 0 tests only for the "# " prefix. Every other line, empty ones included,
    // counts as a section of the current block.
    if (zeile.rfind("# ", 0) == 0) {
      bloecke.push_back({zeile.substr(2), {}});
    } else {
      // A line before any header is reported as a failure and dropped.
      EXPECT_FALSE(bloecke.empty()) << "section before the first block: " << zeile;
      if (!bloecke.empty()) bloecke.back().sektionen.push_back(zeile);
    }
  }
  return bloecke;
}

// The entries of the half-open range [First, End) of the block are copied into a vector.
Namen Sektionen(const TrackListe& liste, const TrackBlock& block) {
  const auto bereich = liste.Bereich(block.First, block.End);
  return Namen(bereich.begin(), bereich.end());
}

// Blocks are looked up by name with a linear search. On a miss a failure is recorded and a static
// empty block is returned, so callers can keep going.
const TrackBlock& Block(const TrackListe& liste, std::string_view name) {
  for (const TrackBlock& block : liste.Bloecke()) {
    if (block.Name == name) return block;
  }
  ADD_FAILURE() << "no block " << name;
  static const TrackBlock keiner;
  return keiner;
}

// Depth-first, every item is collected, inner nodes as well as leaves. The pointers stay valid
// only while the menu vector lives.
void BlaetterSammeln(const std::vector<MenuPunkt>& punkte, std::vector<const MenuPunkt*>& alle) {
  for (const MenuPunkt& punkt : punkte) {
    alle.push_back(&punkt);
    BlaetterSammeln(punkt.Untermenue, alle);
  }
}

// "vorher" comes before any header and is dropped. The entries are then A x y | "" | Leer | "" | B
// z x. First is the index just after the header name and End is one past the last section. Leer
// has no sections, so its range 5 to 5 is empty.
TEST(TrackListe, ZeilenGebenBloeckeMitLeereintragDazwischen) {
  const std::vector<std::string_view> zeilen = {"vorher", "# A", "x", "y", "# Leer", "# B", "z", "x"};
  const TrackListe liste = TrackListe::AusZeilen(zeilen);
  EXPECT_EQ(liste.Eintraege(), (Namen{"A", "x", "y", "", "Leer", "", "B", "z", "x"}));
  ASSERT_EQ(liste.Bloecke().size(), 3u);
  EXPECT_EQ(liste.Bloecke()[0].First, 1);
  EXPECT_EQ(liste.Bloecke()[0].End, 3);
  EXPECT_EQ(liste.Bloecke()[1].First, 5);
  EXPECT_EQ(liste.Bloecke()[1].End, 5);
  EXPECT_EQ(liste.Bloecke()[2].First, 7);
  EXPECT_EQ(liste.Bloecke()[2].End, 9);
  // The repeated "x" is listed once.
  EXPECT_EQ(liste.VerschiedeneSektionen(), (Namen{"x", "y", "z"}));
  // Ranges are clamped to the entry list: (8, 20) yields only index 8. A negative start or a start
  // past the end yields nothing.
  EXPECT_TRUE(liste.Bereich(8, 20).size() == 1 && liste.Bereich(8, 20)[0] == "x");
  EXPECT_TRUE(liste.Bereich(-3, 0).empty());
  EXPECT_TRUE(liste.Bereich(5, 2).empty());
}

TEST(TrackListe, JederBlockDerDateiLiegtGenauInSeinemBereich) {
  const std::vector<Dateiblock> datei = DateiLesen();
  const TrackListe& liste = TrackListe::Spiel();
  // The independent reader and the program must agree on 68 blocks.
  ASSERT_EQ(datei.size(), 68u);
  ASSERT_EQ(liste.Bloecke().size(), datei.size());

  std::size_t sektionen = 0;
  // Each block must have its header just before First and its own sections in range. An empty
  // separator must sit at End, and the next block must start at End + 2.
  for (std::size_t i = 0; i < datei.size(); ++i) {
    const TrackBlock& block = liste.Bloecke()[i];
    SCOPED_TRACE(datei[i].name);
    EXPECT_EQ(block.Name, datei[i].name);
    EXPECT_EQ(liste.Eintraege()[static_cast<std::size_t>(block.First - 1)], datei[i].name);
    EXPECT_EQ(Sektionen(liste, block), datei[i].sektionen);
    if (i + 1 < datei.size()) {
      EXPECT_EQ(liste.Eintraege()[static_cast<std::size_t>(block.End)], "");
      EXPECT_EQ(liste.Bloecke()[i + 1].First, block.End + 2);
    }
    sektionen += datei[i].sektionen.size();
  }
  EXPECT_EQ(sektionen, 3715u);
  // No empty entry after the last block.
  EXPECT_EQ(static_cast<std::size_t>(liste.Bloecke().back().End), liste.Eintraege().size());
  // The entries are the 3715 sections, 68 header names and 67 separators, 3850 in all.
  EXPECT_EQ(liste.Eintraege().size(), 3715u + 68u + 67u);
  EXPECT_EQ(liste.Eintraege().front(), "Track1");
  EXPECT_NE(liste.Eintraege().back(), "");
}

TEST(TrackListe, BereicheBisZumErstenAbweichendenBlockWieImMenue) {
  const TrackListe& liste = TrackListe::Spiel();
  struct Erwartet {
    const char* name;
    int first;
    int end;
  };
  // Track3 is the first block whose size differs from the menu's old table: its start still agrees.
  for (const Erwartet& e : {Erwartet{"Track1", 1, 13}, Erwartet{"Track2", 15, 70}}) {
    EXPECT_EQ(Block(liste, e.name).First, e.first) << e.name;
    EXPECT_EQ(Block(liste, e.name).End, e.end) << e.name;
  }
  EXPECT_EQ(Block(liste, "Track3").First, 72);
  // Track34 is pinned by its span of 394 entries.
  EXPECT_EQ(Block(liste, "Track34").End - Block(liste, "Track34").First, 394);
}

TEST(TrackListe, VollstaendigBekannteBloecke) {
  const TrackListe& liste = TrackListe::Spiel();
  const std::vector<std::pair<const char*, Namen>> bekannt = {
      {"Track1",
       {"Photosection", "Medcurve", "Straight", "Straight2tiltleft", "Straight2tiltright", "Straightbrakes",
        "StraightFreeFall", "Tilt", "Tiltedmedcurve", "Topsection", "Vertical", "VerticalFreeFall"}},
      {"Track26", {"Stationmiddle", "Straight", "Straight2verticalmedium", "Straight2verticalsmall", "Vertical"}},
      {"TrackBased13", {"Stationmiddle", "Straight", "Tightcurve"}},
      {"TrackBased16", {"ElevatorBaseSec", "ElevatorMidSec", "ElevatorTopSec"}},
      {"TrackBased17", {"LauncherFFBaseSec", "LauncherFFMidSec", "LauncherFFTopSec"}},
      {"TrackBased18", {"RotoDropBase", "RotoDropMidSec", "RotoDropTop"}},
      {"TrackBased19", {"ObservationBaseSec", "ObservationMidSec", "ObservationTopSec"}},
      {"TrackBased20", {"DDOBaseSec", "DDOMidSec", "DDOTopSec"}},
      {"TrackBased29",
       {"AquArchStraight", "AquCircleStraight", "AquInsideLStraight", "AquInsideWallsStraight", "AquRayStraight",
        "Path2mSlope", "PathCorner", "PathSlopeto1m", "PathStraight", "PathStraightto1mSlope", "Station"}},
  };
  // The known blocks are compared in full, order included, against the program's ranges.
  for (const auto& [name, sektionen] : bekannt) EXPECT_EQ(Sektionen(liste, Block(liste, name)), sektionen) << name;
}

TEST(TrackListe, VerfuegbareSektionenSindDieVerschiedenenNamenAllerBloecke) {
  std::set<std::string> erwartet;
  for (const Dateiblock& block : DateiLesen()) erwartet.insert(block.sektionen.begin(), block.sektionen.end());
  const Namen namen = TrackListe::Spiel().VerschiedeneSektionen();
  // 1504 distinct names, equal as a set to the file's sections, with no name listed twice.
  EXPECT_EQ(namen.size(), 1504u);
  EXPECT_EQ(std::set<std::string>(namen.begin(), namen.end()), erwartet);
  EXPECT_EQ(std::set<std::string>(namen.begin(), namen.end()).size(), namen.size()) << "a name listed twice";
  // Names that differ only in letter case are different sections.
  for (const char* name : {"StationMiddle", "Stationmiddle", "Straight", "straight"}) {
    EXPECT_EQ(erwartet.count(name), 1u) << name;
  }
}

// The menu has two main items with ten submenus below them. 10 + 10 + 10 + 6 + 2 + 10 + 9 + 7 + 3
// + 1 = 68 leaves, one per block.
TEST(PopupMenu1, ZweiHauptpunkteZehnUntermenuesAchtundsechzigBlaetter) {
  const TrackListe& liste = TrackListe::Spiel();
  const std::vector<MenuPunkt> menue = assistant::PopupMenu1Punkte(liste);
  ASSERT_EQ(menue.size(), 2u);
  EXPECT_EQ(menue[0].Name, "Track1");
  EXPECT_EQ(menue[0].Caption, "Track");
  EXPECT_EQ(menue[1].Name, "TrackBased1");
  EXPECT_EQ(menue[1].Caption, "TrackBased");

  struct Unter {
    const char* name;
    const char* caption;
    const char* erstesBlatt;
    const char* letztesBlatt;
    std::size_t blaetter;
    // Two of the submenus end with an extra empty item after their leaves.
    bool leerAmEnde;
  };
  const Unter erwartet[] = {
      {"N121", "Track 1-10", "Track1", "Track10", 10, false},
      {"Track11201", "Track 11-20", "Track11", "Track20", 10, true},
      {"Track21301", "Track 21-30", "Track21", "Track30", 10, true},
      {"Track31401", "Track 31-40", "Track31", "Track36", 6, false},
      {"Track59611", "Track 59-60", "Track59", "Track60", 2, false},
      {"TrackBased01101", "TrackBased 1-10", "TrackBased01", "TrackBased10", 10, false},
      {"TrackBased01102", "TrackBased 11-20", "TrackBased11", "TrackBased20", 9, false},
      {"TrackBased21301", "TrackBased 21-30", "TrackBased21", "TrackBased29", 7, false},
      {"TrackBased31401", "TrackBased 31-40", "TrackBased33", "TrackBased37", 3, false},
      {"TrackBased41501", "TrackBased 41", "TrackBased41", "TrackBased41", 1, false},
  };
  std::vector<const MenuPunkt*> untermenues;
  for (const MenuPunkt& haupt : menue) {
    EXPECT_FALSE(haupt.IstBlatt());
    for (const MenuPunkt& unter : haupt.Untermenue) untermenues.push_back(&unter);
  }
  ASSERT_EQ(untermenues.size(), std::size(erwartet));
  // The first five submenus belong to the first main item and the other five to the second.
  EXPECT_EQ(menue[0].Untermenue.size(), 5u);

  int naechsterBlock = 0;
  for (std::size_t u = 0; u < std::size(erwartet); ++u) {
    const MenuPunkt& unter = *untermenues[u];
    const Unter& e = erwartet[u];
    SCOPED_TRACE(e.caption);
    EXPECT_EQ(unter.Name, e.name);
    EXPECT_EQ(unter.Caption, e.caption);
    EXPECT_FALSE(unter.IstBlatt());
    // The leaves plus the trailing empty item, if any, make up the submenu.
    ASSERT_EQ(unter.Untermenue.size(), e.blaetter + (e.leerAmEnde ? 1 : 0));
    EXPECT_EQ(unter.Untermenue.front().Caption, e.erstesBlatt);
    // The last leaf is found by its index, because back() may be the empty item.
    EXPECT_EQ(unter.Untermenue[e.blaetter - 1].Caption, e.letztesBlatt);
    for (std::size_t b = 0; b < e.blaetter; ++b) {
      const MenuPunkt& blatt = unter.Untermenue[b];
      ASSERT_TRUE(blatt.IstBlatt()) << blatt.Name;
      EXPECT_TRUE(blatt.Untermenue.empty());
      // The counter runs on across submenus, so the leaves must cover blocks 0 to 67 in order,
      // with no gap or repeat.
      EXPECT_EQ(blatt.Block, naechsterBlock++);
      const TrackBlock& block = liste.Bloecke()[static_cast<std::size_t>(blatt.Block)];
      // The leaf's caption is its block's track type, and its range is its block's.
      EXPECT_EQ(blatt.Caption, block.Name);
      EXPECT_EQ(blatt.First, block.First);
      EXPECT_EQ(blatt.End, block.End);
    }
    if (e.leerAmEnde) {
      const MenuPunkt& leer = unter.Untermenue.back();
      EXPECT_EQ(leer.Caption, "");
      EXPECT_FALSE(leer.IstBlatt());
      // The empty item spans no entries.
      EXPECT_EQ(leer.First, leer.End);
      EXPECT_TRUE(leer.Untermenue.empty());
    }
  }
  EXPECT_EQ(naechsterBlock, 68);
}

TEST(PopupMenu1, KomponentennamenWieImFormular) {
  const std::vector<MenuPunkt> menue = assistant::PopupMenu1Punkte();
  std::vector<const MenuPunkt*> alle;
  BlaetterSammeln(menue, alle);
  // 2 main items, 10 submenus, 68 leaves and the 2 empty items.
  EXPECT_EQ(alle.size(), 2u + 10u + 68u + 2u);
  std::set<std::string> namen;
  // Every component name must be unique across the whole tree.
  for (const MenuPunkt* punkt : alle) EXPECT_TRUE(namen.insert(punkt->Name).second) << "twice: " << punkt->Name;

  // Leaves by caption -> component name (a sample from every submenu, with the irregular ones).
  const std::vector<std::pair<std::string, std::string>> stichprobe = {
      {"Track1", "Track11"},          {"Track10", "Track101"},        {"Track11", "Track12"},
      {"Track20", "Track102"},        {"Track21", "Track13"},         {"Track30", "Track103"},
      {"Track31", "Track211"},        {"Track36", "Track261"},        {"Track59", "Track591"},
      {"Track60", "Track601"},        {"TrackBased01", "TrackBased011"}, {"TrackBased03", "TrackBased012"},
      {"TrackBased10", "TrackBased064"}, {"TrackBased11", "TrackBased014"}, {"TrackBased16", "TrackBased161"},
      {"TrackBased20", "TrackBased165"}, {"TrackBased21", "TrackBased015"}, {"TrackBased29", "TrackBased091"},
      {"TrackBased33", "TrackBased211"}, {"TrackBased37", "TrackBased231"}, {"TrackBased41", "TrackBased411"},
  };
  for (const auto& [caption, name] : stichprobe) {
    const MenuPunkt* gefunden = nullptr;
    for (const MenuPunkt* punkt : alle) {
      // The loop keeps the last leaf with the caption. The duplicate check above keeps that from
      // hiding a second match.
      if (punkt->IstBlatt() && punkt->Caption == caption) gefunden = punkt;
    }
    ASSERT_NE(gefunden, nullptr) << caption;
    EXPECT_EQ(gefunden->Name, name) << caption;
  }
}

}  // namespace
