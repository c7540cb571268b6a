#include "track/SchienenOVLMeldungen.h"

namespace track {

namespace {

constexpr shell::Meldungstext Tabelle[] = {
    {955, "Fehler 955! Eine Spline enthält zuviele Punkte.", "Error 955! A spline consists of too many points."},
};

}  // namespace

std::span<const shell::Meldungstext> SchienenOVLMeldungstabelle() { return Tabelle; }

}  // namespace track
