/*
 * Holds the numbered messages of the car model takeover, each with a German and an English text.
 * The texts carry markers such as <N>, <Position>, <Name>, <F> and <L>, which are filled with the
 * model's values when a message is shown. GrenzenBauen in WagenModell.cpp hands this table to the
 * takeover engine through WagenModellMeldungen. It also sets the message numbers that the engine's
 * checks and limits report, so every number it names must have an entry here.
 */
#include "cars/WagenModell.h"

namespace cars {

namespace {

// The German hint that the model may lie in another folder than the data file. String literal
// concatenation appends it to messages 171 and 173, and the leading \r\n puts it on a line of its
// own. Both macros are undefined after the table, so they do not reach other files.
#define ORDNER_DE "\r\nBefindet sich möglicherweise das Modell in einem anderen Ordner als die WagenDaten.txt Datei?"
#define ORDNER_EN "\r\nMaybe the model is in another folder than the WagenDaten.txt file?"

// Several texts state the limits set in GrenzenBauen: 512 pixels (TexturMaxSeite) in 951 and 10
// keyframes per second (KeyframesProSekunde) in 953. When those values change, these texts must be
// changed with them. Message 954 takes the real face count and limit through <F> and <L>, so its
// text needs no change. Number 197 appears five times. Its entries stay in the order the engine
// expects, one for each kind of damage, so reordering them would show the wrong explanation.
constexpr shell::Meldungstext Tabelle[] = {
    // Reading of a model pair.
    {171, "Fehler 171! <N>.common.ovl Datei konnte nicht geöffnet werden." ORDNER_DE,
     "Error 171! <N>.common.ovl file not found." ORDNER_EN},
    {172, "Fehler 172! <N>.common.ovl ist keine OVL-Version-1 Datei.",
     "Error 172! <N>.common.ovl is no OVL-Version-1 file."},
    {173, "Fehler 173! <N>.unique.ovl Datei konnte nicht geöffnet werden." ORDNER_DE,
     "Error 173! <N>.unique.ovl file not found." ORDNER_EN},
    {174, "Fehler 174! <N>.unique.ovl ist keine OVL-Version-1 Datei.",
     "Error 174! <N>.unique.ovl is no OVL-Version-1 file."},
    {176, "Fehler 176! Eine Blockanzahl in <N>.common.ovl ist größer als 51.",
     "Error 176! A block count in <N>.common.ovl is greater than 51."},
    {177, "Fehler 177! Eine Blockanzahl in <N>.unique.ovl ist größer als 51.",
     "Error 177! A block count in <N>.unique.ovl is greater than 51."},
    // Checks of the model's structures.
    {181,
     "Fehler 181! Das vom Importer erzeugte Modell <N> kann nicht für die Erzeugung von QBV-Wagen verwendet werden, "
     "da es StaticShape-Strukturen (:SHS) enthält.",
     "Error 181! The model <N> cannot be used to create a QBV-Car, since it includes StaticShape-Structures (:SHS)."},
    {182,
     "Fehler 182! Die eingelesenen <N> OVLs enthalten bereits RideCar-Strukturen (:RIC) und nicht nur ein vom "
     "Importer erzeugtes Modell.",
     "Error 182! The <N> OVLs include not just a car model but also RideCar-Structures (:RIC)."},
    {183,
     "Fehler 183! Die eingelesenen <N> OVLs enthalten bereits RideTrain-Strukturen (:RIT) und nicht nur ein vom "
     "Importer erzeugtes Modell.",
     "Error 183! The <N> OVLs include not just a car model but also RideTrain-Structures (:RIT)."},
    {185, "Fehler 185! <N> enthält keine Deklarationen.", "Error 185! <N> includes no declarations."},
    {186,
     "Fehler 186! Das vom Importer erzeugte Modell <N> enthält keine BoneShape-Strukturen (:BSH), welche für die "
     "Erzeugung von QBV-Wagen benötigt werden.",
     "Error 186! The model <N> includes no BoneShape-Structures (:BSH) which are needed to create a QBV-Car."},
    {188, "Fehler 188! Der Dateiname der eingelesenen <N> OVLs entspricht nicht dem internen Objektnamen (:SVD).",
     "Error 188! The file name of <N> OVLs doesn't match the internal object name (:SVD)."},
    {190,
     "Fehler 190! Die eingelesenen <N> OVLs enthalten keine SceneryItemVisual-Struktur (:SVD), welche für die "
     "Erzeugung von QBV-Wagen benötigt wird.",
     "Error 190! The <N> OVLs include no SceneryItemVisual-Structures (:SVD) which are needed for QBV-Cars."},
    {191, "Fehler 191! Die eingelesenen <N> OVLs enthalten mehr als eine SceneryItemVisual-Struktur (:SVD).",
     "Error 191! The <N> OVLs include more than one SceneryItemVisual-Structure (:SVD)."},
    {193,
     "Fehler 193! Das vom Importer erzeugte Modell <N> enthält weder FlexiTexture-Strukturen (:FTX) noch eine "
     "SharedTexture-Referenz (auf Texture.ovl), welche für die Erzeugung von QBV-Wagen benötigt werden.",
     "Error 193! The model <N> includes no FlexiTexture-Structures (:FTX) which are needed to create a QBV-Car."},
    {194, "Fehler 194! <N> enthält keine Symbolliste.", "Error 194! <N> includes no Symbollist."},
    // Structure takeovers.
    {195, "Fehler 195! In einer BoneShape-Struktur (:bsh) fehlen die Texturen.",
     "Error 195! A BoneShape-Structure (:bsh) is missing textures."},
    {196, "Fehler 196! In einer BoneShape-Struktur (:bsh) fehlen die EffectBones.",
     "Error 196! A BoneShape-Structure (:bsh) is missing EffectBones."},
    // A model whose pointers or symbol references do not hold together; 197 once per modell::Modellbefund, in its
    // order.
    {197,
     "Fehler 197! Das Modell <N> ist beschädigt: ein Verweis (Adresse <Position>) führt aus den Modelldaten "
     "heraus.",
     "Error 197! The model <N> is damaged: a reference (address <Position>) leads outside the model data."},
    {197,
     "Fehler 197! Das Modell <N> ist beschädigt: die an Adresse <Position> genannten Daten werden zweimal genannt.",
     "Error 197! The model <N> is damaged: the data named at address <Position> are named twice."},
    {197,
     "Fehler 197! Das Modell <N> wird nicht übernommen: der Bau würde mehr als das <Faktor>-Fache der Bytes "
     "schreiben, die er liest (Datendatei und Modelle).",
     "Error 197! The model <N> is not taken over: the build would write more than <Faktor> times the bytes it reads "
     "(data file and models)."},
    {197,
     "Fehler 197! Das Modell <N> wird nicht übernommen: die Anzahl an Adresse <Position> übersteigt, was eine "
     "Übernahme annimmt (höchstens <Grenze>).",
     "Error 197! The model <N> is not taken over: the count at address <Position> passes what a takeover accepts (at "
     "most <Grenze>)."},
    {197,
     "Fehler 197! Das Modell <N> wird nicht übernommen: die Keys, die seine Animations-Bones nennen (Anzahl an Adresse "
     "<Position>), übersteigen die eigenen Bytes des Modells um mehr, als von der Zugabe des Baus (<Zugabe> für alle "
     "seine Modelle) übrig ist.",
     "Error 197! The model <N> is not taken over: the keys its animation bones name (count at address <Position>) "
     "pass the model's own bytes by more than is left of the build's allowance (<Zugabe> for all its models)."},
    {198,
     "Fehler 198! Das Modell <N> ist beschädigt: für das Feld an Adresse <Position> enthält die Symbolliste keinen "
     "Eintrag.",
     "Error 198! The model <N> is damaged: the Symbollist has no entry for the field at address <Position>."},
    // Layouts the takeover cannot write consistently.
    {199,
     "Fehler 199! Das Modell <N> enthält ein Visual für ein Erweiterungspaket (Soaked! oder Wild!), das nicht "
     "übernommen werden kann.",
     "Error 199! The model <N> holds a visual for an expansion pack (Soaked! or Wild!), which cannot be taken over."},
    {200,
     "Fehler 200! Das Modell <N> enthält eine Shape mit Support-Meshes ('<Name>'), die nicht übernommen werden "
     "kann.",
     "Error 200! The model <N> holds a shape with support meshes ('<Name>'), which cannot be taken over."},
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
};

#undef ORDNER_DE
#undef ORDNER_EN

}  // namespace

// Returns a view of the static table. The span stays valid for the whole run, and the table's
// entry order, including the order of the five 197 texts, is kept as written.
std::span<const shell::Meldungstext> WagenModellMeldungen() { return Tabelle; }

}  // namespace cars
