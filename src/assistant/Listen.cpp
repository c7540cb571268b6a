/*
 * Holds the fixed name lists of the assistant's list boxes as four accessor functions, each
 * returning a constant vector of strings by reference. Each list is a function-local static, built
 * from its initializer on the first call and kept until the program ends, so every call returns
 * the same object and no copy is made unless a caller makes one. The functions share no state and
 * may be called in any order. The entries are exact strings, kept with their spelling and case as
 * they stand.
 */
#include "assistant/Listen.h"

namespace assistant {

// Returns the ride icon names. Callers that need a list box's items copy from this reference;
// changing the vector through a cast would change it for every later caller.
const std::vector<std::string>& Icons() {
  // Not every entry ends in "Icon" ("QBV" and "Style" do not), so code that handles these names
  // must not rely on such a suffix.
  static const std::vector<std::string> liste = {
      "AirBoatIcon", "AirPoweredRCIcon", "AlpineIcon", "AquariumIcon", "BallCoasterIcon", "BobsleighIcon",
      "BodySlideIcon", "BoosterBikesIcon", "BumperBoatsIcon", "CanoesIcon", "CarIcon", "ChairIcon",
      "CheshireCatIcon", "CompactInvertedIcon", "CorkscrewRCIcon", "CrazyGolfIcon", "DingyIcon",
      "DoubleDeckObTowerIcon", "DriftingIcon", "ElephantTransportIcon", "ElevatorIcon", "EndlessIcon",
      "FloorlessIcon", "FlyerIcon", "FlyingIcon", "FlyturnIcon", "FrequentFallerIcon", "GhostIcon",
      "GiantFlumeIcon", "GigaIcon", "HalfpipeIcon", "HauntedMansionIcon", "HeartlineIcon", "HersheyTowerIcon",
      "HoponTramIcon", "HyperCoasterIcon", "HyperTwistIcon", "InvertedHairpinIcon", "InvertedRCIcon",
      "InvertedShuttleIcon", "InvertedVerticalShuttleIcon", "JetSkiIcon", "JuniorCoasterIcon", "KartIcon",
      "LauncherFreeFallIcon", "LaydownIcon", "LazyRiverIcon", "LIMLaunchedIcon", "LogFlumeIcon", "LoopingRCIcon",
      "MasterBlasterIcon", "MineRideIcon", "MineTrainIcon", "MiniCoasterIcon", "MiniHeliIcon", "MiniSubIcon",
      "MiniSuspendedIcon", "MinRailIcon", "MonoIcon", "MonsterTrucksIcon", "MotorBikesIcon",
      "MultiDimensionalIcon", "ObservationTowerIcon", "PaddleSteamerIcon", "PipelineIcon", "PoweredLaunchIcon",
      "ProSlideIcon", "QBV", "QuadBikeIcon", "RaftsIcon", "RapidsIcon", "ReverseRCIcon", "ReverserIcon",
      "RingSlideIcon", "RobocoasterIcon", "RotatingTowerIcon", "RotoDropIcon", "RowingBoatsIcon",
      "SafariTrainIcon", "SafariTransportIcon", "ScreamingSquirrelIcon", "SeaSerpentIcon", "SeizmicIcon",
      "SideFrictionIcon", "SinkingShipIcon", "SkySwingerIcon", "SoapBoxRacersIcon", "SpinningSteelIcon",
      "SpinningWildIcon", "SpiralCoasterIcon", "SplashBoatsIcon", "SqueakyCyclesIcon", "StandupCoasterIcon",
      "StandupTwisterIcon", "SteepleChaseIcon", "StormRunnerIcon", "StratoCoasterIcon", "Style", "SuperSoakerIcon",
      "SuspendedFlyingIcon", "SuspendedMonoIcon", "SwanBoatsIcon", "SwingingSuspendedIcon", "TiltCoasterIcon",
      "TourBoatsIcon", "TowerCoasterIcon", "TramIcon", "TwisterIcon", "VerticalDropIcon", "VintageCarsIcon",
      "VirginiaReelIcon", "WaterCoasterIcon", "WaterTricyclesIcon", "WhiteWaterRapidsIcon", "WildMouseIcon",
      "WindsurferIcon", "WoodenIcon", "WoodenWildMineIcon", "WoodenWildMouseIcon",
  };
  // The reference stays valid for the whole run, since the static outlives every call.
  return liste;
}

// Returns the car type names; like the other lists, it is built once on first use.
const std::vector<std::string>& Wagentypen() {
  // The spellings and mixed case (for example "BatSuspendedcoaster" or "6PeepWoodenRC", which
  // starts with a digit) are part of the value and are kept as they stand; a corrected spelling is
  // a different string.
  static const std::vector<std::string> liste = {
      "6PeepWoodenRC", "6PWoodenRCReversed", "AirPoweredRC", "Alien", "Alpine", "AmericanSteamTrain", "AquaCycle",
      "Arrows", "ArrowsSpace", "ArticulatedWoodenCoaster", "BallCoaster", "BarrelCar", "BatSuspendedcoaster",
      "Biplane", "BlackCat", "BloodDrop", "Bobsleigh", "BoosterBike", "BowieKnife", "BuffaloStampCoaster",
      "BulletCoaster", "BumperBoats", "CannonCoaster", "Canoe", "Chair", "CheshireCat", "CompactInvertedCoaster",
      "CrazyPumpkin", "CrocLog", "CuttleFish", "DDObservationCar", "Dingy", "DragBoatCoaster", "ElevatorCar",
      "EuroSpinner", "Extended", "Floorless", "FlyingCoaster", "FlyingTurnsBobsleigh", "FreefallMantaray",
      "FrequentFaller", "GhosterCoaster", "GhostTrain", "GiantFlume", "Giga", "GoldPanningRapids", "Halfpipe",
      "Halfpipesurfboard", "HauntedMansion", "Heartline", "HeartlineReverse", "Helicopter", "HyperCoaster",
      "HyperTwister", "HyperTwisterWide", "IndianArrowCoaster", "InverseImpulse", "InvertedDragonCoaster",
      "InvertedHairpin", "InvertedRollerCoaster", "InvertedShuttle", "InvertedVerticalShuttleCoaster",
      "InvertedWildMouse", "JetSki", "JuniorLadybird", "JuniorLog", "Kart", "LauncherFFSeats", "LayDownCoaster",
      "LIMCoaster", "LogFlume", "Looping", "LoopingSnakeCoaster", "MaggotCoaster", "Marlin", "MineRat", "MineRide",
      "MineTrain", "MiniatureRailwayCarriageCovered", "MiniatureRailwayCarriageUnCovered", "MiniCoasterAutomobile",
      "MiniCoasterRocket", "MiniCoasterToboggan", "MiniSuspendedCoaster", "MonsterTruck", "MorayEel", "MotorCycle",
      "MultiDimentional", "Oblivion", "ObservationCar", "Parrot", "PickupTruck", "Pipeline", "RacingCar",
      "RapidRiver", "RetroMonorail", "ReverseFreefall", "ReverserCar", "Riverraft", "RoboCoaster",
      "RotatingTowercoaster", "RotoDropCar", "RowingBoat", "Saucer", "Scarab", "ScreamingSkull", "SeaSerpent",
      "SharkCoaster", "ShipPedallo", "ShootingStar", "SideFriction", "SiezmicCoaster", "SkiLift", "Skyrider",
      "SmallFlyer", "SmallMonorail", "SnakeVreel", "SoapBoxRacers", "SpinningWildMouse", "SpiralCoaster",
      "SplashBoats", "SportsCar", "SqueakyCycles", "StandUpCoaster", "StandUpCoasterCarpet", "StandupTwister",
      "SteepleChase", "StormRunner", "StratoCoaster", "StreamlinedMono", "StreamlineSpaceMonorail", "Submarine",
      "SuperSoaker", "SuspendedMonorail", "SuspendedSwingingFloorless", "SwanRidePedallo", "SwingingCoaster",
      "SwingingGorilla", "TigerCoaster", "TowerCoaster", "Tram", "TriceratopsCoaster", "Tsunami", "TwisterCoaster",
      "VintageCar", "VirginiaReel", "WagonCoaster", "WaterCoaster", "WildMine", "WildMineMouse", "WildMouse",
      "WildWestHorse", "WitchesBrew", "WitchesCauldron", "WoodenCoaster", "WoodenWildMouse",
      "XtendDriftingCoaster", "ZamperlaFlyer",
  };
  // The same vector is returned on every call.
  return liste;
}

// Returns the track type names in a fixed order, so a position in this vector is not the number in
// the name.
const std::vector<std::string>& Streckentypen() {
  // The numbering has gaps: "Track1" to "Track36" sit at positions 0 to 35, then position 36 holds
  // "Track59"; among the TrackBased names 23, 26, 30, 34, 39 and 40 are absent. Inserting or
  // removing an entry shifts the position of every later one.
  static const std::vector<std::string> liste = {
      "Track1", "Track2", "Track3", "Track4", "Track5", "Track6", "Track7", "Track8", "Track9", "Track10",
      "Track11", "Track12", "Track13", "Track14", "Track15", "Track16", "Track17", "Track18", "Track19", "Track20",
      "Track21", "Track22", "Track23", "Track24", "Track25", "Track26", "Track27", "Track28", "Track29", "Track30",
      "Track31", "Track32", "Track33", "Track34", "Track35", "Track36", "Track59", "Track60", "Track9_CT",
      "Track33_CT", "TrackBased01", "TrackBased02", "TrackBased03", "TrackBased04", "TrackBased05", "TrackBased06",
      "TrackBased07", "TrackBased08", "TrackBased09", "TrackBased10", "TrackBased11", "TrackBased12",
      "TrackBased13", "TrackBased14", "TrackBased15", "TrackBased16", "TrackBased17", "TrackBased18",
      "TrackBased19", "TrackBased20", "TrackBased21", "TrackBased22", "TrackBased24", "TrackBased25",
      "TrackBased27", "TrackBased28", "TrackBased29", "TrackBased31", "TrackBased32", "TrackBased33",
      "TrackBased35", "TrackBased36", "TrackBased37", "TrackBased38", "TrackBased41",
  };
  // Built once; later calls return this same vector.
  return liste;
}

// Returns the station type names.
const std::vector<std::string>& Stationstypen() {
  // "none" and "NoPlatform" are ordinary entries that a user can choose, not markers for an absent
  // value.
  static const std::vector<std::string> liste = {
      "Aquarium", "CableCar", "ElephantStation", "FrequentFaller", "GoKart", "Inverted", "MasterBlaster",
      "MiniGolf", "none", "NoPlatform", "Rapids", "Seizmic", "Standard", "StandardWater", "StandardWaterWide",
      "SteamerStation", "Water", "WhiteWaterRapids", "Wooden",
  };
  // As with the other lists, the returned reference stays valid until the program ends.
  return liste;
}

}  // namespace assistant
