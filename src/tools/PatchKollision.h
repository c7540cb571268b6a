#pragma once
// Collision and trash-can patch of the SceneryItem structures in the Style pairs under the game folder.
// Collision mode (1) shrinks every scenery item's footprint to one square and clears its square records;
// trash-can mode (2) sets bits 0 and 1 of every square record's flag word whose bit 0 is clear. Both overwrite
// single 32-bit words in place, and only words whose positions were checked to lie inside the structure's or
// the square area's block of the file.
#include <cstdint>
#include <string>

#include "shell/Main.h"

namespace tools {

class TForm5;

inline constexpr int ModusKollision = 1;
inline constexpr int ModusMuelleimer = 2;

// Click handlers of DeactivateCollisionButton (mode 1) and ImproveTrashCanButton (mode 2): the "Warning"
// question, the game-folder check, the walk over RCT3Pfad and the total.
void DeactivateCollisionButtonClick(TForm5& form5, shell::TForm1& form1);
void ImproveTrashCanButtonClick(TForm5& form5, shell::TForm1& form1);

// One walk step on `ordner` (without trailing separator) in mode 1 or 2: the number of changes in it and its
// subfolders, or 0 when a pair without declarations stopped it. Uses TempOrdner for the help file.
std::uint64_t CollisionAndTrashSub(shell::TForm1& form1, const std::string& ordner, int modus);

}  // namespace tools
