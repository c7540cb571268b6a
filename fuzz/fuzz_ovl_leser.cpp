// libFuzzer target for the OVL reader core. The input is split into a common and a unique file:
//   byte 0: bit 0 chooses the block bound (50 or 250);
//   bytes 1..4: length of the common file (little-endian, taken modulo the rest);
//   then the common file's bytes, then the unique file's.
// Both files are read as a pair through the help file, the common file once more through the header walk, the
// block pass without copy and the relocation skip, and every name's data pointer is followed into the help file.
// The cost check (FuzzKosten.h) counts the pair and the help file made from it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "FuzzKosten.h"
#include "ovl/OvlLeser.h"

namespace {

// One working folder per fuzzing process, removed with its files when the process ends.
struct Arbeitsordner {
  Arbeitsordner() {
    char muster[] = "/tmp/fuzz_ovl_leser_XXXXXX";
    if (::mkdtemp(muster) == nullptr) std::abort();
    pfad = muster;
  }
  ~Arbeitsordner() {
    for (const char* name : {"/F.common.ovl", "/F.unique.ovl", "/_TempOVLHelp.ovl"}) std::remove((pfad + name).c_str());
    ::rmdir(pfad.c_str());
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  fuzzkosten::Kostenpruefung kosten("fuzz_ovl_leser", Ordner(), groesse);
  if (groesse < 5) return 0;
  const std::uint32_t grenze = (daten[0] & 1) != 0 ? 250 : 50;
  const std::uint32_t roh = static_cast<std::uint32_t>(daten[1]) | (static_cast<std::uint32_t>(daten[2]) << 8) |
                            (static_cast<std::uint32_t>(daten[3]) << 16) | (static_cast<std::uint32_t>(daten[4]) << 24);
  const std::size_t rest = groesse - 5;
  const std::size_t commonLaenge = rest == 0 ? 0 : roh % (rest + 1);
  const std::string common = Ordner() + "/F.common.ovl";
  const std::string unique = Ordner() + "/F.unique.ovl";
  const std::string hilfe = Ordner() + "/_TempOVLHelp.ovl";
  Schreiben(common, daten + 5, commonLaenge);
  Schreiben(unique, daten + 5 + commonLaenge, rest - commonLaenge);

  ovl::OvlGelesenesPaar paar;
  const ovl::OvlLeseStatus status = ovl::OvlPaarEinlesen(common, unique, hilfe, grenze, paar);
  if (status.Ok() || status.Ergebnis == ovl::OvlLeseErgebnis::LeereStringtabelle) {
    ovl::OvlLeseDatei h;
    h.ImSpeicherOeffnen(hilfe, paar.Hilfsdaten);
    if (h.Groesse() != paar.Hilfsdateigroesse) std::abort();
    for (const ovl::OvlNamenseintrag& eintrag : paar.Namensliste) {
      std::uint32_t wert = 0;
      if (h.Setzen(eintrag.Datenzeiger)) h.LeseU32(wert);
      (void)ovl::OvlTag(eintrag.Name);
    }
  }

  ovl::OvlLeseDatei datei;
  if (datei.Oeffnen(common)) {
    ovl::OvlKopf kopf;
    ovl::OvlBlockMap map;
    if (ovl::OvlHeaderWalk(datei, grenze, kopf).Ok() && ovl::OvlBlockpassOhneKopie(datei, kopf, map).Ok() &&
        ovl::OvlRelocationsUeberspringen(datei).Ok()) {
      std::uint32_t laenge = 0;
      while (datei.LeseU32(laenge) && datei.Ueberspringen(laenge)) {
      }
    }
  }
  return 0;
}
