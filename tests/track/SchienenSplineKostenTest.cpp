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
#include <sstream>
#include <string>
#include <vector>

#include "SchienenOVLTesthilfe.h"
#include "SchienenSplinemodell.h"
#include "support/Laufkosten.h"
#include "support/Lesemessung.h"

namespace {

namespace fs = std::filesystem;

struct Schienenlauf {
  std::uint64_t Modell = 0;            // the bytes of the model's files
  std::vector<std::uint32_t> Splines;  // the record each spline entry names
  testhilfe::Laufkosten Kosten;
  std::string Bericht() const {
    std::ostringstream s;
    s << "model " << Modell << " bytes: read " << Kosten.Gelesen << ", written " << Kosten.Geschrieben
      << ", files " << Kosten.Dateien << " of " << Kosten.Dateibytes << " bytes, memory +" << Kosten.SpeicherKiB
      << " KiB";
    return s.str();
  }
};

// The whole track build (`ganz`) or the track pair alone of the one section "Bb22" with `modell` as its model, in
// a child; Ergebnis is 1 when the track was built without a message, 2 when the build stopped with the one message
// 364 at the record of spline entry `beschaedigt`, 0 otherwise.
std::optional<Schienenlauf> Bauen(const schienenovltest::Splinemodell& modell, std::size_t beschaedigt, bool ganz) {
  schienenovltest::Bau b;
  b.Abschnitt("Bb22");
  if (ganz) {  // the whole build makes its folders itself
    fs::remove_all(b.temp.pfad() / "daten" / "TrackQBV_Wood");
    fs::remove_all(b.temp.pfad() / "Temp");
  }
  Schienenlauf ergebnis;
  ergebnis.Modell = modell.Schreiben(b.temp.pfad() / "daten", "Bb22", &ergebnis.Splines);
  const std::string meldung = "Fehler 364! Das Schienen-Modell Bb22 ist besch\xE4" "digt: ein Verweis (Adresse " +
                              std::to_string(ergebnis.Splines.at(beschaedigt)) +
                              ") f\xFChrt aus den Modelldaten heraus.";
  const auto kosten = testhilfe::MitLaufkosten(b.temp.pfad(), [&] {
    const std::int32_t gebaut = ganz ? b.Bauen() : b.Erstellen();
    const std::vector<std::string> n = b.NeueMeldungen();
    if (gebaut == 1 && n.empty()) return 1L;
    return gebaut == 0 && n.size() == 1 && n[0] == meldung ? 2L : 0L;
  });
  if (!kosten) return std::nullopt;
  ergebnis.Kosten = *kosten;
  return ergebnis;
}

TEST(SchienenSplineKosten, EachRecordIsCopiedOnceAndNoMoreThanTheModelHolds) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const schienenovltest::SchienenFeindfall& fall : schienenovltest::SchienenFeindfaelle(50)) {
    for (const bool ganz : {true, false}) {
      SCOPED_TRACE(fall.Was + (ganz ? ", the whole build" : ", the track pair alone"));
      const auto feind = Bauen(fall.Feind, fall.Beschaedigt, ganz);
      const auto gueltig = Bauen(fall.Gueltig, 0, ganz);
      ASSERT_TRUE(feind && gueltig);
      ASSERT_EQ(feind->Modell, gueltig->Modell);
      // The valid model is read once, and written the track pair (and the whole build's data pair): their own few
      // kilobytes and the splines once.
      const testhilfe::Laufkosten& g = gueltig->Kosten;
      EXPECT_EQ(g.Ergebnis, 1) << gueltig->Bericht();
      EXPECT_LE(g.Gelesen, gueltig->Modell + (1u << 20)) << gueltig->Bericht();
      EXPECT_LE(g.Geschrieben, gueltig->Modell + (1u << 20)) << gueltig->Bericht();
      EXPECT_EQ(g.Dateien, ganz ? 6u : 4u) << gueltig->Bericht();  // the model, the data pair, the track pair
      EXPECT_LE(g.Dateibytes, 2 * gueltig->Modell + (1u << 20)) << gueltig->Bericht();
      const std::string bericht = feind->Bericht() + "; the valid model's " + gueltig->Bericht();
      EXPECT_EQ(feind->Kosten.Ergebnis, 2) << bericht;
      EXPECT_LE(feind->Kosten.Gelesen, g.Gelesen + (64u << 10)) << bericht;
      EXPECT_LE(feind->Kosten.Geschrieben, std::uint64_t{1} << 20) << bericht;
      EXPECT_EQ(feind->Kosten.Dateien, 2u) << bericht;  // the model alone
      EXPECT_LE(feind->Kosten.SpeicherKiB, 2 * g.SpeicherKiB + 4096) << bericht;
    }
  }
}

}  // namespace
