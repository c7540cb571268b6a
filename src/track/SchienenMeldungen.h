#pragma once
// The numbered messages of the track data file that the data-file services do not already give.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shell/Meldungen.h"

namespace track {

// 302: the track data file could not be written (nothing of the old file is lost); 323: no line opens a
// section; 924: a 5000th section line (the collectors' 924 about 5000 texts has another text).
std::span<const shell::Meldungstext> SchienenMeldungen();

// 320: the name part is shorter than four characters; quotes it.
std::string Meldung320Text(std::string_view namensteil, std::int32_t spracheEnglisch);
// 936: a section name holds a character other than A-Z, a-z, 0-9, '-', '.'; quotes the name.
// 930: a section name stands twice (letters compared without case, as the game's file names and name directory
// do); quotes it.
std::string Meldung930Text(std::string_view abschnittsname, std::int32_t spracheEnglisch);
// 940: the TrackSound, which becomes part of a reference into the game's folders, breaks the section-name rule
// or holds ".."; quotes it.
std::string Meldung940Text(std::string_view trackSound, std::int32_t spracheEnglisch);

}  // namespace track
