#pragma once
// Runs one road of the builders or the Style icon search on every case of a bound on header lists
// (testhilfe::KopflistenFaelle) and checks what it shows and what it reads.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/TempVerzeichnis.h"

namespace testhilfe {

struct KopflistenWeg {
  std::uint32_t Hoechstens = 0;
  std::string Datei;    // the file of the folder that claims the list
  std::string Partner;  // the other file of its pair, written with empty lists and no blocks
  // Runs the road on the folder (English messages) and gives the messages it showed.
  std::function<std::vector<std::string>(const TempVerzeichnis& ordner)> Lauf;
  // The start of the road's later message for a file within the bound, with nothing behind its lists (its number
  // for a road whose message is German whatever the language).
  std::string Innerhalb;
};

// Within the bound the road shows one message holding weg.Innerhalb; past it, and for a count that just fits a
// sparse file of `grosseDatei` bytes, it shows 939 at the count, in its words for a list longer than the writers
// make (with the bound); a count that a file of 64 KiB cannot hold keeps 939's words for a damaged file. No case
// reads more than 1 MiB.
void KopflistenWegPruefen(const KopflistenWeg& weg, std::uintmax_t grosseDatei);

}  // namespace testhilfe
