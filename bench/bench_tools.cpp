// The tools' readers at the sizes of large game files: the Structure.dat scan over an 8 MB body holding 1000
// scenery references, and the whole tools' walk (header, blocks with the directory check, tail with 10000
// extra-data records, appendix test) over a version 4 file with 250 blocks of 16 KB each in one file type.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "ovl/OvlLeser.h"
#include "tools/StructureListe.h"
#include "tools/ToolsOvl.h"

namespace {

struct Ordner {
  Ordner() {
    std::random_device zufall;
    pfad = std::filesystem::temp_directory_path() / ("velmontaris-bench-tools-" + std::to_string(zufall()));
    std::filesystem::create_directories(pfad);
  }
  ~Ordner() { std::filesystem::remove_all(pfad); }
  std::filesystem::path pfad;
};

std::string Le32(std::uint32_t w) {
  return {static_cast<char>(w & 0xFF), static_cast<char>(w >> 8 & 0xFF), static_cast<char>(w >> 16 & 0xFF),
          static_cast<char>(w >> 24 & 0xFF)};
}

std::string Record(const std::string& text) {
  std::string b = Le32(static_cast<std::uint32_t>(4 + 2 * text.size())) + std::string(4, '\xEF');
  for (char c : text) b += std::string(1, c) + '\0';
  return b;
}

void Schreiben(const std::filesystem::path& pfad, const std::string& bytes) {
  std::ofstream(pfad, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void BM_StructureDatScan(benchmark::State& state) {
  Ordner ordner;
  std::string b = Le32(0) + Le32(0) + std::string("\x2A\xDA\x1E\xF1", 4) + Le32(64) + Le32(2) + Le32(0) + Le32(2);
  std::mt19937 zufall(7);
  const std::size_t fuellung = 8 * 1024 * 1024 / 1000;
  for (int i = 0; i < 1000; ++i) {
    for (std::size_t k = 0; k < fuellung; ++k) b += static_cast<char>(zufall() % 0xEF);
    b += Record("Style\\Custom\\Set" + std::to_string(i % 37) + "\\Style") + Record("Object" + std::to_string(i));
  }
  const std::filesystem::path pfad = ordner.pfad / "Structure.dat";
  Schreiben(pfad, b);
  for (auto _ : state) {
    std::vector<tools::SceneryObjekt> objekte;
    bool mehr = false;
    tools::StructureDatLesen(pfad.string(), objekte, mehr);
    tools::SceneryObjekteSortieren(objekte);
    benchmark::DoNotOptimize(tools::SceneryListeText("Structure.dat", objekte));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(b.size()));
}
BENCHMARK(BM_StructureDatScan)->Unit(benchmark::kMillisecond);

void BM_ToolsWalkVersion4(benchmark::State& state) {
  Ordner ordner;
  const std::uint32_t bloecke = 250, groesse = 16384, extradaten = 10000;
  std::string b = "FGRK" + Le32(2) + Le32(4) + Le32(0) + Le32(0) + Le32(0) + Le32(0);
  for (int typ = 0; typ < 9; ++typ) {
    const std::uint32_t n = typ == 4 ? bloecke : typ == 2 ? 2 : 0;
    b += Le32(n) + Le32(0);
    for (std::uint32_t i = 0; i < n; ++i) b += Le32(typ == 2 && i == 1 ? 20 * extradaten : groesse);
  }
  b += Le32(0) + Le32(0);
  b += std::string(groesse, 'n');
  for (std::uint32_t i = 0; i < extradaten; ++i) b += Le32(0) + Le32(0) + Le32(1) + Le32(0) + Le32(0);
  b += std::string(static_cast<std::size_t>(bloecke) * groesse, 'd');
  b += Le32(0) + Le32(0);
  for (std::uint32_t i = 0; i < extradaten; ++i) b += Le32(4) + Le32(0);
  b += std::string(14, '\1') + "FilesAndLine" + "appendix";
  const std::filesystem::path pfad = ordner.pfad / "x.common.ovl";
  Schreiben(pfad, b);
  for (auto _ : state) {
    ovl::OvlLeseDatei datei;
    datei.Oeffnen(pfad.string());
    tools::OvlKopf kopf;
    tools::OvlHeaderWalk(datei, {}, kopf);
    const tools::OvlBlockWalkErgebnis w = tools::OvlBlockWalk(datei, kopf, true);
    const tools::OvlTailWalkErgebnis e = tools::OvlTailWalk(datei, kopf, w.Ende, w.StructureExtraDataCount);
    if (!tools::OvlAnhangVorhanden(datei, e.Ende)) state.SkipWithError("no appendix found");
  }
}
BENCHMARK(BM_ToolsWalkVersion4)->Unit(benchmark::kMillisecond);

}  // namespace
