// The flat ride's model stage on models whose BoneShape's meshes claim more than a writer makes of them
// (support/Ridemeshes): at each row the model pair is written at the cost of the model's bytes; past it, and for
// meshes naming one list or record, the model is damaged (536 at the word that claims too much) and no pair is
// written. Measured in a child: the bytes read and written, the pair, the memory.
#include <gtest/gtest.h>

#include <filesystem>

#include "CFRTesthilfe.h"
#include "flatride/CFRModell.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Lesemessung.h"
#include "support/Ridemeshes.h"
#include "support/Speichermessung.h"

namespace {

namespace fs = std::filesystem;

TEST(CFRModellMeshes, MeshesAreTakenAtTheCostOfTheirBytesOrTheModelIsDamaged) {
  if (!testhilfe::GeleseneBytes() || !testhilfe::GeschriebeneBytes())
    GTEST_SKIP() << "the kernel counts no bytes read or written here (/proc/self/io)";
  for (const testhilfe::Meshfall& f : testhilfe::Meshfaelle()) {
    SCOPED_TRACE(f.Name);
    cfrtest::Umgebung u;
    u.optionen().CFRDatenOrdner = u.temp.text() + "/";
    u.optionen().TempOrdner = u.temp.text() + "/Temp";
    u.optionen().SpracheEnglisch = 1;
    u.cfr.CFRModellName = "Karussell";
    u.cfr.CFRObjektName = "CFR_Karussell";
    const fs::path ausgabe = u.temp.pfad() / "CFR_Karussell";
    fs::create_directories(ausgabe);
    const testhilfe::Ridemodell m = testhilfe::RidemodellBauen(f.Angaben);
    m.Paar.Schreiben(u.temp.pfad(), "Karussell");
    const std::uint64_t modellbytes = testhilfe::Modellbytes(u.temp.pfad(), "Karussell");
    ovl::OvlArbeitsbereich ws;
    const auto lauf = testhilfe::MitSpeichermessung([&] {
      testhilfe::Meshlauf l;
      const std::uint64_t gelesen = *testhilfe::GeleseneBytes(), geschrieben = *testhilfe::GeschriebeneBytes();
      l.Ergebnis = flatride::CFRModellOVLErstellen(*u.form, u.cfr, u.bahn, ws);
      l.Gelesen = *testhilfe::GeleseneBytes() - gelesen;
      l.Geschrieben = *testhilfe::GeschriebeneBytes() - geschrieben;
      l.Nachrichten = u.ui.Nachrichten();
      l.Common = ausgabe / "CFR_Karussell.common.ovl";
      l.Unique = ausgabe / "CFR_Karussell.unique.ovl";
      return testhilfe::MeshfallBefund(f, m, modellbytes, l, [](std::uint64_t adresse) {
        return "Error 536! The model Karussell is damaged: a reference (address " + std::to_string(adresse) +
               ") leads outside the model data.";
      });
    });
    ASSERT_TRUE(lauf);
    EXPECT_EQ(lauf->Ergebnis, 0) << "1: result, 2: messages, 4: pair, 8: bytes read, 16: bytes written";
    EXPECT_LT(lauf->ZuwachsKiB, testhilfe::MeshfallSpeicherKiB(modellbytes));
  }
}

}  // namespace
