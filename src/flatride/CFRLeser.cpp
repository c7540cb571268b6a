// The flat-ride reader: the structure check, the names from the file name, then the key table in its order,
// each field from its key or, when the file has none, from the key's default, and last the fields without a
// key.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "coaster/BahnDatei.h"
#include "flatride/CFRDatei.h"
#include "flatride/CFRSchluessel.h"
#include "shell/Datendatei.h"
#include "shell/Main.h"
#include "shell/Sammler.h"

namespace flatride {

namespace {

using shell::Werttyp;

Werttyp Sammlertyp(Wertart art) {
  switch (art) {
    case Wertart::Ganzzahl: return Werttyp::Ganzzahl;
    case Wertart::Dezimal: return Werttyp::Dezimalwert;
    case Wertart::Text: return Werttyp::Texte;
    case Wertart::TextMitLeerzeichen: return Werttyp::TexteMitLeerzeichen;
  }
  return Werttyp::Ganzzahl;
}

// Looks the row's key up: the German key first, then its English keys in order while nothing was found. A
// key the same in both languages is one key of the file and is looked up once (a second look-up would only
// repeat a collector's message). True when a value was found; it stays in the result area.
bool Suchen(shell::TForm1& form, const Schluessel& s) {
  const shell::Sammlerart art{shell::Datendateiart::Flatride, Sammlertyp(s.art)};
  const shell::Zeilenfenster zeilen = shell::GanzeDatei(form);
  const std::string_view deutsch = s.deutsch;
  const char* e1 = s.englisch[0] != nullptr && deutsch != s.englisch[0] ? s.englisch[0] : nullptr;
  const char* e2 = s.englisch[1];
  if (e1 != nullptr && e2 != nullptr) return shell::SammelnDeutschDannEnglisch(form, art, zeilen, deutsch, {e1, e2});
  if (e1 != nullptr) return shell::SammelnDeutschDannEnglisch(form, art, zeilen, deutsch, {e1});
  if (e2 != nullptr) return shell::SammelnDeutschDannEnglisch(form, art, zeilen, deutsch, {e2});
  return shell::SammelnDeutschDannEnglisch(form, art, zeilen, deutsch, {});
}

void Lesen(shell::TForm1& form, const Schluessel& s, CFRZiele ziele) {
  const bool gefunden = Suchen(form, s);
  const shell::SammelErgebnis& ergebnis = form.Daten.Datendateien.Sammel;
  switch (s.art) {
    case Wertart::Ganzzahl: {
      std::int32_t& feld = GanzFeld(s.feld, ziele);
      const std::int32_t wert = ergebnis.SammelWertListe[1];
      if (s.regel == Regel::Bit) {
        feld = gefunden && wert == 1 ? s.bit : 0;
      } else {
        feld = gefunden ? wert : s.vorgabe.ganz;
      }
      break;
    }
    case Wertart::Dezimal:
      if (s.regel == Regel::Kosten) {
        GanzFeld(s.feld, ziele) =
            gefunden ? coaster::KostenAusDezimalwert(ergebnis.SammelDezimalwertErgebnis) : s.vorgabe.ganz;
      } else {
        DezimalFeld(s.feld, ziele) = gefunden ? ergebnis.SammelDezimalwertErgebnis : s.vorgabe.dezimal;
      }
      break;
    case Wertart::Text:
    case Wertart::TextMitLeerzeichen:
      TextFeld(s.feld, ziele) = gefunden ? ergebnis.SammelTextListe[1] : std::string(s.vorgabe.text);
      break;
  }
}

void Setzen(const FesterWert& f, CFRZiele ziele) {
  if (f.feld.cfrGanz != nullptr || f.feld.bahnGanz != nullptr || f.feld.gemeinsamGanz != nullptr) {
    GanzFeld(f.feld, ziele) = f.wert.ganz;
  } else if (f.feld.bahnDezimal != nullptr || f.feld.bewertung != nullptr) {
    DezimalFeld(f.feld, ziele) = f.wert.dezimal;
  } else {
    TextFeld(f.feld, ziele) = f.wert.text;
  }
}

}  // namespace

std::int32_t CFRDatenLesenAuslagerung(shell::TForm1& form, CFRDaten& cfr, coaster::BahnDaten& bahn,
                                      shell::GemeinsameWerte& gemeinsam) {
  const shell::Strukturergebnis pruefung = shell::Strukturpruefung(form, shell::Datendateiart::Flatride);
  // The model's name is taken as soon as the name part is known, also when its characters are refused.
  if (pruefung.NamensteilBekannt) cfr.CFRModellName = pruefung.Dateinamenteil;
  if (pruefung.Ergebnis != 1) return 0;
  cfr.CFRObjektName = shell::InternerName(shell::Datendateiart::Flatride, pruefung.Dateinamenteil);

  const CFRZiele ziele{cfr, bahn, gemeinsam};
  for (const Schluessel& s : CFRSchluesselTabelle) Lesen(form, s, ziele);
  for (const FesterWert& f : CFRFesteWerte) Setzen(f, ziele);
  return 1;
}

}  // namespace flatride
