/*
 * Builds the main window, wires each button to its handler and holds the workflow state as the set
 * of enabled buttons. The constructor lays out the controls, resets the record, sets the start and
 * temp folders and then runs the options step. A faulty or first-start result leaves only the
 * options and blacklist buttons usable. Read, write and build clicks go through LeseRegel,
 * SchreibRegel and ErstellRegel, which call the kind's operation through Ausfuehren and switch
 * buttons only on a result of 1. A successful read locks the other kinds and the general buttons
 * until Neustart, which unlocks them and clears the temp working files.
 */
#include "shell/Main.h"

#include "platform/Dateien.h"

namespace shell {

// Each name begins with a backslash because TempOrdner is built without a trailing separator, e.g.
// "C:\Tools\Temp" + "\_TempOVLFile1.ovl".
const char* const ArbeitsdateienImTempOrdner[11] = {
    "\\_TempOVLHelp.ovl",  "\\_TempOVLFile1.ovl", "\\_TempOVLFile2.ovl", "\\_TempOVLFile3.ovl",
    "\\_TempOVLFile4.ovl", "\\_TempOVLFile5.ovl", "\\_TempOVLFile6.ovl", "\\_TempOVLFile7.ovl",
    "\\_TempOVLFile8.ovl", "\\_TempOVLFile9.ovl", "\\_IconExtradaten.ovl"};

namespace {

// Calling an empty std::function would throw std::bad_function_call. Returning 0 instead makes the
// button rules treat an operation that is not there as one that stopped.
std::int32_t Ausfuehren(const std::function<std::int32_t()>& operation) { return operation ? operation() : 0; }

}  // namespace

TForm1::TForm1(plattform::Ui& ui, const Optionsschritt& optionsschritt) : Form("Form1"), ui_(ui) {
  // The layout must exist before the options step may call EnglischeBeschriftungen and before the
  // faulty branch below disables buttons.
  Entwurf();
  Daten = Hauptdatensatz{};
  Daten.Optionen.OptionenFehlerhaft = 0;
  // StartVerzeichnis must be set before the options step runs, because the options file path is
  // built from it.
  Daten.Optionen.StartVerzeichnis = plattform::AktuellerOrdner();
  // For example, a start folder "C:\Tools" gives "C:\Tools\Temp".
  Daten.Optionen.TempOrdner = Daten.Optionen.StartVerzeichnis + "\\Temp";
  if (optionsschritt) {
    optionsschritt(*this);
  } else {
    // With no step, the window acts as if the options file were missing but shows no welcome text:
    // first-start state and the default game folder.
    Daten.Optionen.OptionenFehlerhaft = 1;
    Daten.Optionen.RCT3Pfad = StandardSpielordner;
  }
  // This is checked after the step, since the step itself sets the flag for a missing or faulty
  // file. Options and Blacklisted stay enabled so a valid options file can still be written.
  // ErststartBeenden enables exactly this list again.
  if (Daten.Optionen.OptionenFehlerhaft == 1) {
    InstallDeinstallButton.Enabled = false;
    ToolsButton.Enabled = false;
    QBVBahnDatenLesenButton.Enabled = false;
    QBVSchienenDatenLesenButton.Enabled = false;
    QBVWagenDatenLesenButton.Enabled = false;
    CFRDatenLesenButton.Enabled = false;
    GUIfuerQBVBahnDatenButton.Enabled = false;
  }
}

// Lays out every control at a fixed position with German captions. EnglischeBeschriftungen later
// overwrites the captions only, never the layout.
void TForm1::Entwurf() {
  Caption = "Velmontaris Version 1.00";
  ClientWidth = 713;
  ClientHeight = 353;
  FontName = "Arial Narrow";

  Anlegen(GroupBoxAllgemein, nullptr, 8, 4, 697, 92, " Allgemein ");
  Anlegen(Label1Allgemein, &GroupBoxAllgemein, 12, 18, 673, 30,
        "Velmontaris erzeugt QuobvanMirtelzoxes und CustomFlatrides fürs Spiel RCT3 von Atari/Frontier. Zur "
        "Bedienung bitte das Tutorial lesen.");
  Label1Allgemein.WordWrap = true;
  Anlegen(NeustartButton, &GroupBoxAllgemein, 12, 56, 160, 25, "Neustart");
  Anlegen(InstallDeinstallButton, &GroupBoxAllgemein, 184, 56, 160, 25, "QBVs installieren/deinstallieren");
  Anlegen(ToolsButton, &GroupBoxAllgemein, 356, 56, 160, 25, "Tools");
  Anlegen(OptionenButton, &GroupBoxAllgemein, 528, 56, 157, 25, "Optionen");

  // A local table lets the four kind groups share one layout loop instead of sixteen separate
  // calls.
  struct GruppeEntwurf {
    plattform::GroupBox& box;
    int left;
    const char* caption;
    plattform::Button* buttons[4];
    const char* captions[4];
  };
  GruppeEntwurf gruppen[] = {
      {GroupBoxBahnen,
       8,
       " Bahnen ",
       {&QBVBahnDatenLesenButton, &QBVBahnDatenSchreibenButton, &BahnOVLsErstellenButton, &BahnOVLsInstallierenButton},
       {"QBV_BahnDaten.txt einlesen", "QBV_BahnDaten.txt schreiben", "Bahn.ovls erstellen",
        "Bahn.ovls in RCT3 installieren"}},
      {GroupBoxSchienen,
       183,
       " Schienen ",
       {&QBVSchienenDatenLesenButton, &QBVSchienenDatenSchreibenButton, &SchienenOVLsErstellenButton,
        &SchienenOVLsInstallierenButton},
       {"QBV_SchienenDaten.txt einlesen", "QBV_SchienenDaten.txt schreiben", "Schienen.ovls erstellen",
        "Schienen.ovls in RCT3 installieren"}},
      {GroupBoxWagen,
       358,
       " Wagen ",
       {&QBVWagenDatenLesenButton, &QBVWagenDatenSchreibenButton, &WagenOVLsErstellenButton, &WagenOVLsInstallierenButton},
       {"QBV_WagenDaten.txt einlesen", "QBV_WagenDaten.txt schreiben", "Wagen.ovls erstellen",
        "Wagen.ovls in RCT3 installieren"}},
      {GroupBoxFlatrides,
       533,
       " Flatrides ",
       {&CFRDatenLesenButton, &CFRDatenSchreibenButton, &FlatrideOVLsErstellenButton, &FlatrideOVLsInstallierenButton},
       {"CFR_Daten.txt einlesen", "CFR_Daten.txt schreiben", "Flatride.ovls erstellen",
        "Flatride.ovls in RCT3 installieren"}},
  };
  // The boxes stand at left 8, 183, 358 and 533, which is 175 pixels apart, each 172 wide and 150
  // high at top 102.
  for (GruppeEntwurf& gruppe : gruppen) {
    Anlegen(gruppe.box, nullptr, gruppe.left, 102, 172, 150, gruppe.caption);
    for (int i = 0; i < 4; ++i) {
      // The buttons step down by 31 pixels: i = 3 gives a top of 20 + 93 = 113 and a bottom of
      // 138, which stays inside the box height of 150.
      Anlegen(*gruppe.buttons[i], &gruppe.box, 8, 20 + 31 * i, 156, 25, gruppe.captions[i]);
      // Only the read button of each kind is enabled in the design.
      gruppe.buttons[i]->Enabled = (i == 0);
    }
  }
  Anlegen(GUIfuerQBVBahnDatenButton, nullptr, 8, 260, 172, 25, "GUI für QBV_BahnDaten");
  Anlegen(BlacklistedButton, nullptr, 8, 292, 172, 25, "Blacklisted Users");
  Anlegen(Label2Version, nullptr, 192, 262, 513, 16, "Velmontaris Version 1.00");
  Anlegen(Label3Dank, nullptr, 192, 279, 513, 16, "Danke an alle, die beim Testen und mit Ideen geholfen haben.");
  Anlegen(Label3Dank2, nullptr, 192, 296, 513, 16, "Besonderer Dank für die Arbeit an den Flatrides.");
  Anlegen(Label4GUI, nullptr, 192, 313, 513, 16, "Das GUI-Fenster für QBV_BahnDaten stammt von seinem Autor aus der Community.");
  Anlegen(Label5Donira, nullptr, 192, 330, 513, 16, "Velmontaris ist kostenlos.");

  // Neustart starts disabled; LeseRegel enables it after the first read attempt.
  NeustartButton.Enabled = false;

  // Each lambda captures this. The buttons are members, so their handlers cannot outlive the
  // window.
  NeustartButton.OnClick = [this] { NeustartButtonClick(); };
  InstallDeinstallButton.OnClick = [this] { InstallDeinstallButtonClick(); };
  ToolsButton.OnClick = [this] { ToolsButtonClick(); };
  OptionenButton.OnClick = [this] { OptionenButtonClick(); };
  GUIfuerQBVBahnDatenButton.OnClick = [this] { GUIfuerQBVBahnDatenButtonClick(); };
  BlacklistedButton.OnClick = [this] { BlacklistedButtonClick(); };
  QBVBahnDatenLesenButton.OnClick = [this] { QBVBahnDatenLesenButtonClick(); };
  QBVBahnDatenSchreibenButton.OnClick = [this] { QBVBahnDatenSchreibenButtonClick(); };
  BahnOVLsErstellenButton.OnClick = [this] { BahnOVLsErstellenButtonClick(); };
  BahnOVLsInstallierenButton.OnClick = [this] { BahnOVLsInstallierenButtonClick(); };
  QBVSchienenDatenLesenButton.OnClick = [this] { QBVSchienenDatenLesenButtonClick(); };
  QBVSchienenDatenSchreibenButton.OnClick = [this] { QBVSchienenDatenSchreibenButtonClick(); };
  SchienenOVLsErstellenButton.OnClick = [this] { SchienenOVLsErstellenButtonClick(); };
  SchienenOVLsInstallierenButton.OnClick = [this] { SchienenOVLsInstallierenButtonClick(); };
  QBVWagenDatenLesenButton.OnClick = [this] { QBVWagenDatenLesenButtonClick(); };
  QBVWagenDatenSchreibenButton.OnClick = [this] { QBVWagenDatenSchreibenButtonClick(); };
  WagenOVLsErstellenButton.OnClick = [this] { WagenOVLsErstellenButtonClick(); };
  WagenOVLsInstallierenButton.OnClick = [this] { WagenOVLsInstallierenButtonClick(); };
  CFRDatenLesenButton.OnClick = [this] { CFRDatenLesenButtonClick(); };
  CFRDatenSchreibenButton.OnClick = [this] { CFRDatenSchreibenButtonClick(); };
  FlatrideOVLsErstellenButton.OnClick = [this] { FlatrideOVLsErstellenButtonClick(); };
  FlatrideOVLsInstallierenButton.OnClick = [this] { FlatrideOVLsInstallierenButtonClick(); };
}

// Only captions change here. ToolsButton, BlacklistedButton and Label2Version keep their design
// text.
void TForm1::EnglischeBeschriftungen() {
  GroupBoxAllgemein.Caption = " General ";
  Label1Allgemein.Caption =
      "Velmontaris creates QuobvanMirtelzoxes and CustomFlatrides for Atari/Frontier video game RCT3. Before using "
      "it please read the tutorial.";
  Label3Dank.Caption = "Thanks to everyone who helped with testing and ideas.";
  Label3Dank2.Caption = "Special thanks for the work on flat rides.";
  Label4GUI.Caption = "The GUI window for QBV_BahnDaten was written by its author from the community.";
  Label5Donira.Caption = "Velmontaris is free.";
  NeustartButton.Caption = "Restart";
  InstallDeinstallButton.Caption = "Install/Uninstall QBVs";
  OptionenButton.Caption = "Options";
  QBVBahnDatenLesenButton.Caption = "Read QBV_BahnDaten.txt";
  QBVBahnDatenSchreibenButton.Caption = "Write QBV_BahnDaten.txt";
  BahnOVLsErstellenButton.Caption = "Create Ride.ovls";
  BahnOVLsInstallierenButton.Caption = "Install Ride.ovls in RCT3";
  QBVSchienenDatenLesenButton.Caption = "Read QBV_SchienenDaten.txt";
  QBVSchienenDatenSchreibenButton.Caption = "Write QBV_SchienenDaten.txt";
  SchienenOVLsErstellenButton.Caption = "Create Track.ovls";
  SchienenOVLsInstallierenButton.Caption = "Install Track.ovls in RCT3";
  QBVWagenDatenLesenButton.Caption = "Read QBV_WagenDaten.txt";
  QBVWagenDatenSchreibenButton.Caption = "Write QBV_WagenDaten.txt";
  WagenOVLsErstellenButton.Caption = "Create Car.ovls";
  WagenOVLsInstallierenButton.Caption = "Install Car.ovls in RCT3";
  CFRDatenLesenButton.Caption = "Read CFR_Daten.txt";
  CFRDatenSchreibenButton.Caption = "Write CFR_Daten.txt";
  FlatrideOVLsErstellenButton.Caption = "Create Flatride.ovls";
  FlatrideOVLsInstallierenButton.Caption = "Install Flatride.ovls in RCT3";
  GUIfuerQBVBahnDatenButton.Caption = "GUI for QBV_BahnDaten";
  GroupBoxBahnen.Caption = " Rides ";
  GroupBoxSchienen.Caption = " Tracks ";
  GroupBoxWagen.Caption = " Cars ";
  GroupBoxFlatrides.Caption = " Flatrides ";
}

// Restart: back to the ready state (outside the first-start state) and clear the temp folder. The loaded data
// stay untouched, and the options button is never enabled again here.
void TForm1::NeustartButtonClick() {
  // While the options are faulty, no button changes here; only the temp cleanup below runs.
  if (Daten.Optionen.OptionenFehlerhaft == 0) {
    NeustartButton.Enabled = false;
    InstallDeinstallButton.Enabled = true;
    ToolsButton.Enabled = true;
    // Gruppe holds references, so the copy in the loop still switches the window's own buttons.
    // Each kind goes back to read on and the other three steps off.
    for (Gruppe gruppe : {BahnGruppe(), SchienenGruppe(), WagenGruppe(), FlatrideGruppe()}) {
      gruppe.lesen.Enabled = true;
      gruppe.schreiben.Enabled = false;
      gruppe.erstellen.Enabled = false;
      gruppe.installieren.Enabled = false;
    }
    GUIfuerQBVBahnDatenButton.Enabled = true;
  }
  // Each working file is deleted before the folder itself is removed. Results are not checked, so
  // missing files simply pass.
  for (const char* datei : ArbeitsdateienImTempOrdner) plattform::DateiLoeschen(Daten.Optionen.TempOrdner + datei);
  plattform::OrdnerEntfernen(Daten.Optionen.TempOrdner);
}

void TForm1::ErststartBeenden() {
  // Clearing the flag lets a later Neustart restore the buttons instead of skipping them.
  Daten.Optionen.OptionenFehlerhaft = 0;
  InstallDeinstallButton.Enabled = true;
  ToolsButton.Enabled = true;
  QBVBahnDatenLesenButton.Enabled = true;
  QBVSchienenDatenLesenButton.Enabled = true;
  QBVWagenDatenLesenButton.Enabled = true;
  CFRDatenLesenButton.Enabled = true;
  GUIfuerQBVBahnDatenButton.Enabled = true;
}

// A null window is skipped, so clicks before the application object sets Form2 to Form5 do
// nothing.
void TForm1::FensterZeigen(plattform::Form* form) {
  if (form != nullptr) ui_.ModalZeigen(*form);
}

void TForm1::InstallDeinstallButtonClick() { FensterZeigen(Form3); }
void TForm1::ToolsButtonClick() { FensterZeigen(Form5); }
void TForm1::OptionenButtonClick() { FensterZeigen(Form2); }
void TForm1::GUIfuerQBVBahnDatenButtonClick() { FensterZeigen(Form4); }
// A fixed message with no language switch; it shows the same text in both languages.
void TForm1::BlacklistedButtonClick() { ui_.Nachricht("Blacklisted Users:\r\n(gets updated if necessary...)"); }

void TForm1::LeseRegel(Gruppe gruppe, const std::function<std::int32_t()>& operation) {
  // A successful read locks every other read, the general buttons and Options. Only this kind's
  // write and build stay open until Neustart.
  if (operation() == 1) {
    NeustartButton.Enabled = true;
    InstallDeinstallButton.Enabled = false;
    ToolsButton.Enabled = false;
    OptionenButton.Enabled = false;
    QBVBahnDatenLesenButton.Enabled = false;
    QBVSchienenDatenLesenButton.Enabled = false;
    QBVWagenDatenLesenButton.Enabled = false;
    CFRDatenLesenButton.Enabled = false;
    GUIfuerQBVBahnDatenButton.Enabled = false;
    gruppe.schreiben.Enabled = true;
    gruppe.erstellen.Enabled = true;
  }
  // Neustart is enabled whatever the result, so even after a failed read the temp folder can be
  // cleared.
  NeustartButton.Enabled = true;
}

void TForm1::SchreibRegel(Gruppe gruppe, const std::function<std::int32_t()>& operation) {
  // On 0 the write button stays enabled so the write can be tried again.
  if (operation() == 1) gruppe.schreiben.Enabled = false;
}

void TForm1::ErstellRegel(Gruppe gruppe, const std::function<std::int32_t()>& operation) {
  // A successful build passes the kind on to its install step. On 0 the build button stays
  // enabled.
  if (operation() == 1) {
    gruppe.erstellen.Enabled = false;
    gruppe.installieren.Enabled = true;
  }
}

void TForm1::QBVBahnDatenLesenButtonClick() { LeseRegel(BahnGruppe(), [this] { return QBVBahnDatenLesenAuslagerung(); }); }
void TForm1::QBVBahnDatenSchreibenButtonClick() {
  SchreibRegel(BahnGruppe(), [this] { return QBVBahnDatenSchreibenAuslagerung(); });
}
void TForm1::BahnOVLsErstellenButtonClick() { ErstellRegel(BahnGruppe(), [this] { return BahnOVLsErstellenAuslagerung(); }); }
void TForm1::BahnOVLsInstallierenButtonClick() {
  // Install clicks bypass the rules: they run only when the kind set a handler, and that handler
  // switches its own button.
  if (Bahn.Installieren) Bahn.Installieren();
}
void TForm1::QBVSchienenDatenLesenButtonClick() {
  LeseRegel(SchienenGruppe(), [this] { return QBVSchienenDatenLesenAuslagerung(); });
}
void TForm1::QBVSchienenDatenSchreibenButtonClick() {
  SchreibRegel(SchienenGruppe(), [this] { return QBVSchienenDatenSchreibenAuslagerung(); });
}
void TForm1::SchienenOVLsErstellenButtonClick() {
  ErstellRegel(SchienenGruppe(), [this] { return SchienenOVLsErstellenAuslagerung(); });
}
void TForm1::SchienenOVLsInstallierenButtonClick() {
  if (Schienen.Installieren) Schienen.Installieren();
}
void TForm1::QBVWagenDatenLesenButtonClick() { LeseRegel(WagenGruppe(), [this] { return QBVWagenDatenLesenAuslagerung(); }); }
void TForm1::QBVWagenDatenSchreibenButtonClick() {
  SchreibRegel(WagenGruppe(), [this] { return QBVWagenDatenSchreibenAuslagerung(); });
}
void TForm1::WagenOVLsErstellenButtonClick() { ErstellRegel(WagenGruppe(), [this] { return WagenOVLsErstellenAuslagerung(); }); }
void TForm1::WagenOVLsInstallierenButtonClick() {
  if (Wagen.Installieren) Wagen.Installieren();
}
void TForm1::CFRDatenLesenButtonClick() { LeseRegel(FlatrideGruppe(), [this] { return CFRDatenLesenAuslagerung(); }); }
void TForm1::CFRDatenSchreibenButtonClick() { SchreibRegel(FlatrideGruppe(), [this] { return CFRDatenSchreibenAuslagerung(); }); }
void TForm1::FlatrideOVLsErstellenButtonClick() {
  ErstellRegel(FlatrideGruppe(), [this] { return FlatrideOVLsErstellenAuslagerung(); });
}
void TForm1::FlatrideOVLsInstallierenButtonClick() {
  if (Flatride.Installieren) Flatride.Installieren();
}

// Each wrapper forwards to its kind's operation; a missing one gives 0.
std::int32_t TForm1::QBVBahnDatenLesenAuslagerung() { return Ausfuehren(Bahn.Lesen); }
std::int32_t TForm1::QBVBahnDatenSchreibenAuslagerung() { return Ausfuehren(Bahn.Schreiben); }
std::int32_t TForm1::BahnOVLsErstellenAuslagerung() { return Ausfuehren(Bahn.Erstellen); }
std::int32_t TForm1::QBVSchienenDatenLesenAuslagerung() { return Ausfuehren(Schienen.Lesen); }
std::int32_t TForm1::QBVSchienenDatenSchreibenAuslagerung() { return Ausfuehren(Schienen.Schreiben); }
std::int32_t TForm1::SchienenOVLsErstellenAuslagerung() { return Ausfuehren(Schienen.Erstellen); }
std::int32_t TForm1::QBVWagenDatenLesenAuslagerung() { return Ausfuehren(Wagen.Lesen); }
std::int32_t TForm1::QBVWagenDatenSchreibenAuslagerung() { return Ausfuehren(Wagen.Schreiben); }
std::int32_t TForm1::WagenOVLsErstellenAuslagerung() { return Ausfuehren(Wagen.Erstellen); }
std::int32_t TForm1::CFRDatenLesenAuslagerung() { return Ausfuehren(Flatride.Lesen); }
std::int32_t TForm1::CFRDatenSchreibenAuslagerung() { return Ausfuehren(Flatride.Schreiben); }
std::int32_t TForm1::FlatrideOVLsErstellenAuslagerung() { return Ausfuehren(Flatride.Erstellen); }

}  // namespace shell
