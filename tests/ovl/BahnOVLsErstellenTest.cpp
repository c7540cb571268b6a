// The whole ride build: the pair read back through the reader core and checked against the documented layouts,
// the output folder and overwrite rules, the stops and the cleanup.
#include "ovl/BahnOVLsErstellen.h"

#include <gtest/gtest.h>

#include <set>

#include "BahnPaarLesen.h"
#include "BahnTestdaten.h"
#include "SplineTestpaar.h"
#include "TrackedRideFelder.h"
#include "coaster/BahnDatei.h"
#include "ovl/Icon.h"
#include "ovl/OvlPaar.h"
#include "ovl/Spline.h"
#include "platform/Dateien.h"
#include "support/BmpTestbild.h"
#include "support/OvlTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace {

using namespace bahntest;
using testhilfe::Le32;
using testhilfe::String16;

struct Bau : ::testing::Test {
  testhilfe::TempVerzeichnis daten, start;
  testhilfe::ScriptedUi ui;
  shell::TForm1 form{ui};
  ovl::OvlArbeitsbereich ws;
  coaster::BahnDaten bahn = ReicheBahn();

  Bau() {
    form.Optionen().BahnDatenOrdner = daten.text() + "/";
    form.Optionen().TempOrdner = start.text() + "\\Temp";
    const SplinePaar paar = SplinePaarBauen({{"PeepA:spl", 4, 0, 20, false, 0},
                                             {"Loop1:spl", 2, 1, 10, false, 0},
                                             {"PeepB:spl", 3, 2, 30, true, 0}});
    daten.Datei("PeepPathSpline.common.ovl", paar.common);
    daten.Datei("PeepPathSpline.unique.ovl", paar.unique);
  }
  std::filesystem::path Ausgabe() const { return daten.pfad() / bahn.BahnInternName; }
  std::string CommonPfad() const { return (Ausgabe() / (bahn.BahnInternName + ".common.ovl")).string(); }
  std::string UniquePfad() const { return (Ausgabe() / (bahn.BahnInternName + ".unique.ovl")).string(); }
  std::int32_t Bauen() { return ovl::BahnOVLsErstellenAuslagerung(form, bahn, ws); }
  bool SlotdateienZu() const {
    for (int k = 1; k <= ovl::OvlSlotAnzahl; ++k)
      if (ws.OvlSlotDatei[k].IstOffen()) return false;
    return true;
  }
};

// The fields of a structure at address s in pair terms; collects the pointer fields it holds.
void FelderImPaar(const Bahnpaar& p, std::uint32_t s, const std::vector<Feld>& felder, std::uint32_t basis5,
                  std::uint32_t basis9, std::set<std::uint32_t>& zeigerfelder) {
  for (const Feld& f : felder) {
    const std::uint32_t a = s + f.offset;
    SCOPED_TRACE("field at offset " + std::to_string(f.offset));
    switch (f.art) {
      case Feld::Art::Wert:
        EXPECT_EQ(p.U32(a), f.wert);
        EXPECT_FALSE(p.IstRelocation(a));
        break;
      case Feld::Art::Gleitend:
        EXPECT_EQ(p.U32(a), std::bit_cast<std::uint32_t>(f.f));
        break;
      case Feld::Art::Zeiger:
        EXPECT_EQ(p.U32(a), (f.slot == 5 ? basis5 : basis9) + static_cast<std::uint32_t>(f.ziel));
        zeigerfelder.insert(a);
        break;
      case Feld::Art::Text:
        EXPECT_EQ(p.Text(p.U32(a)), f.text);
        zeigerfelder.insert(a);
        break;
      case Feld::Art::GuiText:
        EXPECT_EQ(p.GuiText(p.U32(a)), f.text);
        zeigerfelder.insert(a);
        break;
      case Feld::Art::Symbol: {
        EXPECT_EQ(p.U32(a), 0u);
        const Bahnpaar::Symbol* sym = p.SymbolAn(a);
        ASSERT_NE(sym, nullptr);
        EXPECT_EQ(sym->text, f.text);
        break;
      }
    }
  }
}

// What holds for every built pair: directories, symbols and relocations resolve inside the pair, the name
// directories are sorted, and the relocations are exactly the pointer fields (those of the directories and
// symbols plus `strukturzeiger`).
void PaarIntegritaet(const Bahnpaar& p, std::set<std::uint32_t> strukturzeiger) {
  std::set<std::uint32_t> erwartet = std::move(strukturzeiger);
  for (const auto* liste : {&p.namenCommon, &p.namenUnique}) {
    for (std::size_t i = 0; i < liste->size(); ++i) {
      const Bahnpaar::Name& n = (*liste)[i];
      EXPECT_NE(n.text, "<outside>");
      EXPECT_FALSE(n.text.empty());
      EXPECT_LT(n.daten, p.A.size());
      EXPECT_EQ(n.flag, 1u);
      erwartet.insert({n.adresse, n.adresse + 4});
      if (i > 0) {
        EXPECT_FALSE(ovl::NameGroesser((*liste)[i - 1].text, n.text)) << n.text;
      }
    }
  }
  for (const auto* paar : {&p.dirCommon, &p.dirUnique}) {
    const auto& namen = paar == &p.dirCommon ? p.namenCommon : p.namenUnique;
    for (const Bahnpaar::Verzeichnis& d : *paar) {
      EXPECT_LT(d.daten, p.A.size());
      erwartet.insert(d.adresse + 4);
      if (d.name == 0) continue;
      erwartet.insert(d.adresse + 12);
      bool gefunden = false;
      for (const Bahnpaar::Name& n : namen)
        if (n.adresse == d.name) gefunden = n.daten == d.daten;
      EXPECT_TRUE(gefunden) << "directory entry at " << d.adresse;
    }
  }
  // Symbols in groups, one per unique directory entry, as long as its count.
  std::size_t s = 0;
  for (const Bahnpaar::Verzeichnis& d : p.dirUnique)
    for (std::uint32_t i = 0; i < d.symbole; ++i, ++s) {
      ASSERT_LT(s, p.symbole.size());
      EXPECT_EQ(p.symbole[s].verzeichnis, d.adresse);
    }
  EXPECT_EQ(s, p.symbole.size());
  for (const Bahnpaar::Symbol& sym : p.symbole) {
    EXPECT_GE(sym.feld, p.commonGroesse);
    EXPECT_LT(sym.feld, p.A.size());
    EXPECT_NE(sym.text, "<outside>");
    erwartet.insert({sym.adresse, sym.adresse + 4, sym.adresse + 8});
  }
  std::set<std::uint32_t> relocations;
  for (std::uint32_t r : p.relocCommon) {
    EXPECT_LT(r, p.commonGroesse);
    relocations.insert(r);
  }
  for (std::uint32_t r : p.relocUnique) {
    EXPECT_GE(r, p.commonGroesse);
    relocations.insert(r);
  }
  for (std::uint32_t r : relocations) EXPECT_LT(p.U32(r), p.A.size()) << "pointer at " << r;
  EXPECT_EQ(relocations.size(), p.relocCommon.size() + p.relocUnique.size()) << "a field listed twice";
  EXPECT_EQ(relocations, erwartet);
}

// The checks of PaarIntegritaet that need no knowledge of the structures: every relocation is a field inside
// the pair whose value lies inside the pair, and every name and symbol resolves.
void PaarIntegritaetOhneStrukturen(const Bahnpaar& p) {
  for (const auto* liste : {&p.relocCommon, &p.relocUnique})
    for (std::uint32_t r : *liste) EXPECT_LT(p.U32(r), p.A.size()) << "pointer at " << r;
  for (const auto* liste : {&p.namenCommon, &p.namenUnique})
    for (const Bahnpaar::Name& n : *liste) EXPECT_NE(n.text, "<outside>");
  for (const Bahnpaar::Symbol& s : p.symbole) EXPECT_NE(s.text, "<outside>");
  EXPECT_FALSE(p.symbole.empty());
}

std::string Ladetabelle() {
  std::string t;
  for (const auto& [typ, wert, tag] : {std::tuple<const char*, std::uint32_t, const char*>{"Flic", 2, "flic"},
                                       {"GUISkinItem", 1, "gsi"}, {"Spline", 1, "spl"}, {"Texture", 2, "tex"},
                                       {"TrackedRide", 1, "trr"}})
    t += String16("FGDK") + String16(typ) + Le32(wert) + String16(tag);
  return t;
}

void RatingImPaar(const Bahnpaar& p, std::uint32_t r, std::set<std::uint32_t>& zeiger) {
  const std::uint32_t ziele[6] = {124, 140, 152, 0, 756, 760};
  for (std::uint32_t j = 0; j < 30; ++j) {
    const std::uint32_t ziel = j < 3 ? ziele[j] : (j < 28 ? 156 + 24 * (j - 3) : ziele[j - 24]);
    EXPECT_EQ(p.U32(r + 4 * j), r + ziel) << j;
    zeiger.insert(r + 4 * j);
  }
  EXPECT_EQ(p.U32(r + 120), 0u);
  EXPECT_EQ(p.U32(r + 124), 12u);
  EXPECT_EQ(p.U32(r + 140), 10u);
  EXPECT_EQ(p.U32(r + 156 + 24 * 22 + 16), 32u);
  EXPECT_EQ(p.U32(r + 760), 11u);
}

void SplineImPaar(const Bahnpaar& p, const std::string& name, const std::string& inhalt, std::uint32_t n,
                  std::uint32_t k, std::set<std::uint32_t>& zeiger) {
  SCOPED_TRACE(name);
  const std::uint32_t s = p.NameAdresse(name);
  EXPECT_EQ(p.U32(s), n);
  EXPECT_EQ(p.U32(s + 4), s + 32);
  EXPECT_EQ(p.U32(s + 20), s + 32 + 36 * n);
  EXPECT_EQ(p.U32(s + 24), s + 32 + 36 * n + 4 * k);
  EXPECT_EQ(p.A.substr(s + 32, inhalt.size()), inhalt);
  zeiger.insert({s + 4, s + 20, s + 24});
}

void IconImPaar(const Bahnpaar& p, std::set<std::uint32_t>& zeiger) {
  const std::uint32_t g = p.NameAdresse("StyleIcon:gsi");
  const std::uint32_t t = p.NameAdresse("StyleIconTexture:tex");
  EXPECT_EQ(t, g + 16);
  const std::uint32_t rechteck = p.U32(g + 8);
  const std::uint32_t flicVerweis = rechteck + 16, flic = rechteck + 20;
  EXPECT_EQ(p.U32(g), 0u);
  EXPECT_EQ(p.SymbolAn(g + 4)->text, "StyleIconTexture:tex");
  EXPECT_EQ(p.U32(g + 12), 0u);
  for (std::uint32_t i = 0; i < 16; ++i) EXPECT_EQ(p.A.substr(t + 2 * i, 2), std::string("\x07\x00", 2));
  EXPECT_EQ(p.U32(t + 32), 1u);
  EXPECT_EQ(p.U32(t + 36), 8u);
  EXPECT_EQ(p.U32(t + 40), 16u);
  EXPECT_EQ(p.SymbolAn(t + 44)->text, "GUIIcon:txs");
  EXPECT_EQ(p.U32(t + 48), 1u);
  EXPECT_EQ(p.U32(t + 52), flicVerweis);
  EXPECT_EQ(p.U32(t + 56), t + 60);
  EXPECT_EQ(p.U32(t + 60), t);
  EXPECT_EQ(p.U32(t + 64), flic);
  EXPECT_EQ(p.A.substr(rechteck, 16), Le32(0) + Le32(0) + Le32(64) + Le32(64));
  EXPECT_EQ(p.U32(flicVerweis), flic);
  EXPECT_EQ(p.A.substr(flic, 12), Le32(0) + Le32(1) + testhilfe::LeF32(1.0f));
  zeiger.insert({g + 8, t + 52, t + 56, t + 60, t + 64, flicVerweis});
  // The Flic: nameless, owns the extra data. GUISkinItem and Texture: one symbol each.
  bool flicGefunden = false;
  for (const Bahnpaar::Verzeichnis& d : p.dirCommon)
    if (d.daten == flic) {
      flicGefunden = true;
      EXPECT_EQ(d.loader, 0u);
      EXPECT_EQ(d.extra, 1u);
      EXPECT_EQ(d.name, 0u);
      EXPECT_EQ(d.symbole, 0u);
    }
  EXPECT_TRUE(flicGefunden);
  ASSERT_EQ(p.dirUnique.size(), 3u);
  EXPECT_EQ(p.dirUnique[1].loader, 1u);
  EXPECT_EQ(p.dirUnique[1].daten, g);
  EXPECT_EQ(p.dirUnique[1].symbole, 1u);
  EXPECT_EQ(p.dirUnique[2].loader, 3u);
  EXPECT_EQ(p.dirUnique[2].daten, t);
  EXPECT_EQ(p.dirUnique[2].symbole, 1u);
}

class ReicherBau : public Bau, public ::testing::WithParamInterface<int> {};

TEST_P(ReicherBau, PairMatchesTheLayoutsAndResolvesInside) {
  const int addOns = GetParam();
  form.Optionen().AddOns = addOns;
  form.Optionen().SpracheEnglisch = 1;
  ui.NachrichtenVerbieten();
  ASSERT_EQ(Bauen(), 1);
  const Bahnpaar p = BahnpaarLesen(CommonPfad(), UniquePfad());

  // Headers: no references (own icon), five loaders, block counts at 149.
  const std::string kopf = std::string("FGRK") + Le32(0) + Le32(1) + Le32(0) + Le32(0) + Le32(5) + Ladetabelle();
  ASSERT_EQ(kopf.size(), 149u);
  EXPECT_EQ(p.common.substr(0, 149), kopf);
  EXPECT_EQ(p.unique.substr(0, 149), kopf);
  // Common: string table, two directories, slot-5 blocks: lists + rating, default splines, peep splines, icon.
  EXPECT_EQ(p.common.substr(149, 36), Le32(1) + Le32(0) + Le32(2) + Le32(0) + Le32(4) + Le32(0) + Le32(0) +
                                          Le32(0) + Le32(0));
  // Unique: directories, symbol list, the TrackedRide's block and the icon's block.
  EXPECT_EQ(p.unique.substr(149, 36), Le32(0) + Le32(0) + Le32(5) + std::string(24, '\0'));
  EXPECT_EQ(p.common.substr(185, 4), Le32(p.cmap.Block(0, 1).Groesse));  // size word of the string table
  EXPECT_EQ(p.extradaten.size(), 2100u);
  EXPECT_EQ(p.extradaten, ovl::IconbildEingebaut());
  EXPECT_EQ(p.trailer, testhilfe::Hex("01") + std::string(1, static_cast<char>(addOns)) +
                           testhilfe::Hex("64 00") + std::string(16, '\0'));

  std::set<std::uint32_t> zeiger;
  const std::uint32_t basis5 = p.cmap.Block(4, 1).Start;
  const std::uint32_t basis9 = p.umap.Block(2, 4).Start;
  const std::uint32_t trr = p.NameAdresse("QBV_Looping2:trr");
  EXPECT_EQ(trr, basis9);
  EXPECT_EQ(p.umap.Block(2, 4).Groesse, addOns == 1 ? 600u : 400u);
  FelderImPaar(p, trr, addOns == 1 ? FelderMitAddOns() : FelderOhneAddOns(), basis5, basis9, zeiger);
  FelderImPaar(p, basis5, addOns == 1 ? ListenMitAddOns() : ListenOhneAddOns(), basis5, basis9, zeiger);
  const std::uint32_t rating = basis5 + (addOns == 1 ? 48 : 36);
  EXPECT_EQ(p.cmap.Block(4, 1).Groesse, (addOns == 1 ? 48u : 36u) + 772u);
  RatingImPaar(p, rating, zeiger);
  EXPECT_EQ(p.dirUnique[0].loader, 4u);
  EXPECT_EQ(p.dirUnique[0].symbole, 13u);

  // Default splines in block 2, peep splines in block 3 (loop first).
  EXPECT_EQ(p.NameAdresse("carcar:spl"), p.cmap.Block(4, 2).Start);
  EXPECT_EQ(p.NameAdresse("tracktrack:spl"), p.cmap.Block(4, 2).Start + 248);
  const std::string standard = ovl::Standardspline(0).Daten().substr(32);
  SplineImPaar(p, "carcar:spl", standard, 4, 4, zeiger);
  SplineImPaar(p, "tracktrack:spl", standard, 4, 4, zeiger);
  EXPECT_EQ(p.NameAdresse("Loop1:spl"), p.cmap.Block(4, 3).Start);
  SplineImPaar(p, "Loop1:spl", SplineInhalt({"Loop1:spl", 2, 1, 10, false, 0}), 2, 2, zeiger);
  SplineImPaar(p, "PeepA:spl", SplineInhalt({"PeepA:spl", 4, 0, 20, false, 0}), 4, 3, zeiger);
  SplineImPaar(p, "PeepB:spl", SplineInhalt({"PeepB:spl", 3, 2, 30, true, 0}), 3, 4, zeiger);
  EXPECT_EQ(p.cmap.Block(4, 3).Groesse, 140u + 232u + 212u);
  IconImPaar(p, zeiger);

  // Common names sorted: carcar, Loop1, PeepA, PeepB, tracktrack; unique: QBV_Looping2:trr, StyleIcon...
  std::vector<std::string> namen;
  for (const auto& n : p.namenCommon) namen.push_back(n.text);
  EXPECT_EQ(namen, (std::vector<std::string>{"carcar:spl", "Loop1:spl", "PeepA:spl", "PeepB:spl", "tracktrack:spl"}));
  PaarIntegritaet(p, zeiger);

  // The working files are gone, and the temp folder with them.
  EXPECT_FALSE(std::filesystem::exists(start.pfad() / "Temp"));
  EXPECT_TRUE(SlotdateienZu());
}

// Texts enter the string table in the order their fields are written, each equal 8-bit text once; the two
// guitxt texts are always new, as 16-bit text ending in a 16-bit 0.
TEST_P(ReicherBau, StringTableInFieldOrder) {
  const int addOns = GetParam();
  form.Optionen().AddOns = addOns;
  ui.NachrichtenVerbieten();
  ASSERT_EQ(Bauen(), 1);
  const Bahnpaar p = BahnpaarLesen(CommonPfad(), UniquePfad());
  auto texte = [](std::initializer_list<const char*> liste) {
    std::string t;
    for (const char* text : liste) t += std::string(text) + '\0';
    return t;
  };
  const std::string name = ovl::StringToguitxt("Looping Ride") + '\0';
  const std::string beschreibung = ovl::StringToguitxt("A ride") + '\0';
  const std::string splines = texte({"tracktrack:spl", "trackbigtrackbig:spl", "carcar:spl", "carswingcarswing:spl"});
  const std::string sektionen = texte({"Stationmiddle:tks", "Straight:tks", "STRAIGHT:tks"});
  const std::string listen = texte({"WildMouse", "LIMCoaster", "stationmiddle", "straight"});
  const std::string icon = texte({"StyleIconTexture:tex", "GUIIcon:txs"});
  std::string erwartet = texte({"QBV_Looping2:trr"});
  if (addOns == 0) {
    erwartet += name + beschreibung + texte({"StyleIcon:gsi", "Loop1:spl", "SpecialCarA", "standard",
                                             "../../TrackedRides/TrackQBV_Wood/TrackQBV_Wood", "SpecBEnd:tks",
                                             "SpecBMid:tks"}) +
                splines + sektionen + texte({"PeepA:spl", "PeepB:spl", "JuniorLadybird"}) + listen + icon;
  } else {
    erwartet += texte({"SpecialCarA", "standard", "SpecBEnd:tks", "SpecBMid:tks"}) + splines +
                texte({"JuniorLadybird"}) + sektionen + name + beschreibung +
                texte({"StyleIcon:gsi", "Loop1:spl", "PeepA:spl", "PeepB:spl"}) + listen +
                texte({"../../TrackedRides/TrackQBV_Wood/TrackQBV_Wood", "../../coasters/Track8/Track8",
                       "../../TrackedRides/TrackBasedAB/TrackBasedAB"}) +
                icon;
  }
  const ovl::OvlBlockEintrag tabelle = p.cmap.Block(0, 1);
  EXPECT_EQ(testhilfe::AlsHex(p.A.substr(tabelle.Start, tabelle.Groesse)), testhilfe::AlsHex(erwartet));
}

INSTANTIATE_TEST_SUITE_P(AddOns, ReicherBau, ::testing::Values(0, 1));

TEST_F(Bau, GameIconGetsTheReferenceAndNoExtraData) {
  bahn = KleineBahn();
  ui.NachrichtenVerbieten();
  ASSERT_EQ(Bauen(), 1);
  const Bahnpaar p = BahnpaarLesen(CommonPfad(), UniquePfad());
  EXPECT_EQ(p.unique.substr(12, 4), Le32(1));
  EXPECT_EQ(p.unique.substr(16, 30), String16("../../../RideIcons/RideIcons"));
  EXPECT_EQ(p.unique.substr(179, 12), Le32(0) + Le32(0) + Le32(4));  // block counts moved by the reference
  EXPECT_EQ(p.extradaten, "");
  EXPECT_EQ(p.trailer.size(), 20u);
  EXPECT_EQ(p.umap.Block(2, 4).Groesse, 392u);
  EXPECT_EQ(p.symbole.size(), 9u);
  EXPECT_EQ(p.symbole[0].text, "Corkscrew:gsi");
  EXPECT_EQ(p.dirCommon.size(), 2u);  // the two default splines, no Flic
  std::set<std::uint32_t> zeiger;
  const std::uint32_t basis5 = p.cmap.Block(4, 1).Start, basis9 = p.umap.Block(2, 4).Start;
  FelderImPaar(p, basis9, {N(44), Z(64, 5, 36), Z(84, 9, 380), Z(92, 5, 0), T(136, "standard"),
                           T(288, "../../TrackedRides/TrackQBV_Wood/TrackQBV_Wood"), Z(340, 5, 12)},
               basis5, basis9, zeiger);
}

TEST_F(Bau, IconFromBitmapInTheDataFolder) {
  bahn = KleineBahn();
  bahn.BahnIcon = "icon";
  testhilfe::BmpTestbild bmp;
  bmp.Palette[7] = {10, 200, 30};
  bmp.Indizes.fill(7);
  daten.Datei("Icon.bmp", bmp.Bytes());
  ui.NachrichtenVerbieten();
  ASSERT_EQ(Bauen(), 1);
  const Bahnpaar p = BahnpaarLesen(CommonPfad(), UniquePfad());
  std::string erwartet;
  ASSERT_EQ(ovl::IconbildAusBitmap(bmp.Bytes(), erwartet), 0);
  EXPECT_EQ(p.extradaten.size(), 4148u);
  EXPECT_EQ(p.extradaten, erwartet);
  EXPECT_EQ(p.unique.substr(12, 4), Le32(0));
}

TEST_F(Bau, StyleIconFromThePairInTheDataFolder) {
  bahn = KleineBahn();
  bahn.BahnIcon = "Style";
  testhilfe::OvlTestdatei style;
  style.Nachspann = Le32(4) + "abcd" + Le32(2096) + std::string(2096, '\x33');
  daten.Datei("Style.common.ovl", style.Bytes());
  ui.NachrichtenVerbieten();
  ASSERT_EQ(Bauen(), 1);
  const Bahnpaar p = BahnpaarLesen(CommonPfad(), UniquePfad());
  EXPECT_EQ(p.extradaten, Le32(2096) + std::string(2096, '\x33'));
}

TEST_F(Bau, OverwriteQuestionAndAnswers) {
  bahn = KleineBahn();
  std::filesystem::create_directories(Ausgabe());
  // Folder present, no file: no question.
  ui.NachrichtenVerbieten();
  ASSERT_EQ(Bauen(), 1);
  // Only the unique file present: the question; No stops without making working files.
  std::filesystem::remove(CommonPfad());
  ui.ErwarteJaNein(false);
  EXPECT_EQ(Bauen(), 0);
  EXPECT_EQ(ui.Protokoll().back().text, "Gleichnamige Bahn.ovls existieren bereits. Möchten Sie sie überschreiben?");
  EXPECT_EQ(ui.Protokoll().back().titel, "Warnung");
  EXPECT_FALSE(std::filesystem::exists(start.pfad() / "Temp"));
  EXPECT_FALSE(std::filesystem::exists(CommonPfad()));
  // Yes replaces; English wording.
  form.Optionen().SpracheEnglisch = 1;
  ui.ErwarteJaNein(true);
  EXPECT_EQ(Bauen(), 1);
  EXPECT_EQ(ui.Protokoll().back().text, "File already exists. Overwrite?");
  EXPECT_EQ(ui.Protokoll().back().titel, "Warning");
  EXPECT_TRUE(std::filesystem::exists(CommonPfad()));
  // Overwrite option: no question.
  form.Optionen().Ueberschreiben = 1;
  EXPECT_EQ(Bauen(), 1);
  EXPECT_TRUE(ui.SkriptLeer());
}

TEST_F(Bau, OutputFolderThatCannotBeCreated) {
  form.Optionen().BahnDatenOrdner = daten.text() + "/missing/deeper/";
  EXPECT_EQ(Bauen(), 0);
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0],
            "Fehler 470! Der Ordner " + daten.text() +
                "/missing/deeper/QBV_Looping2 für die Bahn.ovls konnte nicht angelegt werden. Abbruch des "
                "Schreibens der ovl-Datei.");
  EXPECT_FALSE(std::filesystem::exists(start.pfad() / "Temp"));
  EXPECT_TRUE(SlotdateienZu());
}

// A link standing at the output folder's name (in the case of the name or another, as the path look-up matches
// names) is refused before anything is made or written; a link on the way to the data folder is the user's.
TEST_F(Bau, OutputFolderThatIsALinkIsRefusedBeforeAnythingIsWritten) {
  for (const std::string& linkname : {bahn.BahnInternName, std::string("qbv_looping2")}) {
    SCOPED_TRACE(linkname);
    const auto vorher = static_cast<std::ptrdiff_t>(ui.Nachrichten().size());
    testhilfe::TempVerzeichnis woanders;
    std::filesystem::create_directory_symlink(woanders.pfad(), daten.pfad() / linkname);
    for (const std::int32_t englisch : {0, 1}) {
      form.Optionen().SpracheEnglisch = englisch;
      EXPECT_EQ(Bauen(), 0);
    }
    const std::string ordner = daten.text() + "/" + bahn.BahnInternName;
    const std::vector<std::string> alle = ui.Nachrichten();
    EXPECT_EQ(std::vector<std::string>(alle.begin() + vorher, alle.end()),
              (std::vector<std::string>{
                  "Fehler 471! Der Ordner " + ordner +
                      " für die Bahn.ovls ist eine Verknüpfung. Abbruch des Schreibens der ovl-Datei.",
                  "Error 471! The folder " + ordner + " for the ride OVLs is a link. Abort writing the ovl-file."}));
    EXPECT_TRUE(std::filesystem::is_empty(woanders.pfad()));
    EXPECT_FALSE(std::filesystem::exists(start.pfad() / "Temp"));
    EXPECT_TRUE(SlotdateienZu());
    std::filesystem::remove(daten.pfad() / linkname);
  }
  // The data folder reached through a link of the user's: the build goes on into the real folder below it.
  testhilfe::TempVerzeichnis verweis;
  std::filesystem::create_directory_symlink(daten.pfad(), verweis.pfad() / "Daten");
  form.Optionen().BahnDatenOrdner = verweis.text() + "/Daten/";
  form.Optionen().SpracheEnglisch = 0;
  EXPECT_EQ(Bauen(), 1);
  EXPECT_TRUE(std::filesystem::is_directory(Ausgabe()));
  EXPECT_FALSE(std::filesystem::is_symlink(Ausgabe()));
  EXPECT_TRUE(std::filesystem::exists(CommonPfad()));
}

TEST_F(Bau, TempFolderThatCannotBeCreated) {
  form.Optionen().TempOrdner = start.text() + "/missing/Temp";
  EXPECT_EQ(Bauen(), 0);
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0].substr(0, 11), "Fehler 937!");
  EXPECT_TRUE(SlotdateienZu());
  EXPECT_FALSE(std::filesystem::exists(CommonPfad()));
}

TEST_F(Bau, TruncatedPeepPathSplinePairStopsWithClosedFiles) {
  const std::string unique = testhilfe::DateiLesenBinaer(daten.pfad() / "PeepPathSpline.unique.ovl");
  daten.Datei("PeepPathSpline.unique.ovl", unique.substr(0, unique.size() - 40));
  EXPECT_EQ(Bauen(), 0);
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0].substr(0, 11), "Fehler 939!");
  EXPECT_TRUE(SlotdateienZu());
  EXPECT_FALSE(std::filesystem::exists(CommonPfad()));
}

TEST_F(Bau, RefusedTrackTypeStopsWith468) {
  bahn.TrackTyp = "track8";
  for (int addOns : {0, 1}) {
    testhilfe::ScriptedUi eigene;
    shell::TForm1 f(eigene);
    f.Optionen() = form.Optionen();
    f.Optionen().AddOns = addOns;
    EXPECT_EQ(ovl::BahnOVLsErstellenAuslagerung(f, bahn, ws), 0);
    ASSERT_EQ(eigene.Nachrichten().size(), 1u);
    EXPECT_EQ(eigene.Nachrichten()[0], "Fehler 468! TrackTyp ist fehlerhaft angegeben. Abbruch des Schreibens der ovl-Datei.");
    EXPECT_TRUE(SlotdateienZu());
  }
  bahn = ReicheBahn();
  bahn.ZusatzTrackTyp[2] = "Wood";
  form.Optionen().AddOns = 1;
  form.Optionen().SpracheEnglisch = 1;
  EXPECT_EQ(Bauen(), 0);
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0], "Error 469! AdditionalTrackType is wrong. Abort writing the ovl-file.");
}

TEST_F(Bau, InternalNameThatWouldLeaveTheDataFolderIsRefused) {
  struct Fall {
    const char* name;
    const char* zitat;
  };
  for (const Fall& fall : {Fall{"QBV_My-Ride", "My-Ride"}, Fall{"QBV_..\\..\\x", "..\\..\\x"}, Fall{"..\\x", "..\\x"},
                        Fall{"..", ".."}, Fall{"QBV_a/b", "a/b"}}) {
    testhilfe::ScriptedUi eigene;
    shell::TForm1 f(eigene);
    f.Optionen() = form.Optionen();
    bahn.BahnInternName = fall.name;
    EXPECT_EQ(ovl::BahnOVLsErstellenAuslagerung(f, bahn, ws), 0) << fall.name;
    ASSERT_EQ(eigene.Nachrichten().size(), 1u);
    EXPECT_EQ(eigene.Nachrichten()[0],
              std::string("Fehler 935! Name '") + fall.zitat + "' enthält Sonderzeichen. Nur A-Z, a-z, 0-9 sind erlaubt.");
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(daten.pfad()), std::filesystem::directory_iterator()),
            2);  // only the PeepPathSpline pair
  EXPECT_FALSE(ovl::BahnInternNameAbgelehnt("QBV_Unbenannt"));
  EXPECT_FALSE(ovl::BahnInternNameAbgelehnt("    Name1"));
  EXPECT_FALSE(ovl::BahnInternNameAbgelehnt("QBV_"));
}

TEST_F(Bau, AssemblyFailureIsReported) {
  bahn = KleineBahn();
  std::filesystem::create_directories(std::filesystem::path(CommonPfad()) / "blocked");  // a folder in the way
  EXPECT_EQ(Bauen(), 0);
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0].substr(0, 11), "Fehler 938!");
  EXPECT_TRUE(SlotdateienZu());
}

// Whatever ends a build after it made its working files, they go (the temp folder stays, empty, until
// "Neustart"): a stop at the assembly (a folder in the way of the common file), reported as usual, and an exception
// out of the build (here from the message box, as a window that finds no memory left would throw), each after the
// icon's working file was written.
TEST_F(Bau, WhateverEndsABuildLeavesNothingInTemp) {
  struct WerfendeUi : testhilfe::ScriptedUi {
    void Nachricht(const std::string& text) override {
      ScriptedUi::Nachricht(text);
      throw std::bad_alloc();
    }
  };
  bahn = KleineBahn();
  bahn.BahnIcon = "QBV";  // the built-in icon, whose image goes through a working file
  std::filesystem::create_directories(std::filesystem::path(CommonPfad()) / "blocked");
  EXPECT_EQ(Bauen(), 0);
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0].substr(0, 11), "Fehler 938!");
  EXPECT_TRUE(std::filesystem::is_empty(start.pfad() / "Temp"));

  WerfendeUi werfend;
  shell::TForm1 f(werfend);
  f.Optionen() = form.Optionen();
  f.Optionen().Ueberschreiben = 1;  // the first build may have left the unique file
  EXPECT_THROW(ovl::BahnOVLsErstellenAuslagerung(f, bahn, ws), std::bad_alloc);
  ASSERT_EQ(werfend.Nachrichten().size(), 1u);
  EXPECT_EQ(werfend.Nachrichten()[0].substr(0, 11), "Fehler 938!");
  EXPECT_TRUE(std::filesystem::is_empty(start.pfad() / "Temp"));
  EXPECT_TRUE(SlotdateienZu());
}

TEST_F(Bau, TempFolderWithOtherFilesStays) {
  bahn = KleineBahn();
  start.Datei("Temp/other.txt", "x");
  ui.NachrichtenVerbieten();
  ASSERT_EQ(Bauen(), 1);
  std::vector<std::string> rest;
  for (const auto& e : std::filesystem::directory_iterator(start.pfad() / "Temp")) rest.push_back(e.path().filename().string());
  EXPECT_EQ(rest, std::vector<std::string>{"other.txt"});
}

// The main window of a run whose start folder is `start`, showing no message, with the coaster record and the
// workspace its read and build fill.
struct Bahnfenster {
  testhilfe::ScriptedUi ui;
  shell::TForm1 form{ui};
  coaster::BahnDaten bahn;
  ovl::OvlArbeitsbereich ws;
  explicit Bahnfenster(const testhilfe::TempVerzeichnis& start) {
    ui.NachrichtenVerbieten();
    form.Optionen().TempOrdner = start.text() + "\\Temp";
  }
};

// The coaster data file `name` in `daten`: the bare header, then `zeilen`.
std::filesystem::path BahnDateiAblegen(const testhilfe::TempVerzeichnis& daten, const std::string& name,
                                       const std::string& zeilen) {
  const std::string kopf = testhilfe::DateiLesenBinaer(std::filesystem::path(VELMONTARIS_FIXTURES) / "coaster" /
                                                       "QBV_BahnDaten_NurKopf.txt");
  EXPECT_FALSE(kopf.empty());
  return daten.Datei(name, kopf + zeilen);
}

// The road in the program: the read button reads a coaster data file, the build button builds its pair and
// hands over to the install button.
TEST(BahnStrasse, ReadThenBuildEnablesInstall) {
  testhilfe::TempVerzeichnis daten, start;
  const std::filesystem::path pfad = BahnDateiAblegen(daten, "QBV_BahnDaten_Strasse1.txt", "");
  testhilfe::OrdnerWechsel zurueck(start.pfad());
  Bahnfenster fenster(start);
  auto& [ui, form, bahn, ws] = fenster;
  form.Bahn.Lesen = [&] { return coaster::QBVBahnDatenLesenAuslagerung(form, bahn); };
  form.Bahn.Erstellen = [&] { return ovl::BahnOVLsErstellenAuslagerung(form, bahn, ws); };

  ui.ErwarteDatei(pfad.string());
  form.QBVBahnDatenLesenButton.Enabled = true;
  form.QBVBahnDatenLesenButton.Click();
  ASSERT_TRUE(form.BahnOVLsErstellenButton.Enabled);
  form.BahnOVLsErstellenButton.Click();

  EXPECT_FALSE(form.BahnOVLsErstellenButton.Enabled);
  EXPECT_TRUE(form.BahnOVLsInstallierenButton.Enabled);
  const std::filesystem::path ausgabe = daten.pfad() / "QBV_Strasse1";
  EXPECT_TRUE(std::filesystem::is_regular_file(ausgabe / "QBV_Strasse1.common.ovl"));
  EXPECT_TRUE(std::filesystem::is_regular_file(ausgabe / "QBV_Strasse1.unique.ovl"));
  EXPECT_FALSE(std::filesystem::exists(start.pfad() / "Temp"));
  const Bahnpaar p = BahnpaarLesen((ausgabe / "QBV_Strasse1.common.ovl").string(),
                                   (ausgabe / "QBV_Strasse1.unique.ovl").string());
  EXPECT_EQ(p.NameAdresse("QBV_Strasse1:trr"), p.umap.Block(2, 4).Start);
  EXPECT_EQ(p.extradaten.size(), 2100u);  // default icon "QBV": the built-in image
  PaarIntegritaetOhneStrukturen(p);
}

// A data file may name one peep-path spline twice: the pair then holds exactly as many splines as the data ask for
// (here PeepPath1 of 356 bytes and PeepPath2 of 122, which stays unused), and the ride gets PeepPath1 twice, each
// copy a structure of its own with its pointers made anew and the record's values as the pair holds them.
TEST(BahnStrasse, APeepPathSplineNamedTwiceIsCopiedTwice) {
  testhilfe::TempVerzeichnis daten, start;
  const TestSpline pfad1{"PeepPath1:spl", 6, 1, 10, false, 0}, pfad2{"PeepPath2:spl", 2, 0, 20, false, 0};
  const SplinePaar paar = SplinePaarBauen({pfad1, pfad2});
  daten.Datei("PeepPathSpline.common.ovl", paar.common);
  daten.Datei("PeepPathSpline.unique.ovl", paar.unique);
  const std::filesystem::path datei = BahnDateiAblegen(daten, "QBV_BahnDaten_Doppelt.txt",
                                                       "PeepPathSplineName              PeepPath1, PeepPath1\r\n");
  testhilfe::OrdnerWechsel zurueck(start.pfad());
  Bahnfenster fenster(start);
  auto& [ui, form, bahn, ws] = fenster;
  ui.ErwarteDatei(datei.string());
  ASSERT_EQ(coaster::QBVBahnDatenLesenAuslagerung(form, bahn), 1);
  ASSERT_EQ(ovl::BahnOVLsErstellenAuslagerung(form, bahn, ws), 1);

  const std::filesystem::path ausgabe = daten.pfad() / "QBV_Doppelt";
  const Bahnpaar p = BahnpaarLesen((ausgabe / "QBV_Doppelt.common.ovl").string(),
                                   (ausgabe / "QBV_Doppelt.unique.ovl").string());
  std::vector<std::uint32_t> kopien;
  for (const auto* liste : {&p.namenCommon, &p.namenUnique})
    for (const Bahnpaar::Name& n : *liste) {
      EXPECT_NE(n.text, "PeepPath2:spl");
      if (n.text == "PeepPath1:spl") kopien.push_back(n.daten);
    }
  ASSERT_EQ(kopien.size(), 2u);
  EXPECT_NE(kopien[0], kopien[1]);
  const std::string inhalt = SplineInhalt(pfad1);  // 6 nodes, 6 lengths, 6 segment records
  for (const std::uint32_t a : kopien) {
    SCOPED_TRACE(a);
    EXPECT_EQ(p.U32(a), 6u);
    EXPECT_EQ(p.U32(a + 4), a + 32);
    EXPECT_EQ(p.U32(a + 8), 1u);
    EXPECT_EQ(p.A.substr(a + 12, 8), testhilfe::LeF32(1.5f) + testhilfe::LeF32(2.5f));
    EXPECT_EQ(p.U32(a + 20), a + 32 + 216);
    EXPECT_EQ(p.U32(a + 24), a + 32 + 216 + 24);
    EXPECT_EQ(p.U32(a + 28), 77u);
    EXPECT_EQ(p.A.substr(a + 32, inhalt.size()), inhalt);
  }
  PaarIntegritaetOhneStrukturen(p);
}

// A data file may ask for a peep spline again and again, as the loop spline and up to 5000 peep paths (the 5000th
// shows the text collectors' 922 as it is read, and the build goes on): each request is a copy of its own, every copy
// paid from the build's output line (16 times what the build reads, its data file and the pairs, and 16 MiB), which
// is checked before the first copy. Each pair here holds one spline P
// of `punkte` nodes (C 1: a record of 32 + 54 x N bytes) under a name its name directory repeats for every
// request, the text stored once: 12 bytes a request, the least a pair can give them (the large record's arrays lie
// in a hole at the pair's end). Splines of up to 50 nodes build however often the data ask for them, each copy the
// record as the pair holds it; a build whose copies would pass the line stops with 157, naming the spline and the
// bytes read, before anything is copied, and writes no pair.
TEST(BahnStrasse, PeepSplineRepeatsArePaidFromTheBuildsOutputLine) {
  struct Fall {
    const char* was;
    std::uint32_t punkte;
    int pfade;      // the peep-path requests, each "P"
    bool schleife;  // the loop spline "P" as well
    bool gebaut;
  };
  const Fall faelle[] = {
      {"a 300-node spline asked for 144 times (2.3 MB of copies)", 300, 144, false, true},
      {"a 28-node spline asked for 1000 times (1.5 MB)", 28, 1000, false, true},
      {"an 11-node spline asked for 4999 times (3.1 MB)", 11, 4999, false, true},
      {"a 50-node spline as the loop and all 5000 peep paths (13.7 MB)", 50, 5000, true, true},
      {"a 7 MB record asked for 33 times (231 MB)", 7000000 / 54, 33, false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    testhilfe::TempVerzeichnis daten, start;
    const int mal = f.pfade + (f.schleife ? 1 : 0);
    const bool imLoch = !f.gebaut;
    const Peeppaar paar{std::vector<Splinename>(static_cast<std::size_t>(mal), {"P:spl", 0, false}),
                        {{f.punkte, 1, imLoch, 0, false}},
                        imLoch ? 54 * f.punkte : 0,
                        true};
    paar.Schreiben(daten.pfad());
    std::string zeilen = "PeepPathSplineName              P";
    for (int k = 2; k <= f.pfade; ++k) zeilen += ", P";
    zeilen += "\r\n";
    if (f.schleife) zeilen += "PeepLoopSplineName              P\r\n";
    const std::filesystem::path datei = BahnDateiAblegen(daten, "QBV_BahnDaten_Oft.txt", zeilen);
    testhilfe::OrdnerWechsel zurueck(start.pfad());
    testhilfe::ScriptedUi ui;
    shell::TForm1 form{ui};
    form.Optionen().TempOrdner = start.text() + "\\Temp";
    coaster::BahnDaten bahn;
    ovl::OvlArbeitsbereich ws;
    ui.ErwarteDatei(datei.string());
    ASSERT_EQ(coaster::QBVBahnDatenLesenAuslagerung(form, bahn), 1);
    ASSERT_EQ(bahn.PeepPathSplineAnzahl, f.pfade);
    // The 5000th name reaches the text collectors' capacity: the reading shows 922 for it, keeps it and succeeds.
    EXPECT_EQ(ui.Nachrichten(),
              f.pfade == 5000 ? std::vector<std::string>{"Fehler 922! QBV_BahnDaten Datei enth\xE4lt mehr als 5000 "
                                                         "Texte f\xFCr eine BahnDaten Angabe."}
                              : std::vector<std::string>{});
    const std::size_t gelesen = ui.Nachrichten().size();

    const std::filesystem::path ausgabe = daten.pfad() / "QBV_Oft";
    const std::string common = (ausgabe / "QBV_Oft.common.ovl").string();
    const std::string unique = (ausgabe / "QBV_Oft.unique.ovl").string();
    const std::int32_t ergebnis = ovl::BahnOVLsErstellenAuslagerung(form, bahn, ws);
    const std::vector<std::string> alle = ui.Nachrichten();
    const std::vector<std::string> nachrichten(alle.begin() + static_cast<std::ptrdiff_t>(gelesen), alle.end());
    if (!f.gebaut) {
      EXPECT_EQ(ergebnis, 0);
      EXPECT_EQ(nachrichten,
                std::vector<std::string>{Meldung157("P:spl", std::filesystem::file_size(datei) + paar.Adressraum())});
      EXPECT_FALSE(std::filesystem::exists(common));
      EXPECT_FALSE(std::filesystem::exists(unique));
      continue;
    }
    EXPECT_EQ(ergebnis, 1);
    EXPECT_EQ(nachrichten, std::vector<std::string>{});
    if (ergebnis != 1) continue;
    const Bahnpaar p = BahnpaarLesen(common, unique);
    std::set<std::uint32_t> kopien;
    for (const Bahnpaar::Name& n : p.namenCommon)
      if (n.text == "P:spl") {
        kopien.insert(n.daten);
        EXPECT_EQ(p.U32(n.daten), f.punkte);
        EXPECT_EQ(p.U32(n.daten + 4), n.daten + 32);
      }
    EXPECT_EQ(kopien.size(), static_cast<std::size_t>(mal));
  }
}

}  // namespace
