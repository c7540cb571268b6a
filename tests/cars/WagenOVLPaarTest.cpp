// The car pair as the assembly writes it: header, loader table, block counts, references, relocations listed
// by slot, the trailer; the working files removed and the shared texture pairs copied beside the pair.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WagenOVLTesthilfe.h"
#include "WagenTesthilfe.h"
#include "support/OvlTestpaar.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::Le16;
using testhilfe::Le32;
using testhilfe::String16;
using wagentest::Paarbau;

// The loader table bytes from the documented table (187 bytes).
std::string Loadertabelle() {
  const char* const eintraege[][3] = {{"RCT3", "BoneAnim", "ban"},    {"RCT3", "BoneShape", "bsh"},
                                      {"FGDK", "FlexiTexture", "ftx"}, {"FGDK", "RideCar", "ric"},
                                      {"FGDK", "RideTrain", "rit"},    {"FGDK", "Spline", "spl"},
                                      {"RCT3", "SceneryItemVisual", "svd"}};
  std::string bytes;
  for (const auto& e : eintraege) bytes += String16(e[0]) + String16(e[1]) + Le32(1) + String16(e[2]);
  return bytes;
}

std::uint32_t U32(const std::string& s, std::size_t a) {
  return static_cast<unsigned char>(s[a]) | static_cast<unsigned char>(s[a + 1]) << 8 |
         static_cast<unsigned char>(s[a + 2]) << 16 | static_cast<std::uint32_t>(static_cast<unsigned char>(s[a + 3])) << 24;
}

TEST(WagenPaar, HeadersWithoutSharedTextures) {
  Paarbau bau;
  ASSERT_TRUE(bau.Bauen(wagentest::Standardwerte("QBV_Holzwagen")));
  const std::string& c = bau.paar.common;
  const std::string& u = bau.paar.unique;
  ASSERT_EQ(Loadertabelle().size(), 187u);
  const std::string kopf = "FGRK" + Le32(0) + Le32(1);
  EXPECT_EQ(c.substr(0, 24 + 187), kopf + Le32(0) + Le32(0) + Le32(7) + Loadertabelle());
  EXPECT_EQ(u.substr(0, 24 + 187), c.substr(0, 24 + 187));
  // Block counts at 211: the string table alone in file type 0, two directory blocks, one data block (the
  // empty block the models would start in).
  std::string zaehler;
  for (std::uint32_t z : {1u, 0u, 2u, 0u, 1u, 0u, 0u, 0u, 0u}) zaehler += Le32(z);
  EXPECT_EQ(c.substr(211, 36), zaehler);
  EXPECT_EQ(U32(c, 247), bau.paar.cmap.Block(0, 1).Groesse);
  EXPECT_EQ(c.substr(251, 14), "QBV_HolzwagenF") << "the string table's first string is the first structure name";
  zaehler.clear();
  for (std::uint32_t z : {0u, 0u, 5u, 0u, 0u, 0u, 0u, 0u, 0u}) zaehler += Le32(z);
  EXPECT_EQ(u.substr(211, 36), zaehler);
  EXPECT_EQ(U32(u, 247), 24u) << "the unique name directory: two entries";
  // No references: the common file has no tail, the unique file ends with the trailer.
  EXPECT_TRUE(bau.paar.extradaten.empty());
  EXPECT_EQ(bau.paar.trailer, std::string("\x00\x00", 2) + Le16(100) + std::string(16, '\0'));
}

TEST(WagenPaar, SharedTextureReferencesFromAnySlot) {
  for (int slot : {1, 6}) {
    Paarbau bau;
    bau.texturReferenz[slot] = 1;
    ASSERT_TRUE(bau.Bauen(wagentest::Standardwerte("QBV_T")));
    const std::string& u = bau.paar.unique;
    EXPECT_EQ(u.substr(12, 4 + 2 + 7 + 2 + 8 + 2 + 10),
              Le32(3) + String16("Texture") + String16("Textures") + String16("CustomLogo"));
    EXPECT_EQ(u.substr(47, 8), Le32(0) + Le32(7));
    EXPECT_EQ(U32(u, 278), 24u) << "the first block starts at 278 with the three references";
    EXPECT_EQ(U32(bau.paar.common, 12), 0u) << "the common file has no references";
  }
}

TEST(WagenPaar, TrailerFollowsLanguageAndAddOns) {
  for (int englisch : {0, 1})
    for (int addOns : {0, 1}) {
      Paarbau bau;
      bau.opt.SpracheEnglisch = englisch;
      bau.opt.AddOns = addOns;
      ASSERT_TRUE(bau.Bauen(wagentest::Standardwerte("QBV_T")));
      EXPECT_EQ(bau.paar.trailer, std::string(1, static_cast<char>(englisch)) +
                                      std::string(1, static_cast<char>(addOns)) + Le16(100) + std::string(16, '\0'));
    }
}

TEST(WagenPaar, RelocationsListedBySlotInTheOrderMade) {
  Paarbau bau;
  ASSERT_TRUE(bau.Bauen(wagentest::Standardwerte("QBV_Holzwagen")));
  const auto& p = bau.paar;
  EXPECT_TRUE(p.relocCommon.empty());
  const std::uint32_t n = p.umap.Block(2, 1).Start, d = p.umap.Block(2, 2).Start, s = p.umap.Block(2, 3).Start,
                      r = p.umap.Block(2, 4).Start;
  EXPECT_EQ(n, p.commonGroesse);
  // Made in the order: car name entry, car directory entry, car record, car Symbol, then the same for the
  // train; listed slot by slot (names, directory, Symbols, data).
  const std::vector<std::uint32_t> erwartet = {n,      n + 4,  n + 12, n + 16, d + 4,  d + 12, d + 24,
                                               d + 32, s,      s + 4,  s + 8,  s + 12, s + 16, s + 20,
                                               r,      r + 4,  r + 240, r + 244};
  EXPECT_EQ(p.relocUnique, erwartet);
}

TEST(WagenPaar, WorkingFilesGoAndSharedTexturePairsAreCopied) {
  Paarbau bau;
  const cars::WagenDaten w = wagentest::Standardwerte("QBV_K");
  const fs::path daten = bau.temp.pfad();
  bau.temp.Datei("Textures.common.ovl", "neu-c");
  bau.temp.Datei("Textures.unique.ovl", "neu-u");
  bau.temp.Datei("CustomLogo.unique.ovl", "logo-u");
  bau.temp.Datei("QBV_K/Textures.common.ovl", "alt");
  bau.temp.Datei("Temp/_TempOVLHelp.ovl", "hilfe");
  ASSERT_TRUE(bau.Bauen(w));
  EXPECT_FALSE(fs::exists(daten / "Temp"));
  EXPECT_EQ(testhilfe::DateiLesenBinaer(daten / "QBV_K/Textures.common.ovl"), "neu-c");
  EXPECT_EQ(testhilfe::DateiLesenBinaer(daten / "QBV_K/Textures.unique.ovl"), "neu-u");
  EXPECT_EQ(testhilfe::DateiLesenBinaer(daten / "QBV_K/CustomLogo.unique.ovl"), "logo-u");
  for (const char* fehlt : {"Texture.common.ovl", "Texture.unique.ovl", "CustomLogo.common.ovl"})
    EXPECT_FALSE(fs::exists(daten / "QBV_K" / fehlt)) << fehlt;
  EXPECT_EQ(U32(bau.paar.unique, 12), 0u) << "copies are made whether or not the pair refers to them";
}

TEST(WagenPaar, TempFolderWithOtherFilesStays) {
  Paarbau bau;
  bau.temp.Datei("Temp/_IconExtradaten.ovl", "icon");
  ASSERT_TRUE(bau.Bauen(wagentest::Standardwerte("QBV_K")));
  EXPECT_TRUE(fs::exists(bau.temp.pfad() / "Temp/_IconExtradaten.ovl"));
  for (int k = 1; k <= 9; ++k)
    EXPECT_FALSE(fs::exists(bau.temp.pfad() / "Temp" / ("_TempOVLFile" + std::to_string(k) + ".ovl"))) << k;
}

}  // namespace
