#pragma once
// Counts the files written into a folder: every output file is written into a new file beside its target, which
// is renamed over it when complete, so each write creates one file in the folder. (The renames cannot be counted:
// the kernel merges a rename onto one name with the one queued before it.)
#include <cstddef>
#include <filesystem>
#include <optional>

namespace testhilfe {

class Schreibzaehler {
 public:
  explicit Schreibzaehler(const std::filesystem::path& ordner);
  ~Schreibzaehler();
  Schreibzaehler(const Schreibzaehler&) = delete;
  Schreibzaehler& operator=(const Schreibzaehler&) = delete;

  // The files created so far; nullopt when they cannot be counted (no watch, or the kernel's queue overflowed).
  std::optional<std::size_t> Anzahl();

 private:
  int fd_;
  std::size_t anzahl_ = 0;
};

}  // namespace testhilfe
