#pragma once
// The two lists at the front of an OVL header: the reference list (a word count, then that many string16) and,
// after a reserved word, the loader table (a word count, then per loader a string16 loader kind, a string16
// structure type, a word type value and a string16 tag). They stand alike in versions 1, 4 and 5, and three
// readers walk them: the builders' reader core, the install window's section list and the tools.
//
// The walk goes through a Pufferleser, so it costs what the lists' bytes cost, never a call into the system per
// entry. A count that the rest of the file cannot hold (a reference takes at least its 2-byte length, a loader
// at least 10 bytes) is refused before any entry is read. No reader needs a list itself, only whether a few names
// stand in it (the shared texture references, the scenery item's loader): the caller names them, the walk
// compares each entry as it passes and keeps none, so its memory stays the same however many entries a header
// claims.
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ovl {

class Pufferleser;

// A loader looked for by its structure type and tag, e.g. "SceneryItem", "sid".
struct OvlGesuchterLoader {
  std::string_view Strukturtyp;
  std::string_view Tag;
};

struct OvlKopflistenWahl {
  // The references looked for, each as an exact text (case-sensitive).
  std::span<const std::string> Referenzen;
  // The loader looked for, exact in structure type and tag (case-sensitive); none when unset.
  std::optional<OvlGesuchterLoader> Loader;
  // The longest list taken: a reader that knows what its files hold may refuse a longer one.
  std::uint32_t Hoechstens = std::numeric_limits<std::uint32_t>::max();
};

// What the walk read; only entries the file holds in full count as found.
struct OvlKopflisten {
  std::uint32_t Referenzanzahl = 0;
  std::uint32_t Loaderanzahl = 0;
  // Per reference looked for, in the order of OvlKopflistenWahl::Referenzen: whether the list holds it.
  std::vector<bool> ReferenzGefunden;
  // Whether the loader table holds the loader looked for.
  bool LoaderGefunden = false;
};

struct OvlKopflistenErgebnis {
  bool Gelesen = false;
  // Where the walk failed: the position of the count that is refused or cannot be read, of the reserved word, or
  // of the first byte of the entry that the file ends in.
  std::uint64_t Feld = 0;
  // The count at Feld was refused for wahl.Hoechstens alone: the rest of the file could hold its entries.
  bool UeberGrenze = false;
};

// Reads the reference list, the reserved word and the loader table from the reader's position and leaves the
// reader behind the loader table. Fails at a count beyond wahl.Hoechstens or beyond what the rest of the file can
// hold, and where the file ends; `listen` then holds the counts and what was found before.
OvlKopflistenErgebnis OvlKopflistenLesen(Pufferleser& leser, const OvlKopflistenWahl& wahl, OvlKopflisten& listen);

}  // namespace ovl
