// One section's model pair into its "_data" pair: the frame around the structure takeovers (reset, reading,
// steps, fix-up, sort, assembly, clean-up) and the exact bytes of the data pair, built by hand from the
// documented layout. The structure takeovers are replaced here by small steps whose workspace content is known,
// so every byte of the expected pair can be written down.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ovl/OvlArbeitsbereich.h"
#include "shell/Main.h"
#include "support/Modellpaar.h"
#include "support/OvlTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "modell/ModellUebernahme.h"

namespace {

using testhilfe::Le32;
using testhilfe::OvlTestdatei;

// Two unique structures (a visual "Sec:svd" in block 1 of slot 9, a shape "Abc:shs" in block 2), block 3 of slot
// 9 empty; slot 5 blocks 1 to 3 empty and a common structure "Anim:ban" in block 4; one pixel block "PIXL".
bool BekannteStrukturen(modell::ModellKontext& k) {
  ovl::OvlArbeitsbereich& ws = k.ws;
  std::int32_t d = 0;
  bool ok = ovl::StrukturAnlegen(ws, ovl::OvlDatei::Unique, 4, std::string("Sec:svd"), 0, true, d) &&
            ovl::SlotU32Schreiben(ws, ovl::StrukturdatenUnique, 0xAABBCCDDu) &&
            ovl::StrukturAnlegen(ws, ovl::OvlDatei::Unique, 3, std::string("Abc:shs"), 0, true, d) &&
            ovl::SlotU32Schreiben(ws, ovl::StrukturdatenUnique, 1) && ovl::BlockOeffnen(ws, ovl::StrukturdatenUnique);
  for (int b = 0; b < 3 && ok; ++b) ok = ovl::BlockOeffnen(ws, ovl::StrukturdatenCommon);
  return ok && ovl::StrukturAnlegen(ws, ovl::OvlDatei::Common, 0, std::string("Anim:ban"), 0, true, d) &&
         ovl::SlotU32Schreiben(ws, ovl::StrukturdatenCommon, 7) && ovl::BlockOeffnen(ws, ovl::Texturpixel) &&
         ovl::SlotSchreiben(ws, ovl::Texturpixel, std::string("PIXL"));
}

// Only the blocks, no structures: a model of StaticShapes only would leave three of them empty likewise.
bool NurBloecke(modell::ModellKontext& k) {
  bool ok = true;
  for (int b = 0; b < 3 && ok; ++b) ok = ovl::BlockOeffnen(k.ws, ovl::StrukturdatenUnique);
  for (int b = 0; b < 4 && ok; ++b) ok = ovl::BlockOeffnen(k.ws, ovl::StrukturdatenCommon);
  return ok;
}

bool Scheitert(modell::ModellKontext&) { return false; }

bool TexturflagMerken(modell::ModellKontext& k) { return k.SharedTextureReferenz == 1 && NurBloecke(k); }

std::vector<testhilfe::OvlTestloader> Loader() {
  return {{"RCT3", "BoneAnim", 1, "ban"},
          {"RCT3", "BoneShape", 1, "bsh"},
          {"FGDK", "FlexiTexture", 1, "ftx"},
          {"RCT3", "StaticShape", 1, "shs"},
          {"RCT3", "SceneryItemVisual", 1, "svd"}};
}

class Datenpaar : public ::testing::Test {
 protected:
  testhilfe::TempVerzeichnis tmp;
  testhilfe::ScriptedUi ui;
  shell::TForm1 form{ui};
  ovl::OvlArbeitsbereich ws;
  std::string ordner = tmp.text() + "/";
  std::string ausgabe = tmp.text() + "/TrackQBV_Test";
  std::filesystem::path temp = tmp.pfad() / "Temp";
  std::int32_t referenz = 0;
  modell::Baubudget bau;

  void SetUp() override {
    form.Optionen().TempOrdner = temp.string();
    std::filesystem::create_directories(ausgabe);
  }

  int Uebernehmen(const std::string& name, std::span<const modell::ModellSchritt> schritte) {
    return modell::ModellAbschnittUebernehmen(form, ws, bau, modell::SchienenModellGrenzen(), schritte, ordner,
                                             ausgabe, name, referenz);
  }
  std::string Ausgabe(const std::string& datei) {
    return testhilfe::DateiLesenBinaer(std::filesystem::path(ausgabe) / datei);
  }
  bool TempDateienDa() {
    if (std::filesystem::exists(temp / "_TempOVLHelp.ovl")) return true;
    for (int k = 1; k <= 9; ++k)
      if (std::filesystem::exists(temp / ("_TempOVLFile" + std::to_string(k) + ".ovl"))) return true;
    return false;
  }
};

TEST(DatenpaarLoader, TableIs142Bytes) {
  std::string erwartet;
  for (const auto& l : Loader())
    erwartet += testhilfe::String16(l.Art) + testhilfe::String16(l.Typ) + Le32(l.Wert) + testhilfe::String16(l.Tag);
  EXPECT_EQ(erwartet.size(), 142u);
  EXPECT_EQ(ovl::LoaderTabelleBytes(modell::DatenpaarLoaderTabelle()), erwartet);
}

TEST_F(Datenpaar, KnownStructuresGiveTheDocumentedPair) {
  testhilfe::GueltigesSchienenmodell("Sec").Schreiben(tmp.pfad(), "Sec");
  ui.NachrichtenVerbieten();
  static constexpr modell::ModellSchritt schritte[] = {&BekannteStrukturen};
  ASSERT_EQ(Uebernehmen("Sec", schritte), 1);

  // Slot bases: strings 25 bytes at 0, pixels 4 at 25, common names 12 at 29, common directory 20 at 41,
  // common data 4 at 61; unique names 24 at 65, unique directory 40 at 89, no Symbols at 129, unique data at 129.
  OvlTestdatei common;
  common.Loader = Loader();
  common.Bloecke[0] = {std::string("Sec:svd\0Abc:shs\0Anim:ban\0", 25), "PIXL"};
  common.Bloecke[2] = {Le32(16) + Le32(61) + Le32(1), Le32(0) + Le32(61) + Le32(0) + Le32(29) + Le32(0)};
  common.Bloecke[4] = {"", "", "", Le32(7)};
  common.Relocations = {29, 33, 45, 53};
  EXPECT_EQ(testhilfe::AlsHex(Ausgabe("Sec_data.common.ovl")), testhilfe::AlsHex(common.Bytes()));

  // The unique names sorted ("ABC:SHS" before "SEC:SVD"): names and data pointers swap, flags stay, and each
  // directory entry points at its structure's new name entry.
  OvlTestdatei unique;
  unique.Loader = Loader();
  unique.Bloecke[2] = {Le32(8) + Le32(133) + Le32(1) + Le32(0) + Le32(129) + Le32(1),
                       Le32(4) + Le32(129) + Le32(0) + Le32(77) + Le32(0) + Le32(3) + Le32(133) + Le32(0) + Le32(65) +
                           Le32(0),
                       "",
                       Le32(0xAABBCCDDu),
                       Le32(1),
                       ""};
  unique.Relocations = {65, 69, 77, 81, 93, 101, 113, 121};  // all after the common range of 65 bytes
  EXPECT_EQ(testhilfe::AlsHex(Ausgabe("Sec_data.unique.ovl")), testhilfe::AlsHex(unique.Bytes()));

  // The help file and the slot files are gone; the temp folder stays.
  EXPECT_FALSE(TempDateienDa());
  EXPECT_TRUE(std::filesystem::is_directory(temp));
}

TEST_F(Datenpaar, SharedTexturesGiveTwoReferences) {
  testhilfe::Modellpaar p = testhilfe::GueltigesSchienenmodell("Kurve");
  p.UniqueReferenzen = {"textures"};
  p.Schreiben(tmp.pfad(), "Kurve");
  ui.NachrichtenVerbieten();
  static constexpr modell::ModellSchritt schritte[] = {&TexturflagMerken};  // the steps see the flag set
  ASSERT_EQ(Uebernehmen("Kurve", schritte), 1);
  EXPECT_EQ(referenz, 1);

  OvlTestdatei common;
  common.Loader = Loader();
  common.Bloecke[0] = {""};
  common.Bloecke[2] = {"", ""};
  common.Bloecke[4] = {"", "", "", ""};
  EXPECT_EQ(testhilfe::AlsHex(Ausgabe("Kurve_data.common.ovl")), testhilfe::AlsHex(common.Bytes()));

  OvlTestdatei unique;
  unique.Referenzen = {"Texture", "Textures"};
  unique.Loader = Loader();
  unique.Bloecke[2] = {"", "", "", "", "", ""};
  const std::string bytes = Ausgabe("Kurve_data.unique.ovl");
  EXPECT_EQ(testhilfe::AlsHex(bytes), testhilfe::AlsHex(unique.Bytes()));
  EXPECT_EQ(bytes.substr(43, 6), testhilfe::String16("RCT3"));  // the loader table begins at 43
}

TEST_F(Datenpaar, RefusedModelStopsBeforeAnyWrite) {
  testhilfe::Modellpaar p = testhilfe::GueltigesSchienenmodell("Kurve");
  p.UniqueNamen.push_back({"X:tks", 0});
  p.Schreiben(tmp.pfad(), "Kurve");
  testhilfe::DateiSchreibenBinaer(std::filesystem::path(ausgabe) / "Kurve_data.common.ovl", "alt");
  static constexpr modell::ModellSchritt schritte[] = {&NurBloecke};
  EXPECT_EQ(Uebernehmen("Kurve", schritte), 0);
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0].substr(0, 12), "Fehler 353! ");
  EXPECT_EQ(Ausgabe("Kurve_data.common.ovl"), "alt");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(ausgabe) / "Kurve_data.unique.ovl"));
  // The slots (in memory) are empty, and none is left open.
  for (int k = 1; k <= 9; ++k) {
    EXPECT_FALSE(ws.OvlSlotDatei[static_cast<std::size_t>(k)].IstOffen()) << k;
    EXPECT_TRUE(ws.OvlSlotDatei[static_cast<std::size_t>(k)].Inhalt().empty()) << k;
  }
}

TEST_F(Datenpaar, FailedStepLeavesTheOldPair) {
  testhilfe::GueltigesSchienenmodell("Kurve").Schreiben(tmp.pfad(), "Kurve");
  testhilfe::DateiSchreibenBinaer(std::filesystem::path(ausgabe) / "Kurve_data.common.ovl", "alt");
  static constexpr modell::ModellSchritt schritte[] = {&NurBloecke, &Scheitert, &BekannteStrukturen};
  EXPECT_EQ(Uebernehmen("Kurve", schritte), 0);
  EXPECT_EQ(Ausgabe("Kurve_data.common.ovl"), "alt");
  EXPECT_FALSE(std::filesystem::exists(temp / "_TempOVLHelp.ovl"));  // held in memory
  for (int k = 1; k <= 9; ++k) EXPECT_FALSE(ws.OvlSlotDatei[static_cast<std::size_t>(k)].IstOffen()) << k;
}

TEST_F(Datenpaar, OutputThatCannotBeWrittenIsReported) {
  testhilfe::GueltigesSchienenmodell("Kurve").Schreiben(tmp.pfad(), "Kurve");
  ausgabe = tmp.text() + "/fehlt";
  static constexpr modell::ModellSchritt schritte[] = {&NurBloecke};
  EXPECT_EQ(Uebernehmen("Kurve", schritte), 0);
  ASSERT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_EQ(ui.Nachrichten()[0].substr(0, 12), "Fehler 938! ");
}

TEST_F(Datenpaar, NamesThatLeaveTheFoldersAreRefused) {
  static constexpr modell::ModellSchritt schritte[] = {&NurBloecke};
  for (const std::string name : {"../Kurve", "a\\b", "C:x", ""}) {
    testhilfe::ScriptedUi eigene;
    shell::TForm1 f{eigene};
    f.Optionen().TempOrdner = temp.string();
    EXPECT_EQ(modell::ModellAbschnittUebernehmen(f, ws, bau, modell::SchienenModellGrenzen(), schritte, ordner,
                                                ausgabe, name, referenz),
              0)
        << name;
    ASSERT_EQ(eigene.Nachrichten().size(), 1u) << name;
    EXPECT_EQ(eigene.Nachrichten()[0].substr(0, 12), "Fehler 936! ") << name;
  }
}

}  // namespace
