#pragma once
// The locale-dependent conversions between text and number that the scenery-XML helper uses, as pure
// functions of the decimal separator (',' in German, '.' in English), which the application object holds.
#include <optional>
#include <string>
#include <string_view>

namespace tools {

// Text to number: optional blanks, an optional sign, digits with at most one `trenner` (at least one digit),
// an optional exponent ("E" or "e", optional sign, digits), optional blanks. nullopt for any other text and
// for a value beyond the range of the number type.
std::optional<long double> TextZuZahl(std::string_view text, char trenner);

// The text the platform's conversion error shows for a refused text.
std::string KeineZahlMeldung(std::string_view text);

// Number to text with 15 significant digits: the value rounded to 15 significant digits, trailing zeros
// dropped, no separator for a whole number, a leading '-' for a negative value (zero is "0"). Always plain
// digits: values whose general form would take an exponent (below 0.00001 or of more than 15 whole digits) are
// written out in full, so that every text is a plain decimal number.
std::string ZahlZuText(double wert, char trenner);

// A value of a scenery file's node: the text above with "." for its last separator ("." appended when there
// is none), cut after the sixth decimal: 0.7f gives "0.699999", 2 gives "2.", -0.25 gives "-0.25".
std::string SzenerieZahlText(float wert, char trenner);

}  // namespace tools
