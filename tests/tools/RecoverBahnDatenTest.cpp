// Recovery of a coaster data file from a ride pair: pairs built by the coaster builder from rich records and
// read back (every value the structure carries must come back, the others must stay as the record held them),
// and hand-composed pairs for the layouts' rules, the messages and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

#include "coaster/BahnDatei.h"
#include "coaster/BahnDaten.h"
#include "shell/Sammler.h"
#include "shell/Zahlenformat.h"
#include "ovl/BahnOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "platform/Dateien.h"
#include "support/RecoverTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "tools/RecoverBahnDaten.h"
#include "tools/Tools.h"

namespace {

namespace fs = std::filesystem;
using coaster::BahnDaten;
using testhilfe::RecoverTestpaar;

// A record in which every field the ride carries holds a value of its own. Speeds in km/h.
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

// What the record held before the tool ran: values the ride does not carry, and old list places.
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
  b.BahnKategorie = 3;
  return b;
}

// What a data file gives back for the float32 the builder stores for `wert`: the decimal of the three-decimal
// text that reads back as the same float, when there is one (the text cut after three decimals, or the one a
// thousandth further from zero); otherwise the widened float, which the writer cuts.
double F(double wert) {
  const float f = static_cast<float>(wert);
  const std::string geschnitten = shell::FloatToString(static_cast<double>(f));
  std::string weiter = geschnitten;
  for (std::size_t i = weiter.size(); i-- > 0;) {
    if (weiter[i] == '.' || weiter[i] == '-') continue;
    if (weiter[i] != '9') {
      ++weiter[i];
      break;
    }
    weiter[i] = '0';
    if (i == 0 || weiter[i - 1] == '-') weiter.insert(i, "1");
  }
  for (const std::string& text : {geschnitten, weiter}) {
    const shell::Dezimalwert w = shell::DezimalwertLesen(text);
    if (w.Laenge == text.size() && static_cast<float>(w.Wert) == f) return w.Wert;
  }
  return static_cast<double>(f);
}

// The record the tool must give for a ride built from `o` with the add-on layout or without, when the record
// held `vorher` before.
BahnDaten Erwartet(const BahnDaten& o, const BahnDaten& vorher, bool addOns) {
  BahnDaten e = o;
  auto speed = [&](double v) { return F(v * o.Einheitenfaktor); };
  for (double BahnDaten::*feld :
       {&BahnDaten::InAusStationRollgeschw, &BahnDaten::LiftkettengeschwMin, &BahnDaten::LiftkettengeschwMax,
        &BahnDaten::LiftkettengeschwPreset, &BahnDaten::LiftkettengeschwStep, &BahnDaten::StartgeschwMin,
        &BahnDaten::StartgeschwMax, &BahnDaten::StartgeschwPreset, &BahnDaten::StartgeschwStep,
        &BahnDaten::KonstantgeschwMin, &BahnDaten::KonstantgeschwMax, &BahnDaten::KonstantgeschwPreset,
        &BahnDaten::KonstantgeschwStep})
    e.*feld = speed(o.*feld);
  for (double BahnDaten::*feld :
       {&BahnDaten::LiftkettenEinrastung, &BahnDaten::LichtraumprofilHoehe, &BahnDaten::BergaufabAbweichung,
        &BahnDaten::TowerRideSpitzenDauer, &BahnDaten::TowerRideSpitzenAbstand,
        &BahnDaten::SpezialWagentypAVersatzWarten, &BahnDaten::SpezialWagentypAVersatzEinhaken,
        &BahnDaten::SpezialWagentypABergaufGeschw, &BahnDaten::SpezialWagentypABergabGeschw,
        &BahnDaten::WaterSectionKonstantgeschw, &BahnDaten::WaterSectionBeschleunigung,
        &BahnDaten::WaterSectionAbbremsung, &BahnDaten::ElevatorWagenPlatzierung})
    e.*feld = F(o.*feld);
  e.Einheitenfaktor = 1.0;
  // The builder also stores the hundredths unconverted: 2500.00 comes back as 2500.00.
  e.BahnkostenVorschau = o.BahnkostenVorschau;
  e.PeepAttraktivitaet = std::min(o.PeepAttraktivitaet, 200);
  e.WagenRotationswinkelFlag = o.WagenRotationswinkelFlag != 0 ? 1 : 0;
  // The rating record the ride points to carries the rating rows and the reliability decrease as floats.
  for (coaster::Bewertungszeile& z : e.Bewertung) {
    for (double coaster::Bewertungszeile::*spalte :
         {&coaster::Bewertungszeile::Err, &coaster::Bewertungszeile::Int, &coaster::Bewertungszeile::Ueb,
          &coaster::Bewertungszeile::Faktor})
      z.*spalte = F(z.*spalte);
  }
  e.Zuverlaessigkeitsabnahme = F(o.Zuverlaessigkeitsabnahme);
  // Not in the ride: Unknowns and list places beyond the counts.
  e.Unknowns = vorher.Unknowns;
  e.SymbolPlatzhalter = vorher.SymbolPlatzhalter;
  for (int k = o.WagentypAnzahl + 1; k < coaster::NamenslistePlaetze; ++k) e.WagentypName[k] = vorher.WagentypName[k];
  for (int k = o.TrackSectionAnzahl + 1; k < coaster::NamenslistePlaetze; ++k)
    e.TrackSectionName[k] = vorher.TrackSectionName[k];
  for (int k = o.PeepPathSplineAnzahl + 1; k < coaster::NamenslistePlaetze; ++k)
    e.PeepPathSplineName[k] = vorher.PeepPathSplineName[k];
  const int zusatz = addOns ? o.ZusatzTrackTypAnzahl : 0;
  for (int k = zusatz + 1; k < coaster::ZusatzTrackTypPlaetze; ++k) e.ZusatzTrackTyp[k] = vorher.ZusatzTrackTyp[k];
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

// A spline the builder can copy: one node, one segment.
void SplinePaarSchreiben(const std::string& basis, const std::vector<std::string>& namen) {
  RecoverTestpaar paar;
  for (const std::string& name : namen) {
    const std::uint32_t a = paar.Platz(32 + 36 + 4 + 14);
    paar.U32(a, 1);
    paar.U32(a + 4, a + 32);
    paar.U32(a + 8, 1);
    paar.F32(a + 12, 1.5f);
    paar.F32(a + 16, 2.5f);
    paar.U32(a + 20, a + 68);
    paar.U32(a + 24, a + 72);
    paar.Name(name + ":spl", a);
  }
  paar.Schreiben(basis);
}

class RecoverBahnDatenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell::Programmoptionen& opt = form1.Optionen();
    opt.StartVerzeichnis = dir.text();
    opt.TempOrdner = dir.text() + "/Temp";
    opt.SpracheEnglisch = 1;
    opt.Ueberschreiben = 1;
    opt.BahnDatenOrdner = "/gone/";
    bahn = VorherigeBahn();
  }

  // Builds the ride's pair with the coaster builder; the path of its common file.
  std::string Bauen(const BahnDaten& quelle, std::int32_t addOns) {
    shell::Programmoptionen& opt = form1.Optionen();
    const std::string bauordner = dir.text() + "/Bau/";
    fs::create_directories(bauordner);
    // The builder copies exactly the splines the record names.
    std::vector<std::string> splines;
    if (!quelle.PeepLoopSplineName.empty()) splines.push_back(quelle.PeepLoopSplineName);
    for (int k = 1; k <= quelle.PeepPathSplineAnzahl; ++k) splines.push_back(quelle.PeepPathSplineName[k]);
    SplinePaarSchreiben(bauordner + "PeepPathSpline", splines);
    const std::string vorher = opt.BahnDatenOrdner;
    opt.BahnDatenOrdner = bauordner;
    opt.AddOns = addOns;
    ovl::OvlArbeitsbereich ws;
    EXPECT_EQ(ovl::BahnOVLsErstellenAuslagerung(form1, quelle, ws), 1) << ::testing::PrintToString(ui.Nachrichten());
    opt.BahnDatenOrdner = vorher;
    return bauordner + quelle.BahnInternName + "/" + quelle.BahnInternName + ".common.ovl";
  }

  // `ueberschreibenAntwort`: the answer to the writer's overwrite question, when it asks one.
  std::vector<std::string> Wiederherstellen(const std::string& common, std::optional<bool> ueberschreibenAntwort = {}) {
    const std::size_t vorher = ui.Nachrichten().size();
    ui.ErwarteDatei(common);
    if (ueberschreibenAntwort) ui.ErwarteJaNein(*ueberschreibenAntwort);
    tools::RecoverBahnDatenButtonClick(form5, form1, bahn);
    const std::vector<std::string> alle = ui.Nachrichten();
    return {alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end()};
  }

  // A base-layout ride of 380 bytes named "QBV_Hand:trr" with a category, a name, a track type and counts of 0.
  std::uint32_t HandRide(RecoverTestpaar& paar, std::uint32_t kategorie = 5) {
    const std::uint32_t s = paar.Platz(380);
    paar.U32(s, kategorie);
    paar.U32(s + 4, paar.GuiText("Hand Ride"));
    paar.U32(s + 288, paar.Text("../../coasters/Track5/Track5"));
    paar.Name("QBV_Hand:trr", s);
    return s;
  }

  testhilfe::TempVerzeichnis dir;
  testhilfe::OrdnerWechsel wechsel{dir.pfad()};
  testhilfe::ScriptedUi ui;
  shell::TForm1 form1{ui};
  tools::TForm5 form5{form1};
  BahnDaten bahn;
};

const std::string Erfolg = "Recovered BahnDaten.txt successfully.";

TEST_F(RecoverBahnDatenTest, BaseLayoutBuiltByTheBuilderComesBackFieldByField) {
  const BahnDaten quelle = ReicheBahn();
  const std::string common = Bauen(quelle, 0);
  EXPECT_EQ(Wiederherstellen(common), std::vector<std::string>{Erfolg});

  const BahnDaten e = Erwartet(quelle, VorherigeBahn(), false);
  EXPECT_EQ(coaster::BahnDatenText(bahn, 1, 1), coaster::BahnDatenText(e, 1, 1));
  EXPECT_TRUE(bahn == e);
  EXPECT_EQ(bahn.BahnkostenVorschau, 250000);
  EXPECT_EQ(bahn.KonstantgeschwFlag, 0);
  EXPECT_EQ(form1.Optionen().BahnDatenOrdner, "");

  // The file stands beside the pair, written by the coaster writer with the options' language and add-on choice.
  const fs::path datei = fs::path(common).parent_path() / "QBV_BahnDaten_Looping2.txt";
  EXPECT_EQ(plattform::DateiLesen(datei.string()), coaster::BahnDatenText(e, 1, 0));
  EXPECT_FALSE(fs::exists(dir.pfad() / "Temp"));
}

TEST_F(RecoverBahnDatenTest, AddOnLayoutKeepsTheAddOnValuesButTheFileFollowsTheOption) {
  const BahnDaten quelle = ReicheBahn();
  const std::string common = Bauen(quelle, 1);
  form1.Optionen().AddOns = 0;
  form1.Optionen().SpracheEnglisch = 0;
  EXPECT_EQ(Wiederherstellen(common), std::vector<std::string>{Erfolg});

  const BahnDaten e = Erwartet(quelle, VorherigeBahn(), true);
  EXPECT_EQ(coaster::BahnDatenText(bahn, 1, 1), coaster::BahnDatenText(e, 1, 1));
  EXPECT_TRUE(bahn == e);
  EXPECT_EQ(bahn.ZusatzTrackTypAnzahl, 2);
  EXPECT_EQ(bahn.ZusatzTrackTyp[3], "OldTrack3");
  const fs::path datei = fs::path(common).parent_path() / "QBV_BahnDaten_Looping2.txt";
  EXPECT_EQ(plattform::DateiLesen(datei.string()), coaster::BahnDatenText(e, 0, 0));
}

TEST_F(RecoverBahnDatenTest, BothLayoutsOfOneRecordDifferOnlyInTheAddOnFields) {
  BahnDaten quelle = ReicheBahn();
  // A game icon, a fixed track type path, no station, no special names, a constant-speed preset of 0 switched off.
  quelle.BahnIcon = "Corkscrew";
  quelle.TrackTyp = "Track9_CT";
  quelle.Stationstyp = "keine";
  quelle.SpezialWagentypAName.clear();
  quelle.SpezialWagentypBName.clear();
  quelle.SpezialTrackSectionNameBEnde.clear();
  quelle.SpezialTrackSectionNameAMitte = "SpecAMid";
  quelle.PeepLoopSplineName.clear();
  quelle.KonstantgeschwPreset = 0.0;
  quelle.WagenRotationswinkelFlag = 3;
  quelle.PeepAttraktivitaet = 250;
  quelle.BahnkostenVorschau = 123457;
  const std::string commonBasis = Bauen(quelle, 0);
  EXPECT_EQ(Wiederherstellen(commonBasis), std::vector<std::string>{Erfolg});
  const BahnDaten basis = bahn;

  bahn = VorherigeBahn();
  quelle.BahnInternName = "QBV_Looping3";
  const std::string commonAddOn = Bauen(quelle, 1);
  EXPECT_EQ(Wiederherstellen(commonAddOn), std::vector<std::string>{Erfolg});

  BahnDaten e = Erwartet(quelle, VorherigeBahn(), false);
  e.Stationstyp = "none";
  e.KonstantgeschwFlag = 1;  // -0.0 is not below 0
  e.KonstantgeschwPreset = -0.0;
  e.BahnInternName = "QBV_Looping2";
  EXPECT_EQ(coaster::BahnDatenText(basis, 1, 1), coaster::BahnDatenText(e, 1, 1));
  EXPECT_TRUE(basis == e);
  EXPECT_EQ(basis.BahnIcon, "Corkscrew");
  EXPECT_EQ(basis.TrackTyp, "Track9_CT");
  EXPECT_EQ(basis.WagenRotationswinkelFlag, 1);
  EXPECT_EQ(basis.PeepAttraktivitaet, 200);
  EXPECT_EQ(basis.BahnkostenVorschau, 123457);

  BahnDaten addOn = Erwartet(quelle, VorherigeBahn(), true);
  addOn.Stationstyp = "none";
  addOn.KonstantgeschwFlag = 1;
  addOn.KonstantgeschwPreset = -0.0;
  EXPECT_TRUE(bahn == addOn);
  EXPECT_EQ(coaster::BahnDatenText(bahn, 1, 1), coaster::BahnDatenText(addOn, 1, 1));
}

TEST_F(RecoverBahnDatenTest, CancelledDialogDoesNothing) {
  ui.ErwarteDatei(std::nullopt);
  const BahnDaten vorher = bahn;
  tools::RecoverBahnDatenButtonClick(form5, form1, bahn);
  EXPECT_TRUE(ui.Nachrichten().empty());
  EXPECT_FALSE(fs::exists(dir.pfad() / "Temp"));
  EXPECT_TRUE(bahn == vorher);
  EXPECT_EQ(form1.Optionen().BahnDatenOrdner, "/gone/");
  ASSERT_FALSE(ui.Protokoll().empty());
  EXPECT_EQ(ui.Protokoll().front().text, "*.common.ovl");
  EXPECT_EQ(ui.Protokoll().front().titel, dir.text());
}

// The refusals before the record is touched: each leaves the record and the options as they were.
struct Abbruchfall {
  const char* name;
  std::function<void(RecoverTestpaar&, testhilfe::OvlTestdatei&, testhilfe::OvlTestdatei&)> aendern;
  bool uniqueFehlt;
  const char* meldung;
};

TEST_F(RecoverBahnDatenTest, RefusedPairsStopWithTheirMessageAndLeaveTheRecord) {
  const std::vector<Abbruchfall> faelle = {
      {"common version 4", [](auto&, auto& c, auto&) { c.HeaderOVLVersion = 4; }, false,
       "Error! QBV_Hand.common.ovl is no OVL-Version-1 file."},
      {"common block count 251",
       [](auto&, auto& c, auto&) { c.Blockanzahl = std::array<std::uint32_t, 9>{1, 0, 2, 251, 1, 0, 0, 0, 0}; }, false,
       "Error! A block count in QBV_Hand.common.ovl is greater than 251."},
      {"unique missing", [](auto&, auto&, auto&) {}, true, "Error! QBV_Hand.unique.ovl cannot be opened."},
      {"unique version 0", [](auto&, auto&, auto& u) { u.HeaderOVLVersion = 0; }, false,
       "Error! QBV_Hand.unique.ovl is no OVL-Version-1 file."},
      {"unique block count 251", [](auto&, auto&, auto& u) { u.Bloecke[7] = std::vector<std::string>(251); }, false,
       "Error! A block count in QBV_Hand.unique.ovl is greater than 251."},
      // Claims more data blocks than follow: the file ends inside them.
      {"common ends inside its blocks",
       [](auto&, auto& c, auto&) { c.Blockanzahl = std::array<std::uint32_t, 9>{1, 0, 2, 0, 5, 0, 0, 0, 0}; }, false,
       "Error! QBV_Hand.common.ovl ends too early. Probably a damaged file? Stopped."},
      {"empty string table", [](auto&, auto& c, auto&) { c.Bloecke[0] = {std::string()}; }, false,
       "Error! QBV_Hand includes no declarations. Probably an empty file?"},
      {"no TrackedRide", [](auto&, auto&, auto& u) { u.Bloecke[2][0] = std::string(); }, false,
       "Error! No Ride.ovl chosen. File includes no TrackedRide-Structure (:TRR)."},
  };
  for (const Abbruchfall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    RecoverTestpaar paar;
    HandRide(paar);
    auto [common, unique] = paar.Dateien();
    fall.aendern(paar, common, unique);
    const fs::path basis = dir.pfad() / fall.name / "QBV_Hand";
    testhilfe::DateiSchreibenBinaer(basis.string() + ".common.ovl", common.Bytes());
    if (!fall.uniqueFehlt) testhilfe::DateiSchreibenBinaer(basis.string() + ".unique.ovl", unique.Bytes());
    const BahnDaten vorher = bahn;
    EXPECT_EQ(Wiederherstellen(basis.string() + ".common.ovl"), std::vector<std::string>{fall.meldung});
    EXPECT_TRUE(bahn == vorher);
    EXPECT_EQ(form1.Optionen().BahnDatenOrdner, "/gone/");
    EXPECT_FALSE(fs::exists(basis.parent_path() / "QBV_BahnDaten_Hand.txt"));
  }
}

TEST_F(RecoverBahnDatenTest, MissingCommonFileAndTwoTrackedRides) {
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Nothing.common.ovl"),
            std::vector<std::string>{"Error! Nothing.common.ovl cannot be opened."});
  // The temp folder is made before the pair is read and stays after a stop.
  EXPECT_TRUE(fs::is_directory(dir.pfad() / "Temp"));

  RecoverTestpaar paar;
  const std::uint32_t s = HandRide(paar);
  paar.Name("Other:trr", s);
  paar.Schreiben(dir.text() + "/Two");
  const BahnDaten vorher = bahn;
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Two.common.ovl"),
            std::vector<std::string>{"Error! No Ride.ovl chosen. File includes more than one TrackedRide-Structure (:TRR)."});
  EXPECT_TRUE(bahn == vorher);
  // The help file of a stopped run stays for the restart operation.
  EXPECT_TRUE(fs::exists(dir.pfad() / "Temp" / "_TempOVLHelp.ovl"));
}

// A pair file larger than any the game holds (here a common file with a hole of 3 GiB behind its contents) is
// refused with the open message before its blocks are copied or read.
TEST_F(RecoverBahnDatenTest, APairFileLargerThanTheGameHoldsIsNotRead) {
  RecoverTestpaar paar;
  HandRide(paar);
  paar.Schreiben(dir.text() + "/Gross");
  fs::resize_file(dir.pfad() / "Gross.common.ovl", std::uintmax_t{3} << 30);
  const BahnDaten vorher = bahn;
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Gross.common.ovl"),
            std::vector<std::string>{"Error! Gross.common.ovl cannot be opened."});
  EXPECT_TRUE(bahn == vorher);
}

TEST_F(RecoverBahnDatenTest, BlockCountOf250IsAccepted) {
  RecoverTestpaar paar;
  HandRide(paar);
  auto [common, unique] = paar.Dateien();
  common.Bloecke[8] = std::vector<std::string>(250);
  unique.Bloecke[8] = std::vector<std::string>(250, std::string(1, 'x'));
  testhilfe::DateiSchreibenBinaer(dir.text() + "/QBV_Hand.common.ovl", common.Bytes());
  testhilfe::DateiSchreibenBinaer(dir.text() + "/QBV_Hand.unique.ovl", unique.Bytes());
  EXPECT_EQ(Wiederherstellen(dir.text() + "/QBV_Hand.common.ovl"), std::vector<std::string>{Erfolg});
  EXPECT_EQ(bahn.BahnName, "Hand Ride");
  EXPECT_EQ(bahn.TrackTyp, "Track5");
}

TEST_F(RecoverBahnDatenTest, Category999WritesNothing) {
  for (std::uint32_t kategorie : {999u, 1767u}) {
    RecoverTestpaar paar;
    std::uint32_t s = 0;
    if (kategorie == 999) {
      s = HandRide(paar, kategorie);
    } else {
      // The add-on layout stores the category plus 768.
      s = paar.Platz(444);
      const std::uint32_t b = paar.Platz(68), c = paar.Platz(68);
      paar.U32(s, 0xFFFFFFFF);
      paar.U32(s + 300, b);
      paar.U32(b + 24, c);
      paar.U32(c, kategorie);
      paar.Name("QBV_Hand:trr", s);
    }
    const std::string basis = dir.text() + "/K" + std::to_string(kategorie) + "/QBV_Hand";
    paar.Schreiben(basis);
    EXPECT_EQ(Wiederherstellen(basis + ".common.ovl"),
              std::vector<std::string>{"Error! BahnDaten.txt cannot be recovered. Please contact Orvane."});
    EXPECT_EQ(bahn.BahnKategorie, 999);
    EXPECT_FALSE(fs::exists(fs::path(basis).parent_path() / "QBV_BahnDaten_Hand.txt"));
  }
}

TEST_F(RecoverBahnDatenTest, NameOfTheFileWithAndWithoutQbvPrefix) {
  for (const char* name : {"QBV_Looping", "Looping"}) {
    SCOPED_TRACE(name);
    RecoverTestpaar paar;
    HandRide(paar);
    const fs::path ordner = dir.pfad() / name;
    paar.Schreiben((ordner / name).string());
    EXPECT_EQ(Wiederherstellen((ordner / name).string() + ".common.ovl"), std::vector<std::string>{Erfolg});
    EXPECT_EQ(bahn.BahnInternName, "QBV_Looping");
    EXPECT_TRUE(fs::exists(ordner / "QBV_BahnDaten_Looping.txt"));
  }
}

TEST_F(RecoverBahnDatenTest, WriterRefusalIsNotReportedAsSuccess) {
  // The writer refuses a name part with other characters than letters and digits, and reports it itself.
  RecoverTestpaar paar;
  HandRide(paar);
  paar.Schreiben(dir.text() + "/My-Ride");
  const std::vector<std::string> meldungen = Wiederherstellen(dir.text() + "/My-Ride.common.ovl");
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_NE(meldungen[0].find("935"), std::string::npos);

  // A declined overwrite question writes nothing and reports nothing.
  form1.Optionen().Ueberschreiben = 0;
  RecoverTestpaar zweites;
  HandRide(zweites);
  zweites.Schreiben(dir.text() + "/Keep");
  const std::string alt = "old file";
  testhilfe::DateiSchreibenBinaer(dir.pfad() / "QBV_BahnDaten_Keep.txt", alt);
  EXPECT_TRUE(Wiederherstellen(dir.text() + "/Keep.common.ovl", false).empty());
  EXPECT_EQ(testhilfe::DateiLesenBinaer(dir.pfad() / "QBV_BahnDaten_Keep.txt"), alt);
}

TEST_F(RecoverBahnDatenTest, SymbolsTextsAndIconNames) {
  RecoverTestpaar paar;
  const std::uint32_t s = HandRide(paar);
  paar.U32(s + 4, 0);  // no 16-bit name: the field's symbol names it
  paar.Symbol(s + 4, "FromSymbol:xyz");
  paar.Symbol(s + 12, "Other:gsi");
  paar.Symbol(s + 12, "StyleIcon:gsi");  // the last Symbol of a field wins
  paar.Symbol(s + 36, ":spl");
  paar.U32(s + 96, 0);
  paar.U32(s + 136, 0);
  paar.Symbol(s + 304, "SpecA:tks");
  paar.U32(s + 288, paar.Text("C:\\games\\TrackX"));
  paar.F32(s + 204, -3.5f);
  paar.U32(s + 160, 0);
  paar.U32(s + 276, 333333);
  paar.U32(s + 280, 2);
  // The lists: two car types, one peep-path spline, two sections.
  const std::uint32_t wagen = paar.Platz(8), peep = paar.Platz(4), sektionen = paar.Platz(8);
  paar.U32(s + 88, 2);
  paar.U32(s + 92, wagen);
  paar.U32(wagen, paar.Text("CarOne"));
  paar.U32(wagen + 4, paar.Text("CarTwo"));
  paar.U32(s + 40, 1);
  paar.U32(s + 44, peep);
  paar.Symbol(peep, "PathOne:spl");
  paar.U32(s + 80, 2);
  paar.U32(s + 84, sektionen);
  paar.Symbol(sektionen, "SecOne:tks");
  paar.Symbol(sektionen + 4, "SecTwo:tks");
  paar.Schreiben(dir.text() + "/QBV_Hand");

  EXPECT_EQ(Wiederherstellen(dir.text() + "/QBV_Hand.common.ovl"), std::vector<std::string>{Erfolg});
  EXPECT_EQ(bahn.BahnName, "FromSymbol");
  EXPECT_EQ(bahn.BahnIcon, "QBV");
  EXPECT_EQ(bahn.PeepLoopSplineName, "");
  EXPECT_EQ(bahn.SpezialWagentypAName, "");
  EXPECT_EQ(bahn.Stationstyp, "none");
  EXPECT_EQ(bahn.SpezialTrackSectionNameAMitte, "SpecA");
  EXPECT_EQ(bahn.SpezialTrackSectionNameAEnde, "");
  EXPECT_EQ(bahn.TrackTyp, "TrackX");
  EXPECT_EQ(bahn.KonstantgeschwFlag, 0);
  EXPECT_EQ(bahn.KonstantgeschwPreset, 3.5);
  EXPECT_EQ(bahn.WagenRotationswinkelFlag, 0);
  EXPECT_EQ(bahn.BahnkostenVorschau, 499999);
  EXPECT_EQ(bahn.WagentypAnzahl, 2);
  EXPECT_EQ(bahn.WagentypName[1], "CarOne");
  EXPECT_EQ(bahn.WagentypName[2], "CarTwo");
  EXPECT_EQ(bahn.WagentypName[3], "OldCar3");
  EXPECT_EQ(bahn.PeepPathSplineName[1], "PathOne");
  EXPECT_EQ(bahn.PeepPathSplineName[2], "OldPeep2");
  EXPECT_EQ(bahn.TrackSectionName[1], "SecOne");
  EXPECT_EQ(bahn.TrackSectionName[2], "SecTwo");
  EXPECT_EQ(bahn.Einheitenfaktor, 1.0);
  EXPECT_EQ(bahn.ZuganzahlPreset, -1);
  EXPECT_EQ(bahn.Bewertung, VorherigeBahn().Bewertung);
}

TEST_F(RecoverBahnDatenTest, DamagedCountsAndPointersAreCutToTheRecord) {
  RecoverTestpaar paar;
  const std::uint32_t s = paar.Platz(444);
  const std::uint32_t b = paar.Platz(68), c = paar.Platz(68);
  paar.U32(s, 0xFFFFFFFF);
  paar.U32(s + 4, 0xFFFFFFF0);     // section list far outside the pair
  paar.U32(s + 256, 6000);         // more sections than the record holds
  paar.U32(s + 8, 0x80000000u);    // a negative car-type count
  paar.U32(s + 300, b);
  paar.U32(s + 360, 0);            // no track types at all
  paar.U32(s + 364, 0xFFFFFFFC);
  paar.U32(b + 24, c);
  paar.U32(c, 520);                // category plus 512
  paar.U32(c + 4, 0xFFFFFFFE);     // a 16-bit text outside the string table
  paar.U32(c + 40, 40000);
  paar.U32(c + 44, c);
  paar.Name("QBV_Hand:trr", s);
  paar.Schreiben(dir.text() + "/QBV_Hand");

  // Every count cut to the record's list is named.
  EXPECT_EQ(Wiederherstellen(dir.text() + "/QBV_Hand.common.ovl"),
            (std::vector<std::string>{
                "Info: The ride's count of track sections (6000) lies outside 0 to 5000. It is cut to 5000.",
                "Info: The ride's count of car types (-2147483648) lies outside 0 to 5000. It is cut to 0.",
                "Info: The ride's count of peep-path splines (40000) lies outside 0 to 5000. It is cut to 5000.",
                Erfolg}));
  EXPECT_EQ(bahn.BahnKategorie, 8);
  EXPECT_EQ(bahn.BahnName, "");
  EXPECT_EQ(bahn.TrackSectionAnzahl, coaster::NamenslisteMax);
  EXPECT_EQ(bahn.TrackSectionName[5000], "");
  EXPECT_EQ(bahn.WagentypAnzahl, 0);
  EXPECT_EQ(bahn.WagentypName[1], "OldCar1");
  EXPECT_EQ(bahn.PeepPathSplineAnzahl, coaster::NamenslisteMax);
  EXPECT_EQ(bahn.ZusatzTrackTypAnzahl, 0);
  EXPECT_EQ(bahn.TrackTyp, "");
  EXPECT_EQ(bahn.BlockaufteilungsFlag, -256);
}

TEST(RecoverBahnDatenRegeln, CostWordsAndTrackTypePaths) {
  EXPECT_EQ(tools::KostenvorschauAus(333333, 1), 249999);
  EXPECT_EQ(tools::KostenvorschauAus(4, 1), 3);
  EXPECT_EQ(tools::KostenvorschauAus(0, 7), 0);
  // Only the low 32 bits of the whole number fit the record.
  EXPECT_EQ(tools::KostenvorschauAus(0xFFFFFFFFu, 0xFFFFFFFFu),
            static_cast<std::int32_t>(static_cast<std::uint32_t>(
                static_cast<unsigned long long>(std::fmod(std::trunc(4294967295.0L * 0.75L * 4294967295.0L), 4294967296.0L)))));
  EXPECT_EQ(tools::TrackTypAusPfad("../../TrackedRides/TrackQBV_X/TrackQBV_X"), "TrackQBV_X");
  EXPECT_EQ(tools::TrackTypAusPfad("../../coasters/Track9/Track9_CT"), "Track9_CT");
  EXPECT_EQ(tools::TrackTypAusPfad("a/b\\c"), "c");
  EXPECT_EQ(tools::TrackTypAusPfad("Track8"), "Track8");
}

}  // namespace

namespace {

std::string Fixture(const std::string& name) {
  const std::optional<std::string> text =
      plattform::DateiLesen(std::string(VELMONTARIS_FIXTURES) + "/coaster/" + name);
  EXPECT_TRUE(text.has_value()) << name;
  return text.value_or("");
}

// A coaster data file read, built by our own builder and recovered from the pair comes back as the same file:
// the ratings are those of the ride (not those of the record read before), the preview cost is exact and the
// decimals stored as float32 come back with their three digits (0.900, 1.900, 0.010, ...).
TEST_F(RecoverBahnDatenTest, ADataFileBuiltAndRecoveredIsWrittenAsItWas) {
  const std::string fixture = Fixture("Standard_Englisch_AddOns1.txt");
  testhilfe::DateiSchreibenBinaer(dir.pfad() / "Quelle" / "QBV_BahnDaten_Standard.txt", fixture);
  BahnDaten quelle;
  ui.ErwarteDatei((dir.pfad() / "Quelle" / "QBV_BahnDaten_Standard.txt").string());
  ASSERT_EQ(coaster::QBVBahnDatenLesenAuslagerung(form1, quelle), 1) << ::testing::PrintToString(ui.Nachrichten());
  const std::string common = Bauen(quelle, 1);
  // The record read last held other ratings, another reliability decrease and another cost.
  bahn = VorherigeBahn();
  bahn.BahnkostenVorschau = 99;
  form1.Optionen().AddOns = 1;
  form1.Optionen().SpracheEnglisch = 1;
  EXPECT_EQ(Wiederherstellen(common), std::vector<std::string>{Erfolg});
  const std::optional<std::string> geschrieben =
      plattform::DateiLesen((fs::path(common).parent_path() / ("QBV_BahnDaten_" + quelle.BahnInternName.substr(4) + ".txt")).string());
  ASSERT_TRUE(geschrieben.has_value());
  // Line by line, so a difference names its key.
  auto zeilen = [](const std::string& text) {
    std::vector<std::string> z;
    std::size_t p = 0;
    while (p < text.size()) {
      const std::size_t e = text.find("\r\n", p);
      z.push_back(text.substr(p, e == std::string::npos ? std::string::npos : e - p));
      if (e == std::string::npos) break;
      p = e + 2;
    }
    return z;
  };
  EXPECT_EQ(zeilen(*geschrieben), zeilen(fixture));
  EXPECT_EQ(*geschrieben, fixture);
}

// The three-decimal text of a float32 field: the one that reads back as the same float where one exists, else the
// value cut after its third decimal as before.
TEST_F(RecoverBahnDatenTest, FloatFieldsComeBackWithTheirThreeDecimals) {
  struct Fall {
    std::uint32_t offset;  // in the base layout
    double BahnDaten::*feld;
    float wert;
    const char* text;
  };
  const Fall faelle[] = {
      {372, &BahnDaten::LichtraumprofilHoehe, 0.9f, "0.900"},
      {164, &BahnDaten::InAusStationRollgeschw, 1.9f, "1.900"},
      {172, &BahnDaten::StartgeschwPreset, 2.675f, "2.675"},
      {180, &BahnDaten::LiftkettengeschwPreset, 0.01f, "0.010"},
      {100, &BahnDaten::SpezialWagentypAVersatzWarten, -2.675f, "-2.675"},
      {104, &BahnDaten::SpezialWagentypAVersatzEinhaken, 0.1234f, "0.123"},  // needs four decimals: cut
      {108, &BahnDaten::SpezialWagentypABergaufGeschw, 1.0005f, "1.000"},     // likewise
      {112, &BahnDaten::SpezialWagentypABergabGeschw, 123456.79f, "123456.790"},
      {184, &BahnDaten::LiftkettenEinrastung, 16777217.0f, "16777216.000"},
      {220, &BahnDaten::BergaufabAbweichung, 0.0f, "0.000"},
  };
  RecoverTestpaar paar;
  const std::uint32_t s = HandRide(paar);
  for (const Fall& f : faelle) paar.F32(s + f.offset, f.wert);
  paar.Schreiben(dir.text() + "/QBV_Hand");
  EXPECT_EQ(Wiederherstellen(dir.text() + "/QBV_Hand.common.ovl"), std::vector<std::string>{Erfolg});
  for (const Fall& f : faelle) {
    EXPECT_EQ(shell::FloatToString(bahn.*f.feld), f.text) << f.wert;
    // What the writer writes reads back as the stored float whenever three decimals can say it.
    const bool genau = std::string(f.text) != "0.123" && std::string(f.text) != "1.000";
    if (genau) {
      EXPECT_EQ(static_cast<float>(shell::DezimalwertLesen(f.text).Wert), f.wert) << f.text;
    }
  }
  EXPECT_EQ(tools::Dateiwert(std::numeric_limits<float>::infinity()), std::numeric_limits<double>::infinity());
}

// The rating record is found through the ride's pointer, sub-record by sub-record: rows whose criterion it does
// not hold keep their values.
TEST_F(RecoverBahnDatenTest, RatingsComeFromTheRecordTheRidePointsTo) {
  RecoverTestpaar paar;
  const std::uint32_t s = HandRide(paar);
  const std::uint32_t satz = paar.Platz(8 + 24 + 12);
  paar.U32(s + 64, satz);
  paar.U32(satz, satz + 12);       // criterion 7: row 6 (WagentypRangfolge)
  paar.U32(satz + 4, satz + 36);   // reliability decrease
  paar.U32(satz + 8, 0);
  paar.U32(satz + 12, 8);
  paar.F32(satz + 16, 1.5f);
  paar.F32(satz + 20, 0.3f);
  paar.F32(satz + 24, 2.675f);
  paar.U32(satz + 28, 7);
  paar.F32(satz + 32, 0.9f);
  paar.U32(satz + 36, 10);
  paar.F32(satz + 40, 12.25f);
  paar.Schreiben(dir.text() + "/QBV_Hand");
  EXPECT_EQ(Wiederherstellen(dir.text() + "/QBV_Hand.common.ovl"), std::vector<std::string>{Erfolg});
  const BahnDaten vorher = VorherigeBahn();
  for (int i = 0; i < coaster::BewertungZeilen; ++i) {
    if (i == 6) continue;
    EXPECT_TRUE(bahn.Bewertung[i] == vorher.Bewertung[i]) << i;
  }
  EXPECT_EQ(shell::FloatToString(bahn.Bewertung[6].Err), "1.500");
  EXPECT_EQ(shell::FloatToString(bahn.Bewertung[6].Int), "0.300");
  EXPECT_EQ(shell::FloatToString(bahn.Bewertung[6].Ueb), "2.675");
  EXPECT_EQ(shell::FloatToString(bahn.Bewertung[6].Faktor), "0.900");
  EXPECT_EQ(bahn.Zuverlaessigkeitsabnahme, 12.25);
}

// Every preview cost the builder can store comes back with its digits through both layouts: negative ones (whose
// unsigned word gives four thirds beyond 32 bits), zero, small and large ones, and the limits of the word.
TEST_F(RecoverBahnDatenTest, EveryPreviewCostBuiltComesBackWithItsDigits) {
  const std::int32_t kosten[] = {-3,         -1,         -100,       -250000,   -1431655765,
                                 std::numeric_limits<std::int32_t>::min(),    0,          1,
                                 2,          3,          250000,     1073741823, 1073741824,
                                 1610612735, 1610612736, std::numeric_limits<std::int32_t>::max()};
  BahnDaten quelle = ReicheBahn();
  for (const std::int32_t addOns : {0, 1}) {
    for (const std::int32_t k : kosten) {
      SCOPED_TRACE(std::to_string(k) + " AddOns " + std::to_string(addOns));
      quelle.BahnkostenVorschau = k;
      const std::string common = Bauen(quelle, addOns);
      bahn = VorherigeBahn();
      EXPECT_EQ(Wiederherstellen(common), std::vector<std::string>{Erfolg});
      EXPECT_EQ(bahn.BahnkostenVorschau, k);
    }
  }
  // The ride of the report: built with -0.03, its German data file says -0.03 again.
  quelle.BahnkostenVorschau = -3;
  const std::string common = Bauen(quelle, 0);
  form1.Optionen().SpracheEnglisch = 0;
  EXPECT_EQ(Wiederherstellen(common), std::vector<std::string>{Erfolg});
  const std::optional<std::string> geschrieben =
      plattform::DateiLesen((fs::path(common).parent_path() / "QBV_BahnDaten_Looping2.txt").string());
  ASSERT_TRUE(geschrieben.has_value());
  const std::size_t zeile = geschrieben->find("\r\nBahnkostenVorschau ");
  ASSERT_NE(zeile, std::string::npos);
  const std::string text = geschrieben->substr(zeile + 2, geschrieben->find("\r\n", zeile + 2) - zeile - 2);
  EXPECT_EQ(text.substr(text.find_last_of(' ') + 1), "-0.03") << text;
}

TEST(RecoverBahnDatenRegeln, PreviewCostFromTheUnconvertedWordWhenItAgrees) {
  EXPECT_EQ(tools::KostenvorschauAus(333333, 1, 250000), 250000);
  EXPECT_EQ(tools::KostenvorschauAus(4, 1, 3), 3);
  // A word that does not agree with A, or a B other than 1: the conversion rule.
  EXPECT_EQ(tools::KostenvorschauAus(333333, 1, 7), 249999);
  EXPECT_EQ(tools::KostenvorschauAus(333333, 2, 250000), tools::KostenvorschauAus(333333, 2));
  EXPECT_EQ(tools::KostenvorschauAus(0, 1, 0x80000000u), 0);
  // A negative cost: A is the low 32 bits of four thirds of its unsigned word, as the builder computes it.
  EXPECT_EQ(tools::KostenvorschauAus(1431655761, 1, static_cast<std::uint32_t>(-3)), -3);
  EXPECT_EQ(tools::KostenvorschauAus(2863311530u, 1, 0x80000000u), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(tools::KostenvorschauAus(1431655764, 1, 0xFFFFFFFFu), -1);
}

}  // namespace
