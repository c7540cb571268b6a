#pragma once
// Shared set-up of the OVL writer and reader tests: a temp folder as TempOrdner, a scripted Ui, a workspace.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ovl/OvlArbeitsbereich.h"
#include "platform/Pfade.h"
#include "shell/Hauptdaten.h"
#include "support/OvlTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace ovltest {

// The bytes of a file named by a path text (which may hold "\" separators).
inline std::string Datei(const std::string& pfadText) {
  return testhilfe::DateiLesenBinaer(plattform::NativerPfad(pfadText));
}

inline bool Existiert(const std::string& pfadText) { return std::filesystem::exists(plattform::NativerPfad(pfadText)); }

// Open file descriptors of the process, to see that a stopped operation closed what it opened.
inline int OffeneDateien() {
  int anzahl = 0;
  for ([[maybe_unused]] const auto& eintrag : std::filesystem::directory_iterator("/proc/self/fd")) ++anzahl;
  return anzahl;
}

class OvlTest : public ::testing::Test {
 protected:
  OvlTest() {
    opt.TempOrdner = temp.text();
    opt.SpracheEnglisch = 0;
  }

  bool Zuruecksetzen() { return ovl::ArbeitsbereichZuruecksetzen(ws, opt, ui); }
  std::string Slot(int k) { return ws.OvlSlotDatei[k].Inhalt(); }

  testhilfe::TempVerzeichnis temp;
  testhilfe::ScriptedUi ui;
  shell::Programmoptionen opt;
  ovl::OvlArbeitsbereich ws;
};

}  // namespace ovltest
