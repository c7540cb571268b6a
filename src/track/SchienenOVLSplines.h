#pragma once
// The track pair's third pass: every Spline structure of every section's model pair, read again from the model
// pair through the model reading and copied into block 2 of the common structure data, with its name and
// directory entries in the common file.
#include <cstdint>
#include <string>

#include "coaster/BahnDaten.h"
#include "ovl/OvlArbeitsbereich.h"
#include "platform/Ui.h"

namespace track {

inline constexpr std::uint32_t SplineLoaderIndexSchienen = 2;

// True when a spline of `punkte` points has more points than its bound allows: only splines of more than four
// points are tested; the bound is the float truncated toward zero and taken as an unsigned 32-bit number (so
// -1.5 gives 4294967295 and never refuses). A bound that is not a number or beyond the 64-bit range refuses.
bool SplineZuvielePunkte(std::uint32_t punkte, float grenze);

// Reads the model pair <N>.common.ovl / <N>.unique.ovl of every section from `datenOrdner` (ending in a
// separator) into the help file of ws.TempOrdner and copies each of its splines in name-list order. False after
// one message (the reading's 331, 332, 333, 334, 336, 337, 354, 355, 374, 937, 939; 364 for a spline that
// reaches beyond the model; 955) or when the workspace stopped.
bool SchienenSplinesSchreiben(plattform::Ui& ui, std::int32_t spracheEnglisch, ovl::OvlArbeitsbereich& ws,
                              const coaster::BahnDaten& bahn, const std::string& datenOrdner);

}  // namespace track
