// libFuzzer target for the ride builder's readers of outside files. Byte 0, bits 0-1, choose the reader:
//   0: the bytes are an "Icon.bmp" (conversion to the image record);
//   1: the bytes are a Style common file (the image search behind the relocations, no unique file);
//   2: the bytes are a help file: bytes 1..4 are a data pointer at which a spline is read and laid out anew;
//   3: the coaster build copies the peep splines it names from a PeepPathSpline pair into its workspace: the
//      peep-loop spline "L" when byte 0's bit 2 is set, then the peep-path splines "P1", "P2", ... as many as
//      bytes 5..6 say (little-endian, taken modulo the data file's limit plus one), or "P1" each time when byte
//      0's bit 3 is set (a data file that asks for one spline again and again); bytes 1..4 are the common
//      file's length (taken modulo the rest), and the pair's two files follow from byte 7. The copy ends
//      without a message or stops after one. Its output line is the coaster build's multiple of the pair
//      (BahnAusgabeBudget) with the cost check's constant in place of the build's 16 MiB, which the check's
//      allowance for a small input does not hold: the copies run up to the line and are refused past it (157),
//      and the tests build the real line's cases (tests/ovl, BahnStrasse).
// The cost check (FuzzKosten.h) counts the files written (the image search's extra-data file, the help file)
// and what the build writes into its pair from the rest: the image record, the spline picture, the workspace's
// slots.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "FuzzArbeitsbereich.h"
#include "FuzzKosten.h"
#include "coaster/BahnDaten.h"
#include "ovl/Ausgabelinie.h"
#include "ovl/Icon.h"
#include "ovl/OvlArbeitsbereich.h"
#include "ovl/OvlLeser.h"
#include "ovl/Spline.h"
#include "platform/StilleUi.h"
#include "shell/Hauptdaten.h"

namespace {

struct Arbeitsordner {
  Arbeitsordner() {
    char muster[] = "/tmp/fuzz_bahnovl_icon_XXXXXX";
    if (::mkdtemp(muster) == nullptr) std::abort();
    pfad = muster;
  }
  ~Arbeitsordner() {
    for (const char* name : {"/Style.common.ovl", "/_IconExtradaten.ovl", "/_TempOVLHelp.ovl"})
      std::remove((pfad + name).c_str());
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

std::uint32_t Wort(const std::uint8_t* d) {
  return static_cast<std::uint32_t>(d[0]) | (static_cast<std::uint32_t>(d[1]) << 8) |
         (static_cast<std::uint32_t>(d[2]) << 16) | (static_cast<std::uint32_t>(d[3]) << 24);
}

// The peep splines of a coaster build, read from the pair in the working folder into a fresh workspace.
void PeepSplinesKopieren(fuzzkosten::Kostenpruefung& kosten, std::uint8_t wahl, std::uint32_t anzahl,
                         const std::uint8_t* daten, std::size_t rest, std::uint32_t roh) {
  const std::size_t commonLaenge = rest == 0 ? 0 : roh % (rest + 1);
  const std::string ordner = Ordner() + "/";
  Schreiben(ordner + "PeepPathSpline.common.ovl", daten, commonLaenge);
  Schreiben(ordner + "PeepPathSpline.unique.ovl", daten + commonLaenge, rest - commonLaenge);
  shell::Programmoptionen opt;
  opt.TempOrdner = ordner + "Temp";
  std::filesystem::create_directories(opt.TempOrdner);
  coaster::BahnDaten bahn;
  if ((wahl & 4) != 0) bahn.PeepLoopSplineName = "L";
  bahn.PeepPathSplineAnzahl = static_cast<std::int32_t>(anzahl % (coaster::NamenslisteMax + 1));
  for (std::int32_t k = 1; k <= bahn.PeepPathSplineAnzahl; ++k)
    bahn.PeepPathSplineName[static_cast<std::size_t>(k)] = "P" + std::to_string((wahl & 8) != 0 ? 1 : k);
  plattform::StilleUi ui;
  ovl::OvlArbeitsbereich ws;
  if (!ovl::ArbeitsbereichZuruecksetzen(ws, opt, ui)) std::abort();
  bool hilfsdatei = false;
  ovl::Ausgabelinie linie(0, {ovl::BahnAusgabeBudget.JeByte, fuzzkosten::Konstante});
  const bool ok = ovl::PeepSplinesSchreiben(ws, bahn, ordner, hilfsdatei, &linie);
  ovl::ArbeitsbereichSchliessen(ws);
  kosten.Erzeugt(fuzzarbeitsbereich::SlotBytes(ws));
  if (ok != (ui.nachrichten == 0)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  fuzzkosten::Kostenpruefung kosten("fuzz_bahnovl_icon", Ordner(), groesse);
  if (groesse < 1) return 0;
  plattform::StilleUi ui;
  switch (daten[0] % 4) {
    case 0: {
      std::string bild;
      if (ovl::IconbildAusBitmap(std::string(reinterpret_cast<const char*>(daten + 1), groesse - 1), bild) == 0 &&
          bild.size() != ovl::IconbildBitmapGroesse)
        std::abort();
      kosten.Erzeugt(bild.size());
      break;
    }
    case 1:
      Schreiben(Ordner() + "/Style.common.ovl", daten + 1, groesse - 1);
      ovl::ExtradatenSuche(ui, 0, Ordner() + "/", "Style", Ordner());
      break;
    case 2: {
      if (groesse < 5) return 0;
      const std::uint32_t zeiger = Wort(daten + 1);
      const std::string pfad = Ordner() + "/_TempOVLHelp.ovl";
      Schreiben(pfad, daten + 5, groesse - 5);
      ovl::OvlLeseDatei hilfe;
      if (!hilfe.Oeffnen(pfad)) std::abort();
      const std::optional<ovl::Strukturbild> spline = ovl::GelesenerSpline(hilfe, zeiger, 0);
      if (spline && spline->Groesse() > 32 + 3 * groesse) std::abort();  // each part lies inside the file
      if (spline) kosten.Erzeugt(spline->Groesse());
      break;
    }
    default:
      if (groesse < 7) return 0;
      PeepSplinesKopieren(kosten, daten[0], daten[5] | (std::uint32_t{daten[6]} << 8), daten + 7, groesse - 7,
                          Wort(daten + 1));
      break;
  }
  return 0;
}
