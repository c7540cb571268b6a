#pragma once
// The track pair's third pass: every Spline structure of every section's model pair, read again from the model
// pair through the model reading and copied into block 2 of the common structure data, with its name and
// directory entries in the common file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coaster/BahnDaten.h"
#include "ovl/OvlArbeitsbereich.h"
#include "platform/Ui.h"

namespace track {

inline constexpr std::uint32_t SplineLoaderIndexSchienen = 2;

// The names of the splines of section <N>'s model pair that the third pass copies (the ":spl" names of its name
// list, in list order), read through the reader core into the help file of `tempOrdner`; nothing when the pair
// cannot be read (the model takeover reports that when it comes to the section).
std::optional<std::vector<std::string>> AbschnittSplineNamen(const std::string& abschnitt,
                                                             const std::string& datenOrdner,
                                                             const std::string& tempOrdner);

// Reads the model pair <N>.common.ovl / <N>.unique.ovl of every section from `datenOrdner` (ending in a
// separator) into the help file of ws.TempOrdner and copies each of its splines in name-list order. False after
// one message (the reading's 331, 332, 333, 334, 336, 337, 354, 355, 374, 937, 939; 364 for a spline that
// reaches beyond the model; 955) or when the workspace stopped.
bool SchienenSplinesSchreiben(plattform::Ui& ui, std::int32_t spracheEnglisch, ovl::OvlArbeitsbereich& ws,
                              const coaster::BahnDaten& bahn, const std::string& datenOrdner);

}  // namespace track
