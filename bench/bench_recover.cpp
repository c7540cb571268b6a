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
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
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
  if (ordner.Groesse("Feind") != ordner.Groesse("Gut")) {
    state.SkipWithError("the two pairs differ in size");
    return;
  }
  benchhilfe::FeindGueltigVergleichen(
      state, [&](bool feind) { return Wiederherstellen(ordner.pfad, feind ? "Feind" : "Gut") == (feind ? 0 : 1); });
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

}  // namespace
