#pragma once
// Track section model pairs as "Importer" writes them, reduced to what the track pair's spline pass reads: the
// common file holds the string table, its name and structure directories and one data block; the unique file
// holds its own directories, the Symbolliste and one data block. Built byte by byte with the OVL test writer.
//
// Each spline is laid out with its three arrays back to front (third, second, points), so a copy has to follow
// the pointers; every array byte differs from its neighbours, so a shifted copy shows.
#include <cstdint>
#include <string>
#include <vector>

namespace testhilfe {

struct SchienenTestspline {
  std::string name;                     // full structure name, "Curve3SplineL:spl"
  std::uint32_t n = 4;                  // points
  std::uint32_t m = 1;                  // the value at offset 8; segments K = n + m - 1
  float grenze = 100.0f;                // the float at offset 12
  std::uint32_t wert16 = 0x44332211;    // the word at offset 16
  std::uint32_t wert28 = 0x88776655;    // the word at offset 28
  std::uint8_t muster = 1;              // seed of the array bytes
  bool imUnique = false;                // in the unique file's directories and data block
  std::uint32_t punkteHinterEnde = 0;   // > 0: the point pointer lies this far beyond the pair's end
};

struct SchienenTestmodell {
  std::vector<SchienenTestspline> splines;
  // Structures of other kinds, common file, 4 data bytes each ("Curve3:svd").
  std::vector<std::string> weitereNamen;
  std::uint32_t symbole = 1;            // entries of the unique file's Symbolliste
  bool leereStringtabelle = false;      // the common file's string table block has size 0
  std::uint32_t commonVersion = 1;      // HeaderOVLVersion of each file
  std::uint32_t uniqueVersion = 1;
};

struct SchienenTestpaar {
  std::string common;
  std::string unique;
};

// K = n + m - 1; 0 for a spline without points and closing value (whose arrays are then empty).
std::uint32_t Segmente(const SchienenTestspline& s);
// The spline's arrays as a copy holds them: points (36 n), second array (4 K), third array (14 K).
std::string SchienenTestsplineInhalt(const SchienenTestspline& s);
SchienenTestpaar SchienenTestmodellBauen(const SchienenTestmodell& modell);
// The spline's bytes as a model holds them at pair address `adresse` (header, then third, second and point
// array); `paarende` is the pair's size, for punkteHinterEnde.
std::string SchienenTestsplineBytes(const SchienenTestspline& s, std::uint32_t adresse, std::uint32_t paarende = 0);

}  // namespace testhilfe
