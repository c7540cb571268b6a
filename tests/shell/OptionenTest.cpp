// The options file at start: the game folder looked up in the registry, a missing file, and each value read with
// its own check and default. The options window is tested in OptionenFensterTest.cpp.
#include "shell/Optionen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "OptionenTesthilfe.h"

namespace {

using namespace optionentest;
using testhilfe::ScriptedUi;

// The documented texts, written out here independently of the program's table.
const std::string F221de =
    "Fehler 221! Dateiinhalt von Velmontaris_Options.txt ist falsch.\r\nBitte Optionsbildschirm aufrufen, um eine "
    "fehlerfreie Optionsdatei neu zu erstellen.";
const std::string F221en =
    "Error 221! File content of Velmontaris_Options.txt is wrong.\r\nPlease call up the options screen in order to "
    "create a new file without errors.";
// Shown when HiddenSettings is switched on. The value is still reset to 0, as the reading test
// expects for every case.
const std::string F088de =
    "Fehler 088! Haha, netter Versuch an die Hidden Settings zu kommen...! Automatische Umschaltung auf 0.\r\nBitte "
    "Optionsbildschirm aufrufen, um eine fehlerfreie Optionsdatei zu erstellen.";
const std::string F088en =
    "Error 088! Haha, nice try to access the hidden settings...! Automatical reset to 0.\r\nPlease call up the "
    "options screen in order to create an options file without errors.";

// ---- Game folder look-up ----

struct RegistryFall {
  const char* name;
  // Registry is only called when this holds a value, so nullopt leaves the prefix without a
  // registry file at all.
  std::optional<std::string> regDatei;  // nullopt: the prefix has no system.reg
  // nullopt means the look-up found no folder.
  std::optional<std::string> erwartet;
};

// The expected values show the order of the three keys. An empty or missing InstallLocation moves
// on to the next key, key names match in any case, and a trailing backslash is kept, because the
// look-up does not normalise the path.
TEST_F(OptionenTest, GameFolderLookUpAsksTheThreeKeysInOrder) {
  const RegistryFall faelle[] = {
      {"no registry file", std::nullopt, std::nullopt},
      {"no key", RegSchluessel("SOFTWARE\\Other", "X:\\Y"), std::nullopt},
      {"second key, kept as found", RegSchluessel(Schluessel2, "D:\\Games\\RCT3\\"), "D:\\Games\\RCT3\\"},
      {"third key alone", RegSchluessel(Schluessel3, "E:\\RCT3"), "E:\\RCT3"},
      {"first key wins", RegSchluessel(Schluessel2, "D:\\Zwei") + RegSchluessel(Schluessel1, "D:\\Eins"), "D:\\Eins"},
      {"second before third", RegSchluessel(Schluessel3, "D:\\Drei") + RegSchluessel(Schluessel2, "D:\\Zwei"),
       "D:\\Zwei"},
      {"empty value goes on to the next key", RegSchluessel(Schluessel1, "") + RegSchluessel(Schluessel2, "D:\\Zwei"),
       "D:\\Zwei"},
      {"key without the value goes on", RegSchluessel(Schluessel1, std::nullopt) + RegSchluessel(Schluessel3, "F:\\G"),
       "F:\\G"},
      {"only empty values", RegSchluessel(Schluessel1, "") + RegSchluessel(Schluessel2, "") +
                                RegSchluessel(Schluessel3, std::nullopt),
       std::nullopt},
      {"key names match in any case", RegSchluessel("Software\\atari\\rct3", "D:\\Klein"), "D:\\Klein"},
  };
  for (const RegistryFall& fall : faelle) {
    // The file is removed before each case, so a key written for an earlier case cannot answer a
    // later one.
    std::filesystem::remove(prefix.pfad() / "system.reg");
    if (fall.regDatei) Registry(*fall.regDatei);
    EXPECT_EQ(shell::Spielordnersuche(), fall.erwartet) << fall.name;
  }
}

// ---- Missing file ----

TEST_F(OptionenTest, MissingFileWelcomesAndTakesTheGameFolderFromTheRegistry) {
  // The trailing backslash survives into RCT3Pfad, while a folder read from the options file loses
  // it (see PathNormalisation).
  Registry(RegSchluessel(Schluessel2, "D:\\Games\\RCT3\\"));
  shell::TForm1 form(ui, shell::OptionenEinlesen);
  EXPECT_EQ(ui.Nachrichten(), std::vector<std::string>{Willkommen});
  EXPECT_EQ(form.Daten.Optionen.RCT3Pfad, "D:\\Games\\RCT3\\");
  EXPECT_EQ(form.Daten.Optionen.SpracheEnglisch, 0);
  EXPECT_EQ(form.OptionenButton.Caption, "Optionen");
  // A missing file leaves the form in the first-start state, even though a folder was found.
  ErwarteErststart(form, true);
}

// Two cases: no system.reg at all, and the first key present with an empty value. Both end in the
// welcome text followed by F231 and the Standard folder.
TEST_F(OptionenTest, MissingFileWithoutRegistryKeyUsesTheDefaultWithError231) {
  for (const std::optional<std::string>& regDatei :
       {std::optional<std::string>(), std::optional<std::string>(RegSchluessel(Schluessel1, ""))}) {
    std::filesystem::remove(prefix.pfad() / "system.reg");
    if (regDatei) Registry(*regDatei);
    // A fresh UI for each pass keeps the first pass's messages out of the second pass's
    // comparison.
    ScriptedUi eigeneUi;
    shell::TForm1 form(eigeneUi, shell::OptionenEinlesen);
    EXPECT_EQ(eigeneUi.Nachrichten(), (std::vector<std::string>{Willkommen, F231}));
    EXPECT_EQ(form.Daten.Optionen.RCT3Pfad, Standard);
    ErwarteErststart(form, true);
  }
}

// ---- Reading ----

struct LeseFall {
  const char* name;
  std::string inhalt;
  std::vector<std::string> meldungen;
  int sprache;
  std::string ordner;
  int addOns, ueberschreiben, sort;
  bool erststart;
};

// The text is padded with blanks or cut to exactly groesse bytes. This sets the size limits: 9 and
// 501 bytes are refused unread, while 10 and 500 bytes are parsed.
std::string AufGroesse(std::string inhalt, std::size_t groesse) {
  inhalt.resize(groesse, ' ');
  return inhalt;
}

// Each failing check adds one F221 in the language decided so far and leaves that field at its
// default. The language, folder, add-on, overwrite and hidden-settings checks can report. A faulty
// sort value is set to 0 without a message. Any message leaves the first-start state.
TEST_F(OptionenTest, ReadingTakesEachValueWithItsOwnCheckAndDefault) {
  // After the quote pairs are taken, the junk before, between and after them is never looked at.
  const std::string englisch500 = AufGroesse(
      "junk before 'English' between '" + std::string("D:\\X") + "'\r\n'AddOns 1''Ueberschreiben 1'  'HiddenSettings 0'"
      "'AlphanumSort 1' after",
      500);
  // In "10 bytes is parsed", English is accepted and the four later checks report, so there are
  // four F221en. In "no quotes at all", the language fails too, so there are five F221de. In "a
  // missing quote shifts the pairs", the fourth value runs to the quote that opens the fifth line,
  // so the fifth value is "\r\n". Overwrite and hidden settings then fail, and the sixth value,
  // also "\r\n", leaves sorting off.
  const LeseFall faelle[] = {
      {"9 bytes", "'English'", {F221de}, 0, Standard, 0, 0, 0, true},
      {"501 bytes",
       AufGroesse(Gut("English", "D:\\X", "AddOns 1", "Ueberschreiben 1", "HiddenSettings 0", "AlphanumSort 1"), 501),
       {F221de}, 0, Standard, 0, 0, 0, true},
      {"10 bytes is parsed", "'English'x", {F221en, F221en, F221en, F221en}, 1, Standard, 0, 0, 0, true},
      {"500 bytes is parsed, text outside quotes ignored", englisch500, {}, 1, "D:\\X", 1, 1, 1, false},
      {"good German file", Gut(), {}, 0, "C:\\Spiele\\RCT3", 0, 0, 0, false},
      {"no quotes at all", "Deutsch\r\nC:\\Spiele\r\nAddOns 0\r\nUeberschreiben 0\r\nHiddenSettings 0\r\n",
       {F221de, F221de, F221de, F221de, F221de}, 0, Standard, 0, 0, 0, true},
      {"language in lower case", Gut("english", "C:\\X", "AddOns 1"), {F221de}, 0, "C:\\X", 1, 0, 0, true},
      {"language with a trailing blank", Gut("English "), {F221de}, 0, "C:\\Spiele\\RCT3", 0, 0, 0, true},
      {"English and a bad add-on value", Gut("English", "C:\\X", "AddOns 2", "Ueberschreiben 1"), {F221en}, 1, "C:\\X",
       0, 1, 0, true},
      {"bad language and bad add-on value, both German", Gut("Englisch", "C:\\X", "AddOns"), {F221de, F221de}, 0,
       "C:\\X", 0, 0, 0, true},
      {"bad overwrite value", Gut("Deutsch", "C:\\X", "AddOns 1", "Ueberschreiben  1"), {F221de}, 0, "C:\\X", 1, 0, 0,
       true},
      {"hidden settings switched on, German",
       Gut("Deutsch", "C:\\X", "AddOns 0", "Ueberschreiben 0", "HiddenSettings 1"), {F088de}, 0, "C:\\X", 0, 0, 0,
       true},
      {"hidden settings switched on, English",
       Gut("English", "C:\\X", "AddOns 0", "Ueberschreiben 0", "HiddenSettings 1"), {F088en}, 1, "C:\\X", 0, 0, 0,
       true},
      {"hidden settings garbled", Gut("Deutsch", "C:\\X", "AddOns 0", "Ueberschreiben 0", "hiddensettings 0"),
       {F221de}, 0, "C:\\X", 0, 0, 0, true},
      {"faulty sort value is silently off",
       Gut("Deutsch", "C:\\X", "AddOns 0", "Ueberschreiben 0", "HiddenSettings 0", "AlphanumSort yes"), {}, 0, "C:\\X",
       0, 0, 0, false},
      {"sort on", Gut("Deutsch", "C:\\X", "AddOns 1", "Ueberschreiben 1", "HiddenSettings 0", "AlphanumSort 1"), {}, 0,
       "C:\\X", 1, 1, 1, false},
      {"empty game folder in English", Gut("English", ""), {F221en}, 1, Standard, 0, 0, 0, true},
      {"forward slashes and trailing slash", Gut("Deutsch", "D:/Games/RCT3/"), {}, 0, "D:\\Games\\RCT3", 0, 0, 0,
       false},
      {"two trailing backslashes keep one", Gut("Deutsch", "D:\\Games\\\\"), {}, 0, "D:\\Games\\", 0, 0, 0, false},
      {"folder spread over two lines", Gut("Deutsch", "C:\\Spiele\r\nRCT3"), {}, 0, "C:\\Spiele\r\nRCT3", 0, 0, 0,
       false},
      {"a missing quote shifts the pairs",
       "'Deutsch'\r\n'C:\\X'\r\n'AddOns 1'\r\n'Ueberschreiben 1\r\n'HiddenSettings 0'\r\n'AlphanumSort 1'\r\n",
       {F221de, F221de}, 0, "C:\\X", 1, 0, 0, true},
      {"unclosed game folder takes the rest of the file", "'English'\r\n'C:\\X\r\nAddOns 1\r\n",
       {F221en, F221en, F221en}, 1, "C:\\X\r\nAddOns 1\r\n", 0, 0, 0, true},
      {"missing closing quote of the last value",
       "'Deutsch'\r\n'C:\\X'\r\n'AddOns 1'\r\n'Ueberschreiben 1'\r\n'HiddenSettings 0'\r\n'AlphanumSort 1\r\n", {}, 0,
       "C:\\X", 1, 1, 0, false},
  };
  // These sizes are pinned so the boundary cases cannot drift if their text is edited.
  ASSERT_EQ(faelle[0].inhalt.size(), 9u);
  ASSERT_EQ(faelle[1].inhalt.size(), 501u);
  ASSERT_EQ(faelle[2].inhalt.size(), 10u);
  ASSERT_EQ(faelle[3].inhalt.size(), 500u);
  for (const LeseFall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    OptionsDatei(fall.inhalt);
    // A fresh UI per case, so each case's messages are compared alone.
    ScriptedUi eigeneUi;
    shell::TForm1 form(eigeneUi, shell::OptionenEinlesen);
    const shell::Programmoptionen& o = form.Daten.Optionen;
    EXPECT_EQ(eigeneUi.Nachrichten(), fall.meldungen);
    EXPECT_EQ(o.SpracheEnglisch, fall.sprache);
    // The button caption follows the language read, or the German default when the language fails.
    EXPECT_EQ(form.OptionenButton.Caption, fall.sprache == 1 ? "Options" : "Optionen");
    EXPECT_EQ(o.RCT3Pfad, fall.ordner);
    EXPECT_EQ(o.AddOns, fall.addOns);
    EXPECT_EQ(o.Ueberschreiben, fall.ueberschreiben);
    // This is 0 in every case, including a file that says HiddenSettings 1.
    EXPECT_EQ(o.HiddenSettings, 0);
    EXPECT_EQ(o.AlphanumSort, fall.sort);
    ErwarteErststart(form, fall.erststart);
  }
}

// The size is judged on the whole file before it is read: a file of 4 GiB and 10 bytes (a sparse file, nothing
// is stored) is too large, whatever its size reads as in 32 bits, and is never loaded.
TEST_F(OptionenTest, AFileBeyond4GiBIsTooLargeWithoutBeingRead) {
  OptionsDatei(Gut("English"));
  // 2^32 + 10 bytes keeps only 10 in its low 32 bits, exactly the smallest size that is parsed. So
  // the check must use the full 64-bit size.
  std::filesystem::resize_file(start.pfad() / "Velmontaris_Options.txt", (std::uint64_t{1} << 32) + 10);
  shell::TForm1 form(ui, shell::OptionenEinlesen);
  EXPECT_EQ(ui.Nachrichten(), std::vector<std::string>{F221de});
  EXPECT_EQ(form.Daten.Optionen.SpracheEnglisch, 0);
  EXPECT_EQ(form.Daten.Optionen.RCT3Pfad, Standard);
  ErwarteErststart(form, true);
}

// Values are taken pair by pair in order, and only the first six are kept ('g' is dropped). Text
// between pairs is ignored. An opening quote without a partner takes the rest of the text, which
// is empty when the quote is the last byte. Values that are not present stay empty.
TEST_F(OptionenTest, ValuesAreTheTextsBetweenQuotePairs) {
  using Werte = std::array<std::string, 6>;
  EXPECT_EQ(shell::Optionswerte("'a''b' x 'c'\r\n'd''e''f''g'"), (Werte{"a", "b", "c", "d", "e", "f"}));
  EXPECT_EQ(shell::Optionswerte("'a' 'b"), (Werte{"a", "b", "", "", "", ""}));
  EXPECT_EQ(shell::Optionswerte("'a' 'b' '"), (Werte{"a", "b", "", "", "", ""}));
  EXPECT_EQ(shell::Optionswerte("''''"), (Werte{"", "", "", "", "", ""}));
  EXPECT_EQ(shell::Optionswerte("no quotes"), (Werte{"", "", "", "", "", ""}));
}

// Forward slashes become backslashes, then one trailing backslash is removed. "C:\" becomes "C:"
// and "/" becomes empty, and of two trailing separators one stays.
TEST_F(OptionenTest, PathNormalisation) {
  const std::pair<std::string, std::string> faelle[] = {
      {"C:/Spiele/RCT3/", "C:\\Spiele\\RCT3"},
      {"C:\\", "C:"},
      {"D:\\Games\\\\", "D:\\Games\\"},
      {"D:/Games//", "D:\\Games\\"},
      {"C:\\Spiele\\RCT3", "C:\\Spiele\\RCT3"},
      {"/", ""},
      {"", ""},
  };
  for (const auto& [ein, aus] : faelle) EXPECT_EQ(shell::Pfadnormalisierung(ein), aus) << ein;
}

}  // namespace
