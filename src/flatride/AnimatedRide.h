#pragma once
// The first structures of the Style pair: the AnimatedRide <CFRObjektName>:anr that defines the flat ride for
// the game, the flat-ride rating record it points to (140 bytes in the common structure data, reached only
// through the AnimatedRide) and the plain-value entry "StyleIndex:int" that carries the theme type.
#include <cstdint>
#include <string>

#include "coaster/BahnDaten.h"
#include "flatride/CFRDaten.h"
#include "ovl/BahnStrukturbild.h"
#include "ovl/OvlArbeitsbereich.h"

namespace flatride {

inline constexpr std::uint32_t AnimatedRideLoaderIndex = 0;
inline constexpr std::uint32_t AnimatedRideGroesse = 100;  // without the path list
inline constexpr std::uint32_t FlatrideRatingRecordGroesse = 140;

// The icon's GUISkinItem as the Style pair names it: "StyleIcon:gsi" for an own icon, else CFRIcon + ":gsi".
std::string FlatrideIconSymbol(const std::string& cfrIcon);

// The AnimatedRide record at offset `start` of slot 9, followed by its PeepPathSplineAnzahl path symbols, with
// the rating record at offset `bewertung` of slot 5. Symbols in field order: icon, "Loop:spl", the
// SceneryItem, the peep-path splines. The caller keeps the count at most the list's capacity.
ovl::Strukturbild AnimatedRideBild(const CFRDaten& cfr, const coaster::BahnDaten& bahn, std::int32_t start,
                                   std::int32_t bewertung);

// The 140-byte rating record at offset `start` of slot 5: six pointers to its own sub-records, an end word, and
// the sub-records (kinds 12, 10, 8 for the rows Basis, Rundenanzahl and SzenerieMax, 11).
ovl::Strukturbild FlatrideRatingRecord(const coaster::BahnDaten& bahn, std::int32_t start);

// Writes the AnimatedRide (new blocks in slots 9 and 5, name and directory entries, record, rating record,
// symbol count 3 + n) and the "StyleIndex:int" entry into a freshly reset workspace. False when the workspace
// stopped (its message is shown).
bool AnimatedRideSchreiben(ovl::OvlArbeitsbereich& ws, const CFRDaten& cfr, const coaster::BahnDaten& bahn);

}  // namespace flatride
