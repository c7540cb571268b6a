#pragma once
// Writes 64x64 bitmaps with an 8-bit palette (5174 bytes) byte by byte from the bitmap format, for the icon
// tests: file header, 40-byte info header, 256 palette entries (blue, green, red, 0), 64 rows of indices.
#include <array>
#include <cstdint>
#include <string>

namespace testhilfe {

struct BmpFarbe {
  std::uint8_t r = 0, g = 0, b = 0;
};

struct BmpTestbild {
  std::array<BmpFarbe, 256> Palette{};
  // Palette index of picture pixel (x, y), index y * 64 + x, y = 0 the bottom row of the picture.
  std::array<std::uint8_t, 64 * 64> Indizes{};
  // Height field 64 stores the bottom row first; -64 stores the top row first.
  std::int32_t Hoehe = 64;
  char Kennung[2] = {'B', 'M'};
  std::uint32_t Bildgroesse = 4096;  // the image size field at offset 34

  std::string Bytes() const;
};

}  // namespace testhilfe
