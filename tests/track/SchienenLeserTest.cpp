// The track reader: defaults, the rich fixtures, the name checks, the section lines and windows, the key rules,
// the limits, what survives a stop, the sort and the main window's read button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SchienenTesthilfe.h"
#include "shell/Datendatei.h"
#include "support/BeideScans.h"
#include "track/SchienenDatei.h"

namespace {

using schienentest::Datei;
using schienentest::FesteWerte;
using schienentest::Schluesselspalten;
using schienentest::Umgebung;
using Spalten = std::vector<std::int32_t>;

const Spalten Null = {0, 0, 0, 0, 0, 0, 0, 0, 0};

std::vector<std::string> Namen(const coaster::BahnDaten& bahn) {
  return {bahn.TrackSectionName.begin() + 1, bahn.TrackSectionName.begin() + 1 + bahn.TrackSectionAnzahl};
}

TEST(SchienenLeser, AbschnittOhneSchluesselGibtDieStandardwerte) {
  Umgebung u;
  u.gemeinsam = {5, 1, 2, 3, "alt", 4};
  u.schienen.TrackSound = "alt";
  ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Loop1.txt", Datei({"TrackSectionName Gerade"})), 1);
  EXPECT_TRUE(u.ui.Nachrichten().empty());
  EXPECT_EQ(u.schienen.TrackSound, "Steel");
  EXPECT_EQ(u.schienen.SchienenOVLName, "TrackQBV_Loop1");
  EXPECT_EQ(u.gemeinsam.ReferenzPfadAnzahl, 0);
  EXPECT_EQ(u.gemeinsam.StuetzenTypGlobal, "none");
  EXPECT_EQ(u.gemeinsam.DefaultRecolorNr1, 0);
  EXPECT_EQ(u.gemeinsam.DefaultRecolorNr2, 0);
  EXPECT_EQ(u.gemeinsam.DefaultRecolorNr3, 0);
  EXPECT_EQ(u.gemeinsam.SIDSceneryType, 18);
  EXPECT_EQ(Namen(u.bahn), std::vector<std::string>{"Gerade"});
  EXPECT_EQ(Schluesselspalten(u.schienen, 1), Null);
  EXPECT_TRUE(FesteWerte(u.schienen, 1));
  // The header's six lines come first: the section line is line 7, which line-table entry 6 begins.
  EXPECT_EQ(u.schienen.TrackSectionTabelle.TrackSectionZeile[1], 6);
  EXPECT_EQ(u.optionen().SchienenDatenOrdner, u.temp.text() + "/");
}

// Every key in German, written loosely: '=', TAB, comma lists, comments, a key without a value, keys outside
// their window, an indented key, a TrackSectionName line that opens nothing, a repeated name, a file-wide key
// inside a window and another on the last line, which has no CR LF.
TEST(SchienenLeser, AlleSchluesselDeutsch) {
  Umgebung u;
  ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_AlleDeutsch.txt",
                              schienentest::Fixture("QBV_SchienenDaten_AlleDeutsch.txt")),
            1);
  EXPECT_TRUE(u.ui.Nachrichten().empty());
  EXPECT_EQ(u.schienen.TrackSound, "Wood");
  EXPECT_EQ(u.gemeinsam.DefaultRecolorNr1, 12);
  EXPECT_EQ(u.gemeinsam.DefaultRecolorNr2, -3);
  EXPECT_EQ(u.gemeinsam.DefaultRecolorNr3, 21);
  EXPECT_EQ(u.gemeinsam.SIDSceneryType, 2147483647);
  EXPECT_EQ(Namen(u.bahn), (std::vector<std::string>{"Station1", "Lift", "Curve-01.b", "Station4", "a.b"}));
  EXPECT_EQ(Schluesselspalten(u.schienen, 1), (Spalten{-2, 3, 4, -5, 7, 2, 1, 6, 1}));
  EXPECT_EQ(Schluesselspalten(u.schienen, 2), (Spalten{4, 8, 1, 0, 0, 0, 0, 3, 0}));
  EXPECT_EQ(Schluesselspalten(u.schienen, 3), (Spalten{0, 0, 0, 0, -1, 0, -2147483647 - 1, 0, 1}));
  EXPECT_EQ(Schluesselspalten(u.schienen, 4), (Spalten{0, 0, 0, 44, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Schluesselspalten(u.schienen, 5), Null);
  for (std::int32_t s = 1; s <= 5; ++s) EXPECT_TRUE(FesteWerte(u.schienen, s)) << s;
  const auto& zeile = u.schienen.TrackSectionTabelle.TrackSectionZeile;
  EXPECT_EQ((Spalten{zeile[1], zeile[2], zeile[3], zeile[4], zeile[5]}), (Spalten{12, 22, 33, 40, 42}));
}

TEST(SchienenLeser, AlleSchluesselEnglisch) {
  Umgebung u;
  ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_AllEnglish.txt",
                              schienentest::Fixture("QBV_SchienenDaten_AllEnglish.txt")),
            1);
  EXPECT_TRUE(u.ui.Nachrichten().empty());
  EXPECT_EQ(u.schienen.TrackSound, "Mine");
  EXPECT_EQ(u.gemeinsam.DefaultRecolorNr1, 1);
  EXPECT_EQ(u.gemeinsam.DefaultRecolorNr2, 2);
  EXPECT_EQ(u.gemeinsam.DefaultRecolorNr3, 3);
  EXPECT_EQ(u.gemeinsam.SIDSceneryType, 17);
  EXPECT_EQ(u.schienen.SchienenOVLName, "TrackQBV_AllEnglish");
  EXPECT_EQ(Namen(u.bahn), (std::vector<std::string>{"zLoop", "Brake", "b"}));
  EXPECT_EQ(Schluesselspalten(u.schienen, 1), (Spalten{1, 2, 3, 4, 5, 0, 6, 7, 1}));
  EXPECT_EQ(Schluesselspalten(u.schienen, 2), (Spalten{-1, -2, -3, -4, 7, 9, -6, -7, 0}));
  EXPECT_EQ(Schluesselspalten(u.schienen, 3), (Spalten{0, 0, 0, 0, 7, -1, 0, 0, 0}));
}

struct Meldungen {
  const char* deutsch;
  const char* englisch;
};

// The name part of the file name, taken by position; the order of the checks decides between 323 and 320.
TEST(SchienenLeser, Namensteil) {
  struct Fall {
    const char* datei;
    bool abschnitte;
    std::int32_t ergebnis;
    const char* ovlName;  // nullptr: left as it was
    Meldungen meldung;
  };
  const Meldungen keine{nullptr, nullptr};
  const Fall faelle[] = {
      {"QBV_SchienenDaten_Loop1.txt", true, 1, "TrackQBV_Loop1", keine},
      {"XYZ_SchienenDaten_Abcd.txt", true, 1, "TrackQBV_Abcd", keine},
      {"QBV_SchienenDaten_My-Track.txt", true, 0, nullptr,
       {"Fehler 935! Name 'My-Track' enthält Sonderzeichen. Nur A-Z, a-z, 0-9 sind erlaubt.",
        "Error 935! Name 'My-Track' includes special characters. Only A-Z, a-z, 0-9 are allowed."}},
      {"QBV_SchienenDaten_abc.txt", true, 0, "TrackQBV_abc",
       {"Fehler 320! Name 'abc' ist zu kurz. Der Name muss vier oder mehr Buchstaben/Ziffern enthalten.",
        "Error 320! Name 'abc' is too short. The name has to contain four or more characters/numbers."}},
      {"QBV_SchienenDaten_abc.txt", false, 0, nullptr,
       {"Fehler 323! Die QBV_SchienenDaten Datei enthält keinerlei TrackSectionNamen.",
        "Error 323! QBV_SchienenDaten file includes no TrackSectionNames."}},
      {"QBV_SchienenDaten_.txt", true, 0, "TrackQBV_",
       {"Fehler 320! Name '' ist zu kurz. Der Name muss vier oder mehr Buchstaben/Ziffern enthalten.",
        "Error 320! Name '' is too short. The name has to contain four or more characters/numbers."}},
  };
  for (const Fall& fall : faelle) {
    for (std::int32_t englisch : {0, 1}) {
      SCOPED_TRACE(std::string(fall.datei) + (fall.abschnitte ? " with sections" : "") + " english " +
                   std::to_string(englisch));
      Umgebung u;
      u.optionen().SpracheEnglisch = englisch;
      u.schienen.SchienenOVLName = "alt";
      const std::string inhalt = fall.abschnitte ? Datei({"TrackSectionName A1"}) : Datei({"// nichts"});
      EXPECT_EQ(u.AblegenUndLesen(fall.datei, inhalt), fall.ergebnis);
      EXPECT_EQ(u.schienen.SchienenOVLName, fall.ovlName != nullptr ? fall.ovlName : "alt");
      if (fall.meldung.deutsch == nullptr) {
        EXPECT_TRUE(u.ui.Nachrichten().empty());
      } else {
        EXPECT_EQ(u.ui.Nachrichten(),
                  std::vector<std::string>{englisch == 1 ? fall.meldung.englisch : fall.meldung.deutsch});
      }
    }
  }
}

TEST(SchienenLeser, ZeichenDerAbschnittsnamen) {
  EXPECT_TRUE(track::TrackSectionNameZulaessig("Curve-01.b"));
  EXPECT_TRUE(track::TrackSectionNameZulaessig("AZaz09-."));
  for (const char* name : {"Curve_01", "a+b", "x\xE4y", "\x80", "a/b", "a\\b"}) {
    EXPECT_FALSE(track::TrackSectionNameZulaessig(name)) << name;
  }

  // The first refused name stops the read, quoted whole; the list is left as found.
  for (std::int32_t englisch : {0, 1}) {
    Umgebung u;
    u.optionen().SpracheEnglisch = englisch;
    u.schienen.SchienenOVLName = "alt";
    EXPECT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt",
                                Datei({"TrackSectionName Curve-01.b", "TrackSectionName Curve_01",
                                       "TrackSectionName x\xE4"})),
              0);
    EXPECT_EQ(u.ui.Nachrichten(),
              std::vector<std::string>{
                  englisch == 1
                      ? "Error 936! Name 'Curve_01' includes special characters. Only A-Z, a-z, 0-9, Minus, Dot are allowed."
                      : "Fehler 936! Name 'Curve_01' enthält Sonderzeichen. Nur A-Z, a-z, 0-9, Minus, Punkt sind erlaubt."});
    EXPECT_EQ(Namen(u.bahn), (std::vector<std::string>{"Curve-01.b", "Curve_01", "x\xE4"}));
    EXPECT_EQ(u.schienen.SchienenOVLName, "alt");
  }
}

// What a line gives as a section name ("" = it opens no section).
TEST(SchienenLeser, Abschnittszeilen) {
  struct Fall {
    const char* zeile;
    const char* name;
  };
  const Fall faelle[] = {
      {"TrackSectionName Station1 Station2", "Station1"},
      {"TrackSectionName=Lift", "Lift"},
      {"TrackSectionNameLift", "ift"},
      {"TrackSectionName/Lift", "Lift"},
      {"TrackSectionName \t, ,Lift,x", "Lift"},
      {"TrackSectionName\tLift\tx", "Lift"},
      {"TrackSectionName Li//ft", "Li"},
      {"TrackSectionName Lift// x", "Lift"},
      {"TrackSectionName", ""},
      {"TrackSectionName ", ""},
      {"TrackSectionName  ,\t", ""},
      {"TrackSectionName // Lift", ""},
      {"TrackSectionName//Lift", ""},
      {"TrackSectionName ///Lift", ""},
      {" TrackSectionName Lift", ""},
      {"Tracksectionname Lift", ""},
      {"TrackSection Lift", ""},
      {"// TrackSectionName Lift", ""},
      // Long runs and names: the separators and the name's end lie well past sixteen bytes.
      {"TrackSectionName                       \t Lift", "Lift"},
      {"TrackSectionName Abcdefghijklmnopqrstuvwxyz0123456789/x//y", "Abcdefghijklmnopqrstuvwxyz0123456789/x"},
      {"TrackSectionName Abcdefghijklmnopqrstuvwxyz,0123", "Abcdefghijklmnopqrstuvwxyz"},
      {"TrackSectionName Abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ", "Abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJ"},
  };
  for (const Fall& fall : faelle) {
    const std::string text = std::string("x\r\n") + fall.zeile + "\r\nnext";
    EXPECT_EQ(track::TrackSectionZeilenname(shell::DatenZeichenAufbauen(text), 3), fall.name) << fall.zeile;
  }
  // The key right at the end of the text: the buffer's tail ends the line.
  EXPECT_EQ(track::TrackSectionZeilenname(shell::DatenZeichenAufbauen("x\r\nTrackSectionName"), 3), "");
  EXPECT_EQ(track::TrackSectionZeilenname(shell::DatenZeichenAufbauen("x\r\nTrackSectionName Ab"), 3), "Ab");
  EXPECT_EQ(track::TrackSectionZeilenname(shell::DatenZeichenAufbauen("x\r\nTrackSect"), 3), "");
  // Without the tail the name runs to the last byte of the text.
  const std::string ohneAnhang = "x\r\nTrackSectionName   Abcdefghijklmnopqrstuvwxyz012";
  const shell::DatenZeichen roh(ohneAnhang.begin(), ohneAnhang.end());
  EXPECT_EQ(track::TrackSectionZeilenname(roh, 3), "Abcdefghijklmnopqrstuvwxyz012");
}

// The last line of the file opens no section and lies in no window; file-wide keys are found there.
TEST(SchienenLeser, LetzteZeileOhneZeilenende) {
  Umgebung u;
  ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", Datei({"TrackSectionName A1"}) + "TrackSectionName B1"),
            1);
  EXPECT_EQ(Namen(u.bahn), std::vector<std::string>{"A1"});

  ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", Datei({"TrackSectionName A1"}) + "IconSpezial 3"), 1);
  EXPECT_EQ(Schluesselspalten(u.schienen, 1), Null);

  ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", Datei({"TrackSectionName A1"}) + "SIDSceneryType 5"), 1);
  EXPECT_EQ(u.gemeinsam.SIDSceneryType, 5);

  // A section line alone as the last line: no section at all.
  EXPECT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", Datei({}) + "TrackSectionName B1"), 0);
  EXPECT_EQ(u.ui.Nachrichten(), std::vector<std::string>{
                                    "Fehler 323! Die QBV_SchienenDaten Datei enthält keinerlei TrackSectionNamen."});
}

TEST(SchienenLeser, Abschnittsfenster) {
  Umgebung u;
  // Lines 1 to 9 after the section line belong to its window, line 10 does not.
  std::vector<std::string> zeilen = {"TrackSectionName A1"};
  for (int i = 1; i <= 8; ++i) zeilen.push_back("// " + std::to_string(i));
  zeilen.push_back("IconSteigungBeginn 9");
  zeilen.push_back("IconSteigungEnde 10");
  ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", Datei(zeilen)), 1);
  EXPECT_EQ(Schluesselspalten(u.schienen, 1), (Spalten{9, 0, 0, 0, 0, 0, 0, 0, 0}));

  // Two section lines in a row: the first section's window is empty.
  ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt",
                              Datei({"IconSteigungEnde 4", "TrackSectionName A1", "TrackSectionName B1", "IconSpezial 1",
                                     "TrackSectionName // C1", "IconSteigungEnde 3"})),
            1);
  EXPECT_EQ(Namen(u.bahn), (std::vector<std::string>{"A1", "B1"}));
  EXPECT_EQ(Schluesselspalten(u.schienen, 1), Null);
  // A section line that opens nothing does not end the window.
  EXPECT_EQ(Schluesselspalten(u.schienen, 2), (Spalten{0, 3, 0, 0, 7, 1, 0, 0, 0}));

  // Names that differ in one character: each section has its own window and values.
  ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt",
                              Datei({"TrackSectionName A1", "Extratyp 1", "TrackSectionName A2", "Extratyp 2"})),
            1);
  EXPECT_EQ(Namen(u.bahn), (std::vector<std::string>{"A1", "A2"}));
  EXPECT_EQ(u.schienen.TrackSectionTabelle.Extratyp[1], 1);
  EXPECT_EQ(u.schienen.TrackSectionTabelle.Extratyp[2], 2);
  EXPECT_TRUE(u.ui.Nachrichten().empty());
}

TEST(SchienenLeser, IconSpezialSetztKruemmung7) {
  Umgebung u;
  ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt",
                              Datei({"TrackSectionName A1", "IconSpezial 2", "IconKruemmung 3",  //
                                     "TrackSectionName B1", "IconKruemmung 3", "IconSpezial 0"})),
            1);
  EXPECT_EQ(u.schienen.TrackSectionTabelle.IconKruemmung[1], 7);
  EXPECT_EQ(u.schienen.TrackSectionTabelle.IconSpezial[1], 2);
  EXPECT_EQ(u.schienen.TrackSectionTabelle.IconKruemmung[2], 3);
}

TEST(SchienenLeser, WaterSplineFlagNurBei1) {
  struct Fall {
    const char* zeile;
    std::int32_t wert;
  };
  for (const Fall& fall : {Fall{"WaterSplineFlag 1", 1}, Fall{"WaterSplineFlag 01", 1}, Fall{"WaterSplineFlag=1 0", 1},
                           Fall{"WaterSplineFlag 2", 0}, Fall{"WaterSplineFlag -1", 0}, Fall{"WaterSplineFlag", 0},
                           Fall{"WaterSplineFlag 4294967297", 1}}) {
    Umgebung u;
    ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", Datei({"TrackSectionName A1", fall.zeile})), 1);
    EXPECT_EQ(u.schienen.TrackSectionTabelle.WaterSplineFlag[1], fall.wert) << fall.zeile;
  }
}

// The English key is searched only when the German key gave no value.
TEST(SchienenLeser, DeutschVorEnglisch) {
  struct Fall {
    std::vector<std::string> zeilen;
    std::int32_t wert;
  };
  const Fall faelle[] = {
      {{"IconSteigungBeginn 2", "IconSlopeStart 4"}, 2},
      {{"IconSlopeStart 4", "IconSteigungBeginn 2"}, 2},
      {{"IconSteigungBeginn", "IconSlopeStart 4"}, 4},
      {{"IconSteigungBeginn // 3", "IconSlopeStart 4"}, 4},
      {{"IconSteigungBeginn x", "IconSlopeStart -4"}, -4},
      {{"IconSlopeStart 4 5"}, 4},
  };
  for (const Fall& fall : faelle) {
    Umgebung u;
    std::vector<std::string> zeilen = {"TrackSectionName A1"};
    zeilen.insert(zeilen.end(), fall.zeilen.begin(), fall.zeilen.end());
    ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", Datei(zeilen)), 1);
    EXPECT_EQ(u.schienen.TrackSectionTabelle.IconSteigungBeginn[1], fall.wert) << fall.zeilen[0];
  }
  // The same for a file-wide key.
  Umgebung u;
  ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt",
                              Datei({"DefaultRecolorNo1 8", "DefaultRecolorNr1", "TrackSectionName A1",
                                     "DefaultRecolorNo2 8", "DefaultRecolorNr2 9"})),
            1);
  EXPECT_EQ(u.gemeinsam.DefaultRecolorNr1, 8);
  EXPECT_EQ(u.gemeinsam.DefaultRecolorNr2, 9);
}

// A '$' shows 911 and ends that key's search; the English key is searched next. Where the English key is the
// same word, the search is repeated and shows the message again.
TEST(SchienenLeser, Hexadezimal911) {
  const std::string deutsch = "Fehler 911! Hexadezimale Zahlenangabe noch nicht unterstützt.";
  const std::string englisch = "Error 911! Hexadecimal values are not supported yet.";
  struct Fall {
    std::vector<std::string> zeilen;
    std::int32_t spezial, kruemmung, extratyp;
    std::size_t meldungen;
  };
  const Fall faelle[] = {
      {{"IconSpezial $2"}, 0, 0, 0, 1},
      {{"IconSpezial $2", "IconSpecial 3"}, 3, 7, 0, 1},
      {{"IconSpezial 4 $2"}, 4, 7, 0, 1},
      {{"Extratyp $3"}, 0, 0, 0, 2},
      {{"Extratyp 5", "Extratyp $3"}, 0, 0, 5, 1},
  };
  for (std::int32_t sprache : {0, 1}) {
    for (const Fall& fall : faelle) {
      SCOPED_TRACE(fall.zeilen[0]);
      Umgebung u;
      u.optionen().SpracheEnglisch = sprache;
      std::vector<std::string> zeilen = {"TrackSectionName A1"};
      zeilen.insert(zeilen.end(), fall.zeilen.begin(), fall.zeilen.end());
      ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", Datei(zeilen)), 1);
      EXPECT_EQ(u.ui.Nachrichten(), std::vector<std::string>(fall.meldungen, sprache == 1 ? englisch : deutsch));
      const auto& t = u.schienen.TrackSectionTabelle;
      EXPECT_EQ((Spalten{t.IconSpezial[1], t.IconKruemmung[1], t.Extratyp[1]}),
                (Spalten{fall.spezial, fall.kruemmung, fall.extratyp}));
    }
  }
}

TEST(SchienenLeser, TrackSound) {
  struct Fall {
    std::vector<std::string> zeilen;
    const char* sound;
  };
  const Fall faelle[] = {
      {{"TrackSound Wood Steel"}, "Wood"},
      {{"TrackSound", "TrackSound ,Mine"}, "Mine"},
      {{"TrackSound // Wood"}, "Steel"},
      {{"// kein Klang"}, "Steel"},
      {{"TrackSoundWood"}, "ood"},
  };
  for (const Fall& fall : faelle) {
    Umgebung u;
    std::vector<std::string> zeilen = fall.zeilen;
    zeilen.push_back("TrackSectionName A1");
    ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", Datei(zeilen)), 1);
    EXPECT_EQ(u.schienen.TrackSound, fall.sound) << fall.zeilen[0];
  }
}

// The 5000th text of "TrackSound" shows the collectors' 924, and the read goes on with the first text.
TEST(SchienenLeser, FuenftausendTexte) {
  std::string zeile = "TrackSound";
  for (int i = 1; i <= 5001; ++i) zeile += " w" + std::to_string(i);
  Umgebung u;
  ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", Datei({zeile, "TrackSectionName A1"})), 1);
  EXPECT_EQ(u.ui.Nachrichten(), std::vector<std::string>{"Fehler 924! QBV_SchienenDaten Datei enthält mehr als 5000 "
                                                         "Texte für eine SchienenDaten Angabe."});
  EXPECT_EQ(u.schienen.TrackSound, "w1");
}

std::string AbschnittsDatei(int anzahl) {
  std::vector<std::string> zeilen;
  for (int s = 1; s <= anzahl; ++s) zeilen.push_back("TrackSectionName T" + std::to_string(s));
  return Datei(zeilen);
}

// 4999 sections are read; the 5000th section line ends the read with 924 and leaves 5000 names.
TEST(SchienenLeser, HoechstensViertausendneunhundertneunundneunzigAbschnitte) {
  Umgebung u;
  ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", AbschnittsDatei(4999)), 1);
  EXPECT_EQ(u.bahn.TrackSectionAnzahl, 4999);
  EXPECT_EQ(u.bahn.TrackSectionName[4999], "T4999");
  EXPECT_TRUE(u.ui.Nachrichten().empty());

  for (std::int32_t sprache : {0, 1}) {
    Umgebung v;
    v.optionen().SpracheEnglisch = sprache;
    v.schienen.SchienenOVLName = "alt";
    EXPECT_EQ(v.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", AbschnittsDatei(5001)), 0);
    EXPECT_EQ(v.ui.Nachrichten(),
              std::vector<std::string>{sprache == 1
                                           ? "Error 924! QBV_SchienenDaten file includes more than 5000 track sections."
                                           : "Fehler 924! QBV_SchienenDaten Datei enthält mehr als 5000 Track Sections."});
    EXPECT_EQ(v.bahn.TrackSectionAnzahl, 5000);
    EXPECT_EQ(v.bahn.TrackSectionName[5000], "T5000");
    EXPECT_EQ(v.schienen.TrackSectionTabelle.TrackSectionZeile[5000], 5005);
    EXPECT_EQ(v.schienen.SchienenOVLName, "alt");
  }
}

// Every stop leaves what was written before it, and nothing after it.
TEST(SchienenLeser, WasEinAbbruchHinterlaesst) {
  Umgebung u;
  u.schienen.TrackSound = "alt";
  u.schienen.SchienenOVLName = "TrackQBV_alt";
  u.gemeinsam.SIDSceneryType = 99;
  u.bahn.TrackSectionAnzahl = 3;
  u.bahn.TrackSectionName[1] = "Alt1";
  u.bahn.TrackSectionName[2] = "Alt2";
  u.bahn.TrackSectionName[3] = "Alt3";
  u.optionen().SchienenDatenOrdner = "altordner";

  // Too short: only the buffer is new.
  EXPECT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", schienentest::Kopf().substr(0, 391)), 0);
  ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
  EXPECT_EQ(u.ui.Nachrichten().back(), "Fehler 321! Dateiinhalt entspricht nicht der QBV_SchienenDaten Struktur.");
  EXPECT_EQ(u.optionen().SchienenDatenOrdner, "altordner");
  EXPECT_EQ(u.bahn.TrackSectionAnzahl, 3);

  // 392 bytes with the header's sums pass the size test and stop at the missing sections.
  EXPECT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", schienentest::Kopf().substr(0, 390) + "\r\n"), 0);
  ASSERT_EQ(u.ui.Nachrichten().size(), 2u);
  EXPECT_EQ(u.ui.Nachrichten().back(), "Fehler 323! Die QBV_SchienenDaten Datei enthält keinerlei TrackSectionNamen.");
  EXPECT_EQ(u.optionen().SchienenDatenOrdner, u.temp.text() + "/");
  EXPECT_EQ(u.bahn.TrackSectionAnzahl, 0);
  EXPECT_EQ(u.bahn.TrackSectionName[1], "Alt1");

  // 320: the new list and the new name, but no key read.
  EXPECT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_abc.txt",
                              Datei({"TrackSound Neu", "SIDSceneryType 1", "TrackSectionName N1", "TrackSectionName N2"})),
            0);
  EXPECT_EQ(Namen(u.bahn), (std::vector<std::string>{"N1", "N2"}));
  EXPECT_EQ(u.bahn.TrackSectionName[3], "Alt3");
  EXPECT_EQ(u.schienen.SchienenOVLName, "TrackQBV_abc");
  EXPECT_EQ(u.schienen.TrackSound, "alt");
  EXPECT_EQ(u.gemeinsam.SIDSceneryType, 99);

  // A successful read of two sections leaves the names above them as they were.
  EXPECT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", Datei({"TrackSectionName M1", "TrackSectionName M2"})), 1);
  EXPECT_EQ(u.bahn.TrackSectionName[3], "Alt3");
  EXPECT_EQ(u.schienen.SchienenOVLName, "TrackQBV_Abcd");
}

TEST(SchienenLeser, AbbruchImDialog) {
  Umgebung u;
  u.ui.ErwarteDatei(std::nullopt);
  u.schienen.TrackSound = "alt";
  EXPECT_EQ(track::QBVSchienenDatenLesenAuslagerung(*u.form, u.schienen, u.bahn, u.gemeinsam), 0);
  EXPECT_TRUE(u.ui.Nachrichten().empty());
  EXPECT_EQ(u.schienen.TrackSound, "alt");
  ASSERT_EQ(u.ui.Protokoll().size(), 1u);
  EXPECT_EQ(u.ui.Protokoll()[0].text, "QBV_SchienenDaten_*.txt");
  EXPECT_EQ(u.ui.Protokoll()[0].titel, u.temp.text());
}

// The header sums leave out the first byte and every byte after offset 389.
TEST(SchienenLeser, KopfbytesAusserhalbDerSummen) {
  for (std::size_t stelle : {std::size_t{0}, std::size_t{390}, std::size_t{395}}) {
    std::string text = Datei({"TrackSectionName A1"});
    text[stelle] = 'x';
    Umgebung u;
    EXPECT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", text), 1) << stelle;
    EXPECT_TRUE(u.ui.Nachrichten().empty());
  }
  std::string text = Datei({"TrackSectionName A1"});
  text[389] = 'x';
  Umgebung u;
  EXPECT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", text), 0);
  EXPECT_EQ(u.ui.Nachrichten(),
            std::vector<std::string>{"Fehler 322! Dateiinhalt entspricht nicht der QBV_SchienenDaten Struktur oder "
                                     "scheint zu einer anderen Velmontaris-Version zu gehören."});
}

// Run through the AVX2 scans (where the processor has them) and through the scans of processors without them.
class SchienenLeserScan : public testhilfe::BeideScans {};
VELMONTARIS_BEIDE_SCANS(SchienenLeserScan);

// 154999 line breaks end the read with 316; one fewer is read.
TEST_P(SchienenLeserScan, Zeilengrenze) {
  for (int umbrueche : {154998, 154999}) {
    std::string text = Datei({"TrackSectionName A1"});  // 7 line breaks
    for (int i = 7; i < umbrueche; ++i) text += "\r\n";
    Umgebung u;
    EXPECT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", text), umbrueche == 154998 ? 1 : 0);
    if (umbrueche == 154999) {
      EXPECT_EQ(u.ui.Nachrichten(),
                std::vector<std::string>{"Fehler 316! QBV_SchienenDaten Datei enthält mehr als 155000 Zeilen."});
    } else {
      EXPECT_TRUE(u.ui.Nachrichten().empty());
    }
  }
}

// With AlphanumSort the sections are sorted by the exchange sort, each keeping its own values; the line
// numbers stay in file order.
TEST(SchienenLeser, Sortierung) {
  struct Fall {
    std::vector<std::string> namen;
    std::vector<std::string> sortiert;
  };
  const Fall faelle[] = {
      {{"b", "A", "c"}, {"A", "b", "c"}},
      {{"B", "c", "a"}, {"a", "B", "c"}},
      {{"x.2", "x-2", "x2"}, {"x-2", "x.2", "x2"}},
      {{"ab", "a", "B", "9z"}, {"9z", "a", "ab", "B"}},
      {{"Single"}, {"Single"}},
  };
  for (const Fall& fall : faelle) {
    for (std::int32_t sortieren : {0, 1}) {
      Umgebung u;
      u.optionen().AlphanumSort = sortieren;
      std::vector<std::string> zeilen;
      for (std::size_t i = 0; i < fall.namen.size(); ++i) {
        zeilen.push_back("TrackSectionName " + fall.namen[i]);
        zeilen.push_back("IconSteigungBeginn " + std::to_string(i + 1));
        zeilen.push_back("IconSpezial " + std::to_string(i));
      }
      ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", Datei(zeilen)), 1);
      const std::vector<std::string> erwartet = sortieren == 1 ? fall.sortiert : fall.namen;
      ASSERT_EQ(Namen(u.bahn), erwartet);
      const auto& t = u.schienen.TrackSectionTabelle;
      for (std::size_t i = 0; i < erwartet.size(); ++i) {
        const std::size_t herkunft = static_cast<std::size_t>(
            std::find(fall.namen.begin(), fall.namen.end(), erwartet[i]) - fall.namen.begin());
        const std::size_t u1 = i + 1;
        EXPECT_EQ(t.IconSteigungBeginn[u1], static_cast<std::int32_t>(herkunft + 1)) << erwartet[i];
        EXPECT_EQ(t.IconSpezial[u1], static_cast<std::int32_t>(herkunft)) << erwartet[i];
        EXPECT_EQ(t.IconKruemmung[u1], herkunft == 0 ? 0 : 7) << erwartet[i];
        EXPECT_TRUE(FesteWerte(u.schienen, static_cast<std::int32_t>(u1)));
        EXPECT_EQ(t.TrackSectionZeile[u1], static_cast<std::int32_t>(6 + 3 * i));
      }
    }
  }
}

// The rich fixture sorted: the names in upper-case order, each section's columns moved along.
TEST(SchienenLeser, SortierungGleicherNamen) {
  Umgebung u;
  u.optionen().AlphanumSort = 1;
  ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_AlleDeutsch.txt",
                              schienentest::Fixture("QBV_SchienenDaten_AlleDeutsch.txt")),
            1);
  EXPECT_EQ(Namen(u.bahn), (std::vector<std::string>{"a.b", "Curve-01.b", "Lift", "Station1", "Station4"}));
  EXPECT_EQ(Schluesselspalten(u.schienen, 1), Null);
  EXPECT_EQ(Schluesselspalten(u.schienen, 2), (Spalten{0, 0, 0, 0, -1, 0, -2147483647 - 1, 0, 1}));
  EXPECT_EQ(Schluesselspalten(u.schienen, 3), (Spalten{4, 8, 1, 0, 0, 0, 0, 3, 0}));
  EXPECT_EQ(Schluesselspalten(u.schienen, 4), (Spalten{-2, 3, 4, -5, 7, 2, 1, 6, 1}));
  EXPECT_EQ(Schluesselspalten(u.schienen, 5), (Spalten{0, 0, 0, 44, 0, 0, 0, 0, 0}));
}

// A section name that stands twice, also in other case, stops the read with 930 quoting the second one; the
// names stay as found.
TEST(SchienenLeser, DoppelteAbschnittsnamen) {
  for (std::int32_t englisch : {0, 1}) {
    Umgebung u;
    u.optionen().SpracheEnglisch = englisch;
    EXPECT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt",
                                Datei({"TrackSectionName Curve", "TrackSectionName Lift", "TrackSectionName cURVE"})),
              0);
    EXPECT_EQ(u.ui.Nachrichten(),
              std::vector<std::string>{englisch == 1 ? "Error 930! The TrackSectionName 'cURVE' occurs more than "
                                                       "once. Every TrackSectionName must be unique."
                                                     : "Fehler 930! Der TrackSectionName 'cURVE' kommt mehrfach vor. "
                                                       "Jeder TrackSectionName darf nur einmal vorkommen."});
  }
}

// Among many names the first one that repeats an earlier one is named, however far apart the two stand.
TEST(SchienenLeser, DoppelterNameUnterVielen) {
  std::vector<std::string> zeilen;
  for (int i = 1; i <= 3000; ++i) zeilen.push_back("TrackSectionName Sec" + std::to_string(i));
  zeilen.push_back("TrackSectionName sEC2999");  // the first repeat, of the last-but-one name
  zeilen.push_back("TrackSectionName sec7");     // a later repeat is not the one named
  Umgebung u;
  EXPECT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt", Datei(zeilen)), 0);
  ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
  EXPECT_NE(u.ui.Nachrichten()[0].find("'sEC2999'"), std::string::npos) << u.ui.Nachrichten()[0];
}

// The TrackSound becomes a reference below the game's sound folder: only the section-name characters, no "..".
TEST(SchienenLeser, TrackSoundNachDerNamensregel) {
  EXPECT_TRUE(track::TrackSoundZulaessig("Steel"));
  EXPECT_TRUE(track::TrackSoundZulaessig("Wood-2.a"));
  for (const char* sound : {"..\\..\\Evil", "..", "a..b", "a/b", "a\\b", "Stahl_1", "x\xE4"})
    EXPECT_FALSE(track::TrackSoundZulaessig(sound)) << sound;
  for (std::int32_t englisch : {0, 1}) {
    Umgebung u;
    u.optionen().SpracheEnglisch = englisch;
    EXPECT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Abcd.txt",
                                Datei({"TrackSound ..\\..\\Evil", "TrackSectionName A1"})),
              0);
    EXPECT_EQ(u.ui.Nachrichten(),
              std::vector<std::string>{englisch == 1
                                           ? "Error 940! TrackSound '..\\..\\Evil' includes special characters or "
                                             "'..'. Only A-Z, a-z, 0-9, Minus, Dot are allowed."
                                           : "Fehler 940! TrackSound '..\\..\\Evil' enthält Sonderzeichen oder '..'. "
                                             "Nur A-Z, a-z, 0-9, Minus, Punkt sind erlaubt."});
  }
}

// The main window's read button: a read enables the track's write and build buttons and disables the read,
// install/uninstall, tools, options and assistant buttons; a failed read enables only the restart button.
TEST(SchienenLeser, LeseknopfDesHauptfensters) {
  Umgebung u;
  u.Verdrahten();
  u.form->ErststartBeenden();
  u.Ablegen("QBV_SchienenDaten_abc.txt", Datei({"// nichts"}));
  u.ui.ErwarteDatei((u.temp.pfad() / "QBV_SchienenDaten_abc.txt").string());
  u.form->QBVSchienenDatenLesenButtonClick();
  EXPECT_TRUE(u.form->NeustartButton.Enabled);
  EXPECT_TRUE(u.form->QBVSchienenDatenLesenButton.Enabled);
  EXPECT_FALSE(u.form->QBVSchienenDatenSchreibenButton.Enabled);
  EXPECT_FALSE(u.form->SchienenOVLsErstellenButton.Enabled);

  u.Ablegen("QBV_SchienenDaten_Abcd.txt", Datei({"TrackSectionName A1"}));
  u.ui.ErwarteDatei((u.temp.pfad() / "QBV_SchienenDaten_Abcd.txt").string());
  u.form->QBVSchienenDatenLesenButtonClick();
  EXPECT_EQ(Namen(u.bahn), std::vector<std::string>{"A1"});
  EXPECT_TRUE(u.form->NeustartButton.Enabled);
  EXPECT_TRUE(u.form->QBVSchienenDatenSchreibenButton.Enabled);
  EXPECT_TRUE(u.form->SchienenOVLsErstellenButton.Enabled);
  EXPECT_FALSE(u.form->SchienenOVLsInstallierenButton.Enabled);
  for (const plattform::Button* knopf :
       {&u.form->QBVBahnDatenLesenButton, &u.form->QBVSchienenDatenLesenButton, &u.form->QBVWagenDatenLesenButton,
        &u.form->CFRDatenLesenButton, &u.form->InstallDeinstallButton, &u.form->ToolsButton, &u.form->OptionenButton,
        &u.form->GUIfuerQBVBahnDatenButton}) {
    EXPECT_FALSE(knopf->Enabled);
  }
}

}  // namespace
