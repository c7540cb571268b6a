#pragma once
// Recovery of model text from a model OVL pair: one ".modxml" file per static shape (":shs") and boned shape
// (":bsh") of the pair, in a folder named like the pair beside it, with the bones or effect points and their
// matrices and the meshes with vertices and triangles in the axes of the model text format; then the pair's
// textures as bitmaps (TexturExport.h).
#include <cstdint>
#include <optional>
#include <string>

#include "shell/Main.h"
#include "tools/RecoverPaar.h"

namespace tools {

class TForm5;

// The namespace of the model text format.
inline constexpr const char* ModxmlNamensraum = "http://rct3.sourceforge.net/rct3xml/model";

// The tools window's number text: "-" for every x not greater than or equal to 0 (so 0 and -0 get none), the
// whole part, "." and exactly six decimals cut (never rounded). Whole parts beyond 32 bits are written with
// all their digits; a value that is no number, and an infinite one, is written as 0 (with the sign of the latter).
std::string FloatToString(double x);

// Whether the shape at `adresse` gives a model text (`boneShape` selects the BoneShape layout, else StaticShape):
// Gelesen, or NameZuLang at the name pointer of the first bone or effect point whose name is longer than
// ovl::OvlStrukturnameHoechstlaenge (no more of a name than that is read), which makes the pair damaged.
OvlListenStatus ShapePruefen(const Adressraum& raum, const OvlStringtexte& texte, std::uint32_t adresse,
                             bool boneShape);

// The model text of the shape at `adresse`; nullopt for a shape that ShapePruefen refuses. Lists whose records
// do not lie wholly inside the pair address space are cut to those that do, and to the shape's capacity:
// ovl::OvlShapeMeshesHoechstens meshes, ovl::OvlShapeBonesHoechstens bones or effect points.
std::optional<std::string> ModelltextErstellen(const Adressraum& raum, const OvlStringtexte& texte,
                                               const SymbolFelder& symbole, std::uint32_t adresse, bool boneShape);

// Click handler of RecoverModelButton: the model texts, then the textures. An output folder that is a link or no
// folder stops it before anything is made: "Error! The output folder '<folder>' is a link or no folder. Stopped."
// Every shape to be written is checked (ShapePruefen) before the first model text is written; a damaged one stops
// the run with the damage message of the file that holds it. Entries whose names write one file (names equal but
// for case) write it once, from the last of them, under the name of the first: what writing each in turn over
// the one before leaves.
void RecoverModelButtonClick(TForm5& form5, shell::TForm1& form1);

}  // namespace tools
