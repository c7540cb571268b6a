// The model recovery's work.
//   - BM_ModelltextGrosserMesh: the model text of one StaticShape with a mesh of 100000 vertices and 100000
//     triangles, from a pair address space in memory (the number text of every coordinate dominates).
//   - Hostile pairs against valid pairs of the same size on the model recovery's road (its click handler, from
//     choosing the pair to the closing message). Each benchmark times the hostile run (refused as a damaged pair)
//     and, in the same iteration, the valid run; the counter "xGueltig" is the hostile run's mean time over the
//     valid run's: refusing must not cost more than recovering a valid model of that size.
//       BM_RecoverNamenEinesTextes: 1000 effect points naming one text of 1 MiB, against 1000 effect points
//         naming a short text of a string table of the same size;
//       BM_RecoverLochverzeichnis: a unique file whose name directory claims two million entries (24 MB), which
//         the file leaves as a hole, against a pair whose data block holds as many bytes.
//     And the model recovery's output on hostile pairs (made with the test pair writer), each against the same
//     pair with valid counts and its holes written as zeros; a hostile pair is refused (nothing written) or cut
//     to its rows, the valid one recovered:
//       BM_RecoverMeshImLoch: a mesh claiming the vertices of a hole of 32 MiB (cut to 65536), against a mesh of
//         65536 vertices;
//       BM_RecoverMeshVielfach / BM_RecoverVertexlisteVielfach: 100 pointers naming one mesh of 7000 vertices, or
//         100 meshes naming its vertex list, against one;
//       BM_RecoverShapenamenEinerForm: 32 shape names naming one shape of 1000 effect points named by a text of
//         4096 bytes, against one shape name;
//       BM_RecoverAusgabebudget: eight such shapes of their own, past the budget, against effect points named by a
//         short text;
//       BM_RecoverTexturnamen: 32 texture entries of one name naming a frame of 2048 x 2048 pixels in a hole,
//         against one entry;
//       BM_RecoverFramesEinerEbene: 1000 frames naming one plane, against one frame;
//       BM_RecoverFramesUeberZeile: 5000 frames of one pixel (cut to 1024), against 1024;
//       BM_RecoverUebersprungeneNamen: 32 shape names that cannot name a file (five notes and one counting the
//         rest), against 32 names of no shape.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench_feindvergleich.h"
#include "bench_schienenmodell.h"
#include "platform/StilleUi.h"
#include "shell/Main.h"

#include "tools/RecoverModel.h"
#include "tools/RecoverPaar.h"
#include "tools/Tools.h"
#include "tools/ToolsOvl.h"

#ifdef VELMONTARIS_BENCH_TESTSCHREIBER
#include "support/OvlTestpaar.h"
#include "support/RecoverRekorde.h"
#include "support/RecoverTestpaar.h"
#endif

namespace {

constexpr std::uint32_t Vertices = 100000;
constexpr std::uint32_t Indizes = 300000;

void Le32(std::string& raum, std::uint32_t adresse, std::uint32_t wert) {
  for (int i = 0; i < 4; ++i) raum[adresse + static_cast<std::uint32_t>(i)] = static_cast<char>((wert >> (8 * i)) & 0xFF);
}
void F32(std::string& raum, std::uint32_t adresse, float wert) {
  std::uint32_t wort = 0;
  std::memcpy(&wort, &wert, 4);
  Le32(raum, adresse, wort);
}

std::string Formraum() {
  const std::uint32_t shape = 0, meshliste = 64, mesh = 128, vertexliste = 256, indexliste = vertexliste + 36 * Vertices;
  std::string raum(indexliste + 4 * Indizes, '\0');
  Le32(raum, shape + 32, 1);
  Le32(raum, shape + 40, meshliste);
  Le32(raum, meshliste, mesh);
  Le32(raum, mesh + 24, Vertices);
  Le32(raum, mesh + 28, Indizes);
  Le32(raum, mesh + 32, vertexliste);
  Le32(raum, mesh + 36, indexliste);
  for (std::uint32_t v = 0; v < Vertices; ++v) {
    const std::uint32_t a = vertexliste + 36 * v;
    for (int i = 0; i < 6; ++i) F32(raum, a + 4 * static_cast<std::uint32_t>(i), 0.001f * static_cast<float>(v) - 3.7f * static_cast<float>(i));
    F32(raum, a + 28, 0.5f);
    F32(raum, a + 32, 0.25f);
  }
  for (std::uint32_t k = 0; k < Indizes; ++k) Le32(raum, indexliste + 4 * k, k % Vertices);
  return raum;
}

void BM_ModelltextGrosserMesh(benchmark::State& state) {
  const tools::Adressraum raum(Formraum());
  const tools::OvlStringtexte texte;
  const tools::SymbolFelder symbole;
  for (auto _ : state) {
    std::optional<std::string> text = tools::ModelltextErstellen(raum, texte, symbole, 0, false);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ModelltextGrosserMesh)->Unit(benchmark::kMillisecond);

namespace fs = std::filesystem;
using benchhilfe::U32;

// A folder with the hostile pair "Feind" and the valid pair "Gut", whose files together have the same size.
struct Paarordner {
  Paarordner() {
    char muster[] = "/tmp/bench_recover_XXXXXX";
    if (::mkdtemp(muster) != nullptr) pfad = muster;
  }
  ~Paarordner() {
    std::error_code fehler;
    fs::remove_all(pfad, fehler);
  }
  std::uintmax_t Groesse(const char* name) const {
    return fs::file_size(pfad + "/" + name + ".common.ovl") + fs::file_size(pfad + "/" + name + ".unique.ovl");
  }
  void Schreiben(const char* name, const std::string& common, const std::string& unique) const {
    plattform::DateiSchreiben(pfad + "/" + name + ".common.ovl", common);
    plattform::DateiSchreiben(pfad + "/" + name + ".unique.ovl", unique);
  }
  std::string pfad;
};

// A common file: the string table, one name directory entry naming "Form:shs" (at 0) with its data at the start
// of the data block, an empty structure directory and the data block.
std::string Common(const std::string& tabelle, const std::string& daten) {
  const auto datenAdresse = static_cast<std::uint32_t>(tabelle.size() + 12);
  std::array<std::vector<std::string>, 9> c{};
  c[0] = {tabelle};
  c[2] = {U32(0) + U32(datenAdresse) + U32(1), ""};
  c[4] = {daten};
  return benchhilfe::Datei(c);
}

// A unique file whose name directory takes `namen` bytes (written when `loch` is false, else a hole), with an
// empty structure directory and Symbolliste.
void Unique(const std::string& pfad, std::uint32_t namen, bool loch) {
  std::array<std::vector<std::string>, 9> u{};
  u[2] = {loch ? std::string() : std::string(namen, '\0'), "", ""};
  const std::string datei = benchhilfe::Datei(u);
  if (!loch) {
    plattform::DateiSchreiben(pfad, datei);
    return;
  }
  // The directory's size word stands behind the header; its bytes are a hole.
  const std::size_t wort = datei.size() - 4 - 4 - 4 - 4;
  {
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus << datei.substr(0, wort) << U32(namen);
  }
  fs::resize_file(pfad, wort + 4 + std::uintmax_t{namen});
  std::ofstream(pfad, std::ios::binary | std::ios::app) << datei.substr(wort + 4);
}

// The model recovery on the pair `name` of `ordner`: 1 when it wrote the model text, 0 when it wrote nothing.
int Wiederherstellen(const std::string& ordner, const char* name) {
  plattform::StilleUi ui;
  ui.datei = ordner + "/" + name + ".common.ovl";
  shell::TForm1 form1{ui};
  form1.Optionen().TempOrdner = ordner + "/Temp";
  form1.Optionen().StartVerzeichnis = ordner;
  tools::TForm5 form5{form1};
  const fs::path modell = fs::path(ordner) / name / "Form.modxml";
  std::error_code fehler;
  fs::remove(modell, fehler);
  tools::RecoverModelButtonClick(form5, form1);
  return fs::exists(modell) ? 1 : 0;
}

// The hostile pair "Feind" must be refused, the valid pair "Gut" of the same size recovered.
void Vergleichen(benchmark::State& state, const Paarordner& ordner) {
  benchhilfe::GleichGrossVergleichen(
      state, ordner.Groesse("Feind"), ordner.Groesse("Gut"), "the two pairs differ in size",
      [&](bool feind) { return Wiederherstellen(ordner.pfad, feind ? "Feind" : "Gut") == (feind ? 0 : 1); });
}

constexpr std::uint32_t Punkte = 1000;
constexpr std::uint32_t Textlaenge = 1u << 20;

// A StaticShape at the data block's start `adresse` with 1000 effect points naming the text at `name`.
std::string Effektpunkte(std::uint32_t adresse, std::uint32_t name) {
  const std::uint32_t matrizen = adresse + 64, namen = matrizen + 64 * Punkte;
  std::string daten = std::string(44, '\0') + U32(Punkte) + U32(matrizen) + U32(namen) + std::string(8, '\0');
  daten += std::string(64 * Punkte, '\0');
  for (std::uint32_t k = 0; k < Punkte; ++k) daten += U32(name);
  return daten;
}

void BM_RecoverNamenEinesTextes(benchmark::State& state) {
  const Paarordner ordner;
  // The names: one text of 1 MiB, or as many bytes of texts of 15 characters.
  const std::string kopf("Form:shs\0", 9);
  const std::string lang = kopf + std::string(Textlaenge - 1, 'n') + '\0';
  std::string kurz = kopf;
  for (std::uint32_t k = 0; k < Textlaenge / 16; ++k) kurz += std::string(15, 'n') + '\0';
  const std::string unique = [] {
    std::array<std::vector<std::string>, 9> u{};
    u[2] = {"", "", ""};
    return benchhilfe::Datei(u);
  }();
  const auto daten = static_cast<std::uint32_t>(lang.size() + 12);
  ordner.Schreiben("Feind", Common(lang, Effektpunkte(daten, 9)), unique);
  ordner.Schreiben("Gut", Common(kurz, Effektpunkte(daten, 9)), unique);
  Vergleichen(state, ordner);
}
BENCHMARK(BM_RecoverNamenEinesTextes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RecoverLochverzeichnis(benchmark::State& state) {
  const Paarordner ordner;
  constexpr std::uint32_t Loch = 12 * 2000000;
  const std::string tabelle("Form:shs\0Punkt\0", 15);
  const auto daten = static_cast<std::uint32_t>(tabelle.size() + 12);
  // One effect point; the valid pair's data block holds the hole's bytes behind the shape.
  std::string form = std::string(44, '\0') + U32(1) + U32(daten + 64) + U32(daten + 128) + std::string(8, '\0');
  form += std::string(64, '\0') + U32(9);
  plattform::DateiSchreiben(ordner.pfad + "/Feind.common.ovl", Common(tabelle, form));
  Unique(ordner.pfad + "/Feind.unique.ovl", Loch, true);
  plattform::DateiSchreiben(ordner.pfad + "/Gut.common.ovl", Common(tabelle, form + std::string(Loch, '\0')));
  Unique(ordner.pfad + "/Gut.unique.ovl", 0, false);
  Vergleichen(state, ordner);
}
BENCHMARK(BM_RecoverLochverzeichnis)->Unit(benchmark::kMillisecond)->MinTime(2.0);

#ifdef VELMONTARIS_BENCH_TESTSCHREIBER

using testhilfe::RecoverTestpaar;

// A pair of the table below: built by `bauen` with hostile or valid counts into the same layout, the common file
// with a hole of `loch` bytes as its last block (its pair address given to `bauen`) where `loch` is not 0.
struct Ausgabefall {
  std::uint32_t datengroesse = 16384;
  std::uint32_t stringgroesse = RecoverTestpaar::StringGroesse;
  std::uint32_t loch = 0;
  std::function<void(RecoverTestpaar&, bool feind, std::uint32_t loch)> bauen;
  // Files in the output folder and boxes shown after each run.
  std::size_t feindDateien = 0, gutDateien = 1;
  int feindMeldungen = 1, gutMeldungen = 1;
};

// Writes the pair `name`; the valid pair's hole is written as zeros, so both take the same bytes.
void AusgabepaarSchreiben(const Paarordner& ordner, const char* name, const Ausgabefall& fall, bool feind) {
  RecoverTestpaar paar(fall.datengroesse, false, fall.stringgroesse);
  fall.bauen(paar, feind, paar.LochAdresse());
  const std::string basis = ordner.pfad + "/" + name;
  paar.Schreiben(basis, fall.loch);
  if (fall.loch != 0 && !feind)
    testhilfe::DateiSchreibenBinaer(basis + ".common.ovl", testhilfe::DateiLesenBinaer(basis + ".common.ovl"));
}

// The model recovery on the pair `name`: whether it wrote `dateien` files and showed `meldungen` boxes.
bool AusgabeWiederherstellen(const std::string& ordner, const char* name, std::size_t dateien, int meldungen) {
  const fs::path ausgabe = fs::path(ordner) / name;
  std::error_code fehler;
  fs::remove_all(ausgabe, fehler);
  plattform::StilleUi ui;
  ui.datei = ordner + "/" + name + ".common.ovl";
  shell::TForm1 form1{ui};
  form1.Optionen().TempOrdner = ordner + "/Temp";
  form1.Optionen().StartVerzeichnis = ordner;
  tools::TForm5 form5{form1};
  tools::RecoverModelButtonClick(form5, form1);
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(ausgabe, fehler)) ++n;
  return n == dateien && ui.nachrichten == meldungen;
}

void AusgabeVergleichen(benchmark::State& state, const Ausgabefall& fall) {
  const Paarordner ordner;
  AusgabepaarSchreiben(ordner, "Feind", fall, true);
  AusgabepaarSchreiben(ordner, "Gut", fall, false);
  benchhilfe::GleichGrossVergleichen(
      state, ordner.Groesse("Feind"), ordner.Groesse("Gut"), "the two pairs differ in size", [&](bool feind) {
        return feind ? AusgabeWiederherstellen(ordner.pfad, "Feind", fall.feindDateien, fall.feindMeldungen)
                     : AusgabeWiederherstellen(ordner.pfad, "Gut", fall.gutDateien, fall.gutMeldungen);
      });
}

using testhilfe::RecoverEffektpunktform;
using testhilfe::RecoverEintraege;
using testhilfe::RecoverMesh;
using testhilfe::RecoverMeshform;
using testhilfe::RecoverTextur;

// A StaticShape "Form:shs" (named in the common file) of `anzahl` mesh pointers from `meshes`.
void MeshformAnlegen(RecoverTestpaar& paar, const std::vector<std::uint32_t>& meshes, std::uint32_t anzahl) {
  paar.Name("Form:shs", RecoverMeshform(paar, meshes, anzahl), true);
}

// Both name directories naming `daten`, the first `gleich` entries `name(k)`, the others `anders(k)` (of the same
// length).
void NamenAnlegen(RecoverTestpaar& paar, std::uint32_t daten, std::uint32_t gleich,
                  const std::function<std::string(std::uint32_t)>& name,
                  const std::function<std::string(std::uint32_t)>& anders) {
  RecoverEintraege(paar, daten, [&](std::uint32_t k) { return k < gleich ? name(k) : anders(k); });
}

std::string Nummer(const char* vorne, std::uint32_t k, const char* tag) {
  return vorne + std::string(k < 10 ? "0" : "") + std::to_string(k) + tag;
}

void BM_RecoverMeshImLoch(benchmark::State& state) {
  Ausgabefall fall;
  fall.loch = 32u << 20;
  fall.bauen = [](RecoverTestpaar& paar, bool feind, std::uint32_t loch) {
    MeshformAnlegen(paar, {RecoverMesh(paar, feind ? 0xFFFFFFFF : 65536, loch)}, 1);
  };
  fall.feindDateien = 1;
  AusgabeVergleichen(state, fall);
}
BENCHMARK(BM_RecoverMeshImLoch)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RecoverMeshVielfach(benchmark::State& state) {
  Ausgabefall fall;
  fall.datengroesse = 300000;
  fall.bauen = [](RecoverTestpaar& paar, bool feind, std::uint32_t) {
    const std::uint32_t mesh = RecoverMesh(paar, 7000, paar.Platz(36 * 7000));
    MeshformAnlegen(paar, std::vector<std::uint32_t>(100, mesh), feind ? 100 : 1);
  };
  AusgabeVergleichen(state, fall);
}
BENCHMARK(BM_RecoverMeshVielfach)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RecoverVertexlisteVielfach(benchmark::State& state) {
  Ausgabefall fall;
  fall.datengroesse = 300000;
  fall.bauen = [](RecoverTestpaar& paar, bool feind, std::uint32_t) {
    const std::uint32_t liste = paar.Platz(36 * 7000);
    std::vector<std::uint32_t> meshes;
    for (int k = 0; k < 100; ++k) meshes.push_back(RecoverMesh(paar, 7000, liste));
    MeshformAnlegen(paar, meshes, feind ? 100 : 1);
  };
  AusgabeVergleichen(state, fall);
}
BENCHMARK(BM_RecoverVertexlisteVielfach)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RecoverShapenamenEinerForm(benchmark::State& state) {
  Ausgabefall fall;
  fall.datengroesse = 100000;
  fall.stringgroesse = 3 * 4096;
  fall.bauen = [](RecoverTestpaar& paar, bool feind, std::uint32_t) {
    const std::uint32_t s = RecoverEffektpunktform(paar, paar.Text(std::string(4096, 'n')));
    NamenAnlegen(
        paar, s, feind ? 32 : 1, [](std::uint32_t k) { return Nummer("Form", k, ":shs"); },
        [](std::uint32_t k) { return Nummer("Form", k, ":shx"); });
  };
  AusgabeVergleichen(state, fall);
}
BENCHMARK(BM_RecoverShapenamenEinerForm)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RecoverAusgabebudget(benchmark::State& state) {
  Ausgabefall fall;
  fall.datengroesse = 8 * 69000;
  fall.stringgroesse = 2 * 4096;
  fall.bauen = [](RecoverTestpaar& paar, bool feind, std::uint32_t) {
    const std::uint32_t lang = paar.Text(std::string(4096, 'n')), kurz = paar.Text("Punkt");
    for (std::uint32_t k = 0; k < 8; ++k)
      paar.Name(Nummer("Form", k, ":shs"), RecoverEffektpunktform(paar, feind ? lang : kurz));
  };
  fall.gutDateien = 8;
  AusgabeVergleichen(state, fall);
}
BENCHMARK(BM_RecoverAusgabebudget)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RecoverTexturnamen(benchmark::State& state) {
  Ausgabefall fall;
  fall.loch = 2048 * 2048;
  fall.bauen = [](RecoverTestpaar& paar, bool feind, std::uint32_t loch) {
    const std::uint32_t t = RecoverTextur(paar, 1, 1, 2048, [&](std::uint32_t) { return loch; });
    NamenAnlegen(
        paar, t, feind ? 32 : 1, [](std::uint32_t) { return std::string("Big:ftx"); },
        [](std::uint32_t) { return std::string("Big:ftz"); });
  };
  fall.feindDateien = 1;
  AusgabeVergleichen(state, fall);
}
BENCHMARK(BM_RecoverTexturnamen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RecoverFramesEinerEbene(benchmark::State& state) {
  Ausgabefall fall;
  fall.datengroesse = 65536;
  fall.bauen = [](RecoverTestpaar& paar, bool feind, std::uint32_t) {
    const std::uint32_t ebene = paar.Platz(128 * 128);
    paar.Name("Many:ftx", RecoverTextur(paar, feind ? 1000 : 1, 1000, 128, [&](std::uint32_t) { return ebene; }));
  };
  AusgabeVergleichen(state, fall);
}
BENCHMARK(BM_RecoverFramesEinerEbene)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RecoverFramesUeberZeile(benchmark::State& state) {
  Ausgabefall fall;
  fall.datengroesse = 200000;
  fall.bauen = [](RecoverTestpaar& paar, bool feind, std::uint32_t) {
    const std::uint32_t ebenen = paar.Platz(4 * 5000);
    paar.Name("Many:ftx",
              RecoverTextur(paar, feind ? 5000 : 1024, 5000, 1, [&](std::uint32_t k) { return ebenen + 4 * k; }));
  };
  fall.feindDateien = fall.gutDateien = 1024;
  AusgabeVergleichen(state, fall);
}
BENCHMARK(BM_RecoverFramesUeberZeile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RecoverUebersprungeneNamen(benchmark::State& state) {
  Ausgabefall fall;
  fall.bauen = [](RecoverTestpaar& paar, bool feind, std::uint32_t) {
    NamenAnlegen(
        paar, paar.Platz(56), feind ? 32 : 0, [](std::uint32_t k) { return Nummer("..\\N", k, ":shs"); },
        [](std::uint32_t k) { return Nummer("..\\N", k, ":shx"); });
  };
  fall.gutDateien = 0;
  fall.feindMeldungen = 7;  // five notes, one counting the rest, the closing message
  AusgabeVergleichen(state, fall);
}
BENCHMARK(BM_RecoverUebersprungeneNamen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

#endif  // VELMONTARIS_BENCH_TESTSCHREIBER

}  // namespace
