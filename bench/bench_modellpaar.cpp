// Reading a large section model pair the way the track builder does: the copy of every block into the help file,
// the string table, both name lists, the checks and the Symbolliste with its look-up table. The model has 10000
// names, 10000 Symbols and 240 data blocks of 4 KiB (about 1.3 MB), more than any track section of the game.
// A second benchmark looks up every Symbol once, as the takeovers do for each field.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/StilleUi.h"
#include "modell/ModellUebernahme.h"
#include "support/OvlTestpaar.h"

namespace {

constexpr std::uint32_t Namen = 10000;
constexpr std::uint32_t Datenbloecke = 240;

using testhilfe::Le32;
using testhilfe::String16;

// One version-1 file: no loaders, the given references and blocks per file type, no relocations.
std::string Datei(const std::vector<std::string>& referenzen, const std::vector<std::vector<std::string>>& bloecke) {
  std::string b = "FGRK" + Le32(0) + Le32(1) + Le32(static_cast<std::uint32_t>(referenzen.size()));
  for (const std::string& r : referenzen) b += String16(r);
  b += Le32(0) + Le32(0);
  for (std::size_t t = 0; t < 9; ++t) b += Le32(t < bloecke.size() ? static_cast<std::uint32_t>(bloecke[t].size()) : 0);
  for (const auto& typ : bloecke)
    for (const std::string& block : typ) b += Le32(static_cast<std::uint32_t>(block.size())) + block;
  return b + Le32(0);
}

struct Ordner {
  Ordner() {
    char muster[] = "/tmp/bench_modellpaar_XXXXXX";
    if (::mkdtemp(muster) != nullptr) pfad = muster;
    std::filesystem::create_directories(pfad + "/Temp");
    // Names "S<i>:shs", the visual, a spline; each name's Symbol field is its own number.
    std::string tabelle;
    std::vector<std::uint32_t> adressen;
    auto dazu = [&](const std::string& t) {
      adressen.push_back(static_cast<std::uint32_t>(tabelle.size()));
      tabelle += t;
      tabelle += '\0';
    };
    dazu("Gross:svd");
    dazu("GrossSplineL:spl");
    for (std::uint32_t i = 0; i < Namen; ++i) dazu("GrossShape" + std::to_string(i) + ":shs");
    std::string namen, symbole;
    for (std::uint32_t i = 0; i < adressen.size(); ++i) namen += Le32(adressen[i]) + Le32(i) + Le32(1);
    for (std::uint32_t i = 0; i < Namen; ++i) symbole += Le32(1000000 + i) + Le32(adressen[i + 2]) + Le32(0);
    std::vector<std::string> daten(Datenbloecke, std::string(4096, '\x5A'));
    const std::string common = Datei({}, {{tabelle}, {}, {namen, ""}, {}, daten});
    const std::string unique = Datei({"Texture"}, {{}, {}, {"", "", symbole}});
    std::ofstream(pfad + "/Gross.common.ovl", std::ios::binary) << common;
    std::ofstream(pfad + "/Gross.unique.ovl", std::ios::binary) << unique;
  }
  ~Ordner() {
    std::error_code fehler;
    std::filesystem::remove_all(pfad, fehler);
  }
  std::string pfad;
};

void BM_ModellpaarLesen(benchmark::State& state) {
  const Ordner ordner;
  plattform::StilleUi ui;
  std::int32_t referenz = 0;
  for (auto _ : state) {
    modell::ModellTabellen modell;
    const bool ok = modell::ModellpaarLesen(ui, 0, modell::SchienenModellGrenzen(), ordner.pfad + "/", "Gross",
                                           ordner.pfad + "/Temp", referenz, modell);
    if (!ok || modell.Symbolliste.size() != Namen) state.SkipWithError("model refused");
    benchmark::DoNotOptimize(modell);
  }
}
BENCHMARK(BM_ModellpaarLesen)->Unit(benchmark::kMillisecond);

void BM_ModellSymbolSuche(benchmark::State& state) {
  const Ordner ordner;
  plattform::StilleUi ui;
  std::int32_t referenz = 0;
  modell::ModellTabellen modell;
  if (!modell::ModellpaarLesen(ui, 0, modell::SchienenModellGrenzen(), ordner.pfad + "/", "Gross",
                              ordner.pfad + "/Temp", referenz, modell))
    state.SkipWithError("model refused");
  for (auto _ : state) {
    std::size_t gefunden = 0;
    for (std::uint32_t i = 0; i < Namen; ++i) gefunden += modell::ModellSymbolSuche(modell, 1000000 + i) != nullptr;
    benchmark::DoNotOptimize(gefunden);
  }
}
BENCHMARK(BM_ModellSymbolSuche)->Unit(benchmark::kMicrosecond);

}  // namespace
