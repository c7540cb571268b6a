// The reference list and loader table of an OVL header, read through the buffer: kept lists are the file's bytes
// wherever the buffer's steps fall, the look-ups are exact, and a count or entry the file cannot hold stops the
// walk at its field with only whole entries kept.
#include "ovl/OvlKopflisten.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ovl/OvlLeser.h"
#include "ovl/Pufferleser.h"
#include "support/OvlTestpaar.h"

namespace {

using testhilfe::Le16;
using testhilfe::Le32;
using testhilfe::String16;

std::string Loader(const std::string& art, const std::string& typ, std::uint32_t wert, const std::string& tag) {
  return String16(art) + String16(typ) + Le32(wert) + String16(tag);
}

ovl::OvlKopflistenWahl Behalten(std::uint32_t hoechstens = 0xFFFFFFFF) {
  ovl::OvlKopflistenWahl wahl;
  wahl.ReferenzenBehalten = true;
  wahl.LoaderBehalten = true;
  wahl.Hoechstens = hoechstens;
  return wahl;
}

ovl::OvlKopflistenErgebnis Lesen(const std::string& bytes, const ovl::OvlKopflistenWahl& wahl,
                                 ovl::OvlKopflisten& listen, std::uint64_t* ende = nullptr) {
  ovl::OvlLeseDatei datei;
  datei.ImSpeicherOeffnen("Liste.common.ovl", bytes);
  ovl::Pufferleser leser(datei);
  const ovl::OvlKopflistenErgebnis ergebnis = ovl::OvlKopflistenLesen(leser, wahl, listen);
  if (ende != nullptr) *ende = leser.Position();
  return ergebnis;
}

// Lists of some 200 KiB each (the buffer's steps are 64 KiB) whose entries change in length; the first reference
// is 0 to 31 bytes long, so that in one read or another every kind of field stands across a step.
TEST(OvlKopflisten, KeptListsAreTheFilesBytesAcrossTheBuffersSteps) {
  for (std::size_t verschiebung = 0; verschiebung < 32; ++verschiebung) {
    SCOPED_TRACE(verschiebung);
    std::string referenzen = String16(std::string(verschiebung, 'v'));
    std::uint32_t referenzanzahl = 1;
    for (; referenzen.size() < 200000; ++referenzanzahl)
      referenzen += String16(std::string(referenzanzahl % 13, static_cast<char>('a' + referenzanzahl % 26)));
    std::string loader;
    std::uint32_t loaderanzahl = 0;
    for (; loader.size() < 200000; ++loaderanzahl)
      loader += Loader("FGDK", "Typ" + std::to_string(loaderanzahl), loaderanzahl, std::string(loaderanzahl % 5, 't'));
    const std::string bytes = Le32(referenzanzahl) + referenzen + Le32(7) + Le32(loaderanzahl) + loader + "rest";

    ovl::OvlKopflisten listen;
    std::uint64_t ende = 0;
    const ovl::OvlKopflistenErgebnis ergebnis = Lesen(bytes, Behalten(), listen, &ende);
    ASSERT_TRUE(ergebnis.Gelesen) << ergebnis.Feld;
    EXPECT_EQ(ende, bytes.size() - 4);
    EXPECT_EQ(listen.Referenzanzahl, referenzanzahl);
    EXPECT_EQ(listen.Loaderanzahl, loaderanzahl);
    EXPECT_EQ(listen.Referenzen, referenzen);
    EXPECT_EQ(listen.Loader, loader);
    const std::uint32_t letzter = loaderanzahl - 1;
    EXPECT_TRUE(listen.HatLoader("Typ" + std::to_string(letzter), std::string(letzter % 5, 't')));
    EXPECT_TRUE(listen.HatReferenz(std::string(verschiebung, 'v')));
  }
}

TEST(OvlKopflisten, LookUpsAreExactAndTakeTypeAndTagFromOneLoader) {
  const std::string bytes = Le32(3) + String16("") + String16("Textures") + String16("CustomLogo") + Le32(0) +
                            Le32(2) + Loader("RCT3", "SceneryItem", 1, "sid") + Loader("FGDK", "Spline", 1, "spl");
  ovl::OvlKopflisten listen;
  ASSERT_TRUE(Lesen(bytes, Behalten(), listen).Gelesen);
  EXPECT_TRUE(listen.HatReferenz("Textures"));
  EXPECT_TRUE(listen.HatReferenz("CustomLogo"));
  EXPECT_TRUE(listen.HatReferenz(""));
  EXPECT_FALSE(listen.HatReferenz("textures"));
  EXPECT_FALSE(listen.HatReferenz("Texture"));
  EXPECT_TRUE(listen.HatLoader("SceneryItem", "sid"));
  EXPECT_TRUE(listen.HatLoader("Spline", "spl"));
  EXPECT_FALSE(listen.HatLoader("sceneryitem", "sid"));
  EXPECT_FALSE(listen.HatLoader("SceneryItem", "SID"));
  EXPECT_FALSE(listen.HatLoader("SceneryItem", "spl"));
  EXPECT_FALSE(listen.HatLoader("RCT3", "SceneryItem"));

  // Lists not asked for are passed over: only their counts are known.
  ASSERT_TRUE(Lesen(bytes, ovl::OvlKopflistenWahl{}, listen).Gelesen);
  EXPECT_EQ(listen.Referenzanzahl, 3u);
  EXPECT_EQ(listen.Loaderanzahl, 2u);
  EXPECT_TRUE(listen.Referenzen.empty());
  EXPECT_TRUE(listen.Loader.empty());
  EXPECT_FALSE(listen.HatLoader("SceneryItem", "sid"));
}

TEST(OvlKopflisten, ACountOrEntryTheFileCannotHoldStopsAtItsFieldWithWholeEntriesKept) {
  const std::string a = Loader("FGDK", "Spline", 1, "spl");
  struct Fall {
    const char* name;
    std::string bytes;
    std::uint32_t hoechstens;
    std::uint64_t feld;
    std::string referenzen;
    std::string loader;
  };
  const std::vector<Fall> faelle = {
      {"reference count cut short", Le16(1), 0xFFFFFFFF, 0, "", ""},
      // Four bytes after the count hold two references at most.
      {"reference count beyond the rest", Le32(3) + String16("ab"), 0xFFFFFFFF, 0, "", ""},
      {"reference count beyond the bound", Le32(2) + String16("a") + String16("b") + Le32(0) + Le32(0), 1, 0, "", ""},
      {"reference longer than the rest", Le32(2) + String16("ab") + Le16(9) + "xyz", 0xFFFFFFFF, 8,
       String16("ab"), ""},
      {"reserved word cut short", Le32(1) + String16("ab") + Le16(0), 0xFFFFFFFF, 8, String16("ab"), ""},
      {"loader count beyond the rest", Le32(0) + Le32(0) + Le32(1) + std::string(9, '\0'), 0xFFFFFFFF, 8, "", ""},
      {"loader count beyond the bound", Le32(0) + Le32(0) + Le32(2) + a + a, 1, 8, "", ""},
      {"loader cut in its tag",
       Le32(0) + Le32(0) + Le32(2) + a + String16("FGDK") + String16("Typ") + Le32(1) + Le16(5) + "ab", 0xFFFFFFFF,
       12 + a.size(), "", a},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ovl::OvlKopflisten listen;
    const ovl::OvlKopflistenErgebnis ergebnis = Lesen(fall.bytes, Behalten(fall.hoechstens), listen);
    EXPECT_FALSE(ergebnis.Gelesen);
    EXPECT_EQ(ergebnis.Feld, fall.feld);
    EXPECT_EQ(listen.Referenzen, fall.referenzen);
    EXPECT_EQ(listen.Loader, fall.loader);
  }
}

}  // namespace
