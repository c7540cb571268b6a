// The scenery helper's number conversions under a given decimal separator.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tools/HelferZahlen.h"

namespace {

// TextZuZahl takes only the separator it is given: "1,5" parses under ',' but not under '.', and
// "1.5" the other way round. Outer spaces, a sign and an exponent are accepted, and one side of
// the separator may be empty ("5.", ".5"). An empty text, a lone separator or sign, a second
// separator, an exponent without digits, trailing letters, an inner space and "inf" all give no
// value.
TEST(HelferZahlen, TextZuZahl) {
  struct Fall {
    const char* text;
    char trenner;
    std::optional<long double> wert;
  };
  const Fall faelle[] = {
      {"1.5", '.', 1.5L},     {"1,5", ',', 1.5L},      {"1,5", '.', std::nullopt}, {"1.5", ',', std::nullopt},
      {"-0.25", '.', -0.25L}, {" +2.5E1 ", '.', 25.0L}, {"5.", '.', 5.0L},          {".5", '.', 0.5L},
      {"1e-3", '.', 0.001L},  {"", '.', std::nullopt},  {".", '.', std::nullopt},   {"1.2.3", '.', std::nullopt},
      {"1e", '.', std::nullopt}, {"abc", '.', std::nullopt}, {"1x", '.', std::nullopt}, {"-", '.', std::nullopt},
      {"1 2", '.', std::nullopt}, {"inf", '.', std::nullopt},
  };
  for (const Fall& fall : faelle) EXPECT_EQ(tools::TextZuZahl(fall.text, fall.trenner), fall.wert) << fall.text;
}

// ZahlZuText writes up to 15 significant digits with no exponent and no trailing zeros: the float
// 0.7 widened to double prints as 0.699999988079071, and 123456789012345678 is rounded to 15
// digits and then padded with zeros.
TEST(HelferZahlen, ZahlZuTextMitFuenfzehnStellen) {
  struct Fall {
    double wert;
    char trenner;
    const char* text;
  };
  const Fall faelle[] = {
      {1.5, '.', "1.5"},
      {1.5, ',', "1,5"},
      {2.0, '.', "2"},
      {0.0, '.', "0"},
      {-0.25, ',', "-0,25"},
      {static_cast<double>(0.7f), '.', "0.699999988079071"},
      {static_cast<double>(1.1f), '.', "1.10000002384186"},
      {0.1, '.', "0.1"},
      {123456789012345678.0, '.', "123456789012346000"},  // written out in full, no exponent
      {0.0000015, '.', "0.0000015"},
      {0.99999999999999999, '.', "1"},
  };
  for (const Fall& fall : faelle) EXPECT_EQ(tools::ZahlZuText(fall.wert, fall.trenner), fall.text) << fall.text;
}

// SzenerieZahlText writes a point whichever separator it gets, which the loop checks by passing
// both. Whole values keep the point ("2."). 1.5f gives "1.5", but 1.1f, stored slightly above 1.1,
// gives "1.100000", and 1e-6f rounds to "0.000000".
TEST(HelferZahlen, SzenerieZahlTextHatPunktUndHoechstensSechsStellen) {
  struct Fall {
    float wert;
    const char* text;
  };
  const Fall faelle[] = {
      {0.7f, "0.699999"}, {1.1f, "1.100000"}, {1.5f, "1.5"},       {2.0f, "2."},
      {0.0f, "0."},       {-0.25f, "-0.25"},  {1e-6f, "0.000000"}, {-123.456f, "-123.456001"},
      {1e20f, "100000002004088000000."},
  };
  for (const Fall& fall : faelle) {
    EXPECT_EQ(tools::SzenerieZahlText(fall.wert, '.'), fall.text) << fall.text;
    EXPECT_EQ(tools::SzenerieZahlText(fall.wert, ','), fall.text) << fall.text;
  }
}

}  // namespace
