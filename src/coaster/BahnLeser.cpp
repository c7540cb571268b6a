// The coaster reader: walks the key table in its order and fills the record, each field from its key or,
// when the file has none, from the key's default.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>
#include <utility>

#include "coaster/BahnDatei.h"
#include "coaster/BahnMeldungen.h"
#include "coaster/BahnSchluessel.h"
#include "shell/Datendatei.h"
#include "shell/Main.h"
#include "shell/Sammler.h"
#include "shell/Tauschsortierung.h"

namespace coaster {

bool TrackTypRegel(std::string_view name) {
  const auto laenge = name.size();
  if ((laenge == 6 || laenge == 7) && name.starts_with("Track")) return true;
  if (name.starts_with("Track9_CT")) return true;
  if (name.starts_with("Track33_CT")) return true;
  if (laenge == 12 && name.starts_with("TrackBased")) return true;
  if (laenge >= 10 && name.starts_with("TrackQBV")) return true;
  return false;
}

// The comparison the section sort uses.
int AlphanumVergleich(std::string_view a, std::string_view b) { return shell::GrossVergleich(a, b); }

void TrackSectionsSortieren(BahnDaten& bahn) {
  auto& namen = bahn.TrackSectionName;
  const std::int32_t n = std::min<std::int32_t>(bahn.TrackSectionAnzahl, static_cast<std::int32_t>(namen.size()) - 1);
  if (n < 2) return;
  // The exchange sort's order over the upper-case forms; the names are put in their new order at the end.
  const std::vector<std::size_t> platz = shell::TauschsortierungInGrossbuchstaben(
      std::span<const std::string>(namen.data() + 1, static_cast<std::size_t>(n)));
  shell::NachOrdnung(namen, platz);
}

std::int32_t KostenAusDezimalwert(double wert) {
  constexpr long double grenze = 21474836.48L;  // 2^31 hundredths
  if (std::isnan(wert)) return 0;
  if (wert >= grenze) return std::numeric_limits<std::int32_t>::max();
  if (wert <= -grenze) return std::numeric_limits<std::int32_t>::min();
  // The reader's value lies within a rounding error of a whole number of thousandths; take that number
  // exactly and drop its last digit toward zero.
  const long long tausendstel = std::llround(static_cast<long double>(wert) * 1000.0L);
  const long long hundertstel = tausendstel / 10;
  return static_cast<std::int32_t>(std::clamp<long long>(hundertstel, std::numeric_limits<std::int32_t>::min(),
                                                         std::numeric_limits<std::int32_t>::max()));
}

namespace {

using shell::Werttyp;

// One read in progress: the main window (buffer, line table, result area, options) and the record.
class Leser {
 public:
  Leser(shell::TForm1& form, BahnDaten& bahn) : form_(form), bahn_(bahn) {}

  // Looks the row's key up (German first, then the English keys in order); true when a value was found.
  bool Suchen(const Schluessel& s, Werttyp typ) {
    const shell::Sammlerart art{shell::Datendateiart::Bahn, typ};
    const shell::Zeilenfenster zeilen = shell::GanzeDatei(form_);
    if (s.englisch[1] != nullptr) {
      return shell::SammelnDeutschDannEnglisch(form_, art, zeilen, s.deutsch, {s.englisch[0], s.englisch[1]});
    }
    return shell::SammelnDeutschDannEnglisch(form_, art, zeilen, s.deutsch, {s.englisch[0]});
  }

  const shell::SammelErgebnis& Ergebnis() const { return form_.Daten.Datendateien.Sammel; }

  void Einheit(const Schluessel& s) {
    bahn_.Einheitenfaktor = EinheitenfaktorSI;
    if (!Suchen(s, Werttyp::Texte)) return;
    const std::string& wort = Ergebnis().SammelTextListe[1];
    for (const Einheitenwort& e : Einheitenwoerter) {
      if (wort == e.wort) bahn_.Einheitenfaktor = e.faktor;
    }
  }

  void Ganzzahl(const Schluessel& s) {
    const bool gefunden = Suchen(s, Werttyp::Ganzzahl);
    const std::int32_t wert = gefunden ? Ergebnis().SammelWertListe[1] : 0;
    std::int32_t& feld = bahn_.*(s.feld.ganz);
    switch (s.regel) {
      case Regel::AnWenn1: feld = (gefunden && wert == 1) ? 1 : 0; break;
      case Regel::AusAusser1: feld = (gefunden && wert != 1) ? 0 : 1; break;
      case Regel::AusWenn0: feld = (gefunden && wert == 0) ? 0 : 1; break;
      case Regel::Bit:
        if (gefunden && wert == 1) feld |= s.bit;
        break;
      default: feld = gefunden ? wert : s.vorgabe.ganz; break;
    }
  }

  void Dezimal(const Schluessel& s) {
    const bool gefunden = Suchen(s, Werttyp::Dezimalwert);
    const double wert = Ergebnis().SammelDezimalwertErgebnis;
    if (s.regel == Regel::Kosten) {
      bahn_.*(s.feld.ganz) = gefunden ? KostenAusDezimalwert(wert) : s.vorgabe.ganz;
      return;
    }
    bahn_.*(s.feld.dezimal) = gefunden ? wert : Vorgabewert(s);
  }

  void Text(const Schluessel& s) {
    const bool gefunden = Suchen(s, s.art == Wertart::TextMitLeerzeichen ? Werttyp::TexteMitLeerzeichen : Werttyp::Texte);
    std::string wert = gefunden ? Ergebnis().SammelTextListe[1] : std::string(s.vorgabe.text);
    if (s.regel == Regel::Stationstyp && (wert == "standart" || wert == "Standart")) wert = "standard";
    bahn_.*(s.feld.text) = std::move(wert);
  }

  void Liste(const Schluessel& s) {
    const bool gefunden = Suchen(s, Werttyp::Texte);
    std::vector<std::string>& liste = bahn_.*(s.feld.liste);
    std::int32_t& anzahl = bahn_.*(s.feld.anzahl);
    const auto platz = static_cast<std::int32_t>(liste.size()) - 1;
    if (gefunden) {
      const std::int32_t n = std::min(Ergebnis().SammelTextAnzahl, platz);
      for (std::int32_t i = 1; i <= n; ++i) liste[i] = Ergebnis().SammelTextListe[i];
      anzahl = n;
      return;
    }
    const auto n = static_cast<std::int32_t>(s.vorgabe.liste.size());
    for (std::int32_t i = 1; i <= n; ++i) liste[i] = s.vorgabe.liste[i - 1];
    if (n == 0) liste[0].clear();
    anzahl = n;
  }

  // The extra track types: the first ten names, each of which must obey the track type rule; a refused name
  // stops the read and leaves the list as it was.
  bool ZusatzTrackTypen(const Schluessel& s) {
    if (!Suchen(s, Werttyp::Texte)) {
      bahn_.ZusatzTrackTypAnzahl = 0;
      return true;
    }
    const std::int32_t n = std::min(Ergebnis().SammelTextAnzahl, ZusatzTrackTypMax);
    for (std::int32_t i = 1; i <= n; ++i) {
      if (!TrackTypRegel(Ergebnis().SammelTextListe[i])) return false;
    }
    for (std::int32_t i = 1; i <= n; ++i) bahn_.ZusatzTrackTyp[i] = Ergebnis().SammelTextListe[i];
    bahn_.ZusatzTrackTypAnzahl = n;
    return true;
  }

  void Fest(const Schluessel& s) {
    if (s.feld.ganz != nullptr) bahn_.*(s.feld.ganz) = s.vorgabe.ganz;
    if (s.feld.dezimal != nullptr) bahn_.*(s.feld.dezimal) = Vorgabewert(s);
  }

  void Bewertungen() {
    for (Bewertungszeile& zeile : bahn_.Bewertung) {
      zeile.Err = 0.0;
      zeile.Int = 0.0;
      zeile.Ueb = 0.0;
      zeile.Faktor = 1.0;
    }
    for (const Bewertungsstamm& stamm : BewertungsStaemme) {
      const double vorgaben[3] = {stamm.err, stamm.int_, stamm.ueb};
      for (int spalte = 0; spalte < 3; ++spalte) {
        const std::string deutsch = std::string(BewertungPraefixDeutsch[spalte]) + stamm.deutsch;
        const std::string englisch = std::string(BewertungPraefixEnglisch[spalte]) + stamm.englisch;
        const bool gefunden =
            shell::SammelnDeutschDannEnglisch(form_, {shell::Datendateiart::Bahn, Werttyp::Dezimalwert},
                                              shell::GanzeDatei(form_), deutsch, {englisch});
        bahn_.Bewertung[stamm.zeile].*BewertungSpalten[spalte] =
            gefunden ? Ergebnis().SammelDezimalwertErgebnis : vorgaben[spalte];
      }
    }
  }

  void Meldung(int nummer) {
    shell::MeldungZeigen(form_.ui(), BahnMeldungen(), nummer, form_.Daten.Optionen.SpracheEnglisch);
  }

  BahnDaten& bahn() { return bahn_; }

 private:
  // A speed default is given in m/s and held in the file's unit.
  double Vorgabewert(const Schluessel& s) const {
    if (s.regel == Regel::Geschwindigkeit) return s.vorgabe.dezimal / bahn_.Einheitenfaktor;
    return s.vorgabe.dezimal;
  }

  shell::TForm1& form_;
  BahnDaten& bahn_;
};

}  // namespace

std::int32_t QBVBahnDatenLesenAuslagerung(shell::TForm1& form, BahnDaten& bahn) {
  const shell::Strukturergebnis pruefung = shell::Strukturpruefung(form, shell::Datendateiart::Bahn);
  if (pruefung.Ergebnis != 1) return 0;

  Leser leser(form, bahn);
  bool ersteZeile = true;
  for (const Schluessel& s : BahnSchluesselTabelle) {
    switch (s.art) {
      case Wertart::Ganzzahl: leser.Ganzzahl(s); break;
      case Wertart::Dezimal: leser.Dezimal(s); break;
      case Wertart::Text:
      case Wertart::TextMitLeerzeichen:
        if (s.regel == Regel::Einheit) {
          leser.Einheit(s);
        } else {
          leser.Text(s);
        }
        break;
      case Wertart::Liste:
        if (s.regel == Regel::ZusatzTrackTyp) {
          if (!leser.ZusatzTrackTypen(s)) {
            leser.Meldung(132);
            return 0;
          }
        } else {
          leser.Liste(s);
        }
        break;
      case Wertart::Bewertungen: leser.Bewertungen(); break;
      case Wertart::Fest: leser.Fest(s); break;
    }
    // The speed defaults depend on the unit, which is why the unit comes first; the internal name follows it.
    if (ersteZeile) {
      ersteZeile = false;
      bahn.BahnInternName = shell::InternerName(shell::Datendateiart::Bahn, pruefung.Dateinamenteil);
    }
    if (s.regel == Regel::TrackTyp && !TrackTypRegel(bahn.TrackTyp)) {
      leser.Meldung(131);
      return 0;
    }
  }

  if (form.Daten.Optionen.AlphanumSort == 1 && bahn.TrackSectionAnzahl > 1) TrackSectionsSortieren(bahn);
  bahn.SymbolPlatzhalter = 0;
  return 1;
}

}  // namespace coaster
