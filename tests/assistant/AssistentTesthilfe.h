#pragma once
// The assistant window over a temp start folder: a main window with a scripted Ui whose coaster reader, writer
// and builder are the real ones, the coaster record and the program's number format.
#include <cstdint>
#include <memory>
#include <string>

#include "assistant/GUIfuerBahnen.h"
#include "coaster/BahnDaten.h"
#include "ovl/OvlArbeitsbereich.h"
#include "platform/Zahlen.h"
#include "shell/Main.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace assistenttest {

struct Assistent {
  // Creates the main window with the given options, wires the coaster operations and creates the assistant.
  explicit Assistent(std::int32_t sprache = 0, std::int32_t addOns = 0);

  testhilfe::TempVerzeichnis start;
  testhilfe::OrdnerWechsel wechsel{start.pfad()};
  testhilfe::TempVerzeichnis prefix;
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
  testhilfe::ScriptedUi ui;
  std::unique_ptr<shell::TForm1> form1;
  coaster::BahnDaten bahn;
  ovl::OvlArbeitsbereich arbeitsbereich;
  plattform::Zahlenformat zahlen;
  std::unique_ptr<assistant::TForm4> form4;

  shell::Programmoptionen& optionen() { return form1->Daten.Optionen; }
  // Writes a coaster data file into the start folder and opens it with the assistant's open button.
  void Oeffnen(const std::string& name, const std::string& inhalt);
  // The bytes of a file below the start folder ("" when missing).
  std::string Inhalt(const std::string& relativ) const;
};

// The bytes of a fixture file below tests/fixtures.
std::string Fixture(const std::string& relativ);

}  // namespace assistenttest
