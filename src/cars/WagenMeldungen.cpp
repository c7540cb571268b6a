/*
 * Holds the car data file's two numbered messages, each in German and English, and builds message
 * 936 with the refused model name in place of its placeholder.
 */
#include "cars/WagenMeldungen.h"

namespace cars {

namespace {

constexpr const char* Platzhalter = "<Name>";

constexpr shell::Meldungstext Tabelle[] = {
    {164, "Fehler 164! QBV_WagenDaten Datei konnte nicht geschrieben werden.",
     "Error 164! QBV_WagenDaten file cannot be written."},
    {936, "Fehler 936! Name '<Name>' enthält Sonderzeichen. Nur A-Z, a-z, 0-9, Minus, Punkt sind erlaubt.",
     "Error 936! Name '<Name>' includes special characters. Only A-Z, a-z, 0-9, Minus, Dot are allowed."},
};

}  // namespace

std::span<const shell::Meldungstext> WagenMeldungen() { return Tabelle; }

std::string Meldung936Text(std::string_view modellname, std::int32_t spracheEnglisch) {
  std::string text = shell::MeldungText(Tabelle, 936, spracheEnglisch);
  const std::string_view platzhalter = Platzhalter;
  // Both texts of 936 hold "<Name>" once. Only that first occurrence is replaced, with the name
  // exactly as given.
  text.replace(text.find(platzhalter), platzhalter.size(), modellname);
  return text;
}

}  // namespace cars
