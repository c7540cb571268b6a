#include "shell/Zahlenformat.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "shell/Sammler.h"

namespace shell {

namespace {

// The decimal digits of a whole, non-negative double of any size.
std::string GanzzahlText(double ganz) {
  if (ganz < 18446744073709551616.0) return std::to_string(static_cast<std::uint64_t>(ganz));
  // ganz = mantisse * 2^exponent with a 53-bit mantissa: double a decimal number in base 10^9 limbs.
  int exponent = 0;
  const double bruch = std::frexp(ganz, &exponent);
  std::uint64_t mantisse = static_cast<std::uint64_t>(std::ldexp(bruch, 53));
  exponent -= 53;
  std::vector<std::uint32_t> glieder;  // least significant first
  while (mantisse > 0) {
    glieder.push_back(static_cast<std::uint32_t>(mantisse % 1000000000u));
    mantisse /= 1000000000u;
  }
  for (int i = 0; i < exponent; ++i) {
    std::uint32_t uebertrag = 0;
    for (std::uint32_t& glied : glieder) {
      const std::uint64_t neu = static_cast<std::uint64_t>(glied) * 2u + uebertrag;
      glied = static_cast<std::uint32_t>(neu % 1000000000u);
      uebertrag = static_cast<std::uint32_t>(neu / 1000000000u);
    }
    if (uebertrag != 0) glieder.push_back(uebertrag);
  }
  std::string text = std::to_string(glieder.back());
  for (std::size_t i = glieder.size() - 1; i > 0; --i) {
    const std::string glied = std::to_string(glieder[i - 1]);
    text.append(9 - glied.size(), '0');
    text += glied;
  }
  return text;
}

// A decimal digit string plus one.
std::string PlusEins(std::string ziffern) {
  for (std::size_t i = ziffern.size(); i > 0; --i) {
    if (ziffern[i - 1] != '9') {
      ++ziffern[i - 1];
      return ziffern;
    }
    ziffern[i - 1] = '0';
  }
  return "1" + ziffern;
}

std::string DreiStellen(int tausendstel) {
  const char stellen[] = {static_cast<char>('0' + tausendstel / 100), static_cast<char>('0' + tausendstel / 10 % 10),
                          static_cast<char>('0' + tausendstel % 10)};
  return std::string(stellen, 3);
}

// Whether `betrag` is what a three-decimal text stands for in this program: the value the collectors read
// from it, or the double nearest to it (how a constant of the program is held).
bool SteheFuer(const std::string& text, double betrag) {
  if (DezimalwertLesen(text).Wert == betrag) return true;
  double naechster = 0.0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), naechster);
  return fehler == std::errc() && ende == text.data() + text.size() && naechster == betrag;
}

}  // namespace

std::string KostenToString(std::int32_t kosten) {
  const bool negativ = kosten < 0;
  const std::uint64_t betrag =
      negativ ? static_cast<std::uint64_t>(-static_cast<std::int64_t>(kosten)) : static_cast<std::uint64_t>(kosten);
  const int hundertstel = static_cast<int>(betrag % 100);
  std::string text = negativ ? "-" : "";
  text += std::to_string(betrag / 100);
  text += '.';
  text += static_cast<char>('0' + hundertstel / 10);
  text += static_cast<char>('0' + hundertstel % 10);
  return text;
}

std::string FloatToString(double wert) {
  // Values no file can hold as a number: no number at all is written as zero; an infinity as the smallest
  // whole number that reads back as infinity.
  if (std::isnan(wert)) return "0.000";
  std::string text = wert < 0.0 ? "-" : "";
  const double betrag = std::fabs(wert);
  if (std::isinf(betrag)) return text + "1" + std::string(309, '0') + ".000";

  const double ganz = std::trunc(betrag);
  const double rest = betrag - ganz;  // exact
  // A double has 53 significant bits and 1000 needs 10, so the product is exact in the 64-bit significand.
  const int tausendstel = static_cast<int>(std::floor(static_cast<long double>(rest) * 1000.0L));
  const std::string ganzText = GanzzahlText(ganz);
  const std::string geschnitten = ganzText + "." + DreiStellen(tausendstel);

  // A value that stands for the next three-decimal text lies just below it; it gets that text's digits,
  // unless the cut digits stand for the value as well (large values where doubles are coarser than 0.001).
  const std::string naechster =
      tausendstel == 999 ? PlusEins(ganzText) + ".000" : ganzText + "." + DreiStellen(tausendstel + 1);
  if (SteheFuer(naechster, betrag) && !SteheFuer(geschnitten, betrag)) return text + naechster;
  return text + geschnitten;
}

}  // namespace shell
