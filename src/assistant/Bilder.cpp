/*
 * Draws the tool bar's pictures in code instead of loading them. Each picture function makes a
 * fresh Leinwand, a 24 x 24 canvas that starts with every pixel 0, draws filled and framed
 * rectangles, lines and single points on it, and returns its picture. ToolBarBilder puts the
 * pictures into an image list in a fixed order, because the tool bar picks them by position.
 */
#include "assistant/Bilder.h"

#include <cstdint>
#include <algorithm>
#include <cstdlib>

namespace assistant {

namespace {

constexpr int Seite = 24;

struct Leinwand {
  // Pixels are stored row by row: pixel (x, y) is at index y * 24 + x.
  plattform::Bild bild{Seite, Seite, std::vector<std::uint32_t>(Seite * Seite, 0)};
  void Punkt(int x, int y, std::uint32_t farbe) {
    // Points outside the canvas are dropped, so a shape may reach past the edge and is simply cut
    // off there.
    if (x >= 0 && x < Seite && y >= 0 && y < Seite) bild.Pixel[static_cast<std::size_t>(y * Seite + x)] = farbe;
  }
  void Rechteck(int x0, int y0, int x1, int y1, std::uint32_t fuellung, std::uint32_t rand) {
    for (int y = y0; y <= y1; ++y) {
      // Only the outermost row and column on each side take the frame colour, so every rectangle
      // has a one-pixel frame.
      for (int x = x0; x <= x1; ++x) Punkt(x, y, (x == x0 || x == x1 || y == y0 || y == y1) ? rand : fuellung);
    }
  }
  void Linie(int x0, int y0, int x1, int y1, std::uint32_t farbe) {
    // The larger of the two distances sets the step count, so the line has no gaps. For Linie(3,
    // 13, 8, 3) there are 10 steps; at step 5 the point is x = 3 + 5 * 5 / 10 = 5 and y = 13 - 10
    // * 5 / 10 = 8. A line of zero length draws one point.
    const int schritte = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= schritte; ++i) {
      Punkt(x0 + (x1 - x0) * i / (schritte == 0 ? 1 : schritte), y0 + (y1 - y0) * i / (schritte == 0 ? 1 : schritte),
            farbe);
    }
  }
};

constexpr std::uint32_t Schwarz = 0xFF202020, Weiss = 0xFFFFFFFF, Blau = 0xFF2050C0, Gelb = 0xFFF0C040,
                        Rot = 0xFFD02020, Grau = 0xFF909090, Gruen = 0xFF30A040;

plattform::Bild Erstellen() {  // a box with a coaster hill: the built ride
  Leinwand l;
  l.Rechteck(2, 14, 21, 21, Gelb, Schwarz);
  l.Linie(3, 13, 8, 3, Blau);
  l.Linie(8, 3, 13, 13, Blau);
  l.Linie(13, 13, 17, 7, Blau);
  l.Linie(17, 7, 21, 13, Blau);
  return l.bild;
}

plattform::Bild Neu() {  // a blank page with a folded corner
  Leinwand l;
  l.Rechteck(5, 2, 18, 21, Weiss, Schwarz);
  l.Linie(14, 2, 18, 6, Schwarz);
  l.Linie(14, 2, 14, 6, Schwarz);
  l.Linie(14, 6, 18, 6, Schwarz);
  l.Punkt(20, 2, Gelb);
  l.Linie(19, 3, 21, 3, Gelb);
  return l.bild;
}

plattform::Bild Speichern() {  // a disk
  Leinwand l;
  l.Rechteck(3, 3, 20, 20, Blau, Schwarz);
  l.Rechteck(7, 3, 16, 9, Weiss, Schwarz);
  l.Rechteck(6, 13, 17, 20, Grau, Schwarz);
  return l.bild;
}

plattform::Bild Oeffnen() {  // an open folder
  Leinwand l;
  l.Rechteck(2, 6, 10, 9, Gelb, Schwarz);
  l.Rechteck(2, 9, 19, 20, Gelb, Schwarz);
  l.Linie(6, 13, 22, 13, Schwarz);
  l.Linie(6, 13, 2, 20, Schwarz);
  l.Linie(22, 13, 19, 20, Schwarz);
  return l.bild;
}

plattform::Bild Schliessen() {  // a red cross on a door
  Leinwand l;
  l.Rechteck(6, 2, 17, 21, Grau, Schwarz);
  for (int d = -1; d <= 1; ++d) {
    l.Linie(3 + d, 5, 20 + d, 20, Rot);
    l.Linie(20 + d, 5, 3 + d, 20, Rot);
  }
  return l.bild;
}

plattform::Bild Haken() {  // a green tick (spare image)
  Leinwand l;
  for (int d = 0; d <= 1; ++d) {
    l.Linie(4, 12 + d, 9, 18 + d, Gruen);
    l.Linie(9, 18 + d, 20, 5 + d, Gruen);
  }
  return l.bild;
}

}  // namespace

plattform::ImageList ToolBarBilder() {
  plattform::ImageList liste;
  liste.Width = Seite;
  liste.Height = Seite;
  // Slots 3, 4, 6 and 7 are filled with the tick so that build, new, save, open and close stay at
  // 0, 1, 2, 5 and 8.
  liste.Bilder = {Erstellen(), Neu(), Speichern(), Haken(), Haken(), Oeffnen(), Haken(), Haken(), Schliessen()};
  return liste;
}

}  // namespace assistant
