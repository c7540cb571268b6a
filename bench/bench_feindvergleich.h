#pragma once
// The comparison the bounding benchmarks make: a hostile file (one that claims more than it holds) against a
// valid one of the same size on the disk, on the same road. The counter "xGueltig" is the hostile run's time over
// the valid run's: near or below 1, a claim costs no more than the bytes it comes in.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <chrono>
#include <cstdint>

namespace benchhilfe {

// Times the hostile and the valid run of each iteration, each begun with the memory freed before it handed back
// to the system, so neither finds pages the other one left mapped (a fresh page costs a fault, and on a virtual
// machine a dear one); the two take turns at going first. `lauf(feind)` is true when the run ended as it must:
// the hostile file refused, the valid one taken.
template <class Lauf>
void FeindGueltigVergleichen(benchmark::State& state, Lauf&& lauf) {
  double zeiten[2] = {0, 0};  // hostile, valid
  bool feindZuerst = true;
  for (auto _ : state) {
    for (const int i : feindZuerst ? std::array<int, 2>{0, 1} : std::array<int, 2>{1, 0}) {
      state.PauseTiming();
      ::malloc_trim(0);
      if (i == 0) state.ResumeTiming();
      const auto start = std::chrono::steady_clock::now();
      const bool gut = lauf(i == 0);
      zeiten[i] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (i == 1) state.ResumeTiming();
      if (!gut) {
        state.SkipWithError(i == 0 ? "the hostile file was not refused as it must be" : "the valid file was refused");
        return;
      }
    }
    feindZuerst = !feindZuerst;
  }
  if (zeiten[1] > 0) state.counters["xGueltig"] = zeiten[0] / zeiten[1];
}

// The same on a hostile and a valid file of `feindBytes` and `gueltigBytes`: a comparison of files of other sizes
// would say nothing, so it is skipped with the error `fehler`.
template <class Lauf>
void GleichGrossVergleichen(benchmark::State& state, std::uint64_t feindBytes, std::uint64_t gueltigBytes,
                            const char* fehler, Lauf&& lauf) {
  if (feindBytes != gueltigBytes) {
    state.SkipWithError(fehler);
    return;
  }
  FeindGueltigVergleichen(state, lauf);
}

}  // namespace benchhilfe
