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
#include "FuzzPatchUmgebung.h"
#include "platform/StilleUi.h"
#include "shell/Main.h"
#include "tools/PatchFilesAndLines.h"
#include "tools/PatchKollision.h"
#include "tools/PatchReflexionen.h"
#include "tools/Tools.h"

namespace {

namespace fs = std::filesystem;
using fuzzpatch::Lesen;

void Schreiben(const fs::path& pfad, const std::string& bytes) {
  std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
  aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  fuzzpatch::Umgebung& w = fuzzpatch::Welt();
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
