#pragma once
// Suggested data files from the names of the section models "*.common.ovl" in "C:\Temp\": a coaster suggestion
// with the TrackTyp and TrackSectionName lines, and a complete track data file with one section per model whose
// values come from the name ("Name.Sx.Tx.Dx").
#include <string>
#include <string_view>
#include <vector>

namespace plattform {
class Ui;
}

namespace tools {

inline constexpr const char* BahnVorschlagName = "QBV_BahnDaten_Suggestion.txt";

// Whether a name of the working folder is a section model's common file.
bool IstAbschnittsmodell(std::string_view name);

// The coaster suggestion's text for the names in their order (the first name's code decides the track type).
std::string BahnVorschlagText(const std::vector<std::string>& namen);

// The track suggestion's file name and text. When a name breaks the naming convention, `text` holds what comes
// before its section and `fehler` the message; otherwise `fehler` is empty.
struct SchienenVorschlag {
  std::string dateiname;
  std::string text;
  std::string fehler;
};
SchienenVorschlag SchienenVorschlagErstellen(const std::vector<std::string>& namen);

// The button's whole work: both files and their messages.
void VorschlaegeErstellen(plattform::Ui& ui);

}  // namespace tools
