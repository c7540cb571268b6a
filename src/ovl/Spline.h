#pragma once
// The ride's Spline structures in the common file: the two default splines "carcar:spl" and
// "tracktrack:spl", and the peep-loop and peep-path splines copied from the PeepPathSpline pair that the
// modelling tool made beside the coaster data.
#include <cstdint>
#include <optional>
#include <string>

#include "coaster/BahnDaten.h"
#include "ovl/BahnStrukturbild.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlLeser.h"

namespace ovl {

inline constexpr std::uint32_t SplineLoaderIndex = 2;
inline constexpr std::uint32_t StandardsplineGroesse = 248;
inline constexpr std::uint32_t PeepSplineBlockGrenze = 50;

// The default spline's 248 bytes for a structure at offset `start` of slot 5.
Strukturbild Standardspline(std::int32_t start);

// Both default splines in a new block of slot 5 when the data name no special section A; false when the
// workspace stopped.
bool StandardsplinesSchreiben(OvlArbeitsbereich& ws, const coaster::BahnDaten& bahn);

// Number of peep splines the data ask for: the peep-path splines plus one for a named peep-loop spline.
std::int32_t PeepSplineanzahl(const coaster::BahnDaten& bahn);

// A spline of the read pair, taken from the help file at `datenzeiger` and laid out anew for offset `start` of
// slot 5 (its three pointers made for the ride's pair, every other value copied). nullopt when its counts or
// pointers reach beyond the help file.
std::optional<Strukturbild> GelesenerSpline(OvlLeseDatei& hilfsdatei, std::uint32_t datenzeiger, std::int32_t start);

// Reads the PeepPathSpline pair from `datenOrdner` (ending in a separator) through the help file, checks it and
// copies the wanted splines into a new block of slot 5. Does nothing when the data name no peep spline. False
// after a message (the pair cannot be read, holds the wrong splines or a damaged one, or the workspace
// stopped). `hilfsdateiBenutzt` tells whether the help file was (or may have been) written.
bool PeepSplinesSchreiben(OvlArbeitsbereich& ws, const coaster::BahnDaten& bahn, const std::string& datenOrdner,
                          bool& hilfsdateiBenutzt);

}  // namespace ovl
