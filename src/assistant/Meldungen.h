#pragma once
// The assistant's own messages, each in German and English.
#include <cstdint>
#include <string>

namespace assistant {

struct Zweisprachig {
  const char* deutsch;
  const char* englisch;
};

// ErrorAnalyse: German in both languages.
inline constexpr const char* FehlerTitel = "Fehler";
inline constexpr const char* FehlerText =
    "Es wurde ein Fehler festgestellt! Bitte überprüfen Sie alle Eingaben, bevor Sie es erneut versuchen.";

// The open action's note on a file with add-on settings (German in both languages).
inline constexpr const char* AddOnTitel = "Wichtig!";
inline constexpr const char* AddOnText =
    "Achtung, die von Ihnen geladene Datei enthält AddOn Einstellungen! Die erstellten OVL's können nur mit RCT3 "
    "und den AddOns verwendet werden!";

// More chosen entries than the coaster record holds: nothing is copied, saved or built.
inline constexpr Zweisprachig MeldungZuVieleZusatztypen{
    "Es sind mehr als 10 zusätzliche Streckentypen gewählt. Die Bahn kann höchstens 10 aufnehmen; bitte entfernen "
    "Sie einige und versuchen Sie es erneut.",
    "More than 10 additional track types are chosen. A ride can hold at most 10; please remove some and try "
    "again."};
inline constexpr Zweisprachig MeldungZuVieleEintraege{
    "Es sind mehr als 5000 Wagentypen oder Sektionen gewählt. Die Bahn kann je höchstens 5000 aufnehmen; bitte "
    "entfernen Sie einige und versuchen Sie es erneut.",
    "More than 5000 car types or sections are chosen. A ride can hold at most 5000 of each; please remove some and "
    "try again."};

// An opened file's preset start mode names no start mode.
struct StartartMeldung {
  std::string Text(std::int32_t sprache, const std::string& wert) const {
    return sprache == 1 ? "The file's BahnstartPreset " + wert +
                              " names no start mode (0 to 15); the preset start mode is now \"Continuous circuit\"."
                        : "Der Wert " + wert +
                              " von BahnstartPreset in der Datei nennt keine Startart (0 bis 15); als "
                              "voreingestellte Startart gilt jetzt \"kontinuierlicher Kreis\".";
  }
};
inline constexpr StartartMeldung MeldungStartartGeaendert{};

// The build stopped because a value of the window does not convert: the platform's text follows.
inline constexpr Zweisprachig MeldungErstellenAbgebrochen{"Die Bahn wurde nicht erstellt: ",
                                                           "The ride was not created: "};

}  // namespace assistant
