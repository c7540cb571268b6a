#pragma once
// Composes a version-1 OVL pair for the recovery tools' tests in its pair address space, byte by byte from the
// documented layout, and writes it with the OVL test writer (no code of the project's OVL writer).
//
// Layout (pair addresses fixed at construction, so a test can write pointers before the pair is complete):
//   common file: file type 0 block 1 the string table (StringGroesse bytes unless the constructor is given another
//                size, starting with an empty text at its first byte), file type 2 block 1 the common name
//                directory (NamenMax entries of 12 bytes, unused ones zero), block 2 the common structure
//                directory (DirGroesse bytes), file type 4 block 1 the data area (DatenGroesse bytes);
//   unique file: file type 2 block 1 the name directory (NamenMax entries of 12 bytes, unused ones zero),
//                block 2 the unique structure directory (DirGroesse bytes), block 3 the Symbols (12 bytes each).
// With `stringsImUnique` the common file has an empty file type 0 block and the string table is the unique
// file's file type 0 block 1 instead (after the common blocks).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/OvlTestpaar.h"

namespace testhilfe {

class RecoverTestpaar {
 public:
  static constexpr std::uint32_t StringGroesse = 4096;
  static constexpr std::uint32_t DirGroesse = 160;  // 8 entries
  static constexpr std::uint32_t NamenMax = 16;

  explicit RecoverTestpaar(std::uint32_t datenGroesse = 16384, bool stringsImUnique = false,
                           std::uint32_t stringGroesse = StringGroesse);

  // A NUL-terminated text in the string table; its pair address.
  std::uint32_t Text(const std::string& text);
  // A 16-bit text: each character followed by a zero byte, then a zero character; its pair address.
  std::uint32_t GuiText(const std::string& text);
  // Reserves `n` zero bytes of the data area (4-byte aligned); the pair address of the first.
  std::uint32_t Platz(std::uint32_t n);
  // Writes into the data area at a pair address.
  void U32(std::uint32_t adresse, std::uint32_t wert);
  void F32(std::uint32_t adresse, float wert);
  void U16(std::uint32_t adresse, std::uint16_t wert);
  void Bytes(std::uint32_t adresse, const std::string& bytes);
  // Reads back a word of the data area (0 outside it).
  std::uint32_t U32Lesen(std::uint32_t adresse) const;
  // A name directory entry naming a structure, in the unique file's directory or the common file's.
  void Name(const std::string& name, std::uint32_t daten, bool imCommon = false);
  // The same naming the text that stands at pair address `text` (many entries may name one text).
  void NameAufText(std::uint32_t text, std::uint32_t daten, bool imCommon = false);
  // A Symbol: the game fills the field at `feld` with the structure `name`.
  void Symbol(std::uint32_t feld, const std::string& name);
  // A Symbol naming the text that stands at pair address `text` (many Symbols may name one text).
  void SymbolAufText(std::uint32_t feld, std::uint32_t text);
  // A structure directory entry's kind word and the word after it, in the common or unique directory (entry
  // index 0..7).
  void Verzeichnis(bool unique, int index, std::uint16_t art, std::uint16_t zweites);

  std::uint32_t Datenanfang() const { return daten_; }

  // The two files; `common` and `unique` can be changed before writing (versions, counts).
  std::pair<OvlTestdatei, OvlTestdatei> Dateien() const;
  // Writes base + ".common.ovl" and base + ".unique.ovl" (base a native path without the endings), the common
  // file with a hole of `loch` bytes as its last block (sparse, nothing on the disk) where `loch` is not 0.
  void Schreiben(const std::string& basis, std::uint32_t loch = 0) const;
  // Where such a hole begins: the pair address behind the common file's blocks.
  std::uint32_t LochAdresse() const;

 private:
  bool stringsImUnique_;
  std::uint32_t stringGroesse_;
  std::uint32_t stringAnfang_ = 0, namenCommon_ = 0, dirCommon_ = 0, daten_ = 0, namenAnfang_ = 0, dirUnique_ = 0;
  std::string strings_;
  std::string datenbereich_;
  std::uint32_t belegt_ = 0;
  std::string dirCommonBytes_, dirUniqueBytes_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> namen_, namenCommonListe_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> symbole_;
};

// Writes `datei` to `pfad` with block `b` (from 1) of file type `typ` claiming `groesse` zero bytes that the file
// leaves as a hole, in place of that block's bytes, and everything before and after the block as it is: a file
// that claims a long list (a name directory or Symbolliste of empty entries) and holds nothing of it on the disk.
// The blocks behind it move by the difference, so it suits the last blocks of a pair (the unique file's lists)
// and pairs whose later blocks nothing points into. `datei` must give its real block counts.
std::filesystem::path BlockAlsLochSchreiben(const std::filesystem::path& pfad, OvlTestdatei datei, int typ,
                                            std::size_t b, std::uint32_t groesse);

}  // namespace testhilfe
