#pragma once
// The fixed tables with which the data-file suggestions turn the name of a section model into data-file values:
// the track-type table, the coaster groups and, for the track suggestion, the section patterns, the slope and
// tilt codes, the vertical-end adjustments and the suffix rule. Every value is text, as it is written.
#include <optional>
#include <string>
#include <string_view>

namespace tools {

// One row of the track-type table. `Name` is nullptr for a code the table does not list.
struct TrackTypZeile {
  const char* Code;
  const char* Name;
  const char* TrackSound;
  const char* SIDSceneryType;
  const char* WasserExtratyp;
};
// The row of a four-character code (compared exactly), or the row for every other code.
const TrackTypZeile& TrackTypZeileVon(std::string_view code);

// Coaster groups 1 (lift chain) .. 7 (extended); 0 is the standard list. Tests on the base name.
int BahnGruppe(std::string_view basisname);

// The nine values of one track section, as written.
struct Abschnittswerte {
  std::string SteigungBeginn, SteigungEnde, KippungBeginn, KippungEnde;
  std::string Kruemmung, Spezial, LimitierteRichtung, Extratyp;
  std::string WaterSplineFlag = "0";
};

// The values of IconKruemmung, IconSpezial, LimitierteRichtung and Extratyp of a Type part; nullopt when no row
// of the section pattern table matches.
struct Musterwerte {
  std::string Kruemmung, Spezial, LimitierteRichtung, Extratyp;
};
std::optional<Musterwerte> Abschnittsmuster(std::string_view typ, const TrackTypZeile& zeile);

// Slope values from the S part, tilt values from the T part.
enum class CodeFehler { Keiner, Anfang, Rest };
struct Codewerte {
  CodeFehler Fehler = CodeFehler::Keiner;
  std::string Beginn, Ende;
};
Codewerte Steigung(std::string_view sTeil);
Codewerte Kippung(std::string_view tTeil);

// The vertical-end adjustments, then the suffix rule.
void Endanpassung(std::string_view typ, std::string_view sTeil, Abschnittswerte& werte);

}  // namespace tools
