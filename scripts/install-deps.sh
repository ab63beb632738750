#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the run command need,
# but only those that are missing, and the German locale de_DE.UTF-8 the
# number-format test runs under. Safe to call any number of times.
set -euo pipefail

PAKETE=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libbenchmark-dev
  valgrind  # the instruction counts of scripts/bench-gegen-alten-stand.sh
  qt6-base-dev qt6-translations-l10n libgl-dev fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool x11-apps python3
  poppler-utils ccache imagemagick
  libsuitesparse-dev
  locales
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

fehlend=()
for p in "${PAKETE[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done

if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installiere fehlende Pakete: ${fehlend[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! $SUDO apt-get install -y --no-install-recommends "${fehlend[@]}"; then
    $SUDO apt-get update
    $SUDO apt-get install -y --no-install-recommends "${fehlend[@]}"
  fi
fi

# The programs must read and write numbers with a decimal point whatever the
# locale; a test checks that under a German one (decimal comma).
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Erzeuge das Gebietsschema de_DE.UTF-8"
  # localedef reports harmless warnings with a non-zero code; the test below
  # decides.
  $SUDO localedef -i de_DE -c -f UTF-8 -A /usr/share/locale/locale.alias de_DE.UTF-8 || true
  if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Das Gebietsschema de_DE.UTF-8 konnte nicht erzeugt werden." >&2
    exit 1
  fi
fi
