/*
 * Builds one TrackSection record per section and writes them into the track pair's structure data.
 * Splinenamen gives a section's four spline names. MitWasserSplines decides whether the section
 * has two splines and five symbols, or four splines and seven symbols. TrackSectionBild lays out
 * the record's fields in order. TrackSectionsSchreiben opens both structure blocks first, then
 * creates each section's structure, writes its image and enters its symbol count.
 */
#include "track/TrackSection.h"

#include <array>

namespace track {

namespace {

// The car values are whole numbers in the data; the record holds them as floats.
float AlsFloat(std::int32_t wert) { return static_cast<float>(static_cast<std::uint32_t>(wert)); }

// Water splines only when the section's WaterSplineFlag is exactly 1; u is the 1-based section
// index into the column.
bool MitWasserSplines(const SchienenDaten& schienen, std::int32_t u) {
  return schienen.TrackSectionTabelle.WaterSplineFlag[static_cast<std::size_t>(u)] == 1;
}

// Section <N>'s splines as its record names them: left, right, water left, water right.
std::array<std::string, 4> Splinenamen(const std::string& abschnittsname) {
  return {abschnittsname + "SplineL:spl", abschnittsname + "SplineR:spl", abschnittsname + "WaterSplineL:spl",
          abschnittsname + "WaterSplineR:spl"};
}

}  // namespace

// Mirrors the curvature icon: 1..3 become 4..6 and the reverse, so 2 gives 5 and 5 gives 2; any
// other value, such as 0 or 7, is kept.
std::int32_t GespiegelteKruemmung(std::int32_t kruemmung) {
  if (kruemmung >= 1 && kruemmung <= 3) return kruemmung + 3;
  if (kruemmung >= 4 && kruemmung <= 6) return kruemmung - 3;
  return kruemmung;
}

std::vector<std::string> TrackSectionSplines(const SchienenDaten& schienen, const std::string& abschnittsname,
                                             std::int32_t u) {
  const std::array<std::string, 4> namen = Splinenamen(abschnittsname);
  // Left and right only, or all four when the section has water splines.
  return {namen.begin(), namen.begin() + (MitWasserSplines(schienen, u) ? 4 : 2)};
}

std::uint32_t TrackSectionSymbolanzahl(const SchienenDaten& schienen, std::int32_t u) {
  // Five symbols are the SceneryItem and the left and right splines, each written twice; the two
  // water splines make seven. SchienenpaarPointerBedarf counts by the same numbers.
  return MitWasserSplines(schienen, u) ? 7 : 5;
}

ovl::Strukturbild TrackSectionBild(const SchienenDaten& schienen, const std::string& abschnittsname, std::int32_t u) {
  const TrackSectionSpalten& t = schienen.TrackSectionTabelle;
  const auto i = static_cast<std::size_t>(u);
  const std::string& n = abschnittsname;
  const auto [links, rechts, wasserLinks, wasserRechts] = Splinenamen(n);
  ovl::Strukturbild b;
  b.Text(n);
  b.Symbol(n + ":sid");
  b.I32(t.IconKruemmung[i]);
  b.I32(GespiegelteKruemmung(t.IconKruemmung[i]));
  b.I32(t.IconSpezial[i]);
  b.I32(t.LimitierteRichtung[i]);
  b.I32(t.Extratyp[i]);
  b.I32(t.Extratyp[i]);
  // The join splines are the section's own (no separate join splines), and there are no extra splines.
  b.Symbol(links);
  b.Symbol(rechts);
  b.Symbol(links);
  b.Symbol(rechts);
  b.U32(0);
  b.U32(0);
  b.Nullbytes(3 * 4);
  b.U32(25);
  b.I32(t.IconSteigungBeginn[i]);
  b.I32(t.IconKippungBeginn[i]);
  b.Nullbytes(4 * 4);
  b.U32(25);
  b.I32(t.IconSteigungEnde[i]);
  b.I32(t.IconKippungEnde[i]);
  b.U32(0);
  b.U32(0);  // speed list: none, the speed modifier is 0
  b.U32(0);
  b.Nullbytes(4 * 4);
  b.F32(1.0f);
  for (const std::vector<std::int32_t>* anim :
       {&t.AnimNrRideStopped, &t.AnimNrRideStarting, &t.AnimNrRideRunning, &t.AnimNrRideStopping,
        &t.AnimNrSpezialHalteSectionInMotion, &t.AnimNrSpezialHalteSectionHolding,
        &t.AnimNrSpezialHalteSectionReleasing, &t.AnimNrSpezialHalteSectionReleased,
        &t.AnimNrSpezialHalteSectionReturning})
    b.I32((*anim)[i]);
  b.Nullbytes(3 * 4);
  // AlsFloat goes through unsigned, so a negative value such as -1 becomes about 4.29e9 rather
  // than -1.0.
  b.F32(AlsFloat(t.WagenSeitenschwankung[i]));
  b.F32(AlsFloat(t.WagenHoehenschwankung[i]));
  b.F32(AlsFloat(t.WagenSeitenschwankung[i]));
  b.F32(AlsFloat(t.WagenDrehungsgeschw[i]));
  b.F32(AlsFloat(t.WagenDrehungsgeschw[i]));
  b.U32(0);
  const bool wasser = MitWasserSplines(schienen, u);
  b.I32(t.WaterSplineFlag[i]);
  b.SymbolOderNull(wasser, wasserLinks);
  b.SymbolOderNull(wasser, wasserRechts);
  b.U32(0);
  return b;
}

bool TrackSectionsSchreiben(ovl::OvlArbeitsbereich& ws, const SchienenDaten& schienen, const coaster::BahnDaten& bahn) {
  // Both blocks are opened before any section; on a false result the caller closes the workspace.
  if (!ovl::BlockOeffnen(ws, ovl::StrukturdatenUnique) || !ovl::BlockOeffnen(ws, ovl::StrukturdatenCommon))
    return false;
  for (std::int32_t u = 1; u <= bahn.TrackSectionAnzahl; ++u) {
    const std::string& name = bahn.TrackSectionName[static_cast<std::size_t>(u)];
    std::int32_t start = 0;
    // The first failing step stops the pass at that section.
    if (!ovl::StrukturAnlegen(ws, ovl::OvlDatei::Unique, TrackSectionLoaderIndex, name + ":tks", 0, false, start) ||
        ovl::StrukturbildSchreiben(ws, ovl::StrukturdatenUnique, TrackSectionBild(schienen, name, u)) != 0 ||
        !ovl::SymbolAnzahlEintragen(ws))
      return false;
  }
  return true;
}

}  // namespace track
