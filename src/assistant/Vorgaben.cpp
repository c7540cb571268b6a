// A new ride: the reset of the lists, the defaults of every control, the rating presets and the add-on switch.
#include <string>

#include "assistant/GUIfuerBahnen.h"

namespace assistant {

namespace {

// Excitement, intensity and nausea in thousandths, per criterion in the order of Bewertungsgruppen().
const int AchterbahnWerte[11][3] = {{3398, 500, 300}, {0, 0, 0},      {30, 0, 0},   {4, 0, 0},
                                    {1000, 0, 0},     {7, 14, 5},     {43, 66, 0},  {0, 0, 0},
                                    {4500, 0, 0},     {1900, 2000, 4000}, {1199, 3000, 1500}};
// Same layout as AchterbahnWerte: one row per rating group and the columns excitement, intensity,
// nausea. Bewertungsvorgabe splits 2000 into 2 and 000, which gives "2,000" in German and "2.000"
// in English.
const int ThemenfahrtWerte[11][3] = {{2000, 400, 0}, {0, 0, 0},  {30, 0, 0},  {4, 0, 0},
                                     {1000, 0, 0},   {7, 14, 5}, {43, 66, 0}, {0, 0, 0},
                                     {2500, 0, 0},   {1000, 500, 700}, {300, 0, 0}};

}  // namespace

// The order matters: LanguageData needs Label1.Visible for the about text, and BahnNeustart's
// defaults are formatted with the separator that LanguageData sets.
void TForm4::FormCreate() {
  // The link's visibility first: the about text refers to the link only where it is shown.
  Label1.Visible = !Spendenadresse.empty();
  LanguageData(form1_.Daten.Optionen.SpracheEnglisch);
  // Checked only when the option is exactly 1; BahnNeustart then runs Vorgaben, which sets the box
  // again from the same option.
  chkAddOn.SetChecked(form1_.Daten.Optionen.AddOns == 1);
  BahnNeustart();
}

// Moves one name from the available list to the chosen one. The lookup ignores case, but the
// chosen list receives the name exactly as passed.
void TForm4::VorgabeWaehlen(plattform::ListBox& verfuegbar, plattform::ListBox& gewaehlt, const std::string& name) {
  verfuegbar.Delete(verfuegbar.IndexOfOhneGrossKlein(name));
  gewaehlt.Add(name);
}

// Puts every chosen car, section and additional track type back into the available lists, selects
// the first track type, and clears the station selection and both sets of start-mode checks.
void TForm4::BahnReset() {
  abschnittswahl_.AlleWagenZurueckgeben();
  lstStreckentypen.Auswaehlen(0);
  abschnittswahl_.AlleSektionenZurueckgeben();  // empties the cost list with the chosen sections
  for (int i = 0; i < static_cast<int>(lstStationstyp.Items.size()); ++i) lstStationstyp.SetSelected(i, false);
  for (int i = 0; i < static_cast<int>(lstBahnStartArt.Items.size()); ++i) lstBahnStartArt.SetChecked(i, false);
  for (int i = 0; i < static_cast<int>(lstPreStart.Items.size()); ++i) lstPreStart.SetChecked(i, false);
  abschnittswahl_.AlleZusatztypenZurueckgeben();
}

// Vorgaben moves its default car and sections out of the available lists, so it depends on
// BahnReset having returned them there first.
void TForm4::BahnNeustart() {
  form1_.NeustartButtonClick();
  BahnReset();
  Vorgaben();
}

// Pads the thousandths to three digits for values 0 to 999 and joins them with the current
// separator: (1, 900) gives "1,900" in German, and (0, 10) gives "0.010" in English.
std::string TForm4::Festkommatext(int ganz, int tausendstel) const {
  std::string bruch = std::to_string(tausendstel);
  bruch.insert(0, 3 - bruch.size(), '0');
  return std::to_string(ganz) + zahlen_.Dezimaltrenner + bruch;
}

// Fractional defaults go through Festkommatext so that they carry the separator of the current
// language; whole-number fields such as "100" are written as plain text.
void TForm4::Vorgaben() {
  // Ride properties.
  txtBahnName.SetText("Mein QBV");
  txtBahnBeschreibung.SetText("Mein eigener QBV");
  lstIcons.Auswaehlen(lstIcons.IndexOfOhneGrossKlein("QBV"));
  // Index 3 is the fourth category, "Achterbahnen Stahl" in the Kategorien order.
  lstKategorie.Auswaehlen(3);
  VorgabeWaehlen(txtWagentypen, lstSelWagen, "6PeepWoodenRC");

  // Track type and sections.
  for (const char* sektion : {"stationmiddle", "straight"}) {
    VorgabeWaehlen(txtStreckensektionen, lstSelSektionen, sektion);
    // One cost entry per chosen section, added in the same step, so that the cost list stays
    // index-aligned with lstSelSektionen.
    lstStreckensektionskosten.Add("10");
  }

  // General settings.
  lstStationstyp.Auswaehlen(12);
  // Items 0 and 11 are "kontinuierlicher Kreis" and "ReverseCableLifthill" in the Startarten
  // order.
  lstBahnStartArt.SetChecked(0, true);
  lstBahnStartArt.SetChecked(11, true);
  lstPreStart.SetChecked(0, true);
  txtMinRunden.SetText("1");
  txtMaxRunden.SetText("10");
  txtBauKostenHoehe.SetText(Festkommatext(16, 0));
  txtMaxBauHoehe.SetText("100");
  txtLichtraumProfilhoehe.SetText(Festkommatext(1, 900));
  txtGeschlosseneStrecke.SetChecked(true);
  txtFertigstellung.SetChecked(false);
  txtWagenrotation.SetChecked(false);
  txtNurVolllast.SetChecked(false);
  txtKeineKinder.SetChecked(false);
  txtBlockmodus.SetChecked(false);
  txtAmpelTestphase.SetChecked(true);
  txtFliessendesWasser.SetChecked(false);
  txtHoeheUeberGleis.SetText("0");
  // A new ride starts the values that no visible control shows from their start state, so that nothing of a
  // ride opened before or of another operation (a spline list, hidden flags) is built into the new one.
  txtNurWasser.SetChecked(false);
  txtAbrissMoeglichkeit.SetChecked(true);
  txtAnimFahrtEnde.SetChecked(false);
  txtAlleModi.SetChecked(false);
  // A default-constructed record replaces whatever a ride opened before left behind, before it is
  // handed on together with bahn_.
  verborgen_ = coaster::BahnDaten{};
  VerborgeneWerteUebertragen(verborgen_, bahn_);

  // Advanced settings.
  txtKonstanteGeschwindigkeit.SetChecked(false);
  lstGeschwindigkeitsEinheit.Auswaehlen(0);
  txtRollGeschwindigkeitStation.SetText(Festkommatext(8, 0));
  txtMinStartgeschwindigkeit.SetText(Festkommatext(3, 0));
  txtMaxStartgeschwindigkeit.SetText(Festkommatext(50, 0));
  txtStdGeschwindigkeit.SetText(Festkommatext(20, 0));
  txtMinLiftkettenGeschwindigkeit.SetText(Festkommatext(1, 0));
  txtMaxLiftkettenGeschwindigkeit.SetText(Festkommatext(25, 0));
  txtStdLiftkettenGeschwindigkeit.SetText(Festkommatext(4, 0));
  txtMinKonstanteGeschwindigkeit.SetText(Festkommatext(1, 0));
  txtMaxKonstanteGeschwindigkeit.SetText(Festkommatext(25, 0));
  txtStdKonstanteGeschwindigkeit.SetText(Festkommatext(5, 0));
  txtKonstanteGeschwindigkeitSchrittweite.SetText(Festkommatext(0, 100));
  txtStartSchrittweite.SetText(Festkommatext(0, 100));
  txtKettenSchrittweite.SetText(Festkommatext(0, 100));
  txtLiftkettenEinrastung.SetText(Festkommatext(30000, 0));
  txtKostenVorschau.SetText(Festkommatext(2500, 0));
  txtKostenBasis.SetText(Festkommatext(49, 600));
  txtKostenProZug.SetText(Festkommatext(11, 0));
  txtKostenProWagen.SetText(Festkommatext(3, 0));
  txtKostenProStation.SetText(Festkommatext(10, 0));
  txtZuverlaessigkeit.SetText(Festkommatext(10, 0));
  txtAttraktionsAttraktivitaet.SetText("60");
  txtBergAufAbEinfluss.SetText(Festkommatext(1, 0));
  lblSpezialWagenA.SetText("");
  lblSpezialWagenWartepositionA.SetText(Festkommatext(0, 0));
  lblSpezialWagenEinhakpositionA.SetText(Festkommatext(0, 0));
  lblSpezialWagenB.SetText("");

  // AddOn.
  txtKonstWasserGeschwindigkeit.SetText(Festkommatext(1, 900));
  txtWasserBeschleunigung.SetText(Festkommatext(2, 0));
  txtWasserBremsFaktor.SetText(Festkommatext(30000, 0));
  // Any non-zero option value checks the box here, whereas FormCreate checks it only for 1.
  chkAddOn.SetChecked(form1_.Daten.Optionen.AddOns != 0);
  txtBahnSynconisieren.SetChecked(false);
  txtVorRueckFreiRotation.SetChecked(false);
  txtVierAchsenRotation.SetChecked(false);
  txtVertikalInversion.SetChecked(false);
  txtZugAnzahl.SetText("-1");
  txtStreckenVerlauf.SetChecked(false);

  // Statistics and tower rides.
  btnAchterbahnClick();
  // The tower-ride section names start empty.
  for (plattform::Edit* box : {&lblMidSection, &lblTopSection, &lblMidSectionB, &lblTopSectionB}) box->SetText("");
  lblTopTime.SetText(Festkommatext(0, 0));
  lblTopLength.SetText(Festkommatext(0, 10));
}

// Row i of the table goes to the i-th rating group. Both tables have 11 rows, so there may be at
// most 11 groups. Each value is split by /1000 and %1000: 3398 becomes 3 and 398, which gives
// "3,398".
void TForm4::Bewertungsvorgabe(const int (*werte)[3]) {
  int i = 0;
  for (const Bewertungsgruppe& g : Bewertungsgruppen()) {
    plattform::Edit* boxen[3] = {g.Err, g.Int, g.Ueb};
    for (int spalte = 0; spalte < 3; ++spalte) {
      boxen[spalte]->SetText(Festkommatext(werte[i][spalte] / 1000, werte[i][spalte] % 1000));
    }
    ++i;
  }
}

void TForm4::btnAchterbahnClick() { Bewertungsvorgabe(AchterbahnWerte); }
void TForm4::btnThemenfahrtClick() { Bewertungsvorgabe(ThemenfahrtWerte); }

// Writes the checkbox straight into the shared options as 1 or 0, so FormCreate and Vorgaben read
// it back from there.
void TForm4::chkAddOnClick() { form1_.Daten.Optionen.AddOns = chkAddOn.Checked() ? 1 : 0; }

}  // namespace assistant
