#!/bin/sh
# The README's per-user install line, `cmake --install <build folder> --prefix ~/.local`, into a temporary prefix:
# cmake (argument 1) installs the program of the build folder (argument 2), its start script, the menu entry and
# the icon where the desktop menu looks for them, and the entry names the script and the icon as installed. A
# second install over the first, as after an update, works as well.
set -eu
cmake="$1"
bauordner="$2"
t="$(mktemp -d)"
trap 'rm -rf "$t"' EXIT
fehler=0
for runde in 1 2; do
  if ! "$cmake" --install "$bauordner" --prefix "$t/prefix" >"$t/ausgabe" 2>&1; then
    cat "$t/ausgabe"
    echo "FAIL install $runde into $t/prefix"
    exit 1
  fi
done
for programm in bin/velmontaris bin/velmontaris-start; do
  [ -x "$t/prefix/$programm" ] || { echo "FAIL $programm not installed as a program"; fehler=1; }
done
eintrag="$t/prefix/share/applications/velmontaris.desktop"
[ -f "$eintrag" ] || { echo "FAIL the menu entry is not installed"; exit 1; }
programm="$(sed -n 's/^Exec=//p' "$eintrag")"
[ -x "$t/prefix/bin/$programm" ] || { echo "FAIL the menu entry starts '$programm', not installed in bin"; fehler=1; }
icon="$(sed -n 's/^Icon=//p' "$eintrag")"
[ -f "$t/prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
  { echo "FAIL the menu entry's icon '$icon' is not installed"; fehler=1; }
exit "$fehler"
