#pragma once
// Car models whose splines claim more than they hold, made from the documented records (WagenModellTesthilfe.h):
// spline entries that name one record, records whose arrays lie in a hole at the end of the model (sparse,
// costing nothing on the disk), on one another or on another record's (support/Splineloch.h).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "WagenModellTesthilfe.h"
#include "support/Splineloch.h"

namespace wagentest {

using testhilfe::Splineloch;

struct Splinemodell {
  std::size_t Splines = 1;                 // the model's spline entries
  std::vector<std::size_t> NennenErsten;   // entries that name the first spline's record
  std::vector<Splineloch> ImLoch;
  std::uint32_t Loch = 0;                  // bytes of the hole, the unique file's last block

  // Writes the model `name` into `ordner`; the bytes its files claim. `adressen` gets each spline entry's record.
  std::uint64_t Schreiben(const std::filesystem::path& ordner, const std::string& name,
                          std::vector<std::uint32_t>* adressen = nullptr) const {
    Wagenbauplan plan;
    plan.Name = name;
    plan.Splines.assign(Splines, Spline{});
    Wagenmodell m = Bauen(plan);
    testhilfe::Modellpaar& p = m.Paar;
    const std::size_t erster = p.CommonNamen.size() - Splines;  // the splines' entries come last
    const std::uint32_t block = p.Blockadresse(false, 4, 1);
    const auto loch = static_cast<std::uint32_t>(p.Common().Blockbytes() + p.Unique().Blockbytes());
    for (const Splineloch& l : ImLoch)
      testhilfe::SplinelochEintragen(p.CommonDaten[0], p.CommonNamen[erster + l.Spline].Daten - block, loch, l);
    for (std::size_t i : NennenErsten) p.CommonNamen[erster + i].Daten = p.CommonNamen[erster].Daten;
    if (adressen != nullptr)
      for (std::size_t i = 0; i < Splines; ++i) adressen->push_back(p.CommonNamen[erster + i].Daten);
    return testhilfe::SplinemodellSchreiben(ordner, name, p, Loch);
  }
};

// A car model against a valid one of its size; Beschaedigt is the spline entry whose record gives 197.
using WagenFeindfall = testhilfe::Splinefeindfall<Splinemodell>;

// The cases, records of 4 MiB.
inline std::vector<WagenFeindfall> WagenFeindfaelle() {
  constexpr std::uint32_t Punkt = testhilfe::SplinePunktBytes;
  constexpr std::uint32_t Loch = 4u << 20;
  constexpr std::uint32_t N = Loch / Punkt;
  auto nebeneinander = [](std::size_t anzahl) { return testhilfe::SplinesNebeneinander(anzahl, Loch); };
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
