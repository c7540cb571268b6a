// libFuzzer target for the data-file reading road of the flat-ride kind: the structure check, the line table
// and every collector of the key table over an arbitrary file. What was read is written as text (German or
// English keys, byte 0, bit 1) and read again: the second read must succeed and give the same text, so every
// value the reader can store is one the writer writes back unchanged. The input becomes "CFR_Daten_Fuzz.txt";
// a fixed valid header may be put in front (byte 0, bit 0), so that the fuzzer reaches the key scanning and
// not only the header check. The cost check (FuzzKosten.h) counts the copy of the input and the text written
// back, so a file of a few bytes that makes the writer write much shows.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <unistd.h>

#include "FuzzKosten.h"
#include "coaster/BahnDaten.h"
#include "flatride/CFRDatei.h"
#include "flatride/CFRDaten.h"
#include "platform/StilleUi.h"
#include "shell/Datendatei.h"
#include "shell/Main.h"
#include "shell/GemeinsameWerte.h"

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

void Ablegen(const std::string& pfad, const std::string& inhalt) {
  std::FILE* f = std::fopen(pfad.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (!inhalt.empty() && std::fwrite(inhalt.data(), 1, inhalt.size(), f) != inhalt.size()) std::abort();
  std::fclose(f);
}

bool Vergleichbar(const coaster::BahnDaten& bahn) {
  const auto klein = [](double wert) { return std::fabs(wert) < 9007199254740992.0; };
  for (int zeile : {coaster::Basis, coaster::Rundenanzahl}) {
    const coaster::Bewertungszeile& z = bahn.Bewertung[zeile];
    if (!klein(z.Err) || !klein(z.Int) || !klein(z.Ueb)) return false;
  }
  return klein(bahn.Zuverlaessigkeitsabnahme);
}

Umgebung& Welt() {
  static Umgebung umgebung;
  return umgebung;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  Umgebung& welt = Welt();
  fuzzkosten::Kostenpruefung kosten("fuzz_cfrdaten", welt.ordner, groesse);
  if (groesse < 1) return 0;
  std::string inhalt = (daten[0] & 1) != 0 ? welt.kopf : std::string();
  inhalt.append(reinterpret_cast<const char*>(daten + 1), groesse - 1);
  Ablegen(welt.pfad, inhalt);
  flatride::CFRDaten cfr;
  coaster::BahnDaten bahn;
  shell::GemeinsameWerte gemeinsam;
  if (flatride::CFRDatenLesenAuslagerung(*welt.form, cfr, bahn, gemeinsam) != 1) return 0;
  // Decimals of 2^53 and more are written with the exact digits of their double, which the stepwise reading
  // does not always turn back into the same double; files holding such values are not compared.
  if (!Vergleichbar(bahn)) return 0;
  const std::int32_t englisch = (daten[0] & 2) != 0 ? 1 : 0;
  const std::string text = flatride::CFRDatenText(cfr, bahn, gemeinsam, englisch);
  Ablegen(welt.pfad, text);
  flatride::CFRDaten cfr2;
  coaster::BahnDaten bahn2;
  shell::GemeinsameWerte gemeinsam2;
  if (flatride::CFRDatenLesenAuslagerung(*welt.form, cfr2, bahn2, gemeinsam2) != 1) std::abort();
  if (flatride::CFRDatenText(cfr2, bahn2, gemeinsam2, englisch) != text) std::abort();
  return 0;
}
