#include "cars/WagenModell.h"

#include <optional>

#include "ovl/OvlLeser.h"
#include "ovl/OvlMeldungen.h"
#include "ovl/Spline.h"
#include "shell/Main.h"

namespace cars {

namespace {

using modell::ModellPruefart;

// Loader indexes of the car pair's loader table.
constexpr std::uint32_t LoaderBoneAnim = 0;
constexpr std::uint32_t LoaderBoneShape = 1;
constexpr std::uint32_t LoaderFlexiTexture = 2;
constexpr std::uint32_t LoaderSpline = 5;
constexpr std::uint32_t LoaderVisual = 6;

constexpr int MeldungBeschaedigt = 197;

modell::ModellGrenzen GrenzenBauen() {
  modell::ModellGrenzen g;
  g.Blockgrenze = 50;
  g.TexturReferenzen = {"Texture", "texture", "Textures", "textures", "CustomLogo", "customlogo"};
  // The flag belongs to the car slot: the car build clears it when the slot's models begin, so a reference of
  // part A also covers the wheel sets and axles read after it.
  g.TexturReferenzJeModell = false;
  g.Pruefungen = {
      {ModellPruefart::TagVerboten, ":shs", "", 181, 0},
      {ModellPruefart::TagVerboten, ":ric", "", 182, 0},
      {ModellPruefart::TagVerboten, ":rit", "", 183, 0},
      {ModellPruefart::EinzigerTag, ":svd", "", 190, 191},
      {ModellPruefart::TagName, ":svd", "", 188, 0},
      {ModellPruefart::TagErforderlich, ":bsh", "", 186, 0},
      {ModellPruefart::TagOderTexturReferenz, ":ftx", "", 193, 0},
  };
  g.SymbollisteErforderlich = true;

  g.MeldungCommonNichtGeoeffnet = 171;
  g.MeldungCommonVersion = 172;
  g.MeldungCommonBlockanzahl = 176;
  g.MeldungUniqueNichtGeoeffnet = 173;
  g.MeldungUniqueVersion = 174;
  g.MeldungUniqueBlockanzahl = 177;
  g.MeldungKeineDeklarationen = 185;
  g.MeldungKeineSymbolliste = 194;
  g.MeldungBeschaedigt = MeldungBeschaedigt;
  g.MeldungSymbolFehlt = 198;

  // A car model has no StaticShape (181) and every visual entry is written as a BoneShape entry, so the
  // StaticShape and visual-kind messages never fire; they name the car's nearest messages all the same.
  g.MeldungVisualOhneShape = 190;
  g.MeldungStaticShapeOhneMeshes = 195;
  g.MeldungStaticShapeEffectPoints = 181;
  g.MeldungBoneShapeOhneMeshes = 195;
  g.MeldungBoneShapeOhneBones = 196;
  g.MeldungErweiterungsVisual = 199;
  g.MeldungSupportMeshes = 200;
  // 2500 faces for the smallest shapes, 25 more per unit of the box's capped extents above 10, up to 3000.
  g.Flaechen = modell::Flaechengrenze{20.0f, 10.0f, 30.0f, 10.0f, 25.0f, 2500};
  g.MeldungFlaechen = 954;
  g.TexturMaxSeite = 512;
  g.MeldungTexturSeite = 951;
  g.TexturBudget = 524288;
  g.TexturBudgetAlpha = 524288;
  g.MeldungTexturBudget = 952;
  g.KeyframesProSekunde = 10.0;
  g.KeyframesMindestens = 0;
  g.MeldungKeyframes = 953;
  g.Meldungen = WagenModellMeldungen();
  return g;
}

modell::UebernahmeForm FormBauen() {
  modell::UebernahmeForm f;
  f.VisualLoaderIndex = LoaderVisual;
  f.BoneShapeLoaderIndex = LoaderBoneShape;
  f.BoneAnimLoaderIndex = LoaderBoneAnim;
  f.FlexiTextureLoaderIndex = LoaderFlexiTexture;
  f.StaticShapeLoaderIndex = LoaderBoneShape;  // never used: a car model with a StaticShape is refused
  f.VisualArtKopieren = false;                 // every entry is written as kind 3, whatever the model holds
  f.FuenftesWortAlt = 12;
  f.FuenftesWortNeu = 36;
  f.MinimumWennNichtGroesserGleich = true;
  return f;
}

// One spline of the model, the name entry numbered `nummer`, at the end of slot 5. Copied whatever its length,
// but checked before its bytes are: a record reaching beyond the model is damaged, one another entry took already,
// or one that would give more bytes of splines than the model holds is named twice (197 at the record's address).
bool SplineSchreiben(modell::ModellKontext& k, ovl::OvlLeseDatei& hilfe, ovl::SplineEntnahme& entnahme,
                     std::size_t nummer) {
  const modell::ModellNamenseintrag& eintrag = k.Modell.Namensliste[nummer];
  std::int32_t start = 0;
  if (!ovl::StrukturAnlegen(k.ws, ovl::OvlDatei::Common, LoaderSpline, std::string(eintrag.Name), 0, false, start))
    return false;
  const ovl::SplineRekord rekord =
      ovl::SplineRekordLesen(hilfe, eintrag.Datenzeiger, start, std::nullopt, &entnahme, nummer);
  if (!rekord.Bild) return modell::ModellBeschaedigt(k, eintrag.Datenzeiger, modell::SplineBefund(rekord.Befund));
  if (ovl::StrukturbildSchreiben(k.ws, ovl::StrukturdatenCommon, *rekord.Bild) != 0) return false;
  // An odd number of 14-byte segment records leaves the slot 2 bytes short of a 4-byte boundary.
  return ovl::SlotPosition(k.ws, ovl::StrukturdatenCommon) % 4 == 0 ||
         ovl::SlotSchreiben(k.ws, ovl::StrukturdatenCommon, std::string(2, '\0'));
}

}  // namespace

const modell::ModellGrenzen& WagenModellGrenzen() {
  static const modell::ModellGrenzen grenzen = GrenzenBauen();
  return grenzen;
}

const modell::UebernahmeForm& WagenUebernahmeForm() {
  static const modell::UebernahmeForm form = FormBauen();
  return form;
}

bool WagenSplinePass(modell::ModellKontext& k) {
  ovl::OvlLeseDatei hilfe;
  hilfe.ImSpeicherOeffnen(k.Modell.HilfsdateiPfad, k.Modell.Hilfsdaten);
  ovl::SplineEntnahme entnahme(hilfe.Groesse());
  for (std::size_t i = 0; i < k.Modell.Namensliste.size(); ++i)
    if (ovl::OvlTag(k.Modell.Namensliste[i].Name) == ":spl" && !SplineSchreiben(k, hilfe, entnahme, i)) return false;
  return true;
}

bool WagenModellStrukturenUebernehmen(modell::ModellKontext& k) {
  const modell::UebernahmeForm& form = WagenUebernahmeForm();
  constexpr int Common = ovl::StrukturdatenCommon;
  // The visual and the BoneShapes go into the current blocks; animations, textures and splines each start a new
  // block of the common structure data, and the spline block stays open for the next model.
  return modell::SceneryItemVisualPass(k, form) && modell::BoneShapePass(k, form) && ovl::BlockOeffnen(k.ws, Common) &&
         modell::BoneAnimPass(k, form) && ovl::BlockOeffnen(k.ws, Common) && modell::FlexiTexturePass(k, form) &&
         ovl::BlockOeffnen(k.ws, Common) && WagenSplinePass(k) && !k.ws.Abgebrochen;
}

bool WagenModellUebernehmen(shell::TForm1& form, ovl::OvlArbeitsbereich& ws, modell::Baubudget& bau, int slot,
                            const std::string& modellname, std::int32_t& sharedTextureReferenz) {
  static_cast<void>(slot);  // every slot's models are read and written alike; the flag is the caller's per slot
  if (ws.Abgebrochen) return false;
  const shell::Programmoptionen& opt = form.Optionen();
  plattform::Ui& ui = form.ui();
  const modell::ModellGrenzen& grenzen = WagenModellGrenzen();
  modell::ModellTabellen modell;
  if (!modell::ModellpaarLesen(ui, opt.SpracheEnglisch, grenzen, opt.WagenDatenOrdner, modellname, opt.TempOrdner,
                              sharedTextureReferenz, modell))
    return false;
  bau.ModellGelesen(modell.Hilfsdateigroesse);
  modell::ModellKontext kontext{ws, ui, opt.SpracheEnglisch, grenzen, modell, sharedTextureReferenz, bau};
  return WagenModellStrukturenUebernehmen(kontext);
}

bool WagenModellUebernehmen(shell::TForm1& form, ovl::OvlArbeitsbereich& ws, int slot,
                            const std::string& modellname, std::int32_t& sharedTextureReferenz) {
  modell::Baubudget bau;
  return WagenModellUebernehmen(form, ws, bau, slot, modellname, sharedTextureReferenz);
}

}  // namespace cars
