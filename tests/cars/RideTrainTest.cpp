// The RideTrain record as it comes out of the car pair: the six car positions, the train values and fixed
// floats at their offsets, the station priority.
#include <gtest/gtest.h>

#include "WagenOVLTesthilfe.h"
#include "WagenTesthilfe.h"

namespace {

using wagentest::Paarbau;

// The defaults already name a front-car model, so naming middle and rear gives three car positions
// with a model.
TEST(RideTrain, DefaultRecordWithFrontMiddleAndRearCars) {
  cars::WagenDaten w = wagentest::Standardwerte("QBV_Holzwagen");
  w.ModellnameTeilA[cars::MiddleCar] = "Mitte";
  w.ModellnameTeilA[cars::RearCar] = "Ende";
  Paarbau bau;
  ASSERT_TRUE(bau.Bauen(w));
  const auto& p = bau.paar;
  const std::uint32_t t = p.NameAdresse("QBV_Holzwagen:rit");
  // Three car records of 240 bytes each come before the train record, so it sits 3 * 240 = 720
  // bytes past block1Start.
  EXPECT_EQ(t, bau.block1Start + 3 * 240);
  // The block holds just those cars and the 188-byte train record, whose last word is at offset
  // 184: 720 + 188 = 908.
  EXPECT_EQ(p.umap.Block(2, 4).Groesse, 3u * 240 + 188) << "the cars and the train fill block 1 of the data slot";
  ASSERT_EQ(p.umap.Bloecke[2].size(), 5u) << "the models start in a block of their own";
  EXPECT_EQ(p.umap.Block(2, 5).Groesse, 0u);

  // Offset 0 points at the train name (the second test overrides it), offset 4 at a fixed text.
  EXPECT_EQ(p.Text(p.U32(t + 0)), "RollercoasterTrain");
  EXPECT_EQ(p.Text(p.U32(t + 4)), "ZugNameUnknowntotalegal");
  // Positions run front 8, second 12, middle 16, penultimate 20, rear 24, link 28; a position
  // without a model gets no symbol.
  const std::pair<std::uint32_t, std::string> positionen[] = {
      {8, "QBV_HolzwagenFrontCar:ric"}, {12, ""}, {16, "QBV_HolzwagenMiddleCar:ric"}, {20, ""},
      {24, "QBV_HolzwagenRearCar:ric"}, {28, ""}};
  // Each position word stays 0 with no relocation, so a car is reached only through its symbol,
  // and the next loop checks that each symbol resolves inside the pair.
  for (const auto& [o, name] : positionen) {
    EXPECT_EQ(bau.Symbol(t + o), name) << o;
    EXPECT_EQ(bau.I32(t + o), 0) << o;
    EXPECT_FALSE(p.IstRelocation(t + o)) << o;
  }
  // Every car Symbol names a RideCar of the pair.
  for (const auto& [o, name] : positionen) {
    if (!name.empty()) {
      EXPECT_NE(p.NameAdresse(name), 0u);
    }
  }

  // Offsets 32, 36 and 40 hold the minimum, maximum and preset car count, which default to 1, 15
  // and 3.
  EXPECT_EQ(bau.I32(t + 32), 1);
  EXPECT_EQ(bau.I32(t + 36), 15);
  EXPECT_EQ(bau.I32(t + 40), 3);
  // The floats as the nearest singles of the documented decimals.
  const std::pair<std::uint32_t, float> werte[] = {
      {44, 0.04f}, {48, 0.06f},  {52, 0.02f},  {56, 8.0f},   {60, 0.5f},   {64, 0.4f},   {68, 2.0f},
      {72, 1.0f},  {76, 1e-5f},  {80, 0.1f},   {84, 0.1f},   {88, 0.001f}, {96, 0.004f}, {100, 0.1f},
      {104, 0.5f}, {108, 1.0f},  {112, 2.0f},  {116, 2.0f},  {120, 0.5f},  {124, 10.0f}, {128, 0.5f},
      {132, 0.0f}, {136, 0.0f},  {144, 5.0f},  {148, 15.0f}, {152, 5.0f},  {156, 7.0f},  {160, 9.0f},
      {164, 11.0f}, {168, 0.8f}, {172, 0.32f}};
  // Exact float comparison holds because each expected value is already the single nearest its
  // decimal.
  for (const auto& [o, f] : werte) EXPECT_EQ(bau.F32(t + o), f) << o;
  // Offset 140 is the overtaking flag and 184 the station priority, both 0 by default.
  for (std::uint32_t o : {92u, 140u, 176u, 180u, 184u}) EXPECT_EQ(bau.I32(t + o), 0) << o;
  EXPECT_FALSE(p.IstRelocation(t + 184));

  // The directory entry counts one symbol per positioned car, three here.
  const auto* v = bau.Verzeichnis(t);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->loader, 4u);
  EXPECT_EQ(v->extra, 0u);
  EXPECT_EQ(v->symbole, 3u);
  EXPECT_EQ(p.Text(p.U32(v->name)), "QBV_Holzwagen:rit");
}

TEST(RideTrain, RecordValuesAndTheJetSkiValueBetweenWaterCAndD) {
  cars::WagenDaten w = wagentest::Standardwerte("QBV_W");
  w.ZugName = "Wasserzug";
  w.WagenanzahlproZugMin = -2;
  w.WagenanzahlproZugMax = 40;
  w.WagenanzahlproZugPreset = 0;
  w.UeberholenFlag = 1;
  w.KameraLookahead = 3.25;
  w.KameraLATiltfactor = 0.125;
  w.WaterUnknownA = 1.5;
  w.WaterUnknownB = 2.5;
  w.WaterUnknownC = 3.5;
  w.JetSkiUnknown = 4.5;
  w.WaterUnknownD = 5.5;
  w.WaterUnknownE = 6.5;
  w.WaterUnknownF = 7.5;
  Paarbau bau;
  ASSERT_TRUE(bau.Bauen(w));
  const std::uint32_t t = bau.paar.NameAdresse("QBV_W:rit");
  EXPECT_EQ(bau.paar.Text(bau.paar.U32(t)), "Wasserzug");
  // The car counts go in unchecked: a minimum of -2 and a preset of 0 come out as written.
  EXPECT_EQ(bau.I32(t + 32), -2);
  EXPECT_EQ(bau.I32(t + 36), 40);
  EXPECT_EQ(bau.I32(t + 40), 0);
  // Lookahead lands at 56 and the tilt factor at 104, in place of the defaults 8.0 and 0.5.
  EXPECT_EQ(bau.F32(t + 56), 3.25f);
  EXPECT_EQ(bau.F32(t + 104), 0.125f);
  const float wasser[] = {1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f};
  // JetSkiUnknown sits at 124, between WaterUnknownC at 120 and WaterUnknownD at 128, so the seven
  // values fill 112 to 136 in that order.
  for (std::uint32_t i = 0; i < 7; ++i) EXPECT_EQ(bau.F32(t + 112 + 4 * i), wasser[i]) << i;
  EXPECT_EQ(bau.I32(t + 140), 1);
  // Only the default front car has a model, so one symbol.
  EXPECT_EQ(bau.Verzeichnis(t)->symbole, 1u);
}

TEST(RideTrain, StationPriority) {
  struct Fall {
    const char* text;
    bool zeiger;
  };
  // The check for no priority is case-sensitive: empty, "none" and the lowercase German words give
  // a null word, while "None", "Keine" and any other text get a relocated pointer to that text.
  for (const Fall& f : {Fall{"", false}, Fall{"none", false}, Fall{"kein", false}, Fall{"keine", false},
                        Fall{"keiner", false}, Fall{"None", true}, Fall{"Keine", true}, Fall{"Bahnhof2", true}}) {
    cars::WagenDaten w = wagentest::Standardwerte("QBV_St");
    w.PrioritaetStationstyp = f.text;
    Paarbau bau;
    ASSERT_TRUE(bau.Bauen(w));
    const std::uint32_t t = bau.paar.NameAdresse("QBV_St:rit");
    EXPECT_EQ(bau.paar.IstRelocation(t + 184), f.zeiger) << f.text;
    if (f.zeiger)
      EXPECT_EQ(bau.paar.Text(bau.paar.U32(t + 184)), f.text);
    else
      EXPECT_EQ(bau.I32(t + 184), 0) << f.text;
  }
}

TEST(RideTrain, AllSixPositions) {
  cars::WagenDaten w = wagentest::Standardwerte("QBV_A");
  for (int p = 1; p <= 6; ++p) w.ModellnameTeilA[p] = "M" + std::to_string(p);
  Paarbau bau;
  ASSERT_TRUE(bau.Bauen(w));
  const std::uint32_t t = bau.paar.NameAdresse("QBV_A:rit");
  // Six cars precede the train record: 6 * 240 = 1440.
  EXPECT_EQ(t, bau.block1Start + 6 * 240);
  EXPECT_EQ(bau.Symbol(t + 28), "QBV_ALinkCar:ric");
  EXPECT_EQ(bau.Symbol(t + 20), "QBV_APenultimateCar:ric");
  EXPECT_EQ(bau.Verzeichnis(t)->symbole, 6u);
}

}  // namespace
