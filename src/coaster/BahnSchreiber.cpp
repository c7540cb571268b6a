// The coaster writer: the record as a tidied data file, the header first, then every key a user can set in one
// fixed order and grouping, each key padded to the key column and followed by its value.
#include <cmath>
#include <cstdint>
#include <string>

#include "coaster/BahnDatei.h"
#include "coaster/BahnMeldungen.h"
#include "coaster/BahnSchluessel.h"
#include "shell/Datendatei.h"
#include "shell/DatendateiSchreiben.h"
#include "shell/Main.h"
#include "shell/Zahlenformat.h"

namespace coaster {

namespace {

// Builds the text of a coaster data file and passes it to the shared data-file writer.
// BahnDatenText appends the header bytes unchanged, then walks Schreibfolge in order. Each row is
// a key from BahnSchluesselTabelle, the block of rating lines, the optional unit line or the
// add-on header. When the add-on option is not 1, the text ends at the add-on header row, so every
// row after it is written only with add-ons. Textaufbau collects all lines in one string with CRLF
// ends, padding each key to the key column of the coaster data-file type.
enum class Zeilenart : std::uint8_t {
  Schluessel,   // the key line of a row of the key table
  Bewertungen,  // the 33 rating key lines
  Einheit,      // the unit line, when the factor is one of the three units
  AddOnKopf,    // from here on only with the option AddOns: the comment lines that open the add-on block
};

// One row of the write order; schluessel is read only for the Schluessel kind, and leerzeileDanach
// adds an empty line after whatever the row wrote.
struct Schreibzeile {
  Zeilenart art;
  std::size_t schluessel = 0;  // row of BahnSchluesselTabelle
  bool leerzeileDanach = false;
};

// Being consteval, the German name is resolved to its table row during compilation, so the write
// order holds plain indices at run time.
consteval Schreibzeile Zeile(std::string_view deutsch, bool leerzeileDanach = false) {
  return {Zeilenart::Schluessel, SchluesselIndex(deutsch), leerzeileDanach};
}

// The order and grouping of the written file. A key appears here by its German name and is spelt only in the
// key table.
constexpr Schreibzeile Schreibfolge[] = {
    Zeile("BahnName"),
    Zeile("BahnDescription"),
    Zeile("BahnIcon", true),
    Zeile("BahnKategorie", true),
    Zeile("WagentypName", true),
    Zeile("TrackTyp"),
    Zeile("TrackSectionName"),
    Zeile("BaukostenHoehe4H", true),
    Zeile("Stationstyp"),
    Zeile("StationshoeheueberGleis"),
    Zeile("LichtraumprofilHoehe"),
    Zeile("BauhoeheMax", true),
    Zeile("BahnstartPreset"),
    Zeile("BahnstartMoeglichkeiten"),
    Zeile("KeineKinderFlag"),
    Zeile("KeineFliessendWassertexturFlag"),
    Zeile("AmpelRotGruenFlag"),
    Zeile("VolllastFlag"),
    Zeile("BlockaufteilungsFlag"),
    Zeile("RundenanzahlMin"),
    Zeile("RundenanzahlMax"),
    Zeile("AutoFertigstellungFlag"),
    Zeile("WagenRotationswinkelFlag"),
    Zeile("SchleifenUnzulaessigFlag"),
    Zeile("AnjederStelleabbaubarFlag", true),
    Zeile("InAusStationRollgeschw"),
    Zeile("LiftkettengeschwMin"),
    Zeile("LiftkettengeschwMax"),
    Zeile("LiftkettengeschwPreset"),
    Zeile("StartgeschwMin"),
    Zeile("StartgeschwMax"),
    Zeile("StartgeschwPreset"),
    Zeile("KonstantgeschwFlag"),
    Zeile("KonstantgeschwMin"),
    Zeile("KonstantgeschwMax"),
    Zeile("KonstantgeschwPreset"),
    Zeile("BergaufabAbweichung", true),
    Zeile("BahnkostenVorschau"),
    Zeile("BetriebskostenBasis"),
    Zeile("BetriebskostenproZug"),
    Zeile("BetriebskostenproWagen"),
    Zeile("BetriebskostenproStation", true),
    {Zeilenart::Bewertungen, 0, true},
    Zeile("Zuverlaessigkeitsabnahme"),
    Zeile("PeepAttraktivitaet", true),
    Zeile("SpezialTrackSectionNameAMitte"),
    Zeile("SpezialTrackSectionNameAEnde"),
    Zeile("SpezialTrackSectionNameBMitte"),
    Zeile("SpezialTrackSectionNameBEnde", true),
    Zeile("TowerRideSpitzenDauer"),
    Zeile("TowerRideSpitzenAbstand"),
    Zeile("PeepLoopSplineName"),
    Zeile("PeepPathSplineName", true),
    Zeile("SpezialWagentypAName"),
    Zeile("SpezialWagentypAVersatzWarten"),
    Zeile("SpezialWagentypAVersatzEinhaken"),
    Zeile("SpezialWagentypABergaufGeschw"),
    Zeile("SpezialWagentypABergabGeschw"),
    Zeile("SpezialWagentypBName", true),
    {Zeilenart::Einheit},
    {Zeilenart::AddOnKopf},
    Zeile("ZusatzTrackTyp", true),
    Zeile("VorRueckFreiRotationFlag"),
    Zeile("VierAchsenRotationswinkelFlag"),
    Zeile("ImZugBleibenFlag"),
    Zeile("FahrtzwischenTrackSplinesFlag"),
    Zeile("VertikalInversionswechselFlag"),
    Zeile("ZuganzahlPreset"),
    Zeile("StationenSyncFlag", true),
    Zeile("WaterAndHoldSectionFlag"),
    Zeile("WaterSectionKonstantgeschw"),
    Zeile("WaterSectionBeschleunigung"),
    Zeile("WaterSectionAbbremsung", true),
    Zeile("ElevatorWagenPlatzierung"),
};

// Every line the writer produces ends with CRLF; Strichzeile searches the header for the same
// pair.
constexpr const char* ZeilenEnde = "\r\n";
// The file name is this prefix, then the internal name from its fifth character on, then ".txt".
constexpr const char* Dateipraefix = "QBV_BahnDaten_";

// The unit line's word by the factor times 100, truncated toward zero; nullptr: no unit line.
const char* Einheitentext(double faktor, bool englisch) {
  // The product in extended precision, as the program always computed it.
  const long double hundert = static_cast<long double>(faktor) * 100.0L;
  // Outside this range the truncated value is no unit either (a negative one counts as a large unsigned value).
  if (!(hundert > -1.0L && hundert < 2147483648.0L)) return nullptr;
  // Truncation toward zero picks the unit: factor 1.0 gives 100 (SI), 0.278 gives 27.8, so 27
  // (km/h), 0.447 gives 44 (mph), 0.999 gives 99 (SI). A factor between -0.01 and 0 truncates to 0
  // and gets no unit line.
  const auto t = static_cast<std::int64_t>(hundert);
  if (t >= 96 && t <= 104) return "SI [m/s]";
  if (t >= 21 && t <= 29) return englisch ? "Metric [km/h]" : "Metrisch [km/h]";
  if (t >= 41 && t <= 49) return englisch ? "Imperial [mph]" : "Englisch [mph]";
  return nullptr;
}

// Collects the file text line by line; it keeps a reference to the coaster record, so it must not
// outlive it.
class Textaufbau {
 public:
  Textaufbau(const BahnDaten& bahn, bool englisch)
      : bahn_(bahn), englisch_(englisch), spalte_(shell::DatendateiVon(shell::Datendateiart::Bahn).Schluesselspalte) {}

  // The value starts at column spalte_: with column 40, an 8-character key gets 32 spaces. A key
  // as long as the column or longer gets its value appended with no separator.
  void Schluesselzeile(std::string_view schluessel, std::string_view wert) {
    text_ += schluessel;
    if (schluessel.size() < static_cast<std::size_t>(spalte_)) text_.append(spalte_ - schluessel.size(), ' ');
    text_ += wert;
    text_ += ZeilenEnde;
  }
  void Leerzeile() { text_ += ZeilenEnde; }
  void Kommentar(std::string_view zeile) {
    text_ += zeile;
    text_ += ZeilenEnde;
  }
  // Appends bytes without a line end; the header already carries its own line breaks.
  void Roh(std::string_view bytes) { text_ += bytes; }

  // English mode writes the first of the key's English spellings.
  void Zeile(const Schluessel& s) {
    const char* schluessel = englisch_ ? s.englisch[0] : s.deutsch;
    Schluesselzeile(schluessel, Wert(s));
  }

  // For each rating stem, writes three lines, one per column. The key is the column's prefix
  // followed by the stem, and the value is that column's member of the stem's row, read through
  // BewertungSpalten.
  void Bewertungen() {
    for (const Bewertungsstamm& stamm : BewertungsStaemme) {
      for (int spalte = 0; spalte < 3; ++spalte) {
        const std::string schluessel =
            std::string(englisch_ ? BewertungPraefixEnglisch[spalte] : BewertungPraefixDeutsch[spalte]) +
            (englisch_ ? stamm.englisch : stamm.deutsch);
        Schluesselzeile(schluessel, shell::FloatToString(bahn_.Bewertung[stamm.zeile].*BewertungSpalten[spalte]));
      }
    }
  }

  // Writes the DistanzGeschwEinheit line only when the factor maps to a unit word; otherwise it
  // writes nothing.
  void Einheit() {
    const char* wort = Einheitentext(bahn_.Einheitenfaktor, englisch_);
    if (wort == nullptr) return;
    const Schluessel& s = BahnSchluesselTabelle[SchluesselIndex("DistanzGeschwEinheit")];
    Schluesselzeile(englisch_ ? s.englisch[0] : s.deutsch, wort);
  }

  std::string& text() { return text_; }

 private:
  // Formats one key's value from the member its table row points to. A Bit rule tests the mask and
  // gives "1" or "0". A Kosten rule reads the integer member even for a decimal key. Rating and
  // fixed keys give an empty value.
  std::string Wert(const Schluessel& s) const {
    switch (s.art) {
      case Wertart::Ganzzahl:
        if (s.regel == Regel::Bit) return (bahn_.*(s.feld.ganz) & s.bit) != 0 ? "1" : "0";
        return std::to_string(bahn_.*(s.feld.ganz));
      case Wertart::Dezimal:
        if (s.regel == Regel::Kosten) return shell::KostenToString(bahn_.*(s.feld.ganz));
        return shell::FloatToString(bahn_.*(s.feld.dezimal));
      case Wertart::Text:
      case Wertart::TextMitLeerzeichen:
        return bahn_.*(s.feld.text);
      case Wertart::Liste: {
        const std::vector<std::string>& liste = bahn_.*(s.feld.liste);
        const std::int32_t anzahl = bahn_.*(s.feld.anzahl);
        // Index 0 of the list is unused. The written items are 1..n, with n the stored count
        // clamped to 0..size-1. For example, size 5 with count 7 gives items 1 to 4 joined by ",
        // ". An empty list gives n = -1 and an empty value.
        const auto platz = static_cast<std::int32_t>(liste.size()) - 1;
        const std::int32_t n = anzahl < 0 ? 0 : (anzahl > platz ? platz : anzahl);
        std::string wert;
        for (std::int32_t i = 1; i <= n; ++i) {
          if (i > 1) wert += ", ";
          wert += liste[i];
        }
        return wert;
      }
      case Wertart::Bewertungen:
      case Wertart::Fest:
        break;
    }
    return {};
  }

  const BahnDaten& bahn_;
  bool englisch_;
  // Key column of the coaster data-file type, read once at construction.
  std::int32_t spalte_;
  std::string text_;
};

// The first line of the header: the dash line that also frames the add-on block's comment.
std::string_view Strichzeile(std::string_view kopf) { return kopf.substr(0, kopf.find("\r\n")); }

}  // namespace

// Drops the first four characters; a name of four characters or fewer gives "QBV_BahnDaten_.txt".
std::string BahnDatenDateiname(std::string_view bahnInternName) {
  const std::string_view teil = bahnInternName.size() > 4 ? bahnInternName.substr(4) : std::string_view{};
  return std::string(Dateipraefix) + std::string(teil) + ".txt";
}

// Any nonzero spracheEnglisch selects English keys; only addOns equal to 1 adds the add-on block.
std::string BahnDatenText(const BahnDaten& bahn, std::int32_t spracheEnglisch, std::int32_t addOns) {
  const std::string_view kopf = shell::DatendateiVon(shell::Datendateiart::Bahn).Dateikopf;
  Textaufbau aufbau(bahn, spracheEnglisch != 0);
  aufbau.Roh(kopf);
  for (const Schreibzeile& zeile : Schreibfolge) {
    switch (zeile.art) {
      case Zeilenart::Schluessel: aufbau.Zeile(BahnSchluesselTabelle[zeile.schluessel]); break;
      case Zeilenart::Bewertungen: aufbau.Bewertungen(); break;
      case Zeilenart::Einheit: aufbau.Einheit(); break;
      case Zeilenart::AddOnKopf:
        // Without add-ons, the text ends here: everything up to and including the unit line is
        // kept, and the add-on header and the rows after it are left out.
        if (addOns != 1) return std::move(aufbau.text());
        aufbau.Leerzeile();
        // The header's first line, up to its first CRLF, frames the add-on comment above and
        // below; a header without CRLF is used whole.
        aufbau.Kommentar(Strichzeile(kopf));
        aufbau.Kommentar("// BahnDaten mit AddOns");
        aufbau.Kommentar(Strichzeile(kopf));
        aufbau.Leerzeile();
        break;
    }
    // Only the rows marked in Schreibfolge get a blank line; the unit and add-on header rows are
    // never marked.
    if (zeile.leerzeileDanach) aufbau.Leerzeile();
  }
  return std::move(aufbau.text());
}

// Returns whatever DatendateiSchreiben returns. The name part is the same fifth-character-on slice
// the file name uses. The lambda captures the record and options by reference, so it builds from
// their state at the moment the writer calls it.
std::int32_t QBVBahnDatenSchreibenAuslagerung(shell::TForm1& form, const BahnDaten& bahn) {
  const shell::Programmoptionen& optionen = form.Daten.Optionen;
  const std::string_view intern = bahn.BahnInternName;
  const std::string dateiname = BahnDatenDateiname(intern);
  return shell::DatendateiSchreiben(
      form, {.Ordner = optionen.BahnDatenOrdner,
             .Dateiname = dateiname,
             .Namensteil = intern.size() > 4 ? intern.substr(4) : std::string_view{},
             .FrageDeutsch = "Beim Überschreiben der BahnDaten.txt-Datei werden fehlerhafte "
                             "Schlüsselwörter und falsche Angaben entfernt. Fortsetzen?",
             .FrageEnglisch = "Wrong keywords and values will be removed when overwriting the file. Continue?",
             .TextBauen = [&] { return BahnDatenText(bahn, optionen.SpracheEnglisch, optionen.AddOns); },
             .Meldungen = BahnMeldungen(),
             .MeldungNichtSchreibbar = 102});
}

}  // namespace coaster
