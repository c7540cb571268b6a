#include "ovl/Spline.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ovl/BahnOvlMeldungen.h"
#include "ovl/OvlGrenzen.h"

namespace ovl {

namespace {

constexpr std::uint32_t KnotenGroesse = 36;
constexpr std::uint32_t SegmentdatenGroesse = 14;
constexpr std::uint32_t KopfGroesse = 32;

void Melden(OvlArbeitsbereich& ws, int nummer, const Meldungseinsaetze& einsaetze = {}) {
  if (ws.ui != nullptr) BahnOvlMeldungZeigen(*ws.ui, ws.SpracheEnglisch, nummer, einsaetze);
}

// Writes the spline's entries, then the picture `bild` makes for the structure's start in slot 5, followed by
// two zero bytes when the slot does not end on a 4-byte boundary (an odd number of 14-byte segment records).
// `beschaedigt` tells a refused picture from a stop of the workspace.
bool SplineSchreiben(OvlArbeitsbereich& ws, const std::string& name, bool neuerBlock,
                     const std::function<std::optional<Strukturbild>(std::int32_t)>& bildFuer, bool& beschaedigt) {
  beschaedigt = false;
  std::int32_t start = 0;
  if (!StrukturAnlegen(ws, OvlDatei::Common, SplineLoaderIndex, name, 0, neuerBlock, start)) return false;
  const std::optional<Strukturbild> bild = bildFuer(start);
  if (!bild) {
    beschaedigt = true;
    return false;
  }
  if (StrukturbildSchreiben(ws, StrukturdatenCommon, *bild) != 0) return false;
  if (SlotPosition(ws, StrukturdatenCommon) % 4 != 0)
    return SlotSchreiben(ws, StrukturdatenCommon, std::string(2, '\0'));
  return true;
}

// The header of a spline record and the bytes of its three arrays.
struct SplineKopf {
  std::uint32_t n = 0, knotenAlt = 0, schluss = 0, laengenAlt = 0, datenAlt = 0, letzter = 0;
  float wert1 = 0.0f, wert2 = 0.0f;
  std::uint64_t knotenBytes = 0, laengenBytes = 0, datenBytes = 0;
  std::uint64_t Bytes() const { return KopfGroesse + knotenBytes + laengenBytes + datenBytes; }
};

// The header at `datenzeiger` with its counts through their rows and its arrays inside the help file, for a copy
// at offset `start` of slot 5; nullopt for a damaged record. Nothing of the arrays is read.
std::optional<SplineKopf> SplineKopfLesen(OvlLeseDatei& hilfe, std::uint32_t datenzeiger, std::int32_t start) {
  SplineKopf kopf;
  if (!hilfe.Setzen(datenzeiger) || !hilfe.LeseU32(kopf.n) || !hilfe.LeseU32(kopf.knotenAlt) ||
      !hilfe.LeseU32(kopf.schluss) || !hilfe.LeseF32(kopf.wert1) || !hilfe.LeseF32(kopf.wert2) ||
      !hilfe.LeseU32(kopf.laengenAlt) || !hilfe.LeseU32(kopf.datenAlt) || !hilfe.LeseU32(kopf.letzter))
    return std::nullopt;
  // K = N + C - 1 segments; a spline with none or with more than the file can hold is damaged.
  const std::int64_t k = static_cast<std::int64_t>(kopf.n) + static_cast<std::int64_t>(kopf.schluss) - 1;
  if (!OvlSplinePunkteHoechstens.Haelt(kopf.n) || k < 0 ||
      !OvlSplineSegmenteHoechstens.Haelt(static_cast<std::uint64_t>(k)))
    return std::nullopt;
  const std::uint64_t groesse = hilfe.Groesse();
  kopf.knotenBytes = std::uint64_t{KnotenGroesse} * kopf.n;
  kopf.laengenBytes = 4 * static_cast<std::uint64_t>(k);
  kopf.datenBytes = std::uint64_t{SegmentdatenGroesse} * static_cast<std::uint64_t>(k);
  auto passt = [&](std::uint32_t zeiger, std::uint64_t bytes) { return bytes <= groesse && zeiger <= groesse - bytes; };
  if (!passt(kopf.knotenAlt, kopf.knotenBytes) || !passt(kopf.laengenAlt, kopf.laengenBytes) ||
      !passt(kopf.datenAlt, kopf.datenBytes))
    return std::nullopt;
  if (kopf.Bytes() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max() - start)) return std::nullopt;
  return kopf;
}

// The record laid out anew for offset `start` of slot 5: its header with new pointers, its arrays copied.
std::optional<Strukturbild> SplineBild(OvlLeseDatei& hilfe, const SplineKopf& kopf, std::int32_t start) {
  const auto laengenNeu = static_cast<std::int32_t>(KopfGroesse + kopf.knotenBytes);
  const auto datenNeu = static_cast<std::int32_t>(KopfGroesse + kopf.knotenBytes + kopf.laengenBytes);
  Strukturbild bild;
  bild.U32(kopf.n);
  bild.Zeiger(StrukturdatenCommon, start + static_cast<std::int32_t>(KopfGroesse));
  bild.U32(kopf.schluss);
  bild.F32(kopf.wert1);
  bild.F32(kopf.wert2);
  bild.Zeiger(StrukturdatenCommon, start + laengenNeu);
  bild.Zeiger(StrukturdatenCommon, start + datenNeu);
  bild.U32(kopf.letzter);
  for (const auto& [zeiger, bytes] : {std::pair{kopf.knotenAlt, kopf.knotenBytes},
                                      std::pair{kopf.laengenAlt, kopf.laengenBytes},
                                      std::pair{kopf.datenAlt, kopf.datenBytes}}) {
    std::string teil(static_cast<std::size_t>(bytes), '\0');
    if (!hilfe.Setzen(zeiger) || (bytes != 0 && !hilfe.Lesen(teil.data(), teil.size()))) return std::nullopt;
    bild.Bytes(teil);
  }
  return bild;
}

int MeldungFuer(const OvlLeseStatus& status) {
  const bool common = status.Teil == OvlLeseTeil::Common;
  switch (status.Ergebnis) {
    case OvlLeseErgebnis::NichtGeoeffnet:
      return common ? 141 : 143;
    case OvlLeseErgebnis::VersionAbgelehnt:
      return common ? 142 : 144;
    case OvlLeseErgebnis::BlockanzahlUeberGrenze:
      return common ? 146 : 147;
    case OvlLeseErgebnis::LeereStringtabelle:
      return 155;
    default:
      return 0;
  }
}

// A peep spline the data ask for: its name without the tag, and the message when the pair lacks it.
struct PeepWunsch {
  std::string name;
  int meldung;
};

// The peep-loop spline first, then the peep-path splines in their order; a name may come again.
std::vector<PeepWunsch> PeepWuensche(const coaster::BahnDaten& bahn) {
  std::vector<PeepWunsch> gesucht;
  if (!bahn.PeepLoopSplineName.empty()) gesucht.push_back({bahn.PeepLoopSplineName, 153});
  const auto plaetze = static_cast<std::int32_t>(bahn.PeepPathSplineName.size());
  for (std::int32_t k = 1; k <= bahn.PeepPathSplineAnzahl && k < plaetze; ++k)
    gesucht.push_back({bahn.PeepPathSplineName[static_cast<std::size_t>(k)], 154});
  return gesucht;
}

// One walk over the names: a TrackedRide in the pair, the splines counted against the `e` the data ask for, and
// each spline name's entry (its place in the list), the last of equal names winning. False after a message.
bool SplinenamenPruefen(OvlArbeitsbereich& ws, const OvlNamensliste& namensliste, std::int32_t e,
                        std::unordered_map<std::string_view, std::size_t>& splines) {
  bool trackedRide = false;
  std::int32_t x = 0;
  for (std::size_t i = 0; i < namensliste.size(); ++i) {
    const std::string_view name = namensliste[i].Name;
    const std::string tag = OvlTag(name);
    if (tag == ":trr") trackedRide = true;
    if (tag != ":spl") continue;
    ++x;
    splines[name] = i;
  }
  if (trackedRide) {
    Melden(ws, 149);
    return false;
  }
  if (x == 0 || x != e) {
    Melden(ws, x == 0 ? 150 : (x < e ? 151 : 152), {{"<X>", std::to_string(x)}, {"<E>", std::to_string(e)}});
    return false;
  }
  return true;
}

// What a copied spline adds to the ride's pair beside its record: its name entry (12 bytes) and directory entry
// (20), two zero bytes at most that end it on a 4-byte boundary, and a 4-byte relocation for each of its seven
// pointers (two in each entry, three in the record). Its name, with the tag and a 0 byte, is declared once.
constexpr std::uint64_t KopieBeiwerk = 12 + 20 + 2 + 7 * 4;

// A wanted spline the copy must not take, and the message that refuses it.
struct PeepAbweisung {
  const PeepWunsch* wunsch;
  int meldung;
};

// The first wanted spline the copy must not take, found in the copy's order before anything is copied, so that a
// refused pair costs no more than its reading: a damaged record (156: reaching beyond the pair, taken by another
// name entry, or records taking more bytes than the pair holds), or the spline whose copy would take the build
// past its output line `linie` (157, or 158 where it passes the line's ceiling, the most any coaster build writes):
// every copy counts, a spline asked for again with each of its repeats (which take no new record of the pair).
// The walk ends at a name the pair lacks, which the copy reports when it gets there. nullopt when the copy may
// take them all.
std::optional<PeepAbweisung> ErsteAbweisung(const OvlArbeitsbereich& ws, const Ausgabelinie& linie,
                                            OvlLeseDatei& hilfe, const OvlNamensliste& namensliste,
                                            const std::unordered_map<std::string_view, std::size_t>& splines,
                                            const std::vector<PeepWunsch>& gesucht) {
  SplineEntnahme entnahme(hilfe.Groesse(), true);
  std::unordered_set<std::size_t> genannt;
  std::uint64_t kopien = 0;
  for (const PeepWunsch& g : gesucht) {
    const auto it = splines.find(g.name + ":spl");
    if (it == splines.end()) return std::nullopt;
    const std::uint32_t adresse = namensliste[it->second].Datenzeiger;
    const std::optional<SplineKopf> kopf = SplineKopfLesen(hilfe, adresse, 0);
    if (!kopf || !entnahme.Nehmen(adresse, kopf->Bytes(), it->second)) return PeepAbweisung{&g, 156};
    kopien += kopf->Bytes() + KopieBeiwerk;
    if (genannt.insert(it->second).second) kopien += namensliste[it->second].Name.size() + 1;
    if (!linie.Haelt(ws, kopien)) return PeepAbweisung{&g, linie.AnDerDecke() ? 158 : 157};
  }
  return std::nullopt;
}

}  // namespace

Strukturbild Standardspline(std::int32_t start) {
  Strukturbild bild;
  bild.U32(4);
  bild.Zeiger(StrukturdatenCommon, start + 32);
  bild.U32(1);
  bild.F32(2.76f);
  bild.F32(0.36f);
  bild.Zeiger(StrukturdatenCommon, start + 176);
  bild.Zeiger(StrukturdatenCommon, start + 192);
  bild.U32(0);
  const float knoten[4][9] = {{0.25f, 0, 0.87f, -0.17f, 0, 0, 0, 0, -0.29f},
                              {0.25f, 0, 0, 0, 0, 0.29f, -0.17f, 0, 0},
                              {-0.26f, 0, 0, 0.17f, 0, 0, 0, 0, 0.29f},
                              {-0.26f, 0, 0.87f, 0, 0, -0.29f, 0.17f, 0, 0}};
  for (const auto& k : knoten)
    for (float wert : k) bild.F32(wert);
  for (float laenge : {0.87f, 0.51f, 0.87f, 0.51f}) bild.F32(laenge);
  for (int segment = 0; segment < 4; ++segment)
    for (int i = 1; i <= 14; ++i) bild.Bytes(std::string(1, static_cast<char>(17 * i)));
  return bild;
}

bool StandardsplinesSchreiben(OvlArbeitsbereich& ws, const coaster::BahnDaten& bahn) {
  if (!bahn.SpezialTrackSectionNameAMitte.empty() || !bahn.SpezialTrackSectionNameAEnde.empty()) return !ws.Abgebrochen;
  bool beschaedigt = false;
  for (const char* name : {"carcar:spl", "tracktrack:spl"}) {
    const bool erster = std::string(name) == "carcar:spl";
    // The picture's pointers name the slot position the structure starts at.
    if (!SplineSchreiben(ws, name, erster, Standardspline, beschaedigt)) return false;
  }
  return true;
}

std::int32_t PeepSplineanzahl(const coaster::BahnDaten& bahn) {
  return bahn.PeepPathSplineAnzahl + (bahn.PeepLoopSplineName.empty() ? 0 : 1);
}

std::optional<Strukturbild> GelesenerSpline(OvlLeseDatei& hilfe, std::uint32_t datenzeiger, std::int32_t start) {
  const std::optional<SplineKopf> kopf = SplineKopfLesen(hilfe, datenzeiger, start);
  if (!kopf) return std::nullopt;
  return SplineBild(hilfe, *kopf, start);
}

bool SplineZuvielePunkte(std::uint32_t punkte, float grenze) {
  if (punkte <= 4) return false;
  if (std::isnan(grenze) || std::fabs(grenze) >= 0x1p63f) return true;
  const auto ganz = static_cast<std::int64_t>(grenze);  // toward zero
  return static_cast<std::uint32_t>(ganz) < punkte;
}

bool SplineEntnahme::Nehmen(std::uint32_t adresse, std::uint64_t bytes, std::size_t eintrag) {
  const auto [genommen, neu] = eintragJeRekord_.try_emplace(adresse, eintrag);
  if (!neu && genommen->second != eintrag) return false;
  // A repeat of the entry's take adds no record of the pair: where the road pays repeats elsewhere, it is free here.
  if (!neu && wiederholungenAnderswo_) return true;
  if (bytes > rest_) return false;
  rest_ -= bytes;
  return true;
}

SplineRekord SplineRekordLesen(OvlLeseDatei& hilfe, std::uint32_t adresse, std::int32_t start,
                               std::optional<float> punkteJeLaenge, SplineEntnahme* entnahme, std::size_t eintrag) {
  SplineRekord rekord;
  rekord.Befund = SplineRekord::Mangel::Beschaedigt;
  // Counts or pointers beyond the model, and a spline without segments (no points and no closing value).
  const std::optional<SplineKopf> kopf = SplineKopfLesen(hilfe, adresse, start);
  if (!kopf) return rekord;
  // The length word is the float at offset 12.
  if (punkteJeLaenge && SplineZuvielePunkte(kopf->n, kopf->wert1 * *punkteJeLaenge)) {
    rekord.Befund = SplineRekord::Mangel::ZuvielePunkte;
    return rekord;
  }
  if (entnahme != nullptr && !entnahme->Nehmen(adresse, kopf->Bytes(), eintrag)) {
    rekord.Befund = SplineRekord::Mangel::ZweimalBenannt;
    return rekord;
  }
  rekord.Bild = SplineBild(hilfe, *kopf, start);
  if (rekord.Bild) rekord.Befund = SplineRekord::Mangel::Keiner;
  return rekord;
}

bool PeepSplinesSchreiben(OvlArbeitsbereich& ws, const coaster::BahnDaten& bahn, const std::string& datenOrdner,
                          bool& hilfsdateiBenutzt, Ausgabelinie* linie) {
  if (ws.Abgebrochen) return false;
  const std::int32_t e = PeepSplineanzahl(bahn);
  if (e <= 0) return true;

  hilfsdateiBenutzt = true;
  const std::string hilfsdatei = OvlHilfsdateiPfad(ws.TempOrdner);
  OvlGelesenesPaar paar;
  const OvlLeseStatus status = OvlPaarEinlesen(datenOrdner + "PeepPathSpline.common.ovl",
                                               datenOrdner + "PeepPathSpline.unique.ovl", hilfsdatei,
                                               PeepSplineBlockGrenze, paar, {}, OvlKopflisteHoechstens);
  if (!status.Ok()) {
    if (const int nummer = MeldungFuer(status))
      Melden(ws, nummer);
    else if (ws.ui != nullptr)
      OvlLesefehlerMelden(*ws.ui, ws.SpracheEnglisch, status);
    return false;
  }

  Ausgabelinie eigene(0, BahnAusgabeBudget);
  Ausgabelinie& bau = linie != nullptr ? *linie : eigene;
  bau.Gelesen(paar.Hilfsdateigroesse);

  std::unordered_map<std::string_view, std::size_t> splines;
  if (!SplinenamenPruefen(ws, paar.Namensliste, e, splines)) return false;
  const std::vector<PeepWunsch> gesucht = PeepWuensche(bahn);

  OvlLeseDatei hilfe;
  hilfe.ImSpeicherOeffnen(hilfsdatei, paar.Hilfsdaten);
  if (const std::optional<PeepAbweisung> ab = ErsteAbweisung(ws, bau, hilfe, paar.Namensliste, splines, gesucht)) {
    // The numbers first, so that no marker is looked for inside the name.
    Melden(ws, ab->meldung,
           {{"<E>", std::to_string(bau.Eingabe())},
            {"<H>", std::to_string(bau.Hoechstens())},
            {"<Name>", ab->wunsch->name + ":spl"}});
    return false;
  }
  bool erster = true;
  for (const PeepWunsch& g : gesucht) {
    const std::string name = g.name + ":spl";
    const auto it = splines.find(name);
    if (it == splines.end()) {
      Melden(ws, g.meldung, {{"<Name>", g.name}});
      return false;
    }
    const std::uint32_t adresse = paar.Namensliste[it->second].Datenzeiger;
    const auto bildFuer = [&](std::int32_t start) {
      return SplineRekordLesen(hilfe, adresse, start, std::nullopt).Bild;
    };
    bool beschaedigt = false;
    if (!SplineSchreiben(ws, name, erster, bildFuer, beschaedigt)) {
      if (beschaedigt) Melden(ws, 156, {{"<Name>", name}});
      return false;
    }
    erster = false;
  }
  return true;
}

}  // namespace ovl
