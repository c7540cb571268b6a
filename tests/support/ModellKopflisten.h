#pragma once
// The builders' model read (modell::ModellpaarLesen) as a road for the bound on header lists: the track, car and
// flat-ride builds each run it with their own limits record. Header only: the test that includes it links the
// builder whose limits it names.
#include <cstdint>
#include <string>

#include "modell/ModellUebernahme.h"
#include "support/Kopflistengrenzen.h"
#include "support/ScriptedUi.h"

namespace testhilfe {

// A model pair "Modell" read with `grenzen` takes reference lists and loader tables of at most
// ovl::OvlKopflisteHoechstens entries: within the bound the read goes on to the builder's message for a model
// without declarations, `ohneDeklarationen`; past it, and for a count that just fits a sparse file of 2 GiB - 1,
// it is refused at its count with 939, in its words for a list longer than the writers make.
inline void ModellpaarKopflistenPruefen(const modell::ModellGrenzen& grenzen, const std::string& ohneDeklarationen) {
  KopflistenWeg weg;
  weg.Hoechstens = ovl::OvlKopflisteHoechstens;
  weg.Datei = "Modell.common.ovl";
  weg.Partner = "Modell.unique.ovl";
  weg.Innerhalb = ohneDeklarationen;
  weg.Lauf = [&grenzen](const TempVerzeichnis& ordner) {
    ScriptedUi ui;
    modell::ModellTabellen modell;
    std::int32_t referenz = 0;
    modell::ModellpaarLesen(ui, 1, grenzen, ordner.text() + "/", "Modell", ordner.text(), referenz, modell);
    return ui.Nachrichten();
  };
  KopflistenWegPruefen(weg, (std::uintmax_t{1} << 31) - 1);
}

}  // namespace testhilfe
