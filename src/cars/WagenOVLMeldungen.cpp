/*
 * Holds the car builder's numbered message texts as German and English pairs and turns a message
 * number into the text that is shown. WagenOvlMeldungText looks the number up in this table first.
 * An empty result hands the number and its inserts to the OVL subsystem's text function. A text
 * found here has its markers filled in locally. WagenOvlMeldungZeigen passes the finished text to
 * the UI.
 */
#include "cars/WagenOVLMeldungen.h"

namespace cars {

namespace {

// Each entry holds a number, a German text and an English text; the markers in angle brackets are
// left for Einsetzen to replace.
constexpr shell::Meldungstext Tabelle[] = {
    {201, "Fehler 201! QBV_WagenDaten Datei enthält keinerlei Modellnamen.",
     "Error 201! QBV_WagenDaten file includes no model names."},
    {202,
     "Fehler 202! In der QBV_WagenDaten Datei gibt es nur einen Wagen. Dieser muss bei FrontCar eingetragen "
     "werden.",
     "Error 202! The QBV_WagenDaten file includes one car name. Note down this name behind the keyword FrontCar."},
    {203,
     "Fehler 203! In der QBV_WagenDaten Datei gibt es zwei Wagen. Diese müssen bei FrontCar und MiddleCar "
     "eingetragen werden.",
     "Error 203! The QBV_WagenDaten file includes two car names. Note down these names behind the keywords "
     "FrontCar and MiddleCar."},
    {204,
     "Fehler 204! In der QBV_WagenDaten Datei gibt es <N> Wagen. Davon muss einer bei FrontCar und ein anderer "
     "bei MiddleCar eingetragen werden.",
     "Error 204! The QBV_WagenDaten file includes <N> car names. Note down one of these names behind the keyword "
     "FrontCar and another name behind the keyword MiddleCar."},
    {205,
     "Fehler 205! Der Ordner <Ordner> für die Wagen.ovls konnte nicht angelegt werden. Abbruch des Schreibens "
     "der ovl-Datei.",
     "Error 205! The folder <Ordner> for the car OVLs cannot be created. Abort writing the ovl-file."},
    {206,
     "Fehler 206! Der Ordner <Ordner> für die Wagen.ovls ist eine Verknüpfung. Abbruch des Schreibens der "
     "ovl-Datei.",
     "Error 206! The folder <Ordner> for the car OVLs is a link. Abort writing the ovl-file."},
    // The same text as the data-file readers' name check.
    {935, "Fehler 935! Name '<Name>' enthält Sonderzeichen. Nur A-Z, a-z, 0-9 sind erlaubt.",
     "Error 935! Name '<Name>' includes special characters. Only A-Z, a-z, 0-9 are allowed."},
};

// Replaces every occurrence of each marker, one marker after the other; a marker that is absent
// from the text leaves it unchanged.
std::string Einsetzen(std::string text, const ovl::Meldungseinsaetze& einsaetze) {
  for (const auto& [marke, einsatz] : einsaetze) {
    std::string::size_type ab = 0;
    while ((ab = text.find(marke, ab)) != std::string::npos) {
      text.replace(ab, marke.size(), einsatz);
      // The search resumes after the inserted text, so an insert that contains its own marker is
      // not rescanned and cannot loop forever; for example, "<N>" replaced by "3" resumes one
      // character after the replaced position.
      ab += einsatz.size();
    }
  }
  return text;
}

}  // namespace

std::span<const shell::Meldungstext> WagenOvlMeldungstabelle() { return Tabelle; }

std::string WagenOvlMeldungText(int nummer, std::int32_t spracheEnglisch, const ovl::Meldungseinsaetze& einsaetze) {
  const std::string eigener = shell::MeldungText(WagenOvlMeldungstabelle(), nummer, spracheEnglisch);
  // Numbers such as those of the shared OVL messages fall through here; that function receives the
  // inserts and fills them itself.
  if (eigener.empty()) return ovl::OvlMeldungText(nummer, spracheEnglisch, einsaetze);
  return Einsetzen(eigener, einsaetze);
}

void WagenOvlMeldungZeigen(plattform::Ui& ui, std::int32_t spracheEnglisch, int nummer,
                           const ovl::Meldungseinsaetze& einsaetze) {
  ui.Nachricht(WagenOvlMeldungText(nummer, spracheEnglisch, einsaetze));
}

}  // namespace cars
