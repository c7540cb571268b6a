#pragma once
// Recovery of a lost coaster data file from a ride's OVL pair that the coaster builder made: the pair's one
// TrackedRide structure is read back field by field into the coaster record, and the coaster writer writes
// "QBV_BahnDaten_" + name + ".txt" beside the chosen pair.
#include <cstdint>
#include <string>
#include <vector>

#include "coaster/BahnDaten.h"
#include "shell/Main.h"
#include "tools/RecoverPaar.h"

namespace tools {

class TForm5;

// What the structure does not carry is left in the record as it was (`Unknowns`, list places beyond the counts
// read, and rating rows whose criterion the ride's rating record does not hold).
//
// Reads the TrackedRide at `adresse` of the pair address space into `bahn`: the base layout (first word not -1)
// or the add-on layout with its two further records, the rating record the ride points to (rating rows and
// reliability decrease), the lists, the fixed values of the base layout and the speed unit m/s. Counts beyond
// the record's lists are cut to what they hold (0..5000 names, 0..10 extra track types), each with a note
// "Info: The ride's count of <what> (<n>) lies outside 0 to <max>. It is cut to <m>." added to `hinweise`.
// NameZuLang, with the car-type list's element, when a car type is named by a text longer than a structure name
// may be (ovl::OvlStrukturnameHoechstlaenge), which no writer makes: `bahn` then holds no usable record.
OvlListenStatus TrackedRideLesen(const Adressraum& raum, const OvlStringtexte& texte, const SymbolFelder& symbole,
                                 std::uint32_t adresse, coaster::BahnDaten& bahn,
                                 std::vector<std::string>* hinweise = nullptr);

// The preview cost in hundredths from the two cost words (the builder stores 4/3 of it and 1).
std::int32_t KostenvorschauAus(std::uint32_t a, std::uint32_t b);
// The same, but the hundredths the builder also stores unconverted (a signed word) are taken when A is what the
// builder makes of them (and B is 1), so the cost comes back exactly instead of one hundredth low, and a
// negative cost instead of a large positive one.
std::int32_t KostenvorschauAus(std::uint32_t a, std::uint32_t b, std::uint32_t unumgerechnet);

// The record value for a float32 of the pair: when the shortest decimal text that reads back as this float has
// at most three decimals, the value a data file's text of those digits gives (0.9f -> 0.9, which the writer
// writes "0.900"); otherwise the widened float, which the writer cuts after its third decimal.
double Dateiwert(float wert);

// A track type text cut to its part after the last "/" or "\".
std::string TrackTypAusPfad(const std::string& text);

// Click handler of RecoverBahnDatenButton.
void RecoverBahnDatenButtonClick(TForm5& form5, shell::TForm1& form1, coaster::BahnDaten& bahn);

}  // namespace tools
