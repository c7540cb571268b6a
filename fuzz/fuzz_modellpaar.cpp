// libFuzzer target for the model takeover's reading of a model pair, and with it the whole takeover of one
// track section. The input is split into a common and a unique file:
//   byte 0: bits 0-1 choose the limits record (track section, track splines, a car-like record with bound 50 and
//           a flag kept across models); bit 2 runs the whole section (reading, structure takeovers, data pair);
//   bytes 1..4: length of the common file (little-endian, taken modulo the rest);
//   then the common file's bytes, then the unique file's.
// Whatever the bytes, the reading must end with true or with exactly one message, and what it built must hold
// together: every Symbol found again, every name's data address followed through the help file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "ovl/OvlArbeitsbereich.h"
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

const modell::ModellGrenzen& WagenaehnlicheGrenzen() {
  static const modell::ModellGrenzen grenzen = [] {
    modell::ModellGrenzen g = modell::SchienenModellGrenzen();
    g.Blockgrenze = 50;
    g.TexturReferenzen = {"Texture", "CustomLogo"};
    g.TexturReferenzJeModell = false;
    g.Pruefungen = {{modell::ModellPruefart::TagVerboten, ":shs", "", 352, 0},
                    {modell::ModellPruefart::EinzigerTag, ":svd", "", 360, 361},
                    {modell::ModellPruefart::TagName, ":svd", "", 358, 0},
                    {modell::ModellPruefart::NameErforderlich, "Anim1Idle:ban", "", 354, 0},
                    {modell::ModellPruefart::TagOderTexturReferenz, ":ftx", "", 363, 0}};
    return g;
  }();
  return grenzen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 5) return 0;
  const std::uint8_t wahl = daten[0];
  const std::uint32_t roh = static_cast<std::uint32_t>(daten[1]) | (static_cast<std::uint32_t>(daten[2]) << 8) |
                            (static_cast<std::uint32_t>(daten[3]) << 16) | (static_cast<std::uint32_t>(daten[4]) << 24);
  const std::size_t rest = groesse - 5;
  const std::size_t commonLaenge = rest == 0 ? 0 : roh % (rest + 1);
  const std::string ordner = Ordner() + "/";
  const std::string temp = Ordner() + "/Temp";
  std::filesystem::create_directories(temp);
  Schreiben(ordner + "F.common.ovl", daten + 5, commonLaenge);
  Schreiben(ordner + "F.unique.ovl", daten + 5 + commonLaenge, rest - commonLaenge);

  if ((wahl & 4) != 0) {
    // The whole section: a data pair is written, or the build stops after exactly one message.
    plattform::StilleUi ui;
    shell::TForm1 form{ui};
    form.Optionen().TempOrdner = temp;
    form.Optionen().SchienenDatenOrdner = ordner;
    ovl::OvlArbeitsbereich ws;
    std::int32_t referenz = 0;
    const int ergebnis = modell::SchienenAbschnittUebernehmen(form, ws, Ordner(), "F", referenz);
    if (ergebnis == 1 && ui.nachrichten != 0) std::abort();
    if (ergebnis == 0 && ui.nachrichten == 0) std::abort();
    for (int k = 1; k <= ovl::OvlSlotAnzahl; ++k)
      if (ws.OvlSlotDatei[static_cast<std::size_t>(k)].IstOffen()) std::abort();
    return 0;
  }

  const modell::ModellGrenzen& grenzen = (wahl & 3) == 0   ? modell::SchienenModellGrenzen()
                                        : (wahl & 3) == 1 ? modell::SchienenSplineGrenzen()
                                                          : WagenaehnlicheGrenzen();
  plattform::StilleUi ui;
  modell::ModellTabellen modell;
  std::int32_t referenz = 0;
  const bool ok = modell::ModellpaarLesen(ui, 0, grenzen, ordner, "F", temp, referenz, modell);
  if (ok != (ui.nachrichten == 0) || ui.nachrichten > 1) std::abort();
  if (referenz != 0 && referenz != 1) std::abort();
  if (!ok) return 0;

  if (modell.Symbolliste.empty() && grenzen.SymbollisteErforderlich) std::abort();
  for (const modell::ModellSymbol& s : modell.Symbolliste) {
    const std::string* name = modell::ModellSymbolSuche(modell, s.Feldadresse);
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
