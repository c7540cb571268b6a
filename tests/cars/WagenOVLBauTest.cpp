// Whole car builds with model pairs made from the documented records: the pair comes out complete, each chosen
// model is taken over per slot, the cars refer to the taken-over visuals, and a stop in a model keeps the pair
// of an earlier build.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "WagenModellTesthilfe.h"
#include "WagenTesthilfe.h"
#include "cars/WagenOVLsErstellen.h"
#include "ovl/BahnPaarLesen.h"
#include "ovl/OvlArbeitsbereich.h"

namespace {

namespace fs = std::filesystem;

struct GanzerBau : ::testing::Test {
  wagentest::Umgebung u;
  ovl::OvlArbeitsbereich ws;
  cars::WagenDaten w = wagentest::Standardwerte("QBV_Holzwagen");

  void SetUp() override {
    u.optionen().WagenDatenOrdner = u.temp.text() + "/";
    u.optionen().TempOrdner = u.temp.text() + "/Temp";
  }
  void Modell(const std::string& name, std::vector<std::string> referenzen = {}) {
    wagentest::Wagenbauplan plan;
    plan.Name = name;
    plan.UniqueReferenzen = std::move(referenzen);
    wagentest::Bauen(plan).Paar.Schreiben(u.temp.pfad(), name);
  }
  fs::path Ausgabe() const { return u.temp.pfad() / "QBV_Holzwagen"; }
  std::string Common() const { return (Ausgabe() / "QBV_Holzwagen.common.ovl").string(); }
  std::string Unique() const { return (Ausgabe() / "QBV_Holzwagen.unique.ovl").string(); }
  bahntest::Bahnpaar Lesen() const { return bahntest::BahnpaarLesen(Common(), Unique()); }
  int Anzahl(const bahntest::Bahnpaar& p, const std::string& name) const {
    int n = 0;
    for (const auto* liste : {&p.namenCommon, &p.namenUnique})
      for (const auto& e : *liste) n += e.text == name ? 1 : 0;
    return n;
  }
};

TEST_F(GanzerBau, CarsTrainAndModelsInOnePair) {
  Modell("Koerper");
  Modell("Rad", {"Textures"});
  w.ModellnameTeilA[cars::FrontCar] = "Koerper";
  w.ModellnameTeilB[cars::FrontCar] = "Koerper";
  w.ModellnameTeilA[cars::MiddleCar] = "Koerper";
  for (auto* rad : {&w.ModellnameWheelSetFL, &w.ModellnameWheelSetFR, &w.ModellnameWheelSetRL,
                    &w.ModellnameWheelSetRR})
    (*rad)[cars::FrontCar] = "Rad";
  w.ModellnameAxleF[cars::SecondCar] = "Rad";  // a slot without a car still has its models taken over
  ASSERT_EQ(cars::WagenOVLsErstellenAuslagerung(*u.form, w, ws), 1) << ::testing::PrintToString(u.ui.Nachrichten());
  EXPECT_TRUE(u.ui.Nachrichten().empty());
  EXPECT_FALSE(fs::exists(u.temp.pfad() / "Temp"));

  const bahntest::Bahnpaar p = Lesen();
  // Part A and B of the front car are one model; the middle car's and the second slot's models count again.
  EXPECT_EQ(Anzahl(p, "Koerper:svd"), 2);
  EXPECT_EQ(Anzahl(p, "Rad:svd"), 2);
  EXPECT_EQ(Anzahl(p, "QBV_HolzwagenFrontCar:ric"), 1);
  EXPECT_EQ(Anzahl(p, "QBV_HolzwagenSecondCar:ric"), 0);
  EXPECT_EQ(Anzahl(p, "QBV_Holzwagen:rit"), 1);
  // Every Symbol of the cars and the train names a structure of the pair.
  for (const auto& s : p.symbole) {
    if (s.text.ends_with(":ric") || s.text == "Koerper:svd" || s.text == "Rad:svd") {
      EXPECT_GE(Anzahl(p, s.text), 1) << s.text;
    }
  }
  // The slot with the wheel model referred to a shared texture pair: the unique file references all three.
  ASSERT_GE(p.unique.size(), 16u);
  EXPECT_EQ(p.unique.substr(12, 4), testhilfe::Le32(3));
  // The cars and the train fill block 1 of the unique data; the models start in block 2.
  EXPECT_EQ(p.umap.Block(2, 4).Groesse, 2u * 240 + 188);
  EXPECT_GT(p.umap.Block(2, 5).Groesse, 0u);
}

TEST_F(GanzerBau, StopInAModelKeepsTheEarlierPair) {
  Modell("Koerper");
  w.ModellnameTeilA[cars::FrontCar] = "Koerper";
  ASSERT_EQ(cars::WagenOVLsErstellenAuslagerung(*u.form, w, ws), 1);
  const std::string common = testhilfe::DateiLesenBinaer(Common());
  const std::string unique = testhilfe::DateiLesenBinaer(Unique());
  ASSERT_FALSE(unique.empty());

  u.optionen().Ueberschreiben = 1;
  w.ModellnameWheelSetRR[cars::FrontCar] = "Fehlt";
  EXPECT_EQ(cars::WagenOVLsErstellenAuslagerung(*u.form, w, ws), 0);
  EXPECT_EQ(u.ui.Nachrichten().size(), 1u);
  EXPECT_EQ(testhilfe::DateiLesenBinaer(Common()), common);
  EXPECT_EQ(testhilfe::DateiLesenBinaer(Unique()), unique);
  for (int k = 1; k <= 9; ++k) {
    EXPECT_FALSE(ws.OvlSlotDatei[k].IstOffen()) << k;
  }
  // The slots are kept in memory: the stop leaves them with what was written, and no slot file on disk.
  EXPECT_GT(ws.OvlSlotDatei[9].Inhalt().size(), 240u + 188u);
  EXPECT_FALSE(fs::exists(u.temp.pfad() / "Temp/_TempOVLFile9.ovl"));
}

TEST_F(GanzerBau, SecondBuildReplacesThePair) {
  Modell("Koerper");
  w.ModellnameTeilA[cars::FrontCar] = "Koerper";
  ASSERT_EQ(cars::WagenOVLsErstellenAuslagerung(*u.form, w, ws), 1);
  w.ZugName = "Neuer Zugname";
  u.ui.ErwarteJaNein(true);
  ASSERT_EQ(cars::WagenOVLsErstellenAuslagerung(*u.form, w, ws), 1);
  const bahntest::Bahnpaar p = Lesen();
  const std::uint32_t t = p.NameAdresse("QBV_Holzwagen:rit");
  EXPECT_EQ(p.Text(p.U32(t)), "Neuer Zugname");
  EXPECT_TRUE(u.ui.SkriptLeer());
}

TEST_F(GanzerBau, DefaultFrontCarModelMustExist) {
  // The reader's default model name makes the front car used; without its pair the model reading stops.
  EXPECT_EQ(cars::WagenOVLsErstellenAuslagerung(*u.form, w, ws), 0);
  ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
  EXPECT_NE(u.ui.Nachrichten()[0].find("BeispielWagenModell"), std::string::npos) << u.ui.Nachrichten()[0];
  Modell("BeispielWagenModell");
  EXPECT_EQ(cars::WagenOVLsErstellenAuslagerung(*u.form, w, ws), 1);
}

// A shared texture that stands beside the data file but cannot be copied (a folder in its place, or a source
// that is no regular file) is reported and the build gives 0; a link in the output folder is replaced.
TEST_F(GanzerBau, AFailedTextureCopyIsReported) {
  Modell("Koerper");
  w.ModellnameTeilA[cars::FrontCar] = "Koerper";
  u.optionen().Ueberschreiben = 1;
  testhilfe::TempVerzeichnis woanders;
  u.temp.Datei("Texture.common.ovl", "tc");
  u.temp.Datei("Texture.unique.ovl", "tu");
  testhilfe::DateiSchreibenBinaer(woanders.pfad() / "fremd", "fremd");
  fs::create_directories(Ausgabe() / "Texture.unique.ovl");
  fs::create_symlink(woanders.pfad() / "fremd", Ausgabe() / "Texture.common.ovl");
  EXPECT_EQ(cars::WagenOVLsErstellenAuslagerung(*u.form, w, ws), 0);
  EXPECT_EQ(testhilfe::DateiLesenBinaer(woanders.pfad() / "fremd"), "fremd");
  EXPECT_EQ(testhilfe::DateiLesenBinaer(Ausgabe() / "Texture.common.ovl"), "tc");
  ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
  EXPECT_NE(u.ui.Nachrichten()[0].find("938"), std::string::npos);
  EXPECT_NE(u.ui.Nachrichten()[0].find("Texture.unique.ovl"), std::string::npos);

  // A FIFO as source neither blocks nor passes as missing.
  fs::remove_all(Ausgabe() / "Texture.unique.ovl");
  fs::remove(u.temp.pfad() / "Texture.unique.ovl");
  ASSERT_EQ(::mkfifo((u.temp.pfad() / "Texture.unique.ovl").c_str(), 0666), 0);
  EXPECT_EQ(cars::WagenOVLsErstellenAuslagerung(*u.form, w, ws), 0);
  ASSERT_EQ(u.ui.Nachrichten().size(), 2u);
  EXPECT_NE(u.ui.Nachrichten()[1].find("Texture.unique.ovl"), std::string::npos);
}

}  // namespace
