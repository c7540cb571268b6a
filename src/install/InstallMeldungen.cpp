/*
 * Holds the texts of the install window's numbered messages in German and English and builds the
 * shown text from them. A message is found by number and language in `Tabelle`, and where several
 * rows share a number (731, 737, 739) `stelle` picks the row. Its markers are then filled in one
 * left-to-right pass: the caller's values first, then the bounds taken from ovl's limits.
 * `InstallMeldungZeigen` passes the result to the UI, and `Meldung735Text` chooses between the
 * long and the short wording of 735.
 */
#include "install/InstallMeldungen.h"

#include "ovl/OvlGrenzen.h"

namespace install {

namespace {

// Both tails close the "(ErrorValue=<Code>" bracket opened in rows 717 to 720 and are joined to
// them by string-literal concatenation; <Code> is not in the appended bounds, so only the caller's
// values fill it.
#define VM_PFAD_DE ").\r\nIst möglicherweise der RCT3.exe-Programmpfad in den Optionen falsch angegeben?"
#define VM_PFAD_EN ").\r\nMaybe the RCT3.exe-application path in the options is wrong?"

// Rows are German text then English text under one number. Equal numbers in a row pair are
// intended: the second 731, 737 and 739 rows are reached with a non-zero `stelle`, and the 737/739
// bound rows are the ones GrenzText names.
constexpr shell::Meldungstext Tabelle[] = {
    // The object's folder in the game cannot be created.
    {717, "Fehler 717! Bahn-Ordner konnte nicht erstellt werden (ErrorValue=<Code>" VM_PFAD_DE,
     "Error 717! Bahn-Folder cannot be created (ErrorValue=<Code>" VM_PFAD_EN},
    {718, "Fehler 718! Wagen-Ordner konnte nicht erstellt werden (ErrorValue=<Code>" VM_PFAD_DE,
     "Error 718! Wagen-Folder cannot be created (ErrorValue=<Code>" VM_PFAD_EN},
    {719, "Fehler 719! Schienen-Ordner konnte nicht erstellt werden (ErrorValue=<Code>" VM_PFAD_DE,
     "Error 719! Schienen-Folder cannot be created (ErrorValue=<Code>" VM_PFAD_EN},
    {720, "Fehler 720! Flatride-Ordner konnte nicht erstellt werden (ErrorValue=<Code>" VM_PFAD_DE,
     "Error 720! Flatride-Folder cannot be created (ErrorValue=<Code>" VM_PFAD_EN},
    // A file of the object was not copied: one it cannot do without (install buttons of the main window), or a
    // shared texture pair that is there but did not arrive (any install).
    {721, "Fehler 721! <Datei> konnte nicht kopiert/installiert werden. Das Objekt ist in RCT3 unvollständig.",
     "Error 721! <Datei> could not be copied/installed. The object in RCT3 is incomplete."},
    // An install refused before anything was copied: the object's folder in the game would not be a plain folder
    // of its parent (a name with a separator or "..", or an existing link).
    {722,
     "Fehler 722! <N> ist kein gültiger Objektordner im RCT3-Verzeichnis (ungültiger Name oder Verknüpfung). Es "
     "wurde nichts installiert.",
     "Error 722! <N> is no valid object folder inside the RCT3 directory (invalid name or link). Nothing has been "
     "installed."},
    // An uninstall refused before anything was deleted: the selected entry is no plain object folder.
    {728,
     "Fehler 728! <N> ist kein QBV-Ordner im RCT3-Verzeichnis (ungültiger Name oder Verknüpfung). Es wurde nichts "
     "gelöscht.",
     "Error 728! <N> is no QBV-folder inside the RCT3 directory (invalid name or link). Nothing has been deleted."},
    // The install/uninstall window's list.
    {729,
     "Fehler 729! Der Unterordner im RCT3-Verzeichnis wurde nicht gefunden.\r\nIst möglicherweise der "
     "RCT3.exe-Programmpfad in den Optionen falsch angegeben?",
     "Error 729! Folder not found inside the RCT3 directory.\r\nMaybe the RCT3.exe-application path in the options "
     "is wrong?"},
    {730, "Fehler 730! Das Directory wurde nicht gefunden. Bitte Orvane kontaktieren.",
     "Error 730! Directory not found. Please contact Orvane."},
    // Folder installation.
    {731, "Fehler 731! Der ausgewählte Ordner ist kein gültiger QBV-Ordner.",
     "Error 731! The chosen folder is no valid QBV-folder."},
    // A prepared folder whose names lead to its files so often that the copies would pass the install's budget.
    {731,
     "Fehler 731! Die Kopien der Dateien des ausgewählten Ordners ergäben mehr, als eine Installation für den Inhalt "
     "des Ordners schreiben darf (das <Faktor>-Fache seiner Bytes und <Sockel>): viele seiner Namen führen zu "
     "denselben Dateien. Es wurde nichts installiert.",
     "Error 731! The copies of the chosen folder's files would pass what an install may write for what the folder "
     "holds (<Faktor> times its bytes and <Sockel>): many of its names lead to the same files. Nothing has been "
     "installed."},
    {732, "Fehler 732! <N>.common.ovl konnte nicht kopiert/installiert werden.",
     "Error 732! <N>.common.ovl could not be copied/installed."},
    {733, "Fehler 733! <N>.unique.ovl konnte nicht kopiert/installiert werden.",
     "Error 733! <N>.unique.ovl could not be copied/installed."},
    // Uninstallation.
    {734,
     "Fehler 734! Die Datei <N>.common.ovl nennt einen ungültigen TrackSection-Namen (<S>). Es wurde nichts "
     "gelöscht.",
     "Error 734! The file <N>.common.ovl names an invalid TrackSection name (<S>). Nothing has been deleted."},
    {735,
     "Fehler 735! Der Ordner kann nicht gelöscht werden, da er entweder QBV-fremde Dateien beinhaltet, "
     "Überbleibsel des QBV-Designs besitzt oder gerade benutzt wird.",
     "Error 735! The folder cannot be deleted because it either includes non-QBV files, has leftovers from QBV "
     "design or is currently in use."},
    {736,
     "Fehler 736! <N>.common.ovl Datei konnte nicht geöffnet werden, um die zu löschenden Dateien zu ermitteln.",
     "Error 736! <N>.common.ovl file could not be opened in order to determine which files have to be deleted."},
    {737,
     "Fehler 737! Die Datei <N>.common.ovl, welche zum Ermitteln der zu löschenden Dateien geöffnet wurde, ist keine "
     "OVL-Version-1 Datei.",
     "Error 737! The file <N>.common.ovl which is needed to determine which files have to be deleted is no "
     "OVL-Version-1."},
    {737,
     "Fehler 737! Die Datei <N>.common.ovl, welche zum Ermitteln der zu löschenden Dateien geöffnet wurde, gibt eine "
     "längere Referenzliste oder Loadertabelle an, als die Werkzeuge des Spiels schreiben (höchstens <Grenze> "
     "Einträge). Es wurde nichts gelöscht.",
     "Error 737! The file <N>.common.ovl which is needed to determine which files have to be deleted claims a "
     "reference list or loader table longer than the game's tools write (at most <Grenze> entries). Nothing has been "
     "deleted."},
    // Folder installation of a track type.
    {738,
     "Fehler 738! <N>.common.ovl Datei konnte nicht geöffnet werden, um die zu kopierenden/installierenden Dateien "
     "zu ermitteln.",
     "Error 738! <N>.common.ovl file could not be opened in order to determine which files have to be "
     "copied/installed."},
    {739,
     "Fehler 739! Die Datei <N>.common.ovl, welche zum Ermitteln der zu kopierenden/installierenden Dateien "
     "geöffnet wurde, ist keine OVL-Version-1 Datei.",
     "Error 739! The file <N>.common.ovl which is needed to determine which files have to be copied/installed is no "
     "OVL-Version-1."},
    {739,
     "Fehler 739! Die Datei <N>.common.ovl, welche zum Ermitteln der zu kopierenden/installierenden Dateien "
     "geöffnet wurde, gibt eine längere Referenzliste oder Loadertabelle an, als die Werkzeuge des Spiels schreiben "
     "(höchstens <Grenze> Einträge). Es wurde nichts installiert.",
     "Error 739! The file <N>.common.ovl which is needed to determine which files have to be copied/installed claims "
     "a reference list or loader table longer than the game's tools write (at most <Grenze> entries). Nothing has "
     "been installed."},
    {740,
     "Fehler 740! Die Datei <N>.common.ovl nennt einen ungültigen TrackSection-Namen (<S>). Es wurde nichts "
     "installiert.",
     "Error 740! The file <N>.common.ovl names an invalid TrackSection name (<S>). Nothing has been installed."},
    {741, "Fehler 741! <S>_data.common.ovl konnte nicht kopiert/installiert werden.",
     "Error 741! <S>_data.common.ovl could not be copied/installed."},
    {742, "Fehler 742! <S>_data.unique.ovl konnte nicht kopiert/installiert werden.",
     "Error 742! <S>_data.unique.ovl could not be copied/installed."},
    // A track type's common file names more sections than its list holds: refused before anything is deleted
    // (uninstall) or copied (install).
    {743,
     "Fehler 743! Die Datei <N>.common.ovl nennt mehr als 5000 TrackSections. Es wurde nichts gelöscht.",
     "Error 743! The file <N>.common.ovl names more than 5000 TrackSections. Nothing has been deleted."},
    {744,
     "Fehler 744! Die Datei <N>.common.ovl nennt mehr als 5000 TrackSections. Es wurde nichts installiert.",
     "Error 744! The file <N>.common.ovl names more than 5000 TrackSections. Nothing has been installed."},
};

// Its own one-row table, so that the short 735 never competes with the long one in `Tabelle` for
// the same number and `stelle`.
constexpr shell::Meldungstext Tabelle735Kurz[] = {
    {735,
     "Fehler 735! Der Ordner kann nicht gelöscht werden, da er entweder QBV-fremde Dateien beinhaltet oder gerade "
     "benutzt wird.",
     "Error 735! The folder cannot be deleted because it either includes non-QBV files or is currently in use."},
};

// One pass from left to right: an inserted text is never looked into again, so a name holding a marker stays
// as it is.
std::string MarkenErsetzen(const std::string& vorlage, const Einsaetze& einsaetze) {
  // Example: vorlage "<N>.common.ovl" with {"<N>", "Track<S>"} gives "Track<S>.common.ovl"; the
  // inserted "<S>" is not replaced, even when a "<S>" value is given.
  std::string text;
  // The result is usually about as long as the template, so one reservation covers most
  // replacements.
  text.reserve(vorlage.size());
  std::string::size_type i = 0;
  while (i < vorlage.size()) {
    bool ersetzt = false;
    // Markers are tried in list order, and the first that matches at position i wins; callers'
    // entries come before the appended bounds.
    for (const auto& [marke, einsatz] : einsaetze) {
      // An empty marker would match at every position without moving i, so the loop would never
      // end; it is skipped instead.
      if (!marke.empty() && vorlage.compare(i, marke.size(), marke) == 0) {
        text += einsatz;
        i += marke.size();
        ersetzt = true;
        break;
      }
    }
    // Text with no marker at this position is copied one character at a time, so a marker is found
    // wherever it starts, even inside another word.
    if (!ersetzt) text += vorlage[i++];
  }
  return text;
}

#undef VM_PFAD_DE
#undef VM_PFAD_EN

}  // namespace

// Gives the whole main table, repeated numbers included; the short 735 row is not part of it.
std::span<const shell::Meldungstext> InstallMeldungstabelle() { return Tabelle; }

std::string InstallMeldungText(int nummer, std::int32_t spracheEnglisch, const Einsaetze& einsaetze,
                               std::size_t stelle) {
  // The template is looked up before any marker is filled, so what a caller passes cannot change
  // which row is picked.
  const std::string vorlage = shell::MeldungText(Tabelle, nummer, spracheEnglisch, stelle);
  // The bounds a text names come from their rows, so that no text says another.
  Einsaetze alle = einsaetze;
  // Appended after the caller's entries, so a caller that passes its own "<Grenze>", "<Faktor>" or
  // "<Sockel>" wins at each position. Sockel is in bytes: the shift by 20 divides by 1048576 and
  // drops the rest, so 67108864 shows as "64 MiB" and 1.5 MiB would show as "1 MiB".
  alle.insert(alle.end(), {{"<Grenze>", std::to_string(ovl::OvlKopflisteHoechstens)},
                           {"<Faktor>", std::to_string(ovl::InstallKopierBudget.JeByte)},
                           {"<Sockel>", std::to_string(ovl::InstallKopierBudget.Sockel >> 20) + " MiB"}});
  return MarkenErsetzen(vorlage, alle);
}

// Bahn takes the long 735, which also names design leftovers; every other kind, Flatride included,
// takes the short row.
std::string Meldung735Text(Objektart art, std::int32_t spracheEnglisch) {
  // Rides never install texture pairs, so their folder may hold leftovers of the design; the other kinds say less.
  if (art == Objektart::Bahn) return InstallMeldungText(735, spracheEnglisch);
  // The short row holds no markers, so it is returned as looked up, without a replacement pass.
  return shell::MeldungText(Tabelle735Kurz, 735, spracheEnglisch);
}

// Every install message goes through this one call, so its text always comes from
// `InstallMeldungText`, with the bounds filled in.
void InstallMeldungZeigen(plattform::Ui& ui, std::int32_t spracheEnglisch, int nummer, const Einsaetze& einsaetze,
                          std::size_t stelle) {
  ui.Nachricht(InstallMeldungText(nummer, spracheEnglisch, einsaetze, stelle));
}

// The folder-creation message of each kind: 717 ride, 718 car set, 719 track type, 720 flatride,
// matching the first four rows of the table.
int OrdnerMeldungsnummer(Objektart art) {
  switch (art) {
    case Objektart::Bahn: return 717;
    case Objektart::Wagen: return 718;
    case Objektart::Schienen: return 719;
    case Objektart::Flatride: return 720;
  }
  // Reached only for a value outside the four enumerators; it falls back to the ride's message.
  return 717;
}

std::string UeberschreibenFrage(Objektart art, std::int32_t spracheEnglisch) {
  // English has one question for every kind; only the German text names the kind and its
  // grammatical gender.
  if (spracheEnglisch == 1) return "File already exists. Overwrite?";
  switch (art) {
    case Objektart::Bahn: return "Eine gleichnamige Bahn existiert bereits. Möchten Sie sie überschreiben?";
    case Objektart::Schienen: return "Gleichnamige QBV-Schienen existieren bereits. Möchten Sie sie überschreiben?";
    case Objektart::Wagen: return "Ein gleichnamiger Wagen existiert bereits. Möchten Sie ihn überschreiben?";
    case Objektart::Flatride: return "Ein gleichnamiger Flatride existiert bereits. Möchten Sie ihn überschreiben?";
  }
  // An enumerator value outside the switch gives an empty question.
  return {};
}

// Any language value other than 1 gives the German title, as in all other texts here.
std::string WarnungTitel(std::int32_t spracheEnglisch) { return spracheEnglisch == 1 ? "Warning" : "Warnung"; }

std::string ErfolgText(Objektart art, std::int32_t spracheEnglisch) {
  const bool englisch = spracheEnglisch == 1;
  switch (art) {
    case Objektart::Bahn:
      return englisch ? "Everything okay! The QBV-Ride has been installed successfully in RCT3."
                      : "Alles okay! Die ausgewählte QBV-Bahn wurde erfolgreich in RCT3 installiert.";
    case Objektart::Wagen:
      return englisch ? "Everything okay! The QBV-Car has been installed successfully in RCT3."
                      : "Alles okay! Der ausgewählte QBV-Wagen wurde erfolgreich in RCT3 installiert.";
    case Objektart::Schienen:
      return englisch ? "Everything okay! The QBV-Tracks have been installed successfully in RCT3."
                      : "Alles okay! Die ausgewählten QBV-Schienen wurden erfolgreich in RCT3 installiert.";
    // A flatride has no success text here, so it gets the same empty string as an unknown kind.
    case Objektart::Flatride:
      break;
  }
  return {};
}

}  // namespace install
