#include "platform/Registry.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/Codec.h"
#include "platform/Pfade.h"

namespace plattform {

namespace {

namespace fs = std::filesystem;

// Wine keeps HKEY_LOCAL_MACHINE in this file of the prefix. It is read whole for each look-up; a file larger
// than this is not a registry Wine wrote.
constexpr std::uintmax_t kHoechstGroesse = 512u * 1024u * 1024u;
constexpr std::string_view kKopfzeile = "WINE REGISTRY Version 2";

std::optional<std::string> SystemRegLesen() {
  const fs::path pfad = WinePrefix() / "system.reg";
  std::error_code fehler;
  const std::uintmax_t groesse = fs::file_size(pfad, fehler);
  if (fehler || groesse > kHoechstGroesse) return std::nullopt;
  std::ifstream ein(pfad, std::ios::binary);
  if (!ein) return std::nullopt;
  std::string inhalt(static_cast<std::size_t>(groesse), '\0');
  ein.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
  inhalt.resize(static_cast<std::size_t>(ein.gcount()));
  return inhalt;
}

void Utf16Anhaengen(std::u16string& ziel, char32_t cp) {
  if (cp >= 0x10000 && cp <= 0x10FFFF) {
    cp -= 0x10000;
    ziel.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    ziel.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  } else if (cp < 0x10000) {
    ziel.push_back(static_cast<char16_t>(cp));
  } else {
    ziel.push_back(u'\uFFFD');
  }
}

int Hexwert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads an escaped name or string up to the unescaped `ende`, starting right after the opening delimiter.
// Escapes as Wine writes them: \\ \" \] and the C letters, \xNNNN (up to four hex digits, one UTF-16 unit),
// octal \NNN; raw bytes above ASCII are UTF-8. False when the line ends first.
bool TextLesen(std::string_view zeile, std::size_t& pos, char ende, std::u16string& aus) {
  while (pos < zeile.size()) {
    const char c = zeile[pos];
    if (c == ende) {
      ++pos;
      return true;
    }
    if (static_cast<unsigned char>(c) >= 0x80) {
      std::size_t laenge = 1;
      while (pos + laenge < zeile.size() && laenge < 4 &&
             (static_cast<unsigned char>(zeile[pos + laenge]) & 0xC0) == 0x80) {
        ++laenge;
      }
      const std::u32string zeichen = Utf8ZuUnicode(zeile.substr(pos, laenge));
      for (const char32_t cp : zeichen) Utf16Anhaengen(aus, cp);
      pos += laenge;
      continue;
    }
    ++pos;
    if (c != '\\') {
      aus.push_back(static_cast<char16_t>(c));
      continue;
    }
    if (pos >= zeile.size()) return false;
    const char e = zeile[pos++];
    switch (e) {
      case 'a': aus.push_back(u'\a'); break;
      case 'b': aus.push_back(u'\b'); break;
      case 'e': aus.push_back(u'\x1B'); break;
      case 'f': aus.push_back(u'\f'); break;
      case 'n': aus.push_back(u'\n'); break;
      case 'r': aus.push_back(u'\r'); break;
      case 't': aus.push_back(u'\t'); break;
      case 'v': aus.push_back(u'\v'); break;
      case 'x': {
        unsigned wert = 0;
        int ziffern = 0;
        while (ziffern < 4 && pos < zeile.size() && Hexwert(zeile[pos]) >= 0) {
          wert = wert * 16 + static_cast<unsigned>(Hexwert(zeile[pos++]));
          ++ziffern;
        }
        aus.push_back(ziffern == 0 ? u'x' : static_cast<char16_t>(wert));
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          unsigned wert = static_cast<unsigned>(e - '0');
          for (int i = 1; i < 3 && pos < zeile.size() && zeile[pos] >= '0' && zeile[pos] <= '7'; ++i) {
            wert = wert * 8 + static_cast<unsigned>(zeile[pos++] - '0');
          }
          aus.push_back(static_cast<char16_t>(wert));
        } else if (static_cast<unsigned char>(e) >= 0x80) {
          --pos;  // an escaped non-ASCII character stands for itself; decode it on the next round
        } else {
          aus.push_back(static_cast<char16_t>(e));
        }
    }
  }
  return false;
}

std::u16string Gefaltet(std::u16string text) {
  for (char16_t& c : text) {
    if (c < 0xD800 || c > 0xDFFF) c = static_cast<char16_t>(UnicodeGross(c));
  }
  return text;
}

std::string ZuCp1252(const std::u16string& text) {
  std::string ergebnis;
  ergebnis.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == 0) break;  // a string value ends at its first NUL, as the program reads it
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      ++i;  // a character outside the basic plane has no Windows-1252 byte
      ergebnis.push_back('?');
      continue;
    }
    ergebnis.push_back(Cp1252AusUnicode(c));
  }
  return ergebnis;
}

struct Fund {
  bool schluessel = false;       // the key has its own section
  bool unterschluessel = false;  // some key below it has one (Wine writes no section for a bare parent)
  bool wertGesehen = false;
  std::optional<std::string> wert;  // set when the value is a string
};

// Hex bytes "41,00,42,00" of a value written as hex(1)/hex(2): a string Wine could not write as text (no
// terminating NUL, odd length). Little-endian UTF-16; nullopt when the list is malformed.
std::optional<std::string> HexString(std::string_view liste) {
  std::u16string text;
  std::string bytes;
  std::size_t pos = 0;
  while (pos < liste.size()) {
    const char c = liste[pos];
    if (c == ',' || c == ' ' || c == '\\' || c == '\t') {
      ++pos;
      continue;
    }
    if (pos + 1 >= liste.size() || Hexwert(c) < 0 || Hexwert(liste[pos + 1]) < 0) return std::nullopt;
    bytes.push_back(static_cast<char>(Hexwert(c) * 16 + Hexwert(liste[pos + 1])));
    pos += 2;
  }
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                         (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  }
  return ZuCp1252(text);
}

// The text of a value after its '=': a string (plain, str(1), expandable str(2), or the hex form of either);
// nullopt for every other type.
std::optional<std::string> StringWert(std::string_view wert) {
  if (wert.substr(0, 7) == "hex(1):" || wert.substr(0, 7) == "hex(2):") return HexString(wert.substr(7));
  std::size_t pos = 0;
  if (wert.substr(0, 4) == "str(") {
    const std::size_t zu = wert.find("):", 4);
    if (zu == std::string_view::npos) return std::nullopt;
    const std::string_view typ = wert.substr(4, zu - 4);
    if (typ != "1" && typ != "2") return std::nullopt;
    pos = zu + 2;
  }
  if (pos >= wert.size() || wert[pos] != '"') return std::nullopt;
  ++pos;
  std::u16string text;
  if (!TextLesen(wert, pos, '"', text)) return std::nullopt;
  return ZuCp1252(text);
}

// The lines of the file, without their CR LF or LF.
class Zeilen {
 public:
  explicit Zeilen(std::string_view datei) : datei_(datei) {}
  bool Naechste(std::string_view& zeile) {
    if (anfang_ > datei_.size()) return false;
    std::size_t ende = datei_.find('\n', anfang_);
    if (ende == std::string_view::npos) ende = datei_.size();
    zeile = datei_.substr(anfang_, ende - anfang_);
    anfang_ = ende + 1;
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    return true;
  }

 private:
  std::string_view datei_;
  std::size_t anfang_ = 0;
};

// One pass over the file: the section of `schluessel` (folded) and, when `wert` is given, that value in it.
Fund Durchsuchen(std::string_view datei, const std::u16string& schluessel, const std::u16string* wert) {
  Fund fund;
  std::u16string unterPraefix = schluessel;
  unterPraefix.push_back(u'\\');
  bool imSchluessel = false;
  Zeilen zeilen(datei);
  std::string_view zeile;
  // Wine refuses a file without its header line; so does this reader.
  if (!zeilen.Naechste(zeile) || zeile != kKopfzeile) return fund;
  while (zeilen.Naechste(zeile)) {
    const std::size_t start = zeile.find_first_not_of(" \t");
    if (start == std::string_view::npos) continue;
    zeile.remove_prefix(start);
    if (zeile.front() == '[') {
      std::size_t pos = 1;
      std::u16string name;
      imSchluessel = false;
      if (!TextLesen(zeile, pos, ']', name)) continue;
      name = Gefaltet(std::move(name));
      if (name == schluessel) {
        imSchluessel = true;
        fund.schluessel = true;
      } else if (name.size() > unterPraefix.size() && name.compare(0, unterPraefix.size(), unterPraefix) == 0) {
        fund.unterschluessel = true;
      }
      continue;
    }
    if (!imSchluessel || wert == nullptr || fund.wertGesehen) continue;
    std::u16string name;
    std::size_t pos = 0;
    if (zeile.front() == '@') {
      pos = 1;
    } else if (zeile.front() == '"') {
      pos = 1;
      if (!TextLesen(zeile, pos, '"', name)) continue;
    } else {
      continue;  // "#time=", "#class", continuation lines of hex values, anything unknown
    }
    if (pos >= zeile.size() || zeile[pos] != '=') continue;
    if (Gefaltet(std::move(name)) != *wert) continue;
    fund.wertGesehen = true;
    // Hex values go on over lines that end in a backslash.
    std::string wertText(zeile.substr(pos + 1));
    std::string_view weiter;
    while (!wertText.empty() && wertText.back() == '\\' && zeile.substr(pos + 1, 4) == "hex(" &&
           zeilen.Naechste(weiter)) {
      wertText += weiter;
    }
    fund.wert = StringWert(wertText);
  }
  return fund;
}

// The keys to try: the key itself, then, for a key below "Software\", the 32-bit view of a 64-bit prefix.
std::vector<std::u16string> Kandidaten(const std::string& schluessel) {
  std::vector<std::u16string> kandidaten;
  const std::u16string gefaltet = Gefaltet(Cp1252ZuUtf16(schluessel));
  kandidaten.push_back(gefaltet);
  const std::u16string software = u"SOFTWARE\\";
  if (gefaltet.size() > software.size() && gefaltet.compare(0, software.size(), software) == 0 &&
      gefaltet.compare(software.size(), 12, u"WOW6432NODE\\") != 0) {
    kandidaten.push_back(software + u"WOW6432NODE\\" + gefaltet.substr(software.size()));
  }
  return kandidaten;
}

}  // namespace

std::optional<std::string> RegistryHKLMLesen(const std::string& schluessel, const std::string& wert) {
  const std::optional<std::string> datei = SystemRegLesen();
  if (!datei) return std::nullopt;
  const std::u16string wertGefaltet = Gefaltet(Cp1252ZuUtf16(wert));
  for (const std::u16string& kandidat : Kandidaten(schluessel)) {
    Fund fund = Durchsuchen(*datei, kandidat, &wertGefaltet);
    if (fund.schluessel) return std::move(fund.wert);
    if (fund.unterschluessel) return std::nullopt;  // the key exists, without values
  }
  return std::nullopt;
}

bool RegistryHKLMSchluesselExistiert(const std::string& schluessel) {
  const std::optional<std::string> datei = SystemRegLesen();
  if (!datei) return false;
  for (const std::u16string& kandidat : Kandidaten(schluessel)) {
    const Fund fund = Durchsuchen(*datei, kandidat, nullptr);
    if (fund.schluessel || fund.unterschluessel) return true;
  }
  return false;
}

}  // namespace plattform
