// The fast exchange-sort order against the exchange sort run literally.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "shell/Tauschsortierung.h"

namespace {

template <typename T>
std::vector<std::size_t> WoertlichSortiert(const std::vector<T>& a) {
  std::vector<std::size_t> platz(a.size());
  std::iota(platz.begin(), platz.end(), std::size_t{0});
  for (std::size_t i = 0; i + 1 < a.size(); ++i) {
    for (std::size_t j = i + 1; j < a.size(); ++j) {
      if (a[platz[j]] < a[platz[i]]) std::swap(platz[i], platz[j]);
    }
  }
  return platz;
}

template <typename T>
std::vector<std::size_t> Schnell(const std::vector<T>& a) {
  return shell::Tauschsortierung(a, [](const T& x, const T& y) { return x < y; });
}

TEST(Tauschsortierung, KleineFaelle) {
  using V = std::vector<int>;
  const std::vector<std::pair<V, std::vector<std::size_t>>> faelle = {
      {{}, {}},
      {{7}, {0}},
      {{2, 2, 1}, {2, 1, 0}},  // the first 2 is carried behind the second by the smaller 1
      {{1, 2, 2}, {0, 1, 2}},
      {{3, 2, 1}, {2, 1, 0}},
      {{2, 2, 2}, {0, 1, 2}},
      {{2, 1, 2, 1}, {1, 3, 2, 0}},
  };
  for (const auto& [eingabe, erwartet] : faelle) {
    EXPECT_EQ(WoertlichSortiert(eingabe), erwartet);
    EXPECT_EQ(Schnell(eingabe), erwartet);
  }
}

TEST(Tauschsortierung, ZufaelligeListenMitVielenGleichenWieDieWoertlicheSortierung) {
  std::mt19937 zufall(15);
  for (int runde = 0; runde < 400; ++runde) {
    const std::size_t n = std::uniform_int_distribution<std::size_t>(0, 60)(zufall);
    const int werte = std::uniform_int_distribution<int>(1, 10)(zufall);
    std::vector<int> a(n);
    for (int& x : a) x = std::uniform_int_distribution<int>(0, werte)(zufall);
    ASSERT_EQ(Schnell(a), WoertlichSortiert(a)) << "Runde " << runde;
  }
}

// Long lists of names that compare equal in upper case: sizes up to 5000, few and many distinct names.
TEST(Tauschsortierung, LangeNamenslistenWieDieWoertlicheSortierung) {
  std::mt19937 zufall(4999);
  for (const std::size_t n : {std::size_t{200}, std::size_t{1999}, std::size_t{5000}}) {
    for (const int verschiedene : {2, 30, 700, 100000}) {
      std::vector<std::string> gross(n);
      for (std::string& name : gross) {
        const int k = std::uniform_int_distribution<int>(0, verschiedene - 1)(zufall);
        name = "SEC" + std::to_string(k);
      }
      ASSERT_EQ(Schnell(gross), WoertlichSortiert(gross)) << n << " " << verschiedene;
    }
    // Reversed, and reversed with every name twice.
    std::vector<std::string> rueckwaerts(n);
    for (std::size_t i = 0; i < n; ++i) rueckwaerts[i] = "S" + std::to_string(100000 - i / 2);
    EXPECT_EQ(Schnell(rueckwaerts), WoertlichSortiert(rueckwaerts));
  }
}

// The sorts' comparison gives the order of std::string: texts with common beginnings across the eight-byte
// steps, bytes from 0x80 on, zero bytes, and texts that are the beginning of another.
TEST(Tauschsortierung, TextKleinerWieStdString) {
  std::mt19937 zufall(8);
  const std::string bytes = std::string("AaZz09-.") + '\0' + "\x7F\x80\xFF";
  std::vector<std::string> texte = {"", "A", "SECTION1234", "SECTION1235", "SECTION123", "SECTION12345678X"};
  for (int i = 0; i < 400; ++i) {
    std::string text = std::uniform_int_distribution<int>(0, 1)(zufall) == 0 ? "SECTION1" : "";
    const std::size_t laenge = std::uniform_int_distribution<std::size_t>(0, 19)(zufall);
    for (std::size_t k = 0; k < laenge; ++k) {
      text += bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(zufall)];
    }
    texte.push_back(text);
  }
  const shell::TextKleiner kleiner;
  for (const std::string& a : texte) {
    for (const std::string& b : texte) ASSERT_EQ(kleiner(a, b), a < b) << a << " / " << b;
  }
  std::vector<std::string> gross = texte;
  EXPECT_EQ(shell::Tauschsortierung(gross, kleiner), WoertlichSortiert(gross));
}

// a-z as A-Z, every other byte as it is.
std::string Gross(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The texts' own sort, with and without upper case, against the exchange sort run literally (on the upper-case
// forms made beforehand): many equal names, names equal only in upper case, names equal in their first sixteen
// bytes and differing after them or in length (zero bytes at the end), bytes from 0x80 on, and lists handed in
// already in order and in reverse order.
TEST(Tauschsortierung, TexteUndGrossbuchstabenWieDieWoertlicheSortierung) {
  std::mt19937 zufall(1603);
  const std::vector<std::string> stamm = {"",
                                          "a",
                                          "SECTION",
                                          "section12",
                                          "Section12",
                                          "SectionLongName_",
                                          "sectionlongname_",
                                          "SectionLongName_x",
                                          "SECTIONLONGNAME_X",
                                          std::string("SectionLongName_") + '\0',
                                          std::string("Section1") + '\0',
                                          "Section1",
                                          "\xE4z",
                                          "\xC4z",
                                          "`{@[",
                                          "zZ~"};
  const std::string bytes = std::string("aAzZ`{@[09_") + '\0' + "\x7F\x80\xE4\xFF";
  auto liste = [&](std::size_t n, int verschiedene) {
    std::vector<std::string> namen;
    std::vector<std::string> vorrat = stamm;
    while (vorrat.size() < static_cast<std::size_t>(verschiedene)) {
      std::string name = vorrat[std::uniform_int_distribution<std::size_t>(0, vorrat.size() - 1)(zufall)];
      const std::size_t dazu = std::uniform_int_distribution<std::size_t>(1, 9)(zufall);
      for (std::size_t k = 0; k < dazu; ++k) name += bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(zufall)];
      vorrat.push_back(name);
    }
    for (std::size_t i = 0; i < n; ++i) {
      namen.push_back(vorrat[std::uniform_int_distribution<std::size_t>(0, static_cast<std::size_t>(verschiedene) - 1)(zufall)]);
    }
    return namen;
  };
  auto pruefen = [&](const std::vector<std::string>& namen, const std::string& fall) {
    std::vector<std::string> gross(namen.size());
    for (std::size_t i = 0; i < namen.size(); ++i) gross[i] = Gross(namen[i]);
    ASSERT_EQ(shell::TauschsortierungInGrossbuchstaben(namen), WoertlichSortiert(gross)) << fall;
    ASSERT_EQ(shell::Tauschsortierung(namen, shell::TextKleiner()), WoertlichSortiert(namen)) << fall;
  };
  for (int runde = 0; runde < 300; ++runde) {
    const std::size_t n = std::uniform_int_distribution<std::size_t>(0, 80)(zufall);
    const int verschiedene = std::uniform_int_distribution<int>(1, 40)(zufall);
    std::vector<std::string> namen = liste(n, verschiedene);
    pruefen(namen, "zufaellig " + std::to_string(runde));
    // In the upper-case order and in its reverse, with and without equal names.
    std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) { return Gross(a) < Gross(b); });
    pruefen(namen, "geordnet " + std::to_string(runde));
    std::reverse(namen.begin(), namen.end());
    pruefen(namen, "umgekehrt " + std::to_string(runde));
    namen.erase(std::unique(namen.begin(), namen.end(),
                            [](const std::string& a, const std::string& b) { return Gross(a) == Gross(b); }),
                namen.end());
    pruefen(namen, "umgekehrt verschieden " + std::to_string(runde));
    std::reverse(namen.begin(), namen.end());
    pruefen(namen, "geordnet verschieden " + std::to_string(runde));
    // A few stretches, each in order or in reverse order.
    std::vector<std::string> stuecke;
    const int anzahl = std::uniform_int_distribution<int>(2, 7)(zufall);
    for (int k = 0; k < anzahl; ++k) {
      std::vector<std::string> stueck = liste(std::uniform_int_distribution<std::size_t>(1, 30)(zufall), verschiedene);
      std::sort(stueck.begin(), stueck.end(),
                [](const std::string& a, const std::string& b) { return Gross(a) < Gross(b); });
      if (std::uniform_int_distribution<int>(0, 1)(zufall) == 0) std::reverse(stueck.begin(), stueck.end());
      stuecke.insert(stuecke.end(), stueck.begin(), stueck.end());
    }
    pruefen(stuecke, "stuecke " + std::to_string(runde));
  }
  // The long lists a coaster file may hold, in reverse order and shuffled, upper and lower case mixed.
  std::vector<std::string> abschnitte;
  for (int s = 4999; s >= 1; --s) abschnitte.push_back((s % 3 == 0 ? "section" : "Section") + std::to_string(s));
  pruefen(abschnitte, "4999 umgekehrt");
  std::shuffle(abschnitte.begin(), abschnitte.end(), zufall);
  pruefen(abschnitte, "4999 gemischt");
}

}  // namespace
