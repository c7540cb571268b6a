// The bounds on the reference list and loader table, road by road: the coaster build's PeepPathSpline pair (a pair
// the builders write, ovl::OvlKopflisteHoechstens) and its Style icon search (the game's own pair,
// ovl::SpielKopflisteHoechstens). Each list at the bound is taken and the road goes on to its own later message;
// one past it, and a count that just fits a sparse file of 2 GiB - 1, are refused at the count with 939, having
// read no more than the header.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BahnTestdaten.h"
#include "ovl/Icon.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/Spline.h"
#include "support/Lesemessung.h"
#include "support/OvlTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace {

namespace fs = std::filesystem;

struct Weg {
  const char* name;
  std::uint32_t hoechstens;
  const char* datei;   // the file of the data folder that claims the list
  std::string spaeter;  // the number of the road's message for a file within the bound (nothing behind its lists)
  // Runs the road on the data folder (English messages) and gives its messages.
  std::function<std::vector<std::string>(const testhilfe::TempVerzeichnis& daten)> lauf;
};

std::vector<std::string> PeepPathSplines(const testhilfe::TempVerzeichnis& daten) {
  testhilfe::TempVerzeichnis temp;
  testhilfe::ScriptedUi ui;
  shell::Programmoptionen optionen;
  optionen.TempOrdner = temp.text();
  optionen.SpracheEnglisch = 1;
  ovl::OvlArbeitsbereich ws;
  if (!ovl::ArbeitsbereichZuruecksetzen(ws, optionen, ui)) return {"no workspace"};
  coaster::BahnDaten bahn = bahntest::KleineBahn();
  bahn.PeepLoopSplineName = "Loop1";
  bool hilfsdatei = false;
  ovl::PeepSplinesSchreiben(ws, bahn, daten.text() + "/", hilfsdatei);
  ovl::ArbeitsbereichSchliessen(ws);
  return ui.Nachrichten();
}

std::vector<std::string> StyleIcon(const testhilfe::TempVerzeichnis& daten) {
  testhilfe::TempVerzeichnis temp;
  testhilfe::ScriptedUi ui;
  ovl::ExtradatenSuche(ui, 1, daten.text() + "/", "Style", temp.text());
  return ui.Nachrichten();
}

const std::vector<Weg>& Wege() {
  static const std::vector<Weg> wege = {
      {"PeepPathSpline pair", ovl::OvlKopflisteHoechstens, "PeepPathSpline.common.ovl", "155!", PeepPathSplines},
      {"Style icon search", ovl::SpielKopflisteHoechstens, "Style.common.ovl", "456!", StyleIcon},
  };
  return wege;
}

TEST(OvlKopfGrenzen, ListsWithinTheBoundAreTakenAndLongerOnesRefusedAtTheirCount) {
  for (const Weg& weg : Wege()) {
    for (const testhilfe::KopflistenFall& fall : testhilfe::KopflistenFaelle(weg.hoechstens, (1ull << 31) - 1)) {
      SCOPED_TRACE(std::string(weg.name) + ": " + fall.Name);
      testhilfe::TempVerzeichnis daten;
      fall.Schreiben(daten.pfad() / weg.datei);
      // The other file of the pair: empty lists, no blocks.
      testhilfe::KopfMitLoch(daten.pfad() / "PeepPathSpline.unique.ovl", testhilfe::Kopfliste::Referenzen, 0, 64);
      const std::optional<std::uint64_t> vorher = testhilfe::GeleseneBytes();
      ASSERT_TRUE(vorher);
      const std::vector<std::string> meldungen = weg.lauf(daten);
      // A file of 64 KiB is read whole; of the large one no more than its header.
      EXPECT_LT(*testhilfe::GeleseneBytes() - *vorher, std::uint64_t{1} << 20);
      ASSERT_EQ(meldungen.size(), 1u);
      if (fall.Angenommen) {
        EXPECT_NE(meldungen[0].find(weg.spaeter), std::string::npos) << meldungen[0];
      } else {
        EXPECT_EQ(meldungen[0], "Error 939! The file " + daten.text() + "/" + weg.datei +
                                    " is incomplete or damaged (offset " + std::to_string(fall.Zaehlerposition()) +
                                    ").");
      }
    }
  }
}

}  // namespace
