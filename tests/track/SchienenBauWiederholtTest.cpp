// A track built twice, first into an empty output folder and then over its own output, writes the same bytes:
// nothing a build keeps between sections or between builds may leak into a pair.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/Modellpaar.h"
#include "track/SchienenOVLTesthilfe.h"

namespace {

namespace fs = std::filesystem;
using schienenovltest::Bau;

// A complete section model with its two splines in the last data blocks of the unique file; `muster` makes the
// models of different sections differ.
void Modell(Bau& b, const std::string& name, std::uint8_t muster) {
  testhilfe::BaubaresSchienenmodell(name, schienenovltest::Spline(name + "SplineL:spl", 4 + muster % 5, 1, muster))
      .Paar.Schreiben(b.temp.pfad() / "daten", name);
}

// Every file of the output folder by name.
std::map<std::string, std::string> Ausgabe(const Bau& b) {
  std::map<std::string, std::string> dateien;
  for (const fs::directory_entry& e : fs::directory_iterator(b.Ausgabe(""))) {
    dateien[e.path().filename().string()] = testhilfe::DateiLesenBinaer(e.path());
  }
  return dateien;
}

TEST(SchienenBauWiederholt, UeberDieAlteAusgabeGebautGibtDieselbenPaare) {
  Bau b;
  fs::remove_all(b.temp.pfad() / "daten" / "TrackQBV_Wood");
  fs::remove_all(b.temp.pfad() / "Temp");
  // Names in mixed case, one that differs from another only in case of its prefix, in no sorted order.
  const std::vector<std::string> namen = {"Curve3", "straight", "LOOP1", "loop2", "Bank45", "a", "Zz9", "Curve30"};
  std::uint8_t muster = 1;
  for (const std::string& n : namen) {
    b.Abschnitt(n);
    Modell(b, n, muster++);
  }
  b.form->Optionen().Ueberschreiben = 1;

  ASSERT_EQ(b.Bauen(), 1) << ::testing::PrintToString(b.NeueMeldungen());
  const std::map<std::string, std::string> erste = Ausgabe(b);
  ASSERT_EQ(erste.size(), 2 * namen.size() + 2);
  for (const std::string& n : namen) {
    EXPECT_EQ(erste.count(n + "_data.common.ovl"), 1u) << n;
    EXPECT_EQ(erste.count(n + "_data.unique.ovl"), 1u) << n;
  }

  ASSERT_EQ(b.Bauen(), 1) << ::testing::PrintToString(b.NeueMeldungen());
  const std::map<std::string, std::string> zweite = Ausgabe(b);
  EXPECT_EQ(zweite.size(), erste.size());
  for (const auto& [name, inhalt] : erste) {
    const auto it = zweite.find(name);
    ASSERT_NE(it, zweite.end()) << name;
    EXPECT_TRUE(it->second == inhalt) << name << " differs after the second build";
  }
  EXPECT_TRUE(b.NeueMeldungen().empty());
}

}  // namespace
