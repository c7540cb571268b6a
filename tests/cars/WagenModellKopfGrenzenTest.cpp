// The car build's model read takes a model pair, written by the builders or "Importer", with reference lists
// and loader tables of at most ovl::OvlKopflisteHoechstens entries; a longer one is damage (939) at its count.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cars/WagenModell.h"
#include "modell/ModellUebernahme.h"
#include "support/Kopflistengrenzen.h"
#include "support/ScriptedUi.h"

namespace {

TEST(WagenModellKopfGrenzen, ModelReadTakesTheBuildersBound) {
  testhilfe::KopflistenWeg weg;
  weg.Hoechstens = ovl::OvlKopflisteHoechstens;
  weg.Datei = "Modell.common.ovl";
  weg.Partner = "Modell.unique.ovl";
  weg.Innerhalb = "Error 185!";  // no declarations
  weg.Lauf = [](const testhilfe::TempVerzeichnis& ordner) {
    testhilfe::ScriptedUi ui;
    modell::ModellTabellen modell;
    std::int32_t referenz = 0;
    modell::ModellpaarLesen(ui, 1, cars::WagenModellGrenzen(), ordner.text() + "/", "Modell", ordner.text(),
                            referenz, modell);
    return ui.Nachrichten();
  };
  testhilfe::KopflistenWegPruefen(weg, (std::uintmax_t{1} << 31) - 1);
}

}  // namespace
