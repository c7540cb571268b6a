#include "support/Systemaufrufe.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Kindprozess.h"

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
  long ergebnis = 0;
  std::optional<long> aufrufe;
  const bool gelaufen = ImKindprozess(
      std::span(&ergebnis, 1),
      [&] {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) return false;
        ::raise(SIGSTOP);  // the parent counts from here
        ergebnis = arbeit();
        return true;
      },
      [&](pid_t kind) {
        aufrufe = Verfolgen(kind);
        return aufrufe.has_value();
      });
  if (!gelaufen) return std::nullopt;
  return Aufruflauf{ergebnis, *aufrufe};
}

}  // namespace testhilfe
