// The track build's takeover of a section model takes a model pair, written by the builders or "Importer", with
// reference lists and loader tables of at most ovl::OvlKopflisteHoechstens entries; a longer one is refused at its
// count with 939, in its words for a list longer than the writers make. So does the build's look at every model's
// splines before anything is written.
#include <gtest/gtest.h>

#include <string>

#include "SchienenOVLTesthilfe.h"
#include "modell/ModellUebernahme.h"
#include "support/Kopflistengrenzen.h"
#include "support/ModellKopflisten.h"

namespace {

TEST(SchienenModellKopfGrenzen, ModelReadTakesTheBuildersBound) {
  testhilfe::ModellpaarKopflistenPruefen(modell::SchienenModellGrenzen(), "Error 355!");
}

// Through the whole build: the splines' look comes first and passes a model it cannot read on to the takeover,
// which shows the message. Were the look without the bound, it would walk a list that a sparse file just holds
// (gigabytes of empty entries) before the takeover refused it; the road reads no more than the headers.
TEST(SchienenModellKopfGrenzen, TrackBuildsSplineLookTakesTheBuildersBound) {
  for (const std::string datei : {"Modell.common.ovl", "Modell.unique.ovl"}) {
    testhilfe::KopflistenWeg weg;
    weg.Hoechstens = ovl::OvlKopflisteHoechstens;
    weg.Datei = datei;
    weg.Partner = datei == "Modell.common.ovl" ? "Modell.unique.ovl" : "Modell.common.ovl";
    weg.Innerhalb = "Error 355!";  // the takeover's message for a model without declarations
    weg.Lauf = [](const testhilfe::TempVerzeichnis& ordner) {
      schienenovltest::Bau b;
      b.form->Optionen().SchienenDatenOrdner = ordner.text() + "/";
      b.form->Optionen().TempOrdner = ordner.text() + "/Temp";
      b.form->Optionen().SpracheEnglisch = 1;
      b.Abschnitt("Modell");
      b.Bauen();
      return b.NeueMeldungen();
    };
    testhilfe::KopflistenWegPruefen(weg, (std::uintmax_t{1} << 31) - 1);
  }
}

}  // namespace
