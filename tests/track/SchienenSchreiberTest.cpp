// The track writer: golden files, round trips, line forms, file name, question and failures.
#include <gtest/gtest.h>

#include "support/AlsBenutzer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "SchienenTesthilfe.h"
#include "shell/Datendatei.h"
#include "track/SchienenDatei.h"
#include "track/SchienenSchluessel.h"

namespace {

using schienentest::Datei;
using schienentest::Umgebung;
namespace fs = std::filesystem;

// The German overwrite question, expected as the text of the last UI call when the language option
// is 0.
constexpr const char* FrageDeutsch =
    "Beim Überschreiben der SchienenDaten.txt-Datei werden fehlerhafte Schlüsselwörter und falsche Angaben "
    "entfernt. Fortsetzen?";
// The English form of the same question, expected when SpracheEnglisch is 1.
constexpr const char* FrageEnglisch = "Wrong keywords and values will be removed when overwriting the file. Continue?";

// A file with one section and no key, read and written again, gives the hand-built files of the defaults; the
// rich German fixture gives its own hand-built files in both languages.
TEST(SchienenSchreiber, GoldeneDateien) {
  // One case of the golden-file test: the input fixture, the language passed to the writer and the
  // expected output fixture.
  struct Fall {
    std::string quelle;  // fixture, or "" for one section without keys
    std::int32_t englisch;
    const char* golden;
  };
  const Fall faelle[] = {
      {"", 0, "Standard_Deutsch.txt"},
      {"", 1, "Standard_Englisch.txt"},
      {"QBV_SchienenDaten_AlleDeutsch.txt", 0, "AlleDeutsch_Deutsch.txt"},
      {"QBV_SchienenDaten_AlleDeutsch.txt", 1, "AlleDeutsch_Englisch.txt"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.golden);
    Umgebung u;
    // An empty quelle stands for a file holding only one section named Gerade, which the writer
    // must expand into the full set of default keys.
    const std::string inhalt =
        fall.quelle.empty() ? Datei({"TrackSectionName Gerade"}) : schienentest::Fixture(fall.quelle);
    // Reading first sets up the records and the target folder, so the writer overwrites the same
    // file it read.
    ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Gold.txt", inhalt), 1);
    u.optionen().SpracheEnglisch = fall.englisch;
    // With Ueberschreiben set, the writer must not ask before replacing the existing file, so the
    // UI log stays empty.
    u.optionen().Ueberschreiben = 1;
    ASSERT_EQ(u.Schreiben(), 1);
    EXPECT_TRUE(u.ui.Nachrichten().empty());
    EXPECT_EQ(u.Inhalt("QBV_SchienenDaten_Gold.txt"), schienentest::Fixture(fall.golden));
  }
}

// The written header is the 402 bytes of the header fixture, and its two sums are among those the structure
// check accepts.
TEST(SchienenSchreiber, KopfBestehtDieStrukturpruefung) {
  coaster::BahnDaten bahn;
  // An all-default record with no sections and language 0 is enough, because only the header is
  // checked.
  const std::string text = track::SchienenDatenText(track::SchienenDaten{}, bahn, shell::GemeinsameWerte{}, 0);
  // The header's first 402 bytes must match the header fixture byte for byte.
  ASSERT_EQ(text.substr(0, 402), schienentest::Kopf());
  const shell::DatenZeichen zeichen = shell::DatenZeichenAufbauen(text);
  const shell::Datendatei& art = shell::DatendateiVon(shell::Datendateiart::Schienen);
  const auto enthalten = [](std::span<const std::int32_t> liste, std::int32_t wert) {
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
  };
  // Both header sums, over all bytes and over every fifth byte, must be among those listed for the
  // Schienen file kind, or the structure check would refuse the written file.
  EXPECT_TRUE(enthalten(art.KopfsummenAlleBytes, shell::KopfsummeAlleBytes(zeichen)));
  EXPECT_TRUE(enthalten(art.KopfsummenJedes5Byte, shell::KopfsummeJedes5Byte(zeichen)));
}

// What a read keeps of a record, apart from the line numbers of the file it came from.
struct Gelesen {
  // The read record with its TrackSectionZeile column zeroed, so that reads of two different files
  // can compare equal.
  track::SchienenDaten schienen;
  // The section names, copied from the 1-based TrackSectionName array.
  std::vector<std::string> namen;
  // The shared values: ReferenzPfadAnzahl, DefaultRecolorNr1..3, StuetzenTypGlobal, SIDSceneryType.
  std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::string, std::int32_t> gemeinsam;
  // The defaulted equality compares all three parts, so a mismatch in any one of them fails the
  // round trip.
  bool operator==(const Gelesen&) const = default;
};

Gelesen Stand(const Umgebung& u) {
  // The names run from index 1 up to TrackSectionAnzahl. For example, an Anzahl of 3 copies
  // entries 1, 2 and 3.
  Gelesen g{u.schienen,
            {u.bahn.TrackSectionName.begin() + 1, u.bahn.TrackSectionName.begin() + 1 + u.bahn.TrackSectionAnzahl},
            {u.gemeinsam.ReferenzPfadAnzahl, u.gemeinsam.DefaultRecolorNr1, u.gemeinsam.DefaultRecolorNr2,
             u.gemeinsam.DefaultRecolorNr3, u.gemeinsam.StuetzenTypGlobal, u.gemeinsam.SIDSceneryType}};
  // Line numbers differ between the fixture and the rewritten file, so they are cleared before
  // comparing.
  std::fill(g.schienen.TrackSectionTabelle.TrackSectionZeile.begin(),
            g.schienen.TrackSectionTabelle.TrackSectionZeile.end(), 0);
  return g;
}

// read -> write -> read -> write: both reads give the same record and the two written files the same bytes.
TEST(SchienenSchreiber, RundreiseIstAbDemErstenSchreibenStabil) {
  // Both fixtures are run in both output languages, with and without AlphanumSort, which gives
  // eight runs.
  for (const char* quelle : {"QBV_SchienenDaten_AlleDeutsch.txt", "QBV_SchienenDaten_AllEnglish.txt"}) {
    for (std::int32_t englisch : {0, 1}) {
      for (std::int32_t sortieren : {0, 1}) {
        SCOPED_TRACE(std::string(quelle) + " englisch " + std::to_string(englisch) + " sort " +
                     std::to_string(sortieren));
        Umgebung u;
        u.optionen().SpracheEnglisch = englisch;
        u.optionen().AlphanumSort = sortieren;
        u.optionen().Ueberschreiben = 1;
        ASSERT_EQ(u.AblegenUndLesen(quelle, schienentest::Fixture(quelle)), 1);
        // Snapshot of the first read, taken before anything is written.
        const Gelesen erste = Stand(u);
        ASSERT_EQ(u.Schreiben(), 1);
        const std::string geschrieben1 = u.Inhalt(quelle);

        // All three records are cleared before the second read, so that no value can carry over
        // from the first read and hide a loss in the written file.
        u.schienen = {};
        u.bahn = {};
        u.gemeinsam = {};
        ASSERT_EQ(u.Lesen(quelle), 1);
        // The second read must equal the first, so the writer loses nothing the reader keeps.
        EXPECT_EQ(Stand(u), erste);
        ASSERT_EQ(u.Schreiben(), 1);
        // The second write must repeat the first byte for byte, so the output is stable from the
        // first write on.
        EXPECT_EQ(u.Inhalt(quelle), geschrieben1);
        EXPECT_TRUE(u.ui.Nachrichten().empty());
      }
    }
  }
}

std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  // This splits only on CR LF. For example, "a\r\nb\r\n" gives {"a", "b"} and leaves anfang at 6,
  // which is the text size.
  for (std::size_t p; (p = text.find("\r\n", anfang)) != std::string::npos; anfang = p + 2) {
    zeilen.push_back(text.substr(anfang, p - anfang));
  }
  // A text that does not end in CR LF leaves a tail that no line covers, so anfang falls short of
  // the size and the expectation fails.
  EXPECT_EQ(anfang, text.size()) << "text after the last CR LF";
  return zeilen;
}

// True only if some whole line equals zeile exactly, padding included.
bool HatZeile(const std::string& text, const std::string& zeile) {
  const auto z = Zeilen(text);
  return std::find(z.begin(), z.end(), zeile) != z.end();
}

TEST(SchienenSchreiber, Zeilenformen) {
  track::SchienenDaten schienen;
  schienen.TrackSound = "Steel";
  coaster::BahnDaten bahn;
  bahn.TrackSectionAnzahl = 1;
  bahn.TrackSectionName[1] = "Gerade";
  // A negative value, which must be written with its minus sign.
  schienen.TrackSectionTabelle.IconSteigungBeginn[1] = -2;
  // The largest int32, which must be written in full.
  schienen.TrackSectionTabelle.Extratyp[1] = 2147483647;
  // In the order of Gelesen's tuple: ReferenzPfadAnzahl 0, DefaultRecolorNr1 -1, Nr2 0, Nr3 0,
  // StuetzenTypGlobal "none", SIDSceneryType 18.
  const shell::GemeinsameWerte gemeinsam{0, -1, 0, 0, "none", 18};
  const std::string text = track::SchienenDatenText(schienen, bahn, gemeinsam, 0);
  // Each key is padded with spaces to 35 columns. For example, "TrackSound" has 10 characters plus
  // 25 spaces, and "IconSteigungBeginn" has 18 plus 17, so every value starts at column 35.
  EXPECT_TRUE(HatZeile(text, "TrackSound" + std::string(25, ' ') + "Steel"));
  EXPECT_TRUE(HatZeile(text, "IconSteigungBeginn" + std::string(17, ' ') + "-2"));
  EXPECT_TRUE(HatZeile(text, "Extratyp" + std::string(27, ' ') + "2147483647"));
  EXPECT_TRUE(HatZeile(text, "TrackSectionName" + std::string(19, ' ') + "Gerade"));
  EXPECT_TRUE(HatZeile(text, "DefaultRecolorNr1" + std::string(18, ' ') + "-1"));
  // Two empty lines between the header's last dash line and the sound; the file ends with the section's
  // separator line.
  EXPECT_NE(text.find("-\r\n\r\n\r\nTrackSound "), std::string::npos);
  // The last section ends with its WaterSplineFlag line, an empty line, and a comment line of 32
  // dashes.
  EXPECT_TRUE(text.ends_with("WaterSplineFlag" + std::string(20, ' ') + "0\r\n\r\n// " + std::string(32, '-') + "\r\n"));

  // Language 1 switches the keys to their English forms but keeps the same padding. For example,
  // "Extratype" has 9 characters plus 26 spaces.
  const std::string englisch = track::SchienenDatenText(schienen, bahn, gemeinsam, 1);
  EXPECT_TRUE(HatZeile(englisch, "Extratype" + std::string(26, ' ') + "2147483647"));
  EXPECT_TRUE(HatZeile(englisch, "IconSlopeStart" + std::string(21, ' ') + "-2"));
  EXPECT_TRUE(HatZeile(englisch, "DefaultRecolorNo1" + std::string(18, ' ') + "-1"));

  // Without sections only the header and the file-wide block.
  bahn.TrackSectionAnzahl = 0;
  // With no section, only the header and the file-wide block remain, 14 lines in all.
  EXPECT_EQ(Zeilen(track::SchienenDatenText(schienen, bahn, gemeinsam, 0)).size(), 6u + 8u);
}

// Every key the writer emits is one the reader looks up, and no key is the beginning of another, except the
// reader's "Extratyp" of the English "Extratype", which lead to the same column.
TEST(SchienenSchreiber, SchluesselSindEindeutig) {
  // The section-name key is shared by reading and writing and has no separate language forms.
  std::vector<std::string> gelesen = {track::TrackSectionNameSchluessel};
  std::vector<std::string> geschrieben = {track::TrackSectionNameSchluessel};
  // The reader accepts the German and the English key, but the writer emits the German key and
  // englischGeschrieben, which may differ from the English key the reader looks up.
  const auto hinzu = [&](const auto& s) {
    gelesen.emplace_back(s.deutsch);
    gelesen.emplace_back(s.englisch);
    geschrieben.emplace_back(s.deutsch);
    geschrieben.emplace_back(s.englischGeschrieben);
  };
  for (const auto& s : track::DateiSchluesselTabelle) hinzu(s);
  for (const auto& s : track::AbschnittsSchluesselTabelle) hinzu(s);
  for (const std::string& g : geschrieben) {
    const bool gefunden = std::any_of(gelesen.begin(), gelesen.end(), [&g](const std::string& l) {
      // A written key is also accepted when it is a read key plus one trailing character. This is
      // how "Extratype" passes through the read key "Extratyp".
      return g == l || (g.starts_with(l) && g.size() == l.size() + 1);
    });
    EXPECT_TRUE(gefunden) << g;
    // Fewer than 35 characters leaves at least one padding space before the value at column 35.
    EXPECT_LT(g.size(), 35u) << g;
  }
  for (const std::string& a : gelesen) {
    for (const std::string& b : geschrieben) {
      // Only proper prefixes matter here. A read key that begins a different written key could
      // make the reader match the wrong line.
      if (a == b || !b.starts_with(a)) continue;
      EXPECT_TRUE(a == "Extratyp" && b == "Extratype") << a << " is the beginning of " << b;
    }
  }
}

TEST(SchienenSchreiber, Dateiname) {
  // The part after "TrackQBV_" is placed between "QBV_SchienenDaten_" and ".txt".
  EXPECT_EQ(track::SchienenDatenDateiname("TrackQBV_Loop1"), "QBV_SchienenDaten_Loop1.txt");
  EXPECT_EQ(track::SchienenDatenDateiname("TrackQBV_"), "QBV_SchienenDaten_.txt");
  // An empty name and a bare prefix both give an empty name part and the same file name.
  EXPECT_EQ(track::SchienenDatenDateiname(""), "QBV_SchienenDaten_.txt");

  // The file read is the file written, in the folder of the file read.
  Umgebung u;
  const std::string alt = Datei({"TrackSectionName Gerade"});
  // The file lies in a subfolder, to show that the folder of the file read becomes the folder
  // written to.
  ASSERT_EQ(u.AblegenUndLesen("daten/QBV_SchienenDaten_Loop1.txt", alt), 1);
  // The stored folder ends with a slash, so the file name can be appended to it directly.
  EXPECT_EQ(u.optionen().SchienenDatenOrdner, (u.temp.pfad() / "daten").string() + "/");
  // Ueberschreiben is left unset here, so the existing file leads to the question, and this test
  // answers yes.
  u.ui.ErwarteJaNein(true);
  ASSERT_EQ(u.Schreiben(), 1);
  EXPECT_EQ(u.Inhalt("daten/QBV_SchienenDaten_Loop1.txt"), schienentest::Fixture("Standard_Deutsch.txt"));
  // Exactly one entry in the folder shows that the writer left no second file beside the one it
  // replaced.
  EXPECT_EQ(std::distance(fs::directory_iterator(u.temp.pfad() / "daten"), fs::directory_iterator()), 1);
}

// A name part the reader would refuse is refused before anything is written (935).
TEST(SchienenSchreiber, UnzulaessigerNamensteilWirdAbgelehnt) {
  // A hyphen, backslashes with dots, a slash and a space: each one breaks the A-Z, a-z, 0-9 rule.
  for (const char* name : {"TrackQBV_My-Track", "TrackQBV_..\\..\\x", "TrackQBV_a/b", "TrackQBV_a b"}) {
    SCOPED_TRACE(name);
    Umgebung u;
    u.optionen().SchienenDatenOrdner = u.temp.text() + "/";
    u.optionen().SpracheEnglisch = 1;
    // No read happens first, so the name and the folder are set directly.
    u.schienen.SchienenOVLName = name;
    EXPECT_EQ(u.Schreiben(), 0);
    // The message quotes the name without its 9-character "TrackQBV_" prefix. For example,
    // "TrackQBV_My-Track" is quoted as "My-Track".
    EXPECT_EQ(u.ui.Nachrichten(), std::vector<std::string>{"Error 935! Name '" + std::string(name).substr(9) +
                                                           "' includes special characters. Only A-Z, a-z, 0-9 are "
                                                           "allowed."});
    // The temporary folder stays empty, so the refusal comes before any file is created.
    EXPECT_TRUE(fs::is_empty(u.temp.pfad()));
  }
}

TEST(SchienenSchreiber, UeberschreibenFrage) {
  struct Fall {
    std::int32_t englisch, ueberschreiben;
    bool frage, ja;
  };
  // Each case gives the language, the overwrite option, whether a question is expected and the
  // answer given. A question comes only when Ueberschreiben is 0.
  for (const Fall& fall : {Fall{0, 0, true, false}, Fall{1, 0, true, false}, Fall{0, 0, true, true},
                           Fall{1, 0, true, true}, Fall{0, 1, false, false}, Fall{1, 1, false, false}}) {
    Umgebung u;
    ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_Gerade.txt", Datei({"TrackSectionName Gerade"})), 1);
    // Replacing the file after the read makes an unwritten file recognizable by its "alter Inhalt"
    // content.
    u.Ablegen("QBV_SchienenDaten_Gerade.txt", "alter Inhalt");
    u.optionen().SpracheEnglisch = fall.englisch;
    u.optionen().Ueberschreiben = fall.ueberschreiben;
    // An answer is scripted only where a question is expected.
    if (fall.frage) u.ui.ErwarteJaNein(fall.ja);
    // The file is written when no question is asked, or when it is answered yes.
    const bool geschrieben = !fall.frage || fall.ja;
    EXPECT_EQ(u.Schreiben(), geschrieben ? 1 : 0);
    EXPECT_EQ(u.Inhalt("QBV_SchienenDaten_Gerade.txt"),
              geschrieben ? schienentest::Fixture(fall.englisch ? "Standard_Englisch.txt" : "Standard_Deutsch.txt")
                          : std::string("alter Inhalt"));
    const auto& protokoll = u.ui.Protokoll();
    const bool gefragt = std::any_of(protokoll.begin(), protokoll.end(), [](const auto& e) {
      return e.aufruf == testhilfe::ScriptedUi::Aufruf::JaNein;
    });
    EXPECT_EQ(gefragt, fall.frage);
    if (fall.frage) {
      // The question is the last UI call, and its title follows the language option too.
      EXPECT_EQ(protokoll.back().text, fall.englisch ? FrageEnglisch : FrageDeutsch);
      EXPECT_EQ(protokoll.back().titel, fall.englisch ? "Warning" : "Warnung");
    }
    EXPECT_TRUE(u.ui.Nachrichten().empty());
  }
  // No question when the file does not exist.
  Umgebung u;
  // Without a read, the folder and the name are set directly, and no file of that name exists yet.
  u.optionen().SchienenDatenOrdner = u.temp.text() + "/";
  u.schienen.SchienenOVLName = "TrackQBV_Neu1";
  EXPECT_EQ(u.Schreiben(), 1);
  // A new file is written without any UI call at all.
  EXPECT_TRUE(u.ui.Protokoll().empty());
  EXPECT_FALSE(u.Inhalt("QBV_SchienenDaten_Neu1.txt").empty());
}

// The German failure message. All failure tests below use the default language 0.
const std::vector<std::string> Fehler302 = {"Fehler 302! QBV_SchienenDaten Datei konnte nicht geschrieben werden."};

TEST(SchienenSchreiber, FehlenderOrdnerMeldet302) {
  Umgebung u;
  // The folder "fehlt" is never created, so opening the file fails.
  u.optionen().SchienenDatenOrdner = u.temp.text() + "/fehlt/";
  u.schienen.SchienenOVLName = "TrackQBV_Abcd";
  EXPECT_EQ(u.Schreiben(), 0);
  ASSERT_EQ(u.ui.Nachrichten(), Fehler302);
  // Switching the option between two calls changes only the language of the message.
  u.optionen().SpracheEnglisch = 1;
  EXPECT_EQ(u.Schreiben(), 0);
  EXPECT_EQ(u.ui.Nachrichten().back(), "Error 302! QBV_SchienenDaten file cannot be written.");
}

TEST(SchienenSchreiber, SchreibgeschuetzteDateiBleibtErhalten) {
  Umgebung u;
  u.optionen().SchienenDatenOrdner = u.temp.text() + "/";
  u.schienen.SchienenOVLName = "TrackQBV_Abcd";
  const fs::path alt = u.Ablegen("QBV_SchienenDaten_Abcd.txt", "alter Inhalt");
  // Read-only for everyone, so the write fails even after the question is answered yes.
  fs::permissions(alt, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  u.ui.ErwarteJaNein(true);
  EXPECT_EQ(u.Schreiben(), 0);
  EXPECT_EQ(u.ui.Nachrichten(), Fehler302);
  EXPECT_EQ(u.Inhalt("QBV_SchienenDaten_Abcd.txt"), "alter Inhalt");
}

// A folder in the place of the file: nothing can be written, and nothing claims success.
TEST(SchienenSchreiber, OrdnerAnStelleDerDateiMeldet302) {
  Umgebung u;
  u.optionen().SchienenDatenOrdner = u.temp.text() + "/";
  u.schienen.SchienenOVLName = "TrackQBV_Abcd";
  // A directory with the target file's name takes the place of the file.
  fs::create_directory(u.temp.pfad() / "QBV_SchienenDaten_Abcd.txt");
  EXPECT_EQ(u.Schreiben(), 0);
  EXPECT_EQ(u.ui.Nachrichten(), Fehler302);
  EXPECT_TRUE(fs::is_directory(u.temp.pfad() / "QBV_SchienenDaten_Abcd.txt"));
}

using testhilfe::AlsGewoehnlicherBenutzer;

// The folder allows reading and entering but not creating entries, while the file inside it is
// still present.
TEST(SchienenSchreiber, SchreibgeschuetzterOrdnerBehaeltDieAlteDatei) {
  Umgebung u;
  const fs::path ordner = u.temp.pfad() / "daten";
  fs::create_directory(ordner);
  u.optionen().SchienenDatenOrdner = ordner.string() + "/";
  u.optionen().Ueberschreiben = 1;
  u.schienen.SchienenOVLName = "TrackQBV_Abcd";
  u.Ablegen("daten/QBV_SchienenDaten_Abcd.txt", "alter Inhalt");
  // The temporary root gets every permission, so that only the daten folder lacks write rights.
  fs::permissions(u.temp.pfad(), fs::perms::all);
  fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // The checks run inside the helper and are reported as one bool. On failure, the result and the
  // message count go to stderr.
  const bool wieErwartet = AlsGewoehnlicherBenutzer([&u, &ordner] {
    const std::int32_t ergebnis = u.Schreiben();
    const bool gut = ergebnis == 0 && u.ui.Nachrichten() == Fehler302 &&
                     u.Inhalt("daten/QBV_SchienenDaten_Abcd.txt") == "alter Inhalt" &&
                     std::distance(fs::directory_iterator(ordner), fs::directory_iterator()) == 1;
    if (!gut) std::fprintf(stderr, "result %d, %zu message(s)\n", ergebnis, u.ui.Nachrichten().size());
    return gut;
  });
  EXPECT_TRUE(wieErwartet);
  EXPECT_EQ(u.Inhalt("daten/QBV_SchienenDaten_Abcd.txt"), "alter Inhalt");
}

// The writer leaves the records as they were, so it can be written again in the other language.
TEST(SchienenSchreiber, SchreibenAendertDieDatensaetzeNicht) {
  Umgebung u;
  ASSERT_EQ(u.AblegenUndLesen("QBV_SchienenDaten_AlleDeutsch.txt",
                              schienentest::Fixture("QBV_SchienenDaten_AlleDeutsch.txt")),
            1);
  // Copies taken before writing, compared afterwards to prove the writer only reads its inputs.
  const track::SchienenDaten schienen = u.schienen;
  const coaster::BahnDaten bahn = u.bahn;
  const shell::GemeinsameWerte gemeinsam = u.gemeinsam;
  u.optionen().Ueberschreiben = 1;
  ASSERT_EQ(u.Schreiben(), 1);
  EXPECT_EQ(u.schienen, schienen);
  EXPECT_EQ(u.bahn, bahn);
  // Of the shared values, only these two are compared.
  EXPECT_EQ(u.gemeinsam.DefaultRecolorNr3, gemeinsam.DefaultRecolorNr3);
  EXPECT_EQ(u.gemeinsam.StuetzenTypGlobal, gemeinsam.StuetzenTypGlobal);
}

// The main window's write button: a declined question leaves it enabled, a write disables it.
TEST(SchienenSchreiber, SchreibknopfDesHauptfensters) {
  Umgebung u;
  // The form is connected and its first start is ended before its buttons are used.
  u.Verdrahten();
  u.form->ErststartBeenden();
  u.Ablegen("QBV_SchienenDaten_AllEnglish.txt", schienentest::Fixture("QBV_SchienenDaten_AllEnglish.txt"));
  u.ui.ErwarteDatei((u.temp.pfad() / "QBV_SchienenDaten_AllEnglish.txt").string());
  // The scripted file choice is what the read button opens. A successful read enables the write
  // button.
  u.form->QBVSchienenDatenLesenButtonClick();
  ASSERT_TRUE(u.form->QBVSchienenDatenSchreibenButton.Enabled);
  // Declining the overwrite question must leave both the file and the button unchanged.
  u.ui.ErwarteJaNein(false);
  u.form->QBVSchienenDatenSchreibenButtonClick();
  EXPECT_TRUE(u.form->QBVSchienenDatenSchreibenButton.Enabled);
  EXPECT_EQ(u.Inhalt("QBV_SchienenDaten_AllEnglish.txt"), schienentest::Fixture("QBV_SchienenDaten_AllEnglish.txt"));
  // A yes writes the file and disables the button.
  u.ui.ErwarteJaNein(true);
  u.form->QBVSchienenDatenSchreibenButtonClick();
  EXPECT_FALSE(u.form->QBVSchienenDatenSchreibenButton.Enabled);
  // The fixture's TrackSound, Mine, is written back with the usual 35-column padding.
  EXPECT_TRUE(HatZeile(u.Inhalt("QBV_SchienenDaten_AllEnglish.txt"), "TrackSound" + std::string(25, ' ') + "Mine"));
  EXPECT_TRUE(u.ui.Nachrichten().empty());
}

}  // namespace
