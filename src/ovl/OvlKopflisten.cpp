#include "ovl/OvlKopflisten.h"

#include "ovl/Pufferleser.h"

namespace ovl {

namespace {

// One string16 of the file: read into `text` when it is given (at most 65535 bytes), else skipped.
bool Text16(Pufferleser& leser, std::string* text) {
  std::uint32_t laenge = 0;
  if (!leser.Halbwort(laenge)) return false;
  if (text == nullptr) return leser.Ueberspringen(laenge);
  text->clear();
  return leser.Anhaengen(laenge, *text);
}

// One reference; marks the names looked for that it is. `text` is room for it.
bool Referenz(Pufferleser& leser, std::span<const std::string> gesucht, std::string& text,
              std::vector<bool>& gefunden) {
  if (!Text16(leser, gesucht.empty() ? nullptr : &text)) return false;
  for (std::size_t i = 0; i < gesucht.size(); ++i) {
    if (gesucht[i] == text) gefunden[i] = true;
  }
  return true;
}

// One loader; sets `gefunden` when it is the one looked for. `typ` and `tag` are room for its texts.
bool Loader(Pufferleser& leser, const std::optional<OvlGesuchterLoader>& gesucht, std::string& typ,
            std::string& tag, bool& gefunden) {
  const bool vergleichen = gesucht.has_value();
  if (!Text16(leser, nullptr) || !Text16(leser, vergleichen ? &typ : nullptr) || !leser.Ueberspringen(4) ||
      !Text16(leser, vergleichen ? &tag : nullptr))
    return false;
  if (vergleichen && typ == gesucht->Strukturtyp && tag == gesucht->Tag) gefunden = true;
  return true;
}

// Reads a count that the rest of the file can hold at `mindestens` bytes per entry and that wahl allows;
// `ueberGrenze` tells a count that the rest could hold but wahl does not allow.
bool Anzahl(Pufferleser& leser, const OvlKopflistenWahl& wahl, std::uint64_t mindestens, std::uint32_t& anzahl,
            bool& ueberGrenze) {
  if (!leser.Wort(anzahl) || anzahl > leser.Rest() / mindestens) return false;
  ueberGrenze = anzahl > wahl.Hoechstens;
  return !ueberGrenze;
}

}  // namespace

OvlKopflistenErgebnis OvlKopflistenLesen(Pufferleser& leser, const OvlKopflistenWahl& wahl, OvlKopflisten& listen) {
  listen = OvlKopflisten{};
  listen.ReferenzGefunden.assign(wahl.Referenzen.size(), false);
  std::string text, tag;  // the texts of the entry being compared

  bool ueberGrenze = false;
  std::uint64_t feld = leser.Position();
  if (!Anzahl(leser, wahl, 2, listen.Referenzanzahl, ueberGrenze)) return {false, feld, ueberGrenze};
  for (std::uint32_t r = 0; r < listen.Referenzanzahl; ++r) {
    feld = leser.Position();
    if (!Referenz(leser, wahl.Referenzen, text, listen.ReferenzGefunden)) return {false, feld};
  }
  feld = leser.Position();
  if (!leser.Ueberspringen(4)) return {false, feld};  // the reserved word
  feld = leser.Position();
  if (!Anzahl(leser, wahl, 10, listen.Loaderanzahl, ueberGrenze)) return {false, feld, ueberGrenze};
  for (std::uint32_t l = 0; l < listen.Loaderanzahl; ++l) {
    feld = leser.Position();
    if (!Loader(leser, wahl.Loader, text, tag, listen.LoaderGefunden)) return {false, feld};
  }
  return {true, leser.Position()};
}

}  // namespace ovl
