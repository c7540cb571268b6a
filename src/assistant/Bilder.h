#pragma once
// The tool bar's images, drawn by the program itself: 24 x 24 pixels each.
#include "platform/Steuerelemente.h"

namespace assistant {

// Nine images; the tool bar uses 0 (build), 1 (new), 2 (save), 5 (open) and 8 (close).
plattform::ImageList ToolBarBilder();

}  // namespace assistant
