#!/usr/bin/env bash
# scripts/deps.sh (argument 1) on the machines it meets, with stand-ins for apt-cache, apt-get, dpkg, sudo and id
# on a PATH that holds nothing else of the system: a fresh image whose apt has no package lists and no clang, as
# root, as a user without sudo, and as a user under each sudoers set-up, in a terminal (a pseudo-terminal made by
# script) or without one (setsid). apt-get refuses to work without root, as the real one does; every call of it
# is noted with the rights it ran with. The stand-in sudo behaves as the real one does under Debian's sudoers:
# "sudo -v" wants a password unless every entry of the user is NOPASSWD (verifypw=all), a command wants one
# unless its entry is NOPASSWD, a password is read from the terminal and then kept (sudo's timestamp), and without
# a terminal sudo cannot ask it and fails; "sudo -n -v" asks nothing and says why it would not go on: "Sorry, user
# ... may not run sudo" for a user in no entry, "a password is required" for the others. The stand-in apt-get
# behaves as the real one without a network: "update" warns that it could not fetch the lists and exits 0, unless
# it is asked to fail on any error (--error-on=any).
set -euo pipefail
skript="$1"
bash_programm="$(command -v bash)"
t="$(mktemp -d)"
trap 'rm -rf "$t"' EXIT

if ! setsid -w script -qec "(: </dev/tty)" /dev/null </dev/null >/dev/null 2>&1; then
  echo "FAIL: script(1) gives no terminal here; the terminal cases cannot run"
  exit 1
fi

# A fresh machine: no package installed, no package lists. $1 is the sudoers set-up of the user:
#   kein                   no sudo on the machine
#   alle_nopasswd          NOPASSWD in every entry of the user
#   nopasswd_und_passwort  the user's own NOPASSWD entry beside Debian's "%sudo ALL=(ALL:ALL) ALL"; the user has
#                          no password to give
#   passwort               "%sudo ALL=(ALL:ALL) ALL" only; the user gives the password when asked
#   verweigert             in no entry (not in the sudoers file); asked for the password first, as sudo does
maschine() {
  m="$t/$1-$RANDOM"
  mkdir -p "$m/bin" "$m/zustand/paket"
  local werkzeug
  for werkzeug in bash sed head env cat touch mkdir rm true; do ln -s "$(type -P "$werkzeug")" "$m/bin/$werkzeug"; done
  printf '#!/bin/sh\n[ "$1" = -u ] && echo "$ID_U"\n' >"$m/bin/id"
  if [ "$1" != kein ]; then
    echo "$1" >"$m/zustand/sudoers"
    cat >"$m/bin/sudo" <<'STUB'
#!/bin/sh
echo "sudo $*" >>"$ZUSTAND/protokoll"
art="$(cat "$ZUSTAND/sudoers")"
fragen=1
if [ "$1" = -n ]; then fragen=""; shift; fi
befehl=1
if [ "$1" = -v ]; then befehl=""; fi
case "$art" in
  alle_nopasswd) passwort="" ;;
  nopasswd_und_passwort) if [ -n "$befehl" ]; then passwort=""; else passwort=1; fi ;;
  passwort) passwort=1; [ ! -e "$ZUSTAND/zeitstempel" ] || passwort="" ;;
  *) passwort=1 ;;
esac
if [ -n "$passwort" ]; then
  if [ -z "$fragen" ]; then
    if [ "$art" = verweigert ] && [ -z "$befehl" ]; then
      echo "Sorry, user spieler may not run sudo on wirt." >&2
    else
      echo "sudo: a password is required" >&2
    fi
    exit 1
  fi
  if ! (: </dev/tty) 2>/dev/null; then
    echo "sudo: a terminal is required to read the password; either use the -S option to read from standard" \
      "input or configure an askpass helper" >&2
    echo "sudo: a password is required" >&2
    exit 1
  fi
  echo "password asked" >>"$ZUSTAND/protokoll"
  case "$art" in
    passwort) touch "$ZUSTAND/zeitstempel" ;;
    verweigert) echo "spieler is not in the sudoers file." >&2; exit 1 ;;
    *) echo "sudo: 3 incorrect password attempts" >&2; exit 1 ;;
  esac
fi
[ -n "$befehl" ] || exit 0
ID_U=0 exec "$@"
STUB
  fi
  cat >"$m/bin/dpkg" <<'STUB'
#!/bin/sh
[ "$1" = -s ] && [ -e "$ZUSTAND/paket/$2" ] && exit 0
echo "dpkg-query: package '$2' is not installed and no information is available" >&2
exit 1
STUB
  # apt knows the clang package from its lists, or from the installed package itself. As the real apt-cache does,
  # "show" takes a name with a character of a pattern in it ("g++") as a pattern: one that matches nothing is only
  # noted, and the call still exits 0.
  cat >"$m/bin/apt-cache" <<'STUB'
#!/bin/sh
if [ "$1" = show ]; then
  for paket in "$@"; do
    case "$paket" in show | -*) continue ;; esac
    if [ ! -e "$ZUSTAND/listen" ] && [ ! -e "$ZUSTAND/paket/$paket" ]; then
      echo "N: Unable to locate package $paket" >&2
      case "$paket" in *[+*?]*) continue ;; esac
      echo "E: No packages found" >&2
      exit 100
    fi
    echo "Package: $paket"
  done
  exit 0
fi
if [ "$1 $2" = "depends clang" ] && { [ -e "$ZUSTAND/listen" ] || [ -e "$ZUSTAND/paket/clang" ]; }; then
  printf 'clang\n  Depends: clang-14\n  Breaks: <clang-3.2>\n'
  exit 0
fi
echo "E: No packages found" >&2
exit 100
STUB
  cat >"$m/bin/apt-get" <<'STUB'
#!/bin/sh
if [ "$(id -u)" = 0 ]; then rechte=root; else rechte=user; fi
echo "apt-get $* ($rechte)" >>"$ZUSTAND/protokoll"
if [ "$rechte" != root ]; then
  echo "E: Could not open lock file /var/lib/apt/lists/lock - open (13: Permission denied)" >&2
  exit 100
fi
case "$1" in
  update)
    if [ -e "$ZUSTAND/kein_netz" ]; then
      art=W
      case " $* " in *" --error-on=any "*) art=E ;; esac
      echo "$art: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease  Temporary failure" \
        "resolving 'deb.debian.org'" >&2
      echo "$art: Some index files failed to download. They have been ignored, or old ones used instead." >&2
      [ "$art" = W ] || exit 100
      exit 0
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

# Runs a command on the machine as uid $1, in a terminal when $2 is "ja", else without one; the command is
# deps.sh unless a shell line follows as $3. Its exit code in $status, its output in $m/aus and $m/fehler, the
# calls of sudo and apt-get in $m/zustand/protokoll.
ausfuehren() {
  local befehl=("$bash_programm" "$skript")
  [ $# -lt 3 ] || befehl=("$bash_programm" -c "$3")
  : >"$m/zustand/protokoll"
  {
    printf 'exec env -i PATH=%q ZUSTAND=%q ID_U=%q' "$m/bin" "$m/zustand" "$1"
    printf ' %q' "${befehl[@]}"
    printf ' >%q 2>%q\n' "$m/aus" "$m/fehler"
  } >"$m/lauf"
  status=0
  if [ "$2" = ja ]; then
    setsid -w script -qec "$bash_programm $m/lauf" /dev/null </dev/null >/dev/null 2>&1 || status=$?
  else
    setsid -w "$bash_programm" "$m/lauf" </dev/null || status=$?
  fi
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

# The same machine again, as the same user: quiet, nothing to do.
ruhig() {
  ausfuehren "$1" "$2"
  [ "$status" -eq 0 ] && [ ! -s "$m/aus" ] && [ ! -s "$m/fehler" ] && [ ! -s "$m/zustand/protokoll" ] ||
    falsch "the next run is not quiet"
}

# Each set-up on a fresh image, one line of the table below: uid, sudoers set-up, terminal, outcome, name.
# "installiert N": everything goes in in this one run, with N password prompts, and the next run is quiet.
# "zeile HINWEIS": the script stops before any apt-get, names the missing packages and one line to run as root,
# both the same as for the user without sudo (the first such line of the table), and says why with HINWEIS:
#   kein_sudo   that sudo is not there
#   verweigert  that sudo did not give root, and nothing about a terminal (the user is in one)
#   nicht_erlaubt  that sudo did not give root, with sudo's reason (it may not run sudo), and no hint to run the
#               command from a terminal (sudo would refuse him there too, after his password)
#   terminal    that sudo did not give root, and that from a terminal sudo asks for the password once and
#               everything is installed
# Whatever the line is, run once as root it installs everything, clang's runtime included, and the user's next
# run is quiet: no second round.
ohne_sudo=""
while read -r uid sudoers terminal ergebnis wert fall; do
  maschine "$sudoers"
  ausfuehren "$uid" "$terminal"
  case "$ergebnis" in
    installiert)
      alles_installiert
      if [ "$sudoers" != kein ]; then grep -q '^sudo ' "$m/zustand/protokoll" || falsch "sudo not used"; fi
      [ "$(grep -c '^password asked$' "$m/zustand/protokoll")" -eq "$wert" ] || falsch "not $wert password prompts"
      ruhig "$uid" "$terminal" ;;
    zeile)
      [ "$status" -ne 0 ] || falsch "did not stop"
      if grep -q '^apt-get' "$m/zustand/protokoll"; then falsch "called apt-get"; fi
      if [ "$sudoers" != kein ]; then grep -q '^sudo ' "$m/zustand/protokoll" || falsch "did not ask sudo"; fi
      grep -q '^Missing packages: .*clang.*qt6-base-dev' "$m/fehler" || falsch "does not name the missing packages"
      case "$wert" in
        kein_sudo) grep -q 'sudo is not there' "$m/fehler" || falsch "does not say that sudo is missing" ;;
        verweigert)
          grep -q 'sudo did not give it' "$m/fehler" || falsch "does not say that sudo refused"
          if grep -qi 'terminal' "$m/fehler"; then falsch "sends a user in a terminal to a terminal"; fi ;;
        nicht_erlaubt)
          grep -q 'sudo did not give it' "$m/fehler" || falsch "does not say that sudo refused"
          grep -q 'Sorry, user spieler may not run sudo' "$m/fehler" || falsch "does not give sudo's reason"
          if grep -q 'again from a terminal' "$m/fehler"; then falsch "sends a user sudo refuses to a terminal"; fi ;;
        terminal)
          grep -q 'sudo did not give it' "$m/fehler" || falsch "does not say that sudo refused"
          grep -q 'from a terminal: sudo asks for the password there once, and everything is installed' \
            "$m/fehler" || falsch "does not say that from a terminal sudo asks once and installs everything" ;;
      esac
      [ "$(grep -c '^  ' "$m/fehler")" -eq 1 ] || falsch "not one line to run as root"
      zeile="$(sed -n 's/^  //p' "$m/fehler")"
      # Every user who cannot get root gets the same packages and the same line.
      if [ -z "$ohne_sudo" ]; then
        ohne_sudo="$t/ohne_sudo"
        cp "$m/fehler" "$ohne_sudo"
      else
        for z in 'Missing packages: ' '  '; do
          [ "$(grep "^$z" "$m/fehler")" = "$(grep "^$z" "$ohne_sudo")" ] ||
            falsch "'$z' is not the line a user without sudo gets"
        done
      fi
      fall="$fall, then the line as root"
      ausfuehren 0 ja "$zeile"
      alles_installiert
      fall="$fall, then the user again"
      ruhig "$uid" "$terminal" ;;
    *) falsch "unknown outcome $ergebnis" ;;
  esac
done <<'FAELLE'
0    kein                  nein installiert 0         fresh image, root
1000 alle_nopasswd         nein installiert 0         fresh image, user with NOPASSWD in every sudoers entry
1000 nopasswd_und_passwort nein installiert 0         fresh image, user with NOPASSWD and a password entry
1000 nopasswd_und_passwort ja   installiert 0         the same in a terminal
1000 passwort              ja   installiert 1         fresh image, user whose sudo wants a password, in a terminal
1000 kein                  nein zeile       kein_sudo fresh image, user without sudo
1000 verweigert            ja   zeile       verweigert fresh image, user sudo refuses, in a terminal
1000 verweigert            nein zeile       nicht_erlaubt fresh image, user sudo refuses, no terminal
1000 passwort              nein zeile       terminal  fresh image, user whose sudo wants a password, no terminal
FAELLE

# Without a network apt-get update warns and exits 0, and apt knows none of the packages: the script stops at the
# list update, names it below apt's own words, blames neither sudo nor the install, and installs nothing.
while read -r uid sudoers terminal fall; do
  maschine "$sudoers"
  touch "$m/zustand/kein_netz"
  ausfuehren "$uid" "$terminal"
  [ "$status" -ne 0 ] || falsch "did not stop"
  grep -q '^W: Failed to fetch' "$m/fehler" || falsch "apt-get's own words are not shown"
  [ "$(sed -n '/^W: Failed to fetch/=' "$m/fehler" | head -n 1)" -lt \
    "$(sed -n '/apt-get update failed/=' "$m/fehler" | head -n 1)" ] 2>/dev/null ||
    falsch "does not name the list update below apt-get's words"
  if grep -q 'sudo did not give it' "$m/fehler"; then falsch "blames sudo"; fi
  if grep -q 'install failed' "$m/fehler"; then falsch "blames the install"; fi
  if grep -q '^apt-get install' "$m/zustand/protokoll"; then falsch "tried to install"; fi
  # Every package apt does not know is named, g++ (which apt-cache takes as a pattern) among them.
  grep -q 'apt knows no package .* g++ ' "$m/fehler" || falsch "does not name g++ among the unknown packages"
done <<'OHNE_NETZ'
0    kein     nein fresh image, root, no network
1000 passwort ja   fresh image, user whose sudo wants a password, terminal, no network
OHNE_NETZ

[ "$fehler" = 0 ]
