// What the car build's spline copy costs on models that claim more than they hold: spline entries that name one
// record, records that share their arrays or lay them on one another (wagentest::WagenFeindfaelle). Each case
// runs the whole car build in a child, with the bytes it reads and writes, the files it leaves and its memory, on
// the hostile model and on a valid model of the same size: the hostile model is refused with message 197 at the
// record that would give bytes a second time, having read no more than the valid model, held at most twice what
// its build holds (the valid model spreads its bytes over several records, which copy cheaper than one of them
// all), and leaving no file.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "WagenSplinemodell.h"
#include "WagenTesthilfe.h"
#include "cars/WagenOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Laufkosten.h"
#include "support/Lesemessung.h"
#include "support/ScriptedUi.h"
#include "support/Splinekosten.h"
#include "support/TempVerzeichnis.h"

namespace {

// The whole car build with `modell` as the front car "Wagen1", in a child; Ergebnis is 1 when the car set was
// built without a message, 2 when the build stopped with the one message 197 at the record of spline entry
// `beschaedigt`, 0 otherwise.
std::optional<testhilfe::Splinelauf> Bauen(const wagentest::Splinemodell& modell, std::size_t beschaedigt) {
  testhilfe::TempVerzeichnis lauf;
  testhilfe::Splinelauf ergebnis;
  ergebnis.Bytes = modell.Schreiben(lauf.pfad(), "Wagen1", &ergebnis.Splines);
  const std::string meldung = testhilfe::Zweifachmeldung(197, "Modell Wagen1", ergebnis.Splines.at(beschaedigt));
  return testhilfe::SplinebauMessen(std::move(ergebnis), lauf.pfad(), [&] {
    testhilfe::ScriptedUi ui;
    shell::TForm1 form{ui};
    form.Optionen().WagenDatenOrdner = lauf.text() + "/";
    form.Optionen().TempOrdner = lauf.text() + "/Temp";
    cars::WagenDaten w = wagentest::Standardwerte("QBV_Holzwagen");
    w.ModellnameTeilA[cars::FrontCar] = "Wagen1";
    ovl::OvlArbeitsbereich ws;
    const std::int32_t gebaut = cars::WagenOVLsErstellenAuslagerung(form, w, ws);
    return testhilfe::Splinebauausgang(gebaut, ui.Nachrichten(), meldung);
  });
}

TEST(WagenSplineKosten, EachRecordIsCopiedOnceAndNoMoreThanTheModelHolds) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const wagentest::WagenFeindfall& fall : wagentest::WagenFeindfaelle()) {
    SCOPED_TRACE(fall.Was);
    const auto feind = Bauen(fall.Feind, fall.Beschaedigt);
    const auto gueltig = Bauen(fall.Gueltig, 0);
    ASSERT_TRUE(feind && gueltig);
    ASSERT_EQ(feind->Bytes, gueltig->Bytes);
    // The valid model is read once, and written the car pair: its own few kilobytes and the splines once.
    testhilfe::SplinebauPruefen(*gueltig, 4);  // the model and the car pair
    testhilfe::SplinefeindPruefen(*feind, *gueltig, 2);  // the model alone
  }
}

}  // namespace
