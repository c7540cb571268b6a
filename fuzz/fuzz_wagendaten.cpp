// libFuzzer target for the car data file: the structure check, the line table, every collector of the train
// and slot keys, the model-name test and, after a successful read, the writer's text in both languages read
// back again. The input becomes "QBV_WagenDaten_Fuzz.txt"; a fixed valid header may be put in front (byte 0,
// bit 0), so that the fuzzer reaches the key scanning and not only the header check. The cost check
// (FuzzKosten.h) counts the copy of the input and the texts written back, so a file of a few bytes that makes
// the writer write much shows.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

#include "FuzzKosten.h"
#include "cars/WagenDatei.h"
#include "cars/WagenDaten.h"
#include "platform/StilleUi.h"
#include "shell/Datendatei.h"
#include "shell/Main.h"
#include "shell/GemeinsameWerte.h"

namespace {

struct Umgebung {
  Umgebung() {
    char muster[] = "/tmp/fuzz_wagendaten_XXXXXX";
    if (::mkdtemp(muster) == nullptr) std::abort();
    ordner = muster;
    if (::chdir(ordner.c_str()) != 0) std::abort();
    pfad = ordner + "/QBV_WagenDaten_Fuzz.txt";
    ui.datei = pfad;
    form = std::make_unique<shell::TForm1>(ui, [](shell::TForm1& f) { f.Daten.Optionen.OptionenFehlerhaft = 0; });
    // The header the writer puts in front of every car file, so the header sums pass.
    kopf = shell::DatendateiVon(shell::Datendateiart::Wagen).Dateikopf;
  }
  ~Umgebung() {
    std::remove(pfad.c_str());
    ::rmdir(ordner.c_str());
  }
  void Ablegen(const std::string& inhalt) const {
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    if (f == nullptr) std::abort();
    if (!inhalt.empty() && std::fwrite(inhalt.data(), 1, inhalt.size(), f) != inhalt.size()) std::abort();
    std::fclose(f);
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
  fuzzkosten::Kostenpruefung kosten("fuzz_wagendaten", welt.ordner, groesse);
  if (groesse < 1) return 0;
  std::string inhalt = (daten[0] & 1) != 0 ? welt.kopf : std::string();
  inhalt.append(reinterpret_cast<const char*>(daten + 1), groesse - 1);
  welt.Ablegen(inhalt);
  cars::WagenDaten wagen;
  shell::GemeinsameWerte gemeinsam;
  if (cars::QBVWagenDatenLesenAuslagerung(*welt.form, wagen, gemeinsam) != 1) return 0;
  // Decimals of 2^53 and more (16 digits and longer) are written with the exact digits of their double, which
  // the stepwise reading does not always turn back into the same double; such files are not compared.
  int ziffern = 0;
  for (char zeichen : inhalt) {
    ziffern = (zeichen >= '0' && zeichen <= '9') ? ziffern + 1 : 0;
    if (ziffern >= 16) return 0;
  }

  // What was read is written and read again: the second read must succeed and give the same record, and the
  // text written from it must be the same bytes.
  const std::int32_t sprache = (daten[0] & 2) != 0 ? 1 : 0;
  const std::string text = cars::WagenDatenText(wagen, sprache);
  welt.Ablegen(text);
  cars::WagenDaten wieder;
  if (cars::QBVWagenDatenLesenAuslagerung(*welt.form, wieder, gemeinsam) != 1) std::abort();
  if (cars::WagenDatenText(wieder, sprache) != text) std::abort();
  return 0;
}
