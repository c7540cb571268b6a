#include "tools/HelferOrdner.h"

#include "platform/Dateien.h"
#include "platform/Ui.h"
#include "tools/ToolsOvl.h"

namespace tools {

std::optional<std::vector<std::string>> WorkingFolderScan(plattform::Ui& ui,
                                                          const std::function<bool(std::string_view)>& test,
                                                          std::optional<Zielsprache> sprache) {
  // A readable folder always lists "." and ".."; an empty listing means it could not be opened.
  const std::vector<plattform::Ordnereintrag> eintraege = plattform::OrdnerAuflisten(HelferListenOrdner);
  if (eintraege.empty()) {
    ui.Nachricht(HelferMeldungOrdnerFehlt);
    return std::nullopt;
  }
  std::vector<std::string> namen;
  for (const plattform::Ordnereintrag& eintrag : eintraege) {
    if (eintrag.name == "." || eintrag.name == "..") continue;
    if (!test(eintrag.name)) continue;
    if (NameMitBackslash(eintrag.name)) {
      ui.Nachricht(BackslashMeldung(eintrag.name));
      continue;
    }
    if (sprache) {
      if (const std::optional<std::string> meldung = UntragbarerNameMeldung(eintrag.name, *sprache)) {
        ui.Nachricht(*meldung);
        continue;
      }
    }
    if (namen.size() == DateinamenKapazitaet) {
      // A silently shortened list would give incomplete batch and data files.
      ui.Nachricht(HelferMeldungZuVieleDateien);
      return std::nullopt;
    }
    namen.push_back(eintrag.name);
  }
  return namen;
}

bool NameEndetMit(std::string_view name, std::string_view ende) {
  return name.size() >= ende.size() && name.substr(name.size() - ende.size()) == ende;
}

bool NameBeginntMit(std::string_view name, std::string_view anfang) {
  return name.size() >= anfang.size() && name.substr(0, anfang.size()) == anfang;
}

bool HelferDateiSchreiben(plattform::Ui& ui, std::string_view name, const std::string& inhalt) {
  const std::string pfad = ImArbeitsordner(name);
  if (DateiGanzSchreiben(pfad, inhalt)) return true;
  ui.Nachricht("Error! File '" + pfad + "' cannot be written. Stopped.");
  return false;
}

std::string ImArbeitsordner(std::string_view name) { return std::string(HelferPfadPraefix) + std::string(name); }

}  // namespace tools
