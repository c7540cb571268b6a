#include "shell/Sammler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Ui.h"
#include "shell/Datendatei.h"
#include "shell/DatendateiMeldungen.h"
#include "shell/Hauptdaten.h"
#include "shell/Main.h"

namespace shell {

namespace {

constexpr std::uint32_t CR = 13;
constexpr std::uint32_t LF = 10;

bool IstZiffer(std::uint32_t c) { return c >= '0' && c <= '9'; }
bool IstTrenner(std::uint32_t c) { return c == ' ' || c == '\t' || c == ','; }

// Character access that reads anything outside the text as a CR, so no scan can leave the buffer, whatever
// positions a line table holds. It holds the text's address and size as they are when it is made: the scanners
// only read, so neither changes while one runs.
template <class Folge>
class Zeichenzugriff {
 public:
  explicit Zeichenzugriff(const Folge& folge)
      : daten_(reinterpret_cast<const unsigned char*>(folge.data())), groesse_(folge.size()) {}
  std::uint32_t operator()(std::size_t p) const { return p < groesse_ ? static_cast<std::uint32_t>(daten_[p]) : CR; }

 private:
  const unsigned char* daten_;
  std::size_t groesse_;
};

bool Zeilenende(std::uint32_t c, std::uint32_t danach) { return c == CR || c == LF || (c == '/' && danach == '/'); }

// Digits from p on as value * 10 + digit, then '.' and up to three fraction digits added as digit * 0.1,
// * 0.01, * 0.001; every step in extended precision and held as a double, as the files were always read.
template <class Zugriff>
double DezimalAbsolut(const Zugriff& zeichen, std::size_t& p) {
  double wert = 0.0;
  while (IstZiffer(zeichen(p))) {
    wert = static_cast<double>(static_cast<long double>(wert) * 10.0L + static_cast<long double>(zeichen(p) - '0'));
    ++p;
  }
  if (zeichen(p) == '.') {
    ++p;
    static constexpr double Stellen[] = {0.1, 0.01, 0.001};
    for (double stelle : Stellen) {
      if (!IstZiffer(zeichen(p))) break;
      const long double ziffer = static_cast<long double>(zeichen(p) - '0');
      wert = static_cast<double>(static_cast<long double>(wert) + ziffer * static_cast<long double>(stelle));
      ++p;
    }
  }
  return wert;
}

// Digits from p on in 32-bit arithmetic that wraps around on overflow.
template <class Zugriff>
std::uint32_t GanzzahlAbsolut(const Zugriff& zeichen, std::size_t& p) {
  std::uint32_t wert = 0;
  while (IstZiffer(zeichen(p))) {
    wert = wert * 10u + (zeichen(p) - '0');
    ++p;
  }
  return wert;
}

// The bytes at which a text may end; a '/' ends it only when a second one follows.
constexpr std::array<bool, 256> TextEndeTabelle(bool mitLeerzeichen) {
  std::array<bool, 256> endet{};
  endet[CR] = endet[LF] = endet['\t'] = endet['/'] = true;
  if (!mitLeerzeichen) endet[' '] = endet[','] = true;
  return endet;
}
constexpr std::array<bool, 256> TextEndeMitLeerzeichen = TextEndeTabelle(true);
constexpr std::array<bool, 256> TextEndeOhneLeerzeichen = TextEndeTabelle(false);

// The steps behind TrennerEnde and TextEnde, here where the scanner's loops can take them in.
std::size_t TrennerEndeIn(const plattform::Bytepuffer& text, std::size_t p) {
  // The writers pad keys to their column with blanks, so whole runs of eight blanks are passed at once.
  constexpr std::uint64_t AchtLeerzeichen = 0x2020202020202020u;
  while (p <= text.size() && text.size() - p >= sizeof AchtLeerzeichen) {
    std::uint64_t acht = 0;
    std::memcpy(&acht, text.data() + p, sizeof acht);
    const std::uint64_t anders = acht ^ AchtLeerzeichen;
    if (anders != 0) {
      // The blanks before the first other byte (the first byte lowest).
      if constexpr (std::endian::native == std::endian::little) {
        p += static_cast<std::size_t>(std::countr_zero(anders)) / 8;
      }
      break;
    }
    p += sizeof acht;
  }
  while (p < text.size() && IstTrenner(text[p])) ++p;
  return p;
}

std::size_t TextEndeIn(const plattform::Bytepuffer& text, std::size_t p, bool mitLeerzeichen) {
  // The bytes are read straight from the buffer, sixteen at a time where the machine allows: the names of a
  // long list are most of a file.
  const std::uint8_t* daten = text.data();
  const std::size_t groesse = text.size();
  // True when the byte at q ends the text: a '/' only with a second one after it.
  auto endetHier = [&](std::size_t q) {
    return daten[q] != '/' || (q + 1 < groesse && daten[q + 1] == '/');
  };
#if defined(__SSE2__)
  const __m128i crs = _mm_set1_epi8(static_cast<char>(CR));
  const __m128i lfs = _mm_set1_epi8(static_cast<char>(LF));
  const __m128i tabs = _mm_set1_epi8('\t');
  const __m128i schraegs = _mm_set1_epi8('/');
  // Texts with blanks look for a second CR in place of the blank and the comma.
  const __m128i leers = _mm_set1_epi8(mitLeerzeichen ? static_cast<char>(CR) : ' ');
  const __m128i kommas = _mm_set1_epi8(mitLeerzeichen ? static_cast<char>(CR) : ',');
  while (p <= groesse && groesse - p >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(daten + p));
    const __m128i treffer = _mm_or_si128(
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, crs), _mm_cmpeq_epi8(bytes, lfs)),
                     _mm_or_si128(_mm_cmpeq_epi8(bytes, tabs), _mm_cmpeq_epi8(bytes, schraegs))),
        _mm_or_si128(_mm_cmpeq_epi8(bytes, leers), _mm_cmpeq_epi8(bytes, kommas)));
    for (auto maske = static_cast<unsigned>(_mm_movemask_epi8(treffer)); maske != 0; maske &= maske - 1) {
      const std::size_t q = p + static_cast<std::size_t>(__builtin_ctz(maske));
      if (endetHier(q)) return q;
    }
    p += 16;
  }
#endif
  const auto& endet = mitLeerzeichen ? TextEndeMitLeerzeichen : TextEndeOhneLeerzeichen;
  for (; p < groesse; ++p) {
    if (endet[daten[p]] && endetHier(p)) break;
  }
  return p;
}

class Scanner {
 public:
  Scanner(Hauptdatensatz& daten, plattform::Ui& ui, Sammlerart sammler)
      : bereich_(daten.Datendateien),
        ergebnis_(daten.Datendateien.Sammel),
        ui_(ui),
        sprache_(daten.Optionen.SpracheEnglisch),
        datei_(DatendateiVon(sammler.Art)),
        typ_(sammler.Typ),
        text_(bereich_.*(datei_.Puffer)),
        zeichen_(text_) {}

  void Lauf(Zeilenfenster zeilen, std::string_view keyword) {
    Fenster(zeilen);
    Suche(keyword);
  }

  // The lines the look-ups that follow search: the window within the line table, and its heads.
  void Fenster(Zeilenfenster zeilen) {
    const std::int32_t tabellenende = static_cast<std::int32_t>(
        std::min<std::size_t>(bereich_.ZeilenAnfang.empty() ? 0 : bereich_.ZeilenAnfang.size() - 1,
                              static_cast<std::size_t>(ZeilenAnfangKapazitaet)));
    erste_ = std::max<std::int32_t>(zeilen.Erste, 1);
    letzte_ = std::min(zeilen.Letzte, tabellenende);
    // The heads rule out most lines without reading the text; the text then decides at the others.
    koepfe_ = bereich_.Zeilenkoepfe(text_, erste_, letzte_);
  }

  // One look-up over the window set last.
  void Suche(std::string_view keyword) {
    Zuruecksetzen();
    const std::int32_t erste = erste_;
    const std::int32_t letzte = letzte_;
    const std::span<const std::uint64_t> koepfe = koepfe_;
    // False when the look-up ends at line k.
    auto pruefen = [&](std::int32_t k) {
      const std::int32_t anfang = bereich_.ZeilenAnfang[static_cast<std::size_t>(k)];
      if (anfang < 0 || !BeginntMit(static_cast<std::size_t>(anfang), keyword)) return true;
      return Zeile(static_cast<std::size_t>(anfang) + keyword.size());
    };
    if (koepfe.empty()) {
      for (std::int32_t k = erste; k <= letzte; ++k) {
        if (!pruefen(k)) return;
      }
      return;
    }
    const Kopfmuster muster = KopfmusterVon(keyword);
    for (std::size_t i = muster.Naechster(koepfe, 0); i < koepfe.size(); i = muster.Naechster(koepfe, i + 1)) {
      if (!pruefen(erste + static_cast<std::int32_t>(i))) return;
    }
  }

 private:
  void Zuruecksetzen() {
    switch (typ_) {
      case Werttyp::Ganzzahl: ergebnis_.SammelWertAnzahl = 0; break;
      case Werttyp::Dezimalwert: ergebnis_.SammelDezimalwertGefunden = 0; break;
      case Werttyp::Texte:
      case Werttyp::TexteMitLeerzeichen:
        ergebnis_.SammelTextAnzahl = 0;
        if (ergebnis_.SammelTextListe.size() < static_cast<std::size_t>(SammelTextKapazitaet) + 1) {
          ergebnis_.SammelTextListe.resize(static_cast<std::size_t>(SammelTextKapazitaet) + 1);
        }
        break;
    }
  }

  bool BeginntMit(std::size_t anfang, std::string_view keyword) const {
    if (anfang > text_.size() || text_.size() - anfang < keyword.size()) return false;
    // Eight bytes at a time; a key of eight or more ends with its last eight bytes, which may overlap the ones
    // before. Keys are short, and most candidate lines differ early.
    const std::uint8_t* zeile = text_.data() + anfang;
    const std::size_t n = keyword.size();
    const auto gleich8 = [&](std::size_t i) {
      std::uint64_t a = 0;
      std::uint64_t b = 0;
      std::memcpy(&a, zeile + i, sizeof a);
      std::memcpy(&b, keyword.data() + i, sizeof b);
      return a == b;
    };
    if (n >= sizeof(std::uint64_t)) {
      for (std::size_t i = 0; i + sizeof(std::uint64_t) < n; i += sizeof(std::uint64_t)) {
        if (!gleich8(i)) return false;
      }
      return gleich8(n - sizeof(std::uint64_t));
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (zeile[i] != static_cast<unsigned char>(keyword[i])) return false;
    }
    return true;
  }

  // One matching line from the character after the key. False when the look-up ends here.
  bool Zeile(std::size_t p) {
    while (!Zeilenende(zeichen_(p), zeichen_(p + 1))) {
      // The character here is passed over whatever it is, then every separator.
      ++p;
      p = TrennerEndeIn(text_, p);
      if (!Wert(p)) return false;
    }
    return true;
  }

  // A value at p, if one starts there; p ends on the character after it. False when the look-up ends.
  bool Wert(std::size_t& p) {
    const std::uint32_t c = zeichen_(p);
    if (typ_ == Werttyp::Texte || typ_ == Werttyp::TexteMitLeerzeichen) return Text(p);
    if (typ_ == Werttyp::Ganzzahl && c == '$') {
      Melden(911);
      return false;
    }
    const bool minus = c == '-' && IstZiffer(zeichen_(p + 1));
    if (!IstZiffer(c) && !minus) return true;
    if (minus) ++p;
    if (typ_ == Werttyp::Dezimalwert) {
      const double wert = DezimalAbsolut(zeichen_, p);
      ergebnis_.SammelDezimalwertErgebnis = minus ? -wert : wert;
      ergebnis_.SammelDezimalwertGefunden = 1;
      return false;  // only the first decimal counts, and decimals raise no message
    }
    const std::uint32_t betrag = GanzzahlAbsolut(zeichen_, p);
    return Ganzzahl(static_cast<std::int32_t>(minus ? 0u - betrag : betrag));
  }

  bool Ganzzahl(std::int32_t wert) {
    std::int32_t& anzahl = ergebnis_.SammelWertAnzahl;
    if (datei_.Art == Datendateiart::Wagen) {
      ++anzahl;
      ergebnis_.SammelWertListe[static_cast<std::size_t>(anzahl)] = wert;
      if (anzahl >= SammelWertKapazitaet) {
        Melden(913);
        return false;
      }
      return true;
    }
    // The other kinds keep the first integer in entry 1; later ones only overwrite entry 2.
    if (anzahl == 0) {
      anzahl = 1;
      ergebnis_.SammelWertListe[1] = wert;
    } else {
      anzahl = 2;
      ergebnis_.SammelWertListe[2] = wert;
    }
    return true;
  }

  bool Text(std::size_t& p) {
    if (Zeilenende(zeichen_(p), zeichen_(p + 1))) return true;
    const std::size_t anfang = p;
    p = TextEndeIn(text_, p, typ_ == Werttyp::TexteMitLeerzeichen);
    std::int32_t& anzahl = ergebnis_.SammelTextAnzahl;
    ++anzahl;
    ergebnis_.SammelTextListe[static_cast<std::size_t>(anzahl)].assign(
        reinterpret_cast<const char*>(text_.data()) + anfang, p - anfang);
    if (anzahl >= SammelTextKapazitaet) {
      Melden(datei_.MeldungTexte);
      return false;
    }
    return true;
  }

  void Melden(int nummer) { MeldungZeigen(ui_, DatendateiMeldungen(), nummer, sprache_); }

  Datendateibereich& bereich_;
  SammelErgebnis& ergebnis_;
  plattform::Ui& ui_;
  std::int32_t sprache_;
  const Datendatei& datei_;
  Werttyp typ_;
  const DatenZeichen& text_;
  Zeichenzugriff<DatenZeichen> zeichen_;
  std::int32_t erste_ = 1;
  std::int32_t letzte_ = 0;
  std::span<const std::uint64_t> koepfe_;
};

Zeilenfenster Abschnitt(const TForm1& form, const TrackSectionZeilen& abschnitte, std::int32_t s) {
  if (s == 0) return GanzeDatei(form);
  return TrackSectionFenster(s, abschnitte, form.Daten.Datendateien.ZeilenAnzahl);
}

}  // namespace

std::size_t TrennerEnde(const plattform::Bytepuffer& text, std::size_t p) { return TrennerEndeIn(text, p); }

std::size_t TextEnde(const plattform::Bytepuffer& text, std::size_t p, bool mitLeerzeichen) {
  return TextEndeIn(text, p, mitLeerzeichen);
}

Zeilenfenster GanzeDatei(std::int32_t zeilenAnzahl) { return {1, zeilenAnzahl}; }

Zeilenfenster GanzeDatei(const TForm1& form) { return GanzeDatei(form.Daten.Datendateien.ZeilenAnzahl); }

Zeilenfenster TrackSectionFenster(std::int32_t s, const TrackSectionZeilen& abschnitte, std::int32_t zeilenAnzahl) {
  const std::int64_t anzahl = abschnitte.TrackSectionAnzahl;
  if (s < 1 || s > anzahl || static_cast<std::size_t>(s) >= abschnitte.TrackSectionZeile.size()) return {1, 0};
  const std::int64_t z = abschnitte.TrackSectionZeile[static_cast<std::size_t>(s)];
  std::int64_t letzte = z + 9;
  if (letzte >= zeilenAnzahl) letzte = static_cast<std::int64_t>(zeilenAnzahl) - 1;
  if (s != anzahl && static_cast<std::size_t>(s) + 1 < abschnitte.TrackSectionZeile.size()) {
    const std::int64_t naechste = abschnitte.TrackSectionZeile[static_cast<std::size_t>(s) + 1];
    if (letzte >= naechste) letzte = naechste - 1;
  }
  if (letzte < z + 1) return {1, 0};
  return {static_cast<std::int32_t>(z + 1), static_cast<std::int32_t>(letzte)};
}

void Sammeln(Hauptdatensatz& daten, plattform::Ui& ui, Sammlerart sammler, Zeilenfenster zeilen,
             std::string_view keyword) {
  Scanner(daten, ui, sammler).Lauf(zeilen, keyword);
}

bool Gefunden(const SammelErgebnis& ergebnis, Werttyp typ) {
  switch (typ) {
    case Werttyp::Ganzzahl: return ergebnis.SammelWertAnzahl > 0;
    case Werttyp::Dezimalwert: return ergebnis.SammelDezimalwertGefunden != 0;
    case Werttyp::Texte:
    case Werttyp::TexteMitLeerzeichen: return ergebnis.SammelTextAnzahl > 0;
  }
  return false;
}

bool SammelnDeutschDannEnglisch(Hauptdatensatz& daten, plattform::Ui& ui, Sammlerart sammler, Zeilenfenster zeilen,
                                std::string_view deutsch, std::initializer_list<std::string_view> englisch) {
  Sammeln(daten, ui, sammler, zeilen, deutsch);
  for (std::string_view schluessel : englisch) {
    if (Gefunden(daten.Datendateien.Sammel, sammler.Typ)) break;
    Sammeln(daten, ui, sammler, zeilen, schluessel);
  }
  return Gefunden(daten.Datendateien.Sammel, sammler.Typ);
}

void GanzzahlenSammeln(Hauptdatensatz& daten, plattform::Ui& ui, Datendateiart art, Zeilenfenster zeilen,
                       std::span<const Schluesselpaar> schluessel, std::span<std::optional<std::int32_t>> werte) {
  Scanner scanner(daten, ui, {art, Werttyp::Ganzzahl});
  scanner.Fenster(zeilen);
  const SammelErgebnis& ergebnis = daten.Datendateien.Sammel;
  for (std::size_t i = 0; i < schluessel.size() && i < werte.size(); ++i) {
    scanner.Suche(schluessel[i].Deutsch);
    if (!Gefunden(ergebnis, Werttyp::Ganzzahl)) scanner.Suche(schluessel[i].Englisch);
    werte[i] = Gefunden(ergebnis, Werttyp::Ganzzahl) ? std::optional<std::int32_t>(ergebnis.SammelWertListe[1])
                                                      : std::nullopt;
  }
}

bool SammelnDeutschDannEnglisch(TForm1& form, Sammlerart sammler, Zeilenfenster zeilen, std::string_view deutsch,
                                std::initializer_list<std::string_view> englisch) {
  return SammelnDeutschDannEnglisch(form.Daten, form.ui(), sammler, zeilen, deutsch, englisch);
}

void SammelWertBahn(TForm1& form, std::string_view keyword) {
  Sammeln(form.Daten, form.ui(), {Datendateiart::Bahn, Werttyp::Ganzzahl}, GanzeDatei(form), keyword);
}
void SammelWerteWagen(TForm1& form, std::string_view keyword) {
  Sammeln(form.Daten, form.ui(), {Datendateiart::Wagen, Werttyp::Ganzzahl}, GanzeDatei(form), keyword);
}
void SammelWertSchienen(TForm1& form, const TrackSectionZeilen& abschnitte, std::int32_t s, std::string_view keyword) {
  Sammeln(form.Daten, form.ui(), {Datendateiart::Schienen, Werttyp::Ganzzahl}, Abschnitt(form, abschnitte, s), keyword);
}
void SammelWertFlatride(TForm1& form, std::string_view keyword) {
  Sammeln(form.Daten, form.ui(), {Datendateiart::Flatride, Werttyp::Ganzzahl}, GanzeDatei(form), keyword);
}
void SammelDezimalwertBahn(TForm1& form, std::string_view keyword) {
  Sammeln(form.Daten, form.ui(), {Datendateiart::Bahn, Werttyp::Dezimalwert}, GanzeDatei(form), keyword);
}
void SammelDezimalwertWagen(TForm1& form, std::string_view keyword) {
  Sammeln(form.Daten, form.ui(), {Datendateiart::Wagen, Werttyp::Dezimalwert}, GanzeDatei(form), keyword);
}
void SammelDezimalwertSchienen(TForm1& form, const TrackSectionZeilen& abschnitte, std::int32_t s,
                               std::string_view keyword) {
  Sammeln(form.Daten, form.ui(), {Datendateiart::Schienen, Werttyp::Dezimalwert}, Abschnitt(form, abschnitte, s),
          keyword);
}
void SammelDezimalwertFlatride(TForm1& form, std::string_view keyword) {
  Sammeln(form.Daten, form.ui(), {Datendateiart::Flatride, Werttyp::Dezimalwert}, GanzeDatei(form), keyword);
}
void SammelTexte(TForm1& form, std::string_view keyword) {
  Sammeln(form.Daten, form.ui(), {Datendateiart::Bahn, Werttyp::Texte}, GanzeDatei(form), keyword);
}
void SammelTextemitLeerzeichen(TForm1& form, std::string_view keyword) {
  Sammeln(form.Daten, form.ui(), {Datendateiart::Bahn, Werttyp::TexteMitLeerzeichen}, GanzeDatei(form), keyword);
}
void SammelTexteWagen(TForm1& form, std::string_view keyword) {
  Sammeln(form.Daten, form.ui(), {Datendateiart::Wagen, Werttyp::Texte}, GanzeDatei(form), keyword);
}
void SammelTexteWagenmitLeerzeichen(TForm1& form, std::string_view keyword) {
  Sammeln(form.Daten, form.ui(), {Datendateiart::Wagen, Werttyp::TexteMitLeerzeichen}, GanzeDatei(form), keyword);
}
void SammelTexteSchienen(TForm1& form, const TrackSectionZeilen& abschnitte, std::int32_t s, std::string_view keyword) {
  Sammeln(form.Daten, form.ui(), {Datendateiart::Schienen, Werttyp::Texte}, Abschnitt(form, abschnitte, s), keyword);
}
void SammelTexteSchienenmitLeerzeichen(TForm1& form, const TrackSectionZeilen& abschnitte, std::int32_t s,
                                       std::string_view keyword) {
  Sammeln(form.Daten, form.ui(), {Datendateiart::Schienen, Werttyp::TexteMitLeerzeichen},
          Abschnitt(form, abschnitte, s), keyword);
}
void SammelTexteFlatride(TForm1& form, std::string_view keyword) {
  Sammeln(form.Daten, form.ui(), {Datendateiart::Flatride, Werttyp::Texte}, GanzeDatei(form), keyword);
}
void SammelTexteFlatridemitLeerzeichen(TForm1& form, std::string_view keyword) {
  Sammeln(form.Daten, form.ui(), {Datendateiart::Flatride, Werttyp::TexteMitLeerzeichen}, GanzeDatei(form), keyword);
}

Dezimalwert DezimalwertLesen(std::string_view text) {
  const Zeichenzugriff<std::string_view> zeichen(text);
  std::size_t p = 0;
  const bool minus = zeichen(0) == '-' && IstZiffer(zeichen(1));
  if (!minus && !IstZiffer(zeichen(0))) return {};
  if (minus) p = 1;
  const double wert = DezimalAbsolut(zeichen, p);
  return {minus ? -wert : wert, p};
}

}  // namespace shell
