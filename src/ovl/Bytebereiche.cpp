#include "ovl/Bytebereiche.h"

#include <iterator>
#include <limits>

namespace ovl {

bool Bytebereiche::Nehmen(std::uint64_t anfang, std::uint64_t laenge) {
  if (laenge == 0) return true;
  // A range reaching past every address ends at the last one; whoever copies it then finds it outside the file.
  const std::uint64_t ende = laenge < std::numeric_limits<std::uint64_t>::max() - anfang
                                 ? anfang + laenge
                                 : std::numeric_limits<std::uint64_t>::max();
  // Of the ranges taken that start before `ende`, only the last can reach into the new one: they lie apart.
  const auto danach = ende_.lower_bound(ende);
  if (danach != ende_.begin() && std::prev(danach)->second > anfang) return false;
  ende_.emplace_hint(danach, anfang, ende);
  return true;
}

}  // namespace ovl
