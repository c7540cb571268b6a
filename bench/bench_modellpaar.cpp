// Reading a large section model pair the way the track builder does: the copy of every block into the help file,
// the string table, both name lists, the checks and the Symbolliste with its look-up table. The model has 10000
// names, 10000 Symbols and 240 data blocks of 4 KiB (about 1.3 MB), more than any track section of the game.
// A second benchmark looks up every Symbol once, as the takeovers do for each field. A third reads the pair as a
// build does (its model files kept) with a last block of 200 MiB in the common file and of 100 MiB in the unique
// file (holes), together past the bound of a pair address space, against the valid pair whose files run on to the
// same sizes behind their last blocks.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_feindvergleich.h"
#include "ovl/OvlLeser.h"
#include "platform/StilleUi.h"
#include "modell/ModellUebernahme.h"
#include "support/OvlTestpaar.h"

namespace {

constexpr std::uint32_t Namen = 10000;
constexpr std::uint32_t Datenbloecke = 240;

using testhilfe::Le32;
using testhilfe::String16;

// One version-1 file: no loaders, the given references and blocks per file type (up to type 7), no relocations.
// With `loch`, one more block of file type 8 claims that many bytes: the file ends at its size word, and the
// caller makes the block and the relocation count behind it a hole.
std::string Datei(const std::vector<std::string>& referenzen, const std::vector<std::vector<std::string>>& bloecke,
                  std::uint32_t loch = 0) {
  std::string b = "FGRK" + Le32(0) + Le32(1) + Le32(static_cast<std::uint32_t>(referenzen.size()));
  for (const std::string& r : referenzen) b += String16(r);
  b += Le32(0) + Le32(0);
  for (std::size_t t = 0; t < 8; ++t) b += Le32(t < bloecke.size() ? static_cast<std::uint32_t>(bloecke[t].size()) : 0);
  b += Le32(loch > 0 ? 1 : 0);
  for (const auto& typ : bloecke)
    for (const std::string& block : typ) b += Le32(static_cast<std::uint32_t>(block.size())) + block;
  return b + Le32(loch);
}

// Writes `bytes` to `pfad`, grown by a hole to `groesse` bytes.
void MitLochSchreiben(const std::string& pfad, const std::string& bytes, std::uintmax_t groesse) {
  std::ofstream(pfad, std::ios::binary) << bytes;
  std::filesystem::resize_file(pfad, groesse);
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
    commonBloecke = {{tabelle}, {}, {namen, ""}, {}, daten};
    uniqueBloecke = {{}, {}, {"", "", symbole}};
    std::ofstream(pfad + "/Gross.common.ovl", std::ios::binary) << Datei({}, commonBloecke);
    std::ofstream(pfad + "/Gross.unique.ovl", std::ios::binary) << Datei({"Texture"}, uniqueBloecke);
  }
  ~Ordner() {
    std::error_code fehler;
    std::filesystem::remove_all(pfad, fehler);
  }

  // The pair in `ordner` (below the folder) with a last block of `commonLoch` and `uniqueLoch` bytes, each a hole:
  // as `feind`; else as the valid pair whose files run on to the same sizes behind their relocation counts.
  void Schreiben(const std::string& ordner, std::uint32_t commonLoch, std::uint32_t uniqueLoch, bool feind) const {
    std::filesystem::create_directories(pfad + "/" + ordner);
    const std::string common = Datei({}, commonBloecke, feind ? commonLoch : 0);
    const std::string unique = Datei({"Texture"}, uniqueBloecke, feind ? uniqueLoch : 0);
    // The hostile file holds a size word where the valid one holds its relocation count, and claims its hole and a
    // relocation count behind it: both are as long.
    MitLochSchreiben(pfad + "/" + ordner + "/Gross.common.ovl", common, common.size() + commonLoch + 4);
    MitLochSchreiben(pfad + "/" + ordner + "/Gross.unique.ovl", unique, unique.size() + uniqueLoch + 4);
  }

  std::string pfad;
  std::vector<std::vector<std::string>> commonBloecke, uniqueBloecke;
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

void BM_ModellpaarUeberGrenze(benchmark::State& state) {
  const Ordner ordner;
  constexpr std::uint32_t CommonLoch = 200u << 20, UniqueLoch = 100u << 20;
  ordner.Schreiben("feind", CommonLoch, UniqueLoch, true);
  ordner.Schreiben("gueltig", CommonLoch, UniqueLoch, false);
  for (const char* datei : {"/Gross.common.ovl", "/Gross.unique.ovl"}) {
    if (std::filesystem::file_size(ordner.pfad + "/feind" + datei) !=
        std::filesystem::file_size(ordner.pfad + "/gueltig" + datei)) {
      state.SkipWithError("the hostile and the valid pair differ in size");
      return;
    }
  }
  plattform::StilleUi ui;
  benchhilfe::FeindGueltigVergleichen(state, [&](bool feind) {
    const ovl::OvlPaardateienBehalten behalten;
    modell::ModellTabellen modell;
    std::int32_t referenz = 0;
    const bool gelesen =
        modell::ModellpaarLesen(ui, 0, modell::SchienenModellGrenzen(), ordner.pfad + (feind ? "/feind/" : "/gueltig/"),
                                "Gross", ordner.pfad + "/Temp", referenz, modell);
    return gelesen != feind;
  });
}
BENCHMARK(BM_ModellpaarUeberGrenze)->Unit(benchmark::kMillisecond);

}  // namespace
