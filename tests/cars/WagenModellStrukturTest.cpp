// The car model takeover's structures: the visual and the BoneShapes in the unique structure data, the
// BoneAnims, FlexiTextures and splines in their own blocks of the common structure data, each record field by
// field against the documented layouts, with the car's limits and their messages.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "WagenModellTesthilfe.h"
#include "modell/Uebernahme.h"

namespace {

using wagentest::Bauen;
using wagentest::Dekl;
using wagentest::Fl;
using wagentest::Sym;
using wagentest::Wagenbauplan;
using wagentest::Wert;
using wagentest::Zeiger;

constexpr int S2 = 2, S3 = 3, S4 = 4, S5 = 5, S6 = 6, S7 = 7, S9 = 9;
constexpr std::int32_t VisualStart = 4;  // behind the RideCar stand-in word of slot 9 block 1

class WagenModellStruktur : public wagentest::Wagenumgebung {
 protected:
  wagentest::Wagenmodell m;
  bool Lauf(const Wagenbauplan& b, std::int32_t referenz = 0) {
    m = Bauen(b);
    return Uebernehmen(m, b.Name, referenz);
  }
  // The one message of a stopped takeover.
  std::string Stopp(const Wagenbauplan& b) {
    const std::size_t vorher = ui.Nachrichten().size();
    EXPECT_FALSE(Lauf(b));
    const auto n = ui.Nachrichten();
    EXPECT_EQ(n.size(), vorher + 1);
    return n.size() > vorher ? n.back() : std::string();
  }
  std::int32_t BlockStart(int k, int b) const { return ws.SlotBlockStart[k][b]; }
  std::int32_t BlockLaenge(int k, int b) const { return ws.SlotBlockLaenge[k][b]; }
  std::string Bytes(int k, std::int32_t anfang, std::size_t n) {
    const std::string& s = Slot(k);
    return static_cast<std::size_t>(anfang) <= s.size() ? s.substr(static_cast<std::size_t>(anfang), n) : "";
  }
};

TEST_F(WagenModellStruktur, VisualWithItsDetailLevel) {
  ui.NachrichtenVerbieten();
  ASSERT_TRUE(Lauf({}));
  const std::int32_t v = VisualStart;
  const std::int32_t stufe = v + 56;
  Pruefen(S9, v,
          {Wert(0x11), Wert(0x12), Fl(1.5f), Fl(2.5f), Wert(0x13), Wert(1), Zeiger(S9, v + 52), Wert(0x20), Wert(0x21),
           Wert(0x22), Wert(0x23), Wert(0x24), Wert(0x25), Zeiger(S9, stufe)});
  // Kind 3 although the model holds 0; 8 is 0, the shape through the field at 16; distance 1001 becomes 1000.
  Pruefen(S9, stufe,
          {Wert(3), Dekl("Stufe1"), Wert(0), Wert(0x32), Sym("Wagen1Body:bsh"), Wert(0x33), Wert(0), Wert(0),
           Fl(1.0f), Fl(1.0f), Fl(0.0f), Fl(1.0f), Fl(0.0f), Fl(1.0f), Fl(1000.0f), Wert(1), Wert(0x36),
           Zeiger(S9, stufe + 72), Zeiger(S9, stufe + 76), Sym("Fahrt:ban")},
          0);
  // Entries: name and directory of the unique file, loader index 6, L + R = 2 Symbols.
  Pruefen(S6, 0, {Dekl("Wagen1:svd"), Zeiger(S9, v), Wert(1)});
  Pruefen(S7, 0, {Wert(6), Zeiger(S9, v), Wert(0), Zeiger(S6, 0), Wert(2)});
}

TEST_F(WagenModellStruktur, BoneShapeWithBonesMeshAndCommonData) {
  ui.NachrichtenVerbieten();
  ASSERT_TRUE(Lauf({}));
  const std::int32_t s = VisualStart + 52 + 4 + 80;
  const std::int32_t mesh = s + 64;
  // Slot 5 block 1: bones (8), two matrix arrays (64 each), vertices (3 x 44), triangles (6).
  ASSERT_EQ(BlockStart(S5, 1), 0);
  Pruefen(S9, s,
          {Fl(0), Fl(0), Fl(0), Fl(4), Fl(4), Fl(4), Wert(0x51), Wert(3), Wert(1), Wert(1), Zeiger(S9, s + 60),
           Wert(1), Zeiger(S5, 0), Zeiger(S5, 8), Zeiger(S5, 72), Zeiger(S9, mesh)});
  Pruefen(S9, mesh,
          {Wert(0x53), Sym("Lack:ftx"), Sym("Lack:txs"), Wert(0), Wert(36), Wert(0x54), Wert(3), Wert(3),
           Zeiger(S5, 136), Zeiger(S5, 136 + 132)},
          20);
  EXPECT_EQ(static_cast<std::int32_t>(Slot(S9).size()), mesh + 40);
  Pruefen(S5, 0, {Dekl("Bone1"), Wert(0xFFFFFFFFu)});
  EXPECT_EQ(Bytes(S5, 8, 64), m.Matrix1);
  EXPECT_EQ(Bytes(S5, 72, 64), m.Matrix2);
  EXPECT_EQ(Bytes(S5, 136, 132), m.Vertices);
  EXPECT_EQ(Bytes(S5, 268, 6), m.Dreiecke);
  EXPECT_EQ(BlockLaenge(S5, 1), 274);
  // Loader index 1, two Symbols for its one mesh.
  Pruefen(S6, 12, {Dekl("Wagen1Body:bsh"), Zeiger(S9, s), Wert(1)});
  Pruefen(S7, 20, {Wert(1), Zeiger(S9, s), Wert(0), Zeiger(S6, 12), Wert(2)});
}

TEST_F(WagenModellStruktur, AnimationTextureAndSplineEachInABlockOfTheirOwn) {
  ui.NachrichtenVerbieten();
  ASSERT_TRUE(Lauf({}));
  ASSERT_EQ(ws.SlotAktuellerBlock[S5], 4);
  ASSERT_EQ(ws.SlotAktuellerBlock[S2], 1);
  ASSERT_EQ(ws.SlotAktuellerBlock[S9], 2);

  // BoneAnim: only "Fahrt:ban"; its bone has 2 translation and 1 rotation key.
  const std::int32_t a = BlockStart(S5, 2);
  EXPECT_EQ(a, 274);
  Pruefen(S5, a,
          {Wert(1), Zeiger(S5, a + 12), Fl(1.0f), Dekl("Bone1"), Wert(2), Zeiger(S5, a + 32), Wert(1),
           Zeiger(S5, a + 64)});
  EXPECT_EQ(Bytes(S5, a + 32, 48), wagentest::Woerter(12, 0x7000));
  EXPECT_EQ(BlockLaenge(S5, 2), 80);
  EXPECT_EQ(Deklarationsoffset("AnimationTemplate:ban"), -1);

  // FlexiTexture: header, two list words, one frame, its palette; pixels in block 1 of slot 2.
  const std::int32_t t = BlockStart(S5, 3);
  Pruefen(S5, t,
          {Wert(0x61), Wert(16), Wert(0x62), Wert(0x63), Wert(0x64), Wert(2), Zeiger(S5, t + 36), Wert(1),
           Zeiger(S5, t + 44), Wert(0x65), Wert(0x66), Wert(0x71), Wert(16), Wert(0x72), Wert(0x73),
           Zeiger(S5, t + 72), Zeiger(S2, 0), Wert(0)});
  EXPECT_EQ(Bytes(S5, t + 72, 1024), std::string(1024, 'Q'));
  EXPECT_EQ(BlockLaenge(S5, 3), 72 + 1024);
  EXPECT_EQ(Slot(S2), std::string(256, 'P'));

  // Spline: N = 2, C = 0, so one segment; 122 bytes, two zero bytes to the next 4-byte boundary.
  const std::int32_t q = BlockStart(S5, 4);
  ASSERT_EQ(q % 4, 2);  // the texture block ends on an odd half-word: 274 + 80 + 1096 = 1450
  Pruefen(S5, q,
          {Wert(2), Zeiger(S5, q + 32), Wert(0), Fl(2.5f), Fl(3.5f), Zeiger(S5, q + 104), Zeiger(S5, q + 108),
           Fl(4.5f)});
  EXPECT_EQ(Bytes(S5, q + 32, 72), wagentest::Woerter(18, 0x8000));
  EXPECT_EQ(Bytes(S5, q + 104, 4), wagentest::Woerter(1, 0x9000));
  EXPECT_EQ(Bytes(S5, q + 108, 14), std::string(14, 'S'));
  // 1450 + 122 = 1572 is a multiple of 4: no zero bytes.
  EXPECT_EQ(BlockLaenge(S5, 4), 122);

  // The common directories: BoneAnim (0), FlexiTexture (2), Spline (5), no Symbols.
  Pruefen(S3, 0,
          {Dekl("Fahrt:ban"), Zeiger(S5, a), Wert(1), Dekl("Wagen1Tex0:ftx"), Zeiger(S5, t), Wert(1),
           Dekl("Wagen1Spl0:spl"), Zeiger(S5, q), Wert(1)});
  Pruefen(S4, 0,
          {Wert(0), Zeiger(S5, a), Wert(0), Zeiger(S3, 0), Wert(0), Wert(2), Zeiger(S5, t), Wert(0), Zeiger(S3, 12),
           Wert(0), Wert(5), Zeiger(S5, q), Wert(0), Zeiger(S3, 24), Wert(0)});
}

TEST_F(WagenModellStruktur, SplinesEndOnFourByteBoundaries) {
  // K = N + C - 1 segments: 32 + 36N + 4K + 14K bytes; two zero bytes follow when the slot position behind them is
  // not a multiple of 4. The block starts at 1450 (see above).
  Wagenbauplan b;
  b.Splines = {{2, 1}, {4, 0}, {4, 1}, {1, 0}};
  ui.NachrichtenVerbieten();
  ASSERT_TRUE(Lauf(b));
  const std::int32_t q = BlockStart(S5, 4);
  ASSERT_EQ(q, 1450);
  const std::int32_t erwartet[] = {1450, 1592, 1824, 2072};  // 1450+140 -> 1592, 1592+230 -> 1824, +248, +68
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const std::uint32_t n = wagentest::Wort(Slot(S4), static_cast<std::size_t>(20 * (2 + i) + 4));
    ASSERT_TRUE(ZeigtAuf(n, S5, erwartet[i]));
    Pruefen(S5, erwartet[i], {Wert(b.Splines[static_cast<std::size_t>(i)].N)});
  }
  EXPECT_EQ(Bytes(S5, 1590, 2), std::string(2, '\0'));
  EXPECT_EQ(Bytes(S5, 1822, 2), std::string(2, '\0'));
  EXPECT_EQ(BlockLaenge(S5, 4), 2140 - 1450);
}

TEST_F(WagenModellStruktur, NextModelsShapeDataFollowInTheSplineBlock) {
  ui.NachrichtenVerbieten();
  ASSERT_TRUE(Lauf({}));
  Wagenbauplan zwei;
  zwei.Name = "Rad";
  ASSERT_TRUE(Lauf(zwei));
  // Block 4 holds the first model's spline (122 bytes) and then the wheel's bone and mesh data (274 bytes).
  EXPECT_EQ(BlockLaenge(S5, 4), 122 + 274);
  EXPECT_EQ(ws.SlotAktuellerBlock[S5], 7);
  EXPECT_EQ(ws.SlotAktuellerBlock[S9], 2);
  const std::int32_t rad = VisualStart + 240;  // the wheel's visual behind the first model's visual (136) and shape (104)
  Pruefen(S7, 40, {Wert(6), Zeiger(S9, rad), Wert(0), Zeiger(S6, 24), Wert(2)});
  Pruefen(S9, rad + 136 + 44, {Wert(1), Zeiger(S5, BlockStart(S5, 4) + 122)});
}

TEST_F(WagenModellStruktur, SameModelTwiceIsWrittenTwice) {
  ui.NachrichtenVerbieten();
  std::int32_t referenz = 0;
  const wagentest::Wagenmodell a = Bauen({});
  ASSERT_TRUE(Uebernehmen(a, "Wagen1", referenz, 1));
  ASSERT_TRUE(Uebernehmen(a, "Wagen1", referenz, 5));
  Pruefen(S6, 0,
          {Dekl("Wagen1:svd"), Zeiger(S9, VisualStart), Wert(1), Dekl("Wagen1Body:bsh"), Zeiger(S9, VisualStart + 136),
           Wert(1), Dekl("Wagen1:svd"), Zeiger(S9, VisualStart + 240), Wert(1), Dekl("Wagen1Body:bsh"),
           Zeiger(S9, VisualStart + 240 + 136), Wert(1)});
  EXPECT_EQ(Slot(S3).size(), 2u * 3 * 12);
}

}  // namespace
