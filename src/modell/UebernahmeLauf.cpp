/*
 * UebernahmeLauf reads the model's help file from memory and writes what it reads into the
 * workspace slots. Oeffnen comes first. Gehe then places the reader, Woerter, Lesen and Vorhanden
 * read or check data, Kopieren moves bytes into a slot, and NameFeld, Zeiger and SymbolFeld add
 * fields. A helper that fails closes the help file and shows its message before it returns.
 */
#include "modell/UebernahmeLauf.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "ovl/OvlMeldungen.h"

namespace modell {

bool UebernahmeLauf::Oeffnen() {
  // A workspace that is already aborted opens nothing, so every takeover that follows stops at its
  // first step.
  if (k.ws.Abgebrochen) return false;
  datei_.ImSpeicherOeffnen(k.Modell.HilfsdateiPfad, k.Modell.Hilfsdaten);
  return true;
}

// Every list a takeover reads begins here, so the build's output is looked at before each: what was written for
// the lists before stays within a list's fields of the budget.
bool UebernahmeLauf::Gehe(std::uint64_t adresse) {
  if (!k.Bau.AusgabeHaelt(k.ws)) return Ausgabebudget();
  // A failed seek reports the address that was asked for, not the reader's old position.
  return datei_.Setzen(adresse) || Beschaedigt(adresse);
}

bool UebernahmeLauf::U32(std::uint32_t& wert) { return datei_.LeseU32(wert) || Beschaedigt(); }

bool UebernahmeLauf::Woerter(std::uint32_t* woerter, std::size_t anzahl) {
  for (std::size_t i = 0; i < anzahl; ++i)
    if (!U32(woerter[i])) return false;
  return true;
}

bool UebernahmeLauf::Lesen(void* ziel, std::size_t n) { return datei_.Lesen(ziel, n) || Beschaedigt(); }

bool UebernahmeLauf::Vorhanden(std::uint64_t anzahl, std::uint64_t groesse) {
  // The rest is below 2^32 and `groesse` small, so the product is only formed when it cannot overflow.
  if (anzahl <= datei_.Rest() && anzahl * groesse <= datei_.Rest()) return true;
  return Beschaedigt();
}

bool UebernahmeLauf::Kopieren(int slot, std::uint64_t n) {
  // The count is checked against the help file before the output budget, so a length past the file
  // is reported as damage, not as budget.
  if (n > datei_.Rest()) return Beschaedigt();
  if (!k.Bau.AusgabeHaelt(k.ws, n)) return Ausgabebudget();
  std::array<unsigned char, 1000> puffer;
  // Copies in steps of up to 1000 bytes: 2500 bytes go as 1000, 1000, 500.
  while (n > 0) {
    const std::size_t schritt = static_cast<std::size_t>(std::min<std::uint64_t>(n, puffer.size()));
    if (!datei_.Lesen(puffer.data(), schritt)) return Beschaedigt();
    if (!ovl::SlotSchreiben(k.ws, slot, puffer.data(), schritt)) return false;
    n -= schritt;
  }
  return true;
}

bool UebernahmeLauf::NameFeld(int slot, std::uint32_t adresse, std::uint64_t eintrag) {
  const std::optional<std::string_view> name = k.Modell.Deklarationen.Name(adresse);
  // An address with no declaration is reported at the record's field `eintrag`, not at the
  // reader's position.
  if (!name) {
    ovl::OvlLeseStatus status = datei_.Status(ovl::OvlLeseErgebnis::Beschaedigt);
    status.Position = eintrag;
    datei_.Schliessen();
    ovl::OvlLesefehlerMelden(k.ui, k.SpracheEnglisch, status);
    return false;
  }
  return ovl::DeklarationFeldAnlegen(k.ws, std::string(*name), slot);
}

bool UebernahmeLauf::Zeiger(int slot, int zielSlot, std::int64_t ziel) {
  // A target must be a non-negative position that fits in 32 signed bits, else damage at the
  // current position.
  if (ziel < 0 || ziel > std::numeric_limits<std::int32_t>::max()) return Beschaedigt();
  return ovl::PointerFeldAnlegen(k.ws, zielSlot, static_cast<std::int32_t>(ziel), slot);
}

bool UebernahmeLauf::SymbolFeld(int slot, std::uint32_t modellAdresse) {
  const std::string_view* name = ModellSymbolSucheGemeldet(k, modellAdresse);
  // The symbol search has shown its message already, so only the file is closed here.
  if (name == nullptr) {
    datei_.Schliessen();
    return false;
  }
  return ovl::SymbolFeldAnlegen(k.ws, std::string(*name), slot);
}

bool UebernahmeLauf::Stopp(int nummer, const ModellEinsaetze& einsaetze) {
  datei_.Schliessen();
  ModellMeldungZeigen(k, nummer, einsaetze);
  return false;
}

bool UebernahmeLauf::Beschaedigt(std::optional<std::uint64_t> adresse, Modellbefund befund, std::uint64_t grenze) {
  // The position is taken before the file is closed.
  const std::uint64_t position = adresse ? *adresse : datei_.Position();
  datei_.Schliessen();
  return ModellBeschaedigt(k, position, befund, grenze);
}

bool UebernahmeLauf::ZweimalBenannt(std::uint64_t adresse) { return Beschaedigt(adresse, Modellbefund::ZweimalBenannt); }

bool UebernahmeLauf::Ausgabebudget() { return Beschaedigt(std::nullopt, Modellbefund::Ausgabebudget); }

bool UebernahmeLauf::ImModell(std::uint64_t adresse, std::uint64_t anzahl, std::uint64_t groesse) const {
  // Dividing avoids an overflowing product: address 100 in a 1000-byte file with size 16 allows at
  // most 56 entries.
  return adresse <= datei_.Groesse() && anzahl <= (datei_.Groesse() - adresse) / groesse;
}

bool UebernahmeLauf::UeberGrenze(std::uint64_t adresse, std::uint64_t grenze, bool imModell) {
  return imModell ? Beschaedigt(adresse, Modellbefund::UeberGrenze, grenze) : Beschaedigt(adresse);
}

bool UebernahmeLauf::KeyZugabe(std::uint64_t adresse) { return Beschaedigt(adresse, Modellbefund::KeyZugabe); }

}  // namespace modell
