// The BoneAnim and FlexiTexture takeovers: exact layouts, the keyframe test, the texture side and budget with
// the track's and the flat ride's limits, the choice of animations; the track builder's steps with their blocks;
// and models cut short at every length.

// g++ 12 at -O3 reports a null argument to memmove when it inlines the copy of an empty std::vector of a
// trivially copyable struct (the tables below hold such vectors); the copy is correct, the report is a known
// false positive of that compiler version.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wnonnull"
#endif

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "UebernahmeTesthilfe.h"
#include "modell/Uebernahme.h"
#include "ovl/OvlGrenzen.h"

namespace {

using namespace testhilfe;
using ovl::StrukturdatenCommon;
using ovl::Texturpixel;

std::string Keys(std::uint32_t anzahl, float basis) {
  std::string s;
  for (std::uint32_t i = 0; i < anzahl * 4; ++i) s += LeF32(basis + static_cast<float>(i));
  return s;
}

std::string Bytes(std::size_t n, char basis) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(basis + static_cast<char>(i % 50));
  return s;
}

bool Pass(Uebernahmeumgebung& u, bool (*pass)(modell::ModellKontext&, const modell::UebernahmeForm&),
          const modell::UebernahmeForm& form = modell::SchienenUebernahmeForm()) {
  modell::ModellKontext& k = u.Kontext();
  return ovl::BlockOeffnen(k.ws, StrukturdatenCommon) && pass(k, form);
}

TEST(UebernahmeBoneAnim, ZweiBonesGenauNachLayout) {
  Uebernahmeumgebung u;
  u.bild.String("Anim:ban");
  const std::uint32_t hip = u.bild.String("Hip");
  const std::uint32_t leg = u.bild.String("Leg");
  const std::string hipT = Keys(2, 1);
  const std::string legT = Keys(1, 100);
  const std::string legR = Keys(3, 200);
  const std::uint32_t aLegR = u.bild.Daten(legR);
  const std::uint32_t aHipT = u.bild.Daten(hipT);
  const std::uint32_t aLegT = u.bild.Daten(legT);
  const std::uint32_t bones = u.bild.Daten(W({hip, 2, aHipT, 0, 0xDEAD, leg, 1, aLegT, 3, aLegR}));
  u.Name("Anim:ban", u.bild.Daten(W({2, bones}) + F({10.0f})));
  ASSERT_TRUE(Pass(u, modell::BoneAnimPass));

  EXPECT_EQ(u.Slot(StrukturdatenCommon).size(), 148u);
  u.Pruefen(StrukturdatenCommon, 0,
            {Wert(2), Zeiger(StrukturdatenCommon, 12), Fl(10.0f), Dekl("Hip"), Wert(2), Zeiger(StrukturdatenCommon, 52),
             Wert(0), Wert(0), Dekl("Leg"), Wert(1), Zeiger(StrukturdatenCommon, 84), Wert(3),
             Zeiger(StrukturdatenCommon, 100)});
  EXPECT_EQ(AlsHex(u.Bytes(StrukturdatenCommon, 52, 96)), AlsHex(hipT + legT + legR));
  u.Pruefen(ovl::NamensverzeichnisCommon, 0, {Dekl("Anim:ban"), Zeiger(StrukturdatenCommon, 0), Wert(1)});
  u.Pruefen(ovl::StructureDirectoryCommon, 0,
            {Wert(0), Zeiger(StrukturdatenCommon, 0), Wert(0), Zeiger(ovl::NamensverzeichnisCommon, 0), Wert(0)});
  EXPECT_TRUE(u.Slot(ovl::Symbolliste).empty());
}

TEST(UebernahmeBoneAnim, KeyframesProSekundeJeBone) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> bones;  // translation, rotation keys
    float t;
    bool ok;
  } faelle[] = {
      {{{4, 0}}, 0.1f, true},    {{{10, 10}}, 2.0f, true},  {{{10, 10}}, 1.9f, false}, {{{10, 10}}, 0.0f, true},
      {{{10, 10}}, -1.0f, true}, {{{10, 10}}, nan, true},   {{{3, 2}}, 0.5f, true},    {{{3, 3}}, 0.5f, false},
      {{{5, 0}}, 0.1f, false},   {{{2, 3}}, 0.1f, false},   // from five keys on a bone is tested
      {{{15, 0}, {0, 15}}, 2.0f, true},  // keys of different bones are never added up
      {{{1, 1}, {6, 0}}, 0.5f, false},   // the second bone fails
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.t) + " " + std::to_string(f.bones[0].first));
    Uebernahmeumgebung u;
    u.bild.String("Anim:ban");
    std::string bones;
    for (const auto& [nt, nr] : f.bones) {
      const std::uint32_t t = u.bild.Daten(Keys(nt, 0));
      const std::uint32_t r = u.bild.Daten(Keys(nr, 0));
      bones += W({0, nt, t, nr, r});
    }
    const std::uint32_t liste = u.bild.Daten(bones);
    u.Name("Anim:ban", u.bild.Daten(W({static_cast<std::uint32_t>(f.bones.size()), liste}) + F({f.t})));
    EXPECT_EQ(Pass(u, modell::BoneAnimPass), f.ok);
    if (f.ok) {
      EXPECT_TRUE(u.Nachrichten().empty());
    } else {
      ASSERT_EQ(u.Nachrichten().size(), 1u);
      EXPECT_EQ(u.Nachrichten()[0].rfind("Fehler 953! Eine Animation enthält mehr als 10 ", 0), 0u);
    }
  }
}

// A writer stores every bone's keys in a place of their own, so the keys a model's animations copy add up to no
// more than the model's bytes; a small allowance (ovl::ModellKeyZugabe) takes a bone whose translation and rotation
// name one array. 1000 bones naming one array of 1000 keys, at a duration of 0 that the keyframe test lets pass,
// would copy 32 MB from a model of 36 KB: the model is refused at the count that takes the keys past its bytes and
// the allowance (364, in words that say so), before any key is copied.
TEST(UebernahmeBoneAnim, KeysBeyondTheModelsBytesMakeItDamaged) {
  const struct {
    const char* name;
    std::uint32_t bones, keys;
    bool eigene;  // each bone its own translation and rotation keys, else all naming one array
  } faelle[] = {
      {"bones with keys of their own", 100, 50, true},
      {"a bone's translation and rotation naming one array", 1, 50, false},
      {"1000 bones naming one array of 1000 keys", 1000, 1000, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Uebernahmeumgebung u;
    u.bild.String("Anim:ban");
    const std::uint32_t gemeinsam = u.bild.Daten(Keys(f.keys, 0));
    std::vector<std::uint32_t> arrays;
    for (std::uint32_t i = 0; f.eigene && i < 2 * f.bones; ++i) arrays.push_back(u.bild.Daten(Keys(f.keys, 0)));
    std::string bones;
    for (std::uint32_t i = 0; i < f.bones; ++i)
      bones += W({0, f.keys, f.eigene ? arrays[2 * i] : gemeinsam, f.keys, f.eigene ? arrays[2 * i + 1] : gemeinsam});
    const std::uint32_t liste = u.bild.Daten(bones);
    u.Name("Anim:ban", u.bild.Daten(W({f.bones, liste}) + F({0.0f})));
    // The count at which the keys, translation before rotation bone by bone, pass the model's bytes.
    std::uint64_t summe = 0;
    std::optional<std::uint64_t> adresse;
    for (std::uint32_t i = 0; i < 2 * f.bones && !adresse; ++i) {
      summe += 16 * std::uint64_t{f.keys};
      if (summe > u.bild.Ende() + ovl::ModellKeyZugabe)
        adresse = liste + 20 * std::uint64_t{i / 2} + (i % 2 == 0 ? 4 : 12);
    }
    const bool genommen = Pass(u, modell::BoneAnimPass);
    EXPECT_LE(u.Slot(StrukturdatenCommon).size(), u.bild.Ende() + ovl::ModellKeyZugabe + 20 * f.bones + 12);
    EXPECT_EQ(genommen, !adresse);
    if (!adresse) {
      EXPECT_TRUE(u.Nachrichten().empty());
      EXPECT_EQ(u.Slot(StrukturdatenCommon).size(),
                12 + 20 * std::size_t{f.bones} + 32 * std::size_t{f.bones} * f.keys);
      continue;
    }
    EXPECT_EQ(u.Nachrichten(),
              std::vector<std::string>{"Fehler 364! Das Schienen-Modell Curve45 wird nicht übernommen: die Keys, die "
                                       "seine Animations-Bones nennen (Anzahl an Adresse " + std::to_string(*adresse) +
                                       "), übersteigen die eigenen Bytes des Modells um mehr, als von der Zugabe des "
                                       "Baus (1 MiB für alle seine Modelle) übrig ist."});
  }
}

TEST(UebernahmeBoneAnim, AuswahlDerAnimationen) {
  const auto namen = [](Uebernahmeumgebung& u) {
    std::vector<std::string> gefunden;
    const std::string slot = u.Slot(ovl::NamensverzeichnisCommon);
    for (std::size_t p = 0; p + 12 <= slot.size(); p += 12) {
      const std::uint32_t n = static_cast<unsigned char>(slot[p]) | static_cast<unsigned char>(slot[p + 1]) << 8;
      const std::int32_t offset = u.ws.PointerZielOffset[n];
      for (std::int32_t i = 1; i <= u.ws.DeklarationAnzahl; ++i)
        if (u.ws.DeklarationOffset[i] == offset) gefunden.push_back(u.ws.DeklarationText[i].c_str());
    }
    return gefunden;
  };
  const auto modell = [](Uebernahmeumgebung& u) {
    for (const char* name : {"AnimationTemplate:ban", "Anim1Idle:ban", "animationtemplate:ban", "Walk:BAN"}) {
      u.bild.String(name);
    }
    const std::uint32_t anim = u.bild.Daten(W({0, 0}) + F({1.0f}));
    for (const char* name : {"AnimationTemplate:ban", "Anim1Idle:ban", "animationtemplate:ban", "Walk:BAN"})
      u.Name(name, anim);
  };
  {
    Uebernahmeumgebung u;
    modell(u);
    ASSERT_TRUE(Pass(u, modell::BoneAnimPass));
    EXPECT_EQ(namen(u), (std::vector<std::string>{"Anim1Idle:ban", "animationtemplate:ban"}));
  }
  {
    Uebernahmeumgebung u;
    modell(u);
    modell::UebernahmeForm flat;
    flat.BoneAnimNamen = {"Anim1Idle:ban", "Anim2Start:ban"};
    ASSERT_TRUE(Pass(u, modell::BoneAnimPass, flat));
    EXPECT_EQ(namen(u), (std::vector<std::string>{"Anim1Idle:ban"}));
  }
}

// --- FlexiTexture ---

struct Testframe {
  std::uint32_t seite;
  bool alpha;
};

// A FlexiTexture record with A = 1 and the given frames, each with its palette and planes; gives its address.
std::uint32_t Textur(Hilfsbild& bild, std::uint32_t seite, const std::vector<Testframe>& frames) {
  std::string frameliste;
  for (const Testframe& f : frames) {
    const std::uint32_t palette = bild.Daten(Bytes(1024, 'p'));
    const std::uint32_t farbe = bild.Daten(Bytes(std::size_t{f.seite} * f.seite, 'c'));
    const std::uint32_t alpha = f.alpha ? bild.Daten(Bytes(std::size_t{f.seite} * f.seite, 'a')) : 0;
    frameliste += W({0x21, f.seite, 0x23, 0x24, palette, farbe, alpha});
  }
  const std::uint32_t woerter = bild.Daten(W({0xA1}));
  const std::uint32_t fr = bild.Daten(frameliste);
  return bild.Daten(W({0x10, seite, 0x12, 0x13, 0x14, 1, woerter, static_cast<std::uint32_t>(frames.size()), fr}));
}

TEST(UebernahmeFlexiTexture, ZweiFramesGenauNachLayout) {
  Uebernahmeumgebung u;
  u.bild.String("Tex:ftx");
  const std::string p1 = Bytes(1024, 'P');
  const std::string p2 = Bytes(1024, 'Q');
  const std::string c1 = Bytes(256, 'c');
  const std::string a1 = Bytes(256, 'a');
  const std::string c2 = Bytes(16, 'C');
  const std::uint32_t ap1 = u.bild.Daten(p1);
  const std::uint32_t ap2 = u.bild.Daten(p2);
  const std::uint32_t ac1 = u.bild.Daten(c1);
  const std::uint32_t aa1 = u.bild.Daten(a1);
  const std::uint32_t ac2 = u.bild.Daten(c2);
  const std::uint32_t liste = u.bild.Daten(W({0xA1, 0xA2}));
  const std::uint32_t frames =
      u.bild.Daten(W({0x21, 16, 0x23, 0x24, ap1, ac1, aa1, 0x31, 4, 0x33, 0x34, ap2, ac2, 0}));
  u.Name("Tex:ftx", u.bild.Daten(W({0x10, 16, 0x12, 0x13, 0x14, 2, liste, 2, frames})));
  ASSERT_TRUE(Pass(u, modell::FlexiTexturePass));

  EXPECT_EQ(u.Slot(StrukturdatenCommon).size(), 2148u);
  u.Pruefen(StrukturdatenCommon, 0,
            {Wert(0x10), Wert(16), Wert(0x12), Wert(0x13), Wert(0x14), Wert(2), Zeiger(StrukturdatenCommon, 36),
             Wert(2), Zeiger(StrukturdatenCommon, 44), Wert(0xA1), Wert(0xA2),
             Wert(0x21), Wert(16), Wert(0x23), Wert(0x24), Zeiger(StrukturdatenCommon, 100), Zeiger(Texturpixel, 0),
             Zeiger(Texturpixel, 256),
             Wert(0x31), Wert(4), Wert(0x33), Wert(0x34), Zeiger(StrukturdatenCommon, 1124), Zeiger(Texturpixel, 512),
             Wert(0)});
  EXPECT_EQ(AlsHex(u.Bytes(StrukturdatenCommon, 100, 4096)), AlsHex(p1 + p2));
  EXPECT_EQ(AlsHex(u.Slot(Texturpixel)), AlsHex(c1 + a1 + c2));
  EXPECT_EQ(u.ws.SlotAktuellerBlock[Texturpixel], 1);
  u.Pruefen(ovl::StructureDirectoryCommon, 0,
            {Wert(2), Zeiger(StrukturdatenCommon, 0), Wert(0), Zeiger(ovl::NamensverzeichnisCommon, 0), Wert(0)});
}

TEST(UebernahmeFlexiTexture, SeiteUndBudget) {
  const struct {
    std::vector<std::pair<std::uint32_t, std::vector<Testframe>>> texturen;
    int meldung;  // 0: passes
  } faelle[] = {
      {{{256, {}}}, 0},
      {{{257, {}}}, 950},
      {{{256, {}}, {256, {}}}, 0},                      // 131072 exactly
      {{{256, {}}, {256, {}}, {1, {}}}, 952},           // a third texture of any side
      {{{256, {{256, true}}}}, 0},                      // 65536 + 65536
      {{{256, {}}, {256, {{1, true}}}}, 952},           // an alpha plane over the budget
      {{{256, {}}, {255, {}}, {9, {}}, {8, {}}}, 0},    // 65536 + 65025 + 81 + 256 = 130898
      {{{256, {}}, {255, {}}, {9, {}}, {8, {}}, {8, {}}}, 952},
      {{{128, {{128, true}, {128, true}, {128, true}, {128, true}}}}, 0},  // 16384 + 4 * 16384
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.texturen.size()) + " textures, message " + std::to_string(f.meldung));
    Uebernahmeumgebung u;
    for (std::size_t i = 0; i < f.texturen.size(); ++i) u.bild.String("T" + std::to_string(i) + ":ftx");
    for (std::size_t i = 0; i < f.texturen.size(); ++i)
      u.Name("T" + std::to_string(i) + ":ftx", Textur(u.bild, f.texturen[i].first, f.texturen[i].second));
    EXPECT_EQ(Pass(u, modell::FlexiTexturePass), f.meldung == 0);
    if (f.meldung == 0) {
      EXPECT_TRUE(u.Nachrichten().empty());
      EXPECT_EQ(u.ws.SlotAktuellerBlock[Texturpixel], static_cast<std::int32_t>(f.texturen.size()));
    } else {
      ASSERT_EQ(u.Nachrichten().size(), 1u);
      EXPECT_EQ(u.Nachrichten()[0].rfind("Fehler " + std::to_string(f.meldung) + "! ", 0), 0u) << u.Nachrichten()[0];
    }
  }
}

TEST(UebernahmeFlexiTexture, ZuGrosseSeiteStopptBevorFramesGelesenWerden) {
  Uebernahmeumgebung u;
  u.bild.String("Tex:ftx");
  u.Name("Tex:ftx", u.bild.Daten(W({0x10, 257, 0, 0, 0, 0, 0xFFFFFF00, 5, 0xFFFFFF00})));
  EXPECT_FALSE(Pass(u, modell::FlexiTexturePass));
  ASSERT_EQ(u.Nachrichten().size(), 1u);
  EXPECT_EQ(u.Nachrichten()[0], "Fehler 950! Textur ist größer als 256 Pixel.");
}

TEST(UebernahmeFlexiTexture, OhneFramesLeererPixelblock) {
  Uebernahmeumgebung u;
  u.bild.String("Tex:ftx");
  u.Name("Tex:ftx", Textur(u.bild, 64, {}));
  ASSERT_TRUE(Pass(u, modell::FlexiTexturePass));
  EXPECT_EQ(u.Slot(StrukturdatenCommon).size(), 40u);
  EXPECT_EQ(u.ws.SlotAktuellerBlock[Texturpixel], 1);
  EXPECT_TRUE(u.Slot(Texturpixel).empty());
}

TEST(UebernahmeFlexiTexture, GrenzenDesFlatrides) {
  static constexpr shell::Meldungstext Tabelle[] = {
      {951, "Fehler 951! Textur ist größer als 512 Pixel.", "Error 951! Texture is larger than 512 pixel."},
      {952, "Fehler 952! Zu viele und zu große (Alpha-)Texturen im Modell.",
       "Error 952! Model contains too many and too large (alpha-)textures."},
  };
  const struct {
    std::uint32_t seite;
    std::vector<Testframe> frames;
    int meldung;
  } faelle[] = {{512, {}, 0}, {513, {}, 951}, {512, {{512, true}}, 952}, {256, {{256, true}}, 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.seite);
    Uebernahmeumgebung u;
    u.grenzen.TexturMaxSeite = 512;
    u.grenzen.MeldungTexturSeite = 951;
    u.grenzen.TexturBudget = 524288;
    u.grenzen.TexturBudgetAlpha = 262144;
    u.grenzen.Meldungen = Tabelle;
    u.bild.String("Tex:ftx");
    u.Name("Tex:ftx", Textur(u.bild, f.seite, f.frames));
    EXPECT_EQ(Pass(u, modell::FlexiTexturePass), f.meldung == 0);
    if (f.meldung != 0) {
      ASSERT_EQ(u.Nachrichten().size(), 1u);
      EXPECT_EQ(u.Nachrichten()[0].rfind("Fehler " + std::to_string(f.meldung) + "! ", 0), 0u);
    }
  }
}

// The frames of a FlexiTexture, their palettes and planes laid out apart and back to back, as a writer lays them
// out, are taken. Each other case makes a field name bytes that another field of the model already names, which no
// writer does: the model is damaged at that field (364, in its words for data named twice), before any frame of
// the texture is written, so no bytes of the model are output twice. 1000 frames naming one plane of 64 KiB would
// write 64 MiB from a model of 1 MiB.
TEST(UebernahmeFlexiTexture, FramesNamingBytesNamedAlreadyMakeTheModelDamaged) {
  enum class Teilt { Nichts, Palette, Farbebene, FarbebeneZurHaelfte, AlphaIstFarbe, Wortliste, Frameliste,
                     TausendFrames };
  const struct {
    const char* name;
    Teilt teilt;
  } faelle[] = {
      {"apart, back to back", Teilt::Nichts},
      {"the second frame names the first one's palette", Teilt::Palette},
      {"the second frame names the first one's colour plane", Teilt::Farbebene},
      {"the second frame's colour plane begins inside the first one's", Teilt::FarbebeneZurHaelfte},
      {"a frame's alpha plane is its colour plane", Teilt::AlphaIstFarbe},
      {"a second texture names the first one's word list", Teilt::Wortliste},
      {"a second texture names the first one's frames", Teilt::Frameliste},
      {"1000 frames naming one colour plane of 64 KiB", Teilt::TausendFrames},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Uebernahmeumgebung u;
    u.bild.String("A:ftx");
    u.bild.String("B:ftx");
    const bool tausend = f.teilt == Teilt::TausendFrames;
    const std::uint32_t seite = tausend ? 256 : 16;
    const std::size_t ebene = std::size_t{seite} * seite;
    const std::uint32_t p1 = u.bild.Daten(Bytes(1024, 'p'));
    const std::uint32_t c1 = u.bild.Daten(Bytes(ebene, 'c'));
    const std::uint32_t p2 = u.bild.Daten(Bytes(1024, 'q'));
    const std::uint32_t c2 = u.bild.Daten(Bytes(ebene, 'd'));
    const std::uint32_t a2 = u.bild.Daten(Bytes(ebene, 'a'));
    std::string frameliste =
        W({0x21, seite, 0x23, 0x24, p1, c1, 0}) +
        W({0x31, seite, 0x33, 0x34, f.teilt == Teilt::Palette ? p1 : p2,
           f.teilt == Teilt::Farbebene             ? c1
           : f.teilt == Teilt::FarbebeneZurHaelfte ? c1 + static_cast<std::uint32_t>(ebene / 2)
                                                   : c2,
           f.teilt == Teilt::AlphaIstFarbe ? c2 : a2});
    for (std::uint32_t i = 2; tausend && i < 1000; ++i)
      frameliste += W({0x41, seite, 0x43, 0x44, u.bild.Daten(Bytes(1024, 'r')), c1, 0});
    const std::uint32_t woerter = u.bild.Daten(W({0xA1}));
    const std::uint32_t frames = u.bild.Daten(frameliste);
    const auto anzahl = static_cast<std::uint32_t>(frameliste.size() / 28);
    const std::uint32_t a = u.bild.Daten(W({0x10, seite, 0x12, 0x13, 0x14, 1, woerter, anzahl, frames}));
    u.Name("A:ftx", a);
    std::uint32_t b = 0;
    if (f.teilt == Teilt::Wortliste || f.teilt == Teilt::Frameliste) {
      const std::uint32_t eigeneWoerter = u.bild.Daten(W({0xB1}));
      const std::uint32_t eigenerFrame =
          u.bild.Daten(W({0x51, 4, 0x53, 0x54, u.bild.Daten(Bytes(1024, 's')), u.bild.Daten(Bytes(16, 'e')), 0}));
      b = u.bild.Daten(W({0x10, 4, 0x12, 0x13, 0x14, 1, f.teilt == Teilt::Wortliste ? woerter : eigeneWoerter,
                          f.teilt == Teilt::Frameliste ? anzahl : 1,
                          f.teilt == Teilt::Frameliste ? frames : eigenerFrame}));
      u.Name("B:ftx", b);
    }
    const std::uint32_t zweiter = frames + 28;
    const std::uint32_t adresse = f.teilt == Teilt::Palette         ? zweiter + 16
                                  : f.teilt == Teilt::AlphaIstFarbe ? zweiter + 24
                                  : f.teilt == Teilt::Wortliste     ? b + 24
                                  : f.teilt == Teilt::Frameliste    ? frames + 16
                                  : tausend                         ? zweiter + 28 + 20  // the third frame
                                                                    : zweiter + 20;
    const bool genommen = Pass(u, modell::FlexiTexturePass);
    // Whatever is taken or refused, the textures' bytes in the output are no more than the model holds.
    EXPECT_LE(u.Slot(StrukturdatenCommon).size() + u.Slot(Texturpixel).size(), u.bild.Ende());
    if (f.teilt == Teilt::Nichts) {
      EXPECT_TRUE(genommen);
      EXPECT_TRUE(u.Nachrichten().empty());
      EXPECT_EQ(u.Slot(Texturpixel).size(), 3 * ebene);
      continue;
    }
    EXPECT_FALSE(genommen);
    EXPECT_EQ(u.Nachrichten(), std::vector<std::string>{"Fehler 364! Das Schienen-Modell Curve45 ist beschädigt: die "
                                                        "an Adresse " + std::to_string(adresse) +
                                                        " genannten Daten werden zweimal genannt."});
    // Nothing of the texture naming the bytes again; a first texture before it stands whole.
    EXPECT_EQ(u.Slot(Texturpixel).size(), b != 0 ? 3 * ebene : 0u);
  }
}

// --- The track builder's steps ---

// A model with every kind of structure the track takes over: a visual with one StaticShape entry and one
// BoneShape entry, a StaticShape, a BoneShape, a BoneAnim, "AnimationTemplate:ban" and a FlexiTexture.
void Vollmodell(Uebernahmeumgebung& u) {
  for (const char* s : {"Curve45:svd", "Curve45:shs", "Curve45:bsh", "Walk:ban", "AnimationTemplate:ban", "Tex:ftx"})
    u.bild.String(s);
  const std::uint32_t bone = u.bild.String("Bone");
  // Visual entries.
  const std::uint32_t e1 = u.bild.Daten(W({0, 0, 0, 0, 0, 0, 0, 0}) + F({1, 1, 0, 1, 0, 1, 100}) + W({0, 0, 0}));
  const std::uint32_t anim = u.bild.Daten(W({0x7000}));
  const std::uint32_t e2 = u.bild.Daten(W({3, 0, 0, 0, 0, 0, 0, 0}) + F({1, 1, 0, 1, 0, 1, 100}) + W({1, 0, anim}));
  const std::uint32_t eintraege = u.bild.Daten(W({e1, e2}));
  u.Name("Curve45:svd", u.bild.Daten(W({1, 2, 3, 4, 5, 2, eintraege, 0, 0, 0, 0, 0, 0})));
  u.Symbol(e1 + 8, "Curve45:shs");
  u.Symbol(e2 + 16, "Curve45:bsh");
  u.Symbol(0x7000, "Walk:ban");
  // StaticShape.
  const std::uint32_t sv = u.bild.Daten(F({0, 0, 0, 0, 0, 0, 0, 0, 0}) + F({1, 1, 1, 0, 0, 0, 0, 0, 0}));
  const std::uint32_t si = u.bild.Daten(W({0, 1, 0}));
  const std::uint32_t sm = u.bild.Daten(W({0, 0, 0, 0, 12, 0, 2, 3, sv, si}));
  const std::uint32_t sl = u.bild.Daten(W({sm}));
  u.Name("Curve45:shs", u.bild.Daten(F({0, 0, 0, 0, 0, 0}) + W({2, 3, 1, 1, sl, 0, 0, 0})));
  u.Symbol(sm + 4, "Tex:ftx");
  u.Symbol(sm + 8, "Tex:txs");
  // BoneShape.
  const std::uint32_t bv = u.bild.Daten(F({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + F({2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
  const std::uint32_t bi = u.bild.Daten(Le16(0) + Le16(1) + Le16(0) + Le16(0));
  const std::uint32_t bm = u.bild.Daten(W({0, 0, 0, 0, 12, 0, 2, 3, bv, bi}));
  const std::uint32_t bl = u.bild.Daten(W({bm}));
  const std::uint32_t bones = u.bild.Daten(W({bone, 0xFFFFFFFF}));
  const std::uint32_t mat = u.bild.Daten(Keys(4, 0));
  u.Name("Curve45:bsh", u.bild.Daten(F({0, 0, 0, 0, 0, 0}) + W({2, 3, 1, 1, bl, 1, bones, mat, mat})));
  u.Symbol(bm + 4, "Tex:ftx");
  u.Symbol(bm + 8, "Tex:txs");
  // BoneAnim, the template, FlexiTexture.
  const std::uint32_t keys = u.bild.Daten(Keys(2, 0));
  const std::uint32_t banBones = u.bild.Daten(W({0, 1, keys, 1, keys + 16}));
  u.Name("Walk:ban", u.bild.Daten(W({1, banBones}) + F({1.0f})));
  u.Name("AnimationTemplate:ban", u.bild.Daten(W({1, banBones}) + F({1.0f})));
  u.Name("Tex:ftx", Textur(u.bild, 16, {{16, true}}));
}

TEST(UebernahmeSchritte, BloeckeDesDatenpaars) {
  Uebernahmeumgebung u;
  Vollmodell(u);
  modell::ModellKontext& k = u.Kontext();
  for (const modell::ModellSchritt schritt : modell::SchienenModellSchritte()) ASSERT_TRUE(schritt(k));
  EXPECT_TRUE(u.Nachrichten().empty());
  // Slot 9: visual, StaticShapes, BoneShapes; slot 5: StaticShape data, BoneShape data, BoneAnims, FlexiTextures.
  EXPECT_EQ(k.ws.SlotAktuellerBlock[ovl::StrukturdatenUnique], 3);
  EXPECT_EQ(k.ws.SlotBlockLaenge[ovl::StrukturdatenUnique][1], 52 + 8 + 72 + 80);
  EXPECT_EQ(k.ws.SlotBlockLaenge[ovl::StrukturdatenUnique][2], 56 + 4 + 40);
  EXPECT_EQ(k.ws.SlotBlockLaenge[ovl::StrukturdatenUnique][3], 60 + 4 + 40);
  EXPECT_EQ(k.ws.SlotAktuellerBlock[StrukturdatenCommon], 4);
  EXPECT_EQ(k.ws.SlotBlockLaenge[StrukturdatenCommon][1], 72 + 12);
  EXPECT_EQ(k.ws.SlotBlockLaenge[StrukturdatenCommon][2], 8 + 64 + 64 + 88 + 6);
  EXPECT_EQ(k.ws.SlotBlockLaenge[StrukturdatenCommon][3], 12 + 20 + 32);  // no AnimationTemplate:ban
  EXPECT_EQ(k.ws.SlotBlockLaenge[StrukturdatenCommon][4], 36 + 4 + 28 + 1024);
  EXPECT_EQ(k.ws.SlotAktuellerBlock[Texturpixel], 1);
  EXPECT_EQ(k.ws.SlotBlockLaenge[Texturpixel][1], 512);
  // Visual: 3 Symbols (two shapes, one animation), StaticShape 2, BoneShape 2.
  EXPECT_EQ(u.Slot(ovl::Symbolliste).size(), 7u * 12u);
  u.Pruefen(ovl::StructureDirectoryUnique, 0, {Wert(4)});
  u.Pruefen(ovl::StructureDirectoryUnique, 16, {Wert(3), Wert(3)});
  u.Pruefen(ovl::StructureDirectoryUnique, 36, {Wert(2), Wert(1)});
  u.Pruefen(ovl::StructureDirectoryUnique, 56, {Wert(2)});
}

TEST(UebernahmeSchritte, OhneStrukturenBleibenDieBloeckeLeer) {
  Uebernahmeumgebung u;
  u.bild.String("x");
  modell::ModellKontext& k = u.Kontext();
  for (const modell::ModellSchritt schritt : modell::SchienenModellSchritte()) ASSERT_TRUE(schritt(k));
  EXPECT_EQ(k.ws.SlotAktuellerBlock[ovl::StrukturdatenUnique], 3);
  EXPECT_EQ(k.ws.SlotAktuellerBlock[StrukturdatenCommon], 4);
  EXPECT_EQ(k.ws.SlotAktuellerBlock[Texturpixel], 0);
}

TEST(UebernahmeSchritte, GekuerzteModelleGebenEineMeldungUndKeinenAbsturz) {
  Uebernahmeumgebung voll;
  Vollmodell(voll);
  const std::size_t groesse = voll.bild.Ende();
  // Every eleventh length (a prime step meets every field position modulo 4 and every structure).
  for (std::size_t laenge = voll.bild.Stringtabellengroesse(); laenge < groesse; laenge += 11) {
    SCOPED_TRACE(laenge);
    Uebernahmeumgebung u;
    Vollmodell(u);
    u.bild.Kuerzen(laenge);
    modell::ModellKontext& k = u.Kontext();
    bool ok = true;
    for (const modell::ModellSchritt schritt : modell::SchienenModellSchritte()) {
      ok = schritt(k);
      if (!ok) break;
    }
    EXPECT_FALSE(ok);
    ASSERT_EQ(u.Nachrichten().size(), 1u);
    EXPECT_EQ(u.Nachrichten()[0].rfind("Fehler 364! ", 0), 0u) << u.Nachrichten()[0];
  }
}

}  // namespace
