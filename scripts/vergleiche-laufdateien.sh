#!/bin/sh
# Runs the adaptive, the goal-oriented, the linear and the nonlinear run of
# dravolinek_laufdateien from two builds and compares every file they write
# byte for byte.
# Usage: scripts/vergleiche-laufdateien.sh <bin of build A> <bin of build B>
#
# An older tool knows fewer runs: it refuses one it does not know with its
# usage and exit code 2. Such a run is named as not compared, with the
# tool's usage line, and the other runs are compared all the same. A run
# that fails in either build (any other exit code) is named with the tool's
# last lines of error output.
#
# Ends with 0 when every run was compared and all files are the same; with
# 1 when files differ or a run failed; with 3 when the compared runs are the
# same but at least one run could not be compared.
set -eu
a="$1"; b="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
nicht_verglichen=""

# Runs <art> with the tool of <bin> into $tmp/lauf; 0 when it ran, 2 when the
# tool does not know the run, 1 when it failed (each said on the output).
lauf() {  # <bin> <art>
    mkdir "$tmp/lauf"
    code=0
    "$1/dravolinek_laufdateien" "$tmp/lauf" "$2" >/dev/null 2>"$tmp/fehler" || code=$?
    if [ "$code" -eq 2 ]; then
        echo "$2: nicht verglichen: dravolinek_laufdateien in $1 kennt diesen Lauf nicht" \
             "($(head -n 1 "$tmp/fehler"))"
        return 2
    elif [ "$code" -ne 0 ]; then
        echo "$2: in $1 fehlgeschlagen (Code $code):"
        tail -n 5 "$tmp/fehler"
        return 1
    fi
}

for art in adaptiv ziel linear nichtlinear; do
    # Both runs in the same folder: the reports name it.
    code=0
    lauf "$a" "$art" || code=$?
    if [ "$code" -eq 0 ]; then
        mv "$tmp/lauf" "$tmp/A-$art"
        lauf "$b" "$art" || code=$?
    fi
    if [ "$code" -ne 0 ]; then
        rm -rf "$tmp/lauf"
        if [ "$code" -eq 2 ]; then
            nicht_verglichen="$nicht_verglichen $art"
        else
            status=1
        fi
        continue
    fi
    mv "$tmp/lauf" "$tmp/B-$art"
    if diff -r "$tmp/A-$art" "$tmp/B-$art" >/dev/null; then
        echo "$art: $(find "$tmp/A-$art" -type f | wc -l) Dateien gleich"
    else
        echo "$art: Dateien verschieden:"; diff -rq "$tmp/A-$art" "$tmp/B-$art" || true
        status=1
    fi
done
if [ -n "$nicht_verglichen" ]; then
    echo "Nicht verglichen:$nicht_verglichen"
    [ "$status" -ne 0 ] || status=3
fi
exit $status
