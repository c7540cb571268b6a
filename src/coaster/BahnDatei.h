#pragma once
// Reading and writing coaster data files ("QBV_BahnDaten_*.txt") into and from the coaster record.
#include <cstdint>
#include <string>
#include <string_view>

#include "coaster/BahnDaten.h"

namespace shell {
class TForm1;
}

namespace coaster {

// The read button's operation: open dialog, structure check, every key of the key table into `bahn`, the
// track type checks and, with the option AlphanumSort, the sort of the section names. 1 when the record was
// filled; 0 when the user cancelled or after a numbered message (what was read before the stop stays).
std::int32_t QBVBahnDatenLesenAuslagerung(shell::TForm1& form, BahnDaten& bahn);

// The write button's operation: writes `bahn` as BahnDatenOrdner + "QBV_BahnDaten_" + the name part of
// BahnInternName + ".txt" with German or English keys. Asks before replacing an existing file unless the
// option Ueberschreiben is set. 1 when the file was written; 0 when the user declined, when the name part is
// not A-Z, a-z, 0-9 only (message 935), or when the file could not be written (message 102; an existing file
// is then left as it was).
std::int32_t QBVBahnDatenSchreibenAuslagerung(shell::TForm1& form, const BahnDaten& bahn);

// The whole text the writer puts into the file: the header, then the key lines with German keys
// (spracheEnglisch 0) or English keys (any other value), the add-on block only when addOns is 1.
std::string BahnDatenText(const BahnDaten& bahn, std::int32_t spracheEnglisch, std::int32_t addOns);

// The file name the writer uses for `bahnInternName`: "QBV_BahnDaten_" + its text from the fifth character on
// + ".txt".
std::string BahnDatenDateiname(std::string_view bahnInternName);

// The shapes a track type name must have (main and extra track types).
bool TrackTypRegel(std::string_view name);

// Compares two section names byte by byte with a-z taken as A-Z and bytes as unsigned values; a name that
// ends first is the smaller. <0, 0, >0.
int AlphanumVergleich(std::string_view a, std::string_view b);

// Sorts places 1 .. TrackSectionAnzahl of TrackSectionName by the exchange sort of the AlphanumSort option
// (not stable: equal names may change their order through exchanges with third names).
void TrackSectionsSortieren(BahnDaten& bahn);

// A decimal as the reader gives it (at most three decimals) turned into whole hundredths, the further decimal
// dropped toward zero: 12.34 -> 1234, 16.075 -> 1607, -2.555 -> -255. Amounts beyond the 32-bit range are
// held at its bounds.
std::int32_t KostenAusDezimalwert(double wert);

}  // namespace coaster
