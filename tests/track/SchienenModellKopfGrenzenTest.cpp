// The track build's takeover of a section model takes a model pair, written by the builders or "Importer", with
// reference lists and loader tables of at most ovl::OvlKopflisteHoechstens entries; a longer one is damage (939) at
// its count.
#include <gtest/gtest.h>

#include "modell/ModellUebernahme.h"
#include "support/ModellKopflisten.h"

namespace {

TEST(SchienenModellKopfGrenzen, ModelReadTakesTheBuildersBound) {
  testhilfe::ModellpaarKopflistenPruefen(modell::SchienenModellGrenzen(), "Error 355!");
}

}  // namespace
