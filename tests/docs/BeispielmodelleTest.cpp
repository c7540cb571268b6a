// The example model pairs in docs/examples/ are what the model helpers of the tests make, byte for byte: each is
// made again into a temporary folder and compared with the committed files, so a change to a helper or a lost
// file shows here. With VELMONTARIS_BEISPIELE_SCHREIBEN=1 in the environment the test writes them into
// docs/examples/ instead (after a deliberate change to an example; then commit the new files).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

}  // namespace
