// The AnimatedRide and the flat-ride rating record, checked field by field against their documented layouts.
#include "flatride/AnimatedRide.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ovl/OvlArbeitsbereich.h"

namespace {

using Art = ovl::Feldaktion::Art;

// Fixture with a known value in each field the two records read. Wagenanzahl is filled with 9s so
// that a stray copy of that row would show up in the rating record test.
struct Werte {
  flatride::CFRDaten cfr;
  coaster::BahnDaten bahn;
  Werte() {
    cfr.Kategorie = 4;
    cfr.ThemeType = 2;
    cfr.CFRPeepSitzposition = 11;
    cfr.KachelanzahlX = 3;
    cfr.KachelanzahlY = 2;
    cfr.CFRModellName = "Karussell";
    cfr.CFRObjektName = "CFR_Karussell";
    cfr.CFRName = "Mein Karussell";
    cfr.CFRDescription = "Dreht sich";
    cfr.CFRIcon = "CFR";
    bahn.BetriebskostenBasis = 4960;
    bahn.BahnFlags = 1;
    bahn.BauhoeheMax = 100;
    bahn.PeepAttraktivitaet = 30;
    bahn.RundenanzahlMin = 1;
    bahn.RundenanzahlMax = 10;
    bahn.EintrittspreisPreset = 100;
    bahn.Zuverlaessigkeitsabnahme = 10.0;
    bahn.Bewertung[coaster::Basis] = {3.0, 2.5, 3.0, 1.0};
    bahn.Bewertung[coaster::Rundenanzahl] = {0.05, 0.1, 0.1, 1.0};
    bahn.Bewertung[coaster::SzenerieMax] = {0.5, 0.0, 0.0, 1.0};
    bahn.Bewertung[coaster::Wagenanzahl] = {9.0, 9.0, 9.0, 9.0};  // not part of the flat ride's record
    Pfade({"Path01:spl"});
  }
  // Stores the names from index 1 on and leaves index 0 untouched. The count is the number of
  // names, so one name gives a count of 1 and one symbol at record offset 100.
  void Pfade(const std::vector<std::string>& namen) {
    bahn.PeepPathSplineAnzahl = static_cast<std::int32_t>(namen.size());
    for (std::size_t i = 0; i < namen.size(); ++i) bahn.PeepPathSplineName[i + 1] = namen[i];
  }
};

// Narrows the doubles in the fixture to float, the width the record stores, so that exact equality
// holds for values such as 0.05.
float F(double d) { return static_cast<float>(d); }

TEST(AnimatedRide, RecordFieldsInOffsetOrder) {
  Werte w;
  // The third argument is where the record sits in the unique slot: the path list at record offset
  // 100 is pointed to as 200 + 100 = 300. The fourth, 48, is the rating record's offset in the
  // common slot and is taken as is.
  const ovl::Strukturbild bild = flatride::AnimatedRideBild(w.cfr, w.bahn, 200, 48);
  // 100 fixed bytes plus 4 per path name; with one path that is 104.
  ASSERT_EQ(bild.Groesse(), 104u);
  // Most words trace to Werte: 0 the category 4, 32 the cost 4960, 40 the path count, 48 the flag,
  // 52 the build height, 56 the attractiveness, 60 the seat position, 68 and 72 the rounds, 76 the
  // entry price. The words at 16 and 20 are not set in Werte.
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> woerter = {
      {0, 4},     {16, 10000}, {20, static_cast<std::uint32_t>(-7500)}, {24, 0}, {28, 0}, {32, 4960}, {40, 1},
      {48, 1},    {52, 100},   {56, 30},   {60, 11},  {68, 1},   {72, 10},  {76, 100},    {84, 0},  {88, 0},
      {92, 0},    {96, 10}};
  for (const auto& [offset, wert] : woerter) EXPECT_EQ(bild.U32An(offset), wert) << "offset " << offset;

  // AktionAn returns nullptr where no action sits; only offset 4 is checked for that before the
  // later calls dereference the result.
  auto aktion = [&](std::uint32_t o) { return bild.AktionAn(o); };
  ASSERT_NE(aktion(4), nullptr);
  EXPECT_EQ(aktion(4)->art, Art::Text);
  // Texts go through StringToguitxt, while symbol names are compared as the plain strings given.
  EXPECT_EQ(aktion(4)->text, ovl::StringToguitxt("Mein Karussell"));
  EXPECT_EQ(aktion(8)->text, ovl::StringToguitxt("Dreht sich"));
  // The path list right behind the record, the rating record in slot 5.
  EXPECT_EQ(aktion(44)->art, Art::Zeiger);
  EXPECT_EQ(aktion(44)->zielSlot, ovl::StrukturdatenUnique);
  EXPECT_EQ(aktion(44)->zielOffset, 300);
  EXPECT_EQ(aktion(64)->zielSlot, ovl::StrukturdatenCommon);
  EXPECT_EQ(aktion(64)->zielOffset, 48);

  // Symbols in the order they are made: icon, loop, SceneryItem, then the paths.
  std::vector<std::pair<std::uint32_t, std::string>> symbole;
  for (const ovl::Feldaktion& a : bild.Aktionen())
    if (a.art == Art::Symbol) symbole.emplace_back(a.offset, a.text);
  // Icon "CFR" becomes the game's StyleIcon, the SceneryItem is the object name plus ":sid", and
  // the path names are taken as given.
  const std::vector<std::pair<std::uint32_t, std::string>> erwartet = {
      {12, "StyleIcon:gsi"}, {36, "Loop:spl"}, {80, "CFR_Karussell:sid"}, {100, "Path01:spl"}};
  EXPECT_EQ(symbole, erwartet);
}

TEST(AnimatedRide, PathListGrowsWithTheSplines) {
  Werte w;
  w.Pfade({"Path02:spl", "PathA:spl", "Path:spl"});
  const ovl::Strukturbild bild = flatride::AnimatedRideBild(w.cfr, w.bahn, 0, 0);
  // Three names give 100 + 3 * 4 = 112 bytes, the symbols laid at 100, 104 and 108 in the order
  // given.
  EXPECT_EQ(bild.Groesse(), 112u);
  EXPECT_EQ(bild.U32An(40), 3u);
  EXPECT_EQ(bild.AktionAn(100)->text, "Path02:spl");
  EXPECT_EQ(bild.AktionAn(104)->text, "PathA:spl");
  EXPECT_EQ(bild.AktionAn(108)->text, "Path:spl");
}

TEST(AnimatedRide, AttractivenessAbove200ComparedUnsigned) {
  // The value is compared unsigned against 200, so -1 reads as 4294967295 and is written as 200,
  // like 201; 0 and 199 pass unchanged.
  for (const auto& [wert, geschrieben] : std::vector<std::pair<std::int32_t, std::uint32_t>>{
           {200, 200}, {201, 200}, {-1, 200}, {0, 0}, {199, 199}}) {
    Werte w;
    w.bahn.PeepAttraktivitaet = wert;
    EXPECT_EQ(flatride::AnimatedRideBild(w.cfr, w.bahn, 0, 0).U32An(56), geschrieben) << wert;
  }
}

TEST(AnimatedRide, IconReferenceOwnOrGame) {
  // Only these six spellings map to the game's StyleIcon; any other text, "Cfr" and "STYLE"
  // included, gets ":gsi" appended, and the empty text gives ":gsi" alone.
  for (const auto& [icon, symbol] : std::vector<std::pair<std::string, std::string>>{
           {"Style", "StyleIcon:gsi"}, {"style", "StyleIcon:gsi"}, {"CFR", "StyleIcon:gsi"}, {"cfr", "StyleIcon:gsi"},
           {"Icon", "StyleIcon:gsi"},  {"icon", "StyleIcon:gsi"},  {"Cfr", "Cfr:gsi"},       {"STYLE", "STYLE:gsi"},
           {"QBV", "QBV:gsi"},         {"", ":gsi"}}) {
    Werte w;
    w.cfr.CFRIcon = icon;
    EXPECT_EQ(flatride::AnimatedRideBild(w.cfr, w.bahn, 0, 0).AktionAn(12)->text, symbol) << icon;
  }
}

TEST(FlatrideRatingRecord, LayoutAndValues) {
  Werte w;
  // The second argument is where the record sits in the common slot, so its six leading pointers
  // aim inside the record itself: 1000 + 28 and so on.
  const ovl::Strukturbild bild = flatride::FlatrideRatingRecord(w.bahn, 1000);
  ASSERT_EQ(bild.Groesse(), 140u);
  const std::int32_t unter[] = {28, 44, 56, 80, 104, 128};
  for (int i = 0; i < 6; ++i) {
    const ovl::Feldaktion* a = bild.AktionAn(static_cast<std::uint32_t>(4 * i));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->art, Art::Zeiger);
    EXPECT_EQ(a->zielSlot, ovl::StrukturdatenCommon);
    EXPECT_EQ(a->zielOffset, 1000 + unter[i]);
  }
  // The six pointers are the record's only actions; no texts or symbols are made.
  EXPECT_EQ(bild.Aktionen().size(), 6u);
  EXPECT_EQ(bild.U32An(24), 0u);
  EXPECT_EQ(bild.U32An(28), 12u);
  EXPECT_EQ(bild.F32An(32), 60.0f);
  EXPECT_EQ(bild.F32An(36), 20.0f);
  EXPECT_EQ(bild.F32An(40), 5.0f);
  EXPECT_EQ(bild.U32An(44), 10u);
  EXPECT_EQ(bild.F32An(48), 10.0f);
  EXPECT_EQ(bild.F32An(52), 0.0f);
  struct Zeile {
    std::uint32_t offset;
    coaster::Bewertungszeile werte;
    std::uint32_t nummer;
  };
  // Three 24-byte rows: a leading 8, then Err, Int and Ueb as floats, the row number at +16 and
  // the factor at +20. Wagenanzahl's 9s appear in none of them.
  for (const Zeile& z : {Zeile{56, {3.0, 2.5, 3.0, 1.0}, 0}, Zeile{80, {0.05, 0.1, 0.1, 1.0}, 2},
                         Zeile{104, {0.5, 0.0, 0.0, 1.0}, 5}}) {
    EXPECT_EQ(bild.U32An(z.offset), 8u);
    EXPECT_EQ(bild.F32An(z.offset + 4), F(z.werte.Err));
    EXPECT_EQ(bild.F32An(z.offset + 8), F(z.werte.Int));
    EXPECT_EQ(bild.F32An(z.offset + 12), F(z.werte.Ueb));
    EXPECT_EQ(bild.U32An(z.offset + 16), z.nummer);
    EXPECT_EQ(bild.F32An(z.offset + 20), F(z.werte.Faktor));
  }
  // 128 is the last pointer target, a short tail after the three rows.
  EXPECT_EQ(bild.U32An(128), 11u);
  EXPECT_EQ(bild.F32An(132), 0.0f);
  EXPECT_EQ(bild.U32An(136), 0u);
}

}  // namespace
