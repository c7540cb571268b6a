#include "tools/RecoverPaar.h"

#include <array>
#include <cstring>
#include <optional>

#include "ovl/OvlGrenzen.h"
#include "platform/Codec.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"

namespace tools {

namespace {

constexpr std::size_t EndungLaenge = 11;  // ".common.ovl"

// The messages of one file of the pair (common or unique).
struct Dateimeldungen {
  std::string nichtGeoeffnet;
  std::string keineVersion1;
  std::string blockanzahl;
  std::string zuKurz;
  std::string basis;
  bool unique = false;
  std::string Grenze(RecoverGrenze grenze) const { return RecoverGrenzMeldung(basis, unique, grenze); }
};

std::string Dateiname(const std::string& basis, bool unique) {
  return basis + (unique ? ".unique.ovl" : ".common.ovl");
}

Dateimeldungen MeldungenFuer(RecoverWerkzeug werkzeug, const std::string& basis, bool unique) {
  const std::string datei = Dateiname(basis, unique);
  Dateimeldungen m;
  m.nichtGeoeffnet = "Error! " + datei + " cannot be opened.";
  m.keineVersion1 = "Error! " + datei + " is no OVL-Version-1 file.";
  m.blockanzahl = unique && werkzeug == RecoverWerkzeug::Modell
                      ? std::string("Error! A block count in the Unique.ovl is greater than 251.")
                      : "Error! A block count in " + datei + " is greater than 251.";
  m.zuKurz = RecoverBeschaedigtMeldung(basis, unique);
  m.basis = basis;
  m.unique = unique;
  return m;
}

// A byte count as the messages write it: whole mebibytes as such.
std::string Bytezahl(std::uint64_t bytes) {
  constexpr std::uint64_t Mib = std::uint64_t{1} << 20;
  return bytes != 0 && bytes % Mib == 0 ? std::to_string(bytes / Mib) + " MiB" : std::to_string(bytes) + " bytes";
}

std::string HilfsdateiMeldung(const std::string& pfad) {
  return "Error! The help file '" + pfad + "' cannot be written. Stopped.";
}

// One file of the pair, opened and checked, waiting for its copy.
struct GepruefteDatei {
  ovl::OvlLeseDatei datei;
  OvlKopf kopf;
};

// One file of the pair: open, header walk with the recovery checks, and a walk over its blocks' sizes before
// anything is copied: every block must lie inside the file, and the pair's blocks so far (`summe`) within
// the bound of a pair address space. A pair beyond it is refused as a file the tool cannot open, as a file
// beyond the bound of a game file is. The name directories so far, and the unique file's Symbolliste, must not
// claim more entries than a pair holds; with `strukturverzeichnis` (the model recovery, which walks it) neither its
// StructureDirectory more than a file holds structures.
bool DateiPruefen(plattform::Ui& ui, const std::string& pfad, const Dateimeldungen& meldungen, bool unique,
                  bool strukturverzeichnis, GepruefteDatei& d, OvlPaarsumme& summe) {
  if (!SpieldateiOeffnen(d.datei, pfad)) {
    ui.Nachricht(meldungen.nichtGeoeffnet);
    return false;
  }
  OvlPruefungen pruefungen;
  pruefungen.MagieUndHeaderVersion = false;
  pruefungen.Blockanzahl = true;
  pruefungen.NurVersion1 = true;
  pruefungen.KopflisteHoechstens = ovl::SpielKopflisteHoechstens;
  switch (OvlHeaderWalk(d.datei, pruefungen, d.kopf)) {
    case OvlPruefung::Keine:
      break;
    case OvlPruefung::Blockanzahl:
      ui.Nachricht(meldungen.blockanzahl);
      return false;
    case OvlPruefung::Dateiende:
      // A file too short to hold its version word is no version-1 file either.
      ui.Nachricht(d.kopf.HeaderOVLVersion == 1 ? meldungen.zuKurz : meldungen.keineVersion1);
      return false;
    case OvlPruefung::Kopfliste:
      ui.Nachricht(meldungen.Grenze(RecoverGrenze::Kopfliste));
      return false;
    default:
      ui.Nachricht(meldungen.keineVersion1);
      return false;
  }
  // A string table stands in the first block of file type 0 (the common file's, or the unique file's when the
  // common one is empty): one larger than any pair the builders or "Importer" write is refused, as are lists that
  // claim more entries than they write, each in words of its own; a file whose blocks pass its end ends too early.
  switch (OvlBloeckePruefen(d.datei, d.kopf, /*stringtabelle=*/true, /*symbolliste=*/unique, strukturverzeichnis,
                            summe)) {
    case OvlBlockPruefung::Passend:
      return true;
    case OvlBlockPruefung::Dateiende:
      ui.Nachricht(meldungen.zuKurz);
      return false;
    case OvlBlockPruefung::AdressraumZuGross:
      ui.Nachricht(meldungen.nichtGeoeffnet);
      return false;
    case OvlBlockPruefung::StringtabelleZuGross:
      ui.Nachricht(meldungen.Grenze(RecoverGrenze::Stringtabelle));
      return false;
    case OvlBlockPruefung::NamenZuViele:
      ui.Nachricht(meldungen.Grenze(RecoverGrenze::Namen));
      return false;
    case OvlBlockPruefung::SymboleZuViele:
      ui.Nachricht(meldungen.Grenze(RecoverGrenze::Symbole));
      return false;
    case OvlBlockPruefung::VerzeichnisZuGross:
      ui.Nachricht(meldungen.Grenze(RecoverGrenze::Strukturverzeichnis));
      return false;
  }
  return false;
}

}  // namespace

RecoverNamen RecoverNamenAus(const std::string& gewaehlt) {
  RecoverNamen namen;
  namen.Ordner = plattform::OrdnerMitTrenner(gewaehlt);
  const std::string datei = plattform::DateinameVon(gewaehlt);
  namen.Basis = datei.size() > EndungLaenge ? datei.substr(0, datei.size() - EndungLaenge) : std::string();
  return namen;
}

bool RecoverPaarLesen(plattform::Ui& ui, RecoverWerkzeug werkzeug, const RecoverNamen& namen,
                      const std::string& hilfsdateiPfad, OvlBlockMap& map) {
  map = OvlBlockMap{};
  const std::array<Dateimeldungen, 2> meldungen = {MeldungenFuer(werkzeug, namen.Basis, false),
                                                   MeldungenFuer(werkzeug, namen.Basis, true)};
  std::array<GepruefteDatei, 2> dateien;
  OvlPaarsumme summe;
  const bool verzeichnis = werkzeug == RecoverWerkzeug::Modell;
  if (!DateiPruefen(ui, namen.CommonPfad(), meldungen[0], false, verzeichnis, dateien[0], summe) ||
      !DateiPruefen(ui, namen.UniquePfad(), meldungen[1], true, verzeichnis, dateien[1], summe))
    return false;
  // Only a pair that passed every check gets a help file.
  plattform::BinaerDatei hilfsdatei;
  if (!hilfsdatei.Oeffnen(hilfsdateiPfad, plattform::BinaerDatei::Modus::Schreiben)) {
    ui.Nachricht(HilfsdateiMeldung(hilfsdateiPfad));
    return false;
  }
  for (std::size_t t = 0; t < dateien.size(); ++t) {
    switch (OvlBloeckeKopieren(dateien[t].datei, dateien[t].kopf, static_cast<OvlDateiTeil>(t), hilfsdatei, map)) {
      case OvlKopieErgebnis::Erfolg:
        break;
      case OvlKopieErgebnis::Dateiende:
        ui.Nachricht(meldungen[t].zuKurz);
        return false;
      default:
        ui.Nachricht(HilfsdateiMeldung(hilfsdateiPfad));
        return false;
    }
    dateien[t].datei.Schliessen();
  }
  if (!hilfsdatei.Schliessen()) {
    ui.Nachricht(HilfsdateiMeldung(hilfsdateiPfad));
    return false;
  }
  return true;
}

std::string RecoverBeschaedigtMeldung(const std::string& basis, bool unique) {
  return "Error! " + Dateiname(basis, unique) + " ends too early. Probably a damaged file? Stopped.";
}

std::string RecoverGrenzMeldung(const std::string& basis, bool unique, RecoverGrenze grenze) {
  std::string was;
  switch (grenze) {
    case RecoverGrenze::Kopfliste:
      was = "a reference list or loader table longer than the game's tools write (at most " +
            std::to_string(ovl::SpielKopflisteHoechstens) + " entries)";
      break;
    case RecoverGrenze::Stringtabelle:
      was = "a string table larger than the game's tools write (at most " +
            std::to_string(ovl::OvlStringtabelleHoechstgroesse) + " bytes)";
      break;
    case RecoverGrenze::Namen:
      was = "more structure names than the game's tools write into a pair (at most " +
            std::to_string(ovl::OvlNamenHoechstens) + ")";
      break;
    case RecoverGrenze::Symbole:
      was = "more Symbols than the game's tools write (at most " + std::to_string(ovl::OvlNamenHoechstens) + ")";
      break;
    case RecoverGrenze::Strukturverzeichnis:
      was = "more structures than the game's tools write (at most " +
            std::to_string(ovl::OvlStrukturverzeichnisHoechstens) + ")";
      break;
    case RecoverGrenze::Name:
      was = "a name longer than the game's tools write (at most " +
            std::to_string(ovl::OvlStrukturnameHoechstlaenge) + " characters)";
      break;
  }
  return "Error! " + Dateiname(basis, unique) + " claims " + was + ". Stopped.";
}

std::string RecoverZweimalMeldung(const std::string& basis, bool unique) {
  return "Error! " + Dateiname(basis, unique) + " names some data twice. Probably a damaged file? Stopped.";
}

std::string RecoverBudgetMeldung(const std::string& basis) {
  return "Error! The files recovered from " + Dateiname(basis, false) +
         " would pass what the recovery may write for this pair (" + std::to_string(ovl::RecoverAusgabeBudget.JeByte) +
         " times the pair's bytes and " + Bytezahl(ovl::RecoverAusgabeBudget.Sockel) + "). Stopped.";
}

std::string RecoverLesefehler(const std::string& hilfsdateiPfad) {
  return "Error! The help file '" + hilfsdateiPfad + "' cannot be read. Stopped.";
}

bool RecoverListeGelesen(plattform::Ui& ui, const RecoverNamen& namen, const OvlBlockMap& map,
                         const std::string& hilfsdateiPfad, const OvlListenStatus& status) {
  switch (status.Ergebnis) {
    case OvlListenErgebnis::Gelesen:
      return true;
    case OvlListenErgebnis::HilfsdateiFehler:
      ui.Nachricht(RecoverLesefehler(hilfsdateiPfad));
      return false;
    case OvlListenErgebnis::Ausgabebudget:
      ui.Nachricht(RecoverBudgetMeldung(namen.Basis));
      return false;
    case OvlListenErgebnis::NameZuLang:
    case OvlListenErgebnis::ZweimalBenannt:
    case OvlListenErgebnis::Dateiende:
      break;
  }
  const std::optional<OvlOrt> ort = OvlAdresseAbbilden(map, status.Eintrag);
  const bool unique = ort && ort->Teil == OvlDateiTeil::Unique;
  switch (status.Ergebnis) {
    case OvlListenErgebnis::ZweimalBenannt:
      ui.Nachricht(RecoverZweimalMeldung(namen.Basis, unique));
      break;
    case OvlListenErgebnis::Dateiende:
      ui.Nachricht(RecoverBeschaedigtMeldung(namen.Basis, unique));
      break;
    default:
      ui.Nachricht(RecoverGrenzMeldung(namen.Basis, unique, RecoverGrenze::Name));
      break;
  }
  return false;
}

std::uint32_t Adressraum::U32(std::uint64_t adresse) const {
  const std::string_view b = Bytes(adresse, 4);
  if (b.empty()) return 0;
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[0])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[3])) << 24;
}

std::uint16_t Adressraum::U16(std::uint64_t adresse) const {
  const std::string_view b = Bytes(adresse, 2);
  if (b.empty()) return 0;
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[0]) | static_cast<unsigned char>(b[1]) << 8);
}

float Adressraum::F32(std::uint64_t adresse) const {
  const std::uint32_t wort = U32(adresse);
  float wert = 0.0f;
  std::memcpy(&wert, &wort, sizeof wert);
  return wert;
}

std::string_view Adressraum::Bytes(std::uint64_t adresse, std::uint64_t anzahl) const {
  if (anzahl > bytes_.size() || adresse > bytes_.size() - anzahl) return {};
  return std::string_view(bytes_).substr(static_cast<std::size_t>(adresse), static_cast<std::size_t>(anzahl));
}

std::optional<std::string_view> Adressraum::Name(std::uint64_t adresse) const {
  if (adresse >= bytes_.size()) return std::string_view();
  // One byte more than a name may hold tells a name at the bound from a longer text.
  const std::string_view rest =
      std::string_view(bytes_).substr(static_cast<std::size_t>(adresse), ovl::OvlStrukturnameHoechstlaenge + 1);
  const std::string_view name = rest.substr(0, rest.find('\0'));
  if (!ovl::OvlStrukturnameHoechstlaenge.Haelt(name.size())) return std::nullopt;
  return name;
}

std::uint64_t Adressraum::Passend(std::uint64_t adresse, std::uint64_t anzahl, std::uint64_t groesse) const {
  if (adresse > bytes_.size()) return 0;
  if (groesse == 0) return anzahl;
  const std::uint64_t platz = (bytes_.size() - adresse) / groesse;
  return anzahl < platz ? anzahl : platz;
}

SymbolFelder SymbolFelderAus(const OvlSymboltabelle& tabelle) {
  SymbolFelder felder;
  for (const OvlSymbol& symbol : tabelle) felder[symbol.Feldadresse] = symbol.Name;  // the last one wins
  return felder;
}

std::string OhneTag(std::string_view name) {
  return name.size() >= 4 ? std::string(name.substr(0, name.size() - 4)) : std::string();
}

bool DateinameNichtZuLang(const std::string& dateiname) {
  constexpr std::size_t NameMax = 255;
  return plattform::Cp1252ZuUtf8(dateiname).size() <= NameMax;
}

std::string XmlText(std::string_view cp1252) {
  std::string text;
  for (const char c : plattform::Cp1252ZuUtf8(cp1252)) {
    switch (c) {
      case '&': text += "&amp;"; break;
      case '<': text += "&lt;"; break;
      case '>': text += "&gt;"; break;
      case '"': text += "&quot;"; break;
      case '\'': text += "&apos;"; break;
      case '\t': text += "&#9;"; break;
      case '\n': text += "&#10;"; break;
      case '\r': text += "&#13;"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20)
          text += "\xEF\xBF\xBD";  // U+FFFD
        else
          text.push_back(c);
    }
  }
  return text;
}

bool SichererDateiname(const std::string& name) {
  if (name == "." || name == "..") return false;
  return name.find_first_of("\\/:") == std::string::npos;
}

}  // namespace tools
