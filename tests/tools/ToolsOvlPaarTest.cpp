// The tools' OVL reading of a pair: the copy into the pair address space with its block map, the mapping of
// addresses back to their files, and the look-ups in the help file.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "ovl/OvlGrenzen.h"
#include "support/OvlTestpaar.h"
#include "support/TempVerzeichnis.h"
#include "support/ToolsOvlPaar.h"
#include "tools/ToolsOvl.h"
#include "ToolsOvlTesthilfe.h"

namespace {

using testhilfe::Le32;
using testhilfe::ToolsOvlTestdatei;
using tools::OvlPruefung;
using toolsovltest::ToolsOvlTest;

// ---- pair copy, block map, mapping, look-ups ----

// A pair with a string table, name directories, a zero-length block and a symbol list.
struct Testpaar {
  ToolsOvlTestdatei common, unique;
};

Testpaar PaarBauen(std::uint32_t versionCommon, std::uint32_t versionUnique) {
  auto datei = [](std::uint32_t v) { return v == 1 ? ToolsOvlTestdatei{} : testhilfe::ToolsOvlVersion(v); };
  auto namenseintrag = [](std::uint32_t v, std::uint32_t name, std::uint32_t daten) {
    return v == 1 ? testhilfe::Namenseintrag(name, daten) : testhilfe::Namenseintrag16(name, daten);
  };
  Testpaar p{datei(versionCommon), datei(versionUnique)};
  // Pair address space: common type 0 block 1 = string table at 0 (30 bytes), type 0 block 2 empty,
  // type 2 block 1 = names at 30, type 4 block 1 = data at 30 + names.
  const std::string tabelle = std::string("Style:sid\0Style:anr\0Tree:sid\0x", 30);
  p.common.Bloecke[0] = {tabelle, ""};
  const std::uint32_t namenC = 30;
  const std::uint32_t groesseC = versionCommon == 1 ? 12 : 16;
  p.common.Bloecke[2] = {namenseintrag(versionCommon, 0, 1000) + namenseintrag(versionCommon, 10, 1004)};
  const std::uint32_t datenC = namenC + 2 * groesseC;
  p.common.Bloecke[4] = {"DATA-COMMON"};
  const std::uint32_t uniqueStart = datenC + 11;
  // Unique: type 2 block 1 = one name (Tree:sid) at uniqueStart, block 2 = empty directory, block 3 = symbols;
  // type 5 = data.
  const std::uint32_t groesseU = versionUnique == 1 ? 12 : 16;
  p.unique.Bloecke[2] = {namenseintrag(versionUnique, 20, 777), "",
                         Le32(uniqueStart + 7) + Le32(10) + Le32(0) + Le32(99) + Le32(3) + Le32(0) + "tail"};
  p.unique.Bloecke[5] = {"", "UNIQUE-DATA"};
  (void)groesseU;
  return p;
}

class ToolsOvlPaarTest : public ToolsOvlTest {
 protected:
  std::string temp() const { return (tmp.pfad() / "TempOrdner").string(); }
  std::string commonPfad() const { return (tmp.pfad() / "p.common.ovl").string(); }
  std::string uniquePfad() const { return (tmp.pfad() / "p.unique.ovl").string(); }

  // Writes the pair, walks both headers and copies it.
  tools::OvlKopieErgebnis Kopieren(const Testpaar& p, tools::OvlBlockMap& map) {
    testhilfe::DateiSchreibenBinaer(commonPfad(), p.common.Bytes());
    testhilfe::DateiSchreibenBinaer(uniquePfad(), p.unique.Bytes());
    tools::OvlKopf kc, ku;
    ovl::OvlLeseDatei c, u;
    EXPECT_TRUE(c.Oeffnen(commonPfad()));
    EXPECT_TRUE(u.Oeffnen(uniquePfad()));
    EXPECT_EQ(tools::OvlHeaderWalk(c, {}, kc), OvlPruefung::Keine);
    EXPECT_EQ(tools::OvlHeaderWalk(u, {}, ku), OvlPruefung::Keine);
    c.Schliessen();
    u.Schliessen();
    return tools::OvlPaarKopieren(commonPfad(), kc, uniquePfad(), ku, temp(), map);
  }
};

std::string Blockbytes(const ToolsOvlTestdatei& d) {
  std::string b;
  for (const auto& typ : d.Bloecke) {
    for (const std::string& block : typ) b += block;
  }
  return b;
}

TEST_F(ToolsOvlPaarTest, CopyWritesThePairAddressSpaceAndMapsEveryAddressBack) {
  for (auto [vc, vu] : {std::pair{1u, 1u}, std::pair{4u, 4u}, std::pair{5u, 5u}, std::pair{1u, 4u},
                        std::pair{5u, 1u}}) {
    SCOPED_TRACE(testing::Message() << vc << "/" << vu);
    const Testpaar p = PaarBauen(vc, vu);
    tools::OvlBlockMap map;
    ASSERT_EQ(Kopieren(p, map), tools::OvlKopieErgebnis::Erfolg);
    const std::string hilfe = testhilfe::DateiLesenBinaer(tmp.pfad() / "TempOrdner" / "_TempOVLHelp.ovl");
    ASSERT_EQ(hilfe, Blockbytes(p.common) + Blockbytes(p.unique));
    EXPECT_EQ(map.Hilfsdateigroesse, hilfe.size());

    // The block map: version 1 positions point at the size word, versions 4 and 5 at the first byte.
    const tools::OvlBlockMapEintrag* namen = map.Block(tools::OvlDateiTeil::Common, 2, 1);
    ASSERT_NE(namen, nullptr);
    EXPECT_EQ(namen->Paaradresse, 30u);
    const std::string commonBytes = p.common.Bytes();
    const std::uint64_t erstesByte = namen->Dateiposition + (vc == 1 ? 4 : 0);
    EXPECT_EQ(commonBytes.substr(static_cast<std::size_t>(erstesByte), namen->Groesse), p.common.Bloecke[2][0]);
    if (vc == 1) {
      EXPECT_EQ(commonBytes.substr(static_cast<std::size_t>(namen->Dateiposition), 4), Le32(namen->Groesse));
    }
    EXPECT_EQ(map.Block(tools::OvlDateiTeil::Common, 0, 3), nullptr);
    EXPECT_EQ(map.Block(tools::OvlDateiTeil::Unique, 9, 1), nullptr);

    // Every pair address maps to the byte in its file that the help file holds at that address.
    const std::string dateien[2] = {commonBytes, p.unique.Bytes()};
    for (std::uint32_t a = 0; a < hilfe.size(); ++a) {
      const std::optional<tools::OvlOrt> ort = tools::OvlAdresseAbbilden(map, a);
      ASSERT_TRUE(ort.has_value());
      const std::string& datei = dateien[static_cast<int>(ort->Teil)];
      ASSERT_LT(ort->Dateiposition, datei.size());
      EXPECT_EQ(datei[static_cast<std::size_t>(ort->Dateiposition)], hilfe[a]) << "address " << a;
    }
  }
}

TEST_F(ToolsOvlPaarTest, ZeroLengthBlocksDoNotChangeTheMappingOfTheFollowingBlock) {
  const Testpaar p = PaarBauen(1, 1);
  tools::OvlBlockMap map;
  ASSERT_EQ(Kopieren(p, map), tools::OvlKopieErgebnis::Erfolg);
  // Common type 0 block 2 is empty and shares address 30 with type 2 block 1, which comes later.
  const std::optional<tools::OvlOrt> ort = tools::OvlAdresseAbbilden(map, 30);
  ASSERT_TRUE(ort.has_value());
  EXPECT_EQ(ort->Typ, 2);
  EXPECT_EQ(ort->Block, 1);
  // The unique file's empty type 5 block 1 comes before its data block at the same address.
  const std::uint32_t daten = map.Block(tools::OvlDateiTeil::Unique, 5, 2)->Paaradresse;
  const std::optional<tools::OvlOrt> ort2 = tools::OvlAdresseAbbilden(map, daten);
  ASSERT_TRUE(ort2.has_value());
  EXPECT_EQ(ort2->Teil, tools::OvlDateiTeil::Unique);
  EXPECT_EQ(ort2->Typ, 5);
  EXPECT_EQ(ort2->Block, 2);

  // Mapping through a given block: only addresses whose word lies inside it.
  const tools::OvlBlockMapEintrag* b = map.Block(tools::OvlDateiTeil::Unique, 5, 2);
  EXPECT_EQ(tools::OvlAdresseImBlock(map, *ort2, daten + 7), b->Dateiposition + 4 + 7);
  EXPECT_FALSE(tools::OvlAdresseImBlock(map, *ort2, daten + 8).has_value());
  EXPECT_FALSE(tools::OvlAdresseImBlock(map, *ort2, daten - 1).has_value());
  EXPECT_FALSE(tools::OvlAdresseImBlock(map, *ort2, 0xFFFFFFFF).has_value());
  EXPECT_FALSE(tools::OvlAdresseAbbilden(tools::OvlBlockMap{}, 0).has_value());
}

TEST_F(ToolsOvlPaarTest, LookUpsFromTheHelpFile) {
  for (std::uint32_t v : {1u, 4u}) {
    SCOPED_TRACE(v);
    const Testpaar p = PaarBauen(v, v);
    tools::OvlBlockMap map;
    ASSERT_EQ(Kopieren(p, map), tools::OvlKopieErgebnis::Erfolg);
    const std::string hilfe = tools::HilfsdateiPfad(temp());
    EXPECT_FALSE(tools::OvlStringtabelleLeer(map));
    tools::OvlStringtexte texte;
    ASSERT_TRUE(tools::OvlStringtabelleLesen(hilfe, map, texte));
    EXPECT_EQ(texte.Text(0), "Style:sid");
    EXPECT_EQ(texte.Text(10), "Style:anr");
    EXPECT_EQ(texte.Text(20), "Tree:sid");
    EXPECT_EQ(texte.Text(29), "x");   // the last text ends with the block
    EXPECT_EQ(texte.Text(3), "");     // inside a text
    EXPECT_EQ(texte.Text(30), "");    // outside the table
    EXPECT_EQ(texte.Text(0xFFFFFFFF), "");

    tools::OvlNamensliste namen;
    ASSERT_TRUE(tools::OvlNamenslisteLesen(hilfe, map, texte, namen).Gelesen());
    ASSERT_EQ(namen.size(), 3u);
    EXPECT_EQ(namen[0].Name, "Style:sid");
    EXPECT_EQ(namen[0].Datenzeiger, 1000u);
    EXPECT_EQ(namen[1].Name, "Style:anr");
    EXPECT_EQ(namen[2].Name, "Tree:sid");
    EXPECT_EQ(namen[2].Datenzeiger, 777u);

    tools::OvlSymboltabelle symbole;
    ASSERT_TRUE(tools::OvlSymboltabelleLesen(hilfe, map, texte, symbole).Gelesen());
    ASSERT_EQ(symbole.size(), 2u);  // 28 bytes: two records, the rest ignored
    EXPECT_EQ(symbole[0].Name, "Style:anr");
    EXPECT_EQ(symbole[1].Feldadresse, 99u);
    EXPECT_EQ(symbole[1].Name, "");  // a pointer into the middle of a text

    EXPECT_TRUE(tools::OvlNameEndetAuf("Style:sid", ":sid"));
    EXPECT_FALSE(tools::OvlNameEndetAuf("Style:SID", ":sid"));
    EXPECT_FALSE(tools::OvlNameEndetAuf("sid", ":sid"));
  }
}

// Name and Symbol entries naming texts of the length a structure name may have and one byte more (the last one
// without a 0 byte, ending with the block): names at the bound are read, a longer text makes the pair damaged at
// the first entry that names it, in the common or the unique name directory or in the symbol table.
TEST_F(ToolsOvlTest, ANameLongerThanTheBoundMakesThePairDamagedAtItsEntry) {
  constexpr std::uint32_t Grenze = ovl::OvlStrukturnameHoechstlaenge;
  const std::string tabelle = std::string(Grenze, 'x') + '\0' + std::string(Grenze + 1, 'y');
  constexpr std::uint32_t Gut = 0, Lang = Grenze + 1, Eintraege = 64;
  const auto groesse = static_cast<std::uint32_t>(tabelle.size());
  struct Fall {
    const char* name;
    std::uint32_t commonLang, uniqueLang, symbolLang;  // the entry that names the long text (Eintraege: none)
    tools::OvlListenErgebnis namen, symbole;
    std::size_t namenGelesen, symboleGelesen;  // the entries read before the damaged one
    std::uint32_t eintrag;                     // pair address of the entry that makes the pair damaged
  };
  using E = tools::OvlListenErgebnis;
  const std::uint32_t c = groesse, u = groesse + Eintraege * 12, sy = groesse + 2 * Eintraege * 12;
  const std::vector<Fall> faelle = {
      {"names at the bound", Eintraege, Eintraege, Eintraege, E::Gelesen, E::Gelesen, 2 * Eintraege, Eintraege, 0},
      {"common entry 5", 5, Eintraege, Eintraege, E::NameZuLang, E::Gelesen, 5, Eintraege, c + 5 * 12},
      {"unique entry 0", Eintraege, 0, Eintraege, E::NameZuLang, E::Gelesen, Eintraege, Eintraege, u},
      {"symbol 63", Eintraege, Eintraege, 63, E::Gelesen, E::NameZuLang, 2 * Eintraege, 63, sy + 63 * 12},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::string common, unique, symbole;
    for (std::uint32_t i = 0; i < Eintraege; ++i) {
      common += Le32(i == f.commonLang ? Lang : Gut) + Le32(i) + Le32(1);
      unique += Le32(i == f.uniqueLang ? Lang : Gut) + Le32(i) + Le32(1);
      symbole += Le32(4 * i) + Le32(i == f.symbolLang ? Lang : Gut) + Le32(0);
    }
    const std::string hilfe =
        testhilfe::DateiSchreibenBinaer(tmp.pfad() / "hilfe.ovl", tabelle + common + unique + symbole).string();
    tools::OvlBlockMap map;
    map.Bloecke[0][0] = {{groesse, 0, 0}};
    map.Bloecke[0][2] = {{Eintraege * 12, 0, c}};
    map.Bloecke[1][2] = {{Eintraege * 12, 0, u}, {}, {Eintraege * 12, 0, sy}};
    tools::OvlStringtexte texte;
    ASSERT_TRUE(tools::OvlStringtabelleLesen(hilfe, map, texte));
    tools::OvlNamensliste liste;
    tools::OvlSymboltabelle symboltabelle;
    const tools::OvlListenStatus namen = tools::OvlNamenslisteLesen(hilfe, map, texte, liste);
    const tools::OvlListenStatus symbol = tools::OvlSymboltabelleLesen(hilfe, map, texte, symboltabelle);
    EXPECT_EQ(namen.Ergebnis, f.namen);
    EXPECT_EQ(symbol.Ergebnis, f.symbole);
    const tools::OvlListenStatus& zuLang = namen.Gelesen() ? symbol : namen;
    if (!zuLang.Gelesen()) {
      EXPECT_EQ(zuLang.Eintrag, f.eintrag);
    }
    ASSERT_EQ(liste.size(), f.namenGelesen);
    ASSERT_EQ(symboltabelle.size(), f.symboleGelesen);
    for (const tools::OvlName& n : liste) EXPECT_EQ(n.Name, std::string(Grenze, 'x'));
    for (const tools::OvlSymbol& n : symboltabelle) EXPECT_EQ(n.Name, std::string(Grenze, 'x'));
  }
}

TEST_F(ToolsOvlPaarTest, AnEmptyStringTableIsRecognised) {
  Testpaar p = PaarBauen(1, 1);
  p.common.Bloecke[0] = {""};
  tools::OvlBlockMap map;
  ASSERT_EQ(Kopieren(p, map), tools::OvlKopieErgebnis::Erfolg);
  EXPECT_TRUE(tools::OvlStringtabelleLeer(map));
  p.common.Bloecke[0] = {};
  ASSERT_EQ(Kopieren(p, map), tools::OvlKopieErgebnis::Erfolg);
  EXPECT_TRUE(tools::OvlStringtabelleLeer(map));
  tools::OvlStringtexte texte;
  EXPECT_TRUE(tools::OvlStringtabelleLesen(tools::HilfsdateiPfad(temp()), map, texte));
  EXPECT_EQ(texte.Text(0), "");
}

TEST_F(ToolsOvlPaarTest, ABlockReachingPastTheEndStopsTheCopy) {
  const Testpaar p = PaarBauen(1, 1);
  testhilfe::DateiSchreibenBinaer(commonPfad(), p.common.Bytes());
  std::string unique = p.unique.Bytes();
  testhilfe::DateiSchreibenBinaer(uniquePfad(), unique.substr(0, unique.size() - 15));
  tools::OvlKopf kc, ku;
  ovl::OvlLeseDatei c, u;
  ASSERT_TRUE(c.Oeffnen(commonPfad()));
  ASSERT_TRUE(u.Oeffnen(uniquePfad()));
  ASSERT_EQ(tools::OvlHeaderWalk(c, {}, kc), OvlPruefung::Keine);
  ASSERT_EQ(tools::OvlHeaderWalk(u, {}, ku), OvlPruefung::Keine);
  c.Schliessen();
  u.Schliessen();
  tools::OvlBlockMap map;
  EXPECT_EQ(tools::OvlPaarKopieren(commonPfad(), kc, uniquePfad(), ku, temp(), map),
            tools::OvlKopieErgebnis::Dateiende);
  EXPECT_EQ(tools::OvlPaarKopieren(commonPfad(), kc, (tmp.pfad() / "fehlt.unique.ovl").string(), ku, temp(), map),
            tools::OvlKopieErgebnis::NichtGeoeffnet);
  // A temp folder that cannot be created (its parent is a file).
  testhilfe::DateiSchreibenBinaer(tmp.pfad() / "datei", "x");
  EXPECT_EQ(tools::OvlPaarKopieren(commonPfad(), kc, uniquePfad(), ku, (tmp.pfad() / "datei" / "t").string(), map),
            tools::OvlKopieErgebnis::HilfsdateiFehler);
}

TEST_F(ToolsOvlPaarTest, CopyFileByFileForTheRecoveryTools) {
  // The recovery tools copy the common file's blocks before the unique file is opened.
  const Testpaar p = PaarBauen(1, 1);
  testhilfe::DateiSchreibenBinaer(commonPfad(), p.common.Bytes());
  testhilfe::DateiSchreibenBinaer(uniquePfad(), p.unique.Bytes());
  const std::string hilfePfad = (tmp.pfad() / "hilfe.ovl").string();
  plattform::BinaerDatei hilfe;
  ASSERT_TRUE(hilfe.Oeffnen(hilfePfad, plattform::BinaerDatei::Modus::Schreiben));
  tools::OvlBlockMap map;
  for (auto [pfad, teil] : {std::pair{commonPfad(), tools::OvlDateiTeil::Common},
                            std::pair{uniquePfad(), tools::OvlDateiTeil::Unique}}) {
    ovl::OvlLeseDatei datei;
    ASSERT_TRUE(datei.Oeffnen(pfad));
    tools::OvlKopf kopf;
    ASSERT_EQ(tools::OvlHeaderWalk(datei, {false, true, true}, kopf), OvlPruefung::Keine);
    ASSERT_EQ(tools::OvlBloeckeKopieren(datei, kopf, teil, hilfe, map), tools::OvlKopieErgebnis::Erfolg);
  }
  ASSERT_TRUE(hilfe.Schliessen());
  EXPECT_EQ(testhilfe::DateiLesenBinaer(hilfePfad), Blockbytes(p.common) + Blockbytes(p.unique));
  EXPECT_EQ(map.Block(tools::OvlDateiTeil::Unique, 2, 1)->Paaradresse,
            static_cast<std::uint32_t>(Blockbytes(p.common).size()));
}

}  // namespace
