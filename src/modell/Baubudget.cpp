#include "modell/Baubudget.h"

#include "ovl/Ausgabelinie.h"

namespace modell {

bool Baubudget::AusgabeHaelt(const ovl::OvlArbeitsbereich& ws, std::uint64_t dazu) const {
  return zeile_.Haelt(eingabe_, ausgabe_ + PaarBytes(ws) + dazu);
}

bool Baubudget::KeyZugabeNehmen(std::uint64_t bytes) {
  if (!ovl::ModellKeyZugabe.Haelt(keyZugabe_ + bytes)) return false;
  keyZugabe_ += bytes;
  return true;
}

// Measured as the coaster build's output line measures them.
std::uint64_t Baubudget::PaarBytes(const ovl::OvlArbeitsbereich& ws) { return ovl::Ausgabelinie::PaarBytes(ws); }

std::uint64_t Datendateibytes(const shell::DatenZeichen& text) { return ovl::Datendateibytes(text); }

}  // namespace modell
