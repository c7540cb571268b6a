#pragma once
// Files-And-Lines removal: walks the game folder, reads every .ovl file to the end of its regular contents and
// cuts off the Files-And-Lines appendix that many files carry after it. A fixed list of game files and the
// Style pair of folders ending in "Vanilla" are never touched; a file is only ever cut, and only after the
// whole walk through it passed.
#include <cstdint>
#include <string>

#include "shell/Main.h"

namespace tools {

class TForm5;

// Click handler of FilesAndLinesButton: the "Warning" question, the game-folder check, the walk over RCT3Pfad
// and the total "Total Files-And-Lines removed: n".
void FilesAndLinesButtonClick(TForm5& form5, shell::TForm1& form1);

// One walk step on `ordner` (without trailing separator): the number of files cut in it and in its
// subfolders, or 0 when a file of the folder stopped it. Its messages about single files go through one
// Meldungsbremse for the whole walk: the first few of each kind are shown, and one box per kind at its end counts
// the rest of that kind. A "Stopped." message, which leaves the rest of its folder undone, is always shown.
std::uint64_t FilesAndLinesSub(shell::TForm1& form1, const std::string& ordner);

// True for the game files that are never cut (exact, case-sensitive names).
bool FilesAndLinesAusgenommen(const std::string& name);

}  // namespace tools
