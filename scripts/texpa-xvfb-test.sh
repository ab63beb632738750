#!/usr/bin/env bash
# End-to-end test of the load editor under a real X server: writes the
# example position (32 x 16 elements of 0.25 m over 8 x 4 m) into a
# temporary folder and starts the editor on it from a working folder of its
# own. The editor opens the example's load case 1; Ctrl+S without an edit
# leaves its solver load files as they were; Ctrl+N starts a new case (the
# example's uniform load, which would hide the element loads, goes with it).
# With the mouse: the element-load button of the tool bar, a click into
# the element above and right of the plate's centre, "1" and Enter in the
# element-load dialog; a screenshot must show that element dark grey
# (RGB 142) and its left neighbour light grey (RGB 192). With the keys: the
# uniform load 0 / -2,5 through Alt+F, Ctrl+S; the edge-load table through
# Alt+L (5 kN/m on side 2 of elements 4 and 8, written at once), Ctrl+S, Esc
# (ends the mode), Esc (ends the program). Checks the files written and the exit code 0.
#
# The pixels are found on screenshots: the light grey of the mesh gives its
# extent on the screen, the blue frames of the three mode buttons the place
# of the element-load button.
#
#   scripts/texpa-xvfb-test.sh <texpa> <beispielposition>
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-hilfen.sh"
[ -z "${SPUR:-}" ] || set -x

TITEL="Position BEISPIEL  LF 1"
NEUER_FALL="Position BEISPIEL  LF NEU"
ELEMENTDIALOG="Elementlast"
FLAECHENDIALOG="Flächenlast über die ganze Scheibe"
LINIENTABELLE="Linienlasten"

# The bounding box "B H X Y" of the pixels of colour $2 in the image $1.
umriss_der_farbe() {
  convert "$1" -fill black +opaque "$2" -trim -format "%w %h %X %Y\n" info: |
    tr -d '+'
}

# First pixel and length "A L" of the light grey along the strip $2 of the
# image $1 (a row, $3 = 1, or a column, $3 = 2).
grauer_bereich() {
  convert "$1" -crop "$2" +repage -depth 8 txt:- |
    awk -v k="$3" -F'[,: ]+' '/#C0C0C0/ { v = $k + 0; if (a == "" || v < a) a = v; if (v > e) e = v }
                              END { if (a == "") print 0, 0; else print a, e - a + 1 }'
}

# The colour "R,G,B" of pixel ($2, $3) of image $1.
farbe_bei() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

bildschirmfoto() {
  import -window root "$1"
}

# True when every file named is there and not empty.
nicht_leer() {
  local datei
  for datei; do
    [ -s "$datei" ] || return 1
  done
}

# True when the window $1 has the title $2.
titel_ist() {
  [ "$(xdotool getwindowname "$1" 2>/dev/null)" = "$2" ]
}

# True when the file $1 no longer has the modification time $2 (stat %y).
geaendert_seit() {
  [ "$(stat -c %y "$1")" != "$2" ]
}

# True when the element loads $1 carry 5 at edge 2 (tx) of elements 4 and 8
# and 0 there in all others: kantenlast[2][1] is value 10 of each record
# (field 11).
kante2_der_elemente_4_und_8() {
  od -An -v -tf8 -w216 "$1" |
    awk '{ soll = (NR == 4 || NR == 8) ? 5 : 0; if ($11 + 0 != soll) falsch++ } END { exit falsch > 0 }'
}

unter_x() {
  local programm=$1 daten=$2 arbeit=$3
  local position="${daten}ZOZEVAVBEISPIEL/"
  local bild="${arbeit}bild.png"

  local fenster
  starte_auf_beispiel pid fenster "$programm" "$arbeit" "$daten" "$TITEL"
  sleep 1

  # Ctrl+S of the example's case without an edit: the solver's load files
  # keep their bytes (the store writes DIARY anew, marking the case stored)
  local datei
  for datei in KNOTEN2LF1 ELEMENTE2LF1; do
    cp "${position}$datei" "${arbeit}vorher.$datei"
  done
  local diary_zeit
  diary_zeit=$(stat -c %y "${position}DIARY.BEISPIEL")
  xdotool windowfocus --sync "$fenster"
  xdotool key ctrl+s
  if ! warte_bis 10 geaendert_seit "${position}DIARY.BEISPIEL" "$diary_zeit"; then
    echo "Strg+S hat den Lastfall des Beispiels nicht gespeichert." >&2
    return 1
  fi
  for datei in KNOTEN2LF1 ELEMENTE2LF1; do
    if ! cmp -s "${arbeit}vorher.$datei" "${position}$datei"; then
      echo "Strg+S ohne Eingabe hat $datei des Beispiels verändert." >&2
      return 1
    fi
  done

  # a new case: the drawing shows the bare mesh
  xdotool key ctrl+n
  if ! warte_bis 10 titel_ist "$fenster" "$NEUER_FALL"; then
    echo "Nach Strg+N fehlt der Titel \"$NEUER_FALL\"." >&2
    return 1
  fi
  sleep 1
  bildschirmfoto "$bild"

  # the mesh on the screen: 8 m by 4 m of light grey, measured along a row
  # and a column through the middle of the screen (other widgets may show
  # the same grey)
  local b h x0 y0
  local breite hoehe
  read -r breite hoehe < <(identify -format "%w %h\n" "$bild")
  read -r x0 b < <(grauer_bereich "$bild" "${breite}x1+0+$((hoehe / 2 + 3))" 1)
  read -r y0 h < <(grauer_bereich "$bild" "1x${hoehe}+$((breite / 2 + 3))+0" 2)
  if [ "${b:-0}" -lt 100 ] || [ "${h:-0}" -lt 50 ]; then
    echo "Das Netz ist auf dem Bildschirm nicht zu finden ($b x $h)." >&2
    return 1
  fi
  # a world point (metres) as a screen pixel
  pixel() {
    awk -v x="$1" -v y="$2" -v b="$b" -v h="$h" -v x0="$x0" -v y0="$y0" \
      'BEGIN { printf "%d %d\n", x0 + x / 8 * b, y0 + h - y / 4 * h }'
  }

  # the element-load button: the first of the three blue-framed mode buttons
  local kb kh kx ky
  read -r kb kh kx ky < <(umriss_der_farbe "$bild" "rgb(0,0,160)")
  if [ "${kb:-0}" -lt 30 ]; then
    echo "Die Knöpfe der Eingabearten sind nicht zu finden." >&2
    return 1
  fi
  xdotool mousemove $((kx + kb / 6)) $((ky + kh / 2)) click 1
  sleep 0.5

  # the element above and right of the centre (4, 2): 4..4.25 x 2..2.25
  read -r ex ey < <(pixel 4.125 2.125)
  xdotool mousemove "$ex" "$ey" click 1
  local dialog
  warte_auf_fenster dialog "$ELEMENTDIALOG" "Der Dialog \"$ELEMENTDIALOG\" ist nicht erschienen."
  tippe_felder 1
  warte_auf_schliessen "$ELEMENTDIALOG" 10 "Der Dialog"
  xdotool mousemove 5 5
  sleep 1
  bildschirmfoto "$bild"
  local dunkel hell
  read -r px py < <(pixel 4.03 2.22)
  dunkel=$(farbe_bei "$bild" "$px" "$py")
  read -r px py < <(pixel 3.78 2.22)
  hell=$(farbe_bei "$bild" "$px" "$py")
  if [ "$dunkel" != "142,142,142" ] || [ "$hell" != "192,192,192" ]; then
    echo "Das Element zeigt $dunkel, sein linker Nachbar $hell (erwartet 142 und 192)." >&2
    return 1
  fi

  # the keys: uniform load, store, end of the mode, end of the program
  xdotool windowfocus --sync "$fenster"
  xdotool key alt+f
  warte_auf_fenster dialog "$FLAECHENDIALOG" "Der Dialog \"$FLAECHENDIALOG\" ist nicht erschienen."
  tippe_felder 0 -2,5 ""
  warte_auf_schliessen "$FLAECHENDIALOG" 10 "Der Dialog"
  xdotool windowfocus --sync "$fenster"
  xdotool key ctrl+s
  if ! warte_bis 10 nicht_leer "${position}DIARY.BEISPIEL" "${position}ELEMENTE2LF1"; then
    echo "Nach Strg+S fehlt der Lastfall in $position:" >&2
    ls -l "$position" >&2
    return 1
  fi

  # the edge-load table: Alt+L opens it with the editor on row 1, column 1;
  # Enter, Right and Down walk the editor to "Kante 2 (tx)" of row 4, "5"
  # there and in row 8, "&OK". ELEMENTE2LF1 changes at once.
  xdotool key alt+l
  warte_auf_fenster dialog "$LINIENTABELLE" "Der Dialog \"$LINIENTABELLE\" ist nicht erschienen."
  sleep 0.5
  xdotool key Return Right Down Down Down
  xdotool type --delay 20 "5"
  xdotool key Down Down Down Down
  tippe_felder 5
  xdotool key alt+o
  warte_auf_schliessen "$LINIENTABELLE" 10 "Der Dialog"
  if ! warte_bis 10 kante2_der_elemente_4_und_8 "${position}ELEMENTE2LF1"; then
    echo "ELEMENTE2LF1 trägt nach der Linienlasttabelle nicht 5 an Kante 2 der Elemente 4 und 8." >&2
    return 1
  fi
  xdotool windowfocus --sync "$fenster"
  xdotool key ctrl+s
  sleep 0.5
  xdotool key Escape
  sleep 0.3
  xdotool key Escape
  warte_auf_ende "$pid" "Esc"

  groesse_ist "${position}Gleichlast" 16 || { echo "Gleichlast hat nicht 16 Bytes." >&2; return 1; }
  groesse_ist "${position}MMRYL.BEISPIEL" 144 || { echo "MMRYL hat nicht 144 Bytes." >&2; return 1; }
  groesse_ist "${position}PL01.BEISPIEL" 248 || { echo "PL01 hat nicht 248 Bytes." >&2; return 1; }
  groesse_ist "${position}ELEMENTE2LF1" $((512 * 216)) ||
    { echo "ELEMENTE2LF1 hat nicht 512 Sätze." >&2; return 1; }
  # each record begins with the unused slot 0, then px and py
  od -An -v -tf8 -w216 "${position}ELEMENTE2LF1" |
    awk '{ if ($2 + 0 != 0 || $3 + 0 != -2.5) falsch++ } END { exit falsch > 0 }' ||
    { echo "ELEMENTE2LF1 trägt nicht überall 0 / -2,5." >&2; return 1; }
  echo "Lasten geklickt und getippt, gespeichert, Programm mit 0 beendet."
}

if [ "${1:-}" = "--unter-x" ]; then
  shift
  unter_x "$@"
  exit
fi

editor_auf_beispiel_unter_xvfb texpa "$@"
