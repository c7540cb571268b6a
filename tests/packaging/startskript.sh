#!/bin/sh
# The menu's start script (argument 1) starts the program that lies beside it, in ~/Velmontaris, with the
# arguments it was given: called by its full path, through a link in another folder, through a relative link
# and by a relative path from another folder.
set -eu
skript="$1"
t="$(mktemp -d)"
trap 'rm -rf "$t"' EXIT
mkdir -p "$t/bin" "$t/links" "$t/home" "$t/anderswo"
cp "$skript" "$t/bin/velmontaris-start"
# A stand-in for the program: it notes where it started and with what.
cat >"$t/bin/velmontaris" <<'PROGRAMM'
#!/bin/sh
printf '%s|%s\n' "$PWD" "$*" >"$HOME/gestartet"
PROGRAMM
chmod +x "$t/bin/velmontaris-start" "$t/bin/velmontaris"
ln -s "$t/bin/velmontaris-start" "$t/links/absolut"
ln -s ../bin/velmontaris-start "$t/links/relativ"

fehler=0
pruefen() {
  name="$1"
  shift
  rm -f "$t/home/gestartet"
  if ! (cd "$t/anderswo" && HOME="$t/home" "$@" "ein Argument" zwei); then
    echo "FAIL $name: the start script failed"
    fehler=1
    return
  fi
  erwartet="$t/home/Velmontaris|ein Argument zwei"
  gestartet="$(cat "$t/home/gestartet" 2>/dev/null || echo "(not started)")"
  if [ "$gestartet" != "$erwartet" ]; then
    echo "FAIL $name: started as '$gestartet', expected '$erwartet'"
    fehler=1
  fi
}
pruefen "full path" "$t/bin/velmontaris-start"
pruefen "link" "$t/links/absolut"
pruefen "relative link" "$t/links/relativ"
pruefen "relative path" ../bin/velmontaris-start
exit "$fehler"
