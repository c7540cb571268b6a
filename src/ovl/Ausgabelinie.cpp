/*
 * Counts what a workspace pair takes (each slot's bytes plus four per relocation) and a data
 * file's length less the appended tail, which is 0 when the text is no longer than that tail.
 */
#include "ovl/Ausgabelinie.h"

namespace ovl {

std::uint64_t Ausgabelinie::PaarBytes(const OvlArbeitsbereich& ws) {
  std::uint64_t bytes = 0;
  // Slots run from 1 through OvlSlotAnzahl inclusive, so entry 0 of both arrays is never counted.
  for (int k = 1; k <= OvlSlotAnzahl; ++k) {
    bytes += ws.OvlSlotDatei[static_cast<std::size_t>(k)].Inhalt().size();
    bytes += 4 * static_cast<std::uint64_t>(ws.RelocationAnzahl[static_cast<std::size_t>(k)]);
  }
  return bytes;
}

std::uint64_t Datendateibytes(const shell::DatenZeichen& text) {
  return text.size() > shell::DatenZeichenAnhang ? text.size() - shell::DatenZeichenAnhang : 0;
}

}  // namespace ovl
