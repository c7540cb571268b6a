// The ovlmake batch file: which names it lists and the file it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelferTesthilfe.h"
#include "support/ScriptedUi.h"
#include "tools/HelferKlicks.h"
#include "tools/HelferOvlmake.h"
#include "tools/Tools.h"

namespace {

using Namen = std::vector<std::string>;

// As the table shows, a listed name starts with case-exact "_Scenery_" and ends with case-exact
// ".xml"; the YYYY template names are left out, and "TEXTURE" is listed while "Textures" and
// "texture" are not. An empty middle still counts.
TEST(HelferOvlmake, Namenstest) {
  struct Fall {
    const char* name;
    bool gelistet;
  };
  const Fall faelle[] = {
      {"_Scenery_Curve.xml", true},      {"_Scenery_.xml", true},           {"_Scenery_TEXTURE.xml", true},
      {"_Scenery_Curve.XML", false},     {"_scenery_Curve.xml", false},     {"_Scenery_YYYY.xml", false},
      {"_Scenery_YYYY2.xml", false},     {"_Scenery_Textures.xml", false},  {"_Scenery_texture.xml", false},
      {"_Scenery_Curve.xml.bak", false}, {"Scenery_Curve.xml", false},      {"_Scenery_xml", false},
  };
  for (const Fall& fall : faelle) EXPECT_EQ(tools::IstSzenerieFuerOvlmake(fall.name), fall.gelistet) << fall.name;
}

// The template and the textures file are skipped, leaving Curve and Loop as 2 entries in name
// order. The old batch content is replaced by a header that changes to the ovlmake folder, one
// quoted line per entry, then a return to the working folder and pause.
TEST(HelferOvlmake, BatchdateiMitZweiSzeneriedateien) {
  helfertest::Arbeitsordner ordner;
  ordner.Datei("_Scenery_YYYY.xml", "");
  ordner.Datei("_Scenery_Textures.xml", "");
  ordner.Datei("_Scenery_Curve.xml", "");
  ordner.Datei("_Scenery_Loop.xml", "");
  ordner.Datei("_Automatic_ovlmake.bat", "alt");
  testhilfe::ScriptedUi ui;
  shell::TForm1 form1(ui);
  tools::TForm5 form5(form1);
  tools::CreateAutoOVLmakeButtonClick(form5, form1);
  EXPECT_EQ(ui.Nachrichten(), Namen{"Created _Automatic_ovlmake.bat with 2 entries successfully."});
  EXPECT_EQ(ordner.Inhalt("_Automatic_ovlmake.bat"),
            "cd C:\\Programme\\ovlmake-0.5\r\n"
            "\r\n"
            "ovlmake --help\r\n"
            "\r\n"
            "ovlmake \"C:\\Temp\\_Scenery_Curve.xml\" --ignore --silent\r\n"
            "ovlmake \"C:\\Temp\\_Scenery_Loop.xml\" --ignore --silent\r\n"
            "\r\n"
            "cd C:\\Temp\\\r\n"
            "pause\r\n");
}

TEST(HelferOvlmake, NurVorlageUndTexturenAendertNichts) {
  helfertest::Arbeitsordner ordner;
  ordner.Datei("_Scenery_YYYY.xml", "");
  ordner.Datei("_Scenery_Textures.xml", "");
  ordner.Datei("_Automatic_ovlmake.bat", "alt");
  testhilfe::ScriptedUi ui;
  tools::OvlmakeBatchErstellen(ui);
  // With no entry left, the tool reports it and leaves the existing batch file as it was.
  EXPECT_EQ(ui.Nachrichten(), Namen{"No suitable files found in 'C:\\Temp\\'. Done nothing."});
  EXPECT_EQ(ordner.Inhalt("_Automatic_ovlmake.bat"), "alt");
}

TEST(HelferOvlmake, FehlenderArbeitsordner) {
  helfertest::Arbeitsordner ordner(false);
  testhilfe::ScriptedUi ui;
  tools::OvlmakeBatchErstellen(ui);
  EXPECT_EQ(ui.Nachrichten(), Namen{"Error! Directory 'C:\\Temp\\' not found. Stopped."});
}

// The file-name list holds 10001 names; one more stops the tool before it writes anything.
TEST(HelferOvlmake, HoechstensZehntausendundeinName) {
  helfertest::Arbeitsordner ordner;
  // 10001 scenery files exactly fill the list, so the first run succeeds.
  for (int i = 0; i < 10001; ++i) ordner.Datei("_Scenery_" + std::to_string(i) + ".xml", "");
  {
    testhilfe::ScriptedUi ui;
    tools::OvlmakeBatchErstellen(ui);
    EXPECT_EQ(ui.Nachrichten(), Namen{"Created _Automatic_ovlmake.bat with 10001 entries successfully."});
  }
  // The batch file is reset to "alt" so the second run can show that it wrote nothing; with
  // _Scenery_x.xml there are 10002 suitable names, one over the limit.
  ordner.Datei("_Automatic_ovlmake.bat", "alt");
  ordner.Datei("_Scenery_x.xml", "");
  testhilfe::ScriptedUi ui;
  tools::OvlmakeBatchErstellen(ui);
  EXPECT_EQ(ui.Nachrichten(), Namen{"Error! More than 10001 suitable files found in 'C:\\Temp\\'. Stopped."});
  EXPECT_EQ(ordner.Inhalt("_Automatic_ovlmake.bat"), "alt");
}

}  // namespace
