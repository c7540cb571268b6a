// The car build on a model whose DetailStufe, shape bones or animation bones name one long text
// (support/Ridenamen): at the length of a structure name the car pair is written with the text once; past it the
// model is damaged (939) and no pair is written, however many records name it.
#include <gtest/gtest.h>

#include <filesystem>

#include "WagenTesthilfe.h"
#include "cars/WagenOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Ridenamen.h"
#include "support/Speichermessung.h"

namespace {

namespace fs = std::filesystem;

TEST(WagenModellNamen, RecordsNamingOneTextAreTakenUpToTheLengthOfAName) {
  for (const testhilfe::Namensfall& f : testhilfe::Namensfaelle()) {
    SCOPED_TRACE(f.Name);
    wagentest::Umgebung u;
    u.optionen().WagenDatenOrdner = u.temp.text() + "/";
    u.optionen().TempOrdner = u.temp.text() + "/Temp";
    u.optionen().SpracheEnglisch = 1;
    testhilfe::Rideangaben angaben;
    angaben.Name = "Koerper";
    const testhilfe::Ridemodell m = testhilfe::RidemodellBauen(testhilfe::NamensfallAngaben(f, angaben));
    m.Paar.Schreiben(u.temp.pfad(), "Koerper");
    cars::WagenDaten w = wagentest::Standardwerte("QBV_Holzwagen");
    w.ModellnameTeilA[cars::FrontCar] = "Koerper";
    ovl::OvlArbeitsbereich ws;
    const fs::path ausgabe = u.temp.pfad() / "QBV_Holzwagen";
    const auto lauf = testhilfe::MitSpeichermessung([&] {
      const std::int32_t ergebnis = cars::WagenOVLsErstellenAuslagerung(*u.form, w, ws);
      return testhilfe::NamensfallBefund(f, m, u.optionen().TempOrdner, ergebnis, u.ui.Nachrichten(),
                                         ausgabe / "QBV_Holzwagen.common.ovl", ausgabe / "QBV_Holzwagen.unique.ovl");
    });
    ASSERT_TRUE(lauf);
    EXPECT_EQ(lauf->Ergebnis, 0) << "1: result, 2: messages, 4: pair";
    EXPECT_LT(lauf->ZuwachsKiB, testhilfe::NamensfallSpeicherKiB);
  }
}

}  // namespace
