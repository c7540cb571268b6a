/*
 * Lays out a track model pair byte by byte. Splines and filler structures are split between the
 * common and unique files, named in one string table, and placed at pair addresses computed in
 * advance. That way every name entry, directory entry and spline pointer can be written in one
 * pass. SplineBytes writes a spline's header with pointers to its three arrays, which follow it in
 * reverse order, while SchienenTestsplineInhalt gives the same arrays in forward order for
 * comparing a copy.
 */
#include "support/SchienenOVLTestmodell.h"

#include "support/OvlTestpaar.h"

namespace testhilfe {

namespace {

// Bytes counting from anfang in steps of schritt, modulo 256: Folge(3, 1, 7) gives 1, 8, 15.
std::string Folge(std::uint32_t anzahl, std::uint32_t anfang, std::uint32_t schritt) {
  std::string b;
  for (std::uint32_t i = 0; i < anzahl; ++i) b.push_back(static_cast<char>((anfang + i * schritt) & 0xFF));
  return b;
}

std::string Punkte(const SchienenTestspline& s) { return Folge(36 * s.n, s.muster, 7); }
std::string Zweites(const SchienenTestspline& s) { return Folge(4 * Segmente(s), s.muster + 0x40u, 3); }
std::string Drittes(const SchienenTestspline& s) { return Folge(14 * Segmente(s), s.muster + 0x80u, 5); }

// A 32-byte header, 36 bytes per point and 14 + 4 per segment: n = 4, m = 1 gives K = 4 and 32 +
// 144 + 72 = 248.
std::uint32_t Groesse(const SchienenTestspline& s) { return 32 + 36 * s.n + 18 * Segmente(s); }

// The spline at pair address a: header, then third, second and point array.
std::string SplineBytes(const SchienenTestspline& s, std::uint32_t a, std::uint32_t paarende) {
  const std::uint32_t drittes = a + 32;
  const std::uint32_t zweites = drittes + 14 * Segmente(s);
  const std::uint32_t punkte = zweites + 4 * Segmente(s);
  // Header words in order: n, point pointer, m, grenze, wert16, second pointer, third pointer,
  // wert28.
  return Le32(s.n) + Le32(s.punkteHinterEnde ? paarende + s.punkteHinterEnde : punkte) + Le32(s.m) +
         LeF32(s.grenze) + Le32(s.wert16) + Le32(zweites) + Le32(drittes) + Le32(s.wert28) + Drittes(s) + Zweites(s) +
         Punkte(s);
}

}  // namespace

// The zero case keeps n + m - 1 from wrapping to 0xFFFFFFFF.
std::uint32_t Segmente(const SchienenTestspline& s) { return s.n + s.m == 0 ? 0 : s.n + s.m - 1; }

std::string SchienenTestsplineBytes(const SchienenTestspline& s, std::uint32_t adresse, std::uint32_t paarende) {
  return SplineBytes(s, adresse, paarende);
}

std::string SchienenTestsplineInhalt(const SchienenTestspline& s) { return Punkte(s) + Zweites(s) + Drittes(s); }

SchienenTestpaar SchienenTestmodellBauen(const SchienenTestmodell& modell) {
  struct Struktur {
    std::string name;
    const SchienenTestspline* spline;  // nullptr: 4 bytes of another kind
    bool unique;
    std::uint32_t groesse;
  };
  std::vector<Struktur> strukturen;
  for (const SchienenTestspline& s : modell.splines) strukturen.push_back({s.name, &s, s.imUnique, Groesse(s)});
  for (const std::string& n : modell.weitereNamen) strukturen.push_back({n, nullptr, false, 4});

  std::string tabelle;
  std::vector<std::uint32_t> nameOffset;
  for (const Struktur& s : strukturen) {
    nameOffset.push_back(static_cast<std::uint32_t>(tabelle.size()));
    tabelle += s.name + '\0';
  }
  // The name entries keep the offsets computed above, even though the table is then empty.
  if (modell.leereStringtabelle) tabelle.clear();

  std::uint32_t nc = 0, nu = 0, dc = 0, du = 0;
  for (const Struktur& s : strukturen) {
    (s.unique ? nu : nc) += 1;
    (s.unique ? du : dc) += s.groesse;
  }
  // Pair addresses, in block order: common string table, names, directory, data; unique names, directory,
  // symbols, data.
  const auto t = static_cast<std::uint32_t>(tabelle.size());
  const std::uint32_t cName = t, cDir = cName + 12 * nc, cDaten = cDir + 20 * nc;
  const std::uint32_t uName = cDaten + dc, uDir = uName + 12 * nu, uSym = uDir + 20 * nu;
  const std::uint32_t uDaten = uSym + 12 * modell.symbole;
  // ende is the pair's total size. A lone common spline "A:spl" (n = 4, m = 1) with one symbol
  // gives t = 6, cDir = 18, cDaten = 38, uName = uDir = uSym = 286, uDaten = 298 and ende = 298.
  const std::uint32_t ende = uDaten + du;

  std::string cn, cd, cdat, un, ud, udat;
  for (std::size_t i = 0; i < strukturen.size(); ++i) {
    const Struktur& s = strukturen[i];
    std::string& namen = s.unique ? un : cn;
    std::string& dir = s.unique ? ud : cd;
    std::string& dat = s.unique ? udat : cdat;
    // Each structure lies at its file's data start plus the bytes that file's data already holds,
    // so structures keep their list order within each file.
    const std::uint32_t adresse = (s.unique ? uDaten : cDaten) + static_cast<std::uint32_t>(dat.size());
    const std::uint32_t eintrag = (s.unique ? uName : cName) + static_cast<std::uint32_t>(namen.size());
    namen += Namenseintrag(nameOffset[i], adresse);
    dir += Verzeichniseintrag(0, adresse, 0, eintrag, 0);
    dat += s.spline ? SplineBytes(*s.spline, adresse, ende) : Le32(0);
  }
  std::string symbole;
  // Every symbol entry names the unique file's first data address and its directory.
  for (std::uint32_t i = 0; i < modell.symbole; ++i) symbole += Le32(uDaten) + Le32(0) + Le32(uDir);

  OvlTestdatei common;
  common.HeaderOVLVersion = modell.commonVersion;
  common.Loader = {{"FGDK", "Spline", 1, "spl"}};
  common.Bloecke[0] = {tabelle};
  common.Bloecke[2] = {cn, cd};
  common.Bloecke[4] = {cdat};
  OvlTestdatei unique;
  unique.HeaderOVLVersion = modell.uniqueVersion;
  unique.Loader = common.Loader;
  unique.Bloecke[2] = {un, ud, symbole, udat};
  return {common.Bytes(), unique.Bytes()};
}

}  // namespace testhilfe
