// The track build on section models whose name directories, Symbol list or string table claim more than any
// writer makes: the reading core refuses each count past its bound at its word (939), before the model is taken
// over or its splines are looked at; at the bound the build goes on to its own checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SchienenOVLTesthilfe.h"
#include "ovl/OvlGrenzen.h"
#include "support/Modellpaar.h"

namespace {

TEST(SchienenZaehlgrenzen, ASectionModelPastABoundIsDamagedAtItsWord) {
  schienenovltest::Bau b;
  b.Abschnitt("Bb22");
  const std::filesystem::path daten = b.temp.pfad() / "daten";
  testhilfe::Zaehlstrasse strasse;
  strasse.Common = daten / "Bb22.common.ovl";
  strasse.Unique = daten / "Bb22.unique.ovl";
  strasse.CommonText = strasse.Common.string();
  strasse.UniqueText = strasse.Unique.string();
  strasse.HilfsdateiText = (b.temp.pfad() / "Temp").string() + "\\_TempOVLHelp.ovl";
  strasse.PaarSchreiben = [&] {
    testhilfe::BaubaresSchienenmodell("Bb22", schienenovltest::Spline("Bb22SplineL:spl", 5, 1, 7))
        .Paar.Schreiben(daten, "Bb22");
  };
  strasse.Lauf = [&] {
    const std::size_t vorher = b.ui.Nachrichten().size();
    b.Bauen();
    const std::vector<std::string> alle = b.ui.Nachrichten();
    return std::vector<std::string>(alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end());
  };
  testhilfe::ZaehlfaelleAufStrassePruefen(strasse, ovl::OvlNamenHoechstens, ovl::OvlStrukturnameHoechstlaenge);
}

}  // namespace
