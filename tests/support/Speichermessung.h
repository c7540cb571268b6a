#pragma once
// Measures what a piece of work allocates, apart from what the test process did before.
#include <functional>
#include <optional>
#include <span>

#if defined(__SANITIZE_ADDRESS__)
#define SPEICHERMESSUNG_ADRESSSANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SPEICHERMESSUNG_ADRESSSANITIZER 1
#endif
#endif

namespace testhilfe {

// Whether this build runs under the address sanitizer. Its allocator keeps freed blocks resident a while (its
// quarantine, up to 256 MiB by default), so work that makes many small texts one after the other shows them all in
// its memory, where they come and go in an ordinary build.
#ifdef SPEICHERMESSUNG_ADRESSSANITIZER
inline constexpr bool MitAdresssanitizer = true;
#else
inline constexpr bool MitAdresssanitizer = false;
#endif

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

// The same for work that brings back several numbers: `arbeit` fills `werte` in the child (as many as the pipe takes
// at once, see ImKindprozess), where the parent finds them afterwards. Gives the rise in KiB; nullopt as above.
std::optional<long> MitSpeichermessung(std::span<long> werte, const std::function<void()>& arbeit);

// This process's resident memory now, in KiB; nullopt when the system does not tell.
std::optional<long> ResidentKiB();

}  // namespace testhilfe
