// What the car build's spline copy costs on models that claim more than they hold: a record whose arrays lie in
// a hole, spline entries that name one record, records that share their arrays. Each case runs the whole car
// build in a child, with the bytes it reads and writes, the files it leaves and its memory: the model is refused
// with message 197 at the record that would give bytes a second time, having read the model and copied no more
// than it holds, or the car set is built at the cost of a valid model of its size.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "WagenModellTesthilfe.h"
#include "WagenTesthilfe.h"
#include "cars/WagenOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Laufkosten.h"
#include "support/OvlTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::Le32;

// Where a spline record's arrays go: into the hole at the end of the model, from `Offset` on, its lengths and
// segment data behind its nodes or on them.
struct Lochlage {
  std::size_t Spline = 0;  // the spline of the model (its record, as built)
  std::uint32_t N = 0;     // its points; C is 1, so as many segments
  std::uint32_t Offset = 0;
  bool Aufeinander = false;
};

struct Fall {
  std::string Was;
  std::size_t Splines = 1;             // the model's spline entries
  std::vector<std::size_t> NennenNull;  // entries that name the record of the first spline
  std::vector<Lochlage> ImLoch;
  std::uint32_t Loch = 0;
  int Beschaedigt = -1;                // the entry whose record 197 names (-1: the car set is built)
};

constexpr std::uint32_t GrossN = 77672;  // 54 bytes a point: 4,194,288 bytes of arrays
constexpr std::uint32_t GrossLoch = 4u << 20;

std::vector<Fall> Faelle() {
  std::vector<Fall> f;
  f.push_back({"a spline's 4 MiB record lies in a hole", 1, {}, {{0, GrossN, 0, false}}, GrossLoch, -1});
  f.push_back({"two spline entries name one record", 2, {1}, {{0, GrossN, 0, false}}, GrossLoch, 1});
  f.push_back({"ten spline entries name one record", 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {{0, GrossN, 0, false}},
               GrossLoch, 1});
  Fall geteilt{"ten records of their own share their arrays", 10, {}, {}, GrossLoch, 1};
  for (std::size_t i = 0; i < 10; ++i) geteilt.ImLoch.push_back({i, GrossN, 0, false});
  f.push_back(geteilt);
  f.push_back({"a record's lengths and segment data lie on its nodes", 1, {}, {{0, GrossN, 0, true}}, 36 * GrossN,
               0});
  return f;
}

// The model "Wagen1" of the case in `ordner`; the bytes its files claim, and the address of each spline entry's
// record.
std::uint64_t ModellSchreiben(const Fall& fall, const fs::path& ordner, std::vector<std::uint32_t>& adressen) {
  wagentest::Wagenbauplan plan;
  plan.Splines.assign(fall.Splines, wagentest::Spline{});
  wagentest::Wagenmodell m = wagentest::Bauen(plan);
  testhilfe::Modellpaar& p = m.Paar;
  const std::size_t erster = p.CommonNamen.size() - fall.Splines;  // the splines' entries come last
  const std::uint32_t block = p.Blockadresse(false, 4, 1);
  const std::uint32_t loch = static_cast<std::uint32_t>(p.Common().Blockbytes() + p.Unique().Blockbytes());
  std::string& daten = p.CommonDaten[0];
  for (const Lochlage& l : fall.ImLoch) {
    const std::size_t r = p.CommonNamen[erster + l.Spline].Daten - block;
    const std::uint32_t knoten = loch + l.Offset;
    const std::uint32_t laengen = l.Aufeinander ? knoten : knoten + 36 * l.N;
    const std::uint32_t segmente = l.Aufeinander ? knoten : laengen + 4 * l.N;
    daten.replace(r, 12, Le32(l.N) + Le32(knoten) + Le32(1));
    daten.replace(r + 20, 8, Le32(laengen) + Le32(segmente));
  }
  for (std::size_t i : fall.NennenNull) p.CommonNamen[erster + i].Daten = p.CommonNamen[erster].Daten;
  for (std::size_t i = 0; i < fall.Splines; ++i) adressen.push_back(p.CommonNamen[erster + i].Daten);
  testhilfe::DateiSchreibenBinaer(ordner / "Wagen1.common.ovl", p.Common().Bytes());
  testhilfe::DateiMitLochblockSchreiben(ordner / "Wagen1.unique.ovl", p.Unique(), fall.Loch);
  return fs::file_size(ordner / "Wagen1.common.ovl") + fs::file_size(ordner / "Wagen1.unique.ovl");
}

std::string Bericht(const testhilfe::Laufkosten& k, std::uint64_t modell) {
  std::ostringstream s;
  s << "model " << modell << " bytes: read " << k.Gelesen << ", written " << k.Geschrieben << ", files "
    << k.Dateien << " of " << k.Dateibytes << " bytes, memory +" << k.SpeicherKiB << " KiB";
  return s.str();
}

TEST(WagenSplineKosten, EachRecordIsCopiedOnceAndNoMoreThanTheModelHolds) {
  if (!testhilfe::EinUndAusgabeGezaehlt()) GTEST_SKIP() << "this system does not count a process's reads and writes";
  for (const Fall& fall : Faelle()) {
    SCOPED_TRACE(fall.Was);
    testhilfe::TempVerzeichnis lauf;
    std::vector<std::uint32_t> adressen;
    const std::uint64_t modell = ModellSchreiben(fall, lauf.pfad(), adressen);
    const bool gebaut = fall.Beschaedigt < 0;
    const std::string erwartet =
        gebaut ? ""
               : "Fehler 197! Das Modell Wagen1 ist besch\xE4" "digt: ein Verweis (Adresse " +
                     std::to_string(adressen[static_cast<std::size_t>(fall.Beschaedigt)]) +
                     ") f\xFChrt aus den Modelldaten heraus.";
    // 1: built without a message; 2: stopped with the one expected message; 0: anything else.
    const auto kosten = testhilfe::MitLaufkosten(lauf.pfad(), [&] {
      testhilfe::ScriptedUi ui;
      shell::TForm1 form{ui};
      form.Optionen().WagenDatenOrdner = lauf.text() + "/";
      form.Optionen().TempOrdner = lauf.text() + "/Temp";
      cars::WagenDaten w = wagentest::Standardwerte("QBV_Holzwagen");
      w.ModellnameTeilA[cars::FrontCar] = "Wagen1";
      ovl::OvlArbeitsbereich ws;
      const std::int32_t ergebnis = cars::WagenOVLsErstellenAuslagerung(form, w, ws);
      const std::vector<std::string> n = ui.Nachrichten();
      if (ergebnis == 1 && n.empty()) return 1L;
      return ergebnis == 0 && n.size() == 1 && n[0] == erwartet ? 2L : 0L;
    });
    ASSERT_TRUE(kosten);
    const std::string bericht = Bericht(*kosten, modell);
    EXPECT_EQ(kosten->Ergebnis, gebaut ? 1 : 2) << bericht;
    // The model is read once; what the build writes is the car pair, its own few kilobytes and no more of the
    // splines than the model holds; a refused build leaves no file.
    EXPECT_LE(kosten->Gelesen, modell + (1u << 20)) << bericht;
    EXPECT_EQ(kosten->Dateien, gebaut ? 4u : 2u) << bericht;  // the model, and the car pair when built
    EXPECT_LE(kosten->Dateibytes, gebaut ? 2 * modell + (1u << 20) : modell) << bericht;
    EXPECT_LE(kosten->Geschrieben, gebaut ? modell + (1u << 20) : std::uint64_t{1} << 20) << bericht;
    // The model is held once as it is read and its splines once more as they are copied and written.
    EXPECT_LT(kosten->SpeicherKiB, static_cast<long>((gebaut ? 6 : 3) * modell / 1024) + 24 * 1024) << bericht;
  }
}

}  // namespace
