// The track builder's takeover of a section model whose BoneShape's meshes claim more than a writer makes of them
// (support/Ridemeshes; its DetailStufe a BoneShape entry, kind 3, as the track keeps the kind): at each row the
// data pair is written at the cost of the model's bytes; past it, and for meshes naming one list or record, the
// model is damaged (364 at the word that claims too much, in its words for data named twice where a list or record
// is named again) and no data pair is written; so is a model whose shapes name one bone or matrix list
// (support/Ridebones), at no more cost than a valid model of its size. Measured in a child: the bytes read and
// written, the pair, the memory. Each refusal says what it found (support/Ridebefunde), in German and English.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "modell/ModellUebernahme.h"
#include "ovl/OvlArbeitsbereich.h"
#include "shell/Main.h"
#include "support/Lesemessung.h"
#include "support/Ridebefunde.h"
#include "support/Ridebones.h"
#include "support/Ridemeshes.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace {

namespace fs = std::filesystem;

// Runs `pruefen` on the track builder's road in a folder of its own: a section model "Curve3" taken into its data
// pair, the messages in English (`englisch` 1) or German (0).
void AufDerStrasse(const std::function<void(const testhilfe::Meshbau&)>& pruefen, std::int32_t englisch = 1) {
  testhilfe::TempVerzeichnis tmp;
  testhilfe::ScriptedUi ui;
  shell::TForm1 form{ui};
  form.Optionen().TempOrdner = tmp.text() + "/Temp";
  form.Optionen().SchienenDatenOrdner = tmp.text() + "/";
  form.Optionen().SpracheEnglisch = englisch;
  const fs::path ausgabe = tmp.pfad() / "TrackQBV_Test";
  fs::create_directories(ausgabe);
  ovl::OvlArbeitsbereich ws;
  std::int32_t referenz = 0;
  testhilfe::Meshbau bau{
      .Ordner = tmp.pfad(),
      .Name = "Curve3",
      .StufenArt = 3,
      .Bauen =
          [&](const ovl::Budgetzeile& zeile) {
            modell::Baubudget bau(0, zeile);
            return modell::SchienenAbschnittUebernehmen(form, ws, bau, ausgabe.string(), "Curve3", referenz);
          },
      .Nachrichten = [&] { return ui.Nachrichten(); },
      .Common = ausgabe / "Curve3_data.common.ovl",
      .Unique = ausgabe / "Curve3_data.unique.ovl"};
  testhilfe::Befundtexte(bau, 364, "Das Schienen-Modell Curve3", "The track model Curve3", englisch);
  pruefen(bau);
}

TEST(ModellMeshes, MeshesAreTakenAtTheCostOfTheirBytesOrTheModelIsDamaged) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const testhilfe::Meshfall& f : testhilfe::Meshfaelle()) {
    SCOPED_TRACE(f.Name);
    AufDerStrasse([&](const testhilfe::Meshbau& bau) { testhilfe::MeshfallPruefen(f, bau); });
  }
}

TEST(ModellMeshes, BoneAndMatrixListsNamedByTwoShapesMakeTheModelDamaged) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const testhilfe::Bonefall& f : testhilfe::Bonefaelle()) {
    SCOPED_TRACE(f.Name);
    AufDerStrasse([&](const testhilfe::Meshbau& bau) { testhilfe::BonefallPruefen(f, bau); });
  }
}

// A refusal names the fault it found: data named twice, a reference that leads outside the model, a count past
// its row whose list the model holds, keys past the build's allowance, or a build past its output budget.
TEST(ModellMeshes, ARefusalNamesTheFaultItFound) {
  for (const std::int32_t englisch : {0, 1}) {
    for (const testhilfe::Befundfall& f : testhilfe::Befundfaelle()) {
      SCOPED_TRACE(std::string(f.Name) + (englisch == 1 ? ", English" : ", German"));
      AufDerStrasse([&](const testhilfe::Meshbau& bau) { testhilfe::BefundfallPruefen(f, bau); }, englisch);
    }
  }
}

}  // namespace
