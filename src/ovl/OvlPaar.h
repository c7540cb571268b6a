#pragma once
// The steps that turn a finished workspace into an OVL pair: closing the slot files, the pointer fix-up, the
// sort of the name directories and the assembly of the common and the unique file. Every builder runs them in
// this order after its last structure (or all at once through OvlPaarFertigstellen).
//
// Each step returns true on success. A slot or output file that cannot be opened, read or written stops with
// message 937 (slot file) or 938 (output file) and false, with every file closed; the workspace is then
// `Abgebrochen`. A workspace that is already `Abgebrochen` makes every step return false at once.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ovl/OvlArbeitsbereich.h"

namespace ovl {

// One entry of the loader table, the same for both files of a pair; its position is the loader index.
struct OvlLoader {
  std::string Loaderart;    // "FGDK" or "RCT3"
  std::string Strukturtyp;  // "TrackedRide", "Spline", ...
  std::uint32_t Typwert = 1;
  std::string Tag;          // "trr", "spl", ...
};

// What differs per builder.
struct OvlPaarBeschreibung {
  std::string CommonPfad;               // full path of the .common.ovl
  std::string UniquePfad;               // full path of the .unique.ovl
  std::vector<OvlLoader> Loader;
  std::vector<std::string> Referenzen;  // the unique file's reference list (the common file has none)
  bool Extradaten = false;              // the common file ends with TempOrdner\_IconExtradaten.ovl's record
  bool Trailer = false;                 // the unique file ends with the 20-byte trailer
};

// The coaster pair's loader table: Flic 0, GUISkinItem 1, Spline 2, Texture 3, TrackedRide 4 (125 bytes).
std::vector<OvlLoader> BahnLoaderTabelle();
// The reference of a pair that uses an icon of the game.
inline constexpr const char* RideIconsReferenz = "../../../RideIcons/RideIcons";
// TempOrdner + "\_IconExtradaten.ovl".
std::string IconExtradatenPfad(const std::string& tempOrdner);

// The loader table bytes as both files carry them (without the count word).
std::string LoaderTabelleBytes(const std::vector<OvlLoader>& loader);

// Pair address of the first byte of each slot: SlotBasis[1] = 0, SlotBasis[k] = SlotBasis[k-1] + size of k-1.
std::array<std::uint32_t, 10> SlotBasis(const OvlArbeitsbereich& ws);

// Step 1: closes the nine slot files (message 937 when a buffered write failed).
bool SlotDateienSchliessen(OvlArbeitsbereich& ws);

// Step 2: replaces every recorded placeholder by the pair address of its pointer's target. The slot files must
// be closed.
bool PointerAufloesung(OvlArbeitsbereich& ws);

// Step 3: sorts the common and then the unique name directory by name (letters folded to upper case, bytes
// compared unsigned, equal names keep their order) and moves the name-entry pointers of the structure
// directories along, 12 per position. Takes the file paths of slots 1, 3, 4, 6 and 7.
bool BubbleSortStrukturverzeichnis(OvlArbeitsbereich& ws, const std::string& slot1, const std::string& slot3,
                                   const std::string& slot4, const std::string& slot6, const std::string& slot7);

// The name order of the sort: true when a sorts strictly after b.
bool NameGroesser(const std::string& a, const std::string& b);

// Step 4: writes the common file from slots 1 to 5 and the unique file from slots 6 to 9. Each file is written
// to "<file>.tmp" in its folder and both are renamed over their targets (unique first, common last) only when
// both are complete; a read-only target stops with 938 before anything is written; a failure before the renames
// leaves an existing pair untouched. The trailer takes SpracheEnglisch and AddOns from the workspace's options.
bool OvlPaarSchreiben(OvlArbeitsbereich& ws, const OvlPaarBeschreibung& paar);

// Steps 1 to 4 in order.
bool OvlPaarFertigstellen(OvlArbeitsbereich& ws, const OvlPaarBeschreibung& paar);

}  // namespace ovl
