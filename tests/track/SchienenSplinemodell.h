#pragma once
// Track section models whose splines claim more than they hold, made from the documented records: the model the
// whole track build takes (testhilfe::SchienenmodellMitSplines, each spline record in a data block of its own at
// the end of the unique file), with spline entries that name one record, and records whose arrays lie in a hole at
// the end of the model (sparse, costing nothing on the disk), on one another or on another record's
// (support/Splineloch.h).
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/Modellpaar.h"
#include "support/SchienenOVLTestmodell.h"
#include "support/Splineloch.h"

namespace schienenovltest {

using testhilfe::Splineloch;

struct Splinemodell {
  // The spline entries: "<name>SplineL:spl" and "<name>SplineR:spl", which the section's TrackSection names, then
  // "<name>Extra1:spl" and on.
  std::size_t Splines = 2;
  std::vector<std::size_t> NennenErsten;  // entries that name the first spline's record
  std::vector<Splineloch> ImLoch;
  std::uint32_t Loch = 0;                 // bytes of the hole, the unique file's last block

  // Writes the model of section `name` into `ordner`; the bytes its files claim. `adressen` gets the record each
  // spline entry names.
  std::uint64_t Schreiben(const std::filesystem::path& ordner, const std::string& name,
                          std::vector<std::uint32_t>* adressen = nullptr) const {
    std::vector<std::string> namen = {name + "SplineL:spl", name + "SplineR:spl"};
    for (std::size_t i = 2; i < Splines; ++i) namen.push_back(name + "Extra" + std::to_string(i - 1) + ":spl");
    testhilfe::SchienenTestspline vorlage;
    vorlage.grenze = 16777216.0f;  // 2^24 points allowed by its length: more than any record here has
    testhilfe::Modellpaar p = testhilfe::SchienenmodellMitSplines(name, namen, vorlage).Paar;
    // The spline names come first in the common directory; spline i's record is block 5 + i of the unique file's
    // file type 2 (its directories, its Symbol list and the model's data come before).
    for (const std::size_t i : {std::size_t{0}, Splines - 1})
      if (p.CommonNamen.at(i).Name != namen[i] ||
          p.CommonNamen[i].Daten != p.Blockadresse(true, 2, 5 + static_cast<int>(i)))
        throw std::logic_error("Splinemodell: layout");
    const auto loch = static_cast<std::uint32_t>(p.Common().Blockbytes() + p.Unique().Blockbytes());
    for (const Splineloch& l : ImLoch) testhilfe::SplinelochEintragen(p.UniqueDaten.at(1 + l.Spline), 0, loch, l);
    for (std::size_t i : NennenErsten) p.CommonNamen.at(i).Daten = p.CommonNamen[0].Daten;
    if (adressen != nullptr)
      for (std::size_t i = 0; i < Splines; ++i) adressen->push_back(p.CommonNamen[i].Daten);
    return testhilfe::SplinemodellSchreiben(ordner, name, p, Loch);
  }
};

// A section model against a valid one of its size; Beschaedigt is the spline entry whose record gives 364.
using SchienenFeindfall = testhilfe::Splinefeindfall<Splinemodell>;

// The cases, records of 4 MiB; in the third `viele` spline entries name one record, whose valid model holds as
// many records of 100 points, all of which the hostile model's one record takes. (Each spline record of the model
// is a block of its own, and a file holds at most 250 blocks of a file type: `viele` stays below 246.)
inline std::vector<SchienenFeindfall> SchienenFeindfaelle(std::size_t viele) {
  constexpr std::uint32_t Punkt = testhilfe::SplinePunktBytes;
  constexpr std::uint32_t Loch = 4u << 20;
  constexpr std::uint32_t N = Loch / Punkt;
  const auto nebeneinander = testhilfe::SplinesNebeneinander;
  auto alleAufErsten = [](std::size_t anzahl) { return testhilfe::SplinesVonBis(1, anzahl); };
  std::vector<SchienenFeindfall> f;
  f.push_back({"the right spline names the left spline's record", {2, {1}, {{0, N, 0, false}}, Loch},
               {2, {}, nebeneinander(2, Loch), Loch}, 1});
  f.push_back({"ten spline entries name one record", {10, alleAufErsten(10), {{0, N, 0, false}}, Loch},
               {10, {}, nebeneinander(10, Loch), Loch}, 1});
  const auto vieleLoch = static_cast<std::uint32_t>(viele) * Punkt * 100;
  f.push_back({std::to_string(viele) + " spline entries name one record",
               {viele, alleAufErsten(viele), {{0, vieleLoch / Punkt, 0, false}}, vieleLoch},
               {viele, {}, nebeneinander(viele, vieleLoch), vieleLoch}, 1});
  Splinemodell geteilt{10, {}, {}, Loch};
  for (std::size_t i = 0; i < 10; ++i) geteilt.ImLoch.push_back({i, N, 0, false});
  f.push_back({"ten records of their own share their arrays", geteilt, {10, {}, nebeneinander(10, Loch), Loch}, 1});
  f.push_back({"a record's lengths and segment data lie on its points", {2, {}, {{0, N, 0, true}}, 36 * N},
               {2, {}, {{0, 36 * N / Punkt, 0, false}}, 36 * N}, 0});
  return f;
}

}  // namespace schienenovltest
