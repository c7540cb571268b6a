#pragma once
// Recovery of model text from a model OVL pair: one ".modxml" file per static shape (":shs") and boned shape
// (":bsh") of the pair, in a folder named like the pair beside it, with the bones or effect points and their
// matrices and the meshes with vertices and triangles in the axes of the model text format; then the pair's
// textures as bitmaps (TexturExport.h).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/Main.h"
#include "tools/Meldungsbremse.h"
#include "tools/RecoverPaar.h"

namespace tools {

class TForm5;

// The namespace of the model text format.
inline constexpr const char* ModxmlNamensraum = "http://rct3.sourceforge.net/rct3xml/model";

// The tools window's number text: "-" for every x not greater than or equal to 0 (so 0 and -0 get none), the
// whole part, "." and exactly six decimals cut (never rounded). Whole parts beyond 32 bits are written with
// all their digits; a value that is no number, and an infinite one, is written as 0 (with the sign of the latter).
std::string FloatToString(double x);

// What the recovery does with an entry of the name list whose name ends in one tag (":shs" and ":bsh" for the
// model texts, ":ftx" for the textures).
enum class Ausgabeart : unsigned char {
  Keine,     // another tag
  Unsicher,  // its name cannot name a file in the output folder: skipped with a note
  ZuLang,    // its name is too long for a file name: skipped with a note
  Datei,     // its output goes into its files
};
struct Ausgabeschritt {
  Ausgabeart art = Ausgabeart::Keine;
  bool schreiben = false;  // Datei: the last entry whose output has that name, which writes it
  std::size_t erster = 0;  // schreiben: the first entry of that name, whose name the files take
};

// The step of each entry of `liste` whose name ends in one of `tags`: `passt(eintrag, name)` says whether the
// files the entry writes fit a file name (`name`, the entry's name less its tag, is a safe file name). The file
// functions find an existing file ignoring case, as Windows does, so entries whose names are equal but for case
// write the same files: entries written one after the other would leave the files holding the last entry's
// output under the first entry's name, so the last one writes them, once, under the first one's name.
std::vector<Ausgabeschritt> AusgabeschritteAus(const OvlNamensliste& liste,
                                               std::initializer_list<const char*> tags,
                                               const std::function<bool(const OvlName&, const std::string&)>& passt);

// Whether the entry `eintrag` with the step `schritt` writes its files now; a skipped one's note ("Info: Skipped
// <was> '<name>'. ...") goes through `bremse`.
bool AusgabeschrittSchreibt(Meldungsbremse& bremse, const Ausgabeschritt& schritt, const OvlName& eintrag,
                            const char* was);

// Whether the shape at `adresse` gives a model text (`boneShape` selects the BoneShape layout, else StaticShape):
// Gelesen, or NameZuLang at the name pointer of the first bone or effect point whose name is longer than
// ovl::OvlStrukturnameHoechstlaenge (no more of a name than that is read), or ZweimalBenannt at the mesh pointer of
// the first mesh that names a mesh named before, or whose vertex or index list overlaps a list named before, or at
// the shape's pointer to a bone, name or matrix list that overlaps one (which makes the pair damaged), or Dateiende
// at that pointer where such a list's count runs past the pair (which ends too early).
OvlListenStatus ShapePruefen(const Adressraum& raum, const OvlStringtexte& texte, std::uint32_t adresse,
                             bool boneShape);

// The model text of the shape at `adresse`; nullopt for a shape that ShapePruefen refuses. Lists whose records
// do not lie wholly inside the pair address space are cut to those that do, and to the shape's capacity:
// ovl::OvlShapeMeshesHoechstens meshes, ovl::OvlShapeBonesHoechstens bones or effect points, and a mesh's lists to
// ovl::OvlMeshVerticesHoechstens vertices and ovl::OvlMeshIndicesHoechstens indices. (The click handler writes
// each model text into its file as it is made.)
std::optional<std::string> ModelltextErstellen(const Adressraum& raum, const OvlStringtexte& texte,
                                               const SymbolFelder& symbole, std::uint32_t adresse, bool boneShape);

// Click handler of RecoverModelButton: the model texts, then the textures. An output folder that is a link or no
// folder stops it before anything is made: "Error! The output folder '<folder>' is a link or no folder. Stopped."
// Every shape to be written is checked (ShapePruefen) before the first file is written, with the meshes and lists
// of all of them together, and so are the textures (TexturenPruefen); a refused one stops the run with the message
// of the file that holds it: for bytes named twice "Error! <file> names some data twice. Probably a damaged file?
// Stopped.", for a list that runs past the pair where its part inside overlaps such bytes "Error! <file> ends too
// early. Probably a damaged file? Stopped.", for a name longer than a name may be "Error! <file> claims a name
// longer than the game's tools write (at most 4096 characters). Stopped." (RecoverGrenzMeldung). A pair whose model
// texts and bitmaps together would pass ovl::RecoverAusgabeBudget for its pair address space stops it with a message
// of its own ("Error! The files recovered from <base>.common.ovl would pass what the recovery may write for this pair
// (32 times the pair's bytes and 4 MiB). Stopped."). Entries whose names write one file (names equal
// but for case) write it once, from the last of them, under the name of the first: what writing each in turn over
// the one before leaves (AusgabeschritteAus). A skipped shape's or texture's note is shown once per name, for the
// first few names of each kind (shape or texture, and the reason), and one note per kind at the end of the run
// counts the rest of that kind (one Meldungsbremse for the shapes' and the textures' notes, and for the files that
// cannot be written).
void RecoverModelButtonClick(TForm5& form5, shell::TForm1& form1);

}  // namespace tools
