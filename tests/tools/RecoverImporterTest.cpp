// The model recovery on pairs in the layouts the modelling tool writes (the model pairs of the builders' tests):
// none of them names a mesh, a list or a plane twice or passes the run's budget, so each is recovered, with a
// model text for every shape and a bitmap for every frame that lies inside the pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/Modellpaar.h"
#include "support/Ridemodell.h"
#include "RecoverLauf.h"

namespace {

namespace fs = std::filesystem;

struct Importerfall {
  const char* name;
  std::function<testhilfe::Modellpaar()> paar;
  std::vector<std::string> dateien;  // what the output folder holds afterwards
};
void PrintTo(const Importerfall& fall, std::ostream* aus) { *aus << fall.name; }

testhilfe::Rideangaben Boned() {
  testhilfe::Rideangaben a;
  a.SupportMeshes = 1;  // listed first, the one mesh the shape's count names
  a.ShapeBones = 3;
  a.Texturen = {{8, 8, true}, {16, 16, false}};
  return a;
}

const std::vector<Importerfall> Faelle = {
    {"TrackModel", [] { return testhilfe::VollstaendigesSchienenmodell("Kurve", 40).Paar; }, {"KurveShape.modxml"}},
    {"TrackModelWithSupportMesh", [] { return testhilfe::SupportSchienenmodell("Kurve").Paar; },
     {"KurveShape.modxml"}},
    {"TrackModelSoaked",
     [] { return testhilfe::ErweiterungsSchienenmodell("Kurve", testhilfe::Visualerweiterung::Soaked).Paar; },
     {"KurveShape.modxml"}},
    {"FlatRideModel", [] { return testhilfe::RidemodellBauen(testhilfe::Rideangaben{}).Paar; },
     {"KarussellShape.modxml", "Tex0.bmp"}},
    {"FlatRideModelBonedWithTwoTextures", [] { return testhilfe::RidemodellBauen(Boned()).Paar; },
     {"KarussellShape.modxml", "Tex0-Alpha.bmp", "Tex0.bmp", "Tex1.bmp"}},
};

class RecoverImporter : public ::testing::TestWithParam<Importerfall>, protected testhilfe::RecoverLauf {};

TEST_P(RecoverImporter, AModelOfTheModellingToolIsRecovered) {
  GetParam().paar().Schreiben(dir.pfad(), "Modell");
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Modell.common.ovl", true),
            std::vector<std::string>{"Recovery of MODXML data and/or textures finished."});
  std::vector<std::string> dateien;
  for (const auto& e : fs::directory_iterator(dir.pfad() / "Modell")) dateien.push_back(e.path().filename().string());
  std::sort(dateien.begin(), dateien.end());
  EXPECT_EQ(dateien, GetParam().dateien);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RecoverImporter, ::testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
