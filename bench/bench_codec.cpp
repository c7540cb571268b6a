// Text conversion at the front end's edge: a data file at the largest size the readers accept.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Codec.h"

namespace {

std::string GrosseDatei() {
  std::string text;
  for (int zeile = 0; zeile < 155000; ++zeile) text += "TrackSectionName        Gerade\xFC" + std::to_string(zeile) + "\r\n";
  return text;
}

void BM_Cp1252NachUtf8UndZurueck(benchmark::State& state) {
  const std::string text = GrosseDatei();
  for (auto _ : state) {
    std::string utf8 = plattform::Cp1252ZuUtf8(text);
    benchmark::DoNotOptimize(plattform::Utf8ZuCp1252(utf8));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_Cp1252NachUtf8UndZurueck)->Unit(benchmark::kMillisecond);

}  // namespace
