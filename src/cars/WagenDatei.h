#pragma once
// Reading and writing car data files ("QBV_WagenDaten_*.txt") into and from the car record.
#include <cstdint>
#include <string>
#include <string_view>

#include "cars/WagenDaten.h"

namespace shell {
class TForm1;
}
namespace shell {
struct GemeinsameWerte;
}

namespace cars {

// The car read button's operation: open dialog, structure check, the internal name `WagenName`, the train
// keys, the keys of the six slots and the test of the part-A and part-B model names. Sets the shared
// ReferenzPfadAnzahl to 0 (a car set has no reference paths). 1 when the record was filled; 0 when the user
// cancelled or after a numbered message (161, 162, 163, 167, 935; 936 after the whole record was read).
std::int32_t QBVWagenDatenLesenAuslagerung(shell::TForm1& form, WagenDaten& wagen, shell::GemeinsameWerte& gemeinsam);

// The car write button's operation: writes `wagen` as WagenDatenOrdner + "QBV_WagenDaten_" + WagenName from
// its fifth character on + ".txt", German or English keys by the option SpracheEnglisch. Asks before replacing
// an existing file unless the option Ueberschreiben is set. 1 when the file was written; 0 when the user
// declined, when the name part is not A-Z, a-z, 0-9 only (message 935), or when the file could not be written
// (message 164; an existing file is then left as it was).
std::int32_t QBVWagenDatenSchreibenAuslagerung(shell::TForm1& form, const WagenDaten& wagen);

// The whole text the writer puts into the file: the German header, then the body with German keys
// (spracheEnglisch 0) or English keys (any other value).
std::string WagenDatenText(const WagenDaten& wagen, std::int32_t spracheEnglisch);

// The file name the writer uses for `wagenName`: "QBV_WagenDaten_" + its text from the fifth character on +
// ".txt".
std::string WagenDatenDateiname(std::string_view wagenName);

// The characters a part-A or part-B model name may hold: A-Z, a-z, 0-9, '-' and '.' (an empty name passes).
bool ModellnameZulaessig(std::string_view name);

}  // namespace cars
