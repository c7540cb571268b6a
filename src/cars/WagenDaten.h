#pragma once
// The car record: the train values and the six car slots of a car data file ("QBV_WagenDaten_*.txt"). One
// instance lives for the whole run (the application object owns it); the car reader overwrites every field on
// each read, the writer and the car builder only read it.
//
// A new record holds 0 in every number and "" in every text; the values a read gives a file without a key are
// in the key tables (WagenSchluessel.h) and are listed beside each field below.
#include <array>
#include <cstdint>
#include <string>

namespace cars {

// The car slots, the index of every per-car array; element 0 is not used.
enum WagenSlot : int {
  FrontCar = 1,        // the first car
  SecondCar = 2,
  MiddleCar = 3,       // all middle cars
  PenultimateCar = 4,  // the car before the last
  RearCar = 5,         // the last car
  LinkCar = 6,         // the link between cars
};
inline constexpr int WagenSlotAnzahl = 6;
inline constexpr int WagenSlotPlaetze = WagenSlotAnzahl + 1;

// The slot names, which also prefix every per-car key ("FrontCar_ModellnameTeilA").
inline constexpr std::array<const char*, WagenSlotPlaetze> WagenSlotNamen = {
    "", "FrontCar", "SecondCar", "MiddleCar", "PenultimateCar", "RearCar", "LinkCar"};

// Seats of one slot: places 1 .. 100 (place 0 unused).
inline constexpr int PeepSitzpositionMax = 100;
inline constexpr int PeepSitzpositionPlaetze = PeepSitzpositionMax + 1;

template <class T>
using ProSlot = std::array<T, WagenSlotPlaetze>;

// The per-car fields, each an array indexed by WagenSlot 1 .. 6. After a read every slot holds 1 .. 100
// seats, part A is empty only when part B is empty too, and the inertia of part B is exactly -1.0 only for a
// slot without part B.
struct WagenSlotTabelle {
  ProSlot<std::int32_t> BewegungsachsenTyp{};          // 0; turn-axis type of the moving part
  ProSlot<std::int32_t> PeepSitzpositionAnzahl{};      // 1 (1 .. 100 after a read)
  ProSlot<std::array<std::int32_t, PeepSitzpositionPlaetze>> PeepSitzposition{};  // one seat 11; places 1 .. count
  ProSlot<std::int32_t> BogieTypF{};                   // 4
  ProSlot<std::int32_t> BogieTypR{};                   // 4
  // Animation numbers; -1 = none (the default of each).
  ProSlot<std::int32_t> AnimNrRestraintOpening{};
  ProSlot<std::int32_t> AnimNrRestraintOpenedIdle{};
  ProSlot<std::int32_t> AnimNrRestraintClosing{};
  ProSlot<std::int32_t> AnimNrRestraintClosedIdle{};
  ProSlot<std::int32_t> AnimNrDoorOpening{};
  ProSlot<std::int32_t> AnimNrDoorOpenedIdle{};
  ProSlot<std::int32_t> AnimNrDoorClosing{};
  ProSlot<std::int32_t> AnimNrDoorClosedIdle{};
  ProSlot<std::int32_t> AnimNrFeatureStart{};
  ProSlot<std::int32_t> AnimNrFeatureLoop{};
  ProSlot<std::int32_t> AnimNrFeatureStop{};
  ProSlot<std::int32_t> AnimNrFeatureIdle{};
  ProSlot<double> TraegheitTeilA{};               // 500.0; inertia of the fixed part
  ProSlot<double> TraegheitTeilB{};               // -1.0 = no moving part; 500.0 when part B has none given
  ProSlot<double> BewegungsachsenStabilitaet{};   // 4.0
  ProSlot<double> BewegungsachsenSchwung{};       // 0.1
  ProSlot<double> BewegungsachsenAnschlag{};      // -1.0
  ProSlot<double> BewegungsachsenUnknown{};       // fixed 0.0; only the car builder uses it
  ProSlot<double> Seitenschwankung{};             // 0.0
  ProSlot<double> Hoehenschwankung{};             // 0.0
  // Model names. A slot is used (the builder gives it a car) exactly when part A is not empty.
  ProSlot<std::string> ModellnameTeilA{};         // "BeispielWagenModell" for FrontCar, "" for the others
  ProSlot<std::string> ModellnameTeilB{};         // "" = no moving part
  ProSlot<std::string> ModellnameWheelSetFL{};    // ""
  ProSlot<std::string> ModellnameWheelSetFR{};    // ""
  ProSlot<std::string> ModellnameWheelSetRL{};    // ""
  ProSlot<std::string> ModellnameWheelSetRR{};    // ""
  ProSlot<std::string> ModellnameAxleF{};         // ""
  ProSlot<std::string> ModellnameAxleR{};         // ""

  bool operator==(const WagenSlotTabelle&) const = default;
};

// The train values, then (as the base) the per-car arrays, so that a slot's field reads as
// `wagen.ModellnameTeilA[p]`.
struct WagenDaten : WagenSlotTabelle {
  std::int32_t WagenanzahlproZugMin = 0;     // 1; cars per train, taken as written (may be 0 or negative)
  std::int32_t WagenanzahlproZugMax = 0;     // 15
  std::int32_t WagenanzahlproZugPreset = 0;  // 3
  std::int32_t UeberholenFlag = 0;           // 0; 1 only when the file says exactly 1
  double ZugReibung = 0.0;                   // fixed 0.04
  double KameraLookahead = 0.0;              // 8.0
  double KameraLATiltfactor = 0.0;           // 0.5
  // Values of the game's RideTrain that no key sets.
  double JetSkiUnknown = 0.0;  // fixed 10.0
  double WaterUnknownA = 0.0;  // fixed 2.0
  double WaterUnknownB = 0.0;  // fixed 2.0
  double WaterUnknownC = 0.0;  // fixed 0.5
  double WaterUnknownD = 0.0;  // fixed 0.5
  double WaterUnknownE = 0.0;  // fixed 0.0
  double WaterUnknownF = 0.0;  // fixed 0.0
  // "QBV_" + the name part of the data file's name ("QBV_UnbenannterWagen" when it is empty): the base name of
  // the car pair and of its folders, the prefix of the car symbols; the writer names the file after it from
  // its fifth character on.
  std::string WagenName;
  std::string ZugName;                // "RollercoasterTrain"
  std::string PrioritaetStationstyp;  // ""

  bool operator==(const WagenDaten&) const = default;
};

}  // namespace cars
