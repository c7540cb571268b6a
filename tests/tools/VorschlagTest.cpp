// The data-file suggestions: which names count, both files byte for byte, the stops of the track suggestion,
// and that our own track reader takes the track suggestion.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "HelferTesthilfe.h"
#include "coaster/BahnDaten.h"
#include "shell/Datendatei.h"
#include "shell/DatendateiMeldungen.h"
#include "shell/Main.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "tools/HelferKlicks.h"
#include "tools/Tools.h"
#include "tools/Vorschlag.h"
#include "shell/GemeinsameWerte.h"
#include "track/SchienenDatei.h"
#include "track/SchienenDaten.h"

namespace {

using Namen = std::vector<std::string>;

// The track data file's 402-byte header, typed by hand for the track tests.
std::string SchienenKopf() {
  std::ifstream ein(std::string(VELMONTARIS_FIXTURES) + "/track/QBV_SchienenDaten_NurKopf.txt", std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// A track line: the key, blanks up to column 35, the value.
std::string Z(const std::string& schluessel, const std::string& wert) {
  return schluessel + std::string(35 - schluessel.size(), ' ') + wert + "\r\n";
}

const std::string Trenner = "\r\n// --------------------------------\r\n\r\n";

std::string Block(const std::string& name, const Namen& werte) {
  return Z("TrackSectionName", name) + Z("IconSteigungBeginn", werte[0]) + Z("IconSteigungEnde", werte[1]) +
         Z("IconKippungBeginn", werte[2]) + Z("IconKippungEnde", werte[3]) + Z("IconKruemmung", werte[4]) +
         Z("IconSpezial", werte[5]) + Z("LimitierteRichtung", werte[6]) + Z("Extratyp", werte[7]) +
         Z("WaterSplineFlag", "0") + Trenner;
}

const std::string Gruppenkopf =
    "\r\n\r\n// In der Liste sind die folgenden, nicht gleichzeitig verwendbaren TrackSectionNamen noch nicht "
    "enthalten:\r\n";

void DreiModelle(const helfertest::Arbeitsordner& ordner) {
  ordner.Datei("KV03-LCurveLExtd.S0-15.T0--22.D1.common.ovl", "");
  ordner.Datei("KV03-LCurveLExtd.S0-15.T0--22.D1.unique.ovl", "");
  ordner.Datei("KV03-Straight.S0.T0.D0.common.ovl", "");
  ordner.Datei("KV03-StraightLiftChain.S0.T0.D0.common.ovl", "");
  ordner.Datei("Texture.common.ovl", "");
}

TEST(Vorschlag, Namenstest) {
  struct Fall {
    const char* name;
    bool zaehlt;
  };
  const Fall faelle[] = {
      {"KV03-Straight.S0.T0.D0.common.ovl", true}, {".common.ovl", true},          {"TEXTURE.common.ovl", true},
      {"Texture.common.ovl", false},               {"texture.common.ovl", false},  {"Textures.common.ovl", false},
      {"textures.common.ovl", false},              {"X.COMMON.OVL", false},        {"X.unique.ovl", false},
      {"X.common.ovl.bak", false},
  };
  for (const Fall& fall : faelle) EXPECT_EQ(tools::IstAbschnittsmodell(fall.name), fall.zaehlt) << fall.name;
}

TEST(Vorschlag, BeideDateienByteFuerByte) {
  helfertest::Arbeitsordner ordner;
  DreiModelle(ordner);
  testhilfe::ScriptedUi ui;
  shell::TForm1 form1(ui);
  tools::TForm5 form5(form1);
  tools::CreateSuggestionsButtonClick(form5, form1);
  EXPECT_EQ(ui.Nachrichten(), (Namen{"Created 3 standard suggestions in 'QBV_BahnDaten.txt' successfully.",
                                     "Created 3 standard suggestions in 'QBV_SchienenDaten.txt' successfully."}));

  // Listing order: "KV03-LCurveLExtd...", "KV03-Straight.S0...", "KV03-StraightLiftChain...". The lift chain goes
  // to group 1, the curve ("Extd" at position 13) to group 7; the empty groups keep their lines.
  EXPECT_EQ(ordner.Inhalt("QBV_BahnDaten_Suggestion.txt"),
            "\r\nTrackTyp                        TrackQBV_KV03FamilyRCProfileH\r\n"
            "TrackSectionName                KV03-Straight.S0.T0.D0, " +
                Gruppenkopf + "KV03-StraightLiftChain.S0.T0.D0, " + Gruppenkopf + Gruppenkopf + Gruppenkopf +
                Gruppenkopf + Gruppenkopf + Gruppenkopf + "KV03-LCurveLExtd.S0-15.T0--22.D1, \r\n\r\n");

  const std::string schienen = ordner.Inhalt("QBV_SchienenDaten_KV03FamilyRCProfileH_Suggestion.txt");
  EXPECT_EQ(schienen,
            SchienenKopf() + "TrackSound                         Steel\r\n" + Z("DefaultRecolorNr1", "0") +
                Z("DefaultRecolorNr2", "0") + Z("DefaultRecolorNr3", "0") + Z("SIDSceneryType", "18") + Trenner +
                Block("KV03-LCurveLExtd.S0-15.T0--22.D1", {"0", "1", "0", "1", "1", "0", "0", "2097160"}) +
                Block("KV03-Straight.S0.T0.D0", {"0", "0", "0", "0", "0", "0", "0", "0"}) +
                Block("KV03-StraightLiftChain.S0.T0.D0", {"0", "0", "0", "0", "0", "0", "0", "2"}));
}

// The header sums and the line table of the structure check pass; the name part of the suggestion's own file
// name holds '_' and is refused (Error 935) until the user renames the file, as every track file name needs.
TEST(Vorschlag, SchienenvorschlagBestehtDieStrukturpruefung) {
  helfertest::Arbeitsordner ordner;
  DreiModelle(ordner);
  testhilfe::ScriptedUi stumm;
  tools::VorschlaegeErstellen(stumm);
  const std::string text = ordner.Inhalt("QBV_SchienenDaten_KV03FamilyRCProfileH_Suggestion.txt");
  const std::filesystem::path umbenannt = ordner.pfad() / "QBV_SchienenDaten_KV03Vorschlag.txt";
  std::filesystem::copy_file(ordner.pfad() / "QBV_SchienenDaten_KV03FamilyRCProfileH_Suggestion.txt", umbenannt);

  testhilfe::OrdnerWechsel zurueck(std::filesystem::current_path());
  {
    testhilfe::ScriptedUi ui;
    shell::TForm1 form1(ui);
    ui.ErwarteDatei((ordner.pfad() / "QBV_SchienenDaten_KV03FamilyRCProfileH_Suggestion.txt").string());
    const shell::Strukturergebnis ergebnis = shell::Strukturpruefung(form1, shell::Datendateiart::Schienen);
    EXPECT_EQ(ergebnis.Ergebnis, 0);
    EXPECT_EQ(ergebnis.Dateinamenteil, "KV03FamilyRCProfileH_Suggestion");
    EXPECT_EQ(ui.Nachrichten(), Namen{shell::Meldung935Text("KV03FamilyRCProfileH_Suggestion", 0)});
  }
  {
    testhilfe::ScriptedUi ui;
    shell::TForm1 form1(ui);
    ui.ErwarteDatei(umbenannt.string());
    EXPECT_EQ(shell::Strukturpruefung(form1, shell::Datendateiart::Schienen).Ergebnis, 1);
    EXPECT_TRUE(ui.Nachrichten().empty());
  }
  {
    // The whole track reader takes it and finds every value of the name.
    testhilfe::ScriptedUi ui;
    shell::TForm1 form1(ui);
    track::SchienenDaten schienen;
    coaster::BahnDaten bahn;
    shell::GemeinsameWerte gemeinsam;
    ui.ErwarteDatei(umbenannt.string());
    ASSERT_EQ(track::QBVSchienenDatenLesenAuslagerung(form1, schienen, bahn, gemeinsam), 1);
    EXPECT_TRUE(ui.Nachrichten().empty());
    EXPECT_EQ(schienen.TrackSound, "Steel");
    EXPECT_EQ(gemeinsam.SIDSceneryType, 18);
    ASSERT_EQ(bahn.TrackSectionAnzahl, 3);
    EXPECT_EQ(bahn.TrackSectionName[1], "KV03-LCurveLExtd.S0-15.T0--22.D1");
    EXPECT_EQ(bahn.TrackSectionName[3], "KV03-StraightLiftChain.S0.T0.D0");
    const track::TrackSectionSpalten& t = schienen.TrackSectionTabelle;
    EXPECT_EQ((Namen{std::to_string(t.IconSteigungEnde[1]), std::to_string(t.IconKippungEnde[1]),
                     std::to_string(t.IconKruemmung[1]), std::to_string(t.Extratyp[1]), std::to_string(t.Extratyp[3])}),
              (Namen{"1", "1", "1", "2097160", "2"}));
  }
}

// The coaster suggestion holds two keys and no header: it is a piece to paste into a coaster data file, not a
// file the coaster reader takes as it is.
TEST(Vorschlag, BahnvorschlagIstKeinVollstaendigerBahnDatensatz) {
  helfertest::Arbeitsordner ordner;
  DreiModelle(ordner);
  testhilfe::ScriptedUi stumm;
  tools::VorschlaegeErstellen(stumm);
  testhilfe::OrdnerWechsel zurueck(std::filesystem::current_path());
  testhilfe::ScriptedUi ui;
  shell::TForm1 form1(ui);
  ui.ErwarteDatei((ordner.pfad() / "QBV_BahnDaten_Suggestion.txt").string());
  EXPECT_EQ(shell::Strukturpruefung(form1, shell::Datendateiart::Bahn).Ergebnis, 0);
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0].substr(0, 11), "Fehler 122!");  // the header sums
}

TEST(Vorschlag, UnbekannterCodeUndNurTexturen) {
  {
    helfertest::Arbeitsordner ordner;
    ordner.Datei("AB12-Brakes.S0.T0.D0.common.ovl", "");
    ordner.Datei("KV11-StraightWater.S0.T0.D0.common.ovl", "");
    testhilfe::ScriptedUi ui;
    tools::VorschlaegeErstellen(ui);
    EXPECT_EQ(ui.Nachrichten().size(), 2u);
    EXPECT_EQ(ordner.Inhalt("QBV_BahnDaten_Suggestion.txt").substr(0, 48),
              "\r\nTrackTyp                        TrackQBV_...\r\n");
    // The first name's code governs the water value of every name, too.
    EXPECT_EQ(ordner.Inhalt("QBV_SchienenDaten_Suggestion.txt"),
              SchienenKopf() + Z("TrackSound", "Steel") + Z("DefaultRecolorNr1", "0") + Z("DefaultRecolorNr2", "0") +
                  Z("DefaultRecolorNr3", "0") + Z("SIDSceneryType", "18") + Trenner +
                  Block("AB12-Brakes.S0.T0.D0", {"0", "0", "0", "0", "0", "1", "0", "4"}) +
                  Block("KV11-StraightWater.S0.T0.D0", {"0", "0", "0", "0", "0", "0", "0", "4096"}));
  }
  {
    helfertest::Arbeitsordner ordner;
    ordner.Datei("Texture.common.ovl", "");
    ordner.Datei("textures.common.ovl", "");
    testhilfe::ScriptedUi ui;
    tools::VorschlaegeErstellen(ui);
    EXPECT_EQ(ui.Nachrichten(), Namen{"No suitable files found in 'C:\\Temp\\'. Done nothing."});
    EXPECT_EQ(ordner.Namen(), (Namen{"Texture.common.ovl", "textures.common.ovl"}));
  }
  {
    helfertest::Arbeitsordner ordner(false);
    testhilfe::ScriptedUi ui;
    tools::VorschlaegeErstellen(ui);
    EXPECT_EQ(ui.Nachrichten(), Namen{"Error! Directory 'C:\\Temp\\' not found. Stopped."});
  }
}

TEST(Vorschlag, NamensfehlerStoppenDenSchienenvorschlag) {
  struct Fall {
    const char* name;
    std::string meldung;
  };
  const Fall faelle[] = {
      {"KV13-Straight.S0.T0.common.ovl",
       "Error! Filename 'Straight.S0.T0.' does not follow 'Name.Sx.Tx.Dx' convention. Stopped."},
      {"KV13-Straight.S0.T0.D0.X.common.ovl",
       "Error! Filename 'Straight.S0.T0.D0.X.' does not follow 'Name.Sx.Tx.Dx' convention. Stopped."},
      {"KV13-Straight.S0.X0.D0.common.ovl",
       "Error! Filename 'Straight.S0.X0.D0.' does not follow 'Name.Sx.Tx.Dx' convention. Stopped."},
      {"KV13-Loop.S0.T0.D0.common.ovl", "Error! Filename part 'Type.' of file 'Loop.S0.T0.D0.' not known. Stopped."},
      {"KV13-Straight.S-0.T0.D0.common.ovl",
       "Error! Filename part A '.Sx-x' of file 'Straight.S-0.T0.D0.' does not follow convention. Stopped."},
      {"KV13-Straight.S0-5.T0.D0.common.ovl",
       "Error! Filename part B '.Sx-x' of file 'Straight.S0-5.T0.D0.' does not follow convention. Stopped."},
      {"KV13-Straight.S0.T0-10.D0.common.ovl",
       "Error! Filename part '.Tx-x' of file 'Straight.S0.T0-10.D0.' does not follow convention. Stopped."},
  };
  for (const Fall& fall : faelle) {
    helfertest::Arbeitsordner ordner;
    // Listed in this order: a good name, the failing one, one more good name.
    ordner.Datei("KV13-Brakes.S0.T0.D0.common.ovl", "");
    ordner.Datei(fall.name, "");
    ordner.Datei("KV13-XSCurveL.S0.T0.D0.common.ovl", "");
    testhilfe::ScriptedUi ui;
    tools::VorschlaegeErstellen(ui);
    EXPECT_EQ(ui.Nachrichten(),
              (Namen{"Created 3 standard suggestions in 'QBV_BahnDaten.txt' successfully.", fall.meldung}))
        << fall.name;
    // The coaster suggestion holds all three names; the track file ends after the section before the failure.
    EXPECT_NE(ordner.Inhalt("QBV_BahnDaten_Suggestion.txt").find("KV13-XSCurveL.S0.T0.D0, "), std::string::npos);
    EXPECT_EQ(ordner.Inhalt("QBV_SchienenDaten_KV13WaterTour_Suggestion.txt"),
              SchienenKopf() + Z("TrackSound", "Water") + Z("DefaultRecolorNr1", "0") + Z("DefaultRecolorNr2", "0") +
                  Z("DefaultRecolorNr3", "0") + Z("SIDSceneryType", "44") + Trenner +
                  Block("KV13-Brakes.S0.T0.D0", {"0", "0", "0", "0", "0", "1", "0", "4"}))
        << fall.name;
  }
  // A name too short to hold anything after the code has an empty shown name.
  EXPECT_EQ(tools::SchienenVorschlagErstellen({"KV13.common.ovl"}).fehler,
            "Error! Filename '' does not follow 'Name.Sx.Tx.Dx' convention. Stopped.");
}

}  // namespace
