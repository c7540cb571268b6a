#pragma once
// What a test of either recovery runs in: a main window with a scripted Ui in a temp folder that is the start and
// working folder ("Temp" below it the temp folder), English messages, a data file overwritten without asking.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "coaster/BahnDaten.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "tools/RecoverBahnDaten.h"
#include "tools/RecoverModel.h"
#include "tools/Tools.h"

namespace testhilfe {

class RecoverLauf {
 protected:
  RecoverLauf() {
    shell::Programmoptionen& opt = form1.Optionen();
    opt.StartVerzeichnis = dir.text();
    opt.TempOrdner = dir.text() + "/Temp";
    opt.SpracheEnglisch = 1;
    opt.Ueberschreiben = 1;
  }

  // Runs the model recovery (`modell`) or the coaster-data recovery into `bahn` on the pair of `common`; the
  // messages it showed. `ueberschreibenAntwort`: the answer to the writer's overwrite question, when it asks one.
  std::vector<std::string> Wiederherstellen(const std::string& common, bool modell,
                                            std::optional<bool> ueberschreibenAntwort = {}) {
    const std::size_t vorher = ui.Nachrichten().size();
    ui.ErwarteDatei(common);
    if (ueberschreibenAntwort) ui.ErwarteJaNein(*ueberschreibenAntwort);
    if (modell)
      tools::RecoverModelButtonClick(form5, form1);
    else
      tools::RecoverBahnDatenButtonClick(form5, form1, bahn);
    const std::vector<std::string> alle = ui.Nachrichten();
    return {alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end()};
  }

  TempVerzeichnis dir;
  OrdnerWechsel wechsel{dir.pfad()};
  ScriptedUi ui;
  shell::TForm1 form1{ui};
  tools::TForm5 form5{form1};
  coaster::BahnDaten bahn;
};

}  // namespace testhilfe
