// The car writer: the record as a tidied data file, the German header first, then the train values and the six
// slot blocks with German or English keys, each key padded to the key column and followed by its value.
#include <cstdint>
#include <string>

#include "cars/WagenDatei.h"
#include "cars/WagenMeldungen.h"
#include "cars/WagenSchluessel.h"
#include "shell/Datendatei.h"
#include "shell/DatendateiSchreiben.h"
#include "shell/Main.h"
#include "shell/Zahlenformat.h"

namespace cars {

namespace {

constexpr const char* ZeilenEnde = "\r\n";
constexpr const char* Trennzeile = "// -------------------------------------";
constexpr const char* Dateipraefix = "QBV_WagenDaten_";

class Textaufbau {
 public:
  Textaufbau(const WagenDaten& wagen, bool englisch)
      : wagen_(wagen), englisch_(englisch), spalte_(shell::DatendateiVon(shell::Datendateiart::Wagen).Schluesselspalte) {}

  // The key, blanks up to the key column (one blank after a key that fills it), the value.
  void Schluesselzeile(std::string_view schluessel, std::string_view wert) {
    text_ += schluessel;
    const auto spalte = static_cast<std::size_t>(spalte_);
    text_.append(schluessel.size() < spalte ? spalte - schluessel.size() : 1, ' ');
    text_ += wert;
    text_ += ZeilenEnde;
  }
  void Leerzeile() { text_ += ZeilenEnde; }
  void Trenngruppe() {
    Leerzeile();
    text_ += Trennzeile;
    text_ += ZeilenEnde;
    Leerzeile();
  }
  void Roh(std::string_view bytes) { text_ += bytes; }

  void Zugzeile(const ZugSchluessel& s) {
    if (s.art == Wertart::Fest) return;
    if (s.leerzeileDavor) Leerzeile();
    std::string wert;
    switch (s.art) {
      case Wertart::Ganzzahl: wert = std::to_string(wagen_.*(s.ganz)); break;
      case Wertart::Dezimal: wert = shell::FloatToString(wagen_.*(s.dezimal)); break;
      case Wertart::Text:
      case Wertart::TextMitLeerzeichen: wert = wagen_.*(s.text); break;
      case Wertart::Sitze:
      case Wertart::Fest: break;
    }
    Schluesselzeile(englisch_ ? s.englisch : s.deutsch, wert);
  }

  void Slotzeile(const WagenSchluessel& s, int slot) {
    if (s.art == Wertart::Fest) return;
    if (s.leerzeileDavor) Leerzeile();
    const WagenSlotTabelle& t = wagen_;
    std::string wert;
    switch (s.art) {
      case Wertart::Ganzzahl: wert = std::to_string((t.*(s.ganz))[slot]); break;
      case Wertart::Dezimal: wert = shell::FloatToString((t.*(s.dezimal))[slot]); break;
      case Wertart::Text:
      case Wertart::TextMitLeerzeichen: wert = (t.*(s.text))[slot]; break;
      case Wertart::Sitze: wert = Sitzliste(slot); break;
      case Wertart::Fest: break;
    }
    const std::string schluessel =
        std::string(WagenSlotNamen[slot]) + "_" + s.suche[englisch_ ? s.englisch : s.deutsch];
    Schluesselzeile(schluessel, wert);
  }

  std::string& text() { return text_; }

 private:
  // The seats 1 .. count joined by ", ". A count outside 1 .. 100 never comes from a read; it is held within
  // the list's places here.
  std::string Sitzliste(int slot) const {
    std::int32_t anzahl = wagen_.PeepSitzpositionAnzahl[slot];
    if (anzahl > PeepSitzpositionMax) anzahl = PeepSitzpositionMax;
    std::string wert;
    for (std::int32_t i = 1; i <= anzahl; ++i) {
      if (i > 1) wert += ", ";
      wert += std::to_string(wagen_.PeepSitzposition[slot][static_cast<std::size_t>(i)]);
    }
    return wert;
  }

  const WagenDaten& wagen_;
  bool englisch_;
  std::int32_t spalte_;
  std::string text_;
};

}  // namespace

std::string WagenDatenDateiname(std::string_view wagenName) {
  const std::string_view teil = wagenName.size() > 4 ? wagenName.substr(4) : std::string_view{};
  return std::string(Dateipraefix) + std::string(teil) + ".txt";
}

std::string WagenDatenText(const WagenDaten& wagen, std::int32_t spracheEnglisch) {
  const bool englisch = spracheEnglisch != 0;
  Textaufbau aufbau(wagen, englisch);
  aufbau.Roh(shell::DatendateiVon(shell::Datendateiart::Wagen).Dateikopf);
  aufbau.Leerzeile();
  for (const ZugSchluessel& s : ZugSchluesselTabelle) aufbau.Zugzeile(s);
  aufbau.Trenngruppe();
  for (int slot = FrontCar; slot <= LinkCar; ++slot) {
    // The German blocks open with an empty line of their own, the English ones do not.
    if (!englisch) aufbau.Leerzeile();
    for (const WagenSchluessel& s : WagenSchluesselTabelle) aufbau.Slotzeile(s, slot);
    if (slot < LinkCar) aufbau.Trenngruppe();
  }
  aufbau.Leerzeile();
  return std::move(aufbau.text());
}

std::int32_t QBVWagenDatenSchreibenAuslagerung(shell::TForm1& form, const WagenDaten& wagen) {
  const shell::Programmoptionen& optionen = form.Daten.Optionen;
  const std::string_view name = wagen.WagenName;
  const std::string dateiname = WagenDatenDateiname(name);
  return shell::DatendateiSchreiben(
      form, {.Ordner = optionen.WagenDatenOrdner,
             .Dateiname = dateiname,
             .Namensteil = name.size() > 4 ? name.substr(4) : std::string_view{},
             .FrageDeutsch = "Beim Überschreiben der WagenDaten.txt-Datei werden fehlerhafte "
                             "Schlüsselwörter und falsche Angaben entfernt. Fortsetzen?",
             .FrageEnglisch = "Wrong keywords and values will be removed when overwriting the file. Continue?",
             .TextBauen = [&] { return WagenDatenText(wagen, optionen.SpracheEnglisch); },
             .Meldungen = WagenMeldungen(),
             .MeldungNichtSchreibbar = 164});
}

}  // namespace cars
