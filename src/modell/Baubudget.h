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

#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlGrenzen.h"
#include "shell/Datendatei.h"

namespace modell {

class Baubudget {
 public:
  // A build whose data file holds `datendateiBytes`; `zeile` is the output budget (tests pass a narrow one).
  explicit Baubudget(std::uint64_t datendateiBytes = 0, const ovl::Budgetzeile& zeile = ovl::BauAusgabeBudget)
      : zeile_(zeile), eingabe_(datendateiBytes) {}
  Baubudget(const Baubudget&) = delete;
  Baubudget& operator=(const Baubudget&) = delete;

  // A model pair read for a takeover, its blocks `bytes` long: they count as input.
  void ModellGelesen(std::uint64_t bytes) { eingabe_ += bytes; }
  // Whether the pairs written so far, the pair in the workspace and `dazu` bytes more stay within the budget.
  bool AusgabeHaelt(const ovl::OvlArbeitsbereich& ws, std::uint64_t dazu = 0) const;
  // The pair in the workspace is written: its bytes count as output for the rest of the build.
  void PaarGeschrieben(const ovl::OvlArbeitsbereich& ws) { ausgabe_ += PaarBytes(ws); }
  // Takes `bytes` more of the key allowance; false (nothing taken) when the build's models would pass it.
  bool KeyZugabeNehmen(std::uint64_t bytes);
  // The output budget's row, which a refusal names.
  const ovl::Budgetzeile& Zeile() const { return zeile_; }

  // What the pair in the workspace takes: its slots' bytes and a 4-byte relocation per pointer field.
  static std::uint64_t PaarBytes(const ovl::OvlArbeitsbereich& ws);

 private:
  ovl::Budgetzeile zeile_;
  std::uint64_t eingabe_ = 0;
  std::uint64_t ausgabe_ = 0;
  std::uint64_t keyZugabe_ = 0;
};

// The bytes of a data file as the structure check loaded it (its text without the tail the loading appends); 0
// when none is loaded.
std::uint64_t Datendateibytes(const shell::DatenZeichen& text);

}  // namespace modell
