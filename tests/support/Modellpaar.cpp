/*
 * Builds test model pairs from their parts. The distinct texts make the string table, whose
 * offsets are pair addresses, and Common and Unique assemble the two OVL test files. Blockadresse
 * sums the sizes of those files' blocks to place data. The factories lay out names and data with
 * record addresses 0, ask Blockadresse where a block lands, then write the real addresses into
 * records, names and Symbols. Common and Unique are rebuilt from the fields on each call, so
 * anything that changes a block's length must be set before an address behind it is taken.
 */
#include "support/Modellpaar.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testhilfe {

namespace {

// Collects the texts without duplicates: common names, unique names, Symbol targets, further
// strings. A repeated text keeps the place of its first use, so Adresse and StringtabelleBytes
// agree on every offset.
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

// One directory entry per name, pointing at the name's table address and at its record address.
std::string Namensblock(const Modellpaar& p, const std::vector<Modellname>& namen) {
  std::string bytes;
  for (const auto& n : namen) bytes += Namenseintrag(p.Adresse(n.Name), n.Daten, 1);
  return bytes;
}

// Total length of the first `bis` blocks, clamped to the blocks there are.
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

// Adds each text's length plus its NUL: with "Rail:ftx" first, the next text lies at 9. It walks
// the built list even when a raw Stringtabelle is set. An absent text fails the test but still
// yields 0.
std::uint32_t Modellpaar::Adresse(const std::string& text) const {
  std::uint32_t offset = 0;
  for (const std::string& t : Texte(*this)) {
    if (t == text) return offset;
    offset += static_cast<std::uint32_t>(t.size() + 1);
  }
  ADD_FAILURE() << "no string " << text;
  return 0;
}

// The string table alone in file type 0, the name directory and an empty block in file type 2,
// CommonDaten as file type 4, and one StaticShape loader.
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

// Each Symbol is 12 bytes: its field address, its name's address and a zero word. Names, the empty
// block and the Symbolliste are blocks 1 to 3 of file type 2, so UniqueDaten[0] becomes block 4.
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

// Adds up the lengths of every block before the one asked for, types 0 to 8 in order. For the
// unique file the whole common file (bisTyp 9) comes first, so addresses run on across the pair.
// For example, (true, 2, 4) is the common file plus the unique names, the empty block and the
// Symbolliste.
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

// All names and Symbols are in place before any address is taken; afterwards only numbers change,
// no text is added.
Modellpaar GueltigesSchienenmodell(const std::string& name) {
  Modellpaar p;
  p.CommonDaten = {std::string(16, '\x11')};
  p.UniqueDaten = {std::string(8, '\x22')};
  // The names first: the table's length decides where the data blocks lie.
  p.CommonNamen = {{"Rail:ftx", 0}, {name + "SplineL:spl", 0}};
  p.UniqueNamen = {{name + ":svd", 0}, {name + "Shape:shs", 0}};
  p.Symbole = {{0, "Rail:ftx"}};
  // common is the 16-byte common data block, shared by the two common names at 0 and 8. unique is
  // the 8-byte block 4, shared by the visual and the shape at 0 and 4; the Symbol fills the
  // visual's first word.
  const std::uint32_t common = p.Blockadresse(false, 4, 1);
  const std::uint32_t unique = p.Blockadresse(true, 2, 4);
  p.CommonNamen[0].Daten = common;
  p.CommonNamen[1].Daten = common + 8;
  p.UniqueNamen[0].Daten = unique;
  p.UniqueNamen[1].Daten = unique + 4;
  p.Symbole[0].Feld = unique;
  return p;
}

namespace {

// The full track model, laid out with running addresses; `erweiterung` adds the longer visual record of an
// expansion pack, `support` puts a support mesh before the shape's mesh. The spline names are those of
// `splines` (empty: "<name>SplineL:spl" alone); their record addresses are the caller's to fill in.
VollesSchienenmodell Schienenmodell(const std::string& name, Visualerweiterung erweiterung, bool support,
                                    std::vector<std::string> splines = {}, std::uint32_t eckpunkte = 3) {
  const std::uint32_t indexzahl = 3 * (eckpunkte - 2);  // a fan of eckpunkte - 2 faces
  VollesSchienenmodell m;
  Modellpaar& p = m.Paar;
  const std::string proxy = name + "Proxy:mam";
  if (splines.empty()) splines = {name + "SplineL:spl"};
  for (const std::string& spline : splines) p.CommonNamen.push_back({spline, 0});
  p.UniqueNamen = {{name + ":svd", 0}, {name + "Shape:shs", 0}};
  p.Symbole = {{0, name + "Shape:shs"}};
  const std::uint32_t meshes = support ? 2 : 1;
  for (std::uint32_t k = 0; k < meshes; ++k) {
    p.Symbole.push_back({0, "Rail:ftx"});
    p.Symbole.push_back({0, "Rail2:txs"});
  }
  if (erweiterung != Visualerweiterung::Keine) p.Symbole.push_back({0, proxy});
  p.WeitereStrings = {name + "Shape"};
  p.UniqueReferenzen = {"Texture"};
  p.UniqueDaten = {""};
  // u is the start of the one data block. Every name, Symbol and text is already set, so nothing
  // in front of it grows later.
  const std::uint32_t u = p.Blockadresse(true, 2, 4);
  // "Soaked!" adds the proxy reference at 52, "Wild!" a further word at 56.
  const std::uint32_t flag = erweiterung == Visualerweiterung::Soaked ? 0x01000000u
                             : erweiterung == Visualerweiterung::Wild ? 0x02000000u
                                                                       : 0u;
  // kopf is the visual record's length: 52 plain, 56 with the proxy word, 60 with the further word
  // too.
  const std::uint32_t kopf = erweiterung == Visualerweiterung::Soaked ? 56
                             : erweiterung == Visualerweiterung::Wild ? 60
                                                                       : 52;
  m.Visual = u;
  // The record is followed by its one-word entry list, the 72-byte entry and the StaticShape. With
  // no expansion and u = 100, these lie at 152, 156 and 228.
  const std::uint32_t eintrag = u + kopf + 4;
  m.Shape = eintrag + 72;
  const std::uint32_t s = m.Shape;
  // The shape's header is 56 bytes (six box floats, eight words), then one pointer per mesh, then
  // the 40-byte mesh records.
  const std::uint32_t meshrekorde = s + 56 + 4 * meshes;

  std::string d;
  // Visual: five words, E = 1, the entry list, six words, the expansion's words; the list; the entry (72 bytes, no
  // animations).
  d += Le32(0x101 | flag) + Le32(0x102) + Le32(0x103) + Le32(0x104) + Le32(0x105) + Le32(1) + Le32(u + kopf);
  for (std::uint32_t w = 0x201; w <= 0x206; ++w) d += Le32(w);
  if (kopf >= 56) d += Le32(0);  // the proxy reference, filled through its Symbol
  if (kopf >= 60) d += Le32(0xFFFFFFFFu);
  d += Le32(eintrag);
  // The entry's second word is the address of the text "<name>Shape"; its third is the shape field
  // the first Symbol fills.
  d += Le32(0) + Le32(p.Adresse(name + "Shape")) + Le32(0) + Le32(0x301) + Le32(0) + Le32(0x302);
  for (int i = 0; i < 8; ++i) d += Le32(0x55555555);
  d += LeF32(500.0f) + Le32(0) + Le32(0x303) + Le32(0);
  // StaticShape: a stored box the takeover ignores, totals, the mesh count (without support meshes) and the count
  // of all meshes, the mesh list, no effect points.
  for (int i = 0; i < 6; ++i) d += LeF32(-1.0f);
  const std::uint32_t stuetzpunkte = support ? 3 : 0;
  d += Le32(stuetzpunkte + eckpunkte) + Le32(stuetzpunkte + indexzahl) + Le32(1) + Le32(meshes) + Le32(s + 56) +
       Le32(0) + Le32(0) + Le32(0);
  for (std::uint32_t k = 0; k < meshes; ++k) d += Le32(meshrekorde + 40 * k);
  // Meshes: first word, the two reference fields, one index list, fifth word 12, sixth word, v = 3, i = 3. The
  // support mesh (a post below the track bed) comes first.
  const std::uint32_t daten = meshrekorde + 40 * meshes;
  std::string stuetze;
  const float pfosten[3][3] = {{0, 0, -5}, {1, 0, -5}, {0, 1, 0}};
  for (const auto& pos : pfosten) {
    for (float f : pos) stuetze += LeF32(f);
    stuetze += LeF32(1) + LeF32(0) + LeF32(0) + Le32(0x00FF00FFu) + LeF32(0) + LeF32(0);
  }
  // The support mesh's data, 3 vertices of 36 bytes and 3 indices, takes 120 bytes, so the track
  // bed's vertices start behind it. Each mesh points at its vertices and at its indices right
  // after them.
  const std::uint32_t bett = support ? daten + 108 + 12 : daten;
  if (support)
    d += Le32(0x501) + Le32(0) + Le32(0) + Le32(0) + Le32(12) + Le32(0x502) + Le32(3) + Le32(3) + Le32(daten) +
         Le32(daten + 108);
  d += Le32(0x401) + Le32(0) + Le32(0) + Le32(0) + Le32(12) + Le32(0x402) + Le32(eckpunkte) + Le32(indexzahl) +
       Le32(bett) + Le32(bett + 36 * eckpunkte);
  if (support) d += stuetze + Le32(0) + Le32(1) + Le32(2);
  const float positionen[3][3] = {{0, 0, 0}, {10, 0, 0}, {0, 5, 2}};
  for (std::uint32_t v = 0; v < eckpunkte; ++v) {
    if (v < 3) {
      for (float f : positionen[v]) m.Vertices += LeF32(f);
    } else {
      m.Vertices += LeF32(static_cast<float>(v)) + LeF32(static_cast<float>(v % 7)) + LeF32(1.0f);
    }
    m.Vertices += LeF32(0) + LeF32(1) + LeF32(0) + Le32(0xFF00FF00u + static_cast<std::uint32_t>(v)) +
                  LeF32(0.25f * static_cast<float>(v)) + LeF32(0.5f);
  }
  d += m.Vertices;
  // A fan around vertex 0: five corners give faces (0,1,2), (0,2,3), (0,3,4).
  for (std::uint32_t f = 0; f + 2 < eckpunkte; ++f) m.Indizes += Le32(0) + Le32(f + 1) + Le32(f + 2);
  d += m.Indizes;
  p.UniqueDaten = {d};
  p.UniqueNamen[0].Daten = u;
  p.UniqueNamen[1].Daten = s;
  std::size_t symbol = 0;
  // Fields follow the order the Symbols were pushed: the entry's shape field, each mesh's
  // reference fields at 4 and 8, then the proxy word at 52.
  p.Symbole[symbol++].Feld = eintrag + 8;
  for (std::uint32_t k = 0; k < meshes; ++k) {
    p.Symbole[symbol++].Feld = meshrekorde + 40 * k + 4;
    p.Symbole[symbol++].Feld = meshrekorde + 40 * k + 8;
  }
  if (erweiterung != Visualerweiterung::Keine) p.Symbole[symbol].Feld = u + 52;
  return m;
}

}  // namespace

// UniqueDaten[i] is block i + 4, so the last one is block size + 3. After the track data, size 2
// gives block 5. Every common name equal to the spline's name is pointed at it.
std::uint32_t SplineblockAnhaengen(Modellpaar& p, const SchienenTestspline& s) {
  p.UniqueDaten.push_back(SchienenTestsplineBytes(s, 0));  // a placeholder of the same size
  const std::uint32_t adresse = p.Blockadresse(true, 2, 3 + static_cast<int>(p.UniqueDaten.size()));
  p.UniqueDaten.back() = SchienenTestsplineBytes(s, adresse);
  for (Modellname& n : p.CommonNamen)
    if (n.Name == s.name) n.Daten = adresse;
  return adresse;
}

VollesSchienenmodell VollstaendigesSchienenmodell(const std::string& name, std::uint32_t eckpunkte) {
  return Schienenmodell(name, Visualerweiterung::Keine, false, {}, eckpunkte);
}

namespace {

// The full model with the names `splines` and `weitere` (laid out by the caller) in the table, and a real spline
// shaped as `vorlage` for each of `splines`.
VollesSchienenmodell MitSplines(const std::string& name, const std::vector<std::string>& splines,
                                const std::vector<std::string>& weitere, const SchienenTestspline& vorlage,
                                std::uint32_t eckpunkte) {
  std::vector<std::string> namen = splines;
  namen.insert(namen.end(), weitere.begin(), weitere.end());
  VollesSchienenmodell m = Schienenmodell(name, Visualerweiterung::Keine, false, namen, eckpunkte);
  // All names stand in the table before the first spline block is laid out, so no block moves afterwards.
  for (std::size_t k = 0; k < splines.size(); ++k) {
    SchienenTestspline s = vorlage;
    s.name = splines[k];
    // Pattern seeds rise by 0x10 and wrap at 256 through the 8-bit cast.
    s.muster = static_cast<std::uint8_t>(vorlage.muster + 0x10 * k);
    SplineblockAnhaengen(m.Paar, s);
  }
  return m;
}

}  // namespace

VollesSchienenmodell SchienenmodellMitSplines(const std::string& name, const std::vector<std::string>& splines,
                                              const SchienenTestspline& vorlage, std::uint32_t eckpunkte) {
  return MitSplines(name, splines, {}, vorlage, eckpunkte);
}

VollesSchienenmodell AnimiertesSchienenmodell(const std::string& name, const SchienenTestspline& vorlage,
                                              std::uint32_t bones, std::uint32_t keys, bool eigene) {
  const std::string anim = name + "Anim:ban";
  VollesSchienenmodell m = MitSplines(name, {name + "SplineL:spl", name + "SplineR:spl"}, {anim}, vorlage, 3);
  Modellpaar& p = m.Paar;
  // Two bones with three keys each give an area of 12 keys and a block of 12 + 40 + 192 = 244
  // bytes; the zero block of that size holds the slot while its address is taken.
  const std::uint32_t bereich = 2 * bones * keys;  // keys in the area
  const std::uint32_t groesse = 12 + 20 * bones + 16 * bereich;
  p.UniqueDaten.push_back(std::string(groesse, '\0'));
  const std::uint32_t a = p.Blockadresse(true, 2, 3 + static_cast<int>(p.UniqueDaten.size()));
  const std::uint32_t schluessel = a + 12 + 20 * bones;
  std::string d = Le32(bones) + Le32(a + 12) + LeF32(0.0f);
  for (std::uint32_t b = 0; b < bones; ++b) {
    // With `eigene`, bone b's translations start at key 2b * keys and its rotations at (2b + 1) *
    // keys. Bone 1 with three keys starts at schluessel + 96 and + 144; otherwise every bone names
    // the whole area.
    const std::uint32_t t = eigene ? schluessel + 16 * keys * (2 * b) : schluessel;
    const std::uint32_t r = eigene ? schluessel + 16 * keys * (2 * b + 1) : schluessel;
    const std::uint32_t n = eigene ? keys : bereich;
    d += Le32(p.Adresse(anim)) + Le32(n) + Le32(t) + Le32(n) + Le32(r);
  }
  for (std::uint32_t k = 0; k < bereich; ++k) d += LeF32(static_cast<float>(k)) + Le32(k) + Le32(~k) + Le32(0x4B455953u);
  p.UniqueDaten.back() = d;
  for (Modellname& n : p.CommonNamen)
    if (n.Name == anim) n.Daten = a;
  return m;
}

VollesSchienenmodell EintraegeSchienenmodell(const std::string& name, const SchienenTestspline& vorlage,
                                             std::uint32_t eintraege, std::uint32_t felder) {
  VollesSchienenmodell m = BaubaresSchienenmodell(name, vorlage);
  Modellpaar& p = m.Paar;
  const std::uint32_t eintrag = m.Visual + 56;  // the one entry, behind the 52-byte record and its list of one
  const std::uint32_t feld = eintrag + 8;       // its shape field, which the model's first Symbol fills
  // The block holds the entry pointers, then the field pointers; with 3 entries and 2 fields it is
  // 20 bytes, and the field list starts at liste + 12.
  p.UniqueDaten.push_back(std::string(4 * (eintraege + felder), '\0'));
  const std::uint32_t liste = p.Blockadresse(true, 2, 3 + static_cast<int>(p.UniqueDaten.size()));
  std::string d;
  for (std::uint32_t e = 0; e < eintraege; ++e) d += Le32(eintrag);
  for (std::uint32_t f = 0; f < felder; ++f) d += Le32(feld);
  p.UniqueDaten.back() = d;
  // The visual's entry count and list (words 5 and 6), the entry's field count and list (words 15 and 17).
  std::string& visual = p.UniqueDaten[0];
  // UniqueDaten[0] begins at the visual, so offsets in the record are offsets in the block, with
  // the entry at 56.
  visual.replace(20, 8, Le32(eintraege) + Le32(liste));
  visual.replace(56 + 60, 4, Le32(felder));
  visual.replace(56 + 68, 4, Le32(felder == 0 ? 0 : liste + 4 * eintraege));
  return m;
}

VollesSchienenmodell BaubaresSchienenmodell(const std::string& name, const SchienenTestspline& vorlage, bool wasser,
                                            std::uint32_t eckpunkte) {
  std::vector<std::string> splines = {name + "SplineL:spl", name + "SplineR:spl"};
  if (wasser) {
    splines.push_back(name + "WaterSplineL:spl");
    splines.push_back(name + "WaterSplineR:spl");
  }
  return SchienenmodellMitSplines(name, splines, vorlage, eckpunkte);
}

// The one default spline name keeps record address 0.
VollesSchienenmodell ErweiterungsSchienenmodell(const std::string& name, Visualerweiterung erweiterung) {
  return Schienenmodell(name, erweiterung, false);
}



VollesSchienenmodell SupportSchienenmodell(const std::string& name) {
  return Schienenmodell(name, Visualerweiterung::Keine, true);
}

}  // namespace testhilfe
