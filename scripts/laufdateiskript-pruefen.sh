#!/usr/bin/env bash
# vergleiche-laufdateien.sh on stand-ins for the run-files tool of two builds
# (each writes a report that names its folder and a file of values):
# - two builds that write the same: every run compared and the same, code 0;
# - a build whose tool knows only the adaptive and the goal-oriented run
#   (as older ones did: the others refused with the usage and code 2), as
#   either build: the linear and the nonlinear run are each named as not
#   compared with the tool's usage line, the other two are compared, and
#   the script ends with 3;
# - a build that writes other values in one run: that run is named as
#   different, the others are the same, code 1;
# - a build whose tool fails in one run: that run is named with the tool's
#   message, the others (also those after it) are compared all the same,
#   code 1.
#
#   laufdateiskript-pruefen.sh <Quellordner>
set -euo pipefail

source "$(dirname "$0")/pruefhilfen.sh"

# A stand-in tool in $wurzel/<name>/ that knows the runs <laeufe> ("|"
# between them), writes the value <wert> in the run <anders> and 1 in the
# others, and fails in the run <kaputt>.
werkzeug() {  # <name> <laeufe> <anders> <wert> <kaputt>
  mkdir -p "$wurzel/$1"
  cat >"$wurzel/$1/dravolinek_laufdateien" <<EOF
#!/bin/sh
case "|$2|" in
  *"|\$2|"*) ;;
  *) echo "Aufruf: \$0 <Ordner> $2" >&2; exit 2 ;;
esac
if [ "\$2" = "$5" ]; then
  echo "Lauf \$2: Matrix singulär" >&2
  echo fehlgeschlagen
  exit 1
fi
mkdir -p "\$1/ergebnisse"
echo "Bericht \$2 in \$1" >"\$1/OUTPUTFEM.txt"
wert=1
[ "\$2" = "$3" ] && wert=$4
echo "\$2 \$wert" >"\$1/ergebnisse/werte"
echo erfolgreich
EOF
  chmod +x "$wurzel/$1/dravolinek_laufdateien"
}
alle="adaptiv|ziel|linear|nichtlinear"
werkzeug voll "$alle" "" 1 ""
werkzeug zweiter "$alle" "" 1 ""
werkzeug alt "adaptiv|ziel" "" 1 ""
werkzeug anders "$alle" linear 2 ""
werkzeug kaputt "$alle" "" 1 ziel

# Runs the script on the builds <A> and <B>; sets code and ausgabe.
vergleiche() {
  code=0
  ausgabe=$("$quelle/scripts/vergleiche-laufdateien.sh" "$wurzel/$1" "$wurzel/$2" 2>&1) || code=$?
}
# The output of the case <fall> holds the line <zeile>.
zeile() {  # <fall> <zeile>
  grep -qxF -- "$2" <<<"$ausgabe" || falsch "$1: keine Zeile \"$2\" in:"$'\n'"$ausgabe"
}

vergleiche voll zweiter
[ "$code" -eq 0 ] || falsch "gleiche Bauten: Code $code statt 0"
for art in adaptiv ziel linear nichtlinear; do
  zeile "gleiche Bauten" "$art: 2 Dateien gleich"
done
! grep -q "nicht verglichen" <<<"$ausgabe" || falsch "gleiche Bauten: ein Lauf nicht verglichen: $ausgabe"

for paar in "voll alt" "alt voll"; do
  read -r a b <<<"$paar"
  fall="Werkzeug ohne den linearen und den nichtlinearen Lauf ($a gegen $b)"
  vergleiche "$a" "$b"
  [ "$code" -eq 3 ] || falsch "$fall: Code $code statt 3"
  zeile "$fall" "adaptiv: 2 Dateien gleich"
  zeile "$fall" "ziel: 2 Dateien gleich"
  for art in linear nichtlinear; do
    zeile "$fall" "$art: nicht verglichen: dravolinek_laufdateien in $wurzel/alt kennt diesen Lauf nicht (Aufruf: $wurzel/alt/dravolinek_laufdateien <Ordner> adaptiv|ziel)"
  done
  zeile "$fall" "Nicht verglichen: linear nichtlinear"
done

vergleiche voll anders
fall="andere Werte im linearen Lauf"
[ "$code" -eq 1 ] || falsch "$fall: Code $code statt 1"
zeile "$fall" "linear: Dateien verschieden:"
for art in adaptiv ziel nichtlinear; do
  zeile "$fall" "$art: 2 Dateien gleich"
done

vergleiche voll kaputt
fall="zielorientierter Lauf fehlgeschlagen"
[ "$code" -eq 1 ] || falsch "$fall: Code $code statt 1"
zeile "$fall" "ziel: in $wurzel/kaputt fehlgeschlagen (Code 1):"
zeile "$fall" "Lauf ziel: Matrix singulär"
for art in adaptiv linear nichtlinear; do
  zeile "$fall" "$art: 2 Dateien gleich"
done

exit "$fehler"
