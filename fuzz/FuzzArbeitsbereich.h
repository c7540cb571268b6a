#pragma once
// The builders' workspace as the fuzz targets look at it after a run: what its slots hold (made for a pair the
// build writes, counted as written when the build stopped before writing it) and whether every slot was closed.
#include <cstddef>
#include <cstdint>

#include "ovl/OvlArbeitsbereich.h"

namespace fuzzarbeitsbereich {

inline std::uint64_t SlotBytes(const ovl::OvlArbeitsbereich& ws) {
  std::uint64_t summe = 0;
  for (int k = 1; k <= ovl::OvlSlotAnzahl; ++k) summe += ws.OvlSlotDatei[static_cast<std::size_t>(k)].Inhalt().size();
  return summe;
}

inline bool AlleSlotsGeschlossen(const ovl::OvlArbeitsbereich& ws) {
  for (int k = 1; k <= ovl::OvlSlotAnzahl; ++k)
    if (ws.OvlSlotDatei[static_cast<std::size_t>(k)].IstOffen()) return false;
  return true;
}

}  // namespace fuzzarbeitsbereich
