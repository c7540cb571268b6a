// The fast exchange-sort order against the exchange sort run literally.
#include <gtest/gtest.h>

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

}  // namespace
