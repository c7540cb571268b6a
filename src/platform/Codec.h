#pragma once
// Windows-1252 <-> Unicode. The core keeps every text as Windows-1252 bytes; this codec is the one place
// where they meet Unicode: when the front end shows or reads text and when a path goes to the file system.
#include <string>
#include <string_view>

namespace plattform {

// The Unicode code point of a Windows-1252 byte. The five bytes that the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, as Windows' own table does.
char32_t Cp1252ZuUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or '?' where the code page has none.
char Cp1252AusUnicode(char32_t codepoint);

std::string Cp1252ZuUtf8(std::string_view cp1252);
// Invalid UTF-8 sequences and unmappable characters both become '?'.
std::string Utf8ZuCp1252(std::string_view utf8);

// Widening for 16-bit text in game files: each byte becomes its Unicode code unit.
std::u16string Cp1252ZuUtf16(std::string_view cp1252);

// The code points of a UTF-8 text; each invalid sequence becomes one U+FFFD.
std::u32string Utf8ZuUnicode(std::string_view utf8);

// The upper-case form of a code point for case-insensitive matching of names (file names, registry keys), as
// Windows compares them: Latin (Basic, Latin-1, Extended-A), Greek and Cyrillic; others stay as they are.
char32_t UnicodeGross(char32_t codepoint);

// The form in which a Windows-1252 name is compared ignoring case, as UnicodeGross compares file names: each byte
// replaced by one byte that stands for its upper-case form. Two names are equal ignoring case exactly when their
// forms are equal byte for byte, and forms compared as bytes (std::string's order) sort as the names' upper-case
// code points do, as Windows lists file names; so forms sort and compare at the speed of plain bytes.
std::string Vergleichsform(std::string_view cp1252);

}  // namespace plattform
