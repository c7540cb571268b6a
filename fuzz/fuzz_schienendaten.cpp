// libFuzzer target for the track data file: the structure check, the section scan, the name checks, every
// look-up of the key table and the sort over an arbitrary file, then the writer's text of whatever was read,
// which must read back to the same text. The
// input becomes "QBV_SchienenDaten_Fuzz.txt"; a fixed valid header may be put in front (byte 0, bit 0), so that
// the fuzzer reaches the sections and keys and not only the header check; bit 1 switches the sort on. The cost
// check (FuzzKosten.h) counts the copy of the input and the text written back, so a file of a few bytes that
// makes the writer write much shows.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

#include "FuzzKosten.h"
#include "coaster/BahnDaten.h"
#include "platform/StilleUi.h"
#include "shell/Datendatei.h"
#include "shell/Main.h"
#include "shell/GemeinsameWerte.h"
#include "track/SchienenDatei.h"
#include "track/SchienenDaten.h"

namespace {

struct Umgebung {
  Umgebung() {
    char muster[] = "/tmp/fuzz_schienendaten_XXXXXX";
    if (::mkdtemp(muster) == nullptr) std::abort();
    ordner = muster;
    if (::chdir(ordner.c_str()) != 0) std::abort();
    pfad = ordner + "/QBV_SchienenDaten_Fuzz.txt";
    ui.datei = pfad;
    form = std::make_unique<shell::TForm1>(ui, [](shell::TForm1& f) { f.Daten.Optionen.OptionenFehlerhaft = 0; });
    kopf = shell::DatendateiVon(shell::Datendateiart::Schienen).Dateikopf;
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
  // The records live as long as the main window, as in the program: a read overwrites what it reaches, and the
  // check below looks only at what a successful read sets.
  track::SchienenDaten schienen[2];
  coaster::BahnDaten bahn[2];
  shell::GemeinsameWerte gemeinsam[2];
};

Umgebung& Welt() {
  static Umgebung umgebung;
  return umgebung;
}

void Ablegen(const std::string& pfad, const std::string& inhalt) {
  std::FILE* f = std::fopen(pfad.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (!inhalt.empty() && std::fwrite(inhalt.data(), 1, inhalt.size(), f) != inhalt.size()) std::abort();
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  Umgebung& welt = Welt();
  fuzzkosten::Kostenpruefung kosten("fuzz_schienendaten", welt.ordner, groesse);
  if (groesse < 1) return 0;
  std::string inhalt = (daten[0] & 1) != 0 ? welt.kopf : std::string();
  inhalt.append(reinterpret_cast<const char*>(daten + 1), groesse - 1);
  Ablegen(welt.pfad, inhalt);
  welt.form->Daten.Optionen.AlphanumSort = (daten[0] & 2) != 0 ? 1 : 0;
  const std::int32_t sprache = (daten[0] & 4) != 0 ? 1 : 0;
  welt.form->Daten.Optionen.SpracheEnglisch = sprache;
  track::SchienenDaten& schienen = welt.schienen[0];
  coaster::BahnDaten& bahn = welt.bahn[0];
  shell::GemeinsameWerte& gemeinsam = welt.gemeinsam[0];
  if (track::QBVSchienenDatenLesenAuslagerung(*welt.form, schienen, bahn, gemeinsam) != 1) return 0;

  // What the writer makes of a file that was read must read again into a record that it turns into the same
  // text. (The writer's own file handling, with its flush to the disk, is left to the tests.)
  const std::string text = track::SchienenDatenText(schienen, bahn, gemeinsam, sprache);
  Ablegen(welt.pfad, text);
  if (track::QBVSchienenDatenLesenAuslagerung(*welt.form, welt.schienen[1], welt.bahn[1], welt.gemeinsam[1]) != 1) {
    std::abort();
  }
  if (track::SchienenDatenText(welt.schienen[1], welt.bahn[1], welt.gemeinsam[1], sprache) != text) std::abort();
  return 0;
}
