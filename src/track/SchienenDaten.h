#pragma once
// The track record: the track type a track data file ("QBV_SchienenDaten_*.txt") describes. One instance lives
// for the whole run (the application object owns it); the track reader fills it, the track writer and the
// track OVL builder only read it.
//
// The section names and their count are not here: they are the coaster record's list (`TrackSectionName`,
// `TrackSectionAnzahl` of coaster::BahnDaten), which the file read last fills. The values the track file
// shares with other kinds (`ReferenzPfadAnzahl`, `DefaultRecolorNr1`..3, `StuetzenTypGlobal`,
// `SIDSceneryType`) are in shell::GemeinsameWerte.
//
// A new record holds 0 in every number and "" in every text; the values a read gives a file without a key
// are in the key table (SchienenSchluessel.h) and are listed beside each field below.
#include <cstdint>
#include <string>
#include <vector>

namespace track {

// Places of the per-section columns: 0..5000, used from place 1 upward. A successful read holds at most 4999
// sections; a read that ends with the message about too many sections has stored the 5000th.
inline constexpr int TrackSectionPlaetze = 5001;
inline constexpr int TrackSectionMax = 4999;

// The values that no key sets; every read gives every section these.
inline constexpr std::int32_t ObjektFlagsWert = 5857;
inline constexpr std::int32_t AnimNrKeine = -1;

// The per-section values, each column indexed by section number (entries 1 .. TrackSectionAnzahl).
struct TrackSectionSpalten {
  template <class T>
  static std::vector<T> Spalte() {
    return std::vector<T>(TrackSectionPlaetze);
  }

  // The line-table entry k at which the section's "TrackSectionName" line begins (the line is line k + 1).
  // Only the collectors use it, during the read; the sort leaves it in file order.
  std::vector<std::int32_t> TrackSectionZeile = Spalte<std::int32_t>();

  // The 25 columns, in their order.
  std::vector<std::int32_t> IconSteigungBeginn = Spalte<std::int32_t>();   // 0
  std::vector<std::int32_t> IconSteigungEnde = Spalte<std::int32_t>();     // 0
  std::vector<std::int32_t> IconKippungBeginn = Spalte<std::int32_t>();    // 0
  std::vector<std::int32_t> IconKippungEnde = Spalte<std::int32_t>();      // 0
  std::vector<std::int32_t> IconKruemmung = Spalte<std::int32_t>();        // 0; 7 whenever IconSpezial is not 0
  std::vector<std::int32_t> IconSpezial = Spalte<std::int32_t>();          // 0
  std::vector<std::int32_t> LimitierteRichtung = Spalte<std::int32_t>();   // 0
  std::vector<std::int32_t> Extratyp = Spalte<std::int32_t>();             // 0
  std::vector<std::int32_t> JoinSplineFlag = Spalte<std::int32_t>();       // fixed 0
  std::vector<std::int32_t> ExtraSplineFlag = Spalte<std::int32_t>();      // fixed 0
  std::vector<std::int32_t> WaterSplineFlag = Spalte<std::int32_t>();      // 0; 1 only for a first value of 1
  std::vector<std::int32_t> ObjektFlags = Spalte<std::int32_t>();          // fixed 5857
  std::vector<std::int32_t> AnimNrRideStopped = Spalte<std::int32_t>();    // fixed -1
  std::vector<std::int32_t> AnimNrRideStarting = Spalte<std::int32_t>();   // fixed -1
  std::vector<std::int32_t> AnimNrRideRunning = Spalte<std::int32_t>();    // fixed -1
  std::vector<std::int32_t> AnimNrRideStopping = Spalte<std::int32_t>();   // fixed -1
  std::vector<std::int32_t> AnimNrSpezialHalteSectionInMotion = Spalte<std::int32_t>();   // fixed -1
  std::vector<std::int32_t> AnimNrSpezialHalteSectionHolding = Spalte<std::int32_t>();    // fixed -1
  std::vector<std::int32_t> AnimNrSpezialHalteSectionReleasing = Spalte<std::int32_t>();  // fixed -1
  std::vector<std::int32_t> AnimNrSpezialHalteSectionReleased = Spalte<std::int32_t>();   // fixed -1
  std::vector<std::int32_t> AnimNrSpezialHalteSectionReturning = Spalte<std::int32_t>();  // fixed -1
  std::vector<std::int32_t> WagenSeitenschwankung = Spalte<std::int32_t>();  // fixed 1
  std::vector<std::int32_t> WagenHoehenschwankung = Spalte<std::int32_t>();  // fixed 1
  std::vector<std::int32_t> WagenDrehungsgeschw = Spalte<std::int32_t>();    // fixed 0
  std::vector<float> GeschwMod = Spalte<float>();                            // fixed 0.0

  // "global": the section uses the support type of the whole track type (`StuetzenTypGlobal`).
  std::vector<std::string> StuetzenTyp = Spalte<std::string>();  // fixed "global"

  bool operator==(const TrackSectionSpalten&) const = default;
};

struct SchienenDaten {
  std::string TrackSound;  // "Steel"
  // "TrackQBV_" + the name part of the track data file's name: the build's output folder inside the data
  // folder, the base name of the track pair, the install folder, and (from its tenth character on) the name
  // the writer gives the file back.
  std::string SchienenOVLName;
  TrackSectionSpalten TrackSectionTabelle;

  bool operator==(const SchienenDaten&) const = default;
};

}  // namespace track
