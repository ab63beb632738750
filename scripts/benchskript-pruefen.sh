#!/usr/bin/env bash
# The calls of bench-gegen-alten-stand.sh that end before anything is built,
# on a copy of it in a temporary tree, with stand-ins for cmake, ninja and
# valgrind that log their calls:
# - --help and -h print the usage on standard output and end with 0;
# - a wrong call (no argument or more than three, an unknown option, rounds
#   or a core that are no number or not usable, an old tree that is no
#   source tree, no git worktree or this tree itself) prints its reason and
#   the usage on the error output, nothing on standard output, and ends
#   with 2;
# - none of them configures or builds anything.
#
#   benchskript-pruefen.sh <Quellordner>
set -euo pipefail

source "$(dirname "$0")/pruefhilfen.sh"

export BAUPROTOKOLL="$wurzel/protokoll"
: >"$BAUPROTOKOLL"
mkdir -p "$wurzel/pfad"
for p in cmake ninja valgrind; do
  printf '#!/bin/sh\necho "%s $*" >>"$BAUPROTOKOLL"\nexit 1\n' "$p" >"$wurzel/pfad/$p"
  chmod +x "$wurzel/pfad/$p"
done
export PATH="$wurzel/pfad:$PATH"

# This tree: the script and a CMakeLists.txt. An old tree that would be
# accepted (a git worktree with a CMakeLists.txt), one without git, and an
# empty folder.
mkdir -p "$wurzel/neu/scripts" "$wurzel/alt" "$wurzel/ohnegit" "$wurzel/leer"
cp "$quelle/scripts/bench-gegen-alten-stand.sh" "$wurzel/neu/scripts/"
touch "$wurzel/neu/CMakeLists.txt" "$wurzel/alt/CMakeLists.txt" "$wurzel/ohnegit/CMakeLists.txt"
git -C "$wurzel/alt" init -q
skript="$wurzel/neu/scripts/bench-gegen-alten-stand.sh"
alt="$wurzel/alt"

# $1 the expected exit code, then the arguments.
pruefe() {
  local erwartet=$1 code=0
  shift
  "$skript" "$@" >"$wurzel/aus" 2>"$wurzel/fehler" || code=$?
  if [ "$code" -ne "$erwartet" ]; then
    falsch "Aufruf mit ($*): Code $code, erwartet $erwartet"
  fi
  if [ "$erwartet" -eq 0 ]; then
    grep -q '^Aufruf: ' "$wurzel/aus" || falsch "Aufruf mit ($*): keine Anleitung auf der Standardausgabe"
    [ ! -s "$wurzel/fehler" ] || falsch "Aufruf mit ($*): Ausgabe auf dem Fehlerkanal: $(cat "$wurzel/fehler")"
  else
    grep -q '^Aufruf: ' "$wurzel/fehler" || falsch "Aufruf mit ($*): keine Anleitung auf dem Fehlerkanal"
    [ "$(grep -c . "$wurzel/fehler")" -gt "$(grep -c . "$wurzel/neu/hilfe")" ] ||
      falsch "Aufruf mit ($*): kein Grund vor der Anleitung"
    [ ! -s "$wurzel/aus" ] || falsch "Aufruf mit ($*): Ausgabe auf der Standardausgabe: $(cat "$wurzel/aus")"
  fi
}

"$skript" --help >"$wurzel/neu/hilfe" 2>/dev/null || true
pruefe 0 --help
pruefe 0 -h
pruefe 2
pruefe 2 "$alt" 3 0 zuviel
pruefe 2 --unbekannt
pruefe 2 "$alt" drei
pruefe 2 "$alt" 0
pruefe 2 "$alt" 3 x
pruefe 2 "$alt" 3 100000
pruefe 2 "$wurzel/leer"
pruefe 2 "$wurzel/fehlt"
pruefe 2 "$wurzel/ohnegit"
pruefe 2 "$wurzel/neu"

if [ -s "$BAUPROTOKOLL" ]; then
  falsch "es wurde etwas aufgerufen: $(cat "$BAUPROTOKOLL")"
fi
[ -z "$(find "$alt" -mindepth 1 -maxdepth 1 ! -name .git ! -name CMakeLists.txt)" ] ||
  falsch "im alten Baum ist etwas entstanden"
[ ! -e "$wurzel/neu/build" ] || falsch "im Baum des Skripts ist build/ entstanden"
exit "$fehler"
