#pragma once
// Flat-ride models whose splines claim more than they hold, made from the documented records (testhilfe::
// RidemodellBauen): the splines the build keeps, "Loop:spl" and the path splines "Path1:spl" and on, whose entries
// may name one record, and records whose arrays lie in a hole at the end of the model (sparse, costing nothing on
// the disk), on one another or on another record's.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/OvlTestpaar.h"
#include "support/Ridemodell.h"

namespace cfrtest {

// The name of spline `i` of a Splinemodell: the loop spline first, then the path splines.
inline std::string SplineName(std::size_t i) { return i == 0 ? "Loop:spl" : "Path" + std::to_string(i) + ":spl"; }

// Where a spline record's arrays go: into the hole, from `Offset` on, its lengths and segment data behind its
// points or on them.
struct Splineloch {
  std::size_t Spline = 0;  // the spline whose record (as built) this is
  std::uint32_t N = 0;     // its points; C is 1, so as many segments
  std::uint32_t Offset = 0;
  bool Aufeinander = false;
};

struct Splinemodell {
  std::size_t Pfade = 1;                  // the path splines beside the loop spline
  std::vector<std::size_t> NennenErsten;  // splines that name the loop spline's record
  std::vector<Splineloch> ImLoch;
  std::uint32_t Loch = 0;                 // bytes of the hole, the unique file's last block

  // Writes the model `name` into `ordner`; the bytes its files claim. `adressen` gets the record each spline's
  // entry names, the loop spline's first.
  std::uint64_t Schreiben(const std::filesystem::path& ordner, const std::string& name,
                          std::vector<std::uint32_t>* adressen = nullptr) const {
    using testhilfe::Le32;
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
    for (const Splineloch& l : ImLoch) {
      const std::size_t r = eintraege.at(l.Spline)->Daten - block;
      const std::uint32_t knoten = loch + l.Offset;
      const std::uint32_t laengen = l.Aufeinander ? knoten : knoten + 36 * l.N;
      const std::uint32_t segmente = l.Aufeinander ? knoten : laengen + 4 * l.N;
      p.UniqueDaten.at(0).replace(r, 12, Le32(l.N) + Le32(knoten) + Le32(1));
      p.UniqueDaten[0].replace(r + 20, 8, Le32(laengen) + Le32(segmente));
    }
    for (std::size_t i : NennenErsten) eintraege.at(i)->Daten = eintraege[0]->Daten;
    if (adressen != nullptr)
      for (const testhilfe::Modellname* n : eintraege) adressen->push_back(n->Daten);
    const std::filesystem::path common = ordner / (name + ".common.ovl"), unique = ordner / (name + ".unique.ovl");
    testhilfe::DateiSchreibenBinaer(common, p.Common().Bytes());
    testhilfe::DateiMitLochblockSchreiben(unique, p.Unique(), Loch);
    return std::filesystem::file_size(common) + std::filesystem::file_size(unique);
  }
};

// A flat-ride model that claims more than it holds and a valid model of the same size that the same road takes: as
// many splines, each naming a record of its own, the records side by side in the hole.
struct CFRFeindfall {
  std::string Was;
  Splinemodell Feind, Gueltig;
  std::size_t Beschaedigt = 0;  // the spline at whose record the hostile model is damaged (536)
};

// The cases, records of 4 MiB; in the third `viele` path splines name the loop spline's record, whose valid model
// holds as many records of 100 points beside the loop spline's, all of which the hostile model's one record takes.
inline std::vector<CFRFeindfall> CFRFeindfaelle(std::size_t viele) {
  constexpr std::uint32_t Punkt = 54;  // a point and its segment, with C 1
  constexpr std::uint32_t Loch = 4u << 20;
  constexpr std::uint32_t N = Loch / Punkt;
  auto nebeneinander = [](std::size_t anzahl, std::uint32_t loch) {
    std::vector<Splineloch> l;
    const std::uint32_t n = loch / (Punkt * static_cast<std::uint32_t>(anzahl));
    for (std::size_t i = 0; i < anzahl; ++i) l.push_back({i, n, static_cast<std::uint32_t>(i) * Punkt * n, false});
    return l;
  };
  auto alleAufErsten = [](std::size_t pfade) {
    std::vector<std::size_t> e;
    for (std::size_t i = 1; i <= pfade; ++i) e.push_back(i);
    return e;
  };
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
