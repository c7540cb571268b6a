// The flat-ride build's model read takes a model pair, written by the builders or "Importer", with reference lists
// and loader tables of at most ovl::OvlKopflisteHoechstens entries; a longer one is refused at its count with 939,
// in its words for a list longer than the writers make.
#include <gtest/gtest.h>

#include "flatride/CFRModell.h"
#include "support/ModellKopflisten.h"

namespace {

TEST(CFRModellKopfGrenzen, ModelReadTakesTheBuildersBound) {
  testhilfe::ModellpaarKopflistenPruefen(flatride::CFRModellGrenzen(), "Error 525!");
}

}  // namespace
