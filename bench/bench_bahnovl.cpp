// A full ride build (TrackedRide, lists, rating record, default splines, built-in icon, fix-up, sort, assembly,
// cleanup) for a coaster with 4999 track section names.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "coaster/BahnDaten.h"
#include "ovl/BahnOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "platform/StilleUi.h"
#include "shell/Main.h"

namespace {

// Builds the ride data once, outside the timing: three car types in slots 1 to 3 and 4999 section
// names "Section1" to "Section4999" in slots 1 to 4999, so slot 0 of both name arrays stays unused
// and the counts match the highest slot filled.
coaster::BahnDaten GrosseBahn() {
  coaster::BahnDaten b;
  b.BahnKategorie = 3;
  b.WagentypAnzahl = 3;
  b.WagentypName[1] = "JuniorLadybird";
  b.WagentypName[2] = "WildMouse";
  b.WagentypName[3] = "LIMCoaster";
  b.TrackSectionAnzahl = 4999;
  for (int k = 1; k <= 4999; ++k) b.TrackSectionName[static_cast<std::size_t>(k)] = "Section" + std::to_string(k);
  b.Einheitenfaktor = 1.0;
  b.BahnInternName = "QBV_Bench";
  b.BahnName = "Bench Ride";
  b.BahnDescription = "A ride with many sections";
  b.BahnIcon = "QBV";
  b.TrackTyp = "Track8";
  b.Stationstyp = "standard";
  // Each rating row gets the factor 1.0 so that no row's factor stays at its default.
  for (auto& zeile : b.Bewertung) zeile.Faktor = 1.0;
  return b;
}

void BM_BahnOVLsErstellen4999Sektionen(benchmark::State& state) {
  const std::filesystem::path ordner =
      std::filesystem::temp_directory_path() / ("velmontaris_bench_bahnovl_" + std::to_string(::getpid()));
  std::filesystem::create_directories(ordner);
  plattform::StilleUi ui;
  ui.antwort = true;
  shell::TForm1 form(ui);
  // The data and temp folders lie in a per-process folder below the system temp directory, removed
  // after the loop; overwriting is on so that each iteration can write the same output again.
  form.Optionen().BahnDatenOrdner = ordner.string() + "/";
  form.Optionen().TempOrdner = ordner.string() + "/Temp";
  form.Optionen().Ueberschreiben = 1;
  form.Optionen().AddOns = 1;
  const coaster::BahnDaten bahn = GrosseBahn();
  // One workspace is made outside the loop and reused by every build.
  auto ws = std::make_unique<ovl::OvlArbeitsbereich>();
  for (auto _ : state) {
    // The silent UI's message count is never reset, so the first message, or any result other than
    // 1, ends the loop with an error.
    if (ovl::BahnOVLsErstellenAuslagerung(form, bahn, *ws) != 1 || ui.nachrichten != 0) {
      state.SkipWithError("build failed");
      break;
    }
  }
  state.counters["sections"] = 4999;
  std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_BahnOVLsErstellen4999Sektionen)->Unit(benchmark::kMillisecond);

}  // namespace
