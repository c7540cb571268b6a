// The reading core's bound on a pair address space: the blocks of both files of a pair are measured before any
// of them is copied, and a pair whose blocks together pass PaaradressraumHoechstgroesse is damaged at the size
// word of the block that passes it, with nothing copied. Sparse files show pairs that claim much and hold little.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "OvlTesthilfe.h"
#include "ovl/OvlLeser.h"
#include "support/Speichermessung.h"

using namespace ovl;

namespace {

// A small pair: a string table and a name in the common file, a data block in the unique file.
testhilfe::OvlTestdatei Common() {
  testhilfe::OvlTestdatei d;
  d.Bloecke[0] = {std::string("Gross:spl\0", 10)};
  d.Bloecke[2] = {testhilfe::Namenseintrag(0, 10)};
  return d;
}

testhilfe::OvlTestdatei Unique() {
  testhilfe::OvlTestdatei d;
  d.Bloecke[4] = {"DATA"};
  return d;
}

class Paargrenze : public ovltest::OvlTest {
 protected:
  std::string common() const { return temp.text() + "/Gross.common.ovl"; }
  std::string unique() const { return temp.text() + "/Gross.unique.ovl"; }

  // Writes each file with a last block of the given size left as a hole; the position of each hole block's size
  // word.
  std::pair<std::uint64_t, std::uint64_t> Schreiben(std::uint64_t commonLoch, std::uint64_t uniqueLoch) const {
    testhilfe::DateiMitLochblockSchreiben(common(), Common(), static_cast<std::uint32_t>(commonLoch));
    testhilfe::DateiMitLochblockSchreiben(unique(), Unique(), static_cast<std::uint32_t>(uniqueLoch));
    return {std::filesystem::file_size(common()) - commonLoch - 8,
            std::filesystem::file_size(unique()) - uniqueLoch - 8};
  }
};

TEST_F(Paargrenze, APairBeyondTheBoundIsDamagedBeforeAnyBlockIsCopied) {
  const std::uint64_t gehalten = Common().Blockbytes() + Unique().Blockbytes();
  const std::uint64_t haelfte = PaaradressraumHoechstgroesse / 2;
  struct Fall {
    const char* name;
    std::uint64_t commonLoch, uniqueLoch;
    OvlLeseTeil teil;  // the file whose hole block passes the bound
  };
  const std::vector<Fall> faelle = {
      {"a common block of 1 GiB", std::uint64_t{1} << 30, 0, OvlLeseTeil::Common},
      {"a unique block of 1 GiB", 0, std::uint64_t{1} << 30, OvlLeseTeil::Unique},
      {"one byte over together", haelfte, PaaradressraumHoechstgroesse + 1 - gehalten - haelfte, OvlLeseTeil::Unique},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const auto [commonFeld, uniqueFeld] = Schreiben(fall.commonLoch, fall.uniqueLoch);
    const bool imCommon = fall.teil == OvlLeseTeil::Common;
    const auto lauf = testhilfe::MitSpeichermessung([&] {
      OvlGelesenesPaar paar;
      const OvlLeseStatus status = OvlPaarEinlesen(common(), unique(), "Hilfe", 250, paar);
      return long{status.Ergebnis == OvlLeseErgebnis::Beschaedigt && status.Teil == fall.teil &&
                  status.Datei == (imCommon ? common() : unique()) &&
                  status.Position == (imCommon ? commonFeld : uniqueFeld) && paar.Hilfsdaten.empty()};
    });
    ASSERT_TRUE(lauf);
    EXPECT_EQ(lauf->Ergebnis, 1);
    EXPECT_LT(lauf->ZuwachsKiB, 16 * 1024);
  }
}

// A pair whose blocks take the bound exactly is read whole.
TEST_F(Paargrenze, APairAtTheBoundIsRead) {
  const std::uint64_t gehalten = Common().Blockbytes() + Unique().Blockbytes();
  const std::uint64_t haelfte = PaaradressraumHoechstgroesse / 2;
  Schreiben(haelfte, PaaradressraumHoechstgroesse - gehalten - haelfte);
  const auto lauf = testhilfe::MitSpeichermessung([&] {
    OvlGelesenesPaar paar;
    const bool gelesen = OvlPaarEinlesen(common(), unique(), "Hilfe", 250, paar).Ok() &&
                         paar.Hilfsdateigroesse == PaaradressraumHoechstgroesse &&
                         paar.Namensliste.size() == 1 && paar.Namensliste[0].Name == "Gross:spl";
    return long{gelesen};
  });
  ASSERT_TRUE(lauf);
  EXPECT_EQ(lauf->Ergebnis, 1);
}

}  // namespace
