#include "support/Speichermessung.h"

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>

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
  int rohr[2];
  if (::pipe(rohr) != 0) return std::nullopt;
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::close(rohr[0]);
    const std::optional<long> anfang = ResidentKiB();
    if (!anfang || !SpitzeZuruecksetzen()) ::_exit(2);
    const long ergebnis = arbeit();
    rusage nutzung{};
    ::getrusage(RUSAGE_SELF, &nutzung);
    const std::array<long, 2> werte{ergebnis, nutzung.ru_maxrss - *anfang};
    const bool geschrieben = ::write(rohr[1], werte.data(), sizeof werte) == static_cast<ssize_t>(sizeof werte);
    ::_exit(geschrieben ? 0 : 3);  // no destructors: the test's objects belong to the parent
  }
  ::close(rohr[1]);
  std::array<long, 2> werte{};
  std::size_t gelesen = 0;
  if (kind > 0) {
    while (gelesen < sizeof werte) {
      const ssize_t n = ::read(rohr[0], reinterpret_cast<char*>(werte.data()) + gelesen, sizeof werte - gelesen);
      if (n <= 0) break;
      gelesen += static_cast<std::size_t>(n);
    }
  }
  ::close(rohr[0]);
  int status = 0;
  if (kind < 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      gelesen != sizeof werte)
    return std::nullopt;
  return Speicherlauf{werte[0], werte[1]};
}

}  // namespace testhilfe
