// Reading and checking a section's model pair: the tables it builds, every refusal in its order, the limits
// record of other builders, and damaged pairs (a message and false, never a crash).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ovl/OvlLeser.h"
#include "support/Modellpaar.h"
#include "support/OvlTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/Speichermessung.h"
#include "support/TempVerzeichnis.h"
#include "modell/ModellUebernahme.h"

namespace {

using testhilfe::Modellpaar;

class ModellLesen : public ::testing::Test {
 protected:
  testhilfe::TempVerzeichnis tmp;
  testhilfe::ScriptedUi ui;
  std::string ordner = tmp.text() + "/";
  std::string temp = tmp.text() + "/Temp";
  modell::ModellTabellen modell;
  std::int32_t referenz = 7;  // neither 0 nor 1, so every write shows

  void SetUp() override { std::filesystem::create_directories(temp); }

  bool Lesen(const std::string& name, const modell::ModellGrenzen& grenzen = modell::SchienenModellGrenzen(),
             std::int32_t sprache = 0) {
    return modell::ModellpaarLesen(ui, sprache, grenzen, ordner, name, temp, referenz, modell);
  }
  // The one message shown, or "" (and a failure) when there is not exactly one.
  std::string Meldung() {
    const auto n = ui.Nachrichten();
    EXPECT_EQ(n.size(), 1u);
    return n.size() == 1 ? n[0] : std::string();
  }
  // The help file is held in memory; nothing of it reaches the temp folder.
  bool HilfsdateiAufDerPlatte() { return std::filesystem::exists(tmp.pfad() / "Temp" / "_TempOVLHelp.ovl"); }
};

TEST_F(ModellLesen, ValidModelBuildsTheTables) {
  Modellpaar p = testhilfe::GueltigesSchienenmodell("Curve45");
  p.WeitereStrings = {"Extra"};
  p.Symbole.push_back({p.Symbole[0].Feld, "Extra"});  // a second entry for the same field: the first wins
  p.Symbole.push_back({0x1234, "Extra"});
  p.Schreiben(tmp.pfad(), "Curve45");
  ui.NachrichtenVerbieten();
  ASSERT_TRUE(Lesen("Curve45"));

  EXPECT_EQ(referenz, 0);
  EXPECT_EQ(modell.Modellname, "Curve45");
  // The help file is the pair address space: the common file's blocks, then the unique file's, without sizes.
  std::string erwartet;
  for (const testhilfe::OvlTestdatei& d : {p.Common(), p.Unique()})
    for (const auto& typ : d.Bloecke)
      for (const auto& b : typ) erwartet += b;
  EXPECT_EQ(modell.Hilfsdaten, erwartet);
  EXPECT_FALSE(HilfsdateiAufDerPlatte());
  EXPECT_EQ(modell.Hilfsdateigroesse, erwartet.size());
  EXPECT_EQ(modell.Unique.Block(2, 4).Start, p.Blockadresse(true, 2, 4));

  ASSERT_EQ(modell.Namensliste.size(), 4u);
  EXPECT_EQ(modell.Namensliste[0].Name, "Rail:ftx");
  EXPECT_EQ(modell.Namensliste[2].Name, "Curve45:svd");
  EXPECT_EQ(modell.Namensliste[2].Datenzeiger, p.UniqueNamen[0].Daten);
  EXPECT_EQ(modell.Deklarationen.Text(p.Adresse("Extra")), "Extra");
  EXPECT_EQ(modell.Deklarationen.Text(p.Adresse("Extra") + 1), "");  // the middle of a string is no string

  ASSERT_EQ(modell.Symbolliste.size(), 3u);
  ASSERT_NE(modell::ModellSymbolSuche(modell, p.Symbole[0].Feld), nullptr);
  EXPECT_EQ(*modell::ModellSymbolSuche(modell, p.Symbole[0].Feld), "Rail:ftx");
  EXPECT_EQ(*modell::ModellSymbolSuche(modell, 0x1234), "Extra");
  EXPECT_EQ(modell::ModellSymbolSuche(modell, 0x1235), nullptr);
}

TEST_F(ModellLesen, BlockCountBoundIsInclusive) {
  Modellpaar p = testhilfe::GueltigesSchienenmodell("Gerade");
  p.CommonDaten.assign(250, std::string(1, 'x'));
  p.Schreiben(tmp.pfad(), "Gerade");
  ui.NachrichtenVerbieten();
  EXPECT_TRUE(Lesen("Gerade"));
  EXPECT_EQ(modell.Common.Block(4, 250).Groesse, 1u);
}

TEST_F(ModellLesen, MagicAndHeaderVersionAreNotLookedAt) {
  Modellpaar p = testhilfe::GueltigesSchienenmodell("Gerade");
  testhilfe::OvlTestdatei c = p.Common(), u = p.Unique();
  c.Magie = "XXXX";
  c.HeaderVersion = 77;
  u.Magie = "\0\0\0\0";
  testhilfe::DateiSchreibenBinaer(tmp.pfad() / "Gerade.common.ovl", c.Bytes());
  testhilfe::DateiSchreibenBinaer(tmp.pfad() / "Gerade.unique.ovl", u.Bytes());
  ui.NachrichtenVerbieten();
  EXPECT_TRUE(Lesen("Gerade"));
}

// The shared texture references: only the unique file's, only the exact four texts.
struct Referenzfall {
  const char* name;
  std::vector<std::string> common;
  std::vector<std::string> unique;
  std::int32_t referenz;
};

class Referenzen : public ModellLesen, public ::testing::WithParamInterface<Referenzfall> {};

TEST_P(Referenzen, OnlyExactUniqueReferencesCount) {
  Modellpaar p = testhilfe::GueltigesSchienenmodell("Kurve");
  p.CommonNamen.erase(p.CommonNamen.begin());  // no FlexiTexture of its own
  p.Symbole[0].Name = "Kurve:svd";
  p.CommonReferenzen = GetParam().common;
  p.UniqueReferenzen = GetParam().unique;
  p.Schreiben(tmp.pfad(), "Kurve");
  const bool ok = Lesen("Kurve");
  EXPECT_EQ(referenz, GetParam().referenz);
  if (GetParam().referenz == 1) {
    EXPECT_TRUE(ok);
    EXPECT_TRUE(ui.Nachrichten().empty());
  } else {
    EXPECT_FALSE(ok);
    EXPECT_EQ(Meldung().substr(0, 12), "Fehler 363! ");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Referenzen,
    ::testing::Values(Referenzfall{"Texture", {}, {"Texture"}, 1}, Referenzfall{"texture", {}, {"x", "texture"}, 1},
                      Referenzfall{"Textures", {}, {"Textures"}, 1}, Referenzfall{"textures", {}, {"textures"}, 1},
                      Referenzfall{"OnlyInCommon", {"Texture"}, {}, 0}, Referenzfall{"Capitals", {}, {"TEXTURE"}, 0},
                      Referenzfall{"WithEnding", {}, {"Texture.ovl"}, 0},
                      Referenzfall{"CustomLogoIsNotTheTracks", {}, {"CustomLogo"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Every refusal of the reading, by the change that causes it; the first failing check wins.
struct Ablehnung {
  const char* name;
  std::function<void(Modellpaar&)> aendern;
  int nummer;
};

class Ablehnungen : public ModellLesen, public ::testing::WithParamInterface<Ablehnung> {};

TEST_P(Ablehnungen, ShowTheirMessageAndStop) {
  Modellpaar p = testhilfe::GueltigesSchienenmodell("Curve45");
  GetParam().aendern(p);
  p.Schreiben(tmp.pfad(), "Curve45");
  EXPECT_FALSE(Lesen("Curve45"));
  EXPECT_EQ(Meldung().substr(0, 12), "Fehler " + std::to_string(GetParam().nummer) + "! ");
}

void NamenErsetzen(Modellpaar& p, const std::string& alt, const std::string& neu) {
  for (auto* liste : {&p.CommonNamen, &p.UniqueNamen})
    for (auto& n : *liste)
      if (n.Name == alt) n.Name = neu;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Ablehnungen,
    ::testing::Values(
        Ablehnung{"CommonVersion4", [](Modellpaar& p) { p.CommonVersion = 4; }, 332},
        Ablehnung{"CommonBlocks251", [](Modellpaar& p) { p.CommonDaten.assign(251, "x"); }, 336},
        Ablehnung{"UniqueVersion4", [](Modellpaar& p) { p.UniqueVersion = 4; }, 334},
        Ablehnung{"UniqueBlocks251", [](Modellpaar& p) { p.UniqueDaten.assign(248, "x"); }, 337},
        Ablehnung{"EmptyStringTable", [](Modellpaar& p) { p.Stringtabelle = ""; }, 355},
        Ablehnung{"SceneryItem", [](Modellpaar& p) { p.UniqueNamen.push_back({"X:sid", 0}); }, 352},
        Ablehnung{"SceneryItemBeforeTrackSection",
                  [](Modellpaar& p) {
                    p.UniqueNamen.push_back({"X:tks", 0});
                    p.UniqueNamen.push_back({"X:sid", 0});
                  },
                  352},
        Ablehnung{"TrackSection", [](Modellpaar& p) { p.UniqueNamen.push_back({"X:tks", 0}); }, 353},
        Ablehnung{"NoSpline", [](Modellpaar& p) { p.CommonNamen.pop_back(); }, 354},
        Ablehnung{"SplineTagInCapitals", [](Modellpaar& p) { NamenErsetzen(p, "Curve45SplineL:spl", "L:SPL"); },
                  354},
        Ablehnung{"NoVisual", [](Modellpaar& p) { NamenErsetzen(p, "Curve45:svd", "Curve45:SVD"); }, 360},
        Ablehnung{"TwoVisualsOneRight", [](Modellpaar& p) { p.CommonNamen.push_back({"Other:svd", 0}); }, 361},
        Ablehnung{"VisualNameCase", [](Modellpaar& p) { NamenErsetzen(p, "Curve45:svd", "curve45:svd"); }, 358},
        Ablehnung{"NoShape", [](Modellpaar& p) { NamenErsetzen(p, "Curve45Shape:shs", "Curve45Shape:SHS"); }, 356},
        Ablehnung{"NoTexture", [](Modellpaar& p) { NamenErsetzen(p, "Rail:ftx", "Rail:FTX"); }, 363},
        Ablehnung{"NoTextureAndNoSymbols",
                  [](Modellpaar& p) {
                    NamenErsetzen(p, "Rail:ftx", "Rail:FTX");
                    p.Symbolblock = "";
                  },
                  363},
        Ablehnung{"NoSymbolList", [](Modellpaar& p) { p.Symbolblock = ""; }, 374},
        Ablehnung{"SymbolListOf11Bytes", [](Modellpaar& p) { p.Symbolblock = std::string(11, '\0'); }, 374},
        Ablehnung{"ShortNamesHaveNoTag", [](Modellpaar& p) { NamenErsetzen(p, "Rail:ftx", "ftx"); }, 363},
        Ablehnung{"TruncatedNameDirectory",
                  [](Modellpaar& p) { p.CommonNamensblock = std::string(11, '\0'); },  // no whole entry: no names
                  354}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModellLesen, MissingFilesAndFullTexts) {
  EXPECT_FALSE(Lesen("Curve45"));
  EXPECT_EQ(Meldung(),
            "Fehler 331! Curve45.common.ovl Datei konnte nicht ge\xF6" "ffnet werden.\r\nBefindet sich m\xF6glicherweise "
            "das Schienen-Modell in einem anderen Ordner als die SchienenDaten.txt Datei?");

  testhilfe::ScriptedUi englisch;
  const Modellpaar p = testhilfe::GueltigesSchienenmodell("Curve45");
  testhilfe::DateiSchreibenBinaer(tmp.pfad() / "Curve45.common.ovl", p.Common().Bytes());
  EXPECT_FALSE(modell::ModellpaarLesen(englisch, 1, modell::SchienenModellGrenzen(), ordner, "Curve45", temp, referenz,
                                      modell));
  ASSERT_EQ(englisch.Nachrichten().size(), 1u);
  EXPECT_EQ(englisch.Nachrichten()[0],
            "Error 333! Curve45.unique.ovl file not found.\r\nMaybe the track model is in another folder than the "
            "SchienenDaten.txt file?");
  EXPECT_FALSE(HilfsdateiAufDerPlatte());
}

TEST_F(ModellLesen, BlockCountTextSpeaksOf251) {
  Modellpaar p = testhilfe::GueltigesSchienenmodell("Gerade");
  p.CommonDaten.assign(251, "x");
  p.Schreiben(tmp.pfad(), "Gerade");
  EXPECT_FALSE(Lesen("Gerade", modell::SchienenModellGrenzen(), 1));
  EXPECT_EQ(Meldung(), "Error 336! A block count in Gerade.common.ovl is greater than 251.");
}

TEST_F(ModellLesen, NameIsInsertedUnchanged) {
  // A name that looks like a marker is not filled in again.
  Modellpaar p = testhilfe::GueltigesSchienenmodell("<N>");
  p.Stringtabelle = "";
  p.Schreiben(tmp.pfad(), "<N>");
  EXPECT_FALSE(Lesen("<N>"));
  EXPECT_EQ(Meldung(), "Fehler 355! <N> enth\xE4lt keine Deklarationen.");
}

// Damaged pairs: a cut anywhere gives a message (939, or the refusal the cut causes) and false, never a crash.
TEST_F(ModellLesen, EveryCutOfEitherFileIsRefused) {
  const Modellpaar p = testhilfe::GueltigesSchienenmodell("Cut");
  const std::string common = p.Common().Bytes();
  const std::string unique = p.Unique().Bytes();
  for (int datei = 0; datei < 2; ++datei) {
    const std::string& ganz = datei == 0 ? common : unique;
    // The relocation count at the end is never read: cuts inside the header and the blocks only.
    for (std::size_t laenge = 0; laenge + 4 < ganz.size(); ++laenge) {
      testhilfe::ScriptedUi eigene;
      testhilfe::DateiSchreibenBinaer(tmp.pfad() / "Cut.common.ovl", datei == 0 ? common.substr(0, laenge) : common);
      testhilfe::DateiSchreibenBinaer(tmp.pfad() / "Cut.unique.ovl", datei == 1 ? unique.substr(0, laenge) : unique);
      EXPECT_FALSE(modell::ModellpaarLesen(eigene, 0, modell::SchienenModellGrenzen(), ordner, "Cut", temp, referenz,
                                          modell))
          << datei << " " << laenge;
      EXPECT_EQ(eigene.Nachrichten().size(), 1u) << datei << " " << laenge;
    }
  }
}

TEST_F(ModellLesen, BlockSizeBeyondTheFileIsDamage) {
  const Modellpaar p = testhilfe::GueltigesSchienenmodell("Gross");
  std::string common = p.Common().Bytes();
  // The first block's size word sits right after the nine counts; claim far more than the file holds.
  const std::size_t kopf = 4 * 3 + 4 + 4 + 4 + (2 + 4 + 2 + 11 + 4 + 2 + 3) + 36;
  common.replace(kopf, 4, testhilfe::Le32(0xFFFFFFF0u));
  testhilfe::DateiSchreibenBinaer(tmp.pfad() / "Gross.common.ovl", common);
  testhilfe::DateiSchreibenBinaer(tmp.pfad() / "Gross.unique.ovl", p.Unique().Bytes());
  EXPECT_FALSE(Lesen("Gross"));
  EXPECT_EQ(Meldung().substr(0, 12), "Fehler 939! ");
}

// A string table at the bound of what the builders and "Importer" write is read; one byte more makes the pair a
// damaged one, 939 at the table's size word.
TEST_F(ModellLesen, StringTableAtTheBoundIsReadOneByteMoreIsDamage) {
  const std::uint32_t grenze = ovl::OvlStringtabelleHoechstgroesse;
  for (const std::uint32_t groesse : {grenze, grenze + 1}) {
    SCOPED_TRACE(groesse);
    Modellpaar p = testhilfe::GueltigesSchienenmodell("Gross");
    // Filled up behind its texts, which keep their addresses (the data pointers move; the checks do not follow
    // them).
    std::string tabelle = p.StringtabelleBytes();
    tabelle.resize(groesse, '\0');
    p.Stringtabelle = tabelle;
    p.Schreiben(tmp.pfad(), "Gross");
    testhilfe::ScriptedUi eigene;
    const bool gelesen =
        modell::ModellpaarLesen(eigene, 1, modell::SchienenModellGrenzen(), ordner, "Gross", temp, referenz, modell);
    if (groesse == ovl::OvlStringtabelleHoechstgroesse) {
      EXPECT_TRUE(gelesen);
      EXPECT_TRUE(eigene.Nachrichten().empty());
      ASSERT_EQ(modell.Symbolliste.size(), 1u);
      EXPECT_EQ(modell.Symbolliste[0].Name, "Rail:ftx");
      continue;
    }
    testhilfe::OvlTestdatei ohneBloecke = p.Common();
    ohneBloecke.Bloecke = {};
    const std::size_t feld = ohneBloecke.Bytes().size() - 4;  // where the relocation count follows the counts
    EXPECT_FALSE(gelesen);
    EXPECT_EQ(eigene.Nachrichten(), std::vector<std::string>{"Error 939! The file " + ordner +
                                                             "Gross.common.ovl is incomplete or damaged (offset " +
                                                             std::to_string(feld) + ")."});
  }
}

// A model pair whose blocks claim more than the bound of a pair address space (a common file with a block of
// 1 GiB left as a hole) is damaged, 939 at that block's size word, before any of it is copied.
TEST_F(ModellLesen, APairBeyondTheBoundOfAPairAddressSpaceIsDamage) {
  const Modellpaar p = testhilfe::GueltigesSchienenmodell("Gross");
  const std::uint32_t loch = 1u << 30;
  const auto common = testhilfe::DateiMitLochblockSchreiben(tmp.pfad() / "Gross.common.ovl", p.Common(), loch);
  testhilfe::DateiSchreibenBinaer(tmp.pfad() / "Gross.unique.ovl", p.Unique().Bytes());
  const std::uint64_t feld = std::filesystem::file_size(common) - loch - 8;
  const auto lauf = testhilfe::MitSpeichermessung([&] {
    testhilfe::ScriptedUi eigene;
    const bool gelesen =
        modell::ModellpaarLesen(eigene, 1, modell::SchienenModellGrenzen(), ordner, "Gross", temp, referenz, modell);
    return long{!gelesen && eigene.Nachrichten() == std::vector<std::string>{
                                "Error 939! The file " + ordner + "Gross.common.ovl is incomplete or damaged (offset " +
                                std::to_string(feld) + ")."}};
  });
  ASSERT_TRUE(lauf);
  EXPECT_EQ(lauf->Ergebnis, 1);
  EXPECT_LT(lauf->ZuwachsKiB, 16 * 1024);
}

// Many name entries and Symbols naming one text: at the length a structure name may have the model is read with
// every entry; one byte more makes the model damaged (939 in the help file, at the first entry that names it) in its
// name list or in its Symbolliste.
TEST_F(ModellLesen, ATextLongerThanANameIsDamageAtTheFirstEntryThatNamesIt) {
  constexpr std::uint32_t Grenze = ovl::OvlStrukturnameHoechstlaenge, Eintraege = 128;
  struct Fall {
    const char* name;
    std::uint32_t namenLaenge, symbolLaenge;  // of the text the added name entries and Symbols name
    bool unique;                              // 939 at the first added Symbol, else at the first added name
  };
  const std::vector<Fall> faelle = {
      {"both at the bound", Grenze, Grenze, false},
      {"names one byte over", Grenze + 1, Grenze, false},
      {"Symbols one byte over", Grenze, Grenze + 1, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Modellpaar p = testhilfe::GueltigesSchienenmodell("Lang");
    std::string tabelle = p.StringtabelleBytes();
    const auto namenText = static_cast<std::uint32_t>(tabelle.size());
    tabelle += std::string(f.namenLaenge, 'n') + '\0';
    const auto symbolText = static_cast<std::uint32_t>(tabelle.size());
    tabelle += std::string(f.symbolLaenge, 's') + '\0';
    // Behind the model's two common names and its one Symbol.
    std::string namen = p.Common().Bloecke[2][0], symbole = p.Unique().Bloecke[2][2];
    for (std::uint32_t i = 0; i < Eintraege; ++i) {
      namen += testhilfe::Namenseintrag(namenText, 0);
      symbole += testhilfe::Le32(0x100000 + 4 * i) + testhilfe::Le32(symbolText) + testhilfe::Le32(0);
    }
    p.Stringtabelle = tabelle;
    p.CommonNamensblock = namen;
    p.Symbolblock = symbole;
    p.Schreiben(tmp.pfad(), "Lang");
    testhilfe::ScriptedUi eigene;
    const bool gelesen =
        modell::ModellpaarLesen(eigene, 1, modell::SchienenModellGrenzen(), ordner, "Lang", temp, referenz, modell);
    if (f.namenLaenge == Grenze && f.symbolLaenge == Grenze) {
      ASSERT_TRUE(gelesen) << ::testing::PrintToString(eigene.Nachrichten());
      ASSERT_EQ(modell.Namensliste.size(), 4 + Eintraege);
      ASSERT_EQ(modell.Symbolliste.size(), 1 + Eintraege);
      EXPECT_EQ(modell.Namensliste[2].Name, std::string(Grenze, 'n'));
      const std::string_view* name = modell::ModellSymbolSuche(modell, 0x100000 + 4 * (Eintraege - 1));
      ASSERT_NE(name, nullptr);
      EXPECT_EQ(*name, std::string(Grenze, 's'));
      continue;
    }
    const std::uint32_t eintrag =
        f.unique ? p.Blockadresse(true, 2, 3) + 12 : p.Blockadresse(false, 2, 1) + 2 * 12;
    EXPECT_FALSE(gelesen);
    EXPECT_EQ(eigene.Nachrichten(), std::vector<std::string>{"Error 939! The file " + temp +
                                                             "\\_TempOVLHelp.ovl is incomplete or damaged (offset " +
                                                             std::to_string(eintrag) + ")."});
  }
}

// The second reading of the track builder checks only for splines and the Symbolliste.
TEST_F(ModellLesen, SplineReadingChecksOnlySplinesAndSymbols) {
  Modellpaar p;
  p.CommonNamen = {{"A:spl", 0}, {"B:sid", 0}};
  p.Symbole = {{0, "A:spl"}};
  p.Schreiben(tmp.pfad(), "Nur");
  ui.NachrichtenVerbieten();
  EXPECT_TRUE(Lesen("Nur", modell::SchienenSplineGrenzen()));

  testhilfe::ScriptedUi eigene;
  p.CommonNamen = {{"A:SPL", 0}};
  p.Schreiben(tmp.pfad(), "Nur");
  EXPECT_FALSE(
      modell::ModellpaarLesen(eigene, 0, modell::SchienenSplineGrenzen(), ordner, "Nur", temp, referenz, modell));
  ASSERT_EQ(eigene.Nachrichten().size(), 1u);
  EXPECT_EQ(eigene.Nachrichten()[0].substr(0, 12), "Fehler 354! ");
}

// Another builder's record: its own bound, references, required names and numbers, and a texture flag that the
// caller keeps across models.
TEST_F(ModellLesen, OtherBuildersUseTheirOwnRecord) {
  modell::ModellGrenzen g;
  g.Blockgrenze = 50;
  g.TexturReferenzen = {"CustomLogo"};
  g.TexturReferenzJeModell = false;
  g.Pruefungen = {{modell::ModellPruefart::TagVerboten, ":shs", "", 181, 0},
                  {modell::ModellPruefart::NameErforderlich, "Anim1Idle:ban", "", 528, 0}};
  g.MeldungCommonBlockanzahl = 176;
  static constexpr shell::Meldungstext texte[] = {{176, "Fehler 176! <N> zu viele", nullptr},
                                                  {181, "Fehler 181! <N> hat StaticShapes", nullptr},
                                                  {528, "Fehler 528! <N> ohne Anim1Idle", nullptr}};
  g.Meldungen = texte;

  Modellpaar p;
  p.CommonNamen = {{"Anim1Idle:ban", 0}};
  p.Symbole = {{0, "Anim1Idle:ban"}};
  p.UniqueReferenzen = {"CustomLogo"};
  p.CommonDaten.assign(50, "x");
  p.Schreiben(tmp.pfad(), "Wagen");
  referenz = 0;
  ui.NachrichtenVerbieten();
  ASSERT_TRUE(Lesen("Wagen", g));
  EXPECT_EQ(referenz, 1);

  testhilfe::ScriptedUi eigene;
  p.UniqueReferenzen.clear();
  p.CommonNamen = {{"Anim1Idle:BAN", 0}};
  p.Schreiben(tmp.pfad(), "Wagen");
  EXPECT_FALSE(modell::ModellpaarLesen(eigene, 0, g, ordner, "Wagen", temp, referenz, modell));
  EXPECT_EQ(referenz, 1);  // kept: the caller resets it
  p.CommonDaten.assign(51, "x");
  p.CommonNamen.push_back({"S:shs", 0});
  p.Schreiben(tmp.pfad(), "Wagen");
  EXPECT_FALSE(modell::ModellpaarLesen(eigene, 0, g, ordner, "Wagen", temp, referenz, modell));
  p.CommonDaten.clear();
  p.Schreiben(tmp.pfad(), "Wagen");
  EXPECT_FALSE(modell::ModellpaarLesen(eigene, 0, g, ordner, "Wagen", temp, referenz, modell));
  EXPECT_EQ(eigene.Nachrichten(), (std::vector<std::string>{"Fehler 528! Wagen ohne Anim1Idle",
                                                             "Fehler 176! Wagen zu viele",
                                                             "Fehler 181! Wagen hat StaticShapes"}));
}

}  // namespace
