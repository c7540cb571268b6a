/*
 * Builds OVL test files of version 1 and of versions 4 and 5 from a PatchOvlDatei and writes them,
 * optionally with one block as a hole. Kopf lays out the header: versions 4 and 5 add a fixed
 * word, a second word per type and every block's size in the header, and their blocks follow
 * without size words, while version 1 puts a size word before each block. BlockPosition walks the
 * blocks in the order Bytes writes them, so LochSchreiben can split the bytes at the Lochblock and
 * DateiMitLochSchreiben inserts the claimed bytes there by resizing. The Extra and FilesAndLines
 * helpers build tails for Nachspann.
 */
#include "support/PatchOvlTestdatei.h"

#include <fstream>

namespace testhilfe {

namespace {

// With Blockanzahl set its count stands in for the real one, and the header then lists that many
// sizes.
std::uint32_t Anzahl(const PatchOvlDatei& d, int typ) {
  return d.Blockanzahl ? (*d.Blockanzahl)[typ] : static_cast<std::uint32_t>(d.Bloecke[typ].size());
}

// The size the file gives block `nr` of file type `typ`: the Lochblock's claim, else its bytes.
std::uint32_t Groesse(const PatchOvlDatei& d, int typ, std::size_t nr) {
  if (d.Lochblock && d.Lochblock->Typ == typ && d.Lochblock->Nr == nr) return d.Lochblock->Groesse;
  // A block numbered past Bloecke gets size 0, so claimed extra blocks are listed as empty.
  return nr < d.Bloecke[typ].size() ? static_cast<std::uint32_t>(d.Bloecke[typ][nr].size()) : 0u;
}

std::string Kopf(const PatchOvlDatei& d) {
  const bool neu = d.HeaderOVLVersion == 4 || d.HeaderOVLVersion == 5;
  std::string b = d.Magie.substr(0, 4);
  b.resize(4, '\0');
  // Without a set HeaderVersion, versions 4 and 5 get 2 and any other 0.
  b += Le32(d.HeaderVersion ? *d.HeaderVersion : (neu ? 2u : 0u)) + Le32(d.HeaderOVLVersion);
  if (neu) b += Le32(0x12345678);
  // The sized extra run, and a BlockcountExtra word per type, appear only in version 5 with
  // HeaderUnknown5 equal to 1.
  const bool extra5 = d.HeaderOVLVersion == 5 && d.HeaderUnknown5 == 1;
  if (d.HeaderOVLVersion == 5) {
    b += Le32(d.HeaderUnknown5);
    if (extra5) b += Le32(static_cast<std::uint32_t>(d.Unknown5Bytes.size())) + d.Unknown5Bytes;
  }
  b += Le32(static_cast<std::uint32_t>(d.Referenzen.size()));
  for (const std::string& r : d.Referenzen) b += String16(r);
  b += Le32(0);
  b += Le32(static_cast<std::uint32_t>(d.Loader.size()));
  for (const OvlTestloader& l : d.Loader) b += String16(l.Art) + String16(l.Typ) + Le32(l.Wert) + String16(l.Tag);
  if (d.HeaderOVLVersion == 5)
    for (std::size_t i = 0; i < d.Loader.size(); ++i) b += Le32(0xAAAA0000u + static_cast<std::uint32_t>(i)) + Le32(7);
  for (int typ = 0; typ < 9; ++typ) {
    b += Le32(Anzahl(d, typ));
    if (!neu) continue;
    b += Le32(0xCAFE);
    if (extra5) b += Le32(d.BlockcountExtra[typ]);
    // i runs up to the written count, so claimed blocks get sizes too, and the Lochblock's claim
    // stands in for its bytes.
    for (std::uint32_t i = 0; i < Anzahl(d, typ); ++i) b += Le32(Groesse(d, typ, i));
  }
  if (neu) {
    // SetByteCount is written as given, not taken from SetBereich's length.
    b += Le32(d.SetByteCount) + d.SetBereich;
    b += Le32(d.HeaderUnknown4Count);
  }
  return b;
}

}  // namespace

std::size_t PatchOvlDatei::Blockanfang() const { return Kopf(*this).size(); }

std::size_t PatchOvlDatei::BlockPosition(int typ, std::size_t nr, std::size_t versatz) const {
  const bool v1 = HeaderOVLVersion == 1;
  std::size_t p = Blockanfang();
  for (int t = 0; t < 9; ++t)
    for (std::size_t i = 0; i < Bloecke[t].size(); ++i) {
      // Offsets are within Bytes(), without any hole. Example: version 1, a 100-byte header and a
      // first block of 10 bytes: the second block's bytes start at 100 + 4 + 10 + 4 = 118.
      if (t == typ && i == nr) return p + (v1 ? 4 : 0) + versatz;
      p += (v1 ? 4 : 0) + Bloecke[t][i].size();
    }
  // A block not found yields the offset behind the last block, where the relocation count stands.
  return p;
}

// Type 9 never matches, so this is the offset behind all blocks.
std::size_t PatchOvlDatei::BlockEnde() const { return BlockPosition(9, 0); }

std::string PatchOvlDatei::Bytes() const {
  std::string b = Kopf(*this);
  for (int typ = 0; typ < 9; ++typ)
    for (std::size_t i = 0; i < Bloecke[typ].size(); ++i) {
      // In version 1 the Lochblock's size word carries its claim, not its bytes' length.
      if (HeaderOVLVersion == 1) b += Le32(Groesse(*this, typ, i));
      b += Bloecke[typ][i];
    }
  b += Le32(static_cast<std::uint32_t>(Relocations.size()));
  for (std::uint32_t r : Relocations) b += Le32(r);
  if (HeaderOVLVersion == 4) b += Le32(0xBEEF);
  return b + Nachspann;
}

void PatchOvlDatei::LochSchreiben(const std::filesystem::path& pfad) const {
  const std::string bytes = Bytes();
  if (!Lochblock) {
    DateiSchreibenBinaer(pfad, bytes);
    return;
  }
  const std::size_t stelle = BlockPosition(Lochblock->Typ, Lochblock->Nr);
  // The hole goes in at the Lochblock's data start, so any bytes it has in Bloecke follow behind
  // the hole.
  DateiMitLochSchreiben(pfad, bytes.substr(0, stelle), Lochblock->Groesse, bytes.substr(stelle));
}

std::filesystem::path DateiMitLochSchreiben(const std::filesystem::path& pfad, const std::string& vorher,
                                            std::uint64_t loch, const std::string& nachher) {
  DateiSchreibenBinaer(pfad, vorher);
  // resize_file fills the gap with zero bytes before the rest is appended.
  std::filesystem::resize_file(pfad, vorher.size() + loch);
  std::ofstream aus(pfad, std::ios::binary | std::ios::app);
  aus.write(nachher.data(), static_cast<std::streamsize>(nachher.size()));
  return pfad;
}

std::string ExtraV1(const std::string& bytes) { return Le32(static_cast<std::uint32_t>(bytes.size())) + bytes; }

std::string ExtraV4Kurz() { return Le32(4) + Le32(0x5555); }

std::string ExtraV4Lang(const std::vector<std::uint32_t>& typen, const std::string& freieBytes,
                        std::uint32_t paarwort, std::uint32_t unknown2, std::uint32_t unknown3) {
  const auto m = static_cast<std::uint32_t>(typen.size());
  // The first word counts the two following words and 16 bytes per type: two types give 40.
  std::string b = Le32(8 + 16 * m) + Le32(unknown2) + Le32(unknown3);
  for (std::uint32_t t : typen) b += Le32(t) + Le32(1) + Le32(2) + Le32(3);
  b += Le32(static_cast<std::uint32_t>(freieBytes.size())) + freieBytes;
  for (std::uint32_t i = 0; i < m; ++i) b += Le32(paarwort) + Le32(9);
  return b;
}

std::string FilesAndLinesAnhang(const std::string& rest) { return std::string(14, '\x11') + "FilesAndLine" + rest; }

}  // namespace testhilfe
