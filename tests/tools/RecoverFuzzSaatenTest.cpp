// The seeds of the recovery fuzz target in fuzz/corpus/fuzz_recover/ are what the recovery pair helper makes, byte
// for byte: a pair with a StaticShape of two effect points and a BoneShape of three bones, each with a mesh, given
// to the model recovery's click handler, and its pair address space with the address of either shape, given to
// the model text. Each is made again and compared with the committed file, so a change to the helper or a lost
// file shows here. With VELMONTARIS_BEISPIELE_SCHREIBEN=1 in the environment the test writes them instead (then
// commit the new files).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/OvlTestpaar.h"
#include "support/RecoverTestpaar.h"
#include "support/TempVerzeichnis.h"
#include "tools/RecoverModel.h"
#include "tools/ToolsOvl.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::RecoverTestpaar;

// The target takes at most 4096 bytes: a string table of 256 bytes (the part the target reads as one in a pair
// address space) and a small data area keep the pair below that.
constexpr std::uint32_t Datengroesse = 1024;
constexpr std::uint32_t Stringgroesse = 256;

// A mesh of two vertices and one triangle named by a Symbol; its pair address.
std::uint32_t Mesh(RecoverTestpaar& paar, bool boneShape, const std::string& name) {
  const std::uint32_t vertexGroesse = boneShape ? 44 : 36, indexGroesse = boneShape ? 2 : 4;
  const std::uint32_t p = paar.Platz(40), vertices = paar.Platz(2 * vertexGroesse);
  const std::uint32_t indizes = paar.Platz(3 * indexGroesse);
  paar.U32(p + 24, 2);
  paar.U32(p + 28, 3);
  paar.U32(p + 32, vertices);
  paar.U32(p + 36, indizes);
  for (std::uint32_t i = 0; i < 2 * vertexGroesse / 4; ++i) paar.F32(vertices + 4 * i, 0.5f * static_cast<float>(i));
  for (std::uint32_t k = 0; k < 3; ++k) paar.U16(indizes + indexGroesse * k, static_cast<std::uint16_t>(k % 2));
  paar.Symbol(p + 4, name);
  return p;
}

// The shape's header: one mesh, `anzahl` bones or effect points, their list and matrices.
std::uint32_t Form(RecoverTestpaar& paar, std::uint32_t mesh, std::uint32_t anzahl, std::uint32_t wort48,
                   std::uint32_t wort52) {
  const std::uint32_t s = paar.Platz(56), meshliste = paar.Platz(4);
  paar.U32(meshliste, mesh);
  paar.U32(s + 32, 1);
  paar.U32(s + 40, meshliste);
  paar.U32(s + 44, anzahl);
  paar.U32(s + 48, wort48);
  paar.U32(s + 52, wort52);
  return s;
}

void Matrizen(RecoverTestpaar& paar, std::uint32_t matrizen, std::uint32_t anzahl) {
  for (std::uint32_t k = 0; k < anzahl; ++k)
    for (std::uint32_t i = 0; i < 16; ++i) paar.F32(matrizen + 64 * k + 4 * i, i % 5 == 0 ? 1.0f : 0.25f * k);
}

// The pair and the addresses of its StaticShape "Box" and its BoneShape "Figure".
struct Saatpaar {
  RecoverTestpaar paar{Datengroesse, false, Stringgroesse};
  std::uint32_t statisch = 0, geboned = 0;

  Saatpaar() {
    // Effect points name bytes of the pair, ended by a zero byte.
    const std::uint32_t matrizen = paar.Platz(128), namen = paar.Platz(8), hook = paar.Platz(8);
    paar.Bytes(hook, std::string("Hook\0Top\0", 9));
    paar.U32(namen, hook);
    paar.U32(namen + 4, hook + 5);
    Matrizen(paar, matrizen, 2);
    statisch = Form(paar, Mesh(paar, false, "BoxMesh:ftx"), 2, matrizen, namen);
    paar.Name("Box:shs", statisch);

    // Bones name string texts; "Hand" is given before its parent "Arm", "Scene Root" is left out of the text.
    const std::uint32_t bones = paar.Platz(24), knochen = paar.Platz(192);
    const std::vector<std::pair<const char*, std::uint32_t>> liste = {
        {"Scene Root", 0xFFFFFFFF}, {"Hand", 2}, {"Arm", 0}};
    for (std::uint32_t k = 0; k < liste.size(); ++k) {
      paar.U32(bones + 8 * k, paar.Text(liste[k].first));
      paar.U32(bones + 8 * k + 4, liste[k].second);
    }
    Matrizen(paar, knochen, 3);
    geboned = Form(paar, Mesh(paar, true, "FigureMesh:ftx"), 3, bones, knochen);
    paar.Name("Figure:bsh", geboned);
    // Four Symbols in all, the last 48 bytes of the address space.
    paar.Symbol(statisch, "Box:shs");
    paar.Symbol(geboned, "Figure:bsh");
  }
};

bool Neuschreiben() {
  const char* wert = std::getenv("VELMONTARIS_BEISPIELE_SCHREIBEN");
  return wert != nullptr && std::string(wert) == "1";
}

TEST(RecoverFuzzSaaten, CommittedSeedsAreWhatThePairHelperMakes) {
  const Saatpaar saat;
  const auto [common, unique] = saat.paar.Dateien();
  const std::string commonBytes = common.Bytes();
  // The pair address space: the blocks of both files in their order.
  std::string raum;
  for (const testhilfe::OvlTestdatei* datei : {&common, &unique})
    for (const auto& typ : datei->Bloecke)
      for (const std::string& block : typ) raum += block;

  const std::vector<std::pair<const char*, std::string>> saaten = {
      // Bits 0 and 1: the model recovery's click handler on the pair.
      {"modellpaar-formen",
       std::string(1, '\x03') + testhilfe::Le32(static_cast<std::uint32_t>(commonBytes.size())) + commonBytes +
           unique.Bytes()},
      {"raum-effektpunkte", std::string(1, '\0') + testhilfe::Le32(saat.statisch) + raum},
      {"raum-bones", std::string(1, '\0') + testhilfe::Le32(saat.geboned) + raum},
  };
  const fs::path korpus = fs::path(VELMONTARIS_FIXTURES) / ".." / ".." / "fuzz" / "corpus" / "fuzz_recover";
  for (const auto& [datei, eingabe] : saaten) {
    SCOPED_TRACE(datei);
    EXPECT_LE(eingabe.size(), 4096u);  // what the target takes
    if (Neuschreiben()) testhilfe::DateiSchreibenBinaer(korpus / datei, eingabe);
    ASSERT_TRUE(fs::is_regular_file(korpus / datei))
        << "missing; make it with VELMONTARIS_BEISPIELE_SCHREIBEN=1 tests_tools --gtest_filter=RecoverFuzzSaaten.*";
    EXPECT_TRUE(testhilfe::DateiLesenBinaer(korpus / datei) == eingabe)
        << "differs from what the helper makes; write it anew with VELMONTARIS_BEISPIELE_SCHREIBEN=1";
  }

  // The seeds reach the bones and effect points: the pair address space gives both shapes with all of them.
  testhilfe::TempVerzeichnis temp;
  testhilfe::DateiSchreibenBinaer(temp.pfad() / "raum.bin", raum);
  tools::OvlStringtexte texte;
  ASSERT_TRUE(tools::OvlStringtexteLesen((temp.pfad() / "raum.bin").string(), 0, Stringgroesse, texte));
  const tools::Adressraum adressraum(raum);
  const std::optional<std::string> box = tools::ModelltextErstellen(adressraum, texte, {}, saat.statisch, false);
  const std::optional<std::string> figur = tools::ModelltextErstellen(adressraum, texte, {}, saat.geboned, true);
  ASSERT_TRUE(box && figur);
  EXPECT_NE(box->find("<bone name=\"Top\" role=\"bone\">"), std::string::npos);
  EXPECT_NE(figur->find("<bone name=\"Hand\" role=\"bone\" parent=\"Arm\">"), std::string::npos);
}

}  // namespace
