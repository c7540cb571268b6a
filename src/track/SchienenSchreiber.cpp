// The track writer: the record as a tidied data file, the German header first, then the file-wide block and
// one block per section, every key padded to the key column and followed by its value.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/Datendatei.h"
#include "shell/DatendateiSchreiben.h"
#include "shell/Main.h"
#include "track/SchienenDatei.h"
#include "track/SchienenMeldungen.h"
#include "track/SchienenSchluessel.h"

namespace track {

namespace {

constexpr const char* ZeilenEnde = "\r\n";
constexpr const char* Dateipraefix = "QBV_SchienenDaten_";
constexpr std::size_t NamePraefixLaenge = 9;  // "TrackQBV_"
// The comment lines after the file-wide block and after each section.
constexpr std::size_t StricheNachDateiblock = 29;
constexpr std::size_t StricheNachAbschnitt = 32;

class Textaufbau {
 public:
  explicit Textaufbau(bool englisch)
      : englisch_(englisch), spalte_(shell::DatendateiVon(shell::Datendateiart::Schienen).Schluesselspalte) {}

  void Roh(std::string_view bytes) { text_ += bytes; }
  void Leerzeile() { text_ += ZeilenEnde; }
  void Trennzeile(std::size_t striche) {
    text_ += "// ";
    text_.append(striche, '-');
    text_ += ZeilenEnde;
  }
  void Schluesselzeile(std::string_view schluessel, std::string_view wert) {
    text_ += schluessel;
    if (schluessel.size() < static_cast<std::size_t>(spalte_)) text_.append(spalte_ - schluessel.size(), ' ');
    text_ += wert;
    text_ += ZeilenEnde;
  }
  // A row of the key table in the language of the file.
  template <class Zeile>
  void Tabellenzeile(const Zeile& s, std::string_view wert) {
    Schluesselzeile(englisch_ ? s.englischGeschrieben : s.deutsch, wert);
  }

  std::string& text() { return text_; }

 private:
  bool englisch_;
  std::int32_t spalte_;
  std::string text_;
};

// A section column's value at place u; 0 for a place the column does not have.
std::int32_t Eintrag(const std::vector<std::int32_t>& spalte, std::int32_t u) {
  return static_cast<std::size_t>(u) < spalte.size() ? spalte[static_cast<std::size_t>(u)] : 0;
}

}  // namespace

std::string SchienenDatenDateiname(std::string_view schienenOVLName) {
  const std::string_view teil =
      schienenOVLName.size() > NamePraefixLaenge ? schienenOVLName.substr(NamePraefixLaenge) : std::string_view{};
  return std::string(Dateipraefix) + std::string(teil) + ".txt";
}

std::string SchienenDatenText(const SchienenDaten& schienen, const coaster::BahnDaten& bahn,
                              const shell::GemeinsameWerte& gemeinsam, std::int32_t spracheEnglisch) {
  Textaufbau aufbau(spracheEnglisch != 0);
  aufbau.Roh(shell::DatendateiVon(shell::Datendateiart::Schienen).Dateikopf);

  aufbau.Leerzeile();
  for (const Dateischluessel& s : DateiSchluesselTabelle) {
    aufbau.Tabellenzeile(s, s.text != nullptr ? schienen.*(s.text) : std::to_string(gemeinsam.*(s.ganz)));
  }
  aufbau.Leerzeile();
  aufbau.Trennzeile(StricheNachDateiblock);

  const TrackSectionSpalten& tabelle = schienen.TrackSectionTabelle;
  const auto namen = static_cast<std::int32_t>(bahn.TrackSectionName.size()) - 1;
  const std::int32_t anzahl = bahn.TrackSectionAnzahl < 0 ? 0 : std::min(bahn.TrackSectionAnzahl, namen);
  for (std::int32_t u = 1; u <= anzahl; ++u) {
    aufbau.Leerzeile();
    aufbau.Schluesselzeile(TrackSectionNameSchluessel, bahn.TrackSectionName[static_cast<std::size_t>(u)]);
    for (const Abschnittsschluessel& s : AbschnittsSchluesselTabelle) {
      aufbau.Tabellenzeile(s, std::to_string(Eintrag(tabelle.*(s.spalte), u)));
    }
    aufbau.Leerzeile();
    aufbau.Trennzeile(StricheNachAbschnitt);
  }
  return std::move(aufbau.text());
}

std::int32_t QBVSchienenDatenSchreibenAuslagerung(shell::TForm1& form, const SchienenDaten& schienen,
                                                  const coaster::BahnDaten& bahn, const shell::GemeinsameWerte& gemeinsam) {
  shell::Programmoptionen& optionen = form.Daten.Optionen;
  const std::string_view intern = schienen.SchienenOVLName;
  const std::string dateiname = SchienenDatenDateiname(intern);
  return shell::DatendateiSchreiben(
      form, {.Ordner = optionen.SchienenDatenOrdner,
             .Dateiname = dateiname,
             .Namensteil = intern.size() > NamePraefixLaenge ? intern.substr(NamePraefixLaenge) : std::string_view{},
             .FrageDeutsch = "Beim Überschreiben der SchienenDaten.txt-Datei werden fehlerhafte "
                             "Schlüsselwörter und falsche Angaben entfernt. Fortsetzen?",
             .FrageEnglisch = "Wrong keywords and values will be removed when overwriting the file. Continue?",
             .TextBauen =
                 [&] {
                   std::string text = SchienenDatenText(schienen, bahn, gemeinsam, optionen.SpracheEnglisch);
                   // The hidden settings end once the text is built, before the write (also when the write fails).
                   optionen.HiddenSettings = 0;
                   return text;
                 },
             .Meldungen = SchienenMeldungen(),
             .MeldungNichtSchreibbar = 302});
}

}  // namespace track
