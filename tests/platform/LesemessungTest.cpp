// The measure of bytes read and written that the bounding tests rely on: it counts what a read and a write move,
// and where the kernel counts nothing a test that checks bytes read is skipped with the reason, not passed unseen.
#include "support/Lesemessung.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "support/Laufkosten.h"
#include "support/OvlTestpaar.h"
#include "support/TempVerzeichnis.h"

namespace {

constexpr std::uint64_t MiB = std::uint64_t{1} << 20;

// A check of bytes read as the bounding tests make it: a file of 1 MiB read, no more than 2 MiB counted. Without
// the skip in front it would compare nothing (0 less 0) with its bound where the kernel counts none, and pass.
void GelesenPruefen(const std::string& pfad, bool& geprueft) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  const std::uint64_t vorher = testhilfe::GeleseneBytes().value_or(0);
  EXPECT_EQ(testhilfe::DateiLesenBinaer(pfad).size(), MiB);
  EXPECT_LE(testhilfe::GeleseneBytes().value_or(0) - vorher, 2 * MiB);
  geprueft = true;
}

TEST(Lesemessung, ACheckOfBytesReadIsSkippedWithItsReasonWhereTheKernelCountsNone) {
  testhilfe::TempVerzeichnis tmp;
  const std::string pfad = testhilfe::DateiSchreibenBinaer(tmp.pfad() / "a", std::string(MiB, 'a')).string();
  ::testing::TestPartResultArray ergebnisse;
  bool geprueft = false;
  {
    const testhilfe::LesemessungUmlenken ohne((tmp.pfad() / "fehlt" / "io").string());
    const ::testing::ScopedFakeTestPartResultReporter abfangen(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &ergebnisse);
    EXPECT_FALSE(testhilfe::GeleseneBytes().has_value());
    EXPECT_FALSE(testhilfe::GeschriebeneBytes().has_value());
    GelesenPruefen(pfad, geprueft);
  }
  EXPECT_FALSE(geprueft);
  ASSERT_EQ(ergebnisse.size(), 1);
  EXPECT_TRUE(ergebnisse.GetTestPartResult(0).skipped());
  EXPECT_NE(std::string(ergebnisse.GetTestPartResult(0).message()).find(testhilfe::KeineLesemessung),
            std::string::npos);
  // Without the substitute file the kernel's counts are read again.
  EXPECT_TRUE(testhilfe::GeleseneBytes().has_value());
}

TEST(Lesemessung, CountsTheBytesOfAReadAndAWrite) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  testhilfe::TempVerzeichnis tmp;
  const std::string pfad = testhilfe::DateiSchreibenBinaer(tmp.pfad() / "a", std::string(MiB, 'a')).string();
  bool geprueft = false;
  GelesenPruefen(pfad, geprueft);
  EXPECT_TRUE(geprueft);
  // The same in a child, where the work's writes are counted as well.
  const std::optional<testhilfe::Laufkosten> lauf = testhilfe::MitLaufkosten({}, [&] {
    testhilfe::DateiSchreibenBinaer(tmp.pfad() / "b", testhilfe::DateiLesenBinaer(pfad));
    return 1L;
  });
  ASSERT_TRUE(lauf.has_value());
  EXPECT_EQ(lauf->Ergebnis, 1);
  EXPECT_GE(lauf->Gelesen, MiB);
  EXPECT_LE(lauf->Gelesen, 2 * MiB);
  EXPECT_GE(lauf->Geschrieben, MiB);
  EXPECT_LE(lauf->Geschrieben, 2 * MiB);
}

}  // namespace
