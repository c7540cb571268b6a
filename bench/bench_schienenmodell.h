#pragma once
// Track section model pairs for the track benchmarks, written as "Importer" lays them out: the string table, two
// name and directory entries, two splines of 4 points (K 4) in the common data block; the unique file holds one
// Symbol. About 1.3 KB per pair.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Dateien.h"

namespace benchhilfe {

inline std::string U32(std::uint32_t w) {
  std::string b(4, '\0');
  for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(i)] = static_cast<char>((w >> (8 * i)) & 0xFF);
  return b;
}
inline std::string S16(const std::string& t) {
  return std::string{static_cast<char>(t.size() & 0xFF), static_cast<char>(t.size() >> 8)} + t;
}

// A version-1 file: one loader, the blocks per file type, no relocations.
inline std::string Datei(const std::array<std::vector<std::string>, 9>& bloecke) {
  std::string b = "FGRK" + U32(0) + U32(1) + U32(0) + U32(0) + U32(1) + S16("FGDK") + S16("Spline") + U32(1) + S16("spl");
  for (const auto& typ : bloecke) b += U32(static_cast<std::uint32_t>(typ.size()));
  for (const auto& typ : bloecke)
    for (const std::string& block : typ) b += U32(static_cast<std::uint32_t>(block.size())) + block;
  return b + U32(0);
}

// Section model: the string table, two name and directory entries, two splines of 4 points (K 4) in the common
// data block; the unique file holds one Symbol.
inline void ModellSchreiben(const std::string& ordner, const std::string& name) {
  const std::string l = name + "SplineL:spl", r = name + "SplineR:spl";
  const std::string tabelle = l + '\0' + r + '\0';
  const auto t = static_cast<std::uint32_t>(tabelle.size());
  const std::uint32_t daten = t + 24 + 40;
  std::string splines;
  for (std::uint32_t a : {daten, daten + 248}) {
    splines += U32(4) + U32(a + 32) + U32(1) + U32(0x42C80000) + U32(0) + U32(a + 176) + U32(a + 192) + U32(0);
    splines += std::string(144 + 16 + 56, '\x5A');
  }
  const std::string namen = U32(0) + U32(daten) + U32(1) + U32(static_cast<std::uint32_t>(l.size() + 1)) +
                            U32(daten + 248) + U32(1);
  const std::string dir = U32(0) + U32(daten) + U32(0) + U32(t) + U32(0) + U32(0) + U32(daten + 248) + U32(0) +
                          U32(t + 12) + U32(0);
  std::array<std::vector<std::string>, 9> c{}, u{};
  c[0] = {tabelle};
  c[2] = {namen, dir};
  c[4] = {splines};
  u[2] = {"", "", U32(daten) + U32(0) + U32(0)};
  plattform::DateiSchreiben(ordner + name + ".common.ovl", Datei(c));
  plattform::DateiSchreiben(ordner + name + ".unique.ovl", Datei(u));
}

}  // namespace benchhilfe
