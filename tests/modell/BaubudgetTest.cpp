// The budget of a build at the model takeover's road: the sections of one build draw on one budget, and a section
// whose takeover would pass it stops where the takeover stands, with the builder's number for a damaged model (364)
// in words that say the build would write more than its budget's multiple of what it reads, before its "_data" pair
// is written. Each case narrows the budget (a Budgetzeile of the test's own) around what the section's pair takes,
// measured on a build with the real budget.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "modell/Baubudget.h"
#include "modell/ModellUebernahme.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlGrenzen.h"
#include "shell/Main.h"
#include "support/Modellpaar.h"
#include "support/ScriptedUi.h"
#include "support/SchienenOVLTestmodell.h"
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
    const std::uint64_t bytes = ovl::Ausgabelinie::PaarBytes(ws);
    fs::remove(ausgabe + "/Kurve_data.common.ovl");
    fs::remove(ausgabe + "/Kurve_data.unique.ovl");
    return bytes;
  }
};

TEST_F(Budget, ASectionPastTheBuildsBudgetStopsBeforeItsPairIsWritten) {
  const std::uint64_t x = Paarbytes();
  ASSERT_GT(x, 10000u);
  const std::string uebergangen = "Fehler 364! Das Schienen-Modell Kurve wird nicht übernommen: der Bau würde mehr";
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
      {"no bytes at all", {0, 0}, false, uebergangen},
      // The vertices are copied last but one: they would pass it.
      {"half the pair", {0, x / 2}, false, uebergangen},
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
  EXPECT_EQ(ui.Nachrichten()[0].rfind("Fehler 364! Das Schienen-Modell Gerade wird nicht übernommen: ", 0), 0u)
      << ui.Nachrichten()[0];

  modell::Baubudget neu(0, anderthalb);
  EXPECT_EQ(Uebernehmen(neu, "Gerade"), 1);
  EXPECT_TRUE(PaarDa("Gerade"));
  EXPECT_EQ(ui.Nachrichten().size(), 1u);
}

// The budget's own words, in German and English, with the multiple of its row: a section model whose bones all
// name one key array (at a duration of 0, which the keyframe test lets pass, and within the key allowance) writes
// some 40 times its bytes, past the row's multiple of them once its constant is left out; the same model with keys
// of its own, as the modelling tool lays them out, is taken under that row.
TEST_F(Budget, ASectionPastTheBuildsBudgetSaysSo) {
  testhilfe::SchienenTestspline vorlage;
  vorlage.n = 5;
  vorlage.muster = 7;
  const ovl::Budgetzeile ohneSockel{ovl::BauAusgabeBudget.JeByte, 0};
  struct Fall {
    const char* was;
    bool eigeneKeys;
    std::int32_t englisch;
    std::string meldung;  // none: taken
  };
  const Fall faelle[] = {
      {"bones naming one key array, German", false, 0,
       "Fehler 364! Das Schienen-Modell Tier wird nicht übernommen: der Bau würde mehr als das 16-Fache der Bytes "
       "schreiben, die er liest (Datendatei und Modelle)."},
      {"bones naming one key array, English", false, 1,
       "Error 364! The track model Tier is not taken over: the build would write more than 16 times the bytes it "
       "reads (data file and models)."},
      {"bones with keys of their own", true, 1, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    form.Optionen().SpracheEnglisch = f.englisch;
    testhilfe::AnimiertesSchienenmodell("Tier", vorlage, 22, 32, f.eigeneKeys).Paar.Schreiben(tmp.pfad(), "Tier");
    const std::size_t vorher = ui.Nachrichten().size();
    modell::Baubudget bau(0, ohneSockel);
    EXPECT_EQ(Uebernehmen(bau, "Tier"), f.meldung.empty() ? 1 : 0);
    EXPECT_EQ(PaarDa("Tier"), f.meldung.empty());
    const std::vector<std::string> alle = ui.Nachrichten();
    const std::vector<std::string> meldungen(alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end());
    EXPECT_EQ(meldungen, f.meldung.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.meldung});
    fs::remove(ausgabe + "/Tier_data.common.ovl");
    fs::remove(ausgabe + "/Tier_data.unique.ovl");
  }
}

}  // namespace
