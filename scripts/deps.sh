#!/usr/bin/env bash
# Installs what building and testing Velmontaris needs on Debian. Quiet when all is there. Run it as your own
# user: only apt-get needs root, and it is run through sudo (directly when the script runs as root). Without sudo,
# or when sudo does not give root, the script names the missing packages, prints the one line to run as root (this
# script itself) and fails; without a terminal it tells a sudo that wants a password (run again from a terminal)
# from one that refuses the user. Any other stop names the step that failed, also a list update that fetched
# nothing (apt-get update exits 0 then).
# fonts-liberation has the widths of the fonts the windows name (Arial, Arial Narrow, Times New Roman, Courier New).
set -euo pipefail
pakete=(build-essential cmake g++ clang qt6-base-dev qt6-translations-l10n libgl1-mesa-dev
        libgtest-dev googletest libbenchmark-dev
        fontconfig fonts-liberation fonts-dejavu-core desktop-file-utils)

# The fuzz targets link clang's runtime, which comes in a package named after clang's major version: the
# installed clang's, else the one the release's clang package depends on. Empty while apt knows no clang (on a
# fresh image apt has no package lists yet, and apt-cache fails).
clang_version() {
  local text
  if command -v clang >/dev/null 2>&1; then
    text="$(clang --version 2>/dev/null)" || true
    sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' <<<"$text" | head -n 1
  else
    text="$(apt-cache depends clang 2>/dev/null)" || true
    sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/\1/p' <<<"$text" | head -n 1
  fi
}

# Whether sudo gives root, asked once a run before the first apt-get: sudo's exit after apt-get could not tell its
# refusal from a failing apt-get. It is asked the way apt-get is run, with a command: sudoers' NOPASSWD then
# applies as it will to apt-get, and a password is asked exactly where apt-get would want one (on the terminal,
# once; the apt-get calls that follow find sudo's timestamp). "sudo -v" would not do: it wants a password unless
# every sudoers entry of the user is NOPASSWD, and Debian's "%sudo ALL=(ALL:ALL) ALL" is not. sudo fails for a
# user it refuses and for a password it cannot ask (no terminal), and says why.
sudo_status=""
sudo_erlaubt() {
  if [ -z "$sudo_status" ]; then
    sudo_status=0
    sudo true || sudo_status=$?
  fi
  [ "$sudo_status" -eq 0 ]
}

# Whether sudo could ask for a password here: it reads it from the process's terminal.
terminal_da() {
  (: </dev/tty) 2>/dev/null
}

# Why sudo, which could not ask for a password, did not give root: "sudo -n -v" asks for nothing and says whether
# a password would do ("sudo: a password is required") or whether sudo refuses the user whatever he gives ("Sorry,
# user ... may not run sudo on ..."); "sudo true" fails alike for both without a terminal. In English, whatever the
# user's locale, so that the two can be told apart.
sudo_grund() {
  LC_ALL=C sudo -n -v 2>&1 || true
}

# This script by an absolute path: the line for root runs it, from any folder.
skript_pfad() {
  local ordner=.
  case "$0" in */*) ordner="${0%/*}" ;; esac
  printf '%s/%s' "$(cd "$ordner" && pwd)" "${0##*/}"
}

root_moeglich() {
  [ "$(id -u)" -eq 0 ] || { command -v sudo >/dev/null 2>&1 && sudo_erlaubt; }
}

# apt-get as root. A failure ends the script with the step that failed; apt-get (or sudo) said why above.
apt_get() {
  local durch=() status=0
  [ "$(id -u)" -eq 0 ] || durch=(sudo)
  "${durch[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "apt-get $1 failed (exit $status); the lines above say why. Run this command again when that is mended." >&2
    exit 1
  fi
}

# Whether apt knows every package named, after the lists' update; else the update is the step that failed, and the
# script stops with it. apt-get update exits 0 when it could not fetch the lists (no network): it only warns and
# keeps the lists it had, on a fresh image none.
apt_kennt() {
  local unbekannt=() paket zeilen
  for paket in "$@"; do
    # apt-cache takes a name such as "g++" as a pattern and exits 0 where it matches nothing: only a record of
    # exactly this name shows that apt knows the package.
    zeilen=$'\n'"$(apt-cache show "$paket" 2>/dev/null)"$'\n' || true
    [[ "$zeilen" == *$'\n'"Package: $paket"$'\n'* ]] || unbekannt+=("$paket")
  done
  [ ${#unbekannt[@]} -gt 0 ] || return 0
  echo "apt-get update failed: apt knows no package ${unbekannt[*]} after it; the lines above say why. Run this" \
    "command again when that is mended." >&2
  exit 1
}

# The package lists are fetched once a run, before the first install.
listen_aktuell=0
listen_aktualisieren() {
  [ "$listen_aktuell" -eq 0 ] || return 0
  apt_get update -qq
  listen_aktuell=1
}

# Installs the packages of the list that are missing.
installieren() {
  local fehlend=() paket
  for paket in "$@"; do
    dpkg -s "$paket" >/dev/null 2>&1 || fehlend+=("$paket")
  done
  [ ${#fehlend[@]} -gt 0 ] || return 0
  if ! root_moeglich; then
    echo "Missing packages: ${fehlend[*]}" >&2
    local als_root="Run"
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Installing them needs root, and sudo is not there." >&2
    elif terminal_da; then
      echo "Installing them needs root, and sudo did not give it (the lines above say why)." >&2
    else
      local grund
      grund="$(sudo_grund)"
      case "$grund" in
        *"password is required"*)
          echo "Installing them needs root, and sudo did not give it (the lines above say why): it wants your" \
            "password. Run this command again from a terminal: sudo asks for the password there once, and" \
            "everything is installed." >&2
          als_root="Or run" ;;
        *"may not run sudo"*)
          echo "Installing them needs root, and sudo did not give it: this user may not use sudo, with or" \
            "without a password. sudo says: $grund" >&2 ;;
        *)
          echo "Installing them needs root, and sudo did not give it (the lines above say why)." >&2
          [ -z "$grund" ] || echo "sudo says: $grund" >&2 ;;
      esac
    fi
    # Not an apt-get line: on an image whose apt knows no clang yet, clang's runtime could not be named in it,
    # and a second round would follow. As root, this script fetches apt's lists first and installs it all.
    echo "$als_root this one line as root (it updates apt's package lists and installs them all, clang's runtime" \
      "with them), then run this command again:" >&2
    printf '  bash %q\n' "$(skript_pfad)" >&2
    exit 1
  fi
  echo "Installing: ${fehlend[*]}"
  listen_aktualisieren
  apt_kennt "${fehlend[@]}"
  apt_get install -y -qq --no-install-recommends "${fehlend[@]}"
}

version="$(clang_version)"
# apt knows no clang: the lists are fetched first, so that clang's runtime goes in with everything else.
if [ -z "$version" ] && ! command -v clang >/dev/null 2>&1 && root_moeglich; then
  echo "apt knows no clang yet: updating its package lists."
  listen_aktualisieren
  version="$(clang_version)"
fi
if [ -n "$version" ]; then pakete+=("libclang-rt-$version-dev"); fi
installieren "${pakete[@]}"
# Where apt names no clang version even then, the runtime follows once clang is there.
if [ -z "$version" ]; then
  version="$(clang_version)"
  if [ -z "$version" ]; then
    echo "Cannot tell the version of the installed clang (clang --version)." >&2
    exit 1
  fi
  installieren "libclang-rt-$version-dev"
fi
