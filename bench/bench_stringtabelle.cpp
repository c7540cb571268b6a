// A hostile string table against a valid model of the same size. The hostile common file's string table claims
// 16 MiB of 0 bytes, which the file leaves as a hole; the valid one holds the same names in a small table and
// 16 MiB of data blocks instead, so both common files have the same size. Each benchmark times the hostile read
// (refused as a damaged pair) and, in the same iteration, the valid read; the counter "xGueltig" is the hostile
// read's mean time over the valid read's: refusing must not cost more than reading a valid model.
//   - BM_StringtabelleModellpaar: the model takeover's reading (track, car and flat-ride builds).
//   - BM_StringtabelleRecover: the recoveries' reading (the pair into the help file, then the string table).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_feindvergleich.h"
#include "bench_schienenmodell.h"
#include "modell/ModellUebernahme.h"
#include "platform/StilleUi.h"
#include "tools/RecoverPaar.h"
#include "tools/ToolsOvl.h"

namespace {

namespace fs = std::filesystem;
using benchhilfe::U32;

constexpr std::uint32_t Groesse = 16u << 20;

// The names of a track section model "Gross": a visual, a spline, a shape and a texture, at 0, 10, 27 and 42.
const std::string Tabelle("Gross:svd\0GrossSplineL:spl\0GrossShape:shs\0GrossTex:ftx\0", 55);

// A common file as "Importer" lays it out: the string table, the name directory, an empty structure directory
// and the data blocks.
std::string Common(const std::string& tabelle, const std::vector<std::string>& daten) {
  std::string namen;
  for (std::uint32_t name : {0u, 10u, 27u, 42u}) namen += U32(name) + U32(0) + U32(1);
  std::array<std::vector<std::string>, 9> c{};
  c[0] = {tabelle};
  c[2] = {namen, ""};
  c[4] = daten;
  return benchhilfe::Datei(c);
}

struct Ordner {
  Ordner() {
    char muster[] = "/tmp/bench_stringtabelle_XXXXXX";
    if (::mkdtemp(muster) != nullptr) pfad = muster;
    fs::create_directories(pfad + "/Temp");
    // The unique file holds one Symbol.
    std::array<std::vector<std::string>, 9> u{};
    u[2] = {"", "", U32(0) + U32(27) + U32(0)};
    const std::string unique = benchhilfe::Datei(u);
    for (const char* name : {"Gross", "Feind"}) plattform::DateiSchreiben(pfad + "/" + name + ".unique.ovl", unique);
    // Four bytes less data for the size word of the data block, which the hostile file does not have.
    const std::uint32_t daten = Groesse - static_cast<std::uint32_t>(Tabelle.size()) - 4;
    plattform::DateiSchreiben(pfad + "/Gross.common.ovl", Common(Tabelle, {std::string(daten, '\x5A')}));

    // The hostile table: its size word, then a hole of 16 MiB, then the rest of the file. The table's size word
    // stands where a file without blocks has its relocation count.
    const std::string feind = Common(std::string(), {});
    const std::size_t feld = benchhilfe::Datei({}).size() - 4;
    {
      std::ofstream aus(pfad + "/Feind.common.ovl", std::ios::binary | std::ios::trunc);
      aus << feind.substr(0, feld) << U32(Groesse);
    }
    fs::resize_file(pfad + "/Feind.common.ovl", feld + 4 + Groesse);
    std::ofstream(pfad + "/Feind.common.ovl", std::ios::binary | std::ios::app) << feind.substr(feld + 4);
  }
  ~Ordner() {
    std::error_code fehler;
    fs::remove_all(pfad, fehler);
  }
  bool GleichGross() const {
    return fs::file_size(pfad + "/Feind.common.ovl") == fs::file_size(pfad + "/Gross.common.ovl");
  }
  std::string pfad;
};

// `lesen(ordner, name)` reads the pair `name`: 0 when it was refused before any of its blocks was copied, 1 when
// it was read, -1 else.
template <class Lesen>
void Vergleichen(benchmark::State& state, Lesen&& lesen) {
  const Ordner ordner;
  if (!ordner.GleichGross()) {
    state.SkipWithError("the two common files differ in size");
    return;
  }
  benchhilfe::FeindGueltigVergleichen(
      state, [&](bool feind) { return lesen(ordner.pfad, feind ? "Feind" : "Gross") == (feind ? 0 : 1); });
}

void BM_StringtabelleModellpaar(benchmark::State& state) {
  Vergleichen(state, [](const std::string& ordner, const char* name) {
    plattform::StilleUi ui;
    std::int32_t referenz = 0;
    modell::ModellTabellen modell;
    // A model refused by the reading keeps no help file; one refused by a later check does.
    if (modell::ModellpaarLesen(ui, 0, modell::SchienenModellGrenzen(), ordner + "/", name, ordner + "/Temp",
                                referenz, modell))
      return 1;
    return modell.Hilfsdaten.empty() ? 0 : -1;
  });
}
BENCHMARK(BM_StringtabelleModellpaar)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StringtabelleRecover(benchmark::State& state) {
  Vergleichen(state, [](const std::string& ordner, const char* name) {
    plattform::StilleUi ui;
    const tools::RecoverNamen namen = tools::RecoverNamenAus(ordner + "/" + name + ".common.ovl");
    const std::string hilfsdatei = tools::HilfsdateiPfad(ordner + "/Temp");
    tools::OvlBlockMap map;
    tools::OvlStringtexte texte;
    if (!tools::RecoverPaarLesen(ui, tools::RecoverWerkzeug::Modell, namen, hilfsdatei, map))
      return map.Hilfsdateigroesse == 0 ? 0 : -1;
    return tools::OvlStringtabelleLesen(hilfsdatei, map, texte) && texte.Text(10) == "GrossSplineL:spl" ? 1 : -1;
  });
}
BENCHMARK(BM_StringtabelleRecover)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
