// libFuzzer target for the Structure.dat scenery lister: the input is the file (a valid header may be put in
// front, byte 0, bit 0, so that the fuzzer reaches the scan). Scan, sorts and list text must end, keep at most
// 1000 objects and never read outside the file. The cost check (FuzzKosten.h) counts the copy of the input and
// the list text, which the lister writes to its file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "FuzzKosten.h"
#include "tools/StructureListe.h"

namespace {

struct Arbeitsordner {
  Arbeitsordner() {
    char muster[] = "/tmp/fuzz_structure_dat_XXXXXX";
    if (::mkdtemp(muster) == nullptr) std::abort();
    pfad = muster;
  }
  ~Arbeitsordner() {
    std::remove((pfad + "/Structure.dat").c_str());
    ::rmdir(pfad.c_str());
  }
  std::string pfad;
};

const std::string& Ordner() {
  static const Arbeitsordner ordner;
  return ordner.pfad;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  fuzzkosten::Kostenpruefung kosten("fuzz_structure_dat", Ordner(), groesse);
  if (groesse < 1) return 0;
  std::string inhalt;
  if ((daten[0] & 1) != 0) {
    static const unsigned char kopf[28] = {0, 0, 0, 0, 0, 0, 0, 0, 0x2A, 0xDA, 0x1E, 0xF1, 64, 0, 0, 0,
                                           2, 0, 0, 0, 0, 0, 0, 0, 2,    0,    0,    0};
    inhalt.assign(reinterpret_cast<const char*>(kopf), sizeof kopf);
  }
  inhalt.append(reinterpret_cast<const char*>(daten + 1), groesse - 1);
  const std::string pfad = Ordner() + "/Structure.dat";
  std::FILE* f = std::fopen(pfad.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (!inhalt.empty() && std::fwrite(inhalt.data(), 1, inhalt.size(), f) != inhalt.size()) std::abort();
  std::fclose(f);

  std::vector<tools::SceneryObjekt> objekte;
  bool mehr = false;
  if (tools::StructureDatLesen(pfad, objekte, mehr) != tools::StructureLesen::Ok) return 0;
  if (objekte.size() > tools::SceneryObjekteMax || (mehr && objekte.size() != tools::SceneryObjekteMax)) std::abort();
  tools::SceneryObjekteSortieren(objekte);
  if (objekte.empty()) return 0;
  const std::string liste = tools::SceneryListeText("Structure.dat", objekte);
  if (liste.empty()) std::abort();
  kosten.Erzeugt(liste.size());
  return 0;
}
