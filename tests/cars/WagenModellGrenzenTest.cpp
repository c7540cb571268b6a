// The car's limits on a model's structures (faces per BoneShape, keyframes per second, texture sizes), the
// fields the car form rewrites, and the refusal of models whose pointers or Symbols do not hold together.
#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "WagenModellTesthilfe.h"
#include "modell/Uebernahme.h"

namespace {

using wagentest::Bauen;
using wagentest::Wagenbauplan;

// Several models run one after another on one workspace; a stopped model leaves what it wrote, and the next
// model is written at the slots' current ends.
class WagenModellGrenzen : public wagentest::Wagenumgebung {
 protected:
  std::int32_t shape9 = 0;   // where the model's BoneShape record goes in slot 9
  std::int32_t daten5 = 0;   // where its bone data go in slot 5
  wagentest::Wagenmodell m;

  // "" when the model is taken over, else its one message.
  std::string Ergebnis(const Wagenbauplan& b, std::int32_t referenz = 0) {
    // Both positions are taken from the slots' current ends before the takeover, so they point at
    // this model's data even after earlier models, stopped or not, have written into the slots;
    // the shape record is expected 136 bytes past slot 9's end, with the visual's record taking
    // those bytes first.
    shape9 = ovl::SlotPosition(ws, 9) + 136;
    daten5 = ovl::SlotPosition(ws, 5);
    // Only messages added from here count, since earlier calls in the same test leave theirs in
    // the list.
    const std::size_t vorher = ui.Nachrichten().size();
    // Kept in the fixture so a test can compare written bytes with the built model, as with
    // m.Dreiecke.
    m = Bauen(b);
    const bool ok = Uebernehmen(m, b.Name, referenz);
    const auto n = ui.Nachrichten();
    // A taken-over model adds no message and a refused one adds exactly one; a silent refusal or a
    // second message fails here.
    EXPECT_EQ(n.size(), vorher + (ok ? 0 : 1));
    // When the list did not grow, back() would be an older model's message, so an empty string is
    // returned and the check above has already reported the mismatch.
    return ok || n.size() <= vorher ? std::string() : n.back();
  }
  // Reads the 32-bit word at byte p of slot 9; callers give p relative to shape9 or to a visual's
  // start.
  std::uint32_t Wort9(std::int32_t p) { return wagentest::Wort(Slot(9), static_cast<std::size_t>(p)); }
};

// The expected limits are 2500 up to a summed extent of 10, then 25 more faces per unit up to
// 3000, where both 35 and 60 end: 12 gives 2550, 24 gives 2850, and 10.5 gives 2512.5, kept as
// 2512.
TEST(WagenFlaechenlimit, FromTheBoundingBox) {
  const modell::Flaechengrenze& g = cars::WagenModellGrenzen().Flaechen;
  struct Fall {
    float x, y, z;
    std::int64_t limit;
  };
  // The start box runs from 9999.9 down to -9999.9, so each extent is -19999.8 and the sum lies
  // below 10, giving the floor of 2500.
  const Fall faelle[] = {
      {-19999.8f, -19999.8f, -19999.8f, 2500},  // no vertices: the start box
      {4, 4, 4, 2550},     {30, 2, 2, 2850},  {20, 20, 20, 3000}, {15, 10, 10, 3000},
      {3, 3, 3, 2500},     {10.5f, 0, 0, 2512},
  };
  for (const Fall& f : faelle) {
    // Names the box in a failure's output, since all cases share one loop.
    SCOPED_TRACE(std::to_string(f.x) + " " + std::to_string(f.y) + " " + std::to_string(f.z));
    EXPECT_EQ(modell::Flaechenlimit(g, f.x, f.y, f.z), f.limit);
  }
}

TEST_F(WagenModellGrenzen, FaceLimitPerShape) {
  Wagenbauplan b;
  b.Positionen = {{0, 0, 0}, {1, 1, 1}, {0, 1, 0}};  // s = 3 -> 10: limit 2500
  // 7500 indices make 2500 triangles, exactly the limit, which is still accepted.
  b.Indizes = 7500;
  EXPECT_EQ(Ergebnis(b), "");
  b.Indizes = 7502;  // the remainder is dropped: 2500 faces
  EXPECT_EQ(Ergebnis(b), "");
  // 7503 indices make 2501 whole triangles, one past the limit, and the message carries both
  // numbers.
  b.Indizes = 7503;
  EXPECT_EQ(Ergebnis(b),
            "Fehler 954! Modell 'Wagen1Body' besteht aus zu vielen dreieckigen Faces.\r\n(hohe Polygon Anzahl 2501 "
            "übertrifft Grenze 2500)");
  // The header is written up to the index count.
  EXPECT_EQ(Wort9(shape9 + 28), 7503u);
  // The slot ends 4 bytes after that word, at offset 32, so nothing past the index count was
  // written before the refusal.
  EXPECT_EQ(static_cast<std::int32_t>(Slot(9).size()), shape9 + 32);
}

TEST_F(WagenModellGrenzen, FaceLimitGrowsWithTheShape) {
  form.Optionen().SpracheEnglisch = 1;
  Wagenbauplan b;
  b.Positionen = {{-15, 0, 0}, {15, 2, 2}, {0, 0, 0}};  // 30 x 2 x 2: 20 + 2 + 2 = 24 -> 2850
  // 8550 indices are 2850 triangles, exactly this box's limit; 8553 make 2851 and are refused.
  b.Indizes = 3 * 2850;
  EXPECT_EQ(Ergebnis(b), "");
  b.Indizes = 3 * 2851;
  EXPECT_EQ(Ergebnis(b),
            "Error 954! Model 'Wagen1Body' consists of too many triangular faces.\r\n(high polygon count 2851 exceeds "
            "limit 2850)");
}

TEST_F(WagenModellGrenzen, ShapeWithoutVerticesKeepsTheStartBox) {
  Wagenbauplan b;
  b.Positionen.clear();
  b.Indizes = 0;
  ASSERT_EQ(Ergebnis(b), "");
  // The record's first three words hold the box's minimum corner and the next three its maximum;
  // with no vertex to widen it, the box keeps its start values, and bit_cast compares the exact
  // bit patterns.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Wort9(shape9 + 4 * i), std::bit_cast<std::uint32_t>(9999.9f));
    EXPECT_EQ(Wort9(shape9 + 12 + 4 * i), std::bit_cast<std::uint32_t>(-9999.9f));
  }
}

TEST_F(WagenModellGrenzen, ShapeWithoutMeshesOrBones) {
  Wagenbauplan b;
  // With no meshes the takeover stops at 195 before any of the shape's record is written, as the
  // slot sizes below show.
  b.Meshes = 0;
  EXPECT_EQ(Ergebnis(b), "Fehler 195! In einer BoneShape-Struktur (:bsh) fehlen die Texturen.");
  // Stopped after the shape's two directory entries, before its record.
  EXPECT_EQ(static_cast<std::int32_t>(Slot(9).size()), shape9);
  EXPECT_EQ(Slot(6).size(), 24u);
}

TEST_F(WagenModellGrenzen, ShapeWithoutBones) {
  form.Optionen().SpracheEnglisch = 1;
  Wagenbauplan b;
  b.Bones = 0;
  EXPECT_EQ(Ergebnis(b), "Error 196! A BoneShape-Structure (:bsh) is missing EffectBones.");
  // Unlike the 195 stop, this one comes after 48 bytes of the shape record are already in slot 9.
  EXPECT_EQ(static_cast<std::int32_t>(Slot(9).size()), shape9 + 48);
}

TEST_F(WagenModellGrenzen, ExpansionVisualAndSupportMeshesAreRefused) {
  Wagenbauplan b;
  // Both flag values set here, 0x01000000 and 0x02000000, are refused with 199, which names the
  // two expansions.
  b.Erweiterung = 0x01000000;
  // Read before the takeover, so it marks where the visual's record would begin.
  const std::int32_t visual9 = ovl::SlotPosition(ws, 9);
  EXPECT_EQ(Ergebnis(b), "Fehler 199! Das Modell Wagen1 enthält ein Visual für ein Erweiterungspaket (Soaked! oder "
                         "Wild!), das nicht übernommen werden kann.");
  // Stopped after the visual's directory entries, before its record.
  EXPECT_EQ(ovl::SlotPosition(ws, 9), visual9);
  // The language option is read for each takeover, so switching it between calls switches the next
  // message.
  form.Optionen().SpracheEnglisch = 1;
  b.Erweiterung = 0x02000000;
  EXPECT_EQ(Ergebnis(b), "Error 199! The model Wagen1 holds a visual for an expansion pack (Soaked! or Wild!), which "
                         "cannot be taken over.");
  b.Erweiterung = 0;
  // Without the expansion flag but with a support mesh, the refusal is 200, and it names the
  // shape's structure.
  b.SupportMesh = true;
  EXPECT_EQ(Ergebnis(b), "Error 200! The model Wagen1 holds a shape with support meshes ('Wagen1Body:bsh'), which "
                         "cannot be taken over.");
  form.Optionen().SpracheEnglisch = 0;
  EXPECT_EQ(Ergebnis(b), "Fehler 200! Das Modell Wagen1 enthält eine Shape mit Support-Meshes ('Wagen1Body:bsh'), die "
                         "nicht übernommen werden kann.");
  // Stopped after the shape's directory entries, before its record.
  EXPECT_EQ(static_cast<std::int32_t>(Slot(9).size()), shape9);
}

TEST_F(WagenModellGrenzen, FifthMeshWordAndDistance) {
  struct Fall {
    std::uint32_t wort, wortGeschrieben;
    float distanz, distanzGeschrieben;
  };
  // The cases expect 12 to be written as 36 while 0, 20 and 36 stay, and distances of 1001 and
  // 5000 to be written as 1000 while 1000.5 and 0 stay.
  const Fall faelle[] = {{12, 36, 1000.5f, 1000.5f}, {0, 0, 1001.0f, 1000.0f}, {36, 36, 5000.0f, 1000.0f},
                         {20, 20, 0.0f, 0.0f}};
  // All four models are taken over first and read afterwards, so each check also shows that the
  // later models left the earlier ones' words alone.
  std::int32_t visual[4];
  for (int i = 0; i < 4; ++i) {
    Wagenbauplan b;
    b.FuenftesWort = faelle[i].wort;
    b.Distanz = faelle[i].distanz;
    ASSERT_EQ(Ergebnis(b), "");
    // shape9 belongs to the model just taken over, and its visual starts 136 bytes before the
    // shape.
    visual[i] = shape9 - 136;
  }
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // 16 bytes past offset 64 of the shape record is the fifth 32-bit word counted from there.
    EXPECT_EQ(Wort9(visual[i] + 136 + 64 + 16), faelle[i].wortGeschrieben);
    // The distance sits 112 bytes into the visual record.
    EXPECT_EQ(Wort9(visual[i] + 56 + 56), std::bit_cast<std::uint32_t>(faelle[i].distanzGeschrieben));
  }
}

TEST_F(WagenModellGrenzen, TriangleSetsWithAFlag) {
  Wagenbauplan b;
  b.Flag = 2;
  // With flag 2, the flag lands 76 bytes into the shape record, and the model's 18 triangle bytes
  // are copied unchanged into slot 5, 268 bytes (8 + 128 + 132) past where its bone data begin.
  ASSERT_EQ(Ergebnis(b), "");
  ASSERT_EQ(m.Dreiecke.size(), 18u);
  EXPECT_EQ(Wort9(shape9 + 64 + 12), 2u);
  EXPECT_EQ(Slot(5).substr(static_cast<std::size_t>(daten5 + 8 + 128 + 132), 18), m.Dreiecke);
}

TEST_F(WagenModellGrenzen, KeyframesPerSecond) {
  struct Fall {
    std::uint32_t t, r;
    float dauer;
    bool stopp;
  };
  // Only the case's entry counts toward the rate: 3 + 2 keys in 0.5 s are 10 per second and pass,
  // while 3 + 3 or 0 + 6 are 12 and stop; 4 keys in 0.1 s (40 per second) pass because they are
  // fewer than five, and 200 keys pass when the duration is 0 or negative.
  const Fall faelle[] = {
      {4, 0, 0.1f, false},  // fewer than five keys are never tested
      {3, 2, 0.5f, false},  // exactly 10 per second
      {3, 3, 0.5f, true},   // 12 per second
      {0, 6, 0.5f, true},
      {100, 100, 0.0f, false},
      {100, 100, -1.0f, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.t) + "+" + std::to_string(f.r) + " in " + std::to_string(f.dauer));
    Wagenbauplan b;
    // The first entry's single key stays under any check, so only the case's entry decides.
    b.Anims = {{"Fahrt:ban", f.dauer, {{1, 0}, {f.t, f.r}}}};
    EXPECT_EQ(Ergebnis(b), f.stopp ? "Fehler 953! Eine Animation enthält mehr als 10 Translation-/Rotation-Keyframes "
                                     "pro Sekunde. Bitte den 'Decimate Keyframes' Button im Importer verwenden."
                                   : "");
  }
}

TEST_F(WagenModellGrenzen, OnlyTheExactTemplateNameIsLeftOut) {
  Wagenbauplan b;
  b.Anims = {{"animationtemplate:ban", 1.0f, {{1, 1}}}, {"AnimationTemplate:ban", 1.0f, {{1, 1}}}};
  ASSERT_EQ(Ergebnis(b), "");
  // Block 2 of slot 5 holds just one BoneAnim's 64 bytes, so only one of the two animations was
  // written.
  EXPECT_EQ(ws.SlotBlockLaenge[5][2], 12 + 20 + 32);  // one BoneAnim with one bone and two keys
  Pruefen(3, 0, {wagentest::Dekl("animationtemplate:ban")});
  // The name is compared case by case: only "AnimationTemplate:ban" is dropped, while the
  // lowercase one keeps its declaration.
  EXPECT_EQ(Deklarationsoffset("AnimationTemplate:ban"), -1);
}

TEST_F(WagenModellGrenzen, TextureSizes) {
  using T = wagentest::Textur;
  struct Fall {
    const char* was;
    std::vector<T> texturen;
    int meldung;
  };
  // A 512-wide texture with one plain frame of 512, the largest width accepted.
  const T gross{512, {{512, false}}};
  // The cases expect two 512 textures to fill the budget exactly and a 512 alpha plane to count
  // like one more; anything beyond that, even of width 1, gives 952, while a frame's own width of
  // 600 passes when its texture is 8 wide.
  const Fall faelle[] = {
      {"512 wide", {gross}, 0},
      {"513 wide", {T{513, {{16, false}}}}, 951},
      {"two of 512 use the budget exactly", {gross, gross}, 0},
      {"a third of any width", {gross, gross, T{1, {{1, false}}}}, 952},
      {"512 with a 512 alpha plane", {T{512, {{512, true}}}}, 0},
      {"then one more alpha plane of 1", {T{512, {{512, true}, {1, true}}}}, 952},
      {"frames' own widths are not limited", {T{8, {{600, false}}}}, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Wagenbauplan b;
    b.Texturen = f.texturen;
    const std::string text = Ergebnis(b);
    // "Fehler 951!" is 11 characters, and on success the empty text gives an empty prefix.
    EXPECT_EQ(text.substr(0, 11), f.meldung == 0 ? "" : "Fehler " + std::to_string(f.meldung) + "!");
  }
}

TEST_F(WagenModellGrenzen, TextureMessages) {
  form.Optionen().SpracheEnglisch = 1;
  Wagenbauplan b;
  b.Texturen = {{513, {{16, false}}}};
  EXPECT_EQ(Ergebnis(b), "Error 951! Texture is larger than 512 pixel.");
  // The second texture has no frames, yet it still tips the budget after a 512 frame with its
  // alpha plane.
  b.Texturen = {{512, {{512, true}}}, {8, {}}};
  EXPECT_EQ(Ergebnis(b), "Error 952! Model contains too many and too large (alpha-)textures.");
}

TEST_F(WagenModellGrenzen, TexturesPlanesInBlocksOfTheirOwn) {
  Wagenbauplan b;
  b.Texturen = {{256, {{256, true}, {128, false}}}, {16, {{16, false}}}};
  ASSERT_EQ(Ergebnis(b), "");
  // Each texture's planes form one block of slot 2: the 256 texture's planes go in block 1 and the
  // 16 texture's in block 2.
  ASSERT_EQ(ws.SlotAktuellerBlock[2], 2);
  // That is 256 × 256 for the frame, the same again for its alpha plane, then 128 × 128 for the
  // second frame.
  EXPECT_EQ(ws.SlotBlockLaenge[2][1], 2 * 65536 + 16384);
  EXPECT_EQ(ws.SlotBlockStart[2][2], 2 * 65536 + 16384);
  EXPECT_EQ(ws.SlotBlockLaenge[2][2], 256);
  const std::string pixel = Slot(2);
  // The expected bytes are the frame's plane ('P'), then its alpha plane ('A'), then the second
  // frame's plane.
  EXPECT_EQ(pixel.substr(0, 65536), std::string(65536, 'P'));
  EXPECT_EQ(pixel.substr(65536, 65536), std::string(65536, 'A'));
  EXPECT_EQ(pixel.substr(131072, 16384), std::string(16384, 'P'));
}

TEST_F(WagenModellGrenzen, ModelWithoutTexturesOpensNoPixelBlock) {
  Wagenbauplan b;
  b.Texturen.clear();
  b.UniqueReferenzen = {"Texture"};
  // Accepted without textures because of the "Texture" reference.
  ASSERT_EQ(Ergebnis(b), "");
  // Slot 2 stays at block 0, with no pixel block opened, while slot 5 moves on to block 4.
  EXPECT_EQ(ws.SlotAktuellerBlock[2], 0);
  EXPECT_EQ(ws.SlotAktuellerBlock[5], 4);
}

TEST_F(WagenModellGrenzen, DamagedModels) {
  // A spline with neither nodes nor C has no segment count.
  Wagenbauplan b;
  b.Splines = {{0, 0}};
  // Built again from the same plan to learn the address the message names, the last common name's
  // data.
  const wagentest::Wagenmodell spline = Bauen(b);
  EXPECT_EQ(Ergebnis(b), "Fehler 197! Das Modell Wagen1 ist beschädigt: ein Verweis (Adresse " +
                             std::to_string(spline.Paar.CommonNamen.back().Daten) +
                             ") führt aus den Modelldaten heraus.");

  // A mesh pointer beyond the pair.
  wagentest::Wagenmodell kaputt = Bauen({});
  std::string& daten = kaputt.Paar.UniqueDaten[0];
  // The mesh list's pointer at Shape + 60, turned into an offset within the first unique block by
  // subtracting that block's address.
  const std::size_t liste = kaputt.Shape + 60 - testhilfe::Modellpaar(kaputt.Paar).Blockadresse(true, 2, 4);
  // Overwritten with a little-endian address far past the pair.
  daten.replace(liste, 4, testhilfe::Le32(0x7FFFFFF0u));
  std::int32_t referenz = 0;
  form.Optionen().SpracheEnglisch = 1;
  EXPECT_FALSE(Uebernehmen(kaputt, "Wagen1", referenz));
  ASSERT_FALSE(ui.Nachrichten().empty());
  // Only the start is compared, leaving the address that the message goes on to name unchecked.
  EXPECT_EQ(ui.Nachrichten().back().substr(0, 40), "Error 197! The model Wagen1 is damaged: ");

  // A mesh field without its Symbol entry.
  wagentest::Wagenmodell ohne = Bauen({});
  ohne.Paar.Symbole.back().Feld = 1;  // the entry of the mesh's second reference names another field
  EXPECT_FALSE(Uebernehmen(ohne, "Wagen1", referenz));
  // The message names the mesh field's address, 8 bytes into the mesh.
  EXPECT_EQ(ui.Nachrichten().back(), "Error 198! The model Wagen1 is damaged: the Symbollist has no entry for the "
                                     "field at address " +
                                         std::to_string(ohne.Mesh + 8) + ".");
}

}  // namespace
