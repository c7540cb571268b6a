// The default splines, the copy of a read spline and the checks of the PeepPathSpline pair.
#include "ovl/Spline.h"

#include <gtest/gtest.h>

#include "BahnStrukturbildPruefung.h"
#include "BahnTestdaten.h"
#include "SplineTestpaar.h"
#include "ovl/OvlGrenzen.h"
#include "platform/Dateien.h"
#include "support/Lesemessung.h"
#include "support/OvlTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/Speichermessung.h"
#include "support/TempVerzeichnis.h"

namespace {

using namespace bahntest;

// Standardspline(1000) lays its parts one after another from base 1000. The 32 bytes at its start
// come first, then four node rows of 36 bytes at 32, four 4-byte values at 176 and four 14-byte
// segments at 192, which ends at 248. The values 1032, 1176 and 1192 are therefore the base plus
// 32, 176 and 192.
TEST(Spline, DefaultSplineFieldByField) {
  const ovl::Strukturbild bild = ovl::Standardspline(1000);
  ASSERT_EQ(bild.Groesse(), 248u);
  std::vector<Feld> felder{W(0, 4), Z(4, 5, 1032), W(8, 1), F(12, 2.76f), F(16, 0.36f), Z(20, 5, 1176),
                           Z(24, 5, 1192), W(28, 0)};
  // Each row holds nine floats, and row k lands at 32 + 36k. Row 3, for example, starts at byte
  // 140 and ends at 175, just before the values at 176.
  const float knoten[4][9] = {{0.25f, 0, 0.87f, -0.17f, 0, 0, 0, 0, -0.29f},
                              {0.25f, 0, 0, 0, 0, 0.29f, -0.17f, 0, 0},
                              {-0.26f, 0, 0, 0.17f, 0, 0, 0, 0, 0.29f},
                              {-0.26f, 0, 0.87f, 0, 0, -0.29f, 0.17f, 0, 0}};
  for (std::uint32_t k = 0; k < 4; ++k)
    for (std::uint32_t i = 0; i < 9; ++i) felder.push_back(F(32 + 36 * k + 4 * i, knoten[k][i]));
  // These are the four values at 176 to 188, alternating between two numbers, with even s taking
  // 0.87.
  for (std::uint32_t s = 0; s < 4; ++s) felder.push_back(F(176 + 4 * s, s % 2 == 0 ? 0.87f : 0.51f));
  FelderPruefen(bild, felder);
  const std::string segment = testhilfe::Hex("11 22 33 44 55 66 77 88 99 AA BB CC DD EE");
  // From byte 192 to the end, 248 - 192 = 56 bytes, the image repeats one 14-byte segment four
  // times.
  EXPECT_EQ(bild.Daten().substr(192), segment + segment + segment + segment);
}

// Each test writes the help file's bytes with Schreiben before it asks for a spline, so that datei
// is open on exactly those bytes.
struct HilfsdateiFall : ::testing::Test {
  testhilfe::TempVerzeichnis ordner;
  std::string pfad;
  ovl::OvlLeseDatei datei;
  void Schreiben(const std::string& bytes) {
    pfad = testhilfe::DateiSchreibenBinaer(ordner.pfad() / "_TempOVLHelp.ovl", bytes).string();
    ASSERT_TRUE(datei.Oeffnen(pfad));
  }
};

TEST_F(HilfsdateiFall, ReadSplineIsCopiedWithNewPointers) {
  // A pair address space holding 100 bytes of something, then a spline with N 4 and C 0 (3 segments), its
  // parts back to front.
  const TestSpline s{"x:spl", 4, 0, 9, false, 0};
  using testhilfe::Le32;
  // The parts sit back to front behind the 32 header bytes at 100. The data start at 132 (42
  // bytes, 3 segments of 14), the lengths at 174 (12 bytes, 3 of 4) and the nodes at 186 (144
  // bytes, 4 rows of 36).
  const std::uint32_t a = 100, daten = a + 32, laengen = daten + 42, knoten = laengen + 12;
  Schreiben(std::string(100, '\x7F') + Le32(4) + Le32(knoten) + Le32(0) + testhilfe::LeF32(1.5f) +
            testhilfe::LeF32(2.5f) + Le32(laengen) + Le32(daten) + Le32(77) + std::string(42, '\x0B') +
            std::string(12, '\x0A') + std::string(144, '\x09'));
  // The third argument is the address the copy is built for, so its pointers are rebased onto 500
  // rather than onto 100.
  const std::optional<ovl::Strukturbild> bild = ovl::GelesenerSpline(datei, a, 500);
  ASSERT_TRUE(bild);
  // 230 = 32 + 144 + 12 + 42. The copy puts its parts in the order nodes, lengths, data, so the
  // values 532, 676 and 688 are 500 + 32, 532 + 144 and 676 + 12.
  ASSERT_EQ(bild->Groesse(), 230u);
  FelderPruefen(*bild, {W(0, 4), Z(4, 5, 532), W(8, 0), F(12, 1.5f), F(16, 2.5f), Z(20, 5, 676), Z(24, 5, 688),
                        W(28, 77)});
  EXPECT_EQ(bild->Daten().substr(32), SplineInhalt(s));
}

TEST_F(HilfsdateiFall, DamagedSplinesAreRefused) {
  using testhilfe::Le32;
  // Builds one 32-byte header with zeros in the other fields, so each header in the file starts at
  // a multiple of 32.
  auto kopf = [](std::uint32_t n, std::uint32_t knoten, std::uint32_t c, std::uint32_t laengen, std::uint32_t daten) {
    return Le32(n) + Le32(knoten) + Le32(c) + Le32(0) + Le32(0) + Le32(laengen) + Le32(daten) + Le32(0);
  };
  // Nodes beyond the end, no segments at all (N 0, C 0), a node count far beyond the file, a header cut short,
  // and a data pointer beyond the end.
  Schreiben(kopf(4, 5000, 1, 32, 32) + kopf(0, 0, 0, 0, 0) + kopf(0x10000000, 0, 1, 0, 0) + kopf(1, 0, 1, 0, 999) +
            std::string(20, '\0'));
  // Third argument 0 in each call here. Headers stand at 0, 32, 64 and 96, and the 20 bytes from
  // 128 on are too few for a fifth whole header.
  EXPECT_FALSE(ovl::GelesenerSpline(datei, 0, 0));
  EXPECT_FALSE(ovl::GelesenerSpline(datei, 32, 0));
  EXPECT_FALSE(ovl::GelesenerSpline(datei, 64, 0));
  EXPECT_FALSE(ovl::GelesenerSpline(datei, 96, 0));
  EXPECT_FALSE(ovl::GelesenerSpline(datei, 128, 0));
  // An address near 2^32 lies far behind the file's 148 bytes, so no header can be read there.
  EXPECT_FALSE(ovl::GelesenerSpline(datei, 0xFFFFFFF0u, 0));
}

// A record is measured at its header before any of its arrays is read: points or segments past their rows, and
// more points than the road's bound by length allows, refuse it having read little more than its header, though
// the file holds every array it claims (a sparse file of some hundred megabytes, read from the disk as it goes).
TEST(SplineRekord, IsRefusedAtItsHeaderBeforeItsArraysAreRead) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  using Mangel = ovl::SplineRekord::Mangel;
  struct Fall {
    const char* was;
    std::uint32_t n, c;
    std::optional<float> punkteJeLaenge;
    Mangel befund;
  };
  // In the first two cases the count is one past its row bound and no length bound is given, so
  // the row checks alone must refuse the record.
  const Fall faelle[] = {
      {"points one past their row", ovl::OvlSplinePunkteHoechstens + 1, 1, std::nullopt, Mangel::Beschaedigt},
      {"segments one past their row", 1, static_cast<std::uint32_t>(ovl::OvlSplineSegmenteHoechstens + 1),
       std::nullopt, Mangel::Beschaedigt},
      {"two million points on a length of 1", 2u << 20, 1, 1.0f, Mangel::ZuvielePunkte},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    using testhilfe::Le32;
    // The number of segments, and of length values, is the node count plus C minus one. For the
    // third case that is 2^21 + 1 - 1 = 2097152.
    const std::uint64_t k = std::uint64_t{f.n} + f.c - 1;
    // Nodes start at 32, then the lengths, then the data. In the third case the lengths start at
    // 32 + 36 * 2097152 = 75497504 and the data at 75497504 + 8388608 = 83886112.
    const std::uint64_t laengen = 32 + 36 * std::uint64_t{f.n}, daten = laengen + 4 * k;
    testhilfe::TempVerzeichnis ordner;
    const std::filesystem::path pfad = testhilfe::DateiSchreibenBinaer(
        ordner.pfad() / "_TempOVLHelp.ovl", Le32(f.n) + Le32(32) + Le32(f.c) + testhilfe::LeF32(1.0f) + Le32(0) +
                                                Le32(static_cast<std::uint32_t>(laengen)) +
                                                Le32(static_cast<std::uint32_t>(daten)) + Le32(0));
    // Extending the file to the end of the data makes every claimed array lie inside it. In the
    // third case that is 83886112 + 29360128 = 113246240 bytes, and the extension only adds zeros
    // and writes none of them.
    std::filesystem::resize_file(pfad, daten + 14 * k);
    ovl::OvlLeseDatei datei;
    ASSERT_TRUE(datei.Oeffnen(pfad.string()));
    // The bytes read are counted before and after this one call, so only what SplineRekordLesen
    // itself reads goes into gelesen.
    const std::uint64_t vorher = testhilfe::GeleseneBytes().value_or(0);
    const ovl::SplineRekord rekord = ovl::SplineRekordLesen(datei, 0, 0, f.punkteJeLaenge);
    const std::uint64_t gelesen = testhilfe::GeleseneBytes().value_or(0) - vorher;
    EXPECT_EQ(rekord.Befund, f.befund);
    EXPECT_FALSE(rekord.Bild);
    // Reading less than 1 MiB of a file of over 100 MB shows that the refusal came from the
    // header's numbers and not from reading the arrays.
    EXPECT_LT(gelesen, std::uint64_t{1} << 20);
  }
}

// The records the copies of one pair take: each by one name entry, which may take it again, and together no
// more bytes than the pair holds. A repeat of an entry's take pays from the pair's bytes too, unless the road pays
// repeats elsewhere (the peep-path road, from the build's output line): then a repeat is free here, whatever its
// size, and the pair's bytes stay the records'.
TEST(SplineEntnahme, EachRecordForOneEntryAndNoMoreBytesThanThePair) {
  struct Schritt {
    std::uint32_t adresse;
    std::uint64_t bytes;
    std::size_t eintrag;
    bool genommen;
  };
  struct Fall {
    const char* was;
    bool wiederholungenAnderswo;
    std::vector<Schritt> schritte;
  };
  const Fall faelle[] = {
      {"records of their own up to the pair's bytes", false,
       {{0, 400, 0, true}, {400, 600, 1, true}, {1000, 1, 2, false}}},
      {"a second entry naming a taken record", false, {{100, 10, 0, true}, {100, 10, 1, false}}},
      {"the same entry again while the bytes last", false,
       {{100, 400, 3, true}, {100, 400, 3, true}, {100, 400, 3, false}}},
      {"repeats paid elsewhere leave the pair's bytes to the records", true,
       {{100, 400, 3, true}, {100, 400, 3, true}, {100, 400, 3, true}, {500, 600, 4, true}, {100, 400, 3, true},
        {1100, 1, 5, false}}},
      {"repeats paid elsewhere, a second entry naming a taken record", true, {{100, 10, 0, true}, {100, 10, 1, false}}},
      {"repeats paid elsewhere, records of their own up to the pair's bytes", true,
       {{0, 600, 0, true}, {600, 401, 1, false}, {600, 400, 1, true}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    // The pair holds 1000 bytes here. In the first case 400 + 600 use them all, and the next
    // single byte would make 1001.
    ovl::SplineEntnahme entnahme(1000, f.wiederholungenAnderswo);
    // A refused take charges nothing. In the last case 600 + 401 is refused, yet 600 + 400 = 1000
    // is then taken. With repeats paid elsewhere, entry 3 repeating its 400 bytes is free, so
    // entry 4's 600 fit and entry 5's single byte does not.
    for (const Schritt& s : f.schritte) EXPECT_EQ(entnahme.Nehmen(s.adresse, s.bytes, s.eintrag), s.genommen);
  }
}

// A workspace in a temp folder with the PeepPathSpline pair (if any) in the data folder.
struct PeepFall : ::testing::Test {
  testhilfe::TempVerzeichnis daten, temp;
  testhilfe::ScriptedUi ui;
  ovl::OvlArbeitsbereich ws;
  coaster::BahnDaten bahn = KleineBahn();
  // PeepSplinesSchreiben sets this flag through its reference argument. It stays false when
  // nothing was copied.
  bool hilfsdatei = false;

  void Paar(const std::vector<TestSpline>& splines) {
    const SplinePaar paar = SplinePaarBauen(splines);
    daten.Datei("PeepPathSpline.common.ovl", paar.common);
    daten.Datei("PeepPathSpline.unique.ovl", paar.unique);
  }
  // The workspace is reset against the temp folder before each run and closed after it, so the
  // slot checks that follow see the finished blocks.
  bool Lauf() {
    shell::Programmoptionen opt;
    opt.TempOrdner = temp.text();
    EXPECT_TRUE(ovl::ArbeitsbereichZuruecksetzen(ws, opt, ui));
    const bool ok = ovl::PeepSplinesSchreiben(ws, bahn, daten.text() + "/", hilfsdatei);
    ovl::ArbeitsbereichSchliessen(ws);
    return ok;
  }
  // Path names are stored from index 1 onward. The shown code never sets index 0.
  void Peeps(const std::string& loop, std::vector<std::string> pfade) {
    bahn.PeepLoopSplineName = loop;
    bahn.PeepPathSplineAnzahl = static_cast<std::int32_t>(pfade.size());
    for (std::size_t i = 0; i < pfade.size(); ++i) bahn.PeepPathSplineName[i + 1] = pfade[i];
  }
  std::string EinzigeNachricht() {
    EXPECT_EQ(ui.Nachrichten().size(), 1u);
    // When there is no message, an empty text is returned instead of indexing the empty list, so
    // the failed count check stays the only failure.
    return ui.Nachrichten().empty() ? std::string() : ui.Nachrichten()[0];
  }
  // The bytes of slot 5 from the start of its last block.
  std::string Slot5() {
    const std::string& alles = ws.OvlSlotDatei[5].Inhalt();
    // Only the current block of slot 5 is returned, which is where this run's splines go.
    return alles.substr(static_cast<std::size_t>(ws.SlotBlockStart[5][ws.SlotAktuellerBlock[5]]));
  }
};

TEST_F(PeepFall, NothingToCopyOpensNothing) {
  // The common file is unreadable, but with nothing to copy the run still succeeds, makes no help
  // file and leaves slot 5 at block 0.
  daten.Datei("PeepPathSpline.common.ovl", "broken");
  ui.NachrichtenVerbieten();
  EXPECT_TRUE(Lauf());
  EXPECT_FALSE(hilfsdatei);
  EXPECT_EQ(ws.SlotAktuellerBlock[5], 0);
}

TEST_F(PeepFall, CopiesLoopThenPathSplinesFollowingThePointers) {
  // The pair holds PeepA before Loop1, yet the slot gets the loop first and the paths in the order
  // Peeps lists them.
  Peeps("Loop1", {"PeepA", "PeepB"});
  const TestSpline a{"PeepA:spl", 4, 0, 20, false, 0}, loop{"Loop1:spl", 2, 1, 10, false, 0},
      b{"PeepB:spl", 3, 2, 30, true, 0};
  Paar({a, loop, b});
  ui.NachrichtenVerbieten();
  ASSERT_TRUE(Lauf());
  EXPECT_TRUE(hilfsdatei);
  const std::string slot = Slot5();
  // Loop (N 2, K 2: 32 + 72 + 36 = 140), PeepA (N 4, K 3: 230 + 2 zero bytes), PeepB (N 3, K 4: 32 + 108 + 72
  // = 212).
  ASSERT_EQ(slot.size(), 140u + 232u + 212u);
  EXPECT_EQ(slot.substr(32, 108), SplineInhalt(loop));
  EXPECT_EQ(slot.substr(140 + 32, 198), SplineInhalt(a));
  // PeepA's 230 bytes are followed by two zero bytes, so PeepB starts at 140 + 232 = 372.
  EXPECT_EQ(slot.substr(140 + 230, 2), std::string(2, '\0'));
  EXPECT_EQ(slot.substr(372 + 32), SplineInhalt(b));
  // Three name entries in the common name directory, in the order loop, PeepA, PeepB.
  EXPECT_EQ(ws.SlotBlockLaenge[3][1], 36);
  EXPECT_EQ(ws.SlotBlockLaenge[4][1], 60);
  EXPECT_EQ(ws.DeklarationText[1], std::string("Loop1:spl\0", 10));
  EXPECT_EQ(ws.DeklarationText[2], std::string("PeepA:spl\0", 10));
}

TEST_F(PeepFall, SameNameInBothDirectoriesCountsTwiceAndTheUniqueOneIsCopied) {
  Peeps("", {"PeepA", "PeepA"});
  // The same name has one record in the common file and one in the unique file. The two records
  // count as two splines against two requests, so no count message arises.
  Paar({{"PeepA:spl", 4, 1, 40, false, 0}, {"PeepA:spl", 4, 1, 50, true, 0}});
  ui.NachrichtenVerbieten();
  ASSERT_TRUE(Lauf());
  const std::string slot = Slot5();
  // Each copy has 4 nodes and C 1, so 4 segments: 32 + 144 + 16 + 56 = 248. Both copies come from
  // the unique file's record.
  ASSERT_EQ(slot.size(), 2u * 248u);
  EXPECT_EQ(slot.substr(32, 216), SplineInhalt({"PeepA:spl", 4, 1, 50, true, 0}));
  EXPECT_EQ(slot.substr(248 + 32, 216), SplineInhalt({"PeepA:spl", 4, 1, 50, true, 0}));
}

TEST_F(PeepFall, CountChecks) {
  Peeps("Loop1", {});
  Paar({{"Loop1:spl"}, {"Other:spl"}});
  // The loop alone asks for one spline, but the pair holds two.
  EXPECT_FALSE(Lauf());
  EXPECT_EQ(EinzigeNachricht(),
            "Fehler 152! Die eingelesenen PeepPathSpline-OVLs enthalten zuviele Spline-Strukturen (:SPL). In den OVLs "
            "sind 2 Splines vorhanden, wohingegen in der BahnDaten.txt Datei nur 1 PeepSplines angegeben sind.");
}

TEST_F(PeepFall, TooFewSplines) {
  Peeps("Loop1", {"PeepA", "PeepB"});
  // The loop and two paths ask for three splines, but the pair holds two.
  Paar({{"Loop1:spl"}, {"PeepA:spl"}});
  EXPECT_FALSE(Lauf());
  EXPECT_EQ(EinzigeNachricht(),
            "Fehler 151! Die eingelesenen PeepPathSpline-OVLs enthalten zuwenig Spline-Strukturen (:SPL). In den OVLs "
            "sind nur 2 Splines vorhanden, wohingegen in der BahnDaten.txt Datei 3 PeepSplines angegeben sind.");
}

TEST_F(PeepFall, UpperCaseTagIsNoSpline) {
  Peeps("", {"PeepA"});
  // Only the lower-case tag makes a name entry a spline.
  Paar({{"PeepA:SPL"}});
  EXPECT_FALSE(Lauf());
  EXPECT_EQ(EinzigeNachricht().substr(0, 11), "Fehler 150!");
}

TEST_F(PeepFall, TrackedRideInThePair) {
  Peeps("", {"PeepA"});
  Paar({{"PeepA:spl"}, {"QBV_X:trr"}});
  EXPECT_FALSE(Lauf());
  EXPECT_EQ(EinzigeNachricht().substr(0, 11), "Fehler 149!");
}

TEST_F(PeepFall, MissingPathSplineAfterTheFirstWasCopied) {
  Peeps("", {"a", "c"});
  // With a copied and c missing, the run stops with 154, and the name entry already written for a
  // remains.
  Paar({{"a:spl"}, {"b:spl"}});
  EXPECT_FALSE(Lauf());
  EXPECT_EQ(EinzigeNachricht(),
            "Fehler 154! Die eingelesenen PeepPathSpline-OVLs enthalten nicht die in den BahnDaten angegebene "
            "Spline-Struktur namens c:spl.");
  EXPECT_EQ(ws.SlotBlockLaenge[3][1], 12);  // a was written
}

TEST_F(PeepFall, MissingLoopSpline) {
  Peeps("Loop1", {});
  Paar({{"Loop2:spl"}});
  EXPECT_FALSE(Lauf());
  EXPECT_EQ(EinzigeNachricht().substr(0, 11), "Fehler 153!");
}

TEST_F(PeepFall, DamagedSplineShows156) {
  Peeps("Loop1", {});
  // Its last field of 100000 makes the record one that the copy refuses as damaged.
  Paar({{"Loop1:spl", 4, 1, 1, false, 100000}});
  EXPECT_FALSE(Lauf());
  EXPECT_EQ(EinzigeNachricht(),
            "Fehler 156! Die Spline-Struktur Loop1:spl in den eingelesenen PeepPathSpline-OVLs ist unvollständig oder "
            "beschädigt.");
}

TEST_F(PeepFall, FileProblemsOfThePair) {
  Peeps("Loop1", {});
  ui.NachrichtenVerbieten();
  struct Fall {
    std::string common, unique;
    std::string anfang;
  };
  testhilfe::OvlTestdatei version4, zuViele, leer;
  version4.HeaderOVLVersion = 4;
  // The nine block counts of a file, with 51 as the fifth.
  zuViele.Blockanzahl = std::array<std::uint32_t, 9>{0, 0, 0, 0, 51, 0, 0, 0, 0};
  const SplinePaar gut = SplinePaarBauen({{"Loop1:spl"}});
  const std::vector<Fall> faelle{
      {"", "", "Error 141!"},
      {gut.common, "", "Error 143!"},
      {version4.Bytes(), gut.unique, "Fehler 142!"},
      {gut.common, version4.Bytes(), "Fehler 144!"},
      {zuViele.Bytes(), gut.unique, "Fehler 146!"},
      {gut.common, zuViele.Bytes(), "Fehler 147!"},
      {leer.Bytes(), gut.unique, "Fehler 155!"},
      {gut.common, gut.unique.substr(0, gut.unique.size() - 30), "Error 939!"},
  };
  // Both files are removed before each case, and an empty text leaves its file missing. The 141
  // and 143 cases depend on this.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.anfang);
    std::filesystem::remove(daten.pfad() / "PeepPathSpline.common.ovl");
    std::filesystem::remove(daten.pfad() / "PeepPathSpline.unique.ovl");
    if (!f.common.empty()) daten.Datei("PeepPathSpline.common.ovl", f.common);
    if (!f.unique.empty()) daten.Datei("PeepPathSpline.unique.ovl", f.unique);
    // Each case gets its own Ui, so the message count is per case while the fixture's Ui forbids
    // messages.
    testhilfe::ScriptedUi eigene;
    shell::Programmoptionen opt;
    opt.TempOrdner = temp.text();
    opt.SpracheEnglisch = 1;
    ASSERT_TRUE(ovl::ArbeitsbereichZuruecksetzen(ws, opt, eigene));
    EXPECT_FALSE(ovl::PeepSplinesSchreiben(ws, bahn, daten.text() + "/", hilfsdatei));
    ovl::ArbeitsbereichSchliessen(ws);
    ASSERT_EQ(eigene.Nachrichten().size(), 1u);
    EXPECT_EQ(eigene.Nachrichten()[0].substr(0, f.anfang.size()), f.anfang);
  }
}

// A string table that claims 64 MiB of 0 bytes, a hole in the file, makes the pair a damaged one: 939 at the
// table's size word, before any of it is read.
TEST_F(PeepFall, AHugeStringTableIsADamagedPair) {
  Peeps("Loop1", {});
  Paar({{"Loop1:spl"}});
  // Returns the position of the table's size word, which the expected message must name.
  const std::uint64_t feld = testhilfe::StringtabelleAlsLoch(daten.pfad() / "PeepPathSpline.common.ovl", 64u << 20);
  const auto lauf = testhilfe::MitSpeichermessung([&] { return Lauf() ? 1L : 0L; });
  ASSERT_TRUE(lauf);
  EXPECT_EQ(lauf->Ergebnis, 0);
  // The table claims 64 MiB, but the run grows by less than a quarter of that.
  EXPECT_LT(lauf->ZuwachsKiB, 16 * 1024);
  // The message is checked on a second run of the same pair.
  EXPECT_FALSE(Lauf());
  EXPECT_EQ(EinzigeNachricht(), "Fehler 939! Die Datei " + daten.text() +
                                    "/PeepPathSpline.common.ovl ist unvollst\xE4ndig oder besch\xE4" "digt (Position " +
                                    std::to_string(feld) + ").");
}

TEST_F(PeepFall, DefaultSplinesOnlyWithoutSpecialSectionA) {
  shell::Programmoptionen opt;
  opt.TempOrdner = temp.text();
  ASSERT_TRUE(ovl::ArbeitsbereichZuruecksetzen(ws, opt, ui));
  // With an end name set for special section A, no default spline is written and slot 5 stays at
  // block 0.
  bahn.SpezialTrackSectionNameAEnde = "AEnd";
  ASSERT_TRUE(ovl::StandardsplinesSchreiben(ws, bahn));
  EXPECT_EQ(ws.SlotAktuellerBlock[5], 0);
  bahn.SpezialTrackSectionNameAEnde.clear();
  ASSERT_TRUE(ovl::StandardsplinesSchreiben(ws, bahn));
  ovl::ArbeitsbereichSchliessen(ws);
  EXPECT_EQ(ws.SlotAktuellerBlock[5], 1);
  // Two default splines of 248 bytes each.
  EXPECT_EQ(ws.SlotBlockLaenge[5][1], 496);
  EXPECT_EQ(ws.DeklarationText[1], std::string("carcar:spl\0", 11));
  EXPECT_EQ(ws.DeklarationText[2], std::string("tracktrack:spl\0", 15));
  const std::string slot = Slot5();
  // Both sides of the comparison skip the first 28 bytes, which hold the values that depend on the
  // base. The second image is built for base 248, the offset where it starts in the block.
  EXPECT_EQ(slot.substr(0, 248).substr(28), ovl::Standardspline(0).Daten().substr(28));
  EXPECT_EQ(slot.substr(248 + 28), ovl::Standardspline(248).Daten().substr(28));
}

}  // namespace
