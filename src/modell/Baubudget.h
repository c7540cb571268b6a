#pragma once
// What one build may spend across all the models it takes over. A track writes a "_data" pair per section, a car
// takes up to eight models per slot into one pair: an allowance or bound meant for one model, paid again for
// every model, multiplies with their number. The builders create one `Baubudget` per build and hand it to every
// model's takeover (ModellKontext::Bau), so that
// - the key allowance (ovl::ModellKeyZugabe), by which the keys of a model's BoneAnims may pass the model's own
//   bytes, is one for the whole build, however many models draw on it;
// - the bytes the build's pairs take stay within ovl::BauAusgabeBudget of the bytes its inputs hold (the data file
//   and every model pair the build takes over), checked as the takeovers write, before the pair being built is
//   written: a model whose takeover would pass it is not taken over (the builder's MeldungBeschaedigt in the words
//   of modell::Modellbefund::Ausgabebudget), and its pair is not written.
#include <cstdint>

#include "ovl/Ausgabelinie.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlGrenzen.h"

namespace modell {

class Baubudget {
 public:
  // A build whose data file holds `datendateiBytes`; `zeile` is the output budget (tests pass a narrow one).
  explicit Baubudget(std::uint64_t datendateiBytes = 0, const ovl::Budgetzeile& zeile = ovl::BauAusgabeBudget)
      : linie_(datendateiBytes, zeile) {}
  Baubudget(const Baubudget&) = delete;
  Baubudget& operator=(const Baubudget&) = delete;

  // A model pair read for a takeover, its blocks `bytes` long: they count as input.
  void ModellGelesen(std::uint64_t bytes) { linie_.Gelesen(bytes); }
  // Whether the pairs written so far, the pair in the workspace and `dazu` bytes more stay within the budget.
  bool AusgabeHaelt(const ovl::OvlArbeitsbereich& ws, std::uint64_t dazu = 0) const { return linie_.Haelt(ws, dazu); }
  // The pair in the workspace is written: its bytes count as output for the rest of the build.
  void PaarGeschrieben(const ovl::OvlArbeitsbereich& ws) { linie_.PaarGeschrieben(ws); }
  // Takes `bytes` more of the key allowance; false (nothing taken) when the build's models would pass it.
  bool KeyZugabeNehmen(std::uint64_t bytes);
  // The output budget's row, which a refusal names.
  const ovl::Budgetzeile& Zeile() const { return linie_.Zeile(); }

 private:
  ovl::Ausgabelinie linie_;
  std::uint64_t keyZugabe_ = 0;
};

}  // namespace modell
