// The memory measure the "nothing was allocated" tests rely on must see an allocation even after an earlier,
// hungrier one in the same process, and must not count that earlier one, nor let the work hide in memory the test
// process freed but still holds.
#include "support/Speichermessung.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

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

// Blocks below the size from which the allocator maps each block on its own (128 KiB) come from its heap. A block
// freed there stays resident while a later one still lies behind it, and a new allocation takes its place without a
// page more. The address sanitizer's allocator keeps freed blocks resident as well, in its quarantine and free lists.
constexpr std::size_t HeapBlock = 64 * 1024;

std::vector<std::unique_ptr<char[]>> HeapBloecke(std::size_t bytes) {
  std::vector<std::unique_ptr<char[]>> bloecke(bytes / HeapBlock);
  for (auto& block : bloecke) {
    block.reset(new char[HeapBlock]);
    std::memset(block.get(), 1, HeapBlock);
    asm volatile("" : : "r"(block.get()) : "memory");
  }
  return bloecke;
}

// The address sanitizer's allocator gives a freed block out again only once it has left its quarantine (256 MiB by
// default): the test process frees more than quarantine and work together, so that a measure which left the freed
// memory to the work would see the work take all of it without a page more (a rise near 0 in either build), while
// the measure shows the work's own 100 MiB (a little more under the sanitizer, which shadows each page).
TEST(Speichermessung, SeesTheWorksAllocationInHeapMemoryTheTestProcessFreedBefore) {
  constexpr std::size_t Frei = 400 * MiB, Arbeit = 100 * MiB;
  std::vector<std::unique_ptr<char[]>> frei = HeapBloecke(Frei);
  const std::vector<std::unique_ptr<char[]>> dahinter = HeapBloecke(HeapBlock);
  frei.clear();
  // The test process still holds the freed 400 MiB, ready for the work to take again.
  const std::optional<long> resident = testhilfe::ResidentKiB();
  ASSERT_TRUE(resident);
  ASSERT_GE(*resident, static_cast<long>((Frei - 10 * MiB) / 1024));

  const auto lauf = testhilfe::MitSpeichermessung([] { return static_cast<long>(HeapBloecke(Arbeit).size()); });
  ASSERT_TRUE(lauf);
  EXPECT_EQ(lauf->Ergebnis, static_cast<long>(Arbeit / HeapBlock));
  EXPECT_GE(lauf->ZuwachsKiB, static_cast<long>(Arbeit / 1024 * 4 / 5));
  EXPECT_LT(lauf->ZuwachsKiB, static_cast<long>(Arbeit / 1024 * 9 / 5));
}

}  // namespace
