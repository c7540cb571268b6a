#pragma once
// Stage B of the flat-ride build: the takeover of the ride's model pair (CFRDatenOrdner + CFRModellName
// + ".common.ovl"/".unique.ovl") into the model pair CFRObjektName + ".common.ovl"/".unique.ovl" in the output
// folder CFRDatenOrdner + CFRObjektName, with the flat ride's checks and limits, and the copies of the shared
// texture pairs. Stage A (FlatrideOVLsErstellen.h) has made the output folder and the temp folder and left the
// peep-path list of `bahn` filled; this stage resets the workspace itself.
#include <cstdint>

#include "coaster/BahnDaten.h"
#include "flatride/CFRDaten.h"
#include "ovl/OvlArbeitsbereich.h"
#include "shell/Main.h"

namespace flatride {

// 1 when the model pair was written (and the working files removed), 0 after a numbered message. Every stop
// closes the files it holds open.
std::int32_t CFRModellOVLErstellen(shell::TForm1& form, const CFRDaten& cfr, const coaster::BahnDaten& bahn,
                                   ovl::OvlArbeitsbereich& ws);

}  // namespace flatride
