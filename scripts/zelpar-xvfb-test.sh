#!/usr/bin/env bash
# The shell under a virtual X server on the example position: computes it
# with Alt+R (the solver's dialog: Return, then Escape) and checks the result
# files and the load sums of the report; makes the position WAND1 with the
# tool button "Neue Position" (the geometry editor: a mesh of 6 x 2 elements
# of 1 m, Ctrl+S, x) and checks its files, EXT and LISTEP; switches the
# ground plan off and on with Alt+A, takes a screenshot and checks that the
# grey plan is three times as wide as high; sets a reduction of 0,5 in the
# plot settings of the settings menu and checks PSCALA; checks that Alt+T
# opens no window and changes no pixel beyond two; ends the shell with
# Escape (exit code 0).
#
#   scripts/zelpar-xvfb-test.sh <zelpar> <beispielposition>
#       in a temporary folder, removed afterwards
#   scripts/zelpar-xvfb-test.sh <zelpar> <beispielposition> <ordner/>
#       the same in <ordner/> (data path <ordner/>daten/, program folder
#       <ordner/>zelpar/), kept; prints the results and the screenshot's path
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-hilfen.sh"

TITEL="Wandscheibe Position BEISPIEL"
LOESER="FEM-Berechnung für Scheiben"
WARTEZEIT=60

pruefe_groesse() {
  if [ "$(groesse "$1")" -ne "$2" ]; then
    echo "$1: $(groesse "$1") Bytes statt $2." >&2
    return 1
  fi
}

# Width and height of the grey (192, 192, 192) area of a screenshot: the
# rows and columns that hold more than 20 grey pixels.
graue_flaeche() {
  convert "$1" ppm:- | python3 -c '
import sys
d = sys.stdin.buffer.read()
teile = d.split(maxsplit=4)
w, h = int(teile[1]), int(teile[2])
bild = teile[4][:w * h * 3]
grau = bytes((192, 192, 192))
zeilen = [0] * h
spalten = [0] * w
for y in range(h):
    z = bild[y * w * 3:(y + 1) * w * 3]
    for x in range(w):
        if z[3 * x:3 * x + 3] == grau:
            zeilen[y] += 1
            spalten[x] += 1
ys = [y for y in range(h) if zeilen[y] > 20]
xs = [x for x in range(w) if spalten[x] > 20]
print((xs[-1] - xs[0] + 2) if xs else 0, (ys[-1] - ys[0] + 2) if ys else 0)
'
}

# Takes pictures of the screen until the grey plan is three times as wide as
# high within 2 pixels ("drittel") or gone ("aus"); false after 20 seconds.
warte_auf_grundriss() {
  local bild=$1 soll=$2 b h frist=$((SECONDS + 20))
  while :; do
    sleep 0.5
    import -window root "$bild"
    read -r b h < <(graue_flaeche "$bild")
    case $soll in
      drittel) [ "$h" -gt 0 ] && [ $((b - 3 * h)) -le 2 ] && [ $((3 * h - b)) -le 2 ] && return 0 ;;
      aus) [ "$h" -eq 0 ] && return 0 ;;
    esac
    if [ $SECONDS -ge $frist ]; then
      echo "Grundriss von WAND1 auf dem Bildschirm: $b x $h Pixel." >&2
      if [ "$soll" = aus ]; then
        echo "Der Grundriss ist nach Alt+A nicht verschwunden." >&2
      else
        echo "Der graue Grundriss ist nicht dreimal so breit wie hoch." >&2
      fi
      return 1
    fi
  done
}

unter_x() {
  local programm=$1 ordner=$2
  local daten="${ordner}daten/" prog="${ordner}zelpar/" ausgabe="${ordner}ausgabe"
  local position="${daten}ZOZEVAVBEISPIEL/"

  local pid
  starte_im_ordner pid "$programm" "$prog" >"$ausgabe" 2>&1

  local fenster
  warte_auf_fenster fenster "$TITEL" "Das Fenster \"$TITEL\" ist nicht erschienen."

  # the solver, waited for
  xdotool key alt+r
  local loeser
  warte_auf_fenster loeser "$LOESER" "Der Löser ist nach Alt+R nicht erschienen."
  xdotool key Return
  warte_bis "$WARTEZEIT" grep -q "^Status: " "$ausgabe" ||
    { echo "Die Berechnung ist nach ${WARTEZEIT} s nicht beendet." >&2; return 1; }
  xdotool key Escape
  warte_auf_schliessen "$LOESER" 20 "Das Fenster"
  grep -q '^Status: Berechnung wurde erfolgreich beendet.' "$ausgabe" ||
    { echo "Die Berechnung war nicht erfolgreich." >&2; return 1; }
  pruefe_groesse "${position}Knoten3LF1" 40392
  pruefe_groesse "${position}Elemente3LF1" 270336
  # self weight 25 kN/m3 x 0.25 m x 8 m x 4 m + 50 kN/m x 8 m = 600 kN down,
  # the bearings carry 600 kN up
  local summen
  summen=$(iconv -f CP1252 -t UTF-8 "${position}OUTPUTFEM.txt" | grep '^Summe der' | tr '\t' ' ')
  echo "$summen"
  echo "$summen" | grep -Eq -- '-600(\.0+)?( |$)' || { echo "Die Lastsumme ist nicht -600 kN." >&2; return 1; }
  echo "$summen" | grep -Eq -- '[^-]600(\.0+)?( |$)' || { echo "Die Lagerkraft ist nicht 600 kN." >&2; return 1; }

  # a new position with the tool button, the geometry editor on it
  xdotool windowfocus --sync "$fenster"
  xdotool mousemove --window "$fenster" 62 33 click 1
  local dialog
  warte_auf_fenster dialog "Neue Position" "Der Dialog \"Neue Position\" ist nicht erschienen."
  tippe_felder WAND1
  local editor
  warte_auf_fenster editor "Position WAND1" "Der Geometrieeditor ist auf WAND1 nicht erschienen."
  xdotool key alt+g
  warte_auf_fenster dialog "Eingabe der Geometrie" "Der Netzdialog ist nicht erschienen."
  tippe_felder 1 1 6 2 "" "" ""
  warte_auf_schliessen "Eingabe der Geometrie" 20 "Das Fenster"
  xdotool windowfocus --sync "$editor"
  xdotool key ctrl+s
  local neu="${daten}ZOZEVAVWAND1/"
  warte_bis 10 groesse_ist "${neu}KNOTEN1" 672 ||
    { echo "Nach Strg+S fehlt das Netz von WAND1." >&2; return 1; }
  xdotool key x
  warte_auf_schliessen "Position WAND1  Wandscheibe" 20 "Das Fenster"
  pruefe_groesse "${neu}KNOTEN1" 672
  pruefe_groesse "${neu}ELEMENTE1" 8448
  [ "$(head -c 6 "${prog}EXT")" = ".WAND1" ] || { echo "EXT nennt nicht WAND1." >&2; return 1; }
  [ "$(head -n 1 "${prog}LISTEP")" = "WAND1" ] || { echo "LISTEP beginnt nicht mit WAND1." >&2; return 1; }

  # The shell reads the position again once the editor has ended and draws
  # WAND1's plan; until then (a slow machine, the sanitizers) it takes no
  # command. So the picture is taken until the plan is WAND1's, then the plan
  # is switched off and on again with Alt+A, each state waited for.
  xdotool windowfocus --sync "$fenster"
  warte_auf_grundriss "${ordner}bildschirm.png" drittel || return 1
  xdotool key alt+a
  warte_auf_grundriss "${ordner}bildschirm.png" aus || return 1
  xdotool key alt+a
  warte_auf_grundriss "${ordner}bildschirm.png" drittel || return 1
  local b h
  read -r b h < <(graue_flaeche "${ordner}bildschirm.png")
  echo "Grundriss von WAND1 auf dem Bildschirm: $b x $h Pixel."

  # the plot settings from the settings menu: a reduction of 0,5
  xdotool windowfocus --sync "$fenster"
  xdotool key alt+e
  sleep 0.5
  xdotool key p
  warte_auf_fenster dialog "Parameter der Ploterzeugung" \
    "Der Dialog \"Parameter der Ploterzeugung\" ist nicht erschienen."
  # paper size, scale, then the reduction
  xdotool key Tab Tab ctrl+a
  tippe_felder 0,5
  warte_auf_schliessen "Parameter der Ploterzeugung" 20 "Das Fenster"
  local verkleinerung
  verkleinerung=$(python3 -c 'import struct, sys
d = open(sys.argv[1], "rb").read()
print(len(d), struct.unpack_from("<f", d, 92)[0])' "${prog}PSCALA")
  [ "$verkleinerung" = "100 0.5" ] ||
    { echo "PSCALA: Länge und Verkleinerung $verkleinerung statt 100 0.5." >&2; return 1; }

  # Alt+T reaches a command without a handler: no window, the same picture
  # (but for the free-space field, which follows the disk)
  xdotool windowfocus --sync "$fenster"
  sleep 0.5
  local fenster_vorher
  fenster_vorher=$(xdotool search --onlyvisible --name '.' | wc -l)
  import -window root "${ordner}vor_alt_t.png"
  xdotool key alt+t
  sleep 1
  import -window root "${ordner}nach_alt_t.png"
  [ "$(xdotool search --onlyvisible --name '.' | wc -l)" = "$fenster_vorher" ] ||
    { echo "Nach Alt+T hat sich ein Fenster geöffnet." >&2; return 1; }
  local anders
  anders=$(python3 -c '
import subprocess, sys
def bild(p):
    d = subprocess.run(["convert", p, "ppm:-"], capture_output=True, check=True).stdout
    t = d.split(maxsplit=4)
    return int(t[1]), int(t[2]), t[4]
w1, h1, a = bild(sys.argv[1])
w2, h2, b = bild(sys.argv[2])
if (w1, h1) != (w2, h2):
    print(w1 * h1)
    sys.exit()
punkte = [(i // 3 % w1, i // 3 // w1) for i in range(0, w1 * h1 * 3, 3) if a[i:i + 3] != b[i:i + 3]]
# the free space of the data path in the position bar follows the disk,
# which other programs fill: one small box of changes in the bars at the
# top is that field
oben = [p for p in punkte if p[1] < 100]
if oben:
    xs = [p[0] for p in oben]
    ys = [p[1] for p in oben]
    if max(xs) - min(xs) < 130 and max(ys) - min(ys) < 25:
        punkte = [p for p in punkte if p[1] >= 100]
print(len(punkte))
' "${ordner}vor_alt_t.png" "${ordner}nach_alt_t.png")
  echo "Alt+T: $anders Pixel anders."
  [ "$anders" -le 2 ] || { echo "Alt+T hat das Bild verändert ($anders Pixel)." >&2; return 1; }

  xdotool key Escape
  warte_auf_ende "$pid" Escape
  echo "Beispiel berechnet, Position WAND1 angelegt, Plotparameter gesetzt, Programm mit 0 beendet."
}

if [ "${1:-}" = "--unter-x" ]; then
  shift
  unter_x "$@"
  exit
fi

pruefe_aufruf zelpar "<ordner/>" "$@"
if [ $# -eq 3 ]; then
  ordner=$(realpath -m "$3")/
  mkdir -p "$ordner"
  rm -rf "${ordner}daten" "${ordner}zelpar"
else
  ordner=$(mktemp -d)/
  [ -n "${BEHALTEN:-}" ] || trap 'rm -rf "$ordner"' EXIT
fi
daten="${ordner}daten/"
prog="${ordner}zelpar/"
# the programs' limit counts bytes, as build.sh does, not letters
if [ "$(printf '%s' "$daten" | wc -c)" -gt 80 ]; then
  echo "Der Datenpfad $daten ist länger als 80 Bytes; die Programme nehmen ihn nicht an." >&2
  exit 1
fi
mkdir -p "$prog"
"$beispiel" "$daten" BEISPIEL >/dev/null
# the state files of the shell: the example is the current position, its
# ground plan shown
printf '%s' ".BEISPIEL" >"${prog}EXT"; truncate -s 81 "${prog}EXT"
printf '%s' "$daten" >"${prog}DPFAD"; truncate -s 81 "${prog}DPFAD"
printf 'OKAY' >"${prog}IO"
nochmal_unter_xvfb "${ordner}laufzeit" "$ordner" 1024x768x24 "$programm" "$ordner"

if [ $# -eq 3 ]; then
  echo "Die Ergebnisse liegen in ${daten}ZOZEVAVBEISPIEL/ (Bericht OUTPUTFEM.txt), das Bild in ${ordner}bildschirm.png."
fi
