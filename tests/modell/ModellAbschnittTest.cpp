// The track builder's whole phase-one work for one section with the real structure takeovers: a model built
// byte by byte from the documented records goes in, the "_data" pair comes out and is read back through the
// reading core; the records found at the pair's addresses are checked field by field.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlLeser.h"
#include "shell/Main.h"
#include "support/Modellpaar.h"
#include "support/OvlTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"
#include "modell/ModellUebernahme.h"

namespace {

class Abschnitt : public ::testing::Test {
 protected:
  testhilfe::TempVerzeichnis tmp;
  testhilfe::ScriptedUi ui;
  shell::TForm1 form{ui};
  ovl::OvlArbeitsbereich ws;
  std::string ausgabe = tmp.text() + "/TrackQBV_Test";
  std::int32_t referenz = 0;
  ovl::OvlGelesenesPaar paar;
  std::string hilfe;  // the read-back pair's address space
  const std::vector<std::string> texturReferenzen = {"Texture", "Textures"};

  void SetUp() override {
    form.Optionen().TempOrdner = tmp.text() + "/Temp";
    form.Optionen().SchienenDatenOrdner = tmp.text() + "/";
    std::filesystem::create_directories(ausgabe);
  }
  void Zuruecklesen(const std::string& name) {
    const std::string h = tmp.text() + "/zurueck.ovl";
    const ovl::OvlLeseStatus status =
        ovl::OvlPaarEinlesen(ausgabe + "/" + name + "_data.common.ovl", ausgabe + "/" + name + "_data.unique.ovl", h,
                             250, paar, texturReferenzen);
    ASSERT_TRUE(status.Ok());
    hilfe = paar.Hilfsdaten;
  }
  std::uint32_t Wort(std::uint32_t adresse) {
    EXPECT_LE(adresse + 4, hilfe.size());
    if (adresse + 4 > hilfe.size()) return 0;
    std::uint32_t w = 0;
    for (int i = 3; i >= 0; --i) w = (w << 8) | static_cast<unsigned char>(hilfe[adresse + static_cast<unsigned>(i)]);
    return w;
  }
  float Float(std::uint32_t adresse) {
    const std::uint32_t w = Wort(adresse);
    float f = 0;
    std::memcpy(&f, &w, 4);
    return f;
  }
};

TEST_F(Abschnitt, ModelBecomesItsDataPair) {
  const testhilfe::VollesSchienenmodell m = testhilfe::VollstaendigesSchienenmodell("Curve45");
  m.Paar.Schreiben(tmp.pfad(), "Curve45");
  ui.NachrichtenVerbieten();
  ASSERT_EQ(modell::SchienenAbschnittUebernehmen(form, ws, ausgabe, "Curve45", referenz), 1);
  EXPECT_EQ(referenz, 1);
  Zuruecklesen("Curve45");

  EXPECT_EQ(paar.CommonKopf.Blockanzahl, (std::array<std::uint32_t, 9>{1, 0, 2, 0, 4, 0, 0, 0, 0}));
  EXPECT_EQ(paar.UniqueKopf.Blockanzahl, (std::array<std::uint32_t, 9>{0, 0, 6, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(paar.UniqueKopf.Listen.Referenzanzahl, 2u);
  EXPECT_EQ(paar.UniqueKopf.Listen.ReferenzGefunden, (std::vector<bool>{true, true}));
  EXPECT_EQ(paar.CommonKopf.Listen.Loaderanzahl, 5u);
  // Both unique structures, sorted ("CURVE45:SVD" before "CURVE45SHAPE:SHS").
  ASSERT_EQ(paar.Namensliste.size(), 2u);
  EXPECT_EQ(paar.Namensliste[0].Name, "Curve45:svd");
  EXPECT_EQ(paar.Namensliste[1].Name, "Curve45Shape:shs");
  const std::uint32_t visual = paar.Namensliste[0].Datenzeiger;
  const std::uint32_t shape = paar.Namensliste[1].Datenzeiger;
  EXPECT_EQ(visual, paar.Unique.Block(2, 4).Start);
  EXPECT_EQ(shape, paar.Unique.Block(2, 5).Start);

  // Visual: header copied, entry list at +52, the entry at +56 with its name and distance.
  EXPECT_EQ(Wort(visual + 0), 0x101u);
  EXPECT_EQ(Wort(visual + 20), 1u);
  EXPECT_EQ(Wort(visual + 24), visual + 52);
  EXPECT_EQ(Wort(visual + 48), 0x206u);
  EXPECT_EQ(Wort(visual + 52), visual + 56);
  EXPECT_EQ(Wort(visual + 56), 0u);
  EXPECT_EQ(paar.Stringtabelle.Text(Wort(visual + 60)), "Curve45Shape");
  EXPECT_EQ(Float(visual + 56 + 56), 500.0f);

  // StaticShape: the box from the vertices, pointers into the record and to the common vertex block.
  EXPECT_EQ(Float(shape + 0), 0.0f);
  EXPECT_EQ(Float(shape + 12), 10.0f);
  EXPECT_EQ(Float(shape + 16), 5.0f);
  EXPECT_EQ(Float(shape + 20), 2.0f);
  EXPECT_EQ(Wort(shape + 32), 1u);
  EXPECT_EQ(Wort(shape + 40), shape + 56);
  EXPECT_EQ(Wort(shape + 56), shape + 60);
  EXPECT_EQ(Wort(shape + 60 + 16), 20u);  // the fifth word 12 becomes 20
  const std::uint32_t vertices = Wort(shape + 60 + 32);
  EXPECT_EQ(vertices, paar.Common.Block(4, 1).Start);
  EXPECT_EQ(hilfe.substr(vertices, 108), m.Vertices);
  EXPECT_EQ(Wort(shape + 60 + 36), vertices + 108);
  EXPECT_EQ(hilfe.substr(vertices + 108, 12), m.Indizes);

  // The Symbols: the visual's shape field, then the mesh's two references, named as the model names them.
  const ovl::OvlBlockEintrag symbole = paar.Unique.Block(2, 3);
  ASSERT_EQ(symbole.Groesse, 36u);
  const std::uint32_t felder[3] = {visual + 56 + 8, shape + 60 + 4, shape + 60 + 8};
  const char* namen[3] = {"Curve45Shape:shs", "Rail:ftx", "Rail2:txs"};
  for (std::uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Wort(symbole.Start + 12 * i), felder[i]) << i;
    EXPECT_EQ(paar.Stringtabelle.Text(Wort(symbole.Start + 12 * i + 4)), namen[i]) << i;
  }

  // Nothing of the section is left in the temp folder.
  EXPECT_FALSE(std::filesystem::exists(tmp.pfad() / "Temp" / "_TempOVLHelp.ovl"));
  EXPECT_FALSE(std::filesystem::exists(tmp.pfad() / "Temp" / "_TempOVLFile9.ovl"));
}

TEST_F(Abschnitt, PointerOutsideTheModelStopsWithAMessage) {
  testhilfe::VollesSchienenmodell m = testhilfe::VollstaendigesSchienenmodell("Curve45");
  // The mesh's vertex pointer leads far beyond the help file.
  std::string& d = m.Paar.UniqueDaten[0];
  d.replace(m.Shape - m.Visual + 60 + 32, 4, testhilfe::Le32(0x7FFFFFF0u));
  m.Paar.Schreiben(tmp.pfad(), "Curve45");
  EXPECT_EQ(modell::SchienenAbschnittUebernehmen(form, ws, ausgabe, "Curve45", referenz), 0);
  EXPECT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(ausgabe + "/Curve45_data.common.ovl"));
  for (int k = 1; k <= 9; ++k) EXPECT_FALSE(ws.OvlSlotDatei[static_cast<std::size_t>(k)].IstOffen()) << k;
}

TEST_F(Abschnitt, FieldWithoutSymbolStopsWithAMessage) {
  testhilfe::VollesSchienenmodell m = testhilfe::VollstaendigesSchienenmodell("Curve45");
  m.Paar.Symbole.back().Feld = 1;  // the mesh's second field has no entry any more
  m.Paar.Schreiben(tmp.pfad(), "Curve45");
  EXPECT_EQ(modell::SchienenAbschnittUebernehmen(form, ws, ausgabe, "Curve45", referenz), 0);
  EXPECT_EQ(ui.Nachrichten().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(ausgabe + "/Curve45_data.unique.ovl"));
}

// Two layouts that "Importer" writes and the takeover cannot write consistently: the section stops with the
// layout's message naming the model, and no data pair is written.
TEST_F(Abschnitt, ExpansionVisualAndSupportMeshesStopTheSection) {
  using testhilfe::Visualerweiterung;
  const struct {
    testhilfe::VollesSchienenmodell modell;
    std::int32_t englisch;
    std::string meldung;
  } faelle[] = {
      {testhilfe::ErweiterungsSchienenmodell("Curve45", Visualerweiterung::Soaked), 0,
       "Fehler 366! Das Schienen-Modell Curve45 enthält ein Visual für ein Erweiterungspaket (Soaked! oder Wild!), "
       "das nicht übernommen werden kann."},
      {testhilfe::ErweiterungsSchienenmodell("Curve45", Visualerweiterung::Wild), 1,
       "Error 366! The track model Curve45 holds a visual for an expansion pack (Soaked! or Wild!), which cannot be "
       "taken over."},
      {testhilfe::SupportSchienenmodell("Curve45"), 0,
       "Fehler 367! Das Schienen-Modell Curve45 enthält eine Shape mit Support-Meshes ('Curve45Shape:shs'), die nicht "
       "übernommen werden kann."},
      {testhilfe::SupportSchienenmodell("Curve45"), 1,
       "Error 367! The track model Curve45 holds a shape with support meshes ('Curve45Shape:shs'), which cannot be "
       "taken over."},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.meldung);
    const std::size_t vorher = ui.Nachrichten().size();
    form.Optionen().SpracheEnglisch = f.englisch;
    f.modell.Paar.Schreiben(tmp.pfad(), "Curve45");
    EXPECT_EQ(modell::SchienenAbschnittUebernehmen(form, ws, ausgabe, "Curve45", referenz), 0);
    ASSERT_EQ(ui.Nachrichten().size(), vorher + 1);
    EXPECT_EQ(ui.Nachrichten().back(), f.meldung);
    EXPECT_FALSE(std::filesystem::exists(ausgabe + "/Curve45_data.common.ovl"));
    EXPECT_FALSE(std::filesystem::exists(ausgabe + "/Curve45_data.unique.ovl"));
  }
}

}  // namespace
