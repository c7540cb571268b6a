#pragma once
// Shared pieces of the track tests: a main window with a scripted Ui over a temp folder, the records the track
// reader fills, the fixtures, and the record a section without keys is given.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "coaster/BahnDaten.h"
#include "shell/Main.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "shell/GemeinsameWerte.h"
#include "track/SchienenDaten.h"

namespace schienentest {

// The bytes of a fixture file of tests/fixtures/track.
std::string Fixture(const std::string& name);
// The writer's 402-byte header.
std::string Kopf();
// A data file: the header, then the lines joined by CR LF, with a CR LF after the last line.
std::string Datei(const std::vector<std::string>& zeilen);

// A main window with a scripted Ui, the three records and a temp folder as the start folder.
struct Umgebung {
  Umgebung();
  testhilfe::ScriptedUi ui;
  testhilfe::TempVerzeichnis temp;
  // The open dialog leaves the current folder at the chosen file's folder; this puts the old one back.
  testhilfe::OrdnerWechsel ordner{temp.pfad()};
  std::unique_ptr<shell::TForm1> form;
  track::SchienenDaten schienen;
  coaster::BahnDaten bahn;
  shell::GemeinsameWerte gemeinsam;

  shell::Programmoptionen& optionen() { return form->Daten.Optionen; }
  std::string Ablegen(const std::string& name, const std::string& inhalt) const;
  // Reads `name` of the temp folder through the open dialog.
  std::int32_t Lesen(const std::string& name);
  // Writes `inhalt` as `name` and reads it.
  std::int32_t AblegenUndLesen(const std::string& name, const std::string& inhalt);
  std::int32_t Schreiben();
  // The bytes of a file of the temp folder ("" when missing).
  std::string Inhalt(const std::string& name) const;
  // The main window's track read and write slots call the track operations on these records.
  void Verdrahten();
};

// The nine keyed columns of section u, in the order of the key table.
std::vector<std::int32_t> Schluesselspalten(const track::SchienenDaten& schienen, std::int32_t u);

// Whether section u holds the values that no key sets.
bool FesteWerte(const track::SchienenDaten& schienen, std::int32_t u);

}  // namespace schienentest
