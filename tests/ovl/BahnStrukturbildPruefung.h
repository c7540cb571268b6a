/*
 * Tests build a vector of Feld with the makers W, I, N, F, Z, T, G and S, then hand it to
 * FelderPruefen along with a Strukturbild. A plain field must have no action and must hold the
 * expected word. A primitive field needs an action of the matching kind, and its own data word
 * must still be 0. Afterwards every action in the picture except Abbruch must sit at a listed
 * offset. Symbole gives the symbol actions' texts in action order.
 */
#pragma once
// Checks a structure picture against a field table written from the documented layout: every field's plain
// value, or the primitive it needs (pointer target, text, guitxt text, symbol name), and no primitive beyond
// the table.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ovl/BahnStrukturbild.h"

namespace bahntest {

// Which members are compared depends on art: wert for Wert, f for Gleitend, slot and ziel for
// Zeiger, and text for Text, GuiText and Symbol.
struct Feld {
  enum class Art { Wert, Gleitend, Zeiger, Text, GuiText, Symbol };
  std::uint32_t offset;
  Art art;
  std::uint32_t wert = 0;
  float f = 0.0f;
  int slot = 0;
  std::int32_t ziel = 0;
  std::string text;
};

inline Feld W(std::uint32_t o, std::uint32_t v) { return {o, Feld::Art::Wert, v, 0.0f, 0, 0, {}}; }
// Stores the signed value's bits, so I(o, -1) expects 0xFFFFFFFF.
inline Feld I(std::uint32_t o, std::int32_t v) { return {o, Feld::Art::Wert, static_cast<std::uint32_t>(v), 0.0f, 0, 0, {}}; }
inline Feld N(std::uint32_t o) { return W(o, 0); }
inline Feld F(std::uint32_t o, float v) { return {o, Feld::Art::Gleitend, 0, v, 0, 0, {}}; }
inline Feld Z(std::uint32_t o, int slot, std::int32_t ziel) { return {o, Feld::Art::Zeiger, 0, 0.0f, slot, ziel, {}}; }
inline Feld T(std::uint32_t o, std::string t) { return {o, Feld::Art::Text, 0, 0.0f, 0, 0, std::move(t)}; }
inline Feld G(std::uint32_t o, std::string t) { return {o, Feld::Art::GuiText, 0, 0.0f, 0, 0, std::move(t)}; }
inline Feld S(std::uint32_t o, std::string t) { return {o, Feld::Art::Symbol, 0, 0.0f, 0, 0, std::move(t)}; }

// Offsets not in felder are not checked for their value; they are only checked for stray actions
// in the final loop.
inline void FelderPruefen(const ovl::Strukturbild& bild, const std::vector<Feld>& felder) {
  using A = ovl::Feldaktion::Art;
  std::set<std::uint32_t> mitAktion;
  for (const Feld& f : felder) {
    SCOPED_TRACE("offset " + std::to_string(f.offset));
    const ovl::Feldaktion* a = bild.AktionAn(f.offset);
    switch (f.art) {
      case Feld::Art::Wert:
        EXPECT_EQ(a, nullptr);
        EXPECT_EQ(bild.U32An(f.offset), f.wert);
        break;
      case Feld::Art::Gleitend:
        EXPECT_EQ(a, nullptr);
        // The float is compared by bit pattern, so 0.0f and -0.0f differ. The message prints both
        // sides as floats.
        EXPECT_EQ(bild.U32An(f.offset), std::bit_cast<std::uint32_t>(f.f)) << bild.F32An(f.offset) << " != " << f.f;
        break;
      case Feld::Art::Zeiger:
        // A missing action ends the whole check here, because ASSERT returns from FelderPruefen.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->art, A::Zeiger);
        EXPECT_EQ(a->zielSlot, f.slot);
        EXPECT_EQ(a->zielOffset, f.ziel);
        break;
      case Feld::Art::Text:
      case Feld::Art::GuiText:
      case Feld::Art::Symbol:
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->art, f.art == Feld::Art::Text ? A::Text : (f.art == Feld::Art::GuiText ? A::GuiText : A::Symbol));
        EXPECT_EQ(a->text, f.text);
        break;
    }
    // Every field that has an action is recorded, whatever kind the table expected, so the final
    // loop does not report it again.
    if (a) {
      mitAktion.insert(f.offset);
      EXPECT_EQ(bild.U32An(f.offset), 0u) << "a primitive's field is 0 until it is written";
    }
  }
  for (const ovl::Feldaktion& a : bild.Aktionen()) {
    // Abbruch actions never need a table entry.
    if (a.art == A::Abbruch) continue;
    EXPECT_TRUE(mitAktion.count(a.offset)) << "unexpected primitive at " << a.offset;
  }
}

inline std::vector<std::string> Symbole(const ovl::Strukturbild& bild) {
  std::vector<std::string> namen;
  for (const ovl::Feldaktion& a : bild.Aktionen())
    if (a.art == ovl::Feldaktion::Art::Symbol) namen.push_back(a.text);
  return namen;
}

}  // namespace bahntest
