// The car writer: golden files, round trips, line forms, file name, question and failures, the main window.
#include <gtest/gtest.h>

#include "support/AlsBenutzer.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "WagenTesthilfe.h"
#include "cars/WagenDatei.h"
#include "cars/WagenSchluessel.h"
#include "shell/Datendatei.h"

namespace {

using cars::WagenDaten;
using wagentest::Umgebung;
using wagentest::Zeilen;
namespace fs = std::filesystem;

constexpr const char* FrageDeutsch =
    "Beim Überschreiben der WagenDaten.txt-Datei werden fehlerhafte Schlüsselwörter und falsche Angaben entfernt. "
    "Fortsetzen?";
constexpr const char* FrageEnglisch = "Wrong keywords and values will be removed when overwriting the file. Continue?";

bool HatZeile(const std::string& text, const std::string& zeile) {
  const auto z = Zeilen(text);
  return std::find(z.begin(), z.end(), zeile) != z.end();
}

// The header-only file read and written again gives the hand-built files of the default record.
TEST(WagenSchreiber, StandardwerteGebenDieGoldenenDateien) {
  for (std::int32_t englisch : {0, 1}) {
    const char* golden = englisch == 0 ? "Standard_Deutsch.txt" : "Standard_Englisch.txt";
    SCOPED_TRACE(golden);
    Umgebung u;
    u.Ablegen("QBV_WagenDaten_NurKopf.txt", wagentest::Kopf());
    ASSERT_EQ(u.Lesen("QBV_WagenDaten_NurKopf.txt"), 1);
    u.optionen().SpracheEnglisch = englisch;
    u.optionen().Ueberschreiben = 1;
    ASSERT_EQ(u.Schreiben(), 1);
    EXPECT_TRUE(u.ui.Nachrichten().empty());
    const std::string geschrieben = u.Inhalt("QBV_WagenDaten_NurKopf.txt");
    EXPECT_EQ(geschrieben, wagentest::Fixture(golden));
    EXPECT_EQ(Zeilen(geschrieben).size(), englisch == 0 ? 239u : 233u);
    EXPECT_TRUE(geschrieben.ends_with(englisch == 0 ? "AnimNrFeatureIdle               -1\r\n\r\n"
                                                    : "AnimNoFeatureIdle               -1\r\n\r\n"));
  }
}

// The written header is 399 bytes, the German one in both languages, and its two sums are among those the
// structure check accepts.
TEST(WagenSchreiber, KopfBestehtDieStrukturpruefung) {
  for (std::int32_t englisch : {0, 1}) {
    const std::string text = cars::WagenDatenText(wagentest::Standardwerte("QBV_X"), englisch);
    ASSERT_EQ(text.substr(0, 399), wagentest::Kopf());
    const shell::DatenZeichen zeichen = shell::DatenZeichenAufbauen(text);
    const shell::Datendatei& art = shell::DatendateiVon(shell::Datendateiart::Wagen);
    const auto enthalten = [](std::span<const std::int32_t> liste, std::int32_t wert) {
      return std::find(liste.begin(), liste.end(), wert) != liste.end();
    };
    EXPECT_TRUE(enthalten(art.KopfsummenAlleBytes, shell::KopfsummeAlleBytes(zeichen)));
    EXPECT_TRUE(enthalten(art.KopfsummenJedes5Byte, shell::KopfsummeJedes5Byte(zeichen)));
  }
}

// read -> write -> read -> write: both reads give the same record and the two written files the same bytes.
TEST(WagenSchreiber, RundreiseIstAbDemErstenSchreibenStabil) {
  for (const char* quelle : {"QBV_WagenDaten_AlleDeutsch.txt", "QBV_WagenDaten_AllEnglish.txt"}) {
    for (std::int32_t englisch : {0, 1}) {
      SCOPED_TRACE(std::string(quelle) + " englisch " + std::to_string(englisch));
      Umgebung u;
      u.optionen().SpracheEnglisch = englisch;
      u.optionen().Ueberschreiben = 1;
      u.Ablegen(quelle, wagentest::Fixture(quelle));
      ASSERT_EQ(u.Lesen(quelle), 1);
      const WagenDaten erste = u.wagen;
      ASSERT_EQ(u.Schreiben(), 1);
      const std::string geschrieben1 = u.Inhalt(quelle);
      EXPECT_NE(geschrieben1, wagentest::Fixture(quelle));

      u.wagen = WagenDaten{};
      ASSERT_EQ(u.Lesen(quelle), 1);
      EXPECT_EQ(u.wagen, erste);
      ASSERT_EQ(u.Schreiben(), 1);
      EXPECT_EQ(u.Inhalt(quelle), geschrieben1);
      EXPECT_TRUE(u.ui.Nachrichten().empty());
    }
  }
}

// Lines of the rich German fixture as written: text with blanks, old key names gone, moved part B, the rules'
// results, a seat list over two lines, the smallest integer.
TEST(WagenSchreiber, ZeilenDerReichenDatei) {
  Umgebung u;
  u.Ablegen("QBV_WagenDaten_AlleDeutsch.txt", wagentest::Fixture("QBV_WagenDaten_AlleDeutsch.txt"));
  ASSERT_EQ(u.Lesen("QBV_WagenDaten_AlleDeutsch.txt"), 1);
  const std::string de = cars::WagenDatenText(u.wagen, 0);
  for (const char* zeile : {
           "ZugName                                 Big Dipper Train   ",
           "WagenanzahlproZugPreset                 0",
           "KameraLookahead                         7.123",
           "KameraLATiltfactor                      -0.250",
           "UeberholenFlag                          1",
           "PrioritaetStationstyp                   Station",
           "FrontCar_PeepSitzposition               1, 2, 3, 4",
           "FrontCar_TraegheitTeilA                 250.500",
           "FrontCar_BewegungsachsenSchwung         0.050",
           "SecondCar_ModellnameTeilA               Door",
           "SecondCar_ModellnameTeilB               ",
           "SecondCar_TraegheitTeilA                300.000",
           "SecondCar_ModellnameWheelSetRL          OldRL",
           "SecondCar_BogieTypR                     1",
           "MiddleCar_PeepSitzposition              5, -6",
           "PenultimateCar_TraegheitTeilA           0.000",
           "PenultimateCar_TraegheitTeilB           500.000",
           "PenultimateCar_AnimNrRestraintClosedIdle 12",
           "PenultimateCar_AnimNrRestraintOpenedIdle 13",
           "PenultimateCar_BewegungsachsenStabilitaet 2.500",
           "RearCar_BewegungsachsenAnschlag         -12.500",
           "LinkCar_AnimNrFeatureStop               -2147483648",
       }) {
    EXPECT_TRUE(HatZeile(de, zeile)) << zeile;
  }
  for (const char* alt : {"TraegheitFestteil", "WheelSetBL", "AxleB", "BogieTypeB", "Bewegungsachsentyp"}) {
    EXPECT_EQ(de.find(alt), std::string::npos) << alt;
  }
  const std::string en = cars::WagenDatenText(u.wagen, 1);
  EXPECT_TRUE(HatZeile(en, "TrainName                               Big Dipper Train   "));
  EXPECT_TRUE(HatZeile(en, "PenultimateCar_AnimNoRestraintClosedIdle 12"));
  EXPECT_TRUE(HatZeile(en, "PenultimateCar_AnimNoRestraintOpenedIdle 13"));
  EXPECT_TRUE(HatZeile(en, "PenultimateCar_TurnaxisStability        2.500"));
  EXPECT_TRUE(HatZeile(en, "SecondCar_ModelNameWheelSetRL           OldRL"));
}

// Every keyword line pads to column 40, or has one blank after a key of 40 or more characters; exactly the
// documented keys are that long.
TEST(WagenSchreiber, SchluesselspalteUndLangeSchluessel) {
  const WagenDaten w = wagentest::Standardwerte("QBV_X");
  for (std::int32_t englisch : {0, 1}) {
    std::vector<std::string> lang;
    std::size_t schluesselzeilen = 0;
    for (const std::string& zeile : Zeilen(cars::WagenDatenText(w, englisch))) {
      if (zeile.empty() || zeile.starts_with("//")) continue;
      ++schluesselzeilen;
      const std::size_t ende = zeile.find(' ');
      ASSERT_NE(ende, std::string::npos) << zeile;
      if (ende >= 40) {
        lang.push_back(zeile.substr(0, ende));
        EXPECT_NE(zeile[ende + 1], ' ') << zeile;
      } else {
        EXPECT_EQ(zeile.find_first_not_of(' ', ende), zeile.size() == 40 ? std::string::npos : 40u) << zeile;
        EXPECT_GE(zeile.size(), 40u) << zeile;
      }
    }
    EXPECT_EQ(schluesselzeilen, 194u);
    if (englisch == 0) {
      EXPECT_EQ(lang, (std::vector<std::string>{"PenultimateCar_BewegungsachsenStabilitaet",
                                                "PenultimateCar_AnimNrRestraintClosedIdle",
                                                "PenultimateCar_AnimNrRestraintOpenedIdle"}));
    } else {
      EXPECT_EQ(lang, (std::vector<std::string>{"PenultimateCar_AnimNoRestraintClosedIdle",
                                                "PenultimateCar_AnimNoRestraintOpenedIdle"}));
    }
  }
}

// Between the last key of one block and the first of the next: empty, separator, empty, and in German the
// block's own empty line.
TEST(WagenSchreiber, BlockuebergaengeUndEnde) {
  WagenDaten w = wagentest::Standardwerte("QBV_X");
  w.ModellnameTeilA[cars::RearCar] = "RearModel";
  const std::string en = cars::WagenDatenText(w, 1);
  EXPECT_NE(en.find("PenultimateCar_AnimNoFeatureIdle        -1\r\n\r\n// -------------------------------------\r\n\r\n"
                    "RearCar_ModelNamePartA                  RearModel\r\n"
                    "RearCar_ModelNamePartB                  \r\n"),
            std::string::npos);
  const std::string de = cars::WagenDatenText(w, 0);
  EXPECT_NE(de.find("PenultimateCar_AnimNrFeatureIdle        -1\r\n\r\n// -------------------------------------\r\n\r\n\r\n"
                    "RearCar_ModellnameTeilA                 RearModel\r\n"),
            std::string::npos);
  EXPECT_TRUE(de.ends_with("LinkCar_AnimNrFeatureIdle               -1\r\n\r\n"));
  EXPECT_TRUE(en.ends_with("LinkCar_AnimNoFeatureIdle               -1\r\n\r\n"));
}

TEST(WagenSchreiber, Sitzlisten) {
  WagenDaten w = wagentest::Standardwerte("QBV_X");
  wagentest::Sitze(w, cars::SecondCar, {11, 12, 13});
  wagentest::Sitze(w, cars::MiddleCar, {-4});
  w.PeepSitzpositionAnzahl[cars::LinkCar] = 100;
  std::string hundert;
  for (int i = 1; i <= 100; ++i) {
    w.PeepSitzposition[cars::LinkCar][static_cast<std::size_t>(i)] = i;
    hundert += (i > 1 ? ", " : "") + std::to_string(i);
  }
  const std::string en = cars::WagenDatenText(w, 1);
  EXPECT_TRUE(HatZeile(en, "SecondCar_PeepSeatingPosition           11, 12, 13"));
  EXPECT_TRUE(HatZeile(en, "MiddleCar_PeepSeatingPosition           -4"));
  EXPECT_TRUE(HatZeile(en, "LinkCar_PeepSeatingPosition             " + hundert));
  // A count no read leaves: never more than the list's 100 places, nothing for none.
  w.PeepSitzpositionAnzahl[cars::LinkCar] = 1000;
  EXPECT_TRUE(HatZeile(cars::WagenDatenText(w, 0), "LinkCar_PeepSitzposition                " + hundert));
  w.PeepSitzpositionAnzahl[cars::LinkCar] = -5;
  EXPECT_TRUE(HatZeile(cars::WagenDatenText(w, 0), "LinkCar_PeepSitzposition                "));
}

TEST(WagenSchreiber, Dateiname) {
  EXPECT_EQ(cars::WagenDatenDateiname("QBV_UnbenannterWagen"), "QBV_WagenDaten_UnbenannterWagen.txt");
  EXPECT_EQ(cars::WagenDatenDateiname("QBV_Cars2"), "QBV_WagenDaten_Cars2.txt");

  // The empty name part gives a file beside the one read; the file read stays as it was.
  Umgebung u;
  u.Ablegen("QBV_WagenDaten_.txt", wagentest::Kopf());
  ASSERT_EQ(u.Lesen("QBV_WagenDaten_.txt"), 1);
  ASSERT_EQ(u.Schreiben(), 1);
  EXPECT_EQ(u.Inhalt("QBV_WagenDaten_.txt"), wagentest::Kopf());
  EXPECT_EQ(u.Inhalt("QBV_WagenDaten_UnbenannterWagen.txt"), wagentest::Fixture("Standard_Deutsch.txt"));
  EXPECT_TRUE(u.ui.Protokoll().size() == 1);  // the open dialog; no question for a new file
}

TEST(WagenSchreiber, UeberschreibfrageNachSprache) {
  struct Fall {
    std::int32_t englisch;
    bool ja;
  };
  for (const Fall& fall : {Fall{0, true}, Fall{0, false}, Fall{1, true}, Fall{1, false}}) {
    SCOPED_TRACE(std::to_string(fall.englisch) + (fall.ja ? " ja" : " nein"));
    Umgebung u;
    u.Ablegen("QBV_WagenDaten_Q.txt", wagentest::Kopf());
    ASSERT_EQ(u.Lesen("QBV_WagenDaten_Q.txt"), 1);
    u.optionen().SpracheEnglisch = fall.englisch;
    u.ui.ErwarteJaNein(fall.ja);
    EXPECT_EQ(u.Schreiben(), fall.ja ? 1 : 0);
    const auto& frage = u.ui.Protokoll().back();
    EXPECT_EQ(frage.aufruf, testhilfe::ScriptedUi::Aufruf::JaNein);
    EXPECT_EQ(frage.text, fall.englisch == 0 ? FrageDeutsch : FrageEnglisch);
    EXPECT_EQ(frage.titel, fall.englisch == 0 ? "Warnung" : "Warning");
    EXPECT_EQ(u.Inhalt("QBV_WagenDaten_Q.txt"),
              fall.ja ? wagentest::Fixture(fall.englisch == 0 ? "Standard_Deutsch.txt" : "Standard_Englisch.txt")
                      : wagentest::Kopf());
  }
  // With Ueberschreiben no question is asked (the scripted Ui would fail the test on one).
  Umgebung u;
  u.Ablegen("QBV_WagenDaten_Q.txt", wagentest::Kopf());
  ASSERT_EQ(u.Lesen("QBV_WagenDaten_Q.txt"), 1);
  u.optionen().Ueberschreiben = 1;
  EXPECT_EQ(u.Schreiben(), 1);
}

const std::vector<std::string> Fehler164 = {"Fehler 164! QBV_WagenDaten Datei konnte nicht geschrieben werden."};

using testhilfe::AlsGewoehnlicherBenutzer;

// A read-only data folder: message 164 in the chosen language, result 0, the user's file as it was.
TEST(WagenSchreiber, SchreibgeschuetzterOrdnerBehaeltDieAlteDatei) {
  for (std::int32_t englisch : {0, 1}) {
    Umgebung u;
    const fs::path ordner = u.temp.pfad() / "daten";
    fs::create_directory(ordner);
    u.Ablegen("daten/QBV_WagenDaten_Alt.txt", wagentest::Kopf());
    u.ui.ErwarteDatei((ordner / "QBV_WagenDaten_Alt.txt").string());
    ASSERT_EQ(cars::QBVWagenDatenLesenAuslagerung(*u.form, u.wagen, u.gemeinsam), 1);
    u.optionen().SpracheEnglisch = englisch;
    u.optionen().Ueberschreiben = 1;
    fs::permissions(u.temp.pfad(), fs::perms::all);
    fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string meldung =
        englisch == 0 ? Fehler164[0] : std::string("Error 164! QBV_WagenDaten file cannot be written.");
    const bool wieErwartet = AlsGewoehnlicherBenutzer([&] {
      const std::int32_t ergebnis = u.Schreiben();
      const bool gut = ergebnis == 0 && u.ui.Nachrichten() == std::vector<std::string>{meldung} &&
                       std::distance(fs::directory_iterator(ordner), fs::directory_iterator()) == 1;
      if (!gut) std::fprintf(stderr, "result %d, %zu message(s)\n", ergebnis, u.ui.Nachrichten().size());
      return gut;
    });
    EXPECT_TRUE(wieErwartet);
    EXPECT_EQ(u.Inhalt("daten/QBV_WagenDaten_Alt.txt"), wagentest::Kopf());
  }
}

// Files may grow to `grenze` bytes only while this lives, so a longer write fails part-way (also for root).
class Dateigrenze {
 public:
  explicit Dateigrenze(rlim_t grenze) {
    vorherSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &vorher_);
    rlimit neu = vorher_;
    neu.rlim_cur = grenze;
    ::setrlimit(RLIMIT_FSIZE, &neu);
  }
  ~Dateigrenze() {
    ::setrlimit(RLIMIT_FSIZE, &vorher_);
    std::signal(SIGXFSZ, vorherSignal_);
  }
  Dateigrenze(const Dateigrenze&) = delete;
  Dateigrenze& operator=(const Dateigrenze&) = delete;

 private:
  rlimit vorher_{};
  void (*vorherSignal_)(int) = nullptr;
};

// A write that stops part-way, a missing folder, a folder in the place of the file: 164, result 0, nothing of
// the old file lost and no half file beside it.
TEST(WagenSchreiber, SchreibfehlerMelden164) {
  {
    Umgebung u;
    u.optionen().WagenDatenOrdner = u.temp.text() + "/";
    u.optionen().Ueberschreiben = 1;
    u.wagen = wagentest::Standardwerte("QBV_Alt");
    u.Ablegen("QBV_WagenDaten_Alt.txt", "alter Inhalt");
    std::int32_t ergebnis = -1;
    {
      const Dateigrenze grenze(1000);  // the header and part of the body
      ergebnis = u.Schreiben();
    }
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(u.ui.Nachrichten(), Fehler164);
    EXPECT_EQ(u.Inhalt("QBV_WagenDaten_Alt.txt"), "alter Inhalt");
    EXPECT_EQ(std::distance(fs::directory_iterator(u.temp.pfad()), fs::directory_iterator()), 1);
  }
  {
    Umgebung u;
    u.optionen().WagenDatenOrdner = u.temp.text() + "/fehlt/";
    u.wagen = wagentest::Standardwerte("QBV_X");
    EXPECT_EQ(u.Schreiben(), 0);
    EXPECT_EQ(u.ui.Nachrichten(), Fehler164);
  }
  {
    Umgebung u;
    u.optionen().WagenDatenOrdner = u.temp.text() + "/";
    u.wagen = wagentest::Standardwerte("QBV_Alt");
    fs::create_directory(u.temp.pfad() / "QBV_WagenDaten_Alt.txt");
    EXPECT_EQ(u.Schreiben(), 0);
    EXPECT_EQ(u.ui.Nachrichten(), Fehler164);
    EXPECT_TRUE(fs::is_directory(u.temp.pfad() / "QBV_WagenDaten_Alt.txt"));
  }
}

// A write-protected file (which a root user could still replace) is left alone too.
TEST(WagenSchreiber, SchreibgeschuetzteDateiBleibt) {
  Umgebung u;
  u.optionen().Ueberschreiben = 1;
  u.Ablegen("QBV_WagenDaten_R.txt", wagentest::Kopf());
  ASSERT_EQ(u.Lesen("QBV_WagenDaten_R.txt"), 1);
  fs::permissions(u.temp.pfad() / "QBV_WagenDaten_R.txt", fs::perms::owner_write | fs::perms::group_write |
                                                              fs::perms::others_write,
                  fs::perm_options::remove);
  EXPECT_EQ(u.Schreiben(), 0);
  EXPECT_EQ(u.ui.Nachrichten(),
            Fehler164);
  EXPECT_EQ(u.Inhalt("QBV_WagenDaten_R.txt"), wagentest::Kopf());
}

// A name part the reader would refuse is not written (and never names a path outside the data folder).
TEST(WagenSchreiber, UnzulaessigerNameWirdNichtGeschrieben) {
  for (const char* name : {"QBV_../x", "QBV_My-Cars", "QBV_a\\b"}) {
    Umgebung u;
    u.optionen().WagenDatenOrdner = u.temp.text() + "/";
    u.wagen = wagentest::Standardwerte(name);
    EXPECT_EQ(u.Schreiben(), 0) << name;
    ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
    EXPECT_EQ(u.ui.Nachrichten()[0], "Fehler 935! Name '" + std::string(name + 4) +
                                         "' enthält Sonderzeichen. Nur A-Z, a-z, 0-9 sind erlaubt.");
    EXPECT_TRUE(fs::is_empty(u.temp.pfad()));
  }
}

// Every written key is one the reader looks up, and no key the reader knows begins another key of the slot
// or of the train, so no line is ever taken for the wrong key.
TEST(WagenSchreiber, SchluesselSindEindeutig) {
  std::vector<std::string> alle;
  for (const cars::ZugSchluessel& s : cars::ZugSchluesselTabelle) {
    if (s.deutsch == nullptr) continue;
    alle.push_back(s.deutsch);
    alle.push_back(s.englisch);
  }
  for (int slot = 1; slot <= 6; ++slot) {
    for (const cars::WagenSchluessel& s : cars::WagenSchluesselTabelle) {
      for (const char* suffix : s.suche) {
        if (suffix != nullptr) alle.push_back(std::string(cars::WagenSlotNamen[slot]) + "_" + suffix);
      }
    }
  }
  for (const std::string& a : alle) {
    for (const std::string& b : alle) {
      if (&a != &b) {
        EXPECT_FALSE(b.starts_with(a)) << a << " / " << b;
      }
    }
  }
}

// The main window: a successful read enables write and build, a successful write disables write; a declined
// write leaves the button on.
TEST(WagenSchreiber, HauptfensterKnoepfe) {
  Umgebung u;
  shell::TForm1& f = *u.form;
  f.Wagen.Lesen = [&u] { return cars::QBVWagenDatenLesenAuslagerung(*u.form, u.wagen, u.gemeinsam); };
  f.Wagen.Schreiben = [&u] { return cars::QBVWagenDatenSchreibenAuslagerung(*u.form, u.wagen); };
  u.Ablegen("QBV_WagenDaten_K.txt", wagentest::Kopf());
  u.ui.ErwarteDatei((u.temp.pfad() / "QBV_WagenDaten_K.txt").string());
  f.QBVWagenDatenLesenButton.Click();
  EXPECT_TRUE(f.QBVWagenDatenSchreibenButton.Enabled);
  EXPECT_TRUE(f.WagenOVLsErstellenButton.Enabled);
  EXPECT_FALSE(f.QBVWagenDatenLesenButton.Enabled);
  EXPECT_FALSE(f.WagenOVLsInstallierenButton.Enabled);
  EXPECT_TRUE(f.NeustartButton.Enabled);

  u.ui.ErwarteJaNein(false);
  f.QBVWagenDatenSchreibenButton.Click();
  EXPECT_TRUE(f.QBVWagenDatenSchreibenButton.Enabled);
  u.ui.ErwarteJaNein(true);
  f.QBVWagenDatenSchreibenButton.Click();
  EXPECT_FALSE(f.QBVWagenDatenSchreibenButton.Enabled);
  EXPECT_TRUE(f.WagenOVLsErstellenButton.Enabled);
  EXPECT_EQ(u.Inhalt("QBV_WagenDaten_K.txt"), wagentest::Fixture("Standard_Deutsch.txt"));

  // A read that stops leaves write and build off.
  Umgebung v;
  shell::TForm1& g = *v.form;
  g.Wagen.Lesen = [&v] { return cars::QBVWagenDatenLesenAuslagerung(*v.form, v.wagen, v.gemeinsam); };
  v.Ablegen("QBV_WagenDaten_M.txt", wagentest::Datei({"FrontCar_ModellnameTeilA A_B"}));
  v.ui.ErwarteDatei((v.temp.pfad() / "QBV_WagenDaten_M.txt").string());
  g.QBVWagenDatenLesenButton.Click();
  EXPECT_FALSE(g.QBVWagenDatenSchreibenButton.Enabled);
  EXPECT_FALSE(g.WagenOVLsErstellenButton.Enabled);
  EXPECT_TRUE(g.QBVWagenDatenLesenButton.Enabled);
  EXPECT_TRUE(g.NeustartButton.Enabled);
}

}  // namespace
