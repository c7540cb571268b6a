#include "cars/RideCar.h"

#include <algorithm>

#include "cars/WagenOVLsErstellen.h"

namespace cars {

namespace {

using ovl::OvlArbeitsbereich;
constexpr int Daten = ovl::StrukturdatenUnique;

bool F32(OvlArbeitsbereich& ws, double wert) { return ovl::SlotF32Schreiben(ws, Daten, static_cast<float>(wert)); }
bool I32(OvlArbeitsbereich& ws, std::int32_t wert) { return ovl::SlotI32Schreiben(ws, Daten, wert); }

// A reference to a model's visual, or a plain 0 when no model is named.
bool VisualFeld(OvlArbeitsbereich& ws, const std::string& modellname) {
  if (modellname.empty()) return ovl::SlotU32Schreiben(ws, Daten, 0);
  return ovl::SymbolFeldAnlegen(ws, modellname + ":svd", Daten);
}

// The seat count as a usable list length: the record holds 1 .. 100 after a read.
std::int32_t Sitzanzahl(const WagenDaten& wagen, int p) {
  return std::clamp(wagen.PeepSitzpositionAnzahl[p], 1, PeepSitzpositionMax);
}

}  // namespace

std::string RideCarName(const std::string& wagenName, int p) { return wagenName + WagenSlotNamen[p]; }

bool RideCarSchreiben(OvlArbeitsbereich& ws, const WagenDaten& wagen, int p, std::int32_t addOns) {
  const std::string name = RideCarName(wagen.WagenName, p);
  std::int32_t start = 0;
  if (!ovl::StrukturAnlegen(ws, ovl::OvlDatei::Unique, RideCarLoaderIndex, name + ":ric", 0, false, start))
    return false;
  const std::int32_t sitze = Sitzanzahl(wagen, p);
  const bool seatListe = sitze > 1;

  bool ok = ovl::DeklarationFeldAnlegen(ws, name, Daten) &&
            ovl::DeklarationFeldAnlegen(ws, "WagenNameUnknown2totalegal", Daten) &&
            I32(ws, wagen.PeepSitzposition[p][1]) &&
            ovl::SymbolFeldAnlegen(ws, wagen.ModellnameTeilA[p] + ":svd", Daten) && F32(ws, wagen.TraegheitTeilA[p]) &&
            VisualFeld(ws, wagen.ModellnameTeilB[p]) && I32(ws, wagen.BewegungsachsenTyp[p]) &&
            F32(ws, wagen.TraegheitTeilB[p]) && F32(ws, wagen.BewegungsachsenStabilitaet[p]) && I32(ws, 0) &&
            F32(ws, -1.0) && F32(ws, wagen.BewegungsachsenSchwung[p]) && I32(ws, 0) &&
            F32(ws, wagen.BewegungsachsenUnknown[p]) && F32(ws, wagen.BewegungsachsenAnschlag[p]);
  // Offsets 60 to 72: the swing; the third float repeats the side swing.
  const bool schwankung = wagen.Seitenschwankung[p] != 0.0 || wagen.Hoehenschwankung[p] != 0.0;
  ok = ok && I32(ws, schwankung ? 1 : 0) && F32(ws, wagen.Seitenschwankung[p]) &&
       F32(ws, wagen.Hoehenschwankung[p]) && F32(ws, wagen.Seitenschwankung[p]);
  // Offsets 76 to 120: the animation numbers.
  for (const ProSlot<std::int32_t>* anim :
       {&wagen.AnimNrFeatureStart, &wagen.AnimNrFeatureLoop, &wagen.AnimNrFeatureStop, &wagen.AnimNrFeatureIdle,
        &wagen.AnimNrRestraintOpening, &wagen.AnimNrRestraintOpenedIdle, &wagen.AnimNrRestraintClosing,
        &wagen.AnimNrRestraintClosedIdle, &wagen.AnimNrDoorOpening, &wagen.AnimNrDoorOpenedIdle,
        &wagen.AnimNrDoorClosing, &wagen.AnimNrDoorClosedIdle})
    ok = ok && I32(ws, (*anim)[p]);
  for (int i = 0; i < 8; ++i) ok = ok && I32(ws, -1);
  // Offsets 156 and 160: the seat list, which starts the next block of the common data slot.
  if (seatListe) {
    ok = ok && I32(ws, addOns == 1 ? SeatListeTypAddOns : SeatListeTypOhneAddOns) &&
         ovl::PointerFeldAnlegen(ws, ovl::StrukturdatenCommon, ovl::SlotPosition(ws, ovl::StrukturdatenCommon), Daten);
  } else {
    ok = ok && I32(ws, 0) && I32(ws, 0);
  }
  // Offsets 164 to 200: wheel sets front right, front left, rear right, rear left, each with a zero word, then
  // the two axles.
  ok = ok && VisualFeld(ws, wagen.ModellnameWheelSetFR[p]) && I32(ws, 0) &&
       VisualFeld(ws, wagen.ModellnameWheelSetFL[p]) && I32(ws, 0) &&
       VisualFeld(ws, wagen.ModellnameWheelSetRR[p]) && I32(ws, 0) &&
       VisualFeld(ws, wagen.ModellnameWheelSetRL[p]) && I32(ws, 0) && VisualFeld(ws, wagen.ModellnameAxleF[p]) &&
       VisualFeld(ws, wagen.ModellnameAxleR[p]);
  ok = ok && I32(ws, wagen.BogieTypF[p]) && I32(ws, wagen.BogieTypR[p]) && I32(ws, 0) && F32(ws, -1.0) &&
       I32(ws, -1);
  for (int i = 0; i < 4; ++i) ok = ok && F32(ws, -1.0);
  if (!ok || !ovl::SymbolAnzahlEintragen(ws)) return false;

  if (seatListe) {
    if (!ovl::BlockOeffnen(ws, ovl::StrukturdatenCommon)) return false;
    for (std::int32_t i = 1; i <= sitze; ++i)
      if (!ovl::SlotI32Schreiben(ws, ovl::StrukturdatenCommon, wagen.PeepSitzposition[p][i])) return false;
  }
  return true;
}

bool RideCarsSchreiben(OvlArbeitsbereich& ws, const WagenDaten& wagen, std::int32_t addOns) {
  for (int p = FrontCar; p <= LinkCar; ++p)
    if (!wagen.ModellnameTeilA[p].empty() && !RideCarSchreiben(ws, wagen, p, addOns)) return false;
  return true;
}

}  // namespace cars
