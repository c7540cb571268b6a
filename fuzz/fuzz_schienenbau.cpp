// libFuzzer target for the whole track build: one input becomes a track type of several sections, each with its
// model pair, and the build writes every section's "_data" pair and the track pair.
//   byte 0: the number of sections, 1 + byte % 64; they are named "A00", "A01", ...;
//   byte 1: bit 0 gives every section its water splines (WaterSplineFlag 1);
//   bytes 2..5: length of the common file (little-endian, taken modulo the rest);
//   then the common file's bytes, then the unique file's: the model pair of section "A00". Every other section's
//   pair is the same with each "A00" in it replaced by its own name, so the model names its own structures and
//   splines (offsets stay where they are).
// Whatever the bytes, the build ends written without a message, or stopped after one, with every working file
// closed. Every run is cost-checked (FuzzKosten.h) against all the model pairs laid out: a build may cost in
// proportion to the bytes of its sections' models, no more, however many sections share one model's layout; its
// constant is the builders' output budget's (ovl::BauAusgabeBudget), which the build may reach.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzArbeitsbereich.h"
#include "FuzzEingabe.h"
#include "FuzzKosten.h"
#include "coaster/BahnDaten.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlGrenzen.h"
#include "platform/StilleUi.h"
#include "shell/GemeinsameWerte.h"
#include "shell/Main.h"
#include "track/SchienenDaten.h"
#include "track/SchienenOVLsErstellen.h"

namespace {

constexpr int AbschnitteHoechstens = 64;
constexpr std::string_view Vorlage = "A00";

std::string Abschnittsname(int s) {
  std::string name = "A00";
  name[1] = static_cast<char>('0' + s / 10);
  name[2] = static_cast<char>('0' + s % 10);
  return name;
}

// Section `u` (from 1) as a track data file gives it: no animations, the flags every builder writes.
void AbschnittEintragen(track::SchienenDaten& schienen, coaster::BahnDaten& bahn, int u, const std::string& name,
                        bool wasser) {
  const auto i = static_cast<std::size_t>(u);
  bahn.TrackSectionName[i] = name;
  track::TrackSectionSpalten& t = schienen.TrackSectionTabelle;
  t.ObjektFlags[i] = track::ObjektFlagsWert;
  t.StuetzenTyp[i] = "global";
  t.WagenSeitenschwankung[i] = 1;
  t.WagenHoehenschwankung[i] = 1;
  t.WaterSplineFlag[i] = wasser ? 1 : 0;
  for (auto* anim : {&t.AnimNrRideStopped, &t.AnimNrRideStarting, &t.AnimNrRideRunning, &t.AnimNrRideStopping,
                     &t.AnimNrSpezialHalteSectionInMotion, &t.AnimNrSpezialHalteSectionHolding,
                     &t.AnimNrSpezialHalteSectionReleasing, &t.AnimNrSpezialHalteSectionReleased,
                     &t.AnimNrSpezialHalteSectionReturning})
    (*anim)[i] = track::AnimNrKeine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const fuzzeingabe::Arbeitsordner arbeitsordner("fuzz_schienenbau");
  const std::string ordner = arbeitsordner.pfad().string();
  fuzzkosten::Kostenpruefung kosten("fuzz_schienenbau", ordner, groesse, ovl::BauAusgabeBudget.Sockel);
  if (groesse < 6) return 0;
  fuzzeingabe::Leser leser(daten, groesse);
  const int anzahl = 1 + leser.Byte() % AbschnitteHoechstens;
  const bool wasser = (leser.Byte() & 1) != 0;
  const std::string_view common = leser.Stueck();
  const std::string_view unique = leser.Rest();

  plattform::StilleUi ui;
  shell::TForm1 fenster{ui};
  shell::Programmoptionen& opt = fenster.Optionen();
  opt.SchienenDatenOrdner = ordner + "/";
  opt.TempOrdner = ordner + "/Temp";
  track::SchienenDaten schienen;
  schienen.SchienenOVLName = "TrackQBV_F";
  schienen.TrackSound = "Steel";
  coaster::BahnDaten bahn;
  shell::GemeinsameWerte gemeinsam;
  gemeinsam.SIDSceneryType = 18;
  for (int s = 0; s < anzahl; ++s) {
    const std::string name = Abschnittsname(s);
    AbschnittEintragen(schienen, bahn, s + 1, name, wasser);
    fuzzeingabe::Vorlegen(kosten, ordner + "/" + name + ".common.ovl", fuzzeingabe::Ersetzt(common, Vorlage, name));
    fuzzeingabe::Vorlegen(kosten, ordner + "/" + name + ".unique.ovl", fuzzeingabe::Ersetzt(unique, Vorlage, name));
  }
  bahn.TrackSectionAnzahl = anzahl;

  ovl::OvlArbeitsbereich ws;
  const std::int32_t ergebnis = track::SchienenOVLsErstellenAuslagerung(fenster, schienen, bahn, gemeinsam, ws);
  if (ergebnis == 0) kosten.Erzeugt(fuzzarbeitsbereich::SlotBytes(ws));
  if (ergebnis == 1 && ui.nachrichten != 0) std::abort();
  if (ergebnis == 0 && ui.nachrichten == 0) std::abort();
  if (!fuzzarbeitsbereich::AlleSlotsGeschlossen(ws)) std::abort();
  return 0;
}
