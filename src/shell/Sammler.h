#pragma once
// The value collectors: one scanner, parametrised by the kind of file, the type of value and the lines it
// searches, serves all four readers. A reader asks for one key at a time; the collector finds the lines that
// begin with the key and leaves what follows the key in the result area `SammelErgebnis`.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Dateien.h"

namespace plattform {
class Ui;
}

namespace shell {

class TForm1;
struct Hauptdatensatz;
enum class Datendateiart : std::uint8_t;  // Datendatei.h

inline constexpr std::int32_t SammelWertKapazitaet = 100;
inline constexpr std::int32_t SammelTextKapazitaet = 5000;

// The result area. Each collector resets only the count of its own result kind; entries beyond the count
// keep what an earlier call left and are never to be read.
struct SammelErgebnis {
  double SammelDezimalwertErgebnis = 0.0;
  std::array<std::int32_t, SammelWertKapazitaet + 1> SammelWertListe{};  // 1-based
  std::int32_t SammelWertAnzahl = 0;
  std::int32_t SammelDezimalwertGefunden = 0;
  std::int32_t SammelTextAnzahl = 0;
  // 1-based; holds SammelTextKapazitaet + 1 elements once a text collector has run.
  std::vector<std::string> SammelTextListe;
};

enum class Werttyp : std::uint8_t { Ganzzahl, Dezimalwert, Texte, TexteMitLeerzeichen };

// One collector: the kind's buffer (and its limit messages) and the type of value.
struct Sammlerart {
  Datendateiart Art;
  Werttyp Typ;
};

// Line-table entries Erste .. Letzte are searched; none when Letzte < Erste.
struct Zeilenfenster {
  std::int32_t Erste = 1;
  std::int32_t Letzte = 0;
};

// What the track collectors need of the track reader's section scan.
struct TrackSectionZeilen {
  // Element s (1 .. TrackSectionAnzahl) is the line-table entry at which section s's "TrackSectionName" line
  // starts; element 0 is not used.
  std::span<const std::int32_t> TrackSectionZeile;
  std::int32_t TrackSectionAnzahl = 0;
};

// Entries 1 .. ZeilenAnzahl.
Zeilenfenster GanzeDatei(std::int32_t zeilenAnzahl);
// The nine lines after section s's "TrackSectionName" line that come before the next section's one and before
// the file's last line. Empty for a section number outside 1 .. TrackSectionAnzahl.
Zeilenfenster TrackSectionFenster(std::int32_t s, const TrackSectionZeilen& abschnitte, std::int32_t zeilenAnzahl);

// The scanner. Messages (911, 913, 922..925) go to `ui` in the language of the options.
void Sammeln(Hauptdatensatz& daten, plattform::Ui& ui, Sammlerart sammler, Zeilenfenster zeilen,
             std::string_view keyword);

// Whether the last look-up of that type found anything (count or found flag).
bool Gefunden(const SammelErgebnis& ergebnis, Werttyp typ);

// The readers' rule: the German keyword first, the English keyword(s) in order only while nothing was found.
// Returns whether something was found; the result stays in `SammelErgebnis`.
bool SammelnDeutschDannEnglisch(Hauptdatensatz& daten, plattform::Ui& ui, Sammlerart sammler, Zeilenfenster zeilen,
                                std::string_view deutsch, std::initializer_list<std::string_view> englisch);
bool SammelnDeutschDannEnglisch(TForm1& form, Sammlerart sammler, Zeilenfenster zeilen, std::string_view deutsch,
                                std::initializer_list<std::string_view> englisch);
// Integer look-ups of several keys over one window, one after the other, each as SammelnDeutschDannEnglisch
// with the pair's German key and then its one English key: `werte[i]` is the first integer pair i gave, or
// none. The window is worked out once for all of them; the result area is left as the last look-up leaves it.
struct Schluesselpaar {
  std::string_view Deutsch;
  std::string_view Englisch;
};
void GanzzahlenSammeln(Hauptdatensatz& daten, plattform::Ui& ui, Datendateiart art, Zeilenfenster zeilen,
                       std::span<const Schluesselpaar> schluessel, std::span<std::optional<std::int32_t>> werte);
// The whole file of the line table currently built.
Zeilenfenster GanzeDatei(const TForm1& form);

// The sixteen collectors of the main window, by name. Section number s: 0 = the whole file, s >= 1 = the
// `TrackSectionFenster` of s.
void SammelWertBahn(TForm1& form, std::string_view keyword);
void SammelWerteWagen(TForm1& form, std::string_view keyword);
void SammelWertSchienen(TForm1& form, const TrackSectionZeilen& abschnitte, std::int32_t s, std::string_view keyword);
void SammelWertFlatride(TForm1& form, std::string_view keyword);
void SammelDezimalwertBahn(TForm1& form, std::string_view keyword);
void SammelDezimalwertWagen(TForm1& form, std::string_view keyword);
void SammelDezimalwertSchienen(TForm1& form, const TrackSectionZeilen& abschnitte, std::int32_t s,
                               std::string_view keyword);
void SammelDezimalwertFlatride(TForm1& form, std::string_view keyword);
void SammelTexte(TForm1& form, std::string_view keyword);
void SammelTextemitLeerzeichen(TForm1& form, std::string_view keyword);
void SammelTexteWagen(TForm1& form, std::string_view keyword);
void SammelTexteWagenmitLeerzeichen(TForm1& form, std::string_view keyword);
void SammelTexteSchienen(TForm1& form, const TrackSectionZeilen& abschnitte, std::int32_t s, std::string_view keyword);
void SammelTexteSchienenmitLeerzeichen(TForm1& form, const TrackSectionZeilen& abschnitte, std::int32_t s,
                                       std::string_view keyword);
void SammelTexteFlatride(TForm1& form, std::string_view keyword);
void SammelTexteFlatridemitLeerzeichen(TForm1& form, std::string_view keyword);

// The scanner's steps along a line of a loaded text (anything past its end reads as a line end):
// where the run of separators (blank, tab, comma) from p on ends, and where a text value from p on ends (at a
// CR, an LF, a tab, two slashes, and without `mitLeerzeichen` also at a blank or a comma).
std::size_t TrennerEnde(const plattform::Bytepuffer& text, std::size_t p);
std::size_t TextEnde(const plattform::Bytepuffer& text, std::size_t p, bool mitLeerzeichen);

// The decimal syntax on its own: reads an optional '-' directly followed by digits, digits, and optionally
// '.' with up to three fraction digits from the start of `text`, stepwise in extended precision as the
// collectors do. Gives the value and how many characters were used (0: no decimal starts there).
struct Dezimalwert {
  double Wert = 0.0;
  std::size_t Laenge = 0;
};
Dezimalwert DezimalwertLesen(std::string_view text);

}  // namespace shell
