/*
 * Turns the parts of a section model's name into the text values of a track data file. The track
 * code selects a TrackTypen row or the fallback row, and BahnGruppe tests fixed positions of the
 * base name. Abschnittsmuster takes the first matching Muster row for the Type part, and Steigung
 * and Kippung read the S and T parts through Codelesen. Endanpassung then overrides values for
 * vertical ends and the oT/mT suffix. Every table is scanned front to back and the first hit wins,
 * so row order settles overlapping prefixes.
 */
#include "tools/VorschlagTabellen.h"

#include "tools/HelferOrdner.h"

namespace tools {

namespace {

// Looked up by exact comparison of the code. The last column is the Extratyp that every
// Regel::Wasser row of Muster takes: "2" for KV11, "4096" for every other row.
constexpr TrackTypZeile TrackTypen[] = {
    {"KV03", "KV03FamilyRCProfileH", "Steel", "18", "4096"},
    {"KV04", "KV04FamilyRCProfileN", "Steel", "18", "4096"},
    {"KV05", "KV05PoweredRCProfileN", "Steel", "18", "4096"},
    {"KV06", "KV06FamilyRCProfileV", "Steel", "18", "4096"},
    {"KV07", "KV07FamilyRCProfileT", "Steel", "18", "4096"},
    {"KV10", "KV10MackWaterRC", "Steel", "18", "4096"},
    {"KV11", "KV11SuperSplashRC", "Steel", "18", "2"},
    {"KV12", "KV12Raceway2Lanes", "GoKart", "18", "4096"},
    {"KV13", "KV13WaterTour", "Water", "44", "4096"},
    {"KV14", "KV14FlumeS", "Water", "18", "4096"},
    {"KV15", "KV15FlumeM", "Water", "18", "4096"},
    {"KV16", "KV16FlumeL", "Water", "18", "4096"},
    {"KV18", "KV18WoodRC", "Wood", "18", "4096"},
    {"GZ03", "GZ03InvisibleTrack", "Steel", "44", "4096"},
    {"GZ04", "GZ04Thirteen", "Steel", "18", "4096"},
    {"GZ05", "GZ05GuidedTourConcrete", "Steel", "18", "4096"},
    {"GZ06", "GZ06GuidedTourWood", "Wood", "18", "4096"},
    {"GZ07", "GZ07GuidedTourRace", "GoKart", "18", "4096"},
    {"GZ08", "GZ08GuidedTourRailOnly", "Steel", "18", "4096"},
    {"GZ09", "GZ09JuniorBoomerang", "Steel", "18", "4096"},
};
// Returned for every code TrackTypen does not list, the empty code included; its nullptr Name
// marks such a code.
constexpr TrackTypZeile AndererTrackTyp = {"", nullptr, "Steel", "18", "4096"};

// The base name holds `wort` at the 1-based position `position`.
bool Bei(std::string_view name, std::size_t position, std::string_view wort) {
  // position is 1-based, so for position 6 the test starts at index 5, after the first five
  // characters. The size check keeps substr from throwing when the name is shorter than p.
  const std::size_t p = position - 1;
  return name.size() >= p && NameBeginntMit(name.substr(p), wort);
}

// How a matching row gets its Extratyp: Fest takes the row's own text, and Wasser takes the track
// type's WasserExtratyp. Ende gives "2097160" when the Type part ends with "Extd" or "Cap", Kappe
// only when it ends with "Cap", and both give "0" otherwise.
enum class Regel { Fest, Ende, Kappe, Wasser };

// Unused slots of Anfaenge and Ausser are nullptr by aggregate initialisation, and PasstZeile
// skips them.
struct Musterzeile {
  const char* Anfaenge[3];  // the Type part begins with one of them
  const char* Ausser[5];    // .. but with none of these
  // The Station row uses 9, so "Station" plus up to two characters matches it. "StationRoundSL"
  // (14 characters) fails the limit and reaches its own row further down.
  std::size_t HoechstLaenge;  // 0: any length
  const char* Kruemmung;
  const char* Spezial;
  const char* Richtung;
  Regel ExtratypRegel;
  const char* Extratyp;       // for Regel::Fest
};

// The first match wins, and the Ausser lists keep broad prefixes from catching longer names.
// "LCurveLiftChainL" begins with "LCurveL" but is excluded by "LCurveLift", so it reaches its
// lift-chain row and gets Extratyp "2". The "StraightLift" row sits after the chain and wheels
// rows, which it would otherwise shadow.
constexpr Musterzeile Muster[] = {
    {{"Straight"}, {"StraightLift", "StraightWater", "StraightTimer", "StraightSpinToggle", "Straight12m"}, 0, "0", "0", "0", Regel::Ende, nullptr},
    {{"LCurveL", "LCurveUL", "LCurveDL"}, {"LCurveLift"}, 0, "1", "0", "0", Regel::Ende, nullptr},
    {{"LCurveR", "LCurveUR", "LCurveDR"}, {"LCurveLift"}, 0, "4", "0", "0", Regel::Ende, nullptr},
    {{"MCurveL", "MCurveUL", "MCurveDL"}, {"MCurveLift"}, 0, "2", "0", "0", Regel::Ende, nullptr},
    {{"MCurveR", "MCurveUR", "MCurveDR"}, {"MCurveLift"}, 0, "5", "0", "0", Regel::Ende, nullptr},
    {{"SCurveL", "SCurveUL", "SCurveDL"}, {"SCurveLift"}, 0, "3", "0", "0", Regel::Ende, nullptr},
    {{"SCurveR", "SCurveUR", "SCurveDR"}, {"SCurveLift"}, 0, "6", "0", "0", Regel::Ende, nullptr},
    {{"Slope"}, {"SlopeLift"}, 0, "0", "0", "0", Regel::Kappe, nullptr},
    {{"Station"}, {}, 9, "0", "3", "0", Regel::Fest, "69"},
    {{"BlockBrakes"}, {}, 0, "0", "2", "0", Regel::Fest, "4"},
    {{"Brakes"}, {}, 0, "0", "1", "0", Regel::Fest, "4"},
    {{"StraightLiftChain", "SlopeLiftChain"}, {}, 0, "0", "0", "0", Regel::Fest, "2"},
    {{"LCurveLiftChainL", "LCurveLiftChainUL", "LCurveLiftChainDL"}, {}, 0, "1", "0", "0", Regel::Fest, "2"},
    {{"LCurveLiftChainR", "LCurveLiftChainUR", "LCurveLiftChainDR"}, {}, 0, "4", "0", "0", Regel::Fest, "2"},
    {{"MCurveLiftChainL", "MCurveLiftChainUL", "MCurveLiftChainDL"}, {}, 0, "2", "0", "0", Regel::Fest, "2"},
    {{"MCurveLiftChainR", "MCurveLiftChainUR", "MCurveLiftChainDR"}, {}, 0, "5", "0", "0", Regel::Fest, "2"},
    {{"SCurveLiftChainL", "SCurveLiftChainUL", "SCurveLiftChainDL"}, {}, 0, "3", "0", "0", Regel::Fest, "2"},
    {{"SCurveLiftChainR", "SCurveLiftChainUR", "SCurveLiftChainDR"}, {}, 0, "6", "0", "0", Regel::Fest, "2"},
    {{"StraightLiftWheels", "SlopeLiftWheels"}, {}, 0, "0", "0", "0", Regel::Fest, "2"},
    {{"LCurveLiftWheelsL", "LCurveLiftWheelsUL", "LCurveLiftWheelsDL"}, {}, 0, "1", "0", "0", Regel::Fest, "2"},
    {{"LCurveLiftWheelsR", "LCurveLiftWheelsUR", "LCurveLiftWheelsDR"}, {}, 0, "4", "0", "0", Regel::Fest, "2"},
    {{"MCurveLiftWheelsL", "MCurveLiftWheelsUL", "MCurveLiftWheelsDL"}, {}, 0, "2", "0", "0", Regel::Fest, "2"},
    {{"MCurveLiftWheelsR", "MCurveLiftWheelsUR", "MCurveLiftWheelsDR"}, {}, 0, "5", "0", "0", Regel::Fest, "2"},
    {{"SCurveLiftWheelsL", "SCurveLiftWheelsUL", "SCurveLiftWheelsDL"}, {}, 0, "3", "0", "0", Regel::Fest, "2"},
    {{"SCurveLiftWheelsR", "SCurveLiftWheelsUR", "SCurveLiftWheelsDR"}, {}, 0, "6", "0", "0", Regel::Fest, "2"},
    {{"StraightLift", "SlopeLift"}, {}, 0, "0", "0", "0", Regel::Fest, "2"},
    {{"SCurveLiftRotatingUL"}, {}, 0, "2", "21", "0", Regel::Fest, "2"},
    {{"SCurveLiftRotatingUR"}, {}, 0, "5", "22", "0", Regel::Fest, "2"},
    {{"StraightWater"}, {}, 0, "0", "0", "0", Regel::Wasser, nullptr},
    {{"LCurveWaterL"}, {}, 0, "1", "0", "0", Regel::Wasser, nullptr},
    {{"LCurveWaterR"}, {}, 0, "4", "0", "0", Regel::Wasser, nullptr},
    {{"MCurveWaterL"}, {}, 0, "2", "0", "0", Regel::Wasser, nullptr},
    {{"MCurveWaterR"}, {}, 0, "5", "0", "0", Regel::Wasser, nullptr},
    {{"SCurveWaterL"}, {}, 0, "3", "0", "0", Regel::Wasser, nullptr},
    {{"SCurveWaterR"}, {}, 0, "6", "0", "0", Regel::Wasser, nullptr},
    {{"StationRoundSL"}, {}, 0, "7", "5", "1", Regel::Fest, "69"},
    {{"StationRoundSR"}, {}, 0, "7", "5", "2", Regel::Fest, "69"},
    {{"StationRoundML"}, {}, 0, "7", "6", "1", Regel::Fest, "69"},
    {{"StationRoundMR"}, {}, 0, "7", "6", "2", Regel::Fest, "69"},
    {{"SHelixUL"}, {}, 0, "7", "24", "1", Regel::Fest, "5"},
    {{"SHelixUR"}, {}, 0, "7", "24", "2", Regel::Fest, "5"},
    {{"MHelixUL"}, {}, 0, "7", "25", "1", Regel::Fest, "5"},
    {{"MHelixUR"}, {}, 0, "7", "25", "2", Regel::Fest, "5"},
    {{"LHelixUL"}, {}, 0, "7", "27", "1", Regel::Fest, "5"},
    {{"LHelixUR"}, {}, 0, "7", "27", "2", Regel::Fest, "5"},
    {{"SHelixDL"}, {}, 0, "7", "28", "1", Regel::Fest, "5"},
    {{"SHelixDR"}, {}, 0, "7", "28", "2", Regel::Fest, "5"},
    {{"MHelixDL"}, {}, 0, "7", "34", "1", Regel::Fest, "5"},
    {{"MHelixDR"}, {}, 0, "7", "34", "2", Regel::Fest, "5"},
    {{"LHelixDL"}, {}, 0, "7", "35", "1", Regel::Fest, "5"},
    {{"LHelixDR"}, {}, 0, "7", "35", "2", Regel::Fest, "5"},
    {{"XSCurveL"}, {}, 0, "7", "14", "1", Regel::Fest, "5"},
    {{"XSCurveR"}, {}, 0, "7", "14", "2", Regel::Fest, "5"},
    {{"XLCurveL"}, {}, 0, "7", "44", "1", Regel::Fest, "5"},
    {{"XLCurveR"}, {}, 0, "7", "44", "2", Regel::Fest, "5"},
    {{"XLCurveWaterL"}, {}, 0, "7", "44", "1", Regel::Fest, "2"},
    {{"XLCurveWaterR"}, {}, 0, "7", "44", "2", Regel::Fest, "2"},
    {{"Straight12mU"}, {}, 0, "7", "38", "1", Regel::Fest, "0"},
    {{"Straight12mD"}, {}, 0, "7", "38", "2", Regel::Fest, "0"},
    {{"StraightTimer"}, {}, 0, "7", "15", "0", Regel::Fest, "260"},
    {{"StraightSpinToggle"}, {}, 0, "7", "26", "0", Regel::Fest, "0"},
};

// True when the Type part begins with any listed start, begins with none of the exclusions and
// fits HoechstLaenge. Example: "StraightTimer" matches the "Straight" start but is excluded there,
// so the "StraightTimer" row decides it.
bool PasstZeile(const Musterzeile& zeile, std::string_view typ) {
  bool anfang = false;
  for (const char* a : zeile.Anfaenge) {
    if (a != nullptr && NameBeginntMit(typ, a)) anfang = true;
  }
  if (!anfang) return false;
  for (const char* a : zeile.Ausser) {
    if (a != nullptr && NameBeginntMit(typ, a)) return false;
  }
  return zeile.HoechstLaenge == 0 || typ.size() <= zeile.HoechstLaenge;
}

struct Codezeile {
  const char* Text;
  const char* Wert;
};

// The S part must begin with one of these texts, and the first that fits gives the begin value.
// S45 and S90 share a value, as do S-45 and S-90.
constexpr Codezeile SteigungAnfang[] = {{"S0", "0"},   {"S15", "1"},  {"S30", "3"},  {"S45", "5"},  {"S90", "5"},
                                        {"S-15", "2"}, {"S-30", "4"}, {"S-45", "6"}, {"S-90", "6"}};
// What follows the start must equal one of these texts exactly; a negative end has two dashes, the
// separator and the sign. Example: "S-15--30" gives Beginn "2" from "S-15" and Ende "4" from
// "--30".
constexpr Codezeile SteigungRest[] = {{"-0", "0"},   {"-15", "1"},  {"-30", "3"},  {"-45", "5"}, {"-90", "5"},
                                      {"--15", "2"}, {"--30", "4"}, {"--45", "6"}, {"--90", "6"}};
// Same scheme for the T part: "T22-45" gives Beginn "7" and Ende "6".
constexpr Codezeile KippungAnfang[] = {{"T0", "0"},   {"T22", "7"},  {"T45", "6"}, {"T67", "5"},
                                       {"T-22", "1"}, {"T-45", "2"}, {"T-67", "3"}};
constexpr Codezeile KippungRest[] = {{"-0", "0"},   {"-22", "7"},  {"-45", "6"}, {"-67", "5"},
                                     {"--22", "1"}, {"--45", "2"}, {"--67", "3"}};

// Three outcomes. If no start fits, Fehler is Anfang and both values stay empty. If nothing
// follows the start, Ende copies Beginn, so "T45" gives "6" and "6". Otherwise the rest must equal
// a rest row, or Fehler is Rest with Beginn already set and Ende empty, as for "T45-10".
template <std::size_t A, std::size_t R>
Codewerte Codelesen(std::string_view teil, const Codezeile (&anfang)[A], const Codezeile (&rest)[R]) {
  Codewerte werte;
  const Codezeile* gefunden = nullptr;
  for (const Codezeile& zeile : anfang) {
    if (NameBeginntMit(teil, zeile.Text)) {
      gefunden = &zeile;
      break;
    }
  }
  if (gefunden == nullptr) {
    werte.Fehler = CodeFehler::Anfang;
    return werte;
  }
  werte.Beginn = gefunden->Wert;
  const std::string_view uebrig = teil.substr(std::string_view(gefunden->Text).size());
  if (uebrig.empty()) {
    werte.Ende = werte.Beginn;
    return werte;
  }
  for (const Codezeile& zeile : rest) {
    if (uebrig == zeile.Text) {
      werte.Ende = zeile.Wert;
      return werte;
    }
  }
  werte.Fehler = CodeFehler::Rest;
  return werte;
}

struct Anpassung {
  const char* Typ;
  const char* S;
  const char* Werte[8];  // Kruemmung, Spezial, Richtung, Extratyp, SteigungBeginn, SteigungEnde, KippungBeginn, KippungEnde
};

constexpr Anpassung Anpassungen[] = {
    {"StraightLiftChainU", "S90", {"0", "0", "0", "2", "5", "5", "4", "4"}},
    {"SlopeLiftChainU", "S45-90", {"0", "0", "0", "2", "5", "5", "0", "4"}},
    {"SlopeLiftChainU", "S90-45", {"0", "0", "0", "2", "5", "5", "4", "0"}},
    {"StraightU", "S90", {"0", "0", "0", "0", "5", "5", "4", "4"}},
    {"SlopeU", "S45-90", {"0", "0", "0", "0", "5", "5", "0", "4"}},
    {"SlopeU", "S90-45", {"0", "0", "0", "0", "5", "5", "4", "0"}},
};

}  // namespace

// A linear scan; the reference points into a static table and stays valid for the whole run.
const TrackTypZeile& TrackTypZeileVon(std::string_view code) {
  for (const TrackTypZeile& zeile : TrackTypen) {
    if (code == zeile.Code) return zeile;
  }
  return AndererTrackTyp;
}

// The tests run in order, and the first hit decides the group. Curve names are tested one position
// later to pass over one leading letter, and water curves are also tested at position 8 for a
// two-letter start such as "XL". "Extd" counts when it starts anywhere from position 12 to 19.
int BahnGruppe(std::string_view name) {
  if (Bei(name, 6, "StraightLiftChain") || Bei(name, 6, "SlopeLiftChain") || Bei(name, 7, "CurveLiftChain")) return 1;
  if (Bei(name, 6, "StraightLiftWheels") || Bei(name, 6, "SlopeLiftWheels") || Bei(name, 7, "CurveLiftWheels")) return 2;
  if (Bei(name, 6, "BlockBrakes")) return 3;
  if (Bei(name, 6, "Brakes")) return 4;
  if (Bei(name, 6, "StraightWater") || Bei(name, 7, "CurveWater") || Bei(name, 8, "CurveWater")) return 5;
  if (Bei(name, 6, "StraightTimer")) return 6;
  for (std::size_t position = 12; position <= 19; ++position) {
    if (Bei(name, position, "Extd")) return 7;
  }
  return 0;
}

// Builds the values from the first row PasstZeile accepts; curvature, special and direction come
// straight from the row. Under Kappe, "SlopeCap" gets "2097160" but "SlopeExtd" gets "0", while
// under Ende "StraightExtd" gets "2097160".
std::optional<Musterwerte> Abschnittsmuster(std::string_view typ, const TrackTypZeile& tracktyp) {
  for (const Musterzeile& zeile : Muster) {
    if (!PasstZeile(zeile, typ)) continue;
    Musterwerte werte{zeile.Kruemmung, zeile.Spezial, zeile.Richtung, {}};
    switch (zeile.ExtratypRegel) {
      case Regel::Fest: werte.Extratyp = zeile.Extratyp; break;
      case Regel::Ende: werte.Extratyp = NameEndetMit(typ, "Extd") || NameEndetMit(typ, "Cap") ? "2097160" : "0"; break;
      case Regel::Kappe: werte.Extratyp = NameEndetMit(typ, "Cap") ? "2097160" : "0"; break;
      case Regel::Wasser: werte.Extratyp = tracktyp.WasserExtratyp; break;
    }
    return werte;
  }
  return std::nullopt;
}

// Example: "S-30" has no rest, so Beginn and Ende are both "4".
Codewerte Steigung(std::string_view sTeil) { return Codelesen(sTeil, SteigungAnfang, SteigungRest); }

Codewerte Kippung(std::string_view tTeil) { return Codelesen(tTeil, KippungAnfang, KippungRest); }

// Only the first matching Anpassungen row applies, because of the break. Example: Type
// "SlopeLiftChainU" with S part "S45-90" takes the second row, so KippungBeginn becomes "0" and
// KippungEnde "4". WaterSplineFlag is never touched.
void Endanpassung(std::string_view typ, std::string_view sTeil, Abschnittswerte& werte) {
  for (const Anpassung& a : Anpassungen) {
    if (!NameBeginntMit(typ, a.Typ) || !NameBeginntMit(sTeil, a.S)) continue;
    werte.Kruemmung = a.Werte[0];
    werte.Spezial = a.Werte[1];
    werte.LimitierteRichtung = a.Werte[2];
    werte.Extratyp = a.Werte[3];
    werte.SteigungBeginn = a.Werte[4];
    werte.SteigungEnde = a.Werte[5];
    werte.KippungBeginn = a.Werte[6];
    werte.KippungEnde = a.Werte[7];
    break;
  }
  // The suffix rule runs after the override and wins over it: a Type part ending in "mT" gets
  // "2097160" even when a row has set Extratyp to "2".
  if (NameEndetMit(typ, "oT")) werte.Extratyp = "0";
  else if (NameEndetMit(typ, "mT")) werte.Extratyp = "2097160";
}

}  // namespace tools
