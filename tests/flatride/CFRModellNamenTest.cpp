// The flat ride's model stage on models whose DetailStufe, shape bones or animation bones name one long text
// (support/Ridenamen): at the length of a structure name the model pair is written with the text once; past it the
// model is damaged (939) and no pair is written, however many records name it.
#include <gtest/gtest.h>

#include <filesystem>

#include "CFRTesthilfe.h"
#include "flatride/CFRModell.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Ridenamen.h"
#include "support/Speichermessung.h"

namespace {

namespace fs = std::filesystem;

TEST(CFRModellNamen, RecordsNamingOneTextAreTakenUpToTheLengthOfAName) {
  for (const testhilfe::Namensfall& f : testhilfe::Namensfaelle()) {
    SCOPED_TRACE(f.Name);
    cfrtest::Umgebung u;
    u.optionen().CFRDatenOrdner = u.temp.text() + "/";
    u.optionen().TempOrdner = u.temp.text() + "/Temp";
    u.optionen().SpracheEnglisch = 1;
    u.cfr.CFRModellName = "Karussell";
    u.cfr.CFRObjektName = "CFR_Karussell";
    const fs::path ausgabe = u.temp.pfad() / "CFR_Karussell";
    fs::create_directories(ausgabe);
    const testhilfe::Ridemodell m = testhilfe::RidemodellBauen(testhilfe::NamensfallAngaben(f, {}));
    m.Paar.Schreiben(u.temp.pfad(), "Karussell");
    ovl::OvlArbeitsbereich ws;
    const auto lauf = testhilfe::MitSpeichermessung([&] {
      const std::int32_t ergebnis = flatride::CFRModellOVLErstellen(*u.form, u.cfr, u.bahn, ws);
      return testhilfe::NamensfallBefund(f, m, u.optionen().TempOrdner, ergebnis, u.ui.Nachrichten(),
                                         ausgabe / "CFR_Karussell.common.ovl", ausgabe / "CFR_Karussell.unique.ovl");
    });
    ASSERT_TRUE(lauf);
    EXPECT_EQ(lauf->Ergebnis, 0) << "1: result, 2: messages, 4: pair";
    EXPECT_LT(lauf->ZuwachsKiB, testhilfe::NamensfallSpeicherKiB);
  }
}

}  // namespace
