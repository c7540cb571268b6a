#pragma once
// The locale-dependent conversions between text and number that the scenery-XML helper uses, as pure
// functions of the decimal separator (',' in German, '.' in English), which the application object holds.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Zahlen.h"

namespace tools {

// The platform's conversions, which the helper uses with the program's separator.
using plattform::KeineZahlMeldung;
using plattform::TextZuZahl;
using plattform::ZahlZuText;

// A value of a scenery file's node: the text above with "." for its last separator ("." appended when there
// is none), cut after the sixth decimal: 0.7f gives "0.699999", 2 gives "2.", -0.25 gives "-0.25".
std::string SzenerieZahlText(float wert, char trenner);

}  // namespace tools
