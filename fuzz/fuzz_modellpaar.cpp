// libFuzzer target for the model takeover's reading of a model pair, and with it the whole takeover of one model
// in each builder's form. The input is split into a common and a unique file:
//   byte 0: bits 0-1 choose the form: the track section's limits, the track splines' limits, the car's, the
//           flat ride's; bit 2 runs the whole takeover in that form (the track's section with its data pair for
//           the two track forms, the car's model into the car pair, the flat ride's model into its pair);
//   bytes 1..4: length of the common file (little-endian, taken modulo the rest);
//   then the common file's bytes, then the unique file's.
// Whatever the bytes, the reading must end with true or with exactly one message, and what it built must hold
// together: every Symbol found again, every name's data address followed through the help file. A whole takeover
// ends written without a message, or stopped after a message, with every working file closed.
// Every run is cost-checked (FuzzKosten.h): the files written (the help file, the pair a takeover writes) count,
// and when a takeover stops after a message, what the workspace's slots hold, which it had made for its pair; the
// constant is the builders' output budget's (ovl::BauAusgabeBudget), which a takeover may reach.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "FuzzArbeitsbereich.h"
#include "FuzzKosten.h"
#include "cars/WagenModell.h"
#include "cars/WagenOVLsErstellen.h"
#include "coaster/BahnDaten.h"
#include "flatride/CFRDaten.h"
#include "flatride/CFRModell.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlGrenzen.h"
#include "ovl/OvlLeser.h"
#include "platform/StilleUi.h"
#include "shell/Main.h"
#include "modell/ModellUebernahme.h"

namespace {

// One working folder per fuzzing process, removed with its files when the process ends.
struct Arbeitsordner {
  Arbeitsordner() {
    char muster[] = "/tmp/fuzz_modellpaar_XXXXXX";
    if (::mkdtemp(muster) == nullptr) std::abort();
    pfad = muster;
  }
  ~Arbeitsordner() {
    std::error_code fehler;
    std::filesystem::remove_all(pfad, fehler);
  }
  std::string pfad;
};

const std::string& Ordner() {
  static const Arbeitsordner ordner;
  return ordner.pfad;
}

void Schreiben(const std::string& pfad, const std::uint8_t* daten, std::size_t n) {
  std::FILE* f = std::fopen(pfad.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (n != 0 && std::fwrite(daten, 1, n, f) != n) std::abort();
  std::fclose(f);
}

// The car build's steps around one model: fresh working files with the blocks the build opens before its models,
// the model, then the car pair in the output folder "W".
int WagenUebernehmen(shell::TForm1& form, ovl::OvlArbeitsbereich& ws) {
  const shell::Programmoptionen& opt = form.Optionen();
  if (!ovl::ArbeitsbereichZuruecksetzen(ws, opt, form.ui())) return 0;
  std::array<std::int32_t, cars::WagenSlotPlaetze> sharedTextureReferenz{};
  const bool gebaut =
      ovl::BlockOeffnen(ws, ovl::StrukturdatenUnique) && ovl::BlockOeffnen(ws, ovl::StrukturdatenUnique) &&
      ovl::BlockOeffnen(ws, ovl::StrukturdatenCommon) &&
      cars::WagenModellUebernehmen(form, ws, cars::FrontCar, "F", sharedTextureReferenz[cars::FrontCar]) &&
      cars::WagenPaarErstellen(ws, opt, "W", opt.WagenDatenOrdner + "W", sharedTextureReferenz);
  if (!gebaut) {
    ovl::ArbeitsbereichSchliessen(ws);
    return 0;
  }
  return 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  fuzzkosten::Kostenpruefung kosten("fuzz_modellpaar", Ordner(), groesse, ovl::BauAusgabeBudget.Sockel);
  if (groesse < 5) return 0;
  const std::uint8_t wahl = daten[0];
  const std::uint32_t roh = static_cast<std::uint32_t>(daten[1]) | (static_cast<std::uint32_t>(daten[2]) << 8) |
                            (static_cast<std::uint32_t>(daten[3]) << 16) | (static_cast<std::uint32_t>(daten[4]) << 24);
  const std::size_t rest = groesse - 5;
  const std::size_t commonLaenge = rest == 0 ? 0 : roh % (rest + 1);
  const std::string ordner = Ordner() + "/";
  const std::string temp = Ordner() + "/Temp";
  std::filesystem::create_directories(temp);
  // The output folders of the car and the flat ride, which their builds make before the takeover.
  std::filesystem::create_directories(ordner + "W");
  std::filesystem::create_directories(ordner + "CFR_F");
  Schreiben(ordner + "F.common.ovl", daten + 5, commonLaenge);
  Schreiben(ordner + "F.unique.ovl", daten + 5 + commonLaenge, rest - commonLaenge);

  const int form = wahl & 3;
  if ((wahl & 4) != 0) {
    // The whole takeover: a pair is written, or the build stops after a message.
    plattform::StilleUi ui;
    shell::TForm1 fenster{ui};
    fenster.Optionen().TempOrdner = temp;
    fenster.Optionen().SchienenDatenOrdner = ordner;
    fenster.Optionen().WagenDatenOrdner = ordner;
    fenster.Optionen().CFRDatenOrdner = ordner;
    ovl::OvlArbeitsbereich ws;
    std::int32_t referenz = 0;
    int ergebnis = 0;
    if (form == 2) {
      ergebnis = WagenUebernehmen(fenster, ws);
    } else if (form == 3) {
      flatride::CFRDaten cfr;
      cfr.CFRModellName = "F";
      cfr.CFRObjektName = "CFR_F";
      ergebnis = flatride::CFRModellOVLErstellen(fenster, cfr, coaster::BahnDaten{}, ws);
    } else {
      ergebnis = modell::SchienenAbschnittUebernehmen(fenster, ws, Ordner(), "F", referenz);
    }
    if (ergebnis == 0) kosten.Erzeugt(fuzzarbeitsbereich::SlotBytes(ws));
    if (ergebnis == 1 && ui.nachrichten != 0) std::abort();
    if (ergebnis == 0 && ui.nachrichten == 0) std::abort();
    if (!fuzzarbeitsbereich::AlleSlotsGeschlossen(ws)) std::abort();
    return 0;
  }

  const modell::ModellGrenzen& grenzen = form == 0   ? modell::SchienenModellGrenzen()
                                         : form == 1 ? modell::SchienenSplineGrenzen()
                                         : form == 2 ? cars::WagenModellGrenzen()
                                                     : flatride::CFRModellGrenzen();
  plattform::StilleUi ui;
  modell::ModellTabellen modell;
  std::int32_t referenz = 0;
  const bool ok = modell::ModellpaarLesen(ui, 0, grenzen, ordner, "F", temp, referenz, modell);
  if (ok != (ui.nachrichten == 0) || ui.nachrichten > 1) std::abort();
  if (referenz != 0 && referenz != 1) std::abort();
  if (!ok) return 0;

  if (modell.Symbolliste.empty() && grenzen.SymbollisteErforderlich) std::abort();
  for (const modell::ModellSymbol& s : modell.Symbolliste) {
    const std::string_view* name = modell::ModellSymbolSuche(modell, s.Feldadresse);
    if (name == nullptr) std::abort();
  }
  ovl::OvlLeseDatei h;
  h.ImSpeicherOeffnen(modell.HilfsdateiPfad, modell.Hilfsdaten);
  if (h.Groesse() != modell.Hilfsdateigroesse) std::abort();
  for (const modell::ModellNamenseintrag& eintrag : modell.Namensliste) {
    std::uint32_t wert = 0;
    if (h.Setzen(eintrag.Datenzeiger)) h.LeseU32(wert);
  }
  return 0;
}
