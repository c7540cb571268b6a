// What the coaster build's peep-spline copy costs on PeepPathSpline pairs that claim more than they hold: many
// name entries that name one record, records that share their arrays or lay them on one another, and data that
// ask for a spline again past the build's output line (bahntest::PeepFeindfaelle). Each case runs the whole build
// in a child, with the bytes it reads and writes, the files it leaves and its memory, on the hostile pair and on a
// valid pair of the same size: the hostile pair is refused at the spline that would take bytes a second time
// (156) or whose copies would pass the line (157), having read no more than the valid pair, held at most twice
// what its build holds (the valid pair spreads its bytes over several records, which copy cheaper than one of them
// all), and leaving no file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BahnTestdaten.h"
#include "SplineTestpaar.h"
#include "ovl/BahnOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Laufkosten.h"
#include "support/Lesemessung.h"
#include "support/ScriptedUi.h"
#include "support/Splinekosten.h"
#include "support/TempVerzeichnis.h"

namespace {

namespace fs = std::filesystem;

std::string Meldung156(const std::string& name) {
  return "Fehler 156! Die Spline-Struktur " + name +
         " in den eingelesenen PeepPathSpline-OVLs ist unvollst\xE4ndig oder besch\xE4" "digt.";
}

// The whole ride build on `paar` with the loop spline "L" and `pfade`, in a child; Ergebnis is 1 when the ride
// was built without a message, 2 when the build stopped with the one message `meldung`, 0 otherwise.
std::optional<testhilfe::Splinelauf> Bauen(const bahntest::Peeppaar& paar, const std::vector<std::string>& pfade,
                                           const std::string& meldung) {
  testhilfe::TempVerzeichnis lauf;
  const fs::path daten = lauf.pfad() / "Daten";
  fs::create_directories(daten);
  fs::create_directories(lauf.pfad() / "Start");
  testhilfe::Splinelauf ergebnis;
  ergebnis.Was = "pair";
  ergebnis.Bytes = paar.Schreiben(daten);
  coaster::BahnDaten bahn = bahntest::KleineBahn();
  bahn.PeepLoopSplineName = "L";
  bahn.PeepPathSplineAnzahl = static_cast<std::int32_t>(pfade.size());
  for (std::size_t i = 0; i < pfade.size(); ++i) bahn.PeepPathSplineName[i + 1] = pfade[i];
  return testhilfe::SplinebauMessen(std::move(ergebnis), lauf.pfad(), [&] {
    testhilfe::ScriptedUi ui;
    shell::TForm1 form{ui};
    form.Optionen().BahnDatenOrdner = daten.string() + "/";
    form.Optionen().TempOrdner = (lauf.pfad() / "Start").string() + "\\Temp";
    ovl::OvlArbeitsbereich ws;
    const std::int32_t gebaut = ovl::BahnOVLsErstellenAuslagerung(form, bahn, ws);
    return testhilfe::Splinebauausgang(gebaut, ui.Nachrichten(), meldung);
  });
}

// A built ride: the pair read once; written the ride's pair, its own few kilobytes and no more of the splines than
// the pair holds. Four files: the input pair and the ride's.
constexpr std::uint64_t GebautDateien = 4;

TEST(PeepSplineKosten, EachRecordIsCopiedOnceAndNoMoreThanThePairHolds) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const bahntest::PeepFeindfall& fall : bahntest::PeepFeindfaelle(999)) {
    SCOPED_TRACE(fall.Was);
    // The data are no file here: the build reads the pair alone.
    const std::string meldung = fall.Meldung == 156 ? Meldung156(fall.Beschaedigt)
                                                    : bahntest::Meldung157(fall.Beschaedigt, fall.Feind.Adressraum());
    const auto feind = Bauen(fall.Feind, fall.FeindPfade, meldung);
    const auto gueltig = Bauen(fall.Gueltig, fall.GueltigPfade, "");
    ASSERT_TRUE(feind && gueltig);
    ASSERT_EQ(feind->Bytes, gueltig->Bytes);
    testhilfe::SplinebauPruefen(*gueltig, GebautDateien);
    testhilfe::SplinefeindPruefen(*feind, *gueltig, 2);  // the input pair alone
  }
}

// One name in both name directories, each with a record of its own, and data that ask for it twice: the copy
// takes the unique file's record twice, which the pair holds twice over, and the ride is built.
TEST(PeepSplineKosten, ANameHeldTwiceMayBeAskedForTwice) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  const bahntest::Peeppaar paar{{{"L:spl", 0, false}, {"L:spl", 1, true}},
                                {bahntest::Splinerekord{}, bahntest::Splinerekord{}}, 0};
  const auto lauf = Bauen(paar, {"L"}, "");
  ASSERT_TRUE(lauf);
  testhilfe::SplinebauPruefen(*lauf, GebautDateien);
}

}  // namespace
