#include "support/Lesemessung.h"

#include <fstream>
#include <string>
#include <utility>

namespace testhilfe {

namespace {

std::string& Quelle() {
  static std::string quelle = "/proc/self/io";
  return quelle;
}

std::optional<std::uint64_t> Feld(const char* name) {
  std::ifstream io(Quelle());
  std::string feld;
  std::uint64_t wert = 0;
  while (io >> feld >> wert) {
    if (feld == name) return wert;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::uint64_t> GeleseneBytes() { return Feld("rchar:"); }

std::optional<std::uint64_t> GeschriebeneBytes() { return Feld("wchar:"); }

LesemessungUmlenken::LesemessungUmlenken(std::string pfad) : alt_(std::exchange(Quelle(), std::move(pfad))) {}

LesemessungUmlenken::~LesemessungUmlenken() { Quelle() = std::move(alt_); }

}  // namespace testhilfe
