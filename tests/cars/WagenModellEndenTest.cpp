// The car build takes a model over once for every slot and part that names it. A model named by every slot, whose
// files run on far behind their last blocks (by a hole, or by a relocation list the reading never looks at), builds
// the same pair at the cost of its files as written: each file is read from the disk once, no further than its last
// block.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "WagenModellTesthilfe.h"
#include "WagenTesthilfe.h"
#include "cars/WagenOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Lesemessung.h"
#include "support/Modellenden.h"

namespace {

using testhilfe::Dateiende;

constexpr std::uintmax_t MiB = std::uintmax_t{1} << 20;

TEST(WagenModellEnden, AModelThatRunsOnBehindItsBlocksCostsWhatItsBlocksCost) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  const testhilfe::Auslauf faelle[] = {
      {"one model in three parts of every slot, its files grown by a hole to 64 MiB", Dateiende::Loch, 64 * MiB},
      {"the same model, its relocation lists running on to 64 MiB", Dateiende::Relocations, 64 * MiB},
  };
  for (const testhilfe::Auslauf& fall : faelle) {
    wagentest::Umgebung u;
    ovl::OvlArbeitsbereich ws;
    u.optionen().WagenDatenOrdner = u.temp.text() + "/";
    u.optionen().TempOrdner = u.temp.text() + "/Temp";
    wagentest::Wagenbauplan plan;
    plan.Name = "Koerper";
    wagentest::Bauen(plan).Paar.Schreiben(u.temp.pfad(), "Koerper");
    cars::WagenDaten w = wagentest::Standardwerte("QBV_Holzwagen");
    for (int p = cars::FrontCar; p <= cars::LinkCar; ++p) {
      w.ModellnameTeilA[p] = "Koerper";
      w.ModellnameWheelSetFL[p] = "Koerper";
      w.ModellnameAxleF[p] = "Koerper";
    }
    testhilfe::AuslaufendeModellePruefen(
        {u.temp.pfad() / "Koerper.common.ovl", u.temp.pfad() / "Koerper.unique.ovl"}, u.temp.pfad() / "QBV_Holzwagen",
        [&] { return cars::WagenOVLsErstellenAuslagerung(*u.form, w, ws) == 1 && u.ui.Nachrichten().empty(); },
        fall, 128 * 1024);
  }
}

}  // namespace
