/*
 * Test helpers for coaster ride data: they load fixture files, build data-file text from the
 * header fixture plus lines, and build default ride data. Umgebung owns a temporary folder, a ui
 * and a main form whose start folder is that temporary folder. Its Ablegen places files there, and
 * Lesen and Schreiben run the coaster data reader and writer through the form on its `bahn`.
 * Gelesen parses number text the way the tests compare it.
 */
#include "BahnTesthilfe.h"

#include <fstream>
#include <iterator>

#include "coaster/BahnDatei.h"

namespace bahntest {

// Reads the whole file in binary mode, so the "\r\n" line ends come back unchanged; a file that
// cannot be opened gives an empty string.
std::string Fixture(const std::string& name) {
  std::ifstream ein(std::string(VELMONTARIS_FIXTURES) + "/coaster/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

std::string Kopf() { return Fixture("QBV_BahnDaten_NurKopf.txt"); }

// Appends "\r\n" to each line after the unchanged header, so {"A 1"} gives the header followed by
// "A 1\r\n"; an empty list gives the header alone.
std::string Datei(const std::vector<std::string>& zeilen) {
  std::string text = Kopf();
  for (const std::string& zeile : zeilen) text += zeile + "\r\n";
  return text;
}

Umgebung::Umgebung() : form(std::make_unique<shell::TForm1>(ui)) {
  // The start folder is the temporary folder's own path text.
  form->Daten.Optionen.StartVerzeichnis = temp.text();
}

std::string Umgebung::Ablegen(const std::string& name, const std::string& inhalt) const {
  return temp.Datei(name, inhalt).string();
}

std::int32_t Umgebung::Lesen(const std::string& name) {
  // The file answer is queued before the reader runs, because the reader asks the ui for the file
  // to open.
  ui.ErwarteDatei((temp.pfad() / name).string());
  // Returns the reader's status and leaves what it read in `bahn`.
  return coaster::QBVBahnDatenLesenAuslagerung(*form, bahn);
}

std::int32_t Umgebung::Schreiben() { return coaster::QBVBahnDatenSchreibenAuslagerung(*form, bahn); }

std::string Umgebung::Inhalt(const std::string& name) const {
  std::ifstream ein(temp.pfad() / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Parses an optional '-', the integer digits, then at most three fraction digits; any other
// character ends the parse. "-12.3456" gives 12, then adds 0.3, 0.04 and 0.005, giving -12.345.
// Empty text gives 0.0.
double Gelesen(std::string_view text) {
  std::size_t p = 0;
  const bool negativ = p < text.size() && text[p] == '-';
  if (negativ) ++p;
  double wert = 0.0;
  while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
    // Each step is computed in long double and then rounded back to double.
    wert = static_cast<double>(static_cast<long double>(wert) * 10.0L + (text[p] - '0'));
    ++p;
  }
  if (p < text.size() && text[p] == '.') {
    ++p;
    // A fourth fraction digit is ignored, not rounded: "1.2349" gives 1.234.
    const double stellen[3] = {0.1, 0.01, 0.001};
    for (int i = 0; i < 3 && p < text.size() && text[p] >= '0' && text[p] <= '9'; ++i, ++p) {
      wert = static_cast<double>(static_cast<long double>(wert) +
                                 static_cast<long double>(text[p] - '0') * static_cast<long double>(stellen[i]));
    }
  }
  return negativ ? -wert : wert;
}

// Speed values are given per unit and divided by `faktor`; with faktor 3.6, InAusStationRollgeschw
// is 8 / 3.6 ≈ 2.222. Einheitenfaktor keeps `faktor`.
coaster::BahnDaten Standardwerte(double faktor, const std::string& internName) {
  using namespace coaster;
  BahnDaten b;
  b.BahnKategorie = 3;
  b.WagentypAnzahl = 3;
  b.TrackSectionAnzahl = 3;
  b.StationshoeheueberGleis = 0;
  b.BaunuraufWasserFlag = 0;
  b.BauhoeheMax = 100;
  b.BahnstartPreset = 0;
  b.BahnstartMoeglichkeiten = 3;
  b.BahnFlags = 2;
  b.BlockaufteilungsFlag = 1;
  b.RundenanzahlMin = 1;
  b.RundenanzahlMax = 10;
  b.AutoFertigstellungFlag = 0;
  b.WagenRotationswinkelFlag = 0;
  b.SchleifenUnzulaessigFlag = 0;
  b.AnjederStelleabbaubarFlag = 1;
  b.BetriebsmodusanzeigenFlag = -1;
  b.KonstantgeschwFlag = 0;
  b.BahnkostenVorschau = 250000;
  b.BetriebskostenBasis = 4960;
  b.BetriebskostenproZug = 1100;
  b.BetriebskostenproWagen = 300;
  b.BetriebskostenproStation = 1000;
  b.EintrittspreisPreset = 100;
  b.BaukostenHoehe4H = 1600;
  b.PeepAttraktivitaet = 60;
  b.TowerRideUnknown1 = 0;
  b.TowerRideUnknown2 = 0;
  b.PeepPathSplineAnzahl = 0;
  b.ZusatzTrackTypAnzahl = 0;
  b.VorRueckFreiRotationFlag = 0;
  b.VierAchsenRotationswinkelFlag = 0;
  b.ImZugBleibenFlag = 0;
  b.VertikalInversionswechselFlag = 0;
  b.ZuganzahlPreset = -1;
  b.StationenSyncFlag = 0;
  b.WaterAndHoldSectionFlag = 1;
  b.Unknowns = 0;
  b.SymbolPlatzhalter = 0;
  b.LichtraumprofilHoehe = 0.9;
  b.InAusStationRollgeschw = 8.0 / faktor;
  b.LiftkettengeschwMin = 1.0 / faktor;
  b.LiftkettengeschwMax = 25.0 / faktor;
  b.LiftkettengeschwPreset = 4.0 / faktor;
  b.LiftkettengeschwStep = 0.1 / faktor;
  b.LiftkettenEinrastung = 30000.0;
  b.StartgeschwMin = 1.0 / faktor;
  b.StartgeschwMax = 50.0 / faktor;
  b.StartgeschwPreset = 20.0 / faktor;
  b.StartgeschwStep = 0.1 / faktor;
  b.KonstantgeschwMin = 1.0 / faktor;
  b.KonstantgeschwMax = 25.0 / faktor;
  b.KonstantgeschwPreset = 5.0 / faktor;
  b.KonstantgeschwStep = 0.1 / faktor;
  b.BergaufabAbweichung = 1.0;
  // Every rating row first gets {0, 0, 0, 1}; rows not set below keep that value.
  for (Bewertungszeile& zeile : b.Bewertung) zeile = {0.0, 0.0, 0.0, 1.0};
  b.Bewertung[Basis] = {3.0, 2.0, 1.5, 1.0};
  b.Bewertung[Wagenanzahl] = {0.3, 0.0, 0.0, 1.0};
  b.Bewertung[Fahrtzeit] = {0.01, 0.0, 0.0, 1.0};
  b.Bewertung[SzenerieMax] = {0.5, 0.0, 0.0, 1.0};
  b.Bewertung[Hoechstgeschw] = {0.01, 0.02, 0.01, 1.0};
  b.Bewertung[Durchschnittsgeschw] = {0.05, 0.05, 0.0, 1.0};
  b.Bewertung[Fahrtlaenge] = {0.01, 0.0, 0.0, 1.0};
  b.Bewertung[SzenerieEinfluss] = {4.0, 0.0, 0.0, 1.0};
  b.Bewertung[mittlereseitlGKraft] = {2.0, 2.0, 4.0, 1.0};
  b.Bewertung[mittlerevertGKraft] = {1.5, 3.0, 1.5, 1.0};
  b.Zuverlaessigkeitsabnahme = 10.0;
  b.Einheitenfaktor = faktor;
  b.TowerRideSpitzenDauer = 0.0;
  b.TowerRideSpitzenAbstand = 0.01;
  b.SpezialWagentypAVersatzWarten = 0.0;
  b.SpezialWagentypAVersatzEinhaken = 0.0;
  b.SpezialWagentypABergaufGeschw = 0.0;
  b.SpezialWagentypABergabGeschw = 0.0;
  b.WaterSectionKonstantgeschw = 1.9;
  b.WaterSectionBeschleunigung = 200.0;
  b.WaterSectionAbbremsung = 3000.0;
  b.ElevatorWagenPlatzierung = 0.001;
  b.BahnInternName = internName;
  b.BahnName = "QBV Unbenannt";
  b.BahnDescription = "QBV Description";
  b.BahnIcon = "QBV";
  // Names are set at indices 1 to 3, matching WagentypAnzahl = 3; index 0 keeps its default.
  b.WagentypName[1] = "JuniorLadybird";
  b.WagentypName[2] = "WildMouse";
  b.WagentypName[3] = "LIMCoaster";
  b.TrackTyp = "Track8";
  b.TrackSectionName[1] = "Stationmiddle";
  b.TrackSectionName[2] = "Straight";
  b.TrackSectionName[3] = "Medcurve";
  b.Stationstyp = "standard";
  return b;
}

}  // namespace bahntest
