# What the shell checks of the scripts share, sourced as their first step
# with the source folder as $1: quelle (the source folder, its real path),
# wurzel (a temporary folder of the check's, removed when it ends), fehler
# (0 until falsch is called) and falsch <text>, which reports a failure and
# lets the check go on to the next case.
quelle=$(realpath "$1")
wurzel=$(realpath "$(mktemp -d)")
trap 'rm -rf "$wurzel"' EXIT
fehler=0

falsch() {
  echo "FEHLER: $*" >&2
  fehler=1
}
