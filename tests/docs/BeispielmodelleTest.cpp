// The example model pairs in docs/examples/ are what the model helpers of the tests make, byte for byte: each is
// made again into a temporary folder and compared with the committed files, so a change to a helper or a lost
// file shows here. With VELMONTARIS_BEISPIELE_SCHREIBEN=1 in the environment the test writes them into
// docs/examples/ instead (after a deliberate change to an example; then commit the new files). The seeds of the
// model pair fuzz target are made from the same helpers and kept the same way.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Beispielmodelle.h"
#include "support/OvlTestpaar.h"
#include "support/TempVerzeichnis.h"

namespace {

namespace fs = std::filesystem;

bool Neuschreiben() {
  const char* wert = std::getenv("VELMONTARIS_BEISPIELE_SCHREIBEN");
  return wert != nullptr && std::string(wert) == "1";
}

TEST(Beispielmodelle, CommittedPairsAreWhatTheModelHelpersMake) {
  testhilfe::TempVerzeichnis temp;
  for (const doku::Beispielmodell& b : doku::Beispielmodelle()) {
    const fs::path beispiele = fs::path(VELMONTARIS_DOCS) / "examples" / b.Ordner;
    if (Neuschreiben()) b.Schreiben(beispiele, b.Name);
    b.Schreiben(temp.pfad(), b.Name);
    for (const char* endung : {".common.ovl", ".unique.ovl"}) {
      const std::string datei = b.Name + endung;
      SCOPED_TRACE(b.Ordner + "/" + datei);
      ASSERT_TRUE(fs::is_regular_file(beispiele / datei))
          << "missing; make it with VELMONTARIS_BEISPIELE_SCHREIBEN=1 tests_docs --gtest_filter=Beispielmodelle.*";
      EXPECT_TRUE(testhilfe::DateiLesenBinaer(beispiele / datei) == testhilfe::DateiLesenBinaer(temp.pfad() / datei))
          << "differs from what the helpers make; if the change is meant, write it anew with "
             "VELMONTARIS_BEISPIELE_SCHREIBEN=1 tests_docs --gtest_filter=Beispielmodelle.* and commit it";
      // Small enough to read in a hex viewer and to keep in the repository.
      EXPECT_LT(fs::file_size(beispiele / datei), 8192u);
    }
  }
}

// The model pair fuzz target reads one model under the name "F" in one of eight forms. Its seeds are the example
// models made anew under that name, each in the target's input: the form byte, the common file's length
// (little-endian), the common file, the unique file. Reading alone and the whole takeover, for each kind (the
// track's spline reading too), so that the fuzzer starts from models that go the whole road.
TEST(Beispielmodelle, ModelPairFuzzSeedsAreTheExampleModelsUnderTheTargetsName) {
  struct Saat {
    const char* Datei;
    std::uint8_t Form;  // bits 0-1: track section, track splines, car, flat ride; bit 2: the whole takeover
    void (*Schreiben)(const fs::path& ordner, const std::string& name);
  };
  const std::vector<Saat> saaten = {
      {"beispiel-schiene-lesen", 0, doku::SchienenmodellSchreiben},
      {"beispiel-schiene-splines", 1, doku::SchienenmodellSchreiben},
      {"beispiel-schiene-uebernahme", 4, doku::SchienenmodellSchreiben},
      {"beispiel-wagen-lesen", 2, doku::WagenmodellSchreiben},
      {"beispiel-wagen-uebernahme", 6, doku::WagenmodellSchreiben},
      {"beispiel-karussell-lesen", 3, doku::FlatridemodellSchreiben},
      {"beispiel-karussell-uebernahme", 7, doku::FlatridemodellSchreiben},
  };
  const fs::path korpus = fs::path(VELMONTARIS_DOCS) / ".." / "fuzz" / "corpus" / "fuzz_modellpaar";
  testhilfe::TempVerzeichnis temp;
  for (const Saat& s : saaten) {
    SCOPED_TRACE(s.Datei);
    s.Schreiben(temp.pfad(), "F");
    const std::string common = testhilfe::DateiLesenBinaer(temp.pfad() / "F.common.ovl");
    const std::string eingabe = std::string(1, static_cast<char>(s.Form)) +
                                testhilfe::Le32(static_cast<std::uint32_t>(common.size())) + common +
                                testhilfe::DateiLesenBinaer(temp.pfad() / "F.unique.ovl");
    if (Neuschreiben()) testhilfe::DateiSchreibenBinaer(korpus / s.Datei, eingabe);
    ASSERT_TRUE(fs::is_regular_file(korpus / s.Datei))
        << "missing; make it with VELMONTARIS_BEISPIELE_SCHREIBEN=1 tests_docs --gtest_filter=Beispielmodelle.*";
    EXPECT_TRUE(testhilfe::DateiLesenBinaer(korpus / s.Datei) == eingabe)
        << "differs from what the helpers make; write it anew with VELMONTARIS_BEISPIELE_SCHREIBEN=1";
  }
}

}  // namespace
