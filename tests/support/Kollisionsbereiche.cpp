/*
 * Builds the collision-area style pairs byte by byte. BereichspaarBauen writes the common file's
 * string table and name directory, and the unique file's data block of items followed by square
 * records. The Bereichspaar it returns locates items and records in that block and says how many
 * records the items reach. The four kinds differ only in which item each name entry points at and
 * which records each item's area covers.
 */
#include "support/Kollisionsbereiche.h"

#include "support/OvlTestpaar.h"

namespace testhilfe {

namespace {

constexpr std::uint32_t Gegenstandsgroesse = 52;
constexpr std::uint32_t Satzgroesse = 20;

// A SceneryItem: first word 0, footprint x by 1, the area's pair address (0 for none), the rest 0.
std::string Gegenstandsbytes(std::uint32_t x, std::uint32_t bereich) {
  // Seven words make 28 bytes, padded with zeros to the 52-byte item size; in these pairs the
  // footprint length x matches the number of records the area covers.
  std::string b = Le32(0) + Le32(0) + Le32(0) + Le32(0) + Le32(x) + Le32(1) + Le32(bereich);
  b.resize(Gegenstandsgroesse, '\0');
  return b;
}

}  // namespace

std::size_t Bereichspaar::Gegenstand(std::uint32_t i) const { return Datenblock + std::size_t{Gegenstandsgroesse} * i; }

std::size_t Bereichspaar::Satz(std::uint64_t k) const {
  return Datenblock + std::size_t{Gegenstandsgroesse} * Eintraege + Satzgroesse * k;
}

std::uint64_t Bereichspaar::Erreicht(Bereichsart art) const {
  switch (art) {
    case Bereichsart::Gueltig:
      return std::uint64_t{Quadrate} + Eintraege;
    case Bereichsart::VerschobeneBereiche:
      // Item E-1 starts at record E-1 and covers Q records, so the last one reached is Q+E-2: with
      // Q=3 and E=2 the items reach [0, 4).
      return std::uint64_t{Quadrate} + Eintraege - 1;
    case Bereichsart::EintraegeEinGegenstand:
    case Bereichsart::GegenstaendeEinBereich:
      break;
  }
  return Quadrate;
}

Bereichspaar BereichspaarBauen(Bereichsart art, std::uint32_t eintraege, std::uint32_t quadrate, std::uint32_t flags,
                               std::uint32_t wort4) {
  Bereichspaar p;
  p.Eintraege = eintraege;
  p.Quadrate = quadrate;
  const std::string tabelle("Tree:sid\0", 9);
  // This is the data block's pair address: 9 table bytes plus 12 per name entry, so E=2 gives 33,
  // and the first record then sits at 33 + 52 * 2 = 137.
  const auto daten = static_cast<std::uint32_t>(tabelle.size() + 12 * eintraege);
  const std::uint32_t bereich = daten + Gegenstandsgroesse * eintraege;
  std::string namen, block;
  namen.reserve(12 * std::size_t{eintraege});
  block.reserve(std::size_t{Gegenstandsgroesse} * eintraege + std::size_t{Satzgroesse} * (quadrate + eintraege));
  for (std::uint32_t i = 0; i < eintraege; ++i) {
    // In EintraegeEinGegenstand every entry points at item 0's address; in the other kinds entry i
    // points at item i, 52 i bytes further on.
    namen += Namenseintrag(0, daten + (art == Bereichsart::EintraegeEinGegenstand ? 0 : Gegenstandsgroesse * i));
    switch (art) {
      case Bereichsart::Gueltig:
        block += i == 0 ? Gegenstandsbytes(quadrate + eintraege, bereich) : Gegenstandsbytes(1, 0);
        break;
      case Bereichsart::EintraegeEinGegenstand:
        block += i == 0 ? Gegenstandsbytes(quadrate, bereich) : Gegenstandsbytes(1, 0);
        break;
      case Bereichsart::GegenstaendeEinBereich:
        block += Gegenstandsbytes(quadrate, bereich);
        break;
      case Bereichsart::VerschobeneBereiche:
        block += Gegenstandsbytes(quadrate, bereich + Satzgroesse * i);
        break;
    }
  }
  const std::string satz = Le32(flags) + Le32(wort4) + Le32(0) + Le32(0) + Le32(0);
  // The bound is counted in 64 bits so that a Q + E beyond the 32-bit range does not wrap the
  // loop; every record is the same 20 bytes.
  for (std::uint64_t k = 0; k < std::uint64_t{quadrate} + eintraege; ++k) block += satz;
  p.Common.Loader = {{"RCT3", "SceneryItem", 1, "sid"}};
  p.Common.Bloecke[0] = {tabelle};
  p.Common.Bloecke[2] = {namen};
  p.Unique.Bloecke[4] = {block};
  p.Datenblock = p.Unique.BlockPosition(4, 0);
  return p;
}

const char* BereichsartName(Bereichsart art) {
  switch (art) {
    case Bereichsart::Gueltig:
      return "one item names the whole area";
    case Bereichsart::EintraegeEinGegenstand:
      return "every name entry names one item";
    case Bereichsart::GegenstaendeEinBereich:
      return "every item names one area";
    case Bereichsart::VerschobeneBereiche:
      return "every item names an area one record further on";
  }
  // Reached only for a value outside the four enumerators.
  return "";
}

}  // namespace testhilfe
