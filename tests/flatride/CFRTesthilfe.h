#pragma once
// Shared pieces of the flat-ride tests: a main window with a scripted Ui over a temp folder, the fixtures, the
// values a read gives a file without keys as the key table documents them, and decimals as the collectors
// read them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "coaster/BahnDaten.h"
#include "flatride/CFRDaten.h"
#include "shell/Main.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "shell/GemeinsameWerte.h"

namespace cfrtest {

// The bytes of a fixture file of tests/fixtures/flatride.
std::string Fixture(const std::string& name);
// The writer's 391-byte header (the fixture holding only the header).
std::string Kopf();
// A data file: the header, then the lines joined by CR LF, with a CR LF after the last line.
std::string Datei(const std::vector<std::string>& zeilen);

// A main window with a scripted Ui, the three records a flat-ride read fills and a temp folder.
struct Umgebung {
  Umgebung();
  testhilfe::ScriptedUi ui;
  testhilfe::TempVerzeichnis temp;
  // The open dialog leaves the current folder at the chosen file's folder; this puts the old one back.
  testhilfe::OrdnerWechsel ordner{temp.pfad()};
  std::unique_ptr<shell::TForm1> form;
  flatride::CFRDaten cfr;
  coaster::BahnDaten bahn;
  shell::GemeinsameWerte gemeinsam;

  shell::Programmoptionen& optionen() { return form->Daten.Optionen; }
  // Writes a file into the temp folder; gives its path text.
  std::string Ablegen(const std::string& name, const std::string& inhalt) const;
  // Reads `name` of the temp folder through the open dialog.
  std::int32_t Lesen(const std::string& name);
  std::int32_t Schreiben();
  // The bytes of a file of the temp folder ("" when missing).
  std::string Inhalt(const std::string& name) const;
  // Puts the three records' operations into the main window's flat-ride slots.
  void Verdrahten();
};

// Sets `u` up for the whole build of the ride "CFR_Karussell" of one tile from the model "Karussell": the data
// folder and the temp folder in its temp folder, the output in "CFR_Karussell" below it.
void KarussellEinrichten(Umgebung& u);

// A decimal text of at most three decimals read as the collectors read it: stepwise in extended precision,
// each step held as a double.
double Gelesen(std::string_view text);

// The flat-ride record a file without any key gives for the name part `namensteil`.
flatride::CFRDaten Standardwerte(const std::string& namensteil);
// `vorher` with the values a flat-ride file without any key gives the shared fields of the coaster record.
coaster::BahnDaten BahnMitStandardwerten(coaster::BahnDaten vorher);
// `vorher` with the values a flat-ride file without any key gives the values shared with the track data.
shell::GemeinsameWerte GemeinsamMitStandardwerten(shell::GemeinsameWerte vorher);

// The fields of the shared values, for comparisons.
inline auto Felder(const shell::GemeinsameWerte& g) {
  return std::tie(g.ReferenzPfadAnzahl, g.DefaultRecolorNr1, g.DefaultRecolorNr2, g.DefaultRecolorNr3,
                  g.StuetzenTypGlobal, g.SIDSceneryType);
}

// A coaster record in which every field a flat-ride read may touch, and many it must not, holds a value no
// flat-ride read gives.
coaster::BahnDaten FremdeBahn();
shell::GemeinsameWerte FremdeGemeinsameWerte();

}  // namespace cfrtest
