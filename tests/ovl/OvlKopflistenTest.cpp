// The reference list and loader table of an OVL header, read through the buffer: the names a reader looks for are
// found wherever the buffer's steps fall, the look-ups are exact, and a count or entry the file cannot hold stops
// the walk at its field with only whole entries found.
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

ovl::OvlKopflistenErgebnis Lesen(const std::string& bytes, const ovl::OvlKopflistenWahl& wahl,
                                 ovl::OvlKopflisten& listen, std::uint64_t* ende = nullptr) {
  ovl::OvlLeseDatei datei;
  datei.ImSpeicherOeffnen("Liste.common.ovl", bytes);
  ovl::Pufferleser leser(datei);
  const ovl::OvlKopflistenErgebnis ergebnis = ovl::OvlKopflistenLesen(leser, wahl, listen);
  if (ende != nullptr) *ende = leser.Position();
  return ergebnis;
}

// Lists of some 200 KiB each (the buffer's steps are 64 KiB) whose entries change in length and differ in text;
// the first reference is 0 to 31 bytes long, so that in one read or another every kind of field stands across a
// step. Looked for: the first and last reference, those that hold the first byte of the steps at 64 and 128 KiB
// (the references are read, never skipped, so the steps stand there) and the loader that holds that of the step
// at 256 KiB (the first inside the table).
TEST(OvlKopflisten, NamesAreFoundAcrossTheBuffersSteps) {
  constexpr std::size_t Stufe = std::size_t{1} << 16;
  for (std::size_t verschiebung = 0; verschiebung < 32; ++verschiebung) {
    SCOPED_TRACE(verschiebung);
    std::vector<std::string> gesucht = {std::string(verschiebung, 'v')};
    std::string referenzen = String16(gesucht[0]);
    std::uint32_t referenzanzahl = 1;
    for (std::string text; referenzen.size() < 200000; ++referenzanzahl) {
      text = std::to_string(referenzanzahl) + std::string(referenzanzahl % 7, '-');
      const std::size_t anfang = 4 + referenzen.size();
      referenzen += String16(text);
      const std::size_t ende = 4 + referenzen.size();
      if ((anfang <= Stufe && ende > Stufe) || (anfang <= 2 * Stufe && ende > 2 * Stufe)) gesucht.push_back(text);
    }
    gesucht.push_back(std::to_string(referenzanzahl - 1) + std::string((referenzanzahl - 1) % 7, '-'));
    gesucht.push_back("fehlt");
    std::string loader;
    std::uint32_t loaderanzahl = 0;
    std::uint32_t ueberStufe = 0;
    for (; loader.size() < 200000; ++loaderanzahl) {
      const std::size_t anfang = 4 + referenzen.size() + 8 + loader.size();
      loader += Loader("FGDK", "Typ" + std::to_string(loaderanzahl), loaderanzahl, std::string(loaderanzahl % 5, 't'));
      if (anfang <= 4 * Stufe && 4 + referenzen.size() + 8 + loader.size() > 4 * Stufe) ueberStufe = loaderanzahl;
    }
    const std::string bytes = Le32(referenzanzahl) + referenzen + Le32(7) + Le32(loaderanzahl) + loader + "rest";
    ASSERT_EQ(gesucht.size(), 5u);
    ASSERT_GT(ueberStufe, 0u);

    const std::string typ = "Typ" + std::to_string(ueberStufe), tag(ueberStufe % 5, 't');
    ovl::OvlKopflistenWahl wahl;
    wahl.Referenzen = gesucht;
    wahl.Loader = ovl::OvlGesuchterLoader{typ, tag};
    ovl::OvlKopflisten listen;
    std::uint64_t ende = 0;
    const ovl::OvlKopflistenErgebnis ergebnis = Lesen(bytes, wahl, listen, &ende);
    ASSERT_TRUE(ergebnis.Gelesen) << ergebnis.Feld;
    EXPECT_EQ(ende, bytes.size() - 4);
    EXPECT_EQ(listen.Referenzanzahl, referenzanzahl);
    EXPECT_EQ(listen.Loaderanzahl, loaderanzahl);
    EXPECT_EQ(listen.ReferenzGefunden, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_TRUE(listen.LoaderGefunden);
  }
}

const std::string Beispiel = Le32(3) + String16("") + String16("Textures") + String16("CustomLogo") + Le32(0) +
                             Le32(2) + Loader("RCT3", "SceneryItem", 1, "sid") + Loader("FGDK", "Spline", 1, "spl");

TEST(OvlKopflisten, AReferenceIsFoundOnlyAsTheWholeExactText) {
  const std::vector<std::string> gesucht = {"Textures", "CustomLogo", "", "textures", "Texture", "Texturess",
                                            "Logo"};
  ovl::OvlKopflistenWahl wahl;
  wahl.Referenzen = gesucht;
  ovl::OvlKopflisten listen;
  ASSERT_TRUE(Lesen(Beispiel, wahl, listen).Gelesen);
  // Found, found, the empty entry, another case, a prefix of an entry, an entry a prefix of it, a suffix.
  EXPECT_EQ(listen.ReferenzGefunden, (std::vector<bool>{true, true, true, false, false, false, false}));
  EXPECT_FALSE(listen.LoaderGefunden);
}

TEST(OvlKopflisten, ALoaderIsFoundOnlyWithTypeAndTagExactInOneEntry) {
  struct Fall {
    const char* typ;
    const char* tag;
    bool gefunden;
  };
  const Fall faelle[] = {
      {"SceneryItem", "sid", true}, {"Spline", "spl", true},      {"sceneryitem", "sid", false},
      {"SceneryItem", "SID", false}, {"SceneryItem", "spl", false}, {"RCT3", "SceneryItem", false},
      {"Scenery", "sid", false},     {"SceneryItem", "si", false},  {"SceneryItems", "sid", false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::string(fall.typ) + " " + fall.tag);
    ovl::OvlKopflistenWahl wahl;
    wahl.Loader = ovl::OvlGesuchterLoader{fall.typ, fall.tag};
    ovl::OvlKopflisten listen;
    ASSERT_TRUE(Lesen(Beispiel, wahl, listen).Gelesen);
    EXPECT_EQ(listen.LoaderGefunden, fall.gefunden);
    EXPECT_TRUE(listen.ReferenzGefunden.empty());
  }
}

TEST(OvlKopflisten, NothingLookedForGivesTheCountsOnly) {
  ovl::OvlKopflisten listen;
  std::uint64_t ende = 0;
  ASSERT_TRUE(Lesen(Beispiel, ovl::OvlKopflistenWahl{}, listen, &ende).Gelesen);
  EXPECT_EQ(ende, Beispiel.size());
  EXPECT_EQ(listen.Referenzanzahl, 3u);
  EXPECT_EQ(listen.Loaderanzahl, 2u);
  EXPECT_TRUE(listen.ReferenzGefunden.empty());
  EXPECT_FALSE(listen.LoaderGefunden);
}

// Looked for in each case: the references "ab" and "xyz", the loader "Spline" "spl". An entry the file ends in is
// not found even where the bytes it holds are the name; whole entries before it are. A count refused for the bound
// alone (the rest could hold it) says so, so that a reader can tell it from a file that ends too early.
TEST(OvlKopflisten, ACountOrEntryTheFileCannotHoldStopsAtItsFieldWithWholeEntriesFound) {
  const std::string a = Loader("FGDK", "Spline", 1, "spl");
  const std::string loaderAnfang = String16("FGDK") + String16("Spline") + Le32(1);
  struct Fall {
    const char* name;
    std::string bytes;
    std::uint32_t hoechstens;
    std::uint64_t feld;
    std::vector<bool> referenzen;
    bool loader;
    bool ueberGrenze = false;
  };
  const std::vector<Fall> faelle = {
      {"reference count cut short", Le16(1), 0xFFFFFFFF, 0, {false, false}, false},
      // Four bytes after the count hold two references at most.
      {"reference count beyond the rest", Le32(3) + String16("ab"), 0xFFFFFFFF, 0, {false, false}, false},
      {"reference count beyond the bound", Le32(2) + String16("ab") + String16("xyz") + Le32(0) + Le32(0), 1, 0,
       {false, false}, false, true},
      {"reference count beyond the bound and the rest", Le32(3) + String16("ab"), 1, 0, {false, false}, false},
      {"reference longer than the rest", Le32(2) + String16("ab") + Le16(9) + "xyz", 0xFFFFFFFF, 8, {true, false},
       false},
      {"reference cut behind its name", Le32(2) + String16("xyz") + Le16(3) + "ab", 0xFFFFFFFF, 9, {false, true},
       false},
      {"reserved word cut short", Le32(1) + String16("ab") + Le16(0), 0xFFFFFFFF, 8, {true, false}, false},
      {"loader count beyond the rest", Le32(0) + Le32(0) + Le32(1) + std::string(9, '\0'), 0xFFFFFFFF, 8,
       {false, false}, false},
      {"loader count beyond the bound", Le32(0) + Le32(0) + Le32(2) + a + a, 1, 8, {false, false}, false, true},
      {"loader cut behind its tag", Le32(0) + Le32(0) + Le32(1) + loaderAnfang + Le16(5) + "spl", 0xFFFFFFFF, 12,
       {false, false}, false},
      {"loader cut after a whole one", Le32(0) + Le32(0) + Le32(2) + a + loaderAnfang + Le16(5) + "ab", 0xFFFFFFFF,
       12 + a.size(), {false, false}, true},
  };
  const std::vector<std::string> gesucht = {"ab", "xyz"};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ovl::OvlKopflistenWahl wahl;
    wahl.Referenzen = gesucht;
    wahl.Loader = ovl::OvlGesuchterLoader{"Spline", "spl"};
    wahl.Hoechstens = fall.hoechstens;
    ovl::OvlKopflisten listen;
    const ovl::OvlKopflistenErgebnis ergebnis = Lesen(fall.bytes, wahl, listen);
    EXPECT_FALSE(ergebnis.Gelesen);
    EXPECT_EQ(ergebnis.Feld, fall.feld);
    EXPECT_EQ(listen.ReferenzGefunden, fall.referenzen);
    EXPECT_EQ(listen.LoaderGefunden, fall.loader);
    EXPECT_EQ(ergebnis.UeberGrenze, fall.ueberGrenze);
  }
}

}  // namespace
