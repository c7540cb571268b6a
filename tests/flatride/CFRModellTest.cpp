// The flat ride's model stage: a ride model typed from the documented records (visual, BoneShape, the four ride
// animations and a template, FlexiTextures, splines), run through the whole stage into the model pair, which is
// read back from the documented file layout; the checks of the model in their order, the flat ride's limits,
// the splines it keeps, references, shared texture copies, and what a stop leaves.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CFRTesthilfe.h"
#include "flatride/CFRModell.h"
#include "ovl/OvlArbeitsbereich.h"
#include "support/Modellpaar.h"
#include "support/OvlTestpaar.h"
#include "support/Ridemodell.h"

namespace {

namespace fs = std::filesystem;
using testhilfe::Le16;
using testhilfe::Le32;
using testhilfe::LeF32;

using testhilfe::Ridemodell;
using testhilfe::Rideangaben;
using testhilfe::RidemodellBauen;
using Texturangabe = testhilfe::RideTextur;

// ---------------------------------------------------------------------------------------------------------------
// The written pair, read back from the documented layout
// ---------------------------------------------------------------------------------------------------------------

struct Gelesen {
  // Names read from the reference list: each is a 16-bit length followed by that many bytes. The
  // count comes first, right after the version words.
  std::vector<std::string> Referenzen;
  std::vector<std::array<std::string, 4>> Loader;  // kind, type, value (decimal), tag
  // One list per file type, in the order the file stores them. The tests index them as
  // [type][block]: [0][0] is the string table, [2][0] the name directory and [2][1] the structure
  // directory.
  std::array<std::vector<std::string>, 9> Bloecke;
  // Raw relocation words. They are only collected, not checked, by the tests here.
  std::vector<std::uint32_t> Relocations;
  // Whatever follows the relocation list. The common file is expected to end there, while the
  // unique file keeps a fixed trailer.
  std::string Rest;
  // Per-type block counts, so that a whole file's layout can be compared with one array.
  std::array<std::uint32_t, 9> Anzahl() const {
    std::array<std::uint32_t, 9> a{};
    for (int t = 0; t < 9; ++t) a[static_cast<std::size_t>(t)] = static_cast<std::uint32_t>(Bloecke[static_cast<std::size_t>(t)].size());
    return a;
  }
};

// Reads a little-endian word. A short string records a nonfatal failure and yields 0, so one bad
// offset reports instead of reading past the end.
std::uint32_t U32(const std::string& s, std::size_t pos) {
  EXPECT_LE(pos + 4, s.size());
  if (pos + 4 > s.size()) return 0;
  return std::uint32_t{static_cast<unsigned char>(s[pos])} | std::uint32_t{static_cast<unsigned char>(s[pos + 1])} << 8 |
         std::uint32_t{static_cast<unsigned char>(s[pos + 2])} << 16 |
         std::uint32_t{static_cast<unsigned char>(s[pos + 3])} << 24;
}
// Reinterprets the word's bits as an IEEE float, so stored coordinates compare exactly with
// literals such as 1.5f.
float F32(const std::string& s, std::size_t pos) { return std::bit_cast<float>(U32(s, pos)); }

// Walks the layout strictly in file order: the magic, two version words (0 and 1), references, a
// zero word, loaders, nine block counts, every block's length and bytes, the relocations, then the
// rest. A wrong length early on shifts every later field, so a layout change shows up as several
// failures.
Gelesen OvlLesen(const std::string& s) {
  Gelesen g;
  std::size_t p = 0;
  // Uses at(), so a file that ends inside a 16-bit length throws std::out_of_range instead of
  // reading past the end.
  auto u16 = [&] {
    const std::uint32_t w = std::uint32_t{static_cast<unsigned char>(s.at(p))} |
                            std::uint32_t{static_cast<unsigned char>(s.at(p + 1))} << 8;
    p += 2;
    return w;
  };
  auto u32 = [&] {
    const std::uint32_t w = U32(s, p);
    p += 4;
    return w;
  };
  // substr clamps at the end of the file, so a length that overstates the bytes yields a shorter
  // string rather than a crash.
  auto str16 = [&] {
    const std::uint32_t n = u16();
    std::string t = s.substr(p, n);
    p += n;
    return t;
  };
  EXPECT_EQ(s.substr(0, 4), "FGRK");
  p = 4;
  EXPECT_EQ(u32(), 0u);
  EXPECT_EQ(u32(), 1u);
  // The for-initialiser reads the count once into n before any name is read. The same pattern
  // serves the loaders and relocations.
  for (std::uint32_t n = u32(), i = 0; i < n; ++i) g.Referenzen.push_back(str16());
  EXPECT_EQ(u32(), 0u);
  for (std::uint32_t n = u32(), i = 0; i < n; ++i) {
    std::array<std::string, 4> l;
    l[0] = str16();
    l[1] = str16();
    l[2] = std::to_string(u32());
    l[3] = str16();
    g.Loader.push_back(l);
  }
  // All nine counts precede the first block, so the counts must be read in full before the blocks.
  std::array<std::uint32_t, 9> anzahl{};
  for (auto& a : anzahl) a = u32();
  // Blocks follow type by type, each prefixed with its length. For example, a common count array
  // {2,0,2,0,4,...} means two type-0 blocks, then two type-2 blocks, then four type-4 blocks.
  for (int t = 0; t < 9; ++t) {
    for (std::uint32_t b = 0; b < anzahl[static_cast<std::size_t>(t)]; ++b) {
      const std::uint32_t n = u32();
      g.Bloecke[static_cast<std::size_t>(t)].push_back(s.substr(p, n));
      p += n;
    }
  }
  for (std::uint32_t n = u32(), i = 0; i < n; ++i) g.Relocations.push_back(u32());
  g.Rest = s.substr(p);
  return g;
}

// The text at `adresse` of a string table.
std::string TextBei(const std::string& tabelle, std::uint32_t adresse) {
  // An offset at or past the table's end yields a marker that no expected name can match, so the
  // test fails instead of reading out of bounds.
  if (adresse >= tabelle.size()) return "<outside>";
  // c_str() stops at the first NUL, which ends each name in the table.
  return std::string(tabelle.c_str() + adresse);
}

// Names of a name directory block (the names' pointers are string-table offsets, the table being block 1).
std::vector<std::string> Namen(const std::string& tabelle, const std::string& block) {
  std::vector<std::string> namen;
  // Name entries are 12 bytes each, and only their first word, the string-table offset, is used. A
  // trailing partial entry is ignored.
  for (std::size_t i = 0; i + 12 <= block.size(); i += 12) namen.push_back(TextBei(tabelle, U32(block, i)));
  return namen;
}

// ---------------------------------------------------------------------------------------------------------------
// The stage's frame
// ---------------------------------------------------------------------------------------------------------------

struct Stufe {
  // Supplies the options, ride data, temporary folder and message sink that the stage reads and
  // writes.
  cfrtest::Umgebung u;
  // Kept as a member so tests can inspect the slot files after the run.
  ovl::OvlArbeitsbereich ws;
  std::string Ordner;  // CFRDatenOrdner
  std::string Temp;

  // Sets the data folder with its trailing slash and the Temp subfolder, and derives the object
  // name "CFR_" + name. It creates the output folder first, because the stage writes the pair and
  // the texture copies into it.
  explicit Stufe(const std::string& name = "Karussell") {
    Ordner = u.temp.text() + "/";
    Temp = u.temp.text() + "/Temp";
    u.optionen().CFRDatenOrdner = Ordner;
    u.optionen().TempOrdner = Temp;
    u.cfr.CFRModellName = name;
    u.cfr.CFRObjektName = "CFR_" + name;
    fs::create_directories(Ausgabe());
  }
  fs::path Ausgabe() const { return u.temp.pfad() / u.cfr.CFRObjektName; }
  // Writes the model pair into the temporary root under the model name. That is where the stage
  // looks for Karussell.common.ovl and Karussell.unique.ovl.
  void Modell(const Ridemodell& m) { m.Paar.Schreiben(u.temp.pfad(), u.cfr.CFRModellName); }
  // Returns 1 when the pair was written and 0 when a check stopped the run. Messages go to u.ui.
  std::int32_t Lauf() { return flatride::CFRModellOVLErstellen(*u.form, u.cfr, u.bahn, ws); }
  Gelesen Common() const {
    return OvlLesen(testhilfe::DateiLesenBinaer(Ausgabe() / (u.cfr.CFRObjektName + ".common.ovl")));
  }
  Gelesen Unique() const {
    return OvlLesen(testhilfe::DateiLesenBinaer(Ausgabe() / (u.cfr.CFRObjektName + ".unique.ovl")));
  }
  // True if either file of the pair exists. Tests of a stop use it to show that not even half a
  // pair was left.
  bool PaarDa() const {
    return fs::exists(Ausgabe() / (u.cfr.CFRObjektName + ".common.ovl")) ||
           fs::exists(Ausgabe() / (u.cfr.CFRObjektName + ".unique.ovl"));
  }
  std::vector<std::string> Nachrichten() const { return u.ui.Nachrichten(); }
};

// Builds a model from the given details, runs one fresh stage and hands its messages back. The
// nachrichten vector is overwritten on each call.
std::int32_t StufeMit(const Rideangaben& a, std::vector<std::string>& nachrichten) {
  Stufe s(a.Name);
  s.Modell(RidemodellBauen(a));
  const std::int32_t r = s.Lauf();
  nachrichten = s.Nachrichten();
  // Any result other than 1 must leave no pair behind, so every stop case also checks that nothing
  // was written.
  EXPECT_TRUE(r == 1 || !s.PaarDa());
  return r;
}

// ---------------------------------------------------------------------------------------------------------------
// The whole stage
// ---------------------------------------------------------------------------------------------------------------

TEST(CFRModell, WritesTheModelPairWithItsLayoutLoadersAndTrailer) {
  Stufe s;
  s.u.optionen().SpracheEnglisch = 1;
  s.u.optionen().AddOns = 1;
  s.Modell(RidemodellBauen({}));
  ASSERT_EQ(s.Lauf(), 1) << ::testing::PrintToString(s.Nachrichten());
  EXPECT_TRUE(s.Nachrichten().empty());

  const Gelesen c = s.Common();
  const Gelesen u = s.Unique();
  // Common: the string table and the 64 FlexiTexture pixels (type 0), the name and structure
  // directories (type 2), and shape, animation, texture and spline data (type 4). Unique: its name
  // directory, structure directory, a block of four 12-byte records, the visual and the BoneShape.
  EXPECT_EQ(c.Anzahl(), (std::array<std::uint32_t, 9>{2, 0, 2, 0, 4, 0, 0, 0, 0}));
  EXPECT_EQ(u.Anzahl(), (std::array<std::uint32_t, 9>{0, 0, 5, 0, 0, 0, 0, 0, 0}));
  // Both files carry the same five loaders in this order. The indexes in the structure directories
  // below (0 BoneAnim, 1 BoneShape, 2 FlexiTexture, 3 SceneryItemVisual, 4 Spline) point into this
  // list.
  const std::vector<std::array<std::string, 4>> loader = {{"RCT3", "BoneAnim", "1", "ban"},
                                                          {"RCT3", "BoneShape", "1", "bsh"},
                                                          {"FGDK", "FlexiTexture", "1", "ftx"},
                                                          {"RCT3", "SceneryItemVisual", "1", "svd"},
                                                          {"FGDK", "Spline", "1", "spl"}};
  EXPECT_EQ(c.Loader, loader);
  EXPECT_EQ(u.Loader, loader);
  EXPECT_TRUE(c.Referenzen.empty());
  EXPECT_TRUE(u.Referenzen.empty());
  EXPECT_EQ(c.Rest, "");
  // The unique file alone ends with this fixed trailer after its relocations.
  EXPECT_EQ(u.Rest, testhilfe::Hex("01 01 64 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));

  // Names, sorted; the visual renamed, the shape keeping its name; the four ride animations only; the splines
  // Loop and Path* only, the unique file's PathB among them.
  const std::string& tabelle = c.Bloecke[0][0];
  EXPECT_EQ(Namen(tabelle, c.Bloecke[2][0]),
            (std::vector<std::string>{"Anim1Idle:ban", "Anim2Start:ban", "Anim3Loop:ban", "Anim4Stop:ban",
                                      "Loop:spl", "Path01:spl", "PathB:spl", "Tex0:ftx"}));
  EXPECT_EQ(Namen(tabelle, u.Bloecke[2][0]), (std::vector<std::string>{"CFR_Karussell:svd", "KarussellShape:bsh"}));

  // Structure directories: loader index per entry (the data pointers go to slot 5's blocks), Symbol counts.
  const std::string& cv = c.Bloecke[2][1];
  // One 20-byte entry per common name: eight names, eight entries. The loader index is in word 0
  // and the Symbol count in word 16.
  ASSERT_EQ(cv.size(), 8u * 20);
  // The structure directory keeps the order of writing (the sort moves only the name entries' pointers).
  const std::uint32_t erwarteteLoader[] = {0, 0, 0, 0, 2, 4, 4, 4};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(U32(cv, 20 * i), erwarteteLoader[i]) << i;
    EXPECT_EQ(U32(cv, 20 * i + 16), 0u) << i;
  }
  const std::string& uv = u.Bloecke[2][1];
  ASSERT_EQ(uv.size(), 2u * 20);
  // The visual uses loader 3 and the shape loader 1. Each has two Symbol entries, which together
  // make the four 12-byte records of block [2][2].
  EXPECT_EQ(U32(uv, 0), 3u);
  EXPECT_EQ(U32(uv, 16), 2u);  // one DetailStufe with one reference
  EXPECT_EQ(U32(uv, 20), 1u);
  EXPECT_EQ(U32(uv, 36), 2u);  // two per mesh
  EXPECT_EQ(u.Bloecke[2][2].size(), 4u * 12);

  // The visual: header words copied, its DetailStufe of kind 3 with the distance held at 1000.
  const std::string& visual = u.Bloecke[2][3];
  // A 52-byte header, a 4-byte word, one 72-byte DetailStufe and 8 more bytes: 136 in all.
  ASSERT_EQ(visual.size(), 52u + 4 + 72 + 8);
  EXPECT_EQ(U32(visual, 0), 0x101u);
  EXPECT_EQ(F32(visual, 8), 1.5f);
  EXPECT_EQ(U32(visual, 20), 1u);
  EXPECT_EQ(U32(visual, 56), 3u);
  EXPECT_EQ(U32(visual, 56 + 8), 0u);
  EXPECT_EQ(U32(visual, 56 + 12), 0x501u);
  // The DetailStufe starts at 56, and its distance sits 56 bytes into it.
  EXPECT_EQ(F32(visual, 56 + 56), 1000.0f);
  // The BoneShape: the computed box, the words copied, the mesh's fifth word 12 kept.
  const std::string& shape = u.Bloecke[2][4];
  ASSERT_EQ(shape.size(), 60u + 4 + 40);
  // The box is the minimum and maximum of the default vertex positions: min (0,0,0), max (10,5,2).
  const float box[6] = {0, 0, 0, 10, 5, 2};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(F32(shape, 4 * static_cast<std::size_t>(i)), box[i]) << i;
  EXPECT_EQ(U32(shape, 24), 0x601u);
  EXPECT_EQ(U32(shape, 28), 3u);
  EXPECT_EQ(U32(shape, 64 + 16), 12u);
  // Common data of the shape: one bone, two matrices, the vertices, one triangle.
  EXPECT_EQ(c.Bloecke[4][0].size(), 8u + 64 + 64 + 3 * 44 + 6);
  // The vertices follow the 8-byte bone and the two 64-byte matrices, so they start at offset 136
  // and match the builder's bytes unchanged.
  EXPECT_EQ(c.Bloecke[4][0].substr(8 + 128, 3 * 44), RidemodellBauen({}).Vertices);
  // Four animations of one bone with 2 + 2 and 1 + 1 keys.
  EXPECT_EQ(c.Bloecke[4][1].size(), 4u * (12 + 20) + 16u * 4 + 3 * 16u * 2);
  // One FlexiTexture: header, two words, one frame, one palette; its 64 pixels in a block of their own.
  EXPECT_EQ(c.Bloecke[4][2].size(), 36u + 8 + 28 + 1024);
  EXPECT_EQ(c.Bloecke[0][1], std::string(64, '\x55'));
  // Splines: 4, 5 and 4 nodes. The padding goes by the position in slot 5, which the shape's 6 bytes of
  // triangles left two short of a word: 248 bytes end there too, 302 bytes end on a word only with padding.
  EXPECT_EQ(c.Bloecke[4][0].size() % 4, 2u);
  // 288 and 1096 are both multiples of four, so the animation and texture blocks keep that
  // two-byte offset.
  EXPECT_EQ(c.Bloecke[4][1].size() % 4 + c.Bloecke[4][2].size() % 4, 0u);
  // The first spline (248) starts two short and ends two short, so it gets 2 bytes of padding. The
  // 302-byte spline then starts on a word, ends two short and also gets 2. The last 248 starts and
  // ends on a word, so it gets none: 250 + 304 + 248 = 802.
  EXPECT_EQ(c.Bloecke[4][3].size(), (248u + 2) + (302u + 2) + 248u);

  // The working files are gone.
  EXPECT_FALSE(fs::exists(s.Temp));
}

TEST(CFRModell, SharedTextureReferenceListsAllThreePairsAndEveryPresentPairIsCopied) {
  // Each of these spellings, in either letter case shown, puts all three shared names in the
  // unique file's reference list.
  for (const char* referenz : {"texture", "Textures", "CustomLogo", "customlogo"}) {
    Stufe s;
    Rideangaben a;
    a.UniqueReferenzen = {"Other", referenz};
    s.Modell(RidemodellBauen(a));
    s.u.temp.Datei("Texture.common.ovl", "tc");
    s.u.temp.Datei("CustomLogo.unique.ovl", "lu");
    // An earlier copy in the output folder is replaced by the one beside the data file.
    s.u.temp.Datei("CFR_Karussell/CustomLogo.unique.ovl", "old");
    ASSERT_EQ(s.Lauf(), 1) << referenz;
    EXPECT_EQ(s.Unique().Referenzen, (std::vector<std::string>{"Texture", "Textures", "CustomLogo"})) << referenz;
    EXPECT_TRUE(s.Common().Referenzen.empty());
    EXPECT_EQ(testhilfe::DateiLesenBinaer(s.Ausgabe() / "Texture.common.ovl"), "tc");
    EXPECT_EQ(testhilfe::DateiLesenBinaer(s.Ausgabe() / "CustomLogo.unique.ovl"), "lu");
    // A shared pair that is not present beside the data file is not created.
    EXPECT_FALSE(fs::exists(s.Ausgabe() / "Textures.common.ovl"));
  }
  // A reference in other case, or no reference: none listed, the present pairs copied all the same.
  for (const char* referenz : {"TEXTURE", "Texture.ovl"}) {
    Stufe s;
    Rideangaben a;
    a.UniqueReferenzen = {referenz};
    s.Modell(RidemodellBauen(a));
    s.u.temp.Datei("Textures.unique.ovl", "su");
    ASSERT_EQ(s.Lauf(), 1);
    EXPECT_TRUE(s.Unique().Referenzen.empty()) << referenz;
    EXPECT_EQ(testhilfe::DateiLesenBinaer(s.Ausgabe() / "Textures.unique.ovl"), "su");
  }
}

// A shared texture that stands beside the data file but did not arrive is reported; the build gives 0.
TEST(CFRModell, AFailedTextureCopyIsReported) {
  Stufe s;
  s.Modell(RidemodellBauen(Rideangaben{}));
  s.u.temp.Datei("Texture.common.ovl", "tc");
  s.u.temp.Datei("CustomLogo.unique.ovl", "lu");
  // A folder standing where the copy should go makes that one copy fail.
  fs::create_directories(s.Ausgabe() / "CustomLogo.unique.ovl");
  // The other copy still arrives. Only the failed one is reported (938), and the result is 0.
  EXPECT_EQ(s.Lauf(), 0);
  EXPECT_EQ(testhilfe::DateiLesenBinaer(s.Ausgabe() / "Texture.common.ovl"), "tc");
  ASSERT_EQ(s.Nachrichten().size(), 1u);
  EXPECT_NE(s.Nachrichten()[0].find("938"), std::string::npos);
  EXPECT_NE(s.Nachrichten()[0].find("CustomLogo.unique.ovl"), std::string::npos);
}

// Structures of other kinds are read without a stop but not written. The name directories keep
// their 8 common and 2 unique entries of 12 bytes.
TEST(CFRModell, StructuresOfOtherKindsPassAndAreNotTakenOver) {
  Stufe s;
  Rideangaben a;
  a.Weitere = {"Wagen:ric", "Zug:rit", "Deko:sid"};
  s.Modell(RidemodellBauen(a));
  ASSERT_EQ(s.Lauf(), 1) << ::testing::PrintToString(s.Nachrichten());
  const Gelesen c = s.Common();
  EXPECT_EQ(c.Bloecke[2][0].size(), 8u * 12);
  EXPECT_EQ(s.Unique().Bloecke[2][0].size(), 2u * 12);
}

// ---------------------------------------------------------------------------------------------------------------
// Checks of the model, in their order
// ---------------------------------------------------------------------------------------------------------------

struct Pruefungsfall {
  const char* Fall;
  Rideangaben Angaben;
  const char* Text;
};

// Starts from the default details and applies one change. A lambda without captures converts to
// the function pointer taken here.
Rideangaben Mit(void (*aendern)(Rideangaben&)) {
  Rideangaben a;
  aendern(a);
  return a;
}

// Each case breaks exactly one thing and expects exactly one message. With a static shape and a
// second visual, 521 comes first and 523 is never reached. The suffix check is case-sensitive, so
// ":SVD" counts as no visual (522). A lower-case visual name gives 524, and a missing texture
// gives 527 even with a shared texture referenced.
TEST(CFRModell, ChecksTheModelInOrderWithTheirTexts) {
  const std::vector<Pruefungsfall> faelle = {
      {"static shape", Mit([](Rideangaben& a) { a.Weitere = {"Deko:shs"}; }),
       "Fehler 521! Das vom Importer erzeugte Modell Karussell kann nicht für die Erzeugung des CFRs verwendet "
       "werden, da es StaticShape-Strukturen (:SHS) enthält."},
      {"static shape before the visual", Mit([](Rideangaben& a) { a.Weitere = {"Deko:shs", "Zweit:svd"}; }),
       "Fehler 521! Das vom Importer erzeugte Modell Karussell kann nicht für die Erzeugung des CFRs verwendet "
       "werden, da es StaticShape-Strukturen (:SHS) enthält."},
      {"visual in capitals", Mit([](Rideangaben& a) { a.VisualName = "Karussell:SVD"; }),
       "Fehler 522! Die eingelesenen Karussell OVLs enthalten keine SceneryItemVisual-Struktur (:SVD), welche für die "
       "Erzeugung des CFRs benötigt wird."},
      {"two visuals", Mit([](Rideangaben& a) { a.Weitere = {"Anderes:svd"}; }),
       "Fehler 523! Die eingelesenen Karussell OVLs enthalten mehr als eine SceneryItemVisual-Struktur (:SVD)."},
      {"visual name in other case", Mit([](Rideangaben& a) { a.VisualName = "karussell:svd"; }),
       "Fehler 524! Der Dateiname der eingelesenen Karussell OVLs entspricht nicht dem internen Objektnamen (:SVD)."},
      {"no texture, shared reference", Mit([](Rideangaben& a) {
         a.Texturen.clear();
         a.UniqueReferenzen = {"Texture"};
       }),
       "Fehler 527! Das vom Importer erzeugte Modell Karussell enthält keine FlexiTexture-Strukturen (:FTX), welche "
       "für die Erzeugung des CFRs benötigt werden."},
      {"idle animation in lower case", Mit([](Rideangaben& a) { a.Animationen[0] = "anim1idle:ban"; }),
       "Fehler 528! Das vom Importer erzeugte Modell Karussell enthält keine BoneAnimation-Struktur namens "
       "'Anim1Idle:ban', welche für die Erzeugung des CFRs benötigt wird."},
      {"no start animation", Mit([](Rideangaben& a) { a.Animationen.erase(a.Animationen.begin() + 1); }),
       "Fehler 529! Das vom Importer erzeugte Modell Karussell enthält keine BoneAnimation-Struktur namens "
       "'Anim2Start:ban', welche für die Erzeugung des CFRs benötigt wird."},
      {"no loop animation", Mit([](Rideangaben& a) { a.Animationen.erase(a.Animationen.begin() + 2); }),
       "Fehler 530! Das vom Importer erzeugte Modell Karussell enthält keine BoneAnimation-Struktur namens "
       "'Anim3Loop:ban', welche für die Erzeugung des CFRs benötigt wird."},
      {"no stop animation", Mit([](Rideangaben& a) { a.Animationen.erase(a.Animationen.begin() + 3); }),
       "Fehler 531! Das vom Importer erzeugte Modell Karussell enthält keine BoneAnimation-Struktur namens "
       "'Anim4Stop:ban', welche für die Erzeugung des CFRs benötigt wird."},
  };
  for (const Pruefungsfall& f : faelle) {
    std::vector<std::string> nachrichten;
    // StufeMit also checks that no pair was left by the stop.
    EXPECT_EQ(StufeMit(f.Angaben, nachrichten), 0) << f.Fall;
    EXPECT_EQ(nachrichten, std::vector<std::string>{f.Text}) << f.Fall;
  }
}

TEST(CFRModell, ModelWithoutBoneShapeOrSymbolsIsRefused) {
  {
    Stufe s;
    Ridemodell m = RidemodellBauen({});
    // Entry 1 is the shape in the unique names, which are sorted as visual then shape. Dropping it
    // leaves no :bsh at all.
    m.Paar.UniqueNamen.erase(m.Paar.UniqueNamen.begin() + 1);  // the shape's name
    s.Modell(m);
    EXPECT_EQ(s.Lauf(), 0);
    EXPECT_EQ(s.Nachrichten(),
              std::vector<std::string>{"Fehler 526! Das vom Importer erzeugte Modell Karussell enthält keine "
                                       "BoneShape-Strukturen (:BSH), welche für die Erzeugung des CFRs benötigt "
                                       "werden."});
  }
  {
    Stufe s;
    s.u.optionen().SpracheEnglisch = 1;
    Ridemodell m = RidemodellBauen({});
    // 11 bytes are fewer than one 12-byte Symbol record, which is treated as no list (533).
    m.Paar.Symbolblock = std::string(11, '\0');  // less than one record
    s.Modell(m);
    EXPECT_EQ(s.Lauf(), 0);
    EXPECT_EQ(s.Nachrichten(), std::vector<std::string>{"Error 533! Karussell includes no Symbollist."});
  }
}

TEST(CFRModell, ReadingStopsWithTheFlatRideNumbers) {
  {
    Stufe s;
    // With no model written, the common file is looked for first and its absence gives 511.
    EXPECT_EQ(s.Lauf(), 0);
    EXPECT_EQ(s.Nachrichten(),
              std::vector<std::string>{"Fehler 511! Karussell.common.ovl Datei konnte nicht geöffnet werden.\r\n"
                                       "Befindet sich möglicherweise das Modell in einem anderen Ordner als die "
                                       "CFR_Daten.txt Datei?"});
  }
  {
    Stufe s;
    s.u.optionen().SpracheEnglisch = 1;
    s.Modell(RidemodellBauen({}));
    // The common file is present but the unique one is not, which gives 513.
    fs::remove(s.u.temp.pfad() / "Karussell.unique.ovl");
    EXPECT_EQ(s.Lauf(), 0);
    EXPECT_EQ(s.Nachrichten(), std::vector<std::string>{"Error 513! Karussell.unique.ovl file not found.\r\nMaybe the "
                                                        "model is in another folder than the CFR_Daten.txt file?"});
  }
  // 50 blocks of one file type pass the reading; 51 stop it.
  for (const std::uint32_t bloecke : {50u, 51u}) {
    Stufe s;
    Ridemodell m = RidemodellBauen({});
    testhilfe::OvlTestdatei c = m.Paar.Common();
    // Type 6 gets the given number of empty blocks. 50 still pass the reading, and 51 stop it with
    // 515.
    c.Bloecke[6].assign(bloecke, "");
    testhilfe::DateiSchreibenBinaer(s.u.temp.pfad() / "Karussell.common.ovl", c.Bytes());
    testhilfe::DateiSchreibenBinaer(s.u.temp.pfad() / "Karussell.unique.ovl", m.Paar.Unique().Bytes());
    if (bloecke == 50) {
      EXPECT_EQ(s.Lauf(), 1) << ::testing::PrintToString(s.Nachrichten());
    } else {
      EXPECT_EQ(s.Lauf(), 0);
      EXPECT_EQ(s.Nachrichten(),
                std::vector<std::string>{"Fehler 515! Eine Blockanzahl in Karussell.common.ovl ist größer als 51."});
    }
  }
  {
    Stufe s;
    Ridemodell m = RidemodellBauen({});
    // Any version word other than 1 in the unique file gives 514.
    m.Paar.UniqueVersion = 4;
    s.Modell(m);
    EXPECT_EQ(s.Lauf(), 0);
    EXPECT_EQ(s.Nachrichten(), std::vector<std::string>{"Fehler 514! Karussell.unique.ovl ist keine OVL-Version-1 Datei."});
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Limits of the game
// ---------------------------------------------------------------------------------------------------------------

TEST(CFRModell, FaceLimitGrowsWithTheShapeFrom12000To16000) {
  // Points as tested: 10×10×4 gives 12000, 20×20×10 gives 14000, 60×60×60 gives 16000, and the
  // start box left by a model without vertices gives 12000.
  const modell::Flaechengrenze& g = flatride::CFRModellGrenzen().Flaechen;
  EXPECT_EQ(modell::Flaechenlimit(g, 10, 10, 4), 12000);
  EXPECT_EQ(modell::Flaechenlimit(g, 20, 20, 10), 14000);
  EXPECT_EQ(modell::Flaechenlimit(g, 60, 60, 60), 16000);
  EXPECT_EQ(modell::Flaechenlimit(g, -19999.8f, -19999.8f, -19999.8f), 12000);  // the start box
}

TEST(CFRModell, ShapeAboveItsFaceLimitStopsWith954) {
  std::vector<std::string> nachrichten;
  Rideangaben a;
  // 36002 indices make 12000 whole triangles (36002 / 3 rounds down), exactly the limit, so the
  // run passes. 36003 make 12001 faces and stop with 954.
  a.ShapeIndizes = 3 * 12000 + 2;
  EXPECT_EQ(StufeMit(a, nachrichten), 1);
  a.ShapeIndizes = 3 * 12000 + 3;
  EXPECT_EQ(StufeMit(a, nachrichten), 0);
  EXPECT_EQ(nachrichten, std::vector<std::string>{"Fehler 954! Modell 'KarussellShape' besteht aus zu vielen "
                                                  "dreieckigen Faces.\r\n(hohe Polygon Anzahl 12001 übertrifft Grenze "
                                                  "12000)"});
  // A shape 20 x 20 x 10 allows 14000.
  a.Positionen = {{0, 0, 0}, {20, 20, 10}, {5, 5, 5}};
  a.ShapeIndizes = 3 * 14000 + 2;
  EXPECT_EQ(StufeMit(a, nachrichten), 1) << ::testing::PrintToString(nachrichten);
  a.ShapeIndizes = 3 * 14001;
  EXPECT_EQ(StufeMit(a, nachrichten), 0);
}

// The box starts at min 9999.9 and max −9999.9. With no vertex to widen it, those start values are
// written unchanged.
TEST(CFRModell, ShapeWithoutVerticesKeepsTheStartBox) {
  Stufe s;
  Rideangaben a;
  a.Positionen.clear();
  s.Modell(RidemodellBauen(a));
  ASSERT_EQ(s.Lauf(), 1) << ::testing::PrintToString(s.Nachrichten());
  const std::string shape = s.Unique().Bloecke[2][4];
  for (int i = 0; i < 3; ++i) EXPECT_EQ(F32(shape, 4 * static_cast<std::size_t>(i)), 9999.9f);
  for (int i = 3; i < 6; ++i) EXPECT_EQ(F32(shape, 4 * static_cast<std::size_t>(i)), -9999.9f);
}

TEST(CFRModell, ShapeWithoutMeshesOrBonesStops) {
  std::vector<std::string> nachrichten;
  Rideangaben a;
  // No meshes gives 534 and no bones gives 535. Resetting a to {} makes each case break only one
  // thing.
  a.ShapeMeshes = 0;
  EXPECT_EQ(StufeMit(a, nachrichten), 0);
  EXPECT_EQ(nachrichten, std::vector<std::string>{"Fehler 534! In einer BoneShape-Struktur (:bsh) fehlen die Texturen."});
  a = {};
  a.ShapeBones = 0;
  EXPECT_EQ(StufeMit(a, nachrichten), 0);
  EXPECT_EQ(nachrichten,
            std::vector<std::string>{"Fehler 535! In einer BoneShape-Struktur (:bsh) fehlen die EffectBones."});
}

TEST(CFRModell, ExpansionVisualAndSupportMeshesAreRefused) {
  std::vector<std::string> nachrichten;
  Rideangaben a;
  // Both expansion flags tested, 0x01000000 and 0x02000000, stop with the same 532 text.
  a.VisualErweiterung = 0x01000000;
  EXPECT_EQ(StufeMit(a, nachrichten), 0);
  EXPECT_EQ(nachrichten, std::vector<std::string>{"Fehler 532! Das Modell Karussell enthält ein Visual für ein "
                                                  "Erweiterungspaket (Soaked! oder Wild!), das nicht übernommen werden "
                                                  "kann."});
  a.VisualErweiterung = 0x02000000;
  EXPECT_EQ(StufeMit(a, nachrichten), 0);
  EXPECT_EQ(nachrichten.size(), 1u);
  EXPECT_EQ(nachrichten.back().rfind("Fehler 532! ", 0), 0u);
  a = {};
  // A single support mesh is enough to refuse the shape with 538.
  a.SupportMeshes = 1;
  EXPECT_EQ(StufeMit(a, nachrichten), 0);
  EXPECT_EQ(nachrichten, std::vector<std::string>{"Fehler 538! Das Modell Karussell enthält eine Shape mit "
                                                  "Support-Meshes ('KarussellShape:bsh'), die nicht übernommen werden "
                                                  "kann."});
}

TEST(CFRModell, KeyframesPerSecondOfTheRideAnimations) {
  struct Fall {
    std::uint32_t Keys;  // translation and rotation keys each
    float Dauer;
    bool Stopp;
  };
  // Translation and rotation keys count together. 5 + 5 over 1 s is exactly 10 a second and
  // passes. 3 + 3 over 0.5 s is 12 a second and stops with 953. A zero duration passes. Only 4
  // keys over 0.01 s also passes.
  const Fall faelle[] = {
      {5, 1.0f, false},   // 10 keys a second
      {3, 0.5f, true},    // 6 keys over 0.5 s
      {100, 0.0f, false}, // no duration
      {2, 0.01f, false},  // 4 keys are never tested
  };
  for (const Fall& f : faelle) {
    Rideangaben a;
    a.Keys = f.Keys;
    a.Dauer = f.Dauer;
    std::vector<std::string> nachrichten;
    EXPECT_EQ(StufeMit(a, nachrichten), f.Stopp ? 0 : 1) << f.Keys << " " << f.Dauer;
    if (f.Stopp) {
      EXPECT_EQ(nachrichten, std::vector<std::string>{
                                 "Fehler 953! Eine Animation enthält mehr als 10 Translation-/Rotation-Keyframes pro "
                                 "Sekunde. Bitte den 'Decimate Keyframes' Button im Importer verwenden."});
    }
  }
}

TEST(CFRModell, TextureWidthAndBudget) {
  const std::string zuGross = "Fehler 952! Zu viele und zu große (Alpha-)Texturen im Modell.";
  struct Fall {
    const char* Name;
    std::vector<Texturangabe> Texturen;
    const char* Meldung;
  };
  // Width 512 is the most allowed, and 513 gives 951. Two 512 textures fill the budget exactly, so
  // any third one exceeds it. A 512 texture with an alpha plane exceeds it whatever the plane's
  // size, while 256 with a 256 plane fits.
  const std::vector<Fall> faelle = {
      {"512 wide", {{512, 8, false}}, nullptr},
      {"513 wide", {{513, 8, false}}, "Fehler 951! Textur ist größer als 512 Pixel."},
      {"two of 512 reach the budget", {{512, 8, false}, {512, 8, false}}, nullptr},
      {"a third of any width", {{512, 8, false}, {512, 8, false}, {1, 1, false}}, zuGross.c_str()},
      {"512 with a 512 alpha plane", {{512, 512, true}}, zuGross.c_str()},
      {"256 with a 256 alpha plane", {{256, 256, true}}, nullptr},
      {"512 with a small alpha plane", {{512, 8, true}}, "Fehler 952! Zu viele und zu große (Alpha-)Texturen im Modell."},
  };
  for (const Fall& f : faelle) {
    Rideangaben a;
    a.Texturen = f.Texturen;
    std::vector<std::string> nachrichten;
    EXPECT_EQ(StufeMit(a, nachrichten), f.Meldung ? 0 : 1) << f.Name;
    EXPECT_EQ(nachrichten, f.Meldung ? std::vector<std::string>{f.Meldung} : std::vector<std::string>{}) << f.Name;
  }
}

TEST(CFRModell, SplineOfMoreThanFourPointsNeedsTwicePointsPerLength) {
  struct Fall {
    std::uint32_t Punkte;
    float Laenge;
    bool Stopp;
  };
  // Past four points, the points may be at most twice the length. 5 fit 2.5 (5.0), but 4.8 from
  // 2.4 is too few and stops with 955. 9 fit 4.5. Four points pass even at length 0, and six pass
  // at length −0.5.
  const Fall faelle[] = {{4, 0.0f, false}, {5, 2.5f, false}, {5, 2.4f, true}, {6, -0.5f, false}, {9, 4.5f, false}};
  for (const Fall& f : faelle) {
    Rideangaben a;
    a.Splines = {{"Loop:spl", f.Punkte, f.Laenge, false}};
    std::vector<std::string> nachrichten;
    EXPECT_EQ(StufeMit(a, nachrichten), f.Stopp ? 0 : 1) << f.Punkte << " " << f.Laenge;
    if (f.Stopp) {
      EXPECT_EQ(nachrichten, std::vector<std::string>{"Fehler 955! Eine Spline enthält zuviele Punkte."});
    }
  }
}

// A spline record that reaches beyond the model is damaged (536 at the record) whatever its point count says; the
// point count is checked only on a record that lies inside the model.
TEST(CFRModell, SplineRecordBeyondTheModelIsDamagedBeforeItsPointCountIsChecked) {
  struct Fall {
    const char* Name;
    float Laenge;    // 1.0 allows 2 points: 5 are too many
    bool Ausserhalb;  // the points pointer leads past the end of the model
    bool Schaden;     // 536, else 955
  };
  const Fall faelle[] = {
      {"too many points inside the model", 1.0f, false, false},
      {"points beyond the model", 2.5f, true, true},
      {"too many points beyond the model", 1.0f, true, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Name);
    Stufe s;
    Rideangaben a;
    a.Splines = {{"Loop:spl", 5, f.Laenge, false}};
    Ridemodell m = RidemodellBauen(a);
    std::uint32_t spline = 0;
    // Finds the spline's address in the common name directory. 0 means it was not found, which the
    // assertion catches.
    for (const testhilfe::Modellname& n : m.Paar.CommonNamen)
      if (n.Name == "Loop:spl") spline = n.Daten;
    ASSERT_NE(spline, 0u);
    // Converts the spline's address to an offset with Blockadresse. It then overwrites the word 4
    // bytes in, the points pointer, with an address far past the model's end.
    if (f.Ausserhalb) m.Paar.UniqueDaten[0].replace(spline - m.Paar.Blockadresse(true, 2, 4) + 4, 4, Le32(0x7FFFFFF0u));
    s.Modell(m);
    EXPECT_EQ(s.Lauf(), 0);
    // The 536 text names the spline record's own address. Damage wins over the point check, so 955
    // appears only for the record that lies inside the model.
    EXPECT_EQ(s.Nachrichten(),
              std::vector<std::string>{f.Schaden ? "Fehler 536! Das Modell Karussell ist beschädigt: ein Verweis "
                                                   "(Adresse " + std::to_string(spline) +
                                                       ") führt aus den Modelldaten heraus."
                                                 : "Fehler 955! Eine Spline enthält zuviele Punkte."});
    // Neither outcome leaves a pair.
    EXPECT_FALSE(s.PaarDa());
  }
}

// "Loop" must match exactly, while "Path" is a prefix. The name part and the ":spl" suffix are
// compared case-sensitively, so "loop", "path02", "Path01:SPL", "LoopA" and "Pat" are all
// rejected.
TEST(CFRModell, SplineChoice) {
  EXPECT_TRUE(flatride::CFRSplineGewaehlt("Loop:spl"));
  EXPECT_TRUE(flatride::CFRSplineGewaehlt("Path:spl"));
  EXPECT_TRUE(flatride::CFRSplineGewaehlt("PathXYZ:spl"));
  EXPECT_FALSE(flatride::CFRSplineGewaehlt("loop:spl"));
  EXPECT_FALSE(flatride::CFRSplineGewaehlt("path02:spl"));
  EXPECT_FALSE(flatride::CFRSplineGewaehlt("Path01:SPL"));
  EXPECT_FALSE(flatride::CFRSplineGewaehlt("LoopA:spl"));
  EXPECT_FALSE(flatride::CFRSplineGewaehlt("Pat:spl"));
}

// ---------------------------------------------------------------------------------------------------------------
// What a stop leaves, damaged models
// ---------------------------------------------------------------------------------------------------------------

TEST(CFRModell, StopLeavesAnEarlierPair) {
  Stufe s;
  s.u.temp.Datei("CFR_Karussell/CFR_Karussell.common.ovl", "alt-c");
  s.u.temp.Datei("CFR_Karussell/CFR_Karussell.unique.ovl", "alt-u");
  s.u.temp.Datei("Texture.common.ovl", "neu");
  Rideangaben a;
  // Five points at length 1.0 allow only 2, so the run stops with 955 after the earlier files are
  // in place.
  a.Splines = {{"Loop:spl", 5, 1.0f, false}};
  s.Modell(RidemodellBauen(a));
  EXPECT_EQ(s.Lauf(), 0);
  // A stop replaces neither file of an earlier pair.
  EXPECT_EQ(testhilfe::DateiLesenBinaer(s.Ausgabe() / "CFR_Karussell.common.ovl"), "alt-c");
  EXPECT_EQ(testhilfe::DateiLesenBinaer(s.Ausgabe() / "CFR_Karussell.unique.ovl"), "alt-u");
  // No shared texture is copied on a stop.
  EXPECT_FALSE(fs::exists(s.Ausgabe() / "Texture.common.ovl"));
  EXPECT_FALSE(fs::exists(fs::path(s.Temp) / "_TempOVLHelp.ovl"));  // the help file is held in memory
  // Slot 9 still holds its content after the stop, which shows the slots live in the workspace's
  // memory.
  EXPECT_FALSE(s.ws.OvlSlotDatei[9].Inhalt().empty());  // the slots are kept in memory
  // Every slot file is closed: the workspace holds none open.
  for (int k = 1; k <= ovl::OvlSlotAnzahl; ++k) EXPECT_FALSE(s.ws.OvlSlotDatei[static_cast<std::size_t>(k)].IstOffen()) << k;
}

TEST(CFRModell, DamagedModelIsRefusedWithItsOwnMessages) {
  {
    // The shape's mesh list points past the end of the model.
    Stufe s;
    Ridemodell m = RidemodellBauen({});
    // Unique data block 0 holds the shape. Its address minus the block's base address gives the
    // offset used below.
    std::string& d = m.Paar.UniqueDaten[0];
    const std::uint32_t basis = m.Paar.Blockadresse(true, 2, 4);
    const std::uint32_t shape = m.Paar.UniqueNamen[1].Daten - basis;
    const std::string weit = Le32(0x7FFFFFF0u);
    // The word 40 bytes into the shape is the mesh-list pointer. Moving it far past the end gives
    // 536, whose message starts with the fixed text checked below.
    d.replace(shape + 40, 4, weit);
    s.Modell(m);
    EXPECT_EQ(s.Lauf(), 0);
    ASSERT_EQ(s.Nachrichten().size(), 1u);
    EXPECT_EQ(s.Nachrichten()[0].rfind("Fehler 536! Das Modell Karussell ist beschädigt: ein Verweis (Adresse ", 0), 0u)
        << s.Nachrichten()[0];
  }
  {
    // The mesh's reference fields have no Symbol entry.
    Stufe s;
    s.u.optionen().SpracheEnglisch = 1;
    Ridemodell m = RidemodellBauen({});
    // From index 2 on, the Symbol entries no longer name the mesh's reference fields, so the
    // lookup of a field address fails with 537.
    for (std::size_t i = 2; i < m.Paar.Symbole.size(); ++i) m.Paar.Symbole[i].Feld = 1;
    s.Modell(m);
    EXPECT_EQ(s.Lauf(), 0);
    ASSERT_EQ(s.Nachrichten().size(), 1u);
    EXPECT_EQ(s.Nachrichten()[0].rfind("Error 537! The model Karussell is damaged: the Symbollist has no entry for the "
                                       "field at address ",
                                       0),
              0u)
        << s.Nachrichten()[0];
  }
}

}  // namespace
