/*
 * Checks the structure check that reads a data file of one of four kinds. Strukturpruefung asks
 * the UI for a file, offering the kind's pattern and start folder. It reads the file into the
 * kind's own buffer with a fixed tail behind it and builds a line table shared by all kinds. It
 * refuses a file that cannot be opened, is too small or too large, has the wrong header sums, has
 * too many lines, or has a name part with other than letters and digits. The line table is
 * compared with a byte-by-byte walk, using both the AVX2 blocks and the plain scan, built at once
 * and in steps. Messages are compared byte for byte in both languages.
 */
#include "shell/Datendatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>

#include "platform/Codec.h"

#include "shell/Hauptdaten.h"
#include "shell/Main.h"
#include "support/BeideScans.h"
#include "support/ScriptedUi.h"
#include "support/Speichermessung.h"
#include "support/TempVerzeichnis.h"

namespace {

using shell::Datendateiart;
using testhilfe::ScriptedUi;

// Three bytes of "// ", 83 dashes and CR LF make 88 bytes. The header opens and closes with this
// line.
const std::string Strichzeile = "// " + std::string(83, '-') + "\r\n";

// The comment header each writer emits, line by line as its file format documents it.
std::string Kopf(const std::string& zweiteZeile) {
  // Six CR LF pairs: five comment lines and one empty line, which DateiMitZeilenpaaren counts on.
  // Only the second line differs between kinds, so header lengths differ by the names in it.
  // Bahn's header is 398 bytes; "Schienen" has four letters more than "Bahn", which gives 402.
  return Strichzeile + zweiteZeile + "\r\n" + "// zur Verwendung mit der Software 'Velmontaris' von Orvane Falbeck\r\n" +
         "// Datei erstellt mit Velmontaris Version 1.00 (31.Okt.2013)\r\n" + Strichzeile + "\r\n";
}

std::string KopfVon(Datendateiart art) {
  switch (art) {
    case Datendateiart::Bahn:
      return Kopf("// 'QBV_BahnDaten' fuer QuobvanMirtelzoxes (QBV) im Spiel RollerCoaster Tycoon 3 (RCT3)");
    case Datendateiart::Schienen:
      return Kopf("// 'QBV_SchienenDaten' fuer QuobvanMirtelzoxes (QBV) im Spiel RollerCoaster Tycoon 3 (RCT3)");
    case Datendateiart::Wagen:
      return Kopf("// 'QBV_WagenDaten' fuer QuobvanMirtelzoxes (QBV) im Spiel RollerCoaster Tycoon 3 (RCT3)");
    case Datendateiart::Flatride:
      return Kopf("// 'CFR_Daten' fuer CustomFlatrides (CFR) im Spiel RollerCoaster Tycoon 3 (RCT3)");
  }
  // Reached only for a value no case names. The empty text would fail every header test.
  return {};
}

// The per-kind tables of lengths and messages below list the kinds in this order and are indexed
// by static_cast<int>(art).
const Datendateiart AlleArten[] = {Datendateiart::Bahn, Datendateiart::Schienen, Datendateiart::Wagen,
                                   Datendateiart::Flatride};

// Builds a name in the kind's own form, prefix plus name part plus .txt, so a plain letter part
// such as Abc passes the name check.
std::string Dateiname(Datendateiart art, const std::string& namensteil) {
  return shell::DatendateiVon(art).Dateipraefix + namensteil + ".txt";
}

// A main record and a folder to read files from.
struct Umgebung {
  testhilfe::TempVerzeichnis ordner;
  // The open dialog leaves the current folder at the chosen file's folder; it is restored at the end.
  testhilfe::OrdnerWechsel wechsel{ordner.pfad()};
  // A fresh main record per Umgebung, so the buffers, the folder fields and the shared line table
  // start from their defaults in each case.
  shell::Hauptdatensatz daten;
  ScriptedUi ui;

  // Offered to the open dialog as its start folder. DialogMitMusterUndStartverzeichnis overrides
  // it to check that it is passed on.
  Umgebung() { daten.Optionen.StartVerzeichnis = ordner.text(); }

  // Returns the path with a forward slash. The check stores that folder, with a trailing slash, as
  // the kind's folder.
  std::string Datei(const std::string& name, const std::string& inhalt) {
    ordner.Datei(name, inhalt);
    return ordner.text() + "/" + name;
  }
  // Queues the path as the dialog's answer just before the check asks, so each read consumes
  // exactly one scripted answer. A path to a missing file still gets through the dialog and then
  // fails on opening.
  shell::Strukturergebnis Lesen(Datendateiart art, const std::string& pfad) {
    ui.ErwarteDatei(pfad);
    return shell::Strukturpruefung(daten, ui, art);
  }
};

// The line table's tests run through the AVX2 blocks (where the processor has them) and through the scan of
// processors without them.
class DatendateiScan : public testhilfe::BeideScans {};
// Runs every DatendateiScan test once with the AVX2 blocks and once with the plain scan.
VELMONTARIS_BEIDE_SCANS(DatendateiScan);

// The line table of a text in the DatenZeichen layout found byte by byte: the position after each CR LF pair from
// position 1 on that starts before `groesse`, and the first eight bytes there (bytes past the buffer 0).
struct ErwarteteTabelle {
  // Line starts in the order found. The real table keeps the same values from index 1 on.
  std::vector<std::int32_t> anfaenge;
  // The first eight bytes of each line read as a little-endian word, the first byte lowest.
  std::vector<std::uint64_t> koepfe;
};
// Only pairs whose CR lies before groesse count, but the LF may be the tail's first byte; without
// a tail, a CR at the buffer's last byte has no partner. Example: in "ab\r\ncd" with the tail, the
// pair at 2 gives start 4, and that start's head takes c, d, then 13 and 10 from the tail, then
// zeros.
ErwarteteTabelle ByteFuerByte(const shell::DatenZeichen& zeichen, std::size_t groesse) {
  ErwarteteTabelle t;
  for (std::size_t p = 1; p < groesse; ++p) {
    if (zeichen[p] != '\r' || p + 1 >= zeichen.size() || zeichen[p + 1] != '\n') continue;
    t.anfaenge.push_back(static_cast<std::int32_t>(p + 2));
    std::uint64_t kopf = 0;
    for (std::size_t i = 0; i < 8 && p + 2 + i < zeichen.size(); ++i) {
      kopf |= static_cast<std::uint64_t>(zeichen[p + 2 + i]) << (8 * i);
    }
    t.koepfe.push_back(kopf);
  }
  return t;
}

// The writer's header must equal the kind's Dateikopf exactly, and header plus one line passes
// with 1 and no message. Flatride's header is 391 bytes, one short of the least size, so its test
// file passes only through the 5-byte line behind it.
TEST(Datendatei, KopfJederArtIstDerDokumentierteUndWirdAngenommen) {
  const std::size_t laengen[] = {398, 402, 399, 391};
  for (Datendateiart art : AlleArten) {
    SCOPED_TRACE(shell::DatendateiVon(art).Muster);
    const std::string kopf = KopfVon(art);
    EXPECT_EQ(kopf.size(), laengen[static_cast<int>(art)]);
    EXPECT_EQ(shell::DatendateiVon(art).Dateikopf, kopf);

    Umgebung u;
    const shell::Strukturergebnis ergebnis = u.Lesen(art, u.Datei(Dateiname(art, "Abc"), kopf + "X 1\r\n"));
    EXPECT_EQ(ergebnis.Ergebnis, 1);
    EXPECT_TRUE(u.ui.Nachrichten().empty());
  }
}

// Each kind refuses each other kind's header with its own header message, so the header test
// compares against this kind's values and does not accept just any known header.
TEST(Datendatei, KopfEinerAnderenArtWirdAbgewiesen) {
  const int meldung[] = {122, 322, 163, 504};
  const char* text[] = {
      "Fehler 122! Dateiinhalt entspricht nicht der QBV_BahnDaten Struktur oder scheint zu einer anderen "
      "Velmontaris-Version zu gehören.",
      "Fehler 322! Dateiinhalt entspricht nicht der QBV_SchienenDaten Struktur oder scheint zu einer anderen "
      "Velmontaris-Version zu gehören.",
      "Fehler 163! Dateiinhalt entspricht nicht der QBV_WagenDaten Struktur oder scheint zu einer anderen "
      "Velmontaris-Version zu gehören.",
      "Fehler 504! Dateiinhalt entspricht nicht der CFR_Daten Struktur oder scheint zu einer anderen "
      "Velmontaris-Version zu gehören."};
  for (Datendateiart art : AlleArten) {
    for (Datendateiart fremd : AlleArten) {
      if (fremd == art) continue;
      SCOPED_TRACE(std::string(shell::DatendateiVon(art).Muster) + " <- " + shell::DatendateiVon(fremd).Muster);
      Umgebung u;
      EXPECT_EQ(u.Lesen(art, u.Datei(Dateiname(art, "A"), KopfVon(fremd) + "X 1\r\n")).Ergebnis, 0);
      // Exactly one message, since the check stops at the first refusal.
      ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
      EXPECT_EQ(u.ui.Nachrichten()[0], text[static_cast<int>(art)]) << meldung[static_cast<int>(art)];
    }
  }
}

// The least size is 392 bytes. 391 bytes of a valid header are too small; 392 pass even without
// the header's last line, because the sums stop at position 389. The size test comes first, so an
// empty file gets the size message, while 392 K's and a content line in the header's place get the
// header message.
TEST(Datendatei, Groessengrenze) {
  const std::string kopf = KopfVon(Datendateiart::Bahn);
  struct Fall {
    std::string inhalt;
    std::int32_t ergebnis;
    const char* meldung;  // nullptr: none
  };
  const char* zuKlein = "Fehler 121! Dateiinhalt entspricht nicht der QBV_BahnDaten Struktur.";
  const char* falscherKopf =
      "Fehler 122! Dateiinhalt entspricht nicht der QBV_BahnDaten Struktur oder scheint zu einer anderen "
      "Velmontaris-Version zu gehören.";
  const Fall faelle[] = {
      {"", 0, zuKlein},
      {kopf.substr(0, 391), 0, zuKlein},
      // 392 bytes pass the size test; the header sums cover only positions 1 .. 389.
      {kopf.substr(0, 392), 1, nullptr},
      {std::string(392, 'K'), 0, falscherKopf},
      {"BahnName Test\r\n" + std::string(400, ' '), 0, falscherKopf},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.inhalt.size());
    Umgebung u;
    EXPECT_EQ(u.Lesen(Datendateiart::Bahn, u.Datei("QBV_BahnDaten_X.txt", fall.inhalt)).Ergebnis, fall.ergebnis);
    if (fall.meldung == nullptr) {
      EXPECT_TRUE(u.ui.Nachrichten().empty());
    } else {
      ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
      EXPECT_EQ(u.ui.Nachrichten()[0], fall.meldung);
    }
    // The buffer of the kind holds the new file even when the check refused it.
    EXPECT_EQ(u.daten.Datendateien.BahnDatenZeichen.size(), fall.inhalt.size() + 100);
  }
}

// Header sums over the Wagen header. Only positions 1 to 389 count, in two sums: all bytes, and
// every fifth byte from position 1. A change at 0 or 390 passes, a change at 100 or 389 fails, and
// a header shifted by three bytes fails even though it holds the same text.
TEST(Datendatei, Kopfsummen) {
  const std::string kopf = KopfVon(Datendateiart::Wagen) + "ZugName A\r\n";
  struct Fall {
    const char* name;
    std::string inhalt;
    std::int32_t ergebnis;
  };
  std::string ersteGeaendert = kopf;
  ersteGeaendert[0] = 'X';  // position 0 is not summed
  std::string einsGeaendert = kopf;
  einsGeaendert[100] = 'x';
  std::string letzteSummierte = kopf;
  letzteSummierte[389] = static_cast<char>(letzteSummierte[389] + 1);
  std::string ersteNichtSummierte = kopf;
  ersteNichtSummierte[390] = 'Q';
  // Swapping bytes 1 and 2 keeps the sum of all bytes but changes the sum of every fifth byte.
  std::string fuenfte = kopf;
  std::swap(fuenfte[1], fuenfte[2]);
  // With equal bytes the swap would change nothing, and the expected refusal could not happen.
  ASSERT_NE(kopf[1], kopf[2]);
  // Swapping bytes 2 and 3 keeps both sums: the header differs, yet it is accepted.
  std::string beideGleich = kopf;
  // Neither 2 nor 3 is in the every-fifth set 1, 6, 11, ..., and the total ignores order, so the
  // swap cannot be seen.
  std::swap(beideGleich[2], beideGleich[3]);
  ASSERT_NE(kopf[2], kopf[3]);
  const std::string ohneVorspann = kopf.substr(3);  // the header does not start at position 0
  const Fall faelle[] = {
      {"unveraendert", kopf, 1},
      {"Position 0", ersteGeaendert, 1},
      {"Position 100", einsGeaendert, 0},
      {"Position 389", letzteSummierte, 0},
      {"Position 390", ersteNichtSummierte, 1},
      {"jedes fuenfte", fuenfte, 0},
      {"beide Summen gleich", beideGleich, 1},
      {"verschoben", ohneVorspann, 0},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Umgebung u;
    // The refusals are checked in their English text here.
    u.daten.Optionen.SpracheEnglisch = 1;
    EXPECT_EQ(u.Lesen(Datendateiart::Wagen, u.Datei("QBV_WagenDaten_Z.txt", fall.inhalt)).Ergebnis, fall.ergebnis);
    if (fall.ergebnis == 1) {
      EXPECT_TRUE(u.ui.Nachrichten().empty());
    } else {
      ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
      EXPECT_EQ(u.ui.Nachrichten()[0],
                "Error 163! File content does not match the QBV_WagenDaten structure or it originates from another "
                "Velmontaris version.");
    }
  }
}

// Positions 1 to 389 are 389 bytes. Positions 1, 6, ..., 386 are (386 - 1) / 5 + 1 = 78 bytes.
// With 0xFF everywhere that gives 389 * 255 and 78 * 255, which shows the bytes are summed
// unsigned.
TEST(Datendatei, KopfsummenZaehlenDiePositionen1Bis389UndJedeFuenfte) {
  // Position p holds the value p % 7 + 1: the sums are easy to count by hand.
  std::string inhalt;
  for (int p = 0; p < 400; ++p) inhalt.push_back(static_cast<char>(p % 7 + 1));
  const shell::DatenZeichen zeichen = shell::DatenZeichenAufbauen(inhalt);
  std::int32_t alle = 0, fuenfte = 0;
  for (int p = 1; p <= 389; ++p) alle += p % 7 + 1;
  for (int p = 1; p <= 386; p += 5) fuenfte += p % 7 + 1;
  EXPECT_EQ(shell::KopfsummeAlleBytes(zeichen), alle);
  EXPECT_EQ(shell::KopfsummeJedes5Byte(zeichen), fuenfte);
  // Bytes above 127 count as 128 .. 255.
  const shell::DatenZeichen hoch = shell::DatenZeichenAufbauen(std::string(400, '\xFF'));
  EXPECT_EQ(shell::KopfsummeAlleBytes(hoch), 389 * 255);
  EXPECT_EQ(shell::KopfsummeJedes5Byte(hoch), 78 * 255);
}

// The buffer holds each file byte as one byte: every value 0 .. 255 reads back as itself, and the memory it takes
// is the file's size and the tail.
TEST(Datendatei, DatenZeichenHaltenJedesByteAlsEinByte) {
  // 4096 rounds of all 256 values, 1 MiB in all, so the capacity bound below can tell a byte
  // buffer from one of wider elements.
  std::string inhalt;
  for (int runde = 0; runde < 4096; ++runde) {
    for (int b = 0; b < 256; ++b) inhalt.push_back(static_cast<char>(b));
  }
  const shell::DatenZeichen zeichen = shell::DatenZeichenAufbauen(inhalt);
  // The tail follows the file's bytes.
  ASSERT_EQ(zeichen.size(), inhalt.size() + shell::DatenZeichenAnhang);
  // Compared as unsigned, so values 0x80 to 0xFF must not come back sign-extended.
  for (std::size_t i = 0; i < inhalt.size(); ++i) ASSERT_EQ(zeichen[i], static_cast<unsigned char>(inhalt[i])) << i;
  // Allows for spare capacity but not a wider element: 1 MiB of 32-bit elements would take 4 MiB,
  // above the 2 MiB allowed.
  EXPECT_LE(zeichen.capacity() * sizeof(shell::DatenZeichen::value_type), 2 * inhalt.size());
}

// The tail holds CR LF at its start and again 50 bytes in, and zeros elsewhere. For two file
// bytes, that puts 13, 10 at positions 2, 3 and 52, 53 of 102.
TEST(Datendatei, DatenZeichenMitAnhang) {
  const shell::DatenZeichen zeichen = shell::DatenZeichenAufbauen("a\xE9");
  ASSERT_EQ(zeichen.size(), 102u);
  EXPECT_EQ(zeichen[0], 'a');
  EXPECT_EQ(zeichen[1], 0xE9u);
  for (std::size_t i = 2; i < zeichen.size(); ++i) {
    const std::uint32_t erwartet = (i == 2 || i == 52) ? 13u : (i == 3 || i == 53) ? 10u : 0u;
    EXPECT_EQ(zeichen[i], erwartet) << i;
  }
}

// ZeilenAnzahl starts at 77 so the test can see it overwritten by the count found. A pair at
// position 0 starts no line, and a lone CR or LF breaks nothing. A pair that ends the text still
// counts, and its line starts at the text's end. In "a\rb\nc\r\r\nd" the only pair is at 6, so the
// one line starts at 8.
TEST(Datendatei, Zeilentabelle) {
  struct Fall {
    const char* name;
    std::string inhalt;
    std::vector<std::int32_t> anfaenge;
  };
  const Fall faelle[] = {
      {"mit Zeilenende", "ab\r\ncd\r\n", {4, 8}},
      {"ohne Zeilenende", "ab\r\ncd", {4}},
      {"CR LF an Position 0 zaehlt nicht", "\r\nab\r\n", {6}},
      {"CR allein und LF allein", "a\rb\nc\r\r\nd", {8}},
      {"leere Zeilen", "a\r\n\r\n\r\n", {3, 5, 7}},
      {"leer", "", {}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    shell::Datendateibereich bereich;
    bereich.ZeilenAnzahl = 77;
    const shell::DatenZeichen zeichen = shell::DatenZeichenAufbauen(fall.inhalt);
    // A result of 1 means the table was built within the limit of 4999 lines.
    EXPECT_EQ(shell::ZeilentabelleAufbauen(bereich, zeichen, fall.inhalt.size(), 4999), 1);
    ASSERT_EQ(bereich.ZeilenAnzahl, static_cast<std::int32_t>(fall.anfaenge.size()));
    for (std::size_t k = 1; k <= fall.anfaenge.size(); ++k) EXPECT_EQ(bereich.ZeilenAnfang[k], fall.anfaenge[k - 1]);
  }
}

// The table over texts of CRs, LFs and other bytes, against a byte-by-byte walk: pairs that straddle the steps
// the table is built in, CRs at the text's last byte, texts with and without the loaded tail.
TEST_P(DatendateiScan, ZeilentabelleWieByteFuerByte) {
  // 300 rounds of 0 to 99 bytes, then 100 rounds of 1000 to 3999 bytes. CR appears twice in the
  // character set to make pairs frequent.
  std::mt19937 zufall(15);
  const char zeichenvorrat[] = {'\r', '\n', 'a', '/', '\r', 'K'};
  for (int runde = 0; runde < 400; ++runde) {
    const std::size_t laenge = runde < 300 ? static_cast<std::size_t>(runde % 100) : 1000 + zufall() % 3000;
    std::string inhalt(laenge, ' ');
    for (char& c : inhalt) c = zeichenvorrat[zufall() % sizeof zeichenvorrat];
    const bool mitAnhang = runde % 2 == 0;
    // Even rounds carry the tail and odd ones end right after the text, so the scan is checked
    // both with and without bytes behind it.
    const shell::DatenZeichen zeichen =
        mitAnhang ? shell::DatenZeichenAufbauen(inhalt) : shell::DatenZeichen(inhalt.begin(), inhalt.end());
    const auto [anfaenge, koepfe] = ByteFuerByte(zeichen, inhalt.size());
    SCOPED_TRACE(inhalt);
    shell::Datendateibereich bereich;
    ASSERT_EQ(shell::ZeilentabelleAufbauen(bereich, zeichen, inhalt.size(), 4999), 1);
    ASSERT_EQ(bereich.ZeilenAnzahl, static_cast<std::int32_t>(anfaenge.size()));
    for (std::size_t k = 1; k <= anfaenge.size(); ++k) ASSERT_EQ(bereich.ZeilenAnfang[k], anfaenge[k - 1]) << k;
    if (anfaenge.empty()) continue;
    const auto gefunden = bereich.Zeilenkoepfe(zeichen, 1, bereich.ZeilenAnzahl);
    ASSERT_EQ(std::vector<std::uint64_t>(gefunden.begin(), gefunden.end()), koepfe);
  }
}

// The table built in steps while the text arrives (steps of any size, the limit reached or not) ends as the one
// built over the whole text.
TEST_P(DatendateiScan, ZeilentabelleInSchrittenWieAufEinmal) {
  std::mt19937 zufall(16);
  const char zeichenvorrat[] = {'\r', '\n', 'a', '\r', 'K', 'e', 'y'};
  // Each round builds the table once over the whole text and once step by step, from a buffer
  // whose later bytes are still filler. Both must give the same result, count, starts and heads.
  for (int runde = 0; runde < 300; ++runde) {
    std::string inhalt(static_cast<std::size_t>(runde < 100 ? runde * 3 : 500 + zufall() % 5000), ' ');
    for (char& c : inhalt) c = zeichenvorrat[zufall() % sizeof zeichenvorrat];
    const shell::DatenZeichen zeichen = shell::DatenZeichenAufbauen(inhalt);
    // Every third round gets a limit of 1 to 400 lines, which many texts exceed, so the refusal
    // path is compared as well.
    const std::int32_t grenze = runde % 3 == 0 ? 1 + static_cast<std::int32_t>(zufall() % 400) : 4999;
    SCOPED_TRACE(runde);

    shell::Datendateibereich ganz;
    // Both tables start at 5, so a refused build that leaves the count alone can be compared.
    ganz.ZeilenAnzahl = 5;
    const std::int32_t erwartet = shell::ZeilentabelleAufbauen(ganz, zeichen, inhalt.size(), grenze);

    // The bytes not yet arrived are CR LF pairs, which a step must not take for the file's.
    shell::DatenZeichen ankommend(zeichen.size());
    for (std::size_t i = 0; i < ankommend.size(); ++i) ankommend[i] = i % 2 == 0 ? '\r' : '\n';
    shell::Datendateibereich schritte;
    schritte.ZeilenAnzahl = 5;
    // The builder writes into schritte as it goes. Weiter gets the bytes that have arrived so far,
    // and Abschluss, given the full buffer, ends the build and gives the result.
    shell::Zeilentabellenaufbau aufbau(schritte, grenze);
    for (std::size_t verfuegbar = 0; verfuegbar < inhalt.size();) {
      const std::size_t vorher = verfuegbar;
      // Steps of 1 to 200 bytes, so the CR and LF of one pair often arrive in different steps.
      verfuegbar = std::min(inhalt.size(), verfuegbar + 1 + zufall() % 200);
      std::copy(zeichen.begin() + static_cast<std::ptrdiff_t>(vorher),
                zeichen.begin() + static_cast<std::ptrdiff_t>(verfuegbar),
                ankommend.begin() + static_cast<std::ptrdiff_t>(vorher));
      aufbau.Weiter(ankommend.data(), verfuegbar);
    }
    // Before Abschluss the whole text and its tail are in place, as after the last read.
    std::copy(zeichen.begin(), zeichen.end(), ankommend.begin());
    ASSERT_EQ(aufbau.Abschluss(ankommend, inhalt.size()), erwartet);
    ASSERT_EQ(schritte.ZeilenAnzahl, ganz.ZeilenAnzahl);
    // After a refusal, only entries 1 to grenze are compared, those the build reached before
    // stopping. The bound by the table's size covers texts with fewer lines.
    const std::size_t eintraege = static_cast<std::size_t>(erwartet == 1 ? ganz.ZeilenAnzahl : grenze) + 1;
    for (std::size_t k = 1; k < eintraege && k < ganz.ZeilenAnfang.size(); ++k) {
      ASSERT_EQ(schritte.ZeilenAnfang[k], ganz.ZeilenAnfang[k]) << k;
    }
    const auto koepfe = schritte.Zeilenkoepfe(ankommend, 1, schritte.ZeilenAnzahl);
    const auto koepfeGanz = ganz.Zeilenkoepfe(zeichen, 1, ganz.ZeilenAnzahl);
    ASSERT_EQ(std::vector<std::uint64_t>(koepfe.begin(), koepfe.end()),
              std::vector<std::uint64_t>(koepfeGanz.begin(), koepfeGanz.end()));
  }
}

// The step from one fitting head to the next finds every fitting head, in order, wherever it stands among the
// heads tested together.
TEST_P(DatendateiScan, KopfmusterFindetJedenPassendenKopf) {
  // The heads made from Key carry random bits from bit 24 up, past its three letters. Which heads
  // fit is decided by Passt itself, so the test checks only that Naechster agrees with it.
  std::mt19937 zufall(7);
  const shell::Kopfmuster muster = shell::KopfmusterVon("Key");
  for (int runde = 0; runde < 200; ++runde) {
    // Short lists and long ones (which are tested in blocks), with fitting heads dense and sparse.
    const bool lang = runde >= 100;
    // Long lists of 64 to 463 heads have fitting candidates about 1 in 40, short ones about 1 in
    // 3.
    std::vector<std::uint64_t> koepfe(lang ? 64 + zufall() % 400 : static_cast<std::size_t>(runde % 23));
    for (std::uint64_t& kopf : koepfe) {
      kopf = zufall() % (lang ? 40 : 3) == 0 ? shell::KopfmusterVon("Key").Wert | (std::uint64_t{zufall()} << 24)
                                              : shell::KopfmusterVon("Kex").Wert;
    }
    std::vector<std::size_t> erwartet;
    for (std::size_t i = 0; i < koepfe.size(); ++i) {
      if (muster.Passt(koepfe[i])) erwartet.push_back(i);
    }
    std::vector<std::size_t> gefunden;
    // Naechster returns the index of the next fitting head at or after its start. When none is
    // left it returns at least koepfe.size(), which ends the loop.
    for (std::size_t i = muster.Naechster(koepfe, 0); i < koepfe.size(); i = muster.Naechster(koepfe, i + 1)) {
      gefunden.push_back(i);
    }
    EXPECT_EQ(gefunden, erwartet);
  }
}

// Builds a file of exactly paare CR LF pairs: six from the header, then one K line for each
// further pair. With paare = 4998 that is 4992 K lines.
std::string DateiMitZeilenpaaren(Datendateiart art, int paare) {
  std::string inhalt = KopfVon(art);  // six pairs
  inhalt.reserve(inhalt.size() + static_cast<std::size_t>(paare) * 3);
  for (int i = 6; i < paare; ++i) inhalt += "K\r\n";
  return inhalt;
}

// A file one pair below the kind's limit is read; one pair more is refused with the kind's line
// message.
TEST_P(DatendateiScan, Zeilengrenzen) {
  struct Fall {
    Datendateiart art;
    int grenze;
    const char* meldung;
  };
  const Fall faelle[] = {
      {Datendateiart::Bahn, 4999, "Fehler 116! QBV_BahnDaten Datei enthält mehr als 5000 Zeilen."},
      {Datendateiart::Schienen, 154999, "Fehler 316! QBV_SchienenDaten Datei enthält mehr als 155000 Zeilen."},
      {Datendateiart::Wagen, 4999, "Fehler 167! QBV_WagenDaten Datei enthält mehr als 5000 Zeilen."},
      {Datendateiart::Flatride, 4999, "Fehler 502! CFR_Daten Datei enthält mehr als 5000 Zeilen."},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.meldung);
    Umgebung u;
    // One pair fewer than the limit is accepted; the last line is the empty one after the last CR LF.
    const std::string gut = DateiMitZeilenpaaren(fall.art, fall.grenze - 1);
    EXPECT_EQ(u.Lesen(fall.art, u.Datei(Dateiname(fall.art, "Gut"), gut)).Ergebnis, 1);
    EXPECT_TRUE(u.ui.Nachrichten().empty());
    // grenze - 1 pairs give as many line starts, the last at the end of the file.
    ASSERT_EQ(u.daten.Datendateien.ZeilenAnzahl, fall.grenze - 1);
    EXPECT_EQ(u.daten.Datendateien.ZeilenAnfang[static_cast<std::size_t>(fall.grenze - 1)],
              static_cast<std::int32_t>(gut.size()));

    // The pair number `grenze` ends the read; the count keeps the previous file's value.
    const std::string schlecht = DateiMitZeilenpaaren(fall.art, fall.grenze);
    EXPECT_EQ(u.Lesen(fall.art, u.Datei(Dateiname(fall.art, "Schlecht"), schlecht)).Ergebnis, 0);
    ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
    EXPECT_EQ(u.ui.Nachrichten()[0], fall.meldung);
    EXPECT_EQ(u.daten.Datendateien.ZeilenAnzahl, fall.grenze - 1);
    // The table was still filled up to entry grenze before the refusal, even though the count was
    // not updated.
    EXPECT_EQ(u.daten.Datendateien.ZeilenAnfang[static_cast<std::size_t>(fall.grenze)],
              static_cast<std::int32_t>(schlecht.size()));
  }
}

// The structure check over every data file among the fixtures, as it is and with its lines after the header
// repeated up to just below its kind's line limit (read in many steps): each passes, with the line table and
// heads found byte by byte.
TEST_P(DatendateiScan, StrukturpruefungUeberDenFixtures) {
  struct Ordner {
    const char* name;
    Datendateiart art;
  };
  // Both the coaster and the assistant fixtures are of the Bahn kind.
  const Ordner ordner[] = {{"coaster", Datendateiart::Bahn},  {"assistant", Datendateiart::Bahn},
                           {"track", Datendateiart::Schienen}, {"cars", Datendateiart::Wagen},
                           {"flatride", Datendateiart::Flatride}};
  for (const Ordner& o : ordner) {
    int geprueft = 0;
    const std::filesystem::path fixtures = std::filesystem::path(VELMONTARIS_FIXTURES) / o.name;
    for (const auto& eintrag : std::filesystem::directory_iterator(fixtures)) {
      if (eintrag.path().extension() != ".txt") continue;
      std::ifstream ein(eintrag.path(), std::ios::binary);
      const std::string vorlage{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
      const std::string kopf = KopfVon(o.art);
      // Every fixture of a kind begins with its header (a header alone may be short of the least size; such a
      // file is left out, as is a long form without lines to repeat).
      ASSERT_EQ(vorlage.substr(0, kopf.size()), kopf) << eintrag.path();
      const std::string zeilen = vorlage.substr(kopf.size());
      // Counts the LFs, that is, the lines to repeat. A fixture with none is not lengthened.
      const auto paare = std::count(zeilen.begin(), zeilen.end(), '\n');
      const int grenze = shell::DatendateiVon(o.art).Zeilengrenze;
      std::string lang = kopf;
      // n counts the pairs so far, starting with the header's six, and a copy is added only while
      // the total stays below the limit. Example: with limit 4999 and 1000 pairs per copy, copies
      // are added at n = 6, 1006, 2006 and 3006; at 4006 the loop stops, because 5006 is not below
      // 4999.
      for (int n = 6; paare > 0 && n + paare < grenze; n += static_cast<int>(paare)) lang += zeilen;
      for (const std::string& inhalt : {vorlage, lang}) {
        // Skips files below the least size, such as a Flatride header with no lines.
        if (inhalt.size() < shell::Mindestgroesse) continue;
        SCOPED_TRACE(eintrag.path().string() + " " + std::to_string(inhalt.size()));
        Umgebung u;
        ASSERT_EQ(u.Lesen(o.art, u.Datei(Dateiname(o.art, "Vorlage"), inhalt)).Ergebnis, 1);
        EXPECT_TRUE(u.ui.Nachrichten().empty());
        const shell::Datendateibereich& b = u.daten.Datendateien;
        // Puffer points to the kind's buffer member, so the table is compared against the very
        // bytes the check stored.
        const shell::DatenZeichen& zeichen = b.*(shell::DatendateiVon(o.art).Puffer);
        const auto [anfaenge, koepfe] = ByteFuerByte(zeichen, inhalt.size());
        ASSERT_EQ(b.ZeilenAnzahl, static_cast<std::int32_t>(anfaenge.size()));
        // The real table starts at index 1, hence the offset.
        ASSERT_TRUE(std::equal(anfaenge.begin(), anfaenge.end(), b.ZeilenAnfang.begin() + 1));
        const auto gefunden = b.Zeilenkoepfe(zeichen, 1, b.ZeilenAnzahl);
        ASSERT_EQ(std::vector<std::uint64_t>(gefunden.begin(), gefunden.end()), koepfe);
        ++geprueft;
      }
    }
    EXPECT_GT(geprueft, 0) << o.name;  // the folder is found and holds data files
  }
}

// Every refusal of the check, for each kind, in both languages: the texts are the program's own, byte for byte.
TEST(Datendatei, MeldungenJederArtInBeidenSprachen) {
  // For each kind, the four refusals in the order the reads below produce them. Index 0 holds the
  // German text and index 1 the English, matching SpracheEnglisch.
  struct Texte {
    Datendateiart art;
    int zeilengrenze;
    const char* oeffnen[2];
    const char* groesse[2];
    const char* kopf[2];
    const char* zeilen[2];
  };
  const Texte faelle[] = {
      {Datendateiart::Bahn,
       4999,
       {"Fehler 101! QBV_BahnDaten Datei konnte nicht geöffnet werden.",
        "Error 101! QBV_BahnDaten file cannot be opened."},
       {"Fehler 121! Dateiinhalt entspricht nicht der QBV_BahnDaten Struktur.",
        "Error 121! File content does not match the QBV_BahnDaten structure."},
       {"Fehler 122! Dateiinhalt entspricht nicht der QBV_BahnDaten Struktur oder scheint zu einer anderen "
        "Velmontaris-Version zu gehören.",
        "Error 122! File content does not match the QBV_BahnDaten structure or it originates from another "
        "Velmontaris version."},
       {"Fehler 116! QBV_BahnDaten Datei enthält mehr als 5000 Zeilen.",
        "Error 116! QBV_BahnDaten file includes more than 5000 lines."}},
      {Datendateiart::Schienen,
       154999,
       {"Fehler 301! QBV_SchienenDaten Datei konnte nicht geöffnet werden.",
        "Error 301! QBV_SchienenDaten file cannot be opened."},
       {"Fehler 321! Dateiinhalt entspricht nicht der QBV_SchienenDaten Struktur.",
        "Error 321! File content doesn't match the QBV_SchienenDaten structure."},
       {"Fehler 322! Dateiinhalt entspricht nicht der QBV_SchienenDaten Struktur oder scheint zu einer anderen "
        "Velmontaris-Version zu gehören.",
        "Error 322! File content doesn't match the QBV_SchienenDaten structure or it originates from another "
        "Velmontaris version."},
       {"Fehler 316! QBV_SchienenDaten Datei enthält mehr als 155000 Zeilen.",
        "Error 316! QBV_SchienenDaten file includes more than 155000 lines."}},
      {Datendateiart::Wagen,
       4999,
       {"Fehler 161! QBV_WagenDaten Datei konnte nicht geöffnet werden.",
        "Error 161! QBV_WagenDaten file cannot be opened."},
       {"Fehler 162! Dateiinhalt entspricht nicht der QBV_WagenDaten Struktur.",
        "Error 162! File content does not match the QBV_WagenDaten structure."},
       {"Fehler 163! Dateiinhalt entspricht nicht der QBV_WagenDaten Struktur oder scheint zu einer anderen "
        "Velmontaris-Version zu gehören.",
        "Error 163! File content does not match the QBV_WagenDaten structure or it originates from another "
        "Velmontaris version."},
       {"Fehler 167! QBV_WagenDaten Datei enthält mehr als 5000 Zeilen.",
        "Error 167! QBV_WagenDaten file includes more than 5000 lines."}},
      {Datendateiart::Flatride,
       4999,
       {"Fehler 501! CFR_Daten Datei konnte nicht geöffnet werden.", "Error 501! CFR_Daten file cannot be opened."},
       {"Fehler 503! Dateiinhalt entspricht nicht der CFR_Daten Struktur.",
        "Error 503! File content does not match the CFR_Daten structure."},
       {"Fehler 504! Dateiinhalt entspricht nicht der CFR_Daten Struktur oder scheint zu einer anderen "
        "Velmontaris-Version zu gehören.",
        "Error 504! File content does not match the CFR_Daten structure or it originates from another "
        "Velmontaris version."},
       {"Fehler 502! CFR_Daten Datei enthält mehr als 5000 Zeilen.",
        "Error 502! CFR_Daten file includes more than 5000 lines."}},
  };
  for (const Texte& fall : faelle) {
    const std::string zuViele = DateiMitZeilenpaaren(fall.art, fall.zeilengrenze);
    for (int englisch = 0; englisch <= 1; ++englisch) {
      SCOPED_TRACE(std::string(shell::DatendateiVon(fall.art).Muster) + (englisch ? " englisch" : " deutsch"));
      Umgebung u;
      u.daten.Optionen.SpracheEnglisch = englisch;
      // A path to a file never written passes the dialog and fails on opening.
      EXPECT_EQ(u.Lesen(fall.art, u.ordner.text() + "/" + Dateiname(fall.art, "Fehlt")).Ergebnis, 0);
      // 391 bytes are one short of the least size.
      EXPECT_EQ(u.Lesen(fall.art, u.Datei(Dateiname(fall.art, "Klein"), std::string(391, 'x'))).Ergebnis, 0);
      // 392 bytes of x pass the size test and fail the header sums.
      EXPECT_EQ(u.Lesen(fall.art, u.Datei(Dateiname(fall.art, "Kopf"), std::string(392, 'x'))).Ergebnis, 0);
      EXPECT_EQ(u.Lesen(fall.art, u.Datei(Dateiname(fall.art, "Lang"), zuViele)).Ergebnis, 0);
      // One Umgebung collects all four messages in order; a refused read does not stop the next
      // one.
      EXPECT_EQ(u.ui.Nachrichten(), (std::vector<std::string>{fall.oeffnen[englisch], fall.groesse[englisch],
                                                               fall.kopf[englisch], fall.zeilen[englisch]}));
    }
  }
}

// The name part is the file name minus the kind's prefix length in front and the four bytes of
// .txt behind. Any character other than a letter or digit gives 0 and message 935. An empty part
// takes a default internal name per kind, except for the track kind, which keeps its bare prefix.
TEST(Datendatei, Namensteil) {
  struct Fall {
    Datendateiart art;
    const char* dateiname;
    const char* namensteil;
    std::int32_t ergebnis;
    const char* internerName;  // nullptr: refused
  };
  // MeineBahnDaten has the same 14 characters as QBV_BahnDaten_, so cutting by length leaves X1.
  // abc.txt is shorter than 14 + 4 and gives an empty part.
  const Fall faelle[] = {
      {Datendateiart::Bahn, "QBV_BahnDaten_Looping2.txt", "Looping2", 1, "QBV_Looping2"},
      {Datendateiart::Bahn, "QBV_BahnDaten_My-Ride.txt", "My-Ride", 0, nullptr},
      {Datendateiart::Bahn, "QBV_BahnDaten_.txt", "", 1, "QBV_Unbenannt"},
      // The prefix and the ending are cut by position, never compared.
      {Datendateiart::Bahn, "MeineBahnDatenX1.txt", "X1", 1, "QBV_X1"},
      {Datendateiart::Bahn, "abc.txt", "", 1, "QBV_Unbenannt"},
      {Datendateiart::Bahn, "QBV_BahnDaten_Gr\xFCn.txt", "Gr\xFCn", 0, nullptr},
      {Datendateiart::Bahn, "QBV_BahnDaten_A_B.txt", "A_B", 0, nullptr},
      {Datendateiart::Schienen, "QBV_SchienenDaten_Holz.txt", "Holz", 1, "TrackQBV_Holz"},
      {Datendateiart::Schienen, "QBV_SchienenDaten_.txt", "", 1, "TrackQBV_"},
      {Datendateiart::Wagen, "QBV_WagenDaten_Zug7.txt", "Zug7", 1, "QBV_Zug7"},
      {Datendateiart::Wagen, "QBV_WagenDaten_.txt", "", 1, "QBV_UnbenannterWagen"},
      {Datendateiart::Flatride, "CFR_Daten_Karussell.txt", "Karussell", 1, "CFR_Karussell"},
      {Datendateiart::Flatride, "CFR_Daten_.txt", "", 1, "CFR_Unbenannt"},
      {Datendateiart::Flatride, "CFR_Daten_My Ride.txt", "My Ride", 0, nullptr},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.dateiname);
    Umgebung u;
    // The file system holds names in UTF-8; the program's path texts are Windows-1252.
    u.Datei(plattform::Cp1252ZuUtf8(fall.dateiname), KopfVon(fall.art) + "X 1\r\n");
    // The Windows-1252 name with ü is refused with 935, not with the open message 101. That shows
    // the Windows-1252 path did open the file stored under its UTF-8 name.
    const std::string pfad = u.ordner.text() + "/" + fall.dateiname;
    const shell::Strukturergebnis ergebnis = u.Lesen(fall.art, pfad);
    EXPECT_EQ(ergebnis.Ergebnis, fall.ergebnis);
    // Also true for refused names: the part is cut before it is checked.
    EXPECT_TRUE(ergebnis.NamensteilBekannt);
    EXPECT_EQ(ergebnis.Dateinamenteil, fall.namensteil);
    // The folder field is set before the name part is checked.
    EXPECT_EQ(u.daten.Optionen.*(shell::DatendateiVon(fall.art).Ordnerfeld), u.ordner.text() + "/");
    if (fall.internerName != nullptr) {
      EXPECT_TRUE(u.ui.Nachrichten().empty());
      // InternerName is asked only for accepted name parts.
      EXPECT_EQ(shell::InternerName(fall.art, ergebnis.Dateinamenteil), fall.internerName);
    } else {
      ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
      EXPECT_EQ(u.ui.Nachrichten()[0], std::string("Fehler 935! Name '") + fall.namensteil +
                                           "' enthält Sonderzeichen. Nur A-Z, a-z, 0-9 sind erlaubt.");
    }
  }
}

TEST(Datendatei, NamensteilAusPfadtexten) {
  EXPECT_EQ(shell::Dateinamenteil("C:\\Daten\\QBV_BahnDaten_Abc.txt", 14), "Abc");
  EXPECT_EQ(shell::Dateinamenteil("/a/b\\QBV_BahnDaten_Abc.txt", 14), "Abc");
  EXPECT_EQ(shell::Dateinamenteil("QBV_BahnDaten_Abc.txt", 14), "Abc");
  EXPECT_EQ(shell::Dateinamenteil("C:\\x\\QBV_BahnDaten.txt", 14), "");  // 17 characters: shorter than 14 + 4
  // An empty file name gives an empty part, not an error.
  EXPECT_EQ(shell::Dateinamenteil("C:\\x\\", 14), "");
}

// A header-only track file is 402 bytes, enough for the size test, and its header passes, so the
// name part a.b is the only thing refused.
TEST(Datendatei, Meldung935Englisch) {
  Umgebung u;
  u.daten.Optionen.SpracheEnglisch = 1;
  u.Lesen(Datendateiart::Schienen, u.Datei("QBV_SchienenDaten_a.b.txt", KopfVon(Datendateiart::Schienen)));
  ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
  EXPECT_EQ(u.ui.Nachrichten()[0], "Error 935! Name 'a.b' includes special characters. Only A-Z, a-z, 0-9 are allowed.");
}

// A cancelled dialog gives 0 with Abgebrochen set and no message. The one recorded call carries
// the kind's pattern as its text and the start folder in its title field.
TEST(Datendatei, DialogMitMusterUndStartverzeichnis) {
  for (Datendateiart art : AlleArten) {
    Umgebung u;
    u.daten.Optionen.StartVerzeichnis = "C:\\Start";
    u.ui.ErwarteDatei(std::nullopt);
    const shell::Strukturergebnis ergebnis = shell::Strukturpruefung(u.daten, u.ui, art);
    EXPECT_EQ(ergebnis.Ergebnis, 0);
    EXPECT_TRUE(ergebnis.Abgebrochen);
    ASSERT_EQ(u.ui.Protokoll().size(), 1u);
    EXPECT_EQ(u.ui.Protokoll()[0].aufruf, ScriptedUi::Aufruf::OeffnenDialog);
    EXPECT_EQ(u.ui.Protokoll()[0].text, shell::DatendateiVon(art).Muster);
    EXPECT_EQ(u.ui.Protokoll()[0].titel, "C:\\Start");
  }
  EXPECT_STREQ(shell::DatendateiVon(Datendateiart::Bahn).Muster, "QBV_BahnDaten_*.txt");
  EXPECT_STREQ(shell::DatendateiVon(Datendateiart::Schienen).Muster, "QBV_SchienenDaten_*.txt");
  EXPECT_STREQ(shell::DatendateiVon(Datendateiart::Wagen).Muster, "QBV_WagenDaten_*.txt");
  EXPECT_STREQ(shell::DatendateiVon(Datendateiart::Flatride).Muster, "CFR_Daten_*.txt");
}

// A read that fails to open its file leaves the kind's buffer, the line table and the kind's
// folder as the good read before left them, although the failing path lies in another folder.
TEST(Datendatei, NichtLesbareDateiLaesstPufferUndTabelleStehen) {
  const char* meldungen[] = {"Error 101! QBV_BahnDaten file cannot be opened.",
                             "Error 301! QBV_SchienenDaten file cannot be opened.",
                             "Error 161! QBV_WagenDaten file cannot be opened.",
                             "Error 501! CFR_Daten file cannot be opened."};
  for (Datendateiart art : AlleArten) {
    Umgebung u;
    u.daten.Optionen.SpracheEnglisch = 1;
    const std::string pfad = u.Datei(Dateiname(art, "Alt"), KopfVon(art) + "A 1\r\n");
    ASSERT_EQ(u.Lesen(art, pfad).Ergebnis, 1);
    // Copied by value, so the comparisons below see the state from before the failed read.
    const shell::Datendateibereich vorher = u.daten.Datendateien;
    const std::string ordner = u.daten.Optionen.*(shell::DatendateiVon(art).Ordnerfeld);

    EXPECT_EQ(u.Lesen(art, u.ordner.text() + "/sub/" + Dateiname(art, "Fehlt")).Ergebnis, 0);
    ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
    EXPECT_EQ(u.ui.Nachrichten()[0], meldungen[static_cast<int>(art)]);
    EXPECT_EQ(u.daten.Datendateien.*(shell::DatendateiVon(art).Puffer), vorher.*(shell::DatendateiVon(art).Puffer));
    EXPECT_EQ(u.daten.Datendateien.ZeilenAnzahl, vorher.ZeilenAnzahl);
    EXPECT_EQ(u.daten.Datendateien.ZeilenAnfang, vorher.ZeilenAnfang);
    EXPECT_EQ(u.daten.Optionen.*(shell::DatendateiVon(art).Ordnerfeld), ordner);
  }
}

// Each kind keeps its own buffer and folder: the Bahn buffer still holds its file after the Wagen
// read from another folder.
TEST(Datendatei, JedeArtHatIhrenPufferUndOrdner) {
  Umgebung u;
  testhilfe::TempVerzeichnis zweiter;
  const std::string bahn = u.Datei("QBV_BahnDaten_A.txt", KopfVon(Datendateiart::Bahn) + "B 1\r\n");
  zweiter.Datei("QBV_WagenDaten_B.txt", KopfVon(Datendateiart::Wagen) + "W 2\r\nW 3\r\n");
  ASSERT_EQ(u.Lesen(Datendateiart::Bahn, bahn).Ergebnis, 1);
  ASSERT_EQ(u.Lesen(Datendateiart::Wagen, zweiter.text() + "/QBV_WagenDaten_B.txt").Ergebnis, 1);
  // Header plus the 5 bytes of "B 1\r\n" plus the 100-byte tail.
  EXPECT_EQ(u.daten.Datendateien.BahnDatenZeichen.size(), KopfVon(Datendateiart::Bahn).size() + 5 + 100);
  // Two 5-byte lines make 10 bytes. The Wagen file's six header pairs and two more give the 8
  // lines below.
  EXPECT_EQ(u.daten.Datendateien.WagenDatenZeichen.size(), KopfVon(Datendateiart::Wagen).size() + 10 + 100);
  EXPECT_EQ(u.daten.Optionen.BahnDatenOrdner, u.ordner.text() + "/");
  EXPECT_EQ(u.daten.Optionen.WagenDatenOrdner, zweiter.text() + "/");
  // The shared line table describes the file read last.
  EXPECT_EQ(u.daten.Datendateien.ZeilenAnzahl, 8);
}

// The overload taking the main form runs the same check on form.Daten through the form's UI. A
// missing file then gives the German open message, since the language option is left unset.
TEST(Datendatei, StrukturpruefungUeberDasHauptfenster) {
  testhilfe::TempVerzeichnis ordner;
  // The open dialog moves the current folder, and OrdnerWechsel restores it at the end of the
  // test.
  testhilfe::OrdnerWechsel wechsel(ordner.pfad());
  const std::string pfad = ordner.Datei("QBV_BahnDaten_A.txt", KopfVon(Datendateiart::Bahn) + "B 1\r\n").string();
  ScriptedUi ui;
  shell::TForm1 form(ui);
  ui.ErwarteDatei(pfad);
  EXPECT_EQ(shell::Strukturpruefung(form, Datendateiart::Bahn).Ergebnis, 1);
  EXPECT_TRUE(ui.Nachrichten().empty());
  // The structure check did run: the buffer and the folder belong to the file.
  EXPECT_EQ(form.Daten.Datendateien.BahnDatenZeichen.size(), KopfVon(Datendateiart::Bahn).size() + 5 + 100);
  EXPECT_EQ(form.Daten.Optionen.BahnDatenOrdner, ordner.text() + "/");

  ui.ErwarteDatei(ordner.text() + "/QBV_BahnDaten_Fehlt.txt");
  EXPECT_EQ(shell::Strukturpruefung(form, Datendateiart::Bahn).Ergebnis, 0);
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0], "Fehler 101! QBV_BahnDaten Datei konnte nicht geöffnet werden.");
}

}  // namespace

namespace {

// A file past the kind's bound is refused with the size message before anything is allocated: a valid header
// with a hole of 3 GiB behind it leaves the process's memory as it was, and the kind's buffer and the line table
// as the read before left them. A file of exactly the bound is read.
TEST(Datendatei, DateiUeberDerGrenzeWirdVorDemLesenAbgewiesen) {
  const char* meldungen[] = {"Error 121! File content does not match the QBV_BahnDaten structure.",
                             "Error 321! File content doesn't match the QBV_SchienenDaten structure.",
                             "Error 162! File content does not match the QBV_WagenDaten structure.",
                             "Error 503! File content does not match the CFR_Daten structure."};
  for (Datendateiart art : AlleArten) {
    SCOPED_TRACE(shell::DatendateiVon(art).Muster);
    // The kind's upper bound on a file's size, in bytes.
    const std::uint64_t grenze = shell::Hoechstgroesse(shell::DatendateiVon(art));
    Umgebung u;
    u.daten.Optionen.SpracheEnglisch = 1;
    // A good read first, so the state a refusal must keep is not empty.
    ASSERT_EQ(u.Lesen(art, u.Datei(Dateiname(art, "Alt"), KopfVon(art) + "A 1\r\n")).Ergebnis, 1);
    const shell::Datendateibereich vorher = u.daten.Datendateien;

    // A 3 GiB file and one a byte over the bound, each a valid header grown with zero bytes by
    // resize_file.
    for (const std::uint64_t groesse : {std::uint64_t{3} << 30, grenze + 1}) {
      const std::string pfad = u.Datei(Dateiname(art, "Gross"), KopfVon(art) + "A 1\r\n");
      std::filesystem::resize_file(pfad, groesse);
      // The measured read must refuse without taking memory for the file's size: the rise has to
      // stay below 64 MiB.
      const auto lauf = testhilfe::MitSpeichermessung([&] { return long{u.Lesen(art, pfad).Ergebnis}; });
      ASSERT_TRUE(lauf) << groesse;
      EXPECT_EQ(lauf->Ergebnis, 0) << groesse;
      EXPECT_LT(lauf->ZuwachsKiB, 64 * 1024) << groesse;
      // Read again outside the measure to check the message and the kept state here. The count of
      // two below shows that only these unmeasured reads reach this UI.
      EXPECT_EQ(u.Lesen(art, pfad).Ergebnis, 0) << groesse;
      ASSERT_FALSE(u.ui.Nachrichten().empty());
      EXPECT_EQ(u.ui.Nachrichten().back(), meldungen[static_cast<int>(art)]);
      EXPECT_EQ(u.daten.Datendateien.*(shell::DatendateiVon(art).Puffer),
                vorher.*(shell::DatendateiVon(art).Puffer));
      EXPECT_EQ(u.daten.Datendateien.ZeilenAnzahl, vorher.ZeilenAnzahl);
    }
    // One message per size, from the unmeasured reads.
    EXPECT_EQ(u.ui.Nachrichten().size(), 2u);
    // The track kind's bound is some hundred megabytes; reading that much is left to the other kinds.
    if (art == Datendateiart::Schienen) continue;
    const std::string pfad = u.Datei(Dateiname(art, "Grenze"), KopfVon(art) + "A 1\r\n");
    std::filesystem::resize_file(pfad, grenze);
    EXPECT_EQ(u.Lesen(art, pfad).Ergebnis, 1);
    // A file exactly at the bound is read whole: its buffer is the bound plus the tail, and no
    // message is added.
    EXPECT_EQ((u.daten.Datendateien.*(shell::DatendateiVon(art).Puffer)).size(), grenze + shell::DatenZeichenAnhang);
    EXPECT_EQ(u.ui.Nachrichten().size(), 2u);
  }
}

}  // namespace

namespace {

// A file that tells a size of 0 but delivers bytes without end (a link to a file of the kernel) is refused at
// once as one that cannot be opened, not read to the kind's bound (some hundred megabytes for the track kind).
TEST(Datendatei, EndloseDateiOhneGroesseWirdNichtBisZurGrenzeGelesen) {
  // Without /proc/self/pagemap the link below would have no target, so the test is skipped.
  if (!std::filesystem::exists("/proc/self/pagemap")) GTEST_SKIP() << "no /proc/self/pagemap";
  const char* meldungen[] = {"Error 101! QBV_BahnDaten file cannot be opened.",
                             "Error 301! QBV_SchienenDaten file cannot be opened.",
                             "Error 161! QBV_WagenDaten file cannot be opened.",
                             "Error 501! CFR_Daten file cannot be opened."};
  for (Datendateiart art : AlleArten) {
    SCOPED_TRACE(shell::DatendateiVon(art).Muster);
    Umgebung u;
    u.daten.Optionen.SpracheEnglisch = 1;
    const std::string pfad = u.ordner.text() + "/" + Dateiname(art, "Endlos");
    // The link carries a proper name of the kind, so the refusal comes from the file it points to.
    std::filesystem::create_symlink("/proc/self/pagemap", pfad);
    const auto lauf = testhilfe::MitSpeichermessung([&] { return long{u.Lesen(art, pfad).Ergebnis}; });
    ASSERT_TRUE(lauf);
    EXPECT_EQ(lauf->Ergebnis, 0);
    // Under 4 MiB: the read stops before it takes in the file's endless bytes.
    EXPECT_LT(lauf->ZuwachsKiB, 4 * 1024);
    EXPECT_EQ(u.Lesen(art, pfad).Ergebnis, 0);
    // Exactly one message for the two reads, from the unmeasured one, as in the bound test above.
    EXPECT_EQ(u.ui.Nachrichten(), std::vector<std::string>{meldungen[static_cast<int>(art)]});
  }
}

}  // namespace
