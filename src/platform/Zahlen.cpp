/*
 * Conversions between text and number with the decimal separator passed in by the caller.
 * TextZuZahl checks the text by hand and rewrites it with '.' as the point, then leaves the value
 * to std::from_chars. StrToFloat and StrToInt throw Konvertierungsfehler with the messages built
 * here. ZahlZuText formats through "%.14e" and rebuilds the digits in plain form.
 */
#include "platform/Zahlen.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace plattform {

namespace {

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<long double> TextZuZahl(std::string_view text, char trenner) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negativ = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negativ = text[i] == '-';
    ++i;
  }
  // The digits are gathered with '.' as the point, so the conversion below does not depend on any locale.
  std::string normal;
  std::size_t ziffern = 0;
  while (i < n && IstZiffer(text[i])) {
    normal.push_back(text[i++]);
    ++ziffern;
  }
  if (i < n && text[i] == trenner) {
    ++i;
    normal.push_back('.');
    while (i < n && IstZiffer(text[i])) {
      normal.push_back(text[i++]);
      ++ziffern;
    }
  }
  // A lone separator or a bare sign has no digits and is refused.
  if (ziffern == 0) return std::nullopt;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    normal.push_back('e');
    if (i < n && (text[i] == '+' || text[i] == '-')) normal.push_back(text[i++]);
    std::size_t exponentZiffern = 0;
    while (i < n && IstZiffer(text[i])) {
      normal.push_back(text[i++]);
      ++exponentZiffern;
    }
    if (exponentZiffern == 0) return std::nullopt;
  }
  while (i < n && text[i] == ' ') ++i;
  // Anything left after the trailing blanks, such as a second separator, refuses the text.
  if (i != n) return std::nullopt;

  long double wert = 0.0L;
  const auto [ende, fehler] = std::from_chars(normal.data(), normal.data() + normal.size(), wert);
  // from_chars reports a value beyond long double as an error, which also gives nullopt.
  if (fehler != std::errc() || ende != normal.data() + normal.size()) return std::nullopt;
  return negativ ? -wert : wert;
}

std::string KeineZahlMeldung(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

std::string KeineGanzzahlMeldung(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid integer value";
}

std::string ZahlZuText(double wert, char trenner) {
  if (wert == 0.0 || !std::isfinite(wert)) return "0";
  // "d.dddddddddddddde+X": 15 significant digits, correctly rounded.
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.14e", std::fabs(wert));
  const std::string roh = puffer;
  const std::size_t e = roh.find('e');
  // The first digit and the fourteen digits after the point, skipping the point itself.
  std::string ziffern = roh.substr(0, 1) + roh.substr(2, e - 2);
  const int exponent = std::atoi(roh.c_str() + e + 1);
  while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();

  std::string text = wert < 0 ? "-" : "";
  // Example 1234.5: the digits "12345" with exponent 3 give ganz 4, so the text is "1234" plus
  // trenner plus "5".
  if (exponent >= 0) {
    const std::size_t ganz = static_cast<std::size_t>(exponent) + 1;
    if (ziffern.size() <= ganz) {
      text += ziffern + std::string(ganz - ziffern.size(), '0');
    } else {
      text += ziffern.substr(0, ganz);
      text.push_back(trenner);
      text += ziffern.substr(ganz);
    }
  } else {
    text += "0";
    text.push_back(trenner);
    // Example 0.00012: exponent -4 puts three zeros after the separator before "12", giving
    // "0,00012" with trenner ','.
    text += std::string(static_cast<std::size_t>(-exponent - 1), '0') + ziffern;
  }
  return text;
}

double StrToFloat(std::string_view text, char trenner) {
  const std::optional<long double> wert = TextZuZahl(text, trenner);
  // A value that long double holds but double cannot is refused here, not turned into infinity.
  if (!wert || std::fabs(*wert) > static_cast<long double>(std::numeric_limits<double>::max())) {
    throw Konvertierungsfehler(KeineZahlMeldung(text));
  }
  return static_cast<double>(*wert);
}

std::int32_t StrToInt(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negativ = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
  long long wert = 0;
  std::size_t ziffern = 0;
  bool zuGross = false;
  while (i < n && IstZiffer(text[i])) {
    wert = wert * 10 + (text[i++] - '0');
    // Clamping keeps wert from overflowing however many digits follow, and 2147483648 still passes
    // when negated to -2147483648.
    if (wert > 2147483648LL) {
      zuGross = true;
      wert = 2147483648LL;
    }
    ++ziffern;
  }
  while (i < n && text[i] == ' ') ++i;
  if (negativ) wert = -wert;
  // A positive 2147483648 fails the range check, and a clamped value such as "4294967295" fails
  // through zuGross.
  if (ziffern == 0 || i != n || zuGross || wert > std::numeric_limits<std::int32_t>::max()) {
    throw Konvertierungsfehler(KeineGanzzahlMeldung(text));
  }
  return static_cast<std::int32_t>(wert);
}

}  // namespace plattform
