// The track pair (second phase of the track builder) built from hand-made section model pairs and read back
// through the reader core: layout of both files, records, directories, symbols, copied splines, the stops of
// the spline pass, the overwrite question, the clean-up and the texture copies.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "coaster/BahnDaten.h"
#include "ovl/BahnPaarLesen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "shell/Main.h"
#include "support/OvlTestpaar.h"
#include "support/SchienenOVLTestmodell.h"
#include "track/SchienenOVLTesthilfe.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "shell/GemeinsameWerte.h"
#include "track/SchienenDaten.h"
#include "track/SchienenOVLsErstellen.h"

namespace {

namespace fs = std::filesystem;
using schienenovltest::Bau;
using schienenovltest::Spline;
using testhilfe::Le32;
using testhilfe::SchienenTestmodell;
using testhilfe::SchienenTestspline;

// Two sections. Curve3 (water splines, curvature 2) holds both splines in its common file; Straight holds its
// left spline in the unique file, so the name list gives it second.
struct ZweiAbschnitte : Bau {
  // By the existing sums, each spline takes a 32-byte head, 36 bytes per point, 4 per segment and
  // a further part per segment. An odd segment count (K 5) adds two padding bytes, so the common
  // spline block expected below is 284 + 340 + 248 + 304.
  SchienenTestspline c3l = Spline("Curve3SplineL:spl", 5, 0, 1);       // K 4: 32 + 180 + 16 + 56 = 284
  SchienenTestspline c3r = Spline("Curve3SplineR:spl", 6, 0, 50);      // K 5: 32 + 216 + 20 + 70 = 338, + 2
  SchienenTestspline stl = Spline("StraightSplineL:spl", 5, 1, 100, true);  // K 5: 32 + 180 + 20 + 70 = 302, + 2
  SchienenTestspline str = Spline("StraightSplineR:spl", 4, 1, 150);   // K 4: 32 + 144 + 16 + 56 = 248

  // Sections are added in order, so the 1-based table columns follow it: index 1 is Curve3 and
  // index 2 is Straight. The TrackSection test reads back exactly these values for those two
  // sections.
  ZweiAbschnitte() {
    Abschnitt("Curve3");
    Abschnitt("Straight");
    // Curve3 gets curvature 2 and the water-spline flag. Straight gets special 3, curvature 7 and
    // extra type 4, which shows up at both +24 and +28 of its TrackSection.
    track::TrackSectionSpalten& t = schienen.TrackSectionTabelle;
    t.IconKruemmung[1] = 2;
    t.WaterSplineFlag[1] = 1;
    t.IconSpezial[2] = 3;
    t.IconKruemmung[2] = 7;
    t.Extratyp[2] = 4;
    // The SceneryItem field at +72 reads back 30 for Curve3 but 18 for Straight, so this value
    // does not reach every section unchanged.
    gemeinsam.SIDSceneryType = 30;
    gemeinsam.DefaultRecolorNr1 = 1;
    gemeinsam.DefaultRecolorNr2 = 2;
    gemeinsam.DefaultRecolorNr3 = 3;
    SchienenTestmodell curve;
    curve.splines = {c3l, c3r};
    curve.weitereNamen = {"Curve3:svd"};
    Modell("Curve3", curve);
    SchienenTestmodell gerade;
    gerade.splines = {stl, str};
    // The Straight model's own symbol count. The TrackSection symbol counts checked later (7 and
    // 5) come from the records' spline fields, not from this.
    gerade.symbole = 3;
    Modell("Straight", gerade);
  }
};

// Builds the expected opening of a file: the magic text, the reference count and its one optional
// reference, then the three loaders in the order SceneryItem, TrackSection, Spline. Their
// positions are the loader numbers 0, 1 and 2 in the directories. Last come the block counts per
// block type; the nine counts are the final 36 of the 140 bytes asserted below.
std::string Kopf(std::uint32_t referenzen, const std::string& referenz, const std::vector<std::uint32_t>& anzahl) {
  using testhilfe::String16;
  std::string b = "FGRK" + Le32(0) + Le32(1) + Le32(referenzen);
  // The reference text is written only when the count is nonzero, so a file without a track sound
  // has no reference field at all.
  if (referenzen) b += String16(referenz);
  b += Le32(0) + Le32(3);
  b += String16("RCT3") + String16("SceneryItem") + Le32(1) + String16("sid") + String16("FGDK") +
       String16("TrackSection") + Le32(1) + String16("tks") + String16("FGDK") + String16("Spline") + Le32(1) +
       String16("spl");
  // One count per block type. The common file here has two blocks in type 2 and two in type 4,
  // while the unique file has five in type 2, matching the blocks looked up below.
  for (std::uint32_t a : anzahl) b += Le32(a);
  return b;
}

TEST(SchienenOVLPaar, HeadersBlocksAndTrailer) {
  ZweiAbschnitte b;
  // With English and add-ons set, the trailer starts 01 01. The track-sound test, which leaves
  // both unset, expects 00 00.
  b.form->Optionen().SpracheEnglisch = 1;
  b.form->Optionen().AddOns = 1;
  ASSERT_EQ(b.Erstellen(), 1) << ::testing::PrintToString(b.NeueMeldungen());
  EXPECT_TRUE(b.NeueMeldungen().empty());
  const bahntest::Bahnpaar p = b.Lesen();

  const std::string ck = Kopf(0, "", {1, 0, 2, 0, 2, 0, 0, 0, 0});
  ASSERT_EQ(ck.size(), 140u);
  EXPECT_EQ(p.common.substr(0, 140), ck);
  // The default track sound of the build gives the unique file its single reference.
  const std::string uk = Kopf(1, "..\\..\\TrackSounds\\Steel", {0, 0, 5, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(p.unique.substr(0, uk.size()), uk);

  // Common type 2 holds four 12-byte name records and four 20-byte directory entries, one per
  // spline. Type 4 holds one 24-byte tile record per section, then the padded splines.
  EXPECT_EQ(p.cmap.Block(2, 1).Groesse, 4 * 12u);
  EXPECT_EQ(p.cmap.Block(2, 2).Groesse, 4 * 20u);
  EXPECT_EQ(p.cmap.Block(4, 1).Groesse, 2 * 24u);
  EXPECT_EQ(p.cmap.Block(4, 2).Groesse, 284u + 340u + 248u + 304u);
  EXPECT_EQ(p.umap.Block(2, 1).Groesse, 4 * 12u);
  EXPECT_EQ(p.umap.Block(2, 2).Groesse, 4 * 20u);
  // Fourteen 12-byte symbol entries: one sid symbol per SceneryItem plus the 7 and 5 symbols of
  // the two TrackSections. Then two 216-byte SceneryItems and two 228-byte TrackSections follow.
  EXPECT_EQ(p.umap.Block(2, 3).Groesse, (1 + 7 + 1 + 5) * 12u);
  EXPECT_EQ(p.umap.Block(2, 4).Groesse, 2 * 216u);
  EXPECT_EQ(p.umap.Block(2, 5).Groesse, 2 * 228u);

  // Common: nothing after the relocations. Unique: the trailer.
  EXPECT_TRUE(p.extradaten.empty());
  EXPECT_EQ(p.trailer, testhilfe::Hex("01 01 64 00 | 00 00 00 00 | 00 00 | 00 00 | 00 00 00 00 | 00 00 00 00"));
  // Every pointer field once: common 8 name + 8 directory + 2 tile + 12 spline pointers; unique 8 name + 8
  // directory + 3 per symbol + 3 per SceneryItem + 1 per TrackSection.
  EXPECT_EQ(p.relocCommon.size(), 30u);
  // Three per SceneryItem are its fields +24, +84 and +100; one per TrackSection is its name
  // pointer at +0.
  EXPECT_EQ(p.relocUnique.size(), 8u + 8u + 3 * 14u + 6u + 2u);
  // Both files share one address space with the unique file placed after the common one. Every
  // relocation therefore tells its file by comparison with the common size.
  for (std::uint32_t r : p.relocCommon) EXPECT_LT(r, p.commonGroesse);
  for (std::uint32_t r : p.relocUnique) EXPECT_GE(r, p.commonGroesse);
}

TEST(SchienenOVLPaar, SceneryItemsTileRecordsAndTheirEntries) {
  ZweiAbschnitte b;
  ASSERT_EQ(b.Erstellen(), 1);
  const bahntest::Bahnpaar p = b.Lesen();
  // SceneryItems lie back to back, 216 bytes each, so section u starts at si + 216 * u. Likewise,
  // its tile record lies at kachel + 24 * u.
  const std::uint32_t si = p.umap.Block(2, 4).Start;
  const std::uint32_t kachel = p.cmap.Block(4, 1).Start;

  // The unique names sorted; the directory entries stay in the order they were written.
  ASSERT_EQ(p.namenUnique.size(), 4u);
  const std::vector<std::string> namen = {"Curve3:sid", "Curve3:tks", "Straight:sid", "Straight:tks"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(p.namenUnique[i].text, namen[i]);
  ASSERT_EQ(p.dirUnique.size(), 4u);

  const char* abschnitte[] = {"Curve3", "Straight"};
  for (std::uint32_t u = 0; u < 2; ++u) {
    SCOPED_TRACE(abschnitte[u]);
    const std::uint32_t a = si + 216 * u;
    EXPECT_EQ(p.NameAdresse(std::string(abschnitte[u]) + ":sid"), a);
    const bahntest::Bahnpaar::Verzeichnis& dir = p.dirUnique[u];
    EXPECT_EQ(dir.loader, 0u);
    EXPECT_EQ(dir.daten, a);
    EXPECT_EQ(dir.extra, 0u);
    EXPECT_EQ(dir.symbole, 1u);
    // A name record holds the text pointer and then the data pointer. Because names are sorted but
    // directories are not, only the data pointer ties the two together.
    EXPECT_EQ(p.U32(dir.name + 4), a) << "the directory's name pointer follows the sort";
    EXPECT_EQ(p.Text(p.U32(dir.name)), std::string(abschnitte[u]) + ":sid");

    EXPECT_EQ(p.U32(a + 4), 5857u);
    EXPECT_EQ(p.U32(a + 24), kachel + 24 * u);
    EXPECT_EQ(p.U32(a + 72), u == 0 ? 30u : 18u);
    // +84 points into the item's own last four bytes at +212. The :svd symbol is bound there, and
    // the field stays zero in the file.
    EXPECT_EQ(p.U32(a + 84), a + 212);
    // The _data path is built from the OVL name and the section name.
    EXPECT_EQ(p.Text(p.U32(a + 100)), std::string("tracks\\TrackedRides\\TrackQBV_Wood\\") + abschnitte[u] + "_data");
    EXPECT_EQ(p.U32(a + 140), 1u);
    EXPECT_EQ(p.U32(a + 148), 3u);
    for (std::uint32_t feld : {24u, 84u, 100u}) EXPECT_TRUE(p.IstRelocation(a + feld)) << feld;
    EXPECT_EQ(p.U32(a + 212), 0u);
    const bahntest::Bahnpaar::Symbol* s = p.SymbolAn(a + 212);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->text, std::string(abschnitte[u]) + ":svd");
    EXPECT_EQ(s->verzeichnis, dir.adresse);

    const std::uint32_t k = kachel + 24 * u;
    // In the tile record, only the field at +12 is a pointer; it points to its own +20, which
    // holds 1.
    EXPECT_EQ(p.A.substr(k, 24), Le32(0) + Le32(0) + Le32(0) + Le32(k + 20) + Le32(1) + Le32(0));
    EXPECT_TRUE(p.IstRelocation(k + 12));
  }
}

TEST(SchienenOVLPaar, TrackSectionsWithTheirSymbols) {
  ZweiAbschnitte b;
  ASSERT_EQ(b.Erstellen(), 1);
  const bahntest::Bahnpaar p = b.Lesen();
  const std::uint32_t ts = p.umap.Block(2, 5).Start;

  struct Erwartet {
    const char* name;
    std::uint32_t kruemmung, gespiegelt, spezial, extra, wasser, symbole;
  };
  // Curve3 counts 7 symbols because its water flag adds the two water-spline symbols to the five
  // that every TrackSection has.
  const Erwartet erwartet[] = {{"Curve3", 2, 5, 0, 0, 1, 7}, {"Straight", 7, 7, 3, 4, 0, 5}};
  for (std::uint32_t u = 0; u < 2; ++u) {
    const Erwartet& e = erwartet[u];
    SCOPED_TRACE(e.name);
    const std::string n = e.name;
    const std::uint32_t a = ts + 228 * u;
    EXPECT_EQ(p.NameAdresse(n + ":tks"), a);
    const bahntest::Bahnpaar::Verzeichnis& dir = p.dirUnique[2 + u];
    // TrackSections use loader 1, SceneryItems use loader 0 and splines use loader 2, following
    // the loader order in the header.
    EXPECT_EQ(dir.loader, 1u);
    EXPECT_EQ(dir.daten, a);
    EXPECT_EQ(dir.symbole, e.symbole);
    EXPECT_EQ(p.U32(dir.name + 4), a);

    EXPECT_EQ(p.Text(p.U32(a)), n);
    EXPECT_TRUE(p.IstRelocation(a));
    EXPECT_EQ(p.U32(a + 8), e.kruemmung);
    EXPECT_EQ(p.U32(a + 12), e.gespiegelt);
    EXPECT_EQ(p.U32(a + 16), e.spezial);
    EXPECT_EQ(p.U32(a + 24), e.extra);
    EXPECT_EQ(p.U32(a + 28), e.extra);
    EXPECT_EQ(p.U32(a + 68), 25u);
    EXPECT_EQ(p.U32(a + 140), 0xFFFFFFFFu);
    EXPECT_EQ(p.U32(a + 212), e.wasser);
    // The left and right spline names are each bound twice, at +32/+40 and at +36/+44. Every
    // symbol field holds zero in the file; the value comes from the symbol entry.
    std::map<std::uint32_t, std::string> symbole = {{4, n + ":sid"},          {32, n + "SplineL:spl"},
                                                    {36, n + "SplineR:spl"}, {40, n + "SplineL:spl"},
                                                    {44, n + "SplineR:spl"}};
    if (e.wasser) {
      symbole[216] = n + "WaterSplineL:spl";
      symbole[220] = n + "WaterSplineR:spl";
    } else {
      // Without the water flag, the water-spline fields get no symbols at all.
      EXPECT_EQ(p.SymbolAn(a + 216), nullptr);
      EXPECT_EQ(p.SymbolAn(a + 220), nullptr);
    }
    for (const auto& [feld, name] : symbole) {
      const bahntest::Bahnpaar::Symbol* s = p.SymbolAn(a + feld);
      ASSERT_NE(s, nullptr) << feld;
      EXPECT_EQ(s->text, name);
      EXPECT_EQ(s->verzeichnis, dir.adresse);
      EXPECT_EQ(p.U32(a + feld), 0u);
    }
  }
}

TEST(SchienenOVLPaar, SplinesAreCopiedInNameListOrderAndPadded) {
  ZweiAbschnitte b;
  ASSERT_EQ(b.Erstellen(), 1);
  const bahntest::Bahnpaar p = b.Lesen();
  const std::uint32_t block = p.cmap.Block(4, 2).Start;

  // Section by section; within a section the common file's names first.
  const std::vector<std::pair<const SchienenTestspline*, std::uint32_t>> folge = {
      {&b.c3l, 0}, {&b.c3r, 284}, {&b.str, 624}, {&b.stl, 872}};
  for (const auto& [s, offset] : folge) {
    SCOPED_TRACE(s->name);
    const std::uint32_t a = block + offset;
    const std::uint32_t k = testhilfe::Segmente(*s);
    EXPECT_EQ(p.NameAdresse(s->name), a);
    EXPECT_EQ(p.U32(a), s->n);
    // The points start right after the 32-byte head. The next array follows after n points of 36
    // bytes, and the one after that after k further 4-byte entries; e.g. 5 points and 4 segments
    // give a + 32, a + 212 and a + 228.
    EXPECT_EQ(p.U32(a + 4), a + 32);
    EXPECT_EQ(p.U32(a + 8), s->m);
    EXPECT_EQ(p.A.substr(a + 12, 4), testhilfe::LeF32(s->grenze));
    EXPECT_EQ(p.U32(a + 16), s->wert16);
    EXPECT_EQ(p.U32(a + 20), a + 32 + 36 * s->n);
    EXPECT_EQ(p.U32(a + 24), a + 32 + 36 * s->n + 4 * k);
    EXPECT_EQ(p.U32(a + 28), s->wert28);
    for (std::uint32_t feld : {4u, 20u, 24u}) EXPECT_TRUE(p.IstRelocation(a + feld)) << feld;
    const std::string inhalt = testhilfe::SchienenTestsplineInhalt(*s);
    EXPECT_EQ(p.A.substr(a + 32, inhalt.size()), inhalt);
    // Only an odd segment count gets the two zero bytes, which keep the next spline on an even
    // offset as the block sums show.
    if (k % 2 == 1) {
      EXPECT_EQ(p.A.substr(a + 32 + inhalt.size(), 2), std::string(2, '\0'));
    }
  }

  // Common names sorted; each directory entry (loader 2, no symbols) still finds its name.
  const std::vector<std::string> namen = {"Curve3SplineL:spl", "Curve3SplineR:spl", "StraightSplineL:spl",
                                          "StraightSplineR:spl"};
  ASSERT_EQ(p.namenCommon.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(p.namenCommon[i].text, namen[i]);
  for (const bahntest::Bahnpaar::Verzeichnis& d : p.dirCommon) {
    EXPECT_EQ(d.loader, 2u);
    EXPECT_EQ(d.symbole, 0u);
    EXPECT_EQ(p.U32(d.name + 4), d.daten);
  }
}

TEST(SchienenOVLPaar, TrackSoundAndTrailerByOptions) {
  struct Fall {
    const char* sound;
    std::uint32_t referenzen;
  };
  // The four lower-case words give no reference, but "None" gives one; the comparison of the words
  // is case-sensitive.
  for (const Fall& f : {Fall{"none", 0}, Fall{"kein", 0}, Fall{"keine", 0}, Fall{"keiner", 0}, Fall{"None", 1}}) {
    SCOPED_TRACE(f.sound);
    ZweiAbschnitte b;
    b.schienen.TrackSound = f.sound;
    ASSERT_EQ(b.Erstellen(), 1);
    const bahntest::Bahnpaar p = b.Lesen();
    const std::string k = Kopf(f.referenzen, std::string("..\\..\\TrackSounds\\") + f.sound, {0, 0, 5, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(p.unique.substr(0, k.size()), k);
    EXPECT_EQ(p.trailer.substr(0, 4), testhilfe::Hex("00 00 64 00"));
  }
}

TEST(SchienenOVLPaar, PointBoundAtItsEdges) {
  Bau b;
  b.Abschnitt("Loop");
  // Ten points pass with a bound of 10.0, while the stop cases show ten points with 9.99 stop with
  // 955. Bounds of -3 and 0 do not stop a spline either.
  SchienenTestspline zehn = Spline("LoopSplineL:spl", 10, 0, 7);
  zehn.grenze = 10.0f;
  SchienenTestspline negativ = Spline("LoopSplineR:spl", 10, 0, 9);
  negativ.grenze = -3.0f;
  SchienenTestspline klein = Spline("LoopExtra:spl", 4, 0, 11);
  klein.grenze = 0.0f;
  SchienenTestmodell m;
  m.splines = {zehn, negativ, klein};
  b.Modell("Loop", m);
  ASSERT_EQ(b.Erstellen(), 1) << ::testing::PrintToString(b.NeueMeldungen());
  // A spline that no TrackSection names is copied all the same.
  const bahntest::Bahnpaar p = b.Lesen();
  EXPECT_EQ(p.namenCommon.size(), 3u);
}

// A stop of the spline pass: its message, result 0, and no track pair (an older one stays as it was).
struct Stoppfall {
  const char* name;
  std::function<void(Bau&)> vorbereiten;
  std::string meldungsanfang;
  // Zero keeps the German messages.
  std::int32_t englisch = 0;
};

TEST(SchienenOVLPaar, StopsOfTheSplinePass) {
  // Each case built with this helper gives Straight a model holding just that one spline.
  auto mitSpline = [](SchienenTestspline s) {
    return [s](Bau& b) {
      SchienenTestmodell m;
      m.splines = {s};
      b.Modell("Straight", m);
    };
  };
  SchienenTestspline zuviele = Spline("StraightSplineL:spl", 10, 0, 1);
  zuviele.grenze = 9.99f;
  SchienenTestspline hinterEnde = Spline("StraightSplineL:spl", 5, 0, 1);
  hinterEnde.punkteHinterEnde = 1;
  SchienenTestspline leer = Spline("StraightSplineL:spl", 0, 0, 1);
  // With nothing prepared, Straight has no model files at all, so the common file is the first
  // thing that fails to open.
  const std::vector<Stoppfall> faelle = {
      {"common file missing", [](Bau&) {}, "Fehler 331! Straight.common.ovl Datei konnte nicht geöffnet werden."},
      {"unique file missing",
       [](Bau& b) {
         SchienenTestmodell m;
         m.splines = {Spline("StraightSplineL:spl", 4, 1, 1)};
         b.Modell("Straight", m);
         fs::remove(b.temp.pfad() / "daten" / "Straight.unique.ovl");
       },
       "Fehler 333! Straight.unique.ovl Datei konnte nicht geöffnet werden."},
      {"common version",
       [](Bau& b) {
         SchienenTestmodell m;
         m.splines = {Spline("StraightSplineL:spl", 4, 1, 1)};
         m.commonVersion = 4;
         b.Modell("Straight", m);
       },
       "Fehler 332! Straight.common.ovl ist keine OVL-Version-1 Datei."},
      {"unique version",
       [](Bau& b) {
         SchienenTestmodell m;
         m.splines = {Spline("StraightSplineL:spl", 4, 1, 1)};
         m.uniqueVersion = 5;
         b.Modell("Straight", m);
       },
       "Fehler 334! Straight.unique.ovl ist keine OVL-Version-1 Datei."},
      {"empty string table",
       [](Bau& b) {
         SchienenTestmodell m;
         m.splines = {Spline("StraightSplineL:spl", 4, 1, 1)};
         m.leereStringtabelle = true;
         b.Modell("Straight", m);
       },
       "Fehler 355! Straight enthält keine Deklarationen."},
      {"no spline",
       [](Bau& b) {
         SchienenTestmodell m;
         // A name ending in ":spL" does not count as a spline, so this model has none and stops
         // with 354.
         m.weitereNamen = {"Straight:svd", "Straight:spL"};
         b.Modell("Straight", m);
       },
       "Fehler 354! Die eingelesenen Straight OVLs enthalten keine Spline-Strukturen (:SPL)"},
      {"empty symbol list",
       [](Bau& b) {
         SchienenTestmodell m;
         m.splines = {Spline("StraightSplineL:spl", 4, 1, 1)};
         m.symbole = 0;
         b.Modell("Straight", m);
       },
       "Fehler 374! Straight enthält keine Symbolliste."},
      {"too many points", mitSpline(zuviele), "Fehler 955! Eine Spline enthält zuviele Punkte."},
      {"too many points, English", mitSpline(zuviele), "Error 955! A spline consists of too many points.", 1},
      {"unique file missing, English",
       [](Bau& b) {
         SchienenTestmodell m;
         m.splines = {Spline("StraightSplineL:spl", 4, 1, 1)};
         b.Modell("Straight", m);
         fs::remove(b.temp.pfad() / "daten" / "Straight.unique.ovl");
       },
       "Error 333! Straight.unique.ovl file not found.\r\nMaybe the track model is in another folder than the "
       "SchienenDaten.txt file?",
       1},
      {"points beyond the model", mitSpline(hinterEnde), "Fehler 364!"},
      {"no points and no segments", mitSpline(leer), "Fehler 364!"},
  };
  // Curve3 is always valid and Straight carries the fault. The overwrite option is set so no
  // question comes first, and the old unique file must survive the stop unchanged.
  for (const Stoppfall& f : faelle) {
    SCOPED_TRACE(f.name);
    Bau b;
    b.Abschnitt("Curve3");
    b.Abschnitt("Straight");
    SchienenTestmodell curve;
    curve.splines = {Spline("Curve3SplineL:spl", 4, 1, 1)};
    b.Modell("Curve3", curve);
    f.vorbereiten(b);
    testhilfe::DateiSchreibenBinaer(b.Unique(), "old unique");
    b.form->Optionen().Ueberschreiben = 1;
    b.form->Optionen().SpracheEnglisch = f.englisch;
    EXPECT_EQ(b.Erstellen(), 0);
    const std::vector<std::string> meldungen = b.NeueMeldungen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].substr(0, f.meldungsanfang.size()), f.meldungsanfang) << meldungen[0];
    EXPECT_FALSE(fs::exists(b.Common()));
    EXPECT_EQ(testhilfe::DateiLesenBinaer(b.Unique()), "old unique");
    // The slot files are closed, so the restart can remove them.
    EXPECT_FALSE(b.ws->OvlSlotDatei[5].IstOffen());
  }
}

TEST(SchienenOVLPaar, OverwriteQuestion) {
  struct Fall {
    const char* name;
    bool common, unique;
    std::int32_t ueberschreiben, englisch;
    bool frage, ja;
  };
  // The question comes when either output file exists and overwriting is off. The build's result
  // is 1 only when it goes ahead.
  const Fall faelle[] = {
      {"only the unique file exists, No", false, true, 0, 0, true, false},
      {"both exist, Yes", true, true, 0, 0, true, true},
      {"English, No", true, false, 0, 1, true, false},
      {"overwrite option set", true, true, 1, 0, false, true},
      {"nothing exists", false, false, 0, 0, false, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ZweiAbschnitte b;
    b.form->Optionen().Ueberschreiben = f.ueberschreiben;
    b.form->Optionen().SpracheEnglisch = f.englisch;
    if (f.common) testhilfe::DateiSchreibenBinaer(b.Common(), "old common");
    if (f.unique) testhilfe::DateiSchreibenBinaer(b.Unique(), "old unique");
    if (f.frage) b.ui.ErwarteJaNein(f.ja);
    EXPECT_EQ(b.Erstellen(), f.ja ? 1 : 0);
    EXPECT_TRUE(b.ui.SkriptLeer());
    EXPECT_TRUE(b.NeueMeldungen().empty());
    std::vector<testhilfe::ScriptedUi::Protokolleintrag> fragen;
    for (const auto& e : b.ui.Protokoll())
      if (e.aufruf == testhilfe::ScriptedUi::Aufruf::JaNein) fragen.push_back(e);
    ASSERT_EQ(fragen.size(), f.frage ? 1u : 0u);
    if (f.frage && f.englisch) {
      EXPECT_EQ(fragen[0].text, "File already exists. Overwrite?");
      EXPECT_EQ(fragen[0].titel, "Warning");
    } else if (f.frage) {
      EXPECT_EQ(fragen[0].text, "Gleichnamige Schienen.ovls existieren bereits. Möchten Sie sie überschreiben?");
      EXPECT_EQ(fragen[0].titel, "Warnung");
    }
    if (!f.ja) {
      EXPECT_EQ(fs::exists(b.Common()), f.common);
      if (f.unique) {
        EXPECT_EQ(testhilfe::DateiLesenBinaer(b.Unique()), "old unique");
      }
      // Declined before the workspace was touched: no working file was made.
      EXPECT_FALSE(fs::exists(b.temp.pfad() / "Temp" / "_TempOVLFile1.ovl"));
    } else {
      EXPECT_NE(testhilfe::DateiLesenBinaer(b.Common()).substr(0, 4), "old ");
    }
  }
}

TEST(SchienenOVLPaar, CleanUpRemovesTheWorkingFilesAndAnEmptyTempFolder) {
  ZweiAbschnitte b;
  ASSERT_EQ(b.Erstellen(), 1);
  // The Temp folder is removed once it is empty, but it stays while another file remains in it.
  EXPECT_FALSE(fs::exists(b.temp.pfad() / "Temp"));

  ZweiAbschnitte c;
  testhilfe::DateiSchreibenBinaer(c.temp.pfad() / "Temp" / "other.txt", "x");
  ASSERT_EQ(c.Erstellen(), 1);
  EXPECT_TRUE(c.NeueMeldungen().empty());
  std::vector<std::string> rest;
  for (const auto& e : fs::directory_iterator(c.temp.pfad() / "Temp")) rest.push_back(e.path().filename().string());
  EXPECT_EQ(rest, std::vector<std::string>{"other.txt"});
}

TEST(SchienenOVLPaar, TexturePairsAreCopiedWhenPresent) {
  ZweiAbschnitte b;
  // Each texture file is copied only if it exists in the data folder, and a copy replaces an old
  // output file. Texture.unique.ovl has no source, so its output is kept, and Textures.common.ovl
  // is never made.
  testhilfe::DateiSchreibenBinaer(b.temp.pfad() / "daten" / "Texture.common.ovl", "tex common");
  testhilfe::DateiSchreibenBinaer(b.temp.pfad() / "daten" / "Textures.unique.ovl", "new textures unique");
  testhilfe::DateiSchreibenBinaer(b.Ausgabe("Textures.unique.ovl"), "old");
  testhilfe::DateiSchreibenBinaer(b.Ausgabe("Texture.unique.ovl"), "kept");
  ASSERT_EQ(b.Erstellen(), 1);
  EXPECT_EQ(testhilfe::DateiLesenBinaer(b.Ausgabe("Texture.common.ovl")), "tex common");
  EXPECT_EQ(testhilfe::DateiLesenBinaer(b.Ausgabe("Textures.unique.ovl")), "new textures unique");
  EXPECT_EQ(testhilfe::DateiLesenBinaer(b.Ausgabe("Texture.unique.ovl")), "kept");
  EXPECT_FALSE(fs::exists(b.Ausgabe("Textures.common.ovl")));
  EXPECT_TRUE(b.NeueMeldungen().empty());
}

TEST(SchienenOVLPaar, NamesThatWouldLeaveTheDataFolderAreRefused) {
  {
    ZweiAbschnitte b;
    // A ".." in the OVL name is refused with 935 before anything is built.
    b.schienen.SchienenOVLName = "TrackQBV_..\\x";
    EXPECT_EQ(b.Erstellen(), 0);
    ASSERT_EQ(b.NeueMeldungen().size(), 1u);
    EXPECT_EQ(b.NeueMeldungen()[0].substr(0, 12), "Fehler 935! ");
  }
  {
    ZweiAbschnitte b;
    // Index 2 is Straight. A section name that leaves the data folder stops with 936, and no
    // common file is written.
    b.bahn.TrackSectionName[2] = "..\\..\\Straight";
    EXPECT_EQ(b.Erstellen(), 0);
    ASSERT_EQ(b.NeueMeldungen().size(), 1u);
    EXPECT_EQ(b.NeueMeldungen()[0].substr(0, 12), "Fehler 936! ");
    EXPECT_FALSE(fs::exists(b.Common()));
  }
}

}  // namespace
