#pragma once
// Measures what a piece of work allocates, apart from what the test process did before.
#include <functional>
#include <optional>

namespace testhilfe {

struct Speicherlauf {
  long Ergebnis = 0;     // what the work returned
  long ZuwachsKiB = 0;   // how far the resident memory rose above where it stood when the work began
};

// Runs `arbeit` in a child process whose peak resident memory is reset first, so a hungrier test that ran
// earlier in the same process cannot hide what this work allocates (the process's peak, ru_maxrss, never falls).
// The child first hands back to the system the heap memory it took over free from this process, so the work
// cannot hide in memory that a test freed before either.
// The work's own files stay on disk; what it changes in memory is gone with the child, so check results through
// the returned value or through files. nullopt when the child could not run or did not end normally (a crash,
// or the kernel refused the reset).
std::optional<Speicherlauf> MitSpeichermessung(const std::function<long()>& arbeit);

// This process's resident memory now, in KiB; nullopt when the system does not tell.
std::optional<long> ResidentKiB();

}  // namespace testhilfe
