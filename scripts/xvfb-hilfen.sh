# Shared parts of the scripts that drive a program under a virtual X server
# with xdotool. Sourced by them (bash, set -euo pipefail), not run on its own.

# Waits up to 20 s for a window whose title matches $2 and stores the id of
# the newest such window in the variable named $1; fails with the message $3
# when none appeared. Only a window on the screen counts: one that has its
# title but is not shown yet cannot take the keyboard. Gives the window the
# keyboard: without a window manager nothing gives a new window the keyboard.
warte_auf_fenster() {
  local -n _fenster_id=$1
  _fenster_id=$(timeout 20 xdotool search --sync --onlyvisible --name "$2" | tail -n 1)
  if [ -z "$_fenster_id" ]; then
    echo "$3" >&2
    return 1
  fi
  xdotool windowfocus --sync "$_fenster_id"
}

# Size of the file $1 in bytes, -1 when it does not exist.
groesse() {
  if [ -f "$1" ]; then stat -c %s "$1"; else echo -1; fi
}

# Types each argument into the dialog's field that has the keyboard and
# presses Return after it, which walks on to the next field (an empty
# argument: Return alone).
tippe_felder() {
  local wert
  for wert in "$@"; do
    [ -z "$wert" ] || xdotool type --delay 20 -- "$wert"
    xdotool key Return
  done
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

# Waits up to $2 s until no window whose title matches $1 is left; fails
# with "<$3> "<$1>" hat sich nicht geschlossen." (for $3 "Der Dialog" or
# "Das Fenster") when one is still there.
warte_auf_schliessen() {
  local name=$1 frist=$((SECONDS + $2)) was=$3
  while xdotool search --name "$name" >/dev/null 2>&1; do
    if [ $SECONDS -ge $frist ]; then
      echo "$was \"$name\" hat sich nicht geschlossen." >&2
      return 1
    fi
    sleep 0.1
  done
}

# Waits up to $1 s until the command from $2 on succeeds, trying it every
# 0.1 s; fails when it still does not by then (the caller says why).
warte_bis() {
  local frist=$((SECONDS + $1))
  shift
  until "$@"; do
    if [ $SECONDS -ge $frist ]; then
      return 1
    fi
    sleep 0.1
  done
}

# True when the file $1 has $2 bytes.
groesse_ist() {
  [ "$(stat -c %s "$1" 2>/dev/null)" = "$2" ]
}

# Starts the program $2 in the folder $3 with the arguments from $4 on, in
# the background, stores its process id in the variable named $1 and sets
# the EXIT trap that ends it when anything after fails.
starte_im_ordner() {
  local -n _programm_pid=$1
  local programm=$2 ordner=$3
  shift 3
  (cd "$ordner" && exec "$programm" "$@") &
  _programm_pid=$!
  trap "kill $_programm_pid 2>/dev/null || true" EXIT
}

# Starts the editor $3 in the working folder $4 on the position BEISPIEL of
# the data path $5 and waits for its window, titled $6; the process id and
# the window id go into the variables named $1 and $2.
starte_auf_beispiel() {
  starte_im_ordner "$1" "$3" "$4" .BEISPIEL "@$5"
  warte_auf_fenster "$2" "$6" "Das Fenster \"$6\" ist nicht erschienen."
}

# Runs this script again with --unter-x and the arguments from $4 on under
# a virtual X server with the screen $3 (e.g. 1280x800x24); the runtime
# folder $1 is made for it (mode 700), HOME is $2 unless $2 is empty.
# QT_QPA_PLATFORM may be set to offscreen for the other tests; this run
# needs X.
nochmal_unter_xvfb() {
  local laufzeit=$1 heim=$2 bildschirm=$3
  shift 3
  mkdir -p -m 700 "$laufzeit"
  local umgebung=(XDG_RUNTIME_DIR="$laufzeit")
  [ -z "$heim" ] || umgebung+=(HOME="$heim")
  env -u QT_QPA_PLATFORM "${umgebung[@]}" \
    xvfb-run -a -s "-screen 0 $bildschirm" "$0" --unter-x "$@"
}

# Checks the call <programm> <beispielposition>, followed by the optional
# argument named $2 unless $2 is empty; $1 names the program in the usage
# line, the script's arguments follow. A wrong count ends the script with the
# usage line and code 2; otherwise the variables programm and beispiel are
# set to the absolute paths of the two (the caller's locals, if it has them).
pruefe_aufruf() {
  local name=$1 drittes=$2
  shift 2
  if [ $# -ne 2 ] && { [ -z "$drittes" ] || [ $# -ne 3 ]; }; then
    echo "Aufruf: $0 <$name> <beispielposition>${drittes:+ [$drittes]}" >&2
    exit 2
  fi
  programm=$(realpath "$1")
  beispiel=$(realpath "$2")
}

# The run of an editor on the example position: checks the call
# (<programm> <beispielposition>; $1 names the program in the usage line),
# writes the example position BEISPIEL into the data path of a new temporary
# folder (removed at the end unless BEHALTEN is set), makes a working folder
# beside it and runs this script again under a virtual X server of 1280 x
# 800 with --unter-x <programm> <daten/> <arbeit/>.
editor_auf_beispiel_unter_xvfb() {
  local programm beispiel daten arbeit
  pruefe_aufruf "$1" "" "${@:2}"
  # not local: the EXIT trap removes it
  wurzel=$(mktemp -d)
  [ -n "${BEHALTEN:-}" ] || trap 'rm -rf "$wurzel"' EXIT
  daten="$wurzel/daten/"
  arbeit="$wurzel/arbeit/"
  mkdir -p "$arbeit"
  "$beispiel" "$daten" BEISPIEL >/dev/null
  nochmal_unter_xvfb "$wurzel/laufzeit" "$wurzel" 1280x800x24 "$programm" "$daten" "$arbeit"
}

# The mesh of the geometry editor on the window dump $1 (xwd): its outer
# lines are the longest dark horizontal runs. Prints "left top width
# height" in pixels from the window's corner, as the pointer counts with
# xdotool mousemove --window.
netz_auf_xwd() {
  python3 - "$1" <<'PY'
import struct, sys
d = open(sys.argv[1], 'rb').read()
kopf = struct.unpack('>25I', d[:100])
groesse, breite, hoehe, bpl, ordnung, farben = kopf[0], kopf[4], kopf[5], kopf[12], kopf[7], kopf[19]
rot, gruen, blau = kopf[14], kopf[15], kopf[16]
bild = d[groesse + farben * 12:]
form = '<I' if ordnung == 0 else '>I'
def dunkel(x, y):
    v = struct.unpack_from(form, bild, y * bpl + x * 4)[0]
    r = (v & rot) >> 16; g = (v & gruen) >> 8; b = v & blau
    return r < 80 and g < 80 and b < 80
laeufe = []
for y in range(hoehe):
    lauf = start = 0
    for x in range(breite + 1):
        if x < breite and dunkel(x, y):
            if lauf == 0:
                start = x
            lauf += 1
        else:
            if lauf >= 50:
                laeufe.append((lauf, y, start))
            lauf = 0
if not laeufe:
    sys.exit("Kein Netz auf dem Bild.")
laengste = max(l for l, _, _ in laeufe)
netz = [(y, start) for l, y, start in laeufe if l >= 0.95 * laengste]
oben = min(y for y, _ in netz)
print(min(start for _, start in netz), oben, laengste, max(y for y, _ in netz) - oben)
PY
}
