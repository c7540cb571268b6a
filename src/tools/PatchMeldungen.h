#pragma once
// The messages of the in-place patches for a file that the header walk refused. The three patches share the
// wording and differ only in the designation of the file and in the closing sentence.
#include <string>

#include "tools/ToolsOvl.h"

namespace tools {

// Closing sentences of the three patches.
inline constexpr const char* NachsatzFilesAndLines = "\r\nFiles-And-Lines cannot be removed.";
inline constexpr const char* NachsatzEinstellungen = "\r\nSettings cannot be modified.";
inline constexpr const char* NachsatzReflexionen = "\r\nReflections in this .ovl cannot be removed.";

// The message for the check `pruefung` (not Keine) that refused the file designated by `datei`:
// "Info: " + what failed + the designation in single quotes + the reason + `nachsatz`. The header version read
// (kopf.HeaderOVLVersion) chooses between "is not 0" and "is not 2". A file that ends inside its header gets
// "Info: Unexpected end of file '...'." with the same closing sentence; one whose reference list or loader table
// passes the tools' bound (Kopfliste) says that it is longer than the game's tools write.
std::string KopfMeldung(OvlPruefung pruefung, const OvlKopf& kopf, const std::string& datei,
                        const std::string& nachsatz);

}  // namespace tools
