// Both recoveries against string tables larger than any pair the builders or "Importer" write: a table that
// claims 64 MiB of 0 bytes, which the file leaves as a hole, is refused with the recovery's message for a table past
// its row (the file holds it: it does not end too early) before the table is copied or read, and the run's memory
// grows by far less than the table claims. A table at the bound is recovered; one byte more is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "coaster/BahnDaten.h"
#include "ovl/OvlLeser.h"
#include "support/OvlTestpaar.h"
#include "support/RecoverTestpaar.h"
#include "support/Speichermessung.h"
#include "RecoverLauf.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::RecoverTestpaar;

constexpr std::uint32_t Grenze = ovl::OvlStringtabelleHoechstgroesse;
const std::string Erfolg = "Recovered BahnDaten.txt successfully.";
const std::string Fertig = "Recovery of MODXML data and/or textures finished.";

std::string ZuGross(const std::string& datei) {
  return "Error! " + datei +
         " claims a string table larger than the game's tools write (at most 12800000 bytes). Stopped.";
}

// The two recoveries: a pair that each recovers from (a ride, a StaticShape), and the recovery's run.
struct Werkzeug {
  const char* name;
  std::function<void(RecoverTestpaar&)> inhalt;
  bool modell;
};
void PrintTo(const Werkzeug& werkzeug, std::ostream* aus) { *aus << werkzeug.name; }

class RecoverStringtabelle : public ::testing::TestWithParam<Werkzeug>, protected testhilfe::RecoverLauf {
 protected:
  // The pair "Klein" with `stringGroesse` bytes of string table; the path of its common file.
  std::string Schreiben(std::uint32_t stringGroesse, bool stringsImUnique = false) {
    RecoverTestpaar paar(16384, stringsImUnique, stringGroesse);
    GetParam().inhalt(paar);
    paar.Schreiben(dir.text() + "/Klein");
    return dir.text() + "/Klein.common.ovl";
  }

  std::vector<std::string> Wiederherstellen(const std::string& common) {
    return RecoverLauf::Wiederherstellen(common, GetParam().modell);
  }

  // The recovery in a child process whose memory is measured: 1 when it showed exactly `erwartet`.
  void GemessenWiederherstellen(const std::string& common, const std::vector<std::string>& erwartet,
                                long hoechstensKiB) {
    const auto lauf = testhilfe::MitSpeichermessung([&] { return Wiederherstellen(common) == erwartet ? 1L : 0L; });
    ASSERT_TRUE(lauf);
    EXPECT_EQ(lauf->Ergebnis, 1);
    EXPECT_LT(lauf->ZuwachsKiB, hoechstensKiB);
  }

  std::string Geschafft() const { return GetParam().modell ? Fertig : Erfolg; }
};

TEST_P(RecoverStringtabelle, AHugeStringTableIsRefusedBeforeItIsRead) {
  const std::string common = Schreiben(RecoverTestpaar::StringGroesse);
  testhilfe::StringtabelleAlsLoch(common, 64u << 20);
  ASSERT_LT(testhilfe::BelegteBytes(common), std::uint64_t{1} << 20);
  const std::vector<std::string> erwartet = {ZuGross("Klein.common.ovl")};
  GemessenWiederherstellen(common, erwartet, 16 * 1024);
  EXPECT_EQ(Wiederherstellen(common), erwartet);
}

// When the common file's table is empty, a string table stands in the unique file's first block of file type 0 (the
// model recovery reads it then): that block is bounded too.
TEST_P(RecoverStringtabelle, AHugeStringTableOfTheUniqueFileIsRefusedAsWell) {
  const std::string common = Schreiben(RecoverTestpaar::StringGroesse, true);
  const std::string unique = dir.text() + "/Klein.unique.ovl";
  testhilfe::StringtabelleAlsLoch(unique, 64u << 20);
  const std::vector<std::string> erwartet = {ZuGross("Klein.unique.ovl")};
  GemessenWiederherstellen(common, erwartet, 16 * 1024);
  EXPECT_EQ(Wiederherstellen(common), erwartet);
}

TEST_P(RecoverStringtabelle, ATableAtTheBoundIsRecoveredOneByteMoreIsRefused) {
  const std::string common = Schreiben(Grenze);
  // The files read whole, the help file, the table: a few times the table, not a record per text (which cost 37
  // times the table). The sanitizer build keeps freed buffers a while, so the measure leaves room for twice that.
  GemessenWiederherstellen(common, {Geschafft()}, 16 * (Grenze >> 10));
  EXPECT_EQ(Wiederherstellen(common), std::vector<std::string>{Geschafft()});
  if (GetParam().modell)
    EXPECT_TRUE(fs::exists(dir.pfad() / "Klein" / "Kiste.modxml"));
  else
    EXPECT_EQ(bahn.BahnName, "Kleine Bahn");

  Schreiben(Grenze + 1);
  EXPECT_EQ(Wiederherstellen(common), std::vector<std::string>{ZuGross("Klein.common.ovl")});
}

INSTANTIATE_TEST_SUITE_P(
    Werkzeuge, RecoverStringtabelle,
    ::testing::Values(
        // The smallest ride the coaster data recovery takes: a TrackedRide of the base layout with a category, a
        // name and a track type.
        Werkzeug{"BahnDaten",
                 [](RecoverTestpaar& paar) {
                   const std::uint32_t s = paar.Platz(380);
                   paar.U32(s, 5);
                   paar.U32(s + 4, paar.GuiText("Kleine Bahn"));
                   paar.U32(s + 288, paar.Text("Track5"));
                   paar.Name("QBV_Klein:trr", s);
                 },
                 false},
        // A StaticShape without meshes or effect points.
        Werkzeug{"Modell", [](RecoverTestpaar& paar) { paar.Name("Kiste:shs", paar.Platz(56)); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
