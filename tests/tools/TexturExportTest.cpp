// Texture export of the model recovery: bitmap bytes typed from the bitmap format, file names per frame count,
// alpha planes, and frames that lie outside the pair.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "ovl/OvlGrenzen.h"
#include "support/OvlTestpaar.h"
#include "support/RecoverTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "tools/RecoverModel.h"
#include "tools/TexturExport.h"
#include "tools/Tools.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::Hex;
using testhilfe::RecoverTestpaar;

std::string Palette(char saat) {
  std::string p;
  for (int i = 0; i < 1024; ++i) p.push_back(static_cast<char>(saat + i * 7));
  return p;
}

TEST(TexturBitmap, HeaderOfATwoByTwoFrame) {
  const std::string palette = Palette(3);
  const std::string bmp = tools::TexturBitmap(2, palette, std::string("\x01\x02\x03\x04", 4));
  const std::string kopf = Hex(
      "42 4D | 3E 04 00 00 | 00 00 00 00 | 36 04 00 00 | 28 00 00 00 | 02 00 00 00 | 02 00 00 00 | 01 00 | 08 00 |"
      "00 00 00 00 | 08 00 00 00 | 00 00 00 00 | 00 00 00 00 | 00 01 00 00 | 00 00 00 00");
  EXPECT_EQ(testhilfe::AlsHex(bmp.substr(0, 54)), testhilfe::AlsHex(kopf));
  EXPECT_EQ(bmp.substr(54, 1024), palette);
  // Each row of two pixels is filled up to four bytes.
  EXPECT_EQ(testhilfe::AlsHex(bmp.substr(1078)), testhilfe::AlsHex(Hex("01 02 00 00 03 04 00 00")));
  EXPECT_EQ(bmp.size(), 1086u);
}

TEST(TexturBitmap, GreyRamp) {
  const std::string grau = tools::GrauPalette();
  ASSERT_EQ(grau.size(), 1024u);
  EXPECT_EQ(grau.substr(0, 8), Hex("00 00 00 00 01 01 01 00"));
  EXPECT_EQ(grau.substr(1020), Hex("FF FF FF 00"));
}

// A texture `name` with frames of side `seite`; `alpha` per frame whether it has an alpha plane.
void Textur(RecoverTestpaar& paar, const std::string& name, std::uint32_t seite, const std::vector<bool>& alpha,
            char saat = 1, bool imCommon = false) {
  const std::uint32_t t = paar.Platz(36);
  const auto anzahl = static_cast<std::uint32_t>(alpha.size());
  const std::uint32_t frames = paar.Platz(28 * anzahl);
  paar.U32(t + 28, anzahl);
  paar.U32(t + 32, frames);
  for (std::uint32_t e = 0; e < anzahl; ++e) {
    const std::uint32_t f = frames + 28 * e;
    const std::uint32_t palette = paar.Platz(1024), pixel = paar.Platz(seite * seite);
    paar.Bytes(palette, Palette(static_cast<char>(saat + e)));
    paar.Bytes(pixel, std::string(seite * seite, static_cast<char>(saat + 10 + e)));
    paar.U32(f + 4, seite);
    paar.U32(f + 16, palette);
    paar.U32(f + 20, pixel);
    if (alpha[e]) {
      const std::uint32_t ebene = paar.Platz(seite * seite);
      paar.Bytes(ebene, std::string(seite * seite, static_cast<char>(0x80 + e)));
      paar.U32(f + 24, ebene);
    }
  }
  paar.Name(name + ":ftx", t, imCommon);
}

class TexturExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form1.Optionen().StartVerzeichnis = dir.text();
    form1.Optionen().TempOrdner = dir.text() + "/Temp";
  }
  // `loch`: the common file's last block a hole of that many bytes (RecoverTestpaar::LochAdresse).
  void Wiederherstellen(const RecoverTestpaar& paar, const std::vector<std::string>& meldungen,
                        std::uint32_t loch = 0) {
    paar.Schreiben(dir.text() + "/Pack", loch);
    ui.ErwarteDatei(dir.text() + "/Pack.common.ovl");
    tools::RecoverModelButtonClick(form5, form1);
    EXPECT_EQ(ui.Nachrichten(), meldungen);
  }
  std::vector<std::string> Dateien() {
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(dir.pfad() / "Pack")) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }
  std::string Lesen(const std::string& name) { return testhilfe::DateiLesenBinaer(dir.pfad() / "Pack" / name); }

  testhilfe::TempVerzeichnis dir;
  testhilfe::OrdnerWechsel wechsel{dir.pfad()};
  testhilfe::ScriptedUi ui;
  shell::TForm1 form1{ui};
  tools::TForm5 form5{form1};
};

const std::string Fertig = "Recovery of MODXML data and/or textures finished.";

TEST_F(TexturExportTest, OneFrameWithAlphaAndThreeFramesNumbered) {
  RecoverTestpaar paar(65536);
  Textur(paar, "Wood", 64, {true}, 1);
  Textur(paar, "Rail", 2, {false, true, false}, 40);
  Textur(paar, "None", 4, {}, 60);
  Wiederherstellen(paar, {Fertig});
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"Rail[1].bmp", "Rail[2]-Alpha.bmp", "Rail[2].bmp", "Rail[3].bmp",
                                                 "Wood-Alpha.bmp", "Wood.bmp"}));
  const std::string wood = Lesen("Wood.bmp");
  ASSERT_EQ(wood.size(), 5174u);  // 64 is a multiple of 4: no filling
  EXPECT_EQ(wood, tools::TexturBitmap(64, Palette(1), std::string(4096, 11)));
  EXPECT_EQ(Lesen("Wood-Alpha.bmp"), tools::TexturBitmap(64, tools::GrauPalette(), std::string(4096, '\x80')));
  EXPECT_EQ(Lesen("Rail[2].bmp"), tools::TexturBitmap(2, Palette(41), std::string(4, 51)));
  EXPECT_EQ(Lesen("Rail[2]-Alpha.bmp"), tools::TexturBitmap(2, tools::GrauPalette(), std::string(4, '\x81')));
  EXPECT_EQ(Lesen("Rail[3].bmp"), tools::TexturBitmap(2, Palette(42), std::string(4, 52)));
}

TEST_F(TexturExportTest, SameNameTwiceLeavesTheLaterOne) {
  RecoverTestpaar paar(65536);
  Textur(paar, "Twin", 2, {false}, 1);
  Textur(paar, "Twin", 2, {false}, 20);
  Wiederherstellen(paar, {Fertig});
  EXPECT_EQ(Lesen("Twin.bmp"), tools::TexturBitmap(2, Palette(20), std::string(4, 30)));
}

TEST_F(TexturExportTest, TexturesOfTheUniqueFileComeAfterThoseOfTheCommonFile) {
  RecoverTestpaar paar(65536);
  Textur(paar, "Twin", 2, {false}, 1);
  Textur(paar, "Twin", 2, {false}, 20, true);
  Wiederherstellen(paar, {Fertig});
  EXPECT_EQ(Lesen("Twin.bmp"), tools::TexturBitmap(2, Palette(1), std::string(4, 11)));
}

TEST_F(TexturExportTest, FramesOutsideThePairGiveNoBitmapAndUnsafeNamesAreSkipped) {
  // Frame 1 of "Huge" claims 100000 x 100000 pixels; its alpha plane stays 2 x 2 inside the pair but is read with
  // the same side, so neither bitmap can be made. Frame 2 points its pixels outside the pair.
  RecoverTestpaar zweites(65536);
  const std::uint32_t t = zweites.Platz(36), frames = zweites.Platz(56), palette = zweites.Platz(1024);
  zweites.U32(t + 28, 2);
  zweites.U32(t + 32, frames);
  zweites.U32(frames + 4, 100000);
  zweites.U32(frames + 16, palette);
  zweites.U32(frames + 20, palette);
  zweites.U32(frames + 24, palette);
  zweites.U32(frames + 28 + 4, 2);
  zweites.U32(frames + 28 + 16, palette);
  zweites.U32(frames + 28 + 20, 0xFFFFFFFE);
  zweites.Name("Huge:ftx", t);
  Textur(zweites, "..\\Out", 2, {false}, 1);
  Textur(zweites, "Good", 2, {false}, 1);
  Wiederherstellen(zweites,
                   {"Info: Skipped texture '..\\Out:ftx'. Its name cannot name a file in the output folder.", Fertig});
  EXPECT_EQ(Dateien(), std::vector<std::string>{"Good.bmp"});
  EXPECT_FALSE(fs::exists(dir.pfad() / "Out.bmp"));
}

// The bitmap as a reader of the format sees it: the header fields, then each pixel found through the row length
// the format demands (the width rounded up to four bytes), rows stored bottom first.
struct GelesenesBitmap {
  std::uint32_t dateigroesse = 0, pixelanfang = 0, infogroesse = 0, bildgroesse = 0, farben = 0;
  std::int32_t breite = 0, hoehe = 0;
  std::uint16_t ebenen = 0, bits = 0;
  std::uint32_t kompression = 1;
  std::string bytes;

  static std::uint32_t U32(const std::string& b, std::size_t p) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[p])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[p + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[p + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[p + 3])) << 24;
  }
  explicit GelesenesBitmap(std::string b) : bytes(std::move(b)) {
    if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0) return;
    dateigroesse = U32(bytes, 2);
    pixelanfang = U32(bytes, 10);
    infogroesse = U32(bytes, 14);
    breite = static_cast<std::int32_t>(U32(bytes, 18));
    hoehe = static_cast<std::int32_t>(U32(bytes, 22));
    ebenen = static_cast<std::uint16_t>(U32(bytes, 26) & 0xFFFF);
    bits = static_cast<std::uint16_t>(U32(bytes, 26) >> 16);
    kompression = U32(bytes, 30);
    bildgroesse = U32(bytes, 34);
    farben = U32(bytes, 46);
  }
  std::uint32_t Zeilenlaenge() const { return (static_cast<std::uint32_t>(breite) * bits / 8 + 3) / 4 * 4; }
  // Palette index of the pixel in column x of stored row y.
  unsigned char Pixel(std::uint32_t x, std::uint32_t y) const {
    return static_cast<unsigned char>(bytes.at(pixelanfang + y * Zeilenlaenge() + x));
  }
};

TEST_F(TexturExportTest, RowsArePaddedToFourBytesAndTheSizeFieldsMatchTheFile) {
  // Frames of side 3 and 5 whose pixels all differ, so a row read at the wrong place shows.
  RecoverTestpaar paar(65536);
  for (const std::uint32_t seite : {3u, 5u}) {
    const std::uint32_t t = paar.Platz(36), frame = paar.Platz(28), palette = paar.Platz(1024);
    const std::uint32_t pixel = paar.Platz(seite * seite), alpha = paar.Platz(seite * seite);
    std::string bildpunkte, alphawerte;
    for (std::uint32_t i = 0; i < seite * seite; ++i) {
      bildpunkte.push_back(static_cast<char>(i + 1));
      alphawerte.push_back(static_cast<char>(200 + i));
    }
    paar.U32(t + 28, 1);
    paar.U32(t + 32, frame);
    paar.U32(frame + 4, seite);
    paar.U32(frame + 16, palette);
    paar.U32(frame + 20, pixel);
    paar.U32(frame + 24, alpha);
    paar.Bytes(palette, Palette(static_cast<char>(seite)));
    paar.Bytes(pixel, bildpunkte);
    paar.Bytes(alpha, alphawerte);
    paar.Name("Side" + std::to_string(seite) + ":ftx", t);
  }
  Wiederherstellen(paar, {Fertig});

  struct Fall {
    const char* datei;
    std::uint32_t seite, laenge;
    unsigned char erstes;  // the value of stored pixel 0; the others count up from it
  };
  for (const Fall& f : {Fall{"Side3.bmp", 3, 1078 + 3 * 4, 1}, Fall{"Side3-Alpha.bmp", 3, 1078 + 3 * 4, 200},
                        Fall{"Side5.bmp", 5, 1078 + 5 * 8, 1}, Fall{"Side5-Alpha.bmp", 5, 1078 + 5 * 8, 200}}) {
    SCOPED_TRACE(f.datei);
    const GelesenesBitmap bmp(Lesen(f.datei));
    ASSERT_EQ(bmp.bytes.size(), f.laenge);
    EXPECT_EQ(bmp.dateigroesse, f.laenge);
    EXPECT_EQ(bmp.pixelanfang, 1078u);
    EXPECT_EQ(bmp.infogroesse, 40u);
    EXPECT_EQ(bmp.breite, static_cast<std::int32_t>(f.seite));
    EXPECT_EQ(bmp.hoehe, static_cast<std::int32_t>(f.seite));
    EXPECT_EQ(bmp.ebenen, 1u);
    EXPECT_EQ(bmp.bits, 8u);
    EXPECT_EQ(bmp.kompression, 0u);
    EXPECT_EQ(bmp.farben, 256u);
    EXPECT_EQ(bmp.bildgroesse, bmp.Zeilenlaenge() * f.seite);
    EXPECT_EQ(bmp.pixelanfang + bmp.bildgroesse, bmp.dateigroesse);
    for (std::uint32_t y = 0; y < f.seite; ++y) {
      for (std::uint32_t x = 0; x < f.seite; ++x)
        EXPECT_EQ(bmp.Pixel(x, y), static_cast<unsigned char>(f.erstes + y * f.seite + x)) << x << "," << y;
      for (std::uint32_t x = f.seite; x < bmp.Zeilenlaenge(); ++x) EXPECT_EQ(bmp.Pixel(x, y), 0) << "fill";
    }
  }
  EXPECT_EQ(Lesen("Side3.bmp").substr(54, 1024), Palette(3));
  EXPECT_EQ(Lesen("Side5-Alpha.bmp").substr(54, 1024), tools::GrauPalette());
}

// A frame's side within its row gives a bitmap, one pixel past it none, though its palette and plane lie inside the
// pair. Both frames name one plane in the hole behind the common file's blocks: a frame that gives no bitmap takes
// none of the pair's bytes, so the pair is not damaged.
TEST_F(TexturExportTest, AFrameWhoseSidePassesItsRowGivesNoBitmap) {
  constexpr std::uint32_t Rand = ovl::OvlFrameSeiteHoechstens, Darueber = Rand + 1;
  RecoverTestpaar paar;
  const std::uint32_t loch = paar.LochAdresse();
  for (const auto& [name, seite, ebene] :
       {std::tuple{"Edge", Rand, loch}, std::tuple{"Past", Darueber, loch}}) {
    const std::uint32_t t = paar.Platz(36), frame = paar.Platz(28), palette = paar.Platz(1024);
    paar.U32(t + 28, 1);
    paar.U32(t + 32, frame);
    paar.U32(frame + 4, seite);
    paar.U32(frame + 16, palette);
    paar.U32(frame + 20, ebene);
    paar.Bytes(palette, Palette(1));
    paar.Name(std::string(name) + ":ftx", t);
  }
  Wiederherstellen(paar, {Fertig}, Darueber * Darueber);
  EXPECT_EQ(Dateien(), std::vector<std::string>{"Edge.bmp"});
  EXPECT_EQ(fs::file_size(dir.pfad() / "Pack" / "Edge.bmp"), 1078u + Rand * Rand);
}

TEST_F(TexturExportTest, ANameTooLongForAFileIsSkippedWithANote) {
  // 246 characters fit as "X.bmp" but not as the alpha bitmap's name (256 bytes); 240 fit both ways.
  RecoverTestpaar paar(65536);
  const std::string lang(246, 'L'), passend(240, 'P');
  Textur(paar, lang, 2, {true}, 1);
  Textur(paar, passend, 2, {true}, 1);
  Textur(paar, "Good", 2, {false}, 1);
  Wiederherstellen(paar, {"Info: Skipped texture '" + lang + ":ftx'. Its name is too long for a file name.", Fertig});
  EXPECT_EQ(Dateien(), (std::vector<std::string>{"Good.bmp", passend + "-Alpha.bmp", passend + ".bmp"}));
}

}  // namespace

namespace {

// Bitmaps that cannot be written (old read-only files of their names) are each reported, but only the first few:
// a texture of many frames into a folder that takes none would otherwise show a box per frame.
TEST_F(TexturExportTest, BitmapsThatCannotBeWrittenAreToldForAFew) {
  RecoverTestpaar paar(65536);
  Textur(paar, "Many", 2, std::vector<bool>(8, false));
  fs::create_directories(dir.pfad() / "Pack");
  std::vector<std::string> erwartet;
  for (int i = 1; i <= 8; ++i) {
    const std::string name = "Many[" + std::to_string(i) + "].bmp";
    testhilfe::DateiSchreibenBinaer(dir.pfad() / "Pack" / name, "old");
    fs::permissions(dir.pfad() / "Pack" / name, fs::perms::owner_read);
    if (i <= 5) erwartet.push_back("Info: Cannot write file '" + dir.text() + "/Pack\\" + name + "'.");
  }
  erwartet.push_back("Info: 3 more messages of this kind not shown:\r\nInfo: Cannot write file '...'.");
  erwartet.push_back(Fertig);
  Wiederherstellen(paar, erwartet);
  EXPECT_EQ(Lesen("Many[8].bmp"), "old");
}

}  // namespace
