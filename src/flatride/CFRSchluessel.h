#pragma once
// The keys of a flat-ride data file as data: one row per key group with its German key, its English keys, the
// kind of value, the field it fills, the value a file without the key yields and the rule applied. The reader
// walks the rows in order; the writer writes one line per row in the same order, with an empty line after the
// rows that close a group. Beside them, the fields every read sets to a fixed value (they have no key).
//
// A field lives in one of three records: the flat-ride record, the coaster record (the ride values and rating
// rows both kinds share) or the values shared with the track data (the recolour numbers, the support type).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "coaster/BahnDaten.h"
#include "flatride/CFRDaten.h"
#include "shell/GemeinsameWerte.h"

namespace flatride {

// The three records a flat-ride read fills and the writer reads.
template <bool Konstant>
struct Datensaetze {
  template <typename T>
  using Ref = std::conditional_t<Konstant, const T&, T&>;
  Ref<CFRDaten> cfr;
  Ref<coaster::BahnDaten> bahn;
  Ref<shell::GemeinsameWerte> gemeinsam;
};
using CFRZiele = Datensaetze<false>;
using CFRQuellen = Datensaetze<true>;

enum class Wertart : std::uint8_t {
  Ganzzahl,            // first integer found
  Dezimal,             // first decimal found
  Text,                // first text (ends at blank, TAB, comma, line end, "//")
  TextMitLeerzeichen,  // first text that keeps its blanks and commas (ends at TAB, line end, "//")
};

enum class Regel : std::uint8_t {
  Keine,
  Kosten,  // a decimal held as exact whole hundredths, further decimals dropped toward zero
  Bit,     // BahnFlags gets `bit` when the first integer is exactly 1, else 0
};

// Where a value goes; exactly one place is named.
struct Feld {
  std::int32_t CFRDaten::*cfrGanz = nullptr;
  std::string CFRDaten::*cfrText = nullptr;
  std::int32_t coaster::BahnDaten::*bahnGanz = nullptr;
  double coaster::BahnDaten::*bahnDezimal = nullptr;
  // A cell of the rating table: its row and column.
  coaster::Bewertungsfaktor zeile = coaster::Basis;
  double coaster::Bewertungszeile::*bewertung = nullptr;
  std::int32_t shell::GemeinsameWerte::*gemeinsamGanz = nullptr;
  std::string shell::GemeinsameWerte::*gemeinsamText = nullptr;
};

struct Vorgabe {
  std::int32_t ganz = 0;   // integers, flags and costs (hundredths)
  double dezimal = 0.0;    // decimals
  const char* text = "";   // texts
};

struct Schluessel {
  const char* deutsch = nullptr;
  // In the order tried; the writer writes the first. A key the same in both languages is looked up once.
  std::array<const char*, 2> englisch{};
  Wertart art = Wertart::Ganzzahl;
  Regel regel = Regel::Keine;
  Feld feld{};
  Vorgabe vorgabe{};
  std::int32_t bit = 0;          // Regel::Bit
  bool leerzeileDanach = false;  // the writer closes a group with an empty line after this row's line
};

// A field every successful read sets to the same value.
struct FesterWert {
  Feld feld{};
  Vorgabe wert{};
};

// The place a field names, in the records `d` (const or not).
template <bool K>
auto& GanzFeld(const Feld& f, Datensaetze<K> d) {
  if (f.cfrGanz != nullptr) return d.cfr.*(f.cfrGanz);
  if (f.bahnGanz != nullptr) return d.bahn.*(f.bahnGanz);
  return d.gemeinsam.*(f.gemeinsamGanz);
}
template <bool K>
auto& DezimalFeld(const Feld& f, Datensaetze<K> d) {
  if (f.bahnDezimal != nullptr) return d.bahn.*(f.bahnDezimal);
  return d.bahn.Bewertung[f.zeile].*(f.bewertung);
}
template <bool K>
auto& TextFeld(const Feld& f, Datensaetze<K> d) {
  if (f.cfrText != nullptr) return d.cfr.*(f.cfrText);
  return d.gemeinsam.*(f.gemeinsamText);
}

namespace zeilen {
// Small builders so that the tables below read like a list of keys.
constexpr Schluessel Text(const char* de, const char* en, std::string CFRDaten::*f, const char* vorgabe, Wertart art,
                          bool leer = false) {
  return {.deutsch = de, .englisch = {en, nullptr}, .art = art, .feld = {.cfrText = f}, .vorgabe = {.text = vorgabe},
          .leerzeileDanach = leer};
}
constexpr Schluessel Ganz(const char* de, const char* en, std::int32_t CFRDaten::*f, std::int32_t vorgabe,
                          bool leer = false) {
  return {.deutsch = de, .englisch = {en, nullptr}, .art = Wertart::Ganzzahl, .feld = {.cfrGanz = f},
          .vorgabe = {.ganz = vorgabe}, .leerzeileDanach = leer};
}
constexpr Schluessel GanzBahn(const char* de, const char* en, std::int32_t coaster::BahnDaten::*f, std::int32_t vorgabe,
                              bool leer = false) {
  return {.deutsch = de, .englisch = {en, nullptr}, .art = Wertart::Ganzzahl, .feld = {.bahnGanz = f},
          .vorgabe = {.ganz = vorgabe}, .leerzeileDanach = leer};
}
constexpr Schluessel GanzGemeinsam(const char* de, const char* en, std::int32_t shell::GemeinsameWerte::*f,
                                   std::int32_t vorgabe, bool leer = false) {
  return {.deutsch = de, .englisch = {en, nullptr}, .art = Wertart::Ganzzahl, .feld = {.gemeinsamGanz = f},
          .vorgabe = {.ganz = vorgabe}, .leerzeileDanach = leer};
}
constexpr Schluessel Bit(const char* de, const char* en, const char* en2, std::int32_t bit, bool leer = false) {
  return {.deutsch = de, .englisch = {en, en2}, .art = Wertart::Ganzzahl, .regel = Regel::Bit,
          .feld = {.bahnGanz = &coaster::BahnDaten::BahnFlags}, .bit = bit, .leerzeileDanach = leer};
}
constexpr Schluessel Kosten(const char* de, const char* en, std::int32_t coaster::BahnDaten::*f,
                            std::int32_t hundertstel, bool leer = false) {
  return {.deutsch = de, .englisch = {en, nullptr}, .art = Wertart::Dezimal, .regel = Regel::Kosten,
          .feld = {.bahnGanz = f}, .vorgabe = {.ganz = hundertstel}, .leerzeileDanach = leer};
}
constexpr Schluessel Bewertung(const char* de, const char* en, coaster::Bewertungsfaktor zeile,
                               double coaster::Bewertungszeile::*spalte, double vorgabe, bool leer = false) {
  return {.deutsch = de, .englisch = {en, nullptr}, .art = Wertart::Dezimal,
          .feld = {.zeile = zeile, .bewertung = spalte}, .vorgabe = {.dezimal = vorgabe}, .leerzeileDanach = leer};
}
constexpr Schluessel DezBahn(const char* de, const char* en, double coaster::BahnDaten::*f, double vorgabe,
                             bool leer = false) {
  return {.deutsch = de, .englisch = {en, nullptr}, .art = Wertart::Dezimal, .feld = {.bahnDezimal = f},
          .vorgabe = {.dezimal = vorgabe}, .leerzeileDanach = leer};
}
}  // namespace zeilen

// The key table in the reader's and the writer's order.
inline constexpr auto CFRSchluesselTabelle = [] {
  using namespace zeilen;
  using C = CFRDaten;
  using B = coaster::BahnDaten;
  using G = shell::GemeinsameWerte;
  using Z = coaster::Bewertungszeile;
  constexpr bool leer = true;
  return std::to_array<Schluessel>({
      Text("Name", "Name", &C::CFRName, "CFR Unbenannt", Wertart::TextMitLeerzeichen),
      Text("Description", "Description", &C::CFRDescription, "CFR Description", Wertart::TextMitLeerzeichen),
      Text("Icon", "Icon", &C::CFRIcon, "CFR", Wertart::Text, leer),
      Ganz("Kategorie", "Category", &C::Kategorie, 4),
      Ganz("ThemeType", "ThemeType", &C::ThemeType, 0, leer),
      Ganz("CFRPeepSitzposition", "CFRPeepSeatingPosition", &C::CFRPeepSitzposition, 11),
      GanzGemeinsam("DefaultRecolorNr1", "DefaultRecolorNo1", &G::DefaultRecolorNr1, 0),
      GanzGemeinsam("DefaultRecolorNr2", "DefaultRecolorNo2", &G::DefaultRecolorNr2, 0),
      GanzGemeinsam("DefaultRecolorNr3", "DefaultRecolorNo3", &G::DefaultRecolorNr3, 0, leer),
      Ganz("KachelanzahlX", "SquaresX", &C::KachelanzahlX, 3),
      Ganz("KachelanzahlY", "SquaresY", &C::KachelanzahlY, 3, leer),
      Bit("KeineKinderFlag", "NoChildrenFlag", "NoChildsFlag", coaster::KeineKinderFlagBit, leer),
      Kosten("BahnkostenVorschau", "RideCostsPreview", &B::BahnkostenVorschau, 45000, leer),
      Bewertung("ErrBasis", "ExcBase", coaster::Basis, &Z::Err, 3.0),
      Bewertung("IntBasis", "IntBase", coaster::Basis, &Z::Int, 2.5),
      Bewertung("UebBasis", "NauBase", coaster::Basis, &Z::Ueb, 3.0),
      Bewertung("ErrRundenanzahl", "ExcCircuitCount", coaster::Rundenanzahl, &Z::Err, 0.05),
      Bewertung("IntRundenanzahl", "IntCircuitCount", coaster::Rundenanzahl, &Z::Int, 0.1),
      Bewertung("UebRundenanzahl", "NauCircuitCount", coaster::Rundenanzahl, &Z::Ueb, 0.1, leer),
      DezBahn("Zuverlaessigkeitsabnahme", "ReliabilityDecrease", &B::Zuverlaessigkeitsabnahme, 10.0),
      GanzBahn("PeepAttraktivitaet", "PeepAttractivity", &B::PeepAttraktivitaet, 30),
  });
}();

// The fields without a key: every successful read gives them these values (the flat ride's own; the coaster
// reader gives several of the same fields other values).
inline constexpr auto CFRFesteWerte = [] {
  using B = coaster::BahnDaten;
  using G = shell::GemeinsameWerte;
  using Z = coaster::Bewertungszeile;
  return std::to_array<FesterWert>({
      {.feld = {.bahnGanz = &B::BauhoeheMax}, .wert = {.ganz = 100}},
      {.feld = {.bahnGanz = &B::RundenanzahlMin}, .wert = {.ganz = 1}},
      {.feld = {.bahnGanz = &B::RundenanzahlMax}, .wert = {.ganz = 10}},
      {.feld = {.bahnGanz = &B::BetriebskostenBasis}, .wert = {.ganz = 4960}},
      {.feld = {.bahnGanz = &B::EintrittspreisPreset}, .wert = {.ganz = 100}},
      {.feld = {.zeile = coaster::Basis, .bewertung = &Z::Faktor}, .wert = {.dezimal = 1.0}},
      {.feld = {.zeile = coaster::Rundenanzahl, .bewertung = &Z::Faktor}, .wert = {.dezimal = 1.0}},
      {.feld = {.zeile = coaster::SzenerieMax, .bewertung = &Z::Err}, .wert = {.dezimal = 0.5}},
      {.feld = {.zeile = coaster::SzenerieMax, .bewertung = &Z::Int}, .wert = {.dezimal = 0.0}},
      {.feld = {.zeile = coaster::SzenerieMax, .bewertung = &Z::Ueb}, .wert = {.dezimal = 0.0}},
      {.feld = {.zeile = coaster::SzenerieMax, .bewertung = &Z::Faktor}, .wert = {.dezimal = 1.0}},
      {.feld = {.bahnGanz = &B::SymbolPlatzhalter}, .wert = {.ganz = 0}},
      {.feld = {.gemeinsamText = &G::StuetzenTypGlobal}, .wert = {.text = "none"}},
  });
}();

}  // namespace flatride
