// The flat-ride build reads its model's common file twice (the Style stage's look at its splines, then the model
// stage). A model whose files run on far behind their last blocks (by a hole, or by a relocation list the reading
// never looks at) builds the same four files at the cost of its files as written: each file is read from the disk
// once, no further than its last block.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "CFRTesthilfe.h"
#include "flatride/FlatrideOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Lesemessung.h"
#include "support/Modellenden.h"
#include "support/Ridemodell.h"

namespace {

using testhilfe::Dateiende;

constexpr std::uintmax_t MiB = std::uintmax_t{1} << 20;

TEST(FlatrideModellEnden, AModelThatRunsOnBehindItsBlocksCostsWhatItsBlocksCost) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  const testhilfe::Auslauf faelle[] = {
      {"the model's files grown by a hole to 64 MiB", Dateiende::Loch, 64 * MiB},
      {"the model's relocation lists running on to 64 MiB", Dateiende::Relocations, 64 * MiB},
  };
  for (const testhilfe::Auslauf& fall : faelle) {
    cfrtest::Umgebung u;
    ovl::OvlArbeitsbereich ws;
    cfrtest::KarussellEinrichten(u);
    testhilfe::RidemodellBauen({}).Paar.Schreiben(u.temp.pfad(), "Karussell");
    testhilfe::AuslaufendeModellePruefen(
        {u.temp.pfad() / "Karussell.common.ovl", u.temp.pfad() / "Karussell.unique.ovl"},
        u.temp.pfad() / "CFR_Karussell",
        [&] {
          return flatride::FlatrideOVLsErstellenAuslagerung(*u.form, u.cfr, u.bahn, u.gemeinsam, ws) == 1 &&
                 u.ui.Nachrichten().empty();
        },
        fall, 128 * 1024);
  }
}

}  // namespace
