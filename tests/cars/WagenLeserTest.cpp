// The car reader: defaults, the rich fixtures field by field, the key rules, the model-name test, the stops.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "WagenTesthilfe.h"
#include "cars/WagenDatei.h"
#include "support/BeideScans.h"

namespace {

using cars::WagenDaten;
using wagentest::Datei;
using wagentest::Gelesen;
using wagentest::Umgebung;

// The slot numbers index the per-slot arrays directly; ErwartetAllEnglish runs them 1 to 6.
constexpr int Front = cars::FrontCar, Second = cars::SecondCar, Middle = cars::MiddleCar,
              Penultimate = cars::PenultimateCar, Rear = cars::RearCar, Link = cars::LinkCar;

// Run through the AVX2 scans (where the processor has them) and through the scans of processors without them.
class WagenLeserScan : public testhilfe::BeideScans {};
VELMONTARIS_BEIDE_SCANS(WagenLeserScan);

// A file with only the header reads successfully, leaves no message and yields exactly the
// defaults, with the car folder set to the file's folder plus a trailing slash.
TEST(WagenLeser, NurKopfGibtDieStandardwerte) {
  Umgebung u;
  u.Ablegen("QBV_WagenDaten_NurKopf.txt", wagentest::Kopf());
  ASSERT_EQ(u.Lesen("QBV_WagenDaten_NurKopf.txt"), 1);
  EXPECT_TRUE(u.ui.Nachrichten().empty());
  EXPECT_EQ(u.wagen, wagentest::Standardwerte("QBV_NurKopf"));
  EXPECT_EQ(u.optionen().WagenDatenOrdner, u.temp.text() + "/");
  EXPECT_EQ(u.gemeinsam.ReferenzPfadAnzahl, 0);
}

// Nothing of an earlier read survives: every field is overwritten, also the seats beyond the new count.
TEST(WagenLeser, ZweitesLesenUeberschreibtAlles) {
  // The rich English fixture fills every slot, so the second read must clear all of it.
  Umgebung u;
  u.Ablegen("QBV_WagenDaten_AllEnglish.txt", wagentest::Fixture("QBV_WagenDaten_AllEnglish.txt"));
  ASSERT_EQ(u.Lesen("QBV_WagenDaten_AllEnglish.txt"), 1);
  u.Ablegen("QBV_WagenDaten_NurKopf.txt", wagentest::Kopf());
  ASSERT_EQ(u.Lesen("QBV_WagenDaten_NurKopf.txt"), 1);
  EXPECT_EQ(u.wagen, wagentest::Standardwerte("QBV_NurKopf"));
}

// The internal name is "QBV_" plus what follows "QBV_WagenDaten_" in the file name; an empty rest
// gives "QBV_UnbenannterWagen".
TEST(WagenLeser, InternerNameAusDemDateinamen) {
  struct Fall {
    const char* datei;
    const char* name;
  };
  for (const Fall& fall : {Fall{"QBV_WagenDaten_.txt", "QBV_UnbenannterWagen"}, Fall{"QBV_WagenDaten_Cars2.txt", "QBV_Cars2"},
                           Fall{"QBV_WagenDaten_x.txt", "QBV_x"}}) {
    Umgebung u;
    u.Ablegen(fall.datei, wagentest::Kopf());
    ASSERT_EQ(u.Lesen(fall.datei), 1) << fall.datei;
    EXPECT_EQ(u.wagen.WagenName, fall.name);
  }
}

// The rich German fixture: loose writing, older key names, English keys among German ones, the rules.
WagenDaten ErwartetAlleDeutsch() {
  WagenDaten w = wagentest::Standardwerte("QBV_AlleDeutsch");
  // The train name keeps its trailing spaces.
  w.ZugName = "Big Dipper Train   ";
  w.WagenanzahlproZugMin = 2;
  w.WagenanzahlproZugMax = 12;
  w.WagenanzahlproZugPreset = 0;
  // Gelesen gives the value the reader makes from that decimal text, so the comparison is exact.
  w.KameraLookahead = Gelesen("7.123");
  w.KameraLATiltfactor = Gelesen("-0.25");
  w.UeberholenFlag = 1;
  w.PrioritaetStationstyp = "Station";

  w.ModellnameTeilA[Front] = "Front-Body.1";
  w.ModellnameTeilB[Front] = "Arm";
  w.TraegheitTeilA[Front] = Gelesen("250.5");
  w.TraegheitTeilB[Front] = 120.0;
  w.BewegungsachsenTyp[Front] = 2;
  w.BewegungsachsenStabilitaet[Front] = Gelesen("3.25");
  w.BewegungsachsenSchwung[Front] = Gelesen("0.05");
  w.BewegungsachsenAnschlag[Front] = 45.0;
  // Sitze sets the seat list of a slot from the given numbers.
  wagentest::Sitze(w, Front, {1, 2, 3, 4});
  w.ModellnameWheelSetFL[Front] = "WheelFL1";
  w.ModellnameWheelSetFR[Front] = "WheelFR1";
  w.ModellnameWheelSetRL[Front] = "WheelRL1";
  w.ModellnameWheelSetRR[Front] = "WheelRR1";
  w.ModellnameAxleF[Front] = "AxleF1";
  w.ModellnameAxleR[Front] = "AxleR1";
  w.BogieTypF[Front] = 1;
  w.BogieTypR[Front] = 2;
  w.Seitenschwankung[Front] = Gelesen("0.125");
  w.Hoehenschwankung[Front] = Gelesen("-0.5");
  w.AnimNrRestraintClosedIdle[Front] = 0;
  w.AnimNrRestraintOpening[Front] = 1;
  w.AnimNrRestraintOpenedIdle[Front] = 2;
  w.AnimNrRestraintClosing[Front] = 3;
  w.AnimNrDoorOpenedIdle[Front] = 4;
  w.AnimNrDoorClosing[Front] = 5;
  w.AnimNrDoorOpening[Front] = 6;
  w.AnimNrDoorClosedIdle[Front] = 7;
  w.AnimNrFeatureStart[Front] = 8;
  w.AnimNrFeatureLoop[Front] = 9;
  w.AnimNrFeatureStop[Front] = 10;
  w.AnimNrFeatureIdle[Front] = 11;

  // A lone part B becomes part A; the inertia -1 of part A then takes part B's value.
  w.ModellnameTeilA[Second] = "Door";
  w.TraegheitTeilA[Second] = 300.0;
  w.TraegheitTeilB[Second] = -1.0;
  w.BewegungsachsenTyp[Second] = 1;
  w.BewegungsachsenStabilitaet[Second] = Gelesen("5.5");
  w.BewegungsachsenSchwung[Second] = Gelesen("0.2");
  wagentest::Sitze(w, Second, {7, 8, 9});
  w.ModellnameWheelSetFL[Second] = "Wheel_1";
  w.ModellnameWheelSetRL[Second] = "OldRL";
  w.ModellnameWheelSetRR[Second] = "OldRR";
  w.ModellnameAxleR[Second] = "OldAxle";
  w.BogieTypR[Second] = 1;
  w.Seitenschwankung[Second] = 1.0;

  w.ModellnameTeilA[Middle] = "Middle";
  // A negative seat number is kept as read.
  wagentest::Sitze(w, Middle, {5, -6});

  w.ModellnameTeilA[Penultimate] = "Pen";
  w.ModellnameTeilB[Penultimate] = "PenArm";
  // With a part B present, an inertia of 0 for part A is kept.
  w.TraegheitTeilA[Penultimate] = 0.0;
  w.TraegheitTeilB[Penultimate] = 500.0;
  w.BewegungsachsenStabilitaet[Penultimate] = Gelesen("2.5");
  w.AnimNrRestraintClosedIdle[Penultimate] = 12;
  w.AnimNrRestraintOpenedIdle[Penultimate] = 13;

  w.ModellnameTeilA[Rear] = "Rear";
  w.TraegheitTeilA[Rear] = 100.0;
  w.BogieTypF[Rear] = 3;
  w.BewegungsachsenAnschlag[Rear] = Gelesen("-12.5");

  w.ModellnameTeilA[Link] = "Link";
  w.TraegheitTeilA[Link] = 500.0;
  w.BogieTypF[Link] = 2;
  w.Hoehenschwankung[Link] = 7.0;
  // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int; the reader
  // keeps the most negative int32.
  w.AnimNrFeatureStop[Link] = -2147483647 - 1;
  return w;
}

// The rich English fixture: slot p holds values made from p; even slots have a part B.
WagenDaten ErwartetAllEnglish() {
  WagenDaten w = wagentest::Standardwerte("QBV_AllEnglish");
  w.ZugName = "Train, Blue  ";
  w.WagenanzahlproZugMin = 3;
  w.WagenanzahlproZugMax = 9;
  w.WagenanzahlproZugPreset = 4;
  w.KameraLookahead = Gelesen("12.5");
  w.KameraLATiltfactor = Gelesen("0.75");
  w.UeberholenFlag = 0;  // the file says 2
  w.PrioritaetStationstyp = "Funicular";
  for (int p = 1; p <= 6; ++p) {
    const std::string n = std::to_string(p);
    w.ModellnameTeilA[p] = "Body" + n;
    // Only even slots get a part B; odd slots keep the part B inertia of -1.
    w.ModellnameTeilB[p] = p % 2 == 0 ? "Moving" + n : "";
    // Slot 2, for example, expects 200.25 for part A and 20.5 for part B.
    w.TraegheitTeilA[p] = Gelesen(std::to_string(100 * p) + ".25");
    w.TraegheitTeilB[p] = p % 2 == 0 ? Gelesen(std::to_string(10 * p) + ".5") : -1.0;
    w.BewegungsachsenTyp[p] = p;
    w.BewegungsachsenStabilitaet[p] = Gelesen(n + ".5");
    w.BewegungsachsenSchwung[p] = Gelesen("0." + n);
    w.BewegungsachsenAnschlag[p] = Gelesen("-" + n + ".75");
    // Seat index 0 stays 0; slot p holds p seats from index 1, e.g. slot 3 holds 30, 31, 32.
    w.PeepSitzposition[p].fill(0);
    for (int i = 0; i < p; ++i) w.PeepSitzposition[p][static_cast<std::size_t>(i + 1)] = 10 * p + i;
    w.PeepSitzpositionAnzahl[p] = p;
    w.ModellnameWheelSetFL[p] = "WheelFL" + n;
    w.ModellnameWheelSetFR[p] = "WheelFR" + n;
    w.ModellnameWheelSetRL[p] = "WheelRL" + n;
    w.ModellnameWheelSetRR[p] = "WheelRR" + n;
    w.ModellnameAxleF[p] = "AxleF" + n;
    w.ModellnameAxleR[p] = "AxleR" + n;
    w.BogieTypF[p] = p;
    w.BogieTypR[p] = p + 10;
    // Slot 4 gives 0.004.
    w.Seitenschwankung[p] = Gelesen("0.00" + n);
    w.Hoehenschwankung[p] = -static_cast<double>(p);
    const int a = 100 * p;
    w.AnimNrRestraintClosedIdle[p] = a;
    w.AnimNrRestraintOpening[p] = a + 1;
    w.AnimNrRestraintOpenedIdle[p] = a + 2;
    w.AnimNrRestraintClosing[p] = a + 3;
    w.AnimNrDoorOpenedIdle[p] = a + 4;
    w.AnimNrDoorClosing[p] = a + 5;
    w.AnimNrDoorOpening[p] = a + 6;
    w.AnimNrDoorClosedIdle[p] = a + 7;
    w.AnimNrFeatureStart[p] = a + 8;
    w.AnimNrFeatureLoop[p] = a + 9;
    w.AnimNrFeatureStop[p] = a + 10;
    w.AnimNrFeatureIdle[p] = a + 11;
  }
  return w;
}

// Runs under both scan paths, each fixture with no message.
TEST_P(WagenLeserScan, ReicheDateienFeldFuerFeld) {
  struct Fall {
    const char* datei;
    std::function<WagenDaten()> erwartet;
  };
  for (const Fall& fall : {Fall{"QBV_WagenDaten_AlleDeutsch.txt", ErwartetAlleDeutsch},
                           Fall{"QBV_WagenDaten_AllEnglish.txt", ErwartetAllEnglish}}) {
    SCOPED_TRACE(fall.datei);
    Umgebung u;
    u.Ablegen(fall.datei, wagentest::Fixture(fall.datei));
    ASSERT_EQ(u.Lesen(fall.datei), 1);
    EXPECT_TRUE(u.ui.Nachrichten().empty());
    const WagenDaten erwartet = fall.erwartet();
    // The slot table is compared on its own first, then the whole record.
    EXPECT_EQ(static_cast<const cars::WagenSlotTabelle&>(u.wagen), static_cast<const cars::WagenSlotTabelle&>(erwartet));
    EXPECT_EQ(u.wagen, erwartet);
  }
}

// One key rule per case: the lines of the file and what the record must hold after the read.
struct Regelfall {
  // Used as the gtest test name through the name generator below, so it must be a valid
  // identifier.
  const char* name;
  std::vector<std::string> zeilen;
  // Runs after a successful, message-free read and checks only the fields the rule touches.
  std::function<void(const WagenDaten&)> pruefen;
};

// Lets gtest print a case by its name instead of by its bytes.
void PrintTo(const Regelfall& fall, std::ostream* aus) { *aus << fall.name; }

class WagenLeserRegeln : public ::testing::TestWithParam<Regelfall> {};

TEST_P(WagenLeserRegeln, Fall) {
  Umgebung u;
  // Datei builds a file from the header followed by these lines.
  u.Ablegen("QBV_WagenDaten_R.txt", Datei(GetParam().zeilen));
  ASSERT_EQ(u.Lesen("QBV_WagenDaten_R.txt"), 1);
  EXPECT_TRUE(u.ui.Nachrichten().empty());
  GetParam().pruefen(u.wagen);
}

// Seats start at index 1, so the list is entries 1 to PeepSitzpositionAnzahl; index 0 is left out.
std::vector<std::int32_t> Sitzliste(const WagenDaten& w, int slot) {
  const auto& s = w.PeepSitzposition[slot];
  return {s.begin() + 1, s.begin() + 1 + w.PeepSitzpositionAnzahl[slot]};
}

// The unnumbered cases show: a German key wins over its English one and only the first number of a
// line counts (2 of "2 4"); an empty German line counts as missing; the overtaking flag is 1 only
// for the value 1 (also "01"), otherwise 0; one character after a key is skipped ("ZugName=Test");
// the station type ends at a space; decimals are cut to three places; a comma ends a number ("7,5"
// gives 7); a point with no digit before it is skipped (".5" gives 5); an indented key is not
// found.
INSTANTIATE_TEST_SUITE_P(
    Schluessel, WagenLeserRegeln,
    ::testing::Values(
        Regelfall{"DeutscherWertSchlaegtEnglischen", {"WagenanzahlproZugMin 2 4", "CarCountPerTrainMin 6"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.WagenanzahlproZugMin, 2); }},
        Regelfall{"LeereDeutscheZeileZaehltAlsFehlend", {"WagenanzahlproZugMin", "CarCountPerTrainMin 6"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.WagenanzahlproZugMin, 6); }},
        Regelfall{"ZahlenUngeprueft", {"WagenanzahlproZugMin -3", "WagenanzahlproZugMax 0"},
                  [](const WagenDaten& w) {
                    // No range check: a negative minimum and a zero maximum are stored as written.
                    EXPECT_EQ(w.WagenanzahlproZugMin, -3);
                    EXPECT_EQ(w.WagenanzahlproZugMax, 0);
                  }},
        Regelfall{"UeberholenFlagEins", {"UeberholenFlag 1"}, [](const WagenDaten& w) { EXPECT_EQ(w.UeberholenFlag, 1); }},
        Regelfall{"UeberholenFlagZwei", {"UeberholenFlag 2"}, [](const WagenDaten& w) { EXPECT_EQ(w.UeberholenFlag, 0); }},
        Regelfall{"UeberholenFlagMinusEins", {"UeberholenFlag -1"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.UeberholenFlag, 0); }},
        Regelfall{"UeberholenFlagNullEins", {"OvertakeFlag 01"}, [](const WagenDaten& w) { EXPECT_EQ(w.UeberholenFlag, 1); }},
        Regelfall{"ZugNameMitLeerzeichen", {"ZugName Big Dipper Train"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.ZugName, "Big Dipper Train"); }},
        Regelfall{"ZugNameBehaeltLeerzeichenVorKommentar", {"ZugName Big Train   // Kommentar"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.ZugName, "Big Train   "); }},
        Regelfall{"ZeichenNachSchluesselUebersprungen", {"ZugName=Test"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.ZugName, "Test"); }},
        Regelfall{"StationstypOhneLeerzeichen", {"PrioritaetStationstyp Station A"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.PrioritaetStationstyp, "Station"); }},
        Regelfall{"DreiNachkommastellen", {"KameraLookahead 7.12345"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.KameraLookahead, Gelesen("7.123")); }},
        Regelfall{"NegativeDezimalzahl", {"KameraLookahead -0.5"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.KameraLookahead, -0.5); }},
        Regelfall{"KommaTrenntWerte", {"KameraLookahead 7,5"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.KameraLookahead, 7.0); }},
        Regelfall{"PunktOhneZifferDavor", {"KameraLATiltfactor .5"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.KameraLATiltfactor, 5.0); }},
        Regelfall{"EingerueckteZeileNichtGefunden", {" ZugName Eingerueckt"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.ZugName, "RollercoasterTrain"); }},
        Regelfall{"ZweiterWagenNurTeilB", {"SecondCar_ModellnameTeilB Door"},
                  [](const WagenDaten& w) {
                    // A lone part B on the second car moves to part A and part B is cleared; part
                    // A keeps the default inertia 500 and part B's becomes -1.
                    EXPECT_EQ(w.ModellnameTeilA[Second], "Door");
                    EXPECT_EQ(w.ModellnameTeilB[Second], "");
                    EXPECT_EQ(w.TraegheitTeilA[Second], 500.0);
                    EXPECT_EQ(w.TraegheitTeilB[Second], -1.0);
                  }},
        Regelfall{"FrontCarTeilBBleibt", {"FrontCar_ModellnameTeilB Arm"},
                  [](const WagenDaten& w) {
                    // On the front car a part B stays next to the default part A, and both
                    // inertias keep 500.
                    EXPECT_EQ(w.ModellnameTeilA[Front], "BeispielWagenModell");
                    EXPECT_EQ(w.ModellnameTeilB[Front], "Arm");
                    EXPECT_EQ(w.TraegheitTeilA[Front], 500.0);
                    EXPECT_EQ(w.TraegheitTeilB[Front], 500.0);
                  }},
        Regelfall{"OhneTeilBMinusEinsNimmtTeilB", {"RearCar_TraegheitTeilA -1", "RearCar_TraegheitTeilB 300"},
                  [](const WagenDaten& w) {
                    // Without a part B, a part A inertia of -1 takes part B's 300, and part B's
                    // becomes -1.
                    EXPECT_EQ(w.TraegheitTeilA[Rear], 300.0);
                    EXPECT_EQ(w.TraegheitTeilB[Rear], -1.0);
                  }},
        Regelfall{"OhneTeilBMinusEinsAllein", {"RearCar_TraegheitTeilA -1"},
                  [](const WagenDaten& w) {
                    // With no part B value to take, the -1 falls back to the default 500.
                    EXPECT_EQ(w.TraegheitTeilA[Rear], 500.0);
                    EXPECT_EQ(w.TraegheitTeilB[Rear], -1.0);
                  }},
        Regelfall{"OhneTeilBWirdTeilBMinusEins", {"RearCar_TraegheitTeilA 20", "RearCar_TraegheitTeilB 300"},
                  [](const WagenDaten& w) {
                    // Without a part B, its inertia is set to -1 whatever the file says.
                    EXPECT_EQ(w.TraegheitTeilA[Rear], 20.0);
                    EXPECT_EQ(w.TraegheitTeilB[Rear], -1.0);
                  }},
        Regelfall{"MitTeilBOhneTraegheiten", {"RearCar_ModellnameTeilA R", "RearCar_ModellnameTeilB B"},
                  [](const WagenDaten& w) {
                    // With both parts named and no inertia lines, both keep 500; the next two
                    // cases show a part A inertia of -1, also -1.0001 after the cut to three
                    // decimals, becomes 0.
                    EXPECT_EQ(w.TraegheitTeilA[Rear], 500.0);
                    EXPECT_EQ(w.TraegheitTeilB[Rear], 500.0);
                  }},
        Regelfall{"MitTeilBMinusEinsWirdNull",
                  {"RearCar_ModellnameTeilA R", "RearCar_ModellnameTeilB B", "RearCar_TraegheitTeilA -1"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.TraegheitTeilA[Rear], 0.0); }},
        Regelfall{"MinusEinsMitVierStellen",
                  {"RearCar_ModellnameTeilA R", "RearCar_ModellnameTeilB B", "RearCar_TraegheitTeilA -1.0001"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.TraegheitTeilA[Rear], 0.0); }},
        Regelfall{"NichtGanzMinusEins",
                  {"RearCar_ModellnameTeilA R", "RearCar_ModellnameTeilB B", "RearCar_TraegheitTeilA -1.001",
                   "RearCar_TraegheitTeilB -0.999"},
                  [](const WagenDaten& w) {
                    // Values that are not -1 after the cut are stored as read, also when negative.
                    EXPECT_EQ(w.TraegheitTeilA[Rear], Gelesen("-1.001"));
                    EXPECT_EQ(w.TraegheitTeilB[Rear], Gelesen("-0.999"));
                  }},
        Regelfall{"SitzeEinerZeile", {"MiddleCar_PeepSitzposition 3, 4, 5"},
                  [](const WagenDaten& w) { EXPECT_EQ(Sitzliste(w, Middle), (std::vector<std::int32_t>{3, 4, 5})); }},
        Regelfall{"SitzeZweierZeilen", {"MiddleCar_PeepSitzposition 2", "MiddleCar_PeepSitzposition 6"},
                  [](const WagenDaten& w) { EXPECT_EQ(Sitzliste(w, Middle), (std::vector<std::int32_t>{2, 6})); }},
        Regelfall{"SitzzeileOhneZahl", {"MiddleCar_PeepSitzposition keine"},
                  [](const WagenDaten& w) { EXPECT_EQ(Sitzliste(w, Middle), (std::vector<std::int32_t>{11})); }},
        Regelfall{"SitzeNurAusEinemSchluessel", {"MiddleCar_PeepSeatingPosition 1", "MiddleCar_PeepSitzposition 2"},
                  [](const WagenDaten& w) { EXPECT_EQ(Sitzliste(w, Middle), (std::vector<std::int32_t>{2})); }},
        Regelfall{"BogieDeutsch", {"LinkCar_BogieTypF 2"}, [](const WagenDaten& w) { EXPECT_EQ(w.BogieTypF[Link], 2); }},
        Regelfall{"BogieEnglisch", {"LinkCar_BogieTypeF 3"}, [](const WagenDaten& w) { EXPECT_EQ(w.BogieTypF[Link], 3); }},
        Regelfall{"BogieBeide", {"LinkCar_BogieTypeF 3", "LinkCar_BogieTypF 2"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.BogieTypF[Link], 2); }},
        Regelfall{"AlterNameVorDeutschem",
                  {"FrontCar_ModellnameWheelSetRL New", "FrontCar_ModellnameWheelSetBL Old", "FrontCar_BogieTypR 2",
                   "FrontCar_BogieTypeB 1"},
                  [](const WagenDaten& w) {
                    // The older key names win over the German ones, whichever line comes first;
                    // the next case shows the same over an English key.
                    EXPECT_EQ(w.ModellnameWheelSetRL[Front], "Old");
                    EXPECT_EQ(w.BogieTypR[Front], 1);
                  }},
        Regelfall{"AlterNameVorEnglischem", {"FrontCar_InertiaPartA 7", "FrontCar_TraegheitFestteil 8"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.TraegheitTeilA[Front], 8.0); }},
        Regelfall{"ModellnameEndetAmLeerzeichen", {"SecondCar_ModellnameTeilA Big Car"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.ModellnameTeilA[Second], "Big"); }},
        Regelfall{"RadsatzNameUngeprueft", {"SecondCar_ModellnameWheelSetFL Wheel_1", "SecondCar_ModellnameAxleF A\xE4"},
                  [](const WagenDaten& w) {
                    // Wheel set and axle names go unchecked, underscore and byte 0xE4 included,
                    // unlike the part names the 936 test refuses.
                    EXPECT_EQ(w.ModellnameWheelSetFL[Second], "Wheel_1");
                    EXPECT_EQ(w.ModellnameAxleF[Second], "A\xE4");
                  }},
        Regelfall{"MinusUndPunktErlaubt", {"SecondCar_ModellnameTeilA Car-1.Body"},
                  [](const WagenDaten& w) { EXPECT_EQ(w.ModellnameTeilA[Second], "Car-1.Body"); }},
        Regelfall{"SlotsGetrennt", {"MiddleCar_BogieTypF 1", "LinkCar_BogieTypF 6"},
                  [](const WagenDaten& w) {
                    // A slot's key touches only its own slot; the front car keeps the default 4.
                    EXPECT_EQ(w.BogieTypF[Front], 4);
                    EXPECT_EQ(w.BogieTypF[Middle], 1);
                    EXPECT_EQ(w.BogieTypF[Link], 6);
                  }}),
    [](const ::testing::TestParamInfo<Regelfall>& info) { return std::string(info.param.name); });

// One line with 120 numbers keeps the first 100 and reports 913, and the read still succeeds.
TEST(WagenLeser, SitzlisteBeiHundertWertenAbgeschnitten) {
  Umgebung u;
  std::string zeile = "MiddleCar_PeepSitzposition";
  for (int i = 1; i <= 120; ++i) zeile += " " + std::to_string(i);
  u.Ablegen("QBV_WagenDaten_S.txt", Datei({zeile}));
  ASSERT_EQ(u.Lesen("QBV_WagenDaten_S.txt"), 1);
  EXPECT_EQ(u.ui.Nachrichten(),
            std::vector<std::string>{"Fehler 913! QBV_WagenDaten Datei enthält mehr als 100 Werte für eine WagenDaten Angabe."});
  ASSERT_EQ(u.wagen.PeepSitzpositionAnzahl[Middle], 100);
  EXPECT_EQ(u.wagen.PeepSitzposition[Middle][1], 1);
  EXPECT_EQ(u.wagen.PeepSitzposition[Middle][100], 100);
}

// English messages: each hexadecimal value reports 911 once.
TEST(WagenLeser, HexadezimalwertBeendetDieSuche) {
  Umgebung u;
  u.optionen().SpracheEnglisch = 1;
  u.Ablegen("QBV_WagenDaten_H.txt", Datei({"FrontCar_PeepSitzposition 3 $10 4", "WagenanzahlproZugMax $F"}));
  ASSERT_EQ(u.Lesen("QBV_WagenDaten_H.txt"), 1);
  EXPECT_EQ(u.ui.Nachrichten(), std::vector<std::string>(2, "Error 911! Hexadecimal values are not supported yet."));
  // The "$10" ends the seat list, so the 4 after it is dropped.
  EXPECT_EQ(Sitzliste(u.wagen, Front), std::vector<std::int32_t>{3});
  EXPECT_EQ(u.wagen.WagenanzahlproZugMax, 15);
}

// A refused model name: the whole record has been read, the read returns 0 with 936 quoting the name.
TEST(WagenLeser, ModellnameMitSonderzeichen) {
  struct Fall {
    std::vector<std::string> zeilen;
    std::int32_t englisch;
    std::string meldung;
  };
  const std::vector<Fall> faelle = {
      {{"SecondCar_ModellnameTeilA Car_1"}, 0,
       "Fehler 936! Name 'Car_1' enthält Sonderzeichen. Nur A-Z, a-z, 0-9, Minus, Punkt sind erlaubt."},
      {{"SecondCar_ModellnameTeilA Car_1"}, 1,
       "Error 936! Name 'Car_1' includes special characters. Only A-Z, a-z, 0-9, Minus, Dot are allowed."},
      // Slot order, part A before part B: FrontCar's part B comes before SecondCar's part A.
      {{"SecondCar_ModellnameTeilA Zweiter+", "FrontCar_ModellnameTeilB Erster+"}, 0,
       "Fehler 936! Name 'Erster+' enthält Sonderzeichen. Nur A-Z, a-z, 0-9, Minus, Punkt sind erlaubt."},
      {{"LinkCar_ModellnameTeilB Wagen\xE4"}, 1,
       "Error 936! Name 'Wagen\xE4' includes special characters. Only A-Z, a-z, 0-9, Minus, Dot are allowed."},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.meldung);
    Umgebung u;
    u.optionen().SpracheEnglisch = fall.englisch;
    std::vector<std::string> zeilen = fall.zeilen;
    // A valid line after the refused name shows the read goes on to the end of the file.
    zeilen.push_back("LinkCar_AnimNrFeatureIdle 5");
    u.Ablegen("QBV_WagenDaten_M.txt", Datei(zeilen));
    EXPECT_EQ(u.Lesen("QBV_WagenDaten_M.txt"), 0);
    EXPECT_EQ(u.ui.Nachrichten(), std::vector<std::string>{fall.meldung});
    EXPECT_EQ(u.wagen.AnimNrFeatureIdle[Link], 5);
    // The internal name still comes from the file name.
    EXPECT_EQ(u.wagen.WagenName, "QBV_M");
  }
}

// The stops of the structure check, with the car kind's numbers; a stop before the keys leaves the record.
TEST(WagenLeser, StrukturfehlerHaltenAn) {
  // 391 bytes are too short for the header and stop with 162; the 392-byte case reads.
  std::string kurz = wagentest::Kopf().substr(0, 391);
  std::string falscheSumme = wagentest::Kopf();
  // A changed byte inside the summed range stops with 163.
  falscheSumme[100] = 'X';
  // The sums cover the bytes 1 .. 389 only.
  std::string ersteByte = wagentest::Kopf();
  ersteByte[0] = '#';
  std::string nachSumme = wagentest::Kopf();
  nachSumme[390] = 'X';
  // The loop adds 4993 lines, so the file ends with 4999 line breaks and stops with 167; one line
  // fewer reads.
  std::string zeilen4999 = wagentest::Kopf();  // 6 line breaks
  for (int i = 6; i < 4999; ++i) zeilen4999 += "x\r\n";
  const std::string zeilen4998 = zeilen4999.substr(0, zeilen4999.size() - 3);
  struct Fall {
    const char* name;
    std::string datei;
    std::int32_t ergebnis;
    std::vector<std::string> meldungen;
  };
  const std::vector<Fall> faelle = {
      {"QBV_WagenDaten_Kurz.txt", kurz, 0,
       {"Fehler 162! Dateiinhalt entspricht nicht der QBV_WagenDaten Struktur."}},
      {"QBV_WagenDaten_Genau.txt", wagentest::Kopf().substr(0, 392), 1, {}},
      {"QBV_WagenDaten_Summe.txt", falscheSumme, 0,
       {"Fehler 163! Dateiinhalt entspricht nicht der QBV_WagenDaten Struktur oder scheint zu einer anderen "
        "Velmontaris-Version zu gehören."}},
      {"QBV_WagenDaten_ErstesByte.txt", ersteByte, 1, {}},
      {"QBV_WagenDaten_NachSumme.txt", nachSumme, 1, {}},
      {"QBV_WagenDaten_Z4999.txt", zeilen4999, 0, {"Fehler 167! QBV_WagenDaten Datei enthält mehr als 5000 Zeilen."}},
      {"QBV_WagenDaten_Z4998.txt", zeilen4998, 1, {}},
      {"QBV_WagenDaten_My-Cars.txt", wagentest::Kopf(), 0,
       {"Fehler 935! Name 'My-Cars' enthält Sonderzeichen. Nur A-Z, a-z, 0-9 sind erlaubt."}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Umgebung u;
    // A stop must leave this value alone; a full read replaces it with the default.
    u.wagen.ZugName = "vorher";
    u.Ablegen(fall.name, fall.datei);
    EXPECT_EQ(u.Lesen(fall.name), fall.ergebnis);
    EXPECT_EQ(u.ui.Nachrichten(), fall.meldungen);
    EXPECT_EQ(u.wagen.ZugName, fall.ergebnis == 1 ? "RollercoasterTrain" : "vorher");
    // ReferenzPfadAnzahl is 0 after every full read and 7 after every stop.
    EXPECT_EQ(u.gemeinsam.ReferenzPfadAnzahl, fall.ergebnis == 1 ? 0 : 7);
  }
}

// The last case: a file name with a minus stops with 935, since file names allow letters and
// digits only, while model names also allow minus and point.
TEST(WagenLeser, DateiFehltUndAbbruch) {
  Umgebung u;
  // The named file does not exist, so the read returns 0 with 161.
  u.ui.ErwarteDatei((u.temp.pfad() / "QBV_WagenDaten_Fehlt.txt").string());
  EXPECT_EQ(cars::QBVWagenDatenLesenAuslagerung(*u.form, u.wagen, u.gemeinsam), 0);
  EXPECT_EQ(u.ui.Nachrichten(), std::vector<std::string>{"Fehler 161! QBV_WagenDaten Datei konnte nicht geöffnet werden."});

  Umgebung v;
  // With no file given, the read returns 0 with no message, and the log's first entry holds the
  // file pattern and the temp folder as title.
  v.ui.ErwarteDatei(std::nullopt);
  EXPECT_EQ(cars::QBVWagenDatenLesenAuslagerung(*v.form, v.wagen, v.gemeinsam), 0);
  EXPECT_TRUE(v.ui.Nachrichten().empty());
  ASSERT_FALSE(v.ui.Protokoll().empty());
  EXPECT_EQ(v.ui.Protokoll()[0].text, "QBV_WagenDaten_*.txt");
  EXPECT_EQ(v.ui.Protokoll()[0].titel, v.temp.text());
}

}  // namespace
