#include "platform/Codec.h"

#include <algorithm>
#include <array>

namespace plattform {

namespace {

constexpr char32_t kErsatz = 0xFFFD;

// 0x80..0x9F of Windows-1252; the five bytes the code page leaves open keep their C1 control.
constexpr std::array<char32_t, 32> kObereSteuerzone = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

void Utf8Anhaengen(std::string& ziel, char32_t cp) {
  if (cp < 0x80) {
    ziel.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    ziel.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    ziel.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    ziel.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    ziel.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    ziel.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    ziel.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    ziel.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    ziel.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    ziel.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one code point at `pos` and advances past it. A malformed sequence yields U+FFFD and advances
// past its longest valid beginning (at least one byte), so one bad sequence stands for one character.
char32_t Utf8Naechstes(std::string_view text, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  ++pos;
  if (b0 < 0x80) return b0;
  int folgebytes = 0;
  char32_t cp = 0;
  unsigned char min2 = 0x80, max2 = 0xBF;  // allowed range of the second byte (excludes overlongs, surrogates)
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    folgebytes = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    folgebytes = 2;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) min2 = 0xA0;
    if (b0 == 0xED) max2 = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    folgebytes = 3;
    cp = b0 & 0x07;
    if (b0 == 0xF0) min2 = 0x90;
    if (b0 == 0xF4) max2 = 0x8F;
  } else {
    return kErsatz;
  }
  for (int i = 0; i < folgebytes; ++i) {
    if (pos >= text.size()) return kErsatz;
    const auto b = static_cast<unsigned char>(text[pos]);
    const unsigned char lo = i == 0 ? min2 : 0x80;
    const unsigned char hi = i == 0 ? max2 : 0xBF;
    if (b < lo || b > hi) return kErsatz;
    cp = (cp << 6) | (b & 0x3F);
    ++pos;
  }
  return cp;
}

// For each byte, the lowest byte whose upper-case form is the same.
std::array<unsigned char, 256> Formtabelle() {
  // Each byte becomes the rank of its upper-case form among the upper-case forms of all 256 bytes: at most 256
  // ranks, so a form is again one byte, equal exactly where the upper-case forms are and ordered as they are.
  std::array<char32_t, 256> gross{};
  for (std::size_t b = 0; b < 256; ++b) gross[b] = UnicodeGross(Cp1252ZuUnicode(static_cast<unsigned char>(b)));
  std::array<char32_t, 256> sortiert = gross;
  std::sort(sortiert.begin(), sortiert.end());
  const auto ende = std::unique(sortiert.begin(), sortiert.end());
  std::array<unsigned char, 256> form{};
  for (std::size_t b = 0; b < 256; ++b) {
    form[b] = static_cast<unsigned char>(std::lower_bound(sortiert.begin(), ende, gross[b]) - sortiert.begin());
  }
  return form;
}

}  // namespace

char32_t Cp1252ZuUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kObereSteuerzone[byte - 0x80];
  return byte;
}

char Cp1252AusUnicode(char32_t codepoint) {
  if (codepoint < 0x80 || (codepoint >= 0xA0 && codepoint <= 0xFF)) return static_cast<char>(codepoint);
  for (std::size_t i = 0; i < kObereSteuerzone.size(); ++i) {
    if (kObereSteuerzone[i] == codepoint) return static_cast<char>(0x80 + i);
  }
  return '?';
}

std::string Cp1252ZuUtf8(std::string_view cp1252) {
  std::string ergebnis;
  ergebnis.reserve(cp1252.size());
  for (const char c : cp1252) Utf8Anhaengen(ergebnis, Cp1252ZuUnicode(static_cast<unsigned char>(c)));
  return ergebnis;
}

std::string Utf8ZuCp1252(std::string_view utf8) {
  std::string ergebnis;
  ergebnis.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) ergebnis.push_back(Cp1252AusUnicode(Utf8Naechstes(utf8, pos)));
  return ergebnis;
}

std::u16string Cp1252ZuUtf16(std::string_view cp1252) {
  std::u16string ergebnis;
  ergebnis.reserve(cp1252.size());
  for (const char c : cp1252) {
    ergebnis.push_back(static_cast<char16_t>(Cp1252ZuUnicode(static_cast<unsigned char>(c))));
  }
  return ergebnis;
}

std::u32string Utf8ZuUnicode(std::string_view utf8) {
  std::u32string ergebnis;
  ergebnis.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) ergebnis.push_back(Utf8Naechstes(utf8, pos));
  return ergebnis;
}

char32_t UnicodeGross(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c < 0xB5) return c;
  if (c == 0xB5) return 0x039C;  // micro sign
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x0178;
  if (c >= 0x0100 && c <= 0x017F) {
    if (c == 0x0131) return 'I';
    if (c == 0x017F) return 'S';
    if (c == 0x0130 || c == 0x0138 || c == 0x0149 || c == 0x0178) return c;
    // Pairs are upper/lower at even/odd code points, shifted by one in 0x0139..0x0148 and 0x0179..0x017E.
    const bool verschoben = (c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E);
    const bool klein = verschoben ? (c % 2 == 0) : (c % 2 == 1);
    return klein ? c - 1 : c;
  }
  if (c == 0x0192) return 0x0191;
  if (c >= 0x03B1 && c <= 0x03C9 && c != 0x03C2) return c - 0x20;
  if (c == 0x03C2) return 0x03A3;
  if (c >= 0x0430 && c <= 0x044F) return c - 0x20;
  if (c >= 0x0450 && c <= 0x045F) return c - 0x50;
  return c;
}

std::string Vergleichsform(std::string_view cp1252) {
  static const std::array<unsigned char, 256> tabelle = Formtabelle();
  std::string form(cp1252);
  for (char& c : form) c = static_cast<char>(tabelle[static_cast<unsigned char>(c)]);
  return form;
}

}  // namespace plattform
