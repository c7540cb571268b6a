#pragma once
// The game's definition of a tracked ride (structure "<BahnInternName>:trr" in the unique file) in its two
// layouts: one 380-byte part for the game without add-ons, parts of 444, 68 and 68 bytes for the game with both
// add-ons. Behind it in the unique file stand the symbol lists of its track sections and peep-path splines;
// the car types, the lower-case section names and (add-ons) the track type references are lists in the first
// block of the common structure data, which the rating record follows.
#include <cstdint>
#include <optional>
#include <string>

#include "coaster/BahnDaten.h"
#include "ovl/BahnStrukturbild.h"

namespace ovl {

inline constexpr std::uint32_t TrackedRideGroesseOhneAddOns = 380;
inline constexpr std::uint32_t TrackedRideTeilA = 444;
inline constexpr std::uint32_t TrackedRideTeilB = 68;
inline constexpr std::uint32_t TrackedRideTeilC = 68;

// The reference path of a track type, or nullopt when the name does not start with "Track" (the build stops).
std::optional<std::string> TrackTypReferenz(const std::string& trackTyp);

// `BahnIcon` names one of the builder's own icon sources (exact, case-sensitive comparison).
bool EigenesIcon(const std::string& bahnIcon);
// The GUISkinItem the ride shows: "StyleIcon:gsi" for an own icon, else the game's icon `BahnIcon` + ":gsi".
std::string IconSymbol(const std::string& bahnIcon);

struct TrackedRideBild {
  Strukturbild unique;  // the TrackedRide with its symbol lists, from offset `basis9` of slot 9
  Strukturbild common;  // the lists of the common file, from offset `basis5` of slot 5
  std::int32_t bewertungOffset = 0;  // slot-5 offset of the rating record, right after the lists
  bool peepLoop = false;             // `PeepLoopSplineName` is not empty
  // The message that stops the build (468, 469), 0 when none; the picture holding it ends at the stop.
  int abbruchMeldung = 0;
};

// The layout selected by `addOns` (1: with both add-ons, otherwise without), with the structure at offset
// `basis9` of slot 9 and the lists at offset `basis5` of slot 5.
TrackedRideBild TrackedRideErstellen(const coaster::BahnDaten& bahn, std::int32_t addOns, std::int32_t basis9,
                                     std::int32_t basis5);

}  // namespace ovl
