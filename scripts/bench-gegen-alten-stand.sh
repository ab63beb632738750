#!/bin/bash
# Builds the view and drawing benchmarks of this tree and of an older commit
# side by side and runs them in interleaved rounds on one core; prints the
# median of each benchmark in both trees and their ratio (this tree / old).
#
#   scripts/bench-gegen-alten-stand.sh <alter Baum> [Runden] [Kern]
#
# <alter Baum> is a worktree of the older commit (git worktree add --detach
# <dir> <commit>). Benchmarks this tree has and the old one lacks are built
# there from this tree's bench sources; where the old tree still has the
# older names of a view header, of the geometry benchmarks' position or has
# no namespace for the windows of an editor, the copied sources are put back
# to those names (only there: an old tree that already has the new names
# takes the sources as they are). The old tree's sources stay as they are
# otherwise, and its bench files are restored afterwards (git checkout), also
# when a build fails or the script is stopped.
#
# A failed configuration or build names the tree and shows the last lines of
# its output, and the script ends with 1. The figures are read from the
# benchmarks' JSON output (one benchmark may have counters another lacks).
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 3 ]; then
    echo "Aufruf: $0 <alter Baum> [Runden] [Kern]" >&2
    exit 2
fi
neu=$(cd "$(dirname "$0")/.." && pwd)
alt=$(cd "$1" && pwd)
runden=${2:-7}
kern=${3:-0}

# Both trees compile the same sources in the same places below their roots:
# the compiler cache shares their objects when it rewrites the paths below
# the folder both trees lie in (nothing is shared when that is the root).
gemeinsam() {
    local a=$1/ b=$2/ teil=""
    while [ -n "$a" ] && [ "${a%%/*}" = "${b%%/*}" ]; do
        teil="$teil${a%%/*}/"
        a=${a#*/}
        b=${b#*/}
    done
    teil=${teil%/}
    printf '%s' "$teil"
}
basis=$(gemeinsam "$neu" "$alt")
if [ -n "$basis" ]; then
    export CCACHE_BASEDIR="$basis" CCACHE_NOHASHDIR=1
fi

aus=$(mktemp -d)

# The bench sources of this tree in the old one, put back to the old tree's
# own once both are built, and also when a build fails or the script is
# stopped.
zurueck() {
    (cd "$alt" && git checkout -- common/qt/bench loads/app/bench geometry/app/bench &&
        git clean -fq -- common/qt/bench/QtBenchMain.h)
}
trap zurueck EXIT

# sed expressions that put a copied source back to the old tree's names,
# each only where the old tree lacks the new name and has the old one.
# $1 the folder in the old tree, $2 the new header, $3 the old header.
kopfname() {
    if [ ! -f "$alt/$1/$2" ] && [ -f "$alt/$1/$3" ]; then
        printf '%s\n' "-e" "s/#include \"$2\"/#include \"$3\"/"
    fi
}
# $1 the folder of the old tree's windows, $2 the namespace of this tree.
namensraum() {
    if ! grep -rqs "namespace $2\b" "$alt/$1"; then
        printf '%s\n' "-e" "/^using namespace $2;/d"
    fi
}
kopiere() {  # <Quelle> <Ziel> <sed-Ausdrücke...>
    local quelle=$1 ziel=$2
    shift 2
    if [ $# -gt 0 ]; then
        sed "$@" "$quelle" >"$ziel"
    else
        cp "$quelle" "$ziel"
    fi
}

cp "$neu/common/qt/bench/QtBenchMain.h" "$neu/common/qt/bench/QtBenchMain.cpp" \
   "$neu/common/qt/bench/ZeichnungBench.cpp" "$alt/common/qt/bench/"
mapfile -t lastregeln < <(kopfname loads/eingabe Lastfallansicht.h Ansicht.h; namensraum loads/app lastfenster)
for datei in AnsichtBench.cpp LasttabellenBench.cpp; do
    kopiere "$neu/loads/app/bench/$datei" "$alt/loads/app/bench/$datei" "${lastregeln[@]}"
done
mapfile -t georegeln < <(kopfname geometry/app/bench Editorbenchposition.h Benchposition.h
                         kopfname geometry/eingabe Geometrieansicht.h Ansicht.h
                         namensraum geometry/app geofenster)
for datei in AnsichtBench.cpp TabellenBench.cpp; do
    kopiere "$neu/geometry/app/bench/$datei" "$alt/geometry/app/bench/$datei" "${georegeln[@]}"
done

ziele="texpa_fenster_bench moltu2_fenster_bench moltu2_qt_bench common_zeichnung_bench"
for baum in "$neu" "$alt"; do
    protokoll="$aus/bau-$(basename "$baum").txt"
    if { [ -f "$baum/build/build.ninja" ] ||
             cmake -S "$baum" -B "$baum/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo; } >"$protokoll" 2>&1 &&
       cmake --build "$baum/build" -j3 --target $ziele >>"$protokoll" 2>&1; then
        continue
    fi
    echo "Der Bau der Benchmarks im Baum $baum ist fehlgeschlagen (ganz in $protokoll); die letzten Zeilen:" >&2
    tail -n 25 "$protokoll" >&2
    exit 1
done
zurueck
trap - EXIT

# program ; filter ; starts per round and tree (BM_Hineinzoomen measures the
# first zoom of a program run: once per start)
laeufe=(
  "texpa_fenster_bench;^BM_(Neuzeichnen|NeuzeichnenMitNummern|NeuzeichnenNachAenderung|NeuzeichnenGezoomt|TastePlus|TasteMinus|KnotentabelleOeffnen)$;1"
  "texpa_fenster_bench;^BM_Hineinzoomen;3"
  "moltu2_fenster_bench;^BM_(NeuzeichnenMitNummern|NeuzeichnenGefuelltMitNummern|KnotentabelleOeffnen)$;1"
  "moltu2_qt_bench;^QtBild/1$;1"
  "common_zeichnung_bench;^BM_QtLinien;1"
)
mkdir "$aus/werte"
echo "Werte in $aus/werte" >&2
nummer=0
for r in $(seq 1 "$runden"); do
    for lauf in "${laeufe[@]}"; do
        IFS=';' read -r prog filter starts <<<"$lauf"
        for seite in $(for _ in $(seq 1 "$starts"); do echo neu alt; done); do
            baum=$neu; [ "$seite" = alt ] && baum=$alt
            nummer=$((nummer + 1))
            datei="$aus/werte/$seite-${prog%_bench}-$nummer.json"
            if ! taskset -c "$kern" "$baum/build/bin/$prog" --benchmark_filter="$filter" \
                    --benchmark_format=json >"$datei" 2>"$aus/fehler.txt"; then
                echo "$prog im Baum $baum ist fehlgeschlagen:" >&2
                tail -n 10 "$aus/fehler.txt" >&2
                exit 1
            fi
        done
    done
    echo "Runde $r von $runden, Last $(cut -d' ' -f1 /proc/loadavg)" >&2
done
python3 - "$aus/werte" <<'PY'
import sys, os, json, statistics, collections
w = collections.defaultdict(lambda: collections.defaultdict(list))
einheit = {}
for datei in sorted(os.listdir(sys.argv[1])):
    seite, prog = datei.split('-')[:2]
    with open(os.path.join(sys.argv[1], datei)) as f:
        lauf = json.load(f)
    for b in lauf.get('benchmarks', []):
        if b.get('run_type', 'iteration') != 'iteration' or b.get('error_occurred') or b.get('skipped'):
            continue
        name = prog + ':' + b['name']
        w[name][seite].append((float(b['real_time']), float(b['cpu_time'])))
        einheit[name] = b.get('time_unit', 'ns')
print("medians of real time (of CPU time in brackets)")
print(f"{'benchmark':50} {'alt':>16} {'neu':>16} {'neu/alt':>14}  n")
for name in w:
    a, n = w[name].get('alt', []), w[name].get('neu', [])
    if not a or not n: continue
    ma, mn = statistics.median(x[0] for x in a), statistics.median(x[0] for x in n)
    ca, cn = statistics.median(x[1] for x in a), statistics.median(x[1] for x in n)
    print(f"{name:50} {ma:8.2f} ({ca:7.2f}) {mn:8.2f} ({cn:7.2f}) {mn/ma:6.3f} ({cn/ca:5.3f})  {len(n)} {einheit[name]}")
PY
