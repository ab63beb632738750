#!/usr/bin/env bash
# The checks build.sh makes before it installs or builds anything, on a copy
# of it in temporary folders of chosen path lengths, with stand-ins for the
# package installer, cmake, ctest and the programs (each logs its call):
# - "run" refuses a folder whose data path build/daten/ (with a display) or
#   build/xvfb/daten/ (without one) would be longer than 80 bytes, the limit
#   of the programs, with a message and code 1, before anything is
#   installed or built; one byte shorter passes; letters of two bytes count
#   twice. "build" and "test" have no such limit.
# - DRAVO_JOBS sets the number of build and test jobs; without it they are
#   the processors (also when it is empty); anything but a whole number from
#   1 is refused (code 2).
#
#   bauskript-pruefen.sh <Quellordner>
set -euo pipefail

source "$(dirname "$0")/pruefhilfen.sh"

# Stand-ins on PATH; each logs its name and arguments.
mkdir -p "$wurzel/pfad"
for p in cmake ctest; do
  printf '#!/bin/sh\necho "%s $*" >>"$BAUPROTOKOLL"\n' "$p" >"$wurzel/pfad/$p"
  chmod +x "$wurzel/pfad/$p"
done

# A copy of build.sh in a folder whose path has exactly $1 bytes (of which
# the last part is made of $2, "a" or "ä"). Prints the folder.
repository() {
  local laenge=$1 zeichen=$2 basis name
  basis="$wurzel/r$laenge$zeichen"
  mkdir -p "$basis"
  name=""
  while [ $(( $(printf '%s/%s' "$basis" "$name" | wc -c) )) -lt "$laenge" ]; do
    if [ "$zeichen" = ä ] && [ $(( laenge - $(printf '%s/%s' "$basis" "$name" | wc -c) )) -ge 2 ]; then
      name+="ä"
    else
      name+="a"
    fi
  done
  local ordner="$basis/$name"
  if [ "$(printf '%s' "$ordner" | wc -c)" -ne "$laenge" ]; then
    echo "Der temporäre Ordner $wurzel ist zu lang für einen Pfad von $laenge Bytes." >&2
    exit 1
  fi
  mkdir -p "$ordner/scripts" "$ordner/build/bin"
  cp "$quelle/build.sh" "$ordner/"
  local p
  for p in scripts/install-deps.sh scripts/zelpar-xvfb-test.sh build/bin/beispielposition build/bin/zelpar; do
    printf '#!/bin/sh\necho "%s $*" >>"$BAUPROTOKOLL"\n' "$(basename "$p")" >"$ordner/$p"
    chmod +x "$ordner/$p"
  done
  printf '%s' "$ordner"
}

# Runs build.sh <befehl> in a folder of <laenge> bytes, with or without a
# display; sets code, ausgabe and protokoll.
lauf() {
  local laenge=$1 zeichen=$2 bildschirm=$3 befehl=$4 ordner
  ordner=$(repository "$laenge" "$zeichen")
  export BAUPROTOKOLL="$ordner.protokoll"
  : >"$BAUPROTOKOLL"
  code=0
  if [ "$bildschirm" = ja ]; then
    ausgabe=$(cd / && PATH="$wurzel/pfad:$PATH" DISPLAY=:97 "$ordner/build.sh" "$befehl" 2>&1) || code=$?
  else
    ausgabe=$(cd / && PATH="$wurzel/pfad:$PATH" env -u DISPLAY -u WAYLAND_DISPLAY \
              "$ordner/build.sh" "$befehl" 2>&1) || code=$?
  fi
  protokoll=$(cat "$BAUPROTOKOLL")
}

# A folder of <laenge> bytes: "run" passes (the programs are built and
# started) or is refused before anything happens.
pruefe_lauf() {
  local laenge=$1 zeichen=$2 bildschirm=$3 erwartet=$4 grenze=$5
  local fall="run, $laenge Bytes ($zeichen), Bildschirm: $bildschirm"
  lauf "$laenge" "$zeichen" "$bildschirm" run
  if [ "$erwartet" = ja ]; then
    [ "$code" -eq 0 ] || falsch "$fall: Code $code statt 0: $ausgabe"
    grep -q '^beispielposition ' <<<"$protokoll" || falsch "$fall: das Beispiel wurde nicht geschrieben."
  else
    [ "$code" -eq 1 ] || falsch "$fall: Code $code statt 1."
    [ -z "$protokoll" ] || falsch "$fall: vor der Ablehnung lief schon: $protokoll"
    grep -q "höchstens $grenze Bytes lang sein (jetzt $laenge)" <<<"$ausgabe" ||
      falsch "$fall: die Meldung nennt die Grenze $grenze nicht: $ausgabe"
    grep -q "höchstens 80 an" <<<"$ausgabe" || falsch "$fall: die Meldung nennt die 80 Bytes nicht: $ausgabe"
  fi
}

# With a display only build/daten/ counts (13 bytes after the folder);
# without one build/xvfb/daten/ (18 bytes).
pruefe_lauf 67 a ja ja 67
pruefe_lauf 68 a ja nein 67
pruefe_lauf 62 a nein ja 62
pruefe_lauf 63 a nein nein 62
pruefe_lauf 63 ä nein nein 62

# No limit for build and test.
for befehl in build test; do
  lauf 120 a nein "$befehl"
  [ "$code" -eq 0 ] || falsch "$befehl, 120 Bytes: Code $code statt 0: $ausgabe"
  grep -q '^cmake --build build' <<<"$protokoll" || falsch "$befehl, 120 Bytes: nichts gebaut."
done

# The number of jobs: the processors (DRAVO_JOBS unset or empty), or
# DRAVO_JOBS.
(unset DRAVO_JOBS; lauf 40 a nein build
 grep -q "^cmake --build build -j$(nproc)\$" <<<"$protokoll" ||
   { echo "FEHLER: ohne DRAVO_JOBS nicht -j$(nproc): $protokoll" >&2; exit 1; }) || fehler=1
DRAVO_JOBS="" lauf 40 a nein build
grep -q "^cmake --build build -j$(nproc)\$" <<<"$protokoll" ||
  falsch "mit leerem DRAVO_JOBS nicht -j$(nproc): $protokoll"
jobs=$(( $(nproc) + 3 ))
DRAVO_JOBS=$jobs lauf 40 a nein test
grep -q "^cmake --build build -j$jobs --target programme optimierte_tests\$" <<<"$protokoll" ||
  falsch "DRAVO_JOBS=$jobs: der Bau läuft nicht mit -j$jobs: $protokoll"
grep -q "^cmake --build build-san -j$jobs\$" <<<"$protokoll" ||
  falsch "DRAVO_JOBS=$jobs: der Bau mit Sanitizern läuft nicht mit -j$jobs: $protokoll"
[ "$(grep -c -- "^ctest .* -j$jobs\$" <<<"$protokoll")" -eq 2 ] ||
  falsch "DRAVO_JOBS=$jobs: die Tests laufen nicht mit -j$jobs: $protokoll"
for wert in 0 07 -1 zwei 2x " 3"; do
  DRAVO_JOBS=$wert lauf 40 a nein build
  [ "$code" -eq 2 ] || falsch "DRAVO_JOBS=\"$wert\": Code $code statt 2."
  [ -z "$protokoll" ] || falsch "DRAVO_JOBS=\"$wert\": es lief schon: $protokoll"
  grep -q "DRAVO_JOBS muss eine ganze Zahl ab 1 sein" <<<"$ausgabe" ||
    falsch "DRAVO_JOBS=\"$wert\": keine Meldung: $ausgabe"
done

if [ "$fehler" -ne 0 ]; then
  exit 1
fi
echo "build.sh prüft die Pfadlänge vor dem Bau und nimmt DRAVO_JOBS."
