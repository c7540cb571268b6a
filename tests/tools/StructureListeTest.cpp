// The Structure.dat scenery lister: scan, sorts, list text and the button's messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/Codec.h"
#include "platform/Dateien.h"
#include "support/OvlTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/Speichermessung.h"
#include "support/TempVerzeichnis.h"
#include "tools/StructureListe.h"
#include "tools/Tools.h"

namespace {

using testhilfe::Le32;

// Structure.dat bytes: the seven header words, then the body.
std::string Kopf() {
  return Le32(0) + Le32(0) + testhilfe::Hex("2A DA 1E F1") + Le32(64) + Le32(2) + Le32(0) + Le32(2);
}

// A string record: word L, the marker EF EF EF EF, then the text as UTF-16LE; L = 4 + 2 * characters unless
// given.
std::string Record(const std::string& text, std::optional<std::uint32_t> laenge = std::nullopt) {
  std::string b = Le32(laenge ? *laenge : static_cast<std::uint32_t>(4 + 2 * text.size())) + testhilfe::Hex("EF EF EF EF");
  for (char c : text) b += std::string(1, c) + '\0';
  return b;
}

// A scenery object reference: the path record (path + "\Style") directly followed by the name record.
std::string Objekt(const std::string& pfad, const std::string& name) { return Record(pfad + "\\Style") + Record(name); }

class StructureListeTest : public ::testing::Test {
 protected:
  testhilfe::TempVerzeichnis tmp;
  // A chosen file moves the current folder to its folder; it is restored when the test ends.
  testhilfe::OrdnerWechsel wechsel{tmp.pfad()};
  testhilfe::ScriptedUi ui;
  shell::TForm1 form1{ui, [](shell::TForm1& f) { f.Daten.Optionen.StartVerzeichnis = "C:\\Start"; }};
  tools::TForm5 form5{form1};

  std::string Datei(const std::string& name, const std::string& bytes) {
    return testhilfe::DateiSchreibenBinaer(tmp.pfad() / name, bytes).string();
  }
  std::vector<tools::SceneryObjekt> Lesen(const std::string& bytes, bool* mehr = nullptr) {
    std::vector<tools::SceneryObjekt> objekte;
    bool mehrAlsMax = false;
    EXPECT_EQ(tools::StructureDatLesen(Datei("s.dat", bytes), objekte, mehrAlsMax), tools::StructureLesen::Ok);
    if (mehr) *mehr = mehrAlsMax;
    return objekte;
  }
  // Runs the button on a file and gives the list file's text (nullopt when none was written).
  std::optional<std::string> Button(const std::string& name, const std::string& bytes) {
    const std::string pfad = Datei(name, bytes);
    ui.ErwarteDatei(pfad);
    form5.ListStructureButton.Click();
    return plattform::DateiLesen(tools::SceneryListePfad(pfad));
  }
};

TEST_F(StructureListeTest, TheDocumentedExampleListByteForByte) {
  // Objects in file order: a custom set with two objects (found in reverse order) and a game set.
  const std::string bytes = Kopf() + Objekt("Style\\Custom\\Fences", "FenceB") + std::string(3, '\0') +
                            Objekt("Style\\Themed\\Adventure", "Totem") + "x" + Objekt("Style\\Custom\\Fences", "FenceA");
  const std::optional<std::string> liste = Button("Structure.dat", bytes);
  ASSERT_TRUE(liste.has_value());
  EXPECT_TRUE(ui.Nachrichten().empty());
  EXPECT_TRUE(std::filesystem::exists(tmp.pfad() / "Structure - Scenery List.txt"));
  const std::string erwartet =
      "// =============================================\r\n"
      "// Listing of scenery used in Structure.dat file\r\n"
      "// =============================================\r\n"
      "\r\n"
      "// File name: 'Structure.dat'\r\n"
      "\r\n"
      "// Rough overview of scenery sets:\r\n"
      "// -------------------------------\r\n"
      "\r\n"
      "01.  Fences\r\n"
      "02.  {Adventure}\r\n"
      "\r\n"
      "\r\n"
      "// Detailed listing of scenery sets and scenery objects:\r\n"
      "// -----------------------------------------------------\r\n"
      "\r\n"
      "01.  Fences\r\n"
      "     Path:  Style\\Custom\\Fences\r\n"
      "        1)  FenceA\r\n"
      "        2)  FenceB\r\n"
      "\r\n"
      "02.  {Adventure}\r\n"
      "     Path:  Style\\Themed\\Adventure\r\n"
      "        1)  Totem\r\n"
      "\r\n"
      "// Overall number of different scenery objects: 3\r\n";
  EXPECT_EQ(*liste, erwartet);
}

TEST_F(StructureListeTest, MarkersAreFoundAtEveryAlignment) {
  for (std::size_t versatz = 0; versatz < 8; ++versatz) {
    SCOPED_TRACE(versatz);
    const std::string bytes = Kopf() + std::string(versatz, '\x11') + Objekt("A\\Set", "One") +
                              std::string(versatz + 1, '\x22') + Objekt("A\\Set", "Two");
    const auto objekte = Lesen(bytes);
    ASSERT_EQ(objekte.size(), 2u);
    EXPECT_EQ(objekte[0].Objektname, "One");
    EXPECT_EQ(objekte[1].Objektname, "Two");
    EXPECT_EQ(objekte[0].Pfad, "A\\Set");
    EXPECT_EQ(objekte[0].Setname, "Set");
  }
}

TEST_F(StructureListeTest, RecordLengthsAndPathEndings) {
  const std::string lang97(91, 'p');  // + "\Style" = 97 characters: L = 198
  struct Fall {
    const char* name;
    std::string koerper;
    std::size_t anzahl;
  };
  const std::vector<Fall> faelle = {
      {"path length 198 read", Record(lang97 + "\\Style") + Record("Nm"), 1},
      {"path length 199 skipped", Record(lang97 + "\\Style", 199) + Record("Nm"), 0},
      {"name length 198", Record("P\\Style") + Record(std::string(97, 'n')), 1},
      {"name length 6 skipped", Record("P\\Style") + Record("n", 6), 0},
      {"name length 7: one character", Record("P\\Style") + Record("n", 7), 1},
      {"\\style accepted", Record("P\\style") + Record("Nm"), 1},
      {"\\STYLE not taken", Record("P\\STYLE") + Record("Nm"), 0},
      {"\\Style alone", Record("\\Style") + Record("Nm"), 1},
      {"no name record", Record("P\\Style"), 0},
      {"a plain text record", Record("Hello") + Record("World"), 0},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    EXPECT_EQ(Lesen(Kopf() + fall.koerper).size(), fall.anzahl);
  }
  const auto objekte = Lesen(Kopf() + Record("\\Style") + Record("Nm"));
  ASSERT_EQ(objekte.size(), 1u);
  EXPECT_EQ(objekte[0].Pfad, "");
  EXPECT_EQ(objekte[0].Setname, "");
}

TEST_F(StructureListeTest, GameSetsInAnyCaseAreBracedAndSortAfterTheirCustomNamesakes) {
  const auto objekte = Lesen(Kopf() + Objekt("STYLE\\themed\\SPACE", "Rocket") + Objekt("Custom\\Space", "Alien") +
                             Objekt("Style\\Vanilla", "Bench") + Objekt("Style\\Vanilla\\Safari\\More", "Hut"));
  ASSERT_EQ(objekte.size(), 4u);
  EXPECT_EQ(objekte[0].Setname, "{SPACE}");
  EXPECT_EQ(objekte[1].Setname, "Space");
  EXPECT_EQ(objekte[2].Setname, "{Vanilla}");
  EXPECT_EQ(objekte[3].Setname, "More");

  std::vector<tools::SceneryObjekt> sortiert = objekte;
  tools::SceneryObjekteSortieren(sortiert);
  EXPECT_EQ(sortiert[0].Setname, "More");
  EXPECT_EQ(sortiert[1].Setname, "Space");
  EXPECT_EQ(sortiert[2].Setname, "{SPACE}");
  EXPECT_EQ(sortiert[3].Setname, "{Vanilla}");
}

TEST_F(StructureListeTest, SetsDifferingInCaseOrFolderFormOneSet) {
  const std::optional<std::string> liste =
      Button("Structure.dat", Kopf() + Objekt("B\\TREES", "Oak") + Objekt("A\\Trees", "Elm") +
                                  Objekt("C\\Trees", "Ash") + Objekt("Z\\Bushes", "Box"));
  ASSERT_TRUE(liste.has_value());
  // First sort: only TREES and Bushes are exchanged, giving Bushes, Trees (A, Elm), Trees (C, Ash), TREES (B, Oak);
  // the second sorts the object names of the two "Trees" entries only (equal set names, case-sensitive).
  const std::string rest = liste->substr(liste->find("01.  Bushes"));
  EXPECT_EQ(rest,
            "01.  Bushes\r\n"
            "02.  Trees\r\n"
            "\r\n\r\n"
            "// Detailed listing of scenery sets and scenery objects:\r\n"
            "// -----------------------------------------------------\r\n"
            "\r\n01.  Bushes\r\n"
            "     Path:  Z\\Bushes\r\n"
            "        1)  Box\r\n"
            "\r\n02.  Trees\r\n"
            "     Path:  A\\Trees\r\n"
            "        1)  Ash\r\n"
            "        2)  Elm\r\n"
            "        3)  Oak\r\n"
            "\r\n// Overall number of different scenery objects: 4\r\n");
}

TEST_F(StructureListeTest, ExchangeSortsFollowTheirRules) {
  // First sort: set names ignoring case, by exchanging whole entries; second: object names of equal set names.
  std::vector<tools::SceneryObjekt> objekte = {
      {"b", "P1\\b", "z"}, {"A", "P2\\A", "y"}, {"a", "P3\\a", "x"}, {"b", "P4\\b", "a"}, {"A", "P5\\A", "b"}};
  tools::SceneryObjekteSortieren(objekte);
  // i=0: swap with 1 (A), then "A" vs "a" equal, "A" vs "A" equal. i=1: b vs a -> swap (a), a vs b no, a vs A
  // equal. i=2: b(P1) vs b(P4) equal, b vs A -> swap. i=3: b(P4) vs b(P1) equal.
  const std::vector<std::string> pfade = {"P2\\A", "P3\\a", "P5\\A", "P4\\b", "P1\\b"};
  for (std::size_t i = 0; i < pfade.size(); ++i) EXPECT_EQ(objekte[i].Pfad, pfade[i]) << i;
  // Object names: among "A" (0, 2): y, b -> b, y; "a" alone; among "b" (3, 4): a, z stay.
  EXPECT_EQ(objekte[0].Objektname, "b");
  EXPECT_EQ(objekte[2].Objektname, "y");
  EXPECT_EQ(objekte[1].Objektname, "x");
  EXPECT_EQ(objekte[3].Objektname, "a");
  EXPECT_EQ(objekte[4].Objektname, "z");
}

TEST_F(StructureListeTest, TheNinthSetHasALeadingZeroAndTheTenthNone) {
  std::vector<tools::SceneryObjekt> objekte;
  for (char c = 'A'; c <= 'J'; ++c) objekte.push_back({std::string(1, c), "P\\" + std::string(1, c), "o"});
  const std::string text = tools::SceneryListeText("s.dat", objekte);
  EXPECT_NE(text.find("09.  I\r\n10.  J\r\n\r\n\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n09.  I\r\n     Path:  P\\I\r\n        1)  o\r\n\r\n10.  J\r\n"), std::string::npos);
  EXPECT_NE(text.find("objects: 10\r\n"), std::string::npos);
}

TEST_F(StructureListeTest, MoreThan1000ObjectsAreCutWithAWarning) {
  std::string bytes = Kopf();
  for (int i = 0; i < 1002; ++i) bytes += Objekt("S\\Set", "O" + std::to_string(i));
  bool mehr = false;
  EXPECT_EQ(Lesen(bytes, &mehr).size(), 1000u);
  EXPECT_TRUE(mehr);
  std::string genau = Kopf();
  for (int i = 0; i < 1000; ++i) genau += Objekt("S\\Set", "Ob");
  EXPECT_EQ(Lesen(genau, &mehr).size(), 1000u);
  EXPECT_FALSE(mehr);

  const std::optional<std::string> liste = Button("Big.dat", bytes);
  ASSERT_TRUE(liste.has_value());
  EXPECT_EQ(ui.Nachrichten(), std::vector<std::string>{
                                  "Warning! More than 1000 scenery objects detected. List will include only 1000 "
                                  "objects."});
  EXPECT_NE(liste->find("        1000)  O999\r\n\r\n// Overall number of different scenery objects: 1000\r\n"),
            std::string::npos);
}

TEST_F(StructureListeTest, LongRunsOfMarkerBytesEndTheScan) {
  // Overlapping markers move the position back further than a record moves it on; the scan must still end
  // and find what follows.
  for (std::size_t run : {5u, 8u, 12u, 16u, 40u}) {
    SCOPED_TRACE(run);
    for (std::size_t versatz = 0; versatz < 4; ++versatz) {
      const std::string bytes = Kopf() + std::string(versatz, '\0') + std::string(run, '\xEF') + std::string(9, '\0') +
                                Objekt("A\\Set", "Found");
      const auto objekte = Lesen(bytes);
      ASSERT_FALSE(objekte.empty());
      EXPECT_EQ(objekte.back().Objektname, "Found");
    }
  }
}

TEST_F(StructureListeTest, MessagesForCancelUnreadableWrongAndEmptyFiles) {
  // Cancelled: nothing; the dialog starts in the start folder with the .dat pattern.
  ui.ErwarteDatei(std::nullopt);
  form5.ListStructureButton.Click();
  ASSERT_EQ(ui.Protokoll().size(), 1u);
  EXPECT_EQ(ui.Protokoll()[0].text, "*.dat");
  EXPECT_EQ(ui.Protokoll()[0].titel, "C:\\Start");

  ui.ErwarteDatei((tmp.pfad() / "missing.dat").string());
  form5.ListStructureButton.Click();

  std::string falsch = Kopf();
  falsch[12] = 65;
  EXPECT_FALSE(Button("Wrong.dat", falsch + Objekt("A\\B", "Cc")).has_value());
  EXPECT_FALSE(Button("Short.dat", Kopf().substr(0, 27)).has_value());
  EXPECT_FALSE(Button("Structure.dat", Kopf()).has_value());
  EXPECT_FALSE(Button("Nothing.dat", Kopf() + Record("A\\Style") + "junk").has_value());
  EXPECT_EQ(ui.Nachrichten(), (std::vector<std::string>{
                                  "Error! Cannot open file 'missing.dat'.",
                                  "Error! 'Wrong.dat' is no Structure.dat file.",
                                  "Error! 'Short.dat' is no Structure.dat file.",
                                  "No scenery objects found in file 'Structure.dat'.",
                                  "No scenery objects found in file 'Nothing.dat'.",
                              }));
  EXPECT_FALSE(std::filesystem::exists(tmp.pfad() / "Structure - Scenery List.txt"));
}

// A list that cannot be written is reported by its path, and whatever stood at its name stays as it was: a folder
// of that name (which not even root can replace by a file) and an old read-only list.
TEST_F(StructureListeTest, AListThatCannotBeWrittenIsReportedByItsPath) {
  const std::filesystem::path liste = tmp.pfad() / "Structure - Scenery List.txt";
  testhilfe::DateiSchreibenBinaer(liste / "inside.txt", "kept");
  EXPECT_FALSE(Button("Structure.dat", Kopf() + Objekt("A\\B", "Cc")).has_value());
  EXPECT_EQ(testhilfe::DateiLesenBinaer(liste / "inside.txt"), "kept");

  testhilfe::DateiSchreibenBinaer(tmp.pfad() / "Park - Scenery List.txt", "old");
  std::filesystem::permissions(tmp.pfad() / "Park - Scenery List.txt", std::filesystem::perms::owner_read);
  EXPECT_EQ(Button("Park.dat", Kopf() + Objekt("A\\B", "Cc")), "old");

  EXPECT_EQ(ui.Nachrichten(), (std::vector<std::string>{
                                  "Info: Cannot write file '" + liste.string() + "'.",
                                  "Info: Cannot write file '" + (tmp.pfad() / "Park - Scenery List.txt").string() + "'.",
                              }));
}

TEST_F(StructureListeTest, HeaderWordsEachBreakTheirRule) {
  for (std::size_t wort = 0; wort < 7; ++wort) {
    std::string bytes = Kopf() + Objekt("A\\B", "Cc");
    bytes[4 * wort + 1] ^= 1;
    std::vector<tools::SceneryObjekt> objekte;
    bool mehr = false;
    EXPECT_EQ(tools::StructureDatLesen(Datei("h.dat", bytes), objekte, mehr), tools::StructureLesen::KeineStructureDat)
        << wort;
  }
}

TEST_F(StructureListeTest, ListFileLosesExactlyFourCharacters) {
  EXPECT_EQ(tools::SceneryListePfad("C:\\Park\\Structure.dat"), "C:\\Park\\Structure - Scenery List.txt");
  EXPECT_EQ(tools::SceneryListePfad("C:\\Park\\Structure.data"), "C:\\Park\\Structure. - Scenery List.txt");
  const std::optional<std::string> liste = Button("Park.data", Kopf() + Objekt("A\\B", "Cc"));
  ASSERT_TRUE(liste.has_value());
  EXPECT_TRUE(std::filesystem::exists(tmp.pfad() / "Park. - Scenery List.txt"));
  EXPECT_NE(liste->find("// File name: 'Park.data'\r\n"), std::string::npos);

  // An existing list is replaced.
  testhilfe::DateiSchreibenBinaer(tmp.pfad() / "Structure - Scenery List.txt", "old");
  EXPECT_NE(Button("Structure.dat", Kopf() + Objekt("A\\B", "Cc"))->find("objects: 1\r\n"), std::string::npos);
}

}  // namespace

namespace {

// The two exchange sorts as written plainly, comparing ignoring case character by character.
int WoertlichVergleich(const std::string& a, const std::string& b) {
  const auto gross = [](char c) {
    return plattform::UnicodeGross(plattform::Cp1252ZuUnicode(static_cast<unsigned char>(c)));
  };
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (gross(a[i]) != gross(b[i])) return gross(a[i]) < gross(b[i]) ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void WoertlichSortieren(std::vector<tools::SceneryObjekt>& o) {
  for (std::size_t i = 0; i + 1 < o.size(); ++i) {
    for (std::size_t j = i + 1; j < o.size(); ++j) {
      if (WoertlichVergleich(o[i].Setname, o[j].Setname) > 0) std::swap(o[i], o[j]);
    }
  }
  for (std::size_t i = 0; i + 1 < o.size(); ++i) {
    for (std::size_t j = i + 1; j < o.size(); ++j) {
      if (o[i].Setname == o[j].Setname && WoertlichVergleich(o[i].Objektname, o[j].Objektname) > 0) {
        std::swap(o[i].Objektname, o[j].Objektname);
      }
    }
  }
}

}  // namespace

TEST(SceneryObjekteSortieren, ZufaelligeListenMitGleichenNamenWieDieWoertlichenSortierungen) {
  std::mt19937 zufall(12);
  // Names that differ only in case (also in the accented letters of Windows-1252) compare equal.
  const std::vector<std::string> sets = {"Trees", "TREES", "trees", "Rocks", "rocks", "\xE9t\xE9", "\xC9T\xC9", "A"};
  const std::vector<std::string> namen = {"Oak", "oak", "OAK", "Elm", "elm", "\xE4x", "\xC4X", "b", "B", "z"};
  for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{60}, std::size_t{5000}}) {
    for (int runde = 0; runde < (n < 100 ? 50 : 1); ++runde) {
      std::vector<tools::SceneryObjekt> objekte(n);
      for (std::size_t i = 0; i < n; ++i) {
        objekte[i].Setname = sets[std::uniform_int_distribution<std::size_t>(0, sets.size() - 1)(zufall)];
        objekte[i].Pfad = "P" + std::to_string(i);
        objekte[i].Objektname = namen[std::uniform_int_distribution<std::size_t>(0, namen.size() - 1)(zufall)];
      }
      std::vector<tools::SceneryObjekt> erwartet = objekte;
      WoertlichSortieren(erwartet);
      tools::SceneryObjekteSortieren(objekte);
      for (std::size_t i = 0; i < n; ++i) {
        ASSERT_EQ(objekte[i].Pfad, erwartet[i].Pfad) << n << " " << i;
        ASSERT_EQ(objekte[i].Setname, erwartet[i].Setname) << n << " " << i;
        ASSERT_EQ(objekte[i].Objektname, erwartet[i].Objektname) << n << " " << i;
      }
    }
  }
}

namespace {

// A file larger than any Structure.dat the game writes (a valid header, then a hole of 3 GiB) is refused with the
// open message before it is read; nothing is allocated for it.
TEST_F(StructureListeTest, AFileLargerThanTheGameWritesIsNotRead) {
  const std::string pfad = Datei("gross.dat", Kopf() + Objekt("Style\\Themed\\Space", "Rakete"));
  std::filesystem::resize_file(pfad, std::uintmax_t{3} << 30);
  const auto lauf = testhilfe::MitSpeichermessung([&] {
    std::vector<tools::SceneryObjekt> objekte;
    bool mehrAlsMax = false;
    return long{tools::StructureDatLesen(pfad, objekte, mehrAlsMax) == tools::StructureLesen::NichtGeoeffnet};
  });
  ASSERT_TRUE(lauf);
  EXPECT_EQ(lauf->Ergebnis, 1);
  EXPECT_LT(lauf->ZuwachsKiB, 64 * 1024);
  ui.ErwarteDatei(pfad);
  form5.ListStructureButton.Click();
  EXPECT_EQ(ui.Nachrichten().back(), "Error! Cannot open file 'gross.dat'.");
  EXPECT_FALSE(std::filesystem::exists(tools::SceneryListePfad(pfad)));
}

// The header is looked at before the body is read: a file of 2 GiB - 1 (a hole behind a wrong header) and a link
// to an endless system file that tells the size 0 are no Structure.dat files at once; neither is read whole.
TEST_F(StructureListeTest, AWrongHeaderIsFoundBeforeTheBodyIsRead) {
  struct Fall {
    const char* name;
    std::function<void(const std::filesystem::path&)> anlegen;
  };
  const std::vector<Fall> faelle = {
      {"Loch.dat",
       [](const std::filesystem::path& pfad) {
         std::string falsch = Kopf();
         falsch[8] = 0;
         testhilfe::DateiSchreibenBinaer(pfad, falsch);
         std::filesystem::resize_file(pfad, (std::uintmax_t{1} << 31) - 1);
       }},
      {"Endlos.dat",
       [](const std::filesystem::path& pfad) { std::filesystem::create_symlink("/proc/self/pagemap", pfad); }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const std::filesystem::path pfad = tmp.pfad() / fall.name;
    fall.anlegen(pfad);
    const auto lauf = testhilfe::MitSpeichermessung([&] {
      std::vector<tools::SceneryObjekt> objekte;
      bool mehrAlsMax = false;
      const tools::StructureLesen ergebnis = tools::StructureDatLesen(pfad.string(), objekte, mehrAlsMax);
      return long{ergebnis == tools::StructureLesen::KeineStructureDat};
    });
    ASSERT_TRUE(lauf);
    EXPECT_EQ(lauf->Ergebnis, 1);
    EXPECT_LT(lauf->ZuwachsKiB, 16 * 1024);
    ui.ErwarteDatei(pfad.string());
    form5.ListStructureButton.Click();
    EXPECT_EQ(ui.Nachrichten().back(), std::string("Error! '") + fall.name + "' is no Structure.dat file.");
    EXPECT_FALSE(std::filesystem::exists(tools::SceneryListePfad(pfad.string())));
  }
}

// The body is read as the scan goes: objects before and behind a hole of 64 MiB are found without the file being
// held in memory.
TEST_F(StructureListeTest, TheBodyIsReadAsTheScanGoes) {
  const std::string anfang = Kopf() + Objekt("Style\\Custom\\Vorn", "Erstes");
  const std::string ende = Objekt("Style\\Custom\\Hinten", "Letztes");
  const std::string pfad = Datei("Lang.dat", anfang);
  std::filesystem::resize_file(pfad, anfang.size() + (std::uintmax_t{64} << 20));
  std::ofstream(pfad, std::ios::binary | std::ios::app).write(ende.data(), static_cast<std::streamsize>(ende.size()));
  const auto lauf = testhilfe::MitSpeichermessung([&] {
    std::vector<tools::SceneryObjekt> objekte;
    bool mehrAlsMax = false;
    const bool gelesen = tools::StructureDatLesen(pfad, objekte, mehrAlsMax) == tools::StructureLesen::Ok;
    return long{gelesen && objekte.size() == 2 && objekte[0].Objektname == "Erstes" &&
                objekte[1].Objektname == "Letztes" && objekte[1].Setname == "Hinten"};
  });
  ASSERT_TRUE(lauf);
  EXPECT_EQ(lauf->Ergebnis, 1);
  EXPECT_LT(lauf->ZuwachsKiB, 16 * 1024);
}

}  // namespace
