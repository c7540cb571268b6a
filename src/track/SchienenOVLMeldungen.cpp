/*
 * Holds the fixed German and English texts of the track build's messages 330, 955 and 956, handed
 * out as a span over a static table.
 */
#include "track/SchienenOVLMeldungen.h"

namespace track {

namespace {

// The markers in texts 330 and 956 stay as written here, since nothing in this table replaces
// them.
constexpr shell::Meldungstext Tabelle[] = {
    {330,
     "Fehler 330! Der Ordner <Ordner> für die Schienen.ovls ist eine Verknüpfung oder kein Ordner. Abbruch des "
     "Schreibens der ovl-Dateien.",
     "Error 330! The folder <Ordner> for the track OVLs is a link or no folder. Abort writing the ovl-files."},
    {955, "Fehler 955! Eine Spline enthält zuviele Punkte.", "Error 955! A spline consists of too many points."},
    {956,
     "Fehler 956! Die eingelesenen <N> OVLs enthalten keine Spline-Struktur namens <Spline>, auf die die Track "
     "Section <N> verweist.",
     "Error 956! The <N> OVLs include no Spline-Structure named <Spline> which the track section <N> refers to."},
};

}  // namespace

std::span<const shell::Meldungstext> SchienenOVLMeldungstabelle() { return Tabelle; }

}  // namespace track
