// The track pair's records field by field against their layout tables, and the small rules around them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "modell/ModellUebernahme.h"
#include "ovl/BahnStrukturbildPruefung.h"
#include "ovl/OvlPaar.h"
#include "support/OvlTestpaar.h"
#include "track/SceneryItem.h"
#include "track/SchienenOVLSplines.h"
#include "track/SchienenOVLsErstellen.h"
#include "track/TrackSection.h"

namespace {

using bahntest::F;
using bahntest::Feld;
using bahntest::I;
using bahntest::N;
using bahntest::S;
using bahntest::T;
using bahntest::W;
using bahntest::Z;

// Section 2 of a record as the track reader leaves it, with values that differ from every default.
track::SchienenDaten Daten() {
  track::SchienenDaten d;
  d.SchienenOVLName = "TrackQBV_Wood";
  track::TrackSectionSpalten& t = d.TrackSectionTabelle;
  // Slots 1 and 2 get the same base values, but the icon values below go only into slot 2. The
  // tests build slot 2, so a record that read slot 1 would show the defaults instead of these
  // values.
  for (int u = 1; u <= 2; ++u) {
    t.ObjektFlags[u] = track::ObjektFlagsWert;
    t.StuetzenTyp[u] = "global";
    t.WagenSeitenschwankung[u] = 1;
    t.WagenHoehenschwankung[u] = 1;
    t.WagenDrehungsgeschw[u] = 0;
    for (auto* anim : {&t.AnimNrRideStopped, &t.AnimNrRideStarting, &t.AnimNrRideRunning, &t.AnimNrRideStopping,
                       &t.AnimNrSpezialHalteSectionInMotion, &t.AnimNrSpezialHalteSectionHolding,
                       &t.AnimNrSpezialHalteSectionReleasing, &t.AnimNrSpezialHalteSectionReleased,
                       &t.AnimNrSpezialHalteSectionReturning})
      (*anim)[u] = track::AnimNrKeine;
  }
  // These values are all distinct so that each one can be found in the TrackSection fields. For
  // example, curvature 2 shows up as 2 at offset 8 and mirrored as 5 at offset 12, and the
  // direction 3 shows up at offset 20.
  t.IconKruemmung[2] = 2;
  t.IconSpezial[2] = 0;
  t.LimitierteRichtung[2] = 3;
  t.Extratyp[2] = 9;
  t.IconSteigungBeginn[2] = -2;
  t.IconKippungBeginn[2] = 4;
  t.IconSteigungEnde[2] = 5;
  t.IconKippungEnde[2] = -6;
  return d;
}

shell::GemeinsameWerte Gemeinsam() {
  shell::GemeinsameWerte g;
  g.SIDSceneryType = 21;
  g.DefaultRecolorNr1 = 3;
  g.DefaultRecolorNr2 = 17;
  g.DefaultRecolorNr3 = 25;
  g.StuetzenTypGlobal = "none";
  return g;
}

TEST(SchienenOVLSceneryItem, RecordFollowsTheLayoutTable) {
  const track::SchienenDaten d = Daten();
  // The SceneryItem of section 2 is placed at 432 with 48 as its second position. The record is
  // expected to be 216 bytes long, with the texts and symbols built from "Curve3" and the track
  // name.
  const ovl::Strukturbild bild = track::SceneryItemBild(d, Gemeinsam(), "Curve3", 2, 432, 48);
  ASSERT_EQ(bild.Groesse(), 216u);
  // The third argument of the field at 24 repeats the 48 passed to SceneryItemBild.
  std::vector<Feld> felder = {N(0), W(4, 5857), N(8), N(12), W(16, 1), W(20, 1), Z(24, 5, 48)};
  // Offsets 28 through 48 are six consecutive four-byte fields, all expected in the same form.
  for (std::uint32_t o = 28; o <= 48; o += 4) felder.push_back(N(o));
  // 432 + 212 = 644 ties the field at 84 to the record's base 432 plus the offset of its last
  // field at 212. The field at 72 expects 21, the common SIDSceneryType, because IconSpezial of
  // slot 2 is 0.
  felder.insert(felder.end(), {N(52), N(56), W(60, 200), W(64, 200), W(68, 5), W(72, 21), N(76), W(80, 1),
                               Z(84, 9, 432 + 212), N(88), N(92), N(96),
                               T(100, "tracks\\TrackedRides\\TrackQBV_Wood\\Curve3_data")});
  for (std::uint32_t o = 104; o <= 136; o += 4) felder.push_back(N(o));
  felder.insert(felder.end(), {W(140, 3), W(144, 17), W(148, 25)});
  for (std::uint32_t o = 152; o <= 208; o += 4) felder.push_back(N(o));
  felder.push_back(S(212, "Curve3:svd"));
  bahntest::FelderPruefen(bild, felder);
}

TEST(SchienenOVLSceneryItem, SpecialIconGivesSceneryType18) {
  track::SchienenDaten d = Daten();
  // A positive value (4) and a negative one (-1) both switch the type to 18. Only 0 keeps the
  // common SIDSceneryType of 21.
  d.TrackSectionTabelle.IconSpezial[2] = 4;
  EXPECT_EQ(track::SceneryItemBild(d, Gemeinsam(), "A", 2, 0, 0).U32An(72), 18u);
  d.TrackSectionTabelle.IconSpezial[2] = -1;
  EXPECT_EQ(track::SceneryItemBild(d, Gemeinsam(), "A", 2, 0, 0).U32An(72), 18u);
  d.TrackSectionTabelle.IconSpezial[2] = 0;
  EXPECT_EQ(track::SceneryItemBild(d, Gemeinsam(), "A", 2, 0, 0).U32An(72), 21u);
}

TEST(SchienenOVLSceneryItem, TileRecordPointsToItsList) {
  const ovl::Strukturbild bild = track::SceneryItemKachelBild(24);
  ASSERT_EQ(bild.Groesse(), 24u);
  bahntest::FelderPruefen(bild, {N(0), N(4), N(8), Z(12, 5, 44), W(16, 1), N(20)});
}

// This is the expected layout of the 228-byte TrackSection of "Curve3" built from Daten(). The
// left and right splines appear twice, at 32/36 and again at 40/44.
std::vector<Feld> TrackSectionFelder(bool wasser) {
  std::vector<Feld> f = {T(0, "Curve3"), S(4, "Curve3:sid"), W(8, 2), W(12, 5), N(16), W(20, 3), W(24, 9), W(28, 9),
                         S(32, "Curve3SplineL:spl"), S(36, "Curve3SplineR:spl"), S(40, "Curve3SplineL:spl"),
                         S(44, "Curve3SplineR:spl"), N(48), N(52), N(56), N(60), N(64), W(68, 25), I(72, -2),
                         W(76, 4), N(80), N(84), N(88), N(92), W(96, 25), W(100, 5), I(104, -6), N(108), N(112),
                         N(116), N(120), N(124), N(128), N(132), F(136, 1.0f)};
  // These are nine fields, one for each animation number that Daten() sets to AnimNrKeine, and
  // each is expected as -1.
  for (std::uint32_t o = 140; o <= 172; o += 4) f.push_back(I(o, -1));
  f.insert(f.end(), {N(176), N(180), N(184), F(188, 1.0f), F(192, 1.0f), F(196, 1.0f), F(200, 0.0f), F(204, 0.0f),
                     N(208), W(212, wasser ? 1 : 0)});
  // With water splines the flag at 212 is 1 and 216/220 name the water splines. Without them all
  // three offsets expect the same form as the unused fields.
  if (wasser) {
    f.push_back(S(216, "Curve3WaterSplineL:spl"));
    f.push_back(S(220, "Curve3WaterSplineR:spl"));
  } else {
    f.push_back(N(216));
    f.push_back(N(220));
  }
  f.push_back(N(224));
  return f;
}

TEST(SchienenOVLTrackSection, RecordFollowsTheLayoutTable) {
  const track::SchienenDaten d = Daten();
  const ovl::Strukturbild bild = track::TrackSectionBild(d, "Curve3", 2);
  ASSERT_EQ(bild.Groesse(), 228u);
  bahntest::FelderPruefen(bild, TrackSectionFelder(false));
  // The count is five: the SceneryItem symbol plus the four spline references. The water splines
  // raise it to seven.
  EXPECT_EQ(track::TrackSectionSymbolanzahl(d, 2), 5u);
  // The symbol references in the order the game's loader expects them.
  EXPECT_EQ(bahntest::Symbole(bild), (std::vector<std::string>{"Curve3:sid", "Curve3SplineL:spl", "Curve3SplineR:spl",
                                                               "Curve3SplineL:spl", "Curve3SplineR:spl"}));
}

TEST(SchienenOVLTrackSection, WaterSplinesAddTwoReferences) {
  track::SchienenDaten d = Daten();
  d.TrackSectionTabelle.WaterSplineFlag[2] = 1;
  const ovl::Strukturbild bild = track::TrackSectionBild(d, "Curve3", 2);
  bahntest::FelderPruefen(bild, TrackSectionFelder(true));
  EXPECT_EQ(track::TrackSectionSymbolanzahl(d, 2), 7u);
  EXPECT_EQ(bahntest::Symbole(bild).size(), 7u);
}

TEST(SchienenOVLTrackSection, CarValuesAreWrittenAsUnsignedFloats) {
  track::SchienenDaten d = Daten();
  d.TrackSectionTabelle.WagenSeitenschwankung[2] = 3;
  d.TrackSectionTabelle.WagenHoehenschwankung[2] = -1;
  // 16777217 is 2^24 + 1, which a float cannot hold. It becomes 16777216.0f, the nearest float, at
  // both 200 and 204.
  d.TrackSectionTabelle.WagenDrehungsgeschw[2] = 16777217;
  const ovl::Strukturbild bild = track::TrackSectionBild(d, "X", 2);
  EXPECT_EQ(bild.F32An(188), 3.0f);
  EXPECT_EQ(bild.F32An(196), 3.0f);
  // -1 read as unsigned is 4294967295, and that rounds to the float 4294967296.0f. The side value
  // 3 fills both 188 and 196.
  EXPECT_EQ(bild.F32An(192), 4294967296.0f);
  EXPECT_EQ(bild.F32An(200), 16777216.0f);  // the nearest float
  EXPECT_EQ(bild.F32An(204), 16777216.0f);
}

TEST(SchienenOVLTrackSection, MirroredCurvatureSwapsLeftAndRight) {
  // Curvatures 1–3 swap with 4–6. Every other value, including negative ones and 100, comes back
  // unchanged.
  const std::vector<std::pair<std::int32_t, std::int32_t>> faelle = {
      {0, 0}, {1, 4}, {2, 5}, {3, 6}, {4, 1}, {5, 2}, {6, 3}, {7, 7}, {8, 8}, {-1, -1}, {-4, -4}, {100, 100}};
  for (const auto& [ein, aus] : faelle) EXPECT_EQ(track::GespiegelteKruemmung(ein), aus) << ein;
}

TEST(SchienenOVLSpline, PointBound) {
  struct Fall {
    std::uint32_t punkte;
    float grenze;
    bool zuviele;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Per these cases, four points are never too many. Above four, the point count is compared with
  // the bound truncated toward zero and taken modulo 2^32. So -1.0 becomes 4294967295 and allows
  // 10 points, while 4294967296.0, ±1e30 and NaN act as 0 and refuse them. A count of 0xFFFFFFFF
  // exceeds even 4294967040.
  const Fall faelle[] = {
      {4, 0.0f, false},          {4, nan, false},           {5, 4.99f, true},   {5, 5.0f, false},
      {10, 9.99f, true},         {10, 10.0f, false},        {10, -1.0f, false}, {10, -9.5f, false},
      {10, -0.5f, true},  // truncates to 0
      {10, 4294967296.0f, true},  // 2^32 is 0 as an unsigned 32-bit number
      {10, 4294967040.0f, false}, {10, nan, true},         {10, 1e30f, true},  {10, -1e30f, true},
      {0xFFFFFFFF, 4294967040.0f, true},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(modell::SplineZuvielePunkte(f.punkte, f.grenze), f.zuviele) << f.punkte << " " << f.grenze;
}

TEST(SchienenOVLPaar, LoaderTableIs80BytesAsDocumented) {
  using testhilfe::Le32;
  using testhilfe::String16;
  // The table has three entries, each made of a tag, a type name, the count 1 and a short name
  // suffix. The first entry's tag differs from the other two.
  const std::string erwartet = String16("RCT3") + String16("SceneryItem") + Le32(1) + String16("sid") +
                               String16("FGDK") + String16("TrackSection") + Le32(1) + String16("tks") +
                               String16("FGDK") + String16("Spline") + Le32(1) + String16("spl");
  ASSERT_EQ(erwartet.size(), 80u);
  EXPECT_EQ(ovl::LoaderTabelleBytes(track::SchienenLoaderTabelle()), erwartet);
}

TEST(SchienenOVLPaar, TrackSoundReference) {
  // Only these four exact spellings mean no sound. The match is case-sensitive ("None") and exact
  // ("keines"). Any other name becomes a path under ..\..\TrackSounds.
  for (const char* ohne : {"none", "kein", "keine", "keiner"}) EXPECT_FALSE(track::TrackSoundReferenz(ohne)) << ohne;
  EXPECT_EQ(track::TrackSoundReferenz("None"), std::optional<std::string>("..\\..\\TrackSounds\\None"));
  EXPECT_EQ(track::TrackSoundReferenz("Steel"), std::optional<std::string>("..\\..\\TrackSounds\\Steel"));
  EXPECT_EQ(track::TrackSoundReferenz("keines"), std::optional<std::string>("..\\..\\TrackSounds\\keines"));
}

}  // namespace
