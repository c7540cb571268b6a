#pragma once
// The RideCar structures of the car pair: one 240-byte record per used car slot, in the unique data slot's
// current block, with its name and directory entries; a car with more than one seat gets its seat list in a
// block of its own in the common data slot.
#include <cstdint>
#include <string>

#include "cars/WagenDaten.h"
#include "ovl/OvlArbeitsbereich.h"

namespace cars {

inline constexpr std::int32_t RideCarGroesse = 240;
// Seat-list type of a car with more than one seat.
inline constexpr std::int32_t SeatListeTypAddOns = 35;
inline constexpr std::int32_t SeatListeTypOhneAddOns = 27;

// WagenName + the slot word ("QBV_HolzwagenFrontCar"): the RideCar's name string; + ":ric" its structure name.
std::string RideCarName(const std::string& wagenName, int p);

// The RideCar of slot p (the caller has checked that its part A is named). False when the workspace stopped.
bool RideCarSchreiben(ovl::OvlArbeitsbereich& ws, const WagenDaten& wagen, int p, std::int32_t addOns);

// The RideCars of every used slot, FrontCar to LinkCar.
bool RideCarsSchreiben(ovl::OvlArbeitsbereich& ws, const WagenDaten& wagen, std::int32_t addOns);

}  // namespace cars
