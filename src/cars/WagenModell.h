#pragma once
// The takeover of one car model pair into the car build: the pair (name + ".common.ovl" / ".unique.ovl" in the
// car data file's folder) is read through the help file, checked and its structures are written anew into the
// open OVL workspace.
#include <cstdint>
#include <string>

#include "ovl/OvlArbeitsbereich.h"

namespace shell {
class TForm1;
}

namespace cars {

// Takes over the model `modellname` named for car slot `slot` (1..6). The folders (WagenDatenOrdner,
// TempOrdner) and the language come from the form's options. `sharedTextureReferenz` is the slot's shared-texture
// flag: the caller sets it to 0 when the slot's models begin; a model whose unique file names a shared texture
// pair sets it to 1. True when the build may go on; false after the stop's message, with every file the
// takeover opened closed (the caller then closes the slot files and returns 0).
bool WagenModellUebernehmen(shell::TForm1& form, ovl::OvlArbeitsbereich& ws, int slot,
                            const std::string& modellname, std::int32_t& sharedTextureReferenz);

}  // namespace cars
