// The assistant's section lists: filling them at start-up (the hidden section table and the sorted list of
// every distinct section, entry by entry as a sorted list box takes them) and choosing the largest track type
// (Track34, 394 sections) against the full available list. The same choice walked entry by entry, one pass
// per name with removal in place, runs beside it as the baseline of the ratio. The window itself is measured
// too: creating it (its fixed lists, the section table, the menu and a new ride) and the menu's Track34 item.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assistant/Abschnittswahl.h"
#include "assistant/GUIfuerBahnen.h"
#include "assistant/TrackListe.h"
#include "coaster/BahnDaten.h"
#include "platform/StilleUi.h"
#include "platform/Steuerelemente.h"
#include "platform/Zahlen.h"
#include "shell/Main.h"

namespace {

using Namen = std::vector<std::string>;

struct Fenster {
  plattform::ListBox TrackListe{"TrackListe"};
  plattform::ListBox txtWagentypen{"txtWagentypen"};
  plattform::ListBox lstSelWagen{"lstSelWagen"};
  plattform::ListBox txtStreckensektionen{"txtStreckensektionen"};
  plattform::ListBox lstSelSektionen{"lstSelSektionen"};
  plattform::ListBox lstStreckensektionskosten{"lstStreckensektionskosten"};
  plattform::ListBox lstZusatzTrackListe{"lstZusatzTrackListe"};
  plattform::ListBox SelZusatzTrackListe{"SelZusatzTrackListe"};
  plattform::StilleUi ui;

  void Fuellen() {
    TrackListe.Items = assistant::TrackListe::Spiel().Eintraege();
    txtStreckensektionen.Clear();
    for (const std::string& name : assistant::TrackListe::Spiel().VerschiedeneSektionen()) {
      assistant::AlphabetischEinsortieren(txtStreckensektionen, name);
    }
  }
  assistant::Listen Listen() {
    return {txtWagentypen,       lstSelWagen,         txtStreckensektionen, lstSelSektionen,
            lstStreckensektionskosten, lstZusatzTrackListe, SelZusatzTrackListe};
  }
};

const assistant::TrackBlock& Track34() {
  for (const assistant::TrackBlock& block : assistant::TrackListe::Spiel().Bloecke()) {
    if (block.Name == "Track34") return block;
  }
  return assistant::TrackListe::Spiel().Bloecke().front();
}

void BM_ListenBeimStart(benchmark::State& state) {
  for (auto _ : state) {
    Fenster fenster;
    fenster.Fuellen();
    benchmark::DoNotOptimize(fenster.txtStreckensektionen.Items.data());
  }
}
BENCHMARK(BM_ListenBeimStart)->Unit(benchmark::kMicrosecond);

void BM_Track34Waehlen(benchmark::State& state) {
  Fenster fenster;
  fenster.Fuellen();
  const Namen voll = fenster.txtStreckensektionen.Items;
  assistant::Abschnittswahl wahl(fenster.Listen(), fenster.ui, fenster.TrackListe.Items);
  const assistant::TrackBlock& block = Track34();
  for (auto _ : state) {
    state.PauseTiming();
    fenster.txtStreckensektionen.Items = voll;
    fenster.lstSelSektionen.Clear();
    fenster.lstStreckensektionskosten.Clear();
    state.ResumeTiming();
    wahl.SelectTrackSection(block.First, block.End);
  }
  if (fenster.lstSelSektionen.Items.size() != 394) state.SkipWithError("Track34 did not give 394 sections");
}
BENCHMARK(BM_Track34Waehlen)->Unit(benchmark::kMicrosecond);

void BM_Track34WaehlenSchrittweise(benchmark::State& state) {
  Fenster fenster;
  fenster.Fuellen();
  const Namen voll = fenster.txtStreckensektionen.Items;
  const assistant::TrackBlock& block = Track34();
  const Namen& tabelle = fenster.TrackListe.Items;
  for (auto _ : state) {
    state.PauseTiming();
    Namen verfuegbar = voll;
    Namen gewaehlt;
    Namen kosten;
    state.ResumeTiming();
    for (int i = block.First; i < block.End; ++i) {
      const std::string& n = tabelle[static_cast<std::size_t>(i)];
      for (std::size_t j = 0; j < verfuegbar.size(); ++j) {
        if (verfuegbar[j] != n) continue;
        gewaehlt.push_back(n);
        kosten.push_back("10");
        verfuegbar.erase(verfuegbar.begin() + static_cast<std::ptrdiff_t>(j));
      }
    }
    benchmark::DoNotOptimize(gewaehlt.data());
  }
}
BENCHMARK(BM_Track34WaehlenSchrittweise)->Unit(benchmark::kMicrosecond);

// The main window the assistant needs, in a folder of its own (a new ride runs the main window's restart,
// which clears the temp folder below the start folder).
struct Hauptfenster {
  Hauptfenster()
      : ordner(std::filesystem::temp_directory_path() /
               ("velmontaris_bench_assistent_" + std::to_string(::getpid()))),
        vorher(std::filesystem::current_path()) {
    std::filesystem::create_directories(ordner);
    std::filesystem::current_path(ordner);
    form1 = std::make_unique<shell::TForm1>(ui);
  }
  ~Hauptfenster() {
    form1.reset();
    std::filesystem::current_path(vorher);
    std::filesystem::remove_all(ordner);
  }
  std::filesystem::path ordner;
  std::filesystem::path vorher;
  plattform::StilleUi ui;
  std::unique_ptr<shell::TForm1> form1;
  coaster::BahnDaten bahn;
  plattform::Zahlenformat zahlen;
};

void BM_FensterBeimStart(benchmark::State& state) {
  Hauptfenster haupt;
  for (auto _ : state) {
    assistant::TForm4 fenster(*haupt.form1, haupt.bahn, haupt.zahlen);
    benchmark::DoNotOptimize(fenster.txtStreckensektionen.Items.data());
  }
}
BENCHMARK(BM_FensterBeimStart)->Unit(benchmark::kMicrosecond);

void BM_Track34ImFenster(benchmark::State& state) {
  Hauptfenster haupt;
  assistant::TForm4 fenster(*haupt.form1, haupt.bahn, haupt.zahlen);
  fenster.lstSelSektionenMouseUp(plattform::Maustaste::Rechts);  // every section available
  const Namen voll = fenster.txtStreckensektionen.Items;
  plattform::MenuItem* track34 = fenster.PopupMenu1.Items.Finden("Track241");
  if (track34 == nullptr) {
    state.SkipWithError("the menu has no item Track241");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    fenster.txtStreckensektionen.Items = voll;
    fenster.lstSelSektionen.Clear();
    fenster.lstStreckensektionskosten.Clear();
    state.ResumeTiming();
    track34->Click();
  }
  if (fenster.lstSelSektionen.Items.size() != 394) state.SkipWithError("Track34 did not give 394 sections");
}
BENCHMARK(BM_Track34ImFenster)->Unit(benchmark::kMicrosecond);

}  // namespace
