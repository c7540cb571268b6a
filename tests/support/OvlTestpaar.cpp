#include "support/OvlTestpaar.h"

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

std::string Namenseintrag(std::uint32_t name, std::uint32_t daten, std::uint32_t flag) {
  return Le32(name) + Le32(daten) + Le32(flag);
}

std::string Verzeichniseintrag(std::uint32_t loader, std::uint32_t daten, std::uint32_t extra, std::uint32_t name,
                               std::uint32_t symbole) {
  return Le32(loader) + Le32(daten) + Le32(extra) + Le32(name) + Le32(symbole);
}

void KopfMitLoch(const std::filesystem::path& pfad, Kopfliste liste, std::uint32_t anzahl, std::uintmax_t groesse) {
  // Magic, HeaderVersion, HeaderOVLVersion 1, then the reference count, or no references, the reserved word and
  // the loader count.
  std::string kopf = "FGRK" + Le32(0) + Le32(1);
  kopf += liste == Kopfliste::Referenzen ? Le32(anzahl) : Le32(0) + Le32(0) + Le32(anzahl);
  DateiSchreibenBinaer(pfad, kopf);
  std::filesystem::resize_file(pfad, groesse);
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

}  // namespace testhilfe
