#include "cars/WagenOVLsErstellen.h"

#include "cars/RideCar.h"
#include "cars/RideTrain.h"
#include "cars/WagenModell.h"
#include "cars/WagenOVLMeldungen.h"
#include "ovl/Ausgaberahmen.h"
#include "ovl/BahnOVLsErstellen.h"
#include "ovl/OvlLeser.h"
#include "platform/Dateien.h"
#include "shell/Main.h"

namespace cars {

namespace {

constexpr int MeldungAusgabeordner = 205;
constexpr int MeldungVerknuepfung = 206;
constexpr int MeldungName = 935;

// Step 2: the output folder and the overwrite question. False when the build must not go on.
bool AusgabeordnerBereit(shell::TForm1& form, const std::string& name, const std::string& common,
                         const std::string& unique) {
  const std::string& datenOrdner = form.Optionen().WagenDatenOrdner;
  const auto melden = [&](int nummer) {
    WagenOvlMeldungZeigen(form.ui(), form.Optionen().SpracheEnglisch, nummer, {{"<Ordner>", datenOrdner + name}});
  };
  return ovl::AusgabeordnerBereit(
      form, datenOrdner, name, {common, unique},
      "Gleichnamige Wagen.ovls existieren bereits. Möchten Sie sie überschreiben?",
      [&] { melden(MeldungAusgabeordner); }, [&] { melden(MeldungVerknuepfung); });
}

// Step 8: the models of every slot, each chosen name taken over at once. The slot's shared-texture flag
// starts at 0 for each slot.
bool ModelleUebernehmen(shell::TForm1& form, const WagenDaten& wagen, ovl::OvlArbeitsbereich& ws,
                        const ovl::Budgetzeile& ausgabebudget,
                        std::array<std::int32_t, WagenSlotPlaetze>& sharedTextureReferenz) {
  // The models of all slots share one budget, the data file's and theirs together.
  modell::Baubudget bau(ovl::Datendateibytes(form.Daten.Datendateien.WagenDatenZeichen), ausgabebudget);
  for (int p = FrontCar; p <= LinkCar; ++p) {
    sharedTextureReferenz[p] = 0;
    for (const std::string& name : GewaehlteModellnamen(wagen, p))
      if (!WagenModellUebernehmen(form, ws, bau, p, name, sharedTextureReferenz[p])) return false;
  }
  return true;
}

}  // namespace

bool WagenPaarErstellen(ovl::OvlArbeitsbereich& ws, const shell::Programmoptionen& opt, const std::string& wagenName,
                        const std::string& ausgabeordner,
                        const std::array<std::int32_t, WagenSlotPlaetze>& sharedTextureReferenz) {
  ovl::OvlPaarBeschreibung paar;
  paar.CommonPfad = ausgabeordner + "\\" + wagenName + ".common.ovl";
  paar.UniquePfad = ausgabeordner + "\\" + wagenName + ".unique.ovl";
  paar.Loader = WagenLoaderTabelle();
  bool texturReferenz = false;
  for (int p = FrontCar; p <= LinkCar; ++p) texturReferenz = texturReferenz || sharedTextureReferenz[p] != 0;
  if (texturReferenz) paar.Referenzen.assign(SharedTexturPaare.begin(), SharedTexturPaare.end());
  paar.Trailer = true;
  if (!ovl::OvlPaarFertigstellen(ws, paar)) return false;
  // Step 10, clean-up: the working files go; failures here are not reported.
  ovl::ArbeitsdateienLoeschen(opt.TempOrdner, true, false);
  // Step 10, companions: the shared texture pairs that exist beside the data file, each replacing its copy; one
  // that did not arrive is reported.
  return ovl::TexturdateienKopieren(*ws.ui, opt.SpracheEnglisch, opt.WagenDatenOrdner,
                                    ausgabeordner,
                                    {"Texture.common.ovl", "Texture.unique.ovl", "Textures.common.ovl",
                                     "Textures.unique.ovl", "CustomLogo.common.ovl", "CustomLogo.unique.ovl"});
}

std::vector<ovl::OvlLoader> WagenLoaderTabelle() {
  return {{"RCT3", "BoneAnim", 1, "ban"},         {"RCT3", "BoneShape", 1, "bsh"},
          {"FGDK", "FlexiTexture", 1, "ftx"},     {"FGDK", "RideCar", 1, "ric"},
          {"FGDK", "RideTrain", 1, "rit"},        {"FGDK", "Spline", 1, "spl"},
          {"RCT3", "SceneryItemVisual", 1, "svd"}};
}

int WagenNamenPruefung(const WagenSlotTabelle& slots, int& n) {
  n = 0;
  for (int p = FrontCar; p <= LinkCar; ++p)
    if (!slots.ModellnameTeilA[p].empty()) ++n;
  const bool front = !slots.ModellnameTeilA[FrontCar].empty();
  const bool middle = !slots.ModellnameTeilA[MiddleCar].empty();
  if (n == 0) return 201;
  if (n == 1 && !front) return 202;
  if (n == 2 && (!front || !middle)) return 203;
  if (n >= 3 && (!front || !middle)) return 204;
  return 0;
}

std::vector<std::string> GewaehlteModellnamen(const WagenSlotTabelle& s, int p) {
  // Each name with the earlier names of its group that make it a repeat.
  const std::string* const a = &s.ModellnameTeilA[p];
  const std::string* const b = &s.ModellnameTeilB[p];
  const std::string* const fl = &s.ModellnameWheelSetFL[p];
  const std::string* const fr = &s.ModellnameWheelSetFR[p];
  const std::string* const rl = &s.ModellnameWheelSetRL[p];
  const std::string* const rr = &s.ModellnameWheelSetRR[p];
  const std::string* const af = &s.ModellnameAxleF[p];
  const std::string* const ar = &s.ModellnameAxleR[p];
  const std::vector<std::pair<const std::string*, std::vector<const std::string*>>> reihe = {
      {a, {}}, {b, {a}}, {fl, {}}, {fr, {fl}}, {rl, {fl, fr}}, {rr, {fl, fr, rl}}, {af, {}}, {ar, {af}}};
  std::vector<std::string> namen;
  for (const auto& [name, vorgaenger] : reihe) {
    if (name->empty()) continue;
    bool wiederholt = false;
    for (const std::string* v : vorgaenger) wiederholt = wiederholt || *v == *name;
    if (!wiederholt) namen.push_back(*name);
  }
  return namen;
}

std::optional<std::string> WagenNameAbgelehnt(const std::string& name) {
  // The car's name goes into the same paths as a coaster's internal name and is held to the same rule.
  return ovl::BahnInternNameAbgelehnt(name);
}

std::int32_t WagenOVLsErstellenAuslagerung(shell::TForm1& form, const WagenDaten& wagen, ovl::OvlArbeitsbereich& ws,
                                           const ovl::Budgetzeile& ausgabebudget) {
  const shell::Programmoptionen& opt = form.Optionen();
  if (const std::optional<std::string> abgelehnt = WagenNameAbgelehnt(wagen.WagenName)) {
    WagenOvlMeldungZeigen(form.ui(), opt.SpracheEnglisch, MeldungName, {{"<Name>", *abgelehnt}});
    return 0;
  }

  // Steps 1 and 2: the output folder inside the data file's folder and the two files of the pair.
  const std::string ordner = opt.WagenDatenOrdner + wagen.WagenName;
  const std::string common = ordner + "\\" + wagen.WagenName + ".common.ovl";
  const std::string unique = ordner + "\\" + wagen.WagenName + ".unique.ovl";
  if (!AusgabeordnerBereit(form, wagen.WagenName, common, unique)) return 0;

  // Step 3: the working files, with block 1 of the unique data slot for the cars and the train. A temp folder
  // that cannot be made shows up as a slot file that cannot be created.
  // Whatever ends the build from here on, its working files go (the guard).
  plattform::OrdnerAnlegen(opt.TempOrdner);
  const ovl::Arbeitsdateiwache wache(ws, opt.TempOrdner);
  if (!ovl::ArbeitsbereichZuruecksetzen(ws, opt, form.ui()) || !ovl::BlockOeffnen(ws, ovl::StrukturdatenUnique))
    return 0;

  // Step 4: the car-name checks.
  int n = 0;
  if (const int meldung = WagenNamenPruefung(wagen, n); meldung != 0) {
    WagenOvlMeldungZeigen(form.ui(), opt.SpracheEnglisch, meldung, {{"<N>", std::to_string(n)}});
    return 0;
  }

  // Steps 5 to 8: the cars, the train, fresh blocks for the models and the models themselves. A model that
  // several slots name is read from the disk once.
  const ovl::OvlPaardateienBehalten behalten;
  std::array<std::int32_t, WagenSlotPlaetze> sharedTextureReferenz{};
  const bool gebaut = RideCarsSchreiben(ws, wagen, opt.AddOns) && RideTrainSchreiben(ws, wagen) &&
                      ovl::BlockOeffnen(ws, ovl::StrukturdatenUnique) &&
                      ovl::BlockOeffnen(ws, ovl::StrukturdatenCommon) &&
                      ModelleUebernehmen(form, wagen, ws, ausgabebudget, sharedTextureReferenz);
  // Steps 9 and 10: close, fix-up, sort and assembly; each failure there shows its message and closes the files.
  return gebaut && WagenPaarErstellen(ws, opt, wagen.WagenName, ordner, sharedTextureReferenz) ? 1 : 0;
}

}  // namespace cars
