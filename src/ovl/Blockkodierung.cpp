/*
 * Encodes a block of 16 RGB pixels into a colour block: two RGB565 end colours followed by four
 * bytes of 2-bit palette indices, one byte per row. To find the ends, the pixels are split at the
 * mean colour along each component in turn. The split whose two group means lie furthest apart
 * defines a line from the low mean to the high mean. The ends are then found along that line by a
 * min/max search or by projection. The palette holds the two ends and two blends at one and two
 * thirds, and each pixel takes the nearest palette entry.
 */
#include "ovl/Blockkodierung.h"

#include <utility>

namespace ovl {

namespace {

// Integer division truncates: a component sum of 100 over 16 pixels gives 6.
Rgb Mittel(const Rgb& summe, int anzahl) { return {summe.r / anzahl, summe.g / anzahl, summe.b / anzahl}; }

int Komponente(const Rgb& farbe, int k) { return k == 0 ? farbe.r : (k == 1 ? farbe.g : farbe.b); }

long long Abstand2(const Rgb& a, const Rgb& b) {
  const long long dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

struct Teilung {
  Rgb tief;
  Rgb hoch;
};

// Splits the pixels by component k at the mean colour's value; an empty group takes the mean colour.
Teilung Teilen(const Pixelblock& pixel, const Rgb& mittel, int k) {
  Rgb summeTief, summeHoch;
  int anzahlTief = 0, anzahlHoch = 0;
  for (const Rgb& p : pixel) {
    // A value equal to the mean's goes to the high group. The truncated mean never exceeds the
    // largest value, so the high group always gets a pixel, while the low group stays empty when
    // every pixel has the same value in that component.
    Rgb& summe = Komponente(p, k) < Komponente(mittel, k) ? summeTief : summeHoch;
    int& anzahl = Komponente(p, k) < Komponente(mittel, k) ? anzahlTief : anzahlHoch;
    summe.r += p.r;
    summe.g += p.g;
    summe.b += p.b;
    ++anzahl;
  }
  return {anzahlTief ? Mittel(summeTief, anzahlTief) : mittel, anzahlHoch ? Mittel(summeHoch, anzahlHoch) : mittel};
}

// The end colours along one component: the first pixel with the lowest and the first with the highest value.
void MinMaxSuche(const Pixelblock& pixel, int k, Rgb& tief, Rgb& hoch) {
  for (const Rgb& p : pixel) {
    if (Komponente(p, k) < Komponente(tief, k)) tief = p;
    if (Komponente(p, k) > Komponente(hoch, k)) hoch = p;
  }
}

bool ImFarbraum(long double wert) { return wert >= 0.0L && wert <= 255.0L; }

// base + t * dir per component in extended precision from the float t, truncated toward zero.
Rgb Punkt(const Rgb& basis, const Rgb& richtung, float t) {
  const long double lt = t;
  return {static_cast<int>(basis.r + lt * richtung.r), static_cast<int>(basis.g + lt * richtung.g),
          static_cast<int>(basis.b + lt * richtung.b)};
}

// The end colours along the line through base in direction dir: the pixels' projections that stay inside the
// colour cube widen [0, 1] at most to [-0.1, 1.1].
void Projektion(const Pixelblock& pixel, const Rgb& basis, const Rgb& richtung, Rgb& tief, Rgb& hoch) {
  const long long nenner = static_cast<long long>(richtung.r) * richtung.r +
                           static_cast<long long>(richtung.g) * richtung.g +
                           static_cast<long long>(richtung.b) * richtung.b;
  float tmin = 0.0f, tmax = 0.0f;
  for (const Rgb& p : pixel) {
    const long long zaehler = static_cast<long long>(richtung.r) * (p.r - basis.r) +
                              static_cast<long long>(richtung.g) * (p.g - basis.g) +
                              static_cast<long long>(richtung.b) * (p.b - basis.b);
    // Rounding the ratio to float before the cube test means the ends are computed from the same t
    // values that were tested.
    const float t = static_cast<float>(static_cast<long double>(zaehler) / static_cast<long double>(nenner));
    const long double lt = t;
    if (ImFarbraum(basis.r + lt * richtung.r) && ImFarbraum(basis.g + lt * richtung.g) &&
        ImFarbraum(basis.b + lt * richtung.b)) {
      if (t < tmin) tmin = t;
      if (t > tmax) tmax = t;
    }
  }
  if (tmax < 1.0f) tmax = 1.0f;
  if (tmin < -0.1f) tmin = -0.1f;
  if (tmax > 1.1f) tmax = 1.1f;
  tief = Punkt(basis, richtung, tmin);
  hoch = Punkt(basis, richtung, tmax);
}

}  // namespace

// Red goes in bits 11 to 15, green in bits 5 to 10 and blue in bits 0 to 4, each scaled with
// truncation: 255 maps to 31, 63 and 31, so white gives 0xFFFF, and a red of 128 gives 128*31/255
// = 15.
std::uint16_t Rgb565(const Rgb& farbe) {
  return static_cast<std::uint16_t>((farbe.r * 31 / 255) * 2048 + (farbe.g * 63 / 255) * 32 + farbe.b * 31 / 255);
}

Farbblock Blockkodierung(const Pixelblock& pixel) {
  Rgb summe;
  for (const Rgb& p : pixel) {
    summe.r += p.r;
    summe.g += p.g;
    summe.b += p.b;
  }
  // The divisor is fixed at 16, matching the 16 pixels the index loop reads.
  const Rgb mittel = Mittel(summe, 16);

  // The split whose two group means lie furthest apart; red before green before blue on equal distances.
  Teilung beste = Teilen(pixel, mittel, 0);
  long long besterAbstand = Abstand2(beste.hoch, beste.tief);
  for (int k = 1; k < 3; ++k) {
    const Teilung teilung = Teilen(pixel, mittel, k);
    const long long abstand = Abstand2(teilung.hoch, teilung.tief);
    if (abstand > besterAbstand) {
      beste = teilung;
      besterAbstand = abstand;
    }
  }
  // On this line, t = 0 is the low group's mean and t = 1 is the high group's mean.
  const Rgb basis = beste.tief;
  const Rgb richtung{beste.hoch.r - beste.tief.r, beste.hoch.g - beste.tief.g, beste.hoch.b - beste.tief.b};

  Rgb tief = basis, hoch = basis;
  // A direction along red alone or along green alone uses a direct min/max search on that
  // component. Any other direction, blue alone included, goes through the projection.
  if (richtung == Rgb{}) {
    // One colour: both ends are the base.
  } else if (richtung.g == 0 && richtung.b == 0) {
    MinMaxSuche(pixel, 0, tief, hoch);
  } else if (richtung.r == 0 && richtung.b == 0) {
    MinMaxSuche(pixel, 1, tief, hoch);
  } else {
    Projektion(pixel, basis, richtung, tief, hoch);
  }

  std::uint16_t codeHoch = Rgb565(hoch), codeTief = Rgb565(tief);
  // The colours are swapped together with their codes, so each palette entry stays matched to its
  // code, with the larger code first.
  if (codeHoch < codeTief) {
    std::swap(codeHoch, codeTief);
    std::swap(hoch, tief);
  }
  // Equal codes, as when the whole block has one colour, make the low end black with code 0. The
  // palette is then that colour, black, and the two blends between them.
  if (codeHoch == codeTief) {
    codeTief = 0;
    tief = Rgb{};
  }
  // Integer thirds, each term truncated: with a high end of 255 and a low end of 0, mischung2 is
  // 0+170 = 170 and mischung3 is 0+85 = 85.
  const Rgb mischung2{tief.r / 3 + (2 * hoch.r) / 3, tief.g / 3 + (2 * hoch.g) / 3, tief.b / 3 + (2 * hoch.b) / 3};
  const Rgb mischung3{(2 * tief.r) / 3 + hoch.r / 3, (2 * tief.g) / 3 + hoch.g / 3, (2 * tief.b) / 3 + hoch.b / 3};
  const Rgb palette[4] = {hoch, tief, mischung2, mischung3};

  Farbblock block{};
  block[0] = static_cast<std::uint8_t>(codeHoch & 0xFF);
  block[1] = static_cast<std::uint8_t>(codeHoch >> 8);
  block[2] = static_cast<std::uint8_t>(codeTief & 0xFF);
  block[3] = static_cast<std::uint8_t>(codeTief >> 8);
  // The pixel at x = 0 takes the lowest two bits of its row's byte: indices 1, 0, 2, 3 give 1 + 0
  // + 32 + 192 = 225. On equal distances the lower palette index wins, because only a strictly
  // nearer entry replaces it.
  for (int y = 0; y < 4; ++y) {
    std::uint8_t zeile = 0;
    for (int x = 0; x < 4; ++x) {
      const Rgb& p = pixel[static_cast<std::size_t>(4 * y + x)];
      int index = 0;
      long long naechster = Abstand2(p, palette[0]);
      for (int i = 1; i < 4; ++i) {
        const long long abstand = Abstand2(p, palette[i]);
        if (abstand < naechster) {
          naechster = abstand;
          index = i;
        }
      }
      zeile = static_cast<std::uint8_t>(zeile | (index << (2 * x)));
    }
    block[static_cast<std::size_t>(4 + y)] = zeile;
  }
  return block;
}

}  // namespace ovl
