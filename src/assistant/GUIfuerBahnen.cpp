/*
 * Builds the ride assistant window TForm4 and readies it for use. The constructor stores the main
 * form, the ride data and the number format given to it, hands the selection lists to
 * abschnittswahl_, and then calls Entwurf to create and place every control, FesteListen to fill
 * the fixed choice lists, Handler to bind events and FormCreate, in that order. Bewertungsgruppen
 * and Zahlenfelder are tables of member pointers used across steps: Entwurf lays out the
 * statistics page from the first, and Handler puts the CheckInput key filter on each box of the
 * second. MenuBauen turns a tree of menu points into the popup menu.
 */
#include "assistant/GUIfuerBahnen.h"

#include "assistant/Bilder.h"
#include "assistant/Listen.h"

namespace assistant {

TForm4::TForm4(shell::TForm1& form1, coaster::BahnDaten& bahn, plattform::Zahlenformat& zahlen)
    : Form("Form4"),
      form1_(form1),
      bahn_(bahn),
      zahlen_(zahlen),
      // A given-back entry goes in through its list's own sorted insert, so each available list keeps the one
      // order it was filled in.
      abschnittswahl_(Listen{txtWagentypen, lstSelWagen, txtStreckensektionen, lstSelSektionen,
                             lstStreckensektionskosten, lstZusatzTrackListe, SelZusatzTrackListe},
                      form1.ui(), TrackListe.Items,
                      [](plattform::ListBox& liste, const std::string& eintrag) { liste.Add(eintrag); }) {
  Caption = "Velmontaris Assistent";
  // The client area fits the tool bar (height 50), the page control at top 52 with height 450 and
  // the status label at top 504 with height 16, which ends at 520 of 523.
  ClientWidth = 748;
  ClientHeight = 523;
  ImageList1 = ToolBarBilder();
  // FormCreate comes last, so it runs with every control placed, the fixed lists filled and the
  // events bound.
  Entwurf();
  FesteListen();
  Handler();
  FormCreate();
}

// Each of the eleven rows links a statistics group box to its three edit boxes, Err, Int and Ueb,
// and the coaster criterion it stands for. The result holds pointers to members, so it is valid
// only while the form exists; the array size must match the row count, since rows left out would
// be value-initialized with null pointers that Entwurf dereferences.
std::array<Bewertungsgruppe, 11> TForm4::Bewertungsgruppen() {
  return {{{&GroupBox18, &lstBasisErr, &lstBasisInt, &lstBasisUeb, coaster::Basis},
           {&GroupBox19, &lstRundenErr, &lstRundenInt, &lstRundenUeb, coaster::Rundenanzahl},
           {&GroupBox20, &lstWagenErr, &lstWagenInt, &lstWagenUeb, coaster::Wagenanzahl},
           {&GroupBox21, &lstFahrtzeitErr, &lstFahrtzeitInt, &lstFahrtzeitUeb, coaster::Fahrtzeit},
           {&GroupBox22, &lstSzenerieErr, &lstSzenerieInt, &lstSzenerieUeb, coaster::SzenerieMax},
           {&GroupBox23, &lstHGeschwindigkeitErr, &lstHGeschwindigkeitInt, &lstHGeschwindigkeitUeb,
            coaster::Hoechstgeschw},
           {&GroupBox24, &lstDGeschwinigkeitErr, &lstDGeschwinigkeitInt, &lstDGeschwinigkeitUeb,
            coaster::Durchschnittsgeschw},
           {&GroupBox25, &lstFahrtlaengeErr, &lstFahrtlaengeInt, &lstFahrtlaengeUeb, coaster::Fahrtlaenge},
           {&GroupBox26, &lstSzenerieEinflussErr, &lstSzenerieEinflussInt, &lstSzenerieEinflussUeb,
            coaster::SzenerieEinfluss},
           {&GroupBox27, &lstSGKraefteErr, &lstSGKraefteInt, &lstSGKraefteUeb, coaster::mittlereseitlGKraft},
           {&GroupBox28, &lstVGKraefteErr, &lstVGKraefteInt, &lstVGKraefteUeb, coaster::mittlerevertGKraft}}};
}

// Lists every box that gets the CheckInput key filter in Handler, counts and lbl-named boxes
// included; a fresh vector is built on each call.
std::vector<plattform::Edit*> TForm4::Zahlenfelder() {
  return {&txtMinRunden, &txtMaxRunden, &txtBauKostenHoehe, &txtMaxBauHoehe, &txtLichtraumProfilhoehe,
          &txtRollGeschwindigkeitStation, &txtMinStartgeschwindigkeit, &txtMaxStartgeschwindigkeit,
          &txtStdGeschwindigkeit, &txtMinLiftkettenGeschwindigkeit, &txtMaxLiftkettenGeschwindigkeit,
          &txtStdLiftkettenGeschwindigkeit, &txtMinKonstanteGeschwindigkeit, &txtMaxKonstanteGeschwindigkeit,
          &txtStdKonstanteGeschwindigkeit, &txtKostenVorschau, &txtKostenBasis, &txtKostenProZug,
          &txtKostenProWagen, &txtKostenProStation, &txtZuverlaessigkeit, &txtAttraktionsAttraktivitaet,
          &txtBergAufAbEinfluss, &lblSpezialWagenWartepositionA, &lblSpezialWagenEinhakpositionA, &txtZugAnzahl,
          &lblTopTime, &lblTopLength};
}

// Creates and places every control. Each Anlegen call takes the control, its parent (nullptr puts
// it straight on the form), then left, top, width, height and caption, so positions are relative
// to the parent.
void TForm4::Entwurf() {
  FontName = "Arial";
  // Tool bar: five actions with separators; captions under 24 x 24 images.
  Anlegen(ToolBar1, nullptr, 0, 0, 748, 50, "");
  ToolBar1.Images = &ImageList1;
  struct Knopf {
    plattform::ToolButton& knopf;
    int bild;
    bool trenner;
    int breite;
  };
  // Separators carry image -1 and width 8 between the five action buttons.
  const Knopf knoepfe[] = {{ToolButton1, 1, false, 130}, {ToolButton5, -1, true, 8},  {ToolButton2, 5, false, 100},
                           {ToolButton6, -1, true, 8},   {ToolButton3, 2, false, 120}, {ToolButton7, -1, true, 8},
                           {ToolButton4, 0, false, 140}, {ToolButton9, -1, true, 8},  {ToolButton8, 8, false, 120}};
  int links = 0;
  // Buttons are placed left to right by adding up widths: ToolButton1 at 0, the first separator at
  // 130, ToolButton2 at 138, and so on until ToolButton8 starts at 522 and ends at 642.
  for (const Knopf& k : knoepfe) {
    Anlegen(k.knopf, &ToolBar1, links, 2, k.breite, 46, "");
    k.knopf.ImageIndex = k.bild;
    k.knopf.Trenner = k.trenner;
    links += k.breite;
  }

  Anlegen(PageControl1, nullptr, 0, 52, 748, 450, "");
  PageControl1.MultiLine = true;
  plattform::TabSheet* seiten[] = {&TabSheet1, &TabSheet2, &TabSheet3, &TabSheet4,
                                   &TabSheet5, &TabSheet6, &TabSheet7, &TabSheet8};
  // Sheets are added in array order, which sets the tab order from TabSheet1 to TabSheet8.
  for (plattform::TabSheet* seite : seiten) {
    Registrieren(*seite);
    PageControl1.SeiteHinzufuegen(*seite);
  }
  Anlegen(Label51, nullptr, 8, 504, 732, 16, "");

  // Ride properties.
  Anlegen(GroupBox4, &TabSheet1, 8, 8, 360, 50, "Bahnname");
  Anlegen(txtBahnName, &GroupBox4, 10, 20, 340, 22, "");
  Anlegen(GroupBox6, &TabSheet1, 376, 8, 352, 50, "Icon");
  Anlegen(lstIcons, &GroupBox6, 10, 20, 332, 22, "");
  // With Sorted set, each Add made later in FesteListen goes in at its sorted place, as with
  // txtWagentypen and txtStreckensektionen below.
  lstIcons.Sorted = plattform::Sortierung::OhneGrossKlein;
  Anlegen(GroupBox5, &TabSheet1, 8, 64, 360, 50, "Beschreibung");
  Anlegen(txtBahnBeschreibung, &GroupBox5, 10, 20, 340, 22, "");
  Anlegen(GroupBox7, &TabSheet1, 376, 64, 352, 50, "Kategorie");
  Anlegen(lstKategorie, &GroupBox7, 10, 20, 332, 22, "");
  Anlegen(GroupBox17, &TabSheet1, 8, 120, 720, 290, "Wagentypen");
  Anlegen(Label7, &GroupBox17, 10, 18, 340, 16, "");
  Anlegen(txtWagentypen, &GroupBox17, 10, 36, 340, 244, "");
  txtWagentypen.Sorted = plattform::Sortierung::OhneGrossKlein;
  Anlegen(Label8, &GroupBox17, 370, 18, 340, 16, "");
  Anlegen(lstSelWagen, &GroupBox17, 370, 36, 340, 244, "");

  // Track type and sections.
  Anlegen(GroupBox8, &TabSheet2, 8, 8, 720, 402, "");
  Anlegen(lstStreckentypen, &GroupBox8, 10, 36, 130, 320, "");
  Anlegen(Label9, &GroupBox8, 150, 18, 200, 16, "");
  Anlegen(txtStreckensektionen, &GroupBox8, 150, 36, 220, 320, "");
  txtStreckensektionen.Sorted = plattform::Sortierung::OhneGrossKlein;
  Anlegen(Label10, &GroupBox8, 380, 18, 200, 16, "");
  Anlegen(lstSelSektionen, &GroupBox8, 380, 36, 220, 320, "");
  Anlegen(Label11, &GroupBox8, 610, 18, 100, 16, "");
  Anlegen(lstStreckensektionskosten, &GroupBox8, 610, 36, 100, 320, "");
  Anlegen(btnInsertTrackSections, &GroupBox8, 150, 364, 300, 28, "");
  Anlegen(Button1, &GroupBox8, 10, 364, 130, 28, "");
  // TrackListe stays hidden; it only holds the game's track entries that FesteListen loads and
  // whose Items the constructor hands to abschnittswahl_.
  Anlegen(TrackListe, &TabSheet2, 0, 0, 10, 10, "");
  TrackListe.Visible = false;
  PopupMenu1.Alignment = plattform::PopupAusrichtung::Mitte;

  // General settings.
  Anlegen(GroupBox12, &TabSheet3, 8, 8, 420, 402, "");
  Anlegen(Label36, &GroupBox12, 10, 18, 190, 16, "");
  Anlegen(lstStationstyp, &GroupBox12, 10, 36, 190, 300, "");
  // Several station types may be chosen at once; ErrorAnalyse counts them with SelCount.
  lstStationstyp.MultiSelect = true;
  Anlegen(Label21, &GroupBox12, 210, 18, 200, 16, "");
  Anlegen(lstBahnStartArt, &GroupBox12, 210, 36, 200, 160, "");
  Anlegen(Label19, &GroupBox12, 210, 200, 200, 16, "");
  Anlegen(lstPreStart, &GroupBox12, 210, 218, 200, 160, "");
  Anlegen(txtMinRunden, &GroupBox12, 10, 358, 90, 22, "");
  Anlegen(txtMaxRunden, &GroupBox12, 110, 358, 90, 22, "");
  Anlegen(GroupBox10, &TabSheet3, 436, 8, 292, 402, "");
  Anlegen(txtBauKostenHoehe, &GroupBox10, 10, 36, 130, 22, "");
  Anlegen(txtMaxBauHoehe, &GroupBox10, 150, 36, 130, 22, "");
  Anlegen(txtLichtraumProfilhoehe, &GroupBox10, 10, 84, 130, 22, "");
  plattform::CheckBox* optionen[] = {&txtGeschlosseneStrecke, &txtFertigstellung, &txtWagenrotation,
                                     &txtNurVolllast,         &txtKeineKinder,    &txtBlockmodus,
                                     &txtAmpelTestphase,      &txtFliessendesWasser};
  int oben = 120;
  // The eight options stack 26 apart, so the last one sits at top 302.
  for (plattform::CheckBox* box : optionen) {
    Anlegen(*box, &GroupBox10, 10, oben, 272, 20, "");
    oben += 26;
  }
  // Hidden controls that carry values of an opened file.
  Anlegen(txtNurWasser, &GroupBox10, 0, 0, 10, 10, "Bahn nur auf Wasser baubar");
  Anlegen(txtAbrissMoeglichkeit, &GroupBox10, 0, 0, 10, 10, "Bahn kann immer abgerissen werden");
  Anlegen(txtAnimFahrtEnde, &GroupBox10, 0, 0, 10, 10, "Animation vor Fahrtende beenden");
  Anlegen(txtAlleModi, &GroupBox10, 0, 0, 10, 10, "Alle Betriebsmodi anzeigen");
  Anlegen(txtHoeheUeberGleis, &GroupBox10, 0, 0, 10, 10, "");
  for (plattform::Steuerelement* verborgen : std::initializer_list<plattform::Steuerelement*>{
           &txtNurWasser, &txtAbrissMoeglichkeit, &txtAnimFahrtEnde, &txtAlleModi, &txtHoeheUeberGleis}) {
    verborgen->Visible = false;
  }
  // txtAbrissMoeglichkeit starts checked even though it is hidden.
  txtAbrissMoeglichkeit.SetChecked(true);

  // Advanced settings.
  Anlegen(GroupBox13, &TabSheet4, 8, 8, 360, 402, "");
  Anlegen(Label16, &GroupBox13, 10, 20, 110, 16, "");
  Anlegen(lstGeschwindigkeitsEinheit, &GroupBox13, 120, 16, 150, 22, "");
  plattform::LabeledEdit* geschwindigkeiten[] = {
      &txtRollGeschwindigkeitStation,   &txtMinStartgeschwindigkeit,      &txtMaxStartgeschwindigkeit,
      &txtStdGeschwindigkeit,           &txtMinLiftkettenGeschwindigkeit, &txtMaxLiftkettenGeschwindigkeit,
      &txtStdLiftkettenGeschwindigkeit, &txtMinKonstanteGeschwindigkeit,  &txtMaxKonstanteGeschwindigkeit,
      &txtStdKonstanteGeschwindigkeit};
  // The first speed box gets its own row; the other nine fill a three-by-three grid.
  Anlegen(*geschwindigkeiten[0], &GroupBox13, 10, 64, 160, 22, "");
  for (int i = 1; i < 10; ++i) {
    // For i = 7, zeile is 2 and spalte 0, giving left 10 and top 112 + 96 + 36 = 244; the extra 36
    // in the third row leaves room for txtKonstanteGeschwindigkeit at top 204.
    const int zeile = (i - 1) / 3, spalte = (i - 1) % 3;
    Anlegen(*geschwindigkeiten[i], &GroupBox13, 10 + spalte * 115, 112 + zeile * 48 + (zeile == 2 ? 36 : 0), 105,
            22, "");
  }
  Anlegen(txtKonstanteGeschwindigkeit, &GroupBox13, 10, 204, 300, 20, "");
  for (plattform::Edit* verborgen : {&txtKettenSchrittweite, &txtLiftkettenEinrastung, &txtStartSchrittweite,
                                     &txtKonstanteGeschwindigkeitSchrittweite}) {
    Anlegen(*verborgen, &GroupBox13, 0, 0, 10, 10, "");
    verborgen->Visible = false;
  }
  Anlegen(GroupBox2, &TabSheet4, 376, 8, 352, 150, "");
  plattform::LabeledEdit* kosten[] = {&txtKostenVorschau, &txtKostenProZug, &txtKostenProStation, &txtKostenBasis,
                                      &txtKostenProWagen};
  // Three cost boxes per row: i = 4 gives column 1, row 1, so txtKostenProWagen sits at left 122,
  // top 86.
  for (int i = 0; i < 5; ++i) Anlegen(*kosten[i], &GroupBox2, 10 + (i % 3) * 112, 36 + (i / 3) * 50, 100, 22, "");
  Anlegen(GroupBox16, &TabSheet4, 376, 164, 352, 90, "");
  Anlegen(txtZuverlaessigkeit, &GroupBox16, 10, 36, 100, 22, "");
  Anlegen(txtAttraktionsAttraktivitaet, &GroupBox16, 122, 36, 100, 22, "");
  Anlegen(txtBergAufAbEinfluss, &GroupBox16, 234, 36, 100, 22, "");
  Anlegen(GroupBox29, &TabSheet4, 376, 260, 352, 150, "");
  Anlegen(lblSpezialWagenA, &GroupBox29, 10, 36, 160, 22, "");
  Anlegen(lblSpezialWagenB, &GroupBox29, 180, 36, 160, 22, "");
  Anlegen(lblSpezialWagenWartepositionA, &GroupBox29, 10, 96, 160, 22, "");
  Anlegen(lblSpezialWagenEinhakpositionA, &GroupBox29, 180, 96, 160, 22, "");

  // AddOn.
  Anlegen(chkAddOn, &TabSheet5, 8, 8, 300, 20, "");
  Anlegen(Label5, &TabSheet5, 8, 34, 170, 16, "");
  Anlegen(lstZusatzTrackListe, &TabSheet5, 8, 52, 170, 356, "");
  // Unlike the other sorted lists, lstZusatzTrackListe uses Sortierung::Text.
  lstZusatzTrackListe.Sorted = plattform::Sortierung::Text;
  Anlegen(Label12, &TabSheet5, 186, 34, 170, 16, "");
  Anlegen(SelZusatzTrackListe, &TabSheet5, 186, 52, 170, 356, "");
  Anlegen(GroupBox15, &TabSheet5, 364, 8, 364, 220, "");
  Anlegen(txtZugAnzahl, &GroupBox15, 10, 36, 100, 22, "");
  // oben is reused here: the five ride options start at 70 and step by 28, the last at 182.
  oben = 70;
  for (plattform::CheckBox* box : {&txtBahnSynconisieren, &txtVorRueckFreiRotation, &txtVierAchsenRotation,
                                   &txtVertikalInversion, &txtStreckenVerlauf}) {
    Anlegen(*box, &GroupBox15, 10, oben, 344, 20, "");
    oben += 28;
  }
  Anlegen(GroupBox14, &TabSheet5, 364, 236, 364, 172, "");
  Anlegen(txtWasserBeschleunigung, &GroupBox14, 10, 36, 160, 22, "");
  Anlegen(txtWasserBremsFaktor, &GroupBox14, 190, 36, 160, 22, "");
  Anlegen(txtKonstWasserGeschwindigkeit, &GroupBox14, 10, 96, 160, 22, "");

  // Statistics: eleven criteria in three columns.
  Anlegen(GroupBox3, &TabSheet6, 8, 0, 720, 372, "");
  int nummer = 0;
  for (const Bewertungsgruppe& g : Bewertungsgruppen()) {
    // Three group boxes per row over four rows; nummer 10 gives column 1, row 3, so left 244 and
    // top 280, ending at 364 inside GroupBox3's height of 372.
    const int spalte = nummer % 3, zeile = nummer / 3;
    Anlegen(*g.Box, &GroupBox3, 8 + spalte * 236, 16 + zeile * 88, 228, 84, "");
    Anlegen(*g.Err, g.Box, 6, 36, 68, 22, "");
    Anlegen(*g.Int, g.Box, 80, 36, 68, 22, "");
    Anlegen(*g.Ueb, g.Box, 154, 36, 68, 22, "");
    ++nummer;
  }
  Anlegen(btnThemenfahrt, &TabSheet6, 8, 378, 348, 28, "");
  Anlegen(btnAchterbahn, &TabSheet6, 364, 378, 348, 28, "");

  // Tower rides.
  Anlegen(GroupBox1, &TabSheet7, 8, 8, 720, 200, "");
  Anlegen(lblMidSection, &GroupBox1, 10, 36, 220, 22, "");
  Anlegen(lblTopSection, &GroupBox1, 240, 36, 220, 22, "");
  Anlegen(lblMidSectionB, &GroupBox1, 10, 96, 220, 22, "");
  Anlegen(lblTopSectionB, &GroupBox1, 240, 96, 220, 22, "");
  Anlegen(lblTopTime, &GroupBox1, 470, 36, 220, 22, "");
  Anlegen(lblTopLength, &GroupBox1, 470, 96, 220, 22, "");

  // About.
  Anlegen(GroupBox11, &TabSheet8, 8, 8, 720, 402, "");
  Anlegen(Memo1, &GroupBox11, 10, 20, 700, 340, "");
  Memo1.ReadOnly = true;
  Anlegen(Label1, &GroupBox11, 10, 370, 200, 18, "");
  Label1.Farbe = 0x0000FF;
}

// Fills the fixed choice lists; lists whose Sorted was set in Entwurf take their entries in sorted
// order, the others in the order given.
void TForm4::FesteListen() {
  for (const std::string& icon : Icons()) lstIcons.Add(icon);
  for (std::size_t i = 0; i < 10; ++i) lstKategorie.Add(KategorieLayout(i));
  for (const std::string& wagen : Wagentypen()) txtWagentypen.Add(wagen);
  // Items are replaced as a whole rather than added one by one, so TrackListe keeps the order
  // Eintraege returns.
  TrackListe.Items = TrackListe::Spiel().Eintraege();
  for (const std::string& sektion : TrackListe::Spiel().VerschiedeneSektionen()) txtStreckensektionen.Add(sektion);
  MenuBauen(PopupMenu1.Items, PopupMenu1Punkte());
  for (const std::string& typ : Streckentypen()) {
    // lstStreckentypen is filled through push_back and keeps the order of Streckentypen, while
    // lstZusatzTrackListe takes the same names through Add.
    lstStreckentypen.Items.push_back(typ);
    lstZusatzTrackListe.Add(typ);
  }
  for (const std::string& station : Stationstypen()) lstStationstyp.Add(station);
  // The same sixteen start modes go into both lists, so an index means the same mode in each.
  for (std::size_t i = 0; i < 16; ++i) {
    lstBahnStartArt.Add(StartartLayout(i));
    lstPreStart.Add(StartartLayout(i));
  }
  // The units are added in this order, so item index 0 is SI, 1 metric and 2 English.
  lstGeschwindigkeitsEinheit.Add("SI (m/s)");
  lstGeschwindigkeitsEinheit.Add("Metrisch (km/h)");
  lstGeschwindigkeitsEinheit.Add("Englisch (mph)");
}

// Binds each control event to its member handler; the lambdas capture this, so they call into this
// form.
void TForm4::Handler() {
  ToolButton1.OnClick = [this] { ToolButton1Click(); };
  ToolButton2.OnClick = [this] { ToolButton2Click(); };
  ToolButton3.OnClick = [this] { ToolButton3Click(); };
  ToolButton4.OnClick = [this] { ToolButton4Click(); };
  ToolButton8.OnClick = [this] { ToolButton8Click(); };
  Label1.OnClick = [this] { Label1Click(); };
  btnAchterbahn.OnClick = [this] { btnAchterbahnClick(); };
  btnThemenfahrt.OnClick = [this] { btnThemenfahrtClick(); };
  chkAddOn.OnClick = [this] { chkAddOnClick(); };
  Button1.OnClick = [this] { Button1Click(); };
  btnInsertTrackSections.OnClick = [this] { btnInsertTrackSectionsClick(); };
  txtWagentypen.OnDblClick = [this] { txtWagentypenDblClick(); };
  lstSelWagen.OnDblClick = [this] { lstSelWagenDblClick(); };
  lstSelWagen.OnMouseUp = [this](plattform::Maustaste taste) { lstSelWagenMouseUp(taste); };
  txtStreckensektionen.OnDblClick = [this] { txtStreckensektionenDblClick(); };
  lstSelSektionen.OnDblClick = [this] { lstSelSektionenDblClick(); };
  lstSelSektionen.OnMouseUp = [this](plattform::Maustaste taste) { lstSelSektionenMouseUp(taste); };
  lstSelSektionen.OnClick = [this] { lstSelSektionenClick(); };
  lstStreckensektionskosten.OnClick = [this] { lstStreckensektionskostenClick(); };
  lstStreckensektionskosten.OnDblClick = [this] { lstStreckensektionskostenDblClick(); };
  lstZusatzTrackListe.OnDblClick = [this] { lstZusatzTrackListeDblClick(); };
  SelZusatzTrackListe.OnDblClick = [this] { SelZusatzTrackListeDblClick(); };
  SelZusatzTrackListe.OnMouseUp = [this](plattform::Maustaste taste) { SelZusatzTrackListeMouseUp(taste); };
  lstPreStart.OnClickCheck = [this] { lstPreStartClickCheck(); };
  lstPreStart.OnMouseUp = [this](plattform::Maustaste taste) { lstPreStartMouseUp(taste); };
  lstBahnStartArt.OnMouseUp = [this](plattform::Maustaste taste) { lstBahnStartArtMouseUp(taste); };
  // Each lambda also captures its own box, so CheckInput works on the box that received the key; a
  // false result clears the key.
  for (plattform::Edit* box : Zahlenfelder()) {
    box->OnKeyPress = [this, box](char& taste) {
      if (!CheckInput(*box, taste)) taste = '\0';
    };
  }
}

// Adds each point to ziel and recurses into its Untermenue with the new item as parent, building
// the tree depth first; a point with an empty Untermenue ends the recursion there.
void TForm4::MenuBauen(plattform::MenuItem& ziel, const std::vector<MenuPunkt>& punkte) {
  for (const MenuPunkt& punkt : punkte) {
    plattform::MenuItem& item = ziel.Add(punkt.Name, punkt.Caption);
    // A leaf chooses its block; a submenu opens its items; the two items without caption do nothing.
    if (punkt.IstBlatt()) item.OnClick = [this, first = punkt.First, end = punkt.End] { SelectTrackSection(first, end); };
    MenuBauen(item, punkt.Untermenue);
  }
}

}  // namespace assistant
