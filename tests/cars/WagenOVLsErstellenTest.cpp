// The car build's frame: the car-set name, the output folder and the overwrite question, the car-name checks,
// which model names are taken over, and what a stopped build leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WagenTesthilfe.h"
#include "cars/WagenOVLsErstellen.h"
#include "ovl/OvlArbeitsbereich.h"
#include "platform/Dateien.h"
#include "support/TempVerzeichnis.h"

namespace {

namespace fs = std::filesystem;

struct Bau : ::testing::Test {
  wagentest::Umgebung u;
  ovl::OvlArbeitsbereich ws;
  fs::path temp() const { return u.temp.pfad() / "Temp"; }
  fs::path ausgabe(const cars::WagenDaten& w) const { return u.temp.pfad() / w.WagenName; }

  void SetUp() override {
    u.optionen().WagenDatenOrdner = u.temp.text() + "/";
    u.optionen().TempOrdner = u.temp.text() + "/Temp";
  }
  // Every case in this file expects 0 from the build, so the tests judge a build by its messages,
  // the workspace slots and the files left on disk.
  std::int32_t Erstellen(const cars::WagenDaten& w) { return cars::WagenOVLsErstellenAuslagerung(*u.form, w, ws); }
  // The size of slot k (the slots are kept in memory).
  std::int64_t SlotGroesse(int k) const { return static_cast<std::int64_t>(ws.OvlSlotDatei[k].Inhalt().size()); }
};

// Part A of FrontCar is cleared first, so only the listed slots carry a car name; each one gets
// "Modell" plus its slot number, for example {SecondCar} gives one name, and that name is not in
// FrontCar.
cars::WagenDaten MitWagen(std::initializer_list<int> slots) {
  cars::WagenDaten w = wagentest::Standardwerte("QBV_Holzwagen");
  w.ModellnameTeilA[cars::FrontCar] = "";
  for (int p : slots) w.ModellnameTeilA[p] = "Modell" + std::to_string(p);
  return w;
}

// `meldung` is the code the name check must return; null texts mark a case that shares its message
// with the case before it and is checked only through the code and the count.
struct NamensFall {
  std::initializer_list<int> slots;
  int meldung;
  const char* deutsch;
  const char* englisch;
};

TEST_F(Bau, CarNameChecksStopAfterTheWorkingFilesAreMade) {
  const NamensFall faelle[] = {
      {{}, 201, "Fehler 201! QBV_WagenDaten Datei enthält keinerlei Modellnamen.",
       "Error 201! QBV_WagenDaten file includes no model names."},
      {{cars::SecondCar}, 202,
       "Fehler 202! In der QBV_WagenDaten Datei gibt es nur einen Wagen. Dieser muss bei FrontCar eingetragen "
       "werden.",
       "Error 202! The QBV_WagenDaten file includes one car name. Note down this name behind the keyword FrontCar."},
      {{cars::MiddleCar}, 202, nullptr, nullptr},
      {{cars::FrontCar, cars::SecondCar}, 203,
       "Fehler 203! In der QBV_WagenDaten Datei gibt es zwei Wagen. Diese müssen bei FrontCar und MiddleCar "
       "eingetragen werden.",
       "Error 203! The QBV_WagenDaten file includes two car names. Note down these names behind the keywords "
       "FrontCar and MiddleCar."},
      {{cars::MiddleCar, cars::LinkCar}, 203, nullptr, nullptr},
      {{cars::FrontCar, cars::SecondCar, cars::RearCar}, 204,
       "Fehler 204! In der QBV_WagenDaten Datei gibt es 3 Wagen. Davon muss einer bei FrontCar und ein anderer bei "
       "MiddleCar eingetragen werden.",
       "Error 204! The QBV_WagenDaten file includes 3 car names. Note down one of these names behind the keyword "
       "FrontCar and another name behind the keyword MiddleCar."},
      {{cars::SecondCar, cars::MiddleCar, cars::PenultimateCar, cars::RearCar, cars::LinkCar}, 204, nullptr,
       nullptr},
  };
  // Each case runs once per language, but the code and count checks do not depend on the language.
  for (const NamensFall& f : faelle) {
    for (int englisch : {0, 1}) {
      const cars::WagenDaten w = MitWagen(f.slots);
      // n starts at -1, so the check must set it; it has to equal the number of named slots, for
      // example 3 for {FrontCar, SecondCar, RearCar}.
      int n = -1;
      EXPECT_EQ(cars::WagenNamenPruefung(w, n), f.meldung);
      EXPECT_EQ(n, static_cast<int>(f.slots.size()));
      // Cases without texts skip the build and so do not add a message.
      if (f.deutsch == nullptr) continue;
      u.optionen().SpracheEnglisch = englisch;
      // The message count is taken before the build, so exactly one new message has to come from
      // it.
      const std::size_t vorher = u.ui.Nachrichten().size();
      EXPECT_EQ(Erstellen(w), 0);
      ASSERT_EQ(u.ui.Nachrichten().size(), vorher + 1);
      EXPECT_EQ(u.ui.Nachrichten().back(), englisch ? f.englisch : f.deutsch);
      // The nine slots are empty and closed; no pair was written.
      for (int k = 1; k <= 9; ++k) EXPECT_EQ(SlotGroesse(k), 0) << k;
      // The working files were made and then closed again: the name checks run after the workspace
      // is set up but before anything is written into it.
      for (int k = 1; k <= 9; ++k) EXPECT_FALSE(ws.OvlSlotDatei[k].IstOffen()) << k;
      EXPECT_FALSE(fs::exists(ausgabe(w) / "QBV_Holzwagen.common.ovl"));
    }
  }
}

// Passing sets cover one car in FrontCar, two in FrontCar and MiddleCar, three with LinkCar as the
// third, and all six slots, each returning 0.
TEST(WagenNamenPruefung, PassingSets) {
  for (std::initializer_list<int> slots :
       {std::initializer_list<int>{cars::FrontCar}, {cars::FrontCar, cars::MiddleCar},
        {cars::FrontCar, cars::MiddleCar, cars::LinkCar}, {1, 2, 3, 4, 5, 6}}) {
    int n = 0;
    EXPECT_EQ(cars::WagenNamenPruefung(MitWagen(slots), n), 0) << slots.size();
  }
}

// Two valid cars get past the name checks, so the build goes on until it reaches the missing model
// pair.
TEST_F(Bau, AfterTheChecksTheCarsAndTheTrainAreWrittenBeforeAnyModel) {
  // No model pair exists: the takeover of the first model stops the build with its own message.
  cars::WagenDaten w = MitWagen({cars::FrontCar, cars::MiddleCar});
  EXPECT_EQ(Erstellen(w), 0);
  ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
  // A missing "Fehler 20" shows the single message is not one of the name-check errors 201 to 204.
  EXPECT_EQ(u.ui.Nachrichten()[0].find("Fehler 20"), std::string::npos);
  // 2 * 240 + 188 = 668 bytes are in slot 9 when the build stops, so the car and train structures
  // were written before the first model was taken over.
  EXPECT_EQ(SlotGroesse(9), 2 * 240 + 188);
  // The unique slot is in block 2 because a fresh block is opened after the train; the common slot
  // is still in block 1.
  EXPECT_EQ(ws.SlotAktuellerBlock[ovl::StrukturdatenUnique], 2) << "the models start in a new block";
  EXPECT_EQ(ws.SlotAktuellerBlock[ovl::StrukturdatenCommon], 1);
  for (int k = 1; k <= 9; ++k) EXPECT_FALSE(ws.OvlSlotDatei[k].IstOffen()) << k;
  EXPECT_TRUE(fs::is_directory(ausgabe(w)));
}

// The four steps share one fixture, so the message count grows: 1 after the first build, still 1
// after No, 2 after Yes and 3 with Ueberschreiben.
TEST_F(Bau, OverwriteQuestion) {
  const cars::WagenDaten w = MitWagen({});
  // The folder exists without a pair: no question (the build goes on to the car-name checks).
  fs::create_directories(ausgabe(w));
  EXPECT_EQ(Erstellen(w), 0);
  ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
  EXPECT_EQ(u.ui.Nachrichten()[0].rfind("Fehler 201!", 0), 0u);
  // Temp is removed here so that the next step can show that a refused overwrite does not create
  // it again.
  fs::remove_all(temp());

  // Only the unique file exists: asked; No stops silently before anything is made.
  std::ofstream(ausgabe(w) / "QBV_Holzwagen.unique.ovl") << "alt";
  u.ui.ErwarteJaNein(false);
  EXPECT_EQ(Erstellen(w), 0);
  EXPECT_EQ(u.ui.Nachrichten().size(), 1u);
  // An absent Temp folder shows that answering No stops the build before the workspace is set up.
  EXPECT_FALSE(fs::exists(temp()));
  ASSERT_FALSE(u.ui.Protokoll().empty());
  const auto& frage = u.ui.Protokoll().back();
  EXPECT_EQ(frage.text, "Gleichnamige Wagen.ovls existieren bereits. Möchten Sie sie überschreiben?");
  EXPECT_EQ(frage.titel, "Warnung");

  // English, answered Yes: the build goes on.
  u.optionen().SpracheEnglisch = 1;
  u.ui.ErwarteJaNein(true);
  EXPECT_EQ(Erstellen(w), 0);
  EXPECT_EQ(u.ui.Nachrichten().back(), "Error 201! QBV_WagenDaten file includes no model names.");
  // Only an English Yes/No call with the English text counts, and the last such call decides the
  // result through its title.
  bool gefragt = false;
  for (const auto& e : u.ui.Protokoll())
    if (e.aufruf == testhilfe::ScriptedUi::Aufruf::JaNein && e.text == "File already exists. Overwrite?")
      gefragt = e.titel == "Warning";
  EXPECT_TRUE(gefragt);

  // Ueberschreiben: no question (the scripted Ui fails the test on an unexpected one).
  u.optionen().Ueberschreiben = 1;
  EXPECT_EQ(Erstellen(w), 0);
  // An empty script shows that the Yes answer was used and that no further answer was asked for.
  EXPECT_TRUE(u.ui.SkriptLeer());
  EXPECT_EQ(u.ui.Nachrichten().size(), 3u);
}

// The data folder's parent "fehlt" does not exist, so the output folder cannot be created and
// error 205 follows.
TEST_F(Bau, OutputFolderThatCannotBeCreated) {
  u.optionen().WagenDatenOrdner = u.temp.text() + "/fehlt/";
  const cars::WagenDaten w = MitWagen({cars::FrontCar});
  EXPECT_EQ(Erstellen(w), 0);
  ASSERT_EQ(u.ui.Nachrichten().size(), 1u);
  EXPECT_EQ(u.ui.Nachrichten()[0], "Fehler 205! Der Ordner " + u.temp.text() +
                                       "/fehlt/QBV_Holzwagen für die Wagen.ovls konnte nicht angelegt werden. "
                                       "Abbruch des Schreibens der ovl-Datei.");
  // No Temp folder shows that the output folder is checked before the workspace is made.
  EXPECT_FALSE(fs::exists(temp()));
}

// A link at the output folder's name is refused before anything is made or written, in both languages.
TEST_F(Bau, OutputFolderThatIsALinkIsRefusedBeforeAnythingIsWritten) {
  const cars::WagenDaten w = MitWagen({cars::FrontCar});
  testhilfe::TempVerzeichnis woanders;
  // The output folder's name is a symbolic link to another empty temporary directory.
  fs::create_directory_symlink(woanders.pfad(), ausgabe(w));
  for (const std::int32_t englisch : {0, 1}) {
    u.optionen().SpracheEnglisch = englisch;
    EXPECT_EQ(Erstellen(w), 0);
  }
  const std::string ordner = u.temp.text() + "/QBV_Holzwagen";
  // Exactly two messages are expected, one per language, so the link check gives one message per
  // build and nothing else.
  EXPECT_EQ(u.ui.Nachrichten(),
            (std::vector<std::string>{
                "Fehler 206! Der Ordner " + ordner +
                    " für die Wagen.ovls ist eine Verknüpfung. Abbruch des Schreibens der ovl-Datei.",
                "Error 206! The folder " + ordner + " for the car OVLs is a link. Abort writing the ovl-file."}));
  // The link target stays empty, so nothing was written through the link.
  EXPECT_TRUE(fs::is_empty(woanders.pfad()));
  EXPECT_FALSE(fs::exists(temp()));
}

TEST_F(Bau, CarSetNameThatWouldLeaveTheDataFolderIsRefused) {
  // The names use backslashes, a slash, dots and a drive letter; each is refused with error 935
  // before any folder is touched.
  for (const char* name : {"..\\..\\x", "QBV_a/b", "QBV_..", "C:\\x"}) {
    cars::WagenDaten w = MitWagen({cars::FrontCar});
    w.WagenName = name;
    const std::size_t vorher = u.ui.Nachrichten().size();
    EXPECT_EQ(Erstellen(w), 0) << name;
    ASSERT_EQ(u.ui.Nachrichten().size(), vorher + 1);
    EXPECT_EQ(u.ui.Nachrichten().back().rfind("Fehler 935! Name '", 0), 0u) << name;
  }
  EXPECT_FALSE(fs::exists(temp()));
  // The fixture's temp directory has no entries at all: neither an output folder nor Temp was
  // created.
  EXPECT_EQ(std::distance(fs::directory_iterator(u.temp.pfad()), fs::directory_iterator()), 0);
  // An empty optional means the name is accepted; plain letters and digits after the QBV_ prefix
  // pass.
  EXPECT_FALSE(cars::WagenNameAbgelehnt("QBV_Holzwagen2").has_value());
  EXPECT_FALSE(cars::WagenNameAbgelehnt("QBV_UnbenannterWagen").has_value());
}

TEST(GewaehlteModellnamen, EachNameOnceWithinItsGroup) {
  struct Fall {
    std::array<const char*, 8> namen;  // A, B, FL, FR, RL, RR, AxleF, AxleR
    std::vector<std::string> gewaehlt;
  };
  // Inside a group a name is taken once; part A and part B form one group, the four wheel sets
  // another and the two axles a third.
  const Fall faelle[] = {
      {{"K", "", "", "", "", "", "", ""}, {"K"}},
      {{"K", "K", "", "", "", "", "", ""}, {"K"}},
      {{"K", "B", "R", "R", "R", "R", "A", "A"}, {"K", "B", "R", "A"}},
      {{"K", "B", "R1", "R2", "R2", "R1", "A1", "A2"}, {"K", "B", "R1", "R2", "A1", "A2"}},
      // Across groups a name counts again; names compare with exact case.
      {{"K", "R", "K", "k", "", "", "K", "R"}, {"K", "R", "K", "k", "K", "R"}},
      // A slot without part A still has its wheel sets and axles taken over.
      {{"", "", "R", "", "", "", "", "A"}, {"R", "A"}},
      {{"", "", "", "", "", "", "", ""}, {}},
  };
  for (const Fall& f : faelle) {
    // A fresh table is used for each case and only RearCar is filled in.
    cars::WagenSlotTabelle s;
    const int p = cars::RearCar;
    s.ModellnameTeilA[p] = f.namen[0];
    s.ModellnameTeilB[p] = f.namen[1];
    s.ModellnameWheelSetFL[p] = f.namen[2];
    s.ModellnameWheelSetFR[p] = f.namen[3];
    s.ModellnameWheelSetRL[p] = f.namen[4];
    s.ModellnameWheelSetRR[p] = f.namen[5];
    s.ModellnameAxleF[p] = f.namen[6];
    s.ModellnameAxleR[p] = f.namen[7];
    EXPECT_EQ(cars::GewaehlteModellnamen(s, p), f.gewaehlt) << f.namen[0] << f.namen[2];
    // FrontCar is never filled in, so it gives no names at all, whatever RearCar holds.
    EXPECT_TRUE(cars::GewaehlteModellnamen(s, cars::FrontCar).empty());
  }
}

}  // namespace
