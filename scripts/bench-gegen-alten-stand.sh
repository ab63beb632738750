#!/bin/bash
# Builds benchmarks of this tree and of an older commit side by side and runs
# them in interleaved rounds on one core: the view and drawing benchmarks of
# the editors, and of the solver the profile Cholesky factorisation, the
# whole linear run of the 3000-node wall and the whole adaptive run of the
# deep beam (five levels). Prints the median of each benchmark in both trees
# with the spread of its runs (smallest to largest) and their ratio (this
# tree / old). Where valgrind is installed, each benchmark program then runs
# once per tree under callgrind, and the instructions per iteration of each
# benchmark are printed beside each other: a count no load on the machine
# changes, so that a change of a few percent shows there.
#
#   scripts/bench-gegen-alten-stand.sh <alter Baum> [Runden] [Kern]
#   scripts/bench-gegen-alten-stand.sh --help
#
# <alter Baum> is a worktree of the older commit (git worktree add --detach
# <dir> <commit>). Both trees are configured and built with the build type
# below, in their folders build/. Benchmarks of the views this tree has and
# the old one lacks are built there from this tree's bench sources; where
# the old tree still has the older names of a view header, of the geometry
# benchmarks' position or has no namespace for the windows of an editor, the
# copied sources are put back to those names (only there: an old tree that
# already has the new names takes the sources as they are). The old tree's
# sources stay as they are otherwise, and its bench files are restored
# afterwards (git checkout), also when a build fails or the script is
# stopped. A benchmark program the old tree does not define (the solver's
# are not copied: they depend on the test helpers of their tree), or a
# benchmark one of the trees lacks, is left out with a line that says so.
#
# Within a round every benchmark runs in both trees one after the other:
# this tree first in odd rounds, the old one first in even rounds, so that
# neither gains from always running second (a warm file cache, a clock that
# has settled).
#
# The instruction counts: callgrind dumps its counts before the benchmark's
# timed loop starts (benchmark::State::StartKeepRunning) and after it ends
# (FinishKeepRunning); what lies between, divided by the loop's iterations,
# is printed. The program's start and the set-up of a benchmark outside its
# loop are not counted, parts of the loop whose timing the benchmark pauses
# are. Each benchmark runs one iteration (--benchmark_min_time=1x where the
# installed Google Benchmark knows it, else 0, with which version 1.7 stops
# after the first iteration), or the fixed number of iterations it sets
# itself (the adaptive run: 5). The solver's counts repeat to the
# instruction; those of drawings with texts vary from run to run inside Qt
# (QTextLayout::glyphRuns), by up to 2 % with the node and element numbers.
#
# A wrong call prints the usage and ends with 2. A failed configuration or
# build names the tree and shows the last lines of its output, and the
# script ends with 1. The figures are read from the benchmarks' JSON output
# (one benchmark may have counters another lacks).
set -euo pipefail

# The build type of both trees. It must be the one build.sh configures, so
# that the figures are those of the programs the README's commands build.
BAUTYP=RelWithDebInfo

nutzung() {
    cat <<EOF
Aufruf: $0 <alter Baum> [Runden] [Kern]
       $0 --help
  <alter Baum>  ein Arbeitsbaum des älteren Stands
                (git worktree add --detach <Ordner> <Commit>)
  Runden        Zahl der verschränkten Runden (Vorgabe 7)
  Kern          Nummer des Prozessorkerns, auf dem gemessen wird (Vorgabe 0)
Baut beide Bäume (Bautyp $BAUTYP, wie build.sh) und vergleicht die Benchmarks
der Ansichten und Zeichnungen und des Lösers (Profilzerlegung, ganzer Lauf der
3000-Knoten-Wand, adaptiver Lauf des Wandträgers): Median und Spanne der
Läufe je Baum und das Verhältnis neu/alt; mit valgrind auch die Instruktionen
je Iteration aus einem Lauf je Baum (callgrind).
EOF
}
falscher_aufruf() {  # <Grund>
    echo "$1" >&2
    nutzung >&2
    exit 2
}
ganze_zahl() {
    case "$1" in '' | *[!0-9]*) return 1 ;; esac
}

case "${1:-}" in
    -h | --help)
        nutzung
        exit 0
        ;;
    -*) falscher_aufruf "Unbekannte Option $1." ;;
esac
if [ $# -lt 1 ] || [ $# -gt 3 ]; then
    falscher_aufruf "Erwartet werden ein bis drei Argumente, nicht $#."
fi
runden=${2:-7}
kern=${3:-0}
if ! ganze_zahl "$runden" || [ "$((10#$runden))" -lt 1 ]; then
    falscher_aufruf "Die Zahl der Runden muss eine ganze Zahl ab 1 sein, nicht \"$runden\"."
fi
runden=$((10#$runden))
if ! ganze_zahl "$kern" || ! taskset -c "$kern" true 2>/dev/null; then
    falscher_aufruf "Auf dem Kern \"$kern\" kann hier nichts laufen."
fi
if [ ! -f "$1/CMakeLists.txt" ]; then
    falscher_aufruf "$1 ist kein Quellbaum (kein Ordner mit einer CMakeLists.txt)."
fi
neu=$(cd "$(dirname "$0")/.." && pwd)
alt=$(cd "$1" && pwd)
if [ "$neu" = "$alt" ]; then
    falscher_aufruf "Der alte Baum ist dieser Baum selbst."
fi
if ! git -C "$alt" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    falscher_aufruf "$alt ist kein git-Arbeitsbaum (seine Bench-Dateien werden am Ende mit git zurückgesetzt)."
fi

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

# "<commit>" or "<commit>, mit Änderungen, die nicht eingecheckt sind"
stand() {
    local s
    s=$(git -C "$1" rev-parse --short HEAD 2>/dev/null || echo "ohne Commit")
    if [ -n "$(git -C "$1" status --porcelain --untracked-files=no 2>/dev/null)" ]; then
        s="$s, mit Änderungen, die nicht eingecheckt sind"
    fi
    printf '%s' "$s"
}
echo "Neuer Baum: $neu ($(stand "$neu"))" >&2
echo "Alter Baum: $alt ($(stand "$alt"))" >&2
echo "Bautyp beider Bäume: $BAUTYP (wie build.sh), gebaut in <Baum>/build" >&2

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
# $1 the type of this tree, $2 the old tree's name of it (looked for in
# common/, where the types the benchmarks share are).
typname() {
    if ! grep -rqsw "$1" "$alt/common" && grep -rqsw "$2" "$alt/common"; then
        printf '%s\n' "-e" "s/\\<$1\\>/$2/g"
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
# Says which renames the sed expressions make in the named copies.
# $1 the copies, then the expressions as kopfname and namensraum give them.
beschreibe() {
    local kopien=$1 text="" a
    shift
    for a in "$@"; do
        case "$a" in
            -e) ;;
            s/*)
                a=${a#s/}
                a=${a%/g}
                a=${a%/}
                a=${a//\\[<>]/}
                text="$text; ${a%%/*} -> ${a#*/}"
                ;;
            /*/d)
                a=${a#/^}
                text="$text; Zeile \"${a%/d}\" gestrichen"
                ;;
        esac
    done
    echo "  $kopien: ${text#; }" >&2
}

echo "In den alten Baum kopiert aus diesem: common/qt/bench/{QtBenchMain.h,QtBenchMain.cpp,ZeichnungBench.cpp}," \
     "loads/app/bench/{AnsichtBench.cpp,LasttabellenBench.cpp}, geometry/app/bench/{AnsichtBench.cpp,TabellenBench.cpp}" >&2
cp "$neu/common/qt/bench/QtBenchMain.h" "$neu/common/qt/bench/QtBenchMain.cpp" \
   "$neu/common/qt/bench/ZeichnungBench.cpp" "$alt/common/qt/bench/"
mapfile -t lastregeln < <(kopfname loads/eingabe Lastfallansicht.h Ansicht.h; namensraum loads/app lastfenster
                          typname CPositionsbau CTestposition)
for datei in AnsichtBench.cpp LasttabellenBench.cpp; do
    kopiere "$neu/loads/app/bench/$datei" "$alt/loads/app/bench/$datei" "${lastregeln[@]}"
done
mapfile -t georegeln < <(kopfname geometry/app/bench Editorbenchposition.h Benchposition.h
                         kopfname geometry/eingabe Geometrieansicht.h Ansicht.h
                         namensraum geometry/app geofenster
                         typname CPositionsbau CTestposition)
for datei in AnsichtBench.cpp TabellenBench.cpp; do
    kopiere "$neu/geometry/app/bench/$datei" "$alt/geometry/app/bench/$datei" "${georegeln[@]}"
done
if [ ${#lastregeln[@]} -eq 0 ] && [ ${#georegeln[@]} -eq 0 ]; then
    echo "Umbenennungen in den Kopien: keine (der alte Baum hat die Namen dieses Baums)" >&2
else
    echo "Umbenennungen in den Kopien (auf die Namen des alten Baums):" >&2
    [ ${#lastregeln[@]} -eq 0 ] || beschreibe "loads/app/bench" "${lastregeln[@]}"
    [ ${#georegeln[@]} -eq 0 ] || beschreibe "geometry/app/bench" "${georegeln[@]}"
fi

# The benchmark programs; a tree builds those its CMake files define.
programme="texpa_fenster_bench moltu2_fenster_bench moltu2_qt_bench common_zeichnung_bench
           dravolinek_adaptiv_bench dravolinek_bench dravolinek_lauf_bench"
definiert() {  # <Baum> <Programm>
    grep -rqsE --include=CMakeLists.txt "add_executable\($2([[:space:]]|\))" "$1"
}
# The compiler's options (what the build type and the build file make of
# them) for one object of the library $2 (the solver's core, the drawing
# library) in the build of the tree $1, which dravolinek_bench or
# common_zeichnung_bench link; a batched library compiles its sources in
# Unity/ files.
optionen() {
    ninja -C "$1/build" -t commands dravolinek_bench common_zeichnung_bench 2>/dev/null |
        grep -m1 -- "CMakeFiles/$2\.dir/" | tr ' ' '\n' |
        grep -E '^(-O[0-9sgz]?|-g[0-9a-z]*|-march=.*|-mtune=.*|-f(no-)?(lto|unroll|inline|fast-math|tree-vectorize).*|-DNDEBUG)$' |
        tr '\n' ' ' || true
}
declare -A gebaut
for baum in "$neu" "$alt"; do
    ziele=""
    for p in $programme; do
        if definiert "$baum" "$p"; then
            ziele="$ziele $p"
            gebaut["$baum/$p"]=1
        else
            echo "Der Baum $baum definiert kein Programm $p: seine Benchmarks fallen weg." >&2
        fi
    done
    protokoll="$aus/bau-$(basename "$baum").txt"
    echo "Baue in $baum:$ziele" >&2
    if cmake -S "$baum" -B "$baum/build" -G Ninja -DCMAKE_BUILD_TYPE="$BAUTYP" >"$protokoll" 2>&1 &&
       cmake --build "$baum/build" -j3 --target $ziele >>"$protokoll" 2>&1; then
        for bibliothek in dravolinek_kern common_zeichnung; do
            flags=$(optionen "$baum" "$bibliothek")
            [ -z "$flags" ] || echo "  Übersetzeroptionen ($bibliothek): ${flags% }" >&2
        done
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
alle_laeufe=(
  "texpa_fenster_bench;^BM_(Neuzeichnen|NeuzeichnenMitNummern|NeuzeichnenNachAenderung|NeuzeichnenGezoomt|TastePlus|TasteMinus|KnotentabelleOeffnen)$;1"
  "texpa_fenster_bench;^BM_Hineinzoomen;3"
  "moltu2_fenster_bench;^BM_(NeuzeichnenMitNummern|NeuzeichnenGefuelltMitNummern|KnotentabelleOeffnen)$;1"
  "moltu2_qt_bench;^QtBild/1$;1"
  "common_zeichnung_bench;^BM_QtLinien;1"
  "dravolinek_adaptiv_bench;^Profilzerlegung/Kern:[01]$;1"
  "dravolinek_bench;^GanzerLauf/49/59$;1"
  "dravolinek_lauf_bench;^Wandtraegerlauf/24/12(/|$);1"
)
# Only what both trees have: the program, and a benchmark its filter selects.
laeufe=()
for lauf in "${alle_laeufe[@]}"; do
    IFS=';' read -r prog filter _ <<<"$lauf"
    fehlt=""
    for baum in "$neu" "$alt"; do
        if [ -z "${gebaut["$baum/$prog"]:-}" ] ||
           [ -z "$("$baum/build/bin/$prog" --benchmark_list_tests=true --benchmark_filter="$filter" 2>/dev/null)" ]; then
            fehlt="$fehlt $baum"
        fi
    done
    if [ -n "$fehlt" ]; then
        echo "Kein Benchmark $prog $filter in:$fehlt; die Zeile fällt weg." >&2
    else
        laeufe+=("$lauf")
    fi
done

# Runs a benchmark program with its output into $1; on a failure says $2,
# shows the last lines of its error output and ends the script with 1.
starte() {
    local ausgabe=$1 text=$2
    shift 2
    if ! "$@" >"$ausgabe" 2>"$aus/fehler.txt"; then
        echo "$text" >&2
        tail -n 10 "$aus/fehler.txt" >&2
        exit 1
    fi
}

mkdir "$aus/werte"
echo "Werte in $aus" >&2
nummer=0
for r in $(seq 1 "$runden"); do
    if [ $((r % 2)) -eq 1 ]; then reihenfolge="neu alt"; else reihenfolge="alt neu"; fi
    for lauf in "${laeufe[@]}"; do
        IFS=';' read -r prog filter starts <<<"$lauf"
        for _ in $(seq 1 "$starts"); do
            for seite in $reihenfolge; do
                baum=$neu; [ "$seite" = alt ] && baum=$alt
                nummer=$((nummer + 1))
                datei="$aus/werte/$seite-${prog%_bench}-$nummer.json"
                starte "$datei" "$prog im Baum $baum ist fehlgeschlagen:" \
                    taskset -c "$kern" "$baum/build/bin/$prog" --benchmark_filter="$filter" --benchmark_format=json
            done
        done
    done
    echo "Runde $r von $runden (zuerst ${reihenfolge%% *}), Last $(cut -d' ' -f1 /proc/loadavg)" >&2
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
def zeile(x):
    e = [v[0] for v in x]
    return f"{statistics.median(e):8.2f} [{min(e):8.2f}-{max(e):8.2f}] ({statistics.median(v[1] for v in x):8.2f})"
breite = len(zeile([(1.0, 1.0)]))
print("Echtzeit: Median [kleinster-größter Lauf] (Median der CPU-Zeit) je Baum, Verhältnis neu/alt der Mediane")
print(f"{'Benchmark':50} {'alt':>{breite}} {'neu':>{breite}} {'neu/alt':>14}  n")
for name in w:
    a, n = w[name].get('alt', []), w[name].get('neu', [])
    if not a or not n:
        print(f"{name:50} nur im {'neuen' if n else 'alten'} Baum gemessen")
        continue
    ma, mn = statistics.median(x[0] for x in a), statistics.median(x[0] for x in n)
    ca, cn = statistics.median(x[1] for x in a), statistics.median(x[1] for x in n)
    print(f"{name:50} {zeile(a)} {zeile(n)} {mn/ma:6.3f} ({cn/ca:5.3f})  {len(n)} {einheit[name]}")
PY

if ! command -v valgrind >/dev/null 2>&1; then
    echo "valgrind ist nicht installiert: keine Instruktionen (scripts/install-deps.sh installiert es)." >&2
    exit 0
fi
# Google Benchmark from 1.8 takes a number of iterations ("1x"); 1.7 only a
# time, with which 0 stops after the first iteration. A program that ends
# its own main() may ignore a flag it does not know, one with
# BENCHMARK_MAIN() does not: the solver's benchmark tells.
if "$neu/build/bin/dravolinek_bench" --benchmark_filter='^$' --benchmark_min_time=1x >/dev/null 2>&1; then
    einmal=1x
else
    einmal=0
fi
mkdir "$aus/callgrind"
i=0
for lauf in "${laeufe[@]}"; do
    IFS=';' read -r prog filter _ <<<"$lauf"
    i=$((i + 1))
    for seite in neu alt; do
        baum=$neu; [ "$seite" = alt ] && baum=$alt
        echo "callgrind: $prog $filter im Baum $baum" >&2
        ziel="$aus/callgrind/$seite-${prog%_bench}-$i"
        starte "$ziel.json" "$prog im Baum $baum ist unter callgrind fehlgeschlagen:" \
            valgrind --tool=callgrind --callgrind-out-file="$ziel.out" \
            --dump-before='benchmark::State::StartKeepRunning*' \
            --dump-after='benchmark::State::FinishKeepRunning*' \
            "$baum/build/bin/$prog" --benchmark_filter="$filter" --benchmark_min_time="$einmal" \
            --benchmark_format=json
    done
done
python3 - "$aus/callgrind" "$einmal" <<'PY'
import sys, os, json, glob, collections
ordner, einmal = sys.argv[1], sys.argv[2]
w = collections.defaultdict(dict)
for datei in sorted(glob.glob(os.path.join(ordner, '*.json')), key=lambda d: int(d.rsplit('-', 1)[1][:-5])):
    seite, prog = os.path.basename(datei).split('-')[:2]
    with open(datei) as f:
        bench = [b for b in json.load(f).get('benchmarks', []) if b.get('run_type', 'iteration') == 'iteration']
    # The parts callgrind dumped after a timed loop, in the order they ran.
    teile = glob.glob(datei[:-5] + '.out.*')
    teile.sort(key=lambda t: int(t.rsplit('.', 1)[1]))
    schleifen = []
    for t in teile:
        ausloeser, summe = '', None
        with open(t) as f:
            for z in f:
                if z.startswith('desc: Trigger:'):
                    ausloeser = z
                elif z.startswith('summary:'):
                    summe = int(z.split()[1])
                    break
        if '--dump-after=' in ausloeser and summe is not None:
            schleifen.append(summe)
    # A benchmark that fails before its loop runs none.
    gut = [b for b in bench if not b.get('error_occurred') and not b.get('skipped')]
    if len(schleifen) == len(bench):
        paare = zip(bench, schleifen)
    elif len(schleifen) == len(gut):
        paare = zip(gut, schleifen)
    else:
        print(f"{prog} ({seite}): {len(schleifen)} Messschleifen auf {len(bench)} Benchmarks, nicht zuzuordnen")
        continue
    for b, summe in paare:
        if b.get('error_occurred') or b.get('skipped'):
            continue
        w[prog + ':' + b['name']][seite] = (summe / int(b['iterations']), int(b['iterations']))
print()
print(f"Instruktionen je Iteration in Millionen (callgrind, ein Programmlauf je Baum mit --benchmark_min_time={einmal}: "
      "eine Iteration, wo ein Benchmark keine Zahl festlegt; gezählt vom Beginn bis zum Ende der Messschleife, "
      "pausierte Teile darin eingeschlossen, ohne Programmstart und Vorbereitung)")
print("Die Zählungen des Lösers wiederholen sich auf die Instruktion genau; in Qt (QTextLayout::glyphRuns) schwanken "
      "sie von Lauf zu Lauf, in den Zeichnungen mit Nummern um bis zu 2 %.")
print(f"{'Benchmark':50} {'alt':>12} {'neu':>12} {'neu/alt':>8}  Iterationen")
for name in w:
    a, n = w[name].get('alt'), w[name].get('neu')
    if not a or not n:
        print(f"{name:50} nur im {'neuen' if n else 'alten'} Baum gezählt")
        continue
    print(f"{name:50} {a[0] / 1e6:12.3f} {n[0] / 1e6:12.3f} {n[0] / a[0]:8.4f}  {a[1]}/{n[1]}")
PY
