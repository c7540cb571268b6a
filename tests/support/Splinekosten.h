#pragma once
// What a build's spline copy costs on a file that claims more than it holds (support/Splineloch.h, and the coaster's
// PeepPathSpline pairs), against a valid file of the same size on the same road. Each builder's test runs its whole
// build in a child (MitLaufkosten) and states with these checks what both runs may cost: the valid file is read
// once and written once more at most; the hostile file is refused at the spline that would take bytes a second
// time, having read no more than the valid file, held at most twice what the valid build holds (the valid file
// spreads its bytes over several records, which copy cheaper than one of them all), and leaving no file of its
// own.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/Laufkosten.h"

namespace testhilfe {

// One build of the file: its bytes and what the build cost.
struct Splinelauf {
  const char* Was = "model";            // what the file is, in the report: "model" or "pair"
  std::uint64_t Bytes = 0;              // the bytes of the file's two parts
  std::vector<std::uint32_t> Splines;   // the record each spline entry names
  Laufkosten Kosten;
  std::string Bericht() const;
};

// Runs `bauen` in a child (MitLaufkosten, the files counted below `ordner`) and gives `lauf` with what it cost;
// nullopt when it could not be measured.
std::optional<Splinelauf> SplinebauMessen(Splinelauf lauf, const std::filesystem::path& ordner,
                                          const std::function<long()>& bauen);

// A build's Ergebnis for SplinebauMessen: 1 when it built (`gebaut` 1) without a message, 2 when it stopped (0) with
// the one message `meldung`, 0 otherwise.
long Splinebauausgang(std::int32_t gebaut, const std::vector<std::string>& nachrichten, const std::string& meldung);

// The builders' message for a model that names data twice (`modell` as the message names it, "Modell Wagen1"):
// the spline record at pair address `adresse` was taken by another entry, or lies on another record.
std::string Zweifachmeldung(int nummer, const std::string& modell, std::uint32_t adresse);

// The valid file built: read once, written its own few kilobytes and no more of the splines than the file holds;
// `dateien` files below the run's folder, the input's and the output's.
void SplinebauPruefen(const Splinelauf& gueltig, std::uint64_t dateien);

// The hostile file refused against the valid one of its size, `dateien` files left (the input's, and what the build
// wrote before it took the model over).
void SplinefeindPruefen(const Splinelauf& feind, const Splinelauf& gueltig, std::uint64_t dateien);

}  // namespace testhilfe
