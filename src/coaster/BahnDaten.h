#pragma once
// The coaster record: the definition of one tracked ride as a coaster data file ("QBV_BahnDaten_*.txt")
// gives it. One instance lives for the whole run (the application object owns it); the coaster reader fills
// every field on a successful read, the writer and the ride builder only read it.
//
// Values are kept as the file writes them, with two exceptions: costs are whole hundredths (12.34 -> 1234) and
// `BahnFlags` is composed from several flag keys. Speeds stay in the file's unit; only the ride builder
// multiplies them by `Einheitenfaktor` to get metres per second.
//
// A new record holds 0 in every number and "" in every text; the values a read gives a file without a key
// are in the key table (BahnSchluessel.h) and are listed beside each field below.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace coaster {

// Places of the name lists: 0..5000, used from place 1 upward (at most 5000 names per list).
inline constexpr int NamenslistePlaetze = 5001;
inline constexpr int NamenslisteMax = 5000;
// Places of the extra track types: 0..10, at most 10 names.
inline constexpr int ZusatzTrackTypPlaetze = 11;
inline constexpr int ZusatzTrackTypMax = 10;

// The speed unit factors: m/s, km/h (the six-digit decimal, not 1/3.6) and mph.
inline constexpr double EinheitenfaktorSI = 1.0;
inline constexpr double EinheitenfaktorMetrisch = 0.277778;
inline constexpr double EinheitenfaktorEnglisch = 0.44704;

// The bits of `BahnFlags`.
inline constexpr std::int32_t KeineKinderFlagBit = 1;
inline constexpr std::int32_t BahnbetriebUnknownFlagBit = 2;  // always set by the coaster reader
inline constexpr std::int32_t KeineFliessendWassertexturFlagBit = 4;
inline constexpr std::int32_t AmpelRotGruenFlagBit = 16;
inline constexpr std::int32_t FruehesAnimationsendeFlagBit = 32;  // never set by the coaster reader
inline constexpr std::int32_t VolllastFlagBit = 128;
inline constexpr std::int32_t FahrtzwischenTrackSplinesFlagBit = 2048;  // add-on

// One row of the rating table: excitement, intensity, nausea and the row's factor (always 1.0 after a read).
struct Bewertungszeile {
  double Err = 0.0;
  double Int = 0.0;
  double Ueb = 0.0;
  double Faktor = 0.0;
  bool operator==(const Bewertungszeile&) const = default;
};

// The rows of `Bewertung`.
enum Bewertungsfaktor : int {
  Basis = 0,
  Rundenanzahl = 1,
  Wagenanzahl = 2,
  Fahrtzeit = 3,
  SzenerieMax = 4,
  Zuganzahl = 5,
  WagentypRangfolge = 6,
  Startgeschw = 7,
  langsameLiftkette = 8,
  Liftkettengeschw = 9,
  Hoechstgeschw = 10,
  Durchschnittsgeschw = 11,
  Fahrtlaenge = 12,
  MaxposvertGKraft = 13,
  MaxnegvertGKraft = 14,
  MaxseitlGKraft = 15,
  GesamtzeitinLuft = 16,
  GefaelleAnzahl = 17,
  HoechsteFallhoehe = 18,
  InversionenAnzahl = 19,
  Tunnellaenge = 20,
  Terraforming = 21,
  SzenerieEinfluss = 22,
  mittlereseitlGKraft = 23,
  mittlerevertGKraft = 24,
};
inline constexpr int BewertungZeilen = 25;

// Costs are signed counts of hundredths; speeds are in the unit `Einheitenfaktor` names. The comment after a
// field gives the value a read leaves when the file lacks its key ("fixed": no key sets it, every read gives
// this value).
struct BahnDaten {
  std::int32_t BahnKategorie = 0;             // 3
  std::int32_t WagentypAnzahl = 0;            // 3 (1..5000 after a read)
  std::int32_t TrackSectionAnzahl = 0;        // 3 (1..5000 after a coaster read)
  std::int32_t StationshoeheueberGleis = 0;   // 0
  std::int32_t BaunuraufWasserFlag = 0;       // fixed 0
  std::int32_t BauhoeheMax = 0;               // 100
  std::int32_t BahnstartPreset = 0;           // 0
  std::int32_t BahnstartMoeglichkeiten = 0;   // 3; bit i = start mode i offered
  std::int32_t BahnFlags = 0;                 // 2; see the *FlagBit constants
  std::int32_t BlockaufteilungsFlag = 0;      // 1
  std::int32_t RundenanzahlMin = 0;           // 1
  std::int32_t RundenanzahlMax = 0;           // 10
  std::int32_t AutoFertigstellungFlag = 0;    // 0
  std::int32_t WagenRotationswinkelFlag = 0;  // 0
  std::int32_t SchleifenUnzulaessigFlag = 0;  // 0
  std::int32_t AnjederStelleabbaubarFlag = 0; // 1
  std::int32_t BetriebsmodusanzeigenFlag = 0; // fixed -1
  std::int32_t KonstantgeschwFlag = 0;        // 0
  std::int32_t BahnkostenVorschau = 0;        // 250000 (2500.00)
  std::int32_t BetriebskostenBasis = 0;       // 4960 (49.60)
  std::int32_t BetriebskostenproZug = 0;      // 1100 (11.00)
  std::int32_t BetriebskostenproWagen = 0;    // 300 (3.00)
  std::int32_t BetriebskostenproStation = 0;  // 1000 (10.00)
  std::int32_t EintrittspreisPreset = 0;      // fixed 100 (1.00)
  std::int32_t BaukostenHoehe4H = 0;          // 1600 (16.00)
  std::int32_t PeepAttraktivitaet = 0;        // 60
  std::int32_t TowerRideUnknown1 = 0;         // fixed 0
  std::int32_t TowerRideUnknown2 = 0;         // fixed 0
  std::int32_t PeepPathSplineAnzahl = 0;      // 0
  std::int32_t ZusatzTrackTypAnzahl = 0;      // 0 (0..10)
  // Values of the game's add-ons.
  std::int32_t VorRueckFreiRotationFlag = 0;       // 0
  std::int32_t VierAchsenRotationswinkelFlag = 0;  // 0
  std::int32_t ImZugBleibenFlag = 0;               // 0
  std::int32_t VertikalInversionswechselFlag = 0;  // 0
  std::int32_t ZuganzahlPreset = 0;                // -1 = none preset
  std::int32_t StationenSyncFlag = 0;              // 0
  std::int32_t WaterAndHoldSectionFlag = 0;        // 1
  std::int32_t Unknowns = 0;                       // fixed 0; no operation uses it
  // The OVL writer's placeholder word; the reader sets it to 0 at the end of every successful read.
  std::int32_t SymbolPlatzhalter = 0;

  double LichtraumprofilHoehe = 0.0;     // 0.9
  double InAusStationRollgeschw = 0.0;   // speed, 8 m/s
  double LiftkettengeschwMin = 0.0;      // speed, 1 m/s
  double LiftkettengeschwMax = 0.0;      // speed, 25 m/s
  double LiftkettengeschwPreset = 0.0;   // speed, 4 m/s
  double LiftkettengeschwStep = 0.0;     // speed, fixed 0.1 m/s
  double LiftkettenEinrastung = 0.0;     // fixed 30000.0 (no speed unit)
  double StartgeschwMin = 0.0;           // speed, 1 m/s
  double StartgeschwMax = 0.0;           // speed, 50 m/s
  double StartgeschwPreset = 0.0;        // speed, 20 m/s
  double StartgeschwStep = 0.0;          // speed, fixed 0.1 m/s
  double KonstantgeschwMin = 0.0;        // speed, 1 m/s
  double KonstantgeschwMax = 0.0;        // speed, 25 m/s
  double KonstantgeschwPreset = 0.0;     // speed, 5 m/s
  double KonstantgeschwStep = 0.0;       // speed, fixed 0.1 m/s
  double BergaufabAbweichung = 0.0;      // 1.0
  std::array<Bewertungszeile, BewertungZeilen> Bewertung{};  // indexed by Bewertungsfaktor
  double Zuverlaessigkeitsabnahme = 0.0; // 10.0
  double Einheitenfaktor = 0.0;          // 1.0; one of the three Einheitenfaktor* constants after a read
  double TowerRideSpitzenDauer = 0.0;    // 0.0
  double TowerRideSpitzenAbstand = 0.0;  // 0.01
  double SpezialWagentypAVersatzWarten = 0.0;    // 0.0
  double SpezialWagentypAVersatzEinhaken = 0.0;  // 0.0
  double SpezialWagentypABergaufGeschw = 0.0;    // 0.0, not converted by Einheitenfaktor
  double SpezialWagentypABergabGeschw = 0.0;     // 0.0, not converted by Einheitenfaktor
  // Values of the game's add-ons.
  double WaterSectionKonstantgeschw = 0.0;  // 1.9
  double WaterSectionBeschleunigung = 0.0;  // 200.0
  double WaterSectionAbbremsung = 0.0;      // 3000.0
  double ElevatorWagenPlatzierung = 0.0;    // 0.001

  // "QBV_" + the name part of the data file's name ("QBV_Unbenannt" when it is empty); the assistant stores
  // four blanks + a name. The writer names the file after it from its fifth character on; the builder names
  // the .ovl pair, its folder and the ride's structure after it.
  std::string BahnInternName;
  std::string BahnName;         // "QBV Unbenannt"
  std::string BahnDescription;  // "QBV Description"
  // "Style", "style", "QBV", "qbv", "Icon" and "icon" select the builder's own icon sources; any other text
  // names an icon of the game.
  std::string BahnIcon;         // "QBV"
  std::vector<std::string> WagentypName = std::vector<std::string>(NamenslistePlaetze);
  std::string TrackTyp;         // "Track8"
  std::vector<std::string> TrackSectionName = std::vector<std::string>(NamenslistePlaetze);
  std::string Stationstyp;      // "standard"
  std::string SpezialTrackSectionNameAMitte;  // "" = none
  std::string SpezialTrackSectionNameAEnde;   // "" = none
  std::string SpezialTrackSectionNameBMitte;  // "" = none
  std::string SpezialTrackSectionNameBEnde;   // "" = none
  std::string SpezialWagentypAName;           // "" = none
  std::string SpezialWagentypBName;           // "" = none
  std::string PeepLoopSplineName;             // "" = none
  std::vector<std::string> PeepPathSplineName = std::vector<std::string>(NamenslistePlaetze);
  std::vector<std::string> ZusatzTrackTyp = std::vector<std::string>(ZusatzTrackTypPlaetze);  // add-on

  bool operator==(const BahnDaten&) const = default;
};

}  // namespace coaster
