// The track reader: after the structure check it finds the section lines, checks the names, then walks the
// key table, the file-wide keys over the whole file and the section keys in each section's window.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modell/ModellMeldungen.h"
#include "shell/Datendatei.h"
#include "shell/Main.h"
#include "shell/Sammler.h"
#include "shell/Tauschsortierung.h"
#include "track/SchienenDatei.h"
#include "track/SchienenMeldungen.h"
#include "track/SchienenSchluessel.h"

namespace track {

namespace {

constexpr std::uint32_t CR = 13;
constexpr std::uint32_t LF = 10;
// The section that would be one too many: reaching it ends the read.
constexpr std::int32_t TrackSectionGrenze = TrackSectionMax + 1;

bool Zeilenende(std::uint32_t c, std::uint32_t danach) { return c == CR || c == LF || (c == '/' && danach == '/'); }

// Every list the read writes into has room for sections 1 .. TrackSectionGrenze.
template <class T>
void PlatzSichern(std::vector<T>& spalte) {
  if (spalte.size() < static_cast<std::size_t>(TrackSectionPlaetze)) spalte.resize(TrackSectionPlaetze);
}

void PlaetzeSichern(TrackSectionSpalten& tabelle, coaster::BahnDaten& bahn) {
  PlatzSichern(bahn.TrackSectionName);
  PlatzSichern(tabelle.TrackSectionZeile);
  for (const Abschnittsschluessel& s : AbschnittsSchluesselTabelle) PlatzSichern(tabelle.*(s.spalte));
  for (const FesteSpalte& f : FesteSpaltenTabelle) PlatzSichern(tabelle.*(f.spalte));
  PlatzSichern(tabelle.GeschwMod);
  PlatzSichern(tabelle.StuetzenTyp);
}

// Appends the name with a-z as A-Z, every other byte unchanged.
void GrossAnhaengen(std::string& ziel, std::string_view name) {
  const std::size_t anfang = ziel.size();
  ziel += name;
  for (std::size_t i = anfang; i < ziel.size(); ++i) {
    if (ziel[i] >= 'a' && ziel[i] <= 'z') ziel[i] = static_cast<char>(ziel[i] - 'a' + 'A');
  }
}

// One read in progress: the main window (buffer, line table, result area, options) and the records.
class Leser {
 public:
  Leser(shell::TForm1& form, SchienenDaten& schienen, coaster::BahnDaten& bahn, shell::GemeinsameWerte& gemeinsam)
      : form_(form), schienen_(schienen), bahn_(bahn), gemeinsam_(gemeinsam), tabelle_(schienen.TrackSectionTabelle) {}

  // The section lines over the line-table entries 1 .. ZeilenAnzahl - 1 (the file's last line opens none).
  // False after the message about too many sections.
  bool Abschnittssuche() {
    const shell::Datendateibereich& bereich = form_.Daten.Datendateien;
    const shell::DatenZeichen& text = bereich.SchienenDatenZeichen;
    const std::int32_t letzte = std::min<std::int64_t>(static_cast<std::int64_t>(bereich.ZeilenAnzahl) - 1,
                                                       static_cast<std::int64_t>(bereich.ZeilenAnfang.size()) - 1);
    std::int32_t& anzahl = bahn_.TrackSectionAnzahl;
    anzahl = 0;
    // Only the lines whose head fits the key are read in the text.
    const std::span<const std::uint64_t> koepfe = bereich.Zeilenkoepfe(text, 1, letzte);
    const shell::Kopfmuster muster = shell::KopfmusterVon(TrackSectionNameSchluessel);
    // With the heads, k steps from one fitting head to the next; without them, through every line.
    const auto naechste = [&](std::int32_t k) {
      if (koepfe.empty()) return k + 1;
      return 1 + static_cast<std::int32_t>(muster.Naechster(koepfe, static_cast<std::size_t>(k)));
    };
    for (std::int32_t k = naechste(0); k <= letzte; k = naechste(k)) {
      const std::int32_t anfang = bereich.ZeilenAnfang[static_cast<std::size_t>(k)];
      if (anfang < 0) continue;
      const std::string_view name = TrackSectionZeilenname(text, static_cast<std::size_t>(anfang));
      if (name.empty()) continue;
      ++anzahl;
      bahn_.TrackSectionName[static_cast<std::size_t>(anzahl)].assign(name);
      tabelle_.TrackSectionZeile[static_cast<std::size_t>(anzahl)] = k;
      if (anzahl >= TrackSectionGrenze) {
        Meldung(924);
        return false;
      }
    }
    return true;
  }

  // The first section name with a refused character, or nullptr.
  const std::string* UnzulaessigerName() const {
    for (std::int32_t u = 1; u <= bahn_.TrackSectionAnzahl; ++u) {
      const std::string& name = bahn_.TrackSectionName[static_cast<std::size_t>(u)];
      if (!TrackSectionNameZulaessig(name)) return &name;
    }
    return nullptr;
  }

  // The first section name that an earlier one already has (letters compared without case), or nullptr.
  // The upper-case forms lie end to end in one string and an open-addressing table holds the sections seen:
  // no allocation per name.
  const std::string* DoppelterName() const {
    const auto n = static_cast<std::size_t>(std::max<std::int32_t>(bahn_.TrackSectionAnzahl, 0));
    std::string gross;
    std::vector<std::size_t> ende(n + 1, 0);
    for (std::size_t u = 1; u <= n; ++u) {
      GrossAnhaengen(gross, bahn_.TrackSectionName[u]);
      ende[u] = gross.size();
    }
    const auto form = [&](std::size_t u) { return std::string_view(gross).substr(ende[u - 1], ende[u] - ende[u - 1]); };
    const std::size_t platz = std::bit_ceil(2 * n + 2);
    std::vector<std::size_t> tabelle(platz, 0);  // 0: free, else a section number
    for (std::size_t u = 1; u <= n; ++u) {
      const std::string_view name = form(u);
      std::size_t i = std::hash<std::string_view>{}(name) & (platz - 1);
      for (; tabelle[i] != 0; i = (i + 1) & (platz - 1)) {
        if (form(tabelle[i]) == name) return &bahn_.TrackSectionName[u];
      }
      tabelle[i] = u;
    }
    return nullptr;
  }

  void DateiweiteWerte() {
    gemeinsam_.ReferenzPfadAnzahl = 0;
    const shell::Zeilenfenster zeilen = shell::GanzeDatei(form_.Daten.Datendateien.ZeilenAnzahl);
    for (const Dateischluessel& s : DateiSchluesselTabelle) {
      if (s.text != nullptr) {
        const bool gefunden = Suchen(zeilen, shell::Werttyp::Texte, s.deutsch, s.englisch);
        schienen_.*(s.text) = gefunden ? Ergebnis().SammelTextListe[1] : std::string(s.textVorgabe);
        // The support type of the whole track type is set right after the sound.
        if (s.text == &SchienenDaten::TrackSound) gemeinsam_.StuetzenTypGlobal = StuetzenTypGlobalWert;
      } else {
        const bool gefunden = Suchen(zeilen, shell::Werttyp::Ganzzahl, s.deutsch, s.englisch);
        gemeinsam_.*(s.ganz) = gefunden ? Ergebnis().SammelWertListe[1] : s.ganzVorgabe;
      }
    }
  }

  // The keys of section u in its window, then the values no key sets. Nothing between the key rows and the
  // fixed values can stop the read or look at them, so they are set after the last key.
  void Abschnittswerte(std::int32_t u) {
    const auto i = static_cast<std::size_t>(u);
    const shell::TrackSectionZeilen abschnitte{std::span<const std::int32_t>(tabelle_.TrackSectionZeile),
                                               bahn_.TrackSectionAnzahl};
    const shell::Zeilenfenster zeilen =
        shell::TrackSectionFenster(u, abschnitte, form_.Daten.Datendateien.ZeilenAnzahl);
    static constexpr auto Schluessel = [] {
      std::array<shell::Schluesselpaar, AbschnittsSchluesselTabelle.size()> paare{};
      for (std::size_t k = 0; k < paare.size(); ++k) {
        paare[k] = {AbschnittsSchluesselTabelle[k].deutsch, AbschnittsSchluesselTabelle[k].englisch};
      }
      return paare;
    }();
    std::array<std::optional<std::int32_t>, AbschnittsSchluesselTabelle.size()> werte;
    shell::GanzzahlenSammeln(form_.Daten, form_.ui(), shell::Datendateiart::Schienen, zeilen, Schluessel, werte);
    for (std::size_t k = 0; k < AbschnittsSchluesselTabelle.size(); ++k) {
      const Abschnittsschluessel& s = AbschnittsSchluesselTabelle[k];
      const bool gefunden = werte[k].has_value();
      const std::int32_t wert = werte[k].value_or(s.vorgabe);
      std::int32_t& feld = (tabelle_.*(s.spalte))[i];
      switch (s.regel) {
        case Abschnittsregel::AnWenn1: feld = (gefunden && wert == 1) ? 1 : 0; break;
        case Abschnittsregel::KruemmungBeiSpezial:
          feld = wert;
          if (feld != 0) tabelle_.IconKruemmung[i] = 7;
          break;
        case Abschnittsregel::Keine: feld = wert; break;
      }
    }
    for (const FesteSpalte& f : FesteSpaltenTabelle) (tabelle_.*(f.spalte))[i] = f.wert;
    tabelle_.GeschwMod[i] = GeschwModWert;
    tabelle_.StuetzenTyp[i] = StuetzenTypWert;
  }

  // Asks the processor to fetch the text of section u's lines (its key line and the nine after it) into the
  // cache. The sections are looked up in file order, each a short step from the last: asked for a few
  // sections ahead, the text is there when its turn comes instead of each look-up waiting for it.
  void Vorholen(std::int32_t u) const {
    if (u < 1 || u > bahn_.TrackSectionAnzahl) return;
    const shell::Datendateibereich& bereich = form_.Daten.Datendateien;
    const std::size_t eintraege = std::min<std::size_t>(bereich.ZeilenAnfang.size(),
                                                        static_cast<std::size_t>(std::max(bereich.ZeilenAnzahl, 0)) + 1);
    const auto z = static_cast<std::size_t>(tabelle_.TrackSectionZeile[static_cast<std::size_t>(u)]);
    if (z == 0 || z >= eintraege) return;
    const std::size_t bis = std::min(z + 10, eintraege - 1);
    const std::int64_t von = bereich.ZeilenAnfang[z];
    const std::int64_t ende = bereich.ZeilenAnfang[bis];
    const shell::DatenZeichen& text = bereich.SchienenDatenZeichen;
    if (von < 0 || ende <= von || static_cast<std::size_t>(ende) > text.size()) return;
    for (std::int64_t p = von; p < ende; p += 64) __builtin_prefetch(text.data() + p);
  }

  void Meldung(int nummer) {
    shell::MeldungZeigen(form_.ui(), SchienenMeldungen(), nummer, form_.Daten.Optionen.SpracheEnglisch);
  }

 private:
  // German key first; the English key only when the German one gave no value (also when it is the same
  // word, which then finds nothing new). `zeilen`: the whole file, or a section's window.
  bool Suchen(shell::Zeilenfenster zeilen, shell::Werttyp typ, std::string_view deutsch, std::string_view englisch) {
    return shell::SammelnDeutschDannEnglisch(form_, {shell::Datendateiart::Schienen, typ}, zeilen, deutsch,
                                             {englisch});
  }

  const shell::SammelErgebnis& Ergebnis() const { return form_.Daten.Datendateien.Sammel; }

  shell::TForm1& form_;
  SchienenDaten& schienen_;
  coaster::BahnDaten& bahn_;
  shell::GemeinsameWerte& gemeinsam_;
  TrackSectionSpalten& tabelle_;
};

}  // namespace

std::string_view TrackSectionZeilenname(const shell::DatenZeichen& text, std::size_t anfang) {
  // Anything outside the text reads as a CR, so no line can run past the buffer.
  const auto zeichen = [&text](std::size_t p) -> std::uint32_t { return p < text.size() ? (text[p] & 0xFFu) : CR; };
  const std::string_view schluessel = TrackSectionNameSchluessel;
  if (anfang > text.size() || text.size() - anfang < schluessel.size() ||
      std::memcmp(text.data() + anfang, schluessel.data(), schluessel.size()) != 0) {
    return {};
  }
  std::size_t p = anfang + schluessel.size();
  if (Zeilenende(zeichen(p), zeichen(p + 1))) return {};
  ++p;  // passed over, whatever it is
  p = shell::TrennerEnde(text, p);
  // The name ends where a text without blanks ends, at the latest at the end of the text.
  const std::size_t ende = shell::TextEnde(text, p, false);
  return std::string_view(reinterpret_cast<const char*>(text.data()) + p, ende - p);
}

bool TrackSectionNameZulaessig(std::string_view name) {
  for (char c : name) {
    const bool erlaubt =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    if (!erlaubt) return false;
  }
  return true;
}

bool TrackSoundZulaessig(std::string_view trackSound) {
  return TrackSectionNameZulaessig(trackSound) && trackSound.find("..") == std::string_view::npos;
}

void TrackSectionsSortieren(SchienenDaten& schienen, coaster::BahnDaten& bahn) {
  TrackSectionSpalten& tabelle = schienen.TrackSectionTabelle;
  PlaetzeSichern(tabelle, bahn);
  const std::int32_t n = std::min<std::int32_t>(bahn.TrackSectionAnzahl, TrackSectionPlaetze - 1);
  if (n < 2) return;
  // The exchange sort's order of the names in upper case (bytes compared as unsigned values; a name that ends
  // first is the smaller); names and columns are put in their new order at the end.
  const std::vector<std::size_t> platz = shell::TauschsortierungInGrossbuchstaben(
      std::span<const std::string>(bahn.TrackSectionName).subspan(1, static_cast<std::size_t>(n)));
  shell::NachOrdnung(bahn.TrackSectionName, platz);
  for (const Abschnittsschluessel& s : AbschnittsSchluesselTabelle) shell::NachOrdnung(tabelle.*(s.spalte), platz);
  for (const FesteSpalte& f : FesteSpaltenTabelle) shell::NachOrdnung(tabelle.*(f.spalte), platz);
  shell::NachOrdnung(tabelle.GeschwMod, platz);
  shell::NachOrdnung(tabelle.StuetzenTyp, platz);
}

std::int32_t QBVSchienenDatenLesenAuslagerung(shell::TForm1& form, SchienenDaten& schienen, coaster::BahnDaten& bahn,
                                              shell::GemeinsameWerte& gemeinsam) {
  // Open dialog, buffer, size, header sums, line table, data folder, name part and its characters.
  const shell::Strukturergebnis pruefung = shell::Strukturpruefung(form, shell::Datendateiart::Schienen);
  if (pruefung.Ergebnis != 1) return 0;
  form.Daten.Optionen.HiddenSettings = 0;
  const std::int32_t sprache = form.Daten.Optionen.SpracheEnglisch;

  PlaetzeSichern(schienen.TrackSectionTabelle, bahn);
  Leser leser(form, schienen, bahn, gemeinsam);
  if (!leser.Abschnittssuche()) return 0;
  if (bahn.TrackSectionAnzahl == 0) {
    leser.Meldung(323);
    return 0;
  }
  if (const std::string* name = leser.UnzulaessigerName()) {
    form.ui().Nachricht(modell::Meldung936Text(*name, sprache));
    return 0;
  }
  // Two structures of one name in a pair: the game's name directory must be unique.
  if (const std::string* name = leser.DoppelterName()) {
    form.ui().Nachricht(Meldung930Text(*name, sprache));
    return 0;
  }
  schienen.SchienenOVLName = shell::InternerName(shell::Datendateiart::Schienen, pruefung.Dateinamenteil);
  if (pruefung.Dateinamenteil.size() < 4) {
    form.ui().Nachricht(Meldung320Text(pruefung.Dateinamenteil, sprache));
    return 0;
  }

  leser.DateiweiteWerte();
  if (!TrackSoundZulaessig(schienen.TrackSound)) {
    form.ui().Nachricht(Meldung940Text(schienen.TrackSound, sprache));
    return 0;
  }
  for (std::int32_t u = 1; u <= bahn.TrackSectionAnzahl; ++u) {
    leser.Vorholen(u + 2);
    leser.Abschnittswerte(u);
  }

  if (form.Daten.Optionen.AlphanumSort == 1 && bahn.TrackSectionAnzahl >= 2) TrackSectionsSortieren(schienen, bahn);
  return 1;
}

}  // namespace track
