// libFuzzer target for the three in-place patches over arbitrary files. Byte 0 chooses the patch (and the
// collision or trash-can mode), bytes 1..4 where the rest is split into a Style pair's common and unique file.
// Whatever the bytes, the patches must end, the Files-And-Lines cut may only shorten a file to a prefix of
// itself, and the collision/trash-can patch and the reflection removal must keep every file's length. Every run
// is cost-checked (FuzzKosten.h): the patches write in place, and every write call counts, so a patch that
// writes more than the file holds, or a file again and again, shows.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <unistd.h>

#include "FuzzKosten.h"
#include "platform/StilleUi.h"
#include "shell/Main.h"
#include "tools/PatchFilesAndLines.h"
#include "tools/PatchKollision.h"
#include "tools/PatchReflexionen.h"
#include "tools/Tools.h"

namespace {

namespace fs = std::filesystem;

struct Umgebung {
  Umgebung() {
    char muster[] = "/tmp/fuzz_patch_XXXXXX";
    if (::mkdtemp(muster) == nullptr) std::abort();
    wurzel = muster;
    // "C:\Temp" of the reflection removal resolves into this prefix.
    ::setenv("WINEPREFIX", wurzel.c_str(), 1);
    arbeitsordner = fs::path(wurzel) / "drive_c" / "Temp";
    spiel = fs::path(wurzel) / "RCT3";
    Ordnen();
    form1 = std::make_unique<shell::TForm1>(ui);
    form1->Daten.Optionen.RCT3Pfad = spiel.string();
    form1->Daten.Optionen.TempOrdner = (fs::path(wurzel) / "T").string();
    form5 = std::make_unique<tools::TForm5>(*form1);
  }
  // The folders each run starts with; the cost check empties the prefix after every run.
  void Ordnen() const {
    fs::create_directories(arbeitsordner);
    fs::create_directories(spiel);
  }
  ~Umgebung() {
    std::error_code fehler;
    fs::remove_all(wurzel, fehler);
  }
  std::string wurzel;
  fs::path arbeitsordner, spiel;
  plattform::StilleUi ui;
  std::unique_ptr<shell::TForm1> form1;
  std::unique_ptr<tools::TForm5> form5;
};

Umgebung& Welt() {
  static Umgebung umgebung;
  return umgebung;
}

void Schreiben(const fs::path& pfad, const std::string& bytes) {
  std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
  aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Lesen(const fs::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  Umgebung& w = Welt();
  fuzzkosten::Kostenpruefung kosten("fuzz_patch", w.wurzel, groesse);
  w.Ordnen();
  if (groesse < 5) return 0;
  const std::uint32_t roh = static_cast<std::uint32_t>(daten[1]) | (static_cast<std::uint32_t>(daten[2]) << 8) |
                            (static_cast<std::uint32_t>(daten[3]) << 16) | (static_cast<std::uint32_t>(daten[4]) << 24);
  const std::string rest(reinterpret_cast<const char*>(daten + 5), groesse - 5);
  const std::size_t teilung = rest.empty() ? 0 : roh % (rest.size() + 1);
  const std::string common = rest.substr(0, teilung);
  const std::string unique = rest.substr(teilung);

  switch (daten[0] % 4) {
    case 0: {
      const fs::path pfad = w.spiel / "F.common.ovl";
      Schreiben(pfad, rest);
      tools::FilesAndLinesSub(*w.form1, w.spiel.string());
      const std::string danach = Lesen(pfad);
      if (danach.size() > rest.size() || rest.compare(0, danach.size(), danach) != 0) std::abort();
      fs::remove(pfad);
      break;
    }
    case 1:
    case 2: {
      const fs::path c = w.spiel / "Style.common.ovl", u = w.spiel / "Style.unique.ovl";
      Schreiben(c, common);
      Schreiben(u, unique);
      tools::CollisionAndTrashSub(*w.form1, w.spiel.string(), daten[0] % 4);
      if (Lesen(c).size() != common.size() || Lesen(u).size() != unique.size()) std::abort();
      fs::remove(c);
      fs::remove(u);
      break;
    }
    default: {
      const fs::path pfad = w.arbeitsordner / "F.common.ovl";
      Schreiben(pfad, rest);
      tools::RemoveReflectionsButtonClick(*w.form5, *w.form1);
      const std::string danach = Lesen(pfad);
      if (danach.size() != rest.size()) std::abort();
      fs::remove(pfad);
      break;
    }
  }
  return 0;
}
