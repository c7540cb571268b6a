/*
 * Holds the track builder's numbered message table, with a German and an English text for each
 * row, and turns a row into finished text. A row is looked up through shell::MeldungText, and
 * MarkenErsetzen then fills its markers. Several 364 rows share one number, and ModellBefundText
 * picks among them by the Modellbefund value. Meldung936Text is the one message built directly
 * from code rather than from the table.
 */
#include "modell/ModellMeldungen.h"

#include <cstring>

namespace modell {

namespace {

// Appended by string-literal concatenation to the two "could not be opened" rows (331, 333), so
// the folder hint lives in one place per language.
#define ORDNER_DE "\r\nBefindet sich möglicherweise das Schienen-Modell in einem anderen Ordner als die SchienenDaten.txt Datei?"
#define ORDNER_EN "\r\nMaybe the track model is in another folder than the SchienenDaten.txt file?"

// Rows are looked up by number, so their order only matters where a number repeats: the five 364
// rows must stay in the declaration order of Modellbefund, because ModellBefundText picks the row
// by the finding's enum value, and reordering them would show the wrong words for a finding.
constexpr shell::Meldungstext Tabelle[] = {
    // Reading of a section's model pair.
    {331, "Fehler 331! <N>.common.ovl Datei konnte nicht geöffnet werden." ORDNER_DE,
     "Error 331! <N>.common.ovl file not found." ORDNER_EN},
    {332, "Fehler 332! <N>.common.ovl ist keine OVL-Version-1 Datei.",
     "Error 332! <N>.common.ovl is no OVL-Version-1 file."},
    {333, "Fehler 333! <N>.unique.ovl Datei konnte nicht geöffnet werden." ORDNER_DE,
     "Error 333! <N>.unique.ovl file not found." ORDNER_EN},
    {334, "Fehler 334! <N>.unique.ovl ist keine OVL-Version-1 Datei.",
     "Error 334! <N>.unique.ovl is no OVL-Version-1 file."},
    {336, "Fehler 336! Eine Blockanzahl in <N>.common.ovl ist größer als 251.",
     "Error 336! A block count in <N>.common.ovl is greater than 251."},
    {337, "Fehler 337! Eine Blockanzahl in <N>.unique.ovl ist größer als 251.",
     "Error 337! A block count in <N>.unique.ovl is greater than 251."},
    // Checks of the model's structures.
    {352,
     "Fehler 352! Die eingelesenen <N> OVLs enthalten SceneryItem-Strukturen (:SID) und nicht nur ein vom Importer "
     "erzeugtes Schienen-Modell.",
     "Error 352! The <N> OVLs include not just a track model but also SceneryItem-Structures (:SID)."},
    {353,
     "Fehler 353! Die eingelesenen <N> OVLs enthalten bereits TrackSection-Strukturen (:TKS) und nicht nur ein vom "
     "Importer erzeugtes Schienen-Modell.",
     "Error 353! The <N> OVLs include not just a track model but also TrackSection-Structures (:TKS)."},
    {354,
     "Fehler 354! Die eingelesenen <N> OVLs enthalten keine Spline-Strukturen (:SPL), welche für die Erzeugung von "
     "QBV-Schienen benötigt werden.",
     "Error 354! The <N> OVLs include no Spline-Structures (:SPL) which are needed for QBV-Tracks."},
    {355, "Fehler 355! <N> enthält keine Deklarationen.", "Error 355! <N> includes no declarations."},
    {356,
     "Fehler 356! Das vom Importer erzeugte Schienen-Modell <N> enthält weder StaticShape-Strukturen (:SHS) noch "
     "BoneShape-Strukturen (:BSH), welche für die Erzeugung von QBV-Schienen erforderlich sind.",
     "Error 356! The track model <N> includes neither StaticShape-Structures (:SHS) nor BoneShape-Structures (:BSH) "
     "which are needed to create a QBV-Track."},
    {358, "Fehler 358! Der Dateiname der eingelesenen <N> OVLs entspricht nicht dem internen Objektnamen (:SVD).",
     "Error 358! The file name of <N> OVLs doesn't match the internal object name (:SVD)."},
    {360,
     "Fehler 360! Die eingelesenen <N> OVLs enthalten keine SceneryItemVisual-Struktur (:SVD), welche für die "
     "Erzeugung von QBV-Schienen benötigt wird.",
     "Error 360! The <N> OVLs include no SceneryItemVisual-Structures (:SVD) which are needed for QBV-Tracks."},
    {361, "Fehler 361! Die eingelesenen <N> OVLs enthalten mehr als eine SceneryItemVisual-Struktur (:SVD).",
     "Error 361! The <N> OVLs include more than one SceneryItemVisual-Structure (:SVD)."},
    {363,
     "Fehler 363! Das vom Importer erzeugte Schienen-Modell <N> enthält weder FlexiTexture-Strukturen (:FTX) noch "
     "eine SharedTexture-Referenz (auf Texture.ovl), welche für die Erzeugung von QBV-Schienen benötigt werden.",
     "Error 363! The track model <N> includes neither FlexiTexture-Structures (:FTX) nor a SharedTexture-Reference "
     "(to Texture.ovl) which are needed to create a QBV-Track."},
    // A model whose pointers or symbol references do not hold together; 364 once per modell::Modellbefund, in its
    // order.
    {364,
     "Fehler 364! Das Schienen-Modell <N> ist beschädigt: ein Verweis (Adresse <Position>) führt aus den "
     "Modelldaten heraus.",
     "Error 364! The track model <N> is damaged: a reference (address <Position>) leads outside the model data."},
    {364,
     "Fehler 364! Das Schienen-Modell <N> ist beschädigt: die an Adresse <Position> genannten Daten werden zweimal "
     "genannt.",
     "Error 364! The track model <N> is damaged: the data named at address <Position> are named twice."},
    {364,
     "Fehler 364! Das Schienen-Modell <N> wird nicht übernommen: der Bau würde mehr als das <Faktor>-Fache der "
     "Bytes schreiben, die er liest (Datendatei und Modelle).",
     "Error 364! The track model <N> is not taken over: the build would write more than <Faktor> times the bytes it "
     "reads (data file and models)."},
    {364,
     "Fehler 364! Das Schienen-Modell <N> wird nicht übernommen: die Anzahl an Adresse <Position> übersteigt, was "
     "eine Übernahme annimmt (höchstens <Grenze>).",
     "Error 364! The track model <N> is not taken over: the count at address <Position> passes what a takeover "
     "accepts (at most <Grenze>)."},
    {364,
     "Fehler 364! Das Schienen-Modell <N> wird nicht übernommen: die Keys, die seine Animations-Bones nennen (Anzahl "
     "an Adresse <Position>), übersteigen die eigenen Bytes des Modells um mehr, als von der Zugabe des Baus "
     "(<Zugabe> für alle seine Modelle) übrig ist.",
     "Error 364! The track model <N> is not taken over: the keys its animation bones name (count at address "
     "<Position>) pass the model's own bytes by more than is left of the build's allowance (<Zugabe> for all its "
     "models)."},
    {365,
     "Fehler 365! Das Schienen-Modell <N> ist beschädigt: für das Feld an Adresse <Position> enthält die "
     "Symbolliste keinen Eintrag.",
     "Error 365! The track model <N> is damaged: the Symbollist has no entry for the field at address <Position>."},
    // Layouts the takeover cannot write consistently.
    {366,
     "Fehler 366! Das Schienen-Modell <N> enthält ein Visual für ein Erweiterungspaket (Soaked! oder Wild!), das "
     "nicht übernommen werden kann.",
     "Error 366! The track model <N> holds a visual for an expansion pack (Soaked! or Wild!), which cannot be taken "
     "over."},
    {367,
     "Fehler 367! Das Schienen-Modell <N> enthält eine Shape mit Support-Meshes ('<Name>'), die nicht übernommen "
     "werden kann.",
     "Error 367! The track model <N> holds a shape with support meshes ('<Name>'), which cannot be taken over."},
    {374, "Fehler 374! <N> enthält keine Symbolliste.", "Error 374! <N> includes no Symbollist."},
    // Structure takeovers.
    {375, "Fehler 375! In einer BoneShape-Struktur (:bsh) fehlen die Texturen.",
     "Error 375! A BoneShape-Structure (:bsh) is missing textures."},
    {376, "Fehler 376! In einer BoneShape-Struktur (:bsh) fehlen die EffectBones.",
     "Error 376! A BoneShape-Structure (:bsh) is missing EffectBones."},
    {378, "Fehler 378! In einer StaticShape-Struktur (:shs) fehlen die Texturen.",
     "Error 378! A StaticShape-Structure (:shs) is missing textures."},
    {379, "Fehler 379! Eine StaticShape-Struktur (:shs) enthält EffectPoints, welche (noch) nicht unterstützt werden.",
     "Error 379! A StaticShape-Structure (:shs) contains EffectPoints which are not supported."},
    {380,
     "Fehler 380! Die SceneryItemVisual-Struktur (:SVD) von <N> enthält weder eine StaticShape-Struktur (:SHS) noch "
     "eine BoneShape-Struktur (:BSH), welche für die Erzeugung einer QBV-Schiene benötigt wird.",
     "Error 380! The SceneryItemVisual-Structure (:SVD) of <N> includes neither a StaticShape-Structure (:SHS) nor a "
     "BoneShape-Structure (:BSH) which are needed to create a QBV-Track."},
    {950, "Fehler 950! Textur ist größer als 256 Pixel.", "Error 950! Texture is larger than 256 pixel."},
    {952, "Fehler 952! Zu viele und zu große (Alpha-)Texturen im Modell.",
     "Error 952! Model contains too many and too large (alpha-)textures."},
    {953,
     "Fehler 953! Eine Animation enthält mehr als 10 Translation-/Rotation-Keyframes pro Sekunde. Bitte den "
     "'Decimate Keyframes' Button im Importer verwenden.",
     "Error 953! An animation consists of more than 10 translation-/rotation-keyframes per second. Please use the "
     "'Decimate Keyframes' button in the Importer."},
    {954,
     "Fehler 954! Modell '<Name>' besteht aus zu vielen dreieckigen Faces.\r\n(hohe Polygon Anzahl <F> übertrifft "
     "Grenze <L>)",
     "Error 954! Model '<Name>' consists of too many triangular faces.\r\n(high polygon count <F> exceeds limit "
     "<L>)"},
};

#undef ORDNER_DE
#undef ORDNER_EN

// Every marker of `vorlage` replaced, in one pass from left to right.
std::string MarkenErsetzen(const std::string& vorlage, const ModellEinsaetze& einsaetze) {
  // Reserving the template's size covers the common case where inserted texts are about as long as
  // the markers they replace.
  std::string text;
  text.reserve(vorlage.size());
  std::size_t i = 0;
  while (i < vorlage.size()) {
    bool ersetzt = false;
    // Markers are only tried where a '<' stands; any other character is copied unchanged, and so
    // is a '<' that no listed marker matches (for example "<Name>" when no "<Name>" entry is
    // given).
    if (vorlage[i] == '<') {
      // Markers are tried in the order of `einsaetze` and the first match wins, so when one marker
      // is a prefix of another, whichever is listed first is the one used.
      for (const auto& [marke, einsatz] : einsaetze) {
        // An empty marker is skipped: it would match with length zero and never advance `i`.
        // compare clips its count at the end of the string, so a marker longer than the rest
        // simply does not match.
        if (!marke.empty() && vorlage.compare(i, marke.size(), marke) == 0) {
          // The inserted text is not scanned again: "Error <N>" with <N> = "a<N>" gives "Error
          // a<N>".
          text += einsatz;
          i += marke.size();
          ersetzt = true;
          break;
        }
      }
    }
    // Without a replacement exactly one character is copied, so the loop always advances.
    if (!ersetzt) text += vorlage[i++];
  }
  return text;
}

}  // namespace

// A view of the static constexpr array, valid for the whole run.
std::span<const shell::Meldungstext> ModellMeldungstabelle() { return Tabelle; }

std::string ModellMeldungText(std::span<const shell::Meldungstext> tabelle, int nummer, std::int32_t spracheEnglisch,
                              const ModellEinsaetze& einsaetze) {
  // When the table has no such number the looked-up text is empty, and replacing markers in it
  // yields an empty string as well.
  return MarkenErsetzen(shell::MeldungText(tabelle, nummer, spracheEnglisch), einsaetze);
}

void ModellMeldungAnzeigen(plattform::Ui& ui, std::span<const shell::Meldungstext> tabelle, int nummer,
                           std::int32_t spracheEnglisch, const ModellEinsaetze& einsaetze) {
  ui.Nachricht(ModellMeldungText(tabelle, nummer, spracheEnglisch, einsaetze));
}

std::string ModellBefundText(std::span<const shell::Meldungstext> tabelle, int nummer, Modellbefund befund,
                             std::int32_t spracheEnglisch, const ModellEinsaetze& einsaetze) {
  // The enum value is used as the position among the rows that share `nummer`: for example,
  // KeyZugabe (4) gives the fifth 364 row.
  return MarkenErsetzen(shell::MeldungText(tabelle, nummer, spracheEnglisch, static_cast<std::size_t>(befund)),
                        einsaetze);
}

// 936: a section name with characters outside A-Z, a-z, 0-9, '-' and '.'; shared by the track reader, the track
// builder and the takeover, which refuse such a name before it becomes part of a file name.
std::string Meldung936Text(std::string_view abschnittsname, std::int32_t spracheEnglisch) {
  // Only the value 1 selects English; 0 or any other value gives German.
  std::string text = spracheEnglisch == 1 ? "Error 936! Name '" : "Fehler 936! Name '";
  text += abschnittsname;
  text += spracheEnglisch == 1 ? "' includes special characters. Only A-Z, a-z, 0-9, Minus, Dot are allowed."
                               : "' enthält Sonderzeichen. Nur A-Z, a-z, 0-9, Minus, Punkt sind erlaubt.";
  return text;
}

}  // namespace modell
