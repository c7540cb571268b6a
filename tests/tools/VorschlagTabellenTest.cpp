// The suggestion value tables: track-type rows, coaster groups, section patterns, slope and tilt codes, the
// vertical-end adjustments and the suffix rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/VorschlagTabellen.h"

namespace {

using Werte = std::vector<std::string>;

// The eight values of a section in the order slope start, slope end, tilt start, tilt end, curvature, special,
// limited direction, extra type; or the failure as one word.
Werte Abschnitt(const std::string& typ, const std::string& s, const std::string& t, const char* code = "KV03") {
  // An unknown or malformed code such as "XY99" does not fail here; it yields the fallback row,
  // which keeps the water extra type at "4096".
  const tools::TrackTypZeile& zeile = tools::TrackTypZeileVon(code);
  // Empty for type names the table lacks, including a wrong letter case ("straight") or a suffix
  // it does not take ("Station123", "Straight12m"). The row matters too: "StraightWater" gets "2"
  // under KV11 but "4096" under KV03.
  const auto muster = tools::Abschnittsmuster(typ, zeile);
  if (!muster) return {"Typ"};
  // The type is checked first, then the slope, then the tilt, so only the first failure is
  // reported as a single word.
  const tools::Codewerte steigung = tools::Steigung(s);
  // "A" means the start code is bad ("S-0", "S5"). "B" means what follows it is bad ("S0-5",
  // "S150").
  if (steigung.Fehler == tools::CodeFehler::Anfang) return {"A"};
  if (steigung.Fehler == tools::CodeFehler::Rest) return {"B"};
  const tools::Codewerte kippung = tools::Kippung(t);
  // Every tilt failure, including an empty string, collapses to "T".
  if (kippung.Fehler != tools::CodeFehler::Keiner) return {"T"};
  tools::Abschnittswerte w;
  w.Kruemmung = muster->Kruemmung;
  w.Spezial = muster->Spezial;
  w.LimitierteRichtung = muster->LimitierteRichtung;
  w.Extratyp = muster->Extratyp;
  w.SteigungBeginn = steigung.Beginn;
  w.SteigungEnde = steigung.Ende;
  w.KippungBeginn = kippung.Beginn;
  w.KippungEnde = kippung.Ende;
  // Runs after all eight values are filled, because it overwrites some of them from the type name
  // and the raw slope text. "StraightLiftChainU" with "S90" gets tilt 4/4 even though the tilt is
  // "T0", but with "S45" it keeps 0/0. A trailing "mT" sets the extra type to 2097160 and "oT"
  // sets it to 0.
  tools::Endanpassung(typ, s, w);
  // No case in this test sets the water spline flag, so it must stay "0" every time.
  EXPECT_EQ(w.WaterSplineFlag, "0");
  // The same eight-value order as the expected lists below.
  return {w.SteigungBeginn, w.SteigungEnde, w.KippungBeginn, w.KippungEnde,
          w.Kruemmung,      w.Spezial,      w.LimitierteRichtung, w.Extratyp};
}

TEST(VorschlagTabellen, Abschnittswerte) {
  // One row per section name, its slope and tilt codes, and its track-type code.
  struct Fall {
    const char* typ;
    const char* s;
    const char* t;
    const char* code;
    // Either the eight values in the order Abschnitt returns them, or one failure word.
    Werte werte;
  };
  // Worked example: "MCurveDR" with "S-15--30" and "T-45-67" gives slope 2→4, tilt 2→5 and
  // curvature 5. The type alone sets the curvature, special, direction and extra type.
  const Fall faelle[] = {
      {"Straight", "S0", "T0", "KV03", {"0", "0", "0", "0", "0", "0", "0", "0"}},
      {"StraightExtd", "S0", "T0", "KV03", {"0", "0", "0", "0", "0", "0", "0", "2097160"}},
      {"StraightCap", "S0", "T0", "KV03", {"0", "0", "0", "0", "0", "0", "0", "2097160"}},
      {"LCurveLExtd", "S0-15", "T0--22", "KV03", {"0", "1", "0", "1", "1", "0", "0", "2097160"}},
      {"LCurveLiftChainL", "S0", "T0", "KV03", {"0", "0", "0", "0", "1", "0", "0", "2"}},
      {"MCurveDR", "S-15--30", "T-45-67", "KV03", {"2", "4", "2", "5", "5", "0", "0", "0"}},
      {"SCurveULCap", "S45", "T67", "KV03", {"5", "5", "5", "5", "3", "0", "0", "2097160"}},
      {"SlopeExtd", "S15", "T0", "KV03", {"1", "1", "0", "0", "0", "0", "0", "0"}},
      {"SlopeCap", "S30-45", "T0", "KV03", {"3", "5", "0", "0", "0", "0", "0", "2097160"}},
      {"Station", "S0", "T0", "KV03", {"0", "0", "0", "0", "0", "3", "0", "69"}},
      {"Station12", "S0", "T0", "KV03", {"0", "0", "0", "0", "0", "3", "0", "69"}},
      {"Station123", "S0", "T0", "KV03", {"Typ"}},
      {"StationRoundMR", "S0", "T0", "KV03", {"0", "0", "0", "0", "7", "6", "2", "69"}},
      {"BlockBrakes", "S0", "T0", "KV03", {"0", "0", "0", "0", "0", "2", "0", "4"}},
      {"Brakes", "S0", "T0", "KV03", {"0", "0", "0", "0", "0", "1", "0", "4"}},
      {"StraightLift", "S0", "T0", "KV03", {"0", "0", "0", "0", "0", "0", "0", "2"}},
      {"StraightLiftX", "S0", "T0", "KV03", {"0", "0", "0", "0", "0", "0", "0", "2"}},
      {"SCurveLiftWheelsUR", "S0", "T0", "KV03", {"0", "0", "0", "0", "6", "0", "0", "2"}},
      {"SCurveLiftRotatingUL", "S0", "T0", "KV03", {"0", "0", "0", "0", "2", "21", "0", "2"}},
      {"StraightWater", "S0", "T0", "KV11", {"0", "0", "0", "0", "0", "0", "0", "2"}},
      {"StraightWater", "S0", "T0", "KV03", {"0", "0", "0", "0", "0", "0", "0", "4096"}},
      {"SCurveWaterR", "S0", "T0", "XY99", {"0", "0", "0", "0", "6", "0", "0", "4096"}},
      {"XLCurveWaterL", "S0", "T0", "KV11", {"0", "0", "0", "0", "7", "44", "1", "2"}},
      {"MHelixDR", "S0", "T0", "KV03", {"0", "0", "0", "0", "7", "34", "2", "5"}},
      {"StraightTimer", "S0", "T0", "KV03", {"0", "0", "0", "0", "7", "15", "0", "260"}},
      {"StraightSpinToggle", "S0", "T0", "KV03", {"0", "0", "0", "0", "7", "26", "0", "0"}},
      {"Straight12m", "S0", "T0", "KV03", {"Typ"}},
      {"Straight12mD", "S0", "T0", "KV03", {"0", "0", "0", "0", "7", "38", "2", "0"}},
      {"Loop", "S0", "T0", "KV03", {"Typ"}},
      {"straight", "S0", "T0", "KV03", {"Typ"}},
      // Vertical ends and the suffix rule.
      {"StraightLiftChainU", "S90", "T0", "KV03", {"5", "5", "4", "4", "0", "0", "0", "2"}},
      {"StraightLiftChainU", "S45", "T0", "KV03", {"5", "5", "0", "0", "0", "0", "0", "2"}},
      {"SlopeLiftChainUp", "S90-45", "T0", "KV03", {"5", "5", "4", "0", "0", "0", "0", "2"}},
      {"StraightU", "S90", "T22", "KV03", {"5", "5", "4", "4", "0", "0", "0", "0"}},
      {"SlopeU", "S45-90", "T0", "KV03", {"5", "5", "0", "4", "0", "0", "0", "0"}},
      {"StraightmT", "S0", "T0", "KV03", {"0", "0", "0", "0", "0", "0", "0", "2097160"}},
      {"StraightExtdoT", "S0", "T0", "KV03", {"0", "0", "0", "0", "0", "0", "0", "0"}},
      {"StraightLiftChainUmT", "S90", "T0", "KV03", {"5", "5", "4", "4", "0", "0", "0", "2097160"}},
      // Codes.
      {"Straight", "S90", "T0", "KV03", {"5", "5", "0", "0", "0", "0", "0", "0"}},
      {"Straight", "S-90--45", "T-22--67", "KV03", {"6", "6", "1", "3", "0", "0", "0", "0"}},
      {"Straight", "S-0", "T0", "KV03", {"A"}},
      {"Straight", "S5", "T0", "KV03", {"A"}},
      {"Straight", "S0-5", "T0", "KV03", {"B"}},
      {"Straight", "S150", "T0", "KV03", {"B"}},
      {"Straight", "S0", "T10", "KV03", {"T"}},
      {"Straight", "S0", "T0-10", "KV03", {"T"}},
      {"Straight", "S0", "", "KV03", {"T"}},
  };
  for (const Fall& fall : faelle) {
    // The streamed type, slope and tilt identify a failing row, since several rows share a type
    // name.
    EXPECT_EQ(Abschnitt(fall.typ, fall.s, fall.t, fall.code), fall.werte) << fall.typ << " " << fall.s << " " << fall.t;
  }
}

// Looks up known and unknown codes in the track-type table.
TEST(VorschlagTabellen, TrackTypen) {
  const tools::TrackTypZeile& kv13 = tools::TrackTypZeileVon("KV13");
  EXPECT_STREQ(kv13.Name, "KV13WaterTour");
  EXPECT_STREQ(kv13.TrackSound, "Water");
  EXPECT_STREQ(kv13.SIDSceneryType, "44");
  EXPECT_STREQ(tools::TrackTypZeileVon("GZ07").TrackSound, "GoKart");
  EXPECT_STREQ(tools::TrackTypZeileVon("KV11").WasserExtratyp, "2");
  // Lookup is exact and case-sensitive. A lowercase code, a wrong fourth character, a short code,
  // an unlisted "KV17" and an empty string all get the fallback row.
  for (const char* code : {"kv03", "KV3_", "KV0", "KV17", ""}) {
    const tools::TrackTypZeile& andere = tools::TrackTypZeileVon(code);
    // The fallback row has no name, so the pointer itself is compared with null.
    EXPECT_EQ(andere.Name, nullptr) << code;
    EXPECT_STREQ(andere.TrackSound, "Steel") << code;
    EXPECT_STREQ(andere.SIDSceneryType, "18") << code;
    // The fallback water extra type matches the one KV03 gives "StraightWater" in the section
    // test.
    EXPECT_STREQ(andere.WasserExtratyp, "4096") << code;
  }
}

// Maps file names to coaster groups, where 0 means no group.
TEST(VorschlagTabellen, BahnGruppen) {
  struct Fall {
    const char* name;
    int gruppe;
  };
  // Groups are tried in a fixed order and the first match wins. "Extd" counts only at the position
  // the row comments mark, not anywhere in the name. The separator after the code is not checked
  // ("KV03_Brakes" is 4), and a name too short to match ("Br") falls to 0.
  const Fall faelle[] = {
      {"KV03-Straight.S0.T0.D0", 0},
      {"KV03-StraightLiftChain.S0.T0.D0", 1},
      {"KV03-LCurveLiftChainL.S0.T0.D0", 1},
      {"KV03-StraightLiftChainExtd.S0.T0.D0", 1},  // also group 7, but 1 is tried first
      {"KV03-SlopeLiftWheels.S15.T0.D0", 2},
      {"KV03-SCurveLiftWheelsR.S0.T0.D0", 2},
      {"KV03-BlockBrakes.S0.T0.D0", 3},
      {"KV03-Brakes.S0.T0.D0", 4},
      {"KV03-StraightWater.S0.T0.D0", 5},
      {"KV03-LCurveWaterL.S0.T0.D0", 5},
      {"KV03-XLCurveWaterL.S0.T0.D0", 5},
      {"KV03-StraightTimer.S0.T0.D0", 6},
      {"KV03-StraightExtd.S0.T0.D0", 7},  // "Extd" at position 14
      {"KV03-SlopeExtd.S0.T0.D0", 0},     // at position 11
      {"KV03-LCurveLExtd.S0.T0.D0", 7},
      {"KV03-Straight.S0.T0.D0.Extd", 0},  // at position 24
      {"KV03_Brakes", 4},
      {"Br", 0},
  };
  // The name is streamed on failure because each row's name is unique.
  for (const Fall& fall : faelle) EXPECT_EQ(tools::BahnGruppe(fall.name), fall.gruppe) << fall.name;
}

}  // namespace
