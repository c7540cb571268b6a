#pragma once
// Flat-ride models whose splines claim more than they hold, made from the documented records (testhilfe::
// RidemodellBauen): the splines the build keeps, "Loop:spl" and the path splines "Path1:spl" and on, whose entries
// may name one record, and records whose arrays lie in a hole at the end of the model (sparse, costing nothing on
// the disk), on one another or on another record's (support/Splineloch.h).
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/Ridemodell.h"
#include "support/Splineloch.h"

namespace cfrtest {

using testhilfe::Splineloch;

// The name of spline `i` of a Splinemodell: the loop spline first, then the path splines.
inline std::string SplineName(std::size_t i) { return i == 0 ? "Loop:spl" : "Path" + std::to_string(i) + ":spl"; }

struct Splinemodell {
  std::size_t Pfade = 1;                  // the path splines beside the loop spline
  std::vector<std::size_t> NennenErsten;  // splines that name the loop spline's record
  std::vector<Splineloch> ImLoch;
  std::uint32_t Loch = 0;                 // bytes of the hole, the unique file's last block

  // Writes the model `name` into `ordner`; the bytes its files claim. `adressen` gets the record each spline's
  // entry names, the loop spline's first.
  std::uint64_t Schreiben(const std::filesystem::path& ordner, const std::string& name,
                          std::vector<std::uint32_t>* adressen = nullptr) const {
    testhilfe::Rideangaben a;
    a.Name = name;
    a.Splines.clear();
    // 2^24 units long: more points allowed than any record here has.
    for (std::size_t i = 0; i <= Pfade; ++i) a.Splines.push_back({SplineName(i), 4, 16777216.0f, false});
    testhilfe::Modellpaar p = testhilfe::RidemodellBauen(a).Paar;
    std::vector<testhilfe::Modellname*> eintraege;
    for (std::size_t i = 0; i <= Pfade; ++i)
      for (testhilfe::Modellname& n : p.CommonNamen)
        if (n.Name == SplineName(i)) eintraege.push_back(&n);
    if (eintraege.size() != Pfade + 1) throw std::logic_error("Splinemodell: names");
    // The records lie in the unique file's one data block.
    const std::uint32_t block = p.Blockadresse(true, 2, 4);
    const auto loch = static_cast<std::uint32_t>(p.Common().Blockbytes() + p.Unique().Blockbytes());
    for (const Splineloch& l : ImLoch)
      testhilfe::SplinelochEintragen(p.UniqueDaten.at(0), eintraege.at(l.Spline)->Daten - block, loch, l);
    for (std::size_t i : NennenErsten) eintraege.at(i)->Daten = eintraege[0]->Daten;
    if (adressen != nullptr)
      for (const testhilfe::Modellname* n : eintraege) adressen->push_back(n->Daten);
    return testhilfe::SplinemodellSchreiben(ordner, name, p, Loch);
  }
};

// A flat-ride model against a valid one of its size; Beschaedigt is the spline whose record gives 536.
using CFRFeindfall = testhilfe::Splinefeindfall<Splinemodell>;

// The cases, records of 4 MiB; in the third `viele` path splines name the loop spline's record, whose valid model
// holds as many records of 100 points beside the loop spline's, all of which the hostile model's one record takes.
inline std::vector<CFRFeindfall> CFRFeindfaelle(std::size_t viele) {
  constexpr std::uint32_t Punkt = testhilfe::SplinePunktBytes;
  constexpr std::uint32_t Loch = 4u << 20;
  constexpr std::uint32_t N = Loch / Punkt;
  const auto nebeneinander = testhilfe::SplinesNebeneinander;
  auto alleAufErsten = [](std::size_t pfade) { return testhilfe::SplinesVonBis(1, pfade + 1); };
  std::vector<CFRFeindfall> f;
  f.push_back({"a path spline names the loop spline's record", {1, {1}, {{0, N, 0, false}}, Loch},
               {1, {}, nebeneinander(2, Loch), Loch}, 1});
  f.push_back({"ten path splines name the loop spline's record", {10, alleAufErsten(10), {{0, N, 0, false}}, Loch},
               {10, {}, nebeneinander(11, Loch), Loch}, 1});
  const auto vieleLoch = static_cast<std::uint32_t>(viele + 1) * Punkt * 100;
  f.push_back({std::to_string(viele) + " path splines name the loop spline's record",
               {viele, alleAufErsten(viele), {{0, vieleLoch / Punkt, 0, false}}, vieleLoch},
               {viele, {}, nebeneinander(viele + 1, vieleLoch), vieleLoch}, 1});
  Splinemodell geteilt{10, {}, {}, Loch};
  for (std::size_t i = 0; i <= 10; ++i) geteilt.ImLoch.push_back({i, N, 0, false});
  f.push_back({"eleven records of their own share their arrays", geteilt, {10, {}, nebeneinander(11, Loch), Loch}, 1});
  f.push_back({"a record's lengths and segment data lie on its points", {1, {}, {{0, N, 0, true}}, 36 * N},
               {1, {}, {{0, 36 * N / Punkt, 0, false}}, 36 * N}, 0});
  return f;
}

}  // namespace cfrtest
