#pragma once
// The track pair's first pass: one SceneryItem per track section in the unique file, each with a small common
// tile record and a symbol reference to the section's visual ("<N>:svd") in the section's "_data" pair.
#include <cstdint>
#include <string>

#include "coaster/BahnDaten.h"
#include "ovl/BahnStrukturbild.h"
#include "ovl/OvlArbeitsbereich.h"
#include "shell/GemeinsameWerte.h"
#include "track/SchienenDaten.h"

namespace track {

inline constexpr std::uint32_t SceneryItemLoaderIndex = 0;
// The record; the visual reference field follows it in the same block.
inline constexpr std::uint32_t SceneryItemGroesse = 212;
inline constexpr std::uint32_t SceneryItemSchritt = SceneryItemGroesse + 4;
inline constexpr std::uint32_t SceneryItemKachelGroesse = 24;
// The scenery type of a section with a special icon, whatever the track data say.
inline constexpr std::int32_t SpezialSceneryType = 18;

// Where the installation puts the section's "_data" pair, relative to the game folder and without extension:
// "tracks\TrackedRides\" + SchienenOVLName + "\" + name + "_data".
std::string SceneryItemDatenpfad(const std::string& schienenOVLName, const std::string& abschnittsname);

// The 216 bytes of section u's SceneryItem (record and visual reference field) for a structure at offset
// `start` of slot 9, whose tile record goes to offset `kachel` of slot 5.
ovl::Strukturbild SceneryItemBild(const SchienenDaten& schienen, const shell::GemeinsameWerte& gemeinsam,
                                  const std::string& abschnittsname, std::int32_t u, std::int32_t start,
                                  std::int32_t kachel);

// The 24-byte tile record for offset `start` of slot 5: one tile entry whose list (one 0 entry) follows it.
ovl::Strukturbild SceneryItemKachelBild(std::int32_t start);

// Opens block 1 of slots 9 and 5 and writes, for every section in list order, the SceneryItem's name and
// directory entries, its record with the visual symbol, its symbol count and its tile record. False when the
// workspace stopped (its message is shown).
bool SceneryItemsSchreiben(ovl::OvlArbeitsbereich& ws, const SchienenDaten& schienen, const coaster::BahnDaten& bahn,
                           const shell::GemeinsameWerte& gemeinsam);

}  // namespace track
