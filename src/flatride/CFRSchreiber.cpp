// The flat-ride writer: the record as a tidied data file, the header first, then one line per key group in the
// key table's order, each key padded to the key column and followed by its value.
#include <cstdint>
#include <string>
#include <string_view>

#include "flatride/CFRDatei.h"
#include "flatride/CFRMeldungen.h"
#include "flatride/CFRSchluessel.h"
#include "shell/Datendatei.h"
#include "shell/DatendateiSchreiben.h"
#include "shell/Main.h"
#include "shell/Zahlenformat.h"

namespace flatride {

namespace {

// Every line ends with carriage return and line feed, including the extra empty line after a
// group.
constexpr const char* ZeilenEnde = "\r\n";
constexpr const char* Dateipraefix = "CFR_Daten_";

// Formats one key's value by its kind. Integers come out in decimal. A Bit rule gives "1" or "0"
// from one masked bit (value 6 with bit 4 gives "1"). A Kosten rule reads the integer field and
// formats it as a cost; other decimals go through the float formatter. Text comes out as stored,
// and a kind outside the switch gives an empty value.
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

// Drops the first four characters of the object name ("ABCDEFG" gives "EFG"); a name of four
// characters or fewer gives an empty part.
std::string_view Namensteil(std::string_view cfrObjektName) {
  return cfrObjektName.size() > 4 ? cfrObjektName.substr(4) : std::string_view{};
}

}  // namespace

std::string CFRDatenDateiname(std::string_view cfrObjektName) {
  return std::string(Dateipraefix) + std::string(Namensteil(cfrObjektName)) + ".txt";
}

std::string CFRDatenText(const CFRDaten& cfr, const coaster::BahnDaten& bahn, const shell::GemeinsameWerte& gemeinsam,
                         std::int32_t spracheEnglisch) {
  const shell::Datendatei& art = shell::DatendateiVon(shell::Datendateiart::Flatride);
  // Keys are padded with spaces up to this column so the values line up; a key already as long as
  // the column gets no padding.
  const auto spalte = static_cast<std::size_t>(art.Schluesselspalte);
  const CFRQuellen quellen{cfr, bahn, gemeinsam};
  std::string text = art.Dateikopf;
  for (const Schluessel& s : CFRSchluesselTabelle) {
    // A nonzero language flag picks the key's first English spelling, otherwise the German one.
    const std::string_view schluessel = spracheEnglisch != 0 ? s.englisch[0] : s.deutsch;
    text += schluessel;
    if (schluessel.size() < spalte) text.append(spalte - schluessel.size(), ' ');
    text += Wert(s, quellen);
    text += ZeilenEnde;
    if (s.leerzeileDanach) text += ZeilenEnde;
  }
  return text;
}

// Hands the shared data-file writer the file name, the CFR data folder, the overwrite question in
// both languages, this module's messages and message 505 for an unwritable file, and returns the
// writer's result. The text is built only when the writer calls TextBauen.
std::int32_t CFRDatenSchreibenAuslagerung(shell::TForm1& form, const CFRDaten& cfr, const coaster::BahnDaten& bahn,
                                          const shell::GemeinsameWerte& gemeinsam) {
  const shell::Programmoptionen& optionen = form.Daten.Optionen;
  const std::string dateiname = CFRDatenDateiname(cfr.CFRObjektName);
  return shell::DatendateiSchreiben(
      form, {.Ordner = optionen.CFRDatenOrdner,
             .Dateiname = dateiname,
             .Namensteil = Namensteil(cfr.CFRObjektName),
             .FrageDeutsch = "Beim Überschreiben der CFR_Daten.txt-Datei werden fehlerhafte "
                             "Schlüsselwörter und falsche Angaben entfernt. Fortsetzen?",
             .FrageEnglisch = "Wrong keywords and values will be removed when overwriting the file. Continue?",
             .TextBauen = [&] { return CFRDatenText(cfr, bahn, gemeinsam, optionen.SpracheEnglisch); },
             .Meldungen = CFRMeldungen(),
             .MeldungNichtSchreibbar = 505});
}

}  // namespace flatride
