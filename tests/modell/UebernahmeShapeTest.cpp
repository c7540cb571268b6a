// The StaticShape and BoneShape takeovers: exact layout of records, mesh lists, mesh records, bone and matrix
// lists, vertices and whole-face index data; the bounding box computed anew; the face limit per shape with its
// message; the checks in their order; the car's form and limits.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "UebernahmeTesthilfe.h"
#include "modell/Uebernahme.h"
#include "ovl/OvlGrenzen.h"

namespace {

using namespace testhilfe;
using ovl::StrukturdatenCommon;
using ovl::StrukturdatenUnique;

std::string Vertex36(float x, float y, float z, std::uint32_t marke) {
  return F({x, y, z, 0.1f, 0.2f, 0.3f}) + W({marke}) + F({0.5f, 0.75f});
}

// Each vertex is 44 bytes. It matches Vertex36 except for three marker words (marke, marke + 1,
// marke + 2) in place of one.
std::string Vertex44(float x, float y, float z, std::uint32_t marke) {
  return F({x, y, z, 0.1f, 0.2f, 0.3f}) + W({marke, marke + 1, marke + 2}) + F({0.5f, 0.75f});
}

// Builds `anzahl` 32-bit index words counting up from `basis`, so copied bytes show which indices
// they came from. For example, Indizes(5, 100) yields the values 100 to 104 in 20 bytes.
std::string Indizes(std::uint32_t anzahl, std::uint32_t basis) {
  std::string s;
  for (std::uint32_t i = 0; i < anzahl; ++i) s += W({basis + i});
  return s;
}

// Builds 16-bit little-endian indices, two bytes each. The cast means `basis + i` wraps past
// 65535.
std::string Indizes16(std::uint32_t anzahl, std::uint16_t basis) {
  std::string s;
  for (std::uint32_t i = 0; i < anzahl; ++i) s += Le16(static_cast<std::uint16_t>(basis + i));
  return s;
}

// A mesh record: first word, two junk reference fields, flag, fifth, sixth, v, i and the data addresses.
std::uint32_t Mesh(Hilfsbild& bild, std::uint32_t erstes, std::uint32_t flag, std::uint32_t fuenftes,
                   std::uint32_t v, std::uint32_t i, std::uint32_t vertices, std::uint32_t indizes) {
  // Ten words, 40 bytes. The offsets are: 0 first word, 4 and 8 junk that u.Symbol replaces, 12
  // flag, 16 fifth word, 20 sixth word (0x60 + erstes, so 0x41 gives 0xA1), 24 v, 28 i, 32 vertex
  // address and 36 index address.
  return bild.Daten(W({erstes, 0xDEAD0004, 0xDEAD0008, flag, fuenftes, 0x60 + erstes, v, i, vertices, indizes}));
}

std::string Staticrekord(std::uint32_t vt, std::uint32_t it, std::uint32_t n, std::uint32_t n2, std::uint32_t liste,
                         std::uint32_t effekte) {
  // The record is 56 bytes. The box spans -50 to 50, which the takeover ignores and computes anew.
  // The offsets are: 24 vt, 28 it, 32 n, 36 n2, 40 list address and 44 effekte. The trailing 5 and
  // 6 at offsets 48 and 52 come out as 0 in the expectations.
  return F({-50, -50, -50, 50, 50, 50}) + W({vt, it, n, n2, liste, effekte, 5, 6});
}

// A StaticShape "Curve45:shs" with one mesh whose vertices span the given corners; `it` is the index total.
void EinfacheStaticShape(Uebernahmeumgebung& u, float x, float y, float z, std::uint32_t it, std::uint32_t effekte = 0,
                         std::uint32_t n = 1) {
  u.bild.String("Curve45:shs");
  // The vertices lie at (0,0,0) and (x,y,z), so the box extents are exactly x, y and z. These are
  // the values the Flaechenlimit table is keyed by.
  const std::uint32_t verts = u.bild.Daten(Vertex36(0, 0, 0, 1) + Vertex36(x, y, z, 2));
  const std::uint32_t idx = u.bild.Daten(Indizes(3, 0));
  const std::uint32_t mesh = Mesh(u.bild, 1, 0, 0, 2, 3, verts, idx);
  const std::uint32_t liste = u.bild.Daten(W({mesh}));
  // The record has vt 2 and the given index total `it`. it / 3, rounded down, is the face count
  // checked against the limit.
  u.Name("Curve45:shs", u.bild.Daten(Staticrekord(2, it, n, n, liste, effekte)));
  // Symbols at mesh + 4 and mesh + 8 replace the junk words, and the expectations read them back
  // as Sym entries.
  u.Symbol(mesh + 4, "Tex:ftx");
  u.Symbol(mesh + 8, "Ref:txs");
}

bool StaticShapesTakeover(Uebernahmeumgebung& u, const modell::UebernahmeForm& form = modell::SchienenUebernahmeForm()) {
  modell::ModellKontext& k = u.Kontext();
  // The && chain short-circuits, so the pass runs only after both output blocks have opened. A
  // failed open returns false without running it.
  return ovl::BlockOeffnen(k.ws, StrukturdatenUnique) && ovl::BlockOeffnen(k.ws, StrukturdatenCommon) &&
         modell::StaticShapePass(k, form);
}

TEST(UebernahmeStaticShape, ZweiMeshesGenauNachLayout) {
  Uebernahmeumgebung u;
  u.bild.String("Curve45:shs");
  const std::string v1 = Vertex36(1, 2, 3, 11) + Vertex36(-1, 5, 0, 12);
  const std::string v2 = Vertex36(0.5f, -4, 10, 21);
  const std::string i1 = Indizes(5, 100);   // 5 indices: one whole face is copied, and named as 3
  const std::string i2 = Indizes(10, 200);  // flag: three lists of 3, the tenth stays behind
  const std::uint32_t a2v = u.bild.Daten(v2);
  const std::uint32_t a2i = u.bild.Daten(i2);
  // The second mesh lies before the first in the image, but the list names m1 first. The output
  // follows the list order, which puts m1 at Unique 64.
  const std::uint32_t m2 = Mesh(u.bild, 0x42, 2, 13, 1, 3, a2v, a2i);
  const std::uint32_t a1v = u.bild.Daten(v1);
  const std::uint32_t a1i = u.bild.Daten(i1);
  const std::uint32_t m1 = Mesh(u.bild, 0x41, 0, 12, 2, 5, a1v, a1i);
  const std::uint32_t liste = u.bild.Daten(W({m1, m2}));
  // The values vt 3, it 8, n 2 and n2 1 reappear unchanged in the output record. The box does not.
  u.Name("Curve45:shs", u.bild.Daten(Staticrekord(3, 8, 2, 1, liste, 0)));
  u.Symbol(m1 + 4, "T1:ftx");
  u.Symbol(m1 + 8, "R1:txs");
  u.Symbol(m2 + 4, "T2:ftx");
  u.Symbol(m2 + 8, "R2:txs");
  ASSERT_TRUE(StaticShapesTakeover(u));

  // 144 bytes = 56 for the record + 8 for the mesh list + 2 × 40 for the mesh records.
  EXPECT_EQ(u.Slot(StrukturdatenUnique).size(), 144u);
  // The box comes from the three vertices: min (-1,-4,0), max (1,5,10). A fifth word of 12 becomes
  // 20 under the track form, while 13 is kept. Index counts name the indices copied: 5 becomes 3.
  // The Common pointers are 0 (v1, 72 bytes), 72 (one face, 12 bytes), 84 (v2, 36 bytes) and 120.
  u.Pruefen(StrukturdatenUnique, 0,
            Felder({{Fl(-1), Fl(-4), Fl(0), Fl(1), Fl(5), Fl(10)},
                    {Wert(3), Wert(8), Wert(2), Wert(1), Zeiger(StrukturdatenUnique, 56), Wert(0), Wert(0), Wert(0)},
                    {Zeiger(StrukturdatenUnique, 64), Zeiger(StrukturdatenUnique, 104)},
                    {Wert(0x41), Sym("T1:ftx"), Sym("R1:txs"), Wert(0), Wert(20), Wert(0xA1), Wert(2), Wert(3),
                     Zeiger(StrukturdatenCommon, 0), Zeiger(StrukturdatenCommon, 72)},
                    {Wert(0x42), Sym("T2:ftx"), Sym("R2:txs"), Wert(2), Wert(13), Wert(0xA2), Wert(1), Wert(3),
                     Zeiger(StrukturdatenCommon, 84), Zeiger(StrukturdatenCommon, 120)}}),
            0);
  // Common holds nothing but each mesh's vertices followed by its whole faces, in list order: 72 +
  // 12 + 36 + 36 = 156 bytes.
  EXPECT_EQ(AlsHex(u.Slot(StrukturdatenCommon)), AlsHex(v1 + i1.substr(0, 12) + v2 + i2.substr(0, 36)));
  u.Pruefen(ovl::NamensverzeichnisUnique, 0, {Dekl("Curve45:shs"), Zeiger(StrukturdatenUnique, 0), Wert(1)});
  // The 20-byte structure directory entry points at the record and at the name directory entry.
  u.Pruefen(ovl::StructureDirectoryUnique, 0,
            {Wert(3), Zeiger(StrukturdatenUnique, 0), Wert(0), Zeiger(ovl::NamensverzeichnisUnique, 0), Wert(4)});
  EXPECT_TRUE(u.Nachrichten().empty());
}

// Pins Flaechenlimit for box extents under three limit sets. Under the track limits, 1×1×1 gives
// the smallest value 320, 10×2×0.7 gives 1015, and 100×50×0 and 300³ both give 12000. The negative
// extents of an untouched start box give 320 for the track and 2500 for the car.
TEST(UebernahmeStaticShape, FlaechenlimitDerDreiBuilder) {
  const modell::Flaechengrenze schiene{};
  const modell::Flaechengrenze wagen{20, 10, 30, 10, 25, 2500};
  const modell::Flaechengrenze flat{50, 25, 75, 25, 80, 12000};
  const struct {
    const modell::Flaechengrenze& g;
    float ex, ey, ez;
    std::int64_t limit;
  } faelle[] = {
      {schiene, 100, 50, 0, 12000},   {schiene, 120, 50, 0, 12000},  {schiene, 1, 1, 1, 320},
      {schiene, 10, 2, 0.7f, 1015},   {schiene, -19999.8f, -19999.8f, -19999.8f, 320},
      {schiene, 300, 300, 300, 12000}, {wagen, 4, 4, 4, 2550},        {wagen, 30, 2, 2, 2850},
      {wagen, 20, 20, 20, 3000},      {wagen, -19999.8f, -19999.8f, -19999.8f, 2500},
      {flat, 10, 10, 4, 12000},       {flat, 60, 60, 60, 16000},     {flat, 20, 20, 10, 14000},
  };
  for (const auto& f : faelle) {
    // On failure, the trace shows which extents produced the wrong limit.
    SCOPED_TRACE(std::to_string(f.ex) + " " + std::to_string(f.ey) + " " + std::to_string(f.ez));
    EXPECT_EQ(modell::Flaechenlimit(f.g, f.ex, f.ey, f.ez), f.limit);
  }
}

TEST(UebernahmeStaticShape, FlaechengrenzeGenauAnDerGrenze) {
  {
    Uebernahmeumgebung u;
    // it = 3047 gives 1015 whole faces, equal to the limit 1015 for extents 10×2×0.7 (the table
    // row above), so the shape is taken.
    EinfacheStaticShape(u, 10, 2, 0.7f, 3 * 1015 + 2);
    EXPECT_TRUE(StaticShapesTakeover(u));
    EXPECT_TRUE(u.Nachrichten().empty());
  }
  {
    Uebernahmeumgebung u;
    // it = 3048 gives 1016 faces, one over. The default message is German, with \r\n before the
    // counts.
    EinfacheStaticShape(u, 10, 2, 0.7f, 3 * 1015 + 3);
    EXPECT_FALSE(StaticShapesTakeover(u));
    ASSERT_EQ(u.Nachrichten().size(), 1u);
    EXPECT_EQ(u.Nachrichten()[0],
              "Fehler 954! Modell 'Curve45' besteht aus zu vielen dreieckigen Faces.\r\n(hohe Polygon Anzahl 1016 "
              "übertrifft Grenze 1015)");
  }
  {
    Uebernahmeumgebung u;
    // With SpracheEnglisch set, the same error 954 and the same numbers come in English.
    u.opt.SpracheEnglisch = 1;
    EinfacheStaticShape(u, 10, 2, 0.7f, 3 * 1015 + 3);
    EXPECT_FALSE(StaticShapesTakeover(u));
    ASSERT_EQ(u.Nachrichten().size(), 1u);
    EXPECT_EQ(u.Nachrichten()[0],
              "Error 954! Model 'Curve45' consists of too many triangular faces.\r\n(high polygon count 1016 exceeds "
              "limit 1015)");
  }
}

TEST(UebernahmeStaticShape, OhneVerticesBleibtDieStartboxUndDasKleinsteLimit) {
  Uebernahmeumgebung u;
  u.bild.String("Curve45:shs");
  // The values v 0, i 0 and zero data addresses give a mesh without vertices or indices.
  const std::uint32_t mesh = Mesh(u.bild, 1, 0, 0, 0, 0, 0, 0);
  const std::uint32_t liste = u.bild.Daten(W({mesh}));
  // it = 963 gives 321 faces. The box stays at its start values ±9999.9, whose extents of -19999.8
  // give the smallest limit, 320.
  u.Name("Curve45:shs", u.bild.Daten(Staticrekord(0, 3 * 320 + 3, 1, 1, liste, 0)));
  u.Symbol(mesh + 4, "T:ftx");
  u.Symbol(mesh + 8, "R:txs");
  EXPECT_FALSE(StaticShapesTakeover(u));
  ASSERT_EQ(u.Nachrichten().size(), 1u);
  EXPECT_NE(u.Nachrichten()[0].find("Anzahl 321 übertrifft Grenze 320"), std::string::npos);
  // With no vertex to widen it, the box is written as the start box: low 9999.9, high -9999.9.
  u.Pruefen(StrukturdatenUnique, 0, {Fl(9999.9f), Fl(9999.9f), Fl(9999.9f), Fl(-9999.9f), Fl(-9999.9f), Fl(-9999.9f)});
}

TEST(UebernahmeStaticShape, PruefungenInIhrerReihenfolge) {
  // n 0 fails with 378 even when effekte is 2, so textures are checked before effect points. With
  // n 1 and effekte 1, it = 3 fails with 379 but it = 963 fails with 954, so the face limit is
  // checked before effect points.
  const struct {
    std::uint32_t n, effekte, it;
    const char* meldung;
  } faelle[] = {
      {0, 0, 3, "Fehler 378! In einer StaticShape-Struktur (:shs) fehlen die Texturen."},
      {0, 2, 3, "Fehler 378! In einer StaticShape-Struktur (:shs) fehlen die Texturen."},
      {1, 1, 3,
       "Fehler 379! Eine StaticShape-Struktur (:shs) enthält EffectPoints, welche (noch) nicht unterstützt werden."},
      {1, 1, 3 * 320 + 3, "Fehler 954! Modell 'Curve45' besteht aus zu vielen dreieckigen Faces.\r\n(hohe Polygon "
                          "Anzahl 321 übertrifft Grenze 320)"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.meldung);
    Uebernahmeumgebung u;
    EinfacheStaticShape(u, 1, 1, 1, f.it, f.effekte, f.n);
    EXPECT_FALSE(StaticShapesTakeover(u));
    ASSERT_EQ(u.Nachrichten().size(), 1u);
    EXPECT_EQ(u.Nachrichten()[0], f.meldung);
    // The directory entries are written before the checks.
    EXPECT_EQ(u.Slot(ovl::NamensverzeichnisUnique).size(), 12u);
    EXPECT_EQ(u.Slot(ovl::StructureDirectoryUnique).size(), 20u);
  }
}

// Both shapes span 100×50×0 (limit 12000) with it 24000, that is 8000 faces each. Their 16000
// together would exceed one shared limit, yet both are taken.
TEST(UebernahmeStaticShape, JedeShapeHatIhrEigenesLimit) {
  Uebernahmeumgebung u;
  u.bild.String("A:shs");
  u.bild.String("B:shs");
  // Each shape its own mesh, as a writer lays them out.
  for (const char* name : {"A:shs", "B:shs"}) {
    const std::uint32_t verts = u.bild.Daten(Vertex36(0, 0, 0, 1) + Vertex36(100, 50, 0, 2));
    const std::uint32_t idx = u.bild.Daten(Indizes(3, 0));
    const std::uint32_t mesh = Mesh(u.bild, 1, 0, 0, 2, 3, verts, idx);
    const std::uint32_t liste = u.bild.Daten(W({mesh}));
    u.Name(name, u.bild.Daten(Staticrekord(2, 24000, 1, 1, liste, 0)));
    u.Symbol(mesh + 4, "T:ftx");
    u.Symbol(mesh + 8, "R:txs");
  }
  EXPECT_TRUE(StaticShapesTakeover(u));
  // Each shape takes 100 bytes = 56 for the record + 4 for the list + 40 for the mesh.
  EXPECT_EQ(u.Slot(StrukturdatenUnique).size(), 2u * 100u);
}

// Two meshes of a StaticShape, their records, vertex lists and index lists laid out apart and back to back, as a
// writer lays them out, are taken. Each other case makes a record name bytes that another record of the model
// already names, which no writer does: the model is damaged at the word naming them (364, in its words for data
// named twice), before anything of that mesh is written, so no bytes of the model are output twice.
TEST(UebernahmeStaticShape, MeshesNamingBytesNamedAlreadyMakeTheModelDamaged) {
  // The enum selects which of the first mesh's bytes the second mesh or a list names again.
  enum class Teilt { Nichts, Vertexliste, VertexlisteZurHaelfte, Indexliste, IndizesInVertices, Meshrekord,
                     MeshEinerAnderenShape };
  const struct {
    const char* name;
    Teilt teilt;
  } faelle[] = {
      {"apart, back to back", Teilt::Nichts},
      {"the second mesh names the first one's vertex list", Teilt::Vertexliste},
      {"the second mesh's vertex list begins inside the first one's", Teilt::VertexlisteZurHaelfte},
      {"the second mesh names the first one's index list", Teilt::Indexliste},
      {"the second mesh's index list lies in the first one's vertices", Teilt::IndizesInVertices},
      {"the list names the first mesh twice", Teilt::Meshrekord},
      {"a second shape names the first shape's mesh", Teilt::MeshEinerAnderenShape},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Uebernahmeumgebung u;
    u.bild.String("A:shs");
    u.bild.String("B:shs");
    // The image lays out v1, i1, v2 and i2 back to back. The half-way case uses v1 + 36, the first
    // list's second vertex. The indices-in-vertices case uses v1 + 12, inside the first vertex.
    const std::uint32_t v1 = u.bild.Daten(Vertex36(0, 0, 0, 1) + Vertex36(1, 1, 1, 2));
    const std::uint32_t i1 = u.bild.Daten(Indizes(3, 0));
    const std::uint32_t v2 = u.bild.Daten(Vertex36(2, 2, 2, 3) + Vertex36(3, 3, 3, 4));
    const std::uint32_t i2 = u.bild.Daten(Indizes(3, 10));
    const std::uint32_t m1 = Mesh(u.bild, 1, 0, 0, 2, 3, v1, i1);
    const std::uint32_t m2 = Mesh(u.bild, 2, 0, 0, 2, 3,
                                  f.teilt == Teilt::Vertexliste             ? v1
                                  : f.teilt == Teilt::VertexlisteZurHaelfte ? v1 + 36
                                                                            : v2,
                                  f.teilt == Teilt::Indexliste          ? i1
                                  : f.teilt == Teilt::IndizesInVertices ? v1 + 12
                                                                        : i2);
    // In the Meshrekord case, the list's second entry names m1 again.
    const std::uint32_t liste = u.bild.Daten(W({m1, f.teilt == Teilt::Meshrekord ? m1 : m2}));
    // The list `andere` is named only by B, and only in the MeshEinerAnderenShape case.
    const std::uint32_t andere = u.bild.Daten(W({m1}));
    // A has vt 4 and it 6, that is two faces, with n and n2 both 2.
    u.Name("A:shs", u.bild.Daten(Staticrekord(4, 6, 2, 2, liste, 0)));
    if (f.teilt == Teilt::MeshEinerAnderenShape) u.Name("B:shs", u.bild.Daten(Staticrekord(2, 3, 1, 1, andere, 0)));
    for (std::uint32_t m : {m1, m2}) {
      u.Symbol(m + 4, "T:ftx");
      u.Symbol(m + 8, "R:txs");
    }
    // The expected address is the word naming the reused bytes. That is m2 + 32 for a vertex list,
    // m2 + 36 for an index list, liste + 4 for the repeated mesh entry, or B's list for the other
    // shape.
    const std::uint32_t adresse = f.teilt == Teilt::Vertexliste || f.teilt == Teilt::VertexlisteZurHaelfte ? m2 + 32
                                  : f.teilt == Teilt::Indexliste || f.teilt == Teilt::IndizesInVertices   ? m2 + 36
                                  : f.teilt == Teilt::Meshrekord                                          ? liste + 4
                                                                                                          : andere;
    const bool genommen = StaticShapesTakeover(u);
    if (f.teilt == Teilt::Nichts) {
      EXPECT_TRUE(genommen);
      EXPECT_TRUE(u.Nachrichten().empty());
      // Both meshes' vertices and whole faces, each once.
      EXPECT_EQ(u.Slot(StrukturdatenCommon).size(), 2u * (72u + 12u));
      continue;
    }
    EXPECT_FALSE(genommen);
    EXPECT_EQ(u.Nachrichten(), std::vector<std::string>{"Fehler 364! Das Schienen-Modell Curve45 ist beschädigt: die "
                                                        "an Adresse " + std::to_string(adresse) +
                                                        " genannten Daten werden zweimal genannt."});
    // Nothing of the shape naming the bytes again; the first shape before it stands whole.
    EXPECT_EQ(u.Slot(StrukturdatenCommon).size(), f.teilt == Teilt::MeshEinerAnderenShape ? 2u * (72u + 12u) : 0u);
  }
}

// --- BoneShape ---

std::string Bonerekord(std::uint32_t it, std::uint32_t n, std::uint32_t liste, std::uint32_t b, std::uint32_t bones,
                       std::uint32_t m1, std::uint32_t m2) {
  // The record is 60 bytes after the box. The offsets are: 24 word 2, 28 it, 32 and 36 n twice, 40
  // mesh list, 44 bone count b, 48 bone list, 52 first matrix list and 56 second. The error
  // addresses shapes[0] + 44 to + 56 below rely on these offsets.
  return F({-50, -50, -50, 50, 50, 50}) + W({2, it, n, n, liste, b, bones, m1, m2});
}

// Builds `anzahl` matrices of 16 floats, 64 bytes each. The values count up from `basis`, so every
// list is told apart by its bytes.
std::string Matrizen(std::uint32_t anzahl, float basis) {
  std::string s;
  for (std::uint32_t i = 0; i < anzahl * 16; ++i) s += LeF32(basis + static_cast<float>(i));
  return s;
}

TEST(UebernahmeBoneShape, EinMeshDreiBonesGenauNachLayout) {
  Uebernahmeumgebung u;
  u.bild.String("Curve45:bsh");
  const std::uint32_t root = u.bild.String("Root");
  const std::uint32_t arm = u.bild.String("Arm");
  const std::string verts = Vertex44(-2, 0, 1, 10) + Vertex44(3, 4, -1, 20);
  const std::string idx = Indizes16(12, 7);  // i = 4: three lists of 4 with the flag, one face of each
  const std::string mat1 = Matrizen(3, 1);
  const std::string mat2 = Matrizen(3, 1000);
  const std::uint32_t av = u.bild.Daten(verts);
  const std::uint32_t ai = u.bild.Daten(idx);
  // The mesh has flag 1, fifth word 12, v 2 and i 4.
  const std::uint32_t mesh = Mesh(u.bild, 0x41, 1, 12, 2, 4, av, ai);
  const std::uint32_t liste = u.bild.Daten(W({mesh}));
  // Three bones of two words each: a name string address and a second word (0xFFFFFFFF, 0, 1).
  // "Root" is named twice.
  const std::uint32_t bones = u.bild.Daten(W({root, 0xFFFFFFFF, arm, 0, root, 1}));
  const std::uint32_t am1 = u.bild.Daten(mat1);
  const std::uint32_t am2 = u.bild.Daten(mat2);
  // b 3 makes each matrix list 3 matrices, 192 bytes.
  u.Name("Curve45:bsh", u.bild.Daten(Bonerekord(4, 1, liste, 3, bones, am1, am2)));
  u.Symbol(mesh + 4, "T:ftx");
  u.Symbol(mesh + 8, "R:txs");
  modell::ModellKontext& k = u.Kontext();
  ASSERT_TRUE(ovl::BlockOeffnen(k.ws, StrukturdatenUnique) && ovl::BlockOeffnen(k.ws, StrukturdatenCommon));
  ASSERT_TRUE(modell::BoneShapePass(k, modell::SchienenUebernahmeForm()));

  // 104 bytes = 60 for the record + 4 for the list + 40 for the mesh.
  EXPECT_EQ(u.Slot(StrukturdatenUnique).size(), 104u);
  // In Common, bones sit at 0 (24 bytes), the first matrices at 24, the second at 216 = 24 + 192,
  // the vertices at 408 = 216 + 192 and the faces at 496 = 408 + 88. The index count 4 becomes 3.
  u.Pruefen(StrukturdatenUnique, 0,
            Felder({{Fl(-2), Fl(0), Fl(-1), Fl(3), Fl(4), Fl(1)},
                    {Wert(2), Wert(4), Wert(1), Wert(1), Zeiger(StrukturdatenUnique, 60), Wert(3)},
                    {Zeiger(StrukturdatenCommon, 0), Zeiger(StrukturdatenCommon, 24), Zeiger(StrukturdatenCommon, 216)},
                    {Zeiger(StrukturdatenUnique, 64)},
                    {Wert(0x41), Sym("T:ftx"), Sym("R:txs"), Wert(1), Wert(20), Wert(0xA1), Wert(2), Wert(3),
                     Zeiger(StrukturdatenCommon, 408), Zeiger(StrukturdatenCommon, 496)}}),
            0);
  // Bone names become declarations in Common, and the second word of each bone is copied as it
  // stands.
  u.Pruefen(StrukturdatenCommon, 0, {Dekl("Root"), Wert(0xFFFFFFFF), Dekl("Arm"), Wert(0), Dekl("Root"), Wert(1)});
  // Each list's first face, from where that list begins in the model.
  EXPECT_EQ(AlsHex(u.Bytes(StrukturdatenCommon, 24, 10000)),
            AlsHex(mat1 + mat2 + verts + idx.substr(0, 6) + idx.substr(8, 6) + idx.substr(16, 6)));
  u.Pruefen(ovl::StructureDirectoryUnique, 0,
            {Wert(1), Zeiger(StrukturdatenUnique, 0), Wert(0), Zeiger(ovl::NamensverzeichnisUnique, 0), Wert(2)});
  // Two bones of one name share one string.
  std::int32_t roots = 0;
  // DeklarationText runs from 1 to DeklarationAnzahl inclusive. The comparison uses five
  // characters, so it matches "Root" with its terminating NUL.
  for (std::int32_t i = 1; i <= k.ws.DeklarationAnzahl; ++i) roots += k.ws.DeklarationText[i] == std::string("Root", 5);
  EXPECT_EQ(roots, 1);
}

// Holds the texture count n, the bone count b, the index total it and the one expected message.
struct BoneFall {
  std::uint32_t n, b, it;
  const char* meldung;
};

TEST(UebernahmeBoneShape, PruefungenInIhrerReihenfolge) {
  // n 0 fails with 375 first. With b 0, it = 3 fails with 376 but it = 963 fails with 954, so the
  // face limit is checked before the bone count.
  const BoneFall faelle[] = {
      {0, 3, 3, "Fehler 375! In einer BoneShape-Struktur (:bsh) fehlen die Texturen."},
      {1, 0, 3, "Fehler 376! In einer BoneShape-Struktur (:bsh) fehlen die EffectBones."},
      {1, 0, 3 * 320 + 3, "Fehler 954! Modell 'Curve45' besteht aus zu vielen dreieckigen Faces.\r\n(hohe Polygon "
                          "Anzahl 321 übertrifft Grenze 320)"},
  };
  for (const BoneFall& f : faelle) {
    SCOPED_TRACE(f.meldung);
    Uebernahmeumgebung u;
    u.bild.String("Curve45:bsh");
    const std::uint32_t verts = u.bild.Daten(Vertex44(0, 0, 0, 1));
    const std::uint32_t mesh = Mesh(u.bild, 1, 0, 0, 1, 3, verts, u.bild.Daten(Indizes16(3, 0)));
    const std::uint32_t liste = u.bild.Daten(W({mesh}));
    // One bone entry followed by two matrices. The record names this one address for the bone list
    // and for both matrix lists.
    const std::uint32_t bones = u.bild.Daten(W({0, 0xFFFFFFFF}) + Matrizen(2, 0));
    u.Name("Curve45:bsh", u.bild.Daten(Bonerekord(f.it, f.n, liste, f.b, bones, bones, bones)));
    u.Symbol(mesh + 4, "T:ftx");
    u.Symbol(mesh + 8, "R:txs");
    modell::ModellKontext& k = u.Kontext();
    ASSERT_TRUE(ovl::BlockOeffnen(k.ws, StrukturdatenUnique) && ovl::BlockOeffnen(k.ws, StrukturdatenCommon));
    EXPECT_FALSE(modell::BoneShapePass(k, modell::SchienenUebernahmeForm()));
    ASSERT_EQ(u.Nachrichten().size(), 1u);
    EXPECT_EQ(u.Nachrichten()[0], f.meldung);
  }
}

TEST(UebernahmeBoneShape, WagenformUndWagenlimit) {
  // A 4 x 4 x 4 shape has the car's limit 2550; the fifth word 12 becomes 36.
  for (std::uint32_t it : {3u * 2550u + 2u, 3u * 2550u + 3u}) {
    Uebernahmeumgebung u;
    // These are the car limits, the same as the table row in which 4×4×4 gives 2550.
    u.grenzen.Flaechen = {20, 10, 30, 10, 25, 2500};
    u.bild.String("Wagen:bsh");
    const std::uint32_t verts = u.bild.Daten(Vertex44(0, 0, 0, 1) + Vertex44(4, 4, 4, 2));
    const std::uint32_t mesh = Mesh(u.bild, 1, 0, 12, 2, 3, verts, u.bild.Daten(Indizes16(3, 0)));
    const std::uint32_t liste = u.bild.Daten(W({mesh}));
    const std::uint32_t bones = u.bild.Daten(W({0, 0xFFFFFFFF}) + Matrizen(1, 0));
    // One bone takes 8 bytes, and the single matrix after it at bones + 8 serves as both matrix
    // lists.
    u.Name("Wagen:bsh", u.bild.Daten(Bonerekord(it, 1, liste, 1, bones, bones + 8, bones + 8)));
    u.Symbol(mesh + 4, "T:ftx");
    u.Symbol(mesh + 8, "R:txs");
    modell::UebernahmeForm form;
    // FuenftesWortNeu replaces the fifth word 12 with 36. MinimumWennNichtGroesserGleich turns on
    // the car's box rule, tested with NaN below.
    form.FuenftesWortNeu = 36;
    form.MinimumWennNichtGroesserGleich = true;
    modell::ModellKontext& k = u.Kontext();
    ASSERT_TRUE(ovl::BlockOeffnen(k.ws, StrukturdatenUnique) && ovl::BlockOeffnen(k.ws, StrukturdatenCommon));
    const bool ok = modell::BoneShapePass(k, form);
    // it % 3 tells 7652 (2550 faces, taken) from 7653 (2551 faces, refused).
    if (it % 3 == 2) {
      EXPECT_TRUE(ok);
      // Offset 64 is the mesh record after the 60-byte record and the 4-byte list, and +16 is its
      // fifth word.
      u.Pruefen(StrukturdatenUnique, 64 + 16, {Wert(36)});
    } else {
      EXPECT_FALSE(ok);
      ASSERT_EQ(u.Nachrichten().size(), 1u);
      EXPECT_NE(u.Nachrichten()[0].find("Anzahl 2551 übertrifft Grenze 2550"), std::string::npos);
    }
  }
}

// A BoneShape's bone list and two matrix lists laid out apart, as a writer lays them out, are taken, and so is a
// shape whose second matrix list is its first. Each other case names bytes that the model's takeovers copy already,
// or claims more bones than a build writes: the model is damaged at the shape's word (364, in its words for data
// named twice where bytes are named again) before any of its lists is copied, so no bytes of the model are output
// twice.
TEST(UebernahmeBoneShape, ListenDieKopierteBytesNennenMachenDasModellBeschaedigt) {
  enum class Teilt { Nichts, EineMatrixliste, MatrixlisteZurHaelfte, BonelisteInVertices, AndereShape, ZuVieleBones };
  const struct {
    const char* name;
    Teilt teilt;
  } faelle[] = {
      {"apart", Teilt::Nichts},
      {"the second matrix list is the first", Teilt::EineMatrixliste},
      {"the second matrix list begins inside the first", Teilt::MatrixlisteZurHaelfte},
      {"the bone list lies in the mesh's vertices", Teilt::BonelisteInVertices},
      {"a second shape names the first shape's second matrix list", Teilt::AndereShape},
      {"bones one past the row", Teilt::ZuVieleBones},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Uebernahmeumgebung u;
    u.bild.String("A:bsh");
    u.bild.String("B:bsh");
    const std::uint32_t root = u.bild.String("Root");
    // Two bones, both named Root, take 16 bytes. The first shape has b 2, so m1 and m2 hold two
    // matrices each, 128 bytes.
    const std::uint32_t bones = u.bild.Daten(W({root, 0xFFFFFFFF, root, 0}));
    const std::uint32_t m1 = u.bild.Daten(Matrizen(2, 1));
    const std::uint32_t m2 = u.bild.Daten(Matrizen(2, 100));
    std::uint32_t shapes[2] = {};
    // Each pass of the loop builds one shape with its own vertices, face, mesh and list.
    for (std::uint32_t& shape : shapes) {
      const std::uint32_t v = u.bild.Daten(Vertex44(0, 0, 0, 1) + Vertex44(1, 1, 1, 2));
      const std::uint32_t mesh = Mesh(u.bild, 1, 0, 12, 2, 3, v, u.bild.Daten(Indizes16(3, 0)));
      u.Symbol(mesh + 4, "T:ftx");
      u.Symbol(mesh + 8, "R:txs");
      const std::uint32_t liste = u.bild.Daten(W({mesh}));
      if (&shape == &shapes[0]) {
        // ModellShapeBonesHoechstens + 1 is one bone past the most allowed. It is reported at the
        // b word as a reference leading out of the model data.
        const std::uint32_t b = f.teilt == Teilt::ZuVieleBones ? ovl::ModellShapeBonesHoechstens + 1 : 2;
        // v + 8 lies inside the mesh's first vertex, bytes the mesh copy also takes.
        const std::uint32_t bl = f.teilt == Teilt::BonelisteInVertices ? v + 8 : bones;
        // m1 + 64 is the first list's second matrix.
        const std::uint32_t zweite = f.teilt == Teilt::EineMatrixliste         ? m1
                                     : f.teilt == Teilt::MatrixlisteZurHaelfte ? m1 + 64
                                                                               : m2;
        shape = u.bild.Daten(Bonerekord(3, 1, liste, b, bl, m1, zweite));
      } else {
        const std::string eigene = W({root, 0xFFFFFFFF}) + Matrizen(2, 1000);
        const std::uint32_t bl = u.bild.Daten(eigene);
        // The second shape has b 1, so its lists at bl + 8 and bl + 72 are one 64-byte matrix
        // each. In the AndereShape case, its first list is the first shape's m2.
        shape = u.bild.Daten(Bonerekord(3, 1, liste, 1, bl, f.teilt == Teilt::AndereShape ? m2 : bl + 8, bl + 72));
      }
    }
    u.Name("A:bsh", shapes[0]);
    u.Name("B:bsh", shapes[1]);
    modell::ModellKontext& k = u.Kontext();
    ASSERT_TRUE(ovl::BlockOeffnen(k.ws, StrukturdatenUnique) && ovl::BlockOeffnen(k.ws, StrukturdatenCommon));
    const bool genommen = modell::BoneShapePass(k, modell::SchienenUebernahmeForm());
    // Each shape's lists, then its mesh's two vertices and one face.
    const std::size_t erste = 16 + 2 * 128 + 88 + 6;
    const std::size_t zweite = 8 + 2 * 64 + 88 + 6;
    // A shape whose second matrix list is its first is taken. Its 128 bytes are written twice, so
    // the Common size equals the apart case.
    if (f.teilt == Teilt::Nichts || f.teilt == Teilt::EineMatrixliste) {
      EXPECT_TRUE(genommen);
      EXPECT_TRUE(u.Nachrichten().empty());
      EXPECT_EQ(AlsHex(u.Bytes(StrukturdatenCommon, 16, 256)),
                AlsHex(Matrizen(2, 1) + (f.teilt == Teilt::Nichts ? Matrizen(2, 100) : Matrizen(2, 1))));
      EXPECT_EQ(u.Slot(StrukturdatenCommon).size(), erste + zweite);
      continue;
    }
    // The reported word is the b word at +44, the bone list at +48, the second shape's first
    // matrix list at +52, or the second matrix list at +56.
    const std::uint32_t adresse = f.teilt == Teilt::ZuVieleBones          ? shapes[0] + 44
                                  : f.teilt == Teilt::BonelisteInVertices ? shapes[0] + 48
                                  : f.teilt == Teilt::AndereShape         ? shapes[1] + 52
                                                                          : shapes[0] + 56;
    EXPECT_FALSE(genommen);
    // Too many bones gives the out-of-model wording, while every other case gives the named-twice
    // wording.
    const std::string befund = f.teilt == Teilt::ZuVieleBones ? "ein Verweis (Adresse " + std::to_string(adresse) +
                                                                    ") führt aus den Modelldaten heraus."
                                                              : "die an Adresse " + std::to_string(adresse) +
                                                                    " genannten Daten werden zweimal genannt.";
    EXPECT_EQ(u.Nachrichten(),
              std::vector<std::string>{"Fehler 364! Das Schienen-Modell Curve45 ist beschädigt: " + befund});
    // Nothing of the shape naming the bytes again; the first shape before it stands whole.
    EXPECT_EQ(u.Slot(StrukturdatenCommon).size(), f.teilt == Teilt::AndereShape ? erste : 0u);
  }
}

}  // namespace

namespace {

TEST(UebernahmeStaticShape, KoordinateOhneZahlwertNurMitDerWagenregelAlsMinimum) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (bool wagenregel : {false, true}) {
    SCOPED_TRACE(wagenregel);
    Uebernahmeumgebung u;
    u.bild.String("Curve45:shs");
    // The second vertex has a NaN x, and the first has x = 1.
    const std::uint32_t verts = u.bild.Daten(Vertex36(1, 1, 1, 1) + Vertex36(nan, 2, 2, 2));
    const std::uint32_t mesh = Mesh(u.bild, 1, 0, 0, 2, 3, verts, u.bild.Daten(Indizes(3, 0)));
    u.Name("Curve45:shs", u.bild.Daten(Staticrekord(2, 3, 1, 1, u.bild.Daten(W({mesh})), 0)));
    u.Symbol(mesh + 4, "T:ftx");
    u.Symbol(mesh + 8, "R:txs");
    modell::UebernahmeForm form;
    form.MinimumWennNichtGroesserGleich = wagenregel;
    ASSERT_TRUE(StaticShapesTakeover(u, form));
    // The box is 24 bytes: low x at offset 0 and high x at offset 12.
    const std::string box = u.Bytes(StrukturdatenUnique, 0, 24);
    float lowX = 0;
    float highX = 0;
    std::memcpy(&lowX, box.data(), 4);
    std::memcpy(&highX, box.data() + 12, 4);
    // Low x becomes NaN only under the car rule. Without it, the NaN is passed over and low x
    // stays 1. High x is 1 both times, so the NaN never reaches the maximum.
    EXPECT_EQ(std::isnan(lowX), wagenregel);
    EXPECT_EQ(highX, 1.0f);
  }
}

}  // namespace

namespace {

// --- Layouts and counts that must not reach the output ---

// A shape of the given kind whose list names two meshes, a support mesh first, with 1 mesh without support at
// offset 32 and 2 meshes in all at offset 36.
void ShapeMitSupportMesh(Uebernahmeumgebung& u, bool bone) {
  const std::string name = bone ? "Curve45:bsh" : "Curve45:shs";
  u.bild.String(name);
  // The support mesh's vertices reach down to z = -5, and the bed mesh's up to z = 2.
  const std::string stuetze = bone ? Vertex44(0, 0, -5, 1) + Vertex44(1, 0, -5, 2) + Vertex44(0, 1, 0, 3)
                                   : Vertex36(0, 0, -5, 1) + Vertex36(1, 0, -5, 2) + Vertex36(0, 1, 0, 3);
  const std::string bett = bone ? Vertex44(0, 0, 0, 4) + Vertex44(10, 0, 0, 5) + Vertex44(0, 5, 2, 6)
                                : Vertex36(0, 0, 0, 4) + Vertex36(10, 0, 0, 5) + Vertex36(0, 5, 2, 6);
  const std::string idx = bone ? Indizes16(3, 0) : Indizes(3, 0);
  // Both meshes have three vertices, three indices and fifth word 12, and both share one index
  // list's bytes.
  const std::uint32_t m1 = Mesh(u.bild, 1, 0, 12, 3, 3, u.bild.Daten(stuetze), u.bild.Daten(idx));
  const std::uint32_t m2 = Mesh(u.bild, 2, 0, 12, 3, 3, u.bild.Daten(bett), u.bild.Daten(idx));
  const std::uint32_t liste = u.bild.Daten(W({m1, m2}));
  if (bone) {
    const std::uint32_t bones = u.bild.Daten(W({0, 0xFFFFFFFF}) + Matrizen(2, 0));
    u.Name(name,
           u.bild.Daten(F({-50, -50, -50, 50, 50, 50}) + W({6, 6, 1, 2, liste, 1, bones, bones + 8, bones + 8})));
  } else {
    u.Name(name, u.bild.Daten(Staticrekord(6, 6, 1, 2, liste, 0)));
  }
  for (std::uint32_t m : {m1, m2}) {
    u.Symbol(m + 4, "T:ftx");
    u.Symbol(m + 8, "R:txs");
  }
}

// Checks both shape kinds in both languages. The 367 message carries the full shape name.
TEST(UebernahmeShapes, ShapeMitSupportMeshesWirdAbgelehnt) {
  for (bool bone : {false, true}) {
    for (std::int32_t englisch : {0, 1}) {
      SCOPED_TRACE(std::to_string(bone) + " " + std::to_string(englisch));
      Uebernahmeumgebung u;
      u.opt.SpracheEnglisch = englisch;
      ShapeMitSupportMesh(u, bone);
      modell::ModellKontext& k = u.Kontext();
      ASSERT_TRUE(ovl::BlockOeffnen(k.ws, StrukturdatenUnique) && ovl::BlockOeffnen(k.ws, StrukturdatenCommon));
      EXPECT_FALSE(bone ? modell::BoneShapePass(k, modell::SchienenUebernahmeForm())
                        : modell::StaticShapePass(k, modell::SchienenUebernahmeForm()));
      const std::string name = bone ? "Curve45:bsh" : "Curve45:shs";
      ASSERT_EQ(u.Nachrichten().size(), 1u);
      EXPECT_EQ(u.Nachrichten()[0],
                englisch ? "Error 367! The track model Curve45 holds a shape with support meshes ('" + name +
                               "'), which cannot be taken over."
                         : "Fehler 367! Das Schienen-Modell Curve45 enthält eine Shape mit Support-Meshes ('" + name +
                               "'), die nicht übernommen werden kann.");
      // The directory entries stand; nothing of the record, its meshes or their data.
      EXPECT_EQ(u.Slot(ovl::NamensverzeichnisUnique).size(), 12u);
      // Nothing reaches Unique, Common or the symbol list: the refusal comes before any record,
      // mesh or symbol is written.
      EXPECT_TRUE(u.Slot(StrukturdatenUnique).empty());
      EXPECT_TRUE(u.Slot(StrukturdatenCommon).empty());
      EXPECT_TRUE(u.Slot(ovl::Symbolliste).empty());
    }
  }
}

// The index count of a mesh record names the indices copied: whole faces of each list, each list taken from
// where it begins in the model (i indices apart).
TEST(UebernahmeStaticShape, IndexanzahlNenntDieKopiertenIndizes) {
  // Each case is {i, flag, indices written}. i 7 writes 6, dropping the seventh index. i 8 with
  // flag 1 writes 6. i 2 writes 0 because no whole face fits. A nonzero flag gives three lists.
  const struct {
    std::uint32_t i, flag, geschrieben;
  } faelle[] = {{7, 0, 6}, {7, 2, 6}, {6, 2, 6}, {8, 1, 6}, {2, 0, 0}, {2, 2, 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.i) + " " + std::to_string(f.flag));
    Uebernahmeumgebung u;
    u.bild.String("Curve45:shs");
    const std::string verts = Vertex36(0, 0, 0, 1) + Vertex36(1, 1, 1, 2);
    // 3 × i indices lay out three lists, whether or not the flag asks for them.
    const std::string idx = Indizes(3 * f.i, 500);
    const std::uint32_t mesh = Mesh(u.bild, 1, f.flag, 0, 2, f.i, u.bild.Daten(verts), u.bild.Daten(idx));
    u.Name("Curve45:shs", u.bild.Daten(Staticrekord(2, f.i, 1, 1, u.bild.Daten(W({mesh})), 0)));
    u.Symbol(mesh + 4, "T:ftx");
    u.Symbol(mesh + 8, "R:txs");
    ASSERT_TRUE(StaticShapesTakeover(u));
    // The mesh record sits at 60 (56 + 4). Its v stays 2 and its i becomes the count of indices
    // written.
    u.Pruefen(StrukturdatenUnique, 60 + 24, {Wert(2), Wert(f.geschrieben)});
    std::string erwartet;
    // List l begins 4·i·l bytes in and gives 4 × geschrieben bytes. For example, i 7 with flag 2
    // takes 24 bytes each from offsets 0, 28 and 56.
    for (std::uint32_t l = 0; l < (f.flag != 0 ? 3u : 1u); ++l) erwartet += idx.substr(4 * f.i * l, 4 * f.geschrieben);
    // Common holds the face bytes after the two 36-byte vertices, from offset 72.
    EXPECT_EQ(AlsHex(u.Bytes(StrukturdatenCommon, 72, 10000)), AlsHex(erwartet));
  }
}

// A mesh count far beyond the model's bytes is refused as a damaged model before anything is sized from it. The
// takeover runs in a child process whose address space is held to 1 GB above what it uses, so a list sized from
// the count (16 GB for 2^32 - 1 meshes) fails there instead of filling the machine's memory.
#ifndef __SANITIZE_ADDRESS__
bool StaticPass(modell::ModellKontext& k) { return modell::StaticShapePass(k, modell::SchienenUebernahmeForm()); }
bool BonePass(modell::ModellKontext& k) { return modell::BoneShapePass(k, modell::SchienenUebernahmeForm()); }

// Runs inside the EXPECT_EXIT child. It returns its verdict as the exit status: 0 exactly when the
// pass fails with one message beginning "Fehler 364! ".
void MitBegrenztemSpeicher(bool (*lauf)(modell::ModellKontext&), modell::ModellKontext& k, Uebernahmeumgebung& u) {
  long seiten = 0;
  // The first field of /proc/self/statm is the process size in pages. If it cannot be read, seiten
  // stays 0 and the limit is 1 GB alone.
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld", &seiten) != 1) seiten = 0;
    std::fclose(statm);
  }
  // Counts pages as 4096 bytes and adds 2^30 bytes of room above the current size.
  const rlim_t grenze = static_cast<rlim_t>(seiten) * 4096 + (rlim_t{1} << 30);
  const rlimit neu{grenze, grenze};
  ::setrlimit(RLIMIT_AS, &neu);
  const bool ok = lauf(k);
  const auto n = u.Nachrichten();
  // std::_Exit ends the child at once, without destructors or atexit handlers. rfind with position
  // 0 is a prefix test.
  std::_Exit(!ok && n.size() == 1 && n[0].rfind("Fehler 364! ", 0) == 0 ? 0 : 1);
}
#endif

TEST(UebernahmeShapes, RiesigeMeshanzahlWirdVorDemAnlegenGeprueft) {
#ifdef __SANITIZE_ADDRESS__
  // Skips under the address sanitizer, since it cannot run with a limited address space.
  GTEST_SKIP() << "the address sanitizer cannot run with a limited address space";
#else
  for (bool bone : {false, true}) {
    SCOPED_TRACE(bone);
    Uebernahmeumgebung u;
    const std::string name = bone ? "Curve45:bsh" : "Curve45:shs";
    u.bild.String(name);
    // The mesh list has only four zero words, far fewer than the count claims.
    const std::uint32_t liste = u.bild.Daten(W({0, 0, 0, 0}));
    // One record image serves both kinds, with n and n2 both 0xFFFFFFFF.
    u.Name(name, u.bild.Daten(F({0, 0, 0, 0, 0, 0}) + W({3, 3, 0xFFFFFFFF, 0xFFFFFFFF, liste, 1, 0, 0, 0})));
    modell::ModellKontext& k = u.Kontext();
    ASSERT_TRUE(ovl::BlockOeffnen(k.ws, StrukturdatenUnique) && ovl::BlockOeffnen(k.ws, StrukturdatenCommon));
    // The child must exit with code 0, and the empty pattern accepts any stderr output.
    EXPECT_EXIT(MitBegrenztemSpeicher(bone ? BonePass : StaticPass, k, u), ::testing::ExitedWithCode(0), "");
  }
#endif
}

}  // namespace
