// The model text of one StaticShape with a mesh of 100000 vertices and 100000 triangles, from a pair address
// space in memory (the number text of every coordinate dominates).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "tools/RecoverModel.h"
#include "tools/RecoverPaar.h"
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

}  // namespace
