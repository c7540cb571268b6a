// Reading a coaster data file whose 4999 section names come in reverse order, with the alphanumeric sort on and
// off; "xLesen" is the read's time over reading the same file whole in the same run, both from the disk
// ("xLesenWarm": both from the page cache; see bench_bezug.h).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "coaster/BahnDatei.h"
#include "coaster/BahnDaten.h"
#include "platform/StilleUi.h"
#include "shell/Datendatei.h"
#include "shell/Main.h"

#include "bench_bezug.h"

namespace {

void BM_BahnDatenLesen4999NamenRueckwaerts(benchmark::State& state) {
  const std::filesystem::path ordner =
      std::filesystem::temp_directory_path() / ("velmontaris_bench_bahndaten_" + std::to_string(::getpid()));
  std::filesystem::create_directories(ordner);
  const std::filesystem::path vorher = std::filesystem::current_path();  // the read moves into the data folder
  const std::string datei = (ordner / "QBV_BahnDaten_Bench.txt").string();
  {
    std::string text = shell::DatendateiVon(shell::Datendateiart::Bahn).Dateikopf;
    text += "\r\nTrackSectionName                   ";
    for (int s = 4999; s >= 1; --s) text += "Section" + std::to_string(s) + (s > 1 ? ", " : "\r\n");
    std::ofstream(datei, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  plattform::StilleUi ui;
  ui.datei = datei;
  ui.antwort = true;
  auto form = std::make_unique<shell::TForm1>(ui);
  form->Optionen().StartVerzeichnis = ordner.string();
  form->Optionen().AlphanumSort = static_cast<std::int32_t>(state.range(0));
  auto bahn = std::make_unique<coaster::BahnDaten>();
  benchhilfe::LeseVergleich vergleich(datei);
  if (vergleich.KaltMoeglich(state)) {
    for (auto _ : state) {
      const bool gelesen = vergleich.Runde(state, [&] {
        const bool gut = coaster::QBVBahnDatenLesenAuslagerung(*form, *bahn) == 1;
        benchmark::DoNotOptimize(bahn->TrackSectionName.data());
        return gut;
      });
      if (!gelesen) {
        state.SkipWithError("the file was not read");
        break;
      }
    }
    vergleich.Zaehler(state);
  }
  state.counters["Abschnitte"] = bahn->TrackSectionAnzahl;
  state.counters["Meldungen"] = ui.nachrichten;
  std::filesystem::current_path(vorher);
  std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_BahnDatenLesen4999NamenRueckwaerts)->ArgName("AlphanumSort")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
