#pragma once
// The messages of the track pair's own steps (the spline copy); the model reading's messages are in
// ModellMeldungen.h.
#include <span>

#include "shell/Meldungen.h"

namespace track {

// 955: a spline has more points than its bound.
std::span<const shell::Meldungstext> SchienenOVLMeldungstabelle();

}  // namespace track
