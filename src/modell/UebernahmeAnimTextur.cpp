// BoneAnim and FlexiTexture, both structures of the common file. A BoneAnim is laid out contiguously: record,
// bone records, then every bone's translation and rotation keys. A FlexiTexture: record, word list, frame
// records, palettes, with its pixel planes in a block of slot 2 of its own. On the way the game's limits for
// keyframes per second and for texture sizes are enforced.
#include <algorithm>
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

constexpr int Common = ovl::StrukturdatenCommon;
constexpr int Pixel = ovl::Texturpixel;
constexpr std::uint32_t AnimKopf = 12;
constexpr std::uint32_t BoneGroesse = 20;
constexpr std::uint32_t KeyGroesse = 16;
constexpr std::uint32_t TexturKopf = 36;
constexpr std::uint32_t FrameGroesse = 28;
constexpr std::uint32_t PaletteGroesse = 1024;

// Bones with fewer keys are never tested, in every builder; a builder may raise the floor (KeyframesMindestens).
constexpr std::uint32_t KeysOhneTest = 5;

// More keys per second than the builder allows? n keys of one bone (the unsigned 32-bit sum of its translation
// and rotation keys) over the animation's total time t, divided in extended precision: a time of 0, one that is
// no number and a negative one pass, and so do bones with few keys.
bool ZuVieleKeys(const ModellGrenzen& g, std::uint32_t n, float t) {
  if (t == 0.0f || std::isnan(t) || n < std::max(KeysOhneTest, g.KeyframesMindestens)) return false;
  return static_cast<long double>(n) / t > g.KeyframesProSekunde;
}

// The bytes of `a` beyond `b`.
std::uint64_t Ueberschuss(std::uint64_t a, std::uint64_t b) { return a - std::min(a, b); }

// A plane of side s counts s * s bytes in the budget, one of side 8 or less 256.
std::uint64_t Budgetanteil(std::uint32_t s) { return s > 8 ? std::uint64_t{s} * s : 256; }

// A bone record as the model holds it: name, nT, translation keys, nR, rotation keys.
struct Bone {
  std::uint32_t w[5];
  std::uint32_t Name() const { return w[0]; }
  std::uint32_t nT() const { return w[1]; }
  std::uint32_t Translation() const { return w[2]; }
  std::uint32_t nR() const { return w[3]; }
  std::uint32_t Rotation() const { return w[4]; }
};

}  // namespace

bool BoneAnimSchreiben(ModellKontext& k, const UebernahmeForm& form, const ModellNamenseintrag& eintrag) {
  std::int32_t start = 0;
  if (!ovl::StrukturAnlegen(k.ws, ovl::OvlDatei::Common, form.BoneAnimLoaderIndex, std::string(eintrag.Name), 0,
                            false, start))
    return false;
  UebernahmeLauf lauf(k);
  if (!lauf.Oeffnen()) return false;
  std::uint32_t kopf[3];
  if (!lauf.Gehe(eintrag.Datenzeiger) || !lauf.Woerter(kopf, 3)) return false;
  const std::uint32_t n = kopf[0];
  const float t = std::bit_cast<float>(kopf[2]);
  if (!lauf.W32(Common, n) || !lauf.Zeiger(Common, Common, std::int64_t{start} + AnimKopf) ||
      !lauf.W32(Common, kopf[2]))
    return false;

  if (!lauf.Gehe(kopf[1]) || !lauf.Vorhanden(n, BoneGroesse)) return false;
  std::vector<Bone> bones(n);
  for (Bone& b : bones)
    if (!lauf.Woerter(b.w, 5)) return false;
  std::int64_t key = std::int64_t{start} + AnimKopf + BoneGroesse * std::int64_t{n};
  // `feld`: the pair address of the count.
  const auto keyZeiger = [&](std::uint32_t anzahl, std::uint64_t feld) {
    if (anzahl == 0) return lauf.W32(Common, 0);
    // The keys must be in the model: more than it can hold is an impossible count.
    if (anzahl > lauf.Hilfsdateigroesse() / KeyGroesse) return lauf.Beschaedigt();
    // So must all keys of the model's animations together, but for a small allowance, one for the whole build:
    // bones naming one another's keys would copy them once per bone (the keyframe test lets any number pass at a
    // duration of 0), and so would every model of a build whose bones do.
    const std::uint64_t ueberVorher = Ueberschuss(k.Keybytes, lauf.Hilfsdateigroesse());
    k.Keybytes += KeyGroesse * std::uint64_t{anzahl};
    if (!k.Bau.KeyZugabeNehmen(Ueberschuss(k.Keybytes, lauf.Hilfsdateigroesse()) - ueberVorher))
      return lauf.KeyZugabe(feld);
    const bool ok = lauf.Zeiger(Common, Common, key);
    key += KeyGroesse * std::int64_t{anzahl};
    return ok;
  };
  for (std::uint32_t i = 0; i < n; ++i) {
    const Bone& b = bones[i];
    const std::uint64_t rekord = std::uint64_t{kopf[1]} + BoneGroesse * std::uint64_t{i};
    if (!lauf.NameFeld(Common, b.Name(), rekord) || !lauf.W32(Common, b.nT()) || !keyZeiger(b.nT(), rekord + 4) ||
        !lauf.W32(Common, b.nR()) || !keyZeiger(b.nR(), rekord + 12))
      return false;
    if (ZuVieleKeys(k.Grenzen, b.nT() + b.nR(), t)) return lauf.Stopp(k.Grenzen.MeldungKeyframes);
  }
  for (const Bone& b : bones) {
    if (b.nT() != 0 && (!lauf.Gehe(b.Translation()) || !lauf.Kopieren(Common, KeyGroesse * std::uint64_t{b.nT()})))
      return false;
    if (b.nR() != 0 && (!lauf.Gehe(b.Rotation()) || !lauf.Kopieren(Common, KeyGroesse * std::uint64_t{b.nR()})))
      return false;
  }
  return true;
}

namespace {

struct Frame {
  std::uint32_t w[7];
  std::uint64_t Plane() const { return std::uint64_t{w[1]} * w[1]; }
};

// The frame records (palette, colour and alpha pointers laid out anew) with the alpha budget.
bool FramesSchreiben(UebernahmeLauf& lauf, const std::vector<Frame>& frames, std::int64_t paletten,
                     std::uint64_t& budget) {
  const ModellGrenzen& g = lauf.k.Grenzen;
  std::int64_t p = ovl::SlotPosition(lauf.k.ws, Pixel);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    if (!lauf.W32(Common, f.w[0]) || !lauf.W32(Common, f.w[1]) || !lauf.W32(Common, f.w[2]) ||
        !lauf.W32(Common, f.w[3]) ||
        !lauf.Zeiger(Common, Common, paletten + PaletteGroesse * static_cast<std::int64_t>(i)) ||
        !lauf.Zeiger(Common, Pixel, p))
      return false;
    p += static_cast<std::int64_t>(f.Plane());
    if (f.w[6] == 0) {
      if (!lauf.W32(Common, 0)) return false;
      continue;
    }
    budget += Budgetanteil(f.w[1]);
    if (budget > g.TexturBudgetAlpha) return lauf.Stopp(g.MeldungTexturBudget);
    if (!lauf.Zeiger(Common, Pixel, p)) return false;
    p += static_cast<std::int64_t>(f.Plane());
  }
  return true;
}

// A writer gives each frame a palette and planes of its own: a frame naming bytes that the model's takeovers copy
// already makes the model damaged at that field, before any frame is written, so a plane is output once whatever
// names it.
bool FramebytesNehmen(UebernahmeLauf& lauf, const std::vector<Frame>& frames, std::uint32_t liste) {
  ovl::Bytebereiche& kopiert = lauf.k.Kopiert;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    const std::uint64_t rekord = liste + FrameGroesse * std::uint64_t{i};
    if (!kopiert.Nehmen(f.w[4], PaletteGroesse)) return lauf.ZweimalBenannt(rekord + 16);
    if (!kopiert.Nehmen(f.w[5], f.Plane())) return lauf.ZweimalBenannt(rekord + 20);
    if (f.w[6] != 0 && !kopiert.Nehmen(f.w[6], f.Plane())) return lauf.ZweimalBenannt(rekord + 24);
  }
  return true;
}

}  // namespace

bool FlexiTextureSchreiben(ModellKontext& k, const UebernahmeForm& form, const ModellNamenseintrag& eintrag,
                           std::uint64_t& budget) {
  const ModellGrenzen& g = k.Grenzen;
  std::int32_t start = 0;
  if (!ovl::BlockOeffnen(k.ws, Pixel) ||
      !ovl::StrukturAnlegen(k.ws, ovl::OvlDatei::Common, form.FlexiTextureLoaderIndex,
                            std::string(eintrag.Name), 0, false, start))
    return false;
  UebernahmeLauf lauf(k);
  if (!lauf.Oeffnen()) return false;
  std::uint32_t w[9];
  if (!lauf.Gehe(eintrag.Datenzeiger) || !lauf.Woerter(w, 9)) return false;
  const std::uint32_t seite = w[1];
  if (!lauf.W32(Common, w[0]) || !lauf.W32(Common, seite)) return false;
  if (seite > g.TexturMaxSeite) return lauf.Stopp(g.MeldungTexturSeite);
  budget += Budgetanteil(seite);
  if (budget > g.TexturBudget) return lauf.Stopp(g.MeldungTexturBudget);

  const std::uint32_t a = w[5];
  const std::uint32_t b = w[7];
  const std::int64_t frames = std::int64_t{start} + TexturKopf + 4 * std::int64_t{a};
  if (!lauf.W32(Common, w[2]) || !lauf.W32(Common, w[3]) || !lauf.W32(Common, w[4]) || !lauf.W32(Common, a) ||
      !lauf.Zeiger(Common, Common, std::int64_t{start} + TexturKopf) || !lauf.W32(Common, b) ||
      !lauf.Zeiger(Common, Common, frames))
    return false;
  // Each texture has its word list of its own, alike.
  if (!lauf.k.Kopiert.Nehmen(w[6], 4 * std::uint64_t{a}))
    return lauf.ZweimalBenannt(std::uint64_t{eintrag.Datenzeiger} + 24);
  if (!lauf.Gehe(w[6]) || !lauf.Kopieren(Common, 4 * std::uint64_t{a})) return false;

  if (!lauf.Gehe(w[8]) || !lauf.Vorhanden(b, FrameGroesse)) return false;
  std::vector<Frame> frameliste(b);
  for (Frame& f : frameliste)
    if (!lauf.Woerter(f.w, 7)) return false;
  if (!FramebytesNehmen(lauf, frameliste, w[8])) return false;
  if (!FramesSchreiben(lauf, frameliste, frames + FrameGroesse * std::int64_t{b}, budget)) return false;
  for (const Frame& f : frameliste)
    if (!lauf.Gehe(f.w[4]) || !lauf.Kopieren(Common, PaletteGroesse)) return false;
  for (const Frame& f : frameliste) {
    if (!lauf.Gehe(f.w[5]) || !lauf.Kopieren(Pixel, f.Plane())) return false;
    if (f.w[6] != 0 && (!lauf.Gehe(f.w[6]) || !lauf.Kopieren(Pixel, f.Plane()))) return false;
  }
  return true;
}

bool BoneAnimPass(ModellKontext& k, const UebernahmeForm& form) {
  for (const ModellNamenseintrag& eintrag : k.Modell.Namensliste) {
    if (ovl::OvlTag(eintrag.Name) != ":ban") continue;
    const bool gewaehlt = form.BoneAnimNamen.empty()
                              ? eintrag.Name != "AnimationTemplate:ban"
                              : std::find(form.BoneAnimNamen.begin(), form.BoneAnimNamen.end(), eintrag.Name) !=
                                    form.BoneAnimNamen.end();
    if (gewaehlt && !BoneAnimSchreiben(k, form, eintrag)) return false;
  }
  return true;
}

bool FlexiTexturePass(ModellKontext& k, const UebernahmeForm& form) {
  std::uint64_t budget = 0;
  for (const ModellNamenseintrag& eintrag : k.Modell.Namensliste)
    if (ovl::OvlTag(eintrag.Name) == ":ftx" && !FlexiTextureSchreiben(k, form, eintrag, budget)) return false;
  return true;
}

bool BoneAnimsUebernehmen(ModellKontext& k) {
  return ovl::BlockOeffnen(k.ws, Common) && BoneAnimPass(k, SchienenUebernahmeForm());
}

bool FlexiTexturesUebernehmen(ModellKontext& k) {
  return ovl::BlockOeffnen(k.ws, Common) && FlexiTexturePass(k, SchienenUebernahmeForm());
}

const UebernahmeForm& SchienenUebernahmeForm() {
  static const UebernahmeForm form{};
  return form;
}

}  // namespace modell
