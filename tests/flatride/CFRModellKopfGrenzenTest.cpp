// The flat-ride build's model read takes a model pair, written by the builders or "Importer", with reference lists
// and loader tables of at most ovl::OvlKopflisteHoechstens entries; a longer one is damage (939) at its count.
#include <gtest/gtest.h>

#include "flatride/CFRModell.h"
#include "support/ModellKopflisten.h"

namespace {

TEST(CFRModellKopfGrenzen, ModelReadTakesTheBuildersBound) {
  testhilfe::ModellpaarKopflistenPruefen(flatride::CFRModellGrenzen(), "Error 525!");
}

}  // namespace
