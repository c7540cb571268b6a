#include "ovl/OvlPaar.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <functional>
#include <random>

#include "OvlTesthilfe.h"
#include "ovl/OvlMeldungen.h"

using namespace ovl;
using testhilfe::AlsHex;
using testhilfe::Hex;

namespace {

class Paar : public ovltest::OvlTest {
 protected:
  void SetUp() override { ASSERT_TRUE(Zuruecksetzen()); }

  OvlPaarBeschreibung Beschreibung() {
    OvlPaarBeschreibung paar;
    paar.CommonPfad = temp.text() + "\\Ride.common.ovl";
    paar.UniquePfad = temp.text() + "\\Ride.unique.ovl";
    paar.Loader = {{"FGDK", "Flic", 2, "flic"}, {"FGDK", "TrackedRide", 1, "trr"}};
    return paar;
  }

  // A common nameless structure and a named unique one with a text, a pointer and a Symbol.
  void ZweiStrukturenBauen() {
    std::int32_t start = -1;
    ASSERT_TRUE(StrukturAnlegen(ws, OvlDatei::Common, 0, std::nullopt, 0, true, start));
    ASSERT_EQ(start, 0);
    ASSERT_TRUE(SlotU32Schreiben(ws, StrukturdatenCommon, 7));
    ASSERT_TRUE(DeklarationFeldAnlegen(ws, "x", StrukturdatenCommon));

    ASSERT_TRUE(StrukturAnlegen(ws, OvlDatei::Unique, 1, std::string("r:trr"), 0, true, start));
    ASSERT_EQ(start, 0);
    ASSERT_TRUE(DeklarationFeldAnlegen(ws, "x", StrukturdatenUnique));
    ASSERT_TRUE(PointerFeldAnlegen(ws, StrukturdatenUnique, 8, StrukturdatenUnique));
    ASSERT_TRUE(SlotU32Schreiben(ws, StrukturdatenUnique, 0x11223344));
    ASSERT_TRUE(SymbolFeldAnlegen(ws, "q:gsi", StrukturdatenUnique));
    ASSERT_TRUE(SymbolAnzahlEintragen(ws));
  }
};

// The whole pair, byte for byte. Slot sizes: 1: 14 ("x", "r:trr", "q:gsi"), 2: 0, 3: 0, 4: 20, 5: 8, 6: 12,
// 7: 20, 8: 12, 9: 16; so the slot bases are 0, 14, 14, 14, 34 | 42, 54, 74, 86 and the common blocks take 42.
TEST_F(Paar, ZweiStrukturenErgebenDasVonHandBerechneteAbbild) {
  ZweiStrukturenBauen();
  OvlPaarBeschreibung paar = Beschreibung();
  paar.Referenzen = {"../r"};
  paar.Extradaten = true;
  paar.Trailer = true;
  ws.SpracheEnglisch = 1;
  ws.AddOns = 1;
  testhilfe::DateiSchreibenBinaer(plattform::NativerPfad(IconExtradatenPfad(temp.text())), Hex("03000000 616263 FFFF"));
  ASSERT_TRUE(OvlPaarFertigstellen(ws, paar));
  EXPECT_TRUE(ui.Nachrichten().empty());

  const std::string loader = Hex("0400") + "FGDK" + Hex("0400") + "Flic" + Hex("02000000 0400") + "flic" +  //
                             Hex("0400") + "FGDK" + Hex("0B00") + "TrackedRide" + Hex("01000000 0300") + "trr";
  const std::string common =
      "FGRK" + Hex("00000000 01000000 | 00000000 | 00000000 | 02000000") + loader +
      Hex("01000000 00000000 02000000 00000000 01000000 00000000 00000000 00000000 00000000") +
      // string table: "x" at 0, "r:trr" at 2, "q:gsi" at 8
      Hex("0E000000") + std::string("x\0r:trr\0q:gsi\0", 14) +
      // common name directory (empty) and structure directory: loader 0, data 34, no extra data, no name (0)
      Hex("00000000") + Hex("14000000 00000000 22000000 00000000 00000000 00000000") +
      // common data: 7 and the pointer to "x"
      Hex("08000000 07000000 00000000") +
      // relocations: slot 4 offset 4 -> 14 + 4; slot 5 offset 4 -> 34 + 4
      Hex("02000000 12000000 26000000") +
      // the icon image record: its length and exactly that many bytes
      Hex("03000000 616263");
  const std::string unique =
      "FGRK" + Hex("00000000 01000000 | 01000000 0400") + "../r" + Hex("00000000 | 02000000") + loader +
      Hex("00000000 00000000 04000000 00000000 00000000 00000000 00000000 00000000 00000000") +
      // name entry: "r:trr" (2), data 86 (slot 9 offset 0 = 42 + 12 + 20 + 12), flag 1
      Hex("0C000000 02000000 56000000 01000000") +
      // directory entry: loader 1, data 86, no extra data, name entry 42, one Symbol
      Hex("14000000 01000000 56000000 00000000 2A000000 01000000") +
      // Symbol: field 86 + 12, name "q:gsi" (8), directory entry 54
      Hex("0C000000 62000000 08000000 36000000") +
      // data: "x" again (0), pointer to its own offset 8 (86 + 8), a value, the Symbol field 0
      Hex("10000000 00000000 5E000000 44332211 00000000") +
      // relocations in slot order: 6: 0, 4; 7: 4, 12; 8: 0, 4, 8; 9: 0, 4
      Hex("09000000 2A000000 2E000000 3A000000 42000000 4A000000 4E000000 52000000 56000000 5A000000") +
      // trailer: English, add-ons, 100, zeros
      Hex("01 01 6400 00000000 00 00 0000 00000000 00000000");
  EXPECT_EQ(AlsHex(ovltest::Datei(paar.CommonPfad)), AlsHex(common));
  EXPECT_EQ(AlsHex(ovltest::Datei(paar.UniquePfad)), AlsHex(unique));
  EXPECT_FALSE(ovltest::Existiert(paar.CommonPfad + ".tmp"));
  EXPECT_FALSE(ovltest::Existiert(paar.UniquePfad + ".tmp"));
}

TEST_F(Paar, KoasterKopfUndOhneExtradatenEndetDerCommonMitDenRelocations) {
  ASSERT_EQ(LoaderTabelleBytes(BahnLoaderTabelle()).size(), 125u);
  OvlPaarBeschreibung paar = Beschreibung();
  paar.Loader = BahnLoaderTabelle();
  paar.Referenzen = {RideIconsReferenz};
  ASSERT_TRUE(OvlPaarFertigstellen(ws, paar));
  const std::string common = ovltest::Datei(paar.CommonPfad);
  const std::string unique = ovltest::Datei(paar.UniquePfad);
  // Loader count at 20, the table at 24..148, block counts at 149..184, the string table's size word at 185.
  EXPECT_EQ(common.substr(20, 4), Hex("05000000"));
  EXPECT_EQ(common.substr(24, 125), LoaderTabelleBytes(BahnLoaderTabelle()));
  EXPECT_EQ(common.substr(149, 36), Hex("01000000 00000000 02000000 00000000 00000000 00000000 00000000 00000000 00000000"));
  // Empty string table, both empty directories, the relocation count 0: nothing else.
  EXPECT_EQ(common.substr(185), Hex("00000000 00000000 00000000 00000000"));
  EXPECT_EQ(unique.substr(16, 30), Hex("1C00") + RideIconsReferenz);
  EXPECT_EQ(unique.substr(179, 36), Hex("00000000 00000000 03000000 00000000 00000000 00000000 00000000 00000000 00000000"));
  EXPECT_EQ(unique.size(), 215u + 3 * 4 + 4);
}

TEST_F(Paar, EinPointerHinterDieCommonBloeckeZaehltDieGroessenAllerSlotsDavor) {
  ASSERT_TRUE(BlockOeffnen(ws, Texturpixel));
  ASSERT_TRUE(SlotSchreiben(ws, Texturpixel, std::string(1001, 'p')));
  ASSERT_TRUE(BlockOeffnen(ws, Texturpixel));
  ASSERT_TRUE(SlotSchreiben(ws, Texturpixel, std::string(3, 'q')));
  ASSERT_TRUE(BlockOeffnen(ws, StrukturdatenUnique));
  ASSERT_TRUE(SlotSchreiben(ws, StrukturdatenUnique, std::string(8, 'u')));
  ASSERT_TRUE(PointerFeldAnlegen(ws, StrukturdatenUnique, 8, StrukturdatenUnique));
  ASSERT_TRUE(SlotDateienSchliessen(ws));
  ASSERT_TRUE(PointerAufloesung(ws));
  // Slots 1 to 8 hold 0 + 1004 + 0 + 0 + 0 + 0 + 0 + 0 bytes.
  EXPECT_EQ(Slot(StrukturdatenUnique).substr(8), Hex("F4030000"));
  EXPECT_EQ(SlotBasis(ws)[9], 1004u);
  OvlPaarBeschreibung paar = Beschreibung();
  ASSERT_TRUE(BubbleSortStrukturverzeichnis(ws, ws.OvlSlotDateiName[1], ws.OvlSlotDateiName[3],
                                            ws.OvlSlotDateiName[4], ws.OvlSlotDateiName[6], ws.OvlSlotDateiName[7]));
  ASSERT_TRUE(OvlPaarSchreiben(ws, paar));
  const std::string common = ovltest::Datei(paar.CommonPfad);
  // Two texture blocks follow the (empty) string table as blocks 2 and 3 of file type 0.
  EXPECT_EQ(common.substr(74, 36), Hex("03000000 00000000 02000000 00000000 00000000 00000000 00000000 00000000 00000000"));
  EXPECT_EQ(common.substr(110, 8), Hex("00000000 E9030000"));
  EXPECT_EQ(common.substr(118 + 1001, 4 + 3), Hex("03000000") + "qqq");
  // The unique relocation is the pair address of the field: 1004 + 8.
  const std::string unique = ovltest::Datei(paar.UniquePfad);
  EXPECT_EQ(unique.substr(unique.size() - 8), Hex("01000000 F4030000"));
}

// ---- The sort ----

TEST(OvlNamensvergleich, BuchstabenOhneGrossKleinZiffernUndDoppelpunktDavorUnterstrichUndHoheBytesDanach) {
  struct Fall {
    const char* a;
    const char* b;
    bool groesser;
  };
  const Fall faelle[] = {
      {"carswingcarswing:spl", "carcar:spl", true},  // 'S' 83 > 'C' 67
      {"carcar:spl", "carswingcarswing:spl", false},
      {"StyleIconTexture:tex", "StyleIcon:gsi", true},  // 'T' 84 > ':' 58
      {"a_b", "aZb", true},
      {"a_b", "azb", true},  // '_' 95 > 'Z' 90, whatever the case
      {"azb", "a_b", false},
      {"ABC", "abc", false},
      {"abc", "ABC", false},  // equal: neither is greater
      {"abc", "ab", true},    // the longer one is greater
      {"ab", "abc", false},
      {"1", "A", false},
      {"A", "1", true},
      {"\x80", "z", true},  // bytes compare unsigned
      {"z", "\x80", false},
      {"", "", false},
      {"a", "", true},
  };
  for (const Fall& f : faelle) EXPECT_EQ(NameGroesser(f.a, f.b), f.groesser) << f.a << " / " << f.b;
}

class Sortierung : public Paar {
 protected:
  // Writes the texts, then name entries {text, data, 1} and directory entries {0, data, 0, name entry, 0}
  // straight into the slots (plain values, no pointers), as the fix-up would leave them.
  void Schreiben(const std::vector<std::string>& texte, const std::vector<std::uint32_t>& namenDaten,
                 const std::vector<std::uint32_t>& namenText, const std::vector<std::uint32_t>& verzeichnisDaten,
                 const std::vector<std::uint32_t>& verzeichnisName) {
    for (const std::string& t : texte) ASSERT_TRUE(SlotSchreiben(ws, Deklarationen, t + std::string(1, '\0')));
    for (std::size_t i = 0; i < namenDaten.size(); ++i)
      ASSERT_TRUE(SlotSchreiben(ws, NamensverzeichnisCommon, testhilfe::Namenseintrag(namenText[i], namenDaten[i])));
    for (std::size_t i = 0; i < verzeichnisDaten.size(); ++i)
      ASSERT_TRUE(SlotSchreiben(ws, StructureDirectoryCommon,
                                testhilfe::Verzeichniseintrag(0, verzeichnisDaten[i], 0, verzeichnisName[i], 0)));
    ASSERT_TRUE(SlotDateienSchliessen(ws));
  }
  bool Sortieren() {
    return BubbleSortStrukturverzeichnis(ws, ws.OvlSlotDateiName[1], ws.OvlSlotDateiName[3], ws.OvlSlotDateiName[4],
                                         ws.OvlSlotDateiName[6], ws.OvlSlotDateiName[7]);
  }
};

TEST_F(Sortierung, DreiSplinesWerdenSortiertUndDieRueckverweiseWandernMit) {
  // Texts at 0, 15, 36: "tracktrack:spl", "carswingcarswing:spl", "carcar:spl"; data at 500, 600, 700.
  // The unnamed entry (data 900, name pointer 0) is not touched.
  Schreiben({"tracktrack:spl", "carswingcarswing:spl", "carcar:spl"}, {500, 600, 700}, {0, 15, 36},
            {500, 600, 700, 900}, {1000, 1012, 1024, 0});
  ASSERT_TRUE(Sortieren());
  EXPECT_EQ(Slot(NamensverzeichnisCommon), testhilfe::Namenseintrag(36, 700) + testhilfe::Namenseintrag(15, 600) +
                                               testhilfe::Namenseintrag(0, 500));
  // "tracktrack" moved from the first to the third place: +24; "carcar" from the third to the first: -24.
  EXPECT_EQ(Slot(StructureDirectoryCommon),
            testhilfe::Verzeichniseintrag(0, 500, 0, 1024, 0) + testhilfe::Verzeichniseintrag(0, 600, 0, 1012, 0) +
                testhilfe::Verzeichniseintrag(0, 700, 0, 1000, 0) + testhilfe::Verzeichniseintrag(0, 900, 0, 0, 0));
}

TEST_F(Sortierung, EinEinzelnerEintragUndGleicheNamenBleibenWieSie) {
  // Common: one entry that would sort anywhere; its directory entry keeps a deliberately odd back-pointer.
  Schreiben({"b:x", "B:X"}, {10}, {0}, {10}, {77});
  const std::string namenVorher = Slot(NamensverzeichnisCommon), verzeichnisVorher = Slot(StructureDirectoryCommon);
  ASSERT_TRUE(Sortieren());
  EXPECT_EQ(Slot(NamensverzeichnisCommon), namenVorher);
  EXPECT_EQ(Slot(StructureDirectoryCommon), verzeichnisVorher);
}

TEST_F(Sortierung, NamenDieSichNurImFallUnterscheidenBehaltenIhreReihenfolge) {
  Schreiben({"b:x", "B:X", "a:x"}, {10, 20, 30}, {0, 4, 8}, {10, 20, 30}, {0, 12, 24});
  ASSERT_TRUE(Sortieren());
  EXPECT_EQ(Slot(NamensverzeichnisCommon),
            testhilfe::Namenseintrag(8, 30) + testhilfe::Namenseintrag(0, 10) + testhilfe::Namenseintrag(4, 20));
  EXPECT_EQ(Slot(StructureDirectoryCommon), testhilfe::Verzeichniseintrag(0, 10, 0, 12, 0) +
                                                testhilfe::Verzeichniseintrag(0, 20, 0, 24, 0) +
                                                testhilfe::Verzeichniseintrag(0, 30, 0, 0, 0));
}

// The sort as written down: n passes over neighbours, a swap moves whole entries, and every swap corrects the
// directory entries by +12 / -12 through their data pointers.
struct Referenzeintrag {
  std::uint32_t name, daten, flag;
};
void ReferenzSortierung(std::vector<Referenzeintrag>& namen, std::vector<std::array<std::uint32_t, 5>>& verzeichnis,
                        const std::function<std::string(std::uint32_t)>& text) {
  const std::size_t n = namen.size();
  if (n <= 1) return;
  for (std::size_t pass = 0; pass < n; ++pass) {
    for (std::size_t j = 0; j + 1 < n; ++j) {
      if (!NameGroesser(text(namen[j].name), text(namen[j + 1].name))) continue;
      std::swap(namen[j], namen[j + 1]);
      for (auto& e : verzeichnis) {
        if (e[1] == namen[j + 1].daten) e[3] += 12;
        if (e[1] == namen[j].daten) e[3] -= 12;
      }
    }
  }
}

TEST_F(Sortierung, StimmtMitDerNachbarVertauschungUeberein) {
  // Random names from a small alphabet (case variants, '_', digits, a high byte) and data pointers with
  // repeats, so that equal names and shared data pointers occur.
  std::mt19937 zufall(4711);
  const std::string zeichen = "aAbB_1:\xE9";
  for (int runde = 0; runde < 40; ++runde) {
    ASSERT_TRUE(Zuruecksetzen());
    const std::size_t n = 2 + zufall() % 12;
    std::vector<std::string> texte;
    std::vector<std::uint32_t> anfaenge, namenText, namenDaten, verzeichnisDaten, verzeichnisName;
    std::uint32_t offset = 0;
    for (std::size_t i = 0; i < n; ++i) {
      std::string t;
      for (std::size_t l = zufall() % 4; l > 0; --l) t.push_back(zeichen[zufall() % zeichen.size()]);
      texte.push_back(t);
      anfaenge.push_back(offset);
      offset += static_cast<std::uint32_t>(t.size()) + 1;
    }
    for (std::size_t i = 0; i < n; ++i) {
      namenText.push_back(anfaenge[zufall() % n]);
      namenDaten.push_back(100 * (1 + zufall() % 6));
    }
    for (std::size_t i = 0; i < n + 2; ++i) {
      verzeichnisDaten.push_back(100 * (zufall() % 8));
      verzeichnisName.push_back(12 * (zufall() % n));
    }
    Schreiben(texte, namenDaten, namenText, verzeichnisDaten, verzeichnisName);
    const std::string tabelle = Slot(Deklarationen);
    auto text = [&](std::uint32_t o) {
      for (std::uint32_t a : anfaenge)
        if (a == o) return std::string(tabelle.c_str() + o);
      return std::string();
    };
    std::vector<Referenzeintrag> namen;
    for (std::size_t i = 0; i < n; ++i) namen.push_back({namenText[i], namenDaten[i], 1});
    std::vector<std::array<std::uint32_t, 5>> verzeichnis;
    for (std::size_t i = 0; i < n + 2; ++i) verzeichnis.push_back({0, verzeichnisDaten[i], 0, verzeichnisName[i], 0});
    ReferenzSortierung(namen, verzeichnis, text);

    ASSERT_TRUE(Sortieren());
    std::string namenErwartet, verzeichnisErwartet;
    for (const auto& e : namen) namenErwartet += testhilfe::Namenseintrag(e.name, e.daten, e.flag);
    for (const auto& e : verzeichnis) verzeichnisErwartet += testhilfe::Verzeichniseintrag(e[0], e[1], e[2], e[3], e[4]);
    ASSERT_EQ(AlsHex(Slot(NamensverzeichnisCommon)), AlsHex(namenErwartet)) << "round " << runde;
    ASSERT_EQ(AlsHex(Slot(StructureDirectoryCommon)), AlsHex(verzeichnisErwartet)) << "round " << runde;
  }
}

// A directory far longer than a small-list sort handles with its insertion step, with few distinct names in two
// letter cases: entries whose names fold to the same text must keep their order, which only a stable sort does.
TEST_F(Sortierung, VieleGleicheNamenBehaltenIhreReihenfolge) {
  const std::vector<std::string> texte = {"b:x", "B:X", "a:x", "A:X", "c:x"};
  const std::vector<std::uint32_t> anfaenge = {0, 4, 8, 12, 16};
  constexpr std::size_t n = 300;
  std::mt19937 zufall(1234);
  std::vector<std::uint32_t> namenText, namenDaten, verzeichnisDaten, verzeichnisName;
  for (std::size_t i = 0; i < n; ++i) {
    namenText.push_back(anfaenge[zufall() % anfaenge.size()]);
    namenDaten.push_back(static_cast<std::uint32_t>(100 * (i + 1)));  // each entry recognisable by its data
    verzeichnisDaten.push_back(static_cast<std::uint32_t>(100 * (i + 1)));
    verzeichnisName.push_back(static_cast<std::uint32_t>(12 * i));
  }
  Schreiben(texte, namenDaten, namenText, verzeichnisDaten, verzeichnisName);
  auto text = [&](std::uint32_t o) { return texte[o / 4]; };
  std::vector<Referenzeintrag> namen;
  for (std::size_t i = 0; i < n; ++i) namen.push_back({namenText[i], namenDaten[i], 1});
  std::vector<std::array<std::uint32_t, 5>> verzeichnis;
  for (std::size_t i = 0; i < n; ++i) verzeichnis.push_back({0, verzeichnisDaten[i], 0, verzeichnisName[i], 0});
  ReferenzSortierung(namen, verzeichnis, text);

  ASSERT_TRUE(Sortieren());
  std::string namenErwartet, verzeichnisErwartet;
  for (const auto& e : namen) namenErwartet += testhilfe::Namenseintrag(e.name, e.daten, e.flag);
  for (const auto& e : verzeichnis) verzeichnisErwartet += testhilfe::Verzeichniseintrag(e[0], e[1], e[2], e[3], e[4]);
  EXPECT_EQ(AlsHex(Slot(NamensverzeichnisCommon)), AlsHex(namenErwartet));
  EXPECT_EQ(AlsHex(Slot(StructureDirectoryCommon)), AlsHex(verzeichnisErwartet));
}

TEST_F(Paar, DieSortierungBetrifftCommonUndUniqueGetrenntUndDieRelocationsBleibenGueltig) {
  std::int32_t start = 0;
  ASSERT_TRUE(BlockOeffnen(ws, StrukturdatenUnique));
  for (const char* name : {"z:trr", "m:gsi", "a:tex"}) {
    ASSERT_TRUE(StrukturAnlegen(ws, OvlDatei::Unique, 1, std::string(name), 0, false, start));
    ASSERT_TRUE(SlotU32Schreiben(ws, StrukturdatenUnique, 0));
  }
  ASSERT_TRUE(StrukturAnlegen(ws, OvlDatei::Common, 2, std::string("b:spl"), 0, true, start));
  ASSERT_TRUE(SlotU32Schreiben(ws, StrukturdatenCommon, 0));
  ASSERT_TRUE(OvlPaarFertigstellen(ws, Beschreibung()));
  // Texts: "z:trr" 0, "m:gsi" 6, "a:tex" 12, "b:spl" 18. Slot sizes: 1: 24, 3: 12, 4: 20, 5: 4, 6: 36, 7: 60.
  // Unique data at 24 + 12 + 20 + 4 + 36 + 60 + 0 = 156 (slot 8 is empty), structures at 156, 160, 164.
  EXPECT_EQ(Slot(NamensverzeichnisUnique), testhilfe::Namenseintrag(12, 164) + testhilfe::Namenseintrag(6, 160) +
                                               testhilfe::Namenseintrag(0, 156));
  // Name slot 6 starts at pair address 60; "z" moved from 60 to 84, "a" from 84 to 60.
  EXPECT_EQ(Slot(StructureDirectoryUnique), testhilfe::Verzeichniseintrag(1, 156, 0, 84, 0) +
                                                testhilfe::Verzeichniseintrag(1, 160, 0, 72, 0) +
                                                testhilfe::Verzeichniseintrag(1, 164, 0, 60, 0));
  EXPECT_EQ(Slot(NamensverzeichnisCommon), testhilfe::Namenseintrag(18, 56));
  // Every relocation of slot 6 still names a pointer field: offsets 0, 4, 12, 16, 24, 28.
  EXPECT_EQ(ws.RelocationAnzahl[6], 6);
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(ws.RelocationPosition[6][r], (r - 1) / 2 * 12 + (r - 1) % 2 * 4);
}

// ---- Failures: a message, result false, nothing reported as built, every file closed ----

// The slots are kept in memory: a file in the place of a slot file (here one that fails every write) is neither
// written nor needed, and no slot file appears in the temp folder.
TEST_F(Paar, DieSlotsBrauchenKeineSlotdateien) {
  ArbeitsbereichSchliessen(ws);
  const std::string slot3 = ws.OvlSlotDateiName[NamensverzeichnisCommon];
  std::filesystem::remove(plattform::NativerPfad(slot3));
  std::filesystem::create_symlink("/dev/full", plattform::NativerPfad(slot3));
  ASSERT_TRUE(Zuruecksetzen());
  std::int32_t start = 0;
  for (int i = 0; i < 2000; ++i) {  // more than a stream buffer would hold
    ASSERT_TRUE(StrukturAnlegen(ws, OvlDatei::Common, 2, "s" + std::to_string(i) + ":spl", 0, i == 0, start));
    ASSERT_TRUE(SlotU32Schreiben(ws, StrukturdatenCommon, 0));
  }
  const int vorher = ovltest::OffeneDateien();
  OvlPaarBeschreibung paar = Beschreibung();
  EXPECT_TRUE(OvlPaarFertigstellen(ws, paar));
  EXPECT_EQ(ovltest::OffeneDateien(), vorher);
  EXPECT_TRUE(ui.Nachrichten().empty());
  EXPECT_TRUE(ovltest::Existiert(paar.CommonPfad));
  EXPECT_TRUE(ovltest::Existiert(paar.UniquePfad));
  EXPECT_TRUE(std::filesystem::is_symlink(plattform::NativerPfad(slot3)));
  for (int k = 1; k <= OvlSlotAnzahl; ++k) {
    if (k != NamensverzeichnisCommon) {
      EXPECT_FALSE(ovltest::Existiert(ws.OvlSlotDateiName[k])) << k;
    }
  }
}


TEST_F(Paar, EineNichtSchreibbareAusgabeStopptMit938UndLaesstDasAltePaarStehen) {
  ZweiStrukturenBauen();
  OvlPaarBeschreibung paar = Beschreibung();
  testhilfe::DateiSchreibenBinaer(plattform::NativerPfad(paar.CommonPfad), "alt");
  paar.UniquePfad = temp.text() + "\\fehlt\\Ride.unique.ovl";
  opt.SpracheEnglisch = 1;
  ws.SpracheEnglisch = 1;
  const int vorher = ovltest::OffeneDateien();
  EXPECT_FALSE(OvlPaarFertigstellen(ws, paar));
  EXPECT_LE(ovltest::OffeneDateien(), vorher);
  EXPECT_EQ(ui.Nachrichten(), std::vector<std::string>{"Error 938! The file " + paar.UniquePfad +
                                                       " cannot be written. Abort writing the ovl-file."});
  EXPECT_EQ(ovltest::Datei(paar.CommonPfad), "alt");
  EXPECT_FALSE(ovltest::Existiert(paar.CommonPfad + ".tmp"));
  // A stopped build refuses the next steps without another message.
  EXPECT_FALSE(OvlPaarSchreiben(ws, Beschreibung()));
  EXPECT_EQ(ui.Nachrichten().size(), 1u);
}

// A read-only output is refused before anything is written; the old pair and its mode stay.
TEST_F(Paar, EineSchreibgeschuetzteAusgabeStopptMit938) {
  ZweiStrukturenBauen();
  OvlPaarBeschreibung paar = Beschreibung();
  testhilfe::DateiSchreibenBinaer(plattform::NativerPfad(paar.CommonPfad), "alt-c");
  testhilfe::DateiSchreibenBinaer(plattform::NativerPfad(paar.UniquePfad), "alt-u");
  const auto nurLesen = std::filesystem::perms::owner_read;
  std::filesystem::permissions(plattform::NativerPfad(paar.UniquePfad), nurLesen);
  EXPECT_FALSE(OvlPaarFertigstellen(ws, paar));
  EXPECT_EQ(ui.Nachrichten(), std::vector<std::string>{OvlMeldungText(938, 0, {{"<Datei>", paar.UniquePfad}})});
  EXPECT_EQ(ovltest::Datei(paar.CommonPfad), "alt-c");
  EXPECT_EQ(ovltest::Datei(paar.UniquePfad), "alt-u");
  EXPECT_EQ(std::filesystem::status(plattform::NativerPfad(paar.UniquePfad)).permissions() &
                std::filesystem::perms::all,
            nurLesen);
  EXPECT_FALSE(ovltest::Existiert(paar.CommonPfad + ".tmp"));
}

// Links at the temporary names and at the outputs are replaced, never written through.
TEST_F(Paar, VerknuepfungenAnDenAusgabenWerdenErsetzt) {
  ZweiStrukturenBauen();
  OvlPaarBeschreibung paar = Beschreibung();
  testhilfe::TempVerzeichnis woanders;
  testhilfe::DateiSchreibenBinaer(woanders.pfad() / "a", "fremd a");
  testhilfe::DateiSchreibenBinaer(woanders.pfad() / "b", "fremd b");
  std::filesystem::create_symlink(woanders.pfad() / "a", plattform::NativerPfad(paar.CommonPfad + ".tmp"));
  std::filesystem::create_symlink(woanders.pfad() / "b", plattform::NativerPfad(paar.UniquePfad));
  ASSERT_TRUE(OvlPaarFertigstellen(ws, paar)) << ::testing::PrintToString(ui.Nachrichten());
  EXPECT_EQ(ovltest::Datei((woanders.pfad() / "a").string()), "fremd a");
  EXPECT_EQ(ovltest::Datei((woanders.pfad() / "b").string()), "fremd b");
  EXPECT_FALSE(std::filesystem::is_symlink(plattform::NativerPfad(paar.UniquePfad)));
  EXPECT_EQ(ovltest::Datei(paar.CommonPfad).substr(0, 4), "FGRK");
  EXPECT_EQ(ovltest::Datei(paar.UniquePfad).substr(0, 4), "FGRK");
  // The temporary files have names of their own: a link at "<pair>.tmp" is left as it is, never written through.
  EXPECT_TRUE(std::filesystem::is_symlink(plattform::NativerPfad(paar.CommonPfad + ".tmp")));
}

// Both files are complete before either is renamed, and the unique file is renamed first: when the common
// file's rename fails (a folder stands there), the new unique file is in place and the common name unchanged.
TEST_F(Paar, DieUniqueDateiWirdVorDerCommonDateiUmbenannt) {
  ZweiStrukturenBauen();
  OvlPaarBeschreibung paar = Beschreibung();
  testhilfe::DateiSchreibenBinaer(plattform::NativerPfad(paar.CommonPfad) / "darin", "x");
  testhilfe::DateiSchreibenBinaer(plattform::NativerPfad(paar.UniquePfad), "alt-u");
  EXPECT_FALSE(OvlPaarFertigstellen(ws, paar));
  EXPECT_EQ(ui.Nachrichten(), std::vector<std::string>{OvlMeldungText(938, 0, {{"<Datei>", paar.CommonPfad}})});
  EXPECT_EQ(ovltest::Datei(paar.UniquePfad).substr(0, 4), "FGRK");
  EXPECT_TRUE(std::filesystem::is_directory(plattform::NativerPfad(paar.CommonPfad)));
  EXPECT_FALSE(ovltest::Existiert(paar.CommonPfad + ".tmp"));
  EXPECT_FALSE(ovltest::Existiert(paar.UniquePfad + ".tmp"));
}

// File type 0 of the common file holds the string table and the texture blocks, file type 2 of the unique file
// three directory blocks and the structure blocks: at most 250 blocks each, the bound every reader keeps.
TEST_F(Paar, MehrAls250BloeckeEinesDateitypsStoppenMit934) {
  struct Fall {
    int slot;
    int bloecke;
    bool geht;
  };
  const Fall faelle[] = {{Texturpixel, 249, true}, {Texturpixel, 250, false},
                         {StrukturdatenUnique, 247, true}, {StrukturdatenUnique, 248, false}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::to_string(fall.slot) + "/" + std::to_string(fall.bloecke));
    ASSERT_TRUE(Zuruecksetzen());
    ZweiStrukturenBauen();
    while (ws.SlotAktuellerBlock[fall.slot] < fall.bloecke) {
      ASSERT_TRUE(BlockOeffnen(ws, fall.slot));
      ASSERT_TRUE(SlotU32Schreiben(ws, fall.slot, 0));
    }
    OvlPaarBeschreibung paar = Beschreibung();
    std::filesystem::remove(plattform::NativerPfad(paar.CommonPfad));
    std::filesystem::remove(plattform::NativerPfad(paar.UniquePfad));
    const std::size_t vorher = ui.Nachrichten().size();
    EXPECT_EQ(OvlPaarFertigstellen(ws, paar), fall.geht);
    EXPECT_EQ(ovltest::Existiert(paar.CommonPfad), fall.geht);
    if (!fall.geht) {
      ASSERT_EQ(ui.Nachrichten().size(), vorher + 1);
      EXPECT_EQ(ui.Nachrichten().back(), OvlMeldungText(934, 0));
      EXPECT_FALSE(ovltest::Existiert(paar.UniquePfad));
    }
  }
}

TEST_F(Paar, FehlendeOderZuKurzeExtradatenStoppenMit937) {
  for (const std::string& inhalt : {std::string(), Hex("10000000 616263")}) {
    ASSERT_TRUE(Zuruecksetzen());
    const std::string pfad = IconExtradatenPfad(temp.text());
    std::filesystem::remove(plattform::NativerPfad(pfad));
    if (!inhalt.empty()) testhilfe::DateiSchreibenBinaer(plattform::NativerPfad(pfad), inhalt);
    OvlPaarBeschreibung paar = Beschreibung();
    paar.Extradaten = true;
    const std::size_t vorher = ui.Nachrichten().size();
    EXPECT_FALSE(OvlPaarFertigstellen(ws, paar));
    ASSERT_EQ(ui.Nachrichten().size(), vorher + 1);
    EXPECT_EQ(ui.Nachrichten().back(), OvlMeldungText(937, 0, {{"<Datei>", pfad}}));
    EXPECT_FALSE(ovltest::Existiert(paar.CommonPfad));
    EXPECT_FALSE(ovltest::Existiert(paar.CommonPfad + ".tmp"));
  }
}

// A slot shorter than the blocks recorded for it cannot be assembled.
TEST_F(Paar, EinZuKurzerSlotVorDemZusammensetzenStopptMit937) {
  ZweiStrukturenBauen();
  ASSERT_TRUE(SlotDateienSchliessen(ws));
  ASSERT_TRUE(PointerAufloesung(ws));
  ws.SlotBlockLaenge[StrukturdatenUnique][ws.SlotAktuellerBlock[StrukturdatenUnique]] += 4;
  OvlPaarBeschreibung paar = Beschreibung();
  EXPECT_FALSE(OvlPaarSchreiben(ws, paar));
  EXPECT_EQ(ui.Nachrichten(),
            std::vector<std::string>{OvlMeldungText(937, 0, {{"<Datei>", ws.OvlSlotDateiName[StrukturdatenUnique]}})});
  EXPECT_FALSE(ovltest::Existiert(paar.CommonPfad));
  EXPECT_FALSE(ovltest::Existiert(paar.UniquePfad + ".tmp"));
}

}  // namespace
