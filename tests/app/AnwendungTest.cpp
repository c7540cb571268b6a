#include "app/Anwendung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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

namespace {

const char* const NormaleOptionen =
    "'Deutsch'\r\n'C:\\Programme\\Atari\\RollerCoaster Tycoon 3'\r\n'AddOns 0'\r\n'Ueberschreiben 0'\r\n"
    "'HiddenSettings 0'\r\n'AlphanumSort 0'\r\n";

std::string Fixture(const std::string& name) {
  std::ifstream ein(std::string(VELMONTARIS_FIXTURES) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), {});
}

// The whole road of a coaster through the real windows: read, write, build; the install button comes on.
TEST_F(AnwendungTest, CoasterFromDataFileToGamePair) {
  start.Datei("Velmontaris_Options.txt", NormaleOptionen);
  const std::string kopf = Fixture("coaster/QBV_BahnDaten_NurKopf.txt");
  ASSERT_FALSE(kopf.empty());
  const auto datei = start.Datei("daten/QBV_BahnDaten_Strasse.txt", kopf + "BahnIcon QBV\r\nTrackTyp Track1\r\n");
  ui.NachrichtenVerbieten();
  app::Anwendung anwendung(ui);
  shell::TForm1& form1 = anwendung.Form1();
  ASSERT_EQ(form1.Daten.Optionen.OptionenFehlerhaft, 0);

  ui.ErwarteDatei(datei.string());
  form1.QBVBahnDatenLesenButton.Click();
  ASSERT_TRUE(form1.BahnOVLsErstellenButton.Enabled);
  EXPECT_FALSE(form1.QBVSchienenDatenLesenButton.Enabled);

  ui.ErwarteJaNein(true);  // the data file exists: replace it
  form1.QBVBahnDatenSchreibenButton.Click();
  EXPECT_FALSE(form1.QBVBahnDatenSchreibenButton.Enabled);

  form1.BahnOVLsErstellenButton.Click();
  EXPECT_FALSE(form1.BahnOVLsErstellenButton.Enabled);
  EXPECT_TRUE(form1.BahnOVLsInstallierenButton.Enabled);
  const auto ausgabe = start.pfad() / "daten" / "QBV_Strasse";
  EXPECT_TRUE(std::filesystem::exists(ausgabe / "QBV_Strasse.common.ovl"));
  EXPECT_TRUE(std::filesystem::exists(ausgabe / "QBV_Strasse.unique.ovl"));
  EXPECT_FALSE(std::filesystem::exists(start.pfad() / "Temp"));

  // Install into the game folder inside the Wine prefix.
  const auto spiel = prefix.pfad() / "drive_c" / "Programme" / "Atari" / "RollerCoaster Tycoon 3";
  std::filesystem::create_directories(spiel / "tracks" / "TrackedRides");
  form1.BahnOVLsInstallierenButton.Click();
  EXPECT_FALSE(form1.BahnOVLsInstallierenButton.Enabled);
  const auto installiert = spiel / "tracks" / "TrackedRides" / "QBV_Strasse";
  EXPECT_TRUE(std::filesystem::exists(installiert / "QBV_Strasse.common.ovl"));
  EXPECT_TRUE(std::filesystem::exists(installiert / "QBV_Strasse.unique.ovl"));
  EXPECT_TRUE(ui.SkriptLeer());
}

}  // namespace

namespace {

TEST_F(AnwendungTest, AnEnglishOptionsFileGivesEnglishWindowsButTheToolsAndAssistantTitlesStay) {
  std::string optionen = NormaleOptionen;
  optionen.replace(optionen.find("'Deutsch'"), 9, "'English'");
  start.Datei("Velmontaris_Options.txt", optionen);
  ui.NachrichtenVerbieten();
  app::Anwendung anwendung(ui);
  EXPECT_EQ(anwendung.Form1().NeustartButton.Caption, "Restart");
  ASSERT_NE(anwendung.Form2(), nullptr);
  EXPECT_EQ(anwendung.Form2()->Caption, "Options");
  EXPECT_EQ(anwendung.Form3().Caption, "Install/Uninstall QBVs");
  EXPECT_EQ(anwendung.Form4().Caption, "Velmontaris Assistent");
  EXPECT_EQ(anwendung.Form5().Caption, "Tools");
  EXPECT_EQ(anwendung.Form1().Caption, "Velmontaris Version 1.00");
}

}  // namespace

namespace {

// The assistant opens from its button in the language of the options, sets the program's decimal separator,
// and its save writes through the main record's coaster writer.
TEST_F(AnwendungTest, TheAssistantButtonShowsTheAssistantWhichSavesThroughTheCoasterWriter) {
  for (const char* sprache : {"'Deutsch'", "'English'"}) {
    SCOPED_TRACE(sprache);
    std::string optionen = NormaleOptionen;
    optionen.replace(optionen.find("'Deutsch'"), 9, sprache);
    start.Datei("Velmontaris_Options.txt", optionen);
    const bool englisch = std::string(sprache) == "'English'";
    app::Anwendung anwendung(ui);
    EXPECT_EQ(anwendung.Zahlen().Dezimaltrenner, englisch ? '.' : ',');
    assistant::TForm4& form4 = anwendung.Form4();
    EXPECT_EQ(form4.ClientWidth, 748);
    EXPECT_EQ(form4.TabSheet1.Caption, englisch ? "Ride properties" : "Bahneigenschaften");
    ui.ErwarteModal([](plattform::Form& form) {
      auto& assistent = static_cast<assistant::TForm4&>(form);
      assistent.txtBahnName.SetText("Aus der App");
      assistent.ToolButton3.Click();
      assistent.ToolButton8.Click();
    });
    ui.ErwarteEingabe(englisch ? "Englisch" : "Deutsch");
    anwendung.Form1().GUIfuerQBVBahnDatenButton.Click();
    const std::string datei = englisch ? "QBV_BahnDaten_Englisch.txt" : "QBV_BahnDaten_Deutsch.txt";
    EXPECT_TRUE(std::filesystem::exists(start.pfad() / datei));
    EXPECT_EQ(form4.txtBahnName.Text, "Mein QBV");  // closing gave a new ride
    EXPECT_TRUE(ui.SkriptLeer());
  }
}

}  // namespace

namespace {

namespace fs = std::filesystem;

std::string Lesen(const fs::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), {});
}

// What the assistant's new ride gave: the built pair, the saved data file and the messages of the showing.
struct NeueBahn {
  std::string common, unique, datei;
  std::vector<std::string> meldungen;
};

// The main window's button shows the assistant, as the front end shows it; there the new ride is built into the
// folder "QBV_Neu" (no install) and saved as "Neu", and the window is closed.
NeueBahn NeueBahnBauen(testhilfe::ScriptedUi& ui, app::Anwendung& anwendung, const fs::path& start) {
  const std::size_t vorher = ui.Nachrichten().size();
  ui.ErwarteModal([](plattform::Form& form) {
    auto& assistent = static_cast<assistant::TForm4&>(form);
    assistent.ToolButton4.Click();
    assistent.ToolButton3.Click();
    assistent.ToolButton8.Click();
  });
  ui.ErwarteEingabe("QBV_Neu").ErwarteOkAbbrechen(false).ErwarteEingabe("Neu");
  anwendung.Form1().GUIfuerQBVBahnDatenButton.Click();
  EXPECT_TRUE(ui.SkriptLeer());
  const std::vector<std::string> alle = ui.Nachrichten();
  return {Lesen(start / "QBV_Neu" / "QBV_Neu.common.ovl"), Lesen(start / "QBV_Neu" / "QBV_Neu.unique.ovl"),
          Lesen(start / "QBV_BahnDaten_Neu.txt"), {alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end()}};
}

// A flat-ride build writes its peep-path splines into the coaster record (and its reader sets other values no
// assistant control shows). The assistant shown afterwards still holds a new ride in every field: it builds
// and saves exactly what it builds and saves after a fresh start, without the flat ride's splines.
TEST_F(AnwendungTest, AfterAFlatRideBuildTheAssistantsNewRideIsTheNewRideOfAFreshStart) {
  start.Datei("Velmontaris_Options.txt", NormaleOptionen);
  NeueBahn frisch;
  {
    app::Anwendung anwendung(ui);
    frisch = NeueBahnBauen(ui, anwendung, start.pfad());
  }
  ASSERT_FALSE(frisch.common.empty());
  EXPECT_TRUE(frisch.meldungen.empty()) << ::testing::PrintToString(frisch.meldungen);

  testhilfe::TempVerzeichnis start2;
  testhilfe::OrdnerWechsel wechsel2{start2.pfad()};
  start2.Datei("Velmontaris_Options.txt", NormaleOptionen);
  const fs::path beispiel = fs::path(VELMONTARIS_FIXTURES) / ".." / ".." / "docs" / "examples" / "flatride";
  fs::copy(beispiel, start2.pfad() / "flatride");
  app::Anwendung anwendung(ui);
  shell::TForm1& form1 = anwendung.Form1();
  ui.ErwarteDatei((start2.pfad() / "flatride" / "CFR_Daten_Karussell.txt").string());
  form1.CFRDatenLesenButton.Click();
  form1.FlatrideOVLsErstellenButton.Click();
  ASSERT_TRUE(fs::exists(start2.pfad() / "flatride" / "CFR_Karussell" / "Style.common.ovl"));
  ASSERT_TRUE(fs::exists(start2.pfad() / "flatride" / "CFR_Karussell" / "CFR_Karussell.common.ovl"));
  form1.NeustartButton.Click();  // the way back to the assistant's button

  const NeueBahn danach = NeueBahnBauen(ui, anwendung, start2.pfad());
  EXPECT_TRUE(danach.meldungen.empty()) << ::testing::PrintToString(danach.meldungen);
  EXPECT_EQ(danach.datei.find("Path01:spl"), std::string::npos);  // the flat ride's peep-path spline
  EXPECT_EQ(danach.datei, frisch.datei);
  EXPECT_TRUE(danach.common == frisch.common);
  EXPECT_TRUE(danach.unique == frisch.unique);
}

}  // namespace
