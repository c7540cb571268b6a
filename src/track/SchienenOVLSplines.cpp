#include "track/SchienenOVLSplines.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "ovl/BahnStrukturbild.h"
#include "ovl/OvlLeser.h"
#include "ovl/Spline.h"
#include "modell/ModellUebernahme.h"
#include "track/SchienenOVLMeldungen.h"

namespace track {

namespace {

constexpr int MeldungZuvielePunkte = 955;

// The spline record at pair address `adresse` of the model, named by the name entry numbered `eintrag`, laid out
// for offset `start` of slot 5, or why the third pass refuses it: the record's own bound (as many points as its
// length word), damage (a record outside the model), or data named twice (one another entry of the model took
// already, or one that would give more bytes of splines than the model holds; see ovl::SplineEntnahme).
std::optional<ovl::Strukturbild> SplineLesen(ovl::OvlLeseDatei& hilfe, ovl::SplineEntnahme& entnahme,
                                             std::size_t eintrag, std::uint32_t adresse, std::int32_t start,
                                             SplineMangel& mangel) {
  modell::SplineRekord rekord = modell::SplineRekordLesen(hilfe, adresse, start, 1.0f, &entnahme, eintrag);
  mangel = {rekord.Befund == modell::SplineRekord::Mangel::ZuvielePunkte
                ? MeldungZuvielePunkte
                : modell::SchienenSplineGrenzen().MeldungBeschaedigt,
            adresse, modell::SplineBefund(rekord.Befund)};
  return std::move(rekord.Bild);
}

// The spline of the model's name entry numbered `nummer`, with its entries, at the end of slot 5. False after a
// message or a workspace stop.
bool SplineKopieren(modell::ModellKontext& k, ovl::OvlLeseDatei& hilfe, ovl::SplineEntnahme& entnahme,
                    std::size_t nummer) {
  const modell::ModellNamenseintrag& eintrag = k.Modell.Namensliste[nummer];
  std::int32_t start = 0;
  if (!ovl::StrukturAnlegen(k.ws, ovl::OvlDatei::Common, SplineLoaderIndexSchienen, std::string(eintrag.Name), 0,
                            false, start))
    return false;
  SplineMangel mangel;
  const std::optional<ovl::Strukturbild> bild =
      SplineLesen(hilfe, entnahme, nummer, eintrag.Datenzeiger, start, mangel);
  if (!bild) {
    SplineMangelMelden(k.ui, k.SpracheEnglisch, k.Modell.Modellname, mangel);
    return false;
  }
  if (ovl::StrukturbildSchreiben(k.ws, ovl::StrukturdatenCommon, *bild) != 0) return false;
  // An odd number of 14-byte segment records leaves the slot 2 bytes short of a 4-byte boundary.
  return ovl::SlotPosition(k.ws, ovl::StrukturdatenCommon) % 4 == 0 ||
         ovl::SlotSchreiben(k.ws, ovl::StrukturdatenCommon, std::string(2, '\0'));
}

// Section <N>: the reading with its checks, then the copies.
bool AbschnittSplinesSchreiben(plattform::Ui& ui, std::int32_t spracheEnglisch, ovl::OvlArbeitsbereich& ws,
                               const std::string& abschnitt, const std::string& datenOrdner) {
  const modell::ModellGrenzen& grenzen = modell::SchienenSplineGrenzen();
  modell::ModellTabellen modell;
  std::int32_t texturReferenz = 0;  // only the first phase uses it
  if (!modell::ModellpaarLesen(ui, spracheEnglisch, grenzen, datenOrdner, abschnitt, ws.TempOrdner, texturReferenz, modell))
    return false;
  // The spline copy takes no keys and copies no more of the model than it holds (ovl::SplineEntnahme).
  modell::Baubudget bau;
  modell::ModellKontext k{ws, ui, spracheEnglisch, grenzen, modell, texturReferenz, bau};

  ovl::OvlLeseDatei hilfe;
  hilfe.ImSpeicherOeffnen(modell.HilfsdateiPfad, modell.Hilfsdaten);
  // Each record is copied once, by one entry, and all of them together take no more bytes than the model holds.
  ovl::SplineEntnahme entnahme(hilfe.Groesse());
  for (std::size_t i = 0; i < modell.Namensliste.size(); ++i)
    if (ovl::OvlTag(modell.Namensliste[i].Name) == ":spl" && !SplineKopieren(k, hilfe, entnahme, i)) return false;
  return true;
}

}  // namespace

std::optional<AbschnittSplines> AbschnittSplinesPruefen(const std::string& abschnitt, const std::string& datenOrdner,
                                                        const std::string& tempOrdner) {
  ovl::OvlGelesenesPaar paar;
  const std::string hilfsdatei = ovl::OvlHilfsdateiPfad(tempOrdner);
  const ovl::OvlLeseStatus status = ovl::OvlPaarEinlesen(
      datenOrdner + abschnitt + ".common.ovl", datenOrdner + abschnitt + ".unique.ovl", hilfsdatei,
      modell::SchienenSplineGrenzen().Blockgrenze, paar, {}, ovl::OvlKopflisteHoechstens);
  if (!status.Ok()) return std::nullopt;
  ovl::OvlLeseDatei hilfe;
  hilfe.ImSpeicherOeffnen(hilfsdatei, paar.Hilfsdaten);
  AbschnittSplines splines;
  splines.Namen = ovl::OvlTextliste<std::string_view>(paar.Stringtabelle);
  // The records taken as the third pass takes them, so that it finds the same first refusal.
  ovl::SplineEntnahme entnahme(hilfe.Groesse());
  for (std::size_t i = 0; i < paar.Namensliste.size(); ++i) {
    const ovl::OvlNamenseintrag& eintrag = paar.Namensliste[i];
    if (ovl::OvlTag(eintrag.Name) != ":spl") continue;
    splines.Namen.push_back(eintrag.Name);
    SplineMangel mangel;
    if (!splines.Mangel && !SplineLesen(hilfe, entnahme, i, eintrag.Datenzeiger, 0, mangel)) splines.Mangel = mangel;
  }
  return splines;
}

void SplineMangelMelden(plattform::Ui& ui, std::int32_t spracheEnglisch, const std::string& abschnitt,
                        const SplineMangel& mangel) {
  if (mangel.Meldung == MeldungZuvielePunkte) {
    modell::ModellMeldungAnzeigen(ui, SchienenOVLMeldungstabelle(), MeldungZuvielePunkte, spracheEnglisch);
    return;
  }
  ui.Nachricht(modell::ModellBefundText(modell::SchienenSplineGrenzen().Meldungen, mangel.Meldung, mangel.Befund,
                                        spracheEnglisch,
                                        {{"<N>", abschnitt}, {"<Position>", std::to_string(mangel.Adresse)}}));
}

bool SchienenSplinesSchreiben(plattform::Ui& ui, std::int32_t spracheEnglisch, ovl::OvlArbeitsbereich& ws,
                              const coaster::BahnDaten& bahn, const std::string& datenOrdner) {
  if (ws.Abgebrochen) return false;
  for (std::int32_t u = 1; u <= bahn.TrackSectionAnzahl; ++u)
    if (!AbschnittSplinesSchreiben(ui, spracheEnglisch, ws, bahn.TrackSectionName[static_cast<std::size_t>(u)],
                                   datenOrdner))
      return false;
  return true;
}

}  // namespace track
