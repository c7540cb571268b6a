// The track builder's takeover of one section model whose 10000 shape bones all name one text of the length a
// structure name may have (4096 bytes), against the same model with its bones naming a short text while the long
// one stands in the table as an animation bone's name: both pairs have the same size on disk, so the counter
// "xGueltig" (mean time over the reference's, interleaved in every iteration) shows what the bones' long name
// costs beyond a valid model of its size.
#ifdef VELMONTARIS_BENCH_TESTSCHREIBER
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "modell/ModellUebernahme.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlGrenzen.h"
#include "platform/StilleUi.h"
#include "shell/Main.h"
#include "support/Ridemodell.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t Bones = 10000;

double Sekunden(const std::chrono::steady_clock::time_point& seit) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - seit).count();
}

void BM_BonesMitEinemLangenNamen(benchmark::State& state) {
  const fs::path basis = fs::temp_directory_path() / ("velmontaris_bench_modellnamen_" + std::to_string(::getpid()));
  fs::create_directories(basis / "Ausgabe");
  const std::string lang(ovl::OvlStrukturnameHoechstlaenge, 'x');
  testhilfe::Rideangaben angaben;
  angaben.StufenArt = 3;
  angaben.ShapeBones = Bones;
  angaben.Name = "Lang";
  angaben.ShapeBoneName = lang;
  testhilfe::RidemodellBauen(angaben).Paar.Schreiben(basis, "Lang");
  angaben.Name = "Kurz";
  angaben.ShapeBoneName = "Root";
  angaben.AnimBoneName = lang;
  testhilfe::RidemodellBauen(angaben).Paar.Schreiben(basis, "Kurz");
  if (fs::file_size(basis / "Lang.common.ovl") != fs::file_size(basis / "Kurz.common.ovl") ||
      fs::file_size(basis / "Lang.unique.ovl") != fs::file_size(basis / "Kurz.unique.ovl"))
    state.SkipWithError("the two models differ in size");

  plattform::StilleUi ui;
  shell::TForm1 form{ui};
  form.Optionen().TempOrdner = (basis / "Temp").string();
  form.Optionen().SchienenDatenOrdner = basis.string() + "/";
  ovl::OvlArbeitsbereich ws;
  std::int32_t referenz = 0;
  const auto uebernehmen = [&](const std::string& name) {
    return modell::SchienenAbschnittUebernehmen(form, ws, (basis / "Ausgabe").string(), name, referenz) == 1;
  };
  double zeitLang = 0, zeitKurz = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    const bool gut = uebernehmen("Lang");
    zeitLang += Sekunden(start);
    state.PauseTiming();
    start = std::chrono::steady_clock::now();
    const bool bezug = uebernehmen("Kurz");
    zeitKurz += Sekunden(start);
    state.ResumeTiming();
    if (!gut || !bezug) {
      state.SkipWithError("a model was refused");
      break;
    }
  }
  if (zeitKurz > 0) state.counters["xGueltig"] = zeitLang / zeitKurz;
  std::error_code fehler;
  fs::remove_all(basis, fehler);
}
BENCHMARK(BM_BonesMitEinemLangenNamen)->Unit(benchmark::kMillisecond);

}  // namespace
#endif
