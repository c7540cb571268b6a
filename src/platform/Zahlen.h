#pragma once
// The platform's locale-dependent conversions between text and number. The decimal separator is no global:
// the application object holds it in one Zahlenformat, which the language set-up fills once at start-up
// (',' in German, '.' in English) and every window that converts reads.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plattform {

struct Zahlenformat {
  char Dezimaltrenner = ',';
};

// A text that the platform's conversion refuses; what() is the text the platform's error box shows.
class Konvertierungsfehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Text to number: optional blanks, an optional sign, digits with at most one `trenner` (at least one digit),
// an optional exponent ("E" or "e", optional sign, digits), optional blanks. nullopt for any other text and
// for a value beyond the range of the number type.
std::optional<long double> TextZuZahl(std::string_view text, char trenner);

// The text the platform's conversion error shows for a refused decimal text.
std::string KeineZahlMeldung(std::string_view text);
// The same for a refused integer text.
std::string KeineGanzzahlMeldung(std::string_view text);

// Number to text with 15 significant digits: the value rounded to 15 significant digits, trailing zeros
// dropped, no separator for a whole number, a leading '-' for a negative value (zero is "0"). Always plain
// digits: values whose general form would take an exponent (below 0.00001 or of more than 15 whole digits) are
// written out in full, so that every text is a plain decimal number.
std::string ZahlZuText(double wert, char trenner);

// StrToFloat: TextZuZahl stored as a double; throws Konvertierungsfehler for a refused text or a value beyond
// the double range.
double StrToFloat(std::string_view text, char trenner);

// StrToInt: optional blanks, an optional sign, at least one digit, optional blanks, within the 32-bit range;
// throws Konvertierungsfehler otherwise ("2,7" and "4294967295" are refused).
std::int32_t StrToInt(std::string_view text);

}  // namespace plattform
