#pragma once
// What the two recovery tools share: the names of the chosen pair, reading a version-1 pair into the help file
// "_TempOVLHelp.ovl" with their messages, and the pair address space read back from the help file.
//
// The help file holds the common file's blocks, then the unique file's, without size words, so a pointer of the
// pair is a byte position in it. Pointers come from files of any origin: every read here is bounded by the
// help file, a word outside it reads as 0 and a text outside it as empty.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/Ui.h"
#include "tools/ToolsOvl.h"

namespace tools {

// The chosen common file split as the tools do it: the folder up to and including its last separator, the
// base name is the rest less its last 11 characters (the length of ".common.ovl", whatever they are).
struct RecoverNamen {
  std::string Ordner;
  std::string Basis;
  std::string CommonPfad() const { return Ordner + Basis + ".common.ovl"; }
  std::string UniquePfad() const { return Ordner + Basis + ".unique.ovl"; }
};
RecoverNamen RecoverNamenAus(const std::string& gewaehlt);

// Which tool reads the pair: the two differ in one message text.
enum class RecoverWerkzeug { BahnDaten, Modell };

// Reads the pair with the recovery tools' rules: the common file is opened, only its HeaderOVLVersion is tested
// (it must be 1), its reference list and loader table must hold no more than ovl::SpielKopflisteHoechstens entries,
// its block counts must stay below 251, every block must lie inside the file (else it ends too early, "... ends too
// early. Probably a damaged file? Stopped."), and its first block of file type 0, where a string table stands, must
// not be larger than ovl::OvlStringtabelleHoechstgroesse; then the unique file is opened and checked the same way,
// and the blocks of both together must stay within ovl::PaaradressraumHoechstgroesse (beyond it the file that
// crosses the bound gets its "cannot be opened" message); the name directories of both together, and the unique
// file's Symbolliste, must hold no more than ovl::OvlNamenHoechstens entries, and for the model recovery, which walks
// it, each file's StructureDirectory no more than ovl::OvlStrukturverzeichnisHoechstens, counted from their blocks'
// sizes. A file past one of these bounds that holds what it claims is refused in words of that bound
// (RecoverGrenzMeldung). Only then the help file is created and the blocks of both files are copied into it, the
// common file's first.
// Relocations, extra data and trailers are not read. On a refusal the tool's message is shown and false
// returned; a help file made before a later failure stays where it was made. The temp folder must exist already.
bool RecoverPaarLesen(plattform::Ui& ui, RecoverWerkzeug werkzeug, const RecoverNamen& namen,
                      const std::string& hilfsdateiPfad, OvlBlockMap& map);

// "Error! The help file '<path>' cannot be read. Stopped."
std::string RecoverLesefehler(const std::string& hilfsdateiPfad);

// The message for a damaged file of the pair (the unique file's with `unique`): one whose header or blocks reach
// past its end: "Error! <file> ends too early. Probably a damaged file? Stopped."
std::string RecoverBeschaedigtMeldung(const std::string& basis, bool unique);

// What a file of the pair claims past a bound of ovl/OvlGrenzen.h while it holds it (it does not end too early): a
// longer reference list or loader table, a larger string table, more structure names (both files' name directories
// together), Symbols or StructureDirectory entries, or a longer name than the game's tools write.
enum class RecoverGrenze { Kopfliste, Stringtabelle, Namen, Symbole, Strukturverzeichnis, Name };

// "Error! <file> claims <what> than the game's tools write (at most <bound>). Stopped." for `grenze`, e.g. "Error!
// Pack.common.ovl claims a name longer than the game's tools write (at most 4096 characters). Stopped." (the unique
// file's name with `unique`).
std::string RecoverGrenzMeldung(const std::string& basis, bool unique, RecoverGrenze grenze);

// "Error! <file> names some data twice. Probably a damaged file? Stopped.": the pair is damaged, as no writer lets
// two records name the same bytes (the unique file's name with `unique`).
std::string RecoverZweimalMeldung(const std::string& basis, bool unique);

// "Error! The files recovered from <base>.common.ovl would pass what the recovery may write for this pair (32 times
// the pair's bytes and 4 MiB). Stopped.", the figures those of ovl::RecoverAusgabeBudget.
std::string RecoverBudgetMeldung(const std::string& basis);

// Shows why a list of names of the pair was not read, or why the model recovery's check refused the pair, and
// gives false; true when it was read. RecoverLesefehler for HilfsdateiFehler; for NameZuLang RecoverGrenzMeldung
// (RecoverGrenze::Name) of the file that holds the entry; for ZweimalBenannt RecoverZweimalMeldung of that file; for
// Dateiende RecoverBeschaedigtMeldung of that file; for Ausgabebudget RecoverBudgetMeldung.
bool RecoverListeGelesen(plattform::Ui& ui, const RecoverNamen& namen, const OvlBlockMap& map,
                         const std::string& hilfsdateiPfad, const OvlListenStatus& status);

// The pair address space as the help file holds it, read once into memory.
class Adressraum {
 public:
  explicit Adressraum(std::string bytes) : bytes_(std::move(bytes)) {}
  std::uint64_t Groesse() const { return bytes_.size(); }

  // Little-endian words at a pair address; 0 when they do not lie wholly inside the space.
  std::uint32_t U32(std::uint64_t adresse) const;
  std::uint16_t U16(std::uint64_t adresse) const;
  float F32(std::uint64_t adresse) const;
  // `anzahl` bytes from `adresse`; empty when they do not lie wholly inside the space.
  std::string_view Bytes(std::uint64_t adresse, std::uint64_t anzahl) const;
  // The bytes from `adresse` up to the next zero byte (or the end of the space) read as a name: empty outside
  // the space, nullopt for one longer than ovl::OvlStrukturnameHoechstlaenge, which is no name; no more of it than
  // that is looked at.
  std::optional<std::string_view> Name(std::uint64_t adresse) const;
  // How many of `anzahl` records of `groesse` bytes from `adresse` lie wholly inside the space.
  std::uint64_t Passend(std::uint64_t adresse, std::uint64_t anzahl, std::uint64_t groesse) const;

 private:
  std::string bytes_;
};

// The symbol table by field address: the name of the last Symbol that names each field, a view into the symbol
// table's texts (valid while the table it was made from lives).
using SymbolFelder = std::unordered_map<std::uint32_t, std::string_view>;
SymbolFelder SymbolFelderAus(const OvlSymboltabelle& tabelle);

// A structure name less its last four characters (":" and the tag); empty for a shorter name.
std::string OhneTag(std::string_view name);

// Whether a name taken from a pair may become the name of a file in the output folder: it must not leave the
// folder (no "\", "/" or ":", not "." or "..").
bool SichererDateiname(const std::string& name);

// Whether a file name (Windows-1252) fits the file system's limit of 255 bytes for one name once it is turned
// into the native (UTF-8) form.
bool DateinameNichtZuLang(const std::string& dateiname);

// A text of the pair (Windows-1252) as XML character data for a UTF-8 file: converted to UTF-8, with & < > " '
// written as entities, tab, line feed and carriage return as character references (so an attribute keeps
// them), and the other control characters, which XML 1.0 cannot carry at all, as U+FFFD.
std::string XmlText(std::string_view cp1252);

}  // namespace tools
