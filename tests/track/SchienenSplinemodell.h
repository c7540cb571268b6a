#pragma once
// Track section models whose splines claim more than they hold, made from the documented records: the model the
// whole track build takes (testhilfe::SchienenmodellMitSplines, each spline record in a data block of its own at
// the end of the unique file), with spline entries that name one record, and records whose arrays lie in a hole at
// the end of the model (sparse, costing nothing on the disk), on one another or on another record's.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/Modellpaar.h"
#include "support/OvlTestpaar.h"
#include "support/SchienenOVLTestmodell.h"

namespace schienenovltest {

// Where a spline record's arrays go: into the hole, from `Offset` on, its lengths and segment data behind its
// points or on them.
struct Splineloch {
  std::size_t Spline = 0;  // the spline entry whose record (as built) this is
  std::uint32_t N = 0;     // its points; M is 1, so as many segments
  std::uint32_t Offset = 0;
  bool Aufeinander = false;
};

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
    using testhilfe::Le32;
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
    for (const Splineloch& l : ImLoch) {
      std::string& rekord = p.UniqueDaten.at(1 + l.Spline);
      const std::uint32_t knoten = loch + l.Offset;
      const std::uint32_t laengen = l.Aufeinander ? knoten : knoten + 36 * l.N;
      const std::uint32_t segmente = l.Aufeinander ? knoten : laengen + 4 * l.N;
      rekord.replace(0, 12, Le32(l.N) + Le32(knoten) + Le32(1));
      rekord.replace(20, 8, Le32(laengen) + Le32(segmente));
    }
    for (std::size_t i : NennenErsten) p.CommonNamen.at(i).Daten = p.CommonNamen[0].Daten;
    if (adressen != nullptr)
      for (std::size_t i = 0; i < Splines; ++i) adressen->push_back(p.CommonNamen[i].Daten);
    const std::filesystem::path common = ordner / (name + ".common.ovl"), unique = ordner / (name + ".unique.ovl");
    testhilfe::DateiSchreibenBinaer(common, p.Common().Bytes());
    testhilfe::DateiMitLochblockSchreiben(unique, p.Unique(), Loch);
    return std::filesystem::file_size(common) + std::filesystem::file_size(unique);
  }
};

// A section model that claims more than it holds and a valid model of the same size that the same road takes: as
// many spline entries, each naming a record of its own, the records side by side in the hole.
struct SchienenFeindfall {
  std::string Was;
  Splinemodell Feind, Gueltig;
  std::size_t Beschaedigt = 0;  // the spline entry at whose record the hostile model is damaged (364)
};

// The cases, records of 4 MiB; in the third `viele` spline entries name one record, whose valid model holds as
// many records of 100 points, all of which the hostile model's one record takes. (Each spline record of the model
// is a block of its own, and a file holds at most 250 blocks of a file type: `viele` stays below 246.)
inline std::vector<SchienenFeindfall> SchienenFeindfaelle(std::size_t viele) {
  constexpr std::uint32_t Punkt = 54;  // a point and its segment, with M 1
  constexpr std::uint32_t Loch = 4u << 20;
  constexpr std::uint32_t N = Loch / Punkt;
  auto nebeneinander = [](std::size_t anzahl, std::uint32_t loch) {
    std::vector<Splineloch> l;
    const std::uint32_t n = loch / (Punkt * static_cast<std::uint32_t>(anzahl));
    for (std::size_t i = 0; i < anzahl; ++i) l.push_back({i, n, static_cast<std::uint32_t>(i) * Punkt * n, false});
    return l;
  };
  auto alleAufErsten = [](std::size_t anzahl) {
    std::vector<std::size_t> e;
    for (std::size_t i = 1; i < anzahl; ++i) e.push_back(i);
    return e;
  };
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
