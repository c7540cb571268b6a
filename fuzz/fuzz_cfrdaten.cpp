// libFuzzer target for the data-file reading road of the flat-ride kind: the structure check, the line table,
// every collector of the key table over an arbitrary file, and the writer's text of what was read. The input
// becomes "CFR_Daten_Fuzz.txt"; a fixed valid header may be put in front (byte 0, bit 0), so that the fuzzer
// reaches the key scanning and not only the header check.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

#include "coaster/BahnDaten.h"
#include "flatride/CFRDatei.h"
#include "flatride/CFRDaten.h"
#include "platform/StilleUi.h"
#include "shell/Datendatei.h"
#include "shell/Main.h"
#include "track/GemeinsameWerte.h"

namespace {

struct Umgebung {
  Umgebung() {
    char muster[] = "/tmp/fuzz_cfrdaten_XXXXXX";
    if (::mkdtemp(muster) == nullptr) std::abort();
    ordner = muster;
    if (::chdir(ordner.c_str()) != 0) std::abort();
    pfad = ordner + "/CFR_Daten_Fuzz.txt";
    ui.datei = pfad;
    form = std::make_unique<shell::TForm1>(ui, [](shell::TForm1& f) { f.Daten.Optionen.OptionenFehlerhaft = 0; });
    // The header the writer puts in front of every flat-ride file, so the header sums pass.
    kopf = shell::DatendateiVon(shell::Datendateiart::Flatride).Dateikopf;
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
  if (groesse < 1) return 0;
  Umgebung& welt = Welt();
  std::string inhalt = (daten[0] & 1) != 0 ? welt.kopf : std::string();
  inhalt.append(reinterpret_cast<const char*>(daten + 1), groesse - 1);
  std::FILE* f = std::fopen(welt.pfad.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (!inhalt.empty() && std::fwrite(inhalt.data(), 1, inhalt.size(), f) != inhalt.size()) std::abort();
  std::fclose(f);
  flatride::CFRDaten cfr;
  coaster::BahnDaten bahn;
  track::GemeinsameWerte gemeinsam;
  if (flatride::CFRDatenLesenAuslagerung(*welt.form, cfr, bahn, gemeinsam) == 1) {
    const std::string text = flatride::CFRDatenText(cfr, bahn, gemeinsam, (daten[0] & 2) != 0 ? 1 : 0);
    if (text.size() < welt.kopf.size()) std::abort();
  }
  return 0;
}
