#!/usr/bin/env python3
"""Checks the time line of miss-befehl.py: minutes and seconds are split from
the wall time rounded once, so that no time prints as "0 min 60 s"; the
figures of a run come out in that form (on a clock that is made to show the
time) and the command's exit code is passed on.

    messskript-pruefen.py <Quellordner>
"""
import contextlib
import io
import os
import runpy
import sys
import types


def lade(quelle):
    # nothing written beside the script (no __pycache__ in the source tree)
    sys.dont_write_bytecode = True
    pfad = os.path.join(quelle, "scripts", "miss-befehl.py")
    return types.SimpleNamespace(**runpy.run_path(pfad, run_name="miss_befehl"))


def main(argv):
    modul = lade(argv[1])
    fehler = []

    # seconds -> the text; rounded by hand to tenths, half up
    faelle = [
        (0.0, "0 min 0 s (0.0 s)"),
        (0.44, "0 min 0 s (0.4 s)"),
        (59.44, "0 min 59 s (59.4 s)"),
        (59.55, "1 min 0 s (59.6 s)"),
        (59.96, "1 min 0 s (60.0 s)"),
        (60.0, "1 min 0 s (60.0 s)"),
        (119.96, "2 min 0 s (120.0 s)"),
        (881.04, "14 min 41 s (881.0 s)"),
        (3599.7, "60 min 0 s (3599.7 s)"),
    ]
    for sekunden, erwartet in faelle:
        text = modul.zeit_text(sekunden)
        if text != erwartet:
            fehler.append(f"{sekunden} s: \"{text}\" statt \"{erwartet}\"")

    # A whole run whose clock shows 59.55 s between start and end; the
    # command ends with 3.
    uhr = iter([0.0, 59.55])
    echte_uhr = modul.time.monotonic
    modul.time.monotonic = lambda: next(uhr)
    fehlerkanal = io.StringIO()
    try:
        with contextlib.redirect_stderr(fehlerkanal):
            code = modul.main(["--takt", "0.01", "sh", "-c", "exit 3"])
    finally:
        modul.time.monotonic = echte_uhr
    zeilen = fehlerkanal.getvalue().splitlines()
    if "Zeit: 1 min 0 s (59.6 s)" not in zeilen:
        fehler.append(f"Lauf von 59.55 s: keine Zeile \"Zeit: 1 min 0 s (59.6 s)\" in {zeilen}")
    if code != 3 or "Exitcode: 3" not in zeilen:
        fehler.append(f"Lauf mit Exitcode 3: Ergebnis {code}, Ausgabe {zeilen}")

    for f in fehler:
        print("FEHLER: " + f, file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
