#pragma once
// Shared pieces of the options tests: the texts both halves expect, the registry keys the game folder is looked up
// under, the options file's lines, and a fixture with a start folder and a Wine prefix of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "shell/Main.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace optionentest {

// The documented texts, written out here independently of the program's table.
inline const std::string Willkommen =
    "Willkommen bei Velmontaris!\r\nDieses Tool dient zur Erstellung von QuobvanMirtelzoxes für das Spiel\r\n"
    "RollercoasterTycoon3 von Atari/Frontier. Bitte zunächst den Optionsbildschirm\r\naufrufen, um für die "
    "Benutzung wichtige Daten festzulegen. Zur Bedienung\r\nvon Velmontaris bitte das Tutorial lesen.\r\n\r\n"
    "Hinweis:\r\nEs wird keine Verantwortung für vom Programm verursachte Schäden über-\r\nnommen. Die Benutzung "
    "erfolgt auf eigenes Risiko. Das Erstellen einer Sicher-\r\nheitskopie der RCT3-Daten wird empfohlen, auch wenn "
    "bisher keine Probleme\r\n bekannt sind, bei denen RCT3-Daten beschädigt wurden.";
inline const std::string F231 =
    "Fehler 231! Automatisches Lesen des RCT3.exe-Programmpfads aus Registry nicht erfolgreich.\r\nEs wird der "
    "standard RCT3.exe-Programmpfad verwendet; bitte gegebenenfalls in den Optionen per Hand ändern.";

inline const std::string Standard = "C:\\Programme\\Atari\\RollerCoaster Tycoon 3";

inline const char* const Schluessel1 =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{907B4640-266B-4A21-92FB-CD1A86CD0F63}";
inline const char* const Schluessel2 = "SOFTWARE\\Atari\\RCT3";
inline const char* const Schluessel3 =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\RollerCoaster Tycoon 3_is1";

// The options file's six lines, each value between quotes.
std::string Gut(const std::string& sprache = "Deutsch", const std::string& ordner = "C:\\Spiele\\RCT3",
                const std::string& addOns = "AddOns 0", const std::string& ueber = "Ueberschreiben 0",
                const std::string& hidden = "HiddenSettings 0", const std::string& sort = "AlphanumSort 0");

// A key section of system.reg, with or without the value "InstallLocation".
std::string RegSchluessel(const std::string& schluessel, const std::optional<std::string>& installLocation);

class OptionenTest : public ::testing::Test {
 protected:
  testhilfe::TempVerzeichnis start;
  testhilfe::OrdnerWechsel wechsel{start.pfad()};
  testhilfe::TempVerzeichnis prefix;
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
  testhilfe::ScriptedUi ui;

  void Registry(const std::string& schluessel) {
    prefix.Datei("system.reg",
                 "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n\n" + schluessel);
  }
  void OptionsDatei(const std::string& inhalt) { start.Datei("Velmontaris_Options.txt", inhalt); }
  std::optional<std::string> Geschrieben(const std::filesystem::path& ordner) const {
    std::ifstream ein(ordner / "Velmontaris_Options.txt", std::ios::binary);
    if (!ein) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(ein), {});
  }
  std::optional<std::string> Geschrieben() const { return Geschrieben(start.pfad()); }
};

// Expects `form` in the first-start state (the options marked faulty, seven buttons disabled) or out of it; the
// options and blacklist buttons are enabled either way.
void ErwarteErststart(const shell::TForm1& form, bool erststart);

}  // namespace optionentest
