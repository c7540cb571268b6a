// The car build on a model whose BoneShape's meshes claim more than a writer makes of them
// (support/Ridemeshes): at each row the car pair is written at the cost of the model's bytes; past it, and for
// meshes naming one list or record, the model is damaged (197 at the word that claims too much) and no pair is
// written. Measured in a child: the bytes read and written, the pair, the memory.
#include <gtest/gtest.h>

#include <filesystem>

#include "WagenTesthilfe.h"
#include "cars/WagenOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Lesemessung.h"
#include "support/Ridemeshes.h"
#include "support/Speichermessung.h"

namespace {

namespace fs = std::filesystem;

TEST(WagenModellMeshes, MeshesAreTakenAtTheCostOfTheirBytesOrTheModelIsDamaged) {
  if (!testhilfe::GeleseneBytes() || !testhilfe::GeschriebeneBytes())
    GTEST_SKIP() << "the kernel counts no bytes read or written here (/proc/self/io)";
  for (const testhilfe::Meshfall& f : testhilfe::Meshfaelle()) {
    SCOPED_TRACE(f.Name);
    wagentest::Umgebung u;
    u.optionen().WagenDatenOrdner = u.temp.text() + "/";
    u.optionen().TempOrdner = u.temp.text() + "/Temp";
    u.optionen().SpracheEnglisch = 1;
    testhilfe::Rideangaben angaben = f.Angaben;
    angaben.Name = "Koerper";
    const testhilfe::Ridemodell m = testhilfe::RidemodellBauen(angaben);
    m.Paar.Schreiben(u.temp.pfad(), "Koerper");
    const std::uint64_t modellbytes = testhilfe::Modellbytes(u.temp.pfad(), "Koerper");
    cars::WagenDaten w = wagentest::Standardwerte("QBV_Holzwagen");
    w.ModellnameTeilA[cars::FrontCar] = "Koerper";
    ovl::OvlArbeitsbereich ws;
    const fs::path ausgabe = u.temp.pfad() / "QBV_Holzwagen";
    const auto lauf = testhilfe::MitSpeichermessung([&] {
      testhilfe::Meshlauf l;
      const std::uint64_t gelesen = *testhilfe::GeleseneBytes(), geschrieben = *testhilfe::GeschriebeneBytes();
      l.Ergebnis = cars::WagenOVLsErstellenAuslagerung(*u.form, w, ws);
      l.Gelesen = *testhilfe::GeleseneBytes() - gelesen;
      l.Geschrieben = *testhilfe::GeschriebeneBytes() - geschrieben;
      l.Nachrichten = u.ui.Nachrichten();
      l.Common = ausgabe / "QBV_Holzwagen.common.ovl";
      l.Unique = ausgabe / "QBV_Holzwagen.unique.ovl";
      return testhilfe::MeshfallBefund(f, m, modellbytes, l, [](std::uint64_t adresse) {
        return "Error 197! The model Koerper is damaged: a reference (address " + std::to_string(adresse) +
               ") leads outside the model data.";
      });
    });
    ASSERT_TRUE(lauf);
    EXPECT_EQ(lauf->Ergebnis, 0) << "1: result, 2: messages, 4: pair, 8: bytes read, 16: bytes written";
    EXPECT_LT(lauf->ZuwachsKiB, testhilfe::MeshfallSpeicherKiB(modellbytes));
  }
}

}  // namespace
