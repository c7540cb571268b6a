#pragma once
// The reading core for version-1 OVL pairs made by other programs (model pairs, PeepPathSpline pairs, Style
// icon pairs). Every builder's reader uses it with a block bound of its own (50 for the coaster's reads, 250
// for the track takeover).
//
// The usual road: OvlPaarEinlesen walks the header and measures the blocks of the common file and then of the
// unique file, copies the blocks of both into the help file, and reads back the string table and the name list.
// The help file then holds the pair address space: a pointer read from the pair is a byte position in it (follow
// it with an OvlLeseDatei opened on the help file). The help file is held in memory (OvlGelesenesPaar::Hilfsdaten),
// one model at a time; messages still name it by its path in the temp folder, "_TempOVLHelp.ovl".
//
// Nothing is trusted: every count, size, offset and length is checked against the file it is read from, and
// the help file against the pair, before it is used. A file that ends too early or holds an impossible value
// gives the result Beschaedigt with the file and the offset; nothing is read past an end. The core shows no
// message itself: the reader maps the results to its own messages and shows OvlLesefehlerMelden for
// Beschaedigt and HilfsdateiFehler. Every file the core opens is closed before it returns.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ovl/OvlGrenzen.h"
#include "ovl/OvlKopflisten.h"
#include "platform/Dateien.h"
#include "platform/Ui.h"

namespace ovl {

enum class OvlLeseErgebnis {
  Erfolg,
  NichtGeoeffnet,          // the OVL file could not be opened (the reader's own message)
  VersionAbgelehnt,        // HeaderOVLVersion is not 1
  BlockanzahlUeberGrenze,  // a block count exceeds the reader's bound
  Beschaedigt,             // the file ends too early or holds an impossible count, size or offset (939)
  // A reference or loader count past the reader's bound that the rest of the file could hold: a list longer than the
  // files' writers make, not a damaged file (939 in words of its own).
  KopflisteUeberGrenze,
  HilfsdateiFehler,        // the help file could not be created, written or read back (937)
  LeereStringtabelle,      // the common file's string table is missing or has size 0
};

enum class OvlLeseTeil { Common, Unique, Hilfsdatei };

struct OvlLeseStatus {
  OvlLeseErgebnis Ergebnis = OvlLeseErgebnis::Erfolg;
  OvlLeseTeil Teil = OvlLeseTeil::Common;  // set by OvlPaarEinlesen
  std::string Datei;                       // path text of the file the result is about
  std::uint64_t Position = 0;              // offset in that file where the fault was found
  std::uint32_t Grenze = 0;                // KopflisteUeberGrenze: the bound the count passes
  bool Ok() const { return Ergebnis == OvlLeseErgebnis::Erfolg; }
};

// A read-only file with bounded little-endian reads. The position is tracked here; a read that would go past
// the end reads nothing, leaves the position unchanged and returns false. Oeffnen reads a file of up to
// `GanzLesenHoechstens` bytes whole (every seek on an open file would be a call into the system) and a larger one
// from the disk as it goes; StueckweiseOeffnen, for the builders' walks over part of a file, reads from the disk
// all but a small file. The help file's bytes held in memory are read through the same interface
// (ImSpeicherOeffnen).
class OvlLeseDatei {
 public:
  static constexpr std::uint64_t GanzLesenHoechstens = 64u << 20;

  OvlLeseDatei() = default;
  OvlLeseDatei(OvlLeseDatei&& andere) noexcept;
  OvlLeseDatei& operator=(OvlLeseDatei&& andere) noexcept;

  bool Oeffnen(const std::string& pfad);
  // Opens `pfad` to be read from the disk as the reading goes, whatever its size, for a walk that reads only part
  // of a file: what lies behind the part it walks (a long tail, a hole) is never read. A file no larger than
  // `KleinGanzLesen` is read whole all the same, since the header's buffered reading would take as much of it.
  bool StueckweiseOeffnen(const std::string& pfad);
  static constexpr std::uint64_t KleinGanzLesen = std::uint64_t{1} << 16;
  // The first `ende` bytes (at most the file's size) into `bytes`; the position stays where it is. False when
  // they cannot be read or held.
  bool AnfangLesen(std::uint64_t ende, std::string& bytes);
  // Reads `bytes` (which must outlive the reading) under the name `pfad`, the name the messages give.
  void ImSpeicherOeffnen(const std::string& pfad, const std::string& bytes);
  void Schliessen();
  bool IstOffen() const { return speicher_ != nullptr || datei_.IstOffen(); }
  const std::string& Pfad() const { return pfad_; }
  std::uint64_t Groesse() const { return groesse_; }
  std::uint64_t Position() const { return position_; }
  std::uint64_t Rest() const { return groesse_ - position_; }

  bool Setzen(std::uint64_t position);  // false beyond the end (the end itself is allowed)
  bool Lesen(void* ziel, std::size_t n);
  bool LeseU8(std::uint8_t& wert);
  bool LeseU16(std::uint16_t& wert);
  bool LeseU32(std::uint32_t& wert);
  bool LeseF32(float& wert);
  bool Ueberspringen(std::uint64_t n);
  // Copies n bytes to `ziel`: Erfolg, Beschaedigt when fewer than n bytes remain (nothing is copied then),
  // HilfsdateiFehler when `ziel` cannot be written (or, for memory, not grow).
  OvlLeseErgebnis KopierenNach(plattform::BinaerDatei& ziel, std::uint64_t n);
  OvlLeseErgebnis KopierenNach(std::string& ziel, std::uint64_t n);

  // A status for this file at the current position.
  OvlLeseStatus Status(OvlLeseErgebnis ergebnis) const;

 private:
  // Opens `pfad`, read whole when it holds no more than `ganzHoechstens` bytes, else from the disk as it goes.
  bool OeffnenGanzBis(const std::string& pfad, std::uint64_t ganzHoechstens);

  plattform::BinaerDatei datei_;  // a file too large to be read whole
  std::string eigene_;            // the bytes of a file read whole
  const std::string* speicher_ = nullptr;  // the bytes read from: eigene_ or the caller's
  std::string pfad_;
  std::uint64_t groesse_ = 0;
  std::uint64_t position_ = 0;
};

// What the header walk gives.
struct OvlKopf {
  std::uint32_t Magie = 0;
  std::uint32_t HeaderVersion = 0;
  std::uint32_t HeaderOVLVersion = 0;
  // The counts, and which of the references the caller looked for stand in the list (the car and flat-ride
  // takeovers look for the shared texture pairs there); the loaders are passed over.
  OvlKopflisten Listen;
  std::array<std::uint32_t, 9> Blockanzahl{};
};

// Reads from the file's position 0 up to and including the nine block counts and leaves the file at the first
// block. VersionAbgelehnt when HeaderOVLVersion is not 1 (magic and HeaderVersion are not tested), also when the
// file ends before the version word; BlockanzahlUeberGrenze as soon as a count exceeds `grenze` (later counts are
// not read); Beschaedigt when the file ends later inside the header or a count of references or loaders cannot
// fit in the rest of the file, at that count; KopflisteUeberGrenze at a count the rest could hold that is larger
// than `kopflisteHoechstens` (Grenze is that bound). The lists are read through
// a buffer and `referenzen` looked for as they pass (OvlKopflisten.h). Each reader passes the bound of the files
// it reads (OvlGrenzen.h): OvlKopflisteHoechstens for pairs the builders or "Importer" write,
// SpielKopflisteHoechstens for the game's own files.
OvlLeseStatus OvlHeaderWalk(OvlLeseDatei& datei, std::uint32_t grenze, OvlKopf& kopf,
                            std::span<const std::string> referenzen = {},
                            std::uint32_t kopflisteHoechstens = std::numeric_limits<std::uint32_t>::max());

struct OvlBlockEintrag {
  std::uint32_t Groesse = 0;
  std::uint32_t Start = 0;  // pair address of the block's first byte (its position in the help file)
};

// The blocks of one file of a pair, per file type 0..8 and block 1..count.
struct OvlBlockMap {
  std::array<std::vector<OvlBlockEintrag>, 9> Bloecke;  // [typ][b - 1]
  // Block b (from 1) of file type `typ`; size 0 and start 0 when the file has no such block.
  OvlBlockEintrag Block(int typ, int b) const;
};

// Block pass with copy: appends every block of the file to the help file's bytes and fills `map`;
// `adresse` is the running pair address (0 for the common file, continued for the unique file). Leaves the
// file at its relocation count. The blocks' sizes are walked first, so nothing of the file is copied when it is
// refused: Beschaedigt (at the size word of the block) when a block reaches past the end of the file or the pair
// address space would exceed PaaradressraumHoechstgroesse, for the common file (`teil`) when its string table
// is larger than OvlStringtabelleHoechstgroesse, when its name directory (block 1 of file type 2) holds more than
// OvlNamenHoechstens entries, and for the unique file when its Symbol list (block 3 of file type 2) does;
// HilfsdateiFehler when the help file cannot be written.
OvlLeseStatus OvlBlockpassMitKopie(OvlLeseDatei& datei, OvlLeseTeil teil, const OvlKopf& kopf,
                                   std::string& hilfsdaten, std::uint32_t& adresse, OvlBlockMap& map);
// The size walk of the block pass with copy, alone: the same checks and results with nothing copied; `adresse`
// grows by the file's blocks and the file is left where it stood (at its first block). `namen`, where given,
// holds the name directory entries of the pair's files measured before and grows by this file's: both name
// directories of a pair together are bounded by OvlNamenHoechstens, refused at the size word that passes it.
OvlLeseStatus OvlBloeckeMessen(OvlLeseDatei& datei, OvlLeseTeil teil, const OvlKopf& kopf, std::uint32_t& adresse,
                               std::uint32_t* namen = nullptr);
// Block pass without copy: reads past every block, with addresses counted from 0 for this file.
OvlLeseStatus OvlBlockpassOhneKopie(OvlLeseDatei& datei, const OvlKopf& kopf, OvlBlockMap& map);
// Reads the relocation count and skips the relocations; leaves the file behind them.
OvlLeseStatus OvlRelocationsUeberspringen(OvlLeseDatei& datei);

// The NUL-terminated texts of a string table block, by pair address. It keeps the block's bytes and nothing per
// text: a text starts at the block's first byte and after every 0 byte inside the block, and runs to its 0 byte.
// A last text without a 0 byte in the block runs on into whatever the reader handed over behind the block (the
// reading core: up to its 0 byte or the end of the help file, but no more than OvlStrukturnameHoechstlaenge bytes,
// past which it is no name; the tools: nothing, it ends with the block).
// The bytes are shared by every copy of a table and never move: a text given out stays valid, wherever the table
// is moved or copied, as long as one of them lives.
class OvlStringtabelle {
 public:
  OvlStringtabelle() = default;
  // `bytes`: the block's `blockgroesse` bytes from pair address `anfang`, then what its last text runs on into.
  OvlStringtabelle(std::uint32_t anfang, std::string bytes, std::size_t blockgroesse);

  // The text that starts at `adresse`; empty where no text starts (in the middle of one, outside the block).
  std::string_view Text(std::uint32_t adresse) const;
  // The text at `adresse` read as a structure name: as Text, but nullopt for a text longer than
  // OvlStrukturnameHoechstlaenge, which is no name; no more of it than that is looked at.
  std::optional<std::string_view> Name(std::uint32_t adresse) const;
  bool Leer() const { return anzahl_ == 0; }
  std::size_t Anzahl() const { return anzahl_; }  // the texts, empty ones included

 private:
  // The text at `adresse`, of which no more than `hoechstens` bytes are looked at and given.
  std::string_view Ausschnitt(std::uint32_t adresse, std::size_t hoechstens) const;

  std::uint32_t anfang_ = 0;
  std::shared_ptr<const std::string> bytes_;
  std::size_t blockgroesse_ = 0;
  std::size_t anzahl_ = 0;
};

// Reads the string table from the help file (`hilfsdaten`, named `hilfsdateiPfad` in a status).
// LeereStringtabelle when the block is missing or has size 0; Beschaedigt when the block reaches past the end
// of the help file.
OvlLeseStatus OvlStringtabelleLesen(const std::string& hilfsdateiPfad, const std::string& hilfsdaten,
                                    const OvlBlockMap& common, OvlStringtabelle& tabelle);

// Records read from a pair whose texts are views into the pair's string table (OvlStringtabelle::Text). The list
// holds a share of that table, so its texts stay valid as long as the list (or a copy of it) lives, and a record
// costs the same whatever the length of its text: many records naming one long text do not repeat it. A record
// added by hand must view a text that outlives the list.
template <typename Eintrag>
class OvlTextliste {
 public:
  OvlTextliste() = default;
  explicit OvlTextliste(OvlStringtabelle texte) : texte_(std::move(texte)) {}

  const OvlStringtabelle& Texte() const { return texte_; }
  void push_back(const Eintrag& eintrag) { eintraege_.push_back(eintrag); }
  void reserve(std::size_t anzahl) { eintraege_.reserve(anzahl); }
  std::size_t size() const { return eintraege_.size(); }
  bool empty() const { return eintraege_.empty(); }
  const Eintrag& operator[](std::size_t i) const { return eintraege_[i]; }
  typename std::vector<Eintrag>::const_iterator begin() const { return eintraege_.begin(); }
  typename std::vector<Eintrag>::const_iterator end() const { return eintraege_.end(); }

 private:
  OvlStringtabelle texte_;
  std::vector<Eintrag> eintraege_;
};

struct OvlNamenseintrag {
  std::string_view Name;          // the string table's text at the name pointer
  std::uint32_t Datenzeiger = 0;  // pair address of the structure's data
};
// The common file's name directory entries, then the unique file's (0-based here).
using OvlNamensliste = OvlTextliste<OvlNamenseintrag>;

// Reads both name directories (block 1 of file type 2 of each file; size / 12 entries, the rest ignored); the
// list holds `tabelle`, whose texts its names are, and their count was bounded when the blocks were measured
// (OvlBloeckeMessen). Beschaedigt when a directory block reaches past the end of the help file, and at the first
// entry whose name is longer than OvlStrukturnameHoechstlaenge (its position in the help file).
OvlLeseStatus OvlNamenslisteLesen(const std::string& hilfsdateiPfad, const std::string& hilfsdaten,
                                  const OvlBlockMap& common, const OvlBlockMap& unique,
                                  const OvlStringtabelle& tabelle, OvlNamensliste& liste);

// The tag of a structure name: its last four characters (":spl"); empty for a name of fewer than four.
std::string OvlTag(std::string_view name);

// TempOrdner + "\_TempOVLHelp.ovl".
std::string OvlHilfsdateiPfad(const std::string& tempOrdner);

struct OvlGelesenesPaar {
  OvlKopf CommonKopf;  // what each header walk read (also when it refused the file)
  OvlKopf UniqueKopf;
  OvlBlockMap Common;
  OvlBlockMap Unique;
  std::uint32_t Hilfsdateigroesse = 0;  // the pair address space's size
  std::string Hilfsdaten;               // the help file: the pair address space's bytes
  OvlStringtabelle Stringtabelle;
  OvlNamensliste Namensliste;
};

// Opens one file of a pair for a builder's reading (OvlPaardateienBehalten::Oeffnen), walks its header
// (OvlHeaderWalk) and measures its blocks (OvlBloeckeMessen: `adresse` and `namen` grow by the file's), and leaves
// it at its first block, with `blockende` the end of its last block (0 when refused); the status's Teil is `teil`.
// The builders' reading walks a file up to the end of its last block and never further (relocations and what
// follows are not read), so that is all of the file it reads from the disk: a file that runs on behind its blocks,
// by a long tail or a hole, costs what its blocks cost. Nothing of the blocks is read yet: the caller hands the
// file to OvlPaardateienBehalten::Gemessen once every file it reads together with it has been measured.
OvlLeseStatus OvlPaardateiOeffnen(OvlLeseDatei& datei, const std::string& pfad, OvlLeseTeil teil,
                                  std::uint32_t grenze, std::span<const std::string> referenzen,
                                  std::uint32_t kopflisteHoechstens, OvlKopf& kopf, std::uint32_t& adresse,
                                  std::uint64_t& blockende, std::uint32_t* namen = nullptr);

// The whole reading of a pair in the fixed order: common file (open, header walk, size walk of its blocks),
// unique file (the same, its blocks counted on in the pair address space), then the blocks of the common file
// and of the unique file copied into the new help file, string table, name list. No block of either file is read
// before both files have been measured, so a pair past its bound costs the reading of its headers and size words. `hilfsdateiPfad` is the name a
// status gives the help file. The first failure ends the reading with every file closed; Teil says which file. An
// empty string table gives LeereStringtabelle, with the name list read all the same (its names are then empty). Each header walk
// looks for `referenzen` in its file's reference list and refuses a list longer than `kopflisteHoechstens` (the
// builders' reads pass OvlKopflisteHoechstens: every pair they read is one the builders or "Importer" wrote).
// Both files are opened through OvlPaardateiOeffnen.
OvlLeseStatus OvlPaarEinlesen(const std::string& commonPfad, const std::string& uniquePfad,
                              const std::string& hilfsdateiPfad, std::uint32_t grenze, OvlGelesenesPaar& paar,
                              std::span<const std::string> referenzen = {},
                              std::uint32_t kopflisteHoechstens = std::numeric_limits<std::uint32_t>::max());

// While one exists on this thread, the pair files that OvlPaardateiOeffnen opens (so every OvlPaarEinlesen) are
// kept in memory and read from there when the same path is read again: the passes of one build over its models (a
// count before anything is written, the models themselves, their splines at the end) read each file from the disk
// once and all see the same bytes. Of a file, what the reading walks is kept: its bytes up to the end of its last
// block, once its header and blocks, and those of the files read with it, have passed their checks. A refused
// file is not kept; a later pass reads it again as far as its walk goes and is refused at the same word. The kept
// bytes of all files together, and the copy of the blocks the reading holds beside them, stay within `budget`, so
// memory is bounded whatever the files claim and a large pair is held once, in its help file, not once more in
// what is kept; a file beyond it is read from the disk on every pass, each time no further than its last block.
class OvlPaardateienBehalten {
 public:
  explicit OvlPaardateienBehalten(std::uint64_t budget = PaardateienBehaltenHoechstgroesse);
  ~OvlPaardateienBehalten();
  OvlPaardateienBehalten(const OvlPaardateienBehalten&) = delete;
  OvlPaardateienBehalten& operator=(const OvlPaardateienBehalten&) = delete;

  // Opens `pfad` for OvlPaardateiOeffnen: from memory when it is kept, else from the disk as the walk goes
  // (OvlLeseDatei::StueckweiseOeffnen).
  static bool Oeffnen(OvlLeseDatei& datei, const std::string& pfad);
  // `datei`, opened by Oeffnen, passed its header walk and block measure, as did the files read with it, and its
  // last block ends at `ende`: its first `ende` bytes are kept when they and `kopie`, the bytes the reading copies
  // its blocks (and those of the files read with it) into, fit the budget beside what is kept, and `datei` reads
  // on from them where it stands.
  static void Gemessen(OvlLeseDatei& datei, std::uint64_t ende, std::uint64_t kopie);

 private:
  std::unordered_map<std::string, std::string> dateien_;
  std::uint64_t belegt_ = 0;
  std::uint64_t budget_;
  OvlPaardateienBehalten* vorher_;
};

// Shows message 939 for Beschaedigt (file damaged, with its name and the offset) and for KopflisteUeberGrenze (in
// its second text: a list longer than the writers make, with the bound and the offset), and 937 (working file) for
// HilfsdateiFehler; true when it showed one. The other results are the reader's own to report.
bool OvlLesefehlerMelden(plattform::Ui& ui, std::int32_t spracheEnglisch, const OvlLeseStatus& status);

}  // namespace ovl
