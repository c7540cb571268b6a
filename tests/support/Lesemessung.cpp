#include "support/Lesemessung.h"

#include <fstream>
#include <string>

namespace testhilfe {

std::optional<std::uint64_t> GeleseneBytes() {
  std::ifstream io("/proc/self/io");
  std::string feld;
  std::uint64_t wert = 0;
  while (io >> feld >> wert) {
    if (feld == "rchar:") return wert;
  }
  return std::nullopt;
}

std::optional<std::uint64_t> GeschriebeneBytes() {
  std::ifstream io("/proc/self/io");
  std::string feld;
  std::uint64_t wert = 0;
  while (io >> feld >> wert) {
    if (feld == "wchar:") return wert;
  }
  return std::nullopt;
}

}  // namespace testhilfe
