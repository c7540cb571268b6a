// The flat ride's model stage on models that name one list many times, each against a valid model of the same size
// under a name of the same length, so the counter "xGueltig" (bench_feindvergleich.h) shows what the shared list
// costs beyond a valid model of its size:
// - a BoneShape whose 1000 meshes all name one vertex list of 10,000 vertices (0.6 MB on the disk; refused as
//   damaged at the second mesh's vertex pointer), against the same 1000 meshes, each with a vertex list of its own
//   of 10 vertices; copied once per mesh, the list would be written a thousand times;
// - 160 BoneShapes naming one bone list and its two matrix lists of 660 bones (support/Ridebones; 0.1 MB, refused
//   at the second shape's pointer to the bone list), against the same shapes, the further ones of one bone each;
//   copied once per shape, the lists would write 120 times the model.
#ifdef VELMONTARIS_BENCH_TESTSCHREIBER
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_feindvergleich.h"
#include "coaster/BahnDaten.h"
#include "flatride/CFRDaten.h"
#include "flatride/CFRModell.h"
#include "ovl/OvlArbeitsbereich.h"
#include "platform/StilleUi.h"
#include "shell/Main.h"
#include "support/Ridebones.h"
#include "support/Ridemodell.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t Meshes = 1000;
constexpr std::uint32_t Vertices = 10000;

// The model <name>: `Meshes` meshes of one triangle each; with `eineListe` all of them name one list of
// `Vertices` vertices, else each its own list of Vertices / Meshes.
void ModellSchreiben(const fs::path& ordner, const std::string& name, bool eineListe) {
  testhilfe::Rideangaben a;
  a.Name = name;
  a.ShapeMeshes = Meshes;
  const std::uint32_t jeMesh = eineListe ? Vertices : Vertices / Meshes;
  a.Positionen.clear();
  for (std::uint32_t i = 0; i < jeMesh; ++i)
    a.Positionen.push_back({static_cast<float>(i % 11), static_cast<float>(i % 6), static_cast<float>(i % 3)});
  a.Teilung = eineListe ? testhilfe::Meshteilung::Vertexliste : testhilfe::Meshteilung::Keine;
  a.ShapeVertices = Meshes * jeMesh;
  a.ShapeIndizes = Meshes * 3;
  testhilfe::RidemodellBauen(a).Paar.Schreiben(ordner, name);
}

std::uintmax_t Groesse(const fs::path& ordner, const std::string& name) {
  return fs::file_size(ordner / (name + ".common.ovl")) + fs::file_size(ordner / (name + ".unique.ovl"));
}

// Compares the stage on the models "Feind" and "Recht" that `schreiben(ordner, name, feind)` writes into a folder of
// their own.
template <class Schreiben>
void StufeVergleichen(benchmark::State& state, Schreiben schreiben) {
  const fs::path basis = fs::temp_directory_path() / ("velmontaris_bench_modellmeshes_" + std::to_string(::getpid()));
  fs::create_directories(basis);
  schreiben(basis, "Feind", true);
  schreiben(basis, "Recht", false);
  if (Groesse(basis, "Feind") != Groesse(basis, "Recht")) state.SkipWithError("the two models differ in size");

  plattform::StilleUi ui;
  shell::TForm1 form{ui};
  form.Optionen().TempOrdner = (basis / "Temp").string();
  form.Optionen().CFRDatenOrdner = basis.string() + "/";
  const auto cfr = std::make_unique<flatride::CFRDaten>();
  const auto bahn = std::make_unique<coaster::BahnDaten>();
  const auto ws = std::make_unique<ovl::OvlArbeitsbereich>();
  benchhilfe::FeindGueltigVergleichen(state, [&](bool feind) {
    cfr->CFRModellName = feind ? "Feind" : "Recht";
    cfr->CFRObjektName = "CFR_" + cfr->CFRModellName;
    fs::create_directories(basis / cfr->CFRObjektName);
    const std::int32_t ergebnis = flatride::CFRModellOVLErstellen(form, *cfr, *bahn, *ws);
    return feind ? ergebnis == 0 : ergebnis == 1;
  });
  std::error_code fehler;
  fs::remove_all(basis, fehler);
}

void BM_MeshesEinerVertexliste(benchmark::State& state) { StufeVergleichen(state, ModellSchreiben); }
BENCHMARK(BM_MeshesEinerVertexliste)->Unit(benchmark::kMillisecond);

void BM_ShapesEinerBoneliste(benchmark::State& state) {
  StufeVergleichen(state, [](const fs::path& ordner, const std::string& name, bool feind) {
    const testhilfe::Bonemodelle modelle = testhilfe::BonefallModelle(testhilfe::Bonefaelle().front(), name, 0);
    testhilfe::RidemodellBauen(feind ? modelle.Feind : modelle.Gueltig).Paar.Schreiben(ordner, name);
  });
}
BENCHMARK(BM_ShapesEinerBoneliste)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
