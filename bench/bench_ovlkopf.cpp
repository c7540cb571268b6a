// The front of an OVL header, its reference list and loader table, as the builders' reader core (the model read
// of a pair: OvlPaarEinlesen) and the tools (the recoveries' header walk and block walk) read it. A common file
// of 16 MiB (read whole when it is opened) or 80 MiB (read from the disk as the reading goes) whose header claims
// as many empty references (argument 1: 0) or empty loaders (argument 1: 1) as the file can hold, the rest a
// hole, against a valid common file of the same size: three loaders, a string table and one block of data that
// fills the file. Each iteration reads both; the counter "xGueltig" is the hostile read's mean time over the
// valid read's, "xGanz" over reading the hostile file whole as cat does (a walk of every entry that costs what
// the bytes cost stays a small multiple of it). All files are read from the page cache (the hole has no pages on
// disk). The valid file's blocks are skipped by a seek where the file is not read whole, so there "xGueltig"
// compares a walk of 80 MiB with a read of its header.
//
// BM_OvlKopfGrenze reads the same kind of file on the roads as they stand: the builders' model read takes at most
// ovl::OvlKopflisteHoechstens entries per list, the tools' walk ovl::SpielKopflisteHoechstens. Its hostile file
// claims a list at that bound (argument 2: 0), walked, with the hole behind it passed over, or one that fills the
// file (argument 2: 1), refused at its count; the counters are those of BM_OvlKopfFeindlicheListe.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench_bezug.h"
#include "ovl/OvlGrenzen.h"
#include "ovl/OvlLeser.h"
#include "support/OvlTestpaar.h"
#include "tools/ToolsOvl.h"

namespace {

namespace fs = std::filesystem;

using testhilfe::Le32;
using testhilfe::String16;

std::string Loader(const std::string& art, const std::string& typ, const std::string& tag) {
  return String16(art) + String16(typ) + Le32(1) + String16(tag);
}

const std::string Anfang = "FGRK" + Le32(0) + Le32(1);

// The header up to the hostile count, then a hole up to `groesse`. The count is the largest the rest holds, less
// the fields behind the list (the reserved word and loader count after the references, the nine block counts and
// the relocation count), so that the whole file is walked and valid; or `anzahl` when it is given.
void Feindlich(const fs::path& pfad, std::uint64_t groesse, bool loader, std::optional<std::uint32_t> gegeben = {}) {
  const std::string kopf = Anfang + (loader ? Le32(0) + Le32(0) : "") + Le32(0);
  const std::uint64_t liste = groesse - kopf.size() - (loader ? 0 : 8) - 9 * 4 - 4;
  const auto anzahl = gegeben ? *gegeben : static_cast<std::uint32_t>(loader ? liste / 10 : liste / 2);
  testhilfe::DateiSchreibenBinaer(pfad, kopf.substr(0, kopf.size() - 4) + Le32(anzahl));
  fs::resize_file(pfad, groesse);
}

// No references, three loaders, a string table naming one spline, and a block of data up to `groesse` (then an
// empty relocation list).
void Gueltig(const fs::path& pfad, std::uint64_t groesse) {
  std::string b = Anfang + Le32(0) + Le32(0) + Le32(3) + Loader("RCT3", "SceneryItem", "sid") +
                  Loader("FGDK", "TrackSection", "tks") + Loader("FGDK", "Spline", "spl");
  for (const std::uint32_t anzahl : {1, 0, 0, 0, 1, 0, 0, 0, 0}) b += Le32(anzahl);
  const std::string tabelle("Bench:spl\0", 10);
  b += Le32(static_cast<std::uint32_t>(tabelle.size())) + tabelle;
  const std::size_t daten = static_cast<std::size_t>(groesse) - b.size() - 8;
  std::mt19937 zufall(13);
  std::string block(daten, '\0');
  for (char& c : block) c = static_cast<char>(zufall());
  b += Le32(static_cast<std::uint32_t>(daten)) + block + Le32(0);
  testhilfe::DateiSchreibenBinaer(pfad, b);
}

constexpr std::uint32_t OhneGrenze = std::numeric_limits<std::uint32_t>::max();

// The builders' model read of a pair, looking for the shared texture references as the car and flat-ride
// takeovers do; true when it ran to its end (the hostile pair has no string table).
bool ModellLesen(const fs::path& common, const fs::path& unique, const fs::path& hilfsdatei,
                 std::uint32_t hoechstens = OhneGrenze) {
  static const std::vector<std::string> texturen = {"Texture", "texture", "Textures", "textures", "CustomLogo",
                                                    "customlogo"};
  ovl::OvlGelesenesPaar paar;
  const ovl::OvlLeseStatus status =
      ovl::OvlPaarEinlesen(common.string(), unique.string(), hilfsdatei.string(), 250, paar, texturen, hoechstens);
  return status.Ok() || status.Ergebnis == ovl::OvlLeseErgebnis::LeereStringtabelle;
}

// The recoveries' walk of one file: its header with their checks, then its blocks.
bool ToolsLesen(const fs::path& pfad, std::uint32_t hoechstens = OhneGrenze) {
  ovl::OvlLeseDatei datei;
  tools::OvlKopf kopf;
  tools::OvlPruefungen pruefungen{false, true, true};
  pruefungen.KopflisteHoechstens = hoechstens;
  if (!tools::SpieldateiOeffnen(datei, pfad.string()) ||
      tools::OvlHeaderWalk(datei, pruefungen, kopf) != tools::OvlPruefung::Keine)
    return false;
  return tools::OvlBlockWalk(datei, kopf, false).Ende <= datei.Groesse();
}

// Reads `feindlich` and `gueltig` in turn, and the hostile file whole as cat does, and sets the counters.
void Messen(benchmark::State& state, const std::function<bool(const fs::path&)>& lesen, const fs::path& feindlich,
            const fs::path& gueltig) {
  benchhilfe::Stoppuhr feindlichUhr;
  benchhilfe::Stoppuhr gueltigUhr;
  benchhilfe::Stoppuhr ganzUhr;
  for (auto _ : state) {
    feindlichUhr.Start();
    benchmark::DoNotOptimize(lesen(feindlich));
    feindlichUhr.Stopp();
    gueltigUhr.Start();
    benchmark::DoNotOptimize(lesen(gueltig));
    gueltigUhr.Stopp();
    ganzUhr.Start();
    benchmark::DoNotOptimize(benchhilfe::GanzLesen(feindlich.string()));
    ganzUhr.Stopp();
  }
  state.counters["xGueltig"] = feindlichUhr.Mittel() / gueltigUhr.Mittel();
  state.counters["xGanz"] = feindlichUhr.Mittel() / ganzUhr.Mittel();
  state.counters["Feindlich"] = feindlichUhr.Mittel();
  state.counters["Gueltig"] = gueltigUhr.Mittel();
}

// The valid unique file both reads pair the common file with: empty lists, no blocks.
void UniqueSchreiben(const fs::path& pfad) {
  std::string u = Anfang + Le32(0) + Le32(0) + Le32(0);
  for (int typ = 0; typ < 9; ++typ) u += Le32(0);
  testhilfe::DateiSchreibenBinaer(pfad, u + Le32(0));
}

// Arguments: the road (0 the builders' model read, 1 the tools), the list (0 references, 1 loaders), MiB.
void BM_OvlKopfFeindlicheListe(benchmark::State& state) {
  std::random_device zufall;
  const fs::path ordner = fs::temp_directory_path() / ("velmontaris-bench-ovlkopf-" + std::to_string(zufall()));
  fs::create_directories(ordner);
  const std::uint64_t groesse = static_cast<std::uint64_t>(state.range(2)) << 20;
  const fs::path feindlich = ordner / "Feind.common.ovl";
  const fs::path gueltig = ordner / "Bench.common.ovl";
  const fs::path unique = ordner / "Bench.unique.ovl";
  Feindlich(feindlich, groesse, state.range(1) == 1);
  Gueltig(gueltig, groesse);
  UniqueSchreiben(unique);
  const std::function<bool(const fs::path&)> lesen = [&](const fs::path& common) {
    return state.range(0) == 0 ? ModellLesen(common, unique, ordner / "_TempOVLHelp.ovl") : ToolsLesen(common);
  };
  if (!lesen(feindlich) || !lesen(gueltig)) {
    state.SkipWithError("the files are not read as they should be");
    fs::remove_all(ordner);
    return;
  }
  Messen(state, lesen, feindlich, gueltig);
  fs::remove_all(ordner);
}
BENCHMARK(BM_OvlKopfFeindlicheListe)
    ->ArgNames({"Weg", "Loader", "MiB"})
    ->ArgsProduct({{0, 1}, {0, 1}, {16, 80}})
    ->Unit(benchmark::kMillisecond);

// Arguments: the road (0 the builders' model read, 1 the tools), the list (0 references, 1 loaders), the claim (0
// the road's bound, 1 all the file holds), MiB.
void BM_OvlKopfGrenze(benchmark::State& state) {
  std::random_device zufall;
  const fs::path ordner = fs::temp_directory_path() / ("velmontaris-bench-ovlkopfgrenze-" + std::to_string(zufall()));
  fs::create_directories(ordner);
  const std::uint64_t groesse = static_cast<std::uint64_t>(state.range(3)) << 20;
  const bool werkzeuge = state.range(0) == 1;
  const std::uint32_t hoechstens = werkzeuge ? ovl::SpielKopflisteHoechstens : ovl::OvlKopflisteHoechstens;
  const bool ganz = state.range(2) == 1;
  const fs::path feindlich = ordner / "Feind.common.ovl";
  const fs::path gueltig = ordner / "Bench.common.ovl";
  const fs::path unique = ordner / "Bench.unique.ovl";
  Feindlich(feindlich, groesse, state.range(1) == 1, ganz ? std::nullopt : std::optional(hoechstens));
  Gueltig(gueltig, groesse);
  UniqueSchreiben(unique);
  const std::function<bool(const fs::path&)> lesen = [&](const fs::path& common) {
    return werkzeuge ? ToolsLesen(common, hoechstens)
                     : ModellLesen(common, unique, ordner / "_TempOVLHelp.ovl", hoechstens);
  };
  // A list at the bound is read as a valid file is; one that fills the file is refused.
  if (lesen(feindlich) == ganz || !lesen(gueltig)) {
    state.SkipWithError("the files are not read as they should be");
    fs::remove_all(ordner);
    return;
  }
  Messen(state, lesen, feindlich, gueltig);
  fs::remove_all(ordner);
}
BENCHMARK(BM_OvlKopfGrenze)
    ->ArgNames({"Weg", "Loader", "Ganz", "MiB"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}, {80}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
