/*
 * Tests the main window's start-up, captions, button enabling through the read, write, create and
 * install steps, and restart, by building TForm1 objects against a scripted UI inside a temporary
 * folder that the fixture makes current. Each TForm1 is built either with an option step (a normal
 * or an English start) or without one, which leaves it in the first-start state. Tests replace a
 * kind's operations, such as Bahn.Lesen, with lambdas that return chosen results, click buttons,
 * and compare maps of the buttons' Enabled flags before and after. The restart tests place working
 * files in the Temp subfolder and check which files, and whether the folder itself, are removed.
 */
#include "shell/Main.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace {

using testhilfe::ScriptedUi;

// One row of the start table: a control name and its expected Enabled value after a normal start
// and after a first start.
struct Zustand {
  const char* name;
  bool normal;
  bool erststart;
};

// Enabled state of every button at start-up, in a normal start and in the first-start state.
const Zustand StartZustaende[] = {
    {"NeustartButton", false, false},
    {"InstallDeinstallButton", true, false},
    {"ToolsButton", true, false},
    {"OptionenButton", true, true},
    {"QBVBahnDatenLesenButton", true, false},
    {"QBVBahnDatenSchreibenButton", false, false},
    {"BahnOVLsErstellenButton", false, false},
    {"BahnOVLsInstallierenButton", false, false},
    {"QBVSchienenDatenLesenButton", true, false},
    {"QBVSchienenDatenSchreibenButton", false, false},
    {"SchienenOVLsErstellenButton", false, false},
    {"SchienenOVLsInstallierenButton", false, false},
    {"QBVWagenDatenLesenButton", true, false},
    {"QBVWagenDatenSchreibenButton", false, false},
    {"WagenOVLsErstellenButton", false, false},
    {"WagenOVLsInstallierenButton", false, false},
    {"CFRDatenLesenButton", true, false},
    {"CFRDatenSchreibenButton", false, false},
    {"FlatrideOVLsErstellenButton", false, false},
    {"FlatrideOVLsInstallierenButton", false, false},
    {"GUIfuerQBVBahnDatenButton", true, false},
    {"BlacklistedButton", true, true},
};

// Collects the Enabled flag of each control of kind Button, keyed by name. Group boxes and labels
// are skipped, so the map's size can be checked against the button table. The sorted std::map lets
// two snapshots be compared with == in one step.
std::map<std::string, bool> EnabledZustaende(const shell::TForm1& form) {
  std::map<std::string, bool> zustaende;
  for (const plattform::Steuerelement* element : form.Steuerelemente()) {
    if (element->art() == plattform::Art::Button) zustaende[element->Name()] = element->Enabled;
  }
  return zustaende;
}

// Option step for a normal start: it clears the error flag and sets a game folder, so the form
// starts ready instead of in the first-start state.
const shell::Optionsschritt NormalerStart = [](shell::TForm1& form) {
  form.Daten.Optionen.OptionenFehlerhaft = 0;
  form.Daten.Optionen.RCT3Pfad = "C:\\Spiele\\RCT3";
};

// Option step for an English start: it sets the language field and applies the English captions,
// and does not touch OptionenFehlerhaft.
const shell::Optionsschritt EnglischerStart = [](shell::TForm1& form) {
  form.Daten.Optionen.SpracheEnglisch = 1;
  form.EnglischeBeschriftungen();
};

// Members are built in declaration order: first the temporary folder, then the switch into it, so
// every form built in a test sees that folder as current. They are destroyed in reverse order.
class MainTest : public ::testing::Test {
 protected:
  testhilfe::TempVerzeichnis start;
  testhilfe::OrdnerWechsel wechsel{start.pfad()};
  ScriptedUi ui;
};

TEST_F(MainTest, StartStatesOfEveryButton) {
  shell::TForm1 normal(ui, NormalerStart);
  // Without an option step the form stays in the first-start state, where the table enables only
  // the options and blacklist buttons.
  shell::TForm1 erststart(ui);
  auto normalZustaende = EnabledZustaende(normal);
  auto erstZustaende = EnabledZustaende(erststart);
  // The size check makes a button that is missing from the table fail, not only a wrong flag.
  ASSERT_EQ(normalZustaende.size(), std::size(StartZustaende));
  for (const Zustand& zustand : StartZustaende) {
    EXPECT_EQ(normalZustaende.at(zustand.name), zustand.normal) << zustand.name;
    EXPECT_EQ(erstZustaende.at(zustand.name), zustand.erststart) << zustand.name;
  }
  // The first start marks the options as faulty and falls back to a default game folder.
  EXPECT_EQ(erststart.Daten.Optionen.OptionenFehlerhaft, 1);
  EXPECT_EQ(erststart.Daten.Optionen.RCT3Pfad, "C:\\Programme\\Atari\\RollerCoaster Tycoon 3");
  // Neither start, not even the first one, shows a message.
  EXPECT_TRUE(ui.Nachrichten().empty());
}

TEST_F(MainTest, FoldersComeFromTheCurrentFolderAndTheRecordStartsEmpty) {
  shell::TForm1 form(ui, NormalerStart);
  // The start folder comes from the current folder, which the fixture has switched to the
  // temporary one.
  const std::string erwartet = std::filesystem::current_path().string();
  EXPECT_EQ(form.Daten.Optionen.StartVerzeichnis, erwartet);
  // The Temp folder is joined with a backslash whatever the platform's separator is.
  EXPECT_EQ(form.Daten.Optionen.TempOrdner, erwartet + "\\Temp");
  EXPECT_EQ(form.Daten.Optionen.SpracheEnglisch, 0);
  EXPECT_EQ(form.Daten.Optionen.AddOns, 0);
  EXPECT_TRUE(form.Daten.Optionen.BahnDatenOrdner.empty());
  EXPECT_EQ(form.Caption, "Velmontaris Version 1.00");
  EXPECT_EQ(form.ClientWidth, 713);
  EXPECT_EQ(form.ClientHeight, 353);
}

TEST_F(MainTest, CaptionsInBothLanguages) {
  struct Beschriftung {
    const char* name;
    const char* deutsch;
    const char* englisch;
  };
  const Beschriftung tabelle[] = {
      {"NeustartButton", "Neustart", "Restart"},
      {"InstallDeinstallButton", "QBVs installieren/deinstallieren", "Install/Uninstall QBVs"},
      {"ToolsButton", "Tools", "Tools"},
      {"OptionenButton", "Optionen", "Options"},
      {"QBVBahnDatenLesenButton", "QBV_BahnDaten.txt einlesen", "Read QBV_BahnDaten.txt"},
      {"BahnOVLsErstellenButton", "Bahn.ovls erstellen", "Create Ride.ovls"},
      {"SchienenOVLsInstallierenButton", "Schienen.ovls in RCT3 installieren", "Install Track.ovls in RCT3"},
      {"WagenOVLsErstellenButton", "Wagen.ovls erstellen", "Create Car.ovls"},
      {"CFRDatenSchreibenButton", "CFR_Daten.txt schreiben", "Write CFR_Daten.txt"},
      {"FlatrideOVLsInstallierenButton", "Flatride.ovls in RCT3 installieren", "Install Flatride.ovls in RCT3"},
      {"GUIfuerQBVBahnDatenButton", "GUI f\xFCr QBV_BahnDaten", "GUI for QBV_BahnDaten"},
      {"BlacklistedButton", "Blacklisted Users", "Blacklisted Users"},
      {"GroupBoxAllgemein", " Allgemein ", " General "},
      {"GroupBoxBahnen", " Bahnen ", " Rides "},
      {"GroupBoxSchienen", " Schienen ", " Tracks "},
      {"GroupBoxWagen", " Wagen ", " Cars "},
      {"GroupBoxFlatrides", " Flatrides ", " Flatrides "},
      {"Label1Allgemein",
       "Velmontaris erzeugt QuobvanMirtelzoxes und CustomFlatrides f\xFCrs Spiel RCT3 von Atari/Frontier. Zur "
       "Bedienung bitte das Tutorial lesen.",
       "Velmontaris creates QuobvanMirtelzoxes and CustomFlatrides for Atari/Frontier video game RCT3. Before using "
       "it please read the tutorial."},
  };
  shell::TForm1 deutsch(ui, NormalerStart);
  shell::TForm1 englisch(ui, EnglischerStart);
  for (const Beschriftung& zeile : tabelle) {
    // ASSERT stops the test before a missing control would be dereferenced in the two caption
    // checks.
    ASSERT_NE(deutsch.Finden(zeile.name), nullptr) << zeile.name;
    EXPECT_EQ(deutsch.Finden(zeile.name)->Caption, zeile.deutsch) << zeile.name;
    EXPECT_EQ(englisch.Finden(zeile.name)->Caption, zeile.englisch) << zeile.name;
  }
  // The window caption is the same in both languages.
  EXPECT_EQ(englisch.Caption, deutsch.Caption);
}

TEST_F(MainTest, FailedOrCancelledReadEnablesOnlyRestart) {
  shell::TForm1 form(ui, NormalerStart);
  int aufrufe = 0;
  // The replaced reader counts its calls and reports failure with 0.
  form.Schienen.Lesen = [&] {
    ++aufrufe;
    return 0;
  };
  auto vorher = EnabledZustaende(form);
  form.QBVSchienenDatenLesenButton.Click();
  EXPECT_EQ(aufrufe, 1);
  auto nachher = EnabledZustaende(form);
  // After a failed read the only change is that Restart becomes enabled; every other button keeps
  // its state.
  vorher["NeustartButton"] = true;
  EXPECT_EQ(nachher, vorher);

  form.NeustartButton.Click();
  // Restart then disables itself again.
  EXPECT_FALSE(form.NeustartButton.Enabled);
}

TEST_F(MainTest, KindsWithoutOperationsReturnZeroAndShowNothing) {
  ui.NachrichtenVerbieten();
  shell::TForm1 form(ui, NormalerStart);
  // No operations were assigned for these kinds, and their wrappers return 0.
  EXPECT_EQ(form.QBVWagenDatenLesenAuslagerung(), 0);
  EXPECT_EQ(form.FlatrideOVLsErstellenAuslagerung(), 0);
  // A reader without an operation counts as a failed read: Restart turns on, the read button stays
  // enabled and the write button stays off.
  form.CFRDatenLesenButton.Click();
  EXPECT_TRUE(form.NeustartButton.Enabled);
  EXPECT_TRUE(form.CFRDatenLesenButton.Enabled);
  EXPECT_FALSE(form.CFRDatenSchreibenButton.Enabled);
}

TEST_F(MainTest, WorkflowOfOneKindFromReadToInstall) {
  shell::TForm1 form(ui, NormalerStart);
  std::int32_t schreibErgebnis = 0;
  std::int32_t erstellErgebnis = 0;
  // Reading always succeeds; writing and creating return whatever the two locals hold, so each
  // step can be tried first with 0 and then with 1.
  form.Bahn.Lesen = [] { return 1; };
  form.Bahn.Schreiben = [&] { return schreibErgebnis; };
  form.Bahn.Erstellen = [&] { return erstellErgebnis; };
  // Installing returns no result, so this lambda turns its own button off, which the later check
  // relies on.
  form.Bahn.Installieren = [&] { form.BahnOVLsInstallierenButton.Enabled = false; };

  form.QBVBahnDatenLesenButton.Click();
  auto z = EnabledZustaende(form);
  // A successful read locks the other kinds' readers, the window buttons and this read button.
  // Later steps of another kind are listed to show they stay off.
  for (const char* aus : {"InstallDeinstallButton", "ToolsButton", "OptionenButton", "QBVBahnDatenLesenButton",
                          "QBVSchienenDatenLesenButton", "QBVWagenDatenLesenButton", "CFRDatenLesenButton",
                          "GUIfuerQBVBahnDatenButton", "BahnOVLsInstallierenButton", "QBVSchienenDatenSchreibenButton",
                          "SchienenOVLsErstellenButton"}) {
    EXPECT_FALSE(z.at(aus)) << aus;
  }
  // Only Restart, this kind's write and create, and the blacklist stay usable.
  for (const char* an : {"NeustartButton", "QBVBahnDatenSchreibenButton", "BahnOVLsErstellenButton", "BlacklistedButton"}) {
    EXPECT_TRUE(z.at(an)) << an;
  }

  form.QBVBahnDatenSchreibenButton.Click();  // returns 0: stays enabled
  EXPECT_TRUE(form.QBVBahnDatenSchreibenButton.Enabled);
  // With 1 the write succeeds and its button turns off.
  schreibErgebnis = 1;
  form.QBVBahnDatenSchreibenButton.Click();
  EXPECT_FALSE(form.QBVBahnDatenSchreibenButton.Enabled);

  form.BahnOVLsErstellenButton.Click();  // returns 0
  EXPECT_TRUE(form.BahnOVLsErstellenButton.Enabled);
  EXPECT_FALSE(form.BahnOVLsInstallierenButton.Enabled);
  // A successful create turns its own button off and enables install.
  erstellErgebnis = 1;
  form.BahnOVLsErstellenButton.Click();
  EXPECT_FALSE(form.BahnOVLsErstellenButton.Enabled);
  EXPECT_TRUE(form.BahnOVLsInstallierenButton.Enabled);

  form.BahnOVLsInstallierenButton.Click();
  EXPECT_FALSE(form.BahnOVLsInstallierenButton.Enabled);

  // Restart brings back the ready state, but never the options button.
  form.NeustartButton.Click();
  // Every button returns to its normal-start state except Options, which Restart leaves disabled.
  auto nachNeustart = EnabledZustaende(form);
  for (const Zustand& zustand : StartZustaende) {
    const bool erwartet = std::string(zustand.name) == "OptionenButton" ? false : zustand.normal;
    EXPECT_EQ(nachNeustart.at(zustand.name), erwartet) << zustand.name;
  }
}

TEST_F(MainTest, RestartDeletesTheElevenWorkingFilesAndRemovesAnEmptyTempFolder) {
  shell::TForm1 form(ui, NormalerStart);
  const std::filesystem::path temp = start.pfad() / "Temp";
  // The first character of each listed name is skipped with datei + 1, and the rest is the file
  // name created in Temp.
  for (const char* datei : shell::ArbeitsdateienImTempOrdner) start.Datei(std::string("Temp/") + (datei + 1), "x");
  // A file that is not on the list must survive the restart, and while it is there the Temp folder
  // is kept.
  start.Datei("Temp/eigene.txt", "bleibt");

  form.NeustartButtonClick();
  for (const char* datei : shell::ArbeitsdateienImTempOrdner) EXPECT_FALSE(std::filesystem::exists(temp / (datei + 1)));
  EXPECT_TRUE(std::filesystem::exists(temp / "eigene.txt"));

  std::filesystem::remove(temp / "eigene.txt");
  // With only a listed file left, the restart empties the folder and removes it.
  start.Datei("Temp/_TempOVLFile5.ovl", "x");
  form.NeustartButtonClick();
  EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST_F(MainTest, RestartWithoutTempFolderShowsNothingAndFirstStartLeavesButtons) {
  ui.NachrichtenVerbieten();
  shell::TForm1 form(ui);
  // A working file in the first-start state: the restart removes it and the folder, yet leaves
  // every button as it was.
  start.Datei("Temp/_IconExtradaten.ovl", "x");
  auto vorher = EnabledZustaende(form);
  form.NeustartButtonClick();
  EXPECT_EQ(EnabledZustaende(form), vorher);
  EXPECT_FALSE(std::filesystem::exists(start.pfad() / "Temp"));
  form.NeustartButtonClick();  // no temp folder any more
  EXPECT_EQ(EnabledZustaende(form), vorher);
}

TEST_F(MainTest, EndOfFirstStartEnablesTheSevenButtons) {
  shell::TForm1 form(ui);
  // Ending the first start clears the error flag and sets every button to its normal-start value,
  // Options included.
  form.ErststartBeenden();
  EXPECT_EQ(form.Daten.Optionen.OptionenFehlerhaft, 0);
  auto z = EnabledZustaende(form);
  for (const Zustand& zustand : StartZustaende) EXPECT_EQ(z.at(zustand.name), zustand.normal) << zustand.name;
}

TEST_F(MainTest, WindowButtonsShowTheirWindowsAndBlacklistShowsItsText) {
  shell::TForm1 form(ui, NormalerStart);
  // Plain windows named after the forms are attached, so the UI log shows which window each button
  // opened.
  plattform::Form form2("Form2"), form3("Form3"), form4("Form4"), form5("Form5");
  form.Form2 = &form2;
  form.Form3 = &form3;
  form.Form4 = &form4;
  form.Form5 = &form5;
  // One modal showing is expected per window button; the log order maps InstallDeinstall to Form3,
  // Tools to Form5, Options to Form2 and the GUI button to Form4.
  ui.ErwarteModal().ErwarteModal().ErwarteModal().ErwarteModal();
  form.InstallDeinstallButton.Click();
  form.ToolsButton.Click();
  form.OptionenButton.Click();
  form.GUIfuerQBVBahnDatenButton.Click();
  std::vector<std::string> gezeigt;
  for (const auto& eintrag : ui.Protokoll()) {
    if (eintrag.aufruf == ScriptedUi::Aufruf::ModalZeigen) gezeigt.push_back(eintrag.text);
  }
  EXPECT_EQ(gezeigt, (std::vector<std::string>{"Form3", "Form5", "Form2", "Form4"}));

  form.BlacklistedButton.Click();
  // The blacklist button opens no window and shows exactly one message.
  EXPECT_EQ(ui.Nachrichten(), std::vector<std::string>{"Blacklisted Users:\r\n(gets updated if necessary...)"});
}

}  // namespace
