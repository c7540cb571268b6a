/*
 * Checks the scripted UI that tests hand to code expecting dialogs. Answers queued with the
 * Erwarte calls are handed out in call order, and every call is recorded with its texts. A call
 * with no answer queued, a message after NachrichtenVerbieten, or an answer left unused fails the
 * running test without aborting it.
 */
#include "support/ScriptedUi.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Ui.h"
#include "support/TempVerzeichnis.h"

namespace {

TEST(ScriptedUi, AnswersFromTheScriptInOrderAndRecordsEverything) {
  testhilfe::ScriptedUi ui;
  // The Erwarte calls return the UI itself, so answers can be queued in a chain.
  ui.ErwarteJaNein(false).ErwarteDatei("C:\\x\\QBV_BahnDaten_A.txt").ErwarteEingabe(std::nullopt);
  ui.Nachricht("eins");
  EXPECT_FALSE(ui.JaNein("Frage?", "Warnung"));
  EXPECT_EQ(ui.OeffnenDialog("QBV_BahnDaten_*.txt", "C:\\start"), "C:\\x\\QBV_BahnDaten_A.txt");
  EXPECT_EQ(ui.Eingabe("Titel", "Name?", ""), std::nullopt);
  EXPECT_TRUE(ui.SkriptLeer());
  // Four entries: the plain message is recorded along with the three questions. For the open
  // dialog, the title field holds its start folder.
  ASSERT_EQ(ui.Protokoll().size(), 4u);
  EXPECT_EQ(ui.Protokoll()[1].titel, "Warnung");
  EXPECT_EQ(ui.Protokoll()[2].titel, "C:\\start");
  EXPECT_EQ(ui.Nachrichten(), std::vector<std::string>{"eins"});
}

TEST(ScriptedUi, AnUnexpectedCallFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        testhilfe::ScriptedUi ui;
        ui.JaNein("Frage?", "Warnung");
      },
      "unexpected call JaNein");
  EXPECT_NONFATAL_FAILURE(
      {
        testhilfe::ScriptedUi ui;
        ui.NachrichtenVerbieten();
        ui.Nachricht("Fehler 101!");
      },
      "unexpected message");
  // The failure comes from destroying ui at the end of the block while an answer is still queued.
  EXPECT_NONFATAL_FAILURE({ testhilfe::ScriptedUi ui; ui.ErwarteJaNein(true); }, "never asked for");
}

// DateiAuswaehlen moves the current folder to the chosen file's folder, and a cancelled second
// dialog leaves it there.
TEST(ScriptedUi, ChoosingAFileLeavesTheCurrentFolderAtItsFolder) {
  testhilfe::TempVerzeichnis ordner;
  // The current folder starts somewhere other than the file's folder, so the check after the
  // dialog can fail.
  testhilfe::OrdnerWechsel zurueck(std::filesystem::temp_directory_path());
  const auto datei = ordner.Datei("unter/QBV_BahnDaten_A.txt", "x");
  testhilfe::ScriptedUi ui;
  ui.ErwarteDatei(datei.string()).ErwarteDatei(std::nullopt);
  EXPECT_EQ(plattform::DateiAuswaehlen(ui, "*.txt", ordner.text()), datei.string());
  EXPECT_EQ(std::filesystem::current_path(), ordner.pfad() / "unter");
  EXPECT_EQ(plattform::DateiAuswaehlen(ui, "*.txt", ordner.text()), std::nullopt);
  EXPECT_EQ(std::filesystem::current_path(), ordner.pfad() / "unter");
}

}  // namespace
