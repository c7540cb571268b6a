// The counts of a pair the reading core bounds before it builds anything from them: the name directories of both
// files together and the Symbol list (refused at the size word that passes OvlNamenHoechstens, before any block is
// copied), and the string table's last text where it runs on past its block (copied no further than a name may
// reach). Each count at its bound and past it, on the core itself and on the coaster build's PeepPathSpline road;
// sparse files make pairs that claim 20 M entries and hold a few kilobytes. The peep-spline search walks the pair's
// names once, whatever the number of splines it looks for (its time against the time for one spline).
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BahnTestdaten.h"
#include "SplineTestpaar.h"
#include "ovl/OvlLeser.h"
#include "ovl/Spline.h"
#include "support/Lesemessung.h"
#include "support/OvlTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/Speichermessung.h"
#include "support/TempVerzeichnis.h"

namespace {

using namespace ovl;
using testhilfe::Zaehldatei;
using testhilfe::Zaehlverweigerung;

// A pair with a spline in each file, so that both name directories hold an entry; its last text, "PeepA:spl", is
// a name the unique directory gives.
struct Zaehlpaar : ::testing::Test {
  testhilfe::TempVerzeichnis daten, temp;
  std::filesystem::path common() const { return daten.pfad() / "PeepPathSpline.common.ovl"; }
  std::filesystem::path unique() const { return daten.pfad() / "PeepPathSpline.unique.ovl"; }
  std::string hilfsdatei() const { return OvlHilfsdateiPfad(temp.text()); }

  void Schreiben() {
    const bahntest::SplinePaar paar = bahntest::SplinePaarBauen({{"Loop1:spl"}, {"PeepA:spl", 4, 1, 1, true, 0}});
    testhilfe::DateiSchreibenBinaer(common(), paar.common);
    testhilfe::DateiSchreibenBinaer(unique(), paar.unique);
  }
  std::string Pfad(Zaehldatei datei) const {
    switch (datei) {
      case Zaehldatei::Common: return common().string();
      case Zaehldatei::Unique: return unique().string();
      case Zaehldatei::Hilfsdatei: break;
    }
    return hilfsdatei();
  }
  // The coaster build's road: the peep-loop spline and one peep-path spline; its messages.
  std::vector<std::string> PeepLauf() {
    testhilfe::ScriptedUi ui;
    shell::Programmoptionen opt;
    opt.TempOrdner = temp.text();
    OvlArbeitsbereich ws;
    EXPECT_TRUE(ArbeitsbereichZuruecksetzen(ws, opt, ui));
    coaster::BahnDaten bahn = bahntest::KleineBahn();
    bahn.PeepLoopSplineName = "Loop1";
    bahn.PeepPathSplineAnzahl = 1;
    bahn.PeepPathSplineName[1] = "PeepA";
    bool hilfe = false;
    PeepSplinesSchreiben(ws, bahn, daten.text() + "/", hilfe);
    ArbeitsbereichSchliessen(ws);
    return ui.Nachrichten();
  }
};

// The core: a count past its bound is damaged at its word, in its file, with nothing built; at the bound the pair
// is read, the name list holding every entry the directories claim. A pair far past the bound is refused as fast
// and small as its few kilobytes on the disk: nothing of its claimed directory is read or held.
TEST_F(Zaehlpaar, TheCoreRefusesEachCountPastItsBoundAtItsWord) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const testhilfe::PaarZaehlfall& fall :
       testhilfe::PaarZaehlfaelle(OvlNamenHoechstens, OvlStrukturnameHoechstlaenge)) {
    SCOPED_TRACE(fall.Name);
    Schreiben();
    const std::optional<Zaehlverweigerung> erwartet = fall.Anwenden(common(), unique());
    const std::uint64_t vorher = *testhilfe::GeleseneBytes();
    OvlGelesenesPaar paar;
    const OvlLeseStatus status = OvlPaarEinlesen(common().string(), unique().string(), hilfsdatei(), 50, paar);
    const std::uint64_t gelesen = *testhilfe::GeleseneBytes() - vorher;
    if (!erwartet) {
      EXPECT_TRUE(status.Ok());
      const std::uint64_t eintraege = (paar.Common.Block(2, 1).Groesse + paar.Unique.Block(2, 1).Groesse) / 12;
      EXPECT_EQ(paar.Namensliste.size(), eintraege);
      continue;
    }
    EXPECT_EQ(status.Ergebnis, OvlLeseErgebnis::Beschaedigt);
    EXPECT_EQ(status.Datei, Pfad(erwartet->Datei));
    EXPECT_EQ(status.Position, erwartet->Position);
    // A count refused at its size word leaves nothing built; a name is refused at its entry.
    if (erwartet->Datei != Zaehldatei::Hilfsdatei) {
      EXPECT_TRUE(paar.Namensliste.empty());
    }
    if (!fall.Weit) continue;
    EXPECT_TRUE(paar.Hilfsdaten.empty());
    EXPECT_LT(gelesen, std::uint64_t{1} << 20);
    const auto lauf = testhilfe::MitSpeichermessung([&] {
      OvlGelesenesPaar gemessen;
      return long{OvlPaarEinlesen(common().string(), unique().string(), hilfsdatei(), 50, gemessen).Ergebnis ==
                  OvlLeseErgebnis::Beschaedigt};
    });
    ASSERT_TRUE(lauf);
    EXPECT_EQ(lauf->Ergebnis, 1);
    EXPECT_LT(lauf->ZuwachsKiB, 16 * 1024);
  }
}

// The coaster build's PeepPathSpline road shows 939 with the file and the word; at the bound it goes on to its
// own checks (here the spline count, or the copy).
TEST_F(Zaehlpaar, ThePeepSplineRoadShows939PastEachBound) {
  testhilfe::Zaehlstrasse strasse;
  strasse.Common = common();
  strasse.Unique = unique();
  strasse.CommonText = common().string();
  strasse.UniqueText = unique().string();
  strasse.HilfsdateiText = hilfsdatei();
  strasse.PaarSchreiben = [this] { Schreiben(); };
  strasse.Lauf = [this] { return PeepLauf(); };
  testhilfe::ZaehlfaelleAufStrassePruefen(strasse, OvlNamenHoechstens, OvlStrukturnameHoechstlaenge);
}

// A name directory at the bound whose entries all name the loop spline: counted, the count refused by the road's
// own message.
TEST_F(Zaehlpaar, ADirectoryAtTheBoundReachesTheRoadsCountCheck) {
  Schreiben();
  testhilfe::BlockAlsLoch(common(), 2, 1, 12 * (OvlNamenHoechstens - 1));
  const std::vector<std::string> meldungen = PeepLauf();
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].substr(0, 11), "Fehler 152!");
  EXPECT_NE(meldungen[0].find("sind " + std::to_string(OvlNamenHoechstens) + " Splines"), std::string::npos);
}

// The last text's run-on is copied no further than a name may reach: a 1-byte table beside a 64 MiB block costs
// the table, not the block, and gives no name. A run-on that ends within the bound reads as it stands.
TEST(OvlStringtabelleAuslauf, TheRunOnIsCopiedNoFurtherThanANameMayReach) {
  constexpr std::size_t Grenze = OvlStrukturnameHoechstlaenge;
  struct Fall {
    const char* name;
    std::size_t lauf;  // bytes behind the 1-byte block up to the text's 0 byte (none when it reaches the end)
    bool istName;      // whether the text is a name
  };
  const std::vector<Fall> faelle = {
      {"a short run-on", 3, true},
      {"a run-on that makes a name of the bound", Grenze - 1, true},
      {"one byte more", Grenze, false},
  };
  OvlBlockMap map;
  map.Bloecke[0] = {{1, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string hilfe = "x" + std::string(f.lauf, 'y') + '\0' + "zz";
    OvlStringtabelle tabelle;
    ASSERT_TRUE(OvlStringtabelleLesen("Hilfe", hilfe, map, tabelle).Ok());
    EXPECT_EQ(tabelle.Name(0).has_value(), f.istName);
    if (f.istName) {
      EXPECT_EQ(tabelle.Text(0), hilfe.substr(0, 1 + f.lauf));
    }
  }
  // 64 MiB without a 0 byte behind the block, held by the caller.
  const std::string gross = "x" + std::string(std::size_t{64} << 20, 'y');
  const auto lauf = testhilfe::MitSpeichermessung([&] {
    OvlStringtabelle tabelle;
    return long{OvlStringtabelleLesen("Hilfe", gross, map, tabelle).Ok() && !tabelle.Name(0)};
  });
  ASSERT_TRUE(lauf);
  EXPECT_EQ(lauf->Ergebnis, 1);
  EXPECT_LT(lauf->ZuwachsKiB, 8 * 1024);
}

// CPU time this process has spent so far, in seconds.
double CpuSekunden() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The peep-spline search walks the pair's names once, whatever the number of splines it looks for: among the
// 50000 names a pair may hold, the 5001 splines a coaster may ask for cost what one costs and their 5000 copies,
// not 5001 walks over the names. The two pairs are the same bytes but for the tags: one names 5001 splines
// (":spl") and 44999 other structures, the other one spline and 49999 others. Each is built three times in turn
// and its fastest run counts: the copies make the first about twice as dear as the second, a walk over the names
// per spline some hundred times.
TEST_F(Zaehlpaar, ThePeepSplineSearchWalksTheNamesOnce) {
  constexpr std::uint32_t Namen = OvlNamenHoechstens;
  constexpr std::uint32_t Viele = coaster::NamenslisteMax + 1;  // the peep-loop spline and every path spline
  // Names of 40 characters: each comparison a walk over most of them, as in a search by name.
  auto name = [](std::uint32_t i) {
    const std::string nummer = std::to_string(i);
    return std::string(30 - nummer.size(), 'x') + "PeepSpline" + nummer;
  };
  testhilfe::TempVerzeichnis vieleOrdner, einerOrdner;
  for (const auto& [ordner, splines] : {std::pair{&vieleOrdner, Viele}, std::pair{&einerOrdner, 1u}}) {
    std::vector<bahntest::TestSpline> eintraege;
    for (std::uint32_t i = 0; i < Namen; ++i)
      eintraege.push_back({name(i) + (i < splines ? ":spl" : ":xyz"), 2, 1, static_cast<std::uint8_t>(i % 200),
                           false, 0});
    const bahntest::SplinePaar paar = bahntest::SplinePaarBauen(eintraege);
    ordner->Datei("PeepPathSpline.common.ovl", paar.common);
    ordner->Datei("PeepPathSpline.unique.ovl", paar.unique);
  }
  auto lauf = [&](const testhilfe::TempVerzeichnis& ordner, std::uint32_t splines) {
    coaster::BahnDaten bahn = bahntest::KleineBahn();
    bahn.PeepLoopSplineName = name(0);
    bahn.PeepPathSplineAnzahl = static_cast<std::int32_t>(splines - 1);
    for (std::uint32_t i = 1; i < splines; ++i) bahn.PeepPathSplineName[i] = name(i);
    testhilfe::ScriptedUi ui;
    ui.NachrichtenVerbieten();
    shell::Programmoptionen opt;
    opt.TempOrdner = temp.text();
    OvlArbeitsbereich ws;
    EXPECT_TRUE(ArbeitsbereichZuruecksetzen(ws, opt, ui));
    bool hilfe = false;
    const double anfang = CpuSekunden();
    EXPECT_TRUE(PeepSplinesSchreiben(ws, bahn, ordner.text() + "/", hilfe));
    const double dauer = CpuSekunden() - anfang;
    ArbeitsbereichSchliessen(ws);
    EXPECT_EQ(ws.SlotBlockLaenge[3][1], static_cast<std::int32_t>(12 * splines));
    return dauer;
  };
  double viele = 1e9, einer = 1e9;
  for (int runde = 0; runde < 3; ++runde) {
    viele = std::min(viele, lauf(vieleOrdner, Viele));
    einer = std::min(einer, lauf(einerOrdner, 1));
  }
  EXPECT_LT(viele, 10 * einer) << Viele << " splines: " << viele << " s; one: " << einer << " s";
}

}  // namespace
