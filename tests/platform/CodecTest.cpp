#include "platform/Codec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using plattform::Cp1252AusUnicode;
using plattform::Cp1252ZuUnicode;
using plattform::Cp1252ZuUtf16;
using plattform::Cp1252ZuUtf8;
using plattform::Utf8ZuCp1252;

// 0x80..0x9F as Microsoft documents code page 1252 (bestfit1252.txt); the five open places carry the C1
// control of the same value.
constexpr char32_t kWindowsTabelle[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string AlleBytes() {
  std::string alle;
  for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));
  return alle;
}

TEST(Codec, JedesByteHatSeinenCodepunkt) {
  for (int b = 0; b < 256; ++b) {
    const char32_t erwartet = (b >= 0x80 && b <= 0x9F) ? kWindowsTabelle[b - 0x80] : static_cast<char32_t>(b);
    EXPECT_EQ(Cp1252ZuUnicode(static_cast<unsigned char>(b)), erwartet) << "byte " << b;
    EXPECT_EQ(static_cast<unsigned char>(Cp1252AusUnicode(erwartet)), b) << "byte " << b;
  }
}

TEST(Codec, AlleBytesUeberUtf8UndZurueck) {
  const std::string alle = AlleBytes();
  const std::string utf8 = Cp1252ZuUtf8(alle);
  // ASCII stays one byte; Latin-1, the five C1 controls and the ten Latin letters of 0x80..0x9F take two,
  // the 17 punctuation and symbol characters there three.
  EXPECT_EQ(utf8.substr(0, 128), alle.substr(0, 128));
  EXPECT_EQ(utf8.size(), 128u + 96u * 2u + 5u * 2u + 10u * 2u + 17u * 3u);
  EXPECT_EQ(Utf8ZuCp1252(utf8), alle);
}

TEST(Codec, BekannteZeichen) {
  struct Fall {
    std::string cp1252;
    std::string utf8;
  };
  const Fall faelle[] = {
      {"\x80", "\xE2\x82\xAC"},                           // euro sign
      {"\x82", "\xE2\x80\x9A"},                           // single low quotation mark
      {"\x8A", "\xC5\xA0"},                               // S with caron
      {"\x99", "\xE2\x84\xA2"},                           // trade mark
      {"\x9F", "\xC5\xB8"},                               // Y with diaeresis
      {"\x81", "\xC2\x81"},                               // open place: its C1 control
      {"\xA0", "\xC2\xA0"},                               // no-break space
      {"Gr\xFC\xDF" "e \xC4rger", "Gr\xC3\xBC\xC3\x9F" "e \xC3\x84rger"},
      {"\xFF", "\xC3\xBF"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},  // NUL is a character like any other
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Cp1252ZuUtf8(f.cp1252), f.utf8);
    EXPECT_EQ(Utf8ZuCp1252(f.utf8), f.cp1252);
  }
}

TEST(Codec, UnabbildbareZeichenWerdenFragezeichen) {
  struct Fall {
    std::string utf8;
    std::string cp1252;
  };
  const Fall faelle[] = {
      {"\xC4\x80", "?"},                // A with macron: not in the code page
      {"\xC2\x80", "?"},                // C1 control 0x80: its byte is the euro sign
      {"\xE4\xB8\xAD!", "?!"},          // CJK
      {"\xF0\x9F\x98\x80x", "?x"},      // outside the basic plane: one character, one '?'
      {"\xEF\xBF\xBD", "?"},            // the replacement character itself
  };
  for (const Fall& f : faelle) EXPECT_EQ(Utf8ZuCp1252(f.utf8), f.cp1252) << f.utf8;
  EXPECT_EQ(Cp1252AusUnicode(0x110000), '?');
  EXPECT_EQ(Cp1252AusUnicode(0x20AD), '?');
}

TEST(Codec, UngueltigesUtf8WirdFragezeichen) {
  struct Fall {
    std::string utf8;
    std::string cp1252;
  };
  const Fall faelle[] = {
      {"\x80", "?"},                     // continuation byte alone
      {"a\xFF" "b", "a?b"},              // never valid
      {"\xE2\x82", "?"},                 // cut off at the end
      {"\xE2\x82" "A", "?A"},            // cut off before ASCII: the ASCII survives
      {"\xC0\xAF", "??"},                // overlong '/'
      {"\xE0\x80\xAF", "???"},           // overlong in three bytes
      {"\xED\xA0\x80", "???"},           // UTF-16 surrogate
      {"\xF4\x90\x80\x80", "????"},      // above U+10FFFF
      {"\xF5\x80", "??"},                // lead byte beyond the range
      {"\xC3", "?"},
      {"\xC3\xC3\xA4", "?\xE4"},         // a broken sequence does not swallow the next one
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Utf8ZuCp1252(f.utf8), f.cp1252) << "input of " << f.utf8.size() << " bytes";
  }
}

TEST(Codec, BreiteZeichenFuer16BitText) {
  EXPECT_EQ(Cp1252ZuUtf16("A\x80\xE4\x9D"), std::u16string(u"A\u20AC\u00E4\u009D"));
  const std::u16string breit = Cp1252ZuUtf16(AlleBytes());
  ASSERT_EQ(breit.size(), 256u);
  for (int b = 0; b < 256; ++b) EXPECT_EQ(breit[b], Cp1252ZuUnicode(static_cast<unsigned char>(b)));
}

TEST(Codec, Utf8ZuUnicode) {
  EXPECT_EQ(plattform::Utf8ZuUnicode("a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"), std::u32string(U"a\u00E4\u20AC\U0001F600"));
  EXPECT_EQ(plattform::Utf8ZuUnicode("\xC3(\x80"), std::u32string(U"\uFFFD(\uFFFD"));
}

TEST(Codec, GrossbuchstabenFuerVergleiche) {
  struct Fall {
    char32_t klein;
    char32_t gross;
  };
  const Fall faelle[] = {
      {U'a', U'A'},     {U'z', U'Z'},         {U'A', U'A'},         {U'_', U'_'},
      {0x00E4, 0x00C4}, {0x00FE, 0x00DE},     {0x00F7, 0x00F7},     {0x00DF, 0x00DF},
      {0x00FF, 0x0178}, {0x0161, 0x0160},     {0x0153, 0x0152},     {0x017E, 0x017D},
      {0x0142, 0x0141}, {0x0141, 0x0141},     {0x0101, 0x0100},     {0x03B1, 0x0391},
      {0x0436, 0x0416}, {0x0451, 0x0401},     {0x20AC, 0x20AC},
  };
  for (const Fall& f : faelle) EXPECT_EQ(plattform::UnicodeGross(f.klein), f.gross) << std::hex << static_cast<unsigned>(f.klein);
}

// Names compared ignoring case as file names are: equal forms exactly where the characters' upper-case forms are
// equal, and forms ordered as the upper-case code points are (the letters of 0x80..0x9F such as the Euro sign and
// the capitals with caron come after the Latin-1 letters, as Windows lists them), for every pair of bytes (the
// Latin-1 letters, the letters of 0x80..0x9F and 0xFF whose capital is 0x9F), and whole names of one length equal
// only with their forms.
TEST(Codec, VergleichsformGleichUndGeordnetWieDieGrossbuchstaben) {
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const char32_t ga = plattform::UnicodeGross(Cp1252ZuUnicode(static_cast<unsigned char>(a)));
      const char32_t gb = plattform::UnicodeGross(Cp1252ZuUnicode(static_cast<unsigned char>(b)));
      const std::string fa = plattform::Vergleichsform(std::string(1, static_cast<char>(a)));
      const std::string fb = plattform::Vergleichsform(std::string(1, static_cast<char>(b)));
      EXPECT_EQ(fa == fb, ga == gb) << a << " " << b;
      EXPECT_EQ(fa < fb, ga < gb) << a << " " << b;
    }
  }
  EXPECT_LT(plattform::Vergleichsform("Kurve_\xDC"), plattform::Vergleichsform("kurve_\x8A"));  // U-diaeresis, S-caron
  EXPECT_LT(plattform::Vergleichsform("a"), plattform::Vergleichsform("B"));
  EXPECT_EQ(plattform::Vergleichsform("Kurve_\xC4\x9A\xFF"), plattform::Vergleichsform("kURVE_\xE4\x8A\x9F"));
  EXPECT_NE(plattform::Vergleichsform("Kurve_\xDF"), plattform::Vergleichsform("Kurve_SS"));
  EXPECT_NE(plattform::Vergleichsform("Kurve"), plattform::Vergleichsform("Kurve "));
  EXPECT_EQ(plattform::Vergleichsform(std::string("a\0B", 3)), plattform::Vergleichsform(std::string("A\0b", 3)));
}

}  // namespace
