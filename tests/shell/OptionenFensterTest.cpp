// The options window: its controls and captions, and what OK, Cancel and closing write and change.
#include "shell/Optionen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "OptionenTesthilfe.h"

namespace {

using namespace optionentest;
using testhilfe::ScriptedUi;

// The documented texts, written out here independently of the program's table.
const std::string HinweisDe = "Bitte Velmontaris neustarten, um die Umschaltung der Sprache wirksam zu machen.";
// The language notice is compared in the newly chosen language, so both versions are kept.
const std::string HinweisEn = "Please restart Velmontaris for the change of language to take effect.";
const std::string VersprechenDe =
    "Alle Downloads von QBV-Bahnen, die für RCT3 MIT ADDONS gemacht sind, müssen ein README mit folgendem Text "
    "beinhalten:\r\n\r\n'Diese QBV-Bahn funktioniert nur in RCT3 MIT BEIDEN ADDONS Soaked/Wild! Die Installation "
    "ohne AddOns führt zum Absturz von RCT3.\r\nThis QBV-Ride requires RCT3 WITH BOTH ADDONS Soaked/Wild! The "
    "installation without AddOns will cause RCT3 to crash.'\r\n\r\nVersprechen Sie, dass Sie ein solches README zu "
    "Ihren downloadbaren QBV-Bahnen erstellen?";
// The English promise puts the English README line first and the German one second, the reverse of
// the German promise.
const std::string VersprechenEn =
    "All downloads of QBV-Rides, which are made for RCT3 WITH ADDONS, have to include a README with the following "
    "text:\r\n\r\n'This QBV-Ride requires RCT3 WITH BOTH ADDONS Soaked/Wild! The installation without AddOns will "
    "cause RCT3 to crash.\r\nDiese QBV-Bahn funktioniert nur in RCT3 MIT BEIDEN ADDONS Soaked/Wild! Die Installation "
    "ohne AddOns führt zum Absturz von RCT3.'\r\n\r\nDo you promise to write such a README for your downloadable "
    "QBV-Rides?";

// The file as the options window writes it with German, the default folder and every option off.
const std::string Standarddatei =
    "'Deutsch'\r\n'C:\\Programme\\Atari\\RollerCoaster Tycoon 3'\r\n'AddOns 0'\r\n'Ueberschreiben 0'\r\n"
    "'HiddenSettings 0'\r\n'AlphanumSort 0'\r\n";

// ---- The options window ----

struct Beschriftung {
  // Name as returned by Name() for the control at the same position in the window.
  const char* name;
  const char* deutsch;
  const char* englisch;
};

// Listed in the window's control order, since the test compares by position, so adding or moving a
// control means changing this table. Only the edit box has empty captions.
const Beschriftung Form2Beschriftungen[] = {
    {"SpracheGroupBox", " Sprache ", " Language "},
    {"DeutschRadioButton", "Deutsch", "German"},
    {"EnglischRadioButton", "Englisch", "English"},
    {"AddOnGroupBox", " AddOns ", " AddOns "},
    {"ohneAddOnsRadioButton", "RCT3 ohne AddOns", "RCT3 without AddOns"},
    {"mitAddOnsRadioButton", "RCT3 mit AddOns", "RCT3 with AddOns"},
    {"RCT3PfadGroupBox", " RCT3.exe-Programmpfad ", " RCT3.exe-application path "},
    {"RCT3PfadEdit", "", ""},
    {"ZusatzoptionenGroupBox", " Zusatzoptionen ", " Additional options "},
    {"UeberschreibenCheckBox", "Überschreiben ohne Warnung", "Overwrite without prompting"},
    {"HiddenSettingsCheckBox", "Anzeigen der Hidden Settings", "Show hidden settings"},
    {"AlphanumSortCheckBox", "TrackSections alphanumerisch sortieren", "Alphanumeric sort of TrackSections"},
    {"OkayButton", "OK", "OK"},
    {"CancelButton", "Cancel", "Cancel"},
};

TEST_F(OptionenTest, WindowHasItsControlsAndCaptionsInBothLanguages) {
  for (const char* sprache : {"Deutsch", "English"}) {
    const bool englisch = std::string(sprache) == "English";
    // Each language gets its own options file and its own UI, so the language is read at start the
    // way a real start reads it.
    OptionsDatei(Gut(sprache));
    ScriptedUi eigeneUi;
    // The language read here decides the captions that the options window is built with.
    shell::TForm1 form1(eigeneUi, shell::OptionenEinlesen);
    shell::TForm2 form2(form1);
    EXPECT_EQ(form2.Caption, englisch ? "Options" : "Optionen");
    EXPECT_EQ(form2.ClientWidth, 329);
    EXPECT_EQ(form2.ClientHeight, 312);
    EXPECT_EQ(form2.FontName, "Arial Narrow");
    // The counts must match before the indexed loop reads Steuerelemente()[i].
    ASSERT_EQ(form2.Steuerelemente().size(), std::size(Form2Beschriftungen));
    for (std::size_t i = 0; i < std::size(Form2Beschriftungen); ++i) {
      const Beschriftung& b = Form2Beschriftungen[i];
      const plattform::Steuerelement* element = form2.Steuerelemente()[i];
      EXPECT_EQ(element->Name(), b.name);
      EXPECT_EQ(element->Caption, englisch ? b.englisch : b.deutsch) << b.name;
      // A control's parent must come earlier in the list than the control itself, so group boxes
      // precede the controls inside them.
      if (element->Parent != nullptr) {
        const auto& liste = form2.Steuerelemente();
        EXPECT_LT(std::find(liste.begin(), liste.end(), element->Parent) - liste.begin(), static_cast<long>(i));
      }
      // Only the hidden-settings box is disabled; every other control is enabled.
      EXPECT_EQ(element->Enabled, std::string(b.name) != "HiddenSettingsCheckBox") << b.name;
    }
  }
}

TEST_F(OptionenTest, ControlsAreLoadedFromTheOptionFields) {
  // A file with English, a custom folder, add-ons, overwrite and sort on and hidden settings off,
  // so each control shows a non-default value.
  OptionsDatei(Gut("English", "D:\\Spiel", "AddOns 1", "Ueberschreiben 1", "HiddenSettings 0", "AlphanumSort 1"));
  shell::TForm1 form1(ui, shell::OptionenEinlesen);
  shell::TForm2 form2(form1);
  EXPECT_TRUE(form2.EnglischRadioButton.Checked());
  EXPECT_FALSE(form2.DeutschRadioButton.Checked());
  EXPECT_EQ(form2.RCT3PfadEdit.Text, "D:\\Spiel");
  EXPECT_TRUE(form2.mitAddOnsRadioButton.Checked());
  EXPECT_FALSE(form2.ohneAddOnsRadioButton.Checked());
  EXPECT_TRUE(form2.UeberschreibenCheckBox.Checked());
  EXPECT_FALSE(form2.HiddenSettingsCheckBox.Checked());
  EXPECT_TRUE(form2.AlphanumSortCheckBox.Checked());
}

// Opens the options window from the main window and runs `bedienen` while it is shown.
void OptionenZeigen(ScriptedUi& ui, shell::TForm1& form1, shell::TForm2& form2,
                    std::function<void(shell::TForm2&)> bedienen) {
  // The main window shows whatever Form2 points at, so it is pointed at this test's window before
  // the click.
  form1.Form2 = &form2;
  // The expectation is queued before the click. When the modal showing happens the scripted UI
  // runs this callback, and the assert checks that the window shown is this one.
  ui.ErwarteModal([&form2, bedienen](plattform::Form& form) {
    ASSERT_EQ(&form, &form2);
    bedienen(form2);
  });
  form1.OptionenButton.Click();
}

TEST_F(OptionenTest, OkWithDefaultsWritesThe126BytesAndTheNextStartIsNormal) {
  shell::TForm1 form1(ui, shell::OptionenEinlesen);
  shell::TForm2 form2(form1);
  // Without an options file the start shows the welcome and Error 231 and stays in the first-start
  // state.
  ASSERT_EQ(ui.Nachrichten(), (std::vector<std::string>{Willkommen, F231}));
  ErwarteErststart(form1, true);

  OptionenZeigen(ui, form1, form2, [](shell::TForm2& f) {
    f.OkayButton.Click();
    EXPECT_EQ(f.ModalResult, shell::TForm2::mrOk);
  });
  EXPECT_EQ(ui.Nachrichten().size(), 2u);  // OK itself says nothing here
  // Checking the length keeps the byte count in the test name true: 126 bytes for the 41-character
  // default folder.
  ASSERT_EQ(Standarddatei.size(), 126u);
  EXPECT_EQ(Geschrieben(), Standarddatei);
  // A successful OK ends the first start, and Restart stays disabled.
  ErwarteErststart(form1, false);
  EXPECT_FALSE(form1.NeustartButton.Enabled);

  // A second start with a fresh UI reads the written file back; messages are forbidden because a
  // normal start should show none.
  ScriptedUi zweiterStart;
  zweiterStart.NachrichtenVerbieten();
  shell::TForm1 wieder(zweiterStart, shell::OptionenEinlesen);
  EXPECT_EQ(wieder.Daten.Optionen.RCT3Pfad, Standard);
  EXPECT_EQ(wieder.Daten.Optionen.SpracheEnglisch, 0);
  ErwarteErststart(wieder, false);
}

TEST_F(OptionenTest, OkWritesEveryOptionAndItReadsBack) {
  OptionsDatei(Gut());
  shell::TForm1 form1(ui, shell::OptionenEinlesen);
  shell::TForm2 form2(form1);
  ui.NachrichtenVerbieten();
  OptionenZeigen(ui, form1, form2, [](shell::TForm2& f) {
    // The folder is entered with forward slashes and a trailing slash. OK stores it with
    // backslashes and without the trailing separator, so E:/Spiele/RCT 3/ becomes E:\Spiele\RCT 3,
    // in the box as well.
    f.RCT3PfadEdit.SetText("E:/Spiele/RCT 3/");
    f.UeberschreibenCheckBox.Click();
    f.AlphanumSortCheckBox.Click();
    f.HiddenSettingsCheckBox.Click();  // disabled: stays clear
    f.OkayButton.Click();
    EXPECT_EQ(f.RCT3PfadEdit.Text, "E:\\Spiele\\RCT 3");
  });
  // The file holds the language, the normalised folder and the four option lines; hidden settings
  // stays 0.
  EXPECT_EQ(Geschrieben(), Gut("Deutsch", "E:\\Spiele\\RCT 3", "AddOns 0", "Ueberschreiben 1", "HiddenSettings 0",
                               "AlphanumSort 1"));
  const shell::Programmoptionen& o = form1.Daten.Optionen;
  EXPECT_EQ(o.RCT3Pfad, "E:\\Spiele\\RCT 3");
  EXPECT_EQ(o.Ueberschreiben, 1);
  EXPECT_EQ(o.AlphanumSort, 1);
  EXPECT_EQ(o.HiddenSettings, 0);

  ScriptedUi zweiterStart;
  zweiterStart.NachrichtenVerbieten();
  // The normalised folder and both options survive a new start.
  shell::TForm1 wieder(zweiterStart, shell::OptionenEinlesen);
  EXPECT_EQ(wieder.Daten.Optionen.RCT3Pfad, "E:\\Spiele\\RCT 3");
  EXPECT_EQ(wieder.Daten.Optionen.Ueberschreiben, 1);
  EXPECT_EQ(wieder.Daten.Optionen.AlphanumSort, 1);
}

TEST_F(OptionenTest, OkWritesIntoTheStartFolderWhateverFolderIsCurrent) {
  OptionsDatei(Gut());
  shell::TForm1 form1(ui, shell::OptionenEinlesen);
  shell::TForm2 form2(form1);
  testhilfe::TempVerzeichnis andererOrdner;
  {
    // A file dialog of a reader leaves the current folder where the chosen file was.
    testhilfe::OrdnerWechsel dialog(andererOrdner.pfad());
    // The showing happens while the second folder is current.
    OptionenZeigen(ui, form1, form2, [](shell::TForm2& f) {
      f.AlphanumSortCheckBox.Click();
      f.OkayButton.Click();
    });
  }
  // The file lands in the start folder, the fixture's temporary folder.
  EXPECT_EQ(Geschrieben(), Gut("Deutsch", "C:\\Spiele\\RCT3", "AddOns 0", "Ueberschreiben 0", "HiddenSettings 0",
                               "AlphanumSort 1"));
  // Nothing may appear in the folder that was current at OK.
  EXPECT_FALSE(Geschrieben(andererOrdner.pfad()).has_value());
}

TEST_F(OptionenTest, ReadingUsesTheStartFolder) {
  OptionsDatei(Gut("English"));
  shell::TForm1 form1(ui, shell::OptionenEinlesen);
  // The options path is the start folder, a backslash and the file name, not a path relative to
  // the current folder.
  EXPECT_EQ(shell::OptionsDateiPfad(form1.Daten.Optionen),
            form1.Daten.Optionen.StartVerzeichnis + "\\Velmontaris_Options.txt");
  EXPECT_EQ(form1.Daten.Optionen.SpracheEnglisch, 1);
}

TEST_F(OptionenTest, FailedWriteIsReportedInTheChosenLanguageAndKeepsTheFirstStartState) {
  shell::TForm1 form1(ui, shell::OptionenEinlesen);
  shell::TForm2 form2(form1);
  // The first start's two messages come first, so the new ones begin at index 2.
  ASSERT_EQ(ui.Nachrichten().size(), 2u);
  // A folder of the file's name that cannot be replaced makes the write fail.
  start.Datei("Velmontaris_Options.txt/darin", "x");
  OptionenZeigen(ui, form1, form2, [](shell::TForm2& f) {
    // English is chosen, so both the language notice and the error come in English, in that order.
    f.EnglischRadioButton.Click();
    f.OkayButton.Click();
    EXPECT_EQ(f.ModalResult, 0) << "the window stays open";
    // Cancel closes the window after the failed OK, so none of the chosen values is kept.
    f.CancelButton.Click();
  });
  const std::vector<std::string> nachrichten = ui.Nachrichten();
  ASSERT_EQ(nachrichten.size(), 4u);
  EXPECT_EQ(nachrichten[2], HinweisEn);
  EXPECT_EQ(nachrichten[3],
            "Error 222! Velmontaris_Options.txt cannot be written.\r\nPlease check that the folder of Velmontaris is "
            "writable and confirm the options again with OK.");
  // The blocking folder is still there afterwards.
  EXPECT_TRUE(std::filesystem::is_directory(start.pfad() / "Velmontaris_Options.txt"));
  ErwarteErststart(form1, true);
}

// A read-only options file is left alone, as the data-file writers leave theirs: message 222, file and mode kept.
TEST_F(OptionenTest, AReadOnlyOptionsFileIsNotReplaced) {
  OptionsDatei(Gut());
  const std::filesystem::path datei = start.pfad() / "Velmontaris_Options.txt";
  // Only the owner and group read bits are set. The last check compares all permission bits with
  // this mask, so the file's mode must come back exactly as it was.
  const auto nurLesen = std::filesystem::perms::owner_read | std::filesystem::perms::group_read;
  std::filesystem::permissions(datei, nurLesen);
  shell::TForm1 form1(ui, shell::OptionenEinlesen);
  shell::TForm2 form2(form1);
  const std::size_t vorher = ui.Nachrichten().size();
  OptionenZeigen(ui, form1, form2, [](shell::TForm2& f) {
    // The box is flipped so that OK has a real change to write.
    f.UeberschreibenCheckBox.SetChecked(!f.UeberschreibenCheckBox.Checked());
    f.OkayButton.Click();
    EXPECT_EQ(f.ModalResult, 0) << "the window stays open";
    f.CancelButton.Click();
  });
  const std::vector<std::string> nachrichten = ui.Nachrichten();
  ASSERT_EQ(nachrichten.size(), vorher + 1);
  // rfind at position 0 checks that the message starts with the German text, since the stored
  // language is German.
  EXPECT_EQ(nachrichten.back().rfind("Fehler 222! Velmontaris_Options.txt konnte nicht geschrieben werden.", 0), 0u);
  // The file content is unchanged.
  EXPECT_EQ(Geschrieben(), Gut());
  EXPECT_EQ(std::filesystem::status(datei).permissions() & std::filesystem::perms::all, nurLesen);
}

TEST_F(OptionenTest, GameFolderTooLongForTheFileIsRefusedAtOk) {
  OptionsDatei(Gut());
  const std::string alteDatei = Gut();
  // The 3-character drive prefix plus 412 letters make 415, the longest folder accepted.
  const std::string laenge415 = "C:\\" + std::string(412, 'a');
  ASSERT_EQ(laenge415.size(), 415u);
  struct Fall {
    const char* name;
    std::string eingabe;
    bool englisch;
    std::optional<std::string> meldung;  // nullopt: accepted
  };
  // The trailing separator is removed before the length check, so 416 characters ending in / pass
  // as 415.
  const Fall faelle[] = {
      {"416 characters", laenge415 + "b", false,
       "Fehler 223! Der RCT3.exe-Programmpfad ist zu lang; er darf höchstens 415 Zeichen haben.\r\nBitte einen "
       "kürzeren Pfad eingeben."},
      {"416 characters, English chosen", laenge415 + "b", true,
       "Error 223! The RCT3.exe-application path is too long; it may have at most 415 characters.\r\nPlease enter a "
       "shorter path."},
      {"416 characters with a trailing slash", laenge415 + "/", false, std::nullopt},
      {"415 characters", laenge415, false, std::nullopt},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Each case restores the old file and builds fresh windows, so an accepted case does not carry
    // over into the next one.
    OptionsDatei(alteDatei);
    ScriptedUi eigeneUi;
    shell::TForm1 form1(eigeneUi, shell::OptionenEinlesen);
    shell::TForm2 form2(form1);
    int modalResult = -1;
    OptionenZeigen(eigeneUi, form1, form2, [&](shell::TForm2& f) {
      // Choosing English in the window makes Error 223 English although the stored language stays
      // German. The expected single message shows that no language notice comes when OK is
      // refused.
      if (fall.englisch) f.EnglischRadioButton.Click();
      f.RCT3PfadEdit.SetText(fall.eingabe);
      f.OkayButton.Click();
      modalResult = f.ModalResult;
    });
    if (fall.meldung) {
      EXPECT_EQ(eigeneUi.Nachrichten(), std::vector<std::string>{*fall.meldung});
      EXPECT_EQ(modalResult, 0);
      EXPECT_EQ(Geschrieben(), alteDatei);
      // On refusal neither the folder nor the language changes in the fields.
      EXPECT_EQ(form1.Daten.Optionen.RCT3Pfad, "C:\\Spiele\\RCT3");
      EXPECT_EQ(form1.Daten.Optionen.SpracheEnglisch, 0);
    } else {
      EXPECT_TRUE(eigeneUi.Nachrichten().empty());
      EXPECT_EQ(modalResult, shell::TForm2::mrOk);
      ASSERT_TRUE(Geschrieben().has_value());
      // The file has 85 bytes besides the folder (126 minus the 41-character default), so 415
      // characters give exactly 500.
      EXPECT_EQ(Geschrieben()->size(), 500u);
      ScriptedUi zweiterStart;
      zweiterStart.NachrichtenVerbieten();
      shell::TForm1 wieder(zweiterStart, shell::OptionenEinlesen);
      // The 415 characters read back unchanged, without the error flag.
      EXPECT_EQ(wieder.Daten.Optionen.RCT3Pfad, laenge415);
      EXPECT_EQ(wieder.Daten.Optionen.OptionenFehlerhaft, 0);
    }
  }
}

// A single quote ends a value when the file is read, so a folder with one would shift every later line.
TEST_F(OptionenTest, GameFolderWithASingleQuoteIsRefusedAtOk) {
  const std::string F224de =
      "Fehler 224! Der RCT3.exe-Programmpfad darf kein Hochkomma (') enthalten, da die Optionsdatei ihre Werte damit "
      "einschließt.\r\nBitte den Ordner umbenennen oder einen anderen Pfad eingeben.";
  const std::string F224en =
      "Error 224! The RCT3.exe-application path must not contain a single quote ('), since the options file encloses "
      "its values in single quotes.\r\nPlease rename the folder or enter another path.";
  struct Fall {
    const char* name;
    bool ersterStart;           // no options file: the registry names the folder
    std::string eingabe;        // typed into the edit box; empty: the box is emptied and the look-up fills it
    bool englisch;              // English chosen in the window (the language notice must not come)
    std::string meldung;
    std::string imFeld;         // the edit box after OK
  };
  // Slashes are normalised before the quote check, so even a refused OK leaves backslashes and no
  // trailing separator in the box.
  const Fall faelle[] = {
      {"typed, German", false, "D:\\Kid's\\RCT3", false, F224de, "D:\\Kid's\\RCT3"},
      {"typed, English chosen", false, "D:/Kid's/RCT3/", true, F224en, "D:\\Kid's\\RCT3"},
      {"only a quote", false, "'", false, F224de, "'"},
      {"from the registry at the first start", true, "D:\\Kid's Games\\RCT3\\", false, F224de,
       "D:\\Kid's Games\\RCT3"},
      {"looked up for an emptied box", false, "", false, F224de, "D:\\Kid's Games\\RCT3"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Every case gets the same registry value with a quote, which is used at the first start and
    // for an emptied box.
    Registry(RegSchluessel(Schluessel2, "D:\\Kid's Games\\RCT3\\"));
    // The options file is removed so that a first-start case really has none; the other cases
    // write a good file again.
    std::filesystem::remove(start.pfad() / "Velmontaris_Options.txt");
    if (!fall.ersterStart) OptionsDatei(Gut());
    ScriptedUi eigeneUi;
    shell::TForm1 form1(eigeneUi, shell::OptionenEinlesen);
    shell::TForm2 form2(form1);
    // Snapshot of the fields before OK; a refused OK must leave the folder, the language and the
    // overwrite flag as they were.
    const shell::Programmoptionen vorher = form1.Daten.Optionen;
    const std::size_t beimStart = eigeneUi.Nachrichten().size();
    int modalResult = -1;
    OptionenZeigen(eigeneUi, form1, form2, [&](shell::TForm2& f) {
      if (fall.englisch) f.EnglischRadioButton.Click();
      // Ticking overwrite lets the later check for 0 show that no part of this OK was applied.
      f.UeberschreibenCheckBox.Click();
      // At the first start the box keeps the folder that came from the registry.
      if (!fall.ersterStart) f.RCT3PfadEdit.SetText(fall.eingabe);
      f.OkayButton.Click();
      modalResult = f.ModalResult;
      EXPECT_EQ(f.RCT3PfadEdit.Text, fall.imFeld);
    });
    const std::vector<std::string> nachrichten = eigeneUi.Nachrichten();
    // Only the messages after start-up are compared: exactly the one error, with no language
    // notice before it.
    EXPECT_EQ(std::vector<std::string>(nachrichten.begin() + static_cast<long>(beimStart), nachrichten.end()),
              std::vector<std::string>{fall.meldung});
    EXPECT_EQ(modalResult, 0);
    // No file is written; at the first start there is still none.
    EXPECT_EQ(Geschrieben(), fall.ersterStart ? std::nullopt : std::optional<std::string>(Gut()));
    const shell::Programmoptionen& o = form1.Daten.Optionen;
    EXPECT_EQ(o.RCT3Pfad, vorher.RCT3Pfad);
    EXPECT_EQ(o.SpracheEnglisch, 0);
    EXPECT_EQ(o.Ueberschreiben, 0);
    ErwarteErststart(form1, fall.ersterStart);
  }
}

TEST_F(OptionenTest, LanguageChangeShowsTheNoticeInTheNewLanguageAndCaptionsWait) {
  OptionsDatei(Gut());
  shell::TForm1 form1(ui, shell::OptionenEinlesen);
  shell::TForm2 form2(form1);
  OptionenZeigen(ui, form1, form2, [](shell::TForm2& f) {
    f.EnglischRadioButton.Click();
    f.OkayButton.Click();
  });
  // The notice comes in the newly chosen language.
  EXPECT_EQ(ui.Nachrichten(), std::vector<std::string>{HinweisEn});
  EXPECT_EQ(form1.Daten.Optionen.SpracheEnglisch, 1);
  EXPECT_EQ(Geschrieben(), Gut("English"));
  // Captions wait for a restart: both windows keep the German captions.
  EXPECT_EQ(form1.OptionenButton.Caption, "Optionen");
  EXPECT_EQ(form2.Caption, "Optionen");
  EXPECT_TRUE(form2.EnglischRadioButton.Checked());

  // The next numbered message is already English.
  OptionenZeigen(ui, form1, form2, [](shell::TForm2& f) {
    // 500 characters exceed the 415 limit, so OK fails with Error 223, already in English, and
    // Cancel closes the window.
    f.RCT3PfadEdit.SetText(std::string(500, 'x'));
    f.OkayButton.Click();
    f.CancelButton.Click();
  });
  // The English notice and this error.
  ASSERT_EQ(ui.Nachrichten().size(), 2u);
  EXPECT_EQ(ui.Nachrichten()[1].rfind("Error 223!", 0), 0u);

  // Back to German: the notice is German; unchanged language: no notice.
  OptionenZeigen(ui, form1, form2, [](shell::TForm2& f) {
    f.DeutschRadioButton.Click();
    f.OkayButton.Click();
  });
  // An OK with the language unchanged shows no notice.
  OptionenZeigen(ui, form1, form2, [](shell::TForm2& f) { f.OkayButton.Click(); });
  // English notice, English error and German notice; the unchanged OK added nothing.
  EXPECT_EQ(ui.Nachrichten(), (std::vector<std::string>{HinweisEn, ui.Nachrichten()[1], HinweisDe}));
  EXPECT_EQ(form1.Daten.Optionen.SpracheEnglisch, 0);
  EXPECT_EQ(Geschrieben(), Gut());
}

TEST_F(OptionenTest, AddOnsAreSwitchedOnOnlyAfterThePromise) {
  for (const char* sprache : {"Deutsch", "English"}) {
    SCOPED_TRACE(sprache);
    const bool englisch = std::string(sprache) == "English";
    OptionsDatei(Gut(sprache));
    ScriptedUi eigeneUi;
    eigeneUi.NachrichtenVerbieten();
    shell::TForm1 form1(eigeneUi, shell::OptionenEinlesen);
    shell::TForm2 form2(form1);

    // The answer is queued before OK; answering no sets the radio buttons back to without add-ons.
    OptionenZeigen(eigeneUi, form1, form2, [&eigeneUi](shell::TForm2& f) {
      f.mitAddOnsRadioButton.Click();
      eigeneUi.ErwarteJaNein(false);
      f.OkayButton.Click();
      EXPECT_TRUE(f.ohneAddOnsRadioButton.Checked());
    });
    // The window's showing is the first log entry, so the question is the second.
    const auto& frage = eigeneUi.Protokoll()[1];
    EXPECT_EQ(frage.aufruf, ScriptedUi::Aufruf::JaNein);
    EXPECT_EQ(frage.text, englisch ? VersprechenEn : VersprechenDe);
    EXPECT_EQ(frage.titel, englisch ? "Important Promise" : "Wichtiges Versprechen");
    EXPECT_EQ(form1.Daten.Optionen.AddOns, 0);
    // The refused promise still lets OK write the file, with add-ons off.
    EXPECT_EQ(Geschrieben(), Gut(sprache, "C:\\Spiele\\RCT3", "AddOns 0"));

    OptionenZeigen(eigeneUi, form1, form2, [&eigeneUi](shell::TForm2& f) {
      f.mitAddOnsRadioButton.Click();
      eigeneUi.ErwarteJaNein(true);
      f.OkayButton.Click();
    });
    EXPECT_EQ(form1.Daten.Optionen.AddOns, 1);
    EXPECT_EQ(Geschrieben(), Gut(sprache, "C:\\Spiele\\RCT3", "AddOns 1"));

    // Already on: no question (the scripted Ui fails on an unexpected one).
    OptionenZeigen(eigeneUi, form1, form2, [](shell::TForm2& f) {
      EXPECT_TRUE(f.mitAddOnsRadioButton.Checked());
      f.OkayButton.Click();
    });
    EXPECT_EQ(Geschrieben(), Gut(sprache, "C:\\Spiele\\RCT3", "AddOns 1"));

    // Switching add-ons off asks nothing.
    OptionenZeigen(eigeneUi, form1, form2, [](shell::TForm2& f) {
      f.ohneAddOnsRadioButton.Click();
      f.OkayButton.Click();
    });
    EXPECT_EQ(form1.Daten.Optionen.AddOns, 0);
    EXPECT_EQ(Geschrieben(), Gut(sprache, "C:\\Spiele\\RCT3", "AddOns 0"));
  }
}

// Switching the language and the add-ons in one OK: the notice comes first, and the promise is already asked in
// the new language.
TEST_F(OptionenTest, PromiseAfterALanguageChangeIsAskedInTheNewLanguage) {
  for (const char* alteSprache : {"Deutsch", "English"}) {
    SCOPED_TRACE(alteSprache);
    // Each run switches to the other language.
    const bool nachEnglisch = std::string(alteSprache) == "Deutsch";
    OptionsDatei(Gut(alteSprache));
    ScriptedUi eigeneUi;
    shell::TForm1 form1(eigeneUi, shell::OptionenEinlesen);
    shell::TForm2 form2(form1);
    OptionenZeigen(eigeneUi, form1, form2, [&eigeneUi, nachEnglisch](shell::TForm2& f) {
      (nachEnglisch ? f.EnglischRadioButton : f.DeutschRadioButton).Click();
      f.mitAddOnsRadioButton.Click();
      eigeneUi.ErwarteJaNein(true);
      f.OkayButton.Click();
    });
    const auto& protokoll = eigeneUi.Protokoll();
    // The log holds the showing, the notice and then the question.
    ASSERT_EQ(protokoll.size(), 3u);
    EXPECT_EQ(protokoll[1].aufruf, ScriptedUi::Aufruf::Nachricht);
    EXPECT_EQ(protokoll[1].text, nachEnglisch ? HinweisEn : HinweisDe);
    EXPECT_EQ(protokoll[2].aufruf, ScriptedUi::Aufruf::JaNein);
    EXPECT_EQ(protokoll[2].text, nachEnglisch ? VersprechenEn : VersprechenDe);
    EXPECT_EQ(protokoll[2].titel, nachEnglisch ? "Important Promise" : "Wichtiges Versprechen");
    // Both changes of the one OK reach the file.
    EXPECT_EQ(Geschrieben(), Gut(nachEnglisch ? "English" : "Deutsch", "C:\\Spiele\\RCT3", "AddOns 1"));
  }
}

TEST_F(OptionenTest, OkWithAnEmptyFolderBoxLooksTheGameFolderUp) {
  struct Fall {
    const char* name;
    std::optional<std::string> regDatei;
    std::string erwartet;
  };
  // A missing key and a key with an empty value both fall back to Standard; a found value is
  // normalised.
  const Fall faelle[] = {
      {"no key", std::nullopt, Standard},
      {"empty value only", RegSchluessel(Schluessel1, ""), Standard},
      {"found, then normalised", RegSchluessel(Schluessel3, "D:/Games/RCT3/"), "D:\\Games\\RCT3"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Each case starts without a registry file, so an earlier case's key cannot leak into it.
    std::filesystem::remove(prefix.pfad() / "system.reg");
    if (fall.regDatei) Registry(*fall.regDatei);
    OptionsDatei(Gut());
    ScriptedUi eigeneUi;
    eigeneUi.NachrichtenVerbieten();
    shell::TForm1 form1(eigeneUi, shell::OptionenEinlesen);
    shell::TForm2 form2(form1);
    OptionenZeigen(eigeneUi, form1, form2, [&](shell::TForm2& f) {
      // An emptied box makes OK look the folder up; the result goes into the box, the field and
      // the file.
      f.RCT3PfadEdit.SetText("");
      f.OkayButton.Click();
      EXPECT_EQ(f.RCT3PfadEdit.Text, fall.erwartet);
    });
    EXPECT_EQ(form1.Daten.Optionen.RCT3Pfad, fall.erwartet);
    EXPECT_EQ(Geschrieben(), Gut("Deutsch", fall.erwartet));
  }
}

TEST_F(OptionenTest, CancelAndClosingChangeNothing) {
  shell::TForm1 form1(ui, shell::OptionenEinlesen);  // first start: missing file
  shell::TForm2 form2(form1);
  const shell::Programmoptionen vorher = form1.Daten.Optionen;
  // Changes every control; used once with Cancel and once with no button at all.
  auto aendern = [](shell::TForm2& f) {
    f.EnglischRadioButton.Click();
    f.mitAddOnsRadioButton.Click();
    f.RCT3PfadEdit.SetText("Z:\\Anders");
    f.UeberschreibenCheckBox.Click();
    f.AlphanumSortCheckBox.Click();
  };
  OptionenZeigen(ui, form1, form2, [&](shell::TForm2& f) {
    aendern(f);
    f.CancelButton.Click();
    EXPECT_EQ(f.ModalResult, shell::TForm2::mrCancel);
  });
  // Closed by the window's close box: no button at all.
  OptionenZeigen(ui, form1, form2, aendern);

  EXPECT_EQ(ui.Nachrichten().size(), 2u);  // welcome and Error 231 of the start only
  // Still no file: neither closing wrote one.
  EXPECT_FALSE(Geschrieben().has_value());
  const shell::Programmoptionen& o = form1.Daten.Optionen;
  EXPECT_EQ(o.SpracheEnglisch, vorher.SpracheEnglisch);
  EXPECT_EQ(o.RCT3Pfad, vorher.RCT3Pfad);
  EXPECT_EQ(o.AddOns, vorher.AddOns);
  EXPECT_EQ(o.Ueberschreiben, vorher.Ueberschreiben);
  EXPECT_EQ(o.AlphanumSort, vorher.AlphanumSort);
  ErwarteErststart(form1, true);
  // The next showing starts from the stored options.
  EXPECT_TRUE(form2.DeutschRadioButton.Checked());
  EXPECT_TRUE(form2.ohneAddOnsRadioButton.Checked());
  EXPECT_EQ(form2.RCT3PfadEdit.Text, Standard);
  EXPECT_FALSE(form2.UeberschreibenCheckBox.Checked());
  EXPECT_FALSE(form2.AlphanumSortCheckBox.Checked());
}

TEST_F(OptionenTest, EachShowingStartsFromTheCurrentFields) {
  OptionsDatei(Gut());
  shell::TForm1 form1(ui, shell::OptionenEinlesen);
  shell::TForm2 form2(form1);
  // The assistant's add-on box changes the field without the options window.
  form1.Daten.Optionen.AddOns = 1;
  OptionenZeigen(ui, form1, form2, [](shell::TForm2& f) {
    // The window shows the field's value at showing time.
    EXPECT_TRUE(f.mitAddOnsRadioButton.Checked());
    f.OkayButton.Click();  // already on: no promise question
  });
  // OK writes the add-on flag that came from the field.
  EXPECT_EQ(Geschrieben(), Gut("Deutsch", "C:\\Spiele\\RCT3", "AddOns 1"));
}

}  // namespace
