// Reading a coaster data file whose 4999 section names come in reverse order, with the alphanumeric sort on and
// off; "xLesen" is the read's time over reading the same file whole in the same run.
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
  benchhilfe::Stoppuhr uhr;
  for (auto _ : state) {
    uhr.Start();
    if (coaster::QBVBahnDatenLesenAuslagerung(*form, *bahn) != 1) {
      state.SkipWithError("the file was not read");
      break;
    }
    benchmark::DoNotOptimize(bahn->TrackSectionName.data());
    uhr.Stopp();
  }
  state.counters["xLesen"] = uhr.Mittel() / benchhilfe::GanzLesenSekunden(datei);
  state.counters["Abschnitte"] = bahn->TrackSectionAnzahl;
  state.counters["Meldungen"] = ui.nachrichten;
  std::filesystem::current_path(vorher);
  std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_BahnDatenLesen4999NamenRueckwaerts)->ArgName("AlphanumSort")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
