/*
 * Writes the part of the Style pair that follows the AnimatedRide: first the icon, then the
 * SceneryItem record in slot 9 with its footprint table in slot 5, and last the finished pair with
 * the loader table and the icon's extra data. The slot 5 block is opened and the structure created
 * before either image is built, because the record needs its own start and the slot 5 position
 * where the footprint table goes. A failing step stops the chain with false.
 */
#include "flatride/CFRStyle.h"

#include "flatride/AnimatedRide.h"
#include "ovl/Icon.h"
#include "ovl/OvlMeldungen.h"

namespace flatride {

namespace {

constexpr int Slot5 = ovl::StrukturdatenCommon;
constexpr int Slot9 = ovl::StrukturdatenUnique;
// Bytes per footprint entry: three zero words, one pointer and a 1, four bytes each.
constexpr std::int32_t KachelEintrag = 20;

}  // namespace

// The order fixes the loader indices, so SceneryItem at index 3 must stay in step with
// SceneryItemLoaderIndex.
std::vector<ovl::OvlLoader> StyleLoaderTabelle() {
  return {{"FGDK", "AnimatedRide", 1, "anr"},
          {"FGDK", "Flic", 2, "flic"},
          {"FGDK", "GUISkinItem", 1, "gsi"},
          {"RCT3", "SceneryItem", 1, "sid"},
          {"FGDK", "Texture", 2, "tex"}};
}

std::int64_t Kachelanzahl(const CFRDaten& cfr) {
  // The product is formed in 64 bits so that two large int32 sides cannot overflow; 3 by 4 gives
  // 12.
  if (cfr.KachelanzahlX <= 0 || cfr.KachelanzahlY <= 0) return 0;
  return static_cast<std::int64_t>(cfr.KachelanzahlX) * cfr.KachelanzahlY;
}

ovl::Strukturbild SceneryItemBild(const CFRDaten& cfr, const coaster::BahnDaten& bahn,
                                  const shell::GemeinsameWerte& gemeinsam, std::int32_t start, std::int32_t kacheln) {
  ovl::Strukturbild bild;
  for (int i = 0; i < 4; ++i) bild.U32(0);
  bild.I32(cfr.KachelanzahlY);  // Y before X
  bild.I32(cfr.KachelanzahlX);
  bild.Zeiger(Slot5, kacheln);
  for (int i = 0; i < 6; ++i) bild.F32(0.0f);
  bild.U32(0);
  bild.U32(0);
  bild.I32(bahn.BahnkostenVorschau);
  bild.I32(bahn.BahnkostenVorschau);
  bild.U32(5);
  bild.U32(23);
  bild.U32(0);  // no support type
  bild.U32(1);
  // Points at the visual symbol written right after the 212-byte record, at start + 212.
  bild.Zeiger(Slot9, start + static_cast<std::int32_t>(SceneryItemGroesse));
  bild.Symbol(FlatrideIconSymbol(cfr.CFRIcon));
  bild.U32(0);
  bild.U32(0);
  // Where the installed model pair lies inside the game folder.
  bild.Text("Style\\Custom\\" + cfr.CFRObjektName + "\\" + cfr.CFRObjektName);
  for (int i = 0; i < 9; ++i) bild.U32(0);
  bild.I32(gemeinsam.DefaultRecolorNr1);
  bild.I32(gemeinsam.DefaultRecolorNr2);
  bild.I32(gemeinsam.DefaultRecolorNr3);
  for (int i = 0; i < 15; ++i) bild.U32(0);
  bild.Symbol(cfr.CFRObjektName + ":svd");
  return bild;
}

ovl::Strukturbild KachelTabelle(std::int64_t anzahl, std::int32_t start) {
  ovl::Strukturbild bild;
  // Address of the zero words that follow all entries. With start 100 and 2 squares, the entries
  // lie at 100 and 120 and the words at 140 and 144; entry p points at 140 + 4p.
  const std::int64_t woerter = start + KachelEintrag * anzahl;
  for (std::int64_t p = 0; p < anzahl; ++p) {
    bild.U32(0);
    bild.U32(0);
    bild.U32(0);
    bild.Zeiger(Slot5, static_cast<std::int32_t>(woerter + 4 * p));
    bild.U32(1);
  }
  bild.Nullbytes(static_cast<std::size_t>(4 * anzahl));
  return bild;
}

bool SceneryItemSchreiben(ovl::OvlArbeitsbereich& ws, const CFRDaten& cfr, const coaster::BahnDaten& bahn,
                          const shell::GemeinsameWerte& gemeinsam) {
  const std::int64_t anzahl = Kachelanzahl(cfr);
  // Each square costs one relocation in slot 5: a footprint beyond the whole slot's room stops before its
  // table is built in memory (smaller ones meet the writer's own limit as any structure does).
  if (anzahl > ovl::MaxRelocationsProSlot) {
    if (ws.ui != nullptr) ovl::OvlMeldungZeigen(*ws.ui, ws.SpracheEnglisch, 931);
    ovl::ArbeitsbereichSchliessen(ws);
    ws.Abgebrochen = true;
    return false;
  }
  std::int32_t start = 0;
  if (!ovl::BlockOeffnen(ws, Slot5) ||
      !ovl::StrukturAnlegen(ws, ovl::OvlDatei::Unique, SceneryItemLoaderIndex, cfr.CFRObjektName + ":sid", 0, true,
                            start))
    return false;
  // Taken after the structure is created, so the footprint table starts at the slot 5 position
  // that the record's pointer names.
  const std::int32_t kacheln = ovl::SlotPosition(ws, Slot5);
  // Short-circuit order: the symbol count is entered only after the record is written, and the
  // footprint table only after both steps succeed.
  return ovl::StrukturbildSchreiben(ws, Slot9, SceneryItemBild(cfr, bahn, gemeinsam, start, kacheln)) == 0 &&
         ovl::SymbolAnzahlEintragen(ws) && ovl::StrukturbildSchreiben(ws, Slot5, KachelTabelle(anzahl, kacheln)) == 0;
}

bool StyleRestSchreiben(ovl::OvlArbeitsbereich& ws, const CFRDaten& cfr, const coaster::BahnDaten& bahn,
                        const shell::GemeinsameWerte& gemeinsam, const std::string& cfrDatenOrdner,
                        const std::string& commonPfad, const std::string& uniquePfad, bool& icondateiBenutzt) {
  // One variant serves both the icon write and the pair's extra data, so the two agree.
  const ovl::IconVariante variante = ovl::FlatrideIconVariante();
  if (!ovl::IconSchreiben(ws, cfr.CFRIcon, variante, cfrDatenOrdner, icondateiBenutzt) ||
      !SceneryItemSchreiben(ws, cfr, bahn, gemeinsam))
    return false;
  ovl::OvlPaarBeschreibung paar;
  paar.CommonPfad = commonPfad;
  paar.UniquePfad = uniquePfad;
  paar.Loader = StyleLoaderTabelle();
  paar.Extradaten = ovl::EigenesIcon(cfr.CFRIcon, variante);
  paar.Trailer = false;
  return ovl::OvlPaarFertigstellen(ws, paar);
}

}  // namespace flatride
