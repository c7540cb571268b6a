// What the track build's spline copy costs on section models that claim more than they hold: spline entries that
// name one record, records that share their arrays or lay them on one another (schienenovltest::
// SchienenFeindfaelle). Each case runs in a child, with the bytes it reads and writes, the files it leaves and its
// memory, on the hostile model and on a valid model of the same size, on two roads: the whole track build, whose
// look at the splines refuses the model before anything is written, and the track pair alone (the second phase,
// as when a model changed after the first), whose spline pass refuses it. The hostile model is refused with
// message 364 at the record that would give bytes a second time, having read no more than the valid model, held
// at most twice what its build holds (the valid model spreads its bytes over several records, which copy cheaper
// than one of them all), and leaving no file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "SchienenOVLTesthilfe.h"
#include "SchienenSplinemodell.h"
#include "support/Laufkosten.h"
#include "support/Lesemessung.h"
#include "support/Splinekosten.h"

namespace {

namespace fs = std::filesystem;

// The whole track build (`ganz`) or the track pair alone of the one section "Bb22" with `modell` as its model, in
// a child; Ergebnis is 1 when the track was built without a message, 2 when the build stopped with the one message
// 364 at the record of spline entry `beschaedigt`, 0 otherwise.
std::optional<testhilfe::Splinelauf> Bauen(const schienenovltest::Splinemodell& modell, std::size_t beschaedigt,
                                           bool ganz) {
  schienenovltest::Bau b;
  b.Abschnitt("Bb22");
  if (ganz) {  // the whole build makes its folders itself
    fs::remove_all(b.temp.pfad() / "daten" / "TrackQBV_Wood");
    fs::remove_all(b.temp.pfad() / "Temp");
  }
  testhilfe::Splinelauf ergebnis;
  ergebnis.Bytes = modell.Schreiben(b.temp.pfad() / "daten", "Bb22", &ergebnis.Splines);
  const std::string meldung =
      testhilfe::Zweifachmeldung(364, "Schienen-Modell Bb22", ergebnis.Splines.at(beschaedigt));
  return testhilfe::SplinebauMessen(std::move(ergebnis), b.temp.pfad(), [&] {
    const std::int32_t gebaut = ganz ? b.Bauen() : b.Erstellen();
    return testhilfe::Splinebauausgang(gebaut, b.NeueMeldungen(), meldung);
  });
}

TEST(SchienenSplineKosten, EachRecordIsCopiedOnceAndNoMoreThanTheModelHolds) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const schienenovltest::SchienenFeindfall& fall : schienenovltest::SchienenFeindfaelle(50)) {
    for (const bool ganz : {true, false}) {
      SCOPED_TRACE(fall.Was + (ganz ? ", the whole build" : ", the track pair alone"));
      const auto feind = Bauen(fall.Feind, fall.Beschaedigt, ganz);
      const auto gueltig = Bauen(fall.Gueltig, 0, ganz);
      ASSERT_TRUE(feind && gueltig);
      ASSERT_EQ(feind->Bytes, gueltig->Bytes);
      // The valid model is read once, and written the track pair (and the whole build's data pair): their own few
      // kilobytes and the splines once.
      testhilfe::SplinebauPruefen(*gueltig, ganz ? 6 : 4);  // the model, the data pair, the track pair
      testhilfe::SplinefeindPruefen(*feind, *gueltig, 2);   // the model alone
    }
  }
}

}  // namespace
