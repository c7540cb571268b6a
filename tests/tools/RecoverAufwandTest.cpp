// The model recovery's work and output follow what a pair holds, not what its counts claim or how often its records
// are named. One table of hostile pairs, each run in a child that measures the bytes the run reads and writes, the
// files it makes in the output folder and the memory it takes: a mesh whose vertex count claims a hole (its lists
// go through their rows), a mesh or a list named by many (the pair is damaged), many shape names on one shape and
// shapes whose model texts pass the run's budget (damaged, nothing written), texture entries of one name (exported
// once), frames naming one plane (damaged) and more frames than a texture has (cut to the row), and entries that
// are skipped with a note (one note per name, one that counts the rest). Each is refused with the recovery's
// message for a damaged file, or done at the cost of a valid pair of its size.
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
#include "support/Lesemessung.h"
#include "support/OvlTestpaar.h"
#include "support/RecoverTestpaar.h"
#include "support/Schreibzaehler.h"
#include "support/Speichermessung.h"
#include "RecoverLauf.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::RecoverTestpaar;

const std::string Fertig = "Recovery of MODXML data and/or textures finished.";

std::vector<std::string> Beschaedigt(const std::string& datei) {
  return {"Error! " + datei + " ends too early. Probably a damaged file? Stopped."};
}

constexpr std::uint32_t Mib = 1u << 20;
constexpr std::uint32_t Namen = 2 * RecoverTestpaar::NamenMax;  // both name directories full

// The bytes this process has written through write calls so far (wchar of /proc/self/io).
std::optional<std::uint64_t> GeschriebeneBytes() {
  std::ifstream io("/proc/self/io");
  std::string feld;
  std::uint64_t wert = 0;
  while (io >> feld >> wert) {
    if (feld == "wchar:") return wert;
  }
  return std::nullopt;
}

// Writes the pair: the common file with a hole of `loch` bytes as its last block (at pair address
// `LochAdresse(paar)`), when `loch` is not 0.
void PaarSchreiben(const RecoverTestpaar& paar, const std::string& basis, std::uint32_t loch = 0) {
  const auto [common, unique] = paar.Dateien();
  if (loch != 0) {
    testhilfe::DateiMitLochblockSchreiben(basis + ".common.ovl", common, loch);
  } else {
    testhilfe::DateiSchreibenBinaer(basis + ".common.ovl", common.Bytes());
  }
  testhilfe::DateiSchreibenBinaer(basis + ".unique.ovl", unique.Bytes());
}
// Where a hole written by PaarSchreiben begins: behind the common file's blocks.
std::uint32_t LochAdresse(const RecoverTestpaar& paar) {
  return static_cast<std::uint32_t>(paar.Dateien().first.Blockbytes());
}

// A mesh record claiming `vertices` vertices at `vertexliste` and no indices; its pair address.
std::uint32_t Mesh(RecoverTestpaar& paar, std::uint32_t vertices, std::uint32_t vertexliste) {
  const std::uint32_t p = paar.Platz(40);
  paar.U32(p + 24, vertices);
  paar.U32(p + 32, vertexliste);
  return p;
}

// A StaticShape whose mesh list names `meshes`, without effect points; its pair address.
std::uint32_t Meshform(RecoverTestpaar& paar, const std::vector<std::uint32_t>& meshes) {
  const std::uint32_t s = paar.Platz(56), liste = paar.Platz(4 * static_cast<std::uint32_t>(meshes.size()));
  paar.U32(s + 32, static_cast<std::uint32_t>(meshes.size()));
  paar.U32(s + 40, liste);
  for (std::size_t k = 0; k < meshes.size(); ++k) paar.U32(liste + 4 * static_cast<std::uint32_t>(k), meshes[k]);
  return s;
}

// A StaticShape of 1000 effect points (their own lists) all naming the text at `text`; its pair address.
std::uint32_t Effektpunktform(RecoverTestpaar& paar, std::uint32_t text) {
  constexpr std::uint32_t Punkte = ovl::OvlShapeBonesHoechstens;
  const std::uint32_t s = paar.Platz(56), matrizen = paar.Platz(64 * Punkte), namen = paar.Platz(4 * Punkte);
  paar.U32(s + 44, Punkte);
  paar.U32(s + 48, matrizen);
  paar.U32(s + 52, namen);
  for (std::uint32_t k = 0; k < Punkte; ++k) paar.U32(namen + 4 * k, text);
  return s;
}

// A FlexiTexture of `seiten.size()` frames of those sides, all with the palette at `palette`, frame k's plane at
// `ebene(k)`, and the frame count `anzahl` (the number of frames unless another is claimed); its pair address.
std::uint32_t Textur(RecoverTestpaar& paar, std::uint32_t anzahl, std::uint32_t frames, std::uint32_t seite,
                     const std::function<std::uint32_t(std::uint32_t)>& ebene) {
  const std::uint32_t t = paar.Platz(36), liste = paar.Platz(28 * frames), palette = paar.Platz(1024);
  paar.U32(t + 28, anzahl);
  paar.U32(t + 32, liste);
  for (std::uint32_t k = 0; k < frames; ++k) {
    paar.U32(liste + 28 * k + 4, seite);
    paar.U32(liste + 28 * k + 16, palette);
    paar.U32(liste + 28 * k + 20, ebene(k));
  }
  return t;
}

// `Namen` entries naming the structure at `daten`, the k-th named `name(k)`, the first half in the common file.
void Eintraege(RecoverTestpaar& paar, std::uint32_t daten, const std::function<std::string(std::uint32_t)>& name) {
  for (std::uint32_t k = 0; k < Namen; ++k) paar.Name(name(k), daten, k < RecoverTestpaar::NamenMax);
}

// The notes for entries skipped under `namen` in list order: one per name for the first five names, then one
// counting the rest, then the closing message.
std::vector<std::string> Notizen(const std::vector<std::string>& namen) {
  std::vector<std::string> meldungen;
  for (std::size_t k = 0; k < namen.size() && k < 5; ++k) meldungen.push_back(namen[k]);
  if (namen.size() > 5)
    meldungen.push_back("Info: " + std::to_string(namen.size() - 5) + " more messages of this kind not shown.");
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
  const Aufwandsfall& fall = GetParam();
  const std::string basis = dir.text() + "/Paar";
  fall.schreiben(basis);
  const std::uint64_t paargroesse = fs::file_size(basis + ".common.ovl") + fs::file_size(basis + ".unique.ovl");
  const fs::path ausgabe = dir.pfad() / "Paar";
  fs::create_directories(ausgabe);
  const fs::path messwerte = dir.pfad() / "Messwerte.txt";
  const std::vector<std::string> erwartet = fall.meldungen("Paar");

  // The child writes what it measured, and the messages that differ from those expected, into a file.
  const auto lauf = testhilfe::MitSpeichermessung([&] {
    testhilfe::Schreibzaehler dateien(ausgabe);
    const std::optional<std::uint64_t> gelesen = testhilfe::GeleseneBytes(), geschrieben = GeschriebeneBytes();
    const std::vector<std::string> meldungen = Wiederherstellen(basis + ".common.ovl", true);
    const std::optional<std::uint64_t> gelesenNach = testhilfe::GeleseneBytes(), geschriebenNach = GeschriebeneBytes();
    const std::optional<std::size_t> anzahl = dateien.Anzahl();
    std::ofstream aus(messwerte);
    aus << (gelesen && gelesenNach ? *gelesenNach - *gelesen : 0) << ' '
        << (geschrieben && geschriebenNach ? *geschriebenNach - *geschrieben : 0) << ' ' << (anzahl ? *anzahl : 0)
        << ' ' << (anzahl ? 1 : 0) << '\n';
    for (const std::string& meldung : meldungen) aus << meldung.substr(0, 200) << '\n';
    return long{meldungen == erwartet};
  });
  ASSERT_TRUE(lauf);
  std::ifstream ein(messwerte);
  std::uint64_t gelesen = 0, geschrieben = 0;
  std::size_t dateien = 0;
  int gezaehlt = 0;
  ein >> gelesen >> geschrieben >> dateien >> gezaehlt;
  std::string gezeigt, zeile;
  std::getline(ein, zeile);
  while (std::getline(ein, zeile)) gezeigt += "\n  " + zeile;
  EXPECT_EQ(lauf->Ergebnis, 1) << "messages shown:" << gezeigt;
  // The pair's files and the help file, each read a few times over (as the pair's reading does for every pair).
  EXPECT_LE(gelesen, 8 * paargroesse + Mib);
  EXPECT_LE(geschrieben, paargroesse + fall.ausgabeHoechstens);
  EXPECT_EQ(gezaehlt, 1);
  EXPECT_LE(dateien, fall.dateienHoechstens);
  EXPECT_LT(lauf->ZuwachsKiB, fall.speicherKiBHoechstens);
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
    // text of some 12 MB written as it is made, not held whole.
    {"MeshVerticesClaimedInAHole",
     [](const std::string& basis) {
       RecoverTestpaar paar;
       paar.Name("Form:shs", Meshform(paar, {Mesh(paar, 0xFFFFFFFF, LochAdresse(paar))}));
       PaarSchreiben(paar, basis, VertexLoch);
     },
     [](const std::string&) { return std::vector<std::string>{Fertig}; }, 1, 16 * Mib, 100 * 1024,
     [](const fs::path& ausgabe) {
       EXPECT_EQ(Eintraege(ausgabe), 1u);
       EXPECT_GT(fs::file_size(ausgabe / "Form.modxml"), std::uintmax_t{ovl::OvlMeshVerticesHoechstens} * 150);
     }},
    // 100 pointers of a shape's mesh list naming one mesh of 7000 vertices.
    {"OneMeshNamedByManyPointers",
     [](const std::string& basis) {
       RecoverTestpaar paar(300000);
       const std::uint32_t mesh = Mesh(paar, Vertices, paar.Platz(36 * Vertices));
       paar.Name("Form:shs", Meshform(paar, std::vector<std::uint32_t>(Verweise, mesh)));
       PaarSchreiben(paar, basis);
     },
     [](const std::string& name) { return Beschaedigt(name + ".common.ovl"); }, 0, 64 * 1024, 32 * 1024},
    // 100 meshes naming one vertex list of 7000 vertices.
    {"OneVertexListNamedByManyMeshes",
     [](const std::string& basis) {
       RecoverTestpaar paar(300000);
       const std::uint32_t liste = paar.Platz(36 * Vertices);
       std::vector<std::uint32_t> meshes;
       for (std::uint32_t k = 0; k < Verweise; ++k) meshes.push_back(Mesh(paar, Vertices, liste));
       paar.Name("Form:shs", Meshform(paar, meshes));
       PaarSchreiben(paar, basis);
     },
     [](const std::string& name) { return Beschaedigt(name + ".common.ovl"); }, 0, 64 * 1024, 32 * 1024},
    // 32 shape names naming one shape of 1000 effect points that name one text of 4096 bytes: each model text
    // 4.3 MB, from the same bytes of the pair.
    {"ManyShapeNamesNamingOneShape",
     [](const std::string& basis) {
       RecoverTestpaar paar(100000, false, 3 * 4096);
       const std::uint32_t s = Effektpunktform(paar, paar.Text(std::string(ovl::OvlStrukturnameHoechstlaenge, 'n')));
       Eintraege(paar, s, [](std::uint32_t k) { return "Form" + std::to_string(k) + ":shs"; });
       PaarSchreiben(paar, basis);
     },
     [](const std::string& name) { return Beschaedigt(name + ".common.ovl"); }, 0, 64 * 1024, 32 * 1024},
    // Eight shapes of their own, each of 1000 effect points naming one text of 4096 bytes: each row within its
    // bound, the model texts together (35 MB) past the budget of a pair of 0.6 MB (22 MB).
    {"ShapesWhoseModelTextsPassTheBudget",
     [](const std::string& basis) {
       RecoverTestpaar paar(8 * 69000, false, 2 * 4096);
       const std::uint32_t text = paar.Text(std::string(ovl::OvlStrukturnameHoechstlaenge, 'n'));
       for (std::uint32_t k = 0; k < 8; ++k)
         paar.Name("Form" + std::to_string(k) + ":shs", Effektpunktform(paar, text));
       PaarSchreiben(paar, basis);
     },
     [](const std::string& name) { return Beschaedigt(name + ".common.ovl"); }, 0, 64 * 1024, 32 * 1024},
    // 32 texture entries of one name naming a texture of one frame of 2048 x 2048 pixels in a hole: one bitmap.
    {"TextureEntriesOfOneName",
     [](const std::string& basis) {
       RecoverTestpaar paar;
       const std::uint32_t loch = LochAdresse(paar);
       const std::uint32_t t = Textur(paar, 1, 1, 2048, [&](std::uint32_t) { return loch; });
       Eintraege(paar, t, [](std::uint32_t) { return "Big:ftx"; });
       PaarSchreiben(paar, basis, 2048 * 2048);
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
       paar.Name("Many:ftx", Textur(paar, 1000, 1000, 128, [&](std::uint32_t) { return ebene; }));
       PaarSchreiben(paar, basis);
     },
     [](const std::string& name) { return Beschaedigt(name + ".common.ovl"); }, 0, 64 * 1024, 32 * 1024},
    // 5000 frames of one pixel each, each with its own plane: cut to the row's 1024 frames.
    {"MoreFramesThanATextureHas",
     [](const std::string& basis) {
       RecoverTestpaar paar(200000);
       const std::uint32_t ebenen = paar.Platz(4 * 5000);
       paar.Name("Many:ftx", Textur(paar, 5000, 5000, 1, [&](std::uint32_t k) { return ebenen + 4 * k; }));
       PaarSchreiben(paar, basis);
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
       Eintraege(paar, paar.Platz(56), [](std::uint32_t k) { return "..\\N" + std::to_string(k) + ":shs"; });
       PaarSchreiben(paar, basis);
     },
     [](const std::string&) { return Notizen(UnsichereNamen("shape", ":shs", Namen)); }, 0, 64 * 1024, 32 * 1024},
    {"SkippedShapesOfOneName",
     [](const std::string& basis) {
       RecoverTestpaar paar;
       Eintraege(paar, paar.Platz(56), [](std::uint32_t) { return "..\\N0:shs"; });
       PaarSchreiben(paar, basis);
     },
     [](const std::string&) { return Notizen(UnsichereNamen("shape", ":shs", 1)); }, 0, 64 * 1024, 32 * 1024},
    {"SkippedTexturesOfManyNames",
     [](const std::string& basis) {
       RecoverTestpaar paar;
       Eintraege(paar, paar.Platz(36), [](std::uint32_t k) { return "..\\N" + std::to_string(k) + ":ftx"; });
       PaarSchreiben(paar, basis);
     },
     [](const std::string&) { return Notizen(UnsichereNamen("texture", ":ftx", Namen)); }, 0, 64 * 1024,
     32 * 1024},
};

INSTANTIATE_TEST_SUITE_P(Faelle, RecoverAufwand, ::testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
