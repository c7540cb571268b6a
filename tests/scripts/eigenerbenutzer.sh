#!/usr/bin/env bash
# scripts/run.sh (in the folder of argument 1) stops with a word before anything is set up or built when it runs
# as root through sudo, and goes on as root without sudo, as a user through sudo and through sudo from root.
# scripts/test.sh goes on in every case: a CI runner may start it through sudo. Stand-ins for id, cmake, ctest
# and scripts/deps.sh note every call.
set -euo pipefail
skripte="$1"
t="$(mktemp -d)"
trap 'rm -rf "$t"' EXIT
mkdir -p "$t/repo/scripts" "$t/bin"
cp "$skripte/run.sh" "$skripte/test.sh" "$skripte/own-user.sh" "$t/repo/scripts/"
printf '#!/bin/sh\necho "deps" >>"$PROTOKOLL"\n' >"$t/repo/scripts/deps.sh"
printf '#!/bin/sh\n[ "$1" = -u ] && echo "$UID_STUB"\n' >"$t/bin/id"
for werkzeug in cmake ctest; do printf '#!/bin/sh\necho "%s $*" >>"$PROTOKOLL"\n' "$werkzeug" >"$t/bin/$werkzeug"; done
chmod +x "$t/bin/"*

fehler=0
# $1 script, $2 uid, $3 SUDO_USER (empty: not set), $4 "halt" when the script must stop.
pruefen() {
  local skript="$1" uid="$2" sudo_user="$3" erwartet="$4" status=0
  local fall="$skript as uid $uid, SUDO_USER '$sudo_user'"
  : >"$t/protokoll"
  local umgebung=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u SUDO_USER PATH="$t/bin:$PATH"
                  UID_STUB="$uid" PROTOKOLL="$t/protokoll" HOME="$t/home")
  if [ -n "$sudo_user" ]; then umgebung+=(SUDO_USER="$sudo_user"); fi
  env "${umgebung[@]}" bash "$t/repo/scripts/$skript" >"$t/aus" 2>"$t/fehler" || status=$?
  if [ "$erwartet" = halt ]; then
    if [ "$status" -eq 0 ] || [ -s "$t/protokoll" ] || [ -e "$t/home" ]; then
      echo "FAIL $fall: did not stop before the set-up (exit $status, calls: $(cat "$t/protokoll"))"
      fehler=1
    elif ! grep -q "sudo" "$t/fehler" || ! grep -q "bash scripts/$skript" "$t/fehler" ||
         ! grep -q "$sudo_user" "$t/fehler"; then
      echo "FAIL $fall: the stop does not say what to do: $(cat "$t/fehler")"
      fehler=1
    fi
  elif [ "$(head -n 1 "$t/protokoll")" != deps ] || ! grep -q '^cmake --build ' "$t/protokoll"; then
    echo "FAIL $fall: did not set up and build (exit $status, calls: $(cat "$t/protokoll"), $(cat "$t/fehler"))"
    fehler=1
  fi
}

pruefen test.sh 0 bob weiter
for skript in run.sh test.sh; do
  [ "$skript" = test.sh ] || pruefen "$skript" 0 bob halt
  pruefen "$skript" 0 "" weiter
  pruefen "$skript" 1000 bob weiter
  pruefen "$skript" 0 root weiter
done
exit "$fehler"
