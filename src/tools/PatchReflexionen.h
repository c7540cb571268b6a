#pragma once
// Reflection removal: in every common .ovl file of the working folder "C:\Temp\" the shader names of the
// reflection, specular, gloss, caustics, chrome, text and unlit variants are overwritten in place by the name
// of their family's plain shader, followed by zero bytes up to the old name's length. The file keeps its
// length and every string its offset; only bytes inside the string table are written. A file larger than
// ovl::OvlDateiHoechstgroesse, or whose string table claims more than ovl::OvlStringtabelleHoechstgroesse, is
// reported as a file that cannot be opened before it is read. The run's messages about single files go through
// one Meldungsbremse: the first few of each kind are shown, and one box per kind before the summary counts the rest
// of that kind.
#include <string>

#include "shell/Main.h"

namespace tools {

class TForm5;

// Click handler of RemoveReflectionsButton.
void RemoveReflectionsButtonClick(TForm5& form5, shell::TForm1& form1);

// The plain shader that replaces `name`, or nullptr when `name` is none of the 44 variants (exact comparison,
// tag ":txs" included).
const char* ReflexionsfreierShader(const std::string& name);

}  // namespace tools
