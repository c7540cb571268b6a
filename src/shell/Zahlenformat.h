#pragma once
// The writers' number formatters. Both always write '.' as the decimal point, whatever the locale, and a fixed
// number of decimals, so that a written file reads back with the collectors' decimal syntax.
#include <cstdint>
#include <string>

namespace shell {

// Costs held as whole hundredths: the whole part, '.', exactly two digits ("16.00", "0.05"); a negative
// count is written with a leading '-' ("-0.05").
std::string KostenToString(std::int32_t kosten);

// A decimal with exactly three digits after the point, never rounded up: the digits of a value are cut after
// the third decimal. A value that is the reading of a three-decimal text, or the double nearest to such a
// text (a default constant such as 0.3), is written as that text, so a file read and written again keeps
// its values. A negative value gets a leading '-' (also "-0.000"); a negative zero gets none.
std::string FloatToString(double wert);

}  // namespace shell
