// The key filter, the completeness check, the rating presets, the add-on switch and the record conversions.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AssistentTesthilfe.h"

namespace {

using assistenttest::Assistent;

// One key case: the box's text and selection before the key, the key, what the filter returns, and
// the text and caret after the key went through the box's handler.
struct Taste {
  const char* text;
  int selStart;
  int selLength;
  char taste;
  bool ergebnis;      // CheckInput's result
  const char* danach;  // the box's text once the key went through the filter
  int caret;
};

// Runs each of the 22 cases twice on the cost box, first through the filter alone and then as a
// typed key, resetting text and selection before each run so the two runs do not affect each
// other.
void Pruefen(const Taste (&faelle)[22], int sprache) {
  Assistent a(sprache);
  assistant::TForm4& f = *a.form4;
  for (const Taste& fall : faelle) {
    SCOPED_TRACE(std::string(fall.text) + " + '" + fall.taste + "' at " + std::to_string(fall.selStart));
    // The filter alone.
    f.txtKostenBasis.Text = fall.text;
    f.txtKostenBasis.SelStart = fall.selStart;
    f.txtKostenBasis.SelLength = fall.selLength;
    char taste = fall.taste;
    EXPECT_EQ(f.CheckInput(f.txtKostenBasis, taste), fall.ergebnis);
    // The whole way of a typed key through the box's handler.
    f.txtKostenBasis.Text = fall.text;
    f.txtKostenBasis.SelStart = fall.selStart;
    f.txtKostenBasis.SelLength = fall.selLength;
    f.txtKostenBasis.Tastendruck(fall.taste);
    EXPECT_EQ(f.txtKostenBasis.Text, fall.danach);
    EXPECT_EQ(f.txtKostenBasis.SelStart, fall.caret);
  }
}

// German cases: ',' is the decimal mark and '.' is refused. A minus lands at the front with the
// caret after it, only once, and keeps a selection's digits. A comma at the start, right after the
// minus or when one already exists is dropped, though the filter returns true. A digit may go
// before the minus, "-5" becoming "3-5". Backspace deletes the character before the caret or the
// selection.
TEST(AssistentEingabe, CheckInputUnderGerman) {
  const Taste faelle[22] = {
      {"12", 2, 0, '3', true, "123", 3},    {"12", 0, 0, '3', true, "312", 1},
      {"12", 2, 0, '-', true, "-12", 1},    {"-12", 3, 0, '-', true, "-12", 3},
      {"12", 0, 2, '-', true, "-12", 1},    {"", 0, 0, ',', true, "", 0},
      {"12", 0, 0, ',', true, "12", 0},     {"12", 1, 0, ',', true, "1,2", 2},
      {"1,2", 3, 0, ',', true, "1,2", 3},   {"1,2", 1, 1, ',', true, "1,2", 1},
      {"-12", 1, 0, ',', true, "-12", 1},   {"-12", 2, 0, ',', true, "-1,2", 3},
      {"12", 2, 0, '.', false, "12", 2},    {"12", 2, 0, 'a', false, "12", 2},
      {"12", 2, 0, ' ', false, "12", 2},    {"12", 2, 0, '+', false, "12", 2},
      {"12", 2, 0, 'e', false, "12", 2},    {"12", 2, 0, '\r', false, "12", 2},
      {"12", 2, 0, '\b', true, "1", 1},     {"12", 0, 2, '\b', true, "", 0},
      {"-5", 0, 0, '3', true, "3-5", 1},    {"12", 2, 0, '\t', false, "12", 2},
  };
  Pruefen(faelle, 0);
}

// The same cases under English, with '.' and ',' swapped.
TEST(AssistentEingabe, CheckInputUnderEnglish) {
  const Taste faelle[22] = {
      {"12", 2, 0, '3', true, "123", 3},    {"12", 0, 0, '3', true, "312", 1},
      {"12", 2, 0, '-', true, "-12", 1},    {"-12", 3, 0, '-', true, "-12", 3},
      {"12", 0, 2, '-', true, "-12", 1},    {"", 0, 0, '.', true, "", 0},
      {"12", 0, 0, '.', true, "12", 0},     {"12", 1, 0, '.', true, "1.2", 2},
      {"1.2", 3, 0, '.', true, "1.2", 3},   {"1.2", 1, 1, '.', true, "1.2", 1},
      {"-12", 1, 0, '.', true, "-12", 1},   {"-12", 2, 0, '.', true, "-1.2", 3},
      {"12", 2, 0, ',', false, "12", 2},    {"12", 2, 0, 'a', false, "12", 2},
      {"12", 2, 0, ' ', false, "12", 2},    {"12", 2, 0, '+', false, "12", 2},
      {"12", 2, 0, 'e', false, "12", 2},    {"12", 2, 0, '\r', false, "12", 2},
      {"12", 2, 0, '\b', true, "1", 1},     {"12", 0, 2, '\b', true, "", 0},
      {"-5", 0, 0, '3', true, "3-5", 1},    {"12", 2, 0, '\t', false, "12", 2},
  };
  Pruefen(faelle, 1);
}

TEST(AssistentEingabe, TheFilterGuardsExactlyTheNumberBoxes) {
  Assistent a;
  assistant::TForm4& f = *a.form4;
  // Exactly 28 boxes carry the filter and each must drop an 'x', while the four boxes that follow
  // take it as typed.
  EXPECT_EQ(f.Zahlenfelder().size(), 28U);
  for (plattform::Edit* box : f.Zahlenfelder()) {
    box->SetText("1");
    box->SelStart = 1;
    box->Tastendruck('x');
    EXPECT_EQ(box->Text, "1") << box->Name();
  }
  for (plattform::Edit* frei : {static_cast<plattform::Edit*>(&f.txtBahnName), static_cast<plattform::Edit*>(&f.lstBasisErr),
                                static_cast<plattform::Edit*>(&f.txtWasserBeschleunigung),
                                static_cast<plattform::Edit*>(&f.lblMidSection)}) {
    frei->SetText("");
    frei->SelStart = 0;
    frei->Tastendruck('x');
    EXPECT_EQ(frei->Text, "x") << frei->Name();
  }
}

TEST(AssistentEingabe, ErrorAnalyseGroups) {
  struct Fall {
    const char* name;
    std::function<void(assistant::TForm4&)> aendern;
  };
  // Each case empties one group of required input, starting from the default window, which passes
  // the check.
  const Fall faelle[] = {
      {"name", [](assistant::TForm4& f) { f.txtBahnName.SetText(""); }},
      {"description", [](assistant::TForm4& f) { f.txtBahnBeschreibung.SetText(""); }},
      {"category", [](assistant::TForm4& f) { f.lstKategorie.Auswaehlen(-1); }},
      {"cars", [](assistant::TForm4& f) { f.lstSelWagen.Clear(); }},
      {"track type", [](assistant::TForm4& f) { f.lstStreckentypen.Auswaehlen(-1); }},
      {"sections", [](assistant::TForm4& f) { f.lstSelSektionen.Clear(); }},
      {"circuits", [](assistant::TForm4& f) { f.txtMaxRunden.SetText(""); }},
      {"trains", [](assistant::TForm4& f) { f.txtZugAnzahl.SetText(""); }},
      {"station", [](assistant::TForm4& f) { f.lstStationstyp.SetSelected(12, false); }},
      {"start modes", [](assistant::TForm4& f) {
         f.lstBahnStartArt.SetChecked(0, false);
         f.lstBahnStartArt.SetChecked(11, false);
       }},
      {"preset", [](assistant::TForm4& f) { f.lstPreStart.SetChecked(0, false); }},
      {"cost", [](assistant::TForm4& f) { f.txtKostenProStation.SetText(""); }},
      {"water", [](assistant::TForm4& f) { f.txtWasserBremsFaktor.SetText(""); }},
      {"hill", [](assistant::TForm4& f) { f.txtBergAufAbEinfluss.SetText(""); }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Assistent a(1);
    // Each case gets a fresh English window so the groups do not mix.
    fall.aendern(*a.form4);
    // ErrorAnalyse returns true when it finds a gap and leaves Eingabefehler false; the message is
    // German and titled "Fehler" even though this window runs with sprache 1.
    EXPECT_TRUE(a.form4->ErrorAnalyse());
    EXPECT_FALSE(a.form4->Eingabefehler);
    ASSERT_EQ(a.ui.Nachrichten().size(), 1U);
    EXPECT_EQ(a.ui.Nachrichten()[0],
              "Es wurde ein Fehler festgestellt! Bitte überprüfen Sie alle Eingaben, bevor Sie es erneut versuchen.");
    EXPECT_EQ(a.ui.Protokoll().back().titel, "Fehler");
    // Save and build end at once.
    a.form4->ToolButton3.Click();
    a.form4->ToolButton4.Click();
    EXPECT_EQ(a.ui.Nachrichten().size(), 3U);
    EXPECT_TRUE(a.optionen().BahnDatenOrdner.empty());
  }
  // Not tested: icon, special cars, tower rides, ratings; a lone '-' counts as filled; several stations pass.
  Assistent a;
  a.ui.NachrichtenVerbieten();
  assistant::TForm4& f = *a.form4;
  f.lstIcons.Auswaehlen(-1);
  f.lblSpezialWagenA.SetText("");
  f.lblTopTime.SetText("");
  f.lstBasisErr.SetText("");
  f.txtKostenBasis.SetText("-");
  f.lstStationstyp.SetSelected(3, true);
  // False: none of these changes counts as a gap, and a second selected station type passes.
  EXPECT_FALSE(f.ErrorAnalyse());
}

TEST(AssistentEingabe, BothPresetsInBothLanguages) {
  // Expected rating presets, 33 values read as groups of the boxes Err, Int and Ueb in that order,
  // written with the German comma.
  const char* const achterbahn[33] = {"3,398", "0,500", "0,300", "0,000", "0,000", "0,000", "0,030", "0,000", "0,000",
                                      "0,004", "0,000", "0,000", "1,000", "0,000", "0,000", "0,007", "0,014", "0,005",
                                      "0,043", "0,066", "0,000", "0,000", "0,000", "0,000", "4,500", "0,000", "0,000",
                                      "1,900", "2,000", "4,000", "1,199", "3,000", "1,500"};
  const char* const themenfahrt[33] = {"2,000", "0,400", "0,000", "0,000", "0,000", "0,000", "0,030", "0,000", "0,000",
                                       "0,004", "0,000", "0,000", "1,000", "0,000", "0,000", "0,007", "0,014", "0,005",
                                       "0,043", "0,066", "0,000", "0,000", "0,000", "0,000", "2,500", "0,000", "0,000",
                                       "1,000", "0,500", "0,700", "0,300", "0,000", "0,000"};
  for (int sprache : {0, 1}) {
    Assistent a(sprache);
    assistant::TForm4& f = *a.form4;
    // Walks the groups in order, comparing each box with the next expected value.
    const auto pruefen = [&](const char* const (&werte)[33]) {
      int i = 0;
      for (const assistant::Bewertungsgruppe& g : f.Bewertungsgruppen()) {
        for (const plattform::Edit* box : {g.Err, g.Int, g.Ueb}) {
          std::string erwartet = werte[i++];
          // Under English the single comma of each expected value becomes a dot.
          if (sprache == 1) erwartet[erwartet.find(',')] = '.';
          EXPECT_EQ(box->Text, erwartet) << box->Name();
        }
      }
    };
    f.lstBasisErr.SetText("99");
    f.btnThemenfahrt.Click();
    pruefen(themenfahrt);
    // Achterbahn after Themenfahrt: the second preset replaces every value the first wrote.
    f.btnAchterbahn.Click();
    pruefen(achterbahn);
  }
}

TEST(AssistentEingabe, AddOnSwitchFollowsEveryChangeOfTheBox) {
  Assistent a(0, 1);
  assistant::TForm4& f = *a.form4;
  // Assistent(0, 1) starts with add-ons on, so the box starts checked; each click writes the new
  // state to the option.
  EXPECT_TRUE(f.chkAddOn.Checked());
  f.chkAddOn.Click();
  EXPECT_EQ(a.optionen().AddOns, 0);
  f.chkAddOn.Click();
  EXPECT_EQ(a.optionen().AddOns, 1);
  // Set by code to the state it has: the option, changed elsewhere meanwhile, is not touched.
  a.optionen().AddOns = 0;
  f.chkAddOn.SetChecked(true);
  EXPECT_EQ(a.optionen().AddOns, 0);
  // A new ride sets the box from the option, and the option follows the box's change.
  f.ToolButton1.Click();
  EXPECT_FALSE(f.chkAddOn.Checked());
  EXPECT_EQ(a.optionen().AddOns, 0);
}

TEST(AssistentEingabe, CategoryAndUnitCodes) {
  struct Fall {
    int item;
    std::int32_t code;
  };
  // List items 0 to 6 keep their index as code; items 7, 8 and 9 map to codes 15, 16 and 17.
  for (const Fall fall : {Fall{0, 0}, Fall{6, 6}, Fall{7, 15}, Fall{8, 16}, Fall{9, 17}}) {
    Assistent a;
    a.form4->lstKategorie.Auswaehlen(fall.item);
    ASSERT_TRUE(a.form4->SetOvlInformation());
    EXPECT_EQ(a.bahn.BahnKategorie, fall.code);
  }
  // Codes 7 to 14 and above 17 leave the selection as it was.
  for (const char* code : {"7", "14", "18"}) {
    Assistent a;
    a.form4->lstKategorie.Auswaehlen(6);
    // Item 6 is chosen first, so an unmatched code from the file shows as the selection staying at
    // 6.
    a.Oeffnen("QBV_BahnDaten_K.txt", assistenttest::Fixture("coaster/QBV_BahnDaten_NurKopf.txt") + "BahnKategorie " +
                                         code + "\r\n");
    EXPECT_EQ(a.form4->lstKategorie.ItemIndex, 6) << code;
  }
  struct Einheit {
    int item;
    double faktor;
  };
  // Each speed-unit item stores its own factor in the record, while the speed itself is copied as
  // typed: 12,5 gives 12.5 for every unit.
  for (const Einheit e : {Einheit{0, 1.0}, Einheit{1, 0.277778}, Einheit{2, 0.44704}}) {
    Assistent a;
    a.form4->lstGeschwindigkeitsEinheit.Auswaehlen(e.item);
    a.form4->txtRollGeschwindigkeitStation.SetText("12,5");
    ASSERT_TRUE(a.form4->SetOvlInformation());
    EXPECT_EQ(a.bahn.Einheitenfaktor, e.faktor);
    EXPECT_EQ(a.bahn.InAusStationRollgeschw, 12.5);  // the numbers stay in the unit shown
  }
}

TEST(AssistentEingabe, ConversionsOfTheCopy) {
  Assistent a;
  assistant::TForm4& f = *a.form4;
  // Whole-number boxes cut toward zero: "2,7" gives 2 and "-3,9" gives -3.
  f.txtMinRunden.SetText("2,7");
  f.txtHoeheUeberGleis.SetText("-3,9");
  // Cost boxes become hundredths, cut the same way: 12,349 gives 1234, 16,075 gives 1607 and -0,05
  // gives -5.
  f.txtKostenProZug.SetText("20,05");
  f.txtKostenVorschau.SetText("12,349");
  f.txtKostenBasis.SetText("-0,05");
  f.txtBauKostenHoehe.SetText("16,075");
  f.txtLichtraumProfilhoehe.SetText("0,9");
  // Two boxes cleared and three set here; together with the default states the record's BahnFlags
  // sum to 1+2+16+32+2048 = 2099.
  f.txtAlleModi.SetChecked(false);
  f.txtAmpelTestphase.SetChecked(false);
  f.txtKeineKinder.SetChecked(true);
  f.txtStreckenVerlauf.SetChecked(true);
  f.txtAnimFahrtEnde.SetChecked(true);
  ASSERT_TRUE(f.SetOvlInformation());
  EXPECT_EQ(a.bahn.RundenanzahlMin, 2);
  EXPECT_EQ(a.bahn.StationshoeheueberGleis, -3);
  EXPECT_EQ(a.bahn.BetriebskostenproZug, 2005);
  EXPECT_EQ(a.bahn.BahnkostenVorschau, 1234);
  EXPECT_EQ(a.bahn.BetriebskostenBasis, -5);
  EXPECT_EQ(a.bahn.BaukostenHoehe4H, 1607);
  EXPECT_EQ(a.bahn.LichtraumprofilHoehe, 0.9);
  EXPECT_EQ(a.bahn.BetriebsmodusanzeigenFlag, 0);  // unchecked leaves the start value
  EXPECT_EQ(a.bahn.BahnFlags, 1 + 2 + 16 + 32 + 2048);
  // "2,7" is no integer: the copy stops there, the fields before it are written.
  f.txtMaxRunden.SetText("2,7");
  f.txtBahnName.SetText("Teil");
  // The copy throws Konvertierungsfehler at the first failing box; BahnName, written earlier,
  // already holds "Teil".
  EXPECT_THROW(f.SetOvlInformation(), plattform::Konvertierungsfehler);
  EXPECT_EQ(a.bahn.BahnName, "Teil");
  // Under English a comma is no number.
  Assistent e(1);
  e.form4->txtLichtraumProfilhoehe.SetText("0,9");
  EXPECT_THROW(e.form4->SetOvlInformation(), plattform::Konvertierungsfehler);
}

}  // namespace
