/*
 * Lays model-recovery records into a RecoverTestpaar by reserving zeroed space with Platz and
 * setting only the words each record needs through U32, so every other field stays zero. Each
 * builder returns its record's pair address, and its sub-lists are reserved right behind the
 * record in the order written.
 */
#include "support/RecoverRekorde.h"

#include "ovl/OvlGrenzen.h"

namespace testhilfe {

std::uint32_t RecoverMesh(RecoverTestpaar& paar, std::uint32_t vertices, std::uint32_t vertexliste) {
  const std::uint32_t p = paar.Platz(40);
  paar.U32(p + 24, vertices);
  paar.U32(p + 32, vertexliste);
  return p;
}

std::uint32_t RecoverMeshform(RecoverTestpaar& paar, const std::vector<std::uint32_t>& meshes,
                              std::optional<std::uint32_t> anzahl) {
  const auto n = static_cast<std::uint32_t>(meshes.size());
  // With an empty mesh list Platz(0) reserves nothing, and the list address is just the next free
  // address.
  const std::uint32_t s = paar.Platz(56), liste = paar.Platz(4 * n);
  // The claimed count may differ from the list's length: meshes {a, b} with anzahl 5 writes 5, but
  // only two list words.
  paar.U32(s + 32, anzahl.value_or(n));
  paar.U32(s + 40, liste);
  for (std::uint32_t k = 0; k < n; ++k) paar.U32(liste + 4 * k, meshes[k]);
  return s;
}

std::uint32_t RecoverEffektpunktform(RecoverTestpaar& paar, std::uint32_t text) {
  constexpr std::uint32_t Punkte = ovl::OvlShapeBonesHoechstens;
  // 1000 points take 64000 bytes of matrices and 4000 of name words beyond the record, more than
  // the default 16384-byte data area holds.
  const std::uint32_t s = paar.Platz(56), matrizen = paar.Platz(64 * Punkte), namen = paar.Platz(4 * Punkte);
  paar.U32(s + 44, Punkte);
  paar.U32(s + 48, matrizen);
  paar.U32(s + 52, namen);
  for (std::uint32_t k = 0; k < Punkte; ++k) paar.U32(namen + 4 * k, text);
  return s;
}

std::uint32_t RecoverBoneform(RecoverTestpaar& paar, std::uint32_t text) {
  constexpr std::uint32_t Bones = ovl::OvlShapeBonesHoechstens;
  const std::uint32_t s = paar.Platz(60), bones = paar.Platz(8 * Bones), matrizen = paar.Platz(64 * Bones);
  paar.U32(s + 44, Bones);
  paar.U32(s + 48, bones);
  paar.U32(s + 52, matrizen);
  for (std::uint32_t k = 0; k < Bones; ++k) {
    paar.U32(bones + 8 * k, text);
    // The second word of each 8-byte bone entry is all ones, which the header describes as no
    // parent.
    paar.U32(bones + 8 * k + 4, 0xFFFFFFFF);
  }
  return s;
}

std::uint32_t RecoverTextur(RecoverTestpaar& paar, std::uint32_t anzahl, std::uint32_t frames, std::uint32_t seite,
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

void RecoverEintraege(RecoverTestpaar& paar, std::uint32_t daten,
                      const std::function<std::string(std::uint32_t)>& name) {
  for (std::uint32_t k = 0; k < 2 * RecoverTestpaar::NamenMax; ++k)
    paar.Name(name(k), daten, k < RecoverTestpaar::NamenMax);
}

}  // namespace testhilfe
