// What a folder install costs when a track type's string table names one file of its folder many times: one
// section name 5000 times, one name in 5000 spellings of case (the file functions find a file ignoring case, as
// Windows does), or 5000 names whose files are links to one pair. Each install runs in a child, where its bytes read
// and written, the files it makes in the object's folder and its memory are measured against the install of a
// valid folder of the same size: a table of as many strings, of which only the first names a section. A file named
// many times is copied once; names that lead to one file so often that the copies would pass the install's budget
// (ovl::InstallKopierBudget) are refused with 731, in words that say so, before anything is copied.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "InstallTesthilfe.h"
#include "support/Laufkosten.h"
#include "support/Lesemessung.h"
#include "support/OvlTestpaar.h"
#include "support/Speichermessung.h"

namespace {

namespace fs = std::filesystem;
using installtest::OrdnerInstallationTest;

constexpr std::size_t Namen = install::TrackSectionListeKapazitaet;
constexpr std::size_t Paardatei = 16 * 1024;  // each file of the named section's pair
constexpr std::uint64_t Spielraum = 64 * 1024;
// Memory beyond the valid install's: the names and their forms take some hundred KiB. The address sanitizer holds
// freed blocks back (up to 256 MiB) before it reuses them, so there the short-lived paths of every name count too.
constexpr long SpeicherSpielraumKiB = (testhilfe::MitAdresssanitizer ? 256 + 4 : 4) * 1024;

// How the table's names reach the one pair of the folder.
enum class Weg { Wiederholt, Schreibweisen, Verknuepft, HartVerknuepft };

struct Kostenfall {
  const char* name;
  Weg weg;
  bool installiert;  // the section installed once; else refused with 731
};

// The name of the table's entry `i`. The spellings are those of "abcdefghijklm" whose upper-case letters are the
// bits of i; the linked names "S0000" .. "S4999" have pairs of their own, each a link to the first one's.
std::string Eintrag(Weg weg, std::size_t i) {
  switch (weg) {
    case Weg::Wiederholt: return "Gerade";
    case Weg::Schreibweisen: {
      std::string name = "abcdefghijklm";
      for (std::size_t b = 0; b < name.size(); ++b) {
        if ((i >> b & 1) != 0) name[b] = static_cast<char>(name[b] - 'a' + 'A');
      }
      return name;
    }
    case Weg::Verknuepft:
    case Weg::HartVerknuepft: {
      const std::string zahl = std::to_string(i);
      return "S" + std::string(4 - zahl.size(), '0') + zahl;
    }
  }
  return {};
}

// A track type's common file whose string table holds the 5000 entries of `weg`: all with the section tag
// (hostile), or only the first (valid: the others end in ":tkx" and name no section, so the tables have one size).
std::string Common(Weg weg, bool feind) {
  testhilfe::OvlTestdatei datei;
  datei.Loader = {{"FGDK", "TrackSection", 1, "tks"}};
  std::string tabelle = std::string("TrackQBV_T:trt") + '\0';
  for (std::size_t i = 0; i < Namen; ++i) tabelle += Eintrag(weg, i) + (i == 0 || feind ? ":tks" : ":tkx") + '\0';
  datei.Bloecke[0] = {tabelle};
  return datei.Bytes();
}

// The bytes the regular files of a folder hold, each file once however many names lead to it.
std::uint64_t Ordnerbytes(const fs::path& ordner) {
  std::set<std::pair<dev_t, ino_t>> gesehen;
  std::uint64_t bytes = 0;
  for (const fs::directory_entry& eintrag : fs::directory_iterator(ordner)) {
    struct stat info {};
    if (::lstat(eintrag.path().c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        gesehen.emplace(info.st_dev, info.st_ino).second) {
      bytes += static_cast<std::uint64_t>(info.st_size);
    }
  }
  return bytes;
}

class OrdnerInstallationKosten : public OrdnerInstallationTest {
 protected:
  // The prepared folder `n`: the common file, a unique file, and the first entry's pair of Paardatei bytes each;
  // in the hostile folder of a linked case every other entry's pair are links to it.
  void Anlegen(const std::string& n, Weg weg, bool feind) {
    Vorbereitet(n, Common(weg, feind), Unique("TrackSection", "tks"));
    const fs::path ordner = start.pfad() / n;
    const std::string erster = Eintrag(weg, 0);
    for (const char* endung : {"_data.common.ovl", "_data.unique.ovl"}) {
      testhilfe::DateiSchreibenBinaer(ordner / (erster + endung), std::string(Paardatei, endung[6]));
      if (!feind || (weg != Weg::Verknuepft && weg != Weg::HartVerknuepft)) continue;
      for (std::size_t i = 1; i < Namen; ++i) {
        const fs::path link = ordner / (Eintrag(weg, i) + endung);
        if (weg == Weg::Verknuepft) {
          fs::create_symlink(erster + endung, link);
        } else {
          fs::create_hard_link(ordner / (erster + endung), link);
        }
      }
    }
    // The object's folder stands already (and is overwritten without a question): the measure counts the files
    // made in it.
    fs::create_directories(Tracks() / n);
  }

  // Installs `n` in a child: its costs, with Ergebnis 1 when the messages were `erwartet`.
  std::optional<testhilfe::Laufkosten> Messen(const std::string& n, const std::vector<std::string>& erwartet) {
    return testhilfe::MitLaufkosten(
        Tracks() / n,
        [&] {
          Installieren(n);
          return 0L;
        },
        [&](const testhilfe::Laufkosten&) { return long{ui.Nachrichten() == erwartet}; });
  }
};

TEST_F(OrdnerInstallationKosten, AFileNamedManyTimesCostsWhatAValidFolderOfItsSizeCosts) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  const Kostenfall faelle[] = {
      {"one section named 5000 times", Weg::Wiederholt, true},
      {"one section in 5000 spellings of case", Weg::Schreibweisen, true},
      {"5000 sections whose pairs are links to one", Weg::Verknuepft, false},
      {"5000 sections whose pairs are hard links to one", Weg::HartVerknuepft, false},
  };
  SpielordnerAnlegen();
  for (std::size_t k = 0; k < std::size(faelle); ++k) {
    Anlegen("TrackQBV_F" + std::to_string(k), faelle[k].weg, true);
    Anlegen("TrackQBV_G" + std::to_string(k), faelle[k].weg, false);
  }
  Fenster(/*englisch=*/0, /*ueberschreiben=*/1);
  const std::string erfolg = "Alles okay! Die ausgewählten QBV-Schienen wurden erfolgreich in RCT3 installiert.";
  const std::string abgelehnt =
      "Fehler 731! Die Kopien der Dateien des ausgewählten Ordners ergäben mehr, als eine Installation für den Inhalt "
      "des Ordners schreiben darf (das 8-Fache seiner Bytes und 1 MiB): viele seiner Namen führen zu denselben "
      "Dateien. Es wurde nichts installiert.";
  for (std::size_t k = 0; k < std::size(faelle); ++k) {
    const Kostenfall& fall = faelle[k];
    SCOPED_TRACE(fall.name);
    const std::string feind = "TrackQBV_F" + std::to_string(k);
    const std::string gut = "TrackQBV_G" + std::to_string(k);
    ASSERT_EQ(Ordnerbytes(start.pfad() / feind), Ordnerbytes(start.pfad() / gut));
    const std::optional<testhilfe::Laufkosten> gueltig = Messen(gut, {erfolg});
    const std::optional<testhilfe::Laufkosten> feindlich = Messen(feind, {fall.installiert ? erfolg : abgelehnt});
    ASSERT_TRUE(gueltig.has_value() && feindlich.has_value());
    EXPECT_EQ(gueltig->Ergebnis, 1);
    EXPECT_EQ(feindlich->Ergebnis, 1);
    // The one section's pair under its first name, and the track type's pair; a refused folder leaves nothing.
    const std::string erster = Eintrag(fall.weg, 0);
    const auto installiert = [&erster](const std::string& n) {
      return std::set<std::string>{erster + "_data.common.ovl", erster + "_data.unique.ovl", n + ".common.ovl",
                                   n + ".unique.ovl"};
    };
    EXPECT_EQ(Inhalt(Tracks() / gut), installiert(gut));
    EXPECT_EQ(Inhalt(Tracks() / feind), fall.installiert ? installiert(feind) : std::set<std::string>{});

    EXPECT_LE(feindlich->Geschrieben, gueltig->Geschrieben + Spielraum);
    EXPECT_LE(feindlich->Gelesen, gueltig->Gelesen + Spielraum);
    EXPECT_LE(feindlich->Dateibytes, gueltig->Dateibytes);
    EXPECT_LE(feindlich->SpeicherKiB, gueltig->SpeicherKiB + SpeicherSpielraumKiB);
    ASSERT_TRUE(gueltig->Angelegt.has_value() && feindlich->Angelegt.has_value());
    EXPECT_LE(*feindlich->Angelegt, *gueltig->Angelegt);
  }
}

}  // namespace
