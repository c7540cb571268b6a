// The Style stage as a whole: a model pair and icon pairs written byte by byte, the stage run through the
// workspace, and the written Style pair read back and taken apart field by field.
#include "flatride/CFRStyle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "CFRTesthilfe.h"
#include "flatride/FlatrideOVLsErstellen.h"
#include "ovl/BahnPaarLesen.h"
#include "ovl/Icon.h"
#include "support/Modellpaar.h"
#include "support/OvlTestpaar.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::Le32;
using testhilfe::String16;

// Test bench for the Style stage. It keeps a data folder and a Temp folder in the temp directory
// and fills the records with known values. It also writes a model pair "Karussell" whose common
// file names the model, a loop spline and two path splines, the paths listed before the loop
// spline in reversed order.
struct Stil {
  cfrtest::Umgebung u;
  ovl::OvlArbeitsbereich ws;
  explicit Stil(const std::string& icon) {
    auto& opt = u.optionen();
    opt.CFRDatenOrdner = u.temp.text() + "/";
    opt.TempOrdner = u.temp.text() + "/Temp";
    u.cfr.Kategorie = 4;
    u.cfr.ThemeType = 2;
    u.cfr.CFRPeepSitzposition = 11;
    u.cfr.KachelanzahlX = 3;
    u.cfr.KachelanzahlY = 2;
    u.cfr.CFRModellName = "Karussell";
    u.cfr.CFRObjektName = "CFR_Karussell";
    u.cfr.CFRName = "Mein Karussell";
    u.cfr.CFRDescription = "Dreht sich";
    u.cfr.CFRIcon = icon;
    u.bahn.BetriebskostenBasis = 4960;
    u.bahn.BauhoeheMax = 100;
    u.bahn.PeepAttraktivitaet = 30;
    u.bahn.RundenanzahlMin = 1;
    u.bahn.RundenanzahlMax = 10;
    u.bahn.EintrittspreisPreset = 100;
    u.bahn.BahnkostenVorschau = 45000;
    u.bahn.Zuverlaessigkeitsabnahme = 10.0;
    u.gemeinsam.DefaultRecolorNr1 = 7;
    u.gemeinsam.DefaultRecolorNr2 = 8;
    u.gemeinsam.DefaultRecolorNr3 = 9;
    testhilfe::Modellpaar modell;
    for (const char* n : {"Karussell:svd", "Loop:spl", "Path02:spl", "Path01:spl"}) modell.CommonNamen.push_back({n, 0});
    modell.Schreiben(u.temp.pfad(), "Karussell");
  }
  // Builds the output paths from the data folder and the object name, prepares the output folder,
  // and only then runs the Style stage. It returns 0 if the folder could not be made ready.
  std::int32_t Bauen() {
    const flatride::FlatridePfade pfade = flatride::FlatridePfadeBilden(u.optionen().CFRDatenOrdner, u.cfr);
    if (!flatride::FlatrideAusgabeordnerBereit(*u.form, u.cfr, pfade)) return 0;
    return flatride::FlatrideStyleOVLErstellen(*u.form, u.cfr, u.bahn, u.gemeinsam, ws, pfade);
  }
  // The output folder is named after CFRObjektName.
  fs::path Ausgabe() const { return u.temp.pfad() / "CFR_Karussell"; }
  bahntest::Bahnpaar Lesen() const {
    return bahntest::BahnpaarLesen((Ausgabe() / "Style.common.ovl").string(),
                                   (Ausgabe() / "Style.unique.ovl").string());
  }
};

// The file head up to the block counts, built from the documented layout.
std::string Kopf(const std::array<std::uint32_t, 9>& bloecke) {
  // Magic, five header words, one loader entry per type (kind, type name, a number, tag), then the
  // nine block counts. Kopf({}) has the same length with all counts 0, and the tests use it only
  // for that length.
  std::string k = "FGRK" + Le32(0) + Le32(1) + Le32(0) + Le32(0) + Le32(5);
  for (const auto& [art, typ, wert, tag] : std::vector<std::tuple<std::string, std::string, std::uint32_t, std::string>>{
           {"FGDK", "AnimatedRide", 1, "anr"},
           {"FGDK", "Flic", 2, "flic"},
           {"FGDK", "GUISkinItem", 1, "gsi"},
           {"RCT3", "SceneryItem", 1, "sid"},
           {"FGDK", "Texture", 2, "tex"}})
    k += String16(art) + String16(typ) + Le32(wert) + String16(tag);
  for (std::uint32_t b : bloecke) k += Le32(b);
  return k;
}

// Only the texts, so a whole name list can be compared in one step.
std::vector<std::string> Namen(const std::vector<bahntest::Bahnpaar::Name>& liste) {
  std::vector<std::string> n;
  for (const auto& e : liste) n.push_back(e.text);
  return n;
}

// Finds the unique name, then the directory entry whose name and data addresses match it. If none
// is found, the test is marked failed and nullptr is returned.
const bahntest::Bahnpaar::Verzeichnis* VerzeichnisVon(const bahntest::Bahnpaar& p, const std::string& name) {
  for (const auto& n : p.namenUnique)
    if (n.text == name)
      for (const auto& v : p.dirUnique)
        if (v.name == n.adresse && v.daten == n.daten) return &v;
  ADD_FAILURE() << "no directory entry for " << name;
  return nullptr;
}

std::string SymbolAn(const bahntest::Bahnpaar& p, std::uint32_t feld) {
  const bahntest::Bahnpaar::Symbol* s = p.SymbolAn(feld);
  if (s == nullptr) return "<none>";
  EXPECT_EQ(p.U32(feld), 0u);
  return s->text;
}

TEST(CFRStyle, OwnBuiltInIconWholePair) {
  // The icon "CFR" selects the built-in image, which is stored in the pair's extra data.
  Stil s("CFR");
  s.u.ui.NachrichtenVerbieten();
  ASSERT_EQ(s.Bauen(), 1);
  const bahntest::Bahnpaar p = s.Lesen();

  EXPECT_EQ(p.common.substr(0, Kopf({}).size()), Kopf({1, 0, 2, 0, 3, 0, 0, 0, 0}));
  EXPECT_EQ(p.unique.substr(0, Kopf({}).size()), Kopf({0, 0, 6, 0, 0, 0, 0, 0, 0}));
  // The common file ends with the built-in image, the unique file with its relocations.
  EXPECT_EQ(p.extradaten, ovl::IconbildEingebaut());
  // The image starts with its length word 2096, like Bild below, followed by two more words.
  EXPECT_EQ(p.extradaten.substr(0, 12), Le32(2096) + Le32(18) + Le32(64));
  EXPECT_TRUE(p.trailer.empty());

  EXPECT_EQ(Namen(p.namenUnique), (std::vector<std::string>{"CFR_Karussell:anr", "CFR_Karussell:sid", "StyleIcon:gsi",
                                                            "StyleIconTexture:tex"}));
  struct Erwartung {
    const char* name;
    std::uint32_t loader, symbole;
  };
  // The loader index is the position in Kopf's list: 0 AnimatedRide, 1 Flic, 2 GUISkinItem, 3
  // SceneryItem, 4 Texture.
  for (const Erwartung& e : {Erwartung{"CFR_Karussell:anr", 0, 5}, Erwartung{"CFR_Karussell:sid", 3, 2},
                             Erwartung{"StyleIcon:gsi", 2, 1}, Erwartung{"StyleIconTexture:tex", 4, 1}}) {
    const auto* v = VerzeichnisVon(p, e.name);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->loader, e.loader) << e.name;
    EXPECT_EQ(v->extra, 0u) << e.name;
    EXPECT_EQ(v->symbole, e.symbole) << e.name;
  }
  ASSERT_EQ(p.dirCommon.size(), 1u);  // the Flic, owner of the image
  EXPECT_EQ(p.dirCommon[0].loader, 1u);
  EXPECT_EQ(p.dirCommon[0].extra, 1u);
  EXPECT_EQ(p.dirCommon[0].name, 0u);
  EXPECT_EQ(p.dirCommon[0].symbole, 0u);

  // "StyleIndex:int" holds the theme type as a plain value.
  ASSERT_EQ(p.namenCommon.size(), 1u);
  EXPECT_EQ(p.namenCommon[0].text, "StyleIndex:int");
  // 2 is ThemeType from Stil. The address after it is not relocated, so it is stored as a plain
  // value, not a pointer.
  EXPECT_EQ(p.namenCommon[0].daten, 2u);
  EXPECT_EQ(p.namenCommon[0].flag, 0u);
  EXPECT_FALSE(p.IstRelocation(p.namenCommon[0].adresse + 4));

  // The AnimatedRide and its rating record.
  const std::uint32_t a = p.NameAdresse("CFR_Karussell:anr");
  EXPECT_EQ(a, p.umap.Block(2, 4).Start);
  EXPECT_EQ(p.umap.Block(2, 4).Groesse, 108u);
  // 4 is Kategorie from Stil; the next two fields point to the GUI texts of the name and the
  // description.
  EXPECT_EQ(p.U32(a), 4u);
  EXPECT_EQ(p.GuiText(p.U32(a + 4)), "Mein Karussell");
  EXPECT_EQ(p.GuiText(p.U32(a + 8)), "Dreht sich");
  EXPECT_EQ(SymbolAn(p, a + 12), "StyleIcon:gsi");
  EXPECT_EQ(SymbolAn(p, a + 36), "Loop:spl");
  // Two path splines, listed from a + 100 in the model's order, Path02 before Path01.
  EXPECT_EQ(p.U32(a + 40), 2u);
  EXPECT_EQ(p.U32(a + 44), a + 100);
  EXPECT_EQ(SymbolAn(p, a + 80), "CFR_Karussell:sid");
  EXPECT_EQ(SymbolAn(p, a + 100), "Path02:spl");
  EXPECT_EQ(SymbolAn(p, a + 104), "Path01:spl");
  const std::uint32_t r = p.U32(a + 64);
  EXPECT_EQ(r, p.cmap.Block(4, 1).Start);
  EXPECT_EQ(p.cmap.Block(4, 1).Groesse, 140u);
  const std::array<std::uint32_t, 6> unter{28, 44, 56, 80, 104, 128};
  // The rating record's first six words point to its own parts, at the offsets given in unter.
  for (std::uint32_t i = 0; i < 6; ++i) EXPECT_EQ(p.U32(r + 4 * i), r + unter[i]);
  EXPECT_EQ(p.U32(r + 28), 12u);
  // 11 is CFRPeepSitzposition.
  EXPECT_EQ(p.U32(r + 128), 11u);

  // The icon block of the common data: rectangle, Flic reference word, Flic.
  const ovl::OvlBlockEintrag icon = p.cmap.Block(4, 2);
  EXPECT_EQ(icon.Groesse, 32u);
  EXPECT_EQ(p.U32(icon.Start + 8), 64u);
  // The word at +16 points to the Flic at +20, and that is also where the common directory entry's
  // data lies.
  EXPECT_EQ(p.U32(icon.Start + 16), icon.Start + 20);
  EXPECT_EQ(p.dirCommon[0].daten, icon.Start + 20);
  EXPECT_EQ(p.umap.Block(2, 5).Groesse, 84u);

  // The SceneryItem and its footprint.
  const std::uint32_t si = p.NameAdresse("CFR_Karussell:sid");
  EXPECT_EQ(p.umap.Block(2, 6).Groesse, 216u);
  // The footprint's Y count (2) comes before its X count (3).
  EXPECT_EQ(p.U32(si + 16), 2u);  // Y first
  EXPECT_EQ(p.U32(si + 20), 3u);
  // BahnkostenVorschau, 45000, appears in both fields.
  EXPECT_EQ(p.U32(si + 60), 45000u);
  EXPECT_EQ(p.U32(si + 64), 45000u);
  EXPECT_EQ(p.U32(si + 68), 5u);
  EXPECT_EQ(p.U32(si + 72), 23u);
  EXPECT_EQ(p.U32(si + 80), 1u);
  EXPECT_EQ(p.U32(si + 84), si + 212);
  EXPECT_EQ(SymbolAn(p, si + 88), "StyleIcon:gsi");
  EXPECT_EQ(p.Text(p.U32(si + 100)), "Style\\Custom\\CFR_Karussell\\CFR_Karussell");
  // The three default recolours, 7, 8 and 9.
  EXPECT_EQ(p.U32(si + 140), 7u);
  EXPECT_EQ(p.U32(si + 144), 8u);
  EXPECT_EQ(p.U32(si + 148), 9u);
  EXPECT_EQ(SymbolAn(p, si + 212), "CFR_Karussell:svd");
  const std::uint32_t f = p.U32(si + 24);
  const ovl::OvlBlockEintrag fuss = p.cmap.Block(4, 3);
  EXPECT_EQ(f, fuss.Start);
  // 3 × 2 = 6 squares of 20 bytes each (120 bytes), then one 4-byte word per square: 120 + 24 =
  // 144.
  EXPECT_EQ(fuss.Groesse, 144u);
  for (std::uint32_t q = 0; q < 6; ++q) {
    // Square q points at its own word at f + 120 + 4q, so square 0 points at f + 120 and square 5
    // at f + 140.
    EXPECT_EQ(p.U32(f + 20 * q + 12), f + 120 + 4 * q) << q;
    EXPECT_EQ(p.U32(f + 20 * q + 16), 1u) << q;
    EXPECT_EQ(p.U32(f + 120 + 4 * q), 0u) << q;
  }
  // Every relocation names a field that holds an address inside the pair.
  for (const auto* liste : {&p.relocCommon, &p.relocUnique})
    for (std::uint32_t rel : *liste) EXPECT_LT(p.U32(rel), p.A.size()) << rel;
  // 5 + 2 + 1 + 1: the symbol counts of the four unique directory entries.
  EXPECT_EQ(p.symbole.size(), 9u);

  // The working files are gone, the temp folder is there for the model stage.
  EXPECT_TRUE(fs::is_directory(s.u.temp.pfad() / "Temp"));
  EXPECT_TRUE(fs::is_empty(s.u.temp.pfad() / "Temp"));
}

TEST(CFRStyle, GameIconOnlyNamed) {
  // "Cfr" is only named as an icon: no image, no Flic, and no GSI or texture of its own. As a
  // result, both files have one block fewer.
  Stil s("Cfr");
  s.u.ui.NachrichtenVerbieten();
  ASSERT_EQ(s.Bauen(), 1);
  const bahntest::Bahnpaar p = s.Lesen();
  EXPECT_EQ(p.common.substr(0, Kopf({}).size()), Kopf({1, 0, 2, 0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(p.unique.substr(0, Kopf({}).size()), Kopf({0, 0, 5, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(p.extradaten.empty());
  EXPECT_TRUE(p.trailer.empty());
  EXPECT_EQ(p.cmap.Block(2, 2).Groesse, 0u);
  EXPECT_TRUE(p.dirCommon.empty());
  EXPECT_EQ(Namen(p.namenUnique), (std::vector<std::string>{"CFR_Karussell:anr", "CFR_Karussell:sid"}));
  EXPECT_EQ(SymbolAn(p, p.NameAdresse("CFR_Karussell:anr") + 12), "Cfr:gsi");
  EXPECT_EQ(SymbolAn(p, p.NameAdresse("CFR_Karussell:sid") + 88), "Cfr:gsi");
  // Without an icon block, the footprint moves to block 2 of group 4.
  EXPECT_EQ(p.cmap.Block(4, 2).Groesse, 144u);  // the footprint follows the rating record directly
}

TEST(CFRStyle, NoFootprintSquares) {
  Stil s("Cfr");
  // With X = 0 there are no squares: the footprint block is empty and the X field is 0.
  s.u.cfr.KachelanzahlX = 0;
  s.u.ui.NachrichtenVerbieten();
  ASSERT_EQ(s.Bauen(), 1);
  const bahntest::Bahnpaar p = s.Lesen();
  EXPECT_EQ(p.common.substr(0, Kopf({}).size()), Kopf({1, 0, 2, 0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(p.cmap.Block(4, 2).Groesse, 0u);
  EXPECT_EQ(p.U32(p.NameAdresse("CFR_Karussell:sid") + 20), 0u);
}

TEST(CFRStyle, FootprintTable) {
  EXPECT_EQ(flatride::Kachelanzahl([] { flatride::CFRDaten c; c.KachelanzahlX = 3; c.KachelanzahlY = 2; return c; }()), 6);
  // Negative counts give no squares, not the product 6.
  EXPECT_EQ(flatride::Kachelanzahl([] { flatride::CFRDaten c; c.KachelanzahlX = -3; c.KachelanzahlY = -2; return c; }()), 0);
  // With 2 squares, the table is 2 × 20 + 2 × 4 = 48 bytes. With 40 as the second argument, square
  // q's pointer at 20q + 12 targets 40 + 40 + 4q, so 80 and 84.
  const ovl::Strukturbild t = flatride::KachelTabelle(2, 40);
  ASSERT_EQ(t.Groesse(), 48u);
  EXPECT_EQ(t.AktionAn(12)->zielOffset, 80);
  EXPECT_EQ(t.AktionAn(32)->zielOffset, 84);
}

TEST(CFRStyle, HugeFootprintStopsBeforeBuildingIt) {
  Stil s("Cfr");
  // 100000 × 100000 squares: the build stops with a single message 931 before any Style file is
  // written.
  s.u.cfr.KachelanzahlX = 100000;
  s.u.cfr.KachelanzahlY = 100000;
  EXPECT_EQ(s.Bauen(), 0);
  ASSERT_EQ(s.u.ui.Nachrichten().size(), 1u);
  // rfind at position 0 checks that the message starts with "Fehler 931!".
  EXPECT_EQ(s.u.ui.Nachrichten()[0].rfind("Fehler 931!", 0), 0u);
  EXPECT_FALSE(fs::exists(s.Ausgabe() / "Style.common.ovl"));
}

// An icon pair beside the data: its common file with `commonTail` after the relocations, its unique file with
// `uniqueTail`.
void IconPaar(const fs::path& ordner, const std::string& name, const std::string& commonTail,
              const std::string& uniqueTail) {
  // The common file gets one data block with one relocation, followed by commonTail; the unique
  // file holds only uniqueTail.
  testhilfe::OvlTestdatei c;
  c.Bloecke[0].push_back(std::string("X\0", 2));
  c.Relocations = {0};
  c.Nachspann = commonTail;
  testhilfe::DateiSchreibenBinaer(ordner / (name + ".common.ovl"), c.Bytes());
  testhilfe::OvlTestdatei u;
  u.Nachspann = uniqueTail;
  testhilfe::DateiSchreibenBinaer(ordner / (name + ".unique.ovl"), u.Bytes());
}

// A length word of 2096 followed by 2096 fill bytes, in the same form as the built-in image.
std::string Bild(char fuellung) { return Le32(2096) + std::string(2096, fuellung); }
// An entry of length 4, which the icon search passes over.
std::string Vier() { return Le32(4) + Le32(0x01020304); }

TEST(CFRStyle, StylePairIconSkipsFourByteEntries) {
  Stil s("style");
  // The two 4-byte entries are passed over, and the image after them becomes the Style pair's
  // extra data.
  IconPaar(s.u.temp.pfad(), "style", Vier() + Vier() + Bild('\x5A'), "");
  s.u.ui.NachrichtenVerbieten();
  ASSERT_EQ(s.Bauen(), 1);
  EXPECT_EQ(s.Lesen().extradaten, Bild('\x5A'));
}

TEST(CFRStyle, StylePairIconFromTheUniqueFile) {
  Stil s("Style");
  // The common file holds only a 4-byte entry, so the image is taken from the unique file's tail.
  IconPaar(s.u.temp.pfad(), "Style", Vier(), Vier() + Bild('\x33'));
  s.u.ui.NachrichtenVerbieten();
  ASSERT_EQ(s.Bauen(), 1);
  EXPECT_EQ(s.Lesen().extradaten, Bild('\x33'));
}

TEST(CFRStyle, StylePairIconMessages) {
  {
    // No icon pair exists: message 460 in German, and no Style file is written.
    Stil s("style");  // no icon pair at all
    EXPECT_EQ(s.Bauen(), 0);
    EXPECT_EQ(s.u.ui.Nachrichten(),
              std::vector<std::string>{"Fehler 460! Die fürs Icon benötigte Datei style.common.ovl konnte nicht "
                                       "geöffnet werden.\r\nBefindet sich möglicherweise diese Datei in einem anderen "
                                       "Ordner als die CFR_Daten.txt Datei?"});
    EXPECT_FALSE(fs::exists(s.Ausgabe() / "Style.common.ovl"));
  }
  {
    Stil s("Style");
    s.u.optionen().SpracheEnglisch = 1;
    // Both files hold only 4-byte entries, so no image is found and message 466 is given.
    IconPaar(s.u.temp.pfad(), "Style", Vier(), Vier());
    EXPECT_EQ(s.Bauen(), 0);
    EXPECT_EQ(s.u.ui.Nachrichten(),
              std::vector<std::string>{"Error 466! The extra data which is needed for the icon was not found neither in "
                                       "Style.common.ovl nor in Style.unqiue.ovl."});
  }
  {
    Stil s("Style");
    IconPaar(s.u.temp.pfad(), "Style", Vier(), "");
    testhilfe::OvlTestdatei u;
    // The unique file has header version 5 and is refused with message 464.
    u.HeaderOVLVersion = 5;
    testhilfe::DateiSchreibenBinaer(s.u.temp.pfad() / "Style.unique.ovl", u.Bytes());
    EXPECT_EQ(s.Bauen(), 0);
    EXPECT_EQ(s.u.ui.Nachrichten(), std::vector<std::string>{"Fehler 464! Die fürs Icon benötigte Datei "
                                                              "Style.unique.ovl ist keine OVL-Version-1 Datei."});
  }
}

TEST(CFRStyle, ExistingPairReplacedOnlyWhenComplete) {
  // The icon pair is missing, so the stage stops with Ueberschreiben set, and the existing Style
  // file keeps its old bytes.
  Stil s("style");  // the icon step stops: the old Style pair stays as it was
  fs::create_directories(s.Ausgabe());
  testhilfe::DateiSchreibenBinaer(s.Ausgabe() / "Style.common.ovl", "alt");
  s.u.optionen().Ueberschreiben = 1;
  EXPECT_EQ(s.Bauen(), 0);
  EXPECT_EQ(testhilfe::DateiLesenBinaer(s.Ausgabe() / "Style.common.ovl"), "alt");
}

}  // namespace
