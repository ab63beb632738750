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
set -euo pipefail
cd "$(dirname "$0")"
WURZEL=$(pwd)

./scripts/install-deps.sh

JOBS=$(nproc 2>/dev/null || echo 2)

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

case "${1:-build}" in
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
    if [ ${#DATEN} -gt 80 ]; then
      echo "Der Datenpfad $DATEN ist länger als 80 Zeichen; die Programme nehmen ihn nicht an." >&2
      exit 1
    fi
    "$WURZEL/build/bin/beispielposition" "$DATEN" BEISPIEL
    # the shell's state files: the example is the current position, its
    # ground plan shown
    mkdir -p "$PROG"
    printf '%s' ".BEISPIEL" >"${PROG}EXT"; truncate -s 81 "${PROG}EXT"
    printf '%s' "$DATEN" >"${PROG}DPFAD"; truncate -s 81 "${PROG}DPFAD"
    printf 'OKAY' >"${PROG}IO"
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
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
  *)
    echo "Aufruf: $0 [build|test|run]" >&2
    exit 2
    ;;
esac
