// The coaster writer: golden files, round trips, file name, question, line forms and failures.
#include <gtest/gtest.h>

#include "support/AlsBenutzer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "BahnTesthilfe.h"
#include "coaster/BahnDatei.h"
#include "coaster/BahnSchluessel.h"
#include "shell/Datendatei.h"

namespace {

using bahntest::Datei;
using bahntest::Umgebung;
using coaster::BahnDaten;
namespace fs = std::filesystem;

constexpr const char* FrageDeutsch =
    "Beim Überschreiben der BahnDaten.txt-Datei werden fehlerhafte Schlüsselwörter und falsche Angaben entfernt. "
    "Fortsetzen?";
constexpr const char* FrageEnglisch = "Wrong keywords and values will be removed when overwriting the file. Continue?";

// The header-only file read and written again gives the hand-built files of the default record.
TEST(BahnSchreiber, StandardwerteGebenDieGoldenenDateien) {
  struct Fall {
    std::int32_t englisch, addOns;
    const char* golden;
  };
  for (const Fall& fall : {Fall{0, 0, "Standard_Deutsch_AddOns0.txt"}, Fall{0, 1, "Standard_Deutsch_AddOns1.txt"},
                           Fall{1, 0, "Standard_Englisch_AddOns0.txt"}, Fall{1, 1, "Standard_Englisch_AddOns1.txt"}}) {
    SCOPED_TRACE(fall.golden);
    Umgebung u;
    u.Ablegen("QBV_BahnDaten_NurKopf.txt", bahntest::Kopf());
    ASSERT_EQ(u.Lesen("QBV_BahnDaten_NurKopf.txt"), 1);
    u.optionen().SpracheEnglisch = fall.englisch;
    u.optionen().AddOns = fall.addOns;
    u.optionen().Ueberschreiben = 1;
    ASSERT_EQ(u.Schreiben(), 1);
    EXPECT_TRUE(u.ui.Nachrichten().empty());
    EXPECT_EQ(u.Inhalt("QBV_BahnDaten_NurKopf.txt"), bahntest::Fixture(fall.golden));
  }
}

// The written header is 398 bytes, and its two sums are among those the structure check accepts.
TEST(BahnSchreiber, KopfBestehtDieStrukturpruefung) {
  const std::string text = coaster::BahnDatenText(bahntest::Standardwerte(1.0, "QBV_X"), 0, 0);
  ASSERT_EQ(text.substr(0, 398), bahntest::Kopf());
  const shell::DatenZeichen zeichen = shell::DatenZeichenAufbauen(text);
  const shell::Datendatei& art = shell::DatendateiVon(shell::Datendateiart::Bahn);
  const auto enthalten = [](std::span<const std::int32_t> liste, std::int32_t wert) {
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
  };
  EXPECT_TRUE(enthalten(art.KopfsummenAlleBytes, shell::KopfsummeAlleBytes(zeichen)));
  EXPECT_TRUE(enthalten(art.KopfsummenJedes5Byte, shell::KopfsummeJedes5Byte(zeichen)));
}

// Replaces the rich fixture's last line (its unit) by `einheit`.
std::string MitEinheit(const std::string& datei, const std::string& einheit) {
  const std::size_t letzte = datei.rfind("\r\n", datei.size() - 3);
  return datei.substr(0, letzte + 2) + einheit + "\r\n";
}

// read -> write -> read -> write: the two written files are the same bytes, and with AddOns both reads give
// the same record.
TEST(BahnSchreiber, RundreiseIstAbDemErstenSchreibenStabil) {
  struct Quelle {
    const char* datei;
    const char* schluessel;
  };
  for (const Quelle& quelle : {Quelle{"QBV_BahnDaten_AlleDeutsch.txt", "DistanzGeschwEinheit "},
                               Quelle{"QBV_BahnDaten_AllEnglish.txt", "DistanceSpeedUnit "}}) {
    for (const char* einheit : {"SI", "km/h", "mph"}) {
      for (std::int32_t englisch : {0, 1}) {
        for (std::int32_t addOns : {0, 1}) {
          SCOPED_TRACE(std::string(quelle.datei) + " " + einheit + " englisch " + std::to_string(englisch) +
                       " AddOns " + std::to_string(addOns));
          Umgebung u;
          u.optionen().SpracheEnglisch = englisch;
          u.optionen().AddOns = addOns;
          u.optionen().Ueberschreiben = 1;
          u.Ablegen(quelle.datei, MitEinheit(bahntest::Fixture(quelle.datei), quelle.schluessel + std::string(einheit)));
          ASSERT_EQ(u.Lesen(quelle.datei), 1);
          const BahnDaten erste = u.bahn;
          ASSERT_EQ(u.Schreiben(), 1);
          const std::string geschrieben1 = u.Inhalt(quelle.datei);

          u.bahn = BahnDaten{};
          ASSERT_EQ(u.Lesen(quelle.datei), 1);
          if (addOns == 1) {
            EXPECT_EQ(u.bahn, erste);
          }
          ASSERT_EQ(u.Schreiben(), 1);
          EXPECT_EQ(u.Inhalt(quelle.datei), geschrieben1);
          EXPECT_TRUE(u.ui.Nachrichten().empty());
        }
      }
    }
  }
}

// The two languages differ in the keys only, so the files have the same length (the English metric unit line
// is two characters shorter), and every line of one language is read by the reader.
TEST(BahnSchreiber, DeutschUndEnglischGleichLang) {
  for (double faktor : {1.0, 0.277778, 0.44704}) {
    const BahnDaten b = bahntest::Standardwerte(faktor, "QBV_X");
    for (std::int32_t addOns : {0, 1}) {
      const std::size_t deutsch = coaster::BahnDatenText(b, 0, addOns).size();
      const std::size_t englisch = coaster::BahnDatenText(b, 1, addOns).size();
      EXPECT_EQ(deutsch, englisch + (faktor == 0.277778 ? 2 : 0)) << faktor;
    }
  }
}

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  for (std::size_t p; (p = text.find("\r\n", anfang)) != std::string::npos; anfang = p + 2) {
    zeilen.push_back(text.substr(anfang, p - anfang));
  }
  EXPECT_EQ(anfang, text.size()) << "text after the last CR LF";
  return zeilen;
}

bool HatZeile(const std::string& text, const std::string& zeile) {
  const auto z = Zeilen(text);
  return std::find(z.begin(), z.end(), zeile) != z.end();
}

TEST(BahnSchreiber, Zeilenformen) {
  BahnDaten b = bahntest::Standardwerte(0.277778, "QBV_X");
  b.WagentypAnzahl = 1;
  b.BahnFlags = 2 + 32 + 8;  // bits without a line of their own
  b.BetriebskostenBasis = -5;
  b.ZuganzahlPreset = -1;
  const std::string text = coaster::BahnDatenText(b, 0, 1);
  EXPECT_TRUE(HatZeile(text, "WagentypName                    JuniorLadybird"));
  EXPECT_TRUE(HatZeile(text, "SpezialTrackSectionNameAMitte   "));
  EXPECT_TRUE(HatZeile(text, "PeepPathSplineName              "));
  EXPECT_TRUE(HatZeile(text, "ZusatzTrackTyp                  "));
  EXPECT_TRUE(HatZeile(text, "InAusStationRollgeschw          28.799"));
  EXPECT_TRUE(HatZeile(text, "LiftkettengeschwMax             89.999"));
  EXPECT_TRUE(HatZeile(text, "DistanzGeschwEinheit            Metrisch [km/h]"));
  EXPECT_TRUE(HatZeile(text, "ZuganzahlPreset                 -1"));
  EXPECT_TRUE(HatZeile(text, "BetriebskostenBasis             -0.05"));
  for (const char* flag : {"KeineKinderFlag", "KeineFliessendWassertexturFlag", "AmpelRotGruenFlag", "VolllastFlag",
                           "FahrtzwischenTrackSplinesFlag"}) {
    EXPECT_TRUE(HatZeile(text, std::string(flag) + std::string(32 - std::string(flag).size(), ' ') + "0")) << flag;
  }
  const std::string englisch = coaster::BahnDatenText(b, 1, 1);
  EXPECT_TRUE(HatZeile(englisch, "DistanceSpeedUnit               Metric [km/h]"));
  EXPECT_TRUE(HatZeile(englisch, "TrackSectionName                Stationmiddle, Straight, Medcurve"));
  b.Einheitenfaktor = 0.44704;
  EXPECT_TRUE(HatZeile(coaster::BahnDatenText(b, 1, 0), "DistanceSpeedUnit               Imperial [mph]"));
  EXPECT_TRUE(HatZeile(coaster::BahnDatenText(b, 0, 0), "DistanzGeschwEinheit            Englisch [mph]"));
}

// Without one of the three unit factors there is no unit line: with AddOns 0 the file ends after the empty
// line that follows key line 91, with AddOns 1 two empty lines stand before the add-on block.
TEST(BahnSchreiber, OhneEinheitenzeile) {
  for (double faktor : {0.5, 0.2, 1.0501, 0.9599, 0.2099, 0.3001, 0.4099, 0.5001, -1.0, 0.0, 1e300}) {
    BahnDaten b = bahntest::Standardwerte(1.0, "QBV_X");
    b.Einheitenfaktor = faktor;
    const std::string ohne = coaster::BahnDatenText(b, 0, 0);
    EXPECT_TRUE(ohne.ends_with("SpezialWagentypBName            \r\n\r\n")) << faktor;
    const std::string mit = coaster::BahnDatenText(b, 0, 1);
    EXPECT_NE(mit.find("SpezialWagentypBName            \r\n\r\n\r\n// ---"), std::string::npos) << faktor;
  }
  // The edges of the three ranges of the factor times 100, truncated.
  for (double faktor : {0.9601, 1.0499, 0.2101, 0.2999, 0.4101, 0.4999}) {
    BahnDaten b = bahntest::Standardwerte(1.0, "QBV_X");
    b.Einheitenfaktor = faktor;
    EXPECT_NE(coaster::BahnDatenText(b, 0, 0).find("DistanzGeschwEinheit"), std::string::npos) << faktor;
  }
}

// Every key the writer emits is a key the reader looks up, and no key is the beginning of another (except
// TrackTyp of TrackType, which lead to the same field), so no line is taken for the wrong key.
TEST(BahnSchreiber, SchluesselSindEindeutig) {
  std::vector<std::string> alle;
  for (const coaster::Schluessel& s : coaster::BahnSchluesselTabelle) {
    if (s.deutsch == nullptr) continue;
    alle.push_back(s.deutsch);
    for (const char* e : s.englisch) {
      if (e != nullptr && std::string(e) != s.deutsch) alle.push_back(e);
    }
  }
  for (const coaster::Bewertungsstamm& stamm : coaster::BewertungsStaemme) {
    for (int spalte = 0; spalte < 3; ++spalte) {
      alle.push_back(std::string(coaster::BewertungPraefixDeutsch[spalte]) + stamm.deutsch);
      alle.push_back(std::string(coaster::BewertungPraefixEnglisch[spalte]) + stamm.englisch);
    }
  }
  for (const std::string& a : alle) {
    EXPECT_LE(a.size(), 31u) << a;
    for (const std::string& b : alle) {
      if (&a == &b || !b.starts_with(a)) continue;
      EXPECT_TRUE(a == "TrackTyp" && b == "TrackType") << a << " is the beginning of " << b;
    }
  }
}

TEST(BahnSchreiber, Dateiname) {
  EXPECT_EQ(coaster::BahnDatenDateiname("QBV_Unbenannt"), "QBV_BahnDaten_Unbenannt.txt");
  EXPECT_EQ(coaster::BahnDatenDateiname("    Wood2"), "QBV_BahnDaten_Wood2.txt");
  EXPECT_EQ(coaster::BahnDatenDateiname("QBV_"), "QBV_BahnDaten_.txt");
  EXPECT_EQ(coaster::BahnDatenDateiname("QBV"), "QBV_BahnDaten_.txt");

  Umgebung u;
  u.optionen().BahnDatenOrdner = u.temp.text() + "/";
  u.bahn = bahntest::Standardwerte(1.0, "    Wood2");
  ASSERT_EQ(u.Schreiben(), 1);
  EXPECT_EQ(u.Inhalt("QBV_BahnDaten_Wood2.txt"), bahntest::Fixture("Standard_Deutsch_AddOns0.txt"));

  // Without a data folder the file goes to the current folder (the temp folder here).
  u.optionen().BahnDatenOrdner.clear();
  u.bahn.BahnInternName = "QBV_Hier";
  ASSERT_EQ(u.Schreiben(), 1);
  EXPECT_EQ(u.Inhalt("QBV_BahnDaten_Hier.txt"), bahntest::Fixture("Standard_Deutsch_AddOns0.txt"));
}

// A name part the reader would refuse is refused before anything is written (935).
TEST(BahnSchreiber, UnzulaessigerNamensteilWirdAbgelehnt) {
  for (const char* name : {"QBV_My-Ride", "QBV_..\\..\\x", "QBV_a/b", "    My Ride"}) {
    SCOPED_TRACE(name);
    Umgebung u;
    u.optionen().BahnDatenOrdner = u.temp.text() + "/";
    u.optionen().SpracheEnglisch = 1;
    u.bahn = bahntest::Standardwerte(1.0, name);
    EXPECT_EQ(u.Schreiben(), 0);
    ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
    EXPECT_EQ(u.ui.Nachrichten()[0],
              "Error 935! Name '" + std::string(name).substr(4) + "' includes special characters. Only A-Z, a-z, 0-9 are allowed.");
    EXPECT_TRUE(fs::is_empty(u.temp.pfad()));
  }
}

TEST(BahnSchreiber, UeberschreibenFrage) {
  struct Fall {
    std::int32_t englisch, ueberschreiben;
    bool frage, ja;
  };
  for (const Fall& fall : {Fall{0, 0, true, false}, Fall{1, 0, true, false}, Fall{0, 0, true, true},
                           Fall{1, 0, true, true}, Fall{0, 1, false, false}}) {
    Umgebung u;
    u.optionen().BahnDatenOrdner = u.temp.text() + "/";
    u.optionen().SpracheEnglisch = fall.englisch;
    u.optionen().Ueberschreiben = fall.ueberschreiben;
    u.bahn = bahntest::Standardwerte(1.0, "QBV_Alt");
    u.Ablegen("QBV_BahnDaten_Alt.txt", "alter Inhalt");
    if (fall.frage) u.ui.ErwarteJaNein(fall.ja);
    const bool geschrieben = !fall.frage || fall.ja;
    EXPECT_EQ(u.Schreiben(), geschrieben ? 1 : 0);
    EXPECT_EQ(u.Inhalt("QBV_BahnDaten_Alt.txt"),
              geschrieben ? bahntest::Fixture(fall.englisch ? "Standard_Englisch_AddOns0.txt" : "Standard_Deutsch_AddOns0.txt")
                          : std::string("alter Inhalt"));
    if (fall.frage) {
      ASSERT_FALSE(u.ui.Protokoll().empty());
      const auto& frage = u.ui.Protokoll().front();
      EXPECT_EQ(frage.text, fall.englisch ? FrageEnglisch : FrageDeutsch);
      EXPECT_EQ(frage.titel, fall.englisch ? "Warning" : "Warnung");
    }
    EXPECT_TRUE(u.ui.Nachrichten().empty());
  }
  // No question when the file does not exist.
  Umgebung u;
  u.optionen().BahnDatenOrdner = u.temp.text() + "/";
  u.bahn = bahntest::Standardwerte(1.0, "QBV_Neu");
  EXPECT_EQ(u.Schreiben(), 1);
  EXPECT_TRUE(u.ui.Protokoll().empty());
}

const std::vector<std::string> Fehler102 = {"Fehler 102! QBV_BahnDaten Datei konnte nicht geschrieben werden."};

TEST(BahnSchreiber, FehlenderOrdnerMeldet102) {
  Umgebung u;
  u.optionen().BahnDatenOrdner = u.temp.text() + "/fehlt/";
  u.bahn = bahntest::Standardwerte(1.0, "QBV_X");
  EXPECT_EQ(u.Schreiben(), 0);
  EXPECT_EQ(u.ui.Nachrichten(), Fehler102);
  u.optionen().SpracheEnglisch = 1;
  EXPECT_EQ(u.Schreiben(), 0);
  EXPECT_EQ(u.ui.Nachrichten().back(), "Error 102! QBV_BahnDaten file cannot be written.");
}

TEST(BahnSchreiber, SchreibgeschuetzteDateiBleibtErhalten) {
  Umgebung u;
  u.optionen().BahnDatenOrdner = u.temp.text() + "/";
  u.bahn = bahntest::Standardwerte(1.0, "QBV_Alt");
  const fs::path alt = u.Ablegen("QBV_BahnDaten_Alt.txt", "alter Inhalt");
  fs::permissions(alt, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  u.ui.ErwarteJaNein(true);
  EXPECT_EQ(u.Schreiben(), 0);
  EXPECT_EQ(u.ui.Nachrichten(), Fehler102);
  EXPECT_EQ(u.Inhalt("QBV_BahnDaten_Alt.txt"), "alter Inhalt");
}

using testhilfe::AlsGewoehnlicherBenutzer;

TEST(BahnSchreiber, SchreibgeschuetzterOrdnerBehaeltDieAlteDatei) {
  Umgebung u;
  const fs::path ordner = u.temp.pfad() / "daten";
  fs::create_directory(ordner);
  u.optionen().BahnDatenOrdner = ordner.string() + "/";
  u.optionen().Ueberschreiben = 1;
  u.bahn = bahntest::Standardwerte(1.0, "QBV_Alt");
  u.Ablegen("daten/QBV_BahnDaten_Alt.txt", "alter Inhalt");
  fs::permissions(u.temp.pfad(), fs::perms::all);
  fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const bool wieErwartet = AlsGewoehnlicherBenutzer([&u, &ordner] {
    const std::int32_t ergebnis = u.Schreiben();
    const bool gut = ergebnis == 0 && u.ui.Nachrichten() == Fehler102 &&
                     u.Inhalt("daten/QBV_BahnDaten_Alt.txt") == "alter Inhalt" &&
                     std::distance(fs::directory_iterator(ordner), fs::directory_iterator()) == 1;
    if (!gut) {
      std::fprintf(stderr, "result %d, %zu message(s)\n", ergebnis, u.ui.Nachrichten().size());
    }
    return gut;
  });
  EXPECT_TRUE(wieErwartet);
  EXPECT_EQ(u.Inhalt("daten/QBV_BahnDaten_Alt.txt"), "alter Inhalt");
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

// A file that cannot be written to its end: message, result 0, the old file as it was and no half-written
// file or leftover beside it.
TEST(BahnSchreiber, AbgebrochenesSchreibenMeldet102UndBehaeltDieAlteDatei) {
  Umgebung u;
  u.optionen().BahnDatenOrdner = u.temp.text() + "/";
  u.optionen().Ueberschreiben = 1;
  u.bahn = bahntest::Standardwerte(1.0, "QBV_Alt");
  u.Ablegen("QBV_BahnDaten_Alt.txt", "alter Inhalt");
  std::int32_t ergebnis = -1;
  {
    const Dateigrenze grenze(1000);  // the header and part of the body
    ergebnis = u.Schreiben();
  }
  EXPECT_EQ(ergebnis, 0);
  EXPECT_EQ(u.ui.Nachrichten(), Fehler102);
  EXPECT_EQ(u.Inhalt("QBV_BahnDaten_Alt.txt"), "alter Inhalt");
  EXPECT_EQ(std::distance(fs::directory_iterator(u.temp.pfad()), fs::directory_iterator()), 1);
}

// A folder in the place of the file: nothing can be written, and nothing claims success.
TEST(BahnSchreiber, OrdnerAnStelleDerDateiMeldet102) {
  Umgebung u;
  u.optionen().BahnDatenOrdner = u.temp.text() + "/";
  u.bahn = bahntest::Standardwerte(1.0, "QBV_Alt");
  fs::create_directory(u.temp.pfad() / "QBV_BahnDaten_Alt.txt");
  EXPECT_EQ(u.Schreiben(), 0);
  EXPECT_EQ(u.ui.Nachrichten(), Fehler102);
  EXPECT_TRUE(fs::is_directory(u.temp.pfad() / "QBV_BahnDaten_Alt.txt"));
}

// The writer leaves the record as it was, so it can be written again in the other language.
TEST(BahnSchreiber, SchreibenAendertDenDatensatzNicht) {
  Umgebung u;
  u.Ablegen("QBV_BahnDaten_AlleDeutsch.txt", bahntest::Fixture("QBV_BahnDaten_AlleDeutsch.txt"));
  ASSERT_EQ(u.Lesen("QBV_BahnDaten_AlleDeutsch.txt"), 1);
  const BahnDaten vorher = u.bahn;
  u.optionen().Ueberschreiben = 1;
  ASSERT_EQ(u.Schreiben(), 1);
  EXPECT_EQ(u.bahn, vorher);
}

// The main window's buttons with the coaster operations in their slots: a read enables the write button, a
// write disables it again and leaves the file.
TEST(BahnSchreiber, KnoepfeDesHauptfensters) {
  Umgebung u;
  u.form->Bahn.Lesen = [&u] { return coaster::QBVBahnDatenLesenAuslagerung(*u.form, u.bahn); };
  u.form->Bahn.Schreiben = [&u] { return coaster::QBVBahnDatenSchreibenAuslagerung(*u.form, u.bahn); };
  u.form->ErststartBeenden();
  u.Ablegen("QBV_BahnDaten_AllEnglish.txt", bahntest::Fixture("QBV_BahnDaten_AllEnglish.txt"));
  u.ui.ErwarteDatei((u.temp.pfad() / "QBV_BahnDaten_AllEnglish.txt").string());
  u.form->QBVBahnDatenLesenButtonClick();
  EXPECT_EQ(u.bahn.BahnName, "Big Ride");
  ASSERT_TRUE(u.form->QBVBahnDatenSchreibenButton.Enabled);
  u.ui.ErwarteJaNein(true);
  u.form->QBVBahnDatenSchreibenButtonClick();
  EXPECT_FALSE(u.form->QBVBahnDatenSchreibenButton.Enabled);
  const std::string geschrieben = u.Inhalt("QBV_BahnDaten_AllEnglish.txt");
  EXPECT_TRUE(HatZeile(geschrieben, "BahnName                        Big Ride"));
  EXPECT_TRUE(u.ui.Nachrichten().empty());
}

// The write button stays enabled when nothing was written: after the answer No, and after a failed write.
TEST(BahnSchreiber, SchreibknopfBleibtOhneGeschriebeneDatei) {
  Umgebung u;
  u.form->Bahn.Lesen = [&u] { return coaster::QBVBahnDatenLesenAuslagerung(*u.form, u.bahn); };
  u.form->Bahn.Schreiben = [&u] { return coaster::QBVBahnDatenSchreibenAuslagerung(*u.form, u.bahn); };
  u.form->ErststartBeenden();
  u.Ablegen("QBV_BahnDaten_NurKopf.txt", bahntest::Kopf());
  u.ui.ErwarteDatei((u.temp.pfad() / "QBV_BahnDaten_NurKopf.txt").string());
  u.form->QBVBahnDatenLesenButtonClick();
  ASSERT_TRUE(u.form->QBVBahnDatenSchreibenButton.Enabled);

  u.ui.ErwarteJaNein(false);
  u.form->QBVBahnDatenSchreibenButtonClick();
  EXPECT_TRUE(u.form->QBVBahnDatenSchreibenButton.Enabled);
  EXPECT_EQ(u.Inhalt("QBV_BahnDaten_NurKopf.txt"), bahntest::Kopf());

  u.optionen().BahnDatenOrdner = u.temp.text() + "/fehlt/";
  u.form->QBVBahnDatenSchreibenButtonClick();
  EXPECT_TRUE(u.form->QBVBahnDatenSchreibenButton.Enabled);
  EXPECT_EQ(u.ui.Nachrichten(), Fehler102);
}

}  // namespace
