/*
 * Checks the reader of Wine's machine hive. Each test writes a system.reg into a temporary prefix
 * that WINEPREFIX points at. It then asks RegistryHKLMLesen for a string value, or
 * RegistryHKLMSchluesselExistiert for a key below HKEY_LOCAL_MACHINE. The cases pin down four
 * things: that key and value names match without regard to case, which Wine value encodings yield
 * a string and which yield nothing, how a 64-bit prefix falls back to the Wow6432Node view, and
 * that broken or random input is passed over without a crash.
 */
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "support/TempVerzeichnis.h"

namespace {

using plattform::RegistryHKLMLesen;
using plattform::RegistryHKLMSchluesselExistiert;
using Wert = std::optional<std::string>;

// A 32-bit prefix as Wine writes it: keys below HKEY_LOCAL_MACHINE, backslashes in names escaped, string
// escapes, non-ASCII as \x escapes (older Wine) or raw UTF-8 (newer Wine).
constexpr const char* kSystemReg =
    "WINE REGISTRY Version 2\n"
    ";; All keys relative to \\\\Machine\n"
    "\n"
    "#arch=win32\n"
    "\n"
    "[Software\\\\Atari\\\\RCT3] 1234567890\n"
    "#time=1d7a3b2c4e5f6a7\n"
    "\"InstallLocation\"=\"C:\\\\Program Files\\\\Atari\\\\RollerCoaster Tycoon 3\"\n"
    "\"Version\"=dword:00000001\n"
    "@=\"Standard\"\n"
    "\"Daten\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,\\\n"
    "  17,18,19\n"
    "\"Liste\"=hex(7):41,00,00,00,00,00\n"
    "\"Escapes\"=\"a\\\"b\\\\c\\x00e4e\\x20ac\\n\\x41!\\101\\t\"\n"
    "\"Utf8\"=\"Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC\"\n"
    "\"Fremd\"=\"\\x4e2d\\xd83d\\xde00\xE4\xB8\xAD.\"\n"
    "\"Mit NUL\"=\"vorne\\0hinten\"\n"
    "\"HexText\"=hex(1):43,00,3a,00,5c,00,e4,00,ac,20,\\\n"
    "  21,00,00,00\n"
    "\"HexUngerade\"=hex(2):41,00,42\n"
    "\"HexKaputt\"=hex(1):4z,00\n"
    "\n"
    "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\RollerCoaster Tycoon 3_is1] 1234567890\n"
    "#time=1d7a3b2c4e5f6a7\n"
    "\"InstallLocation\"=str(2):\"%ProgramFiles%\\\\RCT3\\\\\"\n"
    "\"DisplayName\"=str(7):\"RCT3\\0\"\n"
    "\n"
    "[SOFTWARE\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\{907B4640-266B-4A21-92FB-CD1A86CD0F63}] 1\n"
    "\"DisplayName\"=\"RollerCoaster Tycoon 3\"\n";

// Fixture giving each test its own empty prefix folder, with WINEPREFIX naming it while the test
// body runs.
class RegistryTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so prefix_ already exists when its path is read here
  // in the initializer list.
  RegistryTest() : umgebung_("WINEPREFIX", prefix_.text()) {}
  // Writes the hive under the name the reader opens, system.reg at the prefix's top level. Tests
  // that never call this check the case of a missing file.
  void SystemReg(const std::string& inhalt) { prefix_.Datei("system.reg", inhalt); }

  testhilfe::TempVerzeichnis prefix_;
  // Must stay declared after prefix_: swapped, the constructor would hand over the path of a
  // folder not yet built.
  testhilfe::UmgebungSetzen umgebung_;
};

// Keys and value names are given as a caller would write them, with single backslashes, and are
// matched against the file's doubled ones without regard to case. An empty value name selects the
// default value that Wine writes as @.
TEST_F(RegistryTest, StringwerteUndIhreEscapes) {
  SystemReg(kSystemReg);
  struct Fall {
    std::string schluessel, wert;
    Wert erwartet;
  };
  // Expected values are Windows-1252 bytes. Wine's \x escapes, octal escapes and raw UTF-8 all
  // fold into single bytes. A character without such a byte becomes one ?, and a surrogate pair
  // counts as one character. A string ends at its first NUL. A hex(1) entry is joined across its
  // continuation line and read as UTF-16 little-endian up to its zero pair. An odd last byte is
  // dropped, as HexUngerade shows.
  const Fall faelle[] = {
      {"SOFTWARE\\Atari\\RCT3", "InstallLocation", "C:\\Program Files\\Atari\\RollerCoaster Tycoon 3"},
      {"software\\ATARI\\rct3", "INSTALLLOCATION", "C:\\Program Files\\Atari\\RollerCoaster Tycoon 3"},
      {"SOFTWARE\\Atari\\RCT3", "", "Standard"},
      {"SOFTWARE\\Atari\\RCT3", "Escapes", "a\"b\\c\xE4" "e\x80\nA!A\t"},
      {"SOFTWARE\\Atari\\RCT3", "Utf8", "Gr\xFC\xDF" "e \x80"},
      {"SOFTWARE\\Atari\\RCT3", "Fremd", "???."},
      {"SOFTWARE\\Atari\\RCT3", "Mit NUL", "vorne"},
      // Strings Wine had to write as bytes (UTF-16 little-endian), over two lines.
      {"SOFTWARE\\Atari\\RCT3", "HexText", "C:\\\xE4\x80!"},
      {"SOFTWARE\\Atari\\RCT3", "HexUngerade", "A"},
      // Expandable strings come back as stored, not expanded, as the program reads them.
      {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\RollerCoaster Tycoon 3_is1", "InstallLocation",
       "%ProgramFiles%\\RCT3\\"},
  };
  // The value name goes into the failure text so the failing case can be told apart. EXPECT lets
  // the loop run on past a failure.
  for (const Fall& f : faelle) EXPECT_EQ(RegistryHKLMLesen(f.schluessel, f.wert), f.erwartet) << f.wert;
}

// Values that must read as nothing: any type other than a plain or expandable string, a hex(1)
// entry with a bad digit, a missing name, and the #time line, which is no value. Keys that are a
// parent, a string prefix or a child of a real key also give nothing, as does a key that exists
// but holds other values only.
TEST_F(RegistryTest, KeineStringwerte) {
  SystemReg(kSystemReg);
  struct Fall {
    std::string schluessel, wert;
  };
  const Fall faelle[] = {
      {"SOFTWARE\\Atari\\RCT3", "Version"},                  // dword
      {"SOFTWARE\\Atari\\RCT3", "Daten"},                    // hex over two lines
      {"SOFTWARE\\Atari\\RCT3", "Liste"},                    // multi-string
      {"SOFTWARE\\Atari\\RCT3", "HexKaputt"},
      {"SOFTWARE\\Atari\\RCT3", "Fehlt"},
      {"SOFTWARE\\Atari\\RCT3", "#time"},
      {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\RollerCoaster Tycoon 3_is1", "DisplayName"},
      {"SOFTWARE\\Atari", "InstallLocation"},               // a parent key holds no values of its children
      {"SOFTWARE\\Atari\\RCT", "InstallLocation"},          // a prefix of a key name is another key
      {"SOFTWARE\\Atari\\RCT3\\Mehr", "InstallLocation"},
      {"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{907B4640-266B-4A21-92FB-CD1A86CD0F63}",
       "InstallLocation"},
  };
  // Both key and value are printed on failure, because several cases share a value name.
  for (const Fall& f : faelle) EXPECT_EQ(RegistryHKLMLesen(f.schluessel, f.wert), std::nullopt) << f.schluessel << " " << f.wert;
}

// A key exists when a section names it, in any case, or when it is a whole-component ancestor of a
// section's key.
TEST_F(RegistryTest, SchluesselExistiert) {
  SystemReg(kSystemReg);
  EXPECT_TRUE(RegistryHKLMSchluesselExistiert("SOFTWARE\\Atari\\RCT3"));
  EXPECT_TRUE(RegistryHKLMSchluesselExistiert("Software\\atari\\Rct3"));
  EXPECT_TRUE(RegistryHKLMSchluesselExistiert(
      "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{907B4640-266B-4A21-92FB-CD1A86CD0F63}"));
  // Wine writes no section for a key that holds only subkeys; it exists all the same.
  EXPECT_TRUE(RegistryHKLMSchluesselExistiert("SOFTWARE\\Atari"));
  // Ancestry reaches up to the first path component.
  EXPECT_TRUE(RegistryHKLMSchluesselExistiert("SOFTWARE"));
  // A string prefix of the last component is a different key, not an ancestor.
  EXPECT_FALSE(RegistryHKLMSchluesselExistiert("SOFTWARE\\Atari\\RCT"));
  // A child of an existing key has no section of its own and no descendant section, so it does not
  // exist.
  EXPECT_FALSE(RegistryHKLMSchluesselExistiert("SOFTWARE\\Atari\\RCT3\\Mehr"));
  EXPECT_FALSE(RegistryHKLMSchluesselExistiert("SOFTWARE\\Frontier"));
}

// With #arch=win64, a key under Software that has no section of its own is looked up under
// Software\Wow6432Node, both for values and for existence.
TEST_F(RegistryTest, Wow6432NodeEinesPrefixMit64Bit) {
  SystemReg(
      "WINE REGISTRY Version 2\n"
      "#arch=win64\n"
      "[Software\\\\Wow6432Node\\\\Atari\\\\RCT3] 1\n"
      "\"InstallLocation\"=\"C:\\\\Program Files (x86)\\\\Atari\\\\RCT3\"\n"
      "[Software\\\\Wow6432Node\\\\Frontier\\\\Nur32] 1\n"
      "\"InstallLocation\"=\"32\"\n"
      "[Software\\\\Frontier\\\\Nur32] 1\n"
      "\"Anderes\"=\"64\"\n");
  // Only the Wow6432Node section holds this key, so its value answers the plain path.
  EXPECT_EQ(RegistryHKLMLesen("SOFTWARE\\Atari\\RCT3", "InstallLocation"),
            Wert("C:\\Program Files (x86)\\Atari\\RCT3"));
  EXPECT_TRUE(RegistryHKLMSchluesselExistiert("SOFTWARE\\Atari\\RCT3"));
  // An ancestor of a section reached through Wow6432Node exists as well.
  EXPECT_TRUE(RegistryHKLMSchluesselExistiert("software\\atari"));
  // A key found directly is the one opened; its missing value is not looked for elsewhere.
  EXPECT_EQ(RegistryHKLMLesen("SOFTWARE\\Frontier\\Nur32", "InstallLocation"), std::nullopt);
  EXPECT_EQ(RegistryHKLMLesen("SOFTWARE\\Frontier\\Nur32", "Anderes"), Wert("64"));
  // Only keys below "Software" have a 32-bit view.
  EXPECT_FALSE(RegistryHKLMSchluesselExistiert("Wow6432Node\\Atari\\RCT3"));
  // The key sits only below Software\Wow6432Node, so asked for outside Software it is not found.
  EXPECT_FALSE(RegistryHKLMSchluesselExistiert("Atari\\RCT3"));
}

// Lines ending in CR LF are read like LF lines: the value carries no CR. A section name written in
// lower case still matches.
TEST_F(RegistryTest, ZeilenendenMitCrLfUndAbschnittInAndererSchreibweise) {
  SystemReg("WINE REGISTRY Version 2\r\n[software\\\\atari\\\\rct3] 1\r\n\"installlocation\"=\"D:\\\\RCT3\"\r\n");
  EXPECT_EQ(RegistryHKLMLesen("SOFTWARE\\Atari\\RCT3", "InstallLocation"), Wert("D:\\RCT3"));
}

// Within a section, the first line for a name decides, even when it is not a string: A's dword
// hides the string after it. When a key has two sections, the first section's value is the one
// returned.
TEST_F(RegistryTest, ErsterTrefferZaehlt) {
  SystemReg(
      "WINE REGISTRY Version 2\n"
      "[Software\\\\A] 1\n\"W\"=dword:00000001\n\"W\"=\"zweiter\"\n"
      "[Software\\\\B] 1\n\"W\"=\"erster\"\n[Software\\\\B] 2\n\"W\"=\"zweiter\"\n");
  EXPECT_EQ(RegistryHKLMLesen("Software\\A", "W"), std::nullopt);
  EXPECT_EQ(RegistryHKLMLesen("Software\\B", "W"), Wert("erster"));
}

// Without a system.reg, nothing is found. A file whose first line is not Wine's header, here a
// regedit export holding the same key, gives nothing either.
TEST_F(RegistryTest, OhneDateiOderKopfzeileNichts) {
  EXPECT_EQ(RegistryHKLMLesen("SOFTWARE\\Atari\\RCT3", "InstallLocation"), std::nullopt);
  EXPECT_FALSE(RegistryHKLMSchluesselExistiert("SOFTWARE\\Atari\\RCT3"));
  SystemReg("REGEDIT4\n[Software\\\\Atari\\\\RCT3]\n\"InstallLocation\"=\"C:\\\\RCT3\"\n");
  EXPECT_EQ(RegistryHKLMLesen("SOFTWARE\\Atari\\RCT3", "InstallLocation"), std::nullopt);
  EXPECT_FALSE(RegistryHKLMSchluesselExistiert("SOFTWARE\\Atari\\RCT3"));
}

// A bad line does not stop the scan of its section, so the good InstallLocation after it is still
// found. A section line without its closing ] starts no key, and the value after it belongs to
// none.
TEST_F(RegistryTest, KaputteZeilenWerdenUebergangen) {
  SystemReg(
      "WINE REGISTRY Version 2\n"
      "[Software\\\\Kaputt\n"                       // section without its end: not a key
      "\"InstallLocation\"=\"falsch\"\n"
      "[Software\\\\Atari\\\\RCT3] 1\n"
      "\"Offen\"=\"ohne Ende\n"                      // string without its end
      "\"Rueckstrich\"=\"abc\\\n"                    // ends in an escape
      "\"Hex\"=\"\\x\"\n"                            // \x without digits
      "\"Leer\"=\"\"\n"
      "\"Kein Wert\"=\n"
      "\"Kein Gleich\" \"x\"\n"
      "=\"ohne Namen\"\n"
      "\"Typ\"=str(9):\"x\"\n"
      "\"Typ2\"=str(\"x\"\n"
      "\"InstallLocation\"=\"C:\\\\RCT3\"\n");
  EXPECT_EQ(RegistryHKLMLesen("SOFTWARE\\Atari\\RCT3", "InstallLocation"), Wert("C:\\RCT3"));
  EXPECT_EQ(RegistryHKLMLesen("SOFTWARE\\Atari\\RCT3", "Offen"), std::nullopt);
  EXPECT_EQ(RegistryHKLMLesen("SOFTWARE\\Atari\\RCT3", "Rueckstrich"), std::nullopt);
  // A \x with no hex digit after it drops the backslash and keeps the x.
  EXPECT_EQ(RegistryHKLMLesen("SOFTWARE\\Atari\\RCT3", "Hex"), Wert("x"));
  // An empty string is a value that is present, which is distinct from nullopt.
  EXPECT_EQ(RegistryHKLMLesen("SOFTWARE\\Atari\\RCT3", "Leer"), Wert(""));
  EXPECT_EQ(RegistryHKLMLesen("SOFTWARE\\Atari\\RCT3", "Kein Wert"), std::nullopt);
  EXPECT_EQ(RegistryHKLMLesen("SOFTWARE\\Atari\\RCT3", "Kein Gleich"), std::nullopt);
  // A str( type other than the string types seen above, or a malformed one, yields nothing.
  EXPECT_EQ(RegistryHKLMLesen("SOFTWARE\\Atari\\RCT3", "Typ"), std::nullopt);
  EXPECT_EQ(RegistryHKLMLesen("SOFTWARE\\Atari\\RCT3", "Typ2"), std::nullopt);
  EXPECT_FALSE(RegistryHKLMSchluesselExistiert("Software\\Kaputt"));
}

// Feeds 200 files built from random pieces of the format's syntax and random bytes. The only
// checks are that each call returns and that a value found is no longer than the file it came
// from.
TEST_F(RegistryTest, ZufaelligeBytesStuerzenNicht) {
  // The fixed seed gives every run the same inputs, so a failure can be replayed.
  std::mt19937 zufall(4711);
  const std::string bausteine[] = {"[", "]", "\"", "\\", "\\x", "=", "@", "\n", "str(2):", "Software", "\\\\",
                                   "\xC3", "\xFF", "\r", "#", " ", "0", "RCT3", "\x00e4"};
  for (int durchlauf = 0; durchlauf < 200; ++durchlauf) {
    std::string inhalt = "WINE REGISTRY Version 2\n";
    // Up to 399 pieces per file; about a quarter of them are single random bytes.
    const int teile = static_cast<int>(zufall() % 400);
    for (int i = 0; i < teile; ++i) {
      if (zufall() % 4 == 0) {
        inhalt.push_back(static_cast<char>(zufall() % 256));
      } else {
        inhalt += bausteine[zufall() % std::size(bausteine)];
      }
    }
    SystemReg(inhalt);
    const Wert wert = RegistryHKLMLesen("Software\\RCT3", "RCT3");
    if (wert) {
      EXPECT_LE(wert->size(), inhalt.size());
    }
    // The result is ignored: this call only has to return.
    RegistryHKLMSchluesselExistiert("Software");
  }
}

}  // namespace
