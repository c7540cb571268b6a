#include "app/Anwendung.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "assistant/GUIfuerBahnen.h"
#include "install/Install.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "tools/Tools.h"

namespace {

class AnwendungTest : public ::testing::Test {
 protected:
  testhilfe::TempVerzeichnis start;
  testhilfe::OrdnerWechsel wechsel{start.pfad()};
  testhilfe::TempVerzeichnis prefix;
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
  testhilfe::ScriptedUi ui;
};

TEST_F(AnwendungTest, StartUpClearsTheWorkingFilesOfTheLastRun) {
  start.Datei("Temp/_TempOVLFile1.ovl", "alt");
  start.Datei("Temp/_TempOVLHelp.ovl", "alt");
  app::Anwendung anwendung(ui);
  EXPECT_FALSE(std::filesystem::exists(start.pfad() / "Temp"));
}

TEST_F(AnwendungTest, EveryWindowExistsFromStartUpAndOpensFromItsButton) {
  app::Anwendung anwendung(ui);
  shell::TForm1& form1 = anwendung.Form1();
  EXPECT_EQ(form1.Form3, &anwendung.Form3());
  EXPECT_EQ(form1.Form4, &anwendung.Form4());
  EXPECT_EQ(form1.Form5, &anwendung.Form5());
  EXPECT_EQ(anwendung.Form3().Caption, "QBVs installieren/deinstallieren");
  EXPECT_EQ(anwendung.Form4().Caption, "Velmontaris Assistent");
  EXPECT_EQ(anwendung.Form5().Caption, "Tools");

  form1.ErststartBeenden();
  ui.ErwarteModal([](plattform::Form& form) {
    auto& form3 = static_cast<install::TForm3&>(form);
    form3.CloseButton.Click();
  });
  form1.InstallDeinstallButton.Click();
  ASSERT_FALSE(ui.Protokoll().empty());
  EXPECT_EQ(ui.Protokoll().back().titel, "QBVs installieren/deinstallieren");
}

}  // namespace
