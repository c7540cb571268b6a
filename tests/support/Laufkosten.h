#pragma once
// What one run of a road costs, measured in a child process (MitSpeichermessung): the bytes it read and the bytes
// it handed to write calls, as the kernel counts them (rchar and wchar of /proc/self/io), the rise of its peak
// resident memory, its processor time, the files it made in a folder and those it left below it with their bytes (a file extended by a
// seek counts with its hole). A test of a hostile file states its cost against the file's size: refused at once,
// or done at what a valid file of that size costs. Such a test begins with LESEMESSUNG_ODER_UEBERSPRINGEN()
// (support/Lesemessung.h), so that where the kernel counts nothing it is skipped visibly rather than fail.
//
// Besides, what a file is on the disk, to tell a file left alone from one written back.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace testhilfe {

struct Laufkosten {
  long Ergebnis = 0;              // what the run returned, or what `befund` made of it (MitLaufkosten)
  std::uint64_t Gelesen = 0;      // bytes read through read calls
  std::uint64_t Geschrieben = 0;  // bytes handed to write calls
  long SpeicherKiB = 0;           // rise of the peak resident memory
  std::uint64_t CpuMikrosekunden = 0;  // processor time of the run, user and system together
  std::uint64_t Dateien = 0;      // regular files below the folder after the run
  std::uint64_t Dateibytes = 0;   // their bytes
  // Files created in the folder itself during the run (Schreibzaehler): a file written again and again counts each
  // time, where Dateien sees it once. nullopt where they cannot be counted.
  std::optional<std::uint64_t> Angelegt;
};

// Runs `arbeit` in a child process and measures it; the files are counted in and below `ordner` (none for an empty
// path). What the run changes in memory is gone with the child: check results through the returned value, through
// files, or through `befund`, which runs in the child once the measure has ended, on what it measured (Dateien and
// Dateibytes not yet counted), and gives Ergebnis in place of the run's value: a check of what only the child
// holds (the messages a run showed) that adds nothing to the measure. nullopt when the child could not run, did
// not end normally, or could not count its reads and writes.
std::optional<Laufkosten> MitLaufkosten(const std::filesystem::path& ordner, const std::function<long()>& arbeit,
                                        const std::function<long(const Laufkosten&)>& befund = {});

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
