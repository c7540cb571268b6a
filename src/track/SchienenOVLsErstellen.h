#pragma once
// The track OVL builder: from the track data read last and the section models that "Importer" made, one "_data"
// pair per section (the model takeover) and the track pair with one SceneryItem, one TrackSection and the
// splines of every section, all in the output folder beside the track data file; then the shared texture
// pairs are copied beside them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coaster/BahnDaten.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlPaar.h"
#include "shell/GemeinsameWerte.h"
#include "track/SchienenDaten.h"

namespace shell {
class TForm1;
}

namespace track {

// The output folder: SchienenDatenOrdner (ending in a separator) + SchienenOVLName.
std::string Ausgabeordner(const std::string& schienenDatenOrdner, const SchienenDaten& schienen);

// The track pair's loader table: SceneryItem 0 (RCT3), TrackSection 1, Spline 2 (80 bytes).
std::vector<ovl::OvlLoader> SchienenLoaderTabelle();

// The unique file's reference to the track sound, "..\..\TrackSounds\" + TrackSound; none for a track without
// sound ("none", "kein", "keine", "keiner", case-sensitive).
std::optional<std::string> TrackSoundReferenz(const std::string& trackSound);

// The shared texture pairs copied from the data folder into the output folder, in this order.
inline constexpr const char* SchienenTexturdateien[] = {"Texture.common.ovl", "Texture.unique.ovl",
                                                        "Textures.common.ovl", "Textures.unique.ovl"};

// The second phase, after every section's "_data" pair is written: the track pair (overwrite question, the
// SceneryItem, TrackSection and spline passes, assembly), the removal of the working files and the texture
// copies. 1 when done, 0 after a message or a declined question (an existing track pair is then unchanged).
std::int32_t SchienenpaarErstellen(shell::TForm1& form, const SchienenDaten& schienen, const coaster::BahnDaten& bahn,
                                   const shell::GemeinsameWerte& gemeinsam, ovl::OvlArbeitsbereich& ws);

// The pointers the track pair will make: per section the SceneryItem and the TrackSection exactly as their
// passes write them, plus those of every spline in the section's model pair (read from `datenOrdner` through the
// help file of `tempOrdner`; a pair that cannot be read counts no splines).
std::int64_t SchienenpaarPointerBedarf(const SchienenDaten& schienen, const coaster::BahnDaten& bahn,
                                       const std::string& datenOrdner, const std::string& tempOrdner);

// The build button's operation. An output folder that is a link or no folder stops it with message 330 before
// anything is made or written; a track whose pair would need more pointers than the workspace holds stops with
// message 932 before the first "_data" pair is written, and so does, with message 956, a track whose section
// model lacks a spline its TrackSection refers to (the left and right spline, and the water splines with
// WaterSplineFlag 1; a pair that cannot be read is reported by the model takeover), and, with the spline pass's
// own message (364 or 955), a track whose section model holds a spline record that pass would refuse. 1 when
// every "_data" pair and the track pair are written, the working files removed and the texture pairs copied; 0
// when it stopped after a numbered message, or without one when the user declined an overwrite question. What
// was written before a stop stays; a pair is replaced only by its complete new version.
std::int32_t SchienenOVLsErstellenAuslagerung(shell::TForm1& form, const SchienenDaten& schienen,
                                              const coaster::BahnDaten& bahn, const shell::GemeinsameWerte& gemeinsam,
                                              ovl::OvlArbeitsbereich& ws);

}  // namespace track
