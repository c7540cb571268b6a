// The window, its texts in both languages, the defaults of a new ride and the reset of the lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AssistentTesthilfe.h"
#include "assistant/TrackListe.h"

namespace {

using assistenttest::Assistent;

// How many entries equal `name` when letter case is ignored.
long Varianten(const std::vector<std::string>& liste, const std::string& name) {
  // std::count_if returns the iterator difference type, so this is a long; the tests compare it
  // with small literals such as 1 and 2 to tell whether a name exists in one or in two case
  // variants.
  return std::count_if(liste.begin(), liste.end(),
                       [&name](const std::string& e) { return plattform::GleichOhneGrossKlein(e, name); });
}

// Passes when every neighbouring pair compares at most 0 under the case-blind ordering, so empty
// and one-entry lists always pass. ASSERT_LE returns only from this helper on the first bad pair,
// and the calling test runs on; the streamed index names that pair.
void SortiertOhneGrossKlein(const std::vector<std::string>& liste) {
  for (std::size_t i = 1; i < liste.size(); ++i) {
    ASSERT_LE(plattform::ItemVergleich(plattform::Sortierung::OhneGrossKlein, liste[i - 1], liste[i]), 0) << i;
  }
}

// Collects the page captions in the order Seiten yields them, so a whole tab row can be checked
// against one vector.
std::vector<std::string> Tabs(const assistant::TForm4& f) {
  std::vector<std::string> tabs;
  for (const plattform::TabSheet* seite : f.PageControl1.Seiten()) tabs.push_back(seite->Caption);
  return tabs;
}

// Each language index builds its own assistant: 0 gives the German texts and a comma as decimal
// separator, 1 the English texts and a point. The checks after the branch hold in both runs, so
// they show which texts are not translated.
TEST(AssistentFenster, FrameToolBarAndPagesInBothLanguages) {
  for (int sprache : {0, 1}) {
    Assistent a(sprache);
    assistant::TForm4& f = *a.form4;
    EXPECT_EQ(f.Caption, "Velmontaris Assistent");
    EXPECT_EQ(f.ClientWidth, 748);
    EXPECT_EQ(f.ClientHeight, 523);
    EXPECT_EQ(f.PageControl1.ActivePage(), &f.TabSheet1);
    EXPECT_TRUE(f.PageControl1.MultiLine);
    if (sprache == 0) {
      EXPECT_EQ(Tabs(f), (std::vector<std::string>{"Bahneigenschaften", "Streckentyp + Sektionen",
                                                   "Allgemeine Einstellungen", "Erweiterte Einstellungen", "AddOn",
                                                   "Statistikwerte", "Tower Rides", "Über"}));
      EXPECT_EQ(f.ToolButton2.Caption, "Bahn öffnen");
      EXPECT_EQ(f.lstKategorie.Items[1], "Sanfte Bahnen");
      EXPECT_EQ(f.lstBahnStartArt.Items[6], "Aufwärtsstart");
      EXPECT_EQ(f.lstSGKraefteErr.Caption, "Erregungswert");
      EXPECT_EQ(f.Label1.Caption, "Spenden");
      // The default test below relies on this separator: a three-decimal value reads "16,000" here
      // and "16.000" in the other language.
      EXPECT_EQ(f.Dezimaltrenner(), ',');
    } else {
      EXPECT_EQ(Tabs(f), (std::vector<std::string>{"Ride properties", "Tracks + Sections", "General settings",
                                                   "Advanced settings", "AddOn", "Statistics", "Tower Rides",
                                                   "About"}));
      EXPECT_EQ(f.ToolButton2.Caption, "Open Ride");
      EXPECT_EQ(f.lstKategorie.Items[9], "RollerCoasters Water");
      EXPECT_EQ(f.lstBahnStartArt.Items[1], "Powered Launch");
      EXPECT_EQ(f.lstPreStart.Items[0], "Continuous circuit");
      EXPECT_EQ(f.GroupBox28.Caption, "Verical G force");
      EXPECT_EQ(f.Dezimaltrenner(), '.');
    }
    // Fixed items keep their text in both languages.
    EXPECT_EQ(f.lstBahnStartArt.Items[5], "Shuttle");
    EXPECT_EQ(f.lstPreStart.Items[15], "Lazy River");
    EXPECT_EQ(f.lstGeschwindigkeitsEinheit.Items,
              (std::vector<std::string>{"SI (m/s)", "Metrisch (km/h)", "Englisch (mph)"}));
    // The item counts do not depend on the language, so a translation can change texts but not add
    // or drop entries.
    EXPECT_EQ(f.lstKategorie.Items.size(), 10U);
    EXPECT_EQ(f.lstBahnStartArt.Items.size(), 16U);
    // The about page, the version line first; no donation address, so no link, and no line that points to it.
    ASSERT_EQ(f.Memo1.Lines.size(), 15U);
    EXPECT_EQ(f.Memo1.Lines[0], "Velmontaris Assistent v0.2");
    EXPECT_TRUE(f.Memo1.Lines[1].empty());
    EXPECT_TRUE(f.Memo1.ReadOnly);
    EXPECT_FALSE(f.Label1.Visible);
    EXPECT_EQ(f.Label1.Farbe, 0x0000FFU);
  }
}

// The about text asks for a donation through the link only while the link is shown.
TEST(AssistentFenster, TheAboutTextNamesTheDonationLinkOnlyWhenItIsShown) {
  // Holds one language's expected lines: the call to use the donation link and the thank-you line
  // that ends the about text.
  struct Fall {
    int sprache;
    const char* aufruf;
    const char* dank;
  };
  const Fall faelle[] = {
      {0, "Wenn Ihnen der Assistent gefällt, können Sie die Arbeit über den Link \"Spenden\" unterstützen.",
       "Vielen Dank für jede Spende!"},
      {1, "If you like the assistant, you can support the work with the \"donate\" link.",
       "Thank you for every donation!"}};
  for (const Fall& fall : faelle) {
    Assistent a(fall.sprache);
    assistant::TForm4& f = *a.form4;
    // The lines are copied before the address is set, so that the second FormCreate cannot change
    // this baseline.
    const std::vector<std::string> ohneLink = f.Memo1.Lines;
    ASSERT_FALSE(f.Label1.Visible);
    EXPECT_EQ(std::count(ohneLink.begin(), ohneLink.end(), fall.aufruf), 0) << fall.sprache;
    ASSERT_EQ(ohneLink.size(), 15U);
    EXPECT_EQ(ohneLink[11], "");
    EXPECT_EQ(ohneLink[12], fall.dank);

    // FormCreate is run again after the address is set, so that the window builds its about text
    // and label state with the address present.
    f.Spendenadresse = "https://example.org/spenden";
    f.FormCreate();
    ASSERT_TRUE(f.Label1.Visible);
    ASSERT_EQ(f.Memo1.Lines.size(), 16U) << fall.sprache;
    EXPECT_EQ(f.Memo1.Lines[12], fall.aufruf);
    // Every other line as without the link, in its place.
    std::vector<std::string> ohneAufruf = f.Memo1.Lines;
    ohneAufruf.erase(ohneAufruf.begin() + 12);
    EXPECT_EQ(ohneAufruf, ohneLink);
  }
}

// Buttons alternate with separators; each separator has ImageIndex -1 and an empty caption.
TEST(AssistentFenster, ToolBarButtonsSeparatorsAndImages) {
  Assistent a;
  assistant::TForm4& f = *a.form4;
  struct Knopf {
    const plattform::ToolButton* knopf;
    int bild;
    bool trenner;
    const char* caption;
  };
  const Knopf erwartet[] = {{&f.ToolButton1, 1, false, "Neue Bahn beginnen"}, {&f.ToolButton5, -1, true, ""},
                            {&f.ToolButton2, 5, false, "Bahn öffnen"},         {&f.ToolButton6, -1, true, ""},
                            {&f.ToolButton3, 2, false, "Bahn speichern..."},    {&f.ToolButton7, -1, true, ""},
                            {&f.ToolButton4, 0, false, "Bahn erstellen (*.ovl)"}, {&f.ToolButton9, -1, true, ""},
                            {&f.ToolButton8, 8, false, "Assistent beenden"}};
  // Starting at -1 lets the first Left of 0 or more pass the check; after that each entry must lie
  // strictly right of the one before, so the array order is the left-to-right order on the bar.
  int links = -1;
  for (const Knopf& k : erwartet) {
    EXPECT_EQ(k.knopf->Parent, &f.ToolBar1);
    EXPECT_EQ(k.knopf->ImageIndex, k.bild) << k.knopf->Name();
    EXPECT_EQ(k.knopf->Trenner, k.trenner) << k.knopf->Name();
    EXPECT_EQ(k.knopf->Caption, k.caption);
    EXPECT_GT(k.knopf->Left, links);
    links = k.knopf->Left;
    // Separators are only checked for their width of 8 and buttons only for their height of 46.
    if (k.trenner) {
      EXPECT_EQ(k.knopf->Width, 8);
    } else {
      EXPECT_EQ(k.knopf->Height, 46);
    }
  }
  ASSERT_EQ(f.ToolBar1.Images, &f.ImageList1);
  // The highest image index the buttons use is 8, so the list needs at least nine images.
  ASSERT_GE(f.ImageList1.Bilder.size(), 9U);
  for (int index : {0, 1, 2, 5, 8}) {
    const plattform::Bild& bild = f.ImageList1.Bilder[static_cast<std::size_t>(index)];
    EXPECT_EQ(bild.Breite, 24);
    EXPECT_EQ(bild.Hoehe, 24);
    // 24 × 24 = 576, one 32-bit value per pixel.
    ASSERT_EQ(bild.Pixel.size(), 576U);
    int gemalt = 0;
    // Counts the pixels whose top byte is non-zero; an image with 40 or fewer of them fails as
    // nearly empty.
    for (std::uint32_t p : bild.Pixel) gemalt += (p >> 24) != 0 ? 1 : 0;
    EXPECT_GT(gemalt, 40) << "image " << index << " is nearly empty";
  }
  // Two different buttons must not show the same picture.
  EXPECT_NE(f.ImageList1.Bilder[1].Pixel, f.ImageList1.Bilder[2].Pixel);
}

TEST(AssistentFenster, FixedListsHoldTheirEntries) {
  Assistent a;
  assistant::TForm4& f = *a.form4;
  EXPECT_EQ(f.lstIcons.Items.size(), 119U);
  EXPECT_EQ(f.lstStationstyp.Items.size(), 19U);
  EXPECT_EQ(f.lstStreckentypen.Items.size(), 75U);
  EXPECT_EQ(f.lstZusatzTrackListe.Items.size(), 75U);
  // 158 cars, one of them chosen by the new ride.
  EXPECT_EQ(f.txtWagentypen.Items.size() + f.lstSelWagen.Items.size(), 158U);
  EXPECT_EQ(f.lstStreckentypen.Items.front(), "Track1");
  EXPECT_EQ(f.lstStreckentypen.Items[36], "Track59");
  EXPECT_EQ(f.lstStreckentypen.Items[38], "Track9_CT");
  EXPECT_EQ(f.lstStreckentypen.Items[40], "TrackBased01");
  EXPECT_EQ(f.lstStreckentypen.Items.back(), "TrackBased41");
  // The extra track types in plain text order, the cars and icons without regard to case.
  EXPECT_EQ(f.lstZusatzTrackListe.Items[0], "Track1");
  // Plain text order compares character by character, so "Track10" comes right after "Track1" and
  // before "Track2".
  EXPECT_EQ(f.lstZusatzTrackListe.Items[1], "Track10");
  EXPECT_EQ(f.txtWagentypen.Items[0], "6PWoodenRCReversed");
  // Unlike the extra track types, the cars are sorted without regard to letter case.
  for (std::size_t i = 1; i < f.txtWagentypen.Items.size(); ++i) {
    EXPECT_LE(plattform::ItemVergleich(plattform::Sortierung::OhneGrossKlein, f.txtWagentypen.Items[i - 1],
                                       f.txtWagentypen.Items[i]),
              0);
  }
  EXPECT_EQ(f.lstIcons.Items[67], "QBV");
  EXPECT_EQ(f.lstStationstyp.Items[12], "Standard");
  // The hidden table holds every block; the available sections are its distinct names, sorted without regard
  // to case, less the one variant of each default section that the new ride chose.
  EXPECT_FALSE(f.TrackListe.Visible);
  // The hidden table is filled from TrackListe::Spiel(), and the later section checks count
  // against that same source.
  EXPECT_EQ(f.TrackListe.Items, assistant::TrackListe::Spiel().Eintraege());
  const std::vector<std::string> alle = assistant::TrackListe::Spiel().VerschiedeneSektionen();
  ASSERT_EQ(alle.size(), 1504U);  // the names of the embedded table (see its note)
  // Each default section name appears in the table in two spellings that differ only in case.
  EXPECT_EQ(Varianten(alle, "stationmiddle"), 2);
  EXPECT_EQ(Varianten(alle, "straight"), 2);
  // 1504 distinct names less the two defaults the new ride chose gives 1502 available.
  EXPECT_EQ(f.txtStreckensektionen.Items.size(), 1502U);
  SortiertOhneGrossKlein(f.txtStreckensektionen.Items);
  std::vector<std::string> zusammen = f.txtStreckensektionen.Items;
  // Both lists are lowercased before sorting, so adding either spelling of each default is enough;
  // available plus chosen must then equal the table's names as a multiset.
  zusammen.insert(zusammen.end(), {"StationMiddle", "Straight"});
  std::vector<std::string> erwartet = alle;
  for (std::vector<std::string>* liste : {&zusammen, &erwartet}) {
    for (std::string& name : *liste) std::transform(name.begin(), name.end(), name.begin(), ::tolower);
    std::sort(liste->begin(), liste->end());
  }
  EXPECT_EQ(zusammen, erwartet);
  EXPECT_EQ(Varianten(f.txtStreckensektionen.Items, "stationmiddle"), 1);
  EXPECT_EQ(Varianten(f.txtStreckensektionen.Items, "straight"), 1);
}

// Pairs an edit box with its expected text in each language; the two texts are the same wherever
// the value has no decimal separator.
struct Vorgabe {
  const plattform::Edit* box;
  const char* deutsch;
  const char* englisch;
};

TEST(AssistentFenster, NewRideDefaultsInBothLanguages) {
  for (int sprache : {0, 1}) {
    Assistent a(sprache);
    assistant::TForm4& f = *a.form4;
    // Values with decimals follow the separator checked in the first test, for example "8,000"
    // against "8.000".
    const Vorgabe vorgaben[] = {
        {&f.txtBahnName, "Mein QBV", "Mein QBV"},
        {&f.txtBahnBeschreibung, "Mein eigener QBV", "Mein eigener QBV"},
        {&f.txtMinRunden, "1", "1"},
        {&f.txtMaxRunden, "10", "10"},
        {&f.txtBauKostenHoehe, "16,000", "16.000"},
        {&f.txtMaxBauHoehe, "100", "100"},
        {&f.txtLichtraumProfilhoehe, "1,900", "1.900"},
        {&f.txtHoeheUeberGleis, "0", "0"},
        {&f.txtRollGeschwindigkeitStation, "8,000", "8.000"},
        {&f.txtMinStartgeschwindigkeit, "3,000", "3.000"},
        {&f.txtMaxStartgeschwindigkeit, "50,000", "50.000"},
        {&f.txtStdGeschwindigkeit, "20,000", "20.000"},
        {&f.txtMinLiftkettenGeschwindigkeit, "1,000", "1.000"},
        {&f.txtMaxLiftkettenGeschwindigkeit, "25,000", "25.000"},
        {&f.txtStdLiftkettenGeschwindigkeit, "4,000", "4.000"},
        {&f.txtMinKonstanteGeschwindigkeit, "1,000", "1.000"},
        {&f.txtMaxKonstanteGeschwindigkeit, "25,000", "25.000"},
        {&f.txtStdKonstanteGeschwindigkeit, "5,000", "5.000"},
        {&f.txtKonstanteGeschwindigkeitSchrittweite, "0,100", "0.100"},
        {&f.txtStartSchrittweite, "0,100", "0.100"},
        {&f.txtKettenSchrittweite, "0,100", "0.100"},
        {&f.txtLiftkettenEinrastung, "30000,000", "30000.000"},
        {&f.txtKostenVorschau, "2500,000", "2500.000"},
        {&f.txtKostenBasis, "49,600", "49.600"},
        {&f.txtKostenProZug, "11,000", "11.000"},
        {&f.txtKostenProWagen, "3,000", "3.000"},
        {&f.txtKostenProStation, "10,000", "10.000"},
        {&f.txtZuverlaessigkeit, "10,000", "10.000"},
        {&f.txtAttraktionsAttraktivitaet, "60", "60"},
        {&f.txtBergAufAbEinfluss, "1,000", "1.000"},
        {&f.lblSpezialWagenA, "", ""},
        {&f.lblSpezialWagenWartepositionA, "0,000", "0.000"},
        {&f.lblSpezialWagenEinhakpositionA, "0,000", "0.000"},
        {&f.lblSpezialWagenB, "", ""},
        {&f.txtKonstWasserGeschwindigkeit, "1,900", "1.900"},
        {&f.txtWasserBeschleunigung, "2,000", "2.000"},
        {&f.txtWasserBremsFaktor, "30000,000", "30000.000"},
        {&f.txtZugAnzahl, "-1", "-1"},
        {&f.lblMidSection, "", ""},
        {&f.lblTopSectionB, "", ""},
        {&f.lblTopTime, "0,000", "0.000"},
        {&f.lblTopLength, "0,010", "0.010"},
        {&f.lstBasisErr, "3,398", "3.398"},
        {&f.lstVGKraefteErr, "1,199", "1.199"},
    };
    // Streaming Name() makes a failure report which box is wrong.
    for (const Vorgabe& v : vorgaben) EXPECT_EQ(v.box->Text, sprache == 0 ? v.deutsch : v.englisch) << v.box->Name();
    // ASSERT stops the run before the dereference below if no icon is selected.
    ASSERT_NE(f.lstIcons.Ausgewaehlt(), nullptr);
    EXPECT_EQ(*f.lstIcons.Ausgewaehlt(), "QBV");
    EXPECT_EQ(f.lstKategorie.ItemIndex, 3);
    // The default car is moved, not copied: it is in the chosen list and IndexOf finds it nowhere
    // among the available cars.
    EXPECT_EQ(f.lstSelWagen.Items, std::vector<std::string>{"6PeepWoodenRC"});
    EXPECT_EQ(f.txtWagentypen.IndexOf("6PeepWoodenRC"), -1);
    // The cost list runs beside the chosen sections, one "10" for each entry.
    EXPECT_EQ(f.lstSelSektionen.Items, (std::vector<std::string>{"stationmiddle", "straight"}));
    EXPECT_EQ(f.lstStreckensektionskosten.Items, (std::vector<std::string>{"10", "10"}));
    EXPECT_EQ(f.lstStreckentypen.ItemIndex, 0);
    // Exactly one station type is selected, index 12, which the fixed list test shows to be
    // "Standard".
    EXPECT_EQ(f.lstStationstyp.SelCount(), 1);
    EXPECT_TRUE(f.lstStationstyp.Selected(12));
    EXPECT_EQ(f.lstStationstyp.ItemIndex, 12);
    // Both check lists have 16 entries; a new ride ticks start modes 0 and 11 and only entry 0 of
    // the pre-start list.
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(f.lstBahnStartArt.Checked(i), i == 0 || i == 11) << i;
      EXPECT_EQ(f.lstPreStart.Checked(i), i == 0) << i;
    }
    EXPECT_EQ(f.lstGeschwindigkeitsEinheit.ItemIndex, 0);
    EXPECT_TRUE(f.txtGeschlosseneStrecke.Checked());
    EXPECT_TRUE(f.txtAmpelTestphase.Checked());
    EXPECT_FALSE(f.txtBlockmodus.Checked());
    EXPECT_TRUE(f.txtAbrissMoeglichkeit.Checked());
    EXPECT_FALSE(f.txtAlleModi.Checked());
    EXPECT_FALSE(f.txtKonstanteGeschwindigkeit.Checked());
    EXPECT_TRUE(f.SelZusatzTrackListe.Items.empty());
  }
}

// Every kind of choice is changed first, so that one click on ToolButton1 has to undo all of them.
TEST(AssistentFenster, NewRideReturnsChosenEntriesToTheirSortedPlaces) {
  Assistent a;
  assistant::TForm4& f = *a.form4;
  const std::vector<std::string> vorher = f.txtWagentypen.Items;
  // The case-blind search also finds "alien"; the stored spelling, not the argument, is copied to
  // the chosen list.
  for (const char* wagen : {"Alpine", "Tram", "BarrelCar", "ZamperlaFlyer", "alien"}) {
    const int i = f.txtWagentypen.IndexOfOhneGrossKlein(wagen);
    ASSERT_GE(i, 0) << wagen;
    f.lstSelWagen.Add(f.txtWagentypen.Items[static_cast<std::size_t>(i)]);
    // The entry is copied before it is deleted; in the other order Items[i] would already be the
    // next car.
    f.txtWagentypen.Delete(i);
  }
  f.SelZusatzTrackListe.Add("Track2");
  f.lstZusatzTrackListe.Delete(f.lstZusatzTrackListe.IndexOf("Track2"));
  f.lstStationstyp.Auswaehlen(3);
  f.lstPreStart.SetChecked(7, true);
  f.lstBahnStartArt.SetChecked(9, true);
  f.lstStreckentypen.Auswaehlen(20);
  f.lstStreckensektionskosten.Items[0] = "25";

  f.ToolButton1.Click();
  // Equality with the saved list proves that the five cars went back to their sorted places and
  // were not appended at the end.
  EXPECT_EQ(f.txtWagentypen.Items, vorher);
  EXPECT_EQ(f.lstSelWagen.Items, std::vector<std::string>{"6PeepWoodenRC"});
  EXPECT_EQ(f.lstZusatzTrackListe.Items.size(), 75U);
  EXPECT_EQ(f.lstZusatzTrackListe.Items[11], "Track2");  // Track1, Track10 .. Track19 come first
  EXPECT_TRUE(f.SelZusatzTrackListe.Items.empty());
  EXPECT_EQ(f.lstStationstyp.SelCount(), 1);
  EXPECT_TRUE(f.lstStationstyp.Selected(12));
  EXPECT_FALSE(f.lstPreStart.Checked(7));
  EXPECT_FALSE(f.lstBahnStartArt.Checked(9));
  EXPECT_EQ(f.lstStreckentypen.ItemIndex, 0);
  EXPECT_EQ(f.lstStreckensektionskosten.Items, (std::vector<std::string>{"10", "10"}));
  // The two default sections went back to the available list, and one entry equal to each without regard to
  // case was chosen again: the layout's other variant, so only the lower-case names stay available.
  EXPECT_EQ(f.txtStreckensektionen.Items.size(), 1502U);
  SortiertOhneGrossKlein(f.txtStreckensektionen.Items);
  // Each default has one spelling left, and IndexOf finds exactly the lower-case one.
  for (const char* name : {"stationmiddle", "straight"}) {
    EXPECT_EQ(Varianten(f.txtStreckensektionen.Items, name), 1) << name;
    EXPECT_NE(f.txtStreckensektionen.IndexOf(name), -1) << name;
  }
  EXPECT_EQ(f.lstSelSektionen.Items, (std::vector<std::string>{"stationmiddle", "straight"}));
}

// BahnReset empties the choices but sets no defaults, so the ride name typed before stays.
TEST(AssistentFenster, ResetEmptiesEveryChoiceAndLeavesOtherControlsAlone) {
  Assistent a;
  assistant::TForm4& f = *a.form4;
  f.txtBahnName.SetText("Eigen");
  f.lstStreckentypen.Auswaehlen(5);
  f.BahnReset();
  EXPECT_TRUE(f.lstSelWagen.Items.empty());
  EXPECT_TRUE(f.lstSelSektionen.Items.empty());
  EXPECT_TRUE(f.lstStreckensektionskosten.Items.empty());
  // The two chosen defaults are back beside the layout's variants, in their sorted places.
  EXPECT_EQ(f.txtStreckensektionen.Items.size(), 1504U);
  SortiertOhneGrossKlein(f.txtStreckensektionen.Items);
  EXPECT_EQ(Varianten(f.txtStreckensektionen.Items, "stationmiddle"), 2);
  EXPECT_EQ(Varianten(f.txtStreckensektionen.Items, "straight"), 2);
  EXPECT_EQ(f.txtWagentypen.Items.size(), 158U);
  EXPECT_EQ(f.lstStreckentypen.ItemIndex, 0);
  // Unlike a new ride, the reset selects no station type and ticks no start mode.
  EXPECT_EQ(f.lstStationstyp.SelCount(), 0);
  for (int i = 0; i < 16; ++i) {
    EXPECT_FALSE(f.lstBahnStartArt.Checked(i));
    EXPECT_FALSE(f.lstPreStart.Checked(i));
  }
  EXPECT_EQ(f.txtBahnName.Text, "Eigen");
}

// A file is written under Temp first, so the check below shows that the new ride removed the
// folder and also disabled the main window's restart button.
TEST(AssistentFenster, EveryNewRideRunsTheMainWindowsRestart) {
  Assistent a;
  a.start.Datei("Temp/_TempOVLFile3.ovl", "alt");
  a.form1->NeustartButton.Enabled = true;
  a.form4->ToolButton1.Click();
  EXPECT_FALSE(a.form1->NeustartButton.Enabled);
  EXPECT_FALSE(std::filesystem::exists(a.start.pfad() / "Temp"));
}

// Both ways of closing, the toolbar button and BeimSchliessen, must set ModalResult to 1 and
// restore the defaults. ModalResult is set back to 0 in between, so the second path is shown to
// set it by itself.
TEST(AssistentFenster, ClosingInAnyWayGivesANewRideAndTheModalResultOk) {
  Assistent a;
  assistant::TForm4& f = *a.form4;
  f.txtBahnName.SetText("Anders");
  f.ToolButton8.Click();
  EXPECT_EQ(f.ModalResult, 1);
  EXPECT_EQ(f.txtBahnName.Text, "Mein QBV");
  f.ModalResult = 0;
  f.txtBahnName.SetText("Anders");
  f.BeimSchliessen();
  EXPECT_EQ(f.ModalResult, 1);
  EXPECT_EQ(f.txtBahnName.Text, "Mein QBV");
}

TEST(AssistentFenster, DonationLinkOnlyWithAnAddress) {
  Assistent a;
  assistant::TForm4& f = *a.form4;
  f.Label1.Click();  // no address: nothing opens
  f.Spendenadresse = "https://example.org/spenden";
  // The test interface is told to expect a web page before the click that has an address to open.
  a.ui.ErwarteWebseite();
  f.Label1.Click();
  // Checked before back(), which must not be called on an empty log.
  ASSERT_FALSE(a.ui.Protokoll().empty());
  EXPECT_EQ(a.ui.Protokoll().back().text, "https://example.org/spenden");
}

}  // namespace
