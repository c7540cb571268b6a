// The coaster build's PeepPathSpline road on name directories that claim much, against a valid pair of the same
// size on the disk. Each benchmark times the hostile road and, in the same iteration, the valid one; the counter
// "xGueltig" is the hostile road's mean time over the valid one's.
//   - BM_NamensverzeichnisLoch: a common name directory that claims 20 M entries, a hole of 240 MB in a file of a
//     few hundred bytes on the disk (refused at its size word), against the same pair with its one real entry.
//   - BM_PeepSplinesuche: 4999 splines looked for among 50000 names (the bound on a pair's names), against the
//     4999 splines among their own 4999 names in a pair padded to the same file size: the search costs what the
//     names cost, once, not once per spline.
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
#include "coaster/BahnDaten.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlGrenzen.h"
#include "ovl/Spline.h"
#include "platform/StilleUi.h"
#include "shell/Hauptdaten.h"

namespace {

namespace fs = std::filesystem;
using benchhilfe::U32;

// A spline of two points and one closing segment (K 2): its header, nodes, lengths and data, 140 bytes.
constexpr std::uint32_t SplineGroesse = 32 + 72 + 8 + 28;

std::string Spline(std::uint32_t a) {
  return U32(2) + U32(a + 32) + U32(1) + U32(0x3F800000) + U32(0) + U32(a + 104) + U32(a + 112) + U32(0) +
         std::string(72 + 8 + 28, '\x5A');
}

// A PeepPathSpline pair: `splines` splines named "S0000:spl" ... and `andere` further names of the same length
// ("X0000:xyz", data at 0), the splines' records in one data block of the common file, `fuellung` bytes of
// another data block behind them. The unique file holds no names and an empty Symbol list.
struct Paar {
  std::string common, unique;
  std::uint64_t verzeichnisFeld = 0;  // the size word of the common name directory
};

Paar PaarBauen(std::uint32_t splines, std::uint32_t andere, std::uint32_t fuellung) {
  auto name = [](char art, std::uint32_t i, const char* tag) {
    std::string n = std::to_string(i);
    return std::string(1, art) + std::string(5 - n.size(), '0') + n + tag;
  };
  std::string tabelle;
  for (std::uint32_t i = 0; i < splines; ++i) tabelle += name('S', i, ":spl") + '\0';
  for (std::uint32_t i = 0; i < andere; ++i) tabelle += name('X', i, ":xyz") + '\0';
  const auto t = static_cast<std::uint32_t>(tabelle.size());
  const std::uint32_t eintraege = splines + andere, laenge = 11;
  const std::uint32_t daten = t + 12 * eintraege;
  std::string namen, records;
  for (std::uint32_t i = 0; i < eintraege; ++i)
    namen += U32(laenge * i) + U32(i < splines ? daten + SplineGroesse * i : 0) + U32(1);
  for (std::uint32_t i = 0; i < splines; ++i) records += Spline(daten + SplineGroesse * i);
  std::array<std::vector<std::string>, 9> c{}, u{};
  c[0] = {tabelle};
  c[2] = {namen};
  c[4] = {records, std::string(fuellung, '\x33')};
  u[2] = {"", "", ""};
  Paar p;
  p.common = benchhilfe::Datei(c);
  p.unique = benchhilfe::Datei(u);
  p.verzeichnisFeld = benchhilfe::Datei({}).size() - 4 + 4 + t;
  return p;
}

struct Ordner {
  Ordner() {
    char muster[] = "/tmp/bench_namensliste_XXXXXX";
    if (::mkdtemp(muster) != nullptr) pfad = muster;
    for (const char* teil : {"/Feind", "/Gueltig", "/Temp"}) fs::create_directories(pfad + teil);
  }
  ~Ordner() {
    std::error_code fehler;
    fs::remove_all(pfad, fehler);
  }
  void Schreiben(const std::string& wo, const Paar& p) const {
    plattform::DateiSchreiben(pfad + wo + "/PeepPathSpline.common.ovl", p.common);
    plattform::DateiSchreiben(pfad + wo + "/PeepPathSpline.unique.ovl", p.unique);
  }
  std::string pfad;
};

// The PeepPathSpline road of a coaster asking for the splines S0000 (the peep-loop spline) to S<n - 1>; true when
// the splines were copied.
bool PeepLauf(const std::string& ordner, const std::string& temp, std::uint32_t splines) {
  plattform::StilleUi ui;
  shell::Programmoptionen opt;
  opt.TempOrdner = temp;
  ovl::OvlArbeitsbereich ws;
  if (!ovl::ArbeitsbereichZuruecksetzen(ws, opt, ui)) return false;
  coaster::BahnDaten bahn;
  bahn.PeepLoopSplineName = "S00000";
  bahn.PeepPathSplineAnzahl = static_cast<std::int32_t>(splines) - 1;
  for (std::uint32_t i = 1; i < splines; ++i) {
    const std::string n = std::to_string(i);
    bahn.PeepPathSplineName[i] = "S" + std::string(5 - n.size(), '0') + n;
  }
  bool hilfe = false;
  const bool gut = ovl::PeepSplinesSchreiben(ws, bahn, ordner + "/", hilfe);
  ovl::ArbeitsbereichSchliessen(ws);
  return gut;
}

void BM_NamensverzeichnisLoch(benchmark::State& state) {
  const Ordner ordner;
  const Paar gueltig = PaarBauen(1, 0, 0);
  ordner.Schreiben("/Gueltig", gueltig);
  ordner.Schreiben("/Feind", gueltig);
  // The directory's 12 bytes become a hole of 20 M entries.
  const std::string datei = ordner.pfad + "/Feind/PeepPathSpline.common.ovl";
  const std::size_t feld = gueltig.verzeichnisFeld, hinter = feld + 4 + 12;
  {
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus << gueltig.common.substr(0, feld) << U32(12 * 20'000'000u);
  }
  fs::resize_file(datei, feld + 4 + 12 * std::uint64_t{20'000'000});
  std::ofstream(datei, std::ios::binary | std::ios::app) << gueltig.common.substr(hinter);
  benchhilfe::FeindGueltigVergleichen(state, [&](bool feind) {
    return PeepLauf(ordner.pfad + (feind ? "/Feind" : "/Gueltig"), ordner.pfad + "/Temp", 1) != feind;
  });
}
BENCHMARK(BM_NamensverzeichnisLoch)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_PeepSplinesuche(benchmark::State& state) {
  constexpr std::uint32_t Splines = 4999;
  const Ordner ordner;
  const std::uint32_t andere = ovl::OvlNamenHoechstens - Splines;
  // The other names' table texts (11 bytes) and entries (12 bytes) become padding in the valid pair.
  ordner.Schreiben("/Feind", PaarBauen(Splines, andere, 0));
  ordner.Schreiben("/Gueltig", PaarBauen(Splines, 0, 23 * andere));
  if (fs::file_size(ordner.pfad + "/Feind/PeepPathSpline.common.ovl") !=
      fs::file_size(ordner.pfad + "/Gueltig/PeepPathSpline.common.ovl")) {
    state.SkipWithError("the two common files differ in size");
    return;
  }
  benchhilfe::FeindGueltigVergleichen(state, [&](bool feind) {
    return PeepLauf(ordner.pfad + (feind ? "/Feind" : "/Gueltig"), ordner.pfad + "/Temp", Splines);
  });
}
BENCHMARK(BM_PeepSplinesuche)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
