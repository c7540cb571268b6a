// The tutorial against the code: every German and English key of the key tables of the four data-file kinds
// appears in docs/tutorial.md (written `Key`), and the beginner's messages it quotes are the texts of the
// message tables. The tables are read from the code, so a key added to a table and not to the tutorial fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "cars/WagenDaten.h"
#include "cars/WagenModell.h"
#include "cars/WagenOVLMeldungen.h"
#include "cars/WagenSchluessel.h"
#include "coaster/BahnMeldungen.h"
#include "coaster/BahnSchluessel.h"
#include "flatride/CFRModell.h"
#include "flatride/CFRSchluessel.h"
#include "flatride/FlatrideOVLMeldungen.h"
#include "install/InstallMeldungen.h"
#include "platform/Codec.h"
#include "ovl/BahnOvlMeldungen.h"
#include "ovl/OvlGrenzen.h"
#include "ovl/OvlMeldungen.h"
#include "shell/DatendateiMeldungen.h"
#include "shell/Meldungen.h"
#include "shell/Optionen.h"
#include "modell/ModellMeldungen.h"
#include "track/SchienenMeldungen.h"
#include "track/SchienenOVLMeldungen.h"
#include "track/SchienenSchluessel.h"

namespace {

std::string Tutorial() {
  std::ifstream ein(std::string(VELMONTARIS_DOCS) + "/tutorial.md", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), {});
}

// The keys of the four kinds, each once, from the tables.
std::set<std::string> AlleSchluessel() {
  std::set<std::string> s;
  auto dazu = [&s](const auto& k) {
    if constexpr (std::is_pointer_v<std::decay_t<decltype(k)>>) {
      if (k != nullptr) s.insert(k);
    } else {
      s.emplace(k);
    }
  };
  for (const coaster::Schluessel& k : coaster::BahnSchluesselTabelle) {
    dazu(k.deutsch);
    for (const char* e : k.englisch) dazu(e);
  }
  for (const coaster::Bewertungsstamm& stamm : coaster::BewertungsStaemme) {
    for (const char* p : coaster::BewertungPraefixDeutsch) s.insert(std::string(p) + stamm.deutsch);
    for (const char* p : coaster::BewertungPraefixEnglisch) s.insert(std::string(p) + stamm.englisch);
  }
  for (const track::Dateischluessel& k : track::DateiSchluesselTabelle) {
    dazu(k.deutsch);
    dazu(k.englisch);
    dazu(k.englischGeschrieben);
  }
  for (const track::Abschnittsschluessel& k : track::AbschnittsSchluesselTabelle) {
    dazu(k.deutsch);
    dazu(k.englisch);
    dazu(k.englischGeschrieben);
  }
  dazu(track::TrackSectionNameSchluessel);
  for (const cars::ZugSchluessel& k : cars::ZugSchluesselTabelle) {
    dazu(k.deutsch);
    dazu(k.englisch);
  }
  // A car key is the slot's name, "_" and one of these suffixes.
  for (const cars::WagenSchluessel& k : cars::WagenSchluesselTabelle)
    for (const char* suffix : k.suche) dazu(suffix);
  for (std::size_t slot = 1; slot < cars::WagenSlotNamen.size(); ++slot) dazu(cars::WagenSlotNamen[slot]);
  for (const flatride::Schluessel& k : flatride::CFRSchluesselTabelle) {
    dazu(k.deutsch);
    for (const char* e : k.englisch) dazu(e);
  }
  return s;
}

TEST(TutorialSchluessel, TheTablesGiveKeysOfEveryKind) {
  const std::set<std::string> s = AlleSchluessel();
  // A sample of each kind, so that an empty or half-read table cannot pass the coverage below unnoticed.
  for (const char* k : {"BahnName", "RideName", "ErrBasis", "NauAverageVertGForce", "ElevatorCarPlacement",
                        "TrackSound", "DefaultRecolorNo1", "Extratype", "TrackSectionName", "ZugName",
                        "ModellnameWheelSetBL", "ModelNameAxleR", "BogieTypeB", "LinkCar", "KachelanzahlX",
                        "NoChildsFlag"})
    EXPECT_TRUE(s.count(k)) << k;
}

TEST(TutorialSchluessel, EveryKeyOfEveryTableIsInTheTutorial) {
  const std::string tutorial = Tutorial();
  ASSERT_FALSE(tutorial.empty()) << "docs/tutorial.md not found";
  for (const std::string& k : AlleSchluessel())
    EXPECT_NE(tutorial.find("`" + k + "`"), std::string::npos) << "key missing from the tutorial: " << k;
}

// The beginner's messages the tutorial quotes: the first line of each text, German and English, as the
// program shows it ("<N>" and the like stand where the program puts a name).
struct Zitat {
  std::span<const shell::Meldungstext> tabelle;
  int nummer;
};

std::string ErsteZeile(const std::string& text) { return text.substr(0, text.find("\r\n")); }

TEST(TutorialSchluessel, QuotedMessagesAreTheProgramsTexts) {
  const std::string tutorial = Tutorial();
  ASSERT_FALSE(tutorial.empty());
  const std::vector<Zitat> zitate = {
      {shell::OptionenMeldungen, 221},
      {shell::OptionenMeldungen, 231},
      {shell::DatendateiMeldungen(), 101},
      {shell::DatendateiMeldungen(), 121},
      {shell::DatendateiMeldungen(), 122},
      {shell::DatendateiMeldungen(), 922},
      {coaster::BahnMeldungen(), 131},
      {ovl::BahnOvlMeldungstabelle(), 935},
      {ovl::BahnOvlMeldungstabelle(), 470},
      {ovl::BahnOvlMeldungstabelle(), 471},
      {ovl::BahnOvlMeldungstabelle(), 157},
      {ovl::BahnOvlMeldungstabelle(), 158},
      {ovl::OvlMeldungstabelle(), 141},
      {ovl::OvlMeldungstabelle(), 143},
      {ovl::OvlMeldungstabelle(), 151},
      {ovl::OvlMeldungstabelle(), 153},
      {ovl::OvlMeldungstabelle(), 440},
      {ovl::OvlMeldungstabelle(), 441},
      {track::SchienenMeldungen(), 323},
      {modell::ModellMeldungstabelle(), 331},
      {modell::ModellMeldungstabelle(), 333},
      {modell::ModellMeldungstabelle(), 354},
      {modell::ModellMeldungstabelle(), 358},
      {modell::ModellMeldungstabelle(), 360},
      {modell::ModellMeldungstabelle(), 363},
      {modell::ModellMeldungstabelle(), 954},
      {track::SchienenOVLMeldungstabelle(), 956},
      {cars::WagenModellMeldungen(), 171},
      {cars::WagenModellMeldungen(), 188},
      {cars::WagenOvlMeldungstabelle(), 201},
      {cars::WagenOvlMeldungstabelle(), 202},
      {flatride::CFRModellMeldungstabelle(), 511},
      {flatride::CFRModellMeldungstabelle(), 528},
      {flatride::FlatrideOVLMeldungstabelle(), 539},
      {flatride::FlatrideOVLMeldungstabelle(), 540},
      {install::InstallMeldungstabelle(), 717},
  };
  for (const Zitat& z : zitate) {
    for (const std::int32_t englisch : {0, 1}) {
      // The program keeps its texts in Windows-1252; the tutorial is UTF-8.
      const std::string text = plattform::Cp1252ZuUtf8(ErsteZeile(shell::MeldungText(z.tabelle, z.nummer, englisch)));
      ASSERT_FALSE(text.empty()) << z.nummer;
      EXPECT_NE(tutorial.find(text), std::string::npos) << "message not quoted as the program shows it: " << text;
    }
  }
}

// The track builder's refusals of a model in words of their own (one number, a text per finding) as the tutorial
// quotes them, the budget with the multiple of its row and the key allowance in mebibytes.
TEST(TutorialSchluessel, QuotedFindingsAreTheProgramsTexts) {
  const std::string tutorial = Tutorial();
  ASSERT_FALSE(tutorial.empty());
  using enum modell::Modellbefund;
  for (const modell::Modellbefund befund : {ZweimalBenannt, Ausgabebudget, UeberGrenze, KeyZugabe}) {
    for (const std::int32_t englisch : {0, 1}) {
      const std::string text = plattform::Cp1252ZuUtf8(
          modell::ModellBefundText(modell::ModellMeldungstabelle(), 364, befund, englisch,
                                   {{"<Faktor>", std::to_string(ovl::BauAusgabeBudget.JeByte)},
                                    {"<Zugabe>", std::to_string(ovl::ModellKeyZugabe >> 20) + " MiB"}}));
      ASSERT_FALSE(text.empty());
      EXPECT_NE(tutorial.find(text), std::string::npos) << "message not quoted as the program shows it: " << text;
    }
  }
}

// The install's refusal of a folder whose copies would pass its budget, in the words of its own that 731 has beside
// "no valid QBV-folder", with the figures of the budget's row.
TEST(TutorialSchluessel, QuotedInstallBudgetRefusalIsTheProgramsText) {
  const std::string tutorial = Tutorial();
  ASSERT_FALSE(tutorial.empty());
  for (const std::int32_t englisch : {0, 1}) {
    const std::string text =
        plattform::Cp1252ZuUtf8(install::InstallMeldungText(731, englisch, {}, install::GrenzText));
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text, plattform::Cp1252ZuUtf8(install::InstallMeldungText(731, englisch)));
    EXPECT_NE(tutorial.find(text), std::string::npos) << "message not quoted as the program shows it: " << text;
  }
}

}  // namespace
