#pragma once
// Recovery of a lost coaster data file from a ride's OVL pair that the coaster builder made: the pair's one
// TrackedRide structure is read back field by field into the coaster record, and the coaster writer writes
// "QBV_BahnDaten_" + name + ".txt" beside the chosen pair.
#include <cstdint>
#include <string>

#include "coaster/BahnDaten.h"
#include "shell/Main.h"
#include "tools/RecoverPaar.h"

namespace tools {

class TForm5;

// What the structure does not carry is left in the record as it was (the rating rows, the reliability
// decrease, `Unknowns`, list places beyond the counts read).
//
// Reads the TrackedRide at `adresse` of the pair address space into `bahn`: the base layout (first word not -1)
// or the add-on layout with its two further records, the lists, the fixed values of the base layout and the
// speed unit m/s. Counts beyond the record's lists are cut to what they hold (0..5000 names, 0..10 extra track
// types).
void TrackedRideLesen(const Adressraum& raum, const OvlStringtexte& texte, const SymbolFelder& symbole,
                      std::uint32_t adresse, coaster::BahnDaten& bahn);

// The preview cost in hundredths from the two cost words (the builder stores 4/3 of it and 1).
std::int32_t KostenvorschauAus(std::uint32_t a, std::uint32_t b);

// A track type text cut to its part after the last "/" or "\".
std::string TrackTypAusPfad(const std::string& text);

// Click handler of RecoverBahnDatenButton.
void RecoverBahnDatenButtonClick(TForm5& form5, shell::TForm1& form1, coaster::BahnDaten& bahn);

}  // namespace tools
