#pragma once
// Counts what a step of a test reads from files: the bytes the process received from read calls, as the kernel
// counts them (rchar of /proc/self/io). A file that claims much but holds a hole reads like any other, so this
// shows whether a reader walked what a header claims or stopped at once, without any measure of time.
#include <cstdint>
#include <optional>

namespace testhilfe {

// The bytes this process has read through read calls so far; nullopt where the kernel does not count them.
std::optional<std::uint64_t> GeleseneBytes();
// The bytes this process has written through write calls so far (wchar), alike.
std::optional<std::uint64_t> GeschriebeneBytes();

}  // namespace testhilfe
