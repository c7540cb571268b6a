#pragma once
// The RideTrain structure of the car pair: the one 188-byte record right behind the RideCars, referring to
// the RideCar of every used car slot.
#include <cstdint>
#include <string>

#include "cars/WagenDaten.h"
#include "ovl/OvlArbeitsbereich.h"

namespace cars {

inline constexpr std::int32_t RideTrainGroesse = 188;

// True when the preferred station type is written as a reference: not empty and none of the words that mean
// "none" (compared exactly).
bool StationstypGesetzt(const std::string& prioritaetStationstyp);

// Writes the RideTrain. False when the workspace stopped.
bool RideTrainSchreiben(ovl::OvlArbeitsbereich& ws, const WagenDaten& wagen);

}  // namespace cars
