#pragma once
// The OVL writer workspace that every builder (coaster, track, car, flat ride) writes its pair through.
//
// A build writes the records of both files of the pair into nine slots. Pointer fields are written as numbered
// placeholders (the pointer's number); the fix-up in OvlPaar.h later replaces each by its pair address and
// assembles the two .ovl files from the slots. The slots are kept in memory (each under the name of the slot
// file it stands for, which the messages show): a build of many sections writes, reads back and patches them
// once per section, and files would make that a dozen file creations, openings and removals per section.
//
// Every operation returns true while the build may go on. The first fault (a capacity reached, a slot file that
// cannot be opened or written) shows its numbered message, closes the slot files and leaves the workspace
// `Abgebrochen`; from then on every operation does nothing and returns false, and the fix-up and assembly
// refuse to run. A builder may therefore check the results after each phase instead of after each call, and
// returns 0 as soon as it sees false. A builder that stops for a reason of its own calls
// `ArbeitsbereichSchliessen`.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Dateien.h"
#include "platform/Ui.h"
#include "shell/Hauptdaten.h"

namespace ovl {

// The nine slots; slots 1 to 5 become the common file, 6 to 9 the unique file.
enum OvlSlot : int {
  Deklarationen = 1,             // the string table (common, file type 0, block 1)
  Texturpixel = 2,               // texture pixel blocks (common, file type 0, blocks 2 and on)
  NamensverzeichnisCommon = 3,   // common file type 2, block 1
  StructureDirectoryCommon = 4,  // common file type 2, block 2
  StrukturdatenCommon = 5,       // common file type 4, blocks 1 and on
  NamensverzeichnisUnique = 6,   // unique file type 2, block 1
  StructureDirectoryUnique = 7,  // unique file type 2, block 2
  Symbolliste = 8,               // unique file type 2, block 3
  StrukturdatenUnique = 9,       // unique file type 2, blocks 4 and on
};
inline constexpr int OvlSlotAnzahl = 9;

// Capacities. Reaching one shows its message (931 to 934) and stops the build.
inline constexpr std::int32_t MaxBloeckeProSlot = 250;
inline constexpr std::int32_t MaxRelocationsProSlot = 110000;
inline constexpr std::int32_t MaxPointer = 220000;
inline constexpr std::int32_t MaxDeklarationen = 50000;

// One slot in memory, with the file operations the workspace and the assembly use: open (writing empties it and
// keeps its memory for the next build), read and write at a position, close. A slot is readable once it has
// been opened for writing. The name given to `Oeffnen` is not touched on disk.
class Slotpuffer {
 public:
  bool Oeffnen(const std::string& name, plattform::BinaerDatei::Modus modus);
  bool IstOffen() const { return offen_; }
  bool Schliessen() {
    offen_ = false;
    return true;
  }
  std::size_t Lesen(void* ziel, std::size_t n);
  bool Schreiben(const void* quelle, std::size_t n);
  bool Schreiben(const std::string& bytes) { return Schreiben(bytes.data(), bytes.size()); }
  bool Setzen(std::uint64_t position);
  // Everything written so far.
  const std::string& Inhalt() const { return inhalt_; }

 private:
  std::string inhalt_;
  std::size_t position_ = 0;
  bool offen_ = false;
  bool angelegt_ = false;
};

// Which file of the pair a structure belongs to.
enum class OvlDatei { Common, Unique };

// The workspace: one instance in the main record, used by one build at a time. Slot-indexed tables are indexed
// by the slot number 1 to 9 (index 0 unused); the other lists count from 1 (element 0 is an unused 0).
struct OvlArbeitsbereich {
  OvlArbeitsbereich() = default;
  OvlArbeitsbereich(const OvlArbeitsbereich&) = delete;
  OvlArbeitsbereich& operator=(const OvlArbeitsbereich&) = delete;

  std::array<Slotpuffer, 10> OvlSlotDatei;               // the slots
  std::array<std::string, 10> OvlSlotDateiName;          // TempOrdner + "\_TempOVLFile<k>.ovl", the slots' names
  std::array<std::int32_t, 10> SlotAktuellerBlock{};     // blocks opened so far; 0 = no block
  std::array<std::array<std::int32_t, MaxBloeckeProSlot + 1>, 10> SlotBlockStart{};   // [k][b], b = 0..250
  std::array<std::array<std::int32_t, MaxBloeckeProSlot + 1>, 10> SlotBlockLaenge{};  // [k][b], b = 0..250
  std::array<std::int32_t, 10> RelocationAnzahl{};
  std::array<std::vector<std::int32_t>, 10> RelocationPosition;  // [k][r], r = 1..RelocationAnzahl[k]
  std::int32_t PointerAnzahl = 0;
  std::vector<std::int32_t> PointerZielSlot;    // [n], n = 1..PointerAnzahl
  std::vector<std::int32_t> PointerZielOffset;  // [n]
  std::int32_t DeklarationAnzahl = 0;
  std::vector<std::string> DeklarationText;     // [i], i = 1..DeklarationAnzahl, with the terminating 0 byte
  std::vector<std::int32_t> DeklarationLaenge;  // [i], element 0 is 0
  std::vector<std::int32_t> DeklarationOffset;  // [i], element 0 is 0
  // Text (with its 0 byte) -> the last stored text i with these bytes.
  std::unordered_map<std::string, std::int32_t> DeklarationIndex;
  std::int32_t AktuellerNamensEintrag = 0;      // offset of the name entry of the structure being written
  std::int32_t AktuellerVerzeichnisEintrag = 0; // offset of its StructureDirectory entry
  std::int32_t SymbolAnzahl = 0;                // Symbols made since that directory entry was opened
  std::int32_t SymbolPlatzhalter = 0;           // always 0: the value of every field a Symbol fills

  // The build's context, taken from the options by ArbeitsbereichZuruecksetzen.
  plattform::Ui* ui = nullptr;
  std::int32_t SpracheEnglisch = 0;
  std::int32_t AddOns = 0;
  std::string TempOrdner;

  // Set by the first fault; every later operation does nothing.
  bool Abgebrochen = false;
};

// TempOrdner + "\_TempOVLFile<k>.ovl".
std::string OvlSlotDateiPfad(const std::string& tempOrdner, int k);

// Start state of a build: names the nine slots after their files in opt.TempOrdner and opens them empty, clears
// the counts and tables, opens block 1 of slots 1, 3, 4, 6, 7 and 8. The temp folder must exist (the build's
// other working files go there): false (message 937 about slot 1, nothing left open) when it does not.
bool ArbeitsbereichZuruecksetzen(OvlArbeitsbereich& ws, const shell::Programmoptionen& opt, plattform::Ui& ui);

// Closes every slot that is open (a stop of the builder's own, before it returns 0).
bool ArbeitsbereichSchliessen(OvlArbeitsbereich& ws);

// Start of the current block plus its length: where the next byte of slot k goes; 0 for a slot without block.
std::int32_t SlotPosition(const OvlArbeitsbereich& ws, int k);

// Opens the next block of slot k; the new block begins where the previous one ends. The 251st block of a slot
// stops the build (message 934).
bool BlockOeffnen(OvlArbeitsbereich& ws, int k);

// Appending to a slot: writes at the slot's end and counts the bytes in its current block. The slot must have
// a block.
bool SlotSchreiben(OvlArbeitsbereich& ws, int k, const void* daten, std::size_t n);
bool SlotSchreiben(OvlArbeitsbereich& ws, int k, const std::string& bytes);
bool SlotU8Schreiben(OvlArbeitsbereich& ws, int k, std::uint8_t wert);
bool SlotU16Schreiben(OvlArbeitsbereich& ws, int k, std::uint16_t wert);
bool SlotU32Schreiben(OvlArbeitsbereich& ws, int k, std::uint32_t wert);
bool SlotI32Schreiben(OvlArbeitsbereich& ws, int k, std::int32_t wert);
bool SlotF32Schreiben(OvlArbeitsbereich& ws, int k, float wert);
// The placeholder of the pointer just made: the current PointerAnzahl as uint32.
bool PlatzhalterSchreiben(OvlArbeitsbereich& ws, int k);
// SymbolPlatzhalter (0) as uint32, for the field a Symbol fills.
bool SymbolPlatzhalterSchreiben(OvlArbeitsbereich& ws, int k);

// Stores the text (plus one 0 byte) in the string table unless an equal text is already there (the last equal
// one wins), makes a pointer to it and records the field at position p of slot k. The caller then writes the
// placeholder at p. Messages 933, 931, 932 (in this order) when a capacity is reached.
bool DeklarationAnlegen(OvlArbeitsbereich& ws, const std::string& text, int k, std::int32_t p);
// The same, but always appends the text.
bool DeklarationimmerneuAnlegen(OvlArbeitsbereich& ws, const std::string& text, int k, std::int32_t p);
// Makes a pointer to (target slot s, target offset o) and records the field at position p of slot k.
bool PointerAnlegen(OvlArbeitsbereich& ws, int s, std::int32_t o, int k, std::int32_t p);
// Appends one 12-byte Symbol record to slot 8 (field at (s, o), the structure name, the current unique
// directory entry) with its three placeholders. The caller writes SymbolPlatzhalter into the field itself.
bool SymbolAnlegen(OvlArbeitsbereich& ws, const std::string& strukturname, int s, std::int32_t o);
// Writes SymbolAnzahl into the last word of the directory slot's last entry (the entry just made) and leaves
// the slot's write position at its end. Symbols exist only for unique structures, hence slot 7 by default.
bool SymbolAnzahlEintragen(OvlArbeitsbereich& ws, int verzeichnisSlot = StructureDirectoryUnique);

// Field helpers: the primitive for a field at the current end of slot k, followed by its placeholder.
bool DeklarationFeldAnlegen(OvlArbeitsbereich& ws, const std::string& text, int k);
bool DeklarationimmerneuFeldAnlegen(OvlArbeitsbereich& ws, const std::string& text, int k);
bool PointerFeldAnlegen(OvlArbeitsbereich& ws, int s, std::int32_t o, int k);
bool SymbolFeldAnlegen(OvlArbeitsbereich& ws, const std::string& strukturname, int k);

// Adding a structure: opens a new block of the data slot when `neuerBlock`, then writes the structure's name
// entry (when `name` is given) and its StructureDirectory entry (loader index, data pointer, extra-data flag,
// name-entry pointer or 0, symbol count 0), sets AktuellerNamensEintrag, AktuellerVerzeichnisEintrag and
// SymbolAnzahl = 0. `datenStart` receives the slot position where the structure's data go (data slot 9 for a
// unique structure, 5 for a common one). The builder then writes the data and, for a unique structure with
// Symbols, calls SymbolAnzahlEintragen.
bool StrukturAnlegen(OvlArbeitsbereich& ws, OvlDatei datei, std::uint32_t loaderIndex,
                     const std::optional<std::string>& name, std::uint32_t extradatenFlag, bool neuerBlock,
                     std::int32_t& datenStart);

// Appends block b of slot k (`pfad` is its name) to `ausgabe` in steps of at most 1000 bytes. A slot that was
// never written or is shorter than its blocks stops the build (message 937).
bool Datenin1000erSchrittenkopieren(OvlArbeitsbereich& ws, int k, int b, const std::string& pfad,
                                    std::string& ausgabe);

// Encoders for the header fields and guitxt texts.
std::string ShortIntToStr(std::int32_t wert);  // 2 bytes, low byte first
std::string LongIntToStr(std::int32_t wert);   // 4 bytes, lowest byte first
std::string StringToguitxt(const std::string& text);  // each byte followed by 0, then one more 0

}  // namespace ovl
