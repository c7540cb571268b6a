// What the car build's spline copy costs on models that claim more than they hold: spline entries that name one
// record, records that share their arrays or lay them on one another (wagentest::WagenFeindfaelle). Each case
// runs the whole car build in a child, with the bytes it reads and writes, the files it leaves and its memory, on
// the hostile model and on a valid model of the same size: the hostile model is refused with message 197 at the
// record that would give bytes a second time, having read no more than the valid model, held at most twice what
// its build holds (the valid model spreads its bytes over several records, which copy cheaper than one of them
// all), and leaving no file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "WagenSplinemodell.h"
#include "WagenTesthilfe.h"
#include "cars/WagenOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Laufkosten.h"
#include "support/Lesemessung.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace {

struct Wagenlauf {
  std::uint64_t Modell = 0;          // the bytes of the model's files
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

// The whole car build with `modell` as the front car "Wagen1", in a child; Ergebnis is 1 when the car set was
// built without a message, 2 when the build stopped with the one message 197 at the record of spline entry
// `beschaedigt`, 0 otherwise.
std::optional<Wagenlauf> Bauen(const wagentest::Splinemodell& modell, std::size_t beschaedigt) {
  testhilfe::TempVerzeichnis lauf;
  Wagenlauf ergebnis;
  ergebnis.Modell = modell.Schreiben(lauf.pfad(), "Wagen1", &ergebnis.Splines);
  const std::string meldung = "Fehler 197! Das Modell Wagen1 ist besch\xE4" "digt: ein Verweis (Adresse " +
                              std::to_string(ergebnis.Splines.at(beschaedigt)) +
                              ") f\xFChrt aus den Modelldaten heraus.";
  const auto kosten = testhilfe::MitLaufkosten(lauf.pfad(), [&] {
    testhilfe::ScriptedUi ui;
    shell::TForm1 form{ui};
    form.Optionen().WagenDatenOrdner = lauf.text() + "/";
    form.Optionen().TempOrdner = lauf.text() + "/Temp";
    cars::WagenDaten w = wagentest::Standardwerte("QBV_Holzwagen");
    w.ModellnameTeilA[cars::FrontCar] = "Wagen1";
    ovl::OvlArbeitsbereich ws;
    const std::int32_t gebaut = cars::WagenOVLsErstellenAuslagerung(form, w, ws);
    const std::vector<std::string> n = ui.Nachrichten();
    if (gebaut == 1 && n.empty()) return 1L;
    return gebaut == 0 && n.size() == 1 && n[0] == meldung ? 2L : 0L;
  });
  if (!kosten) return std::nullopt;
  ergebnis.Kosten = *kosten;
  return ergebnis;
}

TEST(WagenSplineKosten, EachRecordIsCopiedOnceAndNoMoreThanTheModelHolds) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const wagentest::WagenFeindfall& fall : wagentest::WagenFeindfaelle()) {
    SCOPED_TRACE(fall.Was);
    const auto feind = Bauen(fall.Feind, fall.Beschaedigt);
    const auto gueltig = Bauen(fall.Gueltig, 0);
    ASSERT_TRUE(feind && gueltig);
    ASSERT_EQ(feind->Modell, gueltig->Modell);
    // The valid model is read once, and written the car pair: its own few kilobytes and the splines once.
    const testhilfe::Laufkosten& g = gueltig->Kosten;
    EXPECT_EQ(g.Ergebnis, 1) << gueltig->Bericht();
    EXPECT_LE(g.Gelesen, gueltig->Modell + (1u << 20)) << gueltig->Bericht();
    EXPECT_LE(g.Geschrieben, gueltig->Modell + (1u << 20)) << gueltig->Bericht();
    EXPECT_EQ(g.Dateien, 4u) << gueltig->Bericht();  // the model and the car pair
    EXPECT_LE(g.Dateibytes, 2 * gueltig->Modell + (1u << 20)) << gueltig->Bericht();
    const std::string bericht = feind->Bericht() + "; the valid model's " + gueltig->Bericht();
    EXPECT_EQ(feind->Kosten.Ergebnis, 2) << bericht;
    EXPECT_LE(feind->Kosten.Gelesen, g.Gelesen + (64u << 10)) << bericht;
    EXPECT_LE(feind->Kosten.Geschrieben, std::uint64_t{1} << 20) << bericht;
    EXPECT_EQ(feind->Kosten.Dateien, 2u) << bericht;  // the model alone
    EXPECT_LE(feind->Kosten.SpeicherKiB, 2 * g.SpeicherKiB + 4096) << bericht;
  }
}

}  // namespace
