// What the coaster build's peep-spline copy costs on PeepPathSpline pairs that claim more than they hold: many
// name entries that name one record, records that share their arrays or lay them on one another, and data that
// ask for a spline again past the build's output line (bahntest::PeepFeindfaelle). Each case runs the whole build
// in a child, with the bytes it reads and writes, the files it leaves and its memory, on the hostile pair and on a
// valid pair of the same size: the hostile pair is refused at the spline that would take bytes a second time
// (156) or whose copies would pass the line (157), having read no more than the valid pair, held at most twice
// what its build holds (the valid pair spreads its bytes over several records, which copy cheaper than one of them
// all), and leaving no file.
#include <gtest/gtest.h>
#include <sys/resource.h>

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
#include "ovl/OvlLeser.h"
#include "ovl/Spline.h"
#include "support/Laufkosten.h"
#include "support/Lesemessung.h"
#include "support/ScriptedUi.h"
#include "support/Speichermessung.h"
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

// One intact spline record of 3,700,000 nodes (199.8 MB, its arrays in a hole at the end of the pair, so that it
// costs no disk), which the data ask for `mal` times: as the loop spline "L" and as `mal` - 1 peep paths.
struct GrosserRekord {
  testhilfe::TempVerzeichnis lauf;
  bahntest::Peeppaar paar;
  fs::path daten = lauf.pfad() / "Daten";
  fs::path temp = lauf.pfad() / "Start" / "Temp";

  explicit GrosserRekord(int mal)
      : paar{std::vector<bahntest::Splinename>(static_cast<std::size_t>(mal), {"L:spl", 0, false}),
             {{3700000, 1, true, 0, false}},
             54u * 3700000u,
             true} {
    fs::create_directories(daten);
    fs::create_directories(lauf.pfad() / "Start");
    paar.Schreiben(daten);
  }

  // The whole ride build in a child, under an address space of `adressraum` bytes where one is given: Ergebnis 2
  // when it stopped with the one message 158, 1 when it built without a message, 3 when memory ran out, 0
  // otherwise.
  std::optional<testhilfe::Laufkosten> Bauen(int mal, std::optional<rlim_t> adressraum = std::nullopt) const {
    coaster::BahnDaten bahn = bahntest::KleineBahn();
    bahn.PeepLoopSplineName = "L";
    bahn.PeepPathSplineAnzahl = mal - 1;
    for (int i = 1; i < mal; ++i) bahn.PeepPathSplineName[static_cast<std::size_t>(i)] = "L";
    return testhilfe::MitLaufkosten(lauf.pfad(), [&] {
      if (adressraum) {
        const rlimit grenze{*adressraum, *adressraum};
        if (::setrlimit(RLIMIT_AS, &grenze) != 0) return 0L;
      }
      try {
        testhilfe::ScriptedUi ui;
        shell::TForm1 form{ui};
        form.Optionen().BahnDatenOrdner = daten.string() + "/";
        form.Optionen().TempOrdner = temp.parent_path().string() + "\\Temp";
        ovl::OvlArbeitsbereich ws;
        const std::int32_t gebaut = ovl::BahnOVLsErstellenAuslagerung(form, bahn, ws);
        return testhilfe::Splinebauausgang(gebaut, ui.Nachrichten(), bahntest::Meldung158("L:spl"));
      } catch (const std::bad_alloc&) {
        return 3L;
      }
    });
  }

  // The pair read once, as the build reads it, in a child: Ergebnis 1 when it was read.
  std::optional<testhilfe::Laufkosten> Lesen() const {
    return testhilfe::MitLaufkosten({}, [&] {
      ovl::OvlGelesenesPaar gelesen;
      const ovl::OvlLeseStatus status =
          ovl::OvlPaarEinlesen((daten / "PeepPathSpline.common.ovl").string(),
                               (daten / "PeepPathSpline.unique.ovl").string(), (temp / "_Hilfe.ovl").string(),
                               ovl::PeepSplineBlockGrenze, gelesen, {}, ovl::OvlKopflisteHoechstens);
      return status.Ok() ? 1L : 0L;
    });
  }

  // What the build left: no pair (its output folder, made first, stays empty), nothing in Temp (the folder stays
  // until "Neustart"), the input pair's two files alone.
  void NichtsGeblieben(const testhilfe::Laufkosten& k) const {
    EXPECT_TRUE(fs::is_empty(daten / "QBV_Looping2"));
    EXPECT_TRUE(!fs::exists(temp) || fs::is_empty(temp));
    EXPECT_EQ(k.Dateien, 2u);
  }
};

std::string Bericht(const char* was, const testhilfe::Laufkosten& k) {
  return std::string(was) + ": read " + std::to_string(k.Gelesen) + " bytes, wrote " + std::to_string(k.Geschrieben) +
         ", memory +" + std::to_string(k.SpeicherKiB) + " KiB, CPU " + std::to_string(k.CpuMikrosekunden) + " us";
}

// The build's output line has a ceiling that no input raises, the most any coaster build writes: the slot its
// copies go into ends at 2^31 - 1 bytes and the build holds about three times what it writes, which the multiple of
// the bytes read alone does not know. A 200 MB record asked for 11 times (2.2 GB of copies) stays within the
// multiple's 3.2 GB but passes the slot's end and the ceiling: the build stops before the first copy with 158, no
// 156 halfway through, having cost about what reading the pair costs, and leaves no pair and nothing in Temp.
TEST(PeepSplineKosten, ALargeRecordAskedOftenStopsAtTheCeilingBeforeAnyCopy) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  const GrosserRekord r(11);
  const auto lesen = r.Lesen();
  const auto bau = r.Bauen(11);
  ASSERT_TRUE(lesen && bau);
  const std::string bericht = Bericht("build", *bau) + "; " + Bericht("reading the pair once", *lesen);
  ASSERT_EQ(lesen->Ergebnis, 1) << bericht;
  EXPECT_EQ(bau->Ergebnis, 2) << bericht;
  r.NichtsGeblieben(*bau);
  EXPECT_LE(bau->Gelesen, lesen->Gelesen + (1u << 20)) << bericht;
  EXPECT_LE(bau->Geschrieben, 1u << 20) << bericht;
  EXPECT_LE(bau->SpeicherKiB, lesen->SpeicherKiB + 64 * 1024) << bericht;
  EXPECT_LE(bau->CpuMikrosekunden, 2 * lesen->CpuMikrosekunden + 250000) << bericht;
}

// Under an address space of 6 GB, the same record asked for 10 times (2.0 GB of copies, within the multiple and the
// slot) neither runs out of memory nor leaves a working file: it is refused at the ceiling, holding no more than
// its reading. (The address sanitizer's shadow takes more address
// space than any limit of this kind leaves.)
TEST(PeepSplineKosten, ALargeRecordAskedTenTimesHoldsWithinSixGigabytes) {
  if (testhilfe::MitAdresssanitizer) GTEST_SKIP() << "an address-space limit leaves the sanitizer no shadow";
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  const GrosserRekord r(10);
  const auto bau = r.Bauen(10, rlim_t{6} << 30);
  ASSERT_TRUE(bau);
  EXPECT_EQ(bau->Ergebnis, 2) << Bericht("build", *bau);
  EXPECT_LE(bau->SpeicherKiB, 3L << 20) << Bericht("build", *bau);
  r.NichtsGeblieben(*bau);
}

}  // namespace
