#pragma once
// The keys of a car data file as data. Each field has a list of keys tried in a fixed order until one gives a
// value; the writer emits one key of the list per language. Both tables are in the reader's order, which is
// also the order of the written lines.
#include <array>
#include <cstdint>
#include <string_view>

#include "cars/WagenDaten.h"

namespace cars {

enum class Wertart : std::uint8_t {
  Ganzzahl,            // first integer found
  Dezimal,             // first decimal found
  Text,                // first text (ends at blank, TAB, comma, line end, "//")
  TextMitLeerzeichen,  // first text that keeps its blanks and commas (ends at TAB, line end, "//")
  Sitze,               // every integer of every line of the key, at most 100: the seat list
  Fest,                // no key: the field always gets the default
};

enum class Regel : std::uint8_t {
  Keine,
  AnWenn1,      // 1 only when the first integer is exactly 1, else 0
  TeilBNachA,   // after part B: a lone part B becomes part A
  Traegheiten,  // after the inertia of part B: -1 marks an inertia as not given
};

// A train value.
struct ZugSchluessel {
  const char* deutsch = nullptr;  // nullptr for a fixed row
  const char* englisch = nullptr;
  Wertart art = Wertart::Fest;
  Regel regel = Regel::Keine;
  std::int32_t WagenDaten::*ganz = nullptr;
  double WagenDaten::*dezimal = nullptr;
  std::string WagenDaten::*text = nullptr;
  std::int32_t vorgabeGanz = 0;
  double vorgabeDezimal = 0.0;
  const char* vorgabeText = "";
  bool leerzeileDavor = false;  // the writer puts an empty line before this key
};

// A per-car value. Its keys are the slot name, '_' and one of the suffixes.
struct WagenSchluessel {
  std::array<const char*, 4> suche{};  // suffixes in the order they are tried, nullptr-terminated
  std::uint8_t deutsch = 0;            // the suffix the German writer emits (index into suche)
  std::uint8_t englisch = 0;           // the suffix the English writer emits
  Wertart art = Wertart::Fest;
  Regel regel = Regel::Keine;
  ProSlot<std::int32_t> WagenSlotTabelle::*ganz = nullptr;
  ProSlot<double> WagenSlotTabelle::*dezimal = nullptr;
  ProSlot<std::string> WagenSlotTabelle::*text = nullptr;
  std::int32_t vorgabeGanz = 0;
  double vorgabeDezimal = 0.0;
  const char* vorgabeText = "";
  const char* vorgabeTextFrontCar = nullptr;  // the FrontCar's own default, when it has one
  bool leerzeileDavor = false;                 // the writer puts an empty line before this key
};

// The seat value of a slot whose file gives no seats.
inline constexpr std::int32_t VorgabeSitzposition = 11;

namespace wagenzeilen {

constexpr ZugSchluessel ZugGanz(const char* de, const char* en, std::int32_t WagenDaten::*f, std::int32_t vorgabe,
                                Regel regel = Regel::Keine) {
  return {.deutsch = de, .englisch = en, .art = Wertart::Ganzzahl, .regel = regel, .ganz = f, .vorgabeGanz = vorgabe};
}
constexpr ZugSchluessel ZugDez(const char* de, const char* en, double WagenDaten::*f, double vorgabe,
                               bool leerzeileDavor = false) {
  return {.deutsch = de, .englisch = en, .art = Wertart::Dezimal, .dezimal = f, .vorgabeDezimal = vorgabe,
          .leerzeileDavor = leerzeileDavor};
}
constexpr ZugSchluessel ZugText(const char* de, const char* en, std::string WagenDaten::*f, const char* vorgabe,
                                Wertart art) {
  return {.deutsch = de, .englisch = en, .art = art, .text = f, .vorgabeText = vorgabe};
}
constexpr ZugSchluessel ZugFest(double WagenDaten::*f, double wert) {
  return {.art = Wertart::Fest, .dezimal = f, .vorgabeDezimal = wert};
}

// Keys given as (suffixes in look-up order, index of the German one, index of the English one).
struct Suche {
  std::array<const char*, 4> suffixe;
  std::uint8_t deutsch;
  std::uint8_t englisch;
};
constexpr Suche DE(const char* de, const char* en) { return {{de, en, nullptr, nullptr}, 0, 1}; }
// German key, an older name that is only read, English key.
constexpr Suche DAE(const char* de, const char* alt, const char* en) { return {{de, alt, en, nullptr}, 0, 2}; }

constexpr WagenSchluessel Ganz(Suche s, ProSlot<std::int32_t> WagenSlotTabelle::*f, std::int32_t vorgabe,
                               bool leerzeileDavor = false) {
  return {.suche = s.suffixe, .deutsch = s.deutsch, .englisch = s.englisch, .art = Wertart::Ganzzahl, .ganz = f,
          .vorgabeGanz = vorgabe, .leerzeileDavor = leerzeileDavor};
}
constexpr WagenSchluessel Dez(Suche s, ProSlot<double> WagenSlotTabelle::*f, double vorgabe, Regel regel = Regel::Keine,
                              bool leerzeileDavor = false) {
  return {.suche = s.suffixe, .deutsch = s.deutsch, .englisch = s.englisch, .art = Wertart::Dezimal, .regel = regel,
          .dezimal = f, .vorgabeDezimal = vorgabe, .leerzeileDavor = leerzeileDavor};
}
constexpr WagenSchluessel Text(Suche s, ProSlot<std::string> WagenSlotTabelle::*f, bool leerzeileDavor = false) {
  return {.suche = s.suffixe, .deutsch = s.deutsch, .englisch = s.englisch, .art = Wertart::Text, .text = f,
          .leerzeileDavor = leerzeileDavor};
}

}  // namespace wagenzeilen

// The train values in the reader's and the writer's order; the fixed values follow them.
inline constexpr auto ZugSchluesselTabelle = [] {
  using namespace wagenzeilen;
  using W = WagenDaten;
  return std::to_array<ZugSchluessel>({
      ZugText("ZugName", "TrainName", &W::ZugName, "RollercoasterTrain", Wertart::TextMitLeerzeichen),
      ZugGanz("WagenanzahlproZugMin", "CarCountPerTrainMin", &W::WagenanzahlproZugMin, 1),
      ZugGanz("WagenanzahlproZugMax", "CarCountPerTrainMax", &W::WagenanzahlproZugMax, 15),
      ZugGanz("WagenanzahlproZugPreset", "CarCountPerTrainPreset", &W::WagenanzahlproZugPreset, 3),
      ZugDez("KameraLookahead", "CameraLookahead", &W::KameraLookahead, 8.0, true),
      ZugDez("KameraLATiltfactor", "CameraLATiltfactor", &W::KameraLATiltfactor, 0.5),
      ZugGanz("UeberholenFlag", "OvertakeFlag", &W::UeberholenFlag, 0, Regel::AnWenn1),
      ZugText("PrioritaetStationstyp", "PriorityStationType", &W::PrioritaetStationstyp, "", Wertart::Text),
      ZugFest(&W::ZugReibung, 0.04),
      ZugFest(&W::JetSkiUnknown, 10.0),
      ZugFest(&W::WaterUnknownA, 2.0),
      ZugFest(&W::WaterUnknownB, 2.0),
      ZugFest(&W::WaterUnknownC, 0.5),
      ZugFest(&W::WaterUnknownD, 0.5),
      ZugFest(&W::WaterUnknownE, 0.0),
      ZugFest(&W::WaterUnknownF, 0.0),
  });
}();

// The keys of one slot in the reader's and the writer's order.
inline constexpr auto WagenSchluesselTabelle = [] {
  using namespace wagenzeilen;
  using T = WagenSlotTabelle;
  WagenSchluessel teilA = Text(DE("ModellnameTeilA", "ModelNamePartA"), &T::ModellnameTeilA);
  teilA.vorgabeTextFrontCar = "BeispielWagenModell";
  WagenSchluessel teilB = Text(DE("ModellnameTeilB", "ModelNamePartB"), &T::ModellnameTeilB);
  teilB.regel = Regel::TeilBNachA;
  const WagenSchluessel unbekannt{.art = Wertart::Fest, .dezimal = &T::BewegungsachsenUnknown, .vorgabeDezimal = 0.0};
  const WagenSchluessel sitze{.suche = {"PeepSitzposition", "PeepSeatingPosition", nullptr, nullptr},
                              .deutsch = 0, .englisch = 1, .art = Wertart::Sitze};
  return std::to_array<WagenSchluessel>({
      teilA,
      teilB,
      Dez(DAE("TraegheitTeilA", "TraegheitFestteil", "InertiaPartA"), &T::TraegheitTeilA, 500.0),
      Dez(DAE("TraegheitTeilB", "TraegheitBewegungsteil", "InertiaPartB"), &T::TraegheitTeilB, -1.0,
          Regel::Traegheiten),
      Ganz(DAE("BewegungsachsenTyp", "Bewegungsachsentyp", "TurnaxisType"), &T::BewegungsachsenTyp, 0),
      Dez(DAE("BewegungsachsenStabilitaet", "StabilitaetBewegungsteil", "TurnaxisStability"),
          &T::BewegungsachsenStabilitaet, 4.0),
      Dez(DAE("BewegungsachsenSchwung", "SchwungBewegungsteil", "TurnaxisMomentum"), &T::BewegungsachsenSchwung, 0.1),
      Dez(DE("BewegungsachsenAnschlag", "TurnaxisStopper"), &T::BewegungsachsenAnschlag, -1.0),
      unbekannt,
      sitze,
      Text(DE("ModellnameWheelSetFL", "ModelNameWheelSetFL"), &T::ModellnameWheelSetFL, true),
      Text(DE("ModellnameWheelSetFR", "ModelNameWheelSetFR"), &T::ModellnameWheelSetFR),
      // The rear wheel sets and axle were once called "back" (B); those names are still read, and first.
      Text({{"ModellnameWheelSetBL", "ModelNameWheelSetBL", "ModellnameWheelSetRL", "ModelNameWheelSetRL"}, 2, 3},
           &T::ModellnameWheelSetRL),
      Text({{"ModellnameWheelSetBR", "ModelNameWheelSetBR", "ModellnameWheelSetRR", "ModelNameWheelSetRR"}, 2, 3},
           &T::ModellnameWheelSetRR),
      Text(DE("ModellnameAxleF", "ModelNameAxleF"), &T::ModellnameAxleF),
      Text({{"ModellnameAxleB", "ModelNameAxleB", "ModellnameAxleR", "ModelNameAxleR"}, 2, 3}, &T::ModellnameAxleR),
      Ganz(DE("BogieTypF", "BogieTypeF"), &T::BogieTypF, 4),
      Ganz({{"BogieTypeB", "BogieTypR", "BogieTypeR", nullptr}, 1, 2}, &T::BogieTypR, 4),
      Dez(DE("Seitenschwankung", "SideSwing"), &T::Seitenschwankung, 0.0, Regel::Keine, true),
      Dez(DE("Hoehenschwankung", "HeightSwing"), &T::Hoehenschwankung, 0.0),
      Ganz(DE("AnimNrRestraintClosedIdle", "AnimNoRestraintClosedIdle"), &T::AnimNrRestraintClosedIdle, -1),
      Ganz(DE("AnimNrRestraintOpening", "AnimNoRestraintOpening"), &T::AnimNrRestraintOpening, -1),
      Ganz(DE("AnimNrRestraintOpenedIdle", "AnimNoRestraintOpenedIdle"), &T::AnimNrRestraintOpenedIdle, -1),
      Ganz(DE("AnimNrRestraintClosing", "AnimNoRestraintClosing"), &T::AnimNrRestraintClosing, -1),
      Ganz(DE("AnimNrDoorOpenedIdle", "AnimNoDoorOpenedIdle"), &T::AnimNrDoorOpenedIdle, -1),
      Ganz(DE("AnimNrDoorClosing", "AnimNoDoorClosing"), &T::AnimNrDoorClosing, -1),
      Ganz(DE("AnimNrDoorOpening", "AnimNoDoorOpening"), &T::AnimNrDoorOpening, -1),
      Ganz(DE("AnimNrDoorClosedIdle", "AnimNoDoorClosedIdle"), &T::AnimNrDoorClosedIdle, -1),
      Ganz(DE("AnimNrFeatureStart", "AnimNoFeatureStart"), &T::AnimNrFeatureStart, -1),
      Ganz(DE("AnimNrFeatureLoop", "AnimNoFeatureLoop"), &T::AnimNrFeatureLoop, -1),
      Ganz(DE("AnimNrFeatureStop", "AnimNoFeatureStop"), &T::AnimNrFeatureStop, -1),
      Ganz(DE("AnimNrFeatureIdle", "AnimNoFeatureIdle"), &T::AnimNrFeatureIdle, -1),
  });
}();

}  // namespace cars
