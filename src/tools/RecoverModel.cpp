#include "tools/RecoverModel.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ovl/OvlGrenzen.h"
#include "platform/Codec.h"
#include "platform/Dateien.h"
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

std::string Attribut(const char* name, const std::string& wert) { return std::string(" ") + name + "=\"" + wert + "\""; }
std::string Zahl(const char* name, float wert) { return Attribut(name, FloatToString(static_cast<double>(wert))); }
std::string Zahl(const char* name, double wert) { return Attribut(name, FloatToString(wert)); }

// The matrix at `adresse` as the four rows of the written axes (x = -stored z, y = stored x, z = stored y).
void MatrixSchreiben(std::string& t, const Adressraum& raum, std::uint64_t adresse) {
  double m[16];
  for (int i = 0; i < 16; ++i) m[i] = static_cast<double>(raum.F32(adresse + 4u * static_cast<unsigned>(i)));
  const double zeilen[4][4] = {{m[10], -m[8], -m[9], m[3]},
                               {-m[2], m[0], m[1], m[7]},
                               {-m[6], m[4], m[5], m[11]},
                               {-m[14], m[12], m[13], m[15]}};
  t += "\t\t<matrix>\r\n";
  for (const auto& zeile : zeilen)
    t += "\t\t\t<row>" + FloatToString(zeile[0]) + " " + FloatToString(zeile[1]) + " " + FloatToString(zeile[2]) + " " +
         FloatToString(zeile[3]) + "</row>\r\n";
  t += "\t\t</matrix>\r\n";
}

void BoneSchreiben(std::string& t, const Adressraum& raum, std::string_view name, const std::string_view* parent,
                   std::uint64_t matrix) {
  t += "\t<bone" + Attribut("name", XmlText(name)) + Attribut("role", "bone");
  if (parent != nullptr) t += Attribut("parent", XmlText(*parent));
  t += ">\r\n";
  MatrixSchreiben(t, raum, matrix);
  t += "\t</bone>\r\n";
}

// What a shape's model text is made of, read and checked before anything of it is written. The names are views
// into the pair address space or the string table.
struct Shape {
  std::vector<std::uint32_t> meshes;    // the meshes' pair addresses
  std::vector<std::string_view> namen;  // the bones' or effect points' names
  std::vector<std::int32_t> eltern;     // BoneShape: each bone's parent
  std::uint64_t matrizen = 0;           // the pair address of the first bone's or effect point's matrix
};

// The pair is damaged at the name pointer at `adresse`; a word outside the space reads as 0, so a pointer that
// names a text stands inside it, below 4 GiB.
OvlListenStatus NameZuLang(std::uint64_t adresse) {
  return {OvlListenErgebnis::NameZuLang, static_cast<std::uint32_t>(adresse)};
}

// Reads the shape at `adresse`. Its lists are cut to the records that lie wholly inside the pair address space
// and to the shape's capacity, each count at its word before any list is read. Effect-point names are the bytes
// at their pointers, bone names the string texts there; a name longer than a name may be makes the pair damaged.
OvlListenStatus ShapeLesen(const Adressraum& raum, const OvlStringtexte& texte, std::uint32_t adresse,
                           bool boneShape, Shape& shape) {
  shape = Shape{};
  const std::uint64_t s = adresse;
  const std::uint32_t meshAnzahl = ovl::OvlShapeMeshesHoechstens.Gekappt(raum.U32(s + 32));
  const std::uint32_t anzahl = ovl::OvlShapeBonesHoechstens.Gekappt(raum.U32(s + 44));

  const std::uint32_t meshliste = raum.U32(s + 40);
  const std::uint64_t lesbar = raum.Passend(meshliste, meshAnzahl, 4);
  for (std::uint64_t i = 0; i < lesbar; ++i) shape.meshes.push_back(raum.U32(meshliste + 4 * i));

  if (boneShape) {
    const std::uint32_t bones = raum.U32(s + 48);
    shape.matrizen = raum.U32(s + 52);
    const std::uint64_t m =
        std::min(raum.Passend(bones, anzahl, BoneGroesse), raum.Passend(shape.matrizen, anzahl, MatrixGroesse));
    for (std::uint64_t i = 0; i < m; ++i) {
      const std::uint64_t bone = bones + BoneGroesse * i;
      const std::optional<std::string_view> name = texte.Name(raum.U32(bone));
      if (!name) return NameZuLang(bone);
      shape.namen.push_back(*name);
      shape.eltern.push_back(static_cast<std::int32_t>(raum.U32(bone + 4)));
    }
  } else {
    shape.matrizen = raum.U32(s + 48);
    const std::uint32_t namen = raum.U32(s + 52);
    const std::uint64_t m =
        std::min(raum.Passend(namen, anzahl, 4), raum.Passend(shape.matrizen, anzahl, MatrixGroesse));
    for (std::uint64_t i = 0; i < m; ++i) {
      const std::optional<std::string_view> name = raum.Name(raum.U32(namen + 4 * i));
      if (!name) return NameZuLang(namen + 4 * i);
      shape.namen.push_back(*name);
    }
  }
  return {};
}

void EffektpunkteSchreiben(std::string& t, const Adressraum& raum, const Shape& shape) {
  for (std::size_t i = 0; i < shape.namen.size(); ++i)
    BoneSchreiben(t, raum, shape.namen[i], nullptr, shape.matrizen + MatrixGroesse * i);
}

void BonesSchreiben(std::string& t, const Adressraum& raum, const Shape& shape) {
  constexpr std::string_view keinName;
  const std::uint64_t m = shape.namen.size();
  for (std::size_t i = 0; i < m; ++i) {
    if (shape.namen[i] == "Scene Root") continue;
    const std::int32_t p = shape.eltern[i];
    const std::string_view* parent = nullptr;
    if (p != -1)
      parent = p >= 0 && static_cast<std::uint64_t>(p) < m ? &shape.namen[static_cast<std::size_t>(p)] : &keinName;
    BoneSchreiben(t, raum, shape.namen[i], parent, shape.matrizen + MatrixGroesse * i);
  }
}

void MeshSchreiben(std::string& t, const Adressraum& raum, const SymbolFelder& symbole, std::uint32_t p, bool boneShape) {
  std::string name;
  if (std::uint64_t{p} + 4 <= 0xFFFFFFFFu) {
    const auto gefunden = symbole.find(p + 4);
    if (gefunden != symbole.end()) name = OhneTag(gefunden->second);
  }
  t += "\t<mesh" + Attribut("name", XmlText(name)) + ">\r\n";

  const std::uint64_t vertexGroesse = boneShape ? 44 : 36;
  const std::uint64_t uvOffset = boneShape ? 36 : 28;
  const std::uint32_t vertexliste = raum.U32(std::uint64_t{p} + 32);
  const std::uint64_t vertices = raum.Passend(vertexliste, raum.U32(std::uint64_t{p} + 24), vertexGroesse);
  for (std::uint64_t i = 0; i < vertices; ++i) {
    const std::uint64_t v = vertexliste + vertexGroesse * i;
    t += "\t\t<vertex>\r\n";
    t += "\t\t\t<position" + Zahl("x", -static_cast<double>(raum.F32(v + 8))) + Zahl("y", raum.F32(v)) +
         Zahl("z", raum.F32(v + 4)) + "/>\r\n";
    t += "\t\t\t<normal" + Zahl("x", -static_cast<double>(raum.F32(v + 20))) + Zahl("y", raum.F32(v + 12)) +
         Zahl("z", raum.F32(v + 16)) + "/>\r\n";
    t += "\t\t\t<uv" + Zahl("u", raum.F32(v + uvOffset)) + Zahl("v", raum.F32(v + uvOffset + 4)) + "/>\r\n";
    t += "\t\t</vertex>\r\n";
  }

  const std::uint64_t indexGroesse = boneShape ? 2 : 4;
  const std::uint32_t indexliste = raum.U32(std::uint64_t{p} + 36);
  const std::uint64_t indizes = raum.Passend(indexliste, raum.U32(std::uint64_t{p} + 28), indexGroesse);
  // The low 16 bits of each entry are the index.
  auto index = [&](std::uint64_t k) { return std::to_string(raum.U16(indexliste + indexGroesse * k)); };
  for (std::uint64_t k = 0; k + 3 <= indizes; k += 3)
    t += "\t\t<triangle" + Attribut("a", index(k + 1)) + Attribut("b", index(k)) + Attribut("c", index(k + 2)) + "/>\r\n";
  t += "\t</mesh>\r\n";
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
// claims more entries than a file holds structures makes its file damaged before any entry is read (the pair's
// reading refused it already, before the copy).
std::optional<std::string> VerzeichnisPruefen(const Adressraum& raum, const OvlBlockMap& map,
                                              const RecoverNamen& namen) {
  for (OvlDateiTeil teil : {OvlDateiTeil::Common, OvlDateiTeil::Unique}) {
    const OvlBlockMapEintrag* block = map.Block(teil, 2, 2);
    if (block == nullptr) continue;
    const std::uint32_t eintraege = block->Groesse / 20;
    if (!ovl::OvlStrukturverzeichnisHoechstens.Haelt(eintraege))
      return RecoverBeschaedigtMeldung(namen.Basis, teil == OvlDateiTeil::Unique);
    std::uint32_t extradaten = 0;
    for (std::uint32_t i = 0; i < eintraege; ++i) {
      const std::uint64_t eintrag = std::uint64_t{block->Paaradresse} + 20u * i;
      const std::uint16_t art = raum.U16(eintrag + 8);
      if (art > 2 || raum.U16(eintrag + 10) != 0) return "Error! Found unknown entry in StructureDirectory. Stopped.";
      if (art == 1) ++extradaten;
    }
    if (!ovl::OvlExtradatenHoechstens.Haelt(extradaten)) return "Error! StructureExtraDataCount is greater than 10001. Stopped.";
  }
  return std::nullopt;
}

// What the recovery does with an entry of the name list.
enum class Shapeart : unsigned char {
  Keine,     // no StaticShape or BoneShape
  Unsicher,  // a shape whose name cannot name a file in the output folder: skipped with a note
  ZuLang,    // a shape whose name is too long for a file name: skipped with a note
  Datei,     // a shape whose model text goes into its file
};
struct Shapeschritt {
  Shapeart art = Shapeart::Keine;
  bool schreiben = false;  // Datei: the last entry for its file, which writes it
  std::size_t erster = 0;  // schreiben: the first entry for the file, whose name the file takes
};

// The output file a name resolves to: the file functions find an existing file ignoring case, as Windows does,
// so names equal but for case write one file.
std::u32string Dateischluessel(const std::string& name) {
  std::u32string schluessel = plattform::Utf8ZuUnicode(plattform::Cp1252ZuUtf8(name));
  for (char32_t& c : schluessel) c = plattform::UnicodeGross(c);
  return schluessel;
}

// What the recovery does with each entry of the list. Entries written one after the other into one file, each
// replacing the one before, would leave the file holding the last entry's text under the name the first entry
// gave it: each file is written once, by its last entry, under its first entry's name.
std::vector<Shapeschritt> ShapeschritteAus(const OvlNamensliste& namensliste) {
  std::vector<Shapeschritt> schritte(namensliste.size());
  std::unordered_map<std::u32string, std::pair<std::size_t, std::size_t>> dateien;  // first and last entry
  for (std::size_t i = 0; i < namensliste.size(); ++i) {
    const std::string_view name = namensliste[i].Name;
    if (!OvlNameEndetAuf(name, ":shs") && !OvlNameEndetAuf(name, ":bsh")) continue;
    const std::string datei = OhneTag(name);
    if (!SichererDateiname(datei)) {
      schritte[i].art = Shapeart::Unsicher;
    } else if (!DateinameNichtZuLang(datei + ".modxml")) {
      schritte[i].art = Shapeart::ZuLang;
    } else {
      schritte[i].art = Shapeart::Datei;
      dateien.try_emplace(Dateischluessel(datei), i, i).first->second.second = i;
    }
  }
  for (const auto& [schluessel, eintraege] : dateien) {
    schritte[eintraege.second].schreiben = true;
    schritte[eintraege.second].erster = eintraege.first;
  }
  return schritte;
}

}  // namespace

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
  return ShapeLesen(raum, texte, adresse, boneShape, shape);
}

std::optional<std::string> ModelltextErstellen(const Adressraum& raum, const OvlStringtexte& texte,
                                               const SymbolFelder& symbole, std::uint32_t adresse, bool boneShape) {
  Shape shape;
  if (!ShapeLesen(raum, texte, adresse, boneShape, shape).Gelesen()) return std::nullopt;
  std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
  t += std::string("<model xmlns=\"") + ModxmlNamensraum + "\">\r\n";
  t += "\t<system handedness=\"right\" up=\"z\"/>\r\n";
  if (boneShape)
    BonesSchreiben(t, raum, shape);
  else
    EffektpunkteSchreiben(t, raum, shape);
  for (std::uint32_t p : shape.meshes) MeshSchreiben(t, raum, symbole, p, boneShape);
  t += "</model>\r\n";
  return t;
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

  // Step 7: one model text per shape, in the name list's order. Every shape that is written is checked first,
  // so a damaged one stops the run before any model text is written, as every stop before does.
  const std::vector<Shapeschritt> schritte = ShapeschritteAus(namensliste);
  for (std::size_t i = 0; i < namensliste.size(); ++i) {
    if (!schritte[i].schreiben) continue;
    const OvlName& eintrag = namensliste[i];
    const OvlListenStatus shape =
        ShapePruefen(raum, texte, eintrag.Datenzeiger, OvlNameEndetAuf(eintrag.Name, ":bsh"));
    if (!RecoverListeGelesen(ui, namen, map, hilfsdatei, shape)) return;
  }
  for (std::size_t i = 0; i < namensliste.size(); ++i) {
    const OvlName& eintrag = namensliste[i];
    switch (schritte[i].art) {
      case Shapeart::Keine:
        continue;
      case Shapeart::Unsicher:
        ui.Nachricht("Info: Skipped shape '" + std::string(eintrag.Name) +
                     "'. Its name cannot name a file in the output folder.");
        continue;
      case Shapeart::ZuLang:
        ui.Nachricht("Info: Skipped shape '" + std::string(eintrag.Name) + "'. Its name is too long for a file name.");
        continue;
      case Shapeart::Datei:
        break;
    }
    if (!schritte[i].schreiben) continue;
    // Written beside its target and renamed over it only when complete; one that cannot be written is reported
    // and left out, and the run goes on.
    const std::string pfad = ausgabeordner + "\\" + OhneTag(namensliste[schritte[i].erster].Name) + ".modxml";
    const std::optional<std::string> text =
        ModelltextErstellen(raum, texte, symbole, eintrag.Datenzeiger, OvlNameEndetAuf(eintrag.Name, ":bsh"));
    if (text && !DateiGanzSchreiben(pfad, *text)) ui.Nachricht("Info: Cannot write file '" + pfad + "'.");
  }

  // Steps 8 and 9: the textures, the clean-up and the closing note.
  TexturenExportieren(ui, raum, namensliste, ausgabeordner);
  plattform::DateiLoeschen(hilfsdatei);
  plattform::OrdnerEntfernen(optionen.TempOrdner);
  ui.Nachricht("Recovery of MODXML data and/or textures finished.");
}

}  // namespace tools
