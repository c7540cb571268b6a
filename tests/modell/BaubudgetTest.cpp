// The budget of a build at the model takeover's road: the sections of one build draw on one budget, and a section
// whose takeover would pass it stops where the takeover stands, with the builder's message for a damaged model
// (364), before its "_data" pair is written. Each case narrows the budget (a Budgetzeile of the test's own) around
// what the section's pair takes, measured on a build with the real budget.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "modell/Baubudget.h"
#include "modell/ModellUebernahme.h"
#include "ovl/OvlArbeitsbereich.h"
#include "shell/Main.h"
#include "support/Modellpaar.h"
#include "support/ScriptedUi.h"
#include "support/Splinekosten.h"
#include "support/TempVerzeichnis.h"

namespace {

namespace fs = std::filesystem;

class Budget : public ::testing::Test {
 protected:
  testhilfe::TempVerzeichnis tmp;
  testhilfe::ScriptedUi ui;
  shell::TForm1 form{ui};
  ovl::OvlArbeitsbereich ws;
  std::string ausgabe = tmp.text() + "/TrackQBV_Test";
  std::int32_t referenz = 0;
  testhilfe::VollesSchienenmodell modell;

  void SetUp() override {
    form.Optionen().TempOrdner = tmp.text() + "/Temp";
    form.Optionen().SchienenDatenOrdner = tmp.text() + "/";
    fs::create_directories(ausgabe);
    // Two sections whose vertices make most of their bytes.
    modell = testhilfe::VollstaendigesSchienenmodell("Kurve", 300);
    modell.Paar.Schreiben(tmp.pfad(), "Kurve");
    testhilfe::VollstaendigesSchienenmodell("Gerade", 300).Paar.Schreiben(tmp.pfad(), "Gerade");
  }
  int Uebernehmen(modell::Baubudget& bau, const std::string& name) {
    return modell::SchienenAbschnittUebernehmen(form, ws, bau, ausgabe, name, referenz);
  }
  bool PaarDa(const std::string& name) const {
    return fs::exists(ausgabe + "/" + name + "_data.common.ovl") || fs::exists(ausgabe + "/" + name + "_data.unique.ovl");
  }
  // What one section's pair takes, built with the real budget (and its pair removed again).
  std::uint64_t Paarbytes() {
    modell::Baubudget bau;
    EXPECT_EQ(Uebernehmen(bau, "Kurve"), 1);
    const std::uint64_t bytes = modell::Baubudget::PaarBytes(ws);
    fs::remove(ausgabe + "/Kurve_data.common.ovl");
    fs::remove(ausgabe + "/Kurve_data.unique.ovl");
    return bytes;
  }
};

TEST_F(Budget, ASectionPastTheBuildsBudgetStopsBeforeItsPairIsWritten) {
  const std::uint64_t x = Paarbytes();
  ASSERT_GT(x, 10000u);
  const std::string beschaedigt = "Fehler 364! Das Schienen-Modell Kurve ist besch";
  struct Fall {
    const char* was;
    ovl::Budgetzeile zeile;
    bool gebaut;
    std::string meldung;  // the message's beginning
  };
  const Fall faelle[] = {
      {"the real budget", ovl::BauAusgabeBudget, true, ""},
      {"a budget the pair fits exactly", {0, x}, true, ""},
      {"four times the model's blocks", {4, 0}, true, ""},
      // Nothing may be written: the build stops before the first structure's record is read.
      {"no bytes at all", {0, 0}, false, testhilfe::Verweismeldung(364, "Schienen-Modell Kurve", modell.Visual)},
      // The vertices are copied last but one: they would pass it.
      {"half the pair", {0, x / 2}, false, beschaedigt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const std::size_t vorher = ui.Nachrichten().size();
    modell::Baubudget bau(0, f.zeile);
    EXPECT_EQ(Uebernehmen(bau, "Kurve"), f.gebaut ? 1 : 0);
    EXPECT_EQ(PaarDa("Kurve"), f.gebaut);
    const std::vector<std::string> alle = ui.Nachrichten();
    const std::vector<std::string> meldungen(alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end());
    if (f.gebaut) {
      EXPECT_TRUE(meldungen.empty()) << ::testing::PrintToString(meldungen);
    } else {
      ASSERT_EQ(meldungen.size(), 1u);
      EXPECT_EQ(meldungen[0].substr(0, f.meldung.size()), f.meldung);
    }
    fs::remove(ausgabe + "/Kurve_data.common.ovl");
    fs::remove(ausgabe + "/Kurve_data.unique.ovl");
  }
}

// Two sections of one build draw on one budget: where the first takes most of it, the second stops with its own
// name in the message; a build of its own (a budget of its own) takes the same section.
TEST_F(Budget, TheSectionsOfOneBuildShareItsBudget) {
  const std::uint64_t x = Paarbytes();
  const ovl::Budgetzeile anderthalb{0, x + x / 2};
  modell::Baubudget bau(0, anderthalb);
  EXPECT_EQ(Uebernehmen(bau, "Kurve"), 1);
  EXPECT_EQ(Uebernehmen(bau, "Gerade"), 0);
  EXPECT_FALSE(PaarDa("Gerade"));
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0].rfind("Fehler 364! Das Schienen-Modell Gerade ist besch", 0), 0u) << ui.Nachrichten()[0];

  modell::Baubudget neu(0, anderthalb);
  EXPECT_EQ(Uebernehmen(neu, "Gerade"), 1);
  EXPECT_TRUE(PaarDa("Gerade"));
  EXPECT_EQ(ui.Nachrichten().size(), 1u);
}

}  // namespace
