#pragma once
// The cost check every fuzz target runs around one input: what the run wrote, and what it read, may each be at
// most a fixed multiple of its input plus a constant, whatever the input's counts claim. Time and memory are
// libFuzzer's to bound (-timeout, -rss_limit_mb, -malloc_limit_mb in scripts/test.sh); bytes are counted here.
//
// The input is the larger of the bytes libFuzzer gave and the bytes of the files the target laid out from them as
// the run's inputs (Vorgelegt): a target that makes a folder of files, or one file for each of many sections, from
// one input gives the program that many bytes to read, and a run may cost in proportion to them, no more.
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
// input as files, a text written back) count too; they are a small multiple of the input. What counts as read is
// what the process took from read calls during the run (the kernel's "rchar"), the target's own reading back
// included: a road that reads one file once for each name that names it shows here even when it writes nothing.
//
// A target without a working folder passes an empty path: then only the calls and Erzeugt count.
//
// Over an allowance the check names what was written and read, the input's size and the allowances on stderr,
// empties the working folder and aborts, which libFuzzer reports as a crash with the input saved. Within them,
// the working folder is emptied too, so no input pays for what the one before wrote. With the environment
// variable VELMONTARIS_FUZZ_KOSTEN set, every run prints its figures (how the allowances below were measured:
// run a target on its seeds, `VELMONTARIS_FUZZ_KOSTEN=1 build-fuzz/<target> fuzz/corpus/<target>/*`).
//
// The allowances, from the seeds of every target (measured as above): a valid seed writes at most 3.2 times its
// input (the model recovery's handler on a pair, 3.07; the track build of two sections, 3.15) and reads at most
// 5.9 times it (the recovery reads its help file back, 5.82); none needs a constant. Writing keeps the multiple
// of 64 for the model recovery, which may write 32 times its pair besides the help file and the pair itself; the
// constant of 1 MiB is one model's key allowance of the builders (ovl::ModellKeyZugabe). Reading allows 16 times
// the input, near three times the largest seed, plus 1 MiB. Before, 64 x input + 8 MiB bounded writing only.
//
// A target whose road has a budget of its own with a larger constant passes that constant (the builders' targets
// pass ovl::BauAusgabeBudget's 4 MiB): a check below the road's own budget fails on what the road is made to let
// through. Models that pass every rule of one model can still write up to that budget from a few kilobytes (a
// visual whose entries all name one entry record: two such sections of 9 KB write 2.8 MB), and such an input is a
// mutation away from the seed that shows the budget's work (fuzz/corpus/README.md).
//
// The read count has no seed of its own: no road reads a plain file again and again without writing as much, and a
// seed is laid out as plain files, never with a hole (fuzz/corpus/README.md says which faults read more than their
// input and why each shows in bytes written or not at all).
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

// The allowances (figures in the head comment).
inline constexpr std::uint64_t Vielfaches = 64;
inline constexpr std::uint64_t Konstante = std::uint64_t{1} << 20;
inline constexpr std::uint64_t LeseVielfaches = 16;
inline constexpr std::uint64_t LeseKonstante = std::uint64_t{1} << 20;

inline std::uint64_t Erlaubt(std::uint64_t basis, std::uint64_t konstante = Konstante) {
  return Vielfaches * basis + konstante;
}
inline std::uint64_t LesenErlaubt(std::uint64_t basis) { return LeseVielfaches * basis + LeseKonstante; }

// The bytes this process has handed to write calls ("wchar") and taken from read calls ("rchar") so far.
struct Aufrufzaehler {
  std::uint64_t geschrieben = 0;
  std::uint64_t gelesen = 0;
};

// Both counts, or nullopt where the kernel does not keep them.
inline std::optional<Aufrufzaehler> AufrufeBisher() {
  std::ifstream io("/proc/self/io");
  std::string schluessel;
  std::uint64_t wert = 0;
  Aufrufzaehler ein;
  int gefunden = 0;
  while (io >> schluessel >> wert) {
    if (schluessel == "wchar:") {
      ein.geschrieben = wert;
      ++gefunden;
    } else if (schluessel == "rchar:") {
      ein.gelesen = wert;
      ++gefunden;
    }
  }
  if (gefunden != 2) return std::nullopt;
  return ein;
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
  // `konstante`: the constant of writing, Konstante unless the target's road has a budget with a larger one.
  Kostenpruefung(const char* ziel, std::filesystem::path ordner, std::size_t eingabe,
                 std::uint64_t konstante = Konstante)
      : ziel_(ziel), ordner_(std::move(ordner)), eingabe_(eingabe), konstante_(konstante), anfang_(AufrufeBisher()) {
    static const bool gemeldet = [this] {
      if (!anfang_)
        std::fprintf(stderr, "%s: cost check: /proc/self/io is missing; read and write calls are not counted\n",
                     ziel_);
      return true;
    }();
    static_cast<void>(gemeldet);
  }
  Kostenpruefung(const Kostenpruefung&) = delete;
  Kostenpruefung& operator=(const Kostenpruefung&) = delete;

  // Output the road made in memory that the program writes to a file.
  void Erzeugt(std::uint64_t bytes) { erzeugt_ += bytes; }
  // Bytes of a file the target laid out from the input for the program to read (each copy counts).
  void Vorgelegt(std::uint64_t bytes) { vorgelegt_ += bytes; }

  ~Kostenpruefung() {
    const std::uint64_t dateien = ordner_.empty() ? 0 : DateiBytes(ordner_);
    Aufrufzaehler aufrufe;
    if (anfang_) {
      const std::optional<Aufrufzaehler> ende = AufrufeBisher();
      if (ende) {
        aufrufe.geschrieben = Abstand(anfang_->geschrieben, ende->geschrieben);
        aufrufe.gelesen = Abstand(anfang_->gelesen, ende->gelesen);
      }
    }
    const std::uint64_t geschrieben = (aufrufe.geschrieben > dateien ? aufrufe.geschrieben : dateien) + erzeugt_;
    const std::uint64_t basis = vorgelegt_ > eingabe_ ? vorgelegt_ : eingabe_;
    const std::uint64_t erlaubt = Erlaubt(basis, konstante_);
    const std::uint64_t leseErlaubt = LesenErlaubt(basis);
    const bool zuViel = geschrieben > erlaubt || aufrufe.gelesen > leseErlaubt;
    if (zuViel || std::getenv("VELMONTARIS_FUZZ_KOSTEN") != nullptr) {
      std::fprintf(stderr,
                   "%s: cost check%s: input %zu bytes, laid out %llu; wrote %llu (write calls %llu, files left %llu, "
                   "made in memory %llu), %.2f per input byte; read %llu, %.2f per input byte; allowed %llu x %llu + "
                   "%llu = %llu written, %llu x %llu + %llu = %llu read\n",
                   ziel_, zuViel ? " failed" : "", eingabe_, Zahl(vorgelegt_), Zahl(geschrieben),
                   Zahl(aufrufe.geschrieben), Zahl(dateien), Zahl(erzeugt_), Je(geschrieben, basis),
                   Zahl(aufrufe.gelesen), Je(aufrufe.gelesen, basis), Zahl(Vielfaches), Zahl(basis), Zahl(konstante_),
                   Zahl(erlaubt), Zahl(LeseVielfaches), Zahl(basis), Zahl(LeseKonstante), Zahl(leseErlaubt));
    }
    // libFuzzer keeps the input; what the run wrote would only stay behind in the temp folder.
    if (!ordner_.empty()) Leeren(ordner_);
    if (zuViel) std::abort();
  }

 private:
  static std::uint64_t Abstand(std::uint64_t vorher, std::uint64_t nachher) {
    return nachher >= vorher ? nachher - vorher : 0;
  }
  static unsigned long long Zahl(std::uint64_t n) { return static_cast<unsigned long long>(n); }
  static double Je(std::uint64_t n, std::uint64_t basis) {
    return basis == 0 ? 0.0 : static_cast<double>(n) / static_cast<double>(basis);
  }

  const char* ziel_;
  std::filesystem::path ordner_;
  std::size_t eingabe_;
  std::uint64_t konstante_;
  std::optional<Aufrufzaehler> anfang_;
  std::uint64_t erzeugt_ = 0;
  std::uint64_t vorgelegt_ = 0;
};

}  // namespace fuzzkosten
