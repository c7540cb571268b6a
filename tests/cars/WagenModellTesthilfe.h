#pragma once
// Car models as "Importer" makes them, built byte by byte from the documented records into a model pair
// (tests/support/Modellpaar), and a frame that runs the car model takeover on a workspace set up as the car build
// leaves it before the first model (a RideCar stand-in in slot 9 block 1, new blocks in slots 9 and 5), then
// reads the slot files back for field-by-field checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "cars/WagenModell.h"
#include "ovl/OvlArbeitsbereich.h"
#include "shell/Main.h"
#include "support/Modellpaar.h"
#include "support/OvlTestpaar.h"
#include "support/ScriptedUi.h"
#include "support/TempVerzeichnis.h"

namespace wagentest {

using testhilfe::Le32;
using testhilfe::LeF32;

struct Textur {
  std::uint32_t Breite = 16;
  struct Frame {
    std::uint32_t Breite = 16;
    bool Alpha = false;
  };
  std::vector<Frame> Frames{Frame{}};
};

struct Anim {
  std::string Name = "Fahrt:ban";
  float Dauer = 1.0f;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Bones{{2, 1}};  // translation and rotation key counts
  // The model holds one key array, as long as the largest count, and every bone names it for both kinds (a
  // hand-made model whose bones share their keys); false: each count has keys of its own.
  bool EinArray = false;
};

struct Spline {
  std::uint32_t N = 2;
  std::uint32_t C = 0;
};

// What a test varies; the defaults give a model that passes every check and every limit.
struct Wagenbauplan {
  std::string Name = "Wagen1";
  std::uint32_t Art = 0;              // the DetailStufe's kind in the model (written as 3 whatever it is)
  float Distanz = 1001.0f;            // the DetailStufe's distance
  std::uint32_t FuenftesWort = 12;    // the mesh's word at offset 16
  std::uint32_t Flag = 0;             // the mesh's triangle-set flag
  std::vector<std::array<float, 3>> Positionen{{0, 0, 0}, {4, 0, 0}, {0, 4, 4}};
  std::uint32_t Indizes = 3;          // index count of the shape and of its mesh
  std::uint32_t Bones = 1;            // EffectBone count
  std::uint32_t Meshes = 1;           // mesh count written into the shape (the record holds one mesh)
  std::vector<Anim> Anims{Anim{}, Anim{"AnimationTemplate:ban", 1.0f, {}}};
  std::vector<Textur> Texturen{Textur{}};
  std::vector<Spline> Splines{Spline{}};
  std::vector<std::string> UniqueReferenzen;
  std::vector<std::string> ZusatzNamen;  // further unique names (tags for the checks), data at 0
  std::string VisualName;                // empty: Name + ":svd"
  std::string ShapeName;                 // empty: Name + "Body:bsh"
  bool MitVisual = true;
  bool MitSymbolen = true;
  // Layouts of "Importer" the takeover refuses: the visual's flag bit of an expansion pack (0x01000000 "Soaked!",
  // a 56-byte record with the proxy reference at 52; 0x02000000 "Wild!", 60 bytes with 0xFFFFFFFF at 56), and a
  // support mesh listed before the shape's mesh (offset 32 then counts 1 mesh without support, offset 36 all 2).
  std::uint32_t Erweiterung = 0;
  bool SupportMesh = false;
};

// Pair addresses of the model's records, for checks.
struct Wagenmodell {
  testhilfe::Modellpaar Paar;
  std::uint32_t Visual = 0, Stufe = 0, Shape = 0, Mesh = 0, Bezugsfeld = 0;
  std::string Vertices, Dreiecke, Matrix1, Matrix2;
};

inline std::string Woerter(std::uint32_t anzahl, std::uint32_t basis) {
  std::string s;
  for (std::uint32_t i = 0; i < anzahl; ++i) s += Le32(basis + i);
  return s;
}

inline Wagenmodell Bauen(const Wagenbauplan& b) {
  Wagenmodell m;
  testhilfe::Modellpaar& p = m.Paar;
  const std::string body = b.ShapeName.empty() ? b.Name + "Body:bsh" : b.ShapeName;
  for (const Anim& a : b.Anims) p.CommonNamen.push_back({a.Name, 0});
  for (std::size_t i = 0; i < b.Texturen.size(); ++i) p.CommonNamen.push_back({b.Name + "Tex" + std::to_string(i) + ":ftx", 0});
  for (std::size_t i = 0; i < b.Splines.size(); ++i) p.CommonNamen.push_back({b.Name + "Spl" + std::to_string(i) + ":spl", 0});
  if (b.MitVisual) p.UniqueNamen.push_back({b.VisualName.empty() ? b.Name + ":svd" : b.VisualName, 0});
  p.UniqueNamen.push_back({body, 0});
  for (const std::string& n : b.ZusatzNamen) p.UniqueNamen.push_back({n, 0});
  if (b.MitSymbolen) p.Symbole = {{0, body}, {0, "Fahrt:ban"}, {0, "Lack:ftx"}, {0, "Lack:txs"}};
  if (b.MitSymbolen && b.Erweiterung != 0) p.Symbole.push_back({0, b.Name + "Proxy:mam"});
  if (b.MitSymbolen && b.SupportMesh) p.Symbole.insert(p.Symbole.end(), {{0, "Lack:ftx"}, {0, "Lack:txs"}});
  p.WeitereStrings = {"Stufe1", "Bone1"};
  p.UniqueReferenzen = b.UniqueReferenzen;

  // Common data: animations, textures, splines.
  const std::uint32_t c = p.Blockadresse(false, 4, 1);
  std::string cd;
  std::size_t namen = 0;
  for (const Anim& a : b.Anims) {
    const std::uint32_t start = c + static_cast<std::uint32_t>(cd.size());
    p.CommonNamen[namen++].Daten = start;
    const auto n = static_cast<std::uint32_t>(a.Bones.size());
    cd += Le32(n) + Le32(start + 12) + LeF32(a.Dauer);
    std::uint32_t key = start + 12 + 20 * n;
    std::string keys;
    std::uint32_t laengste = 0;
    for (const auto& [t, r] : a.Bones) {
      const std::uint32_t rkey = a.EinArray ? key : key + 16 * t;
      cd += Le32(p.Adresse("Bone1")) + Le32(t) + Le32(t ? key : 0) + Le32(r) + Le32(r ? rkey : 0);
      laengste = std::max({laengste, t, r});
      if (!a.EinArray) {
        key += 16 * (t + r);
        keys += Woerter(4 * (t + r), 0x7000);
      }
    }
    cd += a.EinArray ? Woerter(4 * laengste, 0x7000) : keys;
  }
  for (const Textur& t : b.Texturen) {
    const std::uint32_t start = c + static_cast<std::uint32_t>(cd.size());
    p.CommonNamen[namen++].Daten = start;
    const auto f = static_cast<std::uint32_t>(t.Frames.size());
    cd += Le32(0x61) + Le32(t.Breite) + Le32(0x62) + Le32(0x63) + Le32(0x64) + Le32(2) + Le32(start + 36) + Le32(f) +
          Le32(start + 44);
    cd += Le32(0x65) + Le32(0x66);
    std::uint32_t daten = start + 44 + 28 * f;
    std::string planes;
    for (const Textur::Frame& fr : t.Frames) {
      const std::uint32_t palette = daten;
      const std::uint32_t pixel = palette + 1024;
      const std::uint32_t alpha = pixel + fr.Breite * fr.Breite;
      cd += Le32(0x71) + Le32(fr.Breite) + Le32(0x72) + Le32(0x73) + Le32(palette) + Le32(pixel) +
            Le32(fr.Alpha ? alpha : 0);
      planes += std::string(1024, 'Q') + std::string(fr.Breite * fr.Breite, 'P');
      if (fr.Alpha) planes += std::string(fr.Breite * fr.Breite, 'A');
      daten = alpha + (fr.Alpha ? fr.Breite * fr.Breite : 0);
    }
    cd += planes;
  }
  for (const Spline& s : b.Splines) {
    const std::uint32_t start = c + static_cast<std::uint32_t>(cd.size());
    p.CommonNamen[namen++].Daten = start;
    const std::uint32_t k = s.N + s.C == 0 ? 0 : s.N + s.C - 1;
    const std::uint32_t knoten = start + 32;
    const std::uint32_t laengen = knoten + 36 * s.N;
    const std::uint32_t segmente = laengen + 4 * k;
    cd += Le32(s.N) + Le32(knoten) + Le32(s.C) + LeF32(2.5f) + LeF32(3.5f) + Le32(laengen) + Le32(segmente) +
          LeF32(4.5f);
    cd += Woerter(9 * s.N, 0x8000) + Woerter(k, 0x9000) + std::string(14 * k, 'S');
  }
  p.CommonDaten = {cd};

  // Unique data: visual, BoneShape.
  const std::uint32_t u = p.Blockadresse(true, 2, 4);
  std::string ud;
  const std::uint32_t kopf = (b.Erweiterung & 0x02000000u) != 0 ? 60 : (b.Erweiterung & 0x01000000u) != 0 ? 56 : 52;
  if (b.MitVisual) {
    m.Visual = u;
    m.Stufe = u + kopf + 4;
    m.Bezugsfeld = m.Stufe + 76;
    ud += Le32(0x11 | b.Erweiterung) + Le32(0x12) + LeF32(1.5f) + LeF32(2.5f) + Le32(0x13) + Le32(1) + Le32(u + kopf) +
          Woerter(6, 0x20);
    if (kopf >= 56) ud += Le32(0);  // the proxy reference, filled through its Symbol
    if (kopf >= 60) ud += Le32(0xFFFFFFFFu);
    ud += Le32(m.Stufe);
    ud += Le32(b.Art) + Le32(p.Adresse("Stufe1")) + Le32(0x31) + Le32(0x32) + Le32(0) + Le32(0x33) + Le32(0x34) +
          Le32(0x35) + Woerter(6, 0x40) + LeF32(b.Distanz) + Le32(1) + Le32(0x36) + Le32(m.Stufe + 72);
    ud += Le32(m.Bezugsfeld) + Le32(0);
    p.UniqueNamen[0].Daten = m.Visual;
  }
  m.Shape = u + static_cast<std::uint32_t>(ud.size());
  const std::uint32_t s = m.Shape;
  const auto v = static_cast<std::uint32_t>(b.Positionen.size());
  m.Mesh = s + 64;
  const std::uint32_t vert = m.Mesh + 40;
  const std::uint32_t dreiecke = vert + 44 * v;
  const std::uint32_t dreieckbytes = 6 * (b.Indizes / 3) * (b.Flag ? 3 : 1);
  const std::uint32_t bones = dreiecke + dreieckbytes;
  ud += LeF32(-50) + LeF32(-50) + LeF32(-50) + LeF32(50) + LeF32(50) + LeF32(50);
  // With a support mesh the list of both meshes and the support mesh's record follow the model's other data.
  const std::uint32_t supportListe = bones + 8 * b.Bones + 128 * b.Bones;
  ud += Le32(0x51) + Le32(b.Indizes) + Le32(b.Meshes) + Le32(b.SupportMesh ? 2 : b.Meshes) +
        Le32(b.SupportMesh ? supportListe : s + 60) + Le32(b.Bones) + Le32(bones) + Le32(bones + 8 * b.Bones) +
        Le32(bones + 72 * b.Bones);
  ud += Le32(m.Mesh);
  ud += Le32(0x53) + Le32(0) + Le32(0) + Le32(b.Flag) + Le32(b.FuenftesWort) + Le32(0x54) + Le32(v) +
        Le32(b.Indizes) + Le32(vert) + Le32(dreiecke);
  for (std::uint32_t i = 0; i < v; ++i) {
    for (float f : b.Positionen[i]) m.Vertices += LeF32(f);
    m.Vertices += LeF32(0) + LeF32(1) + LeF32(0) + Le32(0xA0 + i) + Le32(0xB0 + i) + Le32(0xC0 + i) + LeF32(0.25f) +
                  LeF32(0.75f);
  }
  for (std::uint32_t i = 0; i < dreieckbytes / 2; ++i) m.Dreiecke += testhilfe::Le16(i % (v ? v : 1));
  for (std::uint32_t i = 0; i < b.Bones; ++i) {
    m.Matrix1 += Woerter(16, 0xD000 + 16 * i);
    m.Matrix2 += Woerter(16, 0xE000 + 16 * i);
  }
  ud += m.Vertices + m.Dreiecke;
  for (std::uint32_t i = 0; i < b.Bones; ++i) ud += Le32(p.Adresse("Bone1")) + Le32(0xFFFFFFFFu);
  ud += m.Matrix1 + m.Matrix2;
  if (b.SupportMesh) {
    ud += Le32(supportListe + 8) + Le32(m.Mesh);
    ud += Le32(0x55) + Le32(0) + Le32(0) + Le32(b.Flag) + Le32(b.FuenftesWort) + Le32(0x56) + Le32(v) +
          Le32(b.Indizes) + Le32(vert) + Le32(dreiecke);
  }
  p.UniqueDaten = {ud};
  p.UniqueNamen[b.MitVisual ? 1 : 0].Daten = m.Shape;
  if (b.MitSymbolen) {
    p.Symbole[0].Feld = m.Stufe + 16;
    p.Symbole[1].Feld = m.Bezugsfeld;
    p.Symbole[2].Feld = m.Mesh + 4;
    p.Symbole[3].Feld = m.Mesh + 8;
    std::size_t weiter = 4;
    if (b.Erweiterung != 0) p.Symbole[weiter++].Feld = m.Visual + 52;
    if (b.SupportMesh) {
      p.Symbole[weiter++].Feld = supportListe + 8 + 4;
      p.Symbole[weiter].Feld = supportListe + 8 + 8;
    }
  }
  return m;
}

inline std::uint32_t Wort(const std::string& bytes, std::size_t p) {
  if (p + 4 > bytes.size()) return 0xDEADBEEF;
  return std::uint32_t{static_cast<unsigned char>(bytes[p])} |
         std::uint32_t{static_cast<unsigned char>(bytes[p + 1])} << 8 |
         std::uint32_t{static_cast<unsigned char>(bytes[p + 2])} << 16 |
         std::uint32_t{static_cast<unsigned char>(bytes[p + 3])} << 24;
}

// One expected 32-bit field.
struct Feld {
  enum class Art { Wert, Zeiger, Deklaration, Symbol } art = Art::Wert;
  std::uint32_t wert = 0;
  int slot = 0;
  std::int32_t ziel = 0;
  std::string text;
};
inline Feld Wert(std::uint32_t w) { return {Feld::Art::Wert, w, 0, 0, {}}; }
inline Feld Fl(float f) { return Wert(std::bit_cast<std::uint32_t>(f)); }
inline Feld Zeiger(int slot, std::int32_t ziel) { return {Feld::Art::Zeiger, 0, slot, ziel, {}}; }
inline Feld Dekl(const std::string& t) { return {Feld::Art::Deklaration, 0, 1, 0, t}; }
inline Feld Sym(const std::string& t) { return {Feld::Art::Symbol, 0, 0, 0, t}; }

class Wagenumgebung : public ::testing::Test {
 protected:
  testhilfe::TempVerzeichnis tmp;
  testhilfe::ScriptedUi ui;
  shell::TForm1 form{ui};
  ovl::OvlArbeitsbereich ws;
  std::string slots[10];
  bool geschlossen = false;

  void SetUp() override {
    form.Optionen().WagenDatenOrdner = tmp.text() + "/";
    form.Optionen().TempOrdner = tmp.text() + "/Temp";
    std::filesystem::create_directories(tmp.pfad() / "Temp");
    ASSERT_TRUE(ovl::ArbeitsbereichZuruecksetzen(ws, form.Optionen(), ui));
    // As the car build leaves it: RideCars in block 1 of slot 9, then new blocks of slots 9 and 5.
    ASSERT_TRUE(ovl::BlockOeffnen(ws, 9));
    ASSERT_TRUE(ovl::SlotU32Schreiben(ws, 9, 0xCA));
    ASSERT_TRUE(ovl::BlockOeffnen(ws, 9));
    ASSERT_TRUE(ovl::BlockOeffnen(ws, 5));
  }
  void TearDown() override { ovl::ArbeitsbereichSchliessen(ws); }

  bool Uebernehmen(const Wagenmodell& m, const std::string& name, std::int32_t& referenz, int slot = 1) {
    m.Paar.Schreiben(tmp.pfad(), name);
    return cars::WagenModellUebernehmen(form, ws, slot, name, referenz);
  }
  bool Uebernehmen(const Wagenbauplan& b, std::int32_t referenz = 0) {
    return Uebernehmen(Bauen(b), b.Name, referenz);
  }

  const std::string& Slot(int k) {
    if (!geschlossen) {
      ovl::ArbeitsbereichSchliessen(ws);
      for (int s = 1; s <= 9; ++s) slots[s] = ws.OvlSlotDatei[static_cast<std::size_t>(s)].Inhalt();
      geschlossen = true;
    }
    return slots[k];
  }

  bool ZeigtAuf(std::uint32_t n, int slot, std::int32_t ziel) const {
    return n >= 1 && n <= static_cast<std::uint32_t>(ws.PointerAnzahl) && ws.PointerZielSlot[n] == slot &&
           ws.PointerZielOffset[n] == ziel;
  }
  std::int32_t Deklarationsoffset(const std::string& text) const {
    std::string mitNull = text;
    mitNull += '\0';
    for (std::int32_t i = 1; i <= ws.DeklarationAnzahl; ++i)
      if (ws.DeklarationText[i] == mitNull) return ws.DeklarationOffset[i];
    return -1;
  }
  bool HatRelocation(int k, std::int32_t p) const {
    const auto& liste = ws.RelocationPosition[k];
    const auto ende = liste.begin() + std::min<std::ptrdiff_t>(ws.RelocationAnzahl[k] + 1, liste.size());
    return std::find(liste.begin() + 1, ende, p) != ende;
  }

  // Checks the fields from `anfang` of slot k; each Symbol must name the unique directory entry at `verzeichnis`.
  void Pruefen(int k, std::int32_t anfang, const std::vector<Feld>& felder, std::int32_t verzeichnis = -1) {
    const std::string slot = Slot(k);
    const std::string symbole = Slot(8);
    ASSERT_LE(static_cast<std::size_t>(anfang) + 4 * felder.size(), slot.size()) << "slot " << k << " too short";
    for (std::size_t i = 0; i < felder.size(); ++i) {
      const Feld& f = felder[i];
      const std::int32_t p = anfang + static_cast<std::int32_t>(4 * i);
      const std::uint32_t w = Wort(slot, static_cast<std::size_t>(p));
      SCOPED_TRACE("slot " + std::to_string(k) + " offset " + std::to_string(p));
      switch (f.art) {
        case Feld::Art::Wert:
          EXPECT_EQ(w, f.wert);
          break;
        case Feld::Art::Zeiger:
          EXPECT_TRUE(ZeigtAuf(w, f.slot, f.ziel)) << "pointer to slot " << f.slot << " offset " << f.ziel;
          EXPECT_TRUE(HatRelocation(k, p));
          break;
        case Feld::Art::Deklaration:
          EXPECT_TRUE(ZeigtAuf(w, 1, Deklarationsoffset(f.text))) << "declaration " << f.text;
          EXPECT_TRUE(HatRelocation(k, p));
          break;
        case Feld::Art::Symbol: {
          EXPECT_EQ(w, 0u);
          bool gefunden = false;
          for (std::size_t s = 0; s + 12 <= symbole.size(); s += 12) {
            if (!ZeigtAuf(Wort(symbole, s), k, p)) continue;
            gefunden = true;
            EXPECT_TRUE(ZeigtAuf(Wort(symbole, s + 4), 1, Deklarationsoffset(f.text))) << "symbol " << f.text;
            if (verzeichnis >= 0) {
              EXPECT_TRUE(ZeigtAuf(Wort(symbole, s + 8), 7, verzeichnis));
            }
          }
          EXPECT_TRUE(gefunden) << "no Symbol for the field";
          break;
        }
      }
    }
  }
};

}  // namespace wagentest
