#include "flatride/FlatrideOVLsErstellen.h"

#include "flatride/AnimatedRide.h"
#include "flatride/CFRModell.h"
#include "flatride/CFRStyle.h"
#include "flatride/FlatrideOVLMeldungen.h"
#include "flatride/FlatrideOVLModell.h"
#include "ovl/Ausgaberahmen.h"
#include "ovl/BahnOVLsErstellen.h"
#include "ovl/BahnOvlMeldungen.h"
#include "ovl/OvlLeser.h"
#include "ovl/OvlPaar.h"
#include "platform/Dateien.h"
#include "modell/ModellMeldungen.h"

namespace flatride {

namespace {

// Phase 12: the working files of stage A go and the temp folder is made afresh for stage B. A missing file is
// no error; nothing here is reported.
void ArbeitsdateienEntfernen(const std::string& tempOrdner) {
  ovl::ArbeitsdateienLoeschen(tempOrdner, true, true);
  plattform::OrdnerAnlegen(tempOrdner);
}

}  // namespace

FlatridePfade FlatridePfadeBilden(const std::string& ordner, const CFRDaten& cfr) {
  FlatridePfade p;
  p.Ausgabeordner = ordner + cfr.CFRObjektName;
  p.StyleCommon = p.Ausgabeordner + "\\Style.common.ovl";
  p.StyleUnique = p.Ausgabeordner + "\\Style.unique.ovl";
  p.ModellCommon = p.Ausgabeordner + "\\" + cfr.CFRObjektName + ".common.ovl";
  p.ModellUnique = p.Ausgabeordner + "\\" + cfr.CFRObjektName + ".unique.ovl";
  p.Eingabemodell = ordner + cfr.CFRModellName + ".common.ovl";
  return p;
}

bool FlatrideAusgabeordnerBereit(shell::TForm1& form, const CFRDaten& cfr, const FlatridePfade& pfade) {
  const shell::Programmoptionen& opt = form.Optionen();
  // The reader lets only letters and digits into the names; a record filled otherwise must not send the
  // output folder or the model read outside the data folder.
  std::optional<std::string> abgelehnt = ovl::BahnInternNameAbgelehnt(cfr.CFRObjektName);
  if (!abgelehnt && cfr.CFRModellName.find_first_of("\\/:.") != std::string::npos) abgelehnt = cfr.CFRModellName;
  if (abgelehnt) {
    ovl::BahnOvlMeldungZeigen(form.ui(), opt.SpracheEnglisch, 935, {{"<Name>", *abgelehnt}});
    return false;
  }
  const auto melden = [&](int nummer) {
    modell::ModellMeldungAnzeigen(form.ui(), FlatrideOVLMeldungstabelle(), nummer, opt.SpracheEnglisch,
                                 {{"<Ordner>", pfade.Ausgabeordner}});
  };
  return ovl::AusgabeordnerBereit(
      form, opt.CFRDatenOrdner, cfr.CFRObjektName,
      {pfade.StyleCommon, pfade.StyleUnique, pfade.ModellCommon, pfade.ModellUnique},
      "Gleichnamige Flatride.ovls existieren bereits. Möchten Sie sie überschreiben?", [&] { melden(542); },
      [&] { melden(543); });
}

std::int32_t FlatrideStyleOVLErstellen(shell::TForm1& form, const CFRDaten& cfr, coaster::BahnDaten& bahn,
                                       const shell::GemeinsameWerte& gemeinsam, ovl::OvlArbeitsbereich& ws,
                                       const FlatridePfade& pfade) {
  const shell::Programmoptionen& opt = form.Optionen();
  // Phase 3: the temp folder may exist already. Whatever ends the stage from here on, its working files go (the
  // guard).
  plattform::OrdnerAnlegen(opt.TempOrdner);
  const ovl::Arbeitsdateiwache wache(ws, opt.TempOrdner);
  // Phases 4 and 5: the model's splines and the peep-path list.
  if (!ModellSplinesPruefen(form.ui(), opt.SpracheEnglisch, pfade.Eingabemodell, cfr.CFRModellName, opt.TempOrdner,
                            bahn))
    return 0;
  // Phases 6 to 11.
  if (!ovl::ArbeitsbereichZuruecksetzen(ws, opt, form.ui())) return 0;
  bool icondatei = false;
  if (!AnimatedRideSchreiben(ws, cfr, bahn) ||
      !StyleRestSchreiben(ws, cfr, bahn, gemeinsam, opt.CFRDatenOrdner, pfade.StyleCommon, pfade.StyleUnique,
                          icondatei))
    return 0;
  // Phase 12.
  ArbeitsdateienEntfernen(opt.TempOrdner);
  return 1;
}

std::int32_t FlatrideOVLsErstellenAuslagerung(shell::TForm1& form, const CFRDaten& cfr, coaster::BahnDaten& bahn,
                                              const shell::GemeinsameWerte& gemeinsam, ovl::OvlArbeitsbereich& ws) {
  const FlatridePfade pfade = FlatridePfadeBilden(form.Optionen().CFRDatenOrdner, cfr);
  if (!FlatrideAusgabeordnerBereit(form, cfr, pfade)) return 0;
  // The model's common file is read by both stages (its splines, then the model): it is read from the disk once.
  const ovl::OvlPaardateienBehalten behalten;
  if (!FlatrideStyleOVLErstellen(form, cfr, bahn, gemeinsam, ws, pfade)) return 0;
  // Stage B: the model pair.
  return CFRModellOVLErstellen(form, cfr, bahn, ws);
}

}  // namespace flatride
