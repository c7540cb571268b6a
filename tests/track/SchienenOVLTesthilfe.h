/*
 * Provides the track build tests with a fixture, Bau, whose constructor points the main window's
 * options at a temp folder. It also creates the output and temp folders the first phase would
 * leave, and sets the track name and sound. Tests then add sections with Abschnitt and write model
 * pairs with Modell. They run either Erstellen for the second phase alone or Bauen for both
 * phases, and check the results through Lesen and NeueMeldungen. Spline fills a test spline
 * description.
 */
#pragma once
// The track builder's test surroundings: a main window with a scripted Ui over a temp folder with the data
// folder "daten", the track type TrackQBV_Wood, its sections and their model pairs.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "coaster/BahnDaten.h"
#include "ovl/BahnPaarLesen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "shell/Main.h"
#include "support/OvlTestpaar.h"
#include "support/SchienenOVLTestmodell.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "shell/GemeinsameWerte.h"
#include "track/SchienenDaten.h"
#include "track/SchienenOVLsErstellen.h"

namespace schienenovltest {

namespace fs = std::filesystem;
using testhilfe::SchienenTestmodell;
using testhilfe::SchienenTestspline;

// The state the first phase leaves: output folder and temp folder exist (`Erstellen` runs the second phase
// alone; the whole build creates them itself).
struct Bau {
  testhilfe::ScriptedUi ui;
  testhilfe::TempVerzeichnis temp;
  std::unique_ptr<shell::TForm1> form = std::make_unique<shell::TForm1>(ui);
  track::SchienenDaten schienen;
  coaster::BahnDaten bahn;
  shell::GemeinsameWerte gemeinsam;
  std::unique_ptr<ovl::OvlArbeitsbereich> ws = std::make_unique<ovl::OvlArbeitsbereich>();
  std::size_t meldungenVorher = 0;

  Bau() {
    shell::Programmoptionen& o = form->Optionen();
    // The data folder is stored with a trailing slash; the temp folder is stored without one.
    o.SchienenDatenOrdner = (temp.pfad() / "daten").string() + "/";
    o.TempOrdner = (temp.pfad() / "Temp").string();
    // Ueberschreiben starts at 0, so an existing pair leads to a yes/no question that a test must
    // script on the Ui.
    o.Ueberschreiben = 0;
    schienen.SchienenOVLName = "TrackQBV_Wood";
    schienen.TrackSound = "Steel";
    gemeinsam.SIDSceneryType = 18;
    fs::create_directories(temp.pfad() / "daten" / "TrackQBV_Wood");
    fs::create_directories(temp.pfad() / "Temp");
    // Messages sent while the fixture is built are counted here, so NeueMeldungen returns only
    // what later calls produce.
    meldungenVorher = ui.Nachrichten().size();
  }

  void Abschnitt(const std::string& name) {
    // The pre-increment makes the slots 1-based: the first section goes to slot 1, the second to
    // slot 2.
    const auto u = static_cast<std::size_t>(++bahn.TrackSectionAnzahl);
    bahn.TrackSectionName[u] = name;
    track::TrackSectionSpalten& t = schienen.TrackSectionTabelle;
    t.ObjektFlags[u] = track::ObjektFlagsWert;
    t.StuetzenTyp[u] = "global";
    t.WagenSeitenschwankung[u] = 1;
    t.WagenHoehenschwankung[u] = 1;
    for (auto* anim : {&t.AnimNrRideStopped, &t.AnimNrRideStarting, &t.AnimNrRideRunning, &t.AnimNrRideStopping,
                       &t.AnimNrSpezialHalteSectionInMotion, &t.AnimNrSpezialHalteSectionHolding,
                       &t.AnimNrSpezialHalteSectionReleasing, &t.AnimNrSpezialHalteSectionReleased,
                       &t.AnimNrSpezialHalteSectionReturning})
      (*anim)[u] = track::AnimNrKeine;
  }
  // The model pair goes into the data folder itself, next to the output folder TrackQBV_Wood
  // rather than inside it.
  void Modell(const std::string& name, const SchienenTestmodell& modell) {
    const testhilfe::SchienenTestpaar paar = testhilfe::SchienenTestmodellBauen(modell);
    testhilfe::DateiSchreibenBinaer(temp.pfad() / "daten" / (name + ".common.ovl"), paar.common);
    testhilfe::DateiSchreibenBinaer(temp.pfad() / "daten" / (name + ".unique.ovl"), paar.unique);
  }
  fs::path Ausgabe(const std::string& datei) const { return temp.pfad() / "daten" / "TrackQBV_Wood" / datei; }
  fs::path Common() const { return Ausgabe("TrackQBV_Wood.common.ovl"); }
  fs::path Unique() const { return Ausgabe("TrackQBV_Wood.unique.ovl"); }
  // This runs the second phase only, so it relies on the folders the constructor made.
  std::int32_t Erstellen() { return track::SchienenpaarErstellen(*form, schienen, bahn, gemeinsam, *ws); }
  // The whole build, both phases.
  std::int32_t Bauen() { return track::SchienenOVLsErstellenAuslagerung(*form, schienen, bahn, gemeinsam, *ws); }
  std::vector<std::string> NeueMeldungen() const {
    const std::vector<std::string> alle = ui.Nachrichten();
    return {alle.begin() + static_cast<std::ptrdiff_t>(meldungenVorher), alle.end()};
  }
  bahntest::Bahnpaar Lesen() const {
    return bahntest::BahnpaarLesen(Common().string(), Unique().string());
  }
};

inline SchienenTestspline Spline(const std::string& name, std::uint32_t n, std::uint32_t m, std::uint8_t muster,
                          bool imUnique = false) {
  SchienenTestspline s;
  s.name = name;
  s.n = n;
  s.m = m;
  s.muster = muster;
  s.imUnique = imUnique;
  // The bound sits half a point above n, so its whole part equals the point count and the spline
  // stays within it.
  s.grenze = static_cast<float>(n) + 0.5f;
  return s;
}

}  // namespace schienenovltest
