#pragma once
// The structure takeovers of a model pair made by "Importer": SceneryItemVisual, StaticShape, BoneShape,
// BoneAnim and FlexiTexture are copied from the help file (the model pair's blocks, so that a pointer of the
// model is a byte position in it) into the OVL workspace, field by field. Counts and data keep their values,
// every pointer is made anew, every name declared anew and every reference to another structure made anew as a
// Symbol of the pair being built.
//
// One engine serves the track, car and flat-ride builders. Their limits and message numbers come from the
// builder's `ModellGrenzen` (ModellUebernahme.h, through `ModellKontext`); how they lay the structures out (loader
// indexes, rewritten fields, which animations are taken) from its `UebernahmeForm` below. The functions of one
// structure and the passes open no blocks (except each FlexiTexture's pixel block in slot 2): every builder
// places the structures in blocks of its own choosing and opens them itself. The track builder's steps
// (SceneryItemVisualUebernehmen(ModellKontext&) and the others declared in ModellUebernahme.h) open the blocks of
// the "_data" pair and run the passes with `SchienenUebernahmeForm()`.
//
// Every function returns true while the build may go on. On a stop it has shown one message (a limit of the
// game from `ModellGrenzen`; `MeldungBeschaedigt` when a count or pointer of the model leads outside the help
// file, in its words for a count that passes its row of ovl/OvlGrenzen.h while its list lies within the help file,
// for a pointer that names bytes the model's takeovers copy already (ModellKontext::Kopiert), for keys past the
// build's allowance and for a build that would pass its output budget (Baubudget);
// `MeldungSymbolFehlt` when the model's Symbolliste names no structure for a field; 937 when the help file cannot
// be opened) and returns false; the builder closes the slot files and returns 0. What was already written stays
// in the slot files. A fault of the workspace itself (its messages 931 to 937) also gives false.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ovl/OvlArbeitsbereich.h"
#include "modell/ModellUebernahme.h"

namespace modell {

// How a builder writes the structures it takes over.
struct UebernahmeForm {
  std::uint32_t VisualLoaderIndex = 4;
  std::uint32_t StaticShapeLoaderIndex = 3;
  std::uint32_t BoneShapeLoaderIndex = 1;
  std::uint32_t BoneAnimLoaderIndex = 0;
  std::uint32_t FlexiTextureLoaderIndex = 2;
  // true: each visual entry's shape kind is copied and must be 0 (StaticShape) or 3 (BoneShape), else
  // MeldungVisualOhneShape; false: every entry is written as kind 3, whatever the model holds.
  bool VisualArtKopieren = true;
  // The mesh record's fifth word `FuenftesWortAlt` is written as `FuenftesWortNeu`; equal values copy it.
  std::uint32_t FuenftesWortAlt = 12;
  std::uint32_t FuenftesWortNeu = 20;
  // Bounding box: false takes a coordinate as the new minimum when it is smaller (track); true when it is not
  // at least the minimum (car, flat ride), which differs only for a coordinate that is no number.
  bool MinimumWennNichtGroesserGleich = false;
  // Empty: every ":ban" structure but "AnimationTemplate:ban" is taken; else exactly the structures so named.
  std::vector<std::string> BoneAnimNamen;
};

// The track builder's form: loader indexes 4, 3, 1, 0, 2 of the "_data" pair, kinds copied, 12 written as 20.
const UebernahmeForm& SchienenUebernahmeForm();

// --- One structure, written at the current end of its slots. ---

// The visual into slot 9 with its directory entries in slots 6 and 7 and its Symbols; the name entry declares
// `neuerName` when given (the flat ride renames its visual), else the model's name.
bool SceneryItemVisualSchreiben(ModellKontext& k, const UebernahmeForm& form, const ModellNamenseintrag& eintrag,
                                const std::optional<std::string>& neuerName = std::nullopt);
// A StaticShape: record, mesh list and mesh records into slot 9, vertices and indices into slot 5.
bool StaticShapeSchreiben(ModellKontext& k, const UebernahmeForm& form, const ModellNamenseintrag& eintrag);
// A BoneShape: as a StaticShape, with its bone list and two matrix lists in slot 5 before its vertices.
bool BoneShapeSchreiben(ModellKontext& k, const UebernahmeForm& form, const ModellNamenseintrag& eintrag);
// A BoneAnim into slot 5 with its directory entries in slots 3 and 4, and the keyframe test per bone.
bool BoneAnimSchreiben(ModellKontext& k, const UebernahmeForm& form, const ModellNamenseintrag& eintrag);
// A FlexiTexture into slot 5 and a new block of slot 2 for its pixel planes; `budget` is the model's running
// texture budget.
bool FlexiTextureSchreiben(ModellKontext& k, const UebernahmeForm& form, const ModellNamenseintrag& eintrag,
                           std::uint64_t& budget);

// --- Passes: every structure of one kind in name-list order, at the current blocks. ---

// The first ":svd" structure of the list; true without writing anything when there is none.
bool SceneryItemVisualPass(ModellKontext& k, const UebernahmeForm& form,
                           const std::optional<std::string>& neuerName = std::nullopt);
bool StaticShapePass(ModellKontext& k, const UebernahmeForm& form);
bool BoneShapePass(ModellKontext& k, const UebernahmeForm& form);
bool BoneAnimPass(ModellKontext& k, const UebernahmeForm& form);
// Starts the texture budget at 0: it holds per model.
bool FlexiTexturePass(ModellKontext& k, const UebernahmeForm& form);

// The face limit of a shape whose bounding box spans these extents (before capping), per `ModellGrenzen`.
std::int64_t Flaechenlimit(const Flaechengrenze& grenze, float ex, float ey, float ez);

}  // namespace modell
