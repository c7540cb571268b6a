#include "support/Kindprozess.h"

#include <limits.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testhilfe {

bool EndetMitNull(pid_t kind) {
  int status = 0;
  return ::waitpid(kind, &status, 0) == kind && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ImKindprozess(std::span<long> werte, const std::function<bool()>& imKind,
                   const std::function<bool(pid_t)>& abwarten) {
  // The child writes its values at once, without waiting for a reader, so the parent can reap it before reading.
  if (werte.size_bytes() > PIPE_BUF) return false;
  int rohr[2];
  if (::pipe(rohr) != 0) return false;
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::close(rohr[0]);
    if (!imKind()) ::_exit(2);
    const auto laenge = static_cast<ssize_t>(werte.size_bytes());
    const bool geschrieben = ::write(rohr[1], werte.data(), werte.size_bytes()) == laenge;
    ::_exit(geschrieben ? 0 : 3);  // no destructors: the test's objects belong to the parent
  }
  ::close(rohr[1]);
  const bool beendet = kind > 0 && abwarten(kind);
  std::size_t gelesen = 0;
  while (beendet && gelesen < werte.size_bytes()) {
    const ssize_t n = ::read(rohr[0], reinterpret_cast<char*>(werte.data()) + gelesen, werte.size_bytes() - gelesen);
    if (n <= 0) break;
    gelesen += static_cast<std::size_t>(n);
  }
  ::close(rohr[0]);
  return beendet && gelesen == werte.size_bytes();
}

}  // namespace testhilfe
