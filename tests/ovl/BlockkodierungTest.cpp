// Colour blocks worked out by hand from the encoder's rules (means, splits, end colours, RGB565, mixed colours,
// nearest index).
#include "ovl/Blockkodierung.h"

#include <gtest/gtest.h>

namespace {

using ovl::Blockkodierung;
using ovl::Farbblock;
using ovl::Pixelblock;
using ovl::Rgb;

// Every pixel row holds the same four pixels.
Pixelblock Zeilengleich(Rgb a, Rgb b, Rgb c, Rgb d) {
  Pixelblock block;
  for (int y = 0; y < 4; ++y) {
    block[4 * y + 0] = a;
    block[4 * y + 1] = b;
    block[4 * y + 2] = c;
    block[4 * y + 3] = d;
  }
  return block;
}

TEST(Blockkodierung, Rgb565TruncatesEachQuotient) {
  EXPECT_EQ(ovl::Rgb565({255, 255, 255}), 0xFFFF);
  EXPECT_EQ(ovl::Rgb565({0, 0, 0}), 0x0000);
  // 100*31/255 = 12, 150*63/255 = 37, 200*31/255 = 24.
  EXPECT_EQ(ovl::Rgb565({100, 150, 200}), 12 * 2048 + 37 * 32 + 24);
  EXPECT_EQ(ovl::Rgb565({8, 4, 8}), 0);  // every quotient truncates to 0
}

TEST(Blockkodierung, UniformBlockGetsBlackSecondColourAndIndexZero) {
  Pixelblock block;
  block.fill(Rgb{100, 150, 200});
  // Both ends are the colour itself; equal codes turn the second colour into black.
  const Farbblock erwartet{0xB8, 0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(Blockkodierung(block), erwartet);
}

TEST(Blockkodierung, EightBlackEightWhiteGivesWhiteFirstAndIndicesZeroAndOne) {
  const Rgb w{255, 255, 255}, s{0, 0, 0};
  Pixelblock block;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) block[4 * y + x] = ((x + y) % 2 == 0) ? w : s;
  // Row 0: white, black, white, black -> 0 | 1<<2 | 0<<4 | 1<<6 = 0x44; row 1 the other way: 0x11.
  const Farbblock erwartet{0xFF, 0xFF, 0x00, 0x00, 0x44, 0x11, 0x44, 0x11};
  EXPECT_EQ(Blockkodierung(block), erwartet);
}

TEST(Blockkodierung, PureBlueGoesThroughTheProjectionWithFloatClamps) {
  // Mean blue 120; groups 65 and 175, so base 65 and dir 110. The pixels' t run from -0.227 to 1.227 and are
  // clamped to the float values -0.1f and 1.1f: 65 - 110 * 0.100000001 = 53.9999998 -> 53 (not 54), and
  // 65 + 110 * 1.10000002 = 186.0000026 -> 186. Codes 53*31/255 = 6 and 186*31/255 = 22.
  // Mixed colours: 53/3 + 372/3 = 141 and 106/3 + 186/3 = 97.
  // Pixel 40 -> lo (1), 90 -> c3 (3), 150 -> c2 (2), 200 -> hi (0): 1 | 3<<2 | 2<<4 | 0<<6 = 0x2D.
  const Pixelblock block = Zeilengleich({0, 0, 40}, {0, 0, 90}, {0, 0, 150}, {0, 0, 200});
  const Farbblock erwartet{22, 0x00, 6, 0x00, 0x2D, 0x2D, 0x2D, 0x2D};
  EXPECT_EQ(Blockkodierung(block), erwartet);
}

TEST(Blockkodierung, ProjectionLeavesOutPointsOutsideTheColourCube) {
  // Eight pixels (100,150,0), seven (200,250,0), the last one (210,255,0). Mean (150,200,0); the red and the
  // green split give the same groups, low mean (100,150,0), high mean (201,250,0): base (100,150,0), dir
  // (101,100,0), so the projection. t: 0, 20100/20201 = 0.995, and 21610/20201 = 1.0697 for the last pixel,
  // whose point (208.04, 256.97, 0) lies outside the cube and is left out. tmax 0.995 is raised to 1:
  // hi = (201,250,0) -> 24*2048 + 61*32 = 0xC7A0, lo = base -> 12*2048 + 37*32 = 0x64A0. (With the last
  // pixel counted, hi would be (208,256,0) -> 0xCFE0.) Indices: the first eight pixels lo (1), the rest hi (0).
  Pixelblock block;
  for (int i = 0; i < 16; ++i) block[static_cast<std::size_t>(i)] = i < 8 ? Rgb{100, 150, 0} : Rgb{200, 250, 0};
  block[15] = Rgb{210, 255, 0};
  const Farbblock erwartet{0xA0, 0xC7, 0xA0, 0x64, 0x55, 0x55, 0x00, 0x00};
  EXPECT_EQ(Blockkodierung(block), erwartet);
}

TEST(Blockkodierung, PureRedTakesTheExtremePixels) {
  // Red split: groups 35 and 225, all green and blue splits empty on one side -> only red differs: the first
  // pixel with the lowest red (10,100,100) and with the highest red (250,100,100) are the ends.
  // hi = 30*2048 + 24*32 + 12 = 0xF30C, lo = 1*2048 + 24*32 + 12 = 0x0B0C.
  // c2 = (169, 99, 99), c3 = (89, 99, 99). Row 250,200,60,10 -> 0 | 2<<2 | 3<<4 | 1<<6 = 0x78.
  const Pixelblock block = Zeilengleich({250, 100, 100}, {200, 100, 100}, {60, 100, 100}, {10, 100, 100});
  const Farbblock erwartet{0x0C, 0xF3, 0x0C, 0x0B, 0x78, 0x78, 0x78, 0x78};
  EXPECT_EQ(Blockkodierung(block), erwartet);
}

TEST(Blockkodierung, PureGreenTakesTheExtremePixels) {
  // Green split: groups (5,20,0) and (5,220,0); red and blue splits have an empty low group -> distance 0.
  // Only green differs: min/max search. hi = 0*2048 + (220*63/255 = 54)*32 = 0x06C0, lo = (20*63/255 = 4)*32
  // = 0x0080. Row: hi, lo, hi, lo -> 0 | 1<<2 | 0<<4 | 1<<6 = 0x44.
  const Pixelblock block = Zeilengleich({5, 220, 0}, {5, 20, 0}, {5, 220, 0}, {5, 20, 0});
  const Farbblock erwartet{0xC0, 0x06, 0x80, 0x00, 0x44, 0x44, 0x44, 0x44};
  EXPECT_EQ(Blockkodierung(block), erwartet);
}

}  // namespace
