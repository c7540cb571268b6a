#pragma once
// The model takeover: a model pair that "Importer" made is read into the help file and the per-model tables,
// checked, and its structures are written anew into the OVL workspace. One engine serves the track, car and
// flat-ride builders; what differs per builder (the bound on the block counts, the references that count as
// shared textures, the refused and required structures, the message numbers and texts, the takeovers' limits)
// is data in a `ModellGrenzen` record.
//
// The reading trusts nothing in the pair: a file that ends too early or holds an impossible count or size gives
// message 939 (file and offset, OvlLesefehlerMelden; a reference list or loader table the file holds but no writer
// makes so long, in 939's words for that) and a help file that cannot be written 937; a pointer of the
// model that leads outside the help file gives the builder's `MeldungBeschaedigt`, a field with no Symbol entry
// its `MeldungSymbolFehlt`. Every stop shows one message and returns false (0) with every file closed.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "ovl/OvlArbeitsbereich.h"
#include "ovl/Bytebereiche.h"
#include "ovl/OvlLeser.h"
#include "ovl/OvlPaar.h"
#include "ovl/Spline.h"
#include "platform/Ui.h"
#include "shell/Meldungen.h"
#include "modell/Baubudget.h"
#include "modell/ModellMeldungen.h"

namespace shell {
class TForm1;
}

namespace modell {

// ---------------------------------------------------------------------------------------------------------------
// The limits record
// ---------------------------------------------------------------------------------------------------------------

// One check of the name list; the checks run in the order of `ModellGrenzen::Pruefungen`, each over the whole
// list, and the first that fails shows its message.
enum class ModellPruefart {
  TagVerboten,         // a name with the tag `Tag` -> Meldung
  TagErforderlich,     // no name with the tag `Tag` -> Meldung
  EinzigerTag,         // no name with the tag `Tag` -> Meldung; two or more -> Meldung2
  TagName,             // the first name with the tag `Tag` is not exactly the model's name + `Tag` -> Meldung
  EinerDerTags,        // no name with the tag `Tag` and none with the tag `Tag2` -> Meldung
  TagOderTexturReferenz,  // no name with the tag `Tag` while SharedTextureReferenz is 0 -> Meldung
  NameErforderlich,    // no name exactly `Tag` (a whole structure name, "Anim1Idle:ban") -> Meldung
};

struct ModellPruefung {
  ModellPruefart Art = ModellPruefart::TagErforderlich;
  const char* Tag = "";   // ":spl", ... (tags are compared exactly, case-sensitive)
  const char* Tag2 = "";  // EinerDerTags only
  int Meldung = 0;
  int Meldung2 = 0;       // EinzigerTag only
};

// The face limit of a shape from its bounding box: each extent (single precision) capped from above at
// `Kappung`; their sum s (single precision) held between `SummeMin` and `SummeMax`; the limit is
// trunc((s - `Abzug`) * `Faktor`) + `Basis`. Track: 100, 4, 150, 0, 80, 0 (s * 80); car: 20, 10, 30, 10, 25, 2500;
// flat ride: 50, 25, 75, 25, 80, 12000. A shape passes when its face count (index total / 3) is at most the limit.
struct Flaechengrenze {
  float Kappung = 100.0f;
  float SummeMin = 4.0f;
  float SummeMax = 150.0f;
  float Abzug = 0.0f;
  float Faktor = 80.0f;
  std::int32_t Basis = 0;
};

struct ModellGrenzen {
  // Reading.
  std::uint32_t Blockgrenze = 250;                // largest accepted block count of one file type
  std::vector<std::string> TexturReferenzen;      // unique-file references that name a shared texture pair
  bool TexturReferenzJeModell = true;             // true: the flag is set to 0 for each model before its
                                                  // references are read; false: the caller resets it (car: per slot)
  std::vector<ModellPruefung> Pruefungen;         // the name-list checks, in order
  bool SymbollisteErforderlich = true;            // an empty Symbolliste gives MeldungKeineSymbolliste

  // Message numbers of the reading (texts with <N> in `Meldungen`).
  int MeldungCommonNichtGeoeffnet = 331;
  int MeldungCommonVersion = 332;
  int MeldungCommonBlockanzahl = 336;
  int MeldungUniqueNichtGeoeffnet = 333;
  int MeldungUniqueVersion = 334;
  int MeldungUniqueBlockanzahl = 337;
  int MeldungKeineDeklarationen = 355;
  int MeldungKeineSymbolliste = 374;
  // A model refused at a pair address: a pointer leads outside its data, names data named already, a count passes
  // its row, its keys pass the build's allowance, or the build would pass its output budget (<N>, <Position>,
  // <Faktor>, <Grenze>, <Zugabe>; a text per Modellbefund, ModellBefundText).
  int MeldungBeschaedigt = 364;
  int MeldungSymbolFehlt = 365;   // no Symbol entry for a field the game fills (<N>, <Position>)

  // Limits and message numbers of the structure takeovers.
  int MeldungVisualOhneShape = 380;          // a visual entry whose shape kind is neither 0 nor 3
  // Layouts of "Importer" that the takeover cannot write consistently, refused instead (<N>; 367 also <Name>,
  // the shape's structure name): a visual whose flag word announces an expansion pack's longer record, and a
  // shape that holds support meshes (more meshes in all, offset 36, than it names at offset 32).
  int MeldungErweiterungsVisual = 366;
  int MeldungSupportMeshes = 367;
  int MeldungStaticShapeOhneMeshes = 378;
  int MeldungStaticShapeEffectPoints = 379;
  int MeldungBoneShapeOhneMeshes = 375;
  int MeldungBoneShapeOhneBones = 376;
  Flaechengrenze Flaechen;
  int MeldungFlaechen = 954;                 // <Name>, <F>, <L>
  std::uint32_t TexturMaxSeite = 256;        // a FlexiTexture side greater than this stops
  int MeldungTexturSeite = 950;
  std::uint32_t TexturBudget = 131072;       // the budget after a texture's colour plane may reach this
  std::uint32_t TexturBudgetAlpha = 131072;  // and after an alpha plane this
  int MeldungTexturBudget = 952;
  double KeyframesProSekunde = 10.0;         // more keys per second of a bone stop
  std::uint32_t KeyframesMindestens = 0;     // bones with fewer keys than this are not tested (0: all)
  int MeldungKeyframes = 953;

  // The message texts (German and English per number, markers as in ModellMeldungen.h).
  std::span<const shell::Meldungstext> Meldungen;
};

// The track builder's record for the takeover of a section's model (first phase).
const ModellGrenzen& SchienenModellGrenzen();
// The track builder's record for the second reading of a section's model pair, for its splines: the same
// reading with only the spline check (354) and the Symbolliste check (374).
const ModellGrenzen& SchienenSplineGrenzen();

// ---------------------------------------------------------------------------------------------------------------
// The per-model tables
// ---------------------------------------------------------------------------------------------------------------

// The string table of the model: text per pair address (a name address in the middle of a string gives "").
using ModellDeklarationen = ovl::OvlStringtabelle;
// The name directory entries, the common file's first (0-based here: entry k of the list is [k - 1]).
using ModellNamenseintrag = ovl::OvlNamenseintrag;
using ModellNamensliste = ovl::OvlNamensliste;

struct ModellSymbol {
  std::uint32_t Feldadresse = 0;  // pair address of the field that the game fills
  std::string_view Name;          // the structure name the field refers to (held by the list with its table)
};
using ModellSymbolliste = ovl::OvlTextliste<ModellSymbol>;  // 0-based, in the order of the model's Symbolliste

struct ModellTabellen {
  std::string Modellname;      // <N>
  std::string HilfsdateiPfad;  // TempOrdner + "\_TempOVLHelp.ovl"
  std::uint32_t Hilfsdateigroesse = 0;  // the size of the model's pair address space
  std::string Hilfsdaten;               // the help file's bytes (the model's pair address space)
  ovl::OvlBlockMap Common;     // the OvlBlockMap of each file
  ovl::OvlBlockMap Unique;
  ModellDeklarationen Deklarationen;
  ModellNamensliste Namensliste;
  ModellSymbolliste Symbolliste;
  // Feldadresse -> index of its first entry in Symbolliste.
  std::unordered_map<std::uint32_t, std::size_t> SymbolIndex;
};

// The name text of the first Symbol entry whose field address is `feldadresse`; nullptr when there is none.
const std::string_view* ModellSymbolSuche(const ModellTabellen& modell, std::uint32_t feldadresse);

// Reads and checks the model pair `ordner` + `modellname` + ".common.ovl" / ".unique.ovl" into the help file in
// `tempOrdner` and `modell`, with the limits of `grenzen`. Sets `sharedTextureReferenz` to 1 when the unique
// file references a shared texture pair (and to 0 first when grenzen.TexturReferenzJeModell). True when every
// check passed; false after one message (the help file and the model files are then closed).
bool ModellpaarLesen(plattform::Ui& ui, std::int32_t spracheEnglisch, const ModellGrenzen& grenzen,
                     const std::string& ordner, const std::string& modellname, const std::string& tempOrdner,
                     std::int32_t& sharedTextureReferenz, ModellTabellen& modell);

// ---------------------------------------------------------------------------------------------------------------
// The structure takeovers
// ---------------------------------------------------------------------------------------------------------------

// What a structure takeover works with: the workspace being written, the model read, the builder's limits, what
// the build may still spend over all its models, and what of the model the takeovers have copied so far.
struct ModellKontext {
  ovl::OvlArbeitsbereich& ws;
  plattform::Ui& ui;
  std::int32_t SpracheEnglisch = 0;
  const ModellGrenzen& Grenzen;
  const ModellTabellen& Modell;
  std::int32_t SharedTextureReferenz = 0;
  Baubudget& Bau;  // the build's, one for all the models it takes over
  ovl::Bytebereiche Kopiert{};  // what of the model's help file the takeovers copied
  std::uint64_t Keybytes = 0;  // of the keys the model's BoneAnims copy
};

// Shows message `nummer` of the builder's table with <N> = the model's name (and the further markers).
void ModellMeldungZeigen(const ModellKontext& k, int nummer, const ModellEinsaetze& einsaetze = {});
// Shows MeldungBeschaedigt for a pair address of the model in the words of `befund` (`grenze`: the row a
// Modellbefund::UeberGrenze names) and returns false (for `return ModellBeschaedigt(...)`).
bool ModellBeschaedigt(const ModellKontext& k, std::uint64_t adresse,
                       Modellbefund befund = Modellbefund::VerweisAusserhalb, std::uint64_t grenze = 0);
// ModellSymbolSuche that shows MeldungSymbolFehlt and gives nullptr when the field has no Symbol entry.
const std::string_view* ModellSymbolSucheGemeldet(const ModellKontext& k, std::uint32_t feldadresse);

// One structure takeover step (SceneryItemVisual, StaticShapes, ...): true while the build may go on; false after
// it showed a message (or the workspace reported one).
using ModellSchritt = bool (*)(ModellKontext& k);

// The structure takeovers of the track builder, in the order they run (defined in the Uebernahme*.cpp files):
// each writes its structures of the model into the workspace, opens the data blocks its share of the data pair
// layout needs, and stops with its builder's messages (`k.Grenzen`).
bool SceneryItemVisualUebernehmen(ModellKontext& k);
bool StaticShapesUebernehmen(ModellKontext& k);
bool BoneShapesUebernehmen(ModellKontext& k);
bool BoneAnimsUebernehmen(ModellKontext& k);
bool FlexiTexturesUebernehmen(ModellKontext& k);

// ---------------------------------------------------------------------------------------------------------------
// One track section: model pair -> "_data" pair
// ---------------------------------------------------------------------------------------------------------------

// The loader table of the data pairs: BoneAnim 0, BoneShape 1, FlexiTexture 2 (FGDK), StaticShape 3,
// SceneryItemVisual 4 (142 bytes).
std::vector<ovl::OvlLoader> DatenpaarLoaderTabelle();

// Fix-up, sort and assembly of the workspace into `ausgabeordner` + "\" + `abschnittsname` + "_data.common.ovl" /
// "_data.unique.ovl"; the unique file references "Texture" and "Textures" when `sharedTextureReferenz` is 1.
// False after a message (937 / 938), with an existing pair of that name left untouched.
bool ModellDatenpaarSchreiben(ovl::OvlArbeitsbereich& ws, const std::string& ausgabeordner,
                              const std::string& abschnittsname, std::int32_t sharedTextureReferenz);

// The work of one section (steps after the overwrite question): creates the temp folder, resets the workspace,
// reads and checks the model pair `datenOrdner` + <N> with `grenzen`, runs `schritte` in order, writes the data
// pair and removes the help file and the slot files. The model and the pair count in the build's `bau`. Returns 1
// when the data pair is written, 0 after a message (the slot files are then closed and stay, with the help file,
// in the temp folder).
int ModellAbschnittUebernehmen(shell::TForm1& form, ovl::OvlArbeitsbereich& ws, Baubudget& bau,
                               const ModellGrenzen& grenzen, std::span<const ModellSchritt> schritte,
                               const std::string& datenOrdner, const std::string& ausgabeordner,
                               const std::string& abschnittsname, std::int32_t& sharedTextureReferenz);

// The track builder's steps: SceneryItemVisual, StaticShapes, BoneShapes, BoneAnims, FlexiTextures.
std::span<const ModellSchritt> SchienenModellSchritte();

// The track builder's call for section <N> = `abschnittsname` of the build `bau`: ModellAbschnittUebernehmen with
// SchienenModellGrenzen, SchienenModellSchritte and the data folder SchienenDatenOrdner.
int SchienenAbschnittUebernehmen(shell::TForm1& form, ovl::OvlArbeitsbereich& ws, Baubudget& bau,
                                 const std::string& ausgabeordner, const std::string& abschnittsname,
                                 std::int32_t& sharedTextureReferenz);
// The same for one section taken over as a build of its own (with a budget of its own, no data file counted).
int SchienenAbschnittUebernehmen(shell::TForm1& form, ovl::OvlArbeitsbereich& ws, const std::string& ausgabeordner,
                                 const std::string& abschnittsname, std::int32_t& sharedTextureReferenz);

// The spline-record check of the builders' spline copies lives with the spline copy of the reading core, where
// the coaster's peep-path road takes it too (ovl/Spline.h); the builders name it here.
using ovl::SplineRekord;
using ovl::SplineRekordLesen;
using ovl::SplineZuvielePunkte;

// The words of MeldungBeschaedigt for a spline record the copy refuses (not for ZuvielePunkte, which has a message
// of its own): a record another entry took, or records lying on one another, are named twice; the rest leads
// outside the model.
inline Modellbefund SplineBefund(SplineRekord::Mangel mangel) {
  return mangel == SplineRekord::Mangel::ZweimalBenannt ? Modellbefund::ZweimalBenannt
                                                        : Modellbefund::VerweisAusserhalb;
}

}  // namespace modell
