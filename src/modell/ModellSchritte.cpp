/*
 * Lists the track builder's structure takeover steps and offers the track entry points for taking
 * over one section, both of which forward to the general ModellAbschnittUebernehmen.
 */
#include "shell/Main.h"
#include "modell/ModellUebernahme.h"

namespace modell {

namespace {

// The steps run in this order, and the first one that returns false stops the rest.
constexpr ModellSchritt Schritte[] = {
    &SceneryItemVisualUebernehmen, &StaticShapesUebernehmen, &BoneShapesUebernehmen,
    &BoneAnimsUebernehmen,         &FlexiTexturesUebernehmen,
};

}  // namespace

std::span<const ModellSchritt> SchienenModellSchritte() { return Schritte; }

int SchienenAbschnittUebernehmen(shell::TForm1& form, ovl::OvlArbeitsbereich& ws, Baubudget& bau,
                                 const std::string& ausgabeordner, const std::string& abschnittsname,
                                 std::int32_t& sharedTextureReferenz) {
  return ModellAbschnittUebernehmen(form, ws, bau, SchienenModellGrenzen(), SchienenModellSchritte(),
                                    form.Optionen().SchienenDatenOrdner, ausgabeordner, abschnittsname,
                                    sharedTextureReferenz);
}

int SchienenAbschnittUebernehmen(shell::TForm1& form, ovl::OvlArbeitsbereich& ws, const std::string& ausgabeordner,
                                 const std::string& abschnittsname, std::int32_t& sharedTextureReferenz) {
  // A new budget for each call, so this section counts against no other section and no data file.
  Baubudget bau;
  return SchienenAbschnittUebernehmen(form, ws, bau, ausgabeordner, abschnittsname, sharedTextureReferenz);
}

}  // namespace modell
