#pragma once
// What one run of a road costs, measured in a child process (MitSpeichermessung): the bytes it read and the bytes
// it handed to write calls, as the kernel counts them (rchar and wchar of /proc/self/io), the rise of its peak
// resident memory, and the files it left below a folder with their bytes (a file extended by a seek counts with
// its hole). A test of a hostile file states its cost against the file's size: refused at once, or done at what a
// valid file of that size costs.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace testhilfe {

struct Laufkosten {
  long Ergebnis = 0;              // what the run returned
  std::uint64_t Gelesen = 0;      // bytes read through read calls
  std::uint64_t Geschrieben = 0;  // bytes handed to write calls
  long SpeicherKiB = 0;           // rise of the peak resident memory
  std::uint64_t Dateien = 0;      // regular files below the folder after the run
  std::uint64_t Dateibytes = 0;   // their bytes
};

// Whether this system counts a process's reads and writes (/proc/self/io); where it does not, a test of them
// skips visibly rather than pass on zeros.
bool EinUndAusgabeGezaehlt();

// Runs `arbeit` in a child process and measures it; the files are counted below `ordner`. What the run changes
// in memory is gone with the child: check results through the returned value or through files. nullopt when the
// child could not run, did not end normally, or could not count its reads and writes.
std::optional<Laufkosten> MitLaufkosten(const std::filesystem::path& ordner, const std::function<long()>& arbeit);

}  // namespace testhilfe
