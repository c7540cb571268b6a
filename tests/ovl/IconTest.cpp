// The icon image from a bitmap, the built-in image and the Style pair search.
#include "ovl/Icon.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ovl/OvlPaar.h"
#include "support/BmpTestbild.h"
#include "support/OvlTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/Speichermessung.h"
#include "support/TempVerzeichnis.h"

namespace {

using testhilfe::Hex;
using testhilfe::Le32;

// Blue everywhere, a black-and-white checkerboard in block (1, 0) with white where x + y is even, red in the
// top-left block (0, 15).
testhilfe::BmpTestbild Testbild() {
  // Indizes holds 64 × 64 palette indices, one row of 64 after another; index 1 fills everything
  // else.
  testhilfe::BmpTestbild bmp;
  bmp.Palette[1] = {0, 0, 255};
  bmp.Palette[2] = {255, 255, 255};
  bmp.Palette[3] = {0, 0, 0};
  bmp.Palette[4] = {255, 0, 0};
  bmp.Indizes.fill(1);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      // Stored rows 0 to 3, columns 4 to 7: the second block of the first stored block row.
      bmp.Indizes[static_cast<std::size_t>(y * 64 + 4 + x)] = ((x + y) % 2 == 0) ? 2 : 3;
      // Stored rows 60 to 63, columns 0 to 3.
      bmp.Indizes[static_cast<std::size_t>((60 + y) * 64 + x)] = 4;
    }
  return bmp;
}

// The blocks follow a 36-byte header in rows of 16 blocks. For by 15, bx 0 and size 16, the block
// starts at 36 + 16 × 240 = 3876.
std::string Block(const std::string& bild, int by, int bx, std::size_t groesse) {
  return bild.substr(36 + groesse * static_cast<std::size_t>(by * 16 + bx), groesse);
}

TEST(Icon, BitmapBecomesImageRecordBottomRowFirst) {
  std::string bild;
  ASSERT_EQ(ovl::IconbildAusBitmap(Testbild().Bytes(), bild), 0);
  // 36 header bytes + 256 blocks × 16 + a 16-byte zero tail = 4148.
  ASSERT_EQ(bild.size(), 4148u);
  EXPECT_EQ(bild.substr(0, 36), Hex("30 10 00 00 | 13 00 00 00 | 40 00 00 00 | 40 00 00 00 | 00 00 00 00 |"
                                    "40 00 00 00 | 40 00 00 00 | 00 01 00 00 | 10 00 00 00"));
  // Pure blue: 255*31/255 = 31 -> 0x001F, second colour black, indices 0.
  EXPECT_EQ(Block(bild, 0, 0, 16), Hex("FF FF FF FF FF FF FF FF 1F 00 00 00 00 00 00 00"));
  // Block (0, 2) is all blue like block (0, 0), so it encodes the same.
  EXPECT_EQ(Block(bild, 0, 2, 16), Block(bild, 0, 0, 16));
  // Checkerboard: white first, black second; row y = 0 white, black, white, black -> 0x44.
  EXPECT_EQ(Block(bild, 0, 1, 16), Hex("FF FF FF FF FF FF FF FF FF FF 00 00 44 11 44 11"));
  // The red block is the last block row's first block: 31 * 2048 = 0xF800.
  EXPECT_EQ(Block(bild, 15, 0, 16), Hex("FF FF FF FF FF FF FF FF 00 F8 00 00 00 00 00 00"));
  EXPECT_EQ(bild.substr(4132), std::string(16, '\0'));
}

TEST(Icon, TopDownBitmapGivesTheSameImage) {
  testhilfe::BmpTestbild obenZuerst = Testbild();
  // A negative height marks rows stored top first; the encoded image must not change.
  obenZuerst.Hoehe = -64;
  std::string a, b;
  ASSERT_EQ(ovl::IconbildAusBitmap(Testbild().Bytes(), a), 0);
  ASSERT_EQ(ovl::IconbildAusBitmap(obenZuerst.Bytes(), b), 0);
  EXPECT_EQ(a, b);
}

TEST(Icon, BitmapHeaderChecks) {
  std::string bild;
  testhilfe::BmpTestbild bmp = Testbild();
  bmp.Kennung[0] = 'X';
  EXPECT_EQ(ovl::IconbildAusBitmap(bmp.Bytes(), bild), 0);  // only the 'M' is tested
  bmp.Kennung[0] = 'B';
  bmp.Kennung[1] = 'N';
  // A wrong second marker byte gives 442, as does an image size field of 4095.
  EXPECT_EQ(ovl::IconbildAusBitmap(bmp.Bytes(), bild), 442);
  bmp = Testbild();
  bmp.Bildgroesse = 4095;
  EXPECT_EQ(ovl::IconbildAusBitmap(bmp.Bytes(), bild), 442);
  const std::string gut = Testbild().Bytes();
  // The input must be exactly 5174 bytes: one byte short, one byte over and an empty string all
  // give 441.
  EXPECT_EQ(ovl::IconbildAusBitmap(gut.substr(0, 5173), bild), 441);
  EXPECT_EQ(ovl::IconbildAusBitmap(gut + '\0', bild), 441);
  EXPECT_EQ(ovl::IconbildAusBitmap("", bild), 441);
}

TEST(Icon, BuiltInImageHeaderAndBlocks) {
  const std::string bild = ovl::IconbildEingebaut();
  // 36 header bytes + 256 blocks × 8 + a 16-byte zero tail = 2100.
  ASSERT_EQ(bild.size(), 2100u);
  EXPECT_EQ(bild.substr(0, 36), Hex("30 08 00 00 | 12 00 00 00 | 40 00 00 00 | 40 00 00 00 | 01 00 00 00 |"
                                    "40 00 00 00 | 40 00 00 00 | 80 00 00 00 | 10 00 00 00"));
  EXPECT_EQ(bild.substr(2084), std::string(16, '\0'));
  // Every block holds its larger colour first, so it is read in four-colour mode.
  for (std::size_t i = 0; i < 256; ++i) {
    const std::string block = bild.substr(36 + 8 * i, 8);
    // Both 16-bit colours are read little-endian.
    const int erste = static_cast<unsigned char>(block[0]) | static_cast<unsigned char>(block[1]) << 8;
    const int zweite = static_cast<unsigned char>(block[2]) | static_cast<unsigned char>(block[3]) << 8;
    EXPECT_GE(erste, zweite) << "block " << i;
  }
}

TEST(Icon, BitmapIsReadFromTheDataFolderNotTheCurrentFolder) {
  testhilfe::TempVerzeichnis daten, anderer, temp;
  daten.Datei("Icon.bmp", Testbild().Bytes());
  anderer.Datei("Icon.bmp", "not a bitmap");
  // The current folder now holds an invalid Icon.bmp, so the success below shows the file was
  // taken from the data folder.
  testhilfe::OrdnerWechsel wechsel(anderer.pfad());
  testhilfe::ScriptedUi ui;
  ui.NachrichtenVerbieten();
  // The function returns 1 on success and 0 on failure, as the tests below expect.
  ASSERT_EQ(ovl::BitmapLesenUndIconOVLErstellen(ui, 0, daten.text() + "/", temp.text()), 1);
  std::string erwartet;
  ASSERT_EQ(ovl::IconbildAusBitmap(Testbild().Bytes(), erwartet), 0);
  EXPECT_EQ(testhilfe::DateiLesenBinaer(temp.pfad() / "_IconExtradaten.ovl"), erwartet);
}

TEST(Icon, MissingBitmapShows440) {
  testhilfe::TempVerzeichnis daten, temp;
  testhilfe::ScriptedUi ui;
  // Language 1 gives the English message text.
  EXPECT_EQ(ovl::BitmapLesenUndIconOVLErstellen(ui, 1, daten.text() + "/", temp.text()), 0);
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0],
            "Error 440! Icon.bmp file cannot be opened.\r\nMaybe this file is in another folder than the Daten.txt "
            "file?");
}

// A bitmap has exactly 5174 bytes: a longer file, even one with a hole of gigabytes, is refused with the length
// message before it is read; one of exactly that length is read.
TEST(Icon, LongerBitmapShows441WithoutReadingIt) {
  testhilfe::TempVerzeichnis daten, temp;
  const std::string pfad = (daten.pfad() / "Icon.bmp").string();
  // Both lengths are reached by resize_file. The larger one, 3 GiB, leaves a hole that is never
  // written.
  for (const std::uintmax_t laenge : {std::uintmax_t{5175}, std::uintmax_t{3} << 30}) {
    daten.Datei("Icon.bmp", Testbild().Bytes());
    std::filesystem::resize_file(pfad, laenge);
    testhilfe::ScriptedUi ui;
    // The measured run uses a silent UI. Its memory growth must stay below 64 MiB, far less than
    // the file size, so the file cannot have been loaded.
    const auto lauf = testhilfe::MitSpeichermessung([&] {
      testhilfe::ScriptedUi stumm;
      return long{ovl::BitmapLesenUndIconOVLErstellen(stumm, 1, daten.text() + "/", temp.text())};
    });
    ASSERT_TRUE(lauf) << laenge;
    EXPECT_EQ(lauf->Ergebnis, 0) << laenge;
    EXPECT_LT(lauf->ZuwachsKiB, 64 * 1024) << laenge;
    // A second run with a recording UI captures the message.
    EXPECT_EQ(ovl::BitmapLesenUndIconOVLErstellen(ui, 1, daten.text() + "/", temp.text()), 0);
    EXPECT_EQ(ui.Nachrichten(), (std::vector<std::string>{"Error 441! Icon.bmp has wrong file size. Should be 5174 "
                                                          "Bytes. (maybe different bitmap format?)"}));
  }
  // Rewriting the file at exactly 5174 bytes makes the same call succeed.
  daten.Datei("Icon.bmp", Testbild().Bytes());
  testhilfe::ScriptedUi ui;
  ui.NachrichtenVerbieten();
  EXPECT_EQ(ovl::BitmapLesenUndIconOVLErstellen(ui, 1, daten.text() + "/", temp.text()), 1);
}

// A Style file with the given data behind its relocations.
std::string StyleDatei(const std::string& nachspann, std::uint32_t version = 1) {
  // One loader entry, block 0 holding the 14-byte name text with its terminator, an empty block
  // and a 20-byte block in group 2, and relocations 0 and 4. The given tail follows them.
  testhilfe::OvlTestdatei datei;
  datei.HeaderOVLVersion = version;
  datei.Loader.push_back({"FGDK", "Flic", 2, "flic"});
  datei.Bloecke[0].push_back(std::string("StyleIcon:gsi\0", 14));
  datei.Bloecke[2] = {std::string(), std::string(20, '\x01')};
  datei.Relocations = {0, 4};
  datei.Nachspann = nachspann;
  return datei.Bytes();
}

struct StyleFall : ::testing::Test {
  testhilfe::TempVerzeichnis daten, temp;
  testhilfe::ScriptedUi ui;
  // Language 0, as used here by default, gives the German message texts seen in the tests below.
  std::int32_t Suchen(const std::string& icon = "Style", std::int32_t sprache = 0) {
    return ovl::ExtradatenSuche(ui, sprache, daten.text() + "/", icon, temp.text());
  }
  std::string Icondatei() const { return testhilfe::DateiLesenBinaer(temp.pfad() / "_IconExtradaten.ovl"); }
};

TEST_F(StyleFall, SkipsFourByteEntries) {
  const std::string bild(2096, '\x5A');
  // The tail is a run of length-prefixed entries. The two 4-byte entries are skipped, and the
  // first other entry is copied with its own length prefix, so "rest" is never copied.
  daten.Datei("Style.common.ovl", StyleDatei(Le32(4) + "abcd" + Le32(4) + "efgh" + Le32(2096) + bild + "rest"));
  ui.NachrichtenVerbieten();
  ASSERT_EQ(Suchen(), 1);
  EXPECT_EQ(Icondatei(), Le32(2096) + bild);
}

TEST_F(StyleFall, GoesOnToTheUniqueFile) {
  // The common tail holds only a 4-byte entry, so the search goes on to the unique file. The
  // lowercase base name is used for both file names.
  daten.Datei("style.common.ovl", StyleDatei(Le32(4) + "abcd"));
  daten.Datei("style.unique.ovl", StyleDatei(Le32(4) + "wxyz" + Le32(6) + "pixels"));
  ui.NachrichtenVerbieten();
  ASSERT_EQ(Suchen("style"), 1);
  EXPECT_EQ(Icondatei(), Le32(6) + "pixels");
}

TEST_F(StyleFall, NoImageInEitherFileShows456) {
  daten.Datei("Style.common.ovl", StyleDatei(Le32(4) + "abcd"));
  daten.Datei("Style.unique.ovl", StyleDatei(""));
  EXPECT_EQ(Suchen(), 0);
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0],
            "Fehler 456! Die fürs Icon benötigten Extradaten konnten weder in Style.common.ovl noch in "
            "Style.unqiue.ovl gefunden werden.");
}

TEST_F(StyleFall, EmptyOrOverlongEntryIsRefused) {
  // A zero length, a length of 100 with only 99 bytes, and a huge length with no data each end the
  // search with 456. The unique file's valid entry is never reached.
  for (const std::string& nachspann : {Le32(0) + "abcd", Le32(100) + std::string(99, 'x'), Le32(0xFFFFFFF0u)}) {
    testhilfe::ScriptedUi eigene;
    daten.Datei("Style.common.ovl", StyleDatei(nachspann));
    daten.Datei("Style.unique.ovl", StyleDatei(Le32(6) + "pixels"));
    EXPECT_EQ(ovl::ExtradatenSuche(eigene, 1, daten.text() + "/", "Style", temp.text()), 0);
    ASSERT_EQ(eigene.Nachrichten().size(), 1u);
    EXPECT_EQ(eigene.Nachrichten()[0].substr(0, 10), "Error 456!");
  }
}

// An icon image has 2096 or 4144 bytes, and a Style pair's record is copied unchanged: a record of up to 1 MiB is
// taken, a longer one, even when the file holds it (here a hole of a gigabyte), gets the ride's or the flat ride's
// "no image" message before anything is read or written.
TEST_F(StyleFall, RecordFarBeyondAnyIconImageIsRefusedUnread) {
  const std::string pfad = (daten.pfad() / "Style.common.ovl").string();
  // Each file is extended by the claimed length, so the data is really present, up to 1 GiB or 1
  // MiB + 1 byte.
  for (const std::uint32_t laenge : {std::uint32_t{1} << 30, (std::uint32_t{1} << 20) + 1}) {
    daten.Datei("Style.common.ovl", StyleDatei(Le32(laenge)));
    std::filesystem::resize_file(pfad, std::filesystem::file_size(pfad) + laenge);
    // The sixth argument sets the message number base, and the refusal number is base + 6.
    for (const int basis : {450, 460}) {
      SCOPED_TRACE(std::to_string(laenge) + " " + std::to_string(basis));
      const auto lauf = testhilfe::MitSpeichermessung([&] {
        testhilfe::ScriptedUi stumm;
        return long{ovl::ExtradatenSuche(stumm, 1, daten.text() + "/", "Style", temp.text(), basis)};
      });
      ASSERT_TRUE(lauf);
      EXPECT_EQ(lauf->Ergebnis, 0);
      EXPECT_LT(lauf->ZuwachsKiB, 64 * 1024);
      // No output file exists, either after the measured run or after the recorded one.
      EXPECT_FALSE(std::filesystem::exists(temp.pfad() / "_IconExtradaten.ovl"));
      testhilfe::ScriptedUi eigene;
      EXPECT_EQ(ovl::ExtradatenSuche(eigene, 1, daten.text() + "/", "Style", temp.text(), basis), 0);
      ASSERT_EQ(eigene.Nachrichten().size(), 1u);
      EXPECT_EQ(eigene.Nachrichten()[0].substr(0, 10), "Error " + std::to_string(basis + 6) + "!");
      EXPECT_FALSE(std::filesystem::exists(temp.pfad() / "_IconExtradaten.ovl"));
    }
  }
  // A record of exactly 1 MiB is accepted and copied with its prefix.
  const std::string bild(std::size_t{1} << 20, '\x5A');
  daten.Datei("Style.common.ovl", StyleDatei(Le32(std::uint32_t{1} << 20) + bild));
  ui.NachrichtenVerbieten();
  ASSERT_EQ(Suchen(), 1);
  EXPECT_EQ(Icondatei(), Le32(std::uint32_t{1} << 20) + bild);
}

TEST_F(StyleFall, MissingFiles) {
  // With no files at all, only the common file's 450 message appears.
  EXPECT_EQ(Suchen("Style", 1), 0);
  daten.Datei("Style.common.ovl", StyleDatei(Le32(4) + "abcd"));
  EXPECT_EQ(Suchen("Style", 1), 0);  // the unique file is opened only now
  ASSERT_EQ(ui.Nachrichten().size(), 2u);
  EXPECT_EQ(ui.Nachrichten()[0],
            "Error 450! Style.common.ovl file which is needed to create the icon was not found.\r\nMaybe this file is "
            "in another folder than the BahnDaten.txt file?");
  EXPECT_EQ(ui.Nachrichten()[1].substr(0, 30), "Error 453! Style.unique.ovl fi");
}

TEST_F(StyleFall, VersionBlockCountAndDamage) {
  // Version 4 gives 451.
  daten.Datei("Style.common.ovl", StyleDatei(Le32(6) + "pixels", 4));
  EXPECT_EQ(Suchen(), 0);
  testhilfe::OvlTestdatei viele;
  // A count of 51 in group 2 gives 452.
  viele.Blockanzahl = std::array<std::uint32_t, 9>{0, 0, 51, 0, 0, 0, 0, 0, 0};
  daten.Datei("Style.common.ovl", viele.Bytes());
  EXPECT_EQ(Suchen(), 0);
  // A block that claims more bytes than the file holds.
  testhilfe::OvlTestdatei kurz;
  kurz.Blockanzahl = std::array<std::uint32_t, 9>{1, 0, 0, 0, 0, 0, 0, 0, 0};
  // One block claims 5000 bytes while only 3 follow, which gives 939. The three messages appear in
  // call order.
  daten.Datei("Style.common.ovl", kurz.Bytes() + Le32(5000) + "abc");
  EXPECT_EQ(Suchen(), 0);
  ASSERT_EQ(ui.Nachrichten().size(), 3u);
  EXPECT_EQ(ui.Nachrichten()[0], "Fehler 451! Die fürs Icon benötigte Datei Style.common.ovl ist keine OVL-Version-1 Datei.");
  EXPECT_EQ(ui.Nachrichten()[1],
            "Fehler 452! Eine Blockanzahl in der fürs Icon benötigten Datei Style.common.ovl ist größer als 51.");
  EXPECT_EQ(ui.Nachrichten()[2].substr(0, 11), "Fehler 939!");
}

TEST_F(StyleFall, BlockCountOfFiftyIsAccepted) {
  testhilfe::OvlTestdatei fuenfzig;
  // Fifty blocks in one group are read through, and the tail entry after them is found.
  fuenfzig.Bloecke[4] = std::vector<std::string>(50, "xy");
  fuenfzig.Nachspann = Le32(3) + "abc";
  daten.Datei("Style.common.ovl", fuenfzig.Bytes());
  ui.NachrichtenVerbieten();
  ASSERT_EQ(Suchen(), 1);
  EXPECT_EQ(Icondatei(), Le32(3) + "abc");
}

}  // namespace
