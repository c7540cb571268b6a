#pragma once
// What the targets that turn one input into a whole run share: a working folder per fuzzing process, the input's
// little-endian words, its split into pieces, and files laid out from it under the cost check's count.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "FuzzKosten.h"

namespace fuzzeingabe {

// One working folder per fuzzing process, removed with its files when the process ends.
class Arbeitsordner {
 public:
  explicit Arbeitsordner(const std::string& ziel) {
    std::string muster = "/tmp/" + ziel + "_XXXXXX";
    if (::mkdtemp(muster.data()) == nullptr) std::abort();
    pfad_ = muster;
  }
  ~Arbeitsordner() {
    std::error_code fehler;
    std::filesystem::remove_all(pfad_, fehler);
  }
  Arbeitsordner(const Arbeitsordner&) = delete;
  Arbeitsordner& operator=(const Arbeitsordner&) = delete;
  const std::filesystem::path& pfad() const { return pfad_; }

 private:
  std::filesystem::path pfad_;
};

// Reads the input front to back; what lies past its end reads as zeros.
class Leser {
 public:
  Leser(const std::uint8_t* daten, std::size_t groesse)
      : rest_(reinterpret_cast<const char*>(daten), groesse) {}

  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto b = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return b;
  }
  std::uint32_t Wort() {
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return w;
  }
  // A piece whose length is the next word taken modulo what is left (+ 1).
  std::string_view Stueck() {
    const std::uint32_t roh = Wort();
    const std::size_t n = rest_.empty() ? 0 : roh % (rest_.size() + 1);
    const std::string_view stueck = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return stueck;
  }
  // Everything left.
  std::string_view Rest() {
    const std::string_view r = rest_;
    rest_ = {};
    return r;
  }
  bool Leer() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

// Writes a file of the run's input, made from the fuzzer's bytes, and counts it as laid out for the program.
inline void Vorlegen(fuzzkosten::Kostenpruefung& kosten, const std::filesystem::path& pfad, std::string_view bytes) {
  std::error_code fehler;
  std::filesystem::create_directories(pfad.parent_path(), fehler);
  std::FILE* f = std::fopen(pfad.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
  std::fclose(f);
  kosten.Vorgelegt(bytes.size());
}

// `bytes` with every occurrence of `alt` replaced by `neu`, which is as long (offsets stay where they are).
inline std::string Ersetzt(std::string_view bytes, std::string_view alt, std::string_view neu) {
  std::string s(bytes);
  if (alt.empty() || alt.size() != neu.size()) return s;
  for (std::size_t i = s.find(alt); i != std::string::npos; i = s.find(alt, i + neu.size()))
    s.replace(i, alt.size(), neu);
  return s;
}

}  // namespace fuzzeingabe
