// The rating record: its 30 self-pointers, the fixed sub-records and the 25 criterion records.
#include "ovl/Bewertungsdatensatz.h"

#include <gtest/gtest.h>

#include "BahnStrukturbildPruefung.h"
#include "BahnTestdaten.h"

namespace {

using namespace bahntest;

// Every pointer targets slot 5 at the record's base 5000 plus an offset inside the record. For
// example, 5124 is offset 124, 5156+24i is criterion record i at 156+24i, and 5756 is offset 756.
TEST(Bewertungsdatensatz, LayoutAtPairAddress5000) {
  const coaster::BahnDaten bahn = ReicheBahn();
  const ovl::Strukturbild bild = ovl::Bewertungsdatensatz(bahn, 5000);
  // 772 = 156 + 25 × 24 criterion bytes (which ends at 756) + 16 bytes for the last sub-record.
  ASSERT_EQ(bild.Groesse(), 772u);
  // 3 leading pointers, 25 criterion pointers and the 2 at 112 and 116 make the 30 actions checked
  // at the end.
  std::vector<Feld> felder{Z(0, 5, 5124), Z(4, 5, 5140), Z(8, 5, 5152)};
  for (std::uint32_t i = 0; i < 25; ++i) felder.push_back(Z(12 + 4 * i, 5, static_cast<std::int32_t>(5156 + 24 * i)));
  felder.insert(felder.end(), {Z(112, 5, 5756), Z(116, 5, 5760), N(120), W(124, 12), F(128, 55.0f), F(132, 20.0f),
                               F(136, 10.0f), W(140, 10), F(144, 10.0f), F(148, 0.0f), W(152, 0)});
  // The code stored at +16 of each criterion record, in row order.
  const std::uint32_t kriterium[25] = {0,  2,  3,  4,  5,  6,  7,  9,  10, 11, 13, 14, 15,
                                       16, 17, 18, 19, 20, 21, 22, 24, 25, 32, 34, 35};
  for (std::uint32_t i = 0; i < 25; ++i) {
    const std::uint32_t o = 156 + 24 * i;
    // Each 24-byte criterion record holds 8, then Err, Int, Ueb, the code and Faktor. The three
    // middle values are ReicheBahn's row i.
    felder.insert(felder.end(), {W(o, 8), F(o + 4, static_cast<float>(0.5 + i)), F(o + 8, static_cast<float>(0.25 + i)),
                                 F(o + 12, static_cast<float>(0.125 + i)), W(o + 16, kriterium[i]), F(o + 20, 1.0f)});
  }
  // No special section A: kind 11 with 1.0 and 29.
  felder.insert(felder.end(), {W(756, 0), W(760, 11), F(764, 1.0f), W(768, 29)});
  FelderPruefen(bild, felder);
  EXPECT_EQ(bild.Aktionen().size(), 30u);
  EXPECT_EQ(bild.U32An(156 + 24 * 22 + 16), 32u);  // SzenerieEinfluss at 700
}

TEST(Bewertungsdatensatz, FactorIsRoundedToFloat) {
  coaster::BahnDaten bahn = ReicheBahn();
  bahn.Bewertung[3].Faktor = 0.1;
  const ovl::Strukturbild bild = ovl::Bewertungsdatensatz(bahn, 0);
  const std::string& d = bild.Daten();
  // 156 + 72 + 20 = 248, the Faktor word of row 3, compared byte for byte against the float
  // rounding of 0.1.
  const std::size_t o = 156 + 24 * 3 + 20;
  EXPECT_EQ(d.substr(o, 4), std::string("\xCD\xCC\xCC\x3D", 4));
}

TEST(Bewertungsdatensatz, KindElevenFollowsSpecialSectionA) {
  coaster::BahnDaten bahn = ReicheBahn();
  struct Fall {
    const char* mitte;
    const char* ende;
    float wert;
    std::uint32_t zahl;
  };
  // Only when both names are empty do the fields get 1.0 and 29; any set name gives 0.0 and 0.
  // Each case sets both names, so the shared bahn carries nothing over.
  for (const Fall& f : {Fall{"", "", 1.0f, 29}, Fall{"AMid", "", 0.0f, 0}, Fall{"", "AEnd", 0.0f, 0},
                        Fall{"AMid", "AEnd", 0.0f, 0}}) {
    bahn.SpezialTrackSectionNameAMitte = f.mitte;
    bahn.SpezialTrackSectionNameAEnde = f.ende;
    const ovl::Strukturbild bild = ovl::Bewertungsdatensatz(bahn, 0);
    EXPECT_EQ(bild.F32An(764), f.wert) << f.mitte << "/" << f.ende;
    EXPECT_EQ(bild.U32An(768), f.zahl) << f.mitte << "/" << f.ende;
  }
}

}  // namespace
