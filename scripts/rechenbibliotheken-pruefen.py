#!/usr/bin/env python3
"""Checks in a build's compile commands that the libraries a computation runs
through are compiled as the README says: each source in a compiler run of
its own (no batch of the unity build) and at -O3 (the last -O option of the
command decides, as for the compiler).

    rechenbibliotheken-pruefen.py <compile_commands.json> <Bibliothek> ...
        ends with 1 and names each library that is compiled otherwise, or
        of which no compile command is found
    rechenbibliotheken-pruefen.py --gegenprobe
        shows on compile commands of its own that a library at -O2, one
        whose -O3 an -O2 after it undoes, a batched one and a missing one
        are found, and that one compiled as it should passes

A command belongs to the library <name> when its object lies in
CMakeFiles/<name>.dir/; the batches of a unity build are the sources
<name>.dir/Unity/unity_<n>_cxx.cxx that CMake writes.
"""
import json
import os
import shlex
import sys


def argumente(eintrag):
    if "arguments" in eintrag:
        return list(eintrag["arguments"])
    return shlex.split(eintrag["command"])


def objekt(args):
    for i, a in enumerate(args):
        if a == "-o" and i + 1 < len(args):
            return args[i + 1]
        if a.startswith("-o") and len(a) > 2:
            return a[2:]
    return ""


def pruefe(eintraege, bibliotheken):
    """The faults found, one text each; and the number of sources per library."""
    fehler = []
    anzahl = {}
    for bib in bibliotheken:
        ordner = f"CMakeFiles/{bib}.dir/"
        eigene = [(e, argumente(e)) for e in eintraege
                  if ordner in objekt(argumente(e)).replace(os.sep, "/")]
        if not eigene:
            fehler.append(f"{bib}: keine Übersetzung gefunden")
            continue
        anzahl[bib] = len(eigene)
        for e, args in eigene:
            datei = e["file"].replace(os.sep, "/")
            if "/Unity/" in datei or os.path.basename(datei).startswith("unity_"):
                fehler.append(f"{bib}: mehrere Quellen in einem Übersetzerlauf ({datei})")
                continue
            stufen = [a for a in args if a.startswith("-O")]
            stufe = stufen[-1] if stufen else "keine Stufe (-O0)"
            if stufe != "-O3":
                fehler.append(f"{bib}: {os.path.basename(datei)} mit {stufe} statt -O3 übersetzt")
    return fehler, anzahl


def gegenprobe():
    def eintrag(bib, datei, stufen):
        quelle = f"/q/{bib}/{datei}"
        if datei.startswith("unity_"):
            quelle = f"/b/{bib}/CMakeFiles/{bib}.dir/Unity/{datei}"
        befehl = (["/usr/bin/c++", "-I/q"] + stufen +
                  ["-o", f"{bib}/CMakeFiles/{bib}.dir/{datei}.o", "-c", quelle])
        return {"directory": "/b", "command": shlex.join(befehl), "file": quelle}

    eintraege = [
        eintrag("gut", "A.cpp", ["-O2", "-g", "-O3"]),
        eintrag("gut", "B.cpp", ["-O2", "-g", "-O3"]),
        # a library with a sibling of a similar name, which must not count
        eintrag("gut_tests", "T.cpp", ["-O2", "-g", "-O0"]),
        eintrag("o2", "A.cpp", ["-O2", "-g", "-O3"]),
        eintrag("o2", "B.cpp", ["-O2", "-g"]),
        eintrag("danach", "A.cpp", ["-O3", "-g", "-O2"]),
        eintrag("gebuendelt", "unity_0_cxx.cxx", ["-O2", "-g", "-O3"]),
    ]
    # one given as a list of arguments
    eintraege.append({"directory": "/b", "file": "/q/liste/L.cpp",
                      "arguments": ["/usr/bin/c++", "-O2", "-O3", "-o",
                                    "liste/CMakeFiles/liste.dir/L.cpp.o", "-c", "/q/liste/L.cpp"]})
    faelle = [
        (["gut", "liste"], []),
        (["o2"], ["o2: B.cpp mit -O2 statt -O3 übersetzt"]),
        (["danach"], ["danach: A.cpp mit -O2 statt -O3 übersetzt"]),
        (["gebuendelt"], ["gebuendelt: mehrere Quellen in einem Übersetzerlauf "
                          "(/b/gebuendelt/CMakeFiles/gebuendelt.dir/Unity/unity_0_cxx.cxx)"]),
        (["fehlt"], ["fehlt: keine Übersetzung gefunden"]),
    ]
    schlecht = []
    for bibliotheken, erwartet in faelle:
        fehler, _ = pruefe(eintraege, bibliotheken)
        if fehler != erwartet:
            schlecht.append(f"Gegenprobe {bibliotheken}: {fehler} statt {erwartet}")
    _, anzahl = pruefe(eintraege, ["gut"])
    if anzahl != {"gut": 2}:
        schlecht.append(f"Gegenprobe: Quellen von gut {anzahl} statt 2")
    for s in schlecht:
        print("FEHLER: " + s, file=sys.stderr)
    if schlecht:
        return 1
    print("Gegenprobe bestanden.")
    return 0


def main(argv):
    if argv[1:] == ["--gegenprobe"]:
        return gegenprobe()
    if len(argv) < 3:
        print("Aufruf: rechenbibliotheken-pruefen.py <compile_commands.json> <Bibliothek> ...\n"
              "       rechenbibliotheken-pruefen.py --gegenprobe", file=sys.stderr)
        return 2
    try:
        with open(argv[1], encoding="utf-8") as f:
            eintraege = json.load(f)
    except (OSError, ValueError) as e:
        print(f"Die Übersetzungsbefehle {argv[1]} sind nicht zu lesen: {e}", file=sys.stderr)
        return 1
    fehler, anzahl = pruefe(eintraege, argv[2:])
    if fehler:
        print("Die Rechenbibliotheken werden nicht je Quelle mit -O3 übersetzt:", file=sys.stderr)
        for f in fehler:
            print("  " + f, file=sys.stderr)
        return 1
    print("Je Quelle mit -O3 übersetzt: " +
          ", ".join(f"{b} ({n} Quellen)" for b, n in anzahl.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
