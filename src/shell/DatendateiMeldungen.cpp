/*
 * Holds the fixed texts of the data-file messages, each number paired with a German and an English
 * text, and builds message 935, whose text carries the rejected name part and so cannot sit in the
 * fixed table. Callers read the table through DatendateiMeldungen and pick the language
 * themselves; only the 935 builder takes a language flag.
 */
#include "shell/DatendateiMeldungen.h"

namespace shell {

namespace {

// One entry per message number, and no number appears twice. Entries are grouped by file kind
// (coaster, track, car, flat ride), then come the hexadecimal and the value or text limit
// messages. Within a group they are not in numeric order: 116 follows 122 and 502 follows 504. A
// look-up must therefore scan the list rather than search it by halves.
constexpr Meldungstext Tabelle[] = {
    {101, "Fehler 101! QBV_BahnDaten Datei konnte nicht geöffnet werden.",
     "Error 101! QBV_BahnDaten file cannot be opened."},
    {121, "Fehler 121! Dateiinhalt entspricht nicht der QBV_BahnDaten Struktur.",
     "Error 121! File content does not match the QBV_BahnDaten structure."},
    {122,
     "Fehler 122! Dateiinhalt entspricht nicht der QBV_BahnDaten Struktur oder scheint zu einer anderen "
     "Velmontaris-Version zu gehören.",
     "Error 122! File content does not match the QBV_BahnDaten structure or it originates from another Velmontaris "
     "version."},
    {116, "Fehler 116! QBV_BahnDaten Datei enthält mehr als 5000 Zeilen.",
     "Error 116! QBV_BahnDaten file includes more than 5000 lines."},
    {301, "Fehler 301! QBV_SchienenDaten Datei konnte nicht geöffnet werden.",
     "Error 301! QBV_SchienenDaten file cannot be opened."},
    {321, "Fehler 321! Dateiinhalt entspricht nicht der QBV_SchienenDaten Struktur.",
     "Error 321! File content doesn't match the QBV_SchienenDaten structure."},
    {322,
     "Fehler 322! Dateiinhalt entspricht nicht der QBV_SchienenDaten Struktur oder scheint zu einer anderen "
     "Velmontaris-Version zu gehören.",
     "Error 322! File content doesn't match the QBV_SchienenDaten structure or it originates from another "
     "Velmontaris version."},
    {316, "Fehler 316! QBV_SchienenDaten Datei enthält mehr als 155000 Zeilen.",
     "Error 316! QBV_SchienenDaten file includes more than 155000 lines."},
    {161, "Fehler 161! QBV_WagenDaten Datei konnte nicht geöffnet werden.",
     "Error 161! QBV_WagenDaten file cannot be opened."},
    {162, "Fehler 162! Dateiinhalt entspricht nicht der QBV_WagenDaten Struktur.",
     "Error 162! File content does not match the QBV_WagenDaten structure."},
    {163,
     "Fehler 163! Dateiinhalt entspricht nicht der QBV_WagenDaten Struktur oder scheint zu einer anderen "
     "Velmontaris-Version zu gehören.",
     "Error 163! File content does not match the QBV_WagenDaten structure or it originates from another Velmontaris "
     "version."},
    {167, "Fehler 167! QBV_WagenDaten Datei enthält mehr als 5000 Zeilen.",
     "Error 167! QBV_WagenDaten file includes more than 5000 lines."},
    {501, "Fehler 501! CFR_Daten Datei konnte nicht geöffnet werden.", "Error 501! CFR_Daten file cannot be opened."},
    {503, "Fehler 503! Dateiinhalt entspricht nicht der CFR_Daten Struktur.",
     "Error 503! File content does not match the CFR_Daten structure."},
    {504,
     "Fehler 504! Dateiinhalt entspricht nicht der CFR_Daten Struktur oder scheint zu einer anderen "
     "Velmontaris-Version zu gehören.",
     "Error 504! File content does not match the CFR_Daten structure or it originates from another Velmontaris "
     "version."},
    {502, "Fehler 502! CFR_Daten Datei enthält mehr als 5000 Zeilen.",
     "Error 502! CFR_Daten file includes more than 5000 lines."},
    {911, "Fehler 911! Hexadezimale Zahlenangabe noch nicht unterstützt.",
     "Error 911! Hexadecimal values are not supported yet."},
    {913, "Fehler 913! QBV_WagenDaten Datei enthält mehr als 100 Werte für eine WagenDaten Angabe.",
     "Error 913! QBV_WagenDaten file includes more than 100 values."},
    {922, "Fehler 922! QBV_BahnDaten Datei enthält mehr als 5000 Texte für eine BahnDaten Angabe.",
     "Error 922! QBV_BahnDaten file includes more than 5000 text entries."},
    {923, "Fehler 923! QBV_WagenDaten Datei enthält mehr als 5000 Texte für eine WagenDaten Angabe.",
     "Error 923! QBV_WagenDaten file includes more than 5000 text entries."},
    {924, "Fehler 924! QBV_SchienenDaten Datei enthält mehr als 5000 Texte für eine SchienenDaten Angabe.",
     "Error 924! QBV_SchienenDaten file includes more than 5000 text entries."},
    {925, "Fehler 925! CFR_Daten Datei enthält mehr als 5000 Texte für eine CFRDaten Angabe.",
     "Error 925! CFR_Daten file includes more than 5000 text entries."},
};

}  // namespace

// The span covers the whole static array, 22 entries, so it stays valid for the program's whole
// run.
std::span<const Meldungstext> DatendateiMeldungen() { return Tabelle; }

std::string Meldung935Text(std::string_view namensteil, std::int32_t spracheEnglisch) {
  // Only the value 1 selects English; 0 or any other value gives the German text, here and again
  // for the tail.
  std::string text = spracheEnglisch == 1 ? "Error 935! Name '" : "Fehler 935! Name '";
  text += namensteil;
  // The name part is inserted as given between the quotes, without escaping; an empty part yields
  // "Name ''".
  text += spracheEnglisch == 1 ? "' includes special characters. Only A-Z, a-z, 0-9 are allowed."
                               : "' enthält Sonderzeichen. Nur A-Z, a-z, 0-9 sind erlaubt.";
  // Example: namensteil "Big-Loop" with spracheEnglisch 1 gives "Error 935! Name 'Big-Loop'
  // includes special characters. Only A-Z, a-z, 0-9 are allowed."
  return text;
}

}  // namespace shell
