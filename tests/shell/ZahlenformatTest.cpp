#include "shell/Zahlenformat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "shell/Datendatei.h"
#include "shell/Hauptdaten.h"
#include "shell/Sammler.h"
#include "support/ScriptedUi.h"

namespace {

TEST(Zahlenformat, KostenToString) {
  struct Fall {
    std::int32_t kosten;
    const char* text;
  };
  const Fall faelle[] = {
      {0, "0.00"},          {5, "0.05"},          {99, "0.99"},           {100, "1.00"},
      {1600, "16.00"},      {4960, "49.60"},      {45000, "450.00"},      {250000, "2500.00"},
      {1607, "16.07"},      {INT32_MAX, "21474836.47"},
      {-5, "-0.05"},        {-1600, "-16.00"},    {-123456, "-1234.56"},  {INT32_MIN, "-21474836.48"},
  };
  for (const Fall& fall : faelle) EXPECT_EQ(shell::KostenToString(fall.kosten), fall.text) << fall.kosten;
}

TEST(Zahlenformat, FloatToString) {
  struct Fall {
    double wert;
    const char* text;
  };
  const Fall faelle[] = {
      {0.0, "0.000"},
      {-0.0, "0.000"},  // a negative zero counts as zero
      {1.5, "1.500"},
      {-2.25, "-2.250"},
      {100.0, "100.000"},
      {3.0, "3.000"},
      {0.05, "0.050"},
      {-0.5, "-0.500"},
      {-1.0, "-1.000"},
      {0.9999, "0.999"},  // cut, never rounded up
      {2.9999, "2.999"},
      {0.0004, "0.000"},
      {-0.0004, "-0.000"},
      {1.23456, "1.234"},
      {0.3, "0.300"},       // a constant: the double nearest to 0.3 lies below it
      {0.1 + 0.2, "0.300"},
      {8.2, "8.200"},
      {0.277778, "0.277"},  // six decimals are cut to three
      {1e-300, "0.000"},
      {2147483647.0, "2147483647.000"},
      {2147483648.0, "2147483648.000"},  // whole parts beyond 32 bits
      {-4294967296.5, "-4294967296.500"},
      {1e20, "100000000000000000000.000"},
      {1152921504606847232.0, "1152921504606847232.000"},
      {18446744073709551616.0, "18446744073709551616.000"},
      {1e300,
       "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443"
       "8328838781769425232353604305756447921847867069828483872009265758037378302337947880900593689532349707999450811"
       "19038967640880074652742780142494579258788820056842838115669472196386865459400540160.000"},
      {std::numeric_limits<double>::quiet_NaN(), "0.000"},
  };
  for (const Fall& fall : faelle) EXPECT_EQ(shell::FloatToString(fall.wert), fall.text) << fall.wert;
}

TEST(Zahlenformat, UnendlichWirdAlsZahlGeschriebenDieWiederUnendlichErgibt) {
  for (double wert : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
    const std::string text = shell::FloatToString(wert);
    EXPECT_EQ(text.size(), (wert < 0 ? 1u : 0u) + 310u + 4u);
    EXPECT_EQ(shell::DezimalwertLesen(text).Wert, wert);
  }
}

// Reads each text of a block through the decimal collector, one line-table entry per look-up.
class Leser {
 public:
  explicit Leser(const std::vector<std::string>& texte) {
    std::string inhalt = "// Kopf\r\n";
    for (const std::string& text : texte) inhalt += "K " + text + "\r\n";
    daten_.Datendateien.BahnDatenZeichen = shell::DatenZeichenAufbauen(inhalt);
    EXPECT_EQ(shell::ZeilentabelleAufbauen(daten_.Datendateien, daten_.Datendateien.BahnDatenZeichen, inhalt.size(),
                                           shell::ZeilenAnfangKapazitaet),
              1);
  }
  double Wert(std::int32_t zeile) {
    shell::Sammeln(daten_, ui_, {shell::Datendateiart::Bahn, shell::Werttyp::Dezimalwert}, {zeile, zeile}, "K");
    EXPECT_EQ(daten_.Datendateien.Sammel.SammelDezimalwertGefunden, 1);
    return daten_.Datendateien.Sammel.SammelDezimalwertErgebnis;
  }

 private:
  shell::Hauptdatensatz daten_;
  testhilfe::ScriptedUi ui_;
};

std::string DreiStellen(std::int64_t tausendstel) {
  const std::int64_t betrag = tausendstel < 0 ? -tausendstel : tausendstel;
  std::string nachkomma = std::to_string(betrag % 1000);
  nachkomma.insert(0, 3 - nachkomma.size(), '0');
  return (tausendstel < 0 ? "-" : "") + std::to_string(betrag / 1000) + "." + nachkomma;
}

// Every three-decimal text from -1000.000 to 1000.000, read by the decimal collector and written again,
// comes back with its own digits; so does the double nearest to it (how a default constant is held).
TEST(Zahlenformat, JederDreistelligeTextKommtUnveraendertZurueck) {
  constexpr std::int64_t Block = 100000;
  std::int64_t fehler = 0;
  for (std::int64_t anfang = -1000000; anfang <= 1000000; anfang += Block) {
    std::vector<std::string> texte;
    for (std::int64_t n = anfang; n < anfang + Block && n <= 1000000; ++n) texte.push_back(DreiStellen(n));
    Leser leser(texte);
    for (std::size_t i = 0; i < texte.size(); ++i) {
      const std::string& text = texte[i];
      const double gelesen = leser.Wert(static_cast<std::int32_t>(i) + 1);
      const std::string& erwartet = text;
      const std::string geschrieben = shell::FloatToString(gelesen);
      double naechster = 0.0;
      std::from_chars(text.data(), text.data() + text.size(), naechster);
      const std::string konstante = shell::FloatToString(naechster);
      if (geschrieben != erwartet || konstante != erwartet) {
        if (++fehler <= 10) {
          ADD_FAILURE() << text << " gelesen " << geschrieben << ", Konstante " << konstante;
        }
      }
    }
  }
  EXPECT_EQ(fehler, 0);
}

// Beyond the exhaustive range, a sample of every size of whole part: up to 10^12 the digits come back; beyond
// that the doubles are coarser than 0.001 and several texts read as one value, but the value is kept from
// the first write on, however often the file is read and written again.
TEST(Zahlenformat, GrosseWerteBleibenNachDemErstenSchreibenStehen) {
  std::uint64_t zufall = 88172645463325252ull;  // xorshift, so every run sees the same sample
  std::int64_t fehler = 0;
  for (int stellen = 4; stellen <= 16; ++stellen) {
    std::uint64_t grenze = 1;
    for (int i = 0; i < stellen; ++i) grenze *= 10;
    for (int i = 0; i < 20000; ++i) {
      zufall ^= zufall << 13;
      zufall ^= zufall >> 7;
      zufall ^= zufall << 17;
      const std::string nachkomma = DreiStellen(static_cast<std::int64_t>(zufall >> 40) % 1000).substr(2);
      std::string text = std::to_string(zufall % grenze) + "." + nachkomma;
      if (i % 2 == 1) text.insert(0, "-");
      const std::string einmal = shell::FloatToString(shell::DezimalwertLesen(text).Wert);
      const std::string zweimal = shell::FloatToString(shell::DezimalwertLesen(einmal).Wert);
      const bool gleich = stellen <= 12 ? einmal == text : zweimal == einmal;
      if (!gleich && ++fehler <= 10) ADD_FAILURE() << text << " -> " << einmal << " -> " << zweimal;
    }
  }
  EXPECT_EQ(fehler, 0);
}

}  // namespace
