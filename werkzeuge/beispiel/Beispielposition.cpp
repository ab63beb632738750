// Writes the example position: a wall panel (deep beam) 8 m long and 4 m
// high of concrete, on two bearing pads at its bottom corners, under its self
// weight and a line load on its top edge, as load case 1; beside the model
// files the geometry echo ECHO_G.<NAME>, from which the geometry editor
// loads the position.
//
//   beispielposition <Datenpfad/> <NAME>   writes <Datenpfad/>ZOZEVAV<NAME>/

#include "Beispiel.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Echo.h"
#include "Geometrietabellen.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

// The geometry echo of the position, written by the geometry editor's own
// writer from the mesh and its regular-mesh parameters.
bool SchreibeEcho(const CTestposition& p, const std::string& verzeichnis, const std::string& name)
{
    geo::GeometrieZuruecksetzen();
    geo::AnzKnoten = p.AnzKnoten();
    geo::AnzElemente = p.AnzElemente();
    for (int k = 1; k <= p.AnzKnoten(); ++k) {
        geo::Knotentabelle[k] = p.knoten[static_cast<std::size_t>(k)];
        geo::Federtabelle[k] = p.federn[static_cast<std::size_t>(k)];
    }
    for (int e = 1; e <= p.AnzElemente(); ++e)
        geo::Elementtabelle[e] = p.elemente[static_cast<std::size_t>(e)];
    const SBeispielnetz n = BeispielRegelnetz();
    geo::MASTERELEMENT = {n.dx, n.dy, n.nx, n.ny, n.emodul, n.nue, n.dicke};
    return SchreibeDateiAtomar(Dateipfad(verzeichnis, Datei::EchoG, "." + name), geo::EchoText());
}

} // namespace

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
        if (!SchreibeEcho(p, verzeichnis, argv[2])) {
            std::fprintf(stderr, "Die Echodatei kann nicht geschrieben werden.\n");
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("Beispielposition geschrieben: %s\n", verzeichnis.c_str());
    return 0;
}
