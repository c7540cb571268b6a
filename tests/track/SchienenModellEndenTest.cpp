// The track build reads each section model three times (the pointer count before anything is written, the "_data"
// pairs, the splines at the end). Models whose files run on far behind their last blocks, by a hole or by a
// relocation list the reading never looks at, build the same pairs at the cost of the files as written: each file is
// read from the disk once, no further than its last block, and the build keeps no more of it than that.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SchienenOVLTesthilfe.h"
#include "support/Lesemessung.h"
#include "support/Modellenden.h"
#include "support/Modellpaar.h"

namespace {

using testhilfe::Dateiende;

constexpr std::uintmax_t MiB = std::uintmax_t{1} << 20;

struct Fall {
  int Modelle = 0;
  testhilfe::Auslauf Auslauf;
};

TEST(SchienenModellEnden, ModelsThatRunOnBehindTheirBlocksCostWhatTheirBlocksCost) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  const Fall faelle[] = {
      {16, {"16 models, each file grown by a hole to 64 MiB", Dateiende::Loch, 64 * MiB}},
      {64, {"64 models, each file grown by a hole to 64 MiB", Dateiende::Loch, 64 * MiB}},
      {16, {"16 models whose relocation lists run on to 64 MiB", Dateiende::Relocations, 64 * MiB}},
      {4, {"4 models, each file grown by a hole to 1 GiB", Dateiende::Loch, 1024 * MiB}},
  };
  for (const Fall& fall : faelle) {
    schienenovltest::Bau b;
    b.form->Optionen().Ueberschreiben = 1;
    std::vector<std::filesystem::path> dateien;
    for (int m = 1; m <= fall.Modelle; ++m) {
      const std::string name = "Abschnitt" + std::to_string(m);
      b.Abschnitt(name);
      testhilfe::BaubaresSchienenmodell(name, schienenovltest::Spline(name + "SplineL:spl", 4 + m % 5, 1,
                                                                      static_cast<std::uint8_t>(m)))
          .Paar.Schreiben(b.temp.pfad() / "daten", name);
      dateien.push_back(b.temp.pfad() / "daten" / (name + ".common.ovl"));
      dateien.push_back(b.temp.pfad() / "daten" / (name + ".unique.ovl"));
    }
    testhilfe::AuslaufendeModellePruefen(
        dateien, b.Ausgabe(""), [&b] { return b.Bauen() == 1 && b.NeueMeldungen().empty(); }, fall.Auslauf,
        128 * 1024);
  }
}

}  // namespace
