#pragma once
// The flat-ride record: what a flat-ride data file ("CFR_Daten_*.txt") gives beside the values it shares with
// the coaster record (nine ride values and the rating rows Basis, Rundenanzahl and SzenerieMax) and with the
// track data (the three default recolour numbers and the global support type). One instance lives for the
// whole run (the application object owns it); the flat-ride reader fills it on every successful read, the
// writer, the builder and the installer only read it.
//
// A new record holds 0 in every number and "" in every text; the comment after a field gives the value a
// read leaves when the file lacks its key.
#include <cstdint>
#include <string>

namespace flatride {

struct CFRDaten {
  std::int32_t Kategorie = 0;            // 4; category number of the ride
  std::int32_t ThemeType = 0;            // 0; the value of the ride's "StyleIndex:int" entry
  std::int32_t CFRPeepSitzposition = 0;  // 11; seating position of the riders
  std::int32_t KachelanzahlX = 0;        // 3; footprint in squares along X
  std::int32_t KachelanzahlY = 0;        // 3; footprint in squares along Y
  // The name part of the data file's name: the base name of the model pair (".common.ovl", ".unique.ovl")
  // in the data file's folder.
  std::string CFRModellName;
  // "CFR_" + the name part, "CFR_Unbenannt" when it is empty: the output folder, the built objects and the
  // installed folder are named after it, and the writer names the file after it from its fifth character on.
  std::string CFRObjektName;
  std::string CFRName;         // "CFR Unbenannt"; the name the game shows (may hold blanks)
  std::string CFRDescription;  // "CFR Description"; may hold blanks
  std::string CFRIcon;         // "CFR"; the icon source, interpreted by the builder

  bool operator==(const CFRDaten&) const = default;
};

}  // namespace flatride
