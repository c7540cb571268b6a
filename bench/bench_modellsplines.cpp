// The spline copies of the track build (from a section model) and of the flat-ride build (from the ride's model) on
// models whose splines claim more than they hold, each against a valid model of the same size on the same road:
// as many splines, each naming a record of its own, the records side by side in the same hole. The hostile model
// is refused (364, 536) when a spline would take bytes a second time; the counter "xGueltig" is its time over the
// valid model's, near or below 1 when the claim costs no more than the bytes it comes in.
//   - Track (schienenovltest::SchienenFeindfaelle), the whole build of one section: the right spline naming the
//     left spline's record, ten and 50 spline entries naming one record, ten records of their own sharing their
//     arrays, a record's lengths and segment data lying on its points (records of 4 MiB, the 50 entries' of
//     264 KiB).
//   - Flat ride (cfrtest::CFRFeindfaelle), the whole build: one, ten and 200 path splines naming the loop spline's
//     record, eleven records sharing their arrays, a record's arrays lying on one another (records of 4 MiB, the
//     200 splines' of 1 MiB).
// The many-entry cases stay at 50 and 200 entries: the test writer lays out a model's names in time that grows
// with the cube of their number.
#ifdef VELMONTARIS_BENCH_TESTSCHREIBER
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench_feindbau.h"
#include "bench_feindvergleich.h"
#include "coaster/BahnDaten.h"
#include "flatride/CFRDaten.h"
#include "flatride/CFRSplinemodell.h"
#include "flatride/FlatrideOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "shell/GemeinsameWerte.h"
#include "track/SchienenDaten.h"
#include "track/SchienenOVLsErstellen.h"
#include "track/SchienenSplinemodell.h"

namespace {

using benchhilfe::Feindordner;

// ---- The track build's splines

// The whole track build of the one section "Bb22".
bool Schienenbau(const Feindordner& ordner, bool feind) {
  return benchhilfe::Feindbau(ordner, feind, [](shell::TForm1& form, const std::string& daten) {
    form.Optionen().SchienenDatenOrdner = daten;
    track::SchienenDaten schienen;
    schienen.SchienenOVLName = "TrackQBV_Bench";
    schienen.TrackSound = "Steel";
    schienen.TrackSectionTabelle.ObjektFlags[1] = track::ObjektFlagsWert;
    coaster::BahnDaten bahn;
    bahn.TrackSectionAnzahl = 1;
    bahn.TrackSectionName[1] = "Bb22";
    shell::GemeinsameWerte gemeinsam;
    gemeinsam.SIDSceneryType = 18;
    ovl::OvlArbeitsbereich ws;
    return track::SchienenOVLsErstellenAuslagerung(form, schienen, bahn, gemeinsam, ws);
  });
}

void BM_SchienenSplinesFeind(benchmark::State& state) {
  const schienenovltest::SchienenFeindfall fall =
      schienenovltest::SchienenFeindfaelle(50)[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(fall.Was);
  const Feindordner ordner("bench_modellsplines_");
  benchhilfe::GleichGrossVergleichen(state, fall.Feind.Schreiben(ordner.pfad + "/Feind", "Bb22"),
                                     fall.Gueltig.Schreiben(ordner.pfad + "/Gueltig", "Bb22"),
                                     "the two models differ in size",
                                     [&](bool feind) { return Schienenbau(ordner, feind); });
}
BENCHMARK(BM_SchienenSplinesFeind)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// ---- The flat-ride build's splines

// The whole flat-ride build of CFR_Daten_Karussell.
bool Flatridebau(const Feindordner& ordner, bool feind) {
  return benchhilfe::Feindbau(ordner, feind, [](shell::TForm1& form, const std::string& daten) {
    form.Optionen().CFRDatenOrdner = daten;
    flatride::CFRDaten cfr;
    cfr.CFRModellName = "Karussell";
    cfr.CFRObjektName = "CFR_Karussell";
    cfr.CFRIcon = "Cfr";
    cfr.KachelanzahlX = 1;
    cfr.KachelanzahlY = 1;
    coaster::BahnDaten bahn;
    shell::GemeinsameWerte gemeinsam;
    ovl::OvlArbeitsbereich ws;
    return flatride::FlatrideOVLsErstellenAuslagerung(form, cfr, bahn, gemeinsam, ws);
  });
}

void BM_FlatrideSplinesFeind(benchmark::State& state) {
  const cfrtest::CFRFeindfall fall = cfrtest::CFRFeindfaelle(200)[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(fall.Was);
  const Feindordner ordner("bench_modellsplines_");
  benchhilfe::GleichGrossVergleichen(state, fall.Feind.Schreiben(ordner.pfad + "/Feind", "Karussell"),
                                     fall.Gueltig.Schreiben(ordner.pfad + "/Gueltig", "Karussell"),
                                     "the two models differ in size",
                                     [&](bool feind) { return Flatridebau(ordner, feind); });
}
BENCHMARK(BM_FlatrideSplinesFeind)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
#endif
