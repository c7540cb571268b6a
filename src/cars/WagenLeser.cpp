// The car reader: the train keys, then the keys of the six slots, each field from the first of its keys that
// gives a value or, when none does, from its default; at the end the test of the model names.
#include <cstdint>
#include <string>
#include <utility>

#include "cars/WagenDatei.h"
#include "cars/WagenMeldungen.h"
#include "cars/WagenSchluessel.h"
#include "shell/Datendatei.h"
#include "shell/Main.h"
#include "shell/Sammler.h"
#include "shell/GemeinsameWerte.h"

namespace cars {

bool ModellnameZulaessig(std::string_view name) {
  for (char c : name) {
    const bool erlaubt = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                         c == '.';
    if (!erlaubt) return false;
  }
  return true;
}

namespace {

using shell::Werttyp;

// A value of -1 marks an inertia as not given; only exactly -1.0 counts.
constexpr double NichtGesetzt = -1.0;

class Leser {
 public:
  Leser(shell::TForm1& form, WagenDaten& wagen) : form_(form), wagen_(wagen) {}

  // Tries the keys one after the other until one gives a value of the type; true when one did. The result
  // stays in the result area.
  template <class Schluesselliste>
  bool Suchen(const Schluesselliste& schluessel, Werttyp typ) {
    const shell::Sammlerart art{shell::Datendateiart::Wagen, typ};
    const shell::Zeilenfenster zeilen = shell::GanzeDatei(form_);
    for (const std::string& s : schluessel) {
      shell::Sammeln(form_.Daten, form_.ui(), art, zeilen, s);
      if (shell::Gefunden(Ergebnis(), typ)) return true;
    }
    return false;
  }

  const shell::SammelErgebnis& Ergebnis() const { return form_.Daten.Datendateien.Sammel; }

  void Zugwert(const ZugSchluessel& s) {
    if (s.art == Wertart::Fest) {
      wagen_.*(s.dezimal) = s.vorgabeDezimal;
      return;
    }
    const std::string schluessel[] = {s.deutsch, s.englisch};
    switch (s.art) {
      case Wertart::Ganzzahl: {
        const bool gefunden = Suchen(schluessel, Werttyp::Ganzzahl);
        const std::int32_t wert = Ergebnis().SammelWertListe[1];
        if (s.regel == Regel::AnWenn1) {
          wagen_.*(s.ganz) = (gefunden && wert == 1) ? 1 : 0;
        } else {
          wagen_.*(s.ganz) = gefunden ? wert : s.vorgabeGanz;
        }
        break;
      }
      case Wertart::Dezimal:
        wagen_.*(s.dezimal) =
            Suchen(schluessel, Werttyp::Dezimalwert) ? Ergebnis().SammelDezimalwertErgebnis : s.vorgabeDezimal;
        break;
      case Wertart::Text:
      case Wertart::TextMitLeerzeichen: {
        const Werttyp typ = s.art == Wertart::Text ? Werttyp::Texte : Werttyp::TexteMitLeerzeichen;
        wagen_.*(s.text) = Suchen(schluessel, typ) ? Ergebnis().SammelTextListe[1] : std::string(s.vorgabeText);
        break;
      }
      case Wertart::Sitze:
      case Wertart::Fest:
        break;
    }
  }

  void Slotwert(const WagenSchluessel& s, int slot) {
    WagenSlotTabelle& t = wagen_;
    if (s.art == Wertart::Fest) {
      (t.*(s.dezimal))[slot] = s.vorgabeDezimal;
      return;
    }
    std::vector<std::string> schluessel;
    for (const char* suffix : s.suche) {
      if (suffix != nullptr) schluessel.push_back(std::string(WagenSlotNamen[slot]) + "_" + suffix);
    }
    switch (s.art) {
      case Wertart::Ganzzahl:
        (t.*(s.ganz))[slot] = Suchen(schluessel, Werttyp::Ganzzahl) ? Ergebnis().SammelWertListe[1] : s.vorgabeGanz;
        break;
      case Wertart::Dezimal:
        (t.*(s.dezimal))[slot] =
            Suchen(schluessel, Werttyp::Dezimalwert) ? Ergebnis().SammelDezimalwertErgebnis : s.vorgabeDezimal;
        break;
      case Wertart::Text:
      case Wertart::TextMitLeerzeichen: {
        const char* vorgabe = (slot == FrontCar && s.vorgabeTextFrontCar != nullptr) ? s.vorgabeTextFrontCar
                                                                                      : s.vorgabeText;
        const Werttyp typ = s.art == Wertart::Text ? Werttyp::Texte : Werttyp::TexteMitLeerzeichen;
        (t.*(s.text))[slot] = Suchen(schluessel, typ) ? Ergebnis().SammelTextListe[1] : std::string(vorgabe);
        break;
      }
      case Wertart::Sitze: Sitze(schluessel, slot); break;
      case Wertart::Fest: break;
    }
    if (s.regel == Regel::TeilBNachA) TeilBNachA(slot);
    if (s.regel == Regel::Traegheiten) Traegheiten(slot);
  }

  // The model names of all six slots; the first refused one is shown and ends the read.
  bool ModellnamenPruefen() {
    for (int slot = FrontCar; slot <= LinkCar; ++slot) {
      for (const std::string* name : {&wagen_.ModellnameTeilA[slot], &wagen_.ModellnameTeilB[slot]}) {
        if (ModellnameZulaessig(*name)) continue;
        form_.ui().Nachricht(Meldung936Text(*name, form_.Daten.Optionen.SpracheEnglisch));
        return false;
      }
    }
    return true;
  }

 private:
  // Every integer of the first key that gives any, in file order (the collector keeps at most 100).
  void Sitze(const std::vector<std::string>& schluessel, int slot) {
    auto& sitze = wagen_.PeepSitzposition[slot];
    sitze.fill(0);
    if (!Suchen(schluessel, Werttyp::Ganzzahl)) {
      wagen_.PeepSitzpositionAnzahl[slot] = 1;
      sitze[1] = VorgabeSitzposition;
      return;
    }
    std::int32_t anzahl = Ergebnis().SammelWertAnzahl;
    if (anzahl > PeepSitzpositionMax) anzahl = PeepSitzpositionMax;
    for (std::int32_t i = 1; i <= anzahl; ++i) sitze[static_cast<std::size_t>(i)] = Ergebnis().SammelWertListe[i];
    wagen_.PeepSitzpositionAnzahl[slot] = anzahl;
  }

  // A car with one model may name it as part B: it becomes part A.
  void TeilBNachA(int slot) {
    std::string& a = wagen_.ModellnameTeilA[slot];
    std::string& b = wagen_.ModellnameTeilB[slot];
    if (a.empty() && !b.empty()) {
      a = std::move(b);
      b.clear();
    }
  }

  void Traegheiten(int slot) {
    double& a = wagen_.TraegheitTeilA[slot];
    double& b = wagen_.TraegheitTeilB[slot];
    if (wagen_.ModellnameTeilB[slot].empty()) {
      if (a == NichtGesetzt) a = b;
      if (a == NichtGesetzt) a = 500.0;
      b = NichtGesetzt;
    } else {
      if (a == NichtGesetzt) a = 0.0;
      if (b == NichtGesetzt) b = 500.0;
    }
  }

  shell::TForm1& form_;
  WagenDaten& wagen_;
};

}  // namespace

std::int32_t QBVWagenDatenLesenAuslagerung(shell::TForm1& form, WagenDaten& wagen, shell::GemeinsameWerte& gemeinsam) {
  const shell::Strukturergebnis pruefung = shell::Strukturpruefung(form, shell::Datendateiart::Wagen);
  if (pruefung.Ergebnis != 1) return 0;

  wagen.WagenName = shell::InternerName(shell::Datendateiart::Wagen, pruefung.Dateinamenteil);
  gemeinsam.ReferenzPfadAnzahl = 0;

  Leser leser(form, wagen);
  for (const ZugSchluessel& s : ZugSchluesselTabelle) leser.Zugwert(s);
  for (int slot = FrontCar; slot <= LinkCar; ++slot) {
    for (const WagenSchluessel& s : WagenSchluesselTabelle) leser.Slotwert(s, slot);
  }
  return leser.ModellnamenPruefen() ? 1 : 0;
}

}  // namespace cars
