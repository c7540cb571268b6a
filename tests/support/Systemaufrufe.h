#pragma once
// Counts the system calls that some work makes. A reader that asks the system once per field of a file costs
// in proportion to what a header claims, even when the bytes themselves come from a buffer and the count of
// bytes read shows nothing; the count of calls shows it without any measure of time.
#include <functional>
#include <optional>

namespace testhilfe {

struct Aufruflauf {
  long Ergebnis = 0;  // what the work returned
  long Aufrufe = 0;   // the system calls it made
};

// Runs `arbeit` in a child process that this process traces (ptrace) and counts every system call the child
// enters from the start of the work to its end. The work's own files stay on disk; what it changes in memory is
// gone with the child, so check results through the returned value or through files. nullopt when the child
// could not run, could not be traced, or did not end normally.
std::optional<Aufruflauf> MitAufrufzaehlung(const std::function<long()>& arbeit);

}  // namespace testhilfe
