/*
 * Runs a check without super-user rights: directly when the process is not root, otherwise in a
 * forked child that first gives up its group and user.
 */
#include "support/AlsBenutzer.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testhilfe {

bool AlsGewoehnlicherBenutzer(const std::function<bool()>& pruefen) {
  if (::geteuid() != 0) return pruefen();
  const pid_t kind = ::fork();
  if (kind == 0) {
    constexpr uid_t niemand = 65534;
    // The group goes first, since after setuid the child could no longer change it; exit code 2
    // marks a failed drop.
    if (::setgid(niemand) != 0 || ::setuid(niemand) != 0) ::_exit(2);
    ::_exit(pruefen() ? 0 : 1);  // no destructors: the temp folder belongs to the parent
  }
  int status = 0;
  if (kind < 0 || ::waitpid(kind, &status, 0) != kind) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testhilfe
