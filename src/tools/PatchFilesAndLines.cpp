#include "tools/PatchFilesAndLines.h"

#include <array>
#include <string>
#include <string_view>

#include "ovl/OvlGrenzen.h"
#include "ovl/OvlLeser.h"
#include "platform/Dateien.h"
#include "shell/DatendateiSchreiben.h"
#include "tools/Meldungsbremse.h"
#include "tools/PatchMeldungen.h"
#include "tools/Tools.h"
#include "tools/ToolsOvl.h"

namespace tools {

namespace {

bool EndetAuf(std::string_view text, std::string_view ende) {
  return text.size() >= ende.size() && text.substr(text.size() - ende.size()) == ende;
}

// What the step does with one file after it was opened.
enum class Ausgang { Weiter, OrdnerStoppen };

// Reads the file to the end of its regular contents and reports every refusal through the run's `meldungen`; gives
// E through `ende` when the file passed the whole walk and carries the appendix.
Ausgang DateiPruefen(Meldungsbremse& meldungen, ovl::OvlLeseDatei& datei, const std::string& pfad, bool& anhang,
                     std::uint64_t& ende) {
  anhang = false;
  OvlKopf kopf;
  const OvlPruefung pruefung =
      OvlHeaderWalk(datei, OvlPruefungen{.KopflisteHoechstens = ovl::SpielKopflisteHoechstens}, kopf);
  // A stop leaves the rest of the folder undone: the user learns of it whatever the run has shown before.
  if (pruefung == OvlPruefung::Blockanzahl) {
    meldungen.Zeigen("Error: 251 or more blocks in file '" + pfad + "'.\r\nFiles-And-Lines cannot be removed. Stopped.");
    return Ausgang::OrdnerStoppen;
  }
  if (pruefung == OvlPruefung::BlockcountExtra) {
    meldungen.Zeigen("Info: BlockcountExtra in file '" + pfad +
                     "' is not 0.\r\nFiles-And-Lines cannot be removed. Stopped.");
    return Ausgang::OrdnerStoppen;
  }
  if (pruefung != OvlPruefung::Keine) {
    meldungen.Melden(KopfMeldung(pruefung, kopf, std::string(Meldungsbremse::Platzhalter), NachsatzFilesAndLines),
                     KopfMeldung(pruefung, kopf, pfad, NachsatzFilesAndLines));
    return Ausgang::Weiter;
  }

  // A finding comes per entry, and a directory holds tens of thousands: each finding is told once a file (its text
  // names the file).
  const BenannteMeldung unbekannt("Info: Found unknown entry in StructureDirectory of file '", pfad, "'.");
  const BenannteMeldung zuVieleExtradaten("Info: StructureExtraDataCount in file '", pfad, "' is greater than 10001.");
  bool zuGross = false;
  const OvlBlockWalkErgebnis bloecke = OvlBlockWalk(datei, kopf, true, [&](OvlVerzeichnisBefund befund) {
    switch (befund) {
      case OvlVerzeichnisBefund::UnbekannterEintrag:
        meldungen.Melden(unbekannt);
        break;
      case OvlVerzeichnisBefund::ZuVieleExtradaten:
        meldungen.Melden(zuVieleExtradaten);
        break;
      // Found at the directory's size, before any of its entries is read: the only finding of the file.
      case OvlVerzeichnisBefund::ZuVieleEintraege:
        zuGross = true;
        break;
    }
  });
  if (zuGross) {
    // The file may well hold the directory: it claims more structures than the game's tools write, which is no
    // unknown entry.
    meldungen.MeldenUeber("Info: StructureDirectory of file '", pfad,
                          "' claims more structures than the game's tools write (at most " +
                              std::to_string(ovl::OvlStrukturverzeichnisHoechstens) + ")." + NachsatzFilesAndLines);
    return Ausgang::Weiter;
  }
  if (bloecke.VerzeichnisFehlerhaft) {
    meldungen.MeldenUeber("Info: Unknown Extradaten structure in file '", pfad,
                          std::string("'.") + NachsatzFilesAndLines);
    return Ausgang::Weiter;
  }

  const OvlTailWalkErgebnis schwanz = OvlTailWalk(datei, kopf, bloecke.Ende, bloecke.StructureExtraDataCount);
  const char* grund = nullptr;
  switch (schwanz.Pruefung) {
    case OvlExtradatenPruefung::Keine: break;
    case OvlExtradatenPruefung::Unknown2: grund = " (ExtradatenUnknown2 is not $00)"; break;
    case OvlExtradatenPruefung::Unknown3: grund = " (ExtradatenUnknown3 is not $00)"; break;
    case OvlExtradatenPruefung::Datenformat: grund = " (new Datenformat)"; break;
    case OvlExtradatenPruefung::WertNicht4: grund = " (value not $04)"; break;
    // A record too short to stand for any entry: no rule of its own, so the general wording.
    case OvlExtradatenPruefung::Laenge: grund = ""; break;
  }
  if (grund != nullptr) {
    meldungen.MeldenUeber(std::string("Info: Unknown Extradaten structure") + grund + " in file '", pfad,
                          std::string("'.") + NachsatzFilesAndLines);
    return Ausgang::Weiter;
  }
  ende = schwanz.Ende;
  anhang = OvlAnhangVorhanden(datei, ende);
  return Ausgang::Weiter;
}

Dateischritt FilesAndLinesDatei(Meldungsbremse& meldungen, const std::string& ordner, const std::string& name) {
  Dateischritt schritt;
  if (!EndetAuf(name, ".common.ovl") && !EndetAuf(name, ".unique.ovl")) return schritt;
  if (FilesAndLinesAusgenommen(name)) return schritt;
  if (EndetAuf(ordner, "Vanilla") && (name == "Style.common.ovl" || name == "Style.unique.ovl")) return schritt;

  const std::string pfad = ordner + "\\" + name;
  bool anhang = false;
  std::uint64_t ende = 0;
  {
    ovl::OvlLeseDatei datei;
    if (!SpieldateiOeffnen(datei, pfad)) {
      meldungen.MeldenUeber("Info: Cannot open file '", pfad, std::string("'.") + NachsatzFilesAndLines);
      return schritt;
    }
    const Ausgang ausgang = DateiPruefen(meldungen, datei, pfad, anhang, ende);
    datei.Schliessen();
    if (ausgang == Ausgang::OrdnerStoppen) {
      schritt.OrdnerBeenden = true;
      return schritt;
    }
  }
  if (!anhang) return schritt;

  // The appendix test has seen E below the file's size minus 26, so the cut only ever shortens the file.
  // A read-only file is left alone, as Windows will not change its length.
  if (shell::DateiSchreibgeschuetzt(pfad) || plattform::DateiKuerzen(pfad, ende) != plattform::ERROR_SUCCESS) {
    meldungen.MeldenUeber("Info: Cannot cut file '", pfad, std::string("'.") + NachsatzFilesAndLines);
    return schritt;
  }
  schritt.Aenderungen = 1;
  return schritt;
}

}  // namespace

bool FilesAndLinesAusgenommen(const std::string& name) {
  static constexpr std::array<std::string_view, 24> ausgenommen = {
      "Main.common.ovl",           "Main.unique.ovl",           "Lights.common.ovl",
      "Lights.unique.ovl",         "Sounds.common.ovl",         "Sounds.unique.ovl",
      "Elephant.common.ovl",       "Elephant.unique.ovl",       "elephant_anims.common.ovl",
      "elephant_anims.unique.ovl", "DummyTexture.common.ovl",   "DummyTexture.unique.ovl",
      "Scenery.common.ovl",        "Scenery.unique.ovl",        "KillerWhaleShow.common.ovl",
      "KillerWhaleShow.unique.ovl", "LionShow.common.ovl",      "LionShow.unique.ovl",
      "TigerShow.common.ovl",      "TigerShow.unique.ovl",      "NocternalHouse_data.common.ovl",
      "NocternalHouse_data.unique.ovl", "Water.common.ovl",     "Water.unique.ovl"};
  for (std::string_view a : ausgenommen)
    if (name == a) return true;
  return false;
}

std::uint64_t FilesAndLinesSub(shell::TForm1& form1, const std::string& ordner) {
  // A game folder holds thousands of files, each of which may earn a box: the whole walk shares one limiter.
  Meldungsbremse meldungen(form1.ui());
  const std::uint64_t n = SpielordnerDurchlaufen(ordner, [&](Ordnerschritt& schritt, const std::string& name) {
    return FilesAndLinesDatei(meldungen, schritt.Ordner, name);
  });
  meldungen.Abschliessen();
  return n;
}

void FilesAndLinesButtonClick(TForm5& /*form5*/, shell::TForm1& form1) {
  plattform::Ui& ui = form1.ui();
  if (!WarnungBestaetigt(ui, "Removal of all Files-And-Lines will modify your RCT3 files and takes several minutes. "
                             "Are you sure?")) {
    return;
  }
  if (!SpielordnerPruefen(form1)) return;
  const std::uint64_t n = FilesAndLinesSub(form1, form1.Daten.Optionen.RCT3Pfad);
  ui.Nachricht("Total Files-And-Lines removed: " + std::to_string(n));
}

}  // namespace tools
