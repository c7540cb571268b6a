// The builds of the examples with one model replaced by a hostile one: its common file's string table claims
// 64 MiB of 0 bytes, which the file leaves as a hole (nothing on disk). The track, car and flat-ride builds
// refuse it as the damaged pair it is, with message 939 at the table's size word, before any of it is read: the
// build's memory grows by far less than the table claims.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/Anwendung.h"
#include "shell/Main.h"
#include "support/OvlTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/Speichermessung.h"
#include "support/TempVerzeichnis.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t Tabellengroesse = 64u << 20;

const char* const Optionen =
    "'Deutsch'\r\n'C:\\Programme\\Atari\\RollerCoaster Tycoon 3'\r\n'AddOns 0'\r\n'Ueberschreiben 1'\r\n"
    "'HiddenSettings 0'\r\n'AlphanumSort 0'\r\n";

struct Strasse {
  const char* ordner;     // the example's folder below docs/examples
  const char* datei;      // its data file
  const char* modell;     // the model replaced
  plattform::Button shell::TForm1::*lesen;
  plattform::Button shell::TForm1::*erstellen;
  plattform::Button shell::TForm1::*installieren;
};
void PrintTo(const Strasse& strasse, std::ostream* aus) { *aus << strasse.ordner; }

class BeispielStringtabelle : public ::testing::TestWithParam<Strasse> {
 protected:
  testhilfe::TempVerzeichnis start;
  testhilfe::OrdnerWechsel wechsel{start.pfad()};
  testhilfe::TempVerzeichnis prefix;
  testhilfe::UmgebungSetzen wine{"WINEPREFIX", prefix.text()};
  testhilfe::ScriptedUi ui;
  std::unique_ptr<app::Anwendung> anwendung;

  // The example copied into the start folder; its folder.
  fs::path Beispiel() {
    const fs::path ordner = start.pfad() / GetParam().ordner;
    fs::create_directories(ordner);
    fs::copy(fs::path(VELMONTARIS_DOCS) / "examples" / GetParam().ordner, ordner, fs::copy_options::recursive);
    return ordner;
  }

  // Read and build through the main window's buttons; the messages the two showed.
  std::vector<std::string> LesenUndErstellen(const fs::path& datei) {
    shell::TForm1& form1 = anwendung->Form1();
    const std::size_t vorher = ui.Nachrichten().size();
    ui.ErwarteDatei(datei.string());
    (form1.*GetParam().lesen).Click();
    if (!(form1.*GetParam().erstellen).Enabled) return {"not read"};
    (form1.*GetParam().erstellen).Click();
    const std::vector<std::string> alle = ui.Nachrichten();
    return {alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end()};
  }
};

TEST_P(BeispielStringtabelle, AHugeStringTableIsADamagedPairRefusedBeforeItIsRead) {
  start.Datei("Velmontaris_Options.txt", Optionen);
  const fs::path ordner = Beispiel();
  const fs::path common = ordner / (std::string(GetParam().modell) + ".common.ovl");
  const std::uint64_t feld = testhilfe::StringtabelleAlsLoch(common, Tabellengroesse);
  ASSERT_LT(testhilfe::BelegteBytes(common), std::uint64_t{1} << 20);
  anwendung = std::make_unique<app::Anwendung>(ui);
  const std::vector<std::string> erwartet = {"Fehler 939! Die Datei " + common.string() +
                                             " ist unvollst\xE4ndig oder besch\xE4" "digt (Position " +
                                             std::to_string(feld) + ")."};

  const fs::path datei = ordner / GetParam().datei;
  const auto lauf = testhilfe::MitSpeichermessung([&] {
    const bool abgelehnt = LesenUndErstellen(datei) == erwartet;
    return abgelehnt && !(anwendung->Form1().*GetParam().installieren).Enabled ? 1L : 0L;
  });
  ASSERT_TRUE(lauf);
  EXPECT_EQ(lauf->Ergebnis, 1);
  EXPECT_LT(lauf->ZuwachsKiB, 16 * 1024);

  EXPECT_EQ(LesenUndErstellen(datei), erwartet);
  EXPECT_FALSE((anwendung->Form1().*GetParam().installieren).Enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Strassen, BeispielStringtabelle,
    ::testing::Values(Strasse{"track", "QBV_SchienenDaten_Holzbahn.txt", "HolzGerade",
                              &shell::TForm1::QBVSchienenDatenLesenButton, &shell::TForm1::SchienenOVLsErstellenButton,
                              &shell::TForm1::SchienenOVLsInstallierenButton},
                      Strasse{"cars", "QBV_WagenDaten_Holzwagen.txt", "Holzwagen",
                              &shell::TForm1::QBVWagenDatenLesenButton, &shell::TForm1::WagenOVLsErstellenButton,
                              &shell::TForm1::WagenOVLsInstallierenButton},
                      Strasse{"flatride", "CFR_Daten_Karussell.txt", "Karussell", &shell::TForm1::CFRDatenLesenButton,
                              &shell::TForm1::FlatrideOVLsErstellenButton,
                              &shell::TForm1::FlatrideOVLsInstallierenButton}),
    [](const auto& info) { return std::string(info.param.ordner); });

}  // namespace
