/*
 * Builds a spline run's report line and checks its costs. SplinebauMessen runs the build through
 * MitLaufkosten and stores the costs in a copy of the given Splinelauf. Splinebauausgang turns a
 * build's outcome into the Ergebnis that the checks expect. SplinebauPruefen and
 * SplinefeindPruefen compare the costs with limits taken from the valid run's size and costs, and
 * every failed check prints the report. The valid run must therefore be measured before
 * SplinefeindPruefen uses it.
 */
#include "support/Splinekosten.h"

#include <gtest/gtest.h>

#include <sstream>

namespace testhilfe {

std::string Splinelauf::Bericht() const {
  std::ostringstream s;
  s << Was << " " << Bytes << " bytes: read " << Kosten.Gelesen << ", written " << Kosten.Geschrieben << ", files "
    << Kosten.Dateien << " of " << Kosten.Dateibytes << " bytes, memory +" << Kosten.SpeicherKiB << " KiB";
  return s.str();
}

std::optional<Splinelauf> SplinebauMessen(Splinelauf lauf, const std::filesystem::path& ordner,
                                          const std::function<long()>& bauen) {
  const std::optional<Laufkosten> kosten = MitLaufkosten(ordner, bauen);
  if (!kosten) return std::nullopt;
  lauf.Kosten = *kosten;
  return lauf;
}

// For example, gebaut 1 with no message gives 1, and gebaut 0 with exactly the message meldung
// gives 2. Gebaut 1 with any message, or 0 with two messages, gives 0, which fails both the check
// for 1 and the check for 2.
long Splinebauausgang(std::int32_t gebaut, const std::vector<std::string>& nachrichten, const std::string& meldung) {
  if (gebaut == 1 && nachrichten.empty()) return 1L;
  return gebaut == 0 && nachrichten.size() == 1 && nachrichten[0] == meldung ? 2L : 0L;
}

// The literal is split right after the \xE4 escape so that the following "d", a hex digit, is not
// read as part of the escape.
std::string Zweifachmeldung(int nummer, const std::string& modell, std::uint32_t adresse) {
  return "Fehler " + std::to_string(nummer) + "! Das " + modell + " ist besch\xE4" "digt: die an Adresse " +
         std::to_string(adresse) + " genannten Daten werden zweimal genannt.";
}

void SplinebauPruefen(const Splinelauf& gueltig, std::uint64_t dateien) {
  const Laufkosten& g = gueltig.Kosten;
  EXPECT_EQ(g.Ergebnis, 1) << gueltig.Bericht();
  // A slack of 1 MiB: a valid file of 3 MiB may read and write up to 4 MiB.
  EXPECT_LE(g.Gelesen, gueltig.Bytes + (1u << 20)) << gueltig.Bericht();
  EXPECT_LE(g.Geschrieben, gueltig.Bytes + (1u << 20)) << gueltig.Bericht();
  EXPECT_EQ(g.Dateien, dateien) << gueltig.Bericht();
  EXPECT_LE(g.Dateibytes, 2 * gueltig.Bytes + (1u << 20)) << gueltig.Bericht();
}

void SplinefeindPruefen(const Splinelauf& feind, const Splinelauf& gueltig, std::uint64_t dateien) {
  const Laufkosten& f = feind.Kosten;
  const std::string bericht = feind.Bericht() + "; the valid " + gueltig.Was + "'s " + gueltig.Bericht();
  EXPECT_EQ(f.Ergebnis, 2) << bericht;
  // The hostile run is held to the valid run's measured costs, not to its own size: for a valid
  // run of 10000 KiB, at most 24096 KiB of memory.
  EXPECT_LE(f.Gelesen, gueltig.Kosten.Gelesen + (64u << 10)) << bericht;
  EXPECT_LE(f.Geschrieben, std::uint64_t{1} << 20) << bericht;
  EXPECT_EQ(f.Dateien, dateien) << bericht;
  EXPECT_LE(f.SpeicherKiB, 2 * gueltig.Kosten.SpeicherKiB + 4096) << bericht;
}

}  // namespace testhilfe
