#include "tools/RecoverBahnDaten.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "coaster/BahnDatei.h"
#include "ovl/Bewertungsdatensatz.h"
#include "platform/Dateien.h"
#include "shell/Sammler.h"
#include "tools/Tools.h"
#include "tools/ToolsOvl.h"

namespace tools {

namespace {

using coaster::BahnDaten;

constexpr std::uint32_t AddOnMarke = 0xFFFFFFFFu;
constexpr std::int32_t KeineKategorie = 999;

// The fields that are read the same way wherever they stand.
struct Ganzzahlfeld {
  std::uint32_t offset;
  std::int32_t BahnDaten::*feld;
};
struct Dezimalfeld {
  std::uint32_t offset;
  double BahnDaten::*feld;
};
struct Symbolfeld {
  std::uint32_t offset;
  std::string BahnDaten::*feld;
};

// Reads the fields of one structure at `basis`; notes for the user are collected in `hinweise`.
class Leser {
 public:
  Leser(const Adressraum& raum, const OvlStringtexte& texte, const SymbolFelder& symbole, BahnDaten& bahn,
        std::vector<std::string>& hinweise)
      : raum_(raum), texte_(texte), symbole_(symbole), bahn_(bahn), hinweise_(hinweise) {}

  std::uint32_t Wort(std::uint64_t adresse) const { return raum_.U32(adresse); }
  double Dezimal(std::uint64_t adresse) const { return Dateiwert(raum_.F32(adresse)); }

  // A count as the record's list can hold it (0 to `max`); a count outside is cut, with a note.
  std::int32_t Listenanzahl(std::int32_t anzahl, std::int32_t max, const char* was) const {
    const std::int32_t gekuerzt = std::clamp(anzahl, 0, max);
    if (gekuerzt != anzahl)
      hinweise_.push_back(std::string("Info: The ride's count of ") + was + " (" + std::to_string(anzahl) +
                          ") lies outside 0 to " + std::to_string(max) + ". It is cut to " +
                          std::to_string(gekuerzt) + ".");
    return gekuerzt;
  }

  // The string text at the pointer in the field.
  std::string Text(std::uint64_t feld) const { return std::string(texte_.Text(Wort(feld))); }
  // The same text as a name: nullopt, with NameZuLang in `status`, for one too long to be a name.
  std::optional<std::string_view> Name(std::uint64_t feld, OvlListenStatus& status) const {
    return OvlEintragsname(texte_, Wort(feld), static_cast<std::uint32_t>(feld), status);
  }
  // A text field whose null pointer means `leer`.
  std::string TextOder(std::uint64_t feld, const char* leer) const {
    const std::uint32_t zeiger = Wort(feld);
    return std::string(zeiger == 0 ? std::string_view(leer) : texte_.Text(zeiger));
  }
  // The name of the structure the game puts into the field, without its tag.
  std::string Symbolname(std::uint64_t feld) const {
    if (feld > 0xFFFFFFFFu) return {};
    const auto gefunden = symbole_.find(static_cast<std::uint32_t>(feld));
    return gefunden == symbole_.end() ? std::string() : OhneTag(gefunden->second);
  }
  // A 16-bit text: the string texts at the pointer, + 2, + 4, ... up to the first empty one (each character of
  // the builder's texts is followed by a zero byte). A null pointer takes the field's symbol name.
  std::string GuiText(std::uint64_t feld) const {
    const std::uint32_t zeiger = Wort(feld);
    if (zeiger == 0) return Symbolname(feld);
    std::string text;
    for (std::uint64_t a = zeiger; a <= 0xFFFFFFFFu; a += 2) {
      const std::string_view teil = texte_.Text(static_cast<std::uint32_t>(a));
      if (teil.empty()) break;
      text += teil;
    }
    return text;
  }

  void Ganzzahlen(std::uint64_t basis, std::initializer_list<Ganzzahlfeld> felder) const {
    for (const Ganzzahlfeld& f : felder) bahn_.*f.feld = static_cast<std::int32_t>(Wort(basis + f.offset));
  }
  void Dezimalen(std::uint64_t basis, std::initializer_list<Dezimalfeld> felder) const {
    for (const Dezimalfeld& f : felder) bahn_.*f.feld = Dezimal(basis + f.offset);
  }
  void Symbole(std::uint64_t basis, std::initializer_list<Symbolfeld> felder) const {
    for (const Symbolfeld& f : felder) bahn_.*f.feld = Symbolname(basis + f.offset);
  }

  BahnDaten& bahn() const { return bahn_; }

 private:
  const Adressraum& raum_;
  const OvlStringtexte& texte_;
  const SymbolFelder& symbole_;
  BahnDaten& bahn_;
  std::vector<std::string>& hinweise_;
};

// The ride's rating record at `satz`: its list of sub-record pointers (ended by 0) leads to one sub-record per
// rating row (kind 8: Err, Int, Ueb, the game's criterion number, Faktor) and to the reliability decrease (kind
// 10). A row whose criterion the record does not hold keeps its value.
void Bewertungen(const Leser& l, std::uint32_t satz) {
  if (satz == 0) return;
  constexpr std::uint32_t ZeigerMax = 30;
  BahnDaten& b = l.bahn();
  for (std::uint32_t i = 0; i < ZeigerMax; ++i) {
    const std::uint32_t teil = l.Wort(std::uint64_t{satz} + 4u * i);
    if (teil == 0) break;
    const std::uint32_t art = l.Wort(teil);
    if (art == 10) {
      b.Zuverlaessigkeitsabnahme = l.Dezimal(std::uint64_t{teil} + 4);
      continue;
    }
    if (art != 8) continue;
    const std::uint32_t kriterium = l.Wort(std::uint64_t{teil} + 16);
    const auto* zeile = std::find(ovl::Bewertungskriterium.begin(), ovl::Bewertungskriterium.end(), kriterium);
    if (zeile == ovl::Bewertungskriterium.end()) continue;
    coaster::Bewertungszeile& z = b.Bewertung[static_cast<std::size_t>(zeile - ovl::Bewertungskriterium.begin())];
    z.Err = l.Dezimal(std::uint64_t{teil} + 4);
    z.Int = l.Dezimal(std::uint64_t{teil} + 8);
    z.Ueb = l.Dezimal(std::uint64_t{teil} + 12);
    z.Faktor = l.Dezimal(std::uint64_t{teil} + 20);
  }
}

// From the category to the build height: offsets 0 to 52 of the base layout and of the second add-on record.
// The category is left to the caller.
void Kopfteil(const Leser& l, std::uint64_t k) {
  BahnDaten& b = l.bahn();
  b.BahnName = l.GuiText(k + 4);
  b.BahnDescription = l.GuiText(k + 8);
  b.BahnIcon = l.Symbolname(k + 12);
  if (b.BahnIcon == "StyleIcon") b.BahnIcon = "QBV";
  l.Ganzzahlen(k, {{16, &BahnDaten::TowerRideUnknown1},
                   {20, &BahnDaten::TowerRideUnknown2},
                   {32, &BahnDaten::BetriebskostenBasis},
                   {40, &BahnDaten::PeepPathSplineAnzahl},
                   {48, &BahnDaten::BahnFlags},
                   {52, &BahnDaten::BauhoeheMax}});
  b.PeepLoopSplineName = l.Symbolname(k + 36);
  b.PeepPathSplineAnzahl = l.Listenanzahl(b.PeepPathSplineAnzahl, coaster::NamenslisteMax, "peep-path splines");
}

// The run from the special car type A to the clearance height, at `m` (offset 96 of the base layout, 16 of the
// add-on layout). Only the block flag differs (the add-on layout stores it plus 256); the track type field
// (m + 192) and the section count are left to the caller.
void Mittelteil(const Leser& l, std::uint64_t m, std::uint32_t blockZusatz) {
  BahnDaten& b = l.bahn();
  b.SpezialWagentypAName = l.TextOder(m + 0, "");
  b.SpezialWagentypBName = l.TextOder(m + 20, "");
  b.Stationstyp = l.TextOder(m + 40, "none");
  l.Dezimalen(m, {{4, &BahnDaten::SpezialWagentypAVersatzWarten},
                  {8, &BahnDaten::SpezialWagentypAVersatzEinhaken},
                  {12, &BahnDaten::SpezialWagentypABergaufGeschw},
                  {16, &BahnDaten::SpezialWagentypABergabGeschw},
                  {68, &BahnDaten::InAusStationRollgeschw},
                  {76, &BahnDaten::StartgeschwPreset},
                  {84, &BahnDaten::LiftkettengeschwPreset},
                  {88, &BahnDaten::LiftkettenEinrastung},
                  {112, &BahnDaten::KonstantgeschwMin},
                  {116, &BahnDaten::KonstantgeschwMax},
                  {120, &BahnDaten::KonstantgeschwStep},
                  {124, &BahnDaten::BergaufabAbweichung},
                  {164, &BahnDaten::TowerRideSpitzenDauer},
                  {168, &BahnDaten::TowerRideSpitzenAbstand},
                  {224, &BahnDaten::LiftkettengeschwMin},
                  {228, &BahnDaten::LiftkettengeschwMax},
                  {232, &BahnDaten::LiftkettengeschwStep},
                  {248, &BahnDaten::StartgeschwMin},
                  {252, &BahnDaten::StartgeschwMax},
                  {256, &BahnDaten::StartgeschwStep},
                  {276, &BahnDaten::LichtraumprofilHoehe}});
  l.Ganzzahlen(m, {{44, &BahnDaten::StationshoeheueberGleis},
                   {48, &BahnDaten::BaunuraufWasserFlag},
                   {56, &BahnDaten::BahnstartPreset},
                   {60, &BahnDaten::BahnstartMoeglichkeiten},
                   {148, &BahnDaten::BetriebskostenproZug},
                   {152, &BahnDaten::BetriebskostenproWagen},
                   {156, &BahnDaten::BetriebskostenproStation},
                   {172, &BahnDaten::SchleifenUnzulaessigFlag},
                   {188, &BahnDaten::BaukostenHoehe4H},
                   {212, &BahnDaten::AutoFertigstellungFlag},
                   {216, &BahnDaten::AnjederStelleabbaubarFlag},
                   {220, &BahnDaten::BetriebsmodusanzeigenFlag}});
  b.BlockaufteilungsFlag = static_cast<std::int32_t>(l.Wort(m + 64) - blockZusatz);
  // The builder stores the constant-speed preset negated when the flag is off; 0.0 and -0.0 count as on.
  const double konstant = l.Dezimal(m + 108);
  b.KonstantgeschwFlag = konstant < 0.0 ? 0 : 1;
  b.KonstantgeschwPreset = b.KonstantgeschwFlag == 1 ? konstant : -konstant;
  b.WagenRotationswinkelFlag = l.Wort(m + 160) != 0 ? 1 : 0;
  b.BahnkostenVorschau = KostenvorschauAus(l.Wort(m + 180), l.Wort(m + 184), l.Wort(m + 236));
  l.Symbole(m, {{196, &BahnDaten::SpezialTrackSectionNameBEnde},
                {200, &BahnDaten::SpezialTrackSectionNameBMitte},
                {204, &BahnDaten::SpezialTrackSectionNameAEnde},
                {208, &BahnDaten::SpezialTrackSectionNameAMitte}});
}

// The car-type, peep-path spline and track-section lists at their pointers, each only when its count is not 0.
// A car type is named by a text, the name of its structure: one too long for a name is refused (the lists of symbol
// names were read with that bound), and the caller drops the record.
OvlListenStatus Listen(const Leser& l, std::uint64_t wagenListe, std::uint64_t peepListe, std::uint64_t sektionsListe) {
  BahnDaten& b = l.bahn();
  OvlListenStatus status;
  for (std::int32_t k = 1; k <= b.WagentypAnzahl; ++k) {
    const std::optional<std::string_view> name = l.Name(wagenListe + 4u * static_cast<std::uint64_t>(k - 1), status);
    if (!name) return status;
    b.WagentypName[static_cast<std::size_t>(k)] = *name;
  }
  for (std::int32_t k = 1; k <= b.PeepPathSplineAnzahl; ++k)
    b.PeepPathSplineName[static_cast<std::size_t>(k)] = l.Symbolname(peepListe + 4u * static_cast<std::uint64_t>(k - 1));
  for (std::int32_t k = 1; k <= b.TrackSectionAnzahl; ++k)
    b.TrackSectionName[static_cast<std::size_t>(k)] = l.Symbolname(sektionsListe + 4u * static_cast<std::uint64_t>(k - 1));
  return status;
}

OvlListenStatus Basislayout(const Leser& l, std::uint64_t s) {
  BahnDaten& b = l.bahn();
  b.BahnKategorie = static_cast<std::int32_t>(l.Wort(s));
  Kopfteil(l, s);
  l.Ganzzahlen(s, {{56, &BahnDaten::PeepAttraktivitaet},
                   {68, &BahnDaten::RundenanzahlMin},
                   {72, &BahnDaten::RundenanzahlMax},
                   {76, &BahnDaten::EintrittspreisPreset},
                   {80, &BahnDaten::TrackSectionAnzahl},
                   {88, &BahnDaten::WagentypAnzahl}});
  b.TrackSectionAnzahl = l.Listenanzahl(b.TrackSectionAnzahl, coaster::NamenslisteMax, "track sections");
  b.WagentypAnzahl = l.Listenanzahl(b.WagentypAnzahl, coaster::NamenslisteMax, "car types");
  Mittelteil(l, s + 96, 0);
  b.TrackTyp = TrackTypAusPfad(l.Text(s + 288));
  b.Einheitenfaktor = coaster::EinheitenfaktorSI;
  const OvlListenStatus listen = Listen(l, l.Wort(s + 92), l.Wort(s + 44), l.Wort(s + 84));
  Bewertungen(l, l.Wort(s + 64));

  // What only the add-on layout carries.
  b.ZusatzTrackTypAnzahl = 0;
  b.VorRueckFreiRotationFlag = 0;
  b.VierAchsenRotationswinkelFlag = 0;
  b.ImZugBleibenFlag = 0;
  b.VertikalInversionswechselFlag = 0;
  b.ZuganzahlPreset = -1;
  b.StationenSyncFlag = 0;
  b.WaterAndHoldSectionFlag = 0;
  b.WaterSectionKonstantgeschw = 1.9;
  b.WaterSectionBeschleunigung = 200.0;
  b.WaterSectionAbbremsung = 3000.0;
  b.ElevatorWagenPlatzierung = 0.001;
  return listen;
}

OvlListenStatus AddOnLayout(const Leser& l, std::uint64_t s) {
  BahnDaten& b = l.bahn();
  l.Ganzzahlen(s, {{8, &BahnDaten::WagentypAnzahl},
                   {256, &BahnDaten::TrackSectionAnzahl},
                   {376, &BahnDaten::ImZugBleibenFlag},
                   {388, &BahnDaten::WaterAndHoldSectionFlag},
                   {416, &BahnDaten::VierAchsenRotationswinkelFlag},
                   {420, &BahnDaten::VorRueckFreiRotationFlag},
                   {424, &BahnDaten::VertikalInversionswechselFlag},
                   {432, &BahnDaten::ZuganzahlPreset},
                   {436, &BahnDaten::StationenSyncFlag}});
  b.TrackSectionAnzahl = l.Listenanzahl(b.TrackSectionAnzahl, coaster::NamenslisteMax, "track sections");
  b.WagentypAnzahl = l.Listenanzahl(b.WagentypAnzahl, coaster::NamenslisteMax, "car types");
  Mittelteil(l, s + 16, 256);
  l.Dezimalen(s, {{324, &BahnDaten::ElevatorWagenPlatzierung},
                  {392, &BahnDaten::WaterSectionKonstantgeschw},
                  {396, &BahnDaten::WaterSectionBeschleunigung},
                  {400, &BahnDaten::WaterSectionAbbremsung}});
  // The track-type list holds the main track type first; a count of 0 still names it.
  const auto trackTypen = static_cast<std::int32_t>(l.Wort(s + 360));
  b.ZusatzTrackTypAnzahl =
      trackTypen <= 0 ? 0 : l.Listenanzahl(trackTypen - 1, coaster::ZusatzTrackTypMax, "extra track types");
  const std::uint32_t trackTypListe = l.Wort(s + 364);
  b.Einheitenfaktor = coaster::EinheitenfaktorSI;

  // First add-on record.
  const std::uint32_t teilB = l.Wort(s + 300);
  l.Ganzzahlen(teilB, {{12, &BahnDaten::RundenanzahlMin},
                       {16, &BahnDaten::RundenanzahlMax},
                       {20, &BahnDaten::EintrittspreisPreset},
                       {28, &BahnDaten::PeepAttraktivitaet}});
  Bewertungen(l, l.Wort(teilB + 8));
  // Second add-on record: the category is stored plus 768 (or plus 512).
  const std::uint32_t teilC = l.Wort(teilB + 24);
  const std::uint32_t kategorie = l.Wort(teilC);
  b.BahnKategorie = static_cast<std::int32_t>(kategorie >= 768 ? kategorie - 768 : kategorie >= 512 ? kategorie - 512 : kategorie);
  Kopfteil(l, teilC);

  const OvlListenStatus listen = Listen(l, l.Wort(s + 12), l.Wort(teilC + 44), l.Wort(s + 4));
  b.TrackTyp = TrackTypAusPfad(l.Text(trackTypListe));
  for (std::int32_t k = 1; k <= b.ZusatzTrackTypAnzahl; ++k)
    b.ZusatzTrackTyp[static_cast<std::size_t>(k)] = TrackTypAusPfad(l.Text(trackTypListe + 4u * static_cast<std::uint64_t>(k)));
  return listen;
}

// Steps 1 to 9 up to the structure: the number of names ending in ":trr" and the data address of the last.
struct Fund {
  int anzahl = 0;
  std::uint32_t adresse = 0;
};
Fund TrackedRideSuchen(const OvlNamensliste& namen) {
  Fund fund;
  for (const OvlName& n : namen)
    if (OvlNameEndetAuf(n.Name, ":trr")) {
      ++fund.anzahl;
      fund.adresse = n.Datenzeiger;
    }
  return fund;
}

void Aufraeumen(const std::string& tempOrdner, const std::string& hilfsdatei) {
  plattform::DateiLoeschen(hilfsdatei);
  plattform::OrdnerEntfernen(tempOrdner);
}

}  // namespace

std::int32_t KostenvorschauAus(std::uint32_t a, std::uint32_t b) {
  long double wert = static_cast<long double>(a) * 0.75L * static_cast<long double>(b);
  wert = std::trunc(wert);
  // The record holds 32 bits of the whole number.
  wert = std::fmod(wert, 4294967296.0L);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(wert));
}

std::int32_t KostenvorschauAus(std::uint32_t a, std::uint32_t b, std::uint32_t unumgerechnet) {
  // The builder stores A = the low 32 bits of 4/3 of the hundredths taken as an unsigned word, truncated, with
  // B = 1, and the hundredths themselves as a signed word after the lift chain's step. That word is taken when A
  // is what the builder makes of it, so every cost comes back exactly, a negative one included.
  const auto vierDrittel = static_cast<std::uint32_t>((std::uint64_t{4} * unumgerechnet) / 3);
  if (b == 1 && vierDrittel == a) return static_cast<std::int32_t>(unumgerechnet);
  return KostenvorschauAus(a, b);
}

double Dateiwert(float wert) {
  if (!std::isfinite(wert)) return static_cast<double>(wert);
  char puffer[64];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
  if (fehler != std::errc()) return static_cast<double>(wert);
  const std::string_view text(puffer, static_cast<std::size_t>(ende - puffer));
  const std::size_t punkt = text.find('.');
  if (punkt != std::string_view::npos && text.size() - punkt - 1 > 3) return static_cast<double>(wert);
  // Read as a data file's decimal is read, so the writer writes exactly this text again.
  const shell::Dezimalwert gelesen = shell::DezimalwertLesen(text);
  if (gelesen.Laenge != text.size() || static_cast<float>(gelesen.Wert) != wert) return static_cast<double>(wert);
  return gelesen.Wert;
}

std::string TrackTypAusPfad(const std::string& text) {
  const std::size_t pos = text.find_last_of("/\\");
  return pos == std::string::npos ? text : text.substr(pos + 1);
}

OvlListenStatus TrackedRideLesen(const Adressraum& raum, const OvlStringtexte& texte, const SymbolFelder& symbole,
                                 std::uint32_t adresse, coaster::BahnDaten& bahn, std::vector<std::string>* hinweise) {
  std::vector<std::string> eigene;
  const Leser leser(raum, texte, symbole, bahn, hinweise != nullptr ? *hinweise : eigene);
  return raum.U32(adresse) == AddOnMarke ? AddOnLayout(leser, adresse) : Basislayout(leser, adresse);
}

void RecoverBahnDatenButtonClick(TForm5& form5, shell::TForm1& form1, coaster::BahnDaten& bahn) {
  plattform::Ui& ui = form1.ui();
  shell::Programmoptionen& optionen = form1.Optionen();

  // Steps 1 to 3: the pair and the temp folder.
  form5.OpenDialog1.InitialDir = optionen.StartVerzeichnis;
  const std::optional<std::string> gewaehlt = form5.OpenDialog1.Execute(ui);
  if (!gewaehlt) return;
  const RecoverNamen namen = RecoverNamenAus(*gewaehlt);
  plattform::OrdnerAnlegen(optionen.TempOrdner);
  const std::string hilfsdatei = HilfsdateiPfad(optionen.TempOrdner);

  // Steps 4 to 7: the pair address space, its look-ups and the one TrackedRide.
  OvlBlockMap map;
  if (!RecoverPaarLesen(ui, RecoverWerkzeug::BahnDaten, namen, hilfsdatei, map)) return;
  if (OvlStringtabelleLeer(map)) {
    ui.Nachricht("Error! " + namen.Basis + " includes no declarations. Probably an empty file?");
    return;
  }
  OvlStringtexte texte;
  OvlNamensliste namensliste;
  OvlSymboltabelle symboltabelle;
  std::optional<std::string> bytes = SpieldateiLesen(hilfsdatei);
  OvlListenStatus listen{OvlListenErgebnis::HilfsdateiFehler};
  if (bytes && OvlStringtabelleLesen(hilfsdatei, map, texte)) {
    listen = OvlNamenslisteLesen(hilfsdatei, map, texte, namensliste);
    if (listen.Gelesen()) listen = OvlSymboltabelleLesen(hilfsdatei, map, texte, symboltabelle);
  }
  if (!RecoverListeGelesen(ui, namen, map, hilfsdatei, listen)) return;
  const Fund fund = TrackedRideSuchen(namensliste);
  if (fund.anzahl == 0) {
    ui.Nachricht("Error! No Ride.ovl chosen. File includes no TrackedRide-Structure (:TRR).");
    return;
  }
  if (fund.anzahl > 1) {
    ui.Nachricht("Error! No Ride.ovl chosen. File includes more than one TrackedRide-Structure (:TRR).");
    return;
  }

  // Steps 8 to 12: the record, its folder and its name. A damaged ride leaves the record as it was.
  coaster::BahnDaten gelesen = bahn;
  gelesen.BahnKategorie = KeineKategorie;
  std::vector<std::string> hinweise;
  const OvlListenStatus ride = TrackedRideLesen(Adressraum(std::move(*bytes)), texte, SymbolFelderAus(symboltabelle),
                                                fund.adresse, gelesen, &hinweise);
  if (!RecoverListeGelesen(ui, namen, map, hilfsdatei, ride)) return;
  bahn = std::move(gelesen);
  for (const std::string& hinweis : hinweise) ui.Nachricht(hinweis);
  optionen.BahnDatenOrdner.clear();
  bahn.BahnInternName = namen.Basis.compare(0, 4, "QBV_") == 0 ? namen.Basis : "QBV_" + namen.Basis;

  // Step 13: the data file. The writer reports its own failures (and a declined overwrite question writes
  // nothing), so success is reported only when the file was written.
  if (bahn.BahnKategorie == KeineKategorie) {
    ui.Nachricht("Error! BahnDaten.txt cannot be recovered. Please contact Orvane.");
  } else if (coaster::QBVBahnDatenSchreibenAuslagerung(form1, bahn) == 1) {
    ui.Nachricht("Recovered BahnDaten.txt successfully.");
  }
  Aufraeumen(optionen.TempOrdner, hilfsdatei);
}

}  // namespace tools
