#pragma once
// The reference the read benchmarks are measured against in the same run: reading the same file whole, as cat
// does (open, read in large steps, close).
//
// Both reads are timed twice in every iteration, interleaved so that both see the same load of the machine:
//   - from the disk: the file's pages are written back and dropped from the page cache right before the read,
//     so the bytes must be fetched again, as when a user opens a file the first time. The counter "xLesen" is
//     the program's read over the whole read, both from the disk; the benchmark's own time is this read.
//   - from the page cache: "xLesenWarm" is the same ratio with both reads served from memory. The whole read
//     is then a copy at memory speed, so this ratio shows the parsing work alone, not a goal.
// "GanzKalt" and "GanzWarm" are the whole read's mean times in seconds.
//
// Whether the pages really go is checked (mincore over a mapping of the file) before the first iteration; a
// machine where they stay reports the benchmark as an error instead of a cold ratio that is really warm.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace benchhilfe {

// Writes the file's dirty pages back and drops all its pages from the page cache.
inline bool SeitenVerwerfen(const std::string& pfad) {
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool gut = ::fdatasync(fd) == 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
  ::close(fd);
  return gut;
}

// How many of the file's pages are in the page cache; -1 when that cannot be told.
inline long SeitenImCache(const std::string& pfad) {
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  long anzahl = -1;
  if (::fstat(fd, &info) == 0 && info.st_size > 0) {
    const auto groesse = static_cast<std::size_t>(info.st_size);
    void* abbild = ::mmap(nullptr, groesse, PROT_READ, MAP_SHARED, fd, 0);
    if (abbild != MAP_FAILED) {
      const auto seite = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
      std::vector<unsigned char> da((groesse + seite - 1) / seite);
      if (::mincore(abbild, groesse, da.data()) == 0) {
        anzahl = 0;
        for (unsigned char d : da) anzahl += d & 1;
      }
      ::munmap(abbild, groesse);
    }
  }
  ::close(fd);
  return anzahl;
}

// Reads the file whole in large steps, as cat does (which first tells the kernel that it reads front to back);
// gives a value of its bytes so the reads cannot be dropped.
inline long GanzLesen(const std::string& pfad) {
  static std::vector<char> puffer(1 << 17);
  long summe = 0;
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  for (ssize_t n; (n = ::read(fd, puffer.data(), puffer.size())) > 0;) summe += puffer[0] + n;
  ::close(fd);
  return summe;
}

// Times a part of a benchmark loop; the mean over the parts in seconds.
class Stoppuhr {
 public:
  void Start() { start_ = std::chrono::steady_clock::now(); }
  void Stopp() {
    summe_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    ++anzahl_;
  }
  double Mittel() const { return anzahl_ == 0 ? 0 : summe_ / anzahl_; }

 private:
  std::chrono::steady_clock::time_point start_;
  double summe_ = 0;
  int anzahl_ = 0;
};

// The comparison of one benchmark (see the top of this file).
class LeseVergleich {
 public:
  explicit LeseVergleich(std::string pfad) : pfad_(std::move(pfad)) {}

  // False, with the benchmark marked as failed, when this machine does not drop the file's pages.
  bool KaltMoeglich(benchmark::State& state) const {
    GanzLesen(pfad_);
    if (SeitenVerwerfen(pfad_) && SeitenImCache(pfad_) == 0) return true;
    state.SkipWithError("the file's pages cannot be dropped from the page cache here: no read from the disk");
    return false;
  }

  // One iteration. `lesen` is the program's read (true when it succeeded); its read from the disk is the
  // iteration's timed part, everything else runs with the benchmark's clock paused.
  template <class Lesen>
  bool Runde(benchmark::State& state, Lesen&& lesen) {
    state.PauseTiming();
    SeitenVerwerfen(pfad_);
    ganzKalt_.Start();
    summe_ += GanzLesen(pfad_);
    ganzKalt_.Stopp();
    SeitenVerwerfen(pfad_);
    state.ResumeTiming();
    programmKalt_.Start();
    bool gut = lesen();
    programmKalt_.Stopp();
    state.PauseTiming();
    ganzWarm_.Start();
    summe_ += GanzLesen(pfad_);
    ganzWarm_.Stopp();
    programmWarm_.Start();
    gut = lesen() && gut;
    programmWarm_.Stopp();
    state.ResumeTiming();
    benchmark::DoNotOptimize(summe_);
    return gut;
  }

  void Zaehler(benchmark::State& state) const {
    if (ganzKalt_.Mittel() > 0) state.counters["xLesen"] = programmKalt_.Mittel() / ganzKalt_.Mittel();
    if (ganzWarm_.Mittel() > 0) state.counters["xLesenWarm"] = programmWarm_.Mittel() / ganzWarm_.Mittel();
    state.counters["GanzKalt"] = ganzKalt_.Mittel();
    state.counters["GanzWarm"] = ganzWarm_.Mittel();
  }

 private:
  std::string pfad_;
  Stoppuhr ganzKalt_;
  Stoppuhr programmKalt_;
  Stoppuhr ganzWarm_;
  Stoppuhr programmWarm_;
  long summe_ = 0;
};

}  // namespace benchhilfe
