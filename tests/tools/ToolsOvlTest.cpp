// The tools' OVL reading: header walk with its checks in their order, block walk with the directory check, tail
// walk with the extra-data rules, and the appendix test. The pair copy is tested in ToolsOvlPaarTest.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <tuple>

#include "ovl/OvlGrenzen.h"
#include "support/OvlTestpaar.h"
#include "support/Speichermessung.h"
#include "support/Systemaufrufe.h"
#include "support/TempVerzeichnis.h"
#include "support/ToolsOvlPaar.h"
#include "tools/ToolsOvl.h"
#include "ToolsOvlTesthilfe.h"

namespace {

using testhilfe::Le16;
using testhilfe::Le32;
using testhilfe::ToolsOvlTestdatei;
using tools::OvlPruefung;
using toolsovltest::ToolsOvlTest;

// ---- header walk ----

ToolsOvlTestdatei MitBloecken(ToolsOvlTestdatei d, int typ, std::size_t anzahl) {
  d.Bloecke[typ].assign(anzahl, std::string());
  return d;
}

TEST_F(ToolsOvlTest, HeaderChecksRefuseAtTheirCheck) {
  struct Fall {
    const char* name;
    ToolsOvlTestdatei datei;
    tools::OvlPruefungen pruefungen;
    OvlPruefung erwartet;
  };
  auto v1 = [] { return ToolsOvlTestdatei{}; };
  auto v = tools::OvlPruefungen{};
  std::vector<Fall> faelle;
  {
    ToolsOvlTestdatei d = v1();  // version word 2 and a wrong magic: the version is looked at first
    d.HeaderOVLVersion = 2;
    d.Magie = "XXXX";
    faelle.push_back({"version 2 before magic", d, v, OvlPruefung::Version});
  }
  {
    ToolsOvlTestdatei d = v1();
    d.Magie = "FGRX";
    faelle.push_back({"magic", d, v, OvlPruefung::Magie});
  }
  {
    ToolsOvlTestdatei d = v1();
    d.HeaderVersion = 2;
    faelle.push_back({"version 1 with HeaderVersion 2", d, v, OvlPruefung::HeaderVersion});
  }
  {
    ToolsOvlTestdatei d = testhilfe::ToolsOvlVersion(4);
    d.HeaderVersion = 0;
    faelle.push_back({"version 4 with HeaderVersion 0", d, v, OvlPruefung::HeaderVersion});
  }
  {
    ToolsOvlTestdatei d = testhilfe::ToolsOvlVersion(5);
    d.HeaderUnknown5 = 2;
    faelle.push_back({"HeaderUnknown5 2", d, v, OvlPruefung::HeaderUnknown5});
  }
  faelle.push_back({"250 blocks accepted", MitBloecken(v1(), 3, 250), v, OvlPruefung::Keine});
  faelle.push_back({"251 blocks refused", MitBloecken(v1(), 3, 251), v, OvlPruefung::Blockanzahl});
  faelle.push_back({"251 blocks version 4", MitBloecken(testhilfe::ToolsOvlVersion(4), 8, 251), v,
                    OvlPruefung::Blockanzahl});
  faelle.push_back({"251 blocks without the block-count check", MitBloecken(v1(), 3, 251),
                    tools::OvlPruefungen{true, false, false}, OvlPruefung::Keine});
  {
    ToolsOvlTestdatei d = testhilfe::ToolsOvlVersion(5);
    d.HeaderUnknown5 = 1;
    d.Unknown5Bytes = "abc";
    d.BlockcountExtra[4] = 1;
    faelle.push_back({"BlockcountExtra", d, v, OvlPruefung::BlockcountExtra});
  }
  {
    ToolsOvlTestdatei d = testhilfe::ToolsOvlVersion(4);
    d.SetByteCount = 3599;
    faelle.push_back({"SetByteCount 3599", d, v, OvlPruefung::Keine});
    d.SetByteCount = 3600;
    faelle.push_back({"SetByteCount 3600", d, v, OvlPruefung::SetByteCount});
  }
  {
    ToolsOvlTestdatei d = testhilfe::ToolsOvlVersion(5);
    d.HeaderUnknown4Count = 1;
    faelle.push_back({"HeaderUnknown4Count", d, v, OvlPruefung::HeaderUnknown4Count});
  }
  {
    ToolsOvlTestdatei d = testhilfe::ToolsOvlVersion(4);
    faelle.push_back({"version 4 for a version-1-only tool", d, tools::OvlPruefungen{false, true, true},
                      OvlPruefung::Version});
  }
  {
    ToolsOvlTestdatei d = v1();
    d.Magie = "ABCD";
    d.HeaderVersion = 7;
    faelle.push_back({"recovery tools test only the version word", d, tools::OvlPruefungen{false, true, true},
                      OvlPruefung::Keine});
  }
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    EXPECT_EQ(Walk(fall.datei, fall.pruefungen), fall.erwartet);
  }
}

TEST_F(ToolsOvlTest, TruncatedHeadersEndTheWalkWithoutReadingPastTheEnd) {
  ToolsOvlTestdatei d = testhilfe::ToolsOvlVersion(5);
  d.HeaderUnknown5 = 1;
  d.Unknown5Bytes = "xy";
  d.Referenzen = {"ref"};
  d.Loader = {{"FGDK", "SceneryItem", 1, "sid"}};
  d.Bloecke[0] = {"abc"};
  d.SetByteCount = 40;
  d.SetEintraege = 1;
  const std::string voll = d.Bytes();
  const std::size_t blockbeginn = static_cast<std::size_t>(d.Blockbeginn());
  for (std::size_t laenge = 0; laenge < blockbeginn; ++laenge) {
    SCOPED_TRACE(laenge);
    ovl::OvlLeseDatei datei = Oeffnen(voll.substr(0, laenge));
    tools::OvlKopf kopf;
    const OvlPruefung ergebnis = tools::OvlHeaderWalk(datei, {}, kopf);
    // Too short for the version word: no known version; later: an early end.
    EXPECT_EQ(ergebnis, laenge < 12 ? OvlPruefung::Version : OvlPruefung::Dateiende);
  }
  ovl::OvlLeseDatei datei = Oeffnen(voll.substr(0, blockbeginn));
  tools::OvlKopf kopf;
  EXPECT_EQ(tools::OvlHeaderWalk(datei, {}, kopf), OvlPruefung::Keine);
}

TEST_F(ToolsOvlTest, HugeCountsInAShortFileAreAnEarlyEnd) {
  // Counts of references, loaders and set entries that the file cannot hold.
  const std::string kopf1 = "FGRK" + Le32(0) + Le32(1);
  const std::string kopf4 = "FGRK" + Le32(2) + Le32(4) + Le32(0);
  for (const std::string& bytes :
       {kopf1 + Le32(0xFFFFFFFF), kopf1 + Le32(0) + Le32(0) + Le32(0x7FFFFFFF),
        kopf4 + Le32(0) + Le32(0) + Le32(0) + std::string(72, '\0') + Le32(100) + Le32(0xFFFFFFF)}) {
    ovl::OvlLeseDatei datei = Oeffnen(bytes);
    tools::OvlKopf kopf;
    EXPECT_EQ(tools::OvlHeaderWalk(datei, {}, kopf), OvlPruefung::Dateiende) << testhilfe::AlsHex(bytes);
  }
  // Without the block-count check a count of blocks whose sizes the file cannot hold.
  ovl::OvlLeseDatei datei = Oeffnen(kopf4 + Le32(0) + Le32(0) + Le32(0) + Le32(0xFFFFFF) + Le32(0) + Le32(1));
  tools::OvlKopf kopf;
  EXPECT_EQ(tools::OvlHeaderWalk(datei, {true, false, false}, kopf), OvlPruefung::Dateiende);
}

// A file too large to be read whole whose header claims 20000 empty references over a hole (read behind them as
// zero counts): the walk goes through a buffer, where each reference cost a seek before.
TEST_F(ToolsOvlTest, ReferencesOverAHoleCostNoCallPerEntry) {
  constexpr std::uint32_t Referenzen = 20000;
  const std::filesystem::path pfad = tmp.pfad() / "Loch.common.ovl";
  testhilfe::KopfMitLoch(pfad, testhilfe::Kopfliste::Referenzen, Referenzen,
                         ovl::OvlLeseDatei::GanzLesenHoechstens + (1 << 20));
  const std::optional<testhilfe::Aufruflauf> lauf = testhilfe::MitAufrufzaehlung([&] {
    ovl::OvlLeseDatei datei;
    tools::OvlKopf kopf;
    return static_cast<long>(tools::SpieldateiOeffnen(datei, pfad.string()) &&
                             tools::OvlHeaderWalk(datei, {false, true, true}, kopf) == OvlPruefung::Keine &&
                             kopf.Blockbeginn == 12 + 4 + 2 * Referenzen + 8 + 36);
  });
  ASSERT_TRUE(lauf.has_value());
  EXPECT_EQ(lauf->Ergebnis, 1);
  EXPECT_LT(lauf->Aufrufe, Referenzen / 100);
}

// A file of 256 MiB whose header claims as many empty loaders as it holds, the rest a hole, with the scenery
// item's loader looked for: the walk compares each loader as it passes and keeps none, so memory does not grow
// with the table (the table kept as the file's bytes cost twice the file).
TEST_F(ToolsOvlTest, LoadersOverALargeHoleCostNoMemoryPerEntry) {
  constexpr std::uintmax_t Groesse = std::uintmax_t{256} << 20;
  constexpr auto Loader = static_cast<std::uint32_t>((Groesse - 24 - 36) / 10);
  const std::filesystem::path pfad = tmp.pfad() / "Loch.common.ovl";
  testhilfe::KopfMitLoch(pfad, testhilfe::Kopfliste::Loader, Loader, Groesse);
  const std::optional<testhilfe::Speicherlauf> lauf = testhilfe::MitSpeichermessung([&] {
    ovl::OvlLeseDatei datei;
    tools::OvlKopf kopf;
    return static_cast<long>(tools::SpieldateiOeffnen(datei, pfad.string()) &&
                             tools::OvlHeaderWalk(datei, {}, kopf, ovl::OvlGesuchterLoader{"SceneryItem", "sid"}) ==
                                 OvlPruefung::Keine &&
                             kopf.Listen.Loaderanzahl == Loader && !kopf.Listen.LoaderGefunden);
  });
  ASSERT_TRUE(lauf.has_value());
  EXPECT_EQ(lauf->Ergebnis, 1);
  EXPECT_LT(lauf->ZuwachsKiB, 16 * 1024);
}

TEST_F(ToolsOvlTest, Version5HeaderCountedByHand) {
  // Version 5, HeaderUnknown5 = 1 with 3 skipped bytes, one loader, one block of 5 bytes in file type 2,
  // SetByteCount 20 with 2 entries (the entries reach beyond 20 bytes: the area is 4 + 28 = 32 bytes).
  std::string b = "FGRK" + Le32(2) + Le32(5) + Le32(9) + Le32(1) + Le32(3) + "abc";  // 0..26
  b += Le32(1) + testhilfe::String16("r1");                                         // references: 27..34
  b += Le32(0) + Le32(1);                                                           // reserved, loader count
  b += testhilfe::String16("RCT3") + testhilfe::String16("SceneryItem") + Le32(7) + testhilfe::String16("sid");
  b += std::string(8, '\0');  // two words per loader
  for (int typ = 0; typ < 9; ++typ) {
    b += Le32(typ == 2 ? 1 : 0) + Le32(0xABCD) + Le32(0);
    if (typ == 2) b += Le32(5);
  }
  b += Le32(20) + Le32(2) + std::string(28, 'S');
  b += Le32(0);
  const std::size_t blockbeginn = b.size();
  ASSERT_EQ(blockbeginn, 27u + 8 + 8 + 6 + 13 + 4 + 5 + 8 + 9 * 12 + 4 + 4 + 32 + 4);
  b += "12345" + Le32(0);

  // The loader is looked for in the table whose entries are followed by two words each.
  for (const auto& [typ, tag, gefunden] : {std::tuple{"SceneryItem", "sid", true}, {"sceneryitem", "sid", false},
                                           {"SceneryItem", "SID", false}}) {
    ovl::OvlLeseDatei datei = Oeffnen(b);
    tools::OvlKopf kopf;
    ASSERT_EQ(tools::OvlHeaderWalk(datei, {}, kopf, ovl::OvlGesuchterLoader{typ, tag}), OvlPruefung::Keine);
    EXPECT_EQ(kopf.Listen.LoaderGefunden, gefunden) << typ << " " << tag;
  }
  ovl::OvlLeseDatei datei = Oeffnen(b);
  tools::OvlKopf kopf;
  ASSERT_EQ(tools::OvlHeaderWalk(datei, {}, kopf), OvlPruefung::Keine);
  EXPECT_FALSE(kopf.Listen.LoaderGefunden);
  EXPECT_EQ(kopf.Blockbeginn, blockbeginn);
  EXPECT_EQ(kopf.HeaderUnknown5, 1u);
  EXPECT_EQ(kopf.Blockanzahl[2], 1u);
  ASSERT_EQ(kopf.Blockgroessen[2].size(), 1u);
  EXPECT_EQ(kopf.Blockgroessen[2][0], 5u);

  const tools::OvlBlockWalkErgebnis bloecke = tools::OvlBlockWalk(datei, kopf, false);
  EXPECT_EQ(bloecke.Ende, blockbeginn + 5);
  const tools::OvlTailWalkErgebnis ende = tools::OvlTailWalk(datei, kopf, bloecke.Ende, 0);
  EXPECT_EQ(ende.Pruefung, tools::OvlExtradatenPruefung::Keine);
  EXPECT_EQ(ende.Ende, b.size());
}

TEST_F(ToolsOvlTest, SetAreaOnlyFromFourBytesAndVersion5WithoutUnknown5Extras) {
  for (std::uint32_t set : {0u, 1u, 3u, 4u, 18u, 100u}) {
    SCOPED_TRACE(set);
    ToolsOvlTestdatei d = testhilfe::ToolsOvlVersion(5);
    d.HeaderUnknown5 = 0;
    d.Unknown5Bytes = "ignored";  // not written with HeaderUnknown5 = 0
    d.BlockcountExtra[0] = 7;     // not written either
    d.Bloecke[0] = {"ab", ""};
    d.SetByteCount = set;
    d.SetEintraege = set >= 18 ? 1 : 0;
    tools::OvlKopf kopf;
    ASSERT_EQ(Walk(d, kopf), OvlPruefung::Keine);
    EXPECT_EQ(kopf.Blockbeginn, d.Blockbeginn());
    // No block bytes in the header: the header is 4 * 5 + 4 + 8 + 9 * 8 + 2 * 4 + 4 bytes plus the area.
    EXPECT_EQ(kopf.Blockbeginn, 20u + 4 + 8 + 72 + 8 + 4 + (set >= 4 ? set : 0) + 4);
  }
}

// Without the block-count check (the reflection removal) a count is bounded by the file alone: of a version 4 or 5
// header's size words only each file type's first is kept, and the walk still ends where the blocks begin.
TEST_F(ToolsOvlTest, WithoutTheBlockCountCheckOnlyTheFirstSizeOfEachFileTypeIsKept) {
  for (const std::uint32_t version : {4u, 5u}) {
    SCOPED_TRACE(version);
    ToolsOvlTestdatei d = testhilfe::ToolsOvlVersion(version);
    d.HeaderUnknown5 = 1;
    for (std::size_t i = 0; i < 300; ++i) d.Bloecke[3].push_back(std::string(i + 1, 'x'));
    d.Bloecke[0] = {"ab"};
    tools::OvlPruefungen ohne;
    ohne.Blockanzahl = false;
    tools::OvlKopf kopf;
    ASSERT_EQ(Walk(d, kopf, ohne), OvlPruefung::Keine);
    EXPECT_EQ(kopf.Blockanzahl[3], 300u);
    EXPECT_EQ(kopf.Blockgroessen[3], std::vector<std::uint32_t>{1});
    EXPECT_EQ(kopf.Blockgroessen[0], std::vector<std::uint32_t>{2});
    EXPECT_TRUE(kopf.Blockgroessen[4].empty());
    EXPECT_EQ(kopf.Blockbeginn, d.Blockbeginn());
    EXPECT_EQ(Walk(d), OvlPruefung::Blockanzahl);
  }
}

// ---- block walk, tail walk, appendix ----

ToolsOvlTestdatei MitVerzeichnis(ToolsOvlTestdatei d, const std::vector<std::pair<std::uint16_t, std::uint16_t>>& e) {
  std::string verzeichnis;
  for (auto [art, zweites] : e) verzeichnis += testhilfe::Verzeichniseintrag16(art, zweites);
  d.Bloecke[0] = {std::string("Abc\0", 4)};
  d.Bloecke[2] = {std::string(12, 'n'), verzeichnis + "rest"};  // a partial entry at the end is no entry
  return d;
}

struct Walkergebnis {
  tools::OvlBlockWalkErgebnis bloecke;
  tools::OvlTailWalkErgebnis ende;
  std::vector<tools::OvlVerzeichnisBefund> befunde;
  bool anhang = false;
  std::uint64_t groesse = 0;
};

class ToolsOvlWalkTest : public ToolsOvlTest {
 protected:
  Walkergebnis GanzerWalk(const ToolsOvlTestdatei& d, const std::string& bytes) {
    ovl::OvlLeseDatei datei = Oeffnen(bytes);
    tools::OvlKopf kopf;
    Walkergebnis w;
    EXPECT_EQ(tools::OvlHeaderWalk(datei, {}, kopf), OvlPruefung::Keine);
    EXPECT_EQ(kopf.Blockbeginn, d.Blockbeginn());
    w.bloecke = tools::OvlBlockWalk(datei, kopf, true, [&](tools::OvlVerzeichnisBefund b) { w.befunde.push_back(b); });
    w.ende = tools::OvlTailWalk(datei, kopf, w.bloecke.Ende, w.bloecke.StructureExtraDataCount);
    w.anhang = tools::OvlAnhangVorhanden(datei, w.ende.Ende);
    w.groesse = datei.Groesse();
    return w;
  }
  Walkergebnis GanzerWalk(const ToolsOvlTestdatei& d) { return GanzerWalk(d, d.Bytes()); }
};

TEST_F(ToolsOvlWalkTest, Version1FindsTheEndAfterExtraDataAndTheAppendix) {
  ToolsOvlTestdatei d = MitVerzeichnis({}, {{1, 0}, {0, 0}, {1, 0}, {2, 0}});
  d.Relocations = {4, 8, 12};
  d.Extradaten = testhilfe::ExtradatenV1("first") + testhilfe::ExtradatenV1("");
  d.Nachspann = testhilfe::FilesAndLinesAnhang(1);  // 27 bytes after E
  const Walkergebnis w = GanzerWalk(d);
  EXPECT_EQ(w.bloecke.StructureExtraDataCount, 2u);
  EXPECT_FALSE(w.bloecke.VerzeichnisFehlerhaft);
  EXPECT_TRUE(w.befunde.empty());
  EXPECT_EQ(w.ende.Pruefung, tools::OvlExtradatenPruefung::Keine);
  EXPECT_EQ(w.ende.Ende, d.Ende());
  EXPECT_TRUE(w.anhang);
}

TEST_F(ToolsOvlWalkTest, AppendixNeedsItsTextAtEPlus14AndTwentySevenBytes) {
  ToolsOvlTestdatei d = MitVerzeichnis({}, {});
  struct Fall {
    std::string nachspann;
    bool anhang;
  };
  const std::vector<Fall> faelle = {
      {testhilfe::FilesAndLinesAnhang(1), true},
      {testhilfe::FilesAndLinesAnhang(500), true},
      {testhilfe::FilesAndLinesAnhang(0), false},           // 26 bytes after E
      {"x" + testhilfe::FilesAndLinesAnhang(5), false},     // text 15 bytes after E
      {testhilfe::FilesAndLinesAnhang(5).substr(1), false}, // text 13 bytes after E
      {std::string(14, 'a') + "FilesAndLinf" + "zz", false},
      {std::string(20, '\0'), false},                       // a 20-byte trailer
      {"", false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.nachspann);
    d.Nachspann = fall.nachspann;
    const Walkergebnis w = GanzerWalk(d);
    EXPECT_EQ(w.ende.Ende, d.Ende());
    EXPECT_EQ(w.anhang, fall.anhang);
  }
}

TEST_F(ToolsOvlWalkTest, DirectoryFindingsAreReportedPerEntryAndFailTheFile) {
  using B = tools::OvlVerzeichnisBefund;
  struct Fall {
    std::vector<std::pair<std::uint16_t, std::uint16_t>> eintraege;
    std::vector<B> befunde;
  };
  const std::vector<Fall> faelle = {
      {{{0, 0}, {1, 0}, {2, 0}}, {}},
      {{{3, 0}, {1, 0}}, {B::UnbekannterEintrag}},
      {{{0, 1}, {7, 0}, {1, 0}}, {B::UnbekannterEintrag, B::UnbekannterEintrag}},
      {{{9, 2}, {1, 0}}, {B::UnbekannterEintrag, B::UnbekannterEintrag}},
  };
  for (const Fall& fall : faelle) {
    ToolsOvlTestdatei d = MitVerzeichnis({}, fall.eintraege);
    d.Extradaten = testhilfe::ExtradatenV1("a");
    const Walkergebnis w = GanzerWalk(d);
    EXPECT_EQ(w.befunde, fall.befunde);
    EXPECT_EQ(w.bloecke.VerzeichnisFehlerhaft, !fall.befunde.empty());
    // The walk goes on to the end of the blocks in every case.
    EXPECT_EQ(w.ende.Ende, d.Ende());
  }
}

TEST_F(ToolsOvlWalkTest, MoreThan10000ExtraDataEntriesAreReportedForEachFurtherEntry) {
  std::vector<std::pair<std::uint16_t, std::uint16_t>> eintraege(10002, {1, 0});
  eintraege.push_back({0, 0});  // not kind 1, but the count is still above the bound when it is read
  const Walkergebnis w = GanzerWalk(MitVerzeichnis({}, eintraege));
  EXPECT_EQ(w.bloecke.StructureExtraDataCount, 10002u);
  EXPECT_EQ(w.befunde, std::vector<tools::OvlVerzeichnisBefund>(3, tools::OvlVerzeichnisBefund::ZuVieleExtradaten));
  EXPECT_TRUE(w.bloecke.VerzeichnisFehlerhaft);

  const Walkergebnis genau = GanzerWalk(MitVerzeichnis({}, std::vector<std::pair<std::uint16_t, std::uint16_t>>(
                                                                  10000, {1, 0})));
  EXPECT_TRUE(genau.befunde.empty());
}

// A directory that claims more entries than a file holds structures is found once, at its size, and none of its
// entries is read; one at the bound is read entry by entry.
TEST_F(ToolsOvlWalkTest, ADirectoryLargerThanAFileHoldsIsFoundAtItsSizeUnread) {
  using B = tools::OvlVerzeichnisBefund;
  const std::uint32_t grenze = ovl::OvlStrukturverzeichnisHoechstens;
  for (const std::uint32_t anzahl : {grenze, grenze + 1}) {
    SCOPED_TRACE(anzahl);
    // Entries of an unknown kind: each one read is a finding.
    const ToolsOvlTestdatei d =
        MitVerzeichnis({}, std::vector<std::pair<std::uint16_t, std::uint16_t>>(anzahl, {9, 0}));
    const Walkergebnis w = GanzerWalk(d);
    EXPECT_EQ(w.befunde, anzahl == grenze ? std::vector<B>(anzahl, B::UnbekannterEintrag)
                                          : std::vector<B>{B::ZuVieleEintraege});
    EXPECT_TRUE(w.bloecke.VerzeichnisFehlerhaft);
    EXPECT_EQ(w.ende.Ende, d.Ende());
  }
}

TEST_F(ToolsOvlWalkTest, Version4And5ExtraDataRecords) {
  for (std::uint32_t version : {4u, 5u}) {
    SCOPED_TRACE(version);
    // Three kind-1 entries: a short record (8 bytes, one entry) and a record with L = 40 (two entries).
    ToolsOvlTestdatei d = MitVerzeichnis(testhilfe::ToolsOvlVersion(version), {{1, 0}, {1, 0}, {1, 0}});
    d.Relocations = {1};
    d.Version4Wort = 0xDEAD;
    testhilfe::ExtradatenLang lang;
    lang.Typen = {18, 19};
    lang.Bytes = "nnn";
    ASSERT_EQ(lang.Text().substr(0, 4), Le32(40));
    d.Extradaten = testhilfe::ExtradatenKurz(5) + lang.Text();
    d.Nachspann = testhilfe::FilesAndLinesAnhang(3);
    Walkergebnis w = GanzerWalk(d);
    EXPECT_EQ(w.ende.Pruefung, tools::OvlExtradatenPruefung::Keine);
    EXPECT_EQ(w.ende.Ende, d.Ende());
    EXPECT_TRUE(w.anhang);

    // The long record first: it stands for two entries, the short one for the third.
    d.Extradaten = lang.Text() + testhilfe::ExtradatenKurz();
    w = GanzerWalk(d);
    EXPECT_EQ(w.ende.Ende, d.Ende());
    EXPECT_TRUE(w.anhang);
  }
}

TEST_F(ToolsOvlWalkTest, ExtraDataRulesRefuseTheFile) {
  using P = tools::OvlExtradatenPruefung;
  struct Fall {
    const char* name;
    testhilfe::ExtradatenLang record;
    P erwartet;
  };
  std::vector<Fall> faelle;
  testhilfe::ExtradatenLang r;
  r.Typen = {2, 2};
  faelle.push_back({"accepted", r, P::Keine});
  r.Unknown2 = 1;
  faelle.push_back({"Unknown2", r, P::Unknown2});
  r.Unknown2 = 0;
  r.Unknown3 = 5;
  faelle.push_back({"Unknown3", r, P::Unknown3});
  r.Unknown3 = 0;
  r.Typen = {2, 3};
  faelle.push_back({"new Datenformat", r, P::Datenformat});
  r.Typen = {19, 18};
  r.Paarwert = 5;
  faelle.push_back({"value not 4", r, P::WertNicht4});
  r.Paarwert = 4;
  r.Typen = {};
  r.Laenge = 23;  // m = 0: stands for no entry
  faelle.push_back({"length below 24", r, P::Laenge});
  r.Laenge = 0;
  faelle.push_back({"length 0", r, P::Laenge});
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ToolsOvlTestdatei d = MitVerzeichnis(testhilfe::ToolsOvlVersion(5), {{1, 0}, {1, 0}});
    d.Extradaten = fall.record.Text();
    EXPECT_EQ(GanzerWalk(d).ende.Pruefung, fall.erwartet);
  }
}

TEST_F(ToolsOvlWalkTest, FieldsLeadingPastTheEndGiveAnEndAboveTheFileSizeAndNoAppendix) {
  for (std::uint32_t version : {1u, 4u, 5u}) {
    SCOPED_TRACE(version);
    ToolsOvlTestdatei d = MitVerzeichnis(version == 1 ? ToolsOvlTestdatei{} : testhilfe::ToolsOvlVersion(version),
                                         {{1, 0}});
    d.Extradaten = version == 1 ? testhilfe::ExtradatenV1("abc") : testhilfe::ExtradatenKurz();
    d.Nachspann = testhilfe::FilesAndLinesAnhang(10);
    const std::string voll = d.Bytes();
    // Cut the file anywhere inside the blocks or the tail: the walk ends above the size and finds no appendix.
    for (std::size_t laenge = static_cast<std::size_t>(d.Blockbeginn()); laenge < d.Ende(); ++laenge) {
      SCOPED_TRACE(laenge);
      const Walkergebnis w = GanzerWalk(d, voll.substr(0, laenge));
      EXPECT_GT(w.ende.Ende, w.groesse);
      EXPECT_FALSE(w.anhang);
    }
    // An extra-data length far beyond the end.
    if (version == 1) {
      d.Extradaten = Le32(0xFFFFFFF0) + "abc";
      const Walkergebnis w = GanzerWalk(d);
      EXPECT_GT(w.ende.Ende, w.groesse);
      EXPECT_FALSE(w.anhang);
    }
  }
}

TEST_F(ToolsOvlWalkTest, RelocationCountBeyondTheEnd) {
  ToolsOvlTestdatei d = MitVerzeichnis({}, {});
  std::string bytes = d.Bytes();
  const std::size_t rel = static_cast<std::size_t>(d.Ende()) - 4;
  bytes.replace(rel, 4, Le32(0x40000000));
  bytes += testhilfe::FilesAndLinesAnhang(3);
  const Walkergebnis w = GanzerWalk(d, bytes);
  EXPECT_GT(w.ende.Ende, w.groesse);
  EXPECT_FALSE(w.anhang);
}

}  // namespace
