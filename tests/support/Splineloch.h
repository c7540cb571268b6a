#pragma once
// Models whose splines claim more than they hold, for the builders that copy splines out of a model (track, car,
// flat ride): spline records whose arrays lie in a hole at the end of the model (sparse, costing nothing on the
// disk), on one another or on another record's, and the valid model of the same size each hostile one is
// measured against. Each builder's test lays its model out in its own way and finds its records there; what a
// record claims and how the model is written are the same for all.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/Modellpaar.h"
#include "support/OvlTestpaar.h"

namespace testhilfe {

// The bytes of a point of a record with one segment per point: 36 of the node, 4 of its length, 14 of its segment.
inline constexpr std::uint32_t SplinePunktBytes = 54;

// Where a spline record's arrays go: into the hole, from `Offset` on, its lengths and segment data behind its
// points or on them.
struct Splineloch {
  std::size_t Spline = 0;  // the spline whose record (as built) this is
  std::uint32_t N = 0;     // its points; one segment per point, so as many segments
  std::uint32_t Offset = 0;
  bool Aufeinander = false;
};

// Points the record at `rekord` of `daten` into the hole that begins at pair address `loch`, as `l` says.
inline void SplinelochEintragen(std::string& daten, std::size_t rekord, std::uint32_t loch, const Splineloch& l) {
  const std::uint32_t knoten = loch + l.Offset;
  const std::uint32_t laengen = l.Aufeinander ? knoten : knoten + 36 * l.N;
  const std::uint32_t segmente = l.Aufeinander ? knoten : laengen + 4 * l.N;
  daten.replace(rekord, 12, Le32(l.N) + Le32(knoten) + Le32(1));
  daten.replace(rekord + 20, 8, Le32(laengen) + Le32(segmente));
}

// The records of splines 0 to `anzahl` - 1 side by side in a hole of `loch` bytes, each of as many points as fit:
// what a valid model of a hostile model's size holds.
inline std::vector<Splineloch> SplinesNebeneinander(std::size_t anzahl, std::uint32_t loch) {
  std::vector<Splineloch> l;
  const std::uint32_t n = loch / (SplinePunktBytes * static_cast<std::uint32_t>(anzahl));
  for (std::size_t i = 0; i < anzahl; ++i)
    l.push_back({i, n, static_cast<std::uint32_t>(i) * SplinePunktBytes * n, false});
  return l;
}

// The splines `von` to `bis` - 1: those that name the first spline's record.
inline std::vector<std::size_t> SplinesVonBis(std::size_t von, std::size_t bis) {
  std::vector<std::size_t> e;
  for (std::size_t i = von; i < bis; ++i) e.push_back(i);
  return e;
}

// Writes the model `name` into `ordner`, the unique file's last block a hole of `loch` bytes; the bytes its files
// claim.
inline std::uint64_t SplinemodellSchreiben(const std::filesystem::path& ordner, const std::string& name,
                                           const Modellpaar& p, std::uint32_t loch) {
  const std::filesystem::path common = ordner / (name + ".common.ovl"), unique = ordner / (name + ".unique.ovl");
  DateiSchreibenBinaer(common, p.Common().Bytes());
  DateiMitLochblockSchreiben(unique, p.Unique(), loch);
  return std::filesystem::file_size(common) + std::filesystem::file_size(unique);
}

// A model that claims more than it holds and a valid model of the same size that the same road takes: as many
// splines, each naming a record of its own, the records side by side in the hole.
template <class Modell>
struct Splinefeindfall {
  std::string Was;
  Modell Feind, Gueltig;
  std::size_t Beschaedigt = 0;  // the spline at whose record the hostile model is damaged
};

}  // namespace testhilfe
