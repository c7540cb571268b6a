// The TrackedRide in both layouts, field by field from the documented tables, with the ride of
// BahnTestdaten.h (speeds in km/h, factor 0.277778).
#include "ovl/TrackedRide.h"

#include <gtest/gtest.h>

#include "BahnStrukturbildPruefung.h"
#include "BahnTestdaten.h"

namespace {

using namespace bahntest;

// Speeds of the ride times 0.277778, each product rounded to float once.
constexpr float InAus = 2.222224f;        // 8
constexpr float Eins = 0.277778f;         // 1
constexpr float Fuenfundzwanzig = 6.94445f;  // 25
constexpr float Vier = 1.111112f;         // 4
constexpr float Zehntel = 0.0277778f;     // 0.1
constexpr float Anderthalb = 0.416667f;   // 1.5
constexpr float Hundertachtzig = 50.00004f;  // 180
constexpr float Zwanzig = 5.55556f;       // 20
constexpr float Fuenf = 1.38889f;         // 5

// The fields from the special car type A to the construction cost per height step; `o` is where they start
// (96 without add-ons, 16 in part A).
std::vector<Feld> Mittelteil(std::uint32_t o, std::int32_t blockFlag) {
  return {T(o + 0, "SpecialCarA"), F(o + 4, 0.25f), F(o + 8, 0.75f), F(o + 12, 2.5f), F(o + 16, 3.5f), N(o + 20),
          F(o + 24, 4.0f), F(o + 28, -8.0f), F(o + 32, 1.0f), F(o + 36, 0.5f), T(o + 40, "standard"), I(o + 44, 11),
          I(o + 48, 1), N(o + 52), I(o + 56, 2), I(o + 60, 13), I(o + 64, blockFlag), F(o + 68, InAus),
          F(o + 72, 10000.0f), F(o + 76, Zwanzig), F(o + 80, 50000.0f), F(o + 84, Vier), F(o + 88, 30000.0f),
          F(o + 92, 4.0f), F(o + 96, 5000.0f), F(o + 100, 4.0f), F(o + 104, 10000.0f), F(o + 108, Fuenf),
          F(o + 112, Eins), F(o + 116, Fuenfundzwanzig), F(o + 120, Zehntel), F(o + 124, 1.25f), W(o + 128, 8000),
          W(o + 132, 2000), W(o + 136, 2000), W(o + 140, 4000), W(o + 144, 1000), I(o + 148, 1100), I(o + 152, 300),
          I(o + 156, 1000), I(o + 160, 5), F(o + 164, 0.5f), F(o + 168, 0.01f), I(o + 172, 1), N(o + 176),
          W(o + 180, 333333), W(o + 184, 1), I(o + 188, 1600)};
}

// From the special sections to the -1.0 after the clearance height; `o` is 292 or 212.
std::vector<Feld> Schlussteil(std::uint32_t o) {
  return {S(o + 0, "SpecBEnd:tks"), S(o + 4, "SpecBMid:tks"), N(o + 8), N(o + 12), I(o + 16, 1), I(o + 20, 0),
          I(o + 24, -1), F(o + 28, Eins), F(o + 32, Fuenfundzwanzig), F(o + 36, Zehntel), I(o + 40, 250000),
          I(o + 44, 3), Z(o + 48, 5, 12), F(o + 52, Anderthalb), F(o + 56, Hundertachtzig), F(o + 60, Zehntel),
          S(o + 64, "tracktrack:spl"), S(o + 68, "trackbigtrackbig:spl"), S(o + 72, "carcar:spl"),
          S(o + 76, "carswingcarswing:spl"), F(o + 80, 0.9f), F(o + 84, -1.0f)};
}

void Anhaengen(std::vector<Feld>& ziel, const std::vector<Feld>& teil) { ziel.insert(ziel.end(), teil.begin(), teil.end()); }

TEST(TrackedRide, LayoutWithoutAddOnsFieldByField) {
  const ovl::TrackedRideBild bild = ovl::TrackedRideErstellen(ReicheBahn(), 0, 0, 0);
  ASSERT_EQ(bild.abbruchMeldung, 0);
  ASSERT_EQ(bild.unique.Groesse(), 380u + 4 * 3 + 4 * 2);
  std::vector<Feld> felder{I(0, 7), G(4, "Looping Ride"), G(8, "A ride"), S(12, "StyleIcon:gsi"), I(16, 21),
                           I(20, 22), N(24), N(28), I(32, 4960), S(36, "Loop1:spl"), I(40, 2), Z(44, 9, 392),
                           I(48, 146), I(52, 123), W(56, 200), W(60, 1), Z(64, 5, 36), I(68, 2), I(72, 9),
                           I(76, 100), I(80, 3), Z(84, 9, 380), I(88, 3), Z(92, 5, 0)};
  Anhaengen(felder, Mittelteil(96, 1));
  felder.push_back(T(288, "../../TrackedRides/TrackQBV_Wood/TrackQBV_Wood"));
  Anhaengen(felder, Schlussteil(292));
  Anhaengen(felder, {S(380, "Stationmiddle:tks"), S(384, "Straight:tks"), S(388, "STRAIGHT:tks"),
                     S(392, "PeepA:spl"), S(396, "PeepB:spl")});
  FelderPruefen(bild.unique, felder);

  // Symbol order: icon, peep loop, special sections, the four splines, sections, peep-path splines.
  EXPECT_EQ(Symbole(bild.unique),
            (std::vector<std::string>{"StyleIcon:gsi", "Loop1:spl", "SpecBEnd:tks", "SpecBMid:tks", "tracktrack:spl",
                                      "trackbigtrackbig:spl", "carcar:spl", "carswingcarswing:spl",
                                      "Stationmiddle:tks", "Straight:tks", "STRAIGHT:tks", "PeepA:spl", "PeepB:spl"}));

  // Common lists: car types, then the sections in lower case with 1000 each; the rating record follows.
  ASSERT_EQ(bild.common.Groesse(), 36u);
  FelderPruefen(bild.common, {T(0, "JuniorLadybird"), T(4, "WildMouse"), T(8, "LIMCoaster"), T(12, "stationmiddle"),
                              W(16, 1000), T(20, "straight"), W(24, 1000), T(28, "straight"), W(32, 1000)});
  EXPECT_EQ(bild.bewertungOffset, 36);
  EXPECT_TRUE(bild.peepLoop);
}

TEST(TrackedRide, LayoutWithAddOnsFieldByField) {
  const ovl::TrackedRideBild bild = ovl::TrackedRideErstellen(ReicheBahn(), 1, 0, 0);
  ASSERT_EQ(bild.abbruchMeldung, 0);
  ASSERT_EQ(bild.unique.Groesse(), 580u + 4 * 3 + 4 * 2);
  // Part A.
  std::vector<Feld> felder{I(0, -1), Z(4, 9, 444), I(8, 3), Z(12, 5, 0)};
  Anhaengen(felder, Mittelteil(16, 257));
  felder.push_back(N(208));
  Anhaengen(felder, Schlussteil(212));
  Anhaengen(felder, {Z(300, 9, 456), I(304, 3), N(308), N(312), N(316), N(320), F(324, 0.001f), N(328), N(332),
                     N(336), N(340), N(344), I(348, -1), F(352, 1.0f), F(356, 1.0f), I(360, 3), Z(364, 5, 36),
                     F(368, -1.0f), F(372, -1.0f), I(376, 1), I(380, -1), N(384), I(388, 1), F(392, 1.9f),
                     F(396, 200.0f), F(400, 3000.0f), F(404, 4.0f), N(408), N(412), I(416, 1), I(420, 0), I(424, 1),
                     W(428, 1), I(432, 4), I(436, 1), T(440, "JuniorLadybird")});
  // Section symbols, then part B at 456 and part C at 524, then the peep-path symbols at 592.
  Anhaengen(felder, {S(444, "Stationmiddle:tks"), S(448, "Straight:tks"), S(452, "STRAIGHT:tks")});
  Anhaengen(felder, {I(456, -1), W(460, 1), Z(464, 5, 48), I(468, 2), I(472, 9), I(476, 100), Z(480, 9, 524),
                     W(484, 200), N(488), N(492), W(496, 3), W(500, 3), I(504, -2), I(508, -2), I(512, -2),
                     W(516, 1), W(520, 1)});
  Anhaengen(felder, {I(524, 775), G(528, "Looping Ride"), G(532, "A ride"), S(536, "StyleIcon:gsi"), I(540, 21),
                     I(544, 22), N(548), N(552), I(556, 4960), S(560, "Loop1:spl"), I(564, 2), Z(568, 9, 592),
                     I(572, 146), I(576, 123), N(580), N(584), N(588)});
  Anhaengen(felder, {S(592, "PeepA:spl"), S(596, "PeepB:spl")});
  FelderPruefen(bild.unique, felder);

  EXPECT_EQ(Symbole(bild.unique),
            (std::vector<std::string>{"SpecBEnd:tks", "SpecBMid:tks", "tracktrack:spl", "trackbigtrackbig:spl",
                                      "carcar:spl", "carswingcarswing:spl", "Stationmiddle:tks", "Straight:tks",
                                      "STRAIGHT:tks", "StyleIcon:gsi", "Loop1:spl", "PeepA:spl", "PeepB:spl"}));

  ASSERT_EQ(bild.common.Groesse(), 48u);
  FelderPruefen(bild.common,
                {T(0, "JuniorLadybird"), T(4, "WildMouse"), T(8, "LIMCoaster"), T(12, "stationmiddle"), W(16, 1000),
                 T(20, "straight"), W(24, 1000), T(28, "straight"), W(32, 1000),
                 T(36, "../../TrackedRides/TrackQBV_Wood/TrackQBV_Wood"), T(40, "../../coasters/Track8/Track8"),
                 T(44, "../../TrackedRides/TrackBasedAB/TrackBasedAB")});
  EXPECT_EQ(bild.bewertungOffset, 48);
}

TEST(TrackedRide, SmallRideSizesSymbolsAndRatingPointer) {
  const coaster::BahnDaten bahn = KleineBahn();
  const ovl::TrackedRideBild ohne = ovl::TrackedRideErstellen(bahn, 0, 0, 0);
  EXPECT_EQ(ohne.unique.Groesse(), 392u);
  EXPECT_EQ(ohne.unique.U32An(44), 0u);
  EXPECT_EQ(ohne.unique.AktionAn(44), nullptr);
  EXPECT_EQ(Symbole(ohne.unique).size(), 9u);
  EXPECT_EQ(Symbole(ohne.unique)[0], "Corkscrew:gsi");
  EXPECT_EQ(Symbole(ohne.unique)[1], ":spl");
  EXPECT_EQ(ohne.unique.AktionAn(64)->zielOffset, 36);
  EXPECT_FALSE(ohne.peepLoop);

  const ovl::TrackedRideBild mit = ovl::TrackedRideErstellen(bahn, 1, 0, 0);
  EXPECT_EQ(mit.unique.Groesse(), 592u);
  EXPECT_EQ(mit.unique.U32An(360), 1u);
  EXPECT_EQ(mit.unique.AktionAn(300)->zielOffset, 456);  // part B
  EXPECT_EQ(mit.unique.AktionAn(456 + 24)->zielOffset, 524);  // part C
  EXPECT_EQ(mit.unique.AktionAn(456 + 8)->zielSlot, 5);
  EXPECT_EQ(mit.unique.AktionAn(456 + 8)->zielOffset, 40);
  EXPECT_EQ(mit.bewertungOffset, 40);
  EXPECT_EQ(Symbole(mit.unique).size(), 9u);
}

TEST(TrackedRide, ConvertedValues) {
  coaster::BahnDaten bahn = KleineBahn();
  bahn.Einheitenfaktor = 1.0;
  struct Fall {
    std::int32_t attraktivitaet;
    std::uint32_t geschrieben;
  };
  for (const Fall& f : {Fall{-5, 200}, Fall{250, 200}, Fall{200, 200}, Fall{60, 60}, Fall{0, 0}}) {
    bahn.PeepAttraktivitaet = f.attraktivitaet;
    EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.U32An(56), f.geschrieben) << f.attraktivitaet;
    EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 1, 0, 0).unique.U32An(456 + 28), f.geschrieben) << f.attraktivitaet;
  }

  // Four thirds of the preview, rounded down, without overflow; the preview itself unconverted.
  bahn.BahnkostenVorschau = 250000;
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.U32An(276), 333333u);
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 1, 0, 0).unique.U32An(196), 333333u);
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 1, 0, 0).unique.U32An(252), 250000u);
  bahn.BahnkostenVorschau = 2000000000;  // 4 * v does not fit 32 bits
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.U32An(276), 2666666666u);
  bahn.BahnkostenVorschau = -3;  // taken as 4294967293: 4/3 of it is 5726623057, low 32 bits 1431655761
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.U32An(276), 1431655761u);

  bahn.KonstantgeschwPreset = 5;
  bahn.KonstantgeschwFlag = 0;
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.F32An(204), -5.0f);
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 1, 0, 0).unique.F32An(124), -5.0f);
  bahn.KonstantgeschwFlag = 1;
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.F32An(204), 5.0f);

  bahn.Stationstyp = "keine";
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.AktionAn(136), nullptr);
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 1, 0, 0).unique.AktionAn(56), nullptr);
  for (const char* keine : {"none", "None", "kein", "keiner"}) {
    bahn.Stationstyp = keine;
    EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.AktionAn(136), nullptr) << keine;
  }
  bahn.Stationstyp = "Keine";
  ASSERT_NE(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.AktionAn(136), nullptr);
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.AktionAn(136)->text, "Keine");
}

TEST(TrackedRide, NoSectionsStillMakesTheListPointers) {
  coaster::BahnDaten bahn = KleineBahn();
  bahn.TrackSectionAnzahl = 0;
  const ovl::TrackedRideBild ohne = ovl::TrackedRideErstellen(bahn, 0, 0, 0);
  EXPECT_EQ(ohne.unique.Groesse(), 380u);
  EXPECT_EQ(ohne.unique.U32An(80), 0u);
  EXPECT_EQ(ohne.unique.U32An(336), 0u);
  EXPECT_EQ(ohne.unique.AktionAn(84)->zielOffset, 380);
  EXPECT_EQ(ohne.unique.AktionAn(340)->zielOffset, 12);
  EXPECT_EQ(ohne.common.Groesse(), 12u);
  const ovl::TrackedRideBild mit = ovl::TrackedRideErstellen(bahn, 1, 0, 0);
  EXPECT_EQ(mit.unique.AktionAn(4)->zielOffset, 444);
  EXPECT_EQ(mit.unique.AktionAn(300)->zielOffset, 444);
}

TEST(TrackedRide, TrackTypReferenzRules) {
  struct Fall {
    const char* typ;
    const char* referenz;  // nullptr: refused
  };
  for (const Fall& f : {Fall{"Track8", "../../coasters/Track8/Track8"},
                        Fall{"TrackBasedAB", "../../TrackedRides/TrackBasedAB/TrackBasedAB"},
                        Fall{"TrackQBV_Wood", "../../TrackedRides/TrackQBV_Wood/TrackQBV_Wood"},
                        Fall{"Track9_CTx", "../../coasters/Track9/Track9_CT"},
                        Fall{"Track33_CT", "../../coasters/Track33/Track33_CT"},
                        Fall{"Track33_C", "../../coasters/Track33_C/Track33_C"},
                        Fall{"TrackBase", "../../coasters/TrackBase/TrackBase"},
                        Fall{"Track", "../../coasters/Track/Track"}, Fall{"track8", nullptr}, Fall{"Trac", nullptr},
                        Fall{"", nullptr}}) {
    const std::optional<std::string> r = ovl::TrackTypReferenz(f.typ);
    if (f.referenz == nullptr)
      EXPECT_FALSE(r.has_value()) << f.typ;
    else
      EXPECT_EQ(r.value_or("(refused)"), f.referenz) << f.typ;
  }
}

TEST(TrackedRide, RefusedTrackTypesStopWhereTheLayoutSays) {
  coaster::BahnDaten bahn = ReicheBahn();
  bahn.TrackTyp = "track8";
  // Without add-ons: at field 288 of the structure, before anything of it is written.
  const ovl::TrackedRideBild ohne = ovl::TrackedRideErstellen(bahn, 0, 0, 0);
  EXPECT_EQ(ohne.abbruchMeldung, 468);
  EXPECT_TRUE(ohne.unique.Abgebrochen());
  EXPECT_EQ(ohne.unique.Aktionen().back().offset, 288u);
  // With add-ons: after the structure and the first two lists, before any track type entry.
  const ovl::TrackedRideBild mit = ovl::TrackedRideErstellen(bahn, 1, 0, 0);
  EXPECT_EQ(mit.abbruchMeldung, 468);
  EXPECT_FALSE(mit.unique.Abgebrochen());
  EXPECT_TRUE(mit.common.Abgebrochen());
  EXPECT_EQ(mit.common.Groesse(), 36u);

  bahn = ReicheBahn();
  bahn.ZusatzTrackTypAnzahl = 3;
  bahn.ZusatzTrackTyp[2] = "Wood";
  bahn.ZusatzTrackTyp[3] = "Track5";
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).abbruchMeldung, 0);  // extra types unused without add-ons
  const ovl::TrackedRideBild zusatz = ovl::TrackedRideErstellen(bahn, 1, 0, 0);
  EXPECT_EQ(zusatz.abbruchMeldung, 469);
  EXPECT_EQ(zusatz.common.Groesse(), 36u + 4 + 4);  // TrackTyp and the first extra type
  EXPECT_EQ(zusatz.common.Aktionen().back().meldung, 469);
}

TEST(TrackedRide, LowerCaseTouchesOnlyAsciiCapitals) {
  coaster::BahnDaten bahn = KleineBahn();
  bahn.TrackSectionAnzahl = 1;
  bahn.TrackSectionName[1] = "AZaz09\xC4-_.";
  const ovl::TrackedRideBild bild = ovl::TrackedRideErstellen(bahn, 0, 0, 0);
  EXPECT_EQ(bild.common.AktionAn(12)->text, "azaz09\xC4-_.");
  EXPECT_EQ(bild.unique.AktionAn(380)->text, "AZaz09\xC4-_.:tks");
}

TEST(TrackedRide, OwnIconsAreExactNames) {
  for (const char* eigen : {"Style", "style", "QBV", "qbv", "Icon", "icon"}) {
    EXPECT_TRUE(ovl::EigenesIcon(eigen));
    EXPECT_EQ(ovl::IconSymbol(eigen), "StyleIcon:gsi");
  }
  for (const char* spiel : {"Qbv", "STYLE", "Icon ", "", "Corkscrew"}) {
    EXPECT_FALSE(ovl::EigenesIcon(spiel));
    EXPECT_EQ(ovl::IconSymbol(spiel), std::string(spiel) + ":gsi");
  }
}

}  // namespace
