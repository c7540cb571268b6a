#pragma once
// The whole builds that the spline benchmarks run on a hostile file and on a valid one of the same size: a
// temporary folder with a data folder for each ("Feind", "Gueltig") and the start folder ("Start"), and a main
// window over it whose boxes are answered with yes.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/StilleUi.h"
#include "shell/Main.h"

namespace benchhilfe {

// The folder /tmp/<praefix>XXXXXX with the data folders and the start folder, removed with all it holds at the end.
struct Feindordner {
  explicit Feindordner(const std::string& praefix) {
    std::string muster = "/tmp/" + praefix + "XXXXXX";
    if (::mkdtemp(muster.data()) != nullptr) pfad = muster;
    for (const char* teil : {"/Feind", "/Gueltig", "/Start"}) std::filesystem::create_directories(pfad + teil);
  }
  ~Feindordner() {
    std::error_code fehler;
    std::filesystem::remove_all(pfad, fehler);
  }
  Feindordner(const Feindordner&) = delete;
  Feindordner& operator=(const Feindordner&) = delete;
  std::string pfad;
};

// Runs `bauen(form, datenordner)`, a whole build with the main window `form` on the hostile or the valid file's
// data folder ("<pfad>/Feind/", "<pfad>/Gueltig/"), its temp folder in the start folder and output overwritten;
// true when it ended as it must: the hostile file refused with one message, the valid one built without any.
template <class Bauen>
bool Feindbau(const Feindordner& ordner, bool feind, Bauen&& bauen) {
  plattform::StilleUi ui;
  ui.antwort = true;
  shell::TForm1 form{ui};
  form.Optionen().TempOrdner = ordner.pfad + "/Start/Temp";
  form.Optionen().Ueberschreiben = 1;
  const std::int32_t ergebnis = bauen(form, ordner.pfad + (feind ? "/Feind/" : "/Gueltig/"));
  return feind ? ergebnis == 0 && ui.nachrichten == 1 : ergebnis == 1 && ui.nachrichten == 0;
}

}  // namespace benchhilfe
