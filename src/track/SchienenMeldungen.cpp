/*
 * Holds the track data file's fixed numbered messages in German and English, and builds the three
 * messages that quote a name. The fixed table is handed out as a span for the shared message
 * display, while the quoting functions return finished text for the caller to show.
 */
#include "track/SchienenMeldungen.h"

namespace track {

namespace {

// Each entry pairs a message number with its German and then its English text.
constexpr shell::Meldungstext Tabelle[] = {
    {302, "Fehler 302! QBV_SchienenDaten Datei konnte nicht geschrieben werden.",
     "Error 302! QBV_SchienenDaten file cannot be written."},
    {323, "Fehler 323! Die QBV_SchienenDaten Datei enthält keinerlei TrackSectionNamen.",
     "Error 323! QBV_SchienenDaten file includes no TrackSectionNames."},
    {924, "Fehler 924! QBV_SchienenDaten Datei enthält mehr als 5000 Track Sections.",
     "Error 924! QBV_SchienenDaten file includes more than 5000 track sections."},
};

// Joins the three parts with the name unchanged, e.g. "Error 320! Name '", "ab" and "' is too
// short…" give "Error 320! Name 'ab' is too short…".
std::string Zitiert(const char* anfang, std::string_view name, const char* ende) {
  std::string text = anfang;
  text += name;
  text += ende;
  return text;
}

}  // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const shell::Meldungstext> SchienenMeldungen() { return Tabelle; }

std::string Meldung320Text(std::string_view namensteil, std::int32_t spracheEnglisch) {
  // Only the value 1 selects English; 0 or any other value gives the German text.
  if (spracheEnglisch == 1) {
    return Zitiert("Error 320! Name '", namensteil,
                   "' is too short. The name has to contain four or more characters/numbers.");
  }
  return Zitiert("Fehler 320! Name '", namensteil,
                 "' ist zu kurz. Der Name muss vier oder mehr Buchstaben/Ziffern enthalten.");
}

std::string Meldung930Text(std::string_view abschnittsname, std::int32_t spracheEnglisch) {
  if (spracheEnglisch == 1) {
    return Zitiert("Error 930! The TrackSectionName '", abschnittsname,
                   "' occurs more than once. Every TrackSectionName must be unique.");
  }
  return Zitiert("Fehler 930! Der TrackSectionName '", abschnittsname,
                 "' kommt mehrfach vor. Jeder TrackSectionName darf nur einmal vorkommen.");
}

std::string Meldung940Text(std::string_view trackSound, std::int32_t spracheEnglisch) {
  if (spracheEnglisch == 1) {
    return Zitiert("Error 940! TrackSound '", trackSound,
                   "' includes special characters or '..'. Only A-Z, a-z, 0-9, Minus, Dot are allowed.");
  }
  return Zitiert("Fehler 940! TrackSound '", trackSound,
                 "' enthält Sonderzeichen oder '..'. Nur A-Z, a-z, 0-9, Minus, Punkt sind erlaubt.");
}

}  // namespace track
