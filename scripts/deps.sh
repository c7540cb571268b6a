#!/usr/bin/env bash
# Installs what building and testing Velmontaris needs on Debian (run as root). Quiet when all is there.
# fonts-liberation has the widths of the fonts the windows name (Arial, Arial Narrow, Times New Roman, Courier New).
set -euo pipefail
pakete=(build-essential cmake g++ clang libclang-rt-14-dev qt6-base-dev qt6-translations-l10n libgl1-mesa-dev
        libgtest-dev googletest libbenchmark-dev
        fontconfig fonts-liberation fonts-dejavu-core)
fehlend=()
for paket in "${pakete[@]}"; do
  dpkg -s "$paket" >/dev/null 2>&1 || fehlend+=("$paket")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installing: ${fehlend[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi
