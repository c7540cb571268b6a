// The bounds of the game files the patches change and the lister scans, on each road that reads them: a small
// sparse file at a bound is taken (or reaches the road's own later message), one just past it is refused with the
// road's message for a file it cannot open, before it is read whole or scanned. Each case checks the bytes read,
// the memory of a run in a child, the messages and that a refused file is left as it was, its holes still holes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PatchTesthilfe.h"
#include "ovl/OvlGrenzen.h"
#include "support/Laufkosten.h"
#include "support/Lesemessung.h"
#include "support/OvlTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "tools/PatchKollision.h"
#include "tools/PatchMeldungen.h"
#include "tools/PatchReflexionen.h"
#include "tools/StructureListe.h"
#include "tools/ToolsOvl.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::Le32;
using testhilfe::OvlTestdatei;
using Namen = std::vector<std::string>;

constexpr std::uint64_t MiB = std::uint64_t{1} << 20;

using testhilfe::Dateistand;

// Runs `arbeit` in a child: whether it gave true (the right result and messages), the bytes it read and the
// memory it took.
struct Lauf {
  bool richtig = false;
  std::uint64_t gelesen = 0;
  long zuwachsKiB = 0;
};
Lauf Messen(const std::function<bool()>& arbeit) {
  const std::optional<testhilfe::Laufkosten> lauf = testhilfe::MitLaufkosten({}, [&] { return long{arbeit()}; });
  EXPECT_TRUE(lauf.has_value());
  if (!lauf) return {};
  return {lauf->Ergebnis == 1, lauf->Gelesen, lauf->SpeicherKiB};
}

// ---------------------------------------------------------------------------------------------------------
// The collision and trash-can patch
// ---------------------------------------------------------------------------------------------------------

// A Style pair of one scenery item whose footprint the collision patch shrinks: the common file holds the string
// table "Tree:sid" and the name directory, the unique file the SceneryItem (2 x 1 squares, no square area).
OvlTestdatei StyleCommon() {
  OvlTestdatei d;
  d.Loader = {{"RCT3", "SceneryItem", 1, "sid"}};
  d.Bloecke[0] = {std::string("Tree:sid\0", 9)};
  d.Bloecke[2] = {testhilfe::Namenseintrag(0, 9 + 12)};
  return d;
}
std::string SceneryItem(std::uint32_t x) {
  std::string b = Le32(0) + Le32(0xA4) + Le32(0xA8) + Le32(0xAC) + Le32(x) + Le32(1);
  b.resize(52, '\0');
  return b;
}
OvlTestdatei StyleUnique() {
  OvlTestdatei d;
  d.Bloecke[1] = {SceneryItem(2)};
  d.Nachspann = Le32(0x11);
  return d;
}
// The bytes the two files hold in their blocks.
constexpr std::uint64_t PaarBlockbytes = 9 + 12 + 52;
// What the patch allows a file with b bytes in its blocks: the blocks, as many bytes of relocations, and what the
// file bound leaves for header, extra data and appendix.
std::uint64_t Dateigrenze(std::uint64_t b) {
  return 2 * b + ovl::OvlDateiHoechstgroesse - 2 * ovl::PaaradressraumHoechstgroesse;
}

enum class Kollisionsausgang {
  Gepatcht,           // the footprint shrunk: one change, no message
  HilfsdateiVoll,     // the pair copy began: the help file met the test's file size limit
  NichtGeoeffnet,     // "Info: Cannot open file '<folder>\Style'."
};

struct Kollisionsfall {
  const char* name;
  // Writes the two files (paths of the common and the unique file).
  std::function<void(const fs::path&, const fs::path&)> anlegen;
  Kollisionsausgang ausgang;
  std::uint64_t hoechstensGelesen;  // bytes the run may read
  long hoechstensKiB;               // memory the run may take
};

TEST(PatchGrenzen, KollisionsPatchLiestUndSchreibtNurDateienInnerhalbDerGrenzen) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  const auto schreiben = [](const fs::path& pfad, const OvlTestdatei& d) {
    testhilfe::DateiSchreibenBinaer(pfad, d.Bytes());
  };
  const auto paar = [&](const fs::path& c, const fs::path& u) {
    schreiben(c, StyleCommon());
    schreiben(u, StyleUnique());
  };
  // The unique file claims one more block of `loch` bytes, left as a hole.
  const auto paarMitLochblock = [](std::uint64_t loch) {
    return [loch](const fs::path& c, const fs::path& u) {
      testhilfe::DateiSchreibenBinaer(c, StyleCommon().Bytes());
      testhilfe::DateiMitLochblockSchreiben(u, StyleUnique(), static_cast<std::uint32_t>(loch));
    };
  };
  // The common file's string table claims `groesse` bytes, left as a hole.
  const auto tabelle = [&](std::uint32_t groesse) {
    return [&, groesse](const fs::path& c, const fs::path& u) {
      paar(c, u);
      testhilfe::StringtabelleAlsLoch(c, groesse);
    };
  };
  // The unique file grows to `groesse` by a hole behind its tail.
  const std::uint64_t uniqueGrenze = Dateigrenze(52);
  const auto uniqueBis = [&](std::uint64_t groesse) {
    return [&, groesse](const fs::path& c, const fs::path& u) {
      paar(c, u);
      fs::resize_file(u, groesse);
    };
  };
  const std::uint64_t klein = 2 * MiB;  // header walks, the copy of the blocks up to the help file's limit
  // A file of up to 64 MiB is read whole by the header walk and once more by the pair copy.
  const auto zweimal = [](std::uint64_t groesse) { return 2 * groesse + klein; };
  const std::vector<Kollisionsfall> faelle = {
      {"string table at its bound", tabelle(ovl::OvlStringtabelleHoechstgroesse), Kollisionsausgang::HilfsdateiVoll,
       zweimal(ovl::OvlStringtabelleHoechstgroesse), 64 * 1024},
      {"string table one byte past it", tabelle(ovl::OvlStringtabelleHoechstgroesse + 1),
       Kollisionsausgang::NichtGeoeffnet, zweimal(ovl::OvlStringtabelleHoechstgroesse), 64 * 1024},
      {"blocks of the pair at the pair bound", paarMitLochblock(ovl::PaaradressraumHoechstgroesse - PaarBlockbytes),
       Kollisionsausgang::HilfsdateiVoll, klein, 16 * 1024},
      {"blocks of the pair one byte past it",
       paarMitLochblock(ovl::PaaradressraumHoechstgroesse - PaarBlockbytes + 1), Kollisionsausgang::NichtGeoeffnet,
       klein, 16 * 1024},
      // The file is patched and written back whole, the bytes behind its tail with it.
      {"unique file at what its blocks allow", uniqueBis(uniqueGrenze), Kollisionsausgang::Gepatcht,
       3 * uniqueGrenze + klein, static_cast<long>(4 * uniqueGrenze / 1024)},
      // Header walk and pair copy read it; the patch does not read it a third time.
      {"unique file one byte past it", uniqueBis(uniqueGrenze + 1), Kollisionsausgang::NichtGeoeffnet,
       zweimal(uniqueGrenze + 1), static_cast<long>(3 * uniqueGrenze / 1024)},
      {"both files 512 MiB behind their tail",
       [&](const fs::path& c, const fs::path& u) {
         paar(c, u);
         fs::resize_file(c, fs::file_size(c) + 512 * MiB);
         fs::resize_file(u, fs::file_size(u) + 512 * MiB);
       },
       Kollisionsausgang::NichtGeoeffnet, klein, 16 * 1024},
  };
  for (const Kollisionsfall& f : faelle) {
    SCOPED_TRACE(f.name);
    patchtest::Spielordner s;
    const fs::path pfade[2] = {s.spiel / "Objects" / "Style.common.ovl", s.spiel / "Objects" / "Style.unique.ovl"};
    fs::create_directories(s.spiel / "Objects");
    f.anlegen(pfade[0], pfade[1]);
    const Dateistand vorher[2] = {Dateistand(pfade[0]), Dateistand(pfade[1])};
    const std::string& temp = s.form1.Daten.Optionen.TempOrdner;
    const Lauf lauf = Messen([&] {
      // Writes beyond 1 MiB fail: a pair copy that begins meets the limit in its help file.
      std::optional<patchtest::Dateigroessengrenze> grenze;
      if (f.ausgang == Kollisionsausgang::HilfsdateiVoll) grenze.emplace(MiB);
      const std::uint64_t aenderungen = tools::CollisionAndTrashSub(s.form1, s.form1.Daten.Optionen.RCT3Pfad,
                                                                    tools::ModusKollision);
      switch (f.ausgang) {
        case Kollisionsausgang::Gepatcht:
          return aenderungen == 1 && s.ui.Nachrichten().empty();
        case Kollisionsausgang::HilfsdateiVoll:
          return aenderungen == 0 && s.ui.Nachrichten() == Namen{"Error: Cannot write the help file '" +
                                                                 tools::HilfsdateiPfad(temp) + "'." +
                                                                 tools::NachsatzEinstellungen};
        case Kollisionsausgang::NichtGeoeffnet:
          return aenderungen == 0 &&
                 s.ui.Nachrichten() == Namen{"Info: Cannot open file '" + s.Anzeige("Objects/Style") + "'."};
      }
      return false;
    });
    EXPECT_TRUE(lauf.richtig);
    EXPECT_LE(lauf.gelesen, f.hoechstensGelesen);
    EXPECT_LT(lauf.zuwachsKiB, f.hoechstensKiB);
    EXPECT_TRUE(vorher[0] == Dateistand(pfade[0]));
    if (f.ausgang == Kollisionsausgang::Gepatcht) {
      // Only the footprint's two words changed; every byte behind them is kept, the file as long as it was.
      const std::string nachher = testhilfe::DateiLesenBinaer(pfade[1]);
      std::string erwartet = StyleUnique().Bytes();
      const std::size_t stelle = erwartet.find(SceneryItem(2));
      erwartet.replace(stelle, 52, SceneryItem(1));
      erwartet.resize(static_cast<std::size_t>(uniqueGrenze), '\0');
      EXPECT_TRUE(nachher == erwartet);
    } else {
      EXPECT_TRUE(vorher[1] == Dateistand(pfade[1]));
    }
  }
}

// ---------------------------------------------------------------------------------------------------------
// The reflection removal
// ---------------------------------------------------------------------------------------------------------

const std::string Nichts = "No suitable .ovl files which include reflections found in 'C:\\Temp\\'. Done nothing.";
const std::string NichtGeoeffnet = "Info: Cannot open file 'C:\\Temp\\A.common.ovl'." +
                                   std::string(tools::NachsatzReflexionen);

OvlTestdatei MitTabelle(const std::string& tabelle) {
  OvlTestdatei d;
  d.Loader = {{"FGDK", "Text", 2, "txt"}};
  d.Bloecke[0] = {tabelle};
  return d;
}

struct Reflexionsfall {
  const char* name;
  std::function<void(const fs::path&)> anlegen;
  Namen nachrichten;
  bool geaendert;                   // the file was written back
  std::uint64_t hoechstensGelesen;  // bytes the run may read
  long hoechstensKiB;               // memory the run may take
};

TEST(PatchGrenzen, ReflexionenLiestNurDateienUndTabellenInnerhalbDerGrenzen) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  const std::string reflexion = "SIOpaqueChrome:txs";
  // A string table of `groesse` bytes as a writer could fill it: one reflection name, then names of 255 characters.
  const auto tabelle = [&](std::uint32_t groesse) {
    return [&, groesse](const fs::path& pfad) {
      std::string t = reflexion + '\0';
      while (t.size() < groesse) t += std::string(255, 'x') + '\0';
      t.resize(groesse);
      testhilfe::DateiSchreibenBinaer(pfad, MitTabelle(t).Bytes());
    };
  };
  // A string table of `groesse` zero bytes left as a hole.
  const auto nullen = [](std::uint32_t groesse) {
    return [groesse](const fs::path& pfad) {
      testhilfe::DateiSchreibenBinaer(pfad, MitTabelle(std::string("Tree:sid\0", 9)).Bytes());
      testhilfe::StringtabelleAlsLoch(pfad, groesse);
    };
  };
  // A file of `groesse` bytes: a table without reflections and a hole behind its tail.
  const auto datei = [](std::uint64_t groesse) {
    return [groesse](const fs::path& pfad) {
      testhilfe::DateiSchreibenBinaer(pfad, MitTabelle(std::string("Tree:sid\0", 9)).Bytes());
      fs::resize_file(pfad, groesse);
    };
  };
  const std::uint64_t tabellendatei = ovl::OvlStringtabelleHoechstgroesse + 128;
  const Namen entfernt = {"Checked 1 .ovl files in 'C:\\Temp\\'.\r\nRemoved 1 reflections successfully."};
  const std::vector<Reflexionsfall> faelle = {
      // Read whole on opening (up to 64 MiB), once more to be written back; the table is held and copied, some
      // times the file at once (twice that under the address sanitizer, which keeps freed buffers a while).
      {"string table at its bound", tabelle(ovl::OvlStringtabelleHoechstgroesse), entfernt, true,
       2 * tabellendatei + MiB, static_cast<long>(8 * tabellendatei / 1024)},
      {"string table one byte past it", tabelle(ovl::OvlStringtabelleHoechstgroesse + 1), {NichtGeoeffnet, Nichts},
       false, tabellendatei + MiB, static_cast<long>(2 * tabellendatei / 1024)},
      {"file at the file bound", datei(ovl::OvlDateiHoechstgroesse), {Nichts}, false, MiB, 16 * 1024},
      {"file one byte past it", datei(ovl::OvlDateiHoechstgroesse + 1), {NichtGeoeffnet, Nichts}, false, MiB,
       16 * 1024},
      {"a string table of 2000 MiB of zeros", nullen(2000u << 20), {NichtGeoeffnet, Nichts}, false, MiB, 16 * 1024},
  };
  for (const Reflexionsfall& f : faelle) {
    SCOPED_TRACE(f.name);
    patchtest::Arbeitsordner a;
    const fs::path pfad = a.temp / "A.common.ovl";
    f.anlegen(pfad);
    const Dateistand vorher(pfad);
    const Lauf lauf = Messen([&] {
      tools::RemoveReflectionsButtonClick(a.form5, a.form1);
      return a.ui.Nachrichten() == f.nachrichten;
    });
    EXPECT_TRUE(lauf.richtig);
    EXPECT_LE(lauf.gelesen, f.hoechstensGelesen);
    EXPECT_LT(lauf.zuwachsKiB, f.hoechstensKiB);
    if (f.geaendert) {
      const Dateistand nachher(pfad);
      EXPECT_EQ(nachher.groesse, vorher.groesse);
      const std::size_t stelle = vorher.anfang.find(reflexion);
      ASSERT_NE(stelle, std::string::npos);
      EXPECT_EQ(nachher.anfang.substr(stelle, reflexion.size()), "SIOpaque:txs" + std::string(6, '\0'));
    } else {
      EXPECT_TRUE(vorher == Dateistand(pfad));
    }
  }
}

// ---------------------------------------------------------------------------------------------------------
// The Structure.dat lister
// ---------------------------------------------------------------------------------------------------------

// The seven header words of a Structure.dat (28 bytes), then the body.
std::string StructureKopf() {
  return Le32(0) + Le32(0) + Le32(0xF11EDA2A) + Le32(64) + Le32(2) + Le32(0) + Le32(2);
}
// A text record: its length word, the marker EF EF EF EF, the text as UTF-16LE.
std::string Textsatz(const std::string& text) {
  std::string b = Le32(static_cast<std::uint32_t>(4 + 2 * text.size())) + Le32(0xEFEFEFEF);
  for (const char c : text) b += std::string(1, c) + '\0';
  return b;
}

struct Listenfall {
  const char* name;
  std::uint64_t groesse;  // the file, a hole behind its objects
  std::size_t objekte;    // scenery objects at the start of the body
  Namen nachrichten;
  bool liste;             // a list file is written
};

TEST(PatchGrenzen, ListeLiestNurStructureDatInnerhalbDerGrenze) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  testhilfe::TempVerzeichnis tmp;
  const testhilfe::OrdnerWechsel wechsel{tmp.pfad()};
  testhilfe::ScriptedUi ui;
  shell::TForm1 form1{ui, [](shell::TForm1& f) { f.Daten.Optionen.StartVerzeichnis = "C:\\Start"; }};
  tools::TForm5 form5{form1};

  const std::uint64_t grenze = 28 + ovl::StructureDatRumpfHoechstgroesse;
  const std::string mehr = "Warning! More than 1000 scenery objects detected. List will include only 1000 objects.";
  const std::string nicht = "Error! Cannot open file 's.dat'.";
  const std::vector<Listenfall> faelle = {
      // The scan ends after the 1001st object, far before the hole's end.
      {"body at its bound", grenze, tools::SceneryObjekteMax + 1, {mehr}, true},
      {"body one byte past it", grenze + 1, tools::SceneryObjekteMax + 1, {nicht}, false},
      {"a valid header over 2 GiB - 1", (std::uint64_t{1} << 31) - 1, 0, {nicht}, false},
  };
  for (const Listenfall& f : faelle) {
    SCOPED_TRACE(f.name);
    const fs::path pfad = tmp.pfad() / "s.dat";
    std::string bytes = StructureKopf();
    for (std::size_t i = 0; i < f.objekte; ++i)
      bytes += Textsatz("Style\\Custom\\Set\\Style") + Textsatz("Objekt" + std::to_string(i));
    testhilfe::DateiSchreibenBinaer(pfad, bytes);
    fs::resize_file(pfad, f.groesse);
    const Dateistand vorher(pfad);
    const Lauf lauf = Messen([&] {
      ui.ErwarteDatei(pfad.string());
      form5.ListStructureButton.Click();
      return ui.Nachrichten() == f.nachrichten && fs::exists(tools::SceneryListePfad(pfad.string())) == f.liste;
    });
    EXPECT_TRUE(lauf.richtig);
    // The scan reads its window of 64 KiB a few times.
    EXPECT_LE(lauf.gelesen, MiB);
    EXPECT_LT(lauf.zuwachsKiB, 16 * 1024);
    EXPECT_TRUE(vorher == Dateistand(pfad));
    fs::remove(tools::SceneryListePfad(pfad.string()));
    fs::remove(pfad);
  }
}

}  // namespace
