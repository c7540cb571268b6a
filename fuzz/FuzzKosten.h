#pragma once
// The cost check every fuzz target runs around one input: what the run wrote may be at most a fixed multiple
// of the input's size plus a constant, whatever the input's counts claim. Time and memory are libFuzzer's to
// bound (-timeout, -rss_limit_mb, -malloc_limit_mb in scripts/test.sh); the bytes written are counted here.
//
// A target makes one Kostenpruefung first thing in LLVMFuzzerTestOneInput, so it is destroyed last, after every
// file of the run is closed. What counts as written is the larger of
//   - the bytes the process handed to write calls during the run (the kernel's "wchar" in /proc/self/io): this
//     sees files written again and again under one name, files deleted before the run ends and files outside
//     the working folder, and
//   - the bytes of all files left below the target's working folder after the run (a file extended by a seek
//     counts with its hole, as zeros of that length would),
// plus what the target reports with Erzeugt: output the road makes in memory that the program writes to a file
// (a model text, the workspace's slots a build writes into its pair). The bytes the target writes itself (the
// input as files, a text written back) count too; they are a small multiple of the input.
//
// A target without a working folder passes an empty path: then only write calls and Erzeugt count.
//
// Over the allowance the check names what was written, the input's size and the allowance on stderr, empties the
// working folder and aborts, which libFuzzer reports as a crash with the input saved. Within it, the working
// folder is emptied too, so no input pays for what the one before wrote.
//
// The allowance sits above every valid road: the model recovery, the road that writes most per byte read, keeps
// its model texts and bitmaps within 32 times the pair plus 4 MiB, and besides writes its help file and the
// target the pair itself.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace fuzzkosten {

inline constexpr std::uint64_t Vielfaches = 64;
inline constexpr std::uint64_t Konstante = std::uint64_t{8} << 20;  // 8 MiB

inline std::uint64_t Erlaubt(std::size_t eingabe) { return Vielfaches * eingabe + Konstante; }

// The bytes this process has handed to write calls so far, or nullopt where the kernel does not count them.
inline std::optional<std::uint64_t> SchreibaufrufeBisher() {
  std::ifstream io("/proc/self/io");
  std::string schluessel;
  std::uint64_t wert = 0;
  while (io >> schluessel >> wert)
    if (schluessel == "wchar:") return wert;
  return std::nullopt;
}

// The bytes of all files below `ordner`, links not followed.
inline std::uint64_t DateiBytes(const std::filesystem::path& ordner) {
  namespace fs = std::filesystem;
  std::uint64_t summe = 0;
  std::error_code fehler;
  for (fs::recursive_directory_iterator it(ordner, fs::directory_options::skip_permission_denied, fehler), ende;
       !fehler && it != ende; it.increment(fehler)) {
    std::error_code f;
    if (it->is_regular_file(f)) {
      const std::uintmax_t groesse = it->file_size(f);
      if (!f) summe += groesse;
    }
  }
  return summe;
}

// Removes everything below `ordner`, keeping the folder itself.
inline void Leeren(const std::filesystem::path& ordner) {
  namespace fs = std::filesystem;
  std::error_code fehler;
  for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
    std::error_code f;
    fs::remove_all(it->path(), f);
  }
}

class Kostenpruefung {
 public:
  Kostenpruefung(const char* ziel, std::filesystem::path ordner, std::size_t eingabe)
      : ziel_(ziel), ordner_(std::move(ordner)), eingabe_(eingabe), anfang_(SchreibaufrufeBisher()) {
    static const bool gemeldet = [this] {
      if (!anfang_)
        std::fprintf(stderr, "%s: cost check: /proc/self/io is missing; write calls are not counted\n", ziel_);
      return true;
    }();
    static_cast<void>(gemeldet);
  }
  Kostenpruefung(const Kostenpruefung&) = delete;
  Kostenpruefung& operator=(const Kostenpruefung&) = delete;

  // Output the road made in memory that the program writes to a file.
  void Erzeugt(std::uint64_t bytes) { erzeugt_ += bytes; }

  ~Kostenpruefung() {
    const std::uint64_t dateien = ordner_.empty() ? 0 : DateiBytes(ordner_);
    std::uint64_t aufrufe = 0;
    if (anfang_) {
      const std::optional<std::uint64_t> ende = SchreibaufrufeBisher();
      if (ende && *ende >= *anfang_) aufrufe = *ende - *anfang_;
    }
    const std::uint64_t geschrieben = (aufrufe > dateien ? aufrufe : dateien) + erzeugt_;
    const std::uint64_t erlaubt = Erlaubt(eingabe_);
    if (geschrieben > erlaubt) {
      std::fprintf(stderr,
                   "%s: cost check failed: the run wrote %llu bytes (write calls %llu, files left %llu, made in "
                   "memory %llu) from an input of %zu bytes; allowed %llu x %zu + %llu = %llu\n",
                   ziel_, static_cast<unsigned long long>(geschrieben), static_cast<unsigned long long>(aufrufe),
                   static_cast<unsigned long long>(dateien), static_cast<unsigned long long>(erzeugt_), eingabe_,
                   static_cast<unsigned long long>(Vielfaches), eingabe_, static_cast<unsigned long long>(Konstante),
                   static_cast<unsigned long long>(erlaubt));
      // libFuzzer keeps the input; what the run wrote would only stay behind in the temp folder.
      if (!ordner_.empty()) Leeren(ordner_);
      std::abort();
    }
    if (!ordner_.empty()) Leeren(ordner_);
  }

 private:
  const char* ziel_;
  std::filesystem::path ordner_;
  std::size_t eingabe_;
  std::optional<std::uint64_t> anfang_;
  std::uint64_t erzeugt_ = 0;
};

}  // namespace fuzzkosten
