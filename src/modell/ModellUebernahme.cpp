/*
 * Reads a model pair into per-model tables and checks it against a builder's ModellGrenzen record.
 * A section takeover prepares the temp folder and workspace, reads the pair, then runs the
 * builder's steps over a shared ModellKontext, and finally writes the "_data" pair. Each stop
 * shows one message, closes the workspace and returns 0. The track records are built once, on
 * first use.
 */
#include "modell/ModellUebernahme.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "ovl/OvlGrenzen.h"
#include "ovl/OvlPaar.h"
#include "ovl/Spline.h"
#include "platform/Dateien.h"
#include "shell/Main.h"

namespace modell {

namespace {

using ovl::OvlLeseErgebnis;
using ovl::OvlLeseStatus;
using ovl::OvlLeseTeil;

// The settings shared by the track's model record and its spline record: block bound, the
// spellings of shared-texture references, the per-model flag reset, and the message table.
ModellGrenzen SchienenGrundgrenzen() {
  ModellGrenzen g;
  g.Blockgrenze = 250;
  g.TexturReferenzen = {"Texture", "texture", "Textures", "textures"};
  g.TexturReferenzJeModell = true;
  g.Meldungen = ModellMeldungstabelle();
  return g;
}

ModellGrenzen SchienenModellGrenzenBauen() {
  ModellGrenzen g = SchienenGrundgrenzen();
  // These checks run in this order, and the first failure decides the message: for example, a
  // model with a :sid name and no :spl name shows 352, not 354.
  g.Pruefungen = {
      {ModellPruefart::TagVerboten, ":sid", "", 352, 0},
      {ModellPruefart::TagVerboten, ":tks", "", 353, 0},
      {ModellPruefart::TagErforderlich, ":spl", "", 354, 0},
      {ModellPruefart::EinzigerTag, ":svd", "", 360, 361},
      {ModellPruefart::TagName, ":svd", "", 358, 0},
      {ModellPruefart::EinerDerTags, ":bsh", ":shs", 356, 0},
      {ModellPruefart::TagOderTexturReferenz, ":ftx", "", 363, 0},
  };
  return g;
}

ModellGrenzen SchienenSplineGrenzenBauen() {
  ModellGrenzen g = SchienenGrundgrenzen();
  // Only the spline check is set here; SymbollisteErforderlich keeps its default of true, so 374
  // still applies.
  g.Pruefungen = {{ModellPruefart::TagErforderlich, ":spl", "", 354, 0}};
  return g;
}

void Melden(plattform::Ui& ui, std::int32_t sprache, const ModellGrenzen& g, int nummer, const std::string& name,
            ModellEinsaetze einsaetze = {}) {
  // <N> is put first so that it wins over a caller's own "<N>" entry. `einsaetze` is taken by
  // value, so the insertion never changes the caller's list.
  einsaetze.insert(einsaetze.begin(), {"<N>", name});
  ModellMeldungAnzeigen(ui, g.Meldungen, nummer, sprache, einsaetze);
}

// The reading core's result as the builder's message; false in every case but success.
bool LesestatusMelden(plattform::Ui& ui, std::int32_t sprache, const ModellGrenzen& g, const std::string& name,
                      const OvlLeseStatus& status) {
  // Whether the common or the unique file failed picks between the paired message numbers, for
  // example 331 or 333.
  const bool common = status.Teil == OvlLeseTeil::Common;
  switch (status.Ergebnis) {
    case OvlLeseErgebnis::Erfolg:
      return true;
    case OvlLeseErgebnis::NichtGeoeffnet:
      Melden(ui, sprache, g, common ? g.MeldungCommonNichtGeoeffnet : g.MeldungUniqueNichtGeoeffnet, name);
      return false;
    case OvlLeseErgebnis::VersionAbgelehnt:
      Melden(ui, sprache, g, common ? g.MeldungCommonVersion : g.MeldungUniqueVersion, name);
      return false;
    case OvlLeseErgebnis::BlockanzahlUeberGrenze:
      Melden(ui, sprache, g, common ? g.MeldungCommonBlockanzahl : g.MeldungUniqueBlockanzahl, name);
      return false;
    case OvlLeseErgebnis::LeereStringtabelle:
      Melden(ui, sprache, g, g.MeldungKeineDeklarationen, name);
      return false;
    // These three results have no number in the builder's record; the reading core's own reporter
    // words them from the status.
    case OvlLeseErgebnis::Beschaedigt:
    case OvlLeseErgebnis::KopflisteUeberGrenze:
    case OvlLeseErgebnis::HilfsdateiFehler:
      ovl::OvlLesefehlerMelden(ui, sprache, status);
      return false;
  }
  // Reached only for a value that none of the cases name.
  return false;
}

// The whole tag is compared exactly, so ":SVD" does not match ":svd".
bool HatTag(const ModellNamensliste& liste, const std::string& tag) {
  return std::any_of(liste.begin(), liste.end(), [&](const ModellNamenseintrag& e) { return ovl::OvlTag(e.Name) == tag; });
}

std::size_t AnzahlTag(const ModellNamensliste& liste, const std::string& tag) {
  return static_cast<std::size_t>(
      std::count_if(liste.begin(), liste.end(), [&](const ModellNamenseintrag& e) { return ovl::OvlTag(e.Name) == tag; }));
}

// The number of the first failing check's message, 0 when every check passes.
int NamenPruefen(const ModellGrenzen& g, const ModellTabellen& modell, std::int32_t sharedTextureReferenz) {
  const ModellNamensliste& liste = modell.Namensliste;
  for (const ModellPruefung& p : g.Pruefungen) {
    // The C string is copied into a std::string so that every comparison below compares text.
    const std::string tag = p.Tag;
    switch (p.Art) {
      case ModellPruefart::TagVerboten:
        if (HatTag(liste, tag)) return p.Meldung;
        break;
      case ModellPruefart::TagErforderlich:
        if (!HatTag(liste, tag)) return p.Meldung;
        break;
      case ModellPruefart::EinzigerTag: {
        const std::size_t n = AnzahlTag(liste, tag);
        // With the track record, no :svd name gives 360.
        if (n == 0) return p.Meldung;
        // With the track record, two or more :svd names give 361.
        if (n >= 2) return p.Meldung2;
        break;
      }
      case ModellPruefart::TagName: {
        const auto it = std::find_if(liste.begin(), liste.end(),
                                     [&](const ModellNamenseintrag& e) { return ovl::OvlTag(e.Name) == tag; });
        // Only the first name with the tag is checked, and a missing tag passes here. For model
        // "Gleis" and tag ":svd", that name must be exactly "Gleis:svd".
        if (it != liste.end() && it->Name != modell.Modellname + tag) return p.Meldung;
        break;
      }
      case ModellPruefart::EinerDerTags:
        if (!HatTag(liste, tag) && !HatTag(liste, p.Tag2)) return p.Meldung;
        break;
      case ModellPruefart::TagOderTexturReferenz:
        // `sharedTextureReferenz` was already set from the unique file's references while the pair
        // was read.
        if (!HatTag(liste, tag) && sharedTextureReferenz == 0) return p.Meldung;
        break;
      case ModellPruefart::NameErforderlich:
        if (std::none_of(liste.begin(), liste.end(), [&](const ModellNamenseintrag& e) { return e.Name == tag; }))
          return p.Meldung;
        break;
    }
  }
  return 0;
}

// The unique file's Symbolliste (file type 2, block 3), size / 12 records, from the help file; Beschaedigt at a
// record whose name is longer than a structure name may be (ovl::OvlStrukturnameHoechstlaenge).
OvlLeseStatus SymbollisteLesen(ModellTabellen& modell) {
  const ovl::OvlBlockEintrag block = modell.Unique.Block(2, 3);
  ovl::OvlLeseDatei hilfe;
  hilfe.ImSpeicherOeffnen(modell.HilfsdateiPfad, modell.Hilfsdaten);
  if (!hilfe.Setzen(block.Start)) return hilfe.Status(OvlLeseErgebnis::Beschaedigt);
  // Each record is three 32-bit words; integer division drops a trailing partial record, so a
  // block of 30 bytes gives 2 records.
  const std::uint32_t anzahl = block.Groesse / 12;
  // Comparing record counts, rather than anzahl * 12 against the rest, avoids overflow when the
  // size field is large.
  if (hilfe.Rest() / 12 < anzahl) return hilfe.Status(OvlLeseErgebnis::Beschaedigt);
  // The list is built over the string table its names point into, so it is set up only after
  // Deklarationen holds the model's table.
  modell.Symbolliste = ModellSymbolliste(modell.Deklarationen);
  modell.Symbolliste.reserve(anzahl);
  for (std::uint32_t i = 0; i < anzahl; ++i) {
    // The entry's start is kept so that a bad name is reported at the record itself, not where
    // reading stopped.
    const std::uint64_t eintrag = hilfe.Position();
    std::uint32_t feld = 0, name = 0, verzeichnis = 0;
    if (!hilfe.LeseU32(feld) || !hilfe.LeseU32(name) || !hilfe.LeseU32(verzeichnis))
      return hilfe.Status(OvlLeseErgebnis::Beschaedigt);
    // A text too long for a structure name makes the model damaged at its entry.
    const std::optional<std::string_view> text = modell.Deklarationen.Name(name);
    if (!text) {
      OvlLeseStatus status = hilfe.Status(OvlLeseErgebnis::Beschaedigt);
      status.Position = eintrag;
      return status;
    }
    modell.Symbolliste.push_back({feld, *text});
    // emplace leaves an existing key alone, so a repeated field address keeps the index of its
    // first record, while Symbolliste keeps every record.
    modell.SymbolIndex.emplace(feld, modell.Symbolliste.size() - 1);  // the first entry of an address wins
  }
  hilfe.Schliessen();
  return {};
}

// A name the output or model paths may be built from: not empty, no folder separator, no drive colon. (Dots are
// harmless: the name is always followed by a file ending.)
bool NameSicher(const std::string& name) {
  // For example, "..\\x" and "c:x" are refused, while "a.b" passes.
  return !name.empty() && name.find_first_of("\\/:") == std::string::npos;
}

}  // namespace

const ModellGrenzen& SchienenModellGrenzen() {
  // A function-local static: built on the first call and shared by every later call.
  static const ModellGrenzen grenzen = SchienenModellGrenzenBauen();
  return grenzen;
}

const ModellGrenzen& SchienenSplineGrenzen() {
  static const ModellGrenzen grenzen = SchienenSplineGrenzenBauen();
  return grenzen;
}

const std::string_view* ModellSymbolSuche(const ModellTabellen& modell, std::uint32_t feldadresse) {
  const auto it = modell.SymbolIndex.find(feldadresse);
  // The pointer refers into modell.Symbolliste and stays valid only while that list is left
  // unchanged.
  return it == modell.SymbolIndex.end() ? nullptr : &modell.Symbolliste[it->second].Name;
}

bool ModellpaarLesen(plattform::Ui& ui, std::int32_t spracheEnglisch, const ModellGrenzen& grenzen,
                     const std::string& ordner, const std::string& modellname, const std::string& tempOrdner,
                     std::int32_t& sharedTextureReferenz, ModellTabellen& modell) {
  // Cleared first so that nothing from a model read earlier survives into this one.
  modell = ModellTabellen{};
  modell.Modellname = modellname;
  modell.HilfsdateiPfad = ovl::OvlHilfsdateiPfad(tempOrdner);

  ovl::OvlGelesenesPaar paar;
  const OvlLeseStatus status = ovl::OvlPaarEinlesen(ordner + modellname + ".common.ovl",
                                                    ordner + modellname + ".unique.ovl", modell.HilfsdateiPfad,
                                                    grenzen.Blockgrenze, paar, grenzen.TexturReferenzen,
                                                    ovl::OvlKopflisteHoechstens);
  // The unique file's references count as soon as its version has passed, whatever stops the reading later.
  if (paar.UniqueKopf.HeaderOVLVersion == 1) {
    // When the record leaves the reset to the caller, a 1 from an earlier model stays 1, because
    // nothing below sets it back to 0.
    if (grenzen.TexturReferenzJeModell) sharedTextureReferenz = 0;
    const std::vector<bool>& gefunden = paar.UniqueKopf.Listen.ReferenzGefunden;
    if (std::find(gefunden.begin(), gefunden.end(), true) != gefunden.end()) sharedTextureReferenz = 1;
  }
  // The flag may have changed even when the reading fails here.
  if (!LesestatusMelden(ui, spracheEnglisch, grenzen, modellname, status)) return false;

  modell.Hilfsdateigroesse = paar.Hilfsdateigroesse;
  modell.Hilfsdaten = std::move(paar.Hilfsdaten);
  modell.Common = std::move(paar.Common);
  modell.Unique = std::move(paar.Unique);
  modell.Deklarationen = std::move(paar.Stringtabelle);
  modell.Namensliste = std::move(paar.Namensliste);

  // The name checks run before the symbol list is read, so a model with the wrong structures is
  // refused by its own number, not as damaged.
  if (const int meldung = NamenPruefen(grenzen, modell, sharedTextureReferenz); meldung != 0) {
    Melden(ui, spracheEnglisch, grenzen, meldung, modellname);
    return false;
  }
  // Fewer than 12 bytes holds no whole record and counts as no Symbolliste at all.
  if (grenzen.SymbollisteErforderlich && modell.Unique.Block(2, 3).Groesse / 12 == 0) {
    Melden(ui, spracheEnglisch, grenzen, grenzen.MeldungKeineSymbolliste, modellname);
    return false;
  }
  const OvlLeseStatus symbole = SymbollisteLesen(modell);
  if (!symbole.Ok()) {
    ovl::OvlLesefehlerMelden(ui, spracheEnglisch, symbole);
    return false;
  }
  return true;
}

void ModellMeldungZeigen(const ModellKontext& k, int nummer, const ModellEinsaetze& einsaetze) {
  Melden(k.ui, k.SpracheEnglisch, k.Grenzen, nummer, k.Modell.Modellname, einsaetze);
}

bool ModellBeschaedigt(const ModellKontext& k, std::uint64_t adresse, Modellbefund befund, std::uint64_t grenze) {
  // The allowance is named in whole mebibytes.
  constexpr std::uint64_t Mib = std::uint64_t{1} << 20;
  // Guarantees that the allowance shown in whole MiB is exact.
  static_assert(ovl::ModellKeyZugabe % Mib == 0);
  // Every marker is supplied each time, and each row's text uses only the markers it holds.
  k.ui.Nachricht(ModellBefundText(k.Grenzen.Meldungen, k.Grenzen.MeldungBeschaedigt, befund, k.SpracheEnglisch,
                                  {{"<N>", k.Modell.Modellname},
                                   {"<Position>", std::to_string(adresse)},
                                   {"<Faktor>", std::to_string(k.Bau.Zeile().JeByte)},
                                   {"<Grenze>", std::to_string(grenze)},
                                   {"<Zugabe>", std::to_string(ovl::ModellKeyZugabe / Mib) + " MiB"}}));
  // Always false, so a caller can end a step with `return ModellBeschaedigt(...)`.
  return false;
}

const std::string_view* ModellSymbolSucheGemeldet(const ModellKontext& k, std::uint32_t feldadresse) {
  const std::string_view* name = ModellSymbolSuche(k.Modell, feldadresse);
  if (name == nullptr)
    ModellMeldungZeigen(k, k.Grenzen.MeldungSymbolFehlt, {{"<Position>", std::to_string(feldadresse)}});
  return name;
}

std::vector<ovl::OvlLoader> DatenpaarLoaderTabelle() {
  // The order of these rows gives each structure type its loader index, 0 to 4.
  return {
      {"RCT3", "BoneAnim", 1, "ban"},     {"RCT3", "BoneShape", 1, "bsh"},
      {"FGDK", "FlexiTexture", 1, "ftx"}, {"RCT3", "StaticShape", 1, "shs"},
      {"RCT3", "SceneryItemVisual", 1, "svd"},
  };
}

bool ModellDatenpaarSchreiben(ovl::OvlArbeitsbereich& ws, const std::string& ausgabeordner,
                              const std::string& abschnittsname, std::int32_t sharedTextureReferenz) {
  ovl::OvlPaarBeschreibung paar;
  paar.CommonPfad = ausgabeordner + "\\" + abschnittsname + "_data.common.ovl";
  paar.UniquePfad = ausgabeordner + "\\" + abschnittsname + "_data.unique.ovl";
  paar.Loader = DatenpaarLoaderTabelle();
  // Only the value 1 adds the two shared-texture references to the unique file.
  if (sharedTextureReferenz == 1) paar.Referenzen = {"Texture", "Textures"};
  paar.Extradaten = false;
  paar.Trailer = false;
  return ovl::OvlPaarFertigstellen(ws, paar);
}

int ModellAbschnittUebernehmen(shell::TForm1& form, ovl::OvlArbeitsbereich& ws, Baubudget& bau,
                               const ModellGrenzen& grenzen, std::span<const ModellSchritt> schritte,
                               const std::string& datenOrdner, const std::string& ausgabeordner,
                               const std::string& abschnittsname, std::int32_t& sharedTextureReferenz) {
  const shell::Programmoptionen& opt = form.Optionen();
  plattform::Ui& ui = form.ui();
  // The name becomes part of file names in the data folder and the output folder; one that could leave them is
  // refused (the track reader already refuses such names, so this guards callers with other lists).
  if (!NameSicher(abschnittsname)) {
    ui.Nachricht(Meldung936Text(abschnittsname, opt.SpracheEnglisch));
    return 0;
  }
  // One status call while the folder is there, as it is for every section after the first.
  if (!plattform::OrdnerExistiert(opt.TempOrdner)) plattform::OrdnerAnlegen(opt.TempOrdner);
  // When the workspace cannot be reset, nothing has been opened yet and the section stops at once.
  if (!ovl::ArbeitsbereichZuruecksetzen(ws, opt, ui)) return 0;

  ModellTabellen modell;
  if (!ModellpaarLesen(ui, opt.SpracheEnglisch, grenzen, datenOrdner, abschnittsname, opt.TempOrdner,
                       sharedTextureReferenz, modell)) {
    // Every failure after the reset closes the workspace before returning 0.
    ovl::ArbeitsbereichSchliessen(ws);
    return 0;
  }
  // The model's size is counted in the build's budget before any step runs, so the steps' limits
  // already see it.
  bau.ModellGelesen(modell.Hilfsdateigroesse);
  ModellKontext kontext{ws, ui, opt.SpracheEnglisch, grenzen, modell, sharedTextureReferenz, bau};
  for (const ModellSchritt schritt : schritte) {
    // An abort the workspace reports stops the section even after a step has returned true.
    if (!schritt(kontext) || ws.Abgebrochen) {
      ovl::ArbeitsbereichSchliessen(ws);
      return 0;
    }
  }
  modell = ModellTabellen{};  // the model's tables are done with before the pair is assembled
  if (!ModellDatenpaarSchreiben(ws, ausgabeordner, abschnittsname, sharedTextureReferenz)) {
    ovl::ArbeitsbereichSchliessen(ws);
    return 0;
  }
  // The written pair is counted in the budget only after it was written successfully.
  bau.PaarGeschrieben(ws);
  return 1;
}

}  // namespace modell
