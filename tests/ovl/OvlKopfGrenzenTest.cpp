// The bounds on the reference list and loader table, road by road: the coaster build's PeepPathSpline pair (a pair
// the builders write, ovl::OvlKopflisteHoechstens) and its Style icon search (the game's own pair,
// ovl::SpielKopflisteHoechstens). Each list at the bound is taken and the road goes on to its own later message;
// one past it, and a count that just fits a sparse file of 2 GiB - 1, are refused at the count with 939 in its words
// for a list longer than the writers make, having read no more than the header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BahnTestdaten.h"
#include "ovl/Icon.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/Spline.h"
#include "support/Kopflistengrenzen.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace {

constexpr std::uintmax_t ZweiGiB = (std::uintmax_t{1} << 31) - 1;

TEST(OvlKopfGrenzen, PeepPathSplinePairTakesTheBuildersBound) {
  testhilfe::KopflistenWeg weg;
  weg.Hoechstens = ovl::OvlKopflisteHoechstens;
  weg.Datei = "PeepPathSpline.common.ovl";
  weg.Partner = "PeepPathSpline.unique.ovl";
  weg.Innerhalb = "155!";  // no declarations
  weg.Lauf = [](const testhilfe::TempVerzeichnis& daten) {
    testhilfe::TempVerzeichnis temp;
    testhilfe::ScriptedUi ui;
    shell::Programmoptionen optionen;
    optionen.TempOrdner = temp.text();
    optionen.SpracheEnglisch = 1;
    ovl::OvlArbeitsbereich ws;
    if (!ovl::ArbeitsbereichZuruecksetzen(ws, optionen, ui)) return std::vector<std::string>{"no workspace"};
    coaster::BahnDaten bahn = bahntest::KleineBahn();
    bahn.PeepLoopSplineName = "Loop1";
    bool hilfsdatei = false;
    ovl::PeepSplinesSchreiben(ws, bahn, daten.text() + "/", hilfsdatei);
    ovl::ArbeitsbereichSchliessen(ws);
    return ui.Nachrichten();
  };
  testhilfe::KopflistenWegPruefen(weg, ZweiGiB);
}

TEST(OvlKopfGrenzen, StyleIconSearchTakesTheGamesBound) {
  testhilfe::KopflistenWeg weg;
  weg.Hoechstens = ovl::SpielKopflisteHoechstens;
  weg.Datei = "Style.common.ovl";
  weg.Partner = "Style.unique.ovl";
  weg.Innerhalb = "Error 456!";  // no image in the pair
  weg.Lauf = [](const testhilfe::TempVerzeichnis& daten) {
    testhilfe::TempVerzeichnis temp;
    testhilfe::ScriptedUi ui;
    ovl::ExtradatenSuche(ui, 1, daten.text() + "/", "Style", temp.text());
    return ui.Nachrichten();
  };
  testhilfe::KopflistenWegPruefen(weg, ZweiGiB);
}

}  // namespace
