// A car model whose two files together claim more blocks than a pair address space holds: the car build measures
// both files' blocks before it reads any of them, so it refuses the pair with 939 at the unique file's size word,
// having read the headers and size words and no block, at the cost of a valid model whose files are as large on the
// disk (they run on behind their last blocks, which the reading never reads). Just under the bound the pair builds,
// holding it once, in its help file, not once more among the files the build keeps. The large blocks are holes, so
// nothing takes disk space.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "WagenModellTesthilfe.h"
#include "WagenTesthilfe.h"
#include "cars/WagenOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlGrenzen.h"
#include "support/Laufkosten.h"
#include "support/Lesemessung.h"
#include "support/Modellenden.h"
#include "support/OvlTestpaar.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t MiB = std::uint64_t{1} << 20;
constexpr std::uint64_t Raum = ovl::PaaradressraumHoechstgroesse;

struct Fall {
  const char* Name;
  std::uint64_t CommonLoch = 0;  // a last block of this size, left as a hole, in each file
  std::uint64_t UniqueLoch = 0;
  bool UeberGrenze = false;  // the blocks together pass the pair address space
};

// The build of one car set whose front car is the model "Koerper"; its Ergebnis for MitLaufkosten: 1 when it built
// without a message, 2 when it stopped with the one message `meldung`, 0 otherwise.
class Paargrenze {
 public:
  Paargrenze() {
    u.optionen().WagenDatenOrdner = u.temp.text() + "/";
    u.optionen().TempOrdner = u.temp.text() + "/Temp";
    w.ModellnameTeilA[cars::FrontCar] = "Koerper";
  }

  fs::path Common() const { return u.temp.pfad() / "Koerper.common.ovl"; }
  fs::path Unique() const { return u.temp.pfad() / "Koerper.unique.ovl"; }
  fs::path Ausgabe() const { return u.temp.pfad() / "QBV_Holzwagen"; }
  const testhilfe::Modellpaar& Modell() const { return modell_.Paar; }

  std::optional<testhilfe::Laufkosten> Messen(const std::string& meldung) {
    for (const auto& [name, inhalt] : Ausgabeinhalt()) fs::remove(Ausgabe() / name);
    return testhilfe::MitLaufkosten({}, [&] {
      const std::int32_t gebaut = cars::WagenOVLsErstellenAuslagerung(*u.form, w, ws);
      const std::vector<std::string> nachrichten = u.ui.Nachrichten();
      if (gebaut == 1 && nachrichten.empty()) return 1L;
      return gebaut == 0 && nachrichten == std::vector<std::string>{meldung} ? 2L : 0L;
    });
  }
  std::map<std::string, std::string> Ausgabeinhalt() const {
    return fs::exists(Ausgabe()) ? testhilfe::Ordnerinhalt(Ausgabe()) : std::map<std::string, std::string>{};
  }

 private:
  wagentest::Umgebung u;
  ovl::OvlArbeitsbereich ws;
  cars::WagenDaten w = wagentest::Standardwerte("QBV_Holzwagen");
  wagentest::Wagenmodell modell_ = wagentest::Bauen([] {
    wagentest::Wagenbauplan plan;
    plan.Name = "Koerper";
    return plan;
  }());
};

std::string Bericht(const char* was, const testhilfe::Laufkosten& k) {
  return std::string(was) + ": read " + std::to_string(k.Gelesen) + " bytes, memory +" +
         std::to_string(k.SpeicherKiB) + " KiB, CPU " + std::to_string(k.CpuMikrosekunden / 1000) + " ms";
}

TEST(WagenModellPaargrenze, APairPastTheBoundIsRefusedAtItsHeadersAndOneJustUnderItIsHeldOnce) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  const std::vector<Fall> faelle = {
      {"common 200 MiB, unique 100 MiB: past the bound together", 200 * MiB, 100 * MiB, true},
      {"common 100 MiB, unique 200 MiB: past the bound together", 100 * MiB, 200 * MiB, true},
      {"unique 250 MiB: just under the bound", 0, Raum - 6 * MiB, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.Name);
    Paargrenze bau;
    const testhilfe::Modellpaar& modell = bau.Modell();
    // The hostile pair (only its sizes on the disk are wanted here), then the valid model run on to them.
    const std::uint64_t uniqueFeld =
        fs::file_size(testhilfe::DateiMitLochblockSchreiben(bau.Unique(), modell.Unique(), 0)) - 8;
    testhilfe::DateiMitLochblockSchreiben(bau.Common(), modell.Common(), static_cast<std::uint32_t>(fall.CommonLoch));
    testhilfe::DateiMitLochblockSchreiben(bau.Unique(), modell.Unique(), static_cast<std::uint32_t>(fall.UniqueLoch));
    const std::uintmax_t commonGroesse = fs::file_size(bau.Common());
    const std::uintmax_t uniqueGroesse = fs::file_size(bau.Unique());
    modell.Schreiben(bau.Common().parent_path(), "Koerper");
    testhilfe::DateiAuslaufenLassen(bau.Common(), testhilfe::Dateiende::Loch, commonGroesse);
    testhilfe::DateiAuslaufenLassen(bau.Unique(), testhilfe::Dateiende::Loch, uniqueGroesse);
    const std::optional<testhilfe::Laufkosten> gueltig = bau.Messen("");
    ASSERT_TRUE(gueltig && gueltig->Ergebnis == 1) << "the valid model of the same size was not built";
    const std::map<std::string, std::string> erwartet = bau.Ausgabeinhalt();

    testhilfe::DateiMitLochblockSchreiben(bau.Common(), modell.Common(), static_cast<std::uint32_t>(fall.CommonLoch));
    testhilfe::DateiMitLochblockSchreiben(bau.Unique(), modell.Unique(), static_cast<std::uint32_t>(fall.UniqueLoch));
    ASSERT_EQ(fs::file_size(bau.Common()), commonGroesse);
    ASSERT_EQ(fs::file_size(bau.Unique()), uniqueGroesse);
    const std::uint64_t bloecke = modell.Common().Blockbytes() + modell.Unique().Blockbytes();
    ASSERT_EQ(bloecke + fall.CommonLoch + fall.UniqueLoch > Raum, fall.UeberGrenze);
    const std::optional<testhilfe::Laufkosten> feind =
        bau.Messen(testhilfe::Meldung939(bau.Unique().string(), uniqueFeld));
    ASSERT_TRUE(feind);
    SCOPED_TRACE(Bericht("valid", *gueltig) + "; " + Bericht("hostile", *feind));

    if (fall.UeberGrenze) {
      // Refused at the unique file's size word, with no block of either file read and no memory for one (the
      // reads of a header and its size words from the disk go through a buffer of a few KiB at each).
      EXPECT_EQ(feind->Ergebnis, 2) << "not refused with 939 at the unique file's hole block";
      EXPECT_LE(feind->Gelesen, gueltig->Gelesen + 64 * 1024);
      EXPECT_LE(feind->SpeicherKiB, gueltig->SpeicherKiB + 8 * 1024);
      EXPECT_LE(feind->CpuMikrosekunden, 2 * gueltig->CpuMikrosekunden + 100000);
      EXPECT_TRUE(bau.Ausgabeinhalt().empty());
    } else {
      // Built as the valid model is, its blocks read once and held once: the help file's copy of the pair, with no
      // more than a quarter of it besides (held twice it would rise by twice the pair).
      EXPECT_EQ(feind->Ergebnis, 1);
      EXPECT_EQ(bau.Ausgabeinhalt(), erwartet);
      const std::uint64_t paar = bloecke + fall.CommonLoch + fall.UniqueLoch;
      EXPECT_LE(feind->Gelesen, gueltig->Gelesen + paar + MiB);
      EXPECT_LE(static_cast<std::uint64_t>(feind->SpeicherKiB),
                static_cast<std::uint64_t>(gueltig->SpeicherKiB) + (paar + paar / 4) / 1024);
    }
  }
}

}  // namespace
