// The tools' bounds on what the header of a game file claims, road by road: both recoveries and the Files-And-Lines
// removal walk every file with ovl::SpielKopflisteHoechstens and open no file larger than ovl::OvlDateiHoechstgroesse.
// Each list at the bound, and a file of just that size, is taken and the road goes on to its own later result; one
// past it, and a count that just fits a sparse file of that size, are refused with the road's message for a damaged
// file, a larger file with its message for one it cannot open. None reads more than the header.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RecoverLauf.h"
#include "ovl/OvlGrenzen.h"
#include "support/Lesemessung.h"
#include "support/OvlTestpaar.h"
#include "support/Speichermessung.h"
#include "tools/PatchFilesAndLines.h"

namespace {

namespace fs = std::filesystem;
using Namen = std::vector<std::string>;

// What a road shows for the common file "Pack.common.ovl" of the folder `o` (path text `o` + separator + name).
struct Meldungen {
  Namen innerhalb;     // nothing behind the lists: the road's later result
  Namen beschaedigt;   // a list past the bound
  Namen nichtOffen;    // a file larger than the bound
};

class ToolsKopfGrenzen : public ::testing::Test, protected testhilfe::RecoverLauf {
 protected:
  struct Weg {
    const char* name;
    std::function<Namen(ToolsKopfGrenzen&, const fs::path& ordner)> lauf;
    std::function<Meldungen(const std::string& ordner)> meldungen;
  };

  static std::vector<Weg> Wege() {
    const auto wiederherstellen = [](bool modell) {
      return [modell](ToolsKopfGrenzen& t, const fs::path& ordner) {
        return t.Wiederherstellen((ordner / "Pack.common.ovl").string(), modell);
      };
    };
    const auto recovery = [](const std::string& /*ordner*/) {
      return Meldungen{{"Error! Pack includes no declarations. Probably an empty file?"},
                       {"Error! Pack.common.ovl ends too early. Probably a damaged file? Stopped."},
                       {"Error! Pack.common.ovl cannot be opened."}};
    };
    const std::string nachsatz = "\r\nFiles-And-Lines cannot be removed.";
    return {
        {"model recovery", wiederherstellen(true), recovery},
        {"coaster-data recovery", wiederherstellen(false), recovery},
        {"Files-And-Lines removal",
         [](ToolsKopfGrenzen& t, const fs::path& ordner) {
           const std::size_t vorher = t.ui.Nachrichten().size();
           tools::FilesAndLinesSub(t.form1, ordner.string());
           const Namen alle = t.ui.Nachrichten();
           return Namen(alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end());
         },
         [nachsatz](const std::string& ordner) {
           const std::string datei = ordner + "\\Pack.common.ovl";
           return Meldungen{{},
                            {"Info: Unexpected end of file '" + datei + "'." + nachsatz},
                            {"Info: Cannot open file '" + datei + "'." + nachsatz}};
         }},
    };
  }

  // Runs the road on a folder holding `common` (written by `schreiben`) and an empty unique file; the messages,
  // with the bytes read checked.
  Namen Lauf(const Weg& weg, const std::function<void(const fs::path&)>& schreiben) {
    const fs::path ordner = dir.pfad() / "Pack";
    fs::remove_all(ordner);
    schreiben(ordner / "Pack.common.ovl");
    testhilfe::KopfMitLoch(ordner / "Pack.unique.ovl", testhilfe::Kopfliste::Referenzen, 0, 64);
    const std::optional<std::uint64_t> vorher = testhilfe::GeleseneBytes();
    const Namen meldungen = weg.lauf(*this, ordner);
    // A file of 64 KiB is read whole; of a larger one no more than its header.
    EXPECT_LT(*testhilfe::GeleseneBytes() - *vorher, std::uint64_t{1} << 20);
    return meldungen;
  }
};

TEST_F(ToolsKopfGrenzen, ListsWithinTheBoundAreTakenAndLongerOnesAreADamagedFile) {
  ASSERT_TRUE(testhilfe::GeleseneBytes());
  for (const Weg& weg : Wege()) {
    const Meldungen m = weg.meldungen((dir.pfad() / "Pack").string());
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
  ASSERT_TRUE(testhilfe::GeleseneBytes());
  for (const Weg& weg : Wege()) {
    const Meldungen m = weg.meldungen((dir.pfad() / "Pack").string());
    for (const std::uint64_t groesse : {ovl::OvlDateiHoechstgroesse, ovl::OvlDateiHoechstgroesse + 1}) {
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
