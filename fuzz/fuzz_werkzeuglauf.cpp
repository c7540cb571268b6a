// libFuzzer target for a tool's walk over a folder of files: one input becomes several .ovl files, and one walk
// of the tools window goes over all of them.
//   byte 0: bits 0-1 choose the walk: Files-And-Lines over the game folder (0), the collision (1) or trash-can
//           patch (2) over its Style pairs, the reflection removal over the working folder "C:\Temp" (3);
//   byte 1: the number of files, 1 + byte % 64;
//   then pieces, each after its length (a little-endian word taken modulo the rest), as many as there are files
//   or as the input holds; file i gets piece i modulo their count. In the game folder the files are the Style
//   pairs of the folders "O0", "O1", ... (file 2k the common, 2k + 1 the unique file of folder "Ok"); in the
//   working folder they are "F0.common.ovl", "F1.common.ovl", ...
// Whatever the bytes, the walk must end, Files-And-Lines may only shorten a file to a prefix of itself, and the
// patches keep every file's length. Every run is cost-checked (FuzzKosten.h) against all the files laid out: a
// walk may cost in proportion to the bytes of the folder, and reads and writes of one file again and again show.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzEingabe.h"
#include "FuzzKosten.h"
#include "FuzzPatchUmgebung.h"
#include "tools/PatchFilesAndLines.h"
#include "tools/PatchKollision.h"
#include "tools/PatchReflexionen.h"

namespace {

namespace fs = std::filesystem;

constexpr int DateienHoechstens = 64;

fs::path Dateipfad(const fuzzpatch::Umgebung& w, int werkzeug, int i) {
  if (werkzeug == 3) return w.arbeitsordner / ("F" + std::to_string(i) + ".common.ovl");
  return w.spiel / ("O" + std::to_string(i / 2)) / (i % 2 == 0 ? "Style.common.ovl" : "Style.unique.ovl");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  fuzzpatch::Umgebung& w = fuzzpatch::Welt();
  fuzzkosten::Kostenpruefung kosten("fuzz_werkzeuglauf", w.wurzel, groesse);
  w.Ordnen();
  if (groesse < 2) return 0;
  fuzzeingabe::Leser leser(daten, groesse);
  const int werkzeug = leser.Byte() % 4;
  const int anzahl = 1 + leser.Byte() % DateienHoechstens;
  std::vector<std::string_view> stuecke;
  while (!leser.Leer() && stuecke.size() < static_cast<std::size_t>(anzahl)) stuecke.push_back(leser.Stueck());
  if (stuecke.empty()) stuecke.emplace_back();
  std::vector<fs::path> pfade;
  for (int i = 0; i < anzahl; ++i) {
    pfade.push_back(Dateipfad(w, werkzeug, i));
    fuzzeingabe::Vorlegen(kosten, pfade.back(), stuecke[static_cast<std::size_t>(i) % stuecke.size()]);
  }

  switch (werkzeug) {
    case 0: tools::FilesAndLinesSub(*w.form1, w.spiel.string()); break;
    case 1:
    case 2: tools::CollisionAndTrashSub(*w.form1, w.spiel.string(), werkzeug); break;
    default: tools::RemoveReflectionsButtonClick(*w.form5, *w.form1); break;
  }
  for (int i = 0; i < anzahl; ++i) {
    const std::string_view vorher = stuecke[static_cast<std::size_t>(i) % stuecke.size()];
    const std::string danach = fuzzpatch::Lesen(pfade[static_cast<std::size_t>(i)]);
    if (werkzeug == 0 ? danach.size() > vorher.size() || vorher.substr(0, danach.size()) != danach
                      : danach.size() != vorher.size())
      std::abort();
  }
  return 0;
}
