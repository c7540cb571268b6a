// The seeds of the track build's fuzz target in fuzz/corpus/fuzz_schienenbau/ are what the model helpers make, byte
// for byte: the example track section under the target's section name "A00" in two sections, a model whose
// idle animation's bones all name one small key array in 64 sections, one whose BoneShapes all name one bone
// list in 4 sections, and one whose visual's entries all name one entry record in 16 sections. Each is made again
// and compared with the committed file, so a change to a helper or a lost file shows here. With
// VELMONTARIS_BEISPIELE_SCHREIBEN=1 in the environment the test writes them instead (then commit the new files).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/Modellpaar.h"
#include "support/OvlTestpaar.h"
#include "support/Ridemodell.h"

namespace {

namespace fs = std::filesystem;

bool Neuschreiben() {
  const char* wert = std::getenv("VELMONTARIS_BEISPIELE_SCHREIBEN");
  return wert != nullptr && std::string(wert) == "1";
}

// The target's input: the section count (byte 0 + 1), no water splines, the pair of section "A00".
std::string Eingabe(std::uint8_t abschnitte, const testhilfe::Modellpaar& paar) {
  const std::string common = paar.Common().Bytes();
  return std::string(1, static_cast<char>(abschnitte - 1)) + std::string(1, '\0') +
         testhilfe::Le32(static_cast<std::uint32_t>(common.size())) + common + paar.Unique().Bytes();
}

// The example track section's spline shape (docs/examples/track).
testhilfe::SchienenTestspline Beispielspline() {
  testhilfe::SchienenTestspline s;
  s.n = 5;
  s.m = 1;
  s.grenze = 5.5f;
  return s;
}

// The example track section under the name "A00".
testhilfe::Modellpaar Beispielabschnitt() { return testhilfe::BaubaresSchienenmodell("A00", Beispielspline()).Paar; }

// The ride model of `a` as the section "A00" of kind 3 (a BoneShape entry, which the track keeps), with the
// section's splines as a track section's model holds them, in blocks of their own.
testhilfe::Modellpaar Abschnittsmodell(testhilfe::Rideangaben a) {
  a.Name = "A00";
  a.StufenArt = 3;
  a.Splines = {{"A00SplineL:spl", 5, 2.5f, false}, {"A00SplineR:spl", 5, 2.5f, false}};
  testhilfe::Modellpaar paar = testhilfe::RidemodellBauen(a).Paar;
  for (const char* name : {"A00SplineL:spl", "A00SplineR:spl"}) {
    testhilfe::SchienenTestspline s;
    s.name = name;
    s.n = 5;
    s.m = 1;
    s.grenze = 5.5f;
    testhilfe::SplineblockAnhaengen(paar, s);
  }
  return paar;
}

// Item 3.3 of issue 43: a track section whose idle animation has 512 bones that all name one array of 64 keys
// (at a duration of 0, which the keyframe test lets pass): 1 MiB of keys from a model of 14 KiB,
// within the key allowance of one model, paid again in every section.
testhilfe::Modellpaar EinKeyArray() {
  testhilfe::Rideangaben a;
  a.IdleBones = 512;
  a.Keys = 64;
  a.Dauer = 0.0f;
  return Abschnittsmodell(a);
}

// Item 3.2 of issue 43: a track section of 98 KB whose 160 BoneShapes all name the first one's list of 660 bones
// and its matrices: taken, every shape copies that list and both matrix lists again, 15 MB into each section's
// data pair, 152 times the model.
testhilfe::Modellpaar EineBoneliste() {
  testhilfe::Rideangaben a;
  a.ShapeBones = 660;
  a.WeitereShapes = 159;
  a.WeitereBones = 660;
  a.Bonelisten = testhilfe::Boneliste | testhilfe::Matrixliste1 | testhilfe::Matrixliste2;
  return Abschnittsmodell(a);
}

// The build's output budget (ovl::BauAusgabeBudget) at work: the example section whose visual lists 2000 entries
// that all name its one entry record, which names 16 animation fields, in 16 sections. Each model of 9 KB passes
// every rule of one model and its takeover writes 1.4 MB, so the budget stops the fourth section; without it the
// build writes 22 MB from 150 KB of models.
testhilfe::Modellpaar EinEintragVielfach() {
  return testhilfe::EintraegeSchienenmodell("A00", Beispielspline(), 2000, 16).Paar;
}

TEST(SchienenbauFuzzSaaten, CommittedSeedsAreWhatTheModelHelpersMake) {
  const std::vector<std::pair<const char*, std::string>> saaten = {
      {"beispiel-zwei-abschnitte", Eingabe(2, Beispielabschnitt())},
      {"abschnitte-ein-key-array", Eingabe(64, EinKeyArray())},
      {"abschnitte-eine-boneliste", Eingabe(4, EineBoneliste())},
      {"abschnitte-ein-eintrag-vielfach", Eingabe(16, EinEintragVielfach())},
  };
  const fs::path korpus = fs::path(VELMONTARIS_FIXTURES) / ".." / ".." / "fuzz" / "corpus" / "fuzz_schienenbau";
  for (const auto& [datei, eingabe] : saaten) {
    SCOPED_TRACE(datei);
    if (Neuschreiben()) testhilfe::DateiSchreibenBinaer(korpus / datei, eingabe);
    ASSERT_TRUE(fs::is_regular_file(korpus / datei)) << "missing; make it with VELMONTARIS_BEISPIELE_SCHREIBEN=1 "
                                                        "tests_track --gtest_filter=SchienenbauFuzzSaaten.*";
    EXPECT_TRUE(testhilfe::DateiLesenBinaer(korpus / datei) == eingabe)
        << "differs from what the helpers make; write it anew with VELMONTARIS_BEISPIELE_SCHREIBEN=1";
  }
}

}  // namespace
