#pragma once
// The Style stage's look at the ride's model: the common file of the model pair is read as far as its name
// directory (blocks into the help file, string table, names), then "Loop:spl" must be among the names and the
// peep-path splines ("Path" ... ":spl") make the peep-path list of the coaster record.
#include <cstdint>
#include <string>
#include <string_view>

#include "coaster/BahnDaten.h"
#include "ovl/OvlLeser.h"
#include "platform/Ui.h"

namespace flatride {

inline constexpr std::uint32_t FlatrideModellBlockGrenze = 50;

// Reads the names of the common file's name directory in directory order (a name pointer that does not start
// a string gives an empty name), held with the file's string table. The file's blocks go into a help file in
// memory, which a status names `hilfsdateiPfad`. The status says which read failed: NichtGeoeffnet,
// VersionAbgelehnt, BlockanzahlUeberGrenze, LeereStringtabelle, Beschaedigt or HilfsdateiFehler; every file is
// closed on return.
ovl::OvlLeseStatus ModellNamenLesen(const std::string& commonPfad, const std::string& hilfsdateiPfad,
                                    ovl::OvlTextliste<std::string_view>& namen);

// True for a peep-path spline name: begins with "Path" and ends with ":spl" (exact case).
bool PeepPathSplineName(std::string_view name);

// The spline checks: 539 without "Loop:spl"; otherwise the peep-path list is rewritten (count 0 first, then the
// names in directory order), 541 when more names come than the list holds (5000 are kept), 540 when none.
// 0 when the list is filled.
int PeepPathListeFuellen(const ovl::OvlTextliste<std::string_view>& namen, coaster::BahnDaten& bahn);

// Phases 4 and 5 with their messages (511, 512, 515, 525 with the model name; 539, 540, 541; 937, 939).
// 1 when the list is filled, 0 after a message.
std::int32_t ModellSplinesPruefen(plattform::Ui& ui, std::int32_t spracheEnglisch, const std::string& commonPfad,
                                  const std::string& modellName, const std::string& tempOrdner,
                                  coaster::BahnDaten& bahn);

}  // namespace flatride
