#pragma once
// The messages of the track build's own steps (the output folder, the spline copy); the model reading's messages
// are in ModellMeldungen.h.
#include <span>

#include "shell/Meldungen.h"

namespace track {

// 330: the output folder is a link or no folder; 955: a spline has more points than its bound.
std::span<const shell::Meldungstext> SchienenOVLMeldungstabelle();

}  // namespace track
