// The tutorial's road, step by step, with its examples from docs/examples: a fresh Wine prefix with the game
// folder at its default place, the program's start folder ~/Velmontaris, the first start with its welcome text
// and the options window, then for each kind the read, build and install buttons of the main window, and the
// game folders the tutorial names. Also the other ways to the game folder the tutorial gives: the registry of
// the prefix and a native path in the options (a Steam/Proton install).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Anwendung.h"
#include "assistant/GUIfuerBahnen.h"
#include "assistant/Meldungen.h"
#include "install/Install.h"
#include "platform/Codec.h"
#include "shell/Main.h"
#include "shell/Optionen.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "tools/Tools.h"

namespace {

namespace fs = std::filesystem;

std::string Lesen(const fs::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), {});
}

std::string TutorialText() { return Lesen(fs::path(VELMONTARIS_DOCS) / "tutorial.md"); }

// The folders of the game that the installers copy into (the flat ride's "Custom" is made by its installer).
const char* const Installordner[] = {"tracks/TrackedRides", "Cars/TrackedRideCars", "Style"};

// A user's machine as the tutorial sets it up: a home folder with the start folder "Velmontaris", a Wine prefix
// whose game folder is the default "C:\Programme\Atari\RollerCoaster Tycoon 3" and a work folder for the rides.
class Tutorial : public ::testing::Test {
 protected:
  testhilfe::TempVerzeichnis heim;
  const fs::path start = heim.pfad() / "Velmontaris";
  const fs::path prefix = heim.pfad() / "rct3-prefix";
  const fs::path spiel = prefix / "drive_c" / "Programme" / "Atari" / "RollerCoaster Tycoon 3";
  const fs::path arbeit = heim.pfad() / "rct3-work";
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.string()};
  std::optional<testhilfe::OrdnerWechsel> wechsel;
  testhilfe::ScriptedUi ui;
  std::unique_ptr<app::Anwendung> anwendung;

  void SetUp() override {
    for (const char* ordner : Installordner) fs::create_directories(spiel / ordner);
    fs::create_directories(start);
    wechsel.emplace(start);
  }

  shell::TForm1& form1() { return anwendung->Form1(); }

  // The program's first start: the welcome text, the registry look-up, then Options and OK.
  void ErsterStart() {
    anwendung = std::make_unique<app::Anwendung>(ui);
    ASSERT_EQ(form1().Daten.Optionen.OptionenFehlerhaft, 1);
    ASSERT_FALSE(form1().QBVBahnDatenLesenButton.Enabled);
    ui.ErwarteModal([](plattform::Form& form) { static_cast<shell::TForm2&>(form).OkayButton.Click(); });
    form1().OptionenButton.Click();
    ASSERT_TRUE(fs::exists(start / "Velmontaris_Options.txt"));
    ASSERT_TRUE(form1().QBVBahnDatenLesenButton.Enabled);
  }

  // Copies one example folder, data file and model pairs as committed, into the work folder, as the tutorial tells
// the reader to.
  fs::path Beispiel(const std::string& art) {
    const fs::path ziel = arbeit / art;
    fs::create_directories(ziel);
    fs::copy(fs::path(VELMONTARIS_DOCS) / "examples" / art, ziel, fs::copy_options::recursive);
    return ziel;
  }

  std::vector<std::string> Meldungen() const { return ui.Nachrichten(); }

  // The road of one kind: read, build, install, through the main window's buttons. Every button's result shows
  // in the buttons it switches. The build removes its working folder when it is done.
  void Strasse(plattform::Button& lesen, plattform::Button& erstellen, plattform::Button& installieren,
               const fs::path& datei) {
    const std::size_t vorher = Meldungen().size();
    ui.ErwarteDatei(datei.string());
    lesen.Click();
    ASSERT_TRUE(erstellen.Enabled) << ::testing::PrintToString(Meldungen());
    erstellen.Click();
    ASSERT_TRUE(installieren.Enabled) << ::testing::PrintToString(Meldungen());
    EXPECT_FALSE(fs::exists(start / "Temp"));
    installieren.Click();
    EXPECT_FALSE(installieren.Enabled);
    EXPECT_EQ(Meldungen().size(), vorher) << ::testing::PrintToString(Meldungen());
    EXPECT_TRUE(ui.SkriptLeer());
  }

  // Every file of the built object is in its game folder, byte for byte.
  void ImSpiel(const fs::path& gebaut, const fs::path& installiert, const std::vector<std::string>& dateien) {
    for (const std::string& datei : dateien) {
      ASSERT_TRUE(fs::exists(gebaut / datei)) << gebaut / datei;
      ASSERT_TRUE(fs::exists(installiert / datei)) << installiert / datei;
      EXPECT_EQ(Lesen(installiert / datei), Lesen(gebaut / datei)) << datei;
    }
  }
};

TEST_F(Tutorial, FirstStartShowsTheWelcomeTextAndTakesTheDefaultGameFolder) {
  ErsterStart();
  const std::vector<std::string> m = Meldungen();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0], shell::WillkommenText);
  EXPECT_EQ(m[1].rfind("Fehler 231!", 0), 0u);
  EXPECT_EQ(form1().Daten.Optionen.RCT3Pfad, "C:\\Programme\\Atari\\RollerCoaster Tycoon 3");
  EXPECT_EQ(Lesen(start / "Velmontaris_Options.txt"),
            "'Deutsch'\r\n'C:\\Programme\\Atari\\RollerCoaster Tycoon 3'\r\n'AddOns 0'\r\n'Ueberschreiben 0'\r\n"
            "'HiddenSettings 0'\r\n'AlphanumSort 0'\r\n");
}

TEST_F(Tutorial, CoasterExampleGoesIntoTheGameFolderOfThePrefix) {
  ErsterStart();
  const fs::path ordner = Beispiel("coaster");
  shell::TForm1& f = form1();
  Strasse(f.QBVBahnDatenLesenButton, f.BahnOVLsErstellenButton, f.BahnOVLsInstallierenButton,
          ordner / "QBV_BahnDaten_Holzbahn.txt");
  ImSpiel(ordner / "QBV_Holzbahn", spiel / "tracks" / "TrackedRides" / "QBV_Holzbahn",
          {"QBV_Holzbahn.common.ovl", "QBV_Holzbahn.unique.ovl"});
}

TEST_F(Tutorial, CoasterExampleWrittenBackHoldsItsValuesWithTheKeysOfTheLanguage) {
  ErsterStart();
  const fs::path ordner = Beispiel("coaster");
  const fs::path datei = ordner / "QBV_BahnDaten_Holzbahn.txt";
  shell::TForm1& f = form1();
  ui.ErwarteDatei(datei.string());
  f.QBVBahnDatenLesenButton.Click();
  // The writer writes the file it read (its name comes from the ride's name) and asks first.
  ui.ErwarteJaNein(true);
  f.QBVBahnDatenSchreibenButton.Click();
  EXPECT_FALSE(f.QBVBahnDatenSchreibenButton.Enabled);
  const std::string text = Lesen(datei);
  for (const char* zeile : {"BahnName                        Wooden Wonder\r\n",
                            "BahnIcon                        QBV\r\n",
                            "WagentypName                    QBV_Holzwagen\r\n",
                            "TrackTyp                        TrackQBV_Holzbahn\r\n",
                            "TrackSectionName                HolzStation, HolzGerade\r\n",
                            "LiftkettengeschwPreset          14.400\r\n",
                            "StartgeschwPreset               72.000\r\n",
                            // A speed default is given in m/s and taken over into the file's unit, km/h.
                            "InAusStationRollgeschw          28.799\r\n",
                            "DistanzGeschwEinheit            Metrisch [km/h]\r\n",
                            "BahnkostenVorschau              2500.00\r\n",
                            "PeepAttraktivitaet              60\r\n"})
    EXPECT_NE(text.find(zeile), std::string::npos) << zeile;
  // What was written reads again.
  f.NeustartButton.Click();
  ui.ErwarteDatei(datei.string());
  f.QBVBahnDatenLesenButton.Click();
  EXPECT_TRUE(f.BahnOVLsErstellenButton.Enabled) << ::testing::PrintToString(Meldungen());
}

TEST_F(Tutorial, TrackExampleWithItsSectionModelsGoesIntoTheGameFolder) {
  ErsterStart();
  const fs::path ordner = Beispiel("track");
  shell::TForm1& f = form1();
  Strasse(f.QBVSchienenDatenLesenButton, f.SchienenOVLsErstellenButton, f.SchienenOVLsInstallierenButton,
          ordner / "QBV_SchienenDaten_Holzbahn.txt");
  ImSpiel(ordner / "TrackQBV_Holzbahn", spiel / "tracks" / "TrackedRides" / "TrackQBV_Holzbahn",
          {"TrackQBV_Holzbahn.common.ovl", "TrackQBV_Holzbahn.unique.ovl", "HolzStation_data.common.ovl",
           "HolzStation_data.unique.ovl", "HolzGerade_data.common.ovl", "HolzGerade_data.unique.ovl"});
}

TEST_F(Tutorial, CarExampleWithItsModelGoesIntoTheGameFolder) {
  ErsterStart();
  const fs::path ordner = Beispiel("cars");
  shell::TForm1& f = form1();
  Strasse(f.QBVWagenDatenLesenButton, f.WagenOVLsErstellenButton, f.WagenOVLsInstallierenButton,
          ordner / "QBV_WagenDaten_Holzwagen.txt");
  ImSpiel(ordner / "QBV_Holzwagen", spiel / "Cars" / "TrackedRideCars" / "QBV_Holzwagen",
          {"QBV_Holzwagen.common.ovl", "QBV_Holzwagen.unique.ovl"});
}

TEST_F(Tutorial, FlatRideExampleWithItsModelGoesIntoTheGameFolder) {
  ErsterStart();
  const fs::path ordner = Beispiel("flatride");
  shell::TForm1& f = form1();
  Strasse(f.CFRDatenLesenButton, f.FlatrideOVLsErstellenButton, f.FlatrideOVLsInstallierenButton,
          ordner / "CFR_Daten_Karussell.txt");
  ImSpiel(ordner / "CFR_Karussell", spiel / "Style" / "Custom" / "CFR_Karussell",
          {"Style.common.ovl", "Style.unique.ovl", "CFR_Karussell.common.ovl", "CFR_Karussell.unique.ovl"});
}

// The assistant as the tutorial shows it: it opens with a new ride on its pages, and its build writes the ride into
// the start folder, from where the install window it offers puts it into the game.
TEST_F(Tutorial, AssistantOpensWithANewRideThatBuildsAndInstallsFromTheStartFolder) {
  ErsterStart();
  const std::size_t vorher = Meldungen().size();
  ui.ErwarteModal([this](plattform::Form& form) {
    auto& a = static_cast<assistant::TForm4&>(form);
    EXPECT_EQ(a.Caption, "Velmontaris Assistent");
    EXPECT_EQ(a.txtBahnName.Text, "Mein QBV");
    EXPECT_EQ(a.lstSelWagen.Items, std::vector<std::string>{"6PeepWoodenRC"});
    ASSERT_NE(a.lstStreckentypen.Ausgewaehlt(), nullptr);
    EXPECT_EQ(*a.lstStreckentypen.Ausgewaehlt(), "Track1");
    EXPECT_EQ(a.lstSelSektionen.Items, (std::vector<std::string>{"stationmiddle", "straight"}));
    // The about page has no donation link.
    EXPECT_FALSE(a.Label1.Visible);
    // "Bahn erstellen (*.ovl)" with the preset folder name, then OK: the install window lists the start folder.
    ui.ErwarteEingabe("QBV_MeinEigenerQBV").ErwarteOkAbbrechen(true).ErwarteModal([](plattform::Form& fenster) {
      auto& install = static_cast<install::TForm3&>(fenster);
      const int eintrag = install.ListBox.IndexOf("QBV_MeinEigenerQBV");
      ASSERT_GE(eintrag, 0);
      install.ListBox.Auswaehlen(eintrag);
      install.OrdnerInstallButton.Click();
    });
    a.ToolButton4.Click();
    a.ToolButton8.Click();
  });
  form1().GUIfuerQBVBahnDatenButton.Click();
  EXPECT_TRUE(ui.SkriptLeer());
  // The install window's one word of success is the only message.
  const std::vector<std::string> m = Meldungen();
  ASSERT_EQ(m.size(), vorher + 1) << ::testing::PrintToString(m);
  EXPECT_EQ(m.back().rfind("Alles okay! ", 0), 0u) << m.back();
  ImSpiel(start / "QBV_MeinEigenerQBV", spiel / "tracks" / "TrackedRides" / "QBV_MeinEigenerQBV",
          {"QBV_MeinEigenerQBV.common.ovl", "QBV_MeinEigenerQBV.unique.ovl"});
}

// The example coaster runs on its own track type, which is none of the list's: opened in the assistant it leaves
// the list without a choice, and save and build are refused with the one "Fehler" box until a type of the game is
// chosen. The save then writes beside the opened file.
TEST_F(Tutorial, AssistantRefusesTheExampleCoasterOnItsOwnTrackTypeUntilAGameTypeIsChosen) {
  ErsterStart();
  const fs::path ordner = Beispiel("coaster");
  const std::size_t vorher = Meldungen().size();
  ui.ErwarteModal([this, &ordner, vorher](plattform::Form& form) {
    auto& a = static_cast<assistant::TForm4&>(form);
    ui.ErwarteDatei((ordner / "QBV_BahnDaten_Holzbahn.txt").string());
    a.ToolButton2.Click();
    EXPECT_EQ(a.txtBahnName.Text, "Wooden Wonder");
    EXPECT_EQ(a.lstSelSektionen.Items, (std::vector<std::string>{"HolzStation", "HolzGerade"}));
    EXPECT_EQ(a.lstStreckentypen.Ausgewaehlt(), nullptr);
    ASSERT_EQ(Meldungen().size(), vorher) << ::testing::PrintToString(Meldungen());
    for (plattform::ToolButton* knopf : {&a.ToolButton3, &a.ToolButton4}) {
      knopf->Click();
      ASSERT_FALSE(ui.Protokoll().empty());
      EXPECT_EQ(ui.Protokoll().back().text, assistant::FehlerText);
      EXPECT_EQ(ui.Protokoll().back().titel, "Fehler");
    }
    EXPECT_EQ(Meldungen().size(), vorher + 2);
    EXPECT_FALSE(fs::exists(start / "QBV_MeinEigenerQBV"));

    a.lstStreckentypen.Auswaehlen(a.lstStreckentypen.IndexOf("Track8"));
    ui.ErwarteEingabe("HolzbahnTrack8");
    a.ToolButton3.Click();
    EXPECT_EQ(Meldungen().size(), vorher + 2) << ::testing::PrintToString(Meldungen());
    a.ToolButton8.Click();
  });
  form1().GUIfuerQBVBahnDatenButton.Click();
  EXPECT_TRUE(ui.SkriptLeer());
  const std::string text = Lesen(ordner / "QBV_BahnDaten_HolzbahnTrack8.txt");
  EXPECT_NE(text.find("TrackTyp                        Track8\r\n"), std::string::npos);
  EXPECT_NE(text.find("TrackSectionName                HolzStation, HolzGerade\r\n"), std::string::npos);
}

// "Bahn speichern..." before the first coaster data file and the first build from the assistant of a run writes
// into the program's current folder: the start folder at first, after a track, car or flat-ride data file was
// read that file's folder (the file dialog made it the current folder). After a build from the assistant it
// writes into the start folder, also when a track data file is read afterwards; after a recovery of coaster data
// into the current folder again, the recovered pair's; after a coaster data file read later beside that file.
TEST_F(Tutorial, AssistantSavesBesideTheCoasterFileOrIntoTheStartFolderWhicheverCameLater) {
  ErsterStart();
  shell::TForm1& f = form1();
  // A new ride saved under `name` from the assistant, after a build of it into the start folder when `bauen`.
  const auto speichern = [this, &f](const std::string& name, bool bauen) {
    ui.ErwarteModal([this, name, bauen](plattform::Form& form) {
      auto& a = static_cast<assistant::TForm4&>(form);
      if (bauen) {
        ui.ErwarteEingabe("QBV_" + name).ErwarteOkAbbrechen(false);
        a.ToolButton4.Click();
        EXPECT_TRUE(fs::is_directory(start / ("QBV_" + name)));
      }
      ui.ErwarteEingabe(name);
      a.ToolButton3.Click();
      a.ToolButton8.Click();
    });
    f.GUIfuerQBVBahnDatenButton.Click();
    EXPECT_TRUE(ui.SkriptLeer());
  };
  speichern("VorDemLesen", false);
  EXPECT_TRUE(fs::exists(start / "QBV_BahnDaten_VorDemLesen.txt"));

  struct Fall {
    const char* art;
    plattform::Button* lesen;
    const char* datei;
    const char* name;  // of the ride saved after the read
  };
  const Fall faelle[] = {
      {"track", &f.QBVSchienenDatenLesenButton, "QBV_SchienenDaten_Holzbahn.txt", "NachSchienen"},
      {"cars", &f.QBVWagenDatenLesenButton, "QBV_WagenDaten_Holzwagen.txt", "NachWagen"},
      {"flatride", &f.CFRDatenLesenButton, "CFR_Daten_Karussell.txt", "NachFlatride"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.art);
    const fs::path ordner = Beispiel(fall.art);
    ui.ErwarteDatei((ordner / fall.datei).string());
    fall.lesen->Click();
    ASSERT_TRUE(f.NeustartButton.Enabled) << ::testing::PrintToString(Meldungen());
    f.NeustartButton.Click();
    const std::string datei = std::string("QBV_BahnDaten_") + fall.name + ".txt";
    speichern(fall.name, false);
    EXPECT_TRUE(fs::exists(ordner / datei));
    EXPECT_FALSE(fs::exists(start / datei));
  }

  speichern("NachDemBau", true);
  EXPECT_TRUE(fs::exists(start / "QBV_BahnDaten_NachDemBau.txt"));

  const fs::path schienen = arbeit / "track";
  ui.ErwarteDatei((schienen / "QBV_SchienenDaten_Holzbahn.txt").string());
  f.QBVSchienenDatenLesenButton.Click();
  ASSERT_TRUE(f.SchienenOVLsErstellenButton.Enabled) << ::testing::PrintToString(Meldungen());
  f.NeustartButton.Click();
  speichern("NachBauUndSchienen", false);
  EXPECT_TRUE(fs::exists(start / "QBV_BahnDaten_NachBauUndSchienen.txt"));
  EXPECT_FALSE(fs::exists(schienen / "QBV_BahnDaten_NachBauUndSchienen.txt"));

  // The tools window's recovery of the ride just built: its data file beside the pair, and the assistant's save
  // there too.
  const fs::path paar = start / "QBV_NachDemBau";
  ui.ErwarteModal([this, &paar](plattform::Form& form) {
    auto& werkzeuge = static_cast<tools::TForm5&>(form);
    ui.ErwarteDatei((paar / "QBV_NachDemBau.common.ovl").string());
    werkzeuge.RecoverBahnDatenButton.Click();
    werkzeuge.CloseButton.Click();
  });
  f.ToolsButton.Click();
  ASSERT_TRUE(fs::exists(paar / "QBV_BahnDaten_NachDemBau.txt")) << ::testing::PrintToString(Meldungen());
  speichern("NachDerWiederherstellung", false);
  EXPECT_TRUE(fs::exists(paar / "QBV_BahnDaten_NachDerWiederherstellung.txt"));
  EXPECT_FALSE(fs::exists(start / "QBV_BahnDaten_NachDerWiederherstellung.txt"));

  const fs::path bahnen = Beispiel("coaster");
  ui.ErwarteDatei((bahnen / "QBV_BahnDaten_Holzbahn.txt").string());
  f.QBVBahnDatenLesenButton.Click();
  ASSERT_TRUE(f.BahnOVLsErstellenButton.Enabled) << ::testing::PrintToString(Meldungen());
  f.NeustartButton.Click();
  speichern("NachDerBahn", false);
  EXPECT_TRUE(fs::exists(bahnen / "QBV_BahnDaten_NachDerBahn.txt"));
}

// "Bahn öffnen" of a file with add-on settings turns the add-on option on for the rest of the run: a new ride
// after it, also in the window opened again, is an add-on ride whose data file has the add-on keys, while the
// options file says 'AddOns 0'. The program started again follows its options file.
TEST_F(Tutorial, AnOpenedAddOnFileMakesNewRidesAddOnRidesUntilTheProgramStartsAgain) {
  ErsterStart();
  ASSERT_EQ(form1().Daten.Optionen.AddOns, 0);
  const fs::path ordner = Beispiel("coaster");
  const fs::path addOnDatei = ordner / "QBV_BahnDaten_HolzbahnAddOn.txt";
  {
    std::ofstream aus(addOnDatei, std::ios::binary);
    aus << Lesen(ordner / "QBV_BahnDaten_Holzbahn.txt") << "TrainCountPreset                2\r\n";
  }
  ui.ErwarteModal([this, &addOnDatei](plattform::Form& form) {
    auto& a = static_cast<assistant::TForm4&>(form);
    EXPECT_FALSE(a.chkAddOn.Checked());
    ui.ErwarteDatei(addOnDatei.string());
    a.ToolButton2.Click();
    ASSERT_FALSE(ui.Protokoll().empty());
    EXPECT_EQ(ui.Protokoll().back().titel, "Wichtig!");
    a.ToolButton1.Click();  // "Neue Bahn beginnen"
    EXPECT_EQ(a.txtBahnName.Text, "Mein QBV");
    EXPECT_TRUE(a.chkAddOn.Checked());
    a.ToolButton8.Click();
  });
  form1().GUIfuerQBVBahnDatenButton.Click();
  ui.ErwarteModal([this](plattform::Form& form) {
    auto& a = static_cast<assistant::TForm4&>(form);
    EXPECT_TRUE(a.chkAddOn.Checked());
    ui.ErwarteEingabe("NeueBahn");
    a.ToolButton3.Click();
    a.ToolButton8.Click();
  });
  form1().GUIfuerQBVBahnDatenButton.Click();
  EXPECT_TRUE(ui.SkriptLeer());
  EXPECT_EQ(form1().Daten.Optionen.AddOns, 1);
  EXPECT_NE(Lesen(ordner / "QBV_BahnDaten_NeueBahn.txt").find("// BahnDaten mit AddOns"), std::string::npos);
  EXPECT_NE(Lesen(start / "Velmontaris_Options.txt").find("'AddOns 0'"), std::string::npos);

  // Started again from the start folder: a new ride is no add-on ride. Clearing "AddOn-Werte" after the add-on
  // file turns the option off as well.
  anwendung.reset();
  wechsel.emplace(start);
  anwendung = std::make_unique<app::Anwendung>(ui);
  ui.ErwarteModal([this, &addOnDatei](plattform::Form& form) {
    auto& a = static_cast<assistant::TForm4&>(form);
    EXPECT_FALSE(a.chkAddOn.Checked());
    ui.ErwarteDatei(addOnDatei.string());
    a.ToolButton2.Click();
    EXPECT_EQ(form1().Daten.Optionen.AddOns, 1);
    a.chkAddOn.Click();
    a.ToolButton1.Click();
    EXPECT_FALSE(a.chkAddOn.Checked());
    a.ToolButton8.Click();
  });
  form1().GUIfuerQBVBahnDatenButton.Click();
  EXPECT_TRUE(ui.SkriptLeer());
  EXPECT_EQ(form1().Daten.Optionen.AddOns, 0);
}

// After "Bahn öffnen" of a file with add-on settings the options window shows "RCT3 mit AddOns": "Cancel" leaves
// the options file at 'AddOns 0', so the program started again makes no add-on rides; OK writes 'AddOns 1'
// without the promise (the scripted Ui fails on a question it was not told of), and new rides are add-on rides
// after a restart too. A data file read in the main window turns "Optionen" off for the rest of the run.
TEST_F(Tutorial, AfterAnOpenedAddOnFileOkInTheOptionsKeepsTheAddOnsWithoutThePromise) {
  ErsterStart();
  const fs::path ordner = Beispiel("coaster");
  const fs::path addOnDatei = ordner / "QBV_BahnDaten_HolzbahnAddOn.txt";
  {
    std::ofstream aus(addOnDatei, std::ios::binary);
    aus << Lesen(ordner / "QBV_BahnDaten_Holzbahn.txt") << "TrainCountPreset                2\r\n";
  }
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    ASSERT_EQ(form1().Daten.Optionen.AddOns, 0);
    ui.ErwarteModal([this, &addOnDatei](plattform::Form& form) {
      auto& a = static_cast<assistant::TForm4&>(form);
      ui.ErwarteDatei(addOnDatei.string());
      a.ToolButton2.Click();
      EXPECT_TRUE(a.chkAddOn.Checked());
      a.ToolButton8.Click();
    });
    form1().GUIfuerQBVBahnDatenButton.Click();
    ASSERT_TRUE(form1().OptionenButton.Enabled);
    const std::size_t vorher = ui.Protokoll().size();
    ui.ErwarteModal([this, ok](plattform::Form& form) {
      auto& optionen = static_cast<shell::TForm2&>(form);
      EXPECT_TRUE(optionen.mitAddOnsRadioButton.Checked());
      EXPECT_FALSE(optionen.ohneAddOnsRadioButton.Checked());
      (ok ? optionen.OkayButton : optionen.CancelButton).Click();
    });
    form1().OptionenButton.Click();
    EXPECT_TRUE(ui.SkriptLeer());
    for (std::size_t i = vorher; i < ui.Protokoll().size(); ++i)
      EXPECT_NE(ui.Protokoll()[i].titel, "Wichtiges Versprechen");
    EXPECT_NE(Lesen(start / "Velmontaris_Options.txt").find(ok ? "'AddOns 1'" : "'AddOns 0'"), std::string::npos);

    // Started again: a new ride follows the options file.
    anwendung.reset();
    wechsel.emplace(start);
    anwendung = std::make_unique<app::Anwendung>(ui);
    EXPECT_EQ(form1().Daten.Optionen.AddOns, ok ? 1 : 0);
    const std::string name = ok ? "NachOk" : "NachCancel";
    ui.ErwarteModal([this, ok, &name](plattform::Form& form) {
      auto& a = static_cast<assistant::TForm4&>(form);
      EXPECT_EQ(a.chkAddOn.Checked(), ok);
      ui.ErwarteEingabe(name);
      a.ToolButton3.Click();
      a.ToolButton8.Click();
    });
    form1().GUIfuerQBVBahnDatenButton.Click();
    EXPECT_TRUE(ui.SkriptLeer());
    const std::string text = Lesen(start / ("QBV_BahnDaten_" + name + ".txt"));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find("// BahnDaten mit AddOns") != std::string::npos, ok);
  }

  ui.ErwarteDatei(addOnDatei.string());
  form1().QBVBahnDatenLesenButton.Click();
  ASSERT_TRUE(form1().BahnOVLsErstellenButton.Enabled) << ::testing::PrintToString(Meldungen());
  form1().NeustartButton.Click();
  EXPECT_FALSE(form1().OptionenButton.Enabled);
}

// The game installed by a Windows installer inside the prefix: the registry names its folder, and the first
// start takes it without Error 231.
TEST_F(Tutorial, GameFolderFromTheRegistryOfThePrefix) {
  fs::create_directories(prefix);
  std::ofstream(prefix / "system.reg", std::ios::binary)
      << "WINE REGISTRY Version 2\n\n[Software\\\\Atari\\\\RCT3] 1700000000\n"
         "\"InstallLocation\"=\"C:\\\\Spiele\\\\RCT3\"\n";
  const fs::path registrySpiel = prefix / "drive_c" / "Spiele" / "RCT3";
  fs::create_directories(registrySpiel / "tracks" / "TrackedRides");
  ErsterStart();
  ASSERT_EQ(Meldungen(), std::vector<std::string>{shell::WillkommenText});
  EXPECT_EQ(form1().Daten.Optionen.RCT3Pfad, "C:\\Spiele\\RCT3");

  const fs::path ordner = Beispiel("coaster");
  shell::TForm1& f = form1();
  Strasse(f.QBVBahnDatenLesenButton, f.BahnOVLsErstellenButton, f.BahnOVLsInstallierenButton,
          ordner / "QBV_BahnDaten_Holzbahn.txt");
  ImSpiel(ordner / "QBV_Holzbahn", registrySpiel / "tracks" / "TrackedRides" / "QBV_Holzbahn",
          {"QBV_Holzbahn.common.ovl", "QBV_Holzbahn.unique.ovl"});
}

// A Steam/Proton install: the game folder lies outside any prefix, and the options take its native path.
TEST_F(Tutorial, SteamGameFolderAsANativePathInTheOptions) {
  const fs::path steamSpiel = heim.pfad() / ".steam" / "steam" / "steamapps" / "common" / "RollerCoaster Tycoon 3";
  fs::create_directories(steamSpiel / "tracks" / "TrackedRides");
  ErsterStart();
  // In the options window: the native path typed into the game folder's box, then OK.
  ui.ErwarteModal([&steamSpiel](plattform::Form& form) {
    auto& optionen = static_cast<shell::TForm2&>(form);
    optionen.RCT3PfadEdit.SetText(steamSpiel.string() + "/");
    optionen.OkayButton.Click();
  });
  form1().OptionenButton.Click();
  // The folder is kept with "\" for every "/" and without the trailing one; it still names the native folder.
  std::string gespeichert = steamSpiel.string();
  for (char& c : gespeichert)
    if (c == '/') c = '\\';
  EXPECT_EQ(form1().Daten.Optionen.RCT3Pfad, gespeichert);
  EXPECT_NE(Lesen(start / "Velmontaris_Options.txt").find("'" + gespeichert + "'\r\n"), std::string::npos);

  const fs::path ordner = Beispiel("coaster");
  shell::TForm1& f = form1();
  Strasse(f.QBVBahnDatenLesenButton, f.BahnOVLsErstellenButton, f.BahnOVLsInstallierenButton,
          ordner / "QBV_BahnDaten_Holzbahn.txt");
  ImSpiel(ordner / "QBV_Holzbahn", steamSpiel / "tracks" / "TrackedRides" / "QBV_Holzbahn",
          {"QBV_Holzbahn.common.ovl", "QBV_Holzbahn.unique.ovl"});
}

// Section 1's commands for a try without the game, as the reader types them (without the start of the program):
// they make the game folder of the prefix with every folder the fixture gives the installers.
TEST_F(Tutorial, ItsCommandsMakeTheGameFolderWithTheFoldersOfTheInstallers) {
  const std::string text = TutorialText();
  const std::size_t abschnitt = text.find("**To try this tutorial without the game**");
  ASSERT_NE(abschnitt, std::string::npos);
  const std::size_t anfang = text.find("```sh\n", abschnitt);
  ASSERT_NE(anfang, std::string::npos);
  const std::size_t ende = text.find("```", anfang + 6);
  ASSERT_NE(ende, std::string::npos);
  std::string befehle;
  std::istringstream zeilen(text.substr(anfang + 6, ende - anfang - 6));
  for (std::string zeile; std::getline(zeilen, zeile);)
    if (zeile.rfind("bash scripts/run.sh", 0) != 0) befehle += zeile + "\n";
  const fs::path skript = heim.pfad() / "befehle.sh";
  std::ofstream(skript, std::ios::binary) << "set -eu\n" << befehle;
  {
    testhilfe::UmgebungSetzen home{"HOME", heim.text()};
    ASSERT_EQ(std::system(("bash '" + skript.string() + "'").c_str()), 0) << befehle;
  }
  const fs::path tutorialSpiel =
      heim.pfad() / "rct3-tutorial-prefix" / "drive_c" / "Programme" / "Atari" / "RollerCoaster Tycoon 3";
  for (const char* ordner : Installordner) EXPECT_TRUE(fs::is_directory(tutorialSpiel / ordner)) << ordner;
}

// A build makes the working folder and removes it when it is done; one that failed may leave it behind, and
// "Neustart" removes it.
TEST_F(Tutorial, AFailedBuildLeavesItsWorkingFolderUntilNeustart) {
  ErsterStart();
  const fs::path ordner = Beispiel("coaster");
  const fs::path datei = ordner / "QBV_BahnDaten_Holzbahn.txt";
  // A peep spline without its pair beside the data file: the build stops at message 141.
  std::ofstream(datei, std::ios::binary | std::ios::app) << "PeepPathSplineName              Path01\r\n";
  shell::TForm1& f = form1();
  ui.ErwarteDatei(datei.string());
  f.QBVBahnDatenLesenButton.Click();
  ASSERT_TRUE(f.BahnOVLsErstellenButton.Enabled) << ::testing::PrintToString(Meldungen());
  EXPECT_FALSE(fs::exists(start / "Temp"));
  f.BahnOVLsErstellenButton.Click();
  ASSERT_FALSE(Meldungen().empty());
  EXPECT_EQ(Meldungen().back().rfind("Fehler 141!", 0), 0u) << Meldungen().back();
  EXPECT_TRUE(fs::is_directory(start / "Temp"));
  f.NeustartButton.Click();
  EXPECT_FALSE(fs::exists(start / "Temp"));
}

// The add-on promise comes on "OK" of the options window, not when "mit AddOns" is chosen (the scripted Ui
// fails on a question it was not told of); answered No, the add-ons stay off.
TEST_F(Tutorial, AddOnPromiseIsAskedOnOkOfTheOptionsWindow) {
  ErsterStart();
  for (const bool versprochen : {false, true}) {
    ui.ErwarteModal([this, versprochen](plattform::Form& form) {
      auto& optionen = static_cast<shell::TForm2&>(form);
      optionen.mitAddOnsRadioButton.SetChecked(true);
      ui.ErwarteJaNein(versprochen);
      optionen.OkayButton.Click();
      ASSERT_FALSE(ui.Protokoll().empty());
      EXPECT_EQ(ui.Protokoll().back().aufruf, testhilfe::ScriptedUi::Aufruf::JaNein);
      EXPECT_EQ(ui.Protokoll().back().titel, "Wichtiges Versprechen");
    });
    form1().OptionenButton.Click();
    EXPECT_TRUE(ui.SkriptLeer());
    EXPECT_EQ(form1().Daten.Optionen.AddOns, versprochen ? 1 : 0);
    EXPECT_NE(Lesen(start / "Velmontaris_Options.txt").find(versprochen ? "'AddOns 1'" : "'AddOns 0'"),
              std::string::npos);
  }
}

// "OK" with the other language says so in the new one, in the words the tutorial quotes.
TEST_F(Tutorial, LanguageSwitchSaysSoInTheWordsTheTutorialQuotes) {
  ErsterStart();
  const std::string tutorial = TutorialText();
  for (const bool englisch : {true, false}) {
    ui.ErwarteModal([englisch](plattform::Form& form) {
      auto& optionen = static_cast<shell::TForm2&>(form);
      (englisch ? optionen.EnglischRadioButton : optionen.DeutschRadioButton).SetChecked(true);
      optionen.OkayButton.Click();
    });
    const std::size_t vorher = Meldungen().size();
    form1().OptionenButton.Click();
    ASSERT_EQ(Meldungen().size(), vorher + 1);
    const std::string hinweis = plattform::Cp1252ZuUtf8(Meldungen().back());
    EXPECT_EQ(hinweis.rfind(englisch ? "Please " : "Bitte ", 0), 0u) << hinweis;
    EXPECT_NE(tutorial.find("\"" + hinweis + "\""), std::string::npos) << "not quoted in the tutorial: " << hinweis;
  }
}

// Section 9's road: the install window's list starts in the start folder, and a built folder is reached through
// ".. <DIRECTORY LEVEL UP>" and the folders on the way, opened by a double-click.
TEST_F(Tutorial, InstallWindowReachesTheBuiltCoasterFromTheStartFolder) {
  ErsterStart();
  const fs::path ordner = Beispiel("coaster");
  shell::TForm1& f = form1();
  ui.ErwarteDatei((ordner / "QBV_BahnDaten_Holzbahn.txt").string());
  f.QBVBahnDatenLesenButton.Click();
  f.BahnOVLsErstellenButton.Click();
  ASSERT_TRUE(f.BahnOVLsInstallierenButton.Enabled) << ::testing::PrintToString(Meldungen());
  f.NeustartButton.Click();
  const std::size_t vorher = Meldungen().size();
  ui.ErwarteModal([this](plattform::Form& form) {
    auto& install = static_cast<install::TForm3&>(form);
    EXPECT_EQ(install.InstallOrdnerPfad, start.string() + "\\");
    ASSERT_FALSE(install.ListBox.Items.empty());
    EXPECT_EQ(install.ListBox.Items[0], ".. <DIRECTORY LEVEL UP>");
    for (const char* schritt : {".. <DIRECTORY LEVEL UP>", "rct3-work", "coaster"}) {
      const int eintrag = install.ListBox.IndexOf(schritt);
      ASSERT_GE(eintrag, 0) << schritt << " not in " << ::testing::PrintToString(install.ListBox.Items);
      install.ListBox.Auswaehlen(eintrag);
      install.ListBox.DblClick();
    }
    const int gebaut = install.ListBox.IndexOf("QBV_Holzbahn");
    ASSERT_GE(gebaut, 0) << ::testing::PrintToString(install.ListBox.Items);
    install.ListBox.Auswaehlen(gebaut);
    install.OrdnerInstallButton.Click();
  });
  f.InstallDeinstallButton.Click();
  EXPECT_TRUE(ui.SkriptLeer());
  ASSERT_EQ(Meldungen().size(), vorher + 1) << ::testing::PrintToString(Meldungen());
  EXPECT_EQ(Meldungen().back().rfind("Alles okay! Die ausgew", 0), 0u) << Meldungen().back();
  ImSpiel(ordner / "QBV_Holzbahn", spiel / "tracks" / "TrackedRides" / "QBV_Holzbahn",
          {"QBV_Holzbahn.common.ovl", "QBV_Holzbahn.unique.ovl"});
}

}  // namespace
