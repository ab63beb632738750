// Writes the example position: a wall panel (deep beam) 8 m long and 4 m
// high of concrete, on two bearing pads at its bottom corners, under its self
// weight and a line load on its top edge, as load case 1; the geometry as
// the geometry editor's save leaves it (the echo ECHO_G.<NAME>, from which the
// editor loads the position, the model files, the listing D1.TXT, ...) and
// the load case as the load editor stores it.
//
//   beispielposition <Datenpfad/> <NAME>   writes <Datenpfad/>ZOZEVAV<NAME>/

#include "Beispielecho.h"
#include "Beispiellastfall.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Geometrieecho.h"
#include "Geometrietabellen.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: %s <Datenpfad/> <Position>\n", argv[0]);
        return 2;
    }
    std::string datenpfad = argv[1];
    if (datenpfad.empty() || datenpfad.back() != '/')
        datenpfad += '/';
    const std::string verzeichnis = BildePositionsverzeichnis(datenpfad, argv[2]);
    try {
        // A fresh position: no results or refinement marker of earlier runs.
        LoescheBaum(verzeichnis);
        const CTestposition p = Beispielwandscheibe();
        p.Schreibe(verzeichnis);
        if (!SchreibeBeispielgeometrie(p, datenpfad, argv[2])) {
            std::fprintf(stderr, "Die Geometrie der Position kann nicht geschrieben werden.\n");
            return 1;
        }
        if (!SchreibeBeispiellastfall(datenpfad, argv[2]))
            return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("Beispielposition geschrieben: %s\n", verzeichnis.c_str());
    return 0;
}
