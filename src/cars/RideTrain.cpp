/*
 * Writes the car pair's RideTrain into the unique file. It creates the structure WagenName +
 * ":rit" and appends its 47 four-byte fields to one structure data slot, in record order. It then
 * enters the symbol count. Each write returns false once the workspace has stopped, and the &&
 * chain skips every later write after the first false.
 */
#include "cars/RideTrain.h"

#include "cars/RideCar.h"
#include "cars/WagenOVLsErstellen.h"

namespace cars {

namespace {

using ovl::OvlArbeitsbereich;
// Every field of the record goes to this one slot, so the order of the calls below is the record
// layout.
constexpr int Daten = ovl::StrukturdatenUnique;

// Narrows to float because the record holds 4-byte floats, so fixed values such as 0.00001 are
// stored with float precision.
bool F32(OvlArbeitsbereich& ws, double wert) { return ovl::SlotF32Schreiben(ws, Daten, static_cast<float>(wert)); }
bool I32(OvlArbeitsbereich& ws, std::int32_t wert) { return ovl::SlotI32Schreiben(ws, Daten, wert); }

}  // namespace

bool StationstypGesetzt(const std::string& text) {
  // The words are compared exactly, so "None" or " keine" count as a set station type and are
  // written as a declaration.
  return !text.empty() && text != "none" && text != "kein" && text != "keine" && text != "keiner";
}

bool RideTrainSchreiben(OvlArbeitsbereich& ws, const WagenDaten& wagen) {
  std::int32_t start = 0;
  if (!ovl::StrukturAnlegen(ws, ovl::OvlDatei::Unique, RideTrainLoaderIndex, wagen.WagenName + ":rit", 0, false,
                            start))
    return false;
  bool ok = ovl::DeklarationFeldAnlegen(ws, wagen.ZugName, Daten) &&
            ovl::DeklarationFeldAnlegen(ws, "ZugNameUnknowntotalegal", Daten);
  // Offsets 8 to 28: the RideCar of each position, or 0 where the slot has none.
  for (int p = FrontCar; p <= LinkCar; ++p) {
    // An empty part A marks an unused slot, so 0 is written here. The car build gives a RideCar
    // only to slots with a part A.
    if (wagen.ModellnameTeilA[p].empty())
      ok = ok && I32(ws, 0);
    else
      ok = ok && ovl::SymbolFeldAnlegen(ws, RideCarName(wagen.WagenName, p) + ":ric", Daten);
  }
  // Offsets 32 to 108 hold twenty fields, so the water values begin at 32 + 20 × 4 = 112. Adding
  // or dropping a value here shifts every later offset.
  ok = ok && I32(ws, wagen.WagenanzahlproZugMin) && I32(ws, wagen.WagenanzahlproZugMax) &&
       I32(ws, wagen.WagenanzahlproZugPreset) && F32(ws, wagen.ZugReibung) && F32(ws, 0.06) && F32(ws, 0.02) &&
       F32(ws, wagen.KameraLookahead) && F32(ws, 0.5) && F32(ws, 0.4) && F32(ws, 2.0) && F32(ws, 1.0) &&
       F32(ws, 0.00001) && F32(ws, 0.1) && F32(ws, 0.1) && F32(ws, 0.001) && I32(ws, 0) && F32(ws, 0.004) &&
       F32(ws, 0.1) && F32(ws, wagen.KameraLATiltfactor) && F32(ws, 1.0);
  // Offsets 112 to 136: the water values, with the jet-ski value between C and D.
  ok = ok && F32(ws, wagen.WaterUnknownA) && F32(ws, wagen.WaterUnknownB) && F32(ws, wagen.WaterUnknownC) &&
       F32(ws, wagen.JetSkiUnknown) && F32(ws, wagen.WaterUnknownD) && F32(ws, wagen.WaterUnknownE) &&
       F32(ws, wagen.WaterUnknownF);
  // Offsets 140 to 180 hold the overtaking flag, eight fixed floats and two zero integers.
  ok = ok && I32(ws, wagen.UeberholenFlag) && F32(ws, 5.0) && F32(ws, 15.0) && F32(ws, 5.0) && F32(ws, 7.0) &&
       F32(ws, 9.0) && F32(ws, 11.0) && F32(ws, 0.8) && F32(ws, 0.32) && I32(ws, 0) && I32(ws, 0);
  // Offset 184, the last four of the 188 bytes, holds a declaration of the station type, or 0 when
  // StationstypGesetzt finds none.
  if (StationstypGesetzt(wagen.PrioritaetStationstyp))
    ok = ok && ovl::DeklarationFeldAnlegen(ws, wagen.PrioritaetStationstyp, Daten);
  else
    ok = ok && I32(ws, 0);
  return ok && ovl::SymbolAnzahlEintragen(ws);
}

}  // namespace cars
