#include "modell/Baubudget.h"

namespace modell {

bool Baubudget::AusgabeHaelt(const ovl::OvlArbeitsbereich& ws, std::uint64_t dazu) const {
  return zeile_.Haelt(eingabe_, ausgabe_ + PaarBytes(ws) + dazu);
}

bool Baubudget::KeyZugabeNehmen(std::uint64_t bytes) {
  if (!ovl::ModellKeyZugabe.Haelt(keyZugabe_ + bytes)) return false;
  keyZugabe_ += bytes;
  return true;
}

std::uint64_t Baubudget::PaarBytes(const ovl::OvlArbeitsbereich& ws) {
  std::uint64_t bytes = 0;
  for (int k = 1; k <= ovl::OvlSlotAnzahl; ++k) {
    bytes += ws.OvlSlotDatei[static_cast<std::size_t>(k)].Inhalt().size();
    bytes += 4 * static_cast<std::uint64_t>(ws.RelocationAnzahl[static_cast<std::size_t>(k)]);
  }
  return bytes;
}

std::uint64_t Datendateibytes(const shell::DatenZeichen& text) {
  return text.size() > shell::DatenZeichenAnhang ? text.size() - shell::DatenZeichenAnhang : 0;
}

}  // namespace modell
