#include "install/Install.h"

#include <utility>

#include "platform/Dateien.h"

namespace install {

namespace {

bool IstTrenner(char c) { return c == '\\' || c == '/'; }

}  // namespace

TForm3::TForm3(shell::TForm1& form1) : Form("Form3"), form1_(form1) {
  Caption = "QBVs installieren/deinstallieren";
  ClientWidth = 417;
  ClientHeight = 465;
  FontName = "MS Sans Serif";

  Anlegen(TabSheetKomplett, nullptr, 8, 8, 401, 449, "");
  TabSheetKomplett.FontName = "Arial Narrow";
  TabSheetKomplett.OnChange = [this] { TabSheetKomplettChange(); };
  struct Seite {
    plattform::TabSheet& tab;
    const char* titel;
    plattform::Label& label;
    const char* labelText;
    plattform::Button& knopf;
    const char* knopfText;
  };
  const Seite seiten[] = {
      {InstallOrdnerTab, "Install QBV-Ordner", Label1, "Bitte QBV-Ordner wählen:", OrdnerInstallButton,
       "QBV-Ordner installieren"},
      {DeinstallBahnTab, "Deinstall QBV-Bahn", Label2, "In RCT3 vorhandene QBV-Bahnen:", BahnDeinstallButton,
       "QBV-Bahn deinstallieren"},
      {DeinstallSchienenTab, "Deinstall QBV-Schienen", Label3, "In RCT3 vorhandene QBV-Schienen:",
       SchienenDeinstallButton, "QBV-Schienen deinstallieren"},
      {DeinstallWagenTab, "Deinstall QBV-Wagen", Label4, "In RCT3 vorhandene QBV-Wagen:", WagenDeinstallButton,
       "QBV-Wagen deinstallieren"},
  };
  for (const Seite& seite : seiten) {
    TabSheetKomplett.SeiteHinzufuegen(Anlegen(seite.tab, &TabSheetKomplett, 0, 0, 393, 421, seite.titel));
    Anlegen(seite.label, &seite.tab, 8, 8, 240, 16, seite.labelText);
    seite.label.Fett = true;
    seite.label.FontName = "Arial Narrow";
    Anlegen(seite.knopf, &seite.tab, 256, 32, 129, 25, seite.knopfText);
  }
  // The list box and the Close button belong to the window and show on every tab.
  Anlegen(ListBox, nullptr, 16, 64, 241, 385, "");
  Anlegen(CloseButton, nullptr, 268, 418, 129, 25, "Close");

  OrdnerInstallButton.OnClick = [this] { OrdnerInstallButtonClick(); };
  BahnDeinstallButton.OnClick = [this] { BahnDeinstallButtonClick(); };
  SchienenDeinstallButton.OnClick = [this] { SchienenDeinstallButtonClick(); };
  WagenDeinstallButton.OnClick = [this] { WagenDeinstallButtonClick(); };
  ListBox.OnDblClick = [this] { ListBoxDblClick(); };
  CloseButton.OnClick = [this] { CloseButtonClick(); };

  // The language is read once, here: a change shows in this window at the next start.
  if (Sprache() == 1) {
    Caption = "Install/Uninstall QBVs";
    const std::pair<plattform::Steuerelement*, const char*> englisch[] = {
        {&InstallOrdnerTab, "Install QBV-Folder"},
        {&DeinstallBahnTab, "Uninstall QBV-Ride"},
        {&DeinstallSchienenTab, "Uninstall QBV-Track"},
        {&DeinstallWagenTab, "Uninstall QBV-Car"},
        {&Label1, "Please choose a folder:"},
        {&Label2, "Existing QBV-Rides in RCT3:"},
        {&Label3, "Existing QBV-Tracks in RCT3:"},
        {&Label4, "Existing QBV-Cars in RCT3:"},
        {&OrdnerInstallButton, "Install QBV-Folder"},
        {&BahnDeinstallButton, "Uninstall QBV-Ride"},
        {&SchienenDeinstallButton, "Uninstall QBV-Track"},
        {&WagenDeinstallButton, "Uninstall QBV-Car"},
    };
    for (const auto& [element, text] : englisch) element->Caption = text;
  }
}

void TForm3::Melden(int nummer, const Einsaetze& einsaetze, std::size_t stelle) {
  InstallMeldungZeigen(form1_.ui(), Sprache(), nummer, einsaetze, stelle);
}

int TForm3::Modus() const {
  const plattform::TabSheet* aktiv = TabSheetKomplett.ActivePage();
  if (aktiv == &DeinstallBahnTab) return 2;
  if (aktiv == &DeinstallSchienenTab) return 3;
  if (aktiv == &DeinstallWagenTab) return 4;
  return 1;
}

void TForm3::ListenboxAktualisieren(int modus) {
  const std::string& spiel = form1_.Daten.Optionen.RCT3Pfad;
  std::string ordner;
  switch (modus) {
    case 1: ordner = InstallOrdnerPfad; break;
    case 2:
    case 3: ordner = spiel + "\\tracks\\TrackedRides"; break;
    case 4: ordner = spiel + "\\Cars\\TrackedRideCars"; break;
    default: return;
  }
  // A folder that can be read always yields "." and "..": an empty result means it could not be opened.
  const std::vector<plattform::Ordnereintrag> eintraege = plattform::OrdnerAuflisten(ordner);
  if (eintraege.empty()) {
    Melden(modus == 1 ? 730 : 729);
    return;
  }
  ListBox.Clear();
  if (modus == 1) ListBox.Add(VerzeichnisHoch);
  for (const plattform::Ordnereintrag& eintrag : eintraege) {
    const std::string& name = eintrag.name;
    if (name == "." || name == "..") continue;
    if ((modus == 2 || modus == 4) && !Beginnt(name, "QBV_")) continue;
    if (modus == 3 && !Beginnt(name, "TrackQBV_")) continue;
    // Files and folders alike: what has no "." in its name is taken for a folder.
    if (name.find('.') != std::string::npos) continue;
    ListBox.Add(name);
  }
}

void TForm3::FormActivate() {
  ListBox.Clear();
  TabSheetKomplett.SetActivePage(&InstallOrdnerTab);
  InstallOrdnerPfad = form1_.Daten.Optionen.StartVerzeichnis + "\\";
  ListenboxAktualisieren(1);
}

void TForm3::TabSheetKomplettChange() { ListenboxAktualisieren(Modus()); }

void TForm3::ListBoxDblClick() {
  if (TabSheetKomplett.ActivePage() != &InstallOrdnerTab) return;
  const std::string* item = ListBox.Ausgewaehlt();
  if (item == nullptr) return;

  if (*item == VerzeichnisHoch) {
    // Up to the last separator before the trailing one. The start folder is a native path here, so "/"
    // separates as well as "\"; the root ("C:\" or "/") cannot be left.
    std::string pfad = InstallOrdnerPfad.substr(0, InstallOrdnerPfad.empty() ? 0 : InstallOrdnerPfad.size() - 1);
    while (pfad.size() >= 2 && !IstTrenner(pfad.back())) pfad.pop_back();
    if (pfad.size() > 1) InstallOrdnerPfad = pfad;
    ListenboxAktualisieren(1);
    return;
  }

  const std::string kandidat = InstallOrdnerPfad + *item + "\\";
  const std::vector<plattform::Ordnereintrag> eintraege = plattform::OrdnerAuflisten(kandidat);
  if (eintraege.empty()) {
    Melden(730);
    return;
  }
  // A folder that holds only names with a "." (a prepared folder holds only .ovl files) is not entered: it is
  // selected and installed from its parent.
  int unterordner = 0;
  for (const plattform::Ordnereintrag& eintrag : eintraege) {
    if (eintrag.name != "." && eintrag.name != ".." && eintrag.name.find('.') == std::string::npos) ++unterordner;
  }
  if (unterordner >= 1) InstallOrdnerPfad = kandidat;
  ListenboxAktualisieren(1);
}

bool Beginnt(std::string_view text, std::string_view praefix) { return text.substr(0, praefix.size()) == praefix; }

bool SichererName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && SichererAbschnittsname(name);
}

bool SichererAbschnittsname(std::string_view name) {
  for (const char c : name) {
    if (IstTrenner(c)) return false;
  }
  return true;
}

}  // namespace install
