// Both recoveries against names longer than a structure name may be: many entries of a list (peep-path Symbols,
// car types, shape names) naming one text of 1 MiB are refused with the recovery's message for a name past its row
// (the file holds the text: it does not end too early), naming the file that holds the list, before any entry is
// taken, and the run's memory grows by far less than
// a copy of the text per entry would take. The same entries naming a text at the bound are recovered.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "coaster/BahnDaten.h"
#include "ovl/OvlLeser.h"
#include "support/RecoverTestpaar.h"
#include "support/Speichermessung.h"
#include "RecoverLauf.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::RecoverTestpaar;

constexpr std::uint32_t Grenze = ovl::OvlStrukturnameHoechstlaenge;
constexpr std::uint32_t Lang = 1u << 20;

// One road: a pair that holds a list whose `anzahl` entries all name the text at `text`, the recovery that reads
// it, the file that holds the list, and what the recovery gives when the text is a name.
struct Fall {
  const char* name;
  std::uint32_t anzahl;
  const char* tag;  // the text's last four characters
  std::function<void(RecoverTestpaar&, std::uint32_t text, std::uint32_t anzahl)> inhalt;
  bool modell;
  const char* datei;  // the file the refusal names
  // The recovery's messages and record for a text of the bound (`name`: the text).
  std::function<void(const std::vector<std::string>&, const coaster::BahnDaten&, const std::string& name)> gelesen;
};
void PrintTo(const Fall& fall, std::ostream* aus) { *aus << fall.name; }

// The smallest ride the coaster data recovery takes (base layout): its pair address.
std::uint32_t Ride(RecoverTestpaar& paar) {
  const std::uint32_t s = paar.Platz(380);
  paar.U32(s, 5);
  paar.U32(s + 4, paar.GuiText("Kleine Bahn"));
  paar.U32(s + 288, paar.Text("Track5"));
  paar.Name("QBV_Klein:trr", s);
  return s;
}

// A list of `anzahl` words at a fresh place; its pair address, written with its count into the ride's fields.
std::uint32_t Liste(RecoverTestpaar& paar, std::uint32_t ride, std::uint32_t anzahlFeld, std::uint32_t anzahl) {
  const std::uint32_t liste = paar.Platz(4 * anzahl);
  paar.U32(ride + anzahlFeld, anzahl);
  paar.U32(ride + anzahlFeld + 4, liste);
  return liste;
}

class RecoverNamenslaenge : public ::testing::TestWithParam<Fall>, protected testhilfe::RecoverLauf {
 protected:
  // The pair "Klein" whose list names one text of `laenge` bytes; the path of its common file.
  std::string Schreiben(std::uint32_t laenge) {
    RecoverTestpaar paar(16384 + 4 * GetParam().anzahl, false, laenge + 4096);
    const std::uint32_t text = paar.Text(std::string(laenge - 4, 'n') + GetParam().tag);
    GetParam().inhalt(paar, text, GetParam().anzahl);
    paar.Schreiben(dir.text() + "/Klein");
    return dir.text() + "/Klein.common.ovl";
  }

  std::vector<std::string> Wiederherstellen(const std::string& common) {
    return RecoverLauf::Wiederherstellen(common, GetParam().modell);
  }
};

TEST_P(RecoverNamenslaenge, ManyEntriesNamingATextLongerThanANameAreRefused) {
  const std::string common = Schreiben(Lang);
  const std::vector<std::string> erwartet = {
      "Error! Klein." + std::string(GetParam().datei) +
      ".ovl claims a name longer than the game's tools write (at most 4096 characters). Stopped."};
  const coaster::BahnDaten vorher = bahn;
  const auto lauf = testhilfe::MitSpeichermessung(
      [&] { return long{Wiederherstellen(common) == erwartet && bahn == vorher}; });
  ASSERT_TRUE(lauf);
  EXPECT_EQ(lauf->Ergebnis, 1);
  // The files read whole, the help file and the table: a few times the text (16 MiB under the address sanitizer),
  // not one copy per entry (256 MiB and more).
  EXPECT_LT(lauf->ZuwachsKiB, 64 * 1024);
  // Nothing is written: no data file, and the model recovery's output folder stays empty.
  EXPECT_FALSE(fs::exists(dir.pfad() / "QBV_BahnDaten_Klein.txt"));
  if (GetParam().modell) {
    EXPECT_TRUE(fs::is_empty(dir.pfad() / "Klein"));
  }
}

TEST_P(RecoverNamenslaenge, EntriesNamingATextAtTheBoundAreRecovered) {
  const std::string common = Schreiben(Grenze);
  const std::vector<std::string> meldungen = Wiederherstellen(common);
  GetParam().gelesen(meldungen, bahn, std::string(Grenze - 4, 'n') + GetParam().tag);
}

void BahnGelesen(const std::vector<std::string>& meldungen) {
  EXPECT_EQ(meldungen, std::vector<std::string>{"Recovered BahnDaten.txt successfully."});
}

INSTANTIATE_TEST_SUITE_P(
    Listen, RecoverNamenslaenge,
    ::testing::Values(
        // The peep-path splines are named by Symbols of the unique file.
        Fall{"PeepPathSymbols", 256, ":spl",
             [](RecoverTestpaar& paar, std::uint32_t text, std::uint32_t anzahl) {
               const std::uint32_t liste = Liste(paar, Ride(paar), 40, anzahl);
               for (std::uint32_t k = 0; k < anzahl; ++k) paar.SymbolAufText(liste + 4 * k, text);
             },
             false, "unique",
             [](const std::vector<std::string>& meldungen, const coaster::BahnDaten& b, const std::string& name) {
               BahnGelesen(meldungen);
               ASSERT_EQ(b.PeepPathSplineAnzahl, 256);
               EXPECT_EQ(b.PeepPathSplineName[256], name.substr(0, name.size() - 4));
             }},
        // The car types are named by texts, in a list of the common file's data block.
        Fall{"CarTypes", 256, "Cars",
             [](RecoverTestpaar& paar, std::uint32_t text, std::uint32_t anzahl) {
               const std::uint32_t liste = Liste(paar, Ride(paar), 88, anzahl);
               for (std::uint32_t k = 0; k < anzahl; ++k) paar.U32(liste + 4 * k, text);
             },
             false, "common",
             [](const std::vector<std::string>& meldungen, const coaster::BahnDaten& b, const std::string& name) {
               BahnGelesen(meldungen);
               ASSERT_EQ(b.WagentypAnzahl, 256);
               EXPECT_EQ(b.WagentypName[1], name);
               EXPECT_EQ(b.WagentypName[256], name);
             }},
        // StaticShapes named in the common file's name directory: a name at the bound reaches the shape step,
        // which skips it as too long for a file name, with one note for all the entries of that name.
        Fall{"ShapeNames", RecoverTestpaar::NamenMax, ":shs",
             [](RecoverTestpaar& paar, std::uint32_t text, std::uint32_t anzahl) {
               const std::uint32_t shape = paar.Platz(56);
               for (std::uint32_t k = 0; k < anzahl; ++k) paar.NameAufText(text, shape, true);
             },
             true, "common",
             [](const std::vector<std::string>& meldungen, const coaster::BahnDaten&, const std::string& name) {
               EXPECT_EQ(meldungen, (std::vector<std::string>{
                                        "Info: Skipped shape '" + name + "'. Its name is too long for a file name.",
                                        "Recovery of MODXML data and/or textures finished."}));
             }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
