#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the run command need,
# but only those that are missing. Safe to call any number of times.
set -euo pipefail

PAKETE=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libbenchmark-dev
  qt6-base-dev libgl-dev fonts-liberation
  xvfb xauth xdotool
  poppler-utils ccache
)

fehlend=()
for p in "${PAKETE[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done

if [ ${#fehlend[@]} -eq 0 ]; then
  exit 0
fi

echo "Installiere fehlende Pakete: ${fehlend[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if ! $SUDO apt-get install -y --no-install-recommends "${fehlend[@]}"; then
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${fehlend[@]}"
fi
