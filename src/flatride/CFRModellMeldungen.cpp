// The messages of the flat ride's model stage, in the marker form of the shared model takeover.
#include "flatride/CFRModell.h"

namespace flatride {

namespace {

// Holds the German and English texts of the flat ride's model-stage messages, one row per text,
// each keyed by its number. CFRModellMeldungstabelle returns the table as a span, and
// CFRModellGrenzenBauen stores it in the limits record's Meldungen beside the message numbers it
// sets there, so the shared model takeover reaches these texts through the limits. The spline copy
// raises 955 directly. The angle-bracket markers (<N>, <Position>, <Name>, <F>, <L>, <Faktor>,
// <Grenze>, <Zugabe>) stay in the literals as markers. The two folder macros exist only while the
// table is built.
#define ORDNER_DE "\r\nBefindet sich möglicherweise das Modell in einem anderen Ordner als die CFR_Daten.txt Datei?"
// The folder hint is joined to 511 and 513 by adjacent string-literal concatenation, so each row
// stays a single constant literal. It goes only on the two rows where a model file could not be
// opened, not on 512 and 514, which concern a file that did open. Both hints begin with CR LF, so
// the hint starts on its own line. Both macros are undefined right after the table, so nothing
// later in the file sees them.
#define ORDNER_EN "\r\nMaybe the model is in another folder than the CFR_Daten.txt file?"

// Numbers may repeat: the five 536 rows differ only in their text, so a text for a new finding
// must go at its place within that run. Some texts state limits that CFRModellGrenzenBauen sets:
// 951 names 512 pixels (TexturMaxSeite) and 953 names ten keyframes a second (KeyframesProSekunde
// 10.0). Changing such a limit means changing both languages here. For 954 with F = 13000 and L =
// 12000, the English ends "(high polygon count 13000 exceeds limit 12000)".
constexpr shell::Meldungstext Tabelle[] = {
    // Reading of the model pair.
    {511, "Fehler 511! <N>.common.ovl Datei konnte nicht geöffnet werden." ORDNER_DE,
     "Error 511! <N>.common.ovl file not found." ORDNER_EN},
    {512, "Fehler 512! <N>.common.ovl ist keine OVL-Version-1 Datei.",
     "Error 512! <N>.common.ovl is no OVL-Version-1 file."},
    {513, "Fehler 513! <N>.unique.ovl Datei konnte nicht geöffnet werden." ORDNER_DE,
     "Error 513! <N>.unique.ovl file not found." ORDNER_EN},
    {514, "Fehler 514! <N>.unique.ovl ist keine OVL-Version-1 Datei.",
     "Error 514! <N>.unique.ovl is no OVL-Version-1 file."},
    {515, "Fehler 515! Eine Blockanzahl in <N>.common.ovl ist größer als 51.",
     "Error 515! A block count in <N>.common.ovl is greater than 51."},
    {516, "Fehler 516! Eine Blockanzahl in <N>.unique.ovl ist größer als 51.",
     "Error 516! A block count in <N>.unique.ovl is greater than 51."},
    // Checks of the model's structures.
    {521,
     "Fehler 521! Das vom Importer erzeugte Modell <N> kann nicht für die Erzeugung des CFRs verwendet werden, da es "
     "StaticShape-Strukturen (:SHS) enthält.",
     "Error 521! The model <N> cannot be used to create the CFR, since it includes StaticShape-Structures (:SHS)."},
    {522,
     "Fehler 522! Die eingelesenen <N> OVLs enthalten keine SceneryItemVisual-Struktur (:SVD), welche für die "
     "Erzeugung des CFRs benötigt wird.",
     "Error 522! The <N> OVLs includes no SceneryItemVisual-Structure (:SVD) which is needed to create the CFR."},
    {523, "Fehler 523! Die eingelesenen <N> OVLs enthalten mehr als eine SceneryItemVisual-Struktur (:SVD).",
     "Error 523! The <N> OVLs include more than one SceneryItemVisual-Structure (:SVD)."},
    {524, "Fehler 524! Der Dateiname der eingelesenen <N> OVLs entspricht nicht dem internen Objektnamen (:SVD).",
     "Error 524! The file name of <N> OVLs doesn't match the internal object name (:SVD)."},
    {525, "Fehler 525! <N>.common.ovl enthält keine Deklarationen.",
     "Error 525! <N>.common.ovl includes no declarations."},
    {526,
     "Fehler 526! Das vom Importer erzeugte Modell <N> enthält keine BoneShape-Strukturen (:BSH), welche für die "
     "Erzeugung des CFRs benötigt werden.",
     "Error 526! The model <N> includes no BoneShape-Structures (:BSH) which are needed to create the CFR."},
    {527,
     "Fehler 527! Das vom Importer erzeugte Modell <N> enthält keine FlexiTexture-Strukturen (:FTX), welche für die "
     "Erzeugung des CFRs benötigt werden.",
     "Error 527! The model <N> includes no FlexiTexture-Structures (:FTX) which are needed to create the CFR."},
    {528,
     "Fehler 528! Das vom Importer erzeugte Modell <N> enthält keine BoneAnimation-Struktur namens 'Anim1Idle:ban', "
     "welche für die Erzeugung des CFRs benötigt wird.",
     "Error 528! The model <N> includes no BoneAnimation-Structure named 'Anim1Idle:ban' which is needed to create "
     "the CFR."},
    {529,
     "Fehler 529! Das vom Importer erzeugte Modell <N> enthält keine BoneAnimation-Struktur namens 'Anim2Start:ban', "
     "welche für die Erzeugung des CFRs benötigt wird.",
     "Error 529! The model <N> includes no BoneAnimation-Structure named 'Anim2Start:ban' which is needed to create "
     "the CFR."},
    {530,
     "Fehler 530! Das vom Importer erzeugte Modell <N> enthält keine BoneAnimation-Struktur namens 'Anim3Loop:ban', "
     "welche für die Erzeugung des CFRs benötigt wird.",
     "Error 530! The model <N> includes no BoneAnimation-Structure named 'Anim3Loop:ban' which is needed to create "
     "the CFR."},
    {531,
     "Fehler 531! Das vom Importer erzeugte Modell <N> enthält keine BoneAnimation-Struktur namens 'Anim4Stop:ban', "
     "welche für die Erzeugung des CFRs benötigt wird.",
     "Error 531! The model <N> includes no BoneAnimation-Structure named 'Anim4Stop:ban' which is needed to create "
     "the CFR."},
    // A layout the takeover cannot write consistently (538 below).
    {532,
     "Fehler 532! Das Modell <N> enthält ein Visual für ein Erweiterungspaket (Soaked! oder Wild!), das nicht "
     "übernommen werden kann.",
     "Error 532! The model <N> holds a visual for an expansion pack (Soaked! or Wild!), which cannot be taken over."},
    {533, "Fehler 533! <N> enthält keine Symbolliste.", "Error 533! <N> includes no Symbollist."},
    // Structure takeovers.
    {534, "Fehler 534! In einer BoneShape-Struktur (:bsh) fehlen die Texturen.",
     "Error 534! A BoneShape-Structure (:bsh) is missing textures."},
    {535, "Fehler 535! In einer BoneShape-Struktur (:bsh) fehlen die EffectBones.",
     "Error 535! A BoneShape-Structure (:bsh) is missing EffectBones."},
    // A model whose pointers or symbol references do not hold together; 536 once per modell::Modellbefund, in its
    // order.
    {536,
     "Fehler 536! Das Modell <N> ist beschädigt: ein Verweis (Adresse <Position>) führt aus den Modelldaten heraus.",
     "Error 536! The model <N> is damaged: a reference (address <Position>) leads outside the model data."},
    {536,
     "Fehler 536! Das Modell <N> ist beschädigt: die an Adresse <Position> genannten Daten werden zweimal genannt.",
     "Error 536! The model <N> is damaged: the data named at address <Position> are named twice."},
    {536,
     "Fehler 536! Das Modell <N> wird nicht übernommen: der Bau würde mehr als das <Faktor>-Fache der Bytes "
     "schreiben, die er liest (Datendatei und Modelle).",
     "Error 536! The model <N> is not taken over: the build would write more than <Faktor> times the bytes it reads "
     "(data file and models)."},
    {536,
     "Fehler 536! Das Modell <N> wird nicht übernommen: die Anzahl an Adresse <Position> übersteigt, was eine "
     "Übernahme annimmt (höchstens <Grenze>).",
     "Error 536! The model <N> is not taken over: the count at address <Position> passes what a takeover accepts (at "
     "most <Grenze>)."},
    {536,
     "Fehler 536! Das Modell <N> wird nicht übernommen: die Keys, die seine Animations-Bones nennen (Anzahl an Adresse "
     "<Position>), übersteigen die eigenen Bytes des Modells um mehr, als von der Zugabe des Baus (<Zugabe> für alle "
     "seine Modelle) übrig ist.",
     "Error 536! The model <N> is not taken over: the keys its animation bones name (count at address <Position>) "
     "pass the model's own bytes by more than is left of the build's allowance (<Zugabe> for all its models)."},
    {537,
     "Fehler 537! Das Modell <N> ist beschädigt: für das Feld an Adresse <Position> enthält die Symbolliste keinen "
     "Eintrag.",
     "Error 537! The model <N> is damaged: the Symbollist has no entry for the field at address <Position>."},
    {538,
     "Fehler 538! Das Modell <N> enthält eine Shape mit Support-Meshes ('<Name>'), die nicht übernommen werden "
     "kann.",
     "Error 538! The model <N> holds a shape with support meshes ('<Name>'), which cannot be taken over."},
    // Limits of the game.
    {951, "Fehler 951! Textur ist größer als 512 Pixel.", "Error 951! Texture is larger than 512 pixel."},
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
    {955, "Fehler 955! Eine Spline enthält zuviele Punkte.", "Error 955! A spline consists of too many points."},
};

#undef ORDNER_DE
#undef ORDNER_EN

}  // namespace

// The array has static storage, so the returned span stays valid for the whole run.
// CFRModellGrenzen reaches this once, when its function-local static is first built, and keeps the
// span in the limits record. The span's length follows the array, so added rows are seen without
// any other change.
std::span<const shell::Meldungstext> CFRModellMeldungstabelle() { return Tabelle; }

}  // namespace flatride
