#include "app/Anwendung.h"

#include "assistant/GUIfuerBahnen.h"
#include "cars/WagenDatei.h"
#include "cars/WagenDaten.h"
#include "coaster/BahnDatei.h"
#include "coaster/BahnDaten.h"
#include "install/Install.h"
#include "ovl/BahnOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "shell/Datendatei.h"
#include "shell/Optionen.h"
#include "tools/Tools.h"
#include "track/GemeinsameWerte.h"

namespace app {

// The regions of the main record owned by the subsystems above the shell.
struct Anwendung::Datenbereiche {
  coaster::BahnDaten Bahn;
  ovl::OvlArbeitsbereich Arbeitsbereich;
  track::GemeinsameWerte Gemeinsam;
  cars::WagenDaten Wagen;
};

Anwendung::Anwendung(plattform::Ui& ui) : ui_(ui), daten_(std::make_unique<Datenbereiche>()) {
  form1_ = std::make_unique<shell::TForm1>(ui_, shell::OptionenEinlesen);
  form2_ = std::make_unique<shell::TForm2>(*form1_);
  form1_->Form2 = form2_.get();
  Verdrahten();
  form3_ = std::make_unique<install::TForm3>(*form1_);
  form1_->Form3 = form3_.get();
  form4_ = std::make_unique<assistant::TForm4>(*form1_);
  form1_->Form4 = form4_.get();
  form5_ = std::make_unique<tools::TForm5>(*form1_);
  form1_->Form5 = form5_.get();
}

Anwendung::~Anwendung() = default;

void Anwendung::Verdrahten() {
  shell::TForm1& form1 = *form1_;
  coaster::BahnDaten& bahn = daten_->Bahn;
  form1.Bahn.Lesen = [&form1, &bahn] { return coaster::QBVBahnDatenLesenAuslagerung(form1, bahn); };
  form1.Bahn.Schreiben = [&form1, &bahn] { return coaster::QBVBahnDatenSchreibenAuslagerung(form1, bahn); };
  ovl::OvlArbeitsbereich& arbeitsbereich = daten_->Arbeitsbereich;
  form1.Bahn.Erstellen = [&form1, &bahn, &arbeitsbereich] {
    return ovl::BahnOVLsErstellenAuslagerung(form1, bahn, arbeitsbereich);
  };
  // The track, car and flat-ride files are checked for their structure already; their keys are not read yet, so
  // these reads never report success.
  form1.Schienen.Lesen = [&form1] { return shell::Datendateilesen(form1, shell::Datendateiart::Schienen); };
  track::GemeinsameWerte& gemeinsam = daten_->Gemeinsam;
  cars::WagenDaten& wagen = daten_->Wagen;
  form1.Wagen.Lesen = [&form1, &wagen, &gemeinsam] { return cars::QBVWagenDatenLesenAuslagerung(form1, wagen, gemeinsam); };
  form1.Wagen.Schreiben = [&form1, &wagen] { return cars::QBVWagenDatenSchreibenAuslagerung(form1, wagen); };
  form1.Flatride.Lesen = [&form1] { return shell::Datendateilesen(form1, shell::Datendateiart::Flatride); };
}

}  // namespace app
