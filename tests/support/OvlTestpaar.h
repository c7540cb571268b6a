#pragma once
// Writes small version-1 OVL files byte by byte from the documented layout, for tests of every OVL reader.
// It shares no code with the project's OVL writer, so a fault of the writer cannot hide in a fixture.
//
// Layout: "FGRK" magic, uint32 HeaderVersion, uint32 HeaderOVLVersion, uint32 reference count and the
// references (uint16 length + bytes), uint32 reserved, uint32 loader count and the loaders (string16 kind,
// string16 structure type, uint32 type value, string16 tag), nine uint32 block counts, the blocks per file type
// (uint32 size + bytes), uint32 relocation count and the relocations, then any tail (extra data or trailer).
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testhilfe {

// Little-endian fields.
std::string Le16(std::uint32_t wert);
std::string Le32(std::uint32_t wert);
std::string LeF32(float wert);
std::string String16(const std::string& text);
// Bytes from a text of hex digits; blanks, line breaks and '|' are ignored ("46 47 52 4B | 00 00").
std::string Hex(const std::string& text);
// The bytes as hex digits, 16 per line, for readable test failures.
std::string AlsHex(const std::string& bytes);

struct OvlTestloader {
  std::string Art = "FGDK";
  std::string Typ;
  std::uint32_t Wert = 1;
  std::string Tag;
};

struct OvlTestdatei {
  std::string Magie = "FGRK";
  std::uint32_t HeaderVersion = 0;
  std::uint32_t HeaderOVLVersion = 1;
  std::vector<std::string> Referenzen;
  std::uint32_t Reserviert = 0;
  std::vector<OvlTestloader> Loader;
  std::array<std::vector<std::string>, 9> Bloecke;  // per file type, the blocks' bytes
  // Counts written in place of the real ones (to claim more or fewer blocks than follow).
  std::optional<std::array<std::uint32_t, 9>> Blockanzahl;
  std::vector<std::uint32_t> Relocations;
  std::string Nachspann;  // extra data, trailer or nothing

  std::string Bytes() const;
  // The sizes of the blocks added up: what the file adds to its pair's address space.
  std::uint64_t Blockbytes() const;
};

// A name directory entry (12 bytes) and a structure directory entry (20 bytes).
std::string Namenseintrag(std::uint32_t name, std::uint32_t daten, std::uint32_t flag = 1);
std::string Verzeichniseintrag(std::uint32_t loader, std::uint32_t daten, std::uint32_t extra, std::uint32_t name,
                               std::uint32_t symbole);

// Replaces the first block of file type 0 (the string table) of the version-1 file at `pfad` with `groesse` zero
// bytes that the file leaves as a hole, keeping everything before and after the block: a file that claims a huge
// table and holds little. Returns the position of the block's size word.
std::uint64_t StringtabelleAlsLoch(const std::filesystem::path& pfad, std::uint32_t groesse);
// The bytes a file takes on the disk (a hole takes none).
std::uint64_t BelegteBytes(const std::filesystem::path& pfad);
// The list of a header that claims a count: the references or the loaders.
enum class Kopfliste { Referenzen, Loader };
// A version-1 file whose header ends in a reference or loader count of `anzahl` (the lists before it empty),
// followed by a hole up to `groesse` bytes: a sparse file that claims much and holds nothing. The hole reads as
// empty entries and, behind them, as zero counts.
void KopfMitLoch(const std::filesystem::path& pfad, Kopfliste liste, std::uint32_t anzahl, std::uintmax_t groesse);

// One case of a reader's bound on header lists: a file written by KopfMitLoch.
struct KopflistenFall {
  std::string Name;
  Kopfliste Liste = Kopfliste::Referenzen;
  std::uint32_t Anzahl = 0;
  std::uintmax_t Groesse = 0;
  bool Angenommen = false;  // within the bound: the reader goes on behind the lists; else refused at the count
  // The position of the count: 12 for the references, 20 for the loaders.
  std::uint64_t Zaehlerposition() const { return Liste == Kopfliste::Referenzen ? 12 : 20; }
  void Schreiben(const std::filesystem::path& pfad) const { KopfMitLoch(pfad, Liste, Anzahl, Groesse); }
};
// The cases of a reader whose bound is `hoechstens`: each list at the bound and one past it in a file of 64 KiB,
// and as many references as a sparse file of `grosseDatei` bytes just holds.
std::vector<KopflistenFall> KopflistenFaelle(std::uint32_t hoechstens, std::uintmax_t grosseDatei);

// Writes the bytes to a file (creating folders); returns its path.
std::filesystem::path DateiSchreibenBinaer(const std::filesystem::path& pfad, const std::string& bytes);
std::string DateiLesenBinaer(const std::filesystem::path& pfad);

// Writes `datei` with one more block at its end (file type 8) that claims `groesse` bytes and a relocation count
// of 0 behind it; both are a hole of the written file, which claims them without holding them on the disk. The
// file's own relocations and tail are left out: the written file is as long as the bytes of `datei` without them,
// plus `groesse`, plus 4.
std::filesystem::path DateiMitLochblockSchreiben(const std::filesystem::path& pfad, OvlTestdatei datei,
                                                 std::uint32_t groesse);

}  // namespace testhilfe
