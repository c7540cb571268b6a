/*
 * Counts the IN_CREATE events of an inotify watch on one folder. Each Anzahl call drains the
 * non-blocking descriptor and adds to a running total.
 */
#include "support/Schreibzaehler.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>

namespace testhilfe {

Schreibzaehler::Schreibzaehler(const std::filesystem::path& ordner) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (fd_ >= 0 && ::inotify_add_watch(fd_, ordner.c_str(), IN_CREATE) < 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

Schreibzaehler::~Schreibzaehler() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::size_t> Schreibzaehler::Anzahl() {
  if (fd_ < 0) return std::nullopt;
  alignas(inotify_event) std::array<char, 65536> puffer{};
  for (;;) {
    const ssize_t n = ::read(fd_, puffer.data(), puffer.size());
    // The descriptor is non-blocking, so an empty queue ends the drain instead of waiting.
    if (n <= 0) break;
    for (std::size_t p = 0; p < static_cast<std::size_t>(n);) {
      const auto* ereignis = reinterpret_cast<const inotify_event*>(puffer.data() + p);
      if ((ereignis->mask & IN_Q_OVERFLOW) != 0) return std::nullopt;
      if ((ereignis->mask & IN_CREATE) != 0) ++anzahl_;
      // Events vary in length: a fixed header plus len name bytes.
      p += sizeof(inotify_event) + ereignis->len;
    }
  }
  return anzahl_;
}

}  // namespace testhilfe
