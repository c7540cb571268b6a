/*
 * Collects the scenery XML names of the working folder with a batch-language scan and writes them
 * as ovlmake commands into one batch file. Nothing is written when no name is found.
 */
#include "tools/HelferOvlmake.h"

#include "platform/Dateien.h"
#include "platform/Ui.h"
#include "tools/HelferOrdner.h"

namespace tools {

bool IstSzenerieFuerOvlmake(std::string_view name) {
  // Texture files are left out only in these two casings. "_Scenery_Loop.xml" passes, and
  // "_Scenery_YYYY.xml" does not.
  return NameBeginntMit(name, "_Scenery_") && !NameBeginntMit(name, "_Scenery_YYYY") && NameEndetMit(name, ".xml") &&
         !NameBeginntMit(name, "_Scenery_Texture") && !NameBeginntMit(name, "_Scenery_texture");
}

std::string OvlmakeBatchText(const std::vector<std::string>& namen) {
  // The batch first enters the ovlmake folder and shows its help once, then builds each file by
  // its full path.
  std::string text = "cd C:\\Programme\\ovlmake-0.5\r\n\r\novlmake --help\r\n\r\n";
  for (const std::string& name : namen) text += "ovlmake \"C:\\Temp\\" + name + "\" --ignore --silent\r\n";
  text += "\r\ncd C:\\Temp\\\r\npause\r\n";
  return text;
}

void OvlmakeBatchErstellen(plattform::Ui& ui) {
  const auto namen = WorkingFolderScan(ui, IstSzenerieFuerOvlmake, Zielsprache::Batch);
  if (!namen) return;
  if (namen->empty()) {
    ui.Nachricht(HelferMeldungNichtsGefunden);
    return;
  }
  if (!HelferDateiSchreiben(ui, OvlmakeBatchName, OvlmakeBatchText(*namen))) return;
  ui.Nachricht("Created _Automatic_ovlmake.bat with " + std::to_string(namen->size()) + " entries successfully.");
}

}  // namespace tools
