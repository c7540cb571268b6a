// The whole track build (a "_data" pair per section, then the track pair) of 2000 and 4000 sections with complete
// section models from the test writer, run over the output of a first build, as a user rebuilds. The reference
// in the same run is copying the folder that holds the inputs and outputs (the work of `cp -r`: every file read
// and written once); the counter "xKopie" is the build's time over the copy's (the fastest round of each,
// "xKopieMittel" the means), and "xProAbschnitt" the time per section relative to the 2000-section run.
// "xKopieErsterBau" is a build into the folder without its old output over the same copy: both then only create
// files, where the build over old output also has the file system free the blocks of every file it replaces (on
// a disk mounted with online discard, each such free waits for the device).
// A second benchmark builds section models whose files run on far behind their last blocks against models of the
// same size whose last blocks hold those bytes (BM_SchienenBauAuslaufendeModelle, "xGueltig"), a third sections whose
// bones name one key array against sections whose bones have keys of their own (BM_SchienenBauKeyZugabe).
#ifdef VELMONTARIS_BENCH_TESTSCHREIBER
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "coaster/BahnDaten.h"
#include "ovl/OvlArbeitsbereich.h"
#include "platform/Pfade.h"
#include "platform/StilleUi.h"
#include "shell/GemeinsameWerte.h"
#include "shell/Main.h"
#include "track/SchienenDaten.h"
#include "track/SchienenOVLsErstellen.h"

#include "bench_feindvergleich.h"
#include "support/Modellpaar.h"
#include "support/OvlTestpaar.h"
#include "support/SchienenOVLTestmodell.h"

namespace {

namespace fs = std::filesystem;

// Copies every file below `quelle` to `ziel` through read and write, as cp -r does.
void OrdnerKopieren(const fs::path& quelle, const fs::path& ziel) {
  static char puffer[1 << 17];
  fs::create_directories(ziel);
  const std::size_t laenge = quelle.native().size();
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(quelle)) {
    // The path below `quelle`, taken from the text (fs::relative would resolve every component on disk).
    const fs::path z = ziel / fs::path(e.path().native().substr(laenge + 1));
    if (e.is_directory()) {
      fs::create_directory(z);
      continue;
    }
    const int ein = ::open(e.path().c_str(), O_RDONLY | O_CLOEXEC);
    const int aus = ::open(z.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    for (ssize_t n; (n = ::read(ein, puffer, sizeof puffer)) > 0;) {
      if (::write(aus, puffer, static_cast<std::size_t>(n)) != n) break;
    }
    ::close(ein);
    ::close(aus);
  }
}

double Sekunden(const std::chrono::steady_clock::time_point& seit) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - seit).count();
}

// A section model the builder takes over for real, with its two splines in the last data blocks of the unique
// file.
void ModellSchreiben(const fs::path& ordner, const std::string& name) {
  // 330 vertices and 328 faces make a pair of about 17 KB, the size of a typical section model.
  testhilfe::SchienenTestspline s;
  s.n = 5;
  s.grenze = 5.5f;
  testhilfe::BaubaresSchienenmodell(name, s, false, 330).Paar.Schreiben(ordner, name);
}

std::map<int, double> sekundenProAbschnitt;

void BM_SchienenBauUeberAlteAusgabe(benchmark::State& state) {
  const int abschnitte = static_cast<int>(state.range(0));
  const fs::path basis = fs::temp_directory_path() / ("velmontaris_bench_schienenbau_" + std::to_string(::getpid()));
  const std::string ordner = (basis / "daten").string() + "/";
  fs::create_directories(basis / "daten");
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
  bahn->TrackSectionAnzahl = abschnitte;
  for (int k = 1; k <= abschnitte; ++k) {
    const std::string name = "Section" + std::to_string(k);
    bahn->TrackSectionName[static_cast<std::size_t>(k)] = name;
    schienen->TrackSectionTabelle.ObjektFlags[static_cast<std::size_t>(k)] = track::ObjektFlagsWert;
    ModellSchreiben(basis / "daten", name);
  }
  // The inputs: whatever the builds add to the folder is their output.
  std::set<fs::path> eingaben;
  for (const fs::directory_entry& e : fs::directory_iterator(basis / "daten")) eingaben.insert(e.path());
  shell::GemeinsameWerte gemeinsam;
  gemeinsam.SIDSceneryType = 18;
  auto ws = std::make_unique<ovl::OvlArbeitsbereich>();
  auto bauen = [&] {
    return track::SchienenOVLsErstellenAuslagerung(form, *schienen, *bahn, gemeinsam, *ws) == 1 && ui.nachrichten == 0;
  };
  if (!bauen()) {  // the first build makes the output the measured ones write over
    state.SkipWithError("build failed");
    fs::remove_all(basis);
    return;
  }
  // Each round times a build, the copy of the same folder and a build into the folder without its old output,
  // each after the dirty pages of the step before were written out, so that none pays for another; the fastest
  // of the rounds are compared, which keeps other work on the machine out of the ratios.
  double bau = 1e9, kopie = 1e9, ersterBau = 1e9, bauSumme = 0, kopieSumme = 0;
  std::uint64_t listungen = 0;  // the folder listings of the builds over old output
  int runde = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ::sync();
    state.ResumeTiming();
    const std::uint64_t listungenVorher = plattform::OrdnerlistungenBisher();
    const auto start = std::chrono::steady_clock::now();
    if (!bauen()) {
      state.SkipWithError("build failed");
      break;
    }
    const double b = Sekunden(start);
    state.PauseTiming();
    listungen += plattform::OrdnerlistungenBisher() - listungenVorher;
    ::sync();
    const fs::path ziel = basis / ("kopie" + std::to_string(runde++));
    const auto kopieStart = std::chrono::steady_clock::now();
    OrdnerKopieren(basis / "daten", ziel);
    const double k = Sekunden(kopieStart);
    fs::remove_all(ziel);
    // The old output goes, then a build makes it anew (the next round's build writes over this output).
    for (const fs::directory_entry& e : fs::directory_iterator(basis / "daten")) {
      if (eingaben.count(e.path()) == 0) fs::remove_all(e.path());
    }
    ::sync();
    const auto ersterStart = std::chrono::steady_clock::now();
    if (!bauen()) {
      state.SkipWithError("build into an empty output failed");
      break;
    }
    ersterBau = std::min(ersterBau, Sekunden(ersterStart));
    state.ResumeTiming();
    bau = std::min(bau, b);
    kopie = std::min(kopie, k);
    bauSumme += b;
    kopieSumme += k;
  }
  state.counters["Ordnerlistungen"] = static_cast<double>(listungen) / static_cast<double>(state.iterations());
  state.counters["xKopieMittel"] = bauSumme / kopieSumme;
  state.counters["Abschnitte"] = abschnitte;
  state.counters["Modellbytes"] = static_cast<double>(fs::file_size(basis / "daten" / "Section1.common.ovl") +
                                                      fs::file_size(basis / "daten" / "Section1.unique.ovl"));
  state.counters["xKopie"] = bau / kopie;
  state.counters["xKopieErsterBau"] = ersterBau / kopie;
  sekundenProAbschnitt[abschnitte] = bau / abschnitte;
  if (abschnitte != 2000 && sekundenProAbschnitt.count(2000) != 0) {
    state.counters["xProAbschnitt"] = (bau / abschnitte) / sekundenProAbschnitt[2000];
  }
  fs::remove_all(basis);
}
BENCHMARK(BM_SchienenBauUeberAlteAusgabe)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(5);

// One track build over a data folder of its own, with `abschnitte` sections "Section<k>".
struct Schienenbau {
  plattform::StilleUi ui;
  shell::TForm1 form{ui};
  std::unique_ptr<track::SchienenDaten> schienen = std::make_unique<track::SchienenDaten>();
  std::unique_ptr<coaster::BahnDaten> bahn = std::make_unique<coaster::BahnDaten>();
  shell::GemeinsameWerte gemeinsam;
  std::unique_ptr<ovl::OvlArbeitsbereich> ws = std::make_unique<ovl::OvlArbeitsbereich>();

  Schienenbau(const fs::path& ordner, int abschnitte) {
    ui.antwort = true;
    form.Optionen().SchienenDatenOrdner = ordner.string() + "/";
    form.Optionen().TempOrdner = (ordner / "Temp").string();
    form.Optionen().Ueberschreiben = 1;
    schienen->SchienenOVLName = "TrackQBV_Bench";
    schienen->TrackSound = "Steel";
    gemeinsam.SIDSceneryType = 18;
    bahn->TrackSectionAnzahl = abschnitte;
    for (int k = 1; k <= abschnitte; ++k) {
      bahn->TrackSectionName[static_cast<std::size_t>(k)] = "Section" + std::to_string(k);
      schienen->TrackSectionTabelle.ObjektFlags[static_cast<std::size_t>(k)] = track::ObjektFlagsWert;
    }
  }
  bool Bauen() {
    const int vorher = ui.nachrichten;
    return track::SchienenOVLsErstellenAuslagerung(form, *schienen, *bahn, gemeinsam, *ws) == 1 &&
           ui.nachrichten == vorher;
  }
  // The build stopped with one message.
  bool Gestoppt() {
    const int vorher = ui.nachrichten;
    return track::SchienenOVLsErstellenAuslagerung(form, *schienen, *bahn, gemeinsam, *ws) == 0 &&
           ui.nachrichten == vorher + 1;
  }
};

// The track build of 16 sections whose models' unique files are 64 MiB, all of it a hole on the disk: hostile, a
// model whose file runs on by the hole behind its last block (the reading walks no further than that block);
// valid, the same model whose last block is the hole (the reading copies it, and the build keeps what fits its
// budget between its three passes). "xGueltig": the hostile build's time over the valid one's.
void BM_SchienenBauAuslaufendeModelle(benchmark::State& state) {
  constexpr int Abschnitte = 16;
  constexpr std::uint32_t Lochblock = (std::uint32_t{64} << 20) - (std::uint32_t{64} << 10);
  const fs::path basis =
      fs::temp_directory_path() / ("velmontaris_bench_schienenbau_enden_" + std::to_string(::getpid()));
  fs::create_directories(basis / "feind");
  fs::create_directories(basis / "gueltig");
  for (int k = 1; k <= Abschnitte; ++k) {
    const std::string name = "Section" + std::to_string(k);
    testhilfe::SchienenTestspline s;
    s.n = 5;
    s.grenze = 5.5f;
    const testhilfe::Modellpaar paar = testhilfe::BaubaresSchienenmodell(name, s, false, 330).Paar;
    paar.Schreiben(basis / "gueltig", name);
    const fs::path gueltig =
        testhilfe::DateiMitLochblockSchreiben(basis / "gueltig" / (name + ".unique.ovl"), paar.Unique(), Lochblock);
    paar.Schreiben(basis / "feind", name);
    fs::resize_file(basis / "feind" / (name + ".unique.ovl"), fs::file_size(gueltig));
  }
  Schienenbau feind(basis / "feind", Abschnitte), gueltig(basis / "gueltig", Abschnitte);
  benchhilfe::FeindGueltigVergleichen(state, [&](bool istFeind) { return (istFeind ? feind : gueltig).Bauen(); });
  state.counters["Abschnitte"] = Abschnitte;
  state.counters["Uniquebytes"] = static_cast<double>(fs::file_size(basis / "feind" / "Section1.unique.ovl"));
  fs::remove_all(basis);
}
BENCHMARK(BM_SchienenBauAuslaufendeModelle)->Unit(benchmark::kMillisecond)->Iterations(3);

// The track build of 300 sections whose models' bones name one key array at a duration of 0 (hostile: each model
// copies its own bytes and almost the key allowance more, some 0.9 MB from 17 KB) against models of the same size
// whose bones have keys of their own (valid). The allowance is one per build: the hostile build stops at its second
// section, where paid per section it wrote some 270 MB. "xGueltig": the hostile build's time over the valid one's.
void BM_SchienenBauKeyZugabe(benchmark::State& state) {
  constexpr int Abschnitte = 300;
  const fs::path basis =
      fs::temp_directory_path() / ("velmontaris_bench_schienenbau_keys_" + std::to_string(::getpid()));
  for (const bool eigene : {false, true}) {
    const fs::path ordner = basis / (eigene ? "gueltig" : "feind");
    fs::create_directories(ordner);
    testhilfe::SchienenTestspline s;
    s.n = 5;
    s.grenze = 5.5f;
    for (int k = 1; k <= Abschnitte; ++k) {
      const std::string name = "Section" + std::to_string(k);
      testhilfe::AnimiertesSchienenmodell(name, s, 30, 16, eigene).Paar.Schreiben(ordner, name);
    }
  }
  Schienenbau feind(basis / "feind", Abschnitte), gueltig(basis / "gueltig", Abschnitte);
  benchhilfe::FeindGueltigVergleichen(state, [&](bool istFeind) { return istFeind ? feind.Gestoppt() : gueltig.Bauen(); });
  state.counters["Abschnitte"] = Abschnitte;
  state.counters["Modellbytes"] = static_cast<double>(fs::file_size(basis / "feind" / "Section1.common.ovl") +
                                                      fs::file_size(basis / "feind" / "Section1.unique.ovl"));
  fs::remove_all(basis);
}
BENCHMARK(BM_SchienenBauKeyZugabe)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
#endif
