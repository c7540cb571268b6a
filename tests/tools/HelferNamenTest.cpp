// Names from the working folder that would not stay one plain name in the file a helper writes (a batch file, a
// scenery XML file, a data file) are skipped with a note; every other name is written as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelferTesthilfe.h"
#include "support/ScriptedUi.h"
#include "tools/HelferBlender.h"
#include "tools/HelferOvlmake.h"
#include "tools/HelferScenery.h"
#include "tools/Vorschlag.h"

namespace {

using Namen = std::vector<std::string>;

const std::string WindowsGrund = "Its name holds a character that Windows does not allow in file names.";
const std::string BatchGrund = "Its name holds a '%', which a batch file would read as a variable.";
const std::string XmlGrund = "Its name holds a '&', which an XML file would read as an entity.";
const std::string XmlApostrophGrund =
    "Its name holds an apostrophe ('), which an XML file would read as the end of a value.";
const std::string DatenGrund = "Its name holds a blank or comma, which a data file would read as two names.";

std::string Uebersprungen(const std::string& gezeigt, const std::string& grund) {
  return "Info: Skipped file '" + gezeigt + "'. " + grund;
}

std::string OvlmakeZeile(const std::string& name) {
  return "ovlmake \"C:\\Temp\\" + name + "\" --ignore --silent\r\n";
}

std::string OvlmakeBatch(const Namen& namen) {
  std::string text = "cd C:\\Programme\\ovlmake-0.5\r\n\r\novlmake --help\r\n\r\n";
  for (const std::string& name : namen) text += OvlmakeZeile(name);
  return text + "\r\ncd C:\\Temp\\\r\npause\r\n";
}

// The ovlmake batch file beside one good scenery file: each name of the table is either skipped with its note
// or gets its line, and the good file's line is there in every case.
TEST(HelferNamen, OvlmakeBatchLaesstNurNamenEinDieEinNameBleiben) {
  struct Fall {
    std::string name;
    std::string gezeigt;  // empty: the name is listed
    std::string grund;
  };
  const Fall faelle[] = {
      {"_Scenery_a\" & calc.exe & \".xml", "_Scenery_a\" & calc.exe & \".xml", WindowsGrund},
      {"_Scenery_b\r\ncalc.exe\r\nrem .xml", "_Scenery_b??calc.exe??rem .xml", WindowsGrund},
      {"_Scenery_c\n.xml", "_Scenery_c?.xml", WindowsGrund},
      {"_Scenery_d\t.xml", "_Scenery_d?.xml", WindowsGrund},
      {std::string("_Scenery_e\x01.xml"), "_Scenery_e?.xml", WindowsGrund},
      {"_Scenery_f<g.xml", "_Scenery_f<g.xml", WindowsGrund},
      {"_Scenery_f>g.xml", "_Scenery_f>g.xml", WindowsGrund},
      {"_Scenery_f|g.xml", "_Scenery_f|g.xml", WindowsGrund},
      {"_Scenery_f*g.xml", "_Scenery_f*g.xml", WindowsGrund},
      {"_Scenery_f?g.xml", "_Scenery_f?g.xml", WindowsGrund},
      {"_Scenery_f:g.xml", "_Scenery_f:g.xml", WindowsGrund},
      {"_Scenery_%PATH%.xml", "_Scenery_%PATH%.xml", BatchGrund},
      {"_Scenery_50%.xml", "_Scenery_50%.xml", BatchGrund},
      // Inside the quotes these are plain characters of the name.
      {"_Scenery_a & b.xml", "", ""},
      {"_Scenery_a^b!c'd(e).xml", "", ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.gezeigt.empty() ? fall.name : fall.gezeigt);
    helfertest::Arbeitsordner ordner;
    ordner.Datei("_Scenery_Gut.xml", "");
    ordner.Datei(fall.name, "");
    testhilfe::ScriptedUi ui;
    tools::OvlmakeBatchErstellen(ui);
    const std::string batch = ordner.Inhalt("_Automatic_ovlmake.bat");
    if (fall.gezeigt.empty()) {
      EXPECT_EQ(ui.Nachrichten(), Namen{"Created _Automatic_ovlmake.bat with 2 entries successfully."});
      EXPECT_NE(batch.find(OvlmakeZeile(fall.name)), std::string::npos);
    } else {
      EXPECT_EQ(ui.Nachrichten(), (Namen{Uebersprungen(fall.gezeigt, fall.grund),
                                         "Created _Automatic_ovlmake.bat with 1 entries successfully."}));
      EXPECT_EQ(batch, OvlmakeBatch({"_Scenery_Gut.xml"}));
    }
  }
}

// A folder whose only scenery file is skipped gets no batch file.
TEST(HelferNamen, OvlmakeOhneTragbarenNamenSchreibtNichts) {
  helfertest::Arbeitsordner ordner;
  ordner.Datei("_Scenery_b\r\ncalc.exe\r\nrem .xml", "");
  testhilfe::ScriptedUi ui;
  tools::OvlmakeBatchErstellen(ui);
  EXPECT_EQ(ui.Nachrichten(), (Namen{Uebersprungen("_Scenery_b??calc.exe??rem .xml", WindowsGrund),
                                     "No suitable files found in 'C:\\Temp\\'. Done nothing."}));
  EXPECT_FALSE(ordner.Existiert("_Automatic_ovlmake.bat"));
}

TEST(HelferNamen, BlenderBatchUeberspringtUntragbareNamen) {
  helfertest::Arbeitsordner ordner;
  ordner.Datei("Gut.blend", "");
  ordner.Datei("a\" & calc.exe & \".blend", "");
  ordner.Datei("b%x%.blend", "");
  testhilfe::ScriptedUi ui;
  tools::BlenderBatchErstellen(ui);
  const Namen nachrichten = ui.Nachrichten();
  ASSERT_EQ(nachrichten.size(), 3u);
  EXPECT_EQ(nachrichten[2], "Created _Automatic_Blender.bat with 1 entries successfully.");
  EXPECT_EQ(Namen(nachrichten.begin(), nachrichten.begin() + 2),
            (Namen{Uebersprungen("a\" & calc.exe & \".blend", WindowsGrund), Uebersprungen("b%x%.blend", BatchGrund)}));
  const std::string batch = ordner.Inhalt("_Automatic_Blender.bat");
  EXPECT_NE(batch.find("\"C:\\Temp\\Gut.blend\""), std::string::npos);
  EXPECT_EQ(batch.find("calc.exe"), std::string::npos);
  EXPECT_EQ(batch.find('%'), std::string::npos);
}

// The prefix rename writes no file of another language: it takes every name as before.
TEST(HelferNamen, UmbenennenPrueftNurDenBackslash) {
  helfertest::Arbeitsordner ordner;
  ordner.Datei("XX01b%x%.blend", "");
  testhilfe::ScriptedUi ui;
  tools::BlendPraefixUmbenennen(ui, "KV01");
  EXPECT_EQ(ui.Nachrichten(), Namen{"Renamed 1 filenames in 'C:\\Temp\\' successfully."});
  EXPECT_TRUE(ordner.Existiert("KV01b%x%.blend"));
}

// The model name goes into the scenery XML file: '&' is skipped there, and so is an apostrophe, which ends a
// value of a template whose attributes are in single quotes; '%' is a plain character of XML.
TEST(HelferNamen, SzenerieXmlUeberspringtUntragbareModellnamen) {
  const std::string vorlage = "<ovl name=\"YYYY\" a=\"YYYY\" b=\"YYYY\" c=\"YYYY\">\r\n  <splines>\r\n  </splines>\r\n</ovl>\r\n";
  const std::string spline = "<spline name=\"S\"><position x=\"1\" y=\"2\" z=\"3\"/></spline>";
  helfertest::Arbeitsordner ordner;
  ordner.Datei("_Scenery_YYYY.xml", vorlage);
  ordner.Datei("XX01_A&lt;B.Hi.modxml", spline + spline);
  ordner.Datei("XX01_C\"D.Hi.modxml", spline + spline);
  ordner.Datei("XX01_E%F.Hi.modxml", spline + spline);
  ordner.Datei("XX01_G'H.Hi.modxml", spline + spline);
  ordner.Datei("XX01_I'&J.Hi.modxml", spline + spline);
  testhilfe::ScriptedUi ui;
  tools::SzenerieDuplizieren(ui, '.');
  EXPECT_EQ(ui.Nachrichten(), (Namen{Uebersprungen("XX01_A&lt;B.Hi.modxml", XmlGrund),
                                     Uebersprungen("XX01_C\"D.Hi.modxml", WindowsGrund),
                                     Uebersprungen("XX01_G'H.Hi.modxml", XmlApostrophGrund),
                                     Uebersprungen("XX01_I'&J.Hi.modxml", XmlGrund),
                                     "Duplicated the _Scenery_YYYY.xml file 1-times in 'C:\\Temp\\' successfully."}));
  EXPECT_FALSE(ordner.Existiert("_Scenery_A&lt;B.xml"));
  EXPECT_FALSE(ordner.Existiert("_Scenery_C\"D.xml"));
  EXPECT_FALSE(ordner.Existiert("_Scenery_G'H.xml"));
  EXPECT_EQ(ordner.Inhalt("_Scenery_E%F.xml").substr(0, 20), "<ovl name=\"XX01_E%F\"");
}

// Names go into the suggested data files as values: a blank or comma would split them, a line break would add
// lines of its own.
TEST(HelferNamen, VorschlaegeUeberspringenUntragbareNamen) {
  helfertest::Arbeitsordner ordner;
  ordner.Datei("KV03-Straight.S0.T0.D0.common.ovl", "");
  ordner.Datei("KV03-Str aight.S0.T0.D0.common.ovl", "");
  ordner.Datei("KV03-Str,aight.S0.T0.D0.common.ovl", "");
  ordner.Datei("KV03-X\r\nTrackSound Y.S0.T0.D0.common.ovl", "");
  testhilfe::ScriptedUi ui;
  tools::VorschlaegeErstellen(ui);
  EXPECT_EQ(ui.Nachrichten(),
            (Namen{Uebersprungen("KV03-Str aight.S0.T0.D0.common.ovl", DatenGrund),
                   Uebersprungen("KV03-Str,aight.S0.T0.D0.common.ovl", DatenGrund),
                   Uebersprungen("KV03-X??TrackSound Y.S0.T0.D0.common.ovl", WindowsGrund),
                   "Created 1 standard suggestions in 'QBV_BahnDaten.txt' successfully.",
                   "Created 1 standard suggestions in 'QBV_SchienenDaten.txt' successfully."}));
  const std::string bahn = ordner.Inhalt("QBV_BahnDaten_Suggestion.txt");
  EXPECT_NE(bahn.find("KV03-Straight.S0.T0.D0, "), std::string::npos);
  EXPECT_EQ(bahn.find("TrackSound Y"), std::string::npos);
}

}  // namespace
