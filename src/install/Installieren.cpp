#include "install/Installieren.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>

#include "install/Install.h"
#include "ovl/OvlGrenzen.h"
#include "platform/Dateien.h"
#include "platform/Dateikennung.h"

namespace install {

namespace {

const char* const Texturpaare[] = {"Texture", "Textures", "CustomLogo"};

void PaarAnhaengen(std::vector<Objektdatei>& dateien, const std::string& basis, bool noetig) {
  dateien.push_back({basis + ".common.ovl", noetig});
  dateien.push_back({basis + ".unique.ovl", noetig});
}

plattform::Button& Installierknopf(shell::TForm1& form1, Objektart art) {
  switch (art) {
    case Objektart::Bahn: return form1.BahnOVLsInstallierenButton;
    case Objektart::Schienen: return form1.SchienenOVLsInstallierenButton;
    case Objektart::Wagen: return form1.WagenOVLsInstallierenButton;
    case Objektart::Flatride: return form1.FlatrideOVLsInstallierenButton;
  }
  return form1.BahnOVLsInstallierenButton;
}

// The one install procedure of the four buttons. `datenOrdner` ends with a separator; `name` is the object name.
void Installieren(shell::TForm1& form1, Objektart art, const std::string& datenOrdner, const std::string& name,
                  const std::vector<std::string>& sektionen = {}) {
  const shell::Programmoptionen& optionen = form1.Daten.Optionen;
  // The object name and the section names become path components in the game folder: one holding a separator
  // or ".." would place files outside the object's folder. Nothing is made or copied then.
  std::string ungueltig;
  if (!SichererName(name)) {
    ungueltig = name;
  } else {
    for (const std::string& sektion : sektionen) {
      if (!SichererAbschnittsname(sektion)) {
        ungueltig = sektion;
        break;
      }
    }
  }
  if (!ungueltig.empty() || name.empty()) {
    InstallMeldungZeigen(form1.ui(), optionen.SpracheEnglisch, 722, {{"<N>", ungueltig}});
    Installierknopf(form1, art).Enabled = false;
    return;
  }
  // Only the flat ride's parent folder is made here; the game brings the others. A link on the way would make
  // it elsewhere.
  if (art == Objektart::Flatride) {
    if (!plattform::OrdnerDarunterEcht(optionen.RCT3Pfad, "Style\\Custom")) {
      InstallMeldungZeigen(form1.ui(), optionen.SpracheEnglisch, 722, {{"<N>", name}});
      Installierknopf(form1, art).Enabled = false;
      return;
    }
    plattform::OrdnerAnlegen(optionen.RCT3Pfad + "\\Style\\Custom");
  }

  const std::string ziel = optionen.RCT3Pfad + Elternordner(art) + name;
  switch (ZielordnerVorbereiten(form1, art, ziel)) {
    case Zielordner::Weiter: break;
    case Zielordner::NichtAngelegt: Installierknopf(form1, art).Enabled = false; return;
    case Zielordner::Abgelehnt: return;  // the install can be repeated
  }

  const std::string quelle = datenOrdner + name;
  // Every copy runs, whatever the one before gave; a missing optional texture pair is no fault. A file the
  // object needs that could not be copied is reported once, after all copies, so the user does not take a
  // broken install for a good one.
  std::string ersteFehlende;
  for (const Objektdatei& datei : Objektdateien(art, name, sektionen)) {
    const plattform::Fehlercode code = InsSpielKopieren(quelle + "\\" + datei.name, ziel + "\\" + datei.name);
    const bool fehlt = code != plattform::ERROR_SUCCESS &&
                       (datei.noetig || plattform::EintragExistiert(quelle + "\\" + datei.name));
    if (fehlt && ersteFehlende.empty()) ersteFehlende = datei.name;
  }
  if (!ersteFehlende.empty()) {
    InstallMeldungZeigen(form1.ui(), optionen.SpracheEnglisch, 721, {{"<Datei>", ersteFehlende}});
  }
  Installierknopf(form1, art).Enabled = false;
}

}  // namespace

const char* Elternordner(Objektart art) {
  switch (art) {
    case Objektart::Bahn:
    case Objektart::Schienen: return "\\tracks\\TrackedRides\\";
    case Objektart::Wagen: return "\\Cars\\TrackedRideCars\\";
    case Objektart::Flatride: return "\\Style\\Custom\\";
  }
  return "\\tracks\\TrackedRides\\";
}

std::vector<Objektdatei> Objektdateien(Objektart art, const std::string& n, const std::vector<std::string>& sektionen) {
  std::vector<Objektdatei> dateien;
  switch (art) {
    case Objektart::Bahn:
      PaarAnhaengen(dateien, n, true);
      break;
    case Objektart::Schienen:
      PaarAnhaengen(dateien, n, true);
      for (const std::string& sektion : sektionen) PaarAnhaengen(dateien, sektion + "_data", true);
      PaarAnhaengen(dateien, Texturpaare[0], false);
      PaarAnhaengen(dateien, Texturpaare[1], false);
      break;
    case Objektart::Wagen:
      PaarAnhaengen(dateien, n, true);
      for (const char* paar : Texturpaare) PaarAnhaengen(dateien, paar, false);
      break;
    case Objektart::Flatride:
      PaarAnhaengen(dateien, "Style", true);
      PaarAnhaengen(dateien, n, true);
      for (const char* paar : Texturpaare) PaarAnhaengen(dateien, paar, false);
      break;
  }
  return dateien;
}

bool ImKopierbudget(const std::string& quellordner, const std::vector<Objektdatei>& dateien) {
  // Sums stay at 2^64 - 1 where files claim sizes past it.
  const auto summe = [](std::uint64_t a, std::uint64_t b) { return a > ~b ? ~std::uint64_t{0} : a + b; };
  std::vector<plattform::Dateikennung> quellen;
  quellen.reserve(dateien.size());
  std::uint64_t ausgabe = 0;
  for (const Objektdatei& datei : dateien) {
    if (const std::optional<plattform::Dateikennung> kennung = plattform::DateikennungVon(quellordner + datei.name)) {
      ausgabe = summe(ausgabe, kennung->groesse);
      quellen.push_back(*kennung);
    }
  }
  std::sort(quellen.begin(), quellen.end(), [](const plattform::Dateikennung& a, const plattform::Dateikennung& b) {
    return std::tie(a.geraet, a.knoten) < std::tie(b.geraet, b.knoten);
  });
  std::uint64_t eingabe = 0;
  for (std::size_t i = 0; i < quellen.size(); ++i) {
    if (i == 0 || !quellen[i].GleicheDatei(quellen[i - 1])) eingabe = summe(eingabe, quellen[i].groesse);
  }
  return ovl::InstallKopierBudget.Haelt(eingabe, ausgabe);
}

plattform::Fehlercode InsSpielKopieren(const std::string& quelle, const std::string& ziel) {
  // The copy replaces whatever stands at the name (a link too) and refuses a source that is no regular file.
  return plattform::DateiKopieren(quelle, ziel, /*ueberschreiben=*/true);
}

bool OptionalKopieren(const std::string& quelle, const std::string& ziel) {
  // Anything at the source's name that did not arrive (a FIFO, a device, a dangling link) counts as not copied.
  return InsSpielKopieren(quelle, ziel) == plattform::ERROR_SUCCESS || !plattform::EintragExistiert(quelle);
}

Zielordner ZielordnerVorbereiten(shell::TForm1& form1, Objektart art, const std::string& ziel) {
  const shell::Programmoptionen& optionen = form1.Daten.Optionen;
  // Every folder from the game folder down must be a real folder of the game: a link among the parent folders
  // would place the object wherever it leads, a link in place of the object's folder would be filled through.
  const std::string::size_type trenner = ziel.find_last_of("\\/");
  const std::string name = trenner == std::string::npos ? ziel : ziel.substr(trenner + 1);
  const std::string unterpfad = ziel.compare(0, optionen.RCT3Pfad.size(), optionen.RCT3Pfad) == 0
                                    ? ziel.substr(optionen.RCT3Pfad.size())
                                    : ziel;
  if (!plattform::OrdnerDarunterEcht(optionen.RCT3Pfad, unterpfad)) {
    InstallMeldungZeigen(form1.ui(), optionen.SpracheEnglisch, 722, {{"<N>", name}});
    return Zielordner::NichtAngelegt;
  }
  const plattform::Fehlercode code = plattform::OrdnerAnlegen(ziel);
  if (code == plattform::ERROR_SUCCESS) return Zielordner::Weiter;
  if (code != plattform::ERROR_ALREADY_EXISTS) {
    InstallMeldungZeigen(form1.ui(), optionen.SpracheEnglisch, OrdnerMeldungsnummer(art),
                         {{"<Code>", std::to_string(code)}});
    return Zielordner::NichtAngelegt;
  }
  if (plattform::IstVerknuepfung(ziel)) {
    InstallMeldungZeigen(form1.ui(), optionen.SpracheEnglisch, 722, {{"<N>", name}});
    return Zielordner::NichtAngelegt;
  }
  // The question is asked once for the folder, never per file.
  if (optionen.Ueberschreiben == 0 &&
      !form1.ui().JaNein(UeberschreibenFrage(art, optionen.SpracheEnglisch), WarnungTitel(optionen.SpracheEnglisch))) {
    return Zielordner::Abgelehnt;
  }
  return Zielordner::Weiter;
}

void BahnOVLsInstallieren(shell::TForm1& form1, const coaster::BahnDaten& bahn) {
  Installieren(form1, Objektart::Bahn, form1.Daten.Optionen.BahnDatenOrdner, bahn.BahnInternName);
}

void SchienenOVLsInstallieren(shell::TForm1& form1, const track::SchienenDaten& schienen, const coaster::BahnDaten& bahn) {
  std::vector<std::string> sektionen;
  const std::int32_t anzahl = bahn.TrackSectionAnzahl;
  for (std::int32_t k = 1; k <= anzahl && static_cast<std::size_t>(k) < bahn.TrackSectionName.size(); ++k) {
    sektionen.push_back(bahn.TrackSectionName[static_cast<std::size_t>(k)]);
  }
  Installieren(form1, Objektart::Schienen, form1.Daten.Optionen.SchienenDatenOrdner, schienen.SchienenOVLName, sektionen);
}

void WagenOVLsInstallieren(shell::TForm1& form1, const cars::WagenDaten& wagen) {
  Installieren(form1, Objektart::Wagen, form1.Daten.Optionen.WagenDatenOrdner, wagen.WagenName);
}

void FlatrideOVLsInstallieren(shell::TForm1& form1, const flatride::CFRDaten& cfr) {
  Installieren(form1, Objektart::Flatride, form1.Daten.Optionen.CFRDatenOrdner, cfr.CFRObjektName);
}

}  // namespace install
