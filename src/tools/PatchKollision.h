#pragma once
// Collision and trash-can patch of the SceneryItem structures in the Style pairs under the game folder.
// Collision mode (1) shrinks every scenery item's footprint to one square and clears its square records;
// trash-can mode (2) sets bits 0 and 1 of every square record's flag word whose bit 0 is clear. Both change
// single 32-bit words, and only words whose positions were checked to lie inside the structure's or the square
// area's block of the file; a changed file is written back all or nothing.
#include <cstdint>
#include <string>

#include "shell/Main.h"

namespace tools {

class TForm5;

inline constexpr int ModusKollision = 1;
inline constexpr int ModusMuelleimer = 2;

// How many files a run wrote back and how many it could not (each such file is reported by its path).
struct Patchzaehler {
  std::uint64_t Gepatcht = 0;
  std::uint64_t NichtGepatcht = 0;
};
// The line the total message ends with: "\r\nFiles patched: " + patched + ", files that could not be patched: " +
// failed + ".".
std::string PatchzaehlerText(const Patchzaehler& zaehler);

// Click handlers of DeactivateCollisionButton (mode 1) and ImproveTrashCanButton (mode 2): the "Warning"
// question, the game-folder check, the walk over RCT3Pfad and the total.
void DeactivateCollisionButtonClick(TForm5& form5, shell::TForm1& form1);
void ImproveTrashCanButtonClick(TForm5& form5, shell::TForm1& form1);

// One walk step on `ordner` (without trailing separator) in mode 1 or 2: the number of changes in it and its
// subfolders, or 0 when a pair without declarations stopped it. Uses TempOrdner for the help file. A pair is
// patched in memory and its changed files are written back whole, all of them or none (copies beside them,
// renamed over them once all are complete), so a failed write leaves the pair as it was; its changes are then
// not counted. A file is read whole only when it is no larger than its blocks, as many bytes again for their
// relocations and what ovl::OvlDateiHoechstgroesse leaves beside two pair address spaces; a larger one is reported
// as a file that cannot be opened. `zaehler`, when given, counts the files written and those that could not be.
// Each square record of a pair is walked once, however many items or name entries lead to its area: a record
// walked before would not change again, so the bytes are those that a walk of every item's whole area gives. The
// walk's messages about single pairs and items go through one Meldungsbremse: each once per pair, the first few of
// each kind shown, and one box per kind at the end of the walk counts the rest of that kind. The message of a pair
// without declarations, which leaves the rest of its folder undone, is always shown.
std::uint64_t CollisionAndTrashSub(shell::TForm1& form1, const std::string& ordner, int modus,
                                   Patchzaehler* zaehler = nullptr);

}  // namespace tools
