// The memory measure the "nothing was allocated" tests rely on must see an allocation even after an earlier,
// hungrier one in the same process, and must not count that earlier one.
#include "support/Speichermessung.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

constexpr std::size_t MiB = std::size_t{1} << 20;

long Belegen(std::size_t bytes) {
  const std::unique_ptr<char[]> block(new char[bytes]);
  std::memset(block.get(), 1, bytes);  // touched, so it is resident
  // The compiler may not drop the allocation as unused.
  asm volatile("" : : "r"(block.get()) : "memory");
  return block[bytes - 1];
}

TEST(Speichermessung, SeesTheWorksAllocationAfterAHungrierEarlierOne) {
  Belegen(256 * MiB);  // the process's peak now lies far above what follows

  const auto lauf = testhilfe::MitSpeichermessung([] { return Belegen(96 * MiB); });
  ASSERT_TRUE(lauf);
  EXPECT_EQ(lauf->Ergebnis, 1);
  EXPECT_GE(lauf->ZuwachsKiB, 90 * 1024);
  EXPECT_LT(lauf->ZuwachsKiB, 200 * 1024);

  const auto leer = testhilfe::MitSpeichermessung([] { return 7L; });
  ASSERT_TRUE(leer);
  EXPECT_EQ(leer->Ergebnis, 7);
  EXPECT_LT(leer->ZuwachsKiB, 16 * 1024);
}

}  // namespace
