// The key allowance in the car build: the models of all slots share one, as the sections of a track do. Each model
// here has bones that all name one key array at a duration of 0, copying its own bytes and most of the allowance
// more: a car of one such model builds, a car of two stops at the second with its message for a damaged model
// (197), and the second alone builds again (the allowance is the build's, not the program's).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "WagenModellTesthilfe.h"
#include "WagenTesthilfe.h"
#include "cars/WagenOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"

namespace {

// A model whose 30 bones name one array of 960 keys for both kinds: 0.9 MB of keys from 16 KB.
void ModellSchreiben(const wagentest::Umgebung& u, const std::string& name) {
  wagentest::Wagenbauplan b;
  b.Name = name;
  b.Anims = {{"Fahrt:ban", 0.0f, std::vector<std::pair<std::uint32_t, std::uint32_t>>(30, {960, 960}), true},
             {"AnimationTemplate:ban", 1.0f, {}}};
  wagentest::Bauen(b).Paar.Schreiben(u.temp.pfad(), name);
}

TEST(WagenKeyZugabe, TheModelsOfACarShareOneAllowance) {
  struct Fall {
    const char* was;
    std::vector<std::string> modelle;  // front car, middle car
    std::int32_t gebaut;
  };
  const Fall faelle[] = {
      {"one model", {"Vorne", ""}, 1},
      {"two models", {"Vorne", "Mitte"}, 0},
      {"the second model in a build of its own", {"Mitte", ""}, 1},
  };
  wagentest::Umgebung u;
  u.optionen().WagenDatenOrdner = u.temp.text() + "/";
  u.optionen().TempOrdner = u.temp.text() + "/Temp";
  u.optionen().Ueberschreiben = 1;
  ModellSchreiben(u, "Vorne");
  ModellSchreiben(u, "Mitte");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    cars::WagenDaten w = wagentest::Standardwerte("QBV_Holzwagen");
    w.ModellnameTeilA[cars::FrontCar] = f.modelle[0];
    w.ModellnameTeilA[cars::MiddleCar] = f.modelle[1];
    ovl::OvlArbeitsbereich ws;
    const std::size_t vorher = u.ui.Nachrichten().size();
    EXPECT_EQ(cars::WagenOVLsErstellenAuslagerung(*u.form, w, ws), f.gebaut);
    const std::vector<std::string> alle = u.ui.Nachrichten();
    const std::vector<std::string> neu(alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end());
    if (f.gebaut == 1) {
      EXPECT_TRUE(neu.empty()) << ::testing::PrintToString(neu);
    } else {
      ASSERT_EQ(neu.size(), 1u);
      EXPECT_EQ(neu[0].rfind("Fehler 197!", 0), 0u) << neu[0];
      EXPECT_NE(neu[0].find("Mitte"), std::string::npos) << neu[0];
    }
  }
}

}  // namespace
