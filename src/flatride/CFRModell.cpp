// The flat ride's model stage: the shared model takeover run with the flat ride's limits and form, the block
// layout of the model pair, its spline copy and its assembly.
#include "flatride/CFRModell.h"

#include <cstddef>
#include <optional>

#include "ovl/Ausgaberahmen.h"
#include "ovl/BahnStrukturbild.h"
#include "ovl/OvlLeser.h"
#include "ovl/Spline.h"
#include "platform/Dateien.h"

namespace flatride {

namespace {

using modell::ModellPruefart;

constexpr int MeldungZuvielePunkte = 955;

modell::ModellGrenzen CFRModellGrenzenBauen() {
  modell::ModellGrenzen g;
  g.Blockgrenze = 50;
  g.TexturReferenzen = {"Texture", "texture", "Textures", "textures", "CustomLogo", "customlogo"};
  g.TexturReferenzJeModell = true;
  // A model that refers to a shared texture pair must still hold a FlexiTexture of its own.
  g.Pruefungen = {
      {ModellPruefart::TagVerboten, ":shs", "", 521, 0},
      {ModellPruefart::EinzigerTag, ":svd", "", 522, 523},
      {ModellPruefart::TagName, ":svd", "", 524, 0},
      {ModellPruefart::TagErforderlich, ":bsh", "", 526, 0},
      {ModellPruefart::TagErforderlich, ":ftx", "", 527, 0},
      {ModellPruefart::NameErforderlich, "Anim1Idle:ban", "", 528, 0},
      {ModellPruefart::NameErforderlich, "Anim2Start:ban", "", 529, 0},
      {ModellPruefart::NameErforderlich, "Anim3Loop:ban", "", 530, 0},
      {ModellPruefart::NameErforderlich, "Anim4Stop:ban", "", 531, 0},
  };
  g.SymbollisteErforderlich = true;

  g.MeldungCommonNichtGeoeffnet = 511;
  g.MeldungCommonVersion = 512;
  g.MeldungCommonBlockanzahl = 515;
  g.MeldungUniqueNichtGeoeffnet = 513;
  g.MeldungUniqueVersion = 514;
  g.MeldungUniqueBlockanzahl = 516;
  g.MeldungKeineDeklarationen = 525;
  g.MeldungKeineSymbolliste = 533;
  g.MeldungBeschaedigt = 536;
  g.MeldungSymbolFehlt = 537;

  // The flat ride has no StaticShapes (521 refuses them) and writes every visual entry as a BoneShape entry, so
  // the StaticShape and visual-kind messages cannot come up.
  g.MeldungBoneShapeOhneMeshes = 534;
  g.MeldungBoneShapeOhneBones = 535;
  g.MeldungErweiterungsVisual = 532;
  g.MeldungSupportMeshes = 538;
  g.Flaechen = {50.0f, 25.0f, 75.0f, 25.0f, 80.0f, 12000};
  g.MeldungFlaechen = 954;
  g.TexturMaxSeite = 512;
  g.MeldungTexturSeite = 951;
  g.TexturBudget = 524288;
  g.TexturBudgetAlpha = 262144;
  g.MeldungTexturBudget = 952;
  g.KeyframesProSekunde = 10.0;
  g.KeyframesMindestens = 5;
  g.MeldungKeyframes = 953;
  g.Meldungen = CFRModellMeldungstabelle();
  return g;
}

modell::UebernahmeForm CFRUebernahmeFormBauen() {
  modell::UebernahmeForm form;
  form.VisualLoaderIndex = CFRLoaderVisual;
  form.StaticShapeLoaderIndex = 0;  // not used: the flat ride refuses StaticShapes
  form.BoneShapeLoaderIndex = CFRLoaderBoneShape;
  form.BoneAnimLoaderIndex = CFRLoaderBoneAnim;
  form.FlexiTextureLoaderIndex = CFRLoaderFlexiTexture;
  form.VisualArtKopieren = false;
  form.FuenftesWortAlt = 12;  // equal values: the word is copied whatever it holds
  form.FuenftesWortNeu = 12;
  form.MinimumWennNichtGroesserGleich = true;
  form.BoneAnimNamen = {"Anim1Idle:ban", "Anim2Start:ban", "Anim3Loop:ban", "Anim4Stop:ban"};
  return form;
}

bool BeginntMit(std::string_view text, const char* anfang) { return text.rfind(anfang, 0) == 0; }

// The spline of the model's name entry numbered `nummer`, with its entries, at the end of slot 5. A record
// outside the model is damaged; one another entry took already, or one that would give more bytes of splines than
// the model holds, is named twice (ovl::SplineEntnahme).
bool SplineKopieren(modell::ModellKontext& k, ovl::OvlLeseDatei& hilfe, ovl::SplineEntnahme& entnahme,
                    std::size_t nummer) {
  const modell::ModellNamenseintrag& eintrag = k.Modell.Namensliste[nummer];
  const std::uint32_t adresse = eintrag.Datenzeiger;
  std::int32_t start = 0;
  if (!ovl::StrukturAnlegen(k.ws, ovl::OvlDatei::Common, CFRLoaderSpline, std::string(eintrag.Name), 0, false, start))
    return false;
  // At most two points per unit of length; doubling a float is exact.
  const modell::SplineRekord rekord = modell::SplineRekordLesen(hilfe, adresse, start, 2.0f, &entnahme, nummer);
  if (rekord.Befund == modell::SplineRekord::Mangel::ZuvielePunkte) {
    modell::ModellMeldungZeigen(k, MeldungZuvielePunkte);
    return false;
  }
  if (!rekord.Bild) return modell::ModellBeschaedigt(k, adresse, modell::SplineBefund(rekord.Befund));
  if (ovl::StrukturbildSchreiben(k.ws, ovl::StrukturdatenCommon, *rekord.Bild) != 0) return false;
  // An odd number of 14-byte segment records leaves the slot 2 bytes short of a 4-byte boundary.
  return ovl::SlotPosition(k.ws, ovl::StrukturdatenCommon) % 4 == 0 ||
         ovl::SlotSchreiben(k.ws, ovl::StrukturdatenCommon, std::string(2, '\0'));
}

// The takeover after the reading, in the block order of the model pair: slot 9 block 1 the visual, block 2 the
// BoneShapes; slot 5 block 1 the shapes' common data, block 2 the animations, block 3 the FlexiTextures (each
// with its pixel block in slot 2), block 4 the splines.
bool Uebernehmen(modell::ModellKontext& k, const std::string& visualName) {
  const modell::UebernahmeForm& form = CFRUebernahmeForm();
  return ovl::BlockOeffnen(k.ws, ovl::StrukturdatenUnique) && modell::SceneryItemVisualPass(k, form, visualName) &&
         ovl::BlockOeffnen(k.ws, ovl::StrukturdatenUnique) && ovl::BlockOeffnen(k.ws, ovl::StrukturdatenCommon) &&
         modell::BoneShapePass(k, form) && ovl::BlockOeffnen(k.ws, ovl::StrukturdatenCommon) &&
         modell::BoneAnimPass(k, form) && ovl::BlockOeffnen(k.ws, ovl::StrukturdatenCommon) &&
         modell::FlexiTexturePass(k, form) && ovl::BlockOeffnen(k.ws, ovl::StrukturdatenCommon) &&
         CFRSplinesUebernehmen(k) && !k.ws.Abgebrochen;
}

constexpr const char* SharedTexturDateien[] = {
    "Texture.common.ovl",  "Texture.unique.ovl",    "Textures.common.ovl",
    "Textures.unique.ovl", "CustomLogo.common.ovl", "CustomLogo.unique.ovl",
};

}  // namespace

const modell::ModellGrenzen& CFRModellGrenzen() {
  static const modell::ModellGrenzen grenzen = CFRModellGrenzenBauen();
  return grenzen;
}

const modell::UebernahmeForm& CFRUebernahmeForm() {
  static const modell::UebernahmeForm form = CFRUebernahmeFormBauen();
  return form;
}

std::vector<ovl::OvlLoader> CFRModellLoaderTabelle() {
  return {
      {"RCT3", "BoneAnim", 1, "ban"},          {"RCT3", "BoneShape", 1, "bsh"}, {"FGDK", "FlexiTexture", 1, "ftx"},
      {"RCT3", "SceneryItemVisual", 1, "svd"}, {"FGDK", "Spline", 1, "spl"},
  };
}

bool CFRSplineGewaehlt(std::string_view name) {
  return name == "Loop:spl" || (BeginntMit(name, "Path") && ovl::OvlTag(name) == ":spl");
}

bool CFRSplinesUebernehmen(modell::ModellKontext& k) {
  if (k.ws.Abgebrochen) return false;
  ovl::OvlLeseDatei hilfe;
  hilfe.ImSpeicherOeffnen(k.Modell.HilfsdateiPfad, k.Modell.Hilfsdaten);
  // Each record is copied once, by one entry, and all of them together take no more bytes than the model holds.
  ovl::SplineEntnahme entnahme(hilfe.Groesse());
  for (std::size_t i = 0; i < k.Modell.Namensliste.size(); ++i)
    if (CFRSplineGewaehlt(k.Modell.Namensliste[i].Name) && !SplineKopieren(k, hilfe, entnahme, i)) return false;
  return true;
}

std::int32_t CFRModellOVLErstellen(shell::TForm1& form, const CFRDaten& cfr, const coaster::BahnDaten& /*bahn*/,
                                   ovl::OvlArbeitsbereich& ws, const ovl::Budgetzeile& ausgabebudget) {
  const shell::Programmoptionen& opt = form.Optionen();
  plattform::Ui& ui = form.ui();
  const std::string& datenOrdner = opt.CFRDatenOrdner;
  const std::string ausgabeordner = datenOrdner + cfr.CFRObjektName;

  // Whatever ends the build from here on, its working files go (the guard).
  plattform::OrdnerAnlegen(opt.TempOrdner);
  const ovl::Arbeitsdateiwache wache(ws, opt.TempOrdner);
  if (!ovl::ArbeitsbereichZuruecksetzen(ws, opt, ui)) return 0;

  std::int32_t sharedTextureReferenz = 0;
  modell::ModellTabellen modell;
  if (!modell::ModellpaarLesen(ui, opt.SpracheEnglisch, CFRModellGrenzen(), datenOrdner, cfr.CFRModellName,
                              opt.TempOrdner, sharedTextureReferenz, modell))
    return 0;
  // The ride's one model is the build's: the data file's bytes and its own make the budget.
  modell::Baubudget bau(ovl::Datendateibytes(form.Daten.Datendateien.FlatrideDatenZeichen), ausgabebudget);
  bau.ModellGelesen(modell.Hilfsdateigroesse);
  modell::ModellKontext kontext{ws, ui, opt.SpracheEnglisch, CFRModellGrenzen(), modell, sharedTextureReferenz,
                                bau};
  // The model's own visual name is not kept: the Style pair's SceneryItem refers to CFRObjektName + ":svd".
  if (!Uebernehmen(kontext, cfr.CFRObjektName + ":svd")) return 0;
  modell = modell::ModellTabellen{};  // the model's tables are done with before the pair is assembled

  ovl::OvlPaarBeschreibung paar;
  paar.CommonPfad = ausgabeordner + "\\" + cfr.CFRObjektName + ".common.ovl";
  paar.UniquePfad = ausgabeordner + "\\" + cfr.CFRObjektName + ".unique.ovl";
  paar.Loader = CFRModellLoaderTabelle();
  if (sharedTextureReferenz == 1) paar.Referenzen = {"Texture", "Textures", "CustomLogo"};
  paar.Extradaten = false;
  paar.Trailer = true;
  if (!ovl::OvlPaarFertigstellen(ws, paar)) return 0;
  ovl::ArbeitsdateienLoeschen(opt.TempOrdner, true, false);
  // Each shared texture file is copied whether or not the model refers to it; a missing one is skipped, one that
  // did not arrive is reported.
  if (!ovl::TexturdateienKopieren(ui, opt.SpracheEnglisch, datenOrdner, ausgabeordner,
                                  {SharedTexturDateien[0], SharedTexturDateien[1], SharedTexturDateien[2],
                                   SharedTexturDateien[3], SharedTexturDateien[4], SharedTexturDateien[5]}))
    return 0;
  return 1;
}

}  // namespace flatride
