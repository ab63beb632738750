#!/bin/sh
# Runs the adaptive, the goal-oriented, the linear and the nonlinear run of
# dravolinek_laufdateien from two builds and compares every file they write
# byte for byte.
# Usage: scripts/vergleiche-laufdateien.sh <bin of build A> <bin of build B>
set -eu
a="$1"; b="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
for art in adaptiv ziel linear nichtlinear; do
    # Both runs in the same folder: the reports name it.
    mkdir "$tmp/lauf"
    "$a/dravolinek_laufdateien" "$tmp/lauf" "$art" >/dev/null
    mv "$tmp/lauf" "$tmp/A-$art"
    mkdir "$tmp/lauf"
    "$b/dravolinek_laufdateien" "$tmp/lauf" "$art" >/dev/null
    mv "$tmp/lauf" "$tmp/B-$art"
    if diff -r "$tmp/A-$art" "$tmp/B-$art" >/dev/null; then
        echo "$art: $(find "$tmp/A-$art" -type f | wc -l) Dateien gleich"
    else
        echo "$art: Dateien verschieden:"; diff -rq "$tmp/A-$art" "$tmp/B-$art" || true
        status=1
    fi
done
exit $status
