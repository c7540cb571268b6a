// The collision and trash-can patch walks each square record of a pair once, however many name entries or items
// lead to its area, and leaves the bytes that walking every item's whole area gives.
//   - Cost: items and name entries that all lead to one area (or to areas one record apart) cost what a pair of the
//     same size costs whose one item names the whole area, in CPU, bytes read and written and memory; each run in a
//     child.
//   - Bytes: areas that share records, begin before or reach past records walked before, or lie over the same bytes
//     in another phase, and items whose footprint lies in an area, leave what walking every area in full leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PatchTesthilfe.h"
#include "support/AlsBenutzer.h"
#include "support/Kollisionsbereiche.h"
#include "support/Laufkosten.h"
#include "support/Lesemessung.h"
#include "support/PatchOvlTestdatei.h"
#include "support/Speichermessung.h"
#include "tools/PatchKollision.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::Bereichsart;
using testhilfe::Bereichspaar;
using testhilfe::Le32;
using testhilfe::PatchOvlDatei;

constexpr std::uint64_t KiB = 1024;
constexpr std::uint64_t MiB = KiB * KiB;

void WortSetzen(std::string& bytes, std::size_t stelle, std::uint32_t wert) { bytes.replace(stelle, 4, Le32(wert)); }

// The unique file as the patch leaves it: the records the items reach patched, the items' footprints one square
// in collision mode. In the pairs of Kollisionsbereiche every item with an area has a footprint other than 1 x 1.
std::string Erwartet(const Bereichspaar& p, Bereichsart art, int modus, std::uint32_t flags) {
  std::string bytes = p.Unique.Bytes();
  for (std::uint64_t k = 0; k < p.Erreicht(art); ++k) {
    if (modus == tools::ModusKollision) WortSetzen(bytes, p.Satz(k) + 4, 0);
    else WortSetzen(bytes, p.Satz(k), flags | 3u);
  }
  if (modus == tools::ModusKollision) {
    const bool alle = art == Bereichsart::GegenstaendeEinBereich || art == Bereichsart::VerschobeneBereiche;
    for (std::uint32_t i = 0; i < (alle ? p.Eintraege : 1u); ++i) WortSetzen(bytes, p.Gegenstand(i) + 16, 1);
  }
  return bytes;
}

// The changes the patch counts: a square per record reached, in collision mode a footprint per item with an area.
std::uint64_t Aenderungen(const Bereichspaar& p, Bereichsart art, int modus) {
  if (modus != tools::ModusKollision) return p.Erreicht(art);
  const bool alle = art == Bereichsart::GegenstaendeEinBereich || art == Bereichsart::VerschobeneBereiche;
  return p.Erreicht(art) + (alle ? p.Eintraege : 1u);
}

// Patches the pair of `art` in a game folder of its own in a child; checks its count, messages and bytes.
std::optional<testhilfe::Laufkosten> Patchen(Bereichsart art, int modus, std::uint32_t eintraege, std::uint32_t quadrate) {
  constexpr std::uint32_t flags = 4, wort4 = 9;
  patchtest::Spielordner s;
  const Bereichspaar p = testhilfe::BereichspaarBauen(art, eintraege, quadrate, flags, wort4);
  s.Schreiben("Objects/Style.common.ovl", p.Common.Bytes());
  s.Schreiben("Objects/Style.unique.ovl", p.Unique.Bytes());
  const std::uint64_t erwartet = Aenderungen(p, art, modus);
  const std::optional<testhilfe::Laufkosten> kosten = testhilfe::MitLaufkosten({}, [&] {
    const std::uint64_t n = tools::CollisionAndTrashSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad, modus);
    return n == erwartet && s.ui.Nachrichten().empty() ? 0L : -1L;
  });
  if (!kosten) return std::nullopt;
  EXPECT_GE(kosten->Ergebnis, 0) << "count or messages";
  EXPECT_TRUE(s.Lesen("Objects/Style.unique.ovl") == Erwartet(p, art, modus, flags)) << "bytes";
  EXPECT_EQ(s.Lesen("Objects/Style.common.ovl"), p.Common.Bytes());
  return kosten;
}

struct Kostenfall {
  Bereichsart art;
  int modus;
};

// 10000 items or entries leading to an area of 100000 squares (2 MB): walked per item, a thousand million records,
// 30 to 100 times the CPU of the valid pair of the same size (some 30 ms); walked once, about that pair's CPU. The
// bound leaves room for a loaded machine's noise.
TEST(KollisionBereiche, JederQuadratsatzKostetEinenGangWieVieleGegenstaendeIhnNennen) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  constexpr std::uint32_t eintraege = 10000, quadrate = 100000;
  const std::vector<Kostenfall> faelle = {
      // In collision mode an item named again has a footprint of one square by then: only trash-can mode walks
      // its whole area again.
      {Bereichsart::EintraegeEinGegenstand, tools::ModusMuelleimer},
      {Bereichsart::GegenstaendeEinBereich, tools::ModusMuelleimer},
      {Bereichsart::GegenstaendeEinBereich, tools::ModusKollision},
      {Bereichsart::VerschobeneBereiche, tools::ModusMuelleimer},
      {Bereichsart::VerschobeneBereiche, tools::ModusKollision},
  };
  std::optional<testhilfe::Laufkosten> gueltig[3];
  for (const int modus : {tools::ModusKollision, tools::ModusMuelleimer}) {
    gueltig[modus] = Patchen(Bereichsart::Gueltig, modus, eintraege, quadrate);
    ASSERT_TRUE(gueltig[modus].has_value());
  }
  for (const Kostenfall& f : faelle) {
    SCOPED_TRACE(std::string(testhilfe::BereichsartName(f.art)) + ", mode " + std::to_string(f.modus));
    const std::optional<testhilfe::Laufkosten> feind = Patchen(f.art, f.modus, eintraege, quadrate);
    ASSERT_TRUE(feind.has_value());
    const testhilfe::Laufkosten& g = *gueltig[f.modus];
    // The same files are read and written, both pairs held once: only the walk may differ, and it must not.
    EXPECT_LE(feind->Gelesen, g.Gelesen + 64 * KiB);
    EXPECT_LE(feind->Geschrieben, g.Geschrieben + 64 * KiB);
    // Each item walked makes a few short allocations (its file's name, a run of records), which the address
    // sanitizer keeps a while.
    const long texteKiB = testhilfe::MitAdresssanitizer ? eintraege / 2 : 0;
    EXPECT_LE(feind->SpeicherKiB, g.SpeicherKiB + 2 * 1024 + texteKiB);
    EXPECT_LE(feind->CpuMikrosekunden, 2 * g.CpuMikrosekunden + 100000)
        << "valid pair: " << g.CpuMikrosekunden << " us";
  }
}

// ---------------------------------------------------------------------------------------------------------
// The bytes where areas meet
// ---------------------------------------------------------------------------------------------------------

// An item: first word 0, footprint x by y, area address (0 for none), the rest 0.
std::string Gegenstand(std::uint32_t x, std::uint32_t y, std::uint32_t bereich) {
  std::string b = Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(x) + Le32(y) + Le32(bereich);
  b.resize(52, '\0');
  return b;
}

std::string Satz(std::uint32_t flags, std::uint32_t w4, std::uint32_t w8, std::uint32_t w12, std::uint32_t w16) {
  return Le32(flags) + Le32(w4) + Le32(w8) + Le32(w12) + Le32(w16);
}

// A data block (the unique file's one block, at pair address D) of items from offset 0 and square records from
// offset 160 (R0 at 160, R1 at 180, ...); the name entries in order, by the offset in the block of the item each
// names; what the patch leaves of the block, its count and messages.
struct Beruehrungsfall {
  const char* name;
  int modus;
  std::vector<std::uint32_t> namen;
  std::string (*vorher)(std::uint32_t D);
  std::string (*nachher)(std::uint32_t D);
  std::uint64_t aenderungen;
  bool nullMeldung = false;  // "SquaresX or SquaresY ... is 0."
};

// Items from 0 (up to three), zeros up to 160, then the records.
std::string Block(const std::vector<std::string>& gegenstaende, const std::vector<std::string>& saetze) {
  std::string b;
  for (const std::string& g : gegenstaende) b += g;
  b.resize(160, '\0');
  for (const std::string& s : saetze) b += s;
  return b;
}

const std::vector<Beruehrungsfall>& Beruehrungsfaelle() {
  static const std::vector<Beruehrungsfall> faelle = {
      // A names R0, R1; B the same records and two more, which are walked for it.
      {"a longer area from the same record", tools::ModusKollision, {0, 52},
       [](std::uint32_t D) {
         return Block({Gegenstand(2, 1, D + 160), Gegenstand(4, 1, D + 160)}, std::vector(4, Satz(4, 1, 0, 0, 0)));
       },
       [](std::uint32_t D) {
         return Block({Gegenstand(1, 1, D + 160), Gegenstand(1, 1, D + 160)}, std::vector(4, Satz(4, 0, 0, 0, 0)));
       },
       6},
      // A names R2, R3 and comes first; B names R0 to R3 and walks R0, R1.
      {"an area that begins before one walked", tools::ModusKollision, {0, 52},
       [](std::uint32_t D) {
         return Block({Gegenstand(2, 1, D + 200), Gegenstand(4, 1, D + 160)}, std::vector(4, Satz(4, 1, 0, 0, 0)));
       },
       [](std::uint32_t D) {
         return Block({Gegenstand(1, 1, D + 200), Gegenstand(1, 1, D + 160)}, std::vector(4, Satz(4, 0, 0, 0, 0)));
       },
       6},
      // B's records begin 4 bytes after A's: their flag words are A's records' words 4, other records.
      {"an area of another phase over the same bytes", tools::ModusMuelleimer, {0, 52},
       [](std::uint32_t D) {
         return Block({Gegenstand(2, 1, D + 160), Gegenstand(2, 1, D + 164)},
                      {Satz(4, 8, 0, 0, 0), Satz(4, 8, 0, 0, 0), Satz(0, 0, 0, 0, 0)});
       },
       [](std::uint32_t D) {
         return Block({Gegenstand(2, 1, D + 160), Gegenstand(2, 1, D + 164)},
                      {Satz(7, 11, 0, 0, 0), Satz(7, 11, 0, 0, 0), Satz(0, 0, 0, 0, 0)});
       },
       4},
      // A's R0 clears the word at 204 (R2's word 4) through its word 12, before B walks R2 and R3; A again walks
      // nothing.
      {"a square's addressed word in another area", tools::ModusKollision, {0, 52, 0},
       [](std::uint32_t D) {
         return Block({Gegenstand(1, 1, D + 160), Gegenstand(2, 1, D + 200)},
                      {Satz(0, 1, 0, D + 204, 0), Satz(0, 0, 0, 0, 0), Satz(0, 5, 0, 0, 0), Satz(0, 5, 0, 0, 0)});
       },
       [](std::uint32_t D) {
         return Block({Gegenstand(1, 1, D + 160), Gegenstand(1, 1, D + 200)},
                      {Satz(0, 0, 0, D + 204, 0), Satz(0, 0, 0, 0, 0), Satz(0, 0, 0, 0, 0), Satz(0, 0, 0, 0, 0)});
       },
       3},
      // W at 148 has its footprint in R0's words 4 and 8 (2 x 1). A walks R0 first and clears them: W is refused
      // with 0 squares, and B's walk over A's records finds nothing.
      {"an item whose footprint lies in a walked area", tools::ModusKollision, {0, 148, 52},
       [](std::uint32_t D) {
         return Block({Gegenstand(2, 1, D + 160), Gegenstand(2, 1, D + 160)}, {Satz(0, 2, 1, 0, 0), Satz(0, 0, 0, 0, 0)});
       },
       [](std::uint32_t D) {
         return Block({Gegenstand(1, 1, D + 160), Gegenstand(1, 1, D + 160)}, {Satz(0, 0, 0, 0, 0), Satz(0, 0, 0, 0, 0)});
       },
       3, true},
      // W first: its footprint becomes 1 x 1 in R0, which A then clears; B finds nothing.
      {"an item whose footprint lies in an area walked later", tools::ModusKollision, {148, 0, 52},
       [](std::uint32_t D) {
         return Block({Gegenstand(2, 1, D + 160), Gegenstand(2, 1, D + 160)}, {Satz(0, 2, 1, 0, 0), Satz(0, 0, 0, 0, 0)});
       },
       [](std::uint32_t D) {
         return Block({Gegenstand(1, 1, D + 160), Gegenstand(1, 1, D + 160)}, {Satz(0, 0, 0, 0, 0), Satz(0, 0, 0, 0, 0)});
       },
       4},
  };
  return faelle;
}

TEST(KollisionBereiche, GemeinsameQuadratsaetzeGebenDieBytesDesGanzenGangs) {
  for (const Beruehrungsfall& f : Beruehrungsfaelle()) {
    SCOPED_TRACE(f.name);
    patchtest::Spielordner s;
    const std::string tabelle("Tree:sid\0", 9);
    const auto D = static_cast<std::uint32_t>(tabelle.size() + 12 * f.namen.size());
    PatchOvlDatei common, unique;
    common.Loader = {{"RCT3", "SceneryItem", 1, "sid"}};
    common.Bloecke[0] = {tabelle};
    std::string namen;
    for (const std::uint32_t versatz : f.namen) namen += testhilfe::Namenseintrag(0, D + versatz);
    common.Bloecke[2] = {namen};
    unique.Bloecke[4] = {f.vorher(D)};
    s.Schreiben("Style.common.ovl", common.Bytes());
    s.Schreiben("Style.unique.ovl", unique.Bytes());

    EXPECT_EQ(tools::CollisionAndTrashSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad, f.modus), f.aenderungen);
    PatchOvlDatei erwartet = unique;
    erwartet.Bloecke[4] = {f.nachher(D)};
    EXPECT_EQ(testhilfe::AlsHex(s.Lesen("Style.unique.ovl")), testhilfe::AlsHex(erwartet.Bytes()));
    const std::vector<std::string> meldungen =
        f.nullMeldung ? std::vector<std::string>{"Error: SquaresX or SquaresY in file 'Style.unique.ovl' is 0."
                                                 "\r\nSettings cannot be modified."}
                      : std::vector<std::string>{};
    EXPECT_EQ(s.ui.Nachrichten(), meldungen);
  }
}

}  // namespace
