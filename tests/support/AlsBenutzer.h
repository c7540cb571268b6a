#pragma once
// Runs a check as an ordinary user.
#include <functional>

namespace testhilfe {

// Runs `pruefen` as an ordinary user: in a child process that gives up the super-user's rights (which would
// let it write into any folder), so a read-only folder is read-only also when the tests run as root.
// True when `pruefen` returned true.
bool AlsGewoehnlicherBenutzer(const std::function<bool()>& pruefen);

}  // namespace testhilfe
