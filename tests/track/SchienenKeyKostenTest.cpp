// What the whole track build costs when every section's model takes the key allowance: bones whose translation and
// rotation keys all name one array, at a duration of 0 that the keyframe test lets pass, so that each model copies
// almost its own bytes and the allowance (ovl::ModellKeyZugabe) more. The allowance is one per build: the first
// such section takes it, a later one passes it and the build stops there with 364, having written about what a
// valid track of the same size writes. Paid per section, the build would write the allowance once per section.
// Each case runs in a child with the bytes it reads and writes, its memory and the files it leaves, against a valid
// track of the same size whose bones have keys of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "SchienenOVLTesthilfe.h"
#include "ovl/OvlGrenzen.h"
#include "support/Laufkosten.h"
#include "support/Lesemessung.h"
#include "support/Modellpaar.h"

namespace {

namespace fs = std::filesystem;

struct Keyfall {
  const char* Was;
  int Abschnitte;
  std::uint32_t Bones;
  std::uint32_t Keys;  // per bone and kind in the valid model; the hostile one's bones each name the whole area
};

struct Keylauf {
  std::uint64_t Modellbytes = 0;  // of all section models
  testhilfe::Laufkosten Kosten;
  std::string Bericht() const {
    std::ostringstream s;
    s << "models " << Modellbytes << " bytes: read " << Kosten.Gelesen << ", written " << Kosten.Geschrieben
      << ", files " << Kosten.Dateien << " of " << Kosten.Dateibytes << " bytes, memory +" << Kosten.SpeicherKiB
      << " KiB";
    return s.str();
  }
};

// The whole build of the case's sections "Sec<k>", each with its animated model, in a child. Ergebnis is 1 when the
// track was built without a message, 2 when it stopped with one message 364 about a section's model, 0 otherwise.
std::optional<Keylauf> Bauen(const Keyfall& fall, bool eigene) {
  schienenovltest::Bau b;
  fs::remove_all(b.temp.pfad() / "daten" / "TrackQBV_Wood");
  fs::remove_all(b.temp.pfad() / "Temp");
  Keylauf lauf;
  for (int k = 1; k <= fall.Abschnitte; ++k) {
    const std::string name = "Sec" + std::to_string(k);
    b.Abschnitt(name);
    testhilfe::AnimiertesSchienenmodell(name, schienenovltest::Spline("", 5, 1, 7), fall.Bones, fall.Keys, eigene)
        .Paar.Schreiben(b.temp.pfad() / "daten", name);
    for (const char* teil : {".common.ovl", ".unique.ovl"})
      lauf.Modellbytes += fs::file_size(b.temp.pfad() / "daten" / (name + teil));
  }
  const std::optional<testhilfe::Laufkosten> kosten = testhilfe::MitLaufkosten(b.temp.pfad(), [&]() -> long {
    const std::int32_t gebaut = b.Bauen();
    const std::vector<std::string> meldungen = b.NeueMeldungen();
    if (gebaut == 1 && meldungen.empty()) return 1;
    const bool beschaedigt = meldungen.size() == 1 && meldungen[0].rfind("Fehler 364! Das Schienen-Modell Sec", 0) == 0;
    return gebaut == 0 && beschaedigt ? 2 : 0;
  });
  if (!kosten) return std::nullopt;
  lauf.Kosten = *kosten;
  return lauf;
}

TEST(SchienenKeyKosten, TheKeyAllowanceIsOnePerBuild) {
  LESEMESSUNG_ODER_UEBERSPRINGEN();
  // Each hostile model copies 2 * bones * (2 * bones * keys) keys: the first case just under its own bytes and the
  // allowance (about 1 MB from 25 KB), the second an eighth of that, so that some sections take the allowance
  // before one passes it.
  const Keyfall faelle[] = {
      {"40 sections whose bones name one key array, each near the allowance", 40, 22, 32},
      {"120 small sections whose bones name one key array", 120, 8, 32},
  };
  for (const Keyfall& fall : faelle) {
    SCOPED_TRACE(fall.Was);
    const std::optional<Keylauf> feind = Bauen(fall, false);
    const std::optional<Keylauf> gueltig = Bauen(fall, true);
    ASSERT_TRUE(feind && gueltig);
    ASSERT_EQ(feind->Modellbytes, gueltig->Modellbytes);
    const testhilfe::Laufkosten& f = feind->Kosten;
    const testhilfe::Laufkosten& g = gueltig->Kosten;
    const std::string bericht = feind->Bericht() + "; the valid track's " + gueltig->Bericht();
    // The valid track reads its models once and writes about their bytes.
    EXPECT_EQ(g.Ergebnis, 1) << bericht;
    EXPECT_LE(g.Geschrieben, 2 * gueltig->Modellbytes + (1u << 20)) << bericht;
    // The hostile one stops with the message for a damaged model, having read no more than the valid track, and
    // written no more than it and one allowance, in as much memory and leaving no more files.
    EXPECT_EQ(f.Ergebnis, 2) << bericht;
    EXPECT_LE(f.Gelesen, g.Gelesen + (64u << 10)) << bericht;
    EXPECT_LE(f.Geschrieben, g.Geschrieben + ovl::ModellKeyZugabe + (256u << 10)) << bericht;
    EXPECT_LE(f.SpeicherKiB, 2 * g.SpeicherKiB + 4096) << bericht;
    EXPECT_LE(f.Dateien, g.Dateien) << bericht;
  }
}

}  // namespace
