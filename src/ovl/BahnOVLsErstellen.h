#pragma once
// The build operation of the coaster kind: from the coaster record it writes the ride's OVL pair
// "<BahnInternName>.common.ovl" / ".unique.ovl" into the folder <BahnInternName> inside the data file's folder:
// the TrackedRide with its lists, the rating record, the default and peep splines, and the ride's own icon or a
// reference to an icon of the game.
#include <cstdint>
#include <optional>
#include <string>

#include "coaster/BahnDaten.h"
#include "ovl/OvlArbeitsbereich.h"
#include "shell/Main.h"

namespace ovl {

// 1 when both output files were written and the working files removed; 0 when the build stopped (after a
// message, or without one when the user declined to overwrite an existing pair).
std::int32_t BahnOVLsErstellenAuslagerung(shell::TForm1& form, const coaster::BahnDaten& bahn, OvlArbeitsbereich& ws);

// The name check of the internal name, which names the output folder and files: the part after its first
// four characters (after "QBV_") may hold only A-Z, a-z and 0-9, and the first four characters no path
// separator, drive colon or dot. nullopt when the name passes, else the text that message 935 quotes.
std::optional<std::string> BahnInternNameAbgelehnt(const std::string& bahnInternName);

}  // namespace ovl
