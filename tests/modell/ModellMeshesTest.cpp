// The track builder's takeover of a section model whose BoneShape's meshes claim more than a writer makes of them
// (support/Ridemeshes; its DetailStufe a BoneShape entry, kind 3, as the track keeps the kind): at each row the
// data pair is written at the cost of the model's bytes; past it, and for meshes naming one list or record, the
// model is damaged (364 at the word that claims too much) and no data pair is written. Measured in a child: the
// bytes read and written, the pair, the memory.
#include <gtest/gtest.h>

#include <filesystem>

#include "modell/ModellUebernahme.h"
#include "ovl/OvlArbeitsbereich.h"
#include "shell/Main.h"
#include "support/Lesemessung.h"
#include "support/Ridemeshes.h"
#include "support/ScriptedUi.h"
#include "support/Speichermessung.h"
#include "support/TempVerzeichnis.h"

namespace {

namespace fs = std::filesystem;

TEST(ModellMeshes, MeshesAreTakenAtTheCostOfTheirBytesOrTheModelIsDamaged) {
  if (!testhilfe::GeleseneBytes() || !testhilfe::GeschriebeneBytes())
    GTEST_SKIP() << "the kernel counts no bytes read or written here (/proc/self/io)";
  for (const testhilfe::Meshfall& f : testhilfe::Meshfaelle()) {
    SCOPED_TRACE(f.Name);
    testhilfe::TempVerzeichnis tmp;
    testhilfe::ScriptedUi ui;
    shell::TForm1 form{ui};
    form.Optionen().TempOrdner = tmp.text() + "/Temp";
    form.Optionen().SchienenDatenOrdner = tmp.text() + "/";
    form.Optionen().SpracheEnglisch = 1;
    const fs::path ausgabe = tmp.pfad() / "TrackQBV_Test";
    fs::create_directories(ausgabe);
    testhilfe::Rideangaben angaben = f.Angaben;
    angaben.Name = "Curve3";
    angaben.StufenArt = 3;
    const testhilfe::Ridemodell m = testhilfe::RidemodellBauen(angaben);
    m.Paar.Schreiben(tmp.pfad(), "Curve3");
    const std::uint64_t modellbytes = testhilfe::Modellbytes(tmp.pfad(), "Curve3");
    ovl::OvlArbeitsbereich ws;
    std::int32_t referenz = 0;
    const auto lauf = testhilfe::MitSpeichermessung([&] {
      testhilfe::Meshlauf l;
      const std::uint64_t gelesen = *testhilfe::GeleseneBytes(), geschrieben = *testhilfe::GeschriebeneBytes();
      l.Ergebnis = modell::SchienenAbschnittUebernehmen(form, ws, ausgabe.string(), "Curve3", referenz);
      l.Gelesen = *testhilfe::GeleseneBytes() - gelesen;
      l.Geschrieben = *testhilfe::GeschriebeneBytes() - geschrieben;
      l.Nachrichten = ui.Nachrichten();
      l.Common = ausgabe / "Curve3_data.common.ovl";
      l.Unique = ausgabe / "Curve3_data.unique.ovl";
      return testhilfe::MeshfallBefund(f, m, modellbytes, l, [](std::uint64_t adresse) {
        return "Error 364! The track model Curve3 is damaged: a reference (address " + std::to_string(adresse) +
               ") leads outside the model data.";
      });
    });
    ASSERT_TRUE(lauf);
    EXPECT_EQ(lauf->Ergebnis, 0) << "1: result, 2: messages, 4: pair, 8: bytes read, 16: bytes written";
    EXPECT_LT(lauf->ZuwachsKiB, testhilfe::MeshfallSpeicherKiB(modellbytes));
  }
}

}  // namespace
