/*
 * Helpers for the flat-ride tests: fixture bytes, data files built from the header plus CR LF
 * lines, a test environment whose start folder is its temp folder, and the expected or foreign
 * values of the three records a read fills. Umgebung::Lesen queues the file for the scripted open
 * dialog and then runs the flat-ride read. Verdrahten binds the same read and write to the
 * window's slots through `this`, so the Umgebung must outlive any call made through them.
 */
#include "CFRTesthilfe.h"

#include <fstream>
#include <iterator>

#include "flatride/CFRDatei.h"

namespace cfrtest {

std::string Fixture(const std::string& name) {
  // A file that cannot be opened yields no characters, so the text comes back empty.
  std::ifstream ein(std::string(VELMONTARIS_FIXTURES) + "/flatride/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

std::string Kopf() { return Fixture("CFR_Daten_NurKopf.txt"); }

std::string Datei(const std::vector<std::string>& zeilen) {
  std::string text = Kopf();
  // Every line, the last included, gets its CR LF; an empty list gives the header alone.
  for (const std::string& zeile : zeilen) text += zeile + "\r\n";
  return text;
}

// `ui` and `temp` are declared before `form`, so both exist when the window is built with `ui` and
// when the body reads `temp`.
Umgebung::Umgebung() : form(std::make_unique<shell::TForm1>(ui)) {
  form->Daten.Optionen.StartVerzeichnis = temp.text();
}

std::string Umgebung::Ablegen(const std::string& name, const std::string& inhalt) const {
  return temp.Datei(name, inhalt).string();
}

std::int32_t Umgebung::Lesen(const std::string& name) {
  // The answer must be queued before the read, because the read asks the dialog for its file.
  ui.ErwarteDatei((temp.pfad() / name).string());
  return flatride::CFRDatenLesenAuslagerung(*form, cfr, bahn, gemeinsam);
}

std::int32_t Umgebung::Schreiben() { return flatride::CFRDatenSchreibenAuslagerung(*form, cfr, bahn, gemeinsam); }

std::string Umgebung::Inhalt(const std::string& name) const {
  std::ifstream ein(temp.pfad() / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

void Umgebung::Verdrahten() {
  form->Flatride.Lesen = [this] { return flatride::CFRDatenLesenAuslagerung(*form, cfr, bahn, gemeinsam); };
  form->Flatride.Schreiben = [this] { return flatride::CFRDatenSchreibenAuslagerung(*form, cfr, bahn, gemeinsam); };
}

void KarussellEinrichten(Umgebung& u) {
  // The data folder text ends in "/" while the temp folder text has none.
  u.optionen().CFRDatenOrdner = u.temp.text() + "/";
  u.optionen().TempOrdner = u.temp.text() + "/Temp";
  u.cfr.CFRModellName = "Karussell";
  u.cfr.CFRObjektName = "CFR_Karussell";
  u.cfr.CFRIcon = "Cfr";
  u.cfr.KachelanzahlX = 1;
  u.cfr.KachelanzahlY = 1;
}

// Digits are gathered in long double and rounded to double at each step. For "-1.25", wert is 1,
// then 1 + 2·0.1, then that + 5·0.01, and the sign is flipped. Decimals past the third are
// ignored, and "" gives 0.0.
double Gelesen(std::string_view text) {
  std::size_t p = 0;
  const bool negativ = p < text.size() && text[p] == '-';
  if (negativ) ++p;
  double wert = 0.0;
  while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
    wert = static_cast<double>(static_cast<long double>(wert) * 10.0L + (text[p] - '0'));
    ++p;
  }
  if (p < text.size() && text[p] == '.') {
    ++p;
    const double stellen[3] = {0.1, 0.01, 0.001};
    for (int i = 0; i < 3 && p < text.size() && text[p] >= '0' && text[p] <= '9'; ++i, ++p) {
      wert = static_cast<double>(static_cast<long double>(wert) +
                                 static_cast<long double>(text[p] - '0') * static_cast<long double>(stellen[i]));
    }
  }
  return negativ ? -wert : wert;
}

flatride::CFRDaten Standardwerte(const std::string& namensteil) {
  flatride::CFRDaten c;
  c.Kategorie = 4;
  c.ThemeType = 0;
  c.CFRPeepSitzposition = 11;
  c.KachelanzahlX = 3;
  c.KachelanzahlY = 3;
  c.CFRModellName = namensteil;
  // "Karussell" gives "CFR_Karussell", while an empty name part gives "CFR_Unbenannt".
  c.CFRObjektName = namensteil.empty() ? "CFR_Unbenannt" : "CFR_" + namensteil;
  c.CFRName = "CFR Unbenannt";
  c.CFRDescription = "CFR Description";
  c.CFRIcon = "CFR";
  return c;
}

// Only the listed fields are overwritten; every other field keeps the value of the record passed
// in.
coaster::BahnDaten BahnMitStandardwerten(coaster::BahnDaten b) {
  using namespace coaster;
  b.BauhoeheMax = 100;
  b.BahnFlags = 0;
  b.RundenanzahlMin = 1;
  b.RundenanzahlMax = 10;
  b.BahnkostenVorschau = 45000;
  b.BetriebskostenBasis = 4960;
  b.EintrittspreisPreset = 100;
  b.PeepAttraktivitaet = 30;
  b.Zuverlaessigkeitsabnahme = 10.0;
  b.Bewertung[Basis] = {3.0, 2.5, 3.0, 1.0};
  b.Bewertung[Rundenanzahl] = {0.05, 0.1, 0.1, 1.0};
  b.Bewertung[SzenerieMax] = {0.5, 0.0, 0.0, 1.0};
  b.SymbolPlatzhalter = 0;
  return b;
}

shell::GemeinsameWerte GemeinsamMitStandardwerten(shell::GemeinsameWerte g) {
  g.DefaultRecolorNr1 = 0;
  g.DefaultRecolorNr2 = 0;
  g.DefaultRecolorNr3 = 0;
  g.StuetzenTypGlobal = "none";
  return g;
}

coaster::BahnDaten FremdeBahn() {
  coaster::BahnDaten b;
  b.BahnKategorie = 17;
  b.BauhoeheMax = 77;
  // The flag sum is 23, which differs from the 0 a read gives.
  b.BahnFlags = 2 + 4 + 16 + 1;
  b.RundenanzahlMin = 2;
  b.RundenanzahlMax = 3;
  b.BahnkostenVorschau = 250000;
  b.BetriebskostenBasis = 1;
  b.BetriebskostenproZug = 1100;
  b.EintrittspreisPreset = 5;
  b.PeepAttraktivitaet = 60;
  b.Zuverlaessigkeitsabnahme = 99.5;
  b.SymbolPlatzhalter = 42;
  b.Einheitenfaktor = 0.277778;
  for (int i = 0; i < coaster::BewertungZeilen; ++i) {
    // Row i gets i+0.25, i+0.5 and i+0.75 (row 0: 0.25, 0.5, 0.75), and its last value is 2.0
    // where the defaults hold 1.0.
    b.Bewertung[i] = {i + 0.25, i + 0.5, i + 0.75, 2.0};
  }
  b.BahnInternName = "QBV_Wood";
  b.BahnName = "Wood";
  b.TrackSectionAnzahl = 1;
  b.TrackSectionName[1] = "Straight";
  b.PeepPathSplineAnzahl = 1;
  b.PeepPathSplineName[1] = "PeepPath1";
  return b;
}

shell::GemeinsameWerte FremdeGemeinsameWerte() {
  shell::GemeinsameWerte g;
  g.ReferenzPfadAnzahl = 7;
  g.DefaultRecolorNr1 = 11;
  g.DefaultRecolorNr2 = 12;
  g.DefaultRecolorNr3 = 13;
  g.StuetzenTypGlobal = "wooden";
  g.SIDSceneryType = 5;
  return g;
}

}  // namespace cfrtest
