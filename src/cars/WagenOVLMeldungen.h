#pragma once
// The car builder's own messages: the car-name checks (201 to 204), the output folder that cannot be made
// (205) and the refused car-set name (935, the text of the data-file readers' name check). Every other number
// the builder shows comes from the OVL subsystem's table.
#include <cstdint>
#include <span>
#include <string>

#include "ovl/OvlMeldungen.h"
#include "platform/Ui.h"
#include "shell/Meldungen.h"

namespace cars {

std::span<const shell::Meldungstext> WagenOvlMeldungstabelle();

// The text of `nummer` with its markers filled in ("<N>", "<Ordner>", "<Name>").
std::string WagenOvlMeldungText(int nummer, std::int32_t spracheEnglisch, const ovl::Meldungseinsaetze& einsaetze = {});
void WagenOvlMeldungZeigen(plattform::Ui& ui, std::int32_t spracheEnglisch, int nummer,
                           const ovl::Meldungseinsaetze& einsaetze = {});

}  // namespace cars
