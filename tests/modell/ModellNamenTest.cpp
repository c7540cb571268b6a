// The track builder's takeover of a section model whose DetailStufe, shape bones or animation bones name one long
// text (support/Ridenamen; its DetailStufe a BoneShape entry, kind 3, as the track keeps the kind): at the length
// of a structure name the data pair is written with the text once; past it the model is damaged (939) and no
// data pair is written, however many records name it.
#include <gtest/gtest.h>

#include <filesystem>

#include "modell/ModellUebernahme.h"
#include "ovl/OvlArbeitsbereich.h"
#include "shell/Main.h"
#include "support/Ridenamen.h"
#include "support/ScriptedUi.h"
#include "support/Speichermessung.h"
#include "support/TempVerzeichnis.h"

namespace {

namespace fs = std::filesystem;

TEST(ModellNamen, RecordsNamingOneTextAreTakenUpToTheLengthOfAName) {
  for (const testhilfe::Namensfall& f : testhilfe::Namensfaelle()) {
    SCOPED_TRACE(f.Name);
    testhilfe::TempVerzeichnis tmp;
    testhilfe::ScriptedUi ui;
    shell::TForm1 form{ui};
    form.Optionen().TempOrdner = tmp.text() + "/Temp";
    form.Optionen().SchienenDatenOrdner = tmp.text() + "/";
    form.Optionen().SpracheEnglisch = 1;
    const fs::path ausgabe = tmp.pfad() / "TrackQBV_Test";
    fs::create_directories(ausgabe);
    testhilfe::Rideangaben angaben;
    angaben.Name = "Curve3";
    angaben.StufenArt = 3;
    const testhilfe::Ridemodell m = testhilfe::RidemodellBauen(testhilfe::NamensfallAngaben(f, angaben));
    m.Paar.Schreiben(tmp.pfad(), "Curve3");
    ovl::OvlArbeitsbereich ws;
    std::int32_t referenz = 0;
    const auto lauf = testhilfe::MitSpeichermessung([&] {
      const int ergebnis = modell::SchienenAbschnittUebernehmen(form, ws, ausgabe.string(), "Curve3", referenz);
      return testhilfe::NamensfallBefund(f, m, form.Optionen().TempOrdner, ergebnis, ui.Nachrichten(),
                                         ausgabe / "Curve3_data.common.ovl", ausgabe / "Curve3_data.unique.ovl");
    });
    ASSERT_TRUE(lauf);
    EXPECT_EQ(lauf->Ergebnis, 0) << "1: result, 2: messages, 4: pair";
    EXPECT_LT(lauf->ZuwachsKiB, testhilfe::NamensfallSpeicherKiB);
  }
}

}  // namespace
