#!/usr/bin/env bash
# Screenshot of the geometry editor under Xvfb for the documentation: a new
# position meshed with 4 x 2 elements of 1 m, the whole outline fixed, node
# and element numbers on, the plate filled. Needs ImageMagick's "import"
# (Debian package imagemagick).
#
#   scripts/moltu2-bildschirmfoto.sh <moltu2> <ziel.png>
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/xvfb-hilfen.sh"

aufnahme() {
  local programm=$1 daten=$2 arbeit=$3 ziel=$4
  local pid
  starte_im_ordner pid "$programm" "$arbeit" .P1 "@$daten"
  local fenster
  warte_auf_fenster fenster "Position P1  Wandscheibe" "Das Hauptfenster ist nicht erschienen."

  xdotool key alt+g
  local dialog
  warte_auf_fenster dialog "Eingabe der Geometrie" "Der Netzdialog ist nicht erschienen."
  tippe_felder 1 1 4 2
  xdotool key Return Return Return
  sleep 0.5

  xdotool windowfocus --sync "$fenster"
  xdotool key alt+t Return
  local lager
  warte_auf_fenster lager "^Lager$" "Das Lagerfenster ist nicht erschienen."
  # "Ganzer &Rand" by a click: Alt+R is also "&Rollenlager"
  xdotool mousemove --window "$lager" 218 21 click 1
  sleep 0.3
  xdotool key alt+n
  sleep 0.3

  xdotool windowfocus --sync "$fenster"
  xdotool key alt+a Return
  xdotool key alt+a Down Return
  # "Anlegen der Scheibe", the sixth button of the upper tool bar
  xdotool mousemove 150 34 click 1
  xdotool mousemove 700 420
  sleep 0.5
  import -window root "$ziel"

  xdotool windowfocus --sync "$fenster"
  xdotool key ctrl+s
  sleep 0.3
  xdotool mousemove 700 420
  xdotool key x
  wait "$pid" || true
  trap - EXIT
}

if [ "${1:-}" = "--unter-x" ]; then
  shift
  aufnahme "$@"
  exit
fi
if [ $# -ne 2 ]; then
  echo "Aufruf: $0 <moltu2> <ziel.png>" >&2
  exit 2
fi
programm=$(realpath "$1")
ziel=$(realpath "$2")
wurzel=$(mktemp -d)
trap 'rm -rf "$wurzel"' EXIT
mkdir -p "$wurzel/daten" "$wurzel/arbeit"
nochmal_unter_xvfb "$wurzel/laufzeit" "$wurzel" 1280x800x24 "$programm" "$wurzel/daten/" "$wurzel/arbeit/" "$ziel"
