#!/usr/bin/env bash
# Computes the example position with the solver under a virtual X server:
# writes the position, starts the program on it, presses Return (the default
# button starts the computation), waits for the end of the run, which the
# program reports on standard output, presses Escape and checks that the
# program ended with exit code 0, that the run ended with "Berechnung wurde
# erfolgreich beendet." and that every result file is there with the size its
# record counts give.
#
#   scripts/xvfb-test.sh <dravolinek> <beispielposition>
#       end-to-end test in a temporary folder, removed afterwards
#   scripts/xvfb-test.sh <dravolinek> <beispielposition> <datenpfad/>
#       the same with the position kept in <datenpfad/>ZOZEVAVBEISPIEL/; prints
#       where the results are and the load sums of the report
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-hilfen.sh"

TITEL="FEM-Berechnung für Scheiben"
WARTEZEIT=60  # seconds for the computation
ERFOLG="Berechnung wurde erfolgreich beendet."

# The n-th little-endian int32 (from 0) of a file.
int32() {
  od -An -t d4 -j $((4 * $2)) -N 4 "$1" | tr -d ' '
}

# Every result file of load case 1 with the size its record counts give.
pruefe_ergebnisse() {
  local position=$1 fehler=0
  local nk ne ni na nh=0
  nk=$(int32 "${position}PARAMETER" 0)
  ne=$(int32 "${position}PARAMETER" 1)
  if [ "$(groesse "${position}INFO")" -ne 120056 ]; then
    echo "INFO fehlt oder hat nicht 120056 Bytes." >&2
    return 1
  fi
  if [ "$(int32 "${position}INFO" 0)" -ne "$nk" ] || [ "$(int32 "${position}INFO" 1)" -ne "$ne" ]; then
    echo "INFO nennt andere Anzahlen als PARAMETER." >&2
    return 1
  fi
  ni=$(int32 "${position}INFO" 2)
  na=$(int32 "${position}INFO" 3)
  if [ -f "${position}IrrKno.bin" ]; then nh=$(int32 "${position}IrrKno.bin" 0); fi
  local irrbin=-1
  if [ "$nh" -gt 0 ]; then irrbin=$((414 * nh)); fi
  local soll=(
    "ELEMENTE1 $((704 * ne))"        "SummeLF1.bin 240"
    "Federn.bin $((24 * nk))"        "KNOTEN2LF1 $((72 * nk))"
    "Knoten3LF1 $((72 * nk))"        "Elemente3LF1 $((528 * ne))"
    "Innenkanten1 $((68 * ni))"      "Innenkanten2LF1 $((48 * ni))"
    "Innenkanten4LF1 $((72 * ni))"   "IrrKanten $((256 * nh))"
    "IrrKanten2 $((72 * nh))"        "Aussenkanten1 $((68 * na))"
    "Aussenkanten2LF1 $((48 * na))"  "Aussenkanten4LF1 $((72 * na))"
    "Knoten4LF1 $((8 * nk))"         "Elemente4LF1 $((472 * ne))"
    "IrrKanten.bin $irrbin"
  )
  local eintrag name bytes
  for eintrag in "${soll[@]}"; do
    name=${eintrag% *}
    bytes=${eintrag#* }
    if [ "$(groesse "${position}${name}")" -ne "$bytes" ]; then
      echo "$name: $(groesse "${position}${name}") Bytes statt $bytes." >&2
      fehler=1
    fi
  done
  if [ "$(groesse "${position}OUTPUTFEM.txt")" -le 0 ]; then
    echo "OUTPUTFEM.txt fehlt oder ist leer." >&2
    fehler=1
  fi
  return $fehler
}

unter_x() {
  local programm=$1 daten=$2 ausgabe=$3
  local position="${daten}ZOZEVAVBEISPIEL/"

  "$programm" .BEISPIEL "@$daten" >"$ausgabe" &
  local pid=$!
  # Ends the program we started when anything below fails.
  trap 'kill "$pid" 2>/dev/null || true' EXIT

  local fenster
  warte_auf_fenster fenster "$TITEL" "Das Fenster \"$TITEL\" ist nicht erschienen."
  xdotool key Return

  local ende=$((SECONDS + WARTEZEIT))
  until grep -q '^Status: ' "$ausgabe"; do
    if [ $SECONDS -ge $ende ]; then
      echo "Die Berechnung ist nach ${WARTEZEIT} s nicht beendet." >&2
      return 1
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "Das Programm hat sich vor dem Ende der Berechnung beendet." >&2
      return 1
    fi
    sleep 0.2
  done

  xdotool key Escape
  warte_auf_ende "$pid" Escape

  local status
  status=$(grep '^Status: ' "$ausgabe" | tail -n 1)
  if [ "$status" != "Status: $ERFOLG" ]; then
    echo "Die Berechnung endete mit \"${status#Status: }\" statt \"$ERFOLG\"." >&2
    return 1
  fi
  pruefe_ergebnisse "$position"
  echo "Beispiel berechnet ($(grep '^Zeit: ' "$ausgabe" | tail -n 1 | cut -c 7-)), Programm mit 0 beendet."
}

if [ "${1:-}" = "--unter-x" ]; then
  shift
  unter_x "$@"
  exit
fi

pruefe_aufruf dravolinek "<datenpfad/>" "$@"

wurzel=$(mktemp -d)
trap 'rm -rf "$wurzel"' EXIT
if [ $# -eq 3 ]; then
  daten=$3
  case "$daten" in */) ;; *) daten="$daten/" ;; esac
else
  daten="$wurzel/daten/"
fi
"$beispiel" "$daten" BEISPIEL >/dev/null
nochmal_unter_xvfb "$wurzel/laufzeit" "" 1024x768x24 "$programm" "$daten" "$wurzel/ausgabe"

if [ $# -eq 3 ]; then
  position="${daten}ZOZEVAVBEISPIEL/"
  echo "Die Ergebnisse liegen in $position (Bericht OUTPUTFEM.txt)."
  iconv -f CP1252 -t UTF-8 "${position}OUTPUTFEM.txt" | grep '^Summe der' | tr '\t' ' '
fi
