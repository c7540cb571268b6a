#pragma once
// Writes .ovl files of the header versions 1, 4 and 5 byte by byte from the documented layouts, for the tests of
// the tools' own OVL reading and of the tools built on it. It shares no code with the project's readers or writer.
//
// Version 1: "FGRK", HeaderVersion, HeaderOVLVersion, references (count + string16), reserved word, loaders
// (count; string16 kind, string16 structure type, word type value, string16 tag), nine block counts, the blocks
// (word size + bytes), relocations (count + words), extra data, anything after.
// Versions 4 and 5: "FGRK", HeaderVersion, HeaderOVLVersion, an uninterpreted word; version 5: HeaderUnknown5
// and, when it is 1, word n + n bytes; references, reserved word and loaders as version 1; version 5: two words
// per loader after the loaders; per file type: count, an uninterpreted word, (version 5 with HeaderUnknown5 = 1)
// BlockcountExtra, one size word per block; SetByteCount and the set area (when 4 or more: count, 14-byte
// entries, filler up to SetByteCount bytes); HeaderUnknown4Count; the blocks' bytes only; relocations; version 4:
// one more word; extra data; anything after.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/OvlTestpaar.h"

namespace testhilfe {

struct ToolsOvlTestdatei {
  std::string Magie = "FGRK";
  std::uint32_t HeaderVersion = 0;
  std::uint32_t HeaderOVLVersion = 1;
  std::uint32_t Wort12 = 0;            // versions 4 and 5
  std::uint32_t HeaderUnknown5 = 0;    // version 5
  std::string Unknown5Bytes;           // version 5 with HeaderUnknown5 = 1: the n bytes after word n
  std::vector<std::string> Referenzen;
  std::vector<OvlTestloader> Loader;
  std::array<std::vector<std::string>, 9> Bloecke;             // per file type, the blocks' bytes
  std::optional<std::array<std::uint32_t, 9>> Blockanzahl;     // counts written in place of the real ones
  std::array<std::uint32_t, 9> BlockcountExtra{};              // version 5 with HeaderUnknown5 = 1
  std::uint32_t SetByteCount = 0;                              // versions 4 and 5
  std::uint32_t SetEintraege = 0;                              // entries of 14 bytes in the set area
  std::uint32_t HeaderUnknown4Count = 0;
  std::vector<std::uint32_t> Relocations;
  std::uint32_t Version4Wort = 0;                              // version 4: the word after the relocations
  std::string Extradaten;                                      // the extra-data records
  std::string Nachspann;                                       // after the regular contents

  std::string Bytes() const;
  // The position of the first block (version 1: of its size word) and E, the end of the regular contents.
  std::uint64_t Blockbeginn() const;
  std::uint64_t Ende() const;
};

// A version 4 or 5 file with HeaderVersion 2.
ToolsOvlTestdatei ToolsOvlVersion(std::uint32_t version);

// Extra-data records: version 1 (word length + bytes); versions 4 and 5: the short form (4, word) and the long
// form (L = 8 + 16 m, two zero words, m sub-entries with the given types, word n + n bytes, m pairs (4, word)).
std::string ExtradatenV1(const std::string& bytes);
std::string ExtradatenKurz(std::uint32_t wort = 0);
struct ExtradatenLang {
  std::vector<std::uint32_t> Typen{2};
  std::string Bytes;                       // the n bytes
  std::optional<std::uint32_t> Laenge;     // L written in place of 8 + 16 m
  std::uint32_t Unknown2 = 0, Unknown3 = 0;
  std::uint32_t Paarwert = 4;              // first word of every pair
  std::string Text() const;
};

// A StructureDirectory entry as the tools read it: kind and the short after it.
std::string Verzeichniseintrag16(std::uint16_t art, std::uint16_t zweites = 0);
// A name directory entry of versions 4 and 5 (16 bytes).
std::string Namenseintrag16(std::uint32_t name, std::uint32_t daten, std::uint32_t flag = 1);
// A Files-And-Lines appendix: 14 bytes, "FilesAndLine", then `rest` bytes (at least 1 for 27 in all).
std::string FilesAndLinesAnhang(std::size_t rest = 10);

}  // namespace testhilfe
