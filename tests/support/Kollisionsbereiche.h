#pragma once
// Style pairs for the cost of the collision and trash-can patch's square areas, written byte by byte from the
// documented layout: the items and name entries that lead to one area, against a pair of the same size whose one
// item names the whole area. The tests and the benchmarks share them.
//
// Version 1. The common file holds the string table "Tree:sid" (pair address 0) and a name directory of E entries,
// all naming that text; the unique file one data block (file type 4, at pair address 9 + 12 E) of E SceneryItems
// (52 bytes each, item i at 52 i) and behind them Q + E square records of 20 bytes (record k at 52 E + 20 k).
#include <cstdint>
#include <string>

#include "support/PatchOvlTestdatei.h"

namespace testhilfe {

enum class Bereichsart {
  Gueltig,                 // entry i names item i; item 0 names all Q + E records, the others no area (1 x 1)
  EintraegeEinGegenstand,  // every entry names item 0, which names the first Q records; the others as Gueltig
  GegenstaendeEinBereich,  // entry i names item i; every item names the first Q records
  VerschobeneBereiche,     // entry i names item i; item i names the Q records from record i
};

struct Bereichspaar {
  PatchOvlDatei Common, Unique;
  std::uint32_t Eintraege = 0, Quadrate = 0;
  std::size_t Datenblock = 0;  // the unique file's position of the data block's first byte

  // The data block's position of item i and of record k in the unique file.
  std::size_t Gegenstand(std::uint32_t i) const;
  std::size_t Satz(std::uint64_t k) const;
  // The records the items lead to: [0, this).
  std::uint64_t Erreicht(Bereichsart art) const;
};

// Every record of the area is `flags` followed by the words `wort4`, 0, 0, 0: with wort4 not 0 the collision patch
// clears it, with bit 0 of `flags` clear the trash-can patch sets bits 0 and 1.
Bereichspaar BereichspaarBauen(Bereichsart art, std::uint32_t eintraege, std::uint32_t quadrate, std::uint32_t flags,
                               std::uint32_t wort4);

const char* BereichsartName(Bereichsart art);

}  // namespace testhilfe
