#include "shell/Sammler.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "shell/Datendatei.h"
#include "shell/Hauptdaten.h"
#include "shell/Main.h"
#include "support/BeideScans.h"
#include "support/ScriptedUi.h"

namespace {

using shell::Datendateiart;
using shell::Werttyp;
using testhilfe::ScriptedUi;

// A loaded file of one kind: a first line (never searched) followed by `zeilen`.
struct Geladen {
  shell::Hauptdatensatz daten;
  ScriptedUi ui;
  Datendateiart art;

  Geladen(Datendateiart dateiart, const std::string& zeilen, const std::string& ersteZeile = "// Kopf\r\n")
      : art(dateiart) {
    const std::string inhalt = ersteZeile + zeilen;
    shell::DatenZeichen& puffer = daten.Datendateien.*(shell::DatendateiVon(art).Puffer);
    puffer = shell::DatenZeichenAufbauen(inhalt);
    EXPECT_EQ(shell::ZeilentabelleAufbauen(daten.Datendateien, puffer, inhalt.size(), 154999), 1);
  }
  const shell::SammelErgebnis& Sammeln(Werttyp typ, std::string_view keyword) {
    shell::Sammeln(daten, ui, {art, typ}, shell::GanzeDatei(daten.Datendateien.ZeilenAnzahl), keyword);
    return daten.Datendateien.Sammel;
  }
  std::vector<std::int32_t> Werte() const {
    const shell::SammelErgebnis& e = daten.Datendateien.Sammel;
    return {e.SammelWertListe.begin() + 1, e.SammelWertListe.begin() + 1 + e.SammelWertAnzahl};
  }
  std::vector<std::string> Texte() const {
    const shell::SammelErgebnis& e = daten.Datendateien.Sammel;
    return {e.SammelTextListe.begin() + 1, e.SammelTextListe.begin() + 1 + e.SammelTextAnzahl};
  }
};

const char* const Meldung911 = "Fehler 911! Hexadezimale Zahlenangabe noch nicht unterstützt.";

// A line begins with a key only when every byte of the key is there: a key of each length from 1 to 20 against
// lines that differ from it in one byte, wherever that byte stands.
TEST(Sammler, SchluesselMussGanzPassen) {
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (std::size_t laenge = 1; laenge <= 20; ++laenge) {
    const std::string schluessel = alphabet.substr(0, laenge);
    std::string zeilen;
    for (std::size_t i = 0; i < laenge; ++i) {
      std::string anders = schluessel;
      anders[i] = 'z';
      zeilen += anders + " " + std::to_string(i + 100) + "\r\n";
    }
    zeilen += schluessel + " 7\r\n";
    Geladen g(Datendateiart::Wagen, zeilen);
    g.Sammeln(Werttyp::Ganzzahl, schluessel);
    EXPECT_EQ(g.Werte(), std::vector<std::int32_t>{7}) << schluessel;
  }
}

// Runs of blanks of every length up to two words, then a tab or a comma or the value itself: the value is found
// right after them, and a digit inside the run is a value of its own.
TEST(Sammler, TrennerLaeufeJederLaenge) {
  for (std::size_t blanks = 1; blanks <= 17; ++blanks) {
    for (const std::string danach : {"", "\t", ",", " ,\t "}) {
      const std::string zeile = "K" + std::string(blanks, ' ') + danach + "12 " + std::string(blanks, ' ') + "3";
      Geladen g(Datendateiart::Wagen, zeile + "\r\n");
      g.Sammeln(Werttyp::Ganzzahl, "K");
      // The character right after the key is passed over whatever it is.
      EXPECT_EQ(g.Werte(), (std::vector<std::int32_t>{12, 3})) << zeile;
    }
  }
}

// Several integer look-ups over one window give what each would give alone, in the same order of messages: the
// English key only where the German one gave nothing, lines outside the window unread, a '$' reported and
// ending only its own look-up.
TEST(Sammler, GanzzahlenSammelnWieEinzeln) {
  const std::string zeilen =
      "Steigung 4\r\nSlope 9\r\nKippung\r\nTilt -2\r\nSpezial $3\r\nSpezial 5\r\nSpecial 6\r\n"
      "Laenge 2 7\r\nRand 1\r\n";
  const std::vector<shell::Schluesselpaar> paare = {{"Steigung", "Slope"},   {"Kippung", "Tilt"},
                                                    {"Spezial", "Special"},  {"Fehlt", "Missing"},
                                                    {"Laenge", "Length"},     {"Rand", "Edge"}};
  for (const shell::Zeilenfenster fenster : {shell::Zeilenfenster{1, 8}, shell::Zeilenfenster{3, 6}}) {
    Geladen einzeln(Datendateiart::Schienen, zeilen);
    std::vector<std::optional<std::int32_t>> erwartet;
    for (const shell::Schluesselpaar& paar : paare) {
      const bool gefunden = shell::SammelnDeutschDannEnglisch(einzeln.daten, einzeln.ui, {einzeln.art, Werttyp::Ganzzahl},
                                                              fenster, paar.Deutsch, {paar.Englisch});
      erwartet.push_back(gefunden ? std::optional<std::int32_t>(einzeln.daten.Datendateien.Sammel.SammelWertListe[1])
                                  : std::nullopt);
    }
    Geladen zusammen(Datendateiart::Schienen, zeilen);
    std::vector<std::optional<std::int32_t>> werte(paare.size());
    shell::GanzzahlenSammeln(zusammen.daten, zusammen.ui, zusammen.art, fenster, paare, werte);
    EXPECT_EQ(werte, erwartet);
    EXPECT_EQ(zusammen.ui.Nachrichten(), einzeln.ui.Nachrichten());
    EXPECT_EQ(zusammen.Werte(), einzeln.Werte());
  }
  // The first window, spelt out: the English key where the German lines gave no integer ("Spezial" ends at
  // its '$' before the second line), "Laenge" keeps its first integer, "Rand" lies outside the window.
  Geladen g(Datendateiart::Schienen, zeilen);
  std::vector<std::optional<std::int32_t>> werte(paare.size());
  shell::GanzzahlenSammeln(g.daten, g.ui, g.art, {1, 8}, paare, werte);
  EXPECT_EQ(werte, (std::vector<std::optional<std::int32_t>>{4, -2, 6, std::nullopt, 2, std::nullopt}));
  EXPECT_EQ(g.ui.Nachrichten(), std::vector<std::string>{Meldung911});
}

struct GanzzahlFall {
  const char* zeilen;
  const char* keyword;
  std::vector<std::int32_t> werte;
  const char* meldung = nullptr;
};

// Car integer look-ups keep every integer, so they show the whole scan of a line.
TEST(Sammler, GanzzahlenWagen) {
  const GanzzahlFall faelle[] = {
      {"K12\r\n", "K", {2}},  // the '1' right after the key is passed over
      {"K 12\r\n", "K", {12}},
      {"K=12\r\n", "K", {12}},
      {"K:12\r\n", "K", {12}},
      {"K\r\n", "K", {}},
      {"K \r\n", "K", {}},
      {"K", "K", {}},  // last line without CR LF ends at the tail
      {"K 5-3\r\n", "K", {5, 3}},
      {"K 5--3\r\n", "K", {5, -3}},
      {"K 2.5\r\n", "K", {2, 5}},
      {"K -7\r\n", "K", {-7}},
      {"K - 7\r\n", "K", {7}},
      {"K abc 12\r\n", "K", {12}},
      {"K 7 // 8\r\n", "K", {7}},
      {"K 7 / 8\r\n", "K", {7, 8}},
      {"K 7//8\r\n", "K", {7}},
      {"K 0x1F\r\n", "K", {0, 1}},
      {"K\t1,\t2 ,, 3\r\n", "K", {1, 2, 3}},
      {"K 1\r\nX 9\r\nK 2 3\r\n", "K", {1, 2, 3}},
      {"K$5\r\n", "K", {5}},        // a '$' right after the key is passed over
      {"K 5$6\r\n", "K", {5, 6}},   // and so is a '$' right after a number
      {"K $FF\r\n", "K", {}, Meldung911},
      {"K 1 2 $3 4\r\nK 5\r\n", "K", {1, 2}, Meldung911},
      {" K 9\r\n", "K", {}},        // no leading blanks
      {"k 9\r\n", "K", {}},         // case-sensitive
      {"TrackType 4\r\n", "TrackTyp", {4}},  // a key also takes the lines of longer keys
      {"TrackTyp 4\r\n", "TrackType", {}},
      {"K 4294967297\r\n", "K", {1}},                 // wraps around as 32 bits
      {"K 2147483648\r\n", "K", {INT32_MIN}},
      {"K -2147483648\r\n", "K", {INT32_MIN}},
      {"K 99999999999999999999\r\n", "K", {static_cast<std::int32_t>(1661992959u)}},
      {"K 1\rK 2\r\n", "K", {1}},  // a lone CR ends the scan, but is no line start
      {"K 3\nK 4\r\n", "K", {3}},
  };
  for (const GanzzahlFall& fall : faelle) {
    SCOPED_TRACE(fall.zeilen);
    Geladen datei(Datendateiart::Wagen, fall.zeilen);
    datei.Sammeln(Werttyp::Ganzzahl, fall.keyword);
    EXPECT_EQ(datei.Werte(), fall.werte);
    if (fall.meldung == nullptr) {
      EXPECT_TRUE(datei.ui.Nachrichten().empty());
    } else {
      EXPECT_EQ(datei.ui.Nachrichten(), std::vector<std::string>{fall.meldung});
    }
  }
}

TEST(Sammler, SchluesselInDerErstenZeileWirdNieGefunden) {
  Geladen datei(Datendateiart::Bahn, "X 1\r\n", "K 5\r\n");
  datei.Sammeln(Werttyp::Ganzzahl, "K");
  EXPECT_EQ(datei.daten.Datendateien.Sammel.SammelWertAnzahl, 0);
  datei.Sammeln(Werttyp::Texte, "K");
  EXPECT_EQ(datei.daten.Datendateien.Sammel.SammelTextAnzahl, 0);
}

// The coaster, track and flat-ride integer look-ups keep the first integer in entry 1.
TEST(Sammler, ErsteGanzzahl) {
  for (Datendateiart art : {Datendateiart::Bahn, Datendateiart::Schienen, Datendateiart::Flatride}) {
    Geladen datei(art, "K 3\r\nK 4 5\r\n");
    const shell::SammelErgebnis& e = datei.Sammeln(Werttyp::Ganzzahl, "K");
    ASSERT_GE(e.SammelWertAnzahl, 1);
    EXPECT_EQ(e.SammelWertListe[1], 3);
    // Later integers only overwrite entry 2.
    EXPECT_EQ(datei.Werte(), (std::vector<std::int32_t>{3, 5}));

    Geladen hex(art, "K 3 $4\r\n");
    hex.Sammeln(Werttyp::Ganzzahl, "K");
    EXPECT_EQ(hex.Werte(), std::vector<std::int32_t>{3});
    EXPECT_EQ(hex.ui.Nachrichten(), std::vector<std::string>{Meldung911});
  }
}

TEST(Sammler, Meldung911Englisch) {
  Geladen datei(Datendateiart::Flatride, "K $1\r\n");
  datei.daten.Optionen.SpracheEnglisch = 1;
  datei.Sammeln(Werttyp::Ganzzahl, "K");
  EXPECT_EQ(datei.ui.Nachrichten(), std::vector<std::string>{"Error 911! Hexadecimal values are not supported yet."});
}

// Run through the AVX2 scans (where the processor has them) and through the scans of processors without them.
class SammlerScan : public testhilfe::BeideScans {};
VELMONTARIS_BEIDE_SCANS(SammlerScan);

std::string Zahlen(int von, int bis) {
  std::string zeile;
  for (int i = von; i <= bis; ++i) zeile += " " + std::to_string(i);
  return zeile;
}

TEST_P(SammlerScan, HundertGanzzahlenWagen) {
  {
    Geladen datei(Datendateiart::Wagen, "K" + Zahlen(1, 99) + "\r\n");
    datei.Sammeln(Werttyp::Ganzzahl, "K");
    EXPECT_EQ(datei.daten.Datendateien.Sammel.SammelWertAnzahl, 99);
    EXPECT_TRUE(datei.ui.Nachrichten().empty());
  }
  // The 100th integer, over two lines, raises 913 and ends the look-up (the '$' after it is never seen).
  Geladen datei(Datendateiart::Wagen, "K" + Zahlen(1, 60) + "\r\nK" + Zahlen(61, 100) + " 101 $\r\n");
  datei.Sammeln(Werttyp::Ganzzahl, "K");
  std::vector<std::int32_t> erwartet;
  for (int i = 1; i <= 100; ++i) erwartet.push_back(i);
  EXPECT_EQ(datei.Werte(), erwartet);
  EXPECT_EQ(datei.ui.Nachrichten(),
            std::vector<std::string>{
                "Fehler 913! QBV_WagenDaten Datei enthält mehr als 100 Werte für eine WagenDaten Angabe."});
}

// The decimal value of a text as its digits are read, one step at a time in the 64-bit significand, each
// result held as a double. The hexadecimal values below were worked out with exact rational arithmetic.
struct DezimalFall {
  const char* zeilen;
  bool gefunden;
  double wert;
};

TEST(Sammler, Dezimalwerte) {
  const DezimalFall faelle[] = {
      {"K 1.5\r\n", true, 1.5},
      {"K -2.25\r\n", true, -2.25},
      {"K 3\r\nK 4\r\n", true, 3.0},
      {"K 12.\r\n", true, 12.0},
      {"K 1.23456\r\n", true, 0x1.3be76c8b43958p+0},  // 1.234: further digits are dropped
      {"K 1.234\r\n", true, 0x1.3be76c8b43958p+0},
      {"K 1.5e3\r\n", true, 1.5},
      {"K 1,5\r\n", true, 1.0},
      {"K .5\r\n", true, 5.0},
      {"K -.5\r\n", true, 5.0},
      {"K abc 2\r\n", true, 2.0},
      {"K $5\r\n", true, 5.0},
      {"K 7 // 8\r\n", true, 7.0},
      {"K // 8\r\n", false, 0.0},
      {"K\r\n", false, 0.0},
      {"K \r\n", false, 0.0},
      {"K 8.2\r\n", true, 0x1.0666666666666p+3},
      {"K 0.3\r\n", true, 0x1.3333333333334p-2},     // above the double nearest to 0.3
      {"K -0.035\r\n", true, -0x1.1eb851eb851ebp-5},
      // Read in double steps these two would give ...b44p-4 and ...2f2p-4: the extended steps matter.
      {"K 0.069\r\n", true, 0x1.1a9fbe76c8b43p-4},
      {"K 0.099\r\n", true, 0x1.95810624dd2f1p-4},
      {"K 123.457\r\n", true, 0x1.edd3f7ced9169p+6},
  };
  for (const DezimalFall& fall : faelle) {
    SCOPED_TRACE(fall.zeilen);
    Geladen datei(Datendateiart::Bahn, fall.zeilen);
    const shell::SammelErgebnis& e = datei.Sammeln(Werttyp::Dezimalwert, "K");
    EXPECT_EQ(e.SammelDezimalwertGefunden, fall.gefunden ? 1 : 0);
    if (fall.gefunden) {
      EXPECT_EQ(e.SammelDezimalwertErgebnis, fall.wert);
    }
    EXPECT_TRUE(datei.ui.Nachrichten().empty());
  }
  Geladen null(Datendateiart::Bahn, "K -0\r\n");
  EXPECT_TRUE(std::signbit(null.Sammeln(Werttyp::Dezimalwert, "K").SammelDezimalwertErgebnis));
}

struct TextFall {
  const char* zeilen;
  Werttyp typ;
  std::vector<std::string> texte;
};

TEST(Sammler, Texte) {
  const Werttyp T = Werttyp::Texte;
  const Werttyp L = Werttyp::TexteMitLeerzeichen;
  const TextFall faelle[] = {
      {"K My Ride\r\n", T, {"My", "Ride"}},
      {"K My Ride\r\n", L, {"My Ride"}},
      {"K My Ride // note\r\n", L, {"My Ride "}},
      {"K My Ride // note\r\n", T, {"My", "Ride"}},
      {"K a\tb\r\n", L, {"a", "b"}},
      {"K a,b c\r\n", T, {"a", "b", "c"}},
      {"K a,b c\r\n", L, {"a,b c"}},
      {"K  ,\t a b  \r\n", L, {"a b  "}},
      {"K x//y\r\n", T, {"x"}},
      {"K x/y\r\n", T, {"x/y"}},
      {"K 3\r\nK 3\r\n", T, {"3", "3"}},
      {"K\r\n", T, {}},
      {"K \r\n", L, {}},
      {"K //\r\n", L, {}},
      {"KName\r\n", T, {"ame"}},   // the character after the key is always passed over
      {"K Gr\xFCn \xA0x\r\n", T, {"Gr\xFCn", "\xA0x"}},
      {"K last", L, {"last"}},     // the last line without CR LF ends at the tail
      {"K x/", T, {"x/"}},         // a '/' as the file's last byte is part of the text
      {"K ab\ncd\r\n", L, {"ab"}},  // a lone LF ends the text
      // Texts longer than sixteen bytes, ended at every place of such a stretch.
      {"K abcdefghijklmnopqrstuvwxyz/0123456789 x\r\n", T, {"abcdefghijklmnopqrstuvwxyz/0123456789", "x"}},
      {"K abcdefghijklmno//pqrs\r\n", T, {"abcdefghijklmno"}},  // the second '/' in the next stretch
      {"K abcdefghijklmnop/qrstuvwxyz/\r\n", T, {"abcdefghijklmnop/qrstuvwxyz/"}},
      {"K one two, three four five/six // c\r\n", L, {"one two, three four five/six "}},
      {"K one two, three four five/six // c\r\n", T, {"one", "two", "three", "four", "five/six"}},
      {"K abcdefghijklmnopqrstu\tvwxyz0123456789abcdef,g\r\n", L, {"abcdefghijklmnopqrstu", "vwxyz0123456789abcdef,g"}},
      {"K \xE4\xF6\xFC\xDF\xA0\xFF\x80" "ghijklmnopq\rK x\r\n", T, {"\xE4\xF6\xFC\xDF\xA0\xFF\x80" "ghijklmnopq"}},
      {"K abcdefghijklmnopqrstuvwxyz0123456789", L, {"abcdefghijklmnopqrstuvwxyz0123456789"}},
      {"K abcdefghijklmnopqrstuvwxyz012345678/", T, {"abcdefghijklmnopqrstuvwxyz012345678/"}},
  };
  for (const TextFall& fall : faelle) {
    SCOPED_TRACE(fall.zeilen);
    Geladen datei(Datendateiart::Flatride, fall.zeilen);
    datei.Sammeln(fall.typ, "K");
    EXPECT_EQ(datei.Texte(), fall.texte);
    EXPECT_TRUE(datei.ui.Nachrichten().empty());
  }
}

TEST_P(SammlerScan, FuenftausendTexteJeArt) {
  struct Fall {
    Datendateiart art;
    const char* meldung;
  };
  const Fall faelle[] = {
      {Datendateiart::Bahn, "Fehler 922! QBV_BahnDaten Datei enthält mehr als 5000 Texte für eine BahnDaten Angabe."},
      {Datendateiart::Wagen, "Fehler 923! QBV_WagenDaten Datei enthält mehr als 5000 Texte für eine WagenDaten Angabe."},
      {Datendateiart::Schienen,
       "Fehler 924! QBV_SchienenDaten Datei enthält mehr als 5000 Texte für eine SchienenDaten Angabe."},
      {Datendateiart::Flatride, "Fehler 925! CFR_Daten Datei enthält mehr als 5000 Texte für eine CFRDaten Angabe."},
  };
  std::string viertausendneunhundertneunundneunzig;
  for (int i = 1; i <= 4999; ++i) viertausendneunhundertneunundneunzig += "K t" + std::to_string(i) + "\r\n";
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.meldung);
    for (Werttyp typ : {Werttyp::Texte, Werttyp::TexteMitLeerzeichen}) {
      Geladen knapp(fall.art, viertausendneunhundertneunundneunzig);
      EXPECT_EQ(knapp.Sammeln(typ, "K").SammelTextAnzahl, 4999);
      EXPECT_TRUE(knapp.ui.Nachrichten().empty());

      Geladen voll(fall.art, viertausendneunhundertneunundneunzig + "K t5000\tt5001\r\nK t5002\r\n");
      const shell::SammelErgebnis& e = voll.Sammeln(typ, "K");
      ASSERT_EQ(e.SammelTextAnzahl, 5000);
      EXPECT_EQ(e.SammelTextListe[1], "t1");
      EXPECT_EQ(e.SammelTextListe[5000], "t5000");
      EXPECT_EQ(voll.ui.Nachrichten(), std::vector<std::string>{fall.meldung});
    }
  }
}

TEST(Sammler, GrenzmeldungenEnglisch) {
  struct Fall {
    Datendateiart art;
    Werttyp typ;
    const char* meldung;
  };
  const Fall faelle[] = {
      {Datendateiart::Wagen, Werttyp::Ganzzahl, "Error 913! QBV_WagenDaten file includes more than 100 values."},
      {Datendateiart::Bahn, Werttyp::Texte, "Error 922! QBV_BahnDaten file includes more than 5000 text entries."},
      {Datendateiart::Wagen, Werttyp::Texte, "Error 923! QBV_WagenDaten file includes more than 5000 text entries."},
      {Datendateiart::Schienen, Werttyp::TexteMitLeerzeichen,
       "Error 924! QBV_SchienenDaten file includes more than 5000 text entries."},
      {Datendateiart::Flatride, Werttyp::Texte, "Error 925! CFR_Daten file includes more than 5000 text entries."},
  };
  std::string zeilen;
  for (int i = 1; i <= 5000; ++i) zeilen += "K " + std::to_string(i) + "\r\n";
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.meldung);
    Geladen datei(fall.art, zeilen);
    datei.daten.Optionen.SpracheEnglisch = 1;
    datei.Sammeln(fall.typ, "K");
    EXPECT_EQ(datei.ui.Nachrichten(), std::vector<std::string>{fall.meldung});
  }
}

TEST(Sammler, JederAufrufSetztNurSeineAnzahlZurueck) {
  Geladen datei(Datendateiart::Wagen, "I 1 2\r\nD 2.5\r\nT a b c\r\n");
  datei.Sammeln(Werttyp::Ganzzahl, "I");
  datei.Sammeln(Werttyp::Dezimalwert, "D");
  datei.Sammeln(Werttyp::Texte, "T");
  const shell::SammelErgebnis& e = datei.daten.Datendateien.Sammel;
  EXPECT_EQ(e.SammelWertAnzahl, 2);
  EXPECT_EQ(e.SammelDezimalwertGefunden, 1);
  EXPECT_EQ(e.SammelTextAnzahl, 3);
  datei.Sammeln(Werttyp::Texte, "Fehlt");
  EXPECT_EQ(e.SammelTextAnzahl, 0);
  EXPECT_EQ(e.SammelWertAnzahl, 2);
  EXPECT_EQ(e.SammelDezimalwertGefunden, 1);
  datei.Sammeln(Werttyp::Dezimalwert, "Fehlt");
  EXPECT_EQ(e.SammelDezimalwertGefunden, 0);
  EXPECT_EQ(e.SammelWertAnzahl, 2);
}

TEST(Sammler, DeutscherSchluesselZuerst) {
  struct Fall {
    const char* zeilen;
    bool gefunden;
    std::int32_t wert;
  };
  const Fall faelle[] = {
      {"Laenge 1\r\nLength 2\r\nLen 3\r\n", true, 1},
      {"Length 2\r\nLaenge 1\r\n", true, 1},  // the German key wins wherever it stands
      {"Length 2\r\nLen 3\r\n", true, 2},
      {"Len 3\r\n", true, 3},
      {"Laenge\r\nLen 3\r\n", true, 3},  // a German key without a value counts as not found
      {"Andere 3\r\n", false, 0},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.zeilen);
    Geladen datei(Datendateiart::Bahn, fall.zeilen);
    const bool gefunden = shell::SammelnDeutschDannEnglisch(
        datei.daten, datei.ui, {Datendateiart::Bahn, Werttyp::Ganzzahl},
        shell::GanzeDatei(datei.daten.Datendateien.ZeilenAnzahl), "Laenge", {"Length", "Len"});
    EXPECT_EQ(gefunden, fall.gefunden);
    if (fall.gefunden) {
      EXPECT_EQ(datei.daten.Datendateien.Sammel.SammelWertListe[1], fall.wert);
    }
  }
}

TEST(Sammler, TrackSectionFenster) {
  struct Fall {
    std::vector<std::int32_t> zeilen;  // element 0 unused
    std::int32_t zeilenAnzahl;
    std::int32_t s;
    std::int32_t erste, letzte;  // letzte < erste: empty
  };
  const Fall faelle[] = {
      {{0, 3, 8, 30}, 40, 1, 4, 7},    // cut before the next section's line
      {{0, 3, 8, 30}, 40, 2, 9, 17},   // nine lines
      {{0, 3, 8, 30}, 40, 3, 31, 39},  // the last section: nine lines, the file's last line excluded
      {{0, 3, 8, 30}, 35, 3, 31, 34},
      {{0, 3, 4}, 20, 1, 1, 0},        // next section's line right after: empty
      {{0, 3, 4}, 20, 2, 5, 13},
      {{0, 5}, 6, 1, 1, 0},            // the section line is the line before the file's last
      {{0, 3, 8, 30}, 40, 0, 1, 0},
      {{0, 3, 8, 30}, 40, 4, 1, 0},
      {{0, 3, 8, 30}, 40, -1, 1, 0},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(::testing::Message() << "s=" << fall.s << " letzte Zeile " << fall.zeilenAnzahl);
    const shell::TrackSectionZeilen abschnitte{fall.zeilen, static_cast<std::int32_t>(fall.zeilen.size()) - 1};
    const shell::Zeilenfenster fenster = shell::TrackSectionFenster(fall.s, abschnitte, fall.zeilenAnzahl);
    if (fall.letzte < fall.erste) {
      EXPECT_LT(fenster.Letzte, fenster.Erste);
    } else {
      EXPECT_EQ(fenster.Erste, fall.erste);
      EXPECT_EQ(fenster.Letzte, fall.letzte);
    }
  }
}

// The named collectors of the main window: each reads its own kind's buffer with its own value type.
TEST(Sammler, BenannteSammlerDesHauptfensters) {
  ScriptedUi ui;
  shell::TForm1 form(ui);
  shell::Datendateibereich& b = form.Daten.Datendateien;
  // The same line layout in all four buffers, so one line table serves them all.
  auto laden = [&](shell::DatenZeichen& puffer, const std::string& wort) {
    const std::string inhalt = "// Kopf\r\nTrackSectionName A\r\nK " + wort + " 1.5\r\nK zwei 2\r\nX\r\n";
    puffer = shell::DatenZeichenAufbauen(inhalt);
    return inhalt;
  };
  laden(b.BahnDatenZeichen, "bahn");
  laden(b.SchienenDatenZeichen, "schi");
  laden(b.WagenDatenZeichen, "wage");
  const std::string inhalt = laden(b.FlatrideDatenZeichen, "flat");
  ASSERT_EQ(shell::ZeilentabelleAufbauen(b, b.FlatrideDatenZeichen, inhalt.size(), 4999), 1);
  const std::vector<std::int32_t> zeile = {0, 1};
  const shell::TrackSectionZeilen abschnitte{zeile, 1};
  const shell::SammelErgebnis& e = b.Sammel;

  struct Textfall {
    void (*sammler)(shell::TForm1&, std::string_view);
    std::vector<std::string> texte;
  };
  const Textfall textfaelle[] = {
      {shell::SammelTexte, {"bahn", "1.5", "zwei", "2"}},
      {shell::SammelTextemitLeerzeichen, {"bahn 1.5", "zwei 2"}},
      {shell::SammelTexteWagen, {"wage", "1.5", "zwei", "2"}},
      {shell::SammelTexteWagenmitLeerzeichen, {"wage 1.5", "zwei 2"}},
      {shell::SammelTexteFlatride, {"flat", "1.5", "zwei", "2"}},
      {shell::SammelTexteFlatridemitLeerzeichen, {"flat 1.5", "zwei 2"}},
  };
  for (const Textfall& fall : textfaelle) {
    fall.sammler(form, "K");
    EXPECT_EQ(std::vector<std::string>(e.SammelTextListe.begin() + 1, e.SammelTextListe.begin() + 1 + e.SammelTextAnzahl),
              fall.texte);
  }
  shell::SammelTexteSchienen(form, abschnitte, 0, "K");
  EXPECT_EQ(e.SammelTextAnzahl, 4);
  EXPECT_EQ(e.SammelTextListe[1], "schi");
  shell::SammelTexteSchienenmitLeerzeichen(form, abschnitte, 1, "K");
  EXPECT_EQ(e.SammelTextAnzahl, 2);
  EXPECT_EQ(e.SammelTextListe[1], "schi 1.5");

  for (auto sammler : {shell::SammelWertBahn, shell::SammelWertFlatride}) {
    sammler(form, "K");
    EXPECT_EQ(e.SammelWertListe[1], 1);
  }
  shell::SammelWerteWagen(form, "K");
  EXPECT_EQ(e.SammelWertAnzahl, 3);  // 1, 5 and 2
  shell::SammelWertSchienen(form, abschnitte, 1, "K");
  EXPECT_EQ(e.SammelWertListe[1], 1);
  for (auto sammler : {shell::SammelDezimalwertBahn, shell::SammelDezimalwertWagen, shell::SammelDezimalwertFlatride}) {
    sammler(form, "K");
    EXPECT_EQ(e.SammelDezimalwertErgebnis, 1.5);
  }
  shell::SammelDezimalwertSchienen(form, abschnitte, 1, "K");
  EXPECT_EQ(e.SammelDezimalwertGefunden, 1);
  EXPECT_TRUE(ui.Nachrichten().empty());
}

// A track file whose sections are found at the line-table entries 2, 4 and 16.
TEST(Sammler, SchienenAbschnitte) {
  std::string zeilen = "Global 7\r\n";                                   // entry 1
  zeilen += "TrackSectionName A\r\n";                                    // entry 2
  zeilen += "Wert 1\r\n";                                                // entry 3
  zeilen += "TrackSectionName B\r\n";                                    // entry 4
  for (int i = 5; i <= 12; ++i) zeilen += "Leer\r\n";                    // entries 5 .. 12
  zeilen += "Wert 2\r\n";                                                // entry 13: the ninth line after B
  zeilen += "Wert 3\r\n";                                                // entry 14: the tenth, outside
  zeilen += "Leer\r\n";                                                  // entry 15
  zeilen += "TrackSectionName C\r\n";                                    // entry 16
  zeilen += "Wert 4";                                                    // entry 17: the file's last line
  ScriptedUi ui;
  shell::TForm1 form(ui);
  const std::string inhalt = "// Kopf\r\n" + zeilen;
  shell::Datendateibereich& b = form.Daten.Datendateien;
  b.SchienenDatenZeichen = shell::DatenZeichenAufbauen(inhalt);
  ASSERT_EQ(shell::ZeilentabelleAufbauen(b, b.SchienenDatenZeichen, inhalt.size(), 154999), 1);
  ASSERT_EQ(b.ZeilenAnzahl, 17);
  const std::vector<std::int32_t> zeile = {0, 2, 4, 16};
  const shell::TrackSectionZeilen abschnitte{zeile, 3};

  struct Fall {
    std::int32_t s;
    std::vector<std::int32_t> werte;  // the "Wert" integers in the window (whole file for s = 0)
  };
  const Fall faelle[] = {{0, {1, 4}}, {1, {1}}, {2, {2}}, {3, {}}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.s);
    shell::SammelWertSchienen(form, abschnitte, fall.s, "Wert");
    EXPECT_EQ(std::vector<std::int32_t>(b.Sammel.SammelWertListe.begin() + 1,
                                        b.Sammel.SammelWertListe.begin() + 1 + b.Sammel.SammelWertAnzahl),
              fall.werte);
    shell::SammelTexteSchienen(form, abschnitte, fall.s, "Wert");
    EXPECT_EQ(b.Sammel.SammelTextAnzahl, fall.s == 0 ? 4 : static_cast<std::int32_t>(fall.werte.size()));
  }
  shell::SammelWertSchienen(form, abschnitte, 0, "Global");
  EXPECT_EQ(b.Sammel.SammelWertListe[1], 7);
  shell::SammelWertSchienen(form, abschnitte, 1, "Global");
  EXPECT_EQ(b.Sammel.SammelWertAnzahl, 0);
}

// A line table left from a longer file of another kind must not lead a scan out of the buffer.
TEST(Sammler, FremdeZeilentabelleBleibtImPuffer) {
  Geladen datei(Datendateiart::Schienen, std::string(200, 'K') + "\r\nK 1\r\nK 2\r\n");
  datei.daten.Datendateien.BahnDatenZeichen = shell::DatenZeichenAufbauen("ab");
  shell::Sammeln(datei.daten, datei.ui, {Datendateiart::Bahn, Werttyp::Texte}, {1, 3}, "K");
  EXPECT_EQ(datei.daten.Datendateien.Sammel.SammelTextAnzahl, 0);
  shell::Sammeln(datei.daten, datei.ui, {Datendateiart::Bahn, Werttyp::Ganzzahl}, {1, 400000}, "");
  EXPECT_EQ(datei.daten.Datendateien.Sammel.SammelWertAnzahl, 0);
}

TEST(Sammler, DezimalwertLesen) {
  struct Fall {
    const char* text;
    double wert;
    std::size_t laenge;
  };
  const Fall faelle[] = {{"8.2", 0x1.0666666666666p+3, 3}, {"-1.23456", -0x1.3be76c8b43958p+0, 6},
                         {"12.x", 12.0, 3},                {"x", 0.0, 0},
                         {"-x", 0.0, 0},                   {"-0.5", -0.5, 4}};
  for (const Fall& fall : faelle) {
    const shell::Dezimalwert d = shell::DezimalwertLesen(fall.text);
    EXPECT_EQ(d.Wert, fall.wert) << fall.text;
    EXPECT_EQ(d.Laenge, fall.laenge) << fall.text;
  }
}

// The line heads only rule lines out: every look-up finds what the same look-up finds by comparing in the text
// (a copy of the record, whose heads belong to the copied record's buffer and so are not used). Keys shorter and
// longer than a head, keys that share a head, bytes from 0x80 on, lines shorter than a head, a last line
// without CR LF.
TEST(Sammler, ZeilenkoepfeAendernKeinErgebnis) {
  const std::string zeilen =
      "K 1\r\nKe 2\r\nKey 3\r\nKeyWort 4\r\nKeyWort1 5\r\nKeyWort12 6 x\r\nKeyWort123 7\r\nKeyWort124 8\r\n"
      "\xE4Wert 9\r\n\xE4Wert\r\nk 10\r\n\r\nK\r\n  K 11\r\nKeyWort12$\r\nKeyWort12 -3.25";
  const char* const schluessel[] = {"K",        "Ke",         "Key",        "KeyWort", "KeyWort1", "KeyWort12",
                                    "KeyWort123", "KeyWort124", "KeyWort1234", "\xE4Wert", "k",        "Fehlt"};
  Geladen mit(Datendateiart::Wagen, zeilen);
  const shell::Datendateibereich& b = mit.daten.Datendateien;
  ASSERT_EQ(b.Zeilenkoepfe(b.WagenDatenZeichen, 1, b.ZeilenAnzahl).size(), static_cast<std::size_t>(b.ZeilenAnzahl));
  for (const Werttyp typ : {Werttyp::Ganzzahl, Werttyp::Dezimalwert, Werttyp::Texte, Werttyp::TexteMitLeerzeichen}) {
    for (const char* k : schluessel) {
      SCOPED_TRACE(k);
      Geladen ohne = mit;
      const shell::Datendateibereich& o = ohne.daten.Datendateien;
      ASSERT_TRUE(o.Zeilenkoepfe(o.WagenDatenZeichen, 1, o.ZeilenAnzahl).empty());
      const shell::SammelErgebnis& e = mit.Sammeln(typ, k);
      const shell::SammelErgebnis& f = ohne.Sammeln(typ, k);
      EXPECT_EQ(mit.Werte(), ohne.Werte());
      EXPECT_EQ(mit.Texte(), ohne.Texte());
      EXPECT_EQ(e.SammelDezimalwertGefunden, f.SammelDezimalwertGefunden);
      if (e.SammelDezimalwertGefunden == 1) {
        EXPECT_EQ(e.SammelDezimalwertErgebnis, f.SammelDezimalwertErgebnis);
      }
      EXPECT_EQ(mit.ui.Nachrichten(), ohne.ui.Nachrichten());
    }
  }
  // A build that stops at the line limit leaves no heads behind.
  Geladen grenze(Datendateiart::Wagen, zeilen);
  shell::Datendateibereich& g = grenze.daten.Datendateien;
  EXPECT_EQ(shell::ZeilentabelleAufbauen(g, g.WagenDatenZeichen, g.WagenDatenZeichen.size() - 100, 3), 0);
  EXPECT_TRUE(g.Zeilenkoepfe(g.WagenDatenZeichen, 1, 2).empty());
}

}  // namespace
