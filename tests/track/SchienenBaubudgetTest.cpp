// The builders' output budget per build (ovl::BauAusgabeBudget) as it stands, on the whole track build: sections
// whose models pass every rule of one model, and together write more than the budget lets a build write for what
// it reads. Each model's visual lists many entries that all name its one entry record: an entry takes 4 bytes of
// the model, and its takeover writes the entry's 72 bytes, its field list and a Symbol per field anew, so one
// section writes over 16 times its model, within the workspace's capacities. No rule of one model looks at how
// often an entry record is named (the bounds rows hold, no list, mesh or key is copied twice), and a section
// taken over as a build of its own is written. The build's budget, shared by its sections, is what stops them:
// the first section whose pair would take the build's pairs past 16 times the models read and 4 MiB stops with 364,
// before its pair is written, while the pairs of the sections before it stay.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "SchienenOVLTesthilfe.h"
#include "modell/Baubudget.h"
#include "modell/ModellUebernahme.h"
#include "ovl/OvlGrenzen.h"
#include "support/Modellpaar.h"

namespace {

namespace fs = std::filesystem;

struct Eintragsfall {
  const char* Was;
  std::uint32_t Eintraege;  // entries of each section's visual, all naming its one entry record
  std::uint32_t Felder;     // animation fields of that entry, all naming its one Symbol
  int Abschnitte;
};

std::string Abschnittsname(int k) { return "Sec" + std::to_string(k); }

// How many of the section's two "_data" files the output folder holds.
int Paardateien(const schienenovltest::Bau& b, const std::string& name) {
  return (fs::exists(b.Ausgabe(name + "_data.common.ovl")) ? 1 : 0) +
         (fs::exists(b.Ausgabe(name + "_data.unique.ovl")) ? 1 : 0);
}

TEST(SchienenBaubudget, SectionsWhoseVisualsNameOneEntryStopAtTheBuildsBudget) {
  const Eintragsfall faelle[] = {
      {"2000 entries of 16 animation fields each, a model of 9 KB", 2000, 16, 8},
      {"30000 entries without animations, a model of 121 KB", 30000, 0, 8},
  };
  for (const Eintragsfall& fall : faelle) {
    SCOPED_TRACE(fall.Was);
    schienenovltest::Bau b;
    fs::remove_all(b.temp.pfad() / "daten" / "TrackQBV_Wood");
    fs::remove_all(b.temp.pfad() / "Temp");
    std::uint64_t modellbytes = 0;  // one section's model: the blocks of its pair, as the build counts them
    for (int k = 1; k <= fall.Abschnitte; ++k) {
      const std::string name = Abschnittsname(k);
      b.Abschnitt(name);
      const testhilfe::Modellpaar paar = testhilfe::EintraegeSchienenmodell(
          name, schienenovltest::Spline("", 5, 1, 7), fall.Eintraege, fall.Felder).Paar;
      paar.Schreiben(b.temp.pfad() / "daten", name);
      modellbytes = paar.Common().Blockbytes() + paar.Unique().Blockbytes();
    }

    // The whole build, with the budget every build has (the harness loads no data file: the models are its input).
    EXPECT_EQ(b.Bauen(), 0);
    const std::vector<std::string> meldungen = b.NeueMeldungen();
    int gestoppt = 0;  // the first section without its whole pair
    for (int k = 1; k <= fall.Abschnitte && gestoppt == 0; ++k)
      if (Paardateien(b, Abschnittsname(k)) != 2) gestoppt = k;
    ASSERT_GE(gestoppt, 2) << ::testing::PrintToString(meldungen);
    for (int k = gestoppt; k <= fall.Abschnitte; ++k) EXPECT_EQ(Paardateien(b, Abschnittsname(k)), 0) << k;
    EXPECT_FALSE(fs::exists(b.Common()));
    ASSERT_EQ(meldungen.size(), 1u) << ::testing::PrintToString(meldungen);
    // The number and the section, not the words (the message names the model, the section's name; fewer than ten
    // sections, so no name is part of another).
    EXPECT_NE(meldungen[0].find("364!"), std::string::npos) << meldungen[0];
    EXPECT_NE(meldungen[0].find(Abschnittsname(gestoppt)), std::string::npos) << meldungen[0];

    // That section's model passes every rule of one model: taken over as a build of its own, its pair is written.
    // Its pair's bytes, with the models' bytes, give the section at which the budget runs out.
    std::int32_t referenz = 0;
    fs::create_directories(b.temp.pfad() / "Temp");
    ASSERT_EQ(modell::SchienenAbschnittUebernehmen(*b.form, *b.ws, b.Ausgabe("").string(),
                                                   Abschnittsname(gestoppt), referenz),
              1)
        << ::testing::PrintToString(b.NeueMeldungen());
    EXPECT_EQ(Paardateien(b, Abschnittsname(gestoppt)), 2);
    const std::uint64_t paarbytes = ovl::Ausgabelinie::PaarBytes(*b.ws);
    int erwartet = 0;
    for (int k = 1; k <= fall.Abschnitte && erwartet == 0; ++k) {
      const auto n = static_cast<std::uint64_t>(k);
      if (!ovl::BauAusgabeBudget.Haelt(n * modellbytes, n * paarbytes)) erwartet = k;
    }
    std::ostringstream zahlen;
    zahlen << "model " << modellbytes << " bytes, pair " << paarbytes << " bytes ("
           << static_cast<double>(paarbytes) / static_cast<double>(modellbytes) << " times the model)";
    EXPECT_GT(paarbytes, ovl::BauAusgabeBudget.JeByte * modellbytes) << zahlen.str();
    EXPECT_EQ(gestoppt, erwartet) << zahlen.str();
  }
}

}  // namespace
