#!/usr/bin/env bash
# Builds the programs and runs them or the tests.
#   ./build.sh run    build everything and start the shell on the example position
#                     (without a display: under Xvfb compute it, make a new position
#                     and take a screenshot, and show the results)
#   ./build.sh test   build everything and run all tests (also under the sanitizers)
#   ./build.sh        build only
set -euo pipefail
cd "$(dirname "$0")"
WURZEL=$(pwd)

./scripts/install-deps.sh

JOBS=$(nproc 2>/dev/null || echo 2)

baue() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j"$JOBS"
}

baue_sanitizer() {
  # The computing libraries without windows, with address and undefined
  # behaviour checks.
  cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDRAVO_QT=OFF \
        -DDRAVO_SANITIZE=ON -DDRAVO_BENCHMARK=OFF >/dev/null
  cmake --build build-san -j"$JOBS"
}

case "${1:-build}" in
  build)
    baue
    ;;
  test)
    baue
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$JOBS"
    baue_sanitizer
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-san --output-on-failure -j"$JOBS"
    ;;
  run)
    baue
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      # No screen: the shell on the example under a virtual one (compute,
      # a new position, the ground plan), with the results, the load sums
      # and a screenshot.
      echo "Kein Bildschirm gefunden: die Projektverwaltung läuft unter einem virtuellen Bildschirm."
      exec "$WURZEL/scripts/zelpar-xvfb-test.sh" "$WURZEL/build/bin/zelpar" \
           "$WURZEL/build/bin/beispielposition" "$WURZEL/build/"
    fi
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
    cd "$PROG"
    exec "$WURZEL/build/bin/zelpar"
    ;;
  *)
    echo "Aufruf: $0 [build|test|run]" >&2
    exit 2
    ;;
esac
