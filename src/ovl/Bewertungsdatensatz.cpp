/*
 * Lays out the rating record as a Strukturbild whose pointers are absolute offsets into slot 5,
 * computed from `start`.
 */
#include "ovl/Bewertungsdatensatz.h"

namespace ovl {

namespace {
constexpr int SlotStrukturdatenCommon = 5;
constexpr std::int32_t KriteriumStart = 156;
constexpr std::int32_t KriteriumGroesse = 24;
}  // namespace

Strukturbild Bewertungsdatensatz(const coaster::BahnDaten& bahn, std::int32_t start) {
  Strukturbild bild;
  // The list of 30 pointers to the sub-records, ended by a plain 0.
  bild.Zeiger(SlotStrukturdatenCommon, start + 124);
  bild.Zeiger(SlotStrukturdatenCommon, start + 140);
  bild.Zeiger(SlotStrukturdatenCommon, start + 152);
  // Each criterion sub-record is 24 bytes, starting at offset 156: row 0 at start+156, row 1 at
  // start+180, and row 24 at start+732, which ends at 756.
  for (std::int32_t i = 0; i < coaster::BewertungZeilen; ++i)
    bild.Zeiger(SlotStrukturdatenCommon, start + KriteriumStart + KriteriumGroesse * i);
  bild.Zeiger(SlotStrukturdatenCommon, start + 756);
  bild.Zeiger(SlotStrukturdatenCommon, start + 760);
  // With this closing 0 the list of 30 pointers takes 124 bytes, which is where the first
  // sub-record begins.
  bild.U32(0);

  bild.U32(12);
  bild.F32(55.0f);
  bild.F32(20.0f);
  bild.F32(10.0f);

  bild.U32(10);
  bild.F32(static_cast<float>(bahn.Zuverlaessigkeitsabnahme));
  bild.F32(0.0f);

  bild.U32(0);

  for (std::size_t i = 0; i < bahn.Bewertung.size(); ++i) {
    const coaster::Bewertungszeile& zeile = bahn.Bewertung[i];
    bild.U32(8);
    bild.F32(static_cast<float>(zeile.Err));
    bild.F32(static_cast<float>(zeile.Int));
    bild.F32(static_cast<float>(zeile.Ueb));
    bild.U32(Bewertungskriterium[i]);
    bild.F32(static_cast<float>(zeile.Faktor));
  }

  // At start+756, the four bytes the 29th pointer names. The 30th pointer names the 12 bytes at
  // 760, which end the record at 772.
  bild.U32(0);

  // When both special section names are empty, the record gets 1.0 and 29; otherwise it gets 0.0
  // and 0.
  const bool ohneSpezialA = bahn.SpezialTrackSectionNameAMitte.empty() && bahn.SpezialTrackSectionNameAEnde.empty();
  bild.U32(11);
  bild.F32(ohneSpezialA ? 1.0f : 0.0f);
  bild.U32(ohneSpezialA ? 29 : 0);
  return bild;
}

}  // namespace ovl
