#pragma once
// Ride models (support/Ridemodell) whose BoneShapes name one bone list or matrix list, as no writer lays them out:
// taken, the list would become output once per shape that names it, so a model of a hundred kilobytes would write
// megabytes. One table of cases serves every builder that takes a BoneShape over (track, car, flat ride; its road
// a Meshbau of support/Ridemeshes): each hostile model is refused as damaged at the shape's pointer to the list
// (the builder's message for data named twice), and costs no more than a valid model of the same size, which is
// taken. The valid models' first shape names one matrix list as both of its lists, as hand-made models do.
#include <cstdint>
#include <string>
#include <vector>

#include "support/Ridemeshes.h"
#include "support/Ridemodell.h"

namespace testhilfe {

struct Bonefall {
  const char* Name;
  // The shapes' part of the hostile and of the valid model; BonefallModelle makes the models of them.
  Rideangaben Feind;
  Rideangaben Gueltig;
  std::uint32_t Wort;  // the word of the hostile model's second shape it is refused at: 48, 52 or 56
};

// Many shapes naming one bone list (and its matrices), many naming one pair of matrix lists, and one first and one
// second matrix list named by two shapes.
const std::vector<Bonefall>& Bonefaelle();

// The case's hostile and valid model under the name `name`, their DetailStufe of kind `stufenArt`
// (Rideangaben::StufenArt), the smaller padded to the size of the other.
struct Bonemodelle {
  Rideangaben Feind;
  Rideangaben Gueltig;
};
Bonemodelle BonefallModelle(const Bonefall& f, const std::string& name, std::uint32_t stufenArt);

// Writes the case's hostile model as `bau` names it and runs the builder on it in a child, measured
// (MitLaufkosten), then the valid one: the hostile model is refused with `bau.ZweimalBenannt(address)` alone and
// leaves no pair, the valid one is written without a message; the hostile run reads no more than the valid one
// and 1 MiB, writes no more than it and 64 KiB, and its memory stays below the valid run's and
// MeshfallSpeicherKiB. A test of it begins with LESEMESSUNG_ODER_UEBERSPRINGEN().
void BonefallPruefen(const Bonefall& f, const Meshbau& bau);

}  // namespace testhilfe
