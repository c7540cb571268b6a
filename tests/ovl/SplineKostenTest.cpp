// What the coaster build's peep-spline copy costs on PeepPathSpline pairs that claim more than they hold: a
// record whose arrays lie in a hole, many name entries that name one record, records that share their arrays,
// and a data file that asks for one spline more often than the pair holds it. Each case runs the whole build in
// a child, with the bytes it reads and writes, the files it leaves and its memory: the pair is refused with
// message 156 at the spline that would take bytes a second time, having read the pair and copied no more than it
// holds, or it is built at the cost of a valid pair of its size.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "BahnTestdaten.h"
#include "ovl/BahnOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Laufkosten.h"
#include "support/OvlTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::Le32;
using testhilfe::LeF32;

// A spline record of the pair, in the common file's data block: its header, and its arrays either behind it or
// in the hole at the end of the pair.
struct Rekord {
  std::uint32_t N = 4;
  std::uint32_t C = 1;
  bool ImLoch = false;
  std::uint32_t LochOffset = 0;  // where in the hole its nodes begin
  bool Aufeinander = false;      // its lengths and segment data lie on its nodes
};

std::uint32_t Segmente(const Rekord& r) { return r.N + r.C - 1; }
std::uint64_t Rekordbytes(const Rekord& r) { return 32 + 36 * std::uint64_t{r.N} + 18 * std::uint64_t{Segmente(r)}; }

struct Name {
  std::string Text;       // "L:spl"
  std::size_t Rekord = 0;  // the record its entry names
  bool ImUnique = false;
};

// A PeepPathSpline pair as a hand might make it: the names in the two name directories (each with its structure
// directory entry), the records, and a hole of `Loch` bytes as the unique file's last block.
struct Peeppaar {
  std::vector<Name> Namen;
  std::vector<Rekord> Rekorde;
  std::uint32_t Loch = 0;

  // Writes both files into `ordner`; the bytes the pair claims (both files' sizes).
  std::uint64_t Schreiben(const fs::path& ordner) const {
    std::string tabelle;
    std::vector<std::uint32_t> text;
    for (const Name& n : Namen) {
      text.push_back(static_cast<std::uint32_t>(tabelle.size()));
      tabelle += n.Text + '\0';
    }
    std::uint32_t nc = 0, nu = 0;
    for (const Name& n : Namen) (n.ImUnique ? nu : nc) += 1;
    std::vector<std::uint32_t> adresse;
    const auto t = static_cast<std::uint32_t>(tabelle.size());
    std::uint32_t a = t + 32 * nc;  // the common data block
    for (const Rekord& r : Rekorde) {
      adresse.push_back(a);
      a += static_cast<std::uint32_t>(r.ImLoch ? 32 : Rekordbytes(r));
    }
    const std::uint32_t uName = a, uDir = uName + 12 * nu, loch = uDir + 20 * nu;
    std::string daten;
    for (std::size_t i = 0; i < Rekorde.size(); ++i) {
      const Rekord& r = Rekorde[i];
      const std::uint32_t k = Segmente(r);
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
      const Name& n = Namen[i];
      const std::uint32_t ziel = adresse[n.Rekord];
      std::string& namen = n.ImUnique ? un : cn;
      const std::uint32_t eintrag = (n.ImUnique ? uName : t) + static_cast<std::uint32_t>(namen.size());
      namen += testhilfe::Namenseintrag(text[i], ziel);
      (n.ImUnique ? ud : cd) += testhilfe::Verzeichniseintrag(2, ziel, 0, eintrag, 0);
    }
    testhilfe::OvlTestdatei common, unique;
    common.Loader = unique.Loader = {{"FGDK", "Spline", 1, "spl"}};
    common.Bloecke[0] = {tabelle};
    common.Bloecke[2] = {cn, cd};
    common.Bloecke[4] = {daten};
    unique.Bloecke[2] = {un, ud, std::string()};
    testhilfe::DateiSchreibenBinaer(ordner / "PeepPathSpline.common.ovl", common.Bytes());
    if (Loch == 0)
      testhilfe::DateiSchreibenBinaer(ordner / "PeepPathSpline.unique.ovl", unique.Bytes());
    else
      testhilfe::DateiMitLochblockSchreiben(ordner / "PeepPathSpline.unique.ovl", unique, Loch);
    EXPECT_EQ(common.Blockbytes() + unique.Blockbytes(), loch);
    return fs::file_size(ordner / "PeepPathSpline.common.ovl") + fs::file_size(ordner / "PeepPathSpline.unique.ovl");
  }
};

// A record of about 4 MiB whose arrays fill a hole of that size.
constexpr std::uint32_t GrossN = 77672;  // 54 bytes a point with C 1: 4,194,288 bytes of arrays
constexpr std::uint32_t GrossLoch = 4u << 20;

Rekord ImLoch(std::uint32_t n, std::uint32_t offset = 0) { return {n, 1, true, offset, false}; }

struct Fall {
  std::string Was;
  Peeppaar Paar;
  std::string Loop;                // the data's peep-loop spline
  std::vector<std::string> Pfade;  // and peep-path splines
  std::string Beschaedigt;         // the spline 156 names; empty: the ride is built
};

std::vector<std::string> Pfade(int anzahl) {
  std::vector<std::string> p;
  for (int i = 1; i <= anzahl; ++i) p.push_back("P" + std::to_string(i));
  return p;
}

// `anzahl` path splines whose entries all name record `rekord`, after the loop spline "L" naming it too.
std::vector<Name> AlleAufEinen(int anzahl, std::size_t rekord = 0) {
  std::vector<Name> namen{{"L:spl", rekord, false}};
  for (const std::string& p : Pfade(anzahl)) namen.push_back({p + ":spl", rekord, false});
  return namen;
}

std::vector<Fall> Faelle() {
  std::vector<Fall> f;
  f.push_back({"the loop spline's 4 MiB record lies in a hole", {{{"L:spl", 0, false}}, {ImLoch(GrossN)}, GrossLoch},
               "L", {}, ""});
  f.push_back({"a path spline names the loop spline's record", {AlleAufEinen(1), {ImLoch(GrossN)}, GrossLoch}, "L",
               Pfade(1), "P1:spl"});
  f.push_back({"ten path splines name the loop spline's record", {AlleAufEinen(10), {ImLoch(GrossN)}, GrossLoch},
               "L", Pfade(10), "P1:spl"});
  // 303 points: a record of 16 KiB.
  f.push_back({"4999 path splines name one record of 16 KiB", {AlleAufEinen(4999), {ImLoch(303)}, 16u << 10}, "L",
               Pfade(4999), "P1:spl"});
  Peeppaar geteilt{AlleAufEinen(10), {}, GrossLoch};
  for (std::size_t i = 0; i < geteilt.Namen.size(); ++i) {
    geteilt.Namen[i].Rekord = i;
    geteilt.Rekorde.push_back(ImLoch(GrossN));
  }
  f.push_back({"eleven records of their own share their arrays", geteilt, "L", Pfade(10), "P1:spl"});
  f.push_back({"the data ask for the loop spline again as a path spline",
               {{{"L:spl", 0, false}, {"X:spl", 1, false}}, {ImLoch(GrossN), Rekord{}}, GrossLoch}, "L", {"L"},
               "L:spl"});
  f.push_back({"a record's lengths and segment data lie on its nodes",
               {{{"L:spl", 0, false}}, {{GrossN, 1, true, 0, true}}, 36 * GrossN}, "L", {}, "L:spl"});
  // Two records of their own under one name, one in each directory: the data name it twice and the copy takes
  // the unique file's record twice, which the pair holds twice over.
  f.push_back({"one name in both directories, asked for twice",
               {{{"L:spl", 0, false}, {"L:spl", 1, true}}, {Rekord{}, Rekord{}}, 0}, "L", {"L"}, ""});
  return f;
}

std::string Meldung156(const std::string& name) {
  return "Fehler 156! Die Spline-Struktur " + name +
         " in den eingelesenen PeepPathSpline-OVLs ist unvollst\xE4ndig oder besch\xE4" "digt.";
}

std::string Bericht(const testhilfe::Laufkosten& k, std::uint64_t paar) {
  std::ostringstream s;
  s << "pair " << paar << " bytes: read " << k.Gelesen << ", written " << k.Geschrieben << ", files "
    << k.Dateien << " of " << k.Dateibytes << " bytes, memory +" << k.SpeicherKiB << " KiB";
  return s.str();
}

TEST(PeepSplineKosten, EachRecordIsCopiedOnceAndNoMoreThanThePairHolds) {
  if (!testhilfe::EinUndAusgabeGezaehlt()) GTEST_SKIP() << "this system does not count a process's reads and writes";
  for (const Fall& fall : Faelle()) {
    SCOPED_TRACE(fall.Was);
    testhilfe::TempVerzeichnis lauf;
    const fs::path daten = lauf.pfad() / "Daten";
    fs::create_directories(daten);
    fs::create_directories(lauf.pfad() / "Start");
    const std::uint64_t paar = fall.Paar.Schreiben(daten);
    coaster::BahnDaten bahn = bahntest::KleineBahn();
    bahn.PeepLoopSplineName = fall.Loop;
    bahn.PeepPathSplineAnzahl = static_cast<std::int32_t>(fall.Pfade.size());
    for (std::size_t i = 0; i < fall.Pfade.size(); ++i) bahn.PeepPathSplineName[i + 1] = fall.Pfade[i];
    const std::string erwartet = fall.Beschaedigt.empty() ? "" : Meldung156(fall.Beschaedigt);
    // 1: built without a message; 2: stopped with the one expected message; 0: anything else.
    const auto kosten = testhilfe::MitLaufkosten(lauf.pfad(), [&] {
      testhilfe::ScriptedUi ui;
      shell::TForm1 form{ui};
      form.Optionen().BahnDatenOrdner = daten.string() + "/";
      form.Optionen().TempOrdner = (lauf.pfad() / "Start").string() + "\\Temp";
      ovl::OvlArbeitsbereich ws;
      const std::int32_t ergebnis = ovl::BahnOVLsErstellenAuslagerung(form, bahn, ws);
      const std::vector<std::string> n = ui.Nachrichten();
      if (ergebnis == 1 && n.empty()) return 1L;
      return ergebnis == 0 && n.size() == 1 && n[0] == erwartet ? 2L : 0L;
    });
    ASSERT_TRUE(kosten);
    const std::string bericht = Bericht(*kosten, paar);
    const bool gebaut = fall.Beschaedigt.empty();
    EXPECT_EQ(kosten->Ergebnis, gebaut ? 1 : 2) << bericht;
    // The pair is read once; what the build writes is the ride's pair, its own few kilobytes and no more of the
    // splines than the pair holds; a refused build leaves no file.
    EXPECT_LE(kosten->Gelesen, paar + (1u << 20)) << bericht;
    EXPECT_EQ(kosten->Dateien, gebaut ? 4u : 2u) << bericht;  // the input pair, and the ride's when built
    EXPECT_LE(kosten->Dateibytes, gebaut ? 2 * paar + (1u << 20) : paar) << bericht;
    EXPECT_LE(kosten->Geschrieben, gebaut ? paar + (1u << 20) : std::uint64_t{1} << 20) << bericht;
    // The pair is held once as it is read and its splines once more as they are copied and written.
    EXPECT_LT(kosten->SpeicherKiB, static_cast<long>((gebaut ? 6 : 3) * paar / 1024) + 24 * 1024) << bericht;
  }
}

}  // namespace
