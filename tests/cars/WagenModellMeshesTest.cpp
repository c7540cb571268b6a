// The car build on a model whose BoneShape's meshes claim more than a writer makes of them
// (support/Ridemeshes): at each row the car pair is written at the cost of the model's bytes; past it, and for
// meshes naming one list or record, the model is damaged (197 at the word that claims too much) and no pair is
// written; so is a model whose shapes name one bone or matrix list (support/Ridebones), at no more cost than a
// valid model of its size. Measured in a child: the bytes read and written, the pair, the memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "WagenTesthilfe.h"
#include "cars/WagenOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Lesemessung.h"
#include "support/Ridebones.h"
#include "support/Ridemeshes.h"

namespace {

namespace fs = std::filesystem;

// Runs `pruefen` on the car build's road in a folder of its own: the front car's model "Koerper" taken into the
// car pair.
void AufDerStrasse(const std::function<void(const testhilfe::Meshbau&)>& pruefen) {
  wagentest::Umgebung u;
  u.optionen().WagenDatenOrdner = u.temp.text() + "/";
  u.optionen().TempOrdner = u.temp.text() + "/Temp";
  u.optionen().SpracheEnglisch = 1;
  cars::WagenDaten w = wagentest::Standardwerte("QBV_Holzwagen");
  w.ModellnameTeilA[cars::FrontCar] = "Koerper";
  ovl::OvlArbeitsbereich ws;
  const fs::path ausgabe = u.temp.pfad() / "QBV_Holzwagen";
  pruefen({.Ordner = u.temp.pfad(),
           .Name = "Koerper",
           .StufenArt = 0,
           .Bauen = [&] { return cars::WagenOVLsErstellenAuslagerung(*u.form, w, ws); },
           .Nachrichten = [&] { return u.ui.Nachrichten(); },
           .Common = ausgabe / "QBV_Holzwagen.common.ovl",
           .Unique = ausgabe / "QBV_Holzwagen.unique.ovl",
           .Beschaedigt = [](std::uint64_t adresse) {
             return "Error 197! The model Koerper is damaged: a reference (address " + std::to_string(adresse) +
                    ") leads outside the model data.";
           }});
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

}  // namespace
