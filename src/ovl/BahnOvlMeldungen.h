#pragma once
// The ride builder's own messages beside the subsystem's table (OvlMeldungen.h): the refused internal name,
// the output folder that cannot be made, a damaged spline of the PeepPathSpline pair and a spline asked for so
// often that its copies would pass what the build may write. Every other number the builder shows comes from the
// subsystem's table.
#include <cstdint>
#include <span>
#include <string>

#include "ovl/OvlMeldungen.h"
#include "platform/Ui.h"
#include "shell/Meldungen.h"

namespace ovl {

std::span<const shell::Meldungstext> BahnOvlMeldungstabelle();

// The text of `nummer` with its markers filled in: from the builder's own table when it holds the number,
// else from the subsystem's.
std::string BahnOvlMeldungText(int nummer, std::int32_t spracheEnglisch, const Meldungseinsaetze& einsaetze = {});
void BahnOvlMeldungZeigen(plattform::Ui& ui, std::int32_t spracheEnglisch, int nummer,
                          const Meldungseinsaetze& einsaetze = {});

}  // namespace ovl
