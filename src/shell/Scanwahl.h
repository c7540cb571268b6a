#pragma once
// Which path the scans over a loaded data file take.
#include <cstdint>

namespace shell {

// The line table's scan over a loaded text and the head search over its line heads go thirty-two bytes, or
// sixteen heads, at a time where the processor has AVX2, and otherwise eight bytes, or four heads, at a time; both
// give the same results. `Automatisch`, the default, lets the processor decide. `OhneAvx2` makes every scan take
// the path of processors without AVX2, so that tests reach that path on any machine; the program never sets it.
enum class Scanwahl : std::uint8_t { Automatisch, OhneAvx2 };
void ScanwahlSetzen(Scanwahl wahl);

}  // namespace shell
