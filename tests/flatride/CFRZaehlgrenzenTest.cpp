// The flat ride's two reads of its model on models whose name directories, Symbol list or string table claim more
// than any writer makes: the model stage's takeover and the Style stage's read of the common file's names. The
// reading core refuses each count past its bound at its word (939) before anything is taken over or listed; at
// the bound each read goes on to its own checks. The Style stage reads the common file alone, so the unique
// file's counts do not concern it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CFRTesthilfe.h"
#include "flatride/CFRModell.h"
#include "flatride/FlatrideOVLModell.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlGrenzen.h"
#include "support/Modellpaar.h"
#include "support/OvlTestpaar.h"
#include "support/Ridemodell.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Neue(const std::vector<std::string>& alle, std::size_t vorher) {
  return {alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end()};
}

testhilfe::Zaehlstrasse Strasse(const fs::path& ordner, const std::string& modell, const std::string& temp) {
  testhilfe::Zaehlstrasse strasse;
  strasse.Common = ordner / (modell + ".common.ovl");
  strasse.Unique = ordner / (modell + ".unique.ovl");
  strasse.CommonText = strasse.Common.string();
  strasse.UniqueText = strasse.Unique.string();
  strasse.HilfsdateiText = temp + "\\_TempOVLHelp.ovl";
  return strasse;
}

TEST(CFRZaehlgrenzen, TheModelStagesTakeoverRefusesAModelPastABoundAtItsWord) {
  cfrtest::Umgebung u;
  ovl::OvlArbeitsbereich ws;
  const std::string temp = u.temp.text() + "/Temp";
  u.optionen().CFRDatenOrdner = u.temp.text() + "/";
  u.optionen().TempOrdner = temp;
  u.cfr.CFRModellName = "Karussell";
  u.cfr.CFRObjektName = "CFR_Karussell";
  fs::create_directories(u.temp.pfad() / u.cfr.CFRObjektName);
  testhilfe::Zaehlstrasse strasse = Strasse(u.temp.pfad(), "Karussell", temp);
  strasse.PaarSchreiben = [&] {
    testhilfe::RidemodellBauen(testhilfe::Rideangaben{}).Paar.Schreiben(u.temp.pfad(), "Karussell");
  };
  strasse.Lauf = [&] {
    const std::size_t vorher = u.ui.Nachrichten().size();
    flatride::CFRModellOVLErstellen(*u.form, u.cfr, u.bahn, ws);
    return Neue(u.ui.Nachrichten(), vorher);
  };
  testhilfe::ZaehlfaelleAufStrassePruefen(strasse, ovl::OvlNamenHoechstens, ovl::OvlStrukturnameHoechstlaenge);
}

TEST(CFRZaehlgrenzen, TheStyleStagesReadOfTheNamesRefusesACommonFilePastABoundAtItsWord) {
  testhilfe::ScriptedUi ui;
  testhilfe::TempVerzeichnis temp;
  coaster::BahnDaten bahn;
  testhilfe::Zaehlstrasse strasse = Strasse(temp.pfad(), "Karussell", temp.text());
  strasse.NurCommon = true;
  strasse.PaarSchreiben = [&] {
    testhilfe::Modellpaar paar;
    paar.CommonNamen = {{"Loop:spl", 0}, {"Path01:spl", 0}};
    paar.Schreiben(temp.pfad(), "Karussell");
  };
  strasse.Lauf = [&] {
    const std::size_t vorher = ui.Nachrichten().size();
    flatride::ModellSplinesPruefen(ui, 0, strasse.CommonText, "Karussell", temp.text(), bahn);
    return Neue(ui.Nachrichten(), vorher);
  };
  testhilfe::ZaehlfaelleAufStrassePruefen(strasse, ovl::OvlNamenHoechstens, ovl::OvlStrukturnameHoechstlaenge);
}

}  // namespace
