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

// A count of thousandths as a three-decimal text.
std::string TausendstelText(std::uint64_t tausendstel) {
  std::string nachkomma = std::to_string(tausendstel % 1000);
  nachkomma.insert(0, 3 - nachkomma.size(), '0');
  return std::to_string(tausendstel / 1000) + "." + nachkomma;
}

// The double nearest to a three-decimal text: how a constant of the program holds it.
bool NaechsterDouble(const std::string& text, double betrag) {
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
  // A value below zero keeps its sign even when its first three decimals are zero ("-0.000"); a negative zero
  // counts as zero and gets none.
  std::string text = wert < 0.0 ? "-" : "";
  const double betrag = std::fabs(wert);
  if (std::isinf(betrag)) return text + "1" + std::string(309, '0') + ".000";

  const double ganz = std::trunc(betrag);
  // From 2^53 on every double is a whole number: its digits, exactly.
  if (ganz >= 9007199254740992.0) return text + GanzzahlText(ganz) + ".000";

  const double rest = betrag - ganz;  // exact
  // A double has 53 significant bits and 1000 needs 10, so the product is exact in the 64-bit significand.
  const std::uint64_t tausendstel = static_cast<std::uint64_t>(ganz) * 1000u +
                                    static_cast<std::uint64_t>(std::floor(static_cast<long double>(rest) * 1000.0L));

  // A value read from a text lies a little off the text's exact value, usually just below it, and more so where
  // the doubles grow coarse. The text written is the one that reads back as this very value: the cut digits
  // when they do, else the nearest text that does. So a file read and written again keeps its values, and
  // small values keep their very digits.
  static constexpr int Abstaende[] = {0, 1, -1, 2, -2, 3, -3, 4, -4};
  for (int abstand : Abstaende) {
    if (abstand < 0 && tausendstel < static_cast<std::uint64_t>(-abstand)) continue;
    const std::string kandidat = TausendstelText(tausendstel + static_cast<std::uint64_t>(std::int64_t{abstand}));
    if (DezimalwertLesen(kandidat).Wert == betrag) return text + kandidat;
  }
  // A constant of the program is the double nearest to its text, which may lie just below it.
  const std::string geschnitten = TausendstelText(tausendstel);
  const std::string naechster = TausendstelText(tausendstel + 1);
  if (NaechsterDouble(naechster, betrag) && !NaechsterDouble(geschnitten, betrag)) return text + naechster;
  return text + geschnitten;
}

}  // namespace shell
