/*
 * Turns a BmpTestbild into bitmap file bytes, little-endian field by field, then the palette and
 * the index rows in the order the height field asks for.
 */
#include "support/BmpTestbild.h"

namespace testhilfe {

namespace {
void U16(std::string& s, std::uint32_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void U32(std::string& s, std::uint32_t v) {
  U16(s, v & 0xFFFF);
  U16(s, v >> 16);
}
}  // namespace

std::string BmpTestbild::Bytes() const {
  std::string s;
  s.push_back(Kennung[0]);
  s.push_back(Kennung[1]);
  U32(s, 5174);  // file size
  U32(s, 0);     // reserved
  // The 14 file-header bytes, the 40-byte info header and 256 four-byte palette entries give 1078;
  // adding 64 x 64 index bytes gives 5174.
  U32(s, 1078);  // pixel data offset
  U32(s, 40);    // info header size
  U32(s, 64);    // width
  U32(s, static_cast<std::uint32_t>(Hoehe));
  U16(s, 1);     // planes
  U16(s, 8);     // bits per pixel
  U32(s, 0);     // no compression
  U32(s, Bildgroesse);
  U32(s, 2835);
  U32(s, 2835);
  U32(s, 256);
  U32(s, 0);
  for (const BmpFarbe& f : Palette) {
    s.push_back(static_cast<char>(f.b));
    s.push_back(static_cast<char>(f.g));
    s.push_back(static_cast<char>(f.r));
    s.push_back('\0');
  }
  for (int r = 0; r < 64; ++r) {
    // With height 64, output row 0 is picture row 0 (bottom first); with any other height, such as
    // -64, output row 0 is picture row 63, the top.
    const int y = Hoehe == 64 ? r : 63 - r;
    for (int x = 0; x < 64; ++x) s.push_back(static_cast<char>(Indizes[static_cast<std::size_t>(y * 64 + x)]));
  }
  return s;
}

}  // namespace testhilfe
