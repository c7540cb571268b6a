// The flat ride's model stage on models whose BoneShape's meshes claim more than a writer makes of them
// (support/Ridemeshes): at each row the model pair is written at the cost of the model's bytes; past it, and for
// meshes naming one list or record, the model is damaged (536 at the word that claims too much) and no pair is
// written; so is a model whose shapes name one bone or matrix list (support/Ridebones), at no more cost than a
// valid model of its size. Measured in a child: the bytes read and written, the pair, the memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "CFRTesthilfe.h"
#include "flatride/CFRModell.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Lesemessung.h"
#include "support/Ridebones.h"
#include "support/Ridemeshes.h"

namespace {

namespace fs = std::filesystem;

// Runs `pruefen` on the flat ride's model stage in a folder of its own: the model "Karussell" taken into the
// ride's model pair.
void AufDerStrasse(const std::function<void(const testhilfe::Meshbau&)>& pruefen) {
  cfrtest::Umgebung u;
  u.optionen().CFRDatenOrdner = u.temp.text() + "/";
  u.optionen().TempOrdner = u.temp.text() + "/Temp";
  u.optionen().SpracheEnglisch = 1;
  u.cfr.CFRModellName = "Karussell";
  u.cfr.CFRObjektName = "CFR_Karussell";
  const fs::path ausgabe = u.temp.pfad() / "CFR_Karussell";
  fs::create_directories(ausgabe);
  ovl::OvlArbeitsbereich ws;
  pruefen({.Ordner = u.temp.pfad(),
           .Name = "Karussell",
           .StufenArt = 0,
           .Bauen = [&] { return flatride::CFRModellOVLErstellen(*u.form, u.cfr, u.bahn, ws); },
           .Nachrichten = [&] { return u.ui.Nachrichten(); },
           .Common = ausgabe / "CFR_Karussell.common.ovl",
           .Unique = ausgabe / "CFR_Karussell.unique.ovl",
           .Beschaedigt = [](std::uint64_t adresse) {
             return "Error 536! The model Karussell is damaged: a reference (address " + std::to_string(adresse) +
                    ") leads outside the model data.";
           }});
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

}  // namespace
