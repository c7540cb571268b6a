#!/usr/bin/env bash
# Installs what building and testing Velmontaris needs on Debian. Quiet when all is there. Run it as your own
# user: only apt-get needs root, and it is run through sudo (directly when the script runs as root). Without sudo
# the script prints the apt-get line to run as root and fails.
# fonts-liberation has the widths of the fonts the windows name (Arial, Arial Narrow, Times New Roman, Courier New).
set -euo pipefail
pakete=(build-essential cmake g++ clang qt6-base-dev qt6-translations-l10n libgl1-mesa-dev
        libgtest-dev googletest libbenchmark-dev
        fontconfig fonts-liberation fonts-dejavu-core desktop-file-utils)

# The fuzz targets link clang's runtime, which comes in a package named after clang's major version: the
# installed clang's, else the one the release's clang package depends on (empty while apt knows no clang yet).
clang_version() {
  if command -v clang >/dev/null 2>&1; then
    clang --version | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1
  else
    apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' | head -n 1
  fi
}

als_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the packages of the list that are missing.
installieren() {
  local fehlend=() paket
  for paket in "$@"; do
    dpkg -s "$paket" >/dev/null 2>&1 || fehlend+=("$paket")
  done
  [ ${#fehlend[@]} -gt 0 ] || return 0
  if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
    echo "Missing packages: ${fehlend[*]}" >&2
    echo "Installing them needs root, and sudo is not there. Run as root, then run this command again:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${fehlend[*]}" >&2
    exit 1
  fi
  echo "Installing: ${fehlend[*]}"
  als_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
}

version="$(clang_version)"
if [ -n "$version" ]; then pakete+=("libclang-rt-$version-dev"); fi
installieren "${pakete[@]}"
# On a machine whose apt knew no clang before, the runtime follows once clang is there.
if [ -z "$version" ]; then
  version="$(clang_version)"
  if [ -z "$version" ]; then
    echo "Cannot tell the version of the installed clang (clang --version)." >&2
    exit 1
  fi
  installieren "libclang-rt-$version-dev"
fi
