#include "tools/HelferOrdner.h"

#include <algorithm>
#include <span>

#include "platform/Dateien.h"
#include "platform/Ui.h"
#include "tools/Meldungsbremse.h"
#include "tools/ToolsOvl.h"

namespace tools {

namespace {

// Characters that a file's language reads as more than part of a name, with the reason the note gives.
struct Fremdzeichen {
  std::string_view zeichen;
  const char* grund;
};
constexpr Fremdzeichen BatchFremd[] = {{"%", "Its name holds a '%', which a batch file would read as a variable."}};
constexpr Fremdzeichen XmlFremd[] = {
    {"&", "Its name holds a '&', which an XML file would read as an entity."},
    {"'", "Its name holds an apostrophe ('), which an XML file would read as the end of a value."}};
constexpr Fremdzeichen DatenFremd[] = {
    {" ,", "Its name holds a blank or comma, which a data file would read as two names."}};

std::span<const Fremdzeichen> FremdzeichenVon(Zielsprache sprache) {
  switch (sprache) {
    case Zielsprache::Batch:
      return BatchFremd;
    case Zielsprache::Xml:
      return XmlFremd;
    case Zielsprache::Datendatei:
      break;
  }
  return DatenFremd;
}

const char* NichtSchreibbarGrund(const std::string& name, Zielsprache sprache) {
  const auto windowsFremd = [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || std::string_view(":*?\"<>|").find(c) != std::string_view::npos;
  };
  if (std::any_of(name.begin(), name.end(), windowsFremd))
    return "Its name holds a character that Windows does not allow in file names.";
  for (const Fremdzeichen& fremd : FremdzeichenVon(sprache))
    if (name.find_first_of(fremd.zeichen) != std::string::npos) return fremd.grund;
  return nullptr;
}

// The note that skips `name` for `grund`; control characters of the name are shown as '?'.
BenannteMeldung UebersprungenNotiz(const std::string& name, const char* grund) {
  std::string gezeigt = name;
  std::replace_if(gezeigt.begin(), gezeigt.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
  return BenannteMeldung("Info: Skipped file '", gezeigt, std::string("'. ") + grund);
}

}  // namespace

std::optional<std::string> NameImZielNichtSchreibbar(const std::string& name, Zielsprache sprache) {
  const char* grund = NichtSchreibbarGrund(name, sprache);
  if (grund == nullptr) return std::nullopt;
  return UebersprungenNotiz(name, grund).text;
}

std::optional<std::vector<std::string>> WorkingFolderScan(plattform::Ui& ui,
                                                          const std::function<bool(std::string_view)>& test,
                                                          std::optional<Zielsprache> sprache) {
  // A readable folder always lists "." and ".."; an empty listing means it could not be opened.
  const std::vector<plattform::Ordnereintrag> eintraege = plattform::OrdnerAuflisten(HelferListenOrdner);
  if (eintraege.empty()) {
    ui.Nachricht(HelferMeldungOrdnerFehlt);
    return std::nullopt;
  }
  // The folder may hold thousands of names that earn a note: the scan shares one limiter, closed before the tool
  // goes on.
  Meldungsbremse meldungen(ui);
  std::vector<std::string> namen;
  for (const plattform::Ordnereintrag& eintrag : eintraege) {
    if (eintrag.name == "." || eintrag.name == "..") continue;
    if (!test(eintrag.name)) continue;
    if (NameMitBackslash(eintrag.name)) {
      meldungen.Melden(BackslashMeldung(std::string(Meldungsbremse::Platzhalter)), BackslashMeldung(eintrag.name));
      continue;
    }
    if (sprache) {
      if (const char* grund = NichtSchreibbarGrund(eintrag.name, *sprache)) {
        meldungen.Melden(UebersprungenNotiz(eintrag.name, grund));
        continue;
      }
    }
    if (namen.size() == DateinamenKapazitaet) {
      // A silently shortened list would give incomplete batch and data files.
      meldungen.Abschliessen();
      ui.Nachricht(HelferMeldungZuVieleDateien);
      return std::nullopt;
    }
    namen.push_back(eintrag.name);
  }
  meldungen.Abschliessen();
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
