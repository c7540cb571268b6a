#pragma once
// The two lists at the front of an OVL header: the reference list (a word count, then that many string16) and,
// after a reserved word, the loader table (a word count, then per loader a string16 loader kind, a string16
// structure type, a word type value and a string16 tag). They stand alike in versions 1, 4 and 5, and three
// readers walk them: the builders' reader core, the install window's section list and the tools.
//
// The walk goes through a Pufferleser, so it costs what the lists' bytes cost, never a call into the system per
// entry. A count that the rest of the file cannot hold (a reference takes at least its 2-byte length, a loader
// at least 10 bytes) is refused before any entry is read. What a reader keeps of a list it keeps as the list's
// bytes, so its memory is at most what the file holds, however many entries it claims.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace ovl {

class Pufferleser;

struct OvlKopflisten {
  std::uint32_t Referenzanzahl = 0;
  std::uint32_t Loaderanzahl = 0;
  // The entries read in full, as the file holds them, for a list the walk was asked to keep (else empty).
  std::string Referenzen;
  std::string Loader;

  // True when a kept reference is exactly `text`.
  bool HatReferenz(std::string_view text) const;
  // True when a kept loader has exactly this structure type and tag (case-sensitive), e.g. "SceneryItem", "sid".
  bool HatLoader(std::string_view strukturtyp, std::string_view tag) const;
};

struct OvlKopflistenWahl {
  bool ReferenzenBehalten = false;
  bool LoaderBehalten = false;
  // The longest list taken: a reader that knows what its files hold may refuse a longer one.
  std::uint32_t Hoechstens = std::numeric_limits<std::uint32_t>::max();
};

struct OvlKopflistenErgebnis {
  bool Gelesen = false;
  // Where the walk failed: the position of the count that is refused or cannot be read, of the reserved word, or
  // of the first byte of the entry that the file ends in.
  std::uint64_t Feld = 0;
};

// Reads the reference list, the reserved word and the loader table from the reader's position and leaves the
// reader behind the loader table. Fails at a count beyond wahl.Hoechstens or beyond what the rest of the file can
// hold, and where the file ends; `listen` then holds the counts and kept entries read before.
OvlKopflistenErgebnis OvlKopflistenLesen(Pufferleser& leser, const OvlKopflistenWahl& wahl, OvlKopflisten& listen);

}  // namespace ovl
