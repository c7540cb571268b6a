#pragma once
// The Style stage's own messages: the model's splines (539, 540), a model with more peep-path splines than the
// list holds (541) and an output folder that cannot be made (542). Markers: <N> the model name, <Ordner> the
// folder. The model-read messages 511, 512, 515 and 525 are the model stage's (CFRModell.h), same texts.
#include <span>

#include "shell/Meldungen.h"

namespace flatride {

std::span<const shell::Meldungstext> FlatrideOVLMeldungstabelle();

}  // namespace flatride
