#!/usr/bin/env bash
# End-to-end test of the geometry editor under a real X server: writes the
# example position into a temporary folder and starts the editor on it (from
# a working folder of its own), opens the mesh dialog with Alt+G, types a
# mesh of 4 x 2 elements of 1 m with Poisson's ratio 0 (Enter walks the
# fields and confirms), saves with Ctrl+S, types digits, Enter, S and the
# right arrow into the drawing (which start nothing: no file changes), leaves
# with x, and checks the files written and the exit code 0. A second session
# starts the editor on the saved position, switches "Öffnungen (einzeln)" on
# by keyboard (Alt+T, Down, Return), finds the mesh on a screenshot of the
# window and clicks into its lower left element, saves with Ctrl+S, leaves
# with x and checks that PARAMETER holds one element (and its lone corner
# node) fewer.
#
#   scripts/moltu2-xvfb-test.sh <moltu2> <beispielposition>
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-hilfen.sh"

TITEL="Position BEISPIEL  Wandscheibe"
DIALOG="Eingabe der Geometrie"

# True when the model parameters $1 hold 14 nodes and 7 elements.
haelt_14_knoten_und_7_elemente() {
  cmp -s "$1" <(printf '\x0e\x00\x00\x00\x07\x00\x00\x00')
}

pruefe_datei() {
  local datei=$1 erwartet=$2
  if ! cmp -s "$datei" <(printf "$erwartet"); then
    echo "$datei hat nicht den erwarteten Inhalt:" >&2
    od -An -tx1 "$datei" | head -5 >&2
    return 1
  fi
}

unter_x() {
  local programm=$1 daten=$2 arbeit=$3
  local position="${daten}ZOZEVAVBEISPIEL/"

  local pid fenster
  starte_auf_beispiel pid fenster "$programm" "$arbeit" "$daten" "$TITEL"
  xdotool key alt+g

  local dialog
  warte_auf_fenster dialog "$DIALOG" "Der Dialog \"$DIALOG\" ist nicht erschienen."
  # length, height, nx, ny, E-modulus as shown, Poisson's ratio, thickness as shown
  tippe_felder 1 1 4 2 "" 0 ""

  warte_auf_schliessen "$DIALOG" 10 "Der Dialog"

  xdotool windowfocus --sync "$fenster"
  xdotool key ctrl+s
  if ! warte_bis 10 groesse_ist "${position}KNOTEN1" 480; then
    echo "Nach Strg+S fehlt das neue Netz in $position:" >&2
    ls -l "$position" >&2
    return 1
  fi

  # the line and keyboard input is dormant: typing changes nothing
  local vorher nachher
  vorher=$(find "$daten" "$arbeit" -type f -printf '%p %s %T@\n' | sort)
  tippe_felder 1,5 2
  xdotool type --delay 20 "S"; xdotool key Right
  sleep 0.5
  nachher=$(find "$daten" "$arbeit" -type f -printf '%p %s %T@\n' | sort)
  if [ "$vorher" != "$nachher" ]; then
    echo "Ziffern, Enter, S und Pfeil rechts haben Dateien geändert:" >&2
    diff <(echo "$vorher") <(echo "$nachher") >&2 || true
    return 1
  fi

  xdotool key x
  warte_auf_ende "$pid" x

  # 15 nodes, 8 elements; the records of the solver; the echo; EXT
  pruefe_datei "${position}PARAMETER" '\x0f\x00\x00\x00\x08\x00\x00\x00'
  groesse_ist "${position}ELEMENTE1" 5632 || { echo "ELEMENTE1 hat nicht 8 Sätze." >&2; return 1; }
  groesse_ist "${position}FEDER1" 360 || { echo "FEDER1 hat nicht 15 Sätze." >&2; return 1; }
  head -n 2 "${position}ECHO_G.BEISPIEL" | tr -d '\r' | paste -sd' ' | grep -qx "PARAMETER 15 8" ||
    { echo "ECHO_G.BEISPIEL beginnt nicht mit dem neuen Netz." >&2; return 1; }
  grep -q " 0.00 0.250$" "${position}D1.TXT" ||
    { echo "D1.TXT zeigt nicht die Querdehnzahl 0." >&2; return 1; }
  pruefe_datei "${arbeit}EXT" ".BEISPIEL$(printf '\\x00%.0s' $(seq 72))"
  echo "Netz eingegeben und gespeichert, Programm mit 0 beendet."
}

# The client pixel "x y" of the centre of the lower left element of the mesh
# on the window dump $1 (xwd): an eighth of the mesh's width in and a
# quarter of its height up (4 x 2 elements).
element_auf_bild() {
  local links oben breite hoehe
  read -r links oben breite hoehe < <(netz_auf_xwd "$1")
  echo $((links + breite / 8)) $((oben + hoehe - hoehe / 4))
}

unter_x_oeffnung() {
  local programm=$1 daten=$2 arbeit=$3
  local position="${daten}ZOZEVAVBEISPIEL/"

  local pid fenster
  starte_auf_beispiel pid fenster "$programm" "$arbeit" "$daten" "$TITEL"
  # menu "&Tools", its second item "Öffnungen (einzeln)"; the mode saves
  rm -f "${position}PARAMETER"
  xdotool key alt+t
  sleep 0.3
  xdotool key Down Return
  if ! warte_bis 10 test -f "${position}PARAMETER"; then
    echo "\"Öffnungen (einzeln)\" hat die Position nicht gespeichert." >&2
    return 1
  fi
  sleep 0.5

  local bild="${arbeit}bild.xwd" punkt
  xwd -silent -id "$fenster" >"$bild"
  punkt=$(element_auf_bild "$bild")
  rm -f "$bild"
  # xwd and the pointer both count from the window's corner
  xdotool mousemove --window "$fenster" ${punkt% *} ${punkt#* } click 1
  sleep 0.3
  xdotool key ctrl+s
  if ! warte_bis 10 haelt_14_knoten_und_7_elemente "${position}PARAMETER"; then
    echo "Nach dem Klick und Strg+S hält PARAMETER nicht 14 Knoten und 7 Elemente:" >&2
    od -An -tx1 "${position}PARAMETER" >&2 || true
    return 1
  fi

  xdotool key x
  warte_auf_ende "$pid" x
  echo "Ein Element mit der Maus gelöscht und gespeichert, Programm mit 0 beendet."
}

if [ "${1:-}" = "--unter-x" ]; then
  shift
  unter_x "$@"
  unter_x_oeffnung "$@"
  exit
fi

editor_auf_beispiel_unter_xvfb moltu2 "$@"
