// The bridge between the controls and the coaster record: SetOvlInformation (controls to record), the filling
// step of the open action (record to controls) and the add-on detection.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "assistant/GUIfuerBahnen.h"
#include "assistant/Meldungen.h"

namespace assistant {

namespace {

// The category codes of the ten items of lstKategorie.
constexpr std::int32_t KategorieCodes[10] = {0, 1, 2, 3, 4, 5, 6, 15, 16, 17};
// The order matches the items of lstGeschwindigkeitsEinheit. Saving maps the item index to a
// factor here, and filling maps it back by exact equality.
constexpr double Einheitenfaktoren[3] = {coaster::EinheitenfaktorSI, coaster::EinheitenfaktorMetrisch,
                                         coaster::EinheitenfaktorEnglisch};

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

std::string Ganzzahltext(std::int32_t wert) { return std::to_string(wert); }

}  // namespace

std::string TForm4::Dezimaltext(double wert) const { return plattform::ZahlZuText(wert, zahlen_.Dezimaltrenner); }

// Reads the box with the program's decimal separator; text that is not a number throws from the
// conversion.
double TForm4::Dezimal(const plattform::Edit& box) const {
  return plattform::StrToFloat(box.Text, zahlen_.Dezimaltrenner);
}

// Cuts toward zero before the range check: "12,9" gives 12 and "-3,7" gives -3. A NaN fails both
// comparisons, so it throws as well.
std::int32_t TForm4::DezimalAbgeschnitten(const plattform::Edit& box) const {
  const double wert = std::trunc(Dezimal(box));
  if (!(wert >= std::numeric_limits<std::int32_t>::min() && wert <= std::numeric_limits<std::int32_t>::max())) {
    throw plattform::Konvertierungsfehler(plattform::KeineGanzzahlMeldung(box.Text));
  }
  return static_cast<std::int32_t>(wert);
}

// Costs are taken with the digits of the text, as the coaster reader takes them from a file: the whole part and
// the first two decimals, the rest cut off. Only a text with an exponent goes the way of the number.
std::int32_t TForm4::Hundertstel(const plattform::Edit& box) const {
  // Converting the whole text first makes a text that is no number throw before the digits are
  // counted. The value itself is only used on the exponent path below.
  const long double wert = Dezimal(box);  // refuses what is no number
  const std::string& text = box.Text;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negativ = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
  long long hundertstel = 0;
  bool zuGross = false;
  while (i < text.size() && IstZiffer(text[i])) {
    hundertstel = hundertstel * 10 + (text[i++] - '0');
    // The whole part is capped while it is counted, so long long cannot overflow; the flag makes
    // the later range check throw.
    if (hundertstel > 100000000000LL) zuGross = true, hundertstel = 100000000000LL;
  }
  // The place value falls from 10 to 1 to 0, so only two decimals count: "12,345" gives 1200 + 30
  // + 4 = 1234.
  hundertstel *= 100;
  if (i < text.size() && text[i] == zahlen_.Dezimaltrenner) {
    ++i;
    for (long long stelle = 10; i < text.size() && IstZiffer(text[i]); ++i, stelle /= 10) {
      hundertstel += (text[i] - '0') * stelle;
    }
  }
  while (i < text.size() && text[i] == ' ') ++i;
  // If anything other than trailing blanks is left (for example "1e2"), the magnitude comes from
  // the number instead: 100 * 100 = 10000.
  if (i != text.size()) hundertstel = std::llabs(static_cast<long long>(std::trunc(wert * 100.0L)));
  // The sign comes from the text, or on the exponent path from the value.
  if (negativ || (i != text.size() && wert < 0)) hundertstel = -hundertstel;
  if (zuGross || hundertstel > std::numeric_limits<std::int32_t>::max() ||
      hundertstel < std::numeric_limits<std::int32_t>::min()) {
    throw plattform::Konvertierungsfehler(plattform::KeineGanzzahlMeldung(text));
  }
  return static_cast<std::int32_t>(hundertstel);
}

// Inverse of Hundertstel, without trailing zeros: 1250 gives "12,5", 1205 gives "12,05" and -7
// gives "-0,07". Widening to long long keeps the smallest int32 value from overflowing in llabs.
std::string TForm4::HundertstelText(std::int32_t wert) const {
  const long long betrag = std::llabs(static_cast<long long>(wert));
  std::string text = (wert < 0 ? "-" : "") + std::to_string(betrag / 100);
  const long long rest = betrag % 100;
  if (rest != 0) {
    text.push_back(zahlen_.Dezimaltrenner);
    text += static_cast<char>('0' + rest / 10);
    if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
  }
  return text;
}

// True as soon as any of these fields differs from the listed value. The three water values are
// compared exactly, so any other stored value counts as an add-on setting.
bool TForm4::AddOnEinstellungen() const {
  return bahn_.ZusatzTrackTypAnzahl > 0 || bahn_.ZuganzahlPreset != -1 || bahn_.StationenSyncFlag == 1 ||
         bahn_.VorRueckFreiRotationFlag == 1 || bahn_.VierAchsenRotationswinkelFlag == 1 ||
         bahn_.VertikalInversionswechselFlag == 1 || bahn_.WaterSectionBeschleunigung != 200.0 ||
         bahn_.WaterSectionAbbremsung != 3000.0 || bahn_.WaterSectionKonstantgeschw != 1.9;
}

// The checks run in order, and only the first failing one is reported.
bool TForm4::ListenPassen() {
  // The record holds 5000 cars and sections and 10 extra track types; more would not fit.
  const auto zuViele = [](const plattform::ListBox& liste, std::size_t grenze) { return liste.Items.size() > grenze; };
  if (zuViele(SelZusatzTrackListe, coaster::ZusatzTrackTypMax)) {
    Meldung(MeldungZuVieleZusatztypen.deutsch, MeldungZuVieleZusatztypen.englisch);
    return false;
  }
  if (zuViele(lstSelWagen, coaster::NamenslisteMax) || zuViele(lstSelSektionen, coaster::NamenslisteMax)) {
    Meldung(MeldungZuVieleEintraege.deutsch, MeldungZuVieleEintraege.englisch);
    return false;
  }
  return true;
}

// Copies only the fields that no box shows. Opening a file saves them from bahn_ into verborgen_
// before BahnReset, and saving writes them back, so they survive the reset and the rewrite.
void TForm4::VerborgeneWerteUebertragen(const coaster::BahnDaten& von, coaster::BahnDaten& nach) {
  nach.EintrittspreisPreset = von.EintrittspreisPreset;
  nach.ImZugBleibenFlag = von.ImZugBleibenFlag;
  nach.WaterAndHoldSectionFlag = von.WaterAndHoldSectionFlag;
  nach.ElevatorWagenPlatzierung = von.ElevatorWagenPlatzierung;
  nach.BetriebsmodusanzeigenFlag = von.BetriebsmodusanzeigenFlag;
  nach.PeepPathSplineAnzahl = von.PeepPathSplineAnzahl;
  nach.PeepPathSplineName = von.PeepPathSplineName;
}

bool TForm4::SetOvlInformation() {
  if (!ListenPassen()) return false;

  coaster::BahnDaten& b = bahn_;
  // This runs before the boxes are read. BetriebsmodusanzeigenFlag therefore keeps its kept value
  // unless txtAlleModi is checked.
  VerborgeneWerteUebertragen(verborgen_, b);
  b.BahnName = txtBahnName.Text;
  b.BahnDescription = txtBahnBeschreibung.Text;
  b.BahnIcon = lstIcons.Ausgewaehlt() ? *lstIcons.Ausgewaehlt() : std::string();
  // A category index outside 0..9 leaves the previous category in the record.
  if (lstKategorie.ItemIndex >= 0 && lstKategorie.ItemIndex < 10) b.BahnKategorie = KategorieCodes[lstKategorie.ItemIndex];
  const auto liste = [](const plattform::ListBox& quelle, std::vector<std::string>& ziel, std::int32_t& anzahl) {
    // The record's name lists start at slot 1: list item k goes to slot k + 1. ListenPassen at the
    // top has already checked that the counts fit.
    for (std::size_t k = 0; k < quelle.Items.size(); ++k) ziel[k + 1] = quelle.Items[k];
    anzahl = static_cast<std::int32_t>(quelle.Items.size());
  };
  liste(lstSelWagen, b.WagentypName, b.WagentypAnzahl);
  liste(lstSelSektionen, b.TrackSectionName, b.TrackSectionAnzahl);
  b.TrackTyp = lstStreckentypen.Ausgewaehlt() ? *lstStreckentypen.Ausgewaehlt() : std::string();
  liste(SelZusatzTrackListe, b.ZusatzTrackTyp, b.ZusatzTrackTypAnzahl);
  // Any of these conversions can throw plattform::Konvertierungsfehler. The fields written before
  // the failing box then stay changed, and the callers catch the error.
  b.BaukostenHoehe4H = Hundertstel(txtBauKostenHoehe);
  b.Stationstyp = lstStationstyp.Ausgewaehlt() ? *lstStationstyp.Ausgewaehlt() : std::string();
  b.StationshoeheueberGleis = DezimalAbgeschnitten(txtHoeheUeberGleis);
  b.LichtraumprofilHoehe = Dezimal(txtLichtraumProfilhoehe);
  b.BauhoeheMax = plattform::StrToInt(txtMaxBauHoehe.Text);
  b.BahnstartPreset = 0;
  std::int32_t moeglichkeiten = 0;
  // The preset is the last checked one among the first 16 entries. Each checked start mode i sets
  // bit i: entries 0 and 3 give 9.
  for (int i = 0; i < 16; ++i) {
    if (lstPreStart.Checked(i)) b.BahnstartPreset = i;
    if (lstBahnStartArt.Checked(i)) moeglichkeiten |= std::int32_t{1} << i;
  }
  b.BahnstartMoeglichkeiten = moeglichkeiten;
  b.BaunuraufWasserFlag = txtNurWasser.Checked() ? 1 : 0;
  // The traffic-light bit is inverted: it is set when the box is unchecked.
  // BahnbetriebUnknownFlagBit is always set.
  b.BahnFlags = (txtKeineKinder.Checked() ? coaster::KeineKinderFlagBit : 0) | coaster::BahnbetriebUnknownFlagBit |
                (txtFliessendesWasser.Checked() ? coaster::KeineFliessendWassertexturFlagBit : 0) |
                (txtAmpelTestphase.Checked() ? 0 : coaster::AmpelRotGruenFlagBit) |
                (txtAnimFahrtEnde.Checked() ? coaster::FruehesAnimationsendeFlagBit : 0) |
                (txtNurVolllast.Checked() ? coaster::VolllastFlagBit : 0) |
                (txtStreckenVerlauf.Checked() ? coaster::FahrtzwischenTrackSplinesFlagBit : 0);
  b.BlockaufteilungsFlag = txtBlockmodus.Checked() ? 1 : 0;
  b.RundenanzahlMin = DezimalAbgeschnitten(txtMinRunden);
  b.RundenanzahlMax = plattform::StrToInt(txtMaxRunden.Text);
  b.AutoFertigstellungFlag = txtFertigstellung.Checked() ? 1 : 0;
  b.WagenRotationswinkelFlag = txtWagenrotation.Checked() ? 1 : 0;
  // Inverted as well: a checked box stores 0.
  b.SchleifenUnzulaessigFlag = txtGeschlosseneStrecke.Checked() ? 0 : 1;
  b.AnjederStelleabbaubarFlag = txtAbrissMoeglichkeit.Checked() ? 1 : 0;
  if (txtAlleModi.Checked()) b.BetriebsmodusanzeigenFlag = -1;
  const int einheit = lstGeschwindigkeitsEinheit.ItemIndex;
  // A unit index outside 0..2 keeps the previous factor.
  if (einheit >= 0 && einheit < 3) b.Einheitenfaktor = Einheitenfaktoren[einheit];
  b.InAusStationRollgeschw = Dezimal(txtRollGeschwindigkeitStation);
  b.LiftkettengeschwMin = Dezimal(txtMinLiftkettenGeschwindigkeit);
  b.LiftkettengeschwMax = Dezimal(txtMaxLiftkettenGeschwindigkeit);
  b.LiftkettengeschwPreset = Dezimal(txtStdLiftkettenGeschwindigkeit);
  b.LiftkettengeschwStep = Dezimal(txtKettenSchrittweite);
  b.LiftkettenEinrastung = Dezimal(txtLiftkettenEinrastung);
  b.StartgeschwMin = Dezimal(txtMinStartgeschwindigkeit);
  b.StartgeschwMax = Dezimal(txtMaxStartgeschwindigkeit);
  b.StartgeschwPreset = Dezimal(txtStdGeschwindigkeit);
  b.StartgeschwStep = Dezimal(txtStartSchrittweite);
  b.KonstantgeschwFlag = txtKonstanteGeschwindigkeit.Checked() ? 1 : 0;
  b.KonstantgeschwMin = Dezimal(txtMinKonstanteGeschwindigkeit);
  b.KonstantgeschwMax = Dezimal(txtMaxKonstanteGeschwindigkeit);
  b.KonstantgeschwPreset = Dezimal(txtStdKonstanteGeschwindigkeit);
  b.KonstantgeschwStep = Dezimal(txtKonstanteGeschwindigkeitSchrittweite);
  b.BergaufabAbweichung = Dezimal(txtBergAufAbEinfluss);
  b.BahnkostenVorschau = Hundertstel(txtKostenVorschau);
  b.BetriebskostenBasis = Hundertstel(txtKostenBasis);
  b.BetriebskostenproZug = Hundertstel(txtKostenProZug);
  b.BetriebskostenproWagen = Hundertstel(txtKostenProWagen);
  b.BetriebskostenproStation = Hundertstel(txtKostenProStation);
  // The rating rows: every factor 1.0; the rows without boxes 0.
  for (coaster::Bewertungszeile& zeile : b.Bewertung) zeile = {0.0, 0.0, 0.0, 1.0};
  // Only the rows that have boxes get three values; the fourth value keeps the 1.0 set just above.
  for (const Bewertungsgruppe& g : Bewertungsgruppen()) {
    coaster::Bewertungszeile& zeile = b.Bewertung[static_cast<std::size_t>(g.Zeile)];
    zeile.Err = Dezimal(*g.Err);
    zeile.Int = Dezimal(*g.Int);
    zeile.Ueb = Dezimal(*g.Ueb);
  }
  b.Zuverlaessigkeitsabnahme = Dezimal(txtZuverlaessigkeit);
  b.PeepAttraktivitaet = plattform::StrToInt(txtAttraktionsAttraktivitaet.Text);
  b.VorRueckFreiRotationFlag = txtVorRueckFreiRotation.Checked() ? 1 : 0;
  b.VierAchsenRotationswinkelFlag = txtVierAchsenRotation.Checked() ? 1 : 0;
  b.VertikalInversionswechselFlag = txtVertikalInversion.Checked() ? 1 : 0;
  b.ZuganzahlPreset = plattform::StrToInt(txtZugAnzahl.Text);
  b.StationenSyncFlag = txtBahnSynconisieren.Checked() ? 1 : 0;
  b.WaterSectionKonstantgeschw = Dezimal(txtKonstWasserGeschwindigkeit);
  b.WaterSectionBeschleunigung = Dezimal(txtWasserBeschleunigung);
  b.WaterSectionAbbremsung = Dezimal(txtWasserBremsFaktor);

  // The fixed values, then the tower-ride and special-car boxes over them.
  b.SpezialTrackSectionNameAMitte.clear();
  b.SpezialTrackSectionNameAEnde.clear();
  b.SpezialTrackSectionNameBMitte.clear();
  b.SpezialTrackSectionNameBEnde.clear();
  b.SpezialWagentypAName.clear();
  b.SpezialWagentypBName.clear();
  b.TowerRideSpitzenDauer = 0.0;
  b.TowerRideSpitzenAbstand = 0.01;
  b.SpezialWagentypAVersatzWarten = 0.0;
  b.SpezialWagentypAVersatzEinhaken = 0.0;
  b.PeepLoopSplineName.clear();
  b.TowerRideUnknown1 = 0;
  b.TowerRideUnknown2 = 0;
  b.SpezialWagentypABergaufGeschw = 6.0;
  b.SpezialWagentypABergabGeschw = -10.0;
  b.Unknowns = 0;
  b.SpezialTrackSectionNameAMitte = lblMidSection.Text;
  b.SpezialTrackSectionNameAEnde = lblTopSection.Text;
  b.SpezialTrackSectionNameBMitte = lblMidSectionB.Text;
  b.SpezialTrackSectionNameBEnde = lblTopSectionB.Text;
  b.TowerRideSpitzenDauer = Dezimal(lblTopTime);
  b.TowerRideSpitzenAbstand = Dezimal(lblTopLength);
  b.SpezialWagentypAName = lblSpezialWagenA.Text;
  b.SpezialWagentypAVersatzWarten = Dezimal(lblSpezialWagenWartepositionA);
  b.SpezialWagentypAVersatzEinhaken = Dezimal(lblSpezialWagenEinhakpositionA);
  b.SpezialWagentypBName = lblSpezialWagenB.Text;
  return true;
}

// Only adds to the chosen lists and only sets checks and selections. It never clears, so it relies
// on BahnReset having emptied the window first, as the open action does.
void TForm4::Fuellen() {
  const coaster::BahnDaten& b = bahn_;
  txtBahnName.SetText(b.BahnName);
  txtBahnBeschreibung.SetText(b.BahnDescription);
  // The icon and the track type are looked up without regard to letter case.
  lstIcons.Auswaehlen(lstIcons.IndexOfOhneGrossKlein(b.BahnIcon));
  for (int i = 0; i < 10; ++i) {
    // A code that matches none of the ten leaves the category selection as it was.
    if (KategorieCodes[i] == b.BahnKategorie) lstKategorie.Auswaehlen(i);
  }
  // Limited by both the stored count and NamenslisteMax, so a larger count from a file cannot
  // index past the list. Removing the entry from the available list looks up the exact text.
  for (std::int32_t k = 1; k <= b.WagentypAnzahl && k <= coaster::NamenslisteMax; ++k) {
    lstSelWagen.Add(b.WagentypName[static_cast<std::size_t>(k)]);
    txtWagentypen.Delete(txtWagentypen.IndexOf(b.WagentypName[static_cast<std::size_t>(k)]));
  }
  lstStreckentypen.Auswaehlen(lstStreckentypen.IndexOfOhneGrossKlein(b.TrackTyp));
  for (std::int32_t k = 1; k <= b.TrackSectionAnzahl && k <= coaster::NamenslisteMax; ++k) {
    lstSelSektionen.Add(b.TrackSectionName[static_cast<std::size_t>(k)]);
    txtStreckensektionen.Delete(txtStreckensektionen.IndexOf(b.TrackSectionName[static_cast<std::size_t>(k)]));
    // Costs are not read from the record. Each chosen section gets the cost "10", so the cost list
    // keeps the same length as the section list.
    lstStreckensektionskosten.Add("10");
  }
  txtMinRunden.SetText(Ganzzahltext(b.RundenanzahlMin));
  txtMaxRunden.SetText(Ganzzahltext(b.RundenanzahlMax));
  // Only the two lower-case German words mean "no station"; "Kein" or "KEINE" is looked up like any other name.
  if (b.Stationstyp == "kein" || b.Stationstyp == "keine") {
    lstStationstyp.Auswaehlen(lstStationstyp.IndexOf("none"));
  } else if (const int station = lstStationstyp.IndexOfOhneGrossKlein(b.Stationstyp); station >= 0) {
    lstStationstyp.Auswaehlen(station);
  } else {
    // A station name found in no form makes every item selected.
    for (int i = 0; i < static_cast<int>(lstStationstyp.Items.size()); ++i) lstStationstyp.SetSelected(i, true);
  }
  for (int i = 0; i < 16; ++i) {
    // The inverse of the bit packing on save: bit i checks start-mode item i.
    if ((static_cast<std::uint32_t>(b.BahnstartMoeglichkeiten) >> i) & 1U) lstBahnStartArt.SetChecked(i, true);
  }
  // A preset start mode that names no item would leave the rest of the window at the old ride; the first mode
  // stands in for it and the user learns of the change.
  bool presetGeaendert = false;
  // Only 0..15 name an item; 20, for example, checks item 0 instead and triggers the message at
  // the end.
  if (b.BahnstartPreset >= 0 && b.BahnstartPreset < 16) {
    lstPreStart.SetChecked(b.BahnstartPreset, true);
  } else {
    lstPreStart.SetChecked(0, true);
    presetGeaendert = true;
  }
  // Shown with hundredths, while the preview cost below shows only its whole part. For the
  // preview, 1299 gives "12" and -150 gives "-1", and a later save reads "12" back as 1200.
  txtBauKostenHoehe.SetText(HundertstelText(b.BaukostenHoehe4H));
  txtMaxBauHoehe.SetText(Ganzzahltext(b.BauhoeheMax));
  txtHoeheUeberGleis.SetText(Ganzzahltext(b.StationshoeheueberGleis));
  txtLichtraumProfilhoehe.SetText(Dezimaltext(b.LichtraumprofilHoehe));
  // The inversions mirror those in SetOvlInformation: closed track is checked for flag 0, and the
  // traffic light is checked when its bit is clear.
  txtGeschlosseneStrecke.SetChecked(b.SchleifenUnzulaessigFlag == 0);
  txtAbrissMoeglichkeit.SetChecked(b.AnjederStelleabbaubarFlag == 1);
  txtNurWasser.SetChecked(b.BaunuraufWasserFlag == 1);
  txtFertigstellung.SetChecked(b.AutoFertigstellungFlag == 1);
  txtWagenrotation.SetChecked(b.WagenRotationswinkelFlag == 1);
  txtNurVolllast.SetChecked((b.BahnFlags & coaster::VolllastFlagBit) != 0);
  txtKeineKinder.SetChecked((b.BahnFlags & coaster::KeineKinderFlagBit) != 0);
  txtFliessendesWasser.SetChecked((b.BahnFlags & coaster::KeineFliessendWassertexturFlagBit) != 0);
  txtAmpelTestphase.SetChecked((b.BahnFlags & coaster::AmpelRotGruenFlagBit) == 0);
  txtAnimFahrtEnde.SetChecked((b.BahnFlags & coaster::FruehesAnimationsendeFlagBit) != 0);
  txtBlockmodus.SetChecked(b.BlockaufteilungsFlag != 0);
  txtStreckenVerlauf.SetChecked((b.BahnFlags & coaster::FahrtzwischenTrackSplinesFlagBit) != 0);
  txtAlleModi.SetChecked(b.BetriebsmodusanzeigenFlag == -1);
  for (int i = 0; i < 3; ++i) {
    // Compared exactly; a factor equal to none of the three leaves the unit selection as it was.
    if (b.Einheitenfaktor == Einheitenfaktoren[i]) lstGeschwindigkeitsEinheit.Auswaehlen(i);
  }
  txtRollGeschwindigkeitStation.SetText(Dezimaltext(b.InAusStationRollgeschw));
  txtMinStartgeschwindigkeit.SetText(Dezimaltext(b.StartgeschwMin));
  txtMaxStartgeschwindigkeit.SetText(Dezimaltext(b.StartgeschwMax));
  txtStdGeschwindigkeit.SetText(Dezimaltext(b.StartgeschwPreset));
  txtStartSchrittweite.SetText(Dezimaltext(b.StartgeschwStep));
  txtMinLiftkettenGeschwindigkeit.SetText(Dezimaltext(b.LiftkettengeschwMin));
  txtMaxLiftkettenGeschwindigkeit.SetText(Dezimaltext(b.LiftkettengeschwMax));
  txtStdLiftkettenGeschwindigkeit.SetText(Dezimaltext(b.LiftkettengeschwPreset));
  txtKettenSchrittweite.SetText(Dezimaltext(b.LiftkettengeschwStep));
  txtLiftkettenEinrastung.SetText(Dezimaltext(b.LiftkettenEinrastung));
  txtKonstanteGeschwindigkeit.SetChecked(b.KonstantgeschwFlag == 1);
  txtMinKonstanteGeschwindigkeit.SetText(Dezimaltext(b.KonstantgeschwMin));
  txtMaxKonstanteGeschwindigkeit.SetText(Dezimaltext(b.KonstantgeschwMax));
  txtStdKonstanteGeschwindigkeit.SetText(Dezimaltext(b.KonstantgeschwPreset));
  txtKonstanteGeschwindigkeitSchrittweite.SetText(Dezimaltext(b.KonstantgeschwStep));
  txtBergAufAbEinfluss.SetText(Dezimaltext(b.BergaufabAbweichung));
  txtKostenVorschau.SetText(Ganzzahltext(b.BahnkostenVorschau / 100));
  txtKostenBasis.SetText(HundertstelText(b.BetriebskostenBasis));
  txtKostenProZug.SetText(HundertstelText(b.BetriebskostenproZug));
  txtKostenProWagen.SetText(HundertstelText(b.BetriebskostenproWagen));
  txtKostenProStation.SetText(HundertstelText(b.BetriebskostenproStation));
  txtZuverlaessigkeit.SetText(Dezimaltext(b.Zuverlaessigkeitsabnahme));
  txtAttraktionsAttraktivitaet.SetText(Ganzzahltext(b.PeepAttraktivitaet));
  txtZugAnzahl.SetText(Ganzzahltext(b.ZuganzahlPreset));
  txtBahnSynconisieren.SetChecked(b.StationenSyncFlag == 1);
  txtKonstWasserGeschwindigkeit.SetText(Dezimaltext(b.WaterSectionKonstantgeschw));
  txtWasserBeschleunigung.SetText(Dezimaltext(b.WaterSectionBeschleunigung));
  txtWasserBremsFaktor.SetText(Dezimaltext(b.WaterSectionAbbremsung));
  txtVierAchsenRotation.SetChecked(b.VierAchsenRotationswinkelFlag == 1);
  txtVorRueckFreiRotation.SetChecked(b.VorRueckFreiRotationFlag == 1);
  txtVertikalInversion.SetChecked(b.VertikalInversionswechselFlag == 1);
  // Capped at ZusatzTrackTypMax. Unlike the car types and sections, the available extra type is
  // found without regard to letter case.
  for (std::int32_t k = 1; k <= b.ZusatzTrackTypAnzahl && k <= coaster::ZusatzTrackTypMax; ++k) {
    const std::string& typ = b.ZusatzTrackTyp[static_cast<std::size_t>(k)];
    SelZusatzTrackListe.Add(typ);
    lstZusatzTrackListe.Delete(lstZusatzTrackListe.IndexOfOhneGrossKlein(typ));
  }
  // The same rating groups as on save, so each box shows the row it will write back.
  for (const Bewertungsgruppe& g : Bewertungsgruppen()) {
    const coaster::Bewertungszeile& zeile = b.Bewertung[static_cast<std::size_t>(g.Zeile)];
    g.Err->SetText(Dezimaltext(zeile.Err));
    g.Int->SetText(Dezimaltext(zeile.Int));
    g.Ueb->SetText(Dezimaltext(zeile.Ueb));
  }
  lblMidSection.SetText(b.SpezialTrackSectionNameAMitte);
  lblTopSection.SetText(b.SpezialTrackSectionNameAEnde);
  lblTopTime.SetText(Dezimaltext(b.TowerRideSpitzenDauer));
  lblTopLength.SetText(Dezimaltext(b.TowerRideSpitzenAbstand));
  lblMidSectionB.SetText(b.SpezialTrackSectionNameBMitte);
  lblTopSectionB.SetText(b.SpezialTrackSectionNameBEnde);
  lblSpezialWagenA.SetText(b.SpezialWagentypAName);
  lblSpezialWagenWartepositionA.SetText(Dezimaltext(b.SpezialWagentypAVersatzWarten));
  lblSpezialWagenEinhakpositionA.SetText(Dezimaltext(b.SpezialWagentypAVersatzEinhaken));
  lblSpezialWagenB.SetText(b.SpezialWagentypBName);

  // Shown after all boxes are filled, and names the stored value that was replaced.
  if (presetGeaendert) {
    const std::string wert = std::to_string(b.BahnstartPreset);
    Meldung(MeldungStartartGeaendert.Text(0, wert).c_str(), MeldungStartartGeaendert.Text(1, wert).c_str());
  }
}

}  // namespace assistant
