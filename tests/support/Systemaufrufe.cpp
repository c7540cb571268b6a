#include "support/Systemaufrufe.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testhilfe {

namespace {

// Follows the stopped child from call to call until it ends; the number of calls it entered, or nullopt when
// it did not exit with 0.
std::optional<long> Verfolgen(pid_t kind) {
  int status = 0;
  if (::waitpid(kind, &status, 0) != kind || !WIFSTOPPED(status)) return std::nullopt;
  if (::ptrace(PTRACE_SETOPTIONS, kind, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) {
    ::kill(kind, SIGKILL);
    ::waitpid(kind, &status, 0);
    return std::nullopt;
  }
  long aufrufe = 0;
  int weitergeben = 0;  // a signal meant for the child, passed on when it goes on
  while (::ptrace(PTRACE_SYSCALL, kind, nullptr, weitergeben) == 0 && ::waitpid(kind, &status, 0) == kind &&
         WIFSTOPPED(status)) {
    weitergeben = 0;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      weitergeben = WSTOPSIG(status);
      continue;
    }
    __ptrace_syscall_info info{};
    if (::ptrace(PTRACE_GET_SYSCALL_INFO, kind, sizeof info, &info) > 0 && info.op == PTRACE_SYSCALL_INFO_ENTRY)
      ++aufrufe;
  }
  if (WIFSTOPPED(status)) {  // the tracing failed: the child must not stay behind
    ::kill(kind, SIGKILL);
    ::waitpid(kind, &status, 0);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return aufrufe;
}

}  // namespace

std::optional<Aufruflauf> MitAufrufzaehlung(const std::function<long()>& arbeit) {
  int rohr[2];
  if (::pipe(rohr) != 0) return std::nullopt;
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::close(rohr[0]);
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(2);
    ::raise(SIGSTOP);  // the parent counts from here
    const long ergebnis = arbeit();
    const bool geschrieben = ::write(rohr[1], &ergebnis, sizeof ergebnis) == static_cast<ssize_t>(sizeof ergebnis);
    ::_exit(geschrieben ? 0 : 3);  // no destructors: the test's objects belong to the parent
  }
  ::close(rohr[1]);
  std::optional<long> aufrufe;
  if (kind > 0) aufrufe = Verfolgen(kind);
  long ergebnis = 0;
  const bool gelesen = aufrufe && ::read(rohr[0], &ergebnis, sizeof ergebnis) == static_cast<ssize_t>(sizeof ergebnis);
  ::close(rohr[0]);
  if (!gelesen) return std::nullopt;
  return Aufruflauf{ergebnis, *aufrufe};
}

}  // namespace testhilfe
