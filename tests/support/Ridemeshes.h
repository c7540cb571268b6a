#pragma once
// Ride models (support/Ridemodell) whose BoneShape's meshes claim more than a writer makes of them: meshes naming
// one vertex list, one index list or one mesh record, counts at their rows and one past them, counts adding up
// past the shape's totals. One table of cases serves every builder that takes a BoneShape over (track, car, flat
// ride): what a writer could have made is taken at the cost of its bytes; the rest is refused at the word that
// claims too much (the builder's message for a damaged model, in its words for data named twice where a list or
// record is named again, and for a bound of the takeover where a count passes its row but its list lies within the
// model) before anything of that mesh is copied, so no bytes of the model become output twice.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ovl/OvlGrenzen.h"
#include "support/Ridemodell.h"

namespace testhilfe {

// What a builder does with a case: takes it, stops at the shape's face limit (954), or refuses the model at one
// word of the shape: as damaged for a count past its shape's total or a pointer naming data named already, or in
// the words of a bound of the takeover for a count past its row whose list lies within the model.
enum class Meshausgang { Genommen, Flaechenlimit, Beschaedigt, ZweimalBenannt, UeberGrenze };
// The word a damaged case is refused at: the shape's mesh count, or, of mesh `Mesh` (in list order), its entry in
// the shape's list, its vertex count, its index count, its vertex pointer or its index pointer.
enum class Meshwort { Meshanzahl, Listeneintrag, Vertexanzahl, Indexanzahl, Vertexzeiger, Indexzeiger };

struct Meshfall {
  const char* Name;
  Rideangaben Angaben;  // the shape's part of the model; a builder's test sets its name and visual kind
  Meshausgang Ausgang = Meshausgang::Genommen;
  Meshwort Wort = Meshwort::Meshanzahl;
  std::uint32_t Mesh = 0;
};

// At each row (meshes per shape, vertices and indices per mesh) and one past it, meshes naming one vertex list,
// one index list or one mesh record, counts past the shape's totals, and the two ways the modelling tool counts a
// mesh of three index lists in the shape's index total.
const std::vector<Meshfall>& Meshfaelle();

// The pair address a damaged case is refused at, in the model built from it.
std::uint64_t MeshfallAdresse(const Meshfall& f, const Ridemodell& m);

// What a builder may allocate for a case of a model of `modellbytes`, measured in a child
// (testhilfe::MitLaufkosten): the model files read whole, the help file, the workspace and the pair hold the
// model a few times; one copy of a shared list per mesh would take a hundred times that. The address sanitizer
// holds freed blocks back (up to 256 MiB) before it reuses them, and the bound leaves room for that.
long MeshfallSpeicherKiB(std::uint64_t modellbytes);

// A builder's road for the cases: where its model lies, how it is run and what it writes and says.
struct Meshbau {
  std::filesystem::path Ordner;  // where the model is written
  std::string Name;              // the model's name, <Name>.common.ovl and .unique.ovl
  std::uint32_t StufenArt = 0;   // the DetailStufe's kind word (Rideangaben::StufenArt) of the builder's models
  // Runs the builder with the build's output budget `zeile` (ovl::BauAusgabeBudget but where a case narrows it): 1
  // written, 0 stopped.
  std::function<std::int32_t(const ovl::Budgetzeile& zeile)> Bauen;
  std::function<std::vector<std::string>()> Nachrichten;  // the messages it showed
  std::filesystem::path Common, Unique;  // the pair it writes
  // Its message for a model damaged at an address (this and the next four: Befundtexte).
  std::function<std::string(std::uint64_t)> Beschaedigt = {};
  // Its message for a model whose word at an address names data named already.
  std::function<std::string(std::uint64_t)> ZweimalBenannt = {};
  // Its message for a model whose count at an address passes its row (the second value) while what it counts lies
  // within the model.
  std::function<std::string(std::uint64_t, std::uint64_t)> UeberGrenze = {};
  // Its message for a model whose key count at an address takes its keys past the build's allowance.
  std::function<std::string(std::uint64_t)> KeyZugabe = {};
  // Its message for a model whose takeover would take the build past its output budget of the given multiple.
  std::function<std::string(std::uint64_t)> Ausgabebudget = {};
};

// Fills the five message texts of `bau` for a builder whose damaged-model message is `nummer` (364, 197, 536) and
// whose messages name the model as `modellDe` / `modellEn` ("Das Schienen-Modell Curve3" / "The track model
// Curve3"), in English (`englisch` 1) or German (0).
void Befundtexte(Meshbau& bau, int nummer, const std::string& modellDe, const std::string& modellEn,
                 std::int32_t englisch);

// Builds the case's model as `bau` names it, writes it and runs the builder on it in a child, measured
// (MitLaufkosten): taken, the pair is written and no message is shown; refused, the one message is
// `bau.Beschaedigt(address)`, `bau.ZweimalBenannt(address)`, `bau.UeberGrenze(address, row)` (or the builder's
// 954) and no pair exists. Either way
// no more is read than twice the model and 1 MiB, nor written than 64 KiB (what a runtime may write) and, when
// taken, twice the model; the memory stays below MeshfallSpeicherKiB. What fails is summed into one number, 1 the
// result, 2 the messages, 4 the pair, 8 the bytes read, 16 the bytes written, and the child prints what it found
// beside it. A test of it begins with LESEMESSUNG_ODER_UEBERSPRINGEN().
void MeshfallPruefen(const Meshfall& f, const Meshbau& bau);

}  // namespace testhilfe
