// The four install buttons of the main window over a temporary game folder in a Wine prefix.
#include "install/Installieren.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <vector>

#include "InstallTesthilfe.h"

namespace {

using install::Objektart;
using installtest::fs::path;

class InstallierenTest : public installtest::InstallUmgebung {
 protected:
  coaster::BahnDaten bahn;
  track::SchienenDaten schienen;
  cars::WagenDaten wagen;
  flatride::CFRDaten cfr;

  // Sets the record and the data folder of a kind so that its output folder is daten/<name>.
  void Vorbereiten(Objektart art, const std::string& name) {
    shell::Programmoptionen& o = form1->Daten.Optionen;
    const std::string ordner = daten.text() + "/";
    switch (art) {
      case Objektart::Bahn: bahn.BahnInternName = name; o.BahnDatenOrdner = ordner; break;
      case Objektart::Schienen: schienen.SchienenOVLName = name; o.SchienenDatenOrdner = ordner; break;
      case Objektart::Wagen: wagen.WagenName = name; o.WagenDatenOrdner = ordner; break;
      case Objektart::Flatride: cfr.CFRObjektName = name; o.CFRDatenOrdner = ordner; break;
    }
    Knopf(art).Enabled = true;
  }
  void Installieren(Objektart art) {
    switch (art) {
      case Objektart::Bahn: install::BahnOVLsInstallieren(*form1, bahn); break;
      case Objektart::Schienen: install::SchienenOVLsInstallieren(*form1, schienen, bahn); break;
      case Objektart::Wagen: install::WagenOVLsInstallieren(*form1, wagen); break;
      case Objektart::Flatride: install::FlatrideOVLsInstallieren(*form1, cfr); break;
    }
  }
  plattform::Button& Knopf(Objektart art) {
    switch (art) {
      case Objektart::Bahn: return form1->BahnOVLsInstallierenButton;
      case Objektart::Schienen: return form1->SchienenOVLsInstallierenButton;
      case Objektart::Wagen: return form1->WagenOVLsInstallierenButton;
      case Objektart::Flatride: return form1->FlatrideOVLsInstallierenButton;
    }
    return form1->BahnOVLsInstallierenButton;
  }
  // The object's folder in the game, as a native path.
  path Zielordner(Objektart art, const std::string& name) const {
    switch (art) {
      case Objektart::Bahn:
      case Objektart::Schienen: return Spiel() / "tracks" / "TrackedRides" / name;
      case Objektart::Wagen: return Spiel() / "Cars" / "TrackedRideCars" / name;
      case Objektart::Flatride: return Spiel() / "Style" / "Custom" / name;
    }
    return {};
  }
  void Abschnitte(std::initializer_list<const char*> namen) {
    bahn.TrackSectionAnzahl = static_cast<std::int32_t>(namen.size());
    std::size_t k = 1;
    for (const char* n : namen) bahn.TrackSectionName[k++] = n;
  }
  // Writes the given files into the output folder daten/<name>.
  void Quelle(const std::string& name, const std::set<std::string>& dateien) {
    for (const std::string& datei : dateien) Datei(daten.pfad() / name / datei, "quelle " + datei);
  }
};

std::set<std::string> Paar(const std::string& basis) { return {basis + ".common.ovl", basis + ".unique.ovl"}; }
std::set<std::string> Vereinigt(std::initializer_list<std::set<std::string>> teile) {
  std::set<std::string> alle;
  for (const auto& teil : teile) alle.insert(teil.begin(), teil.end());
  return alle;
}

const std::set<std::string> AlleTexturen = Vereinigt({Paar("Texture"), Paar("Textures"), Paar("CustomLogo")});

TEST_F(InstallierenTest, EachKindCopiesItsFilesIntoItsFolderAndDisablesItsButton) {
  struct Fall {
    Objektart art;
    const char* name;
    path ziel;
    std::set<std::string> erwartet;
  };
  const Fall faelle[] = {
      {Objektart::Bahn, "QBV_Test", path("tracks") / "TrackedRides" / "QBV_Test", Paar("QBV_Test")},
      {Objektart::Schienen, "TrackQBV_Test", path("tracks") / "TrackedRides" / "TrackQBV_Test",
       Vereinigt({Paar("TrackQBV_Test"), Paar("Gerade_data"), Paar("Kurve.L_data"), Paar("Texture"), Paar("Textures")})},
      {Objektart::Wagen, "QBV_Wagen", path("Cars") / "TrackedRideCars" / "QBV_Wagen",
       Vereinigt({Paar("QBV_Wagen"), AlleTexturen})},
      {Objektart::Flatride, "CFR_Karussell", path("Style") / "Custom" / "CFR_Karussell",
       Vereinigt({Paar("Style"), Paar("CFR_Karussell"), AlleTexturen})},
  };
  Starten();
  SpielordnerAnlegen();
  Abschnitte({"Gerade", "Kurve.L"});
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Vorbereiten(fall.art, fall.name);
    // Everything any kind might copy, and more: a kind copies only its own list.
    Quelle(fall.name, Vereinigt({Paar(fall.name), Paar("Style"), Paar("Gerade_data"), Paar("Kurve.L_data"),
                                 Paar("Andere_data"), AlleTexturen, {"Notiz.txt"}}));
    Installieren(fall.art);
    EXPECT_EQ(Inhalt(Spiel() / fall.ziel), fall.erwartet);
    for (const std::string& datei : fall.erwartet) EXPECT_EQ(Lesen(Spiel() / fall.ziel / datei), "quelle " + datei);
    EXPECT_FALSE(Knopf(fall.art).Enabled);
  }
  EXPECT_TRUE(ui.Protokoll().empty());
  // Only its own button is switched.
  EXPECT_TRUE(form1->QBVBahnDatenLesenButton.Enabled);
  EXPECT_FALSE(form1->NeustartButton.Enabled);
}

struct UeberschreibenFall {
  std::int32_t englisch;
  std::int32_t ueberschreiben;
  std::optional<bool> antwort;  // nullopt: no question expected
  Objektart art;
  const char* frage;
  const char* titel;
};

class UeberschreibenTest : public InstallierenTest, public ::testing::WithParamInterface<UeberschreibenFall> {};

TEST_P(UeberschreibenTest, AnExistingFolderIsReplacedAfterYesKeptAfterNoAndReplacedWithoutAskingWhenOverwriting) {
  const UeberschreibenFall& fall = GetParam();
  Starten(fall.englisch, fall.ueberschreiben);
  SpielordnerAnlegen();
  const std::string name = fall.art == Objektart::Schienen ? "TrackQBV_X" : "QBV_X";
  Vorbereiten(fall.art, name);
  const path ziel = Zielordner(fall.art, name);
  Datei(ziel / (name + ".common.ovl"), "alt");
  Quelle(name, Vereinigt({Paar(name), Paar("Style")}));
  if (fall.antwort) ui.ErwarteJaNein(*fall.antwort);

  Installieren(fall.art);

  const bool kopiert = !fall.antwort || *fall.antwort;
  EXPECT_EQ(Lesen(ziel / (name + ".common.ovl")), kopiert ? "quelle " + name + ".common.ovl" : "alt");
  EXPECT_EQ(installtest::fs::exists(ziel / (name + ".unique.ovl")), kopiert);
  EXPECT_EQ(Knopf(fall.art).Enabled, !kopiert);  // after No the install can be repeated
  if (fall.antwort) {
    ASSERT_EQ(ui.Protokoll().size(), 1u);
    EXPECT_EQ(ui.Protokoll()[0].aufruf, testhilfe::ScriptedUi::Aufruf::JaNein);
    EXPECT_EQ(ui.Protokoll()[0].text, fall.frage);
    EXPECT_EQ(ui.Protokoll()[0].titel, fall.titel);
  } else {
    EXPECT_TRUE(ui.Protokoll().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, UeberschreibenTest,
    ::testing::Values(
        UeberschreibenFall{0, 0, false, Objektart::Bahn,
                           "Eine gleichnamige Bahn existiert bereits. Möchten Sie sie überschreiben?", "Warnung"},
        UeberschreibenFall{0, 0, true, Objektart::Schienen,
                           "Gleichnamige QBV-Schienen existieren bereits. Möchten Sie sie überschreiben?", "Warnung"},
        UeberschreibenFall{0, 0, false, Objektart::Wagen,
                           "Ein gleichnamiger Wagen existiert bereits. Möchten Sie ihn überschreiben?", "Warnung"},
        UeberschreibenFall{0, 0, true, Objektart::Flatride,
                           "Ein gleichnamiger Flatride existiert bereits. Möchten Sie ihn überschreiben?", "Warnung"},
        UeberschreibenFall{1, 0, false, Objektart::Bahn, "File already exists. Overwrite?", "Warning"},
        UeberschreibenFall{1, 0, true, Objektart::Wagen, "File already exists. Overwrite?", "Warning"},
        UeberschreibenFall{0, 1, std::nullopt, Objektart::Bahn, nullptr, nullptr},
        UeberschreibenFall{1, 1, std::nullopt, Objektart::Flatride, nullptr, nullptr}));

TEST_F(InstallierenTest, AFolderThatCannotBeMadeShowsTheKindsMessageWithTheCodeAndDisablesTheButton) {
  struct Fall {
    Objektart art;
    std::int32_t englisch;
    const char* text;
  };
  const Fall faelle[] = {
      {Objektart::Bahn, 0,
       "Fehler 717! Bahn-Ordner konnte nicht erstellt werden (ErrorValue=3).\r\nIst möglicherweise der "
       "RCT3.exe-Programmpfad in den Optionen falsch angegeben?"},
      {Objektart::Wagen, 0,
       "Fehler 718! Wagen-Ordner konnte nicht erstellt werden (ErrorValue=3).\r\nIst möglicherweise der "
       "RCT3.exe-Programmpfad in den Optionen falsch angegeben?"},
      {Objektart::Schienen, 1,
       "Error 719! Schienen-Folder cannot be created (ErrorValue=3).\r\nMaybe the RCT3.exe-application path in the "
       "options is wrong?"},
      {Objektart::Flatride, 1,
       "Error 720! Flatride-Folder cannot be created (ErrorValue=3).\r\nMaybe the RCT3.exe-application path in the "
       "options is wrong?"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.text);
    Starten(fall.englisch);
    // No game folder at all: not even "Style\Custom" can be made, and the parent folders are missing.
    Vorbereiten(fall.art, "QBV_X");
    Quelle("QBV_X", Paar("QBV_X"));
    Installieren(fall.art);
    ASSERT_FALSE(ui.Nachrichten().empty());
    EXPECT_EQ(ui.Nachrichten().back(), fall.text);
    EXPECT_FALSE(Knopf(fall.art).Enabled);
  }
  EXPECT_EQ(ui.Nachrichten().size(), 4u);
  EXPECT_FALSE(installtest::fs::exists(Spiel()));
}

TEST_F(InstallierenTest, AFlatRideMakesStyleCustomFirst) {
  Starten();
  SpielordnerAnlegen(/*tracks=*/false, /*cars=*/false, /*style=*/true);
  Vorbereiten(Objektart::Flatride, "CFR_Test");
  Quelle("CFR_Test", Vereinigt({Paar("Style"), Paar("CFR_Test")}));
  Installieren(Objektart::Flatride);
  EXPECT_EQ(Inhalt(Spiel() / "Style" / "Custom" / "CFR_Test"), Vereinigt({Paar("Style"), Paar("CFR_Test")}));
  EXPECT_TRUE(ui.Protokoll().empty());
}

TEST_F(InstallierenTest, MissingTexturePairsAndNoSectionsAreNoFault) {
  Starten();
  SpielordnerAnlegen();
  Abschnitte({});
  Vorbereiten(Objektart::Schienen, "TrackQBV_Leer");
  Quelle("TrackQBV_Leer", Vereinigt({Paar("TrackQBV_Leer"), Paar("Irgendwas_data")}));
  Installieren(Objektart::Schienen);
  EXPECT_EQ(Inhalt(Spiel() / "tracks" / "TrackedRides" / "TrackQBV_Leer"), Paar("TrackQBV_Leer"));
  EXPECT_TRUE(ui.Protokoll().empty());
  EXPECT_FALSE(form1->SchienenOVLsInstallierenButton.Enabled);
}

// A file the object cannot do without that is missing from the output folder used to be passed over in
// silence, so the user took a broken install for a good one. The other files are still copied, the button goes
// off, and the first missing file is named.
TEST_F(InstallierenTest, AMissingFileOfTheObjectIsReportedAfterTheOtherCopies) {
  struct Fall {
    Objektart art;
    std::int32_t englisch;
    std::set<std::string> vorhanden;
    std::set<std::string> erwartet;
    const char* text;
  };
  const Fall faelle[] = {
      {Objektart::Bahn, 0, {"QBV_A.common.ovl"}, {"QBV_A.common.ovl"},
       "Fehler 721! QBV_A.unique.ovl konnte nicht kopiert/installiert werden. Das Objekt ist in RCT3 unvollständig."},
      {Objektart::Schienen, 1, Vereinigt({Paar("QBV_A"), {"Gerade_data.common.ovl"}, Paar("Texture")}),
       Vereinigt({Paar("QBV_A"), {"Gerade_data.common.ovl"}, Paar("Texture")}),
       "Error 721! Gerade_data.unique.ovl could not be copied/installed. The object in RCT3 is incomplete."},
      {Objektart::Flatride, 0, Vereinigt({Paar("QBV_A"), Paar("Textures")}), Vereinigt({Paar("QBV_A"), Paar("Textures")}),
       "Fehler 721! Style.common.ovl konnte nicht kopiert/installiert werden. Das Objekt ist in RCT3 unvollständig."},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.text);
    installtest::fs::remove_all(Spiel());
    SpielordnerAnlegen();
    Starten(fall.englisch);
    Abschnitte({"Gerade"});
    installtest::fs::remove_all(daten.pfad() / "QBV_A");
    Vorbereiten(fall.art, "QBV_A");
    Quelle("QBV_A", fall.vorhanden);
    const std::size_t vorher = ui.Nachrichten().size();
    Installieren(fall.art);
    EXPECT_EQ(Inhalt(Zielordner(fall.art, "QBV_A")), fall.erwartet);
    ASSERT_EQ(ui.Nachrichten().size(), vorher + 1);
    EXPECT_EQ(ui.Nachrichten().back(), fall.text);
    EXPECT_FALSE(Knopf(fall.art).Enabled);
  }
}

}  // namespace

namespace {

// Wired into the main window's operation slot as the application object does: a click on the install button
// installs and switches only that button.
TEST_F(InstallierenTest, TheMainWindowsButtonReachesTheInstaller) {
  Starten();
  SpielordnerAnlegen();
  form1->Bahn.Installieren = [this] { install::BahnOVLsInstallieren(*form1, bahn); };
  Vorbereiten(Objektart::Bahn, "QBV_Knopf");
  Quelle("QBV_Knopf", Paar("QBV_Knopf"));
  form1->BahnOVLsInstallierenButton.Click();
  EXPECT_EQ(Inhalt(Zielordner(Objektart::Bahn, "QBV_Knopf")), Paar("QBV_Knopf"));
  EXPECT_FALSE(form1->BahnOVLsInstallierenButton.Enabled);
  EXPECT_TRUE(ui.Protokoll().empty());
}

}  // namespace

namespace {

// The object name and a section name come from data files the user picked; a separator or ".." in either
// would have placed copies beside the object's folder instead of in it.
TEST_F(InstallierenTest, NamesThatLeadOutOfTheObjectFolderInstallNothing) {
  struct Fall {
    Objektart art;
    std::string name;
    std::vector<std::string> sektionen;
    std::int32_t englisch;
    const char* text;
  };
  const Fall faelle[] = {
      {Objektart::Schienen, "TrackQBV_T", {"Gerade", "..\\Boese"}, 0,
       "Fehler 722! ..\\Boese ist kein gültiger Objektordner im RCT3-Verzeichnis (ungültiger Name oder "
       "Verknüpfung). Es wurde nichts installiert."},
      {Objektart::Schienen, "TrackQBV_T", {"a/b"}, 1,
       "Error 722! a/b is no valid object folder inside the RCT3 directory (invalid name or link). Nothing has been "
       "installed."},
      {Objektart::Bahn, "QBV_A\\..\\QBV_B", {}, 0,
       "Fehler 722! QBV_A\\..\\QBV_B ist kein gültiger Objektordner im RCT3-Verzeichnis (ungültiger Name oder "
       "Verknüpfung). Es wurde nichts installiert."},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.text);
    installtest::fs::remove_all(Spiel());
    SpielordnerAnlegen();
    Starten(fall.englisch, /*ueberschreiben=*/1);
    bahn.TrackSectionAnzahl = static_cast<std::int32_t>(fall.sektionen.size());
    for (std::size_t k = 0; k < fall.sektionen.size(); ++k) bahn.TrackSectionName[k + 1] = fall.sektionen[k];
    Vorbereiten(fall.art, fall.name);
    // Every source file exists, also where the bad names lead.
    Quelle("TrackQBV_T", Vereinigt({Paar("TrackQBV_T"), Paar("Gerade_data")}));
    Datei(daten.pfad() / "Boese_data.common.ovl", "boese");
    Datei(daten.pfad() / "QBV_B.common.ovl", "boese");
    const std::size_t vorher = ui.Nachrichten().size();
    Installieren(fall.art);
    ASSERT_EQ(ui.Nachrichten().size(), vorher + 1);
    EXPECT_EQ(ui.Nachrichten().back(), fall.text);
    EXPECT_TRUE(Inhalt(Spiel() / "tracks" / "TrackedRides").empty());
    EXPECT_FALSE(Knopf(fall.art).Enabled);
  }
}

// A link in the game folder, where the object's folder or one of its files stands, leads outside the game: the
// install must not write through it.
TEST_F(InstallierenTest, LinksInTheGameFolderAreNotWrittenThrough) {
  testhilfe::TempVerzeichnis woanders;
  Datei(woanders.pfad() / "Fremd.ovl", "fremd");
  Starten(/*englisch=*/0, /*ueberschreiben=*/1);
  SpielordnerAnlegen();

  // The object's folder is a link to a folder elsewhere.
  installtest::fs::create_directory_symlink(woanders.pfad(), Zielordner(Objektart::Wagen, "QBV_W"));
  Vorbereiten(Objektart::Wagen, "QBV_W");
  Quelle("QBV_W", Paar("QBV_W"));
  Installieren(Objektart::Wagen);
  EXPECT_EQ(Inhalt(woanders.pfad()), (std::set<std::string>{"Fremd.ovl"}));
  EXPECT_EQ(ui.Nachrichten(),
            (std::vector<std::string>{"Fehler 722! QBV_W ist kein gültiger Objektordner im RCT3-Verzeichnis "
                                      "(ungültiger Name oder Verknüpfung). Es wurde nichts installiert."}));
  EXPECT_FALSE(Knopf(Objektart::Wagen).Enabled);

  // A file of the object is a link to a file elsewhere: the link is replaced, its target stays.
  const path ziel = Zielordner(Objektart::Bahn, "QBV_R");
  installtest::fs::create_directories(ziel);
  installtest::fs::create_symlink(woanders.pfad() / "Fremd.ovl", ziel / "QBV_R.common.ovl");
  Vorbereiten(Objektart::Bahn, "QBV_R");
  Quelle("QBV_R", Paar("QBV_R"));
  Installieren(Objektart::Bahn);
  EXPECT_EQ(Lesen(woanders.pfad() / "Fremd.ovl"), "fremd");
  EXPECT_FALSE(installtest::fs::is_symlink(ziel / "QBV_R.common.ovl"));
  EXPECT_EQ(Lesen(ziel / "QBV_R.common.ovl"), "quelle QBV_R.common.ovl");
  EXPECT_EQ(ui.Nachrichten().size(), 1u);
}

// An optional texture pair that the output folder holds but that could not be copied is reported like a missing
// file of the object; one the output folder lacks is still no fault.
TEST_F(InstallierenTest, ATextureThatIsThereButNotCopiedIsReported) {
  Starten(/*englisch=*/1, /*ueberschreiben=*/1);
  SpielordnerAnlegen();
  Vorbereiten(Objektart::Flatride, "CFR_T");
  Quelle("CFR_T", Vereinigt({Paar("Style"), Paar("CFR_T"), {"Textures.common.ovl"}}));
  installtest::fs::create_directories(Zielordner(Objektart::Flatride, "CFR_T") / "Textures.common.ovl");
  Installieren(Objektart::Flatride);
  EXPECT_EQ(Inhalt(Zielordner(Objektart::Flatride, "CFR_T")),
            Vereinigt({Paar("Style"), Paar("CFR_T"), {"Textures.common.ovl"}}));
  EXPECT_EQ(ui.Nachrichten(), (std::vector<std::string>{"Error 721! Textures.common.ovl could not be "
                                                        "copied/installed. The object in RCT3 is incomplete."}));
  EXPECT_FALSE(Knopf(Objektart::Flatride).Enabled);
}

// A prepared output folder whose texture is a link to a device, with a link at the game-side name leading to a
// file elsewhere: the file elsewhere keeps its bytes, the game's link is not followed and the texture that did
// not arrive is reported.
TEST_F(InstallierenTest, ADeviceOrFifoAsSourceIsReportedAndNothingIsWrittenThrough) {
  testhilfe::TempVerzeichnis woanders;
  Datei(woanders.pfad() / "Fremd.ovl", "fremd");
  Starten(/*englisch=*/0, /*ueberschreiben=*/1);
  SpielordnerAnlegen();
  Vorbereiten(Objektart::Wagen, "QBV_W");
  Quelle("QBV_W", Paar("QBV_W"));
  installtest::fs::create_symlink("/dev/null", daten.pfad() / "QBV_W" / "Texture.common.ovl");
  ASSERT_EQ(::mkfifo((daten.pfad() / "QBV_W" / "Texture.unique.ovl").c_str(), 0666), 0);
  const path ziel = Zielordner(Objektart::Wagen, "QBV_W");
  installtest::fs::create_directories(ziel);
  installtest::fs::create_symlink(woanders.pfad() / "Fremd.ovl", ziel / "Texture.common.ovl");
  Installieren(Objektart::Wagen);
  EXPECT_EQ(Lesen(woanders.pfad() / "Fremd.ovl"), "fremd");
  EXPECT_EQ(Inhalt(woanders.pfad()), (std::set<std::string>{"Fremd.ovl"}));
  EXPECT_EQ(Inhalt(ziel), Vereinigt({Paar("QBV_W"), {"Texture.common.ovl"}}));
  EXPECT_EQ(ui.Nachrichten(), (std::vector<std::string>{"Fehler 721! Texture.common.ovl konnte nicht "
                                                        "kopiert/installiert werden. Das Objekt ist in RCT3 "
                                                        "unvollständig."}));
}

// A game parent folder ("tracks\TrackedRides", "Cars\TrackedRideCars", "Style") that is a link leads the
// install elsewhere: refused with 722 before anything is made or copied.
TEST_F(InstallierenTest, ALinkAmongTheGameParentFoldersRefusesTheInstall) {
  struct Fall {
    Objektart art;
    const char* name;
    path link;  // relative to the game folder
  };
  const Fall faelle[] = {{Objektart::Bahn, "QBV_R", path("tracks") / "TrackedRides"},
                         {Objektart::Wagen, "QBV_W", path("Cars")},
                         {Objektart::Flatride, "CFR_F", path("Style")}};
  Starten(/*englisch=*/1, /*ueberschreiben=*/1);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    installtest::fs::remove_all(Spiel());
    SpielordnerAnlegen();
    testhilfe::TempVerzeichnis woanders;
    installtest::fs::remove_all(Spiel() / fall.link);
    installtest::fs::create_directory_symlink(woanders.pfad(), Spiel() / fall.link);
    const std::size_t vorher = ui.Nachrichten().size();
    Vorbereiten(fall.art, fall.name);
    Quelle(fall.name, Vereinigt({Paar(fall.name), Paar("Style")}));
    Installieren(fall.art);
    EXPECT_TRUE(Inhalt(woanders.pfad()).empty());
    const std::vector<std::string> alle = ui.Nachrichten();
    EXPECT_EQ(std::vector<std::string>(alle.begin() + static_cast<std::ptrdiff_t>(vorher), alle.end()),
              (std::vector<std::string>{"Error 722! " + std::string(fall.name) +
                                        " is no valid object folder inside the RCT3 directory (invalid name or "
                                        "link). Nothing has been installed."}));
    EXPECT_FALSE(Knopf(fall.art).Enabled);
  }
}

}  // namespace
