// The spline copies of the coaster build (from its PeepPathSpline pair) and of the car build (from a car model) on
// files whose splines claim more than they hold, each against a valid file of the same size on the same road:
// the same names, each naming a record of its own, the records side by side in the same hole. The hostile file
// is refused (156, 197) when a spline would take bytes a second time, or (157) when the copies of a spline asked
// for again would pass the build's output line; the counter "xGueltig" is its time over the valid file's, near or
// below 1 when the claim costs no more than the bytes it comes in.
//   - Peep (bahntest::PeepFeindfaelle): a path spline, ten path splines and 4999 path splines naming the loop
//     spline's record; eleven records of their own sharing their arrays; the data asking for the loop spline
//     again, past the build's output line; a record's lengths and segment data lying on its nodes (records of
//     4 MiB, the 4999 splines' of 420 KiB).
//   - Car (wagentest::WagenFeindfaelle): two and ten spline entries naming one record; ten records sharing their
//     arrays; a record's lengths and segment data lying on its nodes (4 MiB).
#ifdef VELMONTARIS_BENCH_TESTSCHREIBER
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_feindbau.h"
#include "bench_feindvergleich.h"
#include "cars/WagenOVLsErstellen.h"
#include "cars/WagenSplinemodell.h"
#include "coaster/BahnDaten.h"
#include "ovl/BahnOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/SplineTestpaar.h"

namespace {

using benchhilfe::Feindordner;

// ---- The coaster build's peep splines

// The whole ride build with the peep-loop spline "L" and the path splines `pfade`.
bool Peepbau(const Feindordner& ordner, bool feind, const std::vector<std::string>& pfade) {
  return benchhilfe::Feindbau(ordner, feind, [&](shell::TForm1& form, const std::string& daten) {
    form.Optionen().BahnDatenOrdner = daten;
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
    return ovl::BahnOVLsErstellenAuslagerung(form, bahn, ws);
  });
}

void BM_PeepSplinesFeind(benchmark::State& state) {
  const bahntest::PeepFeindfall fall = bahntest::PeepFeindfaelle(4999)[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(fall.Was);
  const Feindordner ordner("bench_splines_");
  benchhilfe::GleichGrossVergleichen(
      state, fall.Feind.Schreiben(ordner.pfad + "/Feind"), fall.Gueltig.Schreiben(ordner.pfad + "/Gueltig"),
      "the two pairs differ in size",
      [&](bool feind) { return Peepbau(ordner, feind, feind ? fall.FeindPfade : fall.GueltigPfade); });
}
BENCHMARK(BM_PeepSplinesFeind)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// ---- The car build's splines

// The whole car build with the model "Wagen1" as the front car.
bool Wagenbau(const Feindordner& ordner, bool feind) {
  return benchhilfe::Feindbau(ordner, feind, [](shell::TForm1& form, const std::string& daten) {
    form.Optionen().WagenDatenOrdner = daten;
    cars::WagenDaten w;
    w.WagenName = "QBV_Bench";
    w.ModellnameTeilA[cars::FrontCar] = "Wagen1";
    ovl::OvlArbeitsbereich ws;
    return cars::WagenOVLsErstellenAuslagerung(form, w, ws);
  });
}

void BM_WagenSplinesFeind(benchmark::State& state) {
  const wagentest::WagenFeindfall fall = wagentest::WagenFeindfaelle()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(fall.Was);
  const Feindordner ordner("bench_splines_");
  benchhilfe::GleichGrossVergleichen(state, fall.Feind.Schreiben(ordner.pfad + "/Feind", "Wagen1"),
                                     fall.Gueltig.Schreiben(ordner.pfad + "/Gueltig", "Wagen1"),
                                     "the two models differ in size",
                                     [&](bool feind) { return Wagenbau(ordner, feind); });
}
BENCHMARK(BM_WagenSplinesFeind)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
#endif
