#pragma once
// The main window: the hub of the step-by-step workflow. Its read, write and build buttons each call one
// operation that returns 1 or 0, and the click handler only switches buttons by that result.
#include <cstdint>
#include <functional>

#include "platform/Steuerelemente.h"
#include "platform/Ui.h"
#include "shell/Hauptdaten.h"

namespace shell {

// The data operations of one file kind. The subsystem of each kind fills them in; an operation that is not
// there yet does nothing and returns 0.
struct Datenoperationen {
  std::function<std::int32_t()> Lesen;
  std::function<std::int32_t()> Schreiben;
  std::function<std::int32_t()> Erstellen;
  // The install handler does its own work and switches its own button (through the main window).
  std::function<void()> Installieren;
};

// How the constructor loads the options. The options subsystem supplies it; the default behaves as if the
// options file were missing without a welcome text: first-start state and the default game folder.
class TForm1;
using Optionsschritt = std::function<void(TForm1&)>;

class TForm1 : public plattform::Form {
 public:
  TForm1(plattform::Ui& ui, const Optionsschritt& optionsschritt = {});

  // The main record's shell regions.
  Hauptdatensatz Daten;
  Programmoptionen& Optionen() { return Daten.Optionen; }

  // The other windows, set by the application object before they are shown.
  plattform::Form* Form2 = nullptr;
  plattform::Form* Form3 = nullptr;
  plattform::Form* Form4 = nullptr;
  plattform::Form* Form5 = nullptr;

  Datenoperationen Bahn, Schienen, Wagen, Flatride;

  plattform::Ui& ui() { return ui_; }

  // Sets every English caption of the main window (the options step calls it as soon as it has read
  // "English", so later messages and the window agree).
  void EnglischeBeschriftungen();

  // Handlers.
  void NeustartButtonClick();
  void InstallDeinstallButtonClick();
  void ToolsButtonClick();
  void OptionenButtonClick();
  void GUIfuerQBVBahnDatenButtonClick();
  void BlacklistedButtonClick();

  void QBVBahnDatenLesenButtonClick();
  void QBVBahnDatenSchreibenButtonClick();
  void BahnOVLsErstellenButtonClick();
  void BahnOVLsInstallierenButtonClick();
  void QBVSchienenDatenLesenButtonClick();
  void QBVSchienenDatenSchreibenButtonClick();
  void SchienenOVLsErstellenButtonClick();
  void SchienenOVLsInstallierenButtonClick();
  void QBVWagenDatenLesenButtonClick();
  void QBVWagenDatenSchreibenButtonClick();
  void WagenOVLsErstellenButtonClick();
  void WagenOVLsInstallierenButtonClick();
  void CFRDatenLesenButtonClick();
  void CFRDatenSchreibenButtonClick();
  void FlatrideOVLsErstellenButtonClick();
  void FlatrideOVLsInstallierenButtonClick();

  // The data operations by their names; each returns 1 when the work is done and 0 when it stopped.
  std::int32_t QBVBahnDatenLesenAuslagerung();
  std::int32_t QBVBahnDatenSchreibenAuslagerung();
  std::int32_t BahnOVLsErstellenAuslagerung();
  std::int32_t QBVSchienenDatenLesenAuslagerung();
  std::int32_t QBVSchienenDatenSchreibenAuslagerung();
  std::int32_t SchienenOVLsErstellenAuslagerung();
  std::int32_t QBVWagenDatenLesenAuslagerung();
  std::int32_t QBVWagenDatenSchreibenAuslagerung();
  std::int32_t WagenOVLsErstellenAuslagerung();
  std::int32_t CFRDatenLesenAuslagerung();
  std::int32_t CFRDatenSchreibenAuslagerung();
  std::int32_t FlatrideOVLsErstellenAuslagerung();

  // The buttons an OK in the options window enables when it ends the first-start state.
  void ErststartBeenden();

  // Components, in the order of the window's field list.
  plattform::GroupBox GroupBoxAllgemein{"GroupBoxAllgemein"};
  plattform::Label Label1Allgemein{"Label1Allgemein"};
  plattform::Label Label2Version{"Label2Version"};
  plattform::Label Label3Dank{"Label3Dank"};
  plattform::Label Label3Dank2{"Label3Dank2"};
  plattform::Label Label4GUI{"Label4GUI"};
  plattform::Label Label5Donira{"Label5Donira"};
  plattform::Button NeustartButton{"NeustartButton"};
  plattform::Button InstallDeinstallButton{"InstallDeinstallButton"};
  plattform::Button ToolsButton{"ToolsButton"};
  plattform::Button OptionenButton{"OptionenButton"};
  plattform::GroupBox GroupBoxBahnen{"GroupBoxBahnen"};
  plattform::Button QBVBahnDatenLesenButton{"QBVBahnDatenLesenButton"};
  plattform::Button QBVBahnDatenSchreibenButton{"QBVBahnDatenSchreibenButton"};
  plattform::Button BahnOVLsErstellenButton{"BahnOVLsErstellenButton"};
  plattform::Button BahnOVLsInstallierenButton{"BahnOVLsInstallierenButton"};
  plattform::GroupBox GroupBoxSchienen{"GroupBoxSchienen"};
  plattform::Button QBVSchienenDatenLesenButton{"QBVSchienenDatenLesenButton"};
  plattform::Button QBVSchienenDatenSchreibenButton{"QBVSchienenDatenSchreibenButton"};
  plattform::Button SchienenOVLsErstellenButton{"SchienenOVLsErstellenButton"};
  plattform::Button SchienenOVLsInstallierenButton{"SchienenOVLsInstallierenButton"};
  plattform::GroupBox GroupBoxWagen{"GroupBoxWagen"};
  plattform::Button QBVWagenDatenLesenButton{"QBVWagenDatenLesenButton"};
  plattform::Button QBVWagenDatenSchreibenButton{"QBVWagenDatenSchreibenButton"};
  plattform::Button WagenOVLsErstellenButton{"WagenOVLsErstellenButton"};
  plattform::Button WagenOVLsInstallierenButton{"WagenOVLsInstallierenButton"};
  plattform::GroupBox GroupBoxFlatrides{"GroupBoxFlatrides"};
  plattform::Button CFRDatenLesenButton{"CFRDatenLesenButton"};
  plattform::Button CFRDatenSchreibenButton{"CFRDatenSchreibenButton"};
  plattform::Button FlatrideOVLsErstellenButton{"FlatrideOVLsErstellenButton"};
  plattform::Button FlatrideOVLsInstallierenButton{"FlatrideOVLsInstallierenButton"};
  plattform::Button GUIfuerQBVBahnDatenButton{"GUIfuerQBVBahnDatenButton"};
  plattform::Button BlacklistedButton{"BlacklistedButton"};

  // The open dialogs' patterns of the coaster, car, track and flat-ride readers.
  static constexpr const char* OpenDialog1Muster = "QBV_BahnDaten_*.txt";
  static constexpr const char* OpenDialog2Muster = "QBV_WagenDaten_*.txt";
  static constexpr const char* OpenDialog3Muster = "QBV_SchienenDaten_*.txt";
  static constexpr const char* OpenDialog4Muster = "CFR_Daten_*.txt";

 private:
  struct Gruppe {
    plattform::Button& lesen;
    plattform::Button& schreiben;
    plattform::Button& erstellen;
    plattform::Button& installieren;
  };
  Gruppe BahnGruppe() { return {QBVBahnDatenLesenButton, QBVBahnDatenSchreibenButton, BahnOVLsErstellenButton, BahnOVLsInstallierenButton}; }
  Gruppe SchienenGruppe() {
    return {QBVSchienenDatenLesenButton, QBVSchienenDatenSchreibenButton, SchienenOVLsErstellenButton, SchienenOVLsInstallierenButton};
  }
  Gruppe WagenGruppe() { return {QBVWagenDatenLesenButton, QBVWagenDatenSchreibenButton, WagenOVLsErstellenButton, WagenOVLsInstallierenButton}; }
  Gruppe FlatrideGruppe() { return {CFRDatenLesenButton, CFRDatenSchreibenButton, FlatrideOVLsErstellenButton, FlatrideOVLsInstallierenButton}; }

  void Entwurf();
  void LeseRegel(Gruppe gruppe, const std::function<std::int32_t()>& operation);
  void SchreibRegel(Gruppe gruppe, const std::function<std::int32_t()>& operation);
  void ErstellRegel(Gruppe gruppe, const std::function<std::int32_t()>& operation);
  void FensterZeigen(plattform::Form* form);

  plattform::Ui& ui_;
};

// The eleven working files of the temp folder that the restart operation deletes, in its order.
extern const char* const ArbeitsdateienImTempOrdner[11];

}  // namespace shell
