// The flat-ride writer: the record as a tidied data file, the header first, then one line per key group in the
// key table's order, each key padded to the key column and followed by its value.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "flatride/CFRDatei.h"
#include "flatride/CFRMeldungen.h"
#include "flatride/CFRSchluessel.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Ui.h"
#include "shell/Datendatei.h"
#include "shell/DatendateiMeldungen.h"
#include "shell/Main.h"
#include "shell/Zahlenformat.h"

namespace flatride {

namespace {

constexpr const char* ZeilenEnde = "\r\n";
constexpr const char* Dateipraefix = "CFR_Daten_";

std::string Wert(const Schluessel& s, CFRQuellen quellen) {
  switch (s.art) {
    case Wertart::Ganzzahl: {
      const std::int32_t wert = GanzFeld(s.feld, quellen);
      if (s.regel == Regel::Bit) return (wert & s.bit) != 0 ? "1" : "0";
      return std::to_string(wert);
    }
    case Wertart::Dezimal:
      if (s.regel == Regel::Kosten) return shell::KostenToString(GanzFeld(s.feld, quellen));
      return shell::FloatToString(DezimalFeld(s.feld, quellen));
    case Wertart::Text:
    case Wertart::TextMitLeerzeichen:
      return TextFeld(s.feld, quellen);
  }
  return {};
}

// Whether an existing file carries the read-only attribute (owner may not write), which the program leaves
// alone as Windows does.
bool Schreibgeschuetzt(const std::string& pfad) {
  std::error_code fehler;
  const auto status = std::filesystem::status(plattform::NativerPfad(pfad), fehler);
  if (fehler || !std::filesystem::is_regular_file(status)) return false;
  return (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

std::string_view Namensteil(std::string_view cfrObjektName) {
  return cfrObjektName.size() > 4 ? cfrObjektName.substr(4) : std::string_view{};
}

}  // namespace

std::string CFRDatenDateiname(std::string_view cfrObjektName) {
  return std::string(Dateipraefix) + std::string(Namensteil(cfrObjektName)) + ".txt";
}

std::string CFRDatenText(const CFRDaten& cfr, const coaster::BahnDaten& bahn, const track::GemeinsameWerte& gemeinsam,
                         std::int32_t spracheEnglisch) {
  const shell::Datendatei& art = shell::DatendateiVon(shell::Datendateiart::Flatride);
  const auto spalte = static_cast<std::size_t>(art.Schluesselspalte);
  const CFRQuellen quellen{cfr, bahn, gemeinsam};
  std::string text = art.Dateikopf;
  for (const Schluessel& s : CFRSchluesselTabelle) {
    const std::string_view schluessel = spracheEnglisch != 0 ? s.englisch[0] : s.deutsch;
    text += schluessel;
    if (schluessel.size() < spalte) text.append(spalte - schluessel.size(), ' ');
    text += Wert(s, quellen);
    text += ZeilenEnde;
    if (s.leerzeileDanach) text += ZeilenEnde;
  }
  return text;
}

std::int32_t CFRDatenSchreibenAuslagerung(shell::TForm1& form, const CFRDaten& cfr, const coaster::BahnDaten& bahn,
                                          const track::GemeinsameWerte& gemeinsam) {
  const shell::Programmoptionen& optionen = form.Daten.Optionen;
  const std::int32_t sprache = optionen.SpracheEnglisch;

  // A name part the reader would refuse would give a file that cannot be read again, or a path outside the
  // data folder.
  const std::string_view namensteil = Namensteil(cfr.CFRObjektName);
  if (!shell::NamensteilZulaessig(namensteil)) {
    form.ui().Nachricht(shell::Meldung935Text(namensteil, sprache));
    return 0;
  }

  const std::string pfad = optionen.CFRDatenOrdner + CFRDatenDateiname(cfr.CFRObjektName);
  if (plattform::DateiExistiert(pfad) && optionen.Ueberschreiben == 0) {
    const bool ja = sprache == 0
                        ? form.ui().JaNein("Beim Überschreiben der CFR_Daten.txt-Datei werden fehlerhafte "
                                           "Schlüsselwörter und falsche Angaben entfernt. Fortsetzen?",
                                           "Warnung")
                        : form.ui().JaNein(
                              "Wrong keywords and values will be removed when overwriting the file. Continue?",
                              "Warning");
    if (!ja) return 0;
  }

  const std::string text = CFRDatenText(cfr, bahn, gemeinsam, sprache);
  if (Schreibgeschuetzt(pfad) || plattform::DateiSicherSchreiben(pfad, text) != plattform::ERROR_SUCCESS) {
    shell::MeldungZeigen(form.ui(), CFRMeldungen(), 505, sprache);
    return 0;
  }
  return 1;
}

}  // namespace flatride
