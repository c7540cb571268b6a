#pragma once
// The flat ride's model pair: the second stage of the flat-ride build. The ride's model pair that "Importer"
// made (<Name>.common.ovl / <Name>.unique.ovl beside the data file) is read, checked and taken over into the
// flat ride's own pair CFR_<Name>.common.ovl / .unique.ovl in the output folder CFR_<Name>: its one visual
// (renamed CFR_<Name>:svd, the name the Style pair's SceneryItem refers to), its BoneShapes, the four ride
// animations, every FlexiTexture and the splines "Loop:spl" and "Path*:spl".
//
// The reading, the checks and the structure copies are those of the shared model takeover (track/
// ModellUebernahme.h, modell/Uebernahme.h), run with the flat ride's limits record and form; this file holds
// those two records, the flat ride's message table, the spline copy, the block layout and the assembly.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "coaster/BahnDaten.h"
#include "flatride/CFRDaten.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlGrenzen.h"
#include "ovl/OvlPaar.h"
#include "shell/Main.h"
#include "shell/Meldungen.h"
#include "modell/ModellUebernahme.h"
#include "modell/Uebernahme.h"

namespace flatride {

// Loader indexes of the model pair.
inline constexpr std::uint32_t CFRLoaderBoneAnim = 0;
inline constexpr std::uint32_t CFRLoaderBoneShape = 1;
inline constexpr std::uint32_t CFRLoaderFlexiTexture = 2;
inline constexpr std::uint32_t CFRLoaderVisual = 3;
inline constexpr std::uint32_t CFRLoaderSpline = 4;

// The messages of this stage: 511 to 516, 521 to 531, 533 to 537, 951 to 955 (markers as in
// modell/ModellMeldungen.h: <N> the model name, <Position>, <Name>, <F>, <L>, <Faktor>); 536 with a text for each
// modell::Modellbefund.
std::span<const shell::Meldungstext> CFRModellMeldungstabelle();

// The flat ride's limits: blocks up to 50 per file type, the six shared-texture references, the checks 521 to
// 533 in their order, 534 / 535 for a BoneShape without meshes / EffectBones, faces 12000 to 16000 by the
// shape's size, textures up to 512 wide within 524288 pixels (262144 after an alpha plane), 10 keys a second.
const modell::ModellGrenzen& CFRModellGrenzen();

// How the flat ride writes what it takes over: loader indexes above, every visual entry of kind 3, the mesh's
// fifth word copied, the box minimum taken when a coordinate is not at least it, the four ride animations.
const modell::UebernahmeForm& CFRUebernahmeForm();

// The loader table of the model pair: BoneAnim, BoneShape, FlexiTexture (FGDK), SceneryItemVisual, Spline (FGDK).
std::vector<ovl::OvlLoader> CFRModellLoaderTabelle();

// The splines that the model pair keeps: "Loop:spl" and every name beginning "Path" and ending ":spl".
bool CFRSplineGewaehlt(std::string_view name);

// Every chosen spline of the model, in name-list order, at the current end of slot 5 with its common directory
// entries (loader index 4). A spline record that reaches beyond the model stops with 536, then one of more than 4
// points with more points than twice its length with 955; a record another chosen entry took already, or one that
// would give more bytes of splines than the model holds, with 536. False after a message.
bool CFRSplinesUebernehmen(modell::ModellKontext& k);

// Stage B of FlatrideOVLsErstellenAuslagerung: fresh workspace (the temp folder is created), reading and
// checks of the model pair `CFRDatenOrdner` + `CFRModellName`, the takeover, the pair CFRObjektName +
// ".common.ovl" / ".unique.ovl" in the output folder `CFRDatenOrdner` + `CFRObjektName` (made by stage A),
// removal of the working files and the copies of the shared texture pairs. Stage A has left the peep-path list
// of `bahn` filled; the splines are chosen here by the same name test, so `bahn` is not read. 1 when the pair is
// written; 0 after one numbered message, with every file closed (the working files stay in the temp folder, an
// earlier pair in the output folder stays unchanged). `ausgabebudget` is the build's output budget
// (modell::Baubudget; tests pass a narrow one).
std::int32_t CFRModellOVLErstellen(shell::TForm1& form, const CFRDaten& cfr, const coaster::BahnDaten& bahn,
                                   ovl::OvlArbeitsbereich& ws,
                                   const ovl::Budgetzeile& ausgabebudget = ovl::BauAusgabeBudget);

}  // namespace flatride
