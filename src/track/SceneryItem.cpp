/*
 * Writes the track pair's SceneryItems. For each section in list order, a structure goes into the
 * unique file's block, and a tile record goes into the common file's block, which the item points
 * to. SceneryItemBild and SceneryItemKachelBild only build byte images. SceneryItemsSchreiben
 * allocates the structure, notes the common position and writes both images in that order.
 */
#include "track/SceneryItem.h"

namespace track {

std::string SceneryItemDatenpfad(const std::string& schienenOVLName, const std::string& abschnittsname) {
  // Example: "TrackQBV_Foo" and "Bar" give tracks\TrackedRides\TrackQBV_Foo\Bar_data; each "\\" in
  // the literal is one backslash.
  return "tracks\\TrackedRides\\" + schienenOVLName + "\\" + abschnittsname + "_data";
}

ovl::Strukturbild SceneryItemBild(const SchienenDaten& schienen, const shell::GemeinsameWerte& gemeinsam,
                                  const std::string& abschnittsname, std::int32_t u, std::int32_t start,
                                  std::int32_t kachel) {
  const TrackSectionSpalten& t = schienen.TrackSectionTabelle;
  const auto i = static_cast<std::size_t>(u);
  ovl::Strukturbild b;
  b.U32(0);
  b.I32(t.ObjektFlags[i]);
  b.U16(0);
  b.U16(0);
  b.U32(0);
  b.U32(1);  // tiles in Y: a section covers one tile
  b.U32(1);  // tiles in X
  b.Zeiger(ovl::StrukturdatenCommon, kachel);
  b.Nullbytes(6 * 4);
  b.U32(0);  // support list: none, the section's support type is the track type's, which is "none"
  b.U32(0);
  b.U32(200);  // cost
  b.U32(200);  // second cost
  b.U32(5);
  // A section with any non-zero special icon takes SpezialSceneryType instead of the shared
  // SIDSceneryType.
  b.I32(t.IconSpezial[i] != 0 ? SpezialSceneryType : gemeinsam.SIDSceneryType);
  b.U32(0);  // no support type name
  b.U32(1);  // one visual reference, in the field after the record
  // Points just past the 212-byte record, at the visual reference field that the final Symbol
  // fills.
  b.Zeiger(ovl::StrukturdatenUnique, start + static_cast<std::int32_t>(SceneryItemGroesse));
  b.U32(0);  // no icon
  b.Nullbytes(2 * 4);
  b.Text(SceneryItemDatenpfad(schienen.SchienenOVLName, abschnittsname));
  b.Nullbytes(9 * 4);
  b.I32(gemeinsam.DefaultRecolorNr1);
  b.I32(gemeinsam.DefaultRecolorNr2);
  b.I32(gemeinsam.DefaultRecolorNr3);
  b.Nullbytes(15 * 4);
  b.Symbol(abschnittsname + ":svd");
  return b;
}

ovl::Strukturbild SceneryItemKachelBild(std::int32_t start) {
  ovl::Strukturbild b;
  b.U32(0);
  b.U32(0);
  b.U32(0);
  // Points at offset 20, the record's last word: the list's single 0 entry, with its count 1 just
  // before it.
  b.Zeiger(ovl::StrukturdatenCommon, start + 20);
  b.U32(1);
  b.U32(0);
  return b;
}

bool SceneryItemsSchreiben(ovl::OvlArbeitsbereich& ws, const SchienenDaten& schienen, const coaster::BahnDaten& bahn,
                           const shell::GemeinsameWerte& gemeinsam) {
  if (!ovl::BlockOeffnen(ws, ovl::StrukturdatenUnique) || !ovl::BlockOeffnen(ws, ovl::StrukturdatenCommon))
    return false;
  for (std::int32_t u = 1; u <= bahn.TrackSectionAnzahl; ++u) {
    const std::string& name = bahn.TrackSectionName[static_cast<std::size_t>(u)];
    std::int32_t start = 0;
    if (!ovl::StrukturAnlegen(ws, ovl::OvlDatei::Unique, SceneryItemLoaderIndex, name + ":sid", 0, false, start))
      return false;
    // Read before anything is written to the common block, so the item's pointer and the tile
    // record land on the same offset.
    const std::int32_t kachel = ovl::SlotPosition(ws, ovl::StrukturdatenCommon);
    // A non-zero result counts as failure; the first failure ends the loop, and the sections
    // written before it stay written.
    if (ovl::StrukturbildSchreiben(ws, ovl::StrukturdatenUnique,
                                   SceneryItemBild(schienen, gemeinsam, name, u, start, kachel)) != 0 ||
        !ovl::SymbolAnzahlEintragen(ws) ||
        ovl::StrukturbildSchreiben(ws, ovl::StrukturdatenCommon, SceneryItemKachelBild(kachel)) != 0)
      return false;
  }
  return true;
}

}  // namespace track
