#pragma once
// The rest of the Style pair after the AnimatedRide: the icon (own icon or a GUISkinItem of the game), the
// SceneryItem <CFRObjektName>:sid with its footprint squares and its reference to the model's visual, and the
// assembly of "Style.common.ovl" / "Style.unique.ovl" (five loaders, no references, no trailer; the common
// file ends with the icon image for an own icon).
#include <cstdint>
#include <string>
#include <vector>

#include "coaster/BahnDaten.h"
#include "flatride/CFRDaten.h"
#include "ovl/BahnStrukturbild.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlPaar.h"
#include "shell/GemeinsameWerte.h"

namespace flatride {

inline constexpr std::uint32_t SceneryItemLoaderIndex = 3;
inline constexpr std::uint32_t SceneryItemGroesse = 212;  // without its one-entry visual list

// AnimatedRide 0, Flic 1, GUISkinItem 2, SceneryItem 3, Texture 4: the same in both files whatever the icon.
std::vector<ovl::OvlLoader> StyleLoaderTabelle();

// The number of footprint squares, KachelanzahlX * KachelanzahlY; 0 when either is 0 or negative.
std::int64_t Kachelanzahl(const CFRDaten& cfr);

// The SceneryItem record at offset `start` of slot 9 (212 bytes and the visual symbol at 212), with the
// footprint table at offset `kacheln` of slot 5. Symbols: the icon, then <CFRObjektName>:svd.
ovl::Strukturbild SceneryItemBild(const CFRDaten& cfr, const coaster::BahnDaten& bahn,
                                  const shell::GemeinsameWerte& gemeinsam, std::int32_t start, std::int32_t kacheln);

// The footprint table at offset `start` of slot 5: `anzahl` entries of 20 bytes (entry p points to square word
// p), then `anzahl` zero words.
ovl::Strukturbild KachelTabelle(std::int64_t anzahl, std::int32_t start);

// Phase 10: the SceneryItem with its footprint (new blocks in slots 9 and 5). A footprint with more squares
// than a slot has room for relocations stops with message 931. False after a message.
bool SceneryItemSchreiben(ovl::OvlArbeitsbereich& ws, const CFRDaten& cfr, const coaster::BahnDaten& bahn,
                          const shell::GemeinsameWerte& gemeinsam);

// Phases 9 to 11 after the AnimatedRide: icon, SceneryItem, fix-up, sort and the Style pair at the two paths.
// `icondateiBenutzt` tells whether "_IconExtradaten.ovl" was (or may have been) written. False after a message.
bool StyleRestSchreiben(ovl::OvlArbeitsbereich& ws, const CFRDaten& cfr, const coaster::BahnDaten& bahn,
                        const shell::GemeinsameWerte& gemeinsam, const std::string& cfrDatenOrdner,
                        const std::string& commonPfad, const std::string& uniquePfad, bool& icondateiBenutzt);

}  // namespace flatride
