// The flat-ride writer: golden files, round trips, header, line forms, file name, question and failures.
#include <gtest/gtest.h>

#include "support/AlsBenutzer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "CFRTesthilfe.h"
#include "flatride/CFRDatei.h"
#include "flatride/CFRSchluessel.h"
#include "shell/Datendatei.h"

namespace {

using cfrtest::Datei;
using cfrtest::Umgebung;
using coaster::BahnDaten;
using flatride::CFRDaten;
namespace fs = std::filesystem;

constexpr const char* FrageDeutsch =
    "Beim Überschreiben der CFR_Daten.txt-Datei werden fehlerhafte Schlüsselwörter und falsche Angaben entfernt. "
    "Fortsetzen?";
constexpr const char* FrageEnglisch = "Wrong keywords and values will be removed when overwriting the file. Continue?";

const std::vector<std::string> Fehler505 = {"Fehler 505! CFR_Daten Datei konnte nicht geschrieben werden."};

// Splits text at each CR LF and drops the separators, so "a\r\nb\r\n" gives {"a", "b"} and anfang
// ends at 6, the text's size. Any bytes after the last CR LF are not returned and fail the check
// below. An empty text gives no lines.
std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  for (std::size_t p; (p = text.find("\r\n", anfang)) != std::string::npos; anfang = p + 2) {
    zeilen.push_back(text.substr(anfang, p - anfang));
  }
  EXPECT_EQ(anfang, text.size()) << "text after the last CR LF";
  return zeilen;
}

// Compares whole lines only, so a key that is the beginning of a longer key, or text inside a
// value, is not taken as a match.
bool HatZeile(const std::string& text, const std::string& zeile) {
  const auto z = Zeilen(text);
  return std::find(z.begin(), z.end(), zeile) != z.end();
}

// Pads the key with blanks so the value starts at column 32: Zeile("Icon", "Style") is "Icon", 28
// blanks, then "Style". SchluesselSindEindeutig keeps every key at 31 characters or fewer, so at
// least one blank always stands between key and value.
std::string Zeile(const std::string& schluessel, const std::string& wert) {
  return schluessel + std::string(32 - schluessel.size(), ' ') + wert;
}

// A file without keys read and written again gives the hand-built files of the default record.
TEST(CFRSchreiber, StandardwerteGebenDieGoldenenDateien) {
  // Runs once in German and once in English. Ueberschreiben = 1 lets the writer replace the file
  // it has just read without asking, so no message or question is expected.
  for (std::int32_t englisch : {0, 1}) {
    SCOPED_TRACE(englisch);
    Umgebung u;
    // A file holding only a comment line sets no key, so the records keep the default values the
    // golden files describe.
    u.Ablegen("CFR_Daten_Leer.txt", Datei({"// no keys"}));
    ASSERT_EQ(u.Lesen("CFR_Daten_Leer.txt"), 1);
    u.optionen().SpracheEnglisch = englisch;
    u.optionen().Ueberschreiben = 1;
    ASSERT_EQ(u.Schreiben(), 1);
    EXPECT_TRUE(u.ui.Nachrichten().empty());
    EXPECT_EQ(u.Inhalt("CFR_Daten_Leer.txt"), cfrtest::Fixture(englisch ? "Standard_Englisch.txt" : "Standard_Deutsch.txt"));
  }
}

// The written header is the 391 bytes of the header fixture, and its two sums are among those the structure
// check accepts; every written file is longer than the smallest one the reader takes.
TEST(CFRSchreiber, KopfBestehtDieStrukturpruefung) {
  // CFRDatenText builds the whole file text from the three records; its last argument selects
  // English (1) or German (0) keys.
  const std::string text = flatride::CFRDatenText(cfrtest::Standardwerte("X"), BahnDaten{}, {}, 0);
  ASSERT_EQ(cfrtest::Kopf().size(), 391u);
  ASSERT_EQ(text.substr(0, 391), cfrtest::Kopf());
  EXPECT_GE(text.size(), shell::Mindestgroesse);
  // The sums are computed from the header characters and must be among the values listed for the
  // flat-ride data file type. Changing a single byte of the written header would make the
  // structure check refuse the file.
  const shell::DatenZeichen zeichen = shell::DatenZeichenAufbauen(cfrtest::Kopf());
  const shell::Datendatei& art = shell::DatendateiVon(shell::Datendateiart::Flatride);
  const auto enthalten = [](std::span<const std::int32_t> liste, std::int32_t wert) {
    return std::find(liste.begin(), liste.end(), wert) != liste.end();
  };
  EXPECT_TRUE(enthalten(art.KopfsummenAlleBytes, shell::KopfsummeAlleBytes(zeichen)));
  EXPECT_TRUE(enthalten(art.KopfsummenJedes5Byte, shell::KopfsummeJedes5Byte(zeichen)));
}

// read -> write -> read -> write: the two written files are the same bytes, and both reads give the same
// records.
TEST(CFRSchreiber, RundreiseIstAbDemErstenSchreibenStabil) {
  for (const char* datei : {"CFR_Daten_AlleDeutsch.txt", "CFR_Daten_AllEnglish.txt"}) {
    for (std::int32_t englisch : {0, 1}) {
      SCOPED_TRACE(std::string(datei) + " englisch " + std::to_string(englisch));
      Umgebung u;
      u.optionen().SpracheEnglisch = englisch;
      u.optionen().Ueberschreiben = 1;
      u.Ablegen(datei, cfrtest::Fixture(datei));
      ASSERT_EQ(u.Lesen(datei), 1);
      // Copies are taken before writing so the second read can be compared field by field with the
      // first.
      const CFRDaten cfr = u.cfr;
      const BahnDaten bahn = u.bahn;
      const shell::GemeinsameWerte gemeinsam = u.gemeinsam;
      ASSERT_EQ(u.Schreiben(), 1);
      const std::string geschrieben1 = u.Inhalt(datei);

      // The records are reset, so the second read has to fill every field itself and cannot pass
      // on values left over from the first read.
      u.cfr = CFRDaten{};
      u.bahn = BahnDaten{};
      u.gemeinsam = shell::GemeinsameWerte{};
      ASSERT_EQ(u.Lesen(datei), 1);
      EXPECT_EQ(u.cfr, cfr);
      EXPECT_EQ(u.bahn, bahn);
      EXPECT_EQ(cfrtest::Felder(u.gemeinsam), cfrtest::Felder(gemeinsam));
      ASSERT_EQ(u.Schreiben(), 1);
      // The second write must give the same bytes as the first, which shows that read and write
      // are stable from the first write on.
      EXPECT_EQ(u.Inhalt(datei), geschrieben1);
      EXPECT_TRUE(u.ui.Nachrichten().empty());
    }
  }
}

// What the rich German fixture becomes: the first values found, decimals cut to three places, the cost cut
// to hundredths, the name with its trailing blank.
TEST(CFRSchreiber, ReicheDateiInBeidenSprachen) {
  Umgebung u;
  u.optionen().Ueberschreiben = 1;
  u.Ablegen("CFR_Daten_AlleDeutsch.txt", cfrtest::Fixture("CFR_Daten_AlleDeutsch.txt"));
  ASSERT_EQ(u.Lesen("CFR_Daten_AlleDeutsch.txt"), 1);
  const std::string deutsch = flatride::CFRDatenText(u.cfr, u.bahn, u.gemeinsam, 0);
  const std::string englisch = flatride::CFRDatenText(u.cfr, u.bahn, u.gemeinsam, 1);
  // Expected values in key order. The cost is written in hundredths ("16.07"), the decimals with
  // exactly three places, and the name keeps its trailing blank.
  const std::vector<std::string> werte = {"Twister Deluxe, Mk 2 ", "A ride that spins, and spins again", "Style",
                                          "7", "-2", "5", "12", "30", "-1", "4", "5", "1", "16.07", "4.250", "1.123",
                                          "3.000", "-0.125", "16.075", "0.000", "12.500", "45"};
  const std::vector<const char*> deutscheSchluessel = {
      "Name", "Description", "Icon", "Kategorie", "ThemeType", "CFRPeepSitzposition", "DefaultRecolorNr1",
      "DefaultRecolorNr2", "DefaultRecolorNr3", "KachelanzahlX", "KachelanzahlY", "KeineKinderFlag",
      "BahnkostenVorschau", "ErrBasis", "IntBasis", "UebBasis", "ErrRundenanzahl", "IntRundenanzahl",
      "UebRundenanzahl", "Zuverlaessigkeitsabnahme", "PeepAttraktivitaet"};
  const std::vector<const char*> englischeSchluessel = {
      "Name", "Description", "Icon", "Category", "ThemeType", "CFRPeepSeatingPosition", "DefaultRecolorNo1",
      "DefaultRecolorNo2", "DefaultRecolorNo3", "SquaresX", "SquaresY", "NoChildrenFlag", "RideCostsPreview",
      "ExcBase", "IntBase", "NauBase", "ExcCircuitCount", "IntCircuitCount", "NauCircuitCount",
      "ReliabilityDecrease", "PeepAttractivity"};
  // Empty lines after groups 3, 5, 9, 11, 12, 13 and 19.
  const std::vector<int> leerNach = {3, 5, 9, 11, 12, 13, 19};
  // Both texts carry the same values and differ only in their keys, so the one list of values
  // serves both languages.
  for (const auto& [text, schluessel] : {std::pair{deutsch, deutscheSchluessel}, std::pair{englisch, englischeSchluessel}}) {
    std::vector<std::string> erwartet = Zeilen(cfrtest::Kopf());
    for (std::size_t i = 0; i < werte.size(); ++i) {
      erwartet.push_back(Zeile(schluessel[i], werte[i]));
      // i + 1 is the group number, so i = 2 (the Icon line) gets an empty line after it, and so
      // does i = 18 (UebRundenanzahl).
      if (std::find(leerNach.begin(), leerNach.end(), static_cast<int>(i) + 1) != leerNach.end()) erwartet.push_back("");
    }
    EXPECT_EQ(Zeilen(text), erwartet);
  }
}

TEST(CFRSchreiber, Zeilenformen) {
  CFRDaten c = cfrtest::Standardwerte("X");
  BahnDaten b = cfrtest::BahnMitStandardwerten(BahnDaten{});
  // 6 does not contain bit 1, so the flag line reads "0". Below, 3 does contain it and the line
  // reads "1".
  b.BahnFlags = 2 + 4;  // other bits than the no-children bit: "0"
  // The cost is stored in hundredths: 3 is written as "0.03", and -5 below as "-0.05".
  b.BahnkostenVorschau = 3;
  // 0.0999 is written "0.099", which shows the value is cut to three places, not rounded.
  b.Zuverlaessigkeitsabnahme = 0.0999;
  b.Bewertung[coaster::Basis].Err = -0.5;
  b.Bewertung[coaster::Basis].Int = 1e10;
  EXPECT_TRUE(HatZeile(flatride::CFRDatenText(c, b, {}, 0), Zeile("KeineKinderFlag", "0")));
  EXPECT_TRUE(HatZeile(flatride::CFRDatenText(c, b, {}, 0), Zeile("BahnkostenVorschau", "0.03")));
  EXPECT_TRUE(HatZeile(flatride::CFRDatenText(c, b, {}, 0), Zeile("Zuverlaessigkeitsabnahme", "0.099")));
  EXPECT_TRUE(HatZeile(flatride::CFRDatenText(c, b, {}, 0), Zeile("ErrBasis", "-0.500")));
  // 1e10 comes out in full digits with three decimals, not in exponent form.
  EXPECT_TRUE(HatZeile(flatride::CFRDatenText(c, b, {}, 0), Zeile("IntBasis", "10000000000.000")));
  b.BahnFlags = 2 + 1;
  b.BahnkostenVorschau = -5;
  // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int. The smallest
  // value must appear unchanged as "-2147483648".
  c.KachelanzahlX = -2147483647 - 1;
  shell::GemeinsameWerte g;
  g.DefaultRecolorNr2 = 255;
  const std::string englisch = flatride::CFRDatenText(c, b, g, 1);
  EXPECT_TRUE(HatZeile(englisch, Zeile("NoChildrenFlag", "1")));
  EXPECT_TRUE(HatZeile(englisch, Zeile("RideCostsPreview", "-0.05")));
  EXPECT_TRUE(HatZeile(englisch, Zeile("SquaresX", "-2147483648")));
  EXPECT_TRUE(HatZeile(englisch, Zeile("DefaultRecolorNo2", "255")));
  // Written only the current English key of the flag, never the older one.
  EXPECT_EQ(englisch.find("NoChildsFlag"), std::string::npos);
  // The last key line closes the file with a single CR LF, with no empty line after it.
  EXPECT_TRUE(englisch.ends_with(Zeile("PeepAttractivity", "30") + "\r\n"));
}

// Values that read back as they were written: a cost of 3 hundredths, a negative cost, the smallest integer.
TEST(CFRSchreiber, GeschriebeneWerteKommenZurueck) {
  Umgebung u;
  // The written file goes into the temp folder, named from Standardwerte("Werte"), which is why
  // the file read below is CFR_Daten_Werte.txt.
  u.optionen().CFRDatenOrdner = u.temp.text() + "/";
  u.cfr = cfrtest::Standardwerte("Werte");
  u.cfr.KachelanzahlX = -2147483647 - 1;
  // Commas, a double blank and a trailing blank in the name must all survive the round trip.
  u.cfr.CFRName = "A, B  C ";
  u.bahn = cfrtest::BahnMitStandardwerten(BahnDaten{});
  u.bahn.BahnkostenVorschau = 3;
  // The read-back value is compared with cfrtest::Gelesen("-0.007"), the value the reader makes
  // from the written text, not with the double itself.
  u.bahn.Bewertung[coaster::Rundenanzahl].Int = -0.007;
  ASSERT_EQ(u.Schreiben(), 1);
  // These fields are cleared so the following read has to restore them from the file.
  u.bahn.BahnkostenVorschau = 0;
  u.cfr.KachelanzahlX = 0;
  u.cfr.CFRName.clear();
  ASSERT_EQ(u.Lesen("CFR_Daten_Werte.txt"), 1);
  EXPECT_EQ(u.bahn.BahnkostenVorschau, 3);
  EXPECT_EQ(u.cfr.KachelanzahlX, -2147483647 - 1);
  EXPECT_EQ(u.cfr.CFRName, "A, B  C ");
  EXPECT_EQ(u.bahn.Bewertung[coaster::Rundenanzahl].Int, cfrtest::Gelesen("-0.007"));

  // A negative cost of more than one unit: -1234 is written as "-12.34" and must read back as
  // -1234.
  u.bahn.BahnkostenVorschau = -1234;
  // The file exists now, so without Ueberschreiben the writer would ask before replacing it.
  u.optionen().Ueberschreiben = 1;
  ASSERT_EQ(u.Schreiben(), 1);
  ASSERT_EQ(u.Lesen("CFR_Daten_Werte.txt"), 1);
  EXPECT_EQ(u.bahn.BahnkostenVorschau, -1234);
}

// Every key the writer emits is one the reader looks up, none is the beginning of another and each leaves
// room before the value column.
TEST(CFRSchreiber, SchluesselSindEindeutig) {
  // Collects every German key, plus each English key that differs from its German one. Keys that
  // are the same in both languages (Name, Description, Icon, ThemeType) are counted once.
  std::vector<std::string> alle;
  for (const flatride::Schluessel& s : flatride::CFRSchluesselTabelle) {
    alle.push_back(s.deutsch);
    for (const char* e : s.englisch) {
      if (e != nullptr && std::string(e) != s.deutsch) alle.push_back(e);
    }
  }
  // 21 German keys, the 17 English keys that differ from them, and one more English entry from the
  // table.
  EXPECT_EQ(alle.size(), 21u + 17u + 1u);
  for (const std::string& a : alle) {
    // At most 31 characters, so Zeile always puts at least one blank before the value.
    EXPECT_LE(a.size(), 31u) << a;
    for (const std::string& b : alle) {
      // Only the entry itself is skipped, by address. Two equal strings at different entries still
      // fail, because a string starts with itself.
      if (&a != &b) {
        EXPECT_FALSE(b.starts_with(a)) << a << " is the beginning of " << b;
      }
    }
  }
}

TEST(CFRSchreiber, Dateiname) {
  // The leading "CFR_" is replaced by "CFR_Daten_" and ".txt" is added. An empty name gives the
  // same result as a bare "CFR_".
  EXPECT_EQ(flatride::CFRDatenDateiname("CFR_Unbenannt"), "CFR_Daten_Unbenannt.txt");
  EXPECT_EQ(flatride::CFRDatenDateiname("CFR_Top9"), "CFR_Daten_Top9.txt");
  EXPECT_EQ(flatride::CFRDatenDateiname("CFR_"), "CFR_Daten_.txt");
  EXPECT_EQ(flatride::CFRDatenDateiname(""), "CFR_Daten_.txt");

  // After 'CFR_Daten_.txt' the writer writes 'CFR_Daten_Unbenannt.txt' beside it, without a question.
  Umgebung u;
  // Reading this file leaves the name part empty; the writer then uses "Unbenannt" and leaves the
  // file it read untouched.
  u.Ablegen("CFR_Daten_.txt", Datei({"// no keys"}));
  ASSERT_EQ(u.Lesen("CFR_Daten_.txt"), 1);
  ASSERT_EQ(u.Schreiben(), 1);
  EXPECT_EQ(u.Inhalt("CFR_Daten_Unbenannt.txt"), cfrtest::Fixture("Standard_Deutsch.txt"));
  EXPECT_EQ(u.Inhalt("CFR_Daten_.txt"), Datei({"// no keys"}));
  // A file picked under another name is not rewritten either.
  u.Ablegen("Ride.txt", Datei({"Kategorie 5"}));
  ASSERT_EQ(u.Lesen("Ride.txt"), 1);
  // Ueberschreiben is not set and the target exists from the first write, so the question is
  // asked; it is scripted here to be answered yes.
  u.ui.ErwarteJaNein(true);  // 'CFR_Daten_Unbenannt.txt' exists now
  ASSERT_EQ(u.Schreiben(), 1);
  EXPECT_EQ(u.Inhalt("Ride.txt"), Datei({"Kategorie 5"}));
  EXPECT_TRUE(HatZeile(u.Inhalt("CFR_Daten_Unbenannt.txt"), Zeile("Kategorie", "5")));
  // The scripted answer has been used, so the question was really asked.
  EXPECT_TRUE(u.ui.SkriptLeer());
}

// A name part the reader would refuse is refused before anything is written (935).
TEST(CFRSchreiber, UnzulaessigerNamensteilWirdAbgelehnt) {
  // A hyphen, backslashes with dots, a slash and a blank: each one has to be refused.
  for (const char* name : {"CFR_My-Ride", "CFR_..\\..\\x", "CFR_a/b", "CFR_My Ride"}) {
    SCOPED_TRACE(name);
    Umgebung u;
    u.optionen().CFRDatenOrdner = u.temp.text() + "/";
    u.optionen().SpracheEnglisch = 1;
    u.cfr = cfrtest::Standardwerte("X");
    u.cfr.CFRObjektName = name;
    EXPECT_EQ(u.Schreiben(), 0);
    // substr(4) drops the "CFR_" prefix; the message quotes only the name part.
    EXPECT_EQ(u.ui.Nachrichten(), std::vector<std::string>{"Error 935! Name '" + std::string(name).substr(4) +
                                                            "' includes special characters. Only A-Z, a-z, 0-9 are allowed."});
    // Nothing at all may be written when the name is refused.
    EXPECT_TRUE(fs::is_empty(u.temp.pfad()));
  }
}

TEST(CFRSchreiber, UeberschreibenFrage) {
  struct Fall {
    std::int32_t englisch, ueberschreiben;
    bool frage, ja;
  };
  // The question comes only when Ueberschreiben is 0 and the file exists. Answering no keeps the
  // old content and returns 0, while answering yes or setting Ueberschreiben writes the language's
  // golden file.
  for (const Fall& fall : {Fall{0, 0, true, false}, Fall{1, 0, true, false}, Fall{0, 0, true, true},
                           Fall{1, 0, true, true}, Fall{0, 1, false, false}}) {
    Umgebung u;
    u.optionen().CFRDatenOrdner = u.temp.text() + "/";
    u.optionen().SpracheEnglisch = fall.englisch;
    u.optionen().Ueberschreiben = fall.ueberschreiben;
    u.cfr = cfrtest::Standardwerte("Alt");
    u.bahn = cfrtest::BahnMitStandardwerten(BahnDaten{});
    u.Ablegen("CFR_Daten_Alt.txt", "alter Inhalt");
    if (fall.frage) u.ui.ErwarteJaNein(fall.ja);
    const bool geschrieben = !fall.frage || fall.ja;
    EXPECT_EQ(u.Schreiben(), geschrieben ? 1 : 0);
    EXPECT_EQ(u.Inhalt("CFR_Daten_Alt.txt"),
              geschrieben ? cfrtest::Fixture(fall.englisch ? "Standard_Englisch.txt" : "Standard_Deutsch.txt")
                          : std::string("alter Inhalt"));
    if (fall.frage) {
      // The first dialog in the record is the overwrite question; its text and title follow the
      // language.
      ASSERT_FALSE(u.ui.Protokoll().empty());
      const auto& frage = u.ui.Protokoll().front();
      EXPECT_EQ(frage.text, fall.englisch ? FrageEnglisch : FrageDeutsch);
      EXPECT_EQ(frage.titel, fall.englisch ? "Warning" : "Warnung");
    }
    EXPECT_TRUE(u.ui.Nachrichten().empty());
  }
}

TEST(CFRSchreiber, FehlenderOrdnerMeldet505) {
  Umgebung u;
  // The folder does not exist; the write fails with 505 in either language.
  u.optionen().CFRDatenOrdner = u.temp.text() + "/fehlt/";
  u.cfr = cfrtest::Standardwerte("X");
  EXPECT_EQ(u.Schreiben(), 0);
  EXPECT_EQ(u.ui.Nachrichten(), Fehler505);
  u.optionen().SpracheEnglisch = 1;
  EXPECT_EQ(u.Schreiben(), 0);
  // Messages accumulate, so the English one is the second, at the back.
  EXPECT_EQ(u.ui.Nachrichten().back(), "Error 505! CFR_Daten file cannot be written.");
  // The writer does not create the missing folder.
  EXPECT_FALSE(fs::exists(u.temp.pfad() / "fehlt"));
}

TEST(CFRSchreiber, SchreibgeschuetzteDateiBleibtErhalten) {
  Umgebung u;
  u.optionen().CFRDatenOrdner = u.temp.text() + "/";
  u.cfr = cfrtest::Standardwerte("Alt");
  const fs::path alt = u.Ablegen("CFR_Daten_Alt.txt", "alter Inhalt");
  // The file is made read-only for everyone. The question is still asked and answered yes, but the
  // write fails with 505 and the old content stays.
  fs::permissions(alt, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  u.ui.ErwarteJaNein(true);
  EXPECT_EQ(u.Schreiben(), 0);
  EXPECT_EQ(u.ui.Nachrichten(), Fehler505);
  EXPECT_EQ(u.Inhalt("CFR_Daten_Alt.txt"), "alter Inhalt");
}

using testhilfe::AlsGewoehnlicherBenutzer;

TEST(CFRSchreiber, SchreibgeschuetzterOrdnerBehaeltDieAlteDatei) {
  Umgebung u;
  const fs::path ordner = u.temp.pfad() / "daten";
  fs::create_directory(ordner);
  u.optionen().CFRDatenOrdner = ordner.string() + "/";
  u.optionen().Ueberschreiben = 1;
  u.cfr = cfrtest::Standardwerte("Alt");
  u.Ablegen("daten/CFR_Daten_Alt.txt", "alter Inhalt");
  // The temp folder gets all permissions. The data folder below loses its write bits, so no file
  // can be created in it, though the old file can still be read.
  fs::permissions(u.temp.pfad(), fs::perms::all);
  fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // The checks run inside AlsGewoehnlicherBenutzer and come back only as the returned bool.
  const bool wieErwartet = AlsGewoehnlicherBenutzer([&u, &ordner] {
    const std::int32_t ergebnis = u.Schreiben();
    const bool gut = ergebnis == 0 && u.ui.Nachrichten() == Fehler505 &&
                     u.Inhalt("daten/CFR_Daten_Alt.txt") == "alter Inhalt" &&
                     std::distance(fs::directory_iterator(ordner), fs::directory_iterator()) == 1;
    // The bool alone does not say which check failed, so the result and the message count are
    // printed for diagnosis.
    if (!gut) std::fprintf(stderr, "result %d, %zu message(s)\n", ergebnis, u.ui.Nachrichten().size());
    return gut;
  });
  EXPECT_TRUE(wieErwartet);
  // The old content is checked once more outside the call.
  EXPECT_EQ(u.Inhalt("daten/CFR_Daten_Alt.txt"), "alter Inhalt");
}

// A folder in the place of the file: nothing can be written, and nothing claims success.
TEST(CFRSchreiber, OrdnerAnStelleDerDateiMeldet505) {
  Umgebung u;
  u.optionen().CFRDatenOrdner = u.temp.text() + "/";
  u.optionen().Ueberschreiben = 1;
  u.cfr = cfrtest::Standardwerte("Alt");
  // A folder takes the file's name, so no file can be opened there even with Ueberschreiben set.
  fs::create_directory(u.temp.pfad() / "CFR_Daten_Alt.txt");
  EXPECT_EQ(u.Schreiben(), 0);
  EXPECT_EQ(u.ui.Nachrichten(), Fehler505);
  // The folder is neither removed nor replaced.
  EXPECT_TRUE(fs::is_directory(u.temp.pfad() / "CFR_Daten_Alt.txt"));
}

// The writer leaves the records as they were, so it can be written again in the other language.
TEST(CFRSchreiber, SchreibenAendertDieDatensaetzeNicht) {
  Umgebung u;
  u.Ablegen("CFR_Daten_AlleDeutsch.txt", cfrtest::Fixture("CFR_Daten_AlleDeutsch.txt"));
  ASSERT_EQ(u.Lesen("CFR_Daten_AlleDeutsch.txt"), 1);
  const CFRDaten cfr = u.cfr;
  const BahnDaten bahn = u.bahn;
  const shell::GemeinsameWerte gemeinsam = u.gemeinsam;
  u.optionen().Ueberschreiben = 1;
  ASSERT_EQ(u.Schreiben(), 1);
  // Writing must not change any record, so the same data can be written again right away in the
  // other language.
  EXPECT_EQ(u.cfr, cfr);
  EXPECT_EQ(u.bahn, bahn);
  EXPECT_EQ(cfrtest::Felder(u.gemeinsam), cfrtest::Felder(gemeinsam));
}

// The main window's write button: it goes off after a write, and stays on when the user declines.
TEST(CFRSchreiber, SchreibenKnopfDesHauptfensters) {
  Umgebung u;
  // Connects the test environment to the main window; ErststartBeenden is called next, before the
  // buttons are used.
  u.Verdrahten();
  u.form->ErststartBeenden();
  u.Ablegen("CFR_Daten_AllEnglish.txt", cfrtest::Fixture("CFR_Daten_AllEnglish.txt"));
  // Scripts the file dialog's answer for the read button.
  u.ui.ErwarteDatei((u.temp.pfad() / "CFR_Daten_AllEnglish.txt").string());
  u.form->CFRDatenLesenButtonClick();
  ASSERT_TRUE(u.form->CFRDatenSchreibenButton.Enabled);
  // The user declines the overwrite question: the button stays enabled and the file is unchanged.
  u.ui.ErwarteJaNein(false);
  u.form->CFRDatenSchreibenButtonClick();
  EXPECT_TRUE(u.form->CFRDatenSchreibenButton.Enabled);
  EXPECT_EQ(u.Inhalt("CFR_Daten_AllEnglish.txt"), cfrtest::Fixture("CFR_Daten_AllEnglish.txt"));
  // After a confirmed write, the write button is disabled and the OVL build button is enabled.
  u.ui.ErwarteJaNein(true);
  u.form->CFRDatenSchreibenButtonClick();
  EXPECT_FALSE(u.form->CFRDatenSchreibenButton.Enabled);
  EXPECT_TRUE(u.form->FlatrideOVLsErstellenButton.Enabled);
  // "Spinner" is the name read from the English fixture, now written back with the key "Name".
  EXPECT_TRUE(HatZeile(u.Inhalt("CFR_Daten_AllEnglish.txt"), Zeile("Name", "Spinner")));
  EXPECT_TRUE(u.ui.Nachrichten().empty());
}

}  // namespace
