// Recovery of a coaster data file from hand-composed pairs: the cancelled dialog, the refusals and their
// messages, pairs that claim more than they hold, the name of the written file and the writer's refusal.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RecoverBahnDatenTesthilfe.h"
#include "coaster/BahnDaten.h"
#include "support/OvlTestpaar.h"
#include "support/Speichermessung.h"
#include "tools/RecoverBahnDaten.h"
#include "tools/RecoverPaar.h"

namespace recoverbahntest {
namespace {

TEST_F(RecoverBahnDatenTest, CancelledDialogDoesNothing) {
  ui.ErwarteDatei(std::nullopt);
  const BahnDaten vorher = bahn;
  tools::RecoverBahnDatenButtonClick(form5, form1, bahn);
  EXPECT_TRUE(ui.Nachrichten().empty());
  EXPECT_FALSE(fs::exists(dir.pfad() / "Temp"));
  EXPECT_TRUE(bahn == vorher);
  EXPECT_EQ(form1.Optionen().BahnDatenOrdner, "/gone/");
  ASSERT_FALSE(ui.Protokoll().empty());
  EXPECT_EQ(ui.Protokoll().front().text, "*.common.ovl");
  EXPECT_EQ(ui.Protokoll().front().titel, dir.text());
}

// The refusals before the record is touched: each leaves the record and the options as they were.
struct Abbruchfall {
  const char* name;
  std::function<void(RecoverTestpaar&, testhilfe::OvlTestdatei&, testhilfe::OvlTestdatei&)> aendern;
  bool uniqueFehlt;
  const char* meldung;
};

TEST_F(RecoverBahnDatenTest, RefusedPairsStopWithTheirMessageAndLeaveTheRecord) {
  const std::vector<Abbruchfall> faelle = {
      {"common version 4", [](auto&, auto& c, auto&) { c.HeaderOVLVersion = 4; }, false,
       "Error! QBV_Hand.common.ovl is no OVL-Version-1 file."},
      {"common block count 251",
       [](auto&, auto& c, auto&) { c.Blockanzahl = std::array<std::uint32_t, 9>{1, 0, 2, 251, 1, 0, 0, 0, 0}; }, false,
       "Error! A block count in QBV_Hand.common.ovl is greater than 251."},
      {"unique missing", [](auto&, auto&, auto&) {}, true, "Error! QBV_Hand.unique.ovl cannot be opened."},
      {"unique version 0", [](auto&, auto&, auto& u) { u.HeaderOVLVersion = 0; }, false,
       "Error! QBV_Hand.unique.ovl is no OVL-Version-1 file."},
      {"unique block count 251", [](auto&, auto&, auto& u) { u.Bloecke[7] = std::vector<std::string>(251); }, false,
       "Error! A block count in QBV_Hand.unique.ovl is greater than 251."},
      // Claims more data blocks than follow: the file ends inside them.
      {"common ends inside its blocks",
       [](auto&, auto& c, auto&) { c.Blockanzahl = std::array<std::uint32_t, 9>{1, 0, 2, 0, 5, 0, 0, 0, 0}; }, false,
       "Error! QBV_Hand.common.ovl ends too early. Probably a damaged file? Stopped."},
      {"empty string table", [](auto&, auto& c, auto&) { c.Bloecke[0] = {std::string()}; }, false,
       "Error! QBV_Hand includes no declarations. Probably an empty file?"},
      {"no TrackedRide", [](auto&, auto&, auto& u) { u.Bloecke[2][0] = std::string(); }, false,
       "Error! No Ride.ovl chosen. File includes no TrackedRide-Structure (:TRR)."},
  };
  for (const Abbruchfall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    RecoverTestpaar paar;
    HandRide(paar);
    auto [common, unique] = paar.Dateien();
    fall.aendern(paar, common, unique);
    const fs::path basis = dir.pfad() / fall.name / "QBV_Hand";
    testhilfe::DateiSchreibenBinaer(basis.string() + ".common.ovl", common.Bytes());
    if (!fall.uniqueFehlt) testhilfe::DateiSchreibenBinaer(basis.string() + ".unique.ovl", unique.Bytes());
    const BahnDaten vorher = bahn;
    EXPECT_EQ(Wiederherstellen(basis.string() + ".common.ovl"), std::vector<std::string>{fall.meldung});
    EXPECT_TRUE(bahn == vorher);
    EXPECT_EQ(form1.Optionen().BahnDatenOrdner, "/gone/");
    EXPECT_FALSE(fs::exists(basis.parent_path() / "QBV_BahnDaten_Hand.txt"));
  }
}

TEST_F(RecoverBahnDatenTest, MissingCommonFileAndTwoTrackedRides) {
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Nothing.common.ovl"),
            std::vector<std::string>{"Error! Nothing.common.ovl cannot be opened."});
  // The temp folder is made before the pair is read and stays after a stop.
  EXPECT_TRUE(fs::is_directory(dir.pfad() / "Temp"));

  RecoverTestpaar paar;
  const std::uint32_t s = HandRide(paar);
  paar.Name("Other:trr", s);
  paar.Schreiben(dir.text() + "/Two");
  const BahnDaten vorher = bahn;
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Two.common.ovl"),
            std::vector<std::string>{"Error! No Ride.ovl chosen. File includes more than one TrackedRide-Structure (:TRR)."});
  EXPECT_TRUE(bahn == vorher);
  // The help file of a stopped run stays for the restart operation.
  EXPECT_TRUE(fs::exists(dir.pfad() / "Temp" / "_TempOVLHelp.ovl"));
}

// A pair file larger than any the game holds (here a common file with a hole of 3 GiB behind its contents) is
// refused with the open message before its blocks are copied or read.
TEST_F(RecoverBahnDatenTest, APairFileLargerThanTheGameHoldsIsNotRead) {
  RecoverTestpaar paar;
  HandRide(paar);
  paar.Schreiben(dir.text() + "/Gross");
  fs::resize_file(dir.pfad() / "Gross.common.ovl", std::uintmax_t{3} << 30);
  const BahnDaten vorher = bahn;
  EXPECT_EQ(Wiederherstellen(dir.text() + "/Gross.common.ovl"),
            std::vector<std::string>{"Error! Gross.common.ovl cannot be opened."});
  EXPECT_TRUE(bahn == vorher);
}

// Pairs that claim more than they hold, as sparse files show it (a hole behind each file's header): two files of
// 2 GiB - 1, and two files each below the bound of a pair address space that pass it together by one byte, are
// refused with the open message of the file that passes the bound; a unique file whose last block reaches past
// its end gets its damage message. Each is refused before any block is copied: no help file is made and nothing
// in proportion to the claim is allocated.
TEST_F(RecoverBahnDatenTest, PairsThatClaimMoreThanTheyMayOrHoldAreRefusedBeforeTheirBlocksAreCopied) {
  RecoverTestpaar paar;
  HandRide(paar);
  const auto [common, unique] = paar.Dateien();
  const std::uint64_t gehalten = common.Blockbytes() + unique.Blockbytes();
  const std::uint64_t dateiMax = (std::uint64_t{1} << 31) - 1;
  const std::uint64_t haelfte = ovl::PaaradressraumHoechstgroesse / 2;
  struct Fall {
    const char* name;
    std::uint64_t commonLoch, uniqueLoch;
    std::uint64_t uniqueFehlt;  // bytes the unique file lacks of its last block
    const char* meldung;
  };
  const std::vector<Fall> faelle = {
      {"two files of 2 GiB - 1", dateiMax - common.Bytes().size() - 4, dateiMax - unique.Bytes().size() - 4, 0,
       "Error! QBV_Hand.common.ovl cannot be opened."},
      {"one byte over together", haelfte, ovl::PaaradressraumHoechstgroesse + 1 - gehalten - haelfte, 0,
       "Error! QBV_Hand.unique.ovl cannot be opened."},
      {"unique ends inside its last block", 1 << 20, 1 << 20, 1,
       "Error! QBV_Hand.unique.ovl ends too early. Probably a damaged file? Stopped."},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const fs::path basis = dir.pfad() / fall.name / "QBV_Hand";
    const fs::path uniquePfad = basis.string() + ".unique.ovl";
    testhilfe::DateiMitLochblockSchreiben(basis.string() + ".common.ovl", common,
                                          static_cast<std::uint32_t>(fall.commonLoch));
    testhilfe::DateiMitLochblockSchreiben(uniquePfad, unique, static_cast<std::uint32_t>(fall.uniqueLoch));
    if (fall.uniqueFehlt > 0) fs::resize_file(uniquePfad, fs::file_size(uniquePfad) - 4 - fall.uniqueFehlt);
    const BahnDaten vorher = bahn;
    const auto lauf = testhilfe::MitSpeichermessung([&] {
      return long{Wiederherstellen(basis.string() + ".common.ovl") == std::vector<std::string>{fall.meldung} &&
                  bahn == vorher};
    });
    ASSERT_TRUE(lauf);
    EXPECT_EQ(lauf->Ergebnis, 1);
    EXPECT_LT(lauf->ZuwachsKiB, 64 * 1024);
    EXPECT_FALSE(fs::exists(dir.pfad() / "Temp" / "_TempOVLHelp.ovl"));
  }
}

TEST_F(RecoverBahnDatenTest, BlockCountOf250IsAccepted) {
  RecoverTestpaar paar;
  HandRide(paar);
  auto [common, unique] = paar.Dateien();
  common.Bloecke[8] = std::vector<std::string>(250);
  unique.Bloecke[8] = std::vector<std::string>(250, std::string(1, 'x'));
  testhilfe::DateiSchreibenBinaer(dir.text() + "/QBV_Hand.common.ovl", common.Bytes());
  testhilfe::DateiSchreibenBinaer(dir.text() + "/QBV_Hand.unique.ovl", unique.Bytes());
  EXPECT_EQ(Wiederherstellen(dir.text() + "/QBV_Hand.common.ovl"), std::vector<std::string>{Erfolg});
  EXPECT_EQ(bahn.BahnName, "Hand Ride");
  EXPECT_EQ(bahn.TrackTyp, "Track5");
}

TEST_F(RecoverBahnDatenTest, Category999WritesNothing) {
  for (std::uint32_t kategorie : {999u, 1767u}) {
    RecoverTestpaar paar;
    std::uint32_t s = 0;
    if (kategorie == 999) {
      s = HandRide(paar, kategorie);
    } else {
      // The add-on layout stores the category plus 768.
      s = paar.Platz(444);
      const std::uint32_t b = paar.Platz(68), c = paar.Platz(68);
      paar.U32(s, 0xFFFFFFFF);
      paar.U32(s + 300, b);
      paar.U32(b + 24, c);
      paar.U32(c, kategorie);
      paar.Name("QBV_Hand:trr", s);
    }
    const std::string basis = dir.text() + "/K" + std::to_string(kategorie) + "/QBV_Hand";
    paar.Schreiben(basis);
    EXPECT_EQ(Wiederherstellen(basis + ".common.ovl"),
              std::vector<std::string>{"Error! BahnDaten.txt cannot be recovered. Please contact Orvane."});
    EXPECT_EQ(bahn.BahnKategorie, 999);
    EXPECT_FALSE(fs::exists(fs::path(basis).parent_path() / "QBV_BahnDaten_Hand.txt"));
  }
}

TEST_F(RecoverBahnDatenTest, NameOfTheFileWithAndWithoutQbvPrefix) {
  for (const char* name : {"QBV_Looping", "Looping"}) {
    SCOPED_TRACE(name);
    RecoverTestpaar paar;
    HandRide(paar);
    const fs::path ordner = dir.pfad() / name;
    paar.Schreiben((ordner / name).string());
    EXPECT_EQ(Wiederherstellen((ordner / name).string() + ".common.ovl"), std::vector<std::string>{Erfolg});
    EXPECT_EQ(bahn.BahnInternName, "QBV_Looping");
    EXPECT_TRUE(fs::exists(ordner / "QBV_BahnDaten_Looping.txt"));
  }
}

TEST_F(RecoverBahnDatenTest, WriterRefusalIsNotReportedAsSuccess) {
  // The writer refuses a name part with other characters than letters and digits, and reports it itself.
  RecoverTestpaar paar;
  HandRide(paar);
  paar.Schreiben(dir.text() + "/My-Ride");
  const std::vector<std::string> meldungen = Wiederherstellen(dir.text() + "/My-Ride.common.ovl");
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_NE(meldungen[0].find("935"), std::string::npos);

  // A declined overwrite question writes nothing and reports nothing.
  form1.Optionen().Ueberschreiben = 0;
  RecoverTestpaar zweites;
  HandRide(zweites);
  zweites.Schreiben(dir.text() + "/Keep");
  const std::string alt = "old file";
  testhilfe::DateiSchreibenBinaer(dir.pfad() / "QBV_BahnDaten_Keep.txt", alt);
  EXPECT_TRUE(Wiederherstellen(dir.text() + "/Keep.common.ovl", false).empty());
  EXPECT_EQ(testhilfe::DateiLesenBinaer(dir.pfad() / "QBV_BahnDaten_Keep.txt"), alt);
}

}  // namespace
}  // namespace recoverbahntest
