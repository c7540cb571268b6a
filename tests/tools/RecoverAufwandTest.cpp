// The model recovery's work and output follow what a pair holds, not what its counts claim or how often its records
// are named. One table of hostile pairs, each run in a child that measures the bytes the run reads and writes, the
// files it makes in the output folder and the memory it takes: a mesh whose vertex count claims a hole (its lists
// go through their rows), a mesh or a list named by many (the pair is damaged), many shape names on one shape and
// shapes whose model texts pass the run's budget (refused, nothing written), texture entries of one name (exported
// once), frames naming one plane (damaged) and more frames than a texture has (cut to the row), and entries that
// are skipped with a note (one note per name, one that counts the rest). Each is refused with the recovery's
// message for what it found (bytes named twice, an output past the budget), or done at the cost of a valid pair of
// its size.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ovl/OvlGrenzen.h"
#include "support/Laufkosten.h"
#include "support/Lesemessung.h"
#include "support/RecoverRekorde.h"
#include "support/RecoverTestpaar.h"
#include "support/Speichermessung.h"
#include "RecoverLauf.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::RecoverTestpaar;

const std::string Fertig = "Recovery of MODXML data and/or textures finished.";

std::vector<std::string> ZweimalBenannt(const std::string& datei) {
  return {"Error! " + datei + " names some data twice. Probably a damaged file? Stopped."};
}
std::vector<std::string> UeberBudget(const std::string& datei) {
  return {"Error! The files recovered from " + datei +
          " would pass what the recovery may write for this pair (32 times the pair's bytes and 4 MiB). Stopped."};
}

constexpr std::uint32_t Mib = 1u << 20;
constexpr std::uint32_t Namen = 2 * RecoverTestpaar::NamenMax;  // both name directories full

using testhilfe::RecoverEffektpunktform;
using testhilfe::RecoverEintraege;
using testhilfe::RecoverMesh;
using testhilfe::RecoverMeshform;
using testhilfe::RecoverTextur;

// The notes for entries of the kind `art` skipped under `namen` in list order: one per name for the first five
// names, then one counting the rest and naming their kind, then the closing message.
std::vector<std::string> Notizen(const char* art, const std::vector<std::string>& namen) {
  std::vector<std::string> meldungen;
  for (std::size_t k = 0; k < namen.size() && k < 5; ++k) meldungen.push_back(namen[k]);
  if (namen.size() > 5)
    meldungen.push_back("Info: " + std::to_string(namen.size() - 5) + " more messages of this kind not shown:\r\n" +
                        "Info: Skipped " + art + " '...'. Its name cannot name a file in the output folder.");
  meldungen.push_back(Fertig);
  return meldungen;
}
std::vector<std::string> UnsichereNamen(const char* art, const char* tag, std::uint32_t anzahl) {
  std::vector<std::string> namen;
  for (std::uint32_t k = 0; k < anzahl; ++k)
    namen.push_back(std::string("Info: Skipped ") + art + " '..\\N" + std::to_string(k) + tag +
                    "'. Its name cannot name a file in the output folder.");
  return namen;
}

struct Aufwandsfall {
  const char* name;
  // Writes the pair `basis` (a native path without the endings).
  std::function<void(const std::string& basis)> schreiben;
  // The messages the run shows on the pair `name`.
  std::function<std::vector<std::string>(const std::string& name)> meldungen;
  std::size_t dateienHoechstens;     // files made in the output folder
  std::uint64_t ausgabeHoechstens;   // bytes written beside the help file, which takes the pair's blocks
  long speicherKiBHoechstens;        // how far the memory rises
  std::function<void(const fs::path& ausgabe)> ausgabePruefen = [](const fs::path&) {};
};
void PrintTo(const Aufwandsfall& fall, std::ostream* aus) { *aus << fall.name; }

class RecoverAufwand : public ::testing::TestWithParam<Aufwandsfall>, protected testhilfe::RecoverLauf {};

TEST_P(RecoverAufwand, TheRunCostsWhatAPairOfItsSizeCosts) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  const Aufwandsfall& fall = GetParam();
  const std::string basis = dir.text() + "/Paar";
  fall.schreiben(basis);
  const std::uint64_t paargroesse = fs::file_size(basis + ".common.ovl") + fs::file_size(basis + ".unique.ovl");
  const fs::path ausgabe = dir.pfad() / "Paar";
  fs::create_directories(ausgabe);
  const fs::path meldungsdatei = dir.pfad() / "Meldungen.txt";
  const std::vector<std::string> erwartet = fall.meldungen("Paar");

  // The child writes the messages it was shown into a file once the measure has ended.
  std::vector<std::string> meldungen;
  const auto lauf = testhilfe::MitLaufkosten(
      ausgabe,
      [&] {
        meldungen = Wiederherstellen(basis + ".common.ovl", true);
        return long{meldungen == erwartet};
      },
      [&](const testhilfe::Laufkosten& kosten) {
        std::ofstream aus(meldungsdatei);
        for (const std::string& meldung : meldungen) aus << meldung.substr(0, 200) << '\n';
        return kosten.Ergebnis;
      });
  ASSERT_TRUE(lauf);
  std::ifstream ein(meldungsdatei);
  std::string gezeigt, zeile;
  while (std::getline(ein, zeile)) gezeigt += "\n  " + zeile;
  EXPECT_EQ(lauf->Ergebnis, 1) << "messages shown:" << gezeigt;
  // The pair's files and the help file, each read a few times over (as the pair's reading does for every pair).
  EXPECT_LE(lauf->Gelesen, 8 * paargroesse + Mib);
  EXPECT_LE(lauf->Geschrieben, paargroesse + fall.ausgabeHoechstens);
  EXPECT_TRUE(lauf->Angelegt.has_value());
  EXPECT_LE(lauf->Angelegt.value_or(0), fall.dateienHoechstens);
  EXPECT_LT(lauf->SpeicherKiB, fall.speicherKiBHoechstens);
  fall.ausgabePruefen(ausgabe);
}

std::size_t Eintraege(const fs::path& ordner) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& eintrag : fs::directory_iterator(ordner)) ++n;
  return n;
}

constexpr std::uint32_t VertexLoch = 8 * Mib;
constexpr std::uint32_t Vertices = 7000;  // a vertex list of 252000 bytes
constexpr std::uint32_t Verweise = 100;

const std::vector<Aufwandsfall> Faelle = {
    // A mesh whose vertex count claims the 233016 vertices of a hole of 8 MiB: cut to the row's 65536, a model
    // text of some 12 MB written as it is made, not held whole. The run holds the pair and its help file's bytes
    // (some 18 MiB; 65 under the address sanitizer, which keeps freed blocks a while): the text held whole would
    // add 15 MiB (26 under the sanitizer).
    {"MeshVerticesClaimedInAHole",
     [](const std::string& basis) {
       RecoverTestpaar paar;
       paar.Name("Form:shs", RecoverMeshform(paar, {RecoverMesh(paar, 0xFFFFFFFF, paar.LochAdresse())}));
       paar.Schreiben(basis, VertexLoch);
     },
     [](const std::string&) { return std::vector<std::string>{Fertig}; }, 1, 16 * Mib,
     (testhilfe::MitAdresssanitizer ? 78 : 26) * 1024,
     [](const fs::path& ausgabe) {
       EXPECT_EQ(Eintraege(ausgabe), 1u);
       EXPECT_GT(fs::file_size(ausgabe / "Form.modxml"), std::uintmax_t{ovl::OvlMeshVerticesHoechstens} * 150);
     }},
    // 100 pointers of a shape's mesh list naming one mesh of 7000 vertices.
    {"OneMeshNamedByManyPointers",
     [](const std::string& basis) {
       RecoverTestpaar paar(300000);
       const std::uint32_t mesh = RecoverMesh(paar, Vertices, paar.Platz(36 * Vertices));
       paar.Name("Form:shs", RecoverMeshform(paar, std::vector<std::uint32_t>(Verweise, mesh)));
       paar.Schreiben(basis);
     },
     [](const std::string& name) { return ZweimalBenannt(name + ".common.ovl"); }, 0, 64 * 1024, 32 * 1024},
    // 100 meshes naming one vertex list of 7000 vertices.
    {"OneVertexListNamedByManyMeshes",
     [](const std::string& basis) {
       RecoverTestpaar paar(300000);
       const std::uint32_t liste = paar.Platz(36 * Vertices);
       std::vector<std::uint32_t> meshes;
       for (std::uint32_t k = 0; k < Verweise; ++k) meshes.push_back(RecoverMesh(paar, Vertices, liste));
       paar.Name("Form:shs", RecoverMeshform(paar, meshes));
       paar.Schreiben(basis);
     },
     [](const std::string& name) { return ZweimalBenannt(name + ".common.ovl"); }, 0, 64 * 1024, 32 * 1024},
    // 32 shape names naming one shape of 1000 effect points that name one text of 4096 bytes: each model text
    // 4.3 MB, from the same bytes of the pair.
    {"ManyShapeNamesNamingOneShape",
     [](const std::string& basis) {
       RecoverTestpaar paar(100000, false, 3 * 4096);
       const std::uint32_t text = paar.Text(std::string(ovl::OvlStrukturnameHoechstlaenge, 'n'));
       const std::uint32_t s = RecoverEffektpunktform(paar, text);
       RecoverEintraege(paar, s, [](std::uint32_t k) { return "Form" + std::to_string(k) + ":shs"; });
       paar.Schreiben(basis);
     },
     [](const std::string& name) { return ZweimalBenannt(name + ".common.ovl"); }, 0, 64 * 1024, 32 * 1024},
    // Eight shapes of their own, each of 1000 effect points naming one text of 4096 bytes: each row within its
    // bound, the model texts together (35 MB) past the budget of a pair of 0.6 MB (22 MB).
    {"ShapesWhoseModelTextsPassTheBudget",
     [](const std::string& basis) {
       RecoverTestpaar paar(8 * 69000, false, 2 * 4096);
       const std::uint32_t text = paar.Text(std::string(ovl::OvlStrukturnameHoechstlaenge, 'n'));
       for (std::uint32_t k = 0; k < 8; ++k)
         paar.Name("Form" + std::to_string(k) + ":shs", RecoverEffektpunktform(paar, text));
       paar.Schreiben(basis);
     },
     [](const std::string& name) { return UeberBudget(name + ".common.ovl"); }, 0, 64 * 1024, 32 * 1024},
    // 32 texture entries of one name naming a texture of one frame of 2048 x 2048 pixels in a hole: one bitmap.
    {"TextureEntriesOfOneName",
     [](const std::string& basis) {
       RecoverTestpaar paar;
       const std::uint32_t loch = paar.LochAdresse();
       const std::uint32_t t = RecoverTextur(paar, 1, 1, 2048, [&](std::uint32_t) { return loch; });
       RecoverEintraege(paar, t, [](std::uint32_t) { return "Big:ftx"; });
       paar.Schreiben(basis, 2048 * 2048);
     },
     [](const std::string&) { return std::vector<std::string>{Fertig}; }, 1, 4 * Mib + 64 * 1024, 64 * 1024,
     [](const fs::path& ausgabe) {
       EXPECT_EQ(Eintraege(ausgabe), 1u);
       EXPECT_EQ(fs::file_size(ausgabe / "Big.bmp"), 1078u + 2048u * 2048u);
     }},
    // 1000 frames naming one plane of 128 x 128 pixels.
    {"FramesNamingOnePlane",
     [](const std::string& basis) {
       RecoverTestpaar paar(65536);
       const std::uint32_t ebene = paar.Platz(128 * 128);
       paar.Name("Many:ftx", RecoverTextur(paar, 1000, 1000, 128, [&](std::uint32_t) { return ebene; }));
       paar.Schreiben(basis);
     },
     [](const std::string& name) { return ZweimalBenannt(name + ".common.ovl"); }, 0, 64 * 1024, 32 * 1024},
    // 5000 frames of one pixel each, each with its own plane: cut to the row's 1024 frames.
    {"MoreFramesThanATextureHas",
     [](const std::string& basis) {
       RecoverTestpaar paar(200000);
       const std::uint32_t ebenen = paar.Platz(4 * 5000);
       paar.Name("Many:ftx", RecoverTextur(paar, 5000, 5000, 1, [&](std::uint32_t k) { return ebenen + 4 * k; }));
       paar.Schreiben(basis);
     },
     [](const std::string&) { return std::vector<std::string>{Fertig}; }, ovl::OvlTexturFramesHoechstens,
     std::uint64_t{ovl::OvlTexturFramesHoechstens} * 1082 + 64 * 1024, 64 * 1024,
     [](const fs::path& ausgabe) {
       EXPECT_EQ(Eintraege(ausgabe), std::size_t{ovl::OvlTexturFramesHoechstens});
       EXPECT_TRUE(fs::exists(ausgabe / "Many[1024].bmp"));
     }},
    // Shapes and textures skipped with a note: many names give five notes and one counting the rest, many entries
    // of one name one note.
    {"SkippedShapesOfManyNames",
     [](const std::string& basis) {
       RecoverTestpaar paar;
       RecoverEintraege(paar, paar.Platz(56), [](std::uint32_t k) { return "..\\N" + std::to_string(k) + ":shs"; });
       paar.Schreiben(basis);
     },
     [](const std::string&) { return Notizen("shape", UnsichereNamen("shape", ":shs", Namen)); }, 0, 64 * 1024,
     32 * 1024},
    {"SkippedShapesOfOneName",
     [](const std::string& basis) {
       RecoverTestpaar paar;
       RecoverEintraege(paar, paar.Platz(56), [](std::uint32_t) { return "..\\N0:shs"; });
       paar.Schreiben(basis);
     },
     [](const std::string&) { return Notizen("shape", UnsichereNamen("shape", ":shs", 1)); }, 0, 64 * 1024,
     32 * 1024},
    {"SkippedTexturesOfManyNames",
     [](const std::string& basis) {
       RecoverTestpaar paar;
       RecoverEintraege(paar, paar.Platz(36), [](std::uint32_t k) { return "..\\N" + std::to_string(k) + ":ftx"; });
       paar.Schreiben(basis);
     },
     [](const std::string&) { return Notizen("texture", UnsichereNamen("texture", ":ftx", Namen)); }, 0, 64 * 1024,
     32 * 1024},
};

INSTANTIATE_TEST_SUITE_P(Faelle, RecoverAufwand, ::testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
