/*
 * Draws on the one key allowance of a build, granting each request whole or not at all.
 */
#include "modell/Baubudget.h"

namespace modell {

bool Baubudget::KeyZugabeNehmen(std::uint64_t bytes) {
  // A refused request leaves keyZugabe_ as it was, so later, smaller requests may still fit.
  if (!ovl::ModellKeyZugabe.Haelt(keyZugabe_ + bytes)) return false;
  keyZugabe_ += bytes;
  return true;
}

}  // namespace modell
