#include "support/Speichermessung.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

#include "support/Kindprozess.h"

#ifdef SPEICHERMESSUNG_ADRESSSANITIZER
// From the address sanitizer's runtime; not every compiler brings the header that declares it.
extern "C" void __sanitizer_purge_allocator();
#endif

namespace testhilfe {

namespace {

// Hands the memory the allocator keeps free back to the system. A child starts with the heap of the test process:
// what that process freed but kept would count as where the child stood, and work that takes it again would show
// no rise at all. The address sanitizer's allocator ignores malloc_trim and holds freed blocks back a while besides
// (its quarantine); its purge empties the quarantine and hands back what is free.
void FreienSpeicherAbgeben() {
#ifdef SPEICHERMESSUNG_ADRESSSANITIZER
  __sanitizer_purge_allocator();
#else
  ::malloc_trim(0);
#endif
}

// Sets the peak resident memory back to the current one ("5" to clear_refs, Linux 4.0 and later).
bool SpitzeZuruecksetzen() {
  std::ofstream clearRefs("/proc/self/clear_refs");
  clearRefs << "5";
  clearRefs.flush();
  return static_cast<bool>(clearRefs);
}

}  // namespace

// The second field of /proc/self/statm, in pages.
std::optional<long> ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long gesamt = 0, resident = 0;
  if (!(statm >> gesamt >> resident)) return std::nullopt;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

std::optional<long> MitSpeichermessung(std::span<long> werte, const std::function<void()>& arbeit) {
  // The work's numbers, then the rise; the child fills its copy and sends it.
  std::vector<long> alle(werte.size() + 1);
  const bool gelaufen = ImKindprozess(alle, [&] {
    FreienSpeicherAbgeben();
    const std::optional<long> anfang = ResidentKiB();
    if (!anfang || !SpitzeZuruecksetzen()) return false;
    arbeit();
    std::copy(werte.begin(), werte.end(), alle.begin());
    rusage nutzung{};
    ::getrusage(RUSAGE_SELF, &nutzung);
    alle.back() = nutzung.ru_maxrss - *anfang;
    return true;
  });
  if (!gelaufen) return std::nullopt;
  std::copy(alle.begin(), alle.end() - 1, werte.begin());
  return alle.back();
}

std::optional<Speicherlauf> MitSpeichermessung(const std::function<long()>& arbeit) {
  std::array<long, 1> ergebnis{};
  const std::optional<long> zuwachs = MitSpeichermessung(ergebnis, [&] { ergebnis[0] = arbeit(); });
  if (!zuwachs) return std::nullopt;
  return Speicherlauf{ergebnis[0], *zuwachs};
}

}  // namespace testhilfe
