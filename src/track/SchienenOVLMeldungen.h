#pragma once
// The messages of the track build's own steps (the output folder, the spline check and copy); the model
// reading's messages are in ModellMeldungen.h. Markers as there: <N> (the section), <Spline> (a spline's
// structure name).
#include <span>

#include "shell/Meldungen.h"

namespace track {

// 330: the output folder is a link or no folder; 955: a spline has more points than its bound; 956: a section's
// model pair lacks a spline its TrackSection refers to.
std::span<const shell::Meldungstext> SchienenOVLMeldungstabelle();

}  // namespace track
