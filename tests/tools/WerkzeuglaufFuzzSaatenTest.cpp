// The seeds of the folder walk's fuzz target in fuzz/corpus/fuzz_werkzeuglauf/ are what the patch files' helpers
// make (PatchTestdateien.h, support/Kollisionsbereiche), byte for byte: a valid run of each walk over a few small
// files, so that the fuzzer starts where the walks patch, and a Files-And-Lines run over 64 damaged files, whose
// messages pass the run's limiter. Each is made again and compared with the committed file, so a change to a
// helper or a lost file shows here; with VELMONTARIS_BEISPIELE_SCHREIBEN=1 in the environment the test writes
// them instead (then commit the new files). A second test lays each seed's files out as the target does and runs
// its walk: the seeds do what they are meant to.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "PatchTestdateien.h"
#include "PatchTesthilfe.h"
#include "support/Kollisionsbereiche.h"
#include "support/OvlTestpaar.h"
#include "support/PatchOvlTestdatei.h"
#include "tools/Meldungsbremse.h"
#include "tools/PatchFilesAndLines.h"
#include "tools/PatchKollision.h"
#include "tools/PatchReflexionen.h"

namespace {

namespace fs = std::filesystem;
using patchtest::MitTabelle;
using patchtest::Tabelle;
using Namen = std::vector<std::string>;

bool Neuschreiben() {
  const char* wert = std::getenv("VELMONTARIS_BEISPIELE_SCHREIBEN");
  return wert != nullptr && std::string(wert) == "1";
}

// The walks as byte 0 of the target's input chooses them.
enum Werkzeug : std::uint8_t { FilesAndLines = 0, Kollision = 1, Muelleimer = 2, Reflexionen = 3 };

// What a walk did with the seed's files.
struct Lauf {
  std::uint64_t aenderungen = 0;  // the count the walk gives (Files-And-Lines, collision, trash can)
  Namen nachrichten;
  std::vector<std::string> nachher;  // the files' bytes after the walk, file i of the target at i
};

struct Saat {
  const char* datei;
  Werkzeug werkzeug;
  std::uint32_t dateien;  // files of the run; file i holds piece i modulo their count
  std::vector<std::string> stuecke;
  std::function<void(const Saat&, const Lauf&)> pruefen;

  const std::string& Stueck(std::size_t i) const { return stuecke[i % stuecke.size()]; }
};

// The target's input: the walk, the file count less one, then each piece after its length.
std::string Eingabe(const Saat& s) {
  std::string e{static_cast<char>(s.werkzeug), static_cast<char>(s.dateien - 1)};
  for (const std::string& stueck : s.stuecke) e += testhilfe::Le32(static_cast<std::uint32_t>(stueck.size())) + stueck;
  return e;
}

// File i of the run where the target lays it out: the Style pairs of the game folder's folders "O0", "O1", ...,
// or "F<i>.common.ovl" in the reflection removal's working folder.
std::string Relativ(Werkzeug w, std::uint32_t i) {
  if (w == Reflexionen) return "F" + std::to_string(i) + ".common.ovl";
  return "O" + std::to_string(i / 2) + (i % 2 == 0 ? "/Style.common.ovl" : "/Style.unique.ovl");
}

Lauf Laufen(const Saat& s) {
  Lauf lauf;
  if (s.werkzeug == Reflexionen) {
    patchtest::Arbeitsordner a;
    for (std::uint32_t i = 0; i < s.dateien; ++i) a.Schreiben(Relativ(s.werkzeug, i), s.Stueck(i));
    tools::RemoveReflectionsButtonClick(a.form5, a.form1);
    lauf.nachrichten = a.ui.Nachrichten();
    for (std::uint32_t i = 0; i < s.dateien; ++i) lauf.nachher.push_back(a.Lesen(Relativ(s.werkzeug, i)));
    return lauf;
  }
  patchtest::Spielordner o;
  for (std::uint32_t i = 0; i < s.dateien; ++i) o.Schreiben(Relativ(s.werkzeug, i), s.Stueck(i));
  const std::string& spiel = o.form1.Daten.Optionen.RCT3Pfad;
  lauf.aenderungen = s.werkzeug == FilesAndLines ? tools::FilesAndLinesSub(o.form1, spiel)
                                                 : tools::CollisionAndTrashSub(o.form1, spiel, s.werkzeug);
  lauf.nachrichten = o.ui.Nachrichten();
  for (std::uint32_t i = 0; i < s.dateien; ++i) lauf.nachher.push_back(o.Lesen(Relativ(s.werkzeug, i)));
  return lauf;
}

// Files-And-Lines over valid files of each header version with the appendix: each is cut to its regular contents.
Saat FilesAndLinesSaat() {
  std::vector<std::string> stuecke;
  for (const auto& d : {patchtest::Version1(), patchtest::Version4(), patchtest::Version5()})
    stuecke.push_back(d.Bytes() + testhilfe::FilesAndLinesAnhang());
  return {"files-and-lines-vier-dateien", FilesAndLines, 4, stuecke, [](const Saat& s, const Lauf& l) {
            EXPECT_EQ(l.aenderungen, s.dateien);
            EXPECT_TRUE(l.nachrichten.empty());
            const std::string regulaer[] = {patchtest::Version1().Bytes(), patchtest::Version4().Bytes(),
                                            patchtest::Version5().Bytes()};
            for (std::size_t i = 0; i < l.nachher.size(); ++i) EXPECT_EQ(l.nachher[i], regulaer[i % 3]) << i;
          }};
}

// The collision or trash-can patch over two Style pairs of three items, the first naming an area of 9 squares:
// every square is patched, and in collision mode the item's footprint.
Saat KollisionsSaat(const char* datei, Werkzeug w) {
  const testhilfe::Bereichspaar p = testhilfe::BereichspaarBauen(testhilfe::Bereichsart::Gueltig, 3, 6, 4, 9);
  const std::uint64_t jePaar = p.Erreicht(testhilfe::Bereichsart::Gueltig) + (w == Kollision ? 1 : 0);
  return {datei, w, 4, {p.Common.Bytes(), p.Unique.Bytes()}, [jePaar](const Saat& s, const Lauf& l) {
            EXPECT_EQ(l.aenderungen, 2 * jePaar);
            EXPECT_TRUE(l.nachrichten.empty());
            for (std::size_t i = 0; i < l.nachher.size(); ++i) {
              EXPECT_EQ(l.nachher[i].size(), s.Stueck(i).size()) << i;
              EXPECT_EQ(l.nachher[i] == s.Stueck(i), i % 2 == 0) << i << ": only the unique files change";
            }
          }};
}

// The reflection removal over three files of header versions 1, 4 and 5, whose string tables name reflecting
// textures among others: each name becomes its base name, padded with NULs to its length.
Saat ReflexionsSaat() {
  const Namen vorher = {"Tree:sid", "SIOpaqueChrome:txs", "SIAlphaReflection:txs", "SIAlpha:txs"};
  const std::string nachher = std::string("Tree:sid\0", 9) + "SIOpaque:txs" + std::string(7, '\0') + "SIAlpha:txs" +
                              std::string(11, '\0') + "SIAlpha:txs" + std::string(1, '\0');
  std::vector<std::string> stuecke;
  for (const std::uint32_t version : {1u, 4u, 5u}) stuecke.push_back(MitTabelle(version, Tabelle(vorher)).Bytes());
  return {"reflexionen-drei-dateien", Reflexionen, 3, stuecke, [nachher](const Saat&, const Lauf& l) {
            EXPECT_EQ(l.nachrichten,
                      Namen{"Checked 3 .ovl files in 'C:\\Temp\\'.\r\nRemoved 6 reflections successfully."});
            const std::uint32_t versionen[] = {1, 4, 5};
            for (std::size_t i = 0; i < l.nachher.size(); ++i)
              EXPECT_EQ(l.nachher[i], MitTabelle(versionen[i], nachher).Bytes()) << i;
          }};
}

// Files-And-Lines over 64 files whose directory holds an entry of an unknown kind: two messages each, one of each
// kind, of which the run's limiter shows the first few of each kind and counts the rest in one box per kind; no
// file is cut.
Saat BeschaedigteSaat() {
  testhilfe::PatchOvlDatei d = patchtest::Version1();
  d.Bloecke[2][1] = patchtest::Eintrag(3) + patchtest::Eintrag(1);
  return {"files-and-lines-viele-beschaedigte", FilesAndLines, 64, {d.Bytes() + testhilfe::FilesAndLinesAnhang()},
          [](const Saat& s, const Lauf& l) {
            constexpr std::size_t gezeigt = tools::Meldungsbremse::StandardHoechstens;
            EXPECT_EQ(l.aenderungen, 0u);
            ASSERT_EQ(l.nachrichten.size(), 2 * gezeigt + 2);
            EXPECT_EQ(l.nachrichten[2 * gezeigt],
                      tools::VerschwiegeneMeldungenText(
                          s.dateien - gezeigt, "Info: Found unknown entry in StructureDirectory of file '...'."));
            EXPECT_EQ(l.nachrichten.back(), tools::VerschwiegeneMeldungenText(
                                                s.dateien - gezeigt, "Info: Unknown Extradaten structure in file "
                                                                     "'...'.\r\nFiles-And-Lines cannot be removed."));
            for (std::size_t i = 0; i < l.nachher.size(); ++i) EXPECT_EQ(l.nachher[i], s.Stueck(i)) << i;
          }};
}

std::vector<Saat> Saaten() {
  return {FilesAndLinesSaat(), KollisionsSaat("kollision-zwei-paare", Kollision),
          KollisionsSaat("muelleimer-zwei-paare", Muelleimer), ReflexionsSaat(), BeschaedigteSaat()};
}

TEST(WerkzeuglaufFuzzSaaten, CommittedSeedsAreWhatThePatchFileHelpersMake) {
  const fs::path korpus = fs::path(VELMONTARIS_FIXTURES) / ".." / ".." / "fuzz" / "corpus" / "fuzz_werkzeuglauf";
  for (const Saat& s : Saaten()) {
    SCOPED_TRACE(s.datei);
    const std::string eingabe = Eingabe(s);
    if (Neuschreiben()) testhilfe::DateiSchreibenBinaer(korpus / s.datei, eingabe);
    ASSERT_TRUE(fs::is_regular_file(korpus / s.datei)) << "missing; make it with VELMONTARIS_BEISPIELE_SCHREIBEN=1 "
                                                          "tests_tools --gtest_filter=WerkzeuglaufFuzzSaaten.*";
    EXPECT_TRUE(testhilfe::DateiLesenBinaer(korpus / s.datei) == eingabe)
        << "differs from what the helpers make; write it anew with VELMONTARIS_BEISPIELE_SCHREIBEN=1";
  }
}

TEST(WerkzeuglaufFuzzSaaten, EachSeedsWalkDoesWhatTheSeedIsFor) {
  for (const Saat& s : Saaten()) {
    SCOPED_TRACE(s.datei);
    s.pruefen(s, Laufen(s));
  }
}

}  // namespace
