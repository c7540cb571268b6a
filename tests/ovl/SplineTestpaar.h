#pragma once
// PeepPathSpline pairs as the modelling tool writes them, built byte by byte with the OVL test writer: the
// common file holds the string table, the name and structure directories and one data block with the
// splines; the unique file holds its own directories (and the splines marked for it) and an empty symbol list.
// Each spline's nodes, lengths and segment data are laid out back to front (data, lengths, nodes), so a copy
// must follow the pointers.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ovl/OvlGrenzen.h"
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
  return std::string(36 * s.n, static_cast<char>(s.muster)) +
         std::string(4 * Segmente(s), static_cast<char>(s.muster + 1)) +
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

// A spline record of a hand-made pair (Peeppaar), in the common file's data block: its header, and its arrays
// either behind it or in the hole at the end of the pair.
struct Splinerekord {
  std::uint32_t N = 4;
  std::uint32_t C = 1;
  bool ImLoch = false;
  std::uint32_t LochOffset = 0;  // where in the hole its nodes begin
  bool Aufeinander = false;      // its lengths and segment data lie on its nodes

  std::uint32_t Segmente() const { return N + C - 1; }
  std::uint64_t Bytes() const { return 32 + 36 * std::uint64_t{N} + 18 * std::uint64_t{Segmente()}; }
};

struct Splinename {
  std::string Text;        // "L:spl"
  std::size_t Rekord = 0;  // the record its entry names
  bool ImUnique = false;
};

// A PeepPathSpline pair as a hand might make it, to claim more than it holds: the names in the two name
// directories (each with its structure directory entry), which may name one record, the records, whose arrays
// may lie in a hole of `Loch` bytes as the unique file's last block (sparse, costing nothing on the disk), on one
// another or on another record's. A `Knapp` pair stores each text once and gives each record one structure
// directory entry (for the first name that names it), as a pair that holds one spline under a name its name
// directory repeats for every time the data ask for it: 12 bytes for each repeat.
struct Peeppaar {
  std::vector<Splinename> Namen;
  std::vector<Splinerekord> Rekorde;
  std::uint32_t Loch = 0;
  bool Knapp = false;

  // Both files as the test writer lays them out (the hole not yet made).
  std::pair<testhilfe::OvlTestdatei, testhilfe::OvlTestdatei> Dateien() const {
    using testhilfe::Le32;
    using testhilfe::LeF32;
    std::string tabelle;
    std::vector<std::uint32_t> text;
    std::unordered_map<std::string, std::uint32_t> gespeichert;
    for (const Splinename& n : Namen) {
      const auto [it, neu] = gespeichert.try_emplace(n.Text, static_cast<std::uint32_t>(tabelle.size()));
      if (neu || !Knapp) {
        text.push_back(static_cast<std::uint32_t>(tabelle.size()));
        tabelle += n.Text + '\0';
      } else {
        text.push_back(it->second);
      }
    }
    // Whether each name has a structure directory entry: every name, or in a Knapp pair the first that names its
    // record. The bytes of each file's name and structure directories.
    std::vector<bool> eintrag;
    std::unordered_set<std::size_t> eingetragen;
    std::uint32_t nc = 0, nu = 0;
    for (const Splinename& n : Namen) {
      eintrag.push_back(eingetragen.insert(n.Rekord).second || !Knapp);
      (n.ImUnique ? nu : nc) += eintrag.back() ? 32 : 12;
    }
    // Pair addresses: the string table, the common name and structure directories, the records; then the unique
    // directories, an empty Symbol list and the hole.
    std::vector<std::uint32_t> adresse;
    const auto t = static_cast<std::uint32_t>(tabelle.size());
    std::uint32_t a = t + nc;
    for (const Splinerekord& r : Rekorde) {
      adresse.push_back(a);
      a += static_cast<std::uint32_t>(r.ImLoch ? 32 : r.Bytes());
    }
    const std::uint32_t uName = a, loch = uName + nu;
    std::string daten;
    for (std::size_t i = 0; i < Rekorde.size(); ++i) {
      const Splinerekord& r = Rekorde[i];
      const std::uint32_t k = r.Segmente();
      const std::uint32_t knoten = r.ImLoch ? loch + r.LochOffset : adresse[i] + 32;
      const std::uint32_t laengen = r.Aufeinander ? knoten : knoten + 36 * r.N;
      const std::uint32_t segmente = r.Aufeinander ? knoten : laengen + 4 * k;
      daten += Le32(r.N) + Le32(knoten) + Le32(r.C) + LeF32(1.5f) + LeF32(2.5f) + Le32(laengen) + Le32(segmente) +
               Le32(77);
      if (!r.ImLoch)
        daten += std::string(36 * r.N, '\x21') + std::string(4 * k, '\x22') + std::string(14 * k, '\x23');
    }
    std::string cn, cd, un, ud;
    for (std::size_t i = 0; i < Namen.size(); ++i) {
      const Splinename& n = Namen[i];
      const std::uint32_t ziel = adresse[n.Rekord];
      std::string& namen = n.ImUnique ? un : cn;
      const std::uint32_t stelle = (n.ImUnique ? uName : t) + static_cast<std::uint32_t>(namen.size());
      namen += testhilfe::Namenseintrag(text[i], ziel);
      if (eintrag[i]) (n.ImUnique ? ud : cd) += testhilfe::Verzeichniseintrag(2, ziel, 0, stelle, 0);
    }
    testhilfe::OvlTestdatei common, unique;
    common.Loader = unique.Loader = {{"FGDK", "Spline", 1, "spl"}};
    common.Bloecke[0] = {tabelle};
    common.Bloecke[2] = {cn, cd};
    common.Bloecke[4] = {daten};
    unique.Bloecke[2] = {un, ud, std::string()};
    if (common.Blockbytes() + unique.Blockbytes() != loch) throw std::logic_error("Peeppaar: layout");
    return {common, unique};
  }

  // The pair's address space: both files' blocks and the hole, what the build reads of it.
  std::uint64_t Adressraum() const {
    const auto [common, unique] = Dateien();
    return common.Blockbytes() + unique.Blockbytes() + Loch;
  }

  // Writes both files into `ordner`; the bytes the pair claims (both files' sizes).
  std::uint64_t Schreiben(const std::filesystem::path& ordner) const {
    const auto [common, unique] = Dateien();
    testhilfe::DateiSchreibenBinaer(ordner / "PeepPathSpline.common.ovl", common.Bytes());
    if (Loch == 0)
      testhilfe::DateiSchreibenBinaer(ordner / "PeepPathSpline.unique.ovl", unique.Bytes());
    else
      testhilfe::DateiMitLochblockSchreiben(ordner / "PeepPathSpline.unique.ovl", unique, Loch);
    return std::filesystem::file_size(ordner / "PeepPathSpline.common.ovl") +
           std::filesystem::file_size(ordner / "PeepPathSpline.unique.ovl");
  }
};

// A PeepPathSpline pair that claims more than it holds, with the path splines the coaster data ask for (the loop
// spline is "L"), and a valid pair of the same size that the same road takes: the same names, each naming a
// record of its own, the records side by side in the hole, and data that ask for each spline once.
struct PeepFeindfall {
  std::string Was;
  Peeppaar Feind, Gueltig;
  std::vector<std::string> FeindPfade, GueltigPfade;
  std::string Beschaedigt;  // the spline at which the hostile pair is refused
  int Meldung = 156;        // damaged (156), or its copies past the build's output line (157)
};

// Message 157 in German: the copies of `name` would pass what a build that read `gelesen` bytes may write.
inline std::string Meldung157(const std::string& name, std::uint64_t gelesen) {
  return "Fehler 157! Die Spline-Struktur " + name +
         " aus den PeepPathSpline-OVLs wird in den BahnDaten so oft verlangt, dass ihre Kopien mehr erg\xE4" "ben, "
         "als dieser Bau f\xFCr das Eingelesene schreiben darf (h\xF6" "chstens " +
         std::to_string(ovl::BahnAusgabeBudget.Hoechstens(gelesen)) + " Bytes f\xFCr " + std::to_string(gelesen) +
         " eingelesene Bytes). Abbruch des Schreibens der ovl-Datei.";
}

// Message 158 in German: the copies of `name` would pass the most any coaster build writes.
inline std::string Meldung158(const std::string& name) {
  return "Fehler 158! Die Spline-Struktur " + name +
         " aus den PeepPathSpline-OVLs wird in den BahnDaten so oft verlangt, dass ihre Kopien mehr erg\xE4" "ben, "
         "als ein Bahnbau h\xF6" "chstens schreibt (h\xF6" "chstens " +
         std::to_string(ovl::BahnAusgabeBudget.Decke) +
         " Bytes, wie viel er auch einliest). Abbruch des Schreibens der ovl-Datei.";
}

inline std::vector<std::string> PeepPfade(int anzahl) {
  std::vector<std::string> p;
  for (int i = 1; i <= anzahl; ++i) p.push_back("P" + std::to_string(i));
  return p;
}

// The cases, records of 4 MiB; `viele` path splines name one record in the third, whose valid pair holds as many
// records of one point (86 bytes with their headers), all of which the hostile pair's one record takes.
inline std::vector<PeepFeindfall> PeepFeindfaelle(int viele) {
  constexpr std::uint32_t Punkt = 54;  // a point and its segment, with C 1
  constexpr std::uint32_t Loch = 4u << 20;
  constexpr std::uint32_t N = Loch / Punkt;
  auto namen = [](int pfade, bool eigene) {
    std::vector<Splinename> n{{"L:spl", 0, false}};
    for (int i = 1; i <= pfade; ++i)
      n.push_back({"P" + std::to_string(i) + ":spl", eigene ? static_cast<std::size_t>(i) : 0, false});
    return n;
  };
  auto nebeneinander = [](std::size_t anzahl, std::uint32_t n) {
    std::vector<Splinerekord> r;
    for (std::size_t i = 0; i < anzahl; ++i)
      r.push_back({n, 1, true, static_cast<std::uint32_t>(i) * Punkt * n, false});
    return r;
  };
  std::vector<PeepFeindfall> f;
  // Each further record of the valid pair takes a 32-byte header that the hostile pair gives to its hole.
  for (const int pfade : {1, 10}) {
    const auto k = static_cast<std::uint32_t>(pfade + 1);
    const std::uint32_t loch = Loch - 32 * (k - 1);
    f.push_back({pfade == 1 ? "a path spline names the loop spline's record"
                            : "ten path splines name the loop spline's record",
                 {namen(pfade, false), {{N, 1, true, 0, false}}, Loch},
                 {namen(pfade, true), nebeneinander(k, loch / (Punkt * k)), loch}, PeepPfade(pfade), PeepPfade(pfade),
                 "P1:spl"});
  }
  const auto k = static_cast<std::uint32_t>(viele + 1);
  f.push_back({std::to_string(viele) + " path splines name one record",
               {namen(viele, false), {{(86 * k - 32) / Punkt, 1, true, 0, false}}, 86 * k - 32},
               {namen(viele, true), nebeneinander(k, 1), Punkt * k}, PeepPfade(viele), PeepPfade(viele), "P1:spl"});
  f.push_back({"eleven records of their own share their arrays",
               {namen(10, true), std::vector<Splinerekord>(11, {N, 1, true, 0, false}), Loch},
               {namen(10, true), nebeneinander(11, Loch / (Punkt * 11)), Loch}, PeepPfade(10), PeepPfade(10),
               "P1:spl"});
  // The data may ask for a spline again, each repeat a copy of its own, as long as the copies stay within the
  // build's output line: a loop spline of 4 MiB asked for 25 times, where the line (16 times the pair and a
  // constant of 16 MiB) holds some 20 copies of it. The pair holds a name of its own for every request; the valid
  // data ask for each of them once.
  const int wiederholt =
      static_cast<int>(ovl::BahnAusgabeBudget.JeByte + ovl::BahnAusgabeBudget.Sockel / Loch) + 4;
  std::vector<Splinename> eigene{{"L:spl", 0, false}};
  std::vector<Splinerekord> rekorde{{N, 1, true, 0, false}};
  std::vector<std::string> nochmal, andere;
  for (int i = 1; i <= wiederholt; ++i) {
    eigene.push_back({"X" + std::to_string(i) + ":spl", static_cast<std::size_t>(i), false});
    rekorde.emplace_back();
    nochmal.push_back("L");
    andere.push_back("X" + std::to_string(i));
  }
  const Peeppaar wiederholungen{eigene, rekorde, Loch};
  f.push_back({"the data ask for the loop spline again past the build's output line", wiederholungen,
               wiederholungen, nochmal, andere, "L:spl", 157});
  f.push_back({"a record's lengths and segment data lie on its nodes",
               {{{"L:spl", 0, false}}, {{N, 1, true, 0, true}}, 36 * N},
               {{{"L:spl", 0, false}}, {{36 * N / Punkt, 1, true, 0, false}}, 36 * N}, {}, {}, "L:spl"});
  return f;
}

}  // namespace bahntest
