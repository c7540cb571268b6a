#include "track/SchienenOVLsErstellen.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "modell/ModellMeldungen.h"
#include "ovl/Ausgaberahmen.h"
#include "ovl/OvlLeser.h"
#include "ovl/OvlMeldungen.h"
#include "platform/Dateien.h"
#include "shell/Datendatei.h"
#include "shell/DatendateiMeldungen.h"
#include "shell/Main.h"
#include "modell/ModellUebernahme.h"
#include "track/SceneryItem.h"
#include "track/SchienenDatei.h"
#include "track/SchienenMeldungen.h"
#include "track/SchienenOVLMeldungen.h"
#include "track/SchienenOVLSplines.h"
#include "track/TrackSection.h"

namespace track {

namespace {

constexpr std::string_view SchienenOVLPraefix = "TrackQBV_";
constexpr int MeldungSplineFehlt = 956;
constexpr int MeldungAusgabeordner = 330;

// Names that go into paths: the output folder's name part and the section names must be what the reader
// accepts, so that nothing is written outside the data folder. False after message 935 or 936.
bool NamenZulaessig(shell::TForm1& form, const SchienenDaten& schienen, const coaster::BahnDaten& bahn) {
  const std::int32_t sprache = form.Optionen().SpracheEnglisch;
  const std::string_view intern = schienen.SchienenOVLName;
  const bool praefix = intern.substr(0, SchienenOVLPraefix.size()) == SchienenOVLPraefix;
  const std::string_view namensteil = praefix ? intern.substr(SchienenOVLPraefix.size()) : intern;
  if (!praefix || !shell::NamensteilZulaessig(namensteil)) {
    form.ui().Nachricht(shell::Meldung935Text(namensteil, sprache));
    return false;
  }
  for (std::int32_t s = 1; s <= bahn.TrackSectionAnzahl; ++s) {
    const std::string& name = bahn.TrackSectionName[static_cast<std::size_t>(s)];
    if (name.empty() || !TrackSectionNameZulaessig(name)) {
      form.ui().Nachricht(modell::Meldung936Text(name, sprache));
      return false;
    }
  }
  return true;
}

// The section count within the list's and the columns' room, and every name as the reader accepts it.
bool AbschnitteZulaessig(shell::TForm1& form, const SchienenDaten& schienen, const coaster::BahnDaten& bahn) {
  const auto plaetze = std::min<std::size_t>(bahn.TrackSectionName.size(), TrackSectionPlaetze);
  if (bahn.TrackSectionAnzahl >= static_cast<std::int32_t>(plaetze)) return false;
  return NamenZulaessig(form, schienen, bahn);
}

// The output folder below the data folder is a real folder where it stands: a link there would lead every pair
// of the build elsewhere, and a file there could hold none. False after message 330.
bool AusgabeordnerEcht(shell::TForm1& form, const SchienenDaten& schienen) {
  const shell::Programmoptionen& opt = form.Optionen();
  if (plattform::OrdnerDarunterEcht(opt.SchienenDatenOrdner, schienen.SchienenOVLName)) return true;
  modell::ModellMeldungAnzeigen(form.ui(), SchienenOVLMeldungstabelle(), MeldungAusgabeordner, opt.SpracheEnglisch,
                                {{"<Ordner>", Ausgabeordner(opt.SchienenDatenOrdner, schienen)}});
  return false;
}

// The overwrite question before a pair is replaced; true when the build may go on.
bool UeberschreibenErlaubt(shell::TForm1& form, const std::string& common, const std::string& unique,
                           const char* frageDeutsch) {
  const bool vorhanden = plattform::DateiExistiert(common) || plattform::DateiExistiert(unique);
  return ovl::UeberschreibenErlaubt(form, vorhanden, frageDeutsch);
}

// The track pair: set-up, the three passes and the assembly. False after a message (every file closed).
bool SchienenpaarSchreiben(shell::TForm1& form, const SchienenDaten& schienen, const coaster::BahnDaten& bahn,
                           const shell::GemeinsameWerte& gemeinsam, ovl::OvlArbeitsbereich& ws,
                           const ovl::OvlPaarBeschreibung& paar) {
  const shell::Programmoptionen& opt = form.Optionen();
  if (!ovl::ArbeitsbereichZuruecksetzen(ws, opt, form.ui())) return false;
  const bool geschrieben = SceneryItemsSchreiben(ws, schienen, bahn, gemeinsam) &&
                           TrackSectionsSchreiben(ws, schienen, bahn) &&
                           SchienenSplinesSchreiben(form.ui(), opt.SpracheEnglisch, ws, bahn, opt.SchienenDatenOrdner) &&
                           ovl::OvlPaarFertigstellen(ws, paar);
  if (!geschrieben) ovl::ArbeitsbereichSchliessen(ws);
  return geschrieben;
}

// Pointers per structure as the passes write them. A named structure: its name text, the name entry's data
// pointer, the directory entry's data and name pointers. A Symbol: its field, its name text, its directory entry.
constexpr std::int64_t PointerJeStruktur = 4;
constexpr std::int64_t PointerJeSymbol = 3;
// SceneryItem: structure, tile and visual pointers, data path, the visual's Symbol; then the tile record's pointer.
constexpr std::int64_t PointerJeSceneryItem = PointerJeStruktur + 2 + 1 + PointerJeSymbol + 1;
// TrackSection: structure, name text, one Symbol each (the SceneryItem, four splines, two water splines).
constexpr std::int64_t TrackSectionPointer(std::uint32_t symbole) { return PointerJeStruktur + 1 + PointerJeSymbol * symbole; }
// Spline: structure, then the node, length and segment-data pointers.
constexpr std::int64_t PointerJeSpline = PointerJeStruktur + 3;

// The splines of every section's model pair, each pair read once (a model used by several sections is read
// once); nothing for a pair that cannot be read.
using ModellSplines = std::unordered_map<std::string, std::optional<AbschnittSplines>>;

ModellSplines AbschnittSplinesLesen(const coaster::BahnDaten& bahn, const std::string& datenOrdner,
                                    const std::string& tempOrdner) {
  ModellSplines splines;
  for (std::int32_t u = 1; u <= bahn.TrackSectionAnzahl; ++u) {
    const std::string& name = bahn.TrackSectionName[static_cast<std::size_t>(u)];
    if (!splines.contains(name)) splines.emplace(name, AbschnittSplinesPruefen(name, datenOrdner, tempOrdner));
  }
  return splines;
}

std::int64_t PointerBedarf(const SchienenDaten& schienen, const coaster::BahnDaten& bahn,
                           const ModellSplines& splines) {
  std::int64_t bedarf = 0;
  for (std::int32_t u = 1; u <= bahn.TrackSectionAnzahl; ++u) {
    const std::optional<AbschnittSplines>& modell = splines.at(bahn.TrackSectionName[static_cast<std::size_t>(u)]);
    const auto anzahl = static_cast<std::int64_t>(modell ? modell->Namen.size() : 0);
    bedarf += PointerJeSceneryItem + TrackSectionPointer(TrackSectionSymbolanzahl(schienen, u)) +
              PointerJeSpline * anzahl;
  }
  return bedarf;
}

// Every spline a TrackSection refers to must come with the section's model pair, else the game finds the track
// type's sections without their splines; and every spline record of the pair must be one the track pair's spline
// pass takes, else that pass stops after all "_data" pairs are written. False after the message for the first
// fault, in section order: 956 for a missing spline, the spline pass's own message for a refused record. A pair
// that cannot be read is left to the model takeover, which reports it.
bool SplinesBrauchbar(shell::TForm1& form, const SchienenDaten& schienen, const coaster::BahnDaten& bahn,
                      const ModellSplines& splines) {
  const std::int32_t sprache = form.Optionen().SpracheEnglisch;
  for (std::int32_t u = 1; u <= bahn.TrackSectionAnzahl; ++u) {
    const std::string& name = bahn.TrackSectionName[static_cast<std::size_t>(u)];
    const std::optional<AbschnittSplines>& modell = splines.at(name);
    if (!modell) continue;
    for (const std::string& spline : TrackSectionSplines(schienen, name, u)) {
      if (std::find(modell->Namen.begin(), modell->Namen.end(), spline) != modell->Namen.end()) continue;
      modell::ModellMeldungAnzeigen(form.ui(), SchienenOVLMeldungstabelle(), MeldungSplineFehlt, sprache,
                                    {{"<N>", name}, {"<Spline>", spline}});
      return false;
    }
    if (modell->Mangel) {
      SplineMangelMelden(form.ui(), sprache, name, *modell->Mangel);
      return false;
    }
  }
  return true;
}

}  // namespace

std::int64_t SchienenpaarPointerBedarf(const SchienenDaten& schienen, const coaster::BahnDaten& bahn,
                                       const std::string& datenOrdner, const std::string& tempOrdner) {
  return PointerBedarf(schienen, bahn, AbschnittSplinesLesen(bahn, datenOrdner, tempOrdner));
}

std::string Ausgabeordner(const std::string& schienenDatenOrdner, const SchienenDaten& schienen) {
  return schienenDatenOrdner + schienen.SchienenOVLName;
}

std::vector<ovl::OvlLoader> SchienenLoaderTabelle() {
  return {{"RCT3", "SceneryItem", 1, "sid"}, {"FGDK", "TrackSection", 1, "tks"}, {"FGDK", "Spline", 1, "spl"}};
}

std::optional<std::string> TrackSoundReferenz(const std::string& trackSound) {
  for (const char* ohne : {"none", "kein", "keine", "keiner"})
    if (trackSound == ohne) return std::nullopt;
  return "..\\..\\TrackSounds\\" + trackSound;
}

std::int32_t SchienenpaarErstellen(shell::TForm1& form, const SchienenDaten& schienen, const coaster::BahnDaten& bahn,
                                   const shell::GemeinsameWerte& gemeinsam, ovl::OvlArbeitsbereich& ws) {
  if (!AbschnitteZulaessig(form, schienen, bahn)) return 0;
  const shell::Programmoptionen& opt = form.Optionen();
  // The sound becomes a reference into the game's folders.
  if (!TrackSoundZulaessig(schienen.TrackSound)) {
    form.ui().Nachricht(Meldung940Text(schienen.TrackSound, opt.SpracheEnglisch));
    return 0;
  }
  const std::string ausgabe = Ausgabeordner(opt.SchienenDatenOrdner, schienen);
  // 3. The track pair.
  ovl::OvlPaarBeschreibung paar;
  paar.CommonPfad = ausgabe + "\\" + schienen.SchienenOVLName + ".common.ovl";
  paar.UniquePfad = ausgabe + "\\" + schienen.SchienenOVLName + ".unique.ovl";
  paar.Loader = SchienenLoaderTabelle();
  if (const std::optional<std::string> sound = TrackSoundReferenz(schienen.TrackSound))
    paar.Referenzen.push_back(*sound);
  paar.Trailer = true;
  if (!UeberschreibenErlaubt(form, paar.CommonPfad, paar.UniquePfad,
                             "Gleichnamige Schienen.ovls existieren bereits. Möchten Sie sie überschreiben?"))
    return 0;
  if (!SchienenpaarSchreiben(form, schienen, bahn, gemeinsam, ws, paar)) return 0;

  // 4. The working files and the temp folder go (the folder only when nothing else is in it); not reported.
  ovl::ArbeitsdateienLoeschen(opt.TempOrdner, true, false);

  // 5. The shared texture pairs that the "_data" pairs may reference; a missing one is passed over, one that
  // did not arrive is reported.
  if (!ovl::TexturdateienKopieren(form.ui(), opt.SpracheEnglisch, opt.SchienenDatenOrdner, ausgabe,
                                  {SchienenTexturdateien[0], SchienenTexturdateien[1], SchienenTexturdateien[2],
                                   SchienenTexturdateien[3]}))
    return 0;
  return 1;
}

std::int32_t SchienenOVLsErstellenAuslagerung(shell::TForm1& form, const SchienenDaten& schienen,
                                              const coaster::BahnDaten& bahn, const shell::GemeinsameWerte& gemeinsam,
                                              ovl::OvlArbeitsbereich& ws) {
  const shell::Programmoptionen& opt = form.Optionen();
  if (!AbschnitteZulaessig(form, schienen, bahn) || !AusgabeordnerEcht(form, schienen)) return 0;
  // The models are read three times (the pointer count, the "_data" pairs, the splines): each is read from the
  // disk once, no further than the end of its last block, and every pass works on the same bytes.
  const ovl::OvlPaardateienBehalten behalten;

  // The track pair comes last, after minutes of "_data" pairs: a track whose pointers cannot fit in the
  // workspace stops now, with the message the workspace would show when its last pointer is reached.
  // So does a track whose pair would refer to a spline that no model brings, or hold one that the spline pass
  // would refuse.
  // Whatever ends the build from here on, its working files go (the guard).
  plattform::OrdnerAnlegen(opt.TempOrdner);
  const ovl::Arbeitsdateiwache wache(ws, opt.TempOrdner);
  const ModellSplines splines = AbschnittSplinesLesen(bahn, opt.SchienenDatenOrdner, opt.TempOrdner);
  plattform::DateiLoeschen(ovl::OvlHilfsdateiPfad(opt.TempOrdner));
  if (PointerBedarf(schienen, bahn, splines) >= ovl::MaxPointer) {
    plattform::OrdnerEntfernen(opt.TempOrdner);
    ovl::OvlMeldungZeigen(form.ui(), opt.SpracheEnglisch, 932);
    return 0;
  }
  if (!SplinesBrauchbar(form, schienen, bahn, splines)) {
    plattform::OrdnerEntfernen(opt.TempOrdner);
    return 0;
  }

  // 1. The output folder; an existing one is used as it is. One that cannot be made shows up as a data pair
  // that cannot be written.
  const std::string ausgabe = Ausgabeordner(opt.SchienenDatenOrdner, schienen);
  plattform::OrdnerAnlegen(ausgabe);

  // 2. One "_data" pair per section, each finished before the next model is opened; the sections share one
  // budget, the data file's and their models' together.
  modell::Baubudget bau(ovl::Datendateibytes(form.Daten.Datendateien.SchienenDatenZeichen));
  std::vector<std::int32_t> sharedTextureReferenz(static_cast<std::size_t>(bahn.TrackSectionAnzahl) + 1, 0);
  for (std::int32_t s = 1; s <= bahn.TrackSectionAnzahl; ++s) {
    const std::string& name = bahn.TrackSectionName[static_cast<std::size_t>(s)];
    if (!UeberschreibenErlaubt(form, ausgabe + "\\" + name + "_data.common.ovl",
                               ausgabe + "\\" + name + "_data.unique.ovl",
                               "Ein gleichnamiges Schienen-Modell existiert bereits. Möchten Sie es überschreiben?"))
      return 0;
    if (modell::SchienenAbschnittUebernehmen(form, ws, bau, ausgabe, name,
                                             sharedTextureReferenz[static_cast<std::size_t>(s)]) != 1)
      return 0;
  }

  return SchienenpaarErstellen(form, schienen, bahn, gemeinsam, ws);
}

}  // namespace track
