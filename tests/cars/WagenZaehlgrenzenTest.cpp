// The car model takeover on models whose name directories, Symbol list or string table claim more than any writer
// makes: the reading core refuses each count past its bound at its word (939), before the model is taken over; at
// the bound the takeover goes on to its own checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WagenModellTesthilfe.h"
#include "ovl/OvlGrenzen.h"

namespace {

class WagenZaehlgrenzen : public wagentest::Wagenumgebung {};

TEST_F(WagenZaehlgrenzen, AModelPastABoundIsDamagedAtItsWord) {
  const wagentest::Wagenbauplan plan;
  testhilfe::Zaehlstrasse strasse;
  strasse.Common = tmp.pfad() / (plan.Name + ".common.ovl");
  strasse.Unique = tmp.pfad() / (plan.Name + ".unique.ovl");
  strasse.CommonText = strasse.Common.string();
  strasse.UniqueText = strasse.Unique.string();
  strasse.HilfsdateiText = form.Optionen().TempOrdner + "\\_TempOVLHelp.ovl";
  strasse.PaarSchreiben = [&] { wagentest::Bauen(plan).Paar.Schreiben(tmp.pfad(), plan.Name); };
  strasse.Lauf = [&] {
    // Each model on a workspace as the car build leaves it before its first model.
    ovl::ArbeitsbereichSchliessen(ws);
    EXPECT_TRUE(ovl::ArbeitsbereichZuruecksetzen(ws, form.Optionen(), ui));
    EXPECT_TRUE(ovl::BlockOeffnen(ws, 9) && ovl::SlotU32Schreiben(ws, 9, 0xCA) && ovl::BlockOeffnen(ws, 9) &&
                ovl::BlockOeffnen(ws, 5));
    const std::size_t vorher = ui.Nachrichten().size();
    std::int32_t referenz = 0;
    cars::WagenModellUebernehmen(form, ws, 1, plan.Name, referenz);
    const std::vector<std::string> alle = ui.Nachrichten();
    return std::vector<std::string>(alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end());
  };
  testhilfe::ZaehlfaelleAufStrassePruefen(strasse, ovl::OvlNamenHoechstens, ovl::OvlStrukturnameHoechstlaenge);
}

}  // namespace
