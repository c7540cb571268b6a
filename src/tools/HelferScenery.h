#pragma once
// The scenery-XML helpers of "C:\Temp\": scenery XML files for ovlmake written from the template
// "_Scenery_YYYY.xml" with the names and splines of the model files "*.Hi.modxml", and the prefix "XX01" of
// every "_Scenery_" file replaced by the track type's own.
#include <cstddef>
#include <string>
#include <string_view>

namespace plattform {
class Ui;
}

namespace tools {

inline constexpr const char* SzenerieVorlageName = "_Scenery_YYYY.xml";

// Writes one scenery XML file per model file. `trenner` is the program's current decimal separator; the files
// carry "." in both languages.
void SzenerieDuplizieren(plattform::Ui& ui, char trenner);
// Replaces every "XX01" in every "_Scenery_" file by the first four characters of `praefix`.
void SzeneriePraefixUmbenennen(plattform::Ui& ui, const std::string& praefix);

// The last position and control points read; they carry over from node to node, spline to spline and model
// file to model file within one click.
struct Knotenstand {
  float Position[3] = {0, 0, 0};
  float Vorher[3] = {0, 0, 0};
  float Nachher[3] = {0, 0, 0};
};

// What the spline conversion of one model file gives.
struct Splineumwandlung {
  std::string Block;                // the spline and node lines
  std::size_t Splines = 0;          // splines written
  bool Zahlfehler = false;          // a value text the conversion refused
  std::string FehlerText;           // that text (with the separator in place of "."), for its message
};

// Converts the spline elements of a model file's bytes into the scenery file's spline and node lines.
Splineumwandlung SplinesUmwandeln(std::string_view modell, char trenner, Knotenstand& stand);

// The template's three parts; `Gueltig` is false when it lacks "<splines>" or "</splines>", or when the first
// "</splines>" comes before the first "<splines>".
struct Vorlagenteile {
  bool Gueltig = false;
  std::string Kopf;
  std::string Ende;
};
Vorlagenteile VorlageZerlegen(std::string_view vorlage);

// Positions at which "YYYY" begins (a longer run of Y counts at each position).
std::size_t YYYYAnzahl(std::string_view text);
// Every "YYYY" replaced by `name`, scanning on after each replacement.
std::string YYYYErsetzen(std::string_view text, std::string_view name);
// Every "XX01" overwritten in place by the four characters of `praefix4`, scanning the bytes as they now are.
void XX01Ersetzen(std::string& text, std::string_view praefix4);

}  // namespace tools
