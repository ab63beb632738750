#!/bin/bash
# Builds benchmarks of this tree and of an older commit side by side and runs
# them in interleaved rounds on one core: the view and drawing benchmarks of
# the editors, and of the solver the profile Cholesky factorisation, the
# whole linear run of the 3000-node wall and the whole adaptive run of the
# deep beam (five levels). Where valgrind is installed, each benchmark
# program then runs once per tree under callgrind, and the instructions per
# iteration of each benchmark are printed first, beside each other with
# their ratio (this tree / old): a count no load on the machine changes, so
# that a change of a few percent shows there. Then the median time of each
# benchmark in both trees with the spread of its runs (smallest to largest)
# and their ratio, each figure followed by its unit.
#
# The load average is printed before and after the rounds (and the 1-minute
# one after each round). The table of the times repeats the 1-minute load
# before and after the rounds and says that the times were taken under load
# when after a round it was above half the processors, at least 2 (the
# benchmark itself counts 1; the reading before the rounds still holds the
# builds of this script and does not count): other processes then share a
# core or its sibling with the benchmark, or its caches and memory, and its
# time ratios may contradict the instruction counts. DRAVO_LASTDATEI names
# another file than /proc/loadavg to read the load from (the check of this
# script gives one).
#
#   scripts/bench-gegen-alten-stand.sh <alter Baum> [Runden] [Kern]
#   scripts/bench-gegen-alten-stand.sh --help
#
# <alter Baum> is a worktree of the older commit (git worktree add --detach
# <dir> <commit>). Both trees are configured and built with the build type
# below, in their folders build/. Benchmarks of the views this tree has and
# the old one lacks are built there from this tree's bench sources; where
# the old tree still has the older names of a view header, of the geometry
# benchmarks' position or of the position builder's type, or has no
# namespace for the windows of an editor, the copied sources are put back
# to those names (only there: an old tree that already has the new names
# takes the sources as they are; one list, umbenennungen below, makes both
# the renames and the lines that name them). The old tree's sources stay as
# they are otherwise, and its bench files are restored afterwards (git
# checkout, and the copies it did not have removed), also when a build
# fails or the script is stopped. A benchmark program the old tree does not
# define (the solver's are not copied: they depend on the test helpers of
# their tree), or a benchmark one of the trees lacks, is left out with a
# line that says so.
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
# The load average, and the processors it is shared by.
lastdatei=${DRAVO_LASTDATEI:-/proc/loadavg}
prozessoren=$(getconf _NPROCESSORS_ONLN)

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
3000-Knoten-Wand, adaptiver Lauf des Wandträgers): mit valgrind zuerst die
Instruktionen je Iteration aus einem Lauf je Baum (callgrind), dann Median und
Spanne der Zeiten je Baum, jeweils mit dem Verhältnis neu/alt, und die Last
vor und nach den Runden.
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

# The bench sources copied from this tree into the old one: per line a
# folder and its files.
kopien=(
  "common/qt/bench QtBenchMain.h QtBenchMain.cpp ZeichnungBench.cpp"
  "loads/app/bench AnsichtBench.cpp LasttabellenBench.cpp"
  "geometry/app/bench AnsichtBench.cpp TabellenBench.cpp"
)
# The renames that put the copies back to the old tree's names. Per line:
# the folder of the copies, the kind, this tree's name, the old tree's name
# and the folder of the old tree where both are looked for. A rename applies
# only where the old tree lacks this tree's name and has its own (an old
# tree that already has the new names takes the sources as they are):
#   kopf        a header: the file <ort>/<neu> is missing, <ort>/<alt> there;
#               #include "<neu>" becomes #include "<alt>"
#   typ         a type: no file below <ort> has the word <neu>, one has
#               <alt>; the word <neu> becomes <alt>
#   namensraum  the windows' namespace <neu>: no file below <ort> declares
#               it; the line "using namespace <neu>;" is struck (<alt> -)
# This one list makes both the sed expressions of the copies and the lines
# that say which renames were made.
umbenennungen=(
  "loads/app/bench kopf Lastfallansicht.h Ansicht.h loads/eingabe"
  "loads/app/bench namensraum lastfenster - loads/app"
  "loads/app/bench typ CPositionsbau CTestposition common"
  "geometry/app/bench kopf Editorbenchposition.h Benchposition.h geometry/app/bench"
  "geometry/app/bench kopf Geometrieansicht.h Ansicht.h geometry/eingabe"
  "geometry/app/bench namensraum geofenster - geometry/app"
  "geometry/app/bench typ CPositionsbau CTestposition common"
)

# The copies in the old tree, put back to the old tree's own once both are
# built, and also when a build fails or the script is stopped: the tracked
# files as committed, the ones the old tree did not have removed.
zurueck() {
    local zeile ordner dateien ordnerliste=() dateiliste=() d
    for zeile in "${kopien[@]}"; do
        read -r ordner dateien <<<"$zeile"
        ordnerliste+=("$ordner")
        for d in $dateien; do dateiliste+=("$ordner/$d"); done
    done
    (cd "$alt" && git checkout -- "${ordnerliste[@]}" && git clean -fq -- "${dateiliste[@]}")
}

# Does the rename <art> <neu> <alt> <ort> apply to the old tree?
gilt() {
    case "$1" in
        kopf) [ ! -f "$alt/$4/$2" ] && [ -f "$alt/$4/$3" ] ;;
        typ) ! grep -rqsw -- "$2" "$alt/$4" && grep -rqsw -- "$3" "$alt/$4" ;;
        namensraum) ! grep -rqsE -- "namespace $2\b" "$alt/$4" ;;
    esac
}
# The sed expression of a rename (names are taken literally).
ausdruck() {  # <art> <neu> <alt>
    local neu=${2//./\\.}
    case "$1" in
        kopf) printf '%s' "s/#include \"$neu\"/#include \"$3\"/" ;;
        typ) printf '%s' "s/\\<$neu\\>/$3/g" ;;
        namensraum) printf '%s' "/^using namespace $neu;/d" ;;
    esac
}
# What a rename does, in words.
beschreibung() {  # <art> <neu> <alt>
    case "$1" in
        kopf) printf '%s' "#include \"$2\" -> #include \"$3\"" ;;
        typ) printf '%s' "$2 -> $3" ;;
        namensraum) printf '%s' "Zeile \"using namespace $2;\" gestrichen" ;;
    esac
}

# Which renames apply, decided on the old tree before anything is copied
# into it: per folder of copies its sed expressions and its description.
declare -A regeln=() text=()
for zeile in "${umbenennungen[@]}"; do
    read -r ordner art neuname altname ort <<<"$zeile"
    if gilt "$art" "$neuname" "$altname" "$ort"; then
        regeln[$ordner]+="$(ausdruck "$art" "$neuname" "$altname")"$'\n'
        text[$ordner]+="; $(beschreibung "$art" "$neuname" "$altname")"
    fi
done

trap zurueck EXIT
liste=""
for zeile in "${kopien[@]}"; do
    read -r ordner dateien <<<"$zeile"
    liste="$liste, $ordner/{${dateien// /,}}"
done
echo "In den alten Baum kopiert aus diesem: ${liste#, }" >&2
for zeile in "${kopien[@]}"; do
    read -r ordner dateien <<<"$zeile"
    ausdruecke=()
    while IFS= read -r a; do
        [ -z "$a" ] || ausdruecke+=(-e "$a")
    done <<<"${regeln[$ordner]:-}"
    for datei in $dateien; do
        if [ ${#ausdruecke[@]} -gt 0 ]; then
            sed "${ausdruecke[@]}" "$neu/$ordner/$datei" >"$alt/$ordner/$datei"
        else
            cp "$neu/$ordner/$datei" "$alt/$ordner/$datei"
        fi
    done
done
if [ ${#text[@]} -eq 0 ]; then
    echo "Umbenennungen in den Kopien: keine (der alte Baum hat die Namen dieses Baums)" >&2
else
    echo "Umbenennungen in den Kopien (auf die Namen des alten Baums):" >&2
    for zeile in "${kopien[@]}"; do
        read -r ordner _ <<<"$zeile"
        [ -z "${text[$ordner]:-}" ] || echo "  $ordner: ${text[$ordner]#; }" >&2
    done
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
# The load average (of 1, 5 and 15 minutes) before and after the rounds and
# the 1-minute one after each round, in $aus/last.txt for the table of the
# times.
: >"$aus/last.txt"
lastzeile() {  # <Zeitpunkt>; sets l1, l5 and l15
    read -r l1 l5 l15 _ <"$lastdatei"
    echo "$1 $l1" >>"$aus/last.txt"
}
lastzeile vor
echo "Last vor den Runden: $l1 $l5 $l15 (Mittel über 1, 5 und 15 Minuten; $prozessoren Prozessoren)" >&2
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
    lastzeile runde
    echo "Runde $r von $runden (zuerst ${reihenfolge%% *}), Last $l1" >&2
done
lastzeile nach
echo "Last nach den Runden: $l1 $l5 $l15 (Mittel über 1, 5 und 15 Minuten; $prozessoren Prozessoren)" >&2

# With valgrind the instructions per iteration come first: no load on the
# machine changes them. The times follow.
instruktionen=nein
if command -v valgrind >/dev/null 2>&1; then
    instruktionen=ja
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
else
    echo "valgrind ist nicht installiert: keine Instruktionen (scripts/install-deps.sh installiert es)." >&2
fi

python3 - "$aus/werte" "$aus/last.txt" "$prozessoren" "$instruktionen" <<'PY'
import sys, os, json, statistics, collections
ordner, lastdatei, prozessoren, instruktionen = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4] == 'ja'
# every time in nanoseconds; a row shows the unit of the new tree's benchmark
faktor = {'ns': 1.0, 'us': 1e3, 'ms': 1e6, 's': 1e9}
w = collections.defaultdict(lambda: collections.defaultdict(list))
einheit = {}
for datei in sorted(os.listdir(ordner)):
    seite, prog = datei.split('-')[:2]
    with open(os.path.join(ordner, datei)) as f:
        lauf = json.load(f)
    for b in lauf.get('benchmarks', []):
        if b.get('run_type', 'iteration') != 'iteration' or b.get('error_occurred') or b.get('skipped'):
            continue
        name = prog + ':' + b['name']
        f = faktor[b.get('time_unit', 'ns')]
        w[name][seite].append((float(b['real_time']) * f, float(b['cpu_time']) * f))
        if seite == 'neu' or name not in einheit:
            einheit[name] = b.get('time_unit', 'ns')
def zeile(x, e):
    f = faktor[e]
    r = [v[0] / f for v in x]
    c = statistics.median(v[1] for v in x) / f
    return f"{statistics.median(r):8.2f} {e:<2} [{min(r):8.2f}-{max(r):8.2f}] ({c:8.2f})"
breite = len(zeile([(1.0, 1.0)], 'ns'))
# The 1-minute load average: before the rounds (still with the builds of
# this script in it), after each round and after the rounds. The benchmark
# running on its core counts 1; above half the processors (at least 2) other
# processes share a core or its sibling with it, or the caches and the
# memory, and its times are not to be trusted.
last = [z.split() for z in open(lastdatei).read().splitlines()]
vor = [float(l) for wann, l in last if wann == 'vor']
waehrend = [float(l) for wann, l in last if wann != 'vor']
grenze = max(2.0, prozessoren / 2)
if instruktionen:
    print()
print("Echtzeit: Median [kleinster-größter Lauf] (Median der CPU-Zeit) je Baum, Verhältnis neu/alt der Mediane")
print(f"Last (Mittel über 1 Minute): vor den Runden {vor[0]:.2f}, nach den Runden {waehrend[-1]:.2f}, "
      f"höchstens {max(waehrend):.2f} nach einer Runde; {prozessoren} Prozessoren")
if max(waehrend) > grenze:
    print(f"Unter Last gemessen (Last über {grenze:g}): andere Prozesse liefen neben den Benchmarks, ihre Zeiten "
          "und deren Verhältnisse sind unsicher" +
          ("; es gelten die Verhältnisse der Instruktionen oben." if instruktionen else "."))
print(f"{'Benchmark':50} {'alt':>{breite}} {'neu':>{breite}} {'neu/alt':>14}  n")
for name in w:
    a, n = w[name].get('alt', []), w[name].get('neu', [])
    if not a or not n:
        print(f"{name:50} nur im {'neuen' if n else 'alten'} Baum gemessen")
        continue
    ma, mn = statistics.median(x[0] for x in a), statistics.median(x[0] for x in n)
    ca, cn = statistics.median(x[1] for x in a), statistics.median(x[1] for x in n)
    print(f"{name:50} {zeile(a, einheit[name])} {zeile(n, einheit[name])} {mn/ma:6.3f} ({cn/ca:5.3f})  {len(n)}")
PY
