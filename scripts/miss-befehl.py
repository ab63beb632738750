#!/usr/bin/env python3
"""Runs a command and prints what it cost: the wall time, the CPU time of all
its processes together (user + system) and its peak memory, the largest sum
of the resident memory of all its processes at one moment.

    scripts/miss-befehl.py [--takt SEKUNDEN] <Befehl> [Argumente ...]

The command runs in a session of its own; every half second (--takt) the
resident memory (VmRSS) of every process of that session is summed, and the
largest sum is the peak. The CPU time is that of the command and of every
process below it that was waited for (getrusage of the children), so it
includes the compilers, the tests and the tools they start. The figures are
printed on standard error after the command's own output; the exit code is
the command's.

The README's table of the two commands' costs was measured with it:
    CCACHE_DISABLE=1 DRAVO_JOBS=2 taskset -c 0,1 scripts/miss-befehl.py ./build.sh test
"""
import os
import subprocess
import sys
import time


def sitzungsspeicher(sitzung):
    """The summed resident memory in bytes of the processes of the session."""
    summe = 0
    seite = os.sysconf("SC_PAGE_SIZE")
    for eintrag in os.listdir("/proc"):
        if not eintrag.isdigit():
            continue
        try:
            with open(f"/proc/{eintrag}/stat", "rb") as f:
                stat = f.read()
            # the fields after the command name in brackets: state, ppid,
            # pgrp, session, ...
            felder = stat[stat.rindex(b")") + 2:].split()
            if int(felder[3]) != sitzung:
                continue
            with open(f"/proc/{eintrag}/statm", "rb") as f:
                summe += int(f.read().split()[1]) * seite
        except (OSError, ValueError, IndexError):
            continue  # ended meanwhile
    return summe


def zeit_text(sekunden):
    """The wall time as "<m> min <s> s (<seconds> s)". Both are taken from the
    same tenths of a second, rounded once, and minutes and seconds are split
    from the whole seconds: 59.55 s are "1 min 0 s (59.6 s)", never
    "0 min 60 s"."""
    zehntel = round(sekunden * 10)
    ganz = (zehntel + 5) // 10
    return f"{ganz // 60} min {ganz % 60} s ({zehntel / 10:.1f} s)"


def main(argv):
    takt = 0.5
    if argv[:1] in (["-h"], ["--help"]):
        print(__doc__.strip())
        return 0
    if argv[:1] == ["--takt"]:
        try:
            takt = float(argv[1])
        except (IndexError, ValueError):
            takt = 0.0
        if not takt > 0.0:
            print("--takt braucht eine Zahl von Sekunden über 0.", file=sys.stderr)
            return 2
        argv = argv[2:]
    if not argv:
        print("Aufruf: miss-befehl.py [--takt SEKUNDEN] <Befehl> [Argumente ...]", file=sys.stderr)
        return 2
    beginn = time.monotonic()
    try:
        prozess = subprocess.Popen(argv, start_new_session=True)
    except OSError as e:
        print(f"Der Befehl {argv[0]} kann nicht gestartet werden: {e.strerror}.", file=sys.stderr)
        return 127
    spitze = 0
    while True:
        spitze = max(spitze, sitzungsspeicher(prozess.pid))
        pid, status, nutzung = os.wait4(prozess.pid, os.WNOHANG)
        if pid == prozess.pid:
            break
        time.sleep(takt)
    dauer = time.monotonic() - beginn
    code = os.waitstatus_to_exitcode(status)
    print(f"Zeit: {zeit_text(dauer)}", file=sys.stderr)
    print(f"CPU-Zeit: {nutzung.ru_utime + nutzung.ru_stime:.0f} s "
          f"({nutzung.ru_utime:.0f} s Benutzer + {nutzung.ru_stime:.0f} s System)", file=sys.stderr)
    print(f"Spitzenspeicher: {spitze / 2**30:.2f} GiB (Summe aller Prozesse, alle {takt:g} s gemessen)",
          file=sys.stderr)
    print(f"Exitcode: {code}", file=sys.stderr)
    return code


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
