// The car build's model read takes a model pair, written by the builders or "Importer", with reference lists
// and loader tables of at most ovl::OvlKopflisteHoechstens entries; a longer one is refused at its count with 939,
// in its words for a list longer than the writers make.
#include <gtest/gtest.h>

#include "cars/WagenModell.h"
#include "support/ModellKopflisten.h"

namespace {

TEST(WagenModellKopfGrenzen, ModelReadTakesTheBuildersBound) {
  testhilfe::ModellpaarKopflistenPruefen(cars::WagenModellGrenzen(), "Error 185!");
}

}  // namespace
