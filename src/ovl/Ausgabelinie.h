#pragma once
// What one build may write for what it reads: the bytes of the pairs it writes against the bytes of its inputs
// (its data file and every pair it reads), within a budget row of OvlGrenzen.h. The coaster build makes one line
// (BahnAusgabeBudget) and holds all its peep-spline copies against it before the first is made; past the line it
// stops with its own message and writes no pair. The track, car and flat-ride builders hold their models'
// takeovers against a line of their own (modell::Baubudget, BauAusgabeBudget), a track build all its sections'
// pairs against one.
#include <cstdint>

#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlGrenzen.h"
#include "shell/Datendatei.h"

namespace ovl {

class Ausgabelinie {
 public:
  // A build whose data file holds `datendateiBytes`, within the row `zeile`.
  Ausgabelinie(std::uint64_t datendateiBytes, const Budgetzeile& zeile) : zeile_(zeile), eingabe_(datendateiBytes) {}
  Ausgabelinie(const Ausgabelinie&) = delete;
  Ausgabelinie& operator=(const Ausgabelinie&) = delete;

  // A pair the build read, its address space `bytes` long: it counts as input.
  void Gelesen(std::uint64_t bytes) { eingabe_ += bytes; }
  // Whether the pairs written so far, the pair in the workspace and `dazu` bytes more stay within the line.
  bool Haelt(const OvlArbeitsbereich& ws, std::uint64_t dazu = 0) const {
    return zeile_.Haelt(eingabe_, ausgabe_ + PaarBytes(ws) + dazu);
  }
  // The pair in the workspace is written: its bytes count as output for the rest of the build.
  void PaarGeschrieben(const OvlArbeitsbereich& ws) { ausgabe_ += PaarBytes(ws); }

  // The bytes read so far, and what the build may write for them.
  std::uint64_t Eingabe() const { return eingabe_; }
  std::uint64_t Hoechstens() const { return zeile_.Hoechstens(eingabe_); }
  // Whether that is the row's ceiling, which no input raises, rather than its multiple of the bytes read.
  bool AnDerDecke() const { return zeile_.AnDerDecke(eingabe_); }
  // The line's row, which a refusal names.
  const Budgetzeile& Zeile() const { return zeile_; }

  // What the pair in the workspace takes: its slots' bytes and a 4-byte relocation per pointer field.
  static std::uint64_t PaarBytes(const OvlArbeitsbereich& ws);

 private:
  Budgetzeile zeile_;
  std::uint64_t eingabe_ = 0;
  std::uint64_t ausgabe_ = 0;
};

// The bytes of a data file as the structure check loaded it (its text without the tail the loading appends); 0
// when none is loaded.
std::uint64_t Datendateibytes(const shell::DatenZeichen& text);

}  // namespace ovl
