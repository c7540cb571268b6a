#pragma once
// The track pair's second pass: one TrackSection per track section in the unique file, carrying the section's
// values and tying its SceneryItem ("<N>:sid") and its splines ("<N>SplineL:spl", ...) together by symbol
// references. Rides find the section by its name "<N>:tks".
#include <cstdint>
#include <string>
#include <vector>

#include "coaster/BahnDaten.h"
#include "ovl/BahnStrukturbild.h"
#include "ovl/OvlArbeitsbereich.h"
#include "track/SchienenDaten.h"

namespace track {

inline constexpr std::uint32_t TrackSectionLoaderIndex = 1;
inline constexpr std::uint32_t TrackSectionGroesse = 228;

// The curvature of the mirrored section: 1..3 and 4..6 swap (left and right), every other value stays.
std::int32_t GespiegelteKruemmung(std::int32_t kruemmung);

// The 228 bytes of section u's TrackSection.
ovl::Strukturbild TrackSectionBild(const SchienenDaten& schienen, const std::string& abschnittsname, std::int32_t u);

// The splines section u's TrackSection refers to, each once: "<N>SplineL:spl", "<N>SplineR:spl" and, with
// water splines, "<N>WaterSplineL:spl", "<N>WaterSplineR:spl". The game resolves them in the track pair, which
// holds exactly the splines of the section's model pair.
std::vector<std::string> TrackSectionSplines(const SchienenDaten& schienen, const std::string& abschnittsname,
                                             std::int32_t u);

// Number of symbol references of section u's TrackSection: 5, or 7 with water splines.
std::uint32_t TrackSectionSymbolanzahl(const SchienenDaten& schienen, std::int32_t u);

// Opens block 2 of slots 9 and 5 (slot 5's stays empty for the splines) and writes, for every section in list
// order, the TrackSection's name and directory entries, its record and its symbol count. False when the
// workspace stopped (its message is shown).
bool TrackSectionsSchreiben(ovl::OvlArbeitsbereich& ws, const SchienenDaten& schienen, const coaster::BahnDaten& bahn);

}  // namespace track
