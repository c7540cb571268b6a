#pragma once
// The byte ranges of a file (or of a pair address space) that a road has made into output so far. No writer lays
// out two records that name the same bytes, so a range that overlaps one taken before makes the file damaged: its
// bytes would become output twice. The ranges cost memory in proportion to the records taken, not to their bytes.
#include <cstdint>
#include <map>

namespace ovl {

class Bytebereiche {
 public:
  // Takes the `laenge` bytes from `anfang`; false, taking nothing, when they overlap a range taken before. An empty
  // range overlaps none.
  bool Nehmen(std::uint64_t anfang, std::uint64_t laenge);

 private:
  std::map<std::uint64_t, std::uint64_t> ende_;  // start -> end (exclusive) of each range taken
};

}  // namespace ovl
