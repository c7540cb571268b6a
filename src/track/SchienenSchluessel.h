#pragma once
// The keys of a track data file as data: one row per key with its German key, the English key the reader
// tries when the German one gave nothing, the English key the writer emits, the field and the value a file
// without the key yields. The reader walks the rows in order; the writer emits the same rows in the same
// order, so a key is spelt in one place only.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/GemeinsameWerte.h"
#include "track/SchienenDaten.h"

namespace track {

// Keys of the whole file, searched in every line from line 2 on. Exactly one of the two fields is set.
struct Dateischluessel {
  std::string_view deutsch;
  std::string_view englisch;             // read when the German key gave nothing
  std::string_view englischGeschrieben;  // what the writer emits with English keys
  std::string SchienenDaten::*text = nullptr;       // first text
  std::int32_t shell::GemeinsameWerte::*ganz = nullptr;    // first integer
  const char* textVorgabe = "";
  std::int32_t ganzVorgabe = 0;
};

inline constexpr std::array<Dateischluessel, 5> DateiSchluesselTabelle = {{
    {"TrackSound", "TrackSound", "TrackSound", &SchienenDaten::TrackSound, nullptr, "Steel", 0},
    {"DefaultRecolorNr1", "DefaultRecolorNo1", "DefaultRecolorNo1", nullptr, &shell::GemeinsameWerte::DefaultRecolorNr1, "", 0},
    {"DefaultRecolorNr2", "DefaultRecolorNo2", "DefaultRecolorNo2", nullptr, &shell::GemeinsameWerte::DefaultRecolorNr2, "", 0},
    {"DefaultRecolorNr3", "DefaultRecolorNo3", "DefaultRecolorNo3", nullptr, &shell::GemeinsameWerte::DefaultRecolorNr3, "", 0},
    {"SIDSceneryType", "SIDSceneryType", "SIDSceneryType", nullptr, &shell::GemeinsameWerte::SIDSceneryType, "", 18},
}};

enum class Abschnittsregel : std::uint8_t {
  Keine,
  AnWenn1,             // 1 only when the first integer is exactly 1, else 0
  KruemmungBeiSpezial  // after this key: IconKruemmung := 7 when the section's IconSpezial is not 0
};

// Keys of one section, searched only in the section's window (the nine lines after its "TrackSectionName"
// line, ending before the next section's line and before the file's last line). All give the first integer.
struct Abschnittsschluessel {
  std::string_view deutsch;
  std::string_view englisch;
  std::string_view englischGeschrieben;
  std::vector<std::int32_t> TrackSectionSpalten::*spalte;
  std::int32_t vorgabe;
  Abschnittsregel regel = Abschnittsregel::Keine;
};

// The English writer spells the eighth key "Extratype"; the reader still finds such a line by "Extratyp", the
// "e" being the character that is always passed over after a key.
inline constexpr std::array<Abschnittsschluessel, 9> AbschnittsSchluesselTabelle = {{
    {"IconSteigungBeginn", "IconSlopeStart", "IconSlopeStart", &TrackSectionSpalten::IconSteigungBeginn, 0},
    {"IconSteigungEnde", "IconSlopeEnd", "IconSlopeEnd", &TrackSectionSpalten::IconSteigungEnde, 0},
    {"IconKippungBeginn", "IconTiltStart", "IconTiltStart", &TrackSectionSpalten::IconKippungBeginn, 0},
    {"IconKippungEnde", "IconTiltEnd", "IconTiltEnd", &TrackSectionSpalten::IconKippungEnde, 0},
    {"IconKruemmung", "IconCurvature", "IconCurvature", &TrackSectionSpalten::IconKruemmung, 0},
    {"IconSpezial", "IconSpecial", "IconSpecial", &TrackSectionSpalten::IconSpezial, 0,
     Abschnittsregel::KruemmungBeiSpezial},
    {"LimitierteRichtung", "LimitedDirection", "LimitedDirection", &TrackSectionSpalten::LimitierteRichtung, 0},
    {"Extratyp", "Extratyp", "Extratype", &TrackSectionSpalten::Extratyp, 0},
    {"WaterSplineFlag", "WaterSplineFlag", "WaterSplineFlag", &TrackSectionSpalten::WaterSplineFlag, 0,
     Abschnittsregel::AnWenn1},
}};

// The integer columns that no key sets, with the value every read gives every section.
struct FesteSpalte {
  std::vector<std::int32_t> TrackSectionSpalten::*spalte;
  std::int32_t wert;
};

inline constexpr std::array<FesteSpalte, 15> FesteSpaltenTabelle = {{
    {&TrackSectionSpalten::JoinSplineFlag, 0},
    {&TrackSectionSpalten::ExtraSplineFlag, 0},
    {&TrackSectionSpalten::AnimNrRideStopped, AnimNrKeine},
    {&TrackSectionSpalten::AnimNrRideStarting, AnimNrKeine},
    {&TrackSectionSpalten::AnimNrRideRunning, AnimNrKeine},
    {&TrackSectionSpalten::AnimNrRideStopping, AnimNrKeine},
    {&TrackSectionSpalten::AnimNrSpezialHalteSectionInMotion, AnimNrKeine},
    {&TrackSectionSpalten::AnimNrSpezialHalteSectionHolding, AnimNrKeine},
    {&TrackSectionSpalten::AnimNrSpezialHalteSectionReleasing, AnimNrKeine},
    {&TrackSectionSpalten::AnimNrSpezialHalteSectionReleased, AnimNrKeine},
    {&TrackSectionSpalten::AnimNrSpezialHalteSectionReturning, AnimNrKeine},
    {&TrackSectionSpalten::WagenSeitenschwankung, 1},
    {&TrackSectionSpalten::WagenHoehenschwankung, 1},
    {&TrackSectionSpalten::WagenDrehungsgeschw, 0},
    {&TrackSectionSpalten::ObjektFlags, ObjektFlagsWert},
}};

inline constexpr float GeschwModWert = 0.0f;
inline constexpr const char* StuetzenTypWert = "global";
inline constexpr const char* StuetzenTypGlobalWert = "none";

// The key of the section lines; the writer pads it like every other key.
inline constexpr const char* TrackSectionNameSchluessel = "TrackSectionName";

}  // namespace track
