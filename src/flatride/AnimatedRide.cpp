/*
 * Writes a flat ride into the OVL workspace. AnimatedRideSchreiben creates the ":anr" structure in
 * the unique file, opens a block in slot 5 and takes that slot's position as the rating record's
 * address. The ride record goes into slot 9 and points to that address and to its path list, which
 * lies right past its 100 bytes. The rating record, written next, points into itself. Finally, the
 * symbol count is entered and a "StyleIndex:int" entry is added to the common name directory.
 */
#include "flatride/AnimatedRide.h"

#include "ovl/Icon.h"

namespace flatride {

namespace {

constexpr int Slot5 = ovl::StrukturdatenCommon;
constexpr int Slot9 = ovl::StrukturdatenUnique;

// A kind-8 sub-record of 24 bytes: the three rating values narrowed to float, the row number and
// the factor.
void Bewertungszeile(ovl::Strukturbild& bild, const coaster::Bewertungszeile& zeile, std::uint32_t nummer) {
  bild.U32(8);
  bild.F32(static_cast<float>(zeile.Err));
  bild.F32(static_cast<float>(zeile.Int));
  bild.F32(static_cast<float>(zeile.Ueb));
  bild.U32(nummer);
  bild.F32(static_cast<float>(zeile.Faktor));
}

}  // namespace

std::string FlatrideIconSymbol(const std::string& cfrIcon) {
  return ovl::EigenesIcon(cfrIcon, ovl::FlatrideIconVariante()) ? std::string("StyleIcon:gsi") : cfrIcon + ":gsi";
}

ovl::Strukturbild AnimatedRideBild(const CFRDaten& cfr, const coaster::BahnDaten& bahn, std::int32_t start,
                                   std::int32_t bewertung) {
  ovl::Strukturbild bild;
  bild.I32(cfr.Kategorie);
  bild.Text(ovl::StringToguitxt(cfr.CFRName));
  bild.Text(ovl::StringToguitxt(cfr.CFRDescription));
  bild.Symbol(FlatrideIconSymbol(cfr.CFRIcon));
  bild.U32(10000);
  bild.I32(-7500);
  bild.U32(0);
  bild.U32(0);
  bild.I32(bahn.BetriebskostenBasis);
  bild.Symbol("Loop:spl");
  bild.I32(bahn.PeepPathSplineAnzahl);
  // Points just past the 100-byte record, where the path symbols appended at the end follow.
  bild.Zeiger(Slot9, start + static_cast<std::int32_t>(AnimatedRideGroesse));
  bild.I32(bahn.BahnFlags);
  bild.I32(bahn.BauhoeheMax);
  // Compared unsigned: a negative attractiveness is written as 200 too.
  const auto attraktivitaet = static_cast<std::uint32_t>(bahn.PeepAttraktivitaet);
  bild.U32(attraktivitaet > 200 ? 200 : attraktivitaet);
  bild.I32(cfr.CFRPeepSitzposition);
  bild.Zeiger(Slot5, bewertung);
  bild.I32(bahn.RundenanzahlMin);
  bild.I32(bahn.RundenanzahlMax);
  bild.I32(bahn.EintrittspreisPreset);
  bild.Symbol(cfr.CFRObjektName + ":sid");
  bild.U32(0);
  bild.U32(0);
  bild.U32(0);
  bild.U32(10);
  // Path names are read from index 1 to the count; index 0 of the list is unused.
  for (std::int32_t k = 1; k <= bahn.PeepPathSplineAnzahl; ++k)
    bild.Symbol(bahn.PeepPathSplineName[static_cast<std::size_t>(k)]);
  return bild;
}

ovl::Strukturbild FlatrideRatingRecord(const coaster::BahnDaten& bahn, std::int32_t start) {
  ovl::Strukturbild bild;
  // The offsets follow from the sizes. Six pointers plus the end word take 28 bytes. Kind 12
  // (4+12) ends at 44, kind 10 (4+8) at 56, and the three kind-8 rows (24 each) end at 80, 104 and
  // 128. Kind 11 (12) ends at 140, the record's size.
  for (std::int32_t unter : {28, 44, 56, 80, 104, 128}) bild.Zeiger(Slot5, start + unter);
  bild.U32(0);

  bild.U32(12);
  bild.F32(60.0f);
  bild.F32(20.0f);
  bild.F32(5.0f);

  bild.U32(10);
  bild.F32(static_cast<float>(bahn.Zuverlaessigkeitsabnahme));
  bild.F32(0.0f);

  Bewertungszeile(bild, bahn.Bewertung[coaster::Basis], 0);
  Bewertungszeile(bild, bahn.Bewertung[coaster::Rundenanzahl], 2);
  Bewertungszeile(bild, bahn.Bewertung[coaster::SzenerieMax], 5);

  bild.U32(11);
  bild.F32(0.0f);
  bild.U32(0);
  return bild;
}

bool AnimatedRideSchreiben(ovl::OvlArbeitsbereich& ws, const CFRDaten& cfr, const coaster::BahnDaten& bahn) {
  std::int32_t start = 0;
  if (!ovl::StrukturAnlegen(ws, ovl::OvlDatei::Unique, AnimatedRideLoaderIndex, cfr.CFRObjektName + ":anr", 0, true,
                            start) ||
      !ovl::BlockOeffnen(ws, Slot5))
    return false;
  // Read right after opening the block and before any write, so the rating record lands at this
  // offset and its self-pointers match.
  const std::int32_t bewertung = ovl::SlotPosition(ws, Slot5);
  // Short-circuits at the first failure; a nonzero result from StrukturbildSchreiben counts as
  // failure.
  if (ovl::StrukturbildSchreiben(ws, Slot9, AnimatedRideBild(cfr, bahn, start, bewertung)) != 0 ||
      ovl::StrukturbildSchreiben(ws, Slot5, FlatrideRatingRecord(bahn, bewertung)) != 0 ||
      !ovl::SymbolAnzahlEintragen(ws))
    return false;

  // "StyleIndex:int": a name entry whose second word is the plain theme type (flag 0, no relocation).
  ovl::Strukturbild index;
  index.Text("StyleIndex:int");
  index.I32(cfr.ThemeType);
  index.U32(0);
  return ovl::StrukturbildSchreiben(ws, ovl::NamensverzeichnisCommon, index) == 0;
}

}  // namespace flatride
