#!/usr/bin/env bash
# Builds the programs and runs them or the tests.
#   ./build.sh run    build everything and start the shell on the example position
#                     (without a display: under Xvfb compute it, make a new position
#                     and take a screenshot, and show the results)
#   ./build.sh test   build the programs, the benchmarks and the tests of the
#                     computing code and run those tests and a start of every
#                     benchmark there; then build everything but the benchmarks
#                     with the sanitizers and run all tests there, the windows
#                     and the Xvfb tests included
#   ./build.sh        build only
# DRAVO_JOBS=<n> in the environment sets the number of parallel build and
# test jobs (unset or empty: the number of processors).
set -euo pipefail
cd "$(dirname "$0")"
WURZEL=$(pwd)

BEFEHL=${1:-build}
case "$BEFEHL" in
  build | test | run) ;;
  *)
    echo "Aufruf: $0 [build|test|run]" >&2
    exit 2
    ;;
esac

if [ -n "${DRAVO_JOBS:-}" ]; then
  case "$DRAVO_JOBS" in
    *[!0-9]* | 0*)
      echo "DRAVO_JOBS muss eine ganze Zahl ab 1 sein, nicht \"$DRAVO_JOBS\"." >&2
      exit 2
      ;;
  esac
  JOBS=$DRAVO_JOBS
else
  JOBS=$(nproc 2>/dev/null || echo 2)
fi

# Length in bytes (the programs count the bytes of a path, not its letters).
bytes() {
  printf '%s' "$1" | wc -c
}

# The data path the run command uses must be one the programs accept (at
# most 80 bytes with its closing "/"): checked before anything is installed
# or built. $1 the data path, $2 the folder it lies in relative to which
# the limit is said, $3 the case ("", " ohne Bildschirm").
pruefe_datenpfad() {
  local pfad=$1 ordner=$2 fall=$3 laenge rest
  laenge=$(bytes "$pfad")
  if [ "$laenge" -gt 80 ]; then
    rest=$((laenge - $(bytes "$ordner")))
    echo "Der Datenpfad $pfad ist $laenge Bytes lang; die Programme nehmen höchstens 80 an." >&2
    echo "Für \"$0 run\"$fall darf der Pfad des Ordners $ordner höchstens $((80 - rest)) Bytes lang sein" \
         "(jetzt $(bytes "$ordner")). Es wurde nichts gebaut." >&2
    exit 1
  fi
}

if [ "$BEFEHL" = run ]; then
  # The example is written into build/daten/ in any case; without a screen
  # the shell's Xvfb script then runs in build/xvfb/ with the data path
  # build/xvfb/daten/ (a folder it takes as its real path).
  pruefe_datenpfad "$WURZEL/build/daten/" "$WURZEL" ""
  BILDSCHIRM=ja
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    BILDSCHIRM=nein
    pruefe_datenpfad "$(realpath -m "$WURZEL/build/xvfb")/daten/" "$(realpath -m "$WURZEL")" \
                     " ohne Bildschirm"
  fi
fi

./scripts/install-deps.sh

konfiguriere() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
}

baue() {
  konfiguriere
  cmake --build build -j"$JOBS"
}

# The programs, tools and benchmarks of the normal build, and the test
# programs of the computing code (the others are built and run with the
# sanitizers only).
baue_programme() {
  konfiguriere
  cmake --build build -j"$JOBS" --target programme optimierte_tests
}

baue_sanitizer() {
  # Programs and tests with address and undefined behaviour checks, the
  # windows included; the benchmarks are left out (they measure the normal
  # build). Debug information of line tables only (-g1): enough for the
  # sanitizers' stack traces with file and line, and a quarter less
  # compile time than full information.
  cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
        -DDRAVO_QT=ON -DDRAVO_SANITIZE=ON -DDRAVO_BENCHMARK=OFF >/dev/null
  cmake --build build-san -j"$JOBS"
}

case "$BEFEHL" in
  build)
    baue
    ;;
  test)
    baue_programme
    baue_sanitizer
    # Each test program is one CTest test that runs its tests in a random
    # order; on a failure its output names the failing tests and the seed of
    # the order. A folder without tests is an error, not a pass. Both runs
    # run to the end; the command fails when either failed.
    fehler=0
    # What ships: the tests of the computing code (the solver's also with
    # the generic copy of its kernel), short mutation runs and one start of
    # every benchmark, in the optimised build.
    ctest --test-dir build -L optimiert --output-on-failure --no-tests=error -j"$JOBS" || fehler=1
    # Everything with the sanitizers. Leaks inside the system's libraries
    # that no program can free are listed in the suppression file (each
    # entry says why).
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      LSAN_OPTIONS="suppressions=$WURZEL/scripts/lsan-unterdrueckungen.txt:print_suppressions=0" \
      QT_QPA_PLATFORM=offscreen ctest --test-dir build-san --output-on-failure --no-tests=error -j"$JOBS" ||
      fehler=1
    exit "$fehler"
    ;;
  run)
    baue
    DATEN="$WURZEL/build/daten/"
    PROG="$WURZEL/build/zelpar/"
    "$WURZEL/build/bin/beispielposition" "$DATEN" BEISPIEL
    # the shell's state files: the example is the current position, its
    # ground plan shown
    mkdir -p "$PROG"
    printf '%s' ".BEISPIEL" >"${PROG}EXT"; truncate -s 81 "${PROG}EXT"
    printf '%s' "$DATEN" >"${PROG}DPFAD"; truncate -s 81 "${PROG}DPFAD"
    printf 'OKAY' >"${PROG}IO"
    if [ "$BILDSCHIRM" = nein ]; then
      # No screen: the shell's session on the example under a virtual one
      # (compute, a new position, the ground plan, the plot settings), with
      # the results, the load sums and a screenshot. It runs in a folder of
      # its own, so that the example and the shell's state files above stay
      # as they are for a later run with a screen.
      echo "Kein Bildschirm gefunden: die Projektverwaltung läuft unter einem virtuellen Bildschirm."
      exec "$WURZEL/scripts/zelpar-xvfb-test.sh" "$WURZEL/build/bin/zelpar" \
           "$WURZEL/build/bin/beispielposition" "$WURZEL/build/xvfb/"
    fi
    cd "$PROG"
    exec "$WURZEL/build/bin/zelpar"
    ;;
esac
