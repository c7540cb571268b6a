#include "ovl/BahnOVLsErstellen.h"

#include "ovl/Ausgabelinie.h"
#include "ovl/Ausgaberahmen.h"
#include "ovl/BahnOvlMeldungen.h"
#include "ovl/BahnStrukturbild.h"
#include "ovl/Bewertungsdatensatz.h"
#include "ovl/Icon.h"
#include "ovl/OvlLeser.h"
#include "ovl/OvlPaar.h"
#include "ovl/Spline.h"
#include "ovl/TrackedRide.h"
#include "platform/Dateien.h"

namespace ovl {

namespace {

constexpr std::uint32_t TrackedRideLoaderIndex = 4;
constexpr int MeldungName = 935;
constexpr int MeldungAusgabeordner = 470;
constexpr int MeldungVerknuepfung = 471;

bool Alphanumerisch(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Step 2: the output folder and the overwrite question. False when the build must not go on.
bool AusgabeordnerBereit(shell::TForm1& form, const std::string& name, const std::string& common,
                         const std::string& unique) {
  const std::string& datenOrdner = form.Optionen().BahnDatenOrdner;
  const auto melden = [&](int nummer) {
    BahnOvlMeldungZeigen(form.ui(), form.Optionen().SpracheEnglisch, nummer, {{"<Ordner>", datenOrdner + name}});
  };
  return ovl::AusgabeordnerBereit(
      form, datenOrdner, name, {common, unique},
      "Gleichnamige Bahn.ovls existieren bereits. Möchten Sie sie überschreiben?",
      [&] { melden(MeldungAusgabeordner); }, [&] { melden(MeldungVerknuepfung); });
}

// Writes a picture; a stop mark shows its message. False when the build stops.
bool Schreiben(OvlArbeitsbereich& ws, int slot, const Strukturbild& bild) {
  const int ergebnis = StrukturbildSchreiben(ws, slot, bild);
  if (ergebnis > 0 && ws.ui != nullptr) BahnOvlMeldungZeigen(*ws.ui, ws.SpracheEnglisch, ergebnis);
  return ergebnis == 0;
}

// Steps 4 to 7: the TrackedRide with its lists, the rating record and the TrackedRide's symbol count.
bool TrackedRideSchreiben(OvlArbeitsbereich& ws, const coaster::BahnDaten& bahn, std::int32_t addOns) {
  std::int32_t start = 0;
  if (!BlockOeffnen(ws, StrukturdatenCommon) ||
      !StrukturAnlegen(ws, OvlDatei::Unique, TrackedRideLoaderIndex, bahn.BahnInternName + ":trr", 0, true, start))
    return false;
  const TrackedRideBild ride = TrackedRideErstellen(bahn, addOns, start, SlotPosition(ws, StrukturdatenCommon));
  if (!Schreiben(ws, StrukturdatenUnique, ride.unique) || !Schreiben(ws, StrukturdatenCommon, ride.common))
    return false;
  const std::int32_t bewertung = SlotPosition(ws, StrukturdatenCommon);
  return bewertung == ride.bewertungOffset &&
         Schreiben(ws, StrukturdatenCommon, Bewertungsdatensatz(bahn, bewertung)) && SymbolAnzahlEintragen(ws);
}

}  // namespace

std::optional<std::string> BahnInternNameAbgelehnt(const std::string& name) {
  const std::string vorsilbe = name.substr(0, 4);
  const std::string namensteil = name.size() > 4 ? name.substr(4) : std::string();
  for (char c : vorsilbe)
    if (c == '\\' || c == '/' || c == ':' || c == '.') return name;
  for (char c : namensteil)
    if (!Alphanumerisch(c)) return namensteil;
  return std::nullopt;
}

std::int32_t BahnOVLsErstellenAuslagerung(shell::TForm1& form, const coaster::BahnDaten& bahn, OvlArbeitsbereich& ws) {
  const shell::Programmoptionen& opt = form.Optionen();
  if (const std::optional<std::string> abgelehnt = BahnInternNameAbgelehnt(bahn.BahnInternName)) {
    BahnOvlMeldungZeigen(form.ui(), opt.SpracheEnglisch, MeldungName, {{"<Name>", *abgelehnt}});
    return 0;
  }

  // Step 1: the output folder inside the data file's folder and the two files of the pair.
  const std::string ordner = opt.BahnDatenOrdner + bahn.BahnInternName;
  const std::string common = ordner + "\\" + bahn.BahnInternName + ".common.ovl";
  const std::string unique = ordner + "\\" + bahn.BahnInternName + ".unique.ovl";
  if (!AusgabeordnerBereit(form, bahn.BahnInternName, common, unique)) return 0;

  // Step 3: the working files. A temp folder that cannot be made shows up as a slot file that cannot be created.
  // Whatever ends the build from here on, its working files go (the guard).
  plattform::OrdnerAnlegen(opt.TempOrdner);
  const Arbeitsdateiwache wache(ws, opt.TempOrdner);
  if (!ArbeitsbereichZuruecksetzen(ws, opt, form.ui())) return 0;

  // What the build may write for what it reads: the data file, then the pairs it reads.
  Ausgabelinie linie(Datendateibytes(form.Daten.Datendateien.BahnDatenZeichen), BahnAusgabeBudget);
  bool hilfsdatei = false, icondatei = false;
  const bool gebaut = TrackedRideSchreiben(ws, bahn, opt.AddOns) && StandardsplinesSchreiben(ws, bahn) &&
                      PeepSplinesSchreiben(ws, bahn, opt.BahnDatenOrdner, hilfsdatei, &linie) &&
                      IconSchreiben(ws, bahn, opt.BahnDatenOrdner, icondatei);
  if (!gebaut) return 0;

  // Steps 11 and 12: fix-up, sort and assembly; each failure there shows its message and closes the files.
  const bool eigenesIcon = EigenesIcon(bahn.BahnIcon);
  OvlPaarBeschreibung paar;
  paar.CommonPfad = common;
  paar.UniquePfad = unique;
  paar.Loader = BahnLoaderTabelle();
  if (!eigenesIcon) paar.Referenzen.push_back(RideIconsReferenz);
  paar.Extradaten = eigenesIcon;
  paar.Trailer = true;
  if (!OvlPaarFertigstellen(ws, paar)) return 0;

  // Step 13: the working files go, and the temp folder with them; failures here are not reported.
  ArbeitsdateienLoeschen(opt.TempOrdner, hilfsdatei, icondatei);
  return 1;
}

}  // namespace ovl
