#pragma once
// A main window over a temporary Wine prefix whose drive C holds the game folder "C:\Spiele\RCT3", a data
// folder beside it, and small helpers to lay files out and look at what a step left.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "install/Install.h"
#include "ovl/OvlGrenzen.h"
#include "shell/Main.h"
#include "support/OvlTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace installtest {

namespace fs = std::filesystem;

// A common file whose header claims a count over a hole (support/OvlTestpaar.h).
using testhilfe::Kopfliste;
using testhilfe::KopfMitLoch;

// The track types whose common file claims a reference or loader count of 0xFFFFFFFF over a hole of 16 or
// 256 MiB: the install and uninstall windows refuse each at once, without reading the hole.
struct FeindlicheKopfliste {
  std::string name;
  Kopfliste kopfliste;
  std::uintmax_t groesse;
};
inline const FeindlicheKopfliste FeindlicheKopflisten[] = {
    {"TrackQBV_R16", Kopfliste::Referenzen, std::uintmax_t{16} << 20},
    {"TrackQBV_R256", Kopfliste::Referenzen, std::uintmax_t{256} << 20},
    {"TrackQBV_L16", Kopfliste::Loader, std::uintmax_t{16} << 20},
    {"TrackQBV_L256", Kopfliste::Loader, std::uintmax_t{256} << 20}};

// Track types whose common file names the one section "A" with as many references (beside the section loader) or
// loaders as a builder may write (ovl::OvlKopflisteHoechstens) and one more, which the file holds: the install and
// uninstall windows take the first and refuse the second in words of its own, in the case's language.
struct KopflistenFall {
  std::string name;
  Kopfliste kopfliste;
  std::size_t anzahl;
  std::int32_t englisch;
  bool Angenommen() const { return ovl::OvlKopflisteHoechstens.Haelt(anzahl); }
};
inline const KopflistenFall KopflistenFaelle[] = {
    {"TrackQBV_R64", Kopfliste::Referenzen, 64, 1},   {"TrackQBV_L64", Kopfliste::Loader, 64, 1},
    {"TrackQBV_R65", Kopfliste::Referenzen, 65, 1},   {"TrackQBV_L65", Kopfliste::Loader, 65, 1},
    {"TrackQBV_R65de", Kopfliste::Referenzen, 65, 0}, {"TrackQBV_L65de", Kopfliste::Loader, 65, 0}};
// The common file of such a case.
std::string KopflistenCommon(const KopflistenFall& fall);

class InstallUmgebung : public ::testing::Test {
 protected:
  // Builds the main window with a normal start; the language and the overwrite option as given.
  void Starten(std::int32_t englisch = 0, std::int32_t ueberschreiben = 0);

  fs::path Spiel() const { return prefix.pfad() / "drive_c" / "Spiele" / "RCT3"; }
  // The game's parent folders of rides and track types, of car sets, and the "Style" folder.
  void SpielordnerAnlegen(bool tracks = true, bool cars = true, bool style = true) const;

  // A file with a text of its own (its relative name), so a copy can be told from another.
  void Datei(const fs::path& pfad, const std::string& inhalt = "") const;
  // The names of the entries of a folder; empty when it does not exist.
  static std::set<std::string> Inhalt(const fs::path& ordner);
  static std::string Lesen(const fs::path& datei);

  testhilfe::TempVerzeichnis prefix;
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
  testhilfe::TempVerzeichnis daten;
  testhilfe::TempVerzeichnis start;
  testhilfe::OrdnerWechsel wechsel{start.pfad()};
  testhilfe::ScriptedUi ui;
  std::unique_ptr<shell::TForm1> form1;
};

// The install tab of the install/uninstall window over such a game, and prepared folders in the start folder.
class OrdnerInstallationTest : public InstallUmgebung {
 protected:
  // Starts the main window and opens the install/uninstall window on its install tab.
  void Fenster(std::int32_t englisch = 0, std::int32_t ueberschreiben = 0);
  // Selects the folder `name` in the refilled list and presses OrdnerInstallButton.
  void Installieren(const std::string& name);
  // A unique file holding one loader entry of `typ` with `tag`.
  static std::string Unique(const std::string& typ, const std::string& tag);
  // A track type's common file whose string table names the track type and then `sektionen` (each with ":tks").
  static std::string TrackCommon(const std::vector<std::string>& sektionen);
  // A prepared folder in the start folder with the object's pair and further files.
  void Vorbereitet(const std::string& n, const std::string& common, const std::string& unique,
                   const std::set<std::string>& weitere = {});
  fs::path Tracks() const { return Spiel() / "tracks" / "TrackedRides"; }
  fs::path Cars() const { return Spiel() / "Cars" / "TrackedRideCars"; }
  std::unique_ptr<install::TForm3> form3;
};

}  // namespace installtest
