// Save, open and build through the tool bar, with the real coaster reader, writer and builder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AssistentTesthilfe.h"
#include "coaster/BahnDatei.h"

namespace {

using assistenttest::Assistent;
using assistenttest::Fixture;

// New ride, then save with the preset name: the file is the typed golden file and reads back without a message.
TEST(AssistentSpeichern, NewRideSavesTheGoldenFileInBothLanguagesAndWithAndWithoutAddOns) {
  // Each case pairs a language index and an add-on setting with the golden file its save must
  // match. Index 0 goes with the files named Deutsch, and 1 with those named Englisch.
  struct Fall {
    int sprache;
    int addOns;
    const char* golden;
  };
  const Fall faelle[] = {{0, 0, "assistant/NeueBahn_Deutsch_AddOns0.txt"},
                         {0, 1, "assistant/NeueBahn_Deutsch_AddOns1.txt"},
                         {1, 0, "assistant/NeueBahn_Englisch_AddOns0.txt"},
                         {1, 1, "assistant/NeueBahn_Englisch_AddOns1.txt"}};
  // Every case builds a fresh Assistent, so no record, option or scripted answer carries over from
  // the case before.
  for (const Fall& fall : faelle) {
    // The golden path is attached to every failure, so a mismatch names which of the four
    // combinations broke.
    SCOPED_TRACE(fall.golden);
    Assistent a(fall.sprache, fall.addOns);
    a.ui.NachrichtenVerbieten();
    a.form4->ToolButton1.Click();
    // The typed name is scripted before the click that asks for it. It is queued ahead of the
    // prompt that the save button opens, so the order of these lines matters.
    a.ui.ErwarteEingabe("MeinEigenerQBV");
    a.form4->ToolButton3.Click();
    // The record's internal name keeps four leading spaces in front of the typed text; the test
    // pins that exact padded form.
    EXPECT_EQ(a.bahn.BahnInternName, "    MeinEigenerQBV");
    // The save names its file "QBV_BahnDaten_" plus the typed name, and writes it into the start
    // folder.
    const std::string geschrieben = a.Inhalt("QBV_BahnDaten_MeinEigenerQBV.txt");
    const std::string golden = Fixture(fall.golden);
    // A missing or empty fixture stops the case here rather than comparing the written file
    // against an empty text.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(geschrieben, golden);

    // The reader takes the file back without a message.
    a.ui.ErwarteDatei((a.start.pfad() / "QBV_BahnDaten_MeinEigenerQBV.txt").string());
    // Reading the file back goes through the same dialog script: the chosen path is queued first.
    // The reader must return 1, and no scripted answer may be left unused.
    EXPECT_EQ(a.form1->QBVBahnDatenLesenAuslagerung(), 1);
    EXPECT_TRUE(a.ui.SkriptLeer());
  }
}

// Open, then copy back: which values of a file survive, which the window changes and which it sets.
TEST(AssistentSpeichern, OpenThenCopyBackKeepsWhatTheWindowHolds) {
  // The open and copy-back round trip must give the same record in both languages.
  for (int sprache : {0, 1}) {
    SCOPED_TRACE(sprache);
    Assistent a(sprache, 0);
    a.Oeffnen("QBV_BahnDaten_Alle.txt", Fixture("coaster/QBV_BahnDaten_AlleDeutsch.txt"));
    // The fixture's track type matches no entry of the track-type list. The later selection
    // depends on that.
    ASSERT_EQ(a.bahn.TrackTyp, "TrackQBV_Wood");
    // This is a snapshot of the record exactly as read. Every expectation below starts from it.
    const coaster::BahnDaten gelesen = a.bahn;
    // The file's track type is none of the list's: the user picks one before a save.
    a.form4->lstStreckentypen.Auswaehlen(a.form4->lstStreckentypen.IndexOf("Track5"));
    // The copy from the window into the record must report success before the record is compared.
    ASSERT_TRUE(a.form4->SetOvlInformation());

    // Start from the read values and overwrite only the fields the copy is expected to change. Any
    // other difference then shows up in the text comparison.
    coaster::BahnDaten erwartet = gelesen;
    erwartet.TrackTyp = "Track5";
    // Fixed by the copy: the preview cost in whole units, the rows without boxes, the special-car speeds and
    // the peep-loop spline.
    erwartet.BahnkostenVorschau = 1200;
    // Fourteen rows are reset: 5 to 9 and 13 to 21. Rows 0 to 4 and 10 to 12 keep what the file
    // gave them.
    for (int zeile : {5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18, 19, 20, 21}) {
      erwartet.Bewertung[static_cast<std::size_t>(zeile)] = {0.0, 0.0, 0.0, 1.0};
    }
    erwartet.SpezialWagentypABergaufGeschw = 6.0;
    erwartet.SpezialWagentypABergabGeschw = -10.0;
    erwartet.PeepLoopSplineName.clear();
    // The station type "Standart" was read as "standard"; the list's item is "Standard".
    erwartet.Stationstyp = "Standard";
    // Decimals go through their texts: compare them as the writer writes them.
    const std::string textErwartet = coaster::BahnDatenText(erwartet, 0, 1);
    const std::string textKopie = coaster::BahnDatenText(a.bahn, 0, 1);
    EXPECT_EQ(textKopie, textErwartet);
    // What the file does not show: the rating factors and the fields the window leaves alone.
    for (const coaster::Bewertungszeile& zeile : a.bahn.Bewertung) EXPECT_EQ(zeile.Faktor, 1.0);
    EXPECT_EQ(a.bahn.BetriebsmodusanzeigenFlag, -1);
    EXPECT_EQ(a.bahn.EintrittspreisPreset, gelesen.EintrittspreisPreset);
    EXPECT_EQ(a.bahn.ElevatorWagenPlatzierung, gelesen.ElevatorWagenPlatzierung);
    EXPECT_EQ(a.bahn.PeepPathSplineAnzahl, 3);
    EXPECT_EQ(a.bahn.BahnFlags, gelesen.BahnFlags);
    // After the copy the record carries the metric unit factor.
    EXPECT_EQ(a.bahn.Einheitenfaktor, coaster::EinheitenfaktorMetrisch);
    EXPECT_EQ(a.bahn.BahnKategorie, 5);
    EXPECT_EQ(a.bahn.BahnIcon, "Style");
  }
}

// The test opens the same fixture as the round-trip test, with the default Assistent, and checks
// what each control shows.
TEST(AssistentSpeichern, OpenFillsTheControls) {
  Assistent a;
  a.Oeffnen("QBV_BahnDaten_Alle.txt", Fixture("coaster/QBV_BahnDaten_AlleDeutsch.txt"));
  assistant::TForm4& f = *a.form4;
  EXPECT_EQ(f.lstSelWagen.Items, (std::vector<std::string>{"A1", "B2", "C3"}));
  EXPECT_EQ(f.lstSelSektionen.Items, (std::vector<std::string>{"Station_1", "loop", "Drop3", "Zeta"}));
  EXPECT_EQ(f.lstStreckensektionskosten.Items, (std::vector<std::string>{"10", "10", "10", "10"}));
  // No entry is selected because the file's track type is not in the list.
  EXPECT_EQ(f.lstStreckentypen.ItemIndex, -1);
  EXPECT_EQ(f.lstKategorie.ItemIndex, 5);
  // Decimal values appear with a comma in these boxes.
  EXPECT_EQ(f.txtBauKostenHoehe.Text, "16,07");
  EXPECT_EQ(f.txtKostenVorschau.Text, "12");
  EXPECT_EQ(f.txtKostenBasis.Text, "-2,55");
  EXPECT_EQ(f.txtKostenProStation.Text, "99,99");
  EXPECT_EQ(f.txtHoeheUeberGleis.Text, "-2");
  EXPECT_EQ(f.txtLichtraumProfilhoehe.Text, "1,234");
  EXPECT_EQ(f.lstGeschwindigkeitsEinheit.ItemIndex, 1);
  EXPECT_TRUE(f.lstPreStart.Checked(4));
  // All 16 start-kind entries are checked for this fixture.
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(f.lstBahnStartArt.Checked(i));
  // The ten selected extra track types appear in the selection list. The available list shrinks by
  // the six names in the comment below.
  EXPECT_EQ(f.SelZusatzTrackListe.Items.size(), 10U);
  EXPECT_EQ(f.lstZusatzTrackListe.IndexOf("Track12"), -1);
  EXPECT_EQ(f.lstZusatzTrackListe.Items.size(), 75U - 6U);  // Track12, Track33_CT, TrackBased01, Track1 .. Track3
  EXPECT_EQ(f.lblSpezialWagenB.Text, "CarB");
  EXPECT_EQ(f.lblTopLength.Text, "0,005");
  EXPECT_TRUE(f.txtAlleModi.Checked());
  EXPECT_FALSE(f.txtAbrissMoeglichkeit.Checked());
  EXPECT_EQ(f.lstStationstyp.ItemIndex, 12);
}

// Each case gives one station-type value, the item expected to be current afterwards, and how many
// items are expected to be selected.
TEST(AssistentSpeichern, StationTypeLookUps) {
  struct Fall {
    const char* wert;
    int aktuell;  // -1: unchanged from the reset
    int ausgewaehlt;
  };
  // Only "kein" and "keine" in lower case mean "none"; other spellings of them match no item and select all.
  const Fall faelle[] = {{"None", 8, 1},     {"NONE", 8, 1},      {"kein", 8, 1},    {"keine", 8, 1},
                         {"Kein", 12, 19},   {"KEINE", 12, 19},   {"Keine", 12, 19}, {"kEIN", 12, 19},
                         {"wooden", 18, 1},  {"WOODEN", 18, 1},   {"keiner", 12, 19}};
  // Each value is opened in a fresh Assistent, after the header-only fixture with a single
  // Stationstyp line appended.
  for (const Fall& fall : faelle) {
    Assistent a;
    // The appended line ends in CR LF like the other lines the reader is fed.
    a.Oeffnen("QBV_BahnDaten_S.txt", Fixture("coaster/QBV_BahnDaten_NurKopf.txt") + "Stationstyp " + fall.wert +
                                         "\r\n");
    EXPECT_EQ(a.form4->lstStationstyp.ItemIndex, fall.aktuell) << fall.wert;
    EXPECT_EQ(a.form4->lstStationstyp.SelCount(), fall.ausgewaehlt) << fall.wert;
  }
}

// Each case appends one line to the header-only fixture. The flag says whether opening it must
// switch add-ons on.
TEST(AssistentSpeichern, AddOnDetectionSetsTheBoxAndTheOption) {
  struct Fall {
    const char* zeile;
    bool addOn;
  };
  // The boundary cases are worked out in pairs. An acceleration of 200 counts as no add-on and
  // 200.001 does; a preset of -1 counts as none and 3 does. The empty line is the plain header.
  const Fall faelle[] = {{"", false},
                         {"ZusatzTrackTyp Track2", true},
                         {"ZuganzahlPreset 3", true},
                         {"ZuganzahlPreset -1", false},
                         {"StationenSyncFlag 1", true},
                         {"VorRueckFreiRotationFlag 1", true},
                         {"VierAchsenRotationswinkelFlag 1", true},
                         {"VertikalInversionswechselFlag 1", true},
                         {"WaterSectionBeschleunigung 200.001", true},
                         {"WaterSectionAbbremsung 2999", true},
                         {"WaterSectionKonstantgeschw 1.91", true},
                         {"WaterSectionBeschleunigung 200", false},
                         {"ImZugBleibenFlag 1", false},
                         {"WaterAndHoldSectionFlag 0", false},
                         {"ElevatorWagenPlatzierung 2", false},
                         {"FahrtzwischenTrackSplinesFlag 1", false}};
  for (const Fall& fall : faelle) {
    // Every case runs with add-ons off and on before the open. That shows the open sets the box
    // and the option from the file in both directions, not only on.
    for (int vorher : {0, 1}) {
      SCOPED_TRACE(std::string(fall.zeile) + " / AddOns " + std::to_string(vorher));
      Assistent a(0, vorher);
      // This is the precondition: the box mirrors the add-on argument given to the constructor.
      EXPECT_EQ(a.form4->chkAddOn.Checked(), vorher == 1);
      a.Oeffnen("QBV_BahnDaten_A.txt", Fixture("coaster/QBV_BahnDaten_NurKopf.txt") + fall.zeile + "\r\n");
      EXPECT_EQ(a.form4->AddOnEinstellungen(), fall.addOn);
      EXPECT_EQ(a.form4->chkAddOn.Checked(), fall.addOn);
      // The stored option follows the box: 1 when add-ons were found, otherwise 0.
      EXPECT_EQ(a.optionen().AddOns, fall.addOn ? 1 : 0);
      const auto nachrichten = a.ui.Nachrichten();
      // A detected add-on raises exactly one message, with the title "Wichtig!" as the last
      // protocol entry. Without one, nothing is shown.
      if (fall.addOn) {
        ASSERT_EQ(nachrichten.size(), 1U);
        EXPECT_EQ(nachrichten[0],
                  "Achtung, die von Ihnen geladene Datei enthält AddOn Einstellungen! Die erstellten OVL's können "
                  "nur mit RCT3 und den AddOns verwendet werden!");
        EXPECT_EQ(a.ui.Protokoll().back().titel, "Wichtig!");
      } else {
        EXPECT_TRUE(nachrichten.empty());
      }
    }
  }
}

TEST(AssistentSpeichern, ACancelledOpenLeavesTheWindow) {
  Assistent a;
  a.form4->txtBahnName.SetText("Bleibt");
  // Scripting no path makes the open dialog come back cancelled. The window must then keep the
  // name typed before.
  a.ui.ErwarteDatei(std::nullopt);
  a.form4->ToolButton2.Click();
  EXPECT_EQ(a.form4->txtBahnName.Text, "Bleibt");
}

TEST(AssistentSpeichern, SaveWritesIntoTheFolderOfTheLastReadAndAsksBeforeReplacing) {
  Assistent a;
  // The read comes from the subfolder "daten", and that folder becomes the save target.
  a.Oeffnen("daten/QBV_BahnDaten_Alt.txt", Fixture("coaster/QBV_BahnDaten_NurKopf.txt"));
  // A track type is picked first, since the fixture's type matches no list entry.
  a.form4->lstStreckentypen.Auswaehlen(0);
  // Typing "Alt" points the save at the file just read. Answering No to the replace question must
  // leave that file byte for byte as the fixture.
  a.ui.ErwarteEingabe("Alt");
  a.ui.ErwarteJaNein(false);
  a.form4->ToolButton3.Click();
  EXPECT_EQ(a.Inhalt("daten/QBV_BahnDaten_Alt.txt"), Fixture("coaster/QBV_BahnDaten_NurKopf.txt"));
  a.ui.ErwarteEingabe(std::nullopt);  // cancelled: the record keeps the copy
  a.form4->txtBahnName.SetText("Neu");
  // Even with the name prompt cancelled, the save first copies the window into the record, so the
  // new name reaches it.
  a.form4->ToolButton3.Click();
  EXPECT_EQ(a.bahn.BahnName, "Neu");
}

TEST(AssistentSpeichern, BuildSetsTheProgramFolderAndTheQbvPrefix) {
  struct Fall {
    const char* eingabe;
    const char* intern;
  };
  // The prefix "QBV_" is added only when the typed name lacks it. An empty name still gets the
  // prefix.
  const Fall faelle[] = {{"QBV_MeinEigenerQBV", "QBV_MeinEigenerQBV"}, {"Abc", "QBV_Abc"}, {"", "QBV_"}};
  for (const Fall& fall : faelle) {
    Assistent a;
    // The build is a stub returning 0, so only the naming and the data folder are checked, not
    // build output.
    a.form1->Bahn.Erstellen = [] { return 0; };
    a.ui.ErwarteEingabe(fall.eingabe);
    a.form4->ToolButton4.Click();
    EXPECT_EQ(a.bahn.BahnInternName, fall.intern);
    // After a build, the data folder is the start folder with a trailing backslash.
    EXPECT_EQ(a.optionen().BahnDatenOrdner, a.optionen().StartVerzeichnis + "\\");
  }
  // Cancelling the name box still leaves the program's folder; a later save writes there.
  Assistent a;
  // With the name prompt cancelled, the build still sets the folder.
  a.ui.ErwarteEingabe(std::nullopt);
  a.form4->ToolButton4.Click();
  EXPECT_EQ(a.optionen().BahnDatenOrdner, a.optionen().StartVerzeichnis + "\\");
}

TEST(AssistentSpeichern, ABuiltRideIsOfferedForInstallation) {
  Assistent a;
  // The local form must outlive the click, because form1 keeps only its address.
  plattform::Form form3("Form3");
  a.form1->Form3 = &form3;
  a.ui.NachrichtenVerbieten();
  a.ui.ErwarteEingabe("Bau");
  // The install prompt is answered OK, and the modal display of Form3 is expected to follow it.
  a.ui.ErwarteOkAbbrechen(true);
  a.ui.ErwarteModal();
  a.form4->ToolButton4.Click();
  // The real build writes both files into a folder named after the prefixed ride name.
  EXPECT_TRUE(std::filesystem::exists(a.start.pfad() / "QBV_Bau" / "QBV_Bau.common.ovl"));
  EXPECT_TRUE(std::filesystem::exists(a.start.pfad() / "QBV_Bau" / "QBV_Bau.unique.ovl"));
  const auto& protokoll = a.ui.Protokoll();
  // The two last protocol entries are the install prompt and the modal display, so at least two
  // entries must exist.
  ASSERT_GE(protokoll.size(), 2U);
  EXPECT_EQ(protokoll[protokoll.size() - 2].text, "Installieren?");
  EXPECT_EQ(protokoll[protokoll.size() - 2].titel, "Möchten Sie die Bahn in RCT3 installieren?");
  EXPECT_EQ(protokoll.back().text, "Form3");
  // Every scripted answer must have been used by the build and install sequence.
  EXPECT_TRUE(a.ui.SkriptLeer());
}

TEST(AssistentSpeichern, PresetThenSaveUnderEnglish) {
  Assistent a(1, 0);
  a.form4->btnThemenfahrtClick();
  a.form4->btnAchterbahn.Click();
  // In English the preset's value is shown with a decimal point.
  EXPECT_EQ(a.form4->lstBasisErr.Text, "3.398");
  a.ui.NachrichtenVerbieten();
  a.ui.ErwarteEingabe("MeinEigenerQBV");
  a.form4->ToolButton3.Click();
  // After the preset, the saved file must match the golden file that the first test expects from a
  // new English ride without add-ons.
  EXPECT_EQ(a.Inhalt("QBV_BahnDaten_MeinEigenerQBV.txt"), Fixture("assistant/NeueBahn_Englisch_AddOns0.txt"));
}

}  // namespace
