#include "support/OvlTestpaar.h"

#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testhilfe {

std::string Le16(std::uint32_t wert) {
  return {static_cast<char>(wert & 0xFF), static_cast<char>((wert >> 8) & 0xFF)};
}

std::string Le32(std::uint32_t wert) {
  return {static_cast<char>(wert & 0xFF), static_cast<char>((wert >> 8) & 0xFF),
          static_cast<char>((wert >> 16) & 0xFF), static_cast<char>((wert >> 24) & 0xFF)};
}

std::string LeF32(float wert) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &wert, 4);
  return Le32(bits);
}

std::string String16(const std::string& text) { return Le16(static_cast<std::uint32_t>(text.size())) + text; }

std::string Hex(const std::string& text) {
  std::string bytes;
  int halb = -1;
  for (char c : text) {
    int wert;
    if (c >= '0' && c <= '9') wert = c - '0';
    else if (c >= 'a' && c <= 'f') wert = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') wert = c - 'A' + 10;
    else if (c == ' ' || c == '\n' || c == '|') continue;
    else throw std::invalid_argument("Hex: unexpected character");
    if (halb < 0) {
      halb = wert;
    } else {
      bytes.push_back(static_cast<char>(halb * 16 + wert));
      halb = -1;
    }
  }
  if (halb >= 0) throw std::invalid_argument("Hex: odd number of digits");
  return bytes;
}

std::string AlsHex(const std::string& bytes) {
  static const char ziffern[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    text.push_back(ziffern[b >> 4]);
    text.push_back(ziffern[b & 15]);
    text.push_back((i % 16 == 15) ? '\n' : ' ');
  }
  return text;
}

std::string OvlTestdatei::Bytes() const {
  std::string b = Magie.substr(0, 4);
  b.resize(4, '\0');
  b += Le32(HeaderVersion) + Le32(HeaderOVLVersion);
  b += Le32(static_cast<std::uint32_t>(Referenzen.size()));
  for (const std::string& r : Referenzen) b += String16(r);
  b += Le32(Reserviert);
  b += Le32(static_cast<std::uint32_t>(Loader.size()));
  for (const OvlTestloader& l : Loader) b += String16(l.Art) + String16(l.Typ) + Le32(l.Wert) + String16(l.Tag);
  for (int typ = 0; typ < 9; ++typ)
    b += Le32(Blockanzahl ? (*Blockanzahl)[typ] : static_cast<std::uint32_t>(Bloecke[typ].size()));
  for (const auto& typ : Bloecke)
    for (const std::string& block : typ) b += Le32(static_cast<std::uint32_t>(block.size())) + block;
  b += Le32(static_cast<std::uint32_t>(Relocations.size()));
  for (std::uint32_t r : Relocations) b += Le32(r);
  return b + Nachspann;
}

std::uint64_t OvlTestdatei::Blockbytes() const {
  std::uint64_t summe = 0;
  for (const auto& typ : Bloecke)
    for (const std::string& block : typ) summe += block.size();
  return summe;
}

std::string Namenseintrag(std::uint32_t name, std::uint32_t daten, std::uint32_t flag) {
  return Le32(name) + Le32(daten) + Le32(flag);
}

std::string Verzeichniseintrag(std::uint32_t loader, std::uint32_t daten, std::uint32_t extra, std::uint32_t name,
                               std::uint32_t symbole) {
  return Le32(loader) + Le32(daten) + Le32(extra) + Le32(name) + Le32(symbole);
}

namespace {

std::uint32_t WortAn(const std::string& bytes, std::size_t stelle) {
  if (stelle + 4 > bytes.size()) throw std::invalid_argument("StringtabelleAlsLoch: the file ends in its header");
  std::uint32_t wert = 0;
  for (std::size_t i = 4; i-- > 0;) wert = (wert << 8) | static_cast<unsigned char>(bytes[stelle + i]);
  return wert;
}

// Skips a 16-bit length and the bytes it counts.
std::size_t String16Hinter(const std::string& bytes, std::size_t stelle) {
  return stelle + 2 + (WortAn(bytes, stelle) & 0xFFFF);
}

}  // namespace

std::uint64_t StringtabelleAlsLoch(const std::filesystem::path& pfad, std::uint32_t groesse) {
  const std::string bytes = DateiLesenBinaer(pfad);
  std::size_t p = 12;
  const std::uint32_t referenzen = WortAn(bytes, p);
  p += 4;
  for (std::uint32_t r = 0; r < referenzen; ++r) p = String16Hinter(bytes, p);
  const std::uint32_t loader = WortAn(bytes, p + 4);
  p += 8;
  // A loader: kind, structure type, a word, tag.
  for (std::uint32_t l = 0; l < loader; ++l)
    p = String16Hinter(bytes, String16Hinter(bytes, String16Hinter(bytes, p)) + 4);
  if (WortAn(bytes, p) == 0) throw std::invalid_argument("StringtabelleAlsLoch: the file has no block of file type 0");
  p += 36;
  const std::size_t hinter = p + 4 + WortAn(bytes, p);
  if (hinter > bytes.size()) throw std::invalid_argument("StringtabelleAlsLoch: the file ends in its string table");
  {
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    const std::string kopf = bytes.substr(0, p) + Le32(groesse);
    aus.write(kopf.data(), static_cast<std::streamsize>(kopf.size()));
  }
  std::filesystem::resize_file(pfad, p + 4 + std::uint64_t{groesse});
  std::ofstream aus(pfad, std::ios::binary | std::ios::app);
  aus.write(bytes.data() + hinter, static_cast<std::streamsize>(bytes.size() - hinter));
  return p;
}

std::uint64_t BelegteBytes(const std::filesystem::path& pfad) {
  struct stat info {};
  if (::stat(pfad.c_str(), &info) != 0) throw std::invalid_argument("BelegteBytes: no such file");
  return static_cast<std::uint64_t>(info.st_blocks) * 512;
}

void KopfMitLoch(const std::filesystem::path& pfad, Kopfliste liste, std::uint32_t anzahl, std::uintmax_t groesse) {
  // Magic, HeaderVersion, HeaderOVLVersion 1, then the reference count, or no references, the reserved word and
  // the loader count.
  std::string kopf = "FGRK" + Le32(0) + Le32(1);
  kopf += liste == Kopfliste::Referenzen ? Le32(anzahl) : Le32(0) + Le32(0) + Le32(anzahl);
  DateiSchreibenBinaer(pfad, kopf);
  std::filesystem::resize_file(pfad, groesse);
}

std::vector<KopflistenFall> KopflistenFaelle(std::uint32_t hoechstens, std::uintmax_t grosseDatei) {
  constexpr std::uintmax_t Klein = std::uintmax_t{64} << 10;
  const std::string bis = " " + std::to_string(hoechstens);
  // Behind the references: the reserved word, the loader count, nine block counts and the relocation count.
  const auto passend = static_cast<std::uint32_t>((grosseDatei - 12 - 4 - 8 - 36 - 4) / 2);
  return {
      {"references" + bis, Kopfliste::Referenzen, hoechstens, Klein, true},
      {"references" + bis + " + 1", Kopfliste::Referenzen, hoechstens + 1, Klein, false},
      {"loaders" + bis, Kopfliste::Loader, hoechstens, Klein, true},
      {"loaders" + bis + " + 1", Kopfliste::Loader, hoechstens + 1, Klein, false},
      {"references that just fit " + std::to_string(grosseDatei) + " bytes", Kopfliste::Referenzen, passend,
       grosseDatei, false},
  };
}

std::filesystem::path DateiSchreibenBinaer(const std::filesystem::path& pfad, const std::string& bytes) {
  if (pfad.has_parent_path()) std::filesystem::create_directories(pfad.parent_path());
  std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
  aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return pfad;
}

std::string DateiLesenBinaer(const std::filesystem::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

std::filesystem::path DateiMitLochblockSchreiben(const std::filesystem::path& pfad, OvlTestdatei datei,
                                                 std::uint32_t groesse) {
  datei.Relocations.clear();
  datei.Nachspann.clear();
  datei.Bloecke[8].emplace_back();
  if (datei.Blockanzahl) ++(*datei.Blockanzahl)[8];
  std::string bytes = datei.Bytes();
  // The last two words are the new block's size and the relocation count; the count goes into the hole.
  bytes.replace(bytes.size() - 8, 8, Le32(groesse));
  DateiSchreibenBinaer(pfad, bytes);
  std::filesystem::resize_file(pfad, bytes.size() + std::uintmax_t{groesse} + 4);
  return pfad;
}

}  // namespace testhilfe
