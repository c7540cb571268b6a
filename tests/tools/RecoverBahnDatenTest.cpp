// Recovery of a coaster data file from rides built by the coaster builder: from rich records and from a data
// file read, every value the structure carries must come back, the others must stay as the record held them; the
// rules of the preview cost and the track-type paths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "RecoverBahnDatenTesthilfe.h"
#include "coaster/BahnDatei.h"
#include "coaster/BahnDaten.h"
#include "platform/Dateien.h"
#include "shell/Zahlenformat.h"
#include "tools/RecoverBahnDaten.h"

namespace recoverbahntest {
namespace {

TEST_F(RecoverBahnDatenTest, BaseLayoutBuiltByTheBuilderComesBackFieldByField) {
  const BahnDaten quelle = ReicheBahn();
  const std::string common = Bauen(quelle, 0);
  EXPECT_EQ(Wiederherstellen(common), std::vector<std::string>{Erfolg});

  const BahnDaten e = Erwartet(quelle, VorherigeBahn(), false);
  EXPECT_EQ(coaster::BahnDatenText(bahn, 1, 1), coaster::BahnDatenText(e, 1, 1));
  EXPECT_TRUE(bahn == e);
  EXPECT_EQ(bahn.BahnkostenVorschau, 250000);
  EXPECT_EQ(bahn.KonstantgeschwFlag, 0);
  EXPECT_EQ(form1.Optionen().BahnDatenOrdner, "");

  // The file stands beside the pair, written by the coaster writer with the options' language and add-on choice.
  const fs::path datei = fs::path(common).parent_path() / "QBV_BahnDaten_Looping2.txt";
  EXPECT_EQ(plattform::DateiLesen(datei.string()), coaster::BahnDatenText(e, 1, 0));
  EXPECT_FALSE(fs::exists(dir.pfad() / "Temp"));
}

TEST_F(RecoverBahnDatenTest, AddOnLayoutKeepsTheAddOnValuesButTheFileFollowsTheOption) {
  const BahnDaten quelle = ReicheBahn();
  const std::string common = Bauen(quelle, 1);
  form1.Optionen().AddOns = 0;
  form1.Optionen().SpracheEnglisch = 0;
  EXPECT_EQ(Wiederherstellen(common), std::vector<std::string>{Erfolg});

  const BahnDaten e = Erwartet(quelle, VorherigeBahn(), true);
  EXPECT_EQ(coaster::BahnDatenText(bahn, 1, 1), coaster::BahnDatenText(e, 1, 1));
  EXPECT_TRUE(bahn == e);
  EXPECT_EQ(bahn.ZusatzTrackTypAnzahl, 2);
  EXPECT_EQ(bahn.ZusatzTrackTyp[3], "OldTrack3");
  const fs::path datei = fs::path(common).parent_path() / "QBV_BahnDaten_Looping2.txt";
  EXPECT_EQ(plattform::DateiLesen(datei.string()), coaster::BahnDatenText(e, 0, 0));
}

TEST_F(RecoverBahnDatenTest, BothLayoutsOfOneRecordDifferOnlyInTheAddOnFields) {
  BahnDaten quelle = ReicheBahn();
  // A game icon, a fixed track type path, no station, no special names, a constant-speed preset of 0 switched off.
  quelle.BahnIcon = "Corkscrew";
  quelle.TrackTyp = "Track9_CT";
  quelle.Stationstyp = "keine";
  quelle.SpezialWagentypAName.clear();
  quelle.SpezialWagentypBName.clear();
  quelle.SpezialTrackSectionNameBEnde.clear();
  quelle.SpezialTrackSectionNameAMitte = "SpecAMid";
  quelle.PeepLoopSplineName.clear();
  quelle.KonstantgeschwPreset = 0.0;
  quelle.WagenRotationswinkelFlag = 3;
  quelle.PeepAttraktivitaet = 250;
  quelle.BahnkostenVorschau = 123457;
  const std::string commonBasis = Bauen(quelle, 0);
  EXPECT_EQ(Wiederherstellen(commonBasis), std::vector<std::string>{Erfolg});
  const BahnDaten basis = bahn;

  bahn = VorherigeBahn();
  quelle.BahnInternName = "QBV_Looping3";
  const std::string commonAddOn = Bauen(quelle, 1);
  EXPECT_EQ(Wiederherstellen(commonAddOn), std::vector<std::string>{Erfolg});

  BahnDaten e = Erwartet(quelle, VorherigeBahn(), false);
  e.Stationstyp = "none";
  e.KonstantgeschwFlag = 1;  // -0.0 is not below 0
  e.KonstantgeschwPreset = -0.0;
  e.BahnInternName = "QBV_Looping2";
  EXPECT_EQ(coaster::BahnDatenText(basis, 1, 1), coaster::BahnDatenText(e, 1, 1));
  EXPECT_TRUE(basis == e);
  EXPECT_EQ(basis.BahnIcon, "Corkscrew");
  EXPECT_EQ(basis.TrackTyp, "Track9_CT");
  EXPECT_EQ(basis.WagenRotationswinkelFlag, 1);
  EXPECT_EQ(basis.PeepAttraktivitaet, 200);
  EXPECT_EQ(basis.BahnkostenVorschau, 123457);

  BahnDaten addOn = Erwartet(quelle, VorherigeBahn(), true);
  addOn.Stationstyp = "none";
  addOn.KonstantgeschwFlag = 1;
  addOn.KonstantgeschwPreset = -0.0;
  EXPECT_TRUE(bahn == addOn);
  EXPECT_EQ(coaster::BahnDatenText(bahn, 1, 1), coaster::BahnDatenText(addOn, 1, 1));
}

std::string Fixture(const std::string& name) {
  const std::optional<std::string> text =
      plattform::DateiLesen(std::string(VELMONTARIS_FIXTURES) + "/coaster/" + name);
  EXPECT_TRUE(text.has_value()) << name;
  return text.value_or("");
}

// A coaster data file read, built by our own builder and recovered from the pair comes back as the same file:
// the ratings are those of the ride (not those of the record read before), the preview cost is exact and the
// decimals stored as float32 come back with their three digits (0.900, 1.900, 0.010, ...).
TEST_F(RecoverBahnDatenTest, ADataFileBuiltAndRecoveredIsWrittenAsItWas) {
  const std::string fixture = Fixture("Standard_Englisch_AddOns1.txt");
  testhilfe::DateiSchreibenBinaer(dir.pfad() / "Quelle" / "QBV_BahnDaten_Standard.txt", fixture);
  BahnDaten quelle;
  ui.ErwarteDatei((dir.pfad() / "Quelle" / "QBV_BahnDaten_Standard.txt").string());
  ASSERT_EQ(coaster::QBVBahnDatenLesenAuslagerung(form1, quelle), 1) << ::testing::PrintToString(ui.Nachrichten());
  const std::string common = Bauen(quelle, 1);
  // The record read last held other ratings, another reliability decrease and another cost.
  bahn = VorherigeBahn();
  bahn.BahnkostenVorschau = 99;
  form1.Optionen().AddOns = 1;
  form1.Optionen().SpracheEnglisch = 1;
  EXPECT_EQ(Wiederherstellen(common), std::vector<std::string>{Erfolg});
  const std::optional<std::string> geschrieben =
      plattform::DateiLesen((fs::path(common).parent_path() / ("QBV_BahnDaten_" + quelle.BahnInternName.substr(4) + ".txt")).string());
  ASSERT_TRUE(geschrieben.has_value());
  // Line by line, so a difference names its key.
  auto zeilen = [](const std::string& text) {
    std::vector<std::string> z;
    std::size_t p = 0;
    while (p < text.size()) {
      const std::size_t e = text.find("\r\n", p);
      z.push_back(text.substr(p, e == std::string::npos ? std::string::npos : e - p));
      if (e == std::string::npos) break;
      p = e + 2;
    }
    return z;
  };
  EXPECT_EQ(zeilen(*geschrieben), zeilen(fixture));
  EXPECT_EQ(*geschrieben, fixture);
}

// Every preview cost the builder can store comes back with its digits through both layouts: negative ones (whose
// unsigned word gives four thirds beyond 32 bits), zero, small and large ones, and the limits of the word.
TEST_F(RecoverBahnDatenTest, EveryPreviewCostBuiltComesBackWithItsDigits) {
  const std::int32_t kosten[] = {-3,         -1,         -100,       -250000,   -1431655765,
                                 std::numeric_limits<std::int32_t>::min(),    0,          1,
                                 2,          3,          250000,     1073741823, 1073741824,
                                 1610612735, 1610612736, std::numeric_limits<std::int32_t>::max()};
  BahnDaten quelle = ReicheBahn();
  for (const std::int32_t addOns : {0, 1}) {
    for (const std::int32_t k : kosten) {
      SCOPED_TRACE(std::to_string(k) + " AddOns " + std::to_string(addOns));
      quelle.BahnkostenVorschau = k;
      const std::string common = Bauen(quelle, addOns);
      bahn = VorherigeBahn();
      EXPECT_EQ(Wiederherstellen(common), std::vector<std::string>{Erfolg});
      EXPECT_EQ(bahn.BahnkostenVorschau, k);
    }
  }
  // The ride of the report: built with -0.03, its German data file says -0.03 again.
  quelle.BahnkostenVorschau = -3;
  const std::string common = Bauen(quelle, 0);
  form1.Optionen().SpracheEnglisch = 0;
  EXPECT_EQ(Wiederherstellen(common), std::vector<std::string>{Erfolg});
  const std::optional<std::string> geschrieben =
      plattform::DateiLesen((fs::path(common).parent_path() / "QBV_BahnDaten_Looping2.txt").string());
  ASSERT_TRUE(geschrieben.has_value());
  const std::size_t zeile = geschrieben->find("\r\nBahnkostenVorschau ");
  ASSERT_NE(zeile, std::string::npos);
  const std::string text = geschrieben->substr(zeile + 2, geschrieben->find("\r\n", zeile + 2) - zeile - 2);
  EXPECT_EQ(text.substr(text.find_last_of(' ') + 1), "-0.03") << text;
}

TEST(RecoverBahnDatenRegeln, CostWordsAndTrackTypePaths) {
  EXPECT_EQ(tools::KostenvorschauAus(333333, 1), 249999);
  EXPECT_EQ(tools::KostenvorschauAus(4, 1), 3);
  EXPECT_EQ(tools::KostenvorschauAus(0, 7), 0);
  // Only the low 32 bits of the whole number fit the record.
  EXPECT_EQ(tools::KostenvorschauAus(0xFFFFFFFFu, 0xFFFFFFFFu),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(
                static_cast<unsigned long long>(std::fmod(std::trunc(4294967295.0L * 0.75L * 4294967295.0L), 4294967296.0L)))));
  EXPECT_EQ(tools::TrackTypAusPfad("../../TrackedRides/TrackQBV_X/TrackQBV_X"), "TrackQBV_X");
  EXPECT_EQ(tools::TrackTypAusPfad("../../coasters/Track9/Track9_CT"), "Track9_CT");
  EXPECT_EQ(tools::TrackTypAusPfad("a/b\\c"), "c");
  EXPECT_EQ(tools::TrackTypAusPfad("Track8"), "Track8");
}

TEST(RecoverBahnDatenRegeln, PreviewCostFromTheUnconvertedWordWhenItAgrees) {
  EXPECT_EQ(tools::KostenvorschauAus(333333, 1, 250000), 250000);
  EXPECT_EQ(tools::KostenvorschauAus(4, 1, 3), 3);
  // A word that does not agree with A, or a B other than 1: the conversion rule.
  EXPECT_EQ(tools::KostenvorschauAus(333333, 1, 7), 249999);
  EXPECT_EQ(tools::KostenvorschauAus(333333, 2, 250000), tools::KostenvorschauAus(333333, 2));
  EXPECT_EQ(tools::KostenvorschauAus(0, 1, 0x80000000u), 0);
  // A negative cost: A is the low 32 bits of four thirds of its unsigned word, as the builder computes it.
  EXPECT_EQ(tools::KostenvorschauAus(1431655761, 1, static_cast<std::uint32_t>(-3)), -3);
  EXPECT_EQ(tools::KostenvorschauAus(2863311530u, 1, 0x80000000u), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(tools::KostenvorschauAus(1431655764, 1, 0xFFFFFFFFu), -1);
}

}  // namespace
}  // namespace recoverbahntest
