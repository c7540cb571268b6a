#pragma once
// Ride models (support/Ridemodell) that a builder's takeover refuses at one word, and the words it must use for
// it: a BoneShape's mesh record, vertex list, index list, bone list or matrix list named a second time (bytes named
// twice: the pair is damaged, though every pointer stays inside the model), a bone count past its row whose lists lie
// within the model (a bound of the takeover), bones naming one key array past the build's key allowance, a model
// whose takeover would take the build past its output budget, and beside them a pointer, or a count at or past its
// row, that leads outside the model data, which keeps the words for that. One table serves every builder that takes
// a BoneShape over (track, car, flat ride; its road a Meshbau of support/Ridemeshes, in the language the road was set
// up in).
#include <cstdint>
#include <vector>

#include "ovl/OvlGrenzen.h"
#include "support/Ridemeshes.h"
#include "support/Ridemodell.h"

namespace testhilfe {

// What the refusal says: the data a word names are named twice, a reference leads outside the model data, a count
// passes its row (a bound of the takeover), the keys pass the build's allowance, or the build would pass its output
// budget.
enum class Befundart { ZweimalBenannt, VerweisAusserhalb, UeberGrenze, KeyZugabe, Ausgabebudget };

struct Befundfall {
  const char* Name;
  Rideangaben Angaben;  // the model; a builder's run sets its name and DetailStufe kind
  Befundart Art;
  std::uint64_t (*Adresse)(const Ridemodell& m);  // the pair address the refusal names
  void (*Aendern)(Ridemodell& m) = nullptr;       // changes words of the built model before it is written
  std::uint64_t Grenze = 0;                       // UeberGrenze: the row the refusal names
  ovl::Budgetzeile Budget = ovl::BauAusgabeBudget;  // the build's output budget the builder runs with
};

// Two meshes naming one mesh record, one vertex list or one index list; a second BoneShape naming the first one's
// bone list, first or second matrix list; a mesh whose vertex pointer leads outside the model; a BoneShape of bones
// one past their row, its lists within the model, and a shape or mesh claiming bones, meshes, vertices or indices far
// past their rows, their lists outside it; a BoneShape of a model of some kilobytes claiming bones at their row and
// one past it; the idle animation's bones all naming one key array, past the key allowance, and within it, under a
// budget without its constant, which the keys copied pass.
const std::vector<Befundfall>& Befundfaelle();

// Builds and writes the case's model as `bau` names it, runs the builder on it with the case's budget and checks that
// it stops with the one message `bau.ZweimalBenannt(address)`, `bau.Beschaedigt(address)`,
// `bau.UeberGrenze(address, row)`, `bau.KeyZugabe(address)` or `bau.Ausgabebudget(multiple)` and leaves no pair.
void BefundfallPruefen(const Befundfall& f, const Meshbau& bau);

}  // namespace testhilfe
