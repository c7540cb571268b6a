#pragma once
// The ride's rating record: 772 bytes in the common structure data that carry the rating coefficients. It has
// no name and no directory entry; the TrackedRide points at its first byte, and its 30 pointers all point into
// the record itself.
#include <array>
#include <cstdint>

#include "coaster/BahnDaten.h"
#include "ovl/BahnStrukturbild.h"

namespace ovl {

inline constexpr std::uint32_t BewertungsdatensatzGroesse = 772;

// The game's criterion number of each row of `Bewertung`, in row order.
inline constexpr std::array<std::uint32_t, coaster::BewertungZeilen> Bewertungskriterium{
    0, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 32, 34, 35};

// The record for the data of `bahn`, to stand at offset `start` of slot 5.
Strukturbild Bewertungsdatensatz(const coaster::BahnDaten& bahn, std::int32_t start);

}  // namespace ovl
