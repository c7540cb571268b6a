// The track pair (second phase of the track build) for a track type of 4000 sections, each with a model pair of
// two splines: 4000 model pairs read again, 4000 SceneryItems and TrackSections, 8000 splines copied, fix-up,
// sort of both name directories, assembly and clean-up. (At 45 pointers per section of this kind, 4999 sections
// would pass the workspace's 220000 pointers and stop with message 932.)
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "coaster/BahnDaten.h"
#include "ovl/OvlArbeitsbereich.h"
#include "platform/Dateien.h"
#include "platform/StilleUi.h"
#include "shell/Main.h"
#include "shell/GemeinsameWerte.h"
#include "track/SchienenDaten.h"
#include "track/SchienenOVLsErstellen.h"

#include "bench_schienenmodell.h"

namespace {

void BM_Schienenpaar4000Sektionen(benchmark::State& state) {
  const std::filesystem::path basis =
      std::filesystem::temp_directory_path() / ("velmontaris_bench_schienenovl_" + std::to_string(::getpid()));
  const std::string ordner = (basis / "daten").string() + "/";
  std::filesystem::create_directories(basis / "daten" / "TrackQBV_Bench");
  plattform::StilleUi ui;
  ui.antwort = true;
  shell::TForm1 form(ui);
  form.Optionen().SchienenDatenOrdner = ordner;
  form.Optionen().TempOrdner = (basis / "Temp").string();
  form.Optionen().Ueberschreiben = 1;
  auto schienen = std::make_unique<track::SchienenDaten>();
  schienen->SchienenOVLName = "TrackQBV_Bench";
  schienen->TrackSound = "Steel";
  auto bahn = std::make_unique<coaster::BahnDaten>();
  bahn->TrackSectionAnzahl = 4000;
  for (int k = 1; k <= 4000; ++k) {
    const std::string name = "Section" + std::to_string(k);
    bahn->TrackSectionName[static_cast<std::size_t>(k)] = name;
    schienen->TrackSectionTabelle.ObjektFlags[static_cast<std::size_t>(k)] = track::ObjektFlagsWert;
    benchhilfe::ModellSchreiben(ordner, name);
  }
  shell::GemeinsameWerte gemeinsam;
  gemeinsam.SIDSceneryType = 18;
  auto ws = std::make_unique<ovl::OvlArbeitsbereich>();
  for (auto _ : state) {
    std::filesystem::create_directories(basis / "Temp");
    if (track::SchienenpaarErstellen(form, *schienen, *bahn, gemeinsam, *ws) != 1 || ui.nachrichten != 0) {
      state.SkipWithError("build failed");
      break;
    }
  }
  state.counters["sections"] = 4000;
  std::filesystem::remove_all(basis);
}
BENCHMARK(BM_Schienenpaar4000Sektionen)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
