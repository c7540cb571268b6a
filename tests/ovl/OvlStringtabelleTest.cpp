// The string table both OVL readers share: look-ups at the starts of texts, inside them and outside the block,
// the last text as each reader hands it over, the count of texts; the reading core's bound on the table, refused
// at its size word before any of it is copied; what a table costs in memory; the bound on the texts its name list
// takes as names.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "OvlTesthilfe.h"
#include "ovl/OvlLeser.h"
#include "support/Speichermessung.h"

using namespace ovl;

namespace {

// Texts "a" at 100, "bc" at 102, "" at 105 and the last one at 106, which has no 0 byte in the block.
const std::string Block("a\0bc\0\0de", 8);

struct Nachschlag {
  std::uint32_t adresse;
  const char* kern;       // the reading core: the last text runs on into what follows ("f" up to its 0 byte)
  const char* werkzeuge;  // the tools: the last text ends with the block
};

TEST(OvlStringtabelle, TextsStartAtTheBlockAndBehindEachZeroByteAndEndWithTheirReader) {
  const OvlStringtabelle kern(100, Block + "f", Block.size());
  const OvlStringtabelle werkzeuge(100, Block, Block.size());
  const std::vector<Nachschlag> faelle = {
      {100, "a", "a"},    {101, "", ""},  // the 0 byte ending "a" starts nothing
      {102, "bc", "bc"},  {103, "", ""},  {104, "", ""},  // inside a text, its 0 byte
      {105, "", ""},                      // an empty text
      {106, "def", "de"}, {107, "", ""},  // the last text, and inside it
      {108, "", ""},                      // behind the block, although the core holds a byte there
      {99, "", ""},       {0, "", ""},    {0xFFFFFFFF, "", ""},
  };
  for (const Nachschlag& f : faelle) {
    EXPECT_EQ(kern.Text(f.adresse), f.kern) << f.adresse;
    EXPECT_EQ(werkzeuge.Text(f.adresse), f.werkzeuge) << f.adresse;
  }
  EXPECT_EQ(kern.Anzahl(), 4u);
  EXPECT_EQ(werkzeuge.Anzahl(), 4u);
}

// A text read as a structure name: at most OvlStrukturnameHoechstlaenge bytes, wherever it ends (a last text that
// runs on behind the block counts whole); a longer one is no name. Where no text starts the name is empty, as the
// text is.
TEST(OvlStringtabelle, ANameHoldsAtMostTheBoundALongerTextIsNone) {
  constexpr std::size_t Grenze = OvlStrukturnameHoechstlaenge;
  const std::string an(Grenze, 'a'), ueber(Grenze + 1, 'b');
  // "a" x bound at 0, "b" x (bound + 1) behind it, and a last text of bound - 1 bytes in the block that runs on.
  const std::string block = an + '\0' + ueber + '\0' + std::string(Grenze - 1, 'c');
  const std::uint32_t b = Grenze + 1, c = 2 * Grenze + 3;
  const OvlStringtabelle genau(0, block + "c", block.size());
  const OvlStringtabelle laenger(0, block + "cc", block.size());
  EXPECT_EQ(genau.Name(0), an);
  EXPECT_FALSE(genau.Name(b).has_value());
  EXPECT_EQ(genau.Name(b + 1), "");  // inside the long text: no text starts there
  EXPECT_EQ(genau.Name(c), std::string(Grenze, 'c'));
  EXPECT_FALSE(laenger.Name(c).has_value());
  EXPECT_EQ(laenger.Text(c), std::string(Grenze + 1, 'c'));  // as a text it is read whole
  EXPECT_EQ(genau.Name(0xFFFFFFFF), "");
  EXPECT_EQ(OvlStringtabelle().Name(0), "");
}

TEST(OvlStringtabelle, CountsEveryTextEmptyOnesIncluded) {
  struct Fall {
    std::string bytes;
    std::size_t anzahl;
  };
  const std::vector<Fall> faelle = {
      {"", 0},
      {std::string(1, '\0'), 1},
      {"x", 1},
      {std::string("x\0", 2), 1},  // a 0 byte at the block's end starts no text
      {std::string(2, '\0'), 2},
      {std::string("x\0y", 3), 2},
      {std::string("\0x\0", 3), 2},
  };
  for (const Fall& f : faelle) {
    const OvlStringtabelle tabelle(0, f.bytes, f.bytes.size());
    EXPECT_EQ(tabelle.Anzahl(), f.anzahl) << testhilfe::AlsHex(f.bytes);
    EXPECT_EQ(tabelle.Leer(), f.anzahl == 0);
  }
  EXPECT_TRUE(OvlStringtabelle().Leer());
  EXPECT_EQ(OvlStringtabelle().Text(0), "");
}

// The reading core takes the block from the help file; its last text runs on behind the block up to its 0 byte or
// the end of the help file.
TEST(OvlStringtabelle, TheCoresLastTextRunsOnToItsZeroByteOrTheEndOfTheHelpFile) {
  struct Fall {
    std::string hilfsdaten;
    OvlBlockEintrag block;
    std::uint32_t adresse;
    const char* text;
  };
  const std::vector<Fall> faelle = {
      {std::string("ab\0cdef\0gh", 10), {5, 0}, 3, "cdef"},
      {std::string("ab\0cdef", 7), {5, 0}, 3, "cdef"},
      {std::string("ab\0cd", 5), {3, 0}, 0, "ab"},
      {std::string("ab\0cd", 5), {3, 0}, 3, ""},  // the block ends with its 0 byte: nothing runs on
      {std::string("xxxxab\0cd", 9), {5, 4}, 4, "ab"},
      {std::string("xxxxab\0cd", 9), {5, 4}, 7, "cd"},
      {std::string("xxxxab\0cd", 9), {5, 4}, 0, ""},
  };
  for (const Fall& f : faelle) {
    OvlBlockMap common;
    common.Bloecke[0] = {f.block};
    OvlStringtabelle tabelle;
    ASSERT_TRUE(OvlStringtabelleLesen("Hilfe", f.hilfsdaten, common, tabelle).Ok());
    EXPECT_EQ(tabelle.Text(f.adresse), f.text) << testhilfe::AlsHex(f.hilfsdaten) << " @" << f.adresse;
  }
}

// A table of nothing but 0 bytes holds one empty text per byte; it costs its bytes, not a record per text.
TEST(OvlStringtabelle, ATableOfEmptyTextsCostsItsBytes) {
  constexpr std::uint32_t Groesse = 16u << 20;
  const std::string hilfsdaten(Groesse, '\0');
  OvlBlockMap common;
  common.Bloecke[0] = {{Groesse, 0}};
  const auto lauf = testhilfe::MitSpeichermessung([&] {
    OvlStringtabelle tabelle;
    const bool gelesen = OvlStringtabelleLesen("Hilfe", hilfsdaten, common, tabelle).Ok();
    return gelesen && tabelle.Anzahl() == Groesse && tabelle.Text(Groesse - 1) == "" ? 1L : 0L;
  });
  ASSERT_TRUE(lauf);
  EXPECT_EQ(lauf->Ergebnis, 1);
  EXPECT_LT(lauf->ZuwachsKiB, 2 * (Groesse >> 10));
}

// The bound of the reading core: a common file whose string table has exactly OvlStringtabelleHoechstgroesse
// bytes is read; one byte more is damaged at the table's size word, before any of it is copied.
class StringtabelleGrenze : public ovltest::OvlTest {
 protected:
  std::string common() const { return temp.text() + "/Gross.common.ovl"; }
  std::string unique() const { return temp.text() + "/Gross.unique.ovl"; }

  // Names first, the rest of the table 0 bytes; the position of the table's size word.
  std::uint64_t Schreiben(std::uint32_t tabellengroesse) const {
    testhilfe::OvlTestdatei c, u;
    std::string tabelle("Gross:svd\0GrossSplineL:spl\0", 27);
    tabelle.resize(tabellengroesse, '\0');
    c.Bloecke[0] = {tabelle};
    c.Bloecke[2] = {testhilfe::Namenseintrag(0, 0) + testhilfe::Namenseintrag(10, 0)};
    u.Bloecke[4] = {"zz"};
    testhilfe::DateiSchreibenBinaer(common(), c.Bytes());
    testhilfe::DateiSchreibenBinaer(unique(), u.Bytes());
    c.Bloecke = {};
    return c.Bytes().size() - 4;  // behind the nine counts: the relocation count stands where the size word was
  }
};

TEST_F(StringtabelleGrenze, ATableAtTheBoundIsReadOneByteMoreIsDamaged) {
  Schreiben(OvlStringtabelleHoechstgroesse);
  const auto lauf = testhilfe::MitSpeichermessung([&] {
    OvlGelesenesPaar paar;
    const OvlLeseStatus status = OvlPaarEinlesen(common(), unique(), "Hilfe", 250, paar);
    const bool gelesen = status.Ok() && paar.Namensliste.size() == 2 &&
                         paar.Namensliste[1].Name == "GrossSplineL:spl" &&
                         paar.Stringtabelle.Anzahl() == OvlStringtabelleHoechstgroesse - 27 + 2;
    return gelesen ? 1L : 0L;
  });
  ASSERT_TRUE(lauf);
  EXPECT_EQ(lauf->Ergebnis, 1);
  // The file read whole, the help file and the table: a few times the table, not a record per text.
  EXPECT_LT(lauf->ZuwachsKiB, 8 * (OvlStringtabelleHoechstgroesse >> 10));

  const std::uint64_t feld = Schreiben(OvlStringtabelleHoechstgroesse + 1);
  OvlGelesenesPaar paar;
  const OvlLeseStatus status = OvlPaarEinlesen(common(), unique(), "Hilfe", 250, paar);
  EXPECT_EQ(status.Ergebnis, OvlLeseErgebnis::Beschaedigt);
  EXPECT_EQ(status.Teil, OvlLeseTeil::Common);
  EXPECT_EQ(status.Datei, common());
  EXPECT_EQ(status.Position, feld);
  EXPECT_TRUE(paar.Hilfsdaten.empty());
}

// A pair whose common name directory has `eintraege` entries naming the text at `name` of `tabelle`.
class Namensliste : public ovltest::OvlTest {
 protected:
  std::string common() const { return temp.text() + "/Lang.common.ovl"; }
  std::string unique() const { return temp.text() + "/Lang.unique.ovl"; }

  void Schreiben(const std::string& tabelle, const std::vector<std::uint32_t>& namen) const {
    testhilfe::OvlTestdatei c, u;
    c.Bloecke[0] = {tabelle};
    std::string verzeichnis;
    for (const std::uint32_t name : namen) verzeichnis += testhilfe::Namenseintrag(name, 0);
    c.Bloecke[2] = {verzeichnis};
    u.Bloecke[4] = {"zz"};
    testhilfe::DateiSchreibenBinaer(common(), c.Bytes());
    testhilfe::DateiSchreibenBinaer(unique(), u.Bytes());
  }
};

// Many entries naming one text (a table with no 0 byte; the name directory behind it ends the text with the first
// byte of its first entry): a text at the length a structure name may have is read for each; one byte more makes
// the pair damaged at the first entry, in the help file, before the list holds any name.
TEST_F(Namensliste, ATextLongerThanANameIsDamageAtTheFirstEntryThatNamesIt) {
  constexpr std::uint32_t Grenze = OvlStrukturnameHoechstlaenge, Eintraege = 256;
  for (const std::uint32_t laenge : {Grenze, Grenze + 1}) {
    SCOPED_TRACE(laenge);
    Schreiben(std::string(laenge, 'x'), std::vector<std::uint32_t>(Eintraege, 0));
    OvlGelesenesPaar paar;
    const OvlLeseStatus status = OvlPaarEinlesen(common(), unique(), "Hilfe", 250, paar);
    if (laenge == Grenze) {
      ASSERT_TRUE(status.Ok());
      ASSERT_EQ(paar.Namensliste.size(), Eintraege);
      for (const OvlNamenseintrag& eintrag : paar.Namensliste) EXPECT_EQ(eintrag.Name.size(), Grenze);
      continue;
    }
    EXPECT_EQ(status.Ergebnis, OvlLeseErgebnis::Beschaedigt);
    EXPECT_EQ(status.Teil, OvlLeseTeil::Hilfsdatei);
    EXPECT_EQ(status.Datei, "Hilfe");
    EXPECT_EQ(status.Position, laenge);  // the directory's first entry follows the table in the help file
    EXPECT_TRUE(paar.Namensliste.empty());
  }
}

// The names view the table the list holds: they stay valid after the pair they were read with is moved and gone,
// also for a table short enough to live inside its string object.
TEST_F(Namensliste, NamesOutliveThePairTheyWereReadWith) {
  Schreiben(std::string("a:spl\0bc:svd\0", 13), {0, 6});
  OvlNamensliste namen;
  {
    OvlGelesenesPaar paar;
    ASSERT_TRUE(OvlPaarEinlesen(common(), unique(), "Hilfe", 250, paar).Ok());
    OvlGelesenesPaar bewegt = std::move(paar);
    namen = bewegt.Namensliste;
  }
  ASSERT_EQ(namen.size(), 2u);
  EXPECT_EQ(namen[0].Name, "a:spl");
  EXPECT_EQ(namen[1].Name, "bc:svd");
  EXPECT_EQ(namen.Texte().Text(6), "bc:svd");
}

}  // namespace
