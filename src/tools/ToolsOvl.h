#pragma once
// What the tools share: their conventions (English unnumbered messages, the "Warning" question, the game-folder
// and working-folder checks, the game-folder walk) and their own reading of .ovl files, which besides the
// version-1 layout also reads the header layouts of versions 4 and 5 found in later game files.
//
// The reading is a sequential walk that follows the length fields of a file from its start:
//   OvlHeaderWalk  -> accepted (version, loaders, block counts, v4/v5 block sizes, start of the blocks) or the
//                     check that refused it;
//   OvlBlockWalk   -> the position after the blocks, the StructureExtraDataCount, the directory check;
//   OvlTailWalk    -> E, the end of the regular contents (after relocations and extra data), or the extra-data
//                     rule that refused the file;
//   OvlAnhangVorhanden -> whether a Files-And-Lines appendix follows E.
// On top of it a tool can copy a pair's blocks into the help file "_TempOVLHelp.ovl" (byte k of the help file
// is pair address k), keep the OvlBlockMap of the pair, map a pair address back to a file position, and read the
// string texts, the name list and the symbol table from the help file.
//
// Reads never go past the end of a file: a header that ends early is refused (OvlPruefung::Dateiende); a
// block or tail walk that runs past the end ends with a position above the file size (and so no appendix).
// Nothing here shows a message except the convention helpers; each tool maps the results to its own texts.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ovl/OvlLeser.h"
#include "platform/Ui.h"
#include "shell/Main.h"

namespace tools {

// ---------------------------------------------------------------------------------------------------------
// Shared conventions
// ---------------------------------------------------------------------------------------------------------

// The fixed working folder of the reflection removal and the helper tools (no option; never created).
inline constexpr const char* Arbeitsordner = "C:\\Temp\\";
// The help file's name inside the main record's temp folder.
inline constexpr const char* HilfsdateiName = "_TempOVLHelp.ovl";

// TempOrdner + "\_TempOVLHelp.ovl".
std::string HilfsdateiPfad(const std::string& tempOrdner);

// Writes `inhalt` as the whole new content of the file `pfad`: into a temporary file beside it that is renamed
// over it only when complete, so a failed or cut-short write leaves the old file as it was. A file without write
// permission (the read-only attribute) is left alone, as Windows leaves it. True once the file holds `inhalt`.
bool DateiGanzSchreiben(const std::string& pfad, const std::string& inhalt);

// The largest game file (an .ovl file, a park's Structure.dat) a tool reads. The game is a 32-bit program that
// holds what it reads in its 2 GiB address space; a pair's blocks lie in one address space of that program as
// well, so no file of a valid pair, and no help file of one, is larger. A larger file is refused before anything
// is allocated, with the tool's message for a file it cannot open or read. An .ovl file opened for a walk or a
// copy is held to the closer bound of a file of a pair (SpieldateiOeffnen).
inline constexpr std::uint64_t SpieldateiHoechstgroesse = (std::uint64_t{1} << 31) - 1;
// Whole-file read with that bound: nullopt for a file that cannot be read or that is larger.
std::optional<std::string> SpieldateiLesen(const std::string& pfad);
// Opens an .ovl file for the tools' walks and copies; false when it cannot be opened or is larger than any file of
// a pair (ovl::OvlDateiHoechstgroesse), which is no pair.
bool SpieldateiOeffnen(ovl::OvlLeseDatei& datei, const std::string& pfad);

// A name from a folder listing that holds a backslash would be split into folders once it is put into a path
// text ("..\x" leads out of the folder), so the tools skip it with this note:
// "Info: Skipped file '" + name + "'. Its name holds a backslash, which would name another folder."
bool NameMitBackslash(const std::string& name);
std::string BackslashMeldung(const std::string& name);

// Asks `frage` in a Yes/No box titled "Warning"; true only for Yes.
bool WarnungBestaetigt(plattform::Ui& ui, const std::string& frage);

// True when `ordner` (a path text without trailing separator) can be opened for enumeration.
bool OrdnerOeffenbar(const std::string& ordner);

// Game-folder check on RCT3Pfad: true when it can be opened for enumeration; otherwise (also when empty) shows
// "Error! RCT3 directory not found.\r\nMaybe the RCT3.exe-application path in the options is wrong?" and
// gives false.
bool SpielordnerPruefen(shell::TForm1& form1);

// Working-folder check: true when "C:\Temp" can be opened for enumeration; otherwise shows
// "Error! Directory 'C:\Temp\' not found. Stopped." and gives false.
bool ArbeitsordnerPruefen(plattform::Ui& ui);

// One step of the game-folder walk, as its file step and end-of-folder action see it.
struct Ordnerschritt {
  std::string Ordner;     // F, without trailing separator
  bool Merker = false;    // free for the tool: set by a file step, read by the end-of-folder action of F
  std::string Wurzel;     // the walked game folder on disk, links resolved (empty when it could not be resolved)
};

// True when `pfad` lies inside the walked game folder once links are followed. The tools change files in place,
// so a link that leads out of the game folder (to a file or folder elsewhere) must never be followed.
bool ImSpielordner(const Ordnerschritt& schritt, const std::string& pfad);

struct Dateischritt {
  std::uint64_t Aenderungen = 0;  // changes made to the file, added to the step's count
  bool OrdnerBeenden = false;     // end the walk step of F at once with 0 (see SpielordnerDurchlaufen)
};

// Decides from the entry name N (and F) whether to work on F + "\" + N, and does so.
using DateischrittFunktion = std::function<Dateischritt(Ordnerschritt& schritt, const std::string& name)>;
// Runs after the first pass of a walk step that was not ended by a file step.
using OrdnerendeFunktion = std::function<void(Ordnerschritt& schritt)>;

// The walk step on folder `ordner` (without trailing separator):
//  1. when the folder cannot be opened for enumeration, 0;
//  2. first pass: every entry (files and folders, "." and ".." included) goes to the file step; a step that asks
//     to end the folder ends this walk step at once with 0 (no end-of-folder action, no subfolders, the changes
//     already made in F not counted);
//  3. the end-of-folder action;
//  4. second pass: every entry whose name holds no "." is walked as a subfolder (a file without extension
//     cannot be opened as a folder and gives 0);
//  5. the changes in F plus the results of the subfolders.
// A folder that is already being walked further up (a link back to an ancestor) is not walked again, so the
// walk always ends. An entry that is a link leading out of the walked folder is passed over in both passes.
std::uint64_t SpielordnerDurchlaufen(const std::string& ordner, const DateischrittFunktion& dateischritt,
                                     const OrdnerendeFunktion& ordnerende = {});

// ---------------------------------------------------------------------------------------------------------
// The tools' OVL reading
// ---------------------------------------------------------------------------------------------------------

// The check at which the header walk refused a file, in the order the walk makes them.
enum class OvlPruefung {
  Keine,                // accepted
  Version,              // HeaderOVLVersion (position 8) is none of 1, 4, 5 (or not 1 for a version-1-only tool)
  Magie,                // not "FGRK"
  HeaderVersion,        // version 1 needs 0, versions 4 and 5 need 2 (the message depends on the version read)
  HeaderUnknown5,       // version 5: neither 0 nor 1
  Blockanzahl,          // a block count of 251 or more
  BlockcountExtra,      // version 5 with HeaderUnknown5 = 1: a BlockcountExtra word not 0
  SetByteCount,         // versions 4 and 5: 3600 or more
  HeaderUnknown4Count,  // versions 4 and 5: not 0
  Dateiende,            // the file ends inside the header (or a skipped length reaches past its end)
  Kopfliste,            // a reference list or loader table longer than OvlPruefungen::KopflisteHoechstens allows,
                        // though the rest of the file could hold it
};

// Which checks a tool makes.
struct OvlPruefungen {
  // Magic and HeaderVersion (off for the recovery tools, which test only the version word).
  bool MagieUndHeaderVersion = true;
  // The block-count check (off for the reflection removal: counts have no limit there, and of the block sizes of
  // a version 4 or 5 header only each file type's first is kept, the rest passed over in one step).
  bool Blockanzahl = true;
  // Accept only version 1 (the recovery tools); otherwise 1, 4 and 5.
  bool NurVersion1 = false;
  // The longest reference list and loader table taken; a longer one is refused at its count (Kopfliste, or
  // Dateiende where the rest of the file cannot hold it either). Every file the tools walk is one of the game's
  // own: they pass ovl::SpielKopflisteHoechstens.
  std::uint32_t KopflisteHoechstens = std::numeric_limits<std::uint32_t>::max();
};

// What the header walk read (also the part before a refusal).
struct OvlKopf {
  std::uint32_t Magie = 0;
  std::uint32_t HeaderVersion = 0;
  std::uint32_t HeaderOVLVersion = 0;
  std::uint32_t HeaderUnknown5 = 0;  // version 5 only
  ovl::OvlKopflisten Listen;         // the counts, and whether the loader looked for stands in the table
  std::array<std::uint32_t, 9> Blockanzahl{};
  // Versions 4 and 5: the size of each block, per file type ([typ][b - 1]); empty for version 1. Without the
  // block-count check, only the size of each file type's first block.
  std::array<std::vector<std::uint32_t>, 9> Blockgroessen;
  std::uint32_t SetByteCount = 0;    // versions 4 and 5
  std::uint64_t Blockbeginn = 0;     // file position of the first block (version 1: of its size word)
};

// Reads the header from position 0 with the given checks and leaves the file at the first block. `loader`, when
// given, is looked for in the loader table as it passes (kopf.Listen.LoaderGefunden).
OvlPruefung OvlHeaderWalk(ovl::OvlLeseDatei& datei, const OvlPruefungen& pruefungen, OvlKopf& kopf,
                          std::optional<ovl::OvlGesuchterLoader> loader = std::nullopt);

// Findings of the StructureDirectory check, reported once per entry as the walk meets them.
enum class OvlVerzeichnisBefund {
  UnbekannterEintrag,  // kind above 2, or the second short not 0
  ZuVieleExtradaten,   // StructureExtraDataCount above 10000
  ZuVieleEintraege,    // the directory's size claims more entries than ovl::OvlStrukturverzeichnisHoechstens
};

struct OvlBlockWalkErgebnis {
  std::uint64_t Ende = 0;  // position after the blocks (may lie above the file size)
  std::uint64_t Blockbytes = 0;  // the sizes of the blocks walked, added up (what a copy of them would take)
  std::uint32_t StructureExtraDataCount = 0;
  bool VerzeichnisFehlerhaft = false;  // the file is refused after the block walk
  std::uint32_t Namensverzeichnisbytes = 0;  // the size of block 1 of file type 2 (the name directory), or 0
  std::uint32_t Strukturverzeichnisbytes = 0;  // the size of block 2 of file type 2 (the StructureDirectory), or 0
  std::uint32_t Symbollistenbytes = 0;       // the size of block 3 of file type 2 (a unique file's Symbolliste), or 0
};

// Walks the blocks from kopf.Blockbeginn (the file should stand there after the header walk). With
// `verzeichnisPruefen` the StructureDirectory blocks (file type 2, block 2) are read entry by entry and
// `befund` runs for each finding; otherwise they are skipped like the others. A directory whose size claims more
// entries than ovl::OvlStrukturverzeichnisHoechstens is found at its size, once, and none of its entries is read.
OvlBlockWalkErgebnis OvlBlockWalk(ovl::OvlLeseDatei& datei, const OvlKopf& kopf, bool verzeichnisPruefen,
                                  const std::function<void(OvlVerzeichnisBefund)>& befund = {});

// The extra-data rule that refused a version 4 or 5 file in the tail walk.
enum class OvlExtradatenPruefung {
  Keine,            // accepted
  Unknown2,         // ExtradatenUnknown2 not 0
  Unknown3,         // ExtradatenUnknown3 not 0
  Datenformat,      // a sub-entry type that is not 2, 18 or 19
  WertNicht4,       // a pair's first word that is not 4
  Laenge,           // a record length L below 24, which stands for no entry and could never end the walk
};

struct OvlTailWalkErgebnis {
  OvlExtradatenPruefung Pruefung = OvlExtradatenPruefung::Keine;
  std::uint64_t Ende = 0;  // E; above the file size when the fields lead past the end
};

// From the position after the blocks (`start`): relocations, version 4's extra word, the extra data.
OvlTailWalkErgebnis OvlTailWalk(ovl::OvlLeseDatei& datei, const OvlKopf& kopf, std::uint64_t start,
                                std::uint32_t structureExtraDataCount);

// The appendix test: true when E lies below the file size minus 26 and the 12 bytes at E + 14 are
// "FilesAndLine".
bool OvlAnhangVorhanden(ovl::OvlLeseDatei& datei, std::uint64_t ende);

// What the check of one file's blocks before a copy found.
enum class OvlBlockPruefung {
  Passend,               // every block inside the file and within the bounds
  Dateiende,             // a block reaches past the end of the file
  StringtabelleZuGross,  // the first block of file type 0 is larger than ovl::OvlStringtabelleHoechstgroesse
  AdressraumZuGross,     // the blocks of the pair so far pass ovl::PaaradressraumHoechstgroesse
  NamenZuViele,          // the name directories of the pair so far pass ovl::OvlNamenHoechstens
  SymboleZuViele,        // the Symbolliste passes ovl::OvlNamenHoechstens
  VerzeichnisZuGross,    // the file's StructureDirectory passes ovl::OvlStrukturverzeichnisHoechstens
};

// What the files of a pair checked so far hold together; OvlBloeckePruefen adds each file's.
struct OvlPaarsumme {
  std::uint64_t Blockbytes = 0;  // the sizes of their blocks
  std::uint64_t Namen = 0;       // the entries of their name directories
};

// The size of a name directory entry in a file of header version `version`: 12 for version 1, 16 for 4 and 5.
std::uint32_t OvlNamenseintragsgroesse(std::uint32_t version);

// Checks the blocks of one file of a pair from their sizes alone, after its header walk and before any of them
// is copied, in this order: every block must lie inside the file (a file that ends too early is told so, whatever
// else it claims); with `stringtabelle` its first block of file type 0, where a string table stands, must not be
// larger than ovl::OvlStringtabelleHoechstgroesse; the blocks of the pair so far (`paar`, to which this file's are
// added) must stay within ovl::PaaradressraumHoechstgroesse;
// and the entries of the pair's name directories so far, and with `symbolliste` the Symbols of this file's
// Symbolliste (12 bytes each), must not be more than ovl::OvlNamenHoechstens; with `strukturverzeichnis` the
// entries of this file's StructureDirectory (20 bytes each) not more than ovl::OvlStrukturverzeichnisHoechstens.
// The counts are taken from the blocks' sizes, so a directory that claims more is refused before anything of it is
// copied or read. Each road checks the lists it reads.
OvlBlockPruefung OvlBloeckePruefen(ovl::OvlLeseDatei& datei, const OvlKopf& kopf, bool stringtabelle,
                                   bool symbolliste, bool strukturverzeichnis, OvlPaarsumme& paar);

// ---- pair copy and block map ----

enum class OvlDateiTeil { Common = 0, Unique = 1 };

struct OvlBlockMapEintrag {
  std::uint32_t Groesse = 0;
  std::uint64_t Dateiposition = 0;  // version 1: of the block's size word; versions 4 and 5: of its first byte
  std::uint32_t Paaradresse = 0;
};

// Per file of the pair, file type 0..8 and block 1..count: size, file position and pair address.
struct OvlBlockMap {
  std::array<std::array<std::vector<OvlBlockMapEintrag>, 9>, 2> Bloecke;  // [teil][typ][b - 1]
  // The header version of each file's layout (1, 4 or 5): version 1 positions point at the size word.
  std::array<std::uint32_t, 2> Version{1, 1};
  std::uint32_t Hilfsdateigroesse = 0;  // bytes copied so far (the pair address space's size)

  // Block b (from 1) of file type `typ` of one file; nullptr when the file has no such block.
  const OvlBlockMapEintrag* Block(OvlDateiTeil teil, int typ, int b) const;
  // The size of a Namensverzeichnis entry of one file: 12 for version 1, 16 for versions 4 and 5.
  std::uint32_t Namenseintragsgroesse(OvlDateiTeil teil) const;
};

enum class OvlKopieErgebnis {
  Erfolg,
  Dateiende,         // a block reaches past the end of its file (nothing beyond it is read)
  HilfsdateiFehler,  // the temp folder or the help file could not be created or written
  NichtGeoeffnet,    // a file of the pair could not be opened (OvlPaarKopieren only)
  UeberGrenze,       // the string table, the pair address space or the name directories pass their bound
                     // (OvlPaarKopieren only)
};

// Appends the blocks of one file (from kopf.Blockbeginn, in file-type and block order) to `hilfsdatei`, open
// for writing, in pieces of at most 1000 bytes, and records them in `map` for `teil`; each block's pair
// address is map.Hilfsdateigroesse before it.
OvlKopieErgebnis OvlBloeckeKopieren(ovl::OvlLeseDatei& datei, const OvlKopf& kopf, OvlDateiTeil teil,
                                    plattform::BinaerDatei& hilfsdatei, OvlBlockMap& map);

// The pair copy after both header walks: creates TempOrdner (an existing one is fine), creates the help file
// anew, opens both files and checks their blocks (OvlBloeckePruefen, the common file's string table and the name
// directories included; it reads no Symbolliste and no StructureDirectory) before any is copied, so the help file
// of a pair that claims more than it holds or than the bounds allow stays empty; then copies the common file's
// blocks, then the unique file's; every file is closed again.
OvlKopieErgebnis OvlPaarKopieren(const std::string& commonPfad, const OvlKopf& commonKopf,
                                 const std::string& uniquePfad, const OvlKopf& uniqueKopf,
                                 const std::string& tempOrdner, OvlBlockMap& map);

// Where a pair address lies in the files of the pair.
struct OvlOrt {
  OvlDateiTeil Teil = OvlDateiTeil::Common;
  int Typ = 0;                      // file type of the block
  int Block = 1;                    // block number, from 1
  std::uint64_t Dateiposition = 0;  // the address's byte in that file
};

// Address mapping: the last block (common before unique, file types ascending, blocks ascending) whose pair
// address is not above A; nullopt only when the map holds no block at all.
std::optional<OvlOrt> OvlAdresseAbbilden(const OvlBlockMap& map, std::uint32_t adresse);
// The file position of `adresse` mapped through the block of `ort` (not through the block that holds it);
// nullopt unless the `laenge` bytes from `adresse` lie inside that block.
std::optional<std::uint64_t> OvlAdresseImBlock(const OvlBlockMap& map, const OvlOrt& ort, std::uint32_t adresse,
                                               std::uint32_t laenge = 4);

// ---- look-ups on the help file ----

// The string texts of one string-table block, by pair address: the reading core's table, whose last text ends
// with the block here (a block reaching past the help file's end ends with the file).
using OvlStringtexte = ovl::OvlStringtabelle;

// Reads the block at pair address `anfang` of `groesse` bytes from the help file and cuts it into
// NUL-terminated texts (a last text without NUL ends at the block's end). False when the help file cannot be
// read; a block reaching past the help file's end is read as far as the file goes.
bool OvlStringtexteLesen(const std::string& hilfsdateiPfad, std::uint32_t anfang, std::uint32_t groesse,
                         OvlStringtexte& texte);
// The usual string table: the common file's file type 0, block 1 (empty texts when it is missing).
bool OvlStringtabelleLesen(const std::string& hilfsdateiPfad, const OvlBlockMap& map, OvlStringtexte& texte);
// True when the common file has no block of file type 0 or its first block has size 0.
bool OvlStringtabelleLeer(const OvlBlockMap& map);

// What reading a list of names of the pair gave.
enum class OvlListenErgebnis {
  Gelesen,
  HilfsdateiFehler,  // the help file cannot be read
  NameZuLang,        // an entry names a text longer than ovl::OvlStrukturnameHoechstlaenge, which no writer makes
  // The model recovery's checks before it writes: an entry names bytes that another names already (the pair is
  // damaged), or what the run would write passes its budget (ovl::RecoverAusgabeBudget).
  ZweimalBenannt,
  Ausgabebudget,
  // An entry names a list whose count runs past the pair's end, where its part inside the pair overlaps bytes named
  // already: the pair ends too early, which is looked at before the bytes named twice.
  Dateiende,
};
struct OvlListenStatus {
  OvlListenErgebnis Ergebnis = OvlListenErgebnis::Gelesen;
  // NameZuLang, ZweimalBenannt, Dateiende: the pair address of that entry (OvlAdresseAbbilden gives its file)
  std::uint32_t Eintrag = 0;
  bool Gelesen() const { return Ergebnis == OvlListenErgebnis::Gelesen; }
};

// The name of a list entry at pair address `eintrag`, which points at `adresse` of `texte`: the text there, or
// NameZuLang in `status` for a text longer than a structure name may be.
std::optional<std::string_view> OvlEintragsname(const OvlStringtexte& texte, std::uint32_t adresse,
                                                std::uint32_t eintrag, OvlListenStatus& status);

struct OvlName {
  std::string_view Name;          // the string text at the name pointer (held by the list with its table)
  std::uint32_t Datenzeiger = 0;  // pair address of the structure's data
};
using OvlNamensliste = ovl::OvlTextliste<OvlName>;

// The common file's Namensverzeichnis entries (file type 2, block 1), then the unique file's, in file order;
// size / entry size entries per file (12 bytes for version 1, 16 for versions 4 and 5); the list holds `texte`.
// HilfsdateiFehler when the help file cannot be read; entries beyond its end are left out. NameZuLang at the
// first entry whose name is longer than ovl::OvlStrukturnameHoechstlaenge.
OvlListenStatus OvlNamenslisteLesen(const std::string& hilfsdateiPfad, const OvlBlockMap& map,
                                    const OvlStringtexte& texte, OvlNamensliste& liste);

struct OvlSymbol {
  std::uint32_t Feldadresse = 0;  // the field that the game fills
  std::string_view Name;          // the string text at the second word (held by the table with its texts)
};
using OvlSymboltabelle = ovl::OvlTextliste<OvlSymbol>;

// The unique file's Symbolliste (file type 2, block 3): size / 12 records in file order; the table holds `texte`.
// The results as for OvlNamenslisteLesen.
OvlListenStatus OvlSymboltabelleLesen(const std::string& hilfsdateiPfad, const OvlBlockMap& map,
                                      const OvlStringtexte& texte, OvlSymboltabelle& tabelle);

// True when the last four characters of `name` are `tag` (e.g. ":sid"), case-sensitive.
bool OvlNameEndetAuf(std::string_view name, const char* tag);

}  // namespace tools
