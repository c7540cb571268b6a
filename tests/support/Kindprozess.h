#pragma once
// Runs part of a test in a child process made by fork, for a measure that must not see the test process or must not
// disturb it, and brings a few numbers back from the child.
#include <sys/types.h>

#include <functional>
#include <span>

namespace testhilfe {

// Reaps the child `kind`; whether it ended normally with 0.
bool EndetMitNull(pid_t kind);

// Runs `imKind` in a child process, where it fills `werte`; the parent finds them in its own `werte` through a pipe.
// The child ends with _exit and runs no destructors, since the test's objects belong to the parent: with 0 once it
// sent the values, with 2 when `imKind` returns false (it could not set up what it measures). `abwarten` runs in the
// parent while the child runs, must reap it, and says whether it ended with 0. False when the child could not run,
// did not end with 0 or did not send every value, and when `werte` do not fit the pipe at once (PIPE_BUF).
bool ImKindprozess(std::span<long> werte, const std::function<bool()>& imKind,
                   const std::function<bool(pid_t)>& abwarten = EndetMitNull);

}  // namespace testhilfe
