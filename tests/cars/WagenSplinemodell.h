#pragma once
// Car models whose splines claim more than they hold, made from the documented records (WagenModellTesthilfe.h):
// spline entries that name one record, records whose arrays lie in a hole at the end of the model (sparse,
// costing nothing on the disk), on one another or on another record's.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "WagenModellTesthilfe.h"
#include "support/OvlTestpaar.h"

namespace wagentest {

// Where a spline record's arrays go: into the hole, from `Offset` on, its lengths and segment data behind its
// nodes or on them.
struct Splineloch {
  std::size_t Spline = 0;  // the spline of the model (its record, as built)
  std::uint32_t N = 0;     // its points; C is 1, so as many segments
  std::uint32_t Offset = 0;
  bool Aufeinander = false;
};

struct Splinemodell {
  std::size_t Splines = 1;                 // the model's spline entries
  std::vector<std::size_t> NennenErsten;   // entries that name the first spline's record
  std::vector<Splineloch> ImLoch;
  std::uint32_t Loch = 0;                  // bytes of the hole, the unique file's last block

  // Writes the model `name` into `ordner`; the bytes its files claim. `adressen` gets each spline entry's record.
  std::uint64_t Schreiben(const std::filesystem::path& ordner, const std::string& name,
                          std::vector<std::uint32_t>* adressen = nullptr) const {
    using testhilfe::Le32;
    Wagenbauplan plan;
    plan.Name = name;
    plan.Splines.assign(Splines, Spline{});
    Wagenmodell m = Bauen(plan);
    testhilfe::Modellpaar& p = m.Paar;
    const std::size_t erster = p.CommonNamen.size() - Splines;  // the splines' entries come last
    const std::uint32_t block = p.Blockadresse(false, 4, 1);
    const auto loch = static_cast<std::uint32_t>(p.Common().Blockbytes() + p.Unique().Blockbytes());
    std::string& daten = p.CommonDaten[0];
    for (const Splineloch& l : ImLoch) {
      const std::size_t r = p.CommonNamen[erster + l.Spline].Daten - block;
      const std::uint32_t knoten = loch + l.Offset;
      const std::uint32_t laengen = l.Aufeinander ? knoten : knoten + 36 * l.N;
      const std::uint32_t segmente = l.Aufeinander ? knoten : laengen + 4 * l.N;
      daten.replace(r, 12, Le32(l.N) + Le32(knoten) + Le32(1));
      daten.replace(r + 20, 8, Le32(laengen) + Le32(segmente));
    }
    for (std::size_t i : NennenErsten) p.CommonNamen[erster + i].Daten = p.CommonNamen[erster].Daten;
    if (adressen != nullptr)
      for (std::size_t i = 0; i < Splines; ++i) adressen->push_back(p.CommonNamen[erster + i].Daten);
    const std::filesystem::path common = ordner / (name + ".common.ovl"), unique = ordner / (name + ".unique.ovl");
    testhilfe::DateiSchreibenBinaer(common, p.Common().Bytes());
    testhilfe::DateiMitLochblockSchreiben(unique, p.Unique(), Loch);
    return std::filesystem::file_size(common) + std::filesystem::file_size(unique);
  }
};

// A car model that claims more than it holds and a valid model of the same size that the same road takes: as
// many spline entries, each naming a record of its own, the records side by side in the hole.
struct WagenFeindfall {
  std::string Was;
  Splinemodell Feind, Gueltig;
  std::size_t Beschaedigt = 0;  // the spline entry at whose record the hostile model is damaged (197)
};

// The cases, records of 4 MiB.
inline std::vector<WagenFeindfall> WagenFeindfaelle() {
  constexpr std::uint32_t Punkt = 54;  // a point and its segment, with C 1
  constexpr std::uint32_t Loch = 4u << 20;
  constexpr std::uint32_t N = Loch / Punkt;
  auto nebeneinander = [](std::size_t anzahl) {
    std::vector<Splineloch> l;
    const std::uint32_t n = Loch / (Punkt * static_cast<std::uint32_t>(anzahl));
    for (std::size_t i = 0; i < anzahl; ++i) l.push_back({i, n, static_cast<std::uint32_t>(i) * Punkt * n, false});
    return l;
  };
  std::vector<WagenFeindfall> f;
  f.push_back(
      {"two spline entries name one record", {2, {1}, {{0, N, 0, false}}, Loch}, {2, {}, nebeneinander(2), Loch}, 1});
  f.push_back({"ten spline entries name one record", {10, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {{0, N, 0, false}}, Loch},
               {10, {}, nebeneinander(10), Loch}, 1});
  Splinemodell geteilt{10, {}, {}, Loch};
  for (std::size_t i = 0; i < 10; ++i) geteilt.ImLoch.push_back({i, N, 0, false});
  f.push_back({"ten records of their own share their arrays", geteilt, {10, {}, nebeneinander(10), Loch}, 1});
  f.push_back({"a record's lengths and segment data lie on its nodes", {1, {}, {{0, N, 0, true}}, 36 * N},
               {1, {}, {{0, 36 * N / Punkt, 0, false}}, 36 * N}, 0});
  return f;
}

}  // namespace wagentest
