#pragma once
// The shell's regions of the main record: options and folders, the loaded data-file texts with the shared
// line table, and the result area of the value collectors. The records of the data-file kinds and the OVL
// workspace are the regions of their own subsystems (see app/Anwendung.h).
#include <cstdint>
#include <string>
#include <vector>

#include "shell/Datendatei.h"

namespace shell {

// "C:\Programme\Atari\RollerCoaster Tycoon 3"
inline constexpr const char* StandardSpielordner = "C:\\Programme\\Atari\\RollerCoaster Tycoon 3";

struct Programmoptionen {
  std::int32_t SpracheEnglisch = 0;
  std::int32_t OptionenFehlerhaft = 0;
  std::int32_t AddOns = 0;
  std::int32_t Ueberschreiben = 0;
  std::int32_t HiddenSettings = 0;
  std::int32_t AlphanumSort = 0;
  std::string StartVerzeichnis;
  std::string BahnDatenOrdner;
  std::string WagenDatenOrdner;
  std::string SchienenDatenOrdner;
  std::string CFRDatenOrdner;
  std::string RCT3Pfad;
  std::string TempOrdner;
};

}  // namespace shell

namespace shell {

// The shell's part of the main record, all zero when the main window is created.
struct Hauptdatensatz {
  Programmoptionen Optionen;
  // The loaded data-file texts, the shared line table and the collectors' result area.
  Datendateibereich Datendateien;
};

}  // namespace shell
