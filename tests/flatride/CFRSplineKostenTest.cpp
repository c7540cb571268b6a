// What the flat-ride build's spline copy costs on models that claim more than they hold: path splines that name the
// loop spline's record, records that share their arrays or lay them on one another (cfrtest::CFRFeindfaelle).
// Each case runs the whole flat-ride build in a child, with the bytes it reads and writes, the files it leaves and
// its memory, on the hostile model and on a valid model of the same size: the hostile model is refused with
// message 536 at the record that would give bytes a second time, having read no more than the valid model, held
// at most twice what its build holds (the valid model spreads its bytes over several records, which copy cheaper
// than one of them all), and leaving only the Style pair, which the build writes before it takes the model over.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CFRSplinemodell.h"
#include "CFRTesthilfe.h"
#include "flatride/FlatrideOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Laufkosten.h"
#include "support/Lesemessung.h"

namespace {

struct CFRLauf {
  std::uint64_t Modell = 0;            // the bytes of the model's files
  std::vector<std::uint32_t> Splines;  // the record each spline's entry names
  testhilfe::Laufkosten Kosten;
  std::string Bericht() const {
    std::ostringstream s;
    s << "model " << Modell << " bytes: read " << Kosten.Gelesen << ", written " << Kosten.Geschrieben
      << ", files " << Kosten.Dateien << " of " << Kosten.Dateibytes << " bytes, memory +" << Kosten.SpeicherKiB
      << " KiB";
    return s.str();
  }
};

// The whole flat-ride build of CFR_Daten_Karussell with `modell` as the ride's model, in a child; Ergebnis is 1
// when the ride was built without a message, 2 when the build stopped with the one message 536 at the record of
// spline `beschaedigt`, 0 otherwise.
std::optional<CFRLauf> Bauen(const cfrtest::Splinemodell& modell, std::size_t beschaedigt) {
  cfrtest::Umgebung u;
  u.optionen().CFRDatenOrdner = u.temp.text() + "/";
  u.optionen().TempOrdner = u.temp.text() + "/Temp";
  u.cfr.CFRModellName = "Karussell";
  u.cfr.CFRObjektName = "CFR_Karussell";
  u.cfr.CFRIcon = "Cfr";
  u.cfr.KachelanzahlX = 1;
  u.cfr.KachelanzahlY = 1;
  CFRLauf ergebnis;
  ergebnis.Modell = modell.Schreiben(u.temp.pfad(), "Karussell", &ergebnis.Splines);
  const std::string meldung = "Fehler 536! Das Modell Karussell ist besch\xE4" "digt: ein Verweis (Adresse " +
                              std::to_string(ergebnis.Splines.at(beschaedigt)) +
                              ") f\xFChrt aus den Modelldaten heraus.";
  const auto kosten = testhilfe::MitLaufkosten(u.temp.pfad(), [&] {
    ovl::OvlArbeitsbereich ws;
    const std::int32_t gebaut = flatride::FlatrideOVLsErstellenAuslagerung(*u.form, u.cfr, u.bahn, u.gemeinsam, ws);
    const std::vector<std::string> n = u.ui.Nachrichten();
    if (gebaut == 1 && n.empty()) return 1L;
    return gebaut == 0 && n.size() == 1 && n[0] == meldung ? 2L : 0L;
  });
  if (!kosten) return std::nullopt;
  ergebnis.Kosten = *kosten;
  return ergebnis;
}

TEST(CFRSplineKosten, EachRecordIsCopiedOnceAndNoMoreThanTheModelHolds) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const cfrtest::CFRFeindfall& fall : cfrtest::CFRFeindfaelle(200)) {
    SCOPED_TRACE(fall.Was);
    const auto feind = Bauen(fall.Feind, fall.Beschaedigt);
    const auto gueltig = Bauen(fall.Gueltig, 0);
    ASSERT_TRUE(feind && gueltig);
    ASSERT_EQ(feind->Modell, gueltig->Modell);
    // The valid model is read once (and its common file once before, for the splines' names), and written the
    // Style pair and the model pair: their own few kilobytes and the splines once.
    const testhilfe::Laufkosten& g = gueltig->Kosten;
    EXPECT_EQ(g.Ergebnis, 1) << gueltig->Bericht();
    EXPECT_LE(g.Gelesen, gueltig->Modell + (1u << 20)) << gueltig->Bericht();
    EXPECT_LE(g.Geschrieben, gueltig->Modell + (1u << 20)) << gueltig->Bericht();
    EXPECT_EQ(g.Dateien, 6u) << gueltig->Bericht();  // the model, the Style pair and the model pair
    EXPECT_LE(g.Dateibytes, 2 * gueltig->Modell + (1u << 20)) << gueltig->Bericht();
    const std::string bericht = feind->Bericht() + "; the valid model's " + gueltig->Bericht();
    EXPECT_EQ(feind->Kosten.Ergebnis, 2) << bericht;
    EXPECT_LE(feind->Kosten.Gelesen, g.Gelesen + (64u << 10)) << bericht;
    EXPECT_LE(feind->Kosten.Geschrieben, std::uint64_t{1} << 20) << bericht;
    EXPECT_EQ(feind->Kosten.Dateien, 4u) << bericht;  // the model and the Style pair
    EXPECT_LE(feind->Kosten.SpeicherKiB, 2 * g.SpeicherKiB + 4096) << bericht;
  }
}

}  // namespace
