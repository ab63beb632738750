#!/usr/bin/env bash
# The road of one position through all four programs under a virtual X
# server, as a user walks it, in a fresh working folder of the shell:
#
#  1. The shell: "&Neue Position" (menu "&Projekt") with the name WEG1 and a
#     new data path typed into the dialog; the geometry editor starts on it.
#  2. The geometry editor: the mesh dialog (Alt+G) with 12 x 6 elements of
#     0,5 m (a plate of 6 m x 3 m); "Lager setzen" (menu "&Tools") and a click
#     on each of the twelve lines of the bottom edge, "E&nde"; "Öffnungen
#     (einzeln)" and a click into an inner element, which leaves an opening;
#     Ctrl+S, x.
#  3. The shell shows the plate in its plan (switched on with Alt+A): grey,
#     twice as wide as high, with the opening white.
#  4. "&Belastung": the load editor; a uniform area load (Alt+F), an edge
#     load on the top side of an element of the top row and a node load on
#     a node of the top edge, both by clicks in their pick modes; Ctrl+S, the
#     node mode off, Esc.
#  5. "&Rechnen": a linear run. The report's sum of applied loads must equal
#     the loads typed (area load times the area of the 71 elements, edge load
#     times the side length, node load), the support reactions must balance
#     it, and exactly the nodes of the bottom edge are held.
#  6. "&Rechnen" with "h-Adaption": the mesh is refined, the loads and their
#     balance stay.
#  7. "&Abmessungen": the geometry editor on the refined position, Ctrl+S
#     without an edit, x.
#  8. "&Rechnen": a further linear run ends "erfolgreich", with the same
#     supported nodes as the refined run and the same loads.
#
# The editors and the solver are started by the shell, which finds them
# beside its own executable: the shell is copied into a folder of its own,
# beside small scripts under the programs' names that run the programs given
# and record their exit codes. Every one of them, and the shell, must end
# with 0. Commands that have no key of their own are reached through the
# menu bar with the arrow keys (Alt+A and Alt+B are accelerators of the
# shell); fields of dialogs without an Enter chain and the pick points are
# found on screenshots.
#
#   scripts/positionsweg-xvfb-test.sh <zelpar> <moltu2> <texpa> <dravolinek>
#       in a temporary folder, removed afterwards (kept when BEHALTEN is set)
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-hilfen.sh"
[ -z "${SPUR:-}" ] || set -x

SHELLTITEL="Wandscheibe Position"
EDITOR="Position WEG1  Wandscheibe"
LASTEDITOR="Position WEG1  LF"
LOESER="FEM-Berechnung für Scheiben"
ERFOLG="Status: Berechnung wurde erfolgreich beendet."
WARTEZEIT=120  # seconds for a computation under the sanitizers
shell=""       # the shell's window
ordner=""      # the test's folder, with "/"

# What the test types: the mesh, and the loads in kN/m², kN/m and kN.
NX=12 NY=6 DX=0.5 DY=0.5
FLAECHE_PX=1 FLAECHE_PY=-2
KANTE_TX=2 KANTE_TY=-10
KNOTEN_PX=5 KNOTEN_PY=-20

# Image analysis of a screenshot $2 (any format ImageMagick reads):
#   grau     the rows and columns with more than 20 pixels of the grey
#            (192, 192, 192) of a filled plate: "left top width height"
#            between the outline lines
#   felder   the white edit fields, top to bottom: "x y" of a point in each
#   farbe    the colour "r,g,b" of the pixel ($3, $4)
bild() {
  python3 - "$@" <<'PY'
import subprocess, sys
art, datei = sys.argv[1], sys.argv[2]
d = subprocess.run(["convert", datei, "ppm:-"], capture_output=True, check=True).stdout
t = d.split(maxsplit=4)
w, h = int(t[1]), int(t[2])
b = t[4][:w * h * 3]
def zeile(y):
    return b[y * w * 3:(y + 1) * w * 3]
if art == "farbe":
    x, y = int(sys.argv[3]), int(sys.argv[4])
    print(",".join(str(c) for c in b[3 * (y * w + x):3 * (y * w + x) + 3]))
elif art == "grau":
    grau = bytes((192, 192, 192))
    zeilen, spalten = [0] * h, [0] * w
    for y in range(h):
        z = zeile(y)
        i = z.find(grau)
        while i >= 0:
            if i % 3 == 0:
                zeilen[y] += 1
                spalten[i // 3] += 1
            i = z.find(grau, i + 1)
    ys = [y for y in range(h) if zeilen[y] > 20]
    xs = [x for x in range(w) if spalten[x] > 20]
    print(xs[0], ys[0], xs[-1] - xs[0] + 2, ys[-1] - ys[0] + 2) if xs and ys else print(0, 0, 0, 0)
elif art == "felder":
    baender = []
    for y in range(h):
        z = zeile(y)
        xs = [x for x in range(w) if z[3 * x:3 * x + 3] == b"\xff\xff\xff"]
        if len(xs) < 60:
            continue
        if baender and baender[-1][1] == y - 1:
            baender[-1][1] = y
            baender[-1][2] = min(baender[-1][2], xs[0])
        else:
            baender.append([y, y, xs[0]])
    for y0, y1, x0 in baender:
        if y1 - y0 >= 8:
            print(x0 + 10, (y0 + y1) // 2)
PY
}

# A screenshot of the window $1 (its area of the screen) into the file $2;
# its corner on the screen goes into the variables fx and fy.
fensterbild() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
  fx=$X
  fy=$Y
}

# True when the geometry editor's window $1 shows a mesh; the window dump
# is netz.xwd in the test's folder.
netz_gezeichnet() {
  xwd -silent -id "$1" >"${ordner}netz.xwd" && netz_auf_xwd "${ordner}netz.xwd" >/dev/null 2>&1
}

# True when the screenshot, taken into $1, shows a grey plate.
platte_gezeichnet() {
  import -window root "$1"
  local l o b h
  read -r l o b h < <(bild grau "$1")
  [ "$h" -gt 50 ]
}

# True when the window $1, taken into the screenshot $2, shows at least $3
# white edit fields; its corner goes into fx and fy.
felder_gezeichnet() {
  fensterbild "$1" "$2"
  [ "$(bild felder "$2" | wc -l)" -ge "$3" ]
}

# True when the file $1 has at least $2 lines.
hat_zeilen() {
  [ "$(wc -l <"$1")" -ge "$2" ]
}

# Waits until the exit-code log $1 holds $2 lines, then requires its last
# line to be "$3 0".
warte_auf_endcode() {
  local log=$1 anzahl=$2 programm=$3
  warte_bis 30 hat_zeilen "$log" "$anzahl" ||
    { echo "$programm hat sich nicht beendet." >&2; return 1; }
  local letzte
  letzte=$(tail -n 1 "$log")
  [ "$letzte" = "$programm 0" ] || { echo "$programm endete mit \"${letzte#* }\" statt 0." >&2; return 1; }
  # the shell ends its wait and reads the position again
  sleep 1
}

# True when no window whose title matches $1 is shown.
unsichtbar() {
  ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

# True when the file $1 was written after the file $2.
neuer_als() {
  [ -n "$(find "$1" -newer "$2")" ]
}

# A command of the shell's menu bar reached with the keys: the menu
# "&Projekt" (Alt+P), $1 times the right arrow, Return.
menuebefehl() {
  local rechts=$1 i
  xdotool windowfocus --sync "$shell"
  xdotool key alt+p
  for ((i = 0; i < rechts; ++i)); do
    sleep 0.2
    xdotool key Right
  done
  sleep 0.2
  xdotool key Return
}

# The line of the report $1 that begins with $2, its two numbers.
summe() {
  iconv -f CP1252 -t UTF-8 "$1" | grep -a "^$2" | awk -F'\t' '{ print $2 + 0, $3 + 0 }'
}

# The report $1 of a run: its applied loads equal the loads typed on the
# $2 elements, the reactions (the sum line and the sum of the table)
# balance them; prints the sums.
pruefe_lasten() {
  local bericht=$1 elemente=$2
  local soll aufgebracht reaktion tabelle
  soll=$(awk -v n="$elemente" -v a="$DX" -v b="$DY" \
    -v px="$FLAECHE_PX" -v py="$FLAECHE_PY" -v tx="$KANTE_TX" -v ty="$KANTE_TY" \
    -v fx="$KNOTEN_PX" -v fy="$KNOTEN_PY" \
    'BEGIN { printf "%.2f %.2f\n", n * a * b * px + a * tx + fx, n * a * b * py + a * ty + fy }')
  aufgebracht=$(summe "$bericht" "Summe der aufgebrachten Lasten")
  reaktion=$(summe "$bericht" "Summe der äquiv. Knotenkräfte")
  tabelle=$(iconv -f CP1252 -t UTF-8 "$bericht" |
    awk -F'\t' '/^--- Lagerreaktionen/ { f = 1; next } /^--- / { f = 0 }
                f && NF >= 3 && $1 ~ /^[0-9]+$/ { x += $2; y += $3; n += $2 != 0 || $3 != 0 }
                END { printf "%.4f %.4f %d\n", x, y, n }')
  echo "Lasten: getippt $soll, aufgebracht $aufgebracht, Summe der Lagerkräfte $reaktion (Tabelle ${tabelle% *})"
  awk -v s="$soll" -v a="$aufgebracht" -v r="$reaktion" -v t="$tabelle" 'BEGIN {
    split(s, S, " "); split(a, A, " "); split(r, R, " "); split(t, T, " ")
    # each printed with two decimals; the table sums one rounding of at
    # most 0.005 per node with a reaction (T[3] of them)
    g = 0.005 * T[3] + 0.0051
    for (k = 1; k <= 2; ++k) {
      if (A[k] - S[k] > 0.0051 || S[k] - A[k] > 0.0051) { print "Die aufgebrachten Lasten sind nicht die getippten."; exit 1 }
      if (A[k] + R[k] > 0.0101 || -(A[k] + R[k]) > 0.0101) { print "Die Lagerkräfte gleichen die Lasten nicht aus."; exit 1 }
      if (A[k] + T[k] > g || -(A[k] + T[k]) > g) { print "Die Tabelle der Lagerreaktionen gleicht die Lasten nicht aus."; exit 1 }
    }
  }' >&2
}

# The supported nodes of the report $1: "x y u v" of every node with a
# support flag, sorted.
gelagerte_knoten() {
  iconv -f CP1252 -t UTF-8 "$1" |
    awk -F'\t' '/^--- Knotenkoordinaten/ { f = 1; next } /^--- / { f = 0 }
                f && NF >= 5 && $1 ~ /^ ?[0-9]+$/ && ($4 == 1 || $5 == 1) { print $2, $3, $4 + 0, $5 + 0 }' |
    sort
}

# Number of lines "Status: " in the shell's output $1.
anzahl_status() {
  grep -ac '^Status: ' "$1" || true
}

# True when the shell's output $1 holds more than $2 such lines.
mehr_status() {
  [ "$(anzahl_status "$1")" -gt "$2" ]
}

# A run of the solver, started with Alt+R from the shell: $2 = "adaptiv"
# checks "h-Adaption" first. Waits for the end of the run, requires
# "erfolgreich", ends the solver with Esc.
rechne() {
  local ausgabe=$1 art=$2 log=$3 endcodes=$4
  local vorher
  vorher=$(anzahl_status "$ausgabe")
  xdotool windowfocus --sync "$shell"
  xdotool key alt+r
  local loeser
  warte_auf_fenster loeser "$LOESER" "Der Löser ist nach Alt+R nicht erschienen."
  if [ "$art" = adaptiv ]; then
    # the position directory is the first white field; from it Tab leads
    # to the kind of element and to "h-Adaption"
    local fx fy feld
    warte_bis 20 felder_gezeichnet "$loeser" "${ordner}loeser.png" 1 ||
      { echo "Der Löser zeigt sein Verzeichnisfeld nicht." >&2; return 1; }
    # all of the analysis read, then its first line: a reader that stops
    # early would break the analysis's pipe
    feld=$(bild felder "${ordner}loeser.png")
    feld=${feld%%$'\n'*}
    xdotool mousemove $((fx + ${feld% *})) $((fy + ${feld#* })) click 1
    xdotool key Tab Tab space
  fi
  xdotool key Return
  warte_bis "$WARTEZEIT" mehr_status "$ausgabe" "$vorher" ||
    { echo "Die Berechnung ist nach ${WARTEZEIT} s nicht beendet." >&2; return 1; }
  xdotool key Escape
  warte_auf_endcode "$endcodes" "$log" dravolinek
  local status
  status=$(grep -a '^Status: ' "$ausgabe" | tail -n 1)
  [ "$status" = "$ERFOLG" ] || { echo "Die Berechnung endete mit \"$status\"." >&2; return 1; }
}

unter_x() {
  local zelpar=$1
  ordner=$2
  local arbeit="${ordner}arbeit/" daten="${ordner}daten/" ausgabe="${ordner}ausgabe"
  local endcodes="${ordner}endcodes" position="${ordner}daten/ZOZEVAVWEG1/"
  local pid fx fy
  : >"$endcodes"

  # 1. a new position and a new data path in the shell
  starte_im_ordner pid "$zelpar" "$arbeit" >"$ausgabe" 2>&1
  warte_auf_fenster shell "$SHELLTITEL 1\$" "Die Projektverwaltung ist nicht erschienen."
  xdotool key alt+p
  sleep 0.3
  xdotool key n
  local dialog
  warte_auf_fenster dialog "^Neue Position\$" "Der Dialog \"Neue Position\" ist nicht erschienen."
  # the name is selected; Tab to the data path
  xdotool type --delay 20 WEG1
  xdotool key Tab ctrl+a
  xdotool type --delay 20 -- "${daten%/}"
  xdotool key Return
  local editor
  warte_auf_fenster editor "$EDITOR" "Der Geometrieeditor ist auf WEG1 nicht erschienen."
  [ "$(tr -d '\0' <"${arbeit}EXT")" = ".WEG1" ] || { echo "EXT nennt nicht WEG1." >&2; return 1; }
  [ "$(tr -d '\0' <"${arbeit}DPFAD")" = "$daten" ] || { echo "DPFAD nennt nicht $daten." >&2; return 1; }

  # 2. mesh, supports on the bottom edge, an opening
  xdotool key alt+g
  warte_auf_fenster dialog "Eingabe der Geometrie" "Der Netzdialog ist nicht erschienen."
  tippe_felder "${DX/./,}" "${DY/./,}" "$NX" "$NY" "" "" ""
  warte_auf_schliessen "Eingabe der Geometrie" 20 "Der Dialog"
  # the mesh, once the editor has drawn it
  local links oben breite hoehe
  warte_bis 20 netz_gezeichnet "$editor" ||
    { echo "Der Geometrieeditor zeigt kein Netz." >&2; return 1; }
  read -r links oben breite hoehe < <(netz_auf_xwd "${ordner}netz.xwd")
  echo "Netz auf dem Bildschirm: $breite x $hoehe Pixel ab ($links, $oben)."
  [ $((breite - 2 * hoehe)) -le 4 ] && [ $((2 * hoehe - breite)) -le 4 ] ||
    { echo "Das Netz ist nicht doppelt so breit wie hoch." >&2; return 1; }
  local unten=$((oben + hoehe))
  xdotool windowfocus --sync "$editor"
  xdotool key alt+t
  sleep 0.3
  xdotool key Return
  local lager
  warte_auf_fenster lager "^Lager\$" "Das Lagerfenster ist nicht erschienen."
  local i
  for ((i = 0; i < NX; ++i)); do
    xdotool mousemove --window "$editor" $((links + (2 * i + 1) * breite / (2 * NX))) "$unten" click 1
    sleep 0.2
  done
  xdotool windowfocus --sync "$lager"
  xdotool key alt+n
  # the view hides the tool window
  warte_bis 20 unsichtbar "^Lager\$" || { echo "Das Lagerfenster ist nach \"E&nde\" noch zu sehen." >&2; return 1; }
  # "Öffnungen (einzeln)" saves the position first
  xdotool windowfocus --sync "$editor"
  xdotool key alt+t
  sleep 0.3
  xdotool key Down Return
  warte_bis 20 groesse_ist "${position}ELEMENTE1" $((704 * NX * NY)) ||
    { echo "\"Öffnungen (einzeln)\" hat das Netz nicht gespeichert." >&2; return 1; }
  # the element in column 7 and row 4 (from the lower left), x 3..3,5 m, y 1,5..2 m
  xdotool mousemove --window "$editor" $((links + 13 * breite / (2 * NX))) $((unten - 7 * hoehe / (2 * NY))) click 1
  sleep 0.3
  xdotool key ctrl+s
  local elemente=$((NX * NY - 1))
  warte_bis 20 groesse_ist "${position}ELEMENTE1" $((704 * elemente)) ||
    { echo "Nach dem Klick und Strg+S hat ELEMENTE1 nicht $elemente Elemente." >&2; return 1; }
  xdotool key x
  warte_auf_endcode "$endcodes" 1 moltu2

  # 3. the plan of the shell: the plate with its opening
  warte_auf_fenster shell "$SHELLTITEL WEG1\$" "Die Projektverwaltung zeigt WEG1 nicht."
  xdotool key alt+a
  local frist=$((SECONDS + 20)) gl go gb gh
  while :; do
    sleep 0.5
    import -window root "${ordner}grundriss.png"
    read -r gl go gb gh < <(bild grau "${ordner}grundriss.png")
    [ "$gh" -gt 50 ] && [ $((gb - 2 * gh)) -le 3 ] && [ $((2 * gh - gb)) -le 3 ] && break
    if [ $SECONDS -ge $frist ]; then
      echo "Der Grundriss zeigt keine graue Platte, doppelt so breit wie hoch ($gb x $gh)." >&2
      return 1
    fi
  done
  # centres of the opening and of its left neighbour
  local loch nachbar
  loch=$(bild farbe "${ordner}grundriss.png" $((gl - 1 + 13 * gb / (2 * NX))) $((go - 1 + gh - 7 * gh / (2 * NY))))
  nachbar=$(bild farbe "${ordner}grundriss.png" $((gl - 1 + 11 * gb / (2 * NX))) $((go - 1 + gh - 7 * gh / (2 * NY))))
  echo "Grundriss: $gb x $gh Pixel, Öffnung $loch, daneben $nachbar."
  [ "$nachbar" = "192,192,192" ] && [ "$loch" != "192,192,192" ] ||
    { echo "Der Grundriss zeigt die Öffnung nicht." >&2; return 1; }

  # 4. the loads: "&Belastung" is the fourth menu of the bar
  menuebefehl 3
  local lasten
  warte_auf_fenster lasten "$LASTEDITOR" "Der Lasteditor ist nicht erschienen."
  warte_bis 20 platte_gezeichnet "${ordner}lasten.png" ||
    { echo "Der Lasteditor zeigt das Netz nicht." >&2; return 1; }
  read -r gl go gb gh < <(bild grau "${ordner}lasten.png")
  # a point in metres as a pixel of the screen
  pixel() {
    awk -v x="$1" -v y="$2" -v l="$gl" -v o="$go" -v b="$gb" -v h="$gh" -v bx="$NX" -v by="$NY" \
      -v a="$DX" -v c="$DY" 'BEGIN { printf "%d %d\n", l - 1 + x / (bx * a) * b, o - 1 + h - y / (by * c) * h }'
  }
  # the three mode buttons (element, edge, node loads), framed in blue
  local kb kh kx ky
  read -r kb kh kx ky < <(convert "${ordner}lasten.png" -fill black +opaque "rgb(0,0,160)" -trim \
    -format "%w %h %X %Y\n" info: | tr -d '+')
  [ "${kb:-0}" -ge 30 ] || { echo "Die Knöpfe der Eingabearten sind nicht zu finden." >&2; return 1; }

  xdotool windowfocus --sync "$lasten"
  xdotool key alt+f
  warte_auf_fenster dialog "Flächenlast über die ganze Scheibe" "Der Flächenlastdialog ist nicht erschienen."
  tippe_felder "$FLAECHE_PX" "$FLAECHE_PY" ""
  warte_auf_schliessen "Flächenlast über die ganze Scheibe" 20 "Der Dialog"

  # the edge mode; the top side of the fourth element of the top row
  local px py
  xdotool mousemove $((kx + kb / 2)) $((ky + kh / 2)) click 1
  sleep 0.5
  read -r px py < <(pixel 1.75 3)
  xdotool mousemove "$px" "$py" click 1
  warte_auf_fenster dialog "^Linienlasten\$" "Der Dialog \"Linienlasten\" ist nicht erschienen."
  # start value of the horizontal component, end value (kept equal), the
  # same for the vertical one, OK
  tippe_felder "$KANTE_TX" "" "$KANTE_TY" "" ""
  warte_auf_schliessen "^Linienlasten\$" 20 "Der Dialog"

  # the node mode; the node at 4,5 m on the top edge
  xdotool mousemove $((kx + 5 * kb / 6)) $((ky + kh / 2)) click 1
  sleep 0.5
  read -r px py < <(pixel 4.5 3)
  xdotool mousemove "$px" "$py" click 1
  warte_auf_fenster dialog "^Knotenlasten\$" "Der Dialog \"Knotenlasten\" ist nicht erschienen."
  # fields from the top: node, x, y, force in x, force in y, displacements
  warte_bis 20 felder_gezeichnet "$dialog" "${ordner}knotenlasten.png" 5 ||
    { echo "Der Dialog \"Knotenlasten\" zeigt nicht seine Felder." >&2; return 1; }
  local felder
  mapfile -t felder < <(bild felder "${ordner}knotenlasten.png")
  xdotool mousemove $((fx + ${felder[3]% *})) $((fy + ${felder[3]#* })) click 1
  xdotool key ctrl+a
  xdotool type --delay 20 -- "$KNOTEN_PX"
  xdotool mousemove $((fx + ${felder[4]% *})) $((fy + ${felder[4]#* })) click 1
  xdotool key ctrl+a
  xdotool type --delay 20 -- "$KNOTEN_PY"
  xdotool key Return
  warte_auf_schliessen "^Knotenlasten\$" 20 "Der Dialog"

  xdotool windowfocus --sync "$lasten"
  xdotool key ctrl+s
  warte_bis 20 test -s "${position}KNOTEN2LF1" ||
    { echo "Nach Strg+S fehlt der Lastfall in $position." >&2; return 1; }
  sleep 0.5
  # the node mode off (Esc does not end it), then Esc ends the editor
  xdotool mousemove $((kx + 5 * kb / 6)) $((ky + kh / 2)) click 1
  sleep 0.5
  xdotool key Escape
  warte_auf_endcode "$endcodes" 2 texpa

  # 5. a linear run
  rechne "$ausgabe" linear 3 "$endcodes"
  pruefe_lasten "${position}OUTPUTFEM.txt" "$elemente"
  local unten_gelagert
  unten_gelagert=$(gelagerte_knoten "${position}OUTPUTFEM.txt")
  [ "$(echo "$unten_gelagert" | awk '$2 == 0 && $3 == 1 && $4 == 1' | wc -l)" -eq $((NX + 1)) ] &&
    [ "$(echo "$unten_gelagert" | wc -l)" -eq $((NX + 1)) ] ||
    { echo "Gelagert sind nicht genau die $((NX + 1)) Knoten des unteren Randes:" >&2; echo "$unten_gelagert" >&2; return 1; }

  # 6. an adaptive run
  rechne "$ausgabe" adaptiv 4 "$endcodes"
  [ -f "${position}ASTUFEN" ] || { echo "Der Lauf mit h-Adaption hat ASTUFEN nicht geschrieben." >&2; return 1; }
  local knoten
  knoten=$(od -An -t d4 -N 4 "${position}PARAMETER" | tr -d ' ')
  echo "Nach der h-Adaption: $knoten Knoten."
  [ "$knoten" -gt $(((NX + 1) * (NY + 1))) ] || { echo "Die h-Adaption hat das Netz nicht verfeinert." >&2; return 1; }
  pruefe_lasten "${position}OUTPUTFEM.txt" "$elemente"
  local gelagert
  gelagert=$(gelagerte_knoten "${position}OUTPUTFEM.txt")

  # 7. the geometry editor on the refined position, saved without an edit
  menuebefehl 2
  warte_auf_fenster editor "$EDITOR" "Der Geometrieeditor ist nicht wieder erschienen."
  touch "${ordner}vor_dem_speichern"
  xdotool key ctrl+s
  warte_bis 20 neuer_als "${position}ECHO_G.WEG1" "${ordner}vor_dem_speichern" ||
    { echo "Strg+S hat die Position nicht gespeichert." >&2; return 1; }
  xdotool key x
  warte_auf_endcode "$endcodes" 5 moltu2

  # 8. a further run, the same supports and loads
  rechne "$ausgabe" linear 6 "$endcodes"
  [ "$(gelagerte_knoten "${position}OUTPUTFEM.txt")" = "$gelagert" ] ||
    { echo "Nach dem Speichern im Geometrieeditor sind andere Knoten gelagert." >&2; return 1; }
  pruefe_lasten "${position}OUTPUTFEM.txt" "$elemente"

  xdotool windowfocus --sync "$shell"
  xdotool key Escape
  warte_auf_ende "$pid" Escape
  echo "Endcodes: $(tr '\n' ' ' <"$endcodes")"
  echo "Position angelegt, vernetzt, gelagert, belastet, linear und adaptiv berechnet, wieder gespeichert und berechnet; alle Programme mit 0 beendet."
}

if [ "${1:-}" = "--unter-x" ]; then
  shift
  unter_x "$@"
  exit
fi

if [ $# -ne 4 ]; then
  echo "Aufruf: $0 <zelpar> <moltu2> <texpa> <dravolinek>" >&2
  exit 2
fi
ordner=$(mktemp -d)/
[ -n "${BEHALTEN:-}" ] || trap 'rm -rf "$ordner"' EXIT
mkdir -p "${ordner}bin" "${ordner}arbeit"
cp "$(realpath "$1")" "${ordner}bin/zelpar"
# the programs beside the shell: each runs the program given and records
# its name and exit code
for programm in "$2" "$3" "$4"; do
  name=$(basename "$programm")
  cat >"${ordner}bin/$name" <<EOF
#!/usr/bin/env bash
code=0
"$(realpath "$programm")" "\$@" || code=\$?
echo "$name \$code" >>"${ordner}endcodes"
exit \$code
EOF
  chmod +x "${ordner}bin/$name"
done
nochmal_unter_xvfb "${ordner}laufzeit" "$ordner" 1280x1024x24 "${ordner}bin/zelpar" "$ordner"
