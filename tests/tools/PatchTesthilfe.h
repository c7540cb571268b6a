#pragma once
// A game folder of its own for the tests of the in-place patches: a temp folder as RCT3Pfad (and TempOrdner
// beside it), a main window with a scripted Ui, and small file helpers.
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "shell/Main.h"
#include "support/OvlTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "tools/Tools.h"

namespace patchtest {

namespace fs = std::filesystem;

struct Spielordner {
  testhilfe::TempVerzeichnis dir;
  testhilfe::ScriptedUi ui;
  shell::TForm1 form1{ui};
  tools::TForm5 form5{form1};
  fs::path spiel = dir.pfad() / "RCT3";

  Spielordner() {
    fs::create_directories(spiel);
    form1.Daten.Optionen.RCT3Pfad = spiel.string();
    form1.Daten.Optionen.TempOrdner = (dir.pfad() / "Temp").string();
  }
  fs::path Schreiben(const std::string& relativ, const std::string& bytes) const {
    return testhilfe::DateiSchreibenBinaer(spiel / relativ, bytes);
  }
  std::string Lesen(const std::string& relativ) const { return testhilfe::DateiLesenBinaer(spiel / relativ); }
  // The path text the tools show: the game folder + "\" + the relative path with "\" separators.
  std::string Anzeige(const std::string& relativ) const {
    std::string text = relativ;
    for (char& c : text)
      if (c == '/') c = '\\';
    return spiel.string() + "\\" + text;
  }
};

// A Wine prefix of its own whose "C:\Temp" is a temp folder (missing with `anlegen` false), with a main window.
struct Arbeitsordner {
  testhilfe::TempVerzeichnis prefix;
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
  testhilfe::ScriptedUi ui;
  shell::TForm1 form1{ui};
  tools::TForm5 form5{form1};
  fs::path temp = prefix.pfad() / "drive_c" / "Temp";

  explicit Arbeitsordner(bool anlegen = true) {
    fs::create_directories(prefix.pfad() / "drive_c");
    if (anlegen) fs::create_directories(temp);
  }
  void Schreiben(const std::string& name, const std::string& bytes) const {
    testhilfe::DateiSchreibenBinaer(temp / name, bytes);
  }
  std::string Lesen(const std::string& name) const { return testhilfe::DateiLesenBinaer(temp / name); }
};

// Writes to regular files beyond `grenze` bytes fail (EFBIG) while it lives.
class Dateigroessengrenze {
 public:
  explicit Dateigroessengrenze(rlim_t grenze) {
    alt_signal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &alt_);
    rlimit neu = alt_;
    neu.rlim_cur = grenze;
    ::setrlimit(RLIMIT_FSIZE, &neu);
  }
  ~Dateigroessengrenze() {
    ::setrlimit(RLIMIT_FSIZE, &alt_);
    std::signal(SIGXFSZ, alt_signal_);
  }
  Dateigroessengrenze(const Dateigroessengrenze&) = delete;
  Dateigroessengrenze& operator=(const Dateigroessengrenze&) = delete;

 private:
  rlimit alt_{};
  void (*alt_signal_)(int) = nullptr;
};

}  // namespace patchtest
