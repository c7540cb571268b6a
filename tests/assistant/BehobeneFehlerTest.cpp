// The faults of the assistant's described behaviour that it mends, each with its message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssistentTesthilfe.h"
#include "coaster/BahnDatei.h"

namespace {

using assistenttest::Assistent;
using assistenttest::Fixture;

// Builds a coaster data file from the header-only fixture plus each given line ended with "\r\n";
// for {"BahnName X"} the result is the header followed by "BahnName X\r\n".
std::string Datei(const std::vector<std::string>& zeilen) {
  std::string text = Fixture("coaster/QBV_BahnDaten_NurKopf.txt");
  for (const std::string& zeile : zeilen) text += zeile + "\r\n";
  return text;
}

TEST(AssistentBehoben, MoreChosenEntriesThanTheRecordHoldsAreRefusedBeforeAnythingIsCopied) {
  for (int sprache : {0, 1}) {
    Assistent a(sprache);
    assistant::TForm4& f = *a.form4;
    // Chooses the first 11 additional track types, one more than the 10 the record holds, so the
    // save must refuse.
    for (int i = 0; i < 11; ++i) f.SelZusatzTrackListe.Add(f.lstZusatzTrackListe.Items[static_cast<std::size_t>(i)]);
    f.txtBahnName.SetText("Nicht kopiert");
    // A copy of the whole record, to prove afterwards that nothing, not even the typed name,
    // reached it.
    const coaster::BahnDaten vorher = a.bahn;
    f.ToolButton3.Click();  // no name is asked
    EXPECT_EQ(a.bahn, vorher);
    ASSERT_EQ(a.ui.Nachrichten().size(), 1U);
    EXPECT_EQ(a.ui.Nachrichten()[0],
              sprache == 0 ? "Es sind mehr als 10 zusätzliche Streckentypen gewählt. Die Bahn kann höchstens 10 "
                             "aufnehmen; bitte entfernen Sie einige und versuchen Sie es erneut."
                           : "More than 10 additional track types are chosen. A ride can hold at most 10; please "
                             "remove some and try again.");
    // The build button runs the same check first: one more message, and the record's name is still
    // the old one.
    f.ToolButton4.Click();
    EXPECT_EQ(a.ui.Nachrichten().size(), 2U);
    EXPECT_EQ(a.bahn.BahnName, vorher.BahnName);

    // Ten fit.
    f.SelZusatzTrackListe.Delete(10);
    // Removing the eleventh entry leaves exactly 10, which the copy accepts and counts.
    ASSERT_TRUE(f.SetOvlInformation());
    EXPECT_EQ(a.bahn.ZusatzTrackTypAnzahl, 10);
  }
  Assistent a;
  a.form4->lstSelSektionen.Clear();
  // 5001 sections exceed the 5000 limit by one; deleting one afterwards leaves exactly 5000, which
  // passes.
  for (int i = 0; i < 5001; ++i) a.form4->lstSelSektionen.Add("S" + std::to_string(i));
  EXPECT_FALSE(a.form4->SetOvlInformation());
  EXPECT_EQ(a.ui.Nachrichten().back(),
            "Es sind mehr als 5000 Wagentypen oder Sektionen gewählt. Die Bahn kann je höchstens 5000 aufnehmen; "
            "bitte entfernen Sie einige und versuchen Sie es erneut.");
  a.form4->lstSelSektionen.Delete(0);
  EXPECT_TRUE(a.form4->SetOvlInformation());
  EXPECT_EQ(a.bahn.TrackSectionAnzahl, 5000);
}

TEST(AssistentBehoben, APresetStartModeOutOfRangeIsResetAndTheWholeWindowFilled) {
  for (int sprache : {0, 1}) {
    Assistent a(sprache);
    a.Oeffnen("QBV_BahnDaten_P.txt", Datei({"BahnstartPreset 20", "SpezialWagentypBName CarB", "BahnName Datei"}));
    assistant::TForm4& f = *a.form4;
    // Of the 16 preset start modes only entry 0 is checked after the reset from 20.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(f.lstPreStart.Checked(i), i == 0);
    // The controls after the start modes come from the file, too.
    EXPECT_EQ(f.lblSpezialWagenB.Text, "CarB");
    EXPECT_EQ(f.txtBahnName.Text, "Datei");
    ASSERT_EQ(a.ui.Nachrichten().size(), 1U);
    EXPECT_EQ(a.ui.Nachrichten()[0],
              sprache == 0 ? "Der Wert 20 von BahnstartPreset in der Datei nennt keine Startart (0 bis 15); als "
                             "voreingestellte Startart gilt jetzt \"kontinuierlicher Kreis\"."
                           : "The file's BahnstartPreset 20 names no start mode (0 to 15); the preset start mode is "
                             "now \"Continuous circuit\".");
    // The copy takes the reset mode, so the record holds 0 instead of 20.
    ASSERT_TRUE(f.SetOvlInformation());
    EXPECT_EQ(a.bahn.BahnstartPreset, 0);
  }
  Assistent a;
  // A value below the range, -1, gets the same reset and a single message.
  a.Oeffnen("QBV_BahnDaten_P.txt", Datei({"BahnstartPreset -1"}));
  EXPECT_TRUE(a.form4->lstPreStart.Checked(0));
  EXPECT_EQ(a.ui.Nachrichten().size(), 1U);
}

TEST(AssistentBehoben, AFailedCopyInTheBuildIsShownAndNothingIsBuiltOrOffered) {
  for (int sprache : {0, 1}) {
    Assistent a(sprache);
    int gebaut = 0;
    // Replaces the build with a counter that would report 1, to see whether the build is reached
    // at all.
    a.form1->Bahn.Erstellen = [&gebaut] {
      ++gebaut;
      return 1;
    };
    // A word in a decimal box makes the copy before the build fail with the platform's conversion
    // text, which the message quotes after its own prefix.
    a.form4->txtWasserBeschleunigung.SetText("schnell");
    // The name box is asked and takes "Bau"; the empty script at the end shows that nothing else
    // was asked.
    a.ui.ErwarteEingabe("Bau");
    a.form4->ToolButton4.Click();
    EXPECT_EQ(gebaut, 0);
    ASSERT_EQ(a.ui.Nachrichten().size(), 1U);
    EXPECT_EQ(a.ui.Nachrichten()[0], sprache == 0
                                         ? "Die Bahn wurde nicht erstellt: 'schnell' is not a valid floating point value"
                                         : "The ride was not created: 'schnell' is not a valid floating point value");
    EXPECT_TRUE(a.ui.SkriptLeer());  // no install question
  }
  // The save shows the platform's text, as its error box would.
  Assistent a;
  // "2,7" in a whole-number box fails the copy; the save shows only the platform's text, with no
  // prefix of its own.
  a.form4->txtMaxRunden.SetText("2,7");
  a.form4->ToolButton3.Click();
  ASSERT_EQ(a.ui.Nachrichten().size(), 1U);
  EXPECT_EQ(a.ui.Nachrichten()[0], "'2,7' is not a valid integer value");
}

TEST(AssistentBehoben, TypedNamesFollowTheReadersNameRuleAndAreAskedAgain) {
  struct Fall {
    const char* eingabe;
    const char* zitiert;  // the part message 935 quotes
  };
  // Cases with a parent path, a drive prefix, a space and a slash; each is quoted unchanged in the
  // message.
  const Fall faelle[] = {{"..\\Fremd", "..\\Fremd"}, {"C:Fremd", "C:Fremd"}, {"Mein QBV", "Mein QBV"},
                         {"Bahn/2", "Bahn/2"}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.eingabe);
    Assistent a;
    // Two answers are queued: the first is refused with error 935 and the box is asked again,
    // taking the second.
    a.ui.ErwarteEingabe(fall.eingabe);
    a.ui.ErwarteEingabe("Gut");
    a.form4->ToolButton3.Click();
    ASSERT_EQ(a.ui.Nachrichten().size(), 1U);
    EXPECT_EQ(a.ui.Nachrichten()[0], "Fehler 935! Name '" + std::string(fall.zitiert) +
                                         "' enthält Sonderzeichen. Nur A-Z, a-z, 0-9 sind erlaubt.");
    EXPECT_FALSE(a.Inhalt("QBV_BahnDaten_Gut.txt").empty());
    // The record holds the accepted name with four leading spaces.
    EXPECT_EQ(a.bahn.BahnInternName, "    Gut");
  }
  // The folder name of the build: the part after "QBV_" obeys the same rule; cancelling the second box ends.
  Assistent a(1);
  int gebaut = 0;
  a.form1->Bahn.Erstellen = [&gebaut] {
    ++gebaut;
    return 0;
  };
  // The message quotes only what follows "QBV_", here "..\x".
  a.ui.ErwarteEingabe("QBV_..\\x");
  // The lowercase prefix is not taken as "QBV_", so the whole name is quoted and refused.
  a.ui.ErwarteEingabe("qbv_klein");
  // No answer stands for cancelling the third box, which ends the build before the counter is
  // reached.
  a.ui.ErwarteEingabe(std::nullopt);
  a.form4->ToolButton4.Click();
  EXPECT_EQ(gebaut, 0);
  EXPECT_EQ(a.ui.Nachrichten(),
            (std::vector<std::string>{"Error 935! Name '..\\x' includes special characters. Only A-Z, a-z, 0-9 are allowed.",
                                      "Error 935! Name 'qbv_klein' includes special characters. Only A-Z, a-z, 0-9 are "
                                      "allowed."}));
}

TEST(AssistentBehoben, OnlyASuccessfulBuildIsOfferedForInstallation) {
  Assistent a;
  // With the build reporting 0 no install question follows: the script empties after the name and
  // the protocol holds no "Installieren?".
  a.form1->Bahn.Erstellen = [] { return 0; };
  a.ui.ErwarteEingabe("Bau");
  a.form4->ToolButton4.Click();
  EXPECT_TRUE(a.ui.SkriptLeer());
  for (const auto& eintrag : a.ui.Protokoll()) EXPECT_NE(eintrag.text, "Installieren?");
  // Cancel after a successful build: nothing more.
  a.form1->Bahn.Erstellen = [] { return 1; };
  a.ui.ErwarteEingabe("Bau");
  // Declines the install question that a result of 1 brings; the question is then the last entry
  // of the protocol.
  a.ui.ErwarteOkAbbrechen(false);
  a.form4->ToolButton4.Click();
  EXPECT_EQ(a.ui.Protokoll().back().text, "Installieren?");
}

TEST(AssistentBehoben, CostsAndDecimalsKeepTheirDigitsFromOpenToSave) {
  Assistent a;
  a.Oeffnen("QBV_BahnDaten_K.txt",
            Datei({"BetriebskostenproZug 20.05", "BetriebskostenproWagen 0.29", "BetriebskostenBasis 4.35",
                   "BetriebskostenproStation 1.15", "BaukostenHoehe4H -0.07", "LichtraumprofilHoehe 1.234",
                   "InAusStationRollgeschw 0.3", "ErrBasis 3.397"}));
  assistant::TForm4& f = *a.form4;
  // Costs are shown with the German comma and two decimals: 20.05 in the file becomes "20,05".
  EXPECT_EQ(f.txtKostenProZug.Text, "20,05");
  EXPECT_EQ(f.txtBauKostenHoehe.Text, "-0,07");
  // Caret after "0,29", so the typed '9' is appended as a third decimal.
  f.txtKostenProWagen.SelStart = 4;
  f.txtKostenProWagen.Tastendruck('9');  // typed: "0,299" keeps 0.29
  EXPECT_EQ(f.txtKostenProWagen.Text, "0,299");
  ASSERT_TRUE(f.SetOvlInformation());
  // Costs are stored in hundredths, cut rather than rounded: 20,05 gives 2005 and the typed 0,299
  // still gives 29.
  EXPECT_EQ(a.bahn.BetriebskostenproZug, 2005);
  EXPECT_EQ(a.bahn.BetriebskostenproWagen, 29);
  EXPECT_EQ(a.bahn.BetriebskostenBasis, 435);
  EXPECT_EQ(a.bahn.BetriebskostenproStation, 115);
  EXPECT_EQ(a.bahn.BaukostenHoehe4H, -7);
  // The written text pads each key to a fixed column, writes costs with two decimals and other
  // decimals with three, so 0.3 comes back as "0.300".
  const std::string text = coaster::BahnDatenText(a.bahn, 0, 0);
  for (const char* zeile : {"BetriebskostenproZug            20.05", "BetriebskostenBasis             4.35",
                            "LichtraumprofilHoehe            1.234", "InAusStationRollgeschw          0.300",
                            "ErrBasis                        3.397", "BaukostenHoehe4H                -0.07"}) {
    EXPECT_NE(text.find(std::string(zeile) + "\r\n"), std::string::npos) << zeile;
  }
  // Typed with three decimals: written with those digits.
  f.txtStdGeschwindigkeit.SetText("12,345");
  f.lstSzenerieEinflussUeb.SetText("0,001");
  ASSERT_TRUE(f.SetOvlInformation());
  const std::string getippt = coaster::BahnDatenText(a.bahn, 0, 0);
  // Three typed decimals survive the copy and the write unchanged.
  EXPECT_NE(getippt.find("StartgeschwPreset               12.345\r\n"), std::string::npos);
  EXPECT_NE(getippt.find("UebSzenerieEinfluss             0.001\r\n"), std::string::npos);
}

TEST(AssistentBehoben, NegativeWholeNumbersAreShownAndCopiedSigned) {
  Assistent a;
  a.Oeffnen("QBV_BahnDaten_N.txt", Datei({"StationshoeheueberGleis -2", "RundenanzahlMax -1", "RundenanzahlMin -3",
                                          "BauhoeheMax -100", "PeepAttraktivitaet -5", "ZuganzahlPreset -1"}));
  assistant::TForm4& f = *a.form4;
  EXPECT_EQ(f.txtHoeheUeberGleis.Text, "-2");
  EXPECT_EQ(f.txtMaxRunden.Text, "-1");
  EXPECT_EQ(f.txtMinRunden.Text, "-3");
  EXPECT_EQ(f.txtMaxBauHoehe.Text, "-100");
  EXPECT_EQ(f.txtAttraktionsAttraktivitaet.Text, "-5");
  // A track type is chosen, since the completeness check refuses a ride without one.
  f.lstStreckentypen.Auswaehlen(0);
  a.ui.ErwarteEingabe("Negativ");
  f.ToolButton3.Click();
  // No message: the negative values passed both the check and the copy.
  EXPECT_TRUE(a.ui.Nachrichten().empty());
  EXPECT_EQ(a.bahn.StationshoeheueberGleis, -2);
  EXPECT_EQ(a.bahn.RundenanzahlMax, -1);
  EXPECT_EQ(a.bahn.RundenanzahlMin, -3);
  EXPECT_EQ(a.bahn.BauhoeheMax, -100);
  EXPECT_FALSE(a.Inhalt("QBV_BahnDaten_Negativ.txt").empty());
}

TEST(AssistentBehoben, ANewRideStartsTheHiddenValuesFromTheirStartState) {
  Assistent a;
  a.Oeffnen("QBV_BahnDaten_V.txt",
            Datei({"PeepPathSplineName P1, P2", "ImZugBleibenFlag 1", "WaterAndHoldSectionFlag 1",
                   "ElevatorWagenPlatzierung 2.5", "AnjederStelleabbaubarFlag 0"}));
  assistant::TForm4& f = *a.form4;
  // Two comma-separated names after PeepPathSplineName give a count of 2.
  EXPECT_EQ(a.bahn.PeepPathSplineAnzahl, 2);
  EXPECT_FALSE(f.txtAbrissMoeglichkeit.Checked());
  EXPECT_TRUE(f.txtAlleModi.Checked());
  // The new-ride button resets both the record's hidden values and several check boxes.
  f.ToolButton1.Click();
  // A freshly constructed record is the start state the reset values are compared against.
  const coaster::BahnDaten anfang;
  EXPECT_EQ(a.bahn.PeepPathSplineAnzahl, 0);
  EXPECT_EQ(a.bahn.PeepPathSplineName, anfang.PeepPathSplineName);
  EXPECT_EQ(a.bahn.ImZugBleibenFlag, 0);
  EXPECT_EQ(a.bahn.WaterAndHoldSectionFlag, 0);
  EXPECT_EQ(a.bahn.ElevatorWagenPlatzierung, 0.0);
  EXPECT_EQ(a.bahn.EintrittspreisPreset, 0);
  EXPECT_EQ(a.bahn.BetriebsmodusanzeigenFlag, 0);
  EXPECT_TRUE(f.txtAbrissMoeglichkeit.Checked());
  EXPECT_FALSE(f.txtAlleModi.Checked());
  EXPECT_FALSE(f.txtNurWasser.Checked());
  EXPECT_FALSE(f.txtAnimFahrtEnde.Checked());

  // So a new ride builds without the opened ride's spline pair (which would stop the build with 141/143).
  a.ui.NachrichtenVerbieten();
  a.ui.ErwarteEingabe("Frisch");
  a.ui.ErwarteOkAbbrechen(false);
  f.ToolButton4.Click();
  // With the install question declined, the build still leaves its folder and unique ovl file
  // named after the typed name.
  EXPECT_TRUE(std::filesystem::exists(a.start.pfad() / "QBV_Frisch" / "QBV_Frisch.unique.ovl"));
}

// The values no control shows belong to the ride in the window: an opened file keeps its own, also when another
// operation changes the coaster record before the save (as a flat-ride build rewrites its peep-path list).
TEST(AssistentBehoben, AnOpenedRideKeepsItsHiddenValuesWhenTheRecordChanges) {
  // Add-ons on; the opened file's spline pair and flags are then overwritten directly in the
  // record, as another operation would.
  Assistent a(0, 1);
  a.Oeffnen("QBV_BahnDaten_V.txt",
            Datei({"TrackTyp Track1", "PeepPathSplineName P1, P2", "ImZugBleibenFlag 1", "WaterAndHoldSectionFlag 1",
                   "ElevatorWagenPlatzierung 2.5", "ZuganzahlPreset 2"}));
  a.bahn.PeepPathSplineAnzahl = 1;
  a.bahn.PeepPathSplineName[1] = "Path01:spl";
  a.bahn.ImZugBleibenFlag = 0;
  a.bahn.WaterAndHoldSectionFlag = 0;
  a.bahn.ElevatorWagenPlatzierung = 0.001;
  a.ui.ErwarteEingabe("Offen");
  a.form4->ToolButton3.Click();
  const std::string datei = a.Inhalt("QBV_BahnDaten_Offen.txt");
  // Reads a key's value from the saved text: finds the key at a line start followed by a space,
  // skips the padding and stops at "\r\n"; a missing key gives "<fehlt>".
  const auto wert = [&datei](const std::string& schluessel) {
    const std::size_t zeile = datei.find("\n" + schluessel + " ");
    if (zeile == std::string::npos) return std::string("<fehlt>");
    const std::size_t anfang = datei.find_first_not_of(' ', zeile + 1 + schluessel.size());
    return datei.substr(anfang, datei.find("\r\n", anfang) - anfang);
  };
  // The saved file carries the opened file's values, not the ones just written into the record.
  EXPECT_EQ(wert("PeepPathSplineName"), "P1, P2");
  EXPECT_EQ(wert("ImZugBleibenFlag"), "1");
  EXPECT_EQ(wert("WaterAndHoldSectionFlag"), "1");
  // 2.5 comes back with three decimals.
  EXPECT_EQ(wert("ElevatorWagenPlatzierung"), "2.500");
}

}  // namespace
