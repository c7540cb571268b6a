// The flat-ride build's check of a model's peep-path splines reads the model's common file, a pair the builders or
// "Importer" wrote: a reference list or loader table longer than ovl::OvlKopflisteHoechstens is refused at its count
// with 939, in its words for a list longer than the writers make, before the rest of the header is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coaster/BahnDaten.h"
#include "flatride/FlatrideOVLModell.h"
#include "support/Kopflistengrenzen.h"
#include "support/ScriptedUi.h"

namespace {

TEST(FlatrideKopfGrenzen, ModelSplineCheckTakesTheBuildersBound) {
  testhilfe::KopflistenWeg weg;
  weg.Hoechstens = ovl::OvlKopflisteHoechstens;
  weg.Datei = "Karussell.common.ovl";
  weg.Partner = "Karussell.unique.ovl";
  weg.Innerhalb = "Error 525!";  // no declarations
  weg.Lauf = [](const testhilfe::TempVerzeichnis& ordner) {
    testhilfe::ScriptedUi ui;
    coaster::BahnDaten bahn;
    flatride::ModellSplinesPruefen(ui, 1, ordner.text() + "/Karussell.common.ovl", "Karussell", ordner.text(), bahn);
    return ui.Nachrichten();
  };
  testhilfe::KopflistenWegPruefen(weg, (std::uintmax_t{1} << 31) - 1);
}

}  // namespace
