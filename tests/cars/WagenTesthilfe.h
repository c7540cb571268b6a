#pragma once
// Shared pieces of the car tests: a main window with a scripted Ui over a temp folder, the fixtures, the
// default record as the key tables document it, and decimals as the collectors read them.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cars/WagenDaten.h"
#include "shell/Main.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "shell/GemeinsameWerte.h"

namespace wagentest {

// The bytes of a fixture file of tests/fixtures/cars.
std::string Fixture(const std::string& name);
// The writer's 399-byte header (the fixture holding only the header).
std::string Kopf();
// A data file: the header, then the lines joined by CR LF, with a CR LF after the last line.
std::string Datei(const std::vector<std::string>& zeilen);

// A main window with a scripted Ui, a car record and a temp folder as data folder.
struct Umgebung {
  Umgebung();
  testhilfe::ScriptedUi ui;
  testhilfe::TempVerzeichnis temp;
  // The open dialog leaves the current folder at the chosen file's folder; this puts the old one back.
  testhilfe::OrdnerWechsel ordner{temp.pfad()};
  std::unique_ptr<shell::TForm1> form;
  cars::WagenDaten wagen;
  shell::GemeinsameWerte gemeinsam;

  shell::Programmoptionen& optionen() { return form->Daten.Optionen; }
  // Writes a file into the temp folder; gives its path text.
  std::string Ablegen(const std::string& name, const std::string& inhalt) const;
  // Reads `name` of the temp folder through the open dialog.
  std::int32_t Lesen(const std::string& name);
  std::int32_t Schreiben();
  // The bytes of a file of the temp folder ("" when missing).
  std::string Inhalt(const std::string& name) const;
};

// A decimal text of at most three decimals read as the collectors read it: stepwise in extended precision,
// each step held as a double.
double Gelesen(std::string_view text);

// The record a file without any key gives (the documented defaults), with the internal name `wagenName`.
cars::WagenDaten Standardwerte(const std::string& wagenName);

// Sets the seats of a slot.
void Sitze(cars::WagenDaten& w, int slot, std::initializer_list<std::int32_t> werte);

// The lines of a CR LF text (fails the test when text follows the last CR LF).
std::vector<std::string> Zeilen(const std::string& text);

}  // namespace wagentest
