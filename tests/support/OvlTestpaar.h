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
#include <functional>
#include <optional>
#include <string>
#include <utility>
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
// The same for block `block` (from 1) of file type `typ`: the file claims `groesse` zero bytes there (for a name
// directory or a Symbol list, that many / 12 empty entries) and holds none of them.
std::uint64_t BlockAlsLoch(const std::filesystem::path& pfad, int typ, int block, std::uint32_t groesse);
// The size word of block `block` (from 1) of file type `typ` of the file at `pfad`.
std::uint32_t Blockgroesse(const std::filesystem::path& pfad, int typ, int block);
// Makes the last text of the string table of the common file at `common` (its one block of file type 0)
// `laenge` bytes long, running on past the block: the table's last 0 byte becomes the text's next byte, and a new
// block of file type 1 behind the table holds the rest of the text and its 0 byte. The table keeps its size, so
// the texts keep their pair addresses; the blocks behind it move by the new block's size. Returns the pair address
// of the first name directory entry (common, then unique) that names the text and whether it is the unique
// file's; when none does, with `benennen` the common file's first entry is made to name it (its own name is
// lost), else nullopt.
std::optional<std::pair<std::uint64_t, bool>> StringtabelleAuslaufen(const std::filesystem::path& common,
                                                                     const std::filesystem::path& unique,
                                                                     std::size_t laenge, bool benennen = false);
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

// The counts of a pair that the reading core bounds, each made at the bound and just past it in a pair some road
// reads (a common file with one string table and no block of file type 1, and a unique file with a Symbol list,
// block 3 of file type 2): the name directories (block 1 of file type 2 of both files together, 12 bytes an
// entry), the Symbol list and the string table's last text running on past its block as a name (a name
// directory entry names it; where none does, the common file's first one is made to). A directory or list is
// made a hole of empty entries, so a pair that claims 20 M of them is small on the disk.
enum class Zaehldatei { Common, Unique, Hilfsdatei };
struct Zaehlverweigerung {
  Zaehldatei Datei;
  std::uint64_t Position = 0;  // where the reading refuses the pair: a size word, or a name entry's pair address
  bool ImUnique = false;       // the count or the name entry belongs to the unique file
};
struct PaarZaehlfall {
  std::string Name;
  bool Weit = false;  // far past the bound: what is read and held is to be checked
  // Changes the pair's files; returns the refusal the reading must give, nullopt at the bound (the pair is read).
  std::function<std::optional<Zaehlverweigerung>(const std::filesystem::path& common,
                                                 const std::filesystem::path& unique)>
      Anwenden;
};
// `namenHoechstens`: the bound on name directory entries and on Symbols; `nameHoechstlaenge`: on a name.
std::vector<PaarZaehlfall> PaarZaehlfaelle(std::uint32_t namenHoechstens, std::size_t nameHoechstlaenge);

// A builder's road that reads a pair, for the cases above: where it reads the pair, the names its messages give
// the files, how the pair it takes is written and how the road is run (its messages are returned).
struct Zaehlstrasse {
  std::filesystem::path Common, Unique;
  std::string CommonText, UniqueText, HilfsdateiText;
  std::function<void()> PaarSchreiben;
  std::function<std::vector<std::string>()> Lauf;
  bool NurCommon = false;  // the road reads the common file's names alone: the unique file's counts are not read
};
// Runs every case on the road: past a bound the road shows message 939 alone (German), with the file and the
// position; far past it, it reads less than 4 MiB and holds less than 32 MiB more (in a child); at the bound it
// shows no 939 (it takes the pair, or stops at a later check with its own message).
void ZaehlfaelleAufStrassePruefen(const Zaehlstrasse& strasse, std::uint32_t namenHoechstens,
                                  std::size_t nameHoechstlaenge);
// The German text of message 939 (a damaged file, with its name and the position).
std::string Meldung939(const std::string& datei, std::uint64_t position);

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
