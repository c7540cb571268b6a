// SceneryItemVisual: a 52-byte header, a list of entry pointers and the entries, each naming one shape and a
// list of animations through Symbols. The entries are laid out behind the list in model order, each directly
// followed by its animation list, whatever their place in the model. A visual whose flag word announces the longer
// record of an expansion pack is refused before anything of its record is written.
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "modell/Uebernahme.h"
#include "modell/UebernahmeLauf.h"

namespace modell {

namespace {

constexpr int Daten = ovl::StrukturdatenUnique;
constexpr std::uint32_t VisualKopf = 52;
constexpr std::uint32_t EintragGroesse = 72;
constexpr float Sichtweite = 1000.0f;
constexpr float SichtweiteGrenze = 1001.0f;
// Flag-word bits of a visual made for an expansion pack ("Soaked!" and "Wild!"). Such a visual is a longer record:
// a proxy reference at offset 52 (and for "Wild!" a further word at 56) before its entry pointer list. Written in
// the 52-byte layout with the flag kept, a game that honours the flag would take the first entry pointer for the
// proxy, so the takeover refuses it.
constexpr std::uint32_t ErweiterungsFlags = 0x01000000u | 0x02000000u;

// The entry's fields from offset 24 on that every entry gets: 0, 0, then the floats 1, 1, 0, 1, 0, 1.
bool FesteFelderSchreiben(UebernahmeLauf& lauf) {
  if (!lauf.W32(Daten, 0) || !lauf.W32(Daten, 0)) return false;
  for (float f : {1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f})
    if (!ovl::SlotF32Schreiben(lauf.k.ws, Daten, f)) return false;
  return true;
}

// One entry (72 bytes, at `ziel` of slot 9) and its animation list; the model's entry lies at `adresse`.
bool EintragSchreiben(UebernahmeLauf& lauf, const UebernahmeForm& form, std::uint32_t adresse, std::int64_t ziel) {
  std::uint32_t w[18];
  if (!lauf.Gehe(adresse) || !lauf.Woerter(w, 18)) return false;

  const std::uint32_t art = form.VisualArtKopieren ? w[0] : 3;
  if (!lauf.W32(Daten, art)) return false;
  if (art != 0 && art != 3) return lauf.Stopp(lauf.k.Grenzen.MeldungVisualOhneShape);
  if (!lauf.NameFeld(Daten, w[1], adresse)) return false;
  // A StaticShape is named through the field at 8, a BoneShape through the field at 16; the other is 0.
  if (art == 0 ? !lauf.SymbolFeld(Daten, adresse + 8) : !lauf.W32(Daten, 0)) return false;
  if (!lauf.W32(Daten, w[3])) return false;
  if (art == 0 ? !lauf.W32(Daten, 0) : !lauf.SymbolFeld(Daten, adresse + 16)) return false;
  if (!lauf.W32(Daten, w[5]) || !FesteFelderSchreiben(lauf)) return false;
  const bool zuWeit = std::bit_cast<float>(w[14]) >= SichtweiteGrenze;
  if (!lauf.W32(Daten, zuWeit ? std::bit_cast<std::uint32_t>(Sichtweite) : w[14])) return false;
  const std::uint32_t m = w[15];
  if (!lauf.W32(Daten, m) || !lauf.W32(Daten, w[16])) return false;
  if (m == 0) return lauf.W32(Daten, 0);

  const std::int64_t liste = ziel + EintragGroesse;
  if (!lauf.Zeiger(Daten, Daten, liste)) return false;
  for (std::uint32_t i = 0; i < m; ++i)
    if (!lauf.Zeiger(Daten, Daten, liste + 4 * std::int64_t{m} + 4 * std::int64_t{i})) return false;
  // The model's list holds the addresses of the fields that the game fills; each names its structure.
  if (!lauf.Gehe(w[17]) || !lauf.Vorhanden(m, 4)) return false;
  std::vector<std::uint32_t> felder(m);
  if (!lauf.Woerter(felder.data(), m)) return false;
  for (std::uint32_t feld : felder)
    if (!lauf.SymbolFeld(Daten, feld)) return false;
  return true;
}

}  // namespace

bool SceneryItemVisualSchreiben(ModellKontext& k, const UebernahmeForm& form, const ModellNamenseintrag& eintrag,
                                const std::optional<std::string>& neuerName) {
  std::int32_t start = 0;
  if (!ovl::StrukturAnlegen(k.ws, ovl::OvlDatei::Unique, form.VisualLoaderIndex,
                            neuerName ? *neuerName : std::string(eintrag.Name), 0, false, start))
    return false;
  UebernahmeLauf lauf(k);
  if (!lauf.Oeffnen()) return false;

  std::uint32_t kopf[13];
  if (!lauf.Gehe(eintrag.Datenzeiger) || !lauf.Woerter(kopf, 13)) return false;
  if ((kopf[0] & ErweiterungsFlags) != 0) return lauf.Stopp(k.Grenzen.MeldungErweiterungsVisual);
  const std::uint32_t e = kopf[5];
  for (int i = 0; i < 6; ++i)
    if (!lauf.W32(Daten, kopf[i])) return false;
  if (!lauf.Zeiger(Daten, Daten, std::int64_t{start} + VisualKopf)) return false;
  for (int i = 7; i < 13; ++i)
    if (!lauf.W32(Daten, kopf[i])) return false;

  // Where each entry will lie: behind the pointer list, each taking 72 + 8m bytes.
  if (!lauf.Gehe(kopf[6]) || !lauf.Vorhanden(e, 4)) return false;
  std::vector<std::uint32_t> adressen(e);
  if (!lauf.Woerter(adressen.data(), e)) return false;
  std::vector<std::int64_t> ziele(e);
  std::int64_t ziel = std::int64_t{start} + VisualKopf + 4 * std::int64_t{e};
  for (std::uint32_t i = 0; i < e; ++i) {
    std::uint32_t m = 0;
    if (!lauf.Gehe(std::uint64_t{adressen[i]} + 60) || !lauf.U32(m)) return false;
    ziele[i] = ziel;
    // m fields need m addresses in the model; beyond that the layout is impossible.
    if (m > lauf.Hilfsdateigroesse() / 4) return lauf.Beschaedigt();
    ziel += EintragGroesse + 8 * std::int64_t{m};
    if (ziel > std::numeric_limits<std::int32_t>::max()) return lauf.Beschaedigt();
  }
  for (std::uint32_t i = 0; i < e; ++i)
    if (!lauf.Zeiger(Daten, Daten, ziele[i])) return false;
  for (std::uint32_t i = 0; i < e; ++i)
    if (!EintragSchreiben(lauf, form, adressen[i], ziele[i])) return false;
  lauf.Schliessen();
  return ovl::SymbolAnzahlEintragen(k.ws, ovl::StructureDirectoryUnique);
}

bool SceneryItemVisualPass(ModellKontext& k, const UebernahmeForm& form, const std::optional<std::string>& neuerName) {
  for (const ModellNamenseintrag& eintrag : k.Modell.Namensliste)
    if (ovl::OvlTag(eintrag.Name) == ":svd") return SceneryItemVisualSchreiben(k, form, eintrag, neuerName);
  return true;
}

bool SceneryItemVisualUebernehmen(ModellKontext& k) {
  return ovl::BlockOeffnen(k.ws, ovl::StrukturdatenUnique) && SceneryItemVisualPass(k, SchienenUebernahmeForm());
}

}  // namespace modell
