/*
 * Holds the coaster data file's numbered messages, each with a German and an English text, and
 * hands them out as one span.
 */
#include "coaster/BahnMeldungen.h"

namespace coaster {

namespace {

// The reader shows 131 for a refused main track type and 132 for a refused extra one; 102 comes
// from the writer.
constexpr shell::Meldungstext Tabelle[] = {
    {102, "Fehler 102! QBV_BahnDaten Datei konnte nicht geschrieben werden.",
     "Error 102! QBV_BahnDaten file cannot be written."},
    {131, "Fehler 131! TrackTyp muss mit 'Track', 'TrackBased' oder 'TrackQBV' beginnen.",
     "Error 131! TrackType has to start with 'Track', 'TrackBased' or 'TrackQBV'."},
    {132, "Fehler 132! ZusatzTrackTyp muss mit 'Track', 'TrackBased' oder 'TrackQBV' beginnen.",
     "Error 132! AdditionalTrackType has to start with 'Track', 'TrackBased' or 'TrackQBV'."},
};

}  // namespace

// The span views this static table, so it stays valid for the whole run.
std::span<const shell::Meldungstext> BahnMeldungen() { return Tabelle; }

}  // namespace coaster
