#include "tools/StructureListe.h"

#include "tools/Tools.h"

namespace tools {

void ListStructureButtonClick(TForm5& /*form5*/, shell::TForm1& /*form1*/) {}

}  // namespace tools
