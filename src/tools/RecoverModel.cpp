#include "tools/RecoverModel.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Dateien.h"
#include "tools/TexturExport.h"
#include "tools/Tools.h"
#include "tools/ToolsOvl.h"

namespace tools {

namespace {

constexpr std::uint64_t MatrixGroesse = 64;
constexpr std::uint64_t BoneGroesse = 8;
constexpr std::uint32_t ExtradatenMax = 10000;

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

void BoneSchreiben(std::string& t, const Adressraum& raum, const std::string& name, const std::string* parent,
                   std::uint64_t matrix) {
  t += "\t<bone" + Attribut("name", XmlText(name)) + Attribut("role", "bone");
  if (parent != nullptr) t += Attribut("parent", XmlText(*parent));
  t += ">\r\n";
  MatrixSchreiben(t, raum, matrix);
  t += "\t</bone>\r\n";
}

void EffektpunkteSchreiben(std::string& t, const Adressraum& raum, std::uint32_t anzahl, std::uint32_t matrizen,
                           std::uint32_t namen) {
  const std::uint64_t m = std::min(raum.Passend(namen, anzahl, 4), raum.Passend(matrizen, anzahl, MatrixGroesse));
  std::vector<std::string> namensliste;
  for (std::uint64_t i = 0; i < m; ++i) namensliste.push_back(raum.NulText(raum.U32(namen + 4 * i)));
  for (std::uint64_t i = 0; i < m; ++i) BoneSchreiben(t, raum, namensliste[i], nullptr, matrizen + MatrixGroesse * i);
}

void BonesSchreiben(std::string& t, const Adressraum& raum, const OvlStringtexte& texte, std::uint32_t anzahl,
                    std::uint32_t bones, std::uint32_t matrizen) {
  const std::uint64_t m = std::min(raum.Passend(bones, anzahl, BoneGroesse), raum.Passend(matrizen, anzahl, MatrixGroesse));
  std::vector<std::string> namen;
  std::vector<std::int32_t> eltern;
  for (std::uint64_t i = 0; i < m; ++i) {
    namen.emplace_back(texte.Text(raum.U32(bones + BoneGroesse * i)));
    eltern.push_back(static_cast<std::int32_t>(raum.U32(bones + BoneGroesse * i + 4)));
  }
  static const std::string keinName;
  for (std::uint64_t i = 0; i < m; ++i) {
    if (namen[i] == "Scene Root") continue;
    const std::int32_t p = eltern[i];
    const std::string* parent = nullptr;
    if (p != -1) parent = p >= 0 && static_cast<std::uint64_t>(p) < m ? &namen[static_cast<std::size_t>(p)] : &keinName;
    BoneSchreiben(t, raum, namen[i], parent, matrizen + MatrixGroesse * i);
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

// Step 5: the StructureDirectory entries of both files; the message that stops the run, or none.
std::optional<std::string> VerzeichnisPruefen(const Adressraum& raum, const OvlBlockMap& map) {
  for (OvlDateiTeil teil : {OvlDateiTeil::Common, OvlDateiTeil::Unique}) {
    const OvlBlockMapEintrag* block = map.Block(teil, 2, 2);
    if (block == nullptr) continue;
    std::uint32_t extradaten = 0;
    for (std::uint32_t i = 0; i < block->Groesse / 20; ++i) {
      const std::uint64_t eintrag = std::uint64_t{block->Paaradresse} + 20u * i;
      const std::uint16_t art = raum.U16(eintrag + 8);
      if (art > 2 || raum.U16(eintrag + 10) != 0) return "Error! Found unknown entry in StructureDirectory. Stopped.";
      if (art == 1) ++extradaten;
    }
    if (extradaten > ExtradatenMax) return "Error! StructureExtraDataCount is greater than 10001. Stopped.";
  }
  return std::nullopt;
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

std::string ModelltextErstellen(const Adressraum& raum, const OvlStringtexte& texte, const SymbolFelder& symbole,
                                std::uint32_t adresse, bool boneShape) {
  std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
  t += std::string("<model xmlns=\"") + ModxmlNamensraum + "\">\r\n";
  t += "\t<system handedness=\"right\" up=\"z\"/>\r\n";

  const std::uint64_t s = adresse;
  const std::uint32_t meshAnzahl = raum.U32(s + 32);
  const std::uint32_t meshliste = raum.U32(s + 40);
  const std::uint32_t m = raum.U32(s + 44);
  std::vector<std::uint32_t> meshes;
  const std::uint64_t lesbar = raum.Passend(meshliste, meshAnzahl, 4);
  for (std::uint64_t i = 0; i < lesbar; ++i) meshes.push_back(raum.U32(meshliste + 4 * i));

  if (boneShape)
    BonesSchreiben(t, raum, texte, m, raum.U32(s + 48), raum.U32(s + 52));
  else
    EffektpunkteSchreiben(t, raum, m, raum.U32(s + 48), raum.U32(s + 52));
  for (std::uint32_t p : meshes) MeshSchreiben(t, raum, symbole, p, boneShape);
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
  if (const std::optional<std::string> meldung = VerzeichnisPruefen(raum, map)) {
    ui.Nachricht(*meldung);
    return;
  }
  if (!RecoverListeGelesen(ui, namen, map, hilfsdatei, OvlSymboltabelleLesen(hilfsdatei, map, texte, symboltabelle)))
    return;
  const SymbolFelder symbole = SymbolFelderAus(symboltabelle);

  // Step 7: one model text per shape, in the name list's order.
  for (const OvlName& eintrag : namensliste) {
    const bool statisch = OvlNameEndetAuf(eintrag.Name, ":shs");
    const bool geboned = OvlNameEndetAuf(eintrag.Name, ":bsh");
    if (!statisch && !geboned) continue;
    const std::string name = OhneTag(eintrag.Name);
    if (!SichererDateiname(name)) {
      ui.Nachricht("Info: Skipped shape '" + std::string(eintrag.Name) +
                   "'. Its name cannot name a file in the output folder.");
      continue;
    }
    if (!DateinameNichtZuLang(name + ".modxml")) {
      ui.Nachricht("Info: Skipped shape '" + std::string(eintrag.Name) + "'. Its name is too long for a file name.");
      continue;
    }
    // Written beside its target and renamed over it only when complete; one that cannot be written is reported
    // and left out, and the run goes on.
    const std::string pfad = ausgabeordner + "\\" + name + ".modxml";
    if (!DateiGanzSchreiben(pfad, ModelltextErstellen(raum, texte, symbole, eintrag.Datenzeiger, geboned)))
      ui.Nachricht("Info: Cannot write file '" + pfad + "'.");
  }

  // Steps 8 and 9: the textures, the clean-up and the closing note.
  TexturenExportieren(ui, raum, namensliste, ausgabeordner);
  plattform::DateiLoeschen(hilfsdatei);
  plattform::OrdnerEntfernen(optionen.TempOrdner);
  ui.Nachricht("Recovery of MODXML data and/or textures finished.");
}

}  // namespace tools
