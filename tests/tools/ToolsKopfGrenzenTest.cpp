// The tools' bounds on what the header of a game file claims, road by road: both recoveries, the Files-And-Lines
// removal, the reflection removal and the collision patch walk every file with ovl::SpielKopflisteHoechstens and
// open no file larger than ovl::OvlDateiHoechstgroesse for more than its header. Each list at the bound, and a file
// of just that size, is taken and the road goes on to its own later result; one past it, and a count that just
// fits a sparse file of that size, are refused with the road's message for a list past its row (the file holds
// it), a larger file with its message for one it cannot open. None reads more
// than the header.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PatchTesthilfe.h"
#include "RecoverLauf.h"
#include "ovl/OvlGrenzen.h"
#include "support/Lesemessung.h"
#include "support/OvlTestpaar.h"
#include "support/Speichermessung.h"
#include "tools/PatchFilesAndLines.h"
#include "tools/PatchKollision.h"
#include "tools/PatchReflexionen.h"

namespace {

namespace fs = std::filesystem;
using Namen = std::vector<std::string>;

// What a road shows for the common file "Pack.common.ovl" of the pair it reads.
struct Meldungen {
  Namen innerhalb;     // nothing behind the lists: the road's later result
  Namen beschaedigt;   // a list past the bound (that the file could hold)
  Namen nichtOffen;    // a file larger than the bound
};

class ToolsKopfGrenzen : public ::testing::Test, protected testhilfe::RecoverLauf {
 protected:
  using Schreiben = std::function<void(const fs::path& ordner)>;
  struct Weg {
    const char* name;
    // Runs the road on a folder of its own that `schreiben` fills; the messages it showed.
    std::function<Namen(ToolsKopfGrenzen&, const Schreiben& schreiben)> lauf;
    Meldungen meldungen;
  };

  Namen Neue(std::size_t vorher) const {
    const Namen alle = ui.Nachrichten();
    return Namen(alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end());
  }

  std::vector<Weg> Wege() const {
    const auto wiederherstellen = [](bool modell) {
      return [modell](ToolsKopfGrenzen& t, const Schreiben& schreiben) {
        schreiben(t.dir.pfad() / "Pack");
        return t.Wiederherstellen((t.dir.pfad() / "Pack" / "Pack.common.ovl").string(), modell);
      };
    };
    const Meldungen recovery{{"Error! Pack includes no declarations. Probably an empty file?"},
                             {"Error! Pack.common.ovl claims a reference list or loader table longer than the game's "
                              "tools write (at most 1024 entries). Stopped."},
                             {"Error! Pack.common.ovl cannot be opened."}};
    const std::string spiel = (dir.pfad() / "Pack").string() + "\\Pack.common.ovl";
    const std::string filesAndLines = "\r\nFiles-And-Lines cannot be removed.";
    const std::string temp = "C:\\Temp\\Pack.common.ovl";
    const std::string reflexionen = "\r\nReflections in this .ovl cannot be removed.";
    const std::string nichts = "No suitable .ovl files which include reflections found in 'C:\\Temp\\'. Done nothing.";
    const std::string stil = (dir.pfad() / "Pack").string() + "\\Style";
    const std::string einstellungen = "\r\nSettings cannot be modified.";
    // The walks' words for a list past the bound, which the file could hold.
    const std::string liste = "Info: Reference list or loader table of file '";
    const std::string zuLang = "' is longer than the game's tools write (at most 1024 entries).";
    return {
        {"model recovery", wiederherstellen(true), recovery},
        {"coaster-data recovery", wiederherstellen(false), recovery},
        {"Files-And-Lines removal",
         [](ToolsKopfGrenzen& t, const Schreiben& schreiben) {
           schreiben(t.dir.pfad() / "Pack");
           const std::size_t vorher = t.ui.Nachrichten().size();
           tools::FilesAndLinesSub(t.form1, (t.dir.pfad() / "Pack").string());
           return t.Neue(vorher);
         },
         {{},
          {liste + spiel + zuLang + filesAndLines},
          {"Info: Cannot open file '" + spiel + "'." + filesAndLines}}},
        // The collision patch takes the pair to "Style.common.ovl" and a unique file with a scenery item's loader,
        // so a common file it walks to its end goes on to the pair copy.
        {"collision patch",
         [](ToolsKopfGrenzen& t, const Schreiben& schreiben) {
           const fs::path ordner = t.dir.pfad() / "Pack";
           schreiben(ordner);
           fs::rename(ordner / "Pack.common.ovl", ordner / "Style.common.ovl");
           fs::remove(ordner / "Pack.unique.ovl");
           testhilfe::OvlTestdatei unique;
           unique.Loader = {{"RCT3", "SceneryItem", 1, "sid"}};
           testhilfe::DateiSchreibenBinaer(ordner / "Style.unique.ovl", unique.Bytes());
           const std::size_t vorher = t.ui.Nachrichten().size();
           tools::CollisionAndTrashSub(t.form1, ordner.string(), tools::ModusKollision);
           return t.Neue(vorher);
         },
         {{"Error! '" + stil + "' includes no declarations. Probably an empty file?" + einstellungen},
          {liste + stil + zuLang + einstellungen},
          {"Info: Cannot open file '" + stil + "'."}}},
        {"reflection removal",
         [](ToolsKopfGrenzen&, const Schreiben& schreiben) {
           patchtest::Arbeitsordner a;
           schreiben(a.temp);
           tools::RemoveReflectionsButtonClick(a.form5, a.form1);
           return a.ui.Nachrichten();
         },
         {{nichts},
          {liste + temp + zuLang + reflexionen, nichts},
          {"Info: Cannot open file '" + temp + "'." + reflexionen, nichts}}},
    };
  }

  // Runs the road on a folder holding `common` (written by `schreiben`) and an empty unique file; the messages,
  // with the bytes read checked.
  Namen Lauf(const Weg& weg, const std::function<void(const fs::path&)>& schreiben) {
    std::optional<std::uint64_t> vorher;
    const Namen meldungen = weg.lauf(*this, [&](const fs::path& ordner) {
      fs::remove_all(ordner / "Pack.common.ovl");
      schreiben(ordner / "Pack.common.ovl");
      testhilfe::KopfMitLoch(ordner / "Pack.unique.ovl", testhilfe::Kopfliste::Referenzen, 0, 64);
      vorher = testhilfe::GeleseneBytes();
    });
    // A file of 64 KiB is read whole; of a larger one no more than its header.
    EXPECT_LT(*testhilfe::GeleseneBytes() - *vorher, std::uint64_t{1} << 20);
    return meldungen;
  }
};

TEST_F(ToolsKopfGrenzen, ListsWithinTheBoundAreTakenAndLongerOnesAreADamagedFile) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const Weg& weg : Wege()) {
    const Meldungen& m = weg.meldungen;
    for (const testhilfe::KopflistenFall& fall :
         testhilfe::KopflistenFaelle(ovl::SpielKopflisteHoechstens, ovl::OvlDateiHoechstgroesse)) {
      SCOPED_TRACE(std::string(weg.name) + ": " + fall.Name);
      EXPECT_EQ(Lauf(weg, [&](const fs::path& pfad) { fall.Schreiben(pfad); }),
                fall.Angenommen ? m.innerhalb : m.beschaedigt);
    }
  }
}

// A file of the largest size a file of a pair may have is walked; one byte more is no pair and is not opened. The
// refusal allocates nothing in proportion to the file.
TEST_F(ToolsKopfGrenzen, AFileLargerThanAnyFileOfAPairIsNotOpened) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  for (const Weg& weg : Wege()) {
    const Meldungen& m = weg.meldungen;
    for (const std::uint64_t groesse : {ovl::OvlDateiHoechstgroesse.Hoechstens, ovl::OvlDateiHoechstgroesse + 1}) {
      SCOPED_TRACE(std::string(weg.name) + ": " + std::to_string(groesse));
      const auto schreiben = [&](const fs::path& pfad) {
        testhilfe::KopfMitLoch(pfad, testhilfe::Kopfliste::Referenzen, 0, groesse);
      };
      const Namen erwartet = groesse > ovl::OvlDateiHoechstgroesse ? m.nichtOffen : m.innerhalb;
      EXPECT_EQ(Lauf(weg, schreiben), erwartet);
      const auto lauf = testhilfe::MitSpeichermessung([&] { return long{Lauf(weg, schreiben) == erwartet}; });
      ASSERT_TRUE(lauf);
      EXPECT_EQ(lauf->Ergebnis, 1);
      EXPECT_LT(lauf->ZuwachsKiB, 16 * 1024);
    }
  }
}

}  // namespace
