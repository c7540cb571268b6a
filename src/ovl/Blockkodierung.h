#pragma once
// The colour-block encoder of the ride icon: turns 4x4 pixels into one S3TC colour block (two RGB565 end
// colours, the larger first, and sixteen 2-bit indices, one byte per pixel row, x = 0 in the lowest bits).
#include <array>
#include <cstdint>

namespace ovl {

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  bool operator==(const Rgb&) const = default;
};

// The 16 pixels of a block, row by row from the block's first row, x ascending within a row.
using Pixelblock = std::array<Rgb, 16>;

// The 8 bytes: first colour (uint16 LE), second colour (uint16 LE), four index bytes (first pixel row first).
using Farbblock = std::array<std::uint8_t, 8>;

// (R * 31 / 255) * 2048 + (G * 63 / 255) * 32 + B * 31 / 255, each quotient truncated.
std::uint16_t Rgb565(const Rgb& farbe);

Farbblock Blockkodierung(const Pixelblock& pixel);

}  // namespace ovl
