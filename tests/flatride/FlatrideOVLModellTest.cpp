// The Style stage's read of the model's common file: the spline checks, the peep-path list and the read's
// messages, on model pairs written byte by byte from the documented layout.
#include "flatride/FlatrideOVLModell.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "flatride/FlatrideOVLMeldungen.h"
#include "support/Modellpaar.h"
#include "modell/ModellMeldungen.h"
#include "support/ScriptedUi.h"
#include "support/Speichermessung.h"
#include "support/TempVerzeichnis.h"

namespace {

testhilfe::Modellpaar Modell(const std::vector<std::string>& commonNamen,
                             const std::vector<std::string>& uniqueNamen = {}) {
  testhilfe::Modellpaar paar;
  for (const std::string& n : commonNamen) paar.CommonNamen.push_back({n, 0});
  for (const std::string& n : uniqueNamen) paar.UniqueNamen.push_back({n, 0});
  return paar;
}

struct Lauf {
  testhilfe::ScriptedUi ui;
  testhilfe::TempVerzeichnis temp;
  coaster::BahnDaten bahn;
  std::int32_t Pruefen(const testhilfe::Modellpaar& paar, std::int32_t sprache = 0) {
    paar.Schreiben(temp.pfad(), "Karussell");
    return Pruefen(sprache);
  }
  std::int32_t Pruefen(std::int32_t sprache = 0) {
    return flatride::ModellSplinesPruefen(ui, sprache, temp.text() + "/Karussell.common.ovl", "Karussell",
                                          temp.text(), bahn);
  }
  std::vector<std::string> Liste() const {
    return {bahn.PeepPathSplineName.begin() + 1, bahn.PeepPathSplineName.begin() + 1 + bahn.PeepPathSplineAnzahl};
  }
};

TEST(FlatrideModellSplines, PeepPathNamesInDirectoryOrderUnsortedWithDuplicates) {
  Lauf l;
  l.ui.NachrichtenVerbieten();
  l.bahn.PeepPathSplineAnzahl = 7;  // an old list is replaced, not extended
  ASSERT_EQ(l.Pruefen(Modell({"Loop:spl", "Path02:spl", "Karussell:svd", "Path01:spl", "Path02:spl", "PathA:spl",
                               "Path:spl", "path03:spl", "Path04:SPL", "XPath05:spl"})),
            1);
  EXPECT_EQ(l.Liste(), (std::vector<std::string>{"Path02:spl", "Path01:spl", "Path02:spl", "PathA:spl", "Path:spl"}));
}

TEST(FlatrideModellSplines, NameTest) {
  for (const auto& [name, ja] : std::vector<std::pair<std::string, bool>>{{"Path01:spl", true},
                                                                         {"PathA:spl", true},
                                                                         {"Path:spl", true},
                                                                         {"path01:spl", false},
                                                                         {"Path01:SPL", false},
                                                                         {"Path", false},
                                                                         {":spl", false},
                                                                         {"Pat:spl", false}})
    EXPECT_EQ(flatride::PeepPathSplineName(name), ja) << name;
}

TEST(FlatrideModellSplines, StopsAndTheirMessages) {
  struct Fall {
    std::vector<std::string> common, unique;
    std::int32_t sprache;
    std::string text;
    std::int32_t anzahl;  // of the list afterwards (-1: untouched)
  };
  const std::vector<Fall> faelle = {
      {{"Path01:spl"}, {}, 0,
       "Fehler 539! Die eingelesene Datei Karussell.common.ovl enthält keine Spline-Struktur namens 'Loop:spl', "
       "welche für die Erzeugung des CFRs benötigt wird.",
       -1},
      // Only the common file's directory counts.
      {{"Path01:spl"}, {"Loop:spl"}, 1,
       "Error 539! The file Karussell.common.ovl includes no Spline-Structure named 'Loop:spl' which is needed to "
       "create the CFR.",
       -1},
      {{"Loop:spl", "path01:spl"}, {"Path01:spl"}, 0,
       "Fehler 540! Die eingelesene Datei Karussell.common.ovl enthält keine Spline-Struktur namens 'Path01:spl', "
       "welche für die Erzeugung des CFRs benötigt wird.",
       0},
      {{"Loop:spl"}, {}, 1,
       "Error 540! The file Karussell.common.ovl includes no Spline-Structure named 'Path01:spl' which is needed to "
       "create the CFR.",
       0},
  };
  for (const Fall& f : faelle) {
    Lauf l;
    l.bahn.PeepPathSplineAnzahl = 3;
    EXPECT_EQ(l.Pruefen(Modell(f.common, f.unique), f.sprache), 0);
    EXPECT_EQ(l.ui.Nachrichten(), std::vector<std::string>{f.text});
    EXPECT_EQ(l.bahn.PeepPathSplineAnzahl, f.anzahl < 0 ? 3 : f.anzahl);
  }
}

TEST(FlatrideModellSplines, MoreNamesThanTheListHoldsStopWithin) {
  std::vector<std::string> namen{"Loop:spl"};
  for (int i = 1; i <= 5001; ++i) namen.push_back("Path" + std::to_string(i) + ":spl");
  // The names as the model's reading gives them: views of texts that outlive the list.
  const auto liste = [&namen] {
    ovl::OvlTextliste<std::string_view> l;
    for (const std::string& n : namen) l.push_back(n);
    return l;
  };
  coaster::BahnDaten bahn;
  EXPECT_EQ(flatride::PeepPathListeFuellen(liste(), bahn), 541);
  EXPECT_EQ(bahn.PeepPathSplineAnzahl, 5000);
  EXPECT_EQ(bahn.PeepPathSplineName[5000], "Path5000:spl");
  EXPECT_EQ(bahn.PeepPathSplineName.size(), 5001u);

  namen.pop_back();
  coaster::BahnDaten genau;
  EXPECT_EQ(flatride::PeepPathListeFuellen(liste(), genau), 0);
  EXPECT_EQ(genau.PeepPathSplineAnzahl, 5000);
}

TEST(FlatrideModellSplines, MessageForTooManyNames) {
  testhilfe::ScriptedUi ui;
  modell::ModellMeldungAnzeigen(ui, flatride::FlatrideOVLMeldungstabelle(), 541, 1, {{"<N>", "Karussell"}});
  EXPECT_EQ(ui.Nachrichten(), std::vector<std::string>{"Error 541! The file Karussell.common.ovl includes more than "
                                                       "5000 Spline-Structures named 'Path...:spl'."});
}

TEST(FlatrideModellSplines, ReadRefusals) {
  const testhilfe::Modellpaar gut = Modell({"Loop:spl", "Path01:spl"});
  {
    Lauf l;  // no model at all
    EXPECT_EQ(l.Pruefen(1), 0);
    EXPECT_EQ(l.ui.Nachrichten(), std::vector<std::string>{
                                      "Error 511! Karussell.common.ovl file not found.\r\nMaybe the model is in "
                                      "another folder than the CFR_Daten.txt file?"});
  }
  {
    Lauf l;  // version 4, whatever the magic
    testhilfe::OvlTestdatei c = gut.Common();
    c.HeaderOVLVersion = 4;
    c.Magie = "XXXX";
    testhilfe::DateiSchreibenBinaer(l.temp.pfad() / "Karussell.common.ovl", c.Bytes());
    EXPECT_EQ(l.Pruefen(0), 0);
    EXPECT_EQ(l.ui.Nachrichten(),
              std::vector<std::string>{"Fehler 512! Karussell.common.ovl ist keine OVL-Version-1 Datei."});
  }
  for (std::uint32_t anzahl : {50u, 51u}) {
    Lauf l;
    testhilfe::OvlTestdatei c = gut.Common();
    for (std::uint32_t i = 0; i < anzahl; ++i) c.Bloecke[4].push_back("");
    testhilfe::DateiSchreibenBinaer(l.temp.pfad() / "Karussell.common.ovl", c.Bytes());
    if (anzahl == 50) {
      l.ui.NachrichtenVerbieten();
      EXPECT_EQ(l.Pruefen(0), 1);
    } else {
      EXPECT_EQ(l.Pruefen(0), 0);
      EXPECT_EQ(l.ui.Nachrichten(),
                std::vector<std::string>{"Fehler 515! Eine Blockanzahl in Karussell.common.ovl ist größer als 51."});
    }
  }
  {
    Lauf l;
    testhilfe::Modellpaar leer = gut;
    leer.Stringtabelle = std::string();
    leer.Schreiben(l.temp.pfad(), "Karussell");
    EXPECT_EQ(l.Pruefen(1), 0);
    EXPECT_EQ(l.ui.Nachrichten(), std::vector<std::string>{"Error 525! Karussell.common.ovl includes no declarations."});
  }
  {
    Lauf l;  // a cut file is refused as damaged, nothing read past its end
    const std::string bytes = gut.Common().Bytes();
    testhilfe::DateiSchreibenBinaer(l.temp.pfad() / "Karussell.common.ovl", bytes.substr(0, bytes.size() - 30));
    EXPECT_EQ(l.Pruefen(0), 0);
    ASSERT_EQ(l.ui.Nachrichten().size(), 1u);
    EXPECT_EQ(l.ui.Nachrichten()[0].rfind("Fehler 939!", 0), 0u) << l.ui.Nachrichten()[0];
  }
}

// A common file whose blocks claim more than the bound of a pair address space (a block of 1 GiB left as a hole)
// is damaged, 939 at that block's size word, before any of it is copied.
TEST(FlatrideModellSplines, ABlockBeyondTheBoundOfAPairAddressSpaceIsDamage) {
  Lauf l;
  const std::uint32_t loch = 1u << 30;
  const std::filesystem::path common = testhilfe::DateiMitLochblockSchreiben(
      l.temp.pfad() / "Karussell.common.ovl", Modell({"Loop:spl", "Path01:spl"}).Common(), loch);
  const std::uint64_t feld = std::filesystem::file_size(common) - loch - 8;
  const auto lauf = testhilfe::MitSpeichermessung([&] {
    return long{l.Pruefen(1) == 0 && l.ui.Nachrichten() == std::vector<std::string>{
                                         "Error 939! The file " + l.temp.text() +
                                         "/Karussell.common.ovl is incomplete or damaged (offset " +
                                         std::to_string(feld) + ")."}};
  });
  ASSERT_TRUE(lauf);
  EXPECT_EQ(lauf->Ergebnis, 1);
  EXPECT_LT(lauf->ZuwachsKiB, 16 * 1024);
}

// Many peep-path entries naming one text "Path...:spl": at the length a structure name may have each is a peep path
// of the list; 1 MiB is no name, and the model is damaged (939 in the help file, at the first entry that names it)
// before the list is touched, so its 256 names cost no copy of the text each.
TEST(FlatrideModellSplines, PeepPathsNamingATextLongerThanANameAreDamage) {
  constexpr std::uint32_t Grenze = ovl::OvlStrukturnameHoechstlaenge, Eintraege = 256;
  for (const std::uint32_t laenge : {Grenze, 1u << 20}) {
    SCOPED_TRACE(laenge);
    Lauf l;
    l.bahn.PeepPathSplineAnzahl = 3;
    testhilfe::Modellpaar paar = Modell({"Loop:spl", "Path01:spl"});
    const std::string tabelle = paar.StringtabelleBytes();
    const std::string pfad = "Path" + std::string(laenge - 8, 'x') + ":spl";
    std::string namen = paar.Common().Bloecke[2][0];
    for (std::uint32_t i = 0; i < Eintraege; ++i)
      namen += testhilfe::Namenseintrag(static_cast<std::uint32_t>(tabelle.size()), 0);
    paar.Stringtabelle = tabelle + pfad + '\0';
    paar.CommonNamensblock = namen;
    paar.Schreiben(l.temp.pfad(), "Karussell");
    if (laenge == Grenze) {
      l.ui.NachrichtenVerbieten();
      ASSERT_EQ(l.Pruefen(1), 1);
      std::vector<std::string> erwartet(Eintraege + 1, pfad);
      erwartet[0] = "Path01:spl";
      EXPECT_EQ(l.Liste(), erwartet);
      continue;
    }
    const std::uint32_t eintrag = paar.Blockadresse(false, 2, 1) + 2 * 12;
    const auto lauf = testhilfe::MitSpeichermessung([&] {
      return long{l.Pruefen(1) == 0 && l.bahn.PeepPathSplineAnzahl == 3 &&
                  l.ui.Nachrichten() == std::vector<std::string>{
                                            "Error 939! The file " + l.temp.text() +
                                            "\\_TempOVLHelp.ovl is incomplete or damaged (offset " +
                                            std::to_string(eintrag) + ")."}};
    });
    ASSERT_TRUE(lauf);
    EXPECT_EQ(lauf->Ergebnis, 1);
    // The file read whole, the help file and the table: a few times the text, not one copy per entry.
    EXPECT_LT(lauf->ZuwachsKiB, 16 * 1024);
  }
}

TEST(FlatrideModellSplines, NamePointerOutsideAStringGivesAnEmptyName) {
  Lauf l;
  testhilfe::Modellpaar paar = Modell({"Loop:spl", "Path01:spl"});
  // Third entry points into the middle of "Path01:spl": it is no name and no spline.
  paar.CommonNamensblock = testhilfe::Namenseintrag(paar.Adresse("Loop:spl"), 0) +
                           testhilfe::Namenseintrag(paar.Adresse("Path01:spl"), 0) +
                           testhilfe::Namenseintrag(paar.Adresse("Path01:spl") + 2, 0) +
                           testhilfe::Namenseintrag(0xFFFFFF00u, 0);
  l.ui.NachrichtenVerbieten();
  EXPECT_EQ(l.Pruefen(paar), 1);
  EXPECT_EQ(l.Liste(), std::vector<std::string>{"Path01:spl"});
}

}  // namespace
