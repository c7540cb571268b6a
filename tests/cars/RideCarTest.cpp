// The RideCar records as they come out of the car pair: every field at its documented offset, the seat lists in
// blocks of their own, the visual references as Symbols, the swing flag.
#include <gtest/gtest.h>

#include "WagenOVLTesthilfe.h"
#include "WagenTesthilfe.h"

namespace {

using wagentest::Paarbau;

// A front car with every name given and no value at its default.
cars::WagenDaten VollerWagen() {
  // Every model name and value is set on the front car, away from its default, so each offset
  // shows which field landed there.
  cars::WagenDaten w = wagentest::Standardwerte("QBV_Holzwagen");
  const int p = cars::FrontCar;
  w.ModellnameTeilA[p] = "Koerper";
  w.ModellnameTeilB[p] = "Buegel";
  w.ModellnameWheelSetFL[p] = "RadVL";
  w.ModellnameWheelSetFR[p] = "RadVR";
  w.ModellnameWheelSetRL[p] = "RadHL";
  w.ModellnameWheelSetRR[p] = "RadHR";
  w.ModellnameAxleF[p] = "AchseV";
  w.ModellnameAxleR[p] = "AchseH";
  wagentest::Sitze(w, p, {11, 12, 13});
  w.TraegheitTeilA[p] = 250.5;
  w.TraegheitTeilB[p] = 30.25;
  w.BewegungsachsenTyp[p] = 2;
  w.BewegungsachsenStabilitaet[p] = 3.5;
  w.BewegungsachsenSchwung[p] = 0.2;
  w.BewegungsachsenUnknown[p] = 0.0;
  w.BewegungsachsenAnschlag[p] = 45.0;
  w.Seitenschwankung[p] = 0.125;
  w.Hoehenschwankung[p] = 0.75;
  // The twelve animation fields get 1 to 12 in the listed order. The record must show them at
  // offsets 76 to 120 in that same order.
  std::int32_t nr = 1;
  for (auto* anim : {&w.AnimNrFeatureStart, &w.AnimNrFeatureLoop, &w.AnimNrFeatureStop, &w.AnimNrFeatureIdle,
                     &w.AnimNrRestraintOpening, &w.AnimNrRestraintOpenedIdle, &w.AnimNrRestraintClosing,
                     &w.AnimNrRestraintClosedIdle, &w.AnimNrDoorOpening, &w.AnimNrDoorOpenedIdle,
                     &w.AnimNrDoorClosing, &w.AnimNrDoorClosedIdle})
    (*anim)[p] = nr++;
  w.BogieTypF[p] = 1;
  w.BogieTypR[p] = 2;
  return w;
}

// The parameter is the AddOns option, 0 or 1.
class RideCarAddOns : public ::testing::TestWithParam<int> {};

TEST_P(RideCarAddOns, EveryFieldOfAFullCar) {
  Paarbau bau;
  bau.opt.AddOns = GetParam();
  // The car record is expected at the start of the first block of the unique file.
  ASSERT_TRUE(bau.Bauen(VollerWagen()));
  const auto& p = bau.paar;
  const std::uint32_t r = p.NameAdresse("QBV_HolzwagenFrontCar:ric");
  EXPECT_EQ(r, bau.block1Start);

  EXPECT_EQ(p.Text(p.U32(r + 0)), "QBV_HolzwagenFrontCar");
  EXPECT_EQ(p.Text(p.U32(r + 4)), "WagenNameUnknown2totalegal");
  // The two name pointers are relocations, while the model fields further on are Symbols.
  EXPECT_TRUE(p.IstRelocation(r + 0));
  EXPECT_TRUE(p.IstRelocation(r + 4));
  EXPECT_EQ(bau.I32(r + 8), 11);
  EXPECT_EQ(bau.Symbol(r + 12), "Koerper:svd");
  EXPECT_EQ(bau.F32(r + 16), 250.5f);
  EXPECT_EQ(bau.Symbol(r + 20), "Buegel:svd");
  EXPECT_EQ(bau.I32(r + 24), 2);
  EXPECT_EQ(bau.F32(r + 28), 30.25f);
  EXPECT_EQ(bau.F32(r + 32), 3.5f);
  EXPECT_EQ(bau.I32(r + 36), 0);
  EXPECT_EQ(bau.F32(r + 40), -1.0f);
  EXPECT_EQ(bau.F32(r + 44), 0.2f);
  EXPECT_EQ(bau.I32(r + 48), 0);
  EXPECT_EQ(bau.F32(r + 52), 0.0f);
  EXPECT_EQ(bau.F32(r + 56), 45.0f);
  EXPECT_EQ(bau.I32(r + 60), 1);
  EXPECT_EQ(bau.F32(r + 64), 0.125f);
  EXPECT_EQ(bau.F32(r + 68), 0.75f);
  EXPECT_EQ(bau.F32(r + 72), 0.125f) << "the side swing is repeated, not the height swing";
  // 76 + 4 × i holds animation number i + 1.
  for (std::uint32_t i = 0; i < 12; ++i) EXPECT_EQ(bau.I32(r + 76 + 4 * i), static_cast<std::int32_t>(i + 1)) << i;
  // The eight words from 124 to 152 are all -1.
  for (std::uint32_t o = 124; o < 156; o += 4) EXPECT_EQ(bau.I32(r + o), -1) << o;
  EXPECT_EQ(bau.I32(r + 156), GetParam() == 1 ? 35 : 27);

  // The seat list: a block of file type 4 of its own in the common file, all three seats, no count.
  EXPECT_TRUE(p.IstRelocation(r + 160));
  const ovl::OvlBlockEintrag sitze = p.cmap.Block(4, 1);
  EXPECT_EQ(p.U32(r + 160), sitze.Start);
  // 12 bytes hold three 4-byte seats with no count word in front.
  EXPECT_EQ(sitze.Groesse, 12u);
  EXPECT_EQ(bau.I32(sitze.Start), 11);
  EXPECT_EQ(bau.I32(sitze.Start + 4), 12);
  EXPECT_EQ(bau.I32(sitze.Start + 8), 13);

  // The right wheel is written before the left, both front and rear.
  const std::pair<std::uint32_t, std::string> raeder[] = {{164, "RadVR:svd"}, {172, "RadVL:svd"},
                                                          {180, "RadHR:svd"}, {188, "RadHL:svd"},
                                                          {196, "AchseV:svd"}, {200, "AchseH:svd"}};
  // These fields are named only by a Symbol: they hold 0 in the file and carry no relocation.
  for (const auto& [o, name] : raeder) {
    EXPECT_EQ(bau.Symbol(r + o), name) << o;
    EXPECT_EQ(bau.I32(r + o), 0) << o;
    EXPECT_FALSE(p.IstRelocation(r + o)) << o;
  }
  for (std::uint32_t o : {168u, 176u, 184u, 192u}) EXPECT_EQ(bau.I32(r + o), 0) << o;
  EXPECT_EQ(bau.I32(r + 204), 1);
  EXPECT_EQ(bau.I32(r + 208), 2);
  EXPECT_EQ(bau.I32(r + 212), 0);
  EXPECT_EQ(bau.F32(r + 216), -1.0f);
  EXPECT_EQ(bau.I32(r + 220), -1);
  // The four floats from 224 to 236 are all -1.
  for (std::uint32_t o = 224; o < 240; o += 4) EXPECT_EQ(bau.F32(r + o), -1.0f) << o;

  // Directory entry: loader 3, no extra data, eight Symbols, pointing at its name entry.
  const auto* v = bau.Verzeichnis(r);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->loader, 3u);
  EXPECT_EQ(v->extra, 0u);
  EXPECT_EQ(v->symbole, 8u);
  EXPECT_EQ(p.Text(p.U32(v->name)), "QBV_HolzwagenFrontCar:ric");
  EXPECT_EQ(p.U32(v->name + 8), 1u);
  // Every Symbol whose field lies inside the 240-byte record must point at this record's directory
  // entry.
  for (const auto& s : p.symbole) {
    if (s.feld >= r && s.feld < r + 240) {
      EXPECT_EQ(s.verzeichnis, v->adresse);
    }
  }
}
INSTANTIATE_TEST_SUITE_P(AddOns, RideCarAddOns, ::testing::Values(0, 1));

TEST(RideCar, SingleSeatCarHasNoSeatListAndOnlyItsBody) {
  Paarbau bau;
  bau.opt.AddOns = 1;
  ASSERT_TRUE(bau.Bauen(wagentest::Standardwerte("QBV_Holzwagen")));
  const auto& p = bau.paar;
  const std::uint32_t r = p.NameAdresse("QBV_HolzwagenFrontCar:ric");
  // The default car has the one seat 11, so offset 8 gives 11 and no seat list is written.
  EXPECT_EQ(bau.I32(r + 8), 11);
  EXPECT_EQ(bau.Symbol(r + 12), "BeispielWagenModell:svd");
  EXPECT_EQ(bau.I32(r + 156), 0);
  EXPECT_EQ(bau.I32(r + 160), 0);
  EXPECT_FALSE(p.IstRelocation(r + 160));
  // Part B, the wheels and the axles are unnamed, so these fields hold 0 and have no Symbol.
  for (std::uint32_t o : {20u, 164u, 172u, 180u, 188u, 196u, 200u}) {
    EXPECT_EQ(bau.I32(r + o), 0) << o;
    EXPECT_EQ(bau.Symbol(r + o), "") << o;
  }
  // The part-B float at 28 reads -1 when part B is absent.
  EXPECT_EQ(bau.F32(r + 28), -1.0f);
  EXPECT_EQ(bau.I32(r + 60), 0);
  for (std::uint32_t o = 76; o <= 120; o += 4) EXPECT_EQ(bau.I32(r + o), -1) << o;
  // Only the body has a Symbol.
  EXPECT_EQ(bau.Verzeichnis(r)->symbole, 1u);
  // Only the empty block the models would start in.
  ASSERT_EQ(p.cmap.Bloecke[4].size(), 1u);
  EXPECT_EQ(p.cmap.Block(4, 1).Groesse, 0u);
}

TEST(RideCar, UsedSlotsOnlyInSlotOrderEachSeatListInItsOwnBlock) {
  cars::WagenDaten w = wagentest::Standardwerte("QBV_Zug");
  w.ModellnameTeilA[cars::MiddleCar] = "Mitte";
  // A slot without part A produces no car record, even with a wheel name.
  w.ModellnameWheelSetFL[cars::SecondCar] = "NurRad";  // no part A: no car
  wagentest::Sitze(w, cars::FrontCar, {1, 2});
  wagentest::Sitze(w, cars::MiddleCar, {7, 8, 9, 10});
  Paarbau bau;
  ASSERT_TRUE(bau.Bauen(w));
  const auto& p = bau.paar;
  const std::uint32_t front = p.NameAdresse("QBV_ZugFrontCar:ric");
  const std::uint32_t mitte = p.NameAdresse("QBV_ZugMiddleCar:ric");
  EXPECT_EQ(front, bau.block1Start);
  // Car records are 240 bytes each, one after another in slot order. The train record follows at
  // +480.
  EXPECT_EQ(mitte, bau.block1Start + 240);
  EXPECT_EQ(p.NameAdresse("QBV_Zug:rit"), bau.block1Start + 480);
  int autos = 0;
  for (const auto& n : p.namenUnique) autos += n.text.ends_with(":ric") ? 1 : 0;
  EXPECT_EQ(autos, 2);
  EXPECT_EQ(p.Text(p.U32(mitte)), "QBV_ZugMiddleCar");

  const ovl::OvlBlockEintrag b1 = p.cmap.Block(4, 1), b2 = p.cmap.Block(4, 2);
  EXPECT_EQ(p.U32(front + 160), b1.Start);
  EXPECT_EQ(p.U32(mitte + 160), b2.Start);
  // The two seats take 8 bytes and the four seats 16. Each car gets its own type-4 block.
  EXPECT_EQ(b1.Groesse, 8u);
  EXPECT_EQ(b2.Groesse, 16u);
  EXPECT_EQ(bau.I32(b2.Start), 7);
  EXPECT_EQ(bau.I32(b2.Start + 12), 10);
  EXPECT_EQ(bau.I32(mitte + 8), 7);
  ASSERT_EQ(p.cmap.Bloecke[4].size(), 3u);  // the third is where the models start
  EXPECT_EQ(p.cmap.Block(4, 3).Groesse, 0u);
}

TEST(RideCar, SwingFlag) {
  struct Fall {
    double seite, hoehe;
    std::int32_t flag;
  };
  // The flag is 1 when either swing is nonzero; a negative side swing counts.
  for (const Fall& f : {Fall{0.0, 0.0, 0}, Fall{-0.5, 0.0, 1}, Fall{0.0, 0.25, 1}}) {
    cars::WagenDaten w = wagentest::Standardwerte("QBV_S");
    w.Seitenschwankung[1] = f.seite;
    w.Hoehenschwankung[1] = f.hoehe;
    Paarbau bau;
    ASSERT_TRUE(bau.Bauen(w));
    const std::uint32_t r = bau.paar.NameAdresse("QBV_SFrontCar:ric");
    EXPECT_EQ(bau.I32(r + 60), f.flag) << f.seite << " " << f.hoehe;
    EXPECT_EQ(bau.F32(r + 64), static_cast<float>(f.seite));
    EXPECT_EQ(bau.F32(r + 68), static_cast<float>(f.hoehe));
    // The float at 72 repeats the side swing, as in the full-car test.
    EXPECT_EQ(bau.F32(r + 72), static_cast<float>(f.seite));
  }
}

TEST(RideCar, PartBEqualToPartAStillGetsItsOwnSymbol) {
  cars::WagenDaten w = wagentest::Standardwerte("QBV_S");
  w.ModellnameTeilB[1] = w.ModellnameTeilA[1];
  Paarbau bau;
  ASSERT_TRUE(bau.Bauen(w));
  const std::uint32_t r = bau.paar.NameAdresse("QBV_SFrontCar:ric");
  EXPECT_EQ(bau.Symbol(r + 12), "BeispielWagenModell:svd");
  EXPECT_EQ(bau.Symbol(r + 20), "BeispielWagenModell:svd");
  // A repeated model name still gets its own Symbol, which makes two.
  EXPECT_EQ(bau.Verzeichnis(r)->symbole, 2u);
}

}  // namespace
