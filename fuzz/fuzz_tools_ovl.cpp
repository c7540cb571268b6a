// libFuzzer target for the tools' OVL reading (versions 1, 4 and 5). The input is split into a common and a
// unique file:
//   byte 0: bit 0 turns the block-count check off, bit 1 the magic and header-version checks, bit 2 accepts
//           version 1 only;
//   bytes 1..4: length of the common file (little-endian, taken modulo the rest);
//   then the common file's bytes, then the unique file's.
// Each file runs the whole walk (header, blocks with the directory check, tail, appendix); a pair whose two
// headers pass is copied into the help file, and the look-ups and the address mapping run on it. The help file
// must hold exactly the bytes the block map counts, and every mapped address must lie inside its file. The cost
// check (FuzzKosten.h) counts the pair and the help file made from it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "FuzzKosten.h"
#include "ovl/OvlLeser.h"
#include "tools/ToolsOvl.h"

namespace {

struct Arbeitsordner {
  Arbeitsordner() {
    char muster[] = "/tmp/fuzz_tools_ovl_XXXXXX";
    if (::mkdtemp(muster) == nullptr) std::abort();
    pfad = muster;
  }
  ~Arbeitsordner() {
    for (const char* name : {"/F.common.ovl", "/F.unique.ovl", "/T/_TempOVLHelp.ovl"}) std::remove((pfad + name).c_str());
    ::rmdir((pfad + "/T").c_str());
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

bool Walk(const std::string& pfad, const tools::OvlPruefungen& pruefungen, tools::OvlKopf& kopf) {
  ovl::OvlLeseDatei datei;
  if (!datei.Oeffnen(pfad)) std::abort();
  if (tools::OvlHeaderWalk(datei, pruefungen, kopf) != tools::OvlPruefung::Keine) return false;
  if (kopf.Blockbeginn > datei.Groesse()) std::abort();
  const tools::OvlBlockWalkErgebnis bloecke = tools::OvlBlockWalk(datei, kopf, true, [](tools::OvlVerzeichnisBefund) {});
  const tools::OvlTailWalkErgebnis ende = tools::OvlTailWalk(datei, kopf, bloecke.Ende, bloecke.StructureExtraDataCount);
  if (tools::OvlAnhangVorhanden(datei, ende.Ende) && ende.Ende + 27 > datei.Groesse()) std::abort();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  fuzzkosten::Kostenpruefung kosten("fuzz_tools_ovl", Ordner(), groesse);
  if (groesse < 5) return 0;
  tools::OvlPruefungen pruefungen;
  pruefungen.Blockanzahl = (daten[0] & 1) == 0;
  pruefungen.MagieUndHeaderVersion = (daten[0] & 2) == 0;
  pruefungen.NurVersion1 = (daten[0] & 4) != 0;
  const std::uint32_t roh = static_cast<std::uint32_t>(daten[1]) | (static_cast<std::uint32_t>(daten[2]) << 8) |
                            (static_cast<std::uint32_t>(daten[3]) << 16) | (static_cast<std::uint32_t>(daten[4]) << 24);
  const std::size_t rest = groesse - 5;
  const std::size_t commonLaenge = rest == 0 ? 0 : roh % (rest + 1);
  const std::string common = Ordner() + "/F.common.ovl";
  const std::string unique = Ordner() + "/F.unique.ovl";
  const std::string temp = Ordner() + "/T";
  Schreiben(common, daten + 5, commonLaenge);
  Schreiben(unique, daten + 5 + commonLaenge, rest - commonLaenge);

  tools::OvlKopf kc, ku;
  const bool c = Walk(common, pruefungen, kc);
  const bool u = Walk(unique, pruefungen, ku);
  if (!c || !u || !pruefungen.Blockanzahl) return 0;

  tools::OvlBlockMap map;
  if (tools::OvlPaarKopieren(common, kc, unique, ku, temp, map) != tools::OvlKopieErgebnis::Erfolg) return 0;
  const std::string hilfe = tools::HilfsdateiPfad(temp);
  ovl::OvlLeseDatei h;
  if (!h.Oeffnen(hilfe) || h.Groesse() != map.Hilfsdateigroesse) std::abort();
  h.Schliessen();

  tools::OvlStringtexte texte;
  tools::OvlNamensliste namen;
  tools::OvlSymboltabelle symbole;
  // A name too long for a structure name ends a list early; the help file itself is always readable here.
  if (!tools::OvlStringtabelleLesen(hilfe, map, texte) ||
      tools::OvlNamenslisteLesen(hilfe, map, texte, namen).Ergebnis == tools::OvlListenErgebnis::HilfsdateiFehler ||
      tools::OvlSymboltabelleLesen(hilfe, map, texte, symbole).Ergebnis == tools::OvlListenErgebnis::HilfsdateiFehler) {
    std::abort();
  }
  const std::uint64_t groessen[2] = {commonLaenge, rest - commonLaenge};
  for (const tools::OvlName& name : namen) {
    (void)tools::OvlNameEndetAuf(name.Name, ":sid");
    if (name.Datenzeiger >= map.Hilfsdateigroesse) continue;
    const std::optional<tools::OvlOrt> ort = tools::OvlAdresseAbbilden(map, name.Datenzeiger);
    if (!ort || ort->Dateiposition >= groessen[static_cast<int>(ort->Teil)]) std::abort();
    (void)tools::OvlAdresseImBlock(map, *ort, name.Datenzeiger + 4);
  }
  return 0;
}
