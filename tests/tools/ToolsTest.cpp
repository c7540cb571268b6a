// The tools window (layout, the buttons that do nothing or only pretend, closing, its open dialogs) and the
// conventions every tool shares (the "Warning" question, the game-folder and working-folder checks, the walk).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>

#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "tools/Tools.h"
#include "tools/ToolsOvl.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temp start folder that is made the current folder, a second temp folder
// set as WINEPREFIX, a scripted UI and a main form with its options marked as not faulty, and the
// tools window is built on that form. The members are constructed in declaration order, so the
// folder change, the environment setting, the UI and form1 all exist before form5 is built from
// them.
class ToolsTest : public ::testing::Test {
 protected:
  testhilfe::TempVerzeichnis start;
  // Declared after start, so the folder it switches to already exists when the switch happens.
  testhilfe::OrdnerWechsel wechsel{start.pfad()};
  testhilfe::TempVerzeichnis prefix;
  // The game-folder test accepts "C:\\Games\\RCT3" for a folder created under prefix/drive_c, so
  // Windows-style drive paths are resolved below this folder.
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
  testhilfe::ScriptedUi ui;
  // The init callback runs on the main form's data, here clearing the faulty-options flag.
  shell::TForm1 form1{ui, [](shell::TForm1& f) { f.Daten.Optionen.OptionenFehlerhaft = 0; }};
  tools::TForm5 form5{form1};

  // Everything below the start folder and the prefix, to show that a handler touched no file.
  std::vector<fs::path> AlleDateien() const {
    std::vector<fs::path> dateien;
    for (const fs::path& wurzel : {start.pfad(), prefix.pfad()}) {
      for (const auto& e : fs::recursive_directory_iterator(wurzel)) dateien.push_back(e.path());
    }
    return dateien;
  }
};

// One expected control: its name, its parent group box's name or nullptr for a control placed on
// the window itself, Left/Top/Width/Height, and its caption, or its text for an edit field.
struct Komponente {
  const char* name;
  const char* parent;
  std::array<int, 4> position;
  const char* beschriftung;
};

// Checks every control of the tools window against the table, the window's own caption, size and
// font, and the order in which controls are listed.
TEST_F(ToolsTest, EveryComponentAtItsPositionWithItsCaption) {
  const Komponente tabelle[] = {
      {"Label1Warning", nullptr, {8, 8, 617, 15}, "Warning: Reverse-engineering, modification and distribution of original RCT3 or custom content files might be ILLEGAL without the owners permission."},
      {"Label2Warning", nullptr, {8, 24, 605, 15}, "You may not use these tools if you violate the law of your country, the license agreement of Atari / Frontier or the rights of custom content creators."},
      {"Label3Warning", nullptr, {8, 40, 615, 15}, "By using these tools you agree that you are solely responsible and Orvane Falbeck is not liable for any consequences from your use of these tools."},
      {"Label4Warning", nullptr, {8, 56, 610, 15}, "Recommendation: Make a full backup before using tools which modify any .ovls files. Thus you can recover all data if something should go wrong."},
      {"GroupBoxVariousTools", nullptr, {8, 80, 249, 257}, " Various tools "},
      {"ListStructureButton", "GroupBoxVariousTools", {8, 24, 233, 25}, "List scenery used in Structure.dat file"},
      {"FilesAndLinesButton", "GroupBoxVariousTools", {8, 56, 233, 25}, "Remove Files-And-Lines from all .ovl files"},
      {"DeactivateCollisionButton", "GroupBoxVariousTools", {8, 88, 233, 25}, "Deactivate collision settings in all Scenery.ovls"},
      {"ImproveTrashCanButton", "GroupBoxVariousTools", {8, 120, 233, 25}, "Improve trash can settings in all CSO.ovls"},
      {"RemoveReflectionsButton", "GroupBoxVariousTools", {8, 152, 233, 25}, "Remove reflections from all .ovl files in C:\\Temp"},
      {"CheckPolygonButton", "GroupBoxVariousTools", {8, 184, 233, 25}, "Check polygon count, texture size etc. in Model.ovl"},
      {"FormatCButton", "GroupBoxVariousTools", {8, 216, 233, 25}, "Format C:\\ to gain much space for custom contents"},
      {"GroupBoxHelperQBVTracks", nullptr, {272, 80, 377, 257}, " Helper tools for QBV-Tracks "},
      {"Label31Info", "GroupBoxHelperQBVTracks", {8, 16, 184, 15}, "Info: Working folder for all files is \"C:\\Temp\\\"."},
      {"Label32RenameXX01Blend", "GroupBoxHelperQBVTracks", {8, 40, 171, 15}, "Rename prefix \"XX01\" of all .blend files to"},
      {"Edit32RenameXX01Blend", "GroupBoxHelperQBVTracks", {184, 40, 33, 17}, "KV01"},
      {"RenameXX01BlendButton", "GroupBoxHelperQBVTracks", {224, 40, 145, 17}, "Rename 'XX01' .blend"},
      {"Label33DuplicateHiBlend", "GroupBoxHelperQBVTracks", {8, 64, 206, 15}, "Duplicate all \"Hi.blend\" files to get \"Low.blend\" files"},
      {"DuplicateHiBlendButton", "GroupBoxHelperQBVTracks", {224, 64, 145, 17}, "Duplicate 'Hi' .blend"},
      {"Label34CreateAutoBlender", "GroupBoxHelperQBVTracks", {8, 88, 216, 15}, "Create \"_Automatic_Blender.bat\" using all .blend files"},
      {"CreateAutoBlenderButton", "GroupBoxHelperQBVTracks", {224, 88, 145, 17}, "Create '_Automatic_Blender.bat'"},
      {"Label35RenameXX01Scenery", "GroupBoxHelperQBVTracks", {8, 112, 210, 15}, "Rename prefix \"XX01\" in all _Scenery_.xml files to"},
      {"Edit35RenameXX01Scenery", "GroupBoxHelperQBVTracks", {224, 112, 33, 17}, "KV01"},
      {"RenameXX01SceneryButton", "GroupBoxHelperQBVTracks", {264, 112, 105, 17}, "Rename _Scenery_.xml"},
      {"Label36DuplicateScenery", "GroupBoxHelperQBVTracks", {8, 136, 357, 15}, "Duplicate \"_Scenery_YYYY.xml\" file using names and splines from all .Hi.modxml files"},
      {"DuplicateSceneryButton", "GroupBoxHelperQBVTracks", {224, 152, 147, 17}, "Duplicate _Scenery_YYYY.xml"},
      {"Label37CreateAutoOVLmake", "GroupBoxHelperQBVTracks", {8, 176, 342, 15}, "Create batch script \"_Automatic_ovlmake.bat\" using all \"_Scenery_\" .xml filenames"},
      {"CreateAutoOVLmakeButton", "GroupBoxHelperQBVTracks", {224, 192, 147, 17}, "Create '_Automatic_ovlmake.bat'"},
      {"Label38CreateSuggestions", "GroupBoxHelperQBVTracks", {8, 216, 352, 15}, "Create standard suggestions for \"QBV_Bahn/SchienenDaten\" using all .OVL filenames"},
      {"CreateSuggestionsButton", "GroupBoxHelperQBVTracks", {224, 232, 147, 17}, "Create QBV_Bahn/SchienenDaten"},
      {"GroupBoxRecovery", nullptr, {8, 352, 249, 89}, " Recovery tools "},
      {"RecoverBahnDatenButton", "GroupBoxRecovery", {8, 24, 233, 25}, "Recover lost BahnDaten.txt from Ride.ovl"},
      {"RecoverModelButton", "GroupBoxRecovery", {8, 56, 233, 25}, "Recover lost MODXML data from Model.ovl"},
      {"GroupBoxAdvertisment", nullptr, {272, 352, 201, 89}, " Advertisment "},
      {"LabelAdvertisment", "GroupBoxAdvertisment", {16, 40, 165, 15}, "Your advert could be displayed here. ;-)"},
      {"PointlessButton", nullptr, {488, 360, 161, 25}, "Pointless Button"},
      {"CloseButton", nullptr, {488, 416, 161, 25}, "Close"},
  };
  EXPECT_EQ(form5.Caption, "Tools");
  EXPECT_EQ(form5.ClientWidth, 657);
  EXPECT_EQ(form5.ClientHeight, 449);
  EXPECT_EQ(form5.FontName, "Arial Narrow");
  // Equal counts together with a lookup of every row mean the window holds no control beyond the
  // table.
  EXPECT_EQ(form5.Steuerelemente().size(), std::size(tabelle));
  for (const Komponente& k : tabelle) {
    SCOPED_TRACE(k.name);
    const plattform::Steuerelement* e = form5.Finden(k.name);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ((std::array<int, 4>{e->Left, e->Top, e->Width, e->Height}), k.position);
    if (k.parent == nullptr) {
      EXPECT_EQ(e->Parent, nullptr);
    } else {
      ASSERT_NE(e->Parent, nullptr);
      EXPECT_EQ(e->Parent->Name(), k.parent);
    }
    // Edit fields show their text rather than a caption, so they are compared through Text.
    if (e->art() == plattform::Art::Edit) {
      EXPECT_EQ(static_cast<const plattform::Edit*>(e)->Text, k.beschriftung);
    } else {
      EXPECT_EQ(e->Caption, k.beschriftung);
    }
  }
  // Parents come before their children.
  std::map<const plattform::Steuerelement*, std::size_t> stelle;
  for (std::size_t i = 0; i < form5.Steuerelemente().size(); ++i) stelle[form5.Steuerelemente()[i]] = i;
  for (const plattform::Steuerelement* e : form5.Steuerelemente()) {
    if (e->Parent) {
      EXPECT_LT(stelle.at(e->Parent), stelle.at(e)) << e->Name();
    }
  }
}

// A label is red (0xFF0000) exactly when its name contains "Warning" and black (0) otherwise, so
// Label31Info and the other helper labels stay black; no label is bold, while every group box is.
TEST_F(ToolsTest, WarningsAreRedAndGroupCaptionsBold) {
  for (const plattform::Steuerelement* e : form5.Steuerelemente()) {
    if (e->art() == plattform::Art::Label) {
      const bool warnung = e->Name().find("Warning") != std::string::npos;
      EXPECT_EQ(static_cast<const plattform::Label*>(e)->Farbe, warnung ? 0xFF0000u : 0u) << e->Name();
      EXPECT_FALSE(static_cast<const plattform::Label*>(e)->Fett) << e->Name();
    }
    if (e->art() == plattform::Art::GroupBox) {
      EXPECT_TRUE(static_cast<const plattform::GroupBox*>(e)->Fett);
    }
  }
}

// A second UI and a main form with the English option cleared, to show that the window's captions
// do not follow the language option.
TEST_F(ToolsTest, CaptionsStayEnglishWhateverTheLanguage) {
  testhilfe::ScriptedUi ui2;
  shell::TForm1 deutsch(ui2, [](shell::TForm1& f) { f.Daten.Optionen.SpracheEnglisch = 0; });
  tools::TForm5 fenster(deutsch);
  EXPECT_EQ(fenster.Caption, "Tools");
  EXPECT_EQ(fenster.CloseButton.Caption, "Close");
  EXPECT_EQ(fenster.GroupBoxRecovery.Caption, " Recovery tools ");
}

// Messages are forbidden on the scripted UI, so any dialog shown by these handlers would be
// caught.
TEST_F(ToolsTest, PolygonAndPointlessButtonsDoNothing) {
  ui.NachrichtenVerbieten();
  const auto vorher = AlleDateien();
  EXPECT_FALSE(form5.CheckPolygonButton.Enabled);
  EXPECT_FALSE(static_cast<bool>(form5.PointlessButton.OnClick));
  // The polygon button is disabled and the pointless button has no OnClick, so neither click
  // reaches a handler; the handler is then also called directly to show that it does nothing
  // either.
  form5.CheckPolygonButton.Click();
  form5.PointlessButton.Click();
  form5.CheckPolygonButtonClick();
  EXPECT_TRUE(ui.Protokoll().empty());
  EXPECT_EQ(form5.ModalResult, 0);
  EXPECT_FALSE(form5.CheckPolygonButton.Enabled);
  // Neither a message, a modal result nor a file change follows from these calls.
  EXPECT_EQ(AlleDateien(), vorher);
}

// A file is put below the prefix's drive C so that its survival shows that nothing was deleted.
TEST_F(ToolsTest, FormatCShowsTwoWarningsAndTheNoticeWhateverTheAnswers) {
  fs::create_directories(prefix.pfad() / "drive_c" / "Data");
  std::ofstream(prefix.pfad() / "drive_c" / "Data" / "keep.txt") << "keep";
  const auto vorher = AlleDateien();
  // Each pair of answers gets its own UI and forms, so each protocol holds only that run's three
  // entries.
  for (auto [erste, zweite] : {std::pair{true, true}, std::pair{false, false}, std::pair{true, false},
                               std::pair{false, true}}) {
    testhilfe::ScriptedUi eigene;
    shell::TForm1 f1(eigene, [](shell::TForm1& f) { f.Daten.Optionen.OptionenFehlerhaft = 0; });
    tools::TForm5 f5(f1);
    eigene.ErwarteJaNein(erste).ErwarteJaNein(zweite);
    f5.FormatCButton.Click();
    const auto& p = eigene.Protokoll();
    // Both questions and the closing notice appear whatever the answers are, even after a first
    // "no".
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].aufruf, testhilfe::ScriptedUi::Aufruf::JaNein);
    EXPECT_EQ(p[0].text, "Warning: Formating drive C:\\ could cause data loss. Are you aware of this risk?");
    EXPECT_EQ(p[0].titel, "Warning");
    EXPECT_EQ(p[1].text, "Final warning: Do you want to abort or go on formating drive C:\\?");
    EXPECT_EQ(p[1].titel, "Warning");
    EXPECT_EQ(p[2].aufruf, testhilfe::ScriptedUi::Aufruf::Nachricht);
    EXPECT_EQ(p[2].text,
              "Started formating drive C:\\.\r\n\r\nWhen enough space for custom content is\r\nfree then press 'OK' to "
              "stop formating.");
    EXPECT_EQ(f5.ModalResult, 0);
  }
  EXPECT_EQ(AlleDateien(), vorher);
}

// The scripted modal callback clicks Close while the window is shown; ToolsButtonClick on the main
// form shows form5 modally, and Close leaves ModalResult at 1.
TEST_F(ToolsTest, CloseEndsTheModalShowing) {
  ui.ErwarteModal([](plattform::Form& f) { static_cast<tools::TForm5&>(f).CloseButton.Click(); });
  form1.Form5 = &form5;
  form1.ToolsButtonClick();
  EXPECT_EQ(form5.ModalResult, 1);
  // The last protocol entry is the modal showing, logged with the window's caption as its title.
  EXPECT_EQ(ui.Protokoll().back().titel, "Tools");
}

// The scripted file dialog logs the part of the filter after the bar as its text and the initial
// folder as its title.
TEST_F(ToolsTest, OpenDialogsWithTheirFiltersAndInitialFolders) {
  EXPECT_EQ(form5.OpenDialog1.Filter, "OVL file (*.ovl)|*.common.ovl");
  EXPECT_EQ(form5.OpenDialog1.InitialDir, "C:\\");
  EXPECT_EQ(form5.OpenDialog2.Filter, "DAT file (*.dat)|*.dat");
  EXPECT_EQ(form5.OpenDialog2.InitialDir, "C:\\");
  // A choice leaves the current folder at the chosen file's folder, as the platform's dialogs do.
  fs::create_directories(start.pfad() / "rides");
  const std::string gewaehlt = (start.pfad() / "rides" / "x.common.ovl").string();
  // Two scripted answers are queued and used in order: a chosen file for the first dialog, a
  // cancel for the second.
  ui.ErwarteDatei(gewaehlt).ErwarteDatei(std::nullopt);
  EXPECT_EQ(form5.OpenDialog1.Execute(ui), gewaehlt);
  EXPECT_EQ(fs::current_path(), start.pfad() / "rides");
  EXPECT_EQ(form5.OpenDialog2.Execute(ui), std::nullopt);
  ASSERT_EQ(ui.Protokoll().size(), 2u);
  EXPECT_EQ(ui.Protokoll()[0].text, "*.common.ovl");
  EXPECT_EQ(ui.Protokoll()[0].titel, "C:\\");
  EXPECT_EQ(ui.Protokoll()[1].text, "*.dat");
  // A filter without a bar is its own pattern.
  const tools::OpenDialog ohneStrich{"no bar", ""};
  EXPECT_EQ(ohneStrich.Muster(), "no bar");
}

// ---- shared conventions ----

TEST_F(ToolsTest, WarningQuestionIsTrueOnlyForYes) {
  // The two queued answers are consumed in order, yes then no, and each question is asked under
  // the title "Warning".
  ui.ErwarteJaNein(true).ErwarteJaNein(false);
  EXPECT_TRUE(tools::WarnungBestaetigt(ui, "Sure?"));
  EXPECT_FALSE(tools::WarnungBestaetigt(ui, "Sure?"));
  for (const auto& e : ui.Protokoll()) {
    EXPECT_EQ(e.text, "Sure?");
    EXPECT_EQ(e.titel, "Warning");
  }
}

// An empty path, a missing folder and a path to a file all fail; a differently cased path and the
// host path of the same folder pass. The error message appears once per failure and never on
// success.
TEST_F(ToolsTest, GameFolderCheck) {
  const std::string meldung =
      "Error! RCT3 directory not found.\r\nMaybe the RCT3.exe-application path in the options is wrong?";
  fs::create_directories(prefix.pfad() / "drive_c" / "Games" / "RCT3");
  std::ofstream(prefix.pfad() / "drive_c" / "Games" / "file.txt") << "x";
  struct Fall {
    std::string pfad;
    bool ok;
  };
  const Fall faelle[] = {{"", false},
                         {"C:\\Games\\Missing", false},
                         {"C:\\Games\\file.txt", false},
                         {"C:\\Games\\RCT3", true},
                         {"C:\\games\\rct3", true},
                         {(prefix.pfad() / "drive_c" / "Games" / "RCT3").string(), true}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.pfad);
    testhilfe::ScriptedUi eigene;
    // A UI of its own for each case keeps Nachrichten to that case's messages.
    shell::TForm1 f1(eigene, [&](shell::TForm1& f) { f.Daten.Optionen.RCT3Pfad = fall.pfad; });
    EXPECT_EQ(tools::SpielordnerPruefen(f1), fall.ok);
    const std::vector<std::string> erwartet = fall.ok ? std::vector<std::string>() : std::vector<std::string>{meldung};
    EXPECT_EQ(eigene.Nachrichten(), erwartet);
  }
}

// A missing working folder gives false with one message and is not created; a folder named "temp"
// in lower case then passes without a further message, so the name is matched without regard to
// case.
TEST_F(ToolsTest, WorkingFolderCheckNeverCreatesTheFolder) {
  EXPECT_FALSE(tools::ArbeitsordnerPruefen(ui));
  EXPECT_EQ(ui.Nachrichten(), std::vector<std::string>{"Error! Directory 'C:\\Temp\\' not found. Stopped."});
  EXPECT_FALSE(fs::exists(prefix.pfad() / "drive_c" / "Temp"));
  fs::create_directories(prefix.pfad() / "drive_c" / "temp");
  EXPECT_TRUE(tools::ArbeitsordnerPruefen(ui));
  EXPECT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(std::string(tools::Arbeitsordner), "C:\\Temp\\");
  // The helper file's path is the given folder, a backslash and the fixed file name.
  EXPECT_EQ(tools::HilfsdateiPfad("C:\\x\\Temp"), "C:\\x\\Temp\\_TempOVLHelp.ovl");
}

// Records the walk as events: "folder : name" for each entry handed to the file step and "end
// folder" for each end-of-folder action, with " *" when a file step in that folder set Merker.
class WalkTest : public ::testing::Test {
 protected:
  testhilfe::TempVerzeichnis wurzel;
  std::vector<std::string> ereignisse;

  // The root is shown as "."; any other folder loses the root and one separator, so root/sub
  // becomes "sub".
  std::string Relativ(const std::string& ordner) const {
    const std::string basis = wurzel.text();
    return ordner == basis ? "." : ordner.substr(basis.size() + 1);
  }
  // Each name ending in ".txt" counts as one change and sets the folder's Merker; the name given
  // in beenden asks the walk to end its folder. The result is the walk's total of changes.
  std::uint64_t Laufen(const std::string& beenden = "") {
    return tools::SpielordnerDurchlaufen(
        wurzel.text(),
        [&](tools::Ordnerschritt& s, const std::string& name) {
          ereignisse.push_back(Relativ(s.Ordner) + " : " + name);
          tools::Dateischritt ergebnis;
          if (name.size() > 4 && name.substr(name.size() - 4) == ".txt") {
            ergebnis.Aenderungen = 1;
            s.Merker = true;
          }
          ergebnis.OrdnerBeenden = name == beenden;
          return ergebnis;
        },
        [&](tools::Ordnerschritt& s) { ereignisse.push_back("end " + Relativ(s.Ordner) + (s.Merker ? " *" : "")); });
  }
};

// Each folder's entries come after "." and ".." in name order, and the folder's end action runs
// before its subfolders are entered. dot.dir is listed but never entered, so hidden.txt is not
// counted; the total 3 is b.txt, c.txt and d.txt.
TEST_F(WalkTest, DepthFirstWithEndOfFolderActionsAndNoDottedFolders) {
  wurzel.Datei("a.common.ovl", "x");
  wurzel.Datei("noext", "file without extension");
  wurzel.Datei("sub/b.txt", "x");
  wurzel.Datei("sub/deeper/c.txt", "x");
  wurzel.Datei("sub/deeper/d.txt", "x");
  wurzel.Datei("dot.dir/hidden.txt", "x");
  fs::create_directories(wurzel.pfad() / "empty");
  EXPECT_EQ(Laufen(), 3u);
  const std::vector<std::string> erwartet = {
      ". : .", ". : ..", ". : a.common.ovl", ". : dot.dir", ". : empty", ". : noext", ". : sub", "end .",
      "empty : .", "empty : ..", "end empty",
      "sub : .", "sub : ..", "sub : b.txt", "sub : deeper", "end sub *",
      "sub\\deeper : .", "sub\\deeper : ..", "sub\\deeper : c.txt", "sub\\deeper : d.txt", "end sub\\deeper *"};
  EXPECT_EQ(ereignisse, erwartet);
}

// Ending stop at 2.end drops 3.txt and inner from the listing, skips stop's end action and leaves
// its 1.txt uncounted, while the root's end action and z's walk still happen.
TEST_F(WalkTest, AFileStepEndsItsFolderWithZeroAndTheParentsGoOn) {
  wurzel.Datei("a.txt", "x");
  wurzel.Datei("stop/1.txt", "x");
  wurzel.Datei("stop/2.end", "x");
  wurzel.Datei("stop/3.txt", "x");
  wurzel.Datei("stop/inner/4.txt", "x");
  wurzel.Datei("z/5.txt", "x");
  EXPECT_EQ(Laufen("2.end"), 2u);  // a.txt and z/5.txt; stop's 1.txt is not counted
  const std::vector<std::string> erwartet = {
      ". : .", ". : ..", ". : a.txt", ". : stop", ". : z", "end . *",
      "stop : .", "stop : ..", "stop : 1.txt", "stop : 2.end",
      "z : .", "z : ..", "z : 5.txt", "end z *"};
  EXPECT_EQ(ereignisse, erwartet);
  // Ending the top folder gives 0 at once.
  ereignisse.clear();
  // Ending the root at a.txt leaves only ".", ".." and a.txt as events, with no end action and a
  // total of 0.
  EXPECT_EQ(Laufen("a.txt"), 0u);
  EXPECT_EQ(ereignisse.size(), 3u);
}

// A missing root gives 0 even though the file step would count 1 for every entry.
TEST_F(WalkTest, AMissingFolderGivesZeroAndALinkBackToAnAncestorEnds) {
  EXPECT_EQ(tools::SpielordnerDurchlaufen((wurzel.pfad() / "missing").string(),
                                          [](tools::Ordnerschritt&, const std::string&) { return tools::Dateischritt{1, false}; }),
            0u);
  wurzel.Datei("sub/x.txt", "x");
  // The link inside sub points back at the root; x.txt is still seen only once and counted once,
  // so the walk does not go round through the link.
  fs::create_directory_symlink(wurzel.pfad(), wurzel.pfad() / "sub" / "back");
  EXPECT_EQ(Laufen(), 1u);
  EXPECT_EQ(std::count(ereignisse.begin(), ereignisse.end(), "sub : x.txt"), 1);
}

}  // namespace
