/*
 * Reads the process's rchar and wchar counters from a source path, which a LesemessungUmlenken
 * object can redirect for its lifetime and then restore.
 */
#include "support/Lesemessung.h"

#include <fstream>
#include <string>
#include <utility>

namespace testhilfe {

namespace {

std::string& Quelle() {
  // It is a function-local static, so every reader sees a redirection at once.
  static std::string quelle = "/proc/self/io";
  return quelle;
}

}  // namespace

// rchar and wchar; nullopt when the file or either field is missing.
std::optional<EinUndAusgabe> EinUndAusgabeJetzt() {
  std::ifstream io(Quelle());
  std::string feld;
  std::uint64_t wert = 0;
  bool r = false, w = false;
  EinUndAusgabe ergebnis;
  // Reads token pairs until one fails to parse; a missing file fails at once and leads to nullopt.
  while (io >> feld >> wert) {
    if (feld == "rchar:") {
      ergebnis.gelesen = wert;
      r = true;
    } else if (feld == "wchar:") {
      ergebnis.geschrieben = wert;
      w = true;
    }
  }
  if (!r || !w) return std::nullopt;
  return ergebnis;
}

std::optional<std::uint64_t> GeleseneBytes() {
  const std::optional<EinUndAusgabe> jetzt = EinUndAusgabeJetzt();
  if (!jetzt) return std::nullopt;
  return jetzt->gelesen;
}

std::optional<std::uint64_t> GeschriebeneBytes() {
  const std::optional<EinUndAusgabe> jetzt = EinUndAusgabeJetzt();
  if (!jetzt) return std::nullopt;
  return jetzt->geschrieben;
}

// Swaps in the new path and keeps the old one for the destructor to put back, so nested
// redirections unwind in order.
LesemessungUmlenken::LesemessungUmlenken(std::string pfad) : alt_(std::exchange(Quelle(), std::move(pfad))) {}

LesemessungUmlenken::~LesemessungUmlenken() { Quelle() = std::move(alt_); }

}  // namespace testhilfe
