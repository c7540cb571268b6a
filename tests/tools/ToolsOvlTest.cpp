// The tools' OVL reading: header walk with its checks in their order, block walk with the directory check, tail
// walk with the extra-data rules, appendix test, pair copy with block map, address mapping and look-ups.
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

namespace {

using testhilfe::Le16;
using testhilfe::Le32;
using testhilfe::ToolsOvlTestdatei;
using tools::OvlPruefung;

class ToolsOvlTest : public ::testing::Test {
 protected:
  testhilfe::TempVerzeichnis tmp;

  // Writes the file and opens it for the walk.
  ovl::OvlLeseDatei Oeffnen(const std::string& bytes, const std::string& name = "x.common.ovl") {
    const std::filesystem::path pfad = testhilfe::DateiSchreibenBinaer(tmp.pfad() / name, bytes);
    ovl::OvlLeseDatei datei;
    EXPECT_TRUE(datei.Oeffnen(pfad.string()));
    return datei;
  }
  OvlPruefung Walk(const ToolsOvlTestdatei& d, tools::OvlKopf& kopf, const tools::OvlPruefungen& p = {}) {
    ovl::OvlLeseDatei datei = Oeffnen(d.Bytes());
    return tools::OvlHeaderWalk(datei, p, kopf);
  }
  OvlPruefung Walk(const ToolsOvlTestdatei& d, const tools::OvlPruefungen& p = {}) {
    tools::OvlKopf kopf;
    return Walk(d, kopf, p);
  }
};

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
