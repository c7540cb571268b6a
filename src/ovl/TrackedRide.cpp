/*
 * Lays out a tracked ride's structure as two pictures, one for slot 9 (unique) and one for slot 5
 * (common), from the ride's data. TrackedRideErstellen clamps the four list counts into Werte,
 * works out where the rating pointer lands behind the common lists, and hands off to one of two
 * layouts: a single record when addOns is not 1, or three chained parts A, B and C otherwise. Both
 * layouts share the head, middle and closing runs, so their field order fixes every offset the
 * pointers assume. A track type without a known path stops the picture with message 468 (469 for
 * an extra track type) and leaves the rest unwritten.
 */
#include "ovl/TrackedRide.h"

#include <algorithm>
#include <string_view>

namespace ovl {

namespace {

constexpr int SlotStrukturdatenCommon = 5;
constexpr int SlotStrukturdatenUnique = 9;
constexpr int Meldung468 = 468;
constexpr int Meldung469 = 469;

bool BeginntMit(const std::string& text, std::string_view anfang) { return text.compare(0, anfang.size(), anfang) == 0; }

// A list count as the lists can hold it.
std::int32_t Anzahl(std::int32_t anzahl, std::size_t plaetze) {
  // Lists are read from index 1, so the highest usable count is one less than the list's size. A
  // count of 7 against a 5-entry list gives 4, and a negative count gives 0.
  return std::clamp<std::int32_t>(anzahl, 0, static_cast<std::int32_t>(plaetze) - 1);
}

// Only ASCII A to Z are lowered. Every other byte, including those of multi-byte characters,
// passes unchanged.
std::string Kleinbuchstaben(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return text;
}

// Sums and products of fields wrap around in 32 bits: every integer a data file can hold is written.
std::uint32_t Summe(std::int32_t a, std::int32_t b) { return static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b); }
// Summe(-1, 256) gives 255, and Produkt(1, 5) gives 5.
std::uint32_t Produkt(std::int32_t a, std::uint32_t b) { return static_cast<std::uint32_t>(a) * b; }

// Only these exact spellings mean no station, and the middle run then writes a null text. Other
// capitalizations such as "NONE" are written as a station name.
bool KeineStation(const std::string& stationstyp) {
  return stationstyp == "none" || stationstyp == "None" || stationstyp == "kein" || stationstyp == "keine" ||
         stationstyp == "keiner";
}

// The values that both layouts write in the same way.
struct Werte {
  const coaster::BahnDaten& bahn;
  // T, W, P and Z are the track-section, car-type, peep-path and extra-track-type counts after
  // Anzahl, so every loop from 1 up to them stays inside its list.
  std::int32_t T, W, P, Z;

  float Geschw(double wert) const { return static_cast<float>(wert * bahn.Einheitenfaktor); }
  std::uint32_t Attraktivitaet() const {
    // Capped at 200. A negative field turns into a large unsigned value and so also gives 200.
    const auto a = static_cast<std::uint32_t>(bahn.PeepAttraktivitaet);
    return a > 200 ? 200u : a;
  }
  std::uint32_t Kostenvorschau() const {
    // Widened to 64 bits before the multiplication by 4, so the product cannot wrap. 3000 gives
    // 4000, and 100 gives 133 (400 / 3 truncated).
    const std::uint64_t v = static_cast<std::uint32_t>(bahn.BahnkostenVorschau);
    return static_cast<std::uint32_t>((4 * v) / 3);
  }
  float KonstantPreset() const {
    const double produkt = bahn.KonstantgeschwPreset * bahn.Einheitenfaktor;
    // Only a flag of exactly 1 keeps the preset's sign; any other flag negates it. A preset of 10
    // with factor 1 and flag 0 becomes -10.0.
    return static_cast<float>(bahn.KonstantgeschwFlag == 1 ? produkt : -produkt);
  }
};

// An empty name writes null; otherwise the name is written with the ":tks" tag.
void Spezialsektion(Strukturbild& bild, const std::string& name) { bild.SymbolOderNull(!name.empty(), name + ":tks"); }

// The run of fields from the special car type A to the special sections, the same in both layouts apart from
// the block flag, the track type field and where it stands.
void Mittelteil(Strukturbild& bild, const Werte& w, std::int32_t blockFlagZusatz) {
  const coaster::BahnDaten& b = w.bahn;
  bild.TextOderNull(!b.SpezialWagentypAName.empty(), b.SpezialWagentypAName);
  bild.F32(static_cast<float>(b.SpezialWagentypAVersatzWarten));
  bild.F32(static_cast<float>(b.SpezialWagentypAVersatzEinhaken));
  bild.F32(static_cast<float>(b.SpezialWagentypABergaufGeschw));
  bild.F32(static_cast<float>(b.SpezialWagentypABergabGeschw));
  bild.TextOderNull(!b.SpezialWagentypBName.empty(), b.SpezialWagentypBName);
  bild.F32(4.0f);
  bild.F32(-8.0f);
  bild.F32(1.0f);
  bild.F32(0.5f);
  bild.TextOderNull(!KeineStation(b.Stationstyp), b.Stationstyp);
  bild.I32(b.StationshoeheueberGleis);
  bild.I32(b.BaunuraufWasserFlag);
  bild.U32(0);
  bild.I32(b.BahnstartPreset);
  bild.I32(b.BahnstartMoeglichkeiten);
  // The add-on layout passes 256 here, so a flag of 1 becomes 257; the plain layout writes the
  // flag as it is.
  bild.U32(Summe(b.BlockaufteilungsFlag, blockFlagZusatz));
  bild.F32(w.Geschw(b.InAusStationRollgeschw));
  bild.F32(10000.0f);
  bild.F32(w.Geschw(b.StartgeschwPreset));
  bild.F32(50000.0f);
  bild.F32(w.Geschw(b.LiftkettengeschwPreset));
  bild.F32(static_cast<float>(b.LiftkettenEinrastung));
  bild.F32(4.0f);
  bild.F32(5000.0f);
  bild.F32(4.0f);
  bild.F32(10000.0f);
  bild.F32(w.KonstantPreset());
  bild.F32(w.Geschw(b.KonstantgeschwMin));
  bild.F32(w.Geschw(b.KonstantgeschwMax));
  bild.F32(w.Geschw(b.KonstantgeschwStep));
  bild.F32(static_cast<float>(b.BergaufabAbweichung));
  bild.U32(8000);
  bild.U32(2000);
  bild.U32(2000);
  bild.U32(4000);
  bild.U32(1000);
  bild.I32(b.BetriebskostenproZug);
  bild.I32(b.BetriebskostenproWagen);
  bild.I32(b.BetriebskostenproStation);
  bild.U32(Produkt(b.WagenRotationswinkelFlag, 5));
  bild.F32(static_cast<float>(b.TowerRideSpitzenDauer));
  bild.F32(static_cast<float>(b.TowerRideSpitzenAbstand));
  bild.I32(b.SchleifenUnzulaessigFlag);
  bild.U32(0);
  bild.U32(w.Kostenvorschau());
  bild.U32(1);
  bild.I32(b.BaukostenHoehe4H);
}

// From the special sections to the four spline symbols and the clearance height.
void Schlussteil(Strukturbild& bild, const Werte& w, std::int32_t basis5) {
  const coaster::BahnDaten& b = w.bahn;
  Spezialsektion(bild, b.SpezialTrackSectionNameBEnde);
  Spezialsektion(bild, b.SpezialTrackSectionNameBMitte);
  Spezialsektion(bild, b.SpezialTrackSectionNameAEnde);
  Spezialsektion(bild, b.SpezialTrackSectionNameAMitte);
  bild.I32(b.AutoFertigstellungFlag);
  bild.I32(b.AnjederStelleabbaubarFlag);
  bild.I32(b.BetriebsmodusanzeigenFlag);
  bild.F32(w.Geschw(b.LiftkettengeschwMin));
  bild.F32(w.Geschw(b.LiftkettengeschwMax));
  bild.F32(w.Geschw(b.LiftkettengeschwStep));
  bild.I32(b.BahnkostenVorschau);
  bild.I32(w.T);
  // Points past the W car-type names in slot 5, four bytes each, to the track-section list that
  // CommonListen writes there.
  bild.Zeiger(SlotStrukturdatenCommon, basis5 + 4 * w.W);
  bild.F32(w.Geschw(b.StartgeschwMin));
  bild.F32(w.Geschw(b.StartgeschwMax));
  bild.F32(w.Geschw(b.StartgeschwStep));
  bild.Symbol("tracktrack:spl");
  bild.Symbol("trackbigtrackbig:spl");
  bild.Symbol("carcar:spl");
  bild.Symbol("carswingcarswing:spl");
  bild.F32(static_cast<float>(b.LichtraumprofilHoehe));
  bild.F32(-1.0f);
}

// From the category to the build height: the head of the layout without add-ons and of the third part of the
// other.
void Kopfteil(Strukturbild& bild, const Werte& w, std::int32_t kategorieZusatz, std::int32_t peepListe) {
  const coaster::BahnDaten& b = w.bahn;
  // kategorieZusatz is 0 in the plain layout and 768 in part C, added with 32-bit wraparound.
  bild.U32(Summe(b.BahnKategorie, kategorieZusatz));
  bild.GuiText(b.BahnName);
  bild.GuiText(b.BahnDescription);
  bild.Symbol(IconSymbol(b.BahnIcon));
  bild.I32(b.TowerRideUnknown1);
  bild.I32(b.TowerRideUnknown2);
  bild.U32(0);
  bild.U32(0);
  bild.I32(b.BetriebskostenBasis);
  bild.Symbol(b.PeepLoopSplineName + ":spl");
  bild.I32(w.P);
  // Without peep paths the list pointer is null; otherwise it points at where PeepPathVerweise
  // writes the symbols.
  bild.ZeigerOderNull(w.P != 0, SlotStrukturdatenUnique, peepListe);
  bild.I32(b.BahnFlags);
  bild.I32(b.BauhoeheMax);
}

void Sektionsverweise(Strukturbild& bild, const Werte& w) {
  for (std::int32_t k = 1; k <= w.T; ++k) bild.Symbol(w.bahn.TrackSectionName[static_cast<std::size_t>(k)] + ":tks");
}

void PeepPathVerweise(Strukturbild& bild, const Werte& w) {
  for (std::int32_t k = 1; k <= w.P; ++k)
    bild.Symbol(w.bahn.PeepPathSplineName[static_cast<std::size_t>(k)] + ":spl");
}

void CommonListen(Strukturbild& bild, const Werte& w) {
  for (std::int32_t k = 1; k <= w.W; ++k) bild.Text(w.bahn.WagentypName[static_cast<std::size_t>(k)]);
  for (std::int32_t k = 1; k <= w.T; ++k) {
    bild.Text(Kleinbuchstaben(w.bahn.TrackSectionName[static_cast<std::size_t>(k)]));
    // Each section's lowercased name is followed by the word 1000, which is why the slot 5 offsets
    // count 8 bytes per section.
    bild.U32(1000);
  }
}

void OhneAddOns(TrackedRideBild& ergebnis, const Werte& w, std::int32_t basis9, std::int32_t basis5) {
  const coaster::BahnDaten& b = w.bahn;
  Strukturbild& bild = ergebnis.unique;
  // The fixed fields end at basis9 + 380, where Sektionsverweise writes T four-byte symbols. The
  // peep-path list follows them, hence 380 + 4 * T.
  Kopfteil(bild, w, 0, basis9 + 380 + 4 * w.T);
  bild.U32(w.Attraktivitaet());
  bild.U32(1);
  bild.Zeiger(SlotStrukturdatenCommon, ergebnis.bewertungOffset);
  bild.I32(b.RundenanzahlMin);
  bild.I32(b.RundenanzahlMax);
  bild.I32(b.EintrittspreisPreset);
  bild.I32(w.T);
  bild.Zeiger(SlotStrukturdatenUnique, basis9 + 380);
  bild.I32(w.W);
  bild.Zeiger(SlotStrukturdatenCommon, basis5);
  Mittelteil(bild, w, 0);
  const std::optional<std::string> referenz = TrackTypReferenz(b.TrackTyp);
  // Abbruch marks the picture, and the message is kept for the caller. Returning here leaves the
  // closing run, the references and the common lists unwritten.
  if (!referenz) {
    bild.Abbruch(Meldung468);
    ergebnis.abbruchMeldung = Meldung468;
    return;
  }
  bild.Text(*referenz);
  Schlussteil(bild, w, basis5);
  Sektionsverweise(bild, w);
  PeepPathVerweise(bild, w);
  CommonListen(ergebnis.common, w);
}

void MitAddOns(TrackedRideBild& ergebnis, const Werte& w, std::int32_t basis9, std::int32_t basis5) {
  const coaster::BahnDaten& b = w.bahn;
  Strukturbild& bild = ergebnis.unique;
  // Part A's fixed fields take 444 bytes before its T section symbols, and part B takes 68, so B
  // and C start at these offsets. Adding or removing a field in A or B shifts both.
  const std::int32_t teilB = basis9 + 444 + 4 * w.T;
  const std::int32_t teilC = teilB + 68;
  // First part (A).
  bild.I32(-1);
  bild.Zeiger(SlotStrukturdatenUnique, basis9 + 444);
  bild.I32(w.W);
  bild.Zeiger(SlotStrukturdatenCommon, basis5);
  Mittelteil(bild, w, 256);
  bild.U32(0);
  Schlussteil(bild, w, basis5);
  bild.Zeiger(SlotStrukturdatenUnique, teilB);
  bild.I32(w.T);
  for (int i = 0; i < 4; ++i) bild.U32(0);
  bild.F32(static_cast<float>(b.ElevatorWagenPlatzierung));
  for (int i = 0; i < 5; ++i) bild.U32(0);
  bild.I32(-1);
  bild.F32(1.0f);
  bild.F32(1.0f);
  bild.I32(w.Z + 1);
  // Points past the car names and sections in slot 5 to the track type references written at the
  // end of this function.
  bild.Zeiger(SlotStrukturdatenCommon, basis5 + 4 * w.W + 8 * w.T);
  bild.F32(-1.0f);
  bild.F32(-1.0f);
  bild.I32(b.ImZugBleibenFlag);
  bild.I32(-1);
  bild.U32(0);
  bild.I32(b.WaterAndHoldSectionFlag);
  bild.F32(static_cast<float>(b.WaterSectionKonstantgeschw));
  bild.F32(static_cast<float>(b.WaterSectionBeschleunigung));
  bild.F32(static_cast<float>(b.WaterSectionAbbremsung));
  bild.F32(4.0f);
  bild.U32(0);
  bild.U32(0);
  bild.I32(b.VierAchsenRotationswinkelFlag);
  bild.I32(b.VorRueckFreiRotationFlag);
  bild.I32(b.VertikalInversionswechselFlag);
  bild.U32(1);
  bild.I32(b.ZuganzahlPreset);
  bild.I32(b.StationenSyncFlag);
  bild.Text(b.WagentypName[1]);
  Sektionsverweise(bild, w);
  // Second part (B).
  bild.I32(-1);
  bild.U32(1);
  bild.Zeiger(SlotStrukturdatenCommon, ergebnis.bewertungOffset);
  bild.I32(b.RundenanzahlMin);
  bild.I32(b.RundenanzahlMax);
  bild.I32(b.EintrittspreisPreset);
  bild.Zeiger(SlotStrukturdatenUnique, teilC);
  bild.U32(w.Attraktivitaet());
  bild.U32(0);
  bild.U32(0);
  bild.U32(3);
  bild.U32(3);
  bild.I32(-2);
  bild.I32(-2);
  bild.I32(-2);
  bild.U32(1);
  bild.U32(1);
  // Third part (C).
  Kopfteil(bild, w, 768, teilC + 68);
  bild.U32(0);
  bild.U32(0);
  bild.U32(0);
  PeepPathVerweise(bild, w);

  Strukturbild& listen = ergebnis.common;
  CommonListen(listen, w);
  // Unlike the plain layout, the common lists are already written when the track type check fails
  // here.
  const std::optional<std::string> referenz = TrackTypReferenz(b.TrackTyp);
  if (!referenz) {
    listen.Abbruch(Meldung468);
    ergebnis.abbruchMeldung = Meldung468;
    return;
  }
  listen.Text(*referenz);
  // One reference is written per extra track type. A failure at k leaves the k - 1 earlier ones
  // written and sets message 469.
  for (std::int32_t k = 1; k <= w.Z; ++k) {
    const std::optional<std::string> zusatz = TrackTypReferenz(b.ZusatzTrackTyp[static_cast<std::size_t>(k)]);
    if (!zusatz) {
      listen.Abbruch(Meldung469);
      ergebnis.abbruchMeldung = Meldung469;
      return;
    }
    listen.Text(*zusatz);
  }
}

}  // namespace

std::optional<std::string> TrackTypReferenz(const std::string& t) {
  // Checked before the general "Track" prefix, which these names also match. "TrackBasedX" gives
  // "../../TrackedRides/TrackBasedX/TrackBasedX".
  if (BeginntMit(t, "TrackBased") || BeginntMit(t, "TrackQBV_")) return "../../TrackedRides/" + t + "/" + t;
  // Any name starting with this prefix maps to the same fixed path, whatever follows it.
  if (BeginntMit(t, "Track9_CT")) return std::string("../../coasters/Track9/Track9_CT");
  if (BeginntMit(t, "Track33_CT")) return std::string("../../coasters/Track33/Track33_CT");
  // Names not starting with "Track" have no path. A name such as "Track12" falls through to
  // "../../coasters/Track12/Track12".
  if (!BeginntMit(t, "Track")) return std::nullopt;
  return "../../coasters/" + t + "/" + t;
}

bool EigenesIcon(const std::string& i) {
  return i == "Style" || i == "style" || i == "QBV" || i == "qbv" || i == "Icon" || i == "icon";
}

std::string IconSymbol(const std::string& bahnIcon) {
  // Names that EigenesIcon accepts share "StyleIcon:gsi"; any other icon gets its own name with
  // the ":gsi" tag.
  return EigenesIcon(bahnIcon) ? std::string("StyleIcon:gsi") : bahnIcon + ":gsi";
}

TrackedRideBild TrackedRideErstellen(const coaster::BahnDaten& bahn, std::int32_t addOns, std::int32_t basis9,
                                     std::int32_t basis5) {
  const Werte w{bahn, Anzahl(bahn.TrackSectionAnzahl, bahn.TrackSectionName.size()),
                Anzahl(bahn.WagentypAnzahl, bahn.WagentypName.size()),
                Anzahl(bahn.PeepPathSplineAnzahl, bahn.PeepPathSplineName.size()),
                Anzahl(bahn.ZusatzTrackTypAnzahl, bahn.ZusatzTrackTyp.size())};
  TrackedRideBild ergebnis;
  ergebnis.peepLoop = !bahn.PeepLoopSplineName.empty();
  // The rating block lies behind the common lists: 4 bytes per car name, 8 per section, and with
  // add-ons 4 per track type reference including the main one. With W = 2, T = 3 and Z = 1 this
  // gives basis5 + 8 + 24 + 8 = basis5 + 40.
  ergebnis.bewertungOffset = basis5 + 4 * w.W + 8 * w.T + (addOns == 1 ? 4 * (w.Z + 1) : 0);
  if (addOns == 1)
    MitAddOns(ergebnis, w, basis9, basis5);
  else
    OhneAddOns(ergebnis, w, basis9, basis5);
  return ergebnis;
}

}  // namespace ovl
