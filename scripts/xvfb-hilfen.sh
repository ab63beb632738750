# Shared parts of the scripts that drive a program under a virtual X server
# with xdotool. Sourced by them (bash, set -euo pipefail), not run on its own.

# Waits up to 20 s for a window whose title matches $2 and stores the id of
# the newest such window in the variable named $1; fails with the message $3
# when none appeared. Gives the window the keyboard: without a window manager
# nothing gives a new window the keyboard.
warte_auf_fenster() {
  local -n _fenster_id=$1
  _fenster_id=$(timeout 20 xdotool search --sync --name "$2" | tail -n 1)
  if [ -z "$_fenster_id" ]; then
    echo "$3" >&2
    return 1
  fi
  xdotool windowfocus --sync "$_fenster_id"
}

# Waits up to 10 s for the program with the process id $1 to end after what
# $2 names (the key that ends it), lifts the EXIT trap that would kill it and
# requires its exit code 0.
warte_auf_ende() {
  local pid=$1 ausloeser=$2
  local frist=$((SECONDS + 10))
  while kill -0 "$pid" 2>/dev/null; do
    if [ $SECONDS -ge $frist ]; then
      echo "Das Programm hat sich nach $ausloeser nicht beendet." >&2
      return 1
    fi
    sleep 0.1
  done
  trap - EXIT
  local code=0
  wait "$pid" || code=$?
  if [ "$code" -ne 0 ]; then
    echo "Das Programm endete mit $code statt 0." >&2
    return 1
  fi
}
