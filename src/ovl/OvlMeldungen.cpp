/*
 * Holds the numbered message texts of the reading core and the builders, in German and, where
 * given, in English, and builds a message to show from them. OvlMeldungstabelle hands out the
 * table. OvlMeldungText takes one entry's text for the chosen language and replaces its
 * angle-bracket markers, such as <Datei>, <Position>, <Grenze> or <Icon>, with the caller's texts.
 * OvlMeldungZeigen passes that text to the Ui. The entries run in ascending number, and 939 has
 * two of them: the first for a damaged file, the second for a reference list or loader table past
 * its bound.
 */
#include "ovl/OvlMeldungen.h"


namespace ovl {

namespace {

// Messages of one language only carry nullptr as their English text and are shown in German in both languages.
constexpr shell::Meldungstext Tabelle[] = {
    // Peep-path splines of the ride.
    {141,
     "Fehler 141! PeepPathSpline.common.ovl Datei konnte nicht geöffnet werden.\r\nBefindet sich möglicherweise "
     "diese Datei in einem anderen Ordner als die BahnDaten.txt Datei?",
     "Error 141! PeepPathSpline.common.ovl file not found.\r\nMaybe this file is in another folder than the "
     "BahnDaten.txt file?"},
    {142, "Fehler 142! PeepPathSpline.common.ovl ist keine OVL-Version-1 Datei.", nullptr},
    {143,
     "Fehler 143! PeepPathSpline.unique.ovl Datei konnte nicht geöffnet werden.\r\nBefindet sich möglicherweise "
     "diese Datei in einem anderen Ordner als die BahnDaten.txt Datei?",
     "Error 143! PeepPathSpline.unique.ovl file not found.\r\nMaybe this file is in another folder than the "
     "BahnDaten.txt file?"},
    {144, "Fehler 144! PeepPathSpline.unique.ovl ist keine OVL-Version-1 Datei.", nullptr},
    {146, "Fehler 146! Eine Blockanzahl in PeepPathSpline.common.ovl ist größer als 51.", nullptr},
    {147, "Fehler 147! Eine Blockanzahl in PeepPathSpline.unique.ovl ist größer als 51.", nullptr},
    {149,
     "Fehler 149! Die eingelesenen PeepPathSpline-OVLs enthalten bereits TrackedRide-Strukturen (:TRR) und nicht "
     "nur vom Importer erzeugte Splines.",
     nullptr},
    {150,
     "Fehler 150! Die eingelesenen PeepPathSpline-OVLs enthalten keine Spline-Struktur (:SPL), welche für die "
     "Erzeugung eines PeepPath benötigt wird.",
     nullptr},
    {151,
     "Fehler 151! Die eingelesenen PeepPathSpline-OVLs enthalten zuwenig Spline-Strukturen (:SPL). In den OVLs "
     "sind nur <X> Splines vorhanden, wohingegen in der BahnDaten.txt Datei <E> PeepSplines angegeben sind.",
     nullptr},
    {152,
     "Fehler 152! Die eingelesenen PeepPathSpline-OVLs enthalten zuviele Spline-Strukturen (:SPL). In den OVLs "
     "sind <X> Splines vorhanden, wohingegen in der BahnDaten.txt Datei nur <E> PeepSplines angegeben sind.",
     nullptr},
    {153,
     "Fehler 153! Die eingelesenen PeepPathSpline-OVLs enthalten nicht die in den BahnDaten angegebene "
     "Spline-Struktur namens <Name>:spl.",
     nullptr},
    {154,
     "Fehler 154! Die eingelesenen PeepPathSpline-OVLs enthalten nicht die in den BahnDaten angegebene "
     "Spline-Struktur namens <Name>:spl.",
     nullptr},
    {155, "Fehler 155! PeepPathSpline.common.ovl enthält keine Deklarationen.", nullptr},
    // Ride icon.
    {440,
     "Fehler 440! Die Datei Icon.bmp konnte nicht geöffnet werden.\r\nBefindet sich möglicherweise diese Datei in "
     "einem anderen Ordner als die Daten.txt Datei?",
     "Error 440! Icon.bmp file cannot be opened.\r\nMaybe this file is in another folder than the Daten.txt "
     "file?"},
    {441, "Fehler 441! Icon.bmp hat falsche Dateilänge. Soll 5174 Bytes. (vielleicht unterschiedliches Bitmap-Format?)",
     "Error 441! Icon.bmp has wrong file size. Should be 5174 Bytes. (maybe different bitmap format?)"},
    {442, "Fehler 442! Icon.bmp Datei-Header nicht lesbar. (vielleicht unterschiedliches Bitmap-Format?)",
     "Error 442! Icon.bmp file header cannot be read. (maybe different bitmap format?)"},
    {450,
     "Fehler 450! Die fürs Icon benötigte Datei <Icon>.common.ovl konnte nicht geöffnet werden.\r\nBefindet sich "
     "möglicherweise diese Datei in einem anderen Ordner als die BahnDaten.txt Datei?",
     "Error 450! <Icon>.common.ovl file which is needed to create the icon was not found.\r\nMaybe this file is in "
     "another folder than the BahnDaten.txt file?"},
    {451, "Fehler 451! Die fürs Icon benötigte Datei <Icon>.common.ovl ist keine OVL-Version-1 Datei.",
     "Error 451! The file <Icon>.common.ovl which is needed to create the icon is no OVL-Version-1."},
    {452, "Fehler 452! Eine Blockanzahl in der fürs Icon benötigten Datei <Icon>.common.ovl ist größer als 51.",
     "Error 452! A block count inside the file <Icon>.common.ovl which is needed to create the icon is greater "
     "than 51."},
    {453,
     "Fehler 453! Die fürs Icon benötigte Datei <Icon>.unique.ovl konnte nicht geöffnet werden.\r\nBefindet sich "
     "möglicherweise diese Datei in einem anderen Ordner als die BahnDaten.txt Datei?",
     "Error 453! <Icon>.unique.ovl file which is needed to create the icon was not found.\r\nMaybe this file is in "
     "another folder than the BahnDaten.txt file?"},
    {454, "Fehler 454! Die fürs Icon benötigte Datei <Icon>.unique.ovl ist keine OVL-Version-1 Datei.",
     "Error 454! The file <Icon>.unique.ovl which is needed to create the icon is no OVL-Version-1."},
    {455, "Fehler 455! Eine Blockanzahl in der fürs Icon benötigten Datei <Icon>.unique.ovl ist größer als 51.",
     "Error 455! A block count inside the file <Icon>.unique.ovl which is needed to create the icon is greater "
     "than 51."},
    {456,
     "Fehler 456! Die fürs Icon benötigten Extradaten konnten weder in <Icon>.common.ovl noch in <Icon>.unqiue.ovl "
     "gefunden werden.",
     "Error 456! The extra data which is needed for the icon was not found neither in <Icon>.common.ovl nor in "
     "<Icon>.unqiue.ovl."},
    // The flat ride's icon from a Style pair beside the flat-ride data.
    {460,
     "Fehler 460! Die fürs Icon benötigte Datei <Icon>.common.ovl konnte nicht geöffnet werden.\r\nBefindet sich "
     "möglicherweise diese Datei in einem anderen Ordner als die CFR_Daten.txt Datei?",
     "Error 460! <Icon>.common.ovl file which is needed to create the icon was not found.\r\nMaybe this file is in "
     "another folder than the CFR_Daten.txt file?"},
    {461, "Fehler 461! Die fürs Icon benötigte Datei <Icon>.common.ovl ist keine OVL-Version-1 Datei.",
     "Error 461! The file <Icon>.common.ovl which is needed to create the icon is no OVL-Version-1."},
    {462, "Fehler 462! Eine Blockanzahl in der fürs Icon benötigten Datei <Icon>.common.ovl ist größer als 51.",
     "Error 462! A block count inside the file <Icon>.common.ovl which is needed to create the icon is greater "
     "than 51."},
    {463,
     "Fehler 463! Die fürs Icon benötigte Datei <Icon>.unique.ovl konnte nicht geöffnet werden.\r\nBefindet sich "
     "möglicherweise diese Datei in einem anderen Ordner als die CFR_Daten.txt Datei?",
     "Error 463! <Icon>.unique.ovl file which is needed to create the icon was not found.\r\nMaybe this file is in "
     "another folder than the CFR_Daten.txt file?"},
    {464, "Fehler 464! Die fürs Icon benötigte Datei <Icon>.unique.ovl ist keine OVL-Version-1 Datei.",
     "Error 464! The file <Icon>.unique.ovl which is needed to create the icon is no OVL-Version-1."},
    {465, "Fehler 465! Eine Blockanzahl in der fürs Icon benötigten Datei <Icon>.unique.ovl ist größer als 51.",
     "Error 465! A block count inside the file <Icon>.unique.ovl which is needed to create the icon is greater "
     "than 51."},
    {466,
     "Fehler 466! Die fürs Icon benötigten Extradaten konnten weder in <Icon>.common.ovl noch in <Icon>.unqiue.ovl "
     "gefunden werden.",
     "Error 466! The extra data which is needed for the icon was not found neither in <Icon>.common.ovl nor in "
     "<Icon>.unqiue.ovl."},
    // Coaster OVL builder.
    {468, "Fehler 468! TrackTyp ist fehlerhaft angegeben. Abbruch des Schreibens der ovl-Datei.",
     "Error 468! TrackType is wrong. Abort writing the ovl-file."},
    {469, "Fehler 469! ZusatzTrackTyp ist fehlerhaft angegeben. Abbruch des Schreibens der ovl-Datei.",
     "Error 469! AdditionalTrackType is wrong. Abort writing the ovl-file."},
    // Writer workspace.
    {931, "Fehler 931! RelocationAnzahl in einem File groesser als 110000. Bitte Orvane kontaktieren.",
     "Error 931! Relocation count is greater than 110000 in one file. Please contact Orvane."},
    {932, "Fehler 932! PointerAnzahl groesser als 220000. Bitte Orvane kontaktieren.",
     "Error 932! Pointer count is greater than 220000. Please contact Orvane."},
    {933, "Fehler 933! DeklarationAnzahl ist groesser als 50000. Bitte Orvane kontaktieren.",
     "Error 933! Declaration count is greater than 50000. Please contact Orvane."},
    {934, "Fehler 934! Blockanzahl in einem File groesser als 250. Bitte Orvane kontaktieren.",
     "Error 934! Block count is greater than 250 in one file. Please contact Orvane."},
    {937,
     "Fehler 937! Die Arbeitsdatei <Datei> konnte nicht geöffnet, gelesen oder geschrieben werden. Abbruch des "
     "Schreibens der ovl-Datei.",
     "Error 937! The working file <Datei> cannot be opened, read or written. Abort writing the ovl-file."},
    {938,
     "Fehler 938! Die Datei <Datei> konnte nicht geschrieben werden. Abbruch des Schreibens der ovl-Datei.",
     "Error 938! The file <Datei> cannot be written. Abort writing the ovl-file."},
    // A file damaged, and (its second text) a reference list or loader table longer than the writers of such files
    // make, which the file holds.
    {939, "Fehler 939! Die Datei <Datei> ist unvollständig oder beschädigt (Position <Position>).",
     "Error 939! The file <Datei> is incomplete or damaged (offset <Position>)."},
    {939,
     "Fehler 939! Die Datei <Datei> gibt eine längere Referenzliste oder Loadertabelle an, als die Werkzeuge des "
     "Spiels schreiben (höchstens <Grenze> Einträge, Position <Position>).",
     "Error 939! The file <Datei> claims a reference list or loader table longer than the game's tools write (at most "
     "<Grenze> entries, offset <Position>)."},
};

}  // namespace

// Hands out the whole table, both 939 entries included, as a view on an array of static storage
// duration, so the span stays valid for the program's whole run.
std::span<const shell::Meldungstext> OvlMeldungstabelle() { return Tabelle; }

// Builds the text of message `nummer` in the language `spracheEnglisch` selects and then fills in
// `einsaetze`. `stelle` goes on to the table lookup together with the number. Two entries share
// the number 939, so the number alone does not tell them apart.
std::string OvlMeldungText(int nummer, std::int32_t spracheEnglisch, const Meldungseinsaetze& einsaetze,
                           std::size_t stelle) {
  std::string text = shell::MeldungText(OvlMeldungstabelle(), nummer, spracheEnglisch, stelle);
  // Markers are replaced in the order `einsaetze` gives them, and each marker is searched over the
  // whole text from position 0. A marker the text holds several times is replaced at every place,
  // and a marker it does not hold leaves the text unchanged.
  for (const auto& [marke, einsatz] : einsaetze) {
    // Left to right, never looking into an inserted text again, so a name holding a marker stays as it is.
    std::string::size_type ab = 0;
    while ((ab = text.find(marke, ab)) != std::string::npos) {
      // Takes out marke.size() bytes at `ab` and puts the whole of `einsatz` there, whatever its
      // length. The text grows or shrinks, and everything behind `ab` moves with it.
      text.replace(ab, marke.size(), einsatz);
      // Moves past the inserted text, not past the old marker, so the search goes on in what
      // followed the marker. Example: with marker "<Datei>" (7 bytes) and einsatz "a<Datei>" (8
      // bytes) in "X <Datei>", the find gives 2 and the replace makes "X a<Datei>". Then `ab`
      // becomes 2 + 8 = 10, the text's end, so the next find gives npos and the inserted marker
      // stays as it is.
      ab += einsatz.size();
    }
  }
  // A marker with no entry in `einsaetze`, such as <X> or <E> when the caller gives none, stays in
  // the returned text exactly as the table writes it.
  return text;
}

// Takes the same arguments as OvlMeldungText, builds the text the same way and shows it through
// `ui`; it returns nothing.
void OvlMeldungZeigen(plattform::Ui& ui, std::int32_t spracheEnglisch, int nummer, const Meldungseinsaetze& einsaetze,
                      std::size_t stelle) {
  ui.Nachricht(OvlMeldungText(nummer, spracheEnglisch, einsaetze, stelle));
}

}  // namespace ovl
