#pragma once
// PeepPathSpline pairs as the modelling tool writes them, built byte by byte with the OVL test writer: the
// common file holds the string table, the name and structure directories and one data block with the
// splines; the unique file holds its own directories (and the splines marked for it) and an empty symbol list.
// Each spline's nodes, lengths and segment data are laid out back to front (data, lengths, nodes), so a copy
// must follow the pointers.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/OvlTestpaar.h"

namespace bahntest {

struct TestSpline {
  std::string name;  // full structure name, "Loop1:spl"
  std::uint32_t n = 4;
  std::uint32_t c = 1;
  std::uint8_t muster = 1;  // fills nodes, lengths and data with muster, muster + 1, muster + 2
  bool imUnique = false;
  // A node pointer this far beyond the help file's end (0: correct).
  std::uint32_t knotenZuWeit = 0;
};

inline std::uint32_t Segmente(const TestSpline& s) { return s.n + s.c - 1; }

// The spline's nodes, lengths and data as the copy holds them.
inline std::string SplineInhalt(const TestSpline& s) {
  return std::string(36 * s.n, static_cast<char>(s.muster)) + std::string(4 * Segmente(s), static_cast<char>(s.muster + 1)) +
         std::string(14 * Segmente(s), static_cast<char>(s.muster + 2));
}

struct SplinePaar {
  std::string common;
  std::string unique;
};

inline SplinePaar SplinePaarBauen(const std::vector<TestSpline>& splines) {
  using testhilfe::Le32;
  using testhilfe::LeF32;
  // String table: every name once, in order.
  std::string tabelle;
  std::vector<std::uint32_t> nameOffset;
  for (const TestSpline& s : splines) {
    nameOffset.push_back(static_cast<std::uint32_t>(tabelle.size()));
    tabelle += s.name + '\0';
  }
  auto splinebytes = [](const TestSpline& s, std::uint32_t adresse, std::uint32_t hilfsgroesse) {
    const std::uint32_t k = Segmente(s);
    const std::uint32_t daten = adresse + 32, laengen = daten + 14 * k, knoten = laengen + 4 * k;
    std::string b = Le32(s.n) + Le32(s.knotenZuWeit ? hilfsgroesse + s.knotenZuWeit : knoten) + Le32(s.c) +
                    LeF32(1.5f) + LeF32(2.5f) + Le32(laengen) + Le32(daten) + Le32(77);
    b += std::string(14 * k, static_cast<char>(s.muster + 2));
    b += std::string(4 * k, static_cast<char>(s.muster + 1));
    b += std::string(36 * s.n, static_cast<char>(s.muster));
    return b;
  };
  auto groesse = [](const TestSpline& s) { return 32 + 36 * s.n + 18 * Segmente(s); };

  std::uint32_t nCommon = 0, nUnique = 0, datenCommon = 0, datenUnique = 0;
  for (const TestSpline& s : splines) {
    (s.imUnique ? nUnique : nCommon) += 1;
    (s.imUnique ? datenUnique : datenCommon) += groesse(s);
  }
  // Pair addresses: common string table, name directory, structure directory, data; then unique name
  // directory, structure directory, symbols (empty), data.
  const auto t = static_cast<std::uint32_t>(tabelle.size());
  const std::uint32_t cName = t, cDir = cName + 12 * nCommon, cDaten = cDir + 20 * nCommon;
  const std::uint32_t uName = cDaten + datenCommon, uDir = uName + 12 * nUnique, uDaten = uDir + 20 * nUnique;
  const std::uint32_t gesamt = uDaten + datenUnique;

  std::string cn, cd, cdat, un, ud, udat;
  for (std::size_t i = 0; i < splines.size(); ++i) {
    const TestSpline& s = splines[i];
    std::string& namen = s.imUnique ? un : cn;
    std::string& dir = s.imUnique ? ud : cd;
    std::string& dat = s.imUnique ? udat : cdat;
    const std::uint32_t adresse = (s.imUnique ? uDaten : cDaten) + static_cast<std::uint32_t>(dat.size());
    const std::uint32_t namensEintrag = (s.imUnique ? uName : cName) + static_cast<std::uint32_t>(namen.size());
    namen += testhilfe::Namenseintrag(nameOffset[i], adresse);
    dir += testhilfe::Verzeichniseintrag(2, adresse, 0, namensEintrag, 0);
    dat += splinebytes(s, adresse, gesamt);
  }
  testhilfe::OvlTestdatei common, unique;
  common.Loader = unique.Loader = {{"FGDK", "Spline", 1, "spl"}};
  common.Bloecke[0] = {tabelle};
  common.Bloecke[2] = {cn, cd};
  common.Bloecke[4] = {cdat};
  unique.Bloecke[2] = {un, ud, std::string()};
  if (!udat.empty()) unique.Bloecke[2].push_back(udat);
  return {common.Bytes(), unique.Bytes()};
}

}  // namespace bahntest
