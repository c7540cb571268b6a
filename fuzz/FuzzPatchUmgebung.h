#pragma once
// The surroundings of the patch targets: a Wine prefix of their own whose drive C holds the working folder
// "C:\Temp" of the reflection removal, a game folder and the main and tools windows over them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "platform/StilleUi.h"
#include "shell/Main.h"
#include "tools/Tools.h"

namespace fuzzpatch {

namespace fs = std::filesystem;

struct Umgebung {
  Umgebung() {
    std::string muster = "/tmp/fuzz_patch_XXXXXX";
    if (::mkdtemp(muster.data()) == nullptr) std::abort();
    wurzel = muster;
    // "C:\Temp" of the reflection removal resolves into this prefix.
    ::setenv("WINEPREFIX", wurzel.c_str(), 1);
    arbeitsordner = fs::path(wurzel) / "drive_c" / "Temp";
    spiel = fs::path(wurzel) / "RCT3";
    Ordnen();
    form1 = std::make_unique<shell::TForm1>(ui);
    form1->Daten.Optionen.RCT3Pfad = spiel.string();
    form1->Daten.Optionen.TempOrdner = (fs::path(wurzel) / "T").string();
    form5 = std::make_unique<tools::TForm5>(*form1);
  }
  // The folders each run starts with; the cost check empties the prefix after every run.
  void Ordnen() const {
    fs::create_directories(arbeitsordner);
    fs::create_directories(spiel);
  }
  ~Umgebung() {
    std::error_code fehler;
    fs::remove_all(wurzel, fehler);
  }
  std::string wurzel;
  fs::path arbeitsordner, spiel;
  plattform::StilleUi ui;
  std::unique_ptr<shell::TForm1> form1;
  std::unique_ptr<tools::TForm5> form5;
};

inline Umgebung& Welt() {
  static Umgebung umgebung;
  return umgebung;
}

// A file's bytes as they are now.
inline std::string Lesen(const fs::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

}  // namespace fuzzpatch
