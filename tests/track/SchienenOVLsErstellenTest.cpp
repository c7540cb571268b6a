// The whole track build: both phases from complete section models, the overwrite questions of the loop, the
// stops and what they leave, and the build button.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ovl/OvlLeser.h"
#include "support/Modellpaar.h"
#include "support/Speichermessung.h"
#include "track/SchienenOVLTesthilfe.h"

namespace {

namespace fs = std::filesystem;
using schienenovltest::Bau;

// A complete model of section `name` (visual, StaticShape, shared textures) with its left and right spline, and
// with `wasser` its water splines, each a real spline in a data block of its own at the end of the unique file.
void VollesModell(Bau& b, const std::string& name, std::uint8_t muster = 1, bool wasser = false) {
  testhilfe::BaubaresSchienenmodell(name, schienenovltest::Spline(name + "SplineL:spl", 5, 1, muster), wasser)
      .Paar.Schreiben(b.temp.pfad() / "daten", name);
}

struct Abschnitte : Bau {
  explicit Abschnitte(const std::vector<std::string>& namen) {
    fs::remove_all(temp.pfad() / "daten" / "TrackQBV_Wood");
    fs::remove_all(temp.pfad() / "Temp");
    for (const std::string& n : namen) {
      Abschnitt(n);
      VollesModell(*this, n);
    }
  }
  std::vector<std::string> Fragen() const {
    std::vector<std::string> f;
    for (const auto& e : ui.Protokoll())
      if (e.aufruf == testhilfe::ScriptedUi::Aufruf::JaNein) f.push_back(e.text);
    return f;
  }
};

const std::string DatenpaarFrage = "Ein gleichnamiges Schienen-Modell existiert bereits. Möchten Sie es überschreiben?";
const std::string PaarFrage = "Gleichnamige Schienen.ovls existieren bereits. Möchten Sie sie überschreiben?";

TEST(SchienenOVLsErstellen, OneSectionGivesItsDataPairAndTheTrackPair) {
  Abschnitte b({"Curve3"});
  testhilfe::DateiSchreibenBinaer(b.temp.pfad() / "daten" / "Texture.common.ovl", "shared");
  ASSERT_EQ(b.Bauen(), 1) << ::testing::PrintToString(b.NeueMeldungen());
  EXPECT_TRUE(b.NeueMeldungen().empty());
  EXPECT_TRUE(b.Fragen().empty());

  // The data pair reads back through the reader core and holds the visual the SceneryItem refers to.
  ovl::OvlGelesenesPaar daten;
  ASSERT_TRUE(ovl::OvlPaarEinlesen(b.Ausgabe("Curve3_data.common.ovl").string(),
                                   b.Ausgabe("Curve3_data.unique.ovl").string(),
                                   (b.temp.pfad() / "hilfe.bin").string(), 250, daten)
                  .Ok());
  bool visual = false;
  for (const ovl::OvlNamenseintrag& n : daten.Namensliste) visual = visual || n.Name == "Curve3:svd";
  EXPECT_TRUE(visual);

  const bahntest::Bahnpaar p = b.Lesen();
  const std::uint32_t si = p.NameAdresse("Curve3:sid");
  const bahntest::Bahnpaar::Symbol* s = p.SymbolAn(si + 212);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->text, "Curve3:svd");
  EXPECT_EQ(p.Text(p.U32(si + 100)), "tracks\\TrackedRides\\TrackQBV_Wood\\Curve3_data");
  const std::uint32_t tks = p.NameAdresse("Curve3:tks");
  EXPECT_EQ(p.Text(p.U32(tks)), "Curve3");
  ASSERT_NE(p.SymbolAn(tks + 4), nullptr);
  EXPECT_EQ(p.SymbolAn(tks + 4)->text, "Curve3:sid");
  const std::uint32_t spline = p.NameAdresse("Curve3SplineL:spl");
  EXPECT_EQ(p.U32(spline), 5u);
  EXPECT_EQ(p.U32(spline + 4), spline + 32);

  EXPECT_EQ(testhilfe::DateiLesenBinaer(b.Ausgabe("Texture.common.ovl")), "shared");
  EXPECT_FALSE(fs::exists(b.temp.pfad() / "Temp"));
}

// The count made before the first phase is exactly what the track pair then makes, for a section with and one
// without water splines (two splines and four).
TEST(SchienenOVLsErstellen, PointerNeedCountedBeforehandIsWhatTheTrackPairMakes) {
  Abschnitte b({"Curve3", "Straight"});
  VollesModell(b, "Straight", 1, true);
  b.schienen.TrackSectionTabelle.WaterSplineFlag[2] = 1;
  const std::string tempOrdner = (b.temp.pfad() / "Zaehlen").string();
  fs::create_directories(tempOrdner);
  const std::int64_t bedarf =
      track::SchienenpaarPointerBedarf(b.schienen, b.bahn, b.form->Optionen().SchienenDatenOrdner, tempOrdner);
  ASSERT_EQ(b.Bauen(), 1) << ::testing::PrintToString(b.NeueMeldungen());
  EXPECT_EQ(bedarf, b.ws->PointerAnzahl);
}

// A legal section count whose track pair cannot fit in the workspace stops with 932 before any data pair is
// written, and leaves neither the output folder nor the temp folder; one section fewer fits. The sections share
// one model with four splines, so its pair is counted once.
TEST(SchienenOVLsErstellen, TrackWhosePointersCannotFitStopsWith932BeforeTheFirstDataPair) {
  Abschnitte b({"Curve3"});
  VollesModell(b, "Curve3", 1, true);
  const std::string daten = b.form->Optionen().SchienenDatenOrdner;
  const std::string tempOrdner = (b.temp.pfad() / "Zaehlen").string();
  fs::create_directories(tempOrdner);
  const std::int64_t jeAbschnitt = track::SchienenpaarPointerBedarf(b.schienen, b.bahn, daten, tempOrdner);
  ASSERT_GT(jeAbschnitt, 0);
  const std::int64_t passend = (ovl::MaxPointer - 1) / jeAbschnitt;  // the most sections that fit
  ASSERT_LT(passend + 1, track::TrackSectionPlaetze);
  while (b.bahn.TrackSectionAnzahl < passend) b.Abschnitt("Curve3");
  EXPECT_LT(track::SchienenpaarPointerBedarf(b.schienen, b.bahn, daten, tempOrdner), ovl::MaxPointer);
  b.Abschnitt("Curve3");
  EXPECT_GE(track::SchienenpaarPointerBedarf(b.schienen, b.bahn, daten, tempOrdner), ovl::MaxPointer);

  EXPECT_EQ(b.Bauen(), 0);
  EXPECT_EQ(b.NeueMeldungen(),
            (std::vector<std::string>{"Fehler 932! PointerAnzahl groesser als 220000. Bitte Orvane kontaktieren."}));
  EXPECT_TRUE(b.Fragen().empty());
  EXPECT_FALSE(fs::exists(b.Ausgabe("Curve3_data.common.ovl")));
  EXPECT_FALSE(fs::exists(b.temp.pfad() / "daten" / "TrackQBV_Wood"));
  EXPECT_FALSE(fs::exists(b.temp.pfad() / "Temp"));
}

// A prepared output folder with links at the names the build writes: the links are replaced, the files they
// lead to keep their bytes. A texture that cannot be copied (a folder in its place) is reported and the build
// gives 0, so the install is not offered for a track whose data pairs refer to a missing texture.
TEST(SchienenOVLsErstellen, LinksInTheOutputFolderAreReplacedAndAFailedTextureCopyIsReported) {
  Abschnitte b({"Curve3"});
  b.form->Optionen().Ueberschreiben = 1;
  testhilfe::TempVerzeichnis woanders;
  testhilfe::DateiSchreibenBinaer(woanders.pfad() / "a", "fremd a");
  testhilfe::DateiSchreibenBinaer(woanders.pfad() / "b", "fremd b");
  testhilfe::DateiSchreibenBinaer(b.temp.pfad() / "daten" / "Texture.common.ovl", "shared");
  testhilfe::DateiSchreibenBinaer(b.temp.pfad() / "daten" / "Textures.common.ovl", "shared 2");
  fs::create_directories(b.Ausgabe("Textures.common.ovl"));
  fs::create_symlink(woanders.pfad() / "a", b.Ausgabe("TrackQBV_Wood.common.ovl"));
  fs::create_symlink(woanders.pfad() / "b", b.Ausgabe("Texture.common.ovl"));
  EXPECT_EQ(b.Bauen(), 0);
  EXPECT_EQ(testhilfe::DateiLesenBinaer(woanders.pfad() / "a"), "fremd a");
  EXPECT_EQ(testhilfe::DateiLesenBinaer(woanders.pfad() / "b"), "fremd b");
  EXPECT_FALSE(fs::is_symlink(b.Ausgabe("TrackQBV_Wood.common.ovl")));
  EXPECT_EQ(testhilfe::DateiLesenBinaer(b.Ausgabe("Texture.common.ovl")), "shared");
  const std::vector<std::string> meldungen = b.NeueMeldungen();
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].rfind("Fehler 938! Die Datei ", 0), 0u) << meldungen[0];
  EXPECT_NE(meldungen[0].find("Textures.common.ovl konnte nicht geschrieben werden."), std::string::npos);
}

// The output folder itself a link (to a folder, or dangling) or a file: refused before anything is made or
// written anywhere, the link's target included, in both languages.
TEST(SchienenOVLsErstellen, OutputFolderThatIsALinkOrNoFolderIsRefusedBeforeAnythingIsWritten) {
  enum class Art { Verknuepfung, Haengend, Datei };
  for (const Art art : {Art::Verknuepfung, Art::Haengend, Art::Datei}) {
    SCOPED_TRACE(static_cast<int>(art));
    Abschnitte b({"Curve3"});
    testhilfe::TempVerzeichnis woanders;
    const fs::path ordner = b.temp.pfad() / "daten" / "TrackQBV_Wood";
    switch (art) {
      case Art::Verknuepfung: fs::create_directory_symlink(woanders.pfad(), ordner); break;
      case Art::Haengend: fs::create_directory_symlink(woanders.pfad() / "neu", ordner); break;
      case Art::Datei: testhilfe::DateiSchreibenBinaer(ordner, "a file"); break;
    }
    for (const std::int32_t englisch : {0, 1}) {
      b.form->Optionen().SpracheEnglisch = englisch;
      EXPECT_EQ(b.Bauen(), 0);
    }
    EXPECT_EQ(b.NeueMeldungen(),
              (std::vector<std::string>{
                  "Fehler 330! Der Ordner " + ordner.string() +
                      " für die Schienen.ovls ist eine Verknüpfung oder kein Ordner. Abbruch des Schreibens der "
                      "ovl-Dateien.",
                  "Error 330! The folder " + ordner.string() +
                      " for the track OVLs is a link or no folder. Abort writing the ovl-files."}));
    EXPECT_TRUE(fs::is_empty(woanders.pfad()));
    EXPECT_FALSE(fs::exists(b.temp.pfad() / "Temp"));
  }
}

TEST(SchienenOVLsErstellen, RebuildAsksOncePerExistingPair) {
  Abschnitte b({"Aa11", "Bb22", "Cc33"});
  ASSERT_EQ(b.Bauen(), 1);
  EXPECT_TRUE(b.Fragen().empty());
  for (int i = 0; i < 4; ++i) b.ui.ErwarteJaNein(true);
  ASSERT_EQ(b.Bauen(), 1);
  EXPECT_EQ(b.Fragen(), (std::vector<std::string>{DatenpaarFrage, DatenpaarFrage, DatenpaarFrage, PaarFrage}));
  EXPECT_TRUE(b.ui.SkriptLeer());

  b.form->Optionen().Ueberschreiben = 1;
  ASSERT_EQ(b.Bauen(), 1);
  EXPECT_EQ(b.Fragen().size(), 4u) << "no further question";
  EXPECT_TRUE(b.NeueMeldungen().empty());
}

TEST(SchienenOVLsErstellen, NoAtTheSecondSectionKeepsTheFirstAndBuildsNoTrackPair) {
  Abschnitte b({"Aa11", "Bb22", "Cc33"});
  b.form->Optionen().Ueberschreiben = 1;
  ASSERT_EQ(b.Bauen(), 1);
  b.form->Optionen().Ueberschreiben = 0;
  fs::remove(b.Common());
  fs::remove(b.Unique());
  testhilfe::DateiSchreibenBinaer(b.Ausgabe("Aa11_data.unique.ovl"), "old");
  testhilfe::DateiSchreibenBinaer(b.Ausgabe("Bb22_data.unique.ovl"), "old");
  b.ui.ErwarteJaNein(true).ErwarteJaNein(false);
  EXPECT_EQ(b.Bauen(), 0);
  EXPECT_TRUE(b.NeueMeldungen().empty());
  EXPECT_EQ(b.Fragen().size(), 2u);
  EXPECT_NE(testhilfe::DateiLesenBinaer(b.Ausgabe("Aa11_data.unique.ovl")), "old");
  EXPECT_EQ(testhilfe::DateiLesenBinaer(b.Ausgabe("Bb22_data.unique.ovl")), "old");
  EXPECT_FALSE(fs::exists(b.Common()));
  EXPECT_FALSE(fs::exists(b.Unique()));
}

TEST(SchienenOVLsErstellen, QuestionComesBeforeTheModelIsRead) {
  // Only the unique file of the data pair exists; the model pair is missing altogether.
  Bau b;
  b.Abschnitt("Lonely");
  testhilfe::DateiSchreibenBinaer(b.Ausgabe("Lonely_data.unique.ovl"), "old");
  b.ui.ErwarteJaNein(false);
  EXPECT_EQ(b.Bauen(), 0);
  EXPECT_TRUE(b.NeueMeldungen().empty()) << "the missing model was not opened";
  EXPECT_FALSE(fs::exists(b.temp.pfad() / "Temp" / "_TempOVLHelp.ovl"));
}

TEST(SchienenOVLsErstellen, SameNameTwiceAsksBeforeTheSecondEvenOnAFirstBuild) {
  Abschnitte b({"Twin1"});
  b.Abschnitt("Twin1");
  b.ui.ErwarteJaNein(true);
  ASSERT_EQ(b.Bauen(), 1);
  EXPECT_EQ(b.Fragen(), std::vector<std::string>{DatenpaarFrage});
  // Both SceneryItems and TrackSections are in the pair, under equal names.
  const bahntest::Bahnpaar p = b.Lesen();
  EXPECT_EQ(p.namenUnique.size(), 4u);
}

TEST(SchienenOVLsErstellen, ModelErrorInTheLastSectionLeavesTheEarlierDataPairs) {
  Abschnitte b({"Aa11", "Bb22"});
  b.Abschnitt("Cc33");  // no model
  EXPECT_EQ(b.Bauen(), 0);
  ASSERT_EQ(b.NeueMeldungen().size(), 1u);
  EXPECT_EQ(b.NeueMeldungen()[0].substr(0, 34), "Fehler 331! Cc33.common.ovl Datei ");
  EXPECT_TRUE(fs::exists(b.Ausgabe("Aa11_data.common.ovl")));
  EXPECT_TRUE(fs::exists(b.Ausgabe("Bb22_data.unique.ovl")));
  EXPECT_FALSE(fs::exists(b.Ausgabe("Cc33_data.common.ovl")));
  EXPECT_FALSE(fs::exists(b.Common()));
}

// A section model without a spline its TrackSection refers to stops the build before anything is written: no
// data pair, no track pair, an old track pair keeps its bytes, and the message names the section and the spline.
// The first section is complete, so the stop comes before the first data pair, not at the faulty section.
TEST(SchienenOVLsErstellen, SectionModelWithoutASplineOfItsTrackSectionStopsWith956BeforeAnythingIsWritten) {
  struct Fall {
    const char* wozu;
    std::vector<std::string> splines;  // suffixes after the section's name
    std::int32_t wasser;                // WaterSplineFlag of the section
    std::int32_t englisch;
    std::string meldung;
  };
  const std::vector<Fall> faelle = {
      {"no right spline", {"SplineL:spl"}, 0, 0,
       "Fehler 956! Die eingelesenen Bb22 OVLs enthalten keine Spline-Struktur namens Bb22SplineR:spl, auf die die "
       "Track Section Bb22 verweist."},
      {"no left spline", {"SplineR:spl", "Splinel:spl"}, 0, 1,
       "Error 956! The Bb22 OVLs include no Spline-Structure named Bb22SplineL:spl which the track section Bb22 "
       "refers to."},
      {"no right water spline", {"SplineL:spl", "SplineR:spl", "WaterSplineL:spl"}, 1, 0,
       "Fehler 956! Die eingelesenen Bb22 OVLs enthalten keine Spline-Struktur namens Bb22WaterSplineR:spl, auf die "
       "die Track Section Bb22 verweist."},
      {"no water splines at all", {"SplineL:spl", "SplineR:spl"}, 1, 1,
       "Error 956! The Bb22 OVLs include no Spline-Structure named Bb22WaterSplineL:spl which the track section Bb22 "
       "refers to."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wozu);
    Abschnitte b({"Aa11", "Bb22"});
    std::vector<std::string> splines;
    for (const std::string& suffix : f.splines) splines.push_back("Bb22" + suffix);
    testhilfe::SchienenmodellMitSplines("Bb22", splines, schienenovltest::Spline("", 5, 1, 7))
        .Paar.Schreiben(b.temp.pfad() / "daten", "Bb22");
    b.schienen.TrackSectionTabelle.WaterSplineFlag[2] = f.wasser;
    b.form->Optionen().SpracheEnglisch = f.englisch;
    b.form->Optionen().Ueberschreiben = 1;
    fs::create_directories(b.Ausgabe(""));
    testhilfe::DateiSchreibenBinaer(b.Common(), "old common");
    testhilfe::DateiSchreibenBinaer(b.Unique(), "old unique");
    EXPECT_EQ(b.Bauen(), 0);
    EXPECT_EQ(b.NeueMeldungen(), std::vector<std::string>{f.meldung});
    EXPECT_EQ(testhilfe::DateiLesenBinaer(b.Common()), "old common");
    EXPECT_EQ(testhilfe::DateiLesenBinaer(b.Unique()), "old unique");
    for (const char* datei : {"Aa11_data.common.ovl", "Aa11_data.unique.ovl", "Bb22_data.common.ovl"})
      EXPECT_FALSE(fs::exists(b.Ausgabe(datei))) << datei;
    EXPECT_FALSE(fs::exists(b.temp.pfad() / "Temp"));
  }
}

// A section model whose spline records are named but one of them cannot be taken (a record at address 0 or at
// the pair's end, more points than its bound; also a spline no TrackSection refers to) stops the build before
// anything is written, with the message the track pair's spline pass would give at its end.
TEST(SchienenOVLsErstellen, SectionModelWithASplineRecordTheSplinePassRefusesStopsBeforeAnythingIsWritten) {
  struct Fall {
    const char* wozu;
    std::string spline;  // the spline whose record is spoilt
    enum { Null, Paarende, ZuvielePunkte } art;
    std::int32_t englisch;
    std::string meldung;  // <Position> stands for the record's address
  };
  const std::vector<Fall> faelle = {
      {"record at address 0", "Bb22SplineR:spl", Fall::Null, 0,
       "Fehler 364! Das Schienen-Modell Bb22 ist beschädigt: ein Verweis (Adresse <Position>) führt aus den "
       "Modelldaten heraus."},
      {"record at the pair's end", "Bb22SplineL:spl", Fall::Paarende, 1,
       "Error 364! The track model Bb22 is damaged: a reference (address <Position>) leads outside the model data."},
      {"record of a spline no TrackSection names", "Bb22Extra:spl", Fall::Paarende, 0,
       "Fehler 364! Das Schienen-Modell Bb22 ist beschädigt: ein Verweis (Adresse <Position>) führt aus den "
       "Modelldaten heraus."},
      {"more points than its bound", "Bb22SplineR:spl", Fall::ZuvielePunkte, 1,
       "Error 955! A spline consists of too many points."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wozu);
    Abschnitte b({"Aa11", "Bb22"});
    const std::vector<std::string> splines = {"Bb22SplineL:spl", "Bb22SplineR:spl", "Bb22Extra:spl"};
    testhilfe::SchienenTestspline vorlage = schienenovltest::Spline("", 5, 1, 7);
    testhilfe::Modellpaar p = testhilfe::SchienenmodellMitSplines("Bb22", splines, vorlage).Paar;
    const std::uint32_t paarende =
        p.Blockadresse(true, 2, 3 + static_cast<int>(p.UniqueDaten.size())) +
        static_cast<std::uint32_t>(p.UniqueDaten.back().size());
    std::uint32_t adresse = 0;
    for (testhilfe::Modellname& n : p.CommonNamen) {
      if (n.Name != f.spline) continue;
      if (f.art == Fall::ZuvielePunkte) {
        vorlage.name = f.spline;
        vorlage.grenze = 4.99f;
        testhilfe::SplineblockAnhaengen(p, vorlage);
      } else {
        n.Daten = f.art == Fall::Null ? 0 : paarende;
      }
      adresse = n.Daten;
    }
    p.Schreiben(b.temp.pfad() / "daten", "Bb22");
    b.form->Optionen().SpracheEnglisch = f.englisch;
    b.form->Optionen().Ueberschreiben = 1;
    fs::create_directories(b.Ausgabe(""));
    testhilfe::DateiSchreibenBinaer(b.Common(), "old common");
    testhilfe::DateiSchreibenBinaer(b.Unique(), "old unique");
    EXPECT_EQ(b.Bauen(), 0);
    std::string meldung = f.meldung;
    if (const auto stelle = meldung.find("<Position>"); stelle != std::string::npos)
      meldung.replace(stelle, 10, std::to_string(adresse));
    EXPECT_EQ(b.NeueMeldungen(), std::vector<std::string>{meldung});
    EXPECT_EQ(testhilfe::DateiLesenBinaer(b.Common()), "old common");
    EXPECT_EQ(testhilfe::DateiLesenBinaer(b.Unique()), "old unique");
    for (const char* datei : {"Aa11_data.common.ovl", "Aa11_data.unique.ovl", "Bb22_data.common.ovl"})
      EXPECT_FALSE(fs::exists(b.Ausgabe(datei))) << datei;
    EXPECT_FALSE(fs::exists(b.temp.pfad() / "Temp"));
  }
}

// A section model whose name directory begins with many spline entries naming one text "...:spl" and a record at
// address 0. At the length a structure name may have, the build's look at the splines reads them all and stops at
// that record (364); a text of 1 MiB is no name: the model is damaged (939 in the help file, at its first entry)
// before its entries are taken or copied. Neither its data pair nor the track pair is written.
TEST(SchienenOVLsErstellen, SplineEntriesNamingATextLongerThanANameAreDamage) {
  constexpr std::uint32_t Grenze = ovl::OvlStrukturnameHoechstlaenge, Eintraege = 256;
  for (const std::uint32_t laenge : {Grenze, 1u << 20}) {
    SCOPED_TRACE(laenge);
    Abschnitte b({"Aa11", "Bb22"});
    testhilfe::Modellpaar p =
        testhilfe::BaubaresSchienenmodell("Bb22", schienenovltest::Spline("Bb22SplineL:spl", 5, 1, 7)).Paar;
    const std::string tabelle = p.StringtabelleBytes();
    std::string namen;
    for (std::uint32_t i = 0; i < Eintraege; ++i)
      namen += testhilfe::Namenseintrag(static_cast<std::uint32_t>(tabelle.size()), 0);
    p.CommonNamensblock = namen + p.Common().Bloecke[2][0];
    p.Stringtabelle = tabelle + std::string(laenge - 4, 'x') + ":spl" + '\0';
    p.Schreiben(b.temp.pfad() / "daten", "Bb22");
    const std::string meldung =
        laenge == Grenze ? "Fehler 364! Das Schienen-Modell Bb22 ist beschädigt: ein Verweis (Adresse 0) führt aus "
                           "den Modelldaten heraus."
                         : "Fehler 939! Die Datei " + (b.temp.pfad() / "Temp").string() +
                               "\\_TempOVLHelp.ovl ist unvollständig oder beschädigt (Position " +
                               std::to_string(p.Blockadresse(false, 2, 1)) + ").";
    const auto lauf = testhilfe::MitSpeichermessung([&] {
      return long{b.Bauen() == 0 && b.NeueMeldungen() == std::vector<std::string>{meldung} &&
                  !fs::exists(b.Common()) && !fs::exists(b.Ausgabe("Bb22_data.common.ovl"))};
    });
    ASSERT_TRUE(lauf);
    EXPECT_EQ(lauf->Ergebnis, 1);
    // The model files read whole, the help file and the table: a few times the text, not one copy per entry.
    EXPECT_LT(lauf->ZuwachsKiB, 16 * 1024);
  }
}

// The same model with the missing spline added builds, water splines included.
TEST(SchienenOVLsErstellen, SectionModelWithEverySplineOfItsTrackSectionBuilds) {
  Abschnitte b({"Aa11", "Bb22"});
  VollesModell(b, "Bb22", 7, true);
  b.schienen.TrackSectionTabelle.WaterSplineFlag[2] = 1;
  ASSERT_EQ(b.Bauen(), 1) << ::testing::PrintToString(b.NeueMeldungen());
  const bahntest::Bahnpaar p = b.Lesen();
  const std::uint32_t tks = p.NameAdresse("Bb22:tks");
  for (const auto& [feld, spline] : std::vector<std::pair<std::uint32_t, std::string>>{
           {32, "Bb22SplineL:spl"}, {36, "Bb22SplineR:spl"}, {216, "Bb22WaterSplineL:spl"},
           {220, "Bb22WaterSplineR:spl"}}) {
    ASSERT_NE(p.SymbolAn(tks + feld), nullptr) << feld;
    EXPECT_EQ(p.SymbolAn(tks + feld)->text, spline);
    EXPECT_NE(p.NameAdresse(spline), 0u) << spline;
  }
}

TEST(SchienenOVLsErstellen, BuildButtonThroughTheMainWindow) {
  Abschnitte b({"Curve3"});
  b.form->Schienen.Erstellen = [&b] { return b.Bauen(); };
  b.form->SchienenOVLsErstellenButton.Enabled = true;
  b.form->SchienenOVLsInstallierenButton.Enabled = false;
  b.form->SchienenOVLsErstellenButtonClick();
  EXPECT_FALSE(b.form->SchienenOVLsErstellenButton.Enabled);
  EXPECT_TRUE(b.form->SchienenOVLsInstallierenButton.Enabled);
  EXPECT_TRUE(fs::exists(b.Unique()));
}

}  // namespace
