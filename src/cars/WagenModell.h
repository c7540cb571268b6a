#pragma once
// The takeover of one car model pair into the car build: the pair (name + ".common.ovl" / ".unique.ovl" in the
// car data file's folder) is read through the help file, checked and its structures are written anew into the
// open OVL workspace.
//
// It is the model takeover engine of the track builder (modell/ModellUebernahme.h, modell/Uebernahme.h) run with
// the car's limits record and the car's form: a block bound of 50, the six spellings of a shared-texture
// reference (the flag is per car slot, not per model), the car's checks and message numbers (171 to 198), the
// face limit of 2500 to 3000 per BoneShape, textures up to 512 pixels wide and 524288 pixels per model, and the
// car pair's loader indexes. The car's order of structures and blocks:
// - slot 9 (current block): the visual, then every BoneShape; slot 5 (current block): the BoneShapes' bones,
//   matrices, vertices and indices;
// - a new slot 5 block: the BoneAnims (all but "AnimationTemplate:ban");
// - a new slot 5 block: the FlexiTextures (each with a new slot 2 block for its planes);
// - a new slot 5 block: the splines; it stays the current block, so the next model's BoneShape data follow.
// The car build opens one new block in slots 9 and 5 before the first model.
#include <cstdint>
#include <span>
#include <string>

#include "ovl/OvlArbeitsbereich.h"
#include "shell/Meldungen.h"
#include "modell/ModellUebernahme.h"
#include "modell/Uebernahme.h"

namespace shell {
class TForm1;
}

namespace cars {

// Takes over the model `modellname` named for car slot `slot` (1..6). The folders (WagenDatenOrdner,
// TempOrdner) and the language come from the form's options. `sharedTextureReferenz` is the slot's shared-texture
// flag: the caller sets it to 0 when the slot's models begin; a model whose unique file names a shared texture
// pair sets it to 1. The model counts in the build's `bau`, which all models of the car share. True when the
// build may go on; false after the stop's message, with every file the takeover opened closed (the caller then
// closes the slot files and returns 0).
bool WagenModellUebernehmen(shell::TForm1& form, ovl::OvlArbeitsbereich& ws, modell::Baubudget& bau, int slot,
                            const std::string& modellname, std::int32_t& sharedTextureReferenz);
// The same for one model taken over as a build of its own (with a budget of its own, no data file counted).
bool WagenModellUebernehmen(shell::TForm1& form, ovl::OvlArbeitsbereich& ws, int slot,
                            const std::string& modellname, std::int32_t& sharedTextureReferenz);

// The car's limits record and form of the takeover engine.
const modell::ModellGrenzen& WagenModellGrenzen();
const modell::UebernahmeForm& WagenUebernahmeForm();

// The messages of the car model takeover (texts with the engine's markers <N>, <Position>, <Name>, <F>, <L>,
// <Faktor>): 171 to 196 of the reading, checks and shapes, 951 to 954 of the limits, 197 (a pointer or count of the
// model leads outside its data, names data named already, or the build would pass its output budget: a text for
// each modell::Modellbefund) and 198 (a field the game fills has no Symbol entry).
std::span<const shell::Meldungstext> WagenModellMeldungen();

// The structures of a model that has been read and checked (through modell::ModellpaarLesen with
// WagenModellGrenzen), in the car's order and blocks (see above). False after a message or a workspace stop.
bool WagenModellStrukturenUebernehmen(modell::ModellKontext& k);

// Every ":spl" structure of the model, in name-list order, into the current block of slot 5 with its entries in
// the common directories (loader index 5); two zero bytes after a spline that ends off a 4-byte boundary. A
// spline whose counts or pointers reach outside the model, or that has no segment count (node count and C add up
// to 0), stops with 197, and so does one whose record another spline entry names or that would give more bytes of
// splines than the model holds (ovl::SplineEntnahme), before its record is copied.
bool WagenSplinePass(modell::ModellKontext& k);

}  // namespace cars
