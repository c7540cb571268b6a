// What the flat-ride build's spline copy costs on models that claim more than they hold: path splines that name the
// loop spline's record, records that share their arrays or lay them on one another (cfrtest::CFRFeindfaelle).
// Each case runs the whole flat-ride build in a child, with the bytes it reads and writes, the files it leaves and
// its memory, on the hostile model and on a valid model of the same size: the hostile model is refused with
// message 536 at the record that would give bytes a second time, having read no more than the valid model, held
// at most twice what its build holds (the valid model spreads its bytes over several records, which copy cheaper
// than one of them all), and leaving only the Style pair, which the build writes before it takes the model over.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CFRSplinemodell.h"
#include "CFRTesthilfe.h"
#include "flatride/FlatrideOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Laufkosten.h"
#include "support/Lesemessung.h"
#include "support/Splinekosten.h"

namespace {

// The whole flat-ride build of CFR_Daten_Karussell with `modell` as the ride's model, in a child; Ergebnis is 1
// when the ride was built without a message, 2 when the build stopped with the one message 536 at the record of
// spline `beschaedigt`, 0 otherwise.
std::optional<testhilfe::Splinelauf> Bauen(const cfrtest::Splinemodell& modell, std::size_t beschaedigt) {
  cfrtest::Umgebung u;
  cfrtest::KarussellEinrichten(u);
  testhilfe::Splinelauf ergebnis;
  ergebnis.Bytes = modell.Schreiben(u.temp.pfad(), "Karussell", &ergebnis.Splines);
  const std::string meldung = testhilfe::Zweifachmeldung(536, "Modell Karussell", ergebnis.Splines.at(beschaedigt));
  return testhilfe::SplinebauMessen(std::move(ergebnis), u.temp.pfad(), [&] {
    ovl::OvlArbeitsbereich ws;
    const std::int32_t gebaut = flatride::FlatrideOVLsErstellenAuslagerung(*u.form, u.cfr, u.bahn, u.gemeinsam, ws);
    return testhilfe::Splinebauausgang(gebaut, u.ui.Nachrichten(), meldung);
  });
}

TEST(CFRSplineKosten, EachRecordIsCopiedOnceAndNoMoreThanTheModelHolds) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const cfrtest::CFRFeindfall& fall : cfrtest::CFRFeindfaelle(200)) {
    SCOPED_TRACE(fall.Was);
    const auto feind = Bauen(fall.Feind, fall.Beschaedigt);
    const auto gueltig = Bauen(fall.Gueltig, 0);
    ASSERT_TRUE(feind && gueltig);
    ASSERT_EQ(feind->Bytes, gueltig->Bytes);
    // The valid model is read once (and its common file once before, for the splines' names), and written the
    // Style pair and the model pair: their own few kilobytes and the splines once.
    testhilfe::SplinebauPruefen(*gueltig, 6);  // the model, the Style pair and the model pair
    testhilfe::SplinefeindPruefen(*feind, *gueltig, 4);  // the model and the Style pair
  }
}

}  // namespace
