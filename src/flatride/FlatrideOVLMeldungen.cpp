/*
 * Holds the numbered German and English texts of the Style stage's messages and hands them out as
 * one read-only table.
 */
#include "flatride/FlatrideOVLMeldungen.h"

namespace flatride {

namespace {

// Each entry is a number, a German text and an English text; the caller replaces <N> with the
// model name and <Ordner> with the output folder.
constexpr shell::Meldungstext Tabelle[] = {
    {539,
     "Fehler 539! Die eingelesene Datei <N>.common.ovl enthält keine Spline-Struktur namens 'Loop:spl', welche für "
     "die Erzeugung des CFRs benötigt wird.",
     "Error 539! The file <N>.common.ovl includes no Spline-Structure named 'Loop:spl' which is needed to create the "
     "CFR."},
    // Names the first spline of the usual series, although any "Path...:spl" would do.
    {540,
     "Fehler 540! Die eingelesene Datei <N>.common.ovl enthält keine Spline-Struktur namens 'Path01:spl', welche "
     "für die Erzeugung des CFRs benötigt wird.",
     "Error 540! The file <N>.common.ovl includes no Spline-Structure named 'Path01:spl' which is needed to create "
     "the CFR."},
    {541,
     "Fehler 541! Die eingelesene Datei <N>.common.ovl enthält mehr als 5000 Spline-Strukturen namens 'Path...:spl'.",
     "Error 541! The file <N>.common.ovl includes more than 5000 Spline-Structures named 'Path...:spl'."},
    {542,
     "Fehler 542! Der Ordner <Ordner> für die Flatride.ovls konnte nicht angelegt werden. Abbruch des Schreibens der "
     "ovl-Datei.",
     "Error 542! The folder <Ordner> for the Flatride.ovls cannot be created. Abort writing the ovl-file."},
    {543,
     "Fehler 543! Der Ordner <Ordner> für die Flatride.ovls ist eine Verknüpfung. Abbruch des Schreibens der "
     "ovl-Datei.",
     "Error 543! The folder <Ordner> for the Flatride.ovls is a link. Abort writing the ovl-file."},
};

}  // namespace

// The span covers the whole static table, so it stays valid for the program's lifetime.
std::span<const shell::Meldungstext> FlatrideOVLMeldungstabelle() { return Tabelle; }

}  // namespace flatride
