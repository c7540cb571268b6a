#pragma once
// Reading and writing flat-ride data files ("CFR_Daten_*.txt") into and from the flat-ride record and the
// values it shares with the coaster record and the track data.
#include <cstdint>
#include <string>
#include <string_view>

#include "coaster/BahnDaten.h"
#include "flatride/CFRDaten.h"
#include "shell/GemeinsameWerte.h"

namespace shell {
class TForm1;
}

namespace flatride {

// The read button's operation: open dialog, structure check, folder and names from the file name, every key
// group of the key table into `cfr`, `bahn` and `gemeinsam`, then the fields without a key. 1 when every field
// was set; 0 when the user cancelled or after a numbered message. After message 935 the folder and
// `CFRModellName` already hold the new file's; nothing else has changed.
std::int32_t CFRDatenLesenAuslagerung(shell::TForm1& form, CFRDaten& cfr, coaster::BahnDaten& bahn,
                                      shell::GemeinsameWerte& gemeinsam);

// The write button's operation: writes the record as CFRDatenOrdner + "CFR_Daten_" + CFRObjektName from its
// fifth character on + ".txt" with German or English keys. Asks before replacing an existing file unless the
// option Ueberschreiben is set. 1 when the file was written; 0 when the user declined, when the name part is
// not A-Z, a-z, 0-9 only (message 935), or when the file could not be written (message 505; an existing file
// is then left as it was). The records are not changed.
std::int32_t CFRDatenSchreibenAuslagerung(shell::TForm1& form, const CFRDaten& cfr, const coaster::BahnDaten& bahn,
                                          const shell::GemeinsameWerte& gemeinsam);

// The whole text the writer puts into the file: the header, then one line per key group, with German keys
// (spracheEnglisch 0) or English keys (any other value).
std::string CFRDatenText(const CFRDaten& cfr, const coaster::BahnDaten& bahn, const shell::GemeinsameWerte& gemeinsam,
                         std::int32_t spracheEnglisch);

// The file name the writer uses for `cfrObjektName`: "CFR_Daten_" + its text from the fifth character on +
// ".txt".
std::string CFRDatenDateiname(std::string_view cfrObjektName);

}  // namespace flatride
