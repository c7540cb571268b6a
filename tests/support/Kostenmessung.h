#pragma once
// What a road costs on a file: the bytes it reads and writes, the memory it takes (in a child, apart from the test
// process) and the files it leaves; and what a file is on the disk, to tell a file left alone from one written back.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace testhilfe {

struct Kostenlauf {
  bool Richtig = false;           // what the work said of its result and messages
  std::uint64_t Gelesen = 0;      // bytes read through read calls
  std::uint64_t Geschrieben = 0;  // bytes written through write calls
  long ZuwachsKiB = 0;            // the rise of the resident memory
};

// Runs `arbeit` in a child whose peak memory is reset first (MitSpeichermessung): whether it gave true, the bytes it
// read and wrote (GeleseneBytes, GeschriebeneBytes) and the memory it took. nullopt when the child could not run or
// the kernel counts no bytes: a test skips itself before (LESEMESSUNG_ODER_UEBERSPRINGEN). What the work changes in
// memory is gone with the child; its files stay on the disk.
std::optional<Kostenlauf> KostenMessen(const std::function<bool()>& arbeit);

// What a file is on the disk: a file left alone keeps all of it (a file written back gets a new inode, a hole that
// was filled takes blocks).
struct Dateistand {
  std::uintmax_t groesse = 0;
  std::uint64_t belegt = 0;
  ino_t inode = 0;
  std::int64_t geaendertNs = 0;
  std::string anfang;  // the first bytes, those before any hole

  explicit Dateistand(const std::filesystem::path& pfad);
  bool operator==(const Dateistand&) const = default;
};

// The regular files below `ordner` (relative paths with '/') and their sizes: what a road left behind.
std::map<std::string, std::uintmax_t> Dateibestand(const std::filesystem::path& ordner);

}  // namespace testhilfe
