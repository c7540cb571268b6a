#pragma once
// The numbered messages of the coaster data file.
#include <span>

#include "shell/Meldungen.h"

namespace coaster {

// 131: the main track type breaks the track type rule; 132: an extra track type breaks it;
// 102: the coaster data file could not be written (nothing of the old file is lost).
std::span<const shell::Meldungstext> BahnMeldungen();

}  // namespace coaster
