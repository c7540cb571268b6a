#!/usr/bin/env bash
# Sets up, builds and starts Velmontaris. Run it as your own user (it stops when run through sudo):
# scripts/deps.sh asks for root only to install packages. The program's start folder (where it keeps its options
# file and its temp folder) is ~/Velmontaris.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/own-user.sh
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMONTARIS_TESTS=OFF -DVELMONTARIS_BENCH=OFF >/dev/null
cmake --build build --target velmontaris -j"$(nproc)"
programm="$PWD/build/velmontaris"
# The program opens with a modal welcome box: without a display it would wait there unseen. A platform the
# caller chose (QT_QPA_PLATFORM) is taken as it is.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "Velmontaris needs a desktop session: no display found (DISPLAY and WAYLAND_DISPLAY are not set)." >&2
  echo "The program is built: start $programm, or this script again, from a terminal in your desktop session." >&2
  exit 1
fi
mkdir -p "$HOME/Velmontaris"
cd "$HOME/Velmontaris"
exec "$programm"
