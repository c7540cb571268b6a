/*
 * ReicheBahn sets almost every field of a fresh coaster::BahnDaten to a distinct value. KleineBahn
 * copies it and clears only the optional names and two counts. Both return by value, so each test
 * can change its own copy.
 */
#pragma once
// A coaster record in which nearly every field holds a value of its own, so that a field written at the wrong
// offset or from the wrong source shows. Speeds are in km/h.
#include "coaster/BahnDaten.h"

namespace bahntest {

inline coaster::BahnDaten ReicheBahn() {
  coaster::BahnDaten b;
  // The counts match the filled name slots: three car types and three sections, numbered from 1
  // below.
  b.BahnKategorie = 7;
  b.WagentypAnzahl = 3;
  b.TrackSectionAnzahl = 3;
  b.StationshoeheueberGleis = 11;
  b.BaunuraufWasserFlag = 1;
  b.BauhoeheMax = 123;
  b.BahnstartPreset = 2;
  b.BahnstartMoeglichkeiten = 13;
  b.BahnFlags = 146;
  b.BlockaufteilungsFlag = 1;
  b.RundenanzahlMin = 2;
  b.RundenanzahlMax = 9;
  b.AutoFertigstellungFlag = 1;
  b.WagenRotationswinkelFlag = 1;
  b.SchleifenUnzulaessigFlag = 1;
  b.AnjederStelleabbaubarFlag = 0;
  // A negative value in a flag field, so sign handling of that field shows.
  b.BetriebsmodusanzeigenFlag = -1;
  b.KonstantgeschwFlag = 1;
  b.BahnkostenVorschau = 250000;
  b.BetriebskostenBasis = 4960;
  b.BetriebskostenproZug = 1100;
  b.BetriebskostenproWagen = 300;
  b.BetriebskostenproStation = 1000;
  b.EintrittspreisPreset = 100;
  b.BaukostenHoehe4H = 1600;
  b.PeepAttraktivitaet = 250;
  b.TowerRideUnknown1 = 21;
  b.TowerRideUnknown2 = 22;
  b.PeepPathSplineAnzahl = 2;
  b.ZusatzTrackTypAnzahl = 2;
  b.VorRueckFreiRotationFlag = 0;
  b.VierAchsenRotationswinkelFlag = 1;
  b.ImZugBleibenFlag = 1;
  b.VertikalInversionswechselFlag = 1;
  b.ZuganzahlPreset = 4;
  b.StationenSyncFlag = 1;
  b.WaterAndHoldSectionFlag = 1;
  // Several values such as 0.9 and 0.1 are not exact in binary, so rounding on output shows.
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
  b.StartgeschwStep = 0.1;
  b.KonstantgeschwMin = 1;
  b.KonstantgeschwMax = 25;
  b.KonstantgeschwPreset = 5;
  b.KonstantgeschwStep = 0.1;
  b.BergaufabAbweichung = 1.25;
  // Row i gets 0.5+i, 0.25+i and 0.125+i, so row 2 reads 2.5, 2.25 and 2.125. These sums are exact
  // in binary and survive conversion to float.
  for (int i = 0; i < coaster::BewertungZeilen; ++i) {
    b.Bewertung[i].Err = 0.5 + i;
    b.Bewertung[i].Int = 0.25 + i;
    b.Bewertung[i].Ueb = 0.125 + i;
    // The factor is 1.0 in every row; tests that need another factor change single rows.
    b.Bewertung[i].Faktor = 1.0;
  }
  b.Zuverlaessigkeitsabnahme = 10.0;
  b.Einheitenfaktor = coaster::EinheitenfaktorMetrisch;
  b.TowerRideSpitzenDauer = 0.5;
  b.TowerRideSpitzenAbstand = 0.01;
  b.SpezialWagentypAVersatzWarten = 0.25;
  b.SpezialWagentypAVersatzEinhaken = 0.75;
  b.SpezialWagentypABergaufGeschw = 2.5;
  b.SpezialWagentypABergabGeschw = 3.5;
  b.WaterSectionKonstantgeschw = 1.9;
  b.WaterSectionBeschleunigung = 200.0;
  b.WaterSectionAbbremsung = 3000.0;
  b.ElevatorWagenPlatzierung = 0.001;
  b.BahnInternName = "QBV_Looping2";
  b.BahnName = "Looping Ride";
  b.BahnDescription = "A ride";
  b.BahnIcon = "QBV";
  b.WagentypName[1] = "JuniorLadybird";
  b.WagentypName[2] = "WildMouse";
  b.WagentypName[3] = "LIMCoaster";
  b.TrackTyp = "TrackQBV_Wood";
  b.TrackSectionName[1] = "Stationmiddle";
  // Sections 2 and 3 differ only in letter case.
  b.TrackSectionName[2] = "Straight";
  b.TrackSectionName[3] = "STRAIGHT";
  b.Stationstyp = "standard";
  b.SpezialTrackSectionNameBEnde = "SpecBEnd";
  b.SpezialTrackSectionNameBMitte = "SpecBMid";
  b.SpezialWagentypAName = "SpecialCarA";
  b.PeepLoopSplineName = "Loop1";
  // Two peep splines and two extra track types, matching the counts of 2 set above.
  b.PeepPathSplineName[1] = "PeepA";
  b.PeepPathSplineName[2] = "PeepB";
  b.ZusatzTrackTyp[1] = "Track8";
  b.ZusatzTrackTyp[2] = "TrackBasedAB";
  return b;
}

// A small ride: three sections and car types, no peep splines, no special names, a game icon.
inline coaster::BahnDaten KleineBahn() {
  // Every value not touched below stays as in ReicheBahn.
  coaster::BahnDaten b = ReicheBahn();
  // Both counts drop to 0, while the name slots 1 and 2 of the peep splines and extra track types
  // keep their texts.
  b.PeepPathSplineAnzahl = 0;
  b.PeepLoopSplineName.clear();
  b.SpezialTrackSectionNameBEnde.clear();
  b.SpezialTrackSectionNameBMitte.clear();
  b.SpezialWagentypAName.clear();
  b.ZusatzTrackTypAnzahl = 0;
  b.BahnIcon = "Corkscrew";
  return b;
}

}  // namespace bahntest
