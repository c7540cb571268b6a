// The flat-ride reader: defaults, the key rules, the shared fields, the structure check's stops, the names from
// the file name, collector messages that do not stop, the main window's read button.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CFRTesthilfe.h"
#include "coaster/BahnDatei.h"
#include "flatride/CFRDatei.h"
#include "shell/Datendatei.h"

namespace {

using cfrtest::Datei;
using cfrtest::Gelesen;
using cfrtest::Umgebung;
using coaster::BahnDaten;
using flatride::CFRDaten;

// A file without keys gives every default; the other fields of the coaster record and of the track values
// keep what they held.
TEST(CFRLeser, DateiOhneSchluesselGibtDieStandardwerte) {
  // FremdeBahn and FremdeGemeinsameWerte preset the records so that fields the read leaves alone
  // can be told from defaults.
  Umgebung u;
  u.bahn = cfrtest::FremdeBahn();
  u.gemeinsam = cfrtest::FremdeGemeinsameWerte();
  u.Ablegen("CFR_Daten_Karussell1.txt", Datei({"// nothing but a comment"}));
  ASSERT_EQ(u.Lesen("CFR_Daten_Karussell1.txt"), 1);
  EXPECT_TRUE(u.ui.Nachrichten().empty());
  // The model name "Karussell1" comes from the file name after "CFR_Daten_", not from any key.
  EXPECT_EQ(u.cfr, cfrtest::Standardwerte("Karussell1"));
  EXPECT_EQ(u.bahn, cfrtest::BahnMitStandardwerten(cfrtest::FremdeBahn()));
  EXPECT_EQ(cfrtest::Felder(u.gemeinsam), cfrtest::Felder(cfrtest::GemeinsamMitStandardwerten(cfrtest::FremdeGemeinsameWerte())));
  EXPECT_EQ(u.gemeinsam.ReferenzPfadAnzahl, 7);
  EXPECT_EQ(u.gemeinsam.SIDSceneryType, 5);
  // The folder of the file just read is stored with a trailing '/'.
  EXPECT_EQ(u.optionen().CFRDatenOrdner, u.temp.text() + "/");
  EXPECT_EQ(u.bahn.SymbolPlatzhalter, 0);
}

// A flat-ride read after a real coaster read: the nine shared ride values and rows 0, 1 and 4 come from the
// flat-ride file, everything else of the coaster stays.
TEST(CFRLeser, NachEinerAchterbahnBleibenDeren22ZeilenUndUebrigenWerte) {
  Umgebung u;
  coaster::BahnDaten bahnVorher;
  {
    // Read in binary so that the CR LF pairs and the header bytes reach the reader unchanged.
    std::ifstream ein(std::string(VELMONTARIS_FIXTURES) + "/coaster/QBV_BahnDaten_AlleDeutsch.txt", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(text.empty());
    u.Ablegen("QBV_BahnDaten_Holz.txt", text);
    // ErwarteDatei sets the path the test UI's file dialog will return to the next read.
    u.ui.ErwarteDatei((u.temp.pfad() / "QBV_BahnDaten_Holz.txt").string());
    ASSERT_EQ(coaster::QBVBahnDatenLesenAuslagerung(*u.form, u.bahn), 1);
    bahnVorher = u.bahn;
  }
  u.Ablegen("CFR_Daten_Twister.txt", Datei({"PeepAttraktivitaet 44", "ErrBasis 1.5"}));
  ASSERT_EQ(u.Lesen("CFR_Daten_Twister.txt"), 1);
  coaster::BahnDaten erwartet = cfrtest::BahnMitStandardwerten(bahnVorher);
  erwartet.PeepAttraktivitaet = 44;
  erwartet.Bewertung[coaster::Basis].Err = 1.5;
  EXPECT_EQ(u.bahn, erwartet);
  // Rows outside the flat ride's set keep the coaster's values exactly.
  for (int zeile : {2, 3, 5, 10, 24}) EXPECT_EQ(u.bahn.Bewertung[zeile], bahnVorher.Bewertung[zeile]) << zeile;
  // The internal name and the coaster folder come from the coaster read and are not touched by the
  // flat-ride read.
  EXPECT_EQ(u.bahn.BahnInternName, "QBV_Holz");
  EXPECT_EQ(u.optionen().BahnDatenOrdner, u.temp.text() + "/");
}

// The German fixture, written loosely, with every key.
TEST(CFRLeser, ReicheDeutscheDatei) {
  Umgebung u;
  u.bahn = cfrtest::FremdeBahn();
  u.gemeinsam = cfrtest::FremdeGemeinsameWerte();
  u.Ablegen("CFR_Daten_AlleDeutsch.txt", cfrtest::Fixture("CFR_Daten_AlleDeutsch.txt"));
  ASSERT_EQ(u.Lesen("CFR_Daten_AlleDeutsch.txt"), 1);
  EXPECT_TRUE(u.ui.Nachrichten().empty());

  CFRDaten c;
  c.Kategorie = 7;  // the first German line; the English line before it and a later German line do not count
  c.ThemeType = -2;
  c.CFRPeepSitzposition = 5;
  c.KachelanzahlX = 4;
  c.KachelanzahlY = 5;
  c.CFRModellName = "AlleDeutsch";
  c.CFRObjektName = "CFR_AlleDeutsch";
  // The trailing space is what precedes a "//" comment on the name line and is kept.
  c.CFRName = "Twister Deluxe, Mk 2 ";
  c.CFRDescription = "A ride that spins, and spins again";
  c.CFRIcon = "Style";
  EXPECT_EQ(u.cfr, c);

  BahnDaten b = cfrtest::BahnMitStandardwerten(cfrtest::FremdeBahn());
  b.BahnFlags = 1;
  b.BahnkostenVorschau = 1607;
  // Gelesen parses text as the reader does, so the expected doubles carry the same rounding as the
  // read ones.
  b.Bewertung[coaster::Basis] = {Gelesen("4.25"), Gelesen("1.123"), 3.0, 1.0};  // ".3" reads as 3
  b.Bewertung[coaster::Rundenanzahl] = {Gelesen("-0.125"), Gelesen("16.075"), 0.0, 1.0};
  b.Zuverlaessigkeitsabnahme = 12.5;
  b.PeepAttraktivitaet = 45;  // the last line, without CR LF
  EXPECT_EQ(u.bahn, b);

  shell::GemeinsameWerte g = cfrtest::FremdeGemeinsameWerte();
  g.DefaultRecolorNr1 = 12;
  g.DefaultRecolorNr2 = 30;
  g.DefaultRecolorNr3 = -1;
  g.StuetzenTypGlobal = "none";
  EXPECT_EQ(cfrtest::Felder(u.gemeinsam), cfrtest::Felder(g));
}

TEST(CFRLeser, ReicheEnglischeDatei) {
  Umgebung u;
  u.Ablegen("CFR_Daten_AllEnglish.txt", cfrtest::Fixture("CFR_Daten_AllEnglish.txt"));
  ASSERT_EQ(u.Lesen("CFR_Daten_AllEnglish.txt"), 1);
  EXPECT_TRUE(u.ui.Nachrichten().empty());

  CFRDaten c;
  c.Kategorie = 12;
  c.ThemeType = 3;
  c.CFRPeepSitzposition = 2;
  c.KachelanzahlX = 6;
  c.KachelanzahlY = 2;
  c.CFRModellName = "AllEnglish";
  c.CFRObjektName = "CFR_AllEnglish";
  c.CFRName = "Spinner";
  c.CFRDescription = "Round and round, all day";
  c.CFRIcon = "Icon";
  EXPECT_EQ(u.cfr, c);

  // u.bahn was not preset in this test, so the expectation starts from a default BahnDaten.
  BahnDaten b = cfrtest::BahnMitStandardwerten(BahnDaten{});
  b.BahnFlags = 1;  // the older English key
  b.BahnkostenVorschau = 1234;
  b.Bewertung[coaster::Basis] = {Gelesen("2.5"), Gelesen("3.75"), Gelesen("1.05"), 1.0};
  b.Bewertung[coaster::Rundenanzahl] = {Gelesen("0.001"), Gelesen("0.2"), Gelesen("0.15"), 1.0};
  b.Zuverlaessigkeitsabnahme = Gelesen("7.777");
  b.PeepAttraktivitaet = -5;
  EXPECT_EQ(u.bahn, b);
  EXPECT_EQ(u.gemeinsam.DefaultRecolorNr1, 1);
  EXPECT_EQ(u.gemeinsam.DefaultRecolorNr2, 2);
  EXPECT_EQ(u.gemeinsam.DefaultRecolorNr3, 3);
}

// One key rule per case: the lines of the file and what the records must hold after the read.
struct Regelfall {
  const char* name;
  std::vector<std::string> zeilen;
  std::function<void(const CFRDaten&, const BahnDaten&)> pruefen;
  // Gives the case's name in gtest output instead of a byte dump.
  friend void PrintTo(const Regelfall& fall, std::ostream* aus) { *aus << fall.name; }
};

class CFRLeserRegeln : public ::testing::TestWithParam<Regelfall> {};

TEST_P(CFRLeserRegeln, Fall) {
  Umgebung u;
  // Preset so that a rule that wrongly leaves a field unset shows as a foreign value, not as a
  // default.
  u.bahn = cfrtest::FremdeBahn();
  u.Ablegen("CFR_Daten_R.txt", Datei(GetParam().zeilen));
  ASSERT_EQ(u.Lesen("CFR_Daten_R.txt"), 1);
  // Every rule case must read without a single message.
  EXPECT_TRUE(u.ui.Nachrichten().empty());
  GetParam().pruefen(u.cfr, u.bahn);
}

// In short: a German key beats the English one in either order, and the English one counts only
// when the German line yields no number. Only the first number of the first line counts. The flag
// is set only by 1. Costs are kept in hundredths and cut after two places, so 123.456 gives 12345,
// 450 gives 45000 and -5.5 gives -550; with no cost key the value is 45000. Decimals keep at most
// three places, so 1.23456 becomes 1.234.
INSTANTIATE_TEST_SUITE_P(
    Schluessel, CFRLeserRegeln,
    ::testing::Values(
        Regelfall{"DeutschVorEnglisch", {"Category 7", "Kategorie 5"},
                  [](const CFRDaten& c, const BahnDaten&) { EXPECT_EQ(c.Kategorie, 5); }},
        Regelfall{"EnglischAllein", {"Category 7"}, [](const CFRDaten& c, const BahnDaten&) { EXPECT_EQ(c.Kategorie, 7); }},
        Regelfall{"EnglischWennDeutschOhneZahl", {"Kategorie x", "Category 7"},
                  [](const CFRDaten& c, const BahnDaten&) { EXPECT_EQ(c.Kategorie, 7); }},
        Regelfall{"ErsteZahlDerZeile", {"KachelanzahlX 5 7", "KachelanzahlX 9"},
                  [](const CFRDaten& c, const BahnDaten&) { EXPECT_EQ(c.KachelanzahlX, 5); }},
        Regelfall{"NegativeZahl", {"SquaresY -4"}, [](const CFRDaten& c, const BahnDaten&) { EXPECT_EQ(c.KachelanzahlY, -4); }},
        Regelfall{"KinderFlag2BleibtAus", {"KeineKinderFlag 2"},
                  [](const CFRDaten&, const BahnDaten& b) { EXPECT_EQ(b.BahnFlags, 0); }},
        Regelfall{"KinderFlag1", {"KeineKinderFlag 1"}, [](const CFRDaten&, const BahnDaten& b) { EXPECT_EQ(b.BahnFlags, 1); }},
        Regelfall{"KinderFlagNeuerEnglischerSchluessel", {"NoChildrenFlag 1"},
                  [](const CFRDaten&, const BahnDaten& b) { EXPECT_EQ(b.BahnFlags, 1); }},
        Regelfall{"KinderFlagAlterEnglischerSchluessel", {"NoChildsFlag 1"},
                  [](const CFRDaten&, const BahnDaten& b) { EXPECT_EQ(b.BahnFlags, 1); }},
        Regelfall{"DeutscheNullSchlaegtAltenEnglischen", {"NoChildsFlag 1", "KeineKinderFlag 0"},
                  [](const CFRDaten&, const BahnDaten& b) { EXPECT_EQ(b.BahnFlags, 0); }},
        Regelfall{"NeuerEnglischerVorAltem", {"NoChildsFlag 1", "NoChildrenFlag 0"},
                  [](const CFRDaten&, const BahnDaten& b) { EXPECT_EQ(b.BahnFlags, 0); }},
        Regelfall{"KostenDritteStelleFaellt", {"BahnkostenVorschau 123.456"},
                  [](const CFRDaten&, const BahnDaten& b) { EXPECT_EQ(b.BahnkostenVorschau, 12345); }},
        Regelfall{"KostenGanz", {"RideCostsPreview 450"},
                  [](const CFRDaten&, const BahnDaten& b) { EXPECT_EQ(b.BahnkostenVorschau, 45000); }},
        Regelfall{"KostenExakteHundertstel", {"BahnkostenVorschau 1.23"},
                  [](const CFRDaten&, const BahnDaten& b) { EXPECT_EQ(b.BahnkostenVorschau, 123); }},
        Regelfall{"KostenNegativ", {"BahnkostenVorschau -5.5"},
                  [](const CFRDaten&, const BahnDaten& b) { EXPECT_EQ(b.BahnkostenVorschau, -550); }},
        Regelfall{"KostenVorgabe", {"// no cost"},
                  [](const CFRDaten&, const BahnDaten& b) { EXPECT_EQ(b.BahnkostenVorschau, 45000); }},
        Regelfall{"DezimalHoechstensDreiStellen", {"IntBasis 1.23456"},
                  [](const CFRDaten&, const BahnDaten& b) { EXPECT_EQ(b.Bewertung[coaster::Basis].Int, Gelesen("1.234")); }},
        Regelfall{"DezimalEnglisch", {"NauCircuitCount 0.3"},
                  [](const CFRDaten&, const BahnDaten& b) {
                    EXPECT_EQ(b.Bewertung[coaster::Rundenanzahl].Ueb, Gelesen("0.3"));
                  }},
        Regelfall{"NameMitKommentarBehaeltDasLeerzeichen", {"Name My Flat Ride // comment"},
                  [](const CFRDaten& c, const BahnDaten&) { EXPECT_EQ(c.CFRName, "My Flat Ride "); }},
        Regelfall{"NameOhneWert", {"Name"}, [](const CFRDaten& c, const BahnDaten&) { EXPECT_EQ(c.CFRName, "CFR Unbenannt"); }},
        Regelfall{"BeschreibungBehaeltKommas", {"Description\tFast, faster,  fastest"},
                  [](const CFRDaten& c, const BahnDaten&) { EXPECT_EQ(c.CFRDescription, "Fast, faster,  fastest"); }},
        Regelfall{"IconEndetAmLeerzeichen", {"Icon My Icon"}, [](const CFRDaten& c, const BahnDaten&) { EXPECT_EQ(c.CFRIcon, "My"); }},
        Regelfall{"IconEndetAmKomma", {"Icon style,QBV"}, [](const CFRDaten& c, const BahnDaten&) { EXPECT_EQ(c.CFRIcon, "style"); }},
        Regelfall{"FesteWerteHabenKeinenSchluessel",
                  {"BauhoeheMax 50", "RundenanzahlMin 3", "RundenanzahlMax 4", "BetriebskostenBasis 1.00",
                   "ErrSzenerieMax 2.0", "HeightMax 7"},
                  [](const CFRDaten&, const BahnDaten& b) {
                    // These fields are written with fixed values whatever the file says,
                    // overwriting FremdeBahn's, and none of the listed keys changes them.
                    EXPECT_EQ(b.BauhoeheMax, 100);
                    EXPECT_EQ(b.RundenanzahlMin, 1);
                    EXPECT_EQ(b.RundenanzahlMax, 10);
                    EXPECT_EQ(b.BetriebskostenBasis, 4960);
                    EXPECT_EQ(b.Bewertung[coaster::SzenerieMax], (coaster::Bewertungszeile{0.5, 0.0, 0.0, 1.0}));
                  }}),
    [](const ::testing::TestParamInfo<Regelfall>& info) { return std::string(info.param.name); });

// The header with its first line beginning with `anfang`: the characters after a "//" that follows make up
// for the changed bytes, so the two header sums stay as they were and the file passes the structure check.
std::string KopfMitErsterZeile(const std::string& anfang) {
  // Requires anfang plus " //" to be no longer than the header's first line; otherwise the size_t
  // subtraction in the append wraps.
  std::string kopf = cfrtest::Kopf();
  const std::size_t laenge = kopf.find("\r\n");
  std::string zeile = anfang + " //";
  zeile.append(laenge - zeile.size(), '-');
  // Byte 0 is left out of both sums; positions 1, 6, 11 and so on make up the second sum, and all
  // the others together make up the first.
  long alle = 0, jedes5 = 0;
  for (std::size_t p = 1; p < laenge; ++p) {
    const long d = static_cast<unsigned char>(zeile[p]) - static_cast<unsigned char>(kopf[p]);
    alle += d;
    if (p % 5 == 1) jedes5 += d;
  }
  // rest holds what the filler must still add. If the other positions came out 40 above the
  // header, rest[1] is -40; a '-' (45) then drops to clamp(5) = 32, leaving -27 for the next
  // filler byte.
  long rest[2] = {-jedes5, -(alle - jedes5)};  // still to change on the 5-byte positions and on the others
  for (std::size_t p = anfang.size() + 3; p < laenge; ++p) {
    long& r = rest[p % 5 == 1 ? 0 : 1];
    const int c = static_cast<unsigned char>(zeile[p]);
    // Clamping keeps every byte printable, so one byte can absorb at most its distance to 32 or
    // 126.
    const long neu = std::clamp<long>(c + r, 32, 126);
    r -= neu - c;
    zeile[p] = static_cast<char>(neu);
  }
  // Both rests reach zero only if the filler was long enough to make up the whole difference.
  EXPECT_EQ(rest[0], 0);
  EXPECT_EQ(rest[1], 0);
  return zeile + kopf.substr(laenge);
}

TEST(CFRLeser, SchluesselInDerErstenZeileWirdNichtGefunden) {
  Umgebung u;
  // Default 4 stays: the first line is part of the header, and keys are not looked for there.
  u.Ablegen("CFR_Daten_E.txt", KopfMitErsterZeile("Kategorie 5") + "// body\r\n");
  ASSERT_EQ(u.Lesen("CFR_Daten_E.txt"), 1);
  EXPECT_EQ(u.cfr.Kategorie, 4);
  // The same line on the second line is found.
  u.Ablegen("CFR_Daten_E.txt", KopfMitErsterZeile("Kategorie 5") + "Kategorie 5\r\n");
  ASSERT_EQ(u.Lesen("CFR_Daten_E.txt"), 1);
  EXPECT_EQ(u.cfr.Kategorie, 5);
  EXPECT_TRUE(u.ui.Nachrichten().empty());
}

// Size, header sums, line limit: each stop shows its message and changes no field, not even the folder.
TEST(CFRLeser, StoppInDerStrukturpruefungAendertNichts) {
  std::string falscheSumme = Datei({"Kategorie 5"});
  // 6 + 4993 = 4999 CR LF pairs, one more than the 4998 a file may hold.
  std::string zuVieleZeilen = cfrtest::Kopf();  // 6 CR LF pairs in the header, 4993 below it
  for (int i = 0; i < 4993; ++i) zuVieleZeilen += "Kategorie 5\r\n";
  // One header byte raised by one, so the header sums no longer match.
  falscheSumme[100] = static_cast<char>(falscheSumme[100] + 1);
  struct Fall {
    const char* name;
    std::string inhalt;
    const char* deutsch;
    const char* englisch;
  };
  // The header alone is 391 bytes and is refused; one more byte is accepted in the next test.
  const std::vector<Fall> faelle = {
      {"391 Bytes", cfrtest::Kopf(), "Fehler 503! Dateiinhalt entspricht nicht der CFR_Daten Struktur.",
       "Error 503! File content does not match the CFR_Daten structure."},
      {"Kopfsumme", falscheSumme,
       "Fehler 504! Dateiinhalt entspricht nicht der CFR_Daten Struktur oder scheint zu einer anderen "
       "Velmontaris-Version zu gehören.",
       "Error 504! File content does not match the CFR_Daten structure or it originates from another Velmontaris "
       "version."},
      {"4999 Zeilen", zuVieleZeilen,
       "Fehler 502! CFR_Daten Datei enthält mehr als 5000 Zeilen.",
       "Error 502! CFR_Daten file includes more than 5000 lines."},
  };
  for (const Fall& fall : faelle) {
    for (std::int32_t englisch : {0, 1}) {
      SCOPED_TRACE(std::string(fall.name) + (englisch ? " englisch" : " deutsch"));
      Umgebung u;
      u.optionen().SpracheEnglisch = englisch;
      // A foreign folder, so it is visible that a stopped read does not store the new file's
      // folder.
      u.optionen().CFRDatenOrdner = "alt\\";
      u.cfr = cfrtest::Standardwerte("Alt");
      u.bahn = cfrtest::FremdeBahn();
      u.gemeinsam = cfrtest::FremdeGemeinsameWerte();
      u.Ablegen("CFR_Daten_Neu.txt", fall.inhalt);
      // 0 means the read stopped, and the message list holds exactly the one message in the chosen
      // language.
      EXPECT_EQ(u.Lesen("CFR_Daten_Neu.txt"), 0);
      EXPECT_EQ(u.ui.Nachrichten(), std::vector<std::string>{englisch ? fall.englisch : fall.deutsch});
      EXPECT_EQ(u.cfr, cfrtest::Standardwerte("Alt"));
      EXPECT_EQ(u.bahn, cfrtest::FremdeBahn());
      EXPECT_EQ(cfrtest::Felder(u.gemeinsam), cfrtest::Felder(cfrtest::FremdeGemeinsameWerte()));
      EXPECT_EQ(u.optionen().CFRDatenOrdner, "alt\\");
    }
  }
}

TEST(CFRLeser, GrenzenDerGroesseUndDerZeilen) {
  Umgebung u;
  // 392 bytes: the header and one character without a line end.
  u.Ablegen("CFR_Daten_A.txt", cfrtest::Kopf() + "x");
  EXPECT_EQ(u.Lesen("CFR_Daten_A.txt"), 1);
  // The header holds 6 CR LF pairs; 4992 more make the 4998 a file may hold.
  std::string viele = cfrtest::Kopf();
  // The header's 6 pairs, 4991 empty lines and the ThemeType line make 4998, the most allowed; the
  // key on the last line is still found.
  for (int i = 0; i < 4991; ++i) viele += "\r\n";
  viele += "ThemeType 6\r\n";
  u.Ablegen("CFR_Daten_B.txt", viele);
  EXPECT_EQ(u.Lesen("CFR_Daten_B.txt"), 1);
  EXPECT_EQ(u.cfr.ThemeType, 6);
  EXPECT_TRUE(u.ui.Nachrichten().empty());
  // One more CR LF makes 4999 and is refused with 502.
  u.Ablegen("CFR_Daten_C.txt", viele + "\r\n");
  EXPECT_EQ(u.Lesen("CFR_Daten_C.txt"), 0);
  EXPECT_EQ(u.ui.Nachrichten(), std::vector<std::string>{"Fehler 502! CFR_Daten Datei enthält mehr als 5000 Zeilen."});
}

TEST(CFRLeser, FehlendeDateiUndAbbruch) {
  Umgebung u;
  u.cfr = cfrtest::Standardwerte("Alt");
  // A path to a file that does not exist gives message 501 and 0.
  u.ui.ErwarteDatei((u.temp.pfad() / "CFR_Daten_Fehlt.txt").string());
  EXPECT_EQ(flatride::CFRDatenLesenAuslagerung(*u.form, u.cfr, u.bahn, u.gemeinsam), 0);
  EXPECT_EQ(u.ui.Nachrichten(), std::vector<std::string>{"Fehler 501! CFR_Daten Datei konnte nicht geöffnet werden."});
  // nullopt stands for a cancelled dialog: 0 again, with no new message.
  u.ui.ErwarteDatei(std::nullopt);
  EXPECT_EQ(flatride::CFRDatenLesenAuslagerung(*u.form, u.cfr, u.bahn, u.gemeinsam), 0);
  EXPECT_EQ(u.ui.Nachrichten().size(), 1u);
  EXPECT_EQ(u.cfr, cfrtest::Standardwerte("Alt"));
  // The dialog shows the flat-ride pattern and starts in the start folder.
  ASSERT_EQ(u.ui.Protokoll().size(), 3u);
  EXPECT_EQ(u.ui.Protokoll()[0].text, "CFR_Daten_*.txt");
  // The dialog is opened in the start folder, logged in the entry's titel field.
  EXPECT_EQ(u.ui.Protokoll()[0].titel, u.temp.text());
}

// The name part is cut by position: prefix and ending are not compared.
TEST(CFRLeser, NamenAusDemDateinamen) {
  struct Fall {
    const char* datei;
    const char* modell;
    const char* objekt;
  };
  // The model name is the file name without its first 10 and last 4 characters, whatever they are:
  // "XXXXXXXXXXTop9.dat" gives "Top9". Names shorter than 15 characters give an empty model name
  // and the object name "CFR_Unbenannt"; otherwise the object name is "CFR_" plus the model name.
  for (const Fall& fall : {Fall{"CFR_Daten_.txt", "", "CFR_Unbenannt"}, Fall{"Ride.txt", "", "CFR_Unbenannt"},
                           Fall{"CFR_Daten_Abc.TXT", "Abc", "CFR_Abc"}, Fall{"XXXXXXXXXXTop9.dat", "Top9", "CFR_Top9"},
                           Fall{"CFR_Daten_A.txt", "A", "CFR_A"}}) {
    SCOPED_TRACE(fall.datei);
    Umgebung u;
    u.Ablegen(fall.datei, Datei({"Name X"}));
    ASSERT_EQ(u.Lesen(fall.datei), 1);
    EXPECT_EQ(u.cfr.CFRModellName, fall.modell);
    EXPECT_EQ(u.cfr.CFRObjektName, fall.objekt);
    EXPECT_EQ(u.cfr.CFRName, "X");
  }
}

// 935: the folder and the model name already hold the new file's, the internal name and every other field
// stay.
TEST(CFRLeser, SonderzeichenImNamensteilStoppenMit935) {
  // Underscore, hyphen, space and dot are all refused; only letters and digits pass.
  for (const char* teil : {"My-Ride", "My Ride", "My_Ride", "Ride."}) {
    SCOPED_TRACE(teil);
    Umgebung u;
    u.cfr = cfrtest::Standardwerte("Alt");
    u.bahn = cfrtest::FremdeBahn();
    u.optionen().CFRDatenOrdner = "alt\\";
    u.Ablegen("sub/CFR_Daten_" + std::string(teil) + ".txt", Datei({"Name Neu", "Kategorie 9"}));
    EXPECT_EQ(u.Lesen("sub/CFR_Daten_" + std::string(teil) + ".txt"), 0);
    EXPECT_EQ(u.ui.Nachrichten(), std::vector<std::string>{"Fehler 935! Name '" + std::string(teil) +
                                                            "' enthält Sonderzeichen. Nur A-Z, a-z, 0-9 sind erlaubt."});
    CFRDaten erwartet = cfrtest::Standardwerte("Alt");
    // The model name is already set to the refused part when 935 stops the read; every other
    // flat-ride field keeps its old value.
    erwartet.CFRModellName = teil;
    EXPECT_EQ(u.cfr, erwartet);
    EXPECT_EQ(u.bahn, cfrtest::FremdeBahn());
    // The folder is also already the new subfolder's, with a trailing '/'.
    EXPECT_EQ(u.optionen().CFRDatenOrdner, (u.temp.pfad() / "sub").string() + "/");
  }
  Umgebung u;
  u.optionen().SpracheEnglisch = 1;
  u.Ablegen("CFR_Daten_a+b.txt", Datei({"// x"}));
  EXPECT_EQ(u.Lesen("CFR_Daten_a+b.txt"), 0);
  EXPECT_EQ(u.ui.Nachrichten(), std::vector<std::string>{
                                    "Error 935! Name 'a+b' includes special characters. Only A-Z, a-z, 0-9 are allowed."});
}

// Messages of the collectors do not stop the read. A key that is the same in both languages is looked up
// once, so its message is shown once.
TEST(CFRLeser, SammlermeldungenStoppenNicht) {
  Umgebung u;
  u.Ablegen("CFR_Daten_M.txt", Datei({"Kategorie $5", "Category 6", "ThemeType $1", "KachelanzahlX 2 $3"}));
  ASSERT_EQ(u.Lesen("CFR_Daten_M.txt"), 1);
  const std::string m911 = "Fehler 911! Hexadezimale Zahlenangabe noch nicht unterstützt.";
  // Three messages for four lines: "Kategorie $5" and "KachelanzahlX 2 $3" each give one, and
  // ThemeType, a key spelled the same in both languages, gives one.
  EXPECT_EQ(u.ui.Nachrichten(), (std::vector<std::string>{m911, m911, m911}));
  EXPECT_EQ(u.cfr.Kategorie, 6);       // the German key found nothing before the '$'
  EXPECT_EQ(u.cfr.ThemeType, 0);       // default
  EXPECT_EQ(u.cfr.KachelanzahlX, 2);   // what was found before the '$' stays
  EXPECT_EQ(u.cfr.CFRIcon, "CFR");

  // 5000 texts on the icon key: message 925, the first text is taken.
  std::string zeile = "Icon";
  // 5001 texts after the key, one more than the 5000 allowed.
  for (int i = 0; i < 5001; ++i) zeile += " I" + std::to_string(i);
  u.Ablegen("CFR_Daten_T.txt", Datei({zeile, "Kategorie 3"}));
  ASSERT_EQ(u.Lesen("CFR_Daten_T.txt"), 1);
  EXPECT_EQ(u.ui.Nachrichten().back(), "Fehler 925! CFR_Daten Datei enthält mehr als 5000 Texte für eine CFRDaten Angabe.");
  // Messages accumulate in the same Umgebung: the three from the first read plus 925.
  EXPECT_EQ(u.ui.Nachrichten().size(), 4u);
  EXPECT_EQ(u.cfr.CFRIcon, "I0");
  // A later key is still read after 925.
  EXPECT_EQ(u.cfr.Kategorie, 3);
}

// The main window's read button with the flat-ride operations in its slots.
TEST(CFRLeser, LesenKnopfDesHauptfensters) {
  Umgebung u;
  // Verdrahten puts the flat-ride operations into the form's slots, and ErststartBeenden leaves
  // the first-start state, so the buttons' states depend only on the reads below.
  u.Verdrahten();
  u.form->ErststartBeenden();
  // A read that stops enables the restart button only.
  u.Ablegen("CFR_Daten_Kurz.txt", "zu kurz");
  u.ui.ErwarteDatei((u.temp.pfad() / "CFR_Daten_Kurz.txt").string());
  u.form->CFRDatenLesenButtonClick();
  EXPECT_TRUE(u.form->NeustartButton.Enabled);
  EXPECT_TRUE(u.form->CFRDatenLesenButton.Enabled);
  EXPECT_FALSE(u.form->CFRDatenSchreibenButton.Enabled);
  EXPECT_FALSE(u.form->FlatrideOVLsErstellenButton.Enabled);
  // After a stopped read, both read buttons stay enabled together with the restart button.
  EXPECT_TRUE(u.form->QBVBahnDatenLesenButton.Enabled);

  u.Ablegen("CFR_Daten_Gut.txt", Datei({"Name Gut"}));
  u.ui.ErwarteDatei((u.temp.pfad() / "CFR_Daten_Gut.txt").string());
  u.form->CFRDatenLesenButtonClick();
  EXPECT_EQ(u.cfr.CFRName, "Gut");
  EXPECT_TRUE(u.form->NeustartButton.Enabled);
  EXPECT_TRUE(u.form->CFRDatenSchreibenButton.Enabled);
  EXPECT_TRUE(u.form->FlatrideOVLsErstellenButton.Enabled);
  EXPECT_FALSE(u.form->FlatrideOVLsInstallierenButton.Enabled);
  // After a good read, the install, tool, option, every read and the GUI buttons are all disabled.
  for (const plattform::Button* knopf :
       {&u.form->InstallDeinstallButton, &u.form->ToolsButton, &u.form->OptionenButton,
        &u.form->QBVBahnDatenLesenButton, &u.form->QBVSchienenDatenLesenButton, &u.form->QBVWagenDatenLesenButton,
        &u.form->CFRDatenLesenButton, &u.form->GUIfuerQBVBahnDatenButton}) {
    EXPECT_FALSE(knopf->Enabled) << knopf->Name();
  }
}

}  // namespace
