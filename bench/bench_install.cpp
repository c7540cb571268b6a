// The section list of a track type (install and uninstall windows) read from a 16 MiB common file whose header
// claims a reference count (argument 0) or a loader count (argument 1) of 0xFFFFFFFF over a hole, against a valid
// common file of the same size as the track builder writes it: 5000 sections in the string table, the rest
// structure data. Each iteration reads both; the counter "xGueltig" is the hostile read's mean time over the valid
// read's. Both files are read from the page cache (the hole has no pages on disk).
//
// The folder install of a prepared track type of some 1.1 MB against a valid folder of the same bytes and a table of
// as many strings (bench_feindvergleich.h): argument 0, a table that names one section 5000 times (its pair is
// copied once) against one that names it once; argument 1, 5000 sections whose pairs are links to one pair (refused
// with 731 before anything is copied: the copies would pass the install's budget) against a track type of 5000
// small sections.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench_bezug.h"
#include "bench_feindvergleich.h"
#include "install/Install.h"
#include "platform/StilleUi.h"
#include "shell/Main.h"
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

struct MerkendeUi : plattform::StilleUi {
  std::vector<std::string> meldungen;
  void Nachricht(const std::string& text) override { meldungen.push_back(text); }
};

// A prepared track type `n` below `start` whose string table holds 5000 entries, with a unique file and section pairs
// of 1,000,000 bytes together. Without `verknuepft` every entry is "Gerade": all name the section in the hostile
// folder, only the first in the valid one (the others end in ":tkx"), whose pair holds all the bytes. With it the
// entries name 5000 sections: in the hostile folder the first pair holds the bytes and the others are links to it,
// in the valid one each pair holds its share (a track type of 5000 small sections).
void TrackOrdner(const fs::path& start, const std::string& n, bool feind, bool verknuepft) {
  constexpr int Namen = 5000;
  constexpr std::size_t Paarbytes = 1000000;
  const auto name = [verknuepft](int i) {
    return verknuepft ? "S" + std::to_string(10000 + i) : std::string("Gerade");
  };
  testhilfe::OvlTestdatei common;
  common.Loader = {{"FGDK", "TrackSection", 1, "tks"}};
  std::string tabelle = std::string("TrackQBV_T:trt") + '\0';
  for (int i = 0; i < Namen; ++i) tabelle += name(i) + (i == 0 || feind || verknuepft ? ":tks" : ":tkx") + '\0';
  common.Bloecke[0] = {tabelle};
  const fs::path ordner = start / n;
  testhilfe::DateiSchreibenBinaer(ordner / (n + ".common.ovl"), common.Bytes());
  testhilfe::DateiSchreibenBinaer(ordner / (n + ".unique.ovl"), "unique");
  const bool aufgeteilt = verknuepft && !feind;
  for (const char* endung : {"_data.common.ovl", "_data.unique.ovl"}) {
    for (int i = 0; i < (aufgeteilt ? Namen : 1); ++i) {
      const std::size_t bytes = aufgeteilt ? Paarbytes / (2 * Namen) : Paarbytes / 2;
      testhilfe::DateiSchreibenBinaer(ordner / (name(i) + endung), std::string(bytes, endung[6]));
    }
    for (int i = 1; feind && verknuepft && i < Namen; ++i) {
      fs::create_symlink(name(0) + endung, ordner / (name(i) + endung));
    }
  }
}

void BM_OrdnerInstallationEinPaarOft(benchmark::State& state) {
  std::random_device zufall;
  const fs::path ordner = fs::temp_directory_path() / ("velmontaris-bench-install-" + std::to_string(zufall()));
  const fs::path start = ordner / "start";
  fs::create_directories(ordner / "drive_c" / "Spiele" / "RCT3" / "tracks" / "TrackedRides");
  const bool verknuepft = state.range(0) == 1;
  TrackOrdner(start, "TrackQBV_Feind", true, verknuepft);
  TrackOrdner(start, "TrackQBV_Gut", false, verknuepft);
  ::setenv("WINEPREFIX", ordner.c_str(), 1);
  MerkendeUi ui;
  shell::TForm1 form1(ui, [](shell::TForm1& f) {
    f.Daten.Optionen.OptionenFehlerhaft = 0;
    f.Daten.Optionen.Ueberschreiben = 1;
    f.Daten.Optionen.RCT3Pfad = "C:\\Spiele\\RCT3";
  });
  install::TForm3 form3(form1);
  form3.InstallOrdnerPfad = start.string() + "\\";
  const std::string erfolg = "Alles okay! Die ausgewählten QBV-Schienen wurden erfolgreich in RCT3 installiert.";
  benchhilfe::FeindGueltigVergleichen(state, [&](bool feind) {
    form3.ListenboxAktualisieren(1);
    const std::vector<std::string>& items = form3.ListBox.Items;
    const auto it = std::find(items.begin(), items.end(), feind ? "TrackQBV_Feind" : "TrackQBV_Gut");
    if (it == items.end()) return false;
    form3.ListBox.Auswaehlen(static_cast<int>(it - items.begin()));
    ui.meldungen.clear();
    form3.OrdnerInstallButtonClick();
    return ui.meldungen.size() == 1 && (ui.meldungen[0] == erfolg) == (!feind || !verknuepft);
  });
  ::unsetenv("WINEPREFIX");
  fs::remove_all(ordner);
}
BENCHMARK(BM_OrdnerInstallationEinPaarOft)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
