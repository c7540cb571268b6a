#pragma once
// A builder's road over model files that run on behind their last block, which is as far as the builders' reading
// walks a file: a whole build on the files as written, then the same build after each file ran on to a large size.
// The second must build the same files at the cost of the first (what the files hold up to their last blocks), not
// at the cost of their size, and read each file from the disk once whatever the passes of the build.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testhilfe {

// How a model file runs on behind its last block.
enum class Dateiende {
  Loch,         // a hole behind the relocation count (and whatever follows it)
  Relocations,  // the relocation count claims the rest, a list of zero addresses that the file holds as a hole
};

// Makes the file at `pfad`, a model file as the test writers write it (its last word the relocation count 0, nothing
// behind it), `groesse` bytes long (to within 3 for Relocations) in the way `ende` says; nothing takes disk space.
void DateiAuslaufenLassen(const std::filesystem::path& pfad, Dateiende ende, std::uintmax_t groesse);

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> Ordnerinhalt(const std::filesystem::path& ordner);

// One case: the model files of a build run on to `Groesse` in the way `Ende` says.
struct Auslauf {
  std::string Name;
  Dateiende Ende = Dateiende::Loch;
  std::uintmax_t Groesse = 0;
};

// Runs `bauen` (true when the build succeeded and showed no message) in a child (MitLaufkosten) on the model files
// `dateien` as they are, which it must read from the disk once each (less than their bytes and the smallest of them
// again), then, after every one of them ran on as `auslauf` says and the files of `ausgabe` were removed, once
// more: the second build writes the same files into `ausgabe`, byte for byte, reads no more than the first plus
// `aufschlagJeDatei` for each model file (the reading of a file's header from the disk, where the first read the
// small file whole) and rises in memory no more than the first plus 32 MiB. A file read whole, or once per pass,
// would read its size every time. A test of it begins with LESEMESSUNG_ODER_UEBERSPRINGEN().
void AuslaufendeModellePruefen(const std::vector<std::filesystem::path>& dateien, const std::filesystem::path& ausgabe,
                               const std::function<bool()>& bauen, const Auslauf& auslauf,
                               std::uint64_t aufschlagJeDatei);

}  // namespace testhilfe
