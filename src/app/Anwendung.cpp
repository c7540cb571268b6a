/*
 * Builds the program's windows and connects their buttons to the subsystems' read, write, build
 * and install functions. One Datenbereiche record is held behind a pointer, and every lambda
 * captures its parts by reference. Because of that, each handler works on the same coaster, track,
 * car, flat-ride, shared-value and working-area data for as long as the Anwendung lives. TForm1 is
 * made first because each other window is constructed from it. Each window is then linked back
 * into it, and the tool buttons are wired only once the tools window exists.
 */
#include "app/Anwendung.h"

#include "assistant/GUIfuerBahnen.h"
#include "cars/WagenDatei.h"
#include "cars/WagenDaten.h"
#include "cars/WagenOVLsErstellen.h"
#include "coaster/BahnDatei.h"
#include "coaster/BahnDaten.h"
#include "flatride/CFRDatei.h"
#include "flatride/CFRDaten.h"
#include "flatride/FlatrideOVLsErstellen.h"
#include "install/Install.h"
#include "install/Installieren.h"
#include "ovl/BahnOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "shell/Optionen.h"
#include "tools/HelferKlicks.h"
#include "tools/PatchFilesAndLines.h"
#include "tools/PatchKollision.h"
#include "tools/PatchReflexionen.h"
#include "tools/RecoverBahnDaten.h"
#include "tools/RecoverModel.h"
#include "tools/Tools.h"
#include "shell/GemeinsameWerte.h"
#include "track/SchienenDatei.h"
#include "track/SchienenOVLsErstellen.h"
#include "track/SchienenDaten.h"

namespace app {

// The regions of the main record owned by the subsystems above the shell.
struct Anwendung::Datenbereiche {
  // Shared by the coaster, track and flat-ride handlers, the assistant window and the coaster-data
  // recovery tool, so what one of them reads, another sees.
  coaster::BahnDaten Bahn;
  // The one working area that all four builders are handed.
  ovl::OvlArbeitsbereich Arbeitsbereich;
  // Read by the track, car and flat-ride readers; the car writer does not take it.
  shell::GemeinsameWerte Gemeinsam;
  cars::WagenDaten Wagen;
  flatride::CFRDaten CFR;
  track::SchienenDaten Schienen;
};

// daten_ is created in the initializer list, before the body, so its members already exist when
// Verdrahten takes references to them.
Anwendung::Anwendung(plattform::Ui& ui) : ui_(ui), daten_(std::make_unique<Datenbereiche>()) {
  // OptionenEinlesen is passed as the window's setup step, where the fuzz targets pass their own
  // lambda that only clears OptionenFehlerhaft.
  form1_ = std::make_unique<shell::TForm1>(ui_, shell::OptionenEinlesen);
  form2_ = std::make_unique<shell::TForm2>(*form1_);
  form1_->Form2 = form2_.get();
  Verdrahten();
  form3_ = std::make_unique<install::TForm3>(*form1_);
  form1_->Form3 = form3_.get();
  // The assistant gets the shared coaster record and zahlen_, the number format that the tool
  // buttons read later.
  form4_ = std::make_unique<assistant::TForm4>(*form1_, daten_->Bahn, zahlen_);
  form1_->Form4 = form4_.get();
  form5_ = std::make_unique<tools::TForm5>(*form1_);
  form1_->Form5 = form5_.get();
  // Runs last because it dereferences form5_, which must already be set.
  WerkzeugeVerdrahten();
}

// Defaulted here, where Datenbereiche is a complete type, because the unique_ptr's deleter needs
// the full type.
Anwendung::~Anwendung() = default;

void Anwendung::Verdrahten() {
  shell::TForm1& form1 = *form1_;
  coaster::BahnDaten& bahn = daten_->Bahn;
  // Captures are references, not copies, so each click reads or writes the current record, and the
  // handlers stay valid only while form1_ and daten_ live.
  form1.Bahn.Lesen = [&form1, &bahn] { return coaster::QBVBahnDatenLesenAuslagerung(form1, bahn); };
  form1.Bahn.Schreiben = [&form1, &bahn] { return coaster::QBVBahnDatenSchreibenAuslagerung(form1, bahn); };
  ovl::OvlArbeitsbereich& arbeitsbereich = daten_->Arbeitsbereich;
  form1.Bahn.Erstellen = [&form1, &bahn, &arbeitsbereich] {
    return ovl::BahnOVLsErstellenAuslagerung(form1, bahn, arbeitsbereich);
  };
  shell::GemeinsameWerte& gemeinsam = daten_->Gemeinsam;
  track::SchienenDaten& schienen = daten_->Schienen;
  // The track functions also take the coaster record, whose section names and count the track
  // build reads, so a read followed by a build sees the same entries.
  form1.Schienen.Lesen = [&form1, &schienen, &bahn, &gemeinsam] {
    return track::QBVSchienenDatenLesenAuslagerung(form1, schienen, bahn, gemeinsam);
  };
  form1.Schienen.Schreiben = [&form1, &schienen, &bahn, &gemeinsam] {
    return track::QBVSchienenDatenSchreibenAuslagerung(form1, schienen, bahn, gemeinsam);
  };
  form1.Schienen.Erstellen = [&form1, &schienen, &bahn, &gemeinsam, &arbeitsbereich] {
    return track::SchienenOVLsErstellenAuslagerung(form1, schienen, bahn, gemeinsam, arbeitsbereich);
  };
  cars::WagenDaten& wagen = daten_->Wagen;
  // Only the reader is given the shared values.
  form1.Wagen.Lesen = [&form1, &wagen, &gemeinsam] { return cars::QBVWagenDatenLesenAuslagerung(form1, wagen, gemeinsam); };
  form1.Wagen.Schreiben = [&form1, &wagen] { return cars::QBVWagenDatenSchreibenAuslagerung(form1, wagen); };
  form1.Wagen.Erstellen = [&form1, &wagen, &arbeitsbereich] {
    return cars::WagenOVLsErstellenAuslagerung(form1, wagen, arbeitsbereich);
  };
  flatride::CFRDaten& cfr = daten_->CFR;
  form1.Flatride.Lesen = [&form1, &cfr, &bahn, &gemeinsam] {
    return flatride::CFRDatenLesenAuslagerung(form1, cfr, bahn, gemeinsam);
  };
  form1.Flatride.Schreiben = [&form1, &cfr, &bahn, &gemeinsam] {
    return flatride::CFRDatenSchreibenAuslagerung(form1, cfr, bahn, gemeinsam);
  };
  form1.Flatride.Erstellen = [&form1, &cfr, &bahn, &gemeinsam, &arbeitsbereich] {
    return flatride::FlatrideOVLsErstellenAuslagerung(form1, cfr, bahn, gemeinsam, arbeitsbereich);
  };

  // The install buttons do their work in their handlers and switch only their own button.
  form1.Bahn.Installieren = [&form1, &bahn] { install::BahnOVLsInstallieren(form1, bahn); };
  form1.Schienen.Installieren = [&form1, &schienen, &bahn] { install::SchienenOVLsInstallieren(form1, schienen, bahn); };
  form1.Wagen.Installieren = [&form1, &wagen] { install::WagenOVLsInstallieren(form1, wagen); };
  form1.Flatride.Installieren = [&form1, &cfr] { install::FlatrideOVLsInstallieren(form1, cfr); };
}

void Anwendung::WerkzeugeVerdrahten() {
  shell::TForm1& form1 = *form1_;
  tools::TForm5& form5 = *form5_;
  coaster::BahnDaten& bahn = daten_->Bahn;
  // The program's decimal separator, which the assistant's texts set at start-up.
  const plattform::Zahlenformat& zahlen = zahlen_;
  form5.FilesAndLinesButton.OnClick = [&form5, &form1] { tools::FilesAndLinesButtonClick(form5, form1); };
  form5.DeactivateCollisionButton.OnClick = [&form5, &form1] { tools::DeactivateCollisionButtonClick(form5, form1); };
  form5.ImproveTrashCanButton.OnClick = [&form5, &form1] { tools::ImproveTrashCanButtonClick(form5, form1); };
  form5.RemoveReflectionsButton.OnClick = [&form5, &form1] { tools::RemoveReflectionsButtonClick(form5, form1); };
  // The recovery writes into the same coaster record that the main window's coaster read, write
  // and build use.
  form5.RecoverBahnDatenButton.OnClick = [&form5, &form1, &bahn] { tools::RecoverBahnDatenButtonClick(form5, form1, bahn); };
  form5.RecoverModelButton.OnClick = [&form5, &form1] { tools::RecoverModelButtonClick(form5, form1); };
  form5.RenameXX01BlendButton.OnClick = [&form5, &form1] { tools::RenameXX01BlendButtonClick(form5, form1); };
  form5.DuplicateHiBlendButton.OnClick = [&form5, &form1] { tools::DuplicateHiBlendButtonClick(form5, form1); };
  form5.CreateAutoBlenderButton.OnClick = [&form5, &form1] { tools::CreateAutoBlenderButtonClick(form5, form1); };
  form5.RenameXX01SceneryButton.OnClick = [&form5, &form1] { tools::RenameXX01SceneryButtonClick(form5, form1); };
  form5.DuplicateSceneryButton.OnClick = [&form5, &form1, &zahlen] {
    tools::DuplicateSceneryButtonClick(form5, form1, zahlen.Dezimaltrenner);
  };
  form5.CreateAutoOVLmakeButton.OnClick = [&form5, &form1] { tools::CreateAutoOVLmakeButtonClick(form5, form1); };
  form5.CreateSuggestionsButton.OnClick = [&form5, &form1] { tools::CreateSuggestionsButtonClick(form5, form1); };
}

}  // namespace app
