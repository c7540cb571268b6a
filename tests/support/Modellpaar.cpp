#include "support/Modellpaar.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testhilfe {

namespace {

std::vector<std::string> Texte(const Modellpaar& p) {
  std::vector<std::string> texte;
  auto dazu = [&](const std::string& t) {
    if (std::find(texte.begin(), texte.end(), t) == texte.end()) texte.push_back(t);
  };
  for (const auto& n : p.CommonNamen) dazu(n.Name);
  for (const auto& n : p.UniqueNamen) dazu(n.Name);
  for (const auto& s : p.Symbole) dazu(s.Name);
  for (const auto& t : p.WeitereStrings) dazu(t);
  return texte;
}

std::string Namensblock(const Modellpaar& p, const std::vector<Modellname>& namen) {
  std::string bytes;
  for (const auto& n : namen) bytes += Namenseintrag(p.Adresse(n.Name), n.Daten, 1);
  return bytes;
}

std::uint32_t Summe(const std::vector<std::string>& bloecke, std::size_t bis) {
  std::uint32_t s = 0;
  for (std::size_t i = 0; i < bis && i < bloecke.size(); ++i) s += static_cast<std::uint32_t>(bloecke[i].size());
  return s;
}

}  // namespace

std::string Modellpaar::StringtabelleBytes() const {
  if (Stringtabelle) return *Stringtabelle;
  std::string bytes;
  for (const std::string& t : Texte(*this)) {
    bytes += t;
    bytes += '\0';
  }
  return bytes;
}

std::uint32_t Modellpaar::Adresse(const std::string& text) const {
  std::uint32_t offset = 0;
  for (const std::string& t : Texte(*this)) {
    if (t == text) return offset;
    offset += static_cast<std::uint32_t>(t.size() + 1);
  }
  ADD_FAILURE() << "no string " << text;
  return 0;
}

OvlTestdatei Modellpaar::Common() const {
  OvlTestdatei d;
  d.HeaderOVLVersion = CommonVersion;
  d.Referenzen = CommonReferenzen;
  d.Loader = {{"RCT3", "StaticShape", 1, "shs"}};
  d.Bloecke[0] = {StringtabelleBytes()};
  d.Bloecke[2] = {CommonNamensblock ? *CommonNamensblock : Namensblock(*this, CommonNamen), ""};
  d.Bloecke[4] = CommonDaten;
  return d;
}

OvlTestdatei Modellpaar::Unique() const {
  OvlTestdatei d;
  d.HeaderOVLVersion = UniqueVersion;
  d.Referenzen = UniqueReferenzen;
  d.Loader = {{"RCT3", "SceneryItemVisual", 1, "svd"}};
  std::string symbole;
  for (const auto& s : Symbole) symbole += Le32(s.Feld) + Le32(Adresse(s.Name)) + Le32(0);
  d.Bloecke[2] = {Namensblock(*this, UniqueNamen), "", Symbolblock ? *Symbolblock : symbole};
  for (const std::string& b : UniqueDaten) d.Bloecke[2].push_back(b);
  return d;
}

std::uint32_t Modellpaar::Blockadresse(bool unique, int typ, int b) const {
  const OvlTestdatei c = Common();
  std::uint32_t adresse = 0;
  auto lauf = [&](const OvlTestdatei& d, int bisTyp, std::size_t bisBlock) {
    for (int t = 0; t < 9; ++t) {
      if (t < bisTyp) {
        adresse += Summe(d.Bloecke[static_cast<std::size_t>(t)], d.Bloecke[static_cast<std::size_t>(t)].size());
      } else if (t == bisTyp) {
        adresse += Summe(d.Bloecke[static_cast<std::size_t>(t)], bisBlock);
      }
    }
  };
  if (!unique) {
    lauf(c, typ, static_cast<std::size_t>(b - 1));
    return adresse;
  }
  lauf(c, 9, 0);
  lauf(Unique(), typ, static_cast<std::size_t>(b - 1));
  return adresse;
}

void Modellpaar::Schreiben(const std::filesystem::path& ordner, const std::string& name) const {
  DateiSchreibenBinaer(ordner / (name + ".common.ovl"), Common().Bytes());
  DateiSchreibenBinaer(ordner / (name + ".unique.ovl"), Unique().Bytes());
}

Modellpaar GueltigesSchienenmodell(const std::string& name) {
  Modellpaar p;
  p.CommonDaten = {std::string(16, '\x11')};
  p.UniqueDaten = {std::string(8, '\x22')};
  // The names first: the table's length decides where the data blocks lie.
  p.CommonNamen = {{"Rail:ftx", 0}, {name + "SplineL:spl", 0}};
  p.UniqueNamen = {{name + ":svd", 0}, {name + "Shape:shs", 0}};
  p.Symbole = {{0, "Rail:ftx"}};
  const std::uint32_t common = p.Blockadresse(false, 4, 1);
  const std::uint32_t unique = p.Blockadresse(true, 2, 4);
  p.CommonNamen[0].Daten = common;
  p.CommonNamen[1].Daten = common + 8;
  p.UniqueNamen[0].Daten = unique;
  p.UniqueNamen[1].Daten = unique + 4;
  p.Symbole[0].Feld = unique;
  return p;
}

VollesSchienenmodell VollstaendigesSchienenmodell(const std::string& name) {
  VollesSchienenmodell m;
  Modellpaar& p = m.Paar;
  p.CommonNamen = {{name + "SplineL:spl", 0}};
  p.UniqueNamen = {{name + ":svd", 0}, {name + "Shape:shs", 0}};
  p.Symbole = {{0, name + "Shape:shs"}, {0, "Rail:ftx"}, {0, "Rail2:txs"}};
  p.WeitereStrings = {name + "Shape"};
  p.UniqueReferenzen = {"Texture"};
  p.UniqueDaten = {""};
  const std::uint32_t u = p.Blockadresse(true, 2, 4);
  m.Visual = u;
  const std::uint32_t eintrag = u + 56;
  m.Shape = u + 128;
  const std::uint32_t s = m.Shape;

  std::string d;
  // Visual: five words, E = 1, the entry list, six words; the list; the entry (72 bytes, no animations).
  d += Le32(0x101) + Le32(0x102) + Le32(0x103) + Le32(0x104) + Le32(0x105) + Le32(1) + Le32(u + 52);
  for (std::uint32_t w = 0x201; w <= 0x206; ++w) d += Le32(w);
  d += Le32(eintrag);
  d += Le32(0) + Le32(p.Adresse(name + "Shape")) + Le32(0) + Le32(0x301) + Le32(0) + Le32(0x302);
  for (int i = 0; i < 8; ++i) d += Le32(0x55555555);
  d += LeF32(500.0f) + Le32(0) + Le32(0x303) + Le32(0);
  // StaticShape: a stored box the takeover ignores, totals, one mesh, the mesh list, no effect points.
  for (int i = 0; i < 6; ++i) d += LeF32(-1.0f);
  d += Le32(3) + Le32(3) + Le32(1) + Le32(1) + Le32(s + 56) + Le32(0) + Le32(0) + Le32(0);
  d += Le32(s + 60);
  // Mesh: first word, the two reference fields, one index list, fifth word 12, sixth word, v = 3, i = 3.
  d += Le32(0x401) + Le32(0) + Le32(0) + Le32(0) + Le32(12) + Le32(0x402) + Le32(3) + Le32(3) + Le32(s + 100) +
       Le32(s + 208);
  const float positionen[3][3] = {{0, 0, 0}, {10, 0, 0}, {0, 5, 2}};
  for (int v = 0; v < 3; ++v) {
    for (float f : positionen[v]) m.Vertices += LeF32(f);
    m.Vertices += LeF32(0) + LeF32(1) + LeF32(0) + Le32(0xFF00FF00u + static_cast<std::uint32_t>(v)) +
                  LeF32(0.25f * static_cast<float>(v)) + LeF32(0.5f);
  }
  d += m.Vertices;
  m.Indizes = Le32(0) + Le32(1) + Le32(2);
  d += m.Indizes;
  p.UniqueDaten = {d};
  p.UniqueNamen[0].Daten = u;
  p.UniqueNamen[1].Daten = s;
  p.Symbole[0].Feld = eintrag + 8;
  p.Symbole[1].Feld = s + 60 + 4;
  p.Symbole[2].Feld = s + 60 + 8;
  return m;
}

}  // namespace testhilfe
