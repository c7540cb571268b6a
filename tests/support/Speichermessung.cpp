#include "support/Speichermessung.h"

#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <fstream>

#include "support/Kindprozess.h"

namespace testhilfe {

namespace {

// The process's resident memory now, in KiB (second field of /proc/self/statm, in pages).
std::optional<long> ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long gesamt = 0, resident = 0;
  if (!(statm >> gesamt >> resident)) return std::nullopt;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Sets the peak resident memory back to the current one ("5" to clear_refs, Linux 4.0 and later).
bool SpitzeZuruecksetzen() {
  std::ofstream clearRefs("/proc/self/clear_refs");
  clearRefs << "5";
  clearRefs.flush();
  return static_cast<bool>(clearRefs);
}

}  // namespace

std::optional<Speicherlauf> MitSpeichermessung(const std::function<long()>& arbeit) {
  std::array<long, 2> werte{};  // what the work returned, and the rise
  const bool gelaufen = ImKindprozess(werte, [&] {
    const std::optional<long> anfang = ResidentKiB();
    if (!anfang || !SpitzeZuruecksetzen()) return false;
    werte[0] = arbeit();
    rusage nutzung{};
    ::getrusage(RUSAGE_SELF, &nutzung);
    werte[1] = nutzung.ru_maxrss - *anfang;
    return true;
  });
  if (!gelaufen) return std::nullopt;
  return Speicherlauf{werte[0], werte[1]};
}

}  // namespace testhilfe
