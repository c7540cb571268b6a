#pragma once
// The numbered messages of the flat-ride data file (those of its structure check and collectors are the
// data-file services' own).
#include <span>

#include "shell/Meldungen.h"

namespace flatride {

// 505: the flat-ride data file could not be written (nothing of the old file is lost).
std::span<const shell::Meldungstext> CFRMeldungen();

}  // namespace flatride
