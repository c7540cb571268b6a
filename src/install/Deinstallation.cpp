// Removing an installed ride, track type or car set: the files an install of its kind puts into the object's
// folder are deleted by their fixed names, then the folder is removed, which succeeds only when nothing else is
// left in it. Nothing is deleted unless the selected name is a plain folder name of the kind inside the game's
// parent folder and every name read from the track type's file stays inside that folder.
#include "install/Install.h"
#include "install/Installieren.h"
#include "platform/Dateien.h"

namespace install {

void TForm3::BahnDeinstallButtonClick() { Deinstallieren(Objektart::Bahn); }
void TForm3::SchienenDeinstallButtonClick() { Deinstallieren(Objektart::Schienen); }
void TForm3::WagenDeinstallButtonClick() { Deinstallieren(Objektart::Wagen); }

void TForm3::Deinstallieren(Objektart art) {
  const std::string* item = ListBox.Ausgewaehlt();
  if (item == nullptr) return;
  const std::string n = *item;
  const std::string f = form1_.Daten.Optionen.RCT3Pfad + Elternordner(art) + n;

  // The list of the tab only ever holds such names; a list left from another tab (after a folder that could not
  // be read) or a name with a separator must not lead the deletion anywhere else.
  const std::string_view praefix = art == Objektart::Schienen ? "TrackQBV_" : "QBV_";
  if (!Beginnt(n, praefix) || n.find('.') != std::string::npos || !SichererName(n) ||
      !plattform::OrdnerDarunterEcht(form1_.Daten.Optionen.RCT3Pfad, std::string(Elternordner(art)).substr(1) + n)) {
    Melden(728, {{"<N>", n}});
    return;
  }

  std::vector<std::string> dateien;
  if (art == Objektart::Schienen) {
    const TrackSectionListe liste = TrackSectionListeLesen(f + "\\" + n + ".common.ovl");
    switch (liste.ergebnis) {
      case TrackSectionListe::Ergebnis::NichtGeoeffnet: Melden(736, {{"<N>", n}}); return;
      case TrackSectionListe::Ergebnis::NichtVersion1: Melden(737, {{"<N>", n}}); return;
      case TrackSectionListe::Ergebnis::KopflisteZuLang: Melden(737, {{"<N>", n}}, GrenzText); return;
      case TrackSectionListe::Ergebnis::ZuVieleAbschnitte: Melden(743, {{"<N>", n}}); return;
      case TrackSectionListe::Ergebnis::Gelesen: break;
    }
    for (const std::string& s : liste.namen) {
      if (!SichererAbschnittsname(s)) {
        Melden(734, {{"<N>", n}, {"<S>", s}});
        return;
      }
      dateien.push_back(s + "_data.common.ovl");
      dateien.push_back(s + "_data.unique.ovl");
    }
    for (const char* basis : {n.c_str(), "Texture", "Textures"}) {
      dateien.push_back(std::string(basis) + ".common.ovl");
      dateien.push_back(std::string(basis) + ".unique.ovl");
    }
  } else {
    for (const Objektdatei& datei : Objektdateien(art, n)) dateien.push_back(datei.name);
  }

  for (const std::string& datei : dateien) plattform::DateiLoeschen(f + "\\" + datei);  // a missing one is no fault
  if (plattform::OrdnerEntfernen(f) != plattform::ERROR_SUCCESS) form1_.ui().Nachricht(Meldung735Text(art, Sprache()));
  ListenboxAktualisieren(art == Objektart::Bahn ? 2 : art == Objektart::Schienen ? 3 : 4);
}

}  // namespace install
