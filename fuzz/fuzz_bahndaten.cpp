// libFuzzer target for the data-file reading road of the coaster kind: the structure check, the line table and
// every collector over an arbitrary file. The input becomes "QBV_BahnDaten_Fuzz.txt"; a fixed valid header may
// be put in front (byte 0, bit 0), so that the fuzzer reaches the key scanning and not only the header check.
// The cost check (FuzzKosten.h) counts every write call of the run: the target's copy of the input and whatever
// the reading writes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "FuzzKosten.h"
#include "coaster/BahnDatei.h"
#include "coaster/BahnDaten.h"
#include "shell/Datendatei.h"
#include "platform/StilleUi.h"
#include "shell/Main.h"

namespace {

struct Umgebung {
  Umgebung() {
    char muster[] = "/tmp/fuzz_bahndaten_XXXXXX";
    if (::mkdtemp(muster) == nullptr) std::abort();
    ordner = muster;
    if (::chdir(ordner.c_str()) != 0) std::abort();
    pfad = ordner + "/QBV_BahnDaten_Fuzz.txt";
    ui.datei = pfad;
    form = std::make_unique<shell::TForm1>(ui, [](shell::TForm1& f) { f.Daten.Optionen.OptionenFehlerhaft = 0; });
    // The header the writer puts in front of every coaster file, so the header sums pass.
    kopf = shell::DatendateiVon(shell::Datendateiart::Bahn).Dateikopf;
  }
  ~Umgebung() {
    std::remove(pfad.c_str());
    ::rmdir(ordner.c_str());
  }
  std::string ordner;
  std::string pfad;
  std::string kopf;
  plattform::StilleUi ui;
  std::unique_ptr<shell::TForm1> form;
};

Umgebung& Welt() {
  static Umgebung umgebung;
  return umgebung;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  Umgebung& welt = Welt();
  fuzzkosten::Kostenpruefung kosten("fuzz_bahndaten", welt.ordner, groesse);
  if (groesse < 1) return 0;
  std::string inhalt = (daten[0] & 1) != 0 ? welt.kopf : std::string();
  inhalt.append(reinterpret_cast<const char*>(daten + 1), groesse - 1);
  std::FILE* f = std::fopen(welt.pfad.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (!inhalt.empty() && std::fwrite(inhalt.data(), 1, inhalt.size(), f) != inhalt.size()) std::abort();
  std::fclose(f);
  welt.form->Daten.Optionen.AlphanumSort = (daten[0] & 2) != 0 ? 1 : 0;
  coaster::BahnDaten bahn;
  coaster::QBVBahnDatenLesenAuslagerung(*welt.form, bahn);
  return 0;
}
