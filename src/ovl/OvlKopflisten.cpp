#include "ovl/OvlKopflisten.h"

#include "ovl/Pufferleser.h"

namespace ovl {

namespace {

// One string16 of the file: appended with its length to `behalten` when it is given, else skipped.
bool Text16(Pufferleser& leser, std::string* behalten) {
  std::uint32_t laenge = 0;
  if (!leser.Halbwort(laenge)) return false;
  if (behalten == nullptr) return leser.Ueberspringen(laenge);
  behalten->push_back(static_cast<char>(laenge & 0xFF));
  behalten->push_back(static_cast<char>(laenge >> 8));
  return leser.Anhaengen(laenge, *behalten);
}

bool Loader(Pufferleser& leser, std::string* behalten) {
  std::uint32_t typwert = 0;
  if (!Text16(leser, behalten) || !Text16(leser, behalten) || !leser.Wort(typwert)) return false;
  if (behalten != nullptr) {
    for (int i = 0; i < 4; ++i) behalten->push_back(static_cast<char>(typwert >> (8 * i) & 0xFF));
  }
  return Text16(leser, behalten);
}

// Reads a count that the rest of the file can hold at `mindestens` bytes per entry and that wahl allows.
bool Anzahl(Pufferleser& leser, const OvlKopflistenWahl& wahl, std::uint64_t mindestens, std::uint32_t& anzahl) {
  return leser.Wort(anzahl) && anzahl <= wahl.Hoechstens && anzahl <= leser.Rest() / mindestens;
}

// The next string16 of kept entries (which are whole).
std::string_view Naechster(std::string_view bytes, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(bytes[i])); };
  const std::size_t laenge = byte(pos) | byte(pos + 1) << 8;
  const std::string_view text = bytes.substr(pos + 2, laenge);
  pos += 2 + laenge;
  return text;
}

}  // namespace

bool OvlKopflisten::HatReferenz(std::string_view text) const {
  for (std::size_t pos = 0; pos < Referenzen.size();) {
    if (Naechster(Referenzen, pos) == text) return true;
  }
  return false;
}

bool OvlKopflisten::HatLoader(std::string_view strukturtyp, std::string_view tag) const {
  for (std::size_t pos = 0; pos < Loader.size();) {
    Naechster(Loader, pos);  // loader kind
    const std::string_view typ = Naechster(Loader, pos);
    pos += 4;  // type value
    const std::string_view eintragTag = Naechster(Loader, pos);
    if (typ == strukturtyp && eintragTag == tag) return true;
  }
  return false;
}

OvlKopflistenErgebnis OvlKopflistenLesen(Pufferleser& leser, const OvlKopflistenWahl& wahl, OvlKopflisten& listen) {
  listen = OvlKopflisten{};
  std::string* referenzen = wahl.ReferenzenBehalten ? &listen.Referenzen : nullptr;
  std::string* loader = wahl.LoaderBehalten ? &listen.Loader : nullptr;
  // Each entry is kept whole or not at all.
  auto gescheitert = [&](std::uint64_t feld, std::string* behalten, std::size_t vorher) {
    if (behalten != nullptr) behalten->resize(vorher);
    return OvlKopflistenErgebnis{false, feld};
  };

  std::uint64_t feld = leser.Position();
  if (!Anzahl(leser, wahl, 2, listen.Referenzanzahl)) return gescheitert(feld, nullptr, 0);
  for (std::uint32_t r = 0; r < listen.Referenzanzahl; ++r) {
    feld = leser.Position();
    const std::size_t vorher = listen.Referenzen.size();
    if (!Text16(leser, referenzen)) return gescheitert(feld, referenzen, vorher);
  }
  feld = leser.Position();
  std::uint32_t reserviert = 0;
  if (!leser.Wort(reserviert)) return gescheitert(feld, nullptr, 0);
  feld = leser.Position();
  if (!Anzahl(leser, wahl, 10, listen.Loaderanzahl)) return gescheitert(feld, nullptr, 0);
  for (std::uint32_t l = 0; l < listen.Loaderanzahl; ++l) {
    feld = leser.Position();
    const std::size_t vorher = listen.Loader.size();
    if (!Loader(leser, loader)) return gescheitert(feld, loader, vorher);
  }
  return {true, leser.Position()};
}

}  // namespace ovl
