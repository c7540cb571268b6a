// The car model takeover's reading and checks: which files are refused with which message, the order of the
// name checks, the block bound of 50 and the slot's shared-texture flag.
#include <gtest/gtest.h>

#include <filesystem>

#include "WagenModellTesthilfe.h"

namespace {

using wagentest::Bauen;
using wagentest::Wagenbauplan;

class WagenModellLesen : public wagentest::Wagenumgebung {
 protected:
  // The one message shown by a refused model.
  // The one message shown by a refused model (each call may add exactly one).
  std::string Stopp(const wagentest::Wagenmodell& m, const std::string& name = "Wagen1") {
    // Counts the messages first, since a test may refuse several models in turn.
    const std::size_t vorher = ui.Nachrichten().size();
    std::int32_t referenz = 0;
    // A local referenz, so the shared-texture flag from one refusal does not carry into the next.
    EXPECT_FALSE(Uebernehmen(m, name, referenz));
    const auto n = ui.Nachrichten();
    EXPECT_EQ(n.size(), vorher + 1);
    // Returns an empty string when no message came; the check above has already reported that.
    return n.size() > vorher ? n.back() : std::string();
  }
  // Builds the model from the plan and takes it over under the plan's name.
  std::string Stopp(const Wagenbauplan& b) { return Stopp(Bauen(b), b.Name); }
};

TEST_F(WagenModellLesen, ValidModelPasses) {
  ui.NachrichtenVerbieten();
  std::int32_t referenz = 0;
  EXPECT_TRUE(Uebernehmen(Bauen({}), "Wagen1", referenz));
  // A model with no shared-texture reference leaves the flag at 0.
  EXPECT_EQ(referenz, 0);
}

// Each case changes one part of the default plan; where two checks would apply, the expected
// number shows which runs first: 181 before 186, and 182 before 183.
TEST_F(WagenModellLesen, NameChecksRunInOrderWithTheirMessages) {
  struct Fall {
    const char* was;
    Wagenbauplan plan;
    const char* anfang;
  };
  // Applies one change to a default plan, so each case differs from a valid model only there.
  auto plan = [](auto aendern) {
    Wagenbauplan b;
    aendern(b);
    return b;
  };
  // The cases expect names in capitals such as ":SVD" and ":BSH" not to count as a visual or
  // BoneShape, and "wagen1:svd" to count as a visual whose name differs from the file's.
  const Fall faelle[] = {
      {"StaticShape beside everything", plan([](Wagenbauplan& b) { b.ZusatzNamen = {"X:shs", "Y:ric"}; }),
       "Fehler 181! Das vom Importer erzeugte Modell Wagen1 kann nicht für die Erzeugung von QBV-Wagen verwendet "
       "werden, da es StaticShape-Strukturen (:SHS) enthält."},
      {"StaticShape and no BoneShape gives 181, not 186", plan([](Wagenbauplan& b) { b.ShapeName = "Body:shs"; }),
       "Fehler 181!"},
      {"RideCar before RideTrain", plan([](Wagenbauplan& b) { b.ZusatzNamen = {"Y:rit", "X:ric"}; }),
       "Fehler 182! Die eingelesenen Wagen1 OVLs enthalten bereits RideCar-Strukturen (:RIC) und nicht nur ein vom "
       "Importer erzeugtes Modell."},
      {"RideTrain", plan([](Wagenbauplan& b) { b.ZusatzNamen = {"Y:rit"}; }), "Fehler 183!"},
      {"no visual", plan([](Wagenbauplan& b) { b.MitVisual = false; }), "Fehler 190!"},
      {"a visual in capitals has no tag", plan([](Wagenbauplan& b) { b.VisualName = "Wagen1:SVD"; }), "Fehler 190!"},
      {"two visuals", plan([](Wagenbauplan& b) { b.ZusatzNamen = {"Anderer:svd"}; }),
       "Fehler 191! Die eingelesenen Wagen1 OVLs enthalten mehr als eine SceneryItemVisual-Struktur (:SVD)."},
      {"visual name differs in case", plan([](Wagenbauplan& b) { b.VisualName = "wagen1:svd"; }),
       "Fehler 188! Der Dateiname der eingelesenen Wagen1 OVLs entspricht nicht dem internen Objektnamen (:SVD)."},
      {"no BoneShape", plan([](Wagenbauplan& b) { b.ShapeName = "Body:BSH"; }),
       "Fehler 186! Das vom Importer erzeugte Modell Wagen1 enthält keine BoneShape-Strukturen (:BSH), welche für "
       "die Erzeugung von QBV-Wagen benötigt werden."},
      {"no FlexiTexture, no reference", plan([](Wagenbauplan& b) { b.Texturen.clear(); }), "Fehler 193!"},
      {"a reference in capitals does not count",
       plan([](Wagenbauplan& b) {
         b.Texturen.clear();
         b.UniqueReferenzen = {"TEXTURE", "CUSTOMLOGO"};
       }),
       "Fehler 193!"},
      {"no Symbolliste", plan([](Wagenbauplan& b) { b.MitSymbolen = false; }),
       "Fehler 194! Wagen1 enthält keine Symbolliste."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    const std::string text = Stopp(f.plan);
    EXPECT_EQ(text.substr(0, std::string(f.anfang).size()), f.anfang);
    // Entries longer than 12 characters are the full message and must match whole; shorter ones
    // pin only the number.
    if (std::string(f.anfang).size() > 12) {
      EXPECT_EQ(text, f.anfang);
    }
  }
}

TEST_F(WagenModellLesen, EnglishTexts) {
  form.Optionen().SpracheEnglisch = 1;
  Wagenbauplan b;
  b.Texturen.clear();
  EXPECT_EQ(Stopp(b), "Error 193! The model Wagen1 includes no FlexiTexture-Structures (:FTX) which are needed to "
                      "create a QBV-Car.");
}

TEST_F(WagenModellLesen, MissingFilesAndVersions) {
  std::int32_t referenz = 0;
  // The common file of "Fehlt" cannot be opened, so the takeover stops with 171, the common file's
  // message.
  EXPECT_FALSE(cars::WagenModellUebernehmen(form, ws, 1, "Fehlt", referenz));
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0],
            "Fehler 171! Fehlt.common.ovl Datei konnte nicht geöffnet werden.\r\nBefindet sich möglicherweise das "
            "Modell in einem anderen Ordner als die WagenDaten.txt Datei?");

  // The common file alone: its blocks are already in the help file when the unique file is missed.
  const wagentest::Wagenmodell m = Bauen({});
  // Only the common file is written, so the unique one is missing.
  testhilfe::DateiSchreibenBinaer(tmp.pfad() / "Halb.common.ovl", m.Paar.Common().Bytes());
  form.Optionen().SpracheEnglisch = 1;
  EXPECT_FALSE(cars::WagenModellUebernehmen(form, ws, 1, "Halb", referenz));
  ASSERT_EQ(ui.Nachrichten().size(), 2u);
  EXPECT_EQ(ui.Nachrichten()[1],
            "Error 173! Halb.unique.ovl file not found.\r\nMaybe the model is in another folder than the "
            "WagenDaten.txt file?");
  EXPECT_FALSE(std::filesystem::exists(tmp.pfad() / "Temp" / "_TempOVLHelp.ovl"));  // held in memory

  wagentest::Wagenmodell v = Bauen({});
  // A common file of version 4 is refused with 172.
  v.Paar.CommonVersion = 4;
  EXPECT_EQ(Stopp(v), "Error 172! Wagen1.common.ovl is no OVL-Version-1 file.");
}

TEST_F(WagenModellLesen, UniqueVersion) {
  wagentest::Wagenmodell v = Bauen({});
  v.Paar.UniqueVersion = 5;
  EXPECT_EQ(Stopp(v), "Fehler 174! Wagen1.unique.ovl ist keine OVL-Version-1 Datei.");
}

TEST_F(WagenModellLesen, FiftyBlocksOfOneTypeAreAcceptedFiftyOneAreNot) {
  wagentest::Wagenmodell m = Bauen({});
  m.Paar.CommonDaten.resize(50);  // empty blocks behind the data keep every address
  std::int32_t referenz = 0;
  ui.NachrichtenVerbieten();
  // Fifty common blocks are still accepted.
  EXPECT_TRUE(Uebernehmen(m, "Wagen1", referenz));
}

TEST_F(WagenModellLesen, FiftyOneCommonBlocks) {
  wagentest::Wagenmodell m = Bauen({});
  m.Paar.CommonDaten.resize(51);
  EXPECT_EQ(Stopp(m), "Fehler 176! Eine Blockanzahl in Wagen1.common.ovl ist größer als 51.");
}

TEST_F(WagenModellLesen, FiftyOneUniqueBlocks) {
  wagentest::Wagenmodell m = Bauen({});
  m.Paar.UniqueDaten.resize(48);  // with the name directory, structure directory and Symbolliste: 51
  form.Optionen().SpracheEnglisch = 1;
  EXPECT_EQ(Stopp(m), "Error 177! A block count in Wagen1.unique.ovl is greater than 51.");
}

TEST_F(WagenModellLesen, EmptyStringTable) {
  wagentest::Wagenmodell m = Bauen({});
  // An empty string table gives 185, since there are no declarations.
  m.Paar.Stringtabelle = std::string();
  EXPECT_EQ(Stopp(m), "Fehler 185! Wagen1 enthält keine Deklarationen.");
}

TEST_F(WagenModellLesen, SharedTextureReferences) {
  struct Fall {
    const char* referenz;
    std::int32_t erwartet;
  };
  // The cases expect exactly these spellings to set the flag, Texture(s) with a first letter of
  // either case and the two shown forms of CustomLogo; "TEXTURE" and "Customlogo" do not.
  const Fall faelle[] = {{"Texture", 1},    {"texture", 1},    {"Textures", 1}, {"textures", 1},
                         {"CustomLogo", 1}, {"customlogo", 1}, {"TEXTURE", 0},  {"Customlogo", 0}};
  ui.NachrichtenVerbieten();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.referenz);
    Wagenbauplan b;
    // The matching reference comes second, so it is found behind another entry.
    b.UniqueReferenzen = {"Andere", f.referenz};
    std::int32_t referenz = 0;
    EXPECT_TRUE(Uebernehmen(Bauen(b), "Wagen1", referenz));
    EXPECT_EQ(referenz, f.erwartet);
  }
}

TEST_F(WagenModellLesen, ReferenceHoldsForTheSlotsLaterModels) {
  ui.NachrichtenVerbieten();
  // Part A references the logo pair; a wheel set of the same slot without textures then passes, and its own
  // missing references do not clear the flag.
  Wagenbauplan a;
  a.UniqueReferenzen = {"CustomLogo"};
  // One referenz is shared by all three models, as the models of one slot share it.
  std::int32_t referenz = 0;
  ASSERT_TRUE(Uebernehmen(Bauen(a), "Wagen1", referenz));
  ASSERT_EQ(referenz, 1);
  Wagenbauplan rad;
  rad.Name = "Rad";
  rad.Texturen.clear();
  // The wheel set has no textures yet passes, because the flag is already 1.
  EXPECT_TRUE(Uebernehmen(Bauen(rad), "Rad", referenz));
  EXPECT_EQ(referenz, 1);
  // A textured model without references keeps it as well.
  Wagenbauplan achse;
  achse.Name = "Achse";
  EXPECT_TRUE(Uebernehmen(Bauen(achse), "Achse", referenz));
  // The flag stays 1, so a model without references does not reset it.
  EXPECT_EQ(referenz, 1);
}

TEST_F(WagenModellLesen, TexturelessModelInASlotWithoutReferenceStops) {
  Wagenbauplan rad;
  rad.Name = "Rad";
  rad.Texturen.clear();
  std::int32_t referenz = 0;
  // With the flag at 0, the same textureless wheel set stops with 193.
  EXPECT_FALSE(Uebernehmen(Bauen(rad), "Rad", referenz));
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0].substr(0, 12), "Fehler 193! ");
}

TEST_F(WagenModellLesen, MessageTableHasBothLanguagesForEveryNumber) {
  // Every message number must come with a German text starting "Fehler n!" and an English one
  // starting "Error n!".
  for (const shell::Meldungstext& m : cars::WagenModellMeldungen()) {
    SCOPED_TRACE(m.nummer);
    ASSERT_NE(m.deutsch, nullptr);
    ASSERT_NE(m.englisch, nullptr);
    EXPECT_EQ(std::string(m.deutsch).substr(0, 11), "Fehler " + std::to_string(m.nummer) + "!");
    EXPECT_EQ(std::string(m.englisch).substr(0, 10), "Error " + std::to_string(m.nummer) + "!");
  }
}

}  // namespace
