// The window's texts in German and English, and the program's decimal separator that goes with the language.
#include <cstddef>

#include "assistant/GUIfuerBahnen.h"
#include "assistant/Listen.h"

namespace assistant {

namespace {

// One control's or list item's caption in both languages; LanguageData's t picks englisch when the
// language value is 1 and deutsch for any other value.
struct Text {
  const char* deutsch;
  const char* englisch;
};

// Ride categories in the order of lstKategorie's items, because LanguageData writes item i from
// entry i. KategorieLayout returns the German text by the same index whatever the language is, so
// reordering this table changes both.
const Text Kategorien[10] = {
    {"Transportbahnen", "Transport Rides"},
    {"Sanfte Bahnen", "Gentle Rides"},
    {"Wasserbahnen", "Water Rides"},
    {"Achterbahnen Stahl", "RollerCoasters Steel"},
    {"Aufregende Fahrten", "Thrill Rides"},
    {"Andere Bahnen und Attraktionen", "Other Rides and Attractions"},
    {"Kinderbahnen", "Junior Rides"},
    {"Achterbahnen Holz", "RollerCoasters Wooden"},
    {"Achterbahnen Hängend", "RollerCoasters Suspended"},
    {"Achterbahnen Wasser", "RollerCoasters Water"},
};

// Items 5 and 10 to 15 read the same in both languages.
const Text Startarten[16] = {
    {"kontinuierlicher Kreis", "Continuous circuit"},
    {"Abschuss", "Powered Launch"},
    {"umgekehrter, geneigter Start", "Reverse inclined launch"},
    {"auf Boot", "Boating"},
    {"Rennen", "Racing"},
    {"Shuttle", "Shuttle"},
    {"Aufwärtsstart", "Upwards launch"},
    {"Freefall", "Freefall drop"},
    {"Auf und ab", "Up and down"},
    {"Minigolf", "Mini golf"},
    {"Slide", "Slide"},
    {"ReverseCableLifthill", "ReverseCableLifthill"},
    {"Water Transport", "Water Transport"},
    {"Aquarium", "Aquarium"},
    {"Multiple Powerlaunch", "Multiple Powerlaunch"},
    {"Lazy River", "Lazy River"},
};

// The about text; the line at Spendenaufruf asks for donations through the link below the text.
constexpr std::size_t Spendenaufruf = 12;
// One entry per memo line of the about page, and empty pairs give blank lines. Entry 12 is the
// donation line that Spendenaufruf names, so inserting or removing a line above it means that
// constant must move too, or the wrong line is dropped while the link is hidden.
const Text Ueber[16] = {
    {"Velmontaris Assistent v0.2", "Velmontaris Assistent v0.2"},
    {"", ""},
    {"2012 - 2013 von Orvane Falbeck", "2012 - 2013 by Orvane Falbeck"},
    {"", ""},
    {"", ""},
    {"Vielen Dank an alle, die Bahnen gebaut, getestet und Fehler gemeldet haben,",
     "Many thanks to everyone who built and tested rides and reported faults,"},
    {"und an die Gemeinschaft der RCT3-Bastler für ihr Wissen über die Dateien des Spiels.",
     "and to the RCT3 modding community for what it found out about the game's files."},
    {"", ""},
    {"Velmontaris entsteht in der Freizeit.", "Velmontaris is made in spare time."},
    {"", ""},
    {"Bitte lesen Sie die Hilfe, bevor Sie einen Fehler melden.", "Please read the help before you report a fault."},
    {"", ""},
    {"Wenn Ihnen der Assistent gefällt, können Sie die Arbeit über den Link \"Spenden\" unterstützen.",
     "If you like the assistant, you can support the work with the \"donate\" link."},
    {"Vielen Dank für jede Spende!", "Thank you for every donation!"},
    {"", ""},
    {"Viel Spaß beim Bauen Ihrer Bahnen!", "Have fun building your rides!"},
};

}  // namespace

// Switches the window's texts: 1 selects English and every other value German. The separator is
// set before anything else, then captions, rating labels, list items and the about page, and last
// the list editing gets both language and separator. FormCreate sets Label1.Visible before calling
// this, because the about page depends on it.
void TForm4::LanguageData(std::int32_t sprache) {
  const bool englisch = sprache == 1;
  // Captures only the flag, so the lambda can be used for every table below, including the local
  // caption table.
  auto t = [englisch](const Text& text) { return englisch ? text.englisch : text.deutsch; };
  // 1. The separator of every locale-dependent conversion from now on.
  zahlen_.Dezimaltrenner = englisch ? '.' : ',';

  // 2. to 4. Captions.
  struct Beschriftung {
    // Points at a control owned by the form; the table below holds these pointers only for the
    // length of this call.
    plattform::Steuerelement* element;
    Text text;
  };
  // Every control whose caption follows the language, grouped by tab page. Adding a control here
  // is all that is needed for it to switch languages, since the loop below assigns Caption for
  // each entry with no special cases.
  const Beschriftung beschriftungen[] = {
      {&ToolButton1, {"Neue Bahn beginnen", "New Ride"}},
      {&ToolButton2, {"Bahn öffnen", "Open Ride"}},
      {&ToolButton3, {"Bahn speichern...", "Save Ride (*.txt)"}},
      {&ToolButton4, {"Bahn erstellen (*.ovl)", "Create Ride (*.ovl)"}},
      {&ToolButton8, {"Assistent beenden", "Close Assistant"}},
      {&TabSheet1, {"Bahneigenschaften", "Ride properties"}},
      {&TabSheet2, {"Streckentyp + Sektionen", "Tracks + Sections"}},
      {&TabSheet3, {"Allgemeine Einstellungen", "General settings"}},
      {&TabSheet4, {"Erweiterte Einstellungen", "Advanced settings"}},
      {&TabSheet5, {"AddOn", "AddOn"}},
      {&TabSheet6, {"Statistikwerte", "Statistics"}},
      {&TabSheet7, {"Tower Rides", "Tower Rides"}},
      {&TabSheet8, {"Über", "About"}},
      {&Label51, {"Velmontaris Assistent - stellen Sie Ihre Achterbahn Seite für Seite zusammen.",
                  "Velmontaris Assistant - compose your coaster page by page."}},
      // Ride properties.
      {&GroupBox4, {"Name der Bahn", "Ride name"}},
      {&GroupBox6, {"Icon der Bahn", "Ride icon"}},
      {&GroupBox5, {"Beschreibung der Bahn", "Ride description"}},
      {&GroupBox7, {"Kategorie der Bahn", "Ride category"}},
      {&GroupBox17, {"Wagentypen", "Car types"}},
      {&Label7, {"Verfügbare Wagen (Doppelklick wählt)", "Available cars (double-click chooses)"}},
      {&Label8, {"Gewählte Wagen (Doppelklick entfernt)", "Chosen cars (double-click removes)"}},
      // Track type and sections.
      {&GroupBox8, {"Streckentyp und Sektionen mit Kosten", "Track type and sections with costs"}},
      {&Label9, {"Verfügbare Sektionen", "Available sections"}},
      {&Label10, {"Gewählte Sektionen", "Chosen sections"}},
      {&Label11, {"Kosten", "Costs"}},
      {&btnInsertTrackSections,
       {"Tracksektionen aus der Zwischenablage einfügen", "Paste tracksections out of the clipboard"}},
      {&Button1, {"Track auswählen", "Choose track"}},
      // General settings.
      {&GroupBox12, {"Allgemeine Einstellungen", "General settings"}},
      {&Label36, {"Stationstyp", "Station type"}},
      {&Label21, {"Startmöglichkeiten", "Start options"}},
      {&Label19, {"Voreingestellte Startart", "Preset start option"}},
      {&txtMinRunden, {"Runden min.", "Circuits min."}},
      {&txtMaxRunden, {"Runden max.", "Circuits max."}},
      {&GroupBox10, {"Baueinstellungen", "Build options"}},
      {&txtBauKostenHoehe, {"Baukosten pro Höhe", "Building cost per height"}},
      {&txtMaxBauHoehe, {"Maximale Bauhöhe", "Maximum building height"}},
      {&txtLichtraumProfilhoehe, {"Lichtraumprofilhöhe", "Clearance height"}},
      {&txtGeschlosseneStrecke, {"Geschlossene Strecke erforderlich", "Closed circuit required"}},
      {&txtFertigstellung, {"Strecke automatisch fertigstellen", "Complete the track automatically"}},
      {&txtWagenrotation, {"Wagen drehen sich", "Cars rotate"}},
      {&txtNurVolllast, {"Nur mit vollen Zügen fahren", "Run with full trains only"}},
      {&txtKeineKinder, {"Keine Kinder erlaubt", "No children allowed"}},
      {&txtBlockmodus, {"Blockabschnitte möglich", "Block sections possible"}},
      {&txtAmpelTestphase, {"Ampel in der Testphase", "Traffic light in the test phase"}},
      {&txtFliessendesWasser, {"Kein fließendes Wasser", "No flowing water"}},
      // Advanced settings.
      {&GroupBox13, {"Geschwindigkeiten", "Speed settings"}},
      {&Label16, {"Einheit", "Speed unit"}},
      {&txtKonstanteGeschwindigkeit, {"Konstante Geschwindigkeit", "Constant speed"}},
      {&txtRollGeschwindigkeitStation, {"Rollgeschw. Station", "Station rolling speed"}},
      {&txtMinStartgeschwindigkeit, {"Start min.", "Launch min."}},
      {&txtMaxStartgeschwindigkeit, {"Start max.", "Launch max."}},
      {&txtStdGeschwindigkeit, {"Start Standard", "Launch default"}},
      {&txtMinLiftkettenGeschwindigkeit, {"Liftkette min.", "Lift chain min."}},
      {&txtMaxLiftkettenGeschwindigkeit, {"Liftkette max.", "Lift chain max."}},
      {&txtStdLiftkettenGeschwindigkeit, {"Liftkette Standard", "Lift chain default"}},
      {&txtMinKonstanteGeschwindigkeit, {"Konstant min.", "Constant min."}},
      {&txtMaxKonstanteGeschwindigkeit, {"Konstant max.", "Constant max."}},
      {&txtStdKonstanteGeschwindigkeit, {"Konstant Standard", "Constant default"}},
      {&GroupBox2, {"Kostenfaktoren", "Cost factors"}},
      {&txtKostenVorschau, {"Kostenvorschau", "Cost preview"}},
      {&txtKostenProZug, {"Kosten pro Zug", "Cost per train"}},
      {&txtKostenProStation, {"Kosten pro Station", "Cost per station"}},
      {&txtKostenBasis, {"Betriebskosten Basis", "Running cost base"}},
      {&txtKostenProWagen, {"Kosten pro Wagen", "Cost per car"}},
      {&GroupBox16, {"Sonstige Faktoren", "Other factors"}},
      {&txtZuverlaessigkeit, {"Zuverlässigkeit", "Reliability"}},
      {&txtAttraktionsAttraktivitaet, {"Attraktivität", "Attractivity"}},
      {&txtBergAufAbEinfluss, {"Berg auf/ab Einfluss", "Hill influence"}},
      {&GroupBox29, {"Spezialwagen", "Special cars"}},
      {&lblSpezialWagenA, {"Spezialwagen A", "Special car A"}},
      {&lblSpezialWagenWartepositionA, {"Warteposition A", "Waiting position A"}},
      {&lblSpezialWagenEinhakpositionA, {"Einhakposition A", "Hitching position A"}},
      {&lblSpezialWagenB, {"Spezialwagen B", "Special car B"}},
      // AddOn.
      {&chkAddOn, {"AddOn-Werte", "AddOn values"}},
      {&Label5, {"Zusätzliche Streckentypen", "Additional track types"}},
      {&Label12, {"Gewählte Streckentypen", "Chosen track types"}},
      {&GroupBox15, {"Sonstiges", "Other"}},
      {&txtZugAnzahl, {"Anzahl Züge", "Number of trains"}},
      {&txtBahnSynconisieren, {"Stationen synchronisieren", "Synchronise stations"}},
      {&txtVorRueckFreiRotation, {"Freie Rotation vor/zurück", "Free rotation forward/back"}},
      {&txtVierAchsenRotation, {"Vierachsen-Rotation", "Four-axis rotation"}},
      {&txtVertikalInversion, {"Vertikaler Inversionswechsel", "Vertical inversion change"}},
      {&txtStreckenVerlauf, {"Fahrt zwischen Track-Splines", "Ride between track splines"}},
      {&GroupBox14, {"Wasserbahnen", "Water Rides"}},
      {&txtWasserBeschleunigung, {"Beschleunigung", "Acceleration"}},
      {&txtWasserBremsFaktor, {"Bremsfaktor", "Braking factor"}},
      {&txtKonstWasserGeschwindigkeit, {"Konstante Geschwindigkeit", "Constant speed"}},
      // Statistics.
      {&GroupBox3, {"Statistikwerte", "Statistics"}},
      {&GroupBox18, {"Basiswerte", "Base"}},
      {&GroupBox19, {"Rundenzahl", "Circuit count"}},
      {&GroupBox20, {"Wagenanzahl", "Car count"}},
      {&GroupBox21, {"Fahrtzeit", "Ride time"}},
      {&GroupBox22, {"Szenerie", "Scenery"}},
      {&GroupBox26, {"Szenerieeinfluss", "Scenery influence"}},
      {&GroupBox25, {"Fahrtlänge", "Ride length"}},
      {&GroupBox27, {"Seitliche G-Kräfte", "Horizontal G force"}},
      {&GroupBox28, {"Vertikale G-Kräfte", "Verical G force"}},
      {&GroupBox23, {"Höchstgeschwindigkeit", "Maximum speed"}},
      {&GroupBox24, {"Durchschnittsgeschwindigkeit", "Average speed"}},
      {&btnThemenfahrt, {"Default-Werte für Themenfahrten verwenden", "Apply default values for theme rides"}},
      {&btnAchterbahn, {"Default-Werte für Achterbahnen verwenden", "Apply default values for coaster rides"}},
      // Tower rides.
      {&GroupBox1, {"Tower Rides", "Tower Rides"}},
      {&lblMidSection, {"Mittelsektion A", "Middle section A"}},
      {&lblTopSection, {"Endsektion A", "Top section A"}},
      {&lblMidSectionB, {"Mittelsektion B", "Middle section B"}},
      {&lblTopSectionB, {"Endsektion B", "Top section B"}},
      {&lblTopTime, {"Dauer an der Spitze", "Time at the top"}},
      {&lblTopLength, {"Abstand an der Spitze", "Clearance at the top"}},
      // About.
      {&GroupBox11, {"Über den Assistenten", "About the assistant"}},
  };
  // Each caption is replaced outright, so calling LanguageData again with the other language fully
  // reverses the previous call.
  for (const Beschriftung& b : beschriftungen) b.element->Caption = t(b.text);
  // Every rating group gets the same three captions, so a group added to Bewertungsgruppen() is
  // labelled without a change here.
  for (const Bewertungsgruppe& g : Bewertungsgruppen()) {
    g.Err->Caption = englisch ? "Excitement" : "Erregungswert";
    g.Int->Caption = englisch ? "Intensity" : "Intensitätswert";
    g.Ueb->Caption = englisch ? "Nausea" : "Übelkeitswert";
  }
  // Stops at whichever is shorter, the list or the ten-entry table: a list with 8 items gets items
  // 0 to 7, and a list with 12 items keeps its own texts at 10 and 11.
  for (std::size_t i = 0; i < lstKategorie.Items.size() && i < 10; ++i) lstKategorie.Items[i] = t(Kategorien[i]);
  // Both start-mode lists get the same text at the same index, so their item orders must match
  // Startarten. Items 5 and 10 to 15 are skipped because they read the same in both languages.
  // Indices 0 to 9 are written without a size check, so both lists are expected to hold at least
  // ten items.
  for (std::size_t i = 0; i < 16; ++i) {
    if (i == 5 || i >= 10) continue;
    lstBahnStartArt.Items[i] = t(Startarten[i]);
    lstPreStart.Items[i] = t(Startarten[i]);
  }

  // 5. The about page.
  // The line that points to the donation link is left out while the link is hidden (no address is set).
  Memo1.Lines.clear();
  // The memo is cleared first, so a repeated call rebuilds it instead of appending to it. The loop
  // compares addresses, not text, because several entries share the same empty text and only the
  // address picks out exactly entry 12.
  for (const Text& zeile : Ueber) {
    // With the link hidden, the memo gets 15 lines instead of 16; no blank line is added in place
    // of the donation line.
    if (&zeile == &Ueber[Spendenaufruf] && !Label1.Visible) continue;
    Memo1.Lines.emplace_back(t(zeile));
  }
  // The link's caption is set even while it is hidden, so it is already correct if it is shown
  // later.
  Label1.Caption = englisch ? "donate" : "Spenden";

  // The list editing's messages and its cost check follow the language and its separator.
  abschnittswahl_.SpracheSetzen(sprache, zahlen_.Dezimaltrenner);
}

// Both return the German text whatever the language is. The index is not checked, so i must be
// below 10 here and below 16 for StartartLayout.
const char* KategorieLayout(std::size_t i) { return Kategorien[i].deutsch; }
const char* StartartLayout(std::size_t i) { return Startarten[i].deutsch; }

}  // namespace assistant
