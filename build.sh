#!/usr/bin/env bash
# Builds the programs and runs them or the tests.
#   ./build.sh run    build everything and start the solver on the example position
#                     (without a display: compute it under Xvfb and show the results)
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
    DATEN="$WURZEL/build/daten/"
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      # No screen: compute the example under a virtual one (start, Return,
      # Escape) and show where the results are and the report's load sums.
      echo "Kein Bildschirm gefunden: das Beispiel wird unter einem virtuellen Bildschirm berechnet."
      exec "$WURZEL/scripts/xvfb-test.sh" "$WURZEL/build/bin/dravolinek" \
           "$WURZEL/build/bin/beispielposition" "$DATEN"
    fi
    "$WURZEL/build/bin/beispielposition" "$DATEN" BEISPIEL
    exec "$WURZEL/build/bin/dravolinek" .BEISPIEL "@$DATEN"
    ;;
  *)
    echo "Aufruf: $0 [build|test|run]" >&2
    exit 2
    ;;
esac
