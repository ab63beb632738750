#!/usr/bin/env bash
# End-to-end test of the solver under a real X server: writes the example
# position into a temporary folder, starts the program on it, presses Return
# (the default button starts the computation), waits for the result files,
# presses Escape and checks that the program ended with exit code 0.
#
#   scripts/xvfb-test.sh <dravolinek> <beispielposition>
set -euo pipefail

TITEL="FEM-Berechnung für Scheiben"
WARTEZEIT=60  # seconds for the computation

unter_x() {
  local programm=$1 daten=$2
  local position="${daten}ZOZEVAVBEISPIEL/"

  "$programm" .BEISPIEL "@$daten" &
  local pid=$!
  # Ends the program we started when anything below fails.
  trap 'kill "$pid" 2>/dev/null || true' EXIT

  local fenster
  fenster=$(timeout 20 xdotool search --sync --name "$TITEL" | tail -n 1)
  if [ -z "$fenster" ]; then
    echo "Das Fenster \"$TITEL\" ist nicht erschienen." >&2
    return 1
  fi
  # Without a window manager nothing gives the new window the keyboard.
  xdotool windowfocus --sync "$fenster"
  xdotool key Return

  local ende=$((SECONDS + WARTEZEIT))
  until [ -f "${position}Knoten3LF1" ] && [ -f "${position}OUTPUTFEM.txt" ]; do
    if [ $SECONDS -ge $ende ]; then
      echo "Nach ${WARTEZEIT} s fehlen Ergebnisdateien in $position:" >&2
      ls -l "$position" >&2
      return 1
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "Das Programm hat sich vor dem Ende der Berechnung beendet." >&2
      return 1
    fi
    sleep 0.2
  done

  xdotool key Escape
  local frist=$((SECONDS + 10))
  while kill -0 "$pid" 2>/dev/null; do
    if [ $SECONDS -ge $frist ]; then
      echo "Das Programm hat sich nach Escape nicht beendet." >&2
      return 1
    fi
    sleep 0.1
  done
  trap - EXIT
  local code=0
  wait "$pid" || code=$?
  if [ "$code" -ne 0 ]; then
    echo "Das Programm endete mit $code statt 0." >&2
    return 1
  fi
  echo "Beispiel berechnet, Programm mit 0 beendet."
}

if [ "${1:-}" = "--unter-x" ]; then
  shift
  unter_x "$@"
  exit
fi

if [ $# -ne 2 ]; then
  echo "Aufruf: $0 <dravolinek> <beispielposition>" >&2
  exit 2
fi
programm=$(realpath "$1")
beispiel=$(realpath "$2")

wurzel=$(mktemp -d)
trap 'rm -rf "$wurzel"' EXIT
daten="$wurzel/daten/"
"$beispiel" "$daten" BEISPIEL >/dev/null
mkdir -m 700 "$wurzel/laufzeit"

# QT_QPA_PLATFORM may be set to offscreen for the other tests; this one needs X.
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$wurzel/laufzeit" \
  xvfb-run -a -s "-screen 0 1024x768x24" "$0" --unter-x "$programm" "$daten"
