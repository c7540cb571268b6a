#!/usr/bin/env bash
# scripts/deps.sh (argument 1) on the machines it meets, with stand-ins for apt-cache, apt-get, dpkg, sudo and id
# on a PATH that holds nothing else of the system: a fresh image whose apt has no package lists and no clang,
# as a user with sudo, as root, as a user without sudo, as a user sudo refuses, and without a network. apt-get
# refuses to work without root, as the real one does; every call of it is noted with the rights it ran with.
set -euo pipefail
skript="$1"
bash_programm="$(command -v bash)"
t="$(mktemp -d)"
trap 'rm -rf "$t"' EXIT

# A fresh machine: no package installed, no package lists. $1 is the uid that id reports; with $2 "sudo" the
# machine has sudo, with "sudo_verweigert" a sudo that refuses this user (as for one not in the sudoers file).
maschine() {
  m="$t/$1-$2-$RANDOM"
  mkdir -p "$m/bin" "$m/zustand/paket"
  local werkzeug
  for werkzeug in sed head env cat touch mkdir rm; do ln -s "$(command -v "$werkzeug")" "$m/bin/$werkzeug"; done
  printf '#!/bin/sh\n[ "$1" = -u ] && echo %s\n' "$1" >"$m/bin/id"
  if [ "$2" = sudo ]; then
    cat >"$m/bin/sudo" <<'STUB'
#!/bin/sh
echo "sudo $*" >>"$ZUSTAND/protokoll"
[ "$1" = -v ] && exit 0
ALS_ROOT=1 exec "$@"
STUB
  elif [ "$2" = sudo_verweigert ]; then
    cat >"$m/bin/sudo" <<'STUB'
#!/bin/sh
echo "sudo $*" >>"$ZUSTAND/protokoll"
echo "spieler is not in the sudoers file." >&2
exit 1
STUB
  fi
  cat >"$m/bin/dpkg" <<'STUB'
#!/bin/sh
[ "$1" = -s ] && [ -e "$ZUSTAND/paket/$2" ] && exit 0
echo "dpkg-query: package '$2' is not installed and no information is available" >&2
exit 1
STUB
  # apt knows the clang package from its lists, or from the installed package itself.
  cat >"$m/bin/apt-cache" <<'STUB'
#!/bin/sh
if [ "$1 $2" = "depends clang" ] && { [ -e "$ZUSTAND/listen" ] || [ -e "$ZUSTAND/paket/clang" ]; }; then
  printf 'clang\n  Depends: clang-14\n  Breaks: <clang-3.2>\n'
  exit 0
fi
echo "E: No packages found" >&2
exit 100
STUB
  cat >"$m/bin/apt-get" <<'STUB'
#!/bin/sh
if [ "${ALS_ROOT:-}" = 1 ] || [ "$(id -u)" = 0 ]; then rechte=root; else rechte=user; fi
echo "apt-get $* ($rechte)" >>"$ZUSTAND/protokoll"
if [ "$rechte" != root ]; then
  echo "E: Could not open lock file /var/lib/apt/lists/lock - open (13: Permission denied)" >&2
  exit 100
fi
case "$1" in
  update)
    if [ -e "$ZUSTAND/kein_netz" ]; then
      echo "E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease  Temporary failure" >&2
      exit 100
    fi
    touch "$ZUSTAND/listen" ;;
  install)
    shift
    for paket in "$@"; do
      case "$paket" in -*) continue ;; esac
      if [ ! -e "$ZUSTAND/listen" ]; then echo "E: Unable to locate package $paket" >&2; exit 100; fi
    done
    for paket in "$@"; do
      case "$paket" in -*) continue ;; esac
      touch "$ZUSTAND/paket/$paket"
      if [ "$paket" = clang ]; then
        printf '#!/bin/sh\necho "Debian clang version 14.0.6"\n' >"$(dirname "$0")/clang"
        chmod +x "$(dirname "$0")/clang"
      fi
    done ;;
esac
STUB
  local stub
  for stub in id sudo dpkg apt-cache apt-get; do
    if [ -e "$m/bin/$stub" ]; then chmod +x "$m/bin/$stub"; fi
  done
}

# Runs deps.sh on the machine; its exit code in $status, its output in $m/aus and $m/fehler.
ausfuehren() {
  : >"$m/zustand/protokoll"
  status=0
  env -i PATH="$m/bin" ZUSTAND="$m/zustand" "$bash_programm" "$skript" >"$m/aus" 2>"$m/fehler" || status=$?
}

fehler=0
falsch() {
  echo "FAIL $fall: $1"
  if [ "$fehler" != "$fall" ]; then
    echo "  exit $status; stdout: $(cat "$m/aus")"
    echo "  stderr: $(cat "$m/fehler")"
    echo "  calls: $(cat "$m/zustand/protokoll")"
  fi
  fehler="$fall"
}

# Everything is installed, clang's runtime of the version the clang package names included, every apt-get
# call ran as root, and the lists were fetched before the first install.
alles_installiert() {
  [ "$status" -eq 0 ] || falsch "stopped"
  local paket
  for paket in clang qt6-base-dev libclang-rt-14-dev; do
    [ -e "$m/zustand/paket/$paket" ] || falsch "$paket not installed"
  done
  if grep -q '(user)$' "$m/zustand/protokoll"; then falsch "apt-get ran without root"; fi
  [ "$(grep -m1 '^apt-get' "$m/zustand/protokoll")" = "apt-get update -qq (root)" ] ||
    falsch "the first apt-get call does not update the lists"
}

fall="fresh image, user with sudo"
maschine 1000 sudo
ausfuehren
alles_installiert
grep -q '^sudo ' "$m/zustand/protokoll" || falsch "sudo not used"
fall="the same machine again: quiet, nothing to do"
ausfuehren
[ "$status" -eq 0 ] && [ ! -s "$m/aus" ] && [ ! -s "$m/fehler" ] && [ ! -s "$m/zustand/protokoll" ] ||
  falsch "not quiet"

fall="fresh image, root"
maschine 0 kein_sudo
ausfuehren
alles_installiert

# Without root the script can neither update the lists nor install: it names the line to run as root.
fall="fresh image, user without sudo"
maschine 1000 kein_sudo
ausfuehren
[ "$status" -ne 0 ] || falsch "did not stop"
grep -q 'apt-get update && apt-get install -y --no-install-recommends .*clang' "$m/fehler" ||
  falsch "does not say the apt-get line to run as root"
[ ! -s "$m/zustand/protokoll" ] || falsch "called apt-get"
ohne_sudo="$m"

# sudo is there but refuses this user: the script says so, names the same packages and the same line to run as
# root as without sudo, and runs no apt-get.
fall="fresh image, user sudo refuses"
maschine 1000 sudo_verweigert
ausfuehren
[ "$status" -ne 0 ] || falsch "did not stop"
if grep -q '^apt-get' "$m/zustand/protokoll"; then falsch "called apt-get"; fi
grep -q '^sudo ' "$m/zustand/protokoll" || falsch "did not ask sudo"
grep -q 'sudo did not give it' "$m/fehler" || falsch "does not say that sudo refused"
for zeile in 'Missing packages: ' '  apt-get update && apt-get install '; do
  erwartet="$(grep "^$zeile" "$ohne_sudo/fehler")" || true
  [ -n "$erwartet" ] && [ "$(grep "^$zeile" "$m/fehler")" = "$erwartet" ] ||
    falsch "'$zeile' is not the line a user without sudo gets"
done

fall="fresh image, user with sudo, no network"
maschine 1000 sudo
touch "$m/zustand/kein_netz"
ausfuehren
[ "$status" -ne 0 ] || falsch "did not stop"
grep -q 'apt-get update' "$m/fehler" || falsch "does not say which step failed"

[ "$fehler" = 0 ]
