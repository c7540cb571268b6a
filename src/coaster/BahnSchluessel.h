#pragma once
// The keys of a coaster data file as data: one row per key with its German key, its English keys, the kind of
// value, the record field, the value a file without the key yields and the rule applied. The reader walks the
// rows in order; the writer's sequence (BahnSchreibfolge) names rows of this table, so a key is spelt in one
// place only.
//
// Rows without a key ("fixed") set a field that no key sets; they stand where the field's neighbours are read,
// so a read that stops early leaves them as they were, like the fields after them.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "coaster/BahnDaten.h"

namespace coaster {

enum class Wertart : std::uint8_t {
  Ganzzahl,            // first integer found
  Dezimal,             // first decimal found
  Text,                // first text (ends at blank, TAB, comma, line end, "//")
  TextMitLeerzeichen,  // first text that keeps its blanks (ends at TAB, line end, "//")
  Liste,               // every text of every line of the key, at most 5000
  Bewertungen,         // the rating keys of BewertungsStaemme, all at this place
  Fest,                // no key: the field always gets the default
};

enum class Regel : std::uint8_t {
  Keine,
  Einheit,          // the unit word chooses `Einheitenfaktor`
  Kosten,           // a decimal held as exact whole hundredths, further decimals dropped toward zero
  Geschwindigkeit,  // the default is in m/s and held divided by `Einheitenfaktor`
  AnWenn1,          // 1 only when the first integer is exactly 1
  AusAusser1,       // 0 only when a first integer other than 1 is found
  AusWenn0,         // 0 only when the first integer is 0
  Bit,              // adds `bit` to BahnFlags when the first integer is exactly 1
  Stationstyp,      // "standart" and "Standart" are held as "standard"
  TrackTyp,         // must obey TrackTypRegel, else message 131 stops the read
  ZusatzTrackTyp,   // first ten names, each must obey TrackTypRegel, else message 132 stops the read
};

// Where a row's value goes; exactly one pointer is set (a list has its count beside it).
struct Feld {
  std::int32_t BahnDaten::*ganz = nullptr;
  double BahnDaten::*dezimal = nullptr;
  std::string BahnDaten::*text = nullptr;
  std::vector<std::string> BahnDaten::*liste = nullptr;
  std::int32_t BahnDaten::*anzahl = nullptr;
};

struct Vorgabe {
  std::int32_t ganz = 0;         // integers, flags and costs (hundredths)
  double dezimal = 0.0;          // decimals; speeds in m/s
  const char* text = "";         // texts
  std::span<const char* const> liste{};  // lists
};

struct Schluessel {
  const char* deutsch = nullptr;                  // nullptr for a fixed row
  std::array<const char*, 2> englisch{};          // in the order tried; the writer writes the first
  Wertart art = Wertart::Fest;
  Regel regel = Regel::Keine;
  Feld feld{};
  Vorgabe vorgabe{};
  std::int32_t bit = 0;                           // Regel::Bit
  bool addOn = false;                             // written only in the add-on block
};

// A row of the rating table that has keys: German key = "Err"/"Int"/"Ueb" + German stem, English key =
// "Exc"/"Int"/"Nau" + English stem.
struct Bewertungsstamm {
  Bewertungsfaktor zeile;
  const char* deutsch;
  const char* englisch;
  double err, int_, ueb;
};

inline constexpr std::array<const char*, 3> BewertungPraefixDeutsch = {"Err", "Int", "Ueb"};
inline constexpr std::array<const char*, 3> BewertungPraefixEnglisch = {"Exc", "Int", "Nau"};
inline constexpr double Bewertungszeile::*BewertungSpalten[3] = {&Bewertungszeile::Err, &Bewertungszeile::Int,
                                                                 &Bewertungszeile::Ueb};

inline constexpr std::array<Bewertungsstamm, 11> BewertungsStaemme = {{
    {Basis, "Basis", "Base", 3.0, 2.0, 1.5},
    {Rundenanzahl, "Rundenanzahl", "CircuitCount", 0.0, 0.0, 0.0},
    {Wagenanzahl, "Wagenanzahl", "CarCount", 0.3, 0.0, 0.0},
    {Fahrtzeit, "Fahrtzeit", "RideTime", 0.01, 0.0, 0.0},
    {SzenerieMax, "SzenerieMax", "SceneryMax", 0.5, 0.0, 0.0},
    {Hoechstgeschw, "Hoechstgeschw", "MaximumSpeed", 0.01, 0.02, 0.01},
    {Durchschnittsgeschw, "Durchschnittsgeschw", "AverageSpeed", 0.05, 0.05, 0.0},
    {Fahrtlaenge, "Fahrtlaenge", "RideLength", 0.01, 0.0, 0.0},
    {SzenerieEinfluss, "SzenerieEinfluss", "SceneryInfluence", 4.0, 0.0, 0.0},
    {mittlereseitlGKraft, "mittlereseitlGKraft", "AverageHorizGForce", 2.0, 2.0, 4.0},
    {mittlerevertGKraft, "mittlerevertGKraft", "AverageVertGForce", 1.5, 3.0, 1.5},
}};

// The unit words and their factors, compared exactly and case-sensitively; any other word gives 1.0.
struct Einheitenwort {
  const char* wort;
  double faktor;
};
inline constexpr std::array<Einheitenwort, 8> Einheitenwoerter = {{
    {"SI", EinheitenfaktorSI},
    {"m/s", EinheitenfaktorSI},
    {"Metrisch", EinheitenfaktorMetrisch},
    {"Metric", EinheitenfaktorMetrisch},
    {"km/h", EinheitenfaktorMetrisch},
    {"Englisch", EinheitenfaktorEnglisch},
    {"Imperial", EinheitenfaktorEnglisch},
    {"mph", EinheitenfaktorEnglisch},
}};

inline constexpr std::array<const char* const, 3> VorgabeWagentypen = {"JuniorLadybird", "WildMouse", "LIMCoaster"};
inline constexpr std::array<const char* const, 3> VorgabeTrackSections = {"Stationmiddle", "Straight", "Medcurve"};

namespace zeilen {
// Small builders so that the table below reads like a list of keys.
constexpr Schluessel Ganz(const char* de, const char* en, std::int32_t BahnDaten::*f, std::int32_t vorgabe,
                          Regel regel = Regel::Keine) {
  return {.deutsch = de, .englisch = {en, nullptr}, .art = Wertart::Ganzzahl, .regel = regel, .feld = {.ganz = f},
          .vorgabe = {.ganz = vorgabe}};
}
constexpr Schluessel Dez(const char* de, const char* en, double BahnDaten::*f, double vorgabe,
                         Regel regel = Regel::Keine) {
  return {.deutsch = de, .englisch = {en, nullptr}, .art = Wertart::Dezimal, .regel = regel,
          .feld = {.dezimal = f}, .vorgabe = {.dezimal = vorgabe}};
}
constexpr Schluessel Kosten(const char* de, const char* en, std::int32_t BahnDaten::*f, std::int32_t hundertstel) {
  return {.deutsch = de, .englisch = {en, nullptr}, .art = Wertart::Dezimal, .regel = Regel::Kosten,
          .feld = {.ganz = f}, .vorgabe = {.ganz = hundertstel}};
}
constexpr Schluessel Text(const char* de, const char* en, std::string BahnDaten::*f, const char* vorgabe,
                          Regel regel = Regel::Keine, Wertart art = Wertart::Text) {
  return {.deutsch = de, .englisch = {en, nullptr}, .art = art, .regel = regel, .feld = {.text = f},
          .vorgabe = {.text = vorgabe}};
}
constexpr Schluessel Liste(const char* de, const char* en, std::vector<std::string> BahnDaten::*f,
                           std::int32_t BahnDaten::*anzahl, std::span<const char* const> vorgabe,
                           Regel regel = Regel::Keine) {
  return {.deutsch = de, .englisch = {en, nullptr}, .art = Wertart::Liste, .regel = regel,
          .feld = {.liste = f, .anzahl = anzahl}, .vorgabe = {.liste = vorgabe}};
}
constexpr Schluessel Bit(const char* de, const char* en, std::int32_t bit, const char* en2 = nullptr) {
  return {.deutsch = de, .englisch = {en, en2}, .art = Wertart::Ganzzahl, .regel = Regel::Bit,
          .feld = {.ganz = &BahnDaten::BahnFlags}, .bit = bit};
}
constexpr Schluessel FestGanz(std::int32_t BahnDaten::*f, std::int32_t wert) {
  return {.art = Wertart::Fest, .feld = {.ganz = f}, .vorgabe = {.ganz = wert}};
}
constexpr Schluessel FestDez(double BahnDaten::*f, double wert, Regel regel = Regel::Keine) {
  return {.art = Wertart::Fest, .regel = regel, .feld = {.dezimal = f}, .vorgabe = {.dezimal = wert}};
}
constexpr Schluessel AddOn(Schluessel s) {
  s.addOn = true;
  return s;
}
}  // namespace zeilen

// The key table in the reader's order.
inline constexpr auto BahnSchluesselTabelle = [] {
  using namespace zeilen;
  using B = BahnDaten;
  using R = Regel;
  return std::to_array<Schluessel>({
      Text("DistanzGeschwEinheit", "DistanceSpeedUnit", nullptr, "", R::Einheit),
      Text("BahnName", "RideName", &B::BahnName, "QBV Unbenannt", R::Keine, Wertart::TextMitLeerzeichen),
      Text("BahnDescription", "RideDescription", &B::BahnDescription, "QBV Description", R::Keine,
           Wertart::TextMitLeerzeichen),
      Text("BahnIcon", "RideIcon", &B::BahnIcon, "QBV"),
      Ganz("BahnKategorie", "RideCategory", &B::BahnKategorie, 3),
      Liste("WagentypName", "CarTypeName", &B::WagentypName, &B::WagentypAnzahl, VorgabeWagentypen),
      Text("TrackTyp", "TrackType", &B::TrackTyp, "Track8", R::TrackTyp),
      Liste("TrackSectionName", "TrackSectionName", &B::TrackSectionName, &B::TrackSectionAnzahl,
            VorgabeTrackSections),
      Kosten("BaukostenHoehe4H", "CostsHeight4H", &B::BaukostenHoehe4H, 1600),
      Text("Stationstyp", "StationType", &B::Stationstyp, "standard", R::Stationstyp),
      Ganz("StationshoeheueberGleis", "StationHeightaboveTrack", &B::StationshoeheueberGleis, 0),
      Dez("LichtraumprofilHoehe", "ClearanceHeight", &B::LichtraumprofilHoehe, 0.9),
      Ganz("BauhoeheMax", "HeightMax", &B::BauhoeheMax, 100),
      FestGanz(&B::BaunuraufWasserFlag, 0),
      Ganz("BahnstartPreset", "StartPreset", &B::BahnstartPreset, 0),
      Ganz("BahnstartMoeglichkeiten", "StartOptions", &B::BahnstartMoeglichkeiten, 3),
      FestGanz(&B::BahnFlags, BahnbetriebUnknownFlagBit),
      Bit("KeineKinderFlag", "NoChildrenFlag", KeineKinderFlagBit, "NoChildsFlag"),
      Bit("KeineFliessendWassertexturFlag", "NoFlowingWaterTextureFlag", KeineFliessendWassertexturFlagBit),
      Bit("AmpelRotGruenFlag", "LightRedGreenFlag", AmpelRotGruenFlagBit),
      Bit("VolllastFlag", "FullLoadFlag", VolllastFlagBit),
      Ganz("BlockaufteilungsFlag", "BlockSectionFlag", &B::BlockaufteilungsFlag, 1, R::AusAusser1),
      Ganz("RundenanzahlMin", "CircuitsMin", &B::RundenanzahlMin, 1),
      Ganz("RundenanzahlMax", "CircuitsMax", &B::RundenanzahlMax, 10),
      Ganz("AutoFertigstellungFlag", "AutocompleteFlag", &B::AutoFertigstellungFlag, 0, R::AnWenn1),
      Ganz("WagenRotationswinkelFlag", "CarRotationFlag", &B::WagenRotationswinkelFlag, 0, R::AnWenn1),
      Ganz("SchleifenUnzulaessigFlag", "NoCircuitsFlag", &B::SchleifenUnzulaessigFlag, 0, R::AnWenn1),
      Ganz("AnjederStelleabbaubarFlag", "DestructionAnywhereFlag", &B::AnjederStelleabbaubarFlag, 1,
           R::AusAusser1),
      FestGanz(&B::BetriebsmodusanzeigenFlag, -1),
      Dez("InAusStationRollgeschw", "InOutOfStationRollSpeed", &B::InAusStationRollgeschw, 8.0, R::Geschwindigkeit),
      Dez("LiftkettengeschwMin", "LiftchainSpeedMin", &B::LiftkettengeschwMin, 1.0, R::Geschwindigkeit),
      Dez("LiftkettengeschwMax", "LiftchainSpeedMax", &B::LiftkettengeschwMax, 25.0, R::Geschwindigkeit),
      Dez("LiftkettengeschwPreset", "LiftchainSpeedPreset", &B::LiftkettengeschwPreset, 4.0, R::Geschwindigkeit),
      FestDez(&B::LiftkettengeschwStep, 0.1, R::Geschwindigkeit),
      FestDez(&B::LiftkettenEinrastung, 30000.0),
      Dez("StartgeschwMin", "StartSpeedMin", &B::StartgeschwMin, 1.0, R::Geschwindigkeit),
      Dez("StartgeschwMax", "StartSpeedMax", &B::StartgeschwMax, 50.0, R::Geschwindigkeit),
      Dez("StartgeschwPreset", "StartSpeedPreset", &B::StartgeschwPreset, 20.0, R::Geschwindigkeit),
      FestDez(&B::StartgeschwStep, 0.1, R::Geschwindigkeit),
      Ganz("KonstantgeschwFlag", "ConstantSpeedFlag", &B::KonstantgeschwFlag, 0, R::AnWenn1),
      Dez("KonstantgeschwMin", "ConstantSpeedMin", &B::KonstantgeschwMin, 1.0, R::Geschwindigkeit),
      Dez("KonstantgeschwMax", "ConstantSpeedMax", &B::KonstantgeschwMax, 25.0, R::Geschwindigkeit),
      Dez("KonstantgeschwPreset", "ConstantSpeedPreset", &B::KonstantgeschwPreset, 5.0, R::Geschwindigkeit),
      FestDez(&B::KonstantgeschwStep, 0.1, R::Geschwindigkeit),
      Dez("BergaufabAbweichung", "HillVariation", &B::BergaufabAbweichung, 1.0),
      Kosten("BahnkostenVorschau", "RideCostsPreview", &B::BahnkostenVorschau, 250000),
      Kosten("BetriebskostenBasis", "RunningCostsBase", &B::BetriebskostenBasis, 4960),
      Kosten("BetriebskostenproZug", "RunningCostsPerTrain", &B::BetriebskostenproZug, 1100),
      Kosten("BetriebskostenproWagen", "RunningCostsPerCar", &B::BetriebskostenproWagen, 300),
      Kosten("BetriebskostenproStation", "RunningCostsPerStation", &B::BetriebskostenproStation, 1000),
      FestGanz(&B::EintrittspreisPreset, 100),
      Schluessel{.art = Wertart::Bewertungen},
      Dez("Zuverlaessigkeitsabnahme", "ReliabilityDecrease", &B::Zuverlaessigkeitsabnahme, 10.0),
      Ganz("PeepAttraktivitaet", "PeepAttractivity", &B::PeepAttraktivitaet, 60),
      Text("SpezialTrackSectionNameAMitte", "SpecialTrackSectionNameAMid", &B::SpezialTrackSectionNameAMitte, ""),
      Text("SpezialTrackSectionNameAEnde", "SpecialTrackSectionNameAEnd", &B::SpezialTrackSectionNameAEnde, ""),
      Text("SpezialTrackSectionNameBMitte", "SpecialTrackSectionNameBMid", &B::SpezialTrackSectionNameBMitte, ""),
      Text("SpezialTrackSectionNameBEnde", "SpecialTrackSectionNameBEnd", &B::SpezialTrackSectionNameBEnde, ""),
      Dez("TowerRideSpitzenDauer", "TowerRideTopDuration", &B::TowerRideSpitzenDauer, 0.0),
      Dez("TowerRideSpitzenAbstand", "TowerRideTopClearance", &B::TowerRideSpitzenAbstand, 0.01),
      FestGanz(&B::TowerRideUnknown1, 0),
      FestGanz(&B::TowerRideUnknown2, 0),
      FestGanz(&B::Unknowns, 0),
      Text("PeepLoopSplineName", "PeepLoopSplineName", &B::PeepLoopSplineName, ""),
      Liste("PeepPathSplineName", "PeepPathSplineName", &B::PeepPathSplineName, &B::PeepPathSplineAnzahl, {}),
      Text("SpezialWagentypAName", "SpecialCarTypeAName", &B::SpezialWagentypAName, ""),
      Dez("SpezialWagentypAVersatzWarten", "SpecialCarTypeAOffsetWait", &B::SpezialWagentypAVersatzWarten, 0.0),
      Dez("SpezialWagentypAVersatzEinhaken", "SpecialCarTypeAOffsetHitch", &B::SpezialWagentypAVersatzEinhaken, 0.0),
      Dez("SpezialWagentypABergaufGeschw", "SpecialCarTypeAUphillSpeed", &B::SpezialWagentypABergaufGeschw, 0.0),
      Dez("SpezialWagentypABergabGeschw", "SpecialCarTypeADownhillSpeed", &B::SpezialWagentypABergabGeschw, 0.0),
      Text("SpezialWagentypBName", "SpecialCarTypeBName", &B::SpezialWagentypBName, ""),
      AddOn(Liste("ZusatzTrackTyp", "AdditionalTrackType", &B::ZusatzTrackTyp, &B::ZusatzTrackTypAnzahl, {},
                  R::ZusatzTrackTyp)),
      AddOn(Ganz("VorRueckFreiRotationFlag", "ForwardBackFreeRotationFlag", &B::VorRueckFreiRotationFlag, 0,
                 R::AnWenn1)),
      AddOn(Ganz("VierAchsenRotationswinkelFlag", "FourAxisRotationFlag", &B::VierAchsenRotationswinkelFlag, 0,
                 R::AnWenn1)),
      AddOn(Ganz("ImZugBleibenFlag", "StayInTrainFlag", &B::ImZugBleibenFlag, 0, R::AnWenn1)),
      AddOn(Bit("FahrtzwischenTrackSplinesFlag", "RidebetweenTrackSplinesFlag", FahrtzwischenTrackSplinesFlagBit)),
      AddOn(Ganz("VertikalInversionswechselFlag", "VerticalInversionChangeFlag", &B::VertikalInversionswechselFlag,
                 0, R::AnWenn1)),
      AddOn(Ganz("ZuganzahlPreset", "TrainCountPreset", &B::ZuganzahlPreset, -1)),
      AddOn(Ganz("StationenSyncFlag", "StationsSyncFlag", &B::StationenSyncFlag, 0, R::AnWenn1)),
      AddOn(Ganz("WaterAndHoldSectionFlag", "WaterAndHoldSectionFlag", &B::WaterAndHoldSectionFlag, 1,
                 R::AusWenn0)),
      AddOn(Dez("WaterSectionKonstantgeschw", "WaterSectionConstantSpeed", &B::WaterSectionKonstantgeschw, 1.9)),
      AddOn(Dez("WaterSectionBeschleunigung", "WaterSectionAcceleration", &B::WaterSectionBeschleunigung, 200.0)),
      AddOn(Dez("WaterSectionAbbremsung", "WaterSectionDeceleration", &B::WaterSectionAbbremsung, 3000.0)),
      AddOn(Dez("ElevatorWagenPlatzierung", "ElevatorCarPlacement", &B::ElevatorWagenPlatzierung, 0.001)),
  });
}();

// The place of a key's row in the table (checked when compiled: an unknown key does not compile).
consteval std::size_t SchluesselIndex(std::string_view deutsch) {
  for (std::size_t i = 0; i < BahnSchluesselTabelle.size(); ++i) {
    const char* k = BahnSchluesselTabelle[i].deutsch;
    if (k != nullptr && std::string_view(k) == deutsch) return i;
  }
  throw "unknown key";
}

}  // namespace coaster
