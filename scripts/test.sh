#!/usr/bin/env bash
# Sets up, builds and runs every test: the suite, once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the fuzz targets for a bounded time. Runs as the ordinary user (or as root, as in
# CI): scripts/deps.sh asks for root only to install packages. Unlike run.sh it does not stop when run through
# sudo: a CI runner may start it that way, and its build folders are its own, not the ones a user starts from.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

# What the four builds share, to keep the run's CPU time low without changing what it checks:
# - each target's files are compiled in batches of eight (CMAKE_UNITY_BUILD), so that the headers and templates
#   they share (the test framework, Qt, the standard library) are compiled once per batch instead of once per file;
#   CMakeLists.txt names the files that are compiled on their own;
# - debug information is line tables only (-g1): the sanitizers' and a debugger's backtraces name every function,
#   file and line, and the warnings are those of the full -g;
# - each test program runs once with all its tests (VELMONTARIS_TESTS_JE_PROGRAMM) instead of once per test.
gemeinsam=(-DVELMONTARIS_WERROR=ON -DCMAKE_UNITY_BUILD=ON -DVELMONTARIS_TESTS_JE_PROGRAMM=ON)

echo "== build and test"
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  "${gemeinsam[@]}" >/dev/null
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs" --timeout 300

echo "== sanitizers (address, undefined)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" \
  -DVELMONTARIS_SANITIZE=address,undefined -DVELMONTARIS_BENCH=OFF "${gemeinsam[@]}" >/dev/null
cmake --build build-asan -j"$jobs"
# The sanitized tests run on half the cores: their work is mostly the kernel's (fresh pages for the sanitizers'
# shadow and quarantine, copies after a fork), which contends across cores. Measured on 8 cores: with 4 at a time
# the suite took as long as with 8, and 40 % less CPU time.
UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$(( (jobs + 1) / 2 ))" --timeout 600

# An optimised build meets diagnostics the others do not (inlining shows g++ more of the code). The benchmarks are
# compiled in the first build, which is enough to keep them building; nothing here runs them.
echo "== release build and test"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DVELMONTARIS_BENCH=OFF "${gemeinsam[@]}" >/dev/null
cmake --build build-release -j"$jobs"
ctest --test-dir build-release --output-on-failure -j"$jobs" --timeout 300

if compgen -G "fuzz/*.cpp" >/dev/null; then
  echo "== fuzz targets (bounded)"
  cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DVELMONTARIS_FUZZ=ON -DVELMONTARIS_GUI=OFF \
    -DVELMONTARIS_TESTS=OFF -DVELMONTARIS_BENCH=OFF \
    -DVELMONTARIS_SANITIZE=fuzzer-no-link,address,undefined -DCMAKE_UNITY_BUILD=ON >/dev/null
  cmake --build build-fuzz -j"$jobs"
  # The fuzz run's time is one budget shared among the targets, so that a new target does not lengthen the run:
  # VELMONTARIS_FUZZ_SECONDS in all (as long as twelve targets of 15 s took), at least 5 s each.
  ziele=(fuzz/*.cpp)
  sekunden=$(( ${VELMONTARIS_FUZZ_SECONDS:-180} / ${#ziele[@]} ))
  if [ "$sekunden" -lt 5 ]; then sekunden=5; fi
  # The input that once made the model pair target ask for 17 GB (also among its seeds) must pass on its own.
  "$PWD/build-fuzz/fuzz_modellpaar" "$PWD/fuzz/corpus/fuzz_modellpaar/fuzz_modellpaar-oom-min.bin" \
    >"$PWD/build-fuzz/fuzz_modellpaar-oom-min.log" 2>&1 || {
    tail -n 40 "$PWD/build-fuzz/fuzz_modellpaar-oom-min.log"
    echo "fuzz target fuzz_modellpaar failed on fuzz_modellpaar-oom-min.bin"
    exit 1
  }
  for quelle in "${ziele[@]}"; do
    name="$(basename "$quelle" .cpp)"
    # Absolute paths: a target may change its own current folder.
    korpus="$PWD/build-fuzz/corpus-$name"
    mkdir -p "$korpus"
    # The committed seeds start the run (fuzz/corpus/README.md; read only, new finds go to the build folder).
    saat=()
    if [ -d "$PWD/fuzz/corpus/$name" ]; then saat=("$PWD/fuzz/corpus/$name"); fi
    echo "-- $name"
    protokoll="$PWD/build-fuzz/$name.log"
    # Each input runs under a cost check: the target aborts when the run wrote more than a fixed multiple of the
    # input plus a constant (fuzz/FuzzKosten.h); libFuzzer fails an input that takes more than 10 s, allocates
    # more than 256 MB at once or lets the process grow past 2 GB (ASan's own shadow and quarantine included).
    # An input that fails is kept in the build folder, not in the checkout.
    if ! "$PWD/build-fuzz/$name" -max_total_time="$sekunden" -timeout=10 \
        -malloc_limit_mb=256 -rss_limit_mb=2048 -artifact_prefix="$PWD/build-fuzz/$name-" "$korpus" "${saat[@]}" \
        >"$protokoll" 2>&1; then
      tail -n 80 "$protokoll"
      echo "fuzz target $name failed"
      exit 1
    fi
    tail -n 1 "$protokoll"
  done
fi
echo "== all tests passed"
