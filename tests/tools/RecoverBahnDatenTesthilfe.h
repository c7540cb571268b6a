#pragma once
// What the tests of the coaster-data recovery share: a rich record and the record held before the tool ran, the
// record the tool must give for a ride built from a record, a spline pair the builder can copy, and a fixture
// (a main window with a scripted Ui in a temp folder) that builds rides with the coaster builder, composes rides
// by hand and runs the tool on a chosen pair.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "coaster/BahnDaten.h"
#include "ovl/BahnOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/RecoverTestpaar.h"
#include "RecoverLauf.h"

namespace recoverbahntest {

namespace fs = std::filesystem;
using coaster::BahnDaten;
using testhilfe::RecoverTestpaar;

// A record in which every field the ride carries holds a value of its own. Speeds in km/h.
BahnDaten ReicheBahn();

// What the record held before the tool ran: values the ride does not carry, and old list places.
BahnDaten VorherigeBahn();

// What a data file gives back for the float32 the builder stores for `wert`: the decimal of the three-decimal
// text that reads back as the same float, when there is one (the text cut after three decimals, or the one a
// thousandth further from zero); otherwise the widened float, which the writer cuts.
double F(double wert);

// The record the tool must give for a ride built from `o` with the add-on layout or without, when the record
// held `vorher` before.
BahnDaten Erwartet(const BahnDaten& o, const BahnDaten& vorher, bool addOns);

// A spline the builder can copy: one node, one segment.
void SplinePaarSchreiben(const std::string& basis, const std::vector<std::string>& namen);

class RecoverBahnDatenTest : public ::testing::Test, protected testhilfe::RecoverLauf {
 protected:
  void SetUp() override {
    form1.Optionen().BahnDatenOrdner = "/gone/";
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
    return RecoverLauf::Wiederherstellen(common, false, ueberschreibenAntwort);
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
};

inline const std::string Erfolg = "Recovered BahnDaten.txt successfully.";

}  // namespace recoverbahntest
