#pragma once
// The flat-ride build: from the flat-ride record and the ride's model pair it writes two pairs into the folder
// <CFRObjektName> beside the data file. Stage A writes the Style pair ("Style.common.ovl"/".unique.ovl": the
// AnimatedRide with its rating record, the "StyleIndex:int" entry, the icon and the SceneryItem); stage B (the
// model takeover, CFRModell.h) writes the model pair <CFRObjektName>.common.ovl/.unique.ovl. The Style pair
// names structures that only the model pair holds ("Loop:spl", the peep-path splines, the visual), so stage A
// first reads the model's common file to check those splines and to collect the peep-path names.
#include <cstdint>
#include <string>

#include "coaster/BahnDaten.h"
#include "flatride/CFRDaten.h"
#include "ovl/OvlArbeitsbereich.h"
#include "shell/Main.h"
#include "shell/GemeinsameWerte.h"

namespace flatride {

// The paths of one build, all derived from CFRDatenOrdner (ending with a separator) and the record.
struct FlatridePfade {
  std::string Ausgabeordner;  // CFRDatenOrdner + CFRObjektName
  std::string StyleCommon;    // Ausgabeordner + "\Style.common.ovl"
  std::string StyleUnique;    // Ausgabeordner + "\Style.unique.ovl"
  std::string ModellCommon;   // Ausgabeordner + "\" + CFRObjektName + ".common.ovl" (stage B's output)
  std::string ModellUnique;   // Ausgabeordner + "\" + CFRObjektName + ".unique.ovl"
  std::string Eingabemodell;  // CFRDatenOrdner + CFRModellName + ".common.ovl" (read in stage A)
};
FlatridePfade FlatridePfadeBilden(const std::string& cfrDatenOrdner, const CFRDaten& cfr);

// The whole build (both stages). 1 when both pairs were written; 0 after a numbered message, or without one when
// the user declined to overwrite. The caller (the build button) then disables the build button and enables the
// install button on 1. Overwrites the peep-path list of `bahn` with the model's peep-path spline names.
std::int32_t FlatrideOVLsErstellenAuslagerung(shell::TForm1& form, const CFRDaten& cfr, coaster::BahnDaten& bahn,
                                              const shell::GemeinsameWerte& gemeinsam, ovl::OvlArbeitsbereich& ws);

// The output folder and the overwrite question: true when the build may go on (folder made, or it exists and
// the user agreed or nothing would be overwritten). False after message 542, 543 (a link at the folder's name,
// refused before anything is made) or 935, or a declined question. `pfade` are those of CFRDatenOrdner.
bool FlatrideAusgabeordnerBereit(shell::TForm1& form, const CFRDaten& cfr, const FlatridePfade& pfade);

// Stage A alone, after the output folder is ready: temp folder, model read, spline list, Style pair, cleanup of
// the working files. 1 when the Style pair was written; 0 after a numbered message.
std::int32_t FlatrideStyleOVLErstellen(shell::TForm1& form, const CFRDaten& cfr, coaster::BahnDaten& bahn,
                                       const shell::GemeinsameWerte& gemeinsam, ovl::OvlArbeitsbereich& ws,
                                       const FlatridePfade& pfade);

}  // namespace flatride
