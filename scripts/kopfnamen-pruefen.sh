#!/usr/bin/env bash
# Every header of the tree has a name of its own, so that an #include "X.h"
# can only mean one file whatever include folders a target sees.
#
#   kopfnamen-pruefen.sh <Quellordner>   ends with 1 and names the paths of
#                                        every header name found twice
#   kopfnamen-pruefen.sh --gegenprobe    shows on a small folder of its own
#                                        that a clash is found and a tree
#                                        without one passes
#
# In a git work tree the headers are the tracked ones and the new ones git
# does not ignore, as far as they exist (so build folders are left out); elsewhere every *.h below
# the folder outside build folders and hidden folders.
set -euo pipefail

kopfdateien() {
  local ordner=$1
  if git -C "$ordner" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # a header deleted but not yet committed is gone
    (cd "$ordner" && git ls-files --cached --others --exclude-standard -- '*.h' |
       while IFS= read -r pfad; do [ -f "$pfad" ] && printf '%s\n' "$pfad"; done)
  else
    (cd "$ordner" && find . \( -name 'build*' -o -name '.*' ! -name . \) -prune -o \
       -type f -name '*.h' -print | sed 's|^\./||')
  fi
}

pruefe() {
  local ordner=$1
  local doppelt
  # name<TAB>path, sorted by name; names that occur more than once with all
  # their paths
  doppelt=$(kopfdateien "$ordner" | sort -u |
            awk -F/ '{ print $NF "\t" $0 }' | sort |
            awk -F'\t' '
              $1 == name { pfade = pfade "\n  " $2; n++; next }
              { if (n > 1) print name ":" pfade; name = $1; pfade = "\n  " $2; n = 1 }
              END { if (n > 1) print name ":" pfade }')
  if [ -n "$doppelt" ]; then
    echo "Kopfdateien mit gleichem Namen (jeder Name darf nur einmal vorkommen):" >&2
    echo "$doppelt" >&2
    return 1
  fi
  echo "Alle Kopfdateien haben verschiedene Namen."
}

gegenprobe() {
  local tmp
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' RETURN
  mkdir -p "$tmp/a/x" "$tmp/b" "$tmp/c" "$tmp/build-san"
  : >"$tmp/a/x/Gleich.h"; : >"$tmp/b/Gleich.h"; : >"$tmp/c/Anders.h"
  : >"$tmp/c/Gleich.cpp"; : >"$tmp/build-san/Anders.h"
  local ausgabe
  if ausgabe=$(pruefe "$tmp" 2>&1); then
    echo "Gegenprobe: zwei Kopfdateien Gleich.h wurden nicht gefunden." >&2
    return 1
  fi
  for pfad in a/x/Gleich.h b/Gleich.h; do
    if ! grep -qxF "  $pfad" <<<"$ausgabe"; then
      echo "Gegenprobe: $pfad fehlt in der Meldung:" >&2
      echo "$ausgabe" >&2
      return 1
    fi
  done
  # Sources and build folders do not count: without the second header the
  # folder passes.
  rm "$tmp/b/Gleich.h"
  if ! pruefe "$tmp" >/dev/null; then
    echo "Gegenprobe: ein Ordner ohne doppelte Kopfdatei wurde abgewiesen." >&2
    return 1
  fi
  echo "Gegenprobe bestanden."
}

case "${1:-}" in
  --gegenprobe) gegenprobe ;;
  "") echo "Aufruf: $0 <Quellordner> | --gegenprobe" >&2; exit 2 ;;
  *) pruefe "$1" ;;
esac
