// The shared records and helpers of the coaster-data recovery's tests (see RecoverBahnDatenTesthilfe.h).
#include "RecoverBahnDatenTesthilfe.h"

#include <algorithm>
#include <string>
#include <vector>

#include "shell/Sammler.h"
#include "shell/Zahlenformat.h"

namespace recoverbahntest {

// The counts match the list places filled below: 3 wagon types, 4 track sections, 3 peep splines
// and 2 add-on track types. `Erwartet` copies old names from the place after each count.
BahnDaten ReicheBahn() {
  BahnDaten b;
  b.BahnKategorie = 7;
  b.WagentypAnzahl = 3;
  b.TrackSectionAnzahl = 4;
  b.StationshoeheueberGleis = 11;
  b.BaunuraufWasserFlag = 1;
  b.BauhoeheMax = 123;
  b.BahnstartPreset = 2;
  b.BahnstartMoeglichkeiten = 13;
  b.BahnFlags = 146 + 2048;
  b.BlockaufteilungsFlag = 1;
  b.RundenanzahlMin = 2;
  b.RundenanzahlMax = 9;
  b.AutoFertigstellungFlag = 1;
  b.WagenRotationswinkelFlag = 1;
  b.SchleifenUnzulaessigFlag = 1;
  b.AnjederStelleabbaubarFlag = 0;
  b.BetriebsmodusanzeigenFlag = -1;
  b.KonstantgeschwFlag = 0;
  b.BahnkostenVorschau = 250000;
  b.BetriebskostenBasis = 4960;
  b.BetriebskostenproZug = 1100;
  b.BetriebskostenproWagen = 301;
  b.BetriebskostenproStation = 1000;
  b.EintrittspreisPreset = 150;
  b.BaukostenHoehe4H = 1607;
  b.PeepAttraktivitaet = 61;
  b.TowerRideUnknown1 = 21;
  b.TowerRideUnknown2 = 22;
  b.PeepPathSplineAnzahl = 3;
  b.ZusatzTrackTypAnzahl = 2;
  b.VorRueckFreiRotationFlag = 1;
  b.VierAchsenRotationswinkelFlag = 1;
  b.ImZugBleibenFlag = 1;
  b.VertikalInversionswechselFlag = 1;
  b.ZuganzahlPreset = 4;
  b.StationenSyncFlag = 1;
  b.WaterAndHoldSectionFlag = 1;
  b.LichtraumprofilHoehe = 0.9;
  b.InAusStationRollgeschw = 8;
  b.LiftkettengeschwMin = 1;
  b.LiftkettengeschwMax = 25;
  b.LiftkettengeschwPreset = 4;
  b.LiftkettengeschwStep = 0.1;
  b.LiftkettenEinrastung = 30000;
  b.StartgeschwMin = 1.5;
  b.StartgeschwMax = 180;
  b.StartgeschwPreset = 20;
  b.StartgeschwStep = 0.2;
  b.KonstantgeschwMin = 1;
  b.KonstantgeschwMax = 26;
  b.KonstantgeschwPreset = 5;
  b.KonstantgeschwStep = 0.3;
  b.BergaufabAbweichung = 1.25;
  // Each row's fractions differ by row and are exact in binary, so they survive the float round
  // trip unchanged.
  for (int i = 0; i < coaster::BewertungZeilen; ++i) b.Bewertung[i] = {0.5 + i, 0.25 + i, 0.125 + i, 1.0};
  b.Zuverlaessigkeitsabnahme = 12.0;
  b.Einheitenfaktor = coaster::EinheitenfaktorMetrisch;
  b.TowerRideSpitzenDauer = 0.5;
  b.TowerRideSpitzenAbstand = 0.01;
  b.SpezialWagentypAVersatzWarten = 0.25;
  b.SpezialWagentypAVersatzEinhaken = 0.75;
  b.SpezialWagentypABergaufGeschw = 2.5;
  b.SpezialWagentypABergabGeschw = 3.5;
  b.WaterSectionKonstantgeschw = 1.7;
  b.WaterSectionBeschleunigung = 210.0;
  b.WaterSectionAbbremsung = 2900.0;
  b.ElevatorWagenPlatzierung = 0.002;
  b.BahnInternName = "QBV_Looping2";
  b.BahnName = "Looping Ride";
  b.BahnDescription = "A ride with loops";
  b.BahnIcon = "QBV";
  b.WagentypName[1] = "JuniorLadybird";
  b.WagentypName[2] = "WildMouse";
  b.WagentypName[3] = "LIMCoaster";
  b.TrackTyp = "TrackQBV_Wood";
  b.TrackSectionName[1] = "Stationmiddle";
  b.TrackSectionName[2] = "Straight";
  b.TrackSectionName[3] = "STRAIGHT";
  b.TrackSectionName[4] = "Loop-1.5";
  b.Stationstyp = "standard";
  b.SpezialTrackSectionNameBEnde = "SpecBEnd";
  b.SpezialTrackSectionNameBMitte = "SpecBMid";
  b.SpezialWagentypAName = "SpecialCarA";
  b.SpezialWagentypBName = "SpecialCarB";
  b.PeepLoopSplineName = "Loop1";
  b.PeepPathSplineName[1] = "PeepA";
  b.PeepPathSplineName[2] = "PeepB";
  b.PeepPathSplineName[3] = "PeepC";
  b.ZusatzTrackTyp[1] = "Track8";
  b.ZusatzTrackTyp[2] = "TrackBasedAB";
  return b;
}

// Places 1 to 8 of each name list, and every add-on track place, get an "Old" name that the rich
// record's names cannot match. This shows which places the tool left alone.
BahnDaten VorherigeBahn() {
  BahnDaten b;
  for (int i = 0; i < coaster::BewertungZeilen; ++i) b.Bewertung[i] = {10.0 + i, 20.0 + i, 30.0 + i, 1.0};
  b.Zuverlaessigkeitsabnahme = 7.5;
  b.Unknowns = 5;
  for (int k = 1; k <= 8; ++k) {
    b.WagentypName[k] = "OldCar" + std::to_string(k);
    b.TrackSectionName[k] = "OldSection" + std::to_string(k);
    b.PeepPathSplineName[k] = "OldPeep" + std::to_string(k);
  }
  for (int k = 1; k <= coaster::ZusatzTrackTypMax; ++k) b.ZusatzTrackTyp[k] = "OldTrack" + std::to_string(k);
  // The category differs from the rich record's 7, so a test can see that the ride's value
  // replaced it.
  b.BahnKategorie = 3;
  return b;
}

// The float32 the builder stores is found by narrowing the value first, since two decimals can
// share one float.
double F(double wert) {
  const float f = static_cast<float>(wert);
  const std::string geschnitten = shell::FloatToString(static_cast<double>(f));
  std::string weiter = geschnitten;
  // This loop adds one unit in the text's last digit, carrying through nines and skipping the
  // point and the sign. For example, "1.299" becomes "1.300", "9.999" becomes "10.000" (a 1 is
  // inserted at the front), and "-9.999" becomes "-10.000" (the 1 goes in after the sign).
  for (std::size_t i = weiter.size(); i-- > 0;) {
    if (weiter[i] == '.' || weiter[i] == '-') continue;
    if (weiter[i] != '9') {
      ++weiter[i];
      break;
    }
    weiter[i] = '0';
    if (i == 0 || weiter[i - 1] == '-') weiter.insert(i, "1");
  }
  // The cut text is tried before the one a thousandth further from zero. A candidate counts only
  // if all of its text was read and it narrows back to the same float. For example, 0.9 is not
  // exact as a float, but "0.900" narrows to it, so 0.9 comes back.
  for (const std::string& text : {geschnitten, weiter}) {
    const shell::Dezimalwert w = shell::DezimalwertLesen(text);
    if (w.Laenge == text.size() && static_cast<float>(w.Wert) == f) return w.Wert;
  }
  // Neither text reads back as the stored float, so the widened float itself is expected.
  return static_cast<double>(f);
}

// The expected record starts as a copy of `o`, so any field not adjusted below must come back
// unchanged.
BahnDaten Erwartet(const BahnDaten& o, const BahnDaten& vorher, bool addOns) {
  BahnDaten e = o;
  // Speeds are scaled by the record's unit factor before the float round trip, so the expected
  // speed is the converted one.
  auto speed = [&](double v) { return F(v * o.Einheitenfaktor); };
  for (double BahnDaten::*feld :
       {&BahnDaten::InAusStationRollgeschw, &BahnDaten::LiftkettengeschwMin, &BahnDaten::LiftkettengeschwMax,
        &BahnDaten::LiftkettengeschwPreset, &BahnDaten::LiftkettengeschwStep, &BahnDaten::StartgeschwMin,
        &BahnDaten::StartgeschwMax, &BahnDaten::StartgeschwPreset, &BahnDaten::StartgeschwStep,
        &BahnDaten::KonstantgeschwMin, &BahnDaten::KonstantgeschwMax, &BahnDaten::KonstantgeschwPreset,
        &BahnDaten::KonstantgeschwStep})
    e.*feld = speed(o.*feld);
  // These values go through the float round trip without any unit scaling.
  for (double BahnDaten::*feld :
       {&BahnDaten::LiftkettenEinrastung, &BahnDaten::LichtraumprofilHoehe, &BahnDaten::BergaufabAbweichung,
        &BahnDaten::TowerRideSpitzenDauer, &BahnDaten::TowerRideSpitzenAbstand,
        &BahnDaten::SpezialWagentypAVersatzWarten, &BahnDaten::SpezialWagentypAVersatzEinhaken,
        &BahnDaten::SpezialWagentypABergaufGeschw, &BahnDaten::SpezialWagentypABergabGeschw,
        &BahnDaten::WaterSectionKonstantgeschw, &BahnDaten::WaterSectionBeschleunigung,
        &BahnDaten::WaterSectionAbbremsung, &BahnDaten::ElevatorWagenPlatzierung})
    e.*feld = F(o.*feld);
  // The expected speeds already carry the unit factor, so the expected record holds a factor of
  // 1.0.
  e.Einheitenfaktor = 1.0;
  // The builder also stores the hundredths unconverted: 2500.00 comes back as 2500.00.
  e.BahnkostenVorschau = o.BahnkostenVorschau;
  // The attraction comes back capped at 200; the rich record's 61 stays 61.
  e.PeepAttraktivitaet = std::min(o.PeepAttraktivitaet, 200);
  // Any nonzero flag comes back as 1.
  e.WagenRotationswinkelFlag = o.WagenRotationswinkelFlag != 0 ? 1 : 0;
  // The rating record the ride points to carries the rating rows and the reliability decrease as floats.
  for (coaster::Bewertungszeile& z : e.Bewertung) {
    // Each of the four columns of every rating row goes through the float round trip.
    for (double coaster::Bewertungszeile::*spalte :
         {&coaster::Bewertungszeile::Err, &coaster::Bewertungszeile::Int, &coaster::Bewertungszeile::Ueb,
          &coaster::Bewertungszeile::Faktor})
      z.*spalte = F(z.*spalte);
  }
  e.Zuverlaessigkeitsabnahme = F(o.Zuverlaessigkeitsabnahme);
  // Not in the ride: Unknowns and list places beyond the counts.
  e.Unknowns = vorher.Unknowns;
  e.SymbolPlatzhalter = vorher.SymbolPlatzhalter;
  // List places after the count keep their old names. With 3 wagon types, places 4 onward keep
  // "OldCar4" and the names after it; place 0 keeps the value from `o`.
  for (int k = o.WagentypAnzahl + 1; k < coaster::NamenslistePlaetze; ++k) e.WagentypName[k] = vorher.WagentypName[k];
  for (int k = o.TrackSectionAnzahl + 1; k < coaster::NamenslistePlaetze; ++k)
    e.TrackSectionName[k] = vorher.TrackSectionName[k];
  for (int k = o.PeepPathSplineAnzahl + 1; k < coaster::NamenslistePlaetze; ++k)
    e.PeepPathSplineName[k] = vorher.PeepPathSplineName[k];
  // Without the add-on layout no add-on track type is carried, so every place from 1 keeps its old
  // name.
  const int zusatz = addOns ? o.ZusatzTrackTypAnzahl : 0;
  for (int k = zusatz + 1; k < coaster::ZusatzTrackTypPlaetze; ++k) e.ZusatzTrackTyp[k] = vorher.ZusatzTrackTyp[k];
  // Without add-ons, the add-on fields come back as these fixed values instead of the values from
  // `o`.
  if (!addOns) {
    e.ZusatzTrackTypAnzahl = 0;
    e.VorRueckFreiRotationFlag = 0;
    e.VierAchsenRotationswinkelFlag = 0;
    e.ImZugBleibenFlag = 0;
    e.VertikalInversionswechselFlag = 0;
    e.ZuganzahlPreset = -1;
    e.StationenSyncFlag = 0;
    e.WaterAndHoldSectionFlag = 0;
    e.WaterSectionKonstantgeschw = 1.9;
    e.WaterSectionBeschleunigung = 200.0;
    e.WaterSectionAbbremsung = 3000.0;
    e.ElevatorWagenPlatzierung = 0.001;
  }
  return e;
}

// Each name gets its own block of 32 + 36 + 4 + 14 bytes in one pair, which is then written under
// `basis`.
void SplinePaarSchreiben(const std::string& basis, const std::vector<std::string>& namen) {
  RecoverTestpaar paar;
  for (const std::string& name : namen) {
    const std::uint32_t a = paar.Platz(32 + 36 + 4 + 14);
    paar.U32(a, 1);
    // The words at offsets 4, 20 and 24 hold addresses inside the same block (a+32, a+68 and
    // a+72), so the record's parts follow its first 32 bytes.
    paar.U32(a + 4, a + 32);
    paar.U32(a + 8, 1);
    paar.F32(a + 12, 1.5f);
    paar.F32(a + 16, 2.5f);
    paar.U32(a + 20, a + 68);
    paar.U32(a + 24, a + 72);
    // The ":spl" suffix is appended to each name and bound to the block's start.
    paar.Name(name + ":spl", a);
  }
  paar.Schreiben(basis);
}

}  // namespace recoverbahntest
