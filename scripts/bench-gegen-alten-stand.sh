#!/bin/bash
# Builds the view and drawing benchmarks of this tree and of an older commit
# side by side and runs them in interleaved rounds on one core; prints the
# median of each benchmark in both trees and their ratio (this tree / old).
#
#   scripts/bench-gegen-alten-stand.sh <alter Baum> [Runden] [Kern]
#
# <alter Baum> is a worktree of the older commit (git worktree add --detach
# <dir> <commit>). Benchmarks this tree has and the old one lacks are built
# there from this tree's bench sources (their includes and namespaces put
# back to the old names); the old tree's sources stay as they are otherwise,
# and its bench files are restored afterwards (git checkout).
set -euo pipefail
neu=$(cd "$(dirname "$0")/.." && pwd)
alt=$(cd "$1" && pwd)
runden=${2:-7}
kern=${3:-0}
export CCACHE_BASEDIR=/work CCACHE_NOHASHDIR=1

# The bench sources of this tree in the old one, put back to the old tree's
# own once both are built, and also when a build fails or the script is
# stopped.
zurueck() {
    (cd "$alt" && git checkout -- common/qt/bench loads/app/bench geometry/app/bench &&
        git clean -fq -- common/qt/bench/QtBenchMain.h)
}
trap zurueck EXIT
cp "$neu/common/qt/bench/QtBenchMain.h" "$neu/common/qt/bench/QtBenchMain.cpp" \
   "$neu/common/qt/bench/ZeichnungBench.cpp" "$alt/common/qt/bench/"
for datei in AnsichtBench.cpp LasttabellenBench.cpp; do
    sed -e 's/#include "Lastfallansicht.h"/#include "Ansicht.h"/' -e '/^using namespace lastfenster;/d' \
        "$neu/loads/app/bench/$datei" > "$alt/loads/app/bench/$datei"
done
for datei in AnsichtBench.cpp TabellenBench.cpp; do
    sed -e 's/#include "Editorbenchposition.h"/#include "Benchposition.h"/' \
        -e 's/#include "Geometrieansicht.h"/#include "Ansicht.h"/' -e '/^using namespace geofenster;/d' \
        "$neu/geometry/app/bench/$datei" > "$alt/geometry/app/bench/$datei"
done

ziele="texpa_fenster_bench moltu2_fenster_bench moltu2_qt_bench common_zeichnung_bench"
for baum in "$neu" "$alt"; do
    [ -f "$baum/build/build.ninja" ] || cmake -S "$baum" -B "$baum/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$baum/build" -j3 --target $ziele >/dev/null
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
aus=$(mktemp -d)
echo "Werte in $aus/werte" >&2
for r in $(seq 1 "$runden"); do
    for lauf in "${laeufe[@]}"; do
        IFS=';' read -r prog filter starts <<<"$lauf"
        for seite in $(for _ in $(seq 1 "$starts"); do echo neu alt; done); do
            baum=$neu; [ $seite = alt ] && baum=$alt
            taskset -c "$kern" "$baum/build/bin/$prog" --benchmark_filter="$filter" \
                --benchmark_format=csv 2>/dev/null |
                awk -F, -v s=$seite -v p=${prog%_bench} \
                    '/^"/ && $1 !~ /_(mean|median|stddev|cv)"$/ {gsub(/"/,"",$1); print s, p ":" $1, $3, $4, $5}' \
                >> "$aus/werte"
        done
    done
    echo "Runde $r von $runden, Last $(cut -d' ' -f1 /proc/loadavg)" >&2
done
python3 - "$aus/werte" <<'PY'
import sys, statistics, collections
w = collections.defaultdict(lambda: collections.defaultdict(list))
einheit = {}
for z in open(sys.argv[1]):
    seite, name, zeit, cpu, e = z.split()
    w[name][seite].append((float(zeit), float(cpu))); einheit[name] = e
print("medians of real time (of CPU time in brackets)")
print(f"{'benchmark':50} {'alt':>16} {'neu':>16} {'neu/alt':>14}  n")
for name in w:
    a, n = w[name].get('alt', []), w[name].get('neu', [])
    if not a or not n: continue
    ma, mn = statistics.median(x[0] for x in a), statistics.median(x[0] for x in n)
    ca, cn = statistics.median(x[1] for x in a), statistics.median(x[1] for x in n)
    print(f"{name:50} {ma:8.2f} ({ca:7.2f}) {mn:8.2f} ({cn:7.2f}) {mn/ma:6.3f} ({cn/ca:5.3f})  {len(n)} {einheit[name]}")
PY
