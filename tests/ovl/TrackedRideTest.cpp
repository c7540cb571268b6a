// The TrackedRide in both layouts, field by field from the documented tables, with the ride of
// BahnTestdaten.h (speeds in km/h, factor 0.277778).
#include "ovl/TrackedRide.h"

#include <gtest/gtest.h>

#include "BahnStrukturbildPruefung.h"
#include "BahnTestdaten.h"
#include "TrackedRideFelder.h"

namespace {

using namespace bahntest;

TEST(TrackedRide, LayoutWithoutAddOnsFieldByField) {
  const ovl::TrackedRideBild bild = ovl::TrackedRideErstellen(ReicheBahn(), 0, 0, 0);
  ASSERT_EQ(bild.abbruchMeldung, 0);
  // 380 bytes of fixed fields, then three section symbols and two peep-path symbols of 4 bytes
  // each.
  ASSERT_EQ(bild.unique.Groesse(), 380u + 4 * 3 + 4 * 2);
  FelderPruefen(bild.unique, FelderOhneAddOns());

  // Symbol order: icon, peep loop, special sections, the four splines, sections, peep-path splines.
  EXPECT_EQ(Symbole(bild.unique),
            (std::vector<std::string>{"StyleIcon:gsi", "Loop1:spl", "SpecBEnd:tks", "SpecBMid:tks", "tracktrack:spl",
                                      "trackbigtrackbig:spl", "carcar:spl", "carswingcarswing:spl",
                                      "Stationmiddle:tks", "Straight:tks", "STRAIGHT:tks", "PeepA:spl", "PeepB:spl"}));

  // Common lists: car types, then the sections in lower case with 1000 each; the rating record follows.
  ASSERT_EQ(bild.common.Groesse(), 36u);
  FelderPruefen(bild.common, ListenOhneAddOns());
  EXPECT_EQ(bild.bewertungOffset, 36);
  EXPECT_TRUE(bild.peepLoop);
}

TEST(TrackedRide, LayoutWithAddOnsFieldByField) {
  const ovl::TrackedRideBild bild = ovl::TrackedRideErstellen(ReicheBahn(), 1, 0, 0);
  ASSERT_EQ(bild.abbruchMeldung, 0);
  // The same five 4-byte symbols on top of 580 bytes of fixed fields, here placed at 444–452 and
  // 592–596.
  ASSERT_EQ(bild.unique.Groesse(), 580u + 4 * 3 + 4 * 2);
  FelderPruefen(bild.unique, FelderMitAddOns());
  EXPECT_EQ(Symbole(bild.unique),
            (std::vector<std::string>{"SpecBEnd:tks", "SpecBMid:tks", "tracktrack:spl", "trackbigtrackbig:spl",
                                      "carcar:spl", "carswingcarswing:spl", "Stationmiddle:tks", "Straight:tks",
                                      "STRAIGHT:tks", "StyleIcon:gsi", "Loop1:spl", "PeepA:spl", "PeepB:spl"}));
  ASSERT_EQ(bild.common.Groesse(), 48u);
  FelderPruefen(bild.common, ListenMitAddOns());
  // With add-ons the rating record starts after the three track type references.
  EXPECT_EQ(bild.bewertungOffset, 48);
}

TEST(TrackedRide, SmallRideSizesSymbolsAndRatingPointer) {
  const coaster::BahnDaten bahn = KleineBahn();
  const ovl::TrackedRideBild ohne = ovl::TrackedRideErstellen(bahn, 0, 0, 0);
  EXPECT_EQ(ohne.unique.Groesse(), 392u);
  // For this ride the field at 44 stays 0 with no action on it, where the rich ride's entry names
  // 392.
  EXPECT_EQ(ohne.unique.U32An(44), 0u);
  EXPECT_EQ(ohne.unique.AktionAn(44), nullptr);
  EXPECT_EQ(Symbole(ohne.unique).size(), 9u);
  EXPECT_EQ(Symbole(ohne.unique)[0], "Corkscrew:gsi");
  // The loop spline symbol has nothing before its suffix, and peepLoop is false for this ride.
  EXPECT_EQ(Symbole(ohne.unique)[1], ":spl");
  EXPECT_EQ(ohne.unique.AktionAn(64)->zielOffset, 36);
  EXPECT_FALSE(ohne.peepLoop);

  const ovl::TrackedRideBild mit = ovl::TrackedRideErstellen(bahn, 1, 0, 0);
  EXPECT_EQ(mit.unique.Groesse(), 592u);
  EXPECT_EQ(mit.unique.U32An(360), 1u);
  EXPECT_EQ(mit.unique.AktionAn(300)->zielOffset, 456);  // the second part
  EXPECT_EQ(mit.unique.AktionAn(456 + 24)->zielOffset, 524);  // the third part
  // The second part's entry at 464 names the rating record, so its target equals bewertungOffset.
  EXPECT_EQ(mit.unique.AktionAn(456 + 8)->zielSlot, 5);
  EXPECT_EQ(mit.unique.AktionAn(456 + 8)->zielOffset, 40);
  EXPECT_EQ(mit.bewertungOffset, 40);
  EXPECT_EQ(Symbole(mit.unique).size(), 9u);
}

TEST(TrackedRide, ConvertedValues) {
  coaster::BahnDaten bahn = KleineBahn();
  // With the factor 1.0 the preset below comes out as 5.0 instead of 5 × 0.277778, the rich ride's
  // value at the same field.
  bahn.Einheitenfaktor = 1.0;
  struct Fall {
    std::int32_t attraktivitaet;
    std::uint32_t geschrieben;
  };
  // Values are kept within 0..200: those above 200 and negative ones both come out as 200, the
  // others unchanged.
  for (const Fall& f : {Fall{-5, 200}, Fall{250, 200}, Fall{200, 200}, Fall{60, 60}, Fall{0, 0}}) {
    bahn.PeepAttraktivitaet = f.attraktivitaet;
    // 56 in the layout without add-ons, 484 = 456 + 28 in the other's second part.
    EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.U32An(56), f.geschrieben) << f.attraktivitaet;
    EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 1, 0, 0).unique.U32An(456 + 28), f.geschrieben) << f.attraktivitaet;
  }

  // Four thirds of the preview, rounded down, without overflow; the preview itself unconverted.
  bahn.BahnkostenVorschau = 250000;
  // 333333 = 4 × 250000 / 3 rounded down; with add-ons it sits at 196 = 16 + 180, and the preview
  // itself at 252 = 212 + 40.
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.U32An(276), 333333u);
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 1, 0, 0).unique.U32An(196), 333333u);
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 1, 0, 0).unique.U32An(252), 250000u);
  bahn.BahnkostenVorschau = 2000000000;  // 4 * v does not fit 32 bits
  // 8000000000 / 3 rounded down is 2666666666, which fits 32 bits only when the product is kept
  // wider first.
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.U32An(276), 2666666666u);
  bahn.BahnkostenVorschau = -3;  // taken as 4294967293: 4/3 of it is 5726623057, low 32 bits 1431655761
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.U32An(276), 1431655761u);

  bahn.KonstantgeschwPreset = 5;
  bahn.KonstantgeschwFlag = 0;
  // Field 204 = 96 + 108, 124 with add-ons: the preset is negated when the flag is 0 and kept as
  // is with flag 1.
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.F32An(204), -5.0f);
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 1, 0, 0).unique.F32An(124), -5.0f);
  bahn.KonstantgeschwFlag = 1;
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.F32An(204), 5.0f);

  bahn.Stationstyp = "keine";
  // Station field 136 = 96 + 40, 56 with add-ons: these spellings leave it without an action.
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.AktionAn(136), nullptr);
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 1, 0, 0).unique.AktionAn(56), nullptr);
  for (const char* keine : {"none", "None", "kein", "keiner"}) {
    bahn.Stationstyp = keine;
    EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.AktionAn(136), nullptr) << keine;
  }
  // The match is exact, so the capitalised Keine is written as the station's text.
  bahn.Stationstyp = "Keine";
  ASSERT_NE(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.AktionAn(136), nullptr);
  EXPECT_EQ(ovl::TrackedRideErstellen(bahn, 0, 0, 0).unique.AktionAn(136)->text, "Keine");
}

TEST(TrackedRide, SumsAndProductsKeepTheirLow32Bits) {
  // Any 32-bit integer can come from a data file; the category, block flag and rotation fields are written
  // as the low 32 bits of their sums and products.
  coaster::BahnDaten bahn = KleineBahn();
  bahn.BahnKategorie = 2147483647;
  bahn.BlockaufteilungsFlag = 2147483600;
  bahn.WagenRotationswinkelFlag = 1000000000;
  const ovl::TrackedRideBild mit = ovl::TrackedRideErstellen(bahn, 1, 0, 0);
  // The add-on category field is the value plus 768, as 775 = 7 + 768: 0x7FFFFFFF + 0x300 =
  // 0x800002FF.
  EXPECT_EQ(mit.unique.U32An(524), 0x800002FFu);
  // Block flag at 80 = 16 + 64 is the flag plus 256: 2147483600 + 256 = 2147483856.
  EXPECT_EQ(mit.unique.U32An(80), 2147483856u);
  // Rotation at 176 = 16 + 160 is the flag times 5: 5000000000 keeps its low 32 bits, 705032704.
  EXPECT_EQ(mit.unique.U32An(176), 5000000000u & 0xFFFFFFFFu);
  const ovl::TrackedRideBild ohne = ovl::TrackedRideErstellen(bahn, 0, 0, 0);
  EXPECT_EQ(ohne.unique.U32An(0), 2147483647u);
  EXPECT_EQ(ohne.unique.U32An(256), 5000000000u & 0xFFFFFFFFu);
}

TEST(TrackedRide, NoSectionsStillMakesTheListPointers) {
  coaster::BahnDaten bahn = KleineBahn();
  bahn.TrackSectionAnzahl = 0;
  const ovl::TrackedRideBild ohne = ovl::TrackedRideErstellen(bahn, 0, 0, 0);
  // Nothing follows the 380 bytes, and the section counts at 80 and 336 are 0.
  EXPECT_EQ(ohne.unique.Groesse(), 380u);
  EXPECT_EQ(ohne.unique.U32An(80), 0u);
  EXPECT_EQ(ohne.unique.U32An(336), 0u);
  // The list entries are still made: 84 names the empty symbol run at 380, and 340 names 12 in
  // common, right after the three car types.
  EXPECT_EQ(ohne.unique.AktionAn(84)->zielOffset, 380);
  EXPECT_EQ(ohne.unique.AktionAn(340)->zielOffset, 12);
  EXPECT_EQ(ohne.common.Groesse(), 12u);
  const ovl::TrackedRideBild mit = ovl::TrackedRideErstellen(bahn, 1, 0, 0);
  // With no section symbols the second part moves up to 444, so the entries at 4 and 300 name the
  // same offset.
  EXPECT_EQ(mit.unique.AktionAn(4)->zielOffset, 444);
  EXPECT_EQ(mit.unique.AktionAn(300)->zielOffset, 444);
}

TEST(TrackedRide, TrackTypReferenzRules) {
  struct Fall {
    const char* typ;
    const char* referenz;  // nullptr: refused
  };
  // Only names with the exact, case-sensitive prefix Track are accepted; most go under
  // ../../coasters, TrackBasedAB and TrackQBV_Wood under ../../TrackedRides, and a name with _CT
  // gets a folder without that part.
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
  // The arrays count from 1, as TrackSectionName[1] below: Wood at 2 fails the prefix rule, and
  // the common lists end at 44, so Track5 at 3 is never written.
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
  // Only A–Z change in the common entry; digits, punctuation and the non-ASCII byte stay, while
  // the unique symbol keeps the original case and gains :tks.
  EXPECT_EQ(bild.common.AktionAn(12)->text, "azaz09\xC4-_.");
  EXPECT_EQ(bild.unique.AktionAn(380)->text, "AZaz09\xC4-_.:tks");
}

TEST(TrackedRide, OwnIconsAreExactNames) {
  // Exactly these six spellings map to StyleIcon:gsi.
  for (const char* eigen : {"Style", "style", "QBV", "qbv", "Icon", "icon"}) {
    EXPECT_TRUE(ovl::EigenesIcon(eigen));
    EXPECT_EQ(ovl::IconSymbol(eigen), "StyleIcon:gsi");
  }
  // Any other spelling, even one differing only in case or by a trailing space, and the empty name
  // become the name plus :gsi.
  for (const char* spiel : {"Qbv", "STYLE", "Icon ", "", "Corkscrew"}) {
    EXPECT_FALSE(ovl::EigenesIcon(spiel));
    EXPECT_EQ(ovl::IconSymbol(spiel), std::string(spiel) + ":gsi");
  }
}

}  // namespace
