/*
 * Lays out a ride model pair from Rideangaben as records in the unique file's data block. Each
 * record is appended through a Bauer that returns its pair address, so later records can point at
 * earlier ones. The name tables and Symbols are filled first, because their size fixes where the
 * block lies. Then the visual, the BoneShape with its meshes, bones and matrices, the further
 * shapes, the animations, the textures and the splines are appended. Each Symbol's field is set in
 * the order the Symbols were pushed, and the returned Ridemodell keeps the addresses that refusals
 * name.
 */
#include "support/Ridemodell.h"

#include <algorithm>
#include <bit>
#include <map>

#include "support/OvlTestpaar.h"

namespace testhilfe {

namespace {

// Appends records to the unique file's data block and gives each its pair address.
struct Bauer {
  // Every address Dazu returns is Basis plus the block's length before the append: with Basis
  // 1000, two 8-byte records land at 1000 and 1008.
  std::uint32_t Basis = 0;
  std::string d;
  std::uint32_t Dazu(const std::string& bytes) {
    const std::uint32_t a = Basis + static_cast<std::uint32_t>(d.size());
    d += bytes;
    return a;
  }
};

// Gives n copies of one little-endian word: Woerter(0x66, 8) is 32 bytes.
std::string Woerter(std::uint32_t wert, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += Le32(wert);
  return s;
}

}  // namespace

Ridemodell RidemodellBauen(const Rideangaben& a) {
  Ridemodell m;
  testhilfe::Modellpaar& p = m.Paar;
  const std::string shape = a.Name + "Shape:bsh";
  const std::string visual = a.VisualName.empty() ? a.Name + ":svd" : a.VisualName;
  // Names first: the table's length decides where the data block lies.
  for (const std::string& anim : a.Animationen) p.CommonNamen.push_back({anim, 0});
  for (std::size_t t = 0; t < a.Texturen.size(); ++t) p.CommonNamen.push_back({"Tex" + std::to_string(t) + ":ftx", 0});
  for (const RideSpline& s : a.Splines) (s.Unique ? p.UniqueNamen : p.CommonNamen).push_back({s.Name, 0});
  for (const std::string& w : a.Weitere) p.CommonNamen.push_back({w, 0});
  // The visual and the shape go to the front of the unique names, and the further shapes follow at
  // 2, 3 and onward.
  p.UniqueNamen.insert(p.UniqueNamen.begin(), {{visual, 0}, {shape, 0}});
  std::vector<std::string> weitere;
  for (std::uint32_t k = 1; k <= a.WeitereShapes; ++k) weitere.push_back(a.Name + "Shape" + std::to_string(k) + ":bsh");
  for (std::uint32_t k = 0; k < a.WeitereShapes; ++k)
    p.UniqueNamen.insert(p.UniqueNamen.begin() + 2 + k, {weitere[k], 0});
  // Symbols are pushed in the order the code below fills them through symbol. First comes the
  // DetailStufe's shape field, then the animation field, then the proxy when VisualErweiterung is
  // set, then two for each mesh record.
  p.Symbole = {{0, shape}, {0, "Anim1Idle:ban"}};
  if (a.VisualErweiterung != 0) p.Symbole.push_back({0, a.Name + "Proxy:mam"});
  const std::uint32_t alleMeshes = a.ShapeMeshes + a.SupportMeshes;
  // Meshes that share one record make just one record, or none when there are no meshes, so only
  // that many Symbol pairs are pushed. Each further shape adds one record.
  const std::uint32_t meshrekorde = a.Teilung == Meshteilung::Meshrekord ? std::min(alleMeshes, 1u) : alleMeshes;
  for (std::uint32_t i = 0; i < meshrekorde + a.WeitereShapes; ++i) {
    p.Symbole.push_back({0, "Tex0:ftx"});
    p.Symbole.push_back({0, "Tex0:ftx"});
  }
  p.WeitereStrings = {a.StufenName, a.ShapeBoneName, a.AnimBoneName};
  p.UniqueReferenzen = a.UniqueReferenzen;
  p.UniqueDaten = {""};
  Bauer b{p.Blockadresse(true, 2, 4), ""};
  std::map<std::string, std::uint32_t> adresse;
  std::size_t symbol = 0;

  // The visual: one DetailStufe naming the shape and one animation.
  const std::uint32_t animFeld = b.Dazu(Le32(0));
  // animFeld is a word left at 0 for its Symbol, and animListe is a one-entry list naming it,
  // which the DetailStufe's last word points at.
  const std::uint32_t animListe = b.Dazu(Le32(animFeld));
  const std::uint32_t stufe = b.Dazu(Le32(a.StufenArt) + Le32(p.Adresse(a.StufenName)) + Le32(0x77) + Le32(0x501) +
                                     Le32(0) + Le32(0x502) + Woerter(0x66, 8) + LeF32(1500.0f) + Le32(1) +
                                     Le32(0x503) + Le32(animListe));
  m.Stufe = stufe;
  // The shape field is the zero word at stufe + 16.
  p.Symbole[symbol++].Feld = stufe + 16;
  p.Symbole[symbol++].Feld = animFeld;
  const std::uint32_t stufenListe = b.Dazu(Le32(stufe));
  std::string erweiterung;
  if (a.VisualErweiterung != 0) erweiterung += Le32(0);  // the proxy reference, filled through its Symbol
  if ((a.VisualErweiterung & 0x02000000u) != 0) erweiterung += Le32(0xFFFFFFFFu);
  // The visual record is 52 bytes before its extension, so the proxy word lies at + 52. The flag
  // 0x02000000 adds one more word after it.
  adresse[visual] = b.Dazu(Le32(0x101 | a.VisualErweiterung) + Le32(0x102) + LeF32(1.5f) + LeF32(2.5f) +
                           Le32(0x105) + Le32(1) + Le32(stufenListe) + Woerter(0x206, 6) + erweiterung);
  if (a.VisualErweiterung != 0) p.Symbole[symbol++].Feld = adresse[visual] + 52;

  // The BoneShape: meshes of three vertices and one triangle each, its bones named alike.
  for (const auto& pos : a.Positionen) {
    // Each vertex is 44 bytes: three position floats, then 0, 1 and 0, the word 0xFF00FF00, two
    // zero words, 0.25 and 0.5.
    for (float f : pos) m.Vertices += LeF32(f);
    m.Vertices += LeF32(0) + LeF32(1) + LeF32(0) + Le32(0xFF00FF00u) + Le32(0) + Le32(0) + LeF32(0.25f) +
                  LeF32(0.5f);
  }
  const auto v = static_cast<std::uint32_t>(a.Positionen.size());
  std::string indizes;
  const std::uint32_t listen = a.MeshFlag != 0 ? 3 : 1;
  // Each list repeats the run 0, 1, 2 and onward, taken modulo max(v, 3). With MeshIndizes 0 the
  // loop never runs, so the modulo never divides by zero.
  for (std::uint32_t i = 0; i < listen * a.MeshIndizes; ++i)
    indizes += Le16(static_cast<std::uint16_t>(i % a.MeshIndizes % std::max<std::uint32_t>(v, 3)));
  // An odd count is padded to a whole word: 3 indices take 6 bytes, padded to 8.
  if (indizes.size() % 4 != 0) indizes += Le16(0);
  // Each mesh's vertices and index lists, unless the meshes share the first one's.
  std::vector<std::uint32_t> vertexlisten, indexlisten;
  for (std::uint32_t i = 0; i < alleMeshes; ++i) {
    // When lists are shared, meshes after the first take the first mesh's list address instead of
    // appending their own.
    vertexlisten.push_back(i > 0 && a.Teilung == Meshteilung::Vertexliste ? vertexlisten[0] : b.Dazu(m.Vertices));
    indexlisten.push_back(i > 0 && a.Teilung == Meshteilung::Indexliste ? indexlisten[0] : b.Dazu(indizes));
  }
  // A mesh record and its two Symbols.
  const auto meshrekord = [&](std::uint32_t erstes, std::uint32_t vertexliste, std::uint32_t indexliste) {
    // A mesh record is ten words, with its counts at 24 and 28 and its list pointers at 32 and 36,
    // as MeshfallAdresse reads them.
    const std::uint32_t mesh = b.Dazu(Le32(erstes) + Le32(0) + Le32(0) + Le32(a.MeshFlag) + Le32(a.MeshWort16) +
                                      Le32(0x402) + Le32(v) + Le32(a.MeshIndizes) + Le32(vertexliste) +
                                      Le32(indexliste));
    // Words 4 and 8 stay 0 and are filled through the next two Symbols.
    p.Symbole[symbol++].Feld = mesh + 4;
    p.Symbole[symbol++].Feld = mesh + 8;
    return mesh;
  };
  std::string meshliste;
  for (std::uint32_t i = 0; i < alleMeshes; ++i) {
    const std::uint32_t erstes = i < a.SupportMeshes ? 0x411 : 0x401;
    if (i > 0 && a.Teilung == Meshteilung::Meshrekord) {
      // Record sharing repeats the first list entry and address, so the list names one record
      // alleMeshes times.
      meshliste += meshliste.substr(0, 4);
      m.Meshes.push_back(m.Meshes[0]);
      continue;
    }
    const std::uint32_t mesh = meshrekord(erstes, vertexlisten[i], indexlisten[i]);
    meshliste += Le32(mesh);
    m.Meshes.push_back(mesh);
  }
  const std::uint32_t meshes = b.Dazu(meshliste + Le32(0));
  m.Meshliste = meshes;
  // Each bone is 8 bytes: the address of ShapeBoneName and the word 0xFFFFFFFF.
  const std::string bone = Le32(p.Adresse(a.ShapeBoneName)) + Le32(0xFFFFFFFFu);
  const auto boneliste = [&](std::uint32_t anzahl) {
    std::string bones;
    for (std::uint32_t i = 0; i < anzahl; ++i) bones += bone;
    return bones;
  };
  const auto shaperekord = [&](std::uint32_t vertices, std::uint32_t indizes, std::uint32_t n, std::uint32_t alle,
                               std::uint32_t liste, std::uint32_t bones, std::uint32_t bl, std::uint32_t m1,
                               std::uint32_t m2) {
    // Six words of -7.0f come first. Then follow the vertex total at 24, the index total at 28,
    // the shape's meshes at 32, all meshes at 36, the mesh list at 40, the bone count at 44, the
    // bone list at 48 and the matrix lists at 52 and 56.
    return b.Dazu(Woerter(std::bit_cast<std::uint32_t>(-7.0f), 6) + Le32(vertices) + Le32(indizes) + Le32(n) +
                  Le32(alle) + Le32(liste) + Le32(bones) + Le32(bl) + Le32(m1) + Le32(m2));
  };
  const std::uint32_t shapeBones = b.Dazu(boneliste(a.ShapeBones) + Le32(0));
  m.ShapeBoneliste = shapeBones;
  // Matrices take 64 bytes per bone plus 4. The first shape names this one list as both of its
  // matrix lists.
  const std::uint32_t matrizen = b.Dazu(std::string(64 * std::size_t{a.ShapeBones} + 4, '\x3F'));
  m.Shape = adresse[shape] = shaperekord(a.ShapeVertices, a.ShapeIndizes, a.ShapeMeshes, alleMeshes, meshes,
                                         a.ShapeBones, shapeBones, matrizen, matrizen);

  // The further shapes, each laid out as the modelling tool lays a shape out: its mesh's vertices, index list and
  // record, its mesh list, its bone list and its two matrix lists.
  for (const std::string& name : weitere) {
    const std::uint32_t vertexliste = b.Dazu(m.Vertices);
    const std::uint32_t mesh = meshrekord(0x401, vertexliste, b.Dazu(indizes));
    const std::uint32_t liste = b.Dazu(Le32(mesh));
    const std::size_t matrixbytes = 64 * std::size_t{a.WeitereBones};
    // Each bit set in Bonelisten points this shape at the first shape's list. With Matrixliste1
    // alone and 100 bones, m1 is shared and m2 gets 6400 bytes of its own.
    const std::uint32_t bl = (a.Bonelisten & Boneliste) != 0 ? shapeBones : b.Dazu(boneliste(a.WeitereBones));
    const std::uint32_t m1 = (a.Bonelisten & Matrixliste1) != 0 ? matrizen : b.Dazu(std::string(matrixbytes, '\x3D'));
    const std::uint32_t m2 = (a.Bonelisten & Matrixliste2) != 0 ? matrizen : b.Dazu(std::string(matrixbytes, '\x3E'));
    adresse[name] = shaperekord(v, a.MeshIndizes, 1, 1, liste, a.WeitereBones, bl, m1, m2);
    m.WeitereShapes.push_back(adresse[name]);
  }

  // Animations: one bone each, the idle animation IdleBones alike; its counts and duration are the test's.
  const std::uint32_t keys = b.Dazu(std::string(16 * std::size_t{a.Keys} + 16, '\x21'));
  const std::uint32_t animBone = p.Adresse(a.AnimBoneName);
  for (const std::string& anim : a.Animationen) {
    const bool idle = anim == "Anim1Idle:ban";
    const std::uint32_t n = idle ? a.Keys : 1;
    const std::uint32_t anzahl = idle ? a.IdleBones : 1;
    std::string bones;
    // Each animation bone is five words: the bone name's address, then the key count and the key
    // block, twice.
    for (std::uint32_t i = 0; i < anzahl; ++i) bones += Le32(animBone) + Le32(n) + Le32(keys) + Le32(n) + Le32(keys);
    const std::uint32_t liste = b.Dazu(bones);
    if (idle) m.IdleBoneliste = liste;
    adresse[anim] = b.Dazu(Le32(anzahl) + Le32(liste) + LeF32(idle ? a.Dauer : 1.0f));
  }

  // FlexiTextures: one frame each, its planes of the frame's width.
  for (std::size_t t = 0; t < a.Texturen.size(); ++t) {
    const RideTextur& tex = a.Texturen[t];
    // A square frame of width 64 gives colour and alpha planes of 4096 bytes each. Without alpha,
    // the alpha pointer is 0.
    const std::size_t ebene = std::size_t{tex.Framebreite} * tex.Framebreite;
    const std::uint32_t palette = b.Dazu(std::string(1024, '\x44'));
    const std::uint32_t farbe = b.Dazu(std::string(ebene, '\x55'));
    const std::uint32_t alpha = tex.Alpha ? b.Dazu(std::string(ebene, '\x66')) : 0;
    const std::uint32_t frame = b.Dazu(Le32(0x701) + Le32(tex.Framebreite) + Le32(0x702) + Le32(0x703) +
                                       Le32(palette) + Le32(farbe) + Le32(alpha));
    const std::uint32_t liste = b.Dazu(Le32(0x801) + Le32(0x802));
    adresse["Tex" + std::to_string(t) + ":ftx"] = b.Dazu(Le32(0x901) + Le32(tex.Breite) + Le32(0x902) + Le32(0x903) +
                                                         Le32(0x904) + Le32(2) + Le32(liste) + Le32(1) + Le32(frame));
  }

  // Splines: N nodes, C = 1, N segments.
  for (const RideSpline& s : a.Splines) {
    // Each spline point takes 36 bytes of nodes, 4 of lengths and 14 of segments.
    const std::uint32_t knoten = b.Dazu(std::string(36 * std::size_t{s.Punkte}, '\x12'));
    const std::uint32_t laengen = b.Dazu(std::string(4 * std::size_t{s.Punkte}, '\x13'));
    const std::uint32_t segmente = b.Dazu(std::string(14 * std::size_t{s.Punkte}, '\x14'));
    adresse[s.Name] = b.Dazu(Le32(s.Punkte) + Le32(knoten) + Le32(1) + LeF32(s.Laenge) + Le32(0xA01) +
                             Le32(laengen) + Le32(segmente) + Le32(0xA02));
  }

  // Names with no record of their own, such as those in Weitere, point at the visual record.
  for (auto& n : p.CommonNamen) n.Daten = adresse.count(n.Name) ? adresse[n.Name] : adresse[visual];
  for (auto& n : p.UniqueNamen) n.Daten = adresse.count(n.Name) ? adresse[n.Name] : adresse[visual];
  // The padding goes after every record, so it changes the size but no address.
  b.d += std::string(a.Fuellbytes, '\0');
  p.UniqueDaten = {b.d};
  return m;
}

}  // namespace testhilfe
