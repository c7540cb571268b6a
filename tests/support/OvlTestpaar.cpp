/*
 * Builds version-1 OVL test files byte by byte and edits written ones in place.
 * OvlTestdatei::Bytes lays a file out field by field from the little-endian helpers. BloeckeFinden
 * walks a written file's header the same way to find where the block counts and each block's size
 * word stand, and BlockAlsLoch, Blockgroesse and StringtabelleAuslaufen work from those positions.
 * BlockAlsLoch and KopfMitLoch grow a file with resize_file, so a claimed size costs little disk
 * space where the file system keeps holes. PaarZaehlfaelle turns these edits into bound cases, and
 * ZaehlfaelleAufStrassePruefen rewrites the pair before each case, applies it and checks the
 * road's messages, bytes read and memory.
 */
#include "support/OvlTestpaar.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/Lesemessung.h"
#include "support/Speichermessung.h"

namespace testhilfe {

// Only the low 16 bits are written, low byte first: 0x1234 gives the bytes 34 12.
std::string Le16(std::uint32_t wert) {
  return {static_cast<char>(wert & 0xFF), static_cast<char>((wert >> 8) & 0xFF)};
}

std::string Le32(std::uint32_t wert) {
  return {static_cast<char>(wert & 0xFF), static_cast<char>((wert >> 8) & 0xFF),
          static_cast<char>((wert >> 16) & 0xFF), static_cast<char>((wert >> 24) & 0xFF)};
}

// The float's bit pattern is copied out with memcpy instead of being converted, so its bits are
// written, not a rounded integer value.
std::string LeF32(float wert) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &wert, 4);
  return Le32(bits);
}

// The length goes into two bytes, so a text is read back with its own length only up to 65535
// bytes.
std::string String16(const std::string& text) { return Le16(static_cast<std::uint32_t>(text.size())) + text; }

std::string Hex(const std::string& text) {
  std::string bytes;
  // halb holds the high digit of the byte being read, or -1 between bytes; separators are skipped
  // even between two digits, so "4 B" gives the same byte as "4B".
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
      // Example: "4B" sets halb to 4, then pushes 4 * 16 + 11 = 75, the byte 0x4B.
      bytes.push_back(static_cast<char>(halb * 16 + wert));
      halb = -1;
    }
  }
  // A digit left in halb means the text ended inside a byte.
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
    // Every byte is followed by a separator, a line break after each 16th, so the text ends in a
    // blank or line break; Hex reads it back because it skips both.
    text.push_back((i % 16 == 15) ? '\n' : ' ');
  }
  return text;
}

std::string OvlTestdatei::Bytes() const {
  // A longer magic is cut and a shorter one padded with 0 bytes, so the later header fields keep
  // their offsets.
  std::string b = Magie.substr(0, 4);
  b.resize(4, '\0');
  b += Le32(HeaderVersion) + Le32(HeaderOVLVersion);
  b += Le32(static_cast<std::uint32_t>(Referenzen.size()));
  for (const std::string& r : Referenzen) b += String16(r);
  b += Le32(Reserviert);
  b += Le32(static_cast<std::uint32_t>(Loader.size()));
  for (const OvlTestloader& l : Loader) b += String16(l.Art) + String16(l.Typ) + Le32(l.Wert) + String16(l.Tag);
  // With Blockanzahl set, these counts may disagree with the blocks written below, which always
  // follow in full.
  for (int typ = 0; typ < 9; ++typ)
    b += Le32(Blockanzahl ? (*Blockanzahl)[typ] : static_cast<std::uint32_t>(Bloecke[typ].size()));
  // Blocks follow in file type order 0 to 8, each behind its 4-byte size word; BloeckeFinden
  // relies on this order.
  for (const auto& typ : Bloecke)
    for (const std::string& block : typ) b += Le32(static_cast<std::uint32_t>(block.size())) + block;
  b += Le32(static_cast<std::uint32_t>(Relocations.size()));
  for (std::uint32_t r : Relocations) b += Le32(r);
  return b + Nachspann;
}

// Only the blocks' bytes count, not their size words, the same sums that the pair addresses in
// StringtabelleAuslaufen add up.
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

// The loop takes the bytes from stelle + 3 down to stelle, shifting each in below the last, so 01
// 00 00 00 gives 1; it throws when fewer than four bytes remain, whatever part of the file stelle
// is in.
std::uint32_t WortAn(const std::string& bytes, std::size_t stelle) {
  if (stelle + 4 > bytes.size()) throw std::invalid_argument("BlockAlsLoch: the file ends in its header");
  std::uint32_t wert = 0;
  for (std::size_t i = 4; i-- > 0;) wert = (wert << 8) | static_cast<unsigned char>(bytes[stelle + i]);
  return wert;
}

// Skips a 16-bit length and the bytes it counts.
std::size_t String16Hinter(const std::string& bytes, std::size_t stelle) {
  // The length is the low 16 bits of the word at stelle, which hold the two length bytes, so the
  // call needs four bytes at stelle, not two.
  return stelle + 2 + (WortAn(bytes, stelle) & 0xFFFF);
}

}  // namespace

std::uint64_t StringtabelleAlsLoch(const std::filesystem::path& pfad, std::uint32_t groesse) {
  // The string table is taken as block 1 of file type 0.
  return BlockAlsLoch(pfad, 0, 1, groesse);
}

namespace {

// Where a version-1 file's block counts stand and where each block's size word stands, per file type.
struct Blocklage {
  std::size_t Anzahlen = 0;                               // the first of the nine block counts
  std::array<std::vector<std::size_t>, 9> Felder;         // [typ][b - 1]: the block's size word
};

// Starts at offset 12, behind the magic and the two version words, and never reads the
// relocations. Example: with no references and no loaders the reference count stands at 12, the
// reserved word at 16, the loader count at 20, the nine counts at 24 to 59 and the first size word
// at 60.
Blocklage BloeckeFinden(const std::string& bytes) {
  std::size_t p = 12;
  const std::uint32_t referenzen = WortAn(bytes, p);
  p += 4;
  for (std::uint32_t r = 0; r < referenzen; ++r) p = String16Hinter(bytes, p);
  // The loader count stands behind the reserved word, which is skipped unread.
  const std::uint32_t loader = WortAn(bytes, p + 4);
  p += 8;
  // A loader: kind, structure type, a word, tag.
  for (std::uint32_t l = 0; l < loader; ++l)
    p = String16Hinter(bytes, String16Hinter(bytes, String16Hinter(bytes, p)) + 4);
  Blocklage lage;
  lage.Anzahlen = p;
  // The nine counts take 36 bytes; the first block's size word follows them.
  p += 36;
  for (int typ = 0; typ < 9; ++typ) {
    for (std::uint32_t b = WortAn(bytes, lage.Anzahlen + 4 * static_cast<std::size_t>(typ)); b > 0; --b) {
      lage.Felder[static_cast<std::size_t>(typ)].push_back(p);
      // Each block moves p by its size plus 4; the check makes a size that runs past the file's
      // end throw instead of yielding positions outside it.
      p += 4 + WortAn(bytes, p);
      if (p > bytes.size()) throw std::invalid_argument("BlockAlsLoch: the file ends in a block");
    }
  }
  return lage;
}

std::size_t BlockFeld(const Blocklage& lage, int typ, int block) {
  // at throws std::out_of_range for a typ outside 0 to 8; block counts from 1, so block 1 is index
  // 0.
  const auto& felder = lage.Felder.at(static_cast<std::size_t>(typ));
  if (block < 1 || static_cast<std::size_t>(block) > felder.size())
    throw std::invalid_argument("BlockAlsLoch: the file has no such block");
  return felder[static_cast<std::size_t>(block) - 1];
}

}  // namespace

std::uint64_t BlockAlsLoch(const std::filesystem::path& pfad, int typ, int block, std::uint32_t groesse) {
  const std::string bytes = DateiLesenBinaer(pfad);
  const std::size_t p = BlockFeld(BloeckeFinden(bytes), typ, block);
  // hinter is the offset just behind the old block's bytes, where the unchanged rest of the file
  // starts.
  const std::size_t hinter = p + 4 + WortAn(bytes, p);
  {
    // The inner scope closes this stream, writing out the head, before resize_file extends the
    // file and the second stream appends behind it.
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    const std::string kopf = bytes.substr(0, p) + Le32(groesse);
    aus.write(kopf.data(), static_cast<std::streamsize>(kopf.size()));
  }
  // Example: a block with its size word at 60 and 10 bytes (hinter 74) made 1200 bytes: the head
  // is 64 bytes, the file grows to 1264 with zero bytes, and the rest from offset 74 is appended,
  // so everything behind moves by 1190.
  std::filesystem::resize_file(pfad, p + 4 + std::uint64_t{groesse});
  std::ofstream aus(pfad, std::ios::binary | std::ios::app);
  aus.write(bytes.data() + hinter, static_cast<std::streamsize>(bytes.size() - hinter));
  return p;
}

// Reads and parses the whole file again on each call.
std::uint32_t Blockgroesse(const std::filesystem::path& pfad, int typ, int block) {
  const std::string bytes = DateiLesenBinaer(pfad);
  return WortAn(bytes, BlockFeld(BloeckeFinden(bytes), typ, block));
}

std::optional<std::pair<std::uint64_t, bool>> StringtabelleAuslaufen(const std::filesystem::path& common,
                                                                     const std::filesystem::path& unique,
                                                                     std::size_t laenge, bool benennen) {
  std::string bytes = DateiLesenBinaer(common);
  const Blocklage lage = BloeckeFinden(bytes);
  // One table makes it the common file's first block, at pair address 0, so a text's offset in the
  // table is its pair address; no type-1 block may exist because the new one is inserted as the
  // only block of that type.
  if (lage.Felder[0].size() != 1 || !lage.Felder[1].empty())
    throw std::invalid_argument("StringtabelleAuslaufen: the file needs one string table and no block of type 1");
  const std::size_t feld = lage.Felder[0][0];
  const std::uint32_t groesse = WortAn(bytes, feld);
  const std::string tabelle = bytes.substr(feld + 4, groesse);
  if (tabelle.empty() || tabelle.back() != '\0') throw std::invalid_argument("StringtabelleAuslaufen: no last text");
  // The search for a 0 starts one before the table's final 0. Example: the table "ab\0cd\0" (6
  // bytes) has its previous 0 at 2, so anfang is 3 and eigene, the text's length without its 0, is
  // 2.
  const std::size_t anfang = tabelle.find_last_of('\0', tabelle.size() - 2) + 1;  // npos + 1 is 0
  const std::size_t eigene = tabelle.size() - 1 - anfang;
  // The text must grow by at least one byte, since the table's final 0 turns into a text byte.
  if (eigene + 1 > laenge) throw std::invalid_argument("StringtabelleAuslaufen: the last text is longer already");
  // The table's last 0 byte becomes the text's next byte; the rest of it runs on in the new block.
  bytes[feld + 4 + groesse - 1] = 'R';
  // Continuing the example with laenge 10: the table's last byte becomes R and the new block holds
  // 7 R bytes and a 0 (size 8), so the text is cd plus 8 R bytes, 10 bytes before its 0.
  const std::string lauf = std::string(laenge - eigene - 1, 'R') + '\0';
  // Inserted right behind the table, which is where a type-1 block stands in type order.
  bytes.insert(feld + 4 + groesse, Le32(static_cast<std::uint32_t>(lauf.size())) + lauf);
  // The type-1 count is the second of the nine, 4 bytes past Anzahlen.
  bytes.replace(lage.Anzahlen + 4, 4, Le32(1));

  // The first name directory entry that names the text: the common file's directory, then the unique file's,
  // each at its pair address (the common file's blocks first, each as large as its size word says).
  auto eintrag = [&](const std::string& datei, std::uint64_t& adresse) -> std::optional<std::uint64_t> {
    // Walks every block of datei in type order, adding each block's size to adresse; only the
    // first type-2 block is searched, in 12-byte entries whose first word is compared with anfang.
    const Blocklage l = BloeckeFinden(datei);
    std::optional<std::uint64_t> gefunden;
    for (int typ = 0; typ < 9; ++typ) {
      for (std::size_t b = 0; b < l.Felder[static_cast<std::size_t>(typ)].size(); ++b) {
        const std::size_t f = l.Felder[static_cast<std::size_t>(typ)][b];
        const std::uint32_t g = WortAn(datei, f);
        if (typ == 2 && b == 0)
          for (std::uint32_t e = 0; !gefunden && e + 12 <= g; e += 12)
            if (WortAn(datei, f + 4 + e) == anfang) gefunden = adresse + e;
        adresse += g;
      }
    }
    return gefunden;
  };
  // adresse is shared by both calls: after the common file it holds that file's total block bytes,
  // so the unique file's addresses follow on.
  std::uint64_t adresse = 0;
  std::optional<std::pair<std::uint64_t, bool>> gefunden;
  // The common file is searched in its edited bytes, so the new type-1 block counts in the
  // addresses behind the table.
  if (const auto c = eintrag(bytes, adresse)) {
    gefunden = std::pair{*c, false};
  } else if (const auto u = eintrag(DateiLesenBinaer(unique), adresse)) {
    gefunden = std::pair{*u, true};
  } else if (benennen) {
    // The common file's first entry is made to name the text.
    const Blocklage l = BloeckeFinden(bytes);
    const std::size_t verzeichnis = BlockFeld(l, 2, 1);
    if (WortAn(bytes, verzeichnis) < 12) throw std::invalid_argument("StringtabelleAuslaufen: no common name");
    // Only the first entry's name word is replaced; its other words stay.
    bytes.replace(verzeichnis + 4, 4, Le32(static_cast<std::uint32_t>(anfang)));
    std::uint64_t vorne = 0;
    // The first type-2 block follows only the blocks of types 0 and 1, so their sizes added up
    // give its pair address, which is also its first entry's.
    for (int typ = 0; typ < 2; ++typ)
      for (const std::size_t f : l.Felder[static_cast<std::size_t>(typ)]) vorne += WortAn(bytes, f);
    gefunden = std::pair{vorne, false};
  }
  // The common file is written in every outcome, also when nullopt is returned.
  DateiSchreibenBinaer(common, bytes);
  return gefunden;
}

std::vector<PaarZaehlfall> PaarZaehlfaelle(std::uint32_t namenHoechstens, std::size_t nameHoechstlaenge) {
  using Pfad = std::filesystem::path;
  using Ergebnis = std::optional<Zaehlverweigerung>;
  // A hole of `anzahl` entries in place of block b of file type 2; the refusal at its size word, or none.
  auto loch = [](const Pfad& pfad, int b, std::uint64_t anzahl) {
    // The size word gets 12 bytes per entry, 240 000 000 for 20 000 000 entries, within 32 bits;
    // the returned size-word offset is where a refusal is expected.
    return BlockAlsLoch(pfad, 2, b, static_cast<std::uint32_t>(12 * anzahl));
  };
  const std::uint64_t n = namenHoechstens;
  std::vector<PaarZaehlfall> faelle;
  faelle.push_back({"the common name directory at the bound, with the unique one's entries", false,
                    [=](const Pfad& c, const Pfad& u) -> Ergebnis {
                      // The common directory gets n minus the unique file's entries, so both
                      // together hold exactly n: n 100 and 4 unique entries give 96.
                      loch(c, 1, n - Blockgroesse(u, 2, 1) / 12);
                      return std::nullopt;
                    }});
  faelle.push_back({"the common name directory one past the bound", false,
                    [=](const Pfad& c, const Pfad&) -> Ergebnis {
                      return Zaehlverweigerung{Zaehldatei::Common, loch(c, 1, n + 1)};
                    }});
  faelle.push_back({"both name directories together at the bound", false,
                    [=](const Pfad& c, const Pfad& u) -> Ergebnis {
                      // Split so that the sum is n also for odd n: n 5 gives 2 and 3.
                      loch(c, 1, n / 2);
                      loch(u, 1, n - n / 2);
                      return std::nullopt;
                    }});
  faelle.push_back({"both name directories together one past the bound", false,
                    [=](const Pfad& c, const Pfad& u) -> Ergebnis {
                      loch(c, 1, n / 2);
                      // One more entry in the unique file makes the sum n + 1, so the refusal is
                      // at the unique file's size word.
                      return Zaehlverweigerung{Zaehldatei::Unique, loch(u, 1, n - n / 2 + 1), true};
                    }});
  faelle.push_back({"a common name directory of 20 M entries", true, [=](const Pfad& c, const Pfad&) -> Ergebnis {
                      return Zaehlverweigerung{Zaehldatei::Common, loch(c, 1, 20'000'000)};
                    }});
  faelle.push_back({"a unique name directory of 20 M entries", true, [=](const Pfad&, const Pfad& u) -> Ergebnis {
                      return Zaehlverweigerung{Zaehldatei::Unique, loch(u, 1, 20'000'000), true};
                    }});
  faelle.push_back({"the Symbol list at the bound", false, [=](const Pfad&, const Pfad& u) -> Ergebnis {
                      // The Symbol list is block 3 of file type 2 of the unique file.
                      loch(u, 3, n);
                      return std::nullopt;
                    }});
  faelle.push_back({"the Symbol list one past the bound", false, [=](const Pfad&, const Pfad& u) -> Ergebnis {
                      return Zaehlverweigerung{Zaehldatei::Unique, loch(u, 3, n + 1), true};
                    }});
  faelle.push_back({"a Symbol list of 20 M entries", true, [=](const Pfad&, const Pfad& u) -> Ergebnis {
                      return Zaehlverweigerung{Zaehldatei::Unique, loch(u, 3, 20'000'000), true};
                    }});
  faelle.push_back({"a name running on past the string table, at the bound", false,
                    [=](const Pfad& c, const Pfad& u) -> Ergebnis {
                      if (!StringtabelleAuslaufen(c, u, nameHoechstlaenge, true))
                        throw std::invalid_argument("PaarZaehlfaelle: the table's last text is no name");
                      return std::nullopt;
                    }});
  faelle.push_back({"a name running on past the string table, one past the bound", false,
                    [=](const Pfad& c, const Pfad& u) -> Ergebnis {
                      // The refusal is expected at the name entry's pair address, and ImUnique
                      // tells whether that entry is the unique file's.
                      const auto eintrag = StringtabelleAuslaufen(c, u, nameHoechstlaenge + 1, true);
                      if (!eintrag) throw std::invalid_argument("PaarZaehlfaelle: the table's last text is no name");
                      return Zaehlverweigerung{Zaehldatei::Hilfsdatei, eintrag->first, eintrag->second};
                    }});
  return faelle;
}

std::string Meldung939(const std::string& datei, std::uint64_t position) {
  // The umlauts are single 0xE4 bytes (ä in Latin-1), not UTF-8; the literal is split after the
  // escape because the following d, a hex digit, would otherwise be read into it.
  return "Fehler 939! Die Datei " + datei + " ist unvollst\xE4ndig oder besch\xE4" "digt (Position " +
         std::to_string(position) + ").";
}

void ZaehlfaelleAufStrassePruefen(const Zaehlstrasse& strasse, std::uint32_t namenHoechstens,
                                  std::size_t nameHoechstlaenge) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const PaarZaehlfall& fall : PaarZaehlfaelle(namenHoechstens, nameHoechstlaenge)) {
    SCOPED_TRACE(fall.Name);
    // Each case edits the files in place, so a fresh pair is written before each.
    strasse.PaarSchreiben();
    std::optional<Zaehlverweigerung> erwartet = fall.Anwenden(strasse.Common, strasse.Unique);
    // A road that reads the common file alone cannot see a count or entry in the unique file, so
    // such a case expects no refusal.
    if (strasse.NurCommon && erwartet && erwartet->ImUnique) erwartet.reset();
    if (fall.Weit) {
      // The wide cases first run the road under memory measurement, which returns only the number
      // of messages; a refusal must give exactly one.
      const auto lauf = MitSpeichermessung([&] { return static_cast<long>(strasse.Lauf().size()); });
      // ASSERT_TRUE returns from the whole function on failure, so the remaining cases are then
      // skipped.
      ASSERT_TRUE(lauf);
      if (erwartet) {
        EXPECT_EQ(lauf->Ergebnis, 1);
      }
      // ZuwachsKiB is in KiB, so the bound is 32 MiB.
      EXPECT_LT(lauf->ZuwachsKiB, 32 * 1024);
    }
    // The road runs again so the bytes it reads can be measured as the counter's growth over this
    // run.
    const std::uint64_t vorher = *GeleseneBytes();
    const std::vector<std::string> meldungen = strasse.Lauf();
    if (fall.Weit) {
      EXPECT_LT(*GeleseneBytes() - vorher, std::uint64_t{4} << 20);
    }
    if (!erwartet) {
      // Without an expected refusal any message but 939 is allowed; only the first 11 characters,
      // "Fehler 939!", are compared.
      for (const std::string& m : meldungen) EXPECT_NE(m.substr(0, 11), "Fehler 939!") << m;
      continue;
    }
    // Hilfsdatei picks the road's own text for the file that holds the run-on name.
    const std::string& datei = erwartet->Datei == Zaehldatei::Common   ? strasse.CommonText
                               : erwartet->Datei == Zaehldatei::Unique ? strasse.UniqueText
                                                                       : strasse.HilfsdateiText;
    EXPECT_EQ(meldungen, std::vector<std::string>{Meldung939(datei, erwartet->Position)});
  }
}

std::uint64_t BelegteBytes(const std::filesystem::path& pfad) {
  struct stat info {};
  if (::stat(pfad.c_str(), &info) != 0) throw std::invalid_argument("BelegteBytes: no such file");
  // st_blocks is counted in 512-byte units, so a hole adds nothing to the result.
  return static_cast<std::uint64_t>(info.st_blocks) * 512;
}

void KopfMitLoch(const std::filesystem::path& pfad, Kopfliste liste, std::uint32_t anzahl, std::uintmax_t groesse) {
  // Magic, HeaderVersion, HeaderOVLVersion 1, then the reference count, or no references, the reserved word and
  // the loader count.
  std::string kopf = "FGRK" + Le32(0) + Le32(1);
  // For loaders a reference count of 0 and the reserved word come first, so the loader count
  // stands at 20, as Zaehlerposition says; the reference count stands at 12.
  kopf += liste == Kopfliste::Referenzen ? Le32(anzahl) : Le32(0) + Le32(0) + Le32(anzahl);
  DateiSchreibenBinaer(pfad, kopf);
  // groesse must be at least the header's 16 or 24 bytes, since resize_file would otherwise cut
  // it; everything behind is zero bytes.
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
  // A file that cannot be opened reads as an empty string, which WortAn then refuses.
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

std::filesystem::path DateiMitLochblockSchreiben(const std::filesystem::path& pfad, OvlTestdatei datei,
                                                 std::uint32_t groesse) {
  // datei is taken by value, so the caller's file is left unchanged.
  datei.Relocations.clear();
  datei.Nachspann.clear();
  // Type-8 blocks are written last, so the new empty block stands just before the relocation
  // count.
  datei.Bloecke[8].emplace_back();
  if (datei.Blockanzahl) ++(*datei.Blockanzahl)[8];
  std::string bytes = datei.Bytes();
  // The last two words are the new block's size and the relocation count; the count goes into the hole.
  bytes.replace(bytes.size() - 8, 8, Le32(groesse));
  DateiSchreibenBinaer(pfad, bytes);
  // Continuing, groesse 1000 grows the file to 1104: 1000 zero block bytes and 4 for the
  // relocation count of 0, none of them written.
  std::filesystem::resize_file(pfad, bytes.size() + std::uintmax_t{groesse} + 4);
  return pfad;
}

}  // namespace testhilfe
