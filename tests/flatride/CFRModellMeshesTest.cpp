// The flat ride's model stage on models whose BoneShape's meshes claim more than a writer makes of them
// (support/Ridemeshes): at each row the model pair is written at the cost of the model's bytes; past it, and for
// meshes naming one list or record, the model is damaged (536 at the word that claims too much, in its words for
// data named twice where a list or record is named again) and no pair is written; so is a model whose shapes name
// one bone or matrix list (support/Ridebones), at no more cost than a valid model of its size. Measured in a child:
// the bytes read and written, the pair, the memory. Each refusal says what it found (support/Ridebefunde), in
// German and English.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "CFRTesthilfe.h"
#include "flatride/CFRModell.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Lesemessung.h"
#include "support/Ridebefunde.h"
#include "support/Ridebones.h"
#include "support/Ridemeshes.h"

namespace {

namespace fs = std::filesystem;

// Runs `pruefen` on the flat ride's model stage in a folder of its own: the model "Karussell" taken into the
// ride's model pair.
void AufDerStrasse(const std::function<void(const testhilfe::Meshbau&)>& pruefen, std::int32_t englisch = 1) {
  cfrtest::Umgebung u;
  u.optionen().CFRDatenOrdner = u.temp.text() + "/";
  u.optionen().TempOrdner = u.temp.text() + "/Temp";
  u.optionen().SpracheEnglisch = englisch;
  u.cfr.CFRModellName = "Karussell";
  u.cfr.CFRObjektName = "CFR_Karussell";
  const fs::path ausgabe = u.temp.pfad() / "CFR_Karussell";
  fs::create_directories(ausgabe);
  ovl::OvlArbeitsbereich ws;
  testhilfe::Meshbau bau{.Ordner = u.temp.pfad(),
                         .Name = "Karussell",
                         .StufenArt = 0,
                         .Bauen =
                             [&](const ovl::Budgetzeile& zeile) {
                               return flatride::CFRModellOVLErstellen(*u.form, u.cfr, u.bahn, ws, zeile);
                             },
                         .Nachrichten = [&] { return u.ui.Nachrichten(); },
                         .Common = ausgabe / "CFR_Karussell.common.ovl",
                         .Unique = ausgabe / "CFR_Karussell.unique.ovl"};
  testhilfe::Befundtexte(bau, 536, "Das Modell Karussell", "The model Karussell", englisch);
  pruefen(bau);
}

TEST(CFRModellMeshes, MeshesAreTakenAtTheCostOfTheirBytesOrTheModelIsDamaged) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const testhilfe::Meshfall& f : testhilfe::Meshfaelle()) {
    SCOPED_TRACE(f.Name);
    AufDerStrasse([&](const testhilfe::Meshbau& bau) { testhilfe::MeshfallPruefen(f, bau); });
  }
}

TEST(CFRModellMeshes, BoneAndMatrixListsNamedByTwoShapesMakeTheModelDamaged) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const testhilfe::Bonefall& f : testhilfe::Bonefaelle()) {
    SCOPED_TRACE(f.Name);
    AufDerStrasse([&](const testhilfe::Meshbau& bau) { testhilfe::BonefallPruefen(f, bau); });
  }
}

// A refusal names the fault it found: data named twice, a reference that leads outside the model, a count past
// its row whose list the model holds, keys past the build's allowance, or a build past its output budget.
TEST(CFRModellMeshes, ARefusalNamesTheFaultItFound) {
  for (const std::int32_t englisch : {0, 1}) {
    for (const testhilfe::Befundfall& f : testhilfe::Befundfaelle()) {
      SCOPED_TRACE(std::string(f.Name) + (englisch == 1 ? ", English" : ", German"));
      AufDerStrasse([&](const testhilfe::Meshbau& bau) { testhilfe::BefundfallPruefen(f, bau); }, englisch);
    }
  }
}

}  // namespace
