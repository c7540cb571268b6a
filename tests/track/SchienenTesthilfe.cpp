/*
 * Builds track-reader inputs from fixture files and runs the track read and write operations of a
 * main window whose start folder is a temp folder. Umgebung owns the scripted Ui, the form and the
 * three records. Lesen, Schreiben and the slots Verdrahten sets all hand those same records to the
 * track operations, so tests inspect them afterwards with Schluesselspalten and FesteWerte.
 */
#include "SchienenTesthilfe.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "track/SchienenDatei.h"

namespace schienentest {

std::string Fixture(const std::string& name) {
  // A file that cannot be opened gives an empty string, as the stream then yields no characters.
  std::ifstream ein(std::string(VELMONTARIS_FIXTURES) + "/track/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

std::string Kopf() { return Fixture("QBV_SchienenDaten_NurKopf.txt"); }

std::string Datei(const std::vector<std::string>& zeilen) {
  std::string text = Kopf();
  // Every line, the last one included, ends in CR LF: {"a", "b"} gives the header followed by
  // "a\r\nb\r\n".
  for (const std::string& zeile : zeilen) text += zeile + "\r\n";
  return text;
}

Umgebung::Umgebung() : form(std::make_unique<shell::TForm1>(ui)) {
  form->Daten.Optionen.StartVerzeichnis = temp.text();
}

std::string Umgebung::Ablegen(const std::string& name, const std::string& inhalt) const {
  return temp.Datei(name, inhalt).string();
}

std::int32_t Umgebung::Lesen(const std::string& name) {
  // The expected path is set before the read, since the read gets its file through the open
  // dialog.
  ui.ErwarteDatei((temp.pfad() / name).string());
  return track::QBVSchienenDatenLesenAuslagerung(*form, schienen, bahn, gemeinsam);
}

std::int32_t Umgebung::AblegenUndLesen(const std::string& name, const std::string& inhalt) {
  Ablegen(name, inhalt);
  return Lesen(name);
}

std::int32_t Umgebung::Schreiben() {
  return track::QBVSchienenDatenSchreibenAuslagerung(*form, schienen, bahn, gemeinsam);
}

std::string Umgebung::Inhalt(const std::string& name) const {
  std::ifstream ein(temp.pfad() / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

void Umgebung::Verdrahten() {
  // The lambdas hold this, so the Umgebung must stay at its address for as long as the form can
  // call them.
  form->Schienen.Lesen = [this] { return track::QBVSchienenDatenLesenAuslagerung(*form, schienen, bahn, gemeinsam); };
  form->Schienen.Schreiben = [this] {
    return track::QBVSchienenDatenSchreibenAuslagerung(*form, schienen, bahn, gemeinsam);
  };
}

std::vector<std::int32_t> Schluesselspalten(const track::SchienenDaten& schienen, std::int32_t u) {
  const track::TrackSectionSpalten& t = schienen.TrackSectionTabelle;
  // u must be a valid section index; a negative u becomes a huge index when cast.
  const auto i = static_cast<std::size_t>(u);
  return {t.IconSteigungBeginn[i], t.IconSteigungEnde[i], t.IconKippungBeginn[i],
          t.IconKippungEnde[i],    t.IconKruemmung[i],    t.IconSpezial[i],
          t.LimitierteRichtung[i], t.Extratyp[i],         t.WaterSplineFlag[i]};
}

bool FesteWerte(const track::SchienenDaten& schienen, std::int32_t u) {
  const track::TrackSectionSpalten& t = schienen.TrackSectionTabelle;
  const auto i = static_cast<std::size_t>(u);
  // Comparing GeschwMod with 0.0f also accepts -0.0; the signbit test then leaves only +0.0.
  return t.JoinSplineFlag[i] == 0 && t.ExtraSplineFlag[i] == 0 && t.ObjektFlags[i] == 5857 &&
         t.AnimNrRideStopped[i] == -1 && t.AnimNrRideStarting[i] == -1 && t.AnimNrRideRunning[i] == -1 &&
         t.AnimNrRideStopping[i] == -1 && t.AnimNrSpezialHalteSectionInMotion[i] == -1 &&
         t.AnimNrSpezialHalteSectionHolding[i] == -1 && t.AnimNrSpezialHalteSectionReleasing[i] == -1 &&
         t.AnimNrSpezialHalteSectionReleased[i] == -1 && t.AnimNrSpezialHalteSectionReturning[i] == -1 &&
         t.WagenSeitenschwankung[i] == 1 && t.WagenHoehenschwankung[i] == 1 && t.WagenDrehungsgeschw[i] == 0 &&
         t.GeschwMod[i] == 0.0f && !std::signbit(t.GeschwMod[i]) && t.StuetzenTyp[i] == "global";
}

}  // namespace schienentest
