// The model recovery's texture bitmaps as a real bitmap reader (Qt's) sees them: frames whose side is not a
// multiple of 4 load with their size, palette and every pixel in place.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "tools/TexturExport.h"

namespace {

TEST(TexturBitmapQt, OddSidesLoadWithEveryPixelInPlace) {
  for (const std::uint32_t seite : {3u, 5u}) {
    SCOPED_TRACE(seite);
    std::string palette;
    for (int i = 0; i < 256; ++i) {
      palette += {static_cast<char>(i), static_cast<char>(255 - i), static_cast<char>(i / 2), '\0'};
    }
    std::string pixel;
    for (std::uint32_t i = 0; i < seite * seite; ++i) pixel.push_back(static_cast<char>(17 * i + 3));
    const std::string bmp = tools::TexturBitmap(seite, palette, pixel);

    const QImage bild =
        QImage::fromData(reinterpret_cast<const uchar*>(bmp.data()), static_cast<int>(bmp.size()), "BMP");
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.width(), static_cast<int>(seite));
    EXPECT_EQ(bild.height(), static_cast<int>(seite));
    EXPECT_EQ(bild.format(), QImage::Format_Indexed8);
    for (std::uint32_t y = 0; y < seite; ++y) {
      for (std::uint32_t x = 0; x < seite; ++x) {
        // The first stored row is the picture's bottom row.
        const auto index = static_cast<unsigned char>(pixel[(seite - 1 - y) * seite + x]);
        EXPECT_EQ(bild.pixelIndex(static_cast<int>(x), static_cast<int>(y)), index) << x << "," << y;
        // Palette entries are blue, green, red, 0.
        EXPECT_EQ(bild.pixel(static_cast<int>(x), static_cast<int>(y)),
                  qRgb(index / 2, 255 - index, index))
            << x << "," << y;
      }
    }
  }
}

}  // namespace
