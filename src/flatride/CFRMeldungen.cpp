/*
 * Holds the flat-ride data file's single numbered message, 505, in German and English, which
 * CFRMeldungen returns as a span over a static table.
 */
#include "flatride/CFRMeldungen.h"

namespace flatride {

namespace {

constexpr shell::Meldungstext Tabelle[] = {
    {505, "Fehler 505! CFR_Daten Datei konnte nicht geschrieben werden.", "Error 505! CFR_Daten file cannot be written."},
};

}  // namespace

std::span<const shell::Meldungstext> CFRMeldungen() { return Tabelle; }

}  // namespace flatride
