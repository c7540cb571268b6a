// The Blender helpers: the working-folder scan, the prefix rename, the Hi-to-Low copy and the batch file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HelferTesthilfe.h"
#include "support/ScriptedUi.h"
#include "tools/HelferBlender.h"
#include "tools/HelferKlicks.h"
#include "tools/HelferOrdner.h"
#include "tools/Tools.h"

namespace {

using Namen = std::vector<std::string>;
// Message each tool gives when the working folder exists but holds no name it takes; the tests
// expect it as the only message then.
const std::string Nichts = "No suitable files found in 'C:\\Temp\\'. Done nothing.";

// One tool under test: the label is streamed into every failed expectation so a failure names the
// tool, and the call runs the tool against the Ui it is given.
struct Werkzeug {
  const char* name;
  std::function<void(plattform::Ui&)> aufruf;
};

// All three tools share the loops below; the rename gets a fixed "KV01" because in those loops no
// file is expected to be renamed.
const Werkzeug Werkzeuge[] = {
    {"Umbenennen", [](plattform::Ui& ui) { tools::BlendPraefixUmbenennen(ui, "KV01"); }},
    {"Duplizieren", [](plattform::Ui& ui) { tools::HiBlendDuplizieren(ui); }},
    {"Batch", [](plattform::Ui& ui) { tools::BlenderBatchErstellen(ui); }},
};

TEST(HelferBlender, FehlenderArbeitsordnerStopptJedesWerkzeug) {
  for (const Werkzeug& w : Werkzeuge) {
    // With false no working folder exists; each tool must stop with the directory error and must
    // not create the folder.
    helfertest::Arbeitsordner ordner(false);
    testhilfe::ScriptedUi ui;
    w.aufruf(ui);
    EXPECT_EQ(ui.Nachrichten(), Namen{"Error! Directory 'C:\\Temp\\' not found. Stopped."}) << w.name;
    EXPECT_FALSE(ordner.Existiert("")) << w.name;
  }
}

TEST(HelferBlender, OhnePassendeNamenAendertKeinWerkzeugEtwas) {
  for (const Werkzeug& w : Werkzeuge) {
    helfertest::Arbeitsordner ordner;
    // Only case variants of the endings, and the old batch file, which must stay as it is.
    ordner.Datei("Curve.Hi.Blend", "x");
    ordner.Datei("Curve.BLEND", "y");
    ordner.Datei("_Automatic_Blender.bat", "alt");
    testhilfe::ScriptedUi ui;
    w.aufruf(ui);
    // No name has an ending the tools take in exact case, so each tool gives only the no-files
    // message; the batch file keeps "alt", so no batch is written when it would have no entries.
    EXPECT_EQ(ui.Nachrichten(), Namen{Nichts}) << w.name;
    EXPECT_EQ(ordner.Namen(), (Namen{"Curve.BLEND", "Curve.Hi.Blend", "_Automatic_Blender.bat"})) << w.name;
    EXPECT_EQ(ordner.Inhalt("_Automatic_Blender.bat"), "alt") << w.name;
  }
}

// The first four characters of each name are replaced by the prefix, whatever its length:
// "Loop.blend" gives "KV01.blend", ".blend" with "" and "ABCDE.blend" with "ABCDE".
TEST(HelferBlender, UmbenennenErsetztDieErstenVierZeichen) {
  struct Fall {
    std::string praefix;
    Namen danach;
  };
  const Fall faelle[] = {
      {"KV01", {"Curve.Hi.Blend", "KV01.blend", "KV01_Curve.Hi.blend", "KV01blend"}},
      {"", {".blend", "Curve.Hi.Blend", "_Curve.Hi.blend", "blend"}},
      {"ABCDE", {"ABCDE.blend", "ABCDE_Curve.Hi.blend", "ABCDEblend", "Curve.Hi.Blend"}},
  };
  for (const Fall& fall : faelle) {
    helfertest::Arbeitsordner ordner;
    ordner.Datei("XX01_Curve.Hi.blend", "modell");
    ordner.Datei("Loop.blend", "loop");
    ordner.Datei("Curve.Hi.Blend", "bleibt");
    ordner.Ordner("Dir.blend");  // a folder of such a name is renamed like a file
    testhilfe::ScriptedUi ui;
    tools::BlendPraefixUmbenennen(ui, fall.praefix);
    // Three renames in every case: the Hi file, Loop.blend and the folder; "Curve.Hi.Blend" fails
    // the ending check because it is case-exact.
    EXPECT_EQ(ui.Nachrichten(), Namen{"Renamed 3 filenames in 'C:\\Temp\\' successfully."}) << fall.praefix;
    // Expected lists are written in byte order ('.' < 'C' < '_' < 'b').
    EXPECT_EQ(ordner.Namen(), fall.danach) << fall.praefix;
    // The content follows its file: the new name is the prefix plus the old name from its fifth
    // character on.
    EXPECT_EQ(ordner.Inhalt(fall.praefix + "_Curve.Hi.blend"), "modell") << fall.praefix;
  }
}

// XX01_A is renamed; XX01_B would become KV01_B.blend, which already exists, so the tool stops and
// gives the failure instead of a count.
TEST(HelferBlender, UmbenennenAufEinenVorhandenenNamenStopptOhneSumme) {
  helfertest::Arbeitsordner ordner;
  ordner.Datei("KV01_B.blend", "da");
  ordner.Datei("XX01_A.blend", "a");
  ordner.Datei("XX01_B.blend", "b");
  testhilfe::ScriptedUi ui;
  tools::BlendPraefixUmbenennen(ui, "KV01");
  EXPECT_EQ(ui.Nachrichten(), Namen{"Error! Failure while renaming a file. Stopped."});
  // The rename before the failure stays; the existing file is not replaced.
  EXPECT_EQ(ordner.Namen(), (Namen{"KV01_A.blend", "KV01_B.blend", "XX01_B.blend"}));
  EXPECT_EQ(ordner.Inhalt("KV01_B.blend"), "da");
}

// Only the case-exact ".Hi.blend" ending is copied to the same stem with ".Low.blend": Curve's old
// Low copy is overwritten with "hi", XX01_S gets a new one and "Loop.HI.blend" is left alone, so
// the count is 2.
TEST(HelferBlender, DuplizierenKopiertNurHiBlendUndErsetztAlteKopien) {
  helfertest::Arbeitsordner ordner;
  ordner.Datei("Curve.Hi.blend", "hi");
  ordner.Datei("Curve.Low.blend", "alt");
  ordner.Datei("Loop.HI.blend", "gross");
  ordner.Datei("XX01_S.Hi.blend", "s");
  testhilfe::ScriptedUi ui;
  tools::HiBlendDuplizieren(ui);
  EXPECT_EQ(ui.Nachrichten(), Namen{"Duplicated 2 filenames in 'C:\\Temp\\' successfully."});
  EXPECT_EQ(ordner.Namen(), (Namen{"Curve.Hi.blend", "Curve.Low.blend", "Loop.HI.blend", "XX01_S.Hi.blend",
                                   "XX01_S.Low.blend"}));
  EXPECT_EQ(ordner.Inhalt("Curve.Low.blend"), "hi");
  EXPECT_EQ(ordner.Inhalt("XX01_S.Low.blend"), "s");
}

// A's copy is made, the folder B fails and the tool stops with no count, so C is never copied.
TEST(HelferBlender, DuplizierenStopptBeimErstenFehler) {
  helfertest::Arbeitsordner ordner;
  ordner.Datei("A.Hi.blend", "a");
  ordner.Ordner("B.Hi.blend");  // a folder cannot be copied
  ordner.Datei("C.Hi.blend", "c");
  testhilfe::ScriptedUi ui;
  tools::HiBlendDuplizieren(ui);
  EXPECT_EQ(ui.Nachrichten(), Namen{"Error! Duplicating a file failed. Stopped."});
  EXPECT_TRUE(ordner.Existiert("A.Low.blend"));
  EXPECT_FALSE(ordner.Existiert("C.Low.blend"));
}

// Every name ending in case-exact ".blend" is listed, Hi, Low, HI and the folder alike;
// "C.Hi.Blend" and the batch file itself are not, giving 4 entries, and the old content "alt" is
// replaced.
TEST(HelferBlender, BatchdateiHatEineZeileJeBlendDateiUndPause) {
  helfertest::Arbeitsordner ordner;
  ordner.Datei("_Automatic_Blender.bat", "alt");
  ordner.Datei("A.Hi.blend", "");
  ordner.Datei("A.Low.blend", "");
  ordner.Datei("B.HI.blend", "");
  ordner.Ordner("Dir.blend");
  ordner.Datei("C.Hi.Blend", "");
  testhilfe::ScriptedUi ui;
  tools::BlenderBatchErstellen(ui);
  EXPECT_EQ(ui.Nachrichten(), Namen{"Created _Automatic_Blender.bat with 4 entries successfully."});
  const std::string skript =
      " -P \"C:\\Dokumente und Einstellungen\\Orvane\\Anwendungsdaten\\Blender Foundation\\Blender\\.blender\\"
      "scripts\\rct3_create_qbv_track_section.py\"\r\n";
  // Each entry line is the Blender path, the quoted full path of the entry and the script option,
  // ending in CRLF; after the entries come an empty line and "pause".
  const std::string blender = "C:\\Programme\\\"Blender Foundation\"\\Blender\\Blender \"C:\\Temp\\";
  EXPECT_EQ(ordner.Inhalt("_Automatic_Blender.bat"),
            blender + "A.Hi.blend\"" + skript + blender + "A.Low.blend\"" + skript + blender + "B.HI.blend\"" +
                skript + blender + "Dir.blend\"" + skript + "\r\npause\r\n");
}

// The click handlers take the prefix from the form's edit field, so the rename yields
// GZ07_Curve.Hi.blend, the duplicate then finds that new name and the batch comes last; one
// message per click.
TEST(HelferBlender, KnoepfeLesenDasEingabefeld) {
  helfertest::Arbeitsordner ordner;
  ordner.Datei("XX01_Curve.Hi.blend", "");
  testhilfe::ScriptedUi ui;
  shell::TForm1 form1(ui);
  tools::TForm5 form5(form1);
  form5.Edit32RenameXX01Blend.Text = "GZ07";
  tools::RenameXX01BlendButtonClick(form5, form1);
  tools::DuplicateHiBlendButtonClick(form5, form1);
  tools::CreateAutoBlenderButtonClick(form5, form1);
  EXPECT_EQ(ordner.Namen(), (Namen{"GZ07_Curve.Hi.blend", "GZ07_Curve.Low.blend", "_Automatic_Blender.bat"}));
  EXPECT_EQ(ui.Nachrichten().size(), 3u);
}

}  // namespace
