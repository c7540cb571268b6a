// Recovery of a coaster data file from hand-composed rides: symbol names, texts and icon names, damaged counts
// and pointers, the three decimals of float fields, and the rating record the ride points to.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "RecoverBahnDatenTesthilfe.h"
#include "coaster/BahnDaten.h"
#include "shell/Sammler.h"
#include "shell/Zahlenformat.h"
#include "tools/RecoverBahnDaten.h"

namespace recoverbahntest {
namespace {

TEST_F(RecoverBahnDatenTest, SymbolsTextsAndIconNames) {
  RecoverTestpaar paar;
  const std::uint32_t s = HandRide(paar);
  paar.U32(s + 4, 0);  // no 16-bit name: the field's symbol names it
  paar.Symbol(s + 4, "FromSymbol:xyz");
  paar.Symbol(s + 12, "Other:gsi");
  paar.Symbol(s + 12, "StyleIcon:gsi");  // the last Symbol of a field wins
  paar.Symbol(s + 36, ":spl");
  paar.U32(s + 96, 0);
  paar.U32(s + 136, 0);
  paar.Symbol(s + 304, "SpecA:tks");
  paar.U32(s + 288, paar.Text("C:\\games\\TrackX"));
  paar.F32(s + 204, -3.5f);
  paar.U32(s + 160, 0);
  paar.U32(s + 276, 333333);
  paar.U32(s + 280, 2);
  // The lists: two car types, one peep-path spline, two sections.
  const std::uint32_t wagen = paar.Platz(8), peep = paar.Platz(4), sektionen = paar.Platz(8);
  paar.U32(s + 88, 2);
  paar.U32(s + 92, wagen);
  paar.U32(wagen, paar.Text("CarOne"));
  paar.U32(wagen + 4, paar.Text("CarTwo"));
  paar.U32(s + 40, 1);
  paar.U32(s + 44, peep);
  paar.Symbol(peep, "PathOne:spl");
  paar.U32(s + 80, 2);
  paar.U32(s + 84, sektionen);
  paar.Symbol(sektionen, "SecOne:tks");
  paar.Symbol(sektionen + 4, "SecTwo:tks");
  paar.Schreiben(dir.text() + "/QBV_Hand");

  EXPECT_EQ(Wiederherstellen(dir.text() + "/QBV_Hand.common.ovl"), std::vector<std::string>{Erfolg});
  EXPECT_EQ(bahn.BahnName, "FromSymbol");
  EXPECT_EQ(bahn.BahnIcon, "QBV");
  EXPECT_EQ(bahn.PeepLoopSplineName, "");
  EXPECT_EQ(bahn.SpezialWagentypAName, "");
  EXPECT_EQ(bahn.Stationstyp, "none");
  EXPECT_EQ(bahn.SpezialTrackSectionNameAMitte, "SpecA");
  EXPECT_EQ(bahn.SpezialTrackSectionNameAEnde, "");
  EXPECT_EQ(bahn.TrackTyp, "TrackX");
  EXPECT_EQ(bahn.KonstantgeschwFlag, 0);
  EXPECT_EQ(bahn.KonstantgeschwPreset, 3.5);
  EXPECT_EQ(bahn.WagenRotationswinkelFlag, 0);
  EXPECT_EQ(bahn.BahnkostenVorschau, 499999);
  EXPECT_EQ(bahn.WagentypAnzahl, 2);
  EXPECT_EQ(bahn.WagentypName[1], "CarOne");
  EXPECT_EQ(bahn.WagentypName[2], "CarTwo");
  EXPECT_EQ(bahn.WagentypName[3], "OldCar3");
  EXPECT_EQ(bahn.PeepPathSplineName[1], "PathOne");
  EXPECT_EQ(bahn.PeepPathSplineName[2], "OldPeep2");
  EXPECT_EQ(bahn.TrackSectionName[1], "SecOne");
  EXPECT_EQ(bahn.TrackSectionName[2], "SecTwo");
  EXPECT_EQ(bahn.Einheitenfaktor, 1.0);
  EXPECT_EQ(bahn.ZuganzahlPreset, -1);
  EXPECT_EQ(bahn.Bewertung, VorherigeBahn().Bewertung);
}

TEST_F(RecoverBahnDatenTest, DamagedCountsAndPointersAreCutToTheRecord) {
  RecoverTestpaar paar;
  const std::uint32_t s = paar.Platz(444);
  const std::uint32_t b = paar.Platz(68), c = paar.Platz(68);
  paar.U32(s, 0xFFFFFFFF);
  paar.U32(s + 4, 0xFFFFFFF0);     // section list far outside the pair
  paar.U32(s + 256, 6000);         // more sections than the record holds
  paar.U32(s + 8, 0x80000000u);    // a negative car-type count
  paar.U32(s + 300, b);
  paar.U32(s + 360, 0);            // no track types at all
  paar.U32(s + 364, 0xFFFFFFFC);
  paar.U32(b + 24, c);
  paar.U32(c, 520);                // category plus 512
  paar.U32(c + 4, 0xFFFFFFFE);     // a 16-bit text outside the string table
  paar.U32(c + 40, 40000);
  paar.U32(c + 44, c);
  paar.Name("QBV_Hand:trr", s);
  paar.Schreiben(dir.text() + "/QBV_Hand");

  // Every count cut to the record's list is named.
  EXPECT_EQ(Wiederherstellen(dir.text() + "/QBV_Hand.common.ovl"),
            (std::vector<std::string>{
                "Info: The ride's count of track sections (6000) lies outside 0 to 5000. It is cut to 5000.",
                "Info: The ride's count of car types (-2147483648) lies outside 0 to 5000. It is cut to 0.",
                "Info: The ride's count of peep-path splines (40000) lies outside 0 to 5000. It is cut to 5000.",
                Erfolg}));
  EXPECT_EQ(bahn.BahnKategorie, 8);
  EXPECT_EQ(bahn.BahnName, "");
  EXPECT_EQ(bahn.TrackSectionAnzahl, coaster::NamenslisteMax);
  EXPECT_EQ(bahn.TrackSectionName[5000], "");
  EXPECT_EQ(bahn.WagentypAnzahl, 0);
  EXPECT_EQ(bahn.WagentypName[1], "OldCar1");
  EXPECT_EQ(bahn.PeepPathSplineAnzahl, coaster::NamenslisteMax);
  EXPECT_EQ(bahn.ZusatzTrackTypAnzahl, 0);
  EXPECT_EQ(bahn.TrackTyp, "");
  EXPECT_EQ(bahn.BlockaufteilungsFlag, -256);
}

// The three-decimal text of a float32 field: the one that reads back as the same float where one exists, else the
// value cut after its third decimal as before.
TEST_F(RecoverBahnDatenTest, FloatFieldsComeBackWithTheirThreeDecimals) {
  struct Fall {
    std::uint32_t offset;  // in the base layout
    double BahnDaten::*feld;
    float wert;
    const char* text;
  };
  const Fall faelle[] = {
      {372, &BahnDaten::LichtraumprofilHoehe, 0.9f, "0.900"},
      {164, &BahnDaten::InAusStationRollgeschw, 1.9f, "1.900"},
      {172, &BahnDaten::StartgeschwPreset, 2.675f, "2.675"},
      {180, &BahnDaten::LiftkettengeschwPreset, 0.01f, "0.010"},
      {100, &BahnDaten::SpezialWagentypAVersatzWarten, -2.675f, "-2.675"},
      {104, &BahnDaten::SpezialWagentypAVersatzEinhaken, 0.1234f, "0.123"},  // needs four decimals: cut
      {108, &BahnDaten::SpezialWagentypABergaufGeschw, 1.0005f, "1.000"},     // likewise
      {112, &BahnDaten::SpezialWagentypABergabGeschw, 123456.79f, "123456.790"},
      {184, &BahnDaten::LiftkettenEinrastung, 16777217.0f, "16777216.000"},
      {220, &BahnDaten::BergaufabAbweichung, 0.0f, "0.000"},
  };
  RecoverTestpaar paar;
  const std::uint32_t s = HandRide(paar);
  for (const Fall& f : faelle) paar.F32(s + f.offset, f.wert);
  paar.Schreiben(dir.text() + "/QBV_Hand");
  EXPECT_EQ(Wiederherstellen(dir.text() + "/QBV_Hand.common.ovl"), std::vector<std::string>{Erfolg});
  for (const Fall& f : faelle) {
    EXPECT_EQ(shell::FloatToString(bahn.*f.feld), f.text) << f.wert;
    // What the writer writes reads back as the stored float whenever three decimals can say it.
    const bool genau = std::string(f.text) != "0.123" && std::string(f.text) != "1.000";
    if (genau) {
      EXPECT_EQ(static_cast<float>(shell::DezimalwertLesen(f.text).Wert), f.wert) << f.text;
    }
  }
  EXPECT_EQ(tools::Dateiwert(std::numeric_limits<float>::infinity()), std::numeric_limits<double>::infinity());
}

// The rating record is found through the ride's pointer, sub-record by sub-record: rows whose criterion it does
// not hold keep their values.
TEST_F(RecoverBahnDatenTest, RatingsComeFromTheRecordTheRidePointsTo) {
  RecoverTestpaar paar;
  const std::uint32_t s = HandRide(paar);
  const std::uint32_t satz = paar.Platz(8 + 24 + 12);
  paar.U32(s + 64, satz);
  paar.U32(satz, satz + 12);       // criterion 7: row 6 (WagentypRangfolge)
  paar.U32(satz + 4, satz + 36);   // reliability decrease
  paar.U32(satz + 8, 0);
  paar.U32(satz + 12, 8);
  paar.F32(satz + 16, 1.5f);
  paar.F32(satz + 20, 0.3f);
  paar.F32(satz + 24, 2.675f);
  paar.U32(satz + 28, 7);
  paar.F32(satz + 32, 0.9f);
  paar.U32(satz + 36, 10);
  paar.F32(satz + 40, 12.25f);
  paar.Schreiben(dir.text() + "/QBV_Hand");
  EXPECT_EQ(Wiederherstellen(dir.text() + "/QBV_Hand.common.ovl"), std::vector<std::string>{Erfolg});
  const BahnDaten vorher = VorherigeBahn();
  for (int i = 0; i < coaster::BewertungZeilen; ++i) {
    if (i == 6) continue;
    EXPECT_TRUE(bahn.Bewertung[i] == vorher.Bewertung[i]) << i;
  }
  EXPECT_EQ(shell::FloatToString(bahn.Bewertung[6].Err), "1.500");
  EXPECT_EQ(shell::FloatToString(bahn.Bewertung[6].Int), "0.300");
  EXPECT_EQ(shell::FloatToString(bahn.Bewertung[6].Ueb), "2.675");
  EXPECT_EQ(shell::FloatToString(bahn.Bewertung[6].Faktor), "0.900");
  EXPECT_EQ(bahn.Zuverlaessigkeitsabnahme, 12.25);
}

}  // namespace
}  // namespace recoverbahntest
