#include "tools/RecoverModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ovl/OvlGrenzen.h"
#include "platform/Codec.h"
#include "platform/Dateien.h"
#include "shell/DatendateiSchreiben.h"
#include "tools/Meldungsbremse.h"
#include "tools/TexturExport.h"
#include "tools/Tools.h"
#include "tools/ToolsOvl.h"

namespace tools {

namespace {

constexpr std::uint64_t MatrixGroesse = 64;
constexpr std::uint64_t BoneGroesse = 8;

// The whole part of a non-negative finite x, all digits.
std::string Ganzteil(double x) {
  const double ganz = std::trunc(x);
  if (ganz <= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::to_string(static_cast<std::int32_t>(ganz));
  char puffer[400];
  const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, ganz, std::chars_format::fixed, 0);
  return std::string(puffer, ergebnis.ptr);
}

// Where a model text goes as it is made: counted only, appended to a text, or written into its file. Counting
// stops being worth it once `hoechstens` bytes are passed: the writers look at Voll to stop early.
class Textausgabe {
 public:
  explicit Textausgabe(std::uint64_t hoechstens) : hoechstens_(hoechstens) {}
  explicit Textausgabe(std::string& text) : text_(&text) {}
  explicit Textausgabe(plattform::Ersatzdatei& datei) : datei_(&datei) {}

  Textausgabe& operator+=(std::string_view teil) {
    bytes_ += teil.size();
    if (text_ != nullptr) *text_ += teil;
    if (datei_ != nullptr) datei_->Schreiben(teil);
    return *this;
  }
  std::uint64_t Bytes() const { return bytes_; }
  bool Voll() const { return bytes_ > hoechstens_; }
  // A line made in one buffer that keeps its room, so that the many lines of a model text cost no allocation
  // each: Zeile clears it, Ausgeben adds it to the text.
  std::string& Zeile() {
    zeile_.clear();
    return zeile_;
  }
  void Ausgeben() { *this += zeile_; }

 private:
  std::string zeile_;
  std::uint64_t hoechstens_ = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t bytes_ = 0;
  std::string* text_ = nullptr;
  plattform::Ersatzdatei* datei_ = nullptr;
};

void Attribut(std::string& z, const char* name, std::string_view wert) {
  z += ' ';
  z += name;
  z += "=\"";
  z += wert;
  z += '"';
}
void Zahl(std::string& z, const char* name, double wert) { Attribut(z, name, FloatToString(wert)); }

// The XML text of the name converted last: a shape's bones and effect points share few texts, so a run of equal
// names is converted once.
class Xmlname {
 public:
  const std::string& Text(std::string_view name) {
    if (name.data() != name_.data() || name.size() != name_.size()) {
      name_ = name;
      text_ = XmlText(name);
    }
    return text_;
  }

 private:
  std::string_view name_;
  std::string text_;
};

// The matrix at `adresse` as the four rows of the written axes (x = -stored z, y = stored x, z = stored y).
void MatrixSchreiben(Textausgabe& t, const Adressraum& raum, std::uint64_t adresse) {
  double m[16];
  for (int i = 0; i < 16; ++i) m[i] = static_cast<double>(raum.F32(adresse + 4u * static_cast<unsigned>(i)));
  const double zeilen[4][4] = {{m[10], -m[8], -m[9], m[3]},
                               {-m[2], m[0], m[1], m[7]},
                               {-m[6], m[4], m[5], m[11]},
                               {-m[14], m[12], m[13], m[15]}};
  t += "\t\t<matrix>\r\n";
  for (const auto& zeile : zeilen) {
    std::string& z = t.Zeile();
    z += "\t\t\t<row>";
    for (int i = 0; i < 4; ++i) {
      if (i != 0) z += ' ';
      z += FloatToString(zeile[i]);
    }
    z += "</row>\r\n";
    t.Ausgeben();
  }
  t += "\t\t</matrix>\r\n";
}

// The names' XML texts, converted once for a run of equal names.
struct Bonenamen {
  Xmlname name, parent;
};

void BoneSchreiben(Textausgabe& t, const Adressraum& raum, Bonenamen& namen, std::string_view name,
                   const std::string_view* parent, std::uint64_t matrix) {
  std::string& z = t.Zeile();
  z += "\t<bone";
  Attribut(z, "name", namen.name.Text(name));
  Attribut(z, "role", "bone");
  if (parent != nullptr) Attribut(z, "parent", namen.parent.Text(*parent));
  z += ">\r\n";
  t.Ausgeben();
  MatrixSchreiben(t, raum, matrix);
  t += "\t</bone>\r\n";
}

// A mesh of a shape: its pair address and its lists, cut to what lies inside the pair and to their rows.
struct Mesh {
  std::uint32_t adresse = 0;
  std::uint32_t vertexliste = 0, indexliste = 0;
  std::uint64_t vertices = 0, indizes = 0;
};

// What a shape's model text is made of, read and checked before anything of it is written. The names are views
// into the pair address space or the string table.
struct Shape {
  std::vector<Mesh> meshes;
  std::vector<std::string_view> namen;  // the bones' or effect points' names
  std::vector<std::int32_t> eltern;     // BoneShape: each bone's parent
  std::uint64_t matrizen = 0;           // the pair address of the first bone's or effect point's matrix
};

// What the shapes of one run have named so far: a mesh or list named again would become output twice.
struct Benannt {
  std::unordered_set<std::uint32_t> meshes;
  ovl::Bytebereiche listen;
};

// The pointer at `adresse` names a text longer than a name may be; a word outside the space reads as 0, so a
// pointer that names something stands inside it, below 4 GiB.
OvlListenStatus NameZuLangBei(std::uint64_t adresse) {
  return {OvlListenErgebnis::NameZuLang, static_cast<std::uint32_t>(adresse)};
}
// The same for the pointer at `adresse` that names bytes named before.
OvlListenStatus ZweimalBenanntBei(std::uint64_t adresse) {
  return {OvlListenErgebnis::ZweimalBenannt, static_cast<std::uint32_t>(adresse)};
}

// Takes into `benannt` the `m` records of `groesse` bytes at `liste`, named by the pointer at `zeiger`: those of the
// shape's `anzahl` (cut to its capacity) that lie inside the pair. Where they overlap bytes named before, the pair's
// end is looked at first: a list whose count runs past it is cut there, and the overlap comes from that cut, so the
// pair ends too early; a list the pair holds whole names the bytes twice.
OvlListenStatus ListeNehmen(const Adressraum& raum, Benannt& benannt, std::uint64_t zeiger, std::uint32_t liste,
                            std::uint64_t anzahl, std::uint64_t m, std::uint64_t groesse) {
  if (benannt.listen.Nehmen(liste, m * groesse)) return {};
  if (raum.Passend(liste, anzahl, groesse) < anzahl)
    return {OvlListenErgebnis::Dateiende, static_cast<std::uint32_t>(zeiger)};
  return ZweimalBenanntBei(zeiger);
}

// The mesh at `p`, its vertex and index counts cut to their rows and its lists to the records inside the pair.
Mesh MeshLesen(const Adressraum& raum, std::uint32_t p, bool boneShape) {
  Mesh mesh;
  mesh.adresse = p;
  mesh.vertexliste = raum.U32(std::uint64_t{p} + 32);
  mesh.indexliste = raum.U32(std::uint64_t{p} + 36);
  const std::uint32_t vertices = ovl::OvlMeshVerticesHoechstens.Gekappt(raum.U32(std::uint64_t{p} + 24));
  const std::uint32_t indizes = ovl::OvlMeshIndicesHoechstens.Gekappt(raum.U32(std::uint64_t{p} + 28));
  mesh.vertices = raum.Passend(mesh.vertexliste, vertices, boneShape ? 44 : 36);
  mesh.indizes = raum.Passend(mesh.indexliste, indizes, boneShape ? 2 : 4);
  return mesh;
}

// Reads the shape at `adresse`. Its lists are cut to the records that lie wholly inside the pair address space
// and to their rows, each count at its word before any list is read. Effect-point names are the bytes at their
// pointers, bone names the string texts there; a name longer than a name may be is refused (NameZuLang), and a
// mesh or a list that `benannt` holds already makes the pair damaged (ZweimalBenannt; each mesh and list read is
// added to it): the lists of vertices, indices, bones, effect-point names and matrices, whose bytes the model text
// is made of. (The names are not: one text names every bone or effect point of that name, as the writers share
// equal texts.) A list of bones, effect-point names or matrices whose count runs past the pair and whose part inside
// it overlaps such a list ends the pair too early (Dateiende): the end is looked at first.
OvlListenStatus ShapeLesen(const Adressraum& raum, const OvlStringtexte& texte, std::uint32_t adresse,
                           bool boneShape, Shape& shape, Benannt& benannt) {
  shape = Shape{};
  const std::uint64_t s = adresse;
  const std::uint32_t meshAnzahl = ovl::OvlShapeMeshesHoechstens.Gekappt(raum.U32(s + 32));
  const std::uint32_t anzahl = ovl::OvlShapeBonesHoechstens.Gekappt(raum.U32(s + 44));

  const std::uint32_t meshliste = raum.U32(s + 40);
  const std::uint64_t lesbar = raum.Passend(meshliste, meshAnzahl, 4);
  for (std::uint64_t i = 0; i < lesbar; ++i) {
    const std::uint64_t zeiger = meshliste + 4 * i;
    const Mesh mesh = MeshLesen(raum, raum.U32(zeiger), boneShape);
    if (!benannt.meshes.insert(mesh.adresse).second ||
        !benannt.listen.Nehmen(mesh.vertexliste, mesh.vertices * (boneShape ? 44 : 36)) ||
        !benannt.listen.Nehmen(mesh.indexliste, mesh.indizes * (boneShape ? 2 : 4)))
      return ZweimalBenanntBei(zeiger);
    shape.meshes.push_back(mesh);
  }

  if (boneShape) {
    const std::uint32_t bones = raum.U32(s + 48);
    shape.matrizen = raum.U32(s + 52);
    const std::uint64_t m =
        std::min(raum.Passend(bones, anzahl, BoneGroesse), raum.Passend(shape.matrizen, anzahl, MatrixGroesse));
    OvlListenStatus status = ListeNehmen(raum, benannt, s + 48, bones, anzahl, m, BoneGroesse);
    if (status.Gelesen()) status = ListeNehmen(raum, benannt, s + 52, shape.matrizen, anzahl, m, MatrixGroesse);
    if (!status.Gelesen()) return status;
    for (std::uint64_t i = 0; i < m; ++i) {
      const std::uint64_t bone = bones + BoneGroesse * i;
      const std::optional<std::string_view> name = texte.Name(raum.U32(bone));
      if (!name) return NameZuLangBei(bone);
      shape.namen.push_back(*name);
      shape.eltern.push_back(static_cast<std::int32_t>(raum.U32(bone + 4)));
    }
  } else {
    shape.matrizen = raum.U32(s + 48);
    const std::uint32_t namen = raum.U32(s + 52);
    const std::uint64_t m =
        std::min(raum.Passend(namen, anzahl, 4), raum.Passend(shape.matrizen, anzahl, MatrixGroesse));
    OvlListenStatus status = ListeNehmen(raum, benannt, s + 48, shape.matrizen, anzahl, m, MatrixGroesse);
    if (status.Gelesen()) status = ListeNehmen(raum, benannt, s + 52, namen, anzahl, m, 4);
    if (!status.Gelesen()) return status;
    for (std::uint64_t i = 0; i < m; ++i) {
      const std::optional<std::string_view> name = raum.Name(raum.U32(namen + 4 * i));
      if (!name) return NameZuLangBei(namen + 4 * i);
      shape.namen.push_back(*name);
    }
  }
  return {};
}

void EffektpunkteSchreiben(Textausgabe& t, const Adressraum& raum, const Shape& shape) {
  Bonenamen namen;
  for (std::size_t i = 0; i < shape.namen.size() && !t.Voll(); ++i)
    BoneSchreiben(t, raum, namen, shape.namen[i], nullptr, shape.matrizen + MatrixGroesse * i);
}

void BonesSchreiben(Textausgabe& t, const Adressraum& raum, const Shape& shape) {
  constexpr std::string_view keinName;
  Bonenamen namen;
  const std::uint64_t m = shape.namen.size();
  for (std::size_t i = 0; i < m && !t.Voll(); ++i) {
    if (shape.namen[i] == "Scene Root") continue;
    const std::int32_t p = shape.eltern[i];
    const std::string_view* parent = nullptr;
    if (p != -1)
      parent = p >= 0 && static_cast<std::uint64_t>(p) < m ? &shape.namen[static_cast<std::size_t>(p)] : &keinName;
    BoneSchreiben(t, raum, namen, shape.namen[i], parent, shape.matrizen + MatrixGroesse * i);
  }
}

void MeshSchreiben(Textausgabe& t, const Adressraum& raum, const SymbolFelder& symbole, const Mesh& mesh,
                   bool boneShape) {
  std::string name;
  if (std::uint64_t{mesh.adresse} + 4 <= 0xFFFFFFFFu) {
    const auto gefunden = symbole.find(mesh.adresse + 4);
    if (gefunden != symbole.end()) name = OhneTag(gefunden->second);
  }
  std::string& kopf = t.Zeile();
  kopf += "\t<mesh";
  Attribut(kopf, "name", XmlText(name));
  kopf += ">\r\n";
  t.Ausgeben();

  const std::uint64_t vertexGroesse = boneShape ? 44 : 36;
  const std::uint64_t uvOffset = boneShape ? 36 : 28;
  for (std::uint64_t i = 0; i < mesh.vertices && !t.Voll(); ++i) {
    const std::uint64_t v = mesh.vertexliste + vertexGroesse * i;
    std::string& z = t.Zeile();
    z += "\t\t<vertex>\r\n\t\t\t<position";
    Zahl(z, "x", -static_cast<double>(raum.F32(v + 8)));
    Zahl(z, "y", static_cast<double>(raum.F32(v)));
    Zahl(z, "z", static_cast<double>(raum.F32(v + 4)));
    z += "/>\r\n\t\t\t<normal";
    Zahl(z, "x", -static_cast<double>(raum.F32(v + 20)));
    Zahl(z, "y", static_cast<double>(raum.F32(v + 12)));
    Zahl(z, "z", static_cast<double>(raum.F32(v + 16)));
    z += "/>\r\n\t\t\t<uv";
    Zahl(z, "u", static_cast<double>(raum.F32(v + uvOffset)));
    Zahl(z, "v", static_cast<double>(raum.F32(v + uvOffset + 4)));
    z += "/>\r\n\t\t</vertex>\r\n";
    t.Ausgeben();
  }

  const std::uint64_t indexGroesse = boneShape ? 2 : 4;
  // The low 16 bits of each entry are the index.
  auto index = [&](std::uint64_t k) { return std::to_string(raum.U16(mesh.indexliste + indexGroesse * k)); };
  for (std::uint64_t k = 0; k + 3 <= mesh.indizes && !t.Voll(); k += 3) {
    std::string& z = t.Zeile();
    z += "\t\t<triangle";
    Attribut(z, "a", index(k + 1));
    Attribut(z, "b", index(k));
    Attribut(z, "c", index(k + 2));
    z += "/>\r\n";
    t.Ausgeben();
  }
  t += "\t</mesh>\r\n";
}

// The model text of a shape read by ShapeLesen, into `t`; a counting `t` stops once it is full.
void ModelltextAusgeben(Textausgabe& t, const Adressraum& raum, const SymbolFelder& symbole, const Shape& shape,
                        bool boneShape) {
  t += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
  t += std::string("<model xmlns=\"") + ModxmlNamensraum + "\">\r\n";
  t += "\t<system handedness=\"right\" up=\"z\"/>\r\n";
  if (boneShape)
    BonesSchreiben(t, raum, shape);
  else
    EffektpunkteSchreiben(t, raum, shape);
  for (const Mesh& mesh : shape.meshes) {
    if (t.Voll()) return;
    MeshSchreiben(t, raum, symbole, mesh, boneShape);
  }
  t += "</model>\r\n";
}

// Step 3: the string table of the common file, or the unique file's when the common one is empty.
bool StringtexteLesen(const std::string& hilfsdatei, const OvlBlockMap& map, OvlStringtexte& texte, bool& leer) {
  for (OvlDateiTeil teil : {OvlDateiTeil::Common, OvlDateiTeil::Unique}) {
    const OvlBlockMapEintrag* block = map.Block(teil, 0, 1);
    if (block != nullptr && block->Groesse != 0) {
      leer = false;
      return OvlStringtexteLesen(hilfsdatei, block->Paaradresse, block->Groesse, texte);
    }
  }
  leer = true;
  return true;
}

// Step 5: the StructureDirectory entries of both files; the message that stops the run, or none. A directory that
// claims more entries than the game's tools write is refused before any entry is read (the pair's reading refused
// it already, before the copy, in the same words).
std::optional<std::string> VerzeichnisPruefen(const Adressraum& raum, const OvlBlockMap& map,
                                              const RecoverNamen& namen) {
  for (OvlDateiTeil teil : {OvlDateiTeil::Common, OvlDateiTeil::Unique}) {
    const OvlBlockMapEintrag* block = map.Block(teil, 2, 2);
    if (block == nullptr) continue;
    const std::uint32_t eintraege = block->Groesse / 20;
    if (!ovl::OvlStrukturverzeichnisHoechstens.Haelt(eintraege))
      return RecoverGrenzMeldung(namen.Basis, teil == OvlDateiTeil::Unique, RecoverGrenze::Strukturverzeichnis);
    std::uint32_t extradaten = 0;
    for (std::uint32_t i = 0; i < eintraege; ++i) {
      const std::uint64_t eintrag = std::uint64_t{block->Paaradresse} + 20u * i;
      const std::uint16_t art = raum.U16(eintrag + 8);
      if (art > 2 || raum.U16(eintrag + 10) != 0) return "Error! Found unknown entry in StructureDirectory. Stopped.";
      if (art == 1) ++extradaten;
    }
    if (!ovl::OvlExtradatenHoechstens.Haelt(extradaten))
      return "Error! StructureExtraDataCount is greater than 10001. Stopped.";
  }
  return std::nullopt;
}

// The output file a name resolves to: the file functions find an existing file ignoring case, as Windows does,
// so names equal but for case write one file.
std::string Dateischluessel(const std::string& name) { return plattform::Vergleichsform(name); }

// Step 7, before anything is written: every shape to be written read with the meshes and lists of those before
// it, and its model text counted against what is left of the run's budget (`rest`, which it takes).
OvlListenStatus ShapesPruefen(const Adressraum& raum, const OvlStringtexte& texte, const SymbolFelder& symbole,
                              const OvlNamensliste& namensliste, const std::vector<Ausgabeschritt>& schritte,
                              ovl::Bytebereiche& belegung, std::uint64_t& rest) {
  Benannt benannt;
  for (std::size_t i = 0; i < namensliste.size(); ++i) {
    if (!schritte[i].schreiben) continue;
    const OvlName& eintrag = namensliste[i];
    const bool boneShape = OvlNameEndetAuf(eintrag.Name, ":bsh");
    Shape shape;
    if (const OvlListenStatus status = ShapeLesen(raum, texte, eintrag.Datenzeiger, boneShape, shape, benannt);
        !status.Gelesen())
      return status;
    Textausgabe zaehler(rest);
    ModelltextAusgeben(zaehler, raum, symbole, shape, boneShape);
    if (zaehler.Voll()) return {OvlListenErgebnis::Ausgabebudget, eintrag.Datenzeiger};
    rest -= zaehler.Bytes();
  }
  // The lists the model texts are made of; the textures' planes join them.
  belegung = std::move(benannt.listen);
  return {};
}

// Writes the model text of a checked shape into its file as it is made; false when the file cannot be written.
bool ModelltextSchreiben(const std::string& pfad, const Adressraum& raum, const OvlStringtexte& texte,
                         const SymbolFelder& symbole, std::uint32_t adresse, bool boneShape) {
  Shape shape;
  Benannt benannt;
  if (!ShapeLesen(raum, texte, adresse, boneShape, shape, benannt).Gelesen()) return true;
  plattform::Ersatzdatei datei;
  if (shell::DateiSchreibgeschuetzt(pfad) || datei.Oeffnen(pfad) != plattform::ERROR_SUCCESS) return false;
  Textausgabe t(datei);
  ModelltextAusgeben(t, raum, symbole, shape, boneShape);
  return datei.Abschliessen() == plattform::ERROR_SUCCESS;
}

}  // namespace

std::vector<Ausgabeschritt> AusgabeschritteAus(const OvlNamensliste& liste,
                                               std::initializer_list<const char*> tags,
                                               const std::function<bool(const OvlName&, const std::string&)>& passt) {
  std::vector<Ausgabeschritt> schritte(liste.size());
  std::unordered_map<std::string, std::pair<std::size_t, std::size_t>> dateien;  // first and last entry
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const std::string_view name = liste[i].Name;
    if (std::none_of(tags.begin(), tags.end(), [&](const char* tag) { return OvlNameEndetAuf(name, tag); }))
      continue;
    const std::string datei = OhneTag(name);
    if (!SichererDateiname(datei)) {
      schritte[i].art = Ausgabeart::Unsicher;
    } else if (!passt(liste[i], datei)) {
      schritte[i].art = Ausgabeart::ZuLang;
    } else {
      schritte[i].art = Ausgabeart::Datei;
      dateien.try_emplace(Dateischluessel(datei), i, i).first->second.second = i;
    }
  }
  for (const auto& [schluessel, eintraege] : dateien) {
    schritte[eintraege.second].schreiben = true;
    schritte[eintraege.second].erster = eintraege.first;
  }
  return schritte;
}

bool AusgabeschrittSchreibt(Meldungsbremse& bremse, const Ausgabeschritt& schritt, const OvlName& eintrag,
                            const char* was) {
  // The note names the entry, and its reason follows from the name: one note per name.
  const auto ueberspringen = [&](const char* grund) {
    bremse.MeldenUeber("Info: Skipped " + std::string(was) + " '", eintrag.Name, std::string("'. ") + grund);
  };
  switch (schritt.art) {
    case Ausgabeart::Keine:
      return false;
    case Ausgabeart::Unsicher:
      ueberspringen("Its name cannot name a file in the output folder.");
      return false;
    case Ausgabeart::ZuLang:
      ueberspringen("Its name is too long for a file name.");
      return false;
    case Ausgabeart::Datei:
      break;
  }
  return schritt.schreiben;
}

std::string FloatToString(double x) {
  if (std::isnan(x)) return "0.000000";
  std::string text;
  if (!(x >= 0.0)) {
    text = "-";
    x = -x;
  }
  if (std::isinf(x)) return text + "0.000000";
  text += Ganzteil(x);
  text += '.';
  for (int i = 0; i < 6; ++i) {
    x = (x - std::trunc(x)) * 10.0;
    text += static_cast<char>('0' + static_cast<int>(std::trunc(x)));
  }
  return text;
}

OvlListenStatus ShapePruefen(const Adressraum& raum, const OvlStringtexte& texte, std::uint32_t adresse,
                             bool boneShape) {
  Shape shape;
  Benannt benannt;
  return ShapeLesen(raum, texte, adresse, boneShape, shape, benannt);
}

std::optional<std::string> ModelltextErstellen(const Adressraum& raum, const OvlStringtexte& texte,
                                               const SymbolFelder& symbole, std::uint32_t adresse, bool boneShape) {
  Shape shape;
  Benannt benannt;
  if (!ShapeLesen(raum, texte, adresse, boneShape, shape, benannt).Gelesen()) return std::nullopt;
  std::string text;
  Textausgabe t(text);
  ModelltextAusgeben(t, raum, symbole, shape, boneShape);
  return text;
}

void RecoverModelButtonClick(TForm5& form5, shell::TForm1& form1) {
  plattform::Ui& ui = form1.ui();
  const shell::Programmoptionen& optionen = form1.Optionen();

  // Step 1: the pair, its output folder beside it and the temp folder.
  form5.OpenDialog1.InitialDir = optionen.StartVerzeichnis;
  const std::optional<std::string> gewaehlt = form5.OpenDialog1.Execute(ui);
  if (!gewaehlt) return;
  const RecoverNamen namen = RecoverNamenAus(*gewaehlt);
  const std::string ausgabeordner = namen.Ordner + namen.Basis;
  // The pair's folder is the user's choice; the output folder in it is the tool's own. A link standing at its
  // name would take the model texts and bitmaps wherever it leads, a file there could hold none: nothing is
  // made or written then.
  if (!plattform::OrdnerDarunterEcht(namen.Ordner, namen.Basis)) {
    ui.Nachricht("Error! The output folder '" + ausgabeordner + "' is a link or no folder. Stopped.");
    return;
  }
  plattform::OrdnerAnlegen(ausgabeordner);
  plattform::OrdnerAnlegen(optionen.TempOrdner);
  const std::string hilfsdatei = HilfsdateiPfad(optionen.TempOrdner);

  // Steps 2 to 6: the pair address space and its look-ups.
  OvlBlockMap map;
  if (!RecoverPaarLesen(ui, RecoverWerkzeug::Modell, namen, hilfsdatei, map)) return;
  const std::string lesefehler = RecoverLesefehler(hilfsdatei);
  OvlStringtexte texte;
  bool leer = false;
  if (!StringtexteLesen(hilfsdatei, map, texte, leer)) {
    ui.Nachricht(lesefehler);
    return;
  }
  if (leer) {
    ui.Nachricht("Error! " + namen.Basis + " includes no declarations. Probably an empty file?");
    return;
  }
  OvlNamensliste namensliste;
  OvlSymboltabelle symboltabelle;
  std::optional<std::string> bytes = SpieldateiLesen(hilfsdatei);
  if (!bytes) {
    ui.Nachricht(lesefehler);
    return;
  }
  if (!RecoverListeGelesen(ui, namen, map, hilfsdatei, OvlNamenslisteLesen(hilfsdatei, map, texte, namensliste)))
    return;
  const Adressraum raum(std::move(*bytes));
  if (const std::optional<std::string> meldung = VerzeichnisPruefen(raum, map, namen)) {
    ui.Nachricht(*meldung);
    return;
  }
  if (!RecoverListeGelesen(ui, namen, map, hilfsdatei, OvlSymboltabelleLesen(hilfsdatei, map, texte, symboltabelle)))
    return;
  const SymbolFelder symbole = SymbolFelderAus(symboltabelle);

  // Everything the run will write is checked first, the shapes' meshes and lists and the textures' planes
  // together, and its bytes counted against the run's budget: a damaged pair, or one whose output would pass the
  // budget, stops the run before any file is written, as every stop before does.
  const std::vector<Ausgabeschritt> schritte =
      AusgabeschritteAus(namensliste, {":shs", ":bsh"}, [](const OvlName&, const std::string& datei) {
        return DateinameNichtZuLang(datei + ".modxml");
      });
  std::uint64_t rest = ovl::RecoverAusgabeBudget.Hoechstens(raum.Groesse());
  ovl::Bytebereiche belegung;
  if (!RecoverListeGelesen(ui, namen, map, hilfsdatei,
                           ShapesPruefen(raum, texte, symbole, namensliste, schritte, belegung, rest)) ||
      !RecoverListeGelesen(ui, namen, map, hilfsdatei, TexturenPruefen(raum, namensliste, belegung, rest)))
    return;

  // Step 7: one model text per shape, in the name list's order. A pair holds thousands of entries, each of which
  // may earn a note: the run, textures included, shares one limiter.
  Meldungsbremse meldungen(ui);
  for (std::size_t i = 0; i < namensliste.size(); ++i) {
    const OvlName& eintrag = namensliste[i];
    if (!AusgabeschrittSchreibt(meldungen, schritte[i], eintrag, "shape")) continue;
    // Written beside its target as it is made and renamed over it only when complete; one that cannot be
    // written is reported and left out, and the run goes on.
    const std::string pfad = ausgabeordner + "\\" + OhneTag(namensliste[schritte[i].erster].Name) + ".modxml";
    if (!ModelltextSchreiben(pfad, raum, texte, symbole, eintrag.Datenzeiger, OvlNameEndetAuf(eintrag.Name, ":bsh")))
      meldungen.MeldenUeber("Info: Cannot write file '", pfad, "'.");
  }

  // Steps 8 and 9: the textures, the clean-up and the closing note.
  TexturenExportieren(meldungen, raum, namensliste, ausgabeordner);
  meldungen.Abschliessen();
  plattform::DateiLoeschen(hilfsdatei);
  plattform::OrdnerEntfernen(optionen.TempOrdner);
  ui.Nachricht("Recovery of MODXML data and/or textures finished.");
}

}  // namespace tools
