/*
 * Reads the names in the model pair's common file and turns them into the coaster record's
 * peep-path list. ModellNamenLesen copies the file's blocks into an in-memory help file and reads
 * the string table and name directory from that copy. PeepPathListeFuellen checks for "Loop:spl"
 * and collects the peep-path names, and ModellSplinesPruefen runs both and turns any failure into
 * a message.
 */
#include "flatride/FlatrideOVLModell.h"

#include "flatride/CFRModell.h"
#include "flatride/FlatrideOVLMeldungen.h"
#include "modell/ModellMeldungen.h"

namespace flatride {

namespace {

// False when the text is shorter than the ending; otherwise the last characters are compared
// exactly, so "Path01:spl" ends with ":spl".
bool EndetMit(std::string_view text, const char* ende) {
  const std::string_view e(ende);
  return text.size() >= e.size() && text.compare(text.size() - e.size(), e.size(), e) == 0;
}

}  // namespace

ovl::OvlLeseStatus ModellNamenLesen(const std::string& commonPfad, const std::string& hilfsdateiPfad,
                                    ovl::OvlTextliste<std::string_view>& namen) {
  // Cleared first so that a failed read leaves no names from an earlier call.
  namen = {};
  // Opened as the model takeover opens its files: the build keeps what is walked of it for the model stage, which
  // reads this file again, and neither reads more of it than its blocks.
  ovl::OvlLeseDatei datei;
  ovl::OvlKopf kopf;
  std::uint32_t bloecke = 0;
  std::uint64_t blockende = 0;
  ovl::OvlLeseStatus status = ovl::OvlPaardateiOeffnen(datei, commonPfad, ovl::OvlLeseTeil::Common,
                                                       FlatrideModellBlockGrenze, {}, ovl::OvlKopflisteHoechstens,
                                                       kopf, bloecke, blockende);
  if (!status.Ok()) return status;
  ovl::OvlPaardateienBehalten::Gemessen(datei, blockende, bloecke);

  ovl::OvlBlockMap common;
  std::string hilfsdaten;
  std::uint32_t adresse = 0;
  status = ovl::OvlBlockpassMitKopie(datei, ovl::OvlLeseTeil::Common, kopf, hilfsdaten, adresse, common);
  datei.Schliessen();
  // A help-file failure is reported against the help file's path rather than the model file's.
  if (status.Ergebnis == ovl::OvlLeseErgebnis::HilfsdateiFehler) {
    status.Teil = ovl::OvlLeseTeil::Hilfsdatei;
    status.Datei = hilfsdateiPfad;
  }
  if (!status.Ok()) return status;

  ovl::OvlStringtabelle tabelle;
  status = ovl::OvlStringtabelleLesen(hilfsdateiPfad, hilfsdaten, common, tabelle);
  if (!status.Ok()) return status;
  ovl::OvlNamensliste liste;
  status = ovl::OvlNamenslisteLesen(hilfsdateiPfad, hilfsdaten, common, ovl::OvlBlockMap{}, tabelle, liste);
  if (!status.Ok()) return status;
  // The list is built on the string table, so the name views stay backed by it after the locals
  // go.
  namen = ovl::OvlTextliste<std::string_view>(tabelle);
  for (const ovl::OvlNamenseintrag& eintrag : liste) namen.push_back(eintrag.Name);
  return status;
}

// rfind at position 0 is a prefix test: "Path01:spl" matches, while "path01:spl" and "Path01:sp"
// do not.
bool PeepPathSplineName(std::string_view name) { return name.rfind("Path", 0) == 0 && EndetMit(name, ":spl"); }

int PeepPathListeFuellen(const ovl::OvlTextliste<std::string_view>& namen, coaster::BahnDaten& bahn) {
  bool loop = false;
  for (const std::string_view name : namen)
    if (name == "Loop:spl") loop = true;
  // Returns before the list is touched, so the record's old peep-path list stays as it was.
  if (!loop) return 539;

  // Slot 0 is unused, so a list of 5001 slots holds 5000 names at indices 1 to 5000.
  const auto plaetze = static_cast<std::int32_t>(bahn.PeepPathSplineName.size()) - 1;  // 1-based list
  bahn.PeepPathSplineAnzahl = 0;
  for (const std::string_view name : namen) {
    if (!PeepPathSplineName(name)) continue;
    // On 541 the count equals the room, and the first names in directory order stay in the list.
    if (bahn.PeepPathSplineAnzahl >= plaetze) return 541;
    ++bahn.PeepPathSplineAnzahl;
    bahn.PeepPathSplineName[static_cast<std::size_t>(bahn.PeepPathSplineAnzahl)] = name;
  }
  return bahn.PeepPathSplineAnzahl == 0 ? 540 : 0;
}

std::int32_t ModellSplinesPruefen(plattform::Ui& ui, std::int32_t sprache, const std::string& commonPfad,
                                  const std::string& modellName, const std::string& tempOrdner,
                                  coaster::BahnDaten& bahn) {
  const modell::ModellEinsaetze name{{"<N>", modellName}};
  ovl::OvlTextliste<std::string_view> namen;
  const ovl::OvlLeseStatus status = ModellNamenLesen(commonPfad, ovl::OvlHilfsdateiPfad(tempOrdner), namen);
  if (!status.Ok()) {
    // Results without a model-stage number, such as Beschaedigt or HilfsdateiFehler, go to the
    // generic read-error report.
    int nummer = 0;
    switch (status.Ergebnis) {
      case ovl::OvlLeseErgebnis::NichtGeoeffnet: nummer = 511; break;
      case ovl::OvlLeseErgebnis::VersionAbgelehnt: nummer = 512; break;
      case ovl::OvlLeseErgebnis::BlockanzahlUeberGrenze: nummer = 515; break;
      case ovl::OvlLeseErgebnis::LeereStringtabelle: nummer = 525; break;
      default: break;
    }
    if (nummer != 0)
      modell::ModellMeldungAnzeigen(ui, CFRModellMeldungstabelle(), nummer, sprache, name);
    else
      ovl::OvlLesefehlerMelden(ui, sprache, status);
    return 0;
  }
  if (const int nummer = PeepPathListeFuellen(namen, bahn)) {
    modell::ModellMeldungAnzeigen(ui, FlatrideOVLMeldungstabelle(), nummer, sprache, name);
    return 0;
  }
  return 1;
}

}  // namespace flatride
