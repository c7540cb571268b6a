// The seeds of the folder installation's fuzz target in fuzz/corpus/fuzz_ordnerinstallation/ are what the OVL test
// writer makes, byte for byte: a track type of two sections, one whose string table names one section a thousand
// times, and a ride's folder. Each is made again and compared with the committed file, so a change to the helper
// or a lost file shows here. With VELMONTARIS_BEISPIELE_SCHREIBEN=1 in the environment the test writes them
// instead (then commit the new files).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "install/Install.h"
#include "support/OvlTestpaar.h"
#include "support/TempVerzeichnis.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::Le32;
using testhilfe::OvlTestdatei;

bool Neuschreiben() {
  const char* wert = std::getenv("VELMONTARIS_BEISPIELE_SCHREIBEN");
  return wert != nullptr && std::string(wert) == "1";
}

// A track type's common file whose string table holds `strings`, each with its NUL.
std::string Bahntyp(const std::vector<std::string>& strings) {
  OvlTestdatei datei;
  datei.Referenzen = {"Texture"};
  datei.Loader = {{"RCT3", "SceneryItem", 1, "sid"}, {"FGDK", "TrackSection", 1, "tks"}, {"FGDK", "Spline", 1, "spl"}};
  std::string tabelle;
  for (const std::string& s : strings) tabelle += s + std::string(1, '\0');
  datei.Bloecke[0] = {tabelle};
  datei.Bloecke[2] = {std::string(12, '\0')};
  return datei.Bytes();
}

// A file of `n` bytes of blocks, as a "_data" pair's file or an object's unique file holds them.
std::string Datei(std::size_t n, std::vector<testhilfe::OvlTestloader> loader = {}) {
  OvlTestdatei datei;
  datei.Loader = std::move(loader);
  datei.Bloecke[0] = {std::string(n, '\x5A')};
  return datei.Bytes();
}

// The target's input: the kind byte, then the object's common and unique file and a "_data" pair's files.
std::string Eingabe(std::uint8_t art, const std::string& common, const std::string& unique,
                    const std::string& datenCommon, const std::string& datenUnique) {
  std::string e(1, static_cast<char>(art));
  for (const std::string* stueck : {&common, &unique, &datenCommon})
    e += Le32(static_cast<std::uint32_t>(stueck->size())) + *stueck;
  return e + datenUnique;
}

TEST(OrdnerInstallationFuzzSaaten, CommittedSeedsAreWhatTheOvlTestWriterMakes) {
  std::vector<std::string> tausendmal = {"TrackQBV_F:trt"};
  for (int i = 0; i < 1000; ++i) tausendmal.push_back("S:tks");
  const std::string bahnUnique = Datei(64, {{"FGDK", "TrackedRide", 1, "trr"}});
  const std::vector<std::pair<const char*, std::string>> saaten = {
      {"bahntyp-zwei-abschnitte",
       Eingabe(0, Bahntyp({"TrackQBV_F:trt", "Gerade:tks", "Kurve:tks", "GeradeSplineL:spl"}), Datei(256),
               Datei(1024), Datei(2048))},
      // Item 3.1 of issue 43: the install copies the one section's pair once per name, 1000 x 32 KiB.
      {"bahntyp-ein-abschnitt-tausendmal",
       Eingabe(0, Bahntyp(tausendmal), Datei(256), Datei(16384), Datei(16384))},
      {"bahn-ordner", Eingabe(1, Datei(512), bahnUnique, "", "")},
  };
  const fs::path korpus =
      fs::path(VELMONTARIS_FIXTURES) / ".." / ".." / "fuzz" / "corpus" / "fuzz_ordnerinstallation";
  for (const auto& [datei, eingabe] : saaten) {
    SCOPED_TRACE(datei);
    if (Neuschreiben()) testhilfe::DateiSchreibenBinaer(korpus / datei, eingabe);
    ASSERT_TRUE(fs::is_regular_file(korpus / datei)) << "missing; make it with VELMONTARIS_BEISPIELE_SCHREIBEN=1 "
                                                        "tests_install --gtest_filter=OrdnerInstallationFuzzSaaten.*";
    EXPECT_TRUE(testhilfe::DateiLesenBinaer(korpus / datei) == eingabe)
        << "differs from what the helper makes; write it anew with VELMONTARIS_BEISPIELE_SCHREIBEN=1";
  }

  // The install reads the sections the seeds mean: two, and one a thousand times.
  testhilfe::TempVerzeichnis temp;
  const auto liste = [&](const std::vector<std::string>& strings) {
    return install::TrackSectionListeLesen(
        testhilfe::DateiSchreibenBinaer(temp.pfad() / "T.common.ovl", Bahntyp(strings)).string());
  };
  EXPECT_EQ(liste({"TrackQBV_F:trt", "Gerade:tks", "Kurve:tks", "GeradeSplineL:spl"}).namen,
            (std::vector<std::string>{"Gerade", "Kurve"}));
  EXPECT_EQ(liste(tausendmal).namen, std::vector<std::string>(1000, "S"));
}

}  // namespace
