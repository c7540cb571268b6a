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
// the third decimal. A value read from a three-decimal text is written as that text (for whole parts below
// 10^12; above, where several texts read as one value, as a text that reads back as the same value), and the
// double nearest to a three-decimal text (a constant such as 0.3) as that text, so a file read and written
// again keeps its values. A value with the sign bit set gets a leading '-', so "-0.000" and a negative zero
// read from a file are written "-0.000" again. Whole parts from 2^53 on are written as the exact digits of
// the double; the reader's stepwise sum may take such a text to a neighbouring double, so only there a
// value can move when a file is read and written again. An infinity is written as a number that reads back
// as infinity, a NaN as "0.000".
std::string FloatToString(double wert);

}  // namespace shell
