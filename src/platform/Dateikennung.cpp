/*
 * Reads the device, node and size of the regular file a path text leads to, so that different
 * names of one file compare equal.
 */
#include "platform/Dateikennung.h"

#include <sys/stat.h>

#include "platform/Pfade.h"

namespace plattform {

std::optional<Dateikennung> DateikennungVon(const std::string& pfad) {
  struct stat info {};
  // stat follows links, so a dangling link, folder, FIFO or device gives nullopt.
  if (::stat(NativerPfad(pfad).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return Dateikennung{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                      static_cast<std::uint64_t>(info.st_size)};
}

}  // namespace plattform
