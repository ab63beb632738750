#!/usr/bin/env bash
# Whole runs of bench-gegen-alten-stand.sh on a copy of it in a temporary
# tree, against two old trees, with stand-ins for cmake and ninja (the build
# puts stand-in benchmark programs in place and keeps a copy of the old
# tree's bench sources as they are while it builds), for the benchmark
# programs (fixed times per run and instruction counts per iteration) and
# for valgrind, and with a load average of its own (DRAVO_LASTDATEI):
# - an old tree with the older names of the headers, of the position
#   builder's type and without the windows' namespaces: the copies are put
#   back to exactly those names, the lines that name the renames list
#   exactly those, and the old tree is as committed afterwards (copies it
#   did not have removed);
# - with valgrind the instructions per iteration and their ratio come
#   first, the times after them;
# - in the table of the times each figure is followed by its unit (that of
#   the new tree's benchmark, the old tree's figures converted to it), the
#   row ends with the number of runs;
# - the load average is printed before and after the rounds; a load after a
#   round just above half the processors (at least 2) is said above the
#   times, with the instructions' ratios to go by where they were counted,
#   one at that limit is not;
# - an old tree with this tree's names takes the copies as they are, and
#   without valgrind only the times are printed.
#
#   benchskript-lauf-pruefen.sh <Quellordner>
set -euo pipefail

source "$(dirname "$0")/pruefhilfen.sh"

python=$(python3 -c 'import sys; print(sys.executable)')
prozessoren=$(getconf _NPROCESSORS_ONLN)
export DRAVO_LASTDATEI="$wurzel/loadavg" SCHNAPPSCHUSS="$wurzel/schnappschuss"
mkdir -p "$SCHNAPPSCHUSS"

# --- stand-ins ---------------------------------------------------------
mkdir -p "$wurzel/pfad" "$wurzel/valgrind"
# The build puts the benchmark programs in place, keeps the old tree's bench
# sources as they are then, and leaves a calm load of 0.42 behind.
cat >"$wurzel/pfad/cmake" <<EOF
#!/bin/sh
[ "\$1" = --build ] || exit 0
bau=\$2
baum=\$(dirname "\$bau")
mkdir -p "\$bau/bin" "$SCHNAPPSCHUSS/\$(basename "\$baum")"
shift 2
for p in "\$@"; do
  case "\$p" in
    *_bench) cp "$wurzel/benchprogramm" "\$bau/bin/\$p" ;;
  esac
done
(cd "\$baum" && cp -r --parents common/qt/bench loads/app/bench geometry/app/bench \
   "$SCHNAPPSCHUSS/\$(basename "\$baum")/")
echo "0.42 0.30 0.20 1/300 4711" >"$DRAVO_LASTDATEI"
EOF
printf '#!/bin/sh\nexit 0\n' >"$wurzel/pfad/ninja"
# valgrind --tool=callgrind --callgrind-out-file=<Datei> --dump-...=... <Programm> ...
cat >"$wurzel/valgrind/valgrind" <<'EOF'
#!/bin/sh
while [ $# -gt 0 ]; do
  case "$1" in
    --callgrind-out-file=*) CALLGRIND_AUS=${1#*=}; export CALLGRIND_AUS ;;
    --*) ;;
    *) break ;;
  esac
  shift
done
exec "$@"
EOF
# The benchmark program: in each tree two benchmarks, of which the script
# selects BM_QtLinien and GanzerLauf/49/59. Real times per run (cycling
# through three values) with CPU times of half of them, those of the new
# tree 0.75 of the old one's; the old tree's GanzerLauf reports in us, the
# new one's in ms. Under callgrind the instructions of the timed loop, 0.83
# of the old tree's in the new one. A timed run sets the load to
# $RUNDENLAST.
cat >"$wurzel/benchprogramm" <<EOF
#!/bin/sh
prog=\$(basename "\$0")
case "\$0" in */neu/build/bin/*) seite=neu ;; *) seite=alt ;; esac
filter=""; liste=""
for a in "\$@"; do
  case "\$a" in
    --benchmark_filter=*) filter=\${a#*=} ;;
    --benchmark_list_tests=true) liste=ja ;;
  esac
done
case "\$prog" in
  common_zeichnung_bench) namen="BM_QtLinien BM_QtText" ;;
  dravolinek_bench) namen="GanzerLauf/49/59 GanzerLauf/9/9" ;;
esac
gewaehlt=\$(printf '%s\n' \$namen | grep -E -- "\$filter" || true)
if [ -n "\$liste" ]; then
  [ -z "\$gewaehlt" ] || printf '%s\n' "\$gewaehlt"
  exit 0
fi
zaehler="$wurzel/zaehler-\$seite-\$prog"
lauf=\$(cat "\$zaehler" 2>/dev/null || echo 0)
iterationen=10
[ -z "\${CALLGRIND_AUS:-}" ] || iterationen=1
k=0
printf '{"context": {}, "benchmarks": ['
for name in \$gewaehlt; do
  # real:CPU time per run, unit, instructions per iteration
  case "\$name-\$seite" in
    BM_QtLinien-alt) zeiten="200:100 220:110 210:105"; einheit=us; zahl=2000000 ;;
    BM_QtLinien-neu) zeiten="150:75 165:82.5 157.5:78.75"; einheit=us; zahl=1660000 ;;
    GanzerLauf/49/59-alt) zeiten="40000:20000 44000:22000 42000:21000"; einheit=us; zahl=50000000 ;;
    GanzerLauf/49/59-neu) zeiten="30:15 33:16.5 31.5:15.75"; einheit=ms; zahl=41500000 ;;
  esac
  set -- \$zeiten
  shift \$((lauf % 3))
  [ \$k -eq 0 ] || printf ', '
  printf '{"name": "%s", "run_type": "iteration", "iterations": %s, "real_time": %s, "cpu_time": %s, "time_unit": "%s"}' \\
    "\$name" "\$iterationen" "\${1%%:*}" "\${1#*:}" "\$einheit"
  k=\$((k + 1))
  if [ -n "\${CALLGRIND_AUS:-}" ]; then
    printf 'desc: Trigger: --dump-before=benchmark::State::StartKeepRunning*\nsummary: 123\n' \\
      >"\$CALLGRIND_AUS.\$((2 * k - 1))"
    printf 'desc: Trigger: --dump-after=benchmark::State::FinishKeepRunning*\nsummary: %s\n' "\$zahl" \\
      >"\$CALLGRIND_AUS.\$((2 * k))"
  fi
done
printf ']}\n'
if [ \$k -gt 0 ] && [ -z "\${CALLGRIND_AUS:-}" ]; then
  echo \$((lauf + 1)) >"\$zaehler"
  echo "\$RUNDENLAST 1/300 4711" >"\$DRAVO_LASTDATEI"
fi
EOF
# The script's own Python without the detour of a version manager's shim.
ln -s "$python" "$wurzel/pfad/python3"
chmod +x "$wurzel/pfad/cmake" "$wurzel/pfad/ninja" "$wurzel/valgrind/valgrind" "$wurzel/benchprogramm"

# A PATH without valgrind: every other program of PATH by a link.
"$python" - "$wurzel/ohne_valgrind" <<'PY'
import os, sys
ziel = sys.argv[1]
os.mkdir(ziel)
for ordner in os.environ['PATH'].split(os.pathsep):
    try:
        namen = os.listdir(ordner)
    except OSError:
        continue
    for n in namen:
        pfad = os.path.join(ordner, n)
        if n != 'valgrind' and not os.path.lexists(os.path.join(ziel, n)) and os.access(pfad, os.X_OK):
            os.symlink(pfad, os.path.join(ziel, n))
PY

# --- the trees ---------------------------------------------------------
# <Datei> <Inhalt>: writes the file, with its folders.
datei() {
  mkdir -p "$(dirname "$1")"
  printf '%s\n' "$2" >"$1"
}
programme='add_executable(common_zeichnung_bench ZeichnungBench.cpp)
add_executable(dravolinek_bench Bench.cpp)'

neu="$wurzel/neu"
mkdir -p "$neu/scripts"
cp "$quelle/scripts/bench-gegen-alten-stand.sh" "$neu/scripts/"
datei "$neu/CMakeLists.txt" "$programme"
datei "$neu/common/qt/bench/QtBenchMain.h" "#pragma once // QtBenchMain.h dieses Baums"
datei "$neu/common/qt/bench/QtBenchMain.cpp" "// QtBenchMain.cpp dieses Baums"
datei "$neu/common/qt/bench/ZeichnungBench.cpp" "// ZeichnungBench.cpp dieses Baums"
datei "$neu/loads/app/bench/AnsichtBench.cpp" '#include "Lastfallansicht.h"
#include "LastfallansichtXh"
using namespace lastfenster;
CPositionsbau bau;
CPositionsbauer anderer;'
datei "$neu/loads/app/bench/LasttabellenBench.cpp" 'using namespace lastfenster;
int tabelle;'
datei "$neu/geometry/app/bench/AnsichtBench.cpp" '#include "Editorbenchposition.h"
#include "Geometrieansicht.h"
using namespace geofenster;
CPositionsbau b;'
datei "$neu/geometry/app/bench/TabellenBench.cpp" '#include "Geometrieansicht.h"
using namespace geofenster;'

# An old tree as a git worktree with everything committed: <Ordner>, then
# pairs of file and content.
alter_baum() {
  local ordner=$1
  shift
  datei "$ordner/CMakeLists.txt" "$programme"
  datei "$ordner/.gitignore" "build/"
  datei "$ordner/common/qt/bench/QtBenchMain.cpp" "// QtBenchMain.cpp des alten Baums"
  datei "$ordner/common/qt/bench/ZeichnungBench.cpp" "// ZeichnungBench.cpp des alten Baums"
  datei "$ordner/loads/app/bench/AnsichtBench.cpp" "// AnsichtBench.cpp des alten Baums"
  datei "$ordner/geometry/app/bench/AnsichtBench.cpp" "// AnsichtBench.cpp des alten Baums"
  datei "$ordner/geometry/app/bench/TabellenBench.cpp" "// TabellenBench.cpp des alten Baums"
  while [ $# -gt 0 ]; do
    datei "$ordner/$1" "$2"
    shift 2
  done
  git -C "$ordner" init -q
  git -C "$ordner" add -A
  git -C "$ordner" -c user.name=Pruefung -c user.email=pruefung@example.invalid commit -qm Stand
}
# The older names; no QtBenchMain.h, no LasttabellenBench.cpp.
alter_baum "$wurzel/altnamen" \
  common/kern/Testposition.h "class CTestposition {};" \
  loads/eingabe/Ansicht.h "// Ansicht.h" \
  loads/app/Lastfenster.h "class CLastfenster {};" \
  geometry/app/bench/Benchposition.h "// Benchposition.h" \
  geometry/eingabe/Ansicht.h "// Ansicht.h" \
  geometry/app/Geofenster.h "class CGeofenster {};"
# This tree's names.
alter_baum "$wurzel/altneu" \
  common/kern/Positionsbau.h "class CPositionsbau {};" \
  loads/eingabe/Lastfallansicht.h "// Lastfallansicht.h" \
  loads/app/Lastfenster.h "namespace lastfenster { class CLastfenster {}; }" \
  loads/app/bench/LasttabellenBench.cpp "// LasttabellenBench.cpp des alten Baums" \
  geometry/app/bench/Editorbenchposition.h "// Editorbenchposition.h" \
  geometry/eingabe/Geometrieansicht.h "// Geometrieansicht.h" \
  geometry/app/Geofenster.h "namespace geofenster { class CGeofenster {}; }"

# Runs the script against the old tree <Ordner> with <Pfad> before PATH
# and the load <Last> after each run; sets code, aus (standard output) and
# fehlerkanal.
lauf() {  # <Ordner> <Pfad> <Last>
  rm -f "$wurzel"/zaehler-*
  code=0
  RUNDENLAST=$3 PATH="$wurzel/pfad:$2" "$neu/scripts/bench-gegen-alten-stand.sh" "$1" 3 0 \
    >"$wurzel/aus" 2>"$wurzel/fehlerkanal" || code=$?
  aus=$(cat "$wurzel/aus")
  fehlerkanal=$(cat "$wurzel/fehlerkanal")
  [ "$code" -eq 0 ] || falsch "Lauf gegen $1: Code $code:"$'\n'"$fehlerkanal"
}
# <Fall> <Text> <Zeile>: the text holds the line exactly.
zeile() {
  grep -qxF -- "$3" <<<"$2" || falsch "$1: keine Zeile \"$3\" in:"$'\n'"$2"
}
# <Fall> <Text> <Muster>: the text holds a line that matches the extended
# regular expression.
muster() {
  grep -qxE -- "$3" <<<"$2" || falsch "$1: keine Zeile wie /$3/ in:"$'\n'"$2"
}
# The number of the first line of <Text> that holds <Teil>.
nummer() {
  grep -n -m1 -F -- "$2" <<<"$1" | cut -d: -f1
}

# --- an old tree with the older names, with valgrind, under load ------
# The load just above the limit here, and at the limit in the calm run.
grenze=$("$python" -c "print(f'{max(2.0, $prozessoren / 2):g}')")
last=$("$python" -c "print(f'{max(2.0, $prozessoren / 2) + 0.01:.2f}')")
ruhig=$("$python" -c "print(f'{max(2.0, $prozessoren / 2):.2f}')")
lauf "$wurzel/altnamen" "$wurzel/valgrind:$PATH" "$last 9.00 5.00"
fall="alte Namen"
zeile "$fall" "$fehlerkanal" "Umbenennungen in den Kopien (auf die Namen des alten Baums):"
zeile "$fall" "$fehlerkanal" '  loads/app/bench: #include "Lastfallansicht.h" -> #include "Ansicht.h"; Zeile "using namespace lastfenster;" gestrichen; CPositionsbau -> CTestposition'
zeile "$fall" "$fehlerkanal" '  geometry/app/bench: #include "Editorbenchposition.h" -> #include "Benchposition.h"; #include "Geometrieansicht.h" -> #include "Ansicht.h"; Zeile "using namespace geofenster;" gestrichen; CPositionsbau -> CTestposition'
[ "$(grep -c '^  [a-z/]*: ' <<<"$fehlerkanal")" -eq 2 ] || falsch "$fall: andere Umbenennungen genannt:"$'\n'"$fehlerkanal"
# the copies as the old tree's build saw them
erwartet="$wurzel/erwartet"
datei "$erwartet/common/qt/bench/QtBenchMain.h" "#pragma once // QtBenchMain.h dieses Baums"
datei "$erwartet/common/qt/bench/QtBenchMain.cpp" "// QtBenchMain.cpp dieses Baums"
datei "$erwartet/common/qt/bench/ZeichnungBench.cpp" "// ZeichnungBench.cpp dieses Baums"
datei "$erwartet/loads/app/bench/AnsichtBench.cpp" '#include "Ansicht.h"
#include "LastfallansichtXh"
CTestposition bau;
CPositionsbauer anderer;'
datei "$erwartet/loads/app/bench/LasttabellenBench.cpp" 'int tabelle;'
datei "$erwartet/geometry/app/bench/AnsichtBench.cpp" '#include "Benchposition.h"
#include "Ansicht.h"
CTestposition b;'
datei "$erwartet/geometry/app/bench/TabellenBench.cpp" '#include "Ansicht.h"'
datei "$erwartet/geometry/app/bench/Benchposition.h" "// Benchposition.h"
unterschied=$(diff -r "$erwartet" "$SCHNAPPSCHUSS/altnamen" 2>&1) ||
  falsch "$fall: die Kopien im alten Baum sind andere:"$'\n'"$unterschied"
[ -z "$(git -C "$wurzel/altnamen" status --porcelain)" ] ||
  falsch "$fall: der alte Baum ist danach nicht wie eingecheckt: $(git -C "$wurzel/altnamen" status --porcelain)"

fall="Instruktionen und Zeiten"
zeile "$fall" "$fehlerkanal" "Last vor den Runden: 0.42 0.30 0.20 (Mittel über 1, 5 und 15 Minuten; $prozessoren Prozessoren)"
zeile "$fall" "$fehlerkanal" "Last nach den Runden: $last 9.00 5.00 (Mittel über 1, 5 und 15 Minuten; $prozessoren Prozessoren)"
# instructions: 2 and 50 million per iteration in the old tree, 0.83 of it
# in the new one
muster "$fall" "$aus" "common_zeichnung:BM_QtLinien +2\.000 +1\.660 +0\.8300  1/1"
muster "$fall" "$aus" "dravolinek:GanzerLauf/49/59 +50\.000 +41\.500 +0\.8300  1/1"
# times: medians of 200, 220, 210 us and 0.75 of them; of 40, 44, 42 ms
# (the old tree in us) and 0.75 of them; CPU time half of each; 3 runs
muster "$fall" "$aus" "common_zeichnung:BM_QtLinien +210\.00 us \[ +200\.00- +220\.00\] \( +105\.00\) +157\.50 us \[ +150\.00- +165\.00\] \( +78\.75\)  0\.750 \(0\.750\)  3"
muster "$fall" "$aus" "dravolinek:GanzerLauf/49/59 +42\.00 ms \[ +40\.00- +44\.00\] \( +21\.00\) +31\.50 ms \[ +30\.00- +33\.00\] \( +15\.75\)  0\.750 \(0\.750\)  3"
zeile "$fall" "$aus" "Last (Mittel über 1 Minute): vor den Runden 0.42, nach den Runden $last, höchstens $last nach einer Runde; $prozessoren Prozessoren"
zeile "$fall" "$aus" "Unter Last gemessen (Last über $grenze): andere Prozesse liefen neben den Benchmarks, ihre Zeiten und deren Verhältnisse sind unsicher; es gelten die Verhältnisse der Instruktionen oben."
instruktionen=$(nummer "$aus" "Instruktionen je Iteration")
echtzeit=$(nummer "$aus" "Echtzeit:")
if [ -z "$instruktionen" ] || [ -z "$echtzeit" ] || [ "$instruktionen" -ne 1 ] ||
   [ "$(nummer "$aus" "common_zeichnung:BM_QtLinien")" -gt "$echtzeit" ]; then
  falsch "$fall: die Instruktionen stehen nicht vor den Zeiten:"$'\n'"$aus"
fi

# --- an old tree with this tree's names, without valgrind, calm --------
lauf "$wurzel/altneu" "$wurzel/ohne_valgrind" "$ruhig 1.20 1.00"
fall="neue Namen, ohne valgrind"
zeile "$fall" "$fehlerkanal" "Umbenennungen in den Kopien: keine (der alte Baum hat die Namen dieses Baums)"
rm -rf "$erwartet"
mkdir -p "$erwartet"
(cd "$neu" && cp -r --parents common/qt/bench loads/app/bench geometry/app/bench "$erwartet/")
cp "$wurzel/altneu/geometry/app/bench/Editorbenchposition.h" "$erwartet/geometry/app/bench/"
unterschied=$(diff -r "$erwartet" "$SCHNAPPSCHUSS/altneu" 2>&1) ||
  falsch "$fall: die Kopien im alten Baum sind andere als die Quellen:"$'\n'"$unterschied"
[ -z "$(git -C "$wurzel/altneu" status --porcelain)" ] ||
  falsch "$fall: der alte Baum ist danach nicht wie eingecheckt: $(git -C "$wurzel/altneu" status --porcelain)"
zeile "$fall" "$fehlerkanal" "valgrind ist nicht installiert: keine Instruktionen (scripts/install-deps.sh installiert es)."
! grep -q "Instruktionen je Iteration" <<<"$aus" || falsch "$fall: Instruktionen ohne valgrind:"$'\n'"$aus"
[ "$(nummer "$aus" "Echtzeit:")" = 1 ] || falsch "$fall: die Ausgabe beginnt nicht mit den Zeiten:"$'\n'"$aus"
zeile "$fall" "$aus" "Last (Mittel über 1 Minute): vor den Runden 0.42, nach den Runden $ruhig, höchstens $ruhig nach einer Runde; $prozessoren Prozessoren"
! grep -q "Unter Last" <<<"$aus" || falsch "$fall: Last gemeldet, wo keine war:"$'\n'"$aus"
muster "$fall" "$aus" "common_zeichnung:BM_QtLinien +210\.00 us \[ +200\.00- +220\.00\] \( +105\.00\) +157\.50 us \[ +150\.00- +165\.00\] \( +78\.75\)  0\.750 \(0\.750\)  3"

exit "$fehler"
