// The track pair (second phase of the track build) for a track type of 4000 sections, each with a model pair of
// two splines: 4000 model pairs read again, 4000 SceneryItems and TrackSections, 8000 splines copied, fix-up,
// sort of both name directories, assembly and clean-up. (At 45 pointers per section of this kind, 4999 sections
// would pass the workspace's 220000 pointers and stop with message 932.)
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "coaster/BahnDaten.h"
#include "ovl/OvlArbeitsbereich.h"
#include "platform/Dateien.h"
#include "platform/StilleUi.h"
#include "shell/Main.h"
#include "shell/GemeinsameWerte.h"
#include "track/SchienenDaten.h"
#include "track/SchienenOVLsErstellen.h"

namespace {

std::string U32(std::uint32_t w) {
  std::string b(4, '\0');
  for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(i)] = static_cast<char>((w >> (8 * i)) & 0xFF);
  return b;
}
std::string S16(const std::string& t) {
  return std::string{static_cast<char>(t.size() & 0xFF), static_cast<char>(t.size() >> 8)} + t;
}

// A version-1 file: one loader, the blocks per file type, no relocations.
std::string Datei(const std::array<std::vector<std::string>, 9>& bloecke) {
  std::string b = "FGRK" + U32(0) + U32(1) + U32(0) + U32(0) + U32(1) + S16("FGDK") + S16("Spline") + U32(1) + S16("spl");
  for (const auto& typ : bloecke) b += U32(static_cast<std::uint32_t>(typ.size()));
  for (const auto& typ : bloecke)
    for (const std::string& block : typ) b += U32(static_cast<std::uint32_t>(block.size())) + block;
  return b + U32(0);
}

// Section model: the string table, two name and directory entries, two splines of 4 points (K 4) in the common
// data block; the unique file holds one Symbol.
void ModellSchreiben(const std::string& ordner, const std::string& name) {
  const std::string l = name + "SplineL:spl", r = name + "SplineR:spl";
  const std::string tabelle = l + '\0' + r + '\0';
  const auto t = static_cast<std::uint32_t>(tabelle.size());
  const std::uint32_t daten = t + 24 + 40;
  std::string splines;
  for (std::uint32_t a : {daten, daten + 248}) {
    splines += U32(4) + U32(a + 32) + U32(1) + U32(0x42C80000) + U32(0) + U32(a + 176) + U32(a + 192) + U32(0);
    splines += std::string(144 + 16 + 56, '\x5A');
  }
  const std::string namen = U32(0) + U32(daten) + U32(1) + U32(static_cast<std::uint32_t>(l.size() + 1)) +
                            U32(daten + 248) + U32(1);
  const std::string dir = U32(0) + U32(daten) + U32(0) + U32(t) + U32(0) + U32(0) + U32(daten + 248) + U32(0) +
                          U32(t + 12) + U32(0);
  std::array<std::vector<std::string>, 9> c{}, u{};
  c[0] = {tabelle};
  c[2] = {namen, dir};
  c[4] = {splines};
  u[2] = {"", "", U32(daten) + U32(0) + U32(0)};
  plattform::DateiSchreiben(ordner + name + ".common.ovl", Datei(c));
  plattform::DateiSchreiben(ordner + name + ".unique.ovl", Datei(u));
}

void BM_Schienenpaar4000Sektionen(benchmark::State& state) {
  const std::filesystem::path basis =
      std::filesystem::temp_directory_path() / ("velmontaris_bench_schienenovl_" + std::to_string(::getpid()));
  const std::string ordner = (basis / "daten").string() + "/";
  std::filesystem::create_directories(basis / "daten" / "TrackQBV_Bench");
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
  bahn->TrackSectionAnzahl = 4000;
  for (int k = 1; k <= 4000; ++k) {
    const std::string name = "Section" + std::to_string(k);
    bahn->TrackSectionName[static_cast<std::size_t>(k)] = name;
    schienen->TrackSectionTabelle.ObjektFlags[static_cast<std::size_t>(k)] = track::ObjektFlagsWert;
    ModellSchreiben(ordner, name);
  }
  shell::GemeinsameWerte gemeinsam;
  gemeinsam.SIDSceneryType = 18;
  auto ws = std::make_unique<ovl::OvlArbeitsbereich>();
  for (auto _ : state) {
    std::filesystem::create_directories(basis / "Temp");
    if (track::SchienenpaarErstellen(form, *schienen, *bahn, gemeinsam, *ws) != 1 || ui.nachrichten != 0) {
      state.SkipWithError("build failed");
      break;
    }
  }
  state.counters["sections"] = 4000;
  std::filesystem::remove_all(basis);
}
BENCHMARK(BM_Schienenpaar4000Sektionen)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
