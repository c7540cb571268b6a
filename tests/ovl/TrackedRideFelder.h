/*
 * Builds the expected field lists that FelderPruefen compares with a built TrackedRide, one list
 * per file and layout, each entry tied to a byte offset. The layout without add-ons is a 96-byte
 * head, the shared middle part, the track type reference at 288, the shared closing part and a
 * symbol tail. The add-on layout puts the same middle and closing parts at 16 and 212, between its
 * own first, second and third parts. The common lists are the car types and the lower-cased
 * sections; with add-ons, track type references follow them.
 */
#pragma once
// The TrackedRide of the ride in BahnTestdaten.h (ReicheBahn) as the documented field tables give it, for the
// picture tests and for the check of the built pair.
#include <vector>

#include "BahnStrukturbildPruefung.h"

namespace bahntest {

// Speeds of the ride times 0.277778, each product rounded to float once.
inline constexpr float InAus = 2.222224f;        // 8
inline constexpr float Eins = 0.277778f;         // 1
inline constexpr float Fuenfundzwanzig = 6.94445f;  // 25
inline constexpr float Vier = 1.111112f;         // 4
inline constexpr float Zehntel = 0.0277778f;     // 0.1
inline constexpr float Anderthalb = 0.416667f;   // 1.5
// 180 × 0.277778 = 50.00004: the tables expect this product exactly, not 50.
inline constexpr float Hundertachtzig = 50.00004f;  // 180
inline constexpr float Zwanzig = 5.55556f;       // 20
inline constexpr float Fuenf = 1.38889f;         // 5

// The fields from the special car type A to the construction cost per height step; `o` is where they start
// (96 without add-ons, 16 in the first part of the other layout).
inline std::vector<Feld> Mittelteil(std::uint32_t o, std::int32_t blockFlag) {
  // Offsets run from o to o + 188, 192 bytes in all, so from 96 the part ends at 288 and from 16
  // at 208. blockFlag lands at o + 64 (160 or 80); the add-on layout passes 257, the flag plus
  // 256. The 333333 at o + 180 is four thirds of the closing part's 250000, rounded down.
  return {T(o + 0, "SpecialCarA"), F(o + 4, 0.25f), F(o + 8, 0.75f), F(o + 12, 2.5f), F(o + 16, 3.5f), N(o + 20),
          F(o + 24, 4.0f), F(o + 28, -8.0f), F(o + 32, 1.0f), F(o + 36, 0.5f), T(o + 40, "standard"), I(o + 44, 11),
          I(o + 48, 1), N(o + 52), I(o + 56, 2), I(o + 60, 13), I(o + 64, blockFlag), F(o + 68, InAus),
          F(o + 72, 10000.0f), F(o + 76, Zwanzig), F(o + 80, 50000.0f), F(o + 84, Vier), F(o + 88, 30000.0f),
          F(o + 92, 4.0f), F(o + 96, 5000.0f), F(o + 100, 4.0f), F(o + 104, 10000.0f), F(o + 108, Fuenf),
          F(o + 112, Eins), F(o + 116, Fuenfundzwanzig), F(o + 120, Zehntel), F(o + 124, 1.25f), W(o + 128, 8000),
          W(o + 132, 2000), W(o + 136, 2000), W(o + 140, 4000), W(o + 144, 1000), I(o + 148, 1100), I(o + 152, 300),
          I(o + 156, 1000), I(o + 160, 5), F(o + 164, 0.5f), F(o + 168, 0.01f), I(o + 172, 1), N(o + 176),
          W(o + 180, 333333), W(o + 184, 1), I(o + 188, 1600)};
}

// From the special sections to the -1.0 after the clearance height; `o` is 292 or 212.
inline std::vector<Feld> Schlussteil(std::uint32_t o) {
  // 88 bytes: from 292 the part ends at 380, where the section symbols begin, and from 212 at 300,
  // where the add-on layout goes on. The 3 at o + 44 drops to 0 for a ride without sections.
  return {S(o + 0, "SpecBEnd:tks"), S(o + 4, "SpecBMid:tks"), N(o + 8), N(o + 12), I(o + 16, 1), I(o + 20, 0),
          I(o + 24, -1), F(o + 28, Eins), F(o + 32, Fuenfundzwanzig), F(o + 36, Zehntel), I(o + 40, 250000),
          I(o + 44, 3), Z(o + 48, 5, 12), F(o + 52, Anderthalb), F(o + 56, Hundertachtzig), F(o + 60, Zehntel),
          S(o + 64, "tracktrack:spl"), S(o + 68, "trackbigtrackbig:spl"), S(o + 72, "carcar:spl"),
          S(o + 76, "carswingcarswing:spl"), F(o + 80, 0.9f), F(o + 84, -1.0f)};
}

inline void Anhaengen(std::vector<Feld>& ziel, const std::vector<Feld>& teil) { ziel.insert(ziel.end(), teil.begin(), teil.end()); }

// The head ends at 92, so the middle part starts at 96. The entries at 44 and 84 name 392 and 380,
// where the peep-path and section symbols begin, and offset 0 holds the category, 7 here.
inline std::vector<Feld> FelderOhneAddOns() {
  std::vector<Feld> felder{I(0, 7), G(4, "Looping Ride"), G(8, "A ride"), S(12, "StyleIcon:gsi"), I(16, 21),
                           I(20, 22), N(24), N(28), I(32, 4960), S(36, "Loop1:spl"), I(40, 2), Z(44, 9, 392),
                           I(48, 146), I(52, 123), W(56, 200), W(60, 1), Z(64, 5, 36), I(68, 2), I(72, 9),
                           I(76, 100), I(80, 3), Z(84, 9, 380), I(88, 3), Z(92, 5, 0)};
  Anhaengen(felder, Mittelteil(96, 1));
  felder.push_back(T(288, "../../TrackedRides/TrackQBV_Wood/TrackQBV_Wood"));
  Anhaengen(felder, Schlussteil(292));
  Anhaengen(felder, {S(380, "Stationmiddle:tks"), S(384, "Straight:tks"), S(388, "STRAIGHT:tks"),
                     S(392, "PeepA:spl"), S(396, "PeepB:spl")});
  return felder;
}

// 36 bytes: three car types, then each section in lower case with 1000 after it, so Straight and
// STRAIGHT both become straight; the rating record starts at 36.
inline std::vector<Feld> ListenOhneAddOns() {
  return {T(0, "JuniorLadybird"), T(4, "WildMouse"), T(8, "LIMCoaster"), T(12, "stationmiddle"),
          W(16, 1000),            T(20, "straight"),  W(24, 1000),        T(28, "straight"),
          W(32, 1000)};
}

// First part 0–12, middle part at 16, a zero at 208, closing part at 212, further fields 300–440,
// section symbols at 444, second part at 456, third part at 524, peep-path symbols at 592. The
// entries at 4, 300, 480 and 568 name 444, 456, 524 and 592. The third part repeats the other
// layout's head, with category 775 = 7 + 768.
inline std::vector<Feld> FelderMitAddOns() {
  // First part (A).
  std::vector<Feld> felder{I(0, -1), Z(4, 9, 444), I(8, 3), Z(12, 5, 0)};
  Anhaengen(felder, Mittelteil(16, 257));
  felder.push_back(N(208));
  Anhaengen(felder, Schlussteil(212));
  Anhaengen(felder, {Z(300, 9, 456), I(304, 3), N(308), N(312), N(316), N(320), F(324, 0.001f), N(328), N(332),
                     N(336), N(340), N(344), I(348, -1), F(352, 1.0f), F(356, 1.0f), I(360, 3), Z(364, 5, 36),
                     F(368, -1.0f), F(372, -1.0f), I(376, 1), I(380, -1), N(384), I(388, 1), F(392, 1.9f),
                     F(396, 200.0f), F(400, 3000.0f), F(404, 4.0f), N(408), N(412), I(416, 1), I(420, 0), I(424, 1),
                     W(428, 1), I(432, 4), I(436, 1), T(440, "JuniorLadybird")});
  // Section symbols, then the second part at 456 and the third at 524, then the peep-path symbols at 592.
  Anhaengen(felder, {S(444, "Stationmiddle:tks"), S(448, "Straight:tks"), S(452, "STRAIGHT:tks")});
  Anhaengen(felder, {I(456, -1), W(460, 1), Z(464, 5, 48), I(468, 2), I(472, 9), I(476, 100), Z(480, 9, 524),
                     W(484, 200), N(488), N(492), W(496, 3), W(500, 3), I(504, -2), I(508, -2), I(512, -2),
                     W(516, 1), W(520, 1)});
  Anhaengen(felder, {I(524, 775), G(528, "Looping Ride"), G(532, "A ride"), S(536, "StyleIcon:gsi"), I(540, 21),
                     I(544, 22), N(548), N(552), I(556, 4960), S(560, "Loop1:spl"), I(564, 2), Z(568, 9, 592),
                     I(572, 146), I(576, 123), N(580), N(584), N(588)});
  Anhaengen(felder, {S(592, "PeepA:spl"), S(596, "PeepB:spl")});
  return felder;
}

// The ride's track type, then its extra types, at 36, 40 and 44, which brings the lists to 48
// bytes, where the rating record begins.
inline std::vector<Feld> ListenMitAddOns() {
  std::vector<Feld> felder = ListenOhneAddOns();
  Anhaengen(felder, {T(36, "../../TrackedRides/TrackQBV_Wood/TrackQBV_Wood"), T(40, "../../coasters/Track8/Track8"),
                     T(44, "../../TrackedRides/TrackBasedAB/TrackBasedAB")});
  return felder;
}

}  // namespace bahntest
