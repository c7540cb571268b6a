// StaticShape and BoneShape: a record with a bounding box, a list of meshes and (BoneShape) its bones. The
// record, its mesh address list and its mesh records go to slot 9; a BoneShape's bone list and matrix lists and
// every mesh's vertices and indices go to slot 5. The bounding box is computed again from the vertices, and each
// shape is held to a face limit computed from that box. A shape with support meshes is refused, and so is a model
// whose meshes or bone and matrix lists name one another's records or data, or claim more than their rows or their
// shape's totals: what a shape writes is then no more than the model holds.
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "modell/Uebernahme.h"
#include "modell/UebernahmeLauf.h"
#include "ovl/OvlGrenzen.h"

namespace modell {

namespace {

constexpr int Daten = ovl::StrukturdatenUnique;
constexpr int Common = ovl::StrukturdatenCommon;
constexpr std::uint32_t MeshGroesse = 40;
constexpr float BoxStart = 9999.9f;

// What differs between the two kinds of shape.
struct ShapeArt {
  bool Bone = false;
  std::uint32_t Rekord = 56;      // bytes of the record
  std::uint32_t Vertex = 36;      // bytes of one vertex
  std::uint32_t Indexbytes = 4;   // bytes of one index
  std::uint32_t LoaderIndex = 3;
  int MeldungOhneMeshes = 378;
};

struct Box {
  float lo[3] = {BoxStart, BoxStart, BoxStart};
  float hi[3] = {-BoxStart, -BoxStart, -BoxStart};
};

// Takes the positions of v vertices at the current position of the help file into the box.
bool VerticesMessen(UebernahmeLauf& lauf, const UebernahmeForm& form, const ShapeArt& art, std::uint32_t v, Box& box) {
  if (!lauf.Vorhanden(v, art.Vertex)) return false;
  constexpr std::uint32_t ProSchritt = 1024;
  std::vector<unsigned char> puffer(std::size_t{ProSchritt} * art.Vertex);
  while (v > 0) {
    const std::uint32_t anzahl = v < ProSchritt ? v : ProSchritt;
    if (!lauf.Lesen(puffer.data(), std::size_t{anzahl} * art.Vertex)) return false;
    for (std::uint32_t i = 0; i < anzahl; ++i) {
      const unsigned char* p = puffer.data() + std::size_t{i} * art.Vertex;
      for (int a = 0; a < 3; ++a) {
        const std::uint32_t bits = std::uint32_t{p[4 * a]} | std::uint32_t{p[4 * a + 1]} << 8 |
                                   std::uint32_t{p[4 * a + 2]} << 16 | std::uint32_t{p[4 * a + 3]} << 24;
        const float x = std::bit_cast<float>(bits);
        if (form.MinimumWennNichtGroesserGleich ? !(x >= box.lo[a]) : x < box.lo[a]) box.lo[a] = x;
        if (x > box.hi[a]) box.hi[a] = x;
      }
    }
    v -= anzahl;
  }
  return true;
}

// Checks the meshes at `meshes` (named by the shape's list at `liste`) before anything of them is written, and
// takes the box over their vertices. A writer lays each mesh record, vertex list and index list out once, counts
// of its own rows, and the shape's totals (`vertexTotal`, `indexTotal`) as at least the sum of its meshes' counts.
// So the model is damaged at a list entry naming a mesh record that another entry of the model already names, at
// a count beyond its row or past the shape's total, and at a pointer naming vertex or index bytes that the model's
// takeovers already copy: a mesh record, a vertex list or an index list is output once, whatever names it. A count
// beyond its row whose list lies within the model is refused in the words of a bound of the takeover.
bool MeshesPruefen(UebernahmeLauf& lauf, const UebernahmeForm& form, const ShapeArt& art, std::uint32_t liste,
                   const std::vector<std::uint32_t>& meshes, std::uint32_t vertexTotal, std::uint32_t indexTotal,
                   Box& box) {
  ovl::Bytebereiche& kopiert = lauf.k.Kopiert;
  std::uint64_t vertices = 0;
  std::uint64_t indizes = 0;
  for (std::size_t m = 0; m < meshes.size(); ++m) {
    const std::uint64_t mesh = meshes[m];
    std::uint32_t w[10];
    if (!lauf.Gehe(mesh) || !lauf.Woerter(w, 10)) return false;
    if (!kopiert.Nehmen(mesh, MeshGroesse)) return lauf.ZweimalBenannt(liste + 4 * std::uint64_t{m});
    const std::uint32_t v = w[6];
    const std::uint32_t i = w[7];
    vertices += v;
    indizes += i;
    if (!ovl::OvlMeshVerticesHoechstens.Haelt(v))
      return lauf.UeberGrenze(mesh + 24, ovl::OvlMeshVerticesHoechstens, lauf.ImModell(w[8], v, art.Vertex));
    if (vertices > vertexTotal) return lauf.Beschaedigt(mesh + 24);
    if (!ovl::OvlMeshIndicesHoechstens.Haelt(i))
      return lauf.UeberGrenze(mesh + 28, ovl::OvlMeshIndicesHoechstens,
                              lauf.ImModell(w[9], std::uint64_t{i} * (w[3] != 0 ? 3u : 1u), art.Indexbytes));
    if (indizes > indexTotal) return lauf.Beschaedigt(mesh + 28);
    if (!kopiert.Nehmen(w[8], std::uint64_t{v} * art.Vertex)) return lauf.ZweimalBenannt(mesh + 32);
    // The index bytes MeshSchreiben copies: whole faces of each list, each list from where it begins.
    const std::uint64_t listenbytes = std::uint64_t{i} * art.Indexbytes;
    const std::uint64_t ganzeFaces = std::uint64_t{i} / 3 * 3 * art.Indexbytes;
    for (std::uint64_t l = 0; l < (w[3] != 0 ? 3u : 1u); ++l)
      if (!kopiert.Nehmen(w[9] + listenbytes * l, ganzeFaces)) return lauf.ZweimalBenannt(mesh + 36);
    if (!lauf.Gehe(w[8]) || !VerticesMessen(lauf, form, art, v, box)) return false;
  }
  return true;
}

// A writer lays each BoneShape's bone list (8 bytes per bone) and its two matrix lists (64 bytes per bone) out once,
// beside the model's other data. So a list naming bytes that the model's takeovers already copy makes the model
// damaged at the shape's pointer to it (`rekord` + 48, 52, 56), before any of it is copied: shapes naming one list
// would copy it once per shape. The one layout let pass is a shape whose second matrix list is its first, as
// hand-made models give a shape the same matrices twice: that list is copied twice, by that shape alone. The model's
// end is looked at first: a list that runs past it leads outside the model (at the list's address, as the copy would
// find it), whatever bytes taken before it overlaps on the way.
bool BonelistenNehmen(UebernahmeLauf& lauf, std::uint64_t rekord, std::uint32_t b, const std::uint32_t* listen) {
  for (int l = 0; l < 3; ++l)
    if (!lauf.ImModell(listen[l], b, l == 0 ? 8 : 64)) return lauf.Beschaedigt(listen[l]);
  ovl::Bytebereiche& kopiert = lauf.k.Kopiert;
  const std::uint64_t matrizen = 64 * std::uint64_t{b};
  if (!kopiert.Nehmen(listen[0], 8 * std::uint64_t{b})) return lauf.ZweimalBenannt(rekord + 48);
  if (!kopiert.Nehmen(listen[1], matrizen)) return lauf.ZweimalBenannt(rekord + 52);
  if (listen[2] != listen[1] && !kopiert.Nehmen(listen[2], matrizen)) return lauf.ZweimalBenannt(rekord + 56);
  return true;
}

// A BoneShape's bone list (8 bytes per bone: name, parent index) and its two matrix lists into slot 5.
bool BonesSchreiben(UebernahmeLauf& lauf, std::uint32_t b, const std::uint32_t* listen) {
  if (!lauf.Gehe(listen[0]) || !lauf.Vorhanden(b, 8)) return false;
  std::vector<std::uint32_t> bones(std::size_t{b} * 2);
  if (!lauf.Woerter(bones.data(), bones.size())) return false;
  for (std::uint32_t i = 0; i < b; ++i) {
    if (!lauf.NameFeld(Common, bones[2 * i], std::uint64_t{listen[0]} + 8 * std::uint64_t{i}) ||
        !lauf.W32(Common, bones[2 * i + 1]))
      return false;
  }
  return lauf.Gehe(listen[1]) && lauf.Kopieren(Common, 64 * std::uint64_t{b}) && lauf.Gehe(listen[2]) &&
         lauf.Kopieren(Common, 64 * std::uint64_t{b});
}

// One mesh record into slot 9, then its vertices and index data into slot 5.
bool MeshSchreiben(UebernahmeLauf& lauf, const UebernahmeForm& form, const ShapeArt& art, std::uint32_t mesh) {
  std::uint32_t w[10];
  if (!lauf.Gehe(mesh) || !lauf.Woerter(w, 10)) return false;
  const std::uint32_t v = w[6];
  const std::uint32_t i = w[7];
  // Whole faces only: of each index list (one, or three with the index-list flag, each of i indices in the model)
  // the first i / 3 faces are copied, and the record names the number of indices copied per list.
  const std::uint32_t ganz = i / 3 * 3;
  if (!lauf.W32(Daten, w[0]) || !lauf.SymbolFeld(Daten, mesh + 4) || !lauf.SymbolFeld(Daten, mesh + 8) ||
      !lauf.W32(Daten, w[3]) || !lauf.W32(Daten, w[4] == form.FuenftesWortAlt ? form.FuenftesWortNeu : w[4]) ||
      !lauf.W32(Daten, w[5]) || !lauf.W32(Daten, v) || !lauf.W32(Daten, ganz))
    return false;
  const std::int64_t anfang = ovl::SlotPosition(lauf.k.ws, Common);
  const std::uint64_t vertexbytes = std::uint64_t{v} * art.Vertex;
  if (!lauf.Zeiger(Daten, Common, anfang) || !lauf.Zeiger(Daten, Common, anfang + static_cast<std::int64_t>(vertexbytes)))
    return false;
  if (!lauf.Gehe(w[8]) || !lauf.Kopieren(Common, vertexbytes)) return false;
  const std::uint64_t listenbytes = std::uint64_t{i} * art.Indexbytes;
  const int listen = w[3] != 0 ? 3 : 1;
  for (int l = 0; l < listen; ++l)
    if (!lauf.Gehe(w[9] + listenbytes * static_cast<std::uint64_t>(l)) ||
        !lauf.Kopieren(Common, std::uint64_t{ganz} * art.Indexbytes))
      return false;
  return true;
}

bool ShapeSchreiben(ModellKontext& k, const UebernahmeForm& form, const ModellNamenseintrag& eintrag,
                    const ShapeArt& art) {
  const ModellGrenzen& g = k.Grenzen;
  std::int32_t start = 0;
  if (!ovl::StrukturAnlegen(k.ws, ovl::OvlDatei::Unique, art.LoaderIndex, std::string(eintrag.Name), 0, false, start))
    return false;
  UebernahmeLauf lauf(k);
  if (!lauf.Oeffnen()) return false;

  // Box (6 words), vertex total, index total, n; then the second mesh count, the mesh list, and the effect-point
  // count with its two words (StaticShape) or the bone count with the three lists (BoneShape).
  std::uint32_t w[15] = {};
  if (!lauf.Gehe(eintrag.Datenzeiger) || !lauf.Woerter(w, 9)) return false;
  const std::uint32_t n = w[8];
  if (n == 0) return lauf.Stopp(art.MeldungOhneMeshes);
  if (!lauf.Woerter(w + 9, art.Rekord / 4 - 9)) return false;
  // Offset 32 counts the meshes without support, offset 36 all meshes. A shape with support meshes (more in all)
  // lists them among its meshes; taking n of them would lose the others while the record keeps their count and
  // totals, so the takeover refuses it.
  if (w[9] > n) return lauf.Stopp(k.Grenzen.MeldungSupportMeshes, {{"<Name>", std::string(eintrag.Name)}});
  // The list is sized only once its count is within the row and the model is known to hold n addresses there.
  if (!ovl::ModellShapeMeshesHoechstens.Haelt(n))
    return lauf.UeberGrenze(std::uint64_t{eintrag.Datenzeiger} + 32, ovl::ModellShapeMeshesHoechstens,
                            lauf.ImModell(w[10], n, 4));
  if (!lauf.Gehe(w[10]) || !lauf.Vorhanden(n, 4)) return false;
  std::vector<std::uint32_t> meshes(n);
  if (!lauf.Woerter(meshes.data(), n)) return false;

  Box box;
  if (!MeshesPruefen(lauf, form, art, w[10], meshes, w[6], w[7], box)) return false;
  const std::int64_t limit = Flaechenlimit(g.Flaechen, box.hi[0] - box.lo[0], box.hi[1] - box.lo[1],
                                           box.hi[2] - box.lo[2]);
  for (float f : {box.lo[0], box.lo[1], box.lo[2], box.hi[0], box.hi[1], box.hi[2]})
    if (!ovl::SlotF32Schreiben(k.ws, Daten, f)) return false;
  if (!lauf.W32(Daten, w[6]) || !lauf.W32(Daten, w[7])) return false;
  const std::uint32_t faces = w[7] / 3;
  if (faces > limit) {
    return lauf.Stopp(g.MeldungFlaechen, {{"<Name>", std::string(eintrag.Name.substr(0, eintrag.Name.size() - 4))},
                                          {"<F>", std::to_string(faces)},
                                          {"<L>", std::to_string(limit)}});
  }
  if (!lauf.W32(Daten, n) || !lauf.W32(Daten, w[9]) || !lauf.Zeiger(Daten, Daten, std::int64_t{start} + art.Rekord))
    return false;

  if (!art.Bone) {
    if (w[11] != 0) return lauf.Stopp(g.MeldungStaticShapeEffectPoints);
    if (!lauf.W32(Daten, 0) || !lauf.W32(Daten, 0) || !lauf.W32(Daten, 0)) return false;
  } else {
    const std::uint32_t b = w[11];
    if (!lauf.W32(Daten, b)) return false;
    if (b == 0) return lauf.Stopp(g.MeldungBoneShapeOhneBones);
    const std::uint64_t rekord = eintrag.Datenzeiger;
    if (!ovl::ModellShapeBonesHoechstens.Haelt(b))
      return lauf.UeberGrenze(rekord + 44, ovl::ModellShapeBonesHoechstens,
                              lauf.ImModell(w[12], b, 8) && lauf.ImModell(w[13], b, 64) && lauf.ImModell(w[14], b, 64));
    if (!BonelistenNehmen(lauf, rekord, b, w + 12)) return false;
    const std::int64_t bones = ovl::SlotPosition(k.ws, Common);
    if (!lauf.Zeiger(Daten, Common, bones) || !lauf.Zeiger(Daten, Common, bones + 8 * std::int64_t{b}) ||
        !lauf.Zeiger(Daten, Common, bones + 72 * std::int64_t{b}) || !BonesSchreiben(lauf, b, w + 12))
      return false;
  }

  const std::int64_t meshrekorde = std::int64_t{start} + art.Rekord + 4 * std::int64_t{n};
  for (std::uint32_t m = 0; m < n; ++m)
    if (!lauf.Zeiger(Daten, Daten, meshrekorde + MeshGroesse * std::int64_t{m})) return false;
  for (std::uint32_t mesh : meshes)
    if (!MeshSchreiben(lauf, form, art, mesh)) return false;
  lauf.Schliessen();
  return ovl::SymbolAnzahlEintragen(k.ws, ovl::StructureDirectoryUnique);
}

template <typename Schreiben>
bool Pass(ModellKontext& k, const char* tag, Schreiben schreiben) {
  for (const ModellNamenseintrag& eintrag : k.Modell.Namensliste)
    if (ovl::OvlTag(eintrag.Name) == tag && !schreiben(eintrag)) return false;
  return true;
}

}  // namespace

std::int64_t Flaechenlimit(const Flaechengrenze& grenze, float ex, float ey, float ez) {
  const auto gekappt = [&](float e) { return e > grenze.Kappung ? grenze.Kappung : e; };
  // The sum is formed exactly and rounded to single precision once.
  float s = static_cast<float>(static_cast<long double>(gekappt(ex)) + gekappt(ey) + gekappt(ez));
  if (!(s >= grenze.SummeMin)) s = grenze.SummeMin;
  if (s > grenze.SummeMax) s = grenze.SummeMax;
  const long double produkt = (static_cast<long double>(s) - grenze.Abzug) * grenze.Faktor;
  return static_cast<std::int64_t>(std::trunc(produkt)) + grenze.Basis;
}

bool StaticShapeSchreiben(ModellKontext& k, const UebernahmeForm& form, const ModellNamenseintrag& eintrag) {
  const ShapeArt art{false, 56, 36, 4, form.StaticShapeLoaderIndex, k.Grenzen.MeldungStaticShapeOhneMeshes};
  return ShapeSchreiben(k, form, eintrag, art);
}

bool BoneShapeSchreiben(ModellKontext& k, const UebernahmeForm& form, const ModellNamenseintrag& eintrag) {
  const ShapeArt art{true, 60, 44, 2, form.BoneShapeLoaderIndex, k.Grenzen.MeldungBoneShapeOhneMeshes};
  return ShapeSchreiben(k, form, eintrag, art);
}

bool StaticShapePass(ModellKontext& k, const UebernahmeForm& form) {
  return Pass(k, ":shs", [&](const ModellNamenseintrag& e) { return StaticShapeSchreiben(k, form, e); });
}

bool BoneShapePass(ModellKontext& k, const UebernahmeForm& form) {
  return Pass(k, ":bsh", [&](const ModellNamenseintrag& e) { return BoneShapeSchreiben(k, form, e); });
}

bool StaticShapesUebernehmen(ModellKontext& k) {
  return ovl::BlockOeffnen(k.ws, Daten) && ovl::BlockOeffnen(k.ws, Common) &&
         StaticShapePass(k, SchienenUebernahmeForm());
}

bool BoneShapesUebernehmen(ModellKontext& k) {
  return ovl::BlockOeffnen(k.ws, Daten) && ovl::BlockOeffnen(k.ws, Common) && BoneShapePass(k, SchienenUebernahmeForm());
}

}  // namespace modell
