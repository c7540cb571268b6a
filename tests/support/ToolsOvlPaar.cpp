/*
 * Builds test .ovl bytes in two halves. Kopf writes the header up to the block data. Rumpf writes
 * the blocks, the relocations, the version 4 word and the extra data. Bytes joins the two with
 * Nachspann, while Blockbeginn and Ende rebuild the halves only to measure them, so they agree
 * with Bytes for the same fields. The free functions build single records that tests place into
 * blocks, Extradaten or Nachspann.
 */
#include "support/ToolsOvlPaar.h"

namespace testhilfe {

namespace {

bool V45(std::uint32_t version) { return version == 4 || version == 5; }

// The header up to the blocks.
std::string Kopf(const ToolsOvlTestdatei& d) {
  std::string b = d.Magie + Le32(d.HeaderVersion) + Le32(d.HeaderOVLVersion);
  const std::uint32_t v = d.HeaderOVLVersion;
  if (V45(v)) b += Le32(d.Wort12);
  if (v == 5) {
    b += Le32(d.HeaderUnknown5);
    // Unknown5Bytes is written only when HeaderUnknown5 is 1 and is ignored otherwise.
    if (d.HeaderUnknown5 == 1) b += Le32(static_cast<std::uint32_t>(d.Unknown5Bytes.size())) + d.Unknown5Bytes;
  }
  b += Le32(static_cast<std::uint32_t>(d.Referenzen.size()));
  for (const std::string& r : d.Referenzen) b += String16(r);
  // The zero word is the reserved word between the references and the loaders.
  b += Le32(0) + Le32(static_cast<std::uint32_t>(d.Loader.size()));
  for (const OvlTestloader& l : d.Loader) b += String16(l.Art) + String16(l.Typ) + Le32(l.Wert) + String16(l.Tag);
  // Two filler words per loader: 3 loaders give 24 bytes.
  if (v == 5) b += std::string(8 * d.Loader.size(), '\x55');
  for (int typ = 0; typ < 9; ++typ) {
    // Blockanzahl changes only the count written here. The size words and block bytes still follow
    // Bloecke, so count 5 with 2 blocks writes two size words.
    const std::uint32_t anzahl =
        d.Blockanzahl ? (*d.Blockanzahl)[typ] : static_cast<std::uint32_t>(d.Bloecke[typ].size());
    b += Le32(anzahl);
    if (!V45(v)) continue;
    b += Le32(0x77);
    if (v == 5 && d.HeaderUnknown5 == 1) b += Le32(d.BlockcountExtra[typ]);
    for (const std::string& block : d.Bloecke[typ]) b += Le32(static_cast<std::uint32_t>(block.size()));
  }
  if (V45(v)) {
    b += Le32(d.SetByteCount);
    // The set area is written only when SetByteCount is 4 or more. SetByteCount 40 with 2 entries
    // gives 4 + 28 = 32 bytes and 8 filler bytes. Entries longer than SetByteCount are not cut
    // short.
    if (d.SetByteCount >= 4) {
      std::string bereich = Le32(d.SetEintraege) + std::string(14 * d.SetEintraege, '\x33');
      if (bereich.size() < d.SetByteCount) bereich += std::string(d.SetByteCount - bereich.size(), '\x44');
      b += bereich;
    }
    b += Le32(d.HeaderUnknown4Count);
  }
  return b;
}

std::string Rumpf(const ToolsOvlTestdatei& d) {
  std::string b;
  for (int typ = 0; typ < 9; ++typ) {
    for (const std::string& block : d.Bloecke[typ]) {
      // Only version 1 puts each block's size in front of it; versions 4 and 5 listed the sizes in
      // the header.
      if (d.HeaderOVLVersion == 1) b += Le32(static_cast<std::uint32_t>(block.size()));
      b += block;
    }
  }
  b += Le32(static_cast<std::uint32_t>(d.Relocations.size()));
  for (std::uint32_t r : d.Relocations) b += Le32(r);
  if (d.HeaderOVLVersion == 4) b += Le32(d.Version4Wort);
  return b + d.Extradaten;
}

}  // namespace

std::string ToolsOvlTestdatei::Bytes() const { return Kopf(*this) + Rumpf(*this) + Nachspann; }
// Blockbeginn is the header's length; for version 1 this is where the first block's size word
// stands.
std::uint64_t ToolsOvlTestdatei::Blockbeginn() const { return Kopf(*this).size(); }
// Ende leaves out Nachspann.
std::uint64_t ToolsOvlTestdatei::Ende() const { return Kopf(*this).size() + Rumpf(*this).size(); }

// Only the two version fields are set; everything else keeps its default.
ToolsOvlTestdatei ToolsOvlVersion(std::uint32_t version) {
  ToolsOvlTestdatei d;
  d.HeaderVersion = 2;
  d.HeaderOVLVersion = version;
  return d;
}

std::string ExtradatenV1(const std::string& bytes) { return Le32(static_cast<std::uint32_t>(bytes.size())) + bytes; }

std::string ExtradatenKurz(std::uint32_t wort) { return Le32(4) + Le32(wort); }

std::string ExtradatenLang::Text() const {
  const std::uint32_t m = static_cast<std::uint32_t>(Typen.size());
  // L defaults to 8 + 16 m, so one type gives 24. Setting Laenge lets a test write a different L.
  std::string b = Le32(Laenge ? *Laenge : 8 + 16 * m) + Le32(Unknown2) + Le32(Unknown3);
  for (std::uint32_t typ : Typen) b += Le32(typ) + Le32(0x11) + Le32(0x22) + Le32(0x33);
  b += Le32(static_cast<std::uint32_t>(Bytes.size())) + Bytes;
  for (std::uint32_t i = 0; i < m; ++i) b += Le32(Paarwert) + Le32(0x66);
  return b;
}

std::string Verzeichniseintrag16(std::uint16_t art, std::uint16_t zweites) {
  return Le32(0) + Le32(0) + Le16(art) + Le16(zweites) + Le32(0) + Le32(0);
}

std::string Namenseintrag16(std::uint32_t name, std::uint32_t daten, std::uint32_t flag) {
  return Le32(name) + Le32(daten) + Le32(flag) + Le32(0x99);
}

std::string FilesAndLinesAnhang(std::size_t rest) {
  // The total is 26 + rest bytes: the default 10 gives 36, and rest 1 gives 27.
  return std::string(14, '\x01') + "FilesAndLine" + std::string(rest, 's');
}

}  // namespace testhilfe
