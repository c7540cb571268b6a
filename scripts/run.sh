#!/usr/bin/env bash
# Sets up, builds and starts Velmontaris. The program's start folder (where it keeps its options file and its
# temp folder) is ~/Velmontaris.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMONTARIS_TESTS=OFF -DVELMONTARIS_BENCH=OFF >/dev/null
cmake --build build --target velmontaris -j"$(nproc)"
programm="$PWD/build/velmontaris"
mkdir -p "$HOME/Velmontaris"
cd "$HOME/Velmontaris"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting offscreen."
  export QT_QPA_PLATFORM=offscreen
fi
exec "$programm"
