// The flat-ride build's entry: paths, the output folder and the overwrite question, the refused names, and
// stops of the Style stage as the whole build shows them.
#include "flatride/FlatrideOVLsErstellen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "CFRTesthilfe.h"
#include "support/Modellpaar.h"
#include "support/OvlTestpaar.h"
#include "support/TempVerzeichnis.h"

namespace {

namespace fs = std::filesystem;

// Each test builds its own Bau. The constructor sets up the Umgebung for the Karussell flat ride,
// and the helpers give the tests two ways in: Bereit runs the folder check alone, and Ganz runs
// the whole build.
struct Bau {
  cfrtest::Umgebung u;
  ovl::OvlArbeitsbereich ws;
  Bau() { cfrtest::KarussellEinrichten(u); }
  // This must be the folder that FlatridePfadeBilden derives from the setup's data folder and
  // object name, or the checks below look in the wrong place.
  fs::path Ausgabe() const { return u.temp.pfad() / "CFR_Karussell"; }
  bool Bereit() {
    // Only the folder step runs here, with paths built from the options' data folder. Its result
    // says whether the build may go on, and along the way it may create the folder or ask the
    // user.
    return flatride::FlatrideAusgabeordnerBereit(*u.form, u.cfr,
                                                 flatride::FlatridePfadeBilden(u.optionen().CFRDatenOrdner, u.cfr));
  }
  // Ganz runs the whole build with the workspace ws, which lives as long as the Bau. Every test
  // here expects 0 from it when the build is refused or stops.
  std::int32_t Ganz() { return flatride::FlatrideOVLsErstellenAuslagerung(*u.form, u.cfr, u.bahn, u.gemeinsam, ws); }
};

TEST(FlatrideOVLsErstellen, Paths) {
  flatride::CFRDaten cfr;
  cfr.CFRModellName = "Abc";
  cfr.CFRObjektName = "CFR_Abc";
  // Traced with "C:\Daten\" and CFR_Abc: the output folder is the data folder plus the object
  // name. The Style pair keeps its fixed name Style, and the model pair takes the object name. The
  // input model is read from the data folder under the model name Abc, not from the output folder.
  const flatride::FlatridePfade p = flatride::FlatridePfadeBilden("C:\\Daten\\", cfr);
  EXPECT_EQ(p.Ausgabeordner, "C:\\Daten\\CFR_Abc");
  EXPECT_EQ(p.StyleCommon, "C:\\Daten\\CFR_Abc\\Style.common.ovl");
  EXPECT_EQ(p.StyleUnique, "C:\\Daten\\CFR_Abc\\Style.unique.ovl");
  EXPECT_EQ(p.ModellCommon, "C:\\Daten\\CFR_Abc\\CFR_Abc.common.ovl");
  EXPECT_EQ(p.ModellUnique, "C:\\Daten\\CFR_Abc\\CFR_Abc.unique.ovl");
  EXPECT_EQ(p.Eingabemodell, "C:\\Daten\\Abc.common.ovl");
}

TEST(FlatrideOVLsErstellen, NoQuestionWithoutAnOutputFileOrWithOverwrite) {
  {
    // NachrichtenVerbieten makes any message shown during the check fail the test, so each of the
    // three cases must pass without a question.
    Bau b;  // new folder, even without Ueberschreiben
    b.u.ui.NachrichtenVerbieten();
    EXPECT_TRUE(b.Bereit());
    EXPECT_TRUE(fs::is_directory(b.Ausgabe()));
  }
  {
    Bau b;  // existing folder with other files only
    fs::create_directories(b.Ausgabe());
    // Texture.common.ovl is not one of the four files the build writes, so its presence raises no
    // question.
    testhilfe::DateiSchreibenBinaer(b.Ausgabe() / "Texture.common.ovl", "x");
    b.u.ui.NachrichtenVerbieten();
    EXPECT_TRUE(b.Bereit());
  }
  {
    Bau b;
    fs::create_directories(b.Ausgabe());
    testhilfe::DateiSchreibenBinaer(b.Ausgabe() / "Style.common.ovl", "x");
    // With Ueberschreiben set to 1 there is no question, even though Style.common.ovl already
    // exists.
    b.u.optionen().Ueberschreiben = 1;
    b.u.ui.NachrichtenVerbieten();
    EXPECT_TRUE(b.Bereit());
  }
}

TEST(FlatrideOVLsErstellen, QuestionForEachOfTheFourFiles) {
  // Any one of the four output files is enough to raise the yes/no question, and the answer
  // becomes Bereit's result.
  for (const std::string datei : {"Style.common.ovl", "Style.unique.ovl", "CFR_Karussell.common.ovl",
                                  "CFR_Karussell.unique.ovl"}) {
    for (const bool ja : {true, false}) {
      Bau b;
      fs::create_directories(b.Ausgabe());
      testhilfe::DateiSchreibenBinaer(b.Ausgabe() / datei, "x");
      b.u.ui.ErwarteJaNein(ja);
      EXPECT_EQ(b.Bereit(), ja) << datei;
      // Exactly one entry in the protocol shows the question is asked once, and SkriptLeer shows
      // the scripted answer was used.
      ASSERT_EQ(b.u.ui.Protokoll().size(), 1u);
      EXPECT_TRUE(b.u.ui.SkriptLeer());
    }
  }
}

TEST(FlatrideOVLsErstellen, QuestionTextsAndDeclinedBuildWritesNothing) {
  // SpracheEnglisch 0 selects the German texts and 1 the English ones.
  for (const std::int32_t sprache : {0, 1}) {
    Bau b;
    b.u.optionen().SpracheEnglisch = sprache;
    fs::create_directories(b.Ausgabe());
    testhilfe::DateiSchreibenBinaer(b.Ausgabe() / "Style.unique.ovl", "alt");
    b.u.ui.ErwarteJaNein(false);
    // A spline count that must still be 4 afterwards shows the declined build left the ride data
    // alone.
    b.u.bahn.PeepPathSplineAnzahl = 4;
    EXPECT_EQ(b.Ganz(), 0);
    const auto& eintrag = b.u.ui.Protokoll().at(0);
    EXPECT_EQ(eintrag.text, sprache ? "File already exists. Overwrite?"
                                    : "Gleichnamige Flatride.ovls existieren bereits. Möchten Sie sie überschreiben?");
    EXPECT_EQ(eintrag.titel, sprache ? "Warning" : "Warnung");
    EXPECT_TRUE(b.u.ui.Nachrichten().empty());
    // The old content "alt" survives and no Temp folder exists, so declining stops before anything
    // is written or staged.
    EXPECT_EQ(testhilfe::DateiLesenBinaer(b.Ausgabe() / "Style.unique.ovl"), "alt");
    EXPECT_FALSE(fs::exists(b.u.temp.pfad() / "Temp"));
    EXPECT_EQ(b.u.bahn.PeepPathSplineAnzahl, 4);
  }
}

TEST(FlatrideOVLsErstellen, OutputFolderThatCannotBeMade) {
  Bau b;
  // A plain file at the folder's path makes creating the folder fail, which gives error 542. The
  // message names the folder with a forward slash before CFR_Karussell.
  testhilfe::DateiSchreibenBinaer(b.Ausgabe(), "a file in the folder's place");
  EXPECT_EQ(b.Ganz(), 0);
  EXPECT_EQ(b.u.ui.Nachrichten(),
            std::vector<std::string>{"Fehler 542! Der Ordner " + b.u.temp.text() +
                                     "/CFR_Karussell für die Flatride.ovls konnte nicht angelegt werden. Abbruch des "
                                     "Schreibens der ovl-Datei."});
}

// A link at the output folder's name is refused before anything is made or written, in both languages; the
// file in the folder's place above keeps its message that the folder cannot be made.
TEST(FlatrideOVLsErstellen, OutputFolderThatIsALinkIsRefusedBeforeAnythingIsWritten) {
  Bau b;
  testhilfe::TempVerzeichnis woanders;
  // The link points into a second temporary folder, and the test later checks that folder is still
  // empty, so nothing was written through the link.
  fs::create_directory_symlink(woanders.pfad(), b.Ausgabe());
  // The build runs twice on the same Bau, once per language, so the message list collects the
  // German entry first and then the English one.
  for (const std::int32_t englisch : {0, 1}) {
    b.u.optionen().SpracheEnglisch = englisch;
    EXPECT_EQ(b.Ganz(), 0);
  }
  const std::string ordner = b.u.temp.text() + "/CFR_Karussell";
  EXPECT_EQ(b.u.ui.Nachrichten(),
            (std::vector<std::string>{
                "Fehler 543! Der Ordner " + ordner +
                    " für die Flatride.ovls ist eine Verknüpfung. Abbruch des Schreibens der ovl-Datei.",
                "Error 543! The folder " + ordner + " for the Flatride.ovls is a link. Abort writing the ovl-file."}));
  EXPECT_TRUE(fs::is_empty(woanders.pfad()));
  EXPECT_FALSE(fs::exists(b.u.temp.pfad() / "Temp"));
}

TEST(FlatrideOVLsErstellen, NamesThatWouldLeaveTheDataFolderAreRefused) {
  // Each tuple holds an object name, a model name and the text quoted in the message. The quote is
  // the object name without its CFR_ prefix, or the model name when that is the bad one. All three
  // cases are refused with error 935 before a Temp folder appears.
  for (const auto& [objekt, modell, zitat] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"CFR_..", "Karussell", ".."}, {"../x", "Karussell", "../x"}, {"CFR_Karussell", "../Karussell", "../Karussell"}}) {
    Bau b;
    b.u.cfr.CFRObjektName = objekt;
    b.u.cfr.CFRModellName = modell;
    EXPECT_EQ(b.Ganz(), 0);
    EXPECT_EQ(b.u.ui.Nachrichten(), std::vector<std::string>{"Fehler 935! Name '" + zitat +
                                                             "' enthält Sonderzeichen. Nur A-Z, a-z, 0-9 sind erlaubt."});
    EXPECT_FALSE(fs::exists(b.u.temp.pfad() / "Temp"));
  }
}

TEST(FlatrideOVLsErstellen, StyleStageStopLeavesNoStylePair) {
  Bau b;  // the model lacks the loop: the build stops before the workspace is started
  testhilfe::Modellpaar modell;
  // The model has Path01 but no Loop spline, so the Style stage stops with error 539.
  modell.CommonNamen.push_back({"Path01:spl", 0});
  modell.Schreiben(b.u.temp.pfad(), "Karussell");
  b.u.bahn.PeepPathSplineAnzahl = 2;
  EXPECT_EQ(b.Ganz(), 0);
  EXPECT_EQ(b.u.ui.Nachrichten().size(), 1u);
  EXPECT_EQ(b.u.ui.Nachrichten()[0].rfind("Fehler 539!", 0), 0u);
  // The spline count stays 2, so the stop changed nothing in the ride.
  EXPECT_EQ(b.u.bahn.PeepPathSplineAnzahl, 2);
  // The output folder was already made before the stop, but no Style file was written into it.
  EXPECT_TRUE(fs::is_directory(b.Ausgabe()));
  EXPECT_FALSE(fs::exists(b.Ausgabe() / "Style.common.ovl"));
  // The help file is held in memory: nothing is left for the restart operation to delete.
  EXPECT_FALSE(fs::exists(b.u.temp.pfad() / "Temp" / "_TempOVLHelp.ovl"));
}

TEST(FlatrideOVLsErstellen, ModelStageStopLeavesTheNewStylePair) {
  Bau b;  // the splines pass the Style stage; the model has nothing else, so the model stage refuses it
  testhilfe::Modellpaar modell;
  // Loop:spl together with Path01:spl lets the Style stage pass.
  modell.CommonNamen.push_back({"Loop:spl", 0});
  modell.CommonNamen.push_back({"Path01:spl", 0});
  modell.Schreiben(b.u.temp.pfad(), "Karussell");
  // Verdrahten connects the form's buttons, and Erstellen is pointed at Ganz, so the build starts
  // through the button's OnClick as a user would start it.
  b.u.Verdrahten();
  b.u.form->Flatride.Erstellen = [&b] { return b.Ganz(); };
  b.u.form->FlatrideOVLsErstellenButton.Enabled = true;
  b.u.form->FlatrideOVLsInstallierenButton.Enabled = false;
  b.u.form->FlatrideOVLsErstellenButton.OnClick();
  EXPECT_EQ(b.u.ui.Nachrichten().size(), 1u);
  EXPECT_TRUE(fs::exists(b.Ausgabe() / "Style.common.ovl"));
  EXPECT_TRUE(fs::exists(b.Ausgabe() / "Style.unique.ovl"));
  EXPECT_FALSE(fs::exists(b.Ausgabe() / "CFR_Karussell.common.ovl"));
  // The Style stage's changes to the ride remain after the model stage stops: one peep path
  // spline, Path01:spl, at index 1.
  EXPECT_EQ(b.u.bahn.PeepPathSplineAnzahl, 1);
  EXPECT_EQ(b.u.bahn.PeepPathSplineName[1], "Path01:spl");
  // A stop leaves the buttons as they were.
  EXPECT_TRUE(b.u.form->FlatrideOVLsErstellenButton.Enabled);
  EXPECT_FALSE(b.u.form->FlatrideOVLsInstallierenButton.Enabled);
}

}  // namespace
