// libFuzzer target for the ride builder's readers of outside files. Byte 0 chooses the reader:
//   0: the bytes are an "Icon.bmp" (conversion to the image record);
//   1: the bytes are a Style common file (the image search behind the relocations, no unique file);
//   2: the bytes are a help file: bytes 1..4 are a data pointer at which a spline is read and laid out anew.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <unistd.h>

#include "ovl/Icon.h"
#include "ovl/OvlLeser.h"
#include "ovl/Spline.h"
#include "platform/StilleUi.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 1) return 0;
  plattform::StilleUi ui;
  switch (daten[0] % 3) {
    case 0: {
      std::string bild;
      if (ovl::IconbildAusBitmap(std::string(reinterpret_cast<const char*>(daten + 1), groesse - 1), bild) == 0 &&
          bild.size() != ovl::IconbildBitmapGroesse)
        std::abort();
      break;
    }
    case 1:
      Schreiben(Ordner() + "/Style.common.ovl", daten + 1, groesse - 1);
      ovl::ExtradatenSuche(ui, 0, Ordner() + "/", "Style", Ordner());
      break;
    default: {
      if (groesse < 5) return 0;
      const std::uint32_t zeiger = static_cast<std::uint32_t>(daten[1]) | (static_cast<std::uint32_t>(daten[2]) << 8) |
                                   (static_cast<std::uint32_t>(daten[3]) << 16) |
                                   (static_cast<std::uint32_t>(daten[4]) << 24);
      const std::string pfad = Ordner() + "/_TempOVLHelp.ovl";
      Schreiben(pfad, daten + 5, groesse - 5);
      ovl::OvlLeseDatei hilfe;
      if (!hilfe.Oeffnen(pfad)) std::abort();
      const std::optional<ovl::Strukturbild> spline = ovl::GelesenerSpline(hilfe, zeiger, 0);
      if (spline && spline->Groesse() > 32 + 3 * groesse) std::abort();  // each part lies inside the file
      break;
    }
  }
  return 0;
}
