/*
 * Holds the ride builder's own message texts and turns a message number into its finished text.
 * The builder's table is asked first. When it returns an empty text, the subsystem's text
 * (OvlMeldungText) is used. The caller's values then replace markers such as <Name>, <Ordner>, <E>
 * and <H>. BahnOvlMeldungZeigen takes this path and hands the result to the user interface;
 * BahnOvlMeldungText gives the same text without showing it.
 */
#include "ovl/BahnOvlMeldungen.h"

namespace ovl {

namespace {

// Each row holds the number, the German text and the English text, and shell::MeldungText picks
// from it by number and language flag. Markers in angle brackets stay in the stored text for
// Einsetzen to fill.
constexpr shell::Meldungstext Tabelle[] = {
    {156,
     "Fehler 156! Die Spline-Struktur <Name> in den eingelesenen PeepPathSpline-OVLs ist unvollständig oder "
     "beschädigt.",
     "Error 156! The spline structure <Name> inside the PeepPathSpline OVLs read is incomplete or damaged."},
    // The data ask for a spline so often that its copies would pass the build's output line (BahnAusgabeBudget):
    // <E> the bytes the build read, <H> what it may write for them.
    {157,
     "Fehler 157! Die Spline-Struktur <Name> aus den PeepPathSpline-OVLs wird in den BahnDaten so oft verlangt, "
     "dass ihre Kopien mehr ergäben, als dieser Bau für das Eingelesene schreiben darf (höchstens <H> Bytes für <E> "
     "eingelesene Bytes). Abbruch des Schreibens der ovl-Datei.",
     "Error 157! The spline structure <Name> of the PeepPathSpline OVLs is asked for so often in the coaster data "
     "that its copies would pass what this build may write for what it reads (at most <H> bytes for <E> bytes "
     "read). Abort writing the ovl-file."},
    // The same past the line's ceiling (BahnAusgabeBudget), which no input raises: <H> the most a build writes.
    {158,
     "Fehler 158! Die Spline-Struktur <Name> aus den PeepPathSpline-OVLs wird in den BahnDaten so oft verlangt, "
     "dass ihre Kopien mehr ergäben, als ein Bahnbau höchstens schreibt (höchstens <H> Bytes, wie viel er auch "
     "einliest). Abbruch des Schreibens der ovl-Datei.",
     "Error 158! The spline structure <Name> of the PeepPathSpline OVLs is asked for so often in the coaster data "
     "that its copies would pass the most a coaster build writes (at most <H> bytes, however much it reads). Abort "
     "writing the ovl-file."},
    {470,
     "Fehler 470! Der Ordner <Ordner> für die Bahn.ovls konnte nicht angelegt werden. Abbruch des Schreibens der "
     "ovl-Datei.",
     "Error 470! The folder <Ordner> for the ride OVLs cannot be created. Abort writing the ovl-file."},
    {471,
     "Fehler 471! Der Ordner <Ordner> für die Bahn.ovls ist eine Verknüpfung. Abbruch des Schreibens der "
     "ovl-Datei.",
     "Error 471! The folder <Ordner> for the ride OVLs is a link. Abort writing the ovl-file."},
    // The same text as the data-file readers' name check.
    {935, "Fehler 935! Name '<Name>' enthält Sonderzeichen. Nur A-Z, a-z, 0-9 sind erlaubt.",
     "Error 935! Name '<Name>' includes special characters. Only A-Z, a-z, 0-9 are allowed."},
};

// Replaces every occurrence of each marker, one marker after the other. The search goes on behind
// the inserted value, so a value that contains its own marker is not replaced again: marker <Name>
// with value "<Name>x" turns "a<Name>" into "a<Name>x" and stops. A later marker can still match
// text that an earlier value brought in.
std::string Einsetzen(std::string text, const Meldungseinsaetze& einsaetze) {
  for (const auto& [marke, einsatz] : einsaetze) {
    std::string::size_type ab = 0;
    while ((ab = text.find(marke, ab)) != std::string::npos) {
      text.replace(ab, marke.size(), einsatz);
      ab += einsatz.size();
    }
  }
  return text;
}

}  // namespace

// The span covers the static array, so it stays valid for the whole run.
std::span<const shell::Meldungstext> BahnOvlMeldungstabelle() { return Tabelle; }

// An empty text from the builder's table counts as "number not held" and sends the lookup, markers
// included, to the subsystem's table. A number held in both tables therefore shows the builder's
// text.
std::string BahnOvlMeldungText(int nummer, std::int32_t spracheEnglisch, const Meldungseinsaetze& einsaetze) {
  const std::string eigener = shell::MeldungText(BahnOvlMeldungstabelle(), nummer, spracheEnglisch);
  if (eigener.empty()) return OvlMeldungText(nummer, spracheEnglisch, einsaetze);
  return Einsetzen(eigener, einsaetze);
}

void BahnOvlMeldungZeigen(plattform::Ui& ui, std::int32_t spracheEnglisch, int nummer,
                          const Meldungseinsaetze& einsaetze) {
  ui.Nachricht(BahnOvlMeldungText(nummer, spracheEnglisch, einsaetze));
}

}  // namespace ovl
