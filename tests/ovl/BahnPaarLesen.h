/*
 * BahnpaarLesen drives everything: it keeps the raw bytes of both files, then runs
 * DateiLesenInPaar on the common file and then on the unique file. Both runs share one help string
 * and one running address, so the unique blocks follow the common ones in A. It then cuts
 * fixed-size records out of chosen blocks of each map: 12-byte names from (2,1), 20-byte
 * directories from (2,2), and 12-byte symbols from the unique map's (2,3). Their words come from
 * U32 and their texts from Text. The lookup helpers on Bahnpaar search these vectors linearly.
 */
#pragma once
// Reads a built ride pair back through the reader core (header walk, block pass with copy into a help file)
// and takes its parts apart: the pair address space, relocations, name and structure directories, symbols,
// the common file's tail (extra data) and the unique file's tail (trailer).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ovl/OvlLeser.h"
#include "platform/Dateien.h"

namespace bahntest {

struct Bahnpaar {
  std::string common, unique;  // the two files
  std::string A;               // the pair address space
  // Where each block of that file sits in A. Text takes block (0,1) of the common map as the
  // string table.
  ovl::OvlBlockMap cmap, umap;
  // The running address after the common pass, which is also the address in A where the unique
  // blocks begin.
  std::uint32_t commonGroesse = 0;  // bytes of all common blocks
  // Read in file order after each block pass, from a u32 count followed by that many u32 values.
  std::vector<std::uint32_t> relocCommon, relocUnique;
  // The bytes left in each file after its relocation list: the common file's go to extradaten, the
  // unique file's to trailer.
  std::string extradaten, trailer;

  struct Name {
    // adresse is the record's own address in A; the other three words are read at +0, +4 and +8,
    // and text is the string that the first word points at.
    std::uint32_t adresse, name, daten, flag;
    std::string text;
  };
  struct Verzeichnis {
    std::uint32_t adresse, loader, daten, extra, name, symbole;
  };
  struct Symbol {
    // feld is read at +0, name at +4 (text is read through it) and verzeichnis at +8.
    std::uint32_t adresse, feld, name, verzeichnis;
    std::string text;
  };
  std::vector<Name> namenCommon, namenUnique;
  std::vector<Verzeichnis> dirCommon, dirUnique;
  std::vector<Symbol> symbole;

  // Little-endian read from A: the bytes 01 02 03 04 give 0x04030201. A read that would pass the
  // end of A yields 0xDEADBEEF instead, so a bad address shows as that value. The top byte is
  // widened to 32 bits before the shift by 24, so it never shifts into the sign bit of an int.
  std::uint32_t U32(std::uint32_t a) const {
    if (static_cast<std::size_t>(a) + 4 > A.size()) return 0xDEADBEEF;
    return static_cast<unsigned char>(A[a]) | static_cast<unsigned char>(A[a + 1]) << 8 |
           static_cast<unsigned char>(A[a + 2]) << 16 | static_cast<std::uint32_t>(static_cast<unsigned char>(A[a + 3])) << 24;
  }
  // The 0-terminated text at a string table address ("<outside>" when it is not inside the string table).
  std::string Text(std::uint32_t a) const {
    // Only addresses inside the common string table count, from Start up to but not including
    // Start + Groesse.
    const ovl::OvlBlockEintrag t = cmap.Block(0, 1);
    if (a < t.Start || a >= t.Start + t.Groesse) return "<outside>";
    const std::size_t ende = A.find('\0', a);
    return A.substr(a, ende - a);
  }
  // Reads 2-byte units (low byte first) until a 0/0 unit: the bytes 'A',0,'B',0,0,0 give "AB". A
  // unit with a non-zero high byte gives "<not 8-bit>", and running off the end of A gives
  // "<unterminated>".
  std::string GuiText(std::uint32_t a) const {
    std::string text;
    for (std::uint32_t p = a; p + 1 < A.size(); p += 2) {
      if (A[p] == '\0' && A[p + 1] == '\0') return text;
      if (A[p + 1] != '\0') return "<not 8-bit>";
      text.push_back(A[p]);
    }
    return "<unterminated>";
  }
  // Common names are searched before unique ones, so a duplicate name in the unique file is never
  // found. The result is the word at +4. A miss adds a non-fatal failure and returns 0.
  std::uint32_t NameAdresse(const std::string& name) const {
    for (const auto* liste : {&namenCommon, &namenUnique})
      for (const Name& n : *liste)
        if (n.text == name) return n.daten;
    ADD_FAILURE() << "no structure named " << name;
    return 0;
  }
  bool IstRelocation(std::uint32_t a) const {
    for (const auto* liste : {&relocCommon, &relocUnique})
      for (std::uint32_t r : *liste)
        if (r == a) return true;
    return false;
  }
  // Gives the first symbol whose field address matches, or nullptr when there is none.
  const Symbol* SymbolAn(std::uint32_t feld) const {
    for (const Symbol& s : symbole)
      if (s.feld == feld) return &s;
    return nullptr;
  }
};

// The header walk and the block pass must both succeed before the tail is parsed. The block pass
// appends the blocks to hilfe and moves adresse on. Each ASSERT returns from this function only,
// so the caller goes on with partly filled data.
inline void DateiLesenInPaar(ovl::OvlLeseDatei& d, ovl::OvlLeseTeil teil, std::string& hilfe, std::uint32_t& adresse,
                             ovl::OvlBlockMap& map, std::vector<std::uint32_t>& reloc, std::string& rest) {
  ovl::OvlKopf kopf;
  ASSERT_TRUE(ovl::OvlHeaderWalk(d, 250, kopf).Ok());
  ASSERT_TRUE(ovl::OvlBlockpassMitKopie(d, teil, kopf, hilfe, adresse, map).Ok());
  std::uint32_t n = 0;
  ASSERT_TRUE(d.LeseU32(n));
  for (std::uint32_t i = 0; i < n; ++i) {
    std::uint32_t r = 0;
    ASSERT_TRUE(d.LeseU32(r));
    reloc.push_back(r);
  }
  // The tail is everything d has left. The read is skipped when nothing is left.
  rest.resize(static_cast<std::size_t>(d.Rest()));
  if (!rest.empty()) {
    ASSERT_TRUE(d.Lesen(rest.data(), rest.size()));
  }
}

inline Bahnpaar BahnpaarLesen(const std::string& commonPfad, const std::string& uniquePfad) {
  Bahnpaar p;
  // An unreadable file leaves an empty string here.
  p.common = plattform::DateiLesen(commonPfad).value_or("");
  p.unique = plattform::DateiLesen(uniquePfad).value_or("");
  {
    std::string hilfe;
    std::uint32_t adresse = 0;
    ovl::OvlLeseDatei c, u;
    EXPECT_TRUE(c.Oeffnen(commonPfad));
    // Common must go first: adresse then ends at the common size, and the unique pass continues
    // from it in the same hilfe.
    DateiLesenInPaar(c, ovl::OvlLeseTeil::Common, hilfe, adresse, p.cmap, p.relocCommon, p.extradaten);
    p.commonGroesse = adresse;
    EXPECT_TRUE(u.Oeffnen(uniquePfad));
    DateiLesenInPaar(u, ovl::OvlLeseTeil::Unique, hilfe, adresse, p.umap, p.relocUnique, p.trailer);
    // A is set only after both passes have appended to hilfe.
    p.A = std::move(hilfe);
  }

  // Steps 12 bytes while a whole record still fits, and drops a trailing partial record. For a
  // 30-byte block, records start at Start and Start+12; Start+24 is dropped because 24+12 > 30.
  auto namen = [&](const ovl::OvlBlockMap& map, std::vector<Bahnpaar::Name>& liste) {
    const ovl::OvlBlockEintrag b = map.Block(2, 1);
    for (std::uint32_t a = b.Start; a + 12 <= b.Start + b.Groesse; a += 12)
      liste.push_back({a, p.U32(a), p.U32(a + 4), p.U32(a + 8), p.Text(p.U32(a))});
  };
  // Same walk with 20-byte records, five words each.
  auto verzeichnis = [&](const ovl::OvlBlockMap& map, std::vector<Bahnpaar::Verzeichnis>& liste) {
    const ovl::OvlBlockEintrag b = map.Block(2, 2);
    for (std::uint32_t a = b.Start; a + 20 <= b.Start + b.Groesse; a += 20)
      liste.push_back({a, p.U32(a), p.U32(a + 4), p.U32(a + 8), p.U32(a + 12), p.U32(a + 16)});
  };
  namen(p.cmap, p.namenCommon);
  namen(p.umap, p.namenUnique);
  verzeichnis(p.cmap, p.dirCommon);
  verzeichnis(p.umap, p.dirUnique);
  // Symbols are read only from the unique map. Their text is taken through the word at +4, not the
  // one at +0.
  const ovl::OvlBlockEintrag s = p.umap.Block(2, 3);
  for (std::uint32_t a = s.Start; a + 12 <= s.Start + s.Groesse; a += 12)
    p.symbole.push_back({a, p.U32(a), p.U32(a + 4), p.U32(a + 8), p.Text(p.U32(a + 4))});
  return p;
}

}  // namespace bahntest
