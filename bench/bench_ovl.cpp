// The OVL writer at the size of a large build: 50000 string declarations in the data (49998 different texts
// and two repeats; with the structure's name 49999 texts are stored, one below the capacity) and 200000
// pointers in all, from the reset to the finished pair; and the reader core on that pair.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlLeser.h"
#include "ovl/OvlPaar.h"
#include "platform/StilleUi.h"

namespace {

struct Ordner {
  Ordner() {
    std::random_device zufall;
    pfad = std::filesystem::temp_directory_path() / ("velmontaris-bench-" + std::to_string(zufall()));
    std::filesystem::create_directories(pfad);
  }
  ~Ordner() { std::filesystem::remove_all(pfad); }
  std::filesystem::path pfad;
};

constexpr int Texte = 49998;  // different texts; with the structure name 49999 stored, one below the capacity
constexpr int Deklarationen = 50000;
constexpr int Pointer = 200000;

bool PaarBauen(ovl::OvlArbeitsbereich& ws, const shell::Programmoptionen& opt, plattform::Ui& ui,
               const ovl::OvlPaarBeschreibung& paar) {
  using namespace ovl;
  if (!ArbeitsbereichZuruecksetzen(ws, opt, ui) || !BlockOeffnen(ws, StrukturdatenCommon)) return false;
  std::int32_t start = 0;
  // Four pointers: the name, the name entry's data pointer, the directory entry's data and name pointers.
  if (!StrukturAnlegen(ws, OvlDatei::Unique, 0, std::string("bench:trr"), 0, true, start)) return false;
  for (int i = 0; i < Deklarationen; ++i)
    if (!DeklarationFeldAnlegen(ws, "BenchText" + std::to_string(i % Texte) + ":tks", StrukturdatenUnique))
      return false;
  const int rest = Pointer - 4 - Deklarationen;
  for (int i = 0; i < rest; ++i) {
    // Two thirds from the common data into the unique data, one third back.
    const bool common = i % 3 != 2;
    const int feld = common ? StrukturdatenCommon : StrukturdatenUnique;
    const int ziel = common ? StrukturdatenUnique : StrukturdatenCommon;
    if (!PointerFeldAnlegen(ws, ziel, 4 * (i % 1000), feld)) return false;
  }
  return ws.PointerAnzahl == Pointer && OvlPaarFertigstellen(ws, paar);
}

ovl::OvlPaarBeschreibung Beschreibung(const Ordner& ordner) {
  ovl::OvlPaarBeschreibung paar;
  paar.CommonPfad = (ordner.pfad / "Bench.common.ovl").string();
  paar.UniquePfad = (ordner.pfad / "Bench.unique.ovl").string();
  paar.Loader = ovl::BahnLoaderTabelle();
  paar.Trailer = true;
  return paar;
}

void BM_OvlPaarSchreiben(benchmark::State& state) {
  Ordner ordner;
  plattform::StilleUi ui;
  shell::Programmoptionen opt;
  opt.TempOrdner = ordner.pfad.string();
  ovl::OvlArbeitsbereich ws;
  const ovl::OvlPaarBeschreibung paar = Beschreibung(ordner);
  for (auto _ : state) {
    if (!PaarBauen(ws, opt, ui, paar) || ui.nachrichten != 0) {
      state.SkipWithError("the pair was not built");
      break;
    }
  }
  state.counters["pointers"] = static_cast<double>(ws.PointerAnzahl);
  state.counters["texts"] = static_cast<double>(ws.DeklarationAnzahl);
}
BENCHMARK(BM_OvlPaarSchreiben)->Unit(benchmark::kMillisecond);

void BM_OvlPaarEinlesen(benchmark::State& state) {
  Ordner ordner;
  plattform::StilleUi ui;
  shell::Programmoptionen opt;
  opt.TempOrdner = ordner.pfad.string();
  ovl::OvlArbeitsbereich ws;
  const ovl::OvlPaarBeschreibung paar = Beschreibung(ordner);
  if (!PaarBauen(ws, opt, ui, paar)) {
    state.SkipWithError("the pair was not built");
    return;
  }
  for (auto _ : state) {
    ovl::OvlGelesenesPaar gelesen;
    const ovl::OvlLeseStatus status = ovl::OvlPaarEinlesen(paar.CommonPfad, paar.UniquePfad,
                                                           ovl::OvlHilfsdateiPfad(opt.TempOrdner), 250, gelesen);
    if (!status.Ok() || gelesen.Stringtabelle.Anzahl() != Texte + 1) {
      state.SkipWithError("the pair was not read");
      break;
    }
    benchmark::DoNotOptimize(gelesen.Namensliste.begin());
  }
}
BENCHMARK(BM_OvlPaarEinlesen)->Unit(benchmark::kMillisecond);

}  // namespace
