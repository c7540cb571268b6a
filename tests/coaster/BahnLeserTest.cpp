// The coaster reader: defaults, the key rules, the track type checks, what survives a stop, the sort.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BahnTesthilfe.h"
#include "coaster/BahnDatei.h"
#include "support/BeideScans.h"

namespace {

using bahntest::Datei;
using bahntest::Gelesen;
using bahntest::Umgebung;
using coaster::BahnDaten;

// Run through the AVX2 scans (where the processor has them) and through the scans of processors without them.
class BahnLeserScan : public testhilfe::BeideScans {};
// Runs each TEST_P of BahnLeserScan, here ReicheDeutscheDatei, in both scan variants described
// above.
VELMONTARIS_BEIDE_SCANS(BahnLeserScan);

// A file holding only the header gives the defaults with factor 1.0. The internal name is "QBV_"
// plus the file name part after "QBV_BahnDaten_". The read also stores the file's folder, with a
// trailing slash, as BahnDatenOrdner.
TEST(BahnLeser, NurKopfGibtDieStandardwerte) {
  Umgebung u;
  u.Ablegen("QBV_BahnDaten_NurKopf.txt", bahntest::Kopf());
  ASSERT_EQ(u.Lesen("QBV_BahnDaten_NurKopf.txt"), 1);
  EXPECT_TRUE(u.ui.Nachrichten().empty());
  EXPECT_EQ(u.bahn, bahntest::Standardwerte(1.0, "QBV_NurKopf"));
  EXPECT_EQ(u.optionen().BahnDatenOrdner, u.temp.text() + "/");
}

// The second read in the same Umgebung shows that the internal name is replaced by each read and
// not kept from the earlier one.
TEST(BahnLeser, LeererNamensteilGibtUnbenannt) {
  Umgebung u;
  u.Ablegen("QBV_BahnDaten_.txt", bahntest::Kopf());
  ASSERT_EQ(u.Lesen("QBV_BahnDaten_.txt"), 1);
  EXPECT_EQ(u.bahn.BahnInternName, "QBV_Unbenannt");
  u.Ablegen("QBV_BahnDaten_Wood1.txt", bahntest::Kopf());
  ASSERT_EQ(u.Lesen("QBV_BahnDaten_Wood1.txt"), 1);
  EXPECT_EQ(u.bahn.BahnInternName, "QBV_Wood1");
}

// The unit key written as the file's last line, without CR LF, still sets the speed defaults.
TEST(BahnLeser, EinheitInDerLetztenZeileBestimmtDieGeschwindigkeitsvorgaben) {
  struct Fall {
    const char* einheit;
    double faktor;
  };
  // The table shows that the unit words are compared with case: "KM/H" falls back to factor 1.0,
  // as does the unknown word "Knoten". Only "km/h" and "Metric" give 0.277778, and only "Englisch"
  // and "mph" give 0.44704.
  for (const Fall& fall : {Fall{"km/h", 0.277778}, Fall{"Metric", 0.277778}, Fall{"Englisch", 0.44704},
                           Fall{"mph", 0.44704}, Fall{"m/s", 1.0}, Fall{"KM/H", 1.0}, Fall{"Knoten", 1.0}}) {
    SCOPED_TRACE(fall.einheit);
    Umgebung u;
    // The unit line is appended after Datei, so it is the last line and has no CR LF after it.
    u.Ablegen("QBV_BahnDaten_E.txt", Datei({"BahnName X"}) + "DistanzGeschwEinheit " + fall.einheit);
    ASSERT_EQ(u.Lesen("QBV_BahnDaten_E.txt"), 1);
    // Standardwerte takes the factor, so the expected record holds every speed default already
    // scaled by it.
    BahnDaten erwartet = bahntest::Standardwerte(fall.faktor, "QBV_E");
    erwartet.BahnName = "X";
    EXPECT_EQ(u.bahn, erwartet);
  }
}

// The documented six-decimal values of the speed defaults in km/h and mph.
TEST(BahnLeser, GeschwindigkeitsvorgabenInKmhUndMph) {
  Umgebung u;
  u.Ablegen("QBV_BahnDaten_K.txt", Datei({"DistanceSpeedUnit km/h"}));
  ASSERT_EQ(u.Lesen("QBV_BahnDaten_K.txt"), 1);
  const BahnDaten& b = u.bahn;
  // The factor is compared exactly. The speed values below are compared within 1e-6 because they
  // are floating-point products.
  EXPECT_EQ(b.Einheitenfaktor, 0.277778);
  EXPECT_NEAR(b.InAusStationRollgeschw, 28.799977, 1e-6);
  EXPECT_NEAR(b.LiftkettengeschwMin, 3.599997, 1e-6);
  EXPECT_NEAR(b.StartgeschwMin, 3.599997, 1e-6);
  EXPECT_NEAR(b.KonstantgeschwMin, 3.599997, 1e-6);
  EXPECT_NEAR(b.LiftkettengeschwMax, 89.999928, 1e-6);
  EXPECT_NEAR(b.KonstantgeschwMax, 89.999928, 1e-6);
  EXPECT_NEAR(b.LiftkettengeschwPreset, 14.399988, 1e-6);
  EXPECT_NEAR(b.StartgeschwMax, 179.999856, 1e-6);
  EXPECT_NEAR(b.StartgeschwPreset, 71.999942, 1e-6);
  EXPECT_NEAR(b.KonstantgeschwPreset, 17.999986, 1e-6);
  EXPECT_NEAR(b.LiftkettengeschwStep, 0.360000, 1e-6);
  EXPECT_NEAR(b.StartgeschwStep, 0.360000, 1e-6);
  EXPECT_NEAR(b.KonstantgeschwStep, 0.360000, 1e-6);
  // LiftkettenEinrastung stays at 30000.0 whatever unit the file names.
  EXPECT_EQ(b.LiftkettenEinrastung, 30000.0);  // no speed unit

  // The same Umgebung reads a second file, here through the German key with the value "Imperial
  // [mph]". That value also selects the mph factor.
  u.Ablegen("QBV_BahnDaten_M.txt", Datei({"DistanzGeschwEinheit Imperial [mph]"}));
  ASSERT_EQ(u.Lesen("QBV_BahnDaten_M.txt"), 1);
  EXPECT_EQ(u.bahn.Einheitenfaktor, 0.44704);
  EXPECT_NEAR(u.bahn.LiftkettengeschwMax, 55.923407, 1e-6);
}

// One key rule per case: the lines of the file and what the record must hold after the read.
struct Regelfall {
  // Also the test name suffix, through the name generator at the end of the instantiation, so each
  // name must be unique and a valid identifier.
  const char* name;
  std::vector<std::string> zeilen;
  std::function<void(const BahnDaten&)> pruefen;
};

class BahnLeserRegeln : public ::testing::TestWithParam<Regelfall> {};

// Every rule case must read with return 1 and no message before its own check runs.
TEST_P(BahnLeserRegeln, Fall) {
  Umgebung u;
  u.Ablegen("QBV_BahnDaten_R.txt", Datei(GetParam().zeilen));
  ASSERT_EQ(u.Lesen("QBV_BahnDaten_R.txt"), 1);
  EXPECT_TRUE(u.ui.Nachrichten().empty());
  GetParam().pruefen(u.bahn);
}

// The lists are kept from index 1. Index 0 is skipped, and entries 1 to anzahl are returned.
// anzahl must not exceed the list's size minus one.
std::vector<std::string> Namen(const std::vector<std::string>& liste, std::int32_t anzahl) {
  return {liste.begin() + 1, liste.begin() + 1 + anzahl};
}

// What the cases set down: only the first number of a line counts, and the first line of a key
// wins. An English key is used only when the German key gave no value. BahnFlags starts at 2, and
// a flag key sets its bit only for exactly 1. A German 0 still counts as a value and blocks the
// English key.
INSTANTIATE_TEST_SUITE_P(
    Schluessel, BahnLeserRegeln,
    ::testing::Values(
        Regelfall{"ErsteZahlDerZeile", {"BahnKategorie 5 7"}, [](const BahnDaten& b) { EXPECT_EQ(b.BahnKategorie, 5); }},
        Regelfall{"ErsteZeileGewinnt", {"BahnKategorie 5", "BahnKategorie 9"},
                  [](const BahnDaten& b) { EXPECT_EQ(b.BahnKategorie, 5); }},
        Regelfall{"EnglischNurOhneDeutschenWert", {"BahnKategorie x", "RideCategory 7"},
                  [](const BahnDaten& b) { EXPECT_EQ(b.BahnKategorie, 7); }},
        Regelfall{"DeutschVorEnglisch", {"RideCategory 7", "BahnKategorie 5"},
                  [](const BahnDaten& b) { EXPECT_EQ(b.BahnKategorie, 5); }},
        Regelfall{"ZweiterEnglischerSchluessel", {"NoChildsFlag 1"},
                  [](const BahnDaten& b) { EXPECT_EQ(b.BahnFlags, 3); }},
        Regelfall{"DeutscherNullwertSchlaegtEnglischen", {"KeineKinderFlag 0", "NoChildsFlag 1"},
                  [](const BahnDaten& b) { EXPECT_EQ(b.BahnFlags, 2); }},
        Regelfall{"AlleBits",
                  {"KeineKinderFlag 1", "NoFlowingWaterTextureFlag 1", "AmpelRotGruenFlag 1", "VolllastFlag 1",
                   "RidebetweenTrackSplinesFlag 1"},
                  [](const BahnDaten& b) { EXPECT_EQ(b.BahnFlags, 1 + 2 + 4 + 16 + 128 + 2048); }},
        Regelfall{"BitNurBeiGenau1", {"VolllastFlag 2", "AmpelRotGruenFlag -1"},
                  [](const BahnDaten& b) { EXPECT_EQ(b.BahnFlags, 2); }},
        Regelfall{"AusAusser1", {"BlockaufteilungsFlag 2", "AnjederStelleabbaubarFlag 1"},
                  [](const BahnDaten& b) {
                    // A number other than 1 turns this flag off (2 gives 0). The next case shows
                    // that a value without a number leaves it at 1.
                    EXPECT_EQ(b.BlockaufteilungsFlag, 0);
                    EXPECT_EQ(b.AnjederStelleabbaubarFlag, 1);
                  }},
        Regelfall{"AusAusser1OhneZahl", {"BlockaufteilungsFlag ja"},
                  [](const BahnDaten& b) { EXPECT_EQ(b.BlockaufteilungsFlag, 1); }},
        Regelfall{"AusWenn0", {"WaterAndHoldSectionFlag 5"},
                  [](const BahnDaten& b) { EXPECT_EQ(b.WaterAndHoldSectionFlag, 1); }},
        Regelfall{"AusWenn0Null", {"WaterAndHoldSectionFlag 0"},
                  [](const BahnDaten& b) { EXPECT_EQ(b.WaterAndHoldSectionFlag, 0); }},
        Regelfall{"AnWenn1", {"AutoFertigstellungFlag 2", "KonstantgeschwFlag 1", "StationsSyncFlag 1"},
                  [](const BahnDaten& b) {
                    // For these flags a value of 2 gives 0. The key StationsSyncFlag fills the
                    // field StationenSyncFlag, whose name is spelt differently.
                    EXPECT_EQ(b.AutoFertigstellungFlag, 0);
                    EXPECT_EQ(b.KonstantgeschwFlag, 1);
                    EXPECT_EQ(b.StationenSyncFlag, 1);
                  }},
        Regelfall{"Kosten",
                  {"BahnkostenVorschau 2500", "BetriebskostenBasis 12.34", "BetriebskostenproZug 0.03",
                   "BaukostenHoehe4H 16.075", "BetriebskostenproWagen -2.555", "BetriebskostenproStation 1.23456"},
                  [](const BahnDaten& b) {
                    // Costs are multiplied by 100 and the fraction is dropped: 2500 gives 250000,
                    // 16.075 gives 1607 and not 1608, -2.555 gives -255, and 1.23456 gives 123.
                    // The next case shows that a value past the 32-bit range is clamped to
                    // 2147483647, and the English key does not replace it.
                    EXPECT_EQ(b.BahnkostenVorschau, 250000);
                    EXPECT_EQ(b.BetriebskostenBasis, 1234);
                    EXPECT_EQ(b.BetriebskostenproZug, 3);
                    EXPECT_EQ(b.BaukostenHoehe4H, 1607);
                    EXPECT_EQ(b.BetriebskostenproWagen, -255);
                    EXPECT_EQ(b.BetriebskostenproStation, 123);
                  }},
        Regelfall{"KostenAusserhalbDes32BitBereichs", {"BahnkostenVorschau 99999999999", "RideCostsPreview 1"},
                  [](const BahnDaten& b) { EXPECT_EQ(b.BahnkostenVorschau, 2147483647); }},
        Regelfall{"Stationstyp", {"Stationstyp Standart"},
                  [](const BahnDaten& b) { EXPECT_EQ(b.Stationstyp, "standard"); }},
        Regelfall{"StationstypGrossbuchstaben", {"StationType STANDART"},
                  [](const BahnDaten& b) { EXPECT_EQ(b.Stationstyp, "STANDART"); }},
        Regelfall{"TextMitLeerzeichen", {"BahnName My  Ride  ", "BahnIcon My Icon"},
                  [](const BahnDaten& b) {
                    // BahnName keeps the whole rest of the line, inner and trailing spaces
                    // included. BahnIcon takes only the first word. Before this, the German
                    // "Standart" became "standard" while the English "STANDART" was kept as
                    // written.
                    EXPECT_EQ(b.BahnName, "My  Ride  ");
                    EXPECT_EQ(b.BahnIcon, "My");
                  }},
        Regelfall{"ListeUeberZweiZeilen", {"TrackSectionName A, B", "TrackSectionName C"},
                  [](const BahnDaten& b) {
                    // A second line of the same list key appends its names, so the lists do not
                    // follow the first-line-wins rule.
                    EXPECT_EQ(Namen(b.TrackSectionName, b.TrackSectionAnzahl), (std::vector<std::string>{"A", "B", "C"}));
                  }},
        Regelfall{"LeereListeGibtVorgaben", {"TrackSectionName ", "WagentypName"},
                  [](const BahnDaten& b) {
                    // A list key without any name, with or without the space, leaves the three
                    // default names of each list.
                    EXPECT_EQ(Namen(b.TrackSectionName, b.TrackSectionAnzahl),
                              (std::vector<std::string>{"Stationmiddle", "Straight", "Medcurve"}));
                    EXPECT_EQ(Namen(b.WagentypName, b.WagentypAnzahl),
                              (std::vector<std::string>{"JuniorLadybird", "WildMouse", "LIMCoaster"}));
                  }},
        Regelfall{"TrackTypeZeileFuellTrackTyp", {"TrackType TrackBased01"},
                  [](const BahnDaten& b) { EXPECT_EQ(b.TrackTyp, "TrackBased01"); }},
        Regelfall{"OhnePeepPathSplines", {},
                  [](const BahnDaten& b) {
                    // Without any peep path spline key the count is 0 and slot 0 is empty.
                    EXPECT_EQ(b.PeepPathSplineAnzahl, 0);
                    EXPECT_EQ(b.PeepPathSplineName[0], "");
                  }},
        Regelfall{"Bewertung", {"ErrBasis 1.25", "NauBase 2.5", "IntRideLength 0.333", "ExcMaximumSpeed 9"},
                  [](const BahnDaten& b) {
                    // ErrBasis sets Err and NauBase sets Ueb, while Basis keeps its Int of 2.0.
                    // "Exc" fills Err and "Int" fills Int, the latter read like Gelesen.
                    EXPECT_EQ(b.Bewertung[coaster::Basis].Err, 1.25);
                    EXPECT_EQ(b.Bewertung[coaster::Basis].Int, 2.0);
                    EXPECT_EQ(b.Bewertung[coaster::Basis].Ueb, 2.5);
                    EXPECT_EQ(b.Bewertung[coaster::Fahrtlaenge].Int, Gelesen("0.333"));
                    EXPECT_EQ(b.Bewertung[coaster::Hoechstgeschw].Err, 9.0);
                  }},
        Regelfall{"Dezimal", {"LichtraumprofilHoehe 1.23456", "BergaufabAbweichung -0.035", "HillVariation 5"},
                  [](const BahnDaten& b) {
                    // 1.23456 is cut to three decimals. HillVariation is ignored because the
                    // German BergaufabAbweichung already gave a value. The next case shows that
                    // ZuganzahlPreset is -1 without its key.
                    EXPECT_EQ(b.LichtraumprofilHoehe, Gelesen("1.234"));
                    EXPECT_EQ(b.BergaufabAbweichung, Gelesen("-0.035"));
                  }},
        Regelfall{"ZuganzahlPresetOhneSchluessel", {}, [](const BahnDaten& b) { EXPECT_EQ(b.ZuganzahlPreset, -1); }}),
    [](const ::testing::TestParamInfo<Regelfall>& info) { return std::string(info.param.name); });

// The table marks the edges of the rule. "Track" needs something after it, and three digits are
// too many. TrackBased takes exactly two digits, and TrackQBV needs a '_'. "_C" alone is refused
// where "_CT" passes. A lowercase "track" fails.
TEST(BahnLeser, TrackTypRegel) {
  struct Fall {
    const char* name;
    bool gut;
  };
  for (const Fall& fall : {Fall{"Track8", true}, Fall{"Track12", true}, Fall{"TrackXY", true},
                           Fall{"TrackBased01", true}, Fall{"TrackQBV_Wood", true}, Fall{"Track9_CTFoo", true},
                           Fall{"Track9_CT", true}, Fall{"Track33_CT", true}, Fall{"TrackQBV_A", true},
                           Fall{"Track", false}, Fall{"Track123", false}, Fall{"TrackBased1", false},
                           Fall{"TrackBased012", false}, Fall{"TrackQBV1", false}, Fall{"track8", false},
                           Fall{"Track9_C", false}}) {
    EXPECT_EQ(coaster::TrackTypRegel(fall.name), fall.gut) << fall.name;
  }
}

// The eleventh name, "Track", would break the rule, yet no 132 message appears. Past ten names,
// entries are neither stored nor checked.
TEST(BahnLeser, ZwoelfZusatzTrackTypenDerElfteWirdNichtGeprueft) {
  Umgebung u;
  u.Ablegen("QBV_BahnDaten_Z.txt",
            Datei({"ZusatzTrackTyp Track1, Track2, Track3, Track4, Track5, Track6, Track7, Track8, Track9, Track10, "
                   "Track, Track12"}));
  ASSERT_EQ(u.Lesen("QBV_BahnDaten_Z.txt"), 1);
  EXPECT_TRUE(u.ui.Nachrichten().empty());
  // Only the first ten names are counted and stored, at 1 to 10.
  ASSERT_EQ(u.bahn.ZusatzTrackTypAnzahl, 10);
  EXPECT_EQ(u.bahn.ZusatzTrackTyp[1], "Track1");
  EXPECT_EQ(u.bahn.ZusatzTrackTyp[10], "Track10");
}

// A record that holds a previous read's values, so a stop shows which fields it reached.
BahnDaten Vorheriger() {
  // Each field differs from its default, so after a stopped read the tests can tell which fields
  // the reader overwrote.
  BahnDaten b = bahntest::Standardwerte(1.0, "QBV_Alt");
  b.BahnName = "Alt";
  b.BahnKategorie = 77;
  b.TrackTyp = "TrackAlt";
  b.BahnkostenVorschau = 42;
  b.BauhoeheMax = 7;
  b.BahnFlags = 2 + 2048;
  b.BetriebsmodusanzeigenFlag = 0;
  b.LiftkettengeschwStep = 9.0;
  b.ZusatzTrackTypAnzahl = 2;
  b.ZusatzTrackTyp[1] = "TrackA1";
  b.ZusatzTrackTyp[2] = "TrackA2";
  b.ZuganzahlPreset = 5;
  b.ElevatorWagenPlatzierung = 9.0;
  b.TrackSectionAnzahl = 2;
  b.TrackSectionName[1] = "Zz";
  b.TrackSectionName[2] = "Aa";
  return b;
}

TEST(BahnLeser, UngueltigerTrackTypStopptMit131) {
  for (const char* typ : {"Track", "Track123"}) {
    SCOPED_TRACE(typ);
    Umgebung u;
    u.bahn = Vorheriger();
    // With the English language on, the message text is the English one.
    u.optionen().SpracheEnglisch = 1;
    u.Ablegen("QBV_BahnDaten_T.txt", Datei({"BahnName Neu", "BahnDescription Neue Fahrt", "BahnIcon Icon",
                                            "BahnKategorie 4", "WagentypName W1, W2", std::string("TrackTyp ") + typ,
                                            "BahnkostenVorschau 10", "DistanzGeschwEinheit mph"}));
    // A refused track type makes the read return 0.
    EXPECT_EQ(u.Lesen("QBV_BahnDaten_T.txt"), 0);
    EXPECT_EQ(u.ui.Nachrichten(),
              std::vector<std::string>{"Error 131! TrackType has to start with 'Track', 'TrackBased' or 'TrackQBV'."});
    // Reached: unit, internal name, names, category, car types and the refused track type.
    EXPECT_EQ(u.bahn.Einheitenfaktor, 0.44704);
    EXPECT_EQ(u.bahn.BahnInternName, "QBV_T");
    EXPECT_EQ(u.bahn.BahnName, "Neu");
    EXPECT_EQ(u.bahn.BahnDescription, "Neue Fahrt");
    EXPECT_EQ(u.bahn.BahnIcon, "Icon");
    EXPECT_EQ(u.bahn.BahnKategorie, 4);
    EXPECT_EQ(Namen(u.bahn.WagentypName, u.bahn.WagentypAnzahl), (std::vector<std::string>{"W1", "W2"}));
    // The refused value itself is still stored before the stop.
    EXPECT_EQ(u.bahn.TrackTyp, typ);
    // Not reached: everything after the track type, also the fields without a key.
    EXPECT_EQ(u.bahn.BahnkostenVorschau, 42);
    EXPECT_EQ(u.bahn.BauhoeheMax, 7);
    EXPECT_EQ(u.bahn.BetriebsmodusanzeigenFlag, 0);
    EXPECT_EQ(u.bahn.LiftkettengeschwStep, 9.0);
    EXPECT_EQ(u.bahn.TrackSectionName[1], "Zz");
  }
}

// Both stops in both languages, word for word.
TEST(BahnLeser, MeldungenDerTrackTypRegelInBeidenSprachen) {
  struct Fall {
    const char* zeile;
    std::int32_t englisch;
    const char* meldung;
  };
  // The key name in the message follows the language: TrackTyp and ZusatzTrackTyp in German,
  // TrackType and AdditionalTrackType in English.
  for (const Fall& fall :
       {Fall{"TrackTyp Rail8", 0, "Fehler 131! TrackTyp muss mit 'Track', 'TrackBased' oder 'TrackQBV' beginnen."},
        Fall{"TrackTyp Rail8", 1, "Error 131! TrackType has to start with 'Track', 'TrackBased' or 'TrackQBV'."},
        Fall{"ZusatzTrackTyp Rail8", 0,
             "Fehler 132! ZusatzTrackTyp muss mit 'Track', 'TrackBased' oder 'TrackQBV' beginnen."},
        Fall{"AdditionalTrackType Rail8", 1,
             "Error 132! AdditionalTrackType has to start with 'Track', 'TrackBased' or 'TrackQBV'."}}) {
    SCOPED_TRACE(fall.meldung);
    Umgebung u;
    u.optionen().SpracheEnglisch = fall.englisch;
    u.Ablegen("QBV_BahnDaten_M.txt", Datei({fall.zeile}));
    EXPECT_EQ(u.Lesen("QBV_BahnDaten_M.txt"), 0);
    EXPECT_EQ(u.ui.Nachrichten(), std::vector<std::string>{fall.meldung});
  }
}

TEST(BahnLeser, UngueltigerZusatzTrackTypStopptMit132) {
  Umgebung u;
  u.bahn = Vorheriger();
  // The sort is on, yet the section order stays unsorted below, because the sort comes after the
  // refused step.
  u.optionen().AlphanumSort = 1;
  u.Ablegen("QBV_BahnDaten_Z.txt", Datei({"TrackSectionName Stationmiddle, Straight, Medcurve", "BauhoeheMax 55",
                                          "ZusatzTrackTyp Track1, Track2, Rail3, Track4", "ZuganzahlPreset 3",
                                          "ElevatorWagenPlatzierung 0.5"}));
  EXPECT_EQ(u.Lesen("QBV_BahnDaten_Z.txt"), 0);
  EXPECT_EQ(u.ui.Nachrichten(),
            std::vector<std::string>{"Fehler 132! ZusatzTrackTyp muss mit 'Track', 'TrackBased' oder 'TrackQBV' beginnen."});
  // Reached: every field before the extra track types.
  EXPECT_EQ(u.bahn.BauhoeheMax, 55);
  EXPECT_EQ(u.bahn.BahnkostenVorschau, 250000);
  // Fields the reader reaches before the stop fall back to their defaults when the file has no key
  // for them. BetriebsmodusanzeigenFlag is -1 here, not the 0 held before.
  EXPECT_EQ(u.bahn.BetriebsmodusanzeigenFlag, -1);
  EXPECT_EQ(u.bahn.BahnFlags, 2);
  // Kept: the extra track types, the add-on values after them and the unsorted section order.
  EXPECT_EQ(u.bahn.ZusatzTrackTypAnzahl, 2);
  EXPECT_EQ(u.bahn.ZusatzTrackTyp[1], "TrackA1");
  EXPECT_EQ(u.bahn.ZuganzahlPreset, 5);
  EXPECT_EQ(u.bahn.ElevatorWagenPlatzierung, 9.0);
  EXPECT_EQ(Namen(u.bahn.TrackSectionName, 3), (std::vector<std::string>{"Stationmiddle", "Straight", "Medcurve"}));
}

// A file name with '-' in its name part stops in the structure check with a message holding 935,
// and the record is left unchanged.
TEST(BahnLeser, StoppInDerStrukturpruefungAendertNichts) {
  Umgebung u;
  u.bahn = Vorheriger();
  u.Ablegen("QBV_BahnDaten_My-Ride.txt", bahntest::Kopf());
  EXPECT_EQ(u.Lesen("QBV_BahnDaten_My-Ride.txt"), 0);
  ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
  EXPECT_NE(u.ui.Nachrichten()[0].find("935"), std::string::npos);
  EXPECT_EQ(u.bahn, Vorheriger());

  // A cancelled dialog makes the reader return 0, shows no new message and leaves the record
  // unchanged.
  u.ui.ErwarteDatei(std::nullopt);  // cancelled dialog: no message
  EXPECT_EQ(coaster::QBVBahnDatenLesenAuslagerung(*u.form, u.bahn), 0);
  EXPECT_EQ(u.ui.Nachrichten().size(), 1u);
  EXPECT_EQ(u.bahn, Vorheriger());
}

// Each call reads in a fresh Umgebung and expects the read to succeed.
std::vector<std::string> Sortiert(const std::vector<std::string>& zeilen, std::int32_t alphanumSort) {
  Umgebung u;
  u.optionen().AlphanumSort = alphanumSort;
  u.Ablegen("QBV_BahnDaten_S.txt", Datei(zeilen));
  EXPECT_EQ(u.Lesen("QBV_BahnDaten_S.txt"), 1);
  return Namen(u.bahn.TrackSectionName, u.bahn.TrackSectionAnzahl);
}

TEST(BahnLeser, AlphanumSort) {
  using V = std::vector<std::string>;
  // Without a key, the three default names are sorted.
  EXPECT_EQ(Sortiert({}, 1), (V{"Medcurve", "Stationmiddle", "Straight"}));
  // Names are compared without case, and the exchange sort still moves equal names. From Xy, xY,
  // A: Xy swaps with A, giving A, xY, Xy, and xY and Xy are then never swapped.
  EXPECT_EQ(Sortiert({"TrackSectionName Xy, xY, A"}, 1), (V{"A", "xY", "Xy"}));
  // Digits sort before letters and '_' after them, so loop1 < LoopA < Loop_2.
  EXPECT_EQ(Sortiert({"TrackSectionName Loop_2, LoopA, loop1"}, 1), (V{"loop1", "LoopA", "Loop_2"}));
  EXPECT_EQ(Sortiert({"TrackSectionName Only"}, 1), (V{"Only"}));
  // With the sort off, the file's order is kept.
  EXPECT_EQ(Sortiert({"TrackSectionName Xy, xY, A"}, 0), (V{"Xy", "xY", "A"}));
  // Digits before letters, '_' after them, bytes above 127 after everything; a shorter name first.
  EXPECT_EQ(Sortiert({"TrackSectionName \xE4x, _a, b, 9, ab, a"}, 1), (V{"9", "a", "ab", "b", "_a", "\xE4x"}));
}

// The sort gives exactly the order of the plain exchange sort, also for names that compare equal but differ
// (their order depends on the exchanges with third names; for these names a stable sort gives another order).
TEST(BahnLeser, SortGleichDemTauschverfahren) {
  BahnDaten b;
  // Slot 0 stays a placeholder, so the expected names line up with the record's indices 1 to 300.
  std::vector<std::string> erwartet(1);
  const char* teile[] = {"ab", "AB", "Ab", "a_", "A1", "b", "B", "_", "\xE9", "a"};
  for (int i = 1; i <= 300; ++i) {
    // A fixed mix of the parts, giving many duplicates and names that differ only in case.
    std::string name = std::string(teile[(i * i * 7 + 3 * i) % 10]) + teile[(i * 13) % 7];
    b.TrackSectionName[i] = name;
    erwartet.push_back(name);
  }
  b.TrackSectionAnzahl = 300;
  // Only ASCII a to z are raised. std::string then compares bytes as unsigned char, so '_' comes
  // after 'Z' and \xE9 comes after everything.
  const auto gross = [](std::string s) {
    for (char& c : s) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return s;
  };
  // The plain exchange sort: each position is compared with every later one and swapped when
  // greater. Equal names are never swapped directly.
  for (int i = 1; i <= 299; ++i) {
    for (int j = i + 1; j <= 300; ++j) {
      if (gross(erwartet[i]) > gross(erwartet[j])) std::swap(erwartet[i], erwartet[j]);
    }
  }
  // The same names read from a file with the sort on.
  std::string zeile = "TrackSectionName ";
  for (int i = 1; i <= 300; ++i) zeile += b.TrackSectionName[i] + (i < 300 ? ", " : "");
  // Reading the joined names from a file with the sort on gives the exchange sort's order.
  EXPECT_EQ(Sortiert({zeile}, 1), std::vector<std::string>(erwartet.begin() + 1, erwartet.end()));
  // Calling the sort directly on the record gives the same order.
  coaster::TrackSectionsSortieren(b);
  EXPECT_EQ(Namen(b.TrackSectionName, 300), std::vector<std::string>(erwartet.begin() + 1, erwartet.end()));
}

TEST(BahnLeser, AlphanumVergleich) {
  // The comparison is negative, zero or positive. Case is ignored and a prefix sorts first. '_'
  // comes after 'Z', byte 0x80 after '_', and digits before letters.
  EXPECT_EQ(coaster::AlphanumVergleich("abc", "ABC"), 0);
  EXPECT_LT(coaster::AlphanumVergleich("ab", "abc"), 0);
  EXPECT_GT(coaster::AlphanumVergleich("_", "Z"), 0);
  EXPECT_GT(coaster::AlphanumVergleich("\x80", "_"), 0);
  EXPECT_LT(coaster::AlphanumVergleich("1", "a"), 0);
}

// More than 5000 names: the collector's message 922, the first 5000 names, and the read still succeeds.
TEST(BahnLeser, Meldung922UndTrotzdemErfolg) {
  std::string liste = "TrackSectionName";
  // The names are separated by spaces only, so a space also separates list entries.
  for (int i = 1; i <= 5003; ++i) liste += " S" + std::to_string(i);
  Umgebung u;
  u.Ablegen("QBV_BahnDaten_Viele.txt", Datei({liste}));
  // The overflow still reads with return 1. Only one 922 message appears, and entries past 5000
  // are dropped.
  EXPECT_EQ(u.Lesen("QBV_BahnDaten_Viele.txt"), 1);
  ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
  EXPECT_EQ(u.ui.Nachrichten()[0].substr(0, 11), "Fehler 922!");
  EXPECT_EQ(u.bahn.TrackSectionAnzahl, 5000);
  EXPECT_EQ(u.bahn.TrackSectionName[1], "S1");
  EXPECT_EQ(u.bahn.TrackSectionName[5000], "S5000");
}

// A '$' before an integer: message 911 from the collector, the key yields nothing, and the read goes on to
// its end. A key spelt the same in both languages is looked up a second time and reports the '$' again.
TEST(BahnLeser, Meldung911UndTrotzdemErfolg) {
  Umgebung u;
  // Each '$' value is refused, and the key keeps its default (BahnKategorie 3, the flag 1). The
  // later BauhoeheMax line is still read.
  u.Ablegen("QBV_BahnDaten_Hex.txt", Datei({"BahnKategorie $5", "WaterAndHoldSectionFlag $0", "BauhoeheMax 55"}));
  EXPECT_EQ(u.Lesen("QBV_BahnDaten_Hex.txt"), 1);
  const std::string m911 = "Fehler 911! Hexadezimale Zahlenangabe noch nicht unterst\xFCtzt.";
  // Three messages for two '$' lines: WaterAndHoldSectionFlag has one spelling for both languages,
  // so its second lookup reports the '$' again.
  EXPECT_EQ(u.ui.Nachrichten(), (std::vector<std::string>{m911, m911, m911}));
  EXPECT_EQ(u.bahn.BahnKategorie, 3);
  EXPECT_EQ(u.bahn.WaterAndHoldSectionFlag, 1);
  EXPECT_EQ(u.bahn.BauhoeheMax, 55);
}

// The rich fixture read into the values its lines give, one by one.
TEST_P(BahnLeserScan, ReicheDeutscheDatei) {
  Umgebung u;
  u.Ablegen("QBV_BahnDaten_AlleDeutsch.txt", bahntest::Fixture("QBV_BahnDaten_AlleDeutsch.txt"));
  ASSERT_EQ(u.Lesen("QBV_BahnDaten_AlleDeutsch.txt"), 1);
  EXPECT_TRUE(u.ui.Nachrichten().empty());
  using namespace coaster;
  // The expected record starts from the defaults with the km/h factor, and the fields the fixture
  // sets are overwritten one by one.
  BahnDaten e = bahntest::Standardwerte(0.277778, "QBV_AlleDeutsch");
  // The byte escapes are single bytes in the fixture's encoding. The spaces inside and after the
  // text are part of the value.
  e.BahnName = "Meine  Bahn, f\xFCr Mutige  ";
  e.BahnDescription = "Eine Fahrt \x96 \"wild\" ";
  e.BahnIcon = "Style";
  e.BahnKategorie = 5;
  e.WagentypAnzahl = 3;
  e.WagentypName[1] = "A1";
  e.WagentypName[2] = "B2";
  e.WagentypName[3] = "C3";
  e.TrackTyp = "TrackQBV_Wood";
  e.TrackSectionAnzahl = 4;
  e.TrackSectionName[1] = "Station_1";
  e.TrackSectionName[2] = "loop";
  e.TrackSectionName[3] = "Drop3";
  e.TrackSectionName[4] = "Zeta";
  e.BaukostenHoehe4H = 1607;
  e.Stationstyp = "standard";
  e.StationshoeheueberGleis = -2;
  e.LichtraumprofilHoehe = Gelesen("1.234");
  e.BauhoeheMax = 250;
  e.BahnstartPreset = 4;
  e.BahnstartMoeglichkeiten = 65535;
  e.BahnFlags = 2 + 1 + 4 + 128 + 2048;
  e.BlockaufteilungsFlag = 0;
  e.RundenanzahlMin = 2;
  e.RundenanzahlMax = 7;
  e.AutoFertigstellungFlag = 1;
  e.WagenRotationswinkelFlag = 1;
  e.SchleifenUnzulaessigFlag = 1;
  e.AnjederStelleabbaubarFlag = 0;
  e.InAusStationRollgeschw = Gelesen("12.5");
  e.LiftkettengeschwMin = Gelesen("2.3");
  e.LiftkettengeschwMax = Gelesen("30.999");
  e.LiftkettengeschwPreset = Gelesen("8.2");
  e.StartgeschwMin = Gelesen("0.035");
  e.StartgeschwMax = 120.0;
  e.StartgeschwPreset = Gelesen("60.125");
  e.KonstantgeschwFlag = 1;
  e.KonstantgeschwMin = 3.0;
  e.KonstantgeschwMax = Gelesen("40.5");
  e.KonstantgeschwPreset = Gelesen("10.01");
  e.BergaufabAbweichung = Gelesen("0.75");
  e.BahnkostenVorschau = 1234;
  e.BetriebskostenBasis = -255;
  e.BetriebskostenproZug = 3;
  e.BetriebskostenproWagen = 250000;
  e.BetriebskostenproStation = 9999;
  // One row per rating factor in the order of zeilen below, each as Err, Int, Ueb.
  const char* bewertung[11][3] = {{"3.5", "2.25", "1.125"},   {"0.1", "0.2", "0.3"},       {"0.4", "0.5", "0.6"},
                                  {"0.02", "0.03", "0.04"},   {"0.7", "0.8", "0.9"},       {"0.011", "0.022", "0.033"},
                                  {"0.06", "0.07", "-0.035"}, {"0.015", "0.025", "0.005"}, {"4.5", "1.1", "1.2"},
                                  {"2.1", "2.2", "4.4"},      {"1.6", "3.3", "1.7"}};
  const Bewertungsfaktor zeilen[11] = {Basis,         Rundenanzahl,        Wagenanzahl, Fahrtzeit,
                                       SzenerieMax,   Hoechstgeschw,       Durchschnittsgeschw,
                                       Fahrtlaenge,   SzenerieEinfluss,    mittlereseitlGKraft,
                                       mittlerevertGKraft};
  for (int i = 0; i < 11; ++i) {
    // The fourth member is 1.0 in every row.
    e.Bewertung[zeilen[i]] = {Gelesen(bewertung[i][0]), Gelesen(bewertung[i][1]), Gelesen(bewertung[i][2]), 1.0};
  }
  e.Zuverlaessigkeitsabnahme = 7.5;
  e.PeepAttraktivitaet = 85;
  e.SpezialTrackSectionNameAMitte = "SpecialAMid";
  e.SpezialTrackSectionNameAEnde = "SpecialAEnd";
  e.SpezialTrackSectionNameBMitte = "SpecialBMid";
  e.SpezialTrackSectionNameBEnde = "SpecialBEnd";
  e.TowerRideSpitzenDauer = 2.5;
  e.TowerRideSpitzenAbstand = Gelesen("0.005");
  e.PeepLoopSplineName = "PeepLoop1";
  e.PeepPathSplineAnzahl = 3;
  e.PeepPathSplineName[1] = "P1";
  e.PeepPathSplineName[2] = "P2";
  e.PeepPathSplineName[3] = "P3";
  e.SpezialWagentypAName = "CarA";
  e.SpezialWagentypAVersatzWarten = 0.25;
  e.SpezialWagentypAVersatzEinhaken = Gelesen("0.125");
  e.SpezialWagentypABergaufGeschw = 3.75;
  e.SpezialWagentypABergabGeschw = Gelesen("4.875");
  e.SpezialWagentypBName = "CarB";
  e.ZusatzTrackTypAnzahl = 10;
  const char* zusatz[10] = {"Track12",       "TrackXY",      "Track9_CTFoo", "Track33_CT", "TrackBased01",
                            "TrackQBV_Wood", "TrackQBV_Alt", "Track1",       "Track2",     "Track3"};
  // The ten extra track types go to indices 1 to 10.
  for (int i = 0; i < 10; ++i) e.ZusatzTrackTyp[i + 1] = zusatz[i];
  e.VorRueckFreiRotationFlag = 1;
  e.VierAchsenRotationswinkelFlag = 1;
  e.ImZugBleibenFlag = 1;
  e.VertikalInversionswechselFlag = 1;
  e.ZuganzahlPreset = 4;
  e.StationenSyncFlag = 1;
  e.WaterAndHoldSectionFlag = 0;
  e.WaterSectionKonstantgeschw = 2.75;
  e.WaterSectionBeschleunigung = 150.0;
  e.WaterSectionAbbremsung = 2500.5;
  e.ElevatorWagenPlatzierung = Gelesen("0.002");
  // One comparison of the whole record, so any field the fixture sets wrongly or leaves at its
  // default fails here.
  EXPECT_EQ(u.bahn, e);
}

}  // namespace
