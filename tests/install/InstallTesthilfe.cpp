/*
 * Support code for the install tests. InstallUmgebung builds the main window with fixed options,
 * lays out the game folder under the prefix's drive_c, and writes and reads files.
 * OrdnerInstallationTest adds the install/uninstall window, opened and activated on its install
 * tab, plus a helper that selects a listed folder and presses the install button. The free
 * function and the static builders make OVL byte images through testhilfe::OvlTestdatei. Each
 * image holds loader entries and a string table in block 0, or a zeroed block 2.
 */
#include "install/InstallTesthilfe.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace installtest {

// Referenzen case: `anzahl` "Texture" references plus the single section loader. Loader case:
// `anzahl` identical section loaders and no references. For example, 65 with Referenzen gives 65
// references and 1 loader.
std::string KopflistenCommon(const KopflistenFall& fall) {
  testhilfe::OvlTestdatei datei;
  if (fall.kopfliste == Kopfliste::Referenzen) {
    datei.Referenzen.assign(fall.anzahl, "Texture");
    datei.Loader = {{"FGDK", "TrackSection", 1, "tks"}};
  } else {
    datei.Loader.assign(fall.anzahl, {"FGDK", "TrackSection", 1, "tks"});
  }
  // The length 21 is given explicitly so that both embedded '\0' separators are kept:
  // "TrackQBV_T:trt" is 14 characters, plus '\0' is 15, plus "A:tks" is 20, plus '\0' is 21.
  // Building the string from the bare literal would stop at the first '\0'.
  datei.Bloecke[0] = {std::string("TrackQBV_T:trt\0A:tks\0", 21)};
  return datei.Bytes();
}

void InstallUmgebung::Starten(std::int32_t englisch, std::int32_t ueberschreiben) {
  // Each call replaces form1, so a test may call Starten several times to switch language or
  // overwrite mode. RCT3Pfad "C:\Spiele\RCT3" is the Windows name of the folder that Spiel()
  // returns under drive_c.
  form1 = std::make_unique<shell::TForm1>(ui, [englisch, ueberschreiben](shell::TForm1& f) {
    f.Daten.Optionen.OptionenFehlerhaft = 0;
    f.Daten.Optionen.SpracheEnglisch = englisch;
    f.Daten.Optionen.Ueberschreiben = ueberschreiben;
    f.Daten.Optionen.RCT3Pfad = "C:\\Spiele\\RCT3";
  });
}

// Each parent folder can be left out on its own; for example, cars=false makes the car tab fail
// with error 729.
void InstallUmgebung::SpielordnerAnlegen(bool tracks, bool cars, bool style) const {
  fs::create_directories(Spiel());
  if (tracks) fs::create_directories(Spiel() / "tracks" / "TrackedRides");
  if (cars) fs::create_directories(Spiel() / "Cars" / "TrackedRideCars");
  if (style) fs::create_directories(Spiel() / "Style");
}

// The parent folders are made first, and trunc overwrites an existing file. An empty `inhalt`
// means the file's own name becomes its content, so this helper cannot write an empty file.
void InstallUmgebung::Datei(const fs::path& pfad, const std::string& inhalt) const {
  fs::create_directories(pfad.parent_path());
  std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
  const std::string text = inhalt.empty() ? pfad.filename().string() : inhalt;
  aus.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The error_code overloads keep this from throwing: a missing folder gives an empty set, and an
// error during iteration ends the loop with the names gathered so far.
std::set<std::string> InstallUmgebung::Inhalt(const fs::path& ordner) {
  std::set<std::string> namen;
  std::error_code fehler;
  for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
    namen.insert(it->path().filename().string());
  }
  return namen;
}

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string.
std::string InstallUmgebung::Lesen(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), {});
}

// Unlike the window fixture in InstallFensterTest, this calls FormActivate at once and does not
// set form1->Form3.
void OrdnerInstallationTest::Fenster(std::int32_t englisch, std::int32_t ueberschreiben) {
  Starten(englisch, ueberschreiben);
  form3 = std::make_unique<install::TForm3>(*form1);
  form3->FormActivate();
}

// The list is refilled in mode 1 first, so folders made after Fenster are listed. A fatal
// assertion here returns only from this helper, so the calling test goes on.
void OrdnerInstallationTest::Installieren(const std::string& name) {
  form3->ListenboxAktualisieren(1);
  const auto& items = form3->ListBox.Items;
  const auto it = std::find(items.begin(), items.end(), name);
  ASSERT_NE(it, items.end()) << name;
  form3->ListBox.Auswaehlen(static_cast<int>(it - items.begin()));
  form3->OrdnerInstallButton.Click();
}

std::string OrdnerInstallationTest::Unique(const std::string& typ, const std::string& tag) {
  testhilfe::OvlTestdatei datei;
  datei.Loader = {{"FGDK", typ, 1, tag}};
  // Block 2 is filled with 24 zero bytes.
  datei.Bloecke[2] = {std::string(24, '\0')};
  return datei.Bytes();
}

std::string OrdnerInstallationTest::TrackCommon(const std::vector<std::string>& sektionen) {
  testhilfe::OvlTestdatei datei;
  datei.Loader = {{"FGDK", "TrackSection", 1, "tks"}};
  // The '\0' is appended as a char so the separator survives the concatenation. Each section then
  // adds "<name>:tks" and its own '\0'.
  std::string tabelle = std::string("TrackQBV_T:trt") + '\0';
  for (const std::string& s : sektionen) tabelle += s + ":tks" + '\0';
  datei.Bloecke[0] = {tabelle};
  return datei.Bytes();
}

void OrdnerInstallationTest::Vorbereitet(const std::string& n, const std::string& common, const std::string& unique,
                                         const std::set<std::string>& weitere) {
  // An empty common or unique skips that file, so a test can lay out an incomplete pair.
  if (!common.empty()) testhilfe::DateiSchreibenBinaer(start.pfad() / n / (n + ".common.ovl"), common);
  if (!unique.empty()) testhilfe::DateiSchreibenBinaer(start.pfad() / n / (n + ".unique.ovl"), unique);
  // Extra files get the content "quelle <name>", which lets a copy be traced back to its source.
  for (const std::string& datei : weitere) Datei(start.pfad() / n / datei, "quelle " + datei);
}

}  // namespace installtest
