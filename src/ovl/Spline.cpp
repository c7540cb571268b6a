#include "ovl/Spline.h"

#include <limits>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ovl/BahnOvlMeldungen.h"

namespace ovl {

namespace {

constexpr std::uint32_t KnotenGroesse = 36;
constexpr std::uint32_t SegmentdatenGroesse = 14;
constexpr std::uint32_t KopfGroesse = 32;

void Melden(OvlArbeitsbereich& ws, int nummer, const Meldungseinsaetze& einsaetze = {}) {
  if (ws.ui != nullptr) BahnOvlMeldungZeigen(*ws.ui, ws.SpracheEnglisch, nummer, einsaetze);
}

// Writes the spline's entries and its picture, followed by two zero bytes when the slot does not end on a
// 4-byte boundary (an odd number of 14-byte segment records).
bool SplineSchreiben(OvlArbeitsbereich& ws, const std::string& name, bool neuerBlock,
                     const std::optional<Strukturbild>& vorgegeben, std::uint32_t datenzeiger, OvlLeseDatei* hilfe,
                     bool& beschaedigt) {
  beschaedigt = false;
  std::int32_t start = 0;
  if (!StrukturAnlegen(ws, OvlDatei::Common, SplineLoaderIndex, name, 0, neuerBlock, start)) return false;
  std::optional<Strukturbild> bild = vorgegeben ? vorgegeben : GelesenerSpline(*hilfe, datenzeiger, start);
  if (!bild) {
    beschaedigt = true;
    return false;
  }
  if (StrukturbildSchreiben(ws, StrukturdatenCommon, *bild) != 0) return false;
  if (SlotPosition(ws, StrukturdatenCommon) % 4 != 0) return SlotSchreiben(ws, StrukturdatenCommon, std::string(2, '\0'));
  return true;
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
    // The picture's pointers name the slot position the structure will start at.
    const std::int32_t start = SlotPosition(ws, StrukturdatenCommon);
    if (!SplineSchreiben(ws, name, erster, Standardspline(start), 0, nullptr, beschaedigt)) return false;
  }
  return true;
}

std::int32_t PeepSplineanzahl(const coaster::BahnDaten& bahn) {
  return bahn.PeepPathSplineAnzahl + (bahn.PeepLoopSplineName.empty() ? 0 : 1);
}

std::optional<Strukturbild> GelesenerSpline(OvlLeseDatei& hilfe, std::uint32_t datenzeiger, std::int32_t start) {
  std::uint32_t n = 0, knotenAlt = 0, schluss = 0, laengenAlt = 0, datenAlt = 0, letzter = 0;
  float wert1 = 0.0f, wert2 = 0.0f;
  if (!hilfe.Setzen(datenzeiger) || !hilfe.LeseU32(n) || !hilfe.LeseU32(knotenAlt) || !hilfe.LeseU32(schluss) ||
      !hilfe.LeseF32(wert1) || !hilfe.LeseF32(wert2) || !hilfe.LeseU32(laengenAlt) || !hilfe.LeseU32(datenAlt) ||
      !hilfe.LeseU32(letzter))
    return std::nullopt;
  // K = N + C - 1 segments; a spline with none or with more than the file can hold is damaged.
  const std::int64_t k = static_cast<std::int64_t>(n) + static_cast<std::int64_t>(schluss) - 1;
  if (k < 0) return std::nullopt;
  const std::uint64_t groesse = hilfe.Groesse();
  const std::uint64_t knotenBytes = std::uint64_t{KnotenGroesse} * n;
  const std::uint64_t laengenBytes = 4 * static_cast<std::uint64_t>(k);
  const std::uint64_t datenBytes = std::uint64_t{SegmentdatenGroesse} * static_cast<std::uint64_t>(k);
  auto passt = [&](std::uint32_t zeiger, std::uint64_t bytes) { return bytes <= groesse && zeiger <= groesse - bytes; };
  if (!passt(knotenAlt, knotenBytes) || !passt(laengenAlt, laengenBytes) || !passt(datenAlt, datenBytes))
    return std::nullopt;
  const std::uint64_t gesamt = KopfGroesse + knotenBytes + laengenBytes + datenBytes;
  if (gesamt > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max() - start)) return std::nullopt;

  const auto laengenNeu = static_cast<std::int32_t>(KopfGroesse + knotenBytes);
  const auto datenNeu = static_cast<std::int32_t>(KopfGroesse + knotenBytes + laengenBytes);
  Strukturbild bild;
  bild.U32(n);
  bild.Zeiger(StrukturdatenCommon, start + static_cast<std::int32_t>(KopfGroesse));
  bild.U32(schluss);
  bild.F32(wert1);
  bild.F32(wert2);
  bild.Zeiger(StrukturdatenCommon, start + laengenNeu);
  bild.Zeiger(StrukturdatenCommon, start + datenNeu);
  bild.U32(letzter);
  for (const auto& [zeiger, bytes] : {std::pair{knotenAlt, knotenBytes}, std::pair{laengenAlt, laengenBytes},
                                      std::pair{datenAlt, datenBytes}}) {
    std::string teil(static_cast<std::size_t>(bytes), '\0');
    if (!hilfe.Setzen(zeiger) || (bytes != 0 && !hilfe.Lesen(teil.data(), teil.size()))) return std::nullopt;
    bild.Bytes(teil);
  }
  return bild;
}

bool PeepSplinesSchreiben(OvlArbeitsbereich& ws, const coaster::BahnDaten& bahn, const std::string& datenOrdner,
                          bool& hilfsdateiBenutzt) {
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

  // One walk over the names: a TrackedRide in the pair, the splines counted, and each spline name's entry, the
  // last of equal names winning.
  bool trackedRide = false;
  std::int32_t x = 0;
  std::unordered_map<std::string_view, const OvlNamenseintrag*> splines;
  for (const OvlNamenseintrag& eintrag : paar.Namensliste) {
    const std::string tag = OvlTag(eintrag.Name);
    if (tag == ":trr") trackedRide = true;
    if (tag != ":spl") continue;
    ++x;
    splines[eintrag.Name] = &eintrag;
  }
  if (trackedRide) {
    Melden(ws, 149);
    return false;
  }
  if (x == 0 || x != e) {
    Melden(ws, x == 0 ? 150 : (x < e ? 151 : 152), {{"<X>", std::to_string(x)}, {"<E>", std::to_string(e)}});
    return false;
  }

  // The peep-loop spline first, then the peep-path splines in their order.
  struct Gesucht {
    std::string name;
    int meldung;
  };
  std::vector<Gesucht> gesucht;
  if (!bahn.PeepLoopSplineName.empty()) gesucht.push_back({bahn.PeepLoopSplineName, 153});
  for (std::int32_t k = 1; k <= bahn.PeepPathSplineAnzahl && k < static_cast<std::int32_t>(bahn.PeepPathSplineName.size());
       ++k)
    gesucht.push_back({bahn.PeepPathSplineName[static_cast<std::size_t>(k)], 154});

  OvlLeseDatei hilfe;
  hilfe.ImSpeicherOeffnen(hilfsdatei, paar.Hilfsdaten);
  bool erster = true;
  for (const Gesucht& g : gesucht) {
    const std::string name = g.name + ":spl";
    const auto it = splines.find(name);
    const OvlNamenseintrag* gefunden = it == splines.end() ? nullptr : it->second;
    if (gefunden == nullptr) {
      Melden(ws, g.meldung, {{"<Name>", g.name}});
      return false;
    }
    bool beschaedigt = false;
    if (!SplineSchreiben(ws, name, erster, std::nullopt, gefunden->Datenzeiger, &hilfe, beschaedigt)) {
      if (beschaedigt) Melden(ws, 156, {{"<Name>", name}});
      return false;
    }
    erster = false;
  }
  return true;
}

}  // namespace ovl
