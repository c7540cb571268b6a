#!/bin/sh
# The menu entry (argument 1) passes desktop-file-validate without a word (errors, warnings and hints alike).
# Skipped (77) where the tool is not installed; scripts/deps.sh installs it.
set -eu
command -v desktop-file-validate >/dev/null 2>&1 || exit 77
ausgabe="$(desktop-file-validate "$1" 2>&1)" || { echo "$ausgabe"; exit 1; }
if [ -n "$ausgabe" ]; then
  echo "$ausgabe"
  exit 1
fi
