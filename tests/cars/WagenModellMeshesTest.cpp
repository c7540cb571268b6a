// The car build on a model whose BoneShape's meshes claim more than a writer makes of them
// (support/Ridemeshes): at each row the car pair is written at the cost of the model's bytes; past it, and for
// meshes naming one list or record, the model is damaged (197 at the word that claims too much, in its words for
// data named twice where a list or record is named again) and no pair is written; so is a model whose shapes name
// one bone or matrix list (support/Ridebones), at no more cost than a valid model of its size. Measured in a child:
// the bytes read and written, the pair, the memory. Each refusal says what it found (support/Ridebefunde), in
// German and English.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "WagenTesthilfe.h"
#include "cars/WagenOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Lesemessung.h"
#include "support/Ridebefunde.h"
#include "support/Ridebones.h"
#include "support/Ridemeshes.h"

namespace {

namespace fs = std::filesystem;

// Runs `pruefen` on the car build's road in a folder of its own: the front car's model "Koerper" taken into the
// car pair.
void AufDerStrasse(const std::function<void(const testhilfe::Meshbau&)>& pruefen, std::int32_t englisch = 1) {
  wagentest::Umgebung u;
  u.optionen().WagenDatenOrdner = u.temp.text() + "/";
  u.optionen().TempOrdner = u.temp.text() + "/Temp";
  u.optionen().SpracheEnglisch = englisch;
  cars::WagenDaten w = wagentest::Standardwerte("QBV_Holzwagen");
  w.ModellnameTeilA[cars::FrontCar] = "Koerper";
  ovl::OvlArbeitsbereich ws;
  const fs::path ausgabe = u.temp.pfad() / "QBV_Holzwagen";
  testhilfe::Meshbau bau{.Ordner = u.temp.pfad(),
                         .Name = "Koerper",
                         .StufenArt = 0,
                         .Bauen =
                             [&](const ovl::Budgetzeile& zeile) {
                               return cars::WagenOVLsErstellenAuslagerung(*u.form, w, ws, zeile);
                             },
                         .Nachrichten = [&] { return u.ui.Nachrichten(); },
                         .Common = ausgabe / "QBV_Holzwagen.common.ovl",
                         .Unique = ausgabe / "QBV_Holzwagen.unique.ovl"};
  testhilfe::Befundtexte(bau, 197, "Das Modell Koerper", "The model Koerper", englisch);
  pruefen(bau);
}

TEST(WagenModellMeshes, MeshesAreTakenAtTheCostOfTheirBytesOrTheModelIsDamaged) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const testhilfe::Meshfall& f : testhilfe::Meshfaelle()) {
    SCOPED_TRACE(f.Name);
    AufDerStrasse([&](const testhilfe::Meshbau& bau) { testhilfe::MeshfallPruefen(f, bau); });
  }
}

TEST(WagenModellMeshes, BoneAndMatrixListsNamedByTwoShapesMakeTheModelDamaged) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const testhilfe::Bonefall& f : testhilfe::Bonefaelle()) {
    SCOPED_TRACE(f.Name);
    AufDerStrasse([&](const testhilfe::Meshbau& bau) { testhilfe::BonefallPruefen(f, bau); });
  }
}

// A refusal names the fault it found: data named twice, a reference that leads outside the model, a count past
// its row whose list the model holds, keys past the build's allowance, or a build past its output budget.
TEST(WagenModellMeshes, ARefusalNamesTheFaultItFound) {
  for (const std::int32_t englisch : {0, 1}) {
    for (const testhilfe::Befundfall& f : testhilfe::Befundfaelle()) {
      SCOPED_TRACE(std::string(f.Name) + (englisch == 1 ? ", English" : ", German"));
      AufDerStrasse([&](const testhilfe::Meshbau& bau) { testhilfe::BefundfallPruefen(f, bau); }, englisch);
    }
  }
}

}  // namespace
