/*
 * Three tools over the .blend names of the working folder: swap each name's first four characters
 * for a prefix, copy each "*.Hi.blend" to "*.Low.blend", and write a batch file with one Blender
 * command per name. Each one scans the folder with WorkingFolderScan first. It stops without
 * changing anything when the scan fails or finds nothing, and it reports its count only after
 * every file has succeeded.
 */
#include "tools/HelferBlender.h"

#include <string_view>

#include "platform/Dateien.h"
#include "platform/Ui.h"
#include "tools/HelferOrdner.h"

namespace tools {

namespace {

// Exact, case-sensitive tests, so a "*.Hi.blend" name also passes IstBlend.
bool IstBlend(std::string_view name) { return NameEndetMit(name, ".blend"); }
bool IstHiBlend(std::string_view name) { return NameEndetMit(name, ".Hi.blend"); }

}  // namespace

void BlendPraefixUmbenennen(plattform::Ui& ui, const std::string& praefix) {
  // Scanned without a target language, so only names with a backslash are skipped.
  const auto namen = WorkingFolderScan(ui, IstBlend);
  if (!namen) return;
  if (namen->empty()) {
    ui.Nachricht(HelferMeldungNichtsGefunden);
    return;
  }
  for (const std::string& name : *namen) {
    // The first four characters go whatever they are; a name ending in ".blend" always has them.
    const std::string neu = praefix + name.substr(4);
    if (plattform::DateiUmbenennen(ImArbeitsordner(name), ImArbeitsordner(neu)) != plattform::ERROR_SUCCESS) {
      ui.Nachricht("Error! Failure while renaming a file. Stopped.");
      // Files renamed before the failure keep their new names.
      return;
    }
  }
  ui.Nachricht("Renamed " + std::to_string(namen->size()) + " filenames in 'C:\\Temp\\' successfully.");
}

void HiBlendDuplizieren(plattform::Ui& ui) {
  const auto namen = WorkingFolderScan(ui, IstHiBlend);
  if (!namen) return;
  if (namen->empty()) {
    ui.Nachricht(HelferMeldungNichtsGefunden);
    return;
  }
  for (const std::string& name : *namen) {
    // "X.Hi.blend" loses "Hi.blend" and gets "Low.blend".
    const std::string ziel = name.substr(0, name.size() - 8) + "Low.blend";
    if (plattform::DateiKopieren(ImArbeitsordner(name), ImArbeitsordner(ziel), true) != plattform::ERROR_SUCCESS) {
      ui.Nachricht("Error! Duplicating a file failed. Stopped.");
      return;
    }
  }
  ui.Nachricht("Duplicated " + std::to_string(namen->size()) + " filenames in 'C:\\Temp\\' successfully.");
}

std::string BlenderBatchText(const std::vector<std::string>& namen) {
  std::string text;
  for (const std::string& name : namen) {
    text += "C:\\Programme\\\"Blender Foundation\"\\Blender\\Blender ";
    text += "\"C:\\Temp\\" + name + "\" ";
    text +=
        "-P \"C:\\Dokumente und Einstellungen\\Orvane\\Anwendungsdaten\\Blender Foundation\\Blender\\.blender\\"
        "scripts\\rct3_create_qbv_track_section.py\"\r\n";
  }
  // Appended even for an empty list, so the text always ends with a blank line and "pause".
  text += "\r\npause\r\n";
  return text;
}

void BlenderBatchErstellen(plattform::Ui& ui) {
  // The batch language skips names that hold '%'.
  const auto namen = WorkingFolderScan(ui, IstBlend, Zielsprache::Batch);
  if (!namen) return;
  if (namen->empty()) {
    ui.Nachricht(HelferMeldungNichtsGefunden);
    return;
  }
  if (!HelferDateiSchreiben(ui, BlenderBatchName, BlenderBatchText(*namen))) return;
  ui.Nachricht("Created _Automatic_Blender.bat with " + std::to_string(namen->size()) + " entries successfully.");
}

}  // namespace tools
