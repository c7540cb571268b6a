// The section list of a track type (install and uninstall windows) read from a 16 MiB common file whose header
// claims a reference count (argument 0) or a loader count (argument 1) of 0xFFFFFFFF over a hole, against a valid
// common file of the same size as the track builder writes it: 5000 sections in the string table, the rest
// structure data. Each iteration reads both; the counter "xGueltig" is the hostile read's mean time over the valid
// read's. Both files are read from the page cache (the hole has no pages on disk).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "bench_bezug.h"
#include "install/Install.h"
#include "support/OvlTestpaar.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t Groesse = std::uintmax_t{16} << 20;

using testhilfe::Le32;
using testhilfe::String16;

std::string Loader(const std::string& art, const std::string& typ, const std::string& tag) {
  return String16(art) + String16(typ) + Le32(1) + String16(tag);
}

// The header of a version-1 file up to the hostile count, then a hole up to Groesse.
void Feindlich(const fs::path& pfad, bool loader) {
  const std::string anfang = "FGRK" + Le32(0) + Le32(1);
  const std::string zahl = Le32(0xFFFFFFFF);
  testhilfe::DateiSchreibenBinaer(pfad, anfang + (loader ? Le32(0) + Le32(0) + zahl : zahl));
  fs::resize_file(pfad, Groesse);
}

// A track type's common file: no references, the track builder's three loaders, a string table of 5000 section
// names and the track type's own name, empty directories and one block of structure data that fills the file
// up to Groesse (its relocation count last).
void Gueltig(const fs::path& pfad) {
  std::string tabelle;
  for (int i = 1; i <= 5000; ++i) tabelle += "Section" + std::to_string(i) + ":tks" + '\0';
  tabelle += std::string("TrackQBV_Bench:trt") + '\0';
  std::string b = "FGRK" + Le32(0) + Le32(1) + Le32(0) + Le32(0) + Le32(3) +
                  Loader("RCT3", "SceneryItem", "sid") + Loader("FGDK", "TrackSection", "tks") +
                  Loader("FGDK", "Spline", "spl");
  for (const std::uint32_t anzahl : {1, 0, 2, 0, 1, 0, 0, 0, 0}) b += Le32(anzahl);
  b += Le32(static_cast<std::uint32_t>(tabelle.size())) + tabelle + Le32(0) + Le32(0);
  const std::size_t daten = Groesse - b.size() - 8;
  std::mt19937 zufall(11);
  std::string block(daten, '\0');
  for (char& c : block) c = static_cast<char>(zufall());
  b += Le32(static_cast<std::uint32_t>(daten)) + block + Le32(0);
  testhilfe::DateiSchreibenBinaer(pfad, b);
}

void BM_TrackSectionListeFeindlicherKopf(benchmark::State& state) {
  std::random_device zufall;
  const fs::path ordner = fs::temp_directory_path() / ("velmontaris-bench-install-" + std::to_string(zufall()));
  fs::create_directories(ordner);
  const fs::path feindlich = ordner / "TrackQBV_Feind.common.ovl";
  const fs::path gueltig = ordner / "TrackQBV_Bench.common.ovl";
  Feindlich(feindlich, state.range(0) == 1);
  Gueltig(gueltig);
  using Ergebnis = install::TrackSectionListe::Ergebnis;
  if (install::TrackSectionListeLesen(feindlich.string()).ergebnis != Ergebnis::NichtVersion1 ||
      install::TrackSectionListeLesen(gueltig.string()).namen.size() != 5000) {
    state.SkipWithError("the files are not read as they should be");
    fs::remove_all(ordner);
    return;
  }
  benchhilfe::Stoppuhr feindlichUhr;
  benchhilfe::Stoppuhr gueltigUhr;
  for (auto _ : state) {
    feindlichUhr.Start();
    benchmark::DoNotOptimize(install::TrackSectionListeLesen(feindlich.string()));
    feindlichUhr.Stopp();
    gueltigUhr.Start();
    benchmark::DoNotOptimize(install::TrackSectionListeLesen(gueltig.string()));
    gueltigUhr.Stopp();
  }
  state.counters["xGueltig"] = feindlichUhr.Mittel() / gueltigUhr.Mittel();
  state.counters["Feindlich"] = feindlichUhr.Mittel();
  state.counters["Gueltig"] = gueltigUhr.Mittel();
  fs::remove_all(ordner);
}
BENCHMARK(BM_TrackSectionListeFeindlicherKopf)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
