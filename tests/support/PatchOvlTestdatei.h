#pragma once
// Writes .ovl files of the header layouts 1, 4 and 5 byte by byte from the documented layout, for the tests of
// the in-place patches (Files-And-Lines cut, collision and trash-can patch, shader renaming). It shares no code
// with any reader or writer of the project.
//
// Version 1: "FGRK", HeaderVersion, HeaderOVLVersion, references, reserved word, loaders, nine block counts,
// then per block its size word and bytes, the relocations, then the tail (extra data, trailer, appendix).
// Versions 4 and 5: "FGRK", HeaderVersion, HeaderOVLVersion, one free word, (version 5: HeaderUnknown5 and,
// when it is 1, a word n and n bytes), references, reserved word, loaders, (version 5: two words per loader),
// per file type: count, one free word, (version 5 with HeaderUnknown5 = 1: BlockcountExtra), one size word per
// block; then SetByteCount (with its area), HeaderUnknown4Count, the blocks' bytes alone, the relocations,
// (version 4: one free word), then the tail.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/OvlTestpaar.h"

namespace testhilfe {

struct PatchOvlDatei {
  std::string Magie = "FGRK";
  std::uint32_t HeaderOVLVersion = 1;
  std::optional<std::uint32_t> HeaderVersion;  // default: 0 for version 1, 2 for versions 4 and 5
  std::uint32_t HeaderUnknown5 = 0;            // version 5 only
  std::string Unknown5Bytes;                   // version 5 with HeaderUnknown5 = 1: the n bytes after word n
  std::vector<std::string> Referenzen;
  std::vector<OvlTestloader> Loader;
  std::array<std::vector<std::string>, 9> Bloecke;
  std::optional<std::array<std::uint32_t, 9>> Blockanzahl;  // counts written in place of the real ones
  std::array<std::uint32_t, 9> BlockcountExtra{};           // version 5 with HeaderUnknown5 = 1
  std::uint32_t SetByteCount = 0;                           // versions 4 and 5
  std::string SetBereich;                                   // its bytes (SetByteCount of them when >= 4)
  std::uint32_t HeaderUnknown4Count = 0;
  std::vector<std::uint32_t> Relocations;
  std::string Nachspann;  // extra data, trailer, appendix
  // One block that claims `Groesse` zero bytes and holds none of them here: its size word (or its size in the
  // header) says Groesse, its bytes in Bloecke are left empty, and LochSchreiben writes the file with them as a hole.
  struct Loch {
    int Typ = 2;
    std::size_t Nr = 0;  // 0-based
    std::uint32_t Groesse = 0;
  };
  std::optional<Loch> Lochblock;

  // The bytes, without the Lochblock's (where it stands, the file holds nothing).
  std::string Bytes() const;
  // Writes the file to `pfad`, the Lochblock's bytes as a hole.
  void LochSchreiben(const std::filesystem::path& pfad) const;
  // Position of the first block (version 1: of its size word), i.e. where the header ends.
  std::size_t Blockanfang() const;
  // File position of byte `versatz` of block `nr` (0-based) of file type `typ`.
  std::size_t BlockPosition(int typ, std::size_t nr, std::size_t versatz = 0) const;
  // Position after the blocks (where the relocation count stands).
  std::size_t BlockEnde() const;
};

// Writes `vorher`, then `loch` zero bytes that the file leaves as a hole, then `nachher`: a file that claims much
// and holds little on the disk.
std::filesystem::path DateiMitLochSchreiben(const std::filesystem::path& pfad, const std::string& vorher,
                                            std::uint64_t loch, const std::string& nachher);

// A version-1 extra-data record: length word and that many bytes.
std::string ExtraV1(const std::string& bytes);
// A version 4/5 extra-data record of the short form: 4 and one free word.
std::string ExtraV4Kurz();
// A version 4/5 extra-data record with m sub-entries of the given types, n free bytes and m pairs whose first
// word is `paarwort` (4 when valid). L is 8 + 16 m unless given.
std::string ExtraV4Lang(const std::vector<std::uint32_t>& typen, const std::string& freieBytes,
                        std::uint32_t paarwort = 4, std::uint32_t unknown2 = 0, std::uint32_t unknown3 = 0);
// A Files-And-Lines appendix: 14 free bytes, "FilesAndLine", then `rest` (at least one byte makes it count).
std::string FilesAndLinesAnhang(const std::string& rest = "s\r\nEnd");

}  // namespace testhilfe
