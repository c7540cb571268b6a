// The tools' readers at the sizes of large game files: the Structure.dat scan over an 8 MB body holding 1000
// scenery references, and the whole tools' walk (header, blocks with the directory check, tail with 10000
// extra-data records, appendix test) over a version 4 file with 250 blocks of 16 KB each in one file type.
//
// Hostile files against valid files of the same size on the tools' roads (bench_feindvergleich.h: the counter
// "xGueltig" is the hostile run's time over the valid run's):
//   - BM_FilesAndLinesVerzeichnisloch: a version-1 file whose StructureDirectory claims 500 MiB of entries, left as
//     a hole (refused at its size), against one whose data block holds those bytes;
//   - BM_ReflexionenGroessenloch: a version-4 common file whose header claims 495 MiB of block size words, a hole
//     (only the first size of each file type is kept), against one with a data block of that size;
//   - BM_KollisionEinGegenstand: a Style pair whose 50000 name entries all name one scenery item that earns a
//     message (one box), against a pair of the same size whose 50000 entries name 50000 valid items;
//   - BM_KollisionBereich: a Style pair whose 10000 items or name entries all lead to one square area of 100000
//     records (or to areas one record apart), against a pair of the same size whose one item names the whole area;
//   - BM_RecoverStrukturverzeichnis: a model pair whose unique StructureDirectory claims 1.2 million entries in a
//     hole (a damaged pair, refused before the copy), against a pair whose data area holds those bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench_feindvergleich.h"
#include "ovl/OvlGrenzen.h"
#include "ovl/OvlLeser.h"
#include "platform/StilleUi.h"
#include "shell/Main.h"
#include "support/Kollisionsbereiche.h"
#include "support/OvlTestpaar.h"
#include "support/PatchOvlTestdatei.h"
#include "support/RecoverTestpaar.h"
#include "tools/PatchFilesAndLines.h"
#include "tools/PatchKollision.h"
#include "tools/PatchReflexionen.h"
#include "tools/RecoverModel.h"
#include "tools/StructureListe.h"
#include "tools/Tools.h"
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

// A Ui without a user that keeps the messages it was given.
struct MerkendeUi : plattform::StilleUi {
  std::vector<std::string> meldungen;
  void Nachricht(const std::string& text) override {
    ++nachrichten;
    meldungen.push_back(text);
  }
};

constexpr std::uint32_t MiB = 1u << 20;

void BM_FilesAndLinesVerzeichnisloch(benchmark::State& state) {
  Ordner ordner;
  const std::uint32_t loch = 500 * MiB;
  // Both files: a string table, a name directory entry and one relocation; the hostile one's StructureDirectory is
  // the hole, the valid one's holds one entry and a data block holds the rest of the hole's bytes.
  const auto datei = [](bool feind, std::uint32_t loch) {
    testhilfe::PatchOvlDatei d;
    d.Bloecke[0] = {std::string("Tree:sid\0", 9)};
    d.Bloecke[2] = {testhilfe::Namenseintrag(0, 0), feind ? std::string() : std::string(20, '\0')};
    if (feind) {
      d.Lochblock = testhilfe::PatchOvlDatei::Loch{2, 1, loch};
    } else {
      d.Bloecke[4] = {""};
      d.Lochblock = testhilfe::PatchOvlDatei::Loch{4, 0, loch - 20 - 4};
    }
    d.Relocations = {4};
    return d;
  };
  for (const bool feind : {true, false}) {
    const std::filesystem::path pfad = ordner.pfad / (feind ? "Feind" : "Gut") / "Ride.common.ovl";
    std::filesystem::create_directories(pfad.parent_path());
    datei(feind, loch).LochSchreiben(pfad);
  }
  if (std::filesystem::file_size(ordner.pfad / "Feind" / "Ride.common.ovl") !=
      std::filesystem::file_size(ordner.pfad / "Gut" / "Ride.common.ovl")) {
    state.SkipWithError("the two files differ in size");
    return;
  }
  // The hostile file is refused with its two directory messages; the valid one is walked to its end, silently.
  benchhilfe::FeindGueltigVergleichen(state, [&](bool feind) {
    MerkendeUi ui;
    shell::TForm1 form1{ui};
    tools::FilesAndLinesSub(form1, (ordner.pfad / (feind ? "Feind" : "Gut")).string());
    return ui.meldungen.size() == (feind ? 2u : 0u);
  });
}
BENCHMARK(BM_FilesAndLinesVerzeichnisloch)->Unit(benchmark::kMillisecond);

// A version-4 common file: a string table without reflections as the one block of file type 0, and in file type 8
// either `groessen` / 4 empty blocks whose size words are a hole (hostile), or one block of data that is a hole as
// long (valid).
void Version4Schreiben(const std::filesystem::path& pfad, bool feind, std::uint64_t groessen) {
  const std::string tabelle("Tree:sid\0SIOpaque:txs\0", 22);
  std::string vorher = "FGRK" + Le32(2) + Le32(4) + Le32(0) + Le32(0) + Le32(0) + Le32(0);
  for (int typ = 0; typ < 8; ++typ) {
    vorher += Le32(typ == 0 ? 1 : 0) + Le32(0);
    if (typ == 0) vorher += Le32(static_cast<std::uint32_t>(tabelle.size()));
  }
  std::string nachher = Le32(0) + Le32(0) + tabelle + Le32(0) + Le32(0);
  if (feind) {
    vorher += Le32(static_cast<std::uint32_t>(groessen / 4)) + Le32(0);
  } else {
    // One size word, the table, the data block's hole behind it.
    vorher += Le32(1) + Le32(0) + Le32(static_cast<std::uint32_t>(groessen - 4)) + Le32(0) + Le32(0) + tabelle;
    nachher = Le32(0) + Le32(0);
  }
  testhilfe::DateiMitLochSchreiben(pfad, vorher, feind ? groessen : groessen - 4, nachher);
}

void BM_ReflexionenGroessenloch(benchmark::State& state) {
  Ordner ordner;
  const std::uint64_t groessen = 495ull * MiB;
  for (const bool feind : {true, false}) {
    const std::filesystem::path temp = ordner.pfad / (feind ? "Feind" : "Gut") / "drive_c" / "Temp";
    std::filesystem::create_directories(temp);
    Version4Schreiben(temp / "A.common.ovl", feind, groessen);
  }
  if (std::filesystem::file_size(ordner.pfad / "Feind" / "drive_c" / "Temp" / "A.common.ovl") !=
      std::filesystem::file_size(ordner.pfad / "Gut" / "drive_c" / "Temp" / "A.common.ovl")) {
    state.SkipWithError("the two files differ in size");
    return;
  }
  // Both files are looked at and hold no reflection: one closing message each, the file left as it was.
  benchhilfe::FeindGueltigVergleichen(state, [&](bool feind) {
    ::setenv("WINEPREFIX", (ordner.pfad / (feind ? "Feind" : "Gut")).c_str(), 1);
    MerkendeUi ui;
    shell::TForm1 form1{ui};
    tools::TForm5 form5{form1};
    tools::RemoveReflectionsButtonClick(form5, form1);
    return ui.meldungen == std::vector<std::string>{
                               "No suitable .ovl files which include reflections found in 'C:\\Temp\\'. Done nothing."};
  });
  ::unsetenv("WINEPREFIX");
}
BENCHMARK(BM_ReflexionenGroessenloch)->Unit(benchmark::kMillisecond);

// A SceneryItem: first word, footprint 1 x 1, no square area.
std::string Gegenstand(std::uint32_t erstes) {
  std::string b = Le32(erstes) + Le32(0) + Le32(0) + Le32(0) + Le32(1) + Le32(1);
  b.resize(52, '\0');
  return b;
}

void BM_KollisionEinGegenstand(benchmark::State& state) {
  Ordner ordner;
  const std::uint32_t eintraege = ovl::OvlNamenHoechstens;
  const std::string tabelle("Tree:sid\0", 9);
  // Name entries naming "Tree:sid" (at 0) and the items of the unique file's data block, which follows the common
  // file's blocks: all the first (whose first word is not 0), or each its own (valid, already one square each).
  const auto basis = static_cast<std::uint32_t>(tabelle.size() + 12 * eintraege);
  for (const bool feind : {true, false}) {
    testhilfe::PatchOvlDatei common, unique;
    common.Loader = {{"RCT3", "SceneryItem", 1, "sid"}};
    common.Bloecke[0] = {tabelle};
    std::string namen, daten;
    for (std::uint32_t i = 0; i < eintraege; ++i) {
      namen += testhilfe::Namenseintrag(0, basis + (feind ? 0 : 52 * i));
      daten += Gegenstand(feind && i == 0 ? 7 : 0);
    }
    common.Bloecke[2] = {namen};
    unique.Bloecke[4] = {daten};
    const std::filesystem::path teil = ordner.pfad / (feind ? "Feind" : "Gut");
    std::filesystem::create_directories(teil);
    common.LochSchreiben(teil / "Style.common.ovl");
    unique.LochSchreiben(teil / "Style.unique.ovl");
  }
  // The hostile pair shows its one message; the valid pair has nothing left to change.
  benchhilfe::FeindGueltigVergleichen(state, [&](bool feind) {
    MerkendeUi ui;
    shell::TForm1 form1{ui};
    form1.Daten.Optionen.TempOrdner = (ordner.pfad / "Temp").string();
    const std::uint64_t n =
        tools::CollisionAndTrashSub(form1, (ordner.pfad / (feind ? "Feind" : "Gut")).string(), tools::ModusKollision);
    return n == 0 && ui.meldungen.size() == (feind ? 1u : 0u);
  });
}
BENCHMARK(BM_KollisionEinGegenstand)->Unit(benchmark::kMillisecond);

// 10000 items or name entries that lead to one square area of 100000 records (2 MB), or to areas one record apart
// (the argument: a testhilfe::Bereichsart), against the pair of the same size whose one item names the whole area.
// Trash-can mode on records whose bit 0 is set: every walk reads them all and changes nothing, so each run finds
// the pair as the one before.
void BM_KollisionBereich(benchmark::State& state) {
  Ordner ordner;
  const auto art = static_cast<testhilfe::Bereichsart>(state.range(0));
  for (const bool feind : {true, false}) {
    const testhilfe::Bereichspaar paar =
        testhilfe::BereichspaarBauen(feind ? art : testhilfe::Bereichsart::Gueltig, 10000, 100000, 1, 0);
    const std::filesystem::path teil = ordner.pfad / (feind ? "Feind" : "Gut");
    std::filesystem::create_directories(teil);
    Schreiben(teil / "Style.common.ovl", paar.Common.Bytes());
    Schreiben(teil / "Style.unique.ovl", paar.Unique.Bytes());
  }
  state.SetLabel(testhilfe::BereichsartName(art));
  benchhilfe::FeindGueltigVergleichen(state, [&](bool feind) {
    MerkendeUi ui;
    shell::TForm1 form1{ui};
    form1.Daten.Optionen.TempOrdner = (ordner.pfad / "Temp").string();
    const std::uint64_t n = tools::CollisionAndTrashSub(form1, (ordner.pfad / (feind ? "Feind" : "Gut")).string(),
                                                        tools::ModusMuelleimer);
    return n == 0 && ui.meldungen.empty();
  });
}
BENCHMARK(BM_KollisionBereich)
    ->Arg(static_cast<int>(testhilfe::Bereichsart::EintraegeEinGegenstand))
    ->Arg(static_cast<int>(testhilfe::Bereichsart::GegenstaendeEinBereich))
    ->Arg(static_cast<int>(testhilfe::Bereichsart::VerschobeneBereiche))
    ->Unit(benchmark::kMillisecond);

void BM_RecoverStrukturverzeichnis(benchmark::State& state) {
  Ordner ordner;
  const std::uint32_t loch = 20 * 1200000;
  // The pair without structures; the hostile one's unique StructureDirectory is the hole, the valid one's data
  // area holds as many bytes more.
  auto [common, unique] = testhilfe::RecoverTestpaar().Dateien();
  testhilfe::DateiSchreibenBinaer(ordner.pfad / "Feind.common.ovl", common.Bytes());
  testhilfe::BlockAlsLochSchreiben(ordner.pfad / "Feind.unique.ovl", unique, 2, 2, loch);
  const std::uint32_t daten = 16384 + loch - testhilfe::RecoverTestpaar::DirGroesse;
  testhilfe::RecoverTestpaar(daten).Schreiben((ordner.pfad / "Gut").string());
  const auto paargroesse = [&](const char* name) {
    return std::filesystem::file_size(ordner.pfad / (std::string(name) + ".common.ovl")) +
           std::filesystem::file_size(ordner.pfad / (std::string(name) + ".unique.ovl"));
  };
  if (paargroesse("Feind") != paargroesse("Gut")) {
    state.SkipWithError("the two pairs differ in size");
    return;
  }
  benchhilfe::FeindGueltigVergleichen(state, [&](bool feind) {
    MerkendeUi ui;
    const std::string name = feind ? "Feind" : "Gut";
    ui.datei = (ordner.pfad / (name + ".common.ovl")).string();
    shell::TForm1 form1{ui};
    form1.Optionen().TempOrdner = (ordner.pfad / "Temp").string();
    form1.Optionen().StartVerzeichnis = ordner.pfad.string();
    tools::TForm5 form5{form1};
    tools::RecoverModelButtonClick(form5, form1);
    return ui.meldungen == std::vector<std::string>{
                               feind ? "Error! Feind.unique.ovl ends too early. Probably a damaged file? Stopped."
                                     : "Recovery of MODXML data and/or textures finished."};
  });
}
BENCHMARK(BM_RecoverStrukturverzeichnis)->Unit(benchmark::kMillisecond);

}  // namespace
