// The spline copies of the coaster build (from its PeepPathSpline pair) and of the car build (from a car model) on
// files whose splines claim more than they hold, each against a valid file of the same size on the same road:
// the same names, each naming a record of its own, the records side by side in the same hole. The hostile file
// is refused (156, 197) when a spline would take bytes a second time; the counter "xGueltig" is its time over the
// valid file's, near or below 1 when the claim costs no more than the bytes it comes in.
//   - Peep (bahntest::PeepFeindfaelle): a path spline, ten path splines and 4999 path splines naming the loop
//     spline's record; eleven records of their own sharing their arrays; the data asking for the loop spline
//     again as a path spline; a record's lengths and segment data lying on its nodes (records of 4 MiB, the 4999
//     splines' of 420 KiB).
//   - Car (wagentest::WagenFeindfaelle): two and ten spline entries naming one record; ten records sharing their
//     arrays; a record's lengths and segment data lying on its nodes (4 MiB).
#ifdef VELMONTARIS_BENCH_TESTSCHREIBER
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_feindvergleich.h"
#include "cars/WagenOVLsErstellen.h"
#include "cars/WagenSplinemodell.h"
#include "coaster/BahnDaten.h"
#include "ovl/BahnOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/SplineTestpaar.h"
#include "platform/StilleUi.h"
#include "shell/Main.h"

namespace {

namespace fs = std::filesystem;

struct Ordner {
  Ordner() {
    char muster[] = "/tmp/bench_splines_XXXXXX";
    if (::mkdtemp(muster) != nullptr) pfad = muster;
    for (const char* teil : {"/Feind", "/Gueltig", "/Start"}) fs::create_directories(pfad + teil);
  }
  ~Ordner() {
    std::error_code fehler;
    fs::remove_all(pfad, fehler);
  }
  std::string pfad;
};

// ---- The coaster build's peep splines

// The whole ride build with the peep-loop spline "L" and the path splines `pfade`; true when it ended as it must:
// the hostile pair refused with one message, the valid one built without any.
bool Peepbau(const Ordner& ordner, bool feind, const std::vector<std::string>& pfade) {
  plattform::StilleUi ui;
  ui.antwort = true;
  shell::TForm1 form{ui};
  form.Optionen().BahnDatenOrdner = ordner.pfad + (feind ? "/Feind/" : "/Gueltig/");
  form.Optionen().TempOrdner = ordner.pfad + "/Start/Temp";
  form.Optionen().Ueberschreiben = 1;
  coaster::BahnDaten bahn;
  bahn.BahnKategorie = 3;
  bahn.WagentypAnzahl = 1;
  bahn.WagentypName[1] = "WildMouse";
  bahn.TrackSectionAnzahl = 1;
  bahn.TrackSectionName[1] = "Station";
  bahn.Einheitenfaktor = 1.0;
  bahn.BahnInternName = "QBV_Bench";
  bahn.BahnName = "Bench Ride";
  bahn.BahnDescription = "A ride";
  bahn.BahnIcon = "Corkscrew";
  bahn.TrackTyp = "Track8";
  bahn.Stationstyp = "standard";
  for (auto& zeile : bahn.Bewertung) zeile.Faktor = 1.0;
  bahn.PeepLoopSplineName = "L";
  bahn.PeepPathSplineAnzahl = static_cast<std::int32_t>(pfade.size());
  for (std::size_t i = 0; i < pfade.size(); ++i) bahn.PeepPathSplineName[i + 1] = pfade[i];
  ovl::OvlArbeitsbereich ws;
  const std::int32_t ergebnis = ovl::BahnOVLsErstellenAuslagerung(form, bahn, ws);
  return feind ? ergebnis == 0 && ui.nachrichten == 1 : ergebnis == 1 && ui.nachrichten == 0;
}

void BM_PeepSplinesFeind(benchmark::State& state) {
  const bahntest::PeepFeindfall fall = bahntest::PeepFeindfaelle(4999)[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(fall.Was);
  const Ordner ordner;
  if (fall.Feind.Schreiben(ordner.pfad + "/Feind") != fall.Gueltig.Schreiben(ordner.pfad + "/Gueltig")) {
    state.SkipWithError("the two pairs differ in size");
    return;
  }
  benchhilfe::FeindGueltigVergleichen(state, [&](bool feind) {
    return Peepbau(ordner, feind, feind ? fall.FeindPfade : fall.GueltigPfade);
  });
}
BENCHMARK(BM_PeepSplinesFeind)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// ---- The car build's splines

// The whole car build with the model "Wagen1" as the front car; true when it ended as it must.
bool Wagenbau(const Ordner& ordner, bool feind) {
  plattform::StilleUi ui;
  ui.antwort = true;
  shell::TForm1 form{ui};
  form.Optionen().WagenDatenOrdner = ordner.pfad + (feind ? "/Feind/" : "/Gueltig/");
  form.Optionen().TempOrdner = ordner.pfad + "/Start/Temp";
  form.Optionen().Ueberschreiben = 1;
  cars::WagenDaten w;
  w.WagenName = "QBV_Bench";
  w.ModellnameTeilA[cars::FrontCar] = "Wagen1";
  ovl::OvlArbeitsbereich ws;
  const std::int32_t ergebnis = cars::WagenOVLsErstellenAuslagerung(form, w, ws);
  return feind ? ergebnis == 0 && ui.nachrichten == 1 : ergebnis == 1 && ui.nachrichten == 0;
}

void BM_WagenSplinesFeind(benchmark::State& state) {
  const wagentest::WagenFeindfall fall = wagentest::WagenFeindfaelle()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(fall.Was);
  const Ordner ordner;
  if (fall.Feind.Schreiben(ordner.pfad + "/Feind", "Wagen1") !=
      fall.Gueltig.Schreiben(ordner.pfad + "/Gueltig", "Wagen1")) {
    state.SkipWithError("the two models differ in size");
    return;
  }
  benchhilfe::FeindGueltigVergleichen(state, [&](bool feind) { return Wagenbau(ordner, feind); });
}
BENCHMARK(BM_WagenSplinesFeind)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
#endif
